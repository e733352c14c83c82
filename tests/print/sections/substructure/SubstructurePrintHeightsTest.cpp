// Every girder-support and intermediate-pile item of both bundled projects,
// and of variants that reach their other branches, prints the height the
// page list counted for it.


#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// The ranges are wider than the list of codes the test asks for at its end: 204 or 216, for
// example, is checked for height if printed, but its absence is no failure.
bool substructureItem(int code) {
    return code == 24 || code == 28 || code == 98 || (code >= 200 && code <= 222) || (code >= 300 && code <= 312) ||
           (code >= 350 && code <= 353);
}

// Evenly over the deck, no wider than the largest girder spacing allows.
void spreadGirders(int count) {
    // The count must be at least 2, since the spacing divides by count - 1, and at most
    // kMaxGirders. With the last girder at 12 m, two girders get min(12, 7) = 7 m, while ten may
    // span up to 63 m and keep the 12 m.
    constexpr double kWidestSpacing = 7.0;
    // The old width is read through the saved count, so this must precede the assignment of the
    // new one. The clamp keeps the index valid for a saved count of 0.
    const double width = std::min(g_ShapeData.girderPos[std::clamp(g_ShapeData.girderCount, 1, kMaxGirders) - 1],
                                  kWidestSpacing * (count - 1));
    g_ShapeData.girderCount = count;
    for (int g = 0; g < kMaxGirders; ++g)
        g_ShapeData.girderPos[g] = g < count ? width * g / (count - 1) : 0.0;
}

// Values alone would not do: the switch is cleared with them so that the entered reactions are the
// ones in force. Each girder gets its own pair, 10 and 20 for the first, 11 and 21 for the second.
void enterReactions() {
    g_CalcConditions.computeGirderReactions = 0;
    for (int g = 0; g < kMaxGirders; ++g) {
        g_GirderReactions.reactionForMoment[g] = 10.0 + g;
        g_GirderReactions.reactionForShear[g] = 20.0 + g;
    }
}

// The piles copy the girder positions as they are now, so a change to the girders has to be made
// before this call.
void girdersOnPiles() {
    const int count = std::min(std::clamp(g_ShapeData.girderCount, 0, kMaxGirders), kMaxPiles);
    g_ShapeData.pileCount = count;
    for (int i = 0; i < kMaxPiles; ++i)
        g_ShapeData.pilePos[i] = i < count ? g_ShapeData.girderPos[i] : 0.0;
}

// Only the counts are cleared; the saved load rows stay in the records.
void noMiscLoads() {
    g_CheckDeadLoads[kCheckGirderSupport].miscCount = 0;
    g_CheckDeadLoads[kCheckIntermediatePile].miscCount = 0;
}

// The function is called without a test for null, so a variant that changes nothing still needs an
// empty lambda.
struct Variant {
    const char* name;
    std::function<void()> apply;
};

// The codes printed, for the caller to see each branch was reached.
std::set<int> checkHeights(const std::string& file, const Variant& variant) {
    std::set<int> seen;
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
    // The change falls between loading and calculating, so the results and the counted heights
    // both follow from the altered records.
    variant.apply();
    halvane::report_tool::calculateEveryCheck(
        [](int check, const std::string& message) { ADD_FAILURE() << "check " << check << ": " << message; });
    // A state of 0 after the calculation fails the variant here, before a short page list could
    // hide it.
    EXPECT_NE(g_CheckState[kCheckGirderSupport], 0);
    EXPECT_NE(g_CheckState[kCheckIntermediatePile], 0);
    doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = check == kCheckGirderSupport || check == kCheckIntermediatePile ? 1 : 0;
    doc->m_outputInputData = 0;
    doc->m_outputSummary = 0;
    const auto report = std::make_unique<ReportOutput>(*doc);
    report->BuildPageList();
    // Every function, so the items that repeat a beam-check section are held
    // to their counts too.
    PrintItemTable table;
    for (const PrintHeightFinding& f : CheckPrintedHeights(*report, table)) {
        if (!substructureItem(f.code))
            continue;
        seen.insert(f.code);
        EXPECT_FALSE(f.fault()) << "entry " << f.entry << " item " << f.code << ": counted " << f.countedLines
                                << " + " << f.countedBlank << ", advanced " << f.advancedLines
                                << (f.drawsBelow ? ", draws below" : "");
    }
    // The next call loads into the same global records, so they are cleared whatever the checks
    // above found.
    ProjectDocument::ResetDesignData();
    return seen;
}

TEST(SubstructurePrintHeights, BothExamplesAndTheirVariants) {
    const Variant variants[] = {
        {"as saved", [] {}},
        {"reactions computed", [] { g_CalcConditions.computeGirderReactions = 1; }},
        {"reactions entered", enterReactions},
        // A narrower deck leaves the saved arbitrary loads outside it.
        {"two girders",
         [] {
             spreadGirders(2);
             for (SFreeLoads& f : g_FreeLoads)
                 f.count = 0;
         }},
        {"ten girders", [] { spreadGirders(10); }},
        {"every girder on a pile", girdersOnPiles},
        {"entered, every girder on a pile", [] { enterReactions(); girdersOnPiles(); }},
        {"no miscellaneous loads", noMiscLoads},
    };
    // The codes are joined over both projects and all variants, because no single one has to reach
    // every branch.
    std::set<int> all;
    for (const char* file : {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"}) {
        for (const Variant& v : variants) {
            SCOPED_TRACE(std::string(file) + ", " + v.name);
            const std::set<int> seen = checkHeights(file, v);
            all.insert(seen.begin(), seen.end());
        }
    }
    // Each code must have been printed at least once; a set holds it once, so the count is 1 or 0.
    for (int code : {24,  28,  98,  200, 201, 202, 203, 205, 206, 207, 208, 209, 210, 215, 217,
                     219, 221, 222, 300, 301, 303, 304, 305, 306, 311, 312, 350, 351, 352, 353})
        EXPECT_EQ(all.count(code), 1u) << code;
}

} // namespace
