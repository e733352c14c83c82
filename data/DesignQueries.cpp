/*
 * Answers questions about the global design input records and derives a few entries from member
 * sections. The queries read the globals directly and change nothing, so an answer holds only
 * until a record is edited. Small predicates at the end give one meaning to each stored choice,
 * and larger functions such as IsCheckInputComplete and MemberSettingsDiffer build on them. The
 * fillers near the end write to a caller's record or, in SumFloorMiscLoads, to the main girder's
 * dead loads. Lengths and weights are scaled or rounded by g_UnitSystem, which must match the data
 * in the records.
 */
#include "data/DesignQueries.h"

#include "data/DesignCodes.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Text.h"

#include <string>

namespace str = halvane::str;

namespace {

using halvane::codes::kBearingColumnWall;
using halvane::codes::kBearingDirectInput;
using halvane::codes::kCircularTip;
using halvane::codes::kBothAxes;
constexpr int kSand = 0;
constexpr int kClay = 1;
constexpr const char* kMiscLoadName = "雑荷重";

// Counts in the records come from project files: bound them by their arrays.
int bounded(int count, int capacity) {
    // With a capacity of 10, a count of -1 becomes 0 and 40 becomes 10, so loops over the result
    // stay inside the array.
    return count < 0 ? 0 : (count > capacity ? capacity : count);
}

bool isZero(double x) { return !IsNonZero(x); }
bool same(double a, double b) { return CompareTol(a, b) == 0; }

// Dead-load intensities are printed with 3 decimals in tf, 2 in kN.
int deadLoadDecimals() { return g_UnitSystem == 1 ? 2 : 3; }

// The names are looked up by offset from kSectionNameFirst, so the string ids must stay
// consecutive and in the order of the shape types. A negative type yields an empty name.
std::string shapeName(int shapeType) {
    if (shapeType < 0)
        return {};
    return std::string(halvane::LoadResourceString(str::kSectionNameFirst + static_cast<unsigned>(shapeType)));
}

// Looks only at the height of the first member, so further members may still be blank. The index
// is not tested here; callers pass a check constant or a case already matched.
bool completeMember(int check) { return IsNonZero(g_CheckMembers[check][0].H) != 0; }
// The second girder's position stands for the whole line: it is 0 until a second girder is placed.
bool completeGirders() { return IsNonZero(g_ShapeData.girderPos[1]) != 0; }
bool completePiles() { return PilesEntered(g_ShapeData.pileCount, g_ShapeData.pilePos); }

} // namespace

int GetDesignSelector(int kind) {
    const SCalcConditions& c = g_CalcConditions;
    switch (kind) {
    case 0: return c.overhangMethodAlong;
    case 1: return c.overhangMethodAcross;
    case 2: return c.considerAdjacentSpan;
    case 3: return c.tLoadWheelMode;
    case 4: return c.crawlerLoadMode;
    case 5: return c.autoAllowableStress;
    case 6: return c.bendingVariant;
    case 7: return c.pileStressCheck;
    case 8: return c.pileModel;
    case 9: return c.pileBoundary;
    case 10: return c.bearingFormulaKind;
    case 11: return c.oldTLoadVehicles;
    case 12: return c.tLoadVehicles;
    case 13: return c.computeGirderReactions != 0 ? 1 : 0;
    default: return 0;
    }
}

// Piles at 0 and 0 count as not entered, piles at 0 and 3.0 as entered. The count and null tests
// come first, so pilePos[1] is read only when a second pile is claimed.
bool PilesEntered(int pileCount, const double* pilePos) {
    return pileCount > 1 && pilePos != nullptr && CompareTol(pilePos[1], pilePos[0]) > 0;
}

// Each case lists the least input its check needs, tested on the first member or entry rather than
// on all of them. An unknown check gives 0, the same answer as incomplete input.
int IsCheckInputComplete(int check) {
    const SShapeData& s = g_ShapeData;
    const SCalcConditions& c = g_CalcConditions;
    switch (check) {
    case kCheckFloorSystem:
        return completeGirders() && completeMember(check);
    case kCheckMainGirder:
        return completeGirders() && IsNonZero(s.span) && completeMember(check);
    case kCheckGirderSupport:
        return completeGirders() && IsNonZero(s.span) && completePiles() && completeMember(check) &&
               IsNonZero(g_CheckDeadLoads[check].girderSelfWeight.H);
    case kCheckIntermediatePile:
        return completeGirders() && IsNonZero(s.span) && completePiles() &&
               IsNonZero(g_CheckDeadLoads[check].girderSelfWeight.H) &&
               IsNonZero(g_CheckDeadLoads[check].supportSelfWeight.H);
    case kCheckEmbedment:
        // Direct input of the bearing capacity makes this check permanently incomplete, as there
        // is then no embedment to find.
        return c.bearingFormulaKind != kBearingDirectInput && completeMember(check) &&
               IsNonZero(g_PileMembers[0][0].pileWidth) && g_SoilLayers.layerCount != 0;
    case kCheckPile:
        // Forces at the tip of a supporting pile need no further input.
        if (!DetailedPileDesign())
            return 1;
        // An entered k_H is required only when it is not computed from the soil. Soil layers are
        // likewise waived when the bearing capacity is entered directly.
        return (SubgradeReactionComputed() || IsNonZero(g_PileConditions.kH)) && completeMember(check) &&
               IsNonZero(g_PileMembers[1][0].pileWidth) &&
               (c.bearingFormulaKind == kBearingDirectInput || g_SoilLayers.layerCount != 0);
    case kCheckBracing:
        return completeMember(check) && IsNonZero(g_BracingData.horizontalDimension);
    case kCheckHorizontalTie:
        return completeMember(check) && IsNonZero(g_TieData.horizontalDimension);
    case kCheckBolt:
        return completeMember(check);
    default:
        return 0;
    }
}

