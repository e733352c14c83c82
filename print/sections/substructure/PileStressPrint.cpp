/*
 * Prints one checked pile member per call as a column of formulas: the stresses with their values,
 * the combined ratio, the local buckling comparison and the legends with the numbers behind them.
 * The stresses, ratios and allowables are read from the global result and allowable tables; only
 * unit scaling, the larger of two moments and the rounded local buckling verdict are worked out
 * here. The design selector picks one of three layouts, and the same option is handed to the
 * checks and the legends so that their symbols agree. The helpers share the cursor behind c.y, so
 * the rows come out in call order and each helper must leave the cursor below what it drew.
 */
#include "print/sections/substructure/PileStressPrint.h"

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
#include "print/sections/substructure/PileHeadMomentPrint.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace {

using pile_report::plainFormat;

constexpr int kFormulaColumn = 13;
constexpr int kLegendTextColumn = 18;
constexpr int kLegendValueColumnOneAxis = 42;
// Further right than the one-axis column, because the buckling legends have much longer texts.
constexpr int kLegendValueColumn = 77;
// What keeps a buckling denominator's room under the bar while the real,
// two-line denominator is drawn there.
constexpr const char* kRatioRoom = "　　　　　　　 ";
constexpr const char* kRatioRoomStrong = "　 　　　　　　 ";
// Narrower than the ratio's room: these denominators have no allowable stress in front of the
// bracket.
constexpr const char* kStressRoom = "　　　　　";

// Any unit system other than 1 prints in kgf, tf and cm.
bool si() { return g_UnitSystem == 1; }

// The option as the line counter reads it: anything but 0 and 1 is the
// check about both axes.
int stressOption() {
    const int s = GetDesignSelector(7);
    return s == 0 || s == 1 ? s : pile_report::kBothAxes;
}

// "＝%9.2lf kgf/cm^2" or "＝%9.1lf N/mm^2", printf without the rounding nudge.
std::string stressText(double value) {
    // The value is printed unscaled, so it must already be in the active unit system, unlike the
    // section dimensions, which the legends convert from mm.
    return si() ? plainFormat("＝%9.1lf N/mm^2", value) : plainFormat("＝%9.2lf kgf/cm^2", value);
}

// The moment an axis's stress uses: the larger magnitude of its two results.
double axisMoment(int m, int axis) {
    // The sign is dropped: results of -120 and 85 give 120.
    const SPileAxisResult& r = g_PileDesignResults[m].axis[axis];
    return std::max(std::fabs(r.moment1), std::fabs(r.moment2));
}

// x is a local copy because the print call takes a pointer; c.x8 itself must stay the left edge
// for the rows that follow.
void symbolHalfLine(PrintItemContext& c, const char* symbol) {
    int x = c.x8;
    c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, symbol);
}

// σ = numerator / denominator = value, two lines.
void stressLine(PrintItemContext& c, const char* symbol, const char* numerator, const char* denominator,
                const std::string& value) {
    symbolHalfLine(c, symbol);
    int x = c.page.GetColumnX(kFormulaColumn);
    const std::string suffix = " " + value;
    c.page.PrintFraction(c.dc, &x, c.y, "＝ ", numerator, denominator, suffix.c_str(), 2, 0, 0, 0);
}

// σ_e = E' / (L / r)^2 = value, three lines: the squared slenderness sits
// under the bar, centred on it.
void eulerLine(PrintItemContext& c, const char* symbol, const char* radius, double value) {
    // The numerator is fixed text for each unit system and takes no part in a calculation; the
    // value shown is whatever the caller passes. The fraction is drawn with an empty denominator,
    // and its bar rectangle then tells where the squared L / r goes. The cursor moves 1 line with
    // the fraction and 2 at the end, which makes the three lines.
    symbolHalfLine(c, symbol);
    int x = c.page.GetColumnX(kFormulaColumn);
    std::string suffix = " ";
    suffix += stressText(value);
    const CPrintPage::Rect bar = c.page.PrintFraction(c.dc, &x, c.y, "＝ ", si() ? "1200000" : "12000000", "",
                                                      suffix.c_str(), 1, 0, 0, 0);
    // Starts half the width of two full-width blanks left of the bar's middle: a bar from 100 to
    // 300 and blanks 40 wide give x = 180.
    x = (bar.left + bar.right) / 2 - c.dc.GetTextExtent("　　").cx / 2;
    c.page.PrintTallSymbol(c.dc, &x, c.y, "(", 2, 0, "", "");
    c.page.PrintFraction(c.dc, &x, c.y, "", "L", radius, "", 0, 0, 0, 0);
    c.page.PrintTallSymbol(c.dc, &x, c.y, ")", 2, 0, "2", "");
    c.page.AdvanceLines(c.y, 2);
}

