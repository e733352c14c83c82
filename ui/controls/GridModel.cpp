#include "ui/controls/GridModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

// Real-value limits of a column are strict with this margin.
static constexpr double kLimitTolerance = 1e-8;
// A real value is moved this far from zero before printing, so that 2.675
// prints as 2.68 and not as the binary's 2.67.
static constexpr double kPrintBias = 1e-10;
// Widths and precisions beyond these are no format any screen gives.
static constexpr int kMaxFormatNumber = 64;

// ---------------------------------------------------------------------------
// Number formats

namespace {

struct ParsedFormat {
    bool plus = false;
    std::string width;     // digits as given
    std::string precision; // digits after ".", empty for none
    bool hasPoint = false;
    char type = 's';
    bool valid = false;
};

// "+5.2f" -> plus, width 5, precision 2, type f. Anything else than optional
// "+", digits, optional "." and digits, then one letter is no number format.
ParsedFormat ParseFormat(const std::string& format) {
    ParsedFormat f;
    const std::string fmt = format.empty() ? std::string("s") : format;
    size_t i = 0;
    if (fmt[i] == '+') {
        f.plus = true;
        ++i;
    }
    while (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i])))
        f.width += fmt[i++];
    if (i < fmt.size() && fmt[i] == '.') {
        f.hasPoint = true;
        ++i;
        while (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i])))
            f.precision += fmt[i++];
    }
    f.type = fmt.back();
    f.valid = i + 1 == fmt.size() && (f.type == 'd' || f.type == 'f' || f.type == 's') && f.width.size() < 3 &&
              f.precision.size() < 3;
    return f;
}

int DigitsValue(const std::string& digits) {
    int v = 0;
    for (char ch : digits) {
        v = v * 10 + (ch - '0');
        if (v > kMaxFormatNumber)
            return kMaxFormatNumber;
    }
    return v;
}

template <typename... Args>
std::string PrintTo(const char* fmt, Args... args) {
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    if (n <= 0)
        return {};
    std::string out(size_t(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, args...);
    out.resize(size_t(n));
    return out;
}

std::string TrimLeadingBlanks(std::string s) {
    const size_t p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

// The text a value gets in a cell of that format; nothing when a "+" format
// refuses a negative value.
std::optional<std::string> FormatCellValue(const std::string& format, double value) {
    const ParsedFormat f = ParseFormat(format);
    if (!f.valid || f.type == 's')
        return PrintTo("%f", value);
    if (f.plus && value < 0.0)
        return std::nullopt;
    // Built by appending: g++ 12 warns falsely on a literal + std::string here.
    std::string conversion = "%";
    if (f.width.size() > 1 && f.width[0] == '0')
        conversion += '0';
    if (!f.width.empty())
        conversion += std::to_string(DigitsValue(f.width));
    if (f.type == 'f') {
        if (f.hasPoint)
            conversion += '.' + std::to_string(DigitsValue(f.precision));
        conversion += "f";
        const double biased = value >= 0.0 ? value + kPrintBias : value - kPrintBias;
        return TrimLeadingBlanks(PrintTo(conversion.c_str(), biased));
    }
    // Truncated toward zero; values beyond the range of a long long (or no
    // number at all) are held at its ends rather than left undefined.
    long long whole = 0;
    if (std::isnan(value))
        whole = 0;
    else if (value >= 9.2e18)
        whole = LLONG_MAX;
    else if (value <= -9.2e18)
        whole = LLONG_MIN;
    else
        whole = static_cast<long long>(std::trunc(value));
    conversion += "lld";
    return TrimLeadingBlanks(PrintTo(conversion.c_str(), whole));
}

int LimitToInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

std::vector<std::string> SplitEntries(const std::string& choices) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t nl = choices.find('\n', start);
        if (nl == std::string::npos) {
            items.push_back(choices.substr(start));
            return items;
        }
        items.push_back(choices.substr(start, nl - start));
        start = nl + 1;
    }
}

