#include "report/document/MirelFile.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"

#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kFigureFontFace = "ＭＳ 明朝";
// Tables larger than this are refused as a caller's slip (a report table has
// a few columns and at most some hundred rows).
constexpr long kMaxTableCells = 1 << 16;

// snprintf into a string of any length; the C locale prints '.' decimals.
std::string formatString(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        va_end(copy);
        return out;
    }
    if (static_cast<size_t>(n) < sizeof buffer) {
        out.assign(buffer, static_cast<size_t>(n));
    } else {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, copy);
        out.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    return out;
}

void appendInt(std::string& s, const char* format, int value) {
    // Formatted in place: every document line carries a few of these. A
    // format whose one conversion is a plain "%d" takes the digits from
    // to_chars, which writes them as printf does.
    const std::string_view text(format);
    if (const std::size_t at = text.find('%');
        at != std::string_view::npos && text.compare(at, 2, "%d") == 0 && text.find('%', at + 2) == std::string_view::npos) {
        char digits[16];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
        s.append(text.substr(0, at));
        s.append(digits, static_cast<size_t>(written.ptr - digits));
        s.append(text.substr(at + 2));
        return;
    }
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    if (n < 0)
        return;
    if (static_cast<size_t>(n) < sizeof buffer)
        s.append(buffer, static_cast<size_t>(n));
    else
        s += formatString(format, value);
}

// The font's items of a line, all but its margin.
std::string fontItemsOf(const CReportFont& font) {
    std::string s;
    if (!font.faceName.empty())
        s += "Name=" + font.faceName + ";";
    if (static_cast<int>(font.size * 10) != 0)
        s += formatString("FontSize=%.1lf;", font.size);
    s += formatString("Scale=%.1lf;", font.scale);
    if (font.externalLeading > 0)
        appendInt(s, "ExternalLeading=%d;", font.externalLeading);
    return s;
}

char alignmentLetter(int alignment) {
    switch (alignment) {
    case 1:
        return 'c';
    case 2:
        return 'r';
    default:
        return 'l';
    }
}

std::string alignmentCode(const CReportTableCell& cell) {
    const char x = alignmentLetter(cell.alignment);
    if (cell.columnSpan > 1 && cell.rowSpan != 0)
        return formatString("@%d%c/%d", cell.columnSpan, x, cell.rowSpan);
    if (cell.columnSpan >= 2)
        return formatString("@%d%c", cell.columnSpan, x);
    if (cell.rowSpan >= 2)
        return formatString("@%c/%d", x, cell.rowSpan);
    return formatString("@%c", x);
}

} // namespace

CMirelFile::CMirelFile() : m_figureFontFace(kFigureFontFace) {
    const std::string items = fontItemsOf(CReportFont{});
    m_titleItems = m_textItems = m_tableItems = m_equationItems = items;
}

CMirelFile::~CMirelFile() { (void)CloseReportFile(); }

void CMirelFile::SetReportFonts(const CReportFont& title, const CReportFont& text, const CReportFont& table,
                                const CReportFont& equation) {
    m_titleFont = title;
    m_textFont = text;
    m_tableFont = table;
    m_equationFont = equation;
    // Nearly every line names its font: formatted once here.
    m_titleItems = fontItemsOf(title);
    m_textItems = fontItemsOf(text);
    m_tableItems = fontItemsOf(table);
    m_equationItems = fontItemsOf(equation);
}

std::string CMirelFile::GetOutputFolder() const {
    if (m_outputFolder.empty())
        return GetDefaultOutputFolder();
    return EnsureTrailingBackslash(m_outputFolder);
}

static void showFileError(const std::string& path, halvane::files::FileError error) {
    halvane::ShowMessage(halvane::files::FileErrorMessage(path, error), {}, halvane::MessageButtons::Ok,
                         halvane::MessageIcon::Error);
}

void CMirelFile::FigureNotWritten(const std::string& path, halvane::files::FileError cause) {
    if (m_open && m_figureFailure.empty())
        m_figureFailure = halvane::files::FileErrorMessage(path, cause);
}

std::string CMirelFile::OpenReportFile(const std::string& name) {
    (void)CloseReportFile();
    m_figureFailure.clear();
    m_anyLine = false;
    m_pageLines = 0.0;
    m_keepNext = false;
    m_measure = ViewerLineMeasure(GetOutputFolder());
    const std::string path = GetOutputFolder() + name;
    // The caller says which document could not be opened.
    if (halvane::files::CheckOutputPath(path) != halvane::files::FileError::None)
        return {};
    m_open = true;
    m_bytes.clear();
    m_path = path;
    return path;
}

