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
#include "report/sections/InputListingTexts.h"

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
    for (int b : {1, 2, 4, s + 5, s + 7})
        c.page.DrawTableColumnRule(c.dc, b, -1, -1);
    for (int b : {3, s + 6, s + 8})
        c.page.DrawTableColumnRule(c.dc, b, 1, -1);
    if (s == 1)
        c.page.DrawTableColumnRule(c.dc, 5, 1, -1);
    c.page.DrawTableRowRule(c.dc, 1, 2, -1);
    for (int r = 3; r <= count + 2; ++r)
        c.page.DrawTableRowRule(c.dc, r, -1, -1);

    constexpr int kCentre = 2;
    const auto cell = [&c](int column, int row, std::string_view text, int lastColumn = 0) {
        c.page.PrintTableCell(c.dc, column, row, text, kCentre, lastColumn, 0);
    };
    cell(0, 0, "No");
    cell(1, 0, "荷重種類");
    cell(2, 0, "載荷位置(Ｘ)", 3);
    cell(2, 1, "開始");
    cell(3, 1, "終了");
    cell(2, 2, "m");
    cell(3, 2, "m");
    if (s == 1) {
        cell(4, 0, "載荷位置(Ｙ)", 5);
        cell(4, 1, "開始");
        cell(5, 1, "終了");
        cell(4, 2, "m");
        cell(5, 2, "m");
    } else {
        cell(4, 0, "奥行き幅(Ｙ)");
        cell(4, 2, "m");
    }
    const char* unit = g_UnitSystem == 1 ? "kN" : "tf";
    cell(s + 5, 0, "荷重強度(Ｘ)", s + 6);
    cell(s + 7, 0, "荷重強度(Ｙ)", s + 8);
    for (int col : {s + 5, s + 7}) {
        cell(col, 1, "開始");
        cell(col + 1, 1, "終了");
        cell(col, 2, unit);
        cell(col + 1, 2, unit);
    }

    constexpr int kPoint = 0;
    constexpr int kVaryingX = 2;
    constexpr int kVaryingY = 3;
    const auto number = [](double v) { return CPrintPage::FormatPrintValue("%6.3lf", v); };
    for (int i = 0; i < count; ++i) {
        const int r = i + 3;
        const int type = loads.type[i];
        cell(0, r, CPrintPage::FormatPrintInteger(i + 1));
        // A type no screen offers names nothing it could be mistaken for.
        cell(1, r, type >= 0 && type < kFreeLoadTypeCount ? input_listing::kFreeLoadTypes[type] : kNotApplicable);
        cell(2, r, number(loads.startAcross[i]));
        cell(3, r, type == kPoint ? kNotApplicable : number(loads.endAcross[i]));
        if (s == 1) {
            cell(4, r, number(loads.startAlong[i]));
            cell(5, r, type == kPoint ? kNotApplicable : number(loads.endAlong[i]));
        } else {
            cell(4, r, type == kPoint ? kNotApplicable : number(loads.value5[i]));
        }
        cell(s + 5, r, type == kVaryingY ? kNotApplicable : number(loads.value1[i]));
        cell(s + 6, r, type == kVaryingY ? kNotApplicable : type == kVaryingX ? number(loads.value2[i]) : kSameAsStart);
        if (type == kVaryingX) {
            cell(s + 7, r, kNotApplicable);
            cell(s + 8, r, kNotApplicable);
        } else if (type == kVaryingY) {
            cell(s + 7, r, number(loads.value3[i]));
            cell(s + 8, r, number(loads.value4[i]));
        } else {
            cell(s + 7, r, kSameAsStart);
            cell(s + 8, r, kSameAsStart);
        }
    }
}
