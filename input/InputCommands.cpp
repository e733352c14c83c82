#include "input/InputCommands.h"

#include "data/DefaultFiles.h"
#include "data/Defaults.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "input/FieldChanges.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace codes = halvane::codes;
namespace str = halvane::str;

namespace {

constexpr int kTLoadRecordB = 2;  // g_TLoads: old, A, B
constexpr const char* kTipShapeCaption = "杭先端形状変更";
constexpr FieldScreen kTLoadScreens[kTLoadRecordCount] = {FieldScreen::OldTLoad, FieldScreen::TLoadA,
                                                         FieldScreen::TLoadB};
constexpr FieldScreen kLLoadScreens[kLLoadRecordCount] = {FieldScreen::OldLLoad, FieldScreen::LLoadA,
                                                         FieldScreen::LLoadB};

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Counts come from records a file filled: never trust them as loop bounds.
int boundedCount(int count, int limit) {
    return std::clamp(count, 0, limit);
}

void storeClearMask(InputCommandHost& host, unsigned checks) {
    for (int check = 0; check < kDesignCheckCount; ++check)
        if (checks & (1u << check))
            host.StoreCheckState(check, 0);
}

// The same, each with its own view update.
void setClearMask(InputCommandHost& host, unsigned checks) {
    for (int check = 0; check < kDesignCheckCount; ++check)
        if (checks & (1u << check))
            host.SetCheckState(check, 0);
}

// Steps 2 to 4 of the protocol: the dialog on a copy, the copy written back
// on OK. `before` keeps the old contents for the comparison.
template <class Record>
bool editRecord(Record& global, Record& before, RecordDialog<Record>& dialog) {
    before = global;
    Record data = global;
    if (!dialog.DoModal(data))
        return false;
    global = data;
    return true;
}

int differs(int a, int b) {
    return a != b ? 1 : 0;
}
int differs(double a, double b) {
    return CompareTol(a, b) != 0 ? 1 : 0;
}

} // namespace

// ---- shape data ----

bool OnShapeData(InputCommandHost& host, RecordDialog<SShapeData>& dialog) {
    SShapeData before{};
    const FieldReadings readBefore(FieldScreen::Shape);
    if (!editRecord(g_ShapeData, before, dialog))
        return false;
    // The factors follow the spans and spacings, so every OK recomputes them.
    bool update = RefreshTLoadBFactors(host);
    if (!sameBytes(before, g_ShapeData)) {
        host.SetModifiedFlag();
        storeClearMask(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::Shape)));
        update = true;
    }
    if (update)
        host.UpdateAllViews();
    return true;
}

// ---- calculation conditions ----

ConditionFlags ComputeConditionChanges(const SCalcConditions& a, const SCalcConditions& b) {
    namespace F = ConditionFlag;
    ConditionFlags f{};
    f[F::kOverhangAlong] = differs(a.overhangMethodAlong, b.overhangMethodAlong);
    f[F::kOverhangAcross] = differs(a.overhangMethodAcross, b.overhangMethodAcross);
    f[F::kAdjacentSpan] = differs(a.considerAdjacentSpan, b.considerAdjacentSpan);
    f[F::kWheelMode] = differs(a.tLoadWheelMode, b.tLoadWheelMode);
    f[F::kCrawlerMode] = differs(a.crawlerLoadMode, b.crawlerLoadMode);
    f[F::kAutoAllowable] = differs(a.autoAllowableStress, b.autoAllowableStress);
    f[F::kPileStressCheck] = differs(a.pileStressCheck, b.pileStressCheck);
    f[F::kPileModel] = differs(a.pileModel, b.pileModel);
    f[F::kPileBoundary] = differs(a.pileBoundary, b.pileBoundary);
    f[F::kBearingFormula] = differs(a.bearingFormulaKind, b.bearingFormulaKind);
    f[F::kOldTLoadVehicles] = differs(a.oldTLoadVehicles, b.oldTLoadVehicles);
    f[F::kTLoadVehicles] = differs(a.tLoadVehicles, b.tLoadVehicles);
    f[F::kGirderReactions] = differs(a.computeGirderReactions, b.computeGirderReactions);
    f[F::kYoungModulus] = differs(a.youngModulus, b.youngModulus);
    f[F::kTrialInterval] = differs(a.trialInterval, b.trialInterval);
    for (int k = 0; k < 3; ++k)
        f[F::kDeflectionFirst + k] = differs(a.deflectionDivisor[k], b.deflectionDivisor[k]) |
                                     differs(a.deflectionLimitMm[k], b.deflectionLimitMm[k]);
    f[F::kTrialPatternAlong] = differs(a.trialPatternAlong, b.trialPatternAlong);
    f[F::kTrialPatternAcross] = differs(a.trialPatternAcross, b.trialPatternAcross);
    f[F::kPileCalcType] = differs(a.pileCalcType, b.pileCalcType);
    f[F::kGirderSupportInput] = differs(a.girderSupportInputMode, b.girderSupportInputMode);
    f[F::kMachineryLoad] = differs(a.machineryHorizontalLoad, b.machineryHorizontalLoad);
    f[F::kN2Method] = differs(a.n2Method, b.n2Method);
    f[F::kFloorDeckSteel] = differs(a.floorDeckSteel, b.floorDeckSteel);
    return f;
}

