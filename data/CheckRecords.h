#pragma once
// Input records of the individual design checks: members to check with their
// allowable-stress input, dead and arbitrary loads of checks 0 to 3, the deck
// reinforcement, pile members and pile-head conditions, the bearing formula,
// the soil layers, and the bracing, tie and bolt records (input and results).
// Same rules as the common records: explicit padding, zero-filled on reset.

#include "data/CommonRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

inline constexpr int kMaxCheckMembers = 5;
inline constexpr int kMaxMiscDeadLoads = 5;
inline constexpr int kMiscNameSize = 20;          // CP932 bytes with the NUL
inline constexpr int kSectionNameSize = 8;        // no NUL stored
inline constexpr int kMaxFreeLoads = 10;
inline constexpr int kFreeLoadTypeCount = 4;    // point, uniform, varying across, varying along
inline constexpr int kPileCheckCount = 2;         // [0] check 4, [1] check 5
inline constexpr int kMaxSoilLayers = 40;
inline constexpr int kAllowableValueCount = 6;

// One steel section; also one entry of the steel-member catalogue.
struct SMemberSection {
    int32_t shapeType;                  // 0 to 7; even strong axis, odd weak axis
    int32_t pad0;
    double H;                           // mm
    double B;
    double t1;
    double t2;
    double area;
    double unitWeight;                  // kgf/m or N/m
    double secondMoment;
    double radiusOfGyration;
    double sectionModulus;
    double webArea;                     // (H - 2 t2) t1; not in the catalogue file
    double radiusOfGyrationOther;
    double sectionModulusOther;
    double secondMomentOther;
    double shareOrCount;                // check 2: share ratio (%) or girders carried
};
static_assert(std::is_trivially_copyable_v<SMemberSection> && sizeof(SMemberSection) == 120);

struct SCheckAllowables {
    double flangeFixingDistance;        // l1, mm
    double bucklingLength;              // l2, mm
    double increaseFactor;              // k
    int32_t steelGrade[kMaxCheckMembers];   // 0 to 3
    int32_t pad0;
    double allowable[kMaxCheckMembers][kAllowableValueCount];
};
static_assert(std::is_trivially_copyable_v<SCheckAllowables> && sizeof(SCheckAllowables) == 288);

struct SMiscDeadLoad {
    char name[kMiscNameSize];           // CP932, NUL-terminated
    int32_t pad0;
    double intensity;                   // tf/m2 or kN/m2
};
static_assert(std::is_trivially_copyable_v<SMiscDeadLoad> && sizeof(SMiscDeadLoad) == 32);

struct SSelfWeightEntry {
    // The 8-byte shape-type text with no terminating NUL: always copy it by
    // length (sectionNameText / setSectionName), never as a C string.
    char sectionName[kSectionNameSize];
    double H;                           // mm
    double B;
    double t1;
    double t2;
    double intensity;                   // tf/m or kN/m
};
static_assert(std::is_trivially_copyable_v<SSelfWeightEntry> && sizeof(SSelfWeightEntry) == 48);

struct SCheckDeadLoad {
    int32_t miscCount;                  // 0 to 5
    int32_t pad0;
    double memberValue[kMaxCheckMembers];   // kgf/m or N/m
    SMiscDeadLoad misc[kMaxMiscDeadLoads];
    SSelfWeightEntry girderSelfWeight;
    SSelfWeightEntry supportSelfWeight;
};
static_assert(std::is_trivially_copyable_v<SCheckDeadLoad> && sizeof(SCheckDeadLoad) == 304);

// Deck plates reinforced by an H-section. The deck values and the reinforcing
// section's area, adopted unit weight and radius are kept for the input page
// and the report; the floor check reads sectionModulus and webArea.
struct SDeckReinforcement {
    double deckSectionModulus;
    double deckWebArea;
    int32_t reinforce;
    int32_t reinforcingShape;
    double H;                           // mm
    double B;
    double t1;
    double t2;
    double area;
    double unitWeight;
    double adoptedUnitWeight;
    double secondMoment;
    double radiusOfGyration;
    double sectionModulus;              // cm3 or 10^3 mm3
    double webArea;                     // mm2
};
static_assert(std::is_trivially_copyable_v<SDeckReinforcement> && sizeof(SDeckReinforcement) == 112);

struct SFreeLoads {
    int32_t count;                      // 0 to 10
    int32_t type[kMaxFreeLoads];        // 0 point, 1 uniform, 2 varying across, 3 varying along
    int32_t pad0;
    double startAcross[kMaxFreeLoads];  // m
    double endAcross[kMaxFreeLoads];
    double startAlong[kMaxFreeLoads];
    double endAlong[kMaxFreeLoads];
    double value1[kMaxFreeLoads];
    double value2[kMaxFreeLoads];
    double value3[kMaxFreeLoads];
    double value4[kMaxFreeLoads];
    double value5[kMaxFreeLoads];       // depth width along, m (floor system only)
    double impact;
    double loadShare;                   // check 0
};
static_assert(std::is_trivially_copyable_v<SFreeLoads> && sizeof(SFreeLoads) == 784);

