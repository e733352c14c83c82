// The rules between fields at their edges: each holds just past its
// boundary and is broken on it, within the program's 1e-10 tolerance where
// the screen compares with it; and the lists of the conditions' choices.

#include "data/ScreenFieldRules.h"

#include "data/CommonRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ScreenFieldRules, OrdersHoldOnlyWhenTheStartComesFirst) {
    struct Case {
        double start, end;
        bool range;   // LoadingRangeInOrder
        bool load;    // FreeLoadInOrder
        bool length;  // FreeLoadSpansALength
    };
    const Case cases[] = {
        {0.0, 0.0, true, false, false},   // no range: the whole structure
        {2.0, 2.0, false, false, false},  {2.0, 2.0 + 1e-11, false, false, false},
        {2.0, 2.0 + 1e-9, true, true, true}, {2.0, 2.01, true, true, true},
        {3.0, 1.0, false, false, true},   {0.0, 1.0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        EXPECT_EQ(LoadingRangeInOrder(c.start, c.end), c.range);
        EXPECT_EQ(FreeLoadInOrder(c.start, c.end), c.load);
        EXPECT_EQ(FreeLoadSpansALength(c.start, c.end), c.length);
    }
}

TEST(ScreenFieldRules, SpacingsAgainstWidthsAndSums) {
    SCrawlerCrane crawler{};
    crawler.shoeWidth = 0.6;
    crawler.shoeSpacing = 0.6;
    EXPECT_FALSE(CrawlerShoesLeaveAGap(crawler));
    crawler.shoeSpacing = 0.6011;
    EXPECT_TRUE(CrawlerShoesLeaveAGap(crawler));

    EXPECT_FALSE(WheelWithinTread(2.0, 2.0));
    EXPECT_TRUE(WheelWithinTread(1.999, 2.0));
    EXPECT_FALSE(AxlesClearContact(1.0, 1.0));
    EXPECT_TRUE(AxlesClearContact(1.001, 1.0));

    STruckCrane truck{};
    truck.floatContactWidth = truck.floatContactLength = 3.0;
    truck.floatSpacingAcross = 3.0;
    truck.floatSpacingAlong = 3.001;
    EXPECT_FALSE(FloatWithinSpacing(truck, true));
    EXPECT_TRUE(FloatWithinSpacing(truck, false));

    // Thirds sum to 1 within the tolerance; a share left out does not.
    truck.axleCount = 3;
    std::fill(truck.axleLoadRatio, truck.axleLoadRatio + 3, 1.0 / 3.0);
    truck.axleLoadRatio[3] = 0.5;   // beyond the axle count: not summed
    EXPECT_TRUE(SharesSumToOne(AxleShareSum(truck)));
    std::fill(std::begin(truck.floatLoadRatio), std::end(truck.floatLoadRatio), 0.125);
    EXPECT_FALSE(SharesSumToOne(FloatShareSum(truck)));
}

// Each choice is one member of the conditions, its list non-empty; the
// vehicle counts count from 1, the bearing formulas are the twelve of the
// list.
TEST(ScreenFieldRules, ChoiceListsOfTheConditions) {
    const auto choices = ConditionChoiceFields();
    for (const ChoiceField& f : choices) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(std::count_if(choices.begin(), choices.end(), [&](const ChoiceField& g) { return g.value == f.value; }),
                  1)
            << "two rows for one member";
        EXPECT_GT(f.count, 1);
        EXPECT_TRUE(InChoiceList(f, f.first));
        EXPECT_TRUE(InChoiceList(f, f.first + f.count - 1));
        EXPECT_FALSE(InChoiceList(f, f.first - 1));
        EXPECT_FALSE(InChoiceList(f, f.first + f.count));
        EXPECT_EQ(ConditionChoiceOf(f.value), &f);
    }
    EXPECT_EQ(ConditionChoiceOf(&SCalcConditions::tLoadVehicles)->first, 1);
    EXPECT_EQ(ConditionChoiceOf(&SCalcConditions::bearingFormulaKind)->count, 12);
    EXPECT_EQ(ConditionChoiceOf(&SCalcConditions::pileStressCheck)->count, 3);

    SCalcConditions c{};
    c.oldTLoadVehicles = c.tLoadVehicles = 1;
    EXPECT_EQ(ConditionChoiceOutsideList(c), nullptr);
    c.pileCalcType = 2;
    ASSERT_NE(ConditionChoiceOutsideList(c), nullptr);
    EXPECT_STREQ(ConditionChoiceOutsideList(c)->name, "杭の計算タイプ");
}

} // namespace
