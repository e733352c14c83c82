// Items 1000 to 1004 of the printed input data: the title, the shape and
// calculation conditions, the live loads, the crane loads and the soil
// layers with the bearing formula; and the registration of all twelve.

#include "print/sections/superstructure/InputDataPrint.h"

#include "content/pages/PageCursor.h"
#include "content/blocks/Markup.h"
#include "content/sections/InputListingContent.h"
#include "content/sections/InputListingTexts.h"
#include "content/sections/SharedContent.h"
#include "data/DesignCodes.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/InputDataLines.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace input_print;
using input_listing::choice;

namespace {

// Writes the first items of the input listing by reading the global design records and drawing
// them through the page held in PrintItemContext. The vertical position *c.y is shared by the
// helpers and the item functions, so the order of calls is the order on the page, and a helper
// that puts two texts on one row gives the first a copy of it. Record values are turned into text
// here with unit labels that follow the unit system. The current check and the batch flag
// g_CommonInputListed decide how much of the B live load factors and of the directly entered pile
// capacities is listed. RegisterInputDataPrint binds the functions to their report items.
constexpr int kOneVehicle = 1;
constexpr int kFullLoading = 3;
constexpr int kIncreaseFactorChecks = 4;   // floor system to intermediate piles
// Base of the string ids for soil names: soilCell adds the soil type, so type 0 loads 64320 and
// type 1 loads 64321.
constexpr unsigned kSoilNames = 64320;

// The parameter is a reference to the whole array, so sizeof gives the full field size. With a
// plain pointer it would give the pointer's size and the name would be read with the wrong length.
std::string craneName(const char (&name)[kCraneNameSize]) {
    return halvane::text::recordText(halvane::text::fieldText(name, sizeof name));
}

void heading(PrintItemContext& c, const char* text) { c.page.PrintHeadingText(c.dc, c.y, text, 1); }

// Called at the end of PrintInputShape, so the conditions follow the span lengths without an item
// of their own there. Lines flagged as headings print their label alone; the others put the label
// at column 8 and the text at the name column.
void calcConditions(PrintItemContext& c) {
    c.page.PrintBracketedHeading(c.dc, c.y, "計算条件", 2);
    for (const input_listing::ConditionLine& line : input_listing::CalcConditionLines()) {
        if (line.heading) {
            textLine(c, line.label);
            continue;
        }
        // The label moves only this copy, so the text printed afterwards with c.y starts on the
        // same row.
        int ty = *c.y;
        c.page.PrintText(c.dc, c.x8, &ty, line.label, 0);
        int x = c.page.GetColumnX(kNameColumn);
        // The text goes through the markup printer, which is why labelledLine is not used here.
        // The string made by PrintMarkup is a temporary that lives until the end of this
        // statement, long enough for the call but not for keeping its pointer.
        c.page.PrintMarkupText(c.dc, &x, c.y, content::PrintMarkup(line.text).c_str(), 1, 1, 0);
    }
}

// The B T-load's factors on the section forces: the table of all four
// checks in a batch, else the current check's pair.
void increaseFactors(PrintItemContext& c) {
    using namespace input_listing;
    // Index 2 is the B live load record, the same one PrintInputLiveLoads holds when it calls this
    // function.
    const STLoad& b = g_TLoads[2];
    if (g_CommonInputListed != 0) {
        textLine(c, "断面力に掛ける係数");
        static constexpr int kWidths[5] = {40, 10, 10, 10, 10};
        // Five columns by three rows: a label column and one column for each check, under a header
        // row and one row for each loading direction.
        c.page.BeginTable(c.dc, c.x8, c.y, kWidths, 5, 3, 1);
        for (int col = 1; col <= 4; ++col)
            c.page.DrawTableColumnRule(c.dc, col, -1, -1);
        c.page.DrawTableRowRule(c.dc, 1, -1, -1);
        c.page.DrawTableRowRule(c.dc, 2, -1, -1);
        // Checks run across and directions run down, so the indexes swap places:
        // increaseFactor[2][1] lands in column 3, row 2. Column 0 and row 0 are kept for the
        // labels.
        for (int k = 0; k < kIncreaseFactorChecks; ++k) {
            c.page.PrintTableCell(c.dc, k + 1, 0, kIncreaseFactorCheckNames[k], kCentre, 0, 0);
            for (int d = 0; d < 2; ++d)
                c.page.PrintTableCell(c.dc, k + 1, d + 1, CPrintPage::FormatPrintValue("%5.3lf", b.increaseFactor[k][d]),
                                      kCentre, 0, 0);
        }
        for (int d = 0; d < 2; ++d)
            c.page.PrintTableCell(c.dc, 0, d + 1, kLoadingDirections[d], kCentre, 0, 0);
        return;
    }
    // The factors exist only for checks 0 to 3. For another check nothing is printed, not even the
    // caption, and the test also keeps g_CurrentCheck within the array below.
    if (g_CurrentCheck < 0 || g_CurrentCheck >= kIncreaseFactorChecks)
        return;
    textLine(c, "断面力に掛ける係数");
    for (int d = 0; d < 2; ++d)
        labelledLine(c, std::string("　") + kLoadingDirections[d],
                     CPrintPage::FormatPrintValue("%5.3lf", b.increaseFactor[g_CurrentCheck][d]));
}

// Differs from valueLine in that the value carries no equals sign, unit or name. The symbol goes
// through the subscript printer, so N_c can be given in the underscore notation.
void coefficientLine(PrintItemContext& c, const char* symbol, const char* format, double value) {
    int ty = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x8, &ty, symbol, 0);
    c.page.PrintText(c.dc, c.x12, c.y, CPrintPage::FormatPrintValue(format, value), 1);
}

