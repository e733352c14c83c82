/*
 * Checks the load increase factor, first as a pure function of a length and then as
 * CalcTLoadIncreaseFactor writes it into the global load records. The factor is x / 32 + 0.875
 * above 4 m, rounded to three decimals and capped at 1.5. The calculation reads the span, girders,
 * piles and the automatic setting from globals, so each test sets these before the call.
 */
#include "engine/superstructure/TLoadIncrease.h"

#include "tests/engine/superstructure/FrameworkFixture.h"

#include <cmath>

namespace {

using TLoadIncreaseTest = FrameworkTest;

// The formula gives exactly 1.0 at 4 m and 1.5 at 20 m, so the factor has no jump at either limit.
TEST(TLoadIncreaseFactor, BySpan) {
    struct Case { double x, want; };
    const Case cases[] = {
        {0.0, 1.0},
        {4.0, 1.0},          // strictly above 4 m only
        {4.032, 1.001},      // 1.001 exactly: 4.032 / 32 + 0.875
        {10.0, 1.188},       // 1.1875 rounded half away from zero
        // 1.0515, a half as well, whichever way the spacing's subtraction
        // rounds it (girders at 11.416 and 17.064, or the mirror image's;
        // mirror seed 45161)
        {17.064 - 11.416, 1.052},
        {std::nextafter(5.648, 0.0), 1.052},
        {std::nextafter(5.648, 6.0), 1.052},
        {20.0, 1.5},
        {25.0, 1.5},         // capped
        {-30.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TLoadIncreaseFactorOf(c.x), c.want) << c.x;
}

TEST_F(TLoadIncreaseTest, WritesTheBRecordPerCheckAndDirection) {
    g_ShapeData.span = 10.0;
    // The gaps are 6 and 4, and the larger one governs.
    setGirders({0.0, 6.0, 10.0});
    setPiles({0.0, 20.0});
    // Distinct factors in records 0 and 1 make an accidental overwrite visible in the byte
    // comparison at the end.
    g_TLoads[0].increaseFactor[0][0] = 1.3;
    g_TLoads[1].increaseFactor[2][1] = 1.2;
    const auto oldAndA = bytesOf(g_TLoads[0]);
    const auto a = bytesOf(g_TLoads[1]);
    EXPECT_EQ(CalcTLoadIncreaseFactor(), 0.0);
    // The first index is the check and the second the direction. Direction 0 follows the span in
    // all four checks; direction 1 follows the girder spacing in checks 0 and 1 and the pile
    // spacing in 2 and 3.
    const double (&f)[4][2] = g_TLoads[2].increaseFactor;
    for (int check = 0; check < 4; ++check)
        EXPECT_DOUBLE_EQ(f[check][0], 1.188) << check;
    EXPECT_DOUBLE_EQ(f[0][1], 1.063);  // girder spacing 6: 1.0625
    EXPECT_DOUBLE_EQ(f[1][1], 1.063);
    EXPECT_DOUBLE_EQ(f[2][1], 1.5);    // pile spacing 20
    EXPECT_DOUBLE_EQ(f[3][1], 1.5);
    EXPECT_EQ(bytesOf(g_TLoads[0]), oldAndA);  // the old and A records keep their factors
    EXPECT_EQ(bytesOf(g_TLoads[1]), a);
}

// One girder or no piles leave no gap to measure, so the spacing is 0 and the factor 1.0, while
// the span still gives 1.5.
TEST_F(TLoadIncreaseTest, FewGirdersOrPilesAndManualFactors) {
    g_ShapeData.span = 20.0;
    setGirders({5.0});
    setPiles({});
    EXPECT_EQ(MaxGirderSpacingForFactor(), 0.0);
    EXPECT_EQ(MaxPileSpacingForFactor(), 0.0);
    CalcTLoadIncreaseFactor();
    EXPECT_DOUBLE_EQ(g_TLoads[2].increaseFactor[1][0], 1.5);
    EXPECT_DOUBLE_EQ(g_TLoads[2].increaseFactor[1][1], 1.0);
    EXPECT_DOUBLE_EQ(g_TLoads[2].increaseFactor[3][1], 1.0);

    // With the automatic factor off, entered values stay. The new span of 10 would otherwise give
    // 1.188, so any write would change the bytes.
    g_CalcConditions.autoTLoadBFactor = 0;
    g_TLoads[2].increaseFactor[0][0] = 1.234;
    const auto entered = bytesOf(g_TLoads[2]);
    g_ShapeData.span = 10.0;
    CalcTLoadIncreaseFactor();
    EXPECT_EQ(bytesOf(g_TLoads[2]), entered);
}

}  // namespace
