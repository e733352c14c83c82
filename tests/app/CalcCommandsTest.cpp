// The calculate commands run from the frame's command table on the example
// projects: states, tree pictures, the progress dialog, the refusals.

#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "app/Qm7View.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "engine/CalcPrechecks.h"
#include "engine/CheckOutcome.h"
#include "engine/CommandIds.h"
#include "engine/substructure/Bolt.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "platform/StringTable.h"
#include "platform/qt/CommandTable.h"
#include "ui/dialogs/CalcProgressDlg.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

// What the progress dialog shows: its line of text and its bar.
QString progressText(const CCalcProgressDlg& dialog) {
    // The label is looked up by object name, and findChild gives null for an unknown name, so the
    // dialog must have its controls before this is called.
    return dialog.findChild<QLabel*>(QStringLiteral("control1382"))->text();
}
const QProgressBar& progressBar(const CCalcProgressDlg& dialog) {
    return *dialog.findChild<QProgressBar*>(QStringLiteral("control1383"));
}

using testsupport::appendBytesOf;

// The result records a calculation of check k writes.
std::vector<unsigned char> resultBytes(int k) {
    // Appends the records' raw bytes in a fixed order, so that two snapshots of one check can be
    // compared with ==. A check outside 0 to 8 gives an empty vector, and two empty ones are
    // equal: a new check needs its own case here, or the comparisons pass without testing
    // anything.
    std::vector<unsigned char> out;
    switch (k) {
    case 0:
        appendBytesOf(out, g_FloorResults);
        appendBytesOf(out, g_FloorDeadLoads);
        break;
    case 1:
        appendBytesOf(out, g_GirderResults);
        appendBytesOf(out, g_GirderDeadLoads);
        break;
    case 2:
        appendBytesOf(out, g_GirderSupportResults);
        appendBytesOf(out, g_GirderSupportDeadLoads);
        break;
    case 3:
        appendBytesOf(out, g_PileReactionResults);
        appendBytesOf(out, g_PileDeadReaction);
        appendBytesOf(out, g_PileReactionDeadLoads);
        break;
    case 4:
        // Checks 4 and 5 share this array, check 4 using element 0 and check 5 element 1. Each
        // snapshot takes its own element only.
        appendBytesOf(out, g_PileBearingResults[0]);
        appendBytesOf(out, g_PileMembers[0]);
        break;
    case 5:
        appendBytesOf(out, g_PileBearingResults[1]);
        appendBytesOf(out, g_PileDesignResults);
        break;
    case 6:
        appendBytesOf(out, g_BracingData);
        break;
    case 7:
        appendBytesOf(out, g_TieData);
        break;
    case 8:
        // The whole bolt record is compared, including shearForce, which the link from the girder
        // support fills.
        appendBytesOf(out, g_BoltData);
        break;
    default:
        break;
    }
    return out;
}

// The cases an engine of checks 0 to 3 reports: enabled flag exactly 1. The
// girder support with entered main-girder reactions has no live-load cases.
int reportedCases(int k) {
    // Tested before the indexing below, because g_LiveLoadSettings is read here only for checks
    // under kLiveLoadCheckCount.
    if (k < 0 || k >= kLiveLoadCheckCount)
        return 0;
    if (k == 2 && g_CalcConditions.computeGirderReactions != 1)
        return 0;
    int count = 0;
    // Only a flag of exactly 1 counts: flags 1, 1 and 2 with the rest 0 give 2 cases, not 3.
    for (const auto& direction : g_LiveLoadSettings[k].enabled) {
        for (int enabled : direction)
            count += enabled == 1 ? 1 : 0;
    }
    return count;
}

