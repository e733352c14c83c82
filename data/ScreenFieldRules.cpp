/*
 * Decides whether values entered on the screens are admissible, and words the message when they
 * are not. Two tables give the range of each choice value, and RecordChoiceOutsideList walks them
 * over a set of records and reports the first value outside its list. The remaining rules are
 * predicates on plain arguments or records; wrappers near the end feed them from the global
 * records and return an empty string when the rule holds, otherwise the message. A row of the rule
 * table ties such a wrapper to a screen, a mask of checks and a function telling whether a check
 * reads the data at all. Ask ReadByCheck before running a row's test, since some tests index
 * global arrays with the check number unguarded.
 */
#include "data/ScreenFieldRules.h"

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileDamage.h"
#include "data/ScreenFields.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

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

// The second bound is a number of values, not the last value: first 1 with count 3 admits 1, 2 and
// 3. The lower bound is tested before the subtraction, so the difference is not negative when it
// is compared.
bool InChoiceList(const ChoiceField& field, int value) {
    return value >= field.first && value - field.first < field.count;
}

// Finds the row by comparing member pointers, so the caller names the field itself rather than its
// label. Null means the table has no row for that field.
const ChoiceField* ConditionChoiceOf(int32_t SCalcConditions::*value) {
    for (const ChoiceField& f : kConditionChoices)
        if (f.value == value)
            return &f;
    return nullptr;
}

// Stops at the first offending row in table order, so that order decides which field is reported
// when several are wrong. The result points into the static table and needs no release; null means
// that the listed fields are all within their ranges.
const ChoiceField* ConditionChoiceOutsideList(const SCalcConditions& conditions) {
    for (const ChoiceField& f : kConditionChoices)
        if (!InChoiceList(f, conditions.*f.value))
            return &f;
    return nullptr;
}

// ---- the choices of the other records ----

