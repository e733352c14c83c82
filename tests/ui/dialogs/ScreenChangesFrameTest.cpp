// A screen's change as the user makes it in the window: the checks that read
// what changed lose their results, so that what the window reports after
// calculating again is what the saved file gives; a cancelled screen leaves
// every record and check state as it was.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "engine/CommandIds.h"
#include "platform/qt/CommandTable.h"
#include "tests/input/KeptCalculations.h"
#include "tests/support/DialogItems.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/CalcConditionDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

// Answers the calculation-conditions screen with `edit` on its "その他" page
// and OK; every other screen is cancelled.
struct ConditionsPrompts : ScriptedPrompts {
    std::function<void(QDialog&)> edit;
    int runDialog(QDialog& dialog) override {
        auto* conditions = qobject_cast<CCalcConditionDlg*>(&dialog);
        if (!conditions)
            return ScriptedPrompts::runDialog(dialog);
        conditions->show();
        QApplication::processEvents();
        testsupport::tabs(*conditions)->SetActivePage(2);
        QApplication::processEvents();
        edit(*conditions);
        conditions->OnCommand(IDOK, 0);
        QApplication::processEvents();
        return conditions->result();
    }
};

// Shows each screen, then presses its Cancel button.
struct CancellingPrompts : ScriptedPrompts {
    int runDialog(QDialog& dialog) override {
        dialogsRun << dialog.objectName();
        dialog.show();
        QApplication::processEvents();
        if (auto* cancel = testsupport::item<QAbstractButton>(dialog, IDCANCEL))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            dialog.reject();
        QApplication::processEvents();
        return dialog.result();
    }
};

