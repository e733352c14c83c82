/*
 * Holds the rules behind the live-load, dead-load, arbitrary-load and main-girder-reaction
 * screens, apart from the windows themselves. Layout functions tell which rows and columns a grid
 * has for a given design; the store functions use the same answers, so that values without a cell
 * stay untouched in the record. The validators stop at the first bad entry and hand back a message
 * with the grid cell or field for the focus. Several of them read the global conditions and shape
 * data at the time of the call, so those must be current.
 */
#include "input/LoadScreenRules.h"

#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/ScreenFieldRules.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "input/RangeTest.h"
#include "platform/StringIds.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstring>

namespace str = halvane::str;

namespace {

constexpr int kDeckPlates = 0;

bool inRange(double x, double lo, double hi) {
    return IsInRange(x, lo, hi) != 0;
}

constexpr const char* kFreeTypeNames[4] = {"集中荷重", "等分布荷重", "ｘ方向に変化", "ｙ方向に変化"};

// Brings a type from a record into 0 to 3, so that it can index the name table: -1 is treated as 0
// and 7 as 3.
int boundedType(int type) {
    return std::clamp(type, 0, 3);
}

} // namespace

// ---- live-load setting ----

LiveLoadPageLayout GetLiveLoadPageLayout(int design, int page, int floorDeckSteel) {
    // Page 2 holds the three L-loads, the other pages the nine kinds before them. The floor system
    // has no range along, and with deck plates it gains a load-share column, number 3 on the
    // L-load page and 6 on the others. A share column of -1 means there is none, which
    // StoreLiveLoadRow relies on.
    const bool floor = design == kCheckFloorSystem;
    const bool deck = floorDeckSteel == kDeckPlates;
    if (page == 2) {
        if (floor && deck)
            return {3, LiveLoadKind::kLLoadOld, 0, 4, false, false, 3};
        return {3, LiveLoadKind::kLLoadOld, 0, 3, false, false, -1};
    }
    // Page 1 is direction 1. The L-load page above has direction 0, so its rows are read and
    // stored under that direction alone.
    const int direction = page == 1 ? 1 : 0;
    if (!floor)
        return {9, 0, direction, 9, true, true, -1};
    if (deck)
        return {9, 0, direction, 7, true, false, 6};
    return {9, 0, direction, 6, true, false, -1};
}

// Rows 3 and 4 exclude each other, and each returns its partner; -1 tells the caller that the row
// has no such partner.
int LiveLoadExclusiveRow(int gridRow) {
    if (gridRow == 3)
        return 4;
    if (gridRow == 4)
        return 3;
    return -1;
}

const CheckField& LiveLoadShareField(int direction) {
    return CheckFieldOf(direction == kLoadingOrthogonal ? CheckFieldKey::LoadShareOrthogonal
                                                        : CheckFieldKey::LoadShareParallel);
}

int CheckLiveLoadShares(int design, const SLiveLoadSetting& setting, int* column, int* row, std::string& message,
                        std::string& title) {
    // The load share has a column only for a floor system on deck plates, so in other designs
    // whatever the record holds is accepted.
    if (design != kCheckFloorSystem || !DeckPlateFloor())
        return 0;
    for (int page = 0; page < kLiveLoadPageCount; ++page) {
        const LiveLoadPageLayout layout = GetLiveLoadPageLayout(design, page, g_CalcConditions.floorDeckSteel);
        const CheckField& share = LiveLoadShareField(layout.direction);
        for (int r = 0; r < layout.dataRows; ++r) {
            const int kind = layout.firstKind + r;
            // A case that is switched off is skipped, so an unusable share left in it does not
            // hold up the user.
            if (!LiveLoadCaseFlag(setting, layout.direction, kind)
                || WithinBounds(setting.loadShare[layout.direction][kind], BoundsOf(share)))
                continue;
            *column = layout.loadShareColumn;
            *row = r;
            message = CheckFieldRangeMessage(share);
            title = "荷重分担率";
            // Zero is taken by success, so the page is returned counted from one: a failure on
            // page 0 gives 1. The row is the data row, without header rows.
            return page + 1;
        }
    }
    return 0;
}

