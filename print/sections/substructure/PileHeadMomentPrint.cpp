/*
 * Prints the pile's lateral design for one bending axis: a heading, result tables with a row per
 * member, the formulas behind them and a legend with the input values. PrintPileHeadMoment strings
 * these together, and design selector 8 sends it to the finite-length or the semi-infinite form.
 * The tables gather their cells as strings in row order and hand them to the shared table printer,
 * while the formulas are laid out piece by piece through Formula. Both work on the context's one y
 * position, so the order of the calls is the order on the page.
 */
#include "print/sections/substructure/PileHeadMomentPrint.h"

#include "content/sections/PileContent.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Layout numbers for the shared table printer. The free-head layout goes with 5 columns and the
// fixed-head one with 6, each plus one when there is a projection; the constants table has 5
// columns and the finite table 9.
constexpr int kFreeHeadLayout = 4;
constexpr int kFixedHeadLayout = 9;
constexpr int kConstantsLayout = 5;
constexpr int kFiniteLayout = 6;
constexpr int kFiniteRightColumn = 14;   // right-hand sides of the finite pile's formulas
constexpr int kInputValueColumn = 40;
constexpr int kDistanceColumn = 22;
constexpr int kRootOverAll = 16;         // one radical sign over the whole fraction
constexpr int kFourthRoot = 4;
constexpr int kHeadFixed = 2;

// The head condition as the line counter reads it: anything but 0 and 2
// counts as the M_t = 0 head, so it prints as that one too.
int headCondition() {
    const int s = GetDesignSelector(9);
    // The result is 0, 1 or 2 whatever is stored; a 3 or a -1 gives 1.
    // PrintSemiInfinitePileFormulas indexes its text arrays with it, so a raw selector value could
    // read past their ends.
    return s == 0 || s == kHeadFixed ? s : 1;
}

bool bothAxes() { return GetDesignSelector(7) == pile_report::kBothAxes; }

// Rows as the line counter counts them; a damaged count never indexes past
// the member arrays.
int tableRows() { return std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers); }

double tableInertia(int m, int axis) {
    const SMemberSection& s = g_CheckMembers[kCheckPile][m];
    // The stored value is divided by 10000 before it is formatted, so 25000 goes to the formatter
    // as 2.5. Axis 1 takes the other second moment of the section.
    return (axis == 1 ? s.secondMomentOther : s.secondMoment) * 0.0001;
}

// A member's lateral value, or "----" where its analysis found no answer.
struct LateralCells {
    bool lacking;
    std::string operator()(const std::string& text) const {
        // The text is already formatted when it arrives, so the number behind a missing solution
        // is still read and formatted, and just its text is dropped.
        return lacking ? std::string(pile_report::kNoValue) : text;
    }
};

// The cells each result table opens a row with: I, β and L_m.
void openRow(std::vector<std::string>& cells, const LateralCells& lateral, int m, int axis) {
    const SPileAxisResult& r = g_PileDesignResults[m].axis[axis];
    cells.push_back(FormatMomentOfInertiaValue(tableInertia(m, axis), 0));
    cells.push_back(lateral(FormatPerMetreValue(r.beta, 0)));
    cells.push_back(lateral(FormatMetreValue(r.maxMomentDepth, 0)));
}

// One formula written piece by piece along a line pair: fractions continue
// where the last piece ended; y moves only when the formula ends.
class Formula {
public:
    // Starts a formula at x, usually right of a symbol printed by symbol(). Each piece then moves
    // m_x on, so the pieces of one formula must go through the same object, in reading order.
    Formula(PrintItemContext& c, int x) : m_c(c), m_x(x) {}

