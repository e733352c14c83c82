// The girder-support sections on small fixtures: each writes its sections
// into a document compared byte for byte with a golden file, and the edges
// the fixture is about are checked by name.

#include "content/sections/GirderSupportContent.h"

#include "SectionTestSupport.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "data/ResultRecords.h"
#include "report/document/ContentWriter.h"

#include <cstring>

namespace {

class GirderSupportSectionsTest : public ReportSectionTest {
protected:
    void SetUp() override {
        ReportSectionTest::SetUp();
        g_CurrentCheck = kCheckGirderSupport;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[0] = 0.0, g_ShapeData.girderPos[1] = 1.5, g_ShapeData.girderPos[2] = 3.0;
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[0] = 0.5, g_ShapeData.pilePos[1] = 2.5;
        g_CalcConditions.computeGirderReactions = 1;
        g_CheckMemberCount[kCheckGirderSupport] = 2;
        for (int m = 0; m < 2; ++m) {
            SMemberSection& s = g_CheckMembers[kCheckGirderSupport][m];
            s.shapeType = 0;
            s.H = 300, s.B = 300, s.t1 = 10, s.t2 = 15;
            s.shareOrCount = m == 0 ? 60.0 : 2.0;
        }
        SSelfWeightEntry& girder = g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight;
        setSectionName(girder, "H-400");
        girder.H = 400, girder.B = 400, girder.t1 = 13, girder.t2 = 21;
        girder.intensity = 1.72;
        SSupportDeadLoads& dl = g_GirderSupportDeadLoads;
        dl.girderSelfWeight = 1.65;
        dl.supportSelfWeight[0] = dl.supportSelfWeight[1] = 0.94;
        for (int g = 0; g < 3; ++g) {
            dl.width[g] = g == 1 ? 1.5 : 0.75;
            dl.unitReaction[g] = 8.0;
            dl.selfWeight[g] = 1.65;
            dl.selfReaction[g] = 13.2;
            dl.total[g] = 13.2;
        }
    }
    // The item as the viewer document writes it.
    void write(ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        write(item, words);
    }
    void write(ReportItem item, const int* words) {
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report), m_doc.get());
    }
    void misc(int count) {
        SCheckDeadLoad& dead = g_CheckDeadLoads[kCheckGirderSupport];
        dead.miscCount = count;
        const char* names[] = {"Deck", "Pipes"};
        for (int i = 0; i < count; ++i) {
            std::strcpy(dead.misc[i].name, names[i]);
            dead.misc[i].intensity = i == 0 ? 2.0 : 0.5;
        }
    }
};

} // namespace

// Without miscellaneous loads the parts are the girder's and the support's
// self weight and the handrail load (１ to ３). Only the left handrail load:
// one row P1; only the right: P1 and P2; Σ is P1 + P2 both times. Every
// handrail table is followed by a page break in the girder-support chapter.
TEST_F(GirderSupportSectionsTest, DeadLoadPartsAndHandrailRows) {
    g_HandrailLoad.leftIntensity = 0.3;
    g_HandrailLoad.rightIntensity = 0.0;
    g_GirderSupportDeadLoads.leftApplied = 1;
    write(ReportItem::GirderSupportDeadLoad, PackHalves(0, 0), 1);
    g_HandrailLoad.leftIntensity = 0.0;
    g_HandrailLoad.rightIntensity = 0.4;
    g_GirderSupportDeadLoads.leftApplied = 0;
    g_GirderSupportDeadLoads.rightApplied = 1;
    write(ReportItem::GirderSupportDeadLoad, PackHalves(0, 0), 1);
    m_file.WriteReportText(0, "次");   // a break shows before what follows it
    const std::string text = finish("support-fixture-dead-load-parts.out");
    for (const char* part : {"　１）主桁自重", "　２）桁受け自重", "　３）手摺荷重"})
        EXPECT_EQ(occurrences(text, part), 2) << part;
    EXPECT_FALSE(contains(text, "雑荷重"));
    EXPECT_EQ(occurrences(text, "P1@c"), 2);
    EXPECT_EQ(occurrences(text, "P2@c"), 1);
    EXPECT_TRUE(contains(text, "Σ@c;;   0.30@c;"));
    EXPECT_TRUE(contains(text, "Σ@c;;   0.40@c;"));
    EXPECT_EQ(occurrences(text, "@f;"), 2);
}

// Miscellaneous loads come first; their Σ is the calculated W_d1 whenever
// there is one, even where it differs from the listed entries.
TEST_F(GirderSupportSectionsTest, MiscellaneousLoadsTakePartOne) {
    misc(2);
    g_GirderSupportDeadLoads.intensity = 2.7;
    write(ReportItem::GirderSupportDeadLoad, PackHalves(0, 0), 0);
    const std::string text = finish("support-fixture-dead-load-misc.out");
    EXPECT_TRUE(contains(text, "　１）雑荷重"));
    EXPECT_TRUE(contains(text, "　４）桁受け自重") == false);
    EXPECT_TRUE(contains(text, "　３）桁受け自重"));
    EXPECT_TRUE(contains(text, "Σ@c;;   2.70@c;"));
    EXPECT_FALSE(contains(text, "@f;"));
}

