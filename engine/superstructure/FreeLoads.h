#pragma once
// Free (arbitrary) loads of checks 0 to 3: the impact factor, the placement
// accessors across and along the main girders, and the sorts of the listing
// tables.
//
// A free load is placed in two steps: across the girders (its extent and
// intensities across, distributed to the girders by CalcSupportReaction on the
// across model), then along each girder (its extent along, with the girder's
// share from the first step as intensity).

#include "data/DesignRecords.h"

// Loads of a record that the engines use: its count clamped to 0 .. 10, since
// a record read from a file may hold any count.
int FreeLoadCount(const SFreeLoads& record);

// Mode 1 multiplies value1 .. value4 of every used load of the four records by
// 1 + impact; any other mode by 1 / (1 + impact), or by 0 when 1 + impact is
// below 0.00001 in magnitude. The calculation bracket restores byte copies
// afterwards rather than dividing back, so the inputs come back bit for bit.
void ApplyImpactFactor(int mode);

// Per load and girder, the share carried by the girder after the distribution
// across (rows: loads, columns: girders).
using FreeLoadShareTable = double[kMaxFreeLoads][kMaxGirders];

// The load i across the girders. A type outside 0 .. 3 or an index outside the
// record gives all zeros.
void GetFreeLoadAcross(int type, int i, const SFreeLoads& record, double& q1, double& q2, double& start,
                       double& length);
// Load i as it stands across the girders: its type, its lower end and
// length (0 for a point load), and its intensities at both ends (a point
// load's force in q1).
struct FreeLoadAcross {
    int type = 0;
    double q1 = 0.0, q2 = 0.0, start = 0.0, length = 0.0;
};

// The type of load i, or -1 for an index outside the record or a type
// outside 0 .. 3: a file may hold any type, and such a load carries nothing
// in any check.
int FreeLoadTypeOf(const SFreeLoads& record, int i);

// Load i across the girders (GetFreeLoadAcross); false, the row cleared
// with type -1, where FreeLoadTypeOf gives -1.
[[nodiscard]] bool FreeLoadRowAcross(const SFreeLoads& record, int i, FreeLoadAcross& row);

// Appends the row's points to a list across in input order: its lower end
// with q1, and for every type but a point load its upper end with q2.
// Points beyond `capacity` are left out.
void AppendFreeLoadPointsAcross(const FreeLoadAcross& row, double* positions, double* values, int& count,
                                int capacity);

// The load i along girder `girder` with the share T = shares[i][girder].
void GetFreeLoadAlong(int type, int i, const SFreeLoads& record, double& q1, double& q2, double& start,
                      double& length, int girder, const FreeLoadShareTable& shares);
// The same with T = shares[i] (one value per load, kMaxFreeLoads of them).
void GetFreeLoadAlongByLoad(int type, int i, const SFreeLoads& record, double& q1, double& q2, double& start,
                            double& length, const double* shares);

// Stable ascending sorts for the listing tables. SortRowsByFirst sorts count
// rows of width doubles (row r at rows + r * width) by their first value;
// only the first `capacity` rows are ever touched. SortPairedDoubles sorts
// keys and permutes values alike. Both sort in place without scratch memory.
void SortRowsByFirst(double* rows, int count, int capacity, int width);
void SortPairedDoubles(double* keys, double* values, int count);
