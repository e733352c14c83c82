// Items 608 and 609 of the pile chapter: the horizontal subgrade reaction
// coefficient from the soil, and the maximum moment with the displacements of
// the semi-infinite or finite pile.

#include "report/sections/PileSections.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "report/sections/PileSectionsCommon.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace pile_report;

namespace {

// Columns of the legend in item 608: the symbol, its text, and a third one for the unit or the
// value in brackets.
constexpr int kKHSymbolColumn = 10;
constexpr int kKHTextColumn = 15;
constexpr int kKHThirdColumn = 50;
constexpr int kInputValueColumn = 40;
constexpr int kDistanceColumn = 22;
// Layout numbers passed to WriteValueTable. For the semi-infinite pile the head type alone picks 4
// or 9; the extra ground displacement column changes the column count, not the layout.
constexpr int kFreeHeadLayout = 4;
constexpr int kFixedHeadLayout = 9;
constexpr int kConstantsLayout = 5;
constexpr int kFiniteLayout = 6;

bool bothAxes() { return GetDesignSelector(7) == kBothAxes; }

// In these three wrappers the format must hold exactly as many floating-point conversions as there
// are values, since each value is passed as a double.
std::string value1(const char* format, double a) { return CMirelFile::FormatReportValue(format, a); }
std::string value2(const char* format, double a, double b) { return CMirelFile::FormatReportValues2(format, a, b); }
std::string value3(const char* format, double a, double b, double c) {
    return CMirelFile::FormatReportValues3(format, a, b, c);
}

void kHLegend(CMirelFile& file, const char* symbol, const char* text, const std::string& third) {
    file.WriteTabbedText(kKHSymbolColumn, symbol, kKHTextColumn, text, kKHThirdColumn, third);
}

// The second moment of axis a of member m, in the unit of the tables.
double tableInertia(int m, int axis) {
    // The factor 0.0001 is that of mm^4 to cm^4: 47,200,000 becomes 4,720.
    const SMemberSection& s = member(m);
    return (axis == 1 ? s.secondMomentOther : s.secondMoment) * 0.0001;
}

// A lateral value, or "----" where the analysis found none.
std::string lateral(bool lacking, const std::string& text) { return lacking ? std::string(kNoValue) : text; }

} // namespace

