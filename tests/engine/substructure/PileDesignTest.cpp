// Chang's method: closed forms, the finite pile against the beam equation and
// against the semi-infinite pile, the automatic k_H and the whole check in
// both unit systems.

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
// N and mm: beta 0.0005 / mm, E 2e5, I 4e8, so EI beta^3 = 1e4.
constexpr double kBeta = 0.0005;
constexpr double kE = 2.0e5;
constexpr double kI = 4.0e8;

TEST(ChangSemiInfinite, FixedHeadAtGroundLevelMatchesTheClosedForm) {
    SPileAxisResult r{};
    const double H = 50000.0;
    ChangSemiInfiniteFixedHead(&r, kBeta, H, kE, kI, 0.0);
    const double EIb3 = kE * kI * kBeta * kBeta * kBeta;
    EXPECT_NEAR(r.maxMomentDepth, kPi / (2 * kBeta), 1e-9);
    EXPECT_NEAR(r.moment2, H / (2 * kBeta), 1e-6);
    EXPECT_NEAR(r.moment1, -H / (2 * kBeta) * std::exp(-kPi / 2), 1e-6);
    EXPECT_NEAR(r.headDisplacement, H * 3.0 / (12.0 * EIb3), 1e-12);
    EXPECT_NEAR(r.groundDisplacement, H / (4.0 * EIb3), 1e-12);
}

TEST(ChangSemiInfinite, NoCharacteristicValueGivesZeroesNotNaN) {
    SPileAxisResult r{};
    ChangSemiInfiniteBasic(&r, 0.0, 1000.0, 1e6, kE, kI, 1000.0);
    ChangSemiInfiniteFixedHead(&r, 0.0, 1000.0, kE, kI, 1000.0);
    EXPECT_EQ(r.moment1, 0.0);
    EXPECT_EQ(r.maxMomentDepth, 0.0);
    EXPECT_EQ(CalcCharacteristicValue(0.0, 500.0, kE, kI), 0.0);
}

TEST(ChangSemiInfinite, HeadMomentWithoutHorizontalForceStillBends) {
    SPileAxisResult r{};
    const double M = 2.0e7;
    ChangSemiInfiniteBasic(&r, kBeta, 0.0, M, kE, kI, 1000.0);
    EXPECT_DOUBLE_EQ(r.moment1, -M);   // the largest moment is at the surface
    EXPECT_EQ(r.maxMomentDepth, 0.0);
    EXPECT_NEAR(r.groundDisplacement, M / (2 * kE * kI * kBeta * kBeta), 1e-12);
    EXPECT_GT(r.headDisplacement, r.groundDisplacement);
}

// Ground moment M(x) = -M0 and shear -H at x = 0; the tip conditions at L.
static double displacement(const double C[4], double x) {
    const double bx = kBeta * x;
    return std::exp(bx) * (C[0] * std::cos(bx) + C[1] * std::sin(bx))
           + std::exp(-bx) * (C[2] * std::cos(bx) + C[3] * std::sin(bx));
}

