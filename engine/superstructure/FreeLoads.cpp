/*
 * Turns the stored free loads into placements that the checks can apply, in two linked steps. The
 * across step gives each load's intensities, lower end and length over the girders, and the
 * distribution of that placement yields a share per load or girder. The along step takes this
 * share as its intensity, so it must come second. Both steps clear their outputs first and put the
 * lower end first. The impact factor changes the shared g_FreeLoads in place, so it has to be
 * applied before placements are read.
 */
#include "engine/superstructure/FreeLoads.h"

#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <utility>

namespace {

void clearPlacement(double& q1, double& q2, double& start, double& length)
{
    q1 = 0.0;
    q2 = 0.0;
    start = 0.0;
    length = 0.0;
}

bool validLoad(int i, const SFreeLoads& record) { return i >= 0 && i < FreeLoadCount(record); }

// The screens take a load's ends in either order; every check places it from
// its lower end, so that a load entered from its other end acts the same.
void fromLowerEnd(double& q1, double& q2, double& start, double& length)
{
    // A load with start 8, length -3 and intensities 1 and 2 becomes start 5, length 3 and
    // intensities 2 and 1. The intensities swap with the ends, so the load itself is unchanged.
    if (length >= 0.0)
        return;
    start += length;
    length = -length;
    std::swap(q1, q2);
}

void placeAlong(int type, int i, const SFreeLoads& record, double share, double& q1, double& q2, double& start,
                double& length)
{
    start = record.startAlong[i];
    switch (type) {
    case 0:
        q1 = share;
        q2 = 0.0;
        length = 0.0;
        break;
    case 1:
    case 2:
        q1 = share;
        q2 = share;
        length = record.endAlong[i] - start;
        break;
    case 3:
        // The share of type 3 comes from a unit intensity across, so the real intensities enter
        // here. For types 0 to 2 the share already contains them, and multiplying again would
        // count them twice.
        q1 = record.value3[i] * share;
        q2 = record.value4[i] * share;
        length = record.endAlong[i] - start;
        break;
    default:
        // Also clears the start that was read before the switch.
        clearPlacement(q1, q2, start, length);
        break;
    }
    fromLowerEnd(q1, q2, start, length);
}

// The exchange rule of BubbleSortDoubles (ascending): equal keys never swap.
bool outOfOrder(double later, double earlier) { return !(later >= earlier); }

} // namespace

int FreeLoadCount(const SFreeLoads& record) { return std::clamp(record.count, 0, kMaxFreeLoads); }

void ApplyImpactFactor(int mode)
{
    for (SFreeLoads& record : g_FreeLoads) {
        const double onePlusImpact = 1.0 + record.impact;
        // An impact of 0.25 gives 1.25 in mode 1 and 0.8 otherwise. The factor acts on the current
        // values, so repeated calls compound.
        const double f = mode == 1 ? onePlusImpact : SafeDivide(1.0, onePlusImpact);
        const int count = FreeLoadCount(record);
        for (int i = 0; i < count; ++i) {
            record.value1[i] *= f;
            record.value2[i] *= f;
            record.value3[i] *= f;
            record.value4[i] *= f;
        }
    }
}

void GetFreeLoadAcross(int type, int i, const SFreeLoads& record, double& q1, double& q2, double& start,
                       double& length)
{
    clearPlacement(q1, q2, start, length);
    if (!validLoad(i, record))
        return;
    start = record.startAcross[i];
    switch (type) {
    case 0:
        q1 = record.value1[i];
        break;
    case 1:
        q1 = record.value1[i];
        q2 = record.value1[i];
        length = record.endAcross[i] - start;
        break;
    case 2:
        q1 = record.value1[i];
        q2 = record.value2[i];
        length = record.endAcross[i] - start;
        break;
    case 3:
        // Varies along only: across it is a unit intensity, scaled along later.
        q1 = 1.0;
        q2 = 1.0;
        length = record.endAcross[i] - start;
        break;
    default:
        // Only the start has been set by now; the other outputs are still zero.
        start = 0.0;
        break;
    }
    fromLowerEnd(q1, q2, start, length);
}

int FreeLoadTypeOf(const SFreeLoads& record, int i)
{
    if (!validLoad(i, record))
        return -1;
    const int type = record.type[i];
    return type >= 0 && type < kFreeLoadTypeCount ? type : -1;
}

bool FreeLoadRowAcross(const SFreeLoads& record, int i, FreeLoadAcross& row)
{
    // Clears what an earlier load may have left in a reused row.
    row = FreeLoadAcross{};
    row.type = FreeLoadTypeOf(record, i);
    if (row.type < 0)
        return false;
    GetFreeLoadAcross(row.type, i, record, row.q1, row.q2, row.start, row.length);
    return true;
}

// Expects a row for which FreeLoadRowAcross returned true: a cleared row has type -1 and would add
// two points at zero. The count carries on from call to call, so several loads can share one list.
void AppendFreeLoadPointsAcross(const FreeLoadAcross& row, double* positions, double* values, int& count,
                                int capacity)
{
    const auto append = [&](double position, double value) {
        // Tested per point, so a load may get its lower end in and lose its upper one.
        if (count >= capacity)
            return;
        positions[count] = position;
        values[count] = value;
        ++count;
    };
    append(row.start, row.q1);
    if (row.type != 0)
        append(row.start + row.length, row.q2);
}

void GetFreeLoadAlong(int type, int i, const SFreeLoads& record, double& q1, double& q2, double& start,
                      double& length, int girder, const FreeLoadShareTable& shares)
{
    clearPlacement(q1, q2, start, length);
    // The girder is checked too, because it indexes the share table directly.
    if (!validLoad(i, record) || girder < 0 || girder >= kMaxGirders)
        return;
    placeAlong(type, i, record, shares[i][girder], q1, q2, start, length);
}

void GetFreeLoadAlongByLoad(int type, int i, const SFreeLoads& record, double& q1, double& q2, double& start,
                            double& length, const double* shares)
{
    clearPlacement(q1, q2, start, length);
    if (!validLoad(i, record) || shares == nullptr)
        return;
    placeAlong(type, i, record, shares[i], q1, q2, start, length);
}

void SortRowsByFirst(double* rows, int count, int capacity, int width)
{
    if (rows == nullptr || width <= 0)
        return;
    const int n = std::min(count, capacity);
    // The bubble sort of the numeric helpers, moving whole rows.
    for (int i = 0; i + 1 < n; ++i) {
        // Each pass carries the smallest remaining key down to row i: 3, 1, 2 becomes 1, 3, 2 and
        // then 1, 2, 3.
        for (int j = n - 1; j > i; --j) {
            double* later = rows + static_cast<long>(j) * width;
            double* earlier = later - width;
            if (outOfOrder(later[0], earlier[0]))
                std::swap_ranges(later, later + width, earlier);
        }
    }
}

// There is no capacity here, so both arrays must hold at least count entries.
void SortPairedDoubles(double* keys, double* values, int count)
{
    if (keys == nullptr || values == nullptr)
        return;
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = count - 1; j > i; --j) {
            if (outOfOrder(keys[j], keys[j - 1])) {
                std::swap(keys[j], keys[j - 1]);
                std::swap(values[j], values[j - 1]);
            }
        }
    }
}
