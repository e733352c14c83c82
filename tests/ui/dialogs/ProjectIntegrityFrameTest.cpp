// What the engineer confirms through the window is what the program
// calculates and keeps: links copy only what the checks share and clear what
// they change, Cancel changes nothing, automatic T-load (B) factors never
// depend on whether their screen was opened, and a grid stores what it shows.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "content/items/ListedItem.h"
#include "engine/CalcPrechecks.h"
#include "engine/CommandIds.h"
#include "input/LoadScreenRules.h"
#include "platform/qt/CommandTable.h"
#include "report/document/ReportOutput.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/ShapeDataDlg.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "ui/dialogs/design/LiveLoadSettingDlg.h"
#include "tests/support/LoadProject.h"
#include "tests/support/DialogItems.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Shows the dialog, opens every tab, lets the test edit and presses OK; with
// no edit set the dialog is cancelled, as the shell's scripted prompts do.
struct EditingPrompts : ScriptedPrompts {
    std::function<void(QDialog&)> edit;
    int runDialog(QDialog& dialog) override {
        if (!edit)
            return ScriptedPrompts::runDialog(dialog);
        dialogsRun << dialog.objectName();
        // Edited and confirmed, never looked at: nothing need be drawn.
        dialog.setUpdatesEnabled(false);
        dialog.show();
        settle();
        for (CPageTabCtrl* tabs : dialog.findChildren<CPageTabCtrl*>())
            for (int i = tabs->tabCount() - 1; i >= 0; --i)
                tabs->SetActivePage(i);
        settle();
        edit(dialog);
        if (auto* d = dynamic_cast<CResizableDlg*>(&dialog))
            d->OnCommand(IDOK, 0);
        settle();
        const int result = dialog.isVisible() ? QDialog::Rejected : dialog.result();
        dialog.hide();
        return result;
    }
};

std::string projectBytes(const ProjectDocument& document) {
    ByteWriter out;
    document.Serialize(out);
    return out.bytes();
}

class ProjectIntegrityTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(start());
        processEvents();  // the design assistant a new project posts
        frame = app->mainFrame();
        app->setPrompts(&editing);
    }
    void TearDown() override {
        app->setPrompts(&prompts);
        ShellTest::TearDown();
    }

    void openExample(const char* suffix) {
        for (const QString& path : exampleProjects()) {
            if (!path.endsWith(QLatin1String(suffix)))
                continue;
            ASSERT_TRUE(app->OpenDocumentFile(path)) << path.toStdString();
            processEvents();
            messages.clear();
            return;
        }
        FAIL() << "no example " << suffix;
    }
    void calculateAll() {
        for (int k = 0; k < cmd::kCheckCount; ++k)
            if (frame->commands().isEnabled(cmd::kCalculateFirst + k))
                frame->commands().send(cmd::kCalculateFirst + k);
        processEvents();
    }
    bool calculate(int k) {
        const bool sent = frame->commands().send(cmd::kCalculateFirst + k);
        processEvents();
        return sent && g_CheckState[k] != 0;
    }
    // Runs an input command whose dialog the test edits and confirms.
    void confirm(int command, std::function<void(QDialog&)> edit) {
        editing.edit = std::move(edit);
        EXPECT_TRUE(frame->commands().send(command));
        processEvents();
        editing.edit = nullptr;
    }

    EditingPrompts editing;
    CMainFrame* frame = nullptr;
};

