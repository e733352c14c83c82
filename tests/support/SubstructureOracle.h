#pragma once
// Checks 4 to 8 worked out a second time from their textbook closed forms,
// for the generated tests that hold the engines against them. Nothing here
// calls the engines: it reads the input records as they stand after a
// calculation and returns the records the checks should have written.
//
// - Allowable stresses: where the program computes them, from the steel
//   standard's tables written here (the column formula about the least
//   radius a member holds, each Euler stress about the axis of the bending it
//   amplifies); entered ones as they stand.
//
// - Bearing capacity: the soil walked from the surface, each layer's skin
//   friction added to the tip resistance of the layer holding the tip, by
//   the twelve formula kinds; the embedment is the first depth, in 0.01 m
//   steps from each layer's top and at each layer's bottom, whose capacity
//   exceeds V Fs by more than 1e-10.
// - Chang's method: beta = (k_H D / 4EI)^(1/4) or the automatic k_H by a
//   plain 0.1 mm walk up from the deepest layer bottom; the semi-infinite
//   pile by its closed forms (the basic head with the ground-surface moment
//   H h + M); the finite pile by its four boundary conditions solved as a
//   linear system, its largest moment found by sampling and a golden-section
//   search.
// - Bracing, ties and bolts: their stresses and slenderness ratios.
// - The verdicts: each value against its limit at the decimals the results
//   print with.

#include "data/CheckRecords.h"
#include "data/ResultRecords.h"

namespace testsupport {

struct OracleEmbedment {
    SPileBearingResult bearing;
    double length;   // L', m
};

// Check 4 for pile member `member` (g_PileMembers[0]).
OracleEmbedment OracleEmbedmentOf(int member);
// The bearing capacity of check 5 for pile member `member` at its embedment.
SPileBearingResult OraclePileBearingOf(int member);
// The allowable stresses of member `member` of check 5, 6 or 7.
void OracleAllowablesOf(int check, int member, double out[kAllowableValueCount]);
// Check 5's lateral analysis and stress check for pile member `member`.
SPileDesignResult OraclePileDesignOf(int member);
// Checks 6, 7 and 8: a copy of the record with the results of the members
// of the check written.
SBracingData OracleBracing();
STieData OracleTie();
SBoltData OracleBolts();

// The state checks 4 to 8 should take (1 over a limit, 2 within) from the
// given result records and the input records.
int OracleEmbedmentState(const SPileBearingResult* bearings);
int OraclePileState(const SPileBearingResult* bearings, const SPileDesignResult* designs);
int OracleBracingState(const SBracingData& bracing);
int OracleTieState(const STieData& tie);
int OracleBoltState(const SBoltData& bolts);

// Whether `value` lies within a relative 1e-7 of a point where rounding to
// `decimals` changes, or of `limit`: a verdict there may go either way
// between two workings of the same formulas.
bool NearRoundingEdge(double value, double limit, int decimals);

} // namespace testsupport