// The two-line denominator "lead(1－σ_c/σ_e)" under a bar, from its left end
// on the line y.
void reductionUnder(PrintItemContext& c, int x, int y, const char* lead, const char* euler) {
    // x and y are copies, so the caller's cursor does not move and the caller has to step past the
    // denominator itself. A null lead leaves out the allowable stress in front of the bracket, as
    // the local buckling check needs.
    if (lead != nullptr)
        x = c.page.PrintMarkupTextHalfLine(c.dc, &x, &y, lead);
    c.page.PrintTallSymbol(c.dc, &x, &y, "(", 2, 0, "", "");
    c.page.PrintFraction(c.dc, &x, &y, "1－", "σ_c", euler, nullptr, 0, 0, 0, 0);
    c.page.PrintTallSymbol(c.dc, &x, &y, ")", 2, 0, "", "");
}

// The combined ratio with its verdict: three lines, two for option 0.
void ratioCheck(PrintItemContext& c, int option, bool lacking, int m) {
    // The axis 1 record supplies the ratio for every option. The verdict comes from
    // PileRatioVerdictText and not from the number printed beside it, and any text other than "OK"
    // prints as OUT.
    const SPileAxisResult& r = g_PileDesignResults[m].axis[1];
    const std::string verdict =
        (lacking ? std::string(" ＝ ") + pile_report::kNoValue : plainFormat(" ＝ %.3lf", r.stressRatio))
        + (std::string(PileRatioVerdictText(m)) == "OK" ? " ≦ 1.0　　OK" : " ＞ 1.0　　OUT");
    CPrintPage& page = c.page;
    int x = c.x8;
    if (option == 0) {
        page.PrintFraction(c.dc, &x, c.y, "", "σ_c", "σ_ca", "", 0, 0, 0, 0);
        page.PrintFraction(c.dc, &x, c.y, "＋", "σ_b", "σ_ba", verdict.c_str(), 2, 0, 0, 0);
        return;
    }
    // Option 1 has a single bending term, so its plus sign comes from the weak-axis fraction
    // below.
    if (option == 1) {
        page.PrintFraction(c.dc, &x, c.y, "", "σ_c", "σ_caz", "", 0, 0, 0, 0);
    } else {
        page.PrintFraction(c.dc, &x, c.y, "", "σ_c", "σ_caz", "＋", 0, 0, 0, 0);
        const CPrintPage::Rect strong = page.PrintFraction(c.dc, &x, c.y, "", "σ_bcy", kRatioRoomStrong, "", 1, 0, 0, 0);
        reductionUnder(c, strong.left, *c.y, "σ_bagy`･", "σ_eay");
        // Back up the line the strong term advanced, so that the weak term stands beside it. The
        // steps 1, -1, 1 and 2 add up to the same three lines as option 1's 1 and 2.
        page.AdvanceLines(c.y, -1);
    }
    const CPrintPage::Rect weak = page.PrintFraction(c.dc, &x, c.y, "＋", "σ_bcz", kRatioRoom, verdict.c_str(), 1, 0, 0, 0);
    reductionUnder(c, weak.left, *c.y, "σ_bao`･", "σ_eaz");
    page.AdvanceLines(c.y, 2);
}

