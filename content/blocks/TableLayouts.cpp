#include "content/blocks/TableLayouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace content {
namespace {

constexpr int kMaxWidths = 14;
// Stands for "the last column of the table" in the rows below.
constexpr int kLast = -2;

struct Widths {
    int count;
    std::array<int, kMaxWidths> w;
};

struct GridRow {
    TableFamily family;
    int number;
    Widths widths;
    int spanFrom = -1;
    int spanTo = -1;
    int ruleFrom = -1;
    int ruleTo = -1;
    int shortFrom = -1;
    int shortTo = -1;
};

constexpr TableFamily kMember = TableFamily::Member;
constexpr TableFamily kList = TableFamily::MemberList;
constexpr TableFamily kValue = TableFamily::Value;
constexpr TableFamily kListing = TableFamily::Listing;
constexpr Widths kWide{8, {3, 11, 24, 12, 12, 12, 12, 6}};
constexpr Widths kNarrowFirst{8, {3, 11, 24, 6, 12, 12, 12, 12}};

constexpr GridRow kGrids[] = {
    {kMember, 0, kWide},
    {kMember, 1, {6, {3, 11, 24, 12, 13, 12}}},
    {kMember, 2, {5, {3, 11, 24, 6, 12}}},
    {kMember, 3, {4, {3, 11, 24, 12}}},
    {kMember, 4, {8, {3, 11, 24, 13, 13, 11, 11, 6}}},
    {kMember, 5, {7, {3, 11, 24, 10, 15, 11, 18}}},
    {kMember, 6, kWide, 3, kLast, 3, kLast, kLast, kLast},
    {kMember, 7, kNarrowFirst, 4, kLast, 4, kLast, kLast, kLast},
    {kMember, 8, kWide, 3, 4, 3, 4, 4, 4},
    {kMember, 9, {8, {3, 11, 24, 12, 12, 15, 10, 6}}},
    {kMember, 10, kWide},
    {kMember, 11, {7, {3, 11, 24, 11, 14, 16, 14}}},
    {kMember, 12, kWide, 3, kLast, 3, kLast, 4, kLast},
    {kMember, 13, kNarrowFirst, 4, kLast, 4, kLast, 5, kLast},
    {kMember, 14, {7, {3, 11, 24, 10, 10, 10, 15}}},
    {kMember, 15, {8, {3, 11, 24, 13, 14, 18, 14, 18}}},
    {kMember, 16, {7, {3, 11, 24, 10, 10, 15, 15}}},
    {kMember, 17, {8, {3, 11, 24, 10, 13, 10, 10, 10}}},
    {kMember, 18, {7, {3, 11, 24, 12, 12, 13, 13}}},
    {kMember, 19, {6, {3, 11, 24, 14, 16, 14}}},
    {kMember, 20, {8, {3, 11, 24, 12, 12, 12, 12, 12}}, 3, 4, 3, 4, 4, 4},
    {kMember, 21, kWide},
    {kMember, 22, {9, {3, 11, 24, 12, 15, 15, 12, 12, 6}}},
    // The deflection rows: M_l, P, L, k, I, the deflection and the verdict.
    {kMember, 23, {10, {3, 11, 24, 11, 10, 9, 8, 14, 10, 6}}},
    {kList, 0, kWide},
    {kList, 1, {5, {3, 11, 24, 12, 13}}},
    {kList, 2, {5, {3, 11, 24, 6, 12}}},
    {kList, 3, {4, {3, 11, 24, 12}}},
    {kList, 4, {8, {3, 11, 24, 13, 13, 11, 11, 6}}},
    {kList, 5, {7, {3, 11, 24, 10, 15, 11, 18}}},
    {kList, 6, kWide, 3, 4, 3, kLast, kLast, kLast},
    {kList, 7, {6, {3, 11, 24, 6, 12, 12}}, 4, 5, 4, kLast, kLast, kLast},
    {kList, 8, kWide, 3, 4, 3, 4, 4, 4},
    {kList, 9, {6, {3, 11, 24, 12, 15, 12}}},
    // Value tables; the soil tables widen with k_H computed from the soil.
    {kValue, 1, {7, {3, 18, 16, 6, 16, 10, 14}}},
    {kValue, 2, {7, {3, 18, 16, 6, 16, 16, 10}}},
    {kValue, 3, {3, {3, 24, 12}}},
    {kValue, 20, {6, {3, 16, 10, 12, 12, 12}}},
    {kValue, 20 + kValueWithKH, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {kValue, 23, {5, {3, 16, 12, 14, 14}}},
    {kValue, 23 + kValueWithKH, {6, {3, 16, 10, 12, 12, 14}}},
    {kValue, 24, {5, {3, 16, 10, 12, 14}}},
    {kValue, 24 + kValueWithKH, {6, {3, 16, 10, 12, 12, 14}}},
    {kValue, 25, {4, {3, 16, 12, 12}}},
    {kValue, 25 + kValueWithKH, {5, {3, 16, 12, 14, 14}}},
    {kValue, 29, {6, {3, 16, 10, 12, 12, 14}}},
    {kValue, 29 + kValueWithKH, {7, {3, 16, 10, 12, 12, 12, 12}}},
    // The live-load results list, and the load tables of the live and
    // arbitrary loads: by loading range (41, 42, the latter with more
    // columns; the printed page narrows both to its width) and by loading
    // position (43).
    {kValue, 7, {8, {3, 18, 16, 6, 11, 10, 11, 13}}},
    {kValue, 41, {10, {3, 16, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {kValue, 42, {11, {3, 16, 10, 10, 9, 9, 9, 9, 9, 9, 9}}},
    {kValue, 43, {10, {3, 10, 10, 10, 10, 10, 10, 10, 10, 10}}},
    // The intensities p1 and p2 of an A/B L-load.
    {kValue, 60, {3, {18, 16, 12}}},
    // The results summary: name, item, symbol, unit, result, remark.
    {kValue, 70, {6, {14, 18, 10, 8, 30, 25}}},
    // The pile's lateral results: the semi-infinite pile with a free and a
    // fixed head, the finite pile's integration constants and results.
    {kValue, 4, {7, {3, 14, 10, 10, 16, 12, 12}}},
    {kValue, 9, {8, {3, 14, 10, 10, 15, 15, 12, 12}}},
    {kValue, 5, {6, {3, 16, 16, 16, 16, 12}}},
    {kValue, 6, {10, {3, 10, 10, 10, 10, 10, 10, 10, 10, 10}}},
    // The input listing's grids.
    {kListing, 0, {3, {3, 14, 14}}},
    {kListing, 1, {4, {3, 14, 14, 14}}},
    {kListing, 2, {2, {3, 14}}},
    {kListing, 3, {5, {40, 10, 10, 10, 10}}},
    {kListing, 4, {9, {3, 14, 8, 8, 14, 10, 10, 10, 10}}},
    {kListing, 5, {10, {3, 14, 8, 8, 8, 8, 10, 10, 10, 10}}},
    // Charts the builder fills whole: symbols, force units and values.
    {TableFamily::Chart, 0, {4, {12, 12, 12, 12}}},
    // Value charts with "No" (a closing "Σ" row ruled off by the emitters).
    {TableFamily::Chart, 1, {3, {3, 24, 12}}},
    {TableFamily::Chart, 2, {7, {3, 18, 16, 6, 16, 10, 14}}},
    // The loading range heads its two columns, across and along.
    {TableFamily::Chart, 3, {7, {3, 18, 16, 6, 16, 16, 10}}, 4, 5, 4, 5, 5, 5},
    // Soil-layer charts by bearing formula kind (a wider form further on with
    // the deformation moduli a computed k_H adds) and skin-friction charts.
    {TableFamily::Chart, 20, {6, {3, 16, 10, 12, 12, 12}}},
    {TableFamily::Chart, 23, {5, {3, 16, 12, 14, 14}}},
    {TableFamily::Chart, 24, {5, {3, 16, 10, 12, 14}}},
    {TableFamily::Chart, 25, {4, {3, 16, 12, 12}}},
    {TableFamily::Chart, 29, {6, {3, 16, 10, 12, 12, 14}}},
    {TableFamily::Chart, 120, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {TableFamily::Chart, 123, {6, {3, 16, 10, 12, 12, 14}}},
    {TableFamily::Chart, 124, {6, {3, 16, 10, 12, 12, 14}}},
    {TableFamily::Chart, 125, {5, {3, 16, 12, 14, 14}}},
    {TableFamily::Chart, 129, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {TableFamily::Chart, 30, {6, {3, 16, 12, 10, 12, 12}}},
    {TableFamily::Chart, 31, {8, {3, 16, 12, 10, 8, 10, 12, 12}}},
    {TableFamily::Chart, 33, {5, {3, 16, 12, 12, 12}}},
    {TableFamily::Chart, 34, {8, {3, 16, 12, 10, 8, 14, 12, 12}}},
    // The main-girder reactions: the governing cases, the loads along a
    // girder (a long train in two halves, the second numbered from 27), the
    // reaction of every girder and the arbitrary-load lists beside their
    // figures.
    {kValue, 8, {10, {3, 12, 12, 12, 12, 12, 12, 12, 12, 12}}},
    {kValue, 10, {9, {3, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {kValue, 44, {9, {3, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {kValue, 250, {7, {8, 12, 12, 12, 12, 12, 12}}},
    {kValue, 251, {3, {4, 9, 9}}},
    {kValue, 252, {3, {4, 18, 9}}},
    {kValue, 253, {4, {4, 18, 9, 9}}},
    // The girder-support and intermediate-pile value tables: a list with its
    // sum, the live-load results list, the dead-load reactions per girder
    // (thirteen columns with the handrail loads), the force tables of a case
    // and the pile's self-weight rows, the entered reactions per girder.
    {kValue, 0, {3, {3, 24, 12}}},
    {kValue, 28, {14, {3, 8, 8, 10, 8, 10, 8, 8, 8, 8, 8, 8, 8, 10}}},
    {kValue, 50, {2, {8, 12}}},
};

int resolve(int column, int last) { return column == kLast ? last : column; }

// Layouts the printed page draws narrower than the viewer document, to keep
// within its width: the load tables by loading range, whose widest forms
// (the deck plates' share a, factor k and product) would run past it, and
// the thirteen dead-load reaction columns with the handrail loads.
struct PrintedWidths {
    TableLayout layout;
    Widths widths;
};
constexpr PrintedWidths kPrintedWidths[] = {
    {{TableFamily::Value, 41}, {10, {3, 16, 10, 10, 10, 10, 10, 10, 8, 8}}},
    {{TableFamily::Value, 42}, {11, {3, 16, 9, 9, 8, 8, 8, 8, 8, 8, 8}}},
    {{TableFamily::Value, 28}, {14, {3, 7, 7, 8, 7, 8, 7, 7, 7, 7, 7, 7, 7, 8}}},
};

// The text of a cell as a number, when it is one whole (blanks around it).
bool numberOf(const std::string& text, double& value) {
    const size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos)
        return false;
    const size_t to = text.find_last_not_of(' ') + 1;
    const std::string trimmed = text.substr(from, to - from);
    if (trimmed.find_first_of("0123456789") == std::string::npos ||
        trimmed.find_first_not_of("+-.0123456789eE") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(trimmed.c_str(), &end);
    return end == trimmed.c_str() + trimmed.size() && std::isfinite(value);
}

// The value in exponent form within room characters: the most digits that
// fit, at least the leading one.
std::string exponentText(double value, size_t room) {
    std::string text;
    for (int digits = 6; digits >= 0; --digits) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*e", digits, value);
        text = buffer;
        if (text.size() <= room)
            break;
    }
    return text.size() < room ? std::string(room - text.size(), ' ') + text : text;
}

} // namespace

bool FindPrintedTableGrid(TableLayout layout, int columns, TableGrid& grid) {
    if (!FindTableGrid(layout, columns, grid))
        return false;
    for (const PrintedWidths& p : kPrintedWidths) {
        if (p.layout == layout)
            grid.widths = std::span<const int>(p.widths.w.data(), static_cast<size_t>(p.widths.count));
    }
    return true;
}

void FitNumbersToColumns(Table& table) {
    TableGrid shown;
    TableGrid printed;
    if (!FindTableGrid(table.layout, table.columns, shown) ||
        !FindPrintedTableGrid(table.layout, table.columns, printed))
        return;
    const auto width = [&](int column) {
        const auto at = [column](const TableGrid& g) {
            return column >= 0 && static_cast<size_t>(column) < g.widths.size() ? g.widths[static_cast<size_t>(column)]
                                                                                 : 0;
        };
        return std::min(at(shown), at(printed));
    };
    for (int r = table.headerRows; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            TableCell& cell = table.at(c, r);
            int room = 0;
            for (int k = c; k <= std::max(c, cell.spanTo); ++k)
                room += width(k);
            room -= 1;
            // Blanks a format pads with are the column's room, not the value's.
            const size_t from = cell.text.find_first_not_of(' ');
            const size_t length = from == std::string::npos ? 0 : cell.text.find_last_not_of(' ') + 1 - from;
            double value = 0.0;
            if (room <= 0 || static_cast<int>(length) <= room || !numberOf(cell.text, value))
                continue;
            cell.text = exponentText(value, static_cast<size_t>(room));
        }
    }
}

bool FindTableGrid(TableLayout layout, int columns, TableGrid& grid) {
    const int last = columns - 1;
    for (const GridRow& row : kGrids) {
        if (row.family != layout.family || row.number != layout.number)
            continue;
        grid.widths = std::span<const int>(row.widths.w.data(), static_cast<size_t>(row.widths.count));
        grid.spanFrom = resolve(row.spanFrom, last);
        grid.spanTo = resolve(row.spanTo, last);
        grid.ruleFrom = resolve(row.ruleFrom, last);
        grid.ruleTo = resolve(row.ruleTo, last);
        grid.shortFrom = resolve(row.shortFrom, last);
        grid.shortTo = resolve(row.shortTo, last);
        return true;
    }
    return false;
}

double TableFitScale(std::span<const int> widths, double areaCells) {
    // Below a quarter the type could not be read; such a table is a fault of
    // its layout, and a quarter still shows it whole.
    constexpr double kLeast = 0.25;
    int cells = 0;
    for (int w : widths)
        cells += std::max(w, 0);
    if (cells <= 0 || cells <= areaCells)
        return 1.0;
    return std::max(kLeast, areaCells / cells);
}

std::vector<int> LegendPulls(const std::vector<Block>& blocks,
                             const std::function<int(const std::string&)>& widthOf, double areaCells) {
    std::vector<int> pulls(blocks.size(), 0);
    for (size_t i = 0; i < blocks.size();) {
        if (blocks[i].kind != BlockKind::Legend) {
            ++i;
            continue;
        }
        // The run: legend lines, blank lines between them.
        size_t end = i;
        double over = 0.0;
        for (size_t j = i; j < blocks.size(); ++j) {
            if (blocks[j].kind == BlockKind::Blank)
                continue;
            if (blocks[j].kind != BlockKind::Legend)
                break;
            end = j + 1;
            const std::vector<Field>& fields = blocks[j].fields;
            if (!fields.empty())
                over = std::max(over, fields.back().column + widthOf(fields.back().text) - areaCells);
        }
        const int pull = static_cast<int>(std::ceil(over));
        for (size_t j = i; j < end; ++j) {
            if (blocks[j].kind == BlockKind::Legend)
                pulls[j] = pull;
        }
        i = end;
    }
    return pulls;
}

std::vector<int> PulledColumns(std::span<const Field> fields, std::span<const int> widths, int pull) {
    std::vector<int> columns;
    columns.reserve(fields.size());
    for (const Field& f : fields)
        columns.push_back(f.column);
    if (pull <= 0 || widths.size() != fields.size())
        return columns;
    for (size_t i = 1; i < columns.size(); ++i)
        columns[i] = std::min(fields[i].column, std::max(columns[i] - pull, columns[i - 1] + widths[i - 1] + 1));
    return columns;
}

bool SetsEveryBodyCell(const Table& table) {
    return table.layout.family == TableFamily::Chart && table.layout.number >= 20;
}

bool EndsInSumRow(const Table& table) {
    return table.layout.family == TableFamily::Chart && table.rows > table.headerRows && table.columns > 0 &&
           table.at(0, table.rows - 1).text == "Σ";
}

} // namespace content
