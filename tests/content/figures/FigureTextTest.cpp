#include "content/figures/FigureText.h"

#include <gtest/gtest.h>

namespace {

// printf rounds an exact tie to even and a value stored a hair below a half
// down; the figures round both away from zero, on either side of it.
TEST(FigureText, NumbersRoundTiesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* want;
    };
    const Case cases[] = {
        {0.125, 2, "0.13"},    // an exact tie
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {1.0005, 3, "1.001"},  // stored as 1.000499...
        {-1.0005, 3, "-1.001"},
        {2.675, 2, "2.68"},    // stored as 2.674999...
        {1.2344, 3, "1.234"},  // no tie: rounded as printf does
        {0.0, 2, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FigureNumber(c.value, c.decimals), c.want);
    }
}

} // namespace