// σ_cal and the combined stress, both rounded to the decimals printed here
// (2 conventional, 1 SI); equality at that precision passes.
bool localBucklingPasses(bool lacking, int m) {
    // Without a solution there is no stress to compare, so the check fails whatever the record
    // holds.
    if (lacking)
        return false;
    const int decimals = si() ? 1 : 2;
    // Rounding both sides keeps the verdict in step with the printed figures: in SI, an allowable
    // of 139.96 and a stress of 140.04 both become 140.0 and pass.
    const double allowable = RoundToDecimals(g_CheckAllowables[kCheckPile].allowable[m][3], decimals);
    const double stress = RoundToDecimals(g_PileDesignResults[m].axis[1].combinedStress, decimals);
    return CompareTol(allowable, stress) >= 0;
}

// The combined stress against σ_cal: three lines.
void localBucklingCheck(PrintItemContext& c, int option, bool lacking, int m) {
    // Uses the same cursor steps as the combined ratio: the strong term, if there is one, goes
    // back up a line and the weak term carries the verdict.
    const SPileAxisResult& r = g_PileDesignResults[m].axis[1];
    const std::string value = lacking ? std::string(" ＝ ") + pile_report::kNoValue
                                      : plainFormat(si() ? " ＝ %.1lf" : " ＝ %.2lf", r.combinedStress);
    const std::string verdict = value + (localBucklingPasses(lacking, m) ? " ≦ σ_cal`　　OK" : " ＞ σ_cal`  　OUT");
    CPrintPage& page = c.page;
    int x = c.x8;
    if (option == pile_report::kBothAxes) {
        const CPrintPage::Rect strong = page.PrintFraction(c.dc, &x, c.y, "σ_c`＋", "σ_bcy", kStressRoom, "", 1, 0, 0, 0);
        reductionUnder(c, strong.left, *c.y, nullptr, "σ_eay");
        page.AdvanceLines(c.y, -1);
    }
    // σ_c is written once, in front of whichever bending term comes first.
    const char* prefix = option == pile_report::kBothAxes ? "＋" : "σ_c`＋";
    const CPrintPage::Rect weak = page.PrintFraction(c.dc, &x, c.y, prefix, "σ_bcz", kStressRoom, verdict.c_str(), 1, 0, 0, 0);
    reductionUnder(c, weak.left, *c.y, nullptr, "σ_eaz");
    page.AdvanceLines(c.y, 2);
}

// One legend row; the order in the tables is the order on the page.
struct LegendEntry {
    const char* symbol;
    const char* text;
    int allowable;   // index into the member's allowables; -1 for a stress
};

// Prints one legend row and moves the cursor exactly one line. An empty value leaves its column
// blank. valueMarkup selects the mark-up printer, which the member's values use for units such as
// "mm^2`".
void legend(PrintItemContext& c, const char* symbol, const std::string& text, const std::string& value,
            bool valueMarkup, int valueColumn) {
    // y is reloaded before each print call, so the three columns start on the same line even if a
    // call changes it.
    int y = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x12, &y, symbol, 0);
    y = *c.y;
    c.page.PrintSuperscriptText(c.dc, c.page.GetColumnX(kLegendTextColumn), &y, text, 0);
    if (!value.empty()) {
        int x = c.page.GetColumnX(valueColumn);
        y = *c.y;
        if (valueMarkup)
            c.page.PrintMarkupText(c.dc, &x, &y, value.c_str(), 0, 1, 0);
        else
            c.page.PrintSuperscriptText(c.dc, x, &y, value, 0);
    }
    c.page.AdvanceLines(c.y, 1);
}

