// The intermediate-pile sections on small fixtures, compared byte for byte
// with golden files.

#include "SectionTestSupport.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "report/document/ContentWriter.h"
#include "data/ResultRecords.h"
#include "content/ReportFormats.h"

namespace {

class PileReactionSectionsTest : public ReportSectionTest {
protected:
    void SetUp() override {
        ReportSectionTest::SetUp();
        g_CurrentCheck = kCheckIntermediatePile;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[0] = 0.0, g_ShapeData.girderPos[1] = 1.5, g_ShapeData.girderPos[2] = 3.0;
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[0] = 0.0, g_ShapeData.pilePos[1] = 3.0;
        g_CalcConditions.computeGirderReactions = 1;
    }
    // An item built as content, as the viewer document writes it.
    void writeContent(ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }
};

} // namespace

// The dead-load part numbered in sequence: ①② inside part １, then ２ and ３;
// the shares in line-load units per row, their sum in force units in the
// total; the figures of both parts are written.
TEST_F(PileReactionSectionsTest, DeadReactionParts) {
    SPileDeadReaction& dr = g_PileDeadReaction;
    dr.d1RowCount = 2;
    dr.d1Rows[0] = {-0.5, 20.0, 0.5, 10.0};
    dr.d1Rows[1] = {1.5, 30.0, 1.0, 30.0};
    dr.d2RowCount = 1;
    dr.d2Pile = 1;
    dr.d2Rows[0][0] = 0.0, dr.d2Rows[0][1] = 3.0, dr.d2Rows[0][2] = 0.94, dr.d2Rows[0][3] = 1.5,
    dr.d2Rows[0][4] = 1.41;
    g_PileReactionDeadLoads.girderSelfWeight = 1.65;
    writeContent(ReportItem::PileDeadLoadReaction, PackHalves(0, 4), 1);
    writeContent(ReportItem::PileDeadReactionMisc, 1, 1);
    writeContent(ReportItem::PileDeadReactionSelfWeight, 1, 1);
    writeContent(ReportItem::PileDeadReactionTotal, 2, 1);
    const std::string text = finish("pile-fixture-dead-reaction.out");
    EXPECT_TRUE(contains(text, "（１）死荷重による中間杭の最大反力"));
    EXPECT_TRUE(contains(text, "①主桁反力"));
    EXPECT_TRUE(contains(text, "②雑荷重及び主桁自重による中間杭の最大反力"));
    EXPECT_TRUE(contains(text, "　２）桁受け自重による中間杭の最大反力"));
    EXPECT_TRUE(contains(text, "　３）死荷重による中間杭の最大反力"));
    EXPECT_TRUE(contains(text, "Column=10;"));              // 9 columns: no handrail load
    EXPECT_TRUE(contains(text, " 0.500@c;  20.00@c;"));     // |x|
    EXPECT_TRUE(contains(text, "Σ@c;;;;  40.00@c;"));
    EXPECT_TRUE(contains(text, " 0.000～ 3.000@c"));
    EXPECT_TRUE(contains(text, "  41.41@c"));               // R_d = 40.00 + 1.41
    EXPECT_TRUE(contains(text, "@Grap=cyuantidispf_3.dxf;"));
    EXPECT_TRUE(figureWritten("cyuantidispf_3.dxf"));
    EXPECT_TRUE(figureWritten("cyuantidisps_3.dxf"));
}

