#include "content/items/ReportItems.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "print/ReportPrinting.h"
#include "print/render/PrintPage.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "content/pages/PageCursor.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class InputDataPrintTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        g_CommonInputListed = 0;
        g_CurrentCheck = 0;
    }
    // Draws an item from its content from y = 0 and returns the lines it
    // advanced.
    int draw(ReportItem item) {
        bench.dc.Clear();
        y = 0;
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *doc};
        const int words[5] = {};
        EXPECT_TRUE(PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(item), words, g_CurrentCheck)));
        return y / bench.page.LineHeight();
    }
    bool has(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    int indexOf(const std::string& t, int from = 0) const {
        const auto all = TextsOf(bench.dc);
        const auto it = std::find(all.begin() + std::min<long>(from, static_cast<long>(all.size())), all.end(), t);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }
    std::string joined() const {
        std::string out;
        for (const auto& t : TextsOf(bench.dc))
            out += t + "|";
        return out;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = 0;
};

TEST_F(InputDataPrintTest, TitleReadsTheCheckTitleAsTheTableHoldsIt) {
    g_CurrentCheck = kCheckBolt;
    EXPECT_EQ(draw(ReportItem::InputTitle), 2);
    EXPECT_TRUE(has("ﾎﾞﾙﾄの設計の入力データ")) << joined();
    g_CurrentCheck = kCheckFloorSystem;
    draw(ReportItem::InputTitle);
    EXPECT_TRUE(has("床組の設計の入力データ"));
}

TEST_F(InputDataPrintTest, ShapeTableHasARowPerLargerCountAndConditionsFollowTheFlag) {
    g_ShapeData.girderCount = 0;
    g_ShapeData.pileCount = 0;
    const int empty = draw(ReportItem::InputShape);
    g_ShapeData.girderCount = 3;
    g_ShapeData.pileCount = 5;
    g_ShapeData.pilePos[4] = 6.5;
    const int filled = draw(ReportItem::InputShape);
    EXPECT_EQ(filled - empty, 5);   // 2 header rows, then seven rows in all
    EXPECT_TRUE(has("6.500")) << joined();
    // Kind 10 is named as its input screen names it.
    g_CalcConditions.bearingFormulaKind = 10;
    g_CommonInputListed = 1;
    g_CurrentCheck = 2;
    draw(ReportItem::InputShape);
    EXPECT_TRUE(has("首都高速道路－仮設構造物設計基準(平成15年)"));
    for (const char* label : {"たわみ量(床組)", "たわみ量(主桁)", "たわみ量(桁受け)"})
        EXPECT_TRUE(has(label)) << label;
    g_CommonInputListed = 0;
    const int alone = draw(ReportItem::InputShape);
    EXPECT_TRUE(has("たわみ量"));
    EXPECT_FALSE(has("たわみ量(床組)"));
    g_CurrentCheck = 3;
    EXPECT_EQ(draw(ReportItem::InputShape), alone - 1);
    EXPECT_FALSE(has("たわみ量"));
}

TEST_F(InputDataPrintTest, LiveLoadsFollowTheVehicleSelectorsAndTheFlag) {
    struct Case {
        int vehicles;
        bool w3;
        bool b;
        bool d;
        bool p2;
    };
    for (const Case& k : {Case{1, false, false, false, false}, Case{2, false, true, false, false},
                          Case{3, true, true, true, true}}) {
        SCOPED_TRACE(k.vehicles);
        g_CalcConditions.oldTLoadVehicles = k.vehicles;
        g_CalcConditions.tLoadVehicles = k.vehicles;
        draw(ReportItem::InputLiveLoads);
        EXPECT_TRUE(has("W"));
        EXPECT_EQ(has("3"), k.w3) << joined();   // W_3's subscript
        EXPECT_EQ(has("隣接車輌間隔"), k.b);
        EXPECT_EQ(has("連行車輌間隔"), k.d);
        // P_1 (and P_2) of both the A and the B live load, then the old L-load's P.
        const auto texts = TextsOf(bench.dc);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "P"), k.p2 ? 5 : 3);
    }
    g_CurrentCheck = 2;
    g_TLoads[2].increaseFactor[2][1] = 1.25;
    g_CommonInputListed = 1;
    draw(ReportItem::InputLiveLoads);
    EXPECT_TRUE(has("中間杭"));
    EXPECT_TRUE(has("1.250"));
    g_CommonInputListed = 0;
    draw(ReportItem::InputLiveLoads);
    EXPECT_FALSE(has("中間杭"));
    EXPECT_TRUE(has("1.250"));
    EXPECT_TRUE(has("　走行方向と主桁方向が直角な場合"));
    g_CurrentCheck = 4;
    draw(ReportItem::InputLiveLoads);
    EXPECT_FALSE(has("断面力に掛ける係数"));
}

