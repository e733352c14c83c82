#include "engine/superstructure/FloorSystem.h"

#include "data/Defaults.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"

#include "tests/reference/ReferenceWalks.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using testsupport::bytesOf;

// Every input record the floor check reads (and the bracket touches).
std::vector<unsigned char> inputBytes() {
    std::vector<unsigned char> all;
    auto add = [&all](const auto& r) {
        const auto b = bytesOf(r);
        all.insert(all.end(), b.begin(), b.end());
    };
    add(g_ShapeData);
    add(g_CalcConditions);
    add(g_LiveLoadSettings);
    add(g_TLoads);
    add(g_LLoads);
    add(g_CrawlerCrane);
    add(g_TruckCrane);
    add(g_CheckMemberCount);
    add(g_CheckMembers);
    add(g_CheckDeadLoads);
    add(g_DeckReinforcement);
    add(g_FreeLoads);
    return all;
}

// A small SI deck: girders at 0 and 2 m, one H-steel member, nothing enabled,
// no dead load; the cases switch on what they need.
class FloorSystemTest : public testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 1;
        g_UnitSystem = 1;
        ResetInputRecordsToDefaults();
        std::memset(g_LiveLoadSettings, 0, sizeof g_LiveLoadSettings);
        std::memset(g_CheckDeadLoads, 0, sizeof g_CheckDeadLoads);
        std::memset(g_FreeLoads, 0, sizeof g_FreeLoads);
        g_ShapeData.girderCount = 2;
        g_ShapeData.girderPos[0] = 0.0;
        g_ShapeData.girderPos[1] = 2.0;
        g_CalcConditions.floorDeckSteel = 1;
        g_CalcConditions.reinforceWithHSection = 0;
        g_CalcConditions.tLoadWheelMode = 0;
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.youngModulus = 2.0e5;
        g_CheckMemberCount[kCheckFloorSystem] = 1;
        SMemberSection& member = g_CheckMembers[kCheckFloorSystem][0];
        member.B = 200.0;
        member.secondMoment = 1.0e8;
        member.sectionModulus = 1.0e6;
        member.webArea = 2000.0;
        // T-load A: P1 100 kN (rear wheel 50 kN), wheels 3 m apart so that one
        // wheel at a time stands on the 2 m span.
        STLoad& tA = g_TLoads[1];
        tA.loadData[0] = 100.0;
        tA.loadData[1] = 100.0;
        tA.loadData[3] = 3.0;
        tA.loadData[4] = 1.0;
        tA.increaseFactor[kCheckFloorSystem][0] = 1.0;
        tA.increaseFactor[kCheckFloorSystem][1] = 1.0;
        g_CalcConditions.tLoadVehicles = 1;
    }

    static void enable(int d, int k, double impact, double loadShare = 0.0) {
        g_LiveLoadSettings[0].enabled[d][k] = 1;
        g_LiveLoadSettings[0].impact[d][k] = impact;
        g_LiveLoadSettings[0].loadShare[d][k] = loadShare;
    }

    static const SFloorMemberEnvelope& envelope(int e, int m = 0) { return g_FloorResults[e].memberEnvelope[m]; }
};

// The governing wheel stands at mid-span as far as the 0.1 m steps reach it
// (ten additions of 0.1 give 0.9999999999999999).
double midSpanWheelPosition() {
    double pos = 0.0;
    for (int i = 0; i < 10; ++i) pos += 0.1;
    return pos;
}

