// The stress check of the pile chapter (item 610) and the registration of
// the chapter's viewer writers.

#include "report/sections/PileSections.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "report/document/ReportOutput.h"
#include "report/sections/PileSectionsCommon.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

using namespace pile_report;

// ---- item 610 ----

namespace {

// One line of the form symbol = numerator / denominator = value. The flag defaults to false, so
// the axial stress, which needs no lateral solution, leaves it out.
struct StressLine {
    const char* symbol;
    const char* numerator;
    const char* denominator;
    double value;
    bool lacking = false;    // a bending stress of a member without solution
};

std::string stressFormula(const StressLine& s) {
    return std::string(s.symbol) + " ＝ @frac{" + s.numerator + "}{" + s.denominator + "} "
           + (s.lacking ? std::string("＝ ") + kNoValue : plainFormat(ReportFmtEqStressFormula.Select(), s.value));
}

// The sign and the word follow the verdict made elsewhere, not the printed number. A ratio of
// 1.0004 prints as 1.000, so comparing the rounded text here could contradict the check. Any text
// other than OK counts as OUT.
std::string ratioVerdict(int m) {
    return std::string(PileRatioVerdictText(m)) == "OK" ? " ≦ 1.0　　OK" : " ＞ 1.0　　OUT";
}

std::string localBucklingVerdict(int m) {
    return std::string(PileLocalBucklingVerdictText(m)) == "OK" ? " ≦ σ_{cal}　　OK" : " ＞ σ_{cal}  　OUT";
}

// The moment an axis's stress uses: the larger magnitude of the two results.
double axisMoment(int m, int axis) {
    const SPileAxisResult& r = axisResult(m, axis);
    // The sign is dropped: results of -120 and 95 give 120.
    return std::fabs(r.moment1) > std::fabs(r.moment2) ? std::fabs(r.moment1) : std::fabs(r.moment2);
}

} // namespace

