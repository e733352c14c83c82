#include "engine/CalcPrechecks.h"
#include "engine/CalcFieldChecks.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFieldRules.h"
#include "data/ScreenFields.h"
#include "data/TrialInterval.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/CommandIds.h"
#include "engine/substructure/Bolt.h"
#include "engine/substructure/Bracing.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/AllowableStress.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <utility>
#include <string>

namespace codes = halvane::codes;

namespace {

// Input commands the refusals open.
namespace cmd = halvane::cmd;

// Live-load kinds the crane tests look at.
constexpr int kFirstCrawlerKind = 3;
constexpr int kLastCrawlerKind = 6;
constexpr int kTruckTravelKind = 7;
constexpr int kTruckWorkKind = 8;

// Loads other than point loads have an end; it must lie past this, m.
constexpr double kMinLoadEnd = 0.001;

constexpr const char* kMsgCrawlerCrane = "ｸﾛｰﾗｸﾚｰﾝの荷重ﾃﾞｰﾀを設定してください。";
constexpr const char* kMsgTruckTravel = "ﾄﾗｯｸｸﾚｰﾝ（走行時）の荷重ﾃﾞｰﾀを設定してください。";
constexpr const char* kMsgTruckWork = "ﾄﾗｯｸｸﾚｰﾝ（作業時）の荷重ﾃﾞｰﾀを設定してください。";
constexpr const char* kMsgFreeLoadOutside =
    "形状に対して不正な任意荷重位置が設定されています。\n任意荷重の載荷位置を設定してください｡";
constexpr const char* kMsgStartInAdjacentSpan =
    "載荷開始位置（Ｙ）が隣接スパン側にあります。\n\n『隣接スパンを考慮する』に設定するか載荷位置を変更してください｡";
constexpr const char* kMsgEndInAdjacentSpan =
    "載荷終了位置（Ｙ）が隣接スパン側にあります。\n\n『隣接スパンを考慮する』に設定するか載荷位置を変更してください｡";
constexpr const char* kMsgMainGirderAdjacentOnly =
    "主桁の設計では、隣接スパン内のみに任意荷重を設定することは出来ません。\n\n任意荷重の載荷位置を設定してください｡";
constexpr const char* kMsgDirectAllowableBearing =
    "[杭の設計]－[検討部材の設定] から許容支持力を入力してください。";
constexpr const char* kMsgDeformationModulus =
    "横方向地盤反力係数を自動計算する場合には、変形係数の入力値が必要です。\n\n変形係数の入力値を確認してください。";
constexpr const char* kMsgPileSecondMoment = "杭の検討部材の断面二次モーメント(i)に値を設定してください｡";
constexpr const char* kMsgPileRadius = "杭の検討部材の断面二次半径(R)に値を設定してください｡";
constexpr const char* kMsgPileModulus = "杭の検討部材の断面係数(Z)に値を設定してください｡";

int bounded(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

bool kindEnabled(const SLiveLoadSetting& setting, int kind) {
    return LiveLoadCaseFlag(setting, kLoadingParallel, kind) || LiveLoadCaseFlag(setting, kLoadingOrthogonal, kind);
}

CalcRefusal refuse(const char* message, int command) {
    return CalcRefusal{message, command};
}

// The structure as the shape screen admits it. A project file can hold any
// value; a span of kilometres would make the 5 mm walks of checks 0 to 3 run
// for hours, so such a file is sent back to the screen that fixes it.
std::string rangeMessage(const char* field, double lo, double hi) {
    char text[160];
    std::snprintf(text, sizeof text, "%sを %5.2lf ～ %5.2lf の範囲で入力してください。", field, lo, hi);
    return text;
}

std::string pairMessage(int i, const char* rule, double lo, double hi) {
    char text[320];
    std::snprintf(text, sizeof text, "No.%d ～ No.%d 間に不正な入力があります。\n\n", i, i + 1);
    std::string message = text;
    std::snprintf(text, sizeof text, rule, lo, hi);
    return message + text;
}

CalcRefusal checkPositions(const double* positions, int count, double lo, double hi, const char* rule) {
    for (int i = 1; i < count; ++i) {
        const double d = positions[i] - positions[i - 1];
        if (!std::isfinite(d) || !IsInRange(d, lo, hi))
            return CalcRefusal{pairMessage(i, rule, lo, hi), cmd::kShapeData};
    }
    return {};
}

CalcRefusal checkShapeGeometry() {
    const SShapeData& shape = g_ShapeData;
    if (CalcRefusal r = checkPositions(shape.girderPos, bounded(shape.girderCount, kMaxGirders), 0.3, 7.0,
                                       "主桁位置を主桁左端基準で入力してください。設置間隔（%.2lf ～ %.2lf）");
        r.refused())
        return r;
    const int piles = bounded(shape.pileCount, kMaxPiles);
    for (int i = 0; i < piles; ++i) {
        // The deck is at most 63 m wide (nine spacings of 7 m); a pile
        // hundreds of metres away from it is damage, not a design.
        if (!std::isfinite(shape.pilePos[i]) || std::fabs(shape.pilePos[i]) > 10.0 * 30.0)
            return CalcRefusal{"主桁位置と杭位置の配置に不正があります。入力値を確認してください。", cmd::kShapeData};
    }
    return checkPositions(shape.pilePos, piles, 0.3, 30.0,
                          "主桁左端基準で杭位置を入力してください。杭間隔（%.2lf ～ %.2lf）");
}

// The loading ranges as the live-load screen admits them: within the deck
// across and the girder line along. The walks of checks 0 to 3 sweep the
// train over the whole range, so a range of kilometres from a damaged file
// would make them run to their position limit in every case; it is sent
// back to the screen instead.
CalcRefusal checkLoadingRanges(int check) {
    const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
    const double extent[2] = {GetShapeExtent(0), GetShapeExtent(1)};
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
            if (!LiveLoadCaseFlag(setting, d, kind))
                continue;
            const double ranges[2][2] = {{setting.rangeStartAcross[d][kind], setting.rangeEndAcross[d][kind]},
                                         {setting.rangeStartAlong[d][kind], setting.rangeEndAlong[d][kind]}};
            for (int along = 0; along < 2; ++along) {
                const double start = ranges[along][0];
                const double end = ranges[along][1];
                if (std::isfinite(start) && std::isfinite(end) && IsRangeGiven(start, end) == 0)
                    continue;
                if (!std::isfinite(start) || !IsInRange(start, 0.0, extent[along]))
                    return CalcRefusal{rangeMessage("載荷範囲（開始）", 0.0, extent[along]),
                                       cmd::kLiveLoadSetting[check]};
                if (!std::isfinite(end) || !IsInRange(end, 0.0, extent[along]))
                    return CalcRefusal{rangeMessage("載荷範囲（終了）", 0.0, extent[along]),
                                       cmd::kLiveLoadSetting[check]};
            }
        }
    }
    return {};
}

