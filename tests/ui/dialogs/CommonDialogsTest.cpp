// The shape, conditions and handrail screens driven offscreen: confirmed
// without edits they change nothing; their checks stop OK where they should.

#include "data/CheckState.h"
#include "data/DefaultFiles.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "input/InputCommands.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/FormulaStatic.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/CalcConditionDlg.h"
#include "ui/dialogs/common/HandrailLoadDlg.h"
#include "ui/dialogs/common/ShapeDataDlg.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/LoadProject.h"
#include "tests/support/DialogItems.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Host = testsupport::FakeCommandHost;

// Types into a field as the user does: the field's own text, then Tab-free.
void type(CNumEdit* edit, const QString& text) {
    edit->setFocus();
    // The old text is selected and deleted first, so the keys replace the value and do not add to
    // it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The second pass gives a turn to events raised while the first was being handled, such as layout
// and repaint requests.
void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Runs the real dialog offscreen on the command's copy: every page opened,
// then `act`, then OK.
template <class Dialog, class Record>
struct OffscreenRun : RecordDialog<Record> {
    // A factory, because the dialogs run through this template take different constructor
    // arguments.
    std::function<std::unique_ptr<Dialog>()> make;
    // When set, this replaces the press of OK, so it must itself bring the dialog to a result;
    // otherwise DoModal returns false.
    std::function<void(Dialog&)> act;
    // The command ids the dialog asks to have run, in the order it posted them.
    std::vector<int> posted;
    // Takes the place of a modal loop: the dialog is filled, shown, walked through and closed by
    // direct calls, with the event queue drained between the steps.
    bool DoModal(Record& data) override {
        std::unique_ptr<Dialog> d = make();
        d->SetData(data);
        d->SetPoster([this](int id) { posted.push_back(id); });
        d->show();
        settle();
        // The template keyword is required because the type of d depends on a template parameter.
        if (auto* tabs = d->template findChild<CPageTabCtrl*>()) {
            // Goes from the last page down to the first, so every page has been selected once and
            // the run ends on page 0.
            for (int i = tabs->tabCount() - 1; i >= 0; --i)
                tabs->SetActivePage(i);
        }
        settle();
        if (act)
            act(*d);
        else
            d->OnCommand(IDOK, 0);
        settle();
        if (d->result() != IDOK)
            return false;
        // The caller's record is written only after OK, so a refused or cancelled dialog leaves it
        // as it was.
        data = d->Data();
        return true;
    }
};

// The plain counterpart of OffscreenRun for a dialog without pages: no factory, no poster and no
// page walk, but the same rule that the record is written back only on OK.
template <class Record>
struct HandrailRun : RecordDialog<Record> {
    bool DoModal(Record& data) override {
        CHandrailLoadDlg d;
        d.SetData(data);
        d.show();
        settle();
        d.OnCommand(IDOK, 0);
        settle();
        if (d.result() != IDOK)
            return false;
        data = d.Data();
        return true;
    }
};

// The length is passed explicitly because records contain zero bytes, at which a C string would
// end. Comparing these copies catches a change in any byte of a record.
std::string bytes(const void* p, size_t n) {
    return std::string(static_cast<const char*>(p), n);
}

// The design records are globals shared by all tests, so the fixture resets them before and after
// each one. The message recorder belongs to the fixture and is installed as the sink only for the
// length of a test.
class CommonDialogsTest : public ::testing::Test {
protected:
    // Loops call this again to return the globals to their reset state between cases. It does not
    // empty m_messages, so a case that leaves messages behind has to clear them itself.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        halvane::SetMessageSink(&m_messages);
        g_GuidedDesignMode = 0;
    }
    void TearDown() override {
        // The sink is removed here, before the fixture and its recorder are destroyed.
        halvane::SetMessageSink(nullptr);
        g_GuidedDesignMode = 0;
        ProjectDocument::ResetDesignData();
    }
    // Returns void because ASSERT_EQ leaves the function with a plain return.
    void load(const char* name) {
        ASSERT_EQ(testsupport::LoadProjectFile(m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        // Gives every check the same known state after loading, so a state altered by a command
        // stands out.
        for (int k = 0; k < kDesignCheckCount; ++k)
            g_CheckState[k] = 2;
    }
    // The first argument is the index of the page the dialog opens on.
    static std::unique_ptr<CShapeDataDlg> shapeDialog() { return std::make_unique<CShapeDataDlg>(0, nullptr); }
    static std::unique_ptr<CCalcConditionDlg> conditionDialog() { return std::make_unique<CCalcConditionDlg>(); }

    ProjectDocument m_document;
    halvane::RecordingMessages m_messages;
    Host m_host;
};

TEST_F(CommonDialogsTest, ConfirmedWithoutEditsChangesNothing) {
    for (const char* project : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(project);
        SetUp();
        load(project);
        // The examples were written without the automatic T-load (B) factors;
        // a project whose factors are current is the one that must stay as it is.
        RefreshTLoadBFactors(m_host);
        // The refresh may touch the check states and the host. Both are put back here, so what the
        // later checks see comes from the dialogs alone.
        for (int& state : g_CheckState)
            state = 2;
        m_host = Host{};
        // The copies are taken after the refresh and before the first dialog. The T-loads and
        // check states are included because a command could change them beside its own record.
        const std::string shape = bytes(&g_ShapeData, sizeof g_ShapeData);
        const std::string conditions = bytes(&g_CalcConditions, sizeof g_CalcConditions);
        const std::string handrail = bytes(&g_HandrailLoad, sizeof g_HandrailLoad);
        const std::string tLoads = bytes(g_TLoads, sizeof g_TLoads);
        const std::string states = bytes(g_CheckState, sizeof g_CheckState);

        OffscreenRun<CShapeDataDlg, SShapeData> shapeRun;
        shapeRun.make = shapeDialog;
        // Returns true because OK was pressed, even though nothing was changed; the two are
        // checked separately.
        EXPECT_TRUE(OnShapeData(m_host, shapeRun));
        OffscreenRun<CCalcConditionDlg, SCalcConditions> conditionRun;
        conditionRun.make = conditionDialog;
        EXPECT_TRUE(OnCalcConditions(m_host, conditionRun));
        HandrailRun<SHandrailLoad> handrailRun;
        EXPECT_TRUE(OnHandrailLoad(m_host, handrailRun));

        EXPECT_EQ(bytes(&g_ShapeData, sizeof g_ShapeData), shape);
        EXPECT_EQ(bytes(&g_CalcConditions, sizeof g_CalcConditions), conditions);
        EXPECT_EQ(bytes(&g_HandrailLoad, sizeof g_HandrailLoad), handrail);
        EXPECT_EQ(bytes(g_TLoads, sizeof g_TLoads), tLoads);
        EXPECT_EQ(bytes(g_CheckState, sizeof g_CheckState), states);
        // Confirming equal data must not mark the project as modified, or the user would seem to
        // have unsaved work.
        EXPECT_FALSE(m_host.modified);
        EXPECT_TRUE(m_messages.shown().empty());
    }
}

TEST_F(CommonDialogsTest, GirderRowsFollowTheCount) {
    g_ShapeData.girderCount = 2;
    // Fills positions beyond the current count of 2 too, so raising the count has values to bring
    // into view.
    for (int i = 0; i < kMaxGirders; ++i)
        g_ShapeData.girderPos[i] = 1.5 * i;
    CShapeDataDlg d(0, nullptr);
    d.SetData(g_ShapeData);
    d.show();
    settle();
    auto* page = testsupport::page<CGirderShapePageDlg>(d);
    ASSERT_NE(page, nullptr);
    auto* grid = testsupport::item<CGridCtrl>(*page, 1007);
    ASSERT_NE(grid, nullptr);
    // Typing is enough to update the grid: the rows are read before OK is pressed and before focus
    // leaves the count field.
    type(page->GirderCountEdit(), QStringLiteral("5"));
    settle();
    // Cells are addressed by column, then row, and girder No.n sits in row n + 1. Row 6 is
    // therefore No.5, index 4, with the position 1.5 * 4 = 6.00.
    EXPECT_EQ(grid->GetCellText(0, 6), QStringLiteral("5"));
    EXPECT_EQ(grid->GetCellText(1, 6), QStringLiteral("6.00"));
    EXPECT_NE(grid->GetCellType(1, 6), CellType::kReadOnly);
    // Puts the cursor on a row that is about to go, to see where it ends up.
    grid->SetCurrentCell(1, 6);
    type(page->GirderCountEdit(), QStringLiteral("3"));
    settle();
    // With 3 girders the last used row is 4, so rows 5 and 6 must be blank.
    EXPECT_EQ(grid->GetCellText(0, 5), QString());
    EXPECT_EQ(grid->GetCellText(1, 6), QString());
    int col = 0, row = 0;
    // The cursor cannot stay on row 6; it moves back to the last row still in use.
    grid->GetCurrentCell(col, row);
    EXPECT_EQ(row, 4);  // No.3
    EXPECT_EQ(grid->GetCellType(1, 2), CellType::kReadOnly);  // No.1 is the reference
}

TEST_F(CommonDialogsTest, GirderAndPileLayoutChecks) {
    struct Case {
        const char* what;
        std::vector<double> girders;
        std::vector<double> piles;
        const char* title;
        const char* textPart;
        // The control id of the grid, and the row in it, where the cursor must stand after the
        // refusal.
        int grid;
        int row;
    };
    // A null title marks the case that must pass. In the girder cases the cursor goes to the later
    // girder of the faulty pair: row 3 is No.2 for the 0.2 spacing, row 4 is No.3 for the position
    // 2.0 after 3.0.
    const Case cases[] = {
        {"spacing 0.2", {0.0, 0.2}, {}, "主桁位置", "No.1 ～ No.2", 1007, 3},
        {"order 0, 3, 2", {0.0, 3.0, 2.0}, {}, "主桁位置", "どちらか一方の主桁位置", 1007, 4},
        {"all piles negative", {0.0, 3.0}, {-1.5, -0.5}, "杭位置", "主桁位置と杭位置の配置に不正", 1008, 3},
        {"a negative pile and a positive one pass the layout test", {0.0, 3.0}, {-0.5, 2.0}, nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_ShapeData.girderCount = int(c.girders.size());
        // Only the leading entries are overwritten; the rest stay as the reset left them, and the
        // count decides how many are used.
        std::copy(c.girders.begin(), c.girders.end(), g_ShapeData.girderPos);
        g_ShapeData.pileCount = int(c.piles.size());
        std::copy(c.piles.begin(), c.piles.end(), g_ShapeData.pilePos);
        CShapeDataDlg d(0, nullptr);
        d.SetData(g_ShapeData);
        d.show();
        settle();
        d.OnCommand(IDOK, 0);
        settle();
        if (!c.title) {
            EXPECT_EQ(d.result(), IDOK);
            EXPECT_TRUE(m_messages.shown().empty());
            continue;
        }
        EXPECT_NE(d.result(), IDOK);
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].caption, c.title);
        // Looks for a fragment of the message, and prints the full text if it is missing.
        EXPECT_NE(m_messages.shown()[0].text.find(c.textPart), std::string::npos) << m_messages.shown()[0].text;
        auto* grid = testsupport::item<CGridCtrl>(d, c.grid);
        ASSERT_NE(grid, nullptr);
        int col = 0, row = 0;
        grid->GetCurrentCell(col, row);
        // Column 1 holds the positions, so the user can correct the value straight away.
        EXPECT_EQ(col, 1);
        EXPECT_EQ(row, c.row);
        // The next round expects exactly one message or none, and SetUp does not empty the
        // recorder.
        m_messages.clear();
    }
}

// One range for the trial interval: the conditions screen and the pre-check
// of every check that moves load trains accept the same values and refuse the
// same values.
TEST_F(CommonDialogsTest, TrialIntervalEdgesAreAcceptedOrRefusedByAll) {
    load("jetty-si.pzs");
    struct Case {
        const char* typed;
        double value;
        bool accepted;
    };
    // Both ends belong to the range: 0.001 and 1.0 pass, while 1.001 and 0 are refused.
    const Case cases[] = {
        {"0.001", 0.001, true}, {"0.005", 0.005, true}, {"0.01", 0.01, true},
        {"1.0", 1.0, true},     {"1.001", 1.001, false}, {"0", 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_messages.clear();
        CCalcConditionDlg d;
        // The dialog works on its own copy, so typing here does not reach the global record.
        d.SetData(g_CalcConditions);
        d.show();
        settle();
        type(testsupport::item<CNumEdit>(d, 1359), QString::fromLatin1(c.typed));
        d.OnCommand(IDOK, 0);
        settle();
        EXPECT_EQ(d.result() == IDOK, c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(m_messages.shown().size(), 1u);
            EXPECT_EQ(m_messages.shown()[0].caption, "ﾄﾗｲｱﾙ間隔");
        }

        // Written straight to the global, past the dialog, so the pre-check is tested on the value
        // itself even when the screen refused it.
        g_CalcConditions.trialInterval = c.value;
        // Covers each check id from the first to the last of this run, both included, since every
        // one must apply the same limits.
        for (int check = kCheckFloorSystem; check <= kCheckIntermediatePile; ++check) {
            SCOPED_TRACE(check);
            const CalcRefusal refusal = prepareCheckCalculation(check);
            if (c.accepted) {
                EXPECT_FALSE(refusal.refused()) << refusal.message;
                continue;
            }
            EXPECT_EQ(refusal.message, "ﾄﾗｲｱﾙ間隔を 0.001 ～ 1.000 の範囲で入力してください。");
            // The refusal also carries a command id beside its text, and it must be the same for
            // every check.
            EXPECT_EQ(refusal.command, 32772);
        }
    }
}

TEST_F(CommonDialogsTest, SpanAndTieRulesSelectTheFailingPage) {
    // Sets the second girder well away from the first, because a spacing as small as 0.2 is
    // refused on its own account and would hide the span rule.
    g_ShapeData.girderPos[1] = 3.0;
    g_ShapeData.span = 10.0;
    // Just 0.01 longer than the span, which is enough to be refused; the equal value further down
    // passes.
    g_ShapeData.adjacentSpan = 10.01;
    {
        // The inner scope destroys this dialog before the second one is built on the changed
        // record.
        CShapeDataDlg d(1, nullptr);
        d.SetData(g_ShapeData);
        d.show();
        settle();
        d.OnCommand(IDOK, 0);
        settle();
        EXPECT_NE(d.result(), IDOK);
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].caption, "隣接支間長");
        // The dialog opened on page 1 and the failing field is there, so the page must not change.
        EXPECT_EQ(testsupport::tabs(d)->GetActiveIndex(), 1);
    }
    m_messages.clear();
    g_ShapeData.adjacentSpan = 10.0;  // equal passes
    g_ShapeData.bracingHeight[2] = 3.0;  // h1 = h2 = 0: the h1 rule comes first
    // Opens on page 0 so that the failure has to switch pages by itself.
    CShapeDataDlg d(0, nullptr);
    d.SetData(g_ShapeData);
    d.show();
    settle();
    d.OnCommand(IDOK, 0);
    settle();
    EXPECT_NE(d.result(), IDOK);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].caption, "h1");
    EXPECT_EQ(testsupport::tabs(d)->GetActiveIndex(), 2);  // the tie page, never shown before
}

