/*
 * Puts the global input records into the state of a new project by layering values: the records
 * are zero-filled, built-in constants are written over the zeros, and the default files are read
 * last, so a value from a file wins over a constant. ResetInputRecordsToDefaults runs these steps
 * and settles g_UnitSystem before them, because the Young's modulus and the soil unit weights are
 * picked by it. The single-record initialisers clear what they fill, so a field set outside them
 * has to be written after the call. Messages about failed reads gather in one static list that
 * lasts until the next reset.
 */
#include "data/Defaults.h"

#include "data/DefaultFiles.h"
#include "data/DesignCodes.h"
#include "data/UnitSystem.h"

#include <cstring>

namespace {

// 2.1e6 kgf/cm2 converts to about 2.06e5 N/mm2, so the two moduli are separate rounded values, not
// exact conversions of each other. Changing one does not imply the other.
constexpr double kYoungModulusConventional = 2.1e6;  // kgf/cm2
constexpr double kYoungModulusSi = 2.0e5;            // N/mm2
constexpr double kSoilUnitWeightConventional = 1.8;  // tf/m3
constexpr double kSoilUnitWeightSi = 18.0;           // kN/m3
constexpr double kBracingSlendernessLimit = 150.0;
constexpr double kCheckIncreaseFactor = 1.5;
constexpr double kDeckLoadShare = 0.4;
constexpr int kResetBearingFormulaKind = halvane::codes::kBearingRoadEarthwork;

// Takes the size from the pointed-to type and fills padding bytes too. Given the address of an
// array, as with &g_TLoads, it clears the whole array. T must be a plain record: a member such as
// std::string would be destroyed by the memset.
template <typename T>
void clearRecord(T* rec) {
    std::memset(static_cast<void*>(rec), 0, sizeof *rec);
}

double youngModulusDefault() {
    return g_UnitSystem == 1 ? kYoungModulusSi : kYoungModulusConventional;
}

} // namespace

void InitShapeDataDefaults(SShapeData* rec) {
    clearRecord(rec);
    rec->girderCount = 2;
}

void InitInputRecordDefaults(SCalcConditions* rec) {
    clearRecord(rec);
    rec->considerAdjacentSpan = 1;
    rec->autoAllowableStress = 1;
    rec->pileStressCheck = 1;
    rec->oldTLoadVehicles = 3;
    rec->tLoadVehicles = 3;
    rec->youngModulus = youngModulusDefault();
    rec->computeGirderReactions = 1;
    rec->trialInterval = 0.1;
    for (int i = 0; i < 3; ++i) {
        rec->deflectionDivisor[i] = 400.0;
        rec->deflectionLimitMm[i] = 25.0;
    }
    rec->trialPatternAcross = 1;
    rec->trialPatternAlong = 1;
    rec->autoTLoadBFactor = 1;
}

void InitSoilLayers(SSoilLayers* rec) {
    clearRecord(rec);
    const double unitWeight = g_UnitSystem == 1 ? kSoilUnitWeightSi : kSoilUnitWeightConventional;
    // Fills the full capacity, not just the layers in use, since the clear has just set layerCount
    // to 0. A layer added later therefore already has its weight and friction choice.
    for (int i = 0; i < kMaxSoilLayers; ++i) {
        rec->unitWeight[i] = unitWeight;
        rec->frictionFromN[i] = 1;
    }
}

void InitBearingFormulaDefaults(SBearingFormula* rec, int kind) {
    // coefficient[0..2] per formula kind; coefficient[3] is always 0.
    static constexpr double kCoefficients[halvane::codes::kBearingFormulaKindCount][3] = {
        {8.0, 2.0, 6.0},  // 0
        {0.0, 0.0, 0.0},  // 1
        {0.8, 1.0, 0.5},  // 2
        {0.8, 0.0, 0.0},  // 3
        {30.0, 0.0, 0.0}, // 4
        {30.0, 0.0, 0.0}, // 5
        {0.0, 0.0, 0.0},  // 6
        {1.0, 1.0, 0.0},  // 7
        {1.0, 1.0, 0.0},  // 8
        {0.0, 0.0, 0.0},  // 9
        {1.0, 1.0, 0.0},  // 10
        {0.0, 0.0, 0.0},  // 11 direct input
    };
    clearRecord(rec);
    // The range test guards the table index. The record is already cleared here, so an unknown
    // kind such as 12 leaves four zeros.
    if (kind < 0 || kind >= halvane::codes::kBearingFormulaKindCount)
        return;
    for (int i = 0; i < 3; ++i)
        rec->coefficient[i] = kCoefficients[kind][i];
}

void InitCrawlerCrane(SCrawlerCrane* rec) {
    clearRecord(rec);
    rec->frontCentreRatio = 0.3;
    rec->sideShare = 70.0;
    rec->obliqueShare = 70.0;
    rec->obliqueCentreRatio = 0.3;
}

// Avoids clearRecord because part 0 must keep the working-state fields and part 1 the travelling
// ones. A part outside 0 to 2 clears only the name.
void InitTruckCrane(STruckCrane* rec, int part) {
    std::memset(rec->name, 0, sizeof rec->name);
    if (part == 0 || part == 2) {
        rec->axleCount = 2;
        rec->vehicleWeight = 0.0;
        rec->contactLength = 0.0;
        rec->treadWidth = 0.0;
        std::memset(rec->contactWidth, 0, sizeof rec->contactWidth);
        std::memset(rec->axleLoadRatio, 0, sizeof rec->axleLoadRatio);
        std::memset(rec->axleSpacing, 0, sizeof rec->axleSpacing);
    }
    if (part == 1 || part == 2) {
        rec->workingWeight = 0.0;
        rec->workingLiftedLoad = 0.0;
        rec->floatSpacingAlong = 0.0;
        rec->floatSpacingAcross = 0.0;
        rec->floatContactWidth = 0.0;
        rec->floatContactLength = 0.0;
        std::memset(rec->floatLoadRatio, 0, sizeof rec->floatLoadRatio);
    }
}

