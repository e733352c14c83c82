// Ruled tables of the page writer: a grid of column boundaries (widths in
// half-width characters) and row boundaries (one line each).

#include "print/render/PrintPage.h"

#include "print/render/PrintFontSet.h"

#include <utility>

// Turns column widths and a row count into two arrays of device boundaries, which the rule and
// cell painters then index by number. The grid and its size stay in the page until the next table
// replaces them, so a table must be begun before its rules and cells are drawn. Widths scale with
// the space of the font selected at that moment, so any condensed font has to be selected first.
void CPrintPage::BeginTable(Device& dc, int x, int* y, const int* widths, int columns, int rows, int frame) {
    const int cw = dc.GetTextExtent(" ").cx;
    const int lh = LineHeight();
    const int off = lh / 7;
    // Bad counts shrink to zero, so both arrays still hold their first boundary and the reads
    // below stay in range.
    if (columns < 0 || !widths)
        columns = 0;
    if (rows < 0)
        rows = 0;
    columnX.assign(columns + 1, 0);
    rowY.assign(rows + 1, 0);
    columnX[0] = x;
    for (int i = 1; i <= columns; ++i)
        columnX[i] = columnX[i - 1] + cw * widths[i - 1];
    // The grid sits a seventh of a line above the text; with *y = 100 and a line of 28, three rows
    // run from 96 to 180 and *y ends at 184, exactly three lines on.
    rowY[0] = *y - off;
    for (int j = 1; j <= rows; ++j)
        rowY[j] = rowY[j - 1] + lh;
    if (frame != 0)
        DrawRectangle(dc, {columnX[0], rowY[0], columnX[columns], rowY[rows]});
    tableSize = {columns, rows};
    *y = rowY[rows] + off;
}

// A boundary number of the grid, -1 standing for the first or the last.
static bool boundary(int& index, int fallback, int count) {
    // Resolved in the caller's own copy, which then indexes the boundary arrays.
    if (index == -1)
        index = fallback;
    return index >= 0 && index <= count;
}

void CPrintPage::DrawTableRowRule(Device& dc, int row, int firstColumn, int lastColumn) {
    const int columns = tableSize.x;
    if (row < 0 || row > tableSize.y || !boundary(firstColumn, 0, columns) ||
        !boundary(lastColumn, columns, columns))
        return;
    DrawLine(dc, columnX[firstColumn], rowY[row], columnX[lastColumn], rowY[row]);
}

void CPrintPage::DrawTableColumnRule(Device& dc, int column, int firstRow, int lastRow) {
    const int rows = tableSize.y;
    if (column < 0 || column > tableSize.x || !boundary(firstRow, 0, rows) || !boundary(lastRow, rows, rows))
        return;
    DrawLine(dc, columnX[column], rowY[firstRow], columnX[column], rowY[lastRow]);
}

void CPrintPage::PrintTableCell(Device& dc, int column, int row, std::string_view text, int mode, int lastColumn,
                                int lastRow) {
    // Zero means no span, for columns and rows alike; a reversed column span is put in order.
    if (lastColumn == 0)
        lastColumn = column;
    if (lastColumn < column)
        std::swap(lastColumn, column);
    // A cell must lie inside the grid: its far boundaries are read below.
    if (column < 0 || lastColumn >= tableSize.x || row < 0 || row >= tableSize.y || lastRow < 0 ||
        lastRow >= tableSize.y || (lastRow != 0 && lastRow < row))
        return;
    const int lh = LineHeight();
    // Centres five sevenths of a line in the spanned height: two rows of 28 give (56 - 20) / 2 =
    // 18.
    const int y = lastRow != 0 ? rowY[row] + (rowY[lastRow + 1] - rowY[row] - lh * 5 / 7) / 2 : rowY[row] + lh / 7;
    const int left = columnX[column];
    const int right = columnX[lastColumn + 1];
    const int hw = fontSet->GetHalfCharWidth(0);
    const bool markup = mode >= kCellMarkupLeft;
    // Mark-up calls need a terminated string, which a view does not promise.
    const std::string owned(text);
    int w = 0;
    if (mode == kCellCentre || mode == kCellRight)
        w = dc.GetTextExtent(text).cx;
    else if (mode == kCellMarkupCentre || mode == kCellMarkupRight)
        w = MeasureMarkup(dc, owned.c_str());
    int x = 0;
    switch (mode) {
    case kCellLeft:
    case kCellMarkupLeft: x = left + hw / 2; break;
    case kCellCentre:
    case kCellMarkupCentre: x = left + (right - left - w) / 2; break;
    case kCellRight:
    case kCellMarkupRight: x = right - w - hw / 2; break;
    default: return;
    }
    if (markup) {
        int ty = y;
        PrintMarkupText(dc, &x, &ty, owned.c_str(), 0, 1, 0);
    } else {
        dc.TextOut(x, y, text);
    }
}