// Each axle spacing stands between the two axles it separates: three axles
// show both their spacings, as the viewer document does; a stored spacing
// past the last axle is none.
TEST_F(InputDataPrintTest, TruckCraneAxlesShowEverySpacing) {
    g_TruckCrane.axleCount = 3;
    g_TruckCrane.axleSpacing[0] = 3.8;
    g_TruckCrane.axleSpacing[1] = 1.35;
    g_TruckCrane.axleSpacing[2] = 9.9;
    draw(ReportItem::InputCraneLoads);
    EXPECT_TRUE(has("3.800") && has("1.350")) << joined();
    EXPECT_FALSE(has("9.900"));
}

TEST_F(InputDataPrintTest, EnteredBearingIsAForceAndListsPileMembersWhenAlone) {
    g_CalcConditions.bearingFormulaKind = 11;
    g_CurrentCheck = kCheckPile;
    g_CheckMemberCount[kCheckPile] = 2;
    g_PileMembers[1][1].directAllowableBearing = 80.5;
    draw(ReportItem::InputSoilLayers);
    EXPECT_TRUE(has("杭の許容支持力（tf）")) << joined();
    EXPECT_TRUE(has("部材 2 80.500"));
    g_CommonInputListed = 1;
    g_UnitSystem = 1;
    draw(ReportItem::InputSoilLayers);
    EXPECT_TRUE(has("杭の許容支持力（kN）")) << joined();
    EXPECT_FALSE(has("部材 1 0.000"));
    // A stored layer count past the arrays is bounded.
    g_CalcConditions.bearingFormulaKind = 1;
    g_SoilLayers.layerCount = 400;
    EXPECT_EQ(draw(ReportItem::InputSoilLayers), 2 + 3 + 40);
}

TEST_F(InputDataPrintTest, LoadSettingsListEnabledCasesKindByKind) {
    g_CurrentCheck = 1;
    draw(ReportItem::InputLoadSettings);
    EXPECT_TRUE(has("活荷重は選択されていません。"));
    SLiveLoadSetting& s = g_LiveLoadSettings[1];
    s.enabled[0][9] = 1;
    s.enabled[1][0] = 1;
    s.enabled[0][0] = 1;
    s.rangeStartAcross[1][0] = -1.5;
    s.rangeEndAcross[1][0] = 4;
    draw(ReportItem::InputLoadSettings);
    const int parallel = indexOf("平行");
    const int orthogonal = indexOf("直交");
    const int lLoad = indexOf("---");
    EXPECT_TRUE(parallel >= 0 && parallel < orthogonal && orthogonal < lLoad) << joined();
    EXPECT_TRUE(has(" 1.500～ 4.000"));
    EXPECT_TRUE(has("指定無し"));
}