bool StartsWithIgnoringCase(const std::string& entry, const std::string& prefix) {
    if (entry.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(entry[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (a != b && (a >= 0x80 || b >= 0x80 || std::tolower(a) != std::tolower(b)))
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// The editor's filter

void GridCellFilter::SetFormat(const std::string& format) {
    m_strFormat = format;
    if (format.empty()) {
        m_nMaxLength = 0;
        m_chValueType = 's';
        return;
    }
    size_t i = format[0] == '+' ? 1 : 0;
    std::string digits;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
        digits += format[i++];
    m_nMaxLength = digits.empty() ? 0 : DigitsValue(digits);
    const char last = format.back();
    m_chValueType = last == 'd' ? 'd' : last == 'f' ? 'f' : 's';
}

bool GridCellFilter::IsAcceptable(const std::string& candidate) const {
    if (candidate.empty() || m_strFormat.empty() || m_strFormat.back() == 's')
        return true;
    if (m_nMaxLength > 0 && int(candidate.size()) > m_nMaxLength)
        return false;
    const bool plus = m_strFormat[0] == '+';
    size_t point = std::string::npos;
    for (size_t i = 0; i < candidate.size(); ++i) {
        const char ch = candidate[i];
        if (std::isdigit(static_cast<unsigned char>(ch)))
            continue;
        if (ch == '-' && i == 0 && !plus)
            continue;
        if (ch == '.' && m_chValueType == 'f' && point == std::string::npos) {
            point = i;
            continue;
        }
        return false;
    }
    if (m_chValueType == 'd')
        return true;
    const size_t formatPoint = m_strFormat.find('.');
    if (formatPoint != std::string::npos && point != std::string::npos) {
        std::string digits;
        for (size_t i = formatPoint + 1; i < m_strFormat.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(m_strFormat[i])))
                break;
            digits += m_strFormat[i];
        }
        if (int(candidate.size() - point - 1) > DigitsValue(digits))
            return false;
    }
    return true;
}

std::optional<GridCellFilter::MinusResult> GridCellFilter::TypeMinus(const std::string& text, int selStart,
                                                                     int selEnd) const {
    if (m_chValueType == 's')
        return MinusResult{true, text, selStart + 1};
    if (!m_strFormat.empty() && m_strFormat[0] == '+')
        return std::nullopt;
    if (text.empty())
        return MinusResult{true, text, 1};
    const int len = int(text.size());
    selStart = std::clamp(selStart, 0, len);
    selEnd = std::clamp(selEnd, selStart, len);
    if (text[0] == '-' && !(selStart == 0 && selEnd > selStart))
        return std::nullopt;
    MinusResult r;
    r.text = "-";
    r.text += text.substr(0, size_t(selStart));
    r.text += text.substr(size_t(selEnd));
    if (m_nMaxLength != 0 && int(r.text.size()) > m_nMaxLength)
        return std::nullopt;
    r.caret = selStart + 1;
    return r;
}

bool GridCellFilter::AcceptsChar(char ch, const std::string& candidate) const {
    switch (m_chValueType) {
    case 'd':
        return std::isdigit(static_cast<unsigned char>(ch)) != 0;
    case 'f':
        return IsAcceptable(candidate);
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------
// Drop list

GridDropListModel::GridDropListModel(const std::string& choices, int itemHeight, int dropHeight)
    : m_items(SplitEntries(choices)), m_nItemHeight(std::max(1, itemHeight)) {
    // The drop height is the window's; one pixel of border on each side.
    m_nVisibleItems = std::max(1, (dropHeight - 2) / m_nItemHeight);
}

bool GridDropListModel::SetHighlight(int index) {
    if (index != -1 && (index < 0 || index >= ItemCount()))
        return false;
    m_nHighlight = index;
    return true;
}

bool GridDropListModel::GetSelectedText(std::string& text) const {
    const int i = m_nHighlight != -1 ? m_nHighlight : m_nPressed;
    if (i < 0 || i >= ItemCount())
        return false;
    text = m_items[size_t(i)];
    return true;
}

bool GridDropListModel::FindPrefix(std::string& text, bool select) {
    if (!text.empty()) {
        for (int i = 0; i < ItemCount(); ++i) {
            if (!StartsWithIgnoringCase(m_items[size_t(i)], text))
                continue;
            if (select) {
                text = m_items[size_t(i)];
                m_nHighlight = i;
            }
            if (HasScrollBar())
                SetScrollPos(std::min(i, ScrollMax() - ScrollPage() + 1));
            return true;
        }
    }
    m_nHighlight = -1;
    if (HasScrollBar())
        SetScrollPos(0);
    return false;
}

void GridDropListModel::EnsureHighlightVisible() {
    if (!HasScrollBar())
        return;
    if (m_nHighlight < 0) {
        SetScrollPos(0);
        return;
    }
    if (m_nHighlight >= m_nScrollPos && m_nHighlight < m_nScrollPos + ScrollPage())
        return;
    SetScrollPos(m_nHighlight >= m_nScrollPos ? m_nHighlight + 1 - ScrollPage() : m_nHighlight);
}

void GridDropListModel::SetScrollPos(int pos) {
    m_nScrollPos = std::clamp(pos, 0, std::max(0, ScrollMax() - ScrollPage() + 1));
}

void GridDropListModel::Scroll(ScrollCode code, int pos) {
    if (pos == 0x7FFF) {
        if (code == ScrollCode::PageUp)
            m_nHighlight = m_nHighlight < 0 ? 0 : std::max(0, m_nHighlight - m_nVisibleItems);
        else if (code == ScrollCode::PageDown)
            m_nHighlight =
                m_nHighlight < 0 ? ItemCount() - 1 : std::min(m_nHighlight + m_nVisibleItems, ItemCount() - 1);
        else
            return;
        EnsureHighlightVisible();
        return;
    }
    switch (code) {
    case ScrollCode::LineUp: SetScrollPos(m_nScrollPos - 1); break;
    case ScrollCode::PageUp: SetScrollPos(m_nScrollPos - ScrollPage()); break;
    case ScrollCode::LineDown: SetScrollPos(m_nScrollPos + 1); break;
    case ScrollCode::PageDown: SetScrollPos(m_nScrollPos + ScrollPage()); break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: SetScrollPos(pos); break;
    default: break;
    }
}

int GridDropListModel::ItemAt(int y) const {
    if (y < 0)
        return -1;
    const int i = m_nScrollPos + y / m_nItemHeight;
    return i < ItemCount() ? i : -1;
}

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
    if (cols <= 0 || rows <= 0 || fixedCols < 0 || fixedRows < 0 || fixedCols >= cols || fixedRows >= rows)
        return false;
    m_nCols = cols;
    m_nRows = rows;
    m_nFixedCols = fixedCols;
    m_nFixedRows = fixedRows;
    m_nFontHeight = std::max(1, fontHeight);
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
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            m_cells.push_back(DefaultCell(c, r));
    m_nCurCol = m_nFirstVisibleCol = m_nMoveCol = fixedCols;
    m_nCurRow = m_nFirstVisibleRow = m_nMoveRow = fixedRows;
    m_rcSel = {fixedCols, fixedCols, fixedRows, fixedRows};
    m_nSelMode = SelectionMode::kBlock;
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
    m_nMoveCol = m_nCurCol == block.left ? block.right : block.left;
    m_nMoveRow = m_nCurRow == block.top ? block.bottom : block.top;
}

bool GridModel::SetCellText(int col, int row, const std::string& text) {
    if (!IsValidCell(col, row))
        return false;
    CellAt(col, row).text = text;
    return true;
}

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

bool GridModel::SetCellValue(int col, int row, double value) {
    if (!IsValidCell(col, row))
        return false;
    const std::optional<std::string> text = FormatCellValue(CellAt(col, row).format, value);
    if (!text)
        return false;
    return SetCellText(col, row, *text);
}

bool GridModel::SetCellTextParsed(int col, int row, const std::string& text) {
    if (!IsValidCell(col, row))
        return false;
    const std::string& format = CellAt(col, row).format;
    const char last = format.empty() ? 's' : format.back();
    if (last == 'd' || last == 'f')
        return SetCellValue(col, row, LeadingDouble(text));
    return SetCellText(col, row, text);
}

bool GridModel::SetCellAlignment(int col, int row, int align) {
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
    if (type >= CellType::kEditDrop && type <= CellType::kStepChoice) {
        if (list < 0 || list > ChoiceListCount())
            return false;
        CellAt(col, row).list = list;
    }
    CellAt(col, row).type = type;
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

void GridModel::SetCellFlags(int col, int row, int flags) {
    if (IsValidCell(col, row))
        CellAt(col, row).flags = flags;
}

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
    return &m_choiceLists[size_t(list) - 1];
}

int GridModel::ListDropHeight(int list) const {
    return list >= 1 && list <= ChoiceListCount() ? m_listDropHeights[size_t(list) - 1] : 0;
}

int GridModel::ChoiceIndexIn(const std::string& list, const std::string& text) {
    size_t p = std::string::npos;
    const size_t inner = list.find("\n" + text + "\n");
    if (inner != std::string::npos)
        p = inner + 1;
    else if (list == text || list.starts_with(text + "\n"))
        p = 0;
    else if (list.size() > text.size() && list.ends_with("\n" + text))
        p = list.size() - text.size();
    if (p == std::string::npos)
        return -1;
    return int(std::count(list.begin(), list.begin() + std::ptrdiff_t(p), '\n'));
}

int GridModel::GetChoiceIndex(int col, int row, const std::string& text) const {
    const std::string* list = CellChoices(col, row);
    return list ? ChoiceIndexIn(*list, text) : -1;
}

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
    if (type >= CellType::kEditDrop && type <= CellType::kStepChoice)
        CellAt(col, row).list = 0;
    CellAt(col, row).bkColor = m_crCellBk;
    return true;
}

// The number at the start of a text, as the C library's atof reads it in the
// C locale (blanks, an optional sign); 0 when there is none.
double GridModel::LeadingDouble(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\n\r\f\v");
    if (i == std::string::npos)
        return 0.0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (first == last || *first == '+' || *first == '-')
        return 0.0;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ptr == first || ec == std::errc::invalid_argument)
        return 0.0;
    if (ec == std::errc::result_out_of_range)
        v = HUGE_VAL; // from_chars leaves v alone; an overflow reads as the largest value
    return negative ? -v : v;
}

int GridModel::LeadingInt(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\n\r\f\v");
    if (i == std::string::npos)
        return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -v : v);
}

