#include "data/ScreenFieldRules.h"

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFields.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace str = halvane::str;

namespace {

using C = SCalcConditions;

// In record order. The bending variant no screen edits keeps the two values
// the engine tells apart; k_H's mode is the pile screen's list.
const ChoiceField kConditionChoices[] = {
    {"張り出し部における計算方法（主桁方向）", &C::overhangMethodAlong, 0, 2},
    {"張り出し部における計算方法（主桁直角方向）", &C::overhangMethodAcross, 0, 2},
    {"隣接ｽﾊﾟﾝに載荷する荷重の影響を考慮する", &C::considerAdjacentSpan, 0, 2},
    {"Ｔ荷重(Ａ,Ｂ)の輪荷重の扱い", &C::tLoadWheelMode, 0, 2},
    {"ｸﾛｰﾗｸﾚｰﾝ荷重の扱い", &C::crawlerLoadMode, 0, 2},
    {"許容応力度を自動計算する", &C::autoAllowableStress, 0, 2},
    {"曲げ応力度の照査式", &C::bendingVariant, 0, 2},
    {"応力度照査", &C::pileStressCheck, 0, 3},
    {"杭のﾓﾃﾞﾙ", &C::pileModel, 0, 2},
    {"境界条件", &C::pileBoundary, 0, 3},
    {"極限支持力算出式", &C::bearingFormulaKind, 0, halvane::codes::kBearingFormulaKindCount},
    {"Ｔ荷重(旧)の載荷台数", &C::oldTLoadVehicles, 1, 3},
    {"Ｔ荷重(Ａ,Ｂ)の載荷台数", &C::tLoadVehicles, 1, 3},
    {"桁受けの主桁反力を計算で算出する", &C::computeGirderReactions, 0, 2},
    {"ﾄﾗｲｱﾙﾊﾟﾀｰﾝ（主桁直角方向）", &C::trialPatternAcross, 0, 2},
    {"ﾄﾗｲｱﾙﾊﾟﾀｰﾝ（主桁方向）", &C::trialPatternAlong, 0, 2},
    {"杭の計算タイプ", &C::pileCalcType, 0, 2},
    {"桁受け設計時の単位選択", &C::girderSupportInputMode, 0, 2},
    {"横方向地盤反力係数", &C::kHMode, 0, 2},
    {"水平荷重のタイプ<建設用重機の場合>", &C::machineryHorizontalLoad, 0, 2},
    {"N2の考え方", &C::n2Method, 0, 3},
    {"割増係数を自動計算する", &C::autoTLoadBFactor, 0, 2},
    {"床組の設計", &C::floorDeckSteel, 0, 2},
    {"Ｈ鋼による補強", &C::reinforceWithHSection, 0, 2},
};

} // namespace

std::span<const ChoiceField> ConditionChoiceFields() {
    return kConditionChoices;
}

bool InChoiceList(const ChoiceField& field, int value) {
    return value >= field.first && value - field.first < field.count;
}

const ChoiceField* ConditionChoiceOf(int32_t SCalcConditions::*value) {
    for (const ChoiceField& f : kConditionChoices)
        if (f.value == value)
            return &f;
    return nullptr;
}

const ChoiceField* ConditionChoiceOutsideList(const SCalcConditions& conditions) {
    for (const ChoiceField& f : kConditionChoices)
        if (!InChoiceList(f, conditions.*f.value))
            return &f;
    return nullptr;
}

// ---- the rules as predicates on the screens' records ----

bool LoadingRangeInOrder(double start, double end) {
    return PairState(start, end) == 0 || CompareTol(start, end) == -1;
}

bool FreeLoadInOrder(double start, double end) {
    return CompareTol(start, end) == -1;
}

bool FreeLoadSpansALength(double start, double end) {
    return CompareTol(start, end) != 0;
}

bool FreeLoadShareGiven(double share) {
    return IsNonZero(share) != 0;
}

// A plain comparison: the margin itself is the tolerance.
bool CrawlerShoesLeaveAGap(const SCrawlerCrane& crane) {
    return crane.shoeSpacing - crane.shoeWidth > 0.001;
}

bool WheelWithinTread(double contactWidth, double treadWidth) {
    return CompareTol(contactWidth, treadWidth) == -1;
}

bool AxlesClearContact(double axleSpacing, double contactLength) {
    return CompareTol(contactLength, axleSpacing) == -1;
}

bool SharesSumToOne(double sum) {
    return CompareTol(1.0, sum) == 0;
}

