// Every main-girder reaction item of the girder support and the
// intermediate piles (items 25 to 39) prints, on both bundled projects and
// variants that reach their other branches, the height the page list
// counted for it, and draws nothing below that height.

#include "content/sections/ReactionContent.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "content/ReportFormats.h"
#include "tests/input/KeptCalculations.h"
#include "tests/input/KeptProjectLoad.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// Items 28, 29 and 30 fall inside the range 25 to 39 but are not judged here. Item 36 passes this
// filter, so its height is checked if it is printed, yet the final list of expected codes does not
// ask for it.
bool reactionItem(int code) { return code >= 25 && code <= 39 && code != 28 && code != 29 && code != 30; }

// The count is held to the capacity of both arrays, so no index runs past girderPos or pilePos,
// and a negative saved count becomes 0. Pile places beyond the count are zeroed so that no saved
// position lingers.
void girdersOnPiles() {
    const int count = std::min(std::clamp(g_ShapeData.girderCount, 0, kMaxGirders), kMaxPiles);
    g_ShapeData.pileCount = count;
    for (int i = 0; i < kMaxPiles; ++i)
        g_ShapeData.pilePos[i] = i < count ? g_ShapeData.girderPos[i] : 0.0;
}

// The engine's results made to carry n loads along the N-th girder of every
// T-load case.
void longTrains(int n) {
    // Kinds 0 to 2 are also the ones whose counted lines checkReactionHeights measures for
    // longestTrain. The parameter n is not checked here, so a caller must keep it within the rows
    // of alongRows.
    for (int kind = 0; kind <= 2; ++kind) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int e = 0; e < kEffectCount; ++e) {
                SGirderSupportCase& c = g_GirderSupportResults.effect[e].cases[d][kind];
                c.alongLoadCount = n;
                for (int i = 0; i < n; ++i)
                    c.alongRows[i][3] = 0.01 * (i + 1);
            }
            SPileReactionCase& p = g_PileReactionResults.cases[d][kind];
            p.alongLoadCount = n;
            for (int i = 0; i < n; ++i)
                p.alongRows[i][3] = 0.01 * (i + 1);
        }
    }
}

// Two girders under twenty point loads of the arbitrary loads.
void twentyPointLoads() {
    // Two girders lower the row limit that checkReactionHeights compares the list with to 9 + 1 +
    // 2 + 2 = 14. The count is changed after the calculation, so only the counting and the
    // printing see it.
    g_ShapeData.girderCount = 2;
    for (int e = 0; e < kEffectCount; ++e) {
        SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[e].freeLoads;
        for (int i = 0; i < kFreeLoadListCapacity; ++i) {
            r.pointLoadPositions[i] = 0.25 * (i + 1);
            r.pointLoadValues[i] = 1.0;
        }
    }
    SPileFreeAcrossList& list = g_PileReactionResults.freeLoads.acrossLists[0];
    for (int i = 0; i < kPileFreeListCapacity; ++i) {
        list.positions[i] = 0.25 * (i + 1);
        list.values[i] = 1.0;
    }
}

// Either function may be null and is then skipped. What before changes goes through the
// calculation, while after overwrites its results and so can set up cases the example itself does
// not produce.
struct Variant {
    const char* name;
    std::function<void(ProjectDocument&)> before;   // before the calculation
    std::function<void()> after;                    // on its results
};

// One instance gathers over both projects and all variants, so a branch needs to be reached only
// once in the whole run.
struct Seen {
    std::set<int> codes;
    int longestTrain = 0;
    bool tallLoadList = false;
};

