// tools/halvane-report against the program's own road: the calculate command
// of every check, the batch-output choices, the output driver into a fresh
// folder. The tool must write the same files, byte for byte.

#include "ToolRunner.h"

#include "../report/document/ViewerTestSupport.h"
#include "platform/Files.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "platform/Process.h"
#include "report/document/ReportOutput.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One selection of the batch output, in the form programOutput() applies to the document. Each
// test case pairs it by hand with the --items arguments that must select the same, so the two have
// to change together.
struct Choices {
    bool inputData;
    bool summary;
    std::vector<int> checks;   // empty: every calculated check
};

// The parameter is the file name of an example project. The program's side of the comparison runs
// inside the test process, on the global design data and check states.
class HalvaneReportTest : public testing::TestWithParam<const char*> {
protected:
    // Runs even when a failed ASSERT leaves a test before its own reset, so neither the global
    // states nor the temporary folder base reach the next test.
    void TearDown() override {
        halvane::process::SetTempFolderBase("");
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }

    // What the program writes: each calculate command that its enabling rule
    // allows, then the batch-output dialog's choices and the output driver.
    std::vector<std::pair<std::string, std::string>> programOutput(const Choices& choices) {
        auto doc = std::make_unique<ProjectDocument>();
        EXPECT_EQ(testsupport::LoadProjectFile(*doc, tooltest::examplePath(GetParam())), LoadStatus::Ok);
        for (int check = 0; check < kDesignCheckCount; ++check) {
            // The enabling rule comes first: a disabled check is never prepared. A disabled or
            // refused check keeps the state it had after loading.
            if (!calculateCommandEnabled(check) || prepareCheckCalculation(check).refused())
                continue;
            runCheckEngine(check);
            g_CheckState[check] = checkStateAfterCalculation(check);
            doc->m_outputInclude[check] = g_CheckState[check];
        }
        doc->m_viewerOutput = 1;
        // A check is included only if it has a state and is chosen. With checks {0, 2}, check 1
        // gets 0 even when calculated; with an empty list every check with a nonzero state gets 1.
        for (int check = 0; check < kDesignCheckCount; ++check) {
            bool ticked = choices.checks.empty();
            for (int c : choices.checks)
                ticked = ticked || c == check;
            doc->m_outputInclude[check] = g_CheckState[check] != 0 && ticked ? 1 : 0;
        }
        doc->m_outputInputData = choices.inputData;
        doc->m_outputSummary = choices.summary;

        // A new base folder for each run (tmp1, tmp2, ...), so that the search below finds this
        // run's output and not that of an earlier case.
        const std::string temp = m_scratch.folder() + "/tmp" + std::to_string(++m_runs);
        fs::create_directories(temp);
        halvane::process::SetTempFolderBase(temp);
        auto report = std::make_unique<ReportOutput>(*doc);
        report->SetCommonFilesFolder(m_scratch.commonFiles());   // no viewer there
        report->OutputReportToViewer(tooltest::examplePath(GetParam()), GetParam());
        // Returns from the first entry; the failure below is reached only when the base folder
        // stayed empty.
        for (const auto& folder : fs::directory_iterator(temp))
            return tooltest::folderFiles(folder.path().string());
        ADD_FAILURE() << "the driver wrote no folder";
        return {};
    }

    ViewerScratch m_scratch;
    int m_runs = 0;
};

TEST_P(HalvaneReportTest, WritesWhatTheBatchOutputWrites) {
    struct Case {
        std::vector<std::string> items;   // extra arguments
        Choices choices;
    };
    // No arguments stand for both sections and every calculated check. The second case names its
    // checks as 2,0 against {0, 2}, so the order of the items must not change the files.
    const Case cases[] = {
        {{}, {true, true, {}}},
        {{"--items", "summary,2,0"}, {false, true, {0, 2}}},
        {{"--items", "input,3"}, {true, false, {3}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string out = m_scratch.folder() + "/tool" + std::to_string(n++);
        std::vector<std::string> argv = {"halvane-report", tooltest::examplePath(GetParam()), out};
        argv.insert(argv.end(), c.items.begin(), c.items.end());
        const tooltest::ToolRun run = tooltest::runTool(argv);
        ASSERT_EQ(run.status, 0) << run.err;

        const auto tool = tooltest::folderFiles(out);
        const auto program = programOutput(c.choices);
        // Fatal, because the loop below indexes both lists with one counter.
        ASSERT_EQ(tool.size(), program.size());
        for (size_t i = 0; i < tool.size(); ++i) {
            EXPECT_EQ(tool[i].first, program[i].first);
            // Compared inside EXPECT_TRUE so that a difference prints the two sizes instead of
            // both files' contents.
            EXPECT_TRUE(tool[i].second == program[i].second)
                << tool[i].first << " differs: " << tool[i].second.size() << " bytes against " << program[i].second.size();
        }
        // The document and the viewer's settings beside it.
        ASSERT_GE(tool.size(), 2u);
        // The tool prints the path of the document, named after the project: jetty-si.pzs gives
        // jetty-si.out.
        EXPECT_EQ(run.out, out + "/" + fs::path(GetParam()).stem().string() + ".out\n");
        EXPECT_TRUE(fs::exists(out + "/mirel.ini"));
        // The next case loads the project into the same globals, so nothing of this one may
        // remain.
        ProjectDocument::ResetDesignData();
        for (int& state : g_CheckState)
            state = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, HalvaneReportTest, testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // gtest allows no dots or dashes in these names:
                             // deck-conventional.pzm becomes deckconventional. A new example needs
                             // a dash in its name, as erase() throws when find() returns npos, and
                             // only the first dash is removed.
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             name.erase(name.find('-'), 1);
                             return name;
                         });

// Status 2 stands for a command line the tool does not accept, 1 for a project it cannot load. All
// cases share one output folder, so the first to create it also fails those after it.
TEST(HalvaneReport, RefusesBadCommandLinesAndUnloadableProjects) {
    ViewerScratch scratch;
    const std::string out = scratch.folder() + "/out";
    const std::string damaged = scratch.folder() + "/damaged.pzs";
    ASSERT_TRUE(halvane::files::WriteFileAtomically(damaged, "not a project file"));
    struct Case {
        std::vector<std::string> argv;
        int status;
    };
    const std::string example = tooltest::examplePath("jetty-si.pzs");
    const Case cases[] = {
        {{"halvane-report"}, 2},
        {{"halvane-report", example}, 2},
        {{"halvane-report", example, out, "--items"}, 2},
        {{"halvane-report", example, out, "--items", "input,9"}, 2},
        {{"halvane-report", example, out, "--items", ""}, 2},
        {{"halvane-report", example, out, "--only", "input"}, 2},
        {{"halvane-report", damaged, out}, 1},
        {{"halvane-report", scratch.folder() + "/missing.pzs", out}, 1},
    };
    for (const Case& c : cases) {
        // The last argument tells the cases apart; the first case has none besides the program
        // name.
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv.back() : "");
        const tooltest::ToolRun run = tooltest::runTool(c.argv);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_FALSE(run.err.empty());
        EXPECT_FALSE(fs::exists(out)) << "nothing is written";
    }
}

} // namespace
