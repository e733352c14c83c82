// Items 109 to 122 of the printed beam checks: the section forces under
// dead load, the maxima per member, the stress check with its OK/OUT
// verdicts and the live-load deflection.

#include "print/sections/superstructure/BeamCheckPrint.h"

#include "content/sections/BeamEnvelopes.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "content/counts/LineCounters.h"
#include "print/sections/superstructure/BeamPrintShared.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace beam_print;
using beam_check::envelopeOf;
using beam_check::MemberEnvelope;

namespace {

// Only the floor (check 0) and the main girder (check 1) have a dead-load record; other checks get
// null, which the caller has to test before reading.
const SDeadLoadEffects* deadLoadsOf(int check) {
    return check == 0 ? &g_FloorDeadLoads : check == 1 ? &g_GirderDeadLoads : nullptr;
}

// A legend line: symbol at x12 with subscripts, text at x16.
enum class LegendText { Plain, Superscript };
// The symbol is printed with 0 lines so that c.y stays put; the text after it, on the same line,
// moves c.y down by the given number of lines.
void legend(PrintItemContext& c, const char* symbol, const std::string& text, LegendText form, int lines = 1) {
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, symbol, 0);
    if (form == LegendText::Plain)
        c.page.PrintText(c.dc, c.x16, c.y, text, lines);
    else
        c.page.PrintSuperscriptText(c.dc, c.x16, c.y, text, lines);
}

// x is taken by value because PrintFraction wants a pointer to the position; handing it this copy
// keeps the caller's column unchanged for the next line.
void fraction(PrintItemContext& c, int x, const char* prefix, const char* numerator, const char* denominator,
              const char* suffix, int lines) {
    c.page.PrintFraction(c.dc, &x, c.y, prefix, numerator, denominator, suffix, lines, 0, 0, 1);
}

} // namespace

// The high half of flags picks the effect, 0 for moment and otherwise shear. The low half of
// numbering carries the section number, while the subsection printers below read the high half.
void BeamCheckPrint::PrintMomentShearHeading(PrintItemContext& c, int numbering, int flags) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, HighHalf(flags) == 0 ? "最大曲げモーメント" : "最大せん断力",
                               LowHalf(numbering));
}

// A check without a dead-load record prints nothing, not even the trailing blank line.
void BeamCheckPrint::PrintDeadLoadMomentShear(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    const SDeadLoadEffects* dl = deadLoadsOf(check);
    if (dl == nullptr)
        return;
    const bool shear = HighHalf(flags) != 0;
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, shear ? "死荷重による最大せん断力" : "死荷重による最大曲げモーメント",
                                  HighHalf(numbering), 2);
    // Headers run row by row, with two names, two symbols and two units for the two columns. The
    // cells below run member by member in the same column order, so a new column has to be added
    // in both places.
    const std::vector<std::string> headers = {"死荷重強度",           shear ? "せん断力" : "曲げﾓｰﾒﾝﾄ",
                                              "W_d",                  shear ? "S_d" : "M_d",
                                              UnitLabelLineLoad(0), shear ? UnitLabelForce(0) : UnitLabelMoment(0)};
    std::vector<std::string> cells;
    const int count = memberCount(check);
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatLineLoadValue(dl->lineLoad[m], 0));
        cells.push_back(shear ? FormatForceValue(dl->shear[m], 0) : FormatMomentValue(dl->moment[m], 0));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, members(check), cells, 2, 0);
    trailingBlank(c, flags);
}

void BeamCheckPrint::PrintMaxMomentShear(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    const int effect = HighHalf(flags) != 0 ? 1 : 0;
    const bool shear = effect == 1;
    const std::string heading = shear ? "最大せん断力" : "最大曲げモーメント";
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, heading, HighHalf(numbering), 2);
    const std::string unit = shear ? UnitLabelForce(0) : UnitLabelMoment(0);
    const char* const symbols[4] = {shear ? "S_d" : "M_d", shear ? "S_l" : "M_l", shear ? "S_i" : "M_i",
                                    shear ? "S_max" : "M_max"};
    // Twelve strings make three rows of four: empty names, symbols, then the unit repeated for
    // each column.
    std::vector<std::string> headers = {"", "", "", ""};
    headers.insert(headers.end(), symbols, symbols + 4);
    headers.insert(headers.end(), 4, unit);
    std::vector<std::string> cells;
    const auto value = [shear](double v) { return shear ? FormatForceValue(v, 0) : FormatMomentValue(v, 0); };
    const int count = memberCount(check);
    for (int m = 0; m < count; ++m) {
        const MemberEnvelope e = envelopeOf(check, effect, m);
        // The order has to match symbols: dead, live, impact, maximum. With three members this
        // gives twelve cells, and the second member's impact is cell 1 * 4 + 2 = 6.
        for (double v : {e.dead, e.live, e.impact, e.maximum})
            cells.push_back(value(v));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, members(check), cells, 4, 0);
    c.page.AdvanceLines(c.y, 1);
    const std::string bracketed = shear ? UnitLabelForce(1) : UnitLabelMoment(1);
    const char* const prefixes[4] = {"：死荷重による", "：活荷重による", "：衝撃荷重による", "："};
    // Each legend text is prefix, heading and unit. The last prefix is a bare colon, so the
    // maximum is described by the heading alone.
    for (int i = 0; i < 4; ++i)
        legend(c, symbols[i], prefixes[i] + heading + bracketed, LegendText::Plain);
    trailingBlank(c, flags);
}

