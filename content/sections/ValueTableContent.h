#pragma once
// The value tables: "No" over the header rows, then the rows numbered (the
// last one "Σ" in a layout with a sum row), the caller's columns after it.
// One table for the viewer document and the printed report.

#include "content/blocks/Blocks.h"
#include "data/UnitFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace content {

// Header texts row by row (header row g, column j at columns * g + j), cells
// row by row; a text past the end counts as empty. The widths are the value
// layout's, in its wider form while k_H is computed from the soil where it
// has one.
Table ValueTable(int layout, int rows, std::span<const std::string> headers, std::span<const std::string> cells,
                 int columns, int headerRows);

// How a column of a loading-entry table writes its number, and which unit
// stands under its symbol.
enum class EntryCell : uint8_t {
    X,         // a loading position: the magnitude, in m
    Range,     // a loading range: the field and the next by their magnitudes, in m
    Metre,     // a width or an ordinate in m
    Ratio,     // a number written as a width, without a unit
    Area,      // an area load
    Line,      // a line load
    Force,     // a force
    Section,   // the section force of the effect: moment (0) or shear force (1)
};

// A number as the column writes it (a Range column writes ranges only, from
// a row).
std::string EntryValueText(EntryCell cell, double value, int effect);
// The column's number of one entry: row[field], a range row[field] and the
// next; a field is held inside the row, so no read runs past it.
std::string EntryCellText(EntryCell cell, std::span<const double> row, int field, int effect);

struct EntryColumn {
    std::string symbol;
    EntryCell cell;
    int field = 0;   // the double of an entry row it shows
};

// count entries of width doubles each, one after the other.
struct EntryRows {
    const double* first = nullptr;
    int width = 0;
    int count = 0;
};

// The value table of a list of loading entries: the columns' symbols over
// their units, a row per entry, and the Σ row with sigma in the last column,
// written as that column. Cells row by row, one per column of each entry.
Table EntryTable(int layout, std::span<const EntryColumn> columns, std::vector<std::string> cells, double sigma,
                 int effect, UnitNotation notation);
// The same with each column read from the entry rows.
Table EntryTable(int layout, std::span<const EntryColumn> columns, const EntryRows& rows, double sigma, int effect,
                 UnitNotation notation);

} // namespace content
