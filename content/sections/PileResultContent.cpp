/*
 * Writes the report pages on the lateral behaviour of the piles: how K_H was derived from the
 * soil, then the maximum moments and displacements. buildSubgradeReaction handles one member and
 * axis per entry, while buildHeadMoment handles one axis per entry and lists all members in its
 * tables. Both read finished results through axisResult and format them; the equations are printed
 * as text and not solved here. The design selectors for pile model, head condition and projection
 * decide which table columns, formulas and input lines appear, so these parts must follow the same
 * selectors. PileResultContent ties the report items to the builders.
 */
#include "content/sections/PileResultContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/counts/LineCounters.h"
#include "content/sections/PileContent.h"
#include "content/sections/PileEntryWords.h"
#include "content/sections/PileStressContent.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace pile_report;

namespace {

using content::Field;
using content::ItemContent;

constexpr int kMargin = 8;
constexpr int kSubtitleMargin = 6;
constexpr int kCaptionMargin = 4;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kKHMargin = 10;
constexpr int kKHTextColumn = 15;
constexpr int kKHThirdColumn = 50;
constexpr int kInputValueColumn = 40;
constexpr int kDistanceColumn = 22;
// These four are layout numbers for ValueTable. The head condition picks between the first two for
// the semi-infinite pile; the finite pile uses the other two, one for its constants and one for
// its results.
constexpr int kFreeHeadLayout = 4;
constexpr int kFixedHeadLayout = 9;
constexpr int kConstantsLayout = 5;
constexpr int kFiniteLayout = 6;

bool bothAxes() { return GetDesignSelector(7) == kBothAxes; }

// A damaged record's model or head condition shows as the page list counts
// it: any model but 0 is the finite pile, any head but 0 and fixed the
// M_t = 0 head.
bool finitePile() { return GetDesignSelector(8) != 0; }
// The result is 0, 1 or kHeadFixed, and a selector holding some other number comes out as 1.
// addSemiInfiniteFormulas indexes three-entry formula lists with it, the fixed head last, so
// kHeadFixed has to be 2 and this narrowing must happen before any lookup.
int headCondition() {
    const int s = GetDesignSelector(9);
    return s == 0 || s == kHeadFixed ? s : 1;
}

// A lateral value, or "----" where the analysis found none.
std::string lateral(bool lacking, const std::string& text) { return lacking ? std::string(kNoValue) : text; }

// The second moment of axis a of member m, in the unit of the tables.
double tableInertia(int m, int axis) {
    const SMemberSection& s = member(m);
    // Axis 1 takes the other second moment and any other axis value the main one. The factor
    // belongs to the tables: a stored 25000 is listed from 2.5. The EI of the K_H pages uses
    // kHInertia instead, without this factor.
    return (axis == 1 ? s.secondMomentOther : s.secondMoment) * 0.0001;
}

// ---- 608: k_H from the soil ----

void kHLegend(ItemContent& out, const char* symbol, const char* text, const std::string& third) {
    out.legend({Field{kKHMargin, symbol}, Field{kKHTextColumn, text}, Field{kKHThirdColumn, third}});
}

// The formulas and symbols; the values of D and EI are the member's.
void addSubgradeFormulas(ItemContent& out, const SPileAxisResult& r, bool si) {
    // D is held in metres, hence the factor 100 wherever it is printed in centimetres.
    const double D = r.kHWidth;
    // EI comes out in kN･m² for SI and is printed in thousands: 52300 reads 52.300×10³. Otherwise
    // it is in tf･m², and since 1 tf･m² is 10⁷ kgf･cm², the factor 0.1 goes with ×10⁸: 5230 reads
    // 523.0×10⁸.
    const double EI = r.kHYoungModulus * r.kHInertia;
    // The reference width is the same length in both forms, 0.3 m or 30 cm, so the constant must
    // change together with the unit of B_H.
    out.formula(kMargin, si ? "K@_{H} ＝ K@_{H0}(@frac{B@_{H}}{0.3})@^{-3/4}" : "K@_{H} ＝ K@_{H0}(@frac{B@_{H}}{30})@^{-3/4}");
    out.text(kMargin, "ここに、");
    out.formula(kKHMargin, si ? "K@_{H0} ＝ @frac{1}{0.3}αE@_{0}" : "K@_{H0} ＝ @frac{1}{30}αE@_{0}");
    kHLegend(out, "K@_{H}", "：水平方向地盤反力", si ? "(kN/m@^{3})" : "(kgf/cm@^{3})");
    kHLegend(out, "B@_{H}", "：基礎の換算載荷幅", si ? "(m)" : "(cm)");
    out.formula(kKHMargin, "    B@_{H} ＝ @sqrt{@frac{D}{β}}");
    kHLegend(out, "E@_{0}", "：地盤の変形係数", si ? "(kN/m@^{2})" : "(kgf/cm@^{2})");
    out.legend(kKHMargin, "α@_{ }", kKHTextColumn, "：地盤反力係数の推定に用いる係数");
    kHLegend(out, "D@_{ }", "：杭径", si ? FormatRounded("(＝ %.3lf m)", D) : FormatRounded("(＝ %.1lf cm)", D * 100.0));
    kHLegend(out, "β@_{ }", "：基礎の特性", "(m@^{-1})");
    out.formula(kKHTextColumn, "β ＝ @^{4}@sqrt{@frac{K@_{H}・D}{4・E・I}}");
    kHLegend(out, "EI", "：基礎の曲げ剛性",
             si ? FormatRounded("(＝ %.3lf×10@^{3} ", EI / 1000.0) + "kN･m@^{2}" + ")"
                : FormatRounded("(＝ %.1lf×10@^{8} ", EI * 0.1) + "kgf･cm@^{2}" + ")");
}

// The assumed β, the mean E_0 it gave, B_H and K_H, and β again from K_H.
void addSubgradeIteration(ItemContent& out, const SPileAxisResult& r, bool si) {
    const double D = r.kHWidth;
    const double EI = r.kHYoungModulus * r.kHInertia;
    // kHBeta is the β of the K_H search. The moment tables print the separate field beta, so the
    // two must not be swapped.
    const double beta = r.kHBeta;
    // The depth 1/β and β are two stored values, printed without deriving one from the other; a
    // depth of 2.5 m goes with β = 0.4.
    out.text(kKHMargin, FormatRounded("1/β ＝ %.3lf m  (β ＝ %.6lf m@^{-1})と仮定する", r.influenceDepth, beta));
    out.text(kKHMargin, si ? FormatRounded(" →平均 E0 ＝ %.1lf", r.averageE0) + " " + "kN/m@^{2}"
                           : FormatRounded(" →平均 E0 ＝ %.1lf", r.averageE0 * 0.1) + " " + "kgf/cm@^{2}");
    // The numbers under the root are printed next to the stored width, which is not computed here.
    // For D = 0.3 m and β = 0.3 the root gives 1.000 m. In centimetres D becomes 30.0 and β per
    // metre becomes 0.003 per centimetre, giving 100.0 cm.
    out.formula(kKHMargin, si ? FormatRounded("B@_{H} ＝ @sqrt{@frac{D}{β}} ＝ @sqrt{@frac{%.3lf}{%.6lf}} ＝ %.3lf m", D, beta,
                                       r.loadingWidth)
                              : FormatRounded("B@_{H} ＝ @sqrt{@frac{D}{β}} ＝ @sqrt{@frac{%.1lf}{%.6lf}} ＝ %.1lf cm",
                                       D * 100.0, beta * 0.01, r.loadingWidth * 100.0));
    out.formula(kKHMargin,
                si ? "K@_{H} ＝ K@_{H0}(@frac{B@_{H}}{0.3})@^{-3/4} ＝ @frac{1}{0.3}αE@_{0}(@frac{B@_{H}}{0.3})@^{-3/4}"
                   : "K@_{H} ＝ K@_{H0}(@frac{B@_{H}}{30})@^{-3/4} ＝ @frac{1}{30}αE@_{0}(@frac{B@_{H}}{30})@^{-3/4}");
    // The stored mean averageE0 is put where the formula has the product αE_0; no separate α is
    // read here. With 2800 and a width of 1 m the line works out at about 3783 kN/m³. The factor
    // 0.1 turns tf/m² into kgf/cm².
    out.formula(kKHMargin, si ? FormatRounded("  @_{ }＝ @frac{1}{0.3}×%.1lf×(@frac{%.3lf}{0.3})@^{-3/4}", r.averageE0,
                                       r.loadingWidth)
                              : FormatRounded("  @_{ }＝ @frac{1}{30}×%.1lf×(@frac{%.1lf}{30})@^{-3/4}", r.averageE0 * 0.1,
                                       r.loadingWidth * 100.0));
    // The factor 0.001 turns tf/m³ into kgf/cm³, so 3000 is printed as 3.000.
    out.formula(kKHMargin, si ? FormatRounded("  @_{ }＝ %.1lf ", r.kH) + "kN/m@^{3}"
                              : FormatRounded("  @_{ }＝ %.3lf ", r.kH * 0.001) + "kgf/cm@^{3}");
    out.blank();
    out.text(kMargin, "となり、βを計算すると下記となり、仮定したβに一致する。");
    // EI is scaled as in addSubgradeFormulas, so the powers of ten written in the denominator must
    // stay in step with the divisor 1000 and the factor 0.1.
    out.formula(kMargin, si ? FormatRounded("β ＝ @^{4}@sqrt{@frac{%.1lf×%.3lf}{4×%.3lf×10@^{3}}}", r.kH, D, EI / 1000.0)
                            : FormatRounded("β ＝ @^{4}@sqrt{@frac{%.3lf×%.1lf}{4×%.1lf×10@^{8}}}", r.kH * 0.001, D * 100.0,
                                     EI * 0.1));
    // This prints the stored kHBeta again, the same value as in the opening assumption; the root
    // above is not evaluated here.
    out.formula(kMargin, FormatRounded("   ＝ %.6lf m@^{-1}", beta));
    out.formula(kMargin, si ? FormatRounded("以上により、換算載荷幅BHは、B@_{H} ＝ %.3lf mとなる。", r.loadingWidth)
                            : FormatRounded("以上により、換算載荷幅BHは、B@_{H} ＝ %.1lf cmとなる。", r.loadingWidth * 100.0));
}

// One entry per member and axis; nothing while k_H is entered, since
// nothing was derived from the soil.
void buildSubgradeReaction(ItemContent& out, const ItemContext& item) {
    const PileEntryWords entry = UnpackPileEntry(ReportItem::PileSubgradeReaction, item.words);
    const int m = entry.member;
    const int axis = boundedAxis(entry.axis);
    // Leaves before anything is written, so a skipped entry adds no title, blank line or section
    // end. The member check must come before axisResult and member are called with m.
    if (!HasSubgradeReactionSection() || !validMember(m))
        return;
    // Member 0 opens an axis. On axis 0 it brings the section title, plus the strong-axis subtitle
    // when both axes are designed; on axis 1 it brings the weak-axis subtitle alone. Later members
    // start with their caption, so the title appears once however many members follow.
    if (axis == 0 && m == 0) {
        out.sectionTitle("水平方向地盤反力係数の計算", entry.section);
        if (bothAxes())
            out.subtitle(content::SubtitleText(item, "強軸周り", 0));
    } else if (axis == 1 && m == 0) {
        out.subtitle(content::SubtitleText(item, "弱軸周り", 1));
    }
    if (memberCount() > 1)
        out.text(kCaptionMargin, memberCaption(member(m)));
    out.blank();

    // One flag for the whole report: the values are those of the unit system
    // the report is written in.
    const bool si = g_UnitSystem == 1;
    const SPileAxisResult& r = axisResult(m, axis);
    addSubgradeFormulas(out, r, si);
    // A lacking solution alone does not hide the iteration: as long as beta is positive the
    // derivation of K_H is still printed. Writing the test as !(beta > 0) also sends a NaN to the
    // message.
    if (PileAxisLacksSolution(m, axis) && !(r.beta > 0.0)) {
        // The search found no depth whose β matches the assumption: there is
        // no iteration to show and no K_H.
        out.blank();
        out.text(kMargin, "仮定したβに一致する解が得られない。");
    } else {
        addSubgradeIteration(out, r, si);
    }
    content::EndSection(out, item.words);
}

// ---- 609: maximum moment and displacements ----

void addValueTable(ItemContent& out, int layout, const std::vector<std::string>& headers,
                   const std::vector<std::string>& cells, int columns, int headerRows) {
    // The row count is taken from memberCount(), so a caller must supply exactly memberCount() ×
    // columns cells, pushed member by member in the order of its headers.
    out.table(kMargin, content::ValueTable(layout, memberCount(), headers, cells, columns, headerRows));
    out.blank();
}

// Names, symbols and units are three parallel lists, and the cells below repeat the same
// conditions in the same order. A head that is not fixed gives 3 + 1 + 1 = 5 columns and a fixed
// one 3 + 2 + 1 = 6; a projection adds one more for f. A column added to one list must be added to
// the others and to the cells.
void addSemiInfiniteTable(ItemContent& out, int axis, UnitNotation notation) {
    const bool fixedHead = headCondition() == kHeadFixed;
    const bool projection = HasPileProjection() != 0;
    std::vector<std::string> names = {"断面2次ﾓｰﾒﾝﾄ", "特性値", "深さ"};
    std::vector<std::string> symbols = {"I", "β", "L@_{m}"};
    std::vector<std::string> units = {UnitLabelMomentOfInertia(0, notation), UnitLabelPerMetre(0, notation), "m"};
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
    // Joined row by row, names first, then symbols, then units, which makes the 3 header rows
    // passed to addValueTable.
    std::vector<std::string> headers = names;
    headers.insert(headers.end(), symbols.begin(), symbols.end());
    headers.insert(headers.end(), units.begin(), units.end());

    std::vector<std::string> cells;
    for (int m = 0; m < memberCount(); ++m) {
        const SPileAxisResult& r = axisResult(m, axis);
        const bool lacking = PileAxisLacksSolution(m, axis);
        // The second moment belongs to the section and not to the analysis, so it is shown even
        // where the other cells read "----".
        cells.push_back(FormatMomentOfInertiaValue(tableInertia(m, axis), 0));
        cells.push_back(lateral(lacking, FormatPerMetreValue(r.beta, 0)));
        cells.push_back(lateral(lacking, FormatMetreValue(r.maxMomentDepth, 0)));
        if (fixedHead) {
            // The order is crossed on purpose of the headers: moment2 fills M_o at the pile head
            // and moment1 fills M_m below ground.
            cells.push_back(lateral(lacking, FormatMomentValue(r.moment2, 0)));
            cells.push_back(lateral(lacking, FormatMomentValue(r.moment1, 0)));
        } else {
            // The engine keeps a governing head moment in the second result;
            // the table shows the moment the stress check uses.
            cells.push_back(lateral(lacking, FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0)));
        }
        cells.push_back(lateral(lacking, FormatPreciseSectionLength(r.headDisplacement, 0)));
        if (projection)
            cells.push_back(lateral(lacking, FormatPreciseSectionLength(r.groundDisplacement, 0)));
    }
    // The head condition alone picks the layout; the extra projection column shows up in the
    // column count taken from names.
    addValueTable(out, fixedHead ? kFixedHeadLayout : kFreeHeadLayout, headers, cells,
                  static_cast<int>(names.size()), 3);
}

