// Check outcome: values judged as printed (rounded per unit system), the
// no-solution states, and both example projects through every check.

#include "engine/CheckOutcome.h"
#include "engine/CalcPrechecks.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "tools/support/SubstructureResultsJson.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The checks read their input and results from global records, so these tests fill those records
// by hand and ask for the outcome without running a calculation. EvaluateCheckOutcome answers 2
// when everything printed is within its limit, 1 when something is over or has no solution, and 0
// for an index that is no check.
class CheckOutcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }
    // The unit system is a global that outlives the fixture. A test that ends in conventional
    // units would otherwise change the rounding in whatever runs next.
    void TearDown() override { g_DataUnitSystem = 1; }
};

TEST_F(CheckOutcomeTest, StressesAreJudgedAsPrinted) {
    // SI prints one decimal, conventional units two.
    struct Case {
        int units;
        double stress;
        int want;
    };
    const Case cases[] = {
        {1, 140.04, 2},    // 140.0 against 140.0
        {1, 140.05, 1},    // 140.1
        {0, 140.004, 2},   // 140.00 against 140.00
        {0, 140.006, 1},   // 140.01
        {0, 140.4, 1},     // 140.40: printed above the limit, so over it
    };
    g_CheckMemberCount[kCheckBracing] = 1;
    g_CheckAllowables[kCheckBracing].allowable[0][0] = 140.0;
    g_BracingData.slendernessLimit = 150.0;
    // Slenderness 150.04 prints as 150.0 against 150.0 and passes in every row, so the stress
    // alone decides the outcomes in the table.
    g_BracingData.slenderness[0] = 150.04;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.stress);
        g_DataUnitSystem = c.units;
        g_BracingData.memberStress[0] = c.stress;
        EXPECT_EQ(EvaluateCheckOutcome(kCheckBracing), c.want);
    }
    g_DataUnitSystem = 1;
    // The stress now lies far below 140, which leaves slenderness as the only possible failure:
    // 150.05 prints as 150.1 against 150.0.
    g_BracingData.memberStress[0] = 100.0;
    g_BracingData.slenderness[0] = 150.05;   // the slenderness limit, same rounding
    EXPECT_EQ(EvaluateCheckOutcome(kCheckBracing), 1);
}

TEST_F(CheckOutcomeTest, EmbedmentCapacityRoundedAsForces) {
    g_CheckMemberCount[kCheckEmbedment] = 1;
    g_EmbedmentConditions.verticalLoad = 10.004;
    g_PileBearingResults[0][0] = SPileBearingResult{};
    g_PileBearingResults[0][0].allowableCapacity = 10.0;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckEmbedment), 2);   // 10.00 against 10.00
    // Load and capacity stay as they were; only the decimals change. Forces are judged to two
    // decimals in SI and three in conventional units, so the same 0.004 excess passes in one and
    // fails in the other.
    g_DataUnitSystem = 0;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckEmbedment), 1);   // 10.004 against 10.000
    // Twice the load is ample capacity, so the failure below comes from the no-solution status and
    // not from the comparison.
    g_PileBearingResults[0][0].allowableCapacity = 20.0;
    g_PileBearingResults[0][0].status = kPileResultNoSolution;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckEmbedment), 1);
}

TEST_F(CheckOutcomeTest, PileCheck) {
    g_CheckMemberCount[kCheckPile] = 1;
    g_PileConditions.verticalLoad = 10.0;
    // The pile check takes its bearing result from first index 1, while the embedment check above
    // uses 0. Capacity 12 against load 10 keeps bearing satisfied throughout, so the later
    // outcomes depend on the pile stresses and the status.
    g_PileBearingResults[1][0] = SPileBearingResult{};
    g_PileBearingResults[1][0].allowableCapacity = 12.0;
    g_PileDesignResults[0] = SPileDesignResult{};
    // This is a reference into the global record, so each assignment below changes what the next
    // evaluation judges. Only the second axis is filled, which shows that the outcome does not
    // rest on the first axis alone.
    SPileAxisResult& stress = g_PileDesignResults[0].axis[1];
    stress.stressRatio = 1.0004;   // 1.000
    g_CalcConditions.pileStressCheck = 1;
    g_CheckAllowables[kCheckPile].allowable[0][3] = 200.0;
    stress.combinedStress = 200.04;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 2);
    stress.stressRatio = 1.0005;   // 1.001
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 1);
    // Back to a harmless ratio, so that the combined stress fails by itself: 200.05 prints as
    // 200.1 against 200.0.
    stress.stressRatio = 0.5;
    stress.combinedStress = 200.05;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 1);
    g_CalcConditions.pileStressCheck = 0;   // no combined stress then
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 2);
    g_PileDesignResults[0].status = kPileResultNoSolution;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 1);
    // The no-solution status from the step above is still set, yet the outcome returns to 2: this
    // calculation type takes precedence over the status.
    g_CalcConditions.pileCalcType = 1;   // tip forces only: nothing to judge
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 2);
}