// The width is the last girder's position as stored, without subtracting the first: girders at 0,
// 2 and 5 give 5. With no girders it is 0.
double GetShapeExtent(int along) {
    const SShapeData& s = g_ShapeData;
    if (along != 0)
        return s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    const int girders = bounded(s.girderCount, kMaxGirders);
    return girders > 0 ? s.girderPos[girders - 1] : 0.0;
}

int HasOverhang() {
    return IsNonZero(g_ShapeData.overhangLeft) || IsNonZero(g_ShapeData.overhangRight) ? 1 : 0;
}

int GirdersOutsidePiles(int n) {
    const SShapeData& s = g_ShapeData;
    const int girders = bounded(s.girderCount, kMaxGirders);
    const int piles = bounded(s.pileCount, kMaxPiles);
    if (n < 2 || girders == 0 || piles == 0)
        return 0;
    // Compares only the ends of each line, so positions must ascend. Girders from 0 to 6 over
    // piles from 0.5 to 5.5 give 1. No tolerance applies here, unlike in GirdersAbovePiles.
    return s.girderPos[0] < s.pilePos[0] || s.girderPos[girders - 1] > s.pilePos[piles - 1] ? 1 : 0;
}

// Pairs girder i with pile i, so an extra pile is accepted after the last girder but one in
// between breaks the match. With no girders the loop has nothing to reject and the result is 1.
int GirdersAbovePiles() {
    const SShapeData& s = g_ShapeData;
    const int girders = bounded(s.girderCount, kMaxGirders);
    if (bounded(s.pileCount, kMaxPiles) < girders)
        return 0;
    for (int i = 0; i < girders; ++i)
        if (!same(s.girderPos[i], s.pilePos[i]))
            return 0;
    return 1;
}

double GetPileSpacing(int check) {
    const SShapeData& s = g_ShapeData;
    const int piles = bounded(s.pileCount, kMaxPiles);
    if ((check != kCheckBracing && check != kCheckHorizontalTie) || piles < 2)
        return 0.0;
    // Seeds the result with the first spacing, which needs the two piles ensured above. Piles at
    // 0, 2 and 5 have spacings 2 and 3: bracing gets 2, the horizontal tie 3.
    double result = s.pilePos[1] - s.pilePos[0];
    for (int i = 1; i < piles - 1; ++i) {
        const double d = s.pilePos[i + 1] - s.pilePos[i];
        if (check == kCheckBracing ? d < result : d > result)
            result = d;
    }
    return result;
}

double GetMaxBracingHeight() {
    const double* h = g_ShapeData.bracingHeight;
    double result = h[0];
    for (int i = 1; i < 3; ++i)
        if (h[i] > result)
            result = h[i];
    return result;
}

// Counts non-zero heights wherever they stand, so 3, 0, 2 gives 2 levels. The sum relies on
// IsNonZero yielding 0 or 1.
int CountBracingLevels() {
    int count = 0;
    for (int i = 0; i < 3; ++i)
        count += IsNonZero(g_ShapeData.bracingHeight[i]);
    return count;
}

int CountMiscDeadLoads(int check) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return 0;
    const SCheckDeadLoad& d = g_CheckDeadLoads[check];
    const int count = bounded(d.miscCount, kMaxMiscDeadLoads);
    // One load with an intensity is enough to return the full count, so blank entries before it
    // keep their positions. With three loads and only the last filled, the result is 3.
    for (int i = 0; i < count; ++i)
        if (IsNonZero(d.misc[i].intensity))
            return count;
    return 0;
}

bool LiveLoadCaseFlag(const SLiveLoadSetting& setting, int direction, int kind) {
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return false;
    // Filters out a stored flag before it is read, so callers that loop over both directions need
    // no L-load test of their own.
    if (direction != kLoadingParallel && halvane::codes::isLLoad(kind))
        return false;
    return setting.enabled[direction][kind] == 1;
}

