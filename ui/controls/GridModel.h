#pragma once
// The grid control's cells and every rule about them that needs no window:
// texts, formats, kinds, choice lists, column limits, merges, the layout sums
// in pixels, the hit test, scroll ranges, the keyboard's search for the next
// cell and the row operations. The widget (GridCtrl.h) paints, takes mouse
// and keys and talks to the dialog; it keeps one GridModel.
//
// Cells are addressed column first, then row, both from 0 with the fixed
// (heading) columns and rows included, and stored column-major: the cell
// (c, r) is element c * rows + r.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The kind of a cell.
namespace CellType {
constexpr int kEdit = 0;         // typed into
constexpr int kEditDrop = 1;     // typed into, with a drop list
constexpr int kDropList = 2;     // chosen from a drop list only
constexpr int kStepChoice = 3;   // Space and a double click step through the list
constexpr int kReadOnly = 4;     // never current by keys, never edited
constexpr int kButton = 5;       // drawn and pressed like a push button
} // namespace CellType

// What the mouse or keys are holding down.
namespace DropState {
constexpr int kNone = 0;
constexpr int kButtonDown = 1;    // drop button pressed, pointer on it
constexpr int kListOpen = 2;
constexpr int kButtonLeft = 3;    // drop button pressed, pointer off it
constexpr int kCellPressed = 4;   // button cell pressed, pointer on it
constexpr int kCellPressedOff = 5;
} // namespace DropState

namespace SelectionMode {
constexpr int kBlock = 1;
constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr int kAll = 4;
} // namespace SelectionMode

// Colours as 0xRRGGBB.
using GridColor = uint32_t;
constexpr GridColor GridRgb(int r, int g, int b) {
    return (GridColor(r & 0xFF) << 16) | (GridColor(g & 0xFF) << 8) | GridColor(b & 0xFF);
}

enum class GridKey { Left, Up, Right, Down, Other };

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

// A block of cells, inclusive, in the order the selection keeps it.
struct GridRange {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const GridRange&) const = default;
    bool Contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
};

// A rectangle in client pixels, right and bottom exclusive.
struct GridPixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const GridPixelRect&) const = default;
};

struct GridSize {
    int width = 0, height = 0;
    bool operator==(const GridSize&) const = default;
};

// Sizes of the window's frame parts that GetExtent adds.
struct GridFrameMetrics {
    int hScrollHeight = 0; // height of a horizontal scroll bar
    int vScrollWidth = 0;  // width of a vertical scroll bar
    int edgeX = 0, edgeY = 0;
    bool staticEdge = false;
};

// Value type of a cell by its format.
namespace CellValueType {
constexpr int kNone = 0;
constexpr int kText = 1;
constexpr int kInteger = 2;
constexpr int kReal = 3;
} // namespace CellValueType

// The result of a click on a fixed cell or on a data cell: the selection it
// makes and the cell that becomes current (unchanged with Shift).
struct GridClickResult {
    GridRange selection;
    int mode = SelectionMode::kBlock;
    int curCol = 0, curRow = 0;
};

// The text filter of the in-place editor: what may be typed or pasted into a
// cell of a given format ("+5.2f", "d", "s", ...). A text format's width
// ("19s") counts the bytes of the CP932 form, a full-width character two.
class GridCellFilter {
public:
    void SetFormat(const std::string& format);
    const std::string& Format() const { return m_strFormat; }
    char ValueType() const { return m_chValueType; }
    int MaxLength() const { return m_nMaxLength; }
    bool IsAcceptable(const std::string& candidate) const;
    // Typing a minus: text and selection [selStart, selEnd) give the new text
    // and caret, or nothing when the key is refused. An empty text takes the
    // key as typed (the caller inserts it).
    struct MinusResult {
        bool insertAsTyped = false;
        std::string text;
        int caret = 0;
    };
    std::optional<MinusResult> TypeMinus(const std::string& text, int selStart, int selEnd) const;
    // Whether a character other than the minus and the control keys is let
    // through; candidate is the text with the selection replaced by it.
    bool AcceptsChar(char ch, const std::string& candidate) const;

private:
    std::string m_strFormat;
    char m_chValueType = 's';
    int m_nMaxLength = 0;
};

