/*
 * Writes the specification sheets of the live loads: T-loads, L-loads, crawler crane and truck
 * crane. Each builder puts out a figure, then the input data and the formulas with their values,
 * and closes with EndSection. The results shown are read from load-case records indexed by check,
 * in which position alone tells the quantities apart, so the offsets used here must match the code
 * that fills them. Formulas are printed as text beside stored results and are not evaluated here.
 * The unit system picks number formats and unit labels, but no value is converted.
 */
#include "content/sections/LoadSpecContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BeamEntryWords.h"
#include "content/sections/SharedContent.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"

#include <algorithm>
#include <string>

using content::ContentFigure;
using content::LoadViewNumbers;
using content::NoNumbers;
using content::ItemContent;
using content::Table;
using content::TableCell;
using content::TableRule;

namespace {

constexpr int kTitleMargin = 6;
constexpr int kDataMargin = 12;
constexpr int kFormulaMargin = 14;
constexpr int kLegendMargin = 30;

// The lines each figure takes on the page; the blank lines around it are
// the builder's. The printed vehicle views and T-load plans are captioned on
// the line under their lines, which every sheet leaves blank.
constexpr int kTLoadViewLines = 8;
constexpr int kOldTLoadPlanLines = 10;
constexpr int kTLoadPlanLines = 6;
constexpr int kLLoadViewLines = 14;
constexpr int kCrawlerViewLines = 15;
constexpr int kTruckCraneViewLines = 5;
constexpr int kTruckCranePlanLines = 13;
constexpr int kTruckCraneWorkLines = 12;

// The p1/p2 table of an A/B L-load: p1 for bending and for shear under one
// heading, p2 beside them, the values in the last row.
constexpr content::TableLayout kLLoadIntensityLayout{content::TableFamily::Value, 60};

// The live-load records are kept for the first checks only.
int liveLoadCheck(const ItemContext& item) { return std::clamp(item.check, 0, kLiveLoadCheckCount - 1); }

// True when the sheets show kN; otherwise they show tf and kgf.
bool si() { return g_UnitSystem == 1; }

// Formula values: per area, per length and forces, spelled as the formula
// lines' mark-up wants them.
constexpr ReportFormatPair kEqAreaLoad = {{"＝ %7.3lf tf/m@^{2}", "＝ %7.2lf kN/m@^{2}"}};

// ---------------------------------------------------------------------------
// T-loads and L-loads

// One quantity of T-load t (0 old, 1 A, 2 B) in one to three lines, one per
// distinct vehicle: row kind 0 vehicle weight, 1 wheel loads, 2 wheel
// intensities, 3 the A/B load P, 4 its intensity q.
enum class TRow { Weight, WheelLoads, WheelIntensities, Load, Intensity };

// The vehicle patterns k listed for T-load t by the vehicle selectors and the
// load's pattern: one row when every vehicle carries the same, else the first
// vehicle and each that differs. Returns the row count (1 to 3).
int tLoadVehicles(int t, int* vehicles) {
    // The selector's count decides first: 1 or 2, or 3 with pattern 0, needs one row. Otherwise
    // the pattern tells which vehicles differ. The old load with pattern 1 lists vehicles 0 and 2,
    // with pattern 3 all of them, and with any other 0 and 1. The A and B loads stop at 0 and 1.
    // vehicles must have room for three entries.
    const int p = ClassifyTLoadPattern(t);
    const int count = GetDesignSelector(t == 0 ? 11 : 12);
    vehicles[0] = 0;
    vehicles[1] = 1;
    if (count == 1 || count == 2 || (count == 3 && p == 0))
        return 1;
    if (t != 0)
        return 2;
    if (p == 3) {
        vehicles[2] = 2;
        return 3;
    }
    // Here the second vehicle matches the first, so the third takes its row.
    if (p == 1)
        vehicles[1] = 2;
    return 2;
}

// Picks the row's texts by kind, asks tLoadVehicles which vehicles to list, and writes one line
// for each with one or two values.
void addTLoadRows(ItemContent& out, const ItemContext& item, TRow kind, int t) {
    struct Row {
        const char* name;
        const char* first;
        const char* second;
        ReportFormatPair format;
    };
    static constexpr ReportFormatPair kForce = {{"%7.3lf tf", "%7.2lf kN"}};
    static constexpr ReportFormatPair kArea = {{"%7.3lf tf/m@^{2}", "%7.2lf kN/m@^{2}"}};
    // Indexed by the value of TRow, so the entries must keep the order of the enumerators.
    static constexpr Row kRows[] = {
        {"車両重量", "W@_{ }", "", kForce}, {"車輪荷重", "p@_{f}", "p@_{r}", kForce},
        {"荷重強度", "q@_{f}", "q@_{r}", kArea}, {"荷重", "P@_{ }", "", kForce},
        {"荷重強度", "q@_{ }", "", kArea},
    };
    // Bounded before use, because t indexes the vehicle data as well as the load-case record.
    t = std::clamp(t, 0, kTLoadRecordCount - 1);
    const Row& row = kRows[static_cast<int>(kind)];
    const STLoadCase& lc = g_TLoadCases[liveLoadCheck(item)][t];

    int vehicles[3] = {};
    const int lines = tLoadVehicles(t, vehicles);
    for (int i = 0; i < lines; ++i) {
        const int j = vehicles[i];
        double a = 0.0;
        double b = 0.0;
        // The record holds groups of three, one value per vehicle. For the old load, 0 to 2 and 3
        // to 5 are the wheel loads p_f and p_r, and 6 to 8 and 9 to 11 the intensities q_f and
        // q_r; vehicle 2 thus reads 2 and 5, or 8 and 11. The A and B loads keep P in the second
        // group and q in the fourth. The vehicle weight comes from the input data and is the same
        // for every check.
        switch (kind) {
        case TRow::Weight: a = g_TLoads[t].loadData[j]; break;
        case TRow::WheelLoads: a = lc[j], b = lc[j + 3]; break;
        case TRow::WheelIntensities: a = lc[j + 6], b = lc[j + 9]; break;
        case TRow::Load: a = lc[j + 3]; break;
        case TRow::Intensity: a = lc[j + 9]; break;
        }
        // Subscripts count the printed rows, not the vehicles: if vehicles 0 and 2 are listed, the
        // latter gets subscript 2. A single row needs none.
        const std::string suffix = lines == 1 ? "" : FormatPlain("@_{%d}", i + 1);
        // The quantity is named on its first line only, and the lines below read as its
        // continuation.
        const char* name = i == 0 ? row.name : "";
        // A second value of exactly 0 is no second value.
        if (b != 0.0) {
            out.legend({{kDataMargin, name},
                        {22, row.first + suffix},
                        {27, FormatRounded(row.format, a)},
                        {45, row.second + suffix},
                        {50, FormatRounded(row.format, b)}});
        } else {
            out.legend({{kDataMargin, name}, {22, row.first + suffix}, {27, FormatRounded(row.format, a)}});
        }
    }
}

// The sheet of the old T-load, which is record 0 for both the figures and the rows.
void buildTLoadSpec(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    out.text(kTitleMargin, "Ｔ荷重諸元");
    out.figure(ContentFigure::TLoadViews, check, LoadViewNumbers{0}, kTLoadViewLines);
    out.blank();
    addTLoadRows(out, item, TRow::Weight, 0);
    addTLoadRows(out, item, TRow::WheelLoads, 0);
    out.blank();
    // The plan and the wheel intensities belong to the floor system.
    if (check == 0) {
        out.figure(ContentFigure::TLoadPlan, check, LoadViewNumbers{0}, kOldTLoadPlanLines);
        out.blank(2);
        addTLoadRows(out, item, TRow::WheelIntensities, 0);
    }
    content::EndSection(out, item.words);
}

void buildTLoadSpecAB(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // 1 A, 2 B; a word naming neither is read as the nearer one.
    const int t = std::clamp(UnpackLoadSpecEntry(item.words).variant + 1, 1, 2);
    // From here t is both the record number and the figure's number, one above the variant in the
    // words: variant 0 is A and t is 1.
    out.text(kTitleMargin, t == 1 ? "Ｔ荷重（Ａ活荷重）諸元" : "Ｔ荷重（Ｂ活荷重）諸元");
    out.figure(ContentFigure::TLoadViews, check, LoadViewNumbers{t}, kTLoadViewLines);
    out.blank(2);
    addTLoadRows(out, item, TRow::Load, t);
    // Distributed wheels on the floor system: the plan and the intensity.
    if (check == 0 && GetDesignSelector(3) != 0) {
        out.figure(ContentFigure::TLoadPlan, check, LoadViewNumbers{t}, kTLoadPlanLines);
        addTLoadRows(out, item, TRow::Intensity, t);
    }
    content::EndSection(out, item.words);
}

// The old L-load is record 0. It has no p1 and p2: its line load p is kept in p1Bending and its
// area load q in p1Shear, hence the different units of the two lines.
void buildLLoadSpec(ItemContent& out, const ItemContext& item) {
    const SLLoad& load = g_LLoads[0];
    out.text(kTitleMargin, "Ｌ荷重諸元");
    out.figure(ContentFigure::LLoadViews, item.check, LoadViewNumbers{0}, kLLoadViewLines);
    out.blank();
    out.legend(kDataMargin, "p@_{ }", 16, FormatRounded(ReportFmtLineLoad, load.p1Bending));
    out.legend(kDataMargin, "q@_{ }", 16, FormatRounded(ReportFmtAreaLoad, load.p1Shear));
    content::EndSection(out, item.words);
}

// Builds a grid of three columns by four rows, three of them header rows: the symbols with their
// unit, then two rows of wording, then the values. The wording applies to p1, so the p2 column
// stays empty there.
Table lLoadIntensityTable(const SLLoad& load) {
    Table t;
    t.layout = kLLoadIntensityLayout;
    t.columns = 3;
    t.headerRows = 3;
    t.rows = 4;
    // The grid must have its full size before at() hands out references into it.
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    t.rules = {TableRule{true, 1, 1, -1}, TableRule{true, 2, -1, -1}, TableRule{false, 1, -1, -1},
               TableRule{false, 3, -1, -1}};
    const std::string unit = si() ? "(kN/m@^{2})" : "(kgf/m@^{2})";
    t.at(0, 0) = {"p@_{1}" + unit};
    // The p1 heading reaches over columns 0 and 1, the bending and the shear value; the p2 heading
    // stands in column 2.
    t.at(0, 0).spanTo = 1;
    t.at(2, 0) = {"p@_{2}" + unit};
    // Each label is broken over two rows, so the first index is the column and the second the line
    // within the label.
    const char* left[2][2] = {{"曲げモーメントを", "算出する場合"}, {"せ ん 断 力 を", "算出する場合"}};
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            TableCell& cell = t.at(c, r + 1);
            cell.text = left[c][r];
            cell.left = true;
        }
    }
    const char* format = si() ? "%5.2lf" : "%7.2lf";
    // In the order of the columns: p1 for bending, p1 for shear, p2.
    const double values[3] = {load.p1Bending, load.p1Shear, load.p2};
    for (int c = 0; c < 3; ++c)
        t.at(c, 3).text = FormatRounded(format, values[c]);
    return t;
}