// Replays the β iteration for one member and one axis. Nothing is iterated here: the assumed β,
// the mean E0, the loading width and K_H all come from the stored axis result and are set out in
// the order a hand calculation would follow. The member is in the high half of word 1, the axis in
// the high half of word 2.
void PileSections::WriteSubgradeReaction(CMirelFile& file, int* work, int word1, int word2) const {
    const int m = HighHalf(word1);
    const int axis = boundedAxis(HighHalf(word2));
    if (!validMember(m))
        return;
    // The item comes once per member and axis, so titles go out with member 0 only. The section
    // title belongs to axis 0; the axis 1 items write just their subsection title and rely on the
    // axis 0 items standing before them.
    if (axis == 0 && m == 0) {
        m_shared.WriteSectionTitle(file, work, "水平方向地盤反力係数の計算");
        if (bothAxes())
            m_shared.WriteSubsectionTitle(file, work, "強軸周り", 0);
    } else if (axis == 1 && m == 0) {
        m_shared.WriteSubsectionTitle(file, work, "弱軸周り", 1);
    }
    if (memberCount() > 1)
        file.WriteReportText(4, memberCaption(member(m)));
    file.WriteBlankLines(1);

    // One flag for the whole report: the values are those of the unit system
    // the report is written in.
    const bool si = g_UnitSystem == 1;
    // The result is held in metre units: kN and m, or tf and m when the report is not in SI. The
    // non-SI branches below convert to kgf and cm while printing, so a changed unit in the record
    // would have to be followed in every such factor.
    const SPileAxisResult& r = axisResult(m, axis);
    const double D = r.kHWidth;
    const double EI = r.kHYoungModulus * r.kHInertia;
    const double beta = r.kHBeta;

    // The reference width is 0.3 m, written as 30 when B_H is given in cm; the ratio, and so the
    // power of it, is the same in both forms.
    file.WriteEquation(kMargin, si ? "K_{H} ＝ K_{H0}(@frac{B_{H}}{0.3})^{-3/4}" : "K_{H} ＝ K_{H0}(@frac{B_{H}}{30})^{-3/4}");
    file.WriteReportText(kMargin, "ここに、");
    file.WriteEquation(10, si ? "K_{H0} ＝ @frac{1}{0.3}αE_{0}" : "K_{H0} ＝ @frac{1}{30}αE_{0}");
    kHLegend(file, "K@_{H}", "：水平方向地盤反力", si ? "(kN/m@^{3})" : "(kgf/cm@^{3})");
    kHLegend(file, "B@_{H}", "：基礎の換算載荷幅", si ? "(m)" : "(cm)");
    file.WriteEquation(10, "    B_{H} ＝ @sqrt{@frac{D}{β}}");
    kHLegend(file, "E@_{0}", "：地盤の変形係数", si ? "(kN/m@^{2})" : "(kgf/cm@^{2})");
    file.WriteTabbedText(kKHSymbolColumn, "α@_{ }", kKHTextColumn, "：地盤反力係数の推定に用いる係数");
    kHLegend(file, "D@_{ }", "：杭径", si ? value1("(＝ %.3lf m)", D) : value1("(＝ %.1lf cm)", D * 100.0));
    kHLegend(file, "β@_{ }", "：基礎の特性", "(m@^{-1})");
    file.WriteEquation(15, "β ＝ ^{4}@sqrt{@frac{K_{H}・D}{4・E・I}}");
    // The power of ten in the text and the factor on EI belong together. In SI 7,200 kN･m2 prints
    // as 7.200×10^3. Otherwise 1 tf･m2 is 10^7 kgf･cm2, so 1,250 tf･m2 prints as 125.0×10^8.
    kHLegend(file, "EI", "：基礎の曲げ剛性",
             si ? value1("(＝ %.3lf×10@^{3} ", EI / 1000.0) + "kN･m@^{2}" + ")"
                : value1("(＝ %.1lf×10@^{8} ", EI * 0.1) + "kgf･cm@^{2}" + ")");

    // The test comes after the general formulas and legend, which hold without a solution, and
    // before the first line that shows an iterated value.
    if (PileAxisLacksSolution(m, axis)) {
        // The search found no depth whose β matches the assumption: there is
        // no iteration to show and no K_H.
        file.WriteBlankLines(1);
        file.WriteReportText(kMargin, "仮定したβに一致する解が得られない。");
        return;
    }

    // A traced case in SI: with D 0.18 m and β 0.5, 1/β is 2 m and B_H is the root of 0.36, 0.600
    // m. With E0 5045 the next lines give K_H = 5045/0.3 × 2^(-3/4), about 10000 kN/m3.
    file.WriteReportText(10, value2("1/β ＝ %.3lf m  (β ＝ %.6lf m@^{-1})と仮定する", r.influenceDepth, beta));
    file.WriteReportText(10, si ? value1(" →平均 E0 ＝ %.1lf", r.averageE0) + " " + "kN/m@^{2}"
                                : value1(" →平均 E0 ＝ %.1lf", r.averageE0 * 0.1) + " " + "kgf/cm@^{2}");
    // The cm form converts D and β in opposite directions, so the root comes out in cm: 18.0 /
    // 0.005 is 3600, which gives 60.0 cm for the 0.600 m of the SI form.
    file.WriteEquation(10, si ? value3("B_{H} ＝ @sqrt{@frac{D}{β}} ＝ @sqrt{@frac{%.3lf}{%.6lf}} ＝ %.3lf m", D, beta,
                                       r.loadingWidth)
                              : value3("B_{H} ＝ @sqrt{@frac{D}{β}} ＝ @sqrt{@frac{%.1lf}{%.6lf}} ＝ %.1lf cm",
                                       D * 100.0, beta * 0.01, r.loadingWidth * 100.0));
    file.WriteEquation(10, si ? "K_{H} ＝ K_{H0}(@frac{B_{H}}{0.3})^{-3/4} ＝ @frac{1}{0.3}αE_{0}(@frac{B_{H}}{0.3})^{-3/4}"
                              : "K_{H} ＝ K_{H0}(@frac{B_{H}}{30})^{-3/4} ＝ @frac{1}{30}αE_{0}(@frac{B_{H}}{30})^{-3/4}");
    file.WriteEquation(10, si ? value2("  _{ }＝ @frac{1}{0.3}×%.1lf×(@frac{%.3lf}{0.3})^{-3/4}", r.averageE0,
                                       r.loadingWidth)
                              : value2("  _{ }＝ @frac{1}{30}×%.1lf×(@frac{%.1lf}{30})^{-3/4}", r.averageE0 * 0.1,
                                       r.loadingWidth * 100.0));
    file.WriteEquation(10, si ? value1("  _{ }＝ %.1lf ", r.kH) + "kN/m^{3}"
                              : value1("  _{ }＝ %.3lf ", r.kH * 0.001) + "kgf/cm^{3}");
    file.WriteBlankLines(1);
    file.WriteReportText(kMargin, "となり、βを計算すると下記となり、仮定したβに一致する。");
    // Closes the loop with the fourth root. For K_H 10000, D 0.18 and EI 7200 it is the root of
    // 1800/28800 = 0.0625, which is 0.5 again. The number printed after it is the stored β, the
    // same one shown as the assumption, so the agreement rests on the search having converged.
    file.WriteEquation(kMargin, si ? value3("β ＝ ^{4}@sqrt{@frac{%.1lf×%.3lf}{4×%.3lf×10^{3}}}", r.kH, D, EI / 1000.0)
                                   : value3("β ＝ ^{4}@sqrt{@frac{%.3lf×%.1lf}{4×%.1lf×10^{8}}}", r.kH * 0.001,
                                            D * 100.0, EI * 0.1));
    file.WriteEquation(kMargin, value1("   ＝ %.6lf m^{-1}", beta));
    file.WriteEquation(kMargin, si ? value1("以上により、換算載荷幅BHは、B_{H} ＝ %.3lf mとなる。", r.loadingWidth)
                                   : value1("以上により、換算載荷幅BHは、B_{H} ＝ %.1lf cmとなる。",
                                            r.loadingWidth * 100.0));
}