namespace {

using Part = ProjectFilePart;

// For a record that exists once per project: the accessor is then asked for row 0 only and ignores
// the number.
int oneRow(const ProjectRecords&) {
    return 1;
}

// The live-load cases a screen shows: nine kinds each way, the L-loads
// parallel only (the orthogonal slots of the L-loads are never read).
constexpr int kCasesPerCheck = kLiveLoadKindCount + LiveLoadKind::kLLoadOld;
int caseRows(const ProjectRecords&) {
    return kLiveLoadCheckCount * kCasesPerCheck;
}
// Unfolds a flat row number: the quotient is the check, the remainder the slot within it. The
// first kLiveLoadKindCount slots are the parallel cases, and those after them restart at kind 0 as
// orthogonal cases. Since caseRows allows only kLLoadOld slots in that second group, the
// orthogonal L-load flags are not reached. R is deduced const or mutable, so reading and writing
// share this mapping.
template <class R>
auto& caseFlag(R& r, int row) {
    const int check = row / kCasesPerCheck;
    const int slot = row % kCasesPerCheck;
    const bool parallel = slot < kLiveLoadKindCount;
    return r.liveLoads[check].enabled[parallel ? kLoadingParallel : kLoadingOrthogonal]
                                     [parallel ? slot : slot - kLiveLoadKindCount];
}

// The members of every check up to its count.
int countedMemberRows(const ProjectRecords& r) {
    // A count outside its range is clamped rather than trusted, so the walk over the members stays
    // inside the array whatever the records hold.
    int rows = 0;
    for (int count : r.checkMemberCount)
        rows += std::clamp(count, 0, kMaxCheckMembers);
    return rows;
}
// Turns a flat row into a check and a member index by using up each check's count in turn. With
// counts 2, 0 and 3, row 3 leaves 1 after the first check, skips the empty second one and gives
// {2, 1}. The clamp must stay the same as in countedMemberRows, or the two would disagree on which
// rows exist.
template <class R>
std::pair<int, int> memberAt(R& r, int row) {
    for (int check = 0; check < kDesignCheckCount; ++check) {
        const int count = std::clamp(r.checkMemberCount[check], 0, kMaxCheckMembers);
        if (row < count)
            return {check, row};
        row -= count;
    }
    return {0, 0};   // past the last row: never asked
}

int countedFreeLoadRows(const ProjectRecords& r) {
    int rows = 0;
    for (const SFreeLoads& f : r.freeLoads)
        rows += std::clamp(f.count, 0, kMaxFreeLoads);
    return rows;
}
// Walks the free loads as memberAt walks the members, with the clamp of countedFreeLoadRows. It
// returns a reference to the type itself, so the writing accessor can change it in place.
template <class R>
auto& freeLoadType(R& r, int row) {
    for (auto& f : r.freeLoads) {
        const int count = std::clamp(f.count, 0, kMaxFreeLoads);
        if (row < count)
            return f.type[row];
        row -= count;
    }
    return r.freeLoads[0].type[0];   // past the last row: never asked
}

// Layers beyond the count may hold leftover values, so only the counted ones are offered for
// testing.
int soilLayerRows(const ProjectRecords& r) {
    return std::clamp(r.soil.layerCount, 0, kMaxSoilLayers);
}

int lLoadRows(const ProjectRecords&) {
    return kLLoadRecordCount;
}
int selectionRows(const ProjectRecords&) {
    return kDesignCheckCount;
}

// A catalogue shape (0 to 8, sheet piles last) or a section entered by its
// dimensions.
constexpr int kShapeTypes = 9;
constexpr int kSteelGrades = 4;

// Fills two neighbouring initialisers of a table row, a reader on const records and an accessor
// returning a reference for writing. Writing the expression once keeps both on the same field. The
// lambdas capture nothing, and the cast to void quiets the unused-parameter warning in rows that
// do not use the number.
#define CHOICE_AT(expression)                                                                            \
    [](const ProjectRecords& r, int row) -> int32_t { (void)row; return expression; },                   \
        [](ProjectRecords& r, int row) -> int32_t& { (void)row; return expression; }

// Each row pairs a row-count function with an accessor that does no bounds check of its own, so
// the two must describe the same array: the accessor may be asked for rows 0 up to the count less
// one. Table order decides which of several wrong choices is reported first.
const RecordChoiceField kRecordChoices[] = {
    {"検討", Part::LiveLoads, 0, 2, kNoOtherChoice, caseRows, CHOICE_AT(caseFlag(r, row)), 1},
    {"Ｌ荷重の種類", Part::LLoads, 0, kLLoadRecordCount, kNoOtherChoice, lLoadRows, CHOICE_AT(r.lLoads[row].kind), 1},
    {"形状", Part::Members, 0, kShapeTypes, halvane::codes::kShapeTypeByDimensions, countedMemberRows,
     CHOICE_AT(r.checkMembers[memberAt(r, row).first][memberAt(r, row).second].shapeType), 1},
    {"鋼種", Part::Allowables, 0, kSteelGrades, kNoOtherChoice, countedMemberRows,
     CHOICE_AT(r.allowables[memberAt(r, row).first].steelGrade[memberAt(r, row).second]), 1},
    {"杭先端の形状", Part::BearingFormula, 0, 2, kNoOtherChoice, oneRow, CHOICE_AT(r.bearingFormula.tipShape), 1},
    {"土質名", Part::Soil, 0, 2, kNoOtherChoice, soilLayerRows, CHOICE_AT(r.soil.soilType[row]), 1},
    {"周面摩擦力の算出方法", Part::Soil, 0, 2, kNoOtherChoice, soilLayerRows, CHOICE_AT(r.soil.frictionFromN[row]), 8},
    {"N1,N2を入力", Part::Soil, 0, 2, kNoOtherChoice, oneRow, CHOICE_AT(r.soil.n1n2Entered), 5},
    {"N≦2で周面摩擦を考慮", Part::Soil, 0, 2, kNoOtherChoice, oneRow, CHOICE_AT(r.soil.smallNFriction), 13},
    {"設計法", Part::Bracing, 0, 2, kNoOtherChoice, oneRow, CHOICE_AT(r.bracing.memberForceKind), 4},
    {"荷重種類", Part::FreeLoads, 0, kFreeLoadTypeCount, kNoOtherChoice, countedFreeLoadRows,
     CHOICE_AT(freeLoadType(r, row)), 4},
    {"Ｈ形鋼による補強を行う", Part::DeckReinforcement, 0, 2, kNoOtherChoice, oneRow,
     CHOICE_AT(r.deckReinforcement.reinforce), 12},
    {"ﾍﾟｰｼﾞ番号の位置", Part::OutputChoices, 0, 4, kNoOtherChoice, selectionRows,
     CHOICE_AT(r.itemSelection[row].pageNumberPosition), 2},
    {"ﾍﾟｰｼﾞ番号の書式", Part::OutputChoices, 0, 7, kNoOtherChoice, selectionRows,
     CHOICE_AT(r.itemSelection[row].pageNumberStyle), 2},
};

#undef CHOICE_AT

} // namespace

