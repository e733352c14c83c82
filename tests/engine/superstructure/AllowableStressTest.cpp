/*
 * Checks allowable steel stresses at two levels: the single lookups and formulas for shear,
 * tension, column, bending and plate buckling, then the routine that fills a check record from
 * them. Expected numbers are written out by hand instead of being read back from the tables. The
 * functions depend on global state, namely the unit system, the tables loaded for it, the member
 * sections and the calculation conditions. Each fixture therefore resets its part of that state
 * before a test, and a change of units must be followed by a reload of the tables.
 */
#include "engine/superstructure/AllowableStress.h"

#include "tests/engine/superstructure/FrameworkFixture.h"

#include <cmath>

namespace {

class AllowableStressTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
        std::memset(g_CheckAllowables, 0, sizeof g_CheckAllowables);
        g_BracingData = {};
        // With one member per check, only row 0 of a record is calculated unless a test raises the
        // count.
        for (int& count : g_CheckMemberCount)
            count = 1;
        useUnits(1);
    }
    // Switch units through this helper: setting the global alone would leave the tables of the
    // previous system loaded.
    static void useUnits(int unitSystem) {
        g_DataUnitSystem = unitSystem;
        LoadAllowableStressTables();
    }
};

TEST_F(AllowableStressTest, ThicknessClassesInBothUnitSystems) {
    struct Case {
        double t;
        int cls, valid;
        // The index is the unit system, so units 0 reads the first value and units 1 the second.
        // The SI values are not always a tenth of the conventional ones: 2000 pairs with 195, so
        // both columns are needed.
        double shear[2], tension[2], axialBase[2];  // grade SM490Y; [conventional, SI]
    };
    // An upper limit belongs to its own class: 40.0 is class 0 and 40.5 is class 1. Outside 1 to
    // 100 the class stays at the nearest one while the validity flag is 0, and each stress becomes
    // 0.
    const Case cases[] = {
        {1.0, 0, 1, {1200, 120}, {2100, 210}, {2100, 210}},
        {40.0, 0, 1, {1200, 120}, {2100, 210}, {2100, 210}},
        {40.5, 1, 1, {1150, 115}, {2000, 195}, {2000, 195}},
        {75.0, 1, 1, {1150, 115}, {2000, 195}, {2000, 195}},
        {100.0, 2, 1, {1100, 110}, {1950, 190}, {1950, 190}},
        {100.5, 2, 0, {0, 0}, {0, 0}, {0, 0}},
        {0.5, 0, 0, {0, 0}, {0, 0}, {0, 0}},
    };
    for (int units = 0; units < 2; ++units) {
        useUnits(units);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "t " << c.t << " units " << units);
            EXPECT_EQ(PlateThicknessClass(c.t), c.cls);
            EXPECT_EQ(IsPlateThicknessValid(c.t), c.valid);
            EXPECT_EQ(AllowableShear(kGradeSM490Y, c.t), c.shear[units]);
            EXPECT_EQ(AllowableTension(kGradeSM490Y, c.t), c.tension[units]);
            // Short column: the base value of the class.
            EXPECT_EQ(AllowableAxialCompression(kGradeSM490Y, 10.0, 10.0, c.t), c.axialBase[units]);
            EXPECT_EQ(AllowableFreePlateCompression(kGradeSM490Y, 1.0, c.t), c.axialBase[units]);
            // A length of 0 gives l/b = 0, below the lower limit of the bending formula, so no
            // reduction applies.
            EXPECT_EQ(AllowableBendingCompression(kGradeSM490Y, 0.0, 300, c.t, 100, 4500), c.axialBase[units]);
        }
    }
}

