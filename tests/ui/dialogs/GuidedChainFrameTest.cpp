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
#include "platform/qt/CommandTable.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/GridCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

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
        EXPECT_TRUE(frame->SendCommand(command));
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

} // namespace
