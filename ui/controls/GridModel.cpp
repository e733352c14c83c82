/*
 * Holds the grid's cells, sizes, choice lists, selection and merges without any window code.
 * Column and row arrays keep the plain sizes and lines, while each cell carries its own copy,
 * which a merge changes: the origin grows to the whole block and the cells it covers get a width
 * or height of 0. That zero is the one record of a merge, so lookups, resizing and unmerging all
 * find blocks by it. Create must succeed before cells can be used, and the row operations shift
 * contents within a fixed row count, which SetRowCount alone changes afterwards. Setters answer a
 * bad index with a refusal value and leave the model as it was.
 */
#include "ui/controls/GridModel.h"

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------
// Creation and cell attributes

GridModel::Cell GridModel::DefaultCell(int col, int row) const {
    Cell c;
    c.width = m_colWidth[size_t(col)];
    c.height = m_rowHeight[size_t(row)];
    c.rightLine = m_colLine[size_t(col) + 1];
    c.bottomLine = m_rowLine[size_t(row) + 1];
    c.textColor = m_crText;
    c.bkColor = m_crCellBk;
    return c;
}

bool GridModel::Create(int cols, int rows, int fixedCols, int fixedRows, int fontHeight) {
    // A fixed count must be smaller than the total, so there is at least one data column and row.
    // The clamps in the scrolling code rely on this to have a valid range.
    if (cols <= 0 || rows <= 0 || fixedCols < 0 || fixedRows < 0 || fixedCols >= cols || fixedRows >= rows)
        return false;
    m_nCols = cols;
    m_nRows = rows;
    m_nFixedCols = fixedCols;
    m_nFixedRows = fixedRows;
    m_nFontHeight = std::max(1, fontHeight);
    // A default height that is already set survives a second Create. Otherwise a font of 16 gives
    // rows of 20.
    if (m_nDefRowHeight == 0)
        m_nDefRowHeight = m_nFontHeight + 4;
    m_colWidth.assign(size_t(cols), kDefColWidth);
    m_colLine.assign(size_t(cols) + 1, kDefLineWidth);
    m_rowHeight.assign(size_t(rows), m_nDefRowHeight);
    m_rowLine.assign(size_t(rows) + 1, kDefLineWidth);
    m_colMin.clear();
    m_colMax.clear();
    if (m_bColumnLimitsWanted) {
        m_colMin.assign(size_t(cols), kDefMin);
        m_colMax.assign(size_t(cols), kDefMax);
    }
    m_cells.clear();
    m_cells.reserve(size_t(cols) * size_t(rows));
    // The cells lie column after column, all rows of column 0 first, and SetRowCount rebuilds them
    // in the same order. DefaultCell reads the size and line arrays, so those are filled before
    // this loop.
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            m_cells.push_back(DefaultCell(c, r));
    m_nCurCol = m_nFirstVisibleCol = m_nMoveCol = fixedCols;
    m_nCurRow = m_nFirstVisibleRow = m_nMoveRow = fixedRows;
    m_rcSel = {fixedCols, fixedCols, fixedRows, fixedRows};
    m_nSelMode = SelectionMode::kBlock;
    // These are counts, one past the last index, and hold until UpdateLastVisible computes real
    // values.
    m_nLastVisibleCol = cols;
    m_nLastVisibleRow = rows;
    RecalcFixedEdges();
    return true;
}

void GridModel::SetDefaultColors(GridColor text, GridColor cellBk, GridColor buttonFace) {
    m_crText = text;
    m_crCellBk = cellBk;
    m_crButtonFace = buttonFace;
}

int GridModel::GetRowHeight(int row) const {
    return row >= 0 && row < m_nRows ? m_rowHeight[size_t(row)] : 0;
}

int GridModel::GetColumnWidth(int col) const {
    return col >= 0 && col < m_nCols ? m_colWidth[size_t(col)] : 0;
}

bool GridModel::IsValidCell(int col, int row) const {
    return col >= 0 && col < m_nCols && row >= 0 && row < m_nRows;
}

bool GridModel::IsDataCell(int col, int row) const {
    return IsValidCell(col, row) && col >= m_nFixedCols && row >= m_nFixedRows;
}

