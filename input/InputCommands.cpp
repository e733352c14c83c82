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
#include <initializer_list>

namespace codes = halvane::codes;
namespace str = halvane::str;

namespace {

constexpr int kTLoadRecordB = 2;  // g_TLoads: old, A, B
constexpr const char* kTipShapeCaption = "杭先端形状変更";
constexpr std::initializer_list<int> kCrawlerKinds = {LiveLoadKind::kCrawlerTravel, LiveLoadKind::kCrawlerFront,
                                                     LiveLoadKind::kCrawlerSide, LiveLoadKind::kCrawlerOblique};
constexpr std::initializer_list<int> kTruckKinds = {LiveLoadKind::kTruckTravel, LiveLoadKind::kTruckWork};
constexpr int kTLoadLiveKinds[kTLoadRecordCount] = {LiveLoadKind::kTLoadOld, LiveLoadKind::kTLoadA,
                                                    LiveLoadKind::kTLoadB};
constexpr int kLLoadLiveKinds[kLLoadRecordCount] = {LiveLoadKind::kLLoadOld, LiveLoadKind::kLLoadA,
                                                    LiveLoadKind::kLLoadB};

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Counts come from records a file filled: never trust them as loop bounds.
int boundedCount(int count, int limit) {
    return std::clamp(count, 0, limit);
}

bool anyKindEnabled(int design, std::initializer_list<int> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [design](int kind) { return IsLiveLoadKindEnabled(design, kind); });
}

// Clears each design 0 to 3 that uses one of the live-load kinds.
void clearDesignsUsing(InputCommandHost& host, std::initializer_list<int> kinds, bool withViewUpdate) {
    for (int design = 0; design < kLiveLoadCheckCount; ++design) {
        if (!anyKindEnabled(design, kinds))
            continue;
        if (withViewUpdate)
            host.SetCheckState(design, 0);
        else
            host.StoreCheckState(design, 0);
    }
}

void storeClear(InputCommandHost& host, std::initializer_list<int> checks) {
    for (int check : checks)
        host.StoreCheckState(check, 0);
}

void storeClearMask(InputCommandHost& host, unsigned checks) {
    for (int check = 0; check < kDesignCheckCount; ++check)
        if (checks & (1u << check))
            host.StoreCheckState(check, 0);
}

void storeClearRange(InputCommandHost& host, int first, int last) {
    for (int check = first; check <= last; ++check)
        host.StoreCheckState(check, 0);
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

constexpr unsigned checkBits(std::initializer_list<int> checks) {
    unsigned bits = 0;
    for (int check : checks)
        bits |= 1u << check;
    return bits;
}

int differs(int a, int b) {
    return a != b ? 1 : 0;
}
int differs(double a, double b) {
    return CompareTol(a, b) != 0 ? 1 : 0;
}

} // namespace

// ---- shape data ----

unsigned ChecksClearedByShape(const SShapeData& a, const SShapeData& b) {
    constexpr unsigned kGirders = checkBits({0, 1, 2, 3}), kPiles = checkBits({2, 3, 7, 8}),
                       kSpans = checkBits({1, 2, 3}), kHeights = checkBits({7, 8}), kProjection = checkBits({5});
    unsigned cleared = 0;
    if (a.girderCount != b.girderCount || std::memcmp(a.girderPos, b.girderPos, sizeof a.girderPos) != 0)
        cleared |= kGirders;
    if (a.pileCount != b.pileCount || std::memcmp(a.pilePos, b.pilePos, sizeof a.pilePos) != 0)
        cleared |= kPiles;
    // The four lengths lie together in the record: overhangLeft to overhangRight.
    static_assert(offsetof(SShapeData, overhangRight) - offsetof(SShapeData, overhangLeft) == 3 * sizeof(double));
    if (std::memcmp(&a.overhangLeft, &b.overhangLeft, 4 * sizeof(double)) != 0)
        cleared |= kSpans;
    if (std::memcmp(a.bracingHeight, b.bracingHeight, 3 * sizeof(double)) != 0)
        cleared |= kHeights;
    if (std::memcmp(&a.bracingHeight[3], &b.bracingHeight[3], sizeof(double)) != 0)
        cleared |= kProjection;
    return cleared;
}

