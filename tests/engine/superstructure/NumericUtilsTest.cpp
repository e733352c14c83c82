/*
 * Pins the tolerances and edge results of the small numeric helpers and checks one of them against
 * a second implementation. The first tests call each helper with literal inputs set just inside
 * and just outside its threshold, so a changed tolerance shows at once. The tests in line_records
 * exercise a family of line and segment routines: MakeLine classifies a line, IntersectLines
 * crosses two of them, and IntersectLineSegment also limits the crossing to the segment. The last
 * test uses that family as the reference for InterpolateAbs and demands identical bits.
 */
#include "engine/superstructure/NumericUtils.h"
#include "tests/engine/superstructure/LineRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

// A divisor whose magnitude is below 0.00001 gives 0 instead of a quotient. The comparison is
// exact, because the expected values are the same double divisions.
TEST(SafeDivide, GuardsSmallDivisors) {
    struct Case { double a, b, want; };
    const Case cases[] = {
        {1.0, 0.00001, 1.0 / 0.00001}, // the threshold itself divides
        {1.0, 0.0000099, 0.0},
        {1.0, -0.0000099, 0.0},         // the threshold is on the magnitude
        {3.0, -2.0, -1.5},
        {1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        EXPECT_EQ(SafeDivide(c.a, c.b), c.want);
    }
}

// All four values sum to 1 - 4 + 3 + 2.5 = 2.5, which is exact in binary, so plain equality works.
// An empty array sums to 0, but its maximum is -1e99, which a caller must not take for a real
// value.
TEST(ArrayReductions, SumsAndMaxima) {
    const double v[] = {1.0, -4.0, 3.0, 2.5};
    EXPECT_EQ(SumDoubles(v, 4), 2.5);
    EXPECT_EQ(SumDoubles(v, 0), 0.0);
    EXPECT_EQ(MaxDouble(v, 4), 3.0);
    EXPECT_EQ(MaxDouble(v, 0), -1e99);
    EXPECT_EQ(MaxDouble(v, 2), 1.0); // only the first count values
}

// The result is the first index whose value lies within 1e-10 of the maximum, not necessarily the
// index of the maximum itself.
TEST(IndexOfMax, EarliestOfNearEqualMaxima) {
    const double nearTie[] = {1.0, 3.0, 3.0 - 5e-11, 3.0};
    EXPECT_EQ(IndexOfMax(nearTie, 4), 1);
    const double laterWithin[] = {1.0, 3.0 - 5e-11, 3.0};
    EXPECT_EQ(IndexOfMax(laterWithin, 3), 1); // within 1e-10 below the maximum
    // Here index 1 is 2e-10 below the maximum, outside the tolerance, so the true maximum at index
    // 2 wins.
    const double clearMax[] = {1.0, 3.0 - 2e-10, 3.0};
    EXPECT_EQ(IndexOfMax(clearMax, 3), 2);
    const double negative[] = {-5.0, -2.0, -3.0};
    EXPECT_EQ(IndexOfMax(negative, 3), 1);
    // An empty array also gives 0, so the result alone does not tell it from a maximum in the
    // first place.
    EXPECT_EQ(IndexOfMax(negative, 0), 0);
}

TEST(ValueSearch, CountsWithinTolerance) {
    const double v[] = {1.0, 2.0, 1.0 + 5e-11, 3.0};
    // The last argument is the number of values searched: 3.0 stands at index 3, just past the
    // first three, and is not counted.
    EXPECT_EQ(CountValue(v, 3.0, 3), 0);
    EXPECT_EQ(CountValue(v, 2.0 + 2e-10, 4), 0);
    // Both 1.0 and 1.0 + 5e-11 count, while the 2e-10 offset in the check above is too far from
    // 2.0 to match.
    EXPECT_EQ(CountValue(v, 1.0, 4), 2);
    EXPECT_EQ(CountValue(v, 4.0, 4), 0);
}

// The arguments are lower bound, value, upper bound.
TEST(IsWithinClosed, IncludesBothEnds) {
    EXPECT_EQ(IsWithinClosed(0.0, 0.0, 1.0), 1);
    EXPECT_EQ(IsWithinClosed(0.0, 1.0, 1.0), 1);
    EXPECT_EQ(IsWithinClosed(0.0, -1e-12, 1.0), 0); // the margin is only 1e-40
    EXPECT_EQ(IsWithinClosed(0.0, 1.0 + 1e-12, 1.0), 0);
    // Bounds given in reverse are not swapped: 0.5 lies between 0 and 1, yet the answer is 0.
    EXPECT_EQ(IsWithinClosed(1.0, 0.5, 0.0), 0);
}

// The last argument selects the order: 2 sorts descending and 1 ascending, in place. Both arrays
// hold a repeated value, which must survive the sort twice.
TEST(BubbleSortDoubles, StableInBothOrders) {
    double down[] = {2.0, 1.0, 2.0, 0.0};
    BubbleSortDoubles(down, 4, 2);
    EXPECT_EQ(std::vector<double>(down, down + 4), (std::vector<double>{2.0, 2.0, 1.0, 0.0}));
    double up[] = {3.0, -1.0, 2.0, -1.0, 0.0};
    BubbleSortDoubles(up, 5, 1);
    EXPECT_EQ(std::vector<double>(up, up + 5), (std::vector<double>{-1.0, -1.0, 0.0, 2.0, 3.0}));
    // With order 0 the larger value stays in front; an ascending sort would have put 1.0 there.
    double unknownOrder[] = {2.0, 1.0};
    BubbleSortDoubles(unknownOrder, 2, 0);
    EXPECT_EQ(unknownOrder[0], 2.0);
}

// The logarithm of y runs linearly in x. Halfway between 1 and 100 the exponent of ten is halfway
// between 0 and 2, which gives 10; at x = 15 it is 3, which gives 1000.
TEST(InterpolateLogLinear, StraightInLogY) {
    const double xs[] = {0.0, 10.0};
    const double ys[] = {1.0, 100.0};
    EXPECT_DOUBLE_EQ(InterpolateLogLinear(xs, ys, 5.0), 10.0);
    EXPECT_DOUBLE_EQ(InterpolateLogLinear(xs, ys, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(InterpolateLogLinear(xs, ys, 10.0), 100.0);
    EXPECT_DOUBLE_EQ(InterpolateLogLinear(xs, ys, 15.0), 1000.0); // extrapolates
    // The abscissas start at 20, so the offset from the first one has to be taken into account.
    // The midpoint of a falling pair is its geometric mean, sqrt(50 x 5) = 15.81.
    const double shifted[] = {20.0, 30.0};
    const double falling[] = {50.0, 5.0};
    EXPECT_NEAR(InterpolateLogLinear(shifted, falling, 25.0), std::sqrt(250.0), 1e-12);
}

// The circle area takes the diameter: 2.0 gives pi x 2 x 2 / 4 = pi.
TEST(SectionHelpers, CircleAreaAndWeakAxis) {
    EXPECT_DOUBLE_EQ(CalcCircleArea(2.0), std::numbers::pi);
    EXPECT_EQ(CalcCircleArea(0.0), 0.0);
    // Types 0 to 7 alternate, odd ones being weak, but 8 and 9 are both weak, so an odd/even test
    // could not replace the lookup.
    const int weak[] = {0, 1, 0, 1, 0, 1, 0, 1, 1, 1};
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(IsWeakAxisSection(type), weak[type]);
    }
}

// The line records the crossing is held to.
namespace line_records {

TEST(PlaneGeometry, Lengths) {
    // Lengths whose square is not above 1e-10 are 0. The square of the double
    // 0.00001 lands one step above 1e-10, so the cut shows just either side.
    EXPECT_EQ(VectorLength(0.0000099, 0.0), 0.0);
    // Only the length counts, so a negative component is cut off just as a positive one is.
    EXPECT_EQ(VectorLength(0.0, -0.0000099), 0.0);
    EXPECT_GT(VectorLength(0.0000101, 0.0), 0.0);
    EXPECT_EQ(VectorLength(3.0, -4.0), 5.0);
    EXPECT_EQ(PointDistance(1.0, 1.0, 4.0, 5.0), 5.0);
}

// MakeLine returns 1 and fills the line on success. Which fields carry meaning depends on the
// kind: x for a vertical line, level for a horizontal one, slope and level for a general one.
TEST(PlaneGeometry, MakeLineKinds) {
    PlaneLine line;
    // The abscissas differ by 5e-11, which counts as vertical, and the line takes the x of the
    // first point exactly.
    EXPECT_EQ(MakeLine(2.0, 1.0, 2.0 + 5e-11, 7.0, line), 1);
    EXPECT_EQ(line.kind, LineKind::Vertical);
    EXPECT_EQ(line.x, 2.0);

    EXPECT_EQ(MakeLine(0.0, 3.0, 5.0, 3.0, line), 1);
    EXPECT_EQ(line.kind, LineKind::Horizontal);
    EXPECT_EQ(line.level, 3.0);

    // Slope is (-6 + 2) / 4 = -1 and level is the value at x = 0, here -2. At x = 1 the line is
    // therefore at -3, and a point 2e-10 above it is already off.
    EXPECT_EQ(MakeLine(0.0, -2.0, 4.0, -6.0, line), 1);
    EXPECT_EQ(line.kind, LineKind::General);
    EXPECT_EQ(line.slope, -1.0);
    EXPECT_EQ(line.level, -2.0);
    EXPECT_EQ(IsPointOnLine(1.0, -3.0, line), 1);
    EXPECT_EQ(IsPointOnLine(1.0, -3.0 + 2e-10, line), 0);

    // Coincident points also have equal abscissas, so this case has to be told apart from a
    // vertical line.
    EXPECT_EQ(MakeLine(1.0, 1.0, 1.0, 1.0, line), 0); // one point makes no line
}

TEST(PlaneGeometry, IntersectLinesOfEveryKindPair) {
    PlaneLine rising, falling, horizontal, vertical, vertical2, horizontal2, parallel;
    (void)MakeLine(0.0, 0.0, 1.0, 1.0, rising);     // y = x
    (void)MakeLine(0.0, 4.0, 1.0, 3.0, falling);    // y = 4 - x
    (void)MakeLine(0.0, 1.0, 5.0, 1.0, horizontal); // y = 1
    (void)MakeLine(3.0, 0.0, 3.0, 5.0, vertical);   // x = 3
    (void)MakeLine(4.0, 0.0, 4.0, 5.0, vertical2);
    (void)MakeLine(0.0, 2.0, 5.0, 2.0, horizontal2);
    (void)MakeLine(0.0, 1.0, 1.0, 2.0, parallel);   // y = x + 1

    // Mixed kinds are listed in both orders or with either kind first, since the result must not
    // depend on which argument is the vertical or horizontal one.
    struct Case { const PlaneLine* a; const PlaneLine* b; int found; double x, y; };
    const Case cases[] = {
        {&rising, &falling, 1, 2.0, 2.0},
        {&falling, &rising, 1, 2.0, 2.0},
        {&rising, &horizontal, 1, 1.0, 1.0},
        {&horizontal, &falling, 1, 3.0, 1.0},
        {&rising, &vertical, 1, 3.0, 3.0},
        {&vertical, &falling, 1, 3.0, 1.0},
        {&horizontal, &vertical, 1, 3.0, 1.0},
        {&vertical, &horizontal, 1, 3.0, 1.0},
        {&horizontal, &horizontal2, 0, 0.0, 0.0},
        {&vertical, &vertical2, 0, 0.0, 0.0},
        // Equal slopes: refused rather than a division by zero.
        {&rising, &parallel, 0, 0.0, 0.0},
        {&rising, &rising, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // The pointer difference is the index of the case, which a failure message then shows.
        SCOPED_TRACE(&c - cases);
        // No expected crossing is at -99, so a hit that failed to write the point would be
        // noticed.
        PlanePoint p{-99.0, -99.0};
        EXPECT_EQ(IntersectLines(*c.a, *c.b, p), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(p.x, c.x);
            EXPECT_DOUBLE_EQ(p.y, c.y);
        }
    }
}

TEST(PlaneGeometry, SegmentsTestOnlyTheirXExtent) {
    // The segment lies on y = 4 - x with x from 0 to 4. The order of its ends must not matter, so
    // the smaller abscissa has to be found first.
    const PlaneSegment segment{{4.0, 0.0}, {0.0, 4.0}}; // ends given right to left
    EXPECT_EQ(IsPointOnSegment(1.0, 3.0, segment), 1);
    EXPECT_EQ(IsPointOnSegment(0.0, 4.0, segment), 1);
    // The point is 5e-11 beyond the left end and still belongs to the segment.
    EXPECT_EQ(IsPointOnSegment(-5e-11, 4.0 + 5e-11, segment), 1);
    EXPECT_EQ(IsPointOnSegment(5.0, -1.0, segment), 0); // on the line, outside
    EXPECT_EQ(IsPointOnSegment(1.0, 2.0, segment), 0);  // off the line

    PlaneLine vertical;
    (void)MakeLine(1.0, 0.0, 1.0, 1.0, vertical);
    PlanePoint p{};
    EXPECT_EQ(IntersectLineSegment(vertical, segment, p), 1);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 3.0);
    (void)MakeLine(6.0, 0.0, 6.0, 1.0, vertical);
    // The line x = 6 does meet the extended line, at y = -2, but outside the segment, so it counts
    // as a miss.
    p = PlanePoint{-99.0, -99.0};
    EXPECT_EQ(IntersectLineSegment(vertical, segment, p), 0);
    EXPECT_EQ(p.x, -99.0); // left alone on a miss
}

} // namespace line_records

// The result is the absolute ordinate at x, or 0 outside the segment. In the first case the
// ordinate at 1 is -2 - 1 = -3, which gives 3.
TEST(InterpolateAbs, MagnitudeAlongTheSegment) {
    struct Case { double x0, y0, x1, y1, x, want; };
    const Case cases[] = {
        {0.0, -2.0, 4.0, -6.0, 1.0, 3.0},
        {0.0, 2.0, 4.0, -2.0, 3.0, 1.0},
        {0.0, 2.0, 4.0, -2.0, 0.0, 2.0}, // the ends belong to the segment
        {0.0, 2.0, 4.0, -2.0, 4.0, 2.0},
        {4.0, 5.0, 0.0, 5.0, 2.0, 5.0},  // horizontal, given right to left
        {0.0, 2.0, 4.0, -2.0, 4.5, 0.0}, // beyond the end
        {0.0, 2.0, 4.0, -2.0, -0.5, 0.0},
        {1.0, 2.0, 1.0, 8.0, 1.0, 0.0},  // a vertical segment gives 0
        {1.0, 2.0, 1.0, 2.0, 1.0, 0.0},  // so does a single point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_DOUBLE_EQ(InterpolateAbs(c.x0, c.y0, c.x1, c.y1, c.x), c.want);
    }
}

// The clip of every distributed load reads it: it must be the crossing that
// the line records give, bit for bit, for segments of every kind, places on,
// near and off their ends, large and tiny intensities, and values that are
// not numbers.
TEST(InterpolateAbs, TheCrossingOfTheLineRecordsBitForBit) {
    using namespace line_records;
    // The reference value: cross a vertical line at x with the segment and take the magnitude of
    // the ordinate, or 0 on a miss. The line is filled in directly, so x reaches it unchanged even
    // when it is not a number.
    const auto byRecords = [](double x0, double y0, double x1, double y1, double x) {
        const PlaneLine vertical{LineKind::Vertical, 0.0, 0.0, x};
        const PlaneSegment segment{{x0, y0}, {x1, y1}};
        PlanePoint crossing;
        return IntersectLineSegment(vertical, segment, crossing) ? std::fabs(crossing.y) : 0.0;
    };
    const double nan = std::nan("");
    const double ends[][4] = {
        {0.0, -2.0, 4.0, -6.0},     {0.0, 2.0, 4.0, -2.0},   {4.0, 5.0, 0.0, 5.0},       {1.0, 2.0, 1.0, 8.0},
        {2.5, 1e-11, 9.75, 3e-11},  {0.3, 1e6, 0.30001, 2e6}, {-3.0, 7.0, 62.7, 7.0 + 5e-11},
        {1.1, 0.7, 1.1 + 1e-11, 3.0}, {0.0, 1e8, 63.0, -1e8},   {nan, 1.0, 2.0, 3.0},       {0.0, nan, 2.0, 3.0},
    };
    // The fixed seed makes each run test the same places. Unsigned arithmetic wraps modulo 2^64,
    // which the generator relies on.
    uint64_t state = 12345;
    const auto uniform = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 bits leaves 53, the precision of a double, and dividing by 2^53 gives a
        // value from 0 up to but not including 1.
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (const auto& e : ends) {
        // Besides the ends themselves, the offsets of 1e-10 to 3e-10 fall at and around the
        // tolerance, where two implementations would part first.
        std::vector<double> places = {e[0], e[2], e[0] - 1e-10, e[2] + 1e-10, e[0] - 2e-10, e[2] + 3e-10, nan};
        // The random places reach half a unit past each end. If an end abscissa is not a number,
        // the width is not one either, and neither are these places.
        for (int k = 0; k < 200; ++k)
            places.push_back(std::fmin(e[0], e[2]) - 0.5 + (std::fabs(e[2] - e[0]) + 1.0) * uniform());
        for (const double x : places) {
            const double want = byRecords(e[0], e[1], e[2], e[3], x);
            const double got = InterpolateAbs(e[0], e[1], e[2], e[3], x);
            // Comparing bytes tells 0.0 from -0.0 and accepts two identical NaNs; an ordinary
            // equality test would do the opposite in both cases.
            ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << e[0] << " " << e[1] << " " << e[2] << " " << e[3]
                                                                << " at " << x << ": " << got << " vs " << want;
        }
    }
}