// One row per member for a single axis. The names, symbols, units and values are built up in
// parallel, so a column added under a condition must be added under the same condition, and at the
// same place, in all four.
void PileSections::WriteSemiInfinitePileTable(CMirelFile& file, int margin, int* work, int axis) const {
    axis = boundedAxis(axis);
    const bool fixedHead = GetDesignSelector(9) == kHeadFixed;
    const bool projection = HasPileProjection() != 0;
    std::vector<std::string> names = {"断面2次ﾓｰﾒﾝﾄ", "特性値", "深さ"};
    std::vector<std::string> symbols = {"I", "β", "L@_{m}"};
    std::vector<std::string> units = {UnitLabelMomentOfInertia(0), UnitLabelPerMetre(0), "m"};
    // A fixed head has two moments to show, at the head and in the ground; the other head types
    // get one maximum column instead.
    if (fixedHead) {
        names.insert(names.end(), {"杭頭曲げﾓｰﾒﾝﾄ", "最大曲げﾓｰﾒﾝﾄ"});
        symbols.insert(symbols.end(), {"M@_{o}", "M@_{m}"});
        units.insert(units.end(), {UnitLabelMoment(0), UnitLabelMoment(0)});
    } else {
        names.push_back("最大曲げﾓｰﾒﾝﾄ");
        symbols.push_back("M@_{max}");
        units.push_back(UnitLabelMoment(0));
    }
    names.push_back("杭頭変位");
    symbols.push_back("δ");
    units.push_back(UnitLabelSectionLength(0));
    if (projection) {
        names.push_back("地表面変位");
        symbols.push_back("f");
        units.push_back(UnitLabelSectionLength(0));
    }
    // WriteValueTable takes the header as one flat list, row after row: all names, then all
    // symbols, then all units. The 3 passed at the end of the call is that number of rows. A free
    // head without projection has 5 columns, thus 15 header texts.
    std::vector<std::string> headers = names;
    headers.insert(headers.end(), symbols.begin(), symbols.end());
    headers.insert(headers.end(), units.begin(), units.end());

    const int count = memberCount();
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        const SPileAxisResult& r = axisResult(m, axis);
        const bool lacking = PileAxisLacksSolution(m, axis);
        // The second moment comes from the section and not from the lateral analysis, so it is
        // shown even for a member without solution.
        values.push_back(FormatMomentOfInertiaValue(tableInertia(m, axis), 0));
        values.push_back(lateral(lacking, FormatPerMetreValue(r.beta, 0)));
        values.push_back(lateral(lacking, FormatMetreValue(r.maxMomentDepth, 0)));
        if (fixedHead) {
            // For a fixed head the second result is the head moment M_o and the first the moment
            // M_m in the ground, hence the reversed order under the headers.
            values.push_back(lateral(lacking, FormatMomentValue(r.moment2, 0)));
            values.push_back(lateral(lacking, FormatMomentValue(r.moment1, 0)));
        } else {
            // The engine keeps a governing head moment in the second result;
            // the table shows the moment the stress check uses.
            values.push_back(lateral(lacking, FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0)));
        }
        values.push_back(lateral(lacking, FormatPreciseSectionLength(r.headDisplacement, 0)));
        if (projection)
            values.push_back(lateral(lacking, FormatPreciseSectionLength(r.groundDisplacement, 0)));
    }
    m_shared.WriteValueTable(file, margin, work, count, headers, values, static_cast<int>(names.size()),
                             fixedHead ? kFixedHeadLayout : kFreeHeadLayout, 3);
    file.WriteBlankLines(1);
}