// The limit of 5 is inclusive: 5 is stored, 5.001 is refused. Two separate dialogs are used
// because the first is closed by its OK.
TEST_F(CommonDialogsTest, HandrailPositionAboveFiveFailsOnItsField) {
    // The left load position S1 (control 1466).
    const auto leftPosition = [](CHandrailLoadDlg& dialog) { return qobject_cast<CNumEdit*>(dialog.GetDlgItem(1466)); };
    CHandrailLoadDlg d;
    d.show();
    settle();
    ASSERT_NE(leftPosition(d), nullptr);
    type(leftPosition(d), QStringLiteral("5"));
    d.OnCommand(IDOK, 0);
    settle();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.Data().leftPosition, 5.0);

    CHandrailLoadDlg failing;
    failing.show();
    settle();
    // QApplication reports a focus widget only for the active window, and the focus is checked
    // after the refusal.
    failing.activateWindow();
    type(leftPosition(failing), QStringLiteral("5.001"));
    failing.OnCommand(IDOK, 0);
    settle();
    EXPECT_NE(failing.result(), IDOK);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].caption, "載荷位置 S1");
    EXPECT_EQ(QApplication::focusWidget(), leftPosition(failing));
    EXPECT_EQ(failing.Data().leftPosition, 0.0);  // nothing taken from a failed check
}

