/*
 * Turns lists of numbers or ready texts into a numbered grid with headings and rules. Entry rows
 * are first formatted column by column, then the text overload of EntryTable adds symbols, units
 * and the sum row, and ValueTable places it all in the grid. Cells travel between these steps as
 * one flat list, so the column count has to be the same throughout. The grid's layout number also
 * depends on the global calculation conditions at the time of the call.
 */
#include "content/sections/ValueTableContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/TableLayouts.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {
namespace {

constexpr int kJoinedLayout = 2;         // its loading range heads two columns
constexpr int kContinuedLayout = 44;     // the second half of a long list, numbered from 27
constexpr int kContinuedFirstNumber = 27;

std::string valueTableTextAt(std::span<const std::string> texts, long index) {
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                    : std::string();
}

// Asked with the caller's layout number, before any change to the wider form; in these layouts the
// last of the rows is the sum.
bool hasSumRow(int layout) { return layout == 0 || layout >= 30; }

// The unit under a column's symbol.
std::string entryUnit(EntryCell cell, int effect, UnitNotation notation) {
    switch (cell) {
    case EntryCell::X:
    case EntryCell::Range:
    case EntryCell::Metre: return "m";
    case EntryCell::Ratio: return {};
    case EntryCell::Area: return UnitLabelAreaLoad(0, notation);
    case EntryCell::Line: return UnitLabelLineLoad(0);
    case EntryCell::Force: return UnitLabelForce(0);
    // Has to follow the same effect test as EntryValueText, or a moment would stand under a force
    // unit.
    case EntryCell::Section: return effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0);
    }
    return {};
}

} // namespace

Table ValueTable(int layout, int rows, std::span<const std::string> headers, std::span<const std::string> cells,
                 int columns, int headerRows) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    // At least one header row must exist, as "No" is written to cell (0, 0) whatever the caller
    // passes.
    headerRows = std::max(headerRows, 1);
    Table t;
    t.layout = {TableFamily::Value, layout};
    TableGrid wider;
    // The grid found is not used here; the lookup tells whether a wider form exists for this many
    // columns, "No" included. Without one the plain layout number stays.
    if (g_CalcConditions.kHMode != 0 &&
        FindTableGrid({TableFamily::Value, layout + kValueWithKH}, columns + 1, wider))
        t.layout.number = layout + kValueWithKH;
    t.columns = columns + 1;
    t.headerRows = headerRows;
    t.rows = headerRows + rows;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));

    // In the joined layout one heading spans table columns 4 and 5, so the rule between them
    // starts at row 1, below that heading.
    for (int c = 1; c <= columns; ++c)
        t.rules.push_back({true, c, layout == kJoinedLayout && c == 5 ? 1 : -1, -1});
    t.rules.push_back({false, headerRows, -1, -1});
    const bool sum = hasSumRow(layout);
    if (sum)
        t.rules.push_back({false, t.rows - 1, -1, -1});
    if (layout == kJoinedLayout)
        t.rules.push_back({false, 1, 4, 6});

    t.at(0, 0).text = "No";
    for (int g = 0; g < headerRows; ++g) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = valueTableTextAt(headers, static_cast<long>(columns) * g + j);
            // Column j = 3 of the caller is table column 4, because "No" takes column 0.
            if (layout == kJoinedLayout && g == 0 && j == 3) {
                t.at(4, 0) = {text, false, false, 5};
                continue;
            }
            if (!text.empty())
                t.at(j + 1, g).text = text;
        }
    }
    // The sum row takes its texts from the same list as the others, so its cells must be the last
    // ones. With 2 header rows and 3 columns, table row 4 is i = 2 and reads cells 6 to 8.
    for (int r = headerRows; r < t.rows; ++r) {
        const int i = r - headerRows;
        if (sum && r == t.rows - 1) {
            t.at(0, r).text = "Σ";
        } else {
            t.at(0, r).text = FormatPlain("%2d", layout == kContinuedLayout ? i + kContinuedFirstNumber : i + 1);
        }
        for (int j = 0; j < columns; ++j)
            t.at(j + 1, r).text = valueTableTextAt(cells, static_cast<long>(columns) * i + j);
    }
    return t;
}

