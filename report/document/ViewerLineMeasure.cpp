#include "report/document/ViewerLineMeasure.h"

#include "platform/Files.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace {

// The viewer's metrics: a unit of external leading adds 0.6 point, a line of
// 10-point type with leading 5 is the report line.
constexpr double kLeadingPoints = 0.6;
constexpr double kReportLinePoints = 10.0 + 5 * kLeadingPoints;
constexpr double kDefaultSize = 10.0;
constexpr double kPointsPerCentimetre = 72.0 / 2.54;
// A line is as tall as its pitch or its ink, whichever is more: the text
// faces stand 1.11 of their size, a formula with scripts 1.2, a fraction
// about 1.2 plus 1.45 for each level of fractions (a root over it reaches as
// high).
constexpr double kTextInk = 1.11;
constexpr double kFormulaBase = 1.2;
constexpr double kFractionLevel = 1.45;
// Figure labels reach a little beyond the drawing's extents, which the
// viewer's frame takes in; without extents the viewer assumes half as high
// as wide.
constexpr double kLabelAllowance = 1.05;
constexpr double kFallbackAspect = 0.5;
constexpr double kMinAspect = 0.05;
constexpr double kMaxAspect = 3.0;

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The number after "key=" up to its ';', or fallback.
double item(std::string_view line, std::string_view key, double fallback) {
    const size_t at = line.find(key);
    if (at == std::string_view::npos)
        return fallback;
    const std::string value(line.substr(at + key.size(), line.find(';', at) - at - key.size()));
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    return end != value.c_str() ? v : fallback;
}

// The line pitch and the size that a font line's items give.
double pitchOf(std::string_view spec, double* size) {
    *size = item(spec, "FontSize=", kDefaultSize);
    if (*size <= 0.0)
        *size = kDefaultSize;
    return (*size + item(spec, "ExternalLeading=", 0.0) * kLeadingPoints) / kReportLinePoints;
}

// How deep fractions nest in a formula: 0 none, 1 a fraction, 2 a fraction
// in a numerator or denominator. The mark-up is ASCII; no byte of a UTF-8
// character is a brace.
int fractionDepth(std::string_view formula) {
    std::vector<int> argsToOpen{0};   // per brace level
    std::vector<bool> isArgument;     // per open brace
    int depth = 0;
    int deepest = 0;
    for (size_t i = 0; i < formula.size(); ++i) {
        if (formula.substr(i, 5) == "@frac") {
            argsToOpen.back() = 2;
            i += 4;
            continue;
        }
        if (formula[i] == '{') {
            const bool argument = argsToOpen.back() > 0;
            if (argument) {
                --argsToOpen.back();
                deepest = std::max(deepest, ++depth);
            }
            isArgument.push_back(argument);
            argsToOpen.push_back(0);
        } else if (formula[i] == '}' && !isArgument.empty()) {
            if (isArgument.back())
                --depth;
            isArgument.pop_back();
            argsToOpen.pop_back();
        }
    }
    return deepest;
}

// The drawing's proportions from the $EXTMIN and $EXTMAX of its header; 0
// when the file or its extents cannot be read.
double extentsAspect(const std::string& path) {
    std::string bytes;
    if (!halvane::files::ReadWholeFile(path, bytes))
        return 0.0;
    // The header's variable, then group code and value lines: 10 x, 20 y.
    const auto corner = [&](std::string_view name, double* x, double* y) {
        size_t at = bytes.find(name);
        if (at == std::string::npos)
            return false;
        const auto nextLine = [&](std::string& line) {
            at = bytes.find('\n', at);
            if (at == std::string::npos)
                return false;
            const size_t end = bytes.find('\n', ++at);
            line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
            return true;
        };
        bool gotX = false;
        bool gotY = false;
        std::string code, value;
        for (int pair = 0; pair < 2 && nextLine(code) && nextLine(value); ++pair) {
            const int c = std::atoi(code.c_str());
            const double v = std::strtod(value.c_str(), nullptr);
            if (c == 10) {
                *x = v;
                gotX = true;
            } else if (c == 20) {
                *y = v;
                gotY = true;
            }
        }
        return gotX && gotY;
    };
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    if (!corner("$EXTMIN", &x0, &y0) || !corner("$EXTMAX", &x1, &y1) || x1 - x0 <= 0.0)
        return 0.0;
    return (y1 - y0) / (x1 - x0);
}

} // namespace

