#pragma once
// Check 1, the main girder: the largest bending moment and shear force in a
// main girder under every enabled live-load case, the free loads and the dead
// load, turned into stresses and a deflection per member to check.
//
// Lengths are metres; forces tf (conventional units) or kN (SI); moments tf m
// or kN m. The results stay in g_GirderResults until the next calculation or
// a reset of the design data; g_CheckState[1] says whether they are current.

#include "data/ResultRecords.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"

#include <cstdint>
#include <type_traits>

// The calculate command's entry: clears and fills g_GirderResults and
// g_GirderDeadLoads. Leaves every input record as it was, except the
// handrail-applied flags, which it sets when it adds a handrail load.
void CalcMainGirder();

// The case driver: every enabled (direction, kind), the free loads and the
// envelope. calc is 1.
void RunMainGirderCases(int calc);

// The length the deflection of a section on segment model 0 to 5 is judged
// over: the arm's (a cantilever, or the overhang of an overhanging beam when
// the section lies on it), else the span's.
double GirderDeflectionSpan(int model, double section);