struct SPileMember {
    double pileWidth;                   // D, mm
    double tipArea;                     // Ap, mm2
    double perimeter;                   // U, mm
    double requiredEmbedment;           // L', m (written by check 4)
    double embedmentLength;             // L, m (read by check 5)
    double directAllowableBearing;      // formula kind 11
    double pileWidthOther;              // mm
};
static_assert(std::is_trivially_copyable_v<SPileMember> && sizeof(SPileMember) == 56);

struct SPileHeadConditions {
    double verticalLoad;                // V, tf or kN
    double horizontalLoad;              // strong axis
    double moment;                      // strong axis, tf m or kN m
    double projection;                  // h, m
    double kH;
    double youngModulus;
    double safetyFactor;                // Fs
    double horizontalLoadOther;         // weak axis
    double momentOther;
};
static_assert(std::is_trivially_copyable_v<SPileHeadConditions> && sizeof(SPileHeadConditions) == 72);

struct SBearingFormula {
    int32_t tipShape;                   // 0 rectangle, 1 circle
    int32_t pad0;
    double coefficient[4];              // meaning by bearingFormulaKind
};
static_assert(std::is_trivially_copyable_v<SBearingFormula> && sizeof(SBearingFormula) == 40);

struct SSoilLayers {
    int32_t layerCount;                 // 0 to 40
    int32_t soilType[kMaxSoilLayers];   // 0 sand, 1 clay
    int32_t nValue[kMaxSoilLayers];     // 1 to 50
    int32_t pad0;
    double unitWeight[kMaxSoilLayers];
    double depth[kMaxSoilLayers];       // m below ground to the layer bottom
    double cohesion[kMaxSoilLayers];
    double skinFriction[kMaxSoilLayers];
    double bearing[kMaxSoilLayers];
    double unconfinedStrength[kMaxSoilLayers];
    int32_t n1n2Entered;
    int32_t pad1;
    double tipN1;
    double tipN2;
    int32_t frictionFromN[kMaxSoilLayers];
    double deformationModulus[kMaxSoilLayers];
    int32_t smallNFriction;
    int32_t pad2;
};
static_assert(std::is_trivially_copyable_v<SSoilLayers> && sizeof(SSoilLayers) == 2760);

struct SBracingData {
    double verticalDimension;           // b, m
    double horizontalForce;             // H, tf or kN
    double memberStress[kMaxCheckMembers];  // result
    double horizontalDimension;         // a, m
    double axialForce;                  // result
    double angleDegrees;                // result
    double slenderness[kMaxCheckMembers];   // result
    double slendernessLimit;            // result
    int32_t memberForceKind;            // 1 compression member, 0 tension member
    int32_t pad0;
    double limitIncreaseFactor;
    int32_t tierCount;                  // m, 1 to 3
    int32_t setCount;                   // n, 1 to 9
};
static_assert(std::is_trivially_copyable_v<SBracingData> && sizeof(SBracingData) == 152);

struct STieData {
    double horizontalDimension;         // a, m
    double horizontalForce;             // H
    double memberStress[kMaxCheckMembers];  // result
    double slenderness[kMaxCheckMembers];   // result
    double slendernessLimit;            // result
    double limitIncreaseFactor;
    int32_t tierCount;                  // m, 1 to 3
    int32_t tieCount;                   // n, 1 to 2
};
static_assert(std::is_trivially_copyable_v<STieData> && sizeof(STieData) == 120);

struct SBoltData {
    double allowableBearingStress;      // kgf/cm2 or N/mm2
    double allowableShearStress;
    double shearForce[kMaxCheckMembers];    // S, tf or kN
    double boltDiameter[kMaxCheckMembers];  // D, mm
    double requiredCount[kMaxCheckMembers]; // result
    int32_t boltCount[kMaxCheckMembers];    // n
    int32_t pad0;
    double bearingStress[kMaxCheckMembers]; // result
    double shearStress[kMaxCheckMembers];   // result
};
static_assert(std::is_trivially_copyable_v<SBoltData> && sizeof(SBoltData) == 240);

// The section name of a self-weight entry as CP932 text: up to 8 bytes,
// shorter only when a NUL comes first.
std::string_view sectionNameText(const SSelfWeightEntry& entry);
// Stores at most 8 bytes, cut on a character boundary, and zero-fills the rest.
void setSectionName(SSelfWeightEntry& entry, std::string_view cp932);
