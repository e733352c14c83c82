// Items 109 to 122 of the beam checks: the section forces under dead load,
// the maxima per member, the stress check with its OK/OUT verdicts and the
// live-load deflection.

#include "report/sections/BeamCheckSections.h"

#include "data/CheckState.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "data/ResultRecords.h"
#include "engine/CheckOutcome.h"
#include "engine/superstructure/NumericUtils.h"
#include "content/counts/LineCounters.h"
#include "report/sections/BeamCheckShared.h"
#include "content/sections/MarkupForms.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

// Writes the force, stress and deflection parts of a beam check for the members of g_CurrentCheck.
// Each table is built as two flat lists, headers row by row (names, symbols, units) and cells
// member by member, and handed to WriteMemberTable with its column count. The high half of word 2
// switches the force tables between moment (0) and shear (anything else), and its low half asks
// for the closing blank line. Legends follow the tables and explain the symbols used in the
// headers. The current check has to be set before a writer runs.
constexpr int kLegendMargin = 12;
constexpr int kLegendText = 16;
// Fills a cell whose quantity does not apply to the member, so the row keeps its full number of
// columns.
constexpr const char* kNone = "----";

// Sets the symbol at the legend margin and its explanation at tab column 16, so the explanations
// of successive lines start at one place.
void legend(CMirelFile& file, std::string_view symbol, const std::string& text) {
    file.WriteTabbedText(kLegendMargin, symbol, CMirelFile::TabColumn(kLegendText), text);
}

// Dead-load results are taken from here for check 0 (floor) and check 1 (girder). For another
// check the result is nullptr, which the caller must test before reading.
const SDeadLoadEffects* deadLoadsOf(int check) {
    return check == 0 ? &g_FloorDeadLoads : check == 1 ? &g_GirderDeadLoads : nullptr;
}

} // namespace

// Writes the heading alone, without a blank line. Word 1 is ignored, and so is the low half of
// word 2.
void BeamCheckSections::WriteMomentShearHeading(CMirelFile& file, int* work, int, int word2) const {
    m_shared.WriteSectionTitle(file, work, HighHalf(word2) == 0 ? "最大曲げモーメント" : "最大せん断力");
}

void BeamCheckSections::WriteDeadLoadMomentShear(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    const SDeadLoadEffects* dl = deadLoadsOf(check);
    // Leaves before anything is written, so a check without dead-load results gets no title and no
    // trailing blank either.
    if (dl == nullptr)
        return;
    const bool shear = HighHalf(word2) != 0;
    m_shared.WriteSubsectionTitle(file, work, shear ? "死荷重による最大せん断力" : "死荷重による最大曲げモーメント",
                                  HighHalf(word1));
    file.WriteBlankLines(1);
    // Two columns in three header rows: the names, the symbols, then the units. The shear flag
    // switches the second column in all three rows, and the same flag must choose the value below.
    const std::vector<std::string> headers = {"死荷重強度",           shear ? "せん断力" : "曲げﾓｰﾒﾝﾄ",
                                              "W@_{d}",               shear ? "S@_{d}" : "M@_{d}",
                                              UnitLabelLineLoad(0), shear ? UnitLabelForce(0) : UnitLabelMoment(0)};
    std::vector<std::string> cells;
    // Pushes two cells per member in header order. Three members give six cells, which the column
    // count of 2 splits into three rows.
    for (int m = 0; m < memberCount(check); ++m) {
        cells.push_back(FormatLineLoadValue(dl->lineLoad[m], 0));
        cells.push_back(shear ? FormatForceValue(dl->shear[m], 0) : FormatMomentValue(dl->moment[m], 0));
    }
    m_shared.WriteMemberTable(file, kMargin, work, memberCount(check), headers, members(check), cells, 2, 0);
    trailingBlank(file, word2);
}

void BeamCheckSections::WriteMaxMomentShear(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    // Any nonzero high half becomes 1, because effect is also the index that envelopeOf receives:
    // 0 for moment, 1 for shear.
    const int effect = HighHalf(word2) != 0 ? 1 : 0;
    const bool shear = effect == 1;
    const std::string heading = shear ? "最大せん断力" : "最大曲げモーメント";
    m_shared.WriteSubsectionTitle(file, work, heading, HighHalf(word1));
    file.WriteBlankLines(1);
    const std::string unit = shear ? UnitLabelForce(0) : UnitLabelMoment(0);
    const char* const symbols[4] = {shear ? "S@_{d}" : "M@_{d}", shear ? "S@_{l}" : "M@_{l}",
                                    shear ? "S@_{i}" : "M@_{i}", shear ? "S@_{max}" : "M@_{max}"};
    // The name row is left empty since the legend below the table explains the columns. With four
    // symbols and four repeated units this makes twelve header texts, three rows of four.
    std::vector<std::string> headers = {"", "", "", ""};
    headers.insert(headers.end(), symbols, symbols + 4);
    headers.insert(headers.end(), 4, unit);
    std::vector<std::string> cells;
    const auto value = [shear](double v) { return shear ? FormatForceValue(v, 0) : FormatMomentValue(v, 0); };
    for (int m = 0; m < memberCount(check); ++m) {
        const MemberEnvelope e = envelopeOf(check, effect, m);
        // The order dead, live, impact, maximum has to match the symbols d, l, i, max above, as
        // nothing else ties a value to its column.
        for (double v : {e.dead, e.live, e.impact, e.maximum})
            cells.push_back(value(v));
    }
    m_shared.WriteMemberTable(file, kMargin, work, memberCount(check), headers, members(check), cells, 4, 0);
    file.WriteBlankLines(1);
    const std::string bracketed = shear ? UnitLabelForce(1) : UnitLabelMoment(1);
    const char* const prefixes[4] = {"：死荷重による", "：活荷重による", "：衝撃荷重による", "："};
    // Entry i of prefixes explains symbols[i]. The last prefix is a bare colon, so the maximum is
    // described by the heading text alone.
    for (int i = 0; i < 4; ++i)
        legend(file, symbols[i], prefixes[i] + heading + bracketed);
    trailingBlank(file, word2);
}

