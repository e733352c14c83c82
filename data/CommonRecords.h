#pragma once
// Input records of the common data: structure shape, calculation conditions,
// live-load settings, T-, L-load and crane data, main-girder reactions and the
// handrail load.
//
// Every record is a plain block of 32-bit ints, doubles and CP932 character
// fields with its padding spelled out: input screens decide "changed" by
// comparing whole records bytewise, so no byte may be left to the compiler.
// Every writer zero-fills a record before it sets defaults.

#include <cstdint>
#include <type_traits>

// Index values shared by every per-check and per-case array.
enum DesignCheck : int {
    kCheckFloorSystem = 0,
    kCheckMainGirder = 1,
    kCheckGirderSupport = 2,
    kCheckIntermediatePile = 3,
    kCheckEmbedment = 4,
    kCheckPile = 5,
    kCheckBracing = 6,
    kCheckHorizontalTie = 7,
    kCheckBolt = 8,
};
enum LoadingDirection : int { kLoadingParallel = 0, kLoadingOrthogonal = 1 };

inline constexpr int kDesignCheckCount = 9;
inline constexpr int kLiveLoadCheckCount = 4;     // checks 0 to 3 carry live loads
inline constexpr int kLoadingDirectionCount = 2;
inline constexpr int kLiveLoadKindCount = 12;     // LiveLoadKind 0 to 11

// The twelve live-load kinds, in the order of every per-kind table.
namespace LiveLoadKind {
enum : int {
    kTLoadOld = 0,
    kTLoadA = 1,
    kTLoadB = 2,
    kCrawlerTravel = 3,
    kCrawlerFront = 4,
    kCrawlerSide = 5,
    kCrawlerOblique = 6,
    kTruckTravel = 7,
    kTruckWork = 8,
    kLLoadOld = 9,
    kLLoadA = 10,
    kLLoadB = 11,
};
} // namespace LiveLoadKind
inline constexpr int kMaxGirders = 10;
inline constexpr int kMaxPiles = 10;
inline constexpr int kTLoadRecordCount = 3;       // old, A, B
inline constexpr int kLLoadRecordCount = 3;       // old, A, B
inline constexpr int kCraneNameSize = 20;         // CP932 bytes with the NUL
inline constexpr int kMaxTruckAxles = 6;
inline constexpr int kOutriggerFloatCount = 4;

struct SShapeData {
    int32_t girderCount;                // 2 to 10
    int32_t pileCount;                  // 0 to 10
    double girderPos[kMaxGirders];      // m; [girderCount - 1] is the deck width
    double pilePos[kMaxPiles];          // m
    double overhangLeft;                // Ll, m
    double span;                        // L, m
    double adjacentSpan;                // Ln, m
    double overhangRight;               // Lr, m
    double bracingHeight[4];            // h1, h2, h3 and the projection length, m
};
static_assert(std::is_trivially_copyable_v<SShapeData> && sizeof(SShapeData) == 232);

struct SCalcConditions {
    int32_t overhangMethodAlong;        // 0 cantilever plus simple beam, 1 overhanging beam
    int32_t overhangMethodAcross;
    int32_t considerAdjacentSpan;       // 0/1
    int32_t tLoadWheelMode;             // 0 concentrated, 1 distributed
    int32_t crawlerLoadMode;            // 0 distributed, 1 line load
    int32_t autoAllowableStress;        // 0/1
    int32_t bendingVariant;
    int32_t pileStressCheck;            // 0, 1, 2
    int32_t pileModel;                  // 0 semi-infinite, 1 finite
    int32_t pileBoundary;               // 0 free, 1 hinged, 2 fixed
    int32_t bearingFormulaKind;         // 0 to 11
    int32_t pad0;
    double reservedValue;
    int32_t oldTLoadVehicles;           // 1, 2, 3
    int32_t tLoadVehicles;              // 1, 2, 3
    double youngModulus;                // kgf/cm2 or N/mm2
    int32_t computeGirderReactions;     // 0/1
    int32_t pad1;
    double trialInterval;               // m
    double deflectionDivisor[3];        // L/x for checks 0, 1, 2
    double deflectionLimitMm[3];        // mm for checks 0, 1, 2
    int32_t trialPatternAcross;
    int32_t trialPatternAlong;
    int32_t pileCalcType;
    int32_t girderSupportInputMode;     // 0 by girder count, 1 by share ratio
    int32_t kHMode;                     // 0 direct input, 1 computed
    int32_t machineryHorizontalLoad;
    int32_t n2Method;                   // 0, 1, 2
    int32_t autoTLoadBFactor;
    int32_t floorDeckSteel;             // 0 deck plates, 1 H-steel
    int32_t reinforceWithHSection;
};
static_assert(std::is_trivially_copyable_v<SCalcConditions> && sizeof(SCalcConditions) == 176);