std::span<const RecordChoiceField> RecordChoiceFields() {
    return kRecordChoices;
}

// Some lists have one valid value apart from the run: a shape type may be 0 to 8 or the separate
// code for a section entered by its dimensions.
bool InChoiceList(const RecordChoiceField& field, int value) {
    return (value >= field.first && value - field.first < field.count) || value == field.alsoAdmitted;
}

// The calculation conditions are tested before the other records, so a wrong condition hides later
// findings until it is corrected. A default-constructed result means that nothing lies outside its
// list.
ChoiceOutsideList RecordChoiceOutsideList(const ProjectRecords& records) {
    if (const ChoiceField* choice = ConditionChoiceOutsideList(records.conditions))
        return {choice->name, Part::Conditions};
    for (const RecordChoiceField& f : kRecordChoices)
        for (int row = 0; row < f.rows(records); ++row)
            if (!InChoiceList(f, f.read(records, row)))
                return {f.name, f.part};
    return {};
}

// ---- the rules as predicates on the screens' records ----

bool LoadingRangeInOrder(double start, double end) {
    // PairState 0 passes because such a range counts as not given; CraneFitsWithin then takes the
    // whole extent instead. A given range must start strictly below its end, beyond the tolerance.
    return PairState(start, end) == 0 || CompareTol(start, end) == -1;
}

// Stricter than FreeLoadSpansALength, which the calculation's rule uses: a load from 5 to 2 fails
// here but passes there, and equal ends fail in both.
bool FreeLoadInOrder(double start, double end) {
    return CompareTol(start, end) == -1;
}

bool FreeLoadSpansALength(double start, double end) {
    return CompareTol(start, end) != 0;
}

// A plain comparison: the margin itself is the tolerance.
bool CrawlerShoesLeaveAGap(const SCrawlerCrane& crane) {
    // A spacing of 0.8005 with shoes 0.8 wide leaves 0.0005 and is refused; a spacing of 0.802
    // leaves 0.002 and passes.
    return crane.shoeSpacing - crane.shoeWidth > 0.001;
}

// Strict: a contact as wide as the tread, within the tolerance, is refused as well.
bool WheelWithinTread(double contactWidth, double treadWidth) {
    return CompareTol(contactWidth, treadWidth) == -1;
}

bool AxlesClearContact(double axleSpacing, double contactLength) {
    return CompareTol(contactLength, axleSpacing) == -1;
}

// Compared with a tolerance because decimal shares seldom add up exactly in binary: ten shares of
// 0.1 summed in doubles come to slightly less than 1.
bool SharesSumToOne(double sum) {
    return CompareTol(1.0, sum) == 0;
}

// Adds only the axles in use, so ratios left behind beyond axleCount do not count. With no axles
// the sum is 0, which SharesSumToOne refuses.
double AxleShareSum(const STruckCrane& crane) {
    double sum = 0.0;
    for (int i = 0; i < std::clamp(crane.axleCount, 0, kMaxTruckAxles); ++i)
        sum += crane.axleLoadRatio[i];
    return sum;
}

// Unlike the axles, the floats have no count: every element of the array takes part, so a float
// that carries nothing must hold 0.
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

// One end may be zero, as in a triangular load from 0 to 10; only a load that is zero at both ends
// is refused.
bool VaryingLoadGiven(double start, double end) {
    return IsNonZero(start) || IsNonZero(end);
}

