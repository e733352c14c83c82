/*
 * Holds entered values against their permitted ranges before they are accepted. Each function
 * lists its values as rows, mostly a field-table key with the value and the id of its control, and
 * passes them to TestRangeRows, so row order decides which failure the user sees first. The bolt
 * check goes through its grid twice, for zeros and then for bounds, before it reaches the two
 * stresses.
 */
#include "input/ConditionRangeChecks.h"

#include "data/CheckRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFields.h"
#include "platform/StringIds.h"

#include <iterator>

namespace str = halvane::str;

namespace {

// The pile-head rows that the pile, embedment and supporting-pile screens
// share, in their order.
RangeRow verticalForceRow(const SPileHeadConditions* c) {
    // This and the next three helpers tie a key to its control id in one place, so a change here
    // reaches both the pile and the supporting-pile screens.
    return TableRangeRow(CheckFieldKey::PileVerticalLoad, c->verticalLoad, 1263);
}
RangeRow horizontalForceRow(const SPileHeadConditions* c) {
    return TableRangeRow(CheckFieldKey::PileHorizontalLoad, c->horizontalLoad, 1264);
}
RangeRow momentRow(const SPileHeadConditions* c) {
    return TableRangeRow(CheckFieldKey::PileMoment, c->moment, 1265);
}
RangeRow projectionRow(const SPileHeadConditions* c) {
    return TableRangeRow(CheckFieldKey::PileProjection, c->projection, 1266);
}

} // namespace

