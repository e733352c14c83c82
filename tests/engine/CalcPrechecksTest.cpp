#include "engine/CalcPrechecks.h"

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "engine/superstructure/AllowableStress.h"
#include "engine/superstructure/MainGirder.h"
#include "input/SoilLayerTable.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr const char* kMsgCrawler = "ｸﾛｰﾗｸﾚｰﾝの荷重ﾃﾞｰﾀを設定してください。";
constexpr const char* kMsgOutside =
    "形状に対して不正な任意荷重位置が設定されています。\n任意荷重の載荷位置を設定してください｡";

// A small structure: girders at 0, 2, 4 m (transverse extent 4), spans
// 1 + 10 + 8 + 1 m (longitudinal extent 20, the main span ends at 11).
class CalcPrechecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 1;
        zero(g_ShapeData);
        zero(g_CalcConditions);
        g_CalcConditions.trialInterval = 0.1;  // a new project's, within its range
        g_CalcConditions.floorDeckSteel = 1;   // H-steel: no live-load share asked
        for (int k = 0; k < 3; ++k) {   // a new project's deflection divisors and limits
            g_CalcConditions.deflectionDivisor[k] = 400.0;
            g_CalcConditions.deflectionLimitMm[k] = 25.0;
        }
        zero(g_LiveLoadSettings);
        zero(g_CrawlerCrane);
        zero(g_TruckCrane);
        zero(g_FreeLoads);
        zero(g_SoilLayers);
        zero(g_CheckMemberCount);
        zero(g_CheckMembers);
        g_PileConditions = SPileHeadConditions{};
        g_PileConditions.youngModulus = 2.0e5;   // N/mm2, within the pile screen's range
        g_PileConditions.kH = 0.01;
        g_PileConditions.safetyFactor = 3.0;
        for (SPileMember& p : g_PileMembers[1])
            p = SPileMember{500.0, 250000.0, 2000.0, 0.0, 10.0, 0.0, 500.0};
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
        g_ShapeData.overhangLeft = 1.0;
        g_ShapeData.span = 10.0;
        g_ShapeData.adjacentSpan = 8.0;
        g_ShapeData.overhangRight = 1.0;
        // Loads and dead loads as their screens admit them, so that each
        // test sees only the input it spoils.
        for (STLoad& t : g_TLoads)
            t = soundTLoad();
        for (SLLoad& l : g_LLoads)
            l = SLLoad{0, 0, 10.0, 3.5, 3.5, 10.0};
        zero(g_CheckDeadLoads);
        for (SCheckDeadLoad& d : g_CheckDeadLoads)
            d.girderSelfWeight.intensity = d.supportSelfWeight.intensity = 1.0;
    }
    void TearDown() override { g_UnitSystem = m_savedUnitSystem; }

    // Weights in kN; weightScale 0.1 gives them in tf.
    static STLoad soundTLoad(double weightScale = 1.0) {
        STLoad t{};
        const double values[7] = {100.0 * weightScale, 100.0 * weightScale, 100.0 * weightScale, 1.75, 1.0, 4.0, 3.0};
        std::copy(values, values + 7, t.loadData);
        for (auto& check : t.increaseFactor)
            check[0] = check[1] = 1.0;
        return t;
    }

    template <typename T>
    static void zero(T& record) {
        std::memset(&record, 0, sizeof record);
    }

    // One arbitrary load of check k.
    static void setLoad(int k, int type, double startAcross, double endAcross, double startAlong,
                        double endAlong) {
        SFreeLoads& f = g_FreeLoads[k];
        f.count = 1;
        f.type[0] = type;
        f.startAcross[0] = startAcross;
        f.endAcross[0] = endAcross;
        f.startAlong[0] = startAlong;
        f.endAlong[0] = endAlong;
        f.loadShare = 1.0;   // deck plates carry the whole load
        // Every load of the array with an intensity and a depth (on the
        // floor system) its screen admits.
        for (double& q : f.value1)
            q = 1.0;
        for (double& depth : f.value5)
            depth = 1.0;
    }

    static void setLayer(int formula, double unitWeight) {
        g_CalcConditions.bearingFormulaKind = formula;
        g_SoilLayers.layerCount = 1;
        g_SoilLayers.depth[0] = 5.0;
        g_SoilLayers.nValue[0] = 10;
        g_SoilLayers.unitWeight[0] = unitWeight;
        g_SoilLayers.deformationModulus[0] = 100.0;
    }

private:
    int m_savedUnitSystem = 0;
};