bool PilesReachTheGirders(int pileCount, const double* pilePos) {
    const int piles = std::clamp(pileCount, 0, kMaxPiles);
    for (int i = 0; i < piles; ++i)
        if (CompareTol(pilePos[i], 0.0) != -1)
            return true;
    return piles == 0;
}

// From the lightest up, so the message names the first pair out of order.
int OldTLoadWeightOutOfOrder(const STLoad& load) {
    // Returns the index of the lighter weight of the faulty pair, or 0 when the order holds; index
    // 0 is never the lighter one, so the two cannot be confused. Weights 20, 10, 15 give 2,
    // because 10 is less than 15. A zero lighter weight is skipped as not entered, and equal
    // weights pass.
    for (int r = 2; r >= 1; --r) {
        const double heavier = load.loadData[r - 1];
        const double lighter = load.loadData[r];
        if (IsNonZero(lighter) && CompareTol(heavier, lighter) < 0)
            return r;
    }
    return 0;
}

// A plain difference: layers a micrometre apart are as good as one.
int SoilDepthOutOfOrder(const SSoilLayers& soil) {
    constexpr double kMinDepthStep = 1e-6;
    const int count = std::clamp(soil.layerCount, 0, kMaxSoilLayers);
    // Returns the index of the upper layer of the first faulty pair: depths 3.0, 5.0, 4.5 give 1.
    // Fewer than two layers have no pair and pass. The negated comparison also refuses a depth
    // that is not a number, which a plain "less than" would let through.
    for (int i = 0; i + 1 < count; ++i)
        if (!(soil.depth[i + 1] - soil.depth[i] >= kMinDepthStep))
            return i;
    return -1;
}

// The limits come from the check-field table instead of being repeated here, so a change there
// carries over. The result is 1 or 2 for the offending value and 0 for none; when both are out, N1
// is reported.
int TipNOutOfRange(const SSoilLayers& soil) {
    const FieldBounds n1 = BoundsOf(CheckFieldOf(CheckFieldKey::SoilTipN1));
    const FieldBounds n2 = BoundsOf(CheckFieldOf(CheckFieldKey::SoilTipN2));
    if (!IsInRange(soil.tipN1, n1.lower, n1.upper))
        return 1;
    if (!IsInRange(soil.tipN2, n2.lower, n2.upper))
        return 2;
    return 0;
}

