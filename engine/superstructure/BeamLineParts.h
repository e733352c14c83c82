#pragma once
// What the files of the beam line share (BeamLine.cpp the load clip,
// BeamLineReactions.cpp the support reactions, SupportBeamWalk.cpp the
// girder support's walk). Engine-internal.

#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>

namespace beam_line {

// A segment list holds n + 1 lengths.
inline constexpr int kMaxLineSupports = kSegmentListCapacity - 1;

// ClipLoadToSegment, inlined always: the support reactions clip every load
// of every position, and called apart the clipped load lives in a stack frame
// the sanitizers guard on every call.
[[gnu::always_inline]] inline int clipToSegment(double x, double length, double xEnd, double qa, double qb,
                                                double segStart, double segEnd, double& xOut, double& lengthOut,
                                                double& qaOut, double& qbOut)
{
    const double a = segStart;
    const double b = segEnd;
    // A distributed load must overlap with width.
    if (length > kTolerance && !(a + kTolerance <= xEnd && x + kTolerance <= b))
        return 0;
    if (xEnd + kTolerance < a || b < x - kTolerance)
        return 0;

    const bool distributed = length > kTolerance;
    auto intensityAt = [&](double t) { return distributed ? InterpolateAbs(x, qa, xEnd, qb, t) : 0.0; };

    if (x > a - kTolerance && b > xEnd - kTolerance) {
        // A point kept for lying within the tolerance of an end stands on
        // it: a hair outside, the beam formulas would drop it, and a wheel
        // meant for a cantilever's tip would be lost to how its position
        // rounded (a train mirrored end for end puts it a few ulps out).
        xOut = distributed ? x : std::clamp(x, a, b);
        lengthOut = length;
        qaOut = qa;
        qbOut = qb;
    } else if (x + kTolerance <= a && xEnd < b - kTolerance) {
        xOut = a;
        lengthOut = xEnd - a;
        qaOut = intensityAt(a);
        qbOut = qb;
    } else if (x <= a + kTolerance) {
        xOut = a;
        lengthOut = b - a;
        qaOut = intensityAt(a);
        qbOut = intensityAt(b);
    } else {
        xOut = x;
        lengthOut = b - x;
        qaOut = qa;
        qbOut = intensityAt(b);
    }
    return 1;
}

} // namespace beam_line