double GridModel::CellDouble(int col, int row, const std::string& text) const {
    if (!IsValidCell(col, row))
        return 0.0;
    if (GetCellValueType(int(At(col, row))) == CellValueType::kText)
        return 0.0;
    return LeadingDouble(text);
}

std::optional<std::string> GridModel::ChoiceText(int col, int row, int index) const {
    const std::string* list = CellChoices(col, row);
    if (!list)
        return std::nullopt;
    if (index < 0)
        return std::string();
    const std::vector<std::string> items = SplitEntries(*list);
    return items[size_t(std::min(index, int(items.size()) - 1))];
}

std::optional<std::string> GridModel::StepChoiceText(int col, int row, const std::string& text) const {
    const std::string* list = CellChoices(col, row);
    if (!list)
        return std::nullopt;
    const std::vector<std::string> items = SplitEntries(*list);
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if (items[i] == text)
            return items[i + 1];
    return items.front();
}

int GridModel::GetCellValueType(int cellIndex) const {
    if (cellIndex < 0 || size_t(cellIndex) >= m_cells.size())
        return CellValueType::kNone;
    const std::string& format = m_cells[size_t(cellIndex)].format;
    if (format.empty())
        return CellValueType::kNone;
    switch (format.back()) {
    case 'd': return CellValueType::kInteger;
    case 'f': return CellValueType::kReal;
    case 's': return CellValueType::kText;
    default: return CellValueType::kNone;
    }
}

