/*
 * Prints the specification sheets of the design live loads: T loads, L loads, truck crane and
 * crawler crane, each with figures, input data and, for the cranes, the worked formulas. Load
 * results are not calculated here but read from the case records of the current check, so those
 * records must be filled before a sheet is printed. The print functions share the line cursor c.y,
 * which moves down the page as they go, so the order of calls is the order on paper. Each takes
 * its options from the item's words and finishes with endSheet. RegisterLoadSpecPrint ties them to
 * their report items.
 */
#include "print/sections/superstructure/LoadSpecPrint.h"

#include "content/sections/LoadSpecRows.h"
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

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using halvane::draw::Device;
using halvane::draw::Rect;

// Row index into the per-check case tables. The clamp keeps a g_CurrentCheck outside the table
// from reading beyond it: -1 gives row 0, and a value past the end gives the last row.
int liveLoadCheck() { return std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1); }
bool si() { return g_UnitSystem == 1; }
// The upper 16 bits of words[1] choose between the two AB load standards: zero gives 0, anything
// else 1. Callers add 1 because record 0 holds the load of the plain sheets, so the AB sheets use
// records 1 and 2.
int standard(const int* words) { return ((words[1] >> 16) & 0xFFFF) != 0 ? 1 : 0; }
// The lower 16 bits of words[1] ask for a blank line after the sheet. Only the value 1 adds it;
// other values leave the cursor where the sheet ended.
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
    // Room for three figures, so a row must not list more; the calls in this file pass one or two.
    Rect rects[3] = {};
    int n = 0;
    for (const Figure& f : figures) {
        // Each figure starts from its own copy of top, so taking the first area does not push the
        // second one down. *c.y stays untouched until the whole row is finished.
        int y = top;
        rects[n] = c.page.TakeTextRect(c.page.GetColumnX(f.column), &y, f.width, f.height);
        // The tallest figure decides where the text goes on. With heights of 5 and 8 lines the row
        // ends below the 8-line figure.
        bottom = std::max(bottom, y);
        ++n;
    }
    {
        // The figure set-up lives only for this block, so it has ended before the cursor moves on
        // and normal text follows.
        FigureSetup setup(c.dc);
        int i = 0;
        for (const Figure& f : figures) {
            // The index tells the callback which figure to paint; it follows the order of the
            // list, so callers that test i == 0 depend on that order.
            draw(setup.page(), i, rects[i]);
            (void)f;
            ++i;
        }
        i = 0;
        for (const Figure& f : figures) {
            const Rect& r = rects[i++];
            // The rectangle's bottom edge serves as both the upper and the lower y, which places
            // the caption along the lower edge of each figure and not at a common line for the
            // row.
            setup.page().PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, f.caption, 32, 0, 1);
        }
    }
    *c.y = bottom;
    c.page.AdvanceLines(c.y, 2);
}

int tIndex(int t) { return std::clamp(t, 0, kTLoadRecordCount - 1); }

} // namespace