void InitLiveLoadSetting(SLiveLoadSetting* rec) {
    clearRecord(rec);
    for (auto& direction : rec->impact)
        for (double& impact : direction)
            impact = 0.3;
}

void InitPileHeadConditionDefaults(SPileHeadConditions* rec, int isPile) {
    clearRecord(rec);
    rec->safetyFactor = 2.0;
    // Without isPile the modulus stays at the 0 left by the clear.
    if (isPile)
        rec->youngModulus = youngModulusDefault();
}

static void clearInputRecords() {
    clearRecord(&g_ShapeData);
    clearRecord(&g_CalcConditions);
    clearRecord(&g_LiveLoadSettings);
    clearRecord(&g_TLoads);
    clearRecord(&g_LLoads);
    clearRecord(&g_CrawlerCrane);
    clearRecord(&g_TruckCrane);
    clearRecord(&g_CheckDeadLoads);
    clearRecord(&g_CheckMemberCount);
    clearRecord(&g_CheckMembers);
    clearRecord(&g_CheckAllowables);
    clearRecord(&g_PileMembers);
    clearRecord(&g_EmbedmentConditions);
    clearRecord(&g_PileConditions);
    clearRecord(&g_BearingFormula);
    clearRecord(&g_SoilLayers);
    clearRecord(&g_DeckReinforcement);
    clearRecord(&g_BoltData);
    clearRecord(&g_TieData);
    clearRecord(&g_BracingData);
    clearRecord(&g_GirderReactions);
    clearRecord(&g_FreeLoads);
    clearRecord(&g_HandrailLoad);
}

static void applyBuiltInDefaults() {
    g_BracingData.slendernessLimit = kBracingSlendernessLimit;
    g_BracingData.limitIncreaseFactor = 1.0;
    g_BracingData.memberForceKind = 1;
    g_TieData.slendernessLimit = kBracingSlendernessLimit;
    g_TieData.limitIncreaseFactor = 1.0;

    InitInputRecordDefaults(&g_CalcConditions);
    // Must follow InitInputRecordDefaults, which clears the record and would wipe the kind. The
    // same constant goes to InitBearingFormulaDefaults, so the kind and its coefficients agree:
    // kind 7 gives 1.0, 1.0, 0.0.
    g_CalcConditions.bearingFormulaKind = kResetBearingFormulaKind;
    InitBearingFormulaDefaults(&g_BearingFormula, kResetBearingFormulaKind);
    InitSoilLayers(&g_SoilLayers);
    InitShapeDataDefaults(&g_ShapeData);
    InitCrawlerCrane(&g_CrawlerCrane);
    InitTruckCrane(&g_TruckCrane, 2);
    InitPileHeadConditionDefaults(&g_EmbedmentConditions, 0);
    InitPileHeadConditionDefaults(&g_PileConditions, 1);
    // Each call clears its setting, load shares included, so the shares of the floor system can
    // only be written after this loop.
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        InitLiveLoadSetting(&setting);

    // Only the floor system's record carries load shares; the project file
    // stores only that record's.
    for (auto& direction : g_LiveLoadSettings[kCheckFloorSystem].loadShare)
        for (double& share : direction)
            share = kDeckLoadShare;

    for (int k = 0; k < kDesignCheckCount; ++k) {
        g_CheckMemberCount[k] = 1;
        g_CheckAllowables[k].increaseFactor = kCheckIncreaseFactor;
    }
    // Starts at the main girder, so the floor system keeps a miscCount of 0 from the clear.
    for (int k = kCheckMainGirder; k < kLiveLoadCheckCount; ++k)
        g_CheckDeadLoads[k].miscCount = 1;
}

static std::vector<std::string> s_unreadDefaultFiles;

static void applyDefaultFiles() {
    s_unreadDefaultFiles.clear();
    std::string failure;
    const auto note = [&failure] {
        if (!failure.empty())
            s_unreadDefaultFiles.push_back(failure);
    };
    // Has to come before the T-load loop, which uses the vehicle counts. If the file changes
    // neither count, both are still the built-in 3.
    ReadConditionDefaults(&g_CalcConditions, &failure);
    note();
    // The vehicle counts just read choose the T-load files.
    for (int kind = 0; kind < kTLoadRecordCount; ++kind) {
        const int vehicles = kind == 0 ? g_CalcConditions.oldTLoadVehicles : g_CalcConditions.tLoadVehicles;
        ReadTLoadDefaults(&g_TLoads[kind], kind, vehicles, &failure);
        note();
        ReadLLoadDefaults(&g_LLoads[kind], kind, &failure);
        note();
    }
    // The zeros reach g_BoltData if the reader writes nothing. Index 0 is the bearing stress and
    // index 1 the shear stress.
    double bolt[2] = {0.0, 0.0};
    ReadBoltDefaults(bolt);
    g_BoltData.allowableBearingStress = bolt[0];
    g_BoltData.allowableShearStress = bolt[1];
}

// Returns a reference to the live list, which the next reset empties; a caller that needs the
// messages longer must copy them.
const std::vector<std::string>& UnreadDefaultFiles() { return s_unreadDefaultFiles; }

void ResetInputRecordsToDefaults() {
    // Any value other than 1 becomes 0, so the later tests for 1 see just two cases.
    g_UnitSystem = g_DataUnitSystem == 1 ? 1 : 0;
    clearInputRecords();
    applyBuiltInDefaults();
    applyDefaultFiles();
}
