#pragma once
// Dead-load reaction of the intermediate piles, R_d = R_d1 + R_d2: R_d1 from
// the dead-load reactions of the main girders (miscellaneous loads and the
// girders' own weight), R_d2 from the girder support's own weight as a line
// load along the pile line. FindGoverningPile also serves the live loads.

#include "engine/substructure/PileReaction.h"

// girderLoads: one load per main girder; spans: the pile-line segments
// (GetGirderSupportSpans). On return *pile is the pile with the largest
// reaction (the lower pile wins a tie within 1e-10; 0 when no pile takes more
// than 1e-10) and rows[0 .. *rowCount) the girder loads that press on it by
// more than 1e-10. Callers take the pile's reaction as the sum of R over the
// rows, so small and negative contributions count in the choice only.
void FindGoverningPile(const double girderLoads[], const double spans[], SPileRow rows[kPileRowCapacity],
                       int* pile, int* rowCount);
// influence[p][g]: the reaction of pile p under a unit load on girder g, as
// FindGoverningPile works it out (0 for a girder out of the pile's reach);
// a girder load P gives P times it, to rounding. Returns the pile count.
int GoverningPileInfluence(const double spans[], double influence[kMaxPiles][kMaxGirders]);
// The plain walk (every girder load worked out on every pile) for the tests
// that hold the search to it.
void SetGoverningPilePlainWalkForTesting(bool plain);

// Fills g_PileDeadReaction from g_PileReactionDeadLoads (computed just before
// by CalcSupportDeadLoads for check 3). The caller clears the record.
void CalcPileDeadReaction();

// R_d1 + R_d2 of g_PileDeadReaction.
double PileDeadReactionTotal();