void ConvertPileStressMembers(InputCommandHost& host, int oldCheck, int newCheck) {
    const bool toBoth = (oldCheck == 0 || oldCheck == 1) && newCheck == 2;
    const bool fromBoth = oldCheck == 2 && (newCheck == 0 || newCheck == 1);
    if (!toBoth && !fromBoth)
        return;
    const int count = boundedCount(g_CheckMemberCount[kCheckPile], kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        SMemberSection& m = g_CheckMembers[kCheckPile][i];
        if (toBoth) {
            host.FindCatalogMember(&m);
            continue;
        }
        // Sections turned about the weak axis carry their weak-axis values as
        // the ones the single-axis check reads.
        if (m.shapeType == 1 || m.shapeType == 3 || m.shapeType == 5) {
            m.secondMoment = m.secondMomentOther;
            m.radiusOfGyration = m.radiusOfGyrationOther;
            m.sectionModulus = m.sectionModulusOther;
        }
    }
}

// Zero-filled first: the built-in values set only some fields, and a record
// left with the values of another vehicle count would be a mixture.
static void reloadTLoad(int kind, int vehicles) {
    g_TLoads[kind] = STLoad{};
    ReadTLoadDefaults(&g_TLoads[kind], kind, vehicles);
}

// What a changed condition sets in other records, in the fixed order: the
// checks it clears follow from the readings, not from here.
static void applyConditionChanges(InputCommandHost& host, const SCalcConditions& before, const ConditionFlags& f) {
    namespace F = ConditionFlag;
    const SCalcConditions& now = g_CalcConditions;
    if (f[F::kCrawlerMode])
        g_CrawlerCrane.reservedInt = now.crawlerLoadMode;
    if (f[F::kPileStressCheck])
        ConvertPileStressMembers(host, before.pileStressCheck, now.pileStressCheck);
    if (f[F::kBearingFormula])
        InitBearingFormulaDefaults(&g_BearingFormula, now.bearingFormulaKind);
    if (f[F::kOldTLoadVehicles])
        reloadTLoad(0, now.oldTLoadVehicles);
    if (f[F::kTLoadVehicles]) {
        reloadTLoad(1, now.tLoadVehicles);
        reloadTLoad(2, now.tLoadVehicles);
    }
}

bool OnCalcConditions(InputCommandHost& host, RecordDialog<SCalcConditions>& dialog) {
    SCalcConditions before{};
    // Every screen's values: a condition decides what the other screens'
    // values mean to a check, and its consequences rewrite other records.
    const FieldReadings readBefore;
    if (!editRecord(g_CalcConditions, before, dialog))
        return false;
    // Compared with the record as handed in, not as the dialog first showed
    // it: a value the dialog forced on opening is a change like any other.
    applyConditionChanges(host, before, ComputeConditionChanges(before, g_CalcConditions));
    // Switching the automatic factor on, or new default T-loads, changes the
    // factors the checks used.
    const bool factorsChanged = RefreshTLoadBFactors(host);
    const unsigned cleared = readBefore.ChangedChecks(FieldReadings());
    storeClearMask(host, cleared);
    if (!sameBytes(before, g_CalcConditions)) {
        host.SetModifiedFlag();
        host.UpdateAllViews();
    } else if (factorsChanged || cleared != 0) {
        host.UpdateAllViews();
    }
    return true;
}

