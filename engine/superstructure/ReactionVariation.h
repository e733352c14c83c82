#pragma once
// How far a support reaction of a line (SupportReactionOf) can move while one
// load moves rigidly along the line, for sweeps that skip runs of train
// positions whose reactions cannot reach their best value. The lines are
// statically determinate, so the reaction of a unit point load is linear
// between the places where a load crosses a support, the small gap after it
// or an end of the support's beam model; a distributed load of one sign
// follows the integral of that line. Every bound carries a margin for
// rounding.

#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"

#include <cmath>

struct ReactionInfluence {
    bool known = false;          // false: no bound (the line or support is refused)
    double peak = 0.0;           // largest |reaction| of a unit point load
    double slope = 0.0;          // largest |d reaction / dx| of a unit point load between places
    double variation = 0.0;      // its total variation along the line, the gaps after supports left out
    int placeCount = 0;
    double places[2 * kSegmentListCapacity + 4] = {};   // ascending
};

// Of support j of the line (PrepareSupportReaction's arguments), with model
// made from them. Loads clipped to a window [windowFrom, windowTo] first
// (ClipLoadToSegment) reach the support through it only.
ReactionInfluence AnalyseReactionInfluence(const SupportReactionModel& model, int method, int j, int n,
                                           const double* elements, double windowFrom = -INFINITY,
                                           double windowTo = INFINITY);

// The largest |reaction| of the load (length, qa at its start, qb at its
// end; a point of force qa when length is at most 1e-10) anywhere on the line.
double ReactionMagnitudeBound(const ReactionInfluence& influence, double length, double qa, double qb);

// The total variation of the reaction while the load's start moves from xa to
// xb (xa <= xb), jumps included.
double ReactionVariationBound(const ReactionInfluence& influence, double xa, double xb, double length, double qa,
                              double qb);

// Runs of train positions are bounded as a whole, then in quarters down to
// kLeafPositions, which are taken one by one.
inline constexpr int kRunPositions = 256;
inline constexpr int kLeafPositions = 16;

// Hands the fronts from start while not past end, each start + k * step as
// a plain walk reaches them (at most kMaxTrainPositions), to
// walkRun(fronts, count) in runs of at most kRunPositions.
template <class WalkRun>
void WalkFrontsInRuns(double start, double end, double step, WalkRun&& walkRun) {
    double fronts[kRunPositions];
    const int positions = TrainWalkPositions(start, end, step);
    int visited = 0;
    while (visited < positions) {
        int count = 0;
        for (; count < kRunPositions && visited < positions; ++visited)
            fronts[count++] = TrainWalkPosition(start, end, visited, step);
        walkRun(fronts, count);
    }
}

// A run of more than kLeafPositions goes to walkRun(fronts, count) in
// quarters, in walk order (true); a shorter one is left to the caller.
template <class WalkRun>
bool SplitRunInQuarters(const double* fronts, int count, WalkRun&& walkRun) {
    if (count <= kLeafPositions)
        return false;
    const int quarter = (count + 3) / 4;
    for (int i = 0; i < count; i += quarter)
        walkRun(fronts + i, count - i < quarter ? count - i : quarter);
    return true;
}