std::string EntryValueText(EntryCell cell, double value, int effect) {
    switch (cell) {
    case EntryCell::X: return FormatWideMetreValue(std::fabs(value), 0);
    case EntryCell::Range: return {};
    case EntryCell::Metre:
    case EntryCell::Ratio: return FormatWideMetreValue(value, 0);
    case EntryCell::Area: return FormatAreaLoadValue(value, 0);
    case EntryCell::Line: return FormatLineLoadValue(value, 0);
    case EntryCell::Force: return FormatForceValue(value, 0);
    case EntryCell::Section: return effect == 0 ? FormatMomentValue(value, 0) : FormatForceValue(value, 0);
    }
    return {};
}

std::string EntryCellText(EntryCell cell, std::span<const double> row, int field, int effect) {
    const bool range = cell == EntryCell::Range;
    const int width = static_cast<int>(row.size());
    // A range needs two doubles. Leaving here also keeps the upper bound of the clamp from falling
    // below 0.
    if (width < (range ? 2 : 1))
        return {};
    // In a row of 4 doubles a range field of 3 is held to 2, so that fields 2 and 3 are read.
    const size_t f = static_cast<size_t>(std::clamp(field, 0, width - (range ? 2 : 1)));
    return range ? FormatAbsRange(row[f], row[f + 1]) : EntryValueText(cell, row[f], effect);
}

Table EntryTable(int layout, std::span<const EntryColumn> columns, std::vector<std::string> cells, double sigma,
                 int effect, UnitNotation notation) {
    const int n = static_cast<int>(columns.size());
    // The divisions by the column count and columns.back() below need at least one column.
    if (n == 0)
        return ValueTable(layout, 0, {}, {}, 0, 2);
    std::vector<std::string> headers;
    headers.reserve(2 * columns.size());
    for (const EntryColumn& c : columns)
        headers.push_back(c.symbol);
    for (const EntryColumn& c : columns)
        headers.push_back(entryUnit(c.cell, effect, notation));
    const int entries = static_cast<int>(cells.size() / columns.size());
    // Pads the sum row with empty texts up to its last column, where sigma goes. With 3 columns
    // and 6 cells there are 2 entries; the list grows to 8 and sigma becomes the ninth. The cells
    // must come in whole rows, since a leftover one would land in the sum row.
    cells.resize(static_cast<size_t>(entries + 1) * columns.size() - 1);
    cells.push_back(EntryValueText(columns.back().cell, sigma, effect));
    // The sum row counts as a row of the table; it is marked Σ just for a layout that hasSumRow
    // accepts and is numbered otherwise.
    return ValueTable(layout, entries + 1, headers, cells, n, 2);
}

Table EntryTable(int layout, std::span<const EntryColumn> columns, const EntryRows& rows, double sigma, int effect,
                 UnitNotation notation) {
    // A null pointer or a width of 0 means no entries; the headings and the sum row are still
    // built.
    const int count = rows.first != nullptr && rows.width > 0 ? std::max(rows.count, 0) : 0;
    std::vector<std::string> cells;
    // Room for the sum row is included, so the overload that receives the list can add it without
    // reallocating.
    cells.reserve(static_cast<size_t>(count + 1) * columns.size());
    for (int i = 0; i < count; ++i) {
        const std::span<const double> row(rows.first + static_cast<ptrdiff_t>(i) * rows.width,
                                          static_cast<size_t>(rows.width));
        for (const EntryColumn& c : columns)
            cells.push_back(EntryCellText(c.cell, row, c.field, effect));
    }
    return EntryTable(layout, columns, std::move(cells), sigma, effect, notation);
}

} // namespace content
