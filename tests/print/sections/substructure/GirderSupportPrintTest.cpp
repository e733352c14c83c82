// The printed girder-support and intermediate-pile chapters, painted from
// their content.

#include "content/blocks/Blocks.h"
#include "content/ReportFormats.h"
#include "content/items/ContentBuilders.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "content/counts/RecordResultCounts.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 1000;

class GirderSupportPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        doc->m_itemSelection[2].subsectionNumbers = 1;
        doc->m_itemSelection[3].subsectionNumbers = 1;
        doc->m_itemSelection[2].sectionNumbers = 1;
        g_CurrentCheck = kCheckGirderSupport;
        g_ShapeData.girderCount = 3;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // Paints an item built as content from the top of a fresh page;
    // returns the lines it advanced.
    int runContent(ReportItem item, std::vector<int> w = {}) {
        w.resize(5, 0);
        bench.dc.Clear();
        y = kTop;
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *doc};
        PaintItemContent(c, BuildItemContent(g_CurrentCheck, ReportItemCode(item), doc.get(), w.data(), UnitNotation::Screen),
                         g_CurrentCheck);
        return (y - kTop) / bench.page.LineHeight();
    }
    int countText(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    bool hasText(const std::string& t) const { return countText(t) > 0; }
    bool hasTextStarting(const std::string& t) const {
        for (const auto& s : TextsOf(bench.dc))
            if (s.rfind(t, 0) == 0)
                return true;
        return false;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = kTop;
};

TEST_F(GirderSupportPrintTest, ReactionTitleListsTheEnteredReactionsOnly) {
    g_CalcConditions.computeGirderReactions = 1;
    EXPECT_EQ(runContent(ReportItem::MainGirderReactionTitle), 1);
    EXPECT_EQ(TextsOf(bench.dc).size(), 1u);

    // Entered: two tables of G + 2 rows, read from the entered record even
    // though the calculation left its case record empty (every girder on a
    // pile, or a reaction of 0, is not copied).
    g_CalcConditions.computeGirderReactions = 0;
    const double moment[] = {11.5, 12.5, 13.5};
    const double shear[] = {21.5, 22.5, 23.5};
    std::copy(moment, moment + 3, g_GirderReactions.reactionForMoment);
    std::copy(shear, shear + 3, g_GirderReactions.reactionForShear);
    // Each caption one line, as the viewer writes it.
    EXPECT_EQ(runContent(ReportItem::MainGirderReactionTitle), 2 * 3 + 13);
    for (const char* n : {" 1", " 2", " 3"})
        EXPECT_EQ(countText(n), 2) << n;
    EXPECT_FALSE(hasText(" 4"));
    for (int g = 0; g < 3; ++g) {
        EXPECT_TRUE(hasText(FormatForceValue(moment[g], 0))) << g;
        EXPECT_TRUE(hasText(FormatForceValue(shear[g], 0))) << g;
    }
}

TEST_F(GirderSupportPrintTest, DeadLoadReactionOfTheSupportAndThePiles) {
    g_CalcConditions.computeGirderReactions = 0;
    EXPECT_EQ(runContent(ReportItem::DeadLoadReaction, {0, 1}), 0);
    EXPECT_TRUE(TextsOf(bench.dc).empty());

    // The piles' section always prints, numbered "１" whatever the entry's
    // subsection; without miscellaneous loads only the self-weight figures.
    g_CurrentCheck = kCheckIntermediatePile;
    g_ShapeData.span = 8.0;
    EXPECT_EQ(runContent(ReportItem::PileDeadLoadReaction, {5 << 16, 0}), 3 + 30 + 4);
    const int symbols = countText("Qd1");
    EXPECT_TRUE(hasText("（１）死荷重による中間杭の最大反力"));
    EXPECT_FALSE(hasText("雑荷重"));

    g_CheckDeadLoads[kCheckIntermediatePile].miscCount = 1;
    g_CheckDeadLoads[kCheckIntermediatePile].misc[0].intensity = 0.2;
    EXPECT_EQ(runContent(ReportItem::PileDeadLoadReaction, {5 << 16, 0}), 3 + 30 + 4 + 10);
    EXPECT_TRUE(hasText("雑荷重"));
    // The miscellaneous load along the girders is drawn and named Qd1.
    EXPECT_EQ(countText("Qd1"), symbols + 1);
}

TEST_F(GirderSupportPrintTest, DeadLoadBlocksAndTheMiscTotal) {
    g_CheckMemberCount[kCheckGirderSupport] = 2;
    EXPECT_EQ(runContent(ReportItem::GirderSupportDeadLoad, {0, 0}), 13 + 2);
    EXPECT_TRUE(hasText("　１）主桁自重"));
    EXPECT_TRUE(hasText("　２）桁受け自重"));

    SCheckDeadLoad& input = g_CheckDeadLoads[kCheckGirderSupport];
    input.miscCount = 2;
    input.misc[0].intensity = 0.5;
    input.misc[1].intensity = 0.3;
    g_GirderSupportDeadLoads.intensity = 0.9;
    EXPECT_EQ(runContent(ReportItem::GirderSupportDeadLoad, {0, 0}), 13 + 2 + 2 + 7);
    EXPECT_TRUE(hasText("　１）雑荷重"));
    EXPECT_TRUE(hasText("　３）桁受け自重"));
    EXPECT_TRUE(hasText(FormatAreaLoadValue(0.9, 0)));
    EXPECT_FALSE(hasText(FormatAreaLoadValue(0.8, 0)));

    // The piles' support self weight is one row whatever the members.
    g_CurrentCheck = kCheckIntermediatePile;
    g_CheckMemberCount[kCheckIntermediatePile] = 3;
    EXPECT_EQ(runContent(ReportItem::GirderSupportDeadLoad, {0, 0}), 13 + 1);
}

// The share is entered as a ratio in percent or as the number of girder
// supports that carry the load; the table heads and prints what was entered.
// A handrail load that reaches the main girders has its table among the
// dead loads and its figures, columns and legends in the dead-load
// reactions, and P_d adds P_d3 and P_d4; each item as tall as its count.
TEST_F(GirderSupportPrintTest, HandrailLoadsAddUpInTheDeadLoadReactions) {
    g_HandrailLoad.leftIntensity = 0.3;
    g_HandrailLoad.rightIntensity = 0.2;
    g_HandrailLoad.rightPosition = 0.25;
    g_ShapeData.girderPos[1] = 1.75;
    g_ShapeData.girderPos[2] = 3.5;
    g_CalcConditions.computeGirderReactions = 1;
    SSupportDeadLoads& dl = g_GirderSupportDeadLoads;
    const RecordResultCounts results;
    const LineCounters counts(g_CurrentCheck, doc.get(), &results);
    struct Case {
        int left, right;
        int rows;
    };
    for (const Case k : {Case{1, 0, 1}, Case{1, 1, 2}}) {
        SCOPED_TRACE(k.rows);
        dl.leftApplied = k.left;
        dl.rightApplied = k.right;
        dl.handrail1Reaction[0] = 0.75;
        dl.handrail2Reaction[2] = 0.5;
        dl.total[0] = 3.25;
        EXPECT_EQ(runContent(ReportItem::GirderSupportDeadLoad, {0, 0}), counts.CountGirderSupportDeadLoadLines());
        EXPECT_TRUE(hasText("　３）手摺荷重"));   // after the girders' and the support's self weight
        EXPECT_EQ(hasText("P2"), k.rows == 2);
        EXPECT_TRUE(hasText(FormatAreaLoadValue(0.5, 0)));   // P1 + P2, as the viewer sums them

        EXPECT_EQ(runContent(ReportItem::DeadLoadReaction, {0, 0}), counts.CountDeadLoadReactionLines());
        // Q and P in the table heads and the legends, twice in their
        // formula and once in the sum P_d.
        for (const char* symbol : {"d3", "d4"})
            EXPECT_EQ(countText(symbol), 2 + 2 + 2 + 1) << symbol;
        EXPECT_TRUE(hasText("手摺荷重"));
        EXPECT_TRUE(hasText(FormatForceValue(0.75, 0)));
        EXPECT_TRUE(hasText(FormatForceValue(3.25, 0)));
    }
    dl.leftApplied = dl.rightApplied = 0;
    runContent(ReportItem::DeadLoadReaction, {0, 0});
    EXPECT_FALSE(hasText("d3"));
    EXPECT_FALSE(hasText("手摺荷重"));
}

TEST_F(GirderSupportPrintTest, ForceTotalPrintsTheShareAsEntered) {
    g_CheckMemberCount[kCheckGirderSupport] = 1;
    g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 25.0;
    g_CalcConditions.girderSupportInputMode = 1;
    g_UnitSystem = 1;
    EXPECT_EQ(runContent(ReportItem::GirderSupportForceTotal, {0, 1 << 16}), 2 + 10);
    EXPECT_TRUE(hasText(" 25.000"));
    EXPECT_TRUE(hasText("％"));
    EXPECT_TRUE(hasTextStarting("分担率：全せん断力"));
    g_UnitSystem = 0;
    EXPECT_EQ(runContent(ReportItem::GirderSupportForceTotal, {0, 0}), 2 + 10);
    EXPECT_TRUE(hasText(" 25.000"));
    EXPECT_TRUE(hasTextStarting("分担率：全曲げモーメント"));

    g_CalcConditions.girderSupportInputMode = 0;
    g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 3.0;
    EXPECT_EQ(runContent(ReportItem::GirderSupportForceTotal, {0, 0}), 2 + 10);
    EXPECT_TRUE(hasText("3"));
    EXPECT_FALSE(hasText("  3.000"));
    EXPECT_TRUE(hasText("本"));
    EXPECT_TRUE(hasTextStarting("本数　：曲げモーメントを受け持つ桁受の本数"));
}

TEST_F(GirderSupportPrintTest, PileDeadReactionsAddUpTheirRows) {
    g_CurrentCheck = kCheckIntermediatePile;
    // No rows: the Σ row alone, holding 0.
    EXPECT_EQ(runContent(ReportItem::PileDeadReactionMisc, {0, 0}), 26);
    EXPECT_TRUE(hasText(FormatLineLoadValue(0.0, 0)));

    g_PileDeadReaction.d1RowCount = 2;
    g_PileDeadReaction.d1Rows[0] = {-1.5, 1.0, 0.5, 1.0};
    g_PileDeadReaction.d1Rows[1] = {2.0, 2.0, 1.0, 2.0};
    g_PileDeadReaction.d2RowCount = 1;
    const double d2[] = {-0.5, -2.5, 1.0, 0.5, 0.5};
    std::copy(d2, d2 + 5, g_PileDeadReaction.d2Rows[0]);
    EXPECT_EQ(runContent(ReportItem::PileDeadReactionMisc, {0, 0}), 28);
    EXPECT_TRUE(hasText(FormatMetreValue(1.5, 0)));   // the position without its sign
    EXPECT_EQ(runContent(ReportItem::PileDeadReactionSelfWeight, {1, 0}), 26);
    EXPECT_TRUE(hasText(FormatAbsRange(0.5, 2.5)));
    EXPECT_TRUE(hasText("　２）桁受け自重による中間杭の最大反力"));
    EXPECT_EQ(runContent(ReportItem::PileDeadReactionTotal, {2, 0}), 10);
    for (double v : {3.0, 0.5, 3.5})
        EXPECT_TRUE(hasText(FormatForceValue(v, 0))) << v;

    // A row count past the record is held to it.
    g_PileDeadReaction.d1RowCount = 1000;
    g_PileDeadReaction.d2RowCount = -4;
    EXPECT_EQ(runContent(ReportItem::PileDeadReactionMisc, {0, 0}), kPileRowCapacity + 26);
    EXPECT_EQ(runContent(ReportItem::PileDeadReactionSelfWeight, {1, 0}), 25);
}

TEST_F(GirderSupportPrintTest, CaseCaptionOnlyForComputedReactions) {
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][0] = 1;
    SGirderSupportCase& c = g_GirderSupportResults.effect[0].cases[0][0];
    c.forceRows[0][0] = 1.0;
    c.forceRows[0][1] = 5.0;
    c.forceRows[0][2] = 2.0;
    c.caseMax = 2.0;
    const std::vector<int> words = {0, 0, 0, 1};   // kind 1, direction 0, counter 0
    g_CalcConditions.computeGirderReactions = 0;
    const int entered = runContent(ReportItem::GirderSupportMomentShear, words);
    EXPECT_FALSE(hasTextStarting("　１）Ｔ荷重"));
    g_CalcConditions.computeGirderReactions = 1;
    EXPECT_EQ(runContent(ReportItem::GirderSupportMomentShear, words), entered + 1);
    EXPECT_TRUE(hasTextStarting("　１）Ｔ荷重"));
    // One row (row 1 at position 0) and the Σ row.
    EXPECT_EQ(entered, 2 + 1 + 24);
    // Arbitrary loads: the caption only when check 2 has some.
    const std::vector<int> free = {0, 0, 0, 16};
    g_FreeLoads[kCheckGirderSupport].count = 0;
    const int without = runContent(ReportItem::GirderSupportMomentShear, free);
    g_FreeLoads[kCheckGirderSupport].count = 1;
    EXPECT_EQ(runContent(ReportItem::GirderSupportMomentShear, free), without + 1);
    EXPECT_TRUE(hasText("　１）任意荷重が載荷する場合"));
}