// Prints one block of T-load data: the name once, then a line per vehicle with one or two symbols
// and values. part picks the row of kParts and, in the switch, the matching slots, so the two must
// stay in the same order. A part outside 0 to 4 prints nothing, while t is clamped to an existing
// record. y moves down one line per vehicle row.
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
    // The name is printed through a copy of y so that the first vehicle's values land on the same
    // line.
    int yName = *y;
    page.PrintText(dc, xName, &yName, p.name, 0);
    int vehicles[3] = {};
    const int rows = TLoadSpecVehicles(t, vehicles);
    for (int r = 0; r < rows; ++r) {
        const int k = vehicles[r];
        double a = 0.0;
        double b = 0.0;
        // The case record keeps its values in groups of three, one slot per vehicle index k. Part
        // 2 with k = 1 therefore reads lc[7] for q_f and lc[10] for q_r. Parts 3 and 4 show a
        // single value and take it from the groups at 3 and 9, the ones that parts 1 and 2 print
        // as the second value. Part 0 alone reads the input record, which does not depend on the
        // check.
        switch (part) {
        case 0: a = g_TLoads[t].loadData[k]; break;
        case 1: a = lc[k], b = lc[k + 3]; break;
        case 2: a = lc[k + 6], b = lc[k + 9]; break;
        case 3: a = lc[k + 3]; break;
        default: a = lc[k + 9]; break;
        }
        // A single vehicle gets no number. Otherwise the number is the position of the row and not
        // k, so the printed symbols run 1, 2, 3 without gaps even if the vehicle indices do not.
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

// Widths are in characters from the given column: the front view covers columns 12 to 46, so the
// side view at 56 stays clear of it. Widening one figure means checking the start of the next.
void tLoadViews(PrintItemContext& c, int t) {
    const STLoad& load = g_TLoads[tIndex(t)];
    figureRow(c, {{12, 34, 8, "正面図"}, {56, 27, 8, "側面図"}}, [&](CPrintPage& fp, int i, Rect r) {
        if (i == 0)
            PaintTLoadFront(c.dc, fp, r, load, t);
        else
            PaintTLoadSide(c.dc, fp, r, load, t);
    });
}

// Sets the columns of this file's sheets: name at 12, first symbol and value at 22 and 27, second
// pair at 45 and 50.
void table(PrintItemContext& c, int part, int t) {
    PrintTLoadSpecTable(c.dc, c.page, c.x12, c.page.GetColumnX(22), c.page.GetColumnX(27), c.page.GetColumnX(45),
                        c.page.GetColumnX(50), c.y, part, t);
}

// Two rows, because the side view stands alone above the plan and the section. The plan ends at
// column 42 and the section starts at 45.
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
    // The plan view and the contact pressures q_f and q_r belong to check 0 only; for the other
    // checks the sheet ends after the wheel loads.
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
    // Here the plan and the pressure q need two conditions: check 0 and a nonzero design selector
    // 3. The figure and its table are printed or left out together.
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
    // Record 0 uses the shared fields differently from the AB records: p1Bending is printed as the
    // line load p and p1Shear as the area load q. On the AB sheet the same two fields are the p_1
    // values for moment and shear, both per area.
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
    // Three columns of 18, 16 and 12 characters and four rows: the symbol heading, two rows for a
    // heading text split over two lines, and the values in row 3. PrintTableCell takes the column
    // before the row.
    static constexpr int kWidths[3] = {18, 16, 12};
    c.page.BeginTable(c.dc, c.x8, c.y, kWidths, 3, 4, 1);
    // This rule starts at row 1, so the p_1 heading in row 0 stands undivided over the moment and
    // shear columns.
    c.page.DrawTableColumnRule(c.dc, 1, 1, -1);
    c.page.DrawTableColumnRule(c.dc, 2, -1, -1);
    c.page.DrawTableRowRule(c.dc, 1, -1, -1);
    c.page.DrawTableRowRule(c.dc, 3, -1, -1);
    const std::string unit = si() ? "`(kN/m^2`)" : "`(kgf/m^2`)";
    c.page.PrintTableCell(c.dc, 0, 0, "p_1" + unit, CPrintPage::kCellMarkupCentre, 1, 0);
    c.page.PrintTableCell(c.dc, 2, 0, "p_2" + unit, CPrintPage::kCellMarkupCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 0, 1, "曲げモーメントを", CPrintPage::kCellLeft, 0, 0);
    c.page.PrintTableCell(c.dc, 0, 2, "算出する場合", CPrintPage::kCellLeft, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, "せ ん 断 力 を", CPrintPage::kCellLeft, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 2, "算出する場合", CPrintPage::kCellLeft, 0, 0);
    const char* format = si() ? "%5.2lf" : "%7.2lf";
    // The order must match the headings: p_1 for bending, p_1 for shear, then p_2.
    const double values[3] = {l.p1Bending, l.p1Shear, l.p2};
    for (int j = 0; j < 3; ++j)
        c.page.PrintTableCell(c.dc, j, 3, CPrintPage::FormatPrintValue(format, values[j]),
                              CPrintPage::kCellCentre, 0, 0);
    endSheet(c, words);
}


// ---- truck crane (items 9 to 11)

