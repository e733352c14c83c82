// Every item-22 entry of both bundled projects, with every live-load kind
// enabled in both directions and the selectors that switch its blocks,
// prints the height the page list counted for it.


#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// Findings of other items are skipped by this code, although their heights are worked out as well.
constexpr int kItem = 22;

// Overrides the choice saved in the project, so it has to run after loading and before the
// calculation.
void everyKind() {
    for (auto& row : g_LiveLoadSettings[kCheckMainGirder].enabled)
        for (int32_t& on : row)
            on = 1;
}

void weights(double w1, double w2, double w3) {
    g_TLoads[0].loadData[0] = w1;
    g_TLoads[0].loadData[1] = w2;
    g_TLoads[0].loadData[2] = w3;
}

// One way to change the loaded project; name goes into the failure trace. apply runs after
// everyKind and before the calculation, so the results and the printed blocks both follow its
// settings.
struct Variant {
    const char* name;
    std::function<void()> apply;
};

// The (kind, direction) pairs printed, kind in the low digits.
std::set<int> checkHeights(const std::string& file, const Variant& variant) {
    std::set<int> seen;
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
    everyKind();
    variant.apply();
    halvane::report_tool::calculateEveryCheck(
        [](int check, const std::string& message) { ADD_FAILURE() << "check " << check << ": " << message; });
    // A main girder check that was not calculated would leave no entries to compare, and the loop
    // below would pass without testing anything.
    EXPECT_NE(g_CheckState[kCheckMainGirder], 0);
    doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = check == kCheckMainGirder ? 1 : 0;
    doc->m_outputInputData = 0;
    doc->m_outputSummary = 0;
    const auto report = std::make_unique<ReportOutput>(*doc);
    report->BuildPageList();
    PrintItemTable table;
    for (const PrintHeightFinding& f : CheckPrintedHeights(*report, table)) {
        if (f.code != kItem)
            continue;
        const int* words = doc->m_reportItems[f.entry].words;
        // Direction times 100 plus kind: kind 5 gives 5 in direction 0 and 105 in direction 1.
        // Kinds end at 15 here, so the two groups cannot collide.
        seen.insert(100 * HighHalf(words[2]) + LowHalf(words[3]));
        EXPECT_FALSE(f.fault()) << "entry " << f.entry << " kind " << LowHalf(words[3]) << " direction "
                                << HighHalf(words[2]) << ": counted " << f.countedLines << " + " << f.countedBlank
                                << ", advanced " << f.advancedLines << (f.drawsBelow ? ", draws below" : "");
    }
    // The records are global; without the reset the next variant could start from this one's
    // settings.
    ProjectDocument::ResetDesignData();
    return seen;
}

TEST(MainGirderLiveReactionHeights, EveryKindOnBothExamples) {
    const Variant variants[] = {
        {"as saved", [] {}},
        {"crawler as line loads", [] { g_CalcConditions.crawlerLoadMode = 1; }},
        {"one vehicle", [] {
             // The two T-load forms keep separate vehicle counts, so each variant sets both.
             g_CalcConditions.oldTLoadVehicles = 1;
             g_CalcConditions.tLoadVehicles = 1;
         }},
        {"full loading, equal weights", [] {
             g_CalcConditions.oldTLoadVehicles = 3;
             g_CalcConditions.tLoadVehicles = 3;
             // Equal weights and three different weights are tried apart because the printed
             // blocks depend on whether the weights differ.
             weights(20.0, 20.0, 20.0);
         }},
        {"full loading, three weights", [] {
             g_CalcConditions.oldTLoadVehicles = 3;
             g_CalcConditions.tLoadVehicles = 3;
             weights(20.0, 14.0, 8.0);
         }},
    };
    // Union over the ten runs, two files with five variants each; no single run has to print every
    // kind.
    std::set<int> all;
    for (const char* file : {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"}) {
        for (const Variant& v : variants) {
            SCOPED_TRACE(std::string(file) + ", " + v.name);
            const std::set<int> seen = checkHeights(file, v);
            all.insert(seen.begin(), seen.end());
        }
    }
    // A kind may appear in either direction here, while kinds 1 to 9 must also appear in direction
    // 1, which the next loop requires.
    for (int kind = 1; kind <= 15; ++kind)
        EXPECT_TRUE(all.count(kind) + all.count(100 + kind) > 0) << kind;
    for (int kind = 1; kind <= 9; ++kind)
        EXPECT_EQ(all.count(100 + kind), 1u) << "orthogonal " << kind;
}

} // namespace
