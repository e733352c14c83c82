/*
 * Checks the grid, its cell input filter and its drop-down list as plain objects: sizes, scroll
 * positions and keys go in as numbers, and results come back as return values or through reference
 * arguments. The grid tests start from a small grid built by MakeGrid, change it through setters
 * and read it back, so later checks in a test rest on the state left by earlier ones. ASSERT
 * guards the steps that the rest of a test depends on, EXPECT the findings that may fail side by
 * side. Tables of cases hold the formatting, limit and input rules, with SCOPED_TRACE naming the
 * row that failed.
 */
#include "ui/controls/GridModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFont = 12; // default row height 16

// A grid of cols x rows with one fixed column and one fixed row.
GridModel MakeGrid(int cols, int rows, int fixedCols = 1, int fixedRows = 1, bool limits = false) {
    GridModel g;
    g.EnableColumnLimits(limits);
    // EXPECT is needed here: the ASSERT macros leave the function with a plain return, which does
    // not compile in a function that returns a grid. A refused Create is thus reported and the
    // test goes on.
    EXPECT_TRUE(g.Create(cols, rows, fixedCols, fixedRows, kFont));
    return g;
}

} // namespace

TEST(GridModel, CreationDefaultsAndColumnMajorCells) {
    GridModel g = MakeGrid(4, 3);
    EXPECT_EQ(g.GetRowHeight(0), kFont + 4);
    // Rows run from 0 to 2, so row 3 is one past the end; its height reads as 0.
    EXPECT_EQ(g.GetRowHeight(3), 0);
    EXPECT_EQ(g.CellWidth(2, 1), 120);
    EXPECT_EQ(g.CurCol(), 1);
    EXPECT_EQ(g.CurRow(), 1);
    EXPECT_EQ(g.GetSelection(), (GridRange{1, 1, 1, 1}));
    // Column-major: the index of (c, r) is c * rows + r.
    ASSERT_TRUE(g.SetCellFormat(2, 1, "d"));
    // With 3 rows, cell (2, 1) has index 7. Index 5 on the next line is the mirrored cell (1, 2),
    // which must still have no type, so swapping column and row in the formula would show up here.
    EXPECT_EQ(g.GetCellValueType(2 * 3 + 1), CellValueType::kInteger);
    EXPECT_EQ(g.GetCellValueType(1 * 3 + 2), CellValueType::kNone);
    // The grid has 12 cells, so 99 is past the last index; it reads like a cell without a format.
    EXPECT_EQ(g.GetCellValueType(99), CellValueType::kNone);
    GridModel bad;
    EXPECT_FALSE(bad.Create(2, 2, 2, 0, kFont)); // no data column would be left
}

TEST(GridModel, ValueToText) {
    struct Case {
        const char* format;
        double value;
        bool ok;
        const char* text;
    };
    // The leading plus refuses negative values before rounding: -0.0001 would print as zero but is
    // still turned down. 2.675 is stored slightly below its decimal value, so plain rounding would
    // give 2.67. 3.25 is stored exactly, and the step away from zero makes it 3.3 where rounding
    // half to even gives 3.2. The d format cuts the fraction off towards zero, and a text cell or
    // one with an empty format gets six decimals.
    const Case cases[] = {
        {"+5.2f", 2.675, true, "2.68"}, // 2.67 without the step away from zero
        {"+5.2f", 0.0, true, "0.00"},
        {"+5.2f", -0.0001, false, ""},
        {"6.3f", -1.005, true, "-1.005"},
        {"5.2f", -1.005, true, "-1.01"},
        {"+d", 7.9, true, "7"},
        {"+d", -1, false, ""},
        {"d", -7.9, true, "-7"},
        {"d", 1e30, true, "9223372036854775807"}, // held at the end, never undefined
        {"s", 1.5, true, "1.500000"},
        {"", 1.5, true, "1.500000"},
        {"10.1f", 3.25, true, "3.3"}, // the width has no visible effect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        GridModel g = MakeGrid(3, 3);
        // The old text is put in first so that a refused value can be told from one stored as
        // empty text: after a refusal the cell must still read "old".
        ASSERT_TRUE(g.SetCellText(1, 1, "old"));
        ASSERT_TRUE(g.SetCellFormat(1, 1, c.format));
        EXPECT_EQ(g.SetCellValue(1, 1, c.value), c.ok);
        EXPECT_EQ(g.CellText(1, 1), c.ok ? std::string(c.text) : std::string("old"));
    }
}

