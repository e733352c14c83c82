#pragma once
// The result records of the design checks: what the engines fill and the
// result screens, the report and the outcome read. They are data like the
// input records beside them; the engines (engine/) write them, nothing here
// computes. Cleared together when the design data are reset.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"

#include <cstdint>
#include <type_traits>

// ---- Floor system (check 0) ----

inline constexpr int kFloorEffectCount = 2;          // 0 bending moment, 1 shear force
inline constexpr int kMaxFloorSpanLoads = 20;        // loads recorded on one span
inline constexpr int kFloorRowWidth = 12;
inline constexpr int kFloorDiagramPoints = 60;
inline constexpr int kFloorFreeLoadTypes = 4;        // point, uniform, varying across, varying along

// Loading and effect of one live-load case at its governing position. Entry 1
// of the pairs is used by the old L-load only (its line-load and uniform-load
// parts).
struct SFloorCaseRecord {
    int32_t spacingIndex[2];
    int32_t loadCount[2];
    double sectionX[2];
    double rows[kMaxFloorSpanLoads][kFloorRowWidth];
    double effect;
    double effectPart[2];
    double evalX[2][kFloorDiagramPoints];
    double diagram[2][kFloorDiagramPoints];
};
static_assert(std::is_trivially_copyable_v<SFloorCaseRecord> && sizeof(SFloorCaseRecord) == 3896);

struct SFloorCaseMax {
    double live;            // |effect|, × load share for deck plates
    double impactPart;      // live × impact
    double design;          // (1 + impact) × live
    double rawEffect;       // deck plates: |effect| before the load share
};
static_assert(std::is_trivially_copyable_v<SFloorCaseMax> && sizeof(SFloorCaseMax) == 32);

struct SFloorMemberEnvelope {
    double dead;
    double live;
    double impactPart;
    double total;
    double bendingStress;   // effect 0
    double shearStress;     // effect 1
    double deflection;      // effect 0, H-steel floors
};
static_assert(std::is_trivially_copyable_v<SFloorMemberEnvelope> && sizeof(SFloorMemberEnvelope) == 56);

// Effects of the arbitrary loads of check 0 at their governing position.
struct SFloorFreeLoadBlock {
    int32_t spacingIndex;
    int32_t pointCount;
    int32_t uniformCount;
    int32_t varyingAcrossCount;
    int32_t varyingAlongCount;
    int32_t pad0;
    double sectionX;
    double pointRows[kMaxFreeLoads][3];
    double uniformRows[kMaxFreeLoads][8];
    double varyingAcrossRows[kMaxFreeLoads][10];
    double varyingAlongRows[kMaxFreeLoads][9];
    double partSum[kFloorFreeLoadTypes];
    double governingEffect;
    double evalX[kFloorFreeLoadTypes][kFloorDiagramPoints];
    double diagram[kFloorFreeLoadTypes][kFloorDiagramPoints];
};
static_assert(std::is_trivially_copyable_v<SFloorFreeLoadBlock> && sizeof(SFloorFreeLoadBlock) == 6312);

