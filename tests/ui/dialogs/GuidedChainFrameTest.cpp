// In the design assistant's chain, Enter in a grid cell acts as the dialog's
// OK button: it ends the screen and leads on exactly where a click on OK
// does (the same calculation, the same next screens), never elsewhere.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "engine/CommandIds.h"
#include "input/SoilLayerTable.h"
#include "platform/qt/CommandTable.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/GridCellEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/DesignAssistantDlg.h"
#include "ui/dialogs/common/ShapeDataDlg.h"
#include "ui/dialogs/common/SoilLayerDlg.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "ui/dialogs/design/FreeLoadDlg.h"
#include "ui/dialogs/design/PileConditionGridDlg.h"
#include "ui/dialogs/design/PileHeadConditionDlg.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"
#include "ui/dialogs/results/CalcResultDlg.h"
#include "tests/support/DialogItems.h"
#include "tests/support/ScreenTyping.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

namespace cmd = halvane::cmd;
using testsupport::controlOf;
using testsupport::settleAll;
using testsupport::typeCell;
using testsupport::typeField;

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

enum class Confirm { OkButton, EnterInGrid };

// The first dialog is confirmed the chosen way; every dialog after it (the
// chain's next screens, the results) is recorded and cancelled.
struct ConfirmingPrompts : ScriptedPrompts {
    Confirm how = Confirm::OkButton;
    bool first = true;
    bool gridFound = false;
    int firstResult = -1;
    int runDialog(QDialog& dialog) override {
        if (!first)
            return ScriptedPrompts::runDialog(dialog);
        first = false;
        dialogsRun << dialog.objectName();
        dialog.show();
        settle();
        CGridCtrl* grid = nullptr;
        for (CGridCtrl* g : dialog.findChildren<CGridCtrl*>())
            if (!grid && g->isVisible())
                grid = g;
        gridFound = grid != nullptr;
        if (how == Confirm::EnterInGrid && grid) {
            grid->setFocus();
            grid->SetCurrentCell(grid->GetFixedColumnCount(), grid->GetFixedRowCount());
            settle();
            QTest::keyClick(grid, Qt::Key_Return);
        } else if (auto* d = dynamic_cast<CResizableDlg*>(&dialog)) {
            if (auto* ok = qobject_cast<QAbstractButton*>(d->GetDlgItem(IDOK)))
                QTest::mouseClick(ok, Qt::LeftButton);
        }
        settle();
        firstResult = dialog.isVisible() ? -1 : dialog.result();
        dialog.hide();
        return firstResult;
    }
};

class GuidedChainKeysTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(start());
        processEvents();  // the design assistant a new project posts
        frame = app->mainFrame();
    }
    void TearDown() override {
        g_GuidedDesignMode = 0;
        app->setPrompts(&prompts);
        ShellTest::TearDown();
    }

    struct Outcome {
        int result;   // of the confirmed screen; -1 while it stayed open
        QStringList dialogs;
        std::vector<int> commands;
        int states[kDesignCheckCount];
    };

    // Opens the example afresh, runs one screen of the chain in the given
    // guided mode and confirms it; what followed on the frame.
    Outcome run(const QString& example, int mode, int command, Confirm how, bool reactionsByHand) {
        Outcome out{};
        // Unsaved edits of the run before are dropped without a question,
        // and the example is a copy, so no answer can write over it.
        app->document()->SetModifiedFlag(false);
        const QString copy = workFolder() + QFileInfo(example).fileName();
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(example, copy));
        if (!app->OpenDocumentFile(copy)) {
            ADD_FAILURE() << "cannot open " << example.toStdString();
            return out;
        }
        processEvents();
        // The reaction screen is open only to reactions entered by hand.
        if (reactionsByHand)
            g_CalcConditions.computeGirderReactions = 0;
        ConfirmingPrompts confirming;
        confirming.how = how;
        app->setPrompts(&confirming);
        g_GuidedDesignMode = mode;
        auto connection = QObject::connect(&frame->commands(), &halvane::CommandTable::commandDone,
                                           [&out](int id) { out.commands.push_back(id); });
        EXPECT_TRUE(frame->commands().send(command));
        processEvents();
        QObject::disconnect(connection);
        g_GuidedDesignMode = 0;
        app->setPrompts(&prompts);
        EXPECT_TRUE(confirming.gridFound) << "no grid on the screen of " << command;
        out.result = confirming.firstResult;
        out.dialogs = confirming.dialogsRun;
        for (int k = 0; k < kDesignCheckCount; ++k)
            out.states[k] = g_CheckState[k];
        return out;
    }

    QString example(const char* suffix) {
        for (const QString& path : exampleProjects())
            if (path.endsWith(QLatin1String(suffix)))
                return path;
        ADD_FAILURE() << "no example " << suffix;
        return {};
    }

    CMainFrame* frame = nullptr;
};

