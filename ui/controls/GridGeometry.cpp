/*
 * Turns the sizes and line widths of the model into pixel positions and back, for painting, hit
 * testing and scrolling. Each static walk takes an Axis, so columns and rows share one rule: an
 * index begins after the fixed edge plus the steps from the first visible one, while fixed indexes
 * are counted from the grid's own start. The state depends on order: DecideScrollBars picks the
 * bars, SetScrollRanges uses that choice to limit the first visible cell, and UpdateLastVisible
 * then finds the last one. The view and hit tests read those stored values, so they answer for the
 * last time these were updated.
 */
#include "ui/controls/GridModel.h"

// The grid's geometry: sizes, positions, what is in view and the scroll
// ranges and targets, each walk written once for columns and rows.

#include <algorithm>

// ---------------------------------------------------------------------------
// Geometry

int GridModel::CellWidth(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).width : 0;
}
int GridModel::CellHeight(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).height : 0;
}
int GridModel::CellRightLine(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).rightLine : 0;
}
int GridModel::CellBottomLine(int col, int row) const {
    return IsValidCell(col, row) ? CellAt(col, row).bottomLine : 0;
}

// There is one more line than there are sizes, so the sum starts with the line after the last
// entry and adds each size with the line before it. Two columns of 10 with lines of 1 give 1 + 11
// + 11 = 23, and n = 0 gives the first line alone.
int GridModel::Extent(const Axis& a, int n) {
    int e = a.line[size_t(n)];
    for (int i = 0; i < n; ++i)
        e += a.size[size_t(i)] + a.line[size_t(i)];
    return e;
}

int GridModel::TotalWidth() const {
    return m_nCols > 0 ? Extent(Columns(), m_nCols) : 0;
}

int GridModel::TotalHeight() const {
    return m_nRows > 0 ? Extent(Rows(), m_nRows) : 0;
}

void GridModel::RecalcFixedEdges() {
    if (!IsCreated() && m_colLine.empty())
        return;
    // An extent counts pixels, so minus 1 makes it the coordinate of the last pixel of the fixed
    // part, its closing line included. With no fixed columns and a first line of 1 the edge is 0.
    m_nFixedRight = Extent(Columns(), m_nFixedCols) - 1;
    m_nFixedBottom = Extent(Rows(), m_nFixedRows) - 1;
}

// The result is 3 for both bars, 0 for the horizontal one, 1 for the vertical one and -1 for none.
// A grid exactly as large as the outer size gets no bar.
int GridModel::DecideScrollBars(int outerWidth, int outerHeight) {
    const bool tall = TotalHeight() > outerHeight;
    if (TotalWidth() > outerWidth)
        m_nScrollBars = tall ? 3 : 0;
    else
        m_nScrollBars = tall ? 1 : -1;
    RecalcFixedEdges();
    return m_nScrollBars;
}

// The largest first index that still fills the view: going back from the
// last one, the first that no longer fits is k, and k + 1 the answer.
int GridModel::ScrollMax(const Axis& a, int client) {
    int p = a.fixedEdge - 1;
    // If the loop ends without a break, everything fits and the answer becomes fixedCount, which
    // means no scrolling.
    int k = a.fixedCount - 1;
    for (int i = a.count - 1; i >= a.fixedCount; --i) {
        p += a.step(i);
        if (p > client) {
            k = i;
            break;
        }
    }
    // With no fixed columns, a fixed edge of 0, five steps of 10 and a client of 25, p runs 9, 19,
    // 29, so k = 2 and the answer is 3. When even the last index does not fit, k + 1 equals count
    // and the clamp brings it back to the last one.
    return std::clamp(k + 1, a.fixedCount, a.count - 1);
}

void GridModel::SetScrollRanges(int clientWidth, int clientHeight) {
    if (!IsCreated())
        return;
    const bool across = m_nScrollBars == 0 || m_nScrollBars == 3;
    const bool down = m_nScrollBars == 1 || m_nScrollBars == 3;
    // The maximum is set before the first visible index because it is the upper bound of that
    // clamp. A direction without a bar goes back to its first data index, so nothing stays
    // scrolled out with no bar to bring it back.
    m_nHScrollMax = across ? ScrollMax(Columns(), clientWidth) : m_nFixedCols;
    m_nFirstVisibleCol = across ? std::clamp(m_nFirstVisibleCol, m_nFixedCols, m_nHScrollMax) : m_nFixedCols;
    m_nVScrollMax = down ? ScrollMax(Rows(), clientHeight) : m_nFixedRows;
    m_nFirstVisibleRow = down ? std::clamp(m_nFirstVisibleRow, m_nFixedRows, m_nVScrollMax) : m_nFixedRows;
}