TEST_F(CalcPrechecksTest, StructureOutsideWhatTheShapeScreenAdmitsIsSentBack) {
    // A damaged file can hold any geometry; the 5 mm walks would run for hours
    // over a span of kilometres.
    struct Case {
        const char* what;
        void (*damage)();
        const char* message;
    };
    const Case cases[] = {
        {"span", [] { g_ShapeData.span = 7868.0; }, "支間長を 0.00 ～ 30.00 の範囲で入力してください。"},
        {"overhang", [] { g_ShapeData.overhangRight = 2.5; }, "右側張り出し長を 0.00 ～ 2.00 の範囲で入力してください。"},
        {"nan", [] { g_ShapeData.adjacentSpan = std::nan(""); }, "隣接支間長を 0.00 ～ 30.00 の範囲で入力してください。"},
        {"girders", [] { g_ShapeData.girderPos[2] = 1.9; },
         "No.2 ～ No.3 間に不正な入力があります。\n\n主桁位置を主桁左端基準で入力してください。設置間隔（0.30 ～ 7.00）"},
        {"piles", [] {
             g_ShapeData.pileCount = 2;
             g_ShapeData.pilePos[1] = 40.0;
         },
         "No.1 ～ No.2 間に不正な入力があります。\n\n主桁左端基準で杭位置を入力してください。杭間隔（0.30 ～ 30.00）"},
        {"far pile", [] {
             g_ShapeData.pileCount = 1;
             g_ShapeData.pilePos[0] = 1e15;
         },
         "主桁位置と杭位置の配置に不正があります。入力値を確認してください。"},
    };
    EXPECT_FALSE(CheckLoadDataBeforeCalc(0).refused());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.damage();
        for (int check = 0; check < kLiveLoadCheckCount; ++check) {
            const CalcRefusal refusal = CheckLoadDataBeforeCalc(check);
            EXPECT_EQ(refusal.message, c.message);
            EXPECT_EQ(refusal.command, 32771);
        }
    }
}