namespace {

// "Change one of the two depths", after the pair's own words.
constexpr unsigned kDepthOrderString = 62514;

// The attribute lets the compiler check literal texts against their arguments. Texts from the
// string table get no such check, so their placeholders must match the passed arguments in type
// and order.
std::string format(const char* text, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* text, ...) {
    char out[512];
    va_list args;
    va_start(args, text);
    // At most 511 bytes and the terminator are written; a longer message is cut short, not
    // overrun.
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

std::string CrawlerShoeGapMessage() {
    return "ｸﾛｰﾗｼｭｰ間隔に不整合があります。\n\n幅 or 間隔の値を修正してください。";
}

// The axle index counts from 0 and the message from 1, so axle 0 appears as No 1.
std::string WheelWithinTreadMessage(int axle, double treadWidth) {
    return format("No %d の値が不正です。\n\n車輪接地幅をﾄﾚｯﾄﾞ幅(%6.3lf m)よりも小さい値で入力してください。", axle + 1,
                  treadWidth);
}

// Section i is the gap between axles i and i + 1 counted from 0, so section 0 is shown as 1 to 2.
std::string AxlesClearContactMessage(int section, double contactLength) {
    return format("区間 %d ～%d の値が不正です。\n\n軸間距離を車輪接地長(%6.3lf m)よりも大きい値で入力してください。",
                  section + 1, section + 2, contactLength);
}

std::string SharesSumMessage() {
    return std::string(halvane::LoadResourceString(str::kSharesDoNotSumToOne));
}

std::string FloatWithinSpacingMessage(const STruckCrane& crane, bool across) {
    // The string is a local so that c_str() stays valid during formatting. Its placeholders must
    // take a name, a number, a name and a number, in that order.
    const std::string text(halvane::LoadResourceString(str::kFloatExceedsSpacing));
    return across ? format(text.c_str(), "接地幅", crane.floatContactWidth, "左右間隔", crane.floatSpacingAcross)
                  : format(text.c_str(), "接地長", crane.floatContactLength, "前後間隔", crane.floatSpacingAlong);
}


std::string VaryingLoadMessage(bool along) {
    return along ? "荷重強度（Ｙ）が開始・終了位置共にゼロの入力は出来ません。"
                 : "荷重強度（Ｘ）が開始・終了位置共にゼロの入力は出来ません。";
}

std::string PilesLeftOfGirdersMessage() {
    return "主桁位置と杭位置の配置に不正があります。入力値を確認してください。";
}

// Length the crane occupies in the direction it is moved, 0 for kinds that are not cranes. Pattern
// 0 asks for the length across. There a crawler takes its track spacing plus one shoe width, so
// 3.0 and 0.8 give 3.8, while crawlerLoadMode 1 leaves the width out and gives 3.0.
double CraneTrainLength(int check, int pattern, int kind) {
    const SCrawlerCrane& crawler = g_CrawlerCrane;
    const STruckCrane& truck = g_TruckCrane;
    const bool across = pattern == 0;
    switch (kind) {
    case LiveLoadKind::kCrawlerTravel:
    case LiveLoadKind::kCrawlerFront:
    case LiveLoadKind::kCrawlerSide:
    case LiveLoadKind::kCrawlerOblique: {
        // The two tracks side by side; along, a track, or the contact
        // length of a lift's pressure triangle (three times the distance of
        // the load's centre from the track's end).
        if (across)
            return crawler.shoeSpacing + (g_CalcConditions.crawlerLoadMode == 1 ? 0.0 : crawler.shoeWidth);
        // With a tumblerDistance of 4.0 and a ratio of 0.25 the load's centre lies 1.0 from the
        // end, so the contact is 3.0 long, shorter than the track.
        if (kind == LiveLoadKind::kCrawlerFront)
            return 3.0 * (crawler.tumblerDistance * crawler.frontCentreRatio);
        if (kind == LiveLoadKind::kCrawlerOblique)
            return 3.0 * (crawler.tumblerDistance * crawler.obliqueCentreRatio);
        return crawler.tumblerDistance;
    }
    case LiveLoadKind::kTruckTravel: {
        // The floor system spreads each wheel over its contact.
        const bool spread = check == kCheckFloorSystem;
        const int axles = std::clamp<int>(truck.axleCount, 0, kMaxTruckAxles);
        if (across) {
            // Axles may differ in contact width, so the widest one in use sets the outer limit.
            double widest = 0.0;
            for (int i = 0; i < axles; ++i)
                widest = std::max(widest, truck.contactWidth[i]);
            return truck.treadWidth + (spread ? widest : 0.0);
        }
        // Spacing i - 1 lies between axles i - 1 and i: three axles add two spacings, and one axle
        // or none gives 0.
        double wheelbase = 0.0;
        for (int i = 1; i < axles; ++i)
            wheelbase += truck.axleSpacing[i - 1];
        return wheelbase + (spread ? truck.contactLength : 0.0);
    }
    case LiveLoadKind::kTruckWork:
        return across ? truck.floatSpacingAlong + truck.floatContactWidth
                      : truck.floatSpacingAcross + truck.floatContactLength;
    default:
        return 0.0;
    }
}

// The travel of the crane's leading end, from its length into the range to
// the range's or the structure's end, has a place, with the slack of a
// millionth of a step the sweeps allow.
bool CraneFitsWithin(double length, double rangeStart, double rangeEnd, double extent, double trialInterval) {
    // The whole extent applies unless a range was given.
    double start = 0.0;
    double end = extent;
    if (PairState(rangeStart, rangeEnd) != 0) {
        start = rangeStart;
        end = rangeEnd;
    }
    // The positions are those of the leading end. It must be a full length past the range's start
    // and also past the structure's start, which matters when the range begins below 0. For length
    // 4, range 2 to 10 and extent 9 it may run from 6 to 9; a range ending at 5 leaves no place.
    const double first = std::max(length, start + length);
    const double last = std::min(extent, end);
    // The slack scales with the step, 1e-7 for a step of 0.1, so a crane that fits exactly is not
    // lost to rounding. A step of 0 leaves no slack.
    return !(last - first < -1e-6 * trialInterval);
}

// Packs the first case that does not fit into one number, kind * 2 + direction, so kind 5 in
// direction 1 gives 11, and CraneFitsNowhereMessage takes it apart with / 2 and % 2. The result is
// -1 when the enabled cranes fit or the check has no live loads.
int CraneCaseFittingNowhere(int check, const SLiveLoadSetting& setting) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return -1;
    const SCalcConditions& c = g_CalcConditions;
    const SShapeData& shape = g_ShapeData;
    const int girders = std::clamp<int>(shape.girderCount, 0, kMaxGirders);
    // The extent runs from 0 to the last girder, which takes the positions as ascending. With no
    // girders it is 0, and a crane of positive length then has no place across.
    const double acrossExtent = girders > 0 ? shape.girderPos[girders - 1] : 0.0;
    const double alongExtent = shape.overhangLeft + shape.span + shape.adjacentSpan + shape.overhangRight;
    // The floor system carries the cranes across its spans only.
    const bool along = check != kCheckFloorSystem;
    // Relies on the crane kinds being consecutive in the enumeration; a kind inserted between the
    // two ends would be tested as a crane.
    for (int kind = LiveLoadKind::kCrawlerTravel; kind <= LiveLoadKind::kTruckWork; ++kind) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (!LiveLoadCaseFlag(setting, d, kind))
                continue;
            // A place is demanded only when trialPatternAcross is 1; with the other setting this
            // direction passes without a test.
            const bool acrossFits =
                c.trialPatternAcross != 1 ||
                CraneFitsWithin(CraneTrainLength(check, d, kind), setting.rangeStartAcross[d][kind],
                                setting.rangeEndAcross[d][kind], acrossExtent, c.trialInterval);
            // The direction is turned over with 1 - d because a crane moved along shows the other
            // of its two dimensions than when moved across.
            const bool alongFits =
                !along || c.trialPatternAlong != 1 ||
                CraneFitsWithin(CraneTrainLength(check, 1 - d, kind), setting.rangeStartAlong[d][kind],
                                setting.rangeEndAlong[d][kind], alongExtent, c.trialInterval);
            if (!acrossFits || !alongFits)
                return kind * 2 + d;
        }
    }
    return -1;
}

