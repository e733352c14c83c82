#include "engine/superstructure/FarSupportCut.h"

#include "engine/superstructure/MainGirderStages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The one beam of a single span with an overhang at each end, seen from its
// left end (model 4): overhang d, span e, far overhang f.
constexpr int kLeftEnd = 4;

// A point load on the far support, within 1e-10 of it on either side, goes
// into that support: whichever end's beam counts it, it bends nothing and
// lifts neither near support, and none of it is lost.
TEST(FarSupportCut, PointOnTheFarSupportGoesIntoIt) {
    const double d = 1.0, e = 4.0, f = 1.5, P = 10.0;
    const double cut = d + e;
    for (const double at : {cut - 0.5e-10, cut, cut + 0.5e-10, cut + 1e-10}) {
        SCOPED_TRACE(at - cut);
        const FarSupportCut c = CutAtFarSupport(at, 0.0, P, 0.0, cut, cut + f);
        EXPECT_NE(c.nearOn, c.farOn);
        EXPECT_EQ(c.nearOn ? c.na : c.fa, P);
        EXPECT_NEAR(GirderSegmentLeftReaction(kLeftEnd, at, 0.0, P, 0.0, e, d, f), 0.0, 1e-8);
        for (const double x : {0.5, 3.0, 5.75}) {
            SCOPED_TRACE(x);
            EXPECT_NEAR(GirderSegmentMoment(kLeftEnd, at, 0.0, P, 0.0, e, d, x, f), 0.0, 1e-8);
        }
        EXPECT_NEAR(GirderSegmentShear(kLeftEnd, at, 0.0, P, 0.0, e, d, 3.0, 0, f), 0.0, 1e-8);
    }
}

// A distributed piece is split at the far support, not clipped: the parts
// add up to the piece, a hair beyond the beam's ends included, and a part
// shorter than 1e-10 is left out rather than taken for a point load of its
// intensity. Checked by statics on the beam (moments about the far support
// for R1).
TEST(FarSupportCut, PiecesAreSplitWholeAndSliversCarryNothing) {
    struct Case {
        const char* name;
        double d, e, f, start, end;
        bool nearOn, farOn;
    };
    const double q = 2.0;
    const Case cases[] = {
        {"over the whole beam from a hair before its free end", 1.0, 4.0, 1.5, -0.5e-10, 6.5, true, true},
        {"over the whole beam to a hair beyond the far tip", 1.0, 4.0, 1.5, 0.0, 6.5 + 0.5e-10, true, true},
        // In [16, 32) the clip keeps a piece starting 1e-10 before the cut
        // as a sliver 9.99982e-11 long.
        {"from 1e-10 before the far support", 1.0, 15.5, 2.0, 16.4999999999, 18.5, false, true},
        {"to 1e-10 beyond the far support", 1.0, 15.5, 2.0, 0.5, 16.5000000001, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const double cut = k.d + k.e;
        const double line = cut + k.f;
        const double length = k.end - k.start;
        const FarSupportCut c = CutAtFarSupport(k.start, length, q, q, cut, line);
        EXPECT_EQ(c.nearOn, k.nearOn);
        EXPECT_EQ(c.farOn, k.farOn);
        const double nl = c.nearOn ? c.nl : 0.0;
        const double fl = c.farOn ? c.fl : 0.0;
        // What a part left out held is below the tolerance.
        EXPECT_NEAR(nl + fl, length, k.nearOn && k.farOn ? 1e-13 : 1e-10);

        const double W = q * length;
        const double centroid = (k.start + k.end) / 2.0;
        const double r1 = W * (cut - centroid) / k.e;
        EXPECT_NEAR(GirderSegmentLeftReaction(kLeftEnd, k.start, length, q, q, k.e, k.d, k.f), r1, 1e-9);
        // The shear just inside the span at the far support: R1 less the
        // load left of the section.
        const double x = cut - 1e-6;
        const double loadLeftOfX = q * std::max(0.0, std::min(k.end, x) - k.start);
        EXPECT_NEAR(GirderSegmentShear(kLeftEnd, k.start, length, q, q, k.e, k.d, x, 0, k.f), r1 - loadLeftOfX,
                    1e-9);
    }
}

// Two point loads either side of the near support, P1 on this end's overhang
// and P2 on the far one, each read on its own as the section walk reads its
// pieces: the shears add up to one side's shear of both. By statics: beside
// the support on the overhang -P1; just inside the span R1 - P1, with R1 by
// moments about the far support.
TEST(FarSupportCut, ShearBesideTheNearSupportIsOneSidesForEveryPiece) {
    const double d = 1.0, e = 4.0, f = 1.5;
    struct Point {
        double at, P;
    };
    const Point loads[] = {{0.5, 10.0}, {5.75, 6.0}};
    const double cut = d + e;
    const double r1 = (10.0 * (cut - 0.5) + 6.0 * (cut - 5.75)) / e;
    struct Case {
        const char* name;
        double x, shear;
    };
    const Case cases[] = {
        {"on the support, the overhang's side", d, -10.0},
        {"just inside the span", d + 1e-6, r1 - 10.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        double v = 0.0;
        for (const Point& p : loads)
            v += GirderSegmentShear(kLeftEnd, p.at, 0.0, p.P, 0.0, e, d, k.x, 0, f);
        EXPECT_NEAR(v, k.shear, 1e-9);
    }
}

}  // namespace