void addIntegrationConstants(ItemContent& out, int axis) {
    const std::vector<std::string> headers = {"C@_{1}", "C@_{2}", "C@_{3}", "C@_{4}", "Δ"};
    std::vector<std::string> cells;
    for (int m = 0; m < memberCount(); ++m) {
        const SPileAxisResult& r = axisResult(m, axis);
        const bool lacking = PileAxisLacksSolution(m, axis);
        // Pushes C_1 to C_4 in header order; Δ follows below, making the 5 cells of a member's
        // row.
        for (const double c : {r.c1, r.c2, r.c3, r.c4})
            cells.push_back(lateral(lacking, FormatPlain("%14.1lf", c)));
        cells.push_back(lateral(lacking, FormatPlain("%9.4lf", r.denominator)));
    }
    addValueTable(out, kConstantsLayout, headers, cells, 5, 1);
    // Where Delta vanishes the constants, and every value built on them, are
    // no answer: a short pile is named rather than shown as not moving.
    for (int m = 0; m < memberCount(); ++m) {
        // The notes come after the whole table, a line and a blank for each short pile, so the
        // height of the item depends on how many piles are too short.
        if (!PileAxisTooShort(m, axis))
            continue;
        const std::string who = memberCount() > 1 ? FormatPlain("No.%d：", m + 1) : std::string();
        // The note shows how short the pile is relative to its stiffness: β = 0.4 with an
        // embedment of 0.5 m prints 0.2000.
        const double betaL = axisResult(m, axis).beta * g_PileMembers[1][m].embedmentLength;
        out.text(kMargin, who + FormatPlain("根入れ長が短く（β･L ＝ %.4lf）、有限長杭の積分定数が定まらない。", betaL));
        out.blank();
    }
}

