/*
 * Paints the free-load reaction items on a recording device and checks that each moves the page
 * down by as many lines as LineCounters predicts, and that the expected texts appear. The tests
 * fill global input and result records, choose the check through g_CurrentCheck, then call run,
 * which dispatches the item through PrintItemTable. The text and position helpers read the calls
 * recorded by the latest run, so they must follow the run they judge. Records and check must be
 * set before both run and counters, since both work from the same globals.
 */
#include "content/sections/ReactionContent.h"

#include "content/ReportFormats.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "content/counts/RecordResultCounts.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 1000;

class FreeReactionPrintTest : public ::testing::Test {
protected:
    // The records are globals shared by all tests in the process, so each test starts from a reset
    // state with three girders at 0, 2 and 4 m.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        for (int check : {2, 3}) {
            doc->m_itemSelection[check].subsectionNumbers = 1;
            doc->m_itemSelection[check].sectionNumbers = 1;
        }
        g_CurrentCheck = kCheckGirderSupport;
        g_UnitSystem = 0;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
    }

    // The item as the printed page paints its content.
    int run(ReportItem item, std::vector<int> w) {
        // The item receives a bare pointer without a length, so short word lists are padded with
        // zeros to five words.
        w.resize(5, 0);
        bench.dc.Clear();
        y = kTop;
        // The context holds the address of the fixture's y, so painting advances y itself; it
        // stays available afterwards for comparison with lowestDrawn.
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *doc};
        EXPECT_TRUE(PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(item), w.data(), g_CurrentCheck)));
        return (y - kTop) / bench.page.LineHeight();
    }
    // Matches the whole text of one recorded call, so padding counts: "10" is not found inside "
    // 10" or "10.0".
    bool hasText(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    std::string texts() const {
        std::string all;
        for (const auto& t : TextsOf(bench.dc))
            all += t + "|";
        return all;
    }
    // The lowest point reached by any call. A text's point is taken as its top edge, so the font
    // height is added; abs is there because a font height may be negative. A result above y means
    // that something was drawn below the space the item claimed.
    int lowestDrawn() const {
        int lowest = kTop;
        for (const auto& call : bench.dc.Calls())
            for (const auto& p : call.points)
                lowest = std::max(lowest, call.kind == halvane::draw::CallKind::Text ? p.y + std::abs(call.font.height)
                                                                                     : p.y);
        return lowest;
    }
    // Built anew on each call from the current g_CurrentCheck, so a test that switches checks must
    // do so first.
    LineCounters counters() const { return LineCounters(g_CurrentCheck, doc.get(), &results); }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RecordResultCounts results;
    RenderBench bench;
    int y = kTop;
};

TEST_F(FreeReactionPrintTest, LoadListTallerThanTheFigureColumnSetsTheHeight) {
    // Two girders and twenty point loads: the list (22 lines) outgrows the
    // figure and girder table (G + 12) beside it.
    g_ShapeData.girderCount = 2;
    SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[1].freeLoads;
    for (int i = 0; i < kFreeLoadListCapacity; ++i) {
        // Positions run from -0.5 to -10.0, so the last of the twenty loads is the one looked up
        // below as 10.0.
        r.pointLoadPositions[i] = -0.5 * (i + 1);
        r.pointLoadValues[i] = 1.0;
    }
    // Group 0, first group and case; case word: the shear case in first place.
    const int lines = run(ReportItem::FreeReactionInfluence, {0, 0, 1});
    EXPECT_EQ(lines, counters().CountFreeReactionInfluenceLines(0, 0, 1, 0));
    // The 22 is the load list, twenty loads plus two lines; the figure column beside it would need
    // only 2 + 12 = 14.
    EXPECT_EQ(lines, 2 + 2 + 2 + 1 + 22);
    EXPECT_LE(lowestDrawn(), y);
    EXPECT_TRUE(hasText("20"));
    EXPECT_TRUE(hasText(FormatWideMetreValue(10.0, 0)));   // the position without its sign
    EXPECT_FALSE(hasText("②最大せん断力が発生する時の主桁反力"));
    EXPECT_TRUE(hasText("①最大せん断力が発生する時の主桁反力"));

    // Three girders and one load: the figure column is the taller; the
    // figure keeps the lines its entry has left.
    g_ShapeData.girderCount = 3;
    std::fill(r.pointLoadPositions + 1, r.pointLoadPositions + kFreeLoadListCapacity, 0.0);
    std::fill(r.pointLoadValues + 1, r.pointLoadValues + kFreeLoadListCapacity, 0.0);
    // Two values share one word. The upper half of the first word is the counter's second
    // argument, the upper half of the second word its first, and the third word gives the third
    // argument in its lower half and the fourth in its upper half.
    const int counted = counters().CountFreeReactionInfluenceLines(0, 1, 1, 1);
    EXPECT_EQ(run(ReportItem::FreeReactionInfluence, {1 << 16, 0, 1 | (1 << 16)}), counted);
    EXPECT_LE(lowestDrawn(), y);
}