// Starts each test with the application running on a new project, and keeps its frame and tree at
// hand. Tests open an example, change the global records directly where needed, send commands
// through the frame's table, and then read the globals, the tree pictures and the recorded
// messages.
class CalcCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(start());
        // Handled here so that it is not still waiting when commandsRun() works through the queue.
        processEvents();   // the design assistant a new project posts
        frame = app->mainFrame();
        tree = frame->treeView();
    }

    // The messages are cleared after opening, so a test sees only those raised by its own
    // commands. An ASSERT in this helper ends the helper, not the calling test.
    void open(const QString& path) {
        ASSERT_TRUE(app->OpenDocumentFile(path)) << path.toStdString();
        messages.clear();
    }

    // Opens the example of the given unit-system extension.
    void openExample(const char* suffix) {
        // Takes the first example whose path ends with the suffix; finding none is a failure
        // rather than a silent skip.
        for (const QString& path : exampleProjects()) {
            if (path.endsWith(QLatin1String(suffix)))
                return open(path);
        }
        FAIL() << "no example " << suffix;
    }

    // Commands that ran, from the frame's table.
    std::vector<int> commandsRun() {
        std::vector<int> ran;
        // Listens only while the queue is worked through, so the list holds commands that were
        // posted and ran now, not those sent directly before the call. The lambda refers to the
        // local vector, hence the disconnect before returning.
        auto connection = QObject::connect(&frame->commands(), &halvane::CommandTable::commandDone,
                                           [&ran](int id) { ran.push_back(id); });
        processEvents();
        QObject::disconnect(connection);
        return ran;
    }

    // Both pointers come from the running application and are set in SetUp; the fixture does not
    // delete them.
    CMainFrame* frame = nullptr;
    CQm7View* tree = nullptr;
};

// One report of the progress dialog, copied while the signal is being handled, because the dialog
// no longer exists once the command has returned.
struct Step {
    QString text;
    int value;
    int maximum;
    bool visible;
};

// Runs the checks one after another in the same open project, so the state, tree, menu and
// progress of each are tested with the results of the earlier ones already present.
TEST_F(CalcCommandsTest, EveryCheckOfBothExamplesCalculatesFromItsCommand) {
    bool calculated[cmd::kCheckCount] = {};
    for (const QString& path : exampleProjects()) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        for (int k = 0; k < cmd::kCheckCount; ++k) {
            SCOPED_TRACE(k);
            // Holds for later checks too: calculating an earlier check must not mark this one as
            // calculated.
            ASSERT_EQ(g_CheckState[k], 0);
            EXPECT_EQ(ShownPicture(CheckFolder(tree, k)), 1);
            EXPECT_EQ(ShownPicture(ResultItem(tree, k)), 25);
            EXPECT_FALSE(frame->commands().isEnabled(cmd::kResultsFirst + k));
            // An example need not have complete input for every check. The loop after both
            // examples makes sure that no check was skipped in both.
            if (!frame->commands().isEnabled(cmd::kCalculateFirst + k))
                continue;

            std::vector<Step> steps;
            auto connection = QObject::connect(frame, &CMainFrame::calcProgressStepped,
                                               [&steps](CCalcProgressDlg* dialog) {
                                                   steps.push_back({progressText(*dialog), progressBar(*dialog).value(),
                                                                    progressBar(*dialog).maximum(), dialog->isVisible()});
                                               });
            // Counted from the settings before the command runs, so the expected number of steps
            // does not depend on what the run reports.
            const int cases = reportedCases(k);
            ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + k));
            // The vector lives for one pass of the loop only, so the connection that writes to it
            // must end here.
            QObject::disconnect(connection);
            calculated[k] = true;

            EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;
            const int expected = EvaluateCheckOutcome(k);
            EXPECT_TRUE(expected == 1 || expected == 2);
            EXPECT_EQ(g_CheckState[k], expected);
            EXPECT_EQ(app->document()->data().m_outputInclude[k], 1);   // included, passed or not

            // The folder picture is the state plus one: 1 for not calculated, then 2 or 3 for
            // outcome 1 or 2.
            EXPECT_EQ(ShownPicture(CheckFolder(tree, k)), expected + 1);
            EXPECT_EQ(ShownPicture(ResultItem(tree, k)), 4);
            EXPECT_EQ(ShownPicture(ViewerOutputItem(tree, k)), 24);
            EXPECT_EQ(ShownPicture(ItemNamed(MenuItem(tree), QStringLiteral("一括出力"))), 6);
            EXPECT_TRUE(frame->commands().isEnabled(cmd::kResultsFirst + k));
            EXPECT_TRUE(frame->commands().isEnabled(cmd::kBatchOutput));

            EXPECT_EQ(frame->findChild<CCalcProgressDlg*>(), nullptr);
            // Checks from 4 on report no live-load cases, so not a single progress step may
            // arrive.
            if (k >= 4) {
                EXPECT_TRUE(steps.empty());
                continue;
            }
            // An ASSERT, since the loop below indexes steps up to this count. With no enabled case
            // both sides are 0 and the loop is skipped; with three, the bar must read 1, 2 and 3
            // of 3.
            ASSERT_EQ(int(steps.size()), cases);
            for (int i = 0; i < cases; ++i) {
                EXPECT_EQ(steps[size_t(i)].value, i + 1);
                EXPECT_EQ(steps[size_t(i)].maximum, cases);
                EXPECT_TRUE(steps[size_t(i)].visible);
                EXPECT_TRUE(steps[size_t(i)].text.endsWith(QStringLiteral(" を計算中")));
            }
        }
    }
    // The examples together reach every check.
    for (int k = 0; k < cmd::kCheckCount; ++k)
        EXPECT_TRUE(calculated[k]) << k;
}