void addFiniteTable(ItemContent& out, int axis, UnitNotation notation) {
    const std::string moment = UnitLabelMoment(0);
    const std::string length = UnitLabelSectionLength(0);
    // Nine symbols, then their nine units, for the 9 columns and 2 header rows passed at the end.
    // Unlike the semi-infinite table, the f column is present with or without a projection.
    const std::vector<std::string> headers = {
        "I", "β", "L@_{m}", "M@_{1}", "M@_{2}", "M@_{max}", "δ", "f", "α",
        UnitLabelMomentOfInertia(0, notation), UnitLabelPerMetre(0, notation), "m", moment, moment, moment, length, length, "rad"};
    std::vector<std::string> cells;
    for (int m = 0; m < memberCount(); ++m) {
        const SPileAxisResult& r = axisResult(m, axis);
        const bool lacking = PileAxisLacksSolution(m, axis);
        cells.push_back(FormatMomentOfInertiaValue(tableInertia(m, axis), 0));
        cells.push_back(lateral(lacking, FormatPerMetreValue(r.beta, 0)));
        cells.push_back(lateral(lacking, FormatMetreValue(r.maxMomentDepth, 0)));
        cells.push_back(lateral(lacking, FormatMomentValue(r.moment1, 0)));
        cells.push_back(lateral(lacking, FormatMomentValue(r.moment2, 0)));
        // M_max is picked from the two moments listed just before it, by magnitude, so a large
        // negative moment outweighs a smaller positive one.
        cells.push_back(lateral(lacking, FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0)));
        cells.push_back(lateral(lacking, FormatPreciseSectionLength(r.headDisplacement, 0)));
        cells.push_back(lateral(lacking, FormatPreciseSectionLength(r.groundDisplacement, 0)));
        cells.push_back(lateral(lacking, FormatFixed7p4(r.headSlope, 0)));
    }
    addValueTable(out, kFiniteLayout, headers, cells, 9, 2);
}

