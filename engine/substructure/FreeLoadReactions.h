#pragma once
// The arbitrary loads' way onto the support lines along the main girders,
// worked out once for the girder-support check and the intermediate-pile
// check alike: each load is distributed across the deck to the girders, and
// each girder's share is taken along the girder line of AlongGirdersLineOf
// (the live loads' line: the right overhang stands next to the span when
// there is no adjacent span) to one support line.

#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"

// One load on one girder: its share across (0 when the load does not reach
// the girder, |share| <= 1e-10), its reaction on the support line (0 when
// |reaction| <= 1e-10) and the piece as the line's beam model takes it.
struct FreeLoadOnGirder {
    double share = 0.0;
    double reaction = 0.0;
    double x = 0.0, length = 0.0, qa = 0.0, qb = 0.0;
    int supportCase = 0;
};

struct FreeLoadLineReactions {
    FreeLoadOnGirder at[kMaxFreeLoads][kMaxGirders];
};

// The loads of g_FreeLoads[calc] with a type of 0 .. 3 on support line s of
// line; the rest stay cleared.
void CalcFreeLoadLineReactions(int calc, const AlongGirdersLine& line, int s, FreeLoadLineReactions& out);

// The row one load's reaction r on a girder makes in the lists along, by its
// type: point {x, P, r / P, r}; uniform and varying across {start, end, Q,
// r / Q, r}; varying along {start, end, Q start, Q end, r}. Returns how many
// of the five values the row holds.
int FreeLoadAlongRow(int type, const FreeLoadOnGirder& on, double row[5]);
