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

#include "data/DesignRecords.h"

#include <cstdint>
#include <type_traits>

inline constexpr int kPileRowCapacity = kMaxGirders;      // one row per main girder
inline constexpr int kPileAcrossCapacity = 62;            // loads listed across; a 0 follows the last
inline constexpr int kPileAlongRowCapacity = 62;
inline constexpr int kPileFreeLoadTypeCount = 4;          // point, uniform, varying across, varying along
inline constexpr int kPileFreeListCapacity = 2 * kMaxFreeLoads;

// A main-girder load on the pile line and what it does to one pile.
struct SPileRow {
    double x;   // position on the pile line, m
    double P;   // main-girder load placed there
    double y;   // influence ordinate of the pile reaction, R / P
    double R;   // reaction of the pile
};
static_assert(std::is_trivially_copyable_v<SPileRow> && sizeof(SPileRow) == 32);

// One live-load case (direction, kind). What the rows hold depends on the kind
// (see PileReactionCases.h).
struct SPileReactionCase {
    int32_t governingGirder;          // largest share of the pattern across
    int32_t governingGirderCopy;      // L-load kinds only
    int32_t alongLoadCount;           // rows of alongRows (1 for kinds 10, 11)
    int32_t alongLoadCountCopy;       // L-load kinds only
    int32_t governingPile;
    int32_t pileRowCount;
    double girderRows[kMaxGirders][6];
    double alongRows[kPileAlongRowCapacity][10];
    double girderReactions[kMaxGirders][5];   // [0] vehicles and cranes; L-loads {line, distributed, sum}
    SPileRow pileRows[kPileRowCapacity];
    double liveReaction;              // R_l: the sum of R over pileRows
    double reserved0[2];
    int32_t spanPresent[4];           // Ll, L, Ln, Lr of the along result
    double acrossPositions[kPileAcrossCapacity];
    double acrossValues[kPileAcrossCapacity];
    int32_t reserved1;
    int32_t supportCase;              // of the along result
};
static_assert(std::is_trivially_copyable_v<SPileReactionCase> && sizeof(SPileReactionCase) == 7224);

// The arbitrary loads on the governing support line along the girders.
struct SPileFreeAcrossList {
    double positions[kPileFreeListCapacity];
    double values[kPileFreeListCapacity];
};

struct SPileFreeLoadResult {
    SPileFreeAcrossList acrossLists[kPileFreeLoadTypeCount];   // per type, loads across in load order
    double acrossSums[kPileFreeLoadTypeCount][kMaxGirders];     // girder shares across
    int32_t rowCounts[kMaxGirders][kPileFreeLoadTypeCount];
    double pointRows[kMaxGirders][kMaxFreeLoads][4];            // {x, P, R / P, R}, sorted by x
    double uniformRows[kMaxGirders][kMaxFreeLoads][5];          // {x_s, x_e, Q, R / Q, R}
    double acrossVaryingRows[kMaxGirders][kMaxFreeLoads][5];    // {x_s, x_e, Q, R / Q, R}
    double alongVaryingRows[kMaxGirders][kMaxFreeLoads][5];     // {x_s, x_e, Q_s, Q_e, R}
    int32_t spanPresent[4];
    double alongSums[kPileFreeLoadTypeCount][kMaxGirders];      // girder reactions on the support line
    SPileRow pileRows[kPileFreeLoadTypeCount][kPileRowCapacity];
    double typeReactions[kPileFreeLoadTypeCount];               // R_p, R_w, R_x, R_y of the governing pile
    double total;                                               // |sum of typeReactions|
    int32_t pileRowCounts[kPileFreeLoadTypeCount];
    int32_t governingPile;
    int32_t reserved0;
    int32_t supportCase;              // of the last load placed along the girders
    int32_t reserved1;
};
static_assert(std::is_trivially_copyable_v<SPileFreeLoadResult> && sizeof(SPileFreeLoadResult) == 18648);

struct SPileReactionResults {
    SPileReactionCase cases[kLoadingDirectionCount][kLiveLoadKindCount];
    double caseImpact[kLoadingDirectionCount][kLiveLoadKindCount];   // R_i = R_l x impact coefficient
    double caseTotal[kLoadingDirectionCount][kLiveLoadKindCount];    // R_l + R_i
    double deadReaction;      // R_d = R_d1 + R_d2
    double liveReaction;      // R_l of the governing case, or the arbitrary-load total
    double impactReaction;    // R_i of the governing case; 0 when the arbitrary loads govern
    double maxReaction;       // R_max
    SPileFreeLoadResult freeLoads;
};
static_assert(std::is_trivially_copyable_v<SPileReactionResults> && sizeof(SPileReactionResults) == 192440);

// The dead-load reaction of the pile that receives the largest one.
struct SPileDeadReaction {
    int32_t d1RowCount;
    int32_t d2RowCount;       // 1 when a pile takes more than 1e-10 of the self weight, else 0
    int32_t d1Pile;
    int32_t d2Pile;
    SPileRow d1Rows[kPileRowCapacity];   // {x, P_d, y, R_d1 part}
    double d2Rows[10][5];                // row 0 only: {0, loaded length, W_d3, R_d2 / W_d3, R_d2}
};
static_assert(std::is_trivially_copyable_v<SPileDeadReaction> && sizeof(SPileDeadReaction) == 736);

extern SPileReactionResults g_PileReactionResults;
extern SPileDeadReaction g_PileDeadReaction;

// The entry of check 3: clears and fills g_PileReactionResults,
// g_PileDeadReaction and g_PileReactionDeadLoads. Leaves every input record
// bit for bit as it was.
void CalcPileMaxReaction();

// Called with calc 3 inside the calculation: the live-load cases, the
// arbitrary loads and the final combination. Expects deadReaction set.
void RunPileReactionCases(int calc);

// Zero-fills the three result records of check 3 (the document reset clears
// them too).
void ClearPileReactionResults();
