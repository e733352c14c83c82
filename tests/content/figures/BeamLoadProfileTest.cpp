#include "content/figures/BeamLoadProfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SBeamLoad distributed(double start, double end, double q) {
    SBeamLoad l{};
    l.start = start;
    l.end = end;
    l.startIntensity = l.endIntensity = q;
    return l;
}

SBeamLoad point(double at, double p) {
    SBeamLoad l{};
    l.start = at;
    l.startIntensity = p;
    l.isPoint = 1;
    return l;
}

// Two spans of 4.0 and 6.0 m over an area 590 wide from x 200.
struct TwoSpans {
    double spans[2] = {4.0, 6.0};
    int X[3] = {200, 436, 790};
    double sx = 59.0;
    double T = 10.0;
};

std::string lengthOf(const SLoadProfilePoint& p) {
    return std::string(p.length);
}

} // namespace

TEST(BeamLoadProfile, PrepareRemovesEmptyAndDuplicateLoads) {
    SBeamLoad points[3] = {point(2.0, 1), point(2.0, 2), point(5.0, 3)};
    EXPECT_EQ(PrepareDiagramLoads(points, 3, 1), 2);
    EXPECT_EQ(points[1].startIntensity, 3);

    SBeamLoad loads[4] = {distributed(1.0, 1.0004, 1), distributed(2.0, 2.0, 2), distributed(-0.5, 3.0, 3),
                          distributed(5.0, 4.0, 4)};
    EXPECT_EQ(PrepareBeamLoads(loads, 4, 0), 2);
    EXPECT_EQ(loads[0].start, 0.0);              // negative start clamped
    EXPECT_EQ(loads[0].startIntensity, 3);
    EXPECT_EQ(loads[1].start, 4.0);              // turned round, intensities kept
    EXPECT_EQ(loads[1].end, 5.0);

    // Other modes only clamp.
    SBeamLoad other[2] = {distributed(-1.0, 1.0, 1), distributed(1.0, 1.0, 1)};
    EXPECT_EQ(PrepareDiagramLoads(other, 2, 7), 2);
    EXPECT_EQ(other[0].start, 0.0);
}

TEST(BeamLoadProfile, CountsAreBoundedByTheLoadList) {
    // Influence arrays hold 62 entries; the load list takes them all.
    SBeamLoad loads[kMaxBeamLoads];
    for (int i = 0; i < kMaxBeamLoads; ++i)
        loads[i] = point(0.1 * (i + 1), 1);
    EXPECT_EQ(PrepareDiagramLoads(loads, 62, 1), kMaxBeamLoads);
    EXPECT_EQ(PrepareBeamLoads(loads, -3, 1), 0);
    EXPECT_EQ(BoundBeamLoadCount(64), kMaxBeamLoads);
}

TEST(BeamLoadProfile, DistributedLoadOverBothSpansGetsTheInnerSupport) {
    TwoSpans b;
    SBeamLoad loads[1] = {distributed(0.0, 10.0, 5)};
    SLoadProfilePoint profile[kMaxProfilePoints] = {};
    ASSERT_EQ(BuildDistributedLoadProfile(profile, loads, 1, b.X, 2, 80, b.sx, b.T, b.spans), 2);
    EXPECT_EQ(profile[1].x, 790);

    ASSERT_EQ(BuildDistributedProfileAtSupports(profile, loads, 1, b.X, 2, 80, b.sx, b.T, b.spans), 3);
    EXPECT_EQ(profile[0].x, 200);
    EXPECT_EQ(profile[0].kind, kProfileLoadStart);
    EXPECT_EQ(lengthOf(profile[0]), "4.000");
    EXPECT_EQ(profile[1].x, 436);
    EXPECT_EQ(profile[1].kind, kProfileSupportUnderLoad);
    EXPECT_EQ(lengthOf(profile[1]), "6.000");
    EXPECT_EQ(profile[2].x, 790);
    EXPECT_EQ(profile[2].kind, kProfileLoadEnd);
    EXPECT_EQ(profile[1].y, 80);
}