RangeTestResult CheckPileDesignInput(const SPileHeadConditions* conditions, int mode, std::string& message,
                                     std::string& title) {
    // The embedment screen uses the same control ids but its own field keys, so its bounds can
    // differ from those of the pile screen. It returns here, leaving the moment, projection, kH
    // and Young's modulus untested.
    if (mode == 0) {
        const RangeRow rows[] = {
            TableRangeRow(CheckFieldKey::EmbedmentVerticalLoad, conditions->verticalLoad, 1263),
            TableRangeRow(CheckFieldKey::EmbedmentSafetyFactor, conditions->safetyFactor, 1269),
        };
        return TestRangeRows(rows, message, title);
    }
    // Young's modulus is tested in the unit the pile screen shows it in:
    // x10^5 N/mm2 or x10^6 kgf/cm2.
    const RangeRow rows[] = {
        verticalForceRow(conditions),
        horizontalForceRow(conditions),
        momentRow(conditions),
        projectionRow(conditions),
        TableRangeRow(CheckFieldKey::PileKH, conditions->kH, 1267),
        TableRangeRow(CheckFieldKey::PileYoungModulus, conditions->youngModulus * YoungModulusShownScale(), 1268),
        TableRangeRow(CheckFieldKey::PileSafetyFactor, conditions->safetyFactor, 1269),
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckPileWeakAxisInput(const SPileHeadConditions* conditions, std::string& message,
                                       std::string& title) {
    // Does not look at whether both axes are checked; the caller has to decide that before
    // calling.
    const RangeRow rows[] = {
        TableRangeRow(CheckFieldKey::PileHorizontalLoadOther, conditions->horizontalLoadOther, 1282),
        TableRangeRow(CheckFieldKey::PileMomentOther, conditions->momentOther, 1283),
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckSupportPileDesignInput(const SPileHeadConditions* conditions, int mode, std::string& message,
                                            std::string& title) {
    const RangeRow rows[] = {
        verticalForceRow(conditions),
        horizontalForceRow(conditions),
        momentRow(conditions),
        projectionRow(conditions),
    };
    // Mode 0 tests a prefix of the table, so the vertical and horizontal force must stay the first
    // two rows. A row inserted before them would change what mode 0 tests.
    const std::size_t tested = mode == 0 ? 2 : std::size(rows);
    return TestRangeRows(rows, tested, message, title);
}

RangeTestResult CheckBracingDesignInput(int tieMode, const double values[4], int levelCount, int setCount,
                                        std::string& message, std::string& title) {
    // Any tieMode other than 1 selects the bracing keys. Both variants share row order and control
    // ids; the keys, and with them the bounds, differ.
    const bool ties = tieMode == 1;
    using K = CheckFieldKey;
    const unsigned f3 = str::kBracingRange3Decimals;
    // The counts are widened to double for the rows, which is exact for an int, and get an integer
    // message format in place of three decimals.
    const unsigned counts = str::kNamedRangeIntegers;
    // Ties have no vertical dimension: the screen passes 0, which the wide
    // range always admits.
    const RangeRow rows[] = {
        TableRangeRow(ties ? K::TieWidth : K::BracingWidth, values[0], 1276, f3),
        ties ? RangeRow{"高さ", values[1], -10.0, 10.0, f3, 1277} : TableRangeRow(K::BracingHeight, values[1], 1277, f3),
        TableRangeRow(ties ? K::TieForce : K::BracingForce, values[2], 1278, f3),
        TableRangeRow(ties ? K::TieIncrease : K::BracingIncrease, values[3], 1288, f3),
        TableRangeRow(ties ? K::TieTiers : K::BracingTiers, static_cast<double>(levelCount), 1419, counts),
        TableRangeRow(ties ? K::TieCount : K::BracingSets, static_cast<double>(setCount), 1420, counts),
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckBoltDesignInput(int memberCount, const SMemberSection members[5], const SBoltData* bolts,
                                     int* column, int* row, std::string& message, std::string& title) {
    // The order must match the column numbers in valueAt, since the same index selects the title
    // and the value.
    const char* const titles[] = {
        "高さ（H）", "幅（B）", "ﾌﾗﾝｼﾞ厚（t1）", "ｳｪﾌﾞ厚（t2）", "せん断力（Smax）", "ﾎﾞﾙﾄ径（D）", "ﾎﾞﾙﾄ本数（n）",
    };
    // j is the column and i the member. Columns 0 to 3 come from the member sections and 4 to 6
    // from the bolt data; default serves column 6, so a further title would need its own case.
    const auto valueAt = [&](int j, int i) -> double {
        const SMemberSection& m = members[i];
        switch (j) {
        case 0: return m.H;
        case 1: return m.B;
        case 2: return m.t1;
        case 3: return m.t2;
        case 4: return bolts->shearForce[i];
        case 5: return bolts->boltDiameter[i];
        default: return static_cast<double>(bolts->boltCount[i]);
        }
    };
    // A zero cell is reported here first, so the bounds below are reached only when no tested cell
    // is zero.
    if (const RangeTestResult r = TestNonZeroColumns(titles, static_cast<int>(std::size(titles)),
                                                     BoundedMemberCount(memberCount), valueAt, column, row, message,
                                                     title))
        return r;
    // A file can hold what the grid's columns refuse: the values check 8
    // reads are held to their rows of the field table here as well.
    const CheckFieldKey keyed[] = {CheckFieldKey::BoltShearForce, CheckFieldKey::BoltDiameter, CheckFieldKey::BoltCount};
    // Columns 4 to 6 map to keyed[0] to keyed[2]. The walk goes down one column before the next,
    // so a bad shear force in the last member is reported before a bad diameter in the first.
    for (int j = 4; j < 7; ++j) {
        const CheckField& field = CheckFieldOf(keyed[j - 4]);
        const FieldBounds b = BoundsOf(field);
        for (int i = 0; i < BoundedMemberCount(memberCount); ++i) {
            if (IsInRange(valueAt(j, i), b.lower, b.upper))
                continue;
            message = CheckFieldRangeMessage(field, i);
            title = NameOf(field);
            // column and row may be null and are zero-based: a diameter out of range in the second
            // member gives column 5 and row 1.
            if (column)
                *column = j;
            if (row)
                *row = i;
            return 1;
        }
    }

    // The stresses are reported with one decimal in SI units and with three otherwise.
    const unsigned format = IsSiUnits() ? str::kConditionRange1Decimal : str::kConditionRange3Decimals;
    const RangeRow rows[] = {
        TableRangeRow(CheckFieldKey::BoltBearingStress, bolts->allowableBearingStress, 1334, format),
        TableRangeRow(CheckFieldKey::BoltShearStress, bolts->allowableShearStress, 1336, format),
    };
    return TestRangeRows(rows, message, title);
}