TEST_F(FloorSystemTest, HSteelSingleWheelAtMidSpanUsesPointLoadDeflection) {
    enable(0, 1, 0.3);
    CalcFloorSystem();

    const double P = 50.0;          // 0.5 P1, kN
    const double L = 2.0;           // m
    const double a = midSpanWheelPosition();
    const double M = P * a * (L - a) / L;       // 25 kN·m
    const SFloorCaseMax& c = g_FloorResults[0].caseMaxima[0][1][0];
    EXPECT_NEAR(c.live, M, 1e-12);
    EXPECT_NEAR(c.impactPart, 0.3 * M, 1e-12);
    EXPECT_NEAR(c.design, 1.3 * M, 1e-12);
    EXPECT_EQ(c.rawEffect, 0.0);

    EXPECT_EQ(g_FloorResults[0].singleWheelFlag[0], 1);
    EXPECT_DOUBLE_EQ(g_FloorResults[0].singleWheelLoad[0], P);
    EXPECT_NEAR(envelope(0).total, 1.3 * M, 1e-12);
    EXPECT_NEAR(envelope(0).bendingStress, 1.3 * M * 1e6 / 1.0e6, 1e-9);       // N/mm²
    // delta = P L³ / 48 E I in N and mm.
    const double delta = P * 1e3 * std::pow(L * 1e3, 3) / (48.0 * 2.0e5 * 1.0e8);
    EXPECT_NEAR(envelope(0).deflection, delta, 1e-12);
    EXPECT_NEAR(delta, 0.4166666666666667, 1e-15);

    // Shear: the wheel over the left girder, R_A = P.
    EXPECT_NEAR(g_FloorResults[1].caseMaxima[0][1][0].live, P, 1e-12);
    EXPECT_NEAR(envelope(1).shearStress, 1.3 * P * 1e3 / 2000.0, 1e-9);
    EXPECT_EQ(g_FloorResults[1].singleWheelFlag[0], 0);
    EXPECT_EQ(envelope(1).deflection, 0.0);
}

TEST_F(FloorSystemTest, ConventionalDeflectionIsInCentimetres) {
    g_DataUnitSystem = 0;
    g_CalcConditions.youngModulus = 2.1e6;  // kgf/cm²
    g_TLoads[1].loadData[0] = 10.0;         // tf: rear wheel 5 tf
    enable(0, 1, 0.0);
    CalcFloorSystem();
    const double P = 5.0;
    const double L = 2.0;
    // delta = P L³ / 48 E I with P in kgf, L in cm, E in kgf/cm², I in cm⁴.
    const double delta = P * 1e3 * std::pow(L * 100.0, 3) / (48.0 * 2.1e6 * 1.0e8 / 1e4);
    EXPECT_NEAR(envelope(0).deflection, delta, 1e-12);
    const double a = midSpanWheelPosition();
    EXPECT_NEAR(envelope(0).bendingStress, P * a * (L - a) / L * 1e8 / 1.0e6, 1e-7);   // kgf/cm²
}

TEST_F(FloorSystemTest, DeckPlateTakesItsLoadShareAndOptionalReinforcement) {
    struct Case {
        int reinforce;
        double reinforcingModulus;      // 10³ mm³
        double reinforcingWebArea;      // mm²
        double effectiveZ;              // mm³
        double effectiveAw;             // mm²
    };
    const Case cases[] = {
        {0, 500.0, 1000.0, 1.0e6, 2000.0},
        {1, 500.0, 1000.0, 1.5e6, 3000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reinforce);
        g_CalcConditions.floorDeckSteel = 0;
        g_CalcConditions.reinforceWithHSection = c.reinforce;
        g_DeckReinforcement.sectionModulus = c.reinforcingModulus;
        g_DeckReinforcement.webArea = c.reinforcingWebArea;
        enable(0, 1, 0.3, 0.4);
        CalcFloorSystem();

        const double a = midSpanWheelPosition();
        const double M = 50.0 * a * (2.0 - a) / 2.0;
        const SFloorCaseMax& m = g_FloorResults[0].caseMaxima[0][1][0];
        EXPECT_NEAR(m.rawEffect, M, 1e-12);
        EXPECT_NEAR(m.live, 0.4 * M, 1e-12);
        EXPECT_NEAR(m.design, 1.3 * 0.4 * M, 1e-12);
        EXPECT_NEAR(envelope(0).bendingStress, 1.3 * 0.4 * M * 1e6 / c.effectiveZ, 1e-9);
        EXPECT_NEAR(envelope(1).shearStress, 1.3 * 0.4 * 50.0 * 1e3 / c.effectiveAw, 1e-9);
        EXPECT_EQ(envelope(0).deflection, 0.0);     // deck plates get no deflection
    }
}

