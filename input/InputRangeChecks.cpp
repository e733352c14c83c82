/*
 * Tests the entries of the crane, live-load, member, pile, allowable-stress and handrail screens
 * against the field table and turns the first failure into a message, a title and a focus code.
 * Most checks build RangeRow arrays and give them to TestRangeRows, whose result is the code
 * stored in the failing row. Rules that compare several fields, such as gaps, spacings and share
 * sums, run after the single fields involved have passed, so they work on values already in range.
 * The grid checks also report the cell through the column and row pointers. The records are read
 * and not changed.
 */
#include "input/InputRangeChecks.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ScreenFieldRules.h"
#include "platform/StringIds.h"

#include <array>
#include <cassert>
#include <iterator>

namespace str = halvane::str;

namespace {

void put(int* out, int value) {
    // A null pointer is accepted, so a caller that has no use for the cell position can leave it
    // out.
    if (out)
        *out = value;
}

// A member length of the allowable-stress page, held in mm and shown in cm
// under conventional units: tested and stated in the unit the field shows.
RangeRow memberLengthRow(CheckFieldKey key, double mm, RangeTestResult result) {
    // Whole numbers suit mm; the conventional unit gets one decimal so that the shown cm keep the
    // mm digit. A stored 4505 mm is tested and worded as 450.5 under conventional units and as
    // 4505 under SI.
    const unsigned format = IsSiUnits() ? str::kRangeWholeNumbers : str::kConditionRange1Decimal;
    return TableRangeRow(key, mm * MemberLengthShownScale(), result, format);
}

// The factor has no unit and is therefore not scaled. The member, pile and brace checks share this
// row, so the code 1302 means the same field in each of them.
RangeRow increaseFactorRow(double factor) {
    return TableRangeRow(CheckFieldKey::AllowableIncrease, factor, 1302, str::kRange2Decimals);
}

// Shared by the axle shares of the travel check and the float shares of the work check, for a
// single share out of range as well as for a wrong sum.
const char* const kShareTitle = "荷重分担比";
FieldBounds boundsOf(CheckFieldKey key) {
    return BoundsOf(CheckFieldOf(key));
}
// Takes an int and two doubles in this order: the one-based number of the axle or float, then the
// lower and the upper bound. Both call sites pass index + 1.
const char* const kShareFormat = "No %d の値が不正です。\n\n荷重分担比を %4.2lf ～%4.2lfの範囲で入力してください。";

// The check's rows of a screen's fields, bounded in the unit system of the
// moment; each fails with its control id plus resultOffset.
template <class Record, std::size_t N>
void rowsOf(std::span<const ScreenField<Record>, N> fields, const Record& record, int resultOffset,
            RangeRow (&rows)[N]) {
    // Row i comes from field i, so the order of the field table is the order of testing and
    // decides which of several bad fields is reported. With an offset of 100, a field whose id is
    // 1211 fails with 1311.
    for (std::size_t i = 0; i < N; ++i) {
        const ScreenField<Record>& f = fields[i];
        const FieldBounds b = BoundsOf(f);
        rows[i] = {NameOf(f), record.*f.value, b.lower, b.upper, f.rangeFormat, f.id + resultOffset};
    }
}

} // namespace

RangeTestResult CheckCrawlerCraneInput(const SCrawlerCrane* crane, std::string& message, std::string& title) {
    // Sizes both the row array and the fixed-extent span, which requires a source of exactly this
    // many elements. The constant has to change together with the field table; the assert reports
    // a mismatch in builds that keep asserts.
    constexpr std::size_t kFields = 9;
    assert(CrawlerCraneFields().size() == kFields && "the crawler-crane screen has nine reals");
    RangeRow rows[kFields];
    rowsOf(std::span<const ScreenField<SCrawlerCrane>, kFields>(CrawlerCraneFields()), *crane, 0, rows);
    if (const RangeTestResult r = TestRangeRows(rows, message, title))
        return r;
    // Compares several fields of the crane, so it waits until the nine single values have passed.
    // Its failure has no row of its own and returns 1191, one of the screen's control ids, to
    // place the focus.
    if (!CrawlerShoesLeaveAGap(*crane)) {
        message = CrawlerShoeGapMessage();
        title = "ｸﾛｰﾗｼｭｰ関連";
        return 1191;
    }
    return 0;
}