double AxleShareSum(const STruckCrane& crane) {
    double sum = 0.0;
    for (int i = 0; i < std::clamp(crane.axleCount, 0, kMaxTruckAxles); ++i)
        sum += crane.axleLoadRatio[i];
    return sum;
}

double FloatShareSum(const STruckCrane& crane) {
    double sum = 0.0;
    for (double share : crane.floatLoadRatio)
        sum += share;
    return sum;
}

bool FloatWithinSpacing(const STruckCrane& crane, bool across) {
    return across ? CompareTol(crane.floatSpacingAcross, crane.floatContactWidth) == 1
                  : CompareTol(crane.floatSpacingAlong, crane.floatContactLength) == 1;
}

namespace {

std::string format(const char* text, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* text, ...) {
    char out[512];
    va_list args;
    va_start(args, text);
    std::vsnprintf(out, sizeof out, text, args);
    va_end(args);
    return out;
}

} // namespace

std::string LoadingRangeOrderMessage() {
    return std::string(halvane::LoadResourceString(str::kLoadRangeOrder));
}

std::string FreeLoadOrderMessage(bool along) {
    return along ? "載荷開始位置（Ｙ）＜ 載荷終了位置（Ｙ）の関係を満たしてください｡"
                 : "載荷開始位置（ｘ）＜ 載荷終了位置（ｘ）の関係を満たしてください｡";
}

std::string FreeLoadShareMessage() {
    return "荷重分担率に 0 より大きい値を入力してください｡";
}

std::string CrawlerShoeGapMessage() {
    return "ｸﾛｰﾗｼｭｰ間隔に不整合があります。\n\n幅 or 間隔の値を修正してください。";
}

std::string WheelWithinTreadMessage(int axle, double treadWidth) {
    return format("No %d の値が不正です。\n\n車輪接地幅をﾄﾚｯﾄﾞ幅(%6.3lf m)よりも小さい値で入力してください。", axle + 1,
                  treadWidth);
}

std::string AxlesClearContactMessage(int section, double contactLength) {
    return format("区間 %d ～%d の値が不正です。\n\n軸間距離を車輪接地長(%6.3lf m)よりも大きい値で入力してください。",
                  section + 1, section + 2, contactLength);
}

std::string SharesSumMessage() {
    return std::string(halvane::LoadResourceString(str::kSharesDoNotSumToOne));
}

std::string FloatWithinSpacingMessage(const STruckCrane& crane, bool across) {
    const std::string text(halvane::LoadResourceString(str::kFloatExceedsSpacing));
    return across ? format(text.c_str(), "接地幅", crane.floatContactWidth, "左右間隔", crane.floatSpacingAcross)
                  : format(text.c_str(), "接地長", crane.floatContactLength, "前後間隔", crane.floatSpacingAlong);
}

// ---- the rules as the calculation asks them ----