bool GridModel::IsEditableInPlace(int col, int row) const {
    if (!IsValidCell(col, row))
        return false;
    const int t = CellAt(col, row).type;
    return t == CellType::kEdit || t == CellType::kEditDrop;
}

bool GridModel::IsCovered(int col, int row) const {
    return IsValidCell(col, row) && (CellAt(col, row).width == 0 || CellAt(col, row).height == 0);
}

// Steps left over zero widths to the block's first column, then up over zero heights to its first
// row. In a block from (1,1) to (3,3), cell (3,2) goes to (2,2), (1,2) and then (1,1). A cell that
// is not covered stays as it is.
void GridModel::Anchor(int& col, int& row) const {
    if (!IsValidCell(col, row))
        return;
    while (col > 0 && CellAt(col, row).width == 0)
        --col;
    while (row > 0 && CellAt(col, row).height == 0)
        --row;
}

bool GridModel::MoveCurrentCell(int col, int row) {
    if (!IsValidCell(col, row))
        return false;
    m_nCurCol = col;
    m_nCurRow = row;
    return true;
}

void GridModel::SetSelection(const GridRange& block) {
    m_rcSel = block;
    // The moving corner is the one opposite the current cell: for columns 2 to 5 it is 5 when the
    // current column is 2, and 2 when it is 5. The current cell therefore has to be moved before
    // the selection is set.
    m_nMoveCol = m_nCurCol == block.left ? block.right : block.left;
    m_nMoveRow = m_nCurRow == block.top ? block.bottom : block.top;
}

bool GridModel::SetCellText(int col, int row, const std::string& text) {
    if (!IsValidCell(col, row))
        return false;
    CellAt(col, row).text = text;
    return true;
}

// The reference points into the cell itself, so it must not be kept across Create or SetRowCount,
// which replace the cells. A bad index gives a shared empty string.
const std::string& GridModel::CellText(int col, int row) const {
    static const std::string kEmpty;
    return IsValidCell(col, row) ? CellAt(col, row).text : kEmpty;
}

bool GridModel::SetCellFormat(int col, int row, const std::string& format) {
    if (!IsValidCell(col, row))
        return false;
    CellAt(col, row).format = format;
    return true;
}

const std::string& GridModel::CellFormat(int col, int row) const {
    static const std::string kEmpty;
    return IsValidCell(col, row) ? CellAt(col, row).format : kEmpty;
}

bool GridModel::SetCellAlignment(int col, int row, int align) {
    // A covered cell is refused; a merged block takes its alignment at the origin.
    if (!IsValidCell(col, row) || IsCovered(col, row) || align < 0 || align > 2)
        return false;
    CellAt(col, row).align = align;
    return true;
}

int GridModel::CellAlignment(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).align : 0;
}

bool GridModel::SetCellType(int col, int row, int type, int list) {
    if (!IsValidCell(col, row))
        return false;
    // The types in this range carry a choice list, numbered from 1, with 0 for none. The list is
    // checked before anything is written, so a refused call changes nothing; other types keep
    // whatever list number the cell had.
    if (type >= CellType::kEditDrop && type <= CellType::kStepChoice) {
        if (list < 0 || list > ChoiceListCount())
            return false;
        CellAt(col, row).list = list;
    }
    CellAt(col, row).type = type;
    // Setting a type resets the background, so a special colour has to be set after the type.
    CellAt(col, row).bkColor = m_crCellBk;
    return true;
}

int GridModel::GetCellType(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).type : -1;
}

int GridModel::CellList(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).list : 0;
}

int GridModel::CellFlags(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).flags : 0;
}

// The number returned is what SetCellType expects: the first list added is 1, stored at index 0. A
// drop height below one line of text is refused with 0, which also means "no list". Text and
// height go into two vectors that must stay the same length.
int GridModel::AddChoiceList(const std::string& choices, int dropHeight) {
    if (dropHeight < m_nFontHeight)
        return 0;
    m_choiceLists.push_back(choices);
    m_listDropHeights.push_back(dropHeight);
    return ChoiceListCount();
}

const std::string* GridModel::CellChoices(int col, int row) const {
    const int list = CellList(col, row);
    if (list < 1 || list > ChoiceListCount())
        return nullptr;
    // The pointer refers to an element of the vector, and adding another list may move it, so use
    // it at once.
    return &m_choiceLists[size_t(list) - 1];
}