bool CMirelFile::CloseReportFile() {
    if (m_holding)
        ReleaseLines(1e9);   // closing: whatever they hold, no break
    // The last page keeps its blank lines; a break still to come drops them.
    if (m_open && !m_breakPending)
        writeBlanks(m_blanksPending);
    m_breakPending = false;
    m_blanksPending = 0;
    if (!m_open)
        return false;
    m_open = false;
    if (!m_figureFailure.empty()) {
        m_bytes = std::string();
        halvane::ShowMessage(m_figureFailure, {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Error);
        m_figureFailure.clear();
        return false;
    }
    // The file layer writes beside the target and renames, every write and
    // the close checked: a failure leaves no half document to open.
    const halvane::files::FileError error = halvane::files::SaveFile(m_path, m_bytes);
    m_bytes = std::string();
    if (error != halvane::files::FileError::None) {
        showFileError(m_path, error);
        return false;
    }
    return true;
}

void CMirelFile::WriteReportLine(std::string_view text) {
    if (!m_open)
        return;
    if (m_breakPending) {
        m_breakPending = false;
        emit("@f;\r\n", 0.0, true);
    }
    m_anyLine = true;
    writeBlanks(m_blanksPending);
    m_blanksPending = 0;
    writeLine(text);
    m_keepNext = false;
}

std::string CMirelFile::blankLine() const {
    std::string blank = "@Font;" + fontItemsAt(m_textItems, 0);
    appendInt(blank, "UnderLine=%d;", m_textFont.underline);
    return blank + "Text=";
}

void CMirelFile::writeBlanks(int n) {
    if (n <= 0)
        return;   // nearly every line: no blank line to make up
    const std::string blank = blankLine();
    for (int i = 0; i < n; ++i)
        writeLine(blank);
}

void CMirelFile::writeLine(std::string_view text) {
    // A page may turn before a line that opens no table or formula row,
    // unless what came before keeps with it.
    m_breakableHere = !m_measure.insideBlock() && !m_keepNext;
    const double lines = m_measure.measure(text);
    // Text-mode semantics: every line feed, also one inside a text, reaches
    // the file as CR LF. CP932 trail bytes are never 0x0A.
    const std::string bytes = halvane::text::toCp932(text);
    std::string out;
    out.reserve(bytes.size() + 2);
    std::string_view rest(bytes);
    for (std::size_t feed = rest.find('\n'); feed != std::string_view::npos; feed = rest.find('\n')) {
        out.append(rest.substr(0, feed));
        out += "\r\n";
        rest.remove_prefix(feed + 1);
    }
    out.append(rest);
    out += "\r\n";
    emit(out, lines, false);
}

std::string CMirelFile::fontItemsAt(const std::string& items, int margin) {
    std::string s = items;
    appendInt(s, "LeftMargin=%d;", margin);
    return s;
}

void CMirelFile::WriteReportText(int margin, std::string_view text) {
    std::string line = "@Font;" + fontItemsAt(m_textItems, margin);
    appendInt(line, "UnderLine=%d;", m_textFont.underline);
    line += "Text=";
    line += text;
    WriteReportLine(line);
}

void CMirelFile::WriteBlankLines(int n) {
    if (n > 0)
        m_blanksPending += n;
}

void CMirelFile::WritePageBreaks(int n) {
    if (n <= 0)
        return;
    m_keepNext = false;   // a page of its own ends what was kept
    if (!m_anyLine)
        return;
    m_breakPending = true;
    m_blanksPending = 0;   // the foot of a page needs no spacing
}

void CMirelFile::emit(std::string_view bytes, double lines, bool pageBreak) {
    if (m_holding) {
        m_held.push_back({std::string(bytes), lines, pageBreak, pageBreak || m_breakableHere});
        return;
    }
    m_bytes.append(bytes);
    m_pageLines = pageBreak ? 0.0 : m_pageLines + lines;
}

void CMirelFile::HoldLines() {
    m_holding = true;
    m_held.clear();
    // Blank lines still to come belong to what was written before.
    m_blanksCarried = m_blanksPending;
    m_blanksPending = 0;
    m_keepCarried = m_keepNext;
}

void CMirelFile::ReleaseLines(double pageLines) {
    if (!m_holding)
        return;
    m_holding = false;
    if (!m_open)
        return;
    if (m_held.empty()) {
        // Nothing to show: the blank lines stay pending, unless a break came.
        if (!m_breakPending)
            m_blanksPending += m_blanksCarried;
        m_blanksCarried = 0;
        return;
    }
    // What the held lines put on this page, up to a break of their own.
    double first = 0.0;
    for (const HeldLine& line : m_held) {
        if (line.pageBreak)
            break;
        first += line.lines;
    }
    // Held lines that open with a break of their own need no other; before
    // a break the carried blank lines go.
    const double blanks = m_blanksCarried * m_measure.measure(blankLine());
    // Under a heading that heads them they start on its page, and turn
    // further down.
    if (m_pageLines > 0.0 && first > 0.0 && m_pageLines + blanks + first > pageLines && !m_keepCarried)
        emit("@f;\r\n", 0.0, true);
    else if (!m_held.front().pageBreak)
        writeBlanks(m_blanksCarried);
    m_blanksCarried = 0;
    // What is taller than a page continues on the next, broken before a
    // line, a table, a formula or a figure that would overrun it.
    for (size_t i = 0; i < m_held.size(); ++i) {
        const HeldLine& line = m_held[i];
        if (line.breakable && !line.pageBreak && m_pageLines > 0.0) {
            double block = line.lines;
            for (size_t j = i + 1; j < m_held.size() && !m_held[j].breakable; ++j)
                block += m_held[j].lines;
            if (m_pageLines + block > pageLines)
                emit("@f;\r\n", 0.0, true);
        }
        emit(line.bytes, line.lines, line.pageBreak);
    }
    m_held.clear();
}

void CMirelFile::WriteReportTitle(int level, std::string_view text) {
    std::string line = "@Title;" + fontItemsAt(m_titleItems, 0);
    appendInt(line, "UnderLine=%d;", m_titleFont.underline);
    appendInt(line, "Section=%d;", level);
    line += "Text=";
    line += text;
    line += ";";
    WriteReportLine(line);
}

void CMirelFile::WriteEquation(int margin, std::string_view formula) {
    WriteReportLine("@equation_Begin;" + fontItemsAt(m_equationItems, margin));
    WriteReportLine(formula);
    WriteReportLine("@equation_End");
}

void CMirelFile::WriteFigureLine(std::string_view fileName, int width, int margin, int leading) {
    if (width == 0)
        return;
    std::string line = "@Grap=";
    line += fileName;
    line += ";";
    appendInt(line, "Width=%d;", width);
    if (margin != 0)
        appendInt(line, "LeftMargin=%d;", margin);
    line += "FontName=" + m_figureFontFace + ";";
    appendInt(line, "ExternalLeading=%d;", leading);
    line += "Align=center";
    WriteReportLine(line);
}

void CMirelFile::WriteTabbedText(int margin, std::string_view field1, int column2, std::string_view field2,
                                 int column3, std::string_view field3, int column4, std::string_view field4,
                                 int column5, std::string_view field5) {
    if (column2 == 0 && column3 == 0) {
        WriteReportText(margin, field1);
        return;
    }
    const int columns[5] = {margin, column2, column3, column4, column5};
    const std::string_view fields[5] = {field1, field2, field3, field4, field5};
    std::string text(field1);
    for (int k = 1; k < 5; ++k) {
        if (columns[k] == 0)
            continue;
        // A left-out field still counts its width against the next column.
        text += MakeSpaces(columns[k] - columns[k - 1] - MeasureMarkupWidth(fields[k - 1]));
        text += fields[k];
    }
    WriteReportText(margin, text);
}

void CMirelFile::BeginReportTable(std::span<const int> widths, int columns, int rows) {
    m_table.clear();
    m_tableColumns = 0;
    m_tableRows = 0;
    if (columns <= 0 || rows <= 0 || static_cast<long>(columns) * rows > kMaxTableCells)
        return;
    m_tableColumns = columns;
    m_tableRows = rows;
    m_table.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int c = 0; c < columns; ++c)
        m_table[static_cast<size_t>(c)].width = c < static_cast<int>(widths.size()) ? widths[c] : 0;
    for (int c = 0; c < columns; ++c)
        cellAt(c, rows - 1)->horizontalRuleHidden = 1;
    for (int r = 0; r < rows; ++r)
        cellAt(0, r)->verticalRuleHidden = 1;
}