TEST_F(CommonDialogsTest, NextFollowsTheGuidedMode) {
    struct Case {
        int mode;
        int formula;
        int want;
    };
    // The formula decides the next command in mode 3, where 11 leads to 32787 and 7 to 32773. Mode
    // 1 with formula 7 goes to 32783 instead, and mode 0 with the same formula gives what mode 3
    // gives.
    const Case cases[] = {{3, 11, 32787}, {3, 7, 32773}, {1, 7, 32783}, {2, 11, 32787}, {0, 7, 32773}};
    for (const Case& c : cases) {
        // Mode and formula in one number: mode 3 with formula 11 is traced as 311.
        SCOPED_TRACE(c.mode * 100 + c.formula);
        SetUp();
        g_GuidedDesignMode = c.mode;
        g_CalcConditions.bearingFormulaKind = c.formula;
        OffscreenRun<CCalcConditionDlg, SCalcConditions> run;
        run.make = conditionDialog;
        // Presses Next in place of OK. It has to accept the dialog as OK does, or the command
        // below would not return true.
        run.act = [](CCalcConditionDlg& d) { d.OnCommand(1061, 0); };
        EXPECT_TRUE(OnCalcConditions(m_host, run));
        // Compares the whole list, so a second posted command would fail as well.
        EXPECT_EQ(run.posted, std::vector<int>{c.want});
    }
}