std::string CraneFitsNowhereMessage(int craneCase) {
    static const char* const kCranes[] = {
        "ｸﾛｰﾗｸﾚｰﾝ（走行時）",         "ｸﾛｰﾗｸﾚｰﾝ（作業時前方吊り）", "ｸﾛｰﾗｸﾚｰﾝ（作業時側方吊り）",
        "ｸﾛｰﾗｸﾚｰﾝ（作業時斜方吊り）", "ﾄﾗｯｸｸﾚｰﾝ（走行時）",         "ﾄﾗｯｸｸﾚｰﾝ（作業時）",
    };
    // The clamp keeps the index inside the name list even for a number that
    // CraneCaseFittingNowhere did not produce. The names must stay in the order of the
    // enumeration.
    const int kind = std::clamp(craneCase / 2, int(LiveLoadKind::kCrawlerTravel), int(LiveLoadKind::kTruckWork));
    const char* direction = craneCase % 2 == kLoadingParallel ? "平行載荷" : "直交載荷";
    return std::string(direction) + "の" + kCranes[kind - LiveLoadKind::kCrawlerTravel] +
           "が載荷範囲内に載りません。\n載荷範囲またはｸﾚｰﾝの寸法を確認してください。";
}

std::string OldTLoadWeightOrderMessage(int lighter) {
    const std::string text(halvane::LoadResourceString(str::kWeightOrder));
    // The index of the lighter weight is also the one-based number of the heavier: 2 names weights
    // 2 and 3. The text uses the pair twice.
    return format(text.c_str(), lighter, lighter + 1, lighter, lighter + 1);
}