// Lists the four constants and the denominator Δ of the finite pile, which the formulas for L_m,
// M_2, f and α refer to. One header row without units, five columns, one row per member.
void PileSections::WriteIntegrationConstants(CMirelFile& file, int margin, int* work, int axis) const {
    axis = boundedAxis(axis);
    const std::vector<std::string> headers = {"C@_{1}", "C@_{2}", "C@_{3}", "C@_{4}", "Δ"};
    const int count = memberCount();
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        const SPileAxisResult& r = axisResult(m, axis);
        const bool lacking = PileAxisLacksSolution(m, axis);
        for (double c : {r.c1, r.c2, r.c3, r.c4})
            values.push_back(lateral(lacking, plainFormat("%14.1lf", c)));
        values.push_back(lateral(lacking, plainFormat("%9.4lf", r.denominator)));
    }
    m_shared.WriteValueTable(file, margin, work, count, headers, values, 5, kConstantsLayout, 1);
    file.WriteBlankLines(1);
}

// Nine columns under two header rows, symbols then units, so 18 header texts and nine values per
// member. The projection does not alter the columns here, unlike in the semi-infinite table.
void PileSections::WriteFinitePileTable(CMirelFile& file, int margin, int* work, int axis) const {
    axis = boundedAxis(axis);
    const std::string moment = UnitLabelMoment(0);
    const std::string length = UnitLabelSectionLength(0);
    const std::vector<std::string> headers = {
        "I", "β", "L@_{m}", "M@_{1}", "M@_{2}", "M@_{max}", "δ", "f", "α",
        UnitLabelMomentOfInertia(0), UnitLabelPerMetre(0), "m", moment, moment, moment, length, length, "rad"};
    const int count = memberCount();
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        const SPileAxisResult& r = axisResult(m, axis);
        const bool lacking = PileAxisLacksSolution(m, axis);
        values.push_back(FormatMomentOfInertiaValue(tableInertia(m, axis), 0));
        values.push_back(lateral(lacking, FormatPerMetreValue(r.beta, 0)));
        values.push_back(lateral(lacking, FormatMetreValue(r.maxMomentDepth, 0)));
        values.push_back(lateral(lacking, FormatMomentValue(r.moment1, 0)));
        values.push_back(lateral(lacking, FormatMomentValue(r.moment2, 0)));
        // M_max is not a result of its own: it is picked from the M_1 and M_2 of the two columns
        // before it.
        values.push_back(lateral(lacking, FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0)));
        values.push_back(lateral(lacking, FormatPreciseSectionLength(r.headDisplacement, 0)));
        values.push_back(lateral(lacking, FormatPreciseSectionLength(r.groundDisplacement, 0)));
        values.push_back(lateral(lacking, FormatFixed7p4(r.headSlope, 0)));
    }
    m_shared.WriteValueTable(file, margin, work, count, headers, values, 9, kFiniteLayout, 2);
    file.WriteBlankLines(1);
}