CReportTableCell* CMirelFile::cellAt(int column, int row) {
    if (column < 0 || column >= m_tableColumns || row < 0 || row >= m_tableRows)
        return nullptr;
    return &m_table[static_cast<size_t>(column + row * m_tableColumns)];
}

void CMirelFile::HideVerticalRule(int column, int firstRow, int endRow) {
    if (firstRow == -1)
        firstRow = 0;
    if (endRow == -1 || endRow > m_tableRows)
        endRow = m_tableRows;
    for (int r = firstRow < 0 ? 0 : firstRow; r < endRow; ++r) {
        if (CReportTableCell* cell = cellAt(column, r))
            cell->verticalRuleHidden = 1;
    }
}

void CMirelFile::HideHorizontalRule(int row, int firstColumn, int endColumn) {
    if (firstColumn == -1)
        firstColumn = 0;
    if (endColumn == -1 || endColumn > m_tableColumns)
        endColumn = m_tableColumns;
    // The rule between row - 1 and row belongs to the cells of row - 1.
    for (int c = firstColumn < 0 ? 0 : firstColumn; c < endColumn; ++c) {
        if (CReportTableCell* cell = cellAt(c, row - 1))
            cell->horizontalRuleHidden = 1;
    }
}

void CMirelFile::SetTableCell(int column, int row, std::string_view text, int alignment, int lastColumn,
                              int lastRow) {
    CReportTableCell* cell = cellAt(column, row);
    if (cell == nullptr)
        return;
    cell->text = text;
    cell->alignment = alignment;
    // Spans stay until the next table, as a cell set twice keeps an earlier one.
    if (lastColumn > column)
        cell->columnSpan = lastColumn - column + 1;
    if (lastRow > row)
        cell->rowSpan = lastRow - row + 1;
}

