/*
 * Runs the range checks of the pile, bracing and bolt screens against tables of rows, each giving
 * a unit system, an edit to otherwise valid input and the outcome expected. The result code, title
 * and message of a check are gathered in one RangeOutcome, so wording and code are pinned
 * together. The pile and bolt tables go through runCases with a callable that makes the call,
 * while bracing has its own input struct and loop. Some rows break two values at once to pin which
 * one is reported first. Limits depend on the global g_UnitSystem, which must be set before a
 * check runs.
 */
#include "input/ConditionRangeChecks.h"

#include "tests/input/RangeCheckFixture.h"

#include <memory>

namespace {

constexpr int kConventional = 0;
constexpr int kSi = 1;
// One text serves each bolt grid cell that fails, so those outcomes differ only in title, column
// and row.
const std::string kNonZero = "ゼロ以外の数値を入力してください。";

// A pass is the default outcome, so a check that accepts its input must also leave title, message
// and cell at their defaults.
RangeOutcome pass() {
    return {};
}
// Column and row are -1 because these failures point at no grid cell. The title comes before the
// message here, while the checks take the message first.
RangeOutcome fail(int result, std::string title, std::string message) {
    return {result, -1, -1, std::move(title), std::move(message)};
}

// The bracing screen's working set: a, b, H, increase factor, m, n.
struct BracingInput {
    // The order is fixed by the check: [0] a, [1] b, [2] H, [3] increase factor. Rows change one
    // slot by its index, so the defaults must all be in range.
    double values[4] = {2.0, 3.0, 10.0, 1.5};
    int levels = 1;
    int sets = 2;
};

} // namespace

TEST_F(RangeCheckTest, PileDesign) {
    // Builds the callable for one mode. The mode is captured by value, since the inner lambda is
    // used after this call has returned.
    auto call = [](int mode) {
        return [mode](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckPileDesignInput(&t.pileHead, mode, o.message, o.title);
            return o;
        };
    };
    runCases(
        {
            {"valid", kConventional, nullptr, pass()},
            {"0.5e-10 beyond passes", kConventional, [](auto& t) { t.pileHead.verticalLoad = 900.0 + 0.5e-10; },
             pass()},
            {"2e-10 beyond fails", kConventional, [](auto& t) { t.pileHead.verticalLoad = 900.0 + 2e-10; },
             fail(1263, "杭頭鉛直力", "杭頭鉛直力を 0.000 ～ 900.000 の範囲で入力してください。")},
            {"moment before projection", kConventional,
             [](auto& t) {
                 // Both values are too large, 31 against 30 and 1000 against 900. Code 1265
                 // instead of 1266 shows that the moment is tested first.
                 t.pileHead.projection = 31.0;
                 t.pileHead.moment = 1000.0;
             },
             fail(1265, "杭頭ﾓｰﾒﾝﾄ", "杭頭ﾓｰﾒﾝﾄを 0.000 ～ 900.000 の範囲で入力してください。")},
            {"k_H 0.005 conventional", kConventional, [](auto& t) { t.pileHead.kH = 0.005; },
             fail(1267, "地盤反力係数", "地盤反力係数を 0.01 ～ 99.00 の範囲で入力してください。")},
            {"k_H 0.0005 SI", kSi,
             [](auto& t) {
                 // The lower limit of k_H is 0.0001 in SI but 0.01 in conventional units, so
                 // 0.0005 passes only here. The modulus is set as well because SI scales it by
                 // 1e5: 2.0e5 is tested as 2.0, within 0.10 to 9.90.
                 t.pileHead.kH = 0.0005;
                 t.pileHead.youngModulus = 2.0e5;
             },
             pass()},
            {"k_H 0.00005 SI", kSi,
             [](auto& t) {
                 t.pileHead.kH = 0.00005;
                 t.pileHead.youngModulus = 2.0e5;
             },
             fail(1267, "地盤反力係数", "地盤反力係数を 0.0001 ～ 99.0000 の範囲で入力してください。")},
            {"Young 2.1e6 conventional is 2.1", kConventional, [](auto& t) { t.pileHead.youngModulus = 2.1e6; },
             pass()},
            {"Young 1.0e7 conventional is 10", kConventional, [](auto& t) { t.pileHead.youngModulus = 1.0e7; },
             fail(1268, "ﾔﾝｸﾞ係数", "ﾔﾝｸﾞ係数を 0.10 ～ 9.90 の範囲で入力してください。")},
            {"Young 2.1e6 SI is 21", kSi, [](auto& t) { t.pileHead.youngModulus = 2.1e6; },
             fail(1268, "ﾔﾝｸﾞ係数", "ﾔﾝｸﾞ係数を 0.10 ～ 9.90 の範囲で入力してください。")},
            {"SI forces", kSi,
             [](auto& t) {
                 t.pileHead.youngModulus = 2.0e5;
                 t.pileHead.horizontalLoad = 9001.0;
             },
             fail(1264, "杭頭水平力", "杭頭水平力を 0.00 ～ 9000.00 の範囲で入力してください。")},
            {"weak-axis loads untested", kConventional,
             [](auto& t) {
                 // Neither value would pass as horizontalLoad or moment, so a pass proves that the
                 // Other pair is not looked at.
                 t.pileHead.horizontalLoadOther = -5.0;
                 t.pileHead.momentOther = 1e9;
             },
             pass()},
        },
        call(1));
    runCases(
        {
            {"embedment: horizontal force untested", kConventional,
             [](auto& t) {
                 // Mode 0 skips k_H: its 0.0 lies below 0.01 and would give 1267 in mode 1.
                 t.pileHead.horizontalLoad = 5000.0;
                 t.pileHead.kH = 0.0;
             },
             pass()},
            {"embedment: safety factor", kConventional, [](auto& t) { t.pileHead.safetyFactor = 9.0 + 2e-10; },
             fail(1269, "安全率", "安全率を 0.10 ～ 9.00 の範囲で入力してください。")},
        },
        call(0));
}