std::string SoilDepthOrderMessage(int upperLayer) {
    // Joined before formatting, so the placeholders of both texts together must take exactly the
    // two layer numbers.
    const std::string text = std::string(halvane::LoadResourceString(str::kPositionPairFault))
                             + std::string(halvane::LoadResourceString(kDepthOrderString));
    return format(text.c_str(), upperLayer + 1, upperLayer + 2);
}

// Takes the result of TipNOutOfRange and expects 1 or 2; anything but 2 is worded as N1, so 0 must
// be filtered out first.
std::string TipNRangeMessage(int which) {
    return which == 2 ? "N2値が範囲外で入力されています。" : "N1値が範囲外で入力されています。";
}

// ---- the rules as the calculation asks them ----

namespace {

// One low bit for each live-load check; three checks, for instance, would give binary 111.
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
// A check outside the live-load range has no free loads, so it answers 0 here, and loops bounded
// by this count do not run.
int freeLoadCount(int check) {
    return check >= 0 && check < kLiveLoadCheckCount ? std::clamp(g_FreeLoads[check].count, 0, kMaxFreeLoads) : 0;
}
bool freeLoadsGiven(int check) {
    return freeLoadCount(check) > 0;
}
std::string loadingRangeOrder(int check) {
    const SLiveLoadSetting& s = g_LiveLoadSettings[check];
    for (int d = 0; d < kLoadingDirectionCount; ++d)
        for (int kind = 0; kind < LiveLoadKind::kLLoadOld; ++kind) {
            // Ranges of cases that are switched off are passed over, so values left in them cannot
            // stop the calculation.
            if (!LiveLoadCaseFlag(s, d, kind))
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
// One crane record serves all the checks, so the check number goes unnamed here and in the other
// tests that need only shared records.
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
    // The bound is one less than the axle count because n axles have n - 1 gaps.
    for (int i = 0; i + 1 < std::clamp(t.axleCount, 0, kMaxTruckAxles); ++i)
        if (!AxlesClearContact(t.axleSpacing[i], t.contactLength))
            return AxlesClearContactMessage(i, t.contactLength);
    return {};
}
std::string axleSharesSum(int) {
    return SharesSumToOne(AxleShareSum(g_TruckCrane)) ? std::string() : SharesSumMessage();
}
std::string varyingLoad(int check) {
    const SFreeLoads& loads = g_FreeLoads[check];
    for (int i = 0; i < freeLoadCount(check); ++i) {
        // The load type selects the value pair: type 2 is tested on value1 and value2, type 3 on
        // value3 and value4. Other types are not held to this rule.
        if (loads.type[i] == 2 && !VaryingLoadGiven(loads.value1[i], loads.value2[i]))
            return VaryingLoadMessage(false);
        if (loads.type[i] == 3 && !VaryingLoadGiven(loads.value3[i], loads.value4[i]))
            return VaryingLoadMessage(true);
    }
    return {};
}
bool pilesGiven(int) {
    return g_ShapeData.pileCount > 0;
}
std::string pilesReachTheGirders(int) {
    return PilesReachTheGirders(g_ShapeData.pileCount, g_ShapeData.pilePos) ? std::string()
                                                                             : PilesLeftOfGirdersMessage();
}
// W2 and W3 load only with three vehicles.
bool oldTLoadTrain(int check) {
    return LiveLoadKindInUse(check, LiveLoadKind::kTLoadOld) && g_CalcConditions.oldTLoadVehicles == 3;
}
std::string oldTLoadWeights(int) {
    const int lighter = OldTLoadWeightOutOfOrder(g_TLoads[LiveLoadKind::kTLoadOld]);
    return lighter == 0 ? std::string() : OldTLoadWeightOrderMessage(lighter);
}
// The layers' depths: where a formula reads the soil, or the pile's k_H is
// computed from it.
bool soilLayersRead(int check) {
    if (!DetailedPileDesign())
        return false;
    // Entering the bearing capacity directly removes one reader of the soil, but the pile check
    // still needs the layers when its k_H is computed from them.
    return g_CalcConditions.bearingFormulaKind != halvane::codes::kBearingDirectInput
           || (check == kCheckPile && SubgradeReactionComputed());
}
bool craneEnabled(int check) {
    for (int kind = LiveLoadKind::kCrawlerTravel; kind <= LiveLoadKind::kTruckWork; ++kind)
        if (LiveLoadKindInUse(check, kind))
            return true;
    return false;
}
std::string craneFitsNowhere(int check) {
    const int craneCase = CraneCaseFittingNowhere(check, g_LiveLoadSettings[check]);
    return craneCase < 0 ? std::string() : CraneFitsNowhereMessage(craneCase);
}
std::string soilDepthOrder(int) {
    // Layer 0 is a valid finding here, so only a negative result means none, unlike the weights,
    // where 0 does.
    const int layer = SoilDepthOutOfOrder(g_SoilLayers);
    return layer < 0 ? std::string() : SoilDepthOrderMessage(layer);
}
// The pile design takes N1 and N2 as entered in place of the layers' N.
bool tipNRead(int check) {
    // Narrower than soilLayersRead: the formula must also be one that uses the tip values, and
    // they must have been entered.
    return check == kCheckPile && soilLayersRead(check)
           && halvane::codes::usesRoadEarthworkFormula(g_CalcConditions.bearingFormulaKind)
           && TipNEntered(g_SoilLayers);
}
std::string tipNRange(int) {
    const int which = TipNOutOfRange(g_SoilLayers);
    return which == 0 ? std::string() : TipNRangeMessage(which);
}
// A rule's test receives only the check number, so the direction is fixed as a template argument
// and each direction gets its own row in the table.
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
    {"ｸﾛｰﾗｼｭｰ関連", FieldScreen::CrawlerCrane, kLiveLoadChecks, crawlerEnabled, crawlerShoeGap},
    {"車輪接地幅", FieldScreen::TruckCrane, kLiveLoadChecks, truckTravelEnabled, wheelWithinTread},
    {"軸間距離", FieldScreen::TruckCrane, kLiveLoadChecks, truckTravelEnabled, axlesClearContact},
    {"荷重分担比", FieldScreen::TruckCrane, kLiveLoadChecks, truckTravelEnabled, axleSharesSum},
    {"ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ", FieldScreen::TruckCrane, kLiveLoadChecks, truckWorkEnabled, floatWithinSpacing<true>},
    {"ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ", FieldScreen::TruckCrane, kLiveLoadChecks, truckWorkEnabled, floatWithinSpacing<false>},
    {"荷重分担比", FieldScreen::TruckCrane, kLiveLoadChecks, truckWorkEnabled, floatSharesSum},
    {"荷重強度", FieldScreen::FreeLoads, kLiveLoadChecks, freeLoadsGiven, varyingLoad},
    {"杭位置", FieldScreen::Shape, kLiveLoadChecks, pilesGiven, pilesReachTheGirders},
    {"総重量", FieldScreen::OldTLoad, kLiveLoadChecks, oldTLoadTrain, oldTLoadWeights},
    {"深度", FieldScreen::Soil, (1u << kCheckEmbedment) | (1u << kCheckPile), soilLayersRead, soilDepthOrder},
    {"N1,N2", FieldScreen::Soil, 1u << kCheckPile, tipNRead, tipNRange},
    {"載荷範囲", FieldScreen::LiveLoads, kLiveLoadChecks, craneEnabled, craneFitsNowhere},
};

} // namespace

// A name does not identify a rule: the loading range stands first for the order of its ends and
// last for whether a crane fits into it, and the float and share names also occur twice.
std::span<const FieldRule> FieldRules() {
    return kFieldRules;
}

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// number, is undefined. The mask is tested before reads is called, so that function is asked only
// about checks its rule applies to.
bool ReadByCheck(const FieldRule& rule, int check) {
    return check >= 0 && check < 32 && (rule.checks & (1u << check)) != 0 && rule.reads(check);
}