// A T-load spacing of kilometres made the walks across the girder support
// run for minutes; spacings the vehicle count does not use are not looked at.
TEST_F(CalcPrechecksTest, TLoadSpacingsOutsideWhatTheirScreensAdmitAreSentBack) {
    struct Case {
        const char* what;
        int kind;
        int vehicles;
        int index;
        double value;
        const char* message;   // nullptr: nothing refused
        int command;
    };
    const Case cases[] = {
        {"wheels of B", 2, 1, 3, 1e300, "車輪間隔を 1.00 ～ 3.00 の範囲で入力してください。", 32831},
        {"vehicles of A", 1, 2, 4, std::nan(""), "隣接車輌間隔を 0.50 ～ 5.00 の範囲で入力してください。", 32830},
        {"axles of the old", 0, 1, 5, 11.0, "前後輪距離を 2.00 ～ 10.00 の範囲で入力してください。", 32775},
        {"following old", 0, 3, 6, 0.0, "連行車輌間隔を 1.00 ～ 50.00 の範囲で入力してください。", 32775},
        {"one vehicle has no vehicle spacing", 1, 1, 4, 1e300, nullptr, 0},
        {"two old vehicles do not follow", 0, 2, 6, 1e300, nullptr, 0},
        {"no vehicle count places no wheel", 2, 0, 3, 1e300, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zero(g_LiveLoadSettings);
        for (STLoad& t : g_TLoads)
            t = soundTLoad();
        g_CalcConditions.oldTLoadVehicles = g_CalcConditions.tLoadVehicles = c.vehicles;
        g_TLoads[c.kind].loadData[c.index] = c.value;
        EXPECT_FALSE(CheckLoadDataBeforeCalc(0).refused());   // not enabled
        g_LiveLoadSettings[0].enabled[1][c.kind] = 1;
        const CalcRefusal refusal = CheckLoadDataBeforeCalc(0);
        EXPECT_EQ(refusal.message, c.message ? c.message : "");
        EXPECT_EQ(refusal.command, c.command);
    }
}

// Every T-load case is a pattern of unit wheels scaled by W1 or P1 and
// shaped by W2 / W1, W3 / W1 or P2 / P1: a first weight of 0 made the whole
// load vanish, the heavier vehicles with it. It is sent back to its screen
// with the screen's range (kN here, tf in conventional units, where a weight
// still starts at 1); a later weight of the old T-load of 0 is a load of 0
// and calculates, the A and B loads' P2 starts at 1 like P1.
TEST_F(CalcPrechecksTest, TLoadWeightsTheCasesAreScaledByAreSentBack) {
    struct Case {
        const char* what;
        int units;
        int kind;
        int vehicles;
        int index;
        double value;
        const char* message;   // nullptr: nothing refused
        int command;
    };
    const char* w1 = "１台当たりの総荷重 Ｗ１を 1.00 ～ 500.00 の範囲で入力してください。";
    const Case cases[] = {
        {"old W1 of 0", 1, 0, 3, 0, 0.0, w1, 32775},
        {"old W1 of 0, one vehicle", 1, 0, 1, 0, 0.0, w1, 32775},
        {"old W1 in tf", 0, 0, 2, 0, 0.0, "１台当たりの総荷重 Ｗ１を 1.00 ～ 50.00 の範囲で入力してください。", 32775},
        {"P1 of A of 0.5 tf", 0, 1, 1, 0, 0.5, "１組当たりの荷重 Ｐ１を 1.00 ～ 50.00 の範囲で入力してください。", 32830},
        {"P1 of A of 1 tf", 0, 1, 1, 0, 1.0, nullptr, 0},
        {"old W1 not a number", 1, 0, 1, 0, std::nan(""), w1, 32775},
        {"old W2 negative", 1, 0, 3, 1, -10.0, "１台当たりの総荷重 Ｗ２を 0.00 ～ 500.00 の範囲で入力してください。", 32775},
        {"old W3 absurd", 1, 0, 3, 2, 1e300, "１台当たりの総荷重 Ｗ３を 0.00 ～ 500.00 の範囲で入力してください。", 32775},
        {"P1 of A 0", 1, 1, 3, 0, 0.0, "１組当たりの荷重 Ｐ１を 1.00 ～ 500.00 の範囲で入力してください。", 32830},
        {"P1 of B 0", 1, 2, 1, 0, 0.0, "１組当たりの荷重 Ｐ１を 1.00 ～ 500.00 の範囲で入力してください。", 32831},
        {"P2 of B absurd", 1, 2, 3, 1, 1e308, "１組当たりの荷重 Ｐ２を 1.00 ～ 500.00 の範囲で入力してください。", 32831},
        {"old W3 of 0 is a load of 0", 1, 0, 3, 2, 0.0, nullptr, 0},
        {"old W2 of 0 before a W3 of 100", 1, 0, 3, 1, 0.0,
         "Ｗ2とＷ3の荷重が  Ｗ2 ＞ Ｗ3\n\nの関係を満たすように入力してください。", 32775},
        {"P2 of A of 0, fully loaded", 1, 1, 3, 1, 0.0, "１組当たりの荷重 Ｐ２を 1.00 ～ 500.00 の範囲で入力してください。", 32830},
        {"P2 of B of 0, fully loaded", 1, 2, 3, 1, 0.0, "１組当たりの荷重 Ｐ２を 1.00 ～ 500.00 の範囲で入力してください。", 32831},
        {"P2 of A of 1", 1, 1, 3, 1, 1.0, nullptr, 0},
        {"P2 unused by one vehicle", 1, 2, 1, 1, 1e308, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_UnitSystem = c.units;
        zero(g_LiveLoadSettings);
        for (STLoad& t : g_TLoads)
            t = soundTLoad(c.units == 1 ? 1.0 : 0.1);
        g_CalcConditions.oldTLoadVehicles = g_CalcConditions.tLoadVehicles = c.vehicles;
        g_TLoads[c.kind].loadData[c.index] = c.value;
        EXPECT_FALSE(CheckLoadDataBeforeCalc(1).refused());   // not enabled
        g_LiveLoadSettings[1].enabled[0][c.kind] = 1;
        const CalcRefusal refusal = CheckLoadDataBeforeCalc(1);
        EXPECT_EQ(refusal.message, c.message ? c.message : "");
        EXPECT_EQ(refusal.command, c.command);
    }
}

// A loading range of kilometres made every walk of checks 0 to 3 run to its
// position limit; the ranges the live-load screen admits (within the deck
// across, 4 m, and the girder line along, 20 m) pass, so does "no range".
TEST_F(CalcPrechecksTest, LoadingRangesOutsideTheStructureAreSentBack) {
    struct Case {
        const char* what;
        double startAcross, endAcross, startAlong, endAlong;
        const char* message;   // nullptr: nothing refused
    };
    const char* endAcross = "載荷範囲（終了）を  0.00 ～  4.00 の範囲で入力してください。";
    const Case cases[] = {
        {"the whole structure", 0.0, 4.0, 0.0, 20.0, nullptr},
        {"no range", 0.0, 0.0, 0.0, 0.0, nullptr},
        {"a part", 1.0, 3.0, 5.0, 11.0, nullptr},
        {"far across", 0.0, 1e5, 0.0, 0.0, endAcross},
        {"not a number", 0.0, std::nan(""), 0.0, 20.0, endAcross},
        {"before the girder line", 0.0, 4.0, -1.0, 20.0, "載荷範囲（開始）を  0.00 ～ 20.00 の範囲で入力してください。"},
        {"past it", 0.0, 4.0, 0.0, 20.5, "載荷範囲（終了）を  0.00 ～ 20.00 の範囲で入力してください。"},
    };
    constexpr int kKind = 9;   // an L-load: no screen shows its ranges, a file may hold them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int check = 0; check < kLiveLoadCheckCount; ++check) {
            zero(g_LiveLoadSettings);
            SLiveLoadSetting& s = g_LiveLoadSettings[check];
            s.rangeStartAcross[0][kKind] = c.startAcross;
            s.rangeEndAcross[0][kKind] = c.endAcross;
            s.rangeStartAlong[0][kKind] = c.startAlong;
            s.rangeEndAlong[0][kKind] = c.endAlong;
            EXPECT_FALSE(CheckLoadDataBeforeCalc(check).refused());   // not enabled
            s.enabled[1][kKind] = 1;   // no case: the L-loads load in parallel only
            EXPECT_FALSE(CheckLoadDataBeforeCalc(check).refused());
            s.enabled[0][kKind] = 1;
            const CalcRefusal refusal = CheckLoadDataBeforeCalc(check);
            EXPECT_EQ(refusal.message, c.message ? c.message : "");
            EXPECT_EQ(refusal.command, c.message ? 32783 + 4 * check : 0);
        }
    }
}

