/*
 * Turns the CP932 text of a report into pages of text, title, formula, table and figure lines.
 * LoadReportDocument reads the file into a PagedDocument, which keeps the bytes and cuts them at
 * the page-break lines into spans. A page is converted to UTF-8 and parsed when it is asked for,
 * while headings are found by a scan for title lines alone. Inside a page the Parser moves one
 * cursor over the lines and hands it to the block readers, which take further lines themselves. A
 * table is built in a fixed order: column line, row lines, grid sizes, cells, then spans.
 */
#include "viewer/model/ReportModel.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace viewer {
namespace {

// The page break and the two end marks must be the whole line. The other marks are tested as
// prefixes, with their items after them on the same line.
constexpr std::string_view kPageBreak = "@f;";
constexpr std::string_view kTextCommand = "@Font;";
constexpr std::string_view kTitleCommand = "@Title;";
constexpr std::string_view kEquationBegin = "@equation_Begin;";
constexpr std::string_view kEquationEnd = "@equation_End";
constexpr std::string_view kTableBegin = "@Chart_Begin;";
constexpr std::string_view kTableEnd = "@Chart_End;";
constexpr std::string_view kColumnLine = "Column=";
constexpr std::string_view kFigureCommand = "@Grap=";
constexpr std::string_view kFigureCell = "{@Grap=";

// Bounds on what a line may ask of the layout; the writer stays far inside.
constexpr double kMaxFontSize = 200.0;
// The floor is above zero because tableCell multiplies by the scale: a scale of 0 would leave a
// table without width.
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 10.0;
constexpr int kMaxLeading = 200;
constexpr int kMaxMargin = 400;
constexpr int kMaxColumnWidth = 400;
constexpr int kMaxFigureWidth = 100;
// A table whose column line is missing gets columns of this width.
constexpr int kDefaultColumnWidth = 10;

// substr stops at the end of s, so a line shorter than the prefix compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Locale-free number reading: the window layer sets the user's locale.
bool readInt(std::string_view s, int& out) {
    // from_chars skips no blanks, so leading spaces go first.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number too large for int fails here too. Text after the digits is not an error: "12pt"
    // reads as 12. On failure out keeps its value, so callers keep their defaults.
    if (ec != std::errc() || end == s.data())
        return false;
    out = value;
    return true;
}

bool readDouble(std::string_view s, double& out) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars accepts "inf" and "nan". They are refused here because a NaN would pass through
    // the callers' std::clamp unchanged.
    if (ec != std::errc() || end == s.data() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

int clampInt(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Whether a line opens a block of its own: it ends an unterminated formula
// block or table instead of being swallowed by it.
bool isCommandLine(std::string_view line) {
    return line == kPageBreak || startsWith(line, kTextCommand) || startsWith(line, kTitleCommand) ||
           startsWith(line, kEquationBegin) || startsWith(line, kTableBegin) || startsWith(line, kFigureCommand);
}

// Splits a cell list at the ';' that are not inside braces: a figure cell
// "{@Grap=name;}" holds one. The empty piece after the final ';' is no cell.
std::vector<std::string_view> splitCells(std::string_view s) {
    std::vector<std::string_view> out;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A '}' with no open brace is ignored, so depth stays at 0 or above. A '{' left open makes
        // the rest of the row one piece. For example "a@l;{@Grap=f;}@2c;" gives "a@l" and
        // "{@Grap=f;}@2c".
        if (s[i] == '{')
            ++depth;
        else if (s[i] == '}' && depth > 0)
            --depth;
        else if (s[i] == ';' && depth == 0) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // "a;b" and "a;b;" both give two pieces, while "a;;b" gives three, the middle one empty;
    // readRow needs it to keep the columns in step.
    if (start < s.size())
        out.push_back(s.substr(start));
    return out;
}

// Reads the alignment code at the end of a cell ("@l", "@3c", "@r/2",
// "@2c/4"); false when the text does not end in one.
bool splitAlignmentCode(std::string_view token, TableCell& cell) {
    // The last '@' is taken, so mark-up earlier in the text, such as "@_{2}", stays part of it.
    // "x@2c/4" gives the text "x", centred, 2 columns wide and 4 rows high.
    const std::size_t at = token.rfind('@');
    if (at == std::string_view::npos)
        return false;
    std::string_view code = token.substr(at + 1);
    int columnSpan = 1;
    std::size_t digits = 0;
    while (digits < code.size() && code[digits] >= '0' && code[digits] <= '9')
        ++digits;
    if (digits > 0 && !readInt(code.substr(0, digits), columnSpan))
        return false;
    code.remove_prefix(digits);
    if (code.empty())
        return false;
    CellAlign align;
    switch (code.front()) {
    case 'l': align = CellAlign::Left; break;
    case 'c': align = CellAlign::Centre; break;
    case 'r': align = CellAlign::Right; break;
    default: return false;
    }
    code.remove_prefix(1);
    int rowSpan = 1;
    if (!code.empty()) {
        if (code.front() != '/' || !readInt(code.substr(1), rowSpan))
            return false;
        // readInt alone would let "/ 2", "/-1" or "/2x" through. The part after the slash must be
        // digits to the end, and at least one; n starts at 1 to step over the slash.
        std::size_t n = 1;
        while (n < code.size() && code[n] >= '0' && code[n] <= '9')
            ++n;
        if (n != code.size() || n == 1)
            return false;
    }
    // The cell is written only once the whole code has been accepted. readRow relies on this when
    // it tries a text again with more pieces joined on.
    cell.text = std::string(token.substr(0, at));
    cell.align = align;
    // A span of 0, as in "@0c", counts as 1.
    cell.columnSpan = std::max(columnSpan, 1);
    cell.rowSpan = std::max(rowSpan, 1);
    return true;
}

// A listed number takes a rule away. In a table of N columns, 2k is the left rule of column k,
// 2k+1 its bottom rule, and 2N the rule at the right end of the row. With 3 columns, 2 clears the
// left rule of column 1, 5 the bottom rule of column 2, 6 the right end, and 7 is ignored. Cells
// and rightRules must already have their sizes.
void readRuleList(std::string_view rules, Table& table, int row) {
    const int columns = table.columns();
    bool first = true;
    while (!rules.empty()) {
        const std::size_t comma = rules.find(',');
        const std::string_view item = rules.substr(0, comma);
        rules = comma == std::string_view::npos ? std::string_view() : rules.substr(comma + 1);
        int n = 0;
        // The leading number is the list's switch, not a rule.
        if (first || !readInt(item, n) || n < 0) {
            first = false;
            continue;
        }
        const int column = n / 2;
        // Tested before the range check below, which would drop it: 2N / 2 is N, one past the last
        // column.
        if (n == 2 * columns) {
            table.rightRules[row] = 0;
            continue;
        }
        if (column >= columns)
            continue;
        TableCell& cell = table.cells[column + row * columns];
        if (n % 2 == 0)
            cell.leftRule = false;
        else
            cell.bottomRule = false;
    }
}

// Fills one row from "rules;cell;cell;...". A row without a semicolon has rules but no cells, and
// its cells keep their defaults.
void readRow(std::string_view line, Table& table, int row) {
    const int columns = table.columns();
    const std::size_t semicolon = line.find(';');
    readRuleList(line.substr(0, semicolon), table, row);
    if (semicolon == std::string_view::npos)
        return;
    const std::vector<std::string_view> tokens = splitCells(line.substr(semicolon + 1));
    // The column moves on by one for each finished cell, whatever its span, so a place that a wide
    // cell covers still takes up a piece of its own, which may be empty.
    int column = 0;
    for (std::size_t i = 0; i < tokens.size() && column < columns; ++column) {
        TableCell& cell = table.cells[column + row * columns];
        std::string text(tokens[i++]);
        if (text.empty())
            continue;
        // A text that holds ';' was cut at it: join pieces until one ends
        // in its alignment code.
        while (!splitAlignmentCode(text, cell)) {
            // No later piece ended in a code, so the whole rest of the row becomes this cell's
            // text with its semicolons put back. The columns after it stay at their defaults.
            if (i >= tokens.size()) {
                cell.text = text;
                break;
            }
            text += ';';
            text += tokens[i++];
        }
    }
}

// Gives every grid place the cell whose span covers it. Spans are cut at the
// table's edge and where an earlier cell's span already covers a place.
void resolveSpans(Table& table) {
    const int columns = table.columns();
    const int rows = table.rows;
    // An owner is the index column + row * columns of the covering cell, and -1 marks a place not
    // yet claimed. Places are visited row by row, so the cell that comes first in that order wins
    // an overlap.
    table.owners.assign(table.cells.size(), -1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int index = c + r * columns;
            if (table.owners[index] != -1)
                continue;
            TableCell& cell = table.cells[index];
            // The width is cut first, along the cell's own row. In a table of 3 columns, let the
            // cell at row 0, column 2 span two rows: it owns places 2 and 5. A cell at row 1,
            // column 0 asking for 3 columns then finds place 5 taken and is cut to 2.
            int spanC = std::min(cell.columnSpan, columns - c);
            for (int k = 1; k < spanC; ++k) {
                if (table.owners[index + k] != -1) {
                    spanC = k;
                    break;
                }
            }
            // The height is tested over the width already cut, and a row counts only when it is
            // free across that width, so the span stays a rectangle.
            int spanR = std::min(cell.rowSpan, rows - r);
            for (int k = 1; k < spanR; ++k) {
                bool free = true;
                for (int j = 0; j < spanC; ++j)
                    free = free && table.owners[c + j + (r + k) * columns] == -1;
                if (!free) {
                    spanR = k;
                    break;
                }
            }
            // The cut spans go back into the cell so that it agrees with owners.
            cell.columnSpan = spanC;
            cell.rowSpan = spanR;
            for (int k = 0; k < spanR; ++k)
                for (int j = 0; j < spanC; ++j)
                    table.owners[c + j + (r + k) * columns] = index;
        }
    }
}

// Calls line(text, end) for every line of the file form, text without its
// line end (a stray CR at the end goes), end the offset past its LF. A last
// line without LF counts when it holds something.
template <class OnLine>
void forEachLine(std::string_view cp932, OnLine line) {
    std::size_t start = 0;
    while (start <= cp932.size()) {
        // The second byte of a CP932 character is 0x40 or above, so a byte equal to LF is a real
        // line end and the search can run before conversion.
        std::size_t end = cp932.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = cp932.size();
        std::string_view text = cp932.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (!last || !text.empty())
            line(text, end + 1);
        // After a last line without LF this is one past the size, which ends the loop, and the
        // same offset has gone to the callback: "a\r\nb" has 4 bytes and reports the ends 3 and 5.
        // After a final LF it equals the size, and one more round finds an empty last line and
        // drops it.
        start = end + 1;
    }
}

// Splits the file form into UTF-8 lines.
std::vector<std::string> splitLines(std::string_view cp932) {
    std::vector<std::string> lines;
    forEachLine(cp932, [&](std::string_view text, std::size_t) { lines.push_back(halvane::text::toUtf8(text)); });
    return lines;
}

struct ReportDocument {
    std::vector<ReportPage> pages;   // at least one
};

// Reads the lines of one text in order. m_next is the next unread line: readLine gets a line
// already taken, while readEquation and readTable advance the cursor themselves and leave it on
// the first line that is not theirs.
class Parser {
public:
    explicit Parser(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    ReportDocument run() {
        // The first page exists before any line is read, so empty input still gives one page. The
        // result is moved out at the end, so a Parser serves for one run.
        m_document.pages.emplace_back();
        while (m_next < m_lines.size())
            readLine(m_lines[m_next++]);
        return std::move(m_document);
    }

private:
    std::vector<ReportLine>& lines() { return m_document.pages.back().lines; }

    void readLine(std::string_view line) {
        if (line == kPageBreak) {
            m_document.pages.emplace_back();
            return;
        }
        ReportLine out;
        if (startsWith(line, kTextCommand)) {
            out.font = ParseFontItems(line.substr(kTextCommand.size()), &out.text);
        } else if (startsWith(line, kTitleCommand)) {
            out.kind = LineKind::Title;
            out.font = ParseFontItems(line.substr(kTitleCommand.size()), &out.text, &out.level);
            // "Text=" takes everything up to the end of the line, including the semicolon that
            // closes a title. One is removed: "Results;" becomes "Results".
            if (!out.text.empty() && out.text.back() == ';')
                out.text.pop_back();
        } else if (startsWith(line, kEquationBegin)) {
            // The opening line yields no line of its own; its items set the font for the whole
            // block.
            readEquation(ParseFontItems(line.substr(kEquationBegin.size())));
            return;
        } else if (startsWith(line, kTableBegin)) {
            readTable(ParseFontItems(line.substr(kTableBegin.size())));
            return;
        } else if (startsWith(line, kFigureCommand)) {
            // Only the '@' is dropped, so "Grap=name" reaches readFigure as an ordinary key and
            // value.
            readFigure(line.substr(1), out);
        } else if (line == kTableEnd || line == kEquationEnd) {
            return;   // the end of a block whose start was lost
        } else {
            out.text = std::string(line);   // a raw line shows as it stands
        }
        lines().push_back(std::move(out));
    }

    // Each line of the block becomes an Equation line of its own with the block's font. An empty
    // block adds nothing.
    void readEquation(const FontSpec& font) {
        while (m_next < m_lines.size()) {
            const std::string& line = m_lines[m_next];
            if (line == kEquationEnd) {
                ++m_next;
                return;
            }
            // The cursor is not advanced, so run passes this same line to readLine.
            if (isCommandLine(line))
                return;   // unterminated block: the command is read as such
            ReportLine out;
            out.kind = LineKind::Equation;
            out.font = font;
            out.text = line;
            lines().push_back(std::move(out));
            ++m_next;
        }
    }

    void readTable(const FontSpec& font) {
        ReportLine out;
        out.kind = LineKind::Table;
        Table& table = out.table;
        table.font = font;
        // -1 means that no column count was read, and the rows decide it below. A declared 0 is
        // kept and gives a table without columns.
        int declared = -1;
        std::vector<int> widths;
        if (m_next < m_lines.size() && startsWith(m_lines[m_next], kColumnLine)) {
            const std::string_view items = std::string_view(m_lines[m_next++]).substr(kColumnLine.size());
            std::size_t pos = 0;
            bool first = true;
            while (pos < items.size()) {
                const std::size_t semi = items.find(';', pos);
                const std::string_view item =
                    items.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos);
                pos = semi == std::string_view::npos ? items.size() : semi + 1;
                int value = 0;
                if (!readInt(item, value))
                    break;   // "Switch=4" ends the widths
                // The first number is the column count, the following ones are widths, and widths
                // beyond the count are dropped. "Column=3;8;Switch=4" declares 3 columns and gives
                // one width; the resize below makes them 8, 10 and 10.
                if (first) {
                    declared = clampInt(value, 0, kMaxTableColumns);
                    first = false;
                } else if (static_cast<int>(widths.size()) < declared) {
                    widths.push_back(clampInt(value, 0, kMaxColumnWidth));
                }
            }
        }
        // Row lines begin with their rule list's switch, a digit.
        std::vector<std::string_view> rowLines;
        while (m_next < m_lines.size() && static_cast<int>(rowLines.size()) < kMaxTableRows) {
            const std::string& line = m_lines[m_next];
            // A line that does not begin with a digit ends the rows and stays unread. Commands
            // begin with '@', so a table without its end mark stops before the next command.
            if (line.empty() || line[0] < '0' || line[0] > '9')
                break;
            rowLines.push_back(line);
            ++m_next;
        }
        if (m_next < m_lines.size() && m_lines[m_next] == kTableEnd)
            ++m_next;
        if (declared < 0) {
            // No column line: as many columns as the widest row has cells.
            std::size_t most = 0;
            for (std::string_view row : rowLines) {
                const std::size_t semi = row.find(';');
                if (semi != std::string_view::npos)
                    most = std::max(most, splitCells(row.substr(semi + 1)).size());
            }
            declared = static_cast<int>(std::min<std::size_t>(most, kMaxTableColumns));
        }
        widths.resize(static_cast<std::size_t>(declared), kDefaultColumnWidth);
        table.widths = std::move(widths);
        // Without columns the rows are dropped too, so readRow never indexes an empty grid.
        table.rows = table.columns() > 0 ? static_cast<int>(rowLines.size()) : 0;
        table.cells.assign(static_cast<std::size_t>(table.columns()) * static_cast<std::size_t>(table.rows),
                           TableCell());
        table.rightRules.assign(static_cast<std::size_t>(table.rows), 1);
        for (int r = 0; r < table.rows; ++r)
            readRow(rowLines[r], table, r);
        // Runs after the last row is read, because a span reaches down into later rows and is
        // checked against places claimed by the rows above.
        resolveSpans(table);
        // A figure table is written in the form whose rule lists start "4,0".
        table.form = !rowLines.empty() && startsWith(rowLines[0], "4,0") ? 0 : 1;
        lines().push_back(std::move(out));
    }

    // Items may come in any order. Unknown keys and unreadable numbers are skipped and leave the
    // field as it was, and a key given twice takes its last value. "Grap=fig1;Width=250" gives the
    // figure "fig1" with its width cut to 100.
    static void readFigure(std::string_view items, ReportLine& out) {
        out.kind = LineKind::Figure;
        std::size_t pos = 0;
        while (pos < items.size()) {
            const std::size_t semi = items.find(';', pos);
            const std::string_view item =
                items.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos);
            pos = semi == std::string_view::npos ? items.size() : semi + 1;
            const std::size_t eq = item.find('=');
            if (eq == std::string_view::npos)
                continue;
            const std::string_view key = item.substr(0, eq);
            const std::string_view value = item.substr(eq + 1);
            int n = 0;
            if (key == "Grap")
                out.figure = std::string(value);
            else if (key == "Width" && readInt(value, n))
                out.figureWidth = clampInt(n, 0, kMaxFigureWidth);
            else if (key == "LeftMargin" && readInt(value, n))
                out.font.leftMargin = clampInt(n, 0, kMaxMargin);
            else if (key == "ExternalLeading" && readInt(value, n))
                out.font.externalLeading = clampInt(n, 0, kMaxLeading);
            else if (key == "FontName")
                out.figureFont = std::string(value);
        }
    }

    // Not changed while parsing: readLine and readTable hold string views into these lines.
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    ReportDocument m_document;
};

} // namespace

