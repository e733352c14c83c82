/*
 * Prints live load reaction items one at a time onto a recording device and compares them with the
 * line counters and with figures the tests put into the records. The records are globals: a test
 * writes its loads and results there, run() dispatches one item with its packed words, and the
 * recorded calls are then searched for captions and values. Where a height is compared, run() and
 * counters() have to describe the same case. Both read g_CurrentCheck, so a test for another check
 * sets it before calling either.
 */
#include "content/sections/ReactionContent.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "content/counts/RecordResultCounts.h"
#include "content/sections/ReactionCaseView.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 1000;

// Packs two values into one item word, the kind in the low 16 bits and the direction above them:
// caseWord(9, 1) is 9 + 65536 = 65545. A kind of 65536 or more would spill into the direction.
int caseWord(int kind, int direction) { return kind | (direction << 16); }

class LiveReactionPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        // Entries 2 and 3 start with the same options, with headingOption 1 as the detailed
        // output; the summary test sets it to 0 for entry 2 and back again.
        for (int check : {2, 3}) {
            doc->m_itemSelection[check].subsectionNumbers = 1;
            doc->m_itemSelection[check].sectionNumbers = 1;
            doc->m_itemSelection[check].headingOption = 1;
        }
        g_CurrentCheck = kCheckGirderSupport;
        g_UnitSystem = 0;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
    }
    // The records and the unit system outlive the fixture object, so they are put back here for
    // whatever test runs next in the process.
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
    }

    // The item as the printed page paints its content.
    int run(ReportItem item, std::vector<int> w) {
        // Callers give only the words they need; the rest become 0, so that the entry is built
        // from five words.
        w.resize(5, 0);
        // Drops the calls of the previous run, so that a search afterwards finds only what this
        // item drew.
        bench.dc.Clear();
        y = kTop;
        // The context holds the address of y, and the item advances y as it prints. The distance
        // from kTop divided by the line height is therefore the printed line count.
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *doc};
        EXPECT_TRUE(PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(item), w.data(), g_CurrentCheck)));
        return (y - kTop) / bench.page.LineHeight();
    }
    // Finds the first text call that equals t in full, which is what tells a caption with a
    // leading ② from the same caption without it. The pointer leads into the recording, so it must
    // not be used after the next run() clears that.
    const halvane::draw::DrawCall* textCall(const std::string& t) const {
        for (const auto& call : bench.dc.Calls())
            if (call.kind == halvane::draw::CallKind::Text && call.text == t)
                return &call;
        return nullptr;
    }
    bool hasText(const std::string& t) const { return textCall(t) != nullptr; }
    std::string texts() const {
        std::string all;
        for (const auto& t : TextsOf(bench.dc))
            all += t + "|";
        return all;
    }
    // Finds the largest y that the drawing reaches. A text call is taken from its point down by
    // the height of its font, as an absolute value because font heights can be negative; other
    // calls count by their points alone. With nothing drawn the answer is kTop.
    int lowestDrawn() const {
        int lowest = kTop;
        for (const auto& call : bench.dc.Calls())
            for (const auto& p : call.points)
                lowest = std::max(lowest, call.kind == halvane::draw::CallKind::Text ? p.y + std::abs(call.font.height)
                                                                                     : p.y);
        return lowest;
    }
    // Built anew on each call because it takes g_CurrentCheck at that moment; counters kept from
    // before a change of check would count for the old one.
    LineCounters counters() const { return LineCounters(g_CurrentCheck, doc.get(), &results); }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RecordResultCounts results;
    RenderBench bench;
    int y = kTop;
};

// The first value counts even when it is 0, and counting then goes on until the next 0. So {5, 0,
// 3} gives 1, and {5, 2, 3} gives 3 once the gap is filled.
TEST(CountInfluenceValues, FirstAlwaysThenWhileNonZero) {
    double values[kAcrossListCapacity] = {};
    EXPECT_EQ(CountInfluenceValues(values), 1);
    values[0] = 5.0;
    values[2] = 3.0;   // after a 0: not shown
    EXPECT_EQ(CountInfluenceValues(values), 1);
    values[1] = 2.0;
    EXPECT_EQ(CountInfluenceValues(values), 3);
    std::fill(values, values + kAcrossListCapacity, 1.0);
    EXPECT_EQ(CountInfluenceValues(values), kAcrossListCapacity);   // bounded by the list
}

