#include "input/ConditionRangeChecks.h"

#include "data/CheckRecords.h"
#include "data/ScreenFields.h"
#include "platform/StringIds.h"

#include <iterator>

namespace str = halvane::str;

namespace {

// Forces are bounded in kN; tf allow a tenth.
double forceFactor() {
    return IsSiUnits() ? 1.0 : 0.1;
}
unsigned forceFormat() {
    return IsSiUnits() ? str::kNamedRange2Decimals : str::kNamedRange3Decimals;
}

// The pile-head rows that the pile, embedment and supporting-pile screens
// share, in their order.
RangeRow verticalForceRow(const SPileHeadConditions* c) {
    return {"杭頭鉛直力", c->verticalLoad, 0.0, 9000.0 * forceFactor(), forceFormat(), 1263};
}
RangeRow horizontalForceRow(const SPileHeadConditions* c) {
    return {"杭頭水平力", c->horizontalLoad, 0.0, 9000.0 * forceFactor(), forceFormat(), 1264};
}
RangeRow momentRow(const SPileHeadConditions* c) {
    return {"杭頭ﾓｰﾒﾝﾄ", c->moment, 0.0, 9000.0 * forceFactor(), forceFormat(), 1265};
}
RangeRow projectionRow(const SPileHeadConditions* c) {
    return {"地上部突出長", c->projection, 0.0, 30.0, str::kNamedRange2Decimals, 1266};
}

} // namespace

RangeTestResult CheckPileDesignInput(const SPileHeadConditions* conditions, int mode, std::string& message,
                                     std::string& title) {
    const bool si = IsSiUnits();
    const RangeRow safetyFactor = {"安全率", conditions->safetyFactor, 0.1, 9.0, str::kNamedRange2Decimals, 1269};
    if (mode == 0) {
        const RangeRow rows[] = {verticalForceRow(conditions), safetyFactor};
        return TestRangeRows(rows, message, title);
    }
    // Young's modulus is tested in the unit the pile screen shows it in:
    // x10^5 N/mm2 or x10^6 kgf/cm2.
    const double youngShown = conditions->youngModulus * YoungModulusShownScale();
    const RangeRow rows[] = {
        verticalForceRow(conditions),
        horizontalForceRow(conditions),
        momentRow(conditions),
        projectionRow(conditions),
        {"地盤反力係数", conditions->kH, si ? 0.0001 : 0.01, 99.0, si ? str::kNamedRange4Decimals : str::kNamedRange2Decimals,
         1267},
        {"ﾔﾝｸﾞ係数", youngShown, kYoungModulusShown.lower, kYoungModulusShown.upper, str::kNamedRange2Decimals, 1268},
        safetyFactor,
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
    const std::size_t tested = mode == 0 ? 2 : std::size(rows);
    return TestRangeRows(rows, tested, message, title);
}

RangeTestResult CheckBracingDesignInput(int tieMode, const double values[4], int levelCount, int setCount,
                                        std::string& message, std::string& title) {
    const bool ties = tieMode == 1;
    // Ties have no vertical dimension: the screen passes 0, which the wide
    // range always admits.
    const RangeRow rows[] = {
        {"幅", values[0], 0.3, 7.0, str::kBracingRange3Decimals, 1276},
        {"高さ", values[1], ties ? -10.0 : 0.3, ties ? 10.0 : 7.0, str::kBracingRange3Decimals, 1277},
        {"水平力", values[2], 0.0, 9000.0 * forceFactor(), str::kBracingRange3Decimals, 1278},
        {"割増し係数", values[3], 0.001, 9.999, str::kBracingRange3Decimals, 1288},
        {ties ? "水平つなぎ材の段数" : "斜材の段数", static_cast<double>(levelCount), 1, 3, str::kNamedRangeIntegers, 1419},
        {ties ? "水平つなぎ材の本数" : "斜材の組数", static_cast<double>(setCount), 1, ties ? 2.0 : 9.0,
         str::kNamedRangeIntegers, 1420},
    };
    return TestRangeRows(rows, message, title);
}

RangeTestResult CheckBoltDesignInput(int memberCount, const SMemberSection members[5], const SBoltData* bolts,
                                     int* column, int* row, std::string& message, std::string& title) {
    const char* const titles[] = {
        "高さ（H）", "幅（B）", "ﾌﾗﾝｼﾞ厚（t1）", "ｳｪﾌﾞ厚（t2）", "せん断力（Smax）", "ﾎﾞﾙﾄ径（D）", "ﾎﾞﾙﾄ本数（n）",
    };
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
    if (const RangeTestResult r = TestNonZeroColumns(titles, static_cast<int>(std::size(titles)),
                                                     BoundedMemberCount(memberCount), valueAt, column, row, message,
                                                     title))
        return r;

    const unsigned format = IsSiUnits() ? str::kConditionRange1Decimal : str::kConditionRange3Decimals;
    const FieldBounds b = BoltAllowableStressBounds();
    const RangeRow rows[] = {
        {"許容支圧応力度", bolts->allowableBearingStress, b.lower, b.upper, format, 1334},
        {"許容せん断応力度", bolts->allowableShearStress, b.lower, b.upper, format, 1336},
    };
    return TestRangeRows(rows, message, title);
}