TEST_F(AllowableStressTest, ColumnFormula) {
    struct Case { int units; int grade; double lambda, want; };
    // In SI, grade 0 keeps 140 up to lambda 18, then loses 0.82 per unit: lambda 50 gives 140 -
    // 0.82 x 32 = 113.76. At lambda 100 the hyperbola 1200000 / (6700 + lambda^2) gives about
    // 71.9. Conventional units start the slope at 20, and grade 3 has 3500 in place of 6700.
    const Case cases[] = {
        {1, 0, 18, 140},
        {1, 0, 50, 140 - 0.82 * 32},
        {1, 0, 92, 140 - 0.82 * 74},
        {1, 0, 100, 1200000.0 / 16700},
        {0, 0, 20, 1400},
        {0, 0, 50, 1400 - 8.4 * 30},
        {0, 0, 100, 12000000.0 / 16700},
        {0, 3, 100, 12000000.0 / (10000 + 3500)},
        {1, 4, 50, 0},   // a grade beyond the table
        {1, -1, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "units " << c.units << " grade " << c.grade << " lambda " << c.lambda);
        useUnits(c.units);
        EXPECT_DOUBLE_EQ(AllowableAxialCompression(c.grade, c.lambda * 20.0, 20.0, 12.0), c.want);
    }
    EXPECT_EQ(AllowableAxialCompression(0, 1000.0, 0.001, 12.0), 0.0);  // no radius of gyration
    // The radius comes first here and the length second, the reverse of AllowableAxialCompression.
    // Lambda is 1000 / 10 = 100, hence 1200000 / 10000 = 120.
    EXPECT_DOUBLE_EQ(EulerBucklingStress(10.0, 1000.0), 120.0);
    EXPECT_EQ(EulerBucklingStress(0.0, 1000.0), 0.0);
    // A very small slenderness is neither capped nor taken as zero; only a missing radius gives 0.
    EXPECT_DOUBLE_EQ(EulerBucklingStress(922.2, 2.0), 1200000.0 / (2.0 / 922.2 * (2.0 / 922.2)));   // stocky
    useUnits(0);
    EXPECT_DOUBLE_EQ(EulerBucklingStress(10.0, 1000.0), 1200.0);
}

TEST_F(AllowableStressTest, BendingCompression) {
    const double flange = 300 * 15;  // B x t2
    struct Case {
        int grade;
        double l, webArea, want;
    };
    // Lengths are written as l/b times the width of 300. For grade 0 with a web / flange ratio up
    // to 2, l/b = 10 gives 140 - (10 - 4.5) x 2.4 = 126.8. The upper limit depends on the grade:
    // 30 still counts for grade 0, while 27.5 is already too long for grade 2.
    const Case cases[] = {
        {0, 4.5 * 300, 2 * flange, 140},                  // web / flange exactly 2: the <= 2 table, at the lower limit
        {0, 10 * 300, 2 * flange, 140 - 5.5 * 2.4},
        {0, 30 * 300, 2 * flange, 140 - 25.5 * 2.4},
        {0, 30.5 * 300, 2 * flange, 0},                   // beyond the upper limit
        {2, 27.5 * 300, 0.5 * flange, 0},
        {3, 25 * 300, 0.5 * flange, 255 - 20 * 6.6},
        {3, 25.5 * 300, 0.5 * flange, 0},
        // Web / flange 4: K = sqrt(5), lower limit of K l/b is 9.
        {0, 4.0 * 300, 4 * flange, 140},
        {0, 10 * 300, 4 * flange, 140 - (std::sqrt(5.0) * 10 - 9) * 1.2},
        {0, 31 * 300, 4 * flange, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " l " << c.l << " web " << c.webArea);
        EXPECT_NEAR(AllowableBendingCompression(c.grade, c.l, 300, 15, c.webArea, flange), c.want, 1e-9);
    }
    EXPECT_EQ(AllowableBendingCompression(0, 1000, 0.0, 15, 100, 4500), 0.0);  // no flange width
    EXPECT_EQ(AllowableBendingCompression(0, 1000, 300, 15, 100, 0.0), 0.0);

    // The simple variant takes no thickness or areas. Grade 1 starts its slope at l/b = 4, so 10
    // gives 185 - 6 x 3.8 = 162.2.
    EXPECT_DOUBLE_EQ(AllowableBendingCompressionSimple(1, 10 * 300, 300, 0), 185 - 6 * 3.8);
    EXPECT_DOUBLE_EQ(AllowableBendingCompressionSimple(1, 0, 300, 0), 185);
    // A flange width of 0 has no slenderness: nothing, never inf or NaN.
    EXPECT_EQ(AllowableBendingCompressionSimple(1, 3000, 0.0, 0), 0.0);
    EXPECT_EQ(AllowableBendingCompressionSimple(1, 0.0, 0.0, 0), 0.0);
    EXPECT_EQ(AllowableShearSimple(1), 107.0);
    useUnits(0);
    EXPECT_EQ(AllowableShearSimple(1), 1100.0);
    EXPECT_DOUBLE_EQ(AllowableBendingCompressionSimple(3, 10 * 300, 300, 0), 2600 - 5 * 66);
}