// The road-deck guide ends with the girder support and the jetty goes on to
// the piles: both ask for the piles before leaving the shape; the deck-plate
// guide does not need them.
TEST_F(CommonDialogsTest, GuidedNextAsksForThePilesItsChainNeeds) {
    struct Case {
        int mode;
        int pileCount;
        bool refused;
    };
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {3, 0, true}, {2, 2, false}, {3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.pileCount);
        SetUp();
        m_messages.clear();
        g_GuidedDesignMode = c.mode;
        // Girders and span get usable values, so that the missing piles are the only thing left to
        // refuse.
        g_ShapeData.girderPos[1] = 3.0;
        g_ShapeData.span = 10.0;
        g_ShapeData.pileCount = c.pileCount;
        // A second pile needs a place of its own; without piles the position stays 0.
        g_ShapeData.pilePos[1] = c.pileCount > 1 ? 3.0 : 0.0;
        std::vector<int> posted;
        CShapeDataDlg d(2, nullptr);  // on the last page: Next leaves the screen
        d.SetData(g_ShapeData);
        d.SetPoster([&posted](int id) { posted.push_back(id); });
        d.show();
        settle();
        // Selects each page once, so all of them are made before Next is pressed.
        for (int page = 2; page >= 0; --page)
            testsupport::tabs(d)->SetActivePage(page);
        // Returns to the last page, because the walk ended on page 0 and Next leaves the screen
        // only from the last.
        testsupport::tabs(d)->SetActivePage(2);
        settle();
        d.OnCommand(1002, 0);
        settle();
        // A refused Next must neither post the next command nor close the dialog.
        EXPECT_EQ(posted.empty(), c.refused);
        EXPECT_EQ(d.result() == IDOK, !c.refused);
        ASSERT_EQ(m_messages.shown().size(), c.refused ? 1u : 0u)
            << (m_messages.shown().empty() ? std::string() : m_messages.shown().back().text);
        if (c.refused) {
            // A search limited to position 0 means that the message begins with this sentence;
            // what follows it is left open.
            EXPECT_EQ(m_messages.shown()[0].text.rfind("杭の位置が入力されていません。", 0), 0u);
            // The refusal came while page 2 was showing, so the dialog itself has moved back to
            // page 0.
            EXPECT_EQ(testsupport::tabs(d)->GetActiveIndex(), 0);
        }
    }
}

