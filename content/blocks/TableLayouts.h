#pragma once
// The grids of the named table layouts, one description for both outputs:
// column widths in half-width characters, the header of row 0 that spans
// columns, the rule under header row 0 where it runs over some columns only,
// and the inner column rules that start below header row 0. The viewer
// writer turns a grid into its hidden rules and cell spans, the page painter
// into the rules it draws.

#include "content/blocks/Blocks.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace content {

struct TableGrid {
    std::span<const int> widths;
    int spanFrom = -1;    // the header of row 0 in column spanFrom spans to spanTo; -1: none
    int spanTo = -1;
    int ruleFrom = -1;    // the rule under header row 0 runs over columns [ruleFrom, ruleTo]; -1: all
    int ruleTo = -1;
    int shortFrom = -1;   // the column rules left of columns [shortFrom, shortTo] start below row 0
    int shortTo = -1;
};

// The grid of a layout for a table of columns columns, "the last column"
// resolved; false for a layout without a grid.
bool FindTableGrid(TableLayout layout, int columns, TableGrid& grid);

// The grid the printed page draws a layout on: the layout's own, with the
// narrower widths a few layouts take there to keep within the page.
bool FindPrintedTableGrid(TableLayout layout, int columns, TableGrid& grid);

// A number in a body cell that would fill its column (the narrower of the
// two outputs' widths, one cell kept free so that it never meets the next
// one) is set in exponent form with as many digits as fit; other texts stay
// as they are. Both outputs then show every value the calculation can give.
void FitNumbersToColumns(Table& table);

// The part of its width a table of these column widths (half-width cells)
// keeps to fit within areaCells: 1 when it fits, else the ratio its cells
// and type are condensed by, never to nothing. Both outputs set a table too
// wide for the text area narrower by it rather than cut it at the frame.
double TableFitScale(std::span<const int> widths, double areaCells);

// Legend lines that would run past a text area of areaCells are pulled
// left: each block of a run of legend lines one under another (blank lines
// between them break no run) by the cells the run's widest line overruns,
// so the run's columns stay aligned; 0 for every other block. widthOf gives
// a field's width in half-width cells as the output sets it.
std::vector<int> LegendPulls(const std::vector<Block>& blocks,
                             const std::function<int(const std::string&)>& widthOf, double areaCells);

// The columns of a legend line's fields pulled left by pull cells, a field
// never nearer than a cell after the one before it ends (widths in cells)
// and never right of its own column.
std::vector<int> PulledColumns(std::span<const Field> fields, std::span<const int> widths, int pull);

// A chart whose last body row is the "Σ" row: both outputs rule it off.
bool EndsInSumRow(const Table& table);

// The soil-layer and skin-friction charts (numbered from 20) set every body
// cell, empty ones included, in both outputs.
bool SetsEveryBodyCell(const Table& table);

} // namespace content