TEST_F(CheckOutcomeTest, BoltsWithoutBoltsUnderLoadFail) {
    g_CheckMemberCount[kCheckBolt] = 1;
    g_BoltData.allowableBearingStress = 200.0;
    g_BoltData.allowableShearStress = 100.0;
    // The stresses are typed in to match the other entries: 100 kN on four 20 mm bolts is 100000 /
    // (4 x 314.16) = 79.6 N/mm² in shear.
    g_BoltData.shearForce[0] = 100.0;
    g_BoltData.boltDiameter[0] = 20.0;
    g_BoltData.boltCount[0] = 4;
    g_BoltData.bearingStress[0] = 125.0;
    g_BoltData.shearStress[0] = 79.6;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckBolt), 2);
    g_BoltData.shearStress[0] = 100.05;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckBolt), 1);
    // With no bolts both stresses are zero and would pass any limit. The shear force of 100 is
    // still there, so the outcome has to come from the bolt count.
    g_BoltData.shearStress[0] = 0.0;
    g_BoltData.bearingStress[0] = 0.0;
    g_BoltData.boltCount[0] = 0;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckBolt), 1);
}

TEST_F(CheckOutcomeTest, OtherChecks) {
    EXPECT_EQ(EvaluateCheckOutcome(kCheckIntermediatePile), 2);
    // Valid checks run from 0 to 8, so -1 and 9 are the nearest indices outside on either side.
    // They give 0, which keeps "no such check" apart from a failed one.
    EXPECT_EQ(EvaluateCheckOutcome(-1), 0);
    EXPECT_EQ(EvaluateCheckOutcome(9), 0);
}

TEST_F(CheckOutcomeTest, MainGirderStressesAndDeflectionSpan) {
    g_CheckMemberCount[kCheckMainGirder] = 1;
    g_CheckAllowables[kCheckMainGirder].allowable[0][0] = 140.0;
    g_CheckAllowables[kCheckMainGirder].allowable[0][1] = 80.0;
    g_CalcConditions.deflectionDivisor[kCheckMainGirder] = 400.0;
    g_CalcConditions.deflectionLimitMm[kCheckMainGirder] = 100.0;
    g_ShapeData.span = 10.0;
    g_ShapeData.adjacentSpan = 4.0;
    // Effect 0 holds the bending results and the deflection, effect 1 the shear used further down.
    // The reference writes straight into the global results.
    SGirderEffectBlock& bending = g_GirderResults.effect[0];
    bending.caseMax[0][0][0].total = 50.0;
    bending.caseRecords[0][0][0].segmentModel = 2;   // governing moment on the adjacent span
    bending.deflectionSpan[0] = 4.0;                 // and the deflection judged there
    bending.envelope[0].bendingStress = 140.04;      // prints as 140.0 in SI
    bending.envelope[0].deflection = 10.0;           // 4000 / 400 = 10 mm: within
    // Spans are entered in metres and come back in millimetres here, the unit the SI deflections
    // are in.
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckMainGirder), 4000.0);
    EXPECT_EQ(EvaluateCheckOutcome(kCheckMainGirder), 2);
    // One hundredth over the 10.00 mm allowed on the 4 m span. The absolute limit of 100 mm is set
    // high enough to play no part.
    bending.envelope[0].deflection = 10.01;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckMainGirder), 1);
    bending.envelope[0].deflection = 10.0;
    // A deflection judged on the main span is measured against L.
    bending.deflectionSpan[0] = 10.0;
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckMainGirder), 10000.0);
    // Over 10 m the allowable deflection is 10000 / 400 = 25 mm, so 10 mm is well within and the
    // shear alone fails: 80.06 prints as 80.1 against 80.0.
    g_GirderResults.effect[1].envelope[0].shearStress = 80.06;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckMainGirder), 1);
    g_GirderResults = SGirderResults{};
}