// From beta L 2 down to piles so short that Delta is far below the guarded
// division's 1e-5 (free tip at beta L 0.044 and 0.005, hinged at 0.008):
// the constants still meet every boundary condition, to rounding of their
// own size.
TEST(ChangFinite, ConstantsSatisfyTheBoundaryConditions) {
    const double H = 30000.0;
    const double M0 = 4.0e7;
    struct Case {
        int tip;
        double betaL;
    };
    const Case cases[] = {{kTipFree, 2.0},   {kTipHinged, 2.0},   {kTipFixed, 2.0},   {kTipFree, 0.044},
                          {kTipFree, 0.005}, {kTipHinged, 0.008}, {kTipFixed, 0.005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tip " << c.tip << " beta L " << c.betaL);
        const double L = c.betaL / kBeta;
        double C[4] = {};
        double delta = 0.0;
        if (c.tip == kTipFree)
            FiniteLengthConstantsFreeTip(kBeta, L, H, M0, C, &delta);
        else if (c.tip == kTipHinged)
            FiniteLengthConstantsHingedTip(kBeta, L, H, M0, C, &delta);
        else
            FiniteLengthConstantsFixedTip(kBeta, L, H, M0, C, &delta);
        ASSERT_TRUE(FiniteLengthConstantsDefined(delta));
        double scale = H + kBeta * M0;
        for (double v : C)
            scale = std::max(scale, std::fabs(v));
        const double tol = 1e-12 * scale;
        EXPECT_NEAR(FiniteLengthMoment(C, kBeta, 0.0) * kBeta, -M0 * kBeta, tol);
        EXPECT_NEAR(FiniteLengthShear(C, kBeta, 0.0), -H, tol);
        const double dx = 1e-3;
        const double slope = (displacement(C, L + dx) - displacement(C, L - dx)) / (2 * dx * kBeta);
        if (c.tip == kTipFree) {
            EXPECT_NEAR(FiniteLengthMoment(C, kBeta, L) * kBeta, 0.0, tol);
            EXPECT_NEAR(FiniteLengthShear(C, kBeta, L), 0.0, tol);
        } else if (c.tip == kTipHinged) {
            EXPECT_NEAR(displacement(C, L), 0.0, tol);
            EXPECT_NEAR(FiniteLengthMoment(C, kBeta, L) * kBeta, 0.0, tol);
        } else {
            EXPECT_NEAR(displacement(C, L), 0.0, tol);
            EXPECT_NEAR(slope, 0.0, 1e-6 * scale);
        }
    }
}

// A pile ten characteristic lengths long behaves as a semi-infinite one,
// whatever holds its tip, for loads in the same and in opposite senses and
// for a head moment alone.
TEST(ChangFinite, LongPileTendsToTheSemiInfiniteSolution) {
    const double h = 2000.0;
    const double L = 20.0 / kBeta;
    struct Load {
        double H;
        double M;
    };
    const Load loads[] = {{50000.0, 1.0e7}, {50000.0, -2.0e8}, {0.0, 3.0e7}, {-20000.0, 0.0}};
    for (const Load& load : loads) {
        SPileAxisResult semi{};
        ChangSemiInfiniteBasic(&semi, kBeta, load.H, load.M, kE, kI, h);
        for (int tip = 0; tip < 3; ++tip) {
            SCOPED_TRACE(testing::Message() << load.H << " " << load.M << " tip " << tip);
            SPileAxisResult finite{};
            ChangFiniteLengthPile(&finite, kBeta, load.H, load.M, kE, kI, h, L, tip);
            EXPECT_GT(finite.groundDisplacement * semi.groundDisplacement, -1e-30);   // same sense
            EXPECT_NEAR(finite.groundDisplacement, semi.groundDisplacement, 1e-9);
            EXPECT_NEAR(finite.headDisplacement, semi.headDisplacement, 1e-9);
            EXPECT_GE(finite.maxMomentDepth, 0.0);
            const double semiMax = std::max(std::fabs(semi.moment1), std::fabs(semi.moment2));
            const double finiteMax = std::max(std::fabs(finite.moment1), std::fabs(finite.moment2));
            EXPECT_NEAR(finiteMax, semiMax, 1e-3);
            EXPECT_NEAR(std::fabs(finite.moment2), std::fabs(semi.moment1), 1e-3);
            EXPECT_NEAR(finite.maxMomentDepth, semi.maxMomentDepth, 1e-3);
        }
    }
}

TEST(ChangSemiInfinite, OppositeLoadsNeverPutTheMaximumAboveTheGround) {
    // 1 + 2 beta (h + h0) < 0: the bare formula would give a negative depth.
    SPileAxisResult r{};
    const double H = 50000.0;
    const double M = -2.0e8;
    ChangSemiInfiniteBasic(&r, kBeta, H, M, kE, kI, 0.0);
    EXPECT_GE(r.maxMomentDepth, 0.0);
    // The moment at the surface (the head, h = 0) is the largest.
    EXPECT_NEAR(std::max(std::fabs(r.moment1), std::fabs(r.moment2)), 2.0e8, 1e-3);

    // With a projection the head moment M exceeds every moment in the ground.
    ChangSemiInfiniteBasic(&r, kBeta, H, M, kE, kI, 3000.0);   // M0 = -5e7
    EXPECT_GE(r.maxMomentDepth, 0.0);
    EXPECT_LT(std::fabs(r.moment1), 2.0e8);
    EXPECT_DOUBLE_EQ(r.moment2, 2.0e8);
}

TEST(PileStress, NoBendingOverAnAllowableOfZeroAddsNothing) {
    // A computed allowable bending stress beyond its formula is 0 (the pile
    // fails by that flag); a bending stress of 0 over it must leave the ratio
    // a number.
    SPileAxisResult r{};
    //                        sca   sba   sea   -    sea'  sba'
    const double allowable[] = {140.0, 140.0, 900.0, 0.0, 800.0, 0.0};
    CheckPileStressBiaxial(&r, 10000.0, 0.0, 2.0e6, 1000.0, 1.0e5, 5.0e4, allowable);
    ASSERT_TRUE(std::isfinite(r.stressRatio));
    EXPECT_DOUBLE_EQ(r.stressRatio, 10.0 / 140.0 + 40.0 / ((1.0 - 10.0 / 900.0) * 140.0));
    // Bending over it stays beyond every limit.
    CheckPileStressBiaxial(&r, 10000.0, 1.0e6, 2.0e6, 1000.0, 1.0e5, 5.0e4, allowable);
    EXPECT_TRUE(std::isinf(r.stressRatio));
}

TEST(ChangFinite, FixedTipMomentCountsForTheMaximum) {
    // A short pile fixed at its tip: the largest moment sits at the tip.
    const double L = 1.0 / kBeta;
    SPileAxisResult r{};
    ChangFiniteLengthPile(&r, kBeta, 50000.0, 0.0, kE, kI, 0.0, L, kTipFixed);
    const double C[4] = {r.c1, r.c2, r.c3, r.c4};
    double largest = 0.0;
    for (int k = 0; k <= 10000; ++k)
        largest = std::max(largest, std::fabs(FiniteLengthMoment(C, kBeta, L * k / 10000.0)));
    EXPECT_NEAR(std::fabs(r.moment2), largest, largest * 1e-9);
    EXPECT_NEAR(r.maxMomentDepth, L, 1e-6);
    EXPECT_GT(r.groundDisplacement, 0.0);
}

TEST(ChangFinite, ZeroDenominatorLeavesTheConstants) {
    double C[4] = {1.0, 2.0, 3.0, 4.0};
    double delta = 9.0;
    // Hinged tip at L = 0: 1 - 0 - 1 = 0.
    FiniteLengthConstantsHingedTip(kBeta, 0.0, 1000.0, 0.0, C, &delta);
    EXPECT_NEAR(delta, 0.0, 1e-12);
    EXPECT_EQ(C[0], 1.0);
    EXPECT_EQ(C[3], 4.0);
}

// Two layers: E0 2800 to 3 m, 14000 below to 20 m (kN/m2); a 0.5 m pile,
// E I = 2e8 * 1e-3 kN m2.
TEST(SubgradeReaction, SearchStopsAtTheFirstDepthWhereBetaMatches) {
    g_DataUnitSystem = 1;
    const double bottoms[2] = {3.0, 20.0};
    const double E0[2] = {2800.0, 14000.0};
    const double D = 0.5, E = 2.0e8, I = 1.0e-3;
    SPileAxisResult r{};
    const double kH = CalcSubgradeReactionFromSoil(&r, D, E, I, bottoms, E0, 2);
    ASSERT_GT(kH, 0.0);
    auto betaAt = [&](double z) {
        const double average = (z <= 3.0) ? 2800.0 : (2800.0 * 3.0 + 14000.0 * (z - 3.0)) / z;
        const double k = average / 0.3 * std::pow(std::sqrt(D * z) / 0.3, -0.75);
        return std::pow(k * D / (4.0 * E * I), 0.25);
    };
    const double z = r.influenceDepth;
    EXPECT_LT(betaAt(z) - 1.0 / z, 0.00001);
    EXPECT_GE(betaAt(z + kSubgradeSearchStep) - 1.0 / (z + kSubgradeSearchStep), 0.00001);
    EXPECT_DOUBLE_EQ(r.beta, 1.0 / z);
    EXPECT_DOUBLE_EQ(r.kH, kH);
    EXPECT_NEAR(r.loadingWidth, std::sqrt(D * z), 1e-12);

    // No depth to search: no k_H, and the record's fields stay 0.
    SPileAxisResult none{};
    EXPECT_EQ(CalcSubgradeReactionFromSoil(&none, D, E, I, bottoms, E0, 0), 0.0);
    const double flat[1] = {0.0};
    EXPECT_EQ(CalcSubgradeReactionFromSoil(&none, D, E, I, flat, E0, 1), 0.0);
    EXPECT_EQ(none.kH, 0.0);
    EXPECT_EQ(none.beta, 0.0);
}

// The search as a plain walk: every step worked out with its powers.
double plainSubgradeSearch(SPileAxisResult* record, double D, double E, double I, const double* bottoms,
                           const double* E0, int n) {
    const double f = g_DataUnitSystem == 1 ? 1.0 : 10.0;
    double z = bottoms[n - 1];
    const double maxSteps = std::min(z / kSubgradeSearchStep, 1e8) + 2.0;
    for (double k = 0.0; k < maxSteps && z > 0.0; k += 1.0, z -= kSubgradeSearchStep) {
        const double betaZ = 1.0 / z;
        const double BH = std::sqrt(D / betaZ);
        double sum = 0.0;
        double top = 0.0;
        for (int j = 0; j < n; ++j) {
            if (bottoms[j] + kTolerance > z) {
                sum += E0[j] * f * (z - top);
                break;
            }
            sum += E0[j] * f * (bottoms[j] - top);
            top = bottoms[j];
        }
        const double averageE0 = sum / z;
        const double kH0 = averageE0 / 0.3;
        const double power = std::pow(BH / 0.3, 0.75);
        const double kH = std::fabs(power) >= 0.00001 ? kH0 / power : 0.0;
        const double beta = CalcCharacteristicValue(kH, D, E, I);
        if (beta - betaZ < 0.00001) {
            record->influenceDepth = z;
            record->averageE0 = averageE0;
            record->kH = kH;
            return kH;
        }
    }
    return 0.0;
}

// The search passes over the steps far from the goal without working them
// out; it must stop where the plain walk stops, bit for bit: roots in the
// top, a middle and the bottom layer, near a layer's bottom, weak and
// negative layers, conventional units, and soil where no depth matches.
TEST(SubgradeReaction, SearchStopsWhereThePlainWalkStops) {
    struct Case {
        int units;
        double D, E, I;
        std::vector<double> bottoms, E0;
    };
    const Case cases[] = {
        {1, 0.5, 2.0e8, 1.0e-3, {3.0, 20.0}, {2800.0, 14000.0}},
        {1, 0.8, 2.0e8, 4.0e-3, {1.0, 4.0, 9.0, 25.0}, {500.0, 30000.0, 1200.0, 90000.0}},
        {1, 0.3, 2.0e8, 2.0e-4, {2.0, 2.5, 12.0}, {-300.0, 0.0, 8000.0}},
        {1, 0.6, 2.0e8, 1.0e-3, {6.0, 6.00001, 15.0}, {20000.0, 1.0, 50.0}},
        {1, 0.5, 2.0e8, 1.0e-3, {10.0}, {1.0}},
        {0, 40.0, 2.1e6, 8.0e4, {3.0, 18.0}, {280.0, 1400.0}},
        {1, 1.2, 2.0e8, 2.0e-2, {0.5, 30.0}, {100000.0, 3.0}},
    };
    const int saved = g_DataUnitSystem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottoms.back());
        g_DataUnitSystem = c.units;
        const int n = static_cast<int>(c.bottoms.size());
        SPileAxisResult fast{}, plain{};
        const double kH = CalcSubgradeReactionFromSoil(&fast, c.D, c.E, c.I, c.bottoms.data(), c.E0.data(), n);
        const double expected = plainSubgradeSearch(&plain, c.D, c.E, c.I, c.bottoms.data(), c.E0.data(), n);
        EXPECT_EQ(kH, expected);
        EXPECT_EQ(fast.influenceDepth, plain.influenceDepth);
        EXPECT_EQ(fast.averageE0, plain.averageE0);
    }
    g_DataUnitSystem = saved;
}

class PileDesignCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }
    void TearDown() override { g_DataUnitSystem = 1; }

    // The same pile in either unit system (1 tf = 10 kN, as the program counts).
    static void setPile(int units) {
        g_DataUnitSystem = units;
        const bool si = units == 1;
        g_CheckMemberCount[kCheckPile] = 1;
        SMemberSection& m = g_CheckMembers[kCheckPile][0];
        m = SMemberSection{};
        m.area = 20000.0;
        m.secondMoment = 4.0e8;
        m.sectionModulus = 2.0e6;
        m.secondMomentOther = 1.0e8;
        m.sectionModulusOther = 5.0e5;
        SPileMember& p = g_PileMembers[1][0];
        p = SPileMember{};
        p.pileWidth = 500.0;
        p.pileWidthOther = 400.0;
        p.embedmentLength = 15.0;
        SPileHeadConditions& c = g_PileConditions;
        c = SPileHeadConditions{};
        c.verticalLoad = si ? 500.0 : 50.0;
        c.horizontalLoad = si ? 50.0 : 5.0;
        c.moment = si ? 20.0 : 2.0;
        c.horizontalLoadOther = si ? 20.0 : 2.0;
        c.projection = 2.0;
        c.kH = si ? 0.02 : 2.0;   // N/mm3 or kgf/cm3
        c.youngModulus = si ? 2.0e5 : 2.0e6;
        c.safetyFactor = 2.0;
        double* a = g_CheckAllowables[kCheckPile].allowable[0];
        const double f = si ? 1.0 : 10.0;
        const double slots[6] = {140.0, 140.0, 1000.0, 200.0, 1200.0, 140.0};
        for (int s = 0; s < 6; ++s) a[s] = slots[s] * f;
        g_CalcConditions.pileStressCheck = 2;
        g_CalcConditions.pileCalcType = 0;
        g_CalcConditions.kHMode = 0;
    }
};