int GridModel::ListDropHeight(int list) const {
    return list >= 1 && list <= ChoiceListCount() ? m_listDropHeights[size_t(list) - 1] : 0;
}

int GridModel::ChoiceIndexIn(const std::string& list, const std::string& text) {
    size_t p = std::string::npos;
    // Entries are separated by line breaks, and matching with the breaks included keeps "a" from
    // being found inside "ab". The three cases are an entry in the middle, at the start (or the
    // whole list) and at the end.
    const size_t inner = list.find("\n" + text + "\n");
    if (inner != std::string::npos)
        p = inner + 1;
    else if (list == text || list.starts_with(text + "\n"))
        p = 0;
    else if (list.size() > text.size() && list.ends_with("\n" + text))
        p = list.size() - text.size();
    if (p == std::string::npos)
        return -1;
    // The breaks before the match are the index: in "a\nab\nb" the text "b" starts at 5 with two
    // breaks before it, which gives 2.
    return int(std::count(list.begin(), list.begin() + std::ptrdiff_t(p), '\n'));
}

int GridModel::GetChoiceIndex(int col, int row, const std::string& text) const {
    const std::string* list = CellChoices(col, row);
    return list ? ChoiceIndexIn(*list, text) : -1;
}

// Returns the colour the cell had, so a caller can put it back. A bad index returns 0, which can
// also be a real colour value.
GridColor GridModel::SetCellTextColor(int col, int row, GridColor color) {
    if (!IsValidCell(col, row))
        return 0;
    return std::exchange(CellAt(col, row).textColor, color);
}

GridColor GridModel::SetCellBkColor(int col, int row, GridColor color) {
    if (!IsValidCell(col, row))
        return 0;
    return std::exchange(CellAt(col, row).bkColor, color);
}

GridColor GridModel::CellTextColor(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).textColor : m_crText;
}

GridColor GridModel::CellBkColor(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).bkColor : m_crCellBk;
}

bool GridModel::SetColumnLimits(int col, double min, double max) {
    if (!ColumnLimitsOn() || col < 0 || col >= m_nCols)
        return false;
    m_colMin[size_t(col)] = min;
    m_colMax[size_t(col)] = max;
    return true;
}

void GridModel::SetAllReadOnly() {
    // Selection is switched off together with editing. The backgrounds are left alone here, unlike
    // in SetCellReadOnly, which paints the cell in the button colour.
    m_bSelectable = false;
    for (Cell& c : m_cells)
        c.type = CellType::kReadOnly;
}

bool GridModel::SetCellReadOnly(int col, int row) {
    if (!IsValidCell(col, row))
        return false;
    CellAt(col, row).type = CellType::kReadOnly;
    CellAt(col, row).bkColor = m_crButtonFace;
    return true;
}

bool GridModel::SetCellEditable(int col, int row, int type) {
    if (!IsValidCell(col, row))
        return false;
    CellAt(col, row).type = type;
    // The list is cleared, so CellChoices returns null for the cell until SetCellType assigns one.
    if (type >= CellType::kEditDrop && type <= CellType::kStepChoice)
        CellAt(col, row).list = 0;
    CellAt(col, row).bkColor = m_crCellBk;
    return true;
}

// Empties the cells of a block that can be edited in place and returns them as column and row
// pairs, so the caller knows which ones to act on. Cells that were already empty are listed too.
std::vector<std::pair<int, int>> GridModel::ClearSelectedCells() {
    std::vector<std::pair<int, int>> cleared;
    const GridRange s = m_rcSel;
    // A selection of one cell is no block and clears nothing.
    if (s.left == s.right && s.top == s.bottom)
        return cleared;
    // SetSelection stores a block unchecked, so its edges are limited to the grid here.
    for (int c = std::max(0, s.left); c <= std::min(s.right, m_nCols - 1); ++c)
        for (int r = std::max(0, s.top); r <= std::min(s.bottom, m_nRows - 1); ++r)
            if (IsEditableInPlace(c, r)) {
                CellAt(c, r).text.clear();
                cleared.emplace_back(c, r);
            }
    return cleared;
}

// ---------------------------------------------------------------------------
// Sizes and merges

