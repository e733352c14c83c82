#pragma once
// The page writer: with it every printed page, print figure, the outline
// drawing and the formula labels draw on a device. It keeps the text area of
// the page, text columns counted in half-width characters, a table grid and
// the state of a dimension chain; the vertical position is an int owned by
// the caller and advanced in whole lines. Its operations are spread over
// PrintPage.cpp (page and text), PrintMarkup.cpp (mark-up and
// formulas), PrintTable.cpp (tables) and PrintPrimitives.cpp (figures).
//
// Print mark-up: "^" superscript, "_" subscript, "~" italic, "`" back to
// normal; a marker holds until the next one. Texts are UTF-8, whose
// multi-byte characters never contain a marker byte.

#include "content/figures/FigureModel.h"
#include "platform/draw/Device.h"

#include <string>
#include <string_view>
#include <vector>

class CPrintFontSet;

// What the print job tells the page writer: the rectangle the page may be
// drawn in and where the job stands.
struct PrintInfo {
    halvane::draw::Rect drawRect;
    int currentPage = 1;
    int fromPage = 1;
    int toPage = 0;
};

class CPrintPage {
public:
    using Device = halvane::draw::Device;
    using Point = halvane::draw::Point;
    using Rect = halvane::draw::Rect;

    explicit CPrintPage(CPrintFontSet* fonts);
    virtual ~CPrintPage() = default;

    // ---- page and flow ----
    // Margins in whole millimetres from the paper edge; where the device
    // cannot print that close to an edge, the printable edge is used.
    Rect SetPrintArea(Device& dc, PrintInfo& info, int top, int left, int bottom, int right);
    Point MoveToCurrentPoint(Device& dc);
    // alignment 0 centred, 2 left, 4 right, anything else x = 0.
    void PrintPageHeader(Device& dc, std::string_view text, int alignment);
    void PrintPageFooter(Device& dc, std::string_view text, int alignment);
    int* AdvanceLines(int* y, int n) const;
    Rect TakeTextRect(int x, int* y, int columns, int lines) const;
    int GetColumnX(int n) const;
    int LineHeight() const;
    // A span of the page (device y, top to bottom) no sheet is cut inside:
    // a heading with what it heads, a formula's lines.
    struct KeepSpan {
        int top;
        int bottom;
    };
    // A span opens at top (an open one stays) and ends at bottom; a page
    // break of the content drops it.
    void BeginKeep(int top) {
        if (m_keepFrom < 0)
            m_keepFrom = top;
    }
    void EndKeep(int bottom) {
        if (m_keepFrom >= 0 && bottom > m_keepFrom)
            m_keeps.push_back({m_keepFrom, bottom});
        m_keepFrom = -1;
    }
    void DropKeep() { m_keepFrom = -1; }
    const std::vector<KeepSpan>& keepSpans() const { return m_keeps; }
    // A table drawn on the page, by its row rules (device y): a sheet cut
    // inside it falls between two body rows, closes the part above with a
    // rule and repeats the header rows atop the next sheet.
    struct TableSpan {
        int top;        // the rule above row 0
        int body;       // the rule under the header rows (top without any)
        int firstRow;   // the rule under the first body row
        int bottom;     // the rule under the last row
        int left;
        int right;
        int rowHeight;
        int lead;       // how far a rule stands above the line it heads
    };
    void AddTableSpan(const TableSpan& span) { m_tables.push_back(span); }
    const std::vector<TableSpan>& tableSpans() const { return m_tables; }

    void PrintText(Device& dc, int x, int* y, std::string_view text, int n);
    void PrintHeadingText(Device& dc, int* y, std::string_view text, int n);
    void PrintLargeHeading(Device& dc, int* y, std::string_view text, int n);
    void PrintBracketedHeading(Device& dc, int* y, std::string_view text, int n);

    int MmToDeviceX(int mm) const;
    int MmToDeviceY(int mm) const;
    int MmToDeviceXReal(double mm) const;
    int MmToDeviceYReal(double mm) const;