// Entered reactions: item 209 lists them per girder for both effects and
// item 210 writes nothing at all.
TEST_F(GirderSupportSectionsTest, EnteredReactions) {
    g_CalcConditions.computeGirderReactions = 0;
    // Read from the entered record: the calculation's copy in its case
    // record is missing when every girder stands on a pile.
    for (int g = 0; g < 3; ++g) {
        g_GirderReactions.reactionForMoment[g] = 100.0 + g;
        g_GirderReactions.reactionForShear[g] = 200.0 + g;
    }
    write(ReportItem::MainGirderReactionTitle, 0, 0);
    write(ReportItem::DeadLoadReaction, PackHalves(0, 0), 1);
    const std::string text = finish("support-fixture-entered-reactions.out");
    EXPECT_TRUE(contains(text, "①最大曲げモーメントが発生する時の主桁反力"));
    EXPECT_TRUE(contains(text, "②最大せん断力が発生する時の主桁反力"));
    EXPECT_TRUE(contains(text, " 102.00@c"));
    EXPECT_TRUE(contains(text, " 202.00@c"));
    EXPECT_EQ(occurrences(text, "P ：主桁反力（kN）"), 2);
    EXPECT_FALSE(contains(text, "死荷重による主桁反力"));
    EXPECT_FALSE(contains(text, "@Grap"));
}

// Calculated reactions: item 209 is its heading alone; item 210 draws the
// figure pairs and lists the reactions in 9 columns, or in 13 columns on a
// page of their own at margin 0 when a handrail load acts.
TEST_F(GirderSupportSectionsTest, DeadLoadReactions) {
    write(ReportItem::MainGirderReactionTitle, 0, 0);
    write(ReportItem::DeadLoadReaction, PackHalves(0, 0), 1);
    misc(1);
    g_GirderSupportDeadLoads.intensity = 2.0;
    g_GirderSupportDeadLoads.rightApplied = 1;
    g_GirderSupportDeadLoads.handrail2[2] = 0.4;
    g_GirderSupportDeadLoads.handrail2Reaction[2] = 3.2;
    write(ReportItem::DeadLoadReaction, PackHalves(0, 1), 1);
    const std::string text = finish("support-fixture-dead-load-reactions.out");
    EXPECT_TRUE(contains(text, "（１）死荷重による主桁反力"));
    EXPECT_TRUE(contains(text, "（２）死荷重による主桁反力"));
    EXPECT_TRUE(contains(text, "Column=10;"));
    EXPECT_TRUE(contains(text, "Column=14;"));
    EXPECT_TRUE(contains(text, "@f;\r\n@Chart_Begin;"));
    EXPECT_TRUE(contains(text, "LeftMargin=0;VAlign"));
    EXPECT_EQ(occurrences(text, "{@Grap=ketadeadloaddispparas2.dxf;}"), 2);
    EXPECT_EQ(occurrences(text, "{@Grap=ketadeadloaddispparaz2.dxf;}"), 1);
    EXPECT_EQ(occurrences(text, "{@Grap=ketadeadloaddispparatesuri2.dxf;}"), 1);
    EXPECT_TRUE(contains(text, "P_{d} ＝ P_{d1}＋P_{d2}＋P_{d3}＋P_{d4}"));
    EXPECT_TRUE(figureWritten("ketadeadloaddispangltesuri2.dxf"));
}

// Share-ratio mode prints three decimals under "％", count mode whole
// numbers under "本", each with its own note.
TEST_F(GirderSupportSectionsTest, ForcesPerGirderSupport) {
    SGirderSupportEffectResults& moment = g_GirderSupportResults.effect[0];
    SGirderSupportEffectResults& shear = g_GirderSupportResults.effect[1];
    moment.members[0] = {1.48, 50.0, 0.0, 51.48, 0.0, 0.0, 0.0};
    shear.members[1] = {2.1, 30.0, 0.0, 32.1, 0.0, 0.0, 0.0};
    g_GirderSupportDeadLoads.selfWeightMoment[0] = 1.48;
    g_GirderSupportDeadLoads.selfWeightShear[1] = 2.1;
    write(ReportItem::GirderSupportMomentShearHeading, 0, PackHalves(0, 0));
    write(ReportItem::GirderSupportSelfWeightForces, PackHalves(0, 0), PackHalves(1, 0));
    g_CalcConditions.girderSupportInputMode = 1;
    write(ReportItem::GirderSupportForceTotal, PackHalves(0, 2), PackHalves(1, 0));
    write(ReportItem::GirderSupportMomentShearHeading, 0, PackHalves(0, 1));
    write(ReportItem::GirderSupportSelfWeightForces, PackHalves(0, 0), PackHalves(1, 1));
    g_CalcConditions.girderSupportInputMode = 0;
    write(ReportItem::GirderSupportForceTotal, PackHalves(0, 2), PackHalves(1, 1));
    const std::string text = finish("support-fixture-forces.out");
    EXPECT_TRUE(contains(text, " 60.000@c"));
    EXPECT_TRUE(contains(text, "％@c"));
    EXPECT_TRUE(contains(text, ";2@c;"));
    EXPECT_TRUE(contains(text, "本@c"));
    EXPECT_TRUE(contains(text, "分担率：全曲げモーメントのうち桁受け１本当たりが受け持つモーメントの分担率"));
    EXPECT_TRUE(contains(text, "本数　：全せん断力を受け持つ桁受けの本数"));
    EXPECT_TRUE(contains(text, "  51.48@c"));
    EXPECT_TRUE(contains(text, "  32.10@c"));
}

