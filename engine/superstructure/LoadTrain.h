#pragma once
// Load trains: the pattern of wheels, crane tracks or load strips of one
// live-load kind in one plan direction, with intensities relative to the
// prepared live-load case. Built on the caller's stack for each check,
// direction and kind, then moved over the beam models.
//
// Layout: with the leading end at f, entry j covers
// [f - position[j] - length[j], f - position[j]]; q1 acts at f - position[j],
// q2 at the far end. A point wheel carries its value in q1.

#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

inline constexpr int kLoadTrainCapacity = 62;
// Most kinds fill one or two variants; the working truck crane on the floor
// system fills four (two lines of floats, each either way round).
inline constexpr int kLoadTrainVariantCount = 4;

// Entry types.
inline constexpr int kTrainLLoadStrip = -1;
inline constexpr int kTrainCraneTrack = 0;   // distributed, linearly varying
inline constexpr int kTrainPointWheel = 1;
inline constexpr int kTrainSpreadWheel = 2;  // uniform over its contact length

struct SLoadTrainVariant {
    int32_t count;                           // 0 to 62
    int32_t type[kLoadTrainCapacity];
    int32_t pad0;
    double totalLength;                      // m
    double position[kLoadTrainCapacity];     // from the leading end, m
    double length[kLoadTrainCapacity];       // along the train, m; 0 for a point
    double q1[kLoadTrainCapacity];           // at the end nearer the leading end
    double q2[kLoadTrainCapacity];           // at the far end
    double otherDim[kLoadTrainCapacity];     // extent in the other plan direction, m
};
static_assert(std::is_trivially_copyable_v<SLoadTrainVariant> && sizeof(SLoadTrainVariant) == 2744);

struct SLoadTrain {
    SLoadTrainVariant variant[kLoadTrainVariantCount];
};
static_assert(std::is_trivially_copyable_v<SLoadTrain>);

// pattern 0: the vehicle's transverse arrangement (wheels and vehicles side by
// side); 1: its longitudinal arrangement (axles one behind another). The
// caller clears the train; the result is the number of variants filled (1, 2
// or 4), 0 for a kind, check or pattern out of range.
int BuildLoadTrain(int calc, int pattern, int kind, SLoadTrain* train);

// The first variantCount variants of train turned end for end, as the train
// stands on the mirrored line: each entry measured from the other end of the
// train, its end intensities swapped, the entries in reverse order.
void MirrorLoadTrain(const SLoadTrain& train, int variantCount, SLoadTrain& out);

int BuildTLoadOldTrain(SLoadTrain* train, int pattern, int calc);
int BuildTLoadTrain(SLoadTrain* train, int pattern, int calc, int kind);
int BuildCrawlerCraneTrain(SLoadTrain* train, int pattern, int calc, int kind);
int BuildTruckCraneTravelTrain(SLoadTrain* train, int pattern, int calc);
// The axles of the travelling truck whose wheels, spread across the girders
// on the floor, may govern: every axle that no other covers (as high a wheel
// pressure over as wide a contact), the heaviest first, at most one per train
// variant. Chosen from the loads, so the order the axles were entered in
// does not matter. Returns their count (at least 1).
int SpreadAxlesAcross(int calc, int axles[kLoadTrainVariantCount]);
int BuildTruckCraneWorkTrain(SLoadTrain* train, int pattern, int calc);
int BuildLLoadOldTrain(SLoadTrain* train, int pattern);
int BuildLLoadTrain(SLoadTrain* train, int kind, int pattern);

// The four float pressures of the working truck crane of check calc, by
// place: [i][k] with i the float's place in pattern 0 (floats 1 and 2 first,
// 3 and 4 second) and k its place in pattern 1 (1 and 3 first, 2 and 4
// second).
void TruckCraneWorkFloatLoads(int calc, double loads[2][2]);
// The same, by place across and along the girders in loading direction
// direction: [a][b] with a the float's place in the train across, b in the
// train along.
void TruckCraneWorkLoadsByDirection(int calc, int direction, double loads[2][2]);
// Whether the float loads of check calc are in proportion (the second line
// the first scaled: a1 a4 = a2 a3) with float 1 loaded. Then the girder checks
// scale the first line's pattern by a girder's share, which is exact; else
// they place every float with its own load.
bool TruckCraneWorkIsProportional(int calc);
// Two floats of the working crane in one line of pattern 0 or 1, with the
// given loads (the leading one first), in both variants (the second
// reversed). Fills variants 0 and 1.
void BuildTruckCraneWorkLine(SLoadTrain* train, int pattern, double lead, double trail);

// The working crane's force in a member is linear in the loads of its two
// lines of floats, and those loads are linear in a pair of reactions per unit
// load (one per line) that depends on where the crane stands; its largest
// magnitude over every place is therefore found at a corner of the convex
// hull of the pairs. Returns the indices of the corners in ascending order
// (every pair when fewer than three differ; the first of equal pairs stands
// for them).
std::vector<int> HullCornerIndices(const std::vector<double>& first, const std::vector<double>& second);

// The lighter of two track loads over the heavier one (0 when both are 0):
// the crawler lifting over either track gives the same ratio.
double LighterToHeavier(double first, double second);

// The axle whose wheel load names the travelling truck's load across the
// girders in checks 1 to 3 and by which the girders' shares are scaled: the
// first axle, or the heaviest when the first carries no load (scaled by a
// zero load, the truck would vanish).
int TruckTravelReferenceAxle(int calc);

// The intensities of entry j of variant at the start and at the end of the
// piece it covers on a line that rises towards the train's leading end: q2
// at its start, q1 at its end; a point carries q1 at its start and nothing
// after it. Every search reads a train's entries onto a line through here
// (or ClipTrainEntry), so the end a result shows a peak at is the end its
// variant puts it.
struct TrainEntryEnds {
    double qStart;
    double qEnd;
};
[[nodiscard]] inline TrainEntryEnds TrainEntryEndsOf(const SLoadTrainVariant& variant, int j) {
    if (std::fabs(variant.length[j]) < kTolerance)
        return {variant.q1[j], 0.0};
    return {variant.q2[j], variant.q1[j]};
}

// Entry j of variant standing on a line that rises towards the train's
// leading end, from start to end (start plus its length as the caller
// reckoned it), with its ends' intensities (TrainEntryEndsOf), clipped to
// [segStart, segEnd] (ClipLoadToSegment). False when nothing of it is left.
[[nodiscard]] inline bool ClipTrainEntry(const SLoadTrainVariant& variant, int j, double start, double end,
                                         double segStart, double segEnd, double& startOut, double& lengthOut,
                                         double& qStartOut, double& qEndOut) {
    const TrainEntryEnds q = TrainEntryEndsOf(variant, j);
    return ClipLoadToSegment(start, variant.length[j], end, q.qStart, q.qEnd, segStart, segEnd, startOut,
                             lengthOut, qStartOut, qEndOut) == 1;
}

// Writes one entry; an index outside the 62 entries is ignored. Counts and
// total lengths are set by the builders.
void SetLoadTrainEntry(SLoadTrainVariant* variant, int index, int type, double position, double length,
                       double q1, double q2, double otherDim);