TEST_F(CalcPrechecksTest, CranesOfEnabledKindsNeedTheirWeights) {
    struct Case {
        const char* name;
        int direction;
        int kind;
        const char* message;
        int command;
    };
    const Case cases[] = {
        {"crawler enabled only orthogonally", 1, 5, kMsgCrawler, 32779},
        {"crawler travelling", 0, 3, kMsgCrawler, 32779},
        {"truck travelling", 0, 7, "ﾄﾗｯｸｸﾚｰﾝ（走行時）の荷重ﾃﾞｰﾀを設定してください。", 32780},
        {"truck working", 1, 8, "ﾄﾗｯｸｸﾚｰﾝ（作業時）の荷重ﾃﾞｰﾀを設定してください。", 32780},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < kLiveLoadCheckCount; ++k) {
            zero(g_LiveLoadSettings);
            g_LiveLoadSettings[k].enabled[c.direction][c.kind] = 1;
            const CalcRefusal refusal = CheckLoadDataBeforeCalc(k);
            EXPECT_EQ(refusal.message, c.message);
            EXPECT_EQ(refusal.command, c.command);
        }
    }
    // With cranes as their screens admit them, and for kinds that are not
    // enabled, nothing is refused.
    g_CrawlerCrane = {"", 0, 4.0, 0.6, 2.5, 300.0, 50.0, 0.3, 70.0, 70.0, 0.3};
    STruckCrane& t = g_TruckCrane;
    t.axleCount = 2;
    t.vehicleWeight = 200.0;
    t.contactLength = 0.2;
    t.treadWidth = 2.0;
    t.contactWidth[0] = t.contactWidth[1] = 0.5;
    t.axleLoadRatio[0] = t.axleLoadRatio[1] = 0.5;
    t.axleSpacing[0] = 4.0;
    t.workingWeight = 250.0;
    t.workingLiftedLoad = 50.0;
    t.floatSpacingAlong = t.floatSpacingAcross = 5.0;
    t.floatContactWidth = t.floatContactLength = 0.5;
    for (double& share : t.floatLoadRatio)
        share = 0.25;
    for (int kind = 3; kind <= 8; ++kind)
        g_LiveLoadSettings[0].enabled[0][kind] = 1;
    EXPECT_FALSE(CheckLoadDataBeforeCalc(0).refused());
    zero(g_CrawlerCrane);
    zero(g_LiveLoadSettings);
    g_LiveLoadSettings[0].enabled[0][0] = 1;
    EXPECT_FALSE(CheckLoadDataBeforeCalc(0).refused());
}

TEST_F(CalcPrechecksTest, ArbitraryLoadPositions) {
    constexpr const char* kStartAdjacent =
        "載荷開始位置（Ｙ）が隣接スパン側にあります。\n\n『隣接スパンを考慮する』に設定するか載荷位置を変更してください｡";
    constexpr const char* kEndAdjacent =
        "載荷終了位置（Ｙ）が隣接スパン側にあります。\n\n『隣接スパンを考慮する』に設定するか載荷位置を変更してください｡";
    constexpr const char* kAdjacentOnly =
        "主桁の設計では、隣接スパン内のみに任意荷重を設定することは出来ません。\n\n任意荷重の載荷位置を設定してください｡";
    struct Case {
        const char* name;
        int check;
        int type;
        double startAcross, endAcross, startAlong, endAlong;
        int adjacent;           // considerAdjacentSpan
        const char* message;    // "" passes
        int command;
    };
    const Case cases[] = {
        {"point load inside", 1, 0, 2.0, 0.0, 5.0, 0.0, 0, "", 0},
        {"start across on the last girder", 0, 0, 4.0, 0.0, 0.0, 0.0, 0, "", 0},
        {"start across beyond the deck", 0, 0, 4.01, 0.0, 0.0, 0.0, 0, kMsgOutside, 32888},
        {"negative start across", 3, 0, -0.01, 0.0, 5.0, 0.0, 0, kMsgOutside, 32891},
        {"line load ending at 0.0005 across", 0, 1, 0.0, 0.0005, 0.0, 0.0, 0, kMsgOutside, 32888},
        {"line load ending at 0.001 across", 0, 1, 0.0, 0.001, 0.0, 0.0, 0, "", 0},
        {"floor system is never tested along", 0, 1, 0.0, 1.0, 99.0, 0.0, 0, "", 0},
        {"start along beyond the structure", 3, 0, 1.0, 0.0, 20.5, 0.0, 0, kMsgOutside, 32891},
        {"line load ending along at 0", 3, 1, 1.0, 2.0, 1.0, 0.0, 0, kMsgOutside, 32891},
        {"girder support starting in the adjacent span", 2, 0, 1.0, 0.0, 11.5, 0.0, 0, kStartAdjacent, 32890},
        {"girder support ending in the adjacent span", 2, 1, 1.0, 2.0, 10.0, 12.0, 0, kEndAdjacent, 32890},
        {"girder support ending at the span's end", 2, 1, 1.0, 2.0, 10.0, 11.0, 0, "", 0},
        {"girder support with the adjacent span", 2, 1, 1.0, 2.0, 11.5, 12.0, 1, "", 0},
        {"main girder starting at the span's end", 1, 0, 1.0, 0.0, 11.0, 0.0, 0, kAdjacentOnly, 32889},
        {"main girder starting just inside the span", 1, 1, 1.0, 2.0, 10.9, 12.0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zero(g_FreeLoads);
        g_CalcConditions.considerAdjacentSpan = c.adjacent;
        setLoad(c.check, c.type, c.startAcross, c.endAcross, c.startAlong, c.endAlong);
        const CalcRefusal refusal = CheckLoadDataBeforeCalc(c.check);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.command, c.command);
    }
}