bool BracingInCompression(const SBracingData& bracing) {
    return bracing.memberForceKind == 1;
}

bool TipNEntered(const SSoilLayers& soil) {
    return soil.n1n2Entered == 1;
}

bool FrictionFromN(const SSoilLayers& soil, int layer) {
    // The range tests run before the array access, so a bad layer number is simply false.
    return layer >= 0 && layer < kMaxSoilLayers && soil.frictionFromN[layer] == 1;
}

bool SmallNFrictionConsidered(const SSoilLayers& soil) {
    return soil.smallNFriction == 1;
}

int CountEnabledLoadCases(int check) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return 0;
    int count = 0;
    for (int d = 0; d < kLoadingDirectionCount; ++d)
        for (int k = 0; k < kLiveLoadKindCount; ++k)
            count += LiveLoadCaseFlag(g_LiveLoadSettings[check], d, k) ? 1 : 0;
    return count;
}

// Only neighbouring values are compared. For kind 0, 5, 5, 8 gives 1 and 5, 8, 8 gives 2, while 5,
// 8, 5 gives 3 although its outer values match.
int ClassifyTLoadPattern(int kind) {
    if (kind < 0 || kind >= kTLoadRecordCount)
        return 0;
    const double* w = g_TLoads[kind].loadData;
    if (kind != 0)
        return same(w[0], w[1]) ? 0 : 1;
    if (same(w[0], w[1]))
        return same(w[1], w[2]) ? 0 : 1;
    return same(w[1], w[2]) ? 2 : 3;
}

int GetPileTipShape() { return g_BearingFormula.tipShape; }

int IsTipRectangleUnused() {
    return g_BearingFormula.tipShape == kCircularTip || g_CalcConditions.bearingFormulaKind == kBearingColumnWall
               ? 1
               : 0;
}

int GetSoilKindMask() {
    const SSoilLayers& soil = g_SoilLayers;
    bool sand = false;
    bool clay = false;
    for (int i = 0; i < bounded(soil.layerCount, kMaxSoilLayers); ++i) {
        sand = sand || soil.soilType[i] == kSand;
        clay = clay || soil.soilType[i] == kClay;
    }
    // Without clay the answer is 0x01 even when there are no layers, so that value does not prove
    // that sand is present.
    if (clay)
        return sand ? 0x11 : 0x10;
    return 0x01;
}

int HasPileProjection() { return g_PileConditions.projection > 0.0 ? 1 : 0; }

// Takes one flange thickness off each end of the height: H 300, t1 10 and t2 15 give 270 x 10 =
// 2700, in the square of the input unit.
double ComputeWebArea(double H, double t1, double t2) { return (H - 2.0 * t2) * t1; }

int MemberSettingsDiffer(const SCheckAllowables* a, const SCheckAllowables* b) {
    if (!same(a->flangeFixingDistance, b->flangeFixingDistance) || !same(a->bucklingLength, b->bucklingLength) ||
        !same(a->increaseFactor, b->increaseFactor))
        return 1;
    // The mode comes from the current global conditions, not from the two records, so the same
    // pair can compare differently after the setting changes. The loop covers the full capacity,
    // including members beyond the count in use.
    const bool automatic = AllowablesComputed();
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        if (automatic && a->steelGrade[m] != b->steelGrade[m])
            return 1;
        if (automatic == 0 && DoubleArraysDiffer(a->allowable[m], b->allowable[m], 4))
            return 1;
    }
    return 0;
}

void MakeMemberDeadLoad(const SMemberSection* m, SSelfWeightEntry* e) {
    setSectionName(*e, halvane::text::toCp932(shapeName(m->shapeType)));
    e->H = m->H;
    e->B = m->B;
    e->t1 = m->t1;
    e->t2 = m->t2;
    // The factor turns kg into t, or N into kN. A unit weight of 49.9 in conventional units
    // becomes 0.0499 and is stored as 0.050.
    e->intensity = IsNonZero(m->B) ? RoundToDecimals(m->unitWeight * 0.001, deadLoadDecimals()) : 0.0;
}

void MakeFloorMemberDeadLoad(const SMemberSection* m, SMiscDeadLoad* e) {
    halvane::text::setFieldUtf8(e->name, sizeof e->name, shapeName(m->shapeType) + " (床組)");
    // With the width in mm no factor is needed, since the thousandths cancel: 200 kgf/m over 1000
    // mm is 0.2 tf/m2. The width test also prevents a division by zero.
    e->intensity = IsNonZero(m->B) ? RoundToDecimals(m->unitWeight / m->B, deadLoadDecimals()) : 0.0;
}