TEST_F(InputDataPrintTest, PileWidthPrintsInTheUnitsOfEachSystem) {
    g_CurrentCheck = kCheckPile;
    g_CheckMemberCount[kCheckPile] = 1;
    g_PileMembers[1][0].pileWidth = 500;
    g_UnitSystem = 1;
    draw(ReportItem::InputPileMember);
    EXPECT_TRUE(has(" 500")) << joined();
    g_UnitSystem = 0;
    draw(ReportItem::InputPileMember);
    EXPECT_TRUE(has(" 50.0"));
}

TEST_F(InputDataPrintTest, BracingAndBoltInput) {
    g_CurrentCheck = kCheckBracing;
    g_CheckMemberCount[kCheckBracing] = 1;
    g_BracingData.memberForceKind = 0;
    draw(ReportItem::InputBraceConditions);
    EXPECT_TRUE(has("引張材で設計する"));
    EXPECT_TRUE(has("高さ"));
    g_BracingData.memberForceKind = 1;
    draw(ReportItem::InputBraceConditions);
    EXPECT_TRUE(has("圧縮材で設計する"));
    g_CurrentCheck = kCheckHorizontalTie;
    draw(ReportItem::InputBraceConditions);
    EXPECT_FALSE(has("高さ"));
    EXPECT_FALSE(has("設計方法"));

    g_CurrentCheck = kCheckBolt;
    g_CheckMemberCount[kCheckBolt] = 1;
    g_BoltData.requiredCount[0] = 3.25;   // the 1e-10 nudge rounds it up
    g_BoltData.boltDiameter[0] = 22;
    draw(ReportItem::InputBoltMember);
    EXPECT_TRUE(has(" 3.3")) << joined();
    EXPECT_TRUE(has(" 22"));
}

// The conditions name the trial patterns, the pile calculation, the k_H
// mode and the girder-support unit, as the viewer document does; the
// girder-support members show what was entered: a share or a count.
TEST_F(InputDataPrintTest, ConditionsAndSharesListWhatWasEntered) {
    g_CalcConditions.trialPatternAlong = 1;
    g_CalcConditions.trialPatternAcross = 0;
    g_CalcConditions.pileCalcType = 1;
    g_CalcConditions.machineryHorizontalLoad = 1;
    g_CalcConditions.kHMode = 1;
    draw(ReportItem::InputShape);
    for (const char* text : {"荷重トライアルパターン", "限定", "すべて", "支柱下端の断面力算出",
                             "杭列に作用する反力×0.15", "自動算出", "桁受本数",
                             // the viewer's labels, to the character
                             "　Ｔ荷重（Ａ･Ｂ活荷重）の扱い", "　Ｔ荷重（Ａ･Ｂ活荷重）の載荷台数"})
        EXPECT_TRUE(has(text)) << text << " in " << joined();

    g_CurrentCheck = kCheckGirderSupport;
    g_CheckMemberCount[kCheckGirderSupport] = 1;
    g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 3.0;
    draw(ReportItem::InputCheckedMember);
    EXPECT_TRUE(has("本数") && has("本") && has("3")) << joined();
    EXPECT_FALSE(has("  3.000"));
    g_CalcConditions.girderSupportInputMode = 1;
    draw(ReportItem::InputCheckedMember);
    EXPECT_TRUE(has("分担率") && has("％") && has("  3.000")) << joined();
}

// k_H is an input only when entered; computed, the soil layers' moduli of
// deformation it comes from are listed instead. A supporting pile has
// neither, nor members.
TEST_F(InputDataPrintTest, PileConditionsListKHOrTheModuliItComesFrom) {
    g_CurrentCheck = kCheckPile;
    g_UnitSystem = 1;
    g_PileConditions.kH = 0.03;
    g_SoilLayers.layerCount = 2;
    g_SoilLayers.depth[0] = 3.0;
    g_SoilLayers.depth[1] = 8.0;
    g_SoilLayers.deformationModulus[0] = 22400.0;
    g_SoilLayers.deformationModulus[1] = 8400.0;
    g_CalcConditions.kHMode = 0;
    draw(ReportItem::InputCalcConditions);
    EXPECT_TRUE(has("＝  0.0300 N/mm^3") || joined().find("0.0300") != std::string::npos) << joined();
    EXPECT_EQ(joined().find("変形係数"), std::string::npos);
    g_CalcConditions.kHMode = 1;
    draw(ReportItem::InputCalcConditions);
    EXPECT_EQ(joined().find("0.0300"), std::string::npos) << joined();
    EXPECT_TRUE(has("変形係数") && has("  22400") && has("   8400")) << joined();
    g_CalcConditions.pileCalcType = 1;
    draw(ReportItem::InputCalcConditions);
    EXPECT_FALSE(has("ヤング係数"));
    EXPECT_EQ(draw(ReportItem::InputPileMember), 0);
}