TEST_F(AllowableStressTest, FreePlate) {
    struct Case { int units; double projection, want; };
    // The thickness is 10 throughout, so a projection of 150 is a ratio of 15 and gives 24000 /
    // 225, about 106.7. The conventional table keeps the base value further, as 13.1 still gives
    // 1400.
    const Case cases[] = {
        {1, 128, 140},                             // at the table limit 12.8 t
        {1, 150, 24000.0 * (10.0 / 150) * (10.0 / 150)},
        {1, 160, 24000.0 / 256},                   // at 16 t
        {1, 161, 0},
        {0, 131, 1400},
        {0, 150, 240000.0 * (10.0 / 150) * (10.0 / 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        useUnits(c.units);
        EXPECT_DOUBLE_EQ(AllowableFreePlateCompression(0, c.projection, 10.0), c.want);
    }
}

class CalcAllowablesTest : public AllowableStressTest {
protected:
    void SetUp() override {
        AllowableStressTest::SetUp();
        for (int check = 0; check < kDesignCheckCount; ++check) {
            for (SMemberSection& m : g_CheckMembers[check]) {
                m.H = 300;
                m.B = 300;
                m.t1 = 10;
                m.t2 = 15;
                // The web height is 300 - 2 x 15 = 270. Its area of 2700 against a flange of 4500
                // gives 0.6, which selects the bending table for ratios up to 2.
                m.webArea = 270 * 10;
                m.radiusOfGyration = 50;
                // A length of 5000 gives lambda 250 about this axis and 100 about the other, so an
                // expected value shows which radius was used.
                m.radiusOfGyrationOther = 20;
            }
        }
    }
    SCheckAllowables record(double l1, double l2) const {
        SCheckAllowables r{};
        r.flangeFixingDistance = l1;
        r.bucklingLength = l2;
        r.increaseFactor = 1.5;
        // No calculated stress is negative, so an entry still at -7 was not written.
        for (auto& row : r.allowable)
            for (double& v : row)
                v = -7.0;  // what the calculation must not touch
        return r;
    }
};

TEST_F(CalcAllowablesTest, BeamChecks) {
    SCheckAllowables r = record(3000, 0);
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckMainGirder), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * (140 - 5.5 * 2.4));
    EXPECT_DOUBLE_EQ(r.allowable[0][1], 1.5 * 80);
    EXPECT_EQ(r.allowable[0][2], -7.0);
    EXPECT_EQ(r.allowable[1][0], -7.0);  // beyond the member count

    // This variant switches both bending and shear to the simple formulas, hence 107 for shear
    // below.
    g_CalcConditions.bendingVariant = 1;
    // Entry 0 is the floor system's count; row 1 would stay at -7 without this.
    g_CheckMemberCount[0] = 2;
    r = record(3000, 0);
    r.steelGrade[1] = 1;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckFloorSystem), 0);
    EXPECT_DOUBLE_EQ(r.allowable[1][0], 1.5 * (185 - 6 * 3.8));
    EXPECT_DOUBLE_EQ(r.allowable[1][1], 1.5 * 107);
}

TEST_F(CalcAllowablesTest, PileVariants) {
    const double l2 = 5000, l1 = 3000;
    const double axialOther = 1200000.0 / (6700 + 250 * 250);                                  // lambda 250
    SCheckAllowables r = record(l1, l2);
    // Mode 2 fills six columns, with the Euler strength about the other axis in column 2 and about
    // the member's own axis in column 4.
    g_CalcConditions.pileStressCheck = 2;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckPile), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * axialOther);  // the other axis
    EXPECT_DOUBLE_EQ(r.allowable[0][1], 1.5 * 140);         // bending without lateral buckling
    EXPECT_DOUBLE_EQ(r.allowable[0][2], 1200000.0 / (250 * 250));  // Euler, not increased
    EXPECT_DOUBLE_EQ(r.allowable[0][3], 1.5 * 140);         // b' = 145 <= 12.8 x 15
    EXPECT_DOUBLE_EQ(r.allowable[0][4], 1200000.0 / (100 * 100));
    EXPECT_DOUBLE_EQ(r.allowable[0][5], 1.5 * (140 - 5.5 * 2.4));

    // About the strong axis alone the column still buckles about its least
    // radius, while the Euler strength stays with the bending it amplifies.
    r = record(l1, l2);
    g_CalcConditions.pileStressCheck = 1;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckPile), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * axialOther);
    // Column 2 changes meaning with the mode: here it holds the Euler strength for radius 50,
    // which mode 2 puts in column 4.
    EXPECT_DOUBLE_EQ(r.allowable[0][2], 1200000.0 / (100 * 100));
    EXPECT_EQ(r.allowable[0][4], -7.0);

    r = record(l1, l2);
    g_CalcConditions.pileStressCheck = 0;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckPile), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * axialOther);
    // Without the separate Euler columns, bending in column 1 carries the reduction for lateral
    // buckling.
    EXPECT_DOUBLE_EQ(r.allowable[0][1], 1.5 * (140 - 5.5 * 2.4));
    EXPECT_EQ(r.allowable[0][2], -7.0);
}