// No dead-load rows: header and Σ 0 only, zeros in the total; a row count
// past the arrays is bounded by them.
TEST_F(PileReactionSectionsTest, NoRowsAndTooManyRows) {
    writeContent(ReportItem::PileDeadReactionMisc, 1, 0);
    writeContent(ReportItem::PileDeadReactionSelfWeight, 1, 0);
    writeContent(ReportItem::PileDeadReactionTotal, 2, 0);
    const std::string text = finish("pile-fixture-no-rows.out");
    EXPECT_EQ(occurrences(text, "Σ@c;;;;   0.00@c;"), 2);
    EXPECT_EQ(occurrences(text, "   0.00@c;"), 2 + 3);

    g_PileDeadReaction.d1RowCount = 1000;
    g_PileDeadReaction.d2RowCount = -5;
    CMirelFile scratch;   // never opened; its figures still go to the test's folder
    scratch.SetOutputFolder(m_folder);
    const int partWords[5] = {1, 0, 0, 0, 0};
    const int totalWords[5] = {2, 0, 0, 0, 0};
    for (const ReportItem item : {ReportItem::PileDeadReactionMisc, ReportItem::PileDeadReactionSelfWeight,
                                  ReportItem::PileDeadReactionTotal}) {
        const int* words = item == ReportItem::PileDeadReactionTotal ? totalWords : partWords;
        WriteItemContent(scratch, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }
}

// The summary of the maximum reaction and the dead load of check 3 (the
// girder-support writer with the pile's own self-weight record).
TEST_F(PileReactionSectionsTest, SummaryAndDeadLoad) {
    SPileReactionResults& r = g_PileReactionResults;
    r.deadReaction = 41.41, r.liveReaction = 120.0, r.impactReaction = 36.0, r.maxReaction = 197.41;
    g_PileReactionDeadLoads.girderSelfWeight = 1.65;
    g_PileReactionDeadLoads.supportSelfWeight[0] = 0.94;
    g_PileReactionDeadLoads.leftApplied = 1;
    g_HandrailLoad.leftIntensity = 0.3;
    writeContent(ReportItem::PileReactionTitle, 0, 0);
    writeContent(ReportItem::PileReactionLoadHeading, 0, 0);
    writeContent(ReportItem::PileReactionDeadLoad, PackHalves(0, 0), 1);
    writeContent(ReportItem::PileMaxReactionHeading, 0, 0);
    writeContent(ReportItem::PileMaxReactionSummary, PackHalves(1, 3), 1);
    const std::string text = finish("pile-fixture-summary.out");
    EXPECT_TRUE(contains(text, "Text=中間杭の最大反力;"));
    EXPECT_TRUE(contains(text, "　２）桁受け自重"));
    EXPECT_TRUE(contains(text, "　３）手摺荷重"));
    EXPECT_FALSE(contains(text, "@f;"));   // no page break after the handrail loads here
    EXPECT_TRUE(contains(text, "（４）中間杭の最大反力"));
    EXPECT_TRUE(contains(text, " 197.41@c"));
    EXPECT_TRUE(contains(text, "R@_{max} ：中間杭の最大反力（kN）"));
}

// The results list of item 311 lists the piles' reactions (case 2): R
// symbols in the force unit, the case records' reaction, impact part and
// total, and the arbitrary-load reaction split by its impact coefficient.
TEST_F(PileReactionSectionsTest, LiveSummaryListsPileReactions) {
    g_LiveLoadSettings[3].enabled[0][0] = 1;
    g_LiveLoadSettings[3].impact[0][0] = 0.3;
    g_PileReactionResults.cases[0][0].liveReaction = 10.0;
    g_PileReactionResults.caseImpact[0][0] = 3.0;
    g_PileReactionResults.caseTotal[0][0] = 13.0;
    g_FreeLoads[3].count = 1;
    g_FreeLoads[3].impact = 0.3;
    g_PileReactionResults.freeLoads.total = 1.234;
    writeContent(ReportItem::PileLiveSummary, PackHalves(0, 2), 1);
    const std::string text = finish("pile-fixture-live-summary.out");
    EXPECT_TRUE(contains(text, "計算結果一覧"));
    EXPECT_TRUE(contains(text, "R@_{l}＋R@_{i}"));
    EXPECT_TRUE(contains(text, "：活荷重による中間杭の最大反力（kN）"));
    EXPECT_TRUE(contains(text, "  10.00@c;0.300@c;   3.00@c;  13.00@c;"));
    EXPECT_TRUE(contains(text, "   0.95@c;0.30@c;   0.28@c;   1.23@c;"));
}