void GridModel::SetFirstVisible(int col, int row) {
    if (!IsCreated())
        return;
    // The bound here is the last index and not the scroll maximum; SetScrollRanges applies the
    // tighter one.
    m_nFirstVisibleCol = std::clamp(col, m_nFixedCols, m_nCols - 1);
    m_nFirstVisibleRow = std::clamp(row, m_nFixedRows, m_nRows - 1);
}

int GridModel::LastVisible(const Axis& a, int client) {
    int p = a.fixedEdge;
    for (int i = a.firstVisible; i < a.count; ++i) {
        p += a.step(i);
        // An index counts as visible if its end is at most client + 1. With a fixed edge of 0,
        // steps of 10 and a client of 25, the ends 10 and 20 pass and 30 fails, so the second
        // index is the last. If the first one already fails, the result is firstVisible - 1.
        if (p > client + 1)
            return i - 1;
    }
    return a.count - 1;
}

void GridModel::UpdateLastVisible(int clientWidth, int clientHeight) {
    if (!IsCreated())
        return;
    m_nLastVisibleCol = LastVisible(Columns(), clientWidth);
    m_nLastVisibleRow = LastVisible(Rows(), clientHeight);
}

int GridModel::PaintedEnd(const Axis& a, int client) {
    int p = a.fixedEdge;
    for (int i = a.firstVisible; i < a.count; ++i) {
        // The step is added before the test, so a cell cut off by the window edge is included:
        // where LastVisible stops at the end 20, this returns 30.
        p += a.step(i);
        if (p > client + 1)
            break;
    }
    return p;
}

int GridModel::PaintedRight(int clientWidth) const {
    return PaintedEnd(Columns(), clientWidth);
}

int GridModel::PaintedBottom(int clientHeight) const {
    return PaintedEnd(Rows(), clientHeight);
}

int GridModel::Offset(const Axis& a, int index) {
    if (index < a.fixedCount) {
        int p = a.line[0] - 1;
        for (int i = 0; i < index; ++i)
            p += a.step(i);
        return p;
    }
    // An index scrolled out before the first visible one skips the loop and gets the fixed edge,
    // the same position as the first visible one. Callers that must tell them apart check
    // IsCellInView first, as GetCellRect does.
    int p = a.fixedEdge;
    for (int i = a.firstVisible; i < index && i < a.count; ++i)
        p += a.step(i);
    return p;
}

int GridModel::ColumnX(int col) const { return Offset(Columns(), col); }

int GridModel::RowY(int row) const { return Offset(Rows(), row); }

bool GridModel::IsCellInView(int col, int row) const {
    if (!IsDataCell(col, row))
        return false;
    // The + 1 lets in the column or row after the last whole one, which may be partly shown.
    // Create sets the last visible values to the counts, so until UpdateLastVisible runs nothing
    // is ruled out at the far end.
    return m_nFirstVisibleCol <= col && col <= m_nLastVisibleCol + 1 && m_nFirstVisibleRow <= row &&
           row <= m_nLastVisibleRow + 1;
}

bool GridModel::GetCellRect(int col, int row, GridPixelRect& rect, bool withLines) const {
    if (!IsCellInView(col, row))
        return false;
    const Cell& c = CellAt(col, row);
    // The size comes from the cell and not from the column and row, so the origin of a merged
    // block yields the whole block and a covered cell an empty width or height. Fixed cells never
    // get here, since IsCellInView accepts data cells alone.
    rect.left = ColumnX(col);
    rect.top = RowY(row);
    rect.right = rect.left + c.width + (withLines ? c.rightLine : 0);
    rect.bottom = rect.top + c.height + (withLines ? c.bottomLine : 0);
    return true;
}

// The index whose cell reaches pos, among the visible ones past the fixed
// edge or the fixed ones before it; -1 for none.
int GridModel::IndexAt(const Axis& a, int pos) {
    if (pos > a.fixedEdge) {
        const int last = std::min(a.count - 1, a.lastVisible + 1);
        int p = a.fixedEdge;
        for (int d = a.firstVisible; d <= last; ++d) {
            p += a.step(d);
            // A position equal to the end still belongs to this index, so a click on a line goes
            // to the cell before that line.
            if (p >= pos)
                return d;
        }
        return -1;
    }
    int p = a.line[0] - 1;
    for (int d = 0; d < a.fixedCount; ++d) {
        p += a.step(d);
        if (p >= pos)
            return d;
    }
    return -1;
}

bool GridModel::CellFromPoint(int x, int y, int& col, int& row) const {
    if (!IsCreated())
        return false;
    int c = IndexAt(Columns(), x);
    int r = IndexAt(Rows(), y);
    if (c < 0 || r < 0)
        return false;
    // A point over a covered cell is reported as the origin of its merged block. The outputs are
    // written after this, so they stay unchanged on failure.
    Anchor(c, r);
    col = c;
    row = r;
    return true;
}