// Reads "Key=value;" items up to "Text=", which must come last because its value may itself hold
// ';' and '='. "FontSize=12;Scale=20;Text=a;b=c" gives size 12, scale 10 after the clamp, and the
// text "a;b=c". text and level may be null, and are written only when their item is found.
FontSpec ParseFontItems(std::string_view items, std::string* text, int* level) {
    FontSpec font;
    std::size_t pos = 0;
    while (pos < items.size()) {
        const std::string_view rest = items.substr(pos);
        if (startsWith(rest, "Text=")) {
            if (text != nullptr)
                *text = std::string(rest.substr(5));
            break;
        }
        const std::size_t semi = rest.find(';');
        const std::string_view item = rest.substr(0, semi);
        // semi counts from the start of rest, not of items, hence the added pos.
        pos = semi == std::string_view::npos ? items.size() : pos + semi + 1;
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = item.substr(0, eq);
        const std::string_view value = item.substr(eq + 1);
        int n = 0;
        double d = 0.0;
        if (key == "Name")
            font.face = std::string(value);
        else if (key == "FontSize" && readDouble(value, d))
            font.size = std::clamp(d, 0.0, kMaxFontSize);
        else if (key == "Scale" && readDouble(value, d))
            font.scale = std::clamp(d, kMinScale, kMaxScale);
        else if (key == "ExternalLeading" && readInt(value, n))
            font.externalLeading = clampInt(n, 0, kMaxLeading);
        else if (key == "LeftMargin" && readInt(value, n))
            font.leftMargin = clampInt(n, 0, kMaxMargin);
        else if (key == "UnderLine" && readInt(value, n))
            font.underline = n;
        else if (key == "Section" && level != nullptr && readInt(value, n))
            *level = n;
    }
    return font;
}

