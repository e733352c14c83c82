#pragma once
// The value tables: "No" over the header rows, then the rows numbered (the
// last one "Σ" in a layout with a sum row), the caller's columns after it.
// One table for the viewer document and the printed report.

#include "content/blocks/Blocks.h"

#include <span>
#include <string>

namespace content {

// Header texts row by row (header row g, column j at columns * g + j), cells
// row by row; a text past the end counts as empty. The widths are the value
// layout's, in its wider form while k_H is computed from the soil where it
// has one.
Table ValueTable(int layout, int rows, std::span<const std::string> headers, std::span<const std::string> cells,
                 int columns, int headerRows);

} // namespace content