TEST(GridModel, ParsedTextAndNumbersAtTheStart) {
    GridModel g = MakeGrid(3, 3);
    ASSERT_TRUE(g.SetCellFormat(1, 1, "d"));
    ASSERT_TRUE(g.SetCellFormat(2, 1, "s"));
    ASSERT_TRUE(g.SetCellFormat(1, 2, "+5.2f"));
    // In a number cell, text without a leading number counts as 0 and is stored in the format of
    // the cell; the call still succeeds. The s cell below keeps the same text as typed.
    EXPECT_TRUE(g.SetCellTextParsed(1, 1, "abc"));
    EXPECT_EQ(g.CellText(1, 1), "0");
    EXPECT_TRUE(g.SetCellTextParsed(2, 1, "abc"));
    EXPECT_EQ(g.CellText(2, 1), "abc");
    EXPECT_TRUE(g.SetCellTextParsed(1, 2, "1"));
    EXPECT_EQ(g.CellText(1, 2), "1.00");
    EXPECT_FALSE(g.SetCellTextParsed(9, 9, "1"));

    // Leading blanks are skipped and reading stops at the first character that is no part of the
    // number, so a unit behind it does no harm.
    EXPECT_EQ(GridModel::LeadingDouble("  -12.5kN"), -12.5);
    EXPECT_EQ(GridModel::LeadingDouble("kN"), 0.0);
    EXPECT_EQ(GridModel::LeadingDouble("+3"), 3.0);
    EXPECT_EQ(GridModel::LeadingInt("10.9"), 10);
    // A number too large for a 32-bit int is held at the largest int, 2147483647, instead of
    // wrapping round.
    EXPECT_EQ(GridModel::LeadingInt("99999999999"), 2147483647);
    EXPECT_EQ(g.CellDouble(2, 1, "12"), 0.0); // a text cell has no value
    // The value comes from the text passed in, not from the stored one: cell (1, 1) holds "0" at
    // this point, yet the answer is 12.
    EXPECT_EQ(g.CellDouble(1, 1, "12"), 12.0);
}

TEST(GridModel, InvalidAndCoveredCellsChangeNothing) {
    GridModel g = MakeGrid(4, 4);
    // Cell (1, 1) becomes the origin of the block and (2, 1) is covered by it. Setters work on the
    // origin and refuse the covered cell.
    ASSERT_TRUE(g.MergeCells(1, 1, 2, 1));
    EXPECT_FALSE(g.SetCellAlignment(2, 1, 1)); // covered
    EXPECT_FALSE(g.SetCellAlignment(1, 1, 3));
    EXPECT_TRUE(g.SetCellAlignment(1, 1, 2));
    EXPECT_FALSE(g.SetCellText(4, 0, "x"));
    EXPECT_FALSE(g.SetCellText(-1, 0, "x"));
    EXPECT_FALSE(g.IsEditableInPlace(4, 0));
    EXPECT_FALSE(g.IsEditableInPlace(-1, -1));
    EXPECT_EQ(g.GetCellType(4, 0), -1);
    // Colours of a cell outside the grid: nothing stored, nothing read out of bounds.
    EXPECT_EQ(g.SetCellTextColor(4, 0, GridRgb(255, 0, 0)), 0u);
    EXPECT_EQ(g.SetCellBkColor(0, 4, GridRgb(255, 0, 0)), 0u);
    // The setter returns the colour it replaces, here the default. Since 0 is also the answer for
    // a cell outside the grid, 0 alone does not prove that something was stored.
    EXPECT_EQ(g.SetCellTextColor(1, 2, GridRgb(255, 0, 0)), GridModel::kDefText);
    EXPECT_EQ(g.CellTextColor(1, 2), GridRgb(255, 0, 0));
}