// Without an adjacent span the main girder's right overhang lies next to its
// span, as the left one does: a load there is designed as its mirror image on
// the left overhang is, not refused as one in an adjacent span.
TEST_F(CalcPrechecksTest, MainGirderTakesLoadsOnEitherOverhang) {
    g_ShapeData.adjacentSpan = 0.0;   // the line is 1 + 10 + 1 m
    for (const double startAlong : {0.0, 0.5, 11.0, 11.5, 12.0}) {
        SCOPED_TRACE(startAlong);
        zero(g_FreeLoads);
        setLoad(1, 0, 1.0, 0.0, startAlong, 0.0);
        EXPECT_FALSE(CheckLoadDataBeforeCalc(1).refused());
    }
}

TEST_F(CalcPrechecksTest, ArbitraryLoadsAreTestedLoadByLoadWithinTheArray) {
    // Load 0 fails test 10, load 1 test 4: the first load's failure is reported.
    setLoad(1, 0, 1.0, 0.0, 11.0, 0.0);
    SFreeLoads& f = g_FreeLoads[1];
    f.count = 2;
    f.startAcross[1] = 9.0;
    EXPECT_EQ(CheckLoadDataBeforeCalc(1).command, 32889);
    // A count from a damaged file stops at the array's end.
    f.startAlong[0] = 2.0;
    f.startAcross[1] = 1.0;
    f.count = 1000;
    EXPECT_FALSE(CheckLoadDataBeforeCalc(1).refused());
}

TEST_F(CalcPrechecksTest, SoilRangesScaleWithTheUnitSystem) {
    constexpr const char* kUnitWeight =
        "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n土の単位重量の入力値を確認してください。";
    struct Case {
        int unitSystem;
        double unitWeight;
        bool refused;
    };
    const Case cases[] = {{0, 0.1, false}, {0, 0.09, true}, {0, 4.0, false}, {0, 4.01, true},
                          {1, 1.0, false}, {1, 0.9, true},  {1, 40.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitSystem << " " << c.unitWeight);
        g_UnitSystem = c.unitSystem;
        setLayer(0, c.unitWeight);
        const CalcRefusal refusal = CheckSoilDataBeforeCalc(4);
        EXPECT_EQ(refusal.refused(), c.refused);
        if (c.refused) {
            EXPECT_EQ(refusal.message, kUnitWeight);
            EXPECT_EQ(refusal.command, 32773);
        }
    }
}

TEST_F(CalcPrechecksTest, LayerDepthsStayWithinWhatTheSoilScreenAdmits) {
    // Every formula and the k_H search walk down to the layer bottoms.
    constexpr const char* kDepth = "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n深度の入力値を確認してください。";
    struct Case {
        double depth;
        bool refused;
    };
    const Case cases[] = {{0.01, false}, {99.9, false}, {0.0, true}, {100.0, true}, {1e15, true}, {std::nan(""), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        setLayer(0, 18.0);
        g_SoilLayers.depth[0] = c.depth;
        for (int check : {4, 5}) {
            const CalcRefusal refusal = CheckSoilDataBeforeCalc(check);
            EXPECT_EQ(refusal.refused(), c.refused);
            if (c.refused) {
                EXPECT_EQ(refusal.message, kDepth);
            }
        }
    }
}

TEST_F(CalcPrechecksTest, SoilTestsFollowTheFormulaKind) {
    setLayer(halvane::codes::kBearingMeyerhof, 0.0);   // reads the N value, not the unit weight
    EXPECT_FALSE(CheckSoilDataBeforeCalc(4).refused());
    g_SoilLayers.nValue[0] = 51;
    EXPECT_EQ(CheckSoilDataBeforeCalc(4).message,
              "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\nＮ値の入力値を確認してください。");
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingExpressway;   // cohesion and bearing, no N
    g_SoilLayers.bearing[0] = 0.0;
    EXPECT_EQ(CheckSoilDataBeforeCalc(4).message,
              "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n地盤の支持力の入力値を確認してください。");
    // A layer count from a damaged file stops at the array's end.
    setLayer(halvane::codes::kBearingOldRoadEarthwork, 0.0);
    for (int& n : g_SoilLayers.nValue)
        n = 5;
    for (int layer = 0; layer < kMaxSoilLayers; ++layer)
        g_SoilLayers.depth[layer] = 1.0 + layer;
    g_SoilLayers.layerCount = 4000;
    EXPECT_FALSE(CheckSoilDataBeforeCalc(4).refused());
}

// Every formula kind that reads a layer's N value or cohesion refuses one
// outside the soil screen's range under that formula, and admits its lowest
// value: an N of 2^31 - 1 gave a capacity of billions of tonnes with the
// revised road-earthwork guide, a negative cohesion lowered the demand on
// the skin friction, and an N of 0, which the screen admits for three
// formulas, was refused by the calculation.
TEST_F(CalcPrechecksTest, EveryBearingFormulaThatReadsNOrCohesionHoldsThem) {
    namespace codes = halvane::codes;
    const std::string nMessage = "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\nＮ値の入力値を確認してください。";
    const std::string cMessage = "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n粘着力の入力値を確認してください。";
    struct Kind {
        int formula;
        bool readsN;
        bool readsCohesion;
        int lowestN;   // the soil screen's lowest N under the formula
    };
    const Kind kinds[] = {
        {codes::kBearingTerzaghi, false, true, 1},        {codes::kBearingMeyerhof, true, false, 1},
        {codes::kBearingOldRoadEarthwork, true, false, 1}, {codes::kBearingExpressway, false, true, 1},
        {codes::kBearingSewerage, true, false, 1},        {codes::kBearingHighwayEndBearing, true, true, 1},
        {codes::kBearingHighwayFriction, false, true, 1}, {codes::kBearingRoadEarthwork, true, true, 0},
        {codes::kBearingHighway1998, true, false, 1},     {codes::kBearingColumnWall, true, true, 0},
        {codes::kBearingExpressway2003, true, true, 0},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.formula);
        setLayer(k.formula, 18.0);
        g_SoilLayers.skinFriction[0] = 10.0;
        g_SoilLayers.bearing[0] = 100.0;
        g_SoilLayers.cohesion[0] = 10.0;
        ASSERT_FALSE(CheckSoilDataBeforeCalc(4).refused());
        if (k.readsN) {   // the soil screen's N column admits the same
            const SoilColumn n = SoilColumnOf(k.formula, SoilColumnOfField(k.formula, SoilField::NValue));
            EXPECT_EQ(n.min, k.lowestN);
            EXPECT_EQ(n.max, 50);
        }
        for (int n : {k.lowestN - 1, 51, 2147483647}) {
            g_SoilLayers.nValue[0] = n;
            EXPECT_EQ(CheckSoilDataBeforeCalc(4).message, k.readsN ? nMessage : "") << n;
        }
        for (int n : {k.lowestN, 50}) {
            g_SoilLayers.nValue[0] = n;
            EXPECT_FALSE(CheckSoilDataBeforeCalc(5).refused()) << n;
        }
        g_SoilLayers.nValue[0] = 10;
        for (double c : {-1.0, 1e308}) {
            g_SoilLayers.cohesion[0] = c;
            EXPECT_EQ(CheckSoilDataBeforeCalc(5).message, k.readsCohesion ? cMessage : "") << c;
        }
    }
}

