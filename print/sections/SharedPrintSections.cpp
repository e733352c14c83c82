/*
 * Draws the headings, tables and legends that printed sections have in common, each at the
 * caller's y, which moves down past what was drawn. Titles, member tables and allowable stresses
 * are composed by the content layer and handed to the painter or the page writer; value tables are
 * ruled and filled here cell by cell, from a local list of column widths. The class holds only a
 * reference to the document, which must therefore outlive it. Output also depends on globals, so
 * the current check, the unit system and the k_H mode have to be set before a call.
 */
#include "print/sections/SharedPrintSections.h"

#include "content/CheckedMemberCaption.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "print/render/PrintPage.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "print/sections/ContentPainter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <vector>

using halvane::draw::Device;

namespace {

// Capacity of a width list, number column included. Layout 28 fills it with its number column and
// thirteen value columns, so a wider layout needs this raised.
constexpr int kMaxWidths = 14;

// count tells how many entries of w are in use, the first being the number column, so a table of n
// value columns has count n + 1. The unused entries are zero.
struct Widths {
    int count;
    std::array<int, kMaxWidths> w;
};

// A widthsKH with count 0 means the layout has no k_H variant; valueWidths then keeps widths in
// both modes.
struct ValueLayout {
    int layout;
    Widths widths;
    Widths widthsKH = {0, {}};   // k_H computed from the soil: the soil tables gain a column
};

constexpr Widths kTens7{8, {3, 10, 10, 10, 10, 10, 10, 10}};

// Rows are found by their layout number, not by position, since the numbers have gaps (10 is
// followed by 20); of two rows with the same number only the first would be found. A second list
// has one column more than the first and may narrow others to make room: layout 23 goes from 16,
// 12, 14, 14 to 16, 10, 12, 12, 14.
constexpr ValueLayout kValueLayouts[] = {
    {0, {3, {3, 24, 12}}},
    {1, {7, {3, 18, 16, 6, 16, 10, 14}}},
    {2, {7, {3, 18, 16, 6, 16, 16, 10}}},
    {3, {3, {3, 24, 12}}},
    {4, {7, {3, 14, 10, 10, 16, 12, 12}}},
    {5, {6, {3, 16, 16, 16, 16, 12}}},
    {6, {10, {3, 10, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {7, {8, {3, 18, 16, 6, 11, 10, 11, 13}}},
    {8, {10, {3, 12, 12, 12, 12, 12, 12, 12, 12, 12}}},
    {9, {8, {3, 14, 10, 10, 15, 15, 12, 12}}},
    {10, kTens7},
    {20, {6, {3, 16, 10, 12, 12, 12}}, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {23, {5, {3, 16, 12, 14, 14}}, {6, {3, 16, 10, 12, 12, 14}}},
    {24, {5, {3, 16, 10, 12, 14}}, {6, {3, 16, 10, 12, 12, 14}}},
    {25, {4, {3, 16, 12, 12}}, {5, {3, 16, 12, 14, 14}}},
    // Thirteen columns (dead-load reactions with handrail loads) at the
    // left edge: narrower than the document's, to fit the printed width.
    {28, {14, {3, 7, 7, 8, 7, 8, 7, 7, 7, 7, 7, 7, 7, 8}}},
    {29, {6, {3, 16, 10, 12, 12, 14}}, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {30, {6, {3, 16, 12, 10, 12, 12}}},
    {31, {8, {3, 16, 12, 10, 8, 10, 12, 12}}},
    {33, {5, {3, 16, 12, 12, 12}}},
    {34, {8, {3, 16, 12, 10, 8, 14, 12, 12}}},
    {37, {8, {3, 16, 12, 10, 8, 12, 12, 12}}},
    // The loading-position tables of the live loads: a deck plate's have
    // the share a (and the factor k) and the product in columns of their
    // own, narrower at the end to keep within the printed width.
    {41, {10, {3, 16, 10, 10, 10, 10, 10, 10, 8, 8}}},
    {42, {11, {3, 16, 9, 9, 8, 8, 8, 8, 8, 8, 8}}},
    {43, {9, {3, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {44, kTens7},
};

// The result points into the table passed in, so it lasts only as long as that table; nullptr when
// no row has the number.
template <typename Layout, size_t N>
const Layout* findLayout(const Layout (&table)[N], int layout) {
    for (const Layout& row : table) {
        if (row.layout == layout)
            return &row;
    }
    return nullptr;
}

// The index is signed so that a negative one is caught before the cast to size_t would turn it
// into a huge value.
std::string textAt(SharedPrintSections::TextSpan texts, long index) {
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                    : std::string();
}

// Clamped because the result indexes g_CheckAllowables: a g_CurrentCheck of -1 reads the first
// check, one past the end the last.
int currentCheck() { return std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1); }

// The format must consume exactly one double. Text beyond 63 characters is cut off.
std::string plainNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// Chosen afresh on each call, so widths asked for earlier match a table drawn later only while
// kHMode is unchanged. Layout 20 has six widths with kHMode 0 and seven otherwise; layout 1 has
// its seven in both cases.
static const Widths* valueWidths(int layout) {
    const ValueLayout* l = findLayout(kValueLayouts, layout);
    if (l == nullptr)
        return nullptr;
    return g_CalcConditions.kHMode != 0 && l->widthsKH.count > 0 ? &l->widthsKH : &l->widths;
}

// The span views the static table and so stays valid, but it reflects the k_H mode at the time of
// the call. The number column comes first: layout 0 gives 3, 24, 12.
std::span<const int> PrintValueLayoutWidths(int layout) {
    const Widths* w = valueWidths(layout);
    return w ? std::span<const int>(w->w.data(), static_cast<size_t>(w->count)) : std::span<const int>();
}

void SharedPrintSections::PrintSectionTitle(Device& dc, CPrintPage& page, int* y, std::string_view text,
                                            int index) const {
    PaintSectionTitle(dc, page, y, m_document, text, index);
}

void SharedPrintSections::PrintSubsectionTitle(Device& dc, CPrintPage& page, int* y, std::string_view text,
                                               int index, int lines) const {
    page.PrintHeadingText(dc, y, content::SubtitleText(m_document, text, index), lines);
}

void SharedPrintSections::PrintCheckTitle(Device& dc, CPrintPage& page, int* y) const {
    PaintChapterTitle(dc, page, y, m_document, content::ChapterTitleText(currentCheck()));
}

// The layout number is paired with its table family, which is how the painter knows that it is a
// member layout and not one of the value layouts above.
void SharedPrintSections::PrintMemberTable(Device& dc, CPrintPage& page, int x, int* y, int count, TextSpan headers,
                                           std::span<const SMemberSection> members, TextSpan cells, int columns,
                                           int layout) const {
    PaintContentTable(dc, page, x, y,
                      content::MemberTable({content::TableFamily::Member, layout}, headers, members, count,
                                           content::Cells(cells), columns));
}

void SharedPrintSections::PrintMemberListTable(Device& dc, CPrintPage& page, int x, int* y, int count,
                                               TextSpan headers, std::span<const SSelfWeightEntry> entries,
                                               TextSpan cells, int columns, int layout) const {
    PaintContentTable(dc, page, x, y,
                      content::MemberListTable({content::TableFamily::MemberList, layout}, headers, entries, count,
                                               content::Cells(cells), columns));
}

void SharedPrintSections::PrintValueTable(Device& dc, CPrintPage& page, int x, int* y, int rows, TextSpan headers,
                                          TextSpan cells, int columns, int layout, int headerRows) const {
    const Widths* widths = valueWidths(layout);
    assert(widths != nullptr && "value table layout without widths");
    // y is left untouched here, so whatever the caller prints next starts where the table would
    // have.
    if (widths == nullptr)
        return;
    // A negative row count leaves a table of headers only. At least one header row is kept,
    // because the "No" cell is drawn in row 0 and the rule under the header needs a row above it.
    rows = std::max(rows, 0);
    headerRows = std::max(headerRows, 1);
    // The number column uses up one width, so layout 2 with seven widths holds at most six value
    // columns. The clamped count is also the stride into headers and cells, so the texts must be
    // arranged for a count that the layout can hold.
    columns = std::clamp(columns, 0, widths->count - 1);
    const int tableRows = headerRows + rows;
    page.BeginTable(dc, x, y, widths->w.data(), columns + 1, tableRows, 1);

    constexpr int kJoinedLayout = 2;   // its loading range heads two columns
    // In the joined layout the rule between columns 4 and 5 starts at row 1, which leaves the two
    // open as one cell in the top header row.
    for (int c = 1; c <= columns; ++c)
        page.DrawTableColumnRule(dc, c, layout == kJoinedLayout && c == 5 ? 1 : -1, -1);
    page.DrawTableRowRule(dc, headerRows, -1, -1);
    // The Σ row is the last of the caller's rows, not an extra one, and its figures come from
    // cells like the others. With 3 header rows and rows = 5, tableRows is 8: rows 3 to 6 are
    // numbered 1 to 4 and row 7 gets Σ, with its rule at 7.
    const bool sumRow = layout == 0 || layout >= 30;
    if (sumRow)
        page.DrawTableRowRule(dc, tableRows - 1, -1, -1);
    // Closes the joined heading from below, across columns 4 and 5 only; the minimum keeps the
    // rule inside a table with fewer columns.
    if (layout == kJoinedLayout)
        page.DrawTableRowRule(dc, 1, 4, std::min(6, columns + 1));

    page.PrintTableCell(dc, 0, 0, "No", CPrintPage::kCellCentre, 0, 0);
    for (int r = 0; r < headerRows; ++r) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = textAt(headers, static_cast<long>(r) * columns + j);
            // Header text 3 lands in column 4 because column 0 holds the numbers, and it is
            // centred across to column 5. Text 4 of this row is still drawn if it is not empty, so
            // it has to be left empty for the joined heading to stand alone.
            if (layout == kJoinedLayout && r == 0 && j == 3) {
                page.PrintTableCell(dc, 4, 0, text, CPrintPage::kCellMarkupCentre, std::min(5, columns), 0);
                continue;
            }
            if (!text.empty())
                page.PrintTableCell(dc, j + 1, r, text, CPrintPage::kCellMarkupCentre, 0, 0);
        }
    }

    // Layout 44 continues a list whose first 26 rows another table drew.
    constexpr int kContinued = 44;
    constexpr int kContinuedFirst = 27;
    for (int r = headerRows; r < tableRows; ++r) {
        const int i = r - headerRows;
        // Layout 44 is also a layout with a sum row, so four rows of it are labelled 27, 28, 29
        // and Σ.
        const std::string label = sumRow && r == tableRows - 1
                                      ? std::string("Σ")
                                      : CPrintPage::FormatPrintInt("%2d", layout == kContinued ? i + kContinuedFirst
                                                                                               : i + 1);
        page.PrintTableCell(dc, 0, r, label, CPrintPage::kCellCentre, 0, 0);
        for (int j = 0; j < columns; ++j)
            page.PrintTableCell(dc, j + 1, r, textAt(cells, static_cast<long>(i) * columns + j),
                                CPrintPage::kCellCentre, 0, 0);
    }
}

void SharedPrintSections::PrintSectionDimensionLegend(Device& dc, CPrintPage& page, int x1, int x2, int* y) const {
    static constexpr const char* kLines[4][2] = {
        {"H", "：桁高"}, {"B", "：フランジ幅"}, {"t_1", "：ウェブ厚"}, {"t_2", "：フランジ厚"}};
    // The symbol is drawn through copies of x1 and y, so only the description moves the caller's y
    // and both end up on the same line.
    for (const auto& line : kLines) {
        int sx = x1;
        int ty = *y;
        page.PrintMarkupText(dc, &sx, &ty, line[0], 0, 1, 0);
        const std::string text = std::string(line[1]) + "`" + UnitLabelMillimetre(1);
        int tx = x2;
        page.PrintMarkupText(dc, &tx, y, text.c_str(), 1, 1, 0);
    }
}

void SharedPrintSections::PrintSteelGradeLegend(Device& dc, CPrintPage& page, int x1, int x2, int x3,
                                                int* y) const {
    static constexpr const char* kGrades[4] = {"：SS400 SM400 SMA400W", "：SM490", "：SM490Y SM520 SMA490W",
                                               "：SM570 SMA570W"};
    // The heading and the grade number use a copy of y; only the last call on each line advances
    // the caller's. Grades are numbered from 1, and the heading stands beside the first one alone.
    for (int g = 0; g < 4; ++g) {
        int ty = *y;
        if (g == 0)
            page.PrintText(dc, x1, &ty, "鋼種", 0);
        page.PrintText(dc, x2, &ty, CPrintPage::FormatPrintInteger(g + 1), 0);
        page.PrintText(dc, x3, y, kGrades[g], 1);
    }
}

void SharedPrintSections::PrintBucklingLengths(Device& dc, CPrintPage& page, int x, int* y) const {
    constexpr int kValueColumn = 32;
    const int check = currentCheck();
    const SCheckAllowables& a = g_CheckAllowables[check];
    const bool si = g_UnitSystem == 1;
    // Lengths are stored in mm; the conventional report shows cm.
    auto length = [si](double mm) { return si ? plainNumber("%5.0lf mm", mm) : plainNumber("%6.1lf cm", mm * 0.1); };
    // This label also holds for the pile check, which adds its effective buckling length as a line
    // of its own below.
    const char* label = "フランジ固定点間距離";
    if (check == kCheckBracing)
        label = "骨組み長";
    else if (check == kCheckHorizontalTie)
        label = "有効座屈長";
    // Values line up at this page column whatever x is, so indenting the labels does not shift
    // them.
    const int vx = page.GetColumnX(kValueColumn);
    // The label is drawn on a copy of y, and the value then advances the caller's y by lines.
    auto line = [&](const char* text, const std::string& value, int lines) {
        int ty = *y;
        page.PrintText(dc, x, &ty, text, 0);
        page.PrintText(dc, vx, y, value, lines);
    };
    // A stored 4500 reads "4500 mm" in the SI report and " 450.0 cm" in the conventional one.
    line(label, length(a.flangeFixingDistance), 1);
    if (check == kCheckPile)
        line("有効座屈長", length(a.bucklingLength), 1);
    // Advancing two lines leaves a blank one under the block, which makes four lines for the pile
    // check and three for the others.
    line("割増し係数", plainNumber(si ? "%5.2lf" : "%6.2lf", a.increaseFactor), 2);
}

namespace {

// One of the allowable-stress tables of the content, drawn at x, and the
// blank line under it.
void paintStressTable(Device& dc, CPrintPage& page, int x, int* y, content::StressTable table, bool withGrade,
                      int pair) {
    content::ItemContent blocks;
    // Any pair other than 1 is taken as 0. Of the blocks built, only tables and blanks are handled
    // below; another kind would be passed over without adding to y.
    content::AddAllowableStressTable(blocks, 0, table, withGrade, pair == 1 ? 1 : 0);
    for (const content::Block& b : blocks.blocks()) {
        if (b.kind == content::BlockKind::Table)
            PaintContentTable(dc, page, x, y, b.table);
        else if (b.kind == content::BlockKind::Blank)
            page.AdvanceLines(y, b.count);
    }
}

using content::StressTable;

} // namespace

// This method and the nine after it only fix the kind of table and whether it carries the grade.
// Those without a pair parameter pass 0, so a change to placing or spacing belongs in
// paintStressTable, where it reaches all ten.
void SharedPrintSections::PrintAllowableStressTable(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::Single, true, 0);
}
void SharedPrintSections::PrintAllowableStressTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::Single, false, 0);
}
void SharedPrintSections::PrintBeamAllowableTable(Device& dc, CPrintPage& page, int x, int* y, int pair) const {
    paintStressTable(dc, page, x, y, StressTable::Pair, true, pair);
}
void SharedPrintSections::PrintBeamAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y,
                                                         int pair) const {
    paintStressTable(dc, page, x, y, StressTable::Pair, false, pair);
}
void SharedPrintSections::PrintPileAxialAllowableTable(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::PileAxial, true, 0);
}
void SharedPrintSections::PrintPileAxialAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::PileAxial, false, 0);
}
void SharedPrintSections::PrintPileBendingAllowableTable(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::PileBending, true, 0);
}
void SharedPrintSections::PrintPileBendingAllowableTableNoGrade(Device& dc, CPrintPage& page, int x,
                                                                int* y) const {
    paintStressTable(dc, page, x, y, StressTable::PileBending, false, 0);
}
void SharedPrintSections::PrintPileEulerStressTable(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::PileEuler, true, 0);
}
void SharedPrintSections::PrintPileEulerStressTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const {
    paintStressTable(dc, page, x, y, StressTable::PileEuler, false, 0);
}

// The leading :: in the body selects the free function; without it the name would resolve to this
// method, which would call itself endlessly. Returning out lets a caller use the caption in the
// same expression.
std::string& SharedPrintSections::FormatCheckedMemberCaption(std::string& out, int member, int style) const {
    // One caption for the printed page and the viewer document.
    ::FormatCheckedMemberCaption(out, member, style);
    return out;
}
