#include "content/blocks/TableLayouts.h"

#include "content/blocks/Blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TableFitScale, KeepsATableThatFitsAndNarrowsOneThatDoesNot) {
    struct Case {
        std::vector<int> widths;
        double area;
        double want;
    };
    const Case cases[] = {
        {{10, 20, 30}, 60.0, 1.0},    // exactly the area
        {{10, 20, 30}, 96.0, 1.0},
        {{10, 20, 30}, 45.0, 0.75},   // narrowed to the area, not below it
        {{50, 50}, 10.0, 0.25},       // never past reading: a quarter at least
        {{}, 10.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_DOUBLE_EQ(content::TableFitScale(c.widths, c.area), c.want);
    }
}

TEST(PulledColumns, MovesTheFieldsAfterTheFirstLeftNeverOntoTheOneBefore) {
    using content::Field;
    struct Case {
        const char* what;
        std::vector<int> columns;
        int pull;
        std::vector<int> want;
    };
    const std::vector<int> widths{6, 40, 18};
    const Case cases[] = {
        {"no pull", {12, 18, 80}, 0, {12, 18, 80}},
        {"the far fields move, the first stays", {12, 18, 80}, 4, {12, 18, 76}},
        {"no nearer than a cell after the field before", {12, 18, 62}, 10, {12, 18, 59}},
        {"a field already too near never moves right", {12, 14, 80}, 8, {12, 14, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Field> fields;
        for (int column : c.columns)
            fields.push_back({column, "x"});
        EXPECT_EQ(content::PulledColumns(fields, widths, c.pull), c.want);
    }
}

// Legend lines one under another are pulled alike, by their widest line's
// overrun, so their columns stay aligned; a line of another run keeps its
// own, and any other block none.
TEST(LegendPulls, ARunOfLegendLinesMovesTogether) {
    content::ItemContent c;
    // Widths here are the UTF-8 bytes: the full-width brackets count 3.
    c.legend({{12, "σ"}, {18, "：a"}, {80, "（＝ 1 ）"}});      // ends at 80 + 12: over by 2
    c.blank();
    c.legend({{12, "σ"}, {18, "：b"}, {80, "（＝ 1000 ）"}});   // ends at 80 + 15: over by 5
    c.text(8, "between");
    c.legend({{12, "M"}, {18, "：c"}, {80, "（＝ 12 ）"}});     // ends at 80 + 13: over by 3
    c.legend({{12, "M"}, {18, "：d"}});                         // fits
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(content::LegendPulls(c.blocks(), width, 90.0), (std::vector<int>{5, 0, 5, 0, 3, 3}));
    EXPECT_EQ(content::LegendPulls(c.blocks(), width, 200.0), (std::vector<int>(6, 0)));
}

} // namespace
