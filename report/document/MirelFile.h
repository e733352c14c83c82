#pragma once
// The report document: one text file of viewer mark-up lines, written in
// CP932 with CRLF line ends. Callers hand over UTF-8 texts; each line is
// converted as it is written. A CMirelFile lives for one output run: fonts and
// folder are set, the file is opened, every section writes through the
// operations below, and the file is closed before the viewer starts.

#include "report/document/ViewerLineMeasure.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::files {
enum class FileError;
}

// One font of the document. Copied by value.
struct CReportFont {
    std::string faceName;       // UTF-8; empty: no "Name=" item
    double size = 0.0;          // points; below 0.1 no "FontSize=" item
    double scale = 1.0;
    int externalLeading = 0;    // written only when positive
    int underline = 0;
};

// How SetTableCell and SetFigureCell place a cell: its alignment, and the
// last column or row of a cell that spans nothing.
namespace report_cell {
enum Alignment : int { kLeft = 0, kCentre = 1, kRight = 2 };
inline constexpr int kNoSpan = -1;
} // namespace report_cell

// One cell of the pending table.
struct CReportTableCell {
    std::string text;           // UTF-8, may hold in-text mark-up
    int horizontalRuleHidden = 0;
    int verticalRuleHidden = 0;
    int columnSpan = 0;         // 0 or 1: none
    int rowSpan = 0;
    int width = 0;              // read from row 0 only
    int alignment = 0;          // a report_cell::Alignment
};

class CMirelFile {
public:
    CMirelFile();
    ~CMirelFile();
    CMirelFile(const CMirelFile&) = delete;
    CMirelFile& operator=(const CMirelFile&) = delete;

    void SetReportFonts(const CReportFont& title, const CReportFont& text, const CReportFont& table,
                        const CReportFont& equation);
    void SetOutputFolder(const std::string& folder) { m_outputFolder = folder; }
    // The folder with a trailing '/', or the program folder when none is set.
    std::string GetOutputFolder() const;

    // Opens GetOutputFolder() + name for writing and returns the full path;
    // empty (no message: the caller names the document) when no document
    // may be written there. The lines are kept until the document closes;
    // closing saves them through the file layer (a temporary file beside it,
    // renamed to the name), so no half document is ever found there.
    std::string OpenReportFile(const std::string& name);
    // True when the document was written whole. A failed write or close
    // removes the temporary file and shows a message naming the file and the
    // cause.
    bool CloseReportFile();
    // A figure the document names could not be written: the document is
    // then not written either (it would name a missing figure), and
    // CloseReportFile fails with this figure's message.
    void FigureNotWritten(const std::string& path, halvane::files::FileError cause);

    // Line writers. On a document that is not open they write nothing.
    void WriteReportLine(std::string_view text);
    void WriteReportText(int margin, std::string_view text);
    void WriteBlankLines(int n);
    // Page breaks and blank lines are written with the line that follows
    // them: breaks in a row turn one page, a break before the first line or
    // after the last is dropped, and so are blank lines before a break, so
    // no page of the document is empty or blank (a section that writes
    // nothing leaves no page behind).
    void WritePageBreaks(int n);
    // Holds back the lines written from here on, measuring them as the
    // viewer lays them out (ViewerLineMeasure).
    void HoldLines();
    // Writes the held lines. When what they put on the current page would
    // carry it past pageLines report lines, a page break goes before them,
    // unless the page is still empty; held lines taller than a page go on
    // page after page, turning before a line, table, formula or figure that
    // would overrun one.
    void ReleaseLines(double pageLines);
    // No page turns between what was written last and the next line that
    // is not blank: a heading stays with what it heads, a formula's lines
    // stay together.
    void KeepWithNext() { m_keepNext = true; }
    void WriteReportTitle(int level, std::string_view text);
    void WriteEquation(int margin, std::string_view formula);
    void WriteFigureLine(std::string_view fileName, int width, int margin, int leading);
    // Fields padded with blanks to absolute character columns; a field whose
    // column is 0 is left out. Columns 2 and 3 both 0: field 1 alone.
    void WriteTabbedText(int margin, std::string_view field1, int column2 = 0, std::string_view field2 = {},
                         int column3 = 0, std::string_view field3 = {}, int column4 = 0,
                         std::string_view field4 = {}, int column5 = 0, std::string_view field5 = {});

    // The pending table. Indexes outside it are ignored, so a caller's slip
    // never writes outside the cells.
    void BeginReportTable(std::span<const int> widths, int columns, int rows);
    void HideVerticalRule(int column, int firstRow, int endRow);
    void HideHorizontalRule(int row, int firstColumn, int endColumn);
    void SetTableCell(int column, int row, std::string_view text, int alignment, int lastColumn, int lastRow);
    void SetFigureCell(int column, int row, std::string_view fileName, int alignment, int lastColumn,
                       int lastRow);
    // form 0: figure tables, form 1: value tables; left and top -1: no position.
    void WriteReportTable(int margin, int left, int top, int form);

private:
    static std::string fontItemsAt(const std::string& items, int margin);
    CReportTableCell* cellAt(int column, int row);
    void writeRuleList(std::string& line, int row, int form) const;

    CReportFont m_titleFont;
    CReportFont m_textFont;
    CReportFont m_tableFont;
    CReportFont m_equationFont;
    std::string m_titleItems;
    std::string m_textItems;
    std::string m_tableItems;
    std::string m_equationItems;
    std::string m_figureFontFace;
    std::string m_outputFolder;
    int m_tableColumns = 0;
    int m_tableRows = 0;
    std::vector<CReportTableCell> m_table;
    std::string blankLine() const;
    void writeBlanks(int n);
    void writeLine(std::string_view text);
    void emit(std::string_view bytes, double lines, bool pageBreak);

    bool m_open = false;
    std::string m_path;       // the document's name
    std::string m_figureFailure;   // the first figure not written, "PATH: cause"
    std::string m_bytes;      // the document as written so far; saved whole when it closes
    bool m_breakPending = false;
    int m_blanksPending = 0;
    bool m_anyLine = false;   // a line other than a break or blank was written
    ViewerLineMeasure m_measure;
    double m_pageLines = 0.0;
    struct HeldLine {
        std::string bytes;   // CP932 with its line end
        double lines;        // as the viewer lays it out
        bool pageBreak;
        bool breakable;      // a page may turn before it
    };
    bool m_holding = false;
    std::vector<HeldLine> m_held;
    bool m_breakableHere = true;
    bool m_keepNext = false;
    bool m_keepCarried = false;   // m_keepNext when the hold began
    int m_blanksCarried = 0;   // pending when the hold began
};

// Appends the folder separator '/' unless the path already ends in one.
std::string EnsureTrailingBackslash(const std::string& path);
// The running program's folder with a trailing '/'.
std::string GetDefaultOutputFolder();

// Display width of a UTF-8 text in half-width cells, measured on its CP932
// form: bytes, less the mark-up characters "@^_{}" (never the trail byte of a
// double-byte character), less half of every brace group's length.
int MeasureMarkupWidth(std::string_view text);
// The same on text that is already CP932.
int MeasureMarkupWidthCp932(std::string_view cp932);
std::string MakeSpaces(int n);
