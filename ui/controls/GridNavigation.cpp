/*
 * Works out where a key press or click would put the current cell and the selection, without
 * changing the model: results come back as return values or through reference arguments. The page,
 * edge, arrow and corner searches rest on FindNextCell, which hands back its starting index when
 * it finds nothing, so callers recognise failure by comparing or range-testing the result. The Tab
 * and focus searches also demand that a cell has both width and height. ClickResult stands apart
 * and puts together the mode, selection and current cell for a caller to apply.
 */
#include "ui/controls/GridModel.h"

// The grid's keyboard and click targets.

#include <algorithm>

// ---------------------------------------------------------------------------
// Keyboard targets

bool GridModel::IsSuitable(int col, int row) const {
    return IsValidCell(col, row) && CellAt(col, row).type != CellType::kReadOnly;
}

// Walks from the given cell in the key's direction to the next cell that may be current. The start
// itself is not tested and may lie just outside the grid, such as -1 or the count. A walk without
// a find, or a cross index out of range, gives the start back; a key that is no arrow gives 0.
int GridModel::FindNextCell(int col, int row, GridKey key) const {
    const bool rows = key == GridKey::Up || key == GridKey::Down;
    if (!rows && key != GridKey::Left && key != GridKey::Right)
        return 0;
    const bool forward = key == GridKey::Right || key == GridKey::Down;
    const Axis a = rows ? Rows() : Columns();
    const int from = rows ? row : col;
    const int across = rows ? col : row;
    if (across < 0 || across >= (rows ? m_nCols : m_nRows))
        return from;
    // A cell covered by a merge has no extent along the walk.
    const auto stop = [&](int i) {
        const int c = rows ? col : i;
        const int r = rows ? i : row;
        return IsSuitable(c, r) && (rows ? CellAt(c, r).height : CellAt(c, r).width) != 0;
    };
    if (forward) {
        // Starting no earlier than the first data index keeps the walk out of the fixed part: with
        // fixedCount 2 and from -1 it begins at 2.
        for (int i = std::max(from + 1, a.fixedCount); i < a.count; ++i)
            if (stop(i))
                return i;
    } else {
        for (int i = std::min(from, a.count) - 1; i >= a.fixedCount; --i)
            if (stop(i))
                return i;
    }
    return from;
}

// The other coordinate is the current cell's, so a walk over rows stays in the current column and
// one over columns in the current row.
int GridModel::FindAlong(const Axis& a, int index, bool forward) const {
    if (a.rows)
        return FindNextCell(m_nCurCol, index, forward ? GridKey::Down : GridKey::Up);
    return FindNextCell(index, m_nCurRow, forward ? GridKey::Right : GridKey::Left);
}

// Finds how far back a page reaches by adding steps to fixedEdge until they pass client. With
// fixedEdge 20, steps of 20, client 100 and cur 10 the sums are 40, 60, 80 and 100 for the indexes
// 9 to 6, so k is 6. With withCurrent index 10 is counted too and k becomes 7.
bool GridModel::PageBackTarget(const Axis& a, int client, bool withCurrent, int& index) const {
    const int cur = a.current;
    int k = withCurrent ? cur + 1 : cur;
    if (withCurrent && cur <= a.fixedCount) {
        k = a.fixedCount;
    } else {
        int p = a.fixedEdge;
        for (int i = withCurrent ? cur : cur - 1; i >= a.fixedCount; --i) {
            p += a.step(i);
            if (p > client)
                break;
            k = i;
        }
    }
    // FindNextCell skips its start, so the search begins one before k. When it ends at the current
    // index or beyond, as when not one step fits, the nearest suitable index behind is tried
    // instead.
    int target = FindAlong(a, k - 1, true);
    if (target >= cur)
        target = FindAlong(a, cur, false);
    if (target < a.fixedCount || target >= a.count || target == cur)
        return false;
    index = target;
    return true;
}

// The mirror of PageBackTarget: m is the last index after the current one whose steps still fit.
// Searching backwards from m + 1 makes m the first candidate; if that leads back to cur, the next
// suitable index ahead is tried.
bool GridModel::PageForwardTarget(const Axis& a, int client, int& index) const {
    const int cur = a.current;
    int p = a.fixedEdge;
    int m = cur;
    for (int i = cur + 1; i < a.count; ++i) {
        p += a.step(i);
        if (p > client)
            break;
        m = i;
    }
    int target = FindAlong(a, m + 1, false);
    if (target <= cur)
        target = FindAlong(a, cur, true);
    if (target < a.fixedCount || target >= a.count || target == cur)
        return false;
    index = target;
    return true;
}

