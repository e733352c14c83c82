#include "content/sections/PileStressContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/PileContent.h"
#include "content/sections/PileEntryWords.h"
#include "content/sections/SharedContent.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/AllowableStress.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace pile_report;

namespace {

using content::Field;
using content::ItemContent;

constexpr int kMargin = 8;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kStressValueColumnOneAxis = 42;
constexpr int kStressValueColumn = 77;

// The option as the page list counts it: anything but 0 and 1 is the check
// about both axes.
int stressMode() {
    const int s = GetDesignSelector(7);
    return s == 0 || s == 1 ? s : kBothAxes;
}

// Printed with the report's rounding nudge, as the verdicts beside them are
// judged.
std::string stressValue(double value) { return FormatRounded(ReportFmtEqStress, value); }

// σ = numerator / denominator = value, or "----" for a bending stress of a
// member without solution.
std::string stressFormula(const char* symbol, const char* numerator, const char* denominator, double value,
                          bool lacking = false) {
    return std::string(symbol) + " ＝ @frac{" + numerator + "}{" + denominator + "} "
           + (lacking ? std::string("＝ ") + kNoValue : stressValue(value));
}

std::string eulerFormula(const char* symbol, const char* radius, bool padded, bool si, double value) {
    const char* euler = si ? "1200000" : "12000000";
    const std::string slenderness = padded ? std::string(" @(@frac{ L }{ ") + radius + " }@)@^{2} "
                                           : std::string("@(@frac{L}{") + radius + "}@)@^{2}";
    return std::string(symbol) + " ＝ @frac{" + euler + "}{" + slenderness + "} " + stressValue(value);
}

// The stresses, the Euler strengths of the axes the mode designs and the
// two checks with their verdicts.
void addStressFormulas(ItemContent& out, int m, int mode, bool si) {
    const SPileAxisResult& r = stressOf(m);
    const double* allowable = g_CheckAllowables[kCheckPile].allowable[m];
    // Without a lateral solution the moments, and every value built on
    // them, are not an answer.
    const bool lacking = lacksSolution(m);
    const std::string noValue = std::string(" ＝ ") + kNoValue;
    // At an Euler strength the ratio and the stress have no bound, and beyond
    // the bending formula the ratio has no allowable to divide by: words say
    // why the member fails instead of a number that is no answer.
    const std::string buckled = PileBucklingWords(m);
    const std::string ratioWords = PileRatioWords(m);
    const std::string ratio =
        !ratioWords.empty() ? "　" + ratioWords + "　　OUT"
                               : (lacking ? noValue : FormatRounded(" ＝ %.3lf", r.stressRatio))
                                  + (std::string(PileRatioVerdictText(m)) == "OK" ? " ≦ 1.0　　OK" : " ＞ 1.0　　OUT");
    const std::string local =
        !buckled.empty() ? "　" + buckled + "　　OUT"
                         : (lacking ? noValue : FormatRounded(ReportFmtEqNumberSpaced, r.combinedStress))
                               + (std::string(PileLocalBucklingVerdictText(m)) == "OK" ? " ≦ σ@_{cal}　　OK"
                                                                                      : " ＞ σ@_{cal}  　OUT");
    out.formula(kMargin, stressFormula("σ@_{c  }", " V ", " A ", r.axialStress));
    if (mode == kBothAxes) {
        out.formula(kMargin, stressFormula("σ@_{bcy}", " M@_{y} ", " Z@_{y} ", r.bendingStress, PileAxisLacksSolution(m, 0)));
        out.formula(kMargin,
                    stressFormula("σ@_{bcz}", " M@_{z} ", " Z@_{z} ", r.bendingStressWeak, PileAxisLacksSolution(m, 1)));
        out.formula(kMargin, eulerFormula("σ@_{eay}", "r@_{y}", false, si, allowable[4]));
        out.formula(kMargin, eulerFormula("σ@_{eaz}", "r@_{z}", false, si, allowable[2]));
        out.formula(kMargin, "@frac{σ@_{c}}{σ@_{caz}}＋@frac{σ@_{bcy}}{σ@_{bagy}･@(1－@frac{σ@_{c}}{σ@_{eay}}@)}＋"
                             "@frac{σ@_{bcz}}{σ@_{bao}･@(1－@frac{σ@_{c}}{σ@_{eaz}}@)}"
                                 + ratio);
        out.formula(kMargin, "σ@_{c}＋@frac{σ@_{bcy}}{@(1－@frac{σ@_{c}}{σ@_{eay}}@)}＋"
                             "@frac{σ@_{bcz}}{@(1－@frac{σ@_{c}}{σ@_{eaz}}@)}"
                                 + local);
    } else if (mode == 1) {
        // The bending is about the strong axis, and so is the Euler strength
        // that amplifies it; the column formula takes the least radius.
        out.formula(kMargin, stressFormula("σ@_{bcy}", " M ", " Z ", r.bendingStress, lacking));
        out.formula(kMargin, eulerFormula("σ@_{eay}", "r", true, si, r.bendingStressWeak));
        out.formula(kMargin, "@frac{σ@_{c}}{ σ@_{caz} } ＋ @frac{σ@_{bcy}}{ σ@_{bao}･@(1－@frac{σ@_{c}}{σ@_{eay}}@) }"
                                 + ratio);
        out.formula(kMargin, "σ@_{c}＋@frac{σ@_{bcy}}{ @(1－@frac{σ@_{c}}{σ@_{eay}}@) }" + local);
    } else {
        out.formula(kMargin, stressFormula("σ@_{b  }", " M ", " Z ", r.bendingStress, lacking));
        out.formula(kMargin, "@frac{σ@_{c}}{σ@_{ca}}＋@frac{σ@_{b}}{σ@_{ba}}" + ratio);
    }
}

// One legend row: the symbol, its text and, where given, its value.
struct LegendRows {
    ItemContent& out;
    int valueColumn;
    void operator()(const char* symbol, const std::string& text, const std::string& value = {}) const {
        if (value.empty())
            out.legend(kLegendMargin, symbol, kLegendColumn, text);
        else
            out.legend({Field{kLegendMargin, symbol}, Field{kLegendColumn, text}, Field{valueColumn, value}});
    }
};

// The legends of the stresses and of the allowable stresses with their values.
void addStressLegends(const LegendRows& legend, int m, int mode, UnitNotation notation) {
    const double* allowable = g_CheckAllowables[kCheckPile].allowable[m];
    const std::string unit = UnitLabelStress(1, notation);
    auto allowableValue = [&](int k) { return "（" + stressValue(allowable[k]) + "）"; };
    if (mode == kBothAxes) {
        legend("σ@_{c   }", "：軸方向圧縮応力度" + unit);
        legend("σ@_{bcy }", "：強軸周り曲げ圧縮応力度" + unit);
        legend("σ@_{bcz }", "：弱軸周り曲げ圧縮応力度" + unit);
        legend("σ@_{caz }", PileColumnAllowableText(m), allowableValue(0));
        legend("σ@_{bagy}", "：局部座屈を考慮しない強軸周りの許容曲げ圧縮応力度", allowableValue(5));
        legend("σ@_{bao }", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値", allowableValue(1));
        legend("σ@_{eay }", "：強軸周りのオイラー座屈強度", allowableValue(4));
        legend("σ@_{eaz }", "：弱軸周りのオイラー座屈強度", allowableValue(2));
        legend("σ@_{cal }", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度", allowableValue(3));
    } else if (mode == 1) {
        legend("σ@_{c   }", "：軸方向圧縮応力度" + unit);
        legend("σ@_{bcy }", "：強軸周り曲げ圧縮応力度" + unit);
        legend("σ@_{caz }", PileColumnAllowableText(m), allowableValue(0));
        legend("σ@_{bao }", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値", allowableValue(1));
        legend("σ@_{eay }", "：強軸周りのオイラー座屈強度", allowableValue(2));
        legend("σ@_{cal }", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度", allowableValue(3));
    } else {
        legend("σ@_{c   }", "：軸方向圧縮応力度" + unit);
        legend("σ@_{b   }", "：曲げ圧縮応力度" + unit);
        legend("σ@_{ca}", "：許容軸方向圧縮応力度", allowableValue(0));
        legend("σ@_{ba}", "：許容曲げ圧縮応力度", allowableValue(1));
    }
}

// The moment an axis's stress uses: the larger magnitude of the two results.
double axisMoment(int m, int axis) {
    const SPileAxisResult& r = axisResult(m, axis);
    return std::max(std::fabs(r.moment1), std::fabs(r.moment2));
}

// The legends of the member's force and section values.
void addMemberLegends(const LegendRows& legend, int m, int mode, bool si) {
    const SMemberSection& s = member(m);
    const std::string V = si ? FormatPlain("（＝%9.2lf kN）", g_PileConditions.verticalLoad)
                             : FormatPlain("（＝%9.3lf tf）", g_PileConditions.verticalLoad);
    auto moment = [&](int axis) {
        if (PileAxisLacksSolution(m, axis))
            return std::string("（＝     ") + kNoValue + (si ? " kN･m）" : " tf･m）");
        return si ? FormatPlain("（＝%9.2lf kN･m）", axisMoment(m, axis))
                  : FormatPlain("（＝%9.3lf tf･m）", axisMoment(m, axis));
    };
    const std::string A = si ? FormatPlain("（＝%9.2lf mm@^{2}）", s.area) : FormatPlain("（＝%9.3lf cm@^{2}）", s.area * 0.01);
    auto modulus = [&](double z) {
        return si ? FormatPlain("（＝%9.2lf×10@^{3} mm@^{3}）", z * 0.001) : FormatPlain("（＝%9.2lf cm@^{3}）", z * 0.001);
    };
    const double L = g_CheckAllowables[kCheckPile].bucklingLength;
    const std::string length = si ? FormatPlain("（＝%9.0lf mm）", L) : FormatPlain("（＝%9.1lf cm）", L * 0.1);
    auto radius = [&](double r0) {
        return si ? FormatPlain("（＝%9.1lf mm）", r0) : FormatPlain("（＝%9.2lf cm）", r0 * 0.1);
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
        return;
    }
    legend("V", "：軸方向鉛直力", V);
    legend("M", "：最大曲げモーメント", moment(0));
    legend("A", "：断面積", A);
    legend("Z", "：断面係数", modulus(s.sectionModulus));
    if (mode == 1) {
        legend("L", "：有効座屈長", length);
        legend("r", "：断面二次半径", radius(s.radiusOfGyration));
        // The column formula's least radius, where it is the other axis's.
        if (ColumnBucklesAboutOtherAxis(s))
            legend("r@_{z}", "：弱軸周り断面二次半径", radius(s.radiusOfGyrationOther));
    }
}

} // namespace

// One entry per checked member.
void pile_report::buildStressCheck(ItemContent& out, const ItemContext& item) {
    const PileEntryWords entry = UnpackPileEntry(ReportItem::PileStressCheck, item.words);
    const int m = entry.member;
    if (!validMember(m))
        return;
    const bool si = g_UnitSystem == 1;
    const int mode = stressMode();
    if (m == 0)
        out.sectionTitle("応力度", entry.section);
    if (memberCount() > 1)
        out.subtitle(content::SubtitleText(item, memberCaption(member(m)), m));
    out.blank();
    addStressFormulas(out, m, mode, si);
    out.blank();
    const LegendRows legend{out, mode == 0 ? kStressValueColumnOneAxis : kStressValueColumn};
    addStressLegends(legend, m, mode, item.notation);
    addMemberLegends(legend, m, mode, si);
    content::EndSection(out, item.words);
}