bool GridModel::ValidateText(int col, const std::string& text, int valueType) const {
    const bool limits = ColumnLimitsOn() && col >= 0 && col < m_nCols;
    if (valueType == CellValueType::kText)
        return true;
    if (limits && valueType == CellValueType::kInteger) {
        const int v = LeadingInt(text);
        if (LimitToInt(m_colMin[size_t(col)]) <= v && v <= LimitToInt(m_colMax[size_t(col)]))
            return true;
    } else if (limits && valueType == CellValueType::kReal) {
        const double v = LeadingDouble(text);
        if (m_colMin[size_t(col)] - kLimitTolerance < v && v < m_colMax[size_t(col)] + kLimitTolerance)
            return true;
    }
    return !ColumnLimitsOn();
}

bool GridModel::ValidateCell(int col, int row, int valueType) const {
    if (!IsValidCell(col, row))
        return !ColumnLimitsOn();
    return ValidateText(col, CellAt(col, row).text, valueType);
}

bool GridModel::ShowsRed(int col, int row, const std::string& text) const {
    if (!IsEditableInPlace(col, row))
        return false;
    return !ValidateText(col, text, GetCellValueType(int(At(col, row))));
}

std::vector<std::pair<int, int>> GridModel::ClearSelectedCells() {
    std::vector<std::pair<int, int>> cleared;
    const GridRange s = m_rcSel;
    if (s.left == s.right && s.top == s.bottom)
        return cleared;
    for (int c = std::max(0, s.left); c <= std::min(s.right, m_nCols - 1); ++c)
        for (int r = std::max(0, s.top); r <= std::min(s.bottom, m_nRows - 1); ++r)
            if (IsEditableInPlace(c, r)) {
                CellAt(c, r).text.clear();
                cleared.emplace_back(c, r);
            }
    return cleared;
}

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

int GridModel::TotalWidth() const {
    int w = m_nCols > 0 ? m_colLine[size_t(m_nCols)] : 0;
    for (int c = 0; c < m_nCols; ++c)
        w += m_colWidth[size_t(c)] + m_colLine[size_t(c)];
    return w;
}

int GridModel::TotalHeight() const {
    int h = m_nRows > 0 ? m_rowLine[size_t(m_nRows)] : 0;
    for (int r = 0; r < m_nRows; ++r)
        h += m_rowHeight[size_t(r)] + m_rowLine[size_t(r)];
    return h;
}

void GridModel::RecalcFixedEdges() {
    if (!IsCreated() && m_colLine.empty())
        return;
    int x = 0;
    for (int c = 0; c < m_nFixedCols; ++c)
        x += m_colWidth[size_t(c)] + m_colLine[size_t(c)];
    m_nFixedRight = x + m_colLine[size_t(m_nFixedCols)] - 1;
    int y = 0;
    for (int r = 0; r < m_nFixedRows; ++r)
        y += m_rowHeight[size_t(r)] + m_rowLine[size_t(r)];
    m_nFixedBottom = y + m_rowLine[size_t(m_nFixedRows)] - 1;
}