RangeTestResult CheckTruckCraneTravelInput(const STruckCrane* crane, int* row, std::string& message,
                                           std::string& title) {
    using K = CheckFieldKey;
    // The axle count comes first because the loop below uses it as its limit. It is an int in the
    // record and is converted because the range rows hold doubles. A failure in these rows returns
    // before row is written.
    const RangeRow rows[] = {
        TableRangeRow(K::TruckAxleCount, static_cast<double>(crane->axleCount), 1305, str::kRangeIntegers),
        TableRangeRow(K::TruckVehicleWeight, crane->vehicleWeight, 1307, str::kRange2Decimals),
        TableRangeRow(K::TruckTreadWidth, crane->treadWidth, 1308, str::kRange3Decimals),
        TableRangeRow(K::TruckContactLength, crane->contactLength, 1309, str::kRange3Decimals),
    };
    if (const RangeTestResult r = TestRangeRows(rows, message, title))
        return r;

    // axleCount is 2 to 6 here, so the loop stays inside the six axles and
    // the five spacings.
    const int axles = crane->axleCount;
    // The bounds are read once before the loop; they depend on the field and not on the axle.
    const FieldBounds contactWidth = boundsOf(CheckFieldKey::TruckAxleContactWidth);
    const FieldBounds axleShare = boundsOf(CheckFieldKey::TruckAxleShare);
    const FieldBounds axleSpacing = boundsOf(CheckFieldKey::TruckAxleSpacing);
    for (int i = 0; i < axles; ++i) {
        // Set before the tests of this axle, so each return inside the loop leaves the zero-based
        // index of the failing axle in row. The messages add 1 for the user.
        put(row, i);
        const double width = crane->contactWidth[i];
        if (!IsInRange(width, contactWidth.lower, contactWidth.upper)) {
            message = FormatText("No %d の値が不正です。\n\n車輪接地幅を %5.3lf ～%5.3lfの範囲で入力してください。",
                                 i + 1, contactWidth.lower, contactWidth.upper);
            title = "車輪接地幅";
            return 1;
        }
        // Here a width that is acceptable by itself is set against the tread width, which passed
        // its own range test above. The code differs from that of the plain range failure although
        // both point to the same column.
        if (!WheelWithinTread(width, crane->treadWidth)) {
            message = WheelWithinTreadMessage(i, crane->treadWidth);
            title = "車輪接地幅";
            return 2;
        }
        const double share = crane->axleLoadRatio[i];
        if (!IsInRange(share, axleShare.lower, axleShare.upper)) {
            message = FormatText(kShareFormat, i + 1, axleShare.lower, axleShare.upper);
            title = kShareTitle;
            return 5;
        }
        // There is one spacing fewer than axles, so the last axle skips this part. With 3 axles,
        // spacings 0 and 1 are tested, and spacing 0 is reported as the section from 1 to 2.
        if (i < axles - 1) {
            const double spacing = crane->axleSpacing[i];
            if (!IsInRange(spacing, axleSpacing.lower, axleSpacing.upper)) {
                message = FormatText("区間 %d ～%d の値が不正です。\n\n軸間距離を %6.3lf ～%6.3lfの範囲で入力してください。",
                                     i + 1, i + 2, axleSpacing.lower, axleSpacing.upper);
                title = "軸間距離";
                return 10;
            }
            if (!AxlesClearContact(spacing, crane->contactLength)) {
                message = AxlesClearContactMessage(i, crane->contactLength);
                title = "軸間距離";
                return 11;
            }
        }
    }
    // After a full pass, row holds the axle count, which is no axle index; a caller should use row
    // only with a non-zero result. A wrong share sum belongs to no single axle and moves row to
    // the first one.
    put(row, axles);
    if (!SharesSumToOne(AxleShareSum(*crane))) {
        message = SharesSumMessage();
        title = kShareTitle;
        put(row, 0);
        return 6;
    }
    return 0;
}

