/*
 * Checks a table's grid, rules and cell texts by the coordinates recorded for them. BeginTable
 * comes first in each test: it turns column widths counted in half-width cells into x boundaries,
 * sets the row boundaries and moves y past the table. The rule and cell calls then address that
 * stored grid by index, so they depend on the last BeginTable made on the page.
 */
#include "print/render/PrintPage.h"

#include "tests/print/render/RenderTestSupport.h"

using halvane::draw::CallKind;
using halvane::draw::Point;

namespace {
// Half-width cells 20 wide on the 600 dpi set (line height 112).
struct TableBench : RenderBench {
    TableBench() {
        auto narrow = fonts.GetBaseFont();
        narrow.width = 20;
        // The base constructor has already selected the base font, so this selection replaces it.
        // Cells are measured by the selected font, so a width of 4 becomes 80.
        dc.SelectFont(narrow);
    }
};
} // namespace

TEST(PrintTable, GridBoundariesAndFlow) {
    TableBench b;
    const int widths[] = {4, 10, 6};
    int y = 1000;
    b.page.BeginTable(b.dc, 100, &y, widths, 3, 3, 1);
    EXPECT_EQ(b.page.GetTableColumnX(), (std::vector<int>{100, 180, 380, 500}));
    // The grid starts 16 above y and each row is one line of 112; y itself moves by 3 * 112 to
    // 1336, which leaves 16 below the last boundary.
    EXPECT_EQ(b.page.GetTableRowY(), (std::vector<int>{984, 1096, 1208, 1320}));
    EXPECT_EQ(y, 1336);
    const auto frame = b.callsOf(CallKind::Polygon);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].points[2], (Point{500, 1320}));

    // A table of no rows leaves the flow where it was.
    int y2 = 2000;
    b.page.BeginTable(b.dc, 100, &y2, widths, 3, 0, 0);
    EXPECT_EQ(y2, 2000);
}

TEST(PrintTable, RulesAndCellsStayInsideTheGrid) {
    TableBench b;
    const int widths[] = {4, 10, 6};
    int y = 1000;
    b.page.BeginTable(b.dc, 100, &y, widths, 3, 3, 0);
    // -1 for both ends runs the rule over the whole grid: row boundary 1 lies at 984 + 112 = 1096,
    // from x 100 to 500.
    b.page.DrawTableRowRule(b.dc, 1, -1, -1);
    b.page.DrawTableColumnRule(b.dc, 2, -1, -1);
    auto lines = b.callsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{100, 1096}, {500, 1096}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{380, 984}, {380, 1320}}));

    // Outside the grid: nothing drawn, nothing read beyond it.
    b.dc.Clear();
    // Three rows have boundaries 0 to 3 but cells 0 to 2, so 4 is no boundary and 3 is no cell. A
    // bad end index, or an unknown mode such as 7, also suppresses the whole call.
    b.page.DrawTableRowRule(b.dc, 4, -1, -1);
    b.page.DrawTableColumnRule(b.dc, -2, -1, -1);
    b.page.DrawTableRowRule(b.dc, 0, 0, 7);
    b.page.PrintTableCell(b.dc, 3, 0, "x", 1, 0, 0);
    b.page.PrintTableCell(b.dc, 0, 3, "x", 1, 0, 0);
    b.page.PrintTableCell(b.dc, 1, 2, "x", 1, 0, 3);
    b.page.PrintTableCell(b.dc, 0, 0, "x", 7, 0, 0);
    EXPECT_TRUE(b.dc.Calls().empty());
}

TEST(PrintTable, CellAlignment) {
    TableBench b;
    const int widths[] = {4, 10, 6};
    int y = 1000;
    b.page.BeginTable(b.dc, 100, &y, widths, 3, 3, 0);
    struct Case {
        const char* text;
        int column, mode, lastColumn, lastRow;
        Point at;
    };
    // Mode 1 sets the text 20 in from the left edge, 2 centres it and 3 ends it 20 short of the
    // right edge; "ab" is 40 wide, giving x 200, 260 and 320 between 180 and 380. In mode 6 the
    // underscore of "x_1" takes no width, so that text starts at 320 too.
    const Case cases[] = {
        {"ab", 1, 1, 0, 0, {180 + 20, 984 + 16}},
        {"ab", 1, 2, 0, 0, {180 + (200 - 40) / 2, 1000}},
        {"ab", 1, 3, 0, 0, {380 - 40 - 20, 1000}},
        // Spanning columns 2..1 (swapped) and rows 0..2: centred on 5/7 of a line.
        {"ab", 2, 2, 1, 2, {180 + (320 - 40) / 2, 984 + (336 - 80) / 2}},
        // Last column 0 is the column itself.
        {"ab", 2, 2, 0, 0, {380 + (120 - 40) / 2, 1000}},
        // Wider than its cell: overhangs both edges alike.
        {"abcdefghijklmn", 0, 2, 0, 0, {100 + (80 - 280) / 2, 1000}},
        {"x_1", 1, 6, 0, 0, {380 - 40 - 20, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        b.dc.Clear();
        b.page.PrintTableCell(b.dc, c.column, 0, c.text, c.mode, c.lastColumn, c.lastRow);
        const auto texts = b.callsOf(CallKind::Text);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].points[0], c.at);
    }
}