    // ---- mark-up text and formulas ----
    // Draws (draw 1) or measures the mark-up text from (*x, *y); returns the
    // absolute end coordinate along the text and then advances *y (or *x for
    // vertical text) by lines. A null text returns 0.
    int PrintMarkupText(Device& dc, int* x, int* y, const char* text, int lines, int draw, int vertical);
    int PrintMarkupTextHalfLine(Device& dc, int* x, int* y, const char* text);
    int DrawMarkupRun(Device& dc, int* x, int* y, std::string_view run, int state, int draw, int afterSubscript);
    int DrawMarkupRunVertical(Device& dc, int* x, int* y, std::string_view run, int state, int draw);
    int PrintPlainText(Device& dc, int x, int y, std::string_view text, int draw, int vertical);
    int PrintLabelAt(Device& dc, int x, int y, std::string_view text, int alignment, int vertical);
    Point PrintLineLabel(Device& dc, int x1, int y1, int x2, int y2, std::string_view text, int placement,
                         int vertical, int draw);
    // upper and lower may be empty; the symbol is drawn as plain text.
    void PrintTallSymbol(Device& dc, int* x, int* y, std::string_view symbol, int lines, int advance,
                         std::string_view upper, std::string_view lower);
    // Texts are mark-up; a null prefix or suffix counts as empty.
    Rect PrintFraction(Device& dc, int* x, int* y, const char* prefix, const char* numerator,
                       const char* denominator, const char* suffix, int lines, int numeratorWidth,
                       int denominatorWidth, int trim);
    Point DrawRadicalSign(Device& dc, int x, int y, int width, int height, int rootIndex);

    // ---- tables ----
    void BeginTable(Device& dc, int x, int* y, const int* widths, int columns, int rows, int frame);
    void DrawTableRowRule(Device& dc, int row, int firstColumn, int lastColumn);
    void DrawTableColumnRule(Device& dc, int column, int firstRow, int lastRow);
    // How PrintTableCell sets a cell's text: plain, then the same as mark-up.
    enum CellMode : int {
        kCellLeft = 1,
        kCellCentre = 2,
        kCellRight = 3,
        kCellMarkupLeft = 4,
        kCellMarkupCentre = 5,
        kCellMarkupRight = 6,
    };
    // mode is a CellMode; any other mode prints nothing.
    void PrintTableCell(Device& dc, int column, int row, std::string_view text, int mode, int lastColumn,
                        int lastRow);

    // ---- figure primitives ----
    void DrawLine(Device& dc, int x1, int y1, int x2, int y2);
    void DrawRectangle(Device& dc, const Rect& r);
    void DrawCircledNumber(Device& dc, int x, int y, int n, int style);

    // ---- labels that keep apart ----
    // While on (a figure's own page turns it on), chain, dimension and point
    // labels are placed by the figure model's rule: a label that would
    // overlap one placed before it moves row by row by step (device units)
    // to the first free place. Returns where the label goes.
    void KeepLabelsApart(bool on);
    Point FreeLabelPos(Point at, int w, int h, int vertical, Point step);

    CPrintFontSet* GetFontSet() const { return fontSet; }
    // A table too wide for the text area is drawn with a condensed set for
    // a while; the caller puts the old set back.
    void SetFontSet(CPrintFontSet* fonts) { fontSet = fonts; }
    // Empty until SetPrintArea.
    const Rect& GetPrintArea() const { return printArea; }
    // The boundaries of the current table grid: columns + 1 x values, rows + 1
    // y values.
    const std::vector<int>& GetTableColumnX() const { return columnX; }
    const std::vector<int>& GetTableRowY() const { return rowY; }

private:
    CPrintFontSet* fontSet = nullptr;
    Point currentPoint;
    Rect printArea;
    Rect savedDrawRect;
    Point tableSize;
    std::vector<int> columnX;
    std::vector<int> rowY;
    bool m_keepLabelsApart = false;
    std::vector<halvane::figure::TextBox> m_placedLabels;
    std::vector<KeepSpan> m_keeps;
    std::vector<TableSpan> m_tables;
    int m_keepFrom = -1;
    int HalfWidth() const;
    void PrintFontText(Device& dc, int x, int* y, std::string_view text, int n, const halvane::draw::FontDesc& font);
    int MeasureMarkup(Device& dc, const char* text);
};