    // A left-hand symbol half a line down, beside a fraction.
    static void symbol(PrintItemContext& c, const char* text) {
        // A local x keeps the symbol's width out of the formula, which starts at its own column.
        int x = c.x8;
        c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, text);
    }
    CPrintPage::Rect fraction(const char* prefix, const char* numerator, const char* denominator,
                              const char* suffix = nullptr, int lines = 0) {
        // The line count goes with the last fraction of a formula. With the default 0, y stays
        // where it is and the next piece lands on the same line pair.
        return m_c.page.PrintFraction(m_c.dc, &m_x, m_c.y, prefix, numerator, denominator, suffix, lines, 0, 0, 0);
    }
    void text(const char* markup) { m_x = m_c.page.PrintMarkupTextHalfLine(m_c.dc, &m_x, m_c.y, markup); }
    void underRoot(const char* markup) { m_x = m_c.page.PrintRootTextHalfLine(m_c.dc, m_x, m_c.y, markup); }
    // "＝ " and the fourth root of the characteristic value's fraction.
    void fourthRoot(const char* numerator, const char* denominator, int lines) {
        text("＝ ");
        m_c.page.PrintRootFraction(m_c.dc, &m_x, m_c.y, nullptr, numerator, denominator, nullptr, lines,
                                   kRootOverAll, kFourthRoot);
    }
    // For formulas that close with text: text() and underRoot() take no line count, so without
    // this call the next formula would be printed over this one.
    void end(int lines) { m_c.page.AdvanceLines(m_c.y, lines); }

private:
    PrintItemContext& m_c;
    int m_x;
};

void valueTable(PrintItemContext& c, const std::vector<std::string>& headers, const std::vector<std::string>& cells,
                int columns, int layout, int headerRows) {
    // The headers must hold columns times headerRows strings and the cells columns times
    // tableRows(), both row by row. One string too few or too many shifts all that follow into the
    // wrong column.
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, tableRows(), headers, cells, columns, layout, headerRows);
    c.page.AdvanceLines(c.y, 1);
}

// The semi-infinite tables differ only in the moment columns.
void semiInfiniteTable(PrintItemContext& c, int axis, bool fixedHead) {
    axis = pile_report::boundedAxis(axis);
    const bool projection = HasPileProjection() != 0;
    const std::string moment = UnitLabelMoment(0);
    const std::string length = UnitLabelSectionLength(0);
    // Names, symbols and units are built side by side and later joined into three header rows. A
    // new column needs an entry in all three and a cell at the same place in the row loop; the
    // column count follows from the size of names.
    std::vector<std::string> names = {"断面2次ﾓｰﾒﾝﾄ", "特性値", "深さ"};
    std::vector<std::string> symbols = {"I", "β", "L_m"};
    std::vector<std::string> units = {UnitLabelMomentOfInertia(0), UnitLabelPerMetre(0), "m"};
    if (fixedHead) {
        names.insert(names.end(), {"杭頭曲げﾓｰﾒﾝﾄ", "最大曲げﾓｰﾒﾝﾄ"});
        symbols.insert(symbols.end(), {"M_o", "M_m"});
        units.insert(units.end(), {moment, moment});
    } else {
        names.push_back("最大曲げﾓｰﾒﾝﾄ");
        symbols.push_back("M_max");
        units.push_back(moment);
    }
    // Without a projection the table ends here, with 5 columns for the free head or 6 for the
    // fixed one. The ground displacement would only repeat the head displacement, as the formulas
    // then print f ＝ δ.
    names.push_back("杭頭変位");
    symbols.push_back("δ");
    units.push_back(length);
    if (projection) {
        names.push_back("地表面変位");
        symbols.push_back("f");
        units.push_back(length);
    }
    std::vector<std::string> headers = names;
    headers.insert(headers.end(), symbols.begin(), symbols.end());
    headers.insert(headers.end(), units.begin(), units.end());

    std::vector<std::string> cells;
    for (int m = 0; m < tableRows(); ++m) {
        const SPileAxisResult& r = g_PileDesignResults[m].axis[axis];
        const LateralCells lateral{PileAxisLacksSolution(m, axis)};
        openRow(cells, lateral, m, axis);
        if (fixedHead) {
            // The order is reversed on purpose: moment2 belongs under M_o, the head moment, and
            // moment1 under M_m, the largest moment in the ground.
            cells.push_back(lateral(FormatMomentValue(r.moment2, 0)));
            cells.push_back(lateral(FormatMomentValue(r.moment1, 0)));
        } else {
            // The engine may leave the governing moment in either result; the
            // table shows the one the stress check uses.
            cells.push_back(lateral(FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0)));
        }
        cells.push_back(lateral(FormatPreciseSectionLength(r.headDisplacement, 0)));
        if (projection)
            cells.push_back(lateral(FormatPreciseSectionLength(r.groundDisplacement, 0)));
    }
    valueTable(c, headers, cells, static_cast<int>(names.size()), fixedHead ? kFixedHeadLayout : kFreeHeadLayout, 3);
}