TEST(GridModel, ChoiceListsIndexStepAndSelect) {
    GridModel g = MakeGrid(3, 3);
    // List ids start at 1, and 0 means refused. The height 11 lies below the font height of 12;
    // the refused call uses up no id, so the next list still gets 1.
    EXPECT_EQ(g.AddChoiceList("x", kFont - 1), 0);
    const int soil = g.AddChoiceList("砂質土\n粘性土", 40);
    const int abc = g.AddChoiceList("A\nB\nC", 40);
    const int one = g.AddChoiceList("A", 40);
    ASSERT_EQ(soil, 1);
    ASSERT_TRUE(g.SetCellType(1, 1, CellType::kDropList, soil));
    // Positions count from 0 and the whole entry has to match: the first two characters of an
    // entry give -1, as does a cell without a list.
    EXPECT_EQ(g.GetChoiceIndex(1, 1, "粘性土"), 1);
    EXPECT_EQ(g.GetChoiceIndex(1, 1, "砂質土"), 0);
    EXPECT_EQ(g.GetChoiceIndex(1, 1, "砂質"), -1);
    EXPECT_EQ(g.GetChoiceIndex(2, 2, "砂質土"), -1); // no list

    // A list id past the lists is refused and leaves the type as it was.
    EXPECT_FALSE(g.SetCellType(2, 1, CellType::kDropList, 5));
    EXPECT_EQ(g.GetCellType(2, 1), CellType::kEdit);

    ASSERT_TRUE(g.SetCellType(2, 1, CellType::kStepChoice, abc));
    struct Step {
        const char* from;
        const char* to;
    };
    // Stepping goes round: after the last entry comes the first. Text that is not in the list,
    // empty text included, also leads to the first entry.
    for (const Step s : {Step{"A", "B"}, Step{"B", "C"}, Step{"C", "A"}, Step{"Z", "A"}, Step{"", "A"}}) {
        SCOPED_TRACE(s.from);
        EXPECT_EQ(g.StepChoiceText(2, 1, s.from), std::string(s.to));
    }
    ASSERT_TRUE(g.SetCellType(2, 2, CellType::kStepChoice, one));
    EXPECT_EQ(g.StepChoiceText(2, 2, "A"), std::string("A"));
    // An index past the end is held at the last entry, so 5 in a list of three gives "C".
    EXPECT_EQ(g.ChoiceText(2, 1, 5), std::string("C"));
    EXPECT_EQ(g.ChoiceText(2, 1, 0), std::string("A"));
    // An optional equals a string only if it holds one, so this proves that a negative index gives
    // an empty text, which differs from the missing result of a cell without a list.
    EXPECT_EQ(g.ChoiceText(2, 1, -1), std::string());
    EXPECT_FALSE(g.StepChoiceText(1, 2, "A").has_value()); // no list: unchanged
    // SetCellEditable takes no list id, so even setting the type the cell already has drops its
    // list.
    ASSERT_TRUE(g.SetCellEditable(2, 1, CellType::kStepChoice));
    EXPECT_FALSE(g.ChoiceText(2, 1, 0).has_value()); // the list id was cleared
}

TEST(GridModel, ColumnLimitsDecideRedText) {
    GridModel g = MakeGrid(4, 3, 1, 1, true);
    ASSERT_TRUE(g.SetColumnLimits(1, 0.0, 10.0));
    // For whole numbers the limits lose their fraction: 0.9 .. 10.9 becomes 0 .. 10. That is why
    // "0" is accepted below although it is less than 0.9.
    ASSERT_TRUE(g.SetColumnLimits(2, 0.9, 10.9));
    EXPECT_FALSE(g.SetColumnLimits(4, 0, 1));
    struct Case {
        int col;
        const char* text;
        int type;
        bool valid;
    };
    // Both ends of a range are allowed: 0 and 10 pass in column 1, while 10.0001 and -0.0001 do
    // not. Text cells are not compared with the limits at all, so "abc" passes.
    const Case cases[] = {
        {1, "0", CellValueType::kReal, true},       {1, "10", CellValueType::kReal, true},
        {1, "10.0001", CellValueType::kReal, false}, {1, "-0.0001", CellValueType::kReal, false},
        {2, "0", CellValueType::kInteger, true},    {2, "10", CellValueType::kInteger, true},
        {2, "11", CellValueType::kInteger, false},  {2, "-1", CellValueType::kInteger, false},
        {3, "abc", CellValueType::kText, true},
        {3, "5", CellValueType::kNone, false}, // no format with limits on: red
        {3, "5", CellValueType::kReal, true},  // the default limits 0 .. 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
        EXPECT_EQ(g.ValidateText(c.col, c.text, c.type), c.valid);
    }
    // Painting: a cell of type 0 or 1 only.
    ASSERT_TRUE(g.SetCellFormat(1, 1, "5.2f"));
    // 12 lies above the upper limit 10 of column 1. The same text in the same cell is no longer
    // red once the cell is read-only.
    EXPECT_TRUE(g.ShowsRed(1, 1, "12"));
    EXPECT_FALSE(g.ShowsRed(1, 1, "2"));
    ASSERT_TRUE(g.SetCellReadOnly(1, 1));
    EXPECT_FALSE(g.ShowsRed(1, 1, "12"));
    GridModel off = MakeGrid(3, 3);
    // With limits switched off they cannot be set, and a number of any size in the check below
    // passes.
    EXPECT_FALSE(off.SetColumnLimits(1, 0, 1));
    EXPECT_TRUE(off.ValidateText(1, "1e9", CellValueType::kReal));
}

