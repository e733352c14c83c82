// The main-girder reaction sections of the girder support and the
// intermediate piles on small fixtures, compared byte for byte with golden
// files.

#include "content/sections/ReactionContent.h"

#include "SectionTestSupport.h"
#include "content/ReportFormats.h"
#include "data/DesignQueries.h"
#include "data/ResultRecords.h"
#include "report/document/ContentWriter.h"

namespace {

class ReactionSectionsTest : public ReportSectionTest {
protected:
    void SetUp() override {
        ReportSectionTest::SetUp();
        g_CurrentCheck = kCheckGirderSupport;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[0] = 0.0, g_ShapeData.girderPos[1] = 1.5, g_ShapeData.girderPos[2] = 3.0;
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[0] = 0.0, g_ShapeData.pilePos[1] = 3.0;
        g_ShapeData.overhangLeft = 1.0, g_ShapeData.span = 8.0, g_ShapeData.adjacentSpan = 8.0;
    }
    // The item as the viewer document writes it.
    void write(ReportItem item, const int (&words)[5]) {
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report), m_doc.get());
    }
};

} // namespace

// Only case ② with every girder above a pile: the text has no mark and the
// legend follows; kind 12 shows the six arbitrary-load totals and their sum.
TEST_F(ReactionSectionsTest, SummaryCaseTwoAbovePilesAndArbitraryKind) {
    g_ShapeData.pileCount = 3;
    g_ShapeData.pilePos[1] = 1.5, g_ShapeData.pilePos[2] = 3.0;
    ASSERT_TRUE(GirdersAbovePiles());
    SGirderSupportCase& c = g_GirderSupportResults.effect[1].cases[0][0];
    c.girderReactions[1][0] = 12.5, c.girderReactions[1][1] = 3.75, c.girderReactions[1][2] = 16.25;
    g_LiveLoadSettings[2].impact[0][0] = 0.3;
    g_GirderSupportResults.effect[1].freeLoads.girderTotals[0][5] = 7.5;
    int w[5] = {PackHalves(0, 0), 1, PackHalves(0, 0), PackHalves(0, 1), 0};
    write(ReportItem::MainGirderReactionSummary, w);
    w[0] = PackHalves(0, 1);
    w[2] = PackHalves(12, 0);
    write(ReportItem::MainGirderReactionSummary, w);
    const std::string text = finish("reaction-summary.out");
    EXPECT_EQ(occurrences(text, "（１）主桁反力"), 1);
    EXPECT_TRUE(contains(text, "最大せん断力が発生する時の主桁反力"));
    EXPECT_FALSE(contains(text, "②最大せん断力"));
    EXPECT_TRUE(contains(text, " 0.30@c"));
    EXPECT_TRUE(contains(text, "P ＝ P_{d}＋P_{l}＋P_{i}"));
    EXPECT_TRUE(contains(text, "P ＝ P_{d}＋P_{p}＋P_{w}＋P_{x}＋P_{y}"));
    EXPECT_TRUE(contains(text, "P@_{y}"));
}

// The old L load's second part takes its list across from direction index
// 1: the figure of case ① is numbered 2, 0, 1, 9.
TEST_F(ReactionSectionsTest, OldLLoadSecondPartFigureName) {
    SGirderSupportCase& c = g_GirderSupportResults.effect[0].cases[1][9];
    c.acrossPositions[0] = 0.0, c.acrossPositions[1] = 3.0;
    c.acrossValues[0] = 5.0, c.acrossValues[1] = 5.0;
    g_GirderSupportResults.effect[0].cases[0][9].girderRows[1][1] = 4.5;
    const int w[5] = {PackHalves(0, 0), PackHalves(1, 0), PackHalves(9, 0), 1, 0};
    write(ReportItem::LiveReactionInfluence, w);
    const std::string text = finish("reaction-influence-old-l.out");
    EXPECT_TRUE(contains(text, "等分布荷重qによる主桁反力"));
    EXPECT_TRUE(contains(text, "ketalifeloaddisppara_2_0_1_9.dxf"));
    EXPECT_TRUE(figureWritten("ketalifeloaddisppara_2_0_1_9.dxf"));
    EXPECT_TRUE(contains(text, "4.50@c"));          // second value of the girder's loads
}