namespace {

// Rows as the line counter counts them (a stored count outside 0-6 is
// bounded); the figures are at least one axle wide.
int axles() { return std::clamp(g_TruckCrane.axleCount, 0, kMaxTruckAxles); }
// Keeps the figure width sensible when no axle is stored. The side view is 8 characters per axle
// plus 4, so three axles give 28, and none gives 12 as for one axle, while the formula loops still
// run zero times.
int figureAxles() { return std::max(1, axles()); }
// Slot layout used by the truck sheets: 0 to 5 wheel loads per axle, 6 to 11 their contact
// pressures, from 12 the outrigger float loads and from 16 the float pressures. Six axles and four
// floats are the most these offsets leave room for.
const STruckLoadCase& truckCase() { return g_TruckLoadCases[liveLoadCheck()]; }
std::string weight(double v) { return CPrintPage::FormatPrintValue(si() ? "%8.2lf kN" : "%8.3lf tf", v); }
std::string forceResult(double v) { return CPrintPage::FormatPrintValue(si() ? "＝ %7.2lf kN" : "＝ %7.3lf tf", v); }
std::string areaResult(double v) {
    return CPrintPage::FormatPrintValue(si() ? "＝ %7.2lf kN/m^2" : "＝ %7.3lf tf/m^2", v);
}

// A symbol at column 14 beside two stacked fractions at column 17 and the
// result under them: five lines.
void formulaSteps(PrintItemContext& c, const std::string& symbol, const char* num1, const char* den1,
                  const std::string& suffix1, const std::string& num2, const std::string& den2,
                  const std::string& suffix2, const std::string& result, bool superscript) {
    // The x positions are local variables because the print calls take them by pointer; fx is set
    // back to column 17 so that the second fraction starts exactly under the first.
    int sx = c.page.GetColumnX(14);
    c.page.PrintMarkupTextHalfLine(c.dc, &sx, c.y, symbol.c_str());
    const int x17 = c.page.GetColumnX(17);
    int fx = x17;
    c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", num1, den1, suffix1.c_str(), 2, 0, 0, 0);
    fx = x17;
    c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", num2.c_str(), den2.c_str(), suffix2.c_str(), 2, 0, 0, 0);
    // Results with an exponent such as kN/m^2 need the superscript printer; plain forces go
    // through PrintText.
    if (superscript)
        c.page.PrintSuperscriptText(c.dc, x17, c.y, result, 1);
    else
        c.page.PrintText(c.dc, x17, c.y, result, 1);
}

void contactLegend(PrintItemContext& c) {
    const int x30 = c.page.GetColumnX(30);
    c.page.PrintText(c.dc, x30, c.y, "a ：車輪接地幅（m）", 1);
    c.page.PrintText(c.dc, x30, c.y, "b ：車輪接地長（m）", 1);
}

} // namespace

void PrintTruckCraneRunSpec(PrintItemContext& c, const int* words) {
    const STruckCrane& crane = g_TruckCrane;
    const int n = axles();
    c.page.PrintIndentedText(c.dc, c.y, "トラッククレーン走行時諸元", 1);
    figureRow(c, {{12, 8, 5, "正面図"}, {28, 8 * figureAxles() + 4, 5, "側面図"}}, [&](CPrintPage& fp, int i, Rect r) {
        if (i == 0)
            PaintTruckCraneFront(c.dc, fp, r, crane);
        else
            PaintTruckCraneSide(c.dc, fp, r, crane);
    });
    int ty = *c.y;
    c.page.PrintText(c.dc, c.x12, &ty, "車両重量", 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(22), &ty, "W", 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(25), c.y, weight(crane.vehicleWeight), 1);
    ty = *c.y;
    c.page.PrintText(c.dc, c.x12, &ty, "車輪荷重", 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(22), c.y, "p", 2);
    // Each axle shows p_i = 1/2･α_i･W, the half being one wheel of the pair. With α = 0.25 and W =
    // 200 kN the steps lead to 25.00 kN. The printed result is the stored wheel load, so formula
    // and result agree only while the case record comes from the same crane data.
    for (int i = 0; i < n; ++i) {
        const std::string values = CPrintPage::FormatPrintValues2(si() ? "×%.3lf×%.2lf" : "×%.3lf×%.3lf",
                                                                  crane.axleLoadRatio[i], crane.vehicleWeight);
        formulaSteps(c, CPrintPage::FormatPrintInt("p_%d", i + 1), "1", "2",
                     CPrintPage::FormatPrintInt("･α_%d`･W", i + 1), "1", "2", values, forceResult(truckCase()[i]),
                     false);
    }
    int x30 = c.page.GetColumnX(30);
    c.page.PrintMarkupText(c.dc, &x30, c.y, "α_i`：荷重比", 1, 1, 0);
    endSheet(c, words);
}

