#include "print/sections/substructure/PilePrintFormulas.h"

#include "data/DesignCodes.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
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
#include "content/ReportFormats.h"
#include "content/counts/LineCounters.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Lines the page list counts for one entry of each item.
constexpr int kSubgradeLines[2] = {31, 32};
// Legend columns: symbol, text, unit.
constexpr int kLegendSymbol = 10;
constexpr int kLegendText = 15;
constexpr int kLegendUnit = 50;

std::string format(const char* pattern, ...) {
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

// A mark-up text at (x, y) that leaves y alone; returns where it ends.
int markup(PrintItemContext& c, int x, int y, const std::string& text) {
    return c.page.PrintMarkupText(c.dc, &x, &y, text.c_str(), 0, 1, 0);
}

// A mark-up text centred on the middle of a two-line formula row.
int markupMiddle(PrintItemContext& c, int x, int y, const std::string& text) {
    return markup(c, x, y + c.page.LineHeight() / 2, text);
}

void nextLines(PrintItemContext& c, int n) {
    c.page.AdvanceLines(c.y, n);
}

void legend(PrintItemContext& c, const std::string& symbol, const std::string& text, const std::string& unit) {
    markup(c, c.page.GetColumnX(kLegendSymbol), *c.y, symbol);
    markup(c, c.page.GetColumnX(kLegendText), *c.y, text);
    if (!unit.empty())
        markup(c, c.page.GetColumnX(kLegendUnit), *c.y, unit);
    nextLines(c, 1);
}

// A fraction at x on the two lines from y; returns where it ends.
int fraction(PrintItemContext& c, int x, const std::string& prefix, const std::string& numerator,
             const std::string& denominator, const std::string& suffix) {
    int y = *c.y;
    c.page.PrintFraction(c.dc, &x, &y, prefix.c_str(), numerator.c_str(), denominator.c_str(), suffix.c_str(), 0,
                         0, 0, 0);
    return x;
}

// A radical (index 0: square root) over a fraction at x; returns where it ends.
int rootFraction(PrintItemContext& c, int x, const std::string& numerator, const std::string& denominator,
                 int index) {
    constexpr int kOverAll = 0xF0;
    int y = *c.y;
    c.page.PrintRootFraction(c.dc, &x, &y, nullptr, numerator.c_str(), denominator.c_str(), nullptr, 0, kOverAll,
                             index);
    return x;
}

std::string memberCaption(const SMemberSection& m) {
    const unsigned id = halvane::str::kSectionNameFirst + static_cast<unsigned>(m.shapeType);
    const std::string name = m.shapeType == halvane::codes::kShapeTypeByDimensions
                                 ? std::string(8, ' ')
                                 : CPrintPage::FormatPrintString("%8s", LoadStringRing(id));
    return name + format(" %4.0f×%4.0f×%4.1f×%4.1f", m.H, m.B, m.t1, m.t2);
}

// The headings of one entry: the section title on the first member of the
// strong axis, the axis subheading where both axes are designed, the member
// caption where the check has several.
void subgradeHeadings(PrintItemContext& c, int section, int member, int axis) {
    const bool bothAxes = GetDesignSelector(7) == 2;
    if (axis == 0 && member == 0) {
        c.shared.PrintSectionTitle(c.dc, c.page, c.y, "水平方向地盤反力係数の計算", section);
        if (bothAxes)
            c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "強軸周り", 0, 1);
    } else if (axis == 1 && member == 0) {
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "弱軸周り", 1, 1);
    }
    const int members = std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers);
    if (members > 1)
        c.page.PrintText(c.dc, c.page.GetColumnX(4), c.y, memberCaption(g_CheckMembers[kCheckPile][member]), 1);
    nextLines(c, 1);
}

