// Golden report documents of the two example projects: the input-data
// listing of all nine checks, and the results summary after calculating
// every check. The documents run through the whole output driver (page list,
// dispatcher, document) and are compared byte for byte in CP932.
//
// Regenerate after a deliberate change of the listing or the summary with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='ReportGolden*'
// then read the diff of golden/*.out (iconv -f CP932 -t UTF-8) line by line
// against the input screens of the project (halvane-results prints the result
// records) before committing it: every changed line must be explained by the
// change made.

#include "../document/ViewerTestSupport.h"
#include "engine/CalcPrechecks.h"
#include "engine/CheckOutcome.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "content/pages/PageCursor.h"
#include "report/document/ReportOutput.h"
#include "content/sections/BoltContent.h"
#include "content/sections/BracingContent.h"
#include "content/sections/BearingVerdict.h"
#include "content/sections/PileContent.h"
#include "tests/support/Golden.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string goldenPath(const std::string& name) {
    return std::string(HALVANE_SOURCE_DIR) + "/tests/report/sections/golden/" + name;
}

// Every check through the calculate command's own path.
void calculateAll() {
    for (int check = 0; check < kDesignCheckCount; ++check)
        ASSERT_FALSE(calculateCheck(check).refused()) << check;
}

class ReportGoldenTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_doc = std::make_unique<ProjectDocument>();
        const std::string project = std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, project), LoadStatus::Ok);
        m_report = std::make_unique<ReportOutput>(*m_doc);
        m_report->SetCommonFilesFolder(m_scratch.commonFiles());   // no viewer there: one message
        m_temp = m_scratch.folder() + "/tmp";
        fs::create_directories(m_temp);
        halvane::process::SetTempFolderBase(m_temp);
        m_doc->m_viewerOutput = 1;
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_doc->m_outputInclude[check] = 1;
    }
    void TearDown() override {
        halvane::process::SetTempFolderBase("");
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }

    // The input listing and the summary alone, without the checks' sections.
    void unplugSectionBuilders() {
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_report->SetPageBuilder(check, nullptr);
    }

    // Runs the driver and returns the bytes of the document it wrote.
    std::string output() {
        m_report->OutputReportToViewer("/work/" + std::string(GetParam()), "");
        for (const auto& folder : fs::directory_iterator(m_temp)) {
            std::string bytes;
            const std::string name = fs::path(GetParam()).stem().string() + ".out";
            EXPECT_TRUE(halvane::files::ReadWholeFile(folder.path().string() + "/" + name, bytes));
            return bytes;
        }
        ADD_FAILURE() << "no report folder";
        return {};
    }

    void compareWithGolden(const std::string& actual, const std::string& name) {
        const std::string path = goldenPath(name);
        EXPECT_TRUE(testsupport::MatchesGolden(path, actual));
    }

    ViewerScratch m_scratch;
    std::unique_ptr<ProjectDocument> m_doc;
    std::unique_ptr<ReportOutput> m_report;
    std::string m_temp;
};

// Why the listing is right: it repeats the project's input screens field by
// field (shape, conditions, T-, L-loads, cranes, soil, load settings, members
// and their allowable stresses, pile, bracing, bolt and arbitrary-load input)
// with the shared data under the first check only, each item on a page of its
// own. The deck's bracing (compressionMember 0) reads "引張材で設計する": its
// diagonals are designed as tension members, as the bracing sections print
// them, where the listing once said "水平材で設計する".
TEST_P(ReportGoldenTest, InputListing) {
    unplugSectionBuilders();
    m_doc->m_outputInputData = 1;
    // Every check counts as calculated: the listing is of the input alone.
    for (int& state : g_CheckState)
        state = 2;
    const std::string bytes = output();
    EXPECT_EQ(g_CommonInputListed, 1);
    compareWithGolden(bytes, std::string("input-") + GetParam() + ".out");
}

// Why the summary is right: every row shows the value and the verdict its
// chapter prints for the member that governs that row (the result records,
// see halvane-results), named "No.n" where a check has several members,
// with the chapter's decimals; the chapters' agreement is tested over the
// corpus in tests/content/sections/SummaryContentTest.cpp.
TEST_P(ReportGoldenTest, ResultSummary) {
    calculateAll();
    unplugSectionBuilders();
    m_doc->m_outputSummary = 1;
    compareWithGolden(output(), std::string("summary-") + GetParam() + ".out");
}

// Why the beam chapters are right: every section repeats the result records
// of the floor system and the main girder (halvane-results) with the input it
// came from; the verdicts agree with the check state; every live-load case
// shows its figures, table and legend from the case records and the results
// lists repeat the case maxima.
TEST_P(ReportGoldenTest, BeamChapters) {
    calculateAll();
    for (int check = 2; check < kDesignCheckCount; ++check)
        m_doc->m_outputInclude[check] = 0;
    compareWithGolden(output(), std::string("beam-") + GetParam() + ".out");
}

