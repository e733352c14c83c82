// The arbitrary-load sections of the floor system and the main girder on
// small fixtures, compared byte for byte with golden files.

#include "content/sections/FreeLoadContent.h"

#include "SectionTestSupport.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "data/CheckRecords.h"
#include "data/ResultRecords.h"
#include "report/document/ContentWriter.h"

namespace {

class FreeLoadSectionsTest : public ReportSectionTest {
protected:
    void SetUp() override {
        ReportSectionTest::SetUp();
        g_ShapeData.girderCount = 4;
        for (int g = 0; g < 4; ++g)
            g_ShapeData.girderPos[g] = 2.5 * g;
        g_ShapeData.span = 8.0;
    }
    // The item as the viewer document writes it.
    void write(ReportItem item, const int (&w)[4]) {
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), w, UnitNotation::Report));
    }

    // Words of an entry: subsection, case; blank, member; part, counter; j.
    static void words(int (&w)[4], int effect, int member, int part, int counter, int j) {
        w[0] = PackHalves(0, effect);
        w[1] = PackHalves(1, member);
        w[2] = PackHalves(part, counter);
        w[3] = j;
    }
};

} // namespace

// A floor member with uniform loads only: the uniform part is numbered １ and
// the total ２; only the first entry writes the numbered heading; a total of
// one part writes no numeric sum, and deck plates put that one part symbol
// in parentheses with the share a.
TEST_F(FreeLoadSectionsTest, FloorUniformOnlyNumbersAndDeckTotal) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 0;
    g_FreeLoads[0].loadShare = 0.45;
    SFloorFreeLoadBlock& b = g_FloorResults[0].freeLoadBlocks[0];
    b.uniformCount = 1;
    const double row[8] = {-0.4, 1.6, 5.0, 0.2, 0.5, 1.0, 1.2, 2.345};
    std::copy(row, row + 8, b.uniformRows[0]);
    b.partSum[1] = 2.345;
    b.governingEffect = 1.055;
    int w[4];
    words(w, 0, 0, 1, 0, 0);
    write(ReportItem::FloorFreeLoadMomentShear, w);
    words(w, 0, 0, 4, 1, 1);
    write(ReportItem::FloorFreeLoadMomentShear, w);
    const std::string text = finish("free-floor-uniform-deck.out");
    EXPECT_EQ(occurrences(text, "任意荷重による最大曲げモーメント"), 1);
    EXPECT_TRUE(contains(text, "１）等分布荷重分"));
    EXPECT_TRUE(contains(text, "２）任意荷重による曲げモーメントの合計"));
    EXPECT_TRUE(contains(text, "@_{ }＝ (M@_{w})･a"));
    EXPECT_FALSE(contains(text, ")･0.450"));              // no numeric sum for one part
    EXPECT_TRUE(contains(text, "＝ 1.055 kN･m"));
    EXPECT_TRUE(figureWritten("msyukafreedisp_0_0_0_1.dxf"));
    EXPECT_TRUE(figureWritten("msyukafreedanmen_0_0_0_1.dxf"));
}

// A floor total of two parts on H-steel floors: numeric sum, no share.
TEST_F(FreeLoadSectionsTest, FloorTotalOfTwoParts) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 1;
    SFloorFreeLoadBlock& b = g_FloorResults[1].freeLoadBlocks[0];
    b.partSum[0] = 3.0;
    b.partSum[3] = 1.25;
    b.governingEffect = 4.25;
    int w[4];
    words(w, 1, 0, 4, 2, 2);
    write(ReportItem::FloorFreeLoadMomentShear, w);
    const std::string text = finish("free-floor-total-shear.out");
    EXPECT_TRUE(contains(text, "３）任意荷重によるせん断力の合計"));
    EXPECT_TRUE(contains(text, "@_{ }＝ S@_{p}＋S@_{y}"));
    EXPECT_TRUE(contains(text, "＝ 3.000＋1.250 kN"));
    EXPECT_TRUE(contains(text, "＝ 4.250 kN"));
}

// Items 91 and 92 of one concentrated load part on girder index 2: the
// sentence names girder ３; the total is written by item 91 only.
TEST_F(FreeLoadSectionsTest, GirderReactionThenMomentAndTotalOnce) {
    g_CurrentCheck = 1;
    g_CheckMemberCount[1] = 2;
    SGirderFreeLoadResult& b = g_GirderResults.effect[0].freeLoads[1];
    b.girder = 2;
    b.segmentModel = 1;
    b.count[0] = 1;
    b.count2[0] = 1;
    const double across[4] = {-1.0, 50.0, 0.6, 30.0};
    std::copy(across, across + 4, b.pointAcross[0]);
    b.reactionSum[0] = 30.0;
    const double along[3] = {4.0, 30.0, 60.0};
    std::copy(along, along + 3, b.pointAlong[0]);
    b.effectSum[0] = 60.0;
    b.effectTotal = 60.0;
    int w[4];
    words(w, 0, 1, 0, 0, 0);
    write(ReportItem::MainGirderFreeReaction, w);
    write(ReportItem::MainGirderFreeMomentShear, w);
    words(w, 0, 1, 4, 1, 1);
    write(ReportItem::MainGirderFreeReaction, w);
    write(ReportItem::MainGirderFreeMomentShear, w);
    const std::string text = finish("free-girder-point.out");
    EXPECT_TRUE(contains(text, "　　３本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる"));
    EXPECT_TRUE(contains(text, "ａ）最大主桁反力"));
    EXPECT_TRUE(contains(text, "ｂ）最大曲げモーメント"));
    EXPECT_EQ(occurrences(text, "）任意荷重による曲げモーメントの合計"), 1);
    EXPECT_TRUE(contains(text, "M@_{p }"));
    EXPECT_TRUE(figureWritten("mssyuantifreedisp_1_0_1_0.dxf"));
    EXPECT_TRUE(figureWritten("mssyufreedisp_1_0_1_0.dxf"));
    EXPECT_TRUE(figureWritten("mssyufreedanmendisp_1_0_1_0.dxf"));
}

// Counts and the governing girder come from the result records: out of
// range they are bounded, never read past the rows.
TEST_F(FreeLoadSectionsTest, RecordCountsAreBounded) {
    g_CurrentCheck = 1;
    SGirderFreeLoadResult& b = g_GirderResults.effect[1].freeLoads[0];
    b.girder = 1000;
    b.count[1] = 5000;
    b.count2[1] = -7;
    int w[4];
    words(w, 1, 0, 1, 0, 0);
    write(ReportItem::MainGirderFreeReaction, w);
    write(ReportItem::MainGirderFreeMomentShear, w);
    const std::string text = finish("free-girder-bounded.out");
    EXPECT_TRUE(contains(text, "１０本目の主桁"));
    EXPECT_TRUE(contains(text, "10@c"));    // ten rows at most
    EXPECT_FALSE(contains(text, "11@c"));
}
