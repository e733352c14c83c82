// tools/halvane-results: the state of every check beside its records, as
// the calculate command leaves it for the program's tree; golden results of
// both examples and of the long deck of bench/; and the calculate command's
// tests before a calculation, which both tools run through the same code.
//
// The golden files hold a digest of each check's output (the whole output is
// a megabyte): a change of any bit of any result record shows, by check.
// After a deliberate change of the results, compare the tool's output before
// and after (halvane-results PROJECT CHECK) and regenerate with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='*HalvaneResults*'
// saying in the commit why every changed value is right.

#include "ToolRunner.h"

#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectFileSupport.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The object of one check in the tool's compact output, from its key on.
std::string checkObject(const std::string& json, int check) {
    const std::string key = "\"" + std::to_string(check) + "\":{";
    const size_t at = json.find(key);
    return at == std::string::npos ? std::string() : json.substr(at + key.size());
}

// The object text itself, up to its closing brace.
std::string objectText(const std::string& from) {
    int depth = 1;
    bool inString = false;
    for (size_t i = 0; i < from.size(); ++i) {
        const char c = from[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return from.substr(0, i);
        }
    }
    return {};
}

// One line per check: its number, the length and the FNV-1a digest (64 bits)
// of its object's text.
std::string digestLines(const std::string& json) {
    std::string lines;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        const std::string text = objectText(checkObject(json, check));
        std::uint64_t h = 14695981039346656037ull;
        for (const unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        char line[80];
        std::snprintf(line, sizeof line, "check %d: %zu bytes, %016llx\n", check, text.size(),
                      static_cast<unsigned long long>(h));
        lines += line;
    }
    return lines;
}

// A bundled project: its folder in the source tree and its file name.
struct Project {
    const char* folder;
    const char* name;
};

class HalvaneResultsTest : public testing::TestWithParam<Project> {
protected:
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }
};

TEST_P(HalvaneResultsTest, StateOfEveryCheckAsTheCalculateCommandLeavesIt) {
    const std::string project = std::string(HALVANE_SOURCE_DIR) + "/" + GetParam().folder + "/" + GetParam().name;
    const tooltest::ToolRun run = tooltest::runTool({"halvane-results", project});
    ASSERT_EQ(run.status, 0) << run.err;

    auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, project), LoadStatus::Ok);
    int calculated = 0;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        SCOPED_TRACE(check);
        const std::string object = checkObject(run.out, check);
        ASSERT_FALSE(object.empty());
        ASSERT_TRUE(calculateCommandEnabled(check));
        ASSERT_FALSE(prepareCheckCalculation(check).refused());
        runCheckEngine(check);
        const int state = checkStateAfterCalculation(check);
        ASSERT_TRUE(state == 1 || state == 2);
        EXPECT_EQ(object.rfind("\"state\":" + std::to_string(state) + ",", 0), 0u) << object.substr(0, 40);
        ++calculated;
    }
    EXPECT_EQ(calculated, kDesignCheckCount);

    // Every result field the report's deflection rows read is printed.
    struct Read {
        int check;
        const char* field;
    };
    for (const Read& r : {Read{0, "deflectionMoment"}, Read{0, "deflectionFromFreeLoads"}, Read{1, "deflectionSpan"},
                          Read{1, "deflectionOnArm"}, Read{2, "deflectionFromFreeLoads"}, Read{2, "deflectionOnArm"},
                          Read{2, "deflectionElement"}, Read{2, "memberLiveMoment"}})
        EXPECT_NE(objectText(checkObject(run.out, r.check)).find("\"" + std::string(r.field) + "\""),
                  std::string::npos)
            << r.check << " " << r.field;

    const std::string golden =
        std::string(HALVANE_SOURCE_DIR) + "/tests/tools/golden/results-" + GetParam().name + ".txt";
    const std::string actual = digestLines(run.out);
    EXPECT_TRUE(testsupport::MatchesGolden(golden, actual));
}

// The examples and the benchmarks' long deck, whose every check calculates.
INSTANTIATE_TEST_SUITE_P(Examples, HalvaneResultsTest,
                         testing::Values(Project{"examples", "jetty-si.pzs"},
                                         Project{"examples", "deck-conventional.pzm"},
                                         Project{"bench", "long-deck.pzs"}),
                         [](const testing::TestParamInfo<Project>& info) {
                             std::string name(info.param.name);
                             name.erase(name.find('.'));
                             name.erase(name.find('-'), 1);
                             return name;
                         });

// Output that cannot be written is a failure, not a result: a full device
// under the JSON and under --version alike.
TEST(HalvaneTools, ResultsThatCannotBeWrittenFail) {
    const std::string project = std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs";
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{"halvane-results", project, "8"}, {"halvane-results", "--version"}}) {
        SCOPED_TRACE(argv[1]);
        const tooltest::ToolRun run = tooltest::runTool(argv, "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("the output cannot be written"), std::string::npos) << run.err;
    }
}