// Prints the formulas that fit the head type and the projection, then the legend of their symbols.
// No member value enters, so the text is the same for every member in the table above it.
void PileSections::WriteSemiInfinitePileFormulas(CMirelFile& file, int margin, int symbolColumn,
                                                 int textColumn) const {
    // Entries 0 to 3 are the terms under the arctangent of L_m; entries 4 to 7 are the matching
    // terms under the root of the moment. One index k therefore serves both, as k and k + 4, and a
    // new entry must keep that distance.
    static constexpr const char* kS[] = {
        "1＋2･β･h_{o}", "1＋2･β･(h＋h_{o})", "1＋2･β･h", "β･h",
        "(1＋2･β･h_{o})^{2}＋1", "@{1＋2･β･(h＋h_{o})@}^{2}＋1", "(1＋2･β･h)^{2}＋1", "1+(β･h)^{2}"};
    // The clamp keeps the selector inside the tables kHead and kGround, which have one entry for
    // each of the head types 0 to 2.
    const int b = std::clamp(GetDesignSelector(9), 0, kHeadFixed);
    const bool p = HasPileProjection() != 0;
    // With a projection the head types 0, 1 and 2 take entries 1, 2 and 3, and all use the general
    // form 0. Without one, only head type 0 reaches the general form, with entry 0; types 1 and 2
    // go to forms 1 and 2, which do not use the entries.
    const int k = p ? b + 1 : b;
    const int form = p ? 0 : b;
    const std::string s = kS[k];
    const std::string s4 = kS[k + 4];

    file.WriteEquation(margin, "β_{    } ＝  ^{4}@sqrt{@frac{k_{H}･D}{4･E･I}}");
    if (form == 0) {
        file.WriteEquation(margin, "L_{m   }　＝ @frac{1}{β}･tan^{-1}@frac{1}{" + s + "}");
        if (b == kHeadFixed) {
            file.WriteEquation(margin, "M_{o   }　＝ @frac{1＋β･h}{2･β}H");
            file.WriteEquation(margin, "M_{m   }　＝ －@frac{H}{2･β}･@sqrt{" + s4 + "}･exp(－β･L_{m})");
        } else {
            file.WriteEquation(margin, "M_{max }　＝ －@frac{H}{2･β}･@sqrt{" + s4 + "}･exp(－β･L_{m})");
        }
    } else if (form == 1) {
        // This is the general form with h and h_o zero: the arctangent of 1 is π/4, and half of √2
        // times e^(-π/4) is 0.7071 × 0.4559 = 0.3224.
        file.WriteEquation(margin, "L_{m   }　＝ @frac{π}{4･β}");
        file.WriteEquation(margin, "M_{max }　＝ －@frac{H}{β}･e^{－(π/4)}･sin@frac{π}{4}＝ －0.3224･@frac{H}{β}");
    } else {
        // Here β･h is zero, so the arctangent tends to π/2 and the root becomes 1; e^(-π/2) is
        // 0.2079.
        file.WriteEquation(margin, "L_{m   }　＝ @frac{π}{2･β}");
        file.WriteEquation(margin, "M_{o   }　＝ @frac{H}{2･β}");
        file.WriteEquation(margin, "M_{m   }　＝ －@frac{H}{2･β}･e^{－(π/2)} ");
        file.WriteEquation(margin, " _{    }　＝ －0.2079･@frac{H}{2･β}");
    }
    // Only head type 0 carries a head moment M_t, so only its formulas contain the substitute
    // height h_o.
    if (b == 0)
        file.WriteEquation(margin, "h_{o   }　＝ @frac{M_{t}}{H}");

    if (p) {
        // Both tables are indexed by the head type. With h and M_t zero they fall back to the
        // forms of the other branch: (1 + 1/2)/3 gives the factor 1/2, and (1 + 2)/12 gives 1/4.
        static constexpr const char* kHead[] = {
            "δ_{    } ＝ @frac{(1＋β･h)^{3}＋1／2}{3･E･I･β^{3}}･H＋@frac{(1＋β･h)^{2}}{2･E･I･β^{2}}･M_{t}",
            "δ_{    } ＝ @frac{(1＋β･h)^{3}＋1／2}{3･E･I･β^{3}}･H",
            "δ_{    } ＝ @frac{(1＋β･h)^{3}＋2}{12･E･I･β^{3}}･H"};
        static constexpr const char* kGround[] = {"f_{    }　＝ @frac{1＋β･(h＋h_{o})}{2･E･I･β^{3}}･H",
                                                  "f_{    }　＝ @frac{1＋β･h}{2･E･I･β^{3}}･H",
                                                  "f_{    }　＝ @frac{1＋β･h}{4･E･I･β^{3}}･H"};
        file.WriteEquation(margin, kHead[b]);
        file.WriteEquation(margin, kGround[b]);
    } else {
        if (b == 0) {
            file.WriteEquation(margin, "δ_{    } ＝ @frac{H}{2･E･I･β^{3}}＋@frac{M_{t}}{2･E･I･β^{2}}");
            // The same displacement with M_t replaced by H･h_o, which brings both loads under one
            // fraction.
            file.WriteEquation(margin, "  _{    } ＝ @frac{1＋β･h_{o}}{2･E･I･β^{3}}･H");
        } else if (b == 1) {
            file.WriteEquation(margin, "δ_{    } ＝ @frac{H}{2･E･I･β^{3}}");
        } else {
            file.WriteEquation(margin, "δ_{    } ＝ @frac{H}{4･E･I･β^{3}}");
            // Follows from the definition of β: 4･E･I･β^4 equals k_H･D, so 4･E･I･β^3 is k_H･D/β.
            file.WriteEquation(margin, "  _{    } ＝ @frac{β･H}{k_{H}･D}");
        }
        // Without a projection the pile head lies at the ground surface, so both displacements are
        // one.
        file.WriteEquation(margin, "f_{    }　＝ δ");
    }

    file.WriteBlankLines(1);
    const std::string moment = UnitLabelMoment(1);
    const std::string length = UnitLabelSectionLength(1);
    file.WriteTabbedText(symbolColumn, "β@_{   }", textColumn, "：杭の特性値" + UnitLabelPerMetre(1));
    file.WriteTabbedText(symbolColumn, "L@_{m  }", textColumn, "：最大曲げモーメント発生位置の地表面からの深さ（m）");
    // The same head test as for the formulas above, so the legend explains just the moment symbols
    // that were printed.
    if (b == kHeadFixed) {
        file.WriteTabbedText(symbolColumn, "M@_{o  }", textColumn, "：杭頭曲げモーメント" + moment);
        file.WriteTabbedText(symbolColumn, "M@_{m  }", textColumn, "：地中部L@_{m}の点の最大曲げモーメント" + moment);
    } else {
        file.WriteTabbedText(symbolColumn, "M@_{max}", textColumn, "：地中部L@_{m}の点の最大曲げモーメント" + moment);
    }
    file.WriteTabbedText(symbolColumn, "δ@_{   }", textColumn, "：杭頭変位" + length);
    file.WriteTabbedText(symbolColumn, "f@_{   }", textColumn, "：地表面変位" + length);
}