// Prints what belongs below the soil table for one bearing formula. The meaning of coefficient[0]
// to [2] depends on the kind: slot 0 is N_c for kind 0, K for kind 5 and α for several others. A
// kind without a case prints nothing.
void coefficients(PrintItemContext& c, int kind) {
    const double* k = g_BearingFormula.coefficient;
    // Blank line and caption shared by most kinds. Kind 0 writes them itself because its pile tip
    // line has to stand between the two.
    const auto caption = [&] {
        c.page.AdvanceLines(c.y, 1);
        textLine(c, "極限支持力式の係数");
    };
    switch (kind) {
    case 0:
        c.page.AdvanceLines(c.y, 1);
        // Only tip shape 1 is printed as circular; every other value is printed as rectangular.
        textLine(c, std::string("杭の先端形状　　") + (g_BearingFormula.tipShape == 1 ? "円形" : "矩形"));
        textLine(c, "極限支持力式の係数");
        coefficientLine(c, "N_c", "%5.1lf", k[0]);
        coefficientLine(c, "N_r", "%5.1lf", k[1]);
        coefficientLine(c, "N_q", "%5.1lf", k[2]);
        break;
    case 2:
    // Kinds 2 and 8 share α and β, and only kind 2 goes on to print γ from the third slot.
    case 8:
        caption();
        coefficientLine(c, "α", "%4.2lf", k[0]);
        coefficientLine(c, "β", "%4.2lf", k[1]);
        if (kind == 2)
            coefficientLine(c, "γ", "%4.2lf", k[2]);
        break;
    case 3:
        caption();
        coefficientLine(c, "α", "%4.2lf", k[0]);
        break;
    case 4:
        caption();
        // Printed without decimals, unlike the α of the other kinds, so a fraction entered here
        // would appear rounded.
        coefficientLine(c, "α", "%2.0lf", k[0]);
        break;
    case 5:
        caption();
        coefficientLine(c, "K", "%2.0lf", k[0]);
        break;
    case 7:
    case 10: {
        caption();
        coefficientLine(c, "α", "%4.2lf", k[0]);
        coefficientLine(c, "β", "%4.2lf", k[1]);
        // The answer is printed in both cases, but the N1 and N2 values follow only when the flag
        // is exactly 1.
        const bool entered = g_SoilLayers.n1n2Entered == 1;
        // The label is wider than the gap to column 12: its answer follows it.
        constexpr const char* kLabel = "N1, N2の係数";
        int ty = *c.y;
        c.page.PrintText(c.dc, c.x8, &ty, kLabel, 0);
        // Left edge plus label width plus one space. With x8 at 100, a label 120 wide and a space
        // of 8, this gives 228; if x12 is 160 the answer starts at 228, and with a narrower label
        // it stays at x12.
        const int after = c.x8 + c.dc.GetTextExtent(kLabel).cx + c.dc.GetTextExtent(" ").cx;
        c.page.PrintText(c.dc, std::max(c.x12, after), c.y, entered ? "入力する" : "入力しない", 1);
        if (entered) {
            ty = *c.y;
            c.page.PrintText(c.dc, c.x8, &ty, "N1", 0);
            c.page.PrintText(c.dc, c.x12, c.y, CPrintPage::FormatPrintValue("%.0lf", g_SoilLayers.tipN1), 1);
            ty = *c.y;
            c.page.PrintText(c.dc, c.x8, &ty, "N2", 0);
            c.page.PrintText(c.dc, c.x12, c.y, CPrintPage::FormatPrintValue("%.0lf", g_SoilLayers.tipN2), 1);
        }
        break;
    }
    case 9:
        // Kind 9 has no coefficients to list and leaves only a blank line under the table.
        c.page.AdvanceLines(c.y, 1);
        break;
    default:
        break;
    }
}