// A young modulus shown as its screen shows it.
CalcRefusal checkBounds(const char* field, double value, FieldBounds b, int command) {
    if (!IsInRange(value, b.lower, b.upper))
        return CalcRefusal{rangeMessage(field, b.lower, b.upper), command};
    return {};
}

// A crane a live-load case uses must have been entered; its values are held
// to its screen's ranges by the field table.
CalcRefusal checkCranesEntered(int check) {
    const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
    bool crawler = false;
    for (int kind = kFirstCrawlerKind; kind <= kLastCrawlerKind; ++kind)
        crawler = crawler || kindEnabled(setting, kind);
    if (crawler && !IsNonZero(g_CrawlerCrane.selfWeight))
        return refuse(kMsgCrawlerCrane, cmd::kCrawlerCrane);
    if (kindEnabled(setting, kTruckTravelKind) && !IsNonZero(g_TruckCrane.vehicleWeight))
        return refuse(kMsgTruckTravel, cmd::kTruckCrane);
    if (kindEnabled(setting, kTruckWorkKind) && !IsNonZero(g_TruckCrane.workingWeight))
        return refuse(kMsgTruckWork, cmd::kTruckCrane);
    return {};
}

// All tests of one load before the next load's, in the order of the screen's
// fields: across (every check), along (not the floor system, which has no
// span to stand in), then the spans of the girder support and main girder.
CalcRefusal checkFreeLoad(int check, int i) {
    const SFreeLoads& loads = g_FreeLoads[check];
    const SShapeData& shape = g_ShapeData;
    const int command = cmd::kFreeLoads[check];
    const double across = GetShapeExtent(0);
    const double along = GetShapeExtent(1);
    const bool pointLoad = loads.type[i] == 0;

    if (!IsInRange(loads.startAcross[i], 0.0, across))
        return refuse(kMsgFreeLoadOutside, command);
    if (!pointLoad && !IsInRange(loads.endAcross[i], kMinLoadEnd, across))
        return refuse(kMsgFreeLoadOutside, command);
    if (check != kCheckFloorSystem && !IsInRange(loads.startAlong[i], 0.0, along))
        return refuse(kMsgFreeLoadOutside, command);
    if (check != kCheckFloorSystem && !pointLoad && !IsInRange(loads.endAlong[i], kMinLoadEnd, along))
        return refuse(kMsgFreeLoadOutside, command);

    const double spanEnd = shape.overhangLeft + shape.span;
    if (check == kCheckGirderSupport && GirderSupportLeavesOutAdjacentSpan()) {
        if (CompareTol(spanEnd, loads.startAlong[i]) < 0)
            return refuse(kMsgStartInAdjacentSpan, command);
        if (CompareTol(spanEnd, loads.endAlong[i]) < 0)
            return refuse(kMsgEndInAdjacentSpan, command);
    }
    if (check == kCheckMainGirder && MainGirderLoadStartsInAdjacentSpan(loads.startAlong[i]))
        return refuse(kMsgMainGirderAdjacentOnly, cmd::kFreeLoads[kCheckMainGirder]);

    return {};
}