void typeInto(QWidget* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The result records of checks 0 to 3, which the report reads.
std::string superstructureResults() {
    std::string bytes;
    auto add = [&bytes](const auto& record) {
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    };
    add(g_FloorResults), add(g_FloorDeadLoads), add(g_GirderResults), add(g_GirderDeadLoads);
    add(g_GirderSupportResults), add(g_GirderSupportDeadLoads);
    return bytes;
}

class ScreenChangesTest : public ShellTest {
protected:
    // The SI example opened, `prepare` applied and `checks` calculated from
    // their commands.
    void openCalculated(std::initializer_list<int> checks, const std::function<void()>& prepare = {}) {
        ASSERT_TRUE(start());
        processEvents();
        QString jetty;
        for (const QString& path : exampleProjects())
            if (path.endsWith(QStringLiteral("jetty-si.pzs")))
                jetty = path;
        ASSERT_TRUE(app->OpenDocumentFile(jetty));
        processEvents();
        if (prepare)
            prepare();
        m_checks = checks;
        calculate(false);
    }

    // Calculates each of the checks the window does not hold as calculated
    // (all when `all`), as the user does before the report.
    void calculate(bool all) {
        for (int check : m_checks) {
            if (!all && g_CheckState[check] != 0)
                continue;
            ASSERT_TRUE(app->mainFrame()->commands().send(cmd::kCalculateFirst + check)) << check;
            processEvents();
            ASSERT_NE(g_CheckState[check], 0) << check;
        }
    }

    // What the window reports after calculating what the change cleared
    // equals what the saved file gives, calculated afresh.
    void expectWindowMatchesSavedFile() {
        calculate(false);
        const std::string window = superstructureResults();
        const QString saved = workFolder() + QStringLiteral("changed.pzs");
        ASSERT_TRUE(app->document()->DoSave(saved));
        processEvents();
        ASSERT_TRUE(app->OpenDocumentFile(saved));
        processEvents();
        calculate(true);
        EXPECT_TRUE(window == superstructureResults()) << "the window reports results of the records before the change";
    }

    std::vector<int> m_checks;
};

// Young's modulus 2.00 -> 2.10: every deflection of the floor system, the
// main girder and the girder support follows it.
TEST_F(ScreenChangesTest, YoungsModulusReachesEveryCheckThatDeflects) {
    openCalculated({0, 1, 2});
    ConditionsPrompts answers;
    answers.edit = [](QDialog& dialog) { typeInto(testsupport::item<CNumEdit>(dialog, 1292), QStringLiteral("2.10")); };
    app->setPrompts(&answers);
    ASSERT_TRUE(app->mainFrame()->commands().send(cmd::kCalcConditions));
    processEvents();
    app->setPrompts(&prompts);
    ASSERT_EQ(g_CalcConditions.youngModulus, 2.1e5);
    for (int check : {0, 1, 2})
        EXPECT_EQ(g_CheckState[check], 0) << check;
    expectWindowMatchesSavedFile();
}

// The overhang method along the girders is the main girder's as well.
TEST_F(ScreenChangesTest, OverhangMethodAlongReachesTheMainGirder) {
    openCalculated({1});
    ConditionsPrompts answers;
    int method = -1;
    answers.edit = [&method](QDialog& dialog) {
        auto* list = testsupport::item<CFocusComboBox>(dialog, 1040);
        ASSERT_NE(list, nullptr);
        method = 1 - list->currentIndex();
        list->setCurrentIndex(method);
    };
    app->setPrompts(&answers);
    ASSERT_TRUE(app->mainFrame()->commands().send(cmd::kCalcConditions));
    processEvents();
    app->setPrompts(&prompts);
    ASSERT_EQ(g_CalcConditions.overhangMethodAlong, method);
    EXPECT_EQ(g_CheckState[1], 0);
    expectWindowMatchesSavedFile();
}

// The main girder's dead-load screen opens on its presets; cancelled, it
// leaves the project, its results and its modified flag as they were.
TEST_F(ScreenChangesTest, CancelledDeadLoadPresetsLeaveTheProject) {
    // No dead load of its own yet: the list a new project has.
    openCalculated({1}, [] {
        g_CheckDeadLoads[1].miscCount = 1;
        g_CheckDeadLoads[1].misc[0] = {};
    });
    const int state = g_CheckState[1];
    const std::string records = keptcalc::captureRecords();
    CancellingPrompts answers;
    app->setPrompts(&answers);
    ASSERT_TRUE(app->mainFrame()->commands().send(cmd::kDeadLoads[1]));
    processEvents();
    app->setPrompts(&prompts);
    ASSERT_EQ(answers.dialogsRun.size(), qsizetype(1));
    EXPECT_TRUE(keptcalc::recordsAre(records));
    EXPECT_EQ(g_CheckState[1], state);
    EXPECT_FALSE(app->document()->IsModified());
    expectWindowMatchesSavedFile();
}

// Every screen the frame opens, shown and cancelled on both examples: the
// records and the check states stay byte for byte, the project unmodified.
TEST_F(ScreenChangesTest, EveryCancelledScreenLeavesEveryRecord) {
    ASSERT_TRUE(start());
    processEvents();
    CMainFrame* frame = app->mainFrame();
    std::vector<int> commands = {
        cmd::kShapeData, cmd::kCalcConditions, cmd::kHandrailLoad, cmd::kSoilData, cmd::kBearingFormula,
        cmd::kOldTLoad, cmd::kTLoadA, cmd::kTLoadB, cmd::kOldLLoad, cmd::kLLoadA, cmd::kLLoadB,
        cmd::kCrawlerCrane, cmd::kTruckCrane, cmd::kGirderReactions, cmd::kEmbedmentConditions,
        cmd::kEmbedmentMembers, cmd::kPileConditions, cmd::kPileMembers, cmd::kBracingConditions,
        cmd::kBracingMembers, cmd::kTieConditions, cmd::kTieMembers, cmd::kBoltDesign};
    for (int k = 0; k < 3; ++k)
        commands.push_back(cmd::kSuperstructureMembers[k]);
    for (int k = 0; k < 4; ++k)
        commands.insert(commands.end(), {cmd::kLiveLoadSetting[k], cmd::kDeadLoads[k], cmd::kFreeLoads[k]});
    int opened = 0;
    for (const QString& example : exampleProjects()) {
        ASSERT_TRUE(app->OpenDocumentFile(example));
        processEvents();
        // A main girder whose dead loads are still at their default: its
        // screen opens on the presets from the floor's members.
        g_CheckDeadLoads[1].miscCount = 1;
        g_CheckDeadLoads[1].misc[0] = {};
        g_CheckState[8] = 2;
        CancellingPrompts answers;
        app->setPrompts(&answers);
        for (const int command : commands) {
            SCOPED_TRACE(example.toStdString() + " " + std::to_string(command));
            if (!frame->commands().isEnabled(command))
                continue;
            const std::string records = keptcalc::captureRecords();
            const auto run = answers.dialogsRun.size();
            EXPECT_TRUE(frame->commands().send(command));
            processEvents();
            EXPECT_EQ(answers.dialogsRun.size(), run + 1);
            EXPECT_TRUE(keptcalc::recordsAre(records));
            EXPECT_FALSE(app->document()->IsModified());
            ++opened;
        }
        app->setPrompts(&prompts);
    }
    EXPECT_GE(opened, 2 * 30);
}

} // namespace