TEST_F(FloorSystemTest, LLoadStripOverTheWholeSpan) {
    // L-load A: p1 10 (bending), 12 (shear), p2 3.5 kN/m²; the 2 m deck is
    // one strip of p1 + p2. Moment w L²/8 with w = (p1 + p2) B; shear w' L / 2
    // with the shear value of p1, w' = (p1s + p2) B.
    SLLoad& lA = g_LLoads[1];
    lA.p1Bending = 10.0;
    lA.p1Shear = 12.0;
    lA.p2 = 3.5;
    lA.loadingLength = 10.0;
    enable(0, 10, 0.0);
    CalcFloorSystem();

    const double B = 0.2;
    const double L = 2.0;
    EXPECT_NEAR(g_FloorResults[0].caseRecords[0][10][0].effect, (10.0 + 3.5) * B * L * L / 8.0, 1e-12);
    EXPECT_NEAR(g_FloorResults[1].caseRecords[0][10][0].effect, (12.0 + 3.5) * B * L / 2.0, 1e-12);
    const SFloorCaseRecord& shear = g_FloorResults[1].caseRecords[0][10][0];
    EXPECT_EQ(shear.loadCount[0], 1);
    EXPECT_NEAR(shear.rows[0][2], 15.5, 1e-12);         // q_a for the shear
    EXPECT_NEAR(shear.rows[0][3], B, 1e-15);            // member width
    EXPECT_NEAR(envelope(0).total, 1.35, 1e-12);
    EXPECT_NEAR(envelope(1).total, 3.1, 1e-12);
    // No single wheel: delta = M L² / 9.6 E I, in N·mm and mm.
    EXPECT_EQ(g_FloorResults[0].singleWheelFlag[0], 0);
    EXPECT_NEAR(envelope(0).deflection, 1.35e6 * 2000.0 * 2000.0 / (9.6 * 2.0e5 * 1.0e8), 1e-15);
}

TEST_F(FloorSystemTest, CrawlerTrackLineLoadAlongTheMemberHasNoWidthFactor) {
    // Line mode, orthogonal loading: one track of 4 m along the 2 m member,
    // line load W / (2 l) = 100 / 8 = 12.5 kN/m over the whole span.
    g_CalcConditions.crawlerLoadMode = 1;
    g_CalcConditions.trialPatternAcross = 0;
    g_CrawlerCrane.tumblerDistance = 4.0;
    g_CrawlerCrane.shoeWidth = 0.5;
    g_CrawlerCrane.selfWeight = 100.0;
    enable(1, 3, 0.0);
    CalcFloorSystem();
    EXPECT_NEAR(g_FloorResults[0].caseRecords[1][3][0].effect, 12.5 * 2.0 * 2.0 / 8.0, 1e-12);
    EXPECT_NEAR(g_FloorResults[1].caseRecords[1][3][0].effect, 12.5 * 2.0 / 2.0, 1e-12);
    EXPECT_NEAR(g_FloorResults[0].caseRecords[1][3][0].rows[0][2], 12.5, 1e-12);
}

TEST_F(FloorSystemTest, OldLLoadKeepsItsTwoPartsApart) {
    // Old L-load in SI: p (line load) 5, q (uniform) 3.5 per m² over the member width.
    g_LLoads[0].p1Bending = 5.0;
    g_LLoads[0].p1Shear = 3.5;
    enable(0, 9, 0.0);
    CalcFloorSystem();
    const SFloorCaseRecord& r = g_FloorResults[0].caseRecords[0][9][0];
    const double L = 2.0;
    EXPECT_NEAR(r.effectPart[0], 5.0 * L * L / 8.0, 1e-12);
    EXPECT_NEAR(r.effectPart[1], 3.5 * 0.2 * L * L / 8.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.effect, r.effectPart[0] + r.effectPart[1]);
    EXPECT_EQ(r.loadCount[1], r.loadCount[0]);
    EXPECT_EQ(std::memcmp(r.evalX[0], r.evalX[1], sizeof r.evalX[0]), 0);
}