// "{@Grap=fig1;}" gives "fig1", and a cell that does not begin with the figure mark gives an empty
// view. The view points into text and lasts only while text is unchanged.
std::string_view TableCell::figure() const {
    if (!startsWith(text, kFigureCell))
        return {};
    const std::string_view name = std::string_view(text).substr(kFigureCell.size());
    return name.substr(0, name.find_first_of(";}"));
}

// One page, as an empty file gives too.
PagedDocument::PagedDocument() : m_pages(1) {}

PagedDocument::PagedDocument(std::string cp932) : m_bytes(std::move(cp932)) {
    // Only the page breaks are looked for here: every block ends at one
    // (an unterminated table or formula block ends at the next command), so
    // each page parses alone.
    Span page;
    std::size_t lines = 0;
    forEachLine(m_bytes, [&](std::string_view text, std::size_t end) {
        if (text != kPageBreak) {
            ++lines;
            return;
        }
        // text is a view into m_bytes, so the pointer difference is the offset of the break line,
        // and the page ends just before it. Spans hold offsets rather than pointers and so stay
        // right when the document is moved. "a\n@f;\nb" gives the spans 0 to 2 and 6 to 7.
        page.end = static_cast<std::size_t>(text.data() - m_bytes.data());
        addPage(page, lines);
        // A break on the last line without LF reports an end one past the bytes, and the minimum
        // brings it back to the size.
        page.begin = std::min(end, m_bytes.size());
        lines = 0;
    });
    page.end = m_bytes.size();
    // The text after the last break is a page even when empty, so there is at least one page and a
    // file ending in a break has an empty last page.
    addPage(page, lines);
}