TEST_F(FreeReactionPrintTest, PileTotalListsTheNonZeroParts) {
    g_CurrentCheck = kCheckIntermediatePile;
    SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    struct Case {
        double parts[4];
        int lines;
    };
    // Each non-zero part takes a line, but at least one line is kept: no parts and one part both
    // give 3 lines, two parts give 4.
    for (const Case& t : {Case{{0, 0, 0, 0}, 3}, Case{{0, 2.5, 0, 0}, 3}, Case{{1.0, 0, 0, 2.0}, 4}}) {
        std::copy(t.parts, t.parts + 4, r.typeReactions);
        r.total = t.parts[0] + t.parts[1] + t.parts[2] + t.parts[3];
        const int lines = run(ReportItem::FreeReactionInfluence, {0, 4 << 16, 0});
        EXPECT_EQ(lines, t.lines);
        EXPECT_EQ(lines, counters().CountFreeReactionInfluenceLines(4, 0, 0, 0));
        // The viewer's padding to the symbol's column stays before the value.
        EXPECT_TRUE(hasText(FormatRounded("   ＝ %.3lf", r.total) + " tf")) << texts();
    }
    // With no part the symbol line is "＝ " alone.
    std::fill(r.typeReactions, r.typeReactions + 4, 0.0);
    run(ReportItem::FreeReactionInfluence, {0, 4 << 16, 0});
    EXPECT_TRUE(hasText("＝ "));
    // Check 2 prints no total.
    g_CurrentCheck = kCheckGirderSupport;
    EXPECT_EQ(run(ReportItem::FreeReactionInfluence, {0, 4 << 16, 0}), 0);
}

TEST_F(FreeReactionPrintTest, LaterGirdersOfAGroupShowNeitherHeadingNorLegend) {
    SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[0].freeLoads;
    // Group 1 and kind 1 match the words {0, 1 << 16, 1}. The two entries' areas, 1.5 and 2.25,
    // must appear summed as 3.75.
    r.entryCounts[1][1] = 2;
    r.uniformEntries[1][0][4] = 1.5;
    r.uniformEntries[1][1][4] = 2.25;
    const LineCounters lc = counters();
    EXPECT_EQ(run(ReportItem::FreeReactionNthGirder, {0, 1 << 16, 1}), lc.CountFreeReactionNthGirderLines(0, 1, 1, 0));
    EXPECT_TRUE(hasText("ｂ）Ｎ本目の主桁反力"));
    EXPECT_TRUE(hasText("　・２本目"));
    EXPECT_TRUE(hasText("：分布下の面積（m）"));
    EXPECT_TRUE(hasText(FormatForceValue(3.75, 0)));

    // The upper half of the first word is now 1, the second girder of the same group. Heading and
    // legend are left out, and the counter has to leave out the same lines.
    EXPECT_EQ(run(ReportItem::FreeReactionNthGirder, {1 << 16, 1 << 16, 1}), lc.CountFreeReactionNthGirderLines(1, 1, 1, 0));
    EXPECT_FALSE(hasText("ｂ）Ｎ本目の主桁反力"));
    EXPECT_FALSE(hasText("：分布下の面積（m）"));
    EXPECT_TRUE(hasText("　・２本目"));
}

