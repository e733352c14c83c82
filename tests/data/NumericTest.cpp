#include "data/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

TEST(RoundToDecimals, RoundsHalvesAwayFromZero) {
    struct Case { double x; int n; double want; };
    const Case cases[] = {
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {0.0, 3, 0.0},
        {1.25, 1, 1.3},    // 12.5 is exact in binary: a true half
        {-1.25, 1, -1.3},
        {2.4999, 0, 2.0},
        {-2.4999, 0, -2.0},
        {1234.5678, 2, 1234.57},
        // No tolerance in the half test: 1.005 * 100 lies just below 100.5.
        {1.005, 2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.want);
    }
}

TEST(RoundToDecimals, ValuesBelowToleranceTakeTheNegativeSign) {
    // 5e-11 * 1e10 is exactly 0.5. A positive value below 1e-10 is rounded as
    // a negative one: -0.5 goes to -1 and back up to 0, not away to 1e-10.
    EXPECT_EQ(RoundToDecimals(5e-11, 10), 0.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-5e-11, 10), -1e-10);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1e-10, 10), 1e-10);
    // Zero comes back as +0, so it never prints as "-0".
    EXPECT_FALSE(std::signbit(RoundToDecimals(0.0, 3)));
}

TEST(RoundToDecimals, ScalesBackByPowersOfOneTenth) {
    // The rounded count is multiplied by 0.1^n; dividing by 10^n would give
    // exactly 0.3 here and change the last bit of printed results.
    EXPECT_EQ(RoundToDecimals(0.3, 1), 3.0 * 0.1);
    EXPECT_NE(RoundToDecimals(0.3, 1), 0.3);
}

TEST(AddRoundingBias, MovesAwayFromZero) {
    EXPECT_EQ(AddRoundingBias(0.0), 1e-10);
    EXPECT_EQ(AddRoundingBias(2.0), 2.0 + 1e-10);
    EXPECT_EQ(AddRoundingBias(-2.0), -2.0 - 1e-10);
    // The bias lifts 1.005 over the half that its binary form misses.
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", AddRoundingBias(1.005));
    EXPECT_STREQ(text, "1.01");
}

TEST(ToleranceTests, EdgesOfTheTolerance) {
    EXPECT_EQ(IsNonZero(1e-10), 1);
    EXPECT_EQ(IsNonZero(-1e-10), 1);
    EXPECT_EQ(IsNonZero(9e-11), 0);
    EXPECT_EQ(IsNonZero(-9e-11), 0);

    EXPECT_EQ(IsInRange(-0.5e-10, 0.0, 1.0), 1);
    EXPECT_EQ(IsInRange(-2e-10, 0.0, 1.0), 0);
    EXPECT_EQ(IsInRange(1.0 + 0.5e-10, 0.0, 1.0), 1);
    EXPECT_EQ(IsInRange(1.0 + 2e-10, 0.0, 1.0), 0);
    EXPECT_EQ(IsInRange(0.5, 0.0, 1.0), 1);
    EXPECT_EQ(IsInRange(0.5, 1.0, 0.0), 0); // an empty range holds nothing

    EXPECT_EQ(CompareTol(1.0, 1.0 + 5e-11), 0);
    EXPECT_EQ(CompareTol(1.0, 1.0 + 2e-10), -1);
    EXPECT_EQ(CompareTol(1.0 + 2e-10, 1.0), 1);
    EXPECT_EQ(CompareTol(-3.0, -3.0), 0);
}

TEST(PickLargerMagnitude, TiesKeepTheFirstArgument) {
    struct Case { double a, b, want; };
    const Case cases[] = {
        {-3.0, 3.0, -3.0},
        {3.0, -3.0, 3.0},
        {2.0, -3.0, -3.0},
        {-3.0, 2.0, -3.0},
        {1.0, 1.0 + 5e-11, 1.0},       // within the tolerance: still a tie
        {1.0, -1.0 - 2e-10, -1.0 - 2e-10},
        {0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(PickLargerMagnitude(c.a, c.b), c.want);
    }
}

TEST(PairState, CountsEnteredValues) {
    EXPECT_EQ(PairState(0.0, 5e-11), 0);
    EXPECT_EQ(PairState(0.0, 1.0), -1);
    EXPECT_EQ(PairState(-1.0, 0.0), -1);
    EXPECT_EQ(PairState(-1.0, 2.0), 1);
}

TEST(ArraysDiffer, ComparesOnlyTheGivenCount) {
    const double a[] = {1.0, 2.0, 3.0};
    const double b[] = {1.0, 2.0 + 5e-11, 4.0};
    EXPECT_EQ(DoubleArraysDiffer(a, b, 2), 0);
    EXPECT_EQ(DoubleArraysDiffer(a, b, 3), 1);
    EXPECT_EQ(DoubleArraysDiffer(a, b, 0), 0);
}