// The load share is the floor system's alone: a link from the main girder
// must leave the floor's live load, and so its stress, as they were.
TEST_F(ProjectIntegrityTest, LiveLoadLinkFromTheMainGirderKeepsTheFloorLoadShare) {
    openExample(".pzm");
    ASSERT_TRUE(calculate(kCheckFloorSystem));
    const double sigma = g_FloorResults[0].memberEnvelope[0].bendingStress;
    double shares[kLoadingDirectionCount][kLiveLoadKindCount];
    std::memcpy(shares, g_LiveLoadSettings[kCheckFloorSystem].loadShare, sizeof shares);
    // The link brings the main girder's impacts over: start from the floor's,
    // so that only the load shares could make the floor differ.
    std::memcpy(g_LiveLoadSettings[kCheckMainGirder].impact, g_LiveLoadSettings[kCheckFloorSystem].impact,
                sizeof shares);
    std::memcpy(g_LiveLoadSettings[kCheckMainGirder].enabled, g_LiveLoadSettings[kCheckFloorSystem].enabled,
                sizeof g_LiveLoadSettings[0].enabled);

    // An impact of a kind the floor does not load, changed on the main
    // girder's screen and linked.
    int kind = -1;
    for (int k = 0; k < kLiveLoadKindCount && kind < 0; ++k)
        if (g_LiveLoadSettings[kCheckFloorSystem].enabled[0][k] == 0)
            kind = k;
    ASSERT_GE(kind, 0);
    messages.queueAnswer(halvane::MessageAnswer::Yes);
    confirm(cmd::kLiveLoadSetting[kCheckMainGirder], [kind](QDialog& d) {
        auto& dialog = dynamic_cast<CLiveLoadSettingDlg&>(d);
        testsupport::tabs(dialog)->SetActivePage(0);
        settle();
        const QList<CLiveLoadPageDlg*> pages = dialog.findChildren<CLiveLoadPageDlg*>();
        ASSERT_FALSE(pages.isEmpty());
        for (CLiveLoadPageDlg* page : pages) {
            auto* grid = testsupport::item<CGridCtrl>(*page, design_dlg::kPlaceholder);
            if (grid == nullptr || page->Layout().direction != 0 || kind < page->Layout().firstKind ||
                kind >= page->Layout().firstKind + page->Layout().dataRows)
                continue;
            const int row = kind - page->Layout().firstKind + kLiveLoadHeaderRows;
            grid->SetCellText(2, row, QStringLiteral("0.123"));
        }
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    ASSERT_EQ(g_LiveLoadSettings[kCheckFloorSystem].impact[0][kind], 0.123);
    EXPECT_EQ(std::memcmp(shares, g_LiveLoadSettings[kCheckFloorSystem].loadShare, sizeof shares), 0);
    // The floor reads no impact of a kind it does not load: it keeps its
    // results, which a new calculation gives again.
    EXPECT_NE(g_CheckState[kCheckFloorSystem], 0);
    ASSERT_TRUE(calculate(kCheckFloorSystem));
    EXPECT_NEAR(g_FloorResults[0].memberEnvelope[0].bendingStress, sigma, 1e-9 * sigma);
}

// Checks that a dead-load link gives other loads lose their results, with
// the tree and the result commands showing it.
TEST_F(ProjectIntegrityTest, DeadLoadLinkClearsTheLinkedChecks) {
    openExample(".pzm");
    calculateAll();
    for (int k : {kCheckMainGirder, kCheckGirderSupport, kCheckIntermediatePile})
        ASSERT_NE(g_CheckState[k], 0) << k;
    messages.queueAnswer(halvane::MessageAnswer::Yes);
    confirm(cmd::kDeadLoads[kCheckGirderSupport], [](QDialog& d) {
        auto& dialog = dynamic_cast<CDeadLoadSettingDlg&>(d);
        testsupport::tabs(dialog)->SetActivePage(dialog.miscTab());
        settle();
        auto* misc = testsupport::page<CMiscLoadGridDlg>(dialog);
        ASSERT_NE(misc, nullptr);
        auto* grid = testsupport::item<CGridCtrl>(*misc, design_dlg::kPlaceholder);
        ASSERT_NE(grid, nullptr);
        grid->SetCellText(2, 1, QStringLiteral("0.500"));
    });
    ASSERT_FALSE(messages.shown().empty());
    for (int k : {kCheckMainGirder, kCheckGirderSupport, kCheckIntermediatePile}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g_CheckDeadLoads[k].misc[0].intensity, 0.5);
        EXPECT_EQ(g_CheckState[k], 0);
        EXPECT_FALSE(frame->commands().isEnabled(cmd::kResultsFirst + k));
    }
    EXPECT_NE(g_CheckState[kCheckFloorSystem], 0);
}

// The shape grid stores what it shows: a cell typed back to its first text
// after a refused OK is taken on the next OK.
TEST_F(ProjectIntegrityTest, ShapeGridStoresWhatItShowsAfterARefusedOk) {
    openExample(".pzs");
    const int n = g_ShapeData.girderCount;
    ASSERT_GE(n, 5);
    const double first = g_ShapeData.girderPos[3];
    const double fifth = g_ShapeData.girderPos[4] - 0.1;
    int round = 0;
    confirm(cmd::kShapeData, [&](QDialog& d) {
        auto& dialog = dynamic_cast<CShapeDataDlg&>(d);
        testsupport::tabs(dialog)->SetActivePage(0);
        settle();
        auto* grid = testsupport::item<CGridCtrl>(dialog, 1007);
        ASSERT_NE(grid, nullptr);
        const QString shown4 = grid->GetCellText(1, 5);
        grid->SetCellText(1, 5, QString::number(first + 0.75, 'f', 2));
        grid->SetCellText(1, 6, QStringLiteral("99.00"));
        dialog.OnCommand(IDOK, 0);  // refused: the spacing message
        settle();
        round = dialog.isVisible() ? 1 : 0;
        grid->SetCellText(1, 5, shown4);
        grid->SetCellText(1, 6, QString::number(fifth, 'f', 2));
    });
    EXPECT_EQ(round, 1);
    EXPECT_FALSE(messages.shown().empty());
    EXPECT_NEAR(g_ShapeData.girderPos[3], first, 0.005);
    EXPECT_NEAR(g_ShapeData.girderPos[4], fifth, 0.005);
}

// Cancel in any input screen leaves records, results and the modified flag
// as they were, on both examples.
TEST_F(ProjectIntegrityTest, CancelInEveryInputScreenChangesNothing) {
    std::vector<int> commands = {
        cmd::kShapeData,           cmd::kCalcConditions,   cmd::kSoilData,         cmd::kBearingFormula,
        cmd::kOldTLoad,            cmd::kTLoadA,           cmd::kTLoadB,           cmd::kOldLLoad,
        cmd::kLLoadA,              cmd::kLLoadB,           cmd::kCrawlerCrane,     cmd::kTruckCrane,
        cmd::kGirderReactions,     cmd::kEmbedmentConditions, cmd::kEmbedmentMembers, cmd::kPileConditions,
        cmd::kPileMembers,         cmd::kBracingConditions, cmd::kBracingMembers,  cmd::kTieMembers,
        cmd::kTieConditions,       cmd::kBoltDesign,       cmd::kHandrailLoad,
    };
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        commands.push_back(cmd::kLiveLoadSetting[k]);
        commands.push_back(cmd::kDeadLoads[k]);
        commands.push_back(cmd::kFreeLoads[k]);
    }
    for (int command : cmd::kSuperstructureMembers)
        commands.push_back(command);

    for (const char* suffix : {".pzs", ".pzm"}) {
        SCOPED_TRACE(suffix);
        openExample(suffix);
        calculateAll();
        ASSERT_FALSE(app->document()->IsModified());
        const std::string records = projectBytes(app->document()->data());
        std::vector<int> states(g_CheckState, g_CheckState + kDesignCheckCount);
        int opened = 0;
        for (int command : commands) {
            SCOPED_TRACE(command);
            const qsizetype runs = prompts.dialogsRun.size() + editing.dialogsRun.size();
            if (!frame->commands().send(command))
                continue;
            processEvents();
            opened += editing.dialogsRun.size() + prompts.dialogsRun.size() > runs ? 1 : 0;
            EXPECT_EQ(projectBytes(app->document()->data()), records);
            EXPECT_EQ(std::vector<int>(g_CheckState, g_CheckState + kDesignCheckCount), states);
            EXPECT_FALSE(app->document()->IsModified());
        }
        EXPECT_GT(opened, 20);
    }
}