// The variants that change only the results start their calculation from
// the records of the saved example: it is run once and kept.
void checkReactionHeights(KeptProjectLoad& example, keptcalc::KeptCheckCalculations& calculations,
                          const Variant& variant, Seen& seen) {
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(example.load(*doc), LoadStatus::Ok);
    if (variant.before)
        variant.before(*doc);
    calculations.calculateEveryCheck(
        [](int check, const std::string& message) { ADD_FAILURE() << "check " << check << ": " << message; });
    // This has to come before BuildPageList, because the page list counts its lines from the
    // results as they stand at that moment.
    if (variant.after)
        variant.after();
    // Only the two substructure checks are put out, and the input data and the summary are left
    // off.
    doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = check == kCheckGirderSupport || check == kCheckIntermediatePile ? 1 : 0;
    doc->m_outputInputData = 0;
    doc->m_outputSummary = 0;
    const auto report = std::make_unique<ReportOutput>(*doc);
    report->BuildPageList();
    const PrintItemTable table;
    for (const PrintHeightFinding& f : CheckPrintedHeights(*report, table)) {
        if (!reactionItem(f.code))
            continue;
        seen.codes.insert(f.code);
        const SReportItem& item = doc->m_reportItems[f.entry];
        // The high half of words[1] is handed to FreeLoadListTable as its last argument; entries
        // where it is 4 or more are not looked up.
        if (f.code == 35 && HighHalf(item.words[1]) < 4) {
            // A list of loads taller than the figure and the reactions
            // beside it lengthens the figure's lines.
            const int check = item.check;
            // Girder-support results are kept per effect, chosen by the low half of words[2]. The
            // pile results have a single freeLoads record, so effect 0 stands for them.
            const int effect = check == kCheckGirderSupport ? LowHalf(item.words[2]) : 0;
            const content::Table list = FreeLoadListTable(g_GirderSupportResults, g_PileReactionResults, check,
                                                          effect, HighHalf(item.words[1]));
            if (list.rows > 9 + 1 + g_ShapeData.girderCount + 2)
                seen.tallLoadList = true;
        }
        // The low half of words[2] is compared with 2 because longTrains fills kinds 0 to 2 only;
        // lines of other kinds would say nothing about the length of the train.
        if ((f.code == 27 || f.code == 32) && LowHalf(item.words[2]) <= 2)
            seen.longestTrain = std::max(seen.longestTrain, f.countedLines);
        EXPECT_FALSE(f.fault()) << "entry " << f.entry << " item " << f.code << ": counted " << f.countedLines
                                << " + " << f.countedBlank << ", advanced " << f.advancedLines
                                << (f.drawsBelow ? ", draws below" : "");
    }
    // The design records are global and outlive doc. The EXPECT checks above do not leave the
    // function, so this reset is reached even after a failed height.
    ProjectDocument::ResetDesignData();
}

TEST(ReactionPrintHeights, BothExamplesAndTheirVariants) {
    const auto detailOff = [](ProjectDocument& d) {
        d.m_itemSelection[kCheckGirderSupport].headingOption = 0;
        d.m_itemSelection[kCheckIntermediatePile].headingOption = 0;
    };
    const Variant variants[] = {
        {"as saved", nullptr, nullptr},
        {"detailed output off", detailOff, nullptr},
        {"every girder on a pile", [](ProjectDocument&) { girdersOnPiles(); }, nullptr},
        {"every girder on a pile, detailed output off",
         [&](ProjectDocument& d) {
             girdersOnPiles();
             detailOff(d);
         },
         nullptr},
        {"26 loads along", nullptr, [] { longTrains(26); }},
        {"27 loads along", nullptr, [] { longTrains(27); }},
        {"52 loads along", nullptr, [] { longTrains(52); }},
        {"62 loads along", nullptr, [] { longTrains(62); }},
        {"two girders, twenty point loads", nullptr, twentyPointLoads},
    };
    Seen seen;
    for (const char* file : {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"}) {
        // The loaded project and its kept calculations belong to one file, so both are made anew
        // for each file and shared by its variants.
        KeptProjectLoad example(std::string(HALVANE_SOURCE_DIR) + "/" + file);
        keptcalc::KeptCheckCalculations calculations;
        for (const Variant& v : variants) {
            SCOPED_TRACE(std::string(file) + ", " + v.name);
            checkReactionHeights(example, calculations, v, seen);
        }
    }
    // Without this check a code that no variant printed would pass unnoticed, since the height
    // loop judges only the entries it finds.
    for (int code : {25, 26, 27, 31, 32, 33, 34, 35, 37, 38, 39})
        EXPECT_EQ(seen.codes.count(code), 1u) << code;
    // 62 loads: 11 + 5 lines, the two tables of 28 and 39 lines, 5 more.
    EXPECT_GE(seen.longestTrain, 60);
    EXPECT_TRUE(seen.tallLoadList);
}

} // namespace