// The search starts just outside the data range, so a failed one returns an index that the range
// test rejects. Unlike the page targets, this also succeeds when the edge cell is already current.
bool GridModel::EdgeTarget(const Axis& a, bool last, int& index) const {
    const int i = last ? FindAlong(a, a.count, false) : FindAlong(a, a.fixedCount - 1, true);
    if (i < a.fixedCount || i >= a.count)
        return false;
    index = i;
    return true;
}

bool GridModel::PageUpTarget(int clientHeight, int& row) const {
    return PageBackTarget(Rows(), clientHeight, false, row);
}

bool GridModel::PageDownTarget(int clientHeight, int& row) const {
    return PageForwardTarget(Rows(), clientHeight, row);
}

bool GridModel::CtrlPageUpTarget(int clientWidth, int& col) const {
    return PageBackTarget(Columns(), clientWidth, true, col);
}

bool GridModel::CtrlPageDownTarget(int clientWidth, int& col) const {
    return PageForwardTarget(Columns(), clientWidth, col);
}

bool GridModel::HomeTarget(int& col) const {
    return EdgeTarget(Columns(), false, col);
}

bool GridModel::EndTarget(int& col) const {
    return EdgeTarget(Columns(), true, col);
}

bool GridModel::CtrlUpTarget(int& row) const {
    return EdgeTarget(Rows(), false, row);
}

bool GridModel::CtrlDownTarget(int& row) const {
    return EdgeTarget(Rows(), true, row);
}

// The first cell that may be current, column by column from the left, each
// from the top; with last the last one, from the right and the bottom.
static bool cornerTarget(const GridModel& g, bool last, int& col, int& row) {
    const int fixedCols = g.GetFixedColumnCount(), cols = g.GetColumnCount();
    const int fixedRows = g.GetFixedRowCount(), rows = g.GetRowCount();
    for (int k = 0; k < cols - fixedCols; ++k) {
        const int c = last ? cols - 1 - k : fixedCols + k;
        // The column is given explicitly, since FindAlong would keep to the current one.
        const int r = last ? g.FindNextCell(c, rows, GridKey::Up) : g.FindNextCell(c, fixedRows - 1, GridKey::Down);
        if (r < fixedRows || r >= rows)
            return false;
        // Without fixed rows row 0 is passed over, as the heading row would be.
        if (fixedRows == 0 && r == 0)
            continue;
        col = c;
        row = r;
        return true;
    }
    return false;
}

bool GridModel::CtrlHomeTarget(int& col, int& row) const {
    return cornerTarget(*this, false, col, row);
}

bool GridModel::CtrlEndTarget(int& col, int& row) const {
    return cornerTarget(*this, true, col, row);
}

void GridModel::ArrowTarget(GridKey key, int& col, int& row) const {
    col = m_nCurCol;
    row = m_nCurRow;
    if (key == GridKey::Up || key == GridKey::Down) {
        row = FindNextCell(col, row, key);
        return;
    }
    col = FindNextCell(col, row, key);
    // A sideways step can land on a cell covered from above, and the row then climbs to the one
    // that has height. With rows 3 to 5 merged, arriving at row 5 ends at row 3.
    while (row > m_nFixedRows && IsValidCell(col, row) && CellAt(col, row).height == 0)
        --row;
}

// FindNextCell looks only at the width on a sideways walk, so cells without height are passed over
// here. Returns -1 when no further stop is left in the row.
int GridModel::NextTabColumn(int col, int row, GridKey key) const {
    // Each step moves strictly left or right, so the walk ends at the edge.
    for (;;) {
        const int c = FindNextCell(col, row, key);
        if (c == col)
            return -1;
        if (CellAt(c, row).height != 0)
            return c;
        col = c;
    }
}

bool GridModel::IsSuitableForTab(int col, int row) const {
    return IsSuitable(col, row) && CellAt(col, row).width != 0 && CellAt(col, row).height != 0;
}

