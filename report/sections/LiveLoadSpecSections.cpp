// Items 1 to 5 and 9 to 11: the specifications of the T-loads, L-loads,
// crawler and truck cranes with their figures.

#include "report/sections/LiveLoadSpecSections.h"

#include "content/ReportFormats.h"
#include "content/sections/LoadSpecRows.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "report/figures/CraneFigures.h"
#include "report/figures/VehicleFigures.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <string>

namespace {

constexpr int kTitleMargin = 6;
constexpr int kDataMargin = 12;
constexpr int kFormulaMargin = 14;
constexpr int kLegendMargin = 30;
using report_cell::kCentre;
using report_cell::kLeft;
using report_cell::kNoSpan;
constexpr const char* kFigureFontLine = "@Font;FontSize=1.5;Text=";

// The load-case tables are indexed with this clamped number, so a check number below 0 reads case
// 0 and one past the end reads the last case. The figure names and the check == 0 tests use the
// raw g_CurrentCheck instead.
int liveLoadCheck() { return std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1); }

// Only the low half of word 2 is the blank-line flag. The A/B sections carry their load choice in
// the high half of the same word, so testing the whole word would add a blank line for every B
// load.
void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

// A figure file name from a pattern and one or two numbers.
std::string figureName(const char* pattern, int a, int b = 0) {
    // The longest pattern with two eleven-character numbers comes to 45 characters, so 64 leaves
    // room; a longer name would be cut off by snprintf, not overrun. A pattern with a single %d
    // ignores b.
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

// Picks one format of the pair and prints v as it is stored. Nothing is converted here, so v must
// already be in the unit that the selected format names.
std::string value(const ReportFormatPair& format, double v) {
    return CMirelFile::FormatReportValue(format.Select(), v);
}

// Used where a text or format is chosen by hand and not through a ReportFormatPair. A unit system
// other than 1 falls to the tf and kgf texts.
bool si() { return g_UnitSystem == 1; }

// The figure table is written after the raw font line, without placement.
void writeFigureTable(CMirelFile& file) {
    // Call this last, after BeginReportTable and the cell calls, since it writes out the table
    // they have been filling.
    file.WriteReportLine(kFigureFontLine);
    file.WriteReportTable(kTitleMargin, -1, -1, 0);
}

// Front and side view of a T-load side by side; the last row is given as the
// chart's row count, as the viewer expects of this chart.
void tLoadViews(CMirelFile& file, const std::string& front, const std::string& side) {
    constexpr std::array<int, 2> kWidths = {45, 45};
    file.BeginReportTable(kWidths, 2, 8);
    file.SetFigureCell(0, 0, front, kCentre, 0, 8);
    file.SetFigureCell(1, 0, side, kCentre, 1, 8);
    writeFigureTable(file);
}

// Side view above, plan and section below.
void lLoadViews(CMirelFile& file, const std::string& side, const std::string& plan, const std::string& section) {
    // The 21 rows split into 0 to 8 for the side view and 9 to 20 for the plan and section. The
    // side view takes the left column alone, so the upper right is given an empty cell.
    constexpr std::array<int, 2> kWidths = {44, 40};
    file.BeginReportTable(kWidths, 2, 21);
    file.SetFigureCell(0, 0, side, kCentre, 0, 8);
    file.SetTableCell(1, 0, "", kCentre, 1, 5);
    file.SetFigureCell(0, 9, plan, kCentre, 0, 20);
    file.SetFigureCell(1, 9, section, kCentre, 1, 20);
    writeFigureTable(file);
}

} // namespace