void addSemiInfiniteFormulas(ItemContent& out, UnitNotation notation) {
    // The 1 + 2βh forms under tan^-1, then their squares plus one under the
    // root; with a projection every head takes the tan^-1 form.
    static constexpr const char* kS[] = {"1＋2･β･h@_{o}",
                                         "1＋2･β･(h＋h@_{o})",
                                         "1＋2･β･h",
                                         "β･h",
                                         "(1＋2･β･h@_{o})@^{2}＋1",
                                         "@{1＋2･β･(h＋h@_{o})@}@^{2}＋1",
                                         "(1＋2･β･h)@^{2}＋1",
                                         "1+(β･h)@^{2}"};
    const int b = headCondition();
    const bool p = HasPileProjection() != 0;
    // With a projection the index moves up by one and the form is 0 for all heads: head 0 takes
    // entry 1, head 1 takes entry 2 and the fixed head takes entry 3. Without one, head 0 takes
    // entry 0 in form 0, while heads 1 and 2 go to the closed forms 1 and 2, which do not use s or
    // s4.
    const int k = p ? b + 1 : b;
    const int form = p ? 0 : b;
    const std::string s = kS[k];
    // The matching root expression sits four places further on, so entry 3, β･h, pairs with entry
    // 7, 1+(β･h)². The two halves of kS must keep the same order.
    const std::string s4 = kS[k + 4];

    out.formula(kMargin, "β@_{    } ＝  @^{4}@sqrt{@frac{k@_{H}･D}{4･E･I}}");
    if (form == 0) {
        out.formula(kMargin, "L@_{m   }　＝ @frac{1}{β}･tan@^{-1}@frac{1}{" + s + "}");
        // A fixed head reaches this form with a projection, since without one it has form 2.
        if (b == kHeadFixed) {
            out.formula(kMargin, "M@_{o   }　＝ @frac{1＋β･h}{2･β}H");
            out.formula(kMargin, "M@_{m   }　＝ －@frac{H}{2･β}･@sqrt{" + s4 + "}･exp(－β･L@_{m})");
        } else {
            out.formula(kMargin, "M@_{max }　＝ －@frac{H}{2･β}･@sqrt{" + s4 + "}･exp(－β･L@_{m})");
        }
    } else if (form == 1) {
        // This is the tan^-1 form with h and h_o at 0: tan^-1(1) = π/4. The constant follows from
        // e^(-π/4)･sin(π/4) = 0.4559 × 0.7071 = 0.3224.
        out.formula(kMargin, "L@_{m   }　＝ @frac{π}{4･β}");
        out.formula(kMargin, "M@_{max }　＝ －@frac{H}{β}･e@^{－(π/4)}･sin@frac{π}{4}＝ －0.3224･@frac{H}{β}");
    } else {
        // With no projection β･h is 0 and the fraction 1/(β･h) has no value, so the limit π/2 is
        // written out instead. The constant 0.2079 is e^(-π/2).
        out.formula(kMargin, "L@_{m   }　＝ @frac{π}{2･β}");
        out.formula(kMargin, "M@_{o   }　＝ @frac{H}{2･β}");
        out.formula(kMargin, "M@_{m   }　＝ －@frac{H}{2･β}･e@^{－(π/2)} ");
        out.formula(kMargin, " @_{    }　＝ －0.2079･@frac{H}{2･β}");
    }
    // h_o is explained for head 0 alone, because the formulas of the other heads do not contain
    // it.
    if (b == 0)
        out.formula(kMargin, "h@_{o   }　＝ @frac{M@_{t}}{H}");

    if (p) {
        static constexpr const char* kHead[] = {
            "δ@_{    } ＝ @frac{(1＋β･h)@^{3}＋1／2}{3･E･I･β@^{3}}･H＋@frac{(1＋β･h)@^{2}}{2･E･I･β@^{2}}･M@_{t}",
            "δ@_{    } ＝ @frac{(1＋β･h)@^{3}＋1／2}{3･E･I･β@^{3}}･H",
            "δ@_{    } ＝ @frac{(1＋β･h)@^{3}＋2}{12･E･I･β@^{3}}･H"};
        static constexpr const char* kGround[] = {"f@_{    }　＝ @frac{1＋β･(h＋h@_{o})}{2･E･I･β@^{3}}･H",
                                                  "f@_{    }　＝ @frac{1＋β･h}{2･E･I･β@^{3}}･H",
                                                  "f@_{    }　＝ @frac{1＋β･h}{4･E･I･β@^{3}}･H"};
        // Both lists are indexed by head condition: 0, 1, then fixed. At h = 0 they agree with the
        // forms in the other branch: (1 + 1/2)/3 gives the 1/2 of head 1, and (1 + 2)/12 gives the
        // 1/4 of the fixed head.
        out.formula(kMargin, kHead[b]);
        out.formula(kMargin, kGround[b]);
    } else {
        if (b == 0) {
            out.formula(kMargin, "δ@_{    } ＝ @frac{H}{2･E･I･β@^{3}}＋@frac{M@_{t}}{2･E･I･β@^{2}}");
            // The line above rewritten with M_t = H･h_o, which joins both terms over one
            // denominator.
            out.formula(kMargin, "  @_{    } ＝ @frac{1＋β･h@_{o}}{2･E･I･β@^{3}}･H");
        } else if (b == 1) {
            out.formula(kMargin, "δ@_{    } ＝ @frac{H}{2･E･I･β@^{3}}");
        } else {
            out.formula(kMargin, "δ@_{    } ＝ @frac{H}{4･E･I･β@^{3}}");
            // The same displacement by way of β: since 4･E･I･β⁴ = k_H･D, the denominator 4･E･I･β³
            // equals k_H･D/β.
            out.formula(kMargin, "  @_{    } ＝ @frac{β･H}{k@_{H}･D}");
        }
        // Without a projection the pile head lies at the ground surface, so both displacements are
        // one.
        out.formula(kMargin, "f@_{    }　＝ δ");
    }

    out.blank();
    const std::string moment = UnitLabelMoment(1);
    const std::string length = UnitLabelSectionLength(1);
    out.legend(kLegendMargin, "β@_{   }", kLegendColumn, "：杭の特性値" + UnitLabelPerMetre(1, notation));
    out.legend(kLegendMargin, "L@_{m  }", kLegendColumn, "：最大曲げモーメント発生位置の地表面からの深さ（m）");
    if (b == kHeadFixed) {
        out.legend(kLegendMargin, "M@_{o  }", kLegendColumn, "：杭頭曲げモーメント" + moment);
        out.legend(kLegendMargin, "M@_{m  }", kLegendColumn, "：地中部L@_{m}の点の最大曲げモーメント" + moment);
    } else {
        out.legend(kLegendMargin, "M@_{max}", kLegendColumn, "：地中部L@_{m}の点の最大曲げモーメント" + moment);
    }
    out.legend(kLegendMargin, "δ@_{   }", kLegendColumn, "：杭頭変位" + length);
    out.legend(kLegendMargin, "f@_{   }", kLegendColumn, "：地表面変位" + length);
}