bool GridModel::TabTarget(bool back, int& col, int& row) const {
    if (!IsValidCell(m_nCurCol, m_nCurRow))
        return false;
    const GridKey key = back ? GridKey::Left : GridKey::Right;
    int c = NextTabColumn(m_nCurCol, m_nCurRow, key);
    if (c != -1) {
        col = c;
        row = m_nCurRow;
        return true;
    }
    const int edge = back ? m_nCols - 1 : m_nFixedCols;
    const int step = back ? -1 : 1;
    for (int r = m_nCurRow + step; r >= m_nFixedRows && r < m_nRows; r += step) {
        // NextTabColumn does not test the column it starts from, so the edge column needs its own
        // test first.
        c = IsSuitableForTab(edge, r) ? edge : NextTabColumn(edge, r, key);
        if (c != -1) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

// Searches row by row, where the corner search goes column by column. The outputs stay untouched
// when no cell qualifies.
bool GridModel::FocusTarget(bool back, int& col, int& row) const {
    if (!IsCreated())
        return false;
    if (back) {
        for (int r = m_nRows - 1; r >= m_nFixedRows; --r)
            for (int c = m_nCols - 1; c >= m_nFixedCols; --c)
                if (IsSuitableForTab(c, r)) {
                    col = c;
                    row = r;
                    return true;
                }
        return false;
    }
    for (int r = m_nFixedRows; r < m_nRows; ++r)
        for (int c = m_nFixedCols; c < m_nCols; ++c)
            if (IsSuitableForTab(c, r)) {
                col = c;
                row = r;
                return true;
            }
    return false;
}

// With shift the current cell stays and the selection stretches from it to the clicked place;
// without shift the current cell moves too. A read-only cell gives no result, and neither does a
// heading without a cell that could become current.
std::optional<GridClickResult> GridModel::ClickResult(int col, int row, bool shift) const {
    if (!IsValidCell(col, row) || CellAt(col, row).type == CellType::kReadOnly)
        return std::nullopt;
    GridClickResult res;
    res.curCol = m_nCurCol;
    res.curRow = m_nCurRow;
    const int lastCol = m_nCols - 1, lastRow = m_nRows - 1;
    const bool fixedCol = col < m_nFixedCols, fixedRow = row < m_nFixedRows;
    if (!fixedCol && !fixedRow) {
        res.mode = SelectionMode::kBlock;
        if (shift) {
            res.selection = {std::min(col, m_nCurCol), std::max(col, m_nCurCol), std::min(row, m_nCurRow),
                             std::max(row, m_nCurRow)};
        } else {
            res.selection = {col, col, row, row};
            res.curCol = col;
            res.curRow = row;
        }
        return res;
    }
    if (fixedCol && fixedRow) {
        int fc = -1, fr = -1;
        // The test of fc in the outer loop ends both loops at the first find; the inner break
        // alone would only leave the rows.
        for (int c = m_nFixedCols; c < m_nCols && fc < 0; ++c)
            for (int r = m_nFixedRows; r < m_nRows; ++r)
                if (CellAt(c, r).type != CellType::kReadOnly) {
                    fc = c;
                    fr = r;
                    break;
                }
        if (fc < 0)
            return std::nullopt;
        res.mode = SelectionMode::kAll;
        res.selection = {m_nFixedCols, lastCol, m_nFixedRows, lastRow};
        if (!shift) {
            res.curCol = fc;
            res.curRow = fr;
        }
        return res;
    }
    if (fixedCol) {
        // A row heading: its rows, all data columns.
        int fc = -1;
        for (int c = m_nFixedCols; c < m_nCols; ++c)
            if (CellAt(c, row).type != CellType::kReadOnly) {
                fc = c;
                break;
            }
        if (fc < 0)
            return std::nullopt;
        // A heading merged over several rows selects them all: clicked at row 4 with rows 5 and 6
        // covered, r2 ends at 6.
        int r2 = row;
        while (r2 + 1 < m_nRows && CellAt(col, r2 + 1).height == 0)
            ++r2;
        res.mode = SelectionMode::kRows;
        if (shift) {
            res.selection = {m_nFixedCols, lastCol, std::min(row, m_nCurRow), std::max(r2, m_nCurRow)};
        } else {
            res.selection = {m_nFixedCols, lastCol, row, r2};
            int r = row;
            while (r > m_nFixedRows && CellAt(fc, r).height == 0)
                --r;
            res.curCol = fc;
            res.curRow = r;
        }
        return res;
    }
    // A column heading.
    int fr = -1;
    for (int r = m_nFixedRows; r < m_nRows; ++r)
        if (CellAt(col, r).type != CellType::kReadOnly) {
            fr = r;
            break;
        }
    if (fr < 0)
        return std::nullopt;
    int c2 = col;
    while (c2 + 1 < m_nCols && CellAt(c2 + 1, row).width == 0)
        ++c2;
    res.mode = SelectionMode::kColumns;
    if (shift) {
        res.selection = {std::min(col, m_nCurCol), std::max(c2, m_nCurCol), m_nFixedRows, lastRow};
    } else {
        res.selection = {col, c2, m_nFixedRows, lastRow};
        int c = col;
        while (c > m_nFixedCols && CellAt(c, fr).width == 0)
            --c;
        res.curCol = c;
        res.curRow = fr;
    }
    return res;
}