// Writes bending as subsection 0 and shear as subsection 1, each as equation, table and legend.
// With a reinforced deck-plate floor the denominators gain the stiffener's share (Z_h, A_wh), and
// the legend gets a line for each of the two terms. Equation, legend and table must agree on that
// case.
void BeamCheckSections::WriteStressCheck(CMirelFile& file, int* work, int, int word2) const {
    const bool reinforced = ReinforcedDeckPlateFloor(g_CurrentCheck);
    m_shared.WriteSectionTitle(file, work, "応力度");

    m_shared.WriteSubsectionTitle(file, work, "曲げ応力度", 0);
    file.WriteReportText(6, "　　曲げ応力度");
    file.WriteEquation(12, reinforced ? "σ ＝ @frac{ M_{max} }{Z+Z_{h}}" : "σ ＝ @frac{ M_{max} }{Z}");
    file.WriteBlankLines(1);
    WriteStressTable(file, kMargin, work, 0);
    legend(file, "M@_{max}　", "：最大曲げモーメント" + UnitLabelScaledMoment(1));
    if (reinforced) {
        legend(file, "Z@_{   }　", "：覆工板断面係数" + UnitLabelVolumeMarkup(1));
        legend(file, "Z@_{h  }　", "：補強桁断面係数" + UnitLabelVolumeMarkup(1));
    } else {
        legend(file, "Z@_{   }　", "：断面係数" + UnitLabelVolumeMarkup(1));
    }
    legend(file, "σ@_{   } ", "：曲げ応力度" + UnitLabelStress(1));
    legend(file, "σ@_{a  } ", "：許容曲げ応力度" + UnitLabelStress(1));
    file.WriteBlankLines(1);

    m_shared.WriteSubsectionTitle(file, work, "せん断応力度", 1);
    file.WriteReportText(6, "　　せん断応力度");
    file.WriteEquation(12, reinforced ? "τ ＝ @frac{ S_{max} }{A_{w}+A_{wh}}" : "τ ＝ @frac{ S_{max} }{A_{w}}");
    file.WriteBlankLines(1);
    WriteStressTable(file, kMargin, work, 1);
    legend(file, "S@_{max}　", "：最大せん断力" + UnitLabelScaledForce(1));
    if (reinforced) {
        legend(file, "A@_{w  }　", "：覆工板ウェブの有効断面積" + UnitLabelSectionArea(1));
        legend(file, "A@_{wh}", "：補強桁ウェブの有効断面積" + UnitLabelSectionArea(1));
    } else {
        legend(file, "A@_{w  }　", "：ウェブの有効断面積" + UnitLabelSectionArea(1));
    }
    legend(file, "τ@_{   } ", "：せん断応力度" + UnitLabelStress(1));
    legend(file, "τ@_{a  } ", "：許容せん断応力度" + UnitLabelStress(1));
    trailingBlank(file, word2);
}

// Headers, cells, column count and layout come from one StressTableOf result, so they belong
// together and should not be replaced singly. Called with kMargin, the table starts at 8, or at 5
// when reinforced. The closing blank line separates it from the legend that the caller writes
// next.
void BeamCheckSections::WriteStressTable(CMirelFile& file, int margin, int* work, int effect) const {
    const int check = g_CurrentCheck;
    const StressTable t = StressTableOf(check, effect, false);
    // Six columns need the room of three more characters on the left.
    m_shared.WriteMemberTable(file, t.reinforced ? margin - 3 : margin, work, memberCount(check), t.headers,
                              members(check), t.cells, t.columns, t.layout);
    file.WriteBlankLines(1);
}

