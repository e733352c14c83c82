#include "print/sections/superstructure/LoadSpecPrint.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/LiveLoadFigures.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "report/sections/LiveLoadSpecSections.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using halvane::draw::Device;
using halvane::draw::Rect;

int liveLoadCheck() { return std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1); }
bool si() { return g_UnitSystem == 1; }
int standard(const int* words) { return ((words[1] >> 16) & 0xFFFF) != 0 ? 1 : 0; }
void endSheet(PrintItemContext& c, const int* words) {
    if ((words[1] & 0xFFFF) == 1)
        c.page.AdvanceLines(c.y, 1);
}

// One figure of a row: where it goes, its size in characters and lines and
// its caption; draw paints it on the figure page writer.
struct Figure {
    int column;
    int width;
    int height;
    const char* caption;
};

// Reserves the row's areas side by side from the same top, draws each with
// the figure fonts and pen, captions them below and leaves y two lines under
// the tallest.
template <typename DrawFn>
void figureRow(PrintItemContext& c, std::initializer_list<Figure> figures, DrawFn draw) {
    const int top = *c.y;
    int bottom = top;
    Rect rects[3] = {};
    int n = 0;
    for (const Figure& f : figures) {
        int y = top;
        rects[n] = c.page.TakeTextRect(c.page.GetColumnX(f.column), &y, f.width, f.height);
        bottom = std::max(bottom, y);
        ++n;
    }
    {
        FigureSetup setup(c.dc);
        int i = 0;
        for (const Figure& f : figures) {
            draw(setup.page(), i, rects[i]);
            (void)f;
            ++i;
        }
        i = 0;
        for (const Figure& f : figures) {
            const Rect& r = rects[i++];
            setup.page().PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, f.caption, 32, 0, 1);
        }
    }
    *c.y = bottom;
    c.page.AdvanceLines(c.y, 2);
}

int tIndex(int t) { return std::clamp(t, 0, kTLoadRecordCount - 1); }

} // namespace

void PrintTLoadSpecTable(Device& dc, CPrintPage& page, int xName, int xSymbol1, int xValue1, int xSymbol2,
                         int xValue2, int* y, int part, int t) {
    struct Part {
        const char* name;
        const char* first;
        const char* second;
        bool area;
    };
    static constexpr Part kParts[] = {
        {"車両重量", "W_", nullptr, false}, {"車輪荷重", "p_f", "p_r", false}, {"荷重強度", "q_f", "q_r", true},
        {"荷重", "P_", nullptr, false},     {"荷重強度", "q_", nullptr, true},
    };
    if (part < 0 || part > 4)
        return;
    t = tIndex(t);
    const Part& p = kParts[part];
    const STLoadCase& lc = g_TLoadCases[liveLoadCheck()][t];
    const char* format = p.area ? (si() ? "%7.2lf kN/m^2" : "%7.3lf tf/m^2") : (si() ? "%7.2lf kN" : "%7.3lf tf");
    int yName = *y;
    page.PrintText(dc, xName, &yName, p.name, 0);
    int vehicles[3] = {};
    const int rows = TLoadSpecVehicles(t, vehicles);
    for (int r = 0; r < rows; ++r) {
        const int k = vehicles[r];
        double a = 0.0;
        double b = 0.0;
        switch (part) {
        case 0: a = g_TLoads[t].loadData[k]; break;
        case 1: a = lc[k], b = lc[k + 3]; break;
        case 2: a = lc[k + 6], b = lc[k + 9]; break;
        case 3: a = lc[k + 3]; break;
        default: a = lc[k + 9]; break;
        }
        const std::string n = rows == 1 ? std::string() : std::to_string(r + 1);
        int ty = *y;
        page.PrintSubscriptText(dc, xSymbol1, &ty, std::string(p.first) + n, 0);
        page.PrintSuperscriptText(dc, xValue1, &ty, CPrintPage::FormatPrintValue(format, a), 0);
        if (p.second != nullptr) {
            page.PrintSubscriptText(dc, xSymbol2, &ty, std::string(p.second) + n, 0);
            page.PrintSuperscriptText(dc, xValue2, &ty, CPrintPage::FormatPrintValue(format, b), 0);
        }
        page.AdvanceLines(y, 1);
    }
}

namespace {

void tLoadViews(PrintItemContext& c, int t) {
    const STLoad& load = g_TLoads[tIndex(t)];
    figureRow(c, {{12, 34, 8, "正面図"}, {56, 27, 8, "側面図"}}, [&](CPrintPage& fp, int i, Rect r) {
        if (i == 0)
            PaintTLoadFront(c.dc, fp, r, load, t);
        else
            PaintTLoadSide(c.dc, fp, r, load, t);
    });
}

void table(PrintItemContext& c, int part, int t) {
    PrintTLoadSpecTable(c.dc, c.page, c.x12, c.page.GetColumnX(22), c.page.GetColumnX(27), c.page.GetColumnX(45),
                        c.page.GetColumnX(50), c.y, part, t);
}

void lLoadViews(PrintItemContext& c, int s) {
    const SLLoad& load = g_LLoads[std::clamp(s, 0, kLLoadRecordCount - 1)];
    figureRow(c, {{12, 30, 4, "側面図"}}, [&](CPrintPage& fp, int, Rect r) { PaintLLoadSide(c.dc, fp, r, load, s); });
    figureRow(c, {{12, 30, 7, "平面図"}, {45, 20, 7, "断面図"}}, [&](CPrintPage& fp, int i, Rect r) {
        if (i == 0)
            PaintLLoadPlan(c.dc, fp, r, load, s);
        else
            PaintLLoadSection(c.dc, fp, r, load, s);
    });
}

} // namespace