// The least radius a member holds: the other axis's only where it holds one
// below its own, in every check that takes the column formula.
TEST_F(CalcAllowablesTest, ColumnFormulaTakesTheLeastRadiusHeld) {
    struct Case {
        double other;
        double lambda;
    };
    // A radius of 80 is above the member's own 50 and is ignored, as are 0 and -20, which count as
    // not held. Only 20 raises lambda, to 5000 / 20 = 250.
    const Case cases[] = {{20, 250}, {80, 100}, {50, 100}, {0, 100}, {-20, 100}};
    const double l = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        const double column = 1.5 * 1200000.0 / (6700 + c.lambda * c.lambda);
        for (int check : {kCheckPile, kCheckBracing, kCheckHorizontalTie}) {
            g_CheckMembers[check][0].radiusOfGyrationOther = c.other;
            for (int mode : {0, 1, 2}) {
                // The pile mode does not concern bracing and ties, so they run once.
                if (check != kCheckPile && mode > 0)
                    continue;
                g_CalcConditions.pileStressCheck = mode;
                g_BracingData.memberForceKind = 1;
                // Both lengths are set because piles take the buckling length, while bracing and
                // ties take the flange fixing distance.
                SCheckAllowables r = record(l, l);
                ASSERT_EQ(CalcAllowableStresses(&r, check), 0);
                EXPECT_DOUBLE_EQ(r.allowable[0][0], column) << check << " mode " << mode;
            }
        }
    }
}

TEST_F(CalcAllowablesTest, BracingTiesAndChecksWithoutStresses) {
    SCheckAllowables r = record(5000, 0);
    g_BracingData.memberForceKind = 0;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckBracing), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * 140);  // tension
    g_BracingData.memberForceKind = 1;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckBracing), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * 1200000.0 / (6700 + 250 * 250));   // the least radius, 20
    // A fresh record keeps the equal bracing result from passing for the tie's.
    r = record(5000, 0);
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckHorizontalTie), 0);
    EXPECT_DOUBLE_EQ(r.allowable[0][0], 1.5 * 1200000.0 / (6700 + 250 * 250));

    // The piles' reaction, the embedment and the bolts compare no member
    // stress; the last two are out of range.
    for (int check : {3, 4, 8, 9, -1}) {
        r = record(5000, 0);
        // Comparing the bytes covers the whole record, not just the stresses.
        const auto before = bytesOf(r);
        EXPECT_EQ(CalcAllowableStresses(&r, check), 0);
        EXPECT_EQ(bytesOf(r), before) << check;
    }
}

TEST_F(CalcAllowablesTest, EnteredValuesAndBadInput) {
    g_CalcConditions.autoAllowableStress = 0;
    SCheckAllowables r = record(3000, 0);
    const auto before = bytesOf(r);
    // With automatic calculation off, -1 tells the caller that nothing was calculated, and entered
    // values stay as they are.
    EXPECT_EQ(CalcAllowableStresses(&r, kCheckFloorSystem), -1);
    EXPECT_EQ(bytesOf(r), before);

    // A member count and a steel grade from a file beyond their ranges.
    g_CalcConditions.autoAllowableStress = 1;
    g_CheckMemberCount[1] = 40;
    // The bad grade writes 0 to its own row instead of leaving -7, and the other rows are still
    // calculated.
    r.steelGrade[4] = 9;
    ASSERT_EQ(CalcAllowableStresses(&r, kCheckMainGirder), 0);
    EXPECT_EQ(r.allowable[4][0], 0.0);
    EXPECT_EQ(r.allowable[4][1], 0.0);
    EXPECT_GT(r.allowable[3][0], 0.0);
}

}  // namespace