// Writes one property of a T load, with one line for each vehicle that TLoadSpecVehicles reports
// for record t. The label stands on the first line only. Kinds 0 to 2 serve the old T load in
// record 0, and kinds 3 and 4 serve the A and B loads in records 1 and 2.
void LiveLoadSpecSections::WriteTLoadSpecTable(CMirelFile& file, int margin, int c1, int c2, int c3, int c4, int*,
                                               int rowKind, int t) const {
    // One printed property: its label, the symbols of its first and second value, and the format
    // pair both values share. An empty second symbol belongs to a kind that has a single value.
    struct Row {
        const char* name;
        const char* first;
        const char* second;
        ReportFormatPair format;
    };
    // Indexed by rowKind, so the order must stay in step with the switch below: a new row needs a
    // case there and a wider range check.
    static constexpr Row kRows[] = {
        {"車両重量", "W@_{ }", "", {{"%7.3lf tf", "%7.2lf kN"}}},
        {"車輪荷重", "p@_{f}", "p@_{r}", {{"%7.3lf tf", "%7.2lf kN"}}},
        {"荷重強度", "q@_{f}", "q@_{r}", {{"%7.3lf tf/m@^{2}", "%7.2lf kN/m@^{2}"}}},
        {"荷重", "P@_{ }", "", {{"%7.3lf tf", "%7.2lf kN"}}},
        {"荷重強度", "q@_{ }", "", {{"%7.3lf tf/m@^{2}", "%7.2lf kN/m@^{2}"}}},
    };
    // An unknown kind writes nothing, because no row describes it, whereas an unknown record
    // number is pulled to the nearest record and still printed.
    if (rowKind < 0 || rowKind > 4)
        return;
    t = std::clamp(t, 0, kTLoadRecordCount - 1);
    const Row& row = kRows[rowKind];
    const STLoadCase& lc = g_TLoadCases[liveLoadCheck()][t];

    // Filled with vehicle positions, of which the first `lines` entries count. Each position must
    // be 0 to 2, as it is added to the start of a group of three values in the load case.
    int vehicles[3] = {};
    const int lines = TLoadSpecVehicles(t, vehicles);
    for (int i = 0; i < lines; ++i) {
        const int j = vehicles[i];
        double a = 0.0;
        double b = 0.0;
        // The load case holds four groups of three: p_f at 0, p_r at 3, q_f at 6 and q_r at 9,
        // each indexed by vehicle. For vehicle 1, kind 2 therefore reads lc[7] and lc[10]. Kinds 3
        // and 4 print the p_r and q_r groups under the plain symbols P and q.
        switch (rowKind) {
        // The vehicle weight comes from the T-load record itself and not from the load case, so it
        // does not depend on the current check.
        case 0: a = g_TLoads[t].loadData[j]; break;
        case 1: a = lc[j], b = lc[j + 3]; break;
        case 2: a = lc[j + 6], b = lc[j + 9]; break;
        case 3: a = lc[j + 3]; break;
        default: a = lc[j + 9]; break;
        }
        // The subscript counts printed lines, not vehicle positions: vehicles 0 and 2 come out as
        // 1 and 2. With a single line the symbol stays without a number.
        const std::string suffix = lines == 1 ? "" : CMirelFile::FormatReportInt("@_{%d}", i + 1);
        const char* name = i == 0 ? row.name : "";
        const std::string first = row.first + suffix;
        // b keeps its 0.0 for the kinds with one value, so the second pair of columns is dropped
        // for them. A wheel load or intensity of exactly 0 in the second place is left out in the
        // same way.
        if (b != 0.0) {
            file.WriteTabbedText(margin, name, c1, first, c2, value(row.format, a), c3, row.second + suffix, c4,
                                 value(row.format, b));
        } else {
            file.WriteTabbedText(margin, name, c1, first, c2, value(row.format, a));
        }
    }
}

// ---------------------------------------------------------------------------
// Items 1 to 4

void LiveLoadSpecSections::WriteTLoadSpec(CMirelFile& file, int, int word2) const {
    // The check number becomes part of each figure name, which keeps the drawings of different
    // checks apart in the same output folder.
    const int check = g_CurrentCheck;
    file.WriteReportText(kTitleMargin, "Ｔ荷重諸元");
    const std::string folder = file.GetOutputFolder();
    const std::string front = figureName("tfrontdisp%d.dxf", check);
    const std::string side = figureName("tsidedisp%d.dxf", check);
    std::string path;
    // The figures are named in the chart whether or not they were written.
    (void)DrawTLoadFront(path, folder, front, g_TLoads[0], 0);
    (void)DrawTLoadSide(path, folder, side, g_TLoads[0], 0);
    tLoadViews(file, front, side);

    int work = 0;
    file.WriteBlankLines(1);
    WriteTLoadSpecTable(file, kDataMargin, 22, 27, 45, 50, &work, 0, 0);
    WriteTLoadSpecTable(file, kDataMargin, 22, 27, 45, 50, &work, 1, 0);
    file.WriteBlankLines(1);

    // The plan view and the wheel load intensities (kind 2) appear for check 0 alone; the other
    // checks end with the weight and wheel load rows.
    if (check == 0) {
        const std::string plan = figureName("tplanedisp%d.dxf", check);
        (void)DrawTLoadPlan(path, folder, plan, g_TLoads[0], 0);
        constexpr std::array<int, 2> kWidths = {45, 45};
        // The chart keeps the two 45-wide columns of the views above although only the left one is
        // filled, so the plan is laid out at the same width as the front view.
        file.BeginReportTable(kWidths, 2, 8);
        file.SetFigureCell(0, 0, plan, kCentre, 0, 8);
        writeFigureTable(file);
        file.WriteBlankLines(2);
        WriteTLoadSpecTable(file, kDataMargin, 22, 27, 45, 50, &work, 2, 0);
    }
    trailingBlank(file, word2);
}

