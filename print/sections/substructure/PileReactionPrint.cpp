#include "print/sections/substructure/PileReactionPrint.h"

#include "print/sections/substructure/SubstructurePrintParts.h"

#include "data/CheckState.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/LiveLoadPrint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace substructure_print;

namespace {

constexpr int kFigureColumns = 35;
constexpr int kFigureLines = 13;
constexpr int kMiscFigureMode = 20;
constexpr int kSelfWeightFigureMode = 21;
constexpr int kSelfWeightRowCapacity = 10;
constexpr int kFigureStride = 4;

int miscRowCount() { return std::clamp(g_PileDeadReaction.d1RowCount, 0, kPileRowCapacity); }
int selfWeightRowCount() { return std::clamp(g_PileDeadReaction.d2RowCount, 0, kSelfWeightRowCapacity); }

double miscSum() {
    double sum = 0.0;
    for (int i = 0; i < miscRowCount(); ++i)
        sum += g_PileDeadReaction.d1Rows[i].R;
    return sum;
}

double selfWeightSum() {
    double sum = 0.0;
    for (int i = 0; i < selfWeightRowCount(); ++i)
        sum += g_PileDeadReaction.d2Rows[i][4];
    return sum;
}

// The influence figure of one dead-load part, captioned and followed by
// two blank lines.
void pileFigure(PrintItemContext& c, const PileReactionLoads& loads, int mode) {
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, kFigureLines);
    {
        FigureSetup figure(c.dc);
        PaintPileReactionInfluence(c.dc, figure.page(), rect, loads, mode);
    }
    figureCaption(c, rect, "主桁直角方向");
    c.page.AdvanceLines(c.y, 2);
}

// An outlined grid of n columns 12 wide: symbols, units, values.
void summaryGrid(PrintItemContext& c, const char* const* symbols, const double* values, int n) {
    constexpr int kMarkupCentre = 5;
    constexpr int kCentre = 2;
    const int widths[] = {12, 12, 12, 12};
    c.page.BeginTable(c.dc, c.x8, c.y, widths, n, 3, 1);
    for (int col = 1; col < n; ++col)
        c.page.DrawTableColumnRule(c.dc, col, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    const std::string unit = UnitLabelForce(0);
    for (int col = 0; col < n; ++col) {
        c.page.PrintTableCell(c.dc, col, 0, symbols[col], kMarkupCentre, 0, 0);
        c.page.PrintTableCell(c.dc, col, 1, unit, kCentre, 0, 0);
        c.page.PrintTableCell(c.dc, col, 2, FormatForceValue(values[col], 0), kCentre, 0, 0);
    }
    c.page.AdvanceLines(c.y, 1);
}

} // namespace

void PrintPileReactionTitle(PrintItemContext& c, const int*) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

void PrintPileReactionLoadHeading(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "荷重", sectionIndex(words));
}

void PrintPileMaxReactionHeading(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "中間杭の最大反力", sectionIndex(words));
}

void PrintPileDeadReactionMisc(PrintItemContext& c, const int* words) {
    c.page.PrintText(c.dc, c.x8, c.y, "②雑荷重及び主桁自重による中間杭の最大反力", 2);
    const int count = miscRowCount();
    double rows[kPileRowCapacity][kFigureStride] = {};
    for (int i = 0; i < count; ++i) {
        const SPileRow& r = g_PileDeadReaction.d1Rows[i];
        rows[i][0] = r.x;
        rows[i][1] = r.P;
        rows[i][2] = r.y;
        rows[i][3] = r.R;
    }
    pileFigure(c, {g_PileDeadReaction.d1Pile, count, &rows[0][0], kFigureStride, kPileRowCapacity},
               kMiscFigureMode);

    const std::string line = UnitLabelLineLoad(0);
    const std::string headers[] = {"x", "P_d", "y", "R_d1", "m", line, "", line};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (count + 1)));
    for (int i = 0; i < count; ++i) {
        const SPileRow& r = g_PileDeadReaction.d1Rows[i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(r.x), 0), FormatLineLoadValue(r.P, 0),
                                   FormatMetreValue(r.y, 0), FormatLineLoadValue(r.R, 0)});
    }
    cells.insert(cells.end(), {"", "", "", FormatLineLoadValue(miscSum(), 0)});
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, count + 1, headers, cells, 4, 43, 2);
    c.page.AdvanceLines(c.y, 1);

    const std::string bracketed = UnitLabelLineLoad(1);
    legendLine(c, "x", "：荷重載荷位置（m）");
    legendLine(c, "P_d", "：主桁反力" + bracketed);
    legendLine(c, "y", "：影響線縦距");
    legendLine(c, "R_d1", "：雑荷重および主桁自重による中間杭の最大反力" + bracketed);
    trailingBlank(c, words);
}