TEST_F(RangeCheckTest, SupportPileDesign) {
    auto call = [](int mode) {
        return [mode](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckSupportPileDesignInput(&t.pileHead, mode, o.message, o.title);
            return o;
        };
    };
    runCases(
        {
            {"zero vertical force", kConventional, [](auto& t) { t.pileHead.verticalLoad = 0.0; }, pass()},
            {"projection 30.5", kConventional, [](auto& t) { t.pileHead.projection = 30.5; },
             fail(1266, "地上部突出長", "地上部突出長を 0.00 ～ 30.00 の範囲で入力してください。")},
            {"no k_H, Young's modulus or safety factor", kConventional,
             [](auto& t) {
                 // These zeros lie below the lower limits that CheckPileDesignInput sets for the
                 // same fields (0.01, 0.10 and 0.10), so the two checks must not be merged without
                 // keeping this difference.
                 t.pileHead.kH = 0.0;
                 t.pileHead.youngModulus = 0.0;
                 t.pileHead.safetyFactor = 0.0;
             },
             pass()},
        },
        call(1));
    // The tolerance also holds at the lower end: with a limit of 0, -0.5e-10 is accepted and
    // -2e-10 is not.
    runCases(
        {
            {"mode 0: projection untested", kConventional, [](auto& t) { t.pileHead.projection = 30.5; }, pass()},
            {"0.5e-10 below passes", kSi, [](auto& t) { t.pileHead.horizontalLoad = -0.5e-10; }, pass()},
            {"2e-10 below fails", kSi, [](auto& t) { t.pileHead.horizontalLoad = -2e-10; },
             fail(1264, "杭頭水平力", "杭頭水平力を 0.00 ～ 9000.00 の範囲で入力してください。")},
        },
        call(0));
}

