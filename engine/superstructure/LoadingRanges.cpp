/*
 * Settles where live load may stand and how far a train's leading end sweeps. The range getters
 * read the live-load settings of a check, direction and kind, and fall back to girder-line
 * geometry when the indices are out of bounds or no range was entered. The resulting start and end
 * can then be passed to the travel functions, which turn them into limits for the leading end. The
 * interval tests at the end use the same tolerance and read no shared state.
 */
#include "engine/superstructure/LoadingRanges.h"

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"

#include <cmath>

static bool isCase(int calc, int direction, int kind) {
    return calc >= 0 && calc < kLiveLoadCheckCount && direction >= 0 && direction < kLoadingDirectionCount &&
           kind >= 0 && kind < kLiveLoadKindCount;
}

static double rangeTotalGirderLength() {
    return g_ShapeData.overhangLeft + g_ShapeData.span + g_ShapeData.adjacentSpan + g_ShapeData.overhangRight;
}

static double rangeLastGirderPosition() {
    const int n = ShapeGirderCount();
    // Without girders the position is 0, which also keeps the index from becoming -1.
    return n > 0 ? g_ShapeData.girderPos[n - 1] : 0.0;
}

int IsRangeGiven(double start, double end) {
    return std::fabs(start) >= kTolerance || std::fabs(end) >= kTolerance ? 1 : 0;
}

int GetLoadingRangeAcross(int calc, int direction, int kind, double* start, double* end, int widthMode) {
    if (isCase(calc, direction, kind)) {
        const SLiveLoadSetting& setting = g_LiveLoadSettings[calc];
        const double s = setting.rangeStartAcross[direction][kind];
        const double e = setting.rangeEndAcross[direction][kind];
        // An entered range is handed on as it stands, even with its start above its end; 0 to 0
        // reads as not entered.
        if (IsRangeGiven(s, e)) {
            *start = s;
            *end = e;
            return 0;
        }
    }
    *start = 0.0;
    *end = widthMode == 1 ? GetMaxGirderSpacing() : rangeLastGirderPosition();
    return 1;
}

void GetLoadingRangeAlong(int calc, int direction, int kind, double* start, double* end) {
    if (isCase(calc, direction, kind)) {
        const SLiveLoadSetting& setting = g_LiveLoadSettings[calc];
        const double s = setting.rangeStartAlong[direction][kind];
        const double e = setting.rangeEndAlong[direction][kind];
        if (IsRangeGiven(s, e)) {
            *start = s;
            *end = e;
            return;
        }
    }
    *start = 0.0;
    *end = rangeTotalGirderLength();
}

int IsCraneLoadKind(int kind) {
    // Crane is whatever remains after the T-loads and L-loads; the kind is not checked against
    // bounds here.
    return kind >= LiveLoadKind::kTLoadOld && kind <= LiveLoadKind::kTLoadB ? 0 : halvane::codes::isLLoad(kind) ? 0 : 1;
}

// The narrowing order matters: the deck limit before the range limit.
static void narrowTravelRange(int trialPattern, double modelEnd, double trainLength, double* front, double* frontEnd,
                              double rangeStart, double rangeEnd) {
    if (trialPattern != 1)
        return;
    // The tail stands trainLength behind the leading end, so the front must have advanced that far
    // before the whole train is on the deck. With a train of 4, a deck of 10 and a range of 2 to
    // 8, a sweep of 0 to 14 becomes 4 to 10, then 6 to 8.
    if (trainLength > *front)
        *front = trainLength;
    if (*frontEnd > modelEnd)
        *frontEnd = modelEnd;
    if (rangeStart + trainLength > *front)
        *front = rangeStart + trainLength;
    if (*frontEnd > rangeEnd)
        *frontEnd = rangeEnd;
}

void GetTravelRangeAcross(double extent, double trainLength, double* front, double* frontEnd, double rangeStart,
                          double rangeEnd) {
    *frontEnd = extent + *front + trainLength;
    // The sweep's end is reckoned from *front as passed in, before narrowing can raise it.
    narrowTravelRange(g_CalcConditions.trialPatternAcross, rangeLastGirderPosition(), trainLength, front, frontEnd,
                      rangeStart, rangeEnd);
}

void GetTravelRangeAlong(double extent, double trainLength, double* front, double* frontEnd, double rangeStart,
                         double rangeEnd) {
    *frontEnd = extent + *front + trainLength;
    narrowTravelRange(g_CalcConditions.trialPatternAlong, rangeTotalGirderLength(), trainLength, front, frontEnd,
                      rangeStart, rangeEnd);
}

static bool withinWidened(double lo, double hi, double x) { return x >= lo - kTolerance && x <= hi + kTolerance; }

int IsEitherEndWithin(double rangeStart, double rangeEnd, double loadStart, double loadEnd) {
    // A load reaching past both ends of the range gives 0: 1 to 5 over a range of 2 to 4 fails
    // here but passes IsLoadOnRange.
    return withinWidened(rangeStart, rangeEnd, loadStart) || withinWidened(rangeStart, rangeEnd, loadEnd) ? 1 : 0;
}

int IsLoadOnRange(double rangeStart, double rangeEnd, double loadStart, double loadEnd) {
    return loadEnd + kTolerance >= rangeStart && loadStart <= rangeEnd + kTolerance ? 1 : 0;
}

int IsSegmentWithin(double lo, double hi, double start, double end) {
    return start + kTolerance >= lo && hi + kTolerance >= end ? 1 : 0;
}