// The jetty's bolts hold the girder support's S_max as the link copies it;
// the girder support made heavier and calculated again from the frame: the
// bolts take the new shear, their check is no longer calculated, and the
// project has a change to save.
TEST_F(CalcCommandsTest, LinkedBoltsFollowTheGirderSupportFromTheFrame) {
    openExample(".pzs");
    ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + kCheckGirderSupport));
    ASSERT_NE(g_CheckState[kCheckGirderSupport], 0);
    // Sets up one bolt member holding exactly the shear that the girder support now gives, so the
    // bolts start out linked and calculated.
    g_CheckMemberCount[kCheckBolt] = 1;
    g_BoltData.shearForce[0] = GirderSupportShearForBolts(0);
    ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + kCheckBolt));
    ASSERT_NE(g_CheckState[kCheckBolt], 0);
    // Cleared so that the modification seen at the end comes from the steps below, not from the
    // preparation.
    app->document()->SetModifiedFlag(false);

    // The load is written straight into the record, so the girder support is set back to not
    // calculated by hand before it runs again.
    g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight.intensity = 9.65;
    frame->SetCheckState(kCheckGirderSupport, 0);
    ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + kCheckGirderSupport));
    // Shows that the shear really moved; without this the next comparison would also hold if
    // nothing had been recalculated. That one is exact because the bolts take a copy of the value.
    EXPECT_GT(GirderSupportShearForBolts(0), 264.0);
    EXPECT_EQ(g_BoltData.shearForce[0], GirderSupportShearForBolts(0));
    EXPECT_EQ(g_CheckState[kCheckBolt], 0);
    EXPECT_FALSE(app->document()->data().IsCheckIncluded(kCheckBolt));
    EXPECT_TRUE(app->document()->IsModified());
}