// Gives the third header row of the soil table. The strength-like columns share the area load
// unit, and columns without a unit, such as the soil name and the N value, return an empty string.
std::string soilUnit(input_listing::SoilColumn column) {
    using namespace input_listing;
    switch (column) {
    case kUnitWeight: return UnitLabelUnitWeight(0);
    case kCohesion:
    case kFriction:
    case kBearing:
    case kCompression: return UnitLabelAreaLoad(0);
    case kDepth: return "m";
    default: return {};
    }
}

// Formats one cell of the soil table. The layer index is not checked here, so the caller must keep
// it within the layer arrays, as PrintInputSoilLayers does by clamping the count.
std::string soilCell(input_listing::SoilColumn column, int layer) {
    using namespace input_listing;
    const SSoilLayers& s = g_SoilLayers;
    switch (column) {
    // depth holds the bottom of each layer, so the top is the bottom of the layer above, or 0.0
    // for the first. With depths 2.5 and 6.0, layer 0 is given 0.0 and 2.5, and layer 1 is given
    // 2.5 and 6.0.
    case kDepth: return CPrintPage::FormatPrintAbsRange(layer == 0 ? 0.0 : s.depth[layer - 1], s.depth[layer]);
    case kSoil: {
        const int type = s.soilType[layer];
        // Types other than 0 and 1 leave the cell empty, so no string id outside the two names is
        // loaded.
        return type == 0 || type == 1 ? LoadStringRing(kSoilNames + static_cast<unsigned>(type)) : std::string();
    }
    case kN: return FormatInt3(s.nValue[layer]);
    case kUnitWeight: return FormatUnitWeightValue(s.unitWeight[layer], 0);
    case kCohesion: return FormatCohesionNumber(s.cohesion[layer]);
    case kFriction: return FormatSkinFrictionNumber(s.skinFriction[layer]);
    case kBearing: return FormatGroundBearingNumber(s.bearing[layer]);
    case kCompression: return FormatCompressionStrengthNumber(s.unconfinedStrength[layer]);
    }
    // Reached only for a column without a case above, which then prints as an empty cell.
    return {};
}

} // namespace

// The words argument is unnamed because the title depends only on the current check; the parameter
// stays so that the function fits the binding table.
void PrintInputTitle(PrintItemContext& c, const int*) {
    c.page.PrintLargeHeading(c.dc, c.y, CheckTitleText(g_CurrentCheck) + "の入力データ", 2);
}