// The entries of a drop list and where its highlight and scroll position are.
// The list always uses the scroll-information form: range 0 .. count - 1 with
// a page of the visible entries.
class GridDropListModel {
public:
    GridDropListModel(const std::string& choices, int itemHeight, int dropHeight);
    int ItemCount() const { return int(m_items.size()); }
    const std::string& Item(int i) const { return m_items[size_t(i)]; }
    int VisibleItems() const { return m_nVisibleItems; }
    int ItemHeight() const { return m_nItemHeight; }
    int WindowHeight() const { return m_nItemHeight * m_nVisibleItems + 2; }
    bool HasScrollBar() const { return m_nVisibleItems < ItemCount(); }
    int ScrollMax() const { return ItemCount() - 1; }
    int ScrollPage() const { return m_nVisibleItems; }
    int ScrollPos() const { return m_nScrollPos; }
    int Highlight() const { return m_nHighlight; }
    void SetPressed(int index) { m_nPressed = index; }

    bool SetHighlight(int index);
    bool GetSelectedText(std::string& text) const;
    // First entry starting with text (ASCII letters in any case); with select
    // the text becomes the whole entry and it is highlighted.
    bool FindPrefix(std::string& text, bool select);
    void EnsureHighlightVisible();
    // Scroll by code; a position of 0x7FFF pages the highlight instead.
    void Scroll(ScrollCode code, int pos);
    // The entry at a y in the list's client area, -1 below the last.
    int ItemAt(int y) const;

private:
    void SetScrollPos(int pos);

    std::vector<std::string> m_items;
    int m_nItemHeight = 1;
    int m_nVisibleItems = 0;
    int m_nScrollPos = 0;
    int m_nHighlight = -1;
    int m_nPressed = -1;
};

class GridModel {
public:
    static constexpr int kDefColWidth = 120;
    static constexpr int kDefLineWidth = 1;
    static constexpr double kDefMin = 0.0;
    static constexpr double kDefMax = 9.0;
    static constexpr GridColor kDefText = GridRgb(0, 0, 0);
    static constexpr GridColor kDefCellBk = GridRgb(255, 255, 255);
    static constexpr GridColor kButtonFace = GridRgb(240, 240, 240);

    // Allocates every cell with the creation defaults; the counts include the
    // fixed columns and rows. fontHeight sets the default row height (font
    // height + 4) and the smallest drop height a list may have.
    bool Create(int cols, int rows, int fixedCols, int fixedRows, int fontHeight);
    bool IsCreated() const { return !m_cells.empty(); }

    // Colours the grid gives new cells.
    void SetDefaultColors(GridColor text, GridColor cellBk, GridColor buttonFace);
    GridColor DefaultText() const { return m_crText; }
    GridColor DefaultCellBk() const { return m_crCellBk; }