int GridModel::DecideScrollBars(int outerWidth, int outerHeight) {
    const bool tall = TotalHeight() > outerHeight;
    if (TotalWidth() > outerWidth)
        m_nScrollBars = tall ? 3 : 0;
    else
        m_nScrollBars = tall ? 1 : -1;
    RecalcFixedEdges();
    return m_nScrollBars;
}

void GridModel::SetScrollRanges(int clientWidth, int clientHeight) {
    if (!IsCreated())
        return;
    if (m_nScrollBars == 0 || m_nScrollBars == 3) {
        // The largest first column that still fills the view: going left
        // from the last column, the first one that no longer fits is k + 1.
        int a = m_nFixedRight - 1;
        int k1 = m_nFixedCols - 1;
        for (int c = m_nCols - 1; c >= m_nFixedCols; --c) {
            a += m_colWidth[size_t(c)] + m_colLine[size_t(c) + 1];
            if (a > clientWidth) {
                k1 = c;
                break;
            }
        }
        m_nHScrollMax = std::clamp(k1 + 1, m_nFixedCols, m_nCols - 1);
        m_nFirstVisibleCol = std::clamp(m_nFirstVisibleCol, m_nFixedCols, m_nHScrollMax);
    } else {
        m_nHScrollMax = m_nFixedCols;
        m_nFirstVisibleCol = m_nFixedCols;
    }
    if (m_nScrollBars == 1 || m_nScrollBars == 3) {
        int a = m_nFixedBottom - 1;
        int k1 = m_nFixedRows - 1;
        for (int r = m_nRows - 1; r >= m_nFixedRows; --r) {
            a += m_rowHeight[size_t(r)] + m_rowLine[size_t(r) + 1];
            if (a > clientHeight) {
                k1 = r;
                break;
            }
        }
        m_nVScrollMax = std::clamp(k1 + 1, m_nFixedRows, m_nRows - 1);
        m_nFirstVisibleRow = std::clamp(m_nFirstVisibleRow, m_nFixedRows, m_nVScrollMax);
    } else {
        m_nVScrollMax = m_nFixedRows;
        m_nFirstVisibleRow = m_nFixedRows;
    }
}

void GridModel::SetFirstVisible(int col, int row) {
    if (!IsCreated())
        return;
    m_nFirstVisibleCol = std::clamp(col, m_nFixedCols, m_nCols - 1);
    m_nFirstVisibleRow = std::clamp(row, m_nFixedRows, m_nRows - 1);
}

void GridModel::UpdateLastVisible(int clientWidth, int clientHeight) {
    if (!IsCreated())
        return;
    int a = m_nFixedRight;
    m_nLastVisibleCol = m_nCols - 1;
    for (int c = m_nFirstVisibleCol; c < m_nCols; ++c) {
        a += m_colWidth[size_t(c)] + m_colLine[size_t(c) + 1];
        if (a > clientWidth + 1) {
            m_nLastVisibleCol = c - 1;
            break;
        }
    }
    a = m_nFixedBottom;
    m_nLastVisibleRow = m_nRows - 1;
    for (int r = m_nFirstVisibleRow; r < m_nRows; ++r) {
        a += m_rowHeight[size_t(r)] + m_rowLine[size_t(r) + 1];
        if (a > clientHeight + 1) {
            m_nLastVisibleRow = r - 1;
            break;
        }
    }
}

int GridModel::PaintedRight(int clientWidth) const {
    int a = m_nFixedRight;
    for (int c = m_nFirstVisibleCol; c < m_nCols; ++c) {
        a += m_colWidth[size_t(c)] + m_colLine[size_t(c) + 1];
        if (a > clientWidth + 1)
            break;
    }
    return a;
}

int GridModel::PaintedBottom(int clientHeight) const {
    int a = m_nFixedBottom;
    for (int r = m_nFirstVisibleRow; r < m_nRows; ++r) {
        a += m_rowHeight[size_t(r)] + m_rowLine[size_t(r) + 1];
        if (a > clientHeight + 1)
            break;
    }
    return a;
}

int GridModel::Offset(const Axis& a, int index) {
    if (index < a.fixedCount) {
        int p = a.line[0] - 1;
        for (int i = 0; i < index; ++i)
            p += a.step(i);
        return p;
    }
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
    return m_nFirstVisibleCol <= col && col <= m_nLastVisibleCol + 1 && m_nFirstVisibleRow <= row &&
           row <= m_nLastVisibleRow + 1;
}

bool GridModel::GetCellRect(int col, int row, GridPixelRect& rect, bool withLines) const {
    if (!IsCellInView(col, row))
        return false;
    const Cell& c = CellAt(col, row);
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
    Anchor(c, r);
    col = c;
    row = r;
    return true;
}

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