TEST_F(LiveReactionPrintTest, SummaryLegendCaptionsAndUnnumberedShearCase) {
    const LineCounters lc = counters();
    // Moment case only: no legend.
    int lines = run(ReportItem::MainGirderReactionSummary, {0, 0, caseWord(0, 0), 1});
    // The counter takes the item's words unpacked: kind and direction from the third word, the
    // moment and shear flags from the low and high half of the fourth, and last the high half of
    // the first. A fourth word of 1 thus means moment 1 and shear 0.
    EXPECT_EQ(lines, lc.CountMainGirderReactionSummaryLines(0, 0, 1, 0, 0));
    EXPECT_FALSE(hasText("：衝撃係数"));
    EXPECT_TRUE(hasText("①最大曲げモーメントが発生する時の主桁反力"));
    // Both cases: the legend after the shear case.
    lines = run(ReportItem::MainGirderReactionSummary, {1 << 16, 0, caseWord(9, 1), 1 | (1 << 16)});
    EXPECT_EQ(lines, lc.CountMainGirderReactionSummaryLines(9, 1, 1, 1, 1));
    EXPECT_TRUE(hasText("②最大せん断力が発生する時の主桁反力"));
    // y grows down the page, so the smaller y of the moment caption means that it stands above the
    // legend.
    EXPECT_LT(textCall("①最大曲げモーメントが発生する時の主桁反力")->points[0].y, textCall("：衝撃係数")->points[0].y);

    // Detailed output off: the printed report shows what the viewer shows,
    // the numbered case line under the caption and its blank line.
    doc->m_itemSelection[2].headingOption = 0;
    lines = run(ReportItem::MainGirderReactionSummary, {1 << 16, 0, caseWord(0, 0), 1});
    EXPECT_EQ(lines, lc.CountMainGirderReactionSummaryLines(0, 0, 1, 0, 1));
    EXPECT_TRUE(hasText("①最大曲げモーメントが発生する時の主桁反力"));
    EXPECT_FALSE(hasText("最大曲げモーメントが生じ、その時の主桁反力"));

    // Every girder on a pile: only the shear case, without its number.
    doc->m_itemSelection[2].headingOption = 1;
    g_ShapeData.pileCount = 3;
    // Gives each of the three girders a pile at its own position. The assertion after it makes
    // sure the case has really been reached before anything is printed.
    std::copy(g_ShapeData.girderPos, g_ShapeData.girderPos + 3, g_ShapeData.pilePos);
    ASSERT_EQ(GirdersAbovePiles(), 1);
    run(ReportItem::MainGirderReactionSummary, {0, 0, caseWord(0, 0), 1 << 16});
    EXPECT_TRUE(hasText("最大せん断力が発生する時の主桁反力"));
    EXPECT_FALSE(hasText("②最大せん断力が発生する時の主桁反力"));
}

// Each cell gets a value of its own, 10 × girder + column + 0.125, so girder 2 in column 3 holds
// 23.125. A swapped row or column would still print the same set of values; a cell left out or
// repeated in place of another is what the search detects.
TEST_F(LiveReactionPrintTest, SummaryOfTheArbitraryLoadsHasSixColumns) {
    for (int g = 0; g < 3; ++g)
        for (int j = 0; j < 6; ++j)
            g_GirderSupportResults.effect[1].freeLoads.girderTotals[g][j] = 10.0 * g + j + 0.125;
    const int lines = run(ReportItem::MainGirderReactionSummary, {1 << 16, 0, caseWord(12, 0), 1 << 16});
    EXPECT_EQ(lines, counters().CountMainGirderReactionSummaryLines(12, 0, 0, 1, 1));
    for (int g = 0; g < 3; ++g)
        for (int j = 0; j < 6; ++j)
            EXPECT_TRUE(hasText(FormatForceValue(10.0 * g + j + 0.125, 0))) << g << " " << j;
    EXPECT_TRUE(hasText("：ｙ方向に変化する分布荷重による主桁反力（tf）"));
}

TEST_F(LiveReactionPrintTest, SecondLoadOfAnLLoadOpensWithItsLoadLine) {
    // The 1 in the fourth word picks the second load of kind 9, and the counter gets the same 1 as
    // its fourth argument.
    const int lines = run(ReportItem::LiveReactionInfluence, {0, 0, caseWord(9, 0), 1});
    EXPECT_EQ(lines, counters().CountLiveReactionInfluenceLines(9, 0, 0, 1, 0));
    const auto texts = TextsOf(bench.dc);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "等分布荷重qによる主桁反力");
}