TEST_F(RangeCheckTest, BracingAndTies) {
    struct Case {
        const char* what;
        int units;
        int tieMode;
        // A plain function pointer, so the lambdas in the table can't capture; null leaves the
        // input valid.
        void (*change)(BracingInput&);
        RangeOutcome want;
    };
    // tieMode 1 leaves b untested, names the counts differently and narrows n from 1-9 to 1-2,
    // while m stays 1-3 in both modes. H = 950 exceeds the conventional limit of 900 but passes in
    // SI.
    const Case cases[] = {
        {"valid bracing", kConventional, 0, nullptr, pass()},
        {"ties: b = 0", kConventional, 1, [](BracingInput& in) { in.values[1] = 0.0; }, pass()},
        {"bracing: b = 0", kConventional, 0, [](BracingInput& in) { in.values[1] = 0.0; },
         fail(1277, "高さ", "0.300 ～ 7.000 の範囲で入力してください。")},
        {"ties: H 950 conventional", kConventional, 1, [](BracingInput& in) { in.values[2] = 950.0; },
         fail(1278, "水平力", "0.000 ～ 900.000 の範囲で入力してください。")},
        {"H 950 SI", kSi, 0, [](BracingInput& in) { in.values[2] = 950.0; }, pass()},
        {"0.5e-10 beyond passes", kConventional, 0, [](BracingInput& in) { in.values[3] = 9.999 + 0.5e-10; },
         pass()},
        {"2e-10 beyond fails", kConventional, 0, [](BracingInput& in) { in.values[3] = 9.999 + 2e-10; },
         fail(1288, "割増し係数", "0.001 ～ 9.999 の範囲で入力してください。")},
        {"m = 0", kConventional, 0, [](BracingInput& in) { in.levels = 0; },
         fail(1419, "斜材の段数", "斜材の段数を 1 ～ 3 の範囲で入力してください。")},
        {"m = 4", kConventional, 0, [](BracingInput& in) { in.levels = 4; },
         fail(1419, "斜材の段数", "斜材の段数を 1 ～ 3 の範囲で入力してください。")},
        {"ties: m = 4", kConventional, 1, [](BracingInput& in) { in.levels = 4; },
         fail(1419, "水平つなぎ材の段数", "水平つなぎ材の段数を 1 ～ 3 の範囲で入力してください。")},
        {"counts after the reals", kConventional, 0,
         [](BracingInput& in) {
             // Zero levels alone would give 1419. The width of 8.0, above 7.000, is reported
             // instead, so the real values are tested before the counts.
             in.levels = 0;
             in.values[0] = 8.0;
         },
         fail(1276, "幅", "0.300 ～ 7.000 の範囲で入力してください。")},
        {"bracing: n = 9", kConventional, 0, [](BracingInput& in) { in.sets = 9; }, pass()},
        {"bracing: n = 10", kConventional, 0, [](BracingInput& in) { in.sets = 10; },
         fail(1420, "斜材の組数", "斜材の組数を 1 ～ 9 の範囲で入力してください。")},
        {"ties: n = 3", kConventional, 1, [](BracingInput& in) { in.sets = 3; },
         fail(1420, "水平つなぎ材の本数", "水平つなぎ材の本数を 1 ～ 2 の範囲で入力してください。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_UnitSystem = c.units;
        // Built anew for each row, so one row's change can't reach the next.
        BracingInput in;
        if (c.change)
            c.change(in);
        RangeOutcome o;
        o.result = CheckBracingDesignInput(c.tieMode, in.values, in.levels, in.sets, o.message, o.title);
        EXPECT_EQ(o, c.want);
    }
}

TEST_F(RangeCheckTest, Bolts) {
    // A bad cell returns 1 with its column and row, unlike the allowables, which return a message
    // code and leave the cell at -1.
    auto failAt = [](int column, int row, std::string title) {
        return RangeOutcome{1, column, row, std::move(title), kNonZero};
    };
    runCases(
        {
            {"valid", kConventional, nullptr, pass()},
            {"bolt count 0 before the allowables", kConventional,
             [](auto& t) {
                 // Both values are bad; the cell is reported, so the whole grid is scanned before
                 // the allowables.
                 t.bolts.boltCount[1] = 0;
                 t.bolts.allowableBearingStress = -1.0;
             },
             failAt(6, 1, "ﾎﾞﾙﾄ本数（n）")},
            {"values outer, members inner", kConventional,
             [](auto& t) {
                 // Row 0 has a bad diameter and row 2 a bad t1. Reporting t1 shows that one column
                 // is tested for all members before the next column; going member by member would
                 // stop at row 0.
                 t.bolts.boltDiameter[0] = 0.0;
                 t.members[2].t1 = 0.0;
             },
             failAt(2, 2, "ﾌﾗﾝｼﾞ厚（t1）")},
            {"shear force", kConventional, [](auto& t) { t.bolts.shearForce[2] = 0.0; },
             failAt(4, 2, "せん断力（Smax）")},
            {"0.5e-10 beyond passes", kConventional,
             [](auto& t) { t.bolts.allowableBearingStress = 90000.0 + 0.5e-10; }, pass()},
            {"2e-10 beyond fails", kConventional, [](auto& t) { t.bolts.allowableBearingStress = 90000.0 + 2e-10; },
             fail(1334, "許容支圧応力度", "0.000 ～ 90000.000 の範囲で入力してください。")},
            {"SI shear", kSi, [](auto& t) { t.bolts.allowableShearStress = 9001.0; },
             fail(1336, "許容せん断応力度", "0.0 ～ 9000.0 の範囲で入力してください。")},
        },
        [](RangeCheckTest& t) {
            RangeOutcome o;
            o.result =
                CheckBoltDesignInput(t.memberCount, t.members, &t.bolts, &o.column, &o.row, o.message, o.title);
            return o;
        });
}

TEST_F(RangeCheckTest, BoltLoopStopsAtFiveEntries) {
    // Exactly five entries on the heap, so a read of a sixth would leave the allocation, where a
    // memory checker can notice it.
    auto five = std::make_unique<SMemberSection[]>(5);
    std::copy(std::begin(members), std::end(members), five.get());
    std::string message;
    std::string title;
    int column = -1;
    int row = -1;
    // Counts above five and a negative count must all give 0, with the loop bounded by the table
    // and not by the count alone.
    for (int count : {6, 70000, -1})
        EXPECT_EQ(CheckBoltDesignInput(count, five.get(), &bolts, &column, &row, message, title), 0) << count;
}