TEST(BeamLoadProfile, GapsAndSnapping) {
    TwoSpans b;
    SLoadProfilePoint profile[kMaxProfilePoints] = {};
    // A load from 1 to 3 m: a leading gap, a trailing gap, and the inner
    // support as a gap point between the load's end and the beam's end.
    SBeamLoad loads[1] = {distributed(1.0, 3.0, 5)};
    ASSERT_EQ(BuildDistributedProfileAtSupports(profile, loads, 1, b.X, 2, 0, b.sx, b.T, b.spans), 5);
    const int kinds[5] = {kProfileGap, kProfileLoadStart, kProfileLoadEnd, kProfileGap, kProfileGap};
    const char* lengths[5] = {"1.000", "2.000", "1.000", "6.000", ""};
    const int xs[5] = {200, 259, 377, 436, 790};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(profile[i].kind, kinds[i]);
        EXPECT_EQ(lengthOf(profile[i]), lengths[i]);
        EXPECT_EQ(profile[i].x, xs[i]);
    }

    // A point load on the beam's end snaps to the last support with no gap
    // after it; one past the end gives no profile.
    SBeamLoad p[2] = {point(4.0, 1), point(10.0, 1)};
    ASSERT_EQ(BuildPointLoadProfile(profile, p, 2, b.X, 2, 0, b.sx, b.T, b.spans), 3);
    EXPECT_EQ(profile[1].x, 436); // on the inner support
    EXPECT_EQ(profile[2].x, 790);
    EXPECT_EQ(profile[2].kind, kProfilePointLoad);
    p[1].start = 10.5;
    EXPECT_EQ(BuildPointLoadProfile(profile, p, 2, b.X, 2, 0, b.sx, b.T, b.spans), 0);
    EXPECT_EQ(BuildPointLoadProfile(profile, p, 0, b.X, 2, 0, b.sx, b.T, b.spans), 0);
}

TEST(BeamLoadProfile, EveryLoadOfAFullListKeepsItsPoints) {
    // 62 distributed loads over four spans: a leading gap, two points per
    // load, the trailing gap and the three inner supports, all in the list;
    // 62 point loads likewise. Nothing is written past the profile.
    double spans[4] = {2.5, 2.5, 2.5, 2.5};
    int X[5] = {0, 100, 200, 300, 400};
    SBeamLoad loads[kMaxBeamLoads];
    for (int i = 0; i < kMaxBeamLoads; ++i)
        loads[i] = distributed(0.12 + 0.15 * i, 0.22 + 0.15 * i, 1);
    SLoadProfilePoint profile[kMaxProfilePoints + 1] = {};
    profile[kMaxProfilePoints].x = 12345; // a guard the builders must not touch
    const int n = BuildDistributedProfileAtSupports(profile, loads, kMaxBeamLoads, X, 4, 0, 40.0, 10.0, spans);
    EXPECT_EQ(n, 2 * kMaxBeamLoads + 2 + 3);
    EXPECT_LE(n, kMaxProfilePoints);
    for (int i = 0; i < kMaxBeamLoads; ++i)
        loads[i] = point(0.12 + 0.15 * i, 1);
    const int m = BuildPointProfileAtSupports(profile, loads, kMaxBeamLoads, X, 4, 0, 40.0, 10.0, spans);
    EXPECT_EQ(m, kMaxBeamLoads + 2 + 3);
    EXPECT_EQ(profile[kMaxProfilePoints].x, 12345);
}

TEST(BeamLoadProfile, LengthTexts) {
    char text[kProfileLengthSize];
    FormatProfileLength(text, 2.0005);
    EXPECT_STREQ(text, "2.001");
    EXPECT_DOUBLE_EQ(ReadProfileLength(text), 2.001);
    // A text longer than the field is cut to it, still terminated.
    FormatProfileLength(text, 123456789012.0);
    EXPECT_STREQ(text, "123456789012.00");
    const double spans[3] = {1.5, 2.5, 3.0};
    EXPECT_EQ(SumFigureSpans(spans, 3), 7.0);
}