TEST_F(GirderSupportPrintTest, PileLiveSummaryIsTheSummaryOfTheReactions) {
    g_CurrentCheck = kCheckIntermediatePile;
    doc->m_itemSelection[kCheckIntermediatePile].subsectionNumbers = 1;
    g_LiveLoadSettings[kCheckIntermediatePile].enabled[0][0] = 1;
    g_PileReactionResults.caseTotal[0][0] = 12.5;
    // Section 6, subsection 3 as the list numbers it; a blank line follows.
    EXPECT_EQ(runContent(ReportItem::PileLiveSummary, {6 | 3 << 16, 1}), 2 + 1 + 6 + 1);
    EXPECT_TRUE(hasText("（４）計算結果一覧"));
    EXPECT_TRUE(hasText("：活荷重による中間杭の最大反力" + UnitLabelForce(1)));
    EXPECT_TRUE(hasText(FormatForceValue(12.5, 0)));
}

TEST_F(GirderSupportPrintTest, ResultListMarksLLoadsAndTheArbitraryRow) {
    SLiveLoadSetting& s = g_LiveLoadSettings[kCheckGirderSupport];
    s.enabled[1][0] = 1;   // T-load orthogonal
    s.enabled[0][9] = 1;   // L-load
    EXPECT_EQ(runContent(ReportItem::GirderSupportResultList, {0, 0, 0}), 2 + 7);
    EXPECT_TRUE(hasText("直交"));
    EXPECT_TRUE(hasText("---"));
    EXPECT_FALSE(hasText("任意荷重"));
    g_FreeLoads[kCheckGirderSupport].count = 2;
    EXPECT_EQ(runContent(ReportItem::GirderSupportResultList, {0, 0, 0}), 3 + 7);
    EXPECT_TRUE(hasText("任意荷重"));
}

TEST_F(GirderSupportPrintTest, NoMomentAndPlaceholders) {
    EXPECT_EQ(runContent(ReportItem::GirderSupportNoMoment, {0, 1, 0, 2 << 16}), 4);
    EXPECT_TRUE(hasText("（３）主桁反力による最大曲げモーメント"));
    EXPECT_EQ(runContent(ReportItem::ReactionSummaryPlaceholder, {1, 1}), 0);
    EXPECT_TRUE(TextsOf(bench.dc).empty());
}

// The items the two support chapters repeat are one builder's content.
TEST(SubstructureContent, RepeatedSectionsAreTheContentOfTheItemTheyRepeat) {
    EXPECT_NE(ContentBuilderOf(205), nullptr);
    EXPECT_EQ(ContentBuilderOf(205), ContentBuilderOf(303));
    EXPECT_NE(ContentBuilderOf(352), nullptr);
    EXPECT_NE(ContentBuilderOf(107), nullptr);
    EXPECT_EQ(ContentBuilderOf(207), ContentBuilderOf(107));
    EXPECT_EQ(ContentBuilderOf(305), ContentBuilderOf(107));
    EXPECT_EQ(ContentBuilderOf(200), ContentBuilderOf(300));
}

} // namespace