RangeTestResult CheckTruckCraneWorkInput(const STruckCrane* crane, int* row, std::string& message,
                                         std::string& title) {
    constexpr std::size_t kFields = 6;
    assert(TruckCraneWorkFields().size() == kFields && "the working page has six reals");
    RangeRow rows[kFields];
    // The offset of 100 keeps these codes apart from the small codes 1 and 2, which the float
    // shares below return.
    rowsOf(std::span<const ScreenField<STruckCrane>, kFields>(TruckCraneWorkFields()), *crane, 100, rows);
    if (const RangeTestResult r = TestRangeRows(rows, message, title))
        return r;

    // A float wider or longer than the outrigger spacing would overlap its
    // neighbour.
    if (!FloatWithinSpacing(*crane, true)) {
        message = FloatWithinSpacingMessage(*crane, true);
        title = "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ";
        return 1316;
    }
    // The same rule for the other float dimension, with its own code so that the focus lands on
    // the field concerned. If both dimensions are too large, 1316 is reported first.
    if (!FloatWithinSpacing(*crane, false)) {
        message = FloatWithinSpacingMessage(*crane, false);
        title = "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ";
        return 1315;
    }

    // In contrast to the axle loop of the travel check, row is written only when a share fails.
    // The results 1316 and 1315 and a full pass leave it as the caller set it.
    const FieldBounds floatShare = boundsOf(CheckFieldKey::TruckFloatShare);
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        const double share = crane->floatLoadRatio[i];
        if (!IsInRange(share, floatShare.lower, floatShare.upper)) {
            message = FormatText(kShareFormat, i + 1, floatShare.lower, floatShare.upper);
            title = kShareTitle;
            put(row, i);
            return 1;
        }
    }
    if (!SharesSumToOne(FloatShareSum(*crane))) {
        message = SharesSumMessage();
        title = kShareTitle;
        put(row, 0);
        return 2;
    }
    return 0;
}

namespace {

// One loading range (start, end) against the structure's extent E: both 0
// means the whole extent and is not tested. Returns the failing grid column.
int testLoadingRange(double start, double end, double extent, int startColumn, std::string& message,
                     std::string& title) {
    // The pair has to be tested together: a start of 0 with a non-zero end is a real range and
    // goes on to the tests.
    if (PairState(start, end) == 0)
        return 0;
    // The result code of each row is its grid column, so the returned value can serve directly as
    // the column. With startColumn 4, a bad end returns 5. As 0 means passed, startColumn must not
    // be 0.
    const RangeRow rows[] = {
        {"載荷範囲（開始）", start, 0.0, extent, str::kRange2Decimals, startColumn},
        {"載荷範囲（終了）", end, 0.0, extent, str::kRange2Decimals, startColumn + 1},
    };
    if (const int column = TestRangeRows(rows, message, title))
        return column;
    // The order is judged once both ends lie within the extent; a wrong order puts the focus on
    // the start cell.
    if (!LoadingRangeInOrder(start, end)) {
        message = LoadingRangeOrderMessage();
        title = "載荷範囲";
        return startColumn;
    }
    return 0;
}

} // namespace