// A legend line whose text carries one superscript unit.
void inputLine(PrintItemContext& c, const char* symbol, const std::string& text, const std::string& value) {
    // The symbol, and the text when a value follows, are printed with a copy of y, so they stay on
    // the same line. Just the last print of either path gets c.y and moves it down one line.
    int y = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x12, &y, symbol, 0);
    if (value.empty()) {
        c.page.PrintText(c.dc, c.x16, c.y, text, 1);
        return;
    }
    c.page.PrintText(c.dc, c.x16, &y, text, 0);
    c.page.PrintSuperscriptText(c.dc, c.page.GetColumnX(kInputValueColumn), c.y, value, 1);
}

// The input values of the axis: H, M_t, D, E, k_H and, with a projection or
// for the finite pile, h; then I.
void inputLines(PrintItemContext& c, int axis, int lines) {
    const SPileHeadConditions& p = g_PileConditions;
    const bool si = g_UnitSystem == 1;
    // Loads are held in thousands of the printed unit, hence the factor 1000 below: a stored 12.5
    // prints as 12500 N, or as 12500.0 kgf outside SI. The axis must already be bounded, since
    // anything but 1 reads as the first axis.
    const double H = axis == 1 ? p.horizontalLoadOther : p.horizontalLoad;
    const double M = axis == 1 ? p.momentOther : p.moment;
    // This changes just the wording of the D line, diameter or width. D itself is printed without
    // a value.
    const bool diameter = GetDesignSelector(10) == 0 && GetPileTipShape() == 1;
    using pile_report::plainFormat;
    // The count cuts the list from its end: 5 rows stop after k_H and 6 add h. A count above 6
    // would repeat the h line, because the default case takes every later row.
    for (int row = 0; row < lines; ++row) {
        switch (row) {
        case 0:
            inputLine(c, "H", "：杭頭水平力",
                      si ? plainFormat("（＝%9.0lf N）", H * 1000.0) : plainFormat("（＝%9.1lf kgf）", H * 1000.0));
            break;
        case 1:
            inputLine(c, "M_t", "：杭頭モーメント",
                      si ? plainFormat("（＝%9.0lf N･m）", M * 1000.0) : plainFormat("（＝%9.1lf kgf･m）", M * 1000.0));
            break;
        case 2:
            inputLine(c, "D", diameter ? "：杭の直径" : "：杭幅", {});
            break;
        case 3:
            inputLine(c, "E", "：杭のヤング係数",
                      si ? plainFormat("（＝%9.0lf N/mm^2）", p.youngModulus)
                         : plainFormat("（＝%9.0lf kgf/cm^2）", p.youngModulus));
            break;
        case 4: {
            // A k_H computed from the soil differs per member and axis; the
            // entered one was not used, so it is not shown.
            std::string kH;
            if (g_CalcConditions.kHMode == 0)
                kH = si ? plainFormat("（＝%9.4lf N/mm^3）", p.kH) : plainFormat("（＝%9.2lf kgf/cm^3）", p.kH);
            inputLine(c, "k_H", "：水平方向地盤反力係数", kH);
            break;
        }
        default:
            // Both unit systems print metres; SI merely shows two decimals instead of one.
            inputLine(c, "h", "：杭突出長",
                      si ? plainFormat("（＝%9.2lf m）", p.projection) : plainFormat("（＝%9.1lf m）", p.projection));
            break;
        }
    }
    int y = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x12, &y, "I", 0);
    c.page.PrintSuperscriptText(c.dc, c.x16, c.y, "：断面二次モーメント" + UnitLabelMomentOfInertia(1), 1);
}

} // namespace

