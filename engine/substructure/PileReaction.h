#pragma once
// Design check 3, the largest reaction of one intermediate pile. The pile row
// under the girder support is a beam across the main girders (the pile line):
// the piles are its supports, the main girders load it at their positions.
// The check combines the dead-load reaction R_d, the live-load reaction R_l
// of the governing case with its impact part R_i, and the arbitrary loads,
// which replace R_l + R_i when they give more:
//
//     R_max = R_d + R_l + R_i
//
// Each term finds its governing pile on its own, so the terms may belong to
// different piles. Lengths m; forces tf (conventional units) or kN (SI), line
// loads tf/m or kN/m, as the design data are held.

#include "data/ResultRecords.h"
#include "data/DesignRecords.h"
#include "engine/substructure/SweepShortcuts.h"

#include <cstdint>
#include <type_traits>

// The entry of check 3: clears and fills g_PileReactionResults,
// g_PileDeadReaction and g_PileReactionDeadLoads. Leaves every input record
// bit for bit as it was.
void CalcPileMaxReaction();
// The same with the sweeps' shortcuts taken or not (the same records).
void CalcPileMaxReaction(SweepShortcuts shortcuts);

// Called with calc 3 inside the calculation: the live-load cases, the
// arbitrary loads and the final combination. Expects deadReaction set.
void RunPileReactionCases(int calc, SweepShortcuts shortcuts = SweepShortcuts::Taken);

// Zero-fills the three result records of check 3 (the document reset clears
// them too).
void ClearPileReactionResults();