struct SFloorEffectResults {
    SFloorCaseRecord caseRecords[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    SFloorCaseMax caseMaxima[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    SFloorMemberEnvelope memberEnvelope[kMaxCheckMembers];
    SFloorFreeLoadBlock freeLoadBlocks[kMaxCheckMembers];
    int32_t singleWheelFlag[kMaxCheckMembers];
    int32_t pad0;
    double singleWheelLoad[kMaxCheckMembers];
    // Effect 0: the moment M_l of the deflection, without impact, and 1 where
    // the free loads set the deflection.
    double deflectionMoment[kMaxCheckMembers];
    int32_t deflectionFromFreeLoads[kMaxCheckMembers];
    int32_t pad1;
};
static_assert(std::is_trivially_copyable_v<SFloorEffectResults> && sizeof(SFloorEffectResults) == 503328);

// One block per effect: [0] bending moment, [1] shear force.
using SFloorResults = SFloorEffectResults[kFloorEffectCount];

extern SFloorResults g_FloorResults;

// ---- Main girder (check 1) ----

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
    // Moment block: EI times the deflection of the free end of the arm the
    // section lies on (with the free loads' impact); 0 on a span.
    double armDeflection;
};
static_assert(std::is_trivially_copyable_v<SGirderFreeLoadResult> && sizeof(SGirderFreeLoadResult) == 7016);

// The deflection one beam of the girder line gives under its own largest
// live moment of one case: EI times the deflection (lengths in m), the moment
// without impact or the lone point load it is taken from, and the length it
// is judged against.
inline constexpr int kMaxGirderLineBeams = 4;
struct SGirderBeamDeflection {
    int32_t set;
    int32_t byPointLoad;
    int32_t onArm;
    int32_t pad0;
    double ei;
    double moment;
    double pointLoad;
    double span;
};
static_assert(std::is_trivially_copyable_v<SGirderBeamDeflection> && sizeof(SGirderBeamDeflection) == 48);

struct SGirderEffectBlock {
    SGirderCaseRecord caseRecords[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    SGirderCaseMax caseMax[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    SGirderEnvelope envelope[kMaxCheckMembers];
    SGirderFreeLoadResult freeLoads[kMaxCheckMembers];
    int32_t deflectionByPointLoad[kMaxCheckMembers];
    int32_t pad0;
    double deflectionPointLoad[kMaxCheckMembers];
    double deflectionMoment[kMaxCheckMembers];     // moment block only
    // Moment block only: 1 when the deflection's moment or point load is the
    // free loads' (without their impact), 0 when it is a live load's.
    int32_t deflectionFromFreeLoads[kMaxCheckMembers];
    int32_t pad1;
    // Moment block only: EI times the deflection of the free end of the arm
    // (a cantilever or an overhang) the case's section lies on, without
    // impact; 0 for a section on a span.
    double caseArmDeflection[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers];
    // Moment block only: per case, the deflection of each beam of the girder
    // line under that beam's own largest moment (in the along walk's order),
    // so that a beam whose moment is a hair smaller still has its deflection
    // judged.
    SGirderBeamDeflection beamDeflection[kLoadingDirectionCount][kLiveLoadKindCount][kMaxCheckMembers]
                                        [kMaxGirderLineBeams];
    // Moment block only: the length the judged deflection is measured
    // against (m) and whether it is an arm's free end.
    double deflectionSpan[kMaxCheckMembers];
    int32_t deflectionOnArm[kMaxCheckMembers];
    int32_t pad2;
    // Moment block only: the same for the free loads, each beam under its own
    // largest free-load moment (with their impact, as the free loads' record).
    SGirderBeamDeflection freeBeamDeflection[kMaxCheckMembers][kMaxGirderLineBeams];
};
static_assert(std::is_trivially_copyable_v<SGirderEffectBlock> &&
              sizeof(SGirderEffectBlock) == 664288 + 23040 + 64 + 960);

struct SGirderResults {
    SGirderEffectBlock effect[kGirderEffectCount];  // 0 bending moment, 1 shear force
};
static_assert(std::is_trivially_copyable_v<SGirderResults> &&
              sizeof(SGirderResults) == kGirderEffectCount * sizeof(SGirderEffectBlock));

extern SGirderResults g_GirderResults;

// ---- Dead loads (checks 0 to 3) ----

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

// ---- Girder support (check 2) ----

inline constexpr int kEffectCount = 2;          // 0 bending moment, 1 shear force
inline constexpr int kAcrossListCapacity = 62;  // loads listed across; a 0 follows the last
inline constexpr int kAlongRowCapacity = 62;
inline constexpr int kForceRowCapacity = kMaxGirders + 1;  // a 0 position follows the last
inline constexpr int kFreeLoadListCapacity = 2 * kMaxFreeLoads;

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
    // Effect 0: the element whose beam the deflection is judged on plus one
    // where that is not the beam of the governing moment (else 0), and 1
    // where it is judged there by an arm's free end.
    int32_t deflectionElement;
    double singleLoads[kMaxCheckMembers];
    double liveMoment;                           // effect 0: M_l of the last member evaluated
    // Effect 0: 1 where the arbitrary loads set the member's deflection.
    int32_t deflectionFromFreeLoads[kMaxCheckMembers];
    int32_t deflectionOnArm;
    // Effect 0: per member, the M_l its own deflection comes from (its share
    // of the judged beam's live moment); liveMoment keeps only the last
    // member's, which no other row's deflection can be worked back from.
    double memberLiveMoment[kMaxCheckMembers];
};
static_assert(std::is_trivially_copyable_v<SGirderSupportEffectResults> &&
              sizeof(SGirderSupportEffectResults) == 190464 + 8 * kMaxCheckMembers);

struct SGirderSupportResults {
    SGirderSupportEffectResults effect[kEffectCount];
};
static_assert(std::is_trivially_copyable_v<SGirderSupportResults> &&
              sizeof(SGirderSupportResults) == kEffectCount * sizeof(SGirderSupportEffectResults));

extern SGirderSupportResults g_GirderSupportResults;

// 1 when every main girder stands on a pile (positions within 1e-10): the
// bending moment of the girder support then comes from its own weight and the
// arbitrary loads only.
extern int g_AllGirdersOnPiles;

// ---- Intermediate piles (check 3) ----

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
static_assert(std::is_trivially_copyable_v<SPileFreeAcrossList> && sizeof(SPileFreeAcrossList) == 320);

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

// ---- Pile bearing (checks 4 and 5) ----

// One row per layer from the surface down; value[0..4] depend on the kind.
struct SPileBearingLayer {
    double top;                         // m
    double bottom;                      // depth reached in the layer (the tip in the last row)
    double thickness;
    double value[5];
};
static_assert(std::is_trivially_copyable_v<SPileBearingLayer> && sizeof(SPileBearingLayer) == 64);

// How a bearing computation ended.
enum PileResultStatus : int32_t {
    kPileResultOk = 0,
    // Check 4: no depth within the soil layers gives the required capacity.
    // Check 5: the pile tip lies below the soil layers (or there are none),
    // so the capacity is unknown. The outcome counts it as over the limit.
    kPileResultNoSolution = 1,
};

struct SPileBearingResult {
    int32_t layerCount;                 // rows filled
    int32_t status;                     // PileResultStatus
    double ultimateCapacity;            // Ru, tf or kN
    double allowableCapacity;           // Ra = Ru / Fs, or the entered value (kind 11, check 5)
    SPileBearingLayer layers[kMaxSoilLayers];
};
static_assert(std::is_trivially_copyable_v<SPileBearingResult> && sizeof(SPileBearingResult) == 24 + 40 * 64);

// [0] check 4, [1] check 5, one per pile member.
extern SPileBearingResult g_PileBearingResults[kPileCheckCount][kMaxCheckMembers];

// ---- Pile design (check 5) ----

struct SPileAxisResult {
    double beta;                // 1/m
    double c1;                  // integration constants, calculation units (finite length)
    double c2;
    double c3;
    double c4;
    double denominator;         // their common denominator (finite length)
    double headDisplacement;    // mm
    double groundDisplacement;  // mm
    double headSlope;           // rad (finite length)
    double moment1;             // tf m or kN m
    double moment2;
    double maxMomentDepth;      // m below the ground surface
    double axialStress;         // kgf/cm2 or N/mm2
    double bendingStress;
    double bendingStressWeak;
    double stressRatio;
    double combinedStress;
    double kHWidth;             // m
    double kHYoungModulus;      // tf/m2 or kN/m2
    double kHInertia;           // m4
    double influenceDepth;      // m
    double kHBeta;              // 1/m
    double loadingWidth;        // m
    double averageE0;           // tf/m2 or kN/m2
    double kH0;                 // tf/m3 or kN/m3
    double kH;
    double tipVerticalLoad;     // tf or kN (record [0] of member 0 only)
    double tipHorizontalLoad;
    double tipMoment;           // tf m or kN m
};
static_assert(std::is_trivially_copyable_v<SPileAxisResult> && sizeof(SPileAxisResult) == 29 * 8);

// axis[0] the strong axis; axis[1] the weak axis (stress check 2) and in every
// case the stress check.
struct SPileDesignResult {
    SPileAxisResult axis[2];
    // PileResultStatus: kPileResultNoSolution when a loaded axis has no
    // characteristic value (the k_H search found no depth, or k_H, E or I
    // is 0), so the lateral results are not an answer.
    int32_t status;
    // 1 when the allowable bending stress is computed and the flange fixing
    // distance over the flange width lies beyond its formula: the stress
    // check has no value and the pile is over its limit.
    int32_t bendingBeyondFormula;
};
static_assert(std::is_trivially_copyable_v<SPileDesignResult> && sizeof(SPileDesignResult) == 2 * 232 + 8);

extern SPileDesignResult g_PileDesignResults[kMaxCheckMembers];

// Zero-fills every record above, so that a new or loaded project never shows
// the results of the last one.
void ClearCalculationResults();