// Compares the centre of a caption under the figure for two widths. The values 5, 0, 5 count as
// one shown value, which puts the centre 17.5 cells right of column 12; with 21 values it lies 45
// cells right of column 8. One cell of tolerance absorbs integer division and text widths.
TEST_F(LiveReactionPrintTest, FigureWidthFollowsTheShownInfluenceValues) {
    SGirderSupportCase& record = g_GirderSupportResults.effect[0].cases[0][3];
    record.acrossValues[0] = 5.0;
    record.acrossValues[2] = 5.0;   // behind a 0: not counted
    const auto captionCentre = [&] {
        const auto* caption = textCall("主桁直角方向");
        return caption->points[0].x + bench.dc.GetTextExtent("主桁直角方向").cx / 2;
    };
    run(ReportItem::LiveReactionInfluence, {0, 0, caseWord(3, 0), 0});
    const int column = bench.page.GetColumnX(12);
    const int cell = bench.page.GetColumnX(13) - column;
    EXPECT_NEAR(captionCentre(), column + cell * 35 / 2, cell);
    std::fill(record.acrossValues, record.acrossValues + 21, 1.0);
    run(ReportItem::LiveReactionInfluence, {0, 0, caseWord(3, 0), 0});
    EXPECT_NEAR(captionCentre(), bench.page.GetColumnX(8) + cell * 90 / 2, cell);
}

TEST_F(LiveReactionPrintTest, LongTrainContinuesInASecondTable) {
    struct Case {
        int loads;
        bool split;
    };
    // The counts sit on the edges of the split: 26 rows still fit one table, 27 puts a single row
    // in the second, 52 fills 26 and 26, and 62 leaves 36 rows for the second, which is then the
    // longer one.
    for (const Case& t : {Case{26, false}, Case{27, true}, Case{52, true}, Case{62, true}}) {
        SCOPED_TRACE(t.loads);
        SGirderSupportCase& record = g_GirderSupportResults.effect[0].cases[0][0];
        record.alongLoadCount = t.loads;
        for (int i = 0; i < t.loads; ++i)
            record.alongRows[i][3] = 0.5;
        const int lines = run(ReportItem::LiveReactionNthGirder, {0, 0, caseWord(0, 0), 0});
        EXPECT_EQ(lines, counters().CountLiveReactionNthGirderLines(0, 0, 0, 0, 0));
        // With 36 rows beside 26 the second table ends lower than the first, so y has to be
        // advanced past the longer of the two.
        EXPECT_LE(lowestDrawn(), y);
        const auto* first = textCall(" 1");
        const auto* next = textCall("27");
        ASSERT_NE(first, nullptr);
        if (!t.split) {
            EXPECT_EQ(next, nullptr);
            continue;
        }
        // The rest and the total stand beside the first 26, from its top,
        // numbered on from 27.
        ASSERT_NE(next, nullptr);
        EXPECT_GT(next->points[0].x, bench.page.GetColumnX(55));
        EXPECT_EQ(next->points[0].y, first->points[0].y);
    }
}

// The shares 1.2345 and 2.0001 add up to 3.2346, shown as 3.235, and 3.2346 × 1.15 = 3.71979 is
// shown as 3.720.
TEST_F(LiveReactionPrintTest, PileSumsThePrintedSharesAndRoundsTheFactoredReaction) {
    g_CurrentCheck = kCheckIntermediatePile;
    g_TLoads[2].increaseFactor[3][0] = 1.15;
    SPileReactionCase& record = g_PileReactionResults.cases[0][2];
    record.alongLoadCount = 2;
    record.alongRows[0][3] = 1.2345;
    record.alongRows[1][3] = 2.0001;
    const int lines = run(ReportItem::PileLiveReactionNthGirder, {0, 0, caseWord(2, 0), 0});
    EXPECT_EQ(lines, counters().CountPileLiveReactionNthGirderLines(2, 0, 0));
    EXPECT_TRUE(hasText(FormatForceValue(3.2346, 0)));
    // The formula lines keep the blank subscript that aligns them under P_l.
    EXPECT_TRUE(hasText(" ＝ 3.235×1.150")) << texts();
    EXPECT_TRUE(hasText(" ＝   3.720 tf"));   // 3.71979 rounded to 3 decimals

    // The stored numbers stay as they are; only the decimals and the unit name change. The line
    // shows 3.23, yet 3.23 × 1.15 would round to 3.71, so the expected 3.72 proves that the
    // product is not taken from the two-decimal figure.
    g_UnitSystem = 1;
    run(ReportItem::PileLiveReactionNthGirder, {0, 0, caseWord(2, 0), 0});
    EXPECT_TRUE(hasText(" ＝ 3.23×1.150"));
    EXPECT_TRUE(hasText(" ＝    3.72 kN"));
}