void PrintSemiInfinitePileTable(PrintItemContext& c, int axis) { semiInfiniteTable(c, axis, false); }

void PrintFixedHeadPileTable(PrintItemContext& c, int axis) { semiInfiniteTable(c, axis, true); }

void PrintFinitePileResultTable(PrintItemContext& c, int axis) {
    axis = pile_report::boundedAxis(axis);
    const std::string moment = UnitLabelMoment(0);
    const std::string length = UnitLabelSectionLength(0);
    // Two header rows of nine, symbols and then units. The loop below must push nine cells in the
    // same order: three from openRow, three moments, two displacements and the slope.
    const std::vector<std::string> headers = {
        "I", "β", "L_m", "M_1", "M_2", "M_max", "δ", "f", "α",
        UnitLabelMomentOfInertia(0), UnitLabelPerMetre(0), "m", moment, moment, moment, length, length, "rad"};
    std::vector<std::string> cells;
    for (int m = 0; m < tableRows(); ++m) {
        const SPileAxisResult& r = g_PileDesignResults[m].axis[axis];
        const LateralCells lateral{PileAxisLacksSolution(m, axis)};
        openRow(cells, lateral, m, axis);
        cells.push_back(lateral(FormatMomentValue(r.moment1, 0)));
        cells.push_back(lateral(FormatMomentValue(r.moment2, 0)));
        // M_max is whichever of the two moments beside it has the larger magnitude, so -80 wins
        // over 60.
        cells.push_back(lateral(FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0)));
        cells.push_back(lateral(FormatPreciseSectionLength(r.headDisplacement, 0)));
        cells.push_back(lateral(FormatPreciseSectionLength(r.groundDisplacement, 0)));
        cells.push_back(lateral(pile_report::plainFormat("%7.4lf", r.headSlope)));
    }
    valueTable(c, headers, cells, 9, kFiniteLayout, 2);
}

void PrintIntegrationConstants(PrintItemContext& c, int axis) {
    axis = pile_report::boundedAxis(axis);
    const std::vector<std::string> headers = {"C_1", "C_2", "C_3", "C_4", "Δ"};
    std::vector<std::string> cells;
    for (int m = 0; m < tableRows(); ++m) {
        const SPileAxisResult& r = g_PileDesignResults[m].axis[axis];
        const LateralCells lateral{PileAxisLacksSolution(m, axis)};
        // The four constants and the denominator fill the five columns in header order. They come
        // from the same solution, so a member without one shows the no-value mark in all five.
        for (const double constant : {r.c1, r.c2, r.c3, r.c4})
            cells.push_back(lateral(pile_report::plainFormat("%14.1lf", constant)));
        cells.push_back(lateral(pile_report::plainFormat("%9.4lf", r.denominator)));
    }
    valueTable(c, headers, cells, 5, kConstantsLayout, 1);
}