TEST_F(FloorSystemTest, EqualCasesKeepTheFirstDirection) {
    // Deck plates; direction 0 share 0.5 impact 0.5, direction 1 share 0.75
    // no impact: both design values are 0.75 M (each rounded once), the
    // impact parts differ.
    g_CalcConditions.floorDeckSteel = 0;
    enable(0, 1, 0.5, 0.5);
    enable(1, 1, 0.0, 0.75);
    CalcFloorSystem();
    const SFloorCaseMax& first = g_FloorResults[0].caseMaxima[0][1][0];
    const SFloorCaseMax& second = g_FloorResults[0].caseMaxima[1][1][0];
    ASSERT_EQ(first.design, second.design);
    ASSERT_NE(first.impactPart, second.impactPart);
    EXPECT_EQ(envelope(0).impactPart, first.impactPart);
}

TEST_F(FloorSystemTest, FreePointLoadAtMidSpanGovernsWithItsImpact) {
    SFreeLoads& f = g_FreeLoads[0];
    f.count = 1;
    f.type[0] = 0;
    f.startAcross[0] = 1.0;
    f.value1[0] = 40.0;
    f.impact = 0.25;
    CalcFloorSystem();

    const double P = 40.0 * 1.25;
    const SFloorFreeLoadBlock& block = g_FloorResults[0].freeLoadBlocks[0];
    EXPECT_EQ(block.pointCount, 1);
    EXPECT_NEAR(block.governingEffect, P * 2.0 / 4.0, 1e-12);
    EXPECT_NEAR(block.sectionX, 1.0, 1e-12);
    EXPECT_EQ(envelope(0).impactPart, 0.0);
    EXPECT_EQ(envelope(0).live, block.governingEffect);
    // The deflection takes the load without its impact, as the live loads'.
    EXPECT_EQ(g_FloorResults[0].singleWheelFlag[0], 1);
    EXPECT_DOUBLE_EQ(g_FloorResults[0].singleWheelLoad[0], 40.0);
    EXPECT_NEAR(envelope(0).deflection, 40.0 * 1e3 * 8e9 / (48.0 * 2.0e5 * 1.0e8), 1e-12);
    EXPECT_EQ(g_FloorResults[0].deflectionFromFreeLoads[0], 1);
    EXPECT_EQ(g_FloorResults[1].deflectionFromFreeLoads[0], 0);
    EXPECT_EQ(g_FreeLoads[0].value1[0], 40.0);     // the impact is gone again
}

TEST_F(FloorSystemTest, FreeLoadTiesKeepTheLowerSpacing) {
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[2] = 4.0;
    SFreeLoads& f = g_FreeLoads[0];
    f.count = 1;
    f.type[0] = 1;
    f.startAcross[0] = 0.0;
    f.endAcross[0] = 4.0;
    f.value1[0] = 10.0;
    f.value5[0] = 1.0;
    CalcFloorSystem();
    for (int e = 0; e < kFloorEffectCount; ++e) {
        SCOPED_TRACE(e);
        const SFloorFreeLoadBlock& block = g_FloorResults[e].freeLoadBlocks[0];
        EXPECT_EQ(block.spacingIndex, 0);
        EXPECT_EQ(block.uniformCount, 1);
        EXPECT_NEAR(block.uniformRows[0][5], 10.0 * 0.2, 1e-15);   // q × the member width
    }
    EXPECT_NEAR(g_FloorResults[0].freeLoadBlocks[0].governingEffect, 2.0 * 4.0 / 8.0, 1e-12);
}

TEST_F(FloorSystemTest, ProgressOnlyForKindsEnabledWithExactlyOne) {
    enable(0, 1, 0.0);
    enable(0, 10, 0.0);
    enable(1, 11, 0.0);   // the L-loads load in parallel only: no case
    g_LiveLoadSettings[0].enabled[1][2] = 2;
    std::vector<std::pair<int, int>> seen;
    SetCalcProgressHandler([&seen](int d, int k) { seen.emplace_back(d, k); });
    CalcFloorSystem();
    SetCalcProgressHandler({});
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 10}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(bytesOf(g_FloorResults[0].caseRecords[1][2]), std::vector<unsigned char>(sizeof(g_FloorResults[0].caseRecords[1][2])));
}