void PrintInputShape(PrintItemContext& c, const int*) {
    const SShapeData& shape = g_ShapeData;
    c.page.PrintBracketedHeading(c.dc, c.y, "形状", 2);
    heading(c, "主桁直角方向");
    // Counts come from the project file: never past the position arrays.
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    // The longer list sets the row count and the shorter one leaves blank cells. With 5 girders
    // and 7 piles the table has 7 + 2 = 9 rows, and the girder cells of numbers 6 and 7 stay
    // empty.
    const int n = std::max(girders, piles);
    static constexpr int kWidths[3] = {3, 14, 14};
    c.page.BeginTable(c.dc, c.x8, c.y, kWidths, 3, n + 2, 1);
    c.page.DrawTableColumnRule(c.dc, 1, -1, -1);
    c.page.DrawTableColumnRule(c.dc, 2, -1, -1);
    // Names and units fill rows 0 and 1, so the rule sits at row 2, where the positions begin.
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "No", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 0, "主桁位置", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 2, 0, "杭位置", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, "m", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 2, 1, "m", kCentre, 0, 0);
    for (int i = 0; i < n; ++i) {
        const int row = i + 2;
        c.page.PrintTableCell(c.dc, 0, row, CPrintPage::FormatPrintInt("%2d", i + 1), kCentre, 0, 0);
        if (i < girders)
            c.page.PrintTableCell(c.dc, 1, row, CPrintPage::FormatPrintValue("%.2lf", shape.girderPos[i]), kRight, 0, 0);
        if (i < piles)
            c.page.PrintTableCell(c.dc, 2, row, CPrintPage::FormatPrintValue("%.3lf", shape.pilePos[i]), kRight, 0, 0);
    }
    c.page.AdvanceLines(c.y, 1);

    heading(c, "主桁方向");
    const char* kSpan = "＝ %5.2lf（m）";
    valueLine(c, "L", CPrintPage::FormatPrintValue(kSpan, shape.span), "支間長");
    valueLine(c, "L_n", CPrintPage::FormatPrintValue(kSpan, shape.adjacentSpan), "隣接支間長");
    valueLine(c, "L_l", CPrintPage::FormatPrintValue(kSpan, shape.overhangLeft), "左側張り出し長");
    valueLine(c, "L_r", CPrintPage::FormatPrintValue(kSpan, shape.overhangRight), "右側張り出し長", 2);
    calcConditions(c);
}