// The floor's steel is the floor system's alone to read.
TEST_F(CommonDialogsTest, GuidedModeOneOnAnHSteelProjectClearsTheFloorSystem) {
    load("jetty-si.pzs");
    g_CalcConditions.floorDeckSteel = 1;
    g_GuidedDesignMode = 1;
    OffscreenRun<CCalcConditionDlg, SCalcConditions> run;
    run.make = conditionDialog;
    // The run has no act, so it only opens the pages and presses OK. The change of the steel from
    // 1 to 0 therefore comes from the guided mode and not from an edit.
    ASSERT_TRUE(OnCalcConditions(m_host, run));
    EXPECT_EQ(g_CalcConditions.floorDeckSteel, 0);
    EXPECT_TRUE(m_host.modified);
    // Compares the whole set, so clearing any further check would fail too.
    EXPECT_EQ(m_host.cleared, (std::set<int>{0}));
}

TEST_F(CommonDialogsTest, ResetAnsweredNoKeepsYesResets) {
    // Both values differ from what the reset gives, 0.1 and 0, so the two answers can be told
    // apart.
    g_CalcConditions.trialInterval = 0.5;
    g_CalcConditions.n2Method = 2;
    for (const auto answer : {halvane::MessageAnswer::No, halvane::MessageAnswer::Yes}) {
        const bool yes = answer == halvane::MessageAnswer::Yes;
        SCOPED_TRACE(yes ? "yes" : "no");
        CCalcConditionDlg d;
        d.SetData(g_CalcConditions);
        d.show();
        settle();
        // The N2 buttons are on page 1, which has to be selected before they can be looked up.
        testsupport::tabs(d)->SetActivePage(1);
        settle();
        // Queued before the command, because the question is asked and answered while OnCommand
        // runs.
        m_messages.queueAnswer(answer);
        d.OnCommand(1059, 0);
        settle();
        // Read before OK: the reset already shows in the dialog's own data, while the global
        // record still holds 0.5.
        EXPECT_EQ(d.Data().trialInterval, yes ? 0.1 : 0.5);
        const auto* n2Method = testsupport::item<QAbstractButton>(d, yes ? 1446 : 1448);   // N2 way 0 or 2
        ASSERT_NE(n2Method, nullptr);
        EXPECT_TRUE(n2Method->isChecked());
        d.OnCommand(IDOK, 0);
        settle();
        EXPECT_EQ(d.result(), IDOK);
        // What the program compares with the conditions it handed in.
        const ConditionFlags changed = ComputeConditionChanges(g_CalcConditions, d.Data());
        EXPECT_EQ(changed[ConditionFlag::kTrialInterval], yes ? 1 : 0);
        EXPECT_EQ(changed[ConditionFlag::kN2Method], yes ? 1 : 0);
    }
}