// Why the embedment and pile chapters are right: the embedment chapter and
// the bearing sections of the pile chapter repeat the soil layers, the pile
// members and the bearing result rows of the engine (halvane-results) under
// the project's formula kind (7 SI, 8 conventional); Q_u is the stored
// result and the verdicts agree with the check state. The pile chapter's
// design sections show the engine's pile results (halvane-results):
// conditions and members as entered, k_H from the soil (jetty) or entered
// (deck), the semi-infinite results about both axes (jetty) or the finite
// pile (deck), and the stress check; a member without lateral solution
// shows "----" and "OUT".
TEST_P(ReportGoldenTest, EmbedmentAndPileChapters) {
    calculateAll();
    for (int check = 0; check < kDesignCheckCount; ++check)
        m_doc->m_outputInclude[check] = check == kCheckEmbedment || check == kCheckPile ? 1 : 0;
    compareWithGolden(output(), std::string("bearing-") + GetParam() + ".out");
}

// Why the bracing, tie and bolt chapters are right: the members, forces,
// stresses and slenderness ratios are the engine's records (halvane-results)
// under the project's allowable stresses; the verdicts agree with the check
// state.
TEST_P(ReportGoldenTest, BracingTieAndBoltChapters) {
    calculateAll();
    for (int check = 0; check < kDesignCheckCount; ++check)
        m_doc->m_outputInclude[check] = check >= kCheckBracing ? 1 : 0;
    compareWithGolden(output(), std::string("bracing-") + GetParam() + ".out");
}

// Every OK/OUT cell of checks 5 to 8 says what the check state says: a
// check is over its limits exactly when one of its cells reads "OUT".
TEST_P(ReportGoldenTest, VerdictCellsAgreeWithTheCheckState) {
    calculateAll();
    auto out = [](const char* verdict) { return std::string(verdict) == "OUT"; };
    for (int check = kCheckPile; check <= kCheckBolt; ++check) {
        SCOPED_TRACE(check);
        const int count = std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers);
        bool anyOut = false;
        for (int m = 0; m < count; ++m) {
            switch (check) {
            case kCheckPile:
                anyOut = anyOut || out(BearingVerdictText(check, m)) || out(PileRatioVerdictText(m))
                         || (g_CalcConditions.pileStressCheck != 0 && out(PileLocalBucklingVerdictText(m)));
                break;
            case kCheckBracing:
            case kCheckHorizontalTie:
                anyOut = anyOut || out(BraceStressVerdictText(check, m)) || out(BraceSlendernessVerdictText(check, m));
                break;
            default:
                anyOut = anyOut || out(BoltBearingVerdictText(m)) || out(BoltShearVerdictText(m));
                break;
            }
        }
        EXPECT_EQ(EvaluateCheckOutcome(check), anyOut ? 1 : 2);
    }
}

// Why the item list is right: every check lists its applicable items in the
// order of its builder, each case of the result records once, with the page
// its line count gives it (56 lines a page); read it against the result
// records (halvane-results) and the line counters.
TEST_P(ReportGoldenTest, ItemList) {
    calculateAll();
    m_report->BuildPageList();
    std::string text = "check page item word1 word2 word3 word4 word5\n";
    char line[160];
    for (int i = 0; i < m_report->reportItemCount(); ++i) {
        const SReportItem& e = m_doc->m_reportItems[i];
        std::snprintf(line, sizeof line, "%d %d %d %08x %08x %08x %08x %08x\n", e.check, e.page, e.itemCode,
                      static_cast<unsigned>(e.words[0]), static_cast<unsigned>(e.words[1]),
                      static_cast<unsigned>(e.words[2]), static_cast<unsigned>(e.words[3]),
                      static_cast<unsigned>(e.words[4]));
        text += line;
    }
    compareWithGolden(text, std::string("items-") + GetParam() + ".txt");
}

// Why the girder-support and intermediate-pile chapters are right: every
// section repeats the result records of checks 2 and 3 (halvane-results) with
// the input they came from; the jetty carries handrail loads, so its
// girder-support chapter breaks the page after the handrail table and before
// the 13-column reaction table. The main-girder reaction and pile live-load
// items of other sections are not written yet and leave their pages empty.
TEST_P(ReportGoldenTest, SupportChapters) {
    calculateAll();
    for (int check = 0; check < kDesignCheckCount; ++check)
        m_doc->m_outputInclude[check] = check == kCheckGirderSupport || check == kCheckIntermediatePile ? 1 : 0;
    compareWithGolden(output(), std::string("support-") + GetParam() + ".out");
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportGoldenTest, testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