void PrintTLoadSpec(PrintItemContext& c, const int* words) {
    c.page.PrintIndentedText(c.dc, c.y, "Ｔ荷重諸元", 1);
    tLoadViews(c, 0);
    table(c, 0, 0);
    table(c, 1, 0);
    if (liveLoadCheck() == 0) {
        figureRow(c, {{12, 40, 10, "平面図"}},
                  [&](CPrintPage& fp, int, Rect r) { PaintTLoadPlan(c.dc, fp, r, g_TLoads[0], 0); });
        table(c, 2, 0);
    }
    endSheet(c, words);
}

void PrintTLoadSpecAB(PrintItemContext& c, const int* words) {
    const int t = standard(words) + 1;
    c.page.PrintIndentedText(c.dc, c.y, t == 1 ? "Ｔ荷重（Ａ活荷重）諸元" : "Ｔ荷重（Ｂ活荷重）諸元", 1);
    tLoadViews(c, t);
    table(c, 3, t);
    if (liveLoadCheck() == 0 && GetDesignSelector(3) != 0) {
        figureRow(c, {{12, 40, 4, "平面図"}},
                  [&](CPrintPage& fp, int, Rect r) { PaintTLoadPlan(c.dc, fp, r, g_TLoads[t], t); });
        table(c, 4, t);
    }
    endSheet(c, words);
}

void PrintLLoadSpec(PrintItemContext& c, const int* words) {
    c.page.PrintIndentedText(c.dc, c.y, "Ｌ荷重諸元", 1);
    lLoadViews(c, 0);
    const SLLoad& l = g_LLoads[0];
    int ty = *c.y;
    c.page.PrintText(c.dc, c.x12, &ty, "p", 0);
    c.page.PrintText(c.dc, c.x16, c.y, CPrintPage::FormatPrintValue(si() ? "%7.2lf kN/m" : "%7.2lf kgf/m", l.p1Bending),
                     1);
    ty = *c.y;
    c.page.PrintText(c.dc, c.x12, &ty, "q", 0);
    c.page.PrintSuperscriptText(c.dc, c.x16, c.y,
                                CPrintPage::FormatPrintValue(si() ? "%7.2lf kN/m^2" : "%7.2lf kgf/m^2", l.p1Shear), 1);
    endSheet(c, words);
}

void PrintLLoadSpecAB(PrintItemContext& c, const int* words) {
    const int s = standard(words) + 1;
    c.page.PrintIndentedText(c.dc, c.y, s == 1 ? "Ｌ荷重（Ａ活荷重）諸元" : "Ｌ荷重（Ｂ活荷重）諸元", 1);
    lLoadViews(c, s);
    const SLLoad& l = g_LLoads[s];
    static constexpr int kWidths[3] = {18, 16, 12};
    c.page.BeginTable(c.dc, c.x8, c.y, kWidths, 3, 4, 1);
    c.page.DrawTableColumnRule(c.dc, 1, 1, -1);
    c.page.DrawTableColumnRule(c.dc, 2, -1, -1);
    c.page.DrawTableRowRule(c.dc, 1, -1, -1);
    c.page.DrawTableRowRule(c.dc, 3, -1, -1);
    const std::string unit = si() ? "`(kN/m^2`)" : "`(kgf/m^2`)";
    c.page.PrintTableCell(c.dc, 0, 0, "p_1" + unit, 5, 1, 0);
    c.page.PrintTableCell(c.dc, 2, 0, "p_2" + unit, 5, 0, 0);
    c.page.PrintTableCell(c.dc, 0, 1, "曲げモーメントを", 1, 0, 0);
    c.page.PrintTableCell(c.dc, 0, 2, "算出する場合", 1, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, "せ ん 断 力 を", 1, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 2, "算出する場合", 1, 0, 0);
    const char* format = si() ? "%5.2lf" : "%7.2lf";
    const double values[3] = {l.p1Bending, l.p1Shear, l.p2};
    for (int j = 0; j < 3; ++j)
        c.page.PrintTableCell(c.dc, j, 3, CPrintPage::FormatPrintValue(format, values[j]), 2, 0, 0);
    endSheet(c, words);
}

void RegisterLoadSpecPrint(PrintItemTable& table) {
    table.SetPrintFunction("PrintTLoadSpec", PrintTLoadSpec);
    table.SetPrintFunction("PrintTLoadSpecAB", PrintTLoadSpecAB);
    table.SetPrintFunction("PrintLLoadSpec", PrintLLoadSpec);
    table.SetPrintFunction("PrintLLoadSpecAB", PrintLLoadSpecAB);
}