void PrintTruckCraneWheelSpec(PrintItemContext& c, const int* words) {
    const STruckCrane& crane = g_TruckCrane;
    const int n = axles();
    figureRow(c, {{12, 8 * figureAxles() + 14, 12, "平面図"}},
              [&](CPrintPage& fp, int, Rect r) { PaintTruckCranePlan(c.dc, fp, r, crane); });
    c.page.PrintText(c.dc, c.x12, c.y, "車輪荷重強度　　q", 2);
    // Each wheel pressure is q_i = p_i / (a･b), with a width per axle and one contact length for
    // all. For p = 25 kN, a = 0.2 m and b = 0.5 m this gives 250 kN/m^2. The wheel load in the
    // numerator is the stored result that the run sheet prints.
    for (int i = 0; i < n; ++i) {
        const std::string den =
            CPrintPage::FormatPrintValues2("%.3lf×%.3lf", crane.contactWidth[i], crane.contactLength);
        const std::string p = CPrintPage::FormatPrintInt("p_%d", i + 1);
        formulaSteps(c, CPrintPage::FormatPrintInt("q_%d", i + 1), p.c_str(), "a･b", "",
                     CPrintPage::FormatPrintFixed3(truckCase()[i]), den, "", areaResult(truckCase()[6 + i]), true);
    }
    contactLegend(c);
    endSheet(c, words);
}

void PrintTruckCraneWorkSpec(PrintItemContext& c, const int* words) {
    const STruckCrane& crane = g_TruckCrane;
    c.page.PrintIndentedText(c.dc, c.y, "トラッククレーン作業時諸元", 1);
    {
        FigureSetup setup(c.dc);
        // This figure has no caption, so it does not go through figureRow. TakeTextRect gets c.y
        // itself and moves the cursor, and a single line is added afterwards.
        const Rect r = c.page.TakeTextRect(c.page.GetColumnX(20), c.y, 60, 12);
        PaintTruckCraneWork(c.dc, setup.page(), r, crane);
    }
    c.page.AdvanceLines(c.y, 1);
    // Prints name, symbol and weight on one line; lines says how far to move on, so 2 leaves a gap
    // before the next block.
    auto valueLine = [&](const char* name, const char* symbol, double v, int lines) {
        int ty = *c.y;
        c.page.PrintText(c.dc, c.x12, &ty, name, 0);
        c.page.PrintText(c.dc, c.page.GetColumnX(30), &ty, symbol, 0);
        c.page.PrintText(c.dc, c.page.GetColumnX(33), c.y, weight(v), lines);
    };
    valueLine("アウトリガー自重", "W", crane.workingWeight, 1);
    valueLine("吊り荷重", "T", crane.workingLiftedLoad, 2);
    c.page.PrintText(c.dc, c.x12, c.y, "アウトリガー・フロート荷重　p", 1);
    const int x14 = c.page.GetColumnX(14);
    const int x17 = c.page.GetColumnX(17);
    // Three lines per float: the formula α_i･(W＋T), the same with numbers, and the stored load.
    // With α = 0.25, W = 200 kN and T = 100 kN the result is 75.00 kN. The symbol uses a copy of
    // the cursor to share the first line.
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        int ty = *c.y;
        c.page.PrintSubscriptText(c.dc, x14, &ty, CPrintPage::FormatPrintInt("p_%d", i + 1), 0);
        int mx = x17;
        c.page.PrintMarkupText(c.dc, &mx, c.y, CPrintPage::FormatPrintInt("＝ α_%d`･(W＋T)", i + 1).c_str(), 1, 1, 0);
        const std::string values = CPrintPage::FormatPrintValues3(
            si() ? "＝ %.3lf×(%.2lf＋%.2lf)" : "＝ %.3lf×(%.3lf＋%.3lf)", crane.floatLoadRatio[i],
            crane.workingWeight, crane.workingLiftedLoad);
        c.page.PrintText(c.dc, x17, c.y, values, 1);
        c.page.PrintText(c.dc, x17, c.y, forceResult(truckCase()[12 + i]), 1);
    }
    int x30 = c.page.GetColumnX(30);
    c.page.PrintMarkupText(c.dc, &x30, c.y, "α_i`：荷重比", 2, 1, 0);
    c.page.PrintText(c.dc, c.x12, c.y, "荷重強度　q", 1);
    // The pressures reuse the float loads from slot 12 on as numerators. All floats have the same
    // contact area, so the denominator is equal in each step and only p_i changes.
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        const std::string den =
            CPrintPage::FormatPrintValues2("%.3lf×%.3lf", crane.floatContactWidth, crane.floatContactLength);
        const std::string p = CPrintPage::FormatPrintInt("p_%d", i + 1);
        formulaSteps(c, CPrintPage::FormatPrintInt("q_%d", i + 1), p.c_str(), "a･b", "",
                     CPrintPage::FormatPrintFixed3(truckCase()[12 + i]), den, "", areaResult(truckCase()[16 + i]),
                     true);
    }
    contactLegend(c);
    endSheet(c, words);
}