// Entry index of sizes becomes size; a cell merged over it (its anchor at
// or before index, across line k) grows with it.
template <class ExtentAt>
static bool resizeAlong(std::vector<int>& sizes, int count, int index, int size, int across, ExtentAt extentAt) {
    // An unchanged size also returns false, so false means that nothing has to be laid out again.
    if (index < 0 || index >= count || size <= 0 || sizes[size_t(index)] == size)
        return false;
    const int d = size - sizes[size_t(index)];
    sizes[size_t(index)] = size;
    for (int k = 0; k < across; ++k) {
        int i = index;
        // A zero extent means the cell is covered, so the walk goes back to the one that spans it.
        // With two columns of 50 merged over a line of 1 the origin is 101 wide; widening the
        // second column to 70 makes d = 20 and the origin 121.
        while (i > 0 && extentAt(i, k) == 0)
            --i;
        if (extentAt(i, k) != 0)
            extentAt(i, k) += d;
    }
    return true;
}

bool GridModel::SetColumnWidth(int col, int width) {
    if (!resizeAlong(m_colWidth, m_nCols, col, width, m_nRows,
                     [this](int c, int r) -> int32_t& { return CellAt(c, r).width; }))
        return false;
    // The fixed edge is a sum of widths and would be stale after a change to a fixed column.
    // Scroll ranges and last visible cells are not touched here; SetScrollRanges and
    // UpdateLastVisible bring them up to date.
    RecalcFixedEdges();
    return true;
}

bool GridModel::SetRowHeight(int row, int height) {
    if (!resizeAlong(m_rowHeight, m_nRows, row, height, m_nCols,
                     [this](int r, int c) -> int32_t& { return CellAt(c, r).height; }))
        return false;
    RecalcFixedEdges();
    return true;
}

bool GridModel::MergeCells(int col1, int row1, int col2, int row2) {
    if (col2 < col1 || row2 < row1 || (col1 == col2 && row1 == row2) || col1 < 0 || col2 >= m_nCols || row1 < 0 ||
        row2 >= m_nRows)
        return false;
    // A block may not cross the fixed edge, since one part would scroll and the other stand still.
    // With one fixed column, columns 0 to 1 are refused and 1 to 2 accepted.
    if ((col1 < m_nFixedCols && m_nFixedCols <= col2) || (row1 < m_nFixedRows && m_nFixedRows <= row2))
        return false;
    for (int c = col1; c <= col2; ++c)
        for (int r = row1; r <= row2; ++r) {
            // Cells covered by an earlier merge are refused, so blocks do not nest; such a block
            // has to be unmerged first. All checks run before the first write, so a refusal leaves
            // the cells intact.
            if (IsCovered(c, r))
                return false;
            // An origin of another block on the block's edge: the other block
            // reaches out of this one, so the two would overlap.
            if (c == col2 && c + 1 < m_nCols && CellAt(c + 1, r).width == 0)
                return false;
            if (r == row2 && r + 1 < m_nRows && CellAt(c, r + 1).height == 0)
                return false;
        }
    Cell& origin = CellAt(col1, row1);
    for (int c = col1 + 1; c <= col2; ++c) {
        // The line between two joined columns becomes part of the block: 50 and 50 with a line of
        // 1 make 101. The width is added before it is set to 0 in the next statement.
        origin.width += CellAt(c, row1).width + m_colLine[size_t(c)];
        CellAt(c, row1).width = 0;
    }
    for (int r = row1 + 1; r <= row2; ++r) {
        origin.height += CellAt(col1, r).height + m_rowLine[size_t(r)];
        CellAt(col1, r).height = 0;
    }
    // The first row's covered cells lose just their width and the first column's just their
    // height. Those inside the block lose both, so Anchor finds its way from any of them.
    for (int c = col1 + 1; c <= col2; ++c)
        for (int r = row1 + 1; r <= row2; ++r) {
            CellAt(c, r).width = 0;
            CellAt(c, r).height = 0;
        }
    // The block now ends at its last column and row, so it takes the lines that follow those.
    origin.rightLine = m_colLine[size_t(col2) + 1];
    origin.bottomLine = m_rowLine[size_t(row2) + 1];
    return true;
}

