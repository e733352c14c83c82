#pragma once
// Dead-load effects of checks 0 to 3: line load, bending moment and shear
// force of each member to check (floor system and main girder), and the
// dead-load reaction of every main girder on a support line (girder support
// and intermediate piles). Forces tf or kN, lengths m.

#include "data/DesignRecords.h"

#include <cstdint>
#include <type_traits>

// Floor system (check 0) and main girder (check 1), per member m.
struct SDeadLoadEffects {
    double intensity;                       // w, sum of the miscellaneous dead loads (per m2)
    double selfWeight[kMaxCheckMembers];    // member value x 0.001 (per m)
    double handrail[kMaxCheckMembers];      // handrail line load on the member (check 1 only)
    double lineLoad[kMaxCheckMembers];      // width x w + selfWeight + handrail
    double width[kMaxCheckMembers];         // tributary width, m
    double moment[kMaxCheckMembers];        // lineLoad L^2 / 8
    double shear[kMaxCheckMembers];         // lineLoad L / 2
};
static_assert(std::is_trivially_copyable_v<SDeadLoadEffects> && sizeof(SDeadLoadEffects) == 248);

// Girder support (check 2) and intermediate piles (check 3), per girder g.
struct SSupportDeadLoads {
    double intensity;                       // w, sum of the miscellaneous dead loads
    double girderSelfWeight;                // per m
    double supportSelfWeight[kMaxCheckMembers];  // check 2: member values x 0.001; check 3: [0] only
    double width[kMaxGirders];              // tributary width, m
    double load[kMaxGirders];               // w x width
    double unitReaction[kMaxGirders];       // R under a unit line load
    double loadReaction[kMaxGirders];
    double selfWeight[kMaxGirders];
    double selfReaction[kMaxGirders];
    double handrail1[kMaxGirders];          // share of P1
    double handrail1Reaction[kMaxGirders];
    double handrail2[kMaxGirders];          // share of P2
    double handrail2Reaction[kMaxGirders];
    int32_t leftApplied;                    // 1 once P1 has been distributed
    int32_t rightApplied;
    double total[kMaxGirders];
    double selfWeightMoment[kMaxCheckMembers];  // check 2, written by the girder-support check
    double selfWeightShear[kMaxCheckMembers];
};
static_assert(std::is_trivially_copyable_v<SSupportDeadLoads> && sizeof(SSupportDeadLoads) == 1024);

extern SDeadLoadEffects g_FloorDeadLoads;          // check 0
extern SDeadLoadEffects g_GirderDeadLoads;         // check 1
extern SSupportDeadLoads g_GirderSupportDeadLoads; // check 2
extern SSupportDeadLoads g_PileReactionDeadLoads;  // check 3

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