TEST(GridModel, LayoutAndHitTest) {
    GridModel g = MakeGrid(5, 6);
    ASSERT_TRUE(g.SetColumnWidth(0, 50));
    // One pixel of grid line comes before the first column, so column 0 fills pixels 1 to 50 and
    // the line behind it is at 51. A click on that line still counts for column 0; column 1 starts
    // at 52.
    EXPECT_EQ(g.FixedRight(), 51);
    g.UpdateLastVisible(400, 200);
    // -1 is no valid cell, so the 0 expected below must have been written by the call.
    int c = -1, r = -1;
    const int y = g.FixedBottom() + 5;
    ASSERT_TRUE(g.CellFromPoint(51, y, c, r));
    EXPECT_EQ(c, 0);
    ASSERT_TRUE(g.CellFromPoint(52, y, c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
    // A point inside a merged block gives its anchor.
    ASSERT_TRUE(g.MergeCells(2, 2, 3, 3));
    GridPixelRect anchor;
    ASSERT_TRUE(g.GetCellRect(2, 2, anchor, false));
    ASSERT_TRUE(g.CellFromPoint(anchor.right - 2, anchor.bottom - 2, c, r));
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 2);
    // Fixed cells and cells two past the last visible column have no rectangle.
    GridPixelRect rc;
    EXPECT_FALSE(g.GetCellRect(0, 1, rc, false));
    g.SetFirstVisible(2, 1);
    // The last visible column is counted from the first one, so this call follows SetFirstVisible.
    // Behind the 51 fixed pixels, column 2 takes 120 + 1; the 10 left show a strip of column 3.
    // The last whole column is therefore 2, though column 3 still has a rectangle to paint.
    g.UpdateLastVisible(51 + 121 + 10, 200); // one whole data column
    EXPECT_EQ(g.LastVisibleCol(), 2);
    EXPECT_FALSE(g.GetCellRect(1, 1, rc, false)); // scrolled out
    EXPECT_TRUE(g.GetCellRect(3, 1, rc, false));  // the partly visible one
    EXPECT_FALSE(g.GetCellRect(4, 1, rc, false));
}

TEST(GridModel, ScrollRangesAndTargets) {
    GridModel g = MakeGrid(3, 21); // 20 data rows of 16 + 1
    // Only the height is too large: three columns need 1 + 3 * 121 = 364 of 400 pixels, while 21
    // rows need 1 + 21 * 17 = 358 of 100.
    EXPECT_EQ(g.DecideScrollBars(400, 100), 1);
    g.SetScrollRanges(380, 100);
    // Fixed bottom 17; rows of 17 from the last one up: 17 + 4 * 17 fits in
    // 100, a fifth row does not, so rows 17 to 20 are the last view.
    EXPECT_EQ(g.VScrollMin(), 1);
    EXPECT_EQ(g.VScrollMax(), 17);
    g.UpdateLastVisible(380, 100);
    EXPECT_EQ(g.VScrollTarget(ScrollCode::LineUp, 0, 100), 1); // at the minimum
    g.SetFirstVisible(1, 2);
    // Four whole rows fit, so a page up from row 2 would reach -2; it is held at the first data
    // row.
    EXPECT_EQ(g.VScrollTarget(ScrollCode::PageUp, 0, 100), 1);
    g.SetFirstVisible(1, 16);
    g.UpdateLastVisible(380, 100);
    // From row 16 the last whole row is 19, and the page would start at 20. The target is held at
    // 17 so that the last view stays full.
    EXPECT_EQ(g.VScrollTarget(ScrollCode::PageDown, 0, 100), 17); // never past the maximum
    EXPECT_EQ(g.VScrollTarget(ScrollCode::ThumbPosition, 99, 100), 17);
    g.SetFirstVisible(1, 10);
    g.UpdateLastVisible(380, 100);
    EXPECT_EQ(g.LastVisibleRow(), 13);
    // A page down puts the row after the last visible one at the top: 13 + 1 = 14. A page up goes
    // back by the four whole rows: 10 - 4 = 6.
    EXPECT_EQ(g.VScrollTarget(ScrollCode::PageDown, 0, 100), 14);
    EXPECT_EQ(g.VScrollTarget(ScrollCode::PageUp, 0, 100), 6);
}

TEST(GridModel, MergesRefusedAndWidened) {
    GridModel g = MakeGrid(5, 5, 1, 2);
    struct Refused {
        int c1, r1, c2, r2;
        const char* why;
    };
    // A block needs at least two cells, corners in rising order, and must lie wholly inside the
    // grid without crossing from fixed cells into data cells.
    const Refused refused[] = {
        {1, 0, 1, 0, "single cell"},     {2, 0, 1, 0, "reversed"},      {1, 1, 1, 2, "fixed and data rows"},
        {0, 2, 1, 2, "fixed and data"},  {3, 0, 5, 0, "past the edge"}, {-1, 0, 0, 0, "before the edge"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.why);
        EXPECT_FALSE(g.MergeCells(r.c1, r.r1, r.c2, r.r2));
    }
    ASSERT_TRUE(g.MergeCells(1, 0, 2, 0));
    // The origin takes over the widths of the block and the grid line between them, 241 in all.
    // The covered cell gets width 0 but keeps its height, because this merge runs along the row
    // only.
    EXPECT_EQ(g.CellWidth(1, 0), 120 + 1 + 120);
    EXPECT_EQ(g.CellWidth(2, 0), 0);
    EXPECT_EQ(g.CellHeight(2, 0), kFont + 4);
    EXPECT_FALSE(g.MergeCells(2, 0, 3, 0)); // overlaps: (2, 0) is covered
    EXPECT_FALSE(g.MergeCells(0, 0, 1, 0)); // holds the origin of a block reaching out
    ASSERT_TRUE(g.MergeCells(3, 0, 3, 1));  // one column over two heading rows
    EXPECT_EQ(g.CellHeight(3, 0), 2 * (kFont + 4) + 1);
    EXPECT_EQ(g.CellHeight(3, 1), 0);

    // Widening a column under the merged heading widens its origin.
    ASSERT_TRUE(g.SetColumnWidth(2, 150));
    EXPECT_EQ(g.CellWidth(1, 0), 120 + 1 + 150);
    EXPECT_EQ(g.CellWidth(2, 0), 0);
    // A data cell below the heading is not part of the block and simply takes the new width.
    EXPECT_EQ(g.CellWidth(2, 3), 150);
    // False means that nothing changed, so it covers both a width already in place and one that is
    // not allowed, such as 0.
    EXPECT_FALSE(g.SetColumnWidth(2, 150)); // the same width
    EXPECT_FALSE(g.SetColumnWidth(2, 0));
    ASSERT_TRUE(g.SetRowHeight(1, 30));
    EXPECT_EQ(g.CellHeight(3, 0), kFont + 4 + 1 + 30);

    int c = 2, r = 0;
    // Both arguments are read and written: the covered cell (2, 0) is replaced by its origin (1,
    // 0).
    g.Anchor(c, r);
    EXPECT_EQ(c, 1);
    ASSERT_TRUE(g.UnmergeCells(1, 0));
    EXPECT_EQ(g.CellWidth(1, 0), 120);
    // Unmerging gives the covered cell the present width of its column, 150, and not the 120 it
    // had when the block was made.
    EXPECT_EQ(g.CellWidth(2, 0), 150);
    EXPECT_FALSE(g.UnmergeCells(3, 1)); // covered: not an origin
}

TEST(GridModel, ExtentAndFittingSize) {
    GridModel g = MakeGrid(3, 4);
    ASSERT_TRUE(g.SetColumnWidth(0, 50));
    const GridFrameMetrics none{17, 17, 2, 2, false};
    // In an area this large no scroll bar is needed, so the extents below start from a grid
    // without bars.
    g.DecideScrollBars(10000, 10000);
    const GridSize all = g.GetExtent(0, 0, none);
    EXPECT_EQ(all, (GridSize{1 + 50 + 1 + 120 + 1 + 120 + 1, 1 + 4 * (kFont + 4 + 1)}));
    // A count of 0 and a count above the real one both stand for the whole grid.
    EXPECT_EQ(g.GetExtent(9, 9, none), all);
    // Fewer columns than all leave room for the horizontal bar.
    EXPECT_EQ(g.GetExtent(2, 0, none), (GridSize{1 + 50 + 1 + 120 + 1, all.height + 17 + 1}));
    GridFrameMetrics edge = none;
    edge.staticEdge = true;
    EXPECT_EQ(g.GetExtent(0, 0, edge), (GridSize{all.width + 2, all.height + 2}));

    // An area exactly as large as the whole grid still steps down to two columns and three rows.
    // Each direction is worked out with the other one complete, so the width expected here holds
    // no room for a vertical bar, nor the height for a horizontal one.
    const GridSize fit = g.GetFittingSize(all.width, all.height, none);
    EXPECT_EQ(fit.width, g.GetExtent(2, 4, none).width);
    EXPECT_EQ(fit.height, g.GetExtent(3, 3, none).height);
    // Nothing fits: the stepping stops at one column and one row.
    const GridSize tiny = g.GetFittingSize(1, 1, none);
    EXPECT_EQ(tiny.width, g.GetExtent(1, 4, none).width);
    EXPECT_EQ(tiny.height, g.GetExtent(3, 1, none).height);
}

TEST(GridModel, SearchWalksStayInsideTheGrid) {
    GridModel g = MakeGrid(5, 5);
    ASSERT_TRUE(g.SetCellReadOnly(2, 1));
    // Left and Right give a column, Up and Down a row. Read-only cells are skipped, and if no cell
    // is found the starting position comes back, so a caller sees "no move" as an unchanged
    // number.
    EXPECT_EQ(g.FindNextCell(1, 1, GridKey::Right), 3);
    EXPECT_EQ(g.FindNextCell(3, 1, GridKey::Left), 1);
    EXPECT_EQ(g.FindNextCell(1, 1, GridKey::Left), 1); // fixed column next: none
    EXPECT_EQ(g.FindNextCell(1, 4, GridKey::Down), 4);
    EXPECT_EQ(g.FindNextCell(1, 1, GridKey::Other), 0);
    // Starting points outside the grid never read past its edges.
    EXPECT_EQ(g.FindNextCell(100, 1, GridKey::Left), 4);
    EXPECT_EQ(g.FindNextCell(-100, 1, GridKey::Right), 1); // never a fixed column
    EXPECT_EQ(g.FindNextCell(1, 1000, GridKey::Up), 4);
    // Here the other coordinate is outside the grid, so there is no cell to look at and the
    // starting row comes back unchanged.
    EXPECT_EQ(g.FindNextCell(99, 1, GridKey::Up), 1);
    EXPECT_EQ(g.FindNextCell(1, 99, GridKey::Right), 1);
    int c = 0, r = 0;
    g.Anchor(c, r);
    EXPECT_EQ(c, 0);
    c = 77;
    g.Anchor(c, r);
    EXPECT_EQ(c, 77); // an invalid cell is left alone
}

TEST(GridModel, KeyTargets) {
    GridModel g = MakeGrid(4, 12); // 11 data rows of 16 + 1
    const int client = g.FixedBottom() + 4 * 17 + 5; // four whole rows below the heading
    ASSERT_TRUE(g.MoveCurrentCell(1, 6));
    int row = 0, col = 0;
    // A page is the four whole rows that fit below the heading; the 5 spare pixels do not count.
    // From row 6 this gives 10 downwards and 2 upwards.
    ASSERT_TRUE(g.PageDownTarget(client, row));
    EXPECT_EQ(row, 10);
    ASSERT_TRUE(g.PageUpTarget(client, row));
    EXPECT_EQ(row, 2);
    ASSERT_TRUE(g.MoveCurrentCell(1, 11));
    EXPECT_FALSE(g.PageDownTarget(client, row)); // the last row
    ASSERT_TRUE(g.SetCellReadOnly(1, 10));
    ASSERT_TRUE(g.SetCellReadOnly(1, 9));
    ASSERT_TRUE(g.MoveCurrentCell(1, 8));
    // The check passes if there is no target or if the target is row 11. From row 8 a page leads
    // to 12, past the end, and rows 9 and 10 are read-only, so 11 is the one row that may be
    // offered.
    EXPECT_FALSE(g.PageDownTarget(client, row) && row != 11);
    // Cleared so that a row left by the page call above cannot pass for the result of ArrowTarget.
    col = 0;
    row = 0;
    g.ArrowTarget(GridKey::Down, col, row);
    EXPECT_EQ(row, 11); // read-only rows are passed over

    // Ctrl+Home in a grid whose first data column is all read-only does nothing.
    GridModel ro = MakeGrid(3, 4);
    for (int r = 1; r < 4; ++r)
        ASSERT_TRUE(ro.SetCellReadOnly(1, r));
    EXPECT_FALSE(ro.CtrlHomeTarget(col, row));
    ASSERT_TRUE(ro.CtrlEndTarget(col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    // The current cell is still (1, 1) from creation. Home looks along its row for the first
    // editable cell, and with column 1 read-only that is column 2.
    ASSERT_TRUE(ro.HomeTarget(col));
    EXPECT_EQ(col, 2);
    // Without fixed rows row 0 is passed over.
    GridModel flat = MakeGrid(3, 3, 1, 0);
    for (int r = 1; r < 3; ++r)
        ASSERT_TRUE(flat.SetCellReadOnly(2, r));
    // Column 2 still has an editable cell in row 0, but that row is not searched, so the column
    // counts as read-only and the target moves to column 1.
    ASSERT_TRUE(flat.CtrlEndTarget(col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
}

TEST(GridModel, TabAndFocusTargets) {
    GridModel g = MakeGrid(4, 4);
    // With these read-only cells, columns 1 to 3 of row 2 and columns 1 and 2 of row 3 stay
    // editable. Entering forwards lands on the first of them, (1, 2), and backwards on the last,
    // (2, 3).
    for (int c = 1; c < 4; ++c)
        ASSERT_TRUE(g.SetCellReadOnly(c, 1));
    ASSERT_TRUE(g.SetCellReadOnly(3, 3));
    int col = 0, row = 0;
    ASSERT_TRUE(g.FocusTarget(false, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
    ASSERT_TRUE(g.FocusTarget(true, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    ASSERT_TRUE(g.MoveCurrentCell(3, 2));
    // Tab runs along the row and goes on at the start of the next: from (3, 2) to (1, 3), and
    // backwards the same way round.
    ASSERT_TRUE(g.TabTarget(false, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 3);
    ASSERT_TRUE(g.MoveCurrentCell(2, 3));
    EXPECT_FALSE(g.TabTarget(false, col, row)); // the last editable cell: leave the grid
    ASSERT_TRUE(g.MoveCurrentCell(1, 2));
    EXPECT_FALSE(g.TabTarget(true, col, row)); // the first: leave backwards
    ASSERT_TRUE(g.MoveCurrentCell(1, 3));
    ASSERT_TRUE(g.TabTarget(true, col, row));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 2);

    g.SetAllReadOnly();
    EXPECT_FALSE(g.FocusTarget(false, col, row));
    EXPECT_FALSE(g.IsSelectable());
}

TEST(GridModel, HeadingClicksOverReadOnlyCellsChangeNothing) {
    GridModel g = MakeGrid(3, 3);
    for (int c = 1; c < 3; ++c)
        for (int r = 1; r < 3; ++r)
            ASSERT_TRUE(g.SetCellReadOnly(c, r));
    EXPECT_FALSE(g.ClickResult(0, 0, false));
    EXPECT_FALSE(g.ClickResult(0, 1, false));
    EXPECT_FALSE(g.ClickResult(1, 0, false));
    // One editable cell is enough to make its row heading work. The selection spans all data
    // columns of row 2, while the current cell goes to column 2, the first one that can be edited.
    ASSERT_TRUE(g.SetCellEditable(2, 2, CellType::kEdit));
    const auto rows = g.ClickResult(0, 2, false);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->mode, SelectionMode::kRows);
    EXPECT_EQ(rows->selection, (GridRange{1, 2, 2, 2}));
    EXPECT_EQ(rows->curCol, 2);
    const auto all = g.ClickResult(0, 0, false);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->selection, (GridRange{1, 2, 1, 2}));
}

TEST(GridModel, DeleteClearsEditableCellsOfASelection) {
    GridModel g = MakeGrid(4, 3);
    for (int c = 1; c < 4; ++c)
        ASSERT_TRUE(g.SetCellText(c, 1, "7"));
    ASSERT_TRUE(g.SetCellReadOnly(2, 1));
    g.SetSelection({1, 1, 1, 1});
    EXPECT_TRUE(g.ClearSelectedCells().empty()); // one cell: the editor's own business
    // The order is first column, last column, first row, last row: columns 1 to 3 of row 1. The
    // moving end of the selection is then column 3.
    g.SetSelection({1, 3, 1, 1});
    EXPECT_EQ(g.MoveCol(), 3);
    const auto cleared = g.ClearSelectedCells();
    // The result lists the cells that were emptied; the read-only cell in the middle is left out
    // and keeps its text.
    EXPECT_EQ(cleared.size(), 2u);
    EXPECT_EQ(g.CellText(1, 1), "");
    EXPECT_EQ(g.CellText(2, 1), "7");
    EXPECT_EQ(g.CellText(3, 1), "");
}

TEST(GridModel, RowOperations) {
    GridModel g = MakeGrid(2, 5);
    for (int r = 1; r < 5; ++r)
        ASSERT_TRUE(g.SetCellText(1, r, std::to_string(r)));
    EXPECT_FALSE(g.DeleteRows(1, 4)); // no data row left
    // Rows 3 and 4 move up over 1 and 2, giving 3, 4, 3, 4. The row count stays the same.
    ASSERT_TRUE(g.DeleteRows(1, 2));
    EXPECT_EQ(g.CellText(1, 1), "3");
    EXPECT_EQ(g.CellText(1, 2), "4");
    EXPECT_EQ(g.CellText(1, 4), "4"); // the last rows keep their old contents
    // The rows from 1 on move down by one and the last drops out: 3, 4, 3, 4 becomes 3, 4, 3 in
    // rows 2 to 4.
    ASSERT_TRUE(g.InsertRows(1, 1));
    EXPECT_EQ(g.CellText(1, 2), "3");
    EXPECT_EQ(g.CellText(1, 4), "3");
    // The copy must end on a row of the grid.
    EXPECT_FALSE(g.CopyRowFormat(3, 2));
    ASSERT_TRUE(g.CopyRowFormat(3, 1));
    EXPECT_FALSE(g.MoveRows(1, 1, 1));
    EXPECT_FALSE(g.MoveRows(3, 1, 3));
    ASSERT_TRUE(g.InsertRows(4, 3)); // past the end: the row before is copied
    EXPECT_EQ(g.GetRowCount(), 5);
    // A new row count changes the index of the cells behind the first column: (1, 2) moves from 1
    // * 5 + 2 = 7 to 1 * 7 + 2 = 9. The contents have to move with it, which the check of row 2
    // proves; added rows start empty.
    ASSERT_TRUE(g.SetRowCount(7));
    EXPECT_EQ(g.CellText(1, 6), "");
    EXPECT_EQ(g.CellText(1, 2), "3");
}

TEST(GridCellFilter, TypingAndPastes) {
    GridCellFilter f;
    f.SetFormat("+5.2f");
    EXPECT_EQ(f.MaxLength(), 5);
    EXPECT_FALSE(f.TypeMinus("", 0, 0));
    struct Case {
        const char* format;
        const char* candidate;
        bool ok;
    };
    // The width limits the whole text, point included: "123.45" has six characters and fails at
    // width 5, while "12345" passes. The digits after the point are limited too, a minus may stand
    // only in front, and without a width ten digits pass. Empty text is accepted, so a field can
    // be cleared.
    const Case cases[] = {
        {"+5.2f", "12.34", true},  {"+5.2f", "12345", true},  {"+5.2f", "1.234", false},
        {"+5.2f", "123.45", false}, {"+5.2f", "-1", false},    {"5.3f", "-12", true},
        {"5.3f", "1-2", false},     {"f", "1.2.3", false},     {"+d", "1234567890", true},
        {"+d", "1.5", false},       {"d", "1.5", false},       {"s", "abc", true},
        {"", "abc", true},          {"5.2f", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.candidate);
        f.SetFormat(c.format);
        EXPECT_EQ(f.IsAcceptable(c.candidate), c.ok);
    }
    f.SetFormat("+d");
    EXPECT_TRUE(f.AcceptsChar('7', "7"));
    EXPECT_FALSE(f.AcceptsChar('.', "."));

    f.SetFormat("5.3f");
    // The minus goes to the front wherever the caret is, and the caret moves along by one, from 2
    // to 3, to stay behind the same digit.
    const auto minus = f.TypeMinus("12", 2, 2);
    ASSERT_TRUE(minus);
    EXPECT_EQ(minus->text, "-12");
    EXPECT_EQ(minus->caret, 3);
    EXPECT_FALSE(f.TypeMinus("-12", 3, 3)); // a second minus
    // The selected "-1" is removed first, so the old minus no longer counts as a second one: "2"
    // is left and becomes "-2".
    const auto replaced = f.TypeMinus("-12", 0, 2);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->text, "-2");
    f.SetFormat("3d");
    EXPECT_FALSE(f.TypeMinus("123", 3, 3)); // would not fit the width
}

TEST(GridDropListModel, BarOnlyWhenTheEntriesDoNotFit) {
    const int h = 14;
    GridDropListModel three("A\nB\nC", h, 5 * h + 2);
    EXPECT_FALSE(three.HasScrollBar());
    EXPECT_EQ(three.VisibleItems(), 5);
    // The window keeps its full height of 5 * 14 + 2 = 72 although three entries need less.
    EXPECT_EQ(three.WindowHeight(), 5 * h + 2);

    GridDropListModel eight("a\nb\nc\nd\ne\nf\ng\nh", h, 5 * h + 2);
    ASSERT_TRUE(eight.HasScrollBar());
    // The maximum is the last index, not the highest position: with a page of 5 the list can
    // scroll to 7 - 5 + 1 = 3 at most.
    EXPECT_EQ(eight.ScrollMax(), 7);
    EXPECT_EQ(eight.ScrollPage(), 5);
    eight.Scroll(ScrollCode::PageDown, 0x7FFF); // no highlight: the last entry
    EXPECT_EQ(eight.Highlight(), 7);
    EXPECT_EQ(eight.ScrollPos(), 3);
    // The highlight goes back by one page, from 7 to 2, and the list scrolls just far enough to
    // show it at the top.
    eight.Scroll(ScrollCode::PageUp, 0x7FFF);
    EXPECT_EQ(eight.Highlight(), 2);
    EXPECT_EQ(eight.ScrollPos(), 2);
    eight.Scroll(ScrollCode::LineDown, 0);
    eight.Scroll(ScrollCode::LineDown, 0);
    EXPECT_EQ(eight.ScrollPos(), 3); // never beyond max - page + 1
    EXPECT_FALSE(eight.SetHighlight(8));

    GridDropListModel list("xyz\nABC\nabd", h, 5 * h + 2);
    std::string text = "ab";
    // Upper and lower case are treated alike and the first match wins, so "ab" finds "ABC" before
    // "abd". The typed text is replaced by the entry as it stands in the list.
    ASSERT_TRUE(list.FindPrefix(text, true));
    EXPECT_EQ(text, "ABC");
    EXPECT_EQ(list.Highlight(), 1);
    text = "q";
    EXPECT_FALSE(list.FindPrefix(text, true));
    // A failed search also removes the highlight of the earlier match, so no text can be fetched
    // until an entry is pressed.
    EXPECT_EQ(list.Highlight(), -1);
    std::string chosen;
    EXPECT_FALSE(list.GetSelectedText(chosen));
    list.SetPressed(2);
    ASSERT_TRUE(list.GetSelectedText(chosen));
    EXPECT_EQ(chosen, "abd");
}