int GridModel::VScrollTarget(ScrollCode code, int pos, int clientHeight) const {
    const int first = m_nFirstVisibleRow;
    const int min = VScrollMin(), max = VScrollMax();
    switch (code) {
    case ScrollCode::LineUp: return first > min ? first - 1 : first;
    case ScrollCode::LineDown: return first < max ? first + 1 : first;
    case ScrollCode::PageUp: {
        int a = clientHeight - m_nFixedBottom + 2;
        for (int r = first - 1; r >= m_nFixedRows; --r) {
            a -= m_rowHeight[size_t(r)] + m_rowLine[size_t(r) + 1];
            if (a <= 0)
                return std::max(r + 1, m_nFixedRows);
        }
        return m_nFixedRows;
    }
    case ScrollCode::PageDown: return std::min(m_nLastVisibleRow + 1, max);
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return std::clamp(pos, min, max);
    case ScrollCode::Top: return min;
    case ScrollCode::Bottom: return max;
    default: return first;
    }
}

int GridModel::HScrollTarget(ScrollCode code, int pos, int clientWidth) const {
    const int first = m_nFirstVisibleCol;
    const int min = HScrollMin(), max = HScrollMax();
    switch (code) {
    case ScrollCode::LineUp: return first > min ? first - 1 : first;
    case ScrollCode::LineDown: return first < max ? first + 1 : first;
    case ScrollCode::PageUp: {
        int a = clientWidth - m_nFixedRight + 2;
        for (int c = first - 1; c >= m_nFixedCols; --c) {
            a -= m_colWidth[size_t(c)] + m_colLine[size_t(c) + 1];
            if (a <= 0)
                return std::max(c + 1, m_nFixedCols);
        }
        return m_nFixedCols;
    }
    case ScrollCode::PageDown: return std::min(m_nLastVisibleCol + 1, max);
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return std::clamp(pos, min, max);
    case ScrollCode::Top: return min;
    case ScrollCode::Bottom: return max;
    default: return first;
    }
}

// ---------------------------------------------------------------------------
// Keyboard targets

bool GridModel::IsSuitable(int col, int row) const {
    return IsValidCell(col, row) && CellAt(col, row).type != CellType::kReadOnly;
}

int GridModel::FindNextCell(int col, int row, GridKey key) const {
    switch (key) {
    case GridKey::Left:
        if (row < 0 || row >= m_nRows)
            return col;
        for (int c = std::min(col, m_nCols) - 1; c >= m_nFixedCols; --c)
            if (IsSuitable(c, row) && CellAt(c, row).width != 0)
                return c;
        return col;
    case GridKey::Right:
        if (row < 0 || row >= m_nRows)
            return col;
        for (int c = std::max(col + 1, m_nFixedCols); c < m_nCols; ++c)
            if (IsSuitable(c, row) && CellAt(c, row).width != 0)
                return c;
        return col;
    case GridKey::Up:
        if (col < 0 || col >= m_nCols)
            return row;
        for (int r = std::min(row, m_nRows) - 1; r >= m_nFixedRows; --r)
            if (IsSuitable(col, r) && CellAt(col, r).height != 0)
                return r;
        return row;
    case GridKey::Down:
        if (col < 0 || col >= m_nCols)
            return row;
        for (int r = std::max(row + 1, m_nFixedRows); r < m_nRows; ++r)
            if (IsSuitable(col, r) && CellAt(col, r).height != 0)
                return r;
        return row;
    default: return 0;
    }
}

bool GridModel::PageUpTarget(int clientHeight, int& row) const {
    const int cur = m_nCurRow, col = m_nCurCol;
    int a = m_nFixedBottom;
    int k = cur;
    for (int r = cur - 1; r >= m_nFixedRows; --r) {
        a += m_rowHeight[size_t(r)] + m_rowLine[size_t(r) + 1];
        if (a > clientHeight)
            break;
        k = r;
    }
    int target = FindNextCell(col, k - 1, GridKey::Down);
    if (target >= cur)
        target = FindNextCell(col, cur, GridKey::Up);
    if (target < m_nFixedRows || target >= m_nRows || target == cur)
        return false;
    row = target;
    return true;
}

bool GridModel::PageDownTarget(int clientHeight, int& row) const {
    const int cur = m_nCurRow, col = m_nCurCol;
    int a = m_nFixedBottom;
    int m = cur;
    for (int r = cur + 1; r < m_nRows; ++r) {
        a += m_rowHeight[size_t(r)] + m_rowLine[size_t(r) + 1];
        if (a > clientHeight)
            break;
        m = r;
    }
    int target = FindNextCell(col, m + 1, GridKey::Up);
    if (target <= cur)
        target = FindNextCell(col, cur, GridKey::Down);
    if (target < m_nFixedRows || target >= m_nRows || target == cur)
        return false;
    row = target;
    return true;
}

