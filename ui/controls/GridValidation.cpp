/*
 * Converts between numbers, cell texts and drop list entries, and decides what may be typed or
 * stored. A cell's format steers this: its last letter gives the kind of value, its digits the
 * width and precision. Numbers pass through FormatCellValue on their way to SetCellText;
 * LeadingDouble and LeadingInt read texts back and yield 0 where no number is found.
 * GridCellFilter judges a text while it is being typed, ValidateText holds it against the column's
 * limits, and GridDropListModel keeps the highlight and scroll position of a list.
 */
#include "ui/controls/GridModel.h"

// The grid's values: number formats, the editor's filter, the drop list,
// parsing and the limits a value is checked against.

#include "data/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

// Real-value limits of a column are strict with this margin.
static constexpr double kLimitTolerance = 1e-8;
// Widths and precisions beyond these are no format any screen gives.
static constexpr int kMaxFormatNumber = 64;

// ---------------------------------------------------------------------------
// Number formats

namespace {

// Width and precision stay as digit strings because their spelling matters: "05" asks for zero
// padding, which the number 5 would no longer show.
struct ParsedFormat {
    bool plus = false;
    std::string width;     // digits as given
    std::string precision; // digits after ".", empty for none
    // Kept apart from precision, since "5.f" has a point without digits and prints no decimals,
    // while "5f" has no point and gets printf's default of six.
    bool hasPoint = false;
    char type = 's';
    bool valid = false;
};

// "+5.2f" -> plus, width 5, precision 2, type f. Anything else than optional
// "+", digits, optional "." and digits, then one letter is no number format.
ParsedFormat ParseFormat(const std::string& format) {
    ParsedFormat f;
    // An empty format is read as "s", so that the first and last characters below exist.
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
    // Exactly one letter must remain after the number part. For "+5.2f" i stops at 4 and the size
    // is 5, so it matches.
    f.valid = i + 1 == fmt.size() && (f.type == 'd' || f.type == 'f' || f.type == 's') && f.width.size() < 3 &&
              f.precision.size() < 3;
    return f;
}

// Expects digits only and gives 0 for none. The cap is tested inside the loop, so a long string
// cannot overflow: "999" reaches 99 and returns 64.
int DigitsValue(const std::string& digits) {
    int v = 0;
    for (char ch : digits) {
        v = v * 10 + (ch - '0');
        if (v > kMaxFormatNumber)
            return kMaxFormatNumber;
    }
    return v;
}

// Prints twice: the first call only measures, the second writes. The buffer has one extra byte for
// the terminating zero, which the final resize cuts off again.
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
    // A text format or an invalid one falls back to "%f", six decimals.
    const ParsedFormat f = ParseFormat(format);
    if (!f.valid || f.type == 's')
        return PrintTo("%f", value);
    // Tested before any rounding, so even -0.4 is refused by a "+" format of type d, though it
    // would truncate to 0.
    if (f.plus && value < 0.0)
        return std::nullopt;
    // Built by appending: g++ 12 warns falsely on a literal + std::string here.
    std::string conversion = "%";
    // The zero is added by itself because DigitsValue drops it. "05d" becomes "%05lld" and prints
    // 42 as 00042; without it the padding would be blanks, which are trimmed away.
    if (f.width.size() > 1 && f.width[0] == '0')
        conversion += '0';
    if (!f.width.empty())
        conversion += std::to_string(DigitsValue(f.width));
    if (f.type == 'f') {
        if (f.hasPoint)
            conversion += '.' + std::to_string(DigitsValue(f.precision));
        conversion += "f";
        // Moved off zero first, so that 2.675 prints as 2.68 and not as the binary's 2.67.
        const double biased = AddRoundingBias(value);
        return TrimLeadingBlanks(PrintTo(conversion.c_str(), biased));
    }
    // Truncated toward zero; values beyond the range of a long long (or no
    // number at all) are held at its ends rather than left undefined.
    long long whole = 0;
    // A NaN fails each comparison and would reach the cast, so it is caught first. The bounds lie
    // just inside the long long range, which keeps the cast defined.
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

// Cuts toward zero, 2.9 to 2 and -2.9 to -2, and holds values beyond the int range at its ends,
// where a plain cast would be undefined.
int LimitToInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

// The result holds at least one entry, even for an empty string, and callers index it relying on
// that. A newline at the end adds an empty last entry: "a\nb\n" gives three.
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

// Case is ignored for ASCII letters only. Bytes from 0x80 up are parts of multi-byte characters
// and must match exactly. An empty prefix matches any entry.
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
    // A maximum length of 0 means no limit. "+5.2f" gives length 5 and type f; a last letter other
    // than d or f counts as text.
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

// Judges the whole text as it would stand after the edit, not the single character. An empty text
// passes, so the user can clear the cell.
bool GridCellFilter::IsAcceptable(const std::string& candidate) const {
    if (candidate.empty() || m_strFormat.empty())
        return true;
    if (m_strFormat.back() == 's') {
        // A text's width is the bytes of its CP932 form that its record
        // stores, a full-width character counting two: what passes it would
        // be stored cut.
        if (m_nMaxLength <= 0)
            return true;
        std::string bytes;
        return halvane::text::utf8ToCp932(candidate, bytes) && int(bytes.size()) <= m_nMaxLength;
    }
    // The sign and the point count towards the length: "-12.5" fills a width of 5.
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
    // Without a point in the format the number of decimals is limited only by the length. With
    // "6.2f", "12.345" has its point at index 2 and three digits after it, so it is refused.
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

// Puts a typed minus at the front wherever the caret stands, and returns nothing when it is
// refused. In "125" with the caret at 2 the result is "-125" with the caret at 3; with the 2
// selected it is "-15" with the caret at 2.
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
    // A second minus is refused unless the selection takes in the first one, which the new one
    // then replaces.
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

// For d only the character counts, for f only the candidate text.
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

// -1 clears the highlight; any other index outside the list is refused and leaves it as it was.
// The list is not scrolled here.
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

// Takes the first entry that begins with text. With select the entry replaces text and is
// highlighted, otherwise the list only scrolls to it. No match, or an empty text, clears the
// highlight and scrolls to the top.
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
    // Scrolls no further than needed. With a page of 5, highlight 7 seen from position 0 gives 3,
    // so it becomes the bottom line; seen from position 10 it gives 7, the top line.
    SetScrollPos(m_nHighlight >= m_nScrollPos ? m_nHighlight + 1 - ScrollPage() : m_nHighlight);
}

void GridDropListModel::SetScrollPos(int pos) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined for
    // reversed bounds.
    m_nScrollPos = std::clamp(pos, 0, std::max(0, ScrollMax() - ScrollPage() + 1));
}