void PrintInputLiveLoads(PrintItemContext& c, const int*) {
    c.page.PrintBracketedHeading(c.dc, c.y, "活荷重", 2);
    const STLoad& old = g_TLoads[0];
    // Selector 11 governs the old live load and selector 12 the A and B loads. At 1 the spacing b
    // to the neighbouring vehicle is left out; at 3 the further weights are added, and for the old
    // load also d. A value of 2 prints b but a single weight.
    const int oldVehicles = GetDesignSelector(11);
    heading(c, "Ｔ荷重（旧活荷重）");
    textLine(c, "荷重");
    // Weights sit in slots 0 to 2 of loadData and dimensions from slot 3 on, so W_3 is loadData[2]
    // and a is loadData[3].
    const int weights = oldVehicles == kFullLoading ? 3 : 1;
    for (int i = 1; i <= weights; ++i)
        valueLine(c, CPrintPage::FormatPrintInt("W_%d", i), force(old.loadData[i - 1]));
    textLine(c, "寸法");
    valueLine(c, "a", length(old.loadData[3]), "車輪間隔");
    if (oldVehicles != kOneVehicle)
        valueLine(c, "b", length(old.loadData[4]), "隣接車輌間隔");
    valueLine(c, "c", length(old.loadData[5]), "前後輪距離");
    if (oldVehicles == kFullLoading)
        valueLine(c, "d", length(old.loadData[6]), "連行車輌間隔");
    c.page.AdvanceLines(c.y, 1);

    const int vehicles = GetDesignSelector(12);
    for (int t = 1; t <= 2; ++t) {
        // Index 1 is the A load and index 2 the B load. Their spacings use the same slots 3 and 4
        // as the old record, while the wheel loads use at most slots 0 and 1.
        const STLoad& load = g_TLoads[t];
        heading(c, t == 1 ? "Ｔ荷重（Ａ活荷重）" : "Ｔ荷重（Ｂ活荷重）");
        textLine(c, "荷重");
        const int wheels = vehicles == kFullLoading ? 2 : 1;
        for (int i = 1; i <= wheels; ++i)
            valueLine(c, CPrintPage::FormatPrintInt("P_%d", i), force(load.loadData[i - 1]));
        textLine(c, "寸法");
        valueLine(c, "a", length(load.loadData[3]), "車輪間隔");
        if (vehicles != kOneVehicle)
            valueLine(c, "b", length(load.loadData[4]), "隣接車輌間隔");
        // The factors belong to the B load only, so they are printed inside its block, before the
        // blank line that closes it.
        if (t == 2)
            increaseFactors(c);
        c.page.AdvanceLines(c.y, 1);
    }

    // Only the label changes with the unit system; the stored number is printed unconverted.
    // Outside SI these loads are labelled in kgf, whereas force() labels in tf.
    const char* lineFormat = si() ? "＝ %7.2lf kN/m" : "＝ %7.2lf kgf/m";
    // The "^" makes valueLine choose the superscript printer, so the 2 must keep this notation to
    // print as an exponent.
    const char* areaFormat = si() ? "＝ %7.2lf kN/m^2" : "＝ %7.2lf kgf/m^2";
    heading(c, "Ｌ荷重（旧活荷重）");
    // The old load has no separate bending and shear values: its record holds the line load P in
    // p1Bending and the distributed load q in p1Shear.
    valueLine(c, "P", CPrintPage::FormatPrintValue(lineFormat, g_LLoads[0].p1Bending), "線荷重");
    valueLine(c, "q", CPrintPage::FormatPrintValue(areaFormat, g_LLoads[0].p1Shear), "等分布荷重", 2);
    for (int l = 1; l <= 2; ++l) {
        const SLLoad& load = g_LLoads[l];
        heading(c, l == 1 ? "Ｌ荷重（Ａ活荷重）" : "Ｌ荷重（Ｂ活荷重）");
        valueLine(c, "p_1", CPrintPage::FormatPrintValue(areaFormat, load.p1Bending), "等分布荷重（曲げモーメント）");
        valueLine(c, "p_1", CPrintPage::FormatPrintValue(areaFormat, load.p1Shear), "等分布荷重（せん断力）");
        valueLine(c, "p_2", CPrintPage::FormatPrintValue(areaFormat, load.p2), "等分布荷重");
        valueLine(c, "D", length(load.loadingLength), "載荷長", 2);
    }
}