// Items 33 and 34 write nothing for the first part of an L load.
TEST_F(ReactionSectionsTest, PileTablesSilentForLLoadFirstPart) {
    g_CurrentCheck = kCheckIntermediatePile;
    for (int kind : {9, 10, 11}) {
        const int w[5] = {0, 1, PackHalves(kind, 0), 0, 0};
        write(ReportItem::LiveReactionTable, w);
        write(ReportItem::PileMaxReactionLive, w);
    }
    const std::string text = finish("reaction-l-first-part.out");
    EXPECT_FALSE(contains(text, "主桁反力"));
    EXPECT_FALSE(contains(text, "@Grap="));
}

// A T-load case of the B live load with 30 loads on the governing girder:
// rows 1-26, then a table of rows 27-30 and the total; the factor k lines
// with P_l rounded from ΣP_l k (check 3, SI: two decimals).
TEST_F(ReactionSectionsTest, LongTLoadListSplitsAndIncreaseFactor) {
    g_CurrentCheck = kCheckIntermediatePile;
    SPileReactionCase& c = g_PileReactionResults.cases[0][2];
    c.governingGirder = 1;
    c.alongLoadCount = 30;
    for (int i = 0; i < 30; ++i) {
        c.alongRows[i][0] = 0.5 * i;
        c.alongRows[i][1] = 10.0;
        c.alongRows[i][2] = 0.1;
        c.alongRows[i][3] = 1.0;
    }
    g_TLoads[2].increaseFactor[3][0] = 1.115;
    const int w[5] = {0, 1, PackHalves(2, 0), 0, 0};
    write(ReportItem::PileLiveReactionNthGirder, w);
    const std::string text = finish("reaction-nth-long-tload.out");
    EXPECT_TRUE(contains(text, "②　２本目の主桁反力"));
    EXPECT_TRUE(contains(text, "26@c"));
    EXPECT_TRUE(contains(text, "27@c"));
    EXPECT_TRUE(contains(text, "＝ 30.00×1.115"));
    EXPECT_TRUE(contains(text, "33.45 kN"));        // 33.45 from 30 x 1.115
    EXPECT_TRUE(contains(text, "k：断面力に掛ける割増し係数"));
}

// Arbitrary loads of the piles: the type-4 total of a single part has no
// number line; item 39 of a later girder writes neither heading nor legend.
TEST_F(ReactionSectionsTest, FreeTotalAndLaterGirder) {
    g_CurrentCheck = kCheckIntermediatePile;
    SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    r.typeReactions[1] = 4.5;
    r.total = 4.5;
    r.rowCounts[2][1] = 1;
    const double row[5] = {0.5, 2.5, 3.0, 0.75, 2.25};
    std::copy(row, row + 5, r.uniformRows[2][0]);
    r.spanPresent[1] = 1;
    const int total[5] = {PackHalves(0, 1), PackHalves(1, 4), 0, 0, 0};
    write(ReportItem::FreeReactionInfluence, total);
    const int girder[5] = {PackHalves(0, 1), PackHalves(1, 2), 1, 0, 0};
    write(ReportItem::FreeReactionNthGirder, girder);
    const std::string text = finish("reaction-free-pile.out");
    EXPECT_TRUE(contains(text, "２）任意荷重による主桁反力合計"));
    EXPECT_TRUE(contains(text, "＝ R@_{w} "));
    EXPECT_EQ(occurrences(text, "＝ 4.500"), 1);
    EXPECT_FALSE(contains(text, "Ｎ本目の主桁反力"));
    EXPECT_TRUE(contains(text, "　・３本目"));
    EXPECT_FALSE(contains(text, "分布下の面積"));
    EXPECT_TRUE(figureWritten("ketafreeloaddispangl_3_2_1.dxf"));
}