// Writes the A or B T load, chosen by the high half of word 2: 0 gives record 1 (A), 1 gives
// record 2 (B), and a larger value such as 5 is held at 2. Record 0 belongs to WriteTLoadSpec.
void LiveLoadSpecSections::WriteTLoadSpecAB(CMirelFile& file, int, int word2) const {
    const int check = g_CurrentCheck;
    // 1 A, 2 B; a word naming neither is read as the nearer one.
    const int t = std::clamp(HighHalf(word2) + 1, 1, 2);
    file.WriteReportText(kTitleMargin, t == 1 ? "Ｔ荷重（Ａ活荷重）諸元" : "Ｔ荷重（Ｂ活荷重）諸元");
    const std::string folder = file.GetOutputFolder();
    const std::string front = figureName("tfrontdispS_%d_%d.dxf", check, t);
    const std::string side = figureName("tsidedispS_%d_%d.dxf", check, t);
    std::string path;
    (void)DrawTLoadFront(path, folder, front, g_TLoads[t], t);
    (void)DrawTLoadSide(path, folder, side, g_TLoads[t], t);
    tLoadViews(file, front, side);

    int work = 0;
    file.WriteBlankLines(2);
    WriteTLoadSpecTable(file, kDataMargin, 22, 27, 45, 50, &work, 3, t);
    // Two conditions must hold for the plan and the intensity row: the check is 0 and design
    // selector 3 is not 0. Otherwise the section ends after the load row.
    if (check == 0 && GetDesignSelector(3) != 0) {
        const std::string plan = figureName("tplanedispS_%d_%d.dxf", check, t);
        (void)DrawTLoadPlan(path, folder, plan, g_TLoads[t], t);
        file.WriteFigureLine(plan, 9, 8, 6);
        WriteTLoadSpecTable(file, kDataMargin, 22, 27, 45, 50, &work, 4, t);
    }
    trailingBlank(file, word2);
}

void LiveLoadSpecSections::WriteLLoadSpec(CMirelFile& file, int, int word2) const {
    const int check = g_CurrentCheck;
    file.WriteReportText(kTitleMargin, "Ｌ荷重諸元");
    const std::string folder = file.GetOutputFolder();
    const std::string side = figureName("lkajyusokumen%d.dxf", check);
    const std::string plan = figureName("lkajyuheimen%d.dxf", check);
    const std::string section = figureName("lkajyudanmen%d.dxf", check);
    std::string path;
    (void)DrawLLoadSide(path, folder, side, g_LLoads[0], 0);
    (void)DrawLLoadPlan(path, folder, plan, g_LLoads[0], 0);
    (void)DrawLLoadSection(path, folder, section, g_LLoads[0], 0);
    lLoadViews(file, side, plan, section);

    file.WriteBlankLines(1);
    // Record 0 uses two fields in another sense than the A and B records: p1Bending holds the line
    // load p and p1Shear the area load q. WriteLLoadSpecAB prints the same fields as p_1 for
    // bending and for shear.
    file.WriteTabbedText(kDataMargin, "p@_{ }", 16, value(ReportFmtLineLoad, g_LLoads[0].p1Bending));
    file.WriteTabbedText(kDataMargin, "q@_{ }", 16, value(ReportFmtAreaLoad, g_LLoads[0].p1Shear));
    trailingBlank(file, word2);
}