// ---------------------------------------------------------------------------
// Items 121 and 122

void BeamCheckPrint::PrintStressCheck(PrintItemContext& c, int numbering, int flags) {
    const std::string stress = UnitLabelStress(1);
    // A reinforced deck-plate floor shares the force between the plate and its stiffening girder,
    // so both formulas get a sum in the denominator and both legends explain two section values
    // instead of one.
    const bool reinforced = ReinforcedDeckPlateFloor(g_CurrentCheck);
    // A section modulus in the legend: the volume, without the table's ×10^3.
    const std::string volume = g_UnitSystem == 1 ? "（mm^3）" : "（cm^3）";
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "応力度", LowHalf(numbering));

    // The subsection numbers 0 and 1 are fixed here, since one entry prints both the bending and
    // the shear part; numbering supplies only the section number.
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "曲げ応力度", 0, 1);
    c.page.PrintIndentedText(c.dc, c.y, "　　曲げ応力度", 1);
    fraction(c, c.page.GetColumnX(12), "σ ＝ ", "M_max", reinforced ? "Z＋Z_h" : "Z", "", 3);
    // The table leaves a blank line behind it, so the legend can follow directly.
    PrintStressTable(c, c.x8, 0);
    legend(c, "M_max", "：最大曲げモーメント" + UnitLabelScaledMoment(1), LegendText::Plain);
    if (reinforced) {
        legend(c, "Z", "：覆工板断面係数" + volume, LegendText::Superscript);
        legend(c, "Z_h", "：補強桁断面係数" + volume, LegendText::Superscript);
    } else {
        legend(c, "Z", "：断面係数" + volume, LegendText::Superscript);
    }
    legend(c, "σ", "：曲げ応力度" + stress, LegendText::Superscript);
    // Two lines instead of one, to set the bending legend apart from the shear subsection that
    // follows.
    legend(c, "σ_a", "：許容曲げ応力度" + stress, LegendText::Superscript, 2);

    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "せん断応力度", 1, 1);
    c.page.PrintIndentedText(c.dc, c.y, "　　せん断応力度", 1);
    // The backquote ends the subscript of A_w, which brings the plus sign back to normal size; the
    // plain Z of the bending formula has no subscript to end.
    fraction(c, c.page.GetColumnX(12), "τ ＝ ", "S_max", reinforced ? "A_w`＋A_wh" : "A_w", "", 3);
    PrintStressTable(c, c.x8, 1);
    legend(c, "S_max", "：最大せん断力" + UnitLabelScaledForce(1), LegendText::Plain);
    if (reinforced) {
        legend(c, "A_w", "：覆工板ウェブの有効断面積" + UnitLabelSectionArea(1), LegendText::Superscript);
        legend(c, "A_wh", "：補強桁ウェブの有効断面積" + UnitLabelSectionArea(1), LegendText::Superscript);
    } else {
        legend(c, "A_w", "：ウェブの有効断面積" + UnitLabelSectionArea(1), LegendText::Superscript);
    }
    legend(c, "τ", "：せん断応力度" + stress, LegendText::Superscript);
    legend(c, "τ_a", "：許容せん断応力度" + stress, LegendText::Superscript);
    trailingBlank(c, flags);
}

// Effect 0 gives the bending table and 1 the shear table. Only the table moves left for a
// reinforced floor; the caller's legend columns stay where they are.
void BeamCheckPrint::PrintStressTable(PrintItemContext& c, int x, int effect) {
    const int check = g_CurrentCheck;
    const beam_check::StressTable t = beam_check::StressTableOf(check, effect, true);
    // Six columns need the room of three more characters on the left.
    const int left = t.reinforced ? x - (c.page.GetColumnX(3) - c.page.GetColumnX(0)) : x;
    c.shared.PrintMemberTable(c.dc, c.page, left, c.y, memberCount(check), t.headers, members(check), t.cells,
                              t.columns, t.layout);
    c.page.AdvanceLines(c.y, 1);
}