void PrintInputCraneLoads(PrintItemContext& c, const int*) {
    const SCrawlerCrane& crawler = g_CrawlerCrane;
    heading(c, "クローラクレーン荷重");
    textLine(c, "諸元の入力");
    textLine(c, "名称：" + craneName(crawler.name));
    valueLine(c, "W", force(crawler.selfWeight), "自重");
    valueLine(c, "T", force(crawler.liftedLoad), "吊り荷重");
    valueLine(c, "L", length(crawler.tumblerDistance), "タンブラ中心距離");
    valueLine(c, "B", length(crawler.shoeWidth), "クローラシュー幅");
    valueLine(c, "H", length(crawler.shoeSpacing), "クローラシュー間隔");
    textLine(c, "前方吊り諸元");
    textLine(c, CPrintPage::FormatPrintValue("　重心位置　%.2lf×L", crawler.frontCentreRatio));
    textLine(c, "側方吊り諸元");
    // The full-width percent sign is ordinary text to the formatter. A half-width one would have
    // to be doubled.
    textLine(c, CPrintPage::FormatPrintValue("　分担率　　%.2lf％", crawler.sideShare));
    textLine(c, "斜方吊り諸元");
    textLine(c, CPrintPage::FormatPrintValue("　重心位置　%.2lf×L", crawler.obliqueCentreRatio));
    textLine(c, CPrintPage::FormatPrintValue("　分担率　　%.2lf％", crawler.obliqueShare), 2);

    const STruckCrane& truck = g_TruckCrane;
    // The axle count comes from the project file: never past the arrays.
    const int axles = std::clamp(truck.axleCount, 0, kMaxTruckAxles);
    heading(c, "トラッククレーン荷重（走行時）");
    textLine(c, "諸元の入力");
    // Shows the clamped axle count, so the number in brackets agrees with the rows of the table
    // below.
    textLine(c, "名称：" + craneName(truck.name) + CPrintPage::FormatPrintInt("　　（%d軸）", axles));
    valueLine(c, "W", force(truck.vehicleWeight), "車輌重量");
    valueLine(c, "l", length(truck.treadWidth), "トレッド幅");
    valueLine(c, "b", length(truck.contactLength), "車輪接地長", 2);

    static constexpr int kAxleWidths[4] = {3, 14, 14, 14};
    // Two header rows plus one row per axle; with no axles the header is still drawn.
    c.page.BeginTable(c.dc, c.x8, c.y, kAxleWidths, 4, axles + 2, 1);
    for (int col = 1; col <= 3; ++col)
        c.page.DrawTableColumnRule(c.dc, col, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    static constexpr const char* kAxleHeads[2][4] = {{"No", "接地長", "分担比", "車軸間隔"}, {"", "a(m)", "α", "B(m)"}};
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 4; ++col) {
            // The lower header row has no text under "No", and that empty entry is skipped instead
            // of being printed as a cell.
            if (*kAxleHeads[r][col] != '\0')
                c.page.PrintTableCell(c.dc, col, r, kAxleHeads[r][col], kCentre, 0, 0);
        }
    }
    // Axles outnumber spacings by one. With 3 axles the rows are 2, 3 and 4, and the two spacings
    // run over rows 2 to 3 and 3 to 4; the last axle adds none, so axleSpacing is not read for it.
    for (int i = 0; i < axles; ++i) {
        const int row = i + 2;
        c.page.PrintTableCell(c.dc, 0, row, CPrintPage::FormatPrintInt("%2d", i + 1), kCentre, 0, 0);
        c.page.PrintTableCell(c.dc, 1, row, CPrintPage::FormatPrintValue("%.3lf", truck.contactWidth[i]), kRight, 0, 0);
        c.page.PrintTableCell(c.dc, 2, row, CPrintPage::FormatPrintValue("%.2lf", truck.axleLoadRatio[i]), kRight, 0, 0);
        // Each spacing stands between the two axles it separates.
        if (i + 1 < axles)
            c.page.PrintTableCell(c.dc, 3, row, CPrintPage::FormatPrintValue("%.3lf", truck.axleSpacing[i]), kRight,
                                  0, row + 1);
    }
    c.page.AdvanceLines(c.y, 1);

    heading(c, "トラッククレーン荷重（作業時）");
    valueLine(c, "W", force(truck.workingWeight), "車輌重量");
    valueLine(c, "T", force(truck.workingLiftedLoad), "吊り荷重");
    valueLine(c, "B", length(truck.floatSpacingAlong), "アウトリガーフロート前後間隔");
    valueLine(c, "H", length(truck.floatSpacingAcross), "アウトリガーフロート左右間隔");
    valueLine(c, "a", length(truck.floatContactWidth), "アウトリガーフロート接地幅");
    valueLine(c, "b", length(truck.floatContactLength), "アウトリガーフロート接地長", 2);

    static constexpr int kFloatWidths[2] = {3, 14};
    // The number of floats is a constant, so no clamp is needed here, unlike for the axles.
    c.page.BeginTable(c.dc, c.x8, c.y, kFloatWidths, 2, kOutriggerFloatCount + 2, 1);
    c.page.DrawTableColumnRule(c.dc, 1, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "No", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 0, "荷重分担比", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, "α", kCentre, 0, 0);
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        // Uses the markup alignment because "P_1" carries a subscript; the plain centre alignment
        // serves the unmarked texts.
        c.page.PrintTableCell(c.dc, 0, i + 2, CPrintPage::FormatPrintInt("P_%d", i + 1), kMarkupCentre, 0, 0);
        c.page.PrintTableCell(c.dc, 1, i + 2, CPrintPage::FormatPrintValue("%.3lf", truck.floatLoadRatio[i]), kRight,
                              0, 0);
    }
}