// ---- soil layers ----

int CompareSoilLayers(const SSoilLayers* a, const SSoilLayers* b) {
    if (a->layerCount != b->layerCount)
        return 1;
    const int count = boundedCount(a->layerCount, kMaxSoilLayers);
    for (int i = 0; i < count; ++i) {
        if (a->soilType[i] != b->soilType[i] || a->nValue[i] != b->nValue[i] ||
            CompareTol(a->unitWeight[i], b->unitWeight[i]) != 0 || CompareTol(a->depth[i], b->depth[i]) != 0 ||
            CompareTol(a->cohesion[i], b->cohesion[i]) != 0 ||
            CompareTol(a->skinFriction[i], b->skinFriction[i]) != 0 ||
            CompareTol(a->bearing[i], b->bearing[i]) != 0 ||
            CompareTol(a->unconfinedStrength[i], b->unconfinedStrength[i]) != 0 ||
            CompareTol(a->deformationModulus[i], b->deformationModulus[i]) != 0 ||
            a->frictionFromN[i] != b->frictionFromN[i])
            return 1;
    }
    // The small-N friction is read where the layers are: tested before the
    // tip values, so a tip change that comes with it does not hide it.
    if (a->smallNFriction != b->smallNFriction)
        return 1;
    if (a->n1n2Entered != b->n1n2Entered || CompareTol(a->tipN1, b->tipN1) != 0 ||
        CompareTol(a->tipN2, b->tipN2) != 0)
        return 2;
    return 0;
}

bool OnSoilData(InputCommandHost& host, RecordDialog<SSoilLayers>& dialog) {
    SSoilLayers before{};
    const FieldReadings readBefore(FieldScreen::Soil);
    if (!editRecord(g_SoilLayers, before, dialog))
        return false;
    if (CompareSoilLayers(&before, &g_SoilLayers) == 0)
        return true;
    host.SetModifiedFlag();
    storeClearMask(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::Soil)));
    host.UpdateAllViews();
    return true;
}

// ---- bearing formula ----

BearingDialog BearingDialogOf(int kind) {
    switch (kind) {
    case codes::kBearingTerzaghi:
        return BearingDialog::Terzaghi;
    case codes::kBearingOldRoadEarthwork:
    case codes::kBearingRoadEarthwork:
    case codes::kBearingHighway1998:
    case codes::kBearingExpressway2003:
        return BearingDialog::Coefficients;
    case codes::kBearingExpressway:
        return BearingDialog::AlphaQd;
    case codes::kBearingSewerage:
        return BearingDialog::AlphaN;
    case codes::kBearingHighwayEndBearing:
        return BearingDialog::K;
    default:
        return BearingDialog::None;
    }
}

// A changed tip shape: the pile-tip data of the members of checks 4 and 5
// may be converted from their sections, after one question.
static void convertPileTips() {
    bool asked = false;
    for (int check : {kCheckEmbedment, kCheckPile}) {
        const int count = boundedCount(g_CheckMemberCount[check], kMaxCheckMembers);
        for (int i = 0; i < count; ++i) {
            const SMemberSection& member = g_CheckMembers[check][i];
            if (CompareTol(member.H, 0.0) == 0)
                continue;
            if (!asked) {
                asked = true;
                const std::string_view text = halvane::LoadResourceString(str::kTipShapeQuestion);
                if (halvane::ShowMessage(text, kTipShapeCaption, halvane::MessageButtons::YesNo,
                                         halvane::MessageIcon::Question) != halvane::MessageAnswer::Yes)
                    return;
            }
            FillPileTipFromSection(&member, &g_PileMembers[check - kCheckEmbedment][i], 1);
        }
    }
}