// Unlike IndexAt this has no "none" result: positions past the client or past the last cell give
// the last index, and positions before the data area give a scrolled-out one, down to fixedCount.
int GridModel::IndexUnder(const Axis& a, int pos, int client) {
    if (pos > a.fixedEdge && pos < client) {
        int p = a.fixedEdge;
        for (int d = a.firstVisible; d < a.count; ++d) {
            p += a.step(d);
            if (p >= pos)
                return d;
        }
        return a.count - 1;
    }
    if (pos >= client)
        return a.count - 1;
    // Before the data area: the scrolled-out index that would lie there.
    int p = a.fixedEdge;
    // With a fixed edge of 20, first visible index 5, steps of 10 and pos = 5, p goes to 10 at
    // index 4 and to 0 at index 3, so the answer is 3.
    int d = a.firstVisible - 1;
    for (; d > a.fixedCount; --d) {
        p -= a.step(d);
        if (p <= pos)
            break;
    }
    return std::max(a.fixedCount, std::min(d, a.firstVisible));
}

int GridModel::ColumnUnder(int x, int clientWidth) const { return IndexUnder(Columns(), x, clientWidth); }

int GridModel::RowUnder(int y, int clientHeight) const { return IndexUnder(Rows(), y, clientHeight); }

bool GridModel::IsOnDropButton(int col, int row, int x, int y, int buttonWidth) const {
    GridPixelRect rc;
    if (!GetCellRect(col, row, rc, false))
        return false;
    if (x < rc.left || x >= rc.right || y < rc.top || y >= rc.bottom)
        return false;
    // For these two types the button is the strip at the right end: a right edge of 100 and a
    // width of 16 cover x from 84 to 99. In a cell of another type the whole area counts.
    const int t = CellAt(col, row).type;
    if (t == CellType::kEditDrop || t == CellType::kDropList)
        return x >= rc.right - buttonWidth;
    return true;
}

GridPixelRect GridModel::EditorRect(int align, int type, int buttonWidth) const {
    GridPixelRect rc;
    if (!IsValidCell(m_nCurCol, m_nCurRow))
        return rc;
    const Cell& c = CellAt(m_nCurCol, m_nCurRow);
    rc.left = ColumnX(m_nCurCol);
    rc.right = rc.left + c.width;
    rc.top = RowY(m_nCurRow);
    rc.bottom = rc.top + c.height;
    // Centres one line of text: a height of 20 and a font of 16 give an inset of 2 above and
    // below. A cell lower than the font gives a negative inset, and the editor then reaches beyond
    // the cell.
    const int inset = (c.height - m_nFontHeight) / 2;
    rc.top += inset;
    rc.bottom -= inset;
    switch (align) {
    case 0: rc.left += 3; rc.right -= 1; break;
    case 1: rc.left += 1; rc.right -= 1; break;
    default: rc.left += 1; rc.right -= 2; break;
    }
    if (type == CellType::kEditDrop)
        rc.right -= buttonWidth;
    return rc;
}

// ---------------------------------------------------------------------------
// Scrolling

int GridModel::ScrollTarget(const Axis& a, ScrollCode code, int pos, int client) {
    const int first = a.firstVisible;
    const int min = a.fixedCount, max = a.scrollMax;
    switch (code) {
    case ScrollCode::LineUp: return first > min ? first - 1 : first;
    case ScrollCode::LineDown: return first < max ? first + 1 : first;
    case ScrollCode::PageUp: {
        // The + 2 with the test p <= 0 allows the same limit as LastVisible, so a page back and a
        // page forward agree. With a fixed edge of 0, a client of 25, steps of 10 and first = 4, p
        // goes 27, 17, 7, -3 and the target is 2, which shows 2 and 3 whole.
        int p = client - a.fixedEdge + 2;
        for (int i = first - 1; i >= a.fixedCount; --i) {
            p -= a.step(i);
            if (p <= 0)
                return std::max(i + 1, a.fixedCount);
        }
        return a.fixedCount;
    }
    // The first index not shown whole becomes the new first one, so a cell cut off at the edge is
    // seen in full on the next page.
    case ScrollCode::PageDown: return std::min(a.lastVisible + 1, max);
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return std::clamp(pos, min, max);
    case ScrollCode::Top: return min;
    case ScrollCode::Bottom: return max;
    default: return first;
    }
}

int GridModel::VScrollTarget(ScrollCode code, int pos, int clientHeight) const {
    return ScrollTarget(Rows(), code, pos, clientHeight);
}

int GridModel::HScrollTarget(ScrollCode code, int pos, int clientWidth) const {
    return ScrollTarget(Columns(), code, pos, clientWidth);
}