RangeTestResult CheckLiveLoadInput(const SLiveLoadSetting* setting, int* column, int* row, std::string& message,
                                   std::string& title) {
    constexpr int kImpactColumn = 2;
    constexpr int kAcrossColumn = 4;
    constexpr int kAlongColumn = 7;
    constexpr int kFirstLLoadKind = LiveLoadKind::kLLoadOld;   // L-loads have no loading ranges
    const double extentAcross = GetShapeExtent(0);
    const double extentAlong = GetShapeExtent(1);

    // The kinds form the outer loop, so both directions of one kind are tested before the next
    // kind. A bad value of kind 0 in the second direction is therefore reported ahead of a bad
    // value of kind 1 in the first.
    for (int k = 0; k < kLiveLoadKindCount; ++k) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            int failedColumn = 0;
            const RangeRow impact[] = {
                TableRangeRow(d == kLoadingParallel ? CheckFieldKey::ImpactParallel : CheckFieldKey::ImpactOrthogonal,
                              setting->impact[d][k], kImpactColumn, str::kRange3Decimals),
            };
            // The column number doubles as the result code. The range tests below run only while
            // it is still 0, so an impact failure is not overwritten by a later one.
            failedColumn = TestRangeRows(impact, message, title);
            if (failedColumn == 0 && k < kFirstLLoadKind) {
                failedColumn = testLoadingRange(setting->rangeStartAcross[d][k], setting->rangeEndAcross[d][k],
                                                extentAcross, kAcrossColumn, message, title);
                if (failedColumn == 0)
                    failedColumn = testLoadingRange(setting->rangeStartAlong[d][k], setting->rangeEndAlong[d][k],
                                                    extentAlong, kAlongColumn, message, title);
            }
            if (failedColumn == 0)
                continue;
            put(column, failedColumn);
            // Kinds 0 to 8 sit in one grid per direction; the three L-loads
            // share one grid whatever the direction.
            if (k < kFirstLLoadKind) {
                put(row, k);
                return d == kLoadingParallel ? 1 : 2;
            }
            // The L-load grid counts its rows from its own first kind: kind 10 is row 1 there.
            put(row, k - kFirstLLoadKind);
            return 3;
        }
    }
    return 0;
}

RangeTestResult CheckLiveLoadCranesFit(int check, const SLiveLoadSetting& setting, int* column, int* row,
                                       std::string& message, std::string& title) {
    constexpr int kAcrossColumn = 4;
    // The case number packs kind and direction as kind * 2 + direction. Case 7 gives row 3 and
    // direction 1. A negative number means that there is no such case.
    const int craneCase = CraneCaseFittingNowhere(check, setting);
    if (craneCase < 0)
        return 0;
    message = CraneFitsNowhereMessage(craneCase);
    title = "載荷範囲";
    put(column, kAcrossColumn);
    put(row, craneCase / 2);
    return craneCase % 2 == kLoadingParallel ? 1 : 2;
}

namespace {

using MemberField = double SMemberSection::*;

// The member grid's value columns, each titled with the name of its row of
// the field table; a null field is a column with no test.
struct MemberColumn {
    // A pointer to a member lets one table describe which value belongs to which column; it is
    // combined with a member record when the value is read.
    MemberField field;
    CheckFieldKey key;
    const char* title = nullptr;   // where the screen words it its own way
};

using K = CheckFieldKey;
// The position in this table is the column number reported to the grid, so entries must stay in
// grid order. The null entry holds column 6 open; without it the second moment would be reported
// as column 6 and not 7.
const MemberColumn kSuperstructureColumns[] = {
    {&SMemberSection::H, K::SectionHeight},
    {&SMemberSection::B, K::SectionWidth},
    {&SMemberSection::t1, K::WebThickness},
    {&SMemberSection::t2, K::FlangeThickness},
    {&SMemberSection::area, K::SectionArea},
    {&SMemberSection::unitWeight, K::SectionUnitWeight},
    {nullptr, K::None},   // the adopted unit weight: 0 means the section's own
    {&SMemberSection::secondMoment, K::SecondMoment},
    {&SMemberSection::radiusOfGyration, K::RadiusOfGyration},
    {&SMemberSection::sectionModulus, K::SectionModulus},
    {&SMemberSection::webArea, K::WebArea},
};

// This grid has no column for the adopted unit weight, so the columns after the unit weight are
// numbered one lower than in the superstructure table: the second moment is column 6 here.
const MemberColumn kSubstructureColumns[] = {
    {&SMemberSection::H, K::SectionHeight},
    {&SMemberSection::B, K::SectionWidth},
    {&SMemberSection::t1, K::WebThickness},
    {&SMemberSection::t2, K::FlangeThickness},
    {&SMemberSection::area, K::SectionArea},
    {&SMemberSection::unitWeight, K::SectionUnitWeight},
    {&SMemberSection::secondMoment, K::SecondMoment},
    {&SMemberSection::radiusOfGyration, K::RadiusOfGyration},
    {&SMemberSection::sectionModulus, K::SectionModulus},
};

// The weak-axis values, in the order they are tested, titled as the strong
// axis's columns; the last title is written with full-width katakana on
// purpose.
const MemberColumn kWeakAxisColumns[] = {
    {&SMemberSection::radiusOfGyrationOther, K::None, "断面二次半径（R）"},
    {&SMemberSection::sectionModulusOther, K::None, "断面係数（Z）"},
    {&SMemberSection::secondMomentOther, K::None, "断面二次モーメント（I）"},
};

// Takes each title from the field table, or from the entry itself when it has no key, and leaves
// the walk over the cells to TestNonZeroColumns. The entry with a null field gets a null title;
// the accessor must not be called for that column, because a null member pointer cannot be
// dereferenced.
template <std::size_t N>
RangeTestResult testMemberColumns(const MemberColumn (&columns)[N], int memberCount, const SMemberSection members[],
                                  int* column, int* row, std::string& message, std::string& title) {
    const char* titles[N];
    for (std::size_t j = 0; j < N; ++j)
        titles[j] = columns[j].key != K::None ? CheckFieldOf(columns[j].key).name : columns[j].title;
    return TestNonZeroColumns(
        titles, static_cast<int>(N), BoundedMemberCount(memberCount),
        [&](int j, int i) { return members[i].*columns[j].field; }, column, row, message, title);
}

} // namespace