TEST_F(CalcCommandsTest, ProgressNamesTheDirectionAndKindBeingCalculated) {
    openExample(".pzs");
    ASSERT_TRUE(frame->commands().isEnabled(cmd::kCalculateFirst + 0));
    // Clears the example's own cases, so that only the flags set below decide the number of steps.
    for (auto& direction : g_LiveLoadSettings[0].enabled) {
        for (int& enabled : direction)
            enabled = 0;
    }
    g_LiveLoadSettings[0].enabled[1][0] = 1;   // T-load, orthogonal
    g_LiveLoadSettings[0].enabled[0][9] = 1;   // L-load, parallel
    g_LiveLoadSettings[0].enabled[0][1] = 2;   // not exactly 1: neither counted nor run
    std::vector<Step> steps;
    QObject::connect(frame, &CMainFrame::calcProgressStepped, [&steps](CCalcProgressDlg* dialog) {
        steps.push_back({progressText(*dialog), progressBar(*dialog).value(), progressBar(*dialog).maximum(), true});
    });
    ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + 0));
    // The L-load comes first although its flag was set second: the parallel direction, index 0, is
    // worked through before the orthogonal one, index 1.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].text, QStringLiteral("Ｌ荷重 を計算中"));
    EXPECT_EQ(steps[1].text, QStringLiteral("Ｔ荷重－直交載荷 を計算中"));
    EXPECT_EQ(steps[1].value, 2);
    // A maximum of 2 confirms that the flag holding 2 was left out of the range as well as out of
    // the run.
    EXPECT_EQ(steps[1].maximum, 2);
}

TEST(CalcProgressDlg, StartsSayingWhatIsUnderWayWithAnEmptyRange) {
    // This test opens no project, so the global settings hold whatever an earlier test left.
    // Zeroing them leaves no enabled case, which gives the maximum of 0 below.
    std::memset(g_LiveLoadSettings, 0, sizeof g_LiveLoadSettings);
    CCalcProgressDlg dialog;
    dialog.SetCheck(3);
    dialog.Create();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(progressText(dialog), QStringLiteral("計算を開始しています..."));
    EXPECT_EQ(progressBar(dialog).maximum(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("計算進行状況"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(CalcCommandsTest, ProgressStringsOfBothDirections) {
    EXPECT_EQ(halvane::LoadResourceString(200), "Ｔ荷重－平行載荷");
    EXPECT_EQ(halvane::LoadResourceString(211), "Ｌ荷重（Ｂ活荷重）");
    EXPECT_EQ(halvane::LoadResourceString(238), "ﾄﾗｯｸｸﾚｰﾝ（作業時）－直交載荷");
    EXPECT_EQ(halvane::LoadResourceString(239), "");   // no orthogonal L-loads
}

TEST_F(CalcCommandsTest, CalculatingTwiceWithoutChangesGivesIdenticalResults) {
    for (const QString& path : exampleProjects()) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        for (int k = 0; k < cmd::kCheckCount; ++k) {
            SCOPED_TRACE(k);
            if (!frame->commands().isEnabled(cmd::kCalculateFirst + k))
                continue;
            ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + k));
            const std::vector<unsigned char> first = resultBytes(k);
            // Copied by value, since the second calculation may write the global record again.
            const SCheckAllowables allowables = g_CheckAllowables[k];
            const int state = g_CheckState[k];
            // Sent again without resetting the state or reopening the project, so a result that
            // builds on its previous value instead of starting afresh would differ in the byte
            // comparison.
            ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + k));
            EXPECT_TRUE(resultBytes(k) == first);
            EXPECT_EQ(std::memcmp(&g_CheckAllowables[k], &allowables, sizeof allowables), 0);
            EXPECT_EQ(g_CheckState[k], state);
        }
    }
}

TEST_F(CalcCommandsTest, GuidedModeOpensTheResultsAfterTheCalculation) {
    openExample(".pzm");
    int k = 0;
    // Picks the first check this example has complete input for, so the test does not depend on
    // which one that is.
    while (k < cmd::kCheckCount && !frame->commands().isEnabled(cmd::kCalculateFirst + k))
        ++k;
    ASSERT_LT(k, cmd::kCheckCount);
    g_GuidedDesignMode = 2;
    ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + k));
    // The results command is only posted by the calculation, so it still arrives below after the
    // mode is reset. The calculate command is missing from the list because it had finished before
    // recording began.
    g_GuidedDesignMode = 0;
    const std::vector<int> ran = commandsRun();
    EXPECT_EQ(ran, std::vector<int>{cmd::kResultsFirst + k});
}