constexpr unsigned kinds(std::initializer_list<int> list) {
    unsigned mask = 0;
    for (int kind : list)
        mask |= 1u << kind;
    return mask;
}

// One range test of a soil layer: the formula kinds that read the value, its
// row of the field table (the soil screen's bounds) and the message.
struct SoilTest {
    double (SSoilLayers::*values)[kMaxSoilLayers];
    unsigned formulaKinds;
    CheckFieldKey field;
    const char* message;
};

constexpr unsigned kNValueKinds =
    kinds({codes::kBearingMeyerhof, codes::kBearingOldRoadEarthwork, codes::kBearingSewerage,
           codes::kBearingHighwayEndBearing, codes::kBearingRoadEarthwork, codes::kBearingHighway1998,
           codes::kBearingColumnWall, codes::kBearingExpressway2003});
constexpr const char* kMsgNValue = "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\nＮ値の入力値を確認してください。";
// The soil screen admits depths of 0.01 to 99.9 m below the ground; every
// formula and the k_H search walk down to them, so a depth from a damaged
// file (or not a number) must not reach them.
constexpr const char* kMsgDepth = "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n深度の入力値を確認してください。";

// In the order they run on one layer, after the N value.
constexpr SoilTest kSoilTests[] = {
    {&SSoilLayers::unitWeight, kinds({codes::kBearingTerzaghi}), CheckFieldKey::SoilUnitWeight,
     "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n土の単位重量の入力値を確認してください。"},
    {&SSoilLayers::skinFriction, kinds({codes::kBearingTerzaghi}), CheckFieldKey::SoilSkinFriction,
     "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n周面摩擦力の入力値を確認してください。"},
    {&SSoilLayers::cohesion,
     kinds({codes::kBearingTerzaghi, codes::kBearingExpressway, codes::kBearingHighwayEndBearing,
            codes::kBearingHighwayFriction, codes::kBearingRoadEarthwork, codes::kBearingColumnWall,
            codes::kBearingExpressway2003}),
     CheckFieldKey::SoilCohesion, "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n粘着力の入力値を確認してください。"},
    {&SSoilLayers::bearing, kinds({codes::kBearingExpressway}), CheckFieldKey::SoilBearing,
     "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n地盤の支持力の入力値を確認してください。"},
    {&SSoilLayers::unconfinedStrength, kinds({codes::kBearingSewerage}), CheckFieldKey::SoilUnconfined,
     "土層ﾃﾞｰﾀに範囲外の値が見つかりました。\n\n一軸圧縮強さの入力値を確認してください。"},
};

bool formulaReads(unsigned formulaKinds, int formula) {
    return formula >= 0 && formula < 32 && (formulaKinds & (1u << formula)) != 0;
}