namespace {

constexpr unsigned kLiveLoadChecks = (1u << kLiveLoadCheckCount) - 1;

// The live loads that stand in a loading range: the trains and cranes, not
// the L-loads.
bool rangedKindEnabled(int check) {
    for (int kind = 0; kind < LiveLoadKind::kLLoadOld; ++kind)
        if (LiveLoadKindInUse(check, kind))
            return true;
    return false;
}
bool crawlerEnabled(int check) {
    for (int kind = LiveLoadKind::kCrawlerTravel; kind <= LiveLoadKind::kCrawlerOblique; ++kind)
        if (LiveLoadKindInUse(check, kind))
            return true;
    return false;
}
bool truckTravelEnabled(int check) {
    return LiveLoadKindInUse(check, LiveLoadKind::kTruckTravel);
}
bool truckWorkEnabled(int check) {
    return LiveLoadKindInUse(check, LiveLoadKind::kTruckWork);
}
int freeLoadCount(int check) {
    return check >= 0 && check < kLiveLoadCheckCount ? std::clamp(g_FreeLoads[check].count, 0, kMaxFreeLoads) : 0;
}
bool freeLoadsGiven(int check) {
    return freeLoadCount(check) > 0;
}
bool deckFloorFreeLoads(int check) {
    return check == kCheckFloorSystem && DeckPlateFloor() && freeLoadsGiven(check);
}

std::string loadingRangeOrder(int check) {
    const SLiveLoadSetting& s = g_LiveLoadSettings[check];
    for (int d = 0; d < kLoadingDirectionCount; ++d)
        for (int kind = 0; kind < LiveLoadKind::kLLoadOld; ++kind) {
            if (LiveLoadCaseFlag(s, d, kind) == 0)
                continue;
            if (!LoadingRangeInOrder(s.rangeStartAcross[d][kind], s.rangeEndAcross[d][kind])
                || !LoadingRangeInOrder(s.rangeStartAlong[d][kind], s.rangeEndAlong[d][kind]))
                return LoadingRangeOrderMessage();
        }
    return {};
}
// A point load has no end; the floor system has no span to stand in along.
// The engines place a load entered from its other end as its mirror image;
// only ends that meet are refused.
std::string freeLoadOrder(int check) {
    const SFreeLoads& loads = g_FreeLoads[check];
    for (int i = 0; i < freeLoadCount(check); ++i) {
        if (loads.type[i] == 0)
            continue;
        if (!FreeLoadSpansALength(loads.startAcross[i], loads.endAcross[i]))
            return FreeLoadOrderMessage(false);
        if (check != kCheckFloorSystem && !FreeLoadSpansALength(loads.startAlong[i], loads.endAlong[i]))
            return FreeLoadOrderMessage(true);
    }
    return {};
}
std::string freeLoadShare(int check) {
    return FreeLoadShareGiven(g_FreeLoads[check].loadShare) ? std::string() : FreeLoadShareMessage();
}
std::string crawlerShoeGap(int) {
    return CrawlerShoesLeaveAGap(g_CrawlerCrane) ? std::string() : CrawlerShoeGapMessage();
}
std::string wheelWithinTread(int) {
    const STruckCrane& t = g_TruckCrane;
    for (int i = 0; i < std::clamp(t.axleCount, 0, kMaxTruckAxles); ++i)
        if (!WheelWithinTread(t.contactWidth[i], t.treadWidth))
            return WheelWithinTreadMessage(i, t.treadWidth);
    return {};
}
std::string axlesClearContact(int) {
    const STruckCrane& t = g_TruckCrane;
    for (int i = 0; i + 1 < std::clamp(t.axleCount, 0, kMaxTruckAxles); ++i)
        if (!AxlesClearContact(t.axleSpacing[i], t.contactLength))
            return AxlesClearContactMessage(i, t.contactLength);
    return {};
}
std::string axleSharesSum(int) {
    return SharesSumToOne(AxleShareSum(g_TruckCrane)) ? std::string() : SharesSumMessage();
}
template <bool Across>
std::string floatWithinSpacing(int) {
    return FloatWithinSpacing(g_TruckCrane, Across) ? std::string() : FloatWithinSpacingMessage(g_TruckCrane, Across);
}
std::string floatSharesSum(int) {
    return SharesSumToOne(FloatShareSum(g_TruckCrane)) ? std::string() : SharesSumMessage();
}

// In the order the screens test them.
const FieldRule kFieldRules[] = {
    {"載荷範囲", FieldScreen::LiveLoads, kLiveLoadChecks, rangedKindEnabled, loadingRangeOrder},
    {"任意荷重", FieldScreen::FreeLoads, kLiveLoadChecks, freeLoadsGiven, freeLoadOrder},
    {"荷重分担率", FieldScreen::FreeLoads, 1u << kCheckFloorSystem, deckFloorFreeLoads, freeLoadShare},
    {"ｸﾛｰﾗｼｭｰ関連", FieldScreen::CrawlerCrane, kLiveLoadChecks, crawlerEnabled, crawlerShoeGap},
    {"車輪接地幅", FieldScreen::TruckCrane, kLiveLoadChecks, truckTravelEnabled, wheelWithinTread},
    {"軸間距離", FieldScreen::TruckCrane, kLiveLoadChecks, truckTravelEnabled, axlesClearContact},
    {"荷重分担比", FieldScreen::TruckCrane, kLiveLoadChecks, truckTravelEnabled, axleSharesSum},
    {"ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ", FieldScreen::TruckCrane, kLiveLoadChecks, truckWorkEnabled, floatWithinSpacing<true>},
    {"ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ", FieldScreen::TruckCrane, kLiveLoadChecks, truckWorkEnabled, floatWithinSpacing<false>},
    {"荷重分担比", FieldScreen::TruckCrane, kLiveLoadChecks, truckWorkEnabled, floatSharesSum},
};

} // namespace

std::span<const FieldRule> FieldRules() {
    return kFieldRules;
}

bool ReadByCheck(const FieldRule& rule, int check) {
    return check >= 0 && check < 32 && (rule.checks & (1u << check)) != 0 && rule.reads(check);
}