std::span<const SuperstructureMemberColumn> SuperstructureMemberColumns() {
    // Built once on the first call and kept for the life of the program, so the returned span
    // stays valid. Deriving it from the table above keeps the public column order and the tested
    // one identical.
    static const auto columns = [] {
        std::array<SuperstructureMemberColumn, std::size(kSuperstructureColumns)> out{};
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {kSuperstructureColumns[i].field, kSuperstructureColumns[i].key};
        return out;
    }();
    return columns;
}

RangeTestResult CheckMemberSectionInput(int check, bool reinforceWithHSection, int memberCount,
                                        const SMemberSection members[5], const SCheckAllowables* allowables,
                                        int* column, int* row, std::string& message, std::string& title) {
    if (check < kCheckFloorSystem || check > kCheckGirderSupport)
        return 0;
    // A deck-plate floor without H-section reinforcement has no section to
    // describe: its member rows may stay empty.
    const bool deckPlatesOnly =
        check == kCheckFloorSystem && DeckPlateFloor() && !reinforceWithHSection;
    // Only the grid test is left out for bare deck plates; the allowable-stress rows below still
    // apply to them.
    if (!deckPlatesOnly) {
        if (const RangeTestResult r =
                testMemberColumns(kSuperstructureColumns, memberCount, members, column, row, message, title))
            return r;
    }
    constexpr int kAutoAllowableSelector = 5;
    // Any selector value other than 1 ends the check here, so the fixing distance and the increase
    // factor may then hold anything. The grid comes first, so its code 1 wins over 1301 and 1302.
    if (GetDesignSelector(kAutoAllowableSelector) != 1)
        return 0;
    const RangeRow rows[] = {
        memberLengthRow(CheckFieldKey::FlangeFixingDistance, allowables->flangeFixingDistance, 1301),
        increaseFactorRow(allowables->increaseFactor),
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckHandrailLoadInput(const SHandrailLoad* load, std::string& message, std::string& title) {
    using K = CheckFieldKey;
    // The four values are tested one by one; no rule compares the left handrail with the right
    // one.
    const RangeRow rows[] = {
        TableRangeRow(K::HandrailLeftPosition, load->leftPosition, 1466),
        TableRangeRow(K::HandrailLeftIntensity, load->leftIntensity, 1467),
        TableRangeRow(K::HandrailRightPosition, load->rightPosition, 1468),
        TableRangeRow(K::HandrailRightIntensity, load->rightIntensity, 1469),
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckSubstructureMemberInput(int weakAxisRequired, int memberCount, const SMemberSection members[5],
                                             int* column, int* row, std::string& message, std::string& title) {
    // The columns of the grid are tested whether or not the weak axis is required, and a failure
    // there is reported ahead of a weak-axis one.
    if (const RangeTestResult r =
            testMemberColumns(kSubstructureColumns, memberCount, members, column, row, message, title))
        return r;
    if (weakAxisRequired == 0)
        return 0;
    // The weak-axis values have no column of their own on the grid: the
    // focus goes to the first cell.
    int ignored = 0;
    // The weak-axis table numbers its columns 0 to 2, which on this grid are H, B and t1. Its
    // positions are therefore caught in a throwaway variable and not passed on.
    if (const RangeTestResult r =
            testMemberColumns(kWeakAxisColumns, memberCount, members, &ignored, &ignored, message, title)) {
        put(column, 0);
        put(row, 0);
        return r;
    }
    return 0;
}

RangeTestResult CheckPileConditionInput(int kind, int memberCount, const SPileMember members[5], int* column,
                                        int* row, std::string& message, std::string& title) {
    constexpr int kEmbedmentColumns = 3;   // the required embedment is what check 4 computes
    // The columns of the field table, tested as the grid shows them (mm and
    // mm2, or cm and cm2); the required embedment is check 4's result, shown
    // and kept but read by no check.
    const struct {
        // Each entry carries the factor from the stored to the shown unit; the lengths and areas
        // vary with the unit system, while the embedments use 1.0 and are tested as stored.
        double SPileMember::*field;
        CheckFieldKey key;
        double shownPerStored;
    } columns[] = {
        {&SPileMember::pileWidth, CheckFieldKey::PileWidth, MemberLengthShownScale()},
        {&SPileMember::tipArea, CheckFieldKey::PileTipArea, MemberAreaShownScale()},
        {&SPileMember::perimeter, CheckFieldKey::PilePerimeter, MemberLengthShownScale()},
        {&SPileMember::requiredEmbedment, CheckFieldKey::None, 1.0},
        {&SPileMember::embedmentLength, CheckFieldKey::PileEmbedmentLength, 1.0},
    };
    // Works because the three columns needed for kind 0 stand first in the table; a new entry
    // placed among them would change what that kind tests.
    const int columnCount = kind == 0 ? kEmbedmentColumns : static_cast<int>(std::size(columns));
    const int count = BoundedMemberCount(memberCount);
    // Goes down one column through the members before the next column, so a bad pile width of the
    // last member is reported before a bad tip area of the first.
    for (int j = 0; j < columnCount; ++j) {
        const auto& c = columns[j];
        for (int i = 0; i < count; ++i) {
            const double value = members[i].*c.field * c.shownPerStored;
            // The required embedment keeps the grid's own name for its row.
            RangeRow cell[] = {TableRangeRow(CheckFieldKey::PileRequiredEmbedment, value, 1)};
            // Only the column without a key keeps this title together with the borrowed table row;
            // for the others the next step replaces the whole cell, title included.
            cell[0].title = "必要根入れ長（L'）";
            if (c.key != CheckFieldKey::None)
                cell[0] = TableRangeRow(c.key, value, 1);
            if (const RangeTestResult r = TestRangeRows(cell, message, title)) {
                put(column, j);
                put(row, i);
                return r;
            }
        }
    }
    return 0;
}

RangeTestResult CheckPileAllowableStressInput(int, int, const SCheckAllowables* allowables, int*, int*,
                                              std::string& message, std::string& title) {
    if (!AllowablesComputed())
        return 0;
    // The order of the rows decides the report, not the code: a bad buckling length, 1303, comes
    // before a bad increase factor, 1302.
    const RangeRow rows[] = {
        memberLengthRow(CheckFieldKey::FlangeFixingDistance, allowables->flangeFixingDistance, 1301),
        memberLengthRow(CheckFieldKey::BucklingLength, allowables->bucklingLength, 1303),
        increaseFactorRow(allowables->increaseFactor),
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckBraceAllowableStressInput(int, int, const SCheckAllowables* allowables, int*, int*,
                                               std::string& message, std::string& title) {
    if (!AllowablesComputed())
        return 0;
    // A brace's flange fixing distance is its frame length.
    const RangeRow rows[] = {
        memberLengthRow(CheckFieldKey::FrameLength, allowables->flangeFixingDistance, 1301),
        increaseFactorRow(allowables->increaseFactor),
    };
    return TestRangeRows(rows, message, title);
}