TEST_F(CommonDialogsTest, ScreenButtonsStoreTheConditionsFirst) {
    g_CalcConditions.trialInterval = 0.0005;  // fails: nothing opens
    CCalcConditionDlg d;
    d.SetData(g_CalcConditions);
    std::vector<int> posted;
    d.SetPoster([&posted](int id) { posted.push_back(id); });
    d.show();
    settle();
    // Opening another screen runs the same check as OK, so 0.0005 stops it: nothing is posted and
    // the dialog stays open.
    d.OpenScreen(32831);
    settle();
    EXPECT_TRUE(posted.empty());
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, "ﾄﾗｲｱﾙ間隔を 0.001 ～ 1.000 の範囲で入力してください。");
    // Corrects the value in the same dialog, which shows that a refusal does not end it.
    type(testsupport::item<CNumEdit>(d, 1359), QStringLiteral("0.1"));
    d.OpenScreen(32899);
    settle();
    EXPECT_EQ(posted, std::vector<int>{32899});
    // A successful OpenScreen also closes the dialog with OK, so the edited conditions are kept
    // before the other screen is opened.
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.Data().trialInterval, 0.1);
}

TEST_F(CommonDialogsTest, SaveWritesTheDefaultsFileThatResetReads) {
    namespace files = halvane::files;
    // Two separate folders, so that the test can tell which one was written to and touches no real
    // settings.
    QTemporaryDir program, user;
    ASSERT_TRUE(program.isValid() && user.isValid());
    files::SetProgramFolder(program.path().toStdString());
    files::SetUserDataFolder(user.path().toStdString());
    // Unsets both folders on every way out. Being declared after the temporary directories, it
    // runs before they are deleted.
    struct Restore {
        ~Restore() {
            files::SetProgramFolder({});
            files::SetUserDataFolder({});
        }
    } restore;
    // The saved defaults are the user's; the program folder is never written.
    const QString path =
        user.path() + QLatin1Char('/') + QString::fromStdString(ConditionDefaultsFileName(g_DataUnitSystem == 1));

    {  // an invalid field: its message, no question, no file
        CCalcConditionDlg d;
        // Only this copy is made invalid; the later dialogs start from the unchanged global
        // record.
        SCalcConditions invalid = g_CalcConditions;
        invalid.trialInterval = 0.0005;
        d.SetData(invalid);
        d.show();
        settle();
        // No answer is queued, because the check has to fail before any question is asked.
        d.OnCommand(1060, 0);
        settle();
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].text, "ﾄﾗｲｱﾙ間隔を 0.001 ～ 1.000 の範囲で入力してください。");
    }
    {
        CCalcConditionDlg d;
        d.SetData(g_CalcConditions);
        d.show();
        settle();
        // Edited before the page switch, so the save must gather values from a page that is no
        // longer showing.
        type(testsupport::item<CNumEdit>(d, 1359), QStringLiteral("0.25"));
        testsupport::tabs(d)->SetActivePage(1);
        settle();
        testsupport::item<QAbstractButton>(d, 1388)->click();   // the third stress check
        m_messages.queueAnswer(halvane::MessageAnswer::Yes);
        d.OnCommand(1060, 0);
        settle();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_FALSE(QFile::exists(program.path() + QLatin1Char('/') + QFileInfo(path).fileName()));
    }
    {  // a new dialog on other values: the reset brings back what was saved
        CCalcConditionDlg d;
        d.SetData(g_CalcConditions);
        d.show();
        settle();
        testsupport::tabs(d)->SetActivePage(1);
        settle();
        // Proves that 0.25 is not there beforehand, so finding it after the reset can only mean
        // that it was read from the file.
        ASSERT_NE(d.Data().trialInterval, 0.25);
        m_messages.queueAnswer(halvane::MessageAnswer::Yes);
        d.OnCommand(1059, 0);
        settle();
        EXPECT_EQ(d.Data().trialInterval, 0.25);
        // The third button stands for the value 2, as the choices count from 0.
        EXPECT_EQ(d.Data().pileStressCheck, 2);
        EXPECT_TRUE(testsupport::item<QAbstractButton>(d, 1388)->isChecked());
        // The data and the field are checked separately: a reset that updated only the record
        // would leave the old number on screen.
        EXPECT_EQ(testsupport::item<CNumEdit>(d, 1359)->GetDouble(), 0.25);
    }
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints while it is being
        // counted.
        return false;
    }
};