void buildLLoadSpecAB(ItemContent& out, const ItemContext& item) {
    // Variant 0 is A and 1 is B. The figure and the load record both use the variant plus one, as
    // 0 belongs to the old L-load.
    const int v = std::clamp(UnpackLoadSpecEntry(item.words).variant, 0, 1);
    out.text(kTitleMargin, v == 0 ? "Ｌ荷重（Ａ活荷重）諸元" : "Ｌ荷重（Ｂ活荷重）諸元");
    out.figure(ContentFigure::LLoadViews, item.check, LoadViewNumbers{v + 1}, kLLoadViewLines);
    out.blank();
    out.table(8, lLoadIntensityTable(g_LLoads[v + 1]));
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// Crawler crane

void buildCrawlerCraneSpec(ItemContent& out, const ItemContext& item) {
    static constexpr const char* kTitles[] = {
        "クローラークレーン走行時諸元", "クローラークレーン作業時前方吊り諸元",
        "クローラークレーン作業時側方吊り諸元", "クローラークレーン作業時斜方吊り諸元"};
    // 0 is travelling, and 1, 2 and 3 are working with the load to the front, to the side and
    // obliquely. The clamp keeps the title index valid and makes the default branch below mean
    // case 3.
    const int c = std::clamp(UnpackLoadSpecEntry(item.words).craneCase, 0, 3);
    const SCrawlerCrane& crane = g_CrawlerCrane;
    const SCrawlerLoadCase& d = g_CrawlerLoadCases[liveLoadCheck(item)];
    out.text(kTitleMargin, kTitles[c]);
    out.figure(ContentFigure::CrawlerViews, item.check, LoadViewNumbers{c}, kCrawlerViewLines);
    out.blank(2);

    // Mode 0 spreads the track load over the shoe width, 1 takes it as a
    // line load.
    const bool distributed = GetDesignSelector(4) == 0;
    // One line of input data: label, symbol and value in fixed columns.
    const auto data = [&](const char* label, const char* symbol, const std::string& text) {
        out.legend({{kDataMargin, label}, {32, symbol}, {35, text}});
    };
    data("クローラ自重", "W@_{ }", FormatRounded(ReportFmtForce, crane.selfWeight));
    // While travelling the crane carries no lifted load, and the formula of case 0 uses W alone.
    if (c != 0)
        data("吊り荷重", "T@_{ }", FormatRounded(ReportFmtForce, crane.liftedLoad));
    // The width enters the formulas only if the load is spread over the shoe.
    if (distributed)
        data("クローラシュー幅", "B@_{ }", FormatRounded("%8.2lf m", crane.shoeWidth));
    data("タンブラ中心距離", "l@_{ }", FormatRounded("%8.2lf m", crane.tumblerDistance));

    // The fractions lose the shoe width B when the tracks carry line loads.
    const std::string D1 = distributed ? " 2･B･l " : "2･l";
    // The divisor for a load falling linearly to zero over l_a. Under both tracks, half the peak
    // times B·l_a, taken twice, equals W+T, so the 2 cancels out. With W+T = 800, B = 0.5 and l_a
    // = 4, the slope is 800 / (0.5 × 16) = 100 and the peak at z = 0 is 400.
    const std::string D2 = distributed ? " B･l@_{a}@^{2} " : "l@_{a}@^{2}";
    // The divisor for a uniform load under one track, for the cases where the tracks carry
    // different shares.
    const std::string D3 = distributed ? " B･l " : "l";
    const ReportFormatPair FQ = distributed ? kEqAreaLoad : ReportFmtEqLineLoad;
    // Takes two numbers, the slope and then the contact length; z stays a letter, as the load
    // varies along the track. The unit drops to a line load if the width is left out.
    const char* FZ = distributed ? (si() ? "＝ %.2lf×(%.3lf－z) kN/m@^{2}" : "＝ %.3lf×(%.3lf－z) tf/m@^{2}")
                                 : (si() ? "＝ %.2lf×(%.3lf－z) kN/m" : "＝ %.3lf×(%.3lf－z) tf/m");
    const auto formula = [&](const std::string& text) { out.formula(kFormulaMargin, text); };
    // Captions written this way can carry subscripts and fractions, as the load ratio does.
    const auto caption = [&](const std::string& text) { out.formula(kDataMargin, text); };
    // The share of q1 in q1＋q2, completed by its number in cases 2 and 3. The record holds it in
    // percent: 70 is printed as 0.70.
    const std::string loadRatio = "q@_{1},q@_{2} 荷重比@_{  }@frac{q@_{1}}{@_{ }q@_{1}＋q@_{2}@_{ }@_{  }}";
    // The contact length is three times l' whatever the data.
    const std::string threeTimes = FormatRounded("＝ %.2lf×l'", 3.0);

    // Each case reads its own stretch of the record: d[0] for travelling, d[1] to d[3] for the
    // front, d[4] to d[7] for the side and d[8] to d[13] for the oblique position.
    switch (c) {
    case 0:
        out.blank();
        out.text(kDataMargin, "荷重 q");
        formula("q@_{ }  ＝ @frac{W}{" + D1 + "}");
        formula(" @_{ }  " + FormatRounded(FQ, d[0]));
        break;
    case 1:
        out.blank();
        out.text(kDataMargin, "荷重重心位置 l'");
        // l' is a fraction of the tumbler distance l. The centroid of a triangular load lies a
        // third of its length from the loaded edge, which is why l_a is 3·l'. A ratio of 0.25 with
        // l = 4 gives l' = 1 and l_a = 3.
        formula("l'@_{  }  " + FormatRounded("＝ %.2lf×l", crane.frontCentreRatio));
        formula("  @_{  }  " + FormatRounded(ReportFmtEqLength, d[1]));
        out.blank();
        caption("接地長 l@_{a}");
        formula("l@_{a }   " + threeTimes);
        formula(" @_{  }   " + FormatRounded(ReportFmtEqLength, d[2]));
        out.blank();
        out.text(kDataMargin, "荷重 q(z)");
        formula("q(z)@_{  }＝ @frac{W＋T}{" + D2 + "}･(l@_{a}－z)");
        // The slope comes first and the contact length second, in the order FZ expects.
        formula("    @_{  }" + FormatRounded(FZ, d[3], d[2]));
        break;
    case 2:
        // With the load to the side, W+T is split between the tracks by the ratio, and each track
        // then spreads its own part evenly along l. With 800 in all and a ratio of 0.70, W1 is 560
        // and W2 is 240.
        caption(loadRatio + FormatRounded("%8.2lf", crane.sideShare * 0.01));
        out.blank();
        caption("荷重 q@_{1}及びq@_{2}");
        formula("W@_{1} ＝ @frac{q@_{1}}{ q@_{1}＋q@_{2} }･(W＋T)");
        formula(" @_{ } " + FormatRounded(ReportFmtEqForce, d[4]));
        out.blank();
        formula("W@_{2} ＝ @frac{q@_{2}}{ q@_{1}＋q@_{2} }･(W＋T)");
        formula(" @_{ } " + FormatRounded(ReportFmtEqForce, d[5]));
        out.blank();
        formula("q@_{1} ＝ @frac{W@_{1}}{" + D3 + "}");
        formula(" @_{ } " + FormatRounded(FQ, d[6]));
        out.blank();
        formula("q@_{2} ＝ @frac{W@_{2}}{" + D3 + "}");
        formula(" @_{ } " + FormatRounded(FQ, d[7]));
        break;
    default:
        // The oblique position combines the two before it: W+T is split between the tracks as for
        // the side, and each part falls off along l_a as for the front.
        caption(loadRatio + FormatRounded("%8.2lf", crane.obliqueShare * 0.01));
        out.blank();
        caption("荷重重心位置 l'");
        formula("l'@_{ }   " + FormatRounded("＝ %.2lf×l", crane.obliqueCentreRatio));
        formula("  @_{ }   " + FormatRounded(ReportFmtEqLength, d[8]));
        out.blank();
        caption("接地長 l@_{a}");
        formula("l@_{a}    " + threeTimes);
        formula(" @_{ }    " + FormatRounded(ReportFmtEqLength, d[9]));
        out.blank();
        caption("荷重 q@_{1}(z)及びq@_{2}(z)");
        formula("W@_{1}    ＝ @frac{q@_{1}}{ q@_{1}＋q@_{2} }･(W＋T)");
        formula(" @_{ }    " + FormatRounded(ReportFmtEqForce, d[10]));
        out.blank();
        formula("W@_{2}    ＝ @frac{q@_{2}}{ q@_{1}＋q@_{2} }･(W＋T)");
        formula(" @_{ }    " + FormatRounded(ReportFmtEqForce, d[11]));
        out.blank();
        // The 2 appears here because W1 rests on one track alone: half the peak times B·l_a has to
        // equal W1. The front case has two tracks, which cancels it.
        formula("q@_{1}(z) ＝ @frac{2･W@_{1}}{" + D2 + "}･(l@_{a}－z)");
        formula(" @_{ }    " + FormatRounded(FZ, d[12], d[9]));
        out.blank();
        formula("q@_{2}(z) ＝ @frac{2･W@_{2}}{" + D2 + "}･(l@_{a}－z)");
        formula(" @_{ }    " + FormatRounded(FZ, d[13], d[9]));
        break;
    }
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// Truck crane

int axleCount() { return std::clamp(g_TruckCrane.axleCount, 1, kMaxTruckAxles); }

// q_i = p_i / (a·b) with its values, then the intensity.
void intensityFormulas(ItemContent& out, int i, double load, double a, double b, double intensity) {
    // Writes three lines: the formula, the same with its numbers, and the result. The intensity is
    // passed in and not divided here, so it must belong to the same load, a and b. A load of 50 on
    // 0.25 × 0.2 goes with 1000.
    out.formula(kFormulaMargin, FormatPlain("q@_{%d} ", i) + "＝ @frac{" + FormatPlain("p@_{%d}", i) + "}{ a･b }");
    out.formula(kFormulaMargin,
                " @_{ } ＝ @frac{" + FormatRounded("%.3lf", load) + "}{" + FormatRounded("%.3lf×%.3lf", a, b) + "}");
    out.formula(kFormulaMargin, " @_{ } " + FormatRounded(kEqAreaLoad, intensity));
}

// Explains a and b once, below all the formulas that use them.
void contactLegend(ItemContent& out) {
    out.text(kLegendMargin, "a ：車輪接地幅（m）");
    out.text(kLegendMargin, "b ：車輪接地長（m）");
}

void buildTruckCraneRunSpec(ItemContent& out, const ItemContext& item) {
    const STruckCrane& crane = g_TruckCrane;
    // The record is laid out in blocks: wheel loads from 0, wheel intensities from 6, float loads
    // from 12 and float intensities from 16. Axle 2 thus reads 1 and 7, and float 3 reads 14 and
    // 18. A longer block would run into the next one.
    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck(item)];
    out.text(kTitleMargin, "トラッククレーン走行時諸元");
    out.figure(ContentFigure::TruckCraneViews, item.check, NoNumbers{}, kTruckCraneViewLines);
    out.blank(2);
    out.legend({{kDataMargin, "車両重量"}, {22, "W"}, {25, FormatRounded(ReportFmtForce, crane.vehicleWeight)}});
    out.legend({{kDataMargin, "車輪荷重"}, {22, "p"}});
    out.blank();
    // The first number is the ratio, the second the weight, which is shown with two decimals in kN
    // and three in tf.
    const char* product = si() ? "×%.3lf×%.2lf" : "×%.3lf×%.3lf";
    // The clamp in axleCount keeps a stored count inside the axle arrays, and a count of 0 still
    // lists one axle.
    const int n = axleCount();
    // i starts at 1 because it is also the printed subscript; the arrays are indexed one lower.
    for (int i = 1; i <= n; ++i) {
        // A wheel load is half of its axle's share of the vehicle weight. With a ratio of 0.4 and
        // W = 200, p is 40.
        out.formula(kFormulaMargin, FormatPlain("p@_{%d}", i) + " ＝ @frac{1}{2}" + FormatPlain("･α@_{%d}･W", i));
        out.formula(kFormulaMargin,
                    " @_{ } ＝ @frac{1}{2}" + FormatRounded(product, crane.axleLoadRatio[i - 1], crane.vehicleWeight));
        out.formula(kFormulaMargin, " @_{ } " + FormatRounded(ReportFmtEqForce, lc[i - 1]));
    }
    out.formula(kLegendMargin, "α@_{i}：荷重比");
    content::EndSection(out, item.words);
}

// Has no title, as it opens directly with the plan figure. It turns the wheel loads of the
// travelling sheet, read from the same record, into contact intensities.
void buildTruckCraneWheelSpec(ItemContent& out, const ItemContext& item) {
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck(item)];
    out.figure(ContentFigure::TruckCranePlan, item.check, NoNumbers{}, kTruckCranePlanLines);
    out.blank();
    out.text(kDataMargin, "車輪荷重強度　　q");
    out.blank();
    const int n = axleCount();
    // The contact width differs by axle, while the contact length is one value for the whole
    // crane.
    for (int i = 1; i <= n; ++i)
        intensityFormulas(out, i, lc[i - 1], crane.contactWidth[i - 1], crane.contactLength, lc[6 + i - 1]);
    contactLegend(out);
    content::EndSection(out, item.words);
}