bool GridModel::CtrlPageUpTarget(int clientWidth, int& col) const {
    const int cur = m_nCurCol, row = m_nCurRow;
    int k = cur + 1;
    if (cur <= m_nFixedCols) {
        k = m_nFixedCols;
    } else {
        int a = m_nFixedRight;
        for (int c = cur; c >= m_nFixedCols; --c) {
            a += m_colWidth[size_t(c)] + m_colLine[size_t(c) + 1];
            if (a > clientWidth)
                break;
            k = c;
        }
    }
    int target = FindNextCell(k - 1, row, GridKey::Right);
    if (target >= cur)
        target = FindNextCell(cur, row, GridKey::Left);
    if (target < m_nFixedCols || target >= m_nCols || target == cur)
        return false;
    col = target;
    return true;
}

bool GridModel::CtrlPageDownTarget(int clientWidth, int& col) const {
    const int cur = m_nCurCol, row = m_nCurRow;
    int a = m_nFixedRight;
    int m = cur;
    for (int c = cur + 1; c < m_nCols; ++c) {
        a += m_colWidth[size_t(c)] + m_colLine[size_t(c) + 1];
        if (a > clientWidth)
            break;
        m = c;
    }
    int target = FindNextCell(m + 1, row, GridKey::Left);
    if (target <= cur)
        target = FindNextCell(cur, row, GridKey::Right);
    if (target < m_nFixedCols || target >= m_nCols || target == cur)
        return false;
    col = target;
    return true;
}

bool GridModel::HomeTarget(int& col) const {
    const int c = FindNextCell(m_nFixedCols - 1, m_nCurRow, GridKey::Right);
    if (c < m_nFixedCols || c >= m_nCols)
        return false;
    col = c;
    return true;
}

bool GridModel::EndTarget(int& col) const {
    const int c = FindNextCell(m_nCols, m_nCurRow, GridKey::Left);
    if (c < m_nFixedCols || c >= m_nCols)
        return false;
    col = c;
    return true;
}

bool GridModel::CtrlUpTarget(int& row) const {
    const int r = FindNextCell(m_nCurCol, m_nFixedRows - 1, GridKey::Down);
    if (r < m_nFixedRows || r >= m_nRows)
        return false;
    row = r;
    return true;
}

bool GridModel::CtrlDownTarget(int& row) const {
    const int r = FindNextCell(m_nCurCol, m_nRows, GridKey::Up);
    if (r < m_nFixedRows || r >= m_nRows)
        return false;
    row = r;
    return true;
}

bool GridModel::CtrlHomeTarget(int& col, int& row) const {
    for (int c = m_nFixedCols; c < m_nCols; ++c) {
        const int r = FindNextCell(c, m_nFixedRows - 1, GridKey::Down);
        if (r < m_nFixedRows || r >= m_nRows)
            return false;
        // Without fixed rows row 0 is passed over, as the heading row would be.
        if (m_nFixedRows == 0 && r == 0)
            continue;
        col = c;
        row = r;
        return true;
    }
    return false;
}

bool GridModel::CtrlEndTarget(int& col, int& row) const {
    for (int c = m_nCols - 1; c >= m_nFixedCols; --c) {
        const int r = FindNextCell(c, m_nRows, GridKey::Up);
        if (r < m_nFixedRows || r >= m_nRows)
            return false;
        if (m_nFixedRows == 0 && r == 0)
            continue;
        col = c;
        row = r;
        return true;
    }
    return false;
}

void GridModel::ArrowTarget(GridKey key, int& col, int& row) const {
    col = m_nCurCol;
    row = m_nCurRow;
    if (key == GridKey::Up || key == GridKey::Down) {
        row = FindNextCell(col, row, key);
        return;
    }
    col = FindNextCell(col, row, key);
    while (row > m_nFixedRows && IsValidCell(col, row) && CellAt(col, row).height == 0)
        --row;
}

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
        c = IsSuitableForTab(edge, r) ? edge : NextTabColumn(edge, r, key);
        if (c != -1) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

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

// ---------------------------------------------------------------------------
// Sizes and merges

bool GridModel::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= m_nCols || width <= 0 || m_colWidth[size_t(col)] == width)
        return false;
    const int d = width - m_colWidth[size_t(col)];
    m_colWidth[size_t(col)] = width;
    for (int r = 0; r < m_nRows; ++r) {
        int c = col;
        while (c > 0 && CellAt(c, r).width == 0)
            --c;
        if (CellAt(c, r).width != 0)
            CellAt(c, r).width += d;
    }
    RecalcFixedEdges();
    return true;
}

