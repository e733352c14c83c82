// Bracing, horizontal ties and bolts: the worked figures of both unit systems.

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "engine/substructure/Bolt.h"
#include "engine/substructure/Bracing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fills the global design records by hand, runs one calculation on them and reads the results back
// from the same records. The unit flag is a global too, and tests switch it partway, so the
// fixture sets it to SI before each test and again afterwards. The bolt fixture builds on that
// reset state and adds two loaded connections that differ only in shape type, and so in the plate
// thickness that takes the bearing.
class AxialMemberTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }
    void TearDown() override { g_DataUnitSystem = 1; }

    // The count becomes i + 1, so members 0 to i all take part, and a later call with a smaller
    // index would shorten the list.
    static void setMember(int check, int i, double area, double radius) {
        g_CheckMemberCount[check] = i + 1;
        g_CheckMembers[check][i].area = area;
        g_CheckMembers[check][i].radiusOfGyration = radius;
    }
};

TEST_F(AxialMemberTest, BracingAngleForceStressAndLimit) {
    SBracingData& b = g_BracingData;
    b.verticalDimension = 3.0;
    b.horizontalDimension = 3.0;
    b.horizontalForce = 100.0;
    b.tierCount = 2;
    b.setCount = 2;
    b.limitIncreaseFactor = 1.0;
    setMember(kCheckBracing, 0, 1000.0, 20.0);
    // This distance serves as the buckling length: 3000 / 20 gives the slenderness of 150.
    g_CheckAllowables[kCheckBracing].flangeFixingDistance = 3000.0;

    struct Case {
        int units;
        int compression;
        double stressFactor;
        double limit;
    };
    // The limit follows the force kind, 150 in compression and 240 in tension, whatever the units.
    const Case cases[] = {{1, 1, 1.0, 150.0}, {1, 0, 1.0, 240.0}, {0, 1, 100.0, 150.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units * 10 + c.compression);
        g_DataUnitSystem = c.units;
        b.memberForceKind = c.compression;
        EXPECT_EQ(CalcBracing(&b), 1);
        EXPECT_NEAR(b.angleDegrees, 45.0, 1e-12);
        // The force along a 45 degree brace is 100 × √2, shared by 2 tiers of 2 sets, so about
        // 35.36 each.
        const double N = 100.0 * std::sqrt(2.0) / 4.0;
        EXPECT_NEAR(b.axialForce, N, 1e-12);
        EXPECT_NEAR(b.memberStress[0], N * 1000.0 / 1000.0 * c.stressFactor, 1e-9);
        EXPECT_DOUBLE_EQ(b.slenderness[0], 150.0);
        EXPECT_DOUBLE_EQ(b.slendernessLimit, c.limit);
    }
}

TEST_F(AxialMemberTest, TieStressInBothUnitSystems) {
    STieData& t = g_TieData;
    t.horizontalForce = 10.0;
    t.tierCount = 1;
    t.tieCount = 1;
    t.limitIncreaseFactor = 1.2;
    setMember(kCheckHorizontalTie, 0, 1000.0, 20.0);
    g_CheckAllowables[kCheckHorizontalTie].flangeFixingDistance = 3000.0;

    g_DataUnitSystem = 1;   // 10 kN on 1000 mm2
    CalcHorizontalTie(&t);
    EXPECT_DOUBLE_EQ(t.memberStress[0], 10.0);
    EXPECT_DOUBLE_EQ(t.slenderness[0], 150.0);
    // The base limit of 150 times the increase factor of 1.2.
    EXPECT_DOUBLE_EQ(t.slendernessLimit, 180.0);

    g_DataUnitSystem = 0;   // 10 tf on 10 cm2
    CalcHorizontalTie(&t);
    EXPECT_DOUBLE_EQ(t.memberStress[0], 1000.0);
}