// Every table value of the printed report's items that include and exclude
// name, in list order, with the item and cell that hold it.
static std::vector<std::string> reportTableValues(ProjectDocument& document, const std::vector<int>& include) {
    for (int k = 0; k < kDesignCheckCount; ++k)
        document.m_outputInclude[k] = include[static_cast<size_t>(k)];
    document.m_outputInputData = 1;
    document.m_outputSummary = 0;
    document.m_viewerOutput = 1;
    ReportOutput list(document);
    (void)list.BuildPageList();
    std::vector<std::string> values;
    for (int i = 0; i < std::min(list.reportItemCount(), kMaxReportItems); ++i) {
        const ListedItem item(document, document.m_reportItems[i], ReportOutputKind::Printed);
        int table = 0;
        for (const content::Block& block : item.content().blocks()) {
            if (block.kind != content::BlockKind::Table)
                continue;
            ++table;
            for (size_t c = 0; c < block.table.cells.size(); ++c)
                values.push_back("item " + std::to_string(document.m_reportItems[i].itemCode) + " check " +
                                 std::to_string(document.m_reportItems[i].check) + " table " +
                                 std::to_string(table) + " cell " + std::to_string(c) + ": " +
                                 block.table.cells[c].text);
        }
    }
    return values;
}

// The window's report after every input screen was confirmed unedited is the
// printout of the file saved then: each screen stores what the calculation
// derives (n', E0, allowables), so no table value differs.
TEST_F(ProjectIntegrityTest, ConfirmedScreensReportWhatThePrintoutOfTheirFilePrints) {
    std::vector<int> commands = {
        cmd::kShapeData,        cmd::kCalcConditions,      cmd::kSoilData,         cmd::kBearingFormula,
        cmd::kTLoadA,           cmd::kTLoadB,              cmd::kLLoadA,           cmd::kLLoadB,
        cmd::kCrawlerCrane,     cmd::kTruckCrane,          cmd::kGirderReactions,  cmd::kEmbedmentConditions,
        cmd::kEmbedmentMembers, cmd::kPileConditions,      cmd::kPileMembers,      cmd::kBracingConditions,
        cmd::kBracingMembers,   cmd::kTieMembers,          cmd::kTieConditions,    cmd::kBoltDesign,
        cmd::kHandrailLoad,
    };
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        commands.push_back(cmd::kLiveLoadSetting[k]);
        commands.push_back(cmd::kDeadLoads[k]);
        commands.push_back(cmd::kFreeLoads[k]);
    }
    for (int command : cmd::kSuperstructureMembers)
        commands.push_back(command);

    for (const char* suffix : {".pzs", ".pzm"}) {
        SCOPED_TRACE(suffix);
        // Opened and confirmed, not calculated: what the report shows of the
        // inputs is what the screens stored.
        openExample(suffix);
        for (int command : commands) {
            if (frame->commands().isEnabled(command))
                confirm(command, [](QDialog&) {});
        }
        std::vector<int> include(kDesignCheckCount);
        for (int k = 0; k < kDesignCheckCount; ++k)
            include[static_cast<size_t>(k)] = g_CheckState[k] != 0 ? 1 : 0;
        const std::vector<std::string> window = reportTableValues(app->document()->data(), include);
        ASSERT_FALSE(window.empty());

        const std::string path = workFolder().toStdString() + "confirmed" + suffix;
        ASSERT_TRUE(app->document()->data().SaveProjectFile(path));
        ProjectDocument printed;
        ASSERT_EQ(testsupport::LoadProjectFile(printed, path), LoadStatus::Ok);
        for (int k = 0; k < kDesignCheckCount; ++k)
            (void)calculateCheck(k);
        const std::vector<std::string> printout = reportTableValues(printed, include);
        ASSERT_EQ(window.size(), printout.size());
        for (size_t i = 0; i < window.size(); ++i)
            EXPECT_EQ(window[i], printout[i]);
    }
}

