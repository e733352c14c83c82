// The input commands from the frame: the dialog runs through the shell's
// prompts, a real change marks the project and clears what depends on it.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "engine/CommandIds.h"
#include "platform/qt/CommandTable.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/ShapeDataDlg.h"
#include "tests/support/DialogItems.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <vector>

namespace {

// Answers the shape screen by typing a right overhang and pressing OK.
struct OverhangPrompts : ScriptedPrompts {
    QString overhang;
    int runDialog(QDialog& dialog) override {
        auto* shape = qobject_cast<CShapeDataDlg*>(&dialog);
        if (!shape)
            return ScriptedPrompts::runDialog(dialog);
        shape->show();
        QApplication::processEvents();
        shape->Tab()->SetActivePage(1);
        QApplication::processEvents();
        CNumEdit* edit = testsupport::page<CSpanShapePageDlg>(*shape)->Edit(3);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, overhang);
        shape->OnCommand(IDOK, 0);
        QApplication::processEvents();
        return shape->result();
    }
};

// The lengths are read by checks 0 to 3.
TEST_F(ShellTest, ChangedRightOverhangMarksTheProjectAndClearsZeroToThree) {
    ASSERT_TRUE(start());
    processEvents();
    OverhangPrompts answers;
    app->setPrompts(&answers);
    g_ShapeData.girderPos[1] = 3.0;  // a layout the screen accepts
    for (int& state : g_CheckState)
        state = 2;
    app->document()->SetModifiedFlag(false);

    answers.overhang = QStringLiteral("0.5");
    EXPECT_TRUE(app->mainFrame()->commands().send(32771));
    processEvents();
    EXPECT_EQ(g_ShapeData.overhangRight, 0.5);
    EXPECT_TRUE(app->document()->IsModified());
    EXPECT_EQ(app->mainFrame()->findChild<QLabel*>(QStringLiteral("indicator59143"))->text(), QStringLiteral("編集"));
    const int want[kDesignCheckCount] = {0, 0, 0, 0, 2, 2, 2, 2, 2};
    for (int k = 0; k < kDesignCheckCount; ++k)
        EXPECT_EQ(g_CheckState[k], want[k]) << k;
    app->setPrompts(&prompts);
}

// Records the window each screen is made over, and cancels it.
struct ParentPrompts : ScriptedPrompts {
    std::vector<const QWidget*> parents;
    int runDialog(QDialog& dialog) override {
        parents.push_back(dialog.parentWidget());
        return ScriptedPrompts::runDialog(dialog);
    }
};

// Every screen a command opens is made over the frame, so that it opens
// centred on it and goes with it.
TEST_F(ShellTest, EveryScreenACommandOpensIsMadeOverTheFrame) {
    namespace cmd = halvane::cmd;
    ASSERT_TRUE(start());
    processEvents();
    const QStringList examples = exampleProjects();
    ASSERT_FALSE(examples.isEmpty());
    ASSERT_TRUE(app->OpenDocumentFile(examples.back()));
    processEvents();
    CMainFrame* frame = app->mainFrame();
    ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + 8));   // the bolts: quick, and a result screen to open
    processEvents();
    ParentPrompts answers;
    app->setPrompts(&answers);

    std::vector<int> commands = {
        cmd::kShapeData, cmd::kCalcConditions, cmd::kHandrailLoad, cmd::kSoilData, cmd::kBearingFormula,
        cmd::kOldTLoad, cmd::kTLoadA, cmd::kTLoadB, cmd::kOldLLoad, cmd::kLLoadA, cmd::kLLoadB,
        cmd::kCrawlerCrane, cmd::kTruckCrane, cmd::kRegisterCrawlerCranes, cmd::kRegisterTruckCranes,
        cmd::kOptions, cmd::kRegisterMembers, cmd::kGirderReactions, cmd::kEmbedmentConditions,
        cmd::kEmbedmentMembers, cmd::kPileConditions, cmd::kPileMembers, cmd::kBracingConditions,
        cmd::kBracingMembers, cmd::kTieConditions, cmd::kTieMembers, cmd::kBoltDesign, cmd::kResultsFirst + 8,
        cmd::kSelectUnitSystem, cmd::kBatchOutput, cmd::kDesignAssistant};
    for (int k = 0; k < 3; ++k)
        commands.push_back(cmd::kSuperstructureMembers[k]);
    for (int k = 0; k < 4; ++k)
        commands.insert(commands.end(), {cmd::kLiveLoadSetting[k], cmd::kDeadLoads[k], cmd::kFreeLoads[k]});
    int opened = 0;
    for (const int command : commands) {
        SCOPED_TRACE(command);
        if (!frame->commands().isEnabled(command))
            continue;
        answers.parents.clear();
        EXPECT_TRUE(frame->commands().send(command));
        processEvents();
        ASSERT_EQ(answers.parents.size(), 1u);
        EXPECT_EQ(answers.parents[0], frame);
        ++opened;
    }
    EXPECT_GE(opened, 40);
    app->setPrompts(&prompts);
}

} // namespace