TEST_F(PileDesignCheckTest, BothUnitSystemsAgreeForEveryModel) {
    for (int model = 0; model < 2; ++model) {
        for (int boundary = 0; boundary < 3; ++boundary) {
            SCOPED_TRACE(model * 10 + boundary);
            SPileDesignResult results[2];
            for (int units = 0; units < 2; ++units) {
                setPile(units);
                g_CalcConditions.pileModel = model;
                g_CalcConditions.pileBoundary = boundary;
                CalcPileDesign();
                results[units] = g_PileDesignResults[0];
                EXPECT_EQ(results[units].status, kPileResultOk);
            }
            const SPileDesignResult& conv = results[0];
            const SPileDesignResult& si = results[1];
            for (int axis = 0; axis < 2; ++axis) {
                EXPECT_NEAR(conv.axis[axis].beta, si.axis[axis].beta, 1e-12);
                EXPECT_NEAR(conv.axis[axis].maxMomentDepth, si.axis[axis].maxMomentDepth, 1e-9);
                EXPECT_NEAR(conv.axis[axis].moment1 * 10.0, si.axis[axis].moment1, 1e-6);
                EXPECT_NEAR(conv.axis[axis].moment2 * 10.0, si.axis[axis].moment2, 1e-6);
                EXPECT_NEAR(conv.axis[axis].headDisplacement, si.axis[axis].headDisplacement, 1e-9);
                EXPECT_NEAR(conv.axis[axis].groundDisplacement, si.axis[axis].groundDisplacement, 1e-9);
            }
            EXPECT_GT(si.axis[0].headDisplacement, 0.0);
            EXPECT_NEAR(conv.axis[1].axialStress, si.axis[1].axialStress * 10.0, 1e-9);
            EXPECT_NEAR(conv.axis[1].stressRatio, si.axis[1].stressRatio, 1e-12);
            EXPECT_NEAR(conv.axis[1].combinedStress, si.axis[1].combinedStress * 10.0, 1e-6);
        }
    }
}