TEST_F(LiveReactionPrintTest, PileTablesOfAnLLoadFollowItsSecondLoad) {
    g_CurrentCheck = kCheckIntermediatePile;
    // For the first load of these kinds the item is still dispatched but takes no line and draws
    // nothing, not even a caption. With 1 in the fourth word the tables appear.
    EXPECT_EQ(run(ReportItem::LiveReactionTable, {0, 0, caseWord(9, 0), 0}), 0);
    EXPECT_TRUE(bench.dc.Calls().empty());
    EXPECT_EQ(run(ReportItem::PileMaxReactionLive, {0, 0, caseWord(10, 0), 0}), 0);
    EXPECT_TRUE(bench.dc.Calls().empty());

    g_PileReactionResults.cases[0][9].girderReactions[1][2] = 7.25;
    EXPECT_EQ(run(ReportItem::LiveReactionTable, {0, 0, caseWord(9, 0), 1}), counters().CountLiveReactionTableLines(9, 0, 1));
    EXPECT_TRUE(hasText(FormatForceValue(7.25, 0)));
    EXPECT_TRUE(hasText("：線荷重pによる主桁反力（tf）"));

    SPileReactionCase& record = g_PileReactionResults.cases[0][9];
    record.pileRowCount = 2;
    // The fourth entry of a row is the second times the third: 2.0 × 0.5 = 1.0 and 2.0 × 0.25 =
    // 0.5. The printed total is their sum, 1.5.
    record.pileRows[0] = {-1.0, 2.0, 0.5, 1.0};
    record.pileRows[1] = {1.0, 2.0, 0.25, 0.5};
    EXPECT_EQ(run(ReportItem::PileMaxReactionLive, {0, 0, caseWord(9, 0), 1}), counters().CountPileMaxReactionLiveLines(9, 0, 1));
    EXPECT_TRUE(hasText(FormatForceValue(1.5, 0)));
}

TEST_F(LiveReactionPrintTest, PerGirderColumnsAreBoundedAgainstFileCounts) {
    // The vehicle and axle counts come from files.
    g_CalcConditions.oldTLoadVehicles = 40;
    g_TruckCrane.axleCount = -3;
    // The column count stays usable whatever the stored counts are: 40 vehicles give 6 columns and
    // an axle count of -3 still gives 1.
    EXPECT_EQ(LivePerGirderColumns(0, 1, 0).count, 6);
    EXPECT_EQ(LivePerGirderColumns(7, 0, 0).count, 1);
    EXPECT_EQ(LivePerGirderColumns(29, 0, 1).count, 3);
    // A governing girder or a load count out of range stays in the arrays.
    g_GirderSupportResults.effect[0].cases[0][0].governingGirder = 99;
    g_GirderSupportResults.effect[0].cases[0][0].alongLoadCount = 1000;
    ReactionCaseView v;
    ASSERT_TRUE(ReactionCaseViewOf(2, 0, 0, 0, v));
    // Values out of range are pulled back to the last valid girder index and to the row capacity,
    // whereas the two calls below, with arguments that select no case, return false.
    EXPECT_EQ(v.nthGirder[0], kMaxGirders - 1);
    EXPECT_EQ(v.loadCount[0], kAlongRowCapacity);
    EXPECT_FALSE(ReactionCaseViewOf(2, 2, 0, 0, v));
    EXPECT_FALSE(ReactionCaseViewOf(3, 0, 0, 12, v));
    // A damaged case word prints nothing past the records.
    g_ShapeData.girderCount = 50;
    // These runs compare no heights or texts. They pass when each item is dispatched and comes
    // back, with 50 girders and with kinds, directions and flags beyond the usual ones.
    run(ReportItem::LiveReactionInfluence, {0, 0, caseWord(40, 7), 0});
    run(ReportItem::LiveReactionNthGirder, {0, 5 << 16, caseWord(0, 0), 0});
    run(ReportItem::MainGirderReactionSummary, {0, 0, caseWord(13, 0), 3});
}

} // namespace