namespace {

// The stresses, the Euler strengths of the axes the mode designs and the
// two checks with their verdicts.
void writeStressFormulas(CMirelFile& file, int m, int mode, bool si) {
    const SPileAxisResult& r = stressOf(m);
    // The meaning of a slot depends on the mode. Slots 0 and 1 hold the axial and bending limits
    // in every mode; 2 and 3, the weak-axis Euler strength and the local buckling limit, are read
    // from mode 1 on; 4 and 5, the strong-axis Euler strength and bending limit, only with both
    // axes.
    const double* allowable = g_CheckAllowables[kCheckPile].allowable[m];
    // Only the printed numerator, in N/mm2 or kgf/cm2; the strength itself is read from the
    // results. For L/r = 100 the formula gives 120 N/mm2 or 1200 kgf/cm2.
    const char* euler = si ? "1200000" : "12000000";
    // Without a lateral solution the moments, and every value built on
    // them, are not an answer.
    const bool lacking = lacksSolution(m);
    const std::string noValue = std::string(" ＝ ") + kNoValue;
    // Without a solution only the number is replaced by dashes; the verdict is still asked for and
    // appended.
    const std::string ratio = (lacking ? noValue : plainFormat(" ＝ %.3lf", r.stressRatio)) + ratioVerdict(m);
    const std::string local =
        (lacking ? noValue : plainFormat(ReportFmtEqNumberSpaced.Select(), r.combinedStress)) + localBucklingVerdict(m);
    if (mode == kBothAxes) {
        file.WriteEquation(kMargin, stressFormula({"σ_{c  }", " V ", " A ", r.axialStress}));
        // Each bending stress asks about its own axis, so an axis with a solution keeps its number
        // even if the other has none. The combined checks go by the member as a whole.
        file.WriteEquation(kMargin, stressFormula({"σ_{bcy}", " M_{y} ", " Z_{y} ", r.bendingStress,
                                                   PileAxisLacksSolution(m, 0)}));
        file.WriteEquation(kMargin, stressFormula({"σ_{bcz}", " M_{z} ", " Z_{z} ", r.bendingStressWeak,
                                                   PileAxisLacksSolution(m, 1)}));
        file.WriteEquation(kMargin, std::string("σ_{eay} ＝ @frac{") + euler + "}{@(@frac{L}{r_{y}}@)^{2}} "
                                        + plainFormat(ReportFmtEqStressFormula.Select(), allowable[4]));
        file.WriteEquation(kMargin, std::string("σ_{eaz} ＝ @frac{") + euler + "}{@(@frac{L}{r_{z}}@)^{2}} "
                                        + plainFormat(ReportFmtEqStressFormula.Select(), allowable[2]));
        // The factor 1 - σ_c/σ_e enlarges the bending term for the axial force: with σ_c 30 and
        // σ_eay 120 it is 0.75, so a σ_bcy of 90 counts as 120.
        file.WriteEquation(kMargin, "@frac{σ_{c}}{σ_{caz}}＋@frac{σ_{bcy}}{σ_{bagy}･@(1－@frac{σ_{c}}{σ_{eay}}@)}＋"
                                    "@frac{σ_{bcz}}{σ_{bao}･@(1－@frac{σ_{c}}{σ_{eaz}}@)}"
                                        + ratio);
        file.WriteEquation(kMargin, "σ_{c}＋@frac{σ_{bcy}}{@(1－@frac{σ_{c}}{σ_{eay}}@)}＋"
                                    "@frac{σ_{bcz}}{@(1－@frac{σ_{c}}{σ_{eaz}}@)}"
                                        + local);
    } else if (mode == 1) {
        file.WriteEquation(kMargin, stressFormula({"σ_{c  }", " V ", " A ", r.axialStress}));
        file.WriteEquation(kMargin, stressFormula({"σ_{bcz}", " M ", " Z ", r.bendingStress, lacking}));
        // In this mode bendingStressWeak is printed as the Euler strength, whereas with both axes
        // it is the weak-axis bending stress. Read the field only together with the mode.
        file.WriteEquation(kMargin, std::string("σ_{eaz} ＝ @frac{") + euler + "}{ @(@frac{ L }{ r }@)^{2} } "
                                        + plainFormat(ReportFmtEqStressFormula.Select(), r.bendingStressWeak));
        file.WriteEquation(kMargin, "@frac{σ_{c}}{ σ_{caz} } ＋ @frac{σ_{bcz}}{ σ_{bao}･@(1－@frac{σ_{c}}{σ_{eaz}}@) }"
                                        + ratio);
        file.WriteEquation(kMargin, "σ_{c}＋@frac{σ_{bcz}}{ @(1－@frac{σ_{c}}{σ_{eaz}}@) }" + local);
    } else {
        // Mode 0 is the plain sum of two ratios, without Euler strength or local buckling line,
        // and its legend lists just two limits.
        file.WriteEquation(kMargin, stressFormula({"σ_{c  }", " V ", " A ", r.axialStress}));
        file.WriteEquation(kMargin, stressFormula({"σ_{b  }", " M ", " Z ", r.bendingStress, lacking}));
        file.WriteEquation(kMargin, "@frac{σ_{c}}{σ_{ca}}＋@frac{σ_{b}}{σ_{ba}}" + ratio);
    }
}

// One legend row: the symbol, its text and, where given, its value.
struct LegendWriter {
    CMirelFile& file;
    // Depends on the mode: 42 for the short texts of mode 0, 77 for the longer ones of the other
    // modes.
    int valueColumn;
    void operator()(const char* symbol, const char* text, const std::string& value = {}) const {
        if (value.empty())
            file.WriteTabbedText(kLegendMargin, symbol, kLegendColumn, text);
        else
            file.WriteTabbedText(kLegendMargin, symbol, kLegendColumn, text, valueColumn, value);
    }
};

// The legends of the stresses and of the allowable stresses with their values.
void writeStressLegends(const LegendWriter& legend, int m, int mode) {
    const double* allowable = g_CheckAllowables[kCheckPile].allowable[m];
    const std::string stressUnit = UnitLabelStress(1);
    // The text lives in a temporary string until the end of the calling statement, so the legend
    // writer may use the pointer during the call but must not keep it.
    auto stressText = [&](const char* text) { return std::string(text) + stressUnit; };
    auto allowableValue = [&](int k) {
        return "（" + plainFormat(ReportFmtEqStress.Select(), allowable[k]) + "）";
    };
    // The computed stresses get only their unit, as their values stand in the formulas above; the
    // limits get their values here. The symbols and slots must match those of writeStressFormulas.
    if (mode == kBothAxes) {
        legend("σ@_{c   }", stressText("：軸方向圧縮応力度").c_str());
        legend("σ@_{bcy }", stressText("：強軸周り曲げ圧縮応力度").c_str());
        legend("σ@_{bcz }", stressText("：弱軸周り曲げ圧縮応力度").c_str());
        legend("σ@_{caz }", "：弱軸周りの許容軸方向圧縮応力度", allowableValue(0));
        legend("σ@_{bagy}", "：局部座屈を考慮しない強軸周りの許容曲げ圧縮応力度", allowableValue(5));
        legend("σ@_{bao }", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値", allowableValue(1));
        legend("σ@_{eay }", "：強軸周りのオイラー座屈強度", allowableValue(4));
        legend("σ@_{eaz }", "：弱軸周りのオイラー座屈強度", allowableValue(2));
        legend("σ@_{cal }", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度", allowableValue(3));
    } else if (mode == 1) {
        legend("σ@_{c   }", stressText("：軸方向圧縮応力度").c_str());
        legend("σ@_{bcz }", stressText("：曲げ圧縮応力度").c_str());
        legend("σ@_{caz }", "：弱軸周りの許容軸方向圧縮応力度", allowableValue(0));
        legend("σ@_{bao }", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値", allowableValue(1));
        legend("σ@_{eaz }", "：弱軸周りのオイラー座屈強度", allowableValue(2));
        legend("σ@_{cal }", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度", allowableValue(3));
    } else {
        legend("σ@_{c   }", stressText("：軸方向圧縮応力度").c_str());
        legend("σ@_{b   }", stressText("：曲げ圧縮応力度").c_str());
        legend("σ@_{ca}", "：許容軸方向圧縮応力度", allowableValue(0));
        legend("σ@_{ba}", "：許容曲げ圧縮応力度", allowableValue(1));
    }

}

// The legends of the member's force and section values.
void writeMemberLegends(const LegendWriter& legend, int m, int mode, bool si) {
    const SMemberSection& s = member(m);
    const std::string V = si ? plainFormat("（＝%9.2lf kN）", g_PileConditions.verticalLoad)
                             : plainFormat("（＝%9.3lf tf）", g_PileConditions.verticalLoad);
    // Five blanks and the four dashes fill the nine places of the number format, so the unit stays
    // in line with the other rows.
    auto moment = [&](int axis) {
        if (PileAxisLacksSolution(m, axis))
            return std::string("（＝     ") + kNoValue + (si ? " kN･m）" : " tf･m）");
        return si ? plainFormat("（＝%9.2lf kN･m）", axisMoment(m, axis))
                  : plainFormat("（＝%9.3lf tf･m）", axisMoment(m, axis));
    };
    // Section values are stored in mm and converted only for the cm units: an area of 11850 mm2
    // prints as 118.500 cm2.
    const std::string A = si ? plainFormat("（＝%9.2lf mm@^{2}）", s.area) : plainFormat("（＝%9.3lf cm@^{2}）", s.area * 0.01);
    // One factor serves both systems, since 10^3 mm3 is 1 cm3: 1360000 prints as 1360.00 either
    // way, and only the unit differs.
    auto modulus = [&](double z) {
        return si ? plainFormat("（＝%9.2lf×10@^{3} mm@^{3}）", z * 0.001) : plainFormat("（＝%9.2lf cm@^{3}）", z * 0.001);
    };
    const double L = g_CheckAllowables[kCheckPile].bucklingLength;
    const std::string length = si ? plainFormat("（＝%9.0lf mm）", L) : plainFormat("（＝%9.1lf cm）", L * 0.1);
    auto radius = [&](double r0) {
        return si ? plainFormat("（＝%9.1lf mm）", r0) : plainFormat("（＝%9.2lf cm）", r0 * 0.1);
    };
    if (mode == kBothAxes) {
        legend("V@_{  }", "：軸方向鉛直力", V);
        legend("M@_{y }", "：強軸周り最大曲げモーメント", moment(0));
        legend("M@_{z }", "：弱軸周り最大曲げモーメント", moment(1));
        legend("A@_{  }", "：断面積", A);
        legend("Z@_{y }", "：強軸周り断面係数", modulus(s.sectionModulus));
        legend("Z@_{z }", "：弱軸周り断面係数", modulus(s.sectionModulusOther));
        legend("L@_{  }", "：有効座屈長", length);
        legend("r@_{y }", "：強軸周り断面二次半径", radius(s.radiusOfGyration));
        legend("r@_{z }", "：弱軸周り断面二次半径", radius(s.radiusOfGyrationOther));
    } else {
        legend("V", "：軸方向鉛直力", V);
        legend("M", "：最大曲げモーメント", moment(0));
        legend("A", "：断面積", A);
        legend("Z", "：断面係数", modulus(s.sectionModulus));
        if (mode == 1) {
            legend("L", "：有効座屈長", length);
            legend("r", "：断面二次半径", radius(s.radiusOfGyration));
        }
    }
}

} // namespace

// Item 610 for the one member in the high half of word 1. An invalid member writes nothing at all,
// not even the trailing blank. The section title comes with member 0, so that member's item has to
// stand first.
void PileSections::WritePileStressCheck(CMirelFile& file, int* work, int word1, int word2) const {
    const int m = HighHalf(word1);
    if (!validMember(m))
        return;
    const bool si = g_UnitSystem == 1;
    // The mode picks the formulas, the legends and the value column alike, so it is bounded once
    // here and handed down.
    const int mode = std::clamp(GetDesignSelector(7), 0, kBothAxes);
    const SMemberSection& s = member(m);

    if (m == 0)
        m_shared.WriteSectionTitle(file, work, "応力度");
    if (memberCount() > 1)
        m_shared.WriteSubsectionTitle(file, work, memberCaption(s), m);
    file.WriteBlankLines(1);

    writeStressFormulas(file, m, mode, si);
    file.WriteBlankLines(1);

    // Legends: stresses, allowables, member values.
    const LegendWriter legend{file, mode == 0 ? 42 : 77};
    writeStressLegends(legend, m, mode);
    writeMemberLegends(legend, m, mode, si);
    trailingBlank(file, word2);
}

// ---- registration ----

namespace {

// Taking the method as a template argument turns each one into a plain function the binding table
// can hold. The object exists for a single item, so a writer cannot leave anything in it for the
// next.
template <void (PileSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (PileSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

// The table and formula writers of item 609 have no entry, because WritePileHeadMoment calls them
// itself.
void RegisterPileSections(ReportOutput& report) {
    using P = PileSections;
    const SectionWriterBinding entries[] = {
        // Both forward every argument unchanged.
        {ReportItem::PileSubgradeReaction, dispatch<&P::WriteSubgradeReaction>},
        {ReportItem::PileHeadMoment, dispatch<&P::WritePileHeadMoment>},
        {ReportItem::PileStressCheck, dispatch<&P::WritePileStressCheck>},
    };
    report.BindSectionWriters(entries);
}