TEST_F(PileDesignCheckTest, StressCheckVariants) {
    setPile(1);
    g_CalcConditions.pileModel = 0;
    g_CalcConditions.pileBoundary = kHeadFixed;
    g_CalcConditions.pileStressCheck = 0;
    CalcPileDesign();
    const SPileAxisResult& strong = g_PileDesignResults[0].axis[0];
    const SPileAxisResult& stress = g_PileDesignResults[0].axis[1];
    const double mMax = std::max(std::fabs(strong.moment1), std::fabs(strong.moment2)) * 1e6;
    EXPECT_DOUBLE_EQ(stress.axialStress, 500000.0 / 20000.0);
    EXPECT_DOUBLE_EQ(stress.bendingStress, mMax / 2.0e6);
    EXPECT_DOUBLE_EQ(stress.stressRatio, 25.0 / 140.0 + stress.bendingStress / 140.0);
    EXPECT_EQ(stress.beta, 0.0);   // only the stress fields in record [1]

    g_CalcConditions.pileStressCheck = 1;
    CalcPileDesign();
    const double k = 1.0 - 25.0 / 1000.0;
    EXPECT_DOUBLE_EQ(stress.bendingStressWeak, 1000.0);
    EXPECT_DOUBLE_EQ(stress.combinedStress, 25.0 + stress.bendingStress / k);
}

