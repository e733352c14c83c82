#pragma once
// The report document as the viewer reads it: pages (split at "@f;") of
// lines, each line one kind of the mark-up with its font, its text (UTF-8),
// its figure or its table. Parsing never fails: a line it cannot read as a
// command is shown as text, a table with missing cells gets empty ones, so a
// damaged document still shows everything it holds.

#include "platform/Files.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// Font of a line, as its "Name=", "FontSize=", "Scale=", "ExternalLeading=",
// "LeftMargin=" and "UnderLine=" items give it.
struct FontSpec {
    std::string face;          // UTF-8; empty: not given
    double size = 0.0;         // points; 0: not given
    double scale = 1.0;        // horizontal character scale
    int externalLeading = 0;   // extra line spacing
    int leftMargin = 0;        // character cells from the left edge
    int underline = 0;
};

enum class CellAlign { Left, Centre, Right };

struct TableCell {
    std::string text;          // without its alignment code
    CellAlign align = CellAlign::Left;
    int columnSpan = 1;        // clamped to the table
    int rowSpan = 1;
    // A row line lists the rules its cells leave out: 2j the rule left of
    // cell j, 2j+1 the rule below it, 2 x columns the right border. The
    // writer's default table (column 0's left rule and the last row's rules
    // "hidden", i.e. not listed) is thus fully ruled with its frame; a
    // figure table lists every rule and shows none.
    bool leftRule = true;
    bool bottomRule = true;

    // The DXF file name of a figure cell ("{@Grap=name;}"), empty for any
    // other. Read from the text, so an empty cell stays small.
    std::string_view figure() const;
};

struct Table {
    FontSpec font;
    int form = 1;              // 0: figure table ("4,0" rule lists), 1: value table
    std::vector<int> widths;   // one per column, character cells
    int rows = 0;
    std::vector<TableCell> cells;   // column + row * columns
    std::vector<char> rightRules;   // per row: the right border is drawn
    // The cell whose span covers each grid place (its index in cells).
    std::vector<int> owners;

    int columns() const { return static_cast<int>(widths.size()); }
    const TableCell& cell(int column, int row) const { return cells[column + row * columns()]; }
    int owner(int column, int row) const { return owners[column + row * columns()]; }
    bool isAnchor(int column, int row) const { return owner(column, row) == column + row * columns(); }
    // The top border mirrors the bottom one: a table without a bottom rule
    // under a column has none above it either.
    bool topRule(int column) const { return cell(column, rows - 1).bottomRule; }
};

// Whether right, the table on the line after left, is set beside left
// (from its top) rather than under it: it begins at or right of left's
// right edge, a long list continued in a second column.
bool StandsBeside(const Table& left, const Table& right);

enum class LineKind { Text, Title, Equation, Figure, Table };

struct ReportLine {
    LineKind kind = LineKind::Text;
    FontSpec font;             // text, title, equation (margin in leftMargin)
    std::string text;          // text paragraph, heading or one formula line
    int level = 0;             // heading level
    std::string figure;        // figure paragraph: DXF file name
    int figureWidth = 0;       // centimetres
    std::string figureFont;    // face of the figure's texts
    Table table;
};

struct ReportPage {
    std::vector<ReportLine> lines;
};

// Largest table the viewer lays out; larger declarations are cut to this.
inline constexpr int kMaxTableColumns = 64;
inline constexpr int kMaxTableRows = 4096;
// A report document is a few megabytes at most; larger files are refused.
inline constexpr std::size_t kMaxDocumentBytes = 64u << 20;
// A page is shrunk as a whole to fit the sheet; one of more lines or bytes
// than these would be shrunk past reading, and its lines and mark-up would
// cost memory and time for nothing. The writer's pages hold some sixty lines
// and a table at most kMaxTableRows rows, and under 100 KB.
inline constexpr std::size_t kMaxPageLines = 2 * kMaxTableRows;
inline constexpr std::size_t kMaxPageBytes = 1u << 20;

// The document as the viewer holds it: the file's bytes and where each page
// lies in them. A page is parsed only when it is shown, so a document costs
// its size and a few bytes a page, whatever its lines and tables declare.
// A heading of the document and the page (from 0) it stands on.
struct Heading {
    int page = 0;
    int level = 0;
    std::string text;   // UTF-8
};

class PagedDocument {
public:
    PagedDocument();   // one empty page
    // The file form: CP932, CR LF or LF line ends; pages split at "@f;".
    explicit PagedDocument(std::string cp932);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Page index (from 0) parsed; an empty page outside the document.
    ReportPage page(int index) const;
    // The most lines and the most bytes a page holds (its page break not
    // counted).
    std::size_t largestPage() const { return m_largestPage; }
    std::size_t largestPageBytes() const { return m_largestPageBytes; }
    // Every heading line in document order; only those lines are read, so a
    // long report's page list costs no parsing of its pages.
    std::vector<Heading> headings() const;

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    void addPage(const Span& page, std::size_t lines);

    std::string m_bytes;
    std::vector<Span> m_pages;
    std::size_t m_largestPage = 0;
    std::size_t m_largestPageBytes = 0;
};

// Unreadable: the file could not be read, `cause` says why (missing, a
// folder, a pipe or device, a loop of links, no permission). TooLarge: the
// file is over kMaxDocumentBytes or a page over kMaxPageLines or
// kMaxPageBytes.
enum class DocumentStatus { Ok, Unreadable, TooLarge };
[[nodiscard]] DocumentStatus LoadReportDocument(const std::string& path, PagedDocument& out,
                                                halvane::files::FileError* cause = nullptr);

// Reads the font items of a command line ("Name=...;FontSize=...;") up to
// "Text=" or the end; the text after "Text=" goes to text and a heading's
// "Section=" to level, when given.
FontSpec ParseFontItems(std::string_view items, std::string* text = nullptr, int* level = nullptr);

} // namespace viewer