// Formulas of the finite pile with their legend. The one for L_m is a step of an iteration, giving
// the value marked (1) from the one marked (0); the text only states it.
void PileSections::WriteFinitePileFormulas(CMirelFile& file, int margin, int symbolColumn, int textColumn) const {
    file.WriteEquation(margin, "β_{    } ＝  ^{4}@sqrt{@frac{k_{H}･D}{4･E･I}}");
    file.WriteEquation(margin, "β･L_{m}^{(1)} ＝ tan^{-1}@frac{(C_{3}＋C_{4})－(C_{1}－C_{2})･exp(2･β･L_{m}^{(0)})}"
                               "{(C_{3}－C_{4})＋(C_{1}＋C_{2})･exp(2･β･L_{m}^{(0)})}");
    file.WriteEquation(margin, "M_{1}^{   }  　＝ －H･(x＋h)－M_{t}");
    file.WriteEquation(margin, "M_{2}^{   }  　＝ @frac{1}{β}@{e^{β･x}･(C_{1}･sin(β･x)－C_{2}･cos(β･x))＋"
                               "e^{－β･x}･(－C_{3}･sin(β･x)＋C_{4}･cos(β･x))@}");
    // Carries the displacement f and the slope α from the ground up to the head as for a
    // cantilever of length h; with h zero, δ is f.
    file.WriteEquation(margin, "δ_{ }^{   }   ＝ f＋α･h－@frac{M_{t}}{2･E･I}･h^{2}－@frac{H}{6･E･I}･h^{3}");
    file.WriteEquation(margin, "f_{ }^{   }  　＝ @frac{1}{2･E･I･β^{3}}･(C_{1}＋C_{3})");
    file.WriteEquation(margin, "α_{ }^{   }   ＝ @frac{1}{2･E･I･β^{2}}･(－C_{1}－C_{2}＋C_{3}－C_{4})＋"
                               "@frac{M_{t}}{E･I}･h＋@frac{H}{2･E･I}･h^{2}");
    file.WriteBlankLines(1);
    const std::string moment = UnitLabelMoment(1);
    const std::string length = UnitLabelSectionLength(1);
    file.WriteTabbedText(symbolColumn, "β@_{ }", textColumn, "：杭の特性値" + UnitLabelPerMetre(1));
    file.WriteTabbedText(symbolColumn, "L@_{m}", textColumn, "：最大曲げモーメント発生位置の地表面からの深さ（m）");
    file.WriteTabbedText(symbolColumn, "M@_{1}", textColumn, "：地上部最大曲げモーメント" + moment);
    file.WriteTabbedText(symbolColumn, "M@_{2}", textColumn, "：地中部最大曲げモーメント" + moment);
    file.WriteTabbedText(symbolColumn, "δ@_{ }", textColumn, "：杭頭変位" + length);
    file.WriteTabbedText(symbolColumn, "f@_{ }", textColumn, "：地表面変位" + length);
    file.WriteTabbedText(symbolColumn, "α@_{ }", textColumn, "：杭頭傾斜角（rad）");
}