void PrintInputSoilLayers(PrintItemContext& c, const int*) {
    using namespace input_listing;
    c.page.PrintBracketedHeading(c.dc, c.y, "土層データ", 2);
    // The bearing formula kind steers the rest of the item: it selects direct input, the columns
    // of the soil table and the coefficients below it.
    const int kind = GetDesignSelector(10);
    if (kind == halvane::codes::kBearingDirectInput) {
        // The entered allowable bearing capacity is a force (tf or kN).
        textLine(c, "杭の許容支持力" + UnitLabelForce(1));
        // Capacities are listed per member only in a single pile check. In a batch, or in another
        // check, the caption with its unit stands alone.
        if (g_CurrentCheck == kCheckPile && g_CommonInputListed == 0) {
            const int count = std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers);
            for (int m = 0; m < count; ++m) {
                char line[96];
                std::snprintf(line, sizeof line, "部材 %d %.3lf", m + 1, g_PileMembers[1][m].directAllowableBearing);
                textLine(c, line);
            }
        }
        return;
    }
    SoilTable table{};
    // A kind without a soil table ends the item after its heading, so its coefficients are not
    // printed either.
    if (!soilTableOf(kind, table))
        return;
    // Keeps soilCell within the layer arrays. A count of 0 or less gives no cells, and the headers
    // are still passed on.
    const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
    // Both vectors are flat and run row by row. Headers hold names, then symbols, then units: with
    // 4 columns, column 1 uses entries 1, 5 and 9. The cell of layer 2 in column 1 is entry 2 * 4
    // + 1 = 9.
    std::vector<std::string> headers(static_cast<size_t>(3 * table.count));
    std::vector<std::string> cells(static_cast<size_t>(layers * table.count));
    for (int j = 0; j < table.count; ++j) {
        const SoilColumn column = table.columns[j];
        const SoilColumnText& t = kSoilTexts[column];
        headers[static_cast<size_t>(j)] = t.name;
        // The underscore is added only when there is a subscript, so a bare symbol does not end in
        // one.
        headers[static_cast<size_t>(table.count + j)] =
            *t.subscript == '\0' ? std::string(t.symbol) : std::string(t.symbol) + "_" + t.subscript;
        headers[static_cast<size_t>(2 * table.count + j)] = soilUnit(column);
        for (int i = 0; i < layers; ++i)
            cells[static_cast<size_t>(i * table.count + j)] = soilCell(column, i);
    }
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, layers, headers, cells, table.count, table.layout, 3);
    coefficients(c, kind);
}

// Connects report items to their print functions. A new item needs an entry here, and its function
// must take the context and the words even if it ignores them.
void RegisterInputDataPrint(PrintItemTable& table) {
    // Static storage keeps the bindings in existence after this function returns.
    static constexpr PrintItemBinding kEntries[] = {
        {ReportItem::InputTitle, PrintInputTitle},
        {ReportItem::InputShape, PrintInputShape},
        {ReportItem::InputLiveLoads, PrintInputLiveLoads},
        {ReportItem::InputCraneLoads, PrintInputCraneLoads},
        {ReportItem::InputSoilLayers, PrintInputSoilLayers},
        {ReportItem::InputLoadSettings, PrintInputLoadSettings},
        {ReportItem::InputCheckedMember, PrintInputCheckedMember},
        {ReportItem::InputCalcConditions, PrintInputCalcConditions},
        {ReportItem::InputBraceConditions, PrintInputBraceConditions},
        {ReportItem::InputBoltMember, PrintInputBoltMember},
        {ReportItem::InputFreeLoads, PrintInputFreeLoads},
        {ReportItem::InputPileMember, PrintInputPileMember},
    };
    table.SetPrintFunctions(kEntries);
}