GridRange GridModel::MergedBlock(int col, int row) const {
    GridRange b{col, col, row, row};
    if (!IsValidCell(col, row))
        return b;
    // From an origin, the zero widths to the right and the zero heights below belong to its own
    // block, because a neighbouring block starts with a size above 0. A cell that is not merged
    // comes back as a block of one.
    while (b.right + 1 < m_nCols && CellAt(b.right + 1, row).width == 0)
        ++b.right;
    while (b.bottom + 1 < m_nRows && CellAt(col, b.bottom + 1).height == 0)
        ++b.bottom;
    return b;
}

bool GridModel::UnmergeCells(int col, int row) {
    if (!IsValidCell(col, row) || IsCovered(col, row))
        return false;
    // The block is measured before the sizes are restored, because restoring them removes the
    // zeros it is recognised by.
    GridRange b = MergedBlock(col, row);
    if (col == m_nCols - 1) {
        // In the last column a block can extend downwards alone, and in the last row to the right
        // alone, so one neighbour tells whether there is anything to unmerge.
        if (row + 1 >= m_nRows || CellAt(col, row + 1).height != 0)
            return false;
    } else if (row == m_nRows - 1) {
        if (CellAt(col + 1, row).width != 0)
            return false;
    }
    for (int c = b.left; c <= b.right; ++c)
        for (int r = b.top; r <= b.bottom; ++r) {
            Cell& cell = CellAt(c, r);
            // Sizes come back from the column and row arrays, which a merge leaves unchanged and a
            // resize keeps current. A column widened while merged therefore returns at its new
            // width.
            cell.width = m_colWidth[size_t(c)];
            cell.height = m_rowHeight[size_t(r)];
            cell.rightLine = m_colLine[size_t(c) + 1];
            cell.bottomLine = m_rowLine[size_t(r) + 1];
        }
    return true;
}

GridSize GridModel::GetExtent(int cols, int rows, const GridFrameMetrics& m) const {
    GridSize s;
    if (!IsCreated())
        return s;
    // A count of 0 or less, or one of at least the grid's own, stands for all columns or rows.
    const bool allCols = cols <= 0 || cols >= m_nCols;
    const bool allRows = rows <= 0 || rows >= m_nRows;
    const int nc = allCols ? m_nCols : cols;
    const int nr = allRows ? m_nRows : rows;
    s.height = Extent(Rows(), nr);
    // Showing fewer columns than there are calls for a horizontal bar, and that bar takes height.
    // The width below depends on the rows in the same way.
    if (m_nScrollBars == 0 || m_nScrollBars == 3 || !allCols)
        s.height += m.hScrollHeight + m_rowLine[0];
    s.width = Extent(Columns(), nc);
    if (m_nScrollBars == 1 || m_nScrollBars == 3 || !allRows)
        s.width += m.vScrollWidth + m_colLine[0];
    if (m.staticEdge) {
        s.width += m.edgeX;
        s.height += m.edgeY;
    }
    return s;
}

GridSize GridModel::GetFittingSize(int width, int height, const GridFrameMetrics& m) const {
    GridSize s;
    if (!IsCreated())
        return s;
    // Fewer columns each time, but never fewer than one.
    for (int n = m_nCols; n >= 1; --n) {
        s.width = GetExtent(n, m_nRows, m).width;
        // The comparison is strict, so a size exactly equal to the room is passed over for a
        // smaller one. If even one column is too wide, its width is still the result.
        if (s.width < width)
            break;
    }
    for (int n = m_nRows; n >= 1; --n) {
        s.height = GetExtent(m_nCols, n, m).height;
        if (s.height < height)
            break;
    }
    return s;
}

// ---------------------------------------------------------------------------
// Row operations

bool GridModel::CopyRowFormat(int row, int count) {
    // The last row copied to, row + count, must be a row of the grid.
    if (row < 0 || count < 0 || row + count >= m_nRows)
        return false;
    for (int c = 0; c < m_nCols; ++c)
        for (int k = 1; k <= count; ++k)
            CellAt(c, row + k) = CellAt(c, row);
    for (int k = 1; k <= count; ++k) {
        m_rowHeight[size_t(row + k)] = m_rowHeight[size_t(row)];
        m_rowLine[size_t(row + k) + 1] = m_rowLine[size_t(row) + 1];
    }
    RecalcFixedEdges();
    return true;
}