TEST_F(FloorSystemTest, ConventionalCalculationLeavesInputsUnchanged) {
    g_DataUnitSystem = 0;
    g_LLoads[1].p1Bending = 1.0;
    g_LLoads[1].p1Shear = 1.2;
    g_LLoads[1].p2 = 0.35;
    g_FreeLoads[0].count = 1;
    g_FreeLoads[0].type[0] = 2;
    g_FreeLoads[0].startAcross[0] = 0.3;
    g_FreeLoads[0].endAcross[0] = 1.7;
    g_FreeLoads[0].value1[0] = 0.7;
    g_FreeLoads[0].value2[0] = 0.1;
    g_FreeLoads[0].value5[0] = 0.5;
    g_FreeLoads[0].impact = 0.3;
    enable(0, 1, 0.3);
    enable(0, 10, 0.3);
    const auto before = inputBytes();
    CalcFloorSystem();
    EXPECT_EQ(inputBytes(), before);
}

TEST_F(FloorSystemTest, InputTestRefusesWhatTheFormulasCannotTake) {
    struct Case {
        const char* what;
        void (*spoil)();
        FloorInputProblem problem;
        int command;
    };
    const Case cases[] = {
        {"spacing", [] { g_ShapeData.girderPos[1] = 7.5; }, FloorInputProblem::GirderSpacingTooLong, 32771},
        {"step", [] { g_CalcConditions.trialInterval = 0.0; }, FloorInputProblem::TrialIntervalOutOfRange, 32772},
        {"E", [] { g_CalcConditions.youngModulus = 0.0; }, FloorInputProblem::ZeroYoungModulus, 32772},
        {"Z", [] { g_CheckMembers[0][0].sectionModulus = 0.0; }, FloorInputProblem::ZeroSectionModulus, 32784},
        {"Aw", [] { g_CheckMembers[0][0].webArea = 0.0; }, FloorInputProblem::ZeroWebArea, 32784},
        {"I", [] { g_CheckMembers[0][0].secondMoment = 0.0; }, FloorInputProblem::ZeroSecondMoment, 32784},
    };
    EXPECT_EQ(CheckFloorSystemInput().problem, FloorInputProblem::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil();
        const FloorInputCheck check = CheckFloorSystemInput();
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(FloorInputProblemCommand(check.problem), c.command);
        EXPECT_FALSE(FloorInputProblemMessage(check.problem).empty());

        // Calculated all the same, nothing comes out as NaN or infinity.
        enable(0, 1, 0.3);
        CalcFloorSystem();
        for (int e = 0; e < kFloorEffectCount; ++e) {
            const SFloorMemberEnvelope& v = envelope(e);
            for (double x : {v.dead, v.live, v.impactPart, v.total, v.bendingStress, v.shearStress, v.deflection}) {
                EXPECT_TRUE(std::isfinite(x));
            }
        }
    }
    // A deck-plate floor needs neither E nor I.
    SetUp();
    g_CalcConditions.floorDeckSteel = 0;
    g_CalcConditions.youngModulus = 0.0;
    g_CheckMembers[0][0].secondMoment = 0.0;
    EXPECT_EQ(CheckFloorSystemInput().problem, FloorInputProblem::None);
}

TEST_F(FloorSystemTest, CrowdedSpanKeepsTwentyLoads) {
    // T-load A full loading with wheels 0.05 m apart (only from a file): far
    // more than twenty wheels on the 7 m span at once.
    g_ShapeData.girderPos[1] = 7.0;
    g_TLoads[1].loadData[3] = 0.05;
    g_TLoads[1].loadData[4] = 0.05;
    g_CalcConditions.tLoadVehicles = 3;
    g_CalcConditions.trialInterval = 1.0;
    enable(0, 1, 0.0);
    CalcFloorSystem();
    for (int e = 0; e < kFloorEffectCount; ++e) {
        EXPECT_EQ(g_FloorResults[e].caseRecords[0][1][0].loadCount[0], kMaxFloorSpanLoads);
        EXPECT_TRUE(std::isfinite(envelope(e).total));
    }
}