// Reads one grid row from the record. The record has no switches for the ranges, so they are
// derived: a pair of zeros shows as off. The kind is used as an index without a test here and must
// be valid.
LiveLoadRowInput LiveLoadRowOf(const LiveLoadPageLayout& layout, const SLiveLoadSetting& record, int kind) {
    const int d = layout.direction;
    LiveLoadRowInput row{};
    row.enabled = LiveLoadCaseFlag(record, d, kind) ? 1 : 0;
    row.impact = record.impact[d][kind];
    row.startAcross = record.rangeStartAcross[d][kind];
    row.endAcross = record.rangeEndAcross[d][kind];
    row.acrossOn = PairState(row.startAcross, row.endAcross) != 0 ? 1 : 0;
    row.startAlong = record.rangeStartAlong[d][kind];
    row.endAlong = record.rangeEndAlong[d][kind];
    row.alongOn = PairState(row.startAlong, row.endAlong) != 0 ? 1 : 0;
    row.loadShare = record.loadShare[d][kind];
    return row;
}

void StoreLiveLoadRow(const LiveLoadPageLayout& layout, int kind, const LiveLoadRowInput& row,
                      SLiveLoadSetting& record) {
    // An index outside the kinds leaves the record as it was.
    if (kind < 0 || kind >= kLiveLoadKindCount)
        return;
    const int d = layout.direction;
    record.enabled[d][kind] = row.enabled != 0 ? 1 : 0;
    record.impact[d][kind] = row.impact;
    // Switching a range off stores zeros, which LiveLoadRowOf reads back as off. A range that is
    // on but left at 0 and 0 therefore also comes back as off. On a page without this range the
    // stored pair is kept.
    if (layout.rangeAcross) {
        record.rangeStartAcross[d][kind] = row.acrossOn ? row.startAcross : 0.0;
        record.rangeEndAcross[d][kind] = row.acrossOn ? row.endAcross : 0.0;
    }
    if (layout.rangeAlong) {
        record.rangeStartAlong[d][kind] = row.alongOn ? row.startAlong : 0.0;
        record.rangeEndAlong[d][kind] = row.alongOn ? row.endAlong : 0.0;
    }
    // Without a share column the row carries no user entry for it, so the stored share is left
    // alone.
    if (layout.loadShareColumn >= 0)
        record.loadShare[d][kind] = row.loadShare;
}

// Copies the kinds and the one direction that the page covers and leaves the rest of the target
// alone, so one page can be taken over or restored by itself. Ranges and shares go along even
// where the page has no column for them.
void CopyLiveLoadPageSubset(const LiveLoadPageLayout& layout, const SLiveLoadSetting& from, SLiveLoadSetting& to) {
    const int d = layout.direction;
    for (int r = 0; r < layout.dataRows; ++r) {
        const int k = layout.firstKind + r;
        to.enabled[d][k] = from.enabled[d][k];
        to.impact[d][k] = from.impact[d][k];
        to.rangeStartAcross[d][k] = from.rangeStartAcross[d][k];
        to.rangeEndAcross[d][k] = from.rangeEndAcross[d][k];
        to.rangeStartAlong[d][k] = from.rangeStartAlong[d][k];
        to.rangeEndAlong[d][k] = from.rangeEndAlong[d][k];
        to.loadShare[d][k] = from.loadShare[d][k];
    }
}

// ---- dead loads ----

int MiscActiveRows(int count) {
    // At least one row stays active with a count of 0, so the user can fill in the first load
    // before raising the count; CollectMiscRows handles that case.
    return std::clamp(count, 1, kMaxMiscDeadLoads);
}

void CollectMiscRows(int fieldCount, const std::string names[kMaxMiscDeadLoads],
                     const double intensities[kMaxMiscDeadLoads], int& count,
                     SMiscDeadLoad misc[kMaxMiscDeadLoads]) {
    count = std::clamp(fieldCount, 0, kMaxMiscDeadLoads);
    // Clears the whole array first, so rows beyond the active ones hold no leftovers from earlier
    // input.
    std::memset(misc, 0, sizeof(SMiscDeadLoad) * kMaxMiscDeadLoads);
    const int rows = MiscActiveRows(count);
    for (int i = 0; i < rows; ++i) {
        halvane::text::setFieldUtf8(misc[i].name, sizeof misc[i].name, names[i]);
        misc[i].intensity = intensities[i];
    }
    // A first row filled in while the count field says 0 counts as one load. With a count of 0, a
    // name alone is enough to raise it to 1; an empty first row leaves it at 0.
    if (count == 0 && (misc[0].name[0] != '\0' || IsNonZero(misc[0].intensity)))
        count = 1;
}