void PrintPileDeadReactionSelfWeight(PrintItemContext& c, const int* words) {
    numberedBlock(c, sectionIndex(words), "）桁受け自重による中間杭の最大反力");
    const int count = selfWeightRowCount();
    double rows[kSelfWeightRowCapacity][kFigureStride] = {};
    for (int i = 0; i < count; ++i)
        std::copy(g_PileDeadReaction.d2Rows[i], g_PileDeadReaction.d2Rows[i] + kFigureStride, rows[i]);
    pileFigure(c, {g_PileDeadReaction.d2Pile, count, &rows[0][0], kFigureStride, kSelfWeightRowCapacity},
               kSelfWeightFigureMode);

    const std::string headers[] = {"荷重載荷位置", "W_d3", "a", "R_d2", "m", UnitLabelLineLoad(0), "m",
                                   UnitLabelForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (count + 1)));
    for (int i = 0; i < count; ++i) {
        const double* r = g_PileDeadReaction.d2Rows[i];
        cells.insert(cells.end(), {CPrintPage::FormatPrintAbsRange(r[0], r[1]), FormatLineLoadValue(r[2], 0),
                                   FormatMetreValue(r[3], 0), FormatForceValue(r[4], 0)});
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(selfWeightSum(), 0)});
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, count + 1, headers, cells, 4, 41, 2);
    c.page.AdvanceLines(c.y, 1);

    legendLine(c, "W_d3", "：桁受け自重" + UnitLabelLineLoad(1));
    legendLine(c, "a", "：分布下の面積（m）");
    legendLine(c, "R_d2", "：杭反力" + UnitLabelForce(1));
    trailingBlank(c, words);
}

void PrintPileDeadReactionTotal(PrintItemContext& c, const int* words) {
    numberedBlock(c, sectionIndex(words), "）死荷重による中間杭の最大反力");
    // The parts are summed from their rows, not read from the stored total.
    const double d1 = miscSum();
    const double d2 = selfWeightSum();
    const char* const symbols[] = {"R_d1", "R_d2", "R_d"};
    const double values[] = {d1, d2, d1 + d2};
    summaryGrid(c, symbols, values, 3);
    const std::string force = UnitLabelForce(1);
    legendLine(c, "R_d1", "：雑荷重および主桁自重による中間杭の最大反力" + force);
    legendLine(c, "R_d2", "：桁受け自重による中間杭の最大反力" + force);
    legendLine(c, "R_d", "：死荷重による中間杭の最大反力" + force);
    formulaLine(c, "　R_d` ＝ R_d1`＋R_d2");
    trailingBlank(c, words);
}

void PrintPileMaxReactionSummary(PrintItemContext& c, const int* words) {
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "中間杭の最大反力", subsectionIndex(words), 2);
    const SPileReactionResults& r = g_PileReactionResults;
    const char* const symbols[] = {"R_d", "R_l", "R_i", "R_max"};
    const double values[] = {r.deadReaction, r.liveReaction, r.impactReaction, r.maxReaction};
    summaryGrid(c, symbols, values, 4);
    const std::string force = UnitLabelForce(1);
    legendLine(c, "R_d", "：死荷重による中間杭の最大反力" + force);
    legendLine(c, "R_l", "：活荷重による中間杭の最大反力" + force);
    legendLine(c, "R_i", "：衝撃係数による中間杭の最大反力" + force);
    legendLine(c, "R_max", "：中間杭の最大反力" + force);
    trailingBlank(c, words);
}

void PrintPileLiveSummary(PrintItemContext& c, const int* words) {
    // The list numbers the entry by section and subsection; the summary wants
    // the subsection in the low half and the piles' reaction (effect 2) above.
    constexpr unsigned kPileReactionEffect = 2u << 16;
    const unsigned subsection = static_cast<unsigned>(words[0]) >> 16;
    LiveLoadPrint::PrintLiveSummary(c, static_cast<int>(subsection | kPileReactionEffect), words[1]);
}