bool GridModel::SetRowHeight(int row, int height) {
    if (row < 0 || row >= m_nRows || height <= 0 || m_rowHeight[size_t(row)] == height)
        return false;
    const int d = height - m_rowHeight[size_t(row)];
    m_rowHeight[size_t(row)] = height;
    for (int c = 0; c < m_nCols; ++c) {
        int r = row;
        while (r > 0 && CellAt(c, r).height == 0)
            --r;
        if (CellAt(c, r).height != 0)
            CellAt(c, r).height += d;
    }
    RecalcFixedEdges();
    return true;
}

bool GridModel::MergeCells(int col1, int row1, int col2, int row2) {
    if (col2 < col1 || row2 < row1 || (col1 == col2 && row1 == row2) || col1 < 0 || col2 >= m_nCols || row1 < 0 ||
        row2 >= m_nRows)
        return false;
    if ((col1 < m_nFixedCols && m_nFixedCols <= col2) || (row1 < m_nFixedRows && m_nFixedRows <= row2))
        return false;
    for (int c = col1; c <= col2; ++c)
        for (int r = row1; r <= row2; ++r) {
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
        origin.width += CellAt(c, row1).width + m_colLine[size_t(c)];
        CellAt(c, row1).width = 0;
    }
    for (int r = row1 + 1; r <= row2; ++r) {
        origin.height += CellAt(col1, r).height + m_rowLine[size_t(r)];
        CellAt(col1, r).height = 0;
    }
    for (int c = col1 + 1; c <= col2; ++c)
        for (int r = row1 + 1; r <= row2; ++r) {
            CellAt(c, r).width = 0;
            CellAt(c, r).height = 0;
        }
    origin.rightLine = m_colLine[size_t(col2) + 1];
    origin.bottomLine = m_rowLine[size_t(row2) + 1];
    return true;
}

GridRange GridModel::MergedBlock(int col, int row) const {
    GridRange b{col, col, row, row};
    if (!IsValidCell(col, row))
        return b;
    while (b.right + 1 < m_nCols && CellAt(b.right + 1, row).width == 0)
        ++b.right;
    while (b.bottom + 1 < m_nRows && CellAt(col, b.bottom + 1).height == 0)
        ++b.bottom;
    return b;
}

bool GridModel::UnmergeCells(int col, int row) {
    if (!IsValidCell(col, row) || IsCovered(col, row))
        return false;
    GridRange b = MergedBlock(col, row);
    if (col == m_nCols - 1) {
        if (row + 1 >= m_nRows || CellAt(col, row + 1).height != 0)
            return false;
    } else if (row == m_nRows - 1) {
        if (CellAt(col + 1, row).width != 0)
            return false;
    }
    for (int c = b.left; c <= b.right; ++c)
        for (int r = b.top; r <= b.bottom; ++r) {
            Cell& cell = CellAt(c, r);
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
    const bool allCols = cols <= 0 || cols >= m_nCols;
    const bool allRows = rows <= 0 || rows >= m_nRows;
    const int nc = allCols ? m_nCols : cols;
    const int nr = allRows ? m_nRows : rows;
    for (int r = 0; r < nr; ++r)
        s.height += m_rowHeight[size_t(r)] + m_rowLine[size_t(r)];
    s.height += m_rowLine[size_t(nr)];
    if (m_nScrollBars == 0 || m_nScrollBars == 3 || !allCols)
        s.height += m.hScrollHeight + m_rowLine[0];
    for (int c = 0; c < nc; ++c)
        s.width += m_colWidth[size_t(c)] + m_colLine[size_t(c)];
    s.width += m_colLine[size_t(nc)];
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

bool GridModel::MoveRows(int dstRow, int srcRow, int count) {
    if (count < 0 || dstRow == srcRow || dstRow < 0 || srcRow < 0 || dstRow + count > m_nRows ||
        srcRow + count > m_nRows)
        return false;
    // Copying from the far end first keeps overlapping ranges whole.
    const bool down = dstRow > srcRow;
    for (int c = 0; c < m_nCols; ++c)
        for (int i = 0; i < count; ++i) {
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
    if (row < 0 || count < 0 || row >= m_nRows || count > m_nRows - row || m_nRows - count <= m_nFixedRows)
        return false;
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
    m_rowHeight.resize(size_t(rows), m_nDefRowHeight);
    m_rowLine.resize(size_t(rows) + 1, kDefLineWidth);
    for (int c = 0; c < m_nCols; ++c)
        for (int r = 0; r < rows; ++r)
            cells.push_back(r < oldRows ? CellAt(c, r) : DefaultCell(c, r));
    m_nRows = rows;
    m_cells = std::move(cells);
    const int last = rows - 1;
    m_nCurRow = std::min(m_nCurRow, last);
    m_rcSel.top = std::min(m_rcSel.top, last);
    m_rcSel.bottom = std::min(m_rcSel.bottom, last);
    m_nMoveRow = std::min(m_nMoveRow, last);
    m_nFirstVisibleRow = std::min(m_nFirstVisibleRow, last);
    return true;
}
