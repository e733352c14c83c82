/*
 * Feeds the input range checks valid data with one or a few fields put out of range, and compares
 * the result code, column, row, title and message with the expected ones. Nearly all tests hand
 * runCases a table of cases (name, unit system, an edit of the fixture's input or nullptr,
 * expected outcome) and a callable that runs the check and packs its outputs into a RangeOutcome.
 * Expectations rely on every case starting from valid input, since passing cases follow ones that
 * broke a field. Pairs at 0.5e-10 and 2e-10 past a bound pin the tolerance, and cases with two
 * faults pin the order of the tests.
 */
#include "input/InputRangeChecks.h"

#include "tests/input/RangeCheckFixture.h"

#include <memory>

namespace {

// The unit system matters to a case because it can move a bound or only the way it is quoted: a
// crane weight may reach 900 here and 9000 under kSi.
constexpr int kConventional = 0;
constexpr int kSi = 1;
// Expected from both truck crane checks, for axle shares when travelling and float shares when
// working, so the two must keep the same wording.
const std::string kSharesMessage = "荷重分担比が Σ(α[n]) = 1 を満たすように入力してください。";
// Expected for a range along the deck as well as one across it; the column tells the two apart.
const std::string kRangeOrderMessage = "載荷範囲の開始と終了の位置が不正です。\n\n（ 開始位置 ＜ 終了位置 ）";
// Shared by the superstructure and substructure member checks, which refuse a zero section value
// without quoting a range.
const std::string kNonZero = "ゼロ以外の数値を入力してください。";

// Equals what a check leaves behind when it writes nothing, as the callables also start from a
// default RangeOutcome. A check that writes a row while passing needs its own expectation, as in
// the travelling truck crane test.
RangeOutcome pass() {
    return {};
}
// Column and row stay at -1, which stands for a refusal that points at no table cell.
RangeOutcome fail(int result, std::string title, std::string message) {
    return {result, -1, -1, std::move(title), std::move(message)};
}
// For refusals that name a cell; column and row count from zero.
RangeOutcome failAt(int result, int column, int row, std::string title, std::string message) {
    return {result, column, row, std::move(title), std::move(message)};
}

// Calls a routine whose only outputs are message and title.
template <typename Call>
RangeOutcome outcomeOf(Call call) {
    // The routine takes message before title, while RangeOutcome lists title before message.
    // Swapping the two arguments would still compile, as both are strings. Column and row keep
    // their defaults, which is what fail() expects.
    RangeOutcome o;
    o.result = call(o.message, o.title);
    return o;
}

} // namespace

TEST_F(RangeCheckTest, CrawlerCrane) {
    runCases(
        {
            {"valid", kConventional, nullptr, pass()},
            {"0.5e-10 beyond passes", kConventional, [](auto& t) { t.crawler.selfWeight = 900.0 + 0.5e-10; }, pass()},
            {"2e-10 beyond fails", kConventional, [](auto& t) { t.crawler.selfWeight = 900.0 + 2e-10; },
             fail(1188, "自重", "1.00 ～ 900.00 の範囲で入力してください。")},
            {"SI weights ten times", kSi, [](auto& t) { t.crawler.liftedLoad = 9000.0; }, pass()},
            {"SI bound", kSi, [](auto& t) { t.crawler.liftedLoad = 9001.0; },
             fail(1189, "吊り荷重", "0.00 ～ 9000.00 の範囲で入力してください。")},
            // Only a weight's upper bound grows in kN; its lower one stays.
            {"SI self weight of 1 passes", kSi, [](auto& t) { t.crawler.selfWeight = 1.0; }, pass()},
            {"SI lower bound", kSi, [](auto& t) { t.crawler.selfWeight = 0.99; },
             fail(1188, "自重", "1.00 ～ 9000.00 の範囲で入力してください。")},
            {"oblique share before its centre", kConventional,
             [](auto& t) {
                 // Both oblique fields are changed, but the expected code is the share's 1196, for
                 // 95 against a limit of 90. Testing the centre first would bring back a different
                 // refusal.
                 t.crawler.obliqueCentreRatio = 0.5;
                 t.crawler.obliqueShare = 95.0;
             },
             fail(1196, "分担率(斜方吊り)", "10.00 ～ 90.00 の範囲で入力してください。")},
            {"spacing equal to the width", kConventional, [](auto& t) { t.crawler.shoeSpacing = 0.8; },
             fail(1191, "ｸﾛｰﾗｼｭｰ関連", "ｸﾛｰﾗｼｭｰ間隔に不整合があります。\n\n幅 or 間隔の値を修正してください。")},
            {"spacing 0.1 wider passes", kConventional, [](auto& t) { t.crawler.shoeSpacing = 0.9; }, pass()},
        },
        [](RangeCheckTest& t) {
            return outcomeOf([&](auto& m, auto& ti) { return CheckCrawlerCraneInput(&t.crawler, m, ti); });
        });
}