void BeamCheckSections::WriteDeflection(CMirelFile& file, int* work, int, int word2) const {
    const int check = g_CurrentCheck;
    // Checks without a deflection section leave no trace. The test also comes before the check
    // number is used as an index into the divisor and limit arrays.
    if (!HasDeflectionSection(check))
        return;
    const bool si = g_UnitSystem == 1;
    const double divisor = g_CalcConditions.deflectionDivisor[check];
    const double limit = g_CalcConditions.deflectionLimitMm[check];
    const double span = GetDeflectionSpan(check);
    // Spans and deflections are in mm under SI and in cm otherwise, while the limit is in mm. A
    // deflection of 0.25 cm is thus compared as 2.5 mm.
    const double toMm = si ? 1.0 : 10.0;

    m_shared.WriteSectionTitle(file, work, "活荷重によるたわみ");
    file.WriteBlankLines(1);
    const int count = memberCount(check);
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        const DeflectionLoad load = deflectionLoadOf(check, m);
        // Each member fills either the moment column or the point-load column and gets dashes in
        // the other, matching the two deflection equations printed under the table. Both branches
        // push two cells, so the later columns stay aligned.
        if (!load.single) {
            cells.push_back(FormatKgfMmMomentValue(load.moment, 0));
            cells.push_back(kNone);
        } else {
            cells.push_back(kNone);
            cells.push_back(FormatKgfForceValue(load.load, 0));
        }
        // The stored second moment is divided by 10,000 before formatting: 80,000,000 is passed on
        // as 8,000.
        cells.push_back(FormatMomentOfInertiaValue(g_CheckMembers[check][m].secondMoment * 0.0001, 0));
        // The deflection is read from the envelope of effect 0, the moment envelope.
        const double delta = envelopeOf(check, 0, m).deflection;
        cells.push_back(FormatForceNumber(delta));
        // The verdict uses the computed deflection converted to mm, not the text in the cell
        // before it, so a printed value that looks equal to the limit can still be OUT.
        cells.push_back(IsDeflectionWithinLimit(delta * toMm, span * toMm, divisor, limit) != 0 ? "OK" : "OUT");
    }
    // Five columns in three rows. The verdict has neither symbol nor unit, and its two empty
    // strings keep the rows at five entries.
    const std::vector<std::string> headers = {
        "曲げﾓｰﾒﾝﾄ", "集中荷重", "断面2次ﾓｰﾒﾝﾄ", "たわみ量", "判定", "M@_{l}", "P", "I", "δ@_{max}", "",
        UnitLabelScaledMoment(0), UnitLabelScaledForce(0), UnitLabelMomentOfInertia(0), UnitLabelSectionLength(0), ""};
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), cells, 5, 9);
    file.WriteBlankLines(1);
    legend(file, "M@_{l  }　", "：活荷重による曲げモーメント" + UnitLabelScaledMoment(1));
    legend(file, "δ@_{max} ", "：活荷重によるたわみ量" + UnitLabelSectionLength(1));
    file.WriteEquation(16, "δ_{max} ＝ M_{l}･@frac{L^{2}}{ 9.6･E･I }（活荷重が複数個、あるいは分布荷重が載荷される場合）");
    file.WriteEquation(16, "δ_{max} ＝ @frac{P･L^{3}}{ 48･E･I }（集中荷重が一個載荷される場合）");

    legend(file, "E@_{   }　", "：弾性係数");
    const double e = g_CalcConditions.youngModulus;
    // The factor pulled out of the number must match the power of ten in the text: 200000 prints
    // as 2.00×10^5 under SI, and 2100000 as 2.10×10^6 in kgf/cm².
    file.WriteEquation(16, si ? CMirelFile::FormatReportValue("＝ %.2lf×10^{5}（N/mm^{2}）", e * 0.00001)
                              : CMirelFile::FormatReportValue("＝ %.2lf×10^{6}（kgf/cm^{2}）", e * 0.000001));
    legend(file, "L@_{   }　", "：支間長");
    file.WriteEquation(16, CMirelFile::FormatReportValue(si ? "＝ %.0lf（mm）" : "＝ %.1lf（cm）", span));
    file.WriteReportText(kLegendMargin, "たわみの許容値");

    char divisorText[48];
    std::snprintf(divisorText, sizeof divisorText, "%.0lf", divisor);
    char allowed[160];
    if (si) {
        // A span of 3000 mm with divisor 400 gives 7.5, printed as 7.50 mm beside the fixed limit
        // in mm.
        const double w = RoundToDecimals(SafeDivide(span, divisor), 2);
        std::snprintf(allowed, sizeof allowed, "＝ %.2lf（mm）以下で、かつ%.0lf（mm）以下とする。", w, limit);
    } else {
        // The span in cm is taken to mm first, rounded to two decimals there and only then shown
        // in cm. A span of 300 cm with divisor 400 gives 7.5 mm and prints as 0.750 cm. Rounding
        // in mm keeps the same 0.01 mm step as the SI text, which is why three decimals are
        // printed here.
        const double w = RoundToDecimals(SafeDivide(span * 10.0, divisor), 2);
        std::snprintf(allowed, sizeof allowed, "＝ %.3lf（cm）以下で、かつ%.1lf（cm）以下とする。", w * 0.1,
                      limit * 0.1);
    }
    // Joins the fraction L over the divisor with its evaluated value, so both sides of the printed
    // equation use the same divisor.
    file.WriteEquation(kLegendMargin, std::string("@frac{L}{ ") + divisorText + " }" + allowed);
    trailingBlank(file, word2);
}
