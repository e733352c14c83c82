#pragma once
// Check 1, the main girder: the largest bending moment and shear force in a
// main girder under every enabled live-load case, the free loads and the dead
// load, turned into stresses and a deflection per member to check.
//
// Lengths are metres; forces tf (conventional units) or kN (SI); moments tf m
// or kN m. The results stay in g_GirderResults until the next calculation or
// a reset of the design data; g_CheckState[1] says whether they are current.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"

#include <cstdint>
#include <type_traits>

inline constexpr int kGirderPieceCapacity = 20;     // load pieces across or along
inline constexpr int kGirderEntryValues = 10;       // values of one across or along entry
inline constexpr int kDiagramPoints = 60;
inline constexpr int kGirderEffectCount = 2;        // 0 bending moment, 1 shear force

// One live-load case (direction, kind) of one member for one effect.
struct SGirderCaseRecord {
    int32_t girder[2];           // governing girder (0-based); L-loads write both
    int32_t acrossCount[2];      // across entries used
    int32_t alongCount[2];       // along entries used
    int32_t segmentModel;        // 0 to 5, the model of the governing section
    int32_t pad0;
    double across[kGirderPieceCapacity][kGirderEntryValues];
    double girderLoad;           // the girder's share, the factor on the along pattern
    double girderLoad2;          // second share (front axle, second intensity, uniform part)
    double along[kGirderPieceCapacity][kGirderEntryValues];
    double effect;               // at the governing section, without impact
    double effectPart1;
    double effectPart2;
    double section[2];           // from the model's left end
    double coords[kDiagramPoints];
    double coords2[kDiagramPoints];
    double diagram[kDiagramPoints];
    double diagram2[kDiagramPoints];
};
static_assert(std::is_trivially_copyable_v<SGirderCaseRecord> && sizeof(SGirderCaseRecord) == 5208);

// Absolute values: |effect|, |effect| i and |effect| (1 + i).
struct SGirderCaseMax {
    double effect;
    double impactPart;
    double total;
};
static_assert(std::is_trivially_copyable_v<SGirderCaseMax> && sizeof(SGirderCaseMax) == 24);

struct SGirderEnvelope {
    double dead;
    double live;                 // governing live effect without impact
    double impact;
    double total;                // live + impact + dead
    double bendingStress;        // moment block only; kgf/cm2 or N/mm2
    double shearStress;          // shear block only
    double deflection;           // moment block only; cm (conventional) or mm (SI)
};
static_assert(std::is_trivially_copyable_v<SGirderEnvelope> && sizeof(SGirderEnvelope) == 56);

// Free loads of one member for one effect. Across starts and ends are
// measured from the start of the governing girder's influence zone, along
// values in the coordinates of the segment model.
struct SGirderFreeLoadResult {
    int32_t girder;
    int32_t count[kFreeLoadTypeCount];
    int32_t count2[kFreeLoadTypeCount];
    int32_t segmentModel;        // 0 or 1
    double pointAcross[kMaxFreeLoads][4];          // start, load, R / load, R
    double uniformAcross[kMaxFreeLoads][5];        // start, end, q1, R / q1, R
    double varyingAcrossAcross[kMaxFreeLoads][5];  // start, end, q1, q2, R
    double varyingAlongAcross[kMaxFreeLoads][5];   // start, end, q1, R / q1, R
    double reactionSum[kFreeLoadTypeCount];
    double reactionTotal;
    double pointAlong[kMaxFreeLoads][3];           // position, load, effect
    double uniformAlong[kMaxFreeLoads][5];         // start, end, intensity, left reaction, effect
    double varyingAcrossAlong[kMaxFreeLoads][5];
    double varyingAlongAlong[kMaxFreeLoads][6];    // start, end, q1, q2, left reaction, effect
    double effectSum[kFreeLoadTypeCount];
    double effectTotal;          // |sum of the four|
    double section;
    double coords[kFreeLoadTypeCount][kDiagramPoints];
    double diagram[kFreeLoadTypeCount][kDiagramPoints];
};
static_assert(std::is_trivially_copyable_v<SGirderFreeLoadResult>);

struct SGirderEffectBlock {
    SGirderCaseRecord caseRecords[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    SGirderCaseMax caseMax[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    SGirderEnvelope envelope[kMaxCheckMembers];
    SGirderFreeLoadResult freeLoads[kMaxCheckMembers];
    int32_t deflectionByPointLoad[kMaxCheckMembers];
    int32_t pad0;
    double deflectionPointLoad[kMaxCheckMembers];
    double deflectionMoment[kMaxCheckMembers];     // moment block only
};
static_assert(std::is_trivially_copyable_v<SGirderEffectBlock>);

struct SGirderResults {
    SGirderEffectBlock effect[kGirderEffectCount];  // 0 bending moment, 1 shear force
};
static_assert(std::is_trivially_copyable_v<SGirderResults>);

extern SGirderResults g_GirderResults;

// The calculate command's entry: clears and fills g_GirderResults and
// g_GirderDeadLoads. Leaves every input record as it was, except the
// handrail-applied flags, which it sets when it adds a handrail load.
void CalcMainGirder();

// The case driver: every enabled (direction, kind), the free loads and the
// envelope. calc is 1.
void RunMainGirderCases(int calc);