// ---------------------------------------------------------------------------
// The fast search against the walk as the rule states it: sections outermost,
// then variants, then positions, each configuration clipped afresh.

TEST_F(FloorSystemTest, FastSearchMatchesTheReferenceWalkBitForBit) {
    // Uneven spacings, a loading range cutting into the second spacing, and
    // kinds with points, spread wheels, tracks in two variants and strips.
    g_ShapeData.girderCount = 4;
    g_ShapeData.girderPos[1] = 1.3;
    g_ShapeData.girderPos[2] = 2.65;
    g_ShapeData.girderPos[3] = 4.0;
    g_ShapeData.span = 12.0;
    g_TLoads[0].loadData[0] = 20.0;
    g_TLoads[0].loadData[1] = 14.0;
    g_TLoads[0].loadData[2] = 8.0;
    g_TLoads[0].loadData[3] = 1.75;
    g_TLoads[0].loadData[4] = 1.0;
    g_TLoads[0].loadData[5] = 4.0;
    g_TLoads[0].loadData[6] = 8.0;
    g_CalcConditions.oldTLoadVehicles = 3;
    g_TLoads[1].loadData[3] = 1.75;
    g_CrawlerCrane.tumblerDistance = 4.0;
    g_CrawlerCrane.shoeWidth = 0.6;
    g_CrawlerCrane.shoeSpacing = 2.5;
    g_CrawlerCrane.selfWeight = 300.0;
    g_CrawlerCrane.liftedLoad = 50.0;
    g_CrawlerCrane.frontCentreRatio = 0.3;
    g_CrawlerCrane.sideShare = 70.0;
    g_CrawlerCrane.obliqueShare = 60.0;
    g_CrawlerCrane.obliqueCentreRatio = 0.35;
    g_CalcConditions.trialPatternAcross = 0;
    g_LLoads[1].p1Bending = 10.0;
    g_LLoads[1].p2 = 3.5;
    g_LLoads[1].loadingLength = 10.0;
    g_LiveLoadSettings[0].rangeStartAcross[0][1] = 0.4;
    g_LiveLoadSettings[0].rangeEndAcross[0][1] = 2.2;

    struct Case {
        int d;
        int k;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {0, 4}, {1, 6}, {0, 5}, {0, 10}, {1, 10}};
    PrepareLoadCases(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " k " << c.k);
        SLoadTrain train;
        std::memset(&train, 0, sizeof train);
        const int variants = BuildLoadTrain(0, c.d, c.k, &train);
        double rangeStart = 0.0;
        double rangeEnd = 0.0;
        GetLoadingRangeAcross(0, c.d, c.k, &rangeStart, &rangeEnd, 0);
        SFloorCriticalLoading fast[2];
        SFloorCriticalLoading reference[2];
        FindFloorCriticalLoading(train, fast, rangeStart, rangeEnd, variants, c.k);
        refwalk::FloorCriticalLoadingWalk(train, reference, rangeStart, rangeEnd, variants, c.k);
        EXPECT_GT(reference[0].loadCount, 0);
        EXPECT_EQ(bytesOf(fast[0]), bytesOf(reference[0]));
        EXPECT_EQ(bytesOf(fast[1]), bytesOf(reference[1]));
    }
}