CalcRefusal checkLayerDepth(int layer) {
    const FieldBounds depth = BoundsOf(CheckFieldOf(CheckFieldKey::SoilDepth));
    if (!IsInRange(g_SoilLayers.depth[layer], depth.lower, depth.upper))
        return refuse(kMsgDepth, cmd::kSoilData);
    return {};
}

// Step 3 of the command for checks 4 and 5: the soil data when a formula
// reads them, else (direct input, or the forces at the tip of a supporting
// pile) the entered allowable bearing capacity of the pile design.
CalcRefusal checkBearingInput(int check) {
    const SCalcConditions& conditions = g_CalcConditions;
    if (conditions.bearingFormulaKind != codes::kBearingDirectInput && DetailedPileDesign())
        return CheckSoilDataBeforeCalc(check);
    if (check != kCheckPile || !DetailedPileDesign())
        return {};
    // Every pile member the check uses needs its capacity, the first one
    // whatever the count.
    for (int i = 0; i < std::max(1, bounded(g_CheckMemberCount[kCheckPile], kMaxCheckMembers)); ++i)
        if (!IsNonZero(g_PileMembers[kCheckPile - kCheckEmbedment][i].directAllowableBearing))
            return refuse(kMsgDirectAllowableBearing, 0);
    // A subgrade reaction computed from the soil walks the layers down in
    // 0.1 mm steps whatever gives the bearing capacity, so their depths
    // must be what the soil screen admits here as well.
    if (SubgradeReactionComputed()) {
        for (int layer = 0; layer < bounded(g_SoilLayers.layerCount, kMaxSoilLayers); ++layer)
            if (CalcRefusal refusal = checkLayerDepth(layer); refusal.refused())
                return refusal;
    }
    return {};
}

std::string memberInputMessage(int check, const char* what) {
    return "[" + std::string(halvane::LoadResourceString(halvane::str::kCheckTitleFirst + unsigned(check))) + "]－[検討部材の設定] から"
           + what + "を入力してください。";
}

struct SectionValue {
    double SMemberSection::*field;
    const char* name;
};

constexpr SectionValue kGirderSectionValues[] = {
    {&SMemberSection::sectionModulus, "断面係数"},
    {&SMemberSection::webArea, "ウェブ断面積"},
    {&SMemberSection::secondMoment, "断面二次モーメント"},
};
constexpr SectionValue kAxialSectionValues[] = {
    {&SMemberSection::area, "断面積"},
    {&SMemberSection::radiusOfGyration, "断面二次半径"},
};
constexpr SectionValue kPileSectionValues[] = {
    {&SMemberSection::area, "断面積"},
};

// The section values each check divides by, and the screen of its members.
// The floor system and the girder support test theirs with their engines'
// own messages; the bolts divide by a plate thickness (below).
struct CheckSections {
    std::span<const SectionValue> values;
    int command;
};

CheckSections sectionsOf(int check) {
    switch (check) {
    case kCheckMainGirder: return {kGirderSectionValues, cmd::kSuperstructureMembers[kCheckMainGirder]};
    case kCheckPile: return {kPileSectionValues, cmd::kPileMembers};
    case kCheckBracing: return {kAxialSectionValues, cmd::kBracingMembers};
    case kCheckHorizontalTie: return {kAxialSectionValues, cmd::kTieMembers};
    default: return {};
    }
}

// The plate a bolt bears on: the flange of a section turned on its weak
// axis, else the web.
CalcRefusal checkBoltPlates() {
    const int count = bounded(g_CheckMemberCount[kCheckBolt], kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        const SMemberSection& m = g_CheckMembers[kCheckBolt][i];
        const bool flange = IsWeakAxisSection(m.shapeType) != 0;
        if (!UsableDivisor(flange ? m.t2 : m.t1))
            return CalcRefusal{memberInputMessage(kCheckBolt, flange ? "ﾌﾗﾝｼﾞ厚" : "ｳｪﾌﾞ厚"), cmd::kBoltDesign};
    }
    return {};
}

