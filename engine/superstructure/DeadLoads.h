#pragma once
// Dead-load effects of checks 0 to 3: line load, bending moment and shear
// force of each member to check (floor system and main girder), and the
// dead-load reaction of every main girder on a support line (girder support
// and intermediate piles). Forces tf or kN, lengths m.

#include "data/ResultRecords.h"
#include "data/DesignRecords.h"

#include <cstdint>
#include <type_traits>

// Sum of the intensities of the record's miscellaneous loads (count clamped
// to the five the record holds).
double SumMiscDeadLoads(const SCheckDeadLoad& deadLoads);

// calc 0 or 1; the caller clears effects first. Check 1 sets the applied
// flags of g_HandrailLoad when it adds a handrail load and never clears them.
void CalcDeadLoadEffects(const SCheckDeadLoad& deadLoads, SDeadLoadEffects& effects, int memberCount, int calc);

// calc 2 or 3; mode is computeGirderReactions for check 2 and 1 for check 3
// (0 stores only the support self weights). The caller clears the record first.
void CalcSupportDeadLoads(const SCheckDeadLoad& deadLoads, SSupportDeadLoads& loads, int memberCount, int calc,
                          int mode);

// The largest support reaction of the line along the girders under a uniform
// unit load over its whole length (0 when every reaction is negative).
double GetMaxUnitSupportReaction(int calc);