// The derivation itself, 27 lines whatever the unit system.
void subgradeDerivation(PrintItemContext& c, const SPileAxisResult& r) {
    const bool si = g_DataUnitSystem == 1;
    const std::string width = si ? "0.3" : "30";
    const double ei = r.kHYoungModulus * r.kHInertia;
    const int x8 = c.x8;
    const int x10 = c.page.GetColumnX(10);

    // K_H = K_H0 (B_H / 0.3)^-3/4
    fraction(c, x8, "K_H` ＝ K_H0`(", "B_H`", width, ")^-3/4`");
    nextLines(c, 2);
    // "Where," beside the first term it explains.
    markupMiddle(c, x8, *c.y, "ここに、");
    fraction(c, c.page.GetColumnX(18), "K_H0` ＝ ", "1", width, "αE_0`");
    nextLines(c, 2);
    legend(c, "K_H`", "：水平方向地盤反力", si ? "(kN/m^3`)" : "(kgf/cm^3`)");
    legend(c, "B_H`", "：基礎の換算載荷幅", si ? "(m)" : "(cm)");
    rootFraction(c, markupMiddle(c, x10, *c.y, "    B_H` ＝ "), "D", "β", 0);
    nextLines(c, 2);
    legend(c, "E_0`", "：地盤の変形係数", si ? "(kN/m^2`)" : "(kgf/cm^2`)");
    legend(c, "α", "：地盤反力係数の推定に用いる係数", "");
    legend(c, "D", "：杭径", si ? format("(＝ %.3f m)", r.kHWidth) : format("(＝ %.1f cm)", r.kHWidth * 100));
    legend(c, "β", "：基礎の特性", "(m^-1`)");
    rootFraction(c, markupMiddle(c, c.page.GetColumnX(15), *c.y, "β ＝ "), "K_H`・D", "4・E・I", 4);
    nextLines(c, 2);
    legend(c, "EI", "：基礎の曲げ剛性",
           si ? format("(＝ %.3f×10^3` kN･m^2`)", ei / 1000) : format("(＝ %.1f×10^8` kgf･cm^2`)", ei * 0.1));
    // The assumed 1/β and the mean αE_0 it gave, on one line.
    const int assumedEnd = markup(c, x10, *c.y,
                                  format("1/β ＝ %.3f m  (β ＝ %.6f m^-1`)と仮定する", r.influenceDepth, r.kHBeta));
    markup(c, assumedEnd, *c.y,
           si ? format(" →平均 E0 ＝ %.1f kN/m^2`", r.averageE0) : format(" →平均 E0 ＝ %.1f kgf/cm^2`", r.averageE0 * 0.1));
    nextLines(c, 1);

    // B_H = √(D/β) = √(d/b) = B_H
    int x = rootFraction(c, markupMiddle(c, x10, *c.y, "B_H` ＝ "), "D", "β", 0);
    x = markupMiddle(c, x, *c.y, " ＝ ");
    x = si ? rootFraction(c, x, format("%.3f", r.kHWidth), format("%.6f", r.kHBeta), 0)
           : rootFraction(c, x, format("%.1f", r.kHWidth * 100), format("%.6f", r.kHBeta * 0.01), 0);
    markupMiddle(c, x, *c.y, si ? format(" ＝ %.3f m", r.loadingWidth) : format(" ＝ %.1f cm", r.loadingWidth * 100));
    nextLines(c, 2);
    // K_H = K_H0 (B_H/0.3)^-3/4 = 1/0.3 αE_0 (B_H/0.3)^-3/4
    x = fraction(c, x10, "K_H` ＝ K_H0`(", "B_H`", width, ")^-3/4` ＝ ");
    x = fraction(c, x, "", "1", width, "αE_0`(");
    fraction(c, x, "", "B_H`", width, ")^-3/4`");
    nextLines(c, 2);
    //   = 1/0.3 × αE_0 × (B_H/0.3)^-3/4 = K_H
    const int equals = c.page.GetColumnX(14);
    x = fraction(c, equals, "＝ ", "1", width, si ? format("×%.1f×(", r.averageE0) : format("×%.1f×(", r.averageE0 * 0.1));
    fraction(c, x, "", si ? format("%.3f", r.loadingWidth) : format("%.1f", r.loadingWidth * 100), width,
             si ? format(")^-3/4` ＝ %.1f kN/m^3`", r.kH) : format(")^-3/4` ＝ %.3f kgf/cm^3`", r.kH * 0.001));
    nextLines(c, 2);
    nextLines(c, 1);
    markup(c, x8, *c.y, "となり、βを計算すると下記となり、仮定したβに一致する。");
    nextLines(c, 1);
    // β = ⁴√(K_H D / 4 E I) = β
    x = markupMiddle(c, x8, *c.y, "β ＝ ");
    x = si ? rootFraction(c, x, format("%.1f×%.3f", r.kH, r.kHWidth), format("4×%.3f×10^3`", ei / 1000), 4)
           : rootFraction(c, x, format("%.3f×%.1f", r.kH * 0.001, r.kHWidth * 100), format("4×%.1f×10^8`", ei * 0.1),
                          4);
    markupMiddle(c, x, *c.y, format(" ＝ %.6f m^-1`", r.kHBeta));
    nextLines(c, 2);
    markup(c, x8, *c.y,
           si ? format("以上により、換算載荷幅BHは、B_H` ＝ %.3f mとなる。", r.loadingWidth)
              : format("以上により、換算載荷幅BHは、B_H` ＝ %.1f cmとなる。", r.loadingWidth * 100));
    nextLines(c, 1);
}

// The blank line the list reserved after the entry, when it did.
void trailingBlank(PrintItemContext& c, int word) {
    if (LowHalf(word) != 0)
        nextLines(c, 1);
}

} // namespace

void PrintPileSubgradeReaction(PrintItemContext& c, const int* words) {
    if (!HasSubgradeReactionSection())
        return;
    const int start = *c.y;
    const int section = LowHalf(words[0]);
    const int member = std::clamp(HighHalf(words[0]), 0, kMaxCheckMembers - 1);
    const int axis = HighHalf(words[1]) != 0 ? 1 : 0;
    subgradeHeadings(c, section, member, axis);
    subgradeDerivation(c, g_PileDesignResults[member].axis[axis]);
    // The list counted the entry's lines; the rows above stay inside them.
    *c.y = std::max(*c.y, start + kSubgradeLines[axis] * c.page.LineHeight());
    trailingBlank(c, words[1]);
}

void RegisterPilePrintFormulas(PrintItemTable& table) {
    [[maybe_unused]] const bool subgrade = table.SetPrintFunction(ReportItem::PileSubgradeReaction, PrintPileSubgradeReaction);
}