void PrintSemiInfinitePileFormulas(PrintItemContext& c) {
    // The 1 + 2βh forms under tan^-1 and their squares plus one under the root.
    static constexpr const char* kX[] = {
        "1＋2･β･h_o",          "1＋2･β･(h＋h_o`)",           "1＋2･β･h",           "β･h",
        "(1＋2･β･h_o`)^2`＋1", "{1＋2･β･(h＋h_o`)}^2`＋1", "(1＋2･β･h)^2`＋1", "1+(β･h)^2"};
    const int k = headCondition();
    const bool projection = HasPileProjection() != 0;
    // With a projection every head takes the tan^-1 form; the head then
    // only picks the texts and the displacement formulas.
    const int branch = projection ? 0 : k;
    // Picks the entry in the first half of kX; its squared form lies four places on. Without a
    // projection only head 0 uses it, at 0. With one, heads 0, 1 and 2 use 1, 2 and 3, so t + 4
    // reaches at most 7, the last entry.
    const int t = projection ? k + 1 : k;
    using F = Formula;

    F::symbol(c, "β");
    // β is the fourth root of k_H･D / (4･E･I); the displacement formulas further down rely on this
    // to change from one form to another.
    F(c, c.x12).fourthRoot("k_H`･D", "4･E･I", 2);

    if (branch == 0) {
        F::symbol(c, "L_m");
        F lm(c, c.x12);
        lm.fraction("＝ ", "1", "β");
        // Continues the line of the 1/β fraction: L_m ＝ (1/β)･tan^-1(1/kX[t]). For a fixed head
        // this is tan^-1(1/(β･h)), which has no value at h ＝ 0, so the case without a projection
        // has its own branch with the limit π/(2･β).
        lm.fraction("･tan^-1", "1", kX[t], nullptr, 2);
        if (k == kHeadFixed) {
            F::symbol(c, "M_o");
            F(c, c.x12).fraction("＝ ", "1＋β･h", "2･β", "H", 2);
            F::symbol(c, "M_m");
        } else {
            F::symbol(c, "M_max");
        }
        F mm(c, c.x12);
        mm.fraction("＝ －", "H", "2･β", "･");
        mm.underRoot(kX[t + 4]);
        mm.text("･exp(－β･L_m`)");
        // The formula ends in text, so the two lines have to be advanced here.
        mm.end(2);
    } else if (branch == 1) {
        F::symbol(c, "L_m");
        // The tan^-1 form with h ＝ 0: tan^-1(1/1) is π/4, so L_m ＝ π/(4･β).
        F(c, c.x12).fraction("＝ ", "π", "4･β", nullptr, 2);
        F::symbol(c, "M_max");
        F mm(c, c.x12);
        mm.fraction("＝ －", "H", "β", "･e^－(π/4)");
        mm.fraction("･sin", "π", "4", " ");
        // The factor is e^－(π/4)･sin(π/4) ＝ 0.4559･0.7071 ＝ 0.3224. It is fixed text, so it must
        // change together with the expression before it.
        mm.fraction("＝ －0.3224･", "H", "β", nullptr, 2);
    } else {
        F::symbol(c, "L_m");
        F(c, c.x12).fraction("＝ ", "π", "2･β", nullptr, 2);
        F::symbol(c, "M_o");
        F(c, c.x12).fraction("＝ ", "H", "2･β", nullptr, 2);
        F::symbol(c, "M_m");
        F mm(c, c.x12);
        mm.fraction("＝ －", "H", "2･β", "･e^－(π/2)` ");
        // Here e^－(π/2) ＝ 0.2079; the root of the general form becomes 1 at h ＝ 0 and drops out.
        mm.fraction("＝ －0.2079･", "H", "2･β", nullptr, 2);
    }
    // h_o turns the head moment into a lever arm of H. It is explained for head 0 with or without
    // a projection, as the texts chosen for that head use it in both cases.
    if (k == 0) {
        F::symbol(c, "h_o");
        F(c, c.x12).fraction("＝ ", "M_t", "H", nullptr, 2);
    }

    F::symbol(c, "δ");
    F d(c, c.x12);
    if (projection) {
        if (k == 2) {
            d.fraction("＝ ", "(1＋β･h)^3`＋2", "12･E･I･β^3", "･H", 2);
        } else {
            // Head 0 keeps y in place because its M_t term follows on the same line; head 1 has no
            // such term and ends the formula here. At h ＝ 0 the fraction is 1.5/3 ＝ 1/2, which
            // agrees with H/(2･E･I･β^3) in the case without a projection.
            d.fraction("＝ ", "(1＋β･h)^3`＋1／2", "3･E･I･β^3", "･H", k == 0 ? 0 : 2);
            if (k == 0)
                d.fraction("＋", "(1＋β･h)^2", "2･E･I･β^2", "･M_t", 2);
        }
    } else if (k == 0) {
        d.fraction("＝ ", "H", "2･E･I･β^3");
        d.fraction("＋", "M_t", "2･E･I･β^2");
        // The two terms above joined into one by putting M_t ＝ H･h_o.
        d.fraction(" ＝ ", "1＋β･h_o", "2･E･I･β^3", "･H", 2);
    } else if (k == 1) {
        d.fraction("＝ ", "H", "2･E･I･β^3", nullptr, 2);
    } else {
        d.fraction("＝ ", "H", "4･E･I･β^3");
        // The same value written with the subgrade reaction: from the definition of β, 4･E･I･β^3
        // equals k_H･D/β.
        d.fraction(" ＝ ", "β･H", "k_H`･D", nullptr, 2);
    }

    if (projection) {
        static constexpr const char* kGround[] = {"1＋β･(h＋h_o`)", "1＋β･h", "1＋β･h"};
        F::symbol(c, "f");
        // Indexed by the head condition, which is 0 to 2. A fixed head shares the numerator of
        // head 1 but has twice the denominator, so it moves half as much at the ground.
        F(c, c.x12).fraction("＝ ", kGround[k], k == kHeadFixed ? "4･E･I･β^3" : "2･E･I･β^3", "･H", 2);
    } else {
        // Without a projection the pile head lies at the ground surface, so f is simply δ. No
        // fraction is involved, so this takes one ordinary line: f is printed with a copy of y,
        // and the text after it advances c.y.
        int x = c.x8;
        int y = *c.y;
        c.page.PrintMarkupText(c.dc, &x, &y, "f", 0, 1, 0);
        x = c.x12;
        c.page.PrintMarkupText(c.dc, &x, c.y, "＝ δ", 1, 1, 0);
    }

    c.page.AdvanceLines(c.y, 1);
    const std::string moment = UnitLabelMoment(1);
    const std::string length = UnitLabelSectionLength(1);
    using substructure_print::legendLine;
    legendLine(c, "β", "：杭の特性値" + UnitLabelPerMetre(1));
    legendLine(c, "L_m", "：最大曲げモーメント発生位置の地表面からの深さ（m）");
    // The legend must explain the same moment symbols as the formulas above and the table the
    // caller chose; all three follow headCondition().
    if (k == kHeadFixed) {
        legendLine(c, "M_o", "：杭頭曲げモーメント" + moment);
        legendLine(c, "M_m", "：地中部L_m`の点の最大曲げモーメント" + moment);
    } else {
        legendLine(c, "M_max", "：地中部L_m`の点の最大曲げモーメント" + moment);
    }
    legendLine(c, "δ", "：杭頭変位" + length);
    legendLine(c, "f", "：地表面変位" + length);
}