// ---- crawler crane (item 5)

namespace {

// Slot layout by crane state: 0 is the travelling pressure; 1 to 3 are centroid, contact length
// and coefficient of forward lifting; 4 to 7 are W_1, W_2, q_1 and q_2 of side lifting; 8 and 9
// are centroid and contact length of oblique lifting, 10 and 11 its W_1 and W_2, 12 and 13 its two
// coefficients.
const SCrawlerLoadCase& crawlerCase() { return g_CrawlerLoadCases[liveLoadCheck()]; }
// Mode 0 spreads the track load over the shoe width, 1 takes it as a line load.
bool lineMode() { return GetDesignSelector(4) != 0; }
std::string lengthResult(double v) { return CPrintPage::FormatPrintValue("＝ %7.3lf m", v); }
// The unit has to follow the mode: per metre of track for a line load, per square metre once the
// shoe width is divided out.
std::string pressureResult(double v) {
    if (lineMode())
        return CPrintPage::FormatPrintValue(si() ? "＝ %7.2lf kN/m" : "＝ %7.3lf tf/m", v);
    return areaResult(v);
}
// The coefficient first, the contact length second: coefficient × (l_a − z).
std::string pressureLaw(double coefficient, double contact) {
    const char* format = lineMode() ? (si() ? "＝ %.2lf×(%.3lf－z) kN/m" : "＝ %.3lf×(%.3lf－z) tf/m")
                                    : (si() ? "＝ %.2lf×(%.3lf－z) kN/m^2" : "＝ %.3lf×(%.3lf－z) tf/m^2");
    return CPrintPage::FormatPrintValues2(format, coefficient, contact);
}

// A label at column 14 half a line down beside a fraction at column 19.
void crawlerFraction(PrintItemContext& c, const char* label, const char* numerator, const char* denominator,
                     const char* suffix) {
    int lx = c.page.GetColumnX(14);
    c.page.PrintMarkupTextHalfLine(c.dc, &lx, c.y, label);
    int fx = c.page.GetColumnX(19);
    c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", numerator, denominator, suffix, 2, 0, 0, 1);
}

// A symbol at column 14 with its text at column 19, one line.
void crawlerSymbolLine(PrintItemContext& c, const char* symbol, const std::string& text) {
    int ty = *c.y;
    c.page.PrintSubscriptText(c.dc, c.page.GetColumnX(14), &ty, symbol, 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(19), c.y, text, 1);
}

// The share of the heavier track as a fraction beside its stored per cent.
void crawlerShareLine(PrintItemContext& c, double share) {
    int x = c.x12;
    // The half-line call returns the x where the label ends, and the fraction is set directly
    // behind it. Neither the fraction nor the value moves the cursor by itself, so the three lines
    // are added at the end.
    const int end = c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, "q_1`,q_2` 荷重比");
    int fx = end;
    c.page.PrintFraction(c.dc, &fx, c.y, "　", "q_1", "q_1`＋q_2", "", 0, 0, 0, 1);
    int vy = *c.y + c.page.LineHeight() / 2;
    c.page.PrintText(c.dc, c.page.GetColumnX(35), &vy, CPrintPage::FormatPrintValue("%8.2lf", share * 0.01), 0);
    c.page.AdvanceLines(c.y, 3);
}