std::string FitMiscName(const std::string& utf8) {
    return halvane::text::cutUtf8ToWidth(utf8, kMiscNameBytes);
}

bool ValidateMiscIntensities(int count, const SMiscDeadLoad misc[kMaxMiscDeadLoads], int* col, int* row,
                             std::string& message, std::string& caption) {
    // Only the upper bound is used here. The comparison has a tolerance, so an intensity equal to
    // the limit passes.
    const double limit = BoundsOf(CheckFieldOf(CheckFieldKey::MiscDeadLoad)).upper;
    const int n = std::clamp(count, 0, kMaxMiscDeadLoads);
    for (int i = 0; i < n; ++i) {
        if (CompareTol(misc[i].intensity, limit) <= 0)
            continue;
        // The stored name is a fixed-size field and is converted to UTF-8 before it goes into the
        // message, so that the user can tell which load is meant.
        const std::string name = halvane::text::toUtf8(halvane::text::fieldText(misc[i].name, sizeof misc[i].name));
        message = FormatText("雑荷重(%s)が上限値(%.2lf)を超えた値で入力されています。", name.c_str(), limit);
        caption = "雑荷重";
        *col = 2;
        *row = i + 1;
        return false;
    }
    return true;
}

bool ValidateSection(int sectionKind, const SSelfWeightEntry& e, int* col, int* row, std::string& message,
                     std::string& caption) {
    // Caption and row are written before any test, so they change even when the entry passes; the
    // column is set only on failure.
    caption = sectionKind == 0 ? "主桁" : "桁受け";
    *row = 2;
    // An empty section name is reported first and alone, before any missing dimensions.
    if (sectionNameText(e).empty()) {
        message = "形鋼名を入力してください。";
        *col = 2;
        return false;
    }
    const CheckField& selfWeightField =
        CheckFieldOf(sectionKind == 0 ? CheckFieldKey::GirderSelfWeight : CheckFieldKey::SupportSelfWeight);
    const FieldBounds selfWeight = BoundsOf(selfWeightField);
    // The codes 3 to 7 are the grid columns, so the result can be used as the column without a
    // translation. The last row is built by hand because its bounds and decimals come from the
    // girder or the support field, depending on the section kind, under one common name.
    const RangeRow rows[] = {
        TableRangeRow(CheckFieldKey::SelfWeightSectionH, e.H, 3),
        TableRangeRow(CheckFieldKey::SelfWeightSectionB, e.B, 4),
        TableRangeRow(CheckFieldKey::SelfWeightSectionT1, e.t1, 5),
        TableRangeRow(CheckFieldKey::SelfWeightSectionT2, e.t2, 6),
        {"荷重強度", e.intensity, selfWeight.lower, selfWeight.upper, NamedRangeFormatId(DecimalsOf(selfWeightField)), 7},
    };
    // Receives the field title and is dropped, since the caption already names the section.
    std::string title;
    const RangeTestResult failed = TestRangeRows(rows, message, title);
    if (failed == 0)
        return true;
    *col = failed;
    return false;
}

// ---- arbitrary loads ----

double& FreeLoadValue(SFreeLoads& loads, FreeValue v, int load) {
    // The enumerator is the index into this list, so the order of the arrays must follow that of
    // FreeValue. The load index is clamped: one that is out of range reaches the first or last
    // load and not memory beyond the array.
    double* arrays[kFreeValueCount] = {loads.startAcross, loads.endAcross, loads.startAlong,
                                       loads.endAlong,    loads.value1,    loads.value2,
                                       loads.value3,      loads.value4,    loads.value5};
    return arrays[int(v)][std::clamp(load, 0, kMaxFreeLoads - 1)];
}

double FreeLoadValue(const SFreeLoads& loads, FreeValue v, int load) {
    // Casting away const is harmless here because the reference is only read and the value
    // returned as a copy.
    return FreeLoadValue(const_cast<SFreeLoads&>(loads), v, load);
}