// Two kinds of refusal are told apart by row. Values of the whole vehicle are tested before the
// axle loop, so row is still -1 with them; refusals from the loop carry the axle's index. The test
// of the sum of shares is expected to report row 0.
TEST_F(RangeCheckTest, TruckCraneTravelling) {
    // row is written once the axle loop starts; with every test passed it
    // holds the axle count.
    auto passRow = [](int row) { return RangeOutcome{0, -1, row, "", ""}; };
    // Row counts from zero while the message counts from one: row 1 reads "No 2", and for a
    // spacing it reads as the section between axles 2 and 3. Column stays -1 because this check
    // has no column output.
    auto axle = [](int code, int row, std::string title, std::string message) {
        return RangeOutcome{code, -1, row, std::move(title), std::move(message)};
    };
    // Three axles have only two spacings, indices 0 and 1, so a zero in axleSpacing[2] must not be
    // refused. With shares of 0.3 each the sum is 0.9: every share is within 0 to 1, and only the
    // test of the sum can catch it.
    runCases(
        {
            {"valid", kConventional, nullptr, passRow(3)},
            {"seven axles fail first", kConventional,
             [](auto& t) {
                 // The zero weight is a second fault. Getting 1305 shows that the axle count is
                 // tested before it, and row -1 that the axle loop was not entered.
                 t.truck.axleCount = 7;
                 t.truck.vehicleWeight = 0.0;
             },
             fail(1305, "車軸数", "2 ～ 6 の範囲で入力してください。")},
            {"third axle's spacing untested", kConventional, [](auto& t) { t.truck.axleSpacing[2] = 0.0; },
             passRow(3)},
            {"0.5e-10 beyond passes", kConventional, [](auto& t) { t.truck.treadWidth = 5.0 + 0.5e-10; },
             passRow(3)},
            {"2e-10 beyond fails", kConventional, [](auto& t) { t.truck.treadWidth = 5.0 + 2e-10; },
             fail(1308, "ﾄﾚｯﾄﾞ幅", "1.000 ～ 5.000 の範囲で入力してください。")},
            {"contact width as wide as the tread", kConventional, [](auto& t) { t.truck.contactWidth[1] = 2.0; },
             axle(2, 1, "車輪接地幅",
                  "No 2 の値が不正です。\n\n車輪接地幅をﾄﾚｯﾄﾞ幅( 2.000 m)よりも小さい値で入力してください。")},
            {"share out of range", kConventional, [](auto& t) { t.truck.axleLoadRatio[2] = 1.5; },
             axle(5, 2, "荷重分担比", "No 3 の値が不正です。\n\n荷重分担比を 0.00 ～1.00の範囲で入力してください。")},
            {"spacing out of range", kConventional, [](auto& t) { t.truck.axleSpacing[1] = 0.5; },
             axle(10, 1, "軸間距離",
                  "区間 2 ～3 の値が不正です。\n\n軸間距離を  1.000 ～20.000の範囲で入力してください。")},
            {"spacing not longer than the contact", kConventional,
             [](auto& t) {
                 // A spacing of 1.0 sits exactly on the lower bound of 1.000, so it gets past the
                 // range test (code 10) and fails only the comparison with the contact length
                 // (code 11), which demands a strictly longer spacing.
                 t.truck.contactLength = 1.0;
                 t.truck.axleSpacing[0] = 1.0;
             },
             axle(11, 0, "軸間距離",
                  "区間 1 ～2 の値が不正です。\n\n軸間距離を車輪接地長( 1.000 m)よりも大きい値で入力してください。")},
            {"shares 0.3 each", kConventional, [](auto& t) { t.truck.axleLoadRatio[2] = 0.3; },
             axle(6, 0, "荷重分担比", kSharesMessage)},
            {"SI weights", kSi, [](auto& t) { t.truck.vehicleWeight = 9000.0; }, passRow(3)},
        },
        [](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckTruckCraneTravelInput(&t.truck, &o.row, o.message, o.title);
            return o;
        });
}