// Copies count rows, with their heights and the lines below them, to the new place. Source rows
// that are not overwritten keep their contents.
bool GridModel::MoveRows(int dstRow, int srcRow, int count) {
    if (count < 0 || dstRow == srcRow || dstRow < 0 || srcRow < 0 || dstRow + count > m_nRows ||
        srcRow + count > m_nRows)
        return false;
    // Copying from the far end first keeps overlapping ranges whole.
    const bool down = dstRow > srcRow;
    for (int c = 0; c < m_nCols; ++c)
        for (int i = 0; i < count; ++i) {
            // Moving rows 2 to 4 down to 4 runs 4 to 6, 3 to 5, then 2 to 4, so row 4 is read
            // before it is overwritten.
            const int k = down ? count - 1 - i : i;
            CellAt(c, dstRow + k) = CellAt(c, srcRow + k);
        }
    for (int i = 0; i < count; ++i) {
        const int k = down ? count - 1 - i : i;
        m_rowHeight[size_t(dstRow + k)] = m_rowHeight[size_t(srcRow + k)];
        m_rowLine[size_t(dstRow + k) + 1] = m_rowLine[size_t(srcRow + k) + 1];
    }
    RecalcFixedEdges();
    return true;
}

bool GridModel::InsertRows(int row, int count) {
    if (row < 0 || row > m_nRows || count <= 0)
        return false;
    // The grid does not grow, so the last rows drop out. With 10 rows, inserting 2 at row 3 copies
    // rows 3 to 7 onto 5 to 9; rows 3 and 4 keep their old contents for the caller to fill.
    if (row + count < m_nRows)
        return MoveRows(row + count, row, m_nRows - count - row);
    if (row + count > m_nRows) {
        const int e = row + count - m_nRows;
        // The operation keeps its row count: the rows beyond the end are not
        // there, so the row before them is copied over the last e rows.
        (void)CopyRowFormat(m_nRows - e - 1, e);
    }
    return true;
}

bool GridModel::DeleteRows(int row, int count) {
    // At least one data row must be left over by the count, though the grid keeps its rows.
    if (row < 0 || count < 0 || row >= m_nRows || count > m_nRows - row || m_nRows - count <= m_nFixedRows)
        return false;
    // With 10 rows, deleting 2 at row 3 copies rows 5 to 9 onto 3 to 7, and rows 8 and 9 still
    // hold their old contents. When the deleted rows are the last ones there is nothing to move
    // up, and SetRowCount is what removes them.
    if (row != m_nRows - count && count > 0)
        return MoveRows(row, row + count, m_nRows - row - count);
    return true;
}

bool GridModel::SetRowCount(int rows) {
    if (!IsCreated() || rows <= m_nFixedRows)
        return false;
    std::vector<Cell> cells;
    cells.reserve(size_t(m_nCols) * size_t(rows));
    const int oldRows = m_nRows;
    // The heights and lines are extended first because DefaultCell reads them for the added rows.
    m_rowHeight.resize(size_t(rows), m_nDefRowHeight);
    m_rowLine.resize(size_t(rows) + 1, kDefLineWidth);
    for (int c = 0; c < m_nCols; ++c)
        for (int r = 0; r < rows; ++r)
            cells.push_back(r < oldRows ? CellAt(c, r) : DefaultCell(c, r));
    // Cells lie column by column, so the row count is part of finding one. It changes together
    // with the cells and after the loop, which still reads the old layout.
    m_nRows = rows;
    m_cells = std::move(cells);
    const int last = rows - 1;
    // After shrinking, the current cell, the selection, its moving corner and the first visible
    // row may lie past the end, so they are pulled back to the last row. The last visible row and
    // the scroll range keep their old values until UpdateLastVisible and SetScrollRanges run.
    m_nCurRow = std::min(m_nCurRow, last);
    m_rcSel.top = std::min(m_rcSel.top, last);
    m_rcSel.bottom = std::min(m_rcSel.bottom, last);
    m_nMoveRow = std::min(m_nMoveRow, last);
    m_nFirstVisibleRow = std::min(m_nFirstVisibleRow, last);
    return true;
}