TEST_F(CheckOutcomeTest, GirderSupportSpanFollowsTheGoverningSegment) {
    g_CheckMemberCount[kCheckGirderSupport] = 1;
    g_ShapeData.pileCount = 3;
    g_ShapeData.pilePos[0] = 0.0;
    g_ShapeData.pilePos[1] = 3.0;
    g_ShapeData.pilePos[2] = 8.0;
    // Segments along the pile line: 0 (no overhang), 3 m, 5 m.
    auto& bending = g_GirderSupportResults.effect[0];
    // This is the only case with a maximum, so it governs, and its segment index picks the length
    // from the list above.
    bending.cases[1][4].caseMax = 20.0;
    bending.cases[1][4].governingSegment = 1;   // the shorter span, not the largest spacing
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckGirderSupport), 3000.0);
    bending.cases[1][4].governingSegment = 2;
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckGirderSupport), 5000.0);
    bending.cases[1][4].governingSegment = 99;   // damaged: no read past the list, the largest pile spacing
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckGirderSupport), 5000.0);
    bending.cases[1][4] = SGirderSupportCase{};
    EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckGirderSupport), 5000.0);   // no case: the largest pile spacing

    // Row 0 stays at zero and still counts, as a girder may stand at position 0. Rows 0, 1 and 2
    // make three, and the empty row 3 ends the count.
    bending.cases[0][0].forceRows[1][0] = 1.5;
    bending.cases[0][0].forceRows[2][0] = 2.5;
    bending.cases[0][0].forceRows[4][0] = 4.5;   // past the first empty row: not counted
    bending.cases[0][0].governingSegment = 2;
    // Starting from -1 makes an output that was never written show up as a failure.
    int segment = -1, count = -1;
    GetGirderSupportCaseCounts(0, 0, 0, &segment, &count);
    EXPECT_EQ(count, 3);
    // The stored index 2 counts the empty overhang slot. Without that slot the numbering moves
    // down by one, so 1 is returned.
    EXPECT_EQ(segment, 1);   // the first pile stands at 0: no overhang segment
    g_GirderSupportResults = SGirderSupportResults{};
}

TEST_F(CheckOutcomeTest, HorizontalForceFromTheGoverningPileCase) {
    g_PileReactionResults = SPileReactionResults{};
    // A crawler crane working sideways governs: 0.15 (W + T).
    g_CalcConditions.machineryHorizontalLoad = 0;
    g_CrawlerCrane.selfWeight = 300.0;
    g_CrawlerCrane.liftedLoad = 50.0;
    // The governing case is the one whose live reaction equals the overall one, hence 123.4 in
    // both places.
    g_PileReactionResults.cases[0][5].liveReaction = 123.4;
    g_PileReactionResults.liveReaction = 123.4;
    EXPECT_DOUBLE_EQ(GetLiveLoadHorizontalForce(), 52.5);
    // With the machinery load taken from the reactions: 0.15 of the girder sum.
    g_CalcConditions.machineryHorizontalLoad = 1;
    // The girder reactions add up to 100, and 0.15 of that is 15; the crane's weights no longer
    // matter.
    g_PileReactionResults.cases[0][5].girderReactions[0][0] = 40.0;
    g_PileReactionResults.cases[0][5].girderReactions[1][0] = 60.0;
    EXPECT_DOUBLE_EQ(GetLiveLoadHorizontalForce(), 15.0);
    // The arbitrary loads govern: 0.15 of their total; nothing governs: 0.
    g_PileReactionResults.cases[0][5].liveReaction = 0.0;
    g_PileReactionResults.freeLoads.total = 123.4;
    EXPECT_DOUBLE_EQ(GetLiveLoadHorizontalForce(), 0.15 * 123.4);
    // The overall reaction is still 123.4, but neither a case nor the arbitrary loads match it any
    // more, so there is no force to derive.
    g_PileReactionResults.freeLoads.total = 0.0;
    EXPECT_DOUBLE_EQ(GetLiveLoadHorizontalForce(), 0.0);
    g_PileReactionResults = SPileReactionResults{};
}

TEST_F(CheckOutcomeTest, DeflectionLimit) {
    struct Case {
        double deflection;
        double span;
        double divisor;
        double limit;
        int want;
    };
    // The smaller of span / divisor and the absolute limit applies, both sides rounded to two
    // decimals. In the last row 20000 / 400 = 50 mm would allow the deflection, but the limit of
    // 25 does not.
    const Case cases[] = {
        {6.0, 2400.0, 400.0, 25.0, 1},    // exactly L/400
        {6.01, 2400.0, 400.0, 25.0, 0},
        {5.006, 2001.0, 400.0, 25.0, 0},  // L/400 = 5.0025 rounds to 5.00 first
        {5.004, 2001.0, 400.0, 25.0, 1},  // printed 5.00 beside 5.00: within
        {25.01, 20000.0, 400.0, 25.0, 0}, // the absolute limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deflection);
        EXPECT_EQ(IsDeflectionWithinLimit(c.deflection, c.span, c.divisor, c.limit), c.want);
    }
}