// Prints the stress symbols first and the member's values after them: 4 + 4 rows for option 0, 6 +
// 6 for option 1 and 9 + 9 for both axes. A row added or removed changes the height of the entry,
// which the line counter must match.
void legends(PrintItemContext& c, int option, int m) {
    static constexpr LegendEntry kOneAxis[] = {
        {"σ_c", "：軸方向圧縮応力度", -1},        {"σ_b", "：曲げ圧縮応力度", -1},
        {"σ_ca", "：許容軸方向圧縮応力度", 0},    {"σ_ba", "：許容曲げ圧縮応力度", 1}};
    static constexpr LegendEntry kBuckling[] = {
        {"σ_c", "：軸方向圧縮応力度", -1},
        {"σ_bcz", "：曲げ圧縮応力度", -1},
        {"σ_caz", "：弱軸周りの許容軸方向圧縮応力度", 0},
        {"σ_bao", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値", 1},
        {"σ_eaz", "：弱軸周りのオイラー座屈強度", 2},
        {"σ_cal", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度", 3}};
    static constexpr LegendEntry kBothAxes[] = {
        {"σ_c", "：軸方向圧縮応力度", -1},
        {"σ_bcy", "：強軸周り曲げ圧縮応力度", -1},
        {"σ_bcz", "：弱軸周り曲げ圧縮応力度", -1},
        {"σ_caz", "：弱軸周りの許容軸方向圧縮応力度", 0},
        {"σ_bagy", "：局部座屈を考慮しない強軸周りの許容曲げ圧縮応力度", 5},
        {"σ_bao", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値", 1},
        {"σ_eay", "：強軸周りのオイラー座屈強度", 4},
        {"σ_eaz", "：弱軸周りのオイラー座屈強度", 2},
        {"σ_cal", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度", 3}};
    const int column = option == 0 ? kLegendValueColumnOneAxis : kLegendValueColumn;
    const double* allowable = g_CheckAllowables[kCheckPile].allowable[m];
    // The tables differ in length, hence the span; they are static, so it stays valid after the
    // lambda returns.
    auto entries = [&]() -> std::span<const LegendEntry> {
        if (option == 0)
            return kOneAxis;
        if (option == 1)
            return kBuckling;
        return kBothAxes;
    }();
    for (const LegendEntry& e : entries) {
        // Stresses show only their unit here, since their values already stand in the formulas
        // above; allowables show their number.
        if (e.allowable < 0)
            legend(c, e.symbol, e.text + UnitLabelStress(1), {}, false, column);
        else
            legend(c, e.symbol, e.text, "（" + stressText(allowable[e.allowable]) + "）", false, column);
    }

    // The member's values; option 1 names its bending stress for the weak
    // axis but computes it from the strong-axis M, Z and r shown here.
    const SMemberSection& s = g_CheckMembers[kCheckPile][m];
    const bool units = si();
    const std::string V = units ? plainFormat("（＝%9.2lf kN）", g_PileConditions.verticalLoad)
                                : plainFormat("（＝%9.3lf tf）", g_PileConditions.verticalLoad);
    auto moment = [&](int axis) {
        // Asked per axis, so with both axes designed one moment can show the placeholder while the
        // other shows its value.
        if (PileAxisLacksSolution(m, axis))
            return std::string("（＝     ") + pile_report::kNoValue + (units ? " kN･m）" : " tf･m）");
        return units ? plainFormat("（＝%9.2lf kN･m）", axisMoment(m, axis))
                     : plainFormat("（＝%9.3lf tf･m）", axisMoment(m, axis));
    };
    // The area is held in mm^2, so 11980 prints as 119.800 cm^2.
    const std::string A =
        units ? plainFormat("（＝%9.2lf mm^2`）", s.area) : plainFormat("（＝%9.3lf cm^2`）", s.area * 0.01);
    // One factor serves both systems, since 1 cm^3 is 1000 mm^3: 1360000 mm^3 prints as 1360.00,
    // either ×10^3 mm^3 or cm^3.
    auto modulus = [&](double z) {
        return units ? plainFormat("（＝%9.2lf×10^3` mm^3`）", z * 0.001) : plainFormat("（＝%9.2lf cm^3`）", z * 0.001);
    };
    // The length and the radii are held in mm; 8000 prints as 800.0 cm.
    const double L = g_CheckAllowables[kCheckPile].bucklingLength;
    const std::string length = units ? plainFormat("（＝%9.0lf mm）", L) : plainFormat("（＝%9.1lf cm）", L * 0.1);
    auto radius = [&](double r) {
        return units ? plainFormat("（＝%9.1lf mm）", r) : plainFormat("（＝%9.2lf cm）", r * 0.1);
    };
    auto value = [&](const char* symbol, const char* text, const std::string& v) {
        legend(c, symbol, text, v, true, column);
    };
    if (option == pile_report::kBothAxes) {
        value("V", "：軸方向鉛直力", V);
        value("M_y", "：強軸周り最大曲げモーメント", moment(0));
        value("M_z", "：弱軸周り最大曲げモーメント", moment(1));
        value("A", "：断面積", A);
        value("Z_y", "：強軸周り断面係数", modulus(s.sectionModulus));
        value("Z_z", "：弱軸周り断面係数", modulus(s.sectionModulusOther));
        value("L", "：有効座屈長", length);
        value("r_y", "：強軸周り断面二次半径", radius(s.radiusOfGyration));
        value("r_z", "：弱軸周り断面二次半径", radius(s.radiusOfGyrationOther));
        return;
    }
    value("V", "：軸方向鉛直力", V);
    value("M", "：最大曲げモーメント", moment(0));
    value("A", "：断面積", A);
    value("Z", "：断面係数", modulus(s.sectionModulus));
    // Option 0 has no buckling terms, so L and r would explain nothing there.
    if (option == 1) {
        value("L", "：有効座屈長", length);
        value("r", "：断面二次半径", radius(s.radiusOfGyration));
    }
}

} // namespace

// Prints the entry from top to bottom: headings, stresses, ratio, local buckling, legends, then
// the blank line if the list asked for one.
void PrintPileStressCheck(PrintItemContext& c, const int* words) {
    const int m = substructure_print::subsectionIndex(words);
    const int members = std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers);
    // The list makes one entry per checked member; any other index has no
    // member to show.
    if (m < 0 || m >= members)
        return;
    // Read once and passed on, so every block of the entry uses the same layout.
    const int option = stressOption();
    const SPileAxisResult& r = g_PileDesignResults[m].axis[1];
    // The status covers the whole member and blanks the ratio and the combined stress; with both
    // axes designed, the bending stresses are blanked per axis instead.
    const bool lacking = g_PileDesignResults[m].status == kPileResultNoSolution;

    // Only the first member opens the section, and a member caption appears only when there are
    // several to tell apart.
    if (m == 0)
        c.shared.PrintSectionTitle(c.dc, c.page, c.y, "応力度", substructure_print::sectionIndex(words));
    if (members > 1)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, pile_report::memberCaption(g_CheckMembers[kCheckPile][m]),
                                      m, 1);
    c.page.AdvanceLines(c.y, 1);

    const std::string noValue = std::string("＝ ") + pile_report::kNoValue;
    auto bending = [&](double v, bool axisLacking) { return axisLacking ? noValue : stressText(v); };
    stressLine(c, "σ_c", "V", "A", stressText(r.axialStress));
    if (option == 0) {
        stressLine(c, "σ_b", "M", "Z", bending(r.bendingStress, lacking));
    } else if (option == 1) {
        stressLine(c, "σ_bcz", "M", "Z", bending(r.bendingStress, lacking));
        eulerLine(c, "σ_eaz", "r", r.bendingStressWeak);
    } else {
        stressLine(c, "σ_bcy", "M_y", "Z_y", bending(r.bendingStress, PileAxisLacksSolution(m, 0)));
        stressLine(c, "σ_bcz", "M_z", "Z_z", bending(r.bendingStressWeak, PileAxisLacksSolution(m, 1)));
        const double* allowable = g_CheckAllowables[kCheckPile].allowable[m];
        eulerLine(c, "σ_eay", "r_y", allowable[4]);
        eulerLine(c, "σ_eaz", "r_z", allowable[2]);
    }

    ratioCheck(c, option, lacking, m);
    // Option 0 prints no σ_cal comparison, and its legend has no σ_cal row either.
    if (option != 0)
        localBucklingCheck(c, option, lacking, m);

    c.page.AdvanceLines(c.y, 1);
    legends(c, option, m);
    substructure_print::trailingBlank(c, words);
}

// Installs both result items of the chapter, including the head moment printer declared in
// PileHeadMomentPrint.h. The returned flags are not acted on.
void RegisterPileResultPrint(PrintItemTable& table) {
    [[maybe_unused]] const bool moment = table.SetPrintFunction(ReportItem::PileHeadMoment, PrintPileHeadMoment);
    [[maybe_unused]] const bool stress = table.SetPrintFunction(ReportItem::PileStressCheck, PrintPileStressCheck);
}