bool OnBearingFormula(InputCommandHost& host, BearingFormulaDialog& dialog) {
    const int kind = g_CalcConditions.bearingFormulaKind;
    const BearingDialog which = BearingDialogOf(kind);
    if (which == BearingDialog::None)
        return false;
    const SBearingFormula before = g_BearingFormula;
    // The tip shape's conversion fills the pile members of checks 4 and 5.
    const FieldReadings readBefore;
    SBearingFormula data = g_BearingFormula;
    if (!dialog.DoModal(which, kind, data))
        return false;
    g_BearingFormula = data;
    if (kind == codes::kBearingTerzaghi && before.tipShape != g_BearingFormula.tipShape)
        convertPileTips();
    if (sameBytes(before, g_BearingFormula))
        return true;
    host.SetModifiedFlag();
    storeClearMask(host, readBefore.ChangedChecks(FieldReadings()));
    host.UpdateAllViews();
    return true;
}

// ---- live loads ----

bool RefreshTLoadBFactors(InputCommandHost& host) {
    if (g_CalcConditions.autoTLoadBFactor == 0)
        return false;
    const STLoad before = g_TLoads[kTLoadRecordB];
    CalcTLoadIncreaseFactor();
    if (CompareTLoad(&before, &g_TLoads[kTLoadRecordB]) == 0)
        return false;
    host.SetModifiedFlag();
    return true;
}

bool OnTLoad(InputCommandHost& host, int kind, RecordDialog<STLoad>& dialog) {
    if (kind < 0 || kind >= kTLoadRecordCount)
        return false;
    // The B dialog shows current factors. Automatic factors are derived from
    // the spans and every calculation brings them current itself.
    const STLoad opened = g_TLoads[kind];
    if (kind == kTLoadRecordB)
        CalcTLoadIncreaseFactor();
    const FieldReadings readBefore(kTLoadScreens[kind]);
    STLoad before{};
    if (!editRecord(g_TLoads[kind], before, dialog)) {
        // Cancel: the factors as they were, whatever the screen showed.
        g_TLoads[kind] = opened;
        return false;
    }
    // The factors brought current count with the user's OK; as the checks
    // take automatic factors afresh, they clear nothing by themselves.
    if (CompareTLoad(&opened, &g_TLoads[kind]) == 0)
        return true;
    host.SetModifiedFlag();
    setClearMask(host, readBefore.ChangedChecks(FieldReadings(kTLoadScreens[kind])));
    return true;
}

bool OnLLoad(InputCommandHost& host, int kind, RecordDialog<SLLoad>& dialog) {
    if (kind < 0 || kind >= kLLoadRecordCount)
        return false;
    SLLoad before{};
    const FieldReadings readBefore(kLLoadScreens[kind]);
    if (!editRecord(g_LLoads[kind], before, dialog))
        return false;
    if (CompareLLoad(&before, &g_LLoads[kind]) == 0)
        return true;
    host.SetModifiedFlag();
    setClearMask(host, readBefore.ChangedChecks(FieldReadings(kLLoadScreens[kind])));
    return true;
}

bool OnCrawlerCrane(InputCommandHost& host, RecordDialog<SCrawlerCrane>& dialog) {
    SCrawlerCrane before{};
    const FieldReadings readBefore(FieldScreen::CrawlerCrane);
    if (!editRecord(g_CrawlerCrane, before, dialog))
        return false;
    g_CrawlerCrane.reservedInt = g_CalcConditions.crawlerLoadMode;
    if (sameBytes(before, g_CrawlerCrane))
        return true;
    host.SetModifiedFlag();
    setClearMask(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::CrawlerCrane)));
    return true;
}

bool OnTruckCrane(InputCommandHost& host, RecordDialog<STruckCrane>& dialog) {
    STruckCrane before{};
    const FieldReadings readBefore(FieldScreen::TruckCrane);
    if (!editRecord(g_TruckCrane, before, dialog))
        return false;
    if (sameBytes(before, g_TruckCrane))
        return true;
    host.SetModifiedFlag();
    setClearMask(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::TruckCrane)));
    return true;
}

bool OnHandrailLoad(InputCommandHost& host, RecordDialog<SHandrailLoad>& dialog) {
    SHandrailLoad before{};
    const FieldReadings readBefore(FieldScreen::HandrailLoad);
    if (!editRecord(g_HandrailLoad, before, dialog))
        return false;
    // The applied flags belong to the calculation, not to the input.
    constexpr size_t valueBytes = offsetof(SHandrailLoad, leftApplied);
    if (std::memcmp(&before, &g_HandrailLoad, valueBytes) == 0)
        return true;
    host.SetModifiedFlag();
    setClearMask(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::HandrailLoad)));
    return true;
}
