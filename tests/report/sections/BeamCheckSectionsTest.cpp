// The beam-check sections on small fixtures: each writes its sections into
// a document that is compared byte for byte (CP932, CRLF) with a golden file,
// and the verdicts and edges the fixture is about are checked by name.
//
// Regenerate after a deliberate change with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='BeamCheckSections*'
// and read the diff (iconv -f CP932 -t UTF-8) against the fixture's values.

#include "content/sections/BeamCheckContent.h"

#include "../figures/DxfTestSupport.h"
#include "SectionDocumentTest.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "content/blocks/Blocks.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

class BeamCheckSectionsTest : public SectionDocumentTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item, int word1, int word2) {
        const int words[kItemWordCount] = {word1, word2};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report), m_doc.get());
    }

    void oneMember(int check, double modulus = 1000.0, double web = 2000.0) {
        g_CheckMemberCount[check] = 1;
        SMemberSection& m = g_CheckMembers[check][0];
        m.shapeType = 0;
        m.H = 300, m.B = 300, m.t1 = 10, m.t2 = 15;
        m.unitWeight = 940.0;
        m.secondMoment = 2.04e8;
        m.sectionModulus = modulus * 1000.0;
        m.webArea = web;
    }
};

// A reinforced deck plate: a second member table of one row, the Z + Z_h and
// A_w + A_wh equations, six-column stress tables three characters left.
TEST_F(BeamCheckSectionsTest, ReinforcedDeckPlate) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 0;
    g_CalcConditions.reinforceWithHSection = 1;
    oneMember(0);
    SDeckReinforcement& r = g_DeckReinforcement;
    r.H = 200, r.B = 100, r.t1 = 5.5, r.t2 = 8;
    r.unitWeight = 209.0, r.secondMoment = 1810.0, r.sectionModulus = 181.0, r.webArea = 1012.0;
    g_FloorResults[0].memberEnvelope[0] = {2.0, 10.0, 3.0, 15.0, 120.0, 0.0, 0.0};
    g_FloorResults[1].memberEnvelope[0] = {1.0, 50.0, 15.0, 66.0, 0.0, 27.0, 0.0};
    g_CheckAllowables[0].allowable[0][0] = 140.0;
    g_CheckAllowables[0].allowable[0][1] = 80.0;
    write(ReportItem::MemberProperties, PackHalves(1, 0), 1);
    write(ReportItem::StressCheck, PackHalves(5, 3), 1);
    write(ReportItem::Deflection, PackHalves(6, 3), 1);
    const std::string text = finish("beam-fixture-reinforced-deck.out");
    EXPECT_EQ(occurrences(text, "@Chart_Begin"), 4);
    EXPECT_NE(text.find("２）補強桁"), std::string::npos);
    EXPECT_NE(text.find("{Z+Z_{h}}"), std::string::npos);
    EXPECT_NE(text.find("{A_{w}+A_{wh}}"), std::string::npos);
    EXPECT_NE(text.find("LeftMargin=5;"), std::string::npos); // 8 - 3
    EXPECT_EQ(text.find("たわみ"), std::string::npos);        // deck plates: no deflection
}