// Legend of the inputs, shared by the two pile types. The caller's line count cuts the list from
// the end: with 5 the projection row is left out, with 6 it is printed. The row order is thus part
// of the contract, and the projection must stay last.
void PileSections::writeHeadMomentInputs(CMirelFile& file, int axis, int lines) const {
    const SPileHeadConditions& c = g_PileConditions;
    const bool si = g_UnitSystem == 1;
    const double H = axis == 1 ? c.horizontalLoadOther : c.horizontalLoad;
    const double M = axis == 1 ? c.momentOther : c.moment;
    // A computed coefficient differs by member and axis, so this single row gives it no value;
    // only an entered one is shown.
    const bool computedKH = g_CalcConditions.kHMode != 0;
    const bool diameter = GetDesignSelector(10) == 0 && GetPileTipShape() == 1;
    // An empty value writes the row without its third column, as for D, which depends on the
    // member.
    auto line = [&](const char* symbol, const std::string& text, const std::string& value) {
        if (value.empty())
            file.WriteTabbedText(kLegendMargin, symbol, kLegendColumn, text);
        else
            file.WriteTabbedText(kLegendMargin, symbol, kLegendColumn, text, kInputValueColumn, value);
    };
    for (int row = 0; row < lines; ++row) {
        switch (row) {
        case 0:
            // The loads are stored in kN or tf and shown in N or kgf, the same factor for both:
            // 35.5 kN prints as 35500 N and 2.5 tf as 2500.0 kgf.
            line("H@_{ }", "：杭頭水平力",
                 si ? value1("（＝%9.0lf N）", H * 1000.0) : value1("（＝%9.1lf kgf）", H * 1000.0));
            break;
        case 1:
            line("M@_{t}", "：杭頭モーメント",
                 si ? value1("（＝%9.0lf N･m）", M * 1000.0) : value1("（＝%9.1lf kgf･m）", M * 1000.0));
            break;
        case 2:
            line("D@_{ }", diameter ? "：杭の直径" : "：杭幅", {});
            break;
        case 3:
            line("E@_{ }", "：杭のヤング係数",
                 si ? value1("（＝%9.0lf N/mm@^{2}）", c.youngModulus) : value1("（＝%9.0lf kgf/cm@^{2}）", c.youngModulus));
            break;
        case 4: {
            std::string kH;
            // The entered value is in N/mm3 or kgf/cm3, not in the metre units of the result's kH
            // in item 608: 0.0100 N/mm3 there reads 10000 kN/m3.
            if (!computedKH)
                kH = si ? value1("（＝%9.4lf N/mm@^{3}）", c.kH) : value1("（＝%9.2lf kgf/cm@^{3}）", c.kH);
            line("k@_{H}", "：水平方向地盤反力係数", kH);
            break;
        }
        default:
            line("h@_{ }", "：杭突出長",
                 si ? value1("（＝%9.2lf m）", c.projection) : value1("（＝%9.1lf m）", c.projection));
            break;
        }
    }
    // Written after the counted rows and without a value, since the table lists it for each
    // member.
    file.WriteTabbedText(kLegendMargin, "I@_{ }", kLegendColumn, "：断面二次モーメント" + UnitLabelMomentOfInertia(1));
}