// A pile 123 km away, or at -1e308: the calculate command sends checks 0 to
// 3 back to the shape screen, and so do both tools, with its message.
TEST(HalvaneTools, RefuseAStructureTheShapeScreenRefuses) {
    std::string folder;
    ASSERT_TRUE(halvane::process::MakeTempFolder("far-pile-", folder));
    for (const double x : {123456.0, -1e308}) {
        SCOPED_TRACE(x);
        const std::string project = tooltest::exampleWithPileAt("jetty-si.pzs", x, folder);
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, project), LoadStatus::Ok);
        const CalcRefusal refusal = prepareCheckCalculation(kCheckGirderSupport);
        ASSERT_TRUE(refusal.refused());
        EXPECT_EQ(refusal.message, "主桁位置と杭位置の配置に不正があります。入力値を確認してください。");
        ProjectDocument::ResetDesignData();

        const tooltest::ToolRun results = tooltest::runTool({"halvane-results", project});
        ASSERT_EQ(results.status, 0) << results.err;
        const tooltest::ToolRun report = tooltest::runTool({"halvane-report", project, folder + "/out"});
        ASSERT_EQ(report.status, 0) << report.err;
        for (int check = 0; check <= kCheckIntermediatePile; ++check) {
            SCOPED_TRACE(check);
            EXPECT_EQ(checkObject(results.out, check).rfind("\"refused\":\"" + refusal.message + "\"", 0), 0u);
            EXPECT_NE(report.err.find("check " + std::to_string(check) + " refused: " + refusal.message),
                      std::string::npos)
                << report.err;
        }
        // The checks below the deck still calculate.
        EXPECT_EQ(checkObject(results.out, kCheckBolt).rfind("\"state\":", 0), 0u);
    }
    fs::remove_all(folder);
}

// Sets an environment variable for the programs started in its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        m_had = std::getenv(name) != nullptr;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// A version-1 or version-2 project in SI units opened without a catalogue in
// the document, as the command line, the print switches and the tools open
// it: the pile members of check 5 get the section values the catalogue gives
// (those the version-13 example holds), so the pile design is calculated and
// printed.
TEST(HalvaneTools, OldSiFilesKeepThePileMembersSectionValues) {
    std::string folder;
    ASSERT_TRUE(halvane::process::MakeTempFolder("old-si-", folder));
    auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, tooltest::examplePath("jetty-si.pzs")), LoadStatus::Ok);
    const int members = g_CheckMemberCount[kCheckPile];
    ASSERT_GT(members, 0);
    SMemberSection want[kMaxCheckMembers];
    std::copy(g_CheckMembers[kCheckPile], g_CheckMembers[kCheckPile] + kMaxCheckMembers, want);
    // With their input incomplete the superstructure's long sweeps stay out
    // of the printout; the piles are what matters here.
    for (int check = kCheckFloorSystem; check <= kCheckGirderSupport; ++check)
        g_CheckMembers[check][0].H = 0.0;
    g_CheckDeadLoads[kCheckIntermediatePile].girderSelfWeight.H = 0.0;
    // Files of versions 1 and 2 have k_H entered (the example computes it):
    // one the pile screen admits, in N/mm3. They hold no weak-axis pile
    // width, which a check about both axes would need: the strong axis.
    g_PileConditions.kH = 0.012;
    g_CalcConditions.pileStressCheck = 1;
    ByteWriter out;
    doc->Serialize(out);
    const std::string v13 = out.bytes();

    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        const std::string project = folder + "/v" + std::to_string(version) + ".pzs";
        ASSERT_TRUE(halvane::files::WriteFileAtomically(project, testsupport::makeOlderProjectFile(v13, version, {})));
        doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, project), LoadStatus::Ok);
        for (int m = 0; m < members; ++m) {
            SCOPED_TRACE(m);
            const SMemberSection& got = g_CheckMembers[kCheckPile][m];
            EXPECT_EQ(got.secondMoment, want[m].secondMoment);
            EXPECT_EQ(got.radiusOfGyration, want[m].radiusOfGyration);
            EXPECT_EQ(got.sectionModulus, want[m].sectionModulus);
            EXPECT_EQ(got.secondMomentOther, want[m].secondMomentOther);
            EXPECT_EQ(got.radiusOfGyrationOther, want[m].radiusOfGyrationOther);
            EXPECT_EQ(got.sectionModulusOther, want[m].sectionModulusOther);
        }

        // The print switch, without a window: the tools load the same way.
        const ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
        const ScopedEnv leaks("ASAN_OPTIONS", "detect_leaks=0");
        const std::string pdf = folder + "/v" + std::to_string(version) + ".pdf";
        const tooltest::ToolRun print = tooltest::runTool({"halvane", "/pt", project, pdf});
        EXPECT_EQ(print.status, 0) << print.err;
        EXPECT_EQ(print.err.find("杭の設計は計算できません"), std::string::npos)
            << print.err;
        EXPECT_TRUE(fs::exists(pdf));
    }
    ProjectDocument::ResetDesignData();
    fs::remove_all(folder);
}

} // namespace