void GridDropListModel::Scroll(ScrollCode code, int pos) {
    // With this position the page codes move the highlight rather than the view. With 5 visible
    // items, page down takes highlight 3 to 8, or to the last entry of a shorter list.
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
    // Needed because division cuts toward zero: without it y = -3 would hit the top item.
    if (y < 0)
        return -1;
    const int i = m_nScrollPos + y / m_nItemHeight;
    return i < ItemCount() ? i : -1;
}

// ---------------------------------------------------------------------------
// Values

bool GridModel::SetCellValue(int col, int row, double value) {
    if (!IsValidCell(col, row))
        return false;
    const std::optional<std::string> text = FormatCellValue(CellAt(col, row).format, value);
    if (!text)
        return false;
    return SetCellText(col, row, *text);
}

// Number formats store the parsed and reformatted value: "12abc" under "5.1f" becomes "12.0", and
// an empty text becomes "0.0".
bool GridModel::SetCellTextParsed(int col, int row, const std::string& text) {
    if (!IsValidCell(col, row))
        return false;
    const std::string& format = CellAt(col, row).format;
    const char last = format.empty() ? 's' : format.back();
    if (last == 'd' || last == 'f')
        return SetCellValue(col, row, LeadingDouble(text));
    return SetCellText(col, row, text);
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
    // from_chars takes a minus of its own, so without this test "--5" would read as 5.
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

// Stops at the first character that is no digit, so "12.7" gives 12. Testing inside the loop keeps
// v from overflowing; for "-2147483648" the early return gives INT_MIN, which is the exact value.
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

// Reads the text passed in, not the stored one, so a caller can ask about a text still being
// edited. Cells of text format count as 0.
double GridModel::CellDouble(int col, int row, const std::string& text) const {
    if (!IsValidCell(col, row))
        return 0.0;
    if (GetCellValueType(int(At(col, row))) == CellValueType::kText)
        return 0.0;
    return LeadingDouble(text);
}

// A cell without a list gives nothing, a negative index an empty text, and an index past the end
// the last entry.
std::optional<std::string> GridModel::ChoiceText(int col, int row, int index) const {
    const std::string* list = CellChoices(col, row);
    if (!list)
        return std::nullopt;
    if (index < 0)
        return std::string();
    const std::vector<std::string> items = SplitEntries(*list);
    return items[size_t(std::min(index, int(items.size()) - 1))];
}

// Steps to the entry after an exact match. From the last entry, or from a text not in the list, it
// goes to the first: in "A\nB\nC", A gives B, while C and X give A.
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

// Text passes regardless of limits. With limits on, other types must match one of the two
// branches, so a value out of range, a cell of no known type or an invalid column fails at the
// last line.
bool GridModel::ValidateText(int col, const std::string& text, int valueType) const {
    const bool limits = ColumnLimitsOn() && col >= 0 && col < m_nCols;
    if (valueType == CellValueType::kText)
        return true;
    if (limits && valueType == CellValueType::kInteger) {
        const int v = LeadingInt(text);
        // Both ends are included, and the limits are truncated like the value: a maximum of 10.8
        // admits 10 and refuses 11.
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
