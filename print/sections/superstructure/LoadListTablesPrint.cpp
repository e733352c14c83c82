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
#include "content/sections/LiveLoadCaseTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace beam_print;

void PrintLiveLoadCaseTable(PrintItemContext& c, int check, bool withShare) {
    const live_load_cases::CaseTable t = live_load_cases::Build(check, withShare, CPrintPage::FormatPrintAbsRange);
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, t.rows, t.headers, t.cells, t.columns, t.layout, t.headerRows);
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