double ViewerLineMeasure::figureLines(std::string_view line) const {
    const size_t nameEnd = line.find(';');
    const std::string name(line.substr(6, nameEnd - 6));   // after "@Grap="
    const double width = item(line, "Width=", 0.0);
    double aspect = kFallbackAspect;
    if (name.find('/') == std::string::npos) {
        if (const double a = extentsAspect(m_folder + name); a > 0.0)
            aspect = a * kLabelAllowance;
    }
    aspect = std::clamp(aspect, kMinAspect, kMaxAspect);
    const double points = width * kPointsPerCentimetre * aspect + item(line, "ExternalLeading=", 0.0) * kLeadingPoints;
    return points / kReportLinePoints;
}

// "Column=n;w1;...;wn;Switch=...": the open table's right edge, and whether
// it stands beside the table closed just before it.
void ViewerLineMeasure::readTableColumns(std::string_view line) {
    int columns = static_cast<int>(item(line, "Column=", 0.0));
    size_t at = line.find(';');
    double cells = 0.0;
    for (; columns > 0 && at != std::string_view::npos; --columns) {
        const size_t end = line.find(';', at + 1);
        const std::string width(line.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
        cells += std::atof(width.c_str());
        at = end;
    }
    m_table.right = m_table.left + cells * m_cellPoints;
    m_beside = m_beside && m_table.left >= m_closed.right;
}

double ViewerLineMeasure::measure(std::string_view line) {
    const bool afterTable = m_closedJustNow;
    m_closedJustNow = false;
    switch (m_block) {
    case Block::TableColumns:
        m_block = Block::TableRows;
        readTableColumns(line);
        return 0.0;
    case Block::TableRows:
        if (startsWith(line, "@Chart_End")) {
            m_block = Block::None;
            m_table.rows = m_rowsSeen;
            // A pair side by side counts as one table to the right.
            if (m_beside)
                m_table = {m_closed.left, m_table.right, std::max(m_closed.rows, m_table.rows)};
            m_closed = m_table;
            m_closedJustNow = true;
            return 0.0;
        }
        // Rows level with the table beside which it stands take no height.
        {
            const bool level = m_beside && m_rowsSeen < m_closed.rows;
            ++m_rowsSeen;
            return level ? 0.0 : m_blockPitch;
        }
    case Block::Formula: {
        if (startsWith(line, "@equation_End")) {
            m_block = Block::None;
            return 0.0;
        }
        const double ink = m_blockSize * (kFormulaBase + kFractionLevel * fractionDepth(line));
        return std::max(m_blockPitch, ink / kReportLinePoints);
    }
    case Block::None:
        break;
    }
    double size = 0.0;
    if (startsWith(line, "@Chart_Begin;")) {
        m_blockPitch = pitchOf(line, &m_blockSize);
        m_block = Block::TableColumns;
        m_cellPoints = m_blockSize * item(line, "Scale=", 1.0) / 2.0;
        m_table = {item(line, "LeftMargin=", 0.0) * m_cellPoints, 0.0, 0};
        m_rowsSeen = 0;
        m_beside = afterTable;   // until its columns show where it ends
        return 0.0;
    }
    if (startsWith(line, "@equation_Begin;")) {
        m_blockPitch = pitchOf(line, &m_blockSize);
        m_block = Block::Formula;
        return 0.0;
    }
    if (startsWith(line, "@Grap="))
        return figureLines(line);
    if (isPageBreak(line))
        return 0.0;
    if (startsWith(line, "@Font;") || startsWith(line, "@Title;")) {
        // The font items end where the text begins.
        const double pitch = pitchOf(line.substr(0, line.find("Text=")), &size);
        return std::max(pitch, size * kTextInk / kReportLinePoints);
    }
    return 1.0;
}