TEST_F(CalcCommandsTest, TheTreeCalculatesOnlyCompleteInput) {
    // A new project is incomplete: the item shows it and activating does nothing.
    tree->setCurrentItem(CalculateItem(tree, 0));
    // Picture 21 marks incomplete input and 20, expected further down, input that can be
    // calculated.
    EXPECT_EQ(ShownPicture(CalculateItem(tree, 0)), 21);
    tree->OnTreeItemActivate();
    EXPECT_TRUE(commandsRun().empty());
    EXPECT_EQ(g_CheckState[0], 0);

    openExample(".pzs");
    EXPECT_EQ(ShownPicture(CalculateItem(tree, 0)), 20);
    tree->setCurrentItem(CalculateItem(tree, 0));
    tree->OnTreeItemActivate();
    // Activating the item posts the command. commandsRun() both records it and lets it run, so the
    // state can be tested only after this line.
    EXPECT_EQ(commandsRun(), std::vector<int>{cmd::kCalculateFirst});
    EXPECT_NE(g_CheckState[0], 0);
}

// Each refusal: the example with one piece of input taken away.
struct Refusal {
    const char* name;
    const char* example;
    int check;
    // Runs after the example is opened and changes the global records directly.
    std::function<void()> spoil;
    // Null where the wording is not compared; the message must still not be empty.
    const char* message;
    int posted;   // 0: nothing
};

