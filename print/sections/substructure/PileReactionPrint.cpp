#include "print/sections/substructure/PileReactionPrint.h"

#include "print/sections/substructure/SubstructurePrintParts.h"

#include "content/sections/PileReactionContent.h"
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
constexpr int kFigureStride = 4;
constexpr int kSelfWeightRows = 10;   // the rows of the self-weight record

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

} // namespace

void PrintPileReactionTitle(PrintItemContext& c, const int*) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

void PrintPileDeadReactionMisc(PrintItemContext& c, const int* words) {
    c.page.PrintText(c.dc, c.x8, c.y, "②雑荷重及び主桁自重による中間杭の最大反力", 2);
    const int count = PileDeadMiscRowCount();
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
    cells.insert(cells.end(), {"", "", "", FormatLineLoadValue(PileDeadMiscSum(), 0)});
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
    const int count = PileDeadSelfWeightRowCount();
    double rows[kSelfWeightRows][kFigureStride] = {};
    for (int i = 0; i < count; ++i)
        std::copy(g_PileDeadReaction.d2Rows[i], g_PileDeadReaction.d2Rows[i] + kFigureStride, rows[i]);
    pileFigure(c, {g_PileDeadReaction.d2Pile, count, &rows[0][0], kFigureStride, kSelfWeightRows},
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
    cells.insert(cells.end(), {"", "", "", FormatForceValue(PileDeadSelfWeightSum(), 0)});
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, count + 1, headers, cells, 4, 41, 2);
    c.page.AdvanceLines(c.y, 1);

    legendLine(c, "W_d3", "：桁受け自重" + UnitLabelLineLoad(1));
    legendLine(c, "a", "：分布下の面積（m）");
    legendLine(c, "R_d2", "：杭反力" + UnitLabelForce(1));
    trailingBlank(c, words);
}

void PrintPileLiveSummary(PrintItemContext& c, const int* words) {
    // The list numbers the entry by section and subsection; the summary wants
    // the subsection in the low half and the piles' reaction (effect 2) above.
    constexpr unsigned kPileReactionEffect = 2u << 16;
    const unsigned subsection = static_cast<unsigned>(words[0]) >> 16;
    LiveLoadPrint::PrintLiveSummary(c, static_cast<int>(subsection | kPileReactionEffect), words[1]);
}