TEST_F(GuidedChainKeysTest, EnterInAGridCellLeadsWhereOkLeads) {
    struct Case {
        const char* example;
        int mode;
        int command;
        int leadsTo;   // a command OK leads on to, 0 when OK only closes
    };
    const int calculate = cmd::kCalculateFirst;
    const Case cases[] = {
        {".pzs", 3, cmd::kShapeData, 0},
        {".pzs", 3, cmd::kSoilData, 0},
        {".pzs", 3, cmd::kLiveLoadSetting[kCheckMainGirder], 0},
        {".pzs", 3, cmd::kSuperstructureMembers[kCheckMainGirder], 0},
        {".pzs", 3, cmd::kDeadLoads[kCheckMainGirder], calculate + kCheckMainGirder},
        {".pzs", 3, cmd::kFreeLoads[kCheckMainGirder], calculate + kCheckMainGirder},
        {".pzs", 3, cmd::kEmbedmentMembers, 0},
        {".pzs", 3, cmd::kPileMembers, 0},
        {".pzm", 1, cmd::kDeadLoads[kCheckFloorSystem], calculate + kCheckFloorSystem},
        {".pzm", 2, cmd::kDeadLoads[kCheckGirderSupport], calculate + kCheckGirderSupport},
        {".pzm", 2, cmd::kGirderReactions, calculate + kCheckGirderSupport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const QString path = example(c.example);
        const bool byHand = c.command == cmd::kGirderReactions;
        const Outcome ok = run(path, c.mode, c.command, Confirm::OkButton, byHand);
        const Outcome enter = run(path, c.mode, c.command, Confirm::EnterInGrid, byHand);
        ASSERT_FALSE(ok.dialogs.isEmpty());
        EXPECT_EQ(ok.result, QDialog::Accepted);
        EXPECT_EQ(enter.result, ok.result);
        if (c.leadsTo != 0) {
            EXPECT_NE(std::find(ok.commands.begin(), ok.commands.end(), c.leadsTo), ok.commands.end());
        }
        EXPECT_EQ(enter.dialogs, ok.dialogs);
        EXPECT_EQ(enter.commands, ok.commands);
        for (int k = 0; k < kDesignCheckCount; ++k)
            EXPECT_EQ(enter.states[k], ok.states[k]) << "check " << k;
    }
}

// A new project driven through a guided design from the design assistant to
// its calculation as an engineer would: the screens' own defaults, the few
// values every structure needs typed into their fields, Next on each screen.
// The chain must end with its checks calculated, never in a calculation that
// does nothing.


// A click that ends the screen lets its runner take the result before the
// command it posted runs, as a modal loop does: no settling after it.
void click(QDialog& dialog, int id, bool endsScreen = false) {
    auto* d = dynamic_cast<CResizableDlg*>(&dialog);
    ASSERT_NE(d, nullptr);
    auto* button = qobject_cast<QAbstractButton*>(d->GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    QTest::mouseClick(button, Qt::LeftButton);
    if (!endsScreen)
        settleAll();
}

struct GuidedPrompts : ScriptedPrompts {
    int mode = 0;
    QStringList screens;
    int depth = 0;

    int runDialog(QDialog& dialog) override {
        const QString name = QString::fromLatin1(dialog.metaObject()->className());
        screens << name;
        if (screens.size() > 60)   // a chain that goes round in circles
            return QDialog::Rejected;
        dialog.show();
        settleAll();
        if (auto* assistant = qobject_cast<CDesignAssistantDlg*>(&dialog)) {
            const char* start[] = {"", "control1467", "control1416", "control1417"};
            auto* button = assistant->findChild<QPushButton*>(QString::fromLatin1(start[mode]));
            EXPECT_NE(button, nullptr);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            // The guided chain runs while the assistant stays open.
            for (int i = 0; i < 50; ++i)
                settleAll();
            dialog.hide();
            return QDialog::Accepted;
        }
        if (auto* shape = qobject_cast<CShapeDataDlg*>(&dialog))
            fillShape(*shape);
        else if (qobject_cast<CSuperstructureMemberSettingDlg*>(&dialog))
            pickMember(static_cast<CSuperstructureMemberSettingDlg&>(dialog));
        else if (auto* dead = qobject_cast<CDeadLoadSettingDlg*>(&dialog))
            deadLoads(*dead);
        else if (qobject_cast<CFreeLoadDlg*>(&dialog))
            click(dialog, IDOK, true);
        else if (auto* sub = qobject_cast<CSubstructureMemberSettingDlg*>(&dialog))
            pickSubstructureMember(*sub);
        else if (qobject_cast<CPileHeadConditionDlg*>(&dialog))
            pileConditions(dialog);
        else if (auto* soil = qobject_cast<CSoilLayerDlg*>(&dialog))
            soilLayer(*soil);
        else if (qobject_cast<CCalcResultDlg*>(&dialog))
            click(dialog, resultNext(dialog) ? 4 : IDOK, true);
        else
            clickNext(dialog);
        const int result = dialog.isVisible() ? QDialog::Rejected : dialog.result();
        dialog.hide();
        return result;
    }

    void fillShape(CShapeDataDlg& dialog) {
        auto* girders = controlOf<CGridCtrl>(dialog, 1007);
        ASSERT_NE(girders, nullptr);
        typeCell(girders, 1, 3, QStringLiteral("1.5"));
        if (mode >= 2) {
            auto* piles = controlOf<CNumEdit>(dialog, 1009);
            ASSERT_NE(piles, nullptr);
            typeField(piles, QStringLiteral("2"));
            auto* pileGrid = controlOf<CGridCtrl>(dialog, 1008);
            ASSERT_NE(pileGrid, nullptr);
            typeCell(pileGrid, 1, 3, QStringLiteral("1.5"));
        }
        click(dialog, 1002);   // on to the span page
        if (mode >= 2) {
            auto* span = controlOf<CNumEdit>(dialog, 1004);
            ASSERT_NE(span, nullptr);
            typeField(span, QStringLiteral("10"));
        }
        click(dialog, 1002);   // on to the tie page
        click(dialog, 1002, true);   // on to the calculation conditions
    }

    void pickMember(CSuperstructureMemberSettingDlg& dialog) {
        // The first member of the catalogue, dropped on the first member row
        // (the first grid row below the headings that takes one) as a drag
        // from the list does.
        bool put = false;
        for (int row = 0; row < 8 && !put; ++row)
            put = dialog.PutMemberIntoPage(0, row, 0);
        EXPECT_TRUE(put);
        settleAll();
        // A girder's allowable bending stress needs the distance between the
        // points that hold its compression flange, which only the engineer
        // knows: the span for a girder braced at its supports alone. The
        // floor system's is preset from the girder spacing.
        // The screen's title names its check.
        const bool floorSystem = dialog.windowTitle().endsWith(QStringLiteral("（床組）"));
        if (!floorSystem) {
            QTabBar* bar = testsupport::tabs(dialog)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            settleAll();
            auto* flange = controlOf<CNumEdit>(dialog, 1301);
            ASSERT_NE(flange, nullptr);
            const bool mainGirder = dialog.windowTitle().endsWith(QStringLiteral("（主桁）"));
            typeField(flange, mainGirder ? QStringLiteral("10000") : QStringLiteral("1500"));
        }
        click(dialog, 4, true);
    }

    // Next, whatever its control id on the screen.
    static void clickNext(QDialog& dialog) {
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
            const bool next = b->text() == QStringLiteral("次(&>)") || b->text() == QStringLiteral("計算");
            if (next && b->isVisible()) {
                EXPECT_TRUE(b->isEnabled()) << dialog.metaObject()->className();
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no Next on " << dialog.metaObject()->className();
    }

    // The first catalogue member picked for the first member row, where the
    // screen opens; the pile's width, tip area and perimeter follow from it.
    void pickSubstructureMember(CSubstructureMemberSettingDlg& dialog) {
        dialog.onMemberPicked(0);
        settleAll();
        if (dialog.windowTitle().endsWith(QStringLiteral("（杭）")))   // the pile's screen
            embedPile(dialog);
        clickNext(dialog);
    }

    // The pile check takes the pile's embedment length as designed: 10 m
    // into the 20 m layer, typed on the pile conditions.
    void embedPile(CSubstructureMemberSettingDlg& dialog) {
        QTabBar* bar = testsupport::tabs(dialog)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        settleAll();
        CGridCtrl* grid = nullptr;
        for (CGridCtrl* g : testsupport::page<CPileConditionGridDlg>(dialog)->findChildren<CGridCtrl*>())
            if (g->isVisible())
                grid = g;
        ASSERT_NE(grid, nullptr);
        int column = -1;
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            if (grid->GetCellText(c, 0).startsWith(QStringLiteral("根入れ長")))
                column = c;
        ASSERT_GE(column, 0);
        typeCell(grid, column, 2, QStringLiteral("10"));
        // Its allowable stresses need the lengths its buckling is checked
        // over, which the engineer sets: 5 m for both.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        settleAll();
        for (const int id : {1301, 1303}) {
            auto* length = controlOf<CNumEdit>(dialog, id);
            ASSERT_NE(length, nullptr) << id;
            typeField(length, QStringLiteral("5000"));
        }
    }

    // The pile's lateral subgrade reaction coefficient is typed (the
    // screen's own choice, direct input) where the screen asks for it.
    void pileConditions(QDialog& dialog) {
        auto* kH = controlOf<CNumEdit>(dialog, 1267);
        if (kH && kH->isVisible() && kH->isEnabled() && !(kH->GetDouble() > 0.0))
            typeField(kH, QStringLiteral("0.03"));
        clickNext(dialog);
    }

    // One layer of the row's default soil down to 20 m with an N value of 30.
    void soilLayer(CSoilLayerDlg& dialog) {
        auto* layers = controlOf<CGridCtrl>(dialog, 1073);
        ASSERT_NE(layers, nullptr);
        typeCell(layers, 2, kSoilFirstLayerRow, QStringLiteral("20"));
        typeCell(layers, 4, kSoilFirstLayerRow, QStringLiteral("30"));
        clickNext(dialog);
    }

    // The girder support carries the main girder's own weight: its section
    // is the main girder the engineer chose, taken from the members to check
    // (the box of the member file cleared, the cell's button, the first row).
    void deadLoads(CDeadLoadSettingDlg& dialog) {
        // The section pages come first: the girder support's one, an
        // intermediate pile's two.
        for (int page = 0; page < 2; ++page) {
            auto* sectionPage = dynamic_cast<CGirderDeadLoadGridDlg*>(testsupport::tabs(dialog)->GetPage(page));
            if (sectionPage == nullptr)
                break;
            QTabBar* bar = testsupport::tabs(dialog)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
            settleAll();
            auto* section = controlOf<CGridCtrl>(*sectionPage, design_dlg::kPlaceholder);
            ASSERT_NE(section, nullptr);
            if (!section->GetCellText(2, 2).trimmed().isEmpty())
                continue;
            auto* fromFile = testsupport::item<QCheckBox>(dialog, 1339);
            ASSERT_NE(fromFile, nullptr);
            if (fromFile->isChecked())
                QTest::mouseClick(fromFile, Qt::LeftButton);
            emit section->buttonClicked(1, 2);
            settleAll();
            dialog.onMemberPicked(0);
            settleAll();
        }
        click(dialog, IDOK, true);
    }

    // The results lead on to the next check's screens while Next is enabled.
    static bool resultNext(QDialog& dialog) {
        auto* d = dynamic_cast<CResizableDlg*>(&dialog);
        auto* next = d ? qobject_cast<QAbstractButton*>(d->GetDlgItem(4)) : nullptr;
        return next && next->isEnabled() && next->isVisible();
    }
};

class GuidedDesignTest : public ShellTest {
protected:
    // A new project, the assistant's start button of the mode, then the
    // chain until it rests; the checks the mode calculates.
    void runMode(int mode, const std::vector<int>& checks) {
        GuidedPrompts guided;
        guided.mode = mode;
        makeApp();
        app->setPrompts(&guided);
        ASSERT_TRUE(start());
        for (int i = 0; i < 10; ++i)
            processEvents();   // a new project opens the design assistant
        app->setPrompts(&prompts);
        ASSERT_FALSE(guided.screens.isEmpty());
        EXPECT_EQ(guided.screens.front(), QStringLiteral("CDesignAssistantDlg"));
        for (const int k : checks)
            EXPECT_NE(g_CheckState[k], 0) << "check " << k << " after " << guided.screens.join(u' ').toStdString();
        for (const auto& shown : messages.shown())
            ADD_FAILURE() << shown.caption << ": " << shown.text << " after " << guided.screens.join(u' ').toStdString();
    }
};

TEST_F(GuidedDesignTest, DeckPlatesReachTheFloorSystemsResults) {
    runMode(1, {kCheckFloorSystem});
}

TEST_F(GuidedDesignTest, RoadDeckReachesTheGirdersResults) {
    runMode(2, {kCheckMainGirder, kCheckGirderSupport});
}

TEST_F(GuidedDesignTest, JettyReachesTheSubstructuresResults) {
    runMode(3, {kCheckMainGirder, kCheckGirderSupport, kCheckIntermediatePile, kCheckEmbedment, kCheckPile});
}

} // namespace