TEST_F(CalcPrechecksTest, ComputedSubgradeReactionNeedsDeformationModuliForThePile) {
    setLayer(halvane::codes::kBearingMeyerhof, 0.0);
    g_CalcConditions.kHMode = 1;
    g_SoilLayers.deformationModulus[0] = 0.0;
    EXPECT_FALSE(CheckSoilDataBeforeCalc(4).refused());
    const CalcRefusal refusal = CheckSoilDataBeforeCalc(5);
    EXPECT_EQ(refusal.message, "横方向地盤反力係数を自動計算する場合には、変形係数の入力値が必要です。\n\n"
                               "変形係数の入力値を確認してください。");
    EXPECT_EQ(refusal.command, 32773);
    g_SoilLayers.deformationModulus[0] = 10.0;
    EXPECT_FALSE(CheckSoilDataBeforeCalc(5).refused());
}

TEST_F(CalcPrechecksTest, DirectBearingInputNeedsTheAllowableCapacityAndNoSoil) {
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingDirectInput;
    g_SoilLayers.layerCount = 1;    // out of range in every kind; not looked at
    const CalcRefusal refusal = prepareCheckCalculation(5);
    EXPECT_EQ(refusal.message, "[杭の設計]－[検討部材の設定] から許容支持力を入力してください。");
    EXPECT_EQ(refusal.command, 0);
    g_PileMembers[1][0].directAllowableBearing = 500.0;
    EXPECT_FALSE(prepareCheckCalculation(5).refused());
    // The forces at the tip of a supporting pile need neither.
    g_PileMembers[1][0].directAllowableBearing = 0.0;
    g_CalcConditions.pileCalcType = 1;
    EXPECT_FALSE(prepareCheckCalculation(5).refused());
}

// The subgrade reaction computed from the soil walks the layers down in
// 0.1 mm steps; with the bearing capacity entered directly, a layer 30 km
// deep from a damaged file kept the pile design busy for minutes.
TEST_F(CalcPrechecksTest, ComputedSubgradeReactionNeedsLayerDepthsWhateverGivesTheBearing) {
    constexpr const char* kDepth = "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n深度の入力値を確認してください。";
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingDirectInput;
    g_PileMembers[1][0].directAllowableBearing = 500.0;
    setLayer(halvane::codes::kBearingDirectInput, 18.0);
    g_SoilLayers.depth[0] = 3e4;
    g_CalcConditions.kHMode = 1;
    const CalcRefusal refusal = prepareCheckCalculation(5);
    EXPECT_EQ(refusal.message, kDepth);
    EXPECT_EQ(refusal.command, 32773);
    g_SoilLayers.depth[0] = 5.0;
    EXPECT_FALSE(prepareCheckCalculation(5).refused());
    // An entered k_H reads no layer.
    g_SoilLayers.depth[0] = 3e4;
    g_CalcConditions.kHMode = 0;
    EXPECT_FALSE(prepareCheckCalculation(5).refused());
}