// Automatic T-load (B) factors are those of the current spans whether or not
// their screen was opened: the jetty calculated right after loading equals
// the jetty after the screen was opened and confirmed.
TEST_F(ProjectIntegrityTest, AutomaticTLoadBFactorsDoNotDependOnTheScreen) {
    openExample(".pzs");
    ASSERT_NE(g_CalcConditions.autoTLoadBFactor, 0);
    // The file holds 1.0; the 8 m span's own factor is 1.125.
    EXPECT_DOUBLE_EQ(g_TLoads[2].increaseFactor[kCheckMainGirder][0], 1.125);
    EXPECT_FALSE(app->document()->IsModified());
    calculateAll();
    std::vector<unsigned char> girder(sizeof g_GirderResults);
    std::memcpy(girder.data(), &g_GirderResults, girder.size());
    const std::string records = projectBytes(app->document()->data());
    std::vector<int> states(g_CheckState, g_CheckState + kDesignCheckCount);

    confirm(cmd::kTLoadB, [](QDialog&) {});
    EXPECT_EQ(projectBytes(app->document()->data()), records);
    EXPECT_EQ(std::vector<int>(g_CheckState, g_CheckState + kDesignCheckCount), states);
    EXPECT_FALSE(app->document()->IsModified());
    ASSERT_TRUE(calculate(kCheckMainGirder));
    EXPECT_EQ(std::memcmp(girder.data(), &g_GirderResults, girder.size()), 0);
}

} // namespace
