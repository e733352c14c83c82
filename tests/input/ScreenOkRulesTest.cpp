/*
 * Exercises the checks run on input-screen values and the rule that decides whether a calculation
 * may start. Each check takes plain values or a record and returns a result that says whether it
 * passed and, if not, which field is at fault, so the tables pair an input with the field it must
 * select. The calculation-condition checks also depend on the global unit system. The last test
 * works on the global design records instead, and its steps build on one another, so their order
 * matters.
 */
#include "input/ScreenOkRules.h"

#include "data/CheckState.h"
#include "engine/CommandIds.h"
#include "input/CommandRules.h"

#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// An empty message means the text is not compared, so the row for piles too close is judged by
// status and field alone.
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
    // Both girder faults lie in the first pair: the message counts from one (No.1 and No.2) while
    // the field is 1. The upper spacing limit has a small tolerance, so 7.5 is refused but 7.0 +
    // 1e-11 passes. The pile list may be empty, but piles that all lie left of the girders are
    // refused.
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

// The guided road-deck and jetty designs calculate the main girder first,
// which needs a span; the deck-plate design and the free screens do not.
TEST(ScreenOkRules, GuidedDesignsOfTheMainGirderNeedASpan) {
    struct Case {
        int mode;
        double span;
        bool ok;
    };
    // Modes 0 and 1 accept a zero span. Modes 2 and 3 refuse it, yet take one as small as 0.01.
    const Case cases[] = {{0, 0.0, true}, {1, 0.0, true}, {2, 0.0, false}, {3, 0.0, false},
                          {2, 0.01, true}, {3, 12.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto r = CheckGuidedSpan(c.mode, c.span);
        EXPECT_EQ(r.ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.field, 1);
            EXPECT_EQ(r.message, "支間長を入力してください。");
        }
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
    // Levels must be filled from the first one without a gap, though all three may be empty. The
    // field is the first empty level with a filled one after it: {0, 0, 1} gives 0 and {1, 0, 1}
    // gives 1.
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
    // The unit system is global and outlives the test, so it is saved here and put back at the
    // end.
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

    // Faults accumulate in this one record. Each new fault belongs to an earlier check than those
    // already present, so the changing status proves the order: Young's modulus, then trial
    // interval, then deflection limit.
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
    // The unchanged modulus is now within its range, so the zero interval set above becomes the
    // first fault again.
    g_UnitSystem = 0;
    EXPECT_EQ(CheckCalcConditions(bad).status, CalcConditionRule::TrialInterval);
    g_UnitSystem = units;
}

TEST(ScreenOkRules, TLoadWeightsAndFactors) {
    STLoad load;
    std::memset(&load, 0, sizeof load);
    // A later weight may not exceed an earlier one: 20 followed by 30 is refused, and the field
    // points at the second weight.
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
    // Row 2, second column gives field 5, which is 2 * 2 + 1 with two factors to a row.
    load.increaseFactor[2][1] = 2.5;
    r = CheckTLoadIncreaseFactors(load);
    EXPECT_EQ(r.status, TLoadRule::IncreaseFactor);
    EXPECT_EQ(r.field, 5);
    EXPECT_EQ(r.message, "割増係数（直角）の入力が不正です。");
}

} // namespace

// Fills the main girder's input piece by piece, in the order the guided
// screens come: each step the refusal names the next missing piece and the
// screen that mends it, until the command is enabled and nothing is refused.
TEST(ScreenOkRules, ACalculationThatCannotRunSaysWhatIsMissingAndWhere) {
    std::memset(&g_ShapeData, 0, sizeof g_ShapeData);
    std::memset(&g_CalcConditions, 0, sizeof g_CalcConditions);
    std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
    std::memset(g_CheckDeadLoads, 0, sizeof g_CheckDeadLoads);
    // Two girders, both still at position 0 after the clearing, are what makes the first step fail
    // on the girder positions.
    g_ShapeData.girderCount = 2;

    struct Step {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing and write
        // straight to the globals. What one step fills stays filled for the steps after it.
        void (*fill)();
        int check;
        const char* starts;  // the message's start; nullptr: nothing refused
        int command;
    };
    const Step steps[] = {
        {"nothing", [] {}, kCheckMainGirder, "主桁の位置", halvane::cmd::kShapeData},
        {"girders", [] { g_ShapeData.girderPos[1] = 2.0; }, kCheckMainGirder, "支間長", halvane::cmd::kShapeData},
        {"the floor needs no span", [] {}, kCheckFloorSystem, "検討部材", halvane::cmd::kSuperstructureMembers[0]},
        {"span", [] { g_ShapeData.span = 10.0; }, kCheckMainGirder, "検討部材", halvane::cmd::kSuperstructureMembers[1]},
        {"the support needs piles", [] {}, kCheckGirderSupport, "杭の位置", halvane::cmd::kShapeData},
        {"member", [] { g_CheckMembers[kCheckMainGirder][0].H = 0.3; }, kCheckMainGirder, nullptr, 0},
        {"piles", [] {
             // Position and member are filled together, so the dead load is the next thing
             // missing. The main girder passed in the step before with its dead loads still zero.
             g_ShapeData.pileCount = 2;
             g_ShapeData.pilePos[1] = 2.0;
             g_CheckMembers[kCheckGirderSupport][0].H = 0.3;
         },
         kCheckGirderSupport, "死荷重", halvane::cmd::kDeadLoads[kCheckGirderSupport]},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.fill();
        const IncompleteInput why = CalculateCommandRefusal(s.check);
        // The refusal and the enabled state must agree on every step, or a command could be greyed
        // out without a reason or enabled with one.
        EXPECT_EQ(why.missing(), !CalculateCommandEnabled(s.check));
        if (!s.starts) {
            EXPECT_FALSE(why.missing()) << why.message;
            continue;
        }
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(why.message.rfind(s.starts, 0), 0u) << why.message;
        EXPECT_EQ(why.command, s.command);
    }
}