// The pile members of the embedment check: the bearing formulas divide by
// the width and the tip area, and a missing perimeter drops the skin
// friction without a word.
CalcRefusal checkEmbedmentPiles() {
    const struct {
        double SPileMember::*field;
        const char* name;
    } values[] = {
        {&SPileMember::pileWidth, "杭幅"},
        {&SPileMember::tipArea, "杭先端面積"},
        {&SPileMember::perimeter, "杭周長"},
    };
    const int count = bounded(g_CheckMemberCount[kCheckEmbedment], kMaxCheckMembers);
    for (int i = 0; i < count; ++i)
        for (const auto& v : values)
            if (!UsableDivisor(g_PileMembers[0][i].*v.field))
                return CalcRefusal{memberInputMessage(kCheckEmbedment, v.name), cmd::kEmbedmentMembers};
    return {};
}

CalcRefusal checkMemberSections(int check) {
    if (check == kCheckBolt)
        return checkBoltPlates();
    if (check == kCheckEmbedment)
        return checkEmbedmentPiles();
    const CheckSections sections = sectionsOf(check);
    const int count = bounded(g_CheckMemberCount[check], kMaxCheckMembers);
    for (int i = 0; i < count; ++i)
        for (const SectionValue& v : sections.values)
            if (!UsableDivisor(g_CheckMembers[check][i].*v.field))
                return CalcRefusal{memberInputMessage(check, v.name), sections.command};
    return {};
}

// Young's modulus as its screen shows and admits it: 1e308 would make every
// deflection vanish and pass, a sliver of it make them absurd.
CalcRefusal checkYoungModulus(double youngModulus, int command) {
    return checkBounds("ﾔﾝｸﾞ係数", youngModulus * YoungModulusShownScale(), kYoungModulusShown, command);
}

// The floor system's and the girder support's own tests refuse a missing
// modulus where their members need one; a value outside the screen's range
// is refused here.
CalcRefusal checkConditionsYoungModulus() {
    if (g_CalcConditions.youngModulus == 0.0)
        return {};
    return checkYoungModulus(g_CalcConditions.youngModulus, cmd::kCalcConditions);
}

// The main girder's deflection divides by E I as the girder support's does.
CalcRefusal checkMainGirderInput() {
    if (!UsableDivisor(g_CalcConditions.youngModulus))
        return CalcRefusal{std::string(halvane::LoadResourceString(halvane::str::kSupportYoungModulus)),
                           cmd::kCalcConditions};
    if (CalcRefusal r = checkYoungModulus(g_CalcConditions.youngModulus, cmd::kCalcConditions); r.refused())
        return r;
    return checkMemberSections(kCheckMainGirder);
}

// Bracing and ties share their force among levels and sets (ties: levels and
// ties); a count of 0 that no screen has replaced yet would divide the force
// to nothing, and the angle of a brace divides by its width. Within the
// screen's ranges (field table) no brace stands upright enough to lose its
// force: the width is at least 0.3 m, the height at most 7 m.
CalcRefusal checkBracingInput() {
    const SBracingData& b = g_BracingData;
    if (b.tierCount < 1 || b.setCount < 1 || !UsableDivisor(b.horizontalDimension))
        return CalcRefusal{"斜材の設計条件に不正な値があります。\n\n幅、段数と組数の入力値を確認してください。",
                           cmd::kBracingConditions};
    return checkMemberSections(kCheckBracing);
}

CalcRefusal checkTieInput() {
    const STieData& t = g_TieData;
    if (t.tierCount < 1 || t.tieCount < 1)
        return CalcRefusal{"水平つなぎ材の設計条件に不正な値があります。\n\n段数と本数の入力値を確認してください。",
                           cmd::kTieConditions};
    return checkMemberSections(kCheckHorizontalTie);
}

// The bolts' allowable stresses, forces and sizes are held by the field
// table; the plate a bolt bears on divides here.
CalcRefusal checkBoltInput() {
    return checkMemberSections(kCheckBolt);
}

CalcRefusal checkEmbedmentInput() {
    return checkMemberSections(kCheckEmbedment);
}