// The floor grid has a depth in column 4 where the other designs have the Y start and end in 4 and
// 5. Its intensities therefore begin one column earlier, QxStart at 5 against 6. A result of -1
// means that the design has no such column.
int FreeLoadColumn(int design, FreeValue v) {
    const bool floor = design == kCheckFloorSystem;
    switch (v) {
    case FreeValue::XStart:
        return 2;
    case FreeValue::XEnd:
        return 3;
    case FreeValue::YStart:
        return floor ? -1 : 4;
    case FreeValue::YEnd:
        return floor ? -1 : 5;
    case FreeValue::Depth:
        return floor ? 4 : -1;
    case FreeValue::QxStart:
        return floor ? 5 : 6;
    case FreeValue::QxEnd:
        return floor ? 6 : 7;
    case FreeValue::QyStart:
        return floor ? 7 : 8;
    case FreeValue::QyEnd:
        return floor ? 8 : 9;
    default:
        return -1;
    }
}

// An empty text means that the cell takes input for this load type; any other text is shown in its
// place. Type 2 enters only the Qx pair and type 3 only the Qy pair, while types 0 and 1 need just
// QxStart. StoreFreeLoadRow uses the same answer to decide what to write.
const char* FreeLoadMarker(int type, FreeValue v) {
    type = boundedType(type);
    switch (v) {
    case FreeValue::XEnd:
    case FreeValue::YEnd:
    case FreeValue::Depth:
        return type == 0 ? "----" : "";
    case FreeValue::QxStart:
        return type == 3 ? "----" : "";
    case FreeValue::QxEnd:
        return type == 2 ? "" : (type == 3 ? "----" : "←");
    case FreeValue::QyStart:
    case FreeValue::QyEnd:
        return type == 3 ? "" : (type == 2 ? "----" : "←");
    default:
        return "";
    }
}

void StoreFreeLoadRow(int design, int load, int type, const double values[kFreeValueCount], SFreeLoads& loads) {
    if (load < 0 || load >= kMaxFreeLoads)
        return;
    type = boundedType(type);
    loads.type[load] = type;
    for (int i = 0; i < kFreeValueCount; ++i) {
        const FreeValue v = FreeValue(i);
        // Values without a column or behind a marker keep what the record had. After a change from
        // type 2 to type 1, for example, QxEnd still holds its earlier number, and it is there
        // again if the type is changed back.
        if (FreeLoadColumn(design, v) < 0 || FreeLoadMarker(type, v)[0] != '\0')
            continue;
        FreeLoadValue(loads, v, load) = values[i];
    }
}

FreeRowOp InsertFreeLoad(SFreeLoads& loads, int at) {
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    // Only a position that already holds a counted load is accepted, so this cannot append after
    // the last one. It is tested before the room in the list, and both refusals leave the record
    // unchanged.
    if (at < 0 || at >= count)
        return FreeRowOp::NotCounted;
    if (count >= kMaxFreeLoads)
        return FreeRowOp::Full;
    // Runs from the end so that each load is copied before its place is overwritten. With 5 loads
    // and at = 2, loads 4, 3 and 2 move to 5, 4 and 3, and place 2 is then blanked.
    for (int i = count; i > at; --i) {
        loads.type[i] = loads.type[i - 1];
        for (int v = 0; v < kFreeValueCount; ++v)
            FreeLoadValue(loads, FreeValue(v), i) = FreeLoadValue(loads, FreeValue(v), i - 1);
    }
    loads.type[at] = 0;
    for (int v = 0; v < kFreeValueCount; ++v)
        FreeLoadValue(loads, FreeValue(v), at) = 0.0;
    loads.count = count + 1;
    return FreeRowOp::Done;
}

FreeRowOp DeleteFreeLoad(SFreeLoads& loads, int at) {
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    if (at < 0 || at >= count)
        return FreeRowOp::NotCounted;
    // Runs upwards, the reverse of the insertion, because here each place is filled from the one
    // after it. With 5 loads and at = 2, loads 3 and 4 move to 2 and 3, and place 4 is then
    // blanked.
    for (int i = at; i + 1 < count; ++i) {
        loads.type[i] = loads.type[i + 1];
        for (int v = 0; v < kFreeValueCount; ++v)
            FreeLoadValue(loads, FreeValue(v), i) = FreeLoadValue(loads, FreeValue(v), i + 1);
    }
    loads.type[count - 1] = 0;
    for (int v = 0; v < kFreeValueCount; ++v)
        FreeLoadValue(loads, FreeValue(v), count - 1) = 0.0;
    return FreeRowOp::Done;
}

