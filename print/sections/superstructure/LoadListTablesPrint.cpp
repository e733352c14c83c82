#include "print/sections/superstructure/LoadListTablesPrint.h"

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "content/sections/FreeLoadGrid.h"
#include "content/sections/InputListingTexts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace beam_print;

void PrintLiveLoadCaseTable(PrintItemContext& c, int check) {
    const bool floor = check == 0;
    const int columns = floor ? 5 : 6;
    // Every kind in both directions may be enabled in a file: room for all
    // 24 cases, as CountEnabledLoadCases counts them.
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(kMaxLiveCaseRows * columns));
    int rows = 0;
    if (check >= 0 && check < kLiveLoadCheckCount) {
        const SLiveLoadSetting& s = g_LiveLoadSettings[check];
        const auto range = [](double start, double end) {
            return IsNonZero(start) || IsNonZero(end) ? CPrintPage::FormatPrintAbsRange(start, end)
                                                      : std::string("指定無し");
        };
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (s.enabled[d][k] == 0)
                    continue;
                cells.push_back(LiveLoadKindName(k));
                cells.push_back(LiveLoadKindState(k));
                cells.push_back(LiveLoadDirectionText(k, d));
                cells.push_back(range(s.rangeStartAcross[d][k], s.rangeEndAcross[d][k]));
                if (!floor)
                    cells.push_back(range(s.rangeStartAlong[d][k], s.rangeEndAlong[d][k]));
                cells.push_back(FormatFixed5p3(s.impact[d][k]));
                ++rows;
            }
        }
    }
    if (floor) {
        const std::vector<std::string> headers = {"荷重名称", "状態", "方向", "載荷範囲", "衝撃係数",
                                                  "",         "",     "",     "m",        ""};
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows, headers, cells, 5, 1, 2);
    } else {
        const std::vector<std::string> headers = {"荷重名称", "状態", "方向", "載荷範囲",     "",         "衝撃係数",
                                                  "",         "",     "",     "主桁直角方向", "主桁方向", "",
                                                  "",         "",     "",     "m",            "m",        ""};
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows, headers, cells, 6, 2, 3);
    }
}

void PrintFreeLoadGrid(PrintItemContext& c, int check) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    // The floor system has one depth column where the beams have the start
    // and end of the loading along (s = 1).
    const int s = check == 0 ? 0 : 1;
    constexpr int kFloorWidths[9] = {3, 14, 8, 8, 14, 10, 10, 10, 10};
    constexpr int kBeamWidths[10] = {3, 14, 8, 8, 8, 8, 10, 10, 10, 10};
    const int columns = s + 9;
    c.page.BeginTable(c.dc, c.x8, c.y, s == 0 ? kFloorWidths : kBeamWidths, columns, count + 3, 1);
    const auto rule = [&c](int column, int fromRow) { c.page.DrawTableColumnRule(c.dc, column, fromRow, -1); };
    const auto rowRule = [&c](int row, int fromColumn) { c.page.DrawTableRowRule(c.dc, row, fromColumn, -1); };
    constexpr int kCentre = 2;
    const auto cell = [&c](int column, int row, std::string_view text, int lastColumn = 0) {
        c.page.PrintTableCell(c.dc, column, row, text, kCentre, lastColumn, 0);
    };
    const auto number = [](double v) { return CPrintPage::FormatPrintValue("%6.3lf", v); };
    const auto integer = [](int n) { return CPrintPage::FormatPrintInteger(n); };
    // A type no screen offers names nothing it could be mistaken for.
    free_load_grid::LayOut(loads, count, s, g_UnitSystem == 1 ? "kN" : "tf", kNotApplicable, rule, rowRule, cell,
                           number, integer);
}
