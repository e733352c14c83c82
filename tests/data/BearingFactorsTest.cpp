#include "data/BearingFactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Factors {
    double nc, ngamma, nq;
};

Factors factorsAt(double phi, int* result) {
    Factors f{-1, -1, -1};
    *result = InterpolateBearingFactors(phi, &f.nc, &f.ngamma, &f.nq);
    return f;
}

} // namespace

TEST(BearingFactors, CurvePointsAndFlatEnd) {
    struct Case {
        double phi;
        Factors want;
    };
    const Case cases[] = {
        {0.0, {5.2, 1.0, 3.0}},
        {50.0, {91.6, 110.0, 84.0}},
        {45.0, {91.6, 110.0, 84.0}},   // the last segment is flat
        {40.0, {91.6, 110.0, 84.0}},
        // An inner point ends the segment taken and gives its own value;
        // 28.2 is not a point of the Nq curve.
        {28.2, {10.7, 4.2, std::pow(10.0, std::log10(4.2) + (std::log10(9.0) - std::log10(4.2)) * 14.7 / 15.9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        int result = 0;
        const Factors f = factorsAt(c.phi, &result);
        EXPECT_EQ(result, 1);
        EXPECT_NEAR(f.nc, c.want.nc, 1e-9);
        EXPECT_NEAR(f.ngamma, c.want.ngamma, 1e-9);
        EXPECT_NEAR(f.nq, c.want.nq, 1e-9);
    }
}

TEST(BearingFactors, LogLinearBetweenPoints) {
    int result = 0;
    const Factors f = factorsAt(20.0, &result);
    ASSERT_EQ(result, 1);
    const double nc = std::pow(10.0, std::log10(5.3) + (std::log10(10.7) - std::log10(5.3)) * 10.0 / 18.2);
    EXPECT_NEAR(f.nc, nc, 1e-9);
    EXPECT_NEAR(f.nc, 7.797, 5e-4);
    // Ngamma between (13.5, 1.0) and (28.2, 4.2); Nq between (13.5, 4.2) and (29.4, 9.0).
    EXPECT_NEAR(f.ngamma, std::pow(10.0, std::log10(4.2) * 6.5 / 14.7), 1e-9);
    EXPECT_NEAR(f.nq, std::pow(10.0, std::log10(4.2) + (std::log10(9.0) - std::log10(4.2)) * 6.5 / 15.9), 1e-9);
}

TEST(BearingFactors, AcceptedRange) {
    struct Case {
        double phi;
        int want;
    };
    const Case cases[] = {
        {-0.00005, 1},   // just inside: uses the first segment
        {-0.001, 0},
        {50.01, 0},
        {NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        int result = -1;
        const Factors f = factorsAt(c.phi, &result);
        EXPECT_EQ(result, c.want);
        if (c.want == 0) {
            EXPECT_EQ(f.nc, 0.0);
            EXPECT_EQ(f.ngamma, 0.0);
            EXPECT_EQ(f.nq, 0.0);
        } else {
            EXPECT_NEAR(f.nc, 5.2, 1e-4);
            EXPECT_NEAR(f.ngamma, 1.0, 1e-9);
        }
    }
}

// The tolerance is subtracted from the point: an angle equal to an inner point
// starts the next segment, which gives that point's value all the same.
TEST(FindCurveSegment, TakesTheFirstSegmentThatReachesPastPhi) {
    const double points[] = {0, 10, 28.2, 32, 40, 50};
    struct Case {
        double phi;
        int want;
    };
    const Case cases[] = {
        {-0.00005, 0}, {0.0, 0}, {9.9999999998, 0}, {10.0, 1}, {10.01, 1},
        {28.2, 2},     {31.9, 2}, {45.0, 4}, {50.0, 4},   // 50: no point reaches past it; the last segment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        EXPECT_EQ(FindCurveSegment(points, c.phi), c.want);
    }
}
