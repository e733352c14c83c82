/*
 * Clips the piece twice, up to the far support and from it on, and mirrors the second clip into
 * the other end's coordinates.
 */
#include "engine/superstructure/FarSupportCut.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"

#include <algorithm>
#include <cmath>

FarSupportCut CutAtFarSupport(double start, double length, double q1, double q2, double cut, double line) {
    FarSupportCut c;
    if (std::fabs(length) < kTolerance) {
        // Both positions are filled in below; only the flags tell which one holds.
        c.nearOn = start < cut + kTolerance;
        c.farOn = !c.nearOn;
        c.ns = start;
        c.na = q1;
        c.fs = line - start;
        c.fa = q1;
        return c;
    }
    const double end = start + length;
    c.nearOn = ClipLoadToSegment(start, length, end, q1, q2, std::min(start, 0.0), cut, c.ns, c.nl, c.na, c.nb) == 1 &&
               c.nl >= kTolerance;
    double cs = 0.0, cl = 0.0, ca = 0.0, cb = 0.0;
    c.farOn = ClipLoadToSegment(start, length, end, q1, q2, cut, std::max(end, line), cs, cl, ca, cb) == 1 &&
              cl >= kTolerance;
    c.fs = line - (cs + cl);
    c.fl = cl;
    c.fa = cb;
    c.fb = ca;
    return c;
}