// Miscellaneous loads and both handrails on a main girder: parts １ to ４, the
// handrail table with P1 and P2, the five-column summary.
TEST_F(BeamCheckSectionsTest, DeadLoadWithMiscellaneousAndHandrailLoads) {
    g_CurrentCheck = 1;
    oneMember(1);
    SCheckDeadLoad& dead = g_CheckDeadLoads[1];
    dead.miscCount = 2;
    std::strcpy(dead.misc[0].name, "Deck");
    dead.misc[0].intensity = 2.0;
    std::strcpy(dead.misc[1].name, "Pipes");
    dead.misc[1].intensity = 0.5;
    g_HandrailLoad.leftIntensity = 0.3;
    g_HandrailLoad.rightIntensity = 0.4;
    g_HandrailLoad.leftApplied = 0;
    g_HandrailLoad.rightApplied = 1; // only the right one bears: P2 alone, as W_d3 holds
    g_GirderDeadLoads.intensity = 2.5;
    g_GirderDeadLoads.selfWeight[0] = 0.94;
    g_GirderDeadLoads.handrail[0] = 0.4;
    g_GirderDeadLoads.width[0] = 1.5;
    g_GirderDeadLoads.lineLoad[0] = 5.09;
    write(ReportItem::DeadLoad, PackHalves(2, 0), 0);
    const std::string text = finish("beam-fixture-dead-load-parts.out");
    for (const char* part : {"　１）雑荷重", "　２）主桁自重", "　３）手摺荷重", "　４）死荷重"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.find("P1@c"), std::string::npos);
    EXPECT_NE(text.find("P2@c"), std::string::npos);
    EXPECT_NE(text.find("W@_{d1}･a＋W@_{d2}＋W@_{d3}"), std::string::npos);
}

// Conventional units compare kgf/cm² at the two decimals printed: 0.004 over
// the allowable prints as it and is OK, 0.006 over prints above it and is
// OUT; bending and shear each against their own allowable.
TEST_F(BeamCheckSectionsTest, StressesJustOverTheirAllowables) {
    g_UnitSystem = 0;
    g_DataUnitSystem = 0;
    g_CurrentCheck = 1;
    oneMember(1);
    g_CheckMemberCount[1] = 2;
    g_CheckMembers[1][1] = g_CheckMembers[1][0];
    for (int m = 0; m < 2; ++m) {
        g_CheckAllowables[1].allowable[m][0] = 1400.0;
        g_CheckAllowables[1].allowable[m][1] = 800.0;
    }
    g_GirderResults.effect[0].envelope[0].bendingStress = 1400.004;
    g_GirderResults.effect[0].envelope[1].bendingStress = 1400.006;
    g_GirderResults.effect[1].envelope[0].shearStress = 800.004;
    g_GirderResults.effect[1].envelope[1].shearStress = 800.006;
    write(ReportItem::StressCheck, PackHalves(5, 3), 0);
    const std::string text = finish("beam-fixture-stress-over.out");
    EXPECT_EQ(occurrences(text, "OK@c"), 2);
    EXPECT_EQ(occurrences(text, "OUT@c"), 2);
    EXPECT_LT(text.find("OK@c"), text.find("OUT@c"));
}

// A deflection exactly at L / divisor (rounded to 2 decimals) passes; one
// hundredth more fails.
TEST_F(BeamCheckSectionsTest, DeflectionAtTheSpanLimit) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 1;
    g_CalcConditions.deflectionDivisor[0] = 400.0;
    g_CalcConditions.deflectionLimitMm[0] = 25.0;
    g_ShapeData.girderCount = 2;
    g_ShapeData.girderPos[0] = 0.0;
    g_ShapeData.girderPos[1] = 1.75; // L = 1750 mm, L / 400 = 4.375 -> 4.38
    oneMember(0);
    g_CheckMemberCount[0] = 2;
    g_CheckMembers[0][1] = g_CheckMembers[0][0];
    for (int m = 0; m < 2; ++m) {
        g_FloorResults[0].caseMaxima[0][0][m].design = 10.0;
        g_FloorResults[0].caseRecords[0][0][m].spacingIndex[0] = 0;
        g_FloorResults[0].deflectionMoment[m] = 12.5;
    }
    g_FloorResults[0].memberEnvelope[0].deflection = 4.38;
    g_FloorResults[0].memberEnvelope[1].deflection = 4.39;
    g_FloorResults[0].singleWheelFlag[1] = 1;
    g_FloorResults[0].singleWheelLoad[1] = 50.0;
    write(ReportItem::Deflection, PackHalves(6, 3), 1);
    const std::string text = finish("beam-fixture-deflection-limit.out");
    EXPECT_LT(text.find("OK@c"), text.find("OUT@c"));
    EXPECT_NE(text.find("＝ 4.38（mm）以下"), std::string::npos);
    EXPECT_EQ(occurrences(text, "----@c"), 2); // M_l of the single load, P of the other
}