// The pile's stress check divides by the allowable stresses of its mode; a
// hand-entered 0 dropped its term, an Euler strength of 0 the amplification
// of the bending, and the pile passed. Computed, an Euler strength is 0 only
// for an effective buckling length of 0, which the pile screen's range names.
// A computed bending stress is 0 when the flange fixing distance over the
// flange width lies beyond its formula: nothing entered is missing, so the
// pile calculates (and the engine judges it over its limit).
TEST_F(CalcPrechecksTest, PileAllowablesTheStressCheckDividesBy) {
    const auto message = [](const char* what) {
        return std::string("[杭の設計]－[検討部材の設定] から") + what + "を入力してください。";
    };
    struct Case {
        int mode;
        int automatic;
        int slot;   // set to 0; -1: none
        std::string refused;   // empty: calculates
        double flangeFixing = 3000.0;
    };
    const Case cases[] = {
        {1, 0, 2, message("強軸周りのｵｲﾗｰの座屈強度")},
        {2, 0, 4, message("強軸周りのｵｲﾗｰの座屈強度")},
        {2, 0, 5, message("局部座屈を考慮しない強軸周りの許容曲げ応力度")},
        {0, 0, 0, message("許容軸方向圧縮応力度")},
        {0, 0, 1, message("許容曲げ圧縮応力度")},
        {1, 1, -1, "有効座屈長を 1 ～ 99999 の範囲で入力してください。"},
        {0, 0, 2, ""},   // the simple check has no Euler strength
        {1, 0, 3, ""},   // σcal is a limit, not a divisor
        {2, 0, -1, ""},
        // l / b = 31 with the 300 mm flange: beyond the bending formulas.
        {0, 1, -1, "", 9300.0},
        {2, 1, -1, "", 9300.0},
    };
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingDirectInput;
    g_PileMembers[1][0].directAllowableBearing = 500.0;
    g_CheckMemberCount[kCheckPile] = 1;
    SMemberSection& m = g_CheckMembers[kCheckPile][0];
    // A section as the members grid admits it (mm units).
    m.area = 10000.0, m.radiusOfGyration = m.radiusOfGyrationOther = 100.0;
    m.secondMoment = m.secondMomentOther = 1.0e8, m.sectionModulus = m.sectionModulusOther = 1.0e6;
    m.B = 300.0, m.t1 = 10.0, m.t2 = 15.0, m.webArea = 3000.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " auto " << c.automatic << " slot " << c.slot);
        g_CalcConditions.pileStressCheck = c.mode;
        g_CalcConditions.autoAllowableStress = c.automatic;
        SCheckAllowables& a = g_CheckAllowables[kCheckPile];
        a.increaseFactor = 1.0;
        a.flangeFixingDistance = c.flangeFixing;
        a.bucklingLength = c.automatic && c.flangeFixing == 3000.0 ? 0.0 : 6000.0;
        for (double& v : a.allowable[0])
            v = 140.0;
        if (c.slot >= 0)
            a.allowable[0][c.slot] = 0.0;
        const CalcRefusal refusal = prepareCheckCalculation(kCheckPile);
        EXPECT_EQ(refusal.message, c.refused);
        EXPECT_EQ(refusal.command, c.refused.empty() ? 0 : 32875);
        if (c.automatic && c.flangeFixing > 3000.0) {
            const int slot = c.mode == 0 ? 1 : 5;
            EXPECT_EQ(a.allowable[0][slot], 0.0) << "the formula's range moved: pick a longer distance";
            EXPECT_TRUE(PileBendingBeyondFormula(0));
        }
    }
}

TEST_F(CalcPrechecksTest, PileSectionsOfBothAxes) {
    constexpr const char* kSecondMoment = "杭の検討部材の断面二次モーメント(i)に値を設定してください｡";
    constexpr const char* kRadius = "杭の検討部材の断面二次半径(R)に値を設定してください｡";
    constexpr const char* kModulus = "杭の検討部材の断面係数(Z)に値を設定してください｡";
    using Field = double SMemberSection::*;
    struct Case {
        Field field;
        const char* message;
    };
    const Case cases[] = {
        {&SMemberSection::secondMoment, kSecondMoment},     {&SMemberSection::radiusOfGyration, kRadius},
        {&SMemberSection::sectionModulus, kModulus},        {&SMemberSection::secondMomentOther, kSecondMoment},
        {&SMemberSection::radiusOfGyrationOther, kRadius}, {&SMemberSection::sectionModulusOther, kModulus},
    };
    g_CalcConditions.pileStressCheck = 2;
    g_CheckMemberCount[5] = 2;
    for (const Case& c : cases) {
        for (SMemberSection& m : g_CheckMembers[5]) {
            for (const Case& all : cases)
                m.*all.field = 1.0;
        }
        g_CheckMembers[5][1].*c.field = 0.0;
        SCOPED_TRACE(c.message);
        const CalcRefusal refusal = CheckPileSectionInput();
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.command, 32875);
    }
    // The second axis is tested only when both axes are checked.
    g_CalcConditions.pileStressCheck = 1;
    EXPECT_FALSE(CheckPileSectionInput().refused());
}