// The allowable stresses the pile's stress check divides by, per mode: a
// zero one would drop its term (an Euler strength of 0 the amplification of
// the bending), and the member would pass. Computed ones are 0 only when an
// effective buckling length below its screen's range came from a file.
CalcRefusal checkPileAllowables() {
    struct Divisor {
        int slot;
        const char* name;
    };
    static constexpr Divisor kSimple[] = {{0, "許容軸方向圧縮応力度"}, {1, "許容曲げ圧縮応力度"}};
    static constexpr Divisor kStrong[] = {{0, "弱軸周りの許容軸方向圧縮応力度"},
                                          {1, "局部座屈を考慮しない許容曲げ圧縮応力度の上限値"},
                                          {2, "強軸周りのｵｲﾗｰの座屈強度"}};
    static constexpr Divisor kBoth[] = {{0, "弱軸周りの許容軸方向圧縮応力度"},
                                        {1, "局部座屈を考慮しない許容曲げ圧縮応力度の上限値"},
                                        {2, "弱軸周りのｵｲﾗｰの座屈強度"},
                                        {4, "強軸周りのｵｲﾗｰの座屈強度"},
                                        {5, "局部座屈を考慮しない強軸周りの許容曲げ応力度"}};
    const int mode = g_CalcConditions.pileStressCheck;
    const std::span<const Divisor> divisors = mode == 0   ? std::span<const Divisor>(kSimple)
                                              : mode == 1 ? std::span<const Divisor>(kStrong)
                                                          : std::span<const Divisor>(kBoth);
    const bool computed = AllowablesComputed();
    // A computed bending stress is 0 only beyond its formula's l / b: the
    // engine says so and judges the pile over its limit; asking for it would
    // send the engineer to a value the program computes.
    const int beyondFormulaSlot = computed ? PileBendingFromFlangeFixingSlot(mode) : -1;
    const int count = bounded(g_CheckMemberCount[kCheckPile], kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        for (const Divisor& d : divisors) {
            if (UsableDivisor(g_CheckAllowables[kCheckPile].allowable[i][d.slot]) || d.slot == beyondFormulaSlot)
                continue;
            const bool euler = d.slot == 2 || d.slot == 4;
            return CalcRefusal{memberInputMessage(kCheckPile, computed && euler ? "有効座屈長" : d.name),
                               cmd::kPileMembers};
        }
    }
    return {};
}

// Every stress check of the pile divides by the section's area and modulus
// and its lateral analysis by E I: a member without them would compute to no
// stress and pass, so they are tested whatever axes are checked.
CalcRefusal checkPileSections() {
    if (!DetailedPileDesign())
        return {};
    if (CalcRefusal refusal = CheckPileSectionInput(); refusal.refused())
        return refusal;
    if (CalcRefusal refusal = checkMemberSections(kCheckPile); refusal.refused())
        return refusal;
    if (!UsableDivisor(g_PileConditions.youngModulus))
        return CalcRefusal{"杭の設計条件のﾔﾝｸﾞ係数に値を設定してください｡", cmd::kPileConditions};
    return {};
}

CalcRefusal checkPileDivisors() {
    return DetailedPileDesign() ? checkPileAllowables() : CalcRefusal{};
}

// The engines' own limits: input whose results would mean nothing. They ask
// for a section value not entered in their own words, so they run before
// the field table holds the members to their grids' ranges.
CalcRefusal checkFloorSystemFormulas() {
    if (CalcRefusal r = checkConditionsYoungModulus(); r.refused())
        return r;
    const FloorInputProblem problem = CheckFloorSystemInput().problem;
    if (problem != FloorInputProblem::None)
        return CalcRefusal{FloorInputProblemMessage(problem), FloorInputProblemCommand(problem)};
    return {};
}

CalcRefusal checkGirderSupportFormulas() {
    const GirderSupportInputFault fault = FindGirderSupportInputFault();
    if (fault.messageId != 0)
        return CalcRefusal{std::string(halvane::LoadResourceString(unsigned(fault.messageId))), fault.command};
    return checkConditionsYoungModulus();
}

void calcPileDesign() {
    if (DetailedPileDesign())
        CalcPileDesign();
    else
        CalcPileDesignSimple();
}

void calcBracing() {
    (void)CalcBracing(&g_BracingData);
}

void calcHorizontalTie() {
    (void)CalcHorizontalTie(&g_TieData);
}

void calcBolts() {
    (void)CalcBoltCheck(&g_BoltData);
}

using InputTest = CalcRefusal (*)(int check);
using FinalTest = CalcRefusal (*)();

CalcRefusal noInputTest(int) {
    return {};
}