// Prints the float loads first and then their intensities, since the second block takes the loads
// of the first as its numerators.
void buildTruckCraneWorkSpec(ItemContent& out, const ItemContext& item) {
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck(item)];
    out.text(kTitleMargin, "トラッククレーン作業時諸元");
    out.figure(ContentFigure::TruckCraneWork, item.check, NoNumbers{}, kTruckCraneWorkLines);
    out.blank();
    out.legend({{kDataMargin, "アウトリガー自重"}, {30, "W"}, {33, FormatRounded(ReportFmtForce, crane.workingWeight)}});
    out.legend({{kDataMargin, "吊り荷重"}, {30, "T"}, {33, FormatRounded(ReportFmtForce, crane.workingLiftedLoad)}});
    out.blank();

    out.text(kDataMargin, "アウトリガー・フロート荷重　p");
    const char* sum = si() ? "＝ %.3lf×(%.2lf＋%.2lf)" : "＝ %.3lf×(%.3lf＋%.3lf)";
    // Each float takes its ratio of the crane's working weight and the lifted load together. With
    // a ratio of 0.7, W = 300 and T = 100, p is 280.
    for (int i = 1; i <= kOutriggerFloatCount; ++i) {
        out.formula(kFormulaMargin, FormatPlain("p@_{%d} ", i) + FormatPlain("＝ α@_{%d}･(W＋T)", i));
        out.formula(kFormulaMargin,
                    " @_{ } " + FormatRounded(sum, crane.floatLoadRatio[i - 1], crane.workingWeight, crane.workingLiftedLoad));
        out.formula(kFormulaMargin, " @_{ } " + FormatRounded(ReportFmtEqForce, lc[12 + i - 1]));
    }
    out.formula(kLegendMargin, "α@_{i}：荷重比");
    out.blank();

    out.text(kDataMargin, "荷重強度　q");
    // All floats share one contact width and length, so their intensities differ only through
    // their loads.
    for (int i = 1; i <= kOutriggerFloatCount; ++i)
        intensityFormulas(out, i, lc[12 + i - 1], crane.floatContactWidth, crane.floatContactLength, lc[16 + i - 1]);
    contactLegend(out);
    content::EndSection(out, item.words);
}

} // namespace

// Ties each report item to its builder. The array is static, so the span outlives the call.
std::span<const ContentBinding> LoadSpecContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::TLoadSpec, buildTLoadSpec},
        {ReportItem::TLoadSpecAB, buildTLoadSpecAB},
        {ReportItem::LLoadSpec, buildLLoadSpec},
        {ReportItem::LLoadSpecAB, buildLLoadSpecAB},
        {ReportItem::CrawlerCraneSpec, buildCrawlerCraneSpec},
        {ReportItem::TruckCraneRunSpec, buildTruckCraneRunSpec},
        {ReportItem::TruckCraneWheelSpec, buildTruckCraneWheelSpec},
        {ReportItem::TruckCraneWorkSpec, buildTruckCraneWorkSpec},
    };
    return kBindings;
}
