#pragma once
// Arbitrary loads of the intermediate-pile check: each load is distributed
// to the main girders across the deck, each girder's share is taken along
// the girder to a support line, and the girder reactions load the pile line.
// Per support line the pile with the largest reaction governs; the support
// line with the largest total is kept in g_PileReactionResults.freeLoads.

#include "engine/substructure/PileReaction.h"

// (load, girder) pairs of one load type on one pile before merging: ten loads
// on ten girders.
inline constexpr int kPileFreePairCapacity = kMaxFreeLoads * kMaxGirders;

// Called with calc 3 when g_FreeLoads[calc] holds a load; the impact factor is
// already in the intensities (calculation bracket).
void CalcPileReactionFreeLoads(int calc);

// Merges rows whose positions lie within 1e-10 of each other: one output row
// per distinct position, ascending, with P and R summed and the y of the last
// input row of that position. *count (clamped to 0 .. kPileFreePairCapacity)
// is the number of input rows on entry and of output rows on return; rowsOut
// holds kPileRowCapacity rows, and positions beyond that many are dropped
// (the rows of one pile come from at most kMaxGirders girder positions).
void MergeRowsByPosition(int* count, const SPileRow rowsIn[], SPileRow rowsOut[]);