TEST_F(RangeCheckTest, TruckCraneWorking) {
    // Serves two cases with slightly different input. The lengths are printed to three decimals,
    // so a spacing of 2.0 + 0.5e-10 also reads 2.000 m.
    const std::string acrossMessage = "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地幅 (2.000 m)が ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ左右間隔 (2.000 m)を "
                                      "超えています。\n\nどちらかの値を変更してください。";
    // Unlike the travelling check, a pass here is expected to leave row untouched, hence plain
    // pass(). Single float shares give code 1 with the float's index; a share of 0.2 for the
    // fourth float is valid alone but breaks the sum, giving code 2 with row 0.
    runCases(
        {
            {"valid", kConventional, nullptr, pass()},
            {"0.5e-10 beyond passes", kConventional, [](auto& t) { t.truck.floatContactWidth = 3.0 + 0.5e-10; },
             pass()},
            {"2e-10 beyond fails", kConventional, [](auto& t) { t.truck.floatContactWidth = 3.0 + 2e-10; },
             fail(1317, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地幅", "0.100 ～ 3.000 の範囲で入力してください。")},
            {"lifted load", kConventional, [](auto& t) { t.truck.workingLiftedLoad = 901.0; },
             fail(1314, "吊り荷重", "0.00 ～ 900.00 の範囲で入力してください。")},
            {"float as wide as the spacing", kConventional,
             [](auto& t) {
                 // Both values are within their own ranges, so only the comparison between them
                 // can refuse the input. Equality is enough for a refusal.
                 t.truck.floatContactWidth = 2.0;
                 t.truck.floatSpacingAcross = 2.0;
             },
             fail(1316, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ", acrossMessage)},
            {"equal within 1e-10", kConventional,
             [](auto& t) {
                 // The tolerance works against the input here: a spacing only 0.5e-10 wider than
                 // the float still counts as equal and is refused, whereas at a range bound the
                 // same margin lets a value through.
                 t.truck.floatContactWidth = 2.0;
                 t.truck.floatSpacingAcross = 2.0 + 0.5e-10;
             },
             fail(1316, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ", acrossMessage)},
            {"float as long as the spacing", kConventional,
             [](auto& t) {
                 t.truck.floatContactLength = 2.5;
                 t.truck.floatSpacingAlong = 2.0;
             },
             fail(1315, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ",
                  "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地長 (2.500 m)が ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ前後間隔 (2.000 m)を "
                  "超えています。\n\nどちらかの値を変更してください。")},
            {"float share", kConventional, [](auto& t) { t.truck.floatLoadRatio[1] = -0.1; },
             RangeOutcome{1, -1, 1, "荷重分担比",
                          "No 2 の値が不正です。\n\n荷重分担比を 0.00 ～1.00の範囲で入力してください。"}},
            {"shares short of 1", kConventional, [](auto& t) { t.truck.floatLoadRatio[3] = 0.2; },
             RangeOutcome{2, -1, 0, "荷重分担比", kSharesMessage}},
        },
        [](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckTruckCraneWorkInput(&t.truck, &o.row, o.message, o.title);
            return o;
        });
}

// The first index of the arrays is the direction, 0 parallel and 1 orthogonal, and the second the
// load kind. For T-loads and cranes the result code follows the direction, 1 or 2; an L-load (A)
// impact gives 3 with the same column and row for either direction.
TEST_F(RangeCheckTest, LiveLoad) {
    using namespace LiveLoadKind;
    // The deck is 4 m wide and 10 m long (fixture).
    runCases(
        {
            {"ranges 0, 0 are the whole deck", kConventional, nullptr, pass()},
            {"start 5 end 5 along", kConventional,
             [](auto& t) {
                 // Position 5 lies inside the 10 m deck, so only the order of start and end can
                 // refuse it. Equal positions are an error except for the pair 0, 0, which stands
                 // for the whole deck.
                 t.live.rangeStartAlong[0][kTLoadOld] = 5.0;
                 t.live.rangeEndAlong[0][kTLoadOld] = 5.0;
             },
             failAt(1, 7, 0, "載荷範囲", kRangeOrderMessage)},
            {"start without end", kConventional, [](auto& t) { t.live.rangeStartAcross[1][kTLoadB] = 1.0; },
             failAt(2, 4, 2, "載荷範囲", kRangeOrderMessage)},
            {"end 0.5e-10 beyond the deck width passes", kConventional,
             [](auto& t) {
                 // Starting at 1.0 keeps the pair in order, which leaves the deck width of 4 m as
                 // the only limit under test.
                 t.live.rangeStartAcross[1][kCrawlerFront] = 1.0;
                 t.live.rangeEndAcross[1][kCrawlerFront] = 4.0 + 0.5e-10;
             },
             pass()},
            {"end 2e-10 beyond fails", kConventional,
             [](auto& t) {
                 // The quoted 4.00 comes from the deck width, not from a fixed limit, so a change
                 // of the fixture's deck changes this expectation too.
                 t.live.rangeStartAcross[1][kCrawlerFront] = 1.0;
                 t.live.rangeEndAcross[1][kCrawlerFront] = 4.0 + 2e-10;
             },
             failAt(2, 5, kCrawlerFront, "載荷範囲（終了）", "0.00 ～ 4.00 の範囲で入力してください。")},
            {"L-load (A) impact, orthogonal", kConventional, [](auto& t) { t.live.impact[1][kLLoadA] = 1.5; },
             failAt(3, 2, 1, "衝撃係数", "0.000 ～ 1.000 の範囲で入力してください。")},
            {"L-load (A) impact, parallel", kConventional, [](auto& t) { t.live.impact[0][kLLoadA] = 1.5; },
             failAt(3, 2, 1, "衝撃係数", "0.000 ～ 1.000 の範囲で入力してください。")},
            {"L-loads have no ranges", kConventional,
             [](auto& t) {
                 // Neither value would do for a kind with ranges: 100 lies far beyond the 4 m
                 // width and -3 is negative. The pass shows that the check does not look at them
                 // for L-loads.
                 t.live.rangeStartAcross[0][kLLoadOld] = 100.0;
                 t.live.rangeEndAlong[1][kLLoadB] = -3.0;
             },
             pass()},
            {"kinds outer, directions inner", kConventional,
             [](auto& t) {
                 // With directions in the outer loop, the parallel truck crane fault would be
                 // found first and give result 1. Result 2 for kTLoadB shows that both directions
                 // of one kind are tested before the next kind.
                 t.live.impact[0][kTruckTravel] = 2.0;
                 t.live.impact[1][kTLoadB] = 2.0;
             },
             failAt(2, 2, kTLoadB, "衝撃係数", "0.000 ～ 1.000 の範囲で入力してください。")},
        },
        [](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckLiveLoadInput(&t.live, &o.column, &o.row, o.message, o.title);
            return o;
        });
}

TEST_F(RangeCheckTest, SuperstructureMembers) {
    // Builds the callable for one value of the check selector. The inner lambda captures it by
    // copy, as it runs after this call has returned.
    auto call = [](int check) {
        return [check](RangeCheckTest& t) {
            RangeOutcome o;
            // The reinforcement flag is read when the callable runs, after the case's edit, so a
            // case can switch it on through g_CalcConditions.
            o.result = CheckMemberSectionInput(check, g_CalcConditions.reinforceWithHSection != 0, t.memberCount,
                                               t.members, &t.allowables, &o.column, &o.row, o.message, o.title);
            return o;
        };
    };
    // Makes every section and the fixing distance invalid at once, so the outcome reveals which
    // groups of values a check looks at: a pass means neither group was tested.
    auto zeroAll = [](RangeCheckTest& t) {
        for (SMemberSection& m : t.members)
            t.zero(m);
        t.allowables.flangeFixingDistance = 0.0;
    };
    runCases({{"check 3 tests nothing", kConventional, zeroAll, pass()}}, call(3));
    runCases(
        {
            {"deck plates: only the allowable-stress input", kConventional,
             [&](auto& t) {
                 // All sections are zero too, yet the refusal is about the fixing distance.
                 // Without H-section reinforcement, deck plates skip the section test altogether.
                 zeroAll(t);
                 g_CalcConditions.floorDeckSteel = 0;
             },
             fail(1301, "ﾌﾗﾝｼﾞ固定間距離", "0.1 ～ 9999.9 の範囲で入力してください。")},
            // The field shows mm under SI units, cm under conventional ones:
            // the refusal states the range the engineer can type.
            {"flange fixing distance in mm", kSi,
             [&](auto& t) {
                 zeroAll(t);
                 g_CalcConditions.floorDeckSteel = 0;
             },
             fail(1301, "ﾌﾗﾝｼﾞ固定間距離", "1 ～ 99999 の範囲で入力してください。")},
            {"reinforced deck plates test the section", kConventional,
             [](auto& t) {
                 // Reinforcement brings the section test back for deck plates: t2 of member 1 is
                 // refused at column 3, row 1.
                 g_CalcConditions.floorDeckSteel = 0;
                 g_CalcConditions.reinforceWithHSection = 1;
                 t.members[1].t2 = 0.0;
             },
             failAt(1, 3, 1, "ﾌﾗﾝｼﾞ厚（t2）", kNonZero)},
        },
        call(0));
    // Column is the place of the value in the order of testing (H 0, t2 3, I 7, Aw 10) and row the
    // member's index. The fixture's count is 3, so members[2] is tested while a zero in members[3]
    // goes unnoticed.
    runCases(
        {
            {"valid", kConventional, nullptr, pass()},
            {"values outer, members inner", kConventional,
             [](auto& t) {
                 // Looping over members first would report B of member 0. The expected H of member
                 // 2 shows that one value is tested in all members before the next value.
                 t.members[0].B = 0.0;
                 t.members[2].H = 0.0;
             },
             failAt(1, 0, 2, "高さ（H）", kNonZero)},
            {"second moment is column 7", kConventional, [](auto& t) { t.members[1].secondMoment = 0.0; },
             failAt(1, 7, 1, "断面二次ﾓｰﾒﾝﾄ（I）", kNonZero)},
            {"web area", kConventional, [](auto& t) { t.members[2].webArea = 0.0; },
             failAt(1, 10, 2, "ｳｪﾌﾞ断面積（Aw）", kNonZero)},
            {"members past the count are not read", kConventional, [](auto& t) { t.members[3].H = 0.0; }, pass()},
            {"entered allowables: lengths untested", kConventional,
             [](auto& t) {
                 // A factor of 0 is outside 0.10 to 9.00, but passes because these parameters are
                 // tested only while the allowable stresses are calculated automatically.
                 g_CalcConditions.autoAllowableStress = 0;
                 t.allowables.increaseFactor = 0.0;
             },
             pass()},
            {"0.5e-10 beyond passes", kConventional, [](auto& t) { t.allowables.increaseFactor = 9.0 + 0.5e-10; },
             pass()},
            {"2e-10 beyond fails", kConventional, [](auto& t) { t.allowables.increaseFactor = 9.0 + 2e-10; },
             fail(1302, "割増し係数", "0.10 ～ 9.00 の範囲で入力してください。")},
        },
        call(1));
}

// Calls the checks directly instead of through runCases, since it needs its own arrays and counts
// that do not match them.
TEST_F(RangeCheckTest, MemberLoopsStopAtFiveEntries) {
    // Exactly five members on the heap: a loop past them is caught by the
    // address sanitizer.
    auto five = std::make_unique<SMemberSection[]>(5);
    auto pilesFive = std::make_unique<SPileMember[]>(5);
    // The fixture's arrays must hold no more than five entries, or these copies would overrun the
    // heap blocks. All five must also be valid, even those past the fixture's usual count, because
    // the loop below expects them to pass.
    std::copy(std::begin(members), std::end(members), five.get());
    std::copy(std::begin(piles), std::end(piles), pilesFive.get());
    std::string message;
    std::string title;
    int column = -1;
    int row = -1;
    // 6 is the first count past the array, 1000 is far past it, and -3 must lead to no member
    // being read instead of turning into a huge unsigned count.
    for (int count : {6, 1000, -3}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(CheckMemberSectionInput(1, false, count, five.get(), &allowables, &column, &row, message, title), 0);
        EXPECT_EQ(CheckSubstructureMemberInput(1, count, five.get(), &column, &row, message, title), 0);
        EXPECT_EQ(CheckPileConditionInput(1, count, pilesFive.get(), &column, &row, message, title), 0);
    }
    // The fifth entry is still tested.
    five[4].area = 0.0;
    // A count of 9 is cut to 5, so indices 0 to 4 are tested. The zero area is in the last of
    // them, and finding it at column 4, row 4 shows that the limit does not stop one entry early.
    EXPECT_EQ(CheckSubstructureMemberInput(0, 9, five.get(), &column, &row, message, title), 1);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(row, 4);
}

// The intensity's upper bound depends on the unit system: 10.5 is over the conventional limit of
// 10.000 but passes under SI. The title is repeated at the start of the message, so a changed
// label alters both.
TEST_F(RangeCheckTest, Handrail) {
    runCases(
        {
            {"P1 10.5 conventional", kConventional, [](auto& t) { t.handrail.leftIntensity = 10.5; },
             fail(1467, "荷重強度 P1", "荷重強度 P1を 0.000 ～ 10.000 の範囲で入力してください。")},
            {"P1 10.5 SI", kSi, [](auto& t) { t.handrail.leftIntensity = 10.5; }, pass()},
            {"0.5e-10 beyond passes", kSi, [](auto& t) { t.handrail.rightPosition = 5.0 + 0.5e-10; }, pass()},
            {"2e-10 beyond fails", kSi, [](auto& t) { t.handrail.rightPosition = 5.0 + 2e-10; },
             fail(1468, "載荷位置 S2", "載荷位置 S2を 0.00 ～ 5.00 の範囲で入力してください。")},
            {"S1 before P1", kConventional,
             [](auto& t) {
                 // Both left-hand values are negative, and 1466 instead of 1467 shows that the
                 // position is tested before the intensity.
                 t.handrail.leftIntensity = -1.0;
                 t.handrail.leftPosition = -1.0;
             },
             fail(1466, "載荷位置 S1", "載荷位置 S1を 0.000 ～ 5.000 の範囲で入力してください。")},
        },
        [](RangeCheckTest& t) {
            return outcomeOf([&](auto& m, auto& ti) { return CheckHandrailLoadInput(&t.handrail, m, ti); });
        });
}

TEST_F(RangeCheckTest, SubstructureMembers) {
    // With 0 the weak-axis values are left out of the test; with 1 they are required as well.
    auto call = [](int weakAxis) {
        return [weakAxis](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckSubstructureMemberInput(weakAxis, t.memberCount, t.members, &o.column, &o.row,
                                                    o.message, o.title);
            return o;
        };
    };
    // Zero is judged with a tolerance: a height of 0.5e-10 is refused as zero, while 2e-10 passes.
    runCases(
        {
            {"unit weight of member 2", kConventional, [](auto& t) { t.members[2].unitWeight = 0.0; },
             failAt(1, 5, 2, "単位重量（W）", kNonZero)},
            {"below 1e-10 counts as zero", kConventional, [](auto& t) { t.members[0].H = 0.5e-10; },
             failAt(1, 0, 0, "高さ（H）", kNonZero)},
            {"1e-10 is not zero", kConventional, [](auto& t) { t.members[0].H = 2e-10; }, pass()},
            {"weak axis not required", kConventional, [](auto& t) { t.members[1].secondMomentOther = 0.0; },
             pass()},
        },
        call(0));
    runCases(
        {
            {"weak-axis value of member 3", kConventional,
             [](auto& t) {
                 // The count has to rise to 4, as member 3 would otherwise not be read. The
                 // weak-axis refusal is expected at column 0, row 0, not at the member's own
                 // index.
                 t.memberCount = 4;
                 t.members[3].secondMomentOther = 0.0;
             },
             failAt(1, 0, 0, "断面二次モーメント（I）", kNonZero)},
            {"strong axis first", kConventional,
             [](auto& t) {
                 // The weak-axis fault is in an earlier member, yet the section modulus of member
                 // 1 is reported, so strong-axis values of all members come before any weak-axis
                 // value.
                 t.members[0].radiusOfGyrationOther = 0.0;
                 t.members[1].sectionModulus = 0.0;
             },
             failAt(1, 8, 1, "断面係数（Z）", kNonZero)},
        },
        call(1));
}

TEST_F(RangeCheckTest, PileConditions) {
    // Kind 0 leaves the embedment lengths untested and kind 1 tests them, which is why the same
    // zero length passes in the first table and fails in the second.
    auto call = [](int kind) {
        return [kind](RangeCheckTest& t) {
            RangeOutcome o;
            o.result = CheckPileConditionInput(kind, t.memberCount, t.piles, &o.column, &o.row, o.message, o.title);
            return o;
        };
    };
    // The width is stored in mm whatever the unit system; only the quoted range is converted. The
    // SI limit of 9999.0 and the conventional 999.90 are the same width.
    runCases(
        {
            {"embedment: lengths untested", kConventional,
             [](auto& t) {
                 t.piles[0].embedmentLength = 0.0;
                 t.piles[1].requiredEmbedment = -1.0;
             },
             pass()},
            {"0.5e-10 beyond passes", kSi, [](auto& t) { t.piles[2].pileWidth = 9999.0 + 0.5e-10; }, pass()},
            {"2e-10 beyond fails", kSi, [](auto& t) { t.piles[2].pileWidth = 9999.0 + 2e-10; },
             failAt(1, 0, 2, "杭幅 (D)", "杭幅 (D)を 1.0 ～ 9999.0 の範囲で入力してください。")},
            {"circular tip names the diameter", kConventional,
             [](auto& t) {
                 // The tip shape changes only the label: the value still comes from pileWidth and
                 // is reported at column 0.
                 g_BearingFormula.tipShape = 1;
                 t.piles[1].pileWidth = 0.0;
             },
             // Conventional units show the width in cm, and so does the range.
             failAt(1, 0, 1, "杭の直径（D）", "杭の直径（D）を 0.10 ～ 999.90 の範囲で入力してください。")},
        },
        call(0));
    runCases(
        {
            {"embedment length 0", kConventional, [](auto& t) { t.piles[0].embedmentLength = 0.0; },
             failAt(1, 4, 0, "根入れ長（L）", "根入れ長（L）を 0.001 ～ 999.000 の範囲で入力してください。")},
            {"columns outer", kConventional,
             [](auto& t) {
                 // The perimeter of 0.5 looks valid against the quoted 0.10 to 5000.00, but it is
                 // stored in mm and so equals 0.05 cm, below the limit. It is reported ahead of
                 // the fault in pile 0 because the check goes column by column, with piles in the
                 // inner loop.
                 t.piles[0].requiredEmbedment = 1000.0;
                 t.piles[2].perimeter = 0.5;
             },
             failAt(1, 2, 2, "杭周長（U）", "杭周長（U）を 0.10 ～ 5000.00 の範囲で入力してください。")},
        },
        call(1));
}

TEST_F(RangeCheckTest, AllowableStressParameters) {
    // Selector 1 covers the buckling length and the increase factor; the brace callable below
    // passes 2 and gets the frame length tested instead.
    auto pile = [](RangeCheckTest& t) {
        RangeOutcome o;
        o.result = CheckPileAllowableStressInput(1, t.memberCount, &t.allowables, &o.column, &o.row, o.message,
                                                 o.title);
        return o;
    };
    auto brace = [](RangeCheckTest& t) {
        RangeOutcome o;
        o.result = CheckBraceAllowableStressInput(2, t.memberCount, &t.allowables, &o.column, &o.row, o.message,
                                                  o.title);
        return o;
    };
    // Lengths are compared in mm under both unit systems. A stored 99999.0 passes with
    // conventional units because it is 9999.9 cm, the upper end of the range quoted there.
    runCases(
        {
            {"entered allowables", kConventional,
             [](auto& t) {
                 // The zero buckling length is ignored here, as entered allowable stresses make
                 // the parameters for calculating them irrelevant.
                 g_CalcConditions.autoAllowableStress = 0;
                 t.allowables.bucklingLength = 0.0;
             },
             pass()},
            {"buckling length", kConventional, [](auto& t) { t.allowables.bucklingLength = 0.0; },
             fail(1303, "有効座屈長", "0.1 ～ 9999.9 の範囲で入力してください。")},
            {"buckling length in mm", kSi, [](auto& t) { t.allowables.bucklingLength = 0.0; },
             fail(1303, "有効座屈長", "1 ～ 99999 の範囲で入力してください。")},
            {"99999 mm is 9999.9 cm", kConventional, [](auto& t) { t.allowables.bucklingLength = 99999.0; }, pass()},
            {"0.5e-10 below passes", kConventional, [](auto& t) { t.allowables.increaseFactor = 0.1 - 0.5e-10; },
             pass()},
            {"2e-10 below fails", kConventional, [](auto& t) { t.allowables.increaseFactor = 0.1 - 2e-10; },
             fail(1302, "割増し係数", "0.10 ～ 9.00 の範囲で入力してください。")},
        },
        pile);
    // The frame length shares flangeFixingDistance and code 1301 with the superstructure check;
    // only the title differs. Near 99999 neighbouring doubles lie about 1.5e-11 apart, so the
    // 0.5e-10 step still survives rounding. With a much larger bound it would vanish and the case
    // would prove nothing.
    runCases(
        {
            {"frame length", kSi, [](auto& t) { t.allowables.flangeFixingDistance = 100000.0; },
             fail(1301, "骨組長", "1 ～ 99999 の範囲で入力してください。")},
            {"frame length in cm", kConventional, [](auto& t) { t.allowables.flangeFixingDistance = 100000.0; },
             fail(1301, "骨組長", "0.1 ～ 9999.9 の範囲で入力してください。")},
            {"buckling length is not the brace's", kSi, [](auto& t) { t.allowables.bucklingLength = 0.0; }, pass()},
            {"0.5e-10 beyond passes", kSi, [](auto& t) { t.allowables.flangeFixingDistance = 99999.0 + 0.5e-10; },
             pass()},
            {"2e-10 beyond fails", kSi, [](auto& t) { t.allowables.flangeFixingDistance = 99999.0 + 2e-10; },
             fail(1301, "骨組長", "1 ～ 99999 の範囲で入力してください。")},
        },
        brace);
}