// Per check, in the order the command runs them: the input tests before the
// allowable stresses (the check's own, then its members' values that are
// not entered at all, then every field of the field table), whether the
// allowable stresses are computed (the intermediate piles and the embedment
// check have none), the tests after them, the engine, and whether the
// engine reports progress.
struct CheckCalculation {
    InputTest inputTest;
    FinalTest memberTest;  // may be null
    bool allowableStresses;
    FinalTest finalTest;   // may be null
    void (*engine)();
    bool progress;
};

constexpr CheckCalculation kCheckCalculations[kDesignCheckCount] = {
    {CheckLoadDataBeforeCalc, checkFloorSystemFormulas, true, nullptr, CalcFloorSystem, true},
    {CheckLoadDataBeforeCalc, checkMainGirderInput, true, nullptr, CalcMainGirder, true},
    {CheckLoadDataBeforeCalc, checkGirderSupportFormulas, true, nullptr, CalcGirderSupport, true},
    {CheckLoadDataBeforeCalc, nullptr, false, nullptr, CalcPileMaxReaction, true},
    {checkBearingInput, checkEmbedmentInput, false, nullptr, CalcEmbedmentLength, false},
    {checkBearingInput, checkPileSections, true, checkPileDivisors, calcPileDesign, false},
    {noInputTest, checkBracingInput, true, nullptr, calcBracing, false},
    {noInputTest, checkTieInput, true, nullptr, calcHorizontalTie, false},
    {noInputTest, checkBoltInput, true, nullptr, calcBolts, false},
};

bool validCheck(int check) {
    return check >= 0 && check < kDesignCheckCount;
}

} // namespace

CalcRefusal CheckLoadDataBeforeCalc(int check) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return {};
    // A crane a case uses is asked for before its values are tested.
    if (CalcRefusal refusal = checkCranesEntered(check); refusal.refused())
        return refusal;
    // The spans and the loads' values before anything walks the trains or
    // the spans: the position tests take the structure's extent.
    if (CalcRefusal refusal = checkFieldTable(check, false); refusal.refused())
        return refusal;
    if (CalcRefusal refusal = checkShapeGeometry(); refusal.refused())
        return refusal;
    if (CalcRefusal refusal = checkLoadingRanges(check); refusal.refused())
        return refusal;
    // The floor search records at most 20 loads on one girder spacing.
    if (check == kCheckFloorSystem && !FloorLoadsFitOneSpacing(nullptr, nullptr))
        return CalcRefusal{"１つの主桁間隔に載る活荷重が20を超えるため、床組を計算できません。"
                           "活荷重の載荷範囲、載荷台数または主桁位置を確認してください。",
                           cmd::kLiveLoadSetting[check]};
    const int count = bounded(g_FreeLoads[check].count, kMaxFreeLoads);
    for (int i = 0; i < count; ++i) {
        if (CalcRefusal refusal = checkFreeLoad(check, i); refusal.refused())
            return refusal;
    }
    return checkFieldRules(check);
}

CalcRefusal CheckSoilDataBeforeCalc(int check) {
    const SSoilLayers& soil = g_SoilLayers;
    const int formula = g_CalcConditions.bearingFormulaKind;
    // N within the soil screen's range under this formula (from 0 for three
    // formulas, from 1 for the others).
    const FieldBounds n = BoundsOf(CheckFieldOf(SoilNValueKey(formula)));
    const bool computedKH = SubgradeReactionComputed();
    double moduli = 0.0;
    const int layers = bounded(soil.layerCount, kMaxSoilLayers);
    for (int layer = 0; layer < layers; ++layer) {
        if (CalcRefusal refusal = checkLayerDepth(layer); refusal.refused())
            return refusal;
        if (formulaReads(kNValueKinds, formula)
            && !IsInRange(soil.nValue[layer], n.lower, n.upper))
            return refuse(kMsgNValue, cmd::kSoilData);
        for (const SoilTest& test : kSoilTests) {
            if (formulaReads(test.formulaKinds, formula)
                && !IsInRange((soil.*test.values)[layer], BoundsOf(CheckFieldOf(test.field)).lower,
                              BoundsOf(CheckFieldOf(test.field)).upper))
                return refuse(test.message, cmd::kSoilData);
        }
        if (computedKH)
            moduli += soil.deformationModulus[layer];
    }
    if (check == kCheckPile && computedKH && CompareTol(moduli, 0.0) <= 0)
        return refuse(kMsgDeformationModulus, cmd::kSoilData);
    return {};
}