// At or beyond an Euler strength the amplification of the bending has no
// bound: a zero or negative factor must not drop the bending or turn it into
// relief. The axial stress is 25 N/mm2.
TEST_F(PileDesignCheckTest, AxialStressAtTheEulerStrengthIsNeverWithinLimits) {
    struct Case {
        int mode;
        int slot;      // the Euler strength set to euler
        double euler;
        bool within;   // finite, else never within its limits
    };
    const Case cases[] = {
        {1, 2, 25.0, false}, {1, 2, 20.0, false}, {2, 2, 24.0, false},
        {2, 4, 25.0, false}, {1, 2, 1000.0, true}, {2, 4, 1200.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " slot " << c.slot << " euler " << c.euler);
        setPile(1);
        g_CalcConditions.pileModel = 0;
        g_CalcConditions.pileBoundary = kHeadFixed;
        g_CalcConditions.pileStressCheck = c.mode;
        g_CheckAllowables[kCheckPile].allowable[0][3] = 1e4;   // the local buckling out of the way
        g_CheckAllowables[kCheckPile].allowable[0][c.slot] = c.euler;
        CalcPileDesign();
        const SPileAxisResult& stress = g_PileDesignResults[0].axis[1];
        ASSERT_DOUBLE_EQ(stress.axialStress, 25.0);
        if (c.within) {   // an ordinary amplification
            EXPECT_TRUE(std::isfinite(stress.stressRatio));
            EXPECT_LT(stress.combinedStress, 1e3);
            continue;
        }
        EXPECT_EQ(IsInteractionRatioWithinLimit(stress.stressRatio), 0) << stress.stressRatio;
        EXPECT_EQ(IsStressWithinLimit(stress.combinedStress, 1e4), 0) << stress.combinedStress;
    }
}

TEST_F(PileDesignCheckTest, NoCharacteristicValueUnderLoadIsNoSolution) {
    setPile(1);
    g_CalcConditions.kHMode = 1;   // no soil layers: the search finds nothing
    g_SoilLayers.layerCount = 0;
    CalcPileDesign();
    EXPECT_EQ(g_PileDesignResults[0].status, kPileResultNoSolution);
    EXPECT_EQ(g_PileBearingResults[1][0].status, kPileResultNoSolution);
}

// A finite pile a few centimetres long is a rigid body on springs k_H D: the
// ground displacement is (4 H L + 6 M0) / (k_H D L^2) with a free tip and
// 3 (H L + M0) / (k_H D L^2) with a hinged one (H 50 kN, M0 = 50 * 2 + 20
// kN m, k_H D = 10 N/mm2, beta L 0.04 and 0.008). Shorter than the model
// can solve (a free tip 1 mm down) it has no solution, never a pile that
// does not move.
TEST_F(PileDesignCheckTest, ShortFinitePileDisplacements) {
    struct Case {
        int tip;
        double L;      // m
        double want;   // mm; 0 for no solution
    };
    const double H = 50000.0;
    const double M0 = 1.2e8;
    const double k = 10.0;
    const Case cases[] = {
        {kTipFree, 0.1, (4.0 * H * 100.0 + 6.0 * M0) / (k * 100.0 * 100.0)},
        {kTipHinged, 0.02, 3.0 * (H * 20.0 + M0) / (k * 20.0 * 20.0)},
        {kTipFree, 0.001, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tip " << c.tip << " L " << c.L);
        setPile(1);
        g_CalcConditions.pileStressCheck = 0;
        g_CalcConditions.pileModel = 1;
        g_CalcConditions.pileBoundary = c.tip;
        g_PileMembers[1][0].embedmentLength = c.L;
        CalcPileDesign();
        const SPileDesignResult& r = g_PileDesignResults[0];
        if (c.want == 0.0) {
            EXPECT_EQ(r.status, kPileResultNoSolution);
            EXPECT_FALSE(FiniteLengthConstantsDefined(r.axis[0].denominator));
            continue;
        }
        EXPECT_EQ(r.status, kPileResultOk);
        EXPECT_NEAR(r.axis[0].groundDisplacement, c.want, c.want * 1e-3);
    }
}

TEST_F(PileDesignCheckTest, SimpleTypeStoresTheTipForces) {
    setPile(1);
    CalcPileDesignSimple();
    const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
    EXPECT_EQ(r.tipVerticalLoad, 500.0);
    EXPECT_EQ(r.tipHorizontalLoad, 50.0);
    EXPECT_EQ(r.tipMoment, 50.0 * 2.0 + 20.0);
}

} // namespace