TEST_F(CalcCommandsTest, EachInputTestRefusesWithItsMessageAndTheScreenToFix) {
    const Refusal refusals[] = {
        {"crawler crane without weight", ".pzs", 0,
         [] {
             g_LiveLoadSettings[0].enabled[1][4] = 1;
             g_CrawlerCrane.selfWeight = 0.0;
         },
         "ｸﾛｰﾗｸﾚｰﾝの荷重ﾃﾞｰﾀを設定してください。", cmd::kCrawlerCrane},
        {"truck crane travelling without weight", ".pzm", 1,
         [] {
             g_LiveLoadSettings[1].enabled[0][7] = 1;
             g_TruckCrane.vehicleWeight = 0.0;
         },
         "ﾄﾗｯｸｸﾚｰﾝ（走行時）の荷重ﾃﾞｰﾀを設定してください。", cmd::kTruckCrane},
        {"arbitrary load beyond the deck", ".pzs", 3,
         [] {
             g_FreeLoads[3].count = 1;
             g_FreeLoads[3].type[0] = 0;
             // One unit beyond the last girder, so the load starts outside the deck across its
             // width.
             g_FreeLoads[3].startAcross[0] = g_ShapeData.girderPos[g_ShapeData.girderCount - 1] + 1.0;
         },
         "形状に対して不正な任意荷重位置が設定されています。\n任意荷重の載荷位置を設定してください｡",
         cmd::kFreeLoads[3]},
        {"main girder load only in the adjacent span", ".pzs", 1,
         [] {
             g_FreeLoads[1].count = 1;
             g_FreeLoads[1].type[0] = 0;
             g_FreeLoads[1].startAcross[0] = 0.0;
             // The load starts exactly where the main span ends. With the adjacent span at least
             // 1.0 long, it lies in that span alone.
             g_FreeLoads[1].startAlong[0] = g_ShapeData.overhangLeft + g_ShapeData.span;
             g_ShapeData.adjacentSpan = std::max(g_ShapeData.adjacentSpan, 1.0);
         },
         "主桁の設計では、隣接スパン内のみに任意荷重を設定することは出来ません。\n\n任意荷重の載荷位置を設定してください｡",
         cmd::kFreeLoads[1]},
        {"girder-support load starting past the span", ".pzs", 2,
         [] {
             g_CalcConditions.considerAdjacentSpan = 0;
             // At least 2.0, so the start set below, 1.0 past the main span, still falls on the
             // adjacent span and the refusal is about that span not being considered.
             g_ShapeData.adjacentSpan = std::max(g_ShapeData.adjacentSpan, 2.0);
             g_FreeLoads[2].count = 1;
             g_FreeLoads[2].type[0] = 0;
             g_FreeLoads[2].startAcross[0] = 0.0;
             g_FreeLoads[2].startAlong[0] = g_ShapeData.overhangLeft + g_ShapeData.span + 1.0;
         },
         "載荷開始位置（Ｙ）が隣接スパン側にあります。\n\n『隣接スパンを考慮する』に設定するか載荷位置を変更してください｡",
         cmd::kFreeLoads[2]},
        {"floor system without a trial interval", ".pzm", 0, [] { g_CalcConditions.trialInterval = 0.0; },
         nullptr, cmd::kCalcConditions},
        {"girder support without section modulus", ".pzs", 2,
         [] { g_CheckMembers[2][0].sectionModulus = 0.0; }, nullptr, cmd::kSuperstructureMembers[2]},
        {"soil layer with an N value out of range", ".pzs", 5,
         [] {
             g_CalcConditions.pileCalcType = 0;
             g_CalcConditions.bearingFormulaKind = 1;
             g_SoilLayers.nValue[0] = 0;
         },
         "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\nＮ値の入力値を確認してください。", cmd::kSoilData},
        {"direct bearing input without the allowable capacity", ".pzs", 5,
         [] {
             g_CalcConditions.pileCalcType = 0;
             g_CalcConditions.bearingFormulaKind = 11;
             g_PileMembers[1][0].directAllowableBearing = 0.0;
         },
         "[杭の設計]－[検討部材の設定] から許容支持力を入力してください。", 0},
        {"pile without the weak axis", ".pzs", 5,
         [] {
             g_CalcConditions.pileCalcType = 0;
             g_CalcConditions.bearingFormulaKind = 11;
             // Filled in so that the refusal of the previous case does not come first and hide the
             // missing second moment.
             g_PileMembers[1][0].directAllowableBearing = 100.0;
             g_CalcConditions.pileStressCheck = 2;
             g_CheckMembers[5][0].secondMomentOther = 0.0;
         },
         "杭の検討部材の断面二次モーメント(i)に値を設定してください｡", cmd::kPileMembers},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Opened anew for each case, so one case's changes and messages do not carry over to the
        // next.
        openExample(r.example);
        r.spoil();
        // Lets the frame update its commands after the direct change. The command must stay
        // enabled, because the refusal is to come from running it, not from a greyed item.
        frame->OnIdle();
        ASSERT_TRUE(frame->commands().isEnabled(cmd::kCalculateFirst + r.check));
        // Taken after the input is spoiled, so a later difference can come only from the refused
        // command.
        const std::vector<unsigned char> before = resultBytes(r.check);

        ASSERT_TRUE(frame->commands().send(cmd::kCalculateFirst + r.check));
        // Exactly one message, and an ASSERT because the lines below read element 0.
        ASSERT_EQ(messages.shown().size(), 1u);
        if (r.message) {
            EXPECT_EQ(messages.shown()[0].text, r.message);
        }
        EXPECT_FALSE(messages.shown()[0].text.empty());
        EXPECT_EQ(g_CheckState[r.check], 0);
        EXPECT_EQ(ShownPicture(CheckFolder(tree, r.check)), 1);
        EXPECT_EQ(frame->findChild<CCalcProgressDlg*>(), nullptr);
        EXPECT_TRUE(resultBytes(r.check) == before);
        const std::vector<int> ran = commandsRun();
        // The screen to correct is opened by a posted command, which runs only when commandsRun()
        // works through the queue. The case with 0 must post nothing.
        EXPECT_EQ(ran, r.posted ? std::vector<int>{r.posted} : std::vector<int>{});
    }
}

} // namespace