namespace {

// Carries what a failed test needs to report itself, so that the tests in checkLoad stay short. It
// keeps the caller's pointers and must not outlive that call.
struct FreeCheck {
    int design;
    int load;
    const char* typeName;
    int* col;
    int* row;
    std::string* message;

    // Returns true when the value passes; otherwise it words the message and sets the focus, so
    // the caller has nothing left to do but return false.
    bool range(double x, double lo, double hi, const char* item, FreeValue v) const {
        if (inRange(x, lo, hi))
            return true;
        *message = FormatText("%sの%sを %.3lf～%.3lfの範囲で入力してください｡", typeName, item, lo, hi);
        return fail(v);
    }
    bool fail(FreeValue v) const {
        *col = FreeLoadColumn(design, v);
        *row = load + kFreeLoadHeaderRows;
        return false;
    }
    // The text is copied into the message before returning, which is why callers may pass the
    // characters of a temporary string.
    bool fail(const char* text, FreeValue v) const {
        *message = text;
        return fail(v);
    }
};

bool checkLoad(const FreeCheck& c, const SFreeLoads& loads) {
    const int i = c.load;
    const int type = boundedType(loads.type[i]);
    const double X = GetShapeExtent(0);
    const double Y = GetShapeExtent(1);
    // The Y position up to which a load still counts as outside the adjacent span: with an
    // overhang of 2 and a span of 10 it is 12.
    const double L1 = g_ShapeData.overhangLeft + g_ShapeData.span;
    const double qmax = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadStartX)).upper;
    const auto val = [&](FreeValue v) { return FreeLoadValue(loads, v, i); };

    if (!c.range(val(FreeValue::XStart), 0.0, X, "載荷開始位置（Ｘ）", FreeValue::XStart))
        return false;
    // A concentrated load, type 0, has no end position. For the others the end starts at 0.001, so
    // an end left at 0 is refused as missing, while a start of 0 is valid.
    if (type != 0) {
        if (!c.range(val(FreeValue::XEnd), 0.001, X, "載荷終了位置（Ｘ）", FreeValue::XEnd))
            return false;
        if (!FreeLoadInOrder(val(FreeValue::XStart), val(FreeValue::XEnd)))
            return c.fail(FreeLoadOrderMessage(false).c_str(), FreeValue::XEnd);
    }
    if (c.design != kCheckFloorSystem) {
        if (!c.range(val(FreeValue::YStart), 0.0, Y, "載荷開始位置（Ｙ）", FreeValue::YStart))
            return false;
        if (type != 0) {
            if (!c.range(val(FreeValue::YEnd), 0.001, Y, "載荷終了位置（Ｙ）", FreeValue::YEnd))
                return false;
            if (!FreeLoadInOrder(val(FreeValue::YStart), val(FreeValue::YEnd)))
                return c.fail(FreeLoadOrderMessage(true).c_str(), FreeValue::YEnd);
        }
        if (c.design == kCheckGirderSupport && GirderSupportLeavesOutAdjacentSpan()) {
            constexpr const char* kAdvice = "\n\n『隣接スパンを考慮する』に設定するか載荷位置を変更してください｡";
            if (CompareTol(val(FreeValue::YStart), L1) > 0)
                return c.fail((std::string("載荷開始位置（Ｙ）が隣接スパン側にあります。") + kAdvice).c_str(),
                              FreeValue::YStart);
            if (CompareTol(val(FreeValue::YEnd), L1) > 0)
                return c.fail((std::string("載荷終了位置（Ｙ）が隣接スパン側にあります。") + kAdvice).c_str(),
                              FreeValue::YEnd);
        }
        // Judged by the start alone, so a load that begins before the adjacent span and reaches
        // into it is accepted.
        if (c.design == kCheckMainGirder && MainGirderLoadStartsInAdjacentSpan(val(FreeValue::YStart)))
            return c.fail("主桁の設計では、隣接スパン内のみに任意荷重を設定することは出来ません。", FreeValue::YStart);
    } else if (type != 0 && CompareTol(val(FreeValue::Depth), 0.001) < 0) {
        // The floor system has no Y range and takes a depth instead; anything below 0.001 counts
        // as not entered. A concentrated load needs none.
        return c.fail("奥行き幅を入力してください｡", FreeValue::Depth);
    }
    switch (type) {
    case 0:
    case 1:
        // One intensity describes these two types. Its lower bound comes from the field table,
        // whereas the varying types below start at 0.
        return c.range(val(FreeValue::QxStart), BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadUniform)).lower, qmax, "開始位置の荷重強度（Ｘ）",
                       FreeValue::QxStart);
    case 2:
        if (!c.range(val(FreeValue::QxStart), 0.0, qmax, "開始位置の荷重強度（Ｘ）", FreeValue::QxStart) ||
            !c.range(val(FreeValue::QxEnd), 0.0, qmax, "終了位置の荷重強度（Ｘ）", FreeValue::QxEnd))
            return false;
        // Either end may be 0 for a load that rises or falls, so the two are looked at once more
        // as a pair after their ranges.
        if (!VaryingLoadGiven(val(FreeValue::QxStart), val(FreeValue::QxEnd)))
            return c.fail(VaryingLoadMessage(false).c_str(), FreeValue::QxStart);
        return true;
    // Only type 3 arrives here, since the type was bounded to 0 to 3 above.
    default:
        if (!c.range(val(FreeValue::QyStart), 0.0, qmax, "開始位置の荷重強度（Ｙ）", FreeValue::QyStart) ||
            !c.range(val(FreeValue::QyEnd), 0.0, qmax, "終了位置の荷重強度（Ｙ）", FreeValue::QyEnd))
            return false;
        if (!VaryingLoadGiven(val(FreeValue::QyStart), val(FreeValue::QyEnd)))
            return c.fail(VaryingLoadMessage(true).c_str(), FreeValue::QyStart);
        return true;
    }
}

} // namespace

