#include "content/figures/SchematicSheet.h"

#include <gtest/gtest.h>

using halvane::figure::SchematicSheet;

// Figure labels round half away from zero, so a value stored a hair under
// its decimal (2.675 is 2.67499...) still rounds up, and a negative value
// down.
TEST(SchematicSheet, FixedNudgesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* want;
    };
    const Case cases[] = {
        {2.675, 2, "2.68"},
        {-0.0005, 3, "-0.001"},
        {0.0, 3, "0.000"},
        {1.25, 1, "1.3"},
        {-1.25, 1, "-1.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SchematicSheet::Fixed(c.value, c.decimals), c.want);
    }
}

// A sheet text's width in the cells the sheets lay texts out by.
TEST(SchematicSheet, CellsCountFullWidthCharacters) {
    struct Case {
        const char* text;
        int cells;
    };
    const Case cases[] = {
        {"主桁方向", 4},
        {"ab", 2},
        {"ﾗｱ", 1},       // ﾗ counts half a cell, ｱ a whole one
        {"ﾗﾘﾙﾚﾛ", 2},    // five half cells
        {"ｱｲｳ", 3},
        {"1.50", 4},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SchematicSheet::Cells(c.text), c.cells);
    }
}