// Stresses are judged at the decimals the chapters print: hundredths of
// kgf/cm² in conventional units, tenths of N/mm² in SI.
TEST_F(CheckOutcomeTest, StressLimitAtTheShownDecimals) {
    struct Case {
        int unitSystem;
        double stress;
        double allowable;
        int want;
    };
    // An exact half counts upwards: 1400.005 is judged as 1400.01 and is over, while 1400.004 is
    // judged as 1400.00 and passes.
    const Case cases[] = {
        {0, 1400.004, 1400.0, 1}, {0, 1400.005, 1400.0, 0}, {0, 1400.4, 1400.0, 0},
        {1, 140.04, 140.0, 1},    {1, 140.05, 140.0, 0},
        {1, 139.0, 140.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        g_DataUnitSystem = c.unitSystem;
        EXPECT_EQ(IsStressWithinLimit(c.stress, c.allowable), c.want);
    }
    g_DataUnitSystem = 1;
}

TEST(CheckOutcomeExamples, BothProjectsCalculateAndEvaluate) {
    const char* files[] = {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"};
    auto document = std::make_unique<ProjectDocument>();
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // A failed load has to end the test here, because the checks below would otherwise run on
        // whatever the globals held before.
        ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
        namespace r = halvane::results;
        // As the calculate command runs them; each check's state is its outcome.
        for (int check : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            ASSERT_FALSE(calculateCheck(check).refused()) << check;
            // Either verdict is accepted. The point is that each check reached one, not that the
            // examples satisfy their limits.
            EXPECT_TRUE(g_CheckState[check] == 1 || g_CheckState[check] == 2) << check;
        }
        EXPECT_GT(g_PileBearingResults[0][0].ultimateCapacity, 0.0);
        EXPECT_GT(g_PileMembers[0][0].requiredEmbedment, 0.0);
        EXPECT_GT(g_BracingData.memberStress[0], 0.0);
        EXPECT_GT(g_TieData.memberStress[0], 0.0);
        EXPECT_GT(g_BoltData.bearingStress[0], 0.0);

        // What halvane-results prints for checks 4 to 8, every value a number.
        r::JsonWriter out;
        // The record writers add named members to an object that is already open, so they must
        // stand between beginObject and endObject.
        out.beginObject();
        r::writeEmbedmentRecords(out);
        r::writePileRecords(out);
        r::writeBracingRecords(out);
        r::writeTieRecords(out);
        r::writeBoltRecords(out);
        out.endObject();
        const std::string& json = out.text();
        // These strings pin the first key of each record and the compact form without spaces, so
        // reordering the fields or changing the spacing breaks them.
        EXPECT_NE(json.find("\"g_PileBearingResults\":[{\"layerCount\":"), std::string::npos);
        EXPECT_NE(json.find("\"g_PileDesignResults\":[{\"axis\":"), std::string::npos);
        EXPECT_NE(json.find("\"g_BoltData\":{"), std::string::npos);
        EXPECT_EQ(json.find("NaN"), std::string::npos);
        EXPECT_EQ(json.find("Inf"), std::string::npos);
    }
    // This test has no fixture to clean up after it, so it clears the check states and the unit
    // system itself.
    for (int& state : g_CheckState)
        state = 0;
    g_DataUnitSystem = 1;
}

// The result pages' marks round each quantity as the outcome does.
TEST_F(CheckOutcomeTest, MarksRoundEachQuantityAsTheOutcome) {
    struct Case {
        int units;
        JudgedQuantity quantity;
        double value, limit;
        int want;
    };
    // Forces change from three decimals to two with the unit system, while slenderness keeps one
    // and the stress ratio three: 1.0004 is judged as 1.000 and passes, 1.0006 as 1.001 and fails.
    const Case cases[] = {
        {1, JudgedQuantity::Stress, 140.04, 140.0, 1},
        {1, JudgedQuantity::Stress, 140.06, 140.0, 0},
        {0, JudgedQuantity::Slenderness, 120.04, 120.0, 1},  // 1 decimal, as printed, in both
        {0, JudgedQuantity::Slenderness, 120.06, 120.0, 0},
        {1, JudgedQuantity::Slenderness, 120.4, 120.0, 0},
        {0, JudgedQuantity::Force, 25.0004, 25.0, 1},
        {1, JudgedQuantity::Force, 25.004, 25.0, 1},
        {1, JudgedQuantity::Force, 25.006, 25.0, 0},
        {1, JudgedQuantity::StressRatio, 1.0004, 1.0, 1},
        {0, JudgedQuantity::StressRatio, 1.0006, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        g_DataUnitSystem = c.units;
        // The answer here is 1 for within and 0 for over, unlike the 2 and 1 of the check outcome.
        EXPECT_EQ(IsWithinLimitAsJudged(c.quantity, c.value, c.limit), c.want);
    }
    g_DataUnitSystem = 1;
}

} // namespace
