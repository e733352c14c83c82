#pragma once
// Dead-load reaction of the intermediate piles, R_d = R_d1 + R_d2: R_d1 from
// the dead-load reactions of the main girders (miscellaneous loads and the
// girders' own weight), R_d2 from the girder support's own weight as a line
// load along the pile line. FindGoverningPile also serves the live loads.

#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/BeamLine.h"

// girderLoads: one load per main girder; spans: the pile-line segments
// (GetGirderSupportSpans). On return *pile is the pile with the largest
// reaction (the lower pile wins a tie within 1e-10; 0 when no pile takes more
// than 1e-10) and rows[0 .. *rowCount) the girder loads that press on it by
// more than 1e-10. Callers take the pile's reaction as the sum of R over the
// rows, so small and negative contributions count in the choice only.
void FindGoverningPile(const double girderLoads[], const double spans[], SPileRow rows[kPileRowCapacity],
                       int* pile, int* rowCount);

// The pile line made once for many searches: each pile's beam model and
// reach, and influence[p][g], the reaction of pile p under a unit load on
// girder g as the search works it out (0 for a girder out of the pile's
// reach); a girder load P gives P times it, to rounding.
struct PileLine {
    int model = 0;
    int girderCount = 0;
    int pileCount = 0;
    double girderX[kMaxGirders] = {};
    SupportReactionModel beams[kMaxPiles];
    bool reachKnown[kMaxPiles] = {};
    double reachFrom[kMaxPiles] = {};
    double reachTo[kMaxPiles] = {};
    double influence[kMaxPiles][kMaxGirders] = {};
};
PileLine PreparePileLine(const double spans[]);
// FindGoverningPile on a prepared line, bit for bit; a pile whose reaction by
// its influence values cannot beat the pile before it is not worked out.
void FindGoverningPile(const PileLine& line, const double girderLoads[], SPileRow rows[kPileRowCapacity],
                       int* pile, int* rowCount);

// Fills g_PileDeadReaction from g_PileReactionDeadLoads (computed just before
// by CalcSupportDeadLoads for check 3). The caller clears the record.
void CalcPileDeadReaction();

// R_d1 + R_d2 of g_PileDeadReaction.
double PileDeadReactionTotal();