void addFiniteFormulas(ItemContent& out, UnitNotation notation) {
    out.formula(kMargin, "β@_{    } ＝  @^{4}@sqrt{@frac{k@_{H}･D}{4･E･I}}");
    // One step of an iteration for the depth L_m: the estimate marked (0) goes in on the right and
    // the improved one marked (1) comes out.
    out.formula(kMargin, "β･L@_{m}@^{(1)} ＝ tan@^{-1}@frac{(C@_{3}＋C@_{4})－(C@_{1}－C@_{2})･exp(2･β･L@_{m}@^{(0)})}"
                         "{(C@_{3}－C@_{4})＋(C@_{1}＋C@_{2})･exp(2･β･L@_{m}@^{(0)})}");
    // x is negative above ground, so the head at x = -h gives -M_t and the ground surface at x = 0
    // gives -H･h - M_t.
    out.formula(kMargin, "M@_{1}@^{   }  　＝ －H･(x＋h)－M@_{t}");
    out.formula(kMargin, "M@_{2}@^{   }  　＝ @frac{1}{β}@{e@^{β･x}･(C@_{1}･sin(β･x)－C@_{2}･cos(β･x))＋"
                         "e@^{－β･x}･(－C@_{3}･sin(β･x)＋C@_{4}･cos(β･x))@}");
    out.formula(kMargin, "δ@_{ }@^{   }   ＝ f＋α･h－@frac{M@_{t}}{2･E･I}･h@^{2}－@frac{H}{6･E･I}･h@^{3}");
    out.formula(kMargin, "f@_{ }@^{   }  　＝ @frac{1}{2･E･I･β@^{3}}･(C@_{1}＋C@_{3})");
    out.formula(kMargin, "α@_{ }@^{   }   ＝ @frac{1}{2･E･I･β@^{2}}･(－C@_{1}－C@_{2}＋C@_{3}－C@_{4})＋"
                         "@frac{M@_{t}}{E･I}･h＋@frac{H}{2･E･I}･h@^{2}");
    out.blank();
    const std::string moment = UnitLabelMoment(1);
    const std::string length = UnitLabelSectionLength(1);
    out.legend(kLegendMargin, "β@_{ }", kLegendColumn, "：杭の特性値" + UnitLabelPerMetre(1, notation));
    out.legend(kLegendMargin, "L@_{m}", kLegendColumn, "：最大曲げモーメント発生位置の地表面からの深さ（m）");
    out.legend(kLegendMargin, "M@_{1}", kLegendColumn, "：地上部最大曲げモーメント" + moment);
    out.legend(kLegendMargin, "M@_{2}", kLegendColumn, "：地中部最大曲げモーメント" + moment);
    out.legend(kLegendMargin, "δ@_{ }", kLegendColumn, "：杭頭変位" + length);
    out.legend(kLegendMargin, "f@_{ }", kLegendColumn, "：地表面変位" + length);
    out.legend(kLegendMargin, "α@_{ }", kLegendColumn, "：杭頭傾斜角（rad）");
}