CalcRefusal CheckPileSectionInput() {
    const bool bothAxes = g_CalcConditions.pileStressCheck == 2;
    const int count = bounded(g_CheckMemberCount[kCheckPile], kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        const SMemberSection& m = g_CheckMembers[kCheckPile][i];
        if (!UsableDivisor(m.secondMoment))
            return refuse(kMsgPileSecondMoment, cmd::kPileMembers);
        if (!UsableDivisor(m.radiusOfGyration))
            return refuse(kMsgPileRadius, cmd::kPileMembers);
        if (!UsableDivisor(m.sectionModulus))
            return refuse(kMsgPileModulus, cmd::kPileMembers);
        if (!bothAxes)
            continue;
        if (!UsableDivisor(m.secondMomentOther))
            return refuse(kMsgPileSecondMoment, cmd::kPileMembers);
        if (!UsableDivisor(m.radiusOfGyrationOther))
            return refuse(kMsgPileRadius, cmd::kPileMembers);
        if (!UsableDivisor(m.sectionModulusOther))
            return refuse(kMsgPileModulus, cmd::kPileMembers);
    }
    return {};
}

CalcRefusal prepareCheckCalculation(int check) {
    if (!validCheck(check))
        return {};
    const CheckCalculation& calc = kCheckCalculations[check];
    // Automatic T-load (B) factors follow the spans as they are now, whatever
    // a file stored or a screen last showed: results never depend on either.
    CalcTLoadIncreaseFactor();
    LoadAllowableStressTables();
    if (CalcRefusal refusal = calc.inputTest(check); refusal.refused())
        return refusal;
    // The common screens' fields the check reads (the loads' were tested
    // with the input of checks 0 to 3, the bearing formula's are here).
    if (check >= kLiveLoadCheckCount) {
        if (CalcRefusal refusal = checkFieldTable(check, false); refusal.refused())
            return refusal;
        if (CalcRefusal refusal = checkFieldRules(check); refusal.refused())
            return refusal;
    }
    if (calc.memberTest)
        if (CalcRefusal refusal = calc.memberTest(); refusal.refused())
            return refusal;
    // Before the allowable stresses, which a thickness or length outside
    // its screen's range would compute to nothing.
    if (CalcRefusal refusal = checkFieldTable(check, true); refusal.refused())
        return refusal;
    // -1 (entered by hand) keeps the entered values.
    if (calc.allowableStresses)
        (void)CalcAllowableStresses(&g_CheckAllowables[check], check);
    if (calc.finalTest)
        return calc.finalTest();
    return {};
}

bool runCheckEngine(int check) {
    if (!validCheck(check))
        return false;
    // The bolts linked to the girder support's shear follow its new result;
    // the bolt check, which read the old one, is then no longer calculated.
    const LinkedBoltShear linked = check == kCheckGirderSupport ? FindLinkedBoltShear() : LinkedBoltShear{};
    kCheckCalculations[check].engine();
    if (!FollowLinkedBoltShear(linked))
        return false;
    g_CheckState[kCheckBolt] = 0;
    return true;
}

bool reportsCalcProgress(int check) {
    return validCheck(check) && kCheckCalculations[check].progress;
}

int checkStateAfterCalculation(int check) {
    return validCheck(check) ? EvaluateCheckOutcome(check) : 0;
}

bool calculateCommandEnabled(int check) {
    if (!validCheck(check))
        return false;
    if (check == kCheckEmbedment && !DetailedPileDesign())
        return false;
    return IsCheckInputComplete(check) != 0;
}

CalcRefusal calculateCheck(int check) {
    if (!validCheck(check))
        return {};
    // A refused check's chapter and the input listing still print the factors.
    CalcTLoadIncreaseFactor();
    // The window greys the command out; a tool says why nothing happened.
    if (!calculateCommandEnabled(check))
        return CalcRefusal{"この検討の計算に必要な入力が揃っていません。", 0};
    if (CalcRefusal refusal = prepareCheckCalculation(check); refusal.refused())
        return refusal;
    (void)runCheckEngine(check);
    g_CheckState[check] = checkStateAfterCalculation(check);
    return {};
}