// The centroid l' and contact length l_a of forward or oblique lifting.
void crawlerContact(PrintItemContext& c, double centreRatio, double centroid, double contact) {
    c.page.PrintText(c.dc, c.x12, c.y, "荷重重心位置 l'", 1);
    crawlerSymbolLine(c, "l'", CPrintPage::FormatPrintValue("＝ %.2lf×l", centreRatio));
    c.page.PrintText(c.dc, c.page.GetColumnX(19), c.y, lengthResult(centroid), 2);
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "接地長 l_a", 1);
    // The contact length is three times l' whatever the data.
    crawlerSymbolLine(c, "l_a", CPrintPage::FormatPrintValue("＝ %.2lf×l'", 3.0));
    c.page.PrintText(c.dc, c.page.GetColumnX(19), c.y, lengthResult(contact), 2);
}

} // namespace

void PrintCrawlerCraneSpec(PrintItemContext& c, const int* words) {
    static constexpr const char* kTitles[4] = {"クローラークレーン走行時諸元", "クローラークレーン作業時前方吊り諸元",
                                               "クローラークレーン作業時側方吊り諸元",
                                               "クローラークレーン作業時斜方吊り諸元"};
    // The state is the lower half of words[0] and cannot be negative after the mask, so the upper
    // bound is the only test needed before it indexes kTitles.
    const int state = words[0] & 0xFFFF;
    if (state > 3)
        return;   // the page list lists the four states only
    const SCrawlerCrane& crane = g_CrawlerCrane;
    const SCrawlerLoadCase& lc = crawlerCase();
    const bool line = lineMode();
    c.page.PrintIndentedText(c.dc, c.y, kTitles[state], 1);
    figureRow(c, {{12, 30, 4, "側面図"}},
              [&](CPrintPage& fp, int, Rect r) { PaintCrawlerSide(c.dc, fp, r, crane, state); });
    figureRow(c, {{12, 30, 9, "平面図"}, {45, 20, 9, "断面図"}}, [&](CPrintPage& fp, int i, Rect r) {
        if (i == 0)
            PaintCrawlerPlan(c.dc, fp, r, crane, state);
        else
            PaintCrawlerSection(c.dc, fp, r, crane, state);
    });
    const int x32 = c.page.GetColumnX(32);
    const int x35 = c.page.GetColumnX(35);
    auto dataLine = [&](const char* name, const char* symbol, const std::string& value) {
        int ty = *c.y;
        c.page.PrintText(c.dc, c.x12, &ty, name, 0);
        c.page.PrintText(c.dc, x32, &ty, symbol, 0);
        c.page.PrintText(c.dc, x35, c.y, value, 1);
    };
    dataLine("クローラ自重", "W", weight(crane.selfWeight));
    // A travelling crane carries no load, so T is left out, as its formula uses W alone. The shoe
    // width B is likewise listed only when the pressure is per area.
    if (state != 0)
        dataLine("吊り荷重", "T", weight(crane.liftedLoad));
    if (!line)
        dataLine("クローラシュー幅", "B", CPrintPage::FormatPrintValue("%8.2lf m", crane.shoeWidth));
    dataLine("タンブラ中心距離", "l", CPrintPage::FormatPrintValue("%8.2lf m", crane.tumblerDistance));

    const int x19 = c.page.GetColumnX(19);
    // The line-load mode drops B from the denominators; the rest of each formula stays the same.
    // These texts must match the mode used for the stored results.
    const char* trackBase = line ? "l" : "B･l";
    const char* contactBase = line ? "l_a^2" : "B･l_a^2";
    switch (state) {
    case 0:
        c.page.AdvanceLines(c.y, 1);
        c.page.PrintText(c.dc, c.x12, c.y, "荷重 q", 1);
        // The 2 stands for the two tracks sharing W equally: W = 400 kN, B = 0.5 m and l = 4 m
        // give 100 kN/m^2.
        crawlerFraction(c, "q", "W", line ? "2･l" : "2･B･l", "");
        c.page.PrintSuperscriptText(c.dc, x19, c.y, pressureResult(lc[0]), 1);
        break;
    case 1:
        c.page.AdvanceLines(c.y, 1);
        crawlerContact(c, crane.frontCentreRatio, lc[1], lc[2]);
        c.page.PrintText(c.dc, c.x12, c.y, "荷重 q(z)", 1);
        // There is no 2 here because the two tracks and the half of the triangle cancel. For W＋T =
        // 400 kN, B = 0.5 m and l_a = 4 m the coefficient is 50 and the peak 200 kN/m^2, which
        // makes 200 kN on each track.
        crawlerFraction(c, "q(z)", "W＋T", contactBase, "･(l_a`－z)");
        c.page.PrintSuperscriptText(c.dc, x19, c.y, pressureLaw(lc[3], lc[2]), 1);
        break;
    case 2: {
        crawlerShareLine(c, crane.sideShare);
        int mx = c.x12;
        c.page.PrintMarkupText(c.dc, &mx, c.y, "荷重 q_1`及びq_2", 1, 1, 0);
        // The total is first split between the tracks by the share printed above: 70 per cent of
        // 400 kN gives W_1 = 280 kN and leaves W_2 = 120 kN. Each track's load is then spread
        // evenly over its full length l.
        crawlerFraction(c, "W_1", "q_1", "q_1`＋q_2", "･(W＋T)");
        c.page.PrintText(c.dc, x19, c.y, forceResult(lc[4]), 2);
        crawlerFraction(c, "W_2", "q_2", "q_1`＋q_2", "･(W＋T)");
        c.page.PrintText(c.dc, x19, c.y, forceResult(lc[5]), 2);
        crawlerFraction(c, "q_1", "W_1", trackBase, "");
        c.page.PrintSuperscriptText(c.dc, x19, c.y, pressureResult(lc[6]), 2);
        crawlerFraction(c, "q_2", "W_2", trackBase, "");
        c.page.PrintSuperscriptText(c.dc, x19, c.y, pressureResult(lc[7]), 1);
        break;
    }
    // Only state 3 gets here, since larger values have returned already. Oblique lifting joins the
    // other two cases: the split between the tracks from side lifting and the triangular pressure
    // over l_a from forward lifting.
    default: {
        crawlerShareLine(c, crane.obliqueShare);
        crawlerContact(c, crane.obliqueCentreRatio, lc[8], lc[9]);
        int mx = c.x12;
        c.page.PrintMarkupText(c.dc, &mx, c.y, "荷重 q_1`(z)及びq_2`(z)", 1, 1, 0);
        crawlerFraction(c, "W_1", "q_1", "q_1`＋q_2", "･(W＋T)");
        c.page.PrintText(c.dc, x19, c.y, forceResult(lc[10]), 2);
        crawlerFraction(c, "W_2", "q_2", "q_1`＋q_2", "･(W＋T)");
        c.page.PrintText(c.dc, x19, c.y, forceResult(lc[11]), 2);
        // The 2 belongs to the triangle of a single track: its peak is twice the mean pressure W_1
        // / (B･l_a). Forward lifting lacks it because there W＋T covers both tracks.
        crawlerFraction(c, "q_1`(z)", "2･W_1", contactBase, "･(l_a`－z)");
        c.page.PrintSuperscriptText(c.dc, x19, c.y, pressureLaw(lc[12], lc[9]), 2);
        crawlerFraction(c, "q_2`(z)", "2･W_2", contactBase, "･(l_a`－z)");
        c.page.PrintSuperscriptText(c.dc, x19, c.y, pressureLaw(lc[13], lc[9]), 1);
        break;
    }
    }
    endSheet(c, words);
}

// Enters the print functions in the item table. They share one signature, so a function set under
// the wrong item would still compile and print the wrong sheet.
void RegisterLoadSpecPrint(PrintItemTable& table) {
    table.SetPrintFunction(ReportItem::CrawlerCraneSpec, PrintCrawlerCraneSpec);
    table.SetPrintFunction(ReportItem::TruckCraneRunSpec, PrintTruckCraneRunSpec);
    table.SetPrintFunction(ReportItem::TruckCraneWheelSpec, PrintTruckCraneWheelSpec);
    table.SetPrintFunction(ReportItem::TruckCraneWorkSpec, PrintTruckCraneWorkSpec);
    table.SetPrintFunction(ReportItem::TLoadSpec, PrintTLoadSpec);
    table.SetPrintFunction(ReportItem::TLoadSpecAB, PrintTLoadSpecAB);
    table.SetPrintFunction(ReportItem::LLoadSpec, PrintLLoadSpec);
    table.SetPrintFunction(ReportItem::LLoadSpecAB, PrintLLoadSpecAB);
}