TEST_F(InputDataPrintTest, BracingAndTiesListTheirTiersAndSets) {
    g_BracingData.tierCount = 2;
    g_BracingData.setCount = 3;
    g_TieData.tierCount = 1;
    g_TieData.tieCount = 2;
    g_CurrentCheck = kCheckBracing;
    draw(ReportItem::InputBraceConditions);
    EXPECT_TRUE(has("段数") && has("組数") && has("＝       2") && has("＝       3")) << joined();
    g_CurrentCheck = kCheckHorizontalTie;
    draw(ReportItem::InputBraceConditions);
    EXPECT_TRUE(has("段数") && has("本数") && has("＝       1") && has("＝       2")) << joined();
}

// A girder support with five members, computed allowables and entered
// reactions of ten girders runs past one sheet: the sheet printer continues
// it on the next.
TEST_F(InputDataPrintTest, LongMemberInputContinuesOnTheNextSheet) {
    g_CurrentCheck = kCheckGirderSupport;
    g_CheckMemberCount[kCheckGirderSupport] = 5;
    g_CalcConditions.autoAllowableStress = 1;
    g_CalcConditions.computeGirderReactions = 0;
    g_ShapeData.girderCount = 10;
    EXPECT_GT(draw(ReportItem::InputCheckedMember), kLinesPerSheet);

    PrintItemTable table;
    doc->m_reportItems[0] = {1006, 1, 1006, kCheckGirderSupport, {}};
    ReportPrinting printing(*doc, table);
    constexpr halvane::draw::PageMetrics kA4{600, 600, 4961, 7016, 0, 0, 4961, 7016};
    EXPECT_EQ(printing.MeasureSheets(kA4, 1, 1), 2);
}

// Both examples with their input data listed: every input item draws
// within its own page or is measured as continuing, and nothing below
// where it stops.
TEST_F(InputDataPrintTest, ExampleInputItemsStayOnTheirPages) {
    // The input items are content: any print table draws them.
    PrintItemTable table;
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        ProjectDocument::ResetDesignData();
        auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int check, const std::string&) { ADD_FAILURE() << check; });
        document->m_viewerOutput = 1;
        for (int check = 0; check < kDesignCheckCount; ++check)
            document->m_outputInclude[check] = 1;
        document->m_outputInputData = 1;
        document->m_outputSummary = 0;
        ReportOutput report(*document);
        report.BuildPageList();
        std::set<int> seen;
        for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
            if (f.code >= 1000 && f.code <= 1011)
                seen.insert(f.code);
            EXPECT_FALSE(f.drawsBelow) << "item " << f.code;
            // A place the page list keeps, or the first load of an L load
            // in the pile's tables, is counted at no lines and prints nothing.
            if (f.countedLines == 0 && f.advancedLines == 0)
                continue;
            EXPECT_GT(f.advancedLines, 0) << "item " << f.code;
            // An item the list counts taller than a sheet (a dead-load
            // reaction with its three figure pairs) goes on over the next.
            EXPECT_LE(f.advancedLines, std::max(kLinesPerSheet, f.countedLines)) << "item " << f.code;
        }
        EXPECT_EQ(seen.size(), 12u);
    }
}

} // namespace