// The two maxima are kept apart and may come from different pages. LoadReportDocument checks them
// against its limits.
void PagedDocument::addPage(const Span& page, std::size_t lines) {
    m_pages.push_back(page);
    m_largestPage = std::max(m_largestPage, lines);
    m_largestPageBytes = std::max(m_largestPageBytes, page.end - page.begin);
}

// Parses the page anew on each call and keeps nothing. An index out of range gives an empty page.
ReportPage PagedDocument::page(int index) const {
    if (index < 0 || index >= pageCount())
        return {};
    const Span& span = m_pages[static_cast<std::size_t>(index)];
    const std::string_view bytes = std::string_view(m_bytes).substr(span.begin, span.end - span.begin);
    ReportDocument one = Parser(splitLines(bytes)).run();
    // The span holds no page-break line, so the parser has made exactly one page.
    return std::move(one.pages.front());
}

// Scans lines without building tables or formulas. It agrees with the Parser about which lines are
// titles, because there a title line ends an open formula block or table.
std::vector<Heading> PagedDocument::headings() const {
    std::vector<Heading> out;
    for (int i = 0; i < pageCount(); ++i) {
        const Span& span = m_pages[static_cast<std::size_t>(i)];
        const std::string_view bytes = std::string_view(m_bytes).substr(span.begin, span.end - span.begin);
        forEachLine(bytes, [&](std::string_view line, std::size_t) {
            // The command is ASCII, so it is found in the CP932 bytes.
            if (!startsWith(line, kTitleCommand))
                return;
            Heading heading;
            heading.page = i;
            ParseFontItems(halvane::text::toUtf8(line.substr(kTitleCommand.size())), &heading.text, &heading.level);
            // The same trimming as in readLine, so a heading's text matches the title on its page.
            if (!heading.text.empty() && heading.text.back() == ';')
                heading.text.pop_back();
            if (!heading.text.empty())
                out.push_back(std::move(heading));
        });
    }
    return out;
}