// Trains of the program's kinds carry loads of one sign; a train of both
// signs (points either way, a track whose intensity changes sign, spread
// wheels pressing upwards) takes the search's bounds for loads that cancel.
// Each train alone, at a fine interval, on spacings of uneven widths.
TEST_F(FloorSystemTest, FastSearchMatchesTheReferenceWalkWithLoadsOfEitherSign) {
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[1] = 2.0;
    g_ShapeData.girderPos[2] = 4.65;
    g_CalcConditions.trialInterval = 0.013;
    struct Entry {
        int type;
        double position, length, q1, q2;
    };
    struct Train {
        const char* name;
        int count;
        Entry entries[4];
    };
    const Train trains[] = {
        {"points either way", 3,
         {{kTrainPointWheel, 0.0, 0.0, 1.0, 0.0},
          {kTrainPointWheel, 1.1, 0.0, -0.6, 0.0},
          {kTrainPointWheel, 2.3, 0.0, 0.8, 0.0}}},
        {"a track changing sign and a point", 2,
         {{kTrainCraneTrack, 0.0, 1.2, -0.5, 1.0}, {kTrainPointWheel, 1.9, 0.0, 0.7, 0.0}}},
        {"spread wheels pressing upwards", 4,
         {{kTrainSpreadWheel, 0.0, 0.5, -1.0, -1.0},
          {kTrainSpreadWheel, 1.75, 0.5, -1.0, -1.0},
          {kTrainSpreadWheel, 2.75, 0.5, -0.25, -0.25},
          {kTrainSpreadWheel, 4.5, 0.5, -0.25, -0.25}}},
        {"spread wheels either way", 3,
         {{kTrainSpreadWheel, 0.0, 0.5, 1.0, 1.0},
          {kTrainSpreadWheel, 0.9, 0.3, -1.5, -1.5},
          {kTrainCraneTrack, 1.6, 0.8, 0.4, -0.2}}},
    };
    for (const Train& t : trains) {
        SCOPED_TRACE(t.name);
        SLoadTrain train;
        std::memset(&train, 0, sizeof train);
        SLoadTrainVariant& v = train.variant[0];
        for (int i = 0; i < t.count; ++i) {
            const Entry& e = t.entries[i];
            SetLoadTrainEntry(&v, i, e.type, e.position, e.length, e.q1, e.q2, 0.2);
        }
        v.count = t.count;
        v.totalLength = t.entries[t.count - 1].position + t.entries[t.count - 1].length;
        SFloorCriticalLoading fast[2];
        SFloorCriticalLoading reference[2];
        FindFloorCriticalLoading(train, fast, 0.0, 4.65, 1, 1);
        refwalk::FloorCriticalLoadingWalk(train, reference, 0.0, 4.65, 1, 1);
        EXPECT_GT(reference[0].loadCount, 0);
        EXPECT_EQ(bytesOf(fast[0]), bytesOf(reference[0]));
        EXPECT_EQ(bytesOf(fast[1]), bytesOf(reference[1]));
    }
}

} // namespace

namespace {

// A deck of girders at the given positions.
void setGirders(std::initializer_list<double> positions) {
    g_ShapeData.girderCount = static_cast<int>(positions.size());
    int i = 0;
    for (double p : positions) g_ShapeData.girderPos[i++] = p;
}

} // namespace

// A point wheel beside a girder shears the floor by its whole load, however
// the trial steps add up to the girder: 50 kN wheels of the T-load (B)
// across, one on the span at a time, on deck plates taking 0.4 of them.
TEST_F(FloorSystemTest, WheelOnAGirderKeepsItsShearAtEveryStep) {
    struct Case {
        double span;
        double interval;
    };
    const Case cases[] = {{1.0, 0.01}, {0.3, 0.1}, {0.7, 0.1}, {1.03, 0.01}, {0.51, 0.017}, {2.9, 0.1}};
    STLoad& tB = g_TLoads[2];
    tB.loadData[0] = 100.0;
    tB.loadData[1] = 100.0;
    tB.loadData[3] = 3.0;
    tB.loadData[4] = 1.0;
    tB.increaseFactor[kCheckFloorSystem][0] = tB.increaseFactor[kCheckFloorSystem][1] = 1.0;
    g_CalcConditions.autoTLoadBFactor = 0;
    g_CalcConditions.floorDeckSteel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span " << c.span << " interval " << c.interval);
        setGirders({0.0, c.span});
        g_CalcConditions.trialInterval = c.interval;
        enable(1, 2, 0.0, 0.4);
        CalcFloorSystem();
        EXPECT_NEAR(g_FloorResults[1].caseMaxima[1][2][0].live, 0.4 * 50.0, 1e-9);
    }
}

