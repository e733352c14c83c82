/*
 * Checks which stretch a live load may occupy across or along the girders, and how far a crane is
 * swept over it. The range functions return the pair stored in g_LiveLoadSettings for a check,
 * direction and load kind, or a default from the geometry when both stored ends are practically
 * zero. The travel functions turn such a range into sweep limits by the trial pattern in
 * g_CalcConditions, so these tests set the globals before each call. The remaining tests pass
 * plain numbers and pin the 1e-10 tolerance.
 */
#include "engine/superstructure/LoadingRanges.h"

#include "tests/engine/superstructure/FrameworkFixture.h"

namespace {

using LoadingRangesTest = FrameworkTest;

TEST_F(LoadingRangesTest, RangeAcrossDefaultsToTheDeck) {
    setGirders({0.0, 2.5, 5.0});
    SLiveLoadSetting& s = g_LiveLoadSettings[1];
    double start = -1, end = -1;
    EXPECT_EQ(GetLoadingRangeAcross(1, 0, 3, &start, &end, 0), 1);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 5.0);
    EXPECT_EQ(GetLoadingRangeAcross(1, 0, 3, &start, &end, 1), 1);
    EXPECT_EQ(end, 2.5);

    // One end is enough to make a range: the pair 0.0 .. 3.0 counts as given, and the return value
    // turns from 1 (default) to 0.
    s.rangeEndAcross[0][3] = 3.0;
    EXPECT_EQ(GetLoadingRangeAcross(1, 0, 3, &start, &end, 0), 0);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 3.0);
    // A range with start above end is still a range.
    s.rangeStartAcross[1][3] = 4.0;
    s.rangeEndAcross[1][3] = 1.0;
    EXPECT_EQ(GetLoadingRangeAcross(1, 1, 3, &start, &end, 0), 0);
    EXPECT_EQ(start, 4.0);
    // Both ends within 1e-10 of zero: no range.
    s.rangeStartAcross[0][4] = 1e-11;
    EXPECT_EQ(GetLoadingRangeAcross(1, 0, 4, &start, &end, 0), 1);
    EXPECT_EQ(end, 5.0);
    // Out-of-range indices read nothing and give the default.
    EXPECT_EQ(GetLoadingRangeAcross(4, 0, 3, &start, &end, 0), 1);
    EXPECT_EQ(GetLoadingRangeAcross(1, 2, 3, &start, &end, 0), 1);
    EXPECT_EQ(GetLoadingRangeAcross(1, 0, 12, &start, &end, 0), 1);
}

TEST_F(LoadingRangesTest, RangeAlongDefaultsToTheGirderLine) {
    setSpans(1.0, 10.0, 8.0, 1.5);
    double start = -1, end = -1;
    GetLoadingRangeAlong(0, 1, 10, &start, &end);
    EXPECT_EQ(start, 0.0);
    // 1.0 + 10.0 + 8.0 + 1.5: the default takes in both overhangs.
    EXPECT_DOUBLE_EQ(end, 20.5);
    g_LiveLoadSettings[0].rangeStartAlong[1][10] = 2.0;
    GetLoadingRangeAlong(0, 1, 10, &start, &end);
    // The stored pair is taken whole: the unset end comes back as 0.0, not as the 20.5 of the
    // line.
    EXPECT_EQ(start, 2.0);
    EXPECT_EQ(end, 0.0);
}

TEST(LoadingRanges, RangeGivenAndCraneKinds) {
    EXPECT_EQ(IsRangeGiven(0, 0), 0);
    EXPECT_EQ(IsRangeGiven(1e-11, -5e-11), 0);
    // The tolerance is exclusive: exactly 1e-10 already counts as given.
    EXPECT_EQ(IsRangeGiven(0, 1e-10), 1);
    EXPECT_EQ(IsRangeGiven(-2.0, 0), 1);
    const int crane[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    for (int kind = 0; kind < 12; ++kind)
        EXPECT_EQ(IsCraneLoadKind(kind), crane[kind]) << kind;
}

TEST_F(LoadingRangesTest, TravelRange) {
    setGirders({0.0, 3.0, 6.0});
    setSpans(0.0, 10.0, 0.0, 0.0);
    struct Case {
        int across;  // 1 across the girders, 0 along
        int trial;
        double extent, length, front, rangeStart, rangeEnd;
        double wantFront, wantEnd;
    };
    // Pattern 1 starts at rangeStart + length, so 2.0 + 3.0 = 5.0, and ends at rangeEnd. The
    // others ignore the range: front stays as passed and the end is front + extent + length, 1 +
    // 10 + 3 = 14.
    const Case cases[] = {
        // Trial pattern 1 keeps the crane on the deck: 4.0 .. 6.0.
        {1, 1, 6.0, 4.0, 0.0, 0.0, 6.0, 4.0, 6.0},
        // Otherwise it runs on and off: 0 .. extent + length.
        {1, 0, 6.0, 4.0, 0.0, 0.0, 6.0, 0.0, 10.0},
        // A range 2..5 cannot hold a 4 m crane: the sweep is empty.
        {1, 1, 6.0, 4.0, 0.0, 2.0, 5.0, 6.0, 5.0},
        // Along, the limit is the girder line.
        {0, 1, 10.0, 3.0, 0.0, 0.0, 10.0, 3.0, 10.0},
        {0, 1, 10.0, 3.0, 1.0, 2.0, 8.0, 5.0, 8.0},
        {0, 2, 10.0, 3.0, 1.0, 2.0, 8.0, 1.0, 14.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "across " << c.across << " trial " << c.trial << " range " << c.rangeStart
                                        << ".." << c.rangeEnd);
        // The direction not under test is held at 1, so a function reading the wrong pattern would
        // fail the rows with trial 0 or 2.
        g_CalcConditions.trialPatternAcross = c.across ? c.trial : 1;
        g_CalcConditions.trialPatternAlong = c.across ? 1 : c.trial;
        // front is both input and output: pattern 1 overwrites it, the others leave it.
        double front = c.front, end = -1;
        if (c.across)
            GetTravelRangeAcross(c.extent, c.length, &front, &end, c.rangeStart, c.rangeEnd);
        else
            GetTravelRangeAlong(c.extent, c.length, &front, &end, c.rangeStart, c.rangeEnd);
        EXPECT_DOUBLE_EQ(front, c.wantFront);
        EXPECT_DOUBLE_EQ(end, c.wantEnd);
    }
}

TEST(LoadingRanges, IntervalTests) {
    EXPECT_EQ(IsEitherEndWithin(1.0, 2.0, 0.5, 2.5), 0);  // covering the range is not enough
    EXPECT_EQ(IsEitherEndWithin(1.0, 2.0, 0.5, 1.5), 1);
    // The tolerance widens the range at both ends: 5e-11 outside still counts, 2e-10 does not.
    EXPECT_EQ(IsEitherEndWithin(1.0, 2.0, 2.0 + 5e-11, 3.0), 1);
    EXPECT_EQ(IsEitherEndWithin(1.0, 2.0, 2.0 + 2e-10, 3.0), 0);
    EXPECT_EQ(IsEitherEndWithin(1.0, 2.0, 0.0, 1.0 - 5e-11), 1);
    EXPECT_EQ(IsSegmentWithin(0, 10, 2, 10 + 5e-11), 1);
    EXPECT_EQ(IsSegmentWithin(0, 10, 2, 10 + 2e-10), 0);
    EXPECT_EQ(IsSegmentWithin(0, 10, -5e-11, 3), 1);
    EXPECT_EQ(IsSegmentWithin(0, 10, -2e-10, 3), 0);
}

}  // namespace
