#include "content/sections/ValueTableContent.h"

#include "content/blocks/TableLayouts.h"
#include "data/DesignRecords.h"

#include <algorithm>
#include <cstdio>

namespace content {
namespace {

constexpr int kJoinedLayout = 2;         // its loading range heads two columns
constexpr int kContinuedLayout = 44;     // the second half of a long list, numbered from 27
constexpr int kContinuedFirstNumber = 27;

std::string textAt(std::span<const std::string> texts, long index) {
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                    : std::string();
}

bool hasSumRow(int layout) { return layout == 0 || layout >= 30; }

} // namespace

Table ValueTable(int layout, int rows, std::span<const std::string> headers, std::span<const std::string> cells,
                 int columns, int headerRows) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    headerRows = std::max(headerRows, 1);
    Table t;
    t.layout = {TableFamily::Value, layout};
    TableGrid wider;
    if (g_CalcConditions.kHMode != 0 &&
        FindTableGrid({TableFamily::Value, layout + kValueWithKH}, columns + 1, wider))
        t.layout.number = layout + kValueWithKH;
    t.columns = columns + 1;
    t.headerRows = headerRows;
    t.rows = headerRows + rows;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));

    for (int c = 1; c <= columns; ++c)
        t.rules.push_back({true, c, layout == kJoinedLayout && c == 5 ? 1 : -1, -1});
    t.rules.push_back({false, headerRows, -1, -1});
    const bool sum = hasSumRow(layout);
    if (sum)
        t.rules.push_back({false, t.rows - 1, -1, -1});
    if (layout == kJoinedLayout)
        t.rules.push_back({false, 1, 4, 6});

    t.at(0, 0).text = "No";
    for (int g = 0; g < headerRows; ++g) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = textAt(headers, static_cast<long>(columns) * g + j);
            if (layout == kJoinedLayout && g == 0 && j == 3) {
                t.at(4, 0) = {text, false, false, 5};
                continue;
            }
            if (!text.empty())
                t.at(j + 1, g).text = text;
        }
    }
    for (int r = headerRows; r < t.rows; ++r) {
        const int i = r - headerRows;
        if (sum && r == t.rows - 1) {
            t.at(0, r).text = "Σ";
        } else {
            char number[16];
            std::snprintf(number, sizeof number, "%2d", layout == kContinuedLayout ? i + kContinuedFirstNumber : i + 1);
            t.at(0, r).text = number;
        }
        for (int j = 0; j < columns; ++j)
            t.at(j + 1, r).text = textAt(cells, static_cast<long>(columns) * i + j);
    }
    return t;
}

} // namespace content