    // ---- counts and state
    int GetColumnCount() const { return m_nCols; }
    int GetRowCount() const { return m_nRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    int FontHeight() const { return m_nFontHeight; }
    bool IsValidCell(int col, int row) const;
    bool IsDataCell(int col, int row) const;
    // Types 0 and 1; false for a cell outside the grid.
    bool IsEditableInPlace(int col, int row) const;
    bool IsCovered(int col, int row) const;
    // The top-left cell of the merged block a cell belongs to (itself when
    // not covered); the walk stops at the grid's edges.
    void Anchor(int& col, int& row) const;

    int CurCol() const { return m_nCurCol; }
    int CurRow() const { return m_nCurRow; }
    bool MoveCurrentCell(int col, int row);
    const GridRange& GetSelection() const { return m_rcSel; }
    int SelectionModeValue() const { return m_nSelMode; }
    void SetSelectionMode(int mode) { m_nSelMode = mode; }
    int MoveCol() const { return m_nMoveCol; }
    int MoveRow() const { return m_nMoveRow; }
    void SetMovingCorner(int col, int row) { m_nMoveCol = col; m_nMoveRow = row; }
    // Stores the block and puts the moving corner opposite the current cell.
    void SetSelection(const GridRange& block);
    bool IsSelectable() const { return m_bSelectable; }

    // ---- cell content
    bool SetCellText(int col, int row, const std::string& text);
    const std::string& CellText(int col, int row) const;
    bool SetCellFormat(int col, int row, const std::string& format);
    const std::string& CellFormat(int col, int row) const;
    bool SetCellValue(int col, int row, double value);
    bool SetCellTextParsed(int col, int row, const std::string& text);
    bool SetCellAlignment(int col, int row, int align);
    int CellAlignment(int col, int row) const;
    bool SetCellType(int col, int row, int type, int list);
    int GetCellType(int col, int row) const;
    int CellList(int col, int row) const;
    int CellFlags(int col, int row) const;
    // The id of the new list (from 1), 0 when the drop height is below the
    // font height.
    int AddChoiceList(const std::string& choices, int dropHeight);
    int ChoiceListCount() const { return int(m_choiceLists.size()); }
    // The list of a cell when its id names one, else null.
    const std::string* CellChoices(int col, int row) const;
    int ListDropHeight(int list) const;
    // Index of text among the entries of the cell's list, -1 when none.
    int GetChoiceIndex(int col, int row, const std::string& text) const;
    static int ChoiceIndexIn(const std::string& list, const std::string& text);
    // Returns the previous colour; an invalid cell changes nothing and gives 0.
    GridColor SetCellTextColor(int col, int row, GridColor color);
    GridColor SetCellBkColor(int col, int row, GridColor color);
    GridColor CellTextColor(int col, int row) const;
    GridColor CellBkColor(int col, int row) const;
    void EnableColumnLimits(bool on) { m_bColumnLimitsWanted = on; }
    bool ColumnLimitsOn() const { return !m_colMin.empty(); }
    bool SetColumnLimits(int col, double min, double max);
    // A column's limits as set; {0, 0} without limits.
    std::pair<double, double> ColumnLimits(int col) const {
        if (!ColumnLimitsOn() || col < 0 || size_t(col) >= m_colMin.size())
            return {0.0, 0.0};
        return {m_colMin[size_t(col)], m_colMax[size_t(col)]};
    }
    void SetAllReadOnly();

    // ---- the dialog grid's cell operations
    bool SetCellReadOnly(int col, int row);
    bool SetCellEditable(int col, int row, int type);
    static double LeadingDouble(const std::string& text);
    static int LeadingInt(const std::string& text);
    // The value of text in the cell's column; 0 for a text cell.
    double CellDouble(int col, int row, const std::string& text) const;
    // The text SelectChoice gives index, or nothing for a cell without a list.
    std::optional<std::string> ChoiceText(int col, int row, int index) const;
    // The entry after text in the cell's list (the first after the last or
    // after a text that is no entry), or nothing without a list.
    std::optional<std::string> StepChoiceText(int col, int row, const std::string& text) const;
    int GetCellValueType(int cellIndex) const;
    bool ValidateCell(int col, int row, int valueType) const;
    bool ValidateText(int col, const std::string& text, int valueType) const;
    // Whether painting shows the cell's value red: an editable cell whose
    // value fails its column's limits (text is what the cell shows).
    bool ShowsRed(int col, int row, const std::string& text) const;
    // Empties every cell of type 0 or 1 in a selection of more than one cell;
    // the cells cleared.
    std::vector<std::pair<int, int>> ClearSelectedCells();

    // ---- geometry: fixed area, layout, hit test
    int FixedRight() const { return m_nFixedRight; }
    int FixedBottom() const { return m_nFixedBottom; }
    int FirstVisibleCol() const { return m_nFirstVisibleCol; }
    int FirstVisibleRow() const { return m_nFirstVisibleRow; }
    int LastVisibleCol() const { return m_nLastVisibleCol; }
    int LastVisibleRow() const { return m_nLastVisibleRow; }
    int CellWidth(int col, int row) const;
    int CellHeight(int col, int row) const;
    int CellRightLine(int col, int row) const;
    int CellBottomLine(int col, int row) const;
    int ColLine(int i) const { return m_colLine[size_t(i)]; }
    int RowLine(int i) const { return m_rowLine[size_t(i)]; }
    int TotalWidth() const;
    int TotalHeight() const;
    void RecalcFixedEdges();
    // Which bars an outer size of the window needs: -1 none, 0 horizontal,
    // 1 vertical, 3 both.
    int DecideScrollBars(int outerWidth, int outerHeight);
    int ScrollBars() const { return m_nScrollBars; }
    // The scroll ranges for a client size, clamping the first visible column
    // and row into them.
    void SetScrollRanges(int clientWidth, int clientHeight);
    int HScrollMin() const { return m_nFixedCols; }
    int HScrollMax() const { return m_nHScrollMax; }
    int VScrollMin() const { return m_nFixedRows; }
    int VScrollMax() const { return m_nVScrollMax; }
    void SetFirstVisible(int col, int row);
    // The last completely visible column and row for a client size.
    void UpdateLastVisible(int clientWidth, int clientHeight);
    // Right and bottom end of the painted cells (the partly visible ones
    // included).
    int PaintedRight(int clientWidth) const;
    int PaintedBottom(int clientHeight) const;
    // Left x of a fixed column or of a column from the first visible one on.
    int ColumnX(int col) const;
    int RowY(int row) const;
    bool IsCellInView(int col, int row) const;
    bool GetCellRect(int col, int row, GridPixelRect& rect, bool withLines) const;
    bool CellFromPoint(int x, int y, int& col, int& row) const;
    // The column and row a pointer outside the data area points at when the
    // button is released there (the moving corner).
    int ColumnUnder(int x, int clientWidth) const;
    int RowUnder(int y, int clientHeight) const;
    // Whether (x, y) is on the drop button of a cell of type 1 or 2, or
    // anywhere in a cell of another type.
    bool IsOnDropButton(int col, int row, int x, int y, int buttonWidth) const;
    // Rectangle of the in-place editor of the current cell.
    GridPixelRect EditorRect(int align, int type, int buttonWidth) const;

    // ---- scrolling by whole rows and columns
    int VScrollTarget(ScrollCode code, int pos, int clientHeight) const;
    int HScrollTarget(ScrollCode code, int pos, int clientWidth) const;

    // ---- keyboard: next cell and page targets
    int FindNextCell(int col, int row, GridKey key) const;
    // The new current cell for a key; false when nothing moves.
    bool PageUpTarget(int clientHeight, int& row) const;
    bool PageDownTarget(int clientHeight, int& row) const;
    bool CtrlPageUpTarget(int clientWidth, int& col) const;
    bool CtrlPageDownTarget(int clientWidth, int& col) const;
    bool HomeTarget(int& col) const;
    bool EndTarget(int& col) const;
    bool CtrlHomeTarget(int& col, int& row) const;
    bool CtrlEndTarget(int& col, int& row) const;
    bool CtrlUpTarget(int& row) const;
    bool CtrlDownTarget(int& row) const;
    // Left and Right with the row moved up to the anchor when the cell there
    // is covered from above.
    void ArrowTarget(GridKey key, int& col, int& row) const;
    // Tab inside the grid: the next (or with back the previous) cell that is
    // neither read-only nor covered; false at either end.
    bool TabTarget(bool back, int& col, int& row) const;
    int NextTabColumn(int col, int row, GridKey key) const;
    // The cell a grid entered by Tab moves to: the first (or with back the
    // last) cell that is neither read-only nor covered.
    bool FocusTarget(bool back, int& col, int& row) const;
    // A click on (col, row), anchor already taken; nothing for a click that
    // changes nothing (read-only cell, heading over read-only cells only).
    std::optional<GridClickResult> ClickResult(int col, int row, bool shift) const;

    // ---- sizes, merges, extents
    bool SetColumnWidth(int col, int width);
    bool SetRowHeight(int row, int height);
    bool MergeCells(int col1, int row1, int col2, int row2);
    bool UnmergeCells(int col, int row);
    GridSize GetExtent(int cols, int rows, const GridFrameMetrics& metrics) const;
    GridSize GetFittingSize(int width, int height, const GridFrameMetrics& metrics) const;

    // ---- row operations
    bool CopyRowFormat(int row, int count);
    bool MoveRows(int dstRow, int srcRow, int count);
    bool InsertRows(int row, int count);
    bool DeleteRows(int row, int count);
    bool SetRowCount(int rows);

private:
    // The block a merge origin covers; what unmerging gives back.
    GridRange MergedBlock(int col, int row) const;
    // One direction of the grid (columns or rows), so that the walks along
    // x and along y are one piece of code.
    struct Axis {
        const std::vector<int>& size;   // widths or heights
        const std::vector<int>& line;   // the line before each, and one after the last
        int count, fixedCount, fixedEdge, firstVisible, lastVisible, scrollMax, current;
        bool rows;
        int step(int i) const { return size[size_t(i)] + line[size_t(i) + 1]; }
    };
    Axis Columns() const {
        return {m_colWidth,        m_colLine,         m_nCols,        m_nFixedCols, m_nFixedRight,
                m_nFirstVisibleCol, m_nLastVisibleCol, m_nHScrollMax, m_nCurCol,    false};
    }
    Axis Rows() const {
        return {m_rowHeight,       m_rowLine,         m_nRows,        m_nFixedRows, m_nFixedBottom,
                m_nFirstVisibleRow, m_nLastVisibleRow, m_nVScrollMax, m_nCurRow,    true};
    }
    static int Offset(const Axis& a, int index);
    static int IndexAt(const Axis& a, int pos);
    static int IndexUnder(const Axis& a, int pos, int client);
    // Sizes and lines of the first n, with the line after them.
    static int Extent(const Axis& a, int n);
    static int ScrollMax(const Axis& a, int client);
    static int LastVisible(const Axis& a, int client);
    static int PaintedEnd(const Axis& a, int client);
    static int ScrollTarget(const Axis& a, ScrollCode code, int pos, int client);
    // FindNextCell along the axis from index, on the current row or column.
    int FindAlong(const Axis& a, int index, bool forward) const;
    // The page before the current index: withCurrent counts the current
    // column into the page, as Ctrl+PageUp does; PageUp counts only the rows
    // above the current one.
    bool PageBackTarget(const Axis& a, int client, bool withCurrent, int& index) const;
    bool PageForwardTarget(const Axis& a, int client, int& index) const;
    // The first (or last) cell along the axis that may be current.
    bool EdgeTarget(const Axis& a, bool last, int& index) const;

    struct Cell {
        int32_t width = 0, height = 0;
        int32_t align = 0, type = 0;
        int32_t rightLine = 1, bottomLine = 1;
        int32_t list = 0, flags = 0;
        GridColor textColor = 0, bkColor = 0;
        std::string text, format;
    };
    size_t At(int col, int row) const { return size_t(col) * size_t(m_nRows) + size_t(row); }
    Cell& CellAt(int col, int row) { return m_cells[At(col, row)]; }
    const Cell& CellAt(int col, int row) const { return m_cells[At(col, row)]; }
    Cell DefaultCell(int col, int row) const;
    bool IsSuitable(int col, int row) const;
    bool IsSuitableForTab(int col, int row) const;

    int m_nCols = 0, m_nRows = 0, m_nFixedCols = 0, m_nFixedRows = 0;
    int m_nFontHeight = 0;
    int m_nDefRowHeight = 0;
    std::vector<Cell> m_cells;
    std::vector<int> m_colWidth, m_colLine, m_rowHeight, m_rowLine;
    std::vector<double> m_colMin, m_colMax;
    bool m_bColumnLimitsWanted = false;
    bool m_bSelectable = true;
    std::vector<std::string> m_choiceLists;
    std::vector<int> m_listDropHeights;

    int m_nCurCol = 0, m_nCurRow = 0;
    GridRange m_rcSel;
    int m_nMoveCol = 0, m_nMoveRow = 0;
    int m_nSelMode = SelectionMode::kBlock;

    int m_nFixedRight = 0, m_nFixedBottom = 0;
    int m_nFirstVisibleCol = 0, m_nFirstVisibleRow = 0;
    int m_nLastVisibleCol = 0, m_nLastVisibleRow = 0;
    int m_nScrollBars = -1;
    int m_nHScrollMax = 0, m_nVScrollMax = 0;

    GridColor m_crText = kDefText;
    GridColor m_crCellBk = kDefCellBk;
    GridColor m_crButtonFace = kButtonFace;
};