DocumentStatus LoadReportDocument(const std::string& path, PagedDocument& out, halvane::files::FileError* cause) {
    std::string bytes;
    const halvane::files::FileError error = halvane::files::ReadRegularFile(path, kMaxDocumentBytes, bytes);
    // Set on success too, when it holds None.
    if (cause)
        *cause = error;
    switch (error) {
    case halvane::files::FileError::None:
        break;
    case halvane::files::FileError::TooLarge:
        return DocumentStatus::TooLarge;
    default:
        return DocumentStatus::Unreadable;
    }
    PagedDocument document(std::move(bytes));
    // A file within the total limit can still have one page too long to lay out, which shows only
    // after the split. The cause is None in that case, since the reading itself succeeded.
    if (document.largestPage() > kMaxPageLines || document.largestPageBytes() > kMaxPageBytes)
        return DocumentStatus::TooLarge;
    // out is replaced only here, so on failure the caller keeps its earlier document.
    out = std::move(document);
    return DocumentStatus::Ok;
}

// A half-width cell of a table's type, in points.
static double tableCell(const FontSpec& font) { return (font.size > 0.0 ? font.size : 10.0) * font.scale / 2.0; }

// True when the right table starts at or beyond the left table's right edge. Both are measured in
// points, since a cell's width depends on each table's type. A left margin of 2 and widths 10 and
// 20 make 32 cells, or 160 points at size 10 and scale 1; a right margin of 40 at size 8 is also
// 160, so the tables stand side by side.
bool StandsBeside(const Table& left, const Table& right) {
    double cells = left.font.leftMargin;
    for (int width : left.widths)
        cells += width;
    return right.font.leftMargin * tableCell(right.font) >= cells * tableCell(left.font);
}

} // namespace viewer