// Checked about one axis, a pile's weak radius of 0 (as older files hold)
// leaves the column on its own radius and is no refusal; one outside the
// screen's range is.
TEST_F(CalcPrechecksTest, AWeakRadiusOfNoneLeavesAPileCheckedAboutOneAxisAsItWas) {
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingDirectInput;
    g_CalcConditions.autoAllowableStress = 1;
    g_PileMembers[1][0].directAllowableBearing = 500.0;
    g_CheckMemberCount[kCheckPile] = 1;
    SMemberSection& m = g_CheckMembers[kCheckPile][0];
    m.area = 10000.0, m.radiusOfGyration = 100.0;
    m.secondMoment = 1.0e8, m.sectionModulus = 1.0e6;
    m.B = 300.0, m.t1 = 10.0, m.t2 = 15.0, m.webArea = 3000.0;
    SCheckAllowables& a = g_CheckAllowables[kCheckPile];
    a.increaseFactor = 1.0;
    a.flangeFixingDistance = 3000.0;
    a.bucklingLength = 6000.0;
    const CheckField& weak = CheckFieldOf(CheckFieldKey::RadiusOfGyrationOther);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        g_CalcConditions.pileStressCheck = mode;
        m.radiusOfGyrationOther = 0.0;
        EXPECT_EQ(prepareCheckCalculation(kCheckPile).message, "");
        // lambda 60 about the own radius: 140 - 0.82 (60 - 18).
        EXPECT_NEAR(a.allowable[0][0], 140.0 - 0.82 * 42.0, 1e-9);
        m.radiusOfGyrationOther = 0.5;
        EXPECT_EQ(prepareCheckCalculation(kCheckPile).message, CheckFieldRangeMessage(weak, 0));
    }
}

TEST_F(CalcPrechecksTest, OnlyTheLiveLoadChecksReportProgress) {
    for (int k = -1; k <= kDesignCheckCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(reportsCalcProgress(k), k >= 0 && k <= 3);
    }
    EXPECT_EQ(checkStateAfterCalculation(-1), 0);
    EXPECT_EQ(checkStateAfterCalculation(kDesignCheckCount), 0);
    EXPECT_FALSE(prepareCheckCalculation(kDesignCheckCount).refused());
}

} // namespace

namespace {

// The main girder and the girder support, judged after their calculation:
// stresses as printed, then the deflection against span / divisor.
class CheckStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedDataUnitSystem = g_DataUnitSystem;
        g_DataUnitSystem = 1;
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        std::memset(&g_CalcConditions, 0, sizeof g_CalcConditions);
        std::memset(&g_CheckAllowables, 0, sizeof g_CheckAllowables);
        std::memset(&g_ShapeData, 0, sizeof g_ShapeData);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        g_CheckMemberCount[kCheckMainGirder] = 1;
        g_CheckAllowables[kCheckMainGirder].allowable[0][0] = 140.0;
        g_CheckAllowables[kCheckMainGirder].allowable[0][1] = 80.0;
        g_CalcConditions.deflectionDivisor[kCheckMainGirder] = 400.0;
        g_CalcConditions.deflectionLimitMm[kCheckMainGirder] = 100.0;
        g_ShapeData.span = 10.0;        // L / 400 = 25 mm
        g_ShapeData.adjacentSpan = 4.0; // 10 mm
    }
    void TearDown() override { g_DataUnitSystem = m_savedDataUnitSystem; }

    static SGirderEnvelope& bending() { return g_GirderResults.effect[0].envelope[0]; }
    static SGirderEnvelope& shear() { return g_GirderResults.effect[1].envelope[0]; }

    // The governing live-load case stood in segment model `model`; the
    // judged deflection is taken over `deflectionSpan` (m).
    static void governingCase(int model, double deflectionSpan = 10.0) {
        g_GirderResults.effect[0].caseMax[0][0][0].total = 50.0;
        g_GirderResults.effect[0].caseRecords[0][0][0].segmentModel = model;
        g_GirderResults.effect[0].deflectionSpan[0] = deflectionSpan;
    }

private:
    int m_savedDataUnitSystem = 0;
};

TEST_F(CheckStateTest, MainGirderStressesAreJudgedAsPrinted) {
    struct Case {
        double bending, shear;
        int state;
    };
    const Case cases[] = {
        {140.04, 10.0, 2},   // rounds to the allowable value: within
        {140.06, 10.0, 1},
        {100.0, 80.04, 2},
        {100.0, 80.06, 1},
    };
    governingCase(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bending << " " << c.shear);
        bending().bendingStress = c.bending;
        shear().shearStress = c.shear;
        EXPECT_EQ(checkStateAfterCalculation(kCheckMainGirder), c.state);
    }
}

TEST_F(CheckStateTest, MainGirderDeflectionUsesTheSpanOfTheJudgedBeam) {
    bending().deflection = 12.0;   // mm
    governingCase(0, 10.0);
    EXPECT_EQ(checkStateAfterCalculation(kCheckMainGirder), 2);   // within L / 400
    governingCase(2, 4.0);
    EXPECT_EQ(checkStateAfterCalculation(kCheckMainGirder), 1);   // over Ln / 400
    // The deflection judged in the main span instead.
    g_GirderResults.effect[0].deflectionSpan[0] = 10.0;
    EXPECT_EQ(checkStateAfterCalculation(kCheckMainGirder), 2);
    // The absolute limit holds whatever the span.
    g_CalcConditions.deflectionLimitMm[kCheckMainGirder] = 11.0;
    EXPECT_EQ(checkStateAfterCalculation(kCheckMainGirder), 1);
}

} // namespace