// Replaces the main girder's load 1 and leaves its load 0 as it was. The count becomes 2 even when
// the sum is 0.
void SumFloorMiscLoads(int count) {
    const SCheckDeadLoad& floor = g_CheckDeadLoads[kCheckFloorSystem];
    double sum = 0.0;
    for (int i = 0; i < bounded(count, kMaxMiscDeadLoads); ++i)
        sum += floor.misc[i].intensity;
    SCheckDeadLoad& girder = g_CheckDeadLoads[kCheckMainGirder];
    halvane::text::setFieldUtf8(girder.misc[1].name, sizeof girder.misc[1].name, kMiscLoadName);
    girder.misc[1].intensity = sum;
    girder.miscCount = 2;
}

// Mode 0 leaves dst entries beyond the copied count untouched; the new miscCount hides them. Mode
// 1 skips src's load 0, so 0.5, 0.2, 0.1 sums to 0.3, and dst keeps its own load 0.
void CopyMiscLoads(const SCheckDeadLoad* src, SCheckDeadLoad* dst, int mode) {
    const int count = bounded(src->miscCount, kMaxMiscDeadLoads);
    if (mode == 0) {
        dst->miscCount = count;
        for (int i = 0; i < count; ++i)
            dst->misc[i] = src->misc[i];
    } else if (mode == 1) {
        double sum = 0.0;
        for (int i = 1; i < count; ++i)
            sum += src->misc[i].intensity;
        halvane::text::setFieldUtf8(dst->misc[1].name, sizeof dst->misc[1].name, kMiscLoadName);
        dst->misc[1].intensity = sum;
        dst->miscCount = 2;
    }
}

void FillPileTipFromSection(const SMemberSection* section, SPileMember* pile, int force) {
    if (isZero(section->H))
        return;
    const double H = section->H;
    const double B = section->B;
    // The pile screens show cm and cm2 in conventional units, mm and mm2 in SI.
    const bool conventional = g_UnitSystem != 1;
    // Section dimensions are in mm. In conventional units, H 300 and B 305 give an area of 915 cm2
    // and a perimeter of 121 cm; the width is 30 cm, or 30.5 cm when the pile is designed about
    // both axes.
    const double length = conventional ? 0.1 : 1.0;
    const double area = conventional ? 0.01 : 1.0;
    const bool unused = IsTipRectangleUnused() != 0;
    const struct {
        double* field;
        double value;
    } values[] = {
        {&pile->pileWidth, (g_CalcConditions.pileStressCheck == kBothAxes ? B : H) * length},
        {&pile->pileWidthOther, H * length},
        {&pile->tipArea, H * B * area},
        {&pile->perimeter, 2.0 * (H + B) * length},
    };
    // When the tip needs no rectangle, force clears all four fields. Without force, a non-zero
    // value already in the record survives, whether it was typed in or filled earlier.
    for (const auto& v : values)
        if (isZero(*v.field) || force != 0)
            *v.field = unused ? 0.0 : v.value;
}

// Both arrays must have room for kMaxCheckMembers entries. Row 0 of g_PileMembers belongs to the
// embedment check, row 1 to the pile check.
void CopyEmbedmentMembers(int* count, SMemberSection members[], SPileMember piles[]) {
    *count = bounded(g_CheckMemberCount[kCheckEmbedment], kMaxCheckMembers);
    for (int i = 0; i < *count; ++i) {
        members[i] = g_CheckMembers[kCheckEmbedment][i];
        piles[i] = g_PileMembers[0][i];
        // Changes only the caller's copy; the global pile record keeps its own embedment length.
        piles[i].embedmentLength = piles[i].requiredEmbedment;
    }
}

bool LiveLoadKindInUse(int check, int kind) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return false;
    const SLiveLoadSetting& s = g_LiveLoadSettings[check];
    return LiveLoadCaseFlag(s, kLoadingParallel, kind) || LiveLoadCaseFlag(s, kLoadingOrthogonal, kind);
}

// Only 1 means computed; other values mean entered. The built-in defaults set it to 1.
bool AllowablesComputed() {
    return g_CalcConditions.autoAllowableStress == 1;
}

bool SubgradeReactionComputed() {
    return g_CalcConditions.kHMode == 1;
}

// Here 0 is the true case, so a zero-filled conditions record selects the detailed design.
// DeckPlateFloor works the same way, whereas SubgradeReactionComputed and GirderShareAsRatio are
// false for such a record.
bool DetailedPileDesign() {
    return g_CalcConditions.pileCalcType == 0;
}

bool GirderReactionsComputed() {
    return g_CalcConditions.computeGirderReactions == 1;
}

bool DeckPlateFloor() {
    return g_CalcConditions.floorDeckSteel == 0;
}

bool GirderShareAsRatio() {
    return g_CalcConditions.girderSupportInputMode == 1;
}