TEST_F(AxialMemberTest, ZeroDivisorsGiveZeroAndMembersBeyondTheCountKeepTheirValues) {
    STieData& t = g_TieData;
    t.horizontalForce = 10.0;
    t.tierCount = 0;            // refused by the screen; must not divide by zero here
    t.tieCount = 1;
    // A marker in the slot just past the count of one, which the calculation must not touch.
    t.memberStress[1] = 7.0;
    setMember(kCheckHorizontalTie, 0, 1000.0, 0.0);
    CalcHorizontalTie(&t);
    EXPECT_EQ(t.memberStress[0], 0.0);
    EXPECT_EQ(t.slenderness[0], 0.0);
    EXPECT_EQ(t.memberStress[1], 7.0);
}

class BoltTest : public AxialMemberTest {
protected:
    void SetUp() override {
        // Must come first, as its reset of the design data would otherwise follow the values set
        // below.
        AxialMemberTest::SetUp();
        g_CheckMemberCount[kCheckBolt] = 2;
        for (int i = 0; i < 2; ++i) {
            g_CheckMembers[kCheckBolt][i].t1 = 10.0;
            g_CheckMembers[kCheckBolt][i].t2 = 16.0;
            g_BoltData.shearForce[i] = 100.0;
            g_BoltData.boltDiameter[i] = 20.0;
            g_BoltData.boltCount[i] = 4;
        }
        g_CheckMembers[kCheckBolt][0].shapeType = 0;   // H-section, strong axis: web t1
        g_CheckMembers[kCheckBolt][1].shapeType = 1;   // weak axis: flange t2
    }
};

TEST_F(BoltTest, RequiredCountAndStressesInSi) {
    SBoltData& r = g_BoltData;
    r.allowableBearingStress = 200.0;
    r.allowableShearStress = 100.0;
    EXPECT_EQ(CalcBolts(&r, 0), 2);
    // One bolt carries 31416 N in shear but 200 × 10 × 20 = 40000 N in bearing, which would need
    // only 2.5. The count stays fractional.
    EXPECT_NEAR(r.requiredCount[0], 100000.0 / (100.0 * std::acos(-1.0) * 100.0), 1e-12);   // shear governs
    EXPECT_NEAR(r.requiredCount[0], 3.18, 0.005);
    EXPECT_EQ(r.bearingStress[0], 0.0);   // mode 0 leaves the stresses alone

    CalcBolts(&r, 1);
    // 100000 N over 4 bolts, each bearing on 10 × 20 mm of web.
    EXPECT_DOUBLE_EQ(r.bearingStress[0], 125.0);
    EXPECT_NEAR(r.shearStress[0], 79.577, 0.001);
    EXPECT_DOUBLE_EQ(r.bearingStress[1], 100000.0 / (4 * 16.0 * 20.0));   // the flange thickness
}

TEST_F(BoltTest, ConventionalUnitsTurnSquareMillimetresIntoSquareCentimetres) {
    g_DataUnitSystem = 0;
    SBoltData& r = g_BoltData;
    r.shearForce[0] = 10.0;
    r.allowableBearingStress = 2000.0;
    // Bearing carries 2000 × 1.0 × 2.0 = 4000 kgf a bolt against 10000 kgf, while shear would need
    // only about 0.32 bolts.
    r.allowableShearStress = 10000.0;   // let bearing govern: 2.5 bolts
    CalcBolts(&r, 0);
    EXPECT_DOUBLE_EQ(r.requiredCount[0], 2.5);
    r.allowableShearStress = 1000.0;
    CalcBolts(&r, 0);
    EXPECT_NEAR(r.requiredCount[0], 3.18, 0.005);
}

TEST_F(BoltTest, AConnectionWithoutBoltsUnderLoadIsMissing) {
    SBoltData& r = g_BoltData;
    r.boltCount[0] = 0;
    CalcBolts(&r, 1);
    EXPECT_EQ(r.bearingStress[0], 0.0);   // the stresses divide to nothing ...
    EXPECT_EQ(IsBoltConnectionMissing(r, 0), 1);   // ... so the outcome must not rely on them
    EXPECT_EQ(IsBoltConnectionMissing(r, 1), 0);
    r.shearForce[0] = 0.0;
    EXPECT_EQ(IsBoltConnectionMissing(r, 0), 0);   // nothing to carry
    // An index past the two connections set up also counts as not missing.
    EXPECT_EQ(IsBoltConnectionMissing(r, 7), 0);
}

} // namespace
