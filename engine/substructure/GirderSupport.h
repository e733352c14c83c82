#pragma once
// Design check 2, the girder support: the cross beam on a row of piles that
// carries the main girders. It is a beam along the pile line (piles as
// supports, overhangs before the first and after the last pile) loaded by the
// reaction of every main girder at the girder's position. Per member to check
// the largest bending moment and shear force, the girder support's own weight,
// stresses and the live-load deflection.
//
// Lengths m; forces tf or kN; moments tf m or kN m; stresses kgf/cm2 or N/mm2;
// the deflection cm (conventional units) or mm (SI), by g_DataUnitSystem.

#include "data/DesignRecords.h"

#include <cstdint>
#include <type_traits>

inline constexpr int kEffectCount = 2;          // 0 bending moment, 1 shear force
inline constexpr int kAcrossListCapacity = 62;  // loads listed across; a 0 follows the last
inline constexpr int kAlongRowCapacity = 62;
inline constexpr int kForceRowCapacity = kMaxGirders + 1;  // a 0 position follows the last
inline constexpr int kFreeLoadListCapacity = 2 * kMaxFreeLoads;
inline constexpr int kFreeLoadTypeCount = 4;    // point, uniform, varying across, varying along

// One live-load case (direction, kind) of one effect. What the rows hold
// depends on the kind; see GirderSupportCases.h.
struct SGirderSupportCase {
    int32_t governingGirder;          // largest share across (entered path: the governing segment)
    int32_t governingGirderCopy;      // L-load kinds only
    int32_t alongLoadCount;
    int32_t alongLoadCountCopy;       // L-load kinds only
    int32_t spanPresent[4];
    double acrossPositions[kAcrossListCapacity];
    double acrossValues[kAcrossListCapacity];
    double girderRows[kMaxGirders][6];
    double alongRows[kAlongRowCapacity][10];
    double liveReaction;              // R_l of the governing girder, without impact
    double liveReactionPart1;
    double liveReactionPart2;
    double girderReactions[kMaxGirders][5];   // kinds 0-8 {R, I, T}; 9-11 five values
    double forceRows[kForceRowCapacity][3];   // {position, load T, its part of the force}
    double caseMax;                   // |largest force| of the girder-support beam
    int32_t governingSegment;
    int32_t supportCase;
};
static_assert(std::is_trivially_copyable_v<SGirderSupportCase> && sizeof(SGirderSupportCase) == 7168);

// Envelope of one effect and member.
struct SGirderSupportEnvelope {
    double deadForce;                 // M_d or S_d from the girder support's own weight
    double reactionForce;             // from the main-girder reactions, times the member's share
    double unused;
    double totalForce;                // deadForce + reactionForce
    double bendingStress;             // effect 0 block only
    double shearStress;               // effect 1 block only
    double deflection;                // effect 0 block only
};
static_assert(std::is_trivially_copyable_v<SGirderSupportEnvelope> && sizeof(SGirderSupportEnvelope) == 56);

// Arbitrary loads of the governing support line along the girders.
struct SGirderSupportFreeLoadResult {
    int32_t spanPresent[4];
    double pointLoadPositions[kFreeLoadListCapacity];
    double pointLoadValues[kFreeLoadListCapacity];
    double uniformLoadPositions[kFreeLoadListCapacity];
    double uniformLoadValues[kFreeLoadListCapacity];
    double acrossVaryingPositions[kFreeLoadListCapacity];
    double acrossVaryingValues[kFreeLoadListCapacity];
    double alongVaryingPositions[kFreeLoadListCapacity];
    double alongVaryingValues[kFreeLoadListCapacity];
    double acrossShares[kFreeLoadTypeCount][kMaxGirders];
    int32_t entryCounts[kMaxGirders][kFreeLoadTypeCount];
    double pointEntries[kMaxGirders][kMaxFreeLoads][4];        // {along, load, r / load, r}
    double uniformEntries[kMaxGirders][kMaxFreeLoads][5];      // {start, end, q, r / q, r}
    double acrossVaryingEntries[kMaxGirders][kMaxFreeLoads][5];
    double alongVaryingEntries[kMaxGirders][kMaxFreeLoads][5]; // {start, end, q start, q end, r}
    double alongSums[kMaxGirders][kFreeLoadTypeCount];
    double girderTotals[kMaxGirders][6];                       // {D, types 0-3, T}
    double forceRows[kForceRowCapacity][3];
    double maximum;
    int32_t governingSegment;
    int32_t supportCase;
};
static_assert(std::is_trivially_copyable_v<SGirderSupportFreeLoadResult> &&
              sizeof(SGirderSupportFreeLoadResult) == 18056);

struct SGirderSupportEffectResults {
    SGirderSupportCase cases[kLoadingDirectionCount][kLiveLoadKindCount];
    SGirderSupportEnvelope members[kMaxCheckMembers];
    SGirderSupportFreeLoadResult freeLoads;
    int32_t singleLoadFlags[kMaxCheckMembers];   // single-load deflection variant; always 0
    int32_t pad0;
    double singleLoads[kMaxCheckMembers];
    double liveMoment;                           // effect 0: M_l of the last member evaluated
};
static_assert(std::is_trivially_copyable_v<SGirderSupportEffectResults> &&
              sizeof(SGirderSupportEffectResults) == 190440);

struct SGirderSupportResults {
    SGirderSupportEffectResults effect[kEffectCount];
};
static_assert(std::is_trivially_copyable_v<SGirderSupportResults>);

extern SGirderSupportResults g_GirderSupportResults;

// 1 when every main girder stands on a pile (positions within 1e-10): the
// bending moment of the girder support then comes from its own weight and the
// arbitrary loads only.
extern int g_AllGirdersOnPiles;

// The entry of check 2: clears and fills g_GirderSupportResults and the
// self-weight forces of g_GirderSupportDeadLoads.
void CalcGirderSupport();

// The entered main-girder reactions (g_GirderReactions) as the complete loads
// of the girder support: case records [e][0][0].
void CalcGirderSupportFromReactions();

// Input that would make a quotient of the check unbounded, or its sweeps
// endless, found before the calculation: the message to show (a string id)
// and the input command that fixes it; both 0 when the input is sound.
struct GirderSupportInputFault {
    int messageId;
    int command;
};
[[nodiscard]] GirderSupportInputFault FindGirderSupportInputFault();

// The share of the beam forces member m carries: 1 / count or ratio / 100 by
// the input mode; 0 for a count of 0 (refused before a calculation).
double GirderSupportMemberShare(int member);