TEST_F(CommonDialogsTest, PileFocusRedrawsTheStressFormulas) {
    CCalcConditionDlg d;
    d.SetData(g_CalcConditions);
    d.show();
    d.activateWindow();
    settle();
    testsupport::tabs(d)->SetActivePage(1);
    settle();
    ASSERT_NE(testsupport::page<CPileCalcConditionPageDlg>(d), nullptr);
    CPileCalcConditionPageDlg& page = *testsupport::page<CPileCalcConditionPageDlg>(d);
    // Declared after the dialog and so destroyed first; Qt then drops them as event filters.
    PaintCounter stress[3], n2;
    // The three stress formulas have consecutive ids, 1322 to 1324, and each gets its own counter
    // so that one missing repaint is noticed.
    for (int i = 0; i < 3; ++i) {
        auto* formula = testsupport::item<CFormulaStatic>(page, 1322 + i);
        ASSERT_NE(formula, nullptr);
        formula->installEventFilter(&stress[i]);
    }
    CFormulaStatic* n2Formula = nullptr;
    for (CFormulaStatic* f : page.findChildren<CFormulaStatic*>())
        if (controlId(f) == 1325)
            n2Formula = f;
    ASSERT_NE(n2Formula, nullptr);
    n2Formula->installEventFilter(&n2);

    // Focus on a stress-check button: its hint, and the formulas drawn again.
    testsupport::item<QAbstractButton>(page, 1387)->setFocus();
    settle();
    EXPECT_EQ(d.statusText(), QStringLiteral("応力度照査方法に使用する式を選択してください｡"));
    for (const PaintCounter& c : stress)
        EXPECT_GE(c.count, 1);

    // Focus on a list far from the formulas: they are still drawn again, the
    // N2 formulas (never under a moving frame) are not.
    for (PaintCounter& c : stress)
        c.count = 0;
    // Cleared so that only paints caused by the next focus move are counted.
    n2.count = 0;
    QWidget* formulaList = testsupport::item(page, 1043);
    ASSERT_NE(formulaList, nullptr);
    formulaList->setFocus();
    settle();
    // Without this, a focus move that failed would show up only as a puzzling paint count.
    ASSERT_EQ(QApplication::focusWidget(), formulaList);
    EXPECT_EQ(d.statusText(), common_dlg::resString(62451));
    for (const PaintCounter& c : stress)
        EXPECT_GE(c.count, 1);
    EXPECT_EQ(n2.count, 0);
}