// The input values of the axis: H, M_t, D, E, k_H and, with a projection or
// for the finite pile, h; then I.
void addHeadMomentInputs(ItemContent& out, int axis, int lines, UnitNotation notation) {
    const SPileHeadConditions& c = g_PileConditions;
    const bool si = g_UnitSystem == 1;
    const double H = axis == 1 ? c.horizontalLoadOther : c.horizontalLoad;
    const double M = axis == 1 ? c.momentOther : c.moment;
    // The wording changes to diameter when both conditions hold, the Terzaghi method and a
    // circular tip; otherwise D is called the width.
    const bool diameter =
        GetDesignSelector(10) == halvane::codes::kBearingTerzaghi && GetPileTipShape() == halvane::codes::kCircularTip;
    // An empty value gives a legend of two fields instead of three, so no blank field is placed in
    // the value column.
    auto line = [&](const char* symbol, const std::string& text, const std::string& value) {
        if (value.empty())
            out.legend(kLegendMargin, symbol, kLegendColumn, text);
        else
            out.legend({Field{kLegendMargin, symbol}, Field{kLegendColumn, text}, Field{kInputValueColumn, value}});
    };
    // The rows come in a fixed order and lines cuts the list: 5 stops after k_H and 6 adds h. A
    // count above 6 would repeat the h row, since the default case takes it.
    for (int row = 0; row < lines; ++row) {
        switch (row) {
        case 0:
            // H and M_t are stored in units a thousand times those printed, so 45.5 reads 45500 in
            // N or 45500.0 in kgf.
            line("H@_{ }", "：杭頭水平力",
                 si ? FormatRounded("（＝%9.0lf N）", H * 1000.0) : FormatRounded("（＝%9.1lf kgf）", H * 1000.0));
            break;
        case 1:
            line("M@_{t}", "：杭頭モーメント",
                 si ? FormatRounded("（＝%9.0lf N･m）", M * 1000.0) : FormatRounded("（＝%9.1lf kgf･m）", M * 1000.0));
            break;
        case 2: line("D@_{ }", diameter ? "：杭の直径" : "：杭幅", {}); break;
        case 3:
            line("E@_{ }", "：杭のヤング係数",
                 si ? FormatRounded("（＝%9.0lf N/mm@^{2}）", c.youngModulus) : FormatRounded("（＝%9.0lf kgf/cm@^{2}）", c.youngModulus));
            break;
        case 4: {
            // A k_H computed from the soil differs per member and axis; the
            // entered one was not used, so it is not shown.
            std::string kH;
            if (g_CalcConditions.kHMode == 0)
                kH = si ? FormatRounded("（＝%9.4lf N/mm@^{3}）", c.kH) : FormatRounded("（＝%9.2lf kgf/cm@^{3}）", c.kH);
            line("k@_{H}", "：水平方向地盤反力係数", kH);
            break;
        }
        default:
            line("h@_{ }", "：杭突出長", si ? FormatRounded("（＝%9.2lf m）", c.projection) : FormatRounded("（＝%9.1lf m）", c.projection));
            break;
        }
    }
    out.legend(kLegendMargin, "I@_{ }", kLegendColumn, "：断面二次モーメント" + UnitLabelMomentOfInertia(1, notation));
}