void LiveLoadSpecSections::WriteLLoadSpecAB(CMirelFile& file, int, int word2) const {
    const int check = g_CurrentCheck;
    // Here v counts from 0, unlike t in WriteTLoadSpecAB. The record and the drawing calls take v
    // + 1, while the figure names carry v itself, so the A load is record 1 but its files end in
    // _0.
    const int v = std::clamp(HighHalf(word2), 0, 1);
    const SLLoad& load = g_LLoads[v + 1];
    file.WriteReportText(kTitleMargin, v == 0 ? "Ｌ荷重（Ａ活荷重）諸元" : "Ｌ荷重（Ｂ活荷重）諸元");
    const std::string folder = file.GetOutputFolder();
    const std::string side = figureName("lkajyusokumen_%d_%d.dxf", check, v);
    const std::string plan = figureName("lkajyuheimen_%d_%d.dxf", check, v);
    const std::string section = figureName("lkajyudanmen_%d_%d.dxf", check, v);
    std::string path;
    (void)DrawLLoadSide(path, folder, side, load, v + 1);
    (void)DrawLLoadPlan(path, folder, plan, load, v + 1);
    (void)DrawLLoadSection(path, folder, section, load, v + 1);
    lLoadViews(file, side, plan, section);

    file.WriteBlankLines(1);
    constexpr std::array<int, 3> kWidths = {18, 16, 12};
    file.BeginReportTable(kWidths, 3, 4);
    file.HideVerticalRule(1, 1, -1);
    file.HideVerticalRule(2, -1, -1);
    file.HideHorizontalRule(1, -1, -1);
    file.HideHorizontalRule(3, -1, -1);
    // Outside SI the heading says kgf, not the tf used by most formats here. The numbers in row 3
    // are printed without conversion, so the record must hold them in kgf/m2 in that case.
    const std::string unit = si() ? "(kN/m@^{2})" : "(kgf/m@^{2})";
    // Row 0 holds the symbols with their unit, with p_1 spanning columns 0 and 1. Rows 1 and 2
    // split the bending and shear captions over two lines, and row 3 holds the three values.
    file.SetTableCell(0, 0, "p@_{1}" + unit, kCentre, 1, kNoSpan);
    file.SetTableCell(2, 0, "p@_{2}" + unit, kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(0, 1, "曲げモーメントを", kLeft, kNoSpan, kNoSpan);
    file.SetTableCell(0, 2, "算出する場合", kLeft, kNoSpan, kNoSpan);
    file.SetTableCell(1, 1, "せ ん 断 力 を", kLeft, kNoSpan, kNoSpan);
    file.SetTableCell(1, 2, "算出する場合", kLeft, kNoSpan, kNoSpan);
    const char* format = si() ? "%5.2lf" : "%7.2lf";
    const double values[3] = {load.p1Bending, load.p1Shear, load.p2};
    for (int c = 0; c < 3; ++c)
        file.SetTableCell(c, 3, CMirelFile::FormatReportValue(format, values[c]), kCentre, kNoSpan, kNoSpan);
    file.WriteReportTable(8, -1, -1, 1);
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------
// Item 5

void LiveLoadSpecSections::WriteCrawlerCraneSpec(CMirelFile& file, int word1, int word2) const {
    // Indexed by the crane state c: 0 travelling, 1 lifting to the front, 2 to the side, 3
    // obliquely. The switch below and the drawing calls use the same numbering, so the order must
    // not change.
    static constexpr const char* kTitles[] = {
        "クローラークレーン走行時諸元", "クローラークレーン作業時前方吊り諸元",
        "クローラークレーン作業時側方吊り諸元", "クローラークレーン作業時斜方吊り諸元"};
    const int check = g_CurrentCheck;
    const int c = std::clamp(LowHalf(word1), 0, 3);
    const SCrawlerCrane& crane = g_CrawlerCrane;
    // Each state reads its own stretch of the load case: d[0] for travelling, d[1] to d[3] for the
    // front lift, d[4] to d[7] for the side lift and d[8] to d[13] for the oblique lift. The
    // results are only printed here, not calculated.
    const SCrawlerLoadCase& d = g_CrawlerLoadCases[liveLoadCheck()];
    file.WriteReportText(kTitleMargin, kTitles[c]);

    const std::string folder = file.GetOutputFolder();
    const std::string side = figureName("ccsoukoujisokumen_%d_%d.dxf", check, c);
    const std::string plan = figureName("ccsoukoujiheimen_%d_%d.dxf", check, c);
    const std::string section = figureName("ccsoukoujidanmen_%d_%d.dxf", check, c);
    std::string path;
    (void)DrawCrawlerSide(path, folder, side, crane, c);
    (void)DrawCrawlerPlan(path, folder, plan, crane, c);
    (void)DrawCrawlerSection(path, folder, section, crane, c);
    constexpr std::array<int, 2> kWidths = {42, 42};
    file.BeginReportTable(kWidths, 2, 18);
    file.SetFigureCell(0, 0, side, kCentre, 0, 7);
    file.SetFigureCell(0, 8, plan, kCentre, 0, 18);
    file.SetFigureCell(1, 8, section, kCentre, 1, 18);
    writeFigureTable(file);

    file.WriteBlankLines(2);
    // Selector 4 at 0 spreads the track load over the shoe width B and gives an intensity per
    // square metre; any other value gives a line load per metre. The denominators and the format
    // pairs below must switch together, or formula and unit disagree.
    const bool distributed = GetDesignSelector(4) == 0;
    const auto data = [&](const char* label, const char* symbol, const std::string& text) {
        file.WriteTabbedText(kDataMargin, label, 32, symbol, 35, text);
    };
    data("クローラ自重", "W@_{ }", value(ReportFmtForce, crane.selfWeight));
    // A travelling crane carries no load, so T is left out here and its formula uses W alone.
    if (c != 0)
        data("吊り荷重", "T@_{ }", value(ReportFmtForce, crane.liftedLoad));
    if (distributed)
        data("クローラシュー幅", "B@_{ }", CMirelFile::FormatReportValue("%8.2lf m", crane.shoeWidth));
    data("タンブラ中心距離", "l@_{ }", CMirelFile::FormatReportValue("%8.2lf m", crane.tumblerDistance));

    // The fractions lose the shoe width B when the tracks carry line loads.
    const std::string D1 = distributed ? " 2･B･l " : "2･l";
    // D1 has the factor 2 because W rests on two tracks: with W = 400 kN, B = 0.5 m and l = 4 m, q
    // is 400 / (2 x 0.5 x 4) = 100 kN/m2, or 400 / (2 x 4) = 50 kN/m as a line load. D2 and D3
    // have no 2, so the numerators decide how many tracks are meant.
    const std::string D2 = distributed ? " B･l_{a}^{2} " : "l_{a}^{2}";
    const std::string D3 = distributed ? " B･l " : "l";
    const ReportFormatPair FQ = distributed ? ReportFmtEqAreaLoadFormula : ReportFmtEqLineLoad;
    const ReportFormatPair FZ = distributed
                                    ? ReportFormatPair{{"＝ %.3lf×(%.3lf－z) tf/m^{2}", "＝ %.2lf×(%.3lf－z) kN/m^{2}"}}
                                    : ReportFormatPair{{"＝ %.3lf×(%.3lf－z) tf/m", "＝ %.2lf×(%.3lf－z) kN/m"}};
    const auto formula = [&](const std::string& text) { file.WriteEquation(kFormulaMargin, text); };
    // Captions go through WriteEquation when they contain subscripts such as l_{a}; those in plain
    // text use WriteReportText at the same margin.
    const auto formulaCaption = [&](const std::string& text) { file.WriteEquation(kDataMargin, text); };
    const auto blank = [&] { file.WriteBlankLines(1); };
    const auto eq = [](const char* format, double v) { return CMirelFile::FormatReportValue(format, v); };
    // Prints a triangular load as slope times (length - z). A factor of 12.5 with a length of 4 m
    // gives 12.50×(4.000－z) in SI, which is 50 at z = 0 and falls to 0 at z = 4.
    const auto zLine = [&](double factor, double length) {
        return CMirelFile::FormatReportValues2(FZ.Select(), factor, length);
    };
    const std::string loadRatio = "q_{1},q_{2} 荷重比_{  }@frac{q_{1}}{_{ }q_{1}＋q_{2}_{ }_{  }}";

    switch (c) {
    case 0:
        blank();
        file.WriteReportText(kDataMargin, "荷重 q");
        formula("q_{ }  ＝ @frac{W}{" + D1 + "}");
        formula(" _{ }  " + value(FQ, d[0]));
        break;
    case 1:
        blank();
        file.WriteReportText(kDataMargin, "荷重重心位置 l'");
        formula("l'_{  }  " + eq("＝ %.2lf×l", crane.frontCentreRatio));
        formula("  _{  }  " + eq(ReportFmtEqLength, d[1]));
        blank();
        formulaCaption("接地長 l_{a}");
        // The load is triangular over the contact length, and the centroid of a triangle lies a
        // third of the way from its high end. The contact length is therefore three times l': 1.2
        // m gives 3.6 m.
        formula("l_{a }   " + eq("＝ %.2lf×l'", 3.0));
        formula(" _{  }   " + eq(ReportFmtEqLength, d[2]));
        blank();
        file.WriteReportText(kDataMargin, "荷重 q(z)");
        // W＋T is shared by two tracks, and each carries a triangle of area q·l_a/2. The two halves
        // cancel, which is why no factor 2 appears here, unlike in the oblique case.
        formula("q(z)_{  }＝ @frac{W＋T}{" + D2 + "}･(l_{a}－z)");
        formula("    _{  }" + zLine(d[3], d[2]));
        break;
    case 2:
        // The share is stored in percent and printed as a fraction: 70 becomes 0.70.
        formulaCaption(loadRatio + eq("%8.2lf", crane.sideShare * 0.01));
        blank();
        formulaCaption("荷重 q_{1}及びq_{2}");
        formula("W_{1} ＝ @frac{q_{1}}{ q_{1}＋q_{2} }･(W＋T)");
        formula(" _{ } " + value(ReportFmtEqForce, d[4]));
        blank();
        formula("W_{2} ＝ @frac{q_{2}}{ q_{1}＋q_{2} }･(W＋T)");
        formula(" _{ } " + value(ReportFmtEqForce, d[5]));
        blank();
        // W_1 is already the load of one track, spread evenly over its full length l, so the
        // denominator is D3 and not D1 with its factor 2.
        formula("q_{1} ＝ @frac{W_{1}}{" + D3 + "}");
        formula(" _{ } " + value(FQ, d[6]));
        blank();
        formula("q_{2} ＝ @frac{W_{2}}{" + D3 + "}");
        formula(" _{ } " + value(FQ, d[7]));
        break;
    // Reached for c = 3 alone, since c is clamped to 0 to 3. It joins the other two lifting
    // states: the total is split between the tracks as in the side lift, then each share is spread
    // as a triangle as in the front lift.
    default:
        formulaCaption(loadRatio + eq("%8.2lf", crane.obliqueShare * 0.01));
        blank();
        formulaCaption("荷重重心位置 l'");
        formula("l'_{ }   " + eq("＝ %.2lf×l", crane.obliqueCentreRatio));
        formula("  _{ }   " + eq(ReportFmtEqLength, d[8]));
        blank();
        formulaCaption("接地長 l_{a}");
        formula("l_{a}    " + eq("＝ %.2lf×l'", 3.0));
        formula(" _{ }    " + eq(ReportFmtEqLength, d[9]));
        blank();
        formulaCaption("荷重 q_{1}(z)及びq_{2}(z)");
        formula("W_{1}    ＝ @frac{q_{1}}{ q_{1}＋q_{2} }･(W＋T)");
        formula(" _{ }    " + value(ReportFmtEqForce, d[10]));
        blank();
        formula("W_{2}    ＝ @frac{q_{2}}{ q_{1}＋q_{2} }･(W＋T)");
        formula(" _{ }    " + value(ReportFmtEqForce, d[11]));
        blank();
        // For one track the triangle q·l_a/2 must equal W_1, so its peak is 2·W_1/l_a and its
        // slope 2·W_1/l_a^2, divided by B as well for area loads. With W_1 = 90 kN, l_a = 3 m and
        // line loads the slope is 20, and the peak at z = 0 is 60 kN/m.
        formula("q_{1}(z) ＝ @frac{2･W_{1}}{" + D2 + "}･(l_{a}－z)");
        formula(" _{ }    " + zLine(d[12], d[9]));
        blank();
        formula("q_{2}(z) ＝ @frac{2･W_{2}}{" + D2 + "}･(l_{a}－z)");
        formula(" _{ }    " + zLine(d[13], d[9]));
        break;
    }
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------
// Items 9 to 11

namespace {

// At least one axle is printed and at most as many as the limit kMaxTruckAxles, which keeps the
// axle loops from running past it when the stored count is out of range.
int axleCount() { return std::clamp(g_TruckCrane.axleCount, 1, kMaxTruckAxles); }

// q_i = p_i / (a·b) with its values, then the intensity.
void intensityFormulas(CMirelFile& file, int i, double load, double a, double b, double intensity) {
    // Writes the formula in symbols, then with its numbers, then the result. The intensity is
    // handed in and not worked out from load, a and b, so the caller must pass values that belong
    // together: 50 kN on 0.5 m x 0.2 m goes with 500 kN/m2.
    file.WriteEquation(kFormulaMargin, CMirelFile::FormatReportInt("q_{%d} ", i) + "＝ @frac{" +
                                           CMirelFile::FormatReportInt("p_{%d}", i) + "}{ a･b }");
    file.WriteEquation(kFormulaMargin, " _{ } ＝ @frac{" + CMirelFile::FormatFixed3(load) + "}{" +
                                           CMirelFile::FormatReportValues2("%.3lf×%.3lf", a, b) + "}");
    file.WriteEquation(kFormulaMargin, " _{ } " + value(ReportFmtEqAreaLoadFormula, intensity));
}

// Written once after a run of intensityFormulas calls, to explain the a and b that stand in each
// of them.
void contactLegend(CMirelFile& file) {
    file.WriteReportText(kLegendMargin, "a ：車輪接地幅（m）");
    file.WriteReportText(kLegendMargin, "b ：車輪接地長（m）");
}

} // namespace

// Prints the crane's weight and its wheel loads p_i for travelling. WriteTruckCraneWheelSpec then
// takes the same p_i from the load case for the contact intensities and writes no title of its
// own.
void LiveLoadSpecSections::WriteTruckCraneRunSpec(CMirelFile& file, int, int word2) const {
    const int check = g_CurrentCheck;
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck()];
    file.WriteReportText(kTitleMargin, "トラッククレーン走行時諸元");

    const std::string folder = file.GetOutputFolder();
    const std::string front = figureName("tcsoukoujishoumen%d.dxf", check);
    const std::string side = figureName("tcsoukoujisokumen%d.dxf", check);
    std::string path;
    (void)DrawTruckCraneFront(path, folder, front, crane);
    (void)DrawTruckCraneSide(path, folder, side, crane);
    constexpr std::array<int, 2> kWidths = {15, 65};
    file.BeginReportTable(kWidths, 2, 7);
    file.SetFigureCell(0, 0, front, kCentre, 0, 6);
    file.SetFigureCell(1, 0, side, kCentre, 1, 6);
    writeFigureTable(file);

    file.WriteBlankLines(2);
    file.WriteTabbedText(kDataMargin, "車両重量", 22, "W", 25, value(ReportFmtForce, crane.vehicleWeight));
    file.WriteTabbedText(kDataMargin, "車輪荷重", 22, "p");
    file.WriteBlankLines(1);
    // The ratio has three decimals in both systems; the weight has two in SI and three in tf.
    const char* product = si() ? "×%.3lf×%.2lf" : "×%.3lf×%.3lf";
    const int n = axleCount();
    for (int i = 1; i <= n; ++i) {
        // α_i is the share of the weight on axle i, and half of it goes to each side. With α = 0.3
        // and W = 200 kN the wheel load is 0.5 x 0.3 x 200 = 30 kN. Subscripts count from 1, the
        // arrays from 0.
        file.WriteEquation(kFormulaMargin, CMirelFile::FormatReportInt("p_{%d}", i) + " ＝ @frac{1}{2}" +
                                               CMirelFile::FormatReportInt("･α_{%d}･W", i));
        file.WriteEquation(kFormulaMargin,
                           " _{ } ＝ @frac{1}{2}" +
                               CMirelFile::FormatReportValues2(product, crane.axleLoadRatio[i - 1], crane.vehicleWeight));
        file.WriteEquation(kFormulaMargin, " _{ } " + value(ReportFmtEqForce, lc[i - 1]));
    }
    file.WriteEquation(kLegendMargin, "α_{i}：荷重比");
    trailingBlank(file, word2);
}

void LiveLoadSpecSections::WriteTruckCraneWheelSpec(CMirelFile& file, int, int word2) const {
    const int check = g_CurrentCheck;
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck()];
    const std::string plan = figureName("tcsoukoujiheimen%d.dxf", check);
    std::string path;
    (void)DrawTruckCranePlan(path, file.GetOutputFolder(), plan, crane);
    file.WriteFigureLine(plan, 13, 8, 6);
    file.WriteBlankLines(1);

    file.WriteReportText(kDataMargin, "車輪荷重強度　　q");
    file.WriteBlankLines(1);
    // Wheel loads start at lc[0] and their intensities at lc[6], so axle 2 reads lc[1] and lc[7].
    // The contact width differs by axle, while one contact length serves them all.
    const int n = axleCount();
    for (int i = 1; i <= n; ++i)
        intensityFormulas(file, i, lc[i - 1], crane.contactWidth[i - 1], crane.contactLength, lc[6 + i - 1]);
    contactLegend(file);
    trailingBlank(file, word2);
}

// Prints the float loads of the crane at work and the intensities below the floats. It reads the
// same load case as the travelling sections, but from slot 12 on: loads from lc[12], intensities
// from lc[16].
void LiveLoadSpecSections::WriteTruckCraneWorkSpec(CMirelFile& file, int, int word2) const {
    const int check = g_CurrentCheck;
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck()];
    file.WriteReportText(kTitleMargin, "トラッククレーン作業時諸元");
    const std::string work = figureName("tcsagyouji%d.dxf", check);
    std::string path;
    (void)DrawTruckCraneWork(path, file.GetOutputFolder(), work, crane);
    file.WriteFigureLine(work, 13, 8, 6);
    file.WriteBlankLines(1);

    file.WriteTabbedText(kDataMargin, "アウトリガー自重", 30, "W", 33, value(ReportFmtForce, crane.workingWeight));
    file.WriteTabbedText(kDataMargin, "吊り荷重", 30, "T", 33, value(ReportFmtForce, crane.workingLiftedLoad));
    file.WriteBlankLines(1);

    file.WriteReportText(kDataMargin, "アウトリガー・フロート荷重　p");
    const char* sum = si() ? "＝ %.3lf×(%.2lf＋%.2lf)" : "＝ %.3lf×(%.3lf＋%.3lf)";
    for (int i = 1; i <= kOutriggerFloatCount; ++i) {
        // The ratio applies to a single float, so there is no factor of one half as for the
        // wheels: 0.4 x (300 + 200) gives 200 kN.
        file.WriteEquation(kFormulaMargin, CMirelFile::FormatReportInt("p_{%d} ", i) +
                                               CMirelFile::FormatReportInt("＝ α_{%d}･(W＋T)", i));
        file.WriteEquation(kFormulaMargin, " _{ } " + CMirelFile::FormatReportValues3(sum, crane.floatLoadRatio[i - 1],
                                                                                       crane.workingWeight,
                                                                                       crane.workingLiftedLoad));
        file.WriteEquation(kFormulaMargin, " _{ } " + value(ReportFmtEqForce, lc[12 + i - 1]));
    }
    file.WriteEquation(kLegendMargin, "α_{i}：荷重比");
    file.WriteBlankLines(1);

    file.WriteReportText(kDataMargin, "荷重強度　q");
    for (int i = 1; i <= kOutriggerFloatCount; ++i)
        intensityFormulas(file, i, lc[12 + i - 1], crane.floatContactWidth, crane.floatContactLength,
                          lc[16 + i - 1]);
    contactLegend(file);
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------

namespace {

// Fits a section method to the writer signature of the dispatcher. The method is a template
// argument, so each section gets a plain function of its own. Two words are read from the array,
// so it must hold at least two. The section object is made anew for each call and keeps nothing
// between calls.
template <void (LiveLoadSpecSections::*Method)(CMirelFile&, int, int) const>
void dispatch(ReportOutput&, CMirelFile& file, int, int, int, int*, const int* words) {
    (LiveLoadSpecSections().*Method)(file, words[0], words[1]);
}

} // namespace

// Ties each report item to its section method. A new section needs an entry here and a method with
// the signature that dispatch expects: the file and two words.
void RegisterLiveLoadSpecSections(ReportOutput& report) {
    using S = LiveLoadSpecSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::TLoadSpec, dispatch<&S::WriteTLoadSpec>},
        {ReportItem::TLoadSpecAB, dispatch<&S::WriteTLoadSpecAB>},
        {ReportItem::LLoadSpec, dispatch<&S::WriteLLoadSpec>},
        {ReportItem::LLoadSpecAB, dispatch<&S::WriteLLoadSpecAB>},
        {ReportItem::CrawlerCraneSpec, dispatch<&S::WriteCrawlerCraneSpec>},
        {ReportItem::TruckCraneRunSpec, dispatch<&S::WriteTruckCraneRunSpec>},
        {ReportItem::TruckCraneWheelSpec, dispatch<&S::WriteTruckCraneWheelSpec>},
        {ReportItem::TruckCraneWorkSpec, dispatch<&S::WriteTruckCraneWorkSpec>},
    };
    report.BindSectionWriters(entries);
}