// Arrays are [LoadingDirection][LiveLoadKind].
struct SLiveLoadSetting {
    int32_t enabled[kLoadingDirectionCount][kLiveLoadKindCount];
    double impact[kLoadingDirectionCount][kLiveLoadKindCount];
    double rangeStartAcross[kLoadingDirectionCount][kLiveLoadKindCount];  // (0, 0): default range
    double rangeEndAcross[kLoadingDirectionCount][kLiveLoadKindCount];
    double rangeStartAlong[kLoadingDirectionCount][kLiveLoadKindCount];
    double rangeEndAlong[kLoadingDirectionCount][kLiveLoadKindCount];
    double loadShare[kLoadingDirectionCount][kLiveLoadKindCount];         // record of check 0 only
};
static_assert(std::is_trivially_copyable_v<SLiveLoadSetting> && sizeof(SLiveLoadSetting) == 1248);

struct STLoad {
    // Old T-load: W1, W2, W3, a, b, c, d. A and B: P1, P2, -, a, b, -, -.
    double loadData[7];
    double increaseFactor[kLiveLoadCheckCount][2];   // [check][0 parallel, 1 perpendicular]
};
static_assert(std::is_trivially_copyable_v<STLoad> && sizeof(STLoad) == 120);

struct SLLoad {
    int32_t kind;                       // 0 old, 1 A, 2 B
    int32_t pad0;
    double p1Bending;                   // old: line load p; A, B: p1 for bending
    double p1Shear;                     // old: uniform load q; A, B: p1 for shear
    double p2;
    double loadingLength;               // D, m
};
static_assert(std::is_trivially_copyable_v<SLLoad> && sizeof(SLLoad) == 40);

struct SCrawlerCrane {
    char name[kCraneNameSize];          // CP932, NUL-terminated
    int32_t reservedInt;
    double tumblerDistance;             // L, m
    double shoeWidth;                   // B, m
    double shoeSpacing;                 // H, m
    double selfWeight;                  // W, tf or kN
    double liftedLoad;                  // T, tf or kN
    double frontCentreRatio;            // L' / L
    double sideShare;                   // %
    double obliqueShare;                // %; stored before the ratio although shown after it
    double obliqueCentreRatio;          // L' / L
};
static_assert(std::is_trivially_copyable_v<SCrawlerCrane> && sizeof(SCrawlerCrane) == 96);

struct STruckCrane {
    char name[kCraneNameSize];          // CP932, NUL-terminated
    int32_t axleCount;                  // at most 6
    // Travelling state.
    double vehicleWeight;
    double contactLength;
    double treadWidth;
    double contactWidth[kMaxTruckAxles];
    double axleLoadRatio[kMaxTruckAxles];
    double axleSpacing[kMaxTruckAxles - 1];
    // Working state.
    double workingWeight;
    double workingLiftedLoad;
    double floatSpacingAlong;
    double floatSpacingAcross;
    double floatContactWidth;
    double floatContactLength;
    double floatLoadRatio[kOutriggerFloatCount];
};
static_assert(std::is_trivially_copyable_v<STruckCrane> && sizeof(STruckCrane) == 264);

struct SGirderReactions {
    double reactionForMoment[kMaxGirders];   // tf or kN
    double reactionForShear[kMaxGirders];
};
static_assert(std::is_trivially_copyable_v<SGirderReactions> && sizeof(SGirderReactions) == 160);

struct SHandrailLoad {
    double leftPosition;                // S1, m from the first main girder
    double rightPosition;               // S2, m from the last main girder
    double leftIntensity;               // P1, tf/m or kN/m
    double rightIntensity;              // P2
    int32_t leftApplied;                // set by the main-girder dead-load calculation
    int32_t rightApplied;
};
static_assert(std::is_trivially_copyable_v<SHandrailLoad> && sizeof(SHandrailLoad) == 40);

// 1 when any value differs by more than the 1e-10 tolerance, else 0.
int CompareTLoad(const STLoad* a, const STLoad* b);
// 1 when the kind differs or any value differs beyond the tolerance, else 0.
int CompareLLoad(const SLLoad* a, const SLLoad* b);