// Tests the counted loads in order, then the impact factor, which belongs to the whole screen and
// is tested even with no loads. The load share is reached only through the first load, so an empty
// list skips it. The cell pointers are written only together with the result Cell.
FreeLoadFocus ValidateFreeLoads(int design, const SFreeLoads& loads, int* col, int* row, std::string& message) {
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    const bool deckFloor = design == kCheckFloorSystem && DeckPlateFloor();
    for (int i = 0; i < count; ++i) {
        const FreeCheck check{design, i, kFreeTypeNames[boundedType(loads.type[i])], col, row, &message};
        if (!checkLoad(check, loads))
            return FreeLoadFocus::Cell;
        // The load share is a field of the screen, tested with the first load.
        const CheckField& share = CheckFieldOf(CheckFieldKey::FreeLoadShare);
        if (i == 0 && deckFloor && !WithinBounds(loads.loadShare, BoundsOf(share))) {
            message = CheckFieldRangeMessage(share);
            return FreeLoadFocus::LoadShare;
        }
    }
    const FieldBounds impact = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadImpact));
    if (!inRange(loads.impact, impact.lower, impact.upper)) {
        message = FormatRangeMessage(str::kNamedRatio3Decimals, "衝撃係数", impact.lower, impact.upper);
        return FreeLoadFocus::Impact;
    }
    return FreeLoadFocus::None;
}

// ---- main-girder reactions ----

double GirderReactionLimit() {
    // The bound of the moment field also serves for the shear reactions, so both columns share one
    // limit.
    return BoundsOf(CheckFieldOf(CheckFieldKey::GirderReactionMoment)).upper;
}

int BoundedGirderCount(int count) {
    // Zero or a negative count is treated as one girder, so the first row is always tested.
    return std::clamp(count, 1, kMaxGirders);
}

bool ValidateGirderReactions(const SGirderReactions& r, int girderCount, int* col, int* row, std::string& message) {
    const double limit = GirderReactionLimit();
    const int n = BoundedGirderCount(girderCount);
    for (int i = 0; i < n; ++i) {
        // The place in this pair gives the column, 1 for moment and 2 for shear, and the rows
        // start at 2. A bad shear reaction of the second girder is reported at column 2, row 3. A
        // value equal to the limit passes.
        const double values[2] = {r.reactionForMoment[i], r.reactionForShear[i]};
        for (int j = 0; j < 2; ++j) {
            // A negative reaction would lift the girder support: refused with
            // the range the cells' hint names.
            if (values[j] < 0.0)
                message = CheckFieldRangeMessage(CheckFieldOf(CheckFieldKey::GirderReactionMoment));
            else if (CompareTol(values[j], limit) > 0)
                message = "入力の最大値を超えています。\n\n範囲内で入力してください。";
            else
                continue;
            *col = j + 1;
            *row = i + 2;
            return false;
        }
    }
    return true;
}