bool OnShapeData(InputCommandHost& host, RecordDialog<SShapeData>& dialog) {
    SShapeData before{};
    const FieldReadings readBefore(FieldScreen::Shape);
    if (!editRecord(g_ShapeData, before, dialog))
        return false;
    // The factors follow the spans and spacings, so every OK recomputes them.
    bool update = RefreshTLoadBFactors(host);
    if (!sameBytes(before, g_ShapeData)) {
        host.SetModifiedFlag();
        storeClearMask(host, ChecksClearedByShape(before, g_ShapeData) |
                                 readBefore.ChangedChecks(FieldReadings(FieldScreen::Shape)));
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

// The consequences of the changed conditions, in their fixed order.
static void applyConditionChanges(InputCommandHost& host, const SCalcConditions& before, const ConditionFlags& f) {
    namespace F = ConditionFlag;
    const SCalcConditions& now = g_CalcConditions;
    if (f[F::kOverhangAlong])
        storeClear(host, {2, 3});
    if (f[F::kOverhangAcross])
        storeClear(host, {1, 2, 3});
    if (f[F::kAdjacentSpan])
        storeClear(host, {0, 1, 2});
    if (f[F::kWheelMode] && anyKindEnabled(0, {LiveLoadKind::kTLoadA, LiveLoadKind::kTLoadB}))
        host.StoreCheckState(0, 0);
    if (f[F::kCrawlerMode]) {
        g_CrawlerCrane.reservedInt = now.crawlerLoadMode;
        clearDesignsUsing(host, kCrawlerKinds, false);
    }
    if (f[F::kAutoAllowable] && now.autoAllowableStress == 1)
        storeClearRange(host, 0, 7);
    if (f[F::kPileStressCheck]) {
        ConvertPileStressMembers(host, before.pileStressCheck, now.pileStressCheck);
        host.StoreCheckState(5, 0);
    }
    if (f[F::kPileModel])
        host.StoreCheckState(5, 0);
    if (f[F::kPileBoundary])
        host.StoreCheckState(5, 0);
    if (f[F::kBearingFormula]) {
        InitBearingFormulaDefaults(&g_BearingFormula, now.bearingFormulaKind);
        storeClear(host, {4, 5});
    }
    if (f[F::kOldTLoadVehicles]) {
        reloadTLoad(0, now.oldTLoadVehicles);
        clearDesignsUsing(host, {LiveLoadKind::kTLoadOld}, false);
    }
    if (f[F::kTLoadVehicles]) {
        reloadTLoad(1, now.tLoadVehicles);
        reloadTLoad(2, now.tLoadVehicles);
        clearDesignsUsing(host, {LiveLoadKind::kTLoadA, LiveLoadKind::kTLoadB}, false);
    }
    if (f[F::kGirderReactions])
        host.StoreCheckState(2, 0);
    if (f[F::kYoungModulus])
        host.StoreCheckState(1, 0);
    if (f[F::kTrialInterval])
        storeClearRange(host, 0, 3);
    for (int k = 0; k < 3; ++k)
        if (f[F::kDeflectionFirst + k])
            host.StoreCheckState(k, 0);
    if (f[F::kTrialPatternAlong])
        storeClearRange(host, 0, 8);
    if (f[F::kTrialPatternAcross])
        storeClearRange(host, 0, 8);
    if (f[F::kPileCalcType])
        storeClear(host, {4, 5});
    if (f[F::kGirderSupportInput])
        host.StoreCheckState(2, 0);
    if (f[F::kMachineryLoad])
        storeClearRange(host, 5, 8);
    if (f[F::kN2Method])
        storeClearRange(host, 4, 8);
    if (f[F::kFloorDeckSteel])
        storeClearRange(host, 0, 8);
}

bool OnCalcConditions(InputCommandHost& host, RecordDialog<SCalcConditions>& dialog) {
    SCalcConditions before{};
    if (!editRecord(g_CalcConditions, before, dialog))
        return false;
    // Compared with the record as handed in, not as the dialog first showed
    // it: a value the dialog forced on opening is a change like any other.
    applyConditionChanges(host, before, ComputeConditionChanges(before, g_CalcConditions));
    // Switching the automatic factor on, or new default T-loads, changes the
    // factors the checks used.
    const bool factorsChanged = RefreshTLoadBFactors(host);
    if (!sameBytes(before, g_CalcConditions)) {
        host.SetModifiedFlag();
        host.UpdateAllViews();
    } else if (factorsChanged) {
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
    if (!editRecord(g_SoilLayers, before, dialog))
        return false;
    const int result = CompareSoilLayers(&before, &g_SoilLayers);
    if (result == 0)
        return true;
    host.SetModifiedFlag();
    if (result == 1)
        host.StoreCheckState(4, 0);
    host.StoreCheckState(5, 0);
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
    SBearingFormula data = g_BearingFormula;
    if (!dialog.DoModal(which, kind, data))
        return false;
    g_BearingFormula = data;
    if (kind == codes::kBearingTerzaghi && before.tipShape != g_BearingFormula.tipShape)
        convertPileTips();
    if (sameBytes(before, g_BearingFormula))
        return true;
    host.SetModifiedFlag();
    storeClear(host, {4, 5});
    host.UpdateAllViews();
    return true;
}

// ---- live loads ----

bool IsLiveLoadKindEnabled(int design, int kind) {
    if (design < 0 || design >= kLiveLoadCheckCount || kind < 0 || kind >= kLiveLoadKindCount)
        return false;
    const SLiveLoadSetting& s = g_LiveLoadSettings[design];
    return LiveLoadCaseFlag(s, kLoadingParallel, kind) || LiveLoadCaseFlag(s, kLoadingOrthogonal, kind);
}

bool IsSameCrawlerCraneLoad(const SCrawlerCrane* a, const SCrawlerCrane* b) {
    const double va[] = {a->tumblerDistance, a->shoeWidth,  a->shoeSpacing,  a->selfWeight,       a->liftedLoad,
                         a->frontCentreRatio, a->sideShare, a->obliqueShare, a->obliqueCentreRatio};
    const double vb[] = {b->tumblerDistance, b->shoeWidth,  b->shoeSpacing,  b->selfWeight,       b->liftedLoad,
                         b->frontCentreRatio, b->sideShare, b->obliqueShare, b->obliqueCentreRatio};
    for (size_t i = 0; i < std::size(va); ++i)
        if (CompareTol(va[i], vb[i]) != 0)
            return false;
    return true;
}

bool IsSameTruckCraneLoad(const STruckCrane* a, const STruckCrane* b) {
    if (a->axleCount != b->axleCount)
        return false;
    // Every double of the record, from the vehicle weight to the last float
    // ratio, lies in one run after the name and the axle count.
    constexpr size_t first = offsetof(STruckCrane, vehicleWeight);
    constexpr size_t count = (sizeof(STruckCrane) - first) / sizeof(double);
    static_assert(first + count * sizeof(double) == sizeof(STruckCrane));
    static_assert(count == 3 + 6 + 6 + 5 + 6 + 4);
    const double* va = &a->vehicleWeight;
    const double* vb = &b->vehicleWeight;
    for (size_t i = 0; i < count; ++i)
        if (CompareTol(va[i], vb[i]) != 0)
            return false;
    return true;
}

bool RefreshTLoadBFactors(InputCommandHost& host) {
    if (g_CalcConditions.autoTLoadBFactor == 0)
        return false;
    const STLoad before = g_TLoads[kTLoadRecordB];
    CalcTLoadIncreaseFactor();
    if (CompareTLoad(&before, &g_TLoads[kTLoadRecordB]) == 0)
        return false;
    host.SetModifiedFlag();
    clearDesignsUsing(host, {LiveLoadKind::kTLoadB}, false);
    return true;
}

bool OnTLoad(InputCommandHost& host, int kind, RecordDialog<STLoad>& dialog) {
    if (kind < 0 || kind >= kTLoadRecordCount)
        return false;
    // The B dialog shows current factors. Automatic factors are derived from
    // the spans and every calculation brings them current itself, so doing so
    // here changes no result: no modified flag, nothing cleared, and Cancel
    // leaves the project as it was.
    if (kind == kTLoadRecordB)
        CalcTLoadIncreaseFactor();
    STLoad before{};
    if (!editRecord(g_TLoads[kind], before, dialog))
        return false;
    if (CompareTLoad(&before, &g_TLoads[kind]) == 0)
        return true;
    host.SetModifiedFlag();
    clearDesignsUsing(host, {kTLoadLiveKinds[kind]}, true);
    return true;
}

bool OnLLoad(InputCommandHost& host, int kind, RecordDialog<SLLoad>& dialog) {
    if (kind < 0 || kind >= kLLoadRecordCount)
        return false;
    SLLoad before{};
    if (!editRecord(g_LLoads[kind], before, dialog))
        return false;
    if (CompareLLoad(&before, &g_LLoads[kind]) == 0)
        return true;
    host.SetModifiedFlag();
    clearDesignsUsing(host, {kLLoadLiveKinds[kind]}, true);
    return true;
}

bool OnCrawlerCrane(InputCommandHost& host, RecordDialog<SCrawlerCrane>& dialog) {
    SCrawlerCrane before{};
    if (!editRecord(g_CrawlerCrane, before, dialog))
        return false;
    g_CrawlerCrane.reservedInt = g_CalcConditions.crawlerLoadMode;
    if (sameBytes(before, g_CrawlerCrane))
        return true;
    host.SetModifiedFlag();
    if (!IsSameCrawlerCraneLoad(&before, &g_CrawlerCrane))
        clearDesignsUsing(host, kCrawlerKinds, true);
    return true;
}

bool OnTruckCrane(InputCommandHost& host, RecordDialog<STruckCrane>& dialog) {
    STruckCrane before{};
    if (!editRecord(g_TruckCrane, before, dialog))
        return false;
    if (sameBytes(before, g_TruckCrane))
        return true;
    host.SetModifiedFlag();
    if (!IsSameTruckCraneLoad(&before, &g_TruckCrane))
        clearDesignsUsing(host, kTruckKinds, true);
    return true;
}

bool OnHandrailLoad(InputCommandHost& host, RecordDialog<SHandrailLoad>& dialog) {
    SHandrailLoad before{};
    if (!editRecord(g_HandrailLoad, before, dialog))
        return false;
    // The applied flags belong to the calculation, not to the input.
    constexpr size_t valueBytes = offsetof(SHandrailLoad, leftApplied);
    if (std::memcmp(&before, &g_HandrailLoad, valueBytes) == 0)
        return true;
    host.SetModifiedFlag();
    for (int check = 1; check <= 8; ++check)
        host.SetCheckState(check, 0);
    return true;
}