// A crawler's lifting triangle stands with its peak at either end: a deck
// and its mirror image carry the same governing loading (front and oblique
// lifting, the track as a line load and spread, across the girders).
TEST_F(FloorSystemTest, LiftingTriangleIsFoundWithItsPeakAtEitherEnd) {
    g_CrawlerCrane.tumblerDistance = 4.0;
    g_CrawlerCrane.shoeWidth = 0.6;
    g_CrawlerCrane.shoeSpacing = 2.5;
    g_CrawlerCrane.selfWeight = 300.0;
    g_CrawlerCrane.liftedLoad = 80.0;
    g_CrawlerCrane.frontCentreRatio = 0.2;
    g_CrawlerCrane.obliqueShare = 70.0;
    g_CrawlerCrane.obliqueCentreRatio = 0.25;
    g_CalcConditions.trialInterval = 0.01;
    for (const int kind : {4, 6}) {
        for (const int lineMode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " line mode " << lineMode);
            g_CalcConditions.crawlerLoadMode = lineMode;
            std::memset(g_LiveLoadSettings, 0, sizeof g_LiveLoadSettings);
            enable(1, kind, 0.0);
            double effects[2][2] = {};
            for (int mirror = 0; mirror < 2; ++mirror) {
                if (mirror == 0)
                    setGirders({0.0, 2.81, 3.3});
                else
                    setGirders({0.0, 0.49, 3.3});
                CalcFloorSystem();
                for (int e = 0; e < 2; ++e) effects[mirror][e] = g_FloorResults[e].caseMaxima[1][kind][0].live;
            }
            EXPECT_GT(effects[0][0], 0.0);
            EXPECT_NEAR(effects[1][0], effects[0][0], 1e-9 * effects[0][0]);
            EXPECT_NEAR(effects[1][1], effects[0][1], 1e-9 * effects[0][1]);
        }
    }
}

// Two overlapping floats of a working truck crane may both cover the loading
// range on a span; a float reaching past both ends of the range still bears
// on it. Floats 2 m long, 1 m apart, 100 and 200 kN/m2 over 0.5 m (the 0.2 m
// member takes 0.2 m): across the range's 0.4 m at the end of a 0.6 m span
// they give w = 300 * 0.2 = 60 kN/m and a shear of 60 * 0.4 * 0.4 / 0.6 = 16
// kN at that end, on the deck and on its mirror image alike.
TEST_F(FloorSystemTest, TruckCraneFloatsCoveringTheRangeBearOnItInEitherImage) {
    g_TruckCrane.floatSpacingAlong = 1.0;
    g_TruckCrane.floatContactWidth = 2.0;
    g_TruckCrane.floatContactLength = 0.5;
    g_TruckCrane.workingWeight = 1000.0;
    g_TruckCrane.workingLiftedLoad = 0.0;
    for (double& ratio : g_TruckCrane.floatLoadRatio) ratio = 0.0;
    g_TruckCrane.floatLoadRatio[0] = 0.1;
    g_TruckCrane.floatLoadRatio[2] = 0.2;
    g_CalcConditions.trialInterval = 0.01;
    // The crane free to stand partly outside the range.
    g_CalcConditions.trialPatternAcross = 0;
    enable(0, 8, 0.0);
    struct Image {
        std::initializer_list<double> girders;
        double rangeStart;
        double rangeEnd;
    };
    const Image images[] = {{{0.0, 0.4, 1.0}, 0.4, 0.8}, {{0.0, 0.6, 1.0}, 0.2, 0.6}};
    for (const Image& image : images) {
        SCOPED_TRACE(testing::Message() << "range from " << image.rangeStart);
        setGirders(image.girders);
        g_LiveLoadSettings[0].rangeStartAcross[0][8] = image.rangeStart;
        g_LiveLoadSettings[0].rangeEndAcross[0][8] = image.rangeEnd;
        CalcFloorSystem();
        EXPECT_NEAR(g_FloorResults[1].caseMaxima[0][8][0].live, 16.0, 1e-9);
    }
}