TEST_F(FreeReactionPrintTest, LoadsVaryingAlongHaveALowFigureAndIntensitiesAtBothEnds) {
    g_UnitSystem = 1;
    g_CurrentCheck = kCheckIntermediatePile;
    SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    r.rowCounts[0][3] = 1;
    // The range is printed without signs, so -1.0 to 3.0 appears as 1.000 to 3.000.
    r.alongVaryingRows[0][0][0] = -1.0;
    r.alongVaryingRows[0][0][1] = 3.0;
    r.alongVaryingRows[0][0][2] = 2.5;
    r.alongVaryingRows[0][0][3] = 1.23456;
    r.alongVaryingRows[0][0][4] = 4.0;
    const int lines = run(ReportItem::FreeReactionNthGirder, {0, 0, 3});
    EXPECT_EQ(lines, 14 + 1 + 5);
    EXPECT_EQ(lines, counters().CountFreeReactionNthGirderLines(0, 0, 3, 0));
    EXPECT_TRUE(hasText("②  Ｎ本目の主桁反力"));
    EXPECT_TRUE(hasText(" 1.000～ 3.000"));
    EXPECT_TRUE(hasText("   1.23"));   // Q_e as an intensity, two decimals in SI
}

TEST_F(FreeReactionPrintTest, PileSectionsOfAGroup) {
    g_CurrentCheck = kCheckIntermediatePile;
    SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    r.alongSums[2][2] = 6.5;
    EXPECT_EQ(run(ReportItem::FreeReactionTable, {0, 2 << 16}), counters().CountFreeReactionTableLines(2, 0));
    EXPECT_TRUE(hasText(FormatForceValue(6.5, 0)));

    r.pileRowCounts[2] = 2;
    // The last value of each row is the second times the third: 3.0 × 0.5 = 1.5 and 3.0 × -0.25 =
    // -0.75. Their sum, 0.75, is expected below.
    r.pileRows[2][0] = {-2.0, 3.0, 0.5, 1.5};
    r.pileRows[2][1] = {2.0, 3.0, -0.25, -0.75};
    EXPECT_EQ(run(ReportItem::PileMaxReactionFree, {0, 2 << 16}), counters().CountPileMaxReactionFreeLines(2, 0));
    EXPECT_TRUE(hasText(FormatForceValue(0.75, 0)));
    EXPECT_TRUE(hasText(FormatMetreValue(-0.25, 0)));   // the ratio keeps its sign

    // The placeholder of the N-th girders draws nothing and keeps y.
    EXPECT_EQ(run(ReportItem::FreeNthGirderPlaceholder, {0, 1}), 0);
    // run clears the recorder before dispatching, so an empty list shows that the placeholder
    // itself drew nothing.
    EXPECT_TRUE(bench.dc.Calls().empty());
}

TEST_F(FreeReactionPrintTest, DamagedWordsAndCountsStayInTheRecords) {
    // Counts far beyond what the records hold must not lead the painters outside the arrays. These
    // runs have no expected heights; run itself still checks that Dispatch accepts each item.
    g_ShapeData.girderCount = 99;
    g_GirderSupportResults.effect[0].freeLoads.entryCounts[0][0] = 500;
    run(ReportItem::FreeReactionNthGirder, {0, 0, 0});
    // In turn: 9 in the upper half of the third word, group 30, and 7 in the lower half of the
    // third word, each out of range for at least one of the items.
    for (const std::vector<int>& w : std::vector<std::vector<int>>{{0, 0, 0 | (9 << 16)}, {0, 30 << 16, 0}, {0, 0, 7}}) {
        run(ReportItem::FreeReactionNthGirder, w);
        run(ReportItem::FreeReactionInfluence, w);
        run(ReportItem::FreeReactionTable, w);
        run(ReportItem::PileMaxReactionFree, w);
    }
    g_CurrentCheck = kCheckIntermediatePile;
    g_PileReactionResults.freeLoads.pileRowCounts[1] = 77;
    run(ReportItem::PileMaxReactionFree, {0, 1 << 16});
    EXPECT_TRUE(hasText("10"));   // ten rows at most
}

} // namespace