// Every main girder on a pile: item 28 stands for the moment cases.
TEST_F(GirderSupportSectionsTest, AllGirdersOnPiles) {
    const int words[5] = {0, 1, 0, PackHalves(0, 1), 0};
    write(ReportItem::GirderSupportNoMoment, words);
    const std::string text = finish("support-fixture-no-moment.out");
    EXPECT_TRUE(contains(text, "（２）主桁反力による最大曲げモーメント"));
    EXPECT_TRUE(contains(text, "主桁が全て杭に載っているためモーメントは発生しない。"));
}

// Item 24: the first entry of an effect opens the sub-section; the
// arbitrary loads have their caption without live loads; entered reactions
// have no caption. Item 98 lists each enabled case and the arbitrary loads.
TEST_F(GirderSupportSectionsTest, CasesAndResultList) {
    SGirderSupportEffectResults& shear = g_GirderSupportResults.effect[1];
    SGirderSupportCase& crane = shear.cases[0][3];
    crane.forceRows[0][0] = -0.5, crane.forceRows[0][1] = 80.0, crane.forceRows[0][2] = 60.0;
    crane.forceRows[1][0] = 2.0, crane.forceRows[1][1] = 40.0, crane.forceRows[1][2] = 10.0;
    crane.caseMax = 70.0;
    crane.governingSegment = 1;
    shear.freeLoads.forceRows[0][0] = 1.0, shear.freeLoads.forceRows[0][1] = 12.0;
    shear.freeLoads.forceRows[0][2] = 6.0;
    shear.freeLoads.maximum = 6.0;
    g_FreeLoads[kCheckGirderSupport].count = 1;

    // No live loads enabled: the arbitrary-load entry still has its caption.
    const int arbitrary[5] = {PackHalves(0, 1), 1, PackHalves(0, 0), PackHalves(16, 2), 0};
    write(ReportItem::GirderSupportMomentShear, arbitrary);
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][3] = 1;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][9] = 1;
    const int craneEntry[5] = {PackHalves(1, 1), 1, PackHalves(0, 0), PackHalves(4, 2), 0};
    write(ReportItem::GirderSupportMomentShear, craneEntry);
    const int list[5] = {PackHalves(2, 1), 1, 0, 0, 0};
    write(ReportItem::GirderSupportResultList, list);
    // Entered reactions: the same entry without its caption.
    g_CalcConditions.computeGirderReactions = 0;
    write(ReportItem::GirderSupportMomentShear, craneEntry);
    const std::string text = finish("support-fixture-cases.out");

    EXPECT_EQ(occurrences(text, "（３）主桁反力による最大せん断力"), 1);
    EXPECT_EQ(occurrences(text, "　１）任意荷重が載荷する場合"), 1);
    EXPECT_EQ(occurrences(text, "クローラクレーンが走行時において主桁に対し平行に載荷する場合"), 1);
    // Rows up to the first empty position; the segment counted from the
    // first pile, which stands inside the girders here.
    EXPECT_TRUE(contains(text, "@Grap=msketaloaddisp_2_1_0_15_0_1.dxf;"));
    EXPECT_TRUE(contains(text, "@Grap=msketaloaddisp_2_1_0_3_1_2.dxf;"));
    EXPECT_TRUE(contains(text, "@Grap=msketadanmendisp_2_1_0_15_0_1_300.dxf;"));
    EXPECT_TRUE(contains(text, " 0.500@c;  80.00@c;  60.00@c;"));
    EXPECT_TRUE(contains(text, "Σ@c;;;  70.00@c;"));
    EXPECT_TRUE(contains(text, "　３）計算結果一覧"));
    EXPECT_TRUE(contains(text, "---@c"));
    EXPECT_TRUE(contains(text, "任意荷重@c"));
    EXPECT_TRUE(contains(text, "kN@c;\r\n"));
    EXPECT_TRUE(contains(text, "S@_{l}  ：主桁反力による最大せん断力（kN）"));
    EXPECT_TRUE(figureWritten("msketaloaddisp_2_1_0_3_1_2.dxf"));
    EXPECT_TRUE(figureWritten("msketadanmendisp_2_1_0_3_1_2_200.dxf"));
}