void PrintFinitePileFormulas(PrintItemContext& c) {
    using F = Formula;
    // The finite pile's right-hand sides start at a column of their own, as symbols such as
    // β･L_m^(1) are wider than those of the semi-infinite pile.
    const int right = c.page.GetColumnX(kFiniteRightColumn);

    F::symbol(c, "β");
    F(c, right).fourthRoot("k_H`･D", "4･E･I", 2);

    F::symbol(c, "β･L_m^(1)");
    // L_m stands on both sides, so the formula is printed as an iteration step: the depth (0) put
    // in on the right gives the next depth (1).
    F(c, right).fraction("＝ tan^-1", "(C_3`＋C_4`)－(C_1`－C_2`)･exp(2･β･L_m^(0)`)",
                         "(C_3`－C_4`)＋(C_1`＋C_2`)･exp(2･β･L_m^(0)`)", nullptr, 2);

    {
        int y = *c.y;
        c.page.PrintSubscriptText(c.dc, c.x8, &y, "M_1", 0);
        int x = right;
        // x is negative above the ground, so at the pile head, x ＝ －h, this gives －M_t, and at the
        // surface, x ＝ 0, it gives －H･h－M_t.
        c.page.PrintMarkupText(c.dc, &x, c.y, "＝ －H･(x＋h)－M_t", 1, 1, 0);
    }

    F::symbol(c, "M_2");
    F(c, right).fraction("＝ ", "1", "β",
                         "{e^β･x`･(C_1`･sin(β･x)－C_2`･cos(β･x))＋e^－β･x`･(－C_3`･sin(β･x)＋C_4`･cos(β･x))}", 2);

    F::symbol(c, "δ");
    F d(c, right);
    // The head displacement is built up from the ground: f, the slope over the height h, and the
    // bending of the free part. With h ＝ 0 only f remains.
    d.fraction("＝ f＋α･h－", "M_t", "2･E･I");
    d.fraction("･h^2`－", "H", "6･E･I", "･h^3", 2);

    F::symbol(c, "f");
    F(c, right).fraction("＝ ", "1", "2･E･I･β^3", "･(C_1`＋C_3`)", 2);

    F::symbol(c, "α");
    F a(c, right);
    a.fraction("＝ ", "1", "2･E･I･β^2", "･(－C_1`－C_2`＋C_3`－C_4`)");
    a.fraction("＋", "M_t", "E･I", "･h");
    a.fraction("＋", "H", "2･E･I", "･h^2", 2);

    c.page.AdvanceLines(c.y, 1);
    const std::string moment = UnitLabelMoment(1);
    const std::string length = UnitLabelSectionLength(1);
    using substructure_print::legendLine;
    legendLine(c, "β", "：杭の特性値" + UnitLabelPerMetre(1));
    legendLine(c, "L_m", "：最大曲げモーメント発生位置の地表面からの深さ（m）");
    legendLine(c, "M_1", "：地上部最大曲げモーメント" + moment);
    legendLine(c, "M_2", "：地中部最大曲げモーメント" + moment);
    legendLine(c, "δ", "：杭頭変位" + length);
    legendLine(c, "f", "：地表面変位" + length);
    legendLine(c, "α", "：杭頭傾斜角（rad）");
}