void BeamCheckPrint::PrintDeflection(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    if (!HasDeflectionSection(check))
        return;
    const bool si = g_UnitSystem == 1;
    const double divisor = g_CalcConditions.deflectionDivisor[check];
    const double limit = g_CalcConditions.deflectionLimitMm[check];
    const double span = GetDeflectionSpan(check);
    // Lengths are held in mm under SI and in cm otherwise, while the verdict works in mm: a
    // deflection of 0.85 cm is judged as 8.5 mm.
    const double toMm = si ? 1.0 : 10.0;

    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "活荷重によるたわみ", LowHalf(numbering));
    c.page.AdvanceLines(c.y, 1);
    const int count = memberCount(check);
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        const beam_check::DeflectionLoad load = beam_check::deflectionLoadOf(check, m);
        // A member is governed either by one concentrated load or by a moment, so one of the first
        // two columns is always marked as not applicable. The two formulas under the table cover
        // the same two cases.
        if (load.single) {
            cells.push_back(kNotApplicable);
            cells.push_back(FormatKgfForceValue(load.load, 0));
        } else {
            cells.push_back(FormatKgfMmMomentValue(load.moment, 0));
            cells.push_back(kNotApplicable);
        }
        // The second moment is passed on in units of 10^4, so 235,000,000 becomes 23,500.
        cells.push_back(FormatMomentOfInertiaValue(g_CheckMembers[check][m].secondMoment * 0.0001, 0));
        // The deflection is taken from the envelope of effect 0, the bending moment.
        const double delta = envelopeOf(check, 0, m).deflection;
        cells.push_back(FormatForceNumber(delta));
        // Deflection and span are both converted to mm, but the limit goes in as it is because it
        // is stored in mm under either unit system.
        cells.push_back(IsDeflectionWithinLimit(delta * toMm, span * toMm, divisor, limit) != 0 ? "OK" : "OUT");
    }
    // Three rows of five: names, symbols, units. The verdict column has neither symbol nor unit,
    // hence the empty strings.
    const std::vector<std::string> headers = {
        "曲げﾓｰﾒﾝﾄ", "集中荷重", "断面2次ﾓｰﾒﾝﾄ", "たわみ量", "判定", "M_l", "P", "I", "δ_max", "",
        UnitLabelScaledMoment(0), UnitLabelScaledForce(0), UnitLabelMomentOfInertia(0), UnitLabelSectionLength(0), ""};
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, members(check), cells, 5, 9);
    c.page.AdvanceLines(c.y, 1);
    legend(c, "M_l", "：活荷重による曲げモーメント" + UnitLabelScaledMoment(1), LegendText::Plain);
    legend(c, "δ_max", "：活荷重によるたわみ量" + UnitLabelSectionLength(1), LegendText::Plain);
    fraction(c, c.x16, "δ_max` ＝ M_l`･", "L^2", "9.6･E･I", "（活荷重が複数個、あるいは分布荷重が載荷される場合）", 2);
    fraction(c, c.x16, "δ_max` ＝ ", "P･L^3", "48･E･I", "（集中荷重が一個載荷される場合）", 2);

    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "E", 0);
    c.page.PrintSuperscriptText(c.dc, c.x16, c.y, "：弾性係数", 1);
    const double e = g_CalcConditions.youngModulus;
    // The factor matches the power of ten in the text: 200,000 N/mm^2 prints as 2.00×10^5 and
    // 2,040,000 kgf/cm^2 as 2.04×10^6.
    const std::string modulus = si ? CPrintPage::FormatPrintValue("＝ %.2lf×10^5`（N/mm^2`）", e * 0.00001)
                                   : CPrintPage::FormatPrintValue("＝ %.2lf×10^6`（kgf/cm^2`）", e * 0.000001);
    int x = c.x16;
    c.page.PrintMarkupText(c.dc, &x, c.y, modulus.c_str(), 1, 1, 0);
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "L", 0);
    c.page.PrintSuperscriptText(c.dc, c.x16, c.y, "：支間長", 1);
    c.page.PrintSuperscriptText(c.dc, c.x16, c.y,
                                CPrintPage::FormatPrintValue(si ? "＝ %.0lf（mm）" : "＝ %.1lf（cm）", span), 1);
    c.page.PrintText(c.dc, c.x12, c.y, "たわみの許容値", 1);

    // Formatted directly, as the verdict rounds them; a divisor of 0 gives
    // no ratio, as the verdict treats it.
    char divisorText[48];
    std::snprintf(divisorText, sizeof divisorText, "%.0lf", divisor);
    char allowed[192];
    // With a divisor of 400 and a limit of 25 mm, a span of 6000 mm prints 15.00 mm and 25 mm. In
    // the other system a span of 600 cm is first taken to 6000 mm, rounded as 15.00 mm and only
    // then scaled to 1.500 cm, so both systems round at the same 0.01 mm step; the limit prints as
    // 2.5 cm.
    if (si)
        std::snprintf(allowed, sizeof allowed, "＝ %.2lf（mm）以下で、かつ%.0lf（mm）以下とする。",
                      RoundToDecimals(SafeDivide(span, divisor), 2), limit);
    else
        std::snprintf(allowed, sizeof allowed, "＝ %.3lf（cm）以下で、かつ%.1lf（cm）以下とする。",
                      RoundToDecimals(SafeDivide(span * 10.0, divisor), 2) * 0.1, limit * 0.1);
    // The allowed value is the suffix of the fraction L/divisor, which puts the rule and its
    // result on one line.
    fraction(c, c.page.GetColumnX(12), "", "L", divisorText, allowed, 2);
    trailingBlank(c, flags);
}