// Item 609 for one axis. Word 1 is not read, because the tables cover all members at once; the
// high half of word 2 gives the axis. Table and formulas come first, then the inputs they refer
// to.
void PileSections::WritePileHeadMoment(CMirelFile& file, int* work, int, int word2) const {
    const int axis = boundedAxis(HighHalf(word2));
    const bool both = bothAxes();
    if (axis == 0) {
        m_shared.WriteSectionTitle(file, work, "最大曲げモーメント、杭頭変位および地表面変位");
        if (both)
            m_shared.WriteSubsectionTitle(file, work, "強軸周り", 0);
    } else {
        m_shared.WriteSubsectionTitle(file, work, "弱軸周り", 1);
    }

    const bool finite = GetDesignSelector(8) == kFinitePile;
    int lines = 0;
    if (!finite) {
        file.WriteBlankLines(1);
        WriteSemiInfinitePileTable(file, kMargin, work, axis);
        WriteSemiInfinitePileFormulas(file, kMargin, kLegendMargin, kLegendColumn);
        // The sixth input row is the projection h, which appears in the semi-infinite formulas
        // only when there is one; the finite formulas always contain it.
        lines = HasPileProjection() != 0 ? 6 : 5;
    } else {
        // When both axes are designed, the subsection titles are already taken by the axes, so the
        // two parts get plain numbered lines one level lower. With a single axis they are the
        // subsections themselves.
        if (both)
            file.WriteReportText(6, "１）有限長杭の積分定数");
        else
            m_shared.WriteSubsectionTitle(file, work, "有限長杭の積分定数", 0);
        file.WriteBlankLines(1);
        WriteIntegrationConstants(file, kMargin, work, axis);
        if (both)
            file.WriteReportText(6, "２）最大曲げモーメント、杭頭変位、地表面変位");
        else
            m_shared.WriteSubsectionTitle(file, work, "最大曲げモーメント、杭頭変位、地表面変位", 1);
        file.WriteBlankLines(1);
        WriteFinitePileTable(file, kMargin, work, axis);
        WriteFinitePileFormulas(file, kMargin, kLegendMargin, kLegendColumn);
        lines = 6;
    }
    writeHeadMomentInputs(file, axis, lines);
    // Only the finite formulas use x. The signs matter in M_1 = -H･(x + h) - M_t: at the head x is
    // -h and the moment is -M_t, at the ground x is 0 and it is -H･h - M_t.
    if (finite) {
        file.WriteTabbedText(kLegendMargin, "x@_{ }", kLegendColumn, "：地表面からの距離（m）");
        file.WriteReportText(kDistanceColumn, "地中部　プラス");
        file.WriteReportText(kDistanceColumn, "地上部　マイナス");
    }
    trailingBlank(file, word2);
}