void PrintPileHeadMoment(PrintItemContext& c, const int* words) {
    // One call prints one axis, taken from the high half of the second word and bounded, because
    // it indexes the result records.
    const int axis = pile_report::boundedAxis(HighHalf(words[1]));
    const bool both = bothAxes();
    // Only axis 0 prints the section title; axis 1 continues under it with its own subtitle. The
    // entry for axis 0 therefore has to come first on the page.
    if (axis == 0) {
        c.shared.PrintSectionTitle(c.dc, c.page, c.y, "最大曲げモーメント、杭頭変位および地表面変位",
                                   substructure_print::sectionIndex(words));
        if (both)
            c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "強軸周り", 0, 1);
    } else {
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "弱軸周り", 1, 1);
    }

    if (GetDesignSelector(8) != 0) {
        // With both axes the axis names already use the subsection titles, so the two parts move
        // down to numbered indented text. With one axis they are the subsections themselves.
        if (both)
            c.page.PrintIndentedText(c.dc, c.y, "１）有限長杭の積分定数", 2);
        else
            c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "有限長杭の積分定数", 0, 2);
        PrintIntegrationConstants(c, axis);
        if (both)
            c.page.PrintIndentedText(c.dc, c.y, "２）最大曲げモーメント、杭頭変位、地表面変位", 2);
        else
            c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "最大曲げモーメント、杭頭変位、地表面変位", 1, 2);
        PrintFinitePileResultTable(c, axis);
        PrintFinitePileFormulas(c);
        // Six rows, so h is listed for a finite pile even without a projection; its δ and α
        // formulas contain h in any case.
        inputLines(c, axis, 6);
        // x appears in the formulas of the finite pile alone, so its legend is added here and not
        // in inputLines. The two lines after it give the sign: plus in the ground, minus above it.
        int y = *c.y;
        c.page.PrintSubscriptText(c.dc, c.x12, &y, "x", 0);
        c.page.PrintText(c.dc, c.x16, c.y, "：地表面からの距離（m）", 1);
        const int x22 = c.page.GetColumnX(kDistanceColumn);
        c.page.PrintText(c.dc, x22, c.y, "地中部　プラス", 1);
        c.page.PrintText(c.dc, x22, c.y, "地上部　マイナス", 1);
    } else {
        c.page.AdvanceLines(c.y, 1);
        // The same head condition picks the table here and the formulas below, so M_o and M_m
        // appear in both or in neither.
        if (headCondition() == kHeadFixed)
            PrintFixedHeadPileTable(c, axis);
        else
            PrintSemiInfinitePileTable(c, axis);
        PrintSemiInfinitePileFormulas(c);
        // Without a projection the list stops at k_H, as the formulas then contain no h.
        inputLines(c, axis, HasPileProjection() != 0 ? 6 : 5);
    }
    substructure_print::trailingBlank(c, words);
}