TEST_F(CommonDialogsTest, FocusShowsTheHintAndHighlightsTheLabel) {
    CShapeDataDlg d(0, nullptr);
    d.SetData(g_ShapeData);
    d.show();
    d.activateWindow();
    settle();
    testsupport::tabs(d)->SetActivePage(1);
    settle();
    ASSERT_NE(testsupport::page<CSpanShapePageDlg>(d), nullptr);
    CSpanShapePageDlg& page = *testsupport::page<CSpanShapePageDlg>(d);
    // Returns null when no label has the id, which the loop below checks before using it.
    auto label = [&page](int id) -> CSelectLabel* {
        for (CSelectLabel* l : page.findChildren<CSelectLabel*>())
            if (controlId(l) == id)
                return l;
        return nullptr;
    };
    struct Case {
        // The position in the page's list of fields, not a control id.
        int record;  // index of the page's Edit()
        int label;
        const char* hint;
    };
    const Case cases[] = {
        {1, 1236, "支間長を  0.00 ～ 30.00 の範囲で入力してください。（支間長 ＞ 隣接支間長）"},
        {2, 1237, "隣接支間長を  0.00 ～ 30.00 の範囲で入力してください。（支間長 ＞ 隣接支間長）"},
        {3, 1239, "右側張り出し長を  0.00 ～  2.00 の範囲で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        page.Edit(c.record)->setFocus();
        settle();
        // Makes sure the focus really moved before its effects are judged.
        ASSERT_EQ(QApplication::focusWidget(), page.Edit(c.record));
        EXPECT_EQ(d.statusText().toStdString(), c.hint);
        // Goes through all four labels, including 1238, which no case selects. This also shows
        // that the label of the previous case has lost its highlight.
        for (int id = 1236; id <= 1239; ++id) {
            CSelectLabel* l = label(id);
            ASSERT_NE(l, nullptr) << id;
            EXPECT_EQ(l->IsSelected(), id == c.label) << id;
        }
    }
}

} // namespace