// One entry per designed axis.
void buildHeadMoment(ItemContent& out, const ItemContext& item) {
    const PileEntryWords entry = UnpackPileEntry(ReportItem::PileHeadMoment, item.words);
    const int axis = boundedAxis(entry.axis);
    const bool both = bothAxes();
    // The section title goes with axis 0; the entry of axis 1 continues under it with its own
    // subtitle.
    if (axis == 0) {
        out.sectionTitle("最大曲げモーメント、杭頭変位および地表面変位", entry.section);
        if (both)
            out.subtitle(content::SubtitleText(item, "強軸周り", 0));
    } else {
        out.subtitle(content::SubtitleText(item, "弱軸周り", 1));
    }

    const bool finite = finitePile();
    int lines = 0;
    if (!finite) {
        out.blank();
        addSemiInfiniteTable(out, axis, item.notation);
        addSemiInfiniteFormulas(out, item.notation);
        // The semi-infinite formulas mention h only with a projection, so the h line is dropped
        // without one. The finite formulas contain h throughout, hence the fixed 6 in the other
        // branch.
        lines = HasPileProjection() != 0 ? 6 : 5;
    } else {
        // With both axes the numbered subtitles are taken by the axes, so the two parts of the
        // finite pile are numbered in plain text. With a single axis the parts take the subtitles
        // themselves, as numbers 0 and 1.
        if (both)
            out.text(kSubtitleMargin, "１）有限長杭の積分定数");
        else
            out.subtitle(content::SubtitleText(item, "有限長杭の積分定数", 0));
        out.blank();
        addIntegrationConstants(out, axis);
        if (both)
            out.text(kSubtitleMargin, "２）最大曲げモーメント、杭頭変位、地表面変位");
        else
            out.subtitle(content::SubtitleText(item, "最大曲げモーメント、杭頭変位、地表面変位", 1));
        out.blank();
        addFiniteTable(out, axis, item.notation);
        addFiniteFormulas(out, item.notation);
        lines = 6;
    }
    addHeadMomentInputs(out, axis, lines, item.notation);
    // x occurs in the finite-pile moment formulas alone, so its meaning and its sign, plus below
    // ground and minus above, are given just for that model.
    if (finite) {
        out.legend(kLegendMargin, "x@_{ }", kLegendColumn, "：地表面からの距離（m）");
        out.text(kDistanceColumn, "地中部　プラス");
        out.text(kDistanceColumn, "地上部　マイナス");
    }
    content::EndSection(out, item.words);
}

} // namespace

// The array is static, so the returned span stays valid for the caller.
std::span<const ContentBinding> PileResultContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::PileSubgradeReaction, buildSubgradeReaction},
        {ReportItem::PileHeadMoment, buildHeadMoment},
        {ReportItem::PileStressCheck, buildStressCheck},
    };
    return kBindings;
}