// The main girder's deflection names the members whose moment or point load
// the arbitrary loads give; all members need no numbers, none no note.
TEST_F(BeamCheckSectionsTest, DeflectionFromTheArbitraryLoads) {
    g_CurrentCheck = 1;
    g_ShapeData.span = 8.0;
    oneMember(1);
    g_CheckMemberCount[1] = 3;
    g_CheckMembers[1][1] = g_CheckMembers[1][0];
    g_CheckMembers[1][2] = g_CheckMembers[1][0];
    SGirderEffectBlock& b = g_GirderResults.effect[0];
    const double moments[] = {24.0, 31.5, 40.0};
    for (int m = 0; m < 3; ++m) {
        b.deflectionMoment[m] = moments[m];
        b.envelope[m].deflection = moments[m] * 64.0 * 1e12 / (9.6 * 2.0e5 * 2.04e8);
        b.freeLoads[m].effectTotal = 1.25 * moments[m];   // the free loads govern on the span of 8 m
        b.freeLoads[m].segmentModel = 1;
        b.deflectionSpan[m] = 8.0;
    }
    b.deflectionFromFreeLoads[0] = 1;
    b.deflectionFromFreeLoads[2] = 1;
    g_CalcConditions.youngModulus = 2.0e5;
    write(ReportItem::Deflection, PackHalves(6, 3), 1);
    const std::string mixed = finish("beam-fixture-deflection-free-loads.out");
    EXPECT_EQ(occurrences(mixed, "※ No.1、3のたわみは任意荷重によるもの"), 1);

    reopen();
    b.deflectionFromFreeLoads[1] = 1;
    write(ReportItem::Deflection, PackHalves(6, 3), 1);
    EXPECT_EQ(occurrences(text(), "※ たわみは任意荷重によるもの"), 1);

    reopen();
    std::memset(b.deflectionFromFreeLoads, 0, sizeof b.deflectionFromFreeLoads);
    write(ReportItem::Deflection, PackHalves(6, 3), 1);
    EXPECT_EQ(occurrences(text(), "任意荷重"), 0);
}

// No main girder at all (a damaged project): the width line reads 0.00 and
// nothing is read before the position array.
TEST_F(BeamCheckSectionsTest, ShapeWithoutGirders) {
    g_CurrentCheck = 0;
    g_ShapeData.girderCount = 0;
    write(ReportItem::StructureShape, PackHalves(0, -1), 1);
    const std::string text = finish("beam-fixture-no-girders.out");
    EXPECT_NE(text.find("   0.00 m"), std::string::npos);
    EXPECT_NE(text.find("keijyouPara0.dxf"), std::string::npos);
    EXPECT_EQ(text.find("keijyouAng0.dxf"), std::string::npos);
}

// The shape figures of the main girder are real DXF files the reader takes.
TEST_F(BeamCheckSectionsTest, ShapeFiguresReadBack) {
    g_CurrentCheck = 1;
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[0] = 0.0;
    g_ShapeData.girderPos[1] = 1.5;
    g_ShapeData.girderPos[2] = 3.0;
    g_ShapeData.span = 6.0;
    g_ShapeData.adjacentSpan = 0.0; // no line for it
    g_ShapeData.overhangLeft = 0.0;
    g_ShapeData.overhangRight = 0.5;
    write(ReportItem::StructureShape, PackHalves(0, -1), 1);
    const std::string text = finish("beam-fixture-main-girder-shape.out");
    EXPECT_NE(text.find("支間長"), std::string::npos);
    EXPECT_EQ(text.find("隣接支間長"), std::string::npos);
    EXPECT_EQ(text.find("左側張り出し長"), std::string::npos);
    EXPECT_NE(text.find("右側張り出し長"), std::string::npos);
    for (const char* name : {"keijyouPara1.dxf", "keijyouAng1.dxf"})
        ASSERT_TRUE(figureWritten(name)) << name;
    std::string output;
    bool passed = false;
    if (!RunDxfChecker({m_folder + "keijyouPara1.dxf", m_folder + "keijyouAng1.dxf"}, output, passed))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_TRUE(passed) << output;
}

} // namespace
