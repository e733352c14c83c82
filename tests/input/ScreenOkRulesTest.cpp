#include "input/ScreenOkRules.h"

#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct PositionCase {
    const char* what;
    std::vector<double> girders;
    std::vector<double> piles;
    ShapeRule status;
    int field;
    std::string message;
};

TEST(ScreenOkRules, ShapePositionsNameTheFirstBadPair) {
    const std::string pair = "No.1 ～ No.2 間に不正な入力があります。\n\n";
    const PositionCase cases[] = {
        {"in order and spaced", {0.0, 2.0, 4.0}, {0.0, 4.0}, ShapeRule::Ok, -1, ""},
        {"no piles", {0.0, 2.0}, {}, ShapeRule::Ok, -1, ""},
        {"girders out of order", {0.0, -1.0}, {}, ShapeRule::GirderPosition, 1,
         pair + "どちらか一方の主桁位置を変更してください。"},
        {"girder spacing above 7 m", {0.0, 7.5}, {}, ShapeRule::GirderPosition, 1,
         pair + "主桁位置を主桁左端基準で入力してください。設置間隔（0.30 ～ 7.00）"},
        {"girder spacing at 7 m within the tolerance", {0.0, 7.0 + 1e-11}, {}, ShapeRule::Ok, -1, ""},
        {"every pile left of the girders", {0.0, 2.0}, {-1.0, -0.5}, ShapeRule::PilePosition, 1,
         "主桁位置と杭位置の配置に不正があります。入力値を確認してください。"},
        {"piles too close", {0.0, 2.0}, {0.0, 0.1}, ShapeRule::PilePosition, 1, ""},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = CheckShapePositions(int(c.girders.size()), c.girders.data(), int(c.piles.size()),
                                           c.piles.data());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.field, c.field);
        if (!c.message.empty()) {
            EXPECT_EQ(r.message, c.message);
        }
        EXPECT_EQ(r.ok(), c.status == ShapeRule::Ok);
    }
}

TEST(ScreenOkRules, SpansAndBracingHeights) {
    EXPECT_TRUE(CheckShapeSpans(10.0, 10.0).ok());
    const auto spans = CheckShapeSpans(8.0, 10.0);
    EXPECT_EQ(spans.status, ShapeRule::AdjacentSpan);
    EXPECT_EQ(spans.field, 2);

    struct Case {
        double h[3];
        int field;  // -1: passes
    };
    const Case cases[] = {
        {{1.0, 0.0, 0.0}, -1}, {{0.0, 0.0, 0.0}, -1}, {{0.0, 1.0, 0.0}, 0},
        {{0.0, 0.0, 1.0}, 0},  {{1.0, 0.0, 1.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto r = CheckBracingHeights(c.h);
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.ok(), c.field < 0);
    }
}

TEST(ScreenOkRules, CalcConditionsTestInTheScreensOrder) {
    const int units = g_UnitSystem;
    g_UnitSystem = 1;
    SCalcConditions c;
    std::memset(&c, 0, sizeof c);
    c.youngModulus = 200000.0;  // shown as 2.0
    c.trialInterval = 0.1;
    for (int k = 0; k < 3; ++k) {
        c.deflectionDivisor[k] = 400.0;
        c.deflectionLimitMm[k] = 25.0;
    }
    ASSERT_TRUE(CheckCalcConditions(c).ok());

    SCalcConditions bad = c;
    bad.deflectionDivisor[2] = 1000.0;
    auto r = CheckCalcConditions(bad);
    EXPECT_EQ(r.status, CalcConditionRule::DeflectionLimit);
    EXPECT_EQ(r.message, "たわみ量の許容値を 1 ～ 999 の範囲で入力してください。");
    bad.trialInterval = 0.0;
    EXPECT_EQ(CheckCalcConditions(bad).status, CalcConditionRule::TrialInterval);
    EXPECT_EQ(CheckCalcConditions(bad).field, 0);
    bad.youngModulus = 2000000.0;  // 20 shown in SI, 2 in the conventional units
    EXPECT_EQ(CheckCalcConditions(bad).status, CalcConditionRule::YoungModulus);
    g_UnitSystem = 0;
    EXPECT_EQ(CheckCalcConditions(bad).status, CalcConditionRule::TrialInterval);
    g_UnitSystem = units;
}

TEST(ScreenOkRules, TLoadWeightsAndFactors) {
    STLoad load;
    std::memset(&load, 0, sizeof load);
    load.loadData[0] = 20.0;
    load.loadData[1] = 30.0;
    auto r = CheckOldTLoadWeights(load);
    EXPECT_EQ(r.status, TLoadRule::WeightOrder);
    EXPECT_EQ(r.field, 1);
    load.loadData[1] = 20.0;  // equal weights pass; an empty W3 is not weighed
    EXPECT_TRUE(CheckOldTLoadWeights(load).ok());

    for (auto& check : load.increaseFactor)
        check[0] = check[1] = 1.0;
    EXPECT_TRUE(CheckTLoadIncreaseFactors(load).ok());
    load.increaseFactor[2][1] = 2.5;
    r = CheckTLoadIncreaseFactors(load);
    EXPECT_EQ(r.status, TLoadRule::IncreaseFactor);
    EXPECT_EQ(r.field, 5);
    EXPECT_EQ(r.message, "割増係数（直角）の入力が不正です。");
}

} // namespace