void CMirelFile::SetFigureCell(int column, int row, std::string_view fileName, int alignment, int lastColumn,
                               int lastRow) {
    std::string text = "{@Grap=";
    text += fileName;
    text += ";}";
    SetTableCell(column, row, text, alignment, lastColumn, lastRow);
}

void CMirelFile::writeRuleList(std::string& line, int row, int form) const {
    line += form == 0 ? "4,0" : "4";
    for (int j = 0; j < m_tableColumns; ++j) {
        const CReportTableCell& cell = m_table[static_cast<size_t>(j + row * m_tableColumns)];
        if (!cell.verticalRuleHidden)
            appendInt(line, ",%d", 2 * j);
        if (!cell.horizontalRuleHidden)
            appendInt(line, ",%d", 2 * j + 1);
    }
    if (form != 0) {
        line += ";";
        return;
    }
    if (row == m_tableRows - 1) {
        for (int j = 0; j < m_tableColumns; ++j)
            appendInt(line, ",%d", 2 * j + 1);
    }
    appendInt(line, ",%d;", 2 * m_tableColumns);
}

void CMirelFile::WriteReportTable(int margin, int left, int top, int form) {
    std::string begin = "@Chart_Begin;";
    if (left != -1 && top != -1)
        begin += formatString("Left=%d;Top=%d;", left, top);
    begin += fontItemsAt(m_tableItems, margin);
    begin += "VAlign=center;TableBorder=0.4;CellBorder=0.4;";
    WriteReportLine(begin);

    std::string columns;
    appendInt(columns, "Column=%d;", m_tableColumns);
    for (int c = 0; c < m_tableColumns; ++c)
        appendInt(columns, "%d;", m_table[static_cast<size_t>(c)].width);
    columns += "Switch=4;";
    if (form == 0) {
        for (int c = 0; c < m_tableColumns; ++c)
            appendInt(columns, "%d;", c);
    }
    WriteReportLine(columns);

    for (int r = 0; r < m_tableRows; ++r) {
        std::string line;
        writeRuleList(line, r, form);
        for (int j = 0; j < m_tableColumns; ++j) {
            const CReportTableCell& cell = m_table[static_cast<size_t>(j + r * m_tableColumns)];
            if (!cell.text.empty())
                line += cell.text + alignmentCode(cell);
            line += ";";
        }
        WriteReportLine(line);
    }
    WriteReportLine("@Chart_End;");
}

std::string EnsureTrailingBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '/')
        return path;
    return path + '/';
}

std::string GetDefaultOutputFolder() { return EnsureTrailingBackslash(halvane::files::ProgramFolder()); }

int MeasureMarkupWidthCp932(std::string_view s) {
    const int length = static_cast<int>(s.size());
    int markup = 0;
    int groups = 0;
    for (int i = 0; i < length;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (halvane::text::cp932CharLength(c) == 2 && i + 1 < length) {
            i += 2; // its trail byte may equal '@' or '{' and is no mark-up
            continue;
        }
        if (c == '@' || c == '^' || c == '_' || c == '{' || c == '}')
            ++markup;
        if (c == '{') {
            // The group runs to the next '}' that starts a character.
            for (int j = i + 1; j < length;) {
                const unsigned char d = static_cast<unsigned char>(s[j]);
                if (halvane::text::cp932CharLength(d) == 2 && j + 1 < length) {
                    j += 2;
                    continue;
                }
                if (d == '}') {
                    groups += (j - i - 1) / 2;
                    break;
                }
                ++j;
            }
        }
        ++i;
    }
    return length - markup - groups;
}

int MeasureMarkupWidth(std::string_view text) { return MeasureMarkupWidthCp932(halvane::text::toCp932(text)); }

std::string MakeSpaces(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

