/*
 * Prints the main-girder and intermediate-pile reactions of the live loads: a summary per load
 * case, the influence figure across the girders, the loads along the governing girder, and the
 * pile's own reaction. The item functions decode kind, direction and component from the entry's
 * words and mostly read their numbers through ReactionCaseViewOf. g_CurrentCheck selects girder
 * supports or piles, so both chapters share the same functions. Output runs down the page through
 * c.y. RegisterReactionPrint binds these items together with those of the arbitrary loads.
 */
#include "print/sections/substructure/LiveReactionPrint.h"

#include "print/sections/substructure/FreeReactionPrint.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include "data/DesignCodes.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/LiveLoadPrint.h"
#include "content/sections/ReactionCaseView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace substructure_print;

namespace {

constexpr int kSupportCheck = 2;
constexpr int kPileCheck = 3;
// Kind number of the arbitrary loads in the summary. Their results lie in a record of their own,
// not in the array of live-load cases.
constexpr int kArbitraryKind = 12;
constexpr int kPileReactionKinds = 20;   // item 33: 20 + kind
constexpr int kFirstTableRows = 26;      // a long train continues in a second table
constexpr int kContinuedColumn = 55;

// The clamp keeps the per-girder loops inside arrays of kMaxGirders entries.
int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }
bool inRange(int v, int n) { return v >= 0 && v < n; }
// Any nonzero fourth word means the second load of an L load, so the result can index arrays of
// two. The summary item does not use this: its fourth word holds two presence flags.
int componentOf(const int* words) { return words[3] != 0 ? 1 : 0; }

// A check outside the selection table counts as detailed output and is not used as an index.
// Callers just distinguish zero from nonzero.
int detailOutput(const PrintItemContext& c) {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kDesignCheckCount)
        return 1;
    return c.document.m_itemSelection[check].headingOption;
}

const char* briefCaseText(int effect) {
    return effect == 0 ? "最大曲げモーメントが生じ、その時の主桁反力" : "最大せん断力が生じ、その時の主桁反力";
}

// x is a copy, so the caller's column stays put while c.y itself moves on.
void markupLine(PrintItemContext& c, int x, const std::string& text, int lines) {
    c.page.PrintMarkupText(c.dc, &x, c.y, text.c_str(), lines, 1, 0);
}

// The case line under a caption: with detailed output off it stands on the
// caption's blank line.
void caseLine(PrintItemContext& c, int effect, bool unnumbered) {
    // The brief text has no number, so the unnumbered flag plays no part in this form.
    if (detailOutput(c) == 0) {
        *c.y -= c.page.LineHeight();
        c.page.PrintText(c.dc, c.x8, c.y, briefCaseText(effect), 2);
        return;
    }
    // Callers set the flag for effect 1 alone, which is why the text of case 1 is fixed here.
    if (unnumbered) {
        c.page.PrintText(c.dc, c.x8, c.y, ReactionCaseText(1), 2);
        return;
    }
    c.page.PrintText(c.dc, c.x8, c.y, std::string(effect == 0 ? "①" : "②") + ReactionCaseText(effect), 2);
}

// Column and width of a figure by the number of loads it shows.
struct FigureBox {
    int column;
    int width;
};

// The more loads, the wider the figure and the further left it starts: 6 loads give column 12 and
// width 35, 7 give 10 and 50, 16 give 10 and 70, and 21 give 8 and 90.
FigureBox figureBox(int loads) {
    if (loads <= 6)
        return {12, 35};
    if (loads <= 15)
        return {10, 50};
    if (loads <= 20)
        return {10, 70};
    return {8, 90};
}

// Joins base and subscript with the underscore of the page markup, as in P_l1. Without a subscript
// the underscore is dropped too.
std::string symbolText(const PerGirderColumns& columns, int j) {
    std::string s = columns.base[j];
    if (!columns.subscript[j].empty())
        s += "_" + columns.subscript[j];
    return s;
}

// A value table of four columns at column 8 with its Σ row (layout 43 or
// 41), or split into two side by side for a long train.
void detailTable(PrintItemContext& c, const std::array<std::string, 8>& headers, std::vector<std::string>& cells,
                 int rows, int layout, bool split) {
    // Cells hold four texts per load plus four for the total row, while rows counts the loads
    // alone. Splitting requires more than 26 loads, because the first 104 cells are cut off
    // without a further test.
    if (!split) {
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows + 1, headers, cells, 4, layout, 2);
        return;
    }
    // Rows 1 to 26 on the left; the rest and the total on the right from
    // the same top line, numbered on from 27; y goes on under the taller.
    const int top = *c.y;
    // With 30 loads there are 31 rows or 124 cells: 104 go to the left table and 20 to the right
    // one, which are the 5 rows given by 30 - 26 + 1.
    const std::vector<std::string> head(cells.begin(), cells.begin() + 4 * kFirstTableRows);
    const std::vector<std::string> tail(cells.begin() + 4 * kFirstTableRows, cells.end());
    // Both tables get their own copy of the top line, so printing the left one does not push the
    // right one down.
    int left = top;
    c.shared.PrintValueTable(c.dc, c.page, c.x8, &left, kFirstTableRows, headers, head, 4, 10, 2);
    int right = top;
    c.shared.PrintValueTable(c.dc, c.page, c.page.GetColumnX(kContinuedColumn), &right, rows - kFirstTableRows + 1,
                             headers, tail, 4, 44, 2);
    *c.y = std::max(left, right);
}

// The N-th girder's total: check 2 the recorded reaction of the slot, check
// 3 the sum of the printed shares.
double detailTotal(const ReactionCaseView& v, int slot, double sum) {
    // In check 2 the sum passed in is ignored. The slot is clamped to the three recorded totals.
    return g_CurrentCheck == kSupportCheck ? v.totals[std::clamp(slot, 0, 2)] : sum;
}

} // namespace

// ---------------------------------------------------------------------------
// Item 25

void PrintMainGirderReactionSummary(PrintItemContext& c, const int* words) {
    // Prints one table per effect, maximum moment first and then maximum shear, with a row for
    // every girder. The fourth word tells in its two halves which of the effects are present.
    const int counter = subsectionIndex(words);
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const bool present[2] = {LowHalf(words[3]) != 0, HighHalf(words[3]) != 0};
    // Kind may be one past the ordinary cases' last use, since 12 stands for the arbitrary loads;
    // anything beyond would index outside the records and gives the trailing blank alone.
    if (!inRange(kind, kArbitraryKind + 1) || !inRange(direction, kLoadingDirectionCount)) {
        trailingBlank(c, words);
        return;
    }
    if (counter == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "主桁反力", sectionIndex(words), 2);
    const bool detail = detailOutput(c) != 0;
    const bool onPiles = GirdersAbovePiles() != 0;
    const bool arbitrary = kind == kArbitraryKind;
    const int girders = girderCount();
    const std::string f = UnitLabelForce(0);
    const std::string bracketed = UnitLabelForce(1);
    bool first = true;
    for (int effect = 0; effect < 2; ++effect) {
        if (!present[effect])
            continue;
        // True when the shear case opens the entry and the girders rest on piles. There is then no
        // moment case before it, so the case line carries no ① or ②.
        const bool unnumbered = first && effect == 1 && onPiles;
        // Detailed output has one caption, above the first table. Brief output has one per effect:
        // the first takes the counter, or -1 when unnumbered, and the second takes its effect
        // number.
        if (first)
            LiveLoadPrint::PrintLoadCaseCaption(c, ReactionCaptionKind(kind), unnumbered && !detail ? -1 : counter,
                                                direction, effect, 0);
        else if (!detail)
            LiveLoadPrint::PrintLoadCaseCaption(c, ReactionCaptionKind(kind), effect, direction, effect, 0);
        caseLine(c, effect, unnumbered);
        first = false;

        std::vector<std::string> headers;
        std::vector<std::string> cells;
        int columns = 0;
        if (arbitrary) {
            // Symbols first, then a unit for each of them. The six values, dead load included,
            // come ready from girderTotals, so the column order must match that array.
            headers = {"P_d", "P_p", "P_w", "P_x", "P_y", "P", f, f, f, f, f, f};
            columns = 6;
            const SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[effect].freeLoads;
            for (int g = 0; g < girders; ++g)
                for (int j = 0; j < columns; ++j)
                    cells.push_back(FormatForceValue(r.girderTotals[g][j], 0));
        } else {
            const SGirderSupportCase& record = g_GirderSupportResults.effect[effect].cases[direction][kind];
            // The impact factor depends on direction and kind but not on the girder, so its text
            // is made once and repeated in the rows. It is read from the settings of check 2.
            const std::string i =
                CPrintPage::FormatPrintValue("%5.2lf", g_LiveLoadSettings[kSupportCheck].impact[direction][kind]);
            if (halvane::codes::isLLoad(kind)) {
                // An L load shows its two partial reactions before their sum, which makes seven
                // columns instead of five. The empty unit belongs to the factor i.
                headers = {"P_d", "P_l1", "P_l2", "P_l", "i", "P_i", "P", f, f, f, f, "", f, f};
                columns = 7;
            } else {
                headers = {"P_d", "P_l", "i", "P_i", "P", f, f, "", f, f};
                columns = 5;
            }
            for (int g = 0; g < girders; ++g) {
                const double* r = record.girderReactions[g];
                // The dead load comes from its own record and i from the settings. The case record
                // supplies the rest in order: five values for an L load (P_l1, P_l2, P_l, P_i, P),
                // three for other kinds (P_l, P_i, P).
                cells.push_back(FormatForceValue(g_GirderSupportDeadLoads.total[g], 0));
                if (halvane::codes::isLLoad(kind))
                    cells.insert(cells.end(), {FormatForceValue(r[0], 0), FormatForceValue(r[1], 0),
                                               FormatForceValue(r[2], 0), i, FormatForceValue(r[3], 0),
                                               FormatForceValue(r[4], 0)});
                else
                    cells.insert(cells.end(),
                                 {FormatForceValue(r[0], 0), i, FormatForceValue(r[1], 0), FormatForceValue(r[2], 0)});
            }
        }
        // The row count is the number of girders, as this table has no total row.
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, girders, headers, cells, columns, 8, 2);
        c.page.AdvanceLines(c.y, 1);
        if (effect == 0)
            continue;
        // The legend follows the maximum-shear case only.
        legendLine(c, "P_d", "：死荷重による主桁反力" + bracketed);
        if (arbitrary) {
            legendLine(c, "P_p", "：集中荷重による主桁反力" + bracketed);
            legendLine(c, "P_w", "：等分布荷重による主桁反力" + bracketed);
            legendLine(c, "P_x", "：ｘ方向に変化する分布荷重による主桁反力" + bracketed);
            legendLine(c, "P_y", "：ｙ方向に変化する分布荷重による主桁反力" + bracketed);
            legendLine(c, "P", "：主桁反力" + bracketed);
            formulaLine(c, "　P ＝ P_d`＋P_p`＋P_w`＋P_x`＋P_y");
            continue;
        }
        // The old L load is a line load plus a uniform load, the A and B types are two uniform
        // loads, so P_l1 and P_l2 are explained differently. Other kinds have neither column.
        if (kind == LiveLoadKind::kLLoadOld) {
            legendLine(c, "P_l1", "：線荷重pによる主桁反力" + bracketed);
            legendLine(c, "P_l2", "：等分布荷重qによる主桁反力" + bracketed);
        } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
            legendLine(c, "P_l1", "：荷重q_1`による主桁反力" + bracketed);
            legendLine(c, "P_l2", "：荷重q_2`による主桁反力" + bracketed);
        }
        legendLine(c, "P_l", "：活荷重による主桁反力" + bracketed);
        legendLine(c, "i", "：衝撃係数");
        legendLine(c, "P_i", "：衝撃係数による主桁反力" + bracketed);
        legendLine(c, "P", "：主桁反力" + bracketed);
        formulaLine(c, "　P ＝ P_d`＋P_l`＋P_i");
    }
    trailingBlank(c, words);
}

// ---------------------------------------------------------------------------
// Items 26 and 31

void PrintLiveReactionInfluence(PrintItemContext& c, const int* words) {
    // The same function serves both checks. The pile check knows no moment and shear cases, so
    // effect is fixed at 0 there.
    const bool support = g_CurrentCheck == kSupportCheck;
    const int counter = subsectionIndex(words);
    const int effect = support ? effectOf(words) : 0;
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int component = componentOf(words);
    ReactionCaseView record;
    if (!ReactionCaseViewOf(g_CurrentCheck, effect, direction, kind, record)) {
        trailingBlank(c, words);
        return;
    }
    const bool onPiles = GirdersAbovePiles() != 0;
    const bool detail = detailOutput(c) != 0;

    // The title goes above the first entry's first load. With girders on piles an entry of effect
    // 1 may be that first one, so it is let through as well.
    if (counter == 0 && component == 0 && (effect == 0 || onPiles))
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y,
                                      support ? "活荷重による主桁反力" : "活荷重による中間杭の最大反力",
                                      sectionIndex(words), 2);
    // The second load of an L load is an entry of its own without caption.
    if (component == 0) {
        if (!support) {
            LiveLoadPrint::PrintLoadCaseCaption(c, ReactionCaptionKind(kind), counter, direction, effect, 2);
        } else {
            // Effect 0 gets a caption in either form. Effect 1 gets one in detailed output just on
            // piles; in brief output it gets one numbered 1, or unnumbered (-1) on piles. In the
            // remaining case the line from caseLine alone separates it from effect 0.
            if (effect == 0 || (onPiles && detail))
                LiveLoadPrint::PrintLoadCaseCaption(c, ReactionCaptionKind(kind), counter, direction, effect, 0);
            else if (!detail)
                LiveLoadPrint::PrintLoadCaseCaption(c, ReactionCaptionKind(kind), onPiles ? -1 : effect, direction,
                                                    effect, 0);
            caseLine(c, effect, effect == 1 && onPiles);
        }
    }
    if (kind == LiveLoadKind::kLLoadOld)
        c.page.PrintText(c.dc, c.x8, c.y, component == 0 ? "線荷重pによる主桁反力" : "等分布荷重qによる主桁反力", 2);
    else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB)
        markupLine(c, c.x8, component == 0 ? "等分布荷重p_1`による主桁反力" : "等分布荷重p_2`による主桁反力", 2);
    c.page.PrintText(c.dc, c.x8, c.y, support ? "ａ）主桁反力影響値" : "①　主桁反力影響値", 1);

    // The second load of an L load, loaded parallel only, keeps its
    // influence values in the orthogonal slot.
    ReactionCaseView across;
    // The second load of a parallel case (direction 0, component 1) thus reads slot 1. The min
    // keeps the index at 1 if the direction is already 1.
    const bool known = ReactionCaseViewOf(g_CurrentCheck, effect, std::min(direction + component, 1), kind, across);
    // If the influence values are not available, the box for a single load is still reserved and
    // captioned, and the table below keeps its place.
    const FigureBox box = figureBox(known ? CountInfluenceValues(across.acrossValues) : 1);
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(box.column), c.y, box.width, 8);
    if (known) {
        FigureSetup figure(c.dc);
        PaintLiveReactionInfluence(c.dc, figure.page(), rect, across.acrossPositions, across.acrossValues, kind,
                                   direction);
    }
    figureCaption(c, rect, "主桁直角方向");
    c.page.AdvanceLines(c.y, 2);
    // Receives the entry's own direction, not the shifted slot used for the figure; the component
    // is passed separately.
    PrintLiveReactionPerGirderTable(c, c.x8, kind, effect, direction, component);

    // The two columns each combine a pair of the four loads q_1 to q_4. Which loads form a pair
    // depends on the direction, so the explanation changes with it.
    if (kind == LiveLoadKind::kTruckWork) {
        const std::string unit = UnitLabelLineLoad(1);
        c.page.AdvanceLines(c.y, 1);
        markupLine(c, c.x12, (direction == 0 ? "Q_1` ：q_1`,q_2`による主桁反力" : "Q_1` ：q_1`,q_3`による主桁反力") + unit,
                   1);
        markupLine(c, c.x12, (direction == 0 ? "Q_2` ：q_3`,q_4`による主桁反力" : "Q_2` ：q_2`,q_4`による主桁反力") + unit,
                   1);
    }
    trailingBlank(c, words);
}

// Needs no code of its own, because g_CurrentCheck already switches texts and data to the pile.
void PrintPileLiveReactionInfluence(PrintItemContext& c, const int* words) { PrintLiveReactionInfluence(c, words); }

// Draws a table with the girder number and up to kMax value columns, which LivePerGirderColumns
// chooses. A kind of 20 or more asks for the pile check's results: 23 reads kind 3 of check 3,
// whatever the current check is.
void PrintLiveReactionPerGirderTable(PrintItemContext& c, int x, int kind, int effect, int direction,
                                     int component) {
    // Gets the kind with its offset of 20 still on, unlike the view lookup below, so the columns
    // can differ for the pile table.
    const PerGirderColumns columns = LivePerGirderColumns(kind, direction, component);
    const int girders = girderCount();
    const bool pileReactions = kind >= kPileReactionKinds;
    ReactionCaseView v;
    const bool known = ReactionCaseViewOf(pileReactions ? kPileCheck : g_CurrentCheck, effect, direction,
                                          pileReactions ? kind - kPileReactionKinds : kind, v);
    const int q = columns.count;
    constexpr int kWidths[PerGirderColumns::kMax + 1] = {8, 12, 12, 12, 12, 12, 12};
    // One column more than q for the girder number, and two rows more than the girders for symbol
    // and unit.
    c.page.BeginTable(c.dc, x, c.y, kWidths, q + 1, girders + 2, 1);
    for (int j = 1; j <= q; ++j)
        c.page.DrawTableColumnRule(c.dc, j, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "主桁No", CPrintPage::kCellCentre, 0, 0);
    const std::string unit = columns.forceUnit ? UnitLabelForce(0) : UnitLabelLineLoad(0);
    for (int j = 0; j < q; ++j) {
        c.page.PrintTableCell(c.dc, j + 1, 0, symbolText(columns, j), CPrintPage::kCellMarkupCentre, 0, 0);
        // An empty unit text leaves the cell undrawn.
        if (!unit.empty())
            c.page.PrintTableCell(c.dc, j + 1, 1, unit, CPrintPage::kCellCentre, 0, 0);
    }
    for (int g = 0; g < girders; ++g) {
        c.page.PrintTableCell(c.dc, 0, g + 2, CPrintPage::FormatPrintInt("%2d", g + 1), CPrintPage::kCellCentre, 0, 0);
        for (int j = 0; j < q; ++j) {
            // Without a record the table is still drawn in full, and LivePerGirderValue is told so
            // by a null view.
            const double value = LivePerGirderValue(known ? &v : nullptr, columns, pileReactions, g, j);
            // The formatter has to follow the same flag as the unit in the heading, or numbers and
            // unit would disagree.
            c.page.PrintTableCell(c.dc, j + 1, g + 2,
                                  columns.forceUnit ? FormatForceValue(value, 0) : FormatLineLoadValue(value, 0),
                                  CPrintPage::kCellCentre, 0, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Items 27 and 32

void PrintLiveReactionNthGirder(PrintItemContext& c, const int* words) {
    // Prints heading and figure for the girder recorded as governing, then hands over to one of
    // three detail tables. The trailing blank is printed here, so the detail functions must not
    // add one.
    const bool support = g_CurrentCheck == kSupportCheck;
    const int effect = support ? effectOf(words) : 0;
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int component = componentOf(words);
    ReactionCaseView v;
    if (!ReactionCaseViewOf(g_CurrentCheck, effect, direction, kind, v)) {
        trailingBlank(c, words);
        return;
    }
    // Each of an L load's two loads has its own governing girder, so the number is picked by
    // component.
    c.page.PrintText(c.dc, c.x8, c.y,
                     std::string(support ? "ｂ）" : "②　") + std::string(ReportSectionNumber(v.nthGirder[component])) +
                         "本目の主桁反力",
                     1);
    // These two crawler positions in direction 0 get a figure 8 lines high instead of 13.
    const bool lowFigure =
        direction == 0 && (kind == LiveLoadKind::kCrawlerFront || kind == LiveLoadKind::kCrawlerOblique);
    const FigureBox box = figureBox(v.loadCount[component]);
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(box.column), c.y, box.width, lowFigure ? 8 : 13);
    {
        FigureSetup figure(c.dc);
        PaintNthGirderLiveLoad(c.dc, figure.page(), rect, v.spanPresent, v.alongRows, v.counts, kind, direction,
                               component, v.supportCase);
    }
    figureCaption(c, rect, "主桁方向");
    c.page.AdvanceLines(c.y, 2);

    // The shape of the load decides the table: point loads, uniform stretches or stretches with
    // different end intensities. The detail functions look the case up again from the same
    // arguments instead of receiving the view.
    switch (NthGirderDetailOf(kind, direction, component, GetDesignSelector(4) != 0)) {
    case NthGirderDetail::Concentrated: PrintReactionConcentratedDetail(c, kind, direction, effect, component); break;
    case NthGirderDetail::Distributed: PrintReactionDistributedDetail(c, kind, direction, effect, component); break;
    case NthGirderDetail::Trapezoid: PrintReactionTrapezoidDetail(c, kind, direction, effect, component); break;
    }
    trailingBlank(c, words);
}

void PrintPileLiveReactionNthGirder(PrintItemContext& c, const int* words) { PrintLiveReactionNthGirder(c, words); }

// Lists point loads with position, load, ordinate and reaction, closed by the total. For the T
// load of type B it goes on to show the total multiplied by the increase factor.
void PrintReactionConcentratedDetail(PrintItemContext& c, int kind, int direction, int effect, int component) {
    ReactionCaseView v;
    if (!ReactionCaseViewOf(g_CurrentCheck, effect, direction, kind, v))
        return;
    using namespace LiveLoadKind;
    // Relies on the crawler kinds having consecutive numbers. They are labelled Q, the other kinds
    // P.
    const bool crane = kind >= kCrawlerTravel && kind <= kCrawlerOblique;
    // Kinds that have no point loads leave before anything is printed.
    if (!crane && kind != kTLoadOld && kind != kTLoadA && kind != kTLoadB && kind != kTruckTravel && kind != kLLoadOld)
        return;
    const char* load = crane ? "Q" : "P";
    const char* reaction = kind == LiveLoadKind::kLLoadOld ? "P_l1" : "P_l";
    // Selects the recorded total for check 2. For the B type, slot 1 is the sum before the
    // increase and slot 0 the increased one, used further down; for the old L load, slot 1 is the
    // line load's share.
    const int slot = kind == LiveLoadKind::kTLoadB || kind == LiveLoadKind::kLLoadOld ? 1 : 0;
    const int n = v.loadCount[std::clamp(component, 0, 1)];
    const std::string f = UnitLabelForce(0);
    const std::array<std::string, 8> headers = {"x", load, "y", reaction, "m", f, "", f};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // A row starts with position, load, ordinate and reaction. The rows of an old L load carry
        // the uniform load's numbers behind these four.
        const double* e = v.alongRows[i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(e[0]), 0), FormatForceValue(e[1], 0),
                                   FormatMetreValue(e[2], 0), FormatForceValue(e[3], 0)});
        sum += e[3];
    }
    const double total = detailTotal(v, slot, sum);
    cells.insert(cells.end(), {" ", " ", " ", FormatForceValue(total, 0)});
    // The test for more than 26 loads also meets what detailTable needs for splitting. Kinds after
    // the B type stay in one table however many loads they have.
    detailTable(c, headers, cells, n, 43, kind <= LiveLoadKind::kTLoadB && n > kFirstTableRows);
    c.page.AdvanceLines(c.y, 1);

    const std::string bracketed = UnitLabelForce(1);
    legendLine(c, "x", "：荷重載荷位置（m）");
    legendLine(c, load, "：荷重強度" + bracketed);
    legendLine(c, "y", "：縦距");
    legendLine(c, reaction, "：主桁反力" + bracketed);
    if (kind != LiveLoadKind::kTLoadB)
        return;

    // The T load of the B standard: the girder's reaction times the
    // increase factor of the check and direction.
    const int check = g_CurrentCheck;
    // The factor is kept per check and direction; an index outside that table gives 0 instead of
    // reading past it.
    const double k = inRange(check, kLiveLoadCheckCount) && inRange(direction, 2)
                         ? g_TLoads[2].increaseFactor[check][direction]
                         : 0.0;
    const bool si = g_UnitSystem == 1;
    // Check 2 prints the recorded result. The pile check multiplies here and rounds to the printed
    // decimals: 123.456 times 1.1 is 135.8016, which becomes 135.80 in SI units and 135.802
    // otherwise.
    const double factored = check == kSupportCheck ? v.totals[0] : RoundToDecimals(total * k, si ? 2 : 3);
    c.page.AdvanceLines(c.y, 1);
    {
        // The symbol is printed with a copy of y, so that the formula follows on the same line.
        int y = *c.y;
        c.page.PrintSubscriptText(c.dc, c.x12, &y, "P_l", 0);
    }
    formulaLine(c, "＝ ΣP_l`･k");
    c.page.PrintText(c.dc, c.x16, c.y, CPrintPage::FormatPrintValues2(si ? "＝ %.2lf×%.3lf" : "＝ %.3lf×%.3lf", total, k),
                     1);
    c.page.PrintText(c.dc, c.x16, c.y, CPrintPage::FormatPrintValue(si ? "＝ %7.2lf kN" : "＝ %7.3lf tf", factored), 1);
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintText(c.dc, c.x16, c.y, "k：断面力に掛ける割増し係数", 1);
}

// Lists uniform stretches with range, intensity, area under the influence line and reaction. Kind
// and component decide where these five numbers begin in a row and which recorded total closes the
// table.
void PrintReactionDistributedDetail(PrintItemContext& c, int kind, int direction, int effect, int component) {
    ReactionCaseView v;
    if (!ReactionCaseViewOf(g_CurrentCheck, effect, direction, kind, v))
        return;
    // The defaults suit the crawlers and working trucks, whose rows hold one load from index 0 and
    // whose total is in slot 0.
    int offset = 0;
    const char* load = "Q";
    const char* reaction = "P_l";
    int slot = 0;
    if (kind == LiveLoadKind::kLLoadOld) {
        // Skips the four numbers of the line load, so the uniform load is read from indices 4 to
        // 8.
        offset = 4;
        reaction = "P_l2";
        slot = 2;
    } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
        // Both loads share a row: the first lies at indices 0 to 4, the second at 5 to 9. For the
        // second, the intensity is therefore at 7 and the reaction at 9. Their totals are in slots
        // 1 and 2, as for the old L load.
        offset = component == 1 ? 5 : 0;
        load = "P";
        reaction = component == 1 ? "P_l2" : "P_l1";
        // Of the kinds left, those from crawler travel to truck work have uniform stretches. The
        // travelling truck lies between them but consists of point loads, so it is taken out by
        // name.
        slot = component == 1 ? 2 : 1;
    } else if (kind < LiveLoadKind::kCrawlerTravel || kind > LiveLoadKind::kTruckWork ||
               kind == LiveLoadKind::kTruckTravel) {
        return;
    }
    const int n = v.loadCount[std::clamp(component, 0, 1)];
    const std::string line = UnitLabelLineLoad(0);
    const std::array<std::string, 8> headers = {"荷重載荷位置", load, "a", reaction, "m", line, "m", UnitLabelForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* e = v.alongRows[i] + offset;
        cells.insert(cells.end(), {CPrintPage::FormatPrintAbsRange(e[0], e[1]), FormatLineLoadValue(e[2], 0),
                                   FormatMetreValue(e[3], 0), FormatForceValue(e[4], 0)});
        sum += e[4];
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(detailTotal(v, slot, sum), 0)});
    // Layout 41 is the one for ranges, and these tables are never split.
    detailTable(c, headers, cells, n, 41, false);
    c.page.AdvanceLines(c.y, 1);
    legendLine(c, load, "：荷重強度" + UnitLabelLineLoad(1));
    legendLine(c, "a", "：分布下の面積（m）");
    legendLine(c, reaction, "：主桁反力" + UnitLabelForce(1));
}

// Differs from the uniform table in the fourth column, which is the end intensity and not a
// length, and so is formatted as a line load. Kinds are not filtered here: the choice made by
// NthGirderDetailOf is relied on.
void PrintReactionTrapezoidDetail(PrintItemContext& c, int kind, int direction, int effect, int component) {
    ReactionCaseView v;
    if (!ReactionCaseViewOf(g_CurrentCheck, effect, direction, kind, v))
        return;
    const int n = v.loadCount[std::clamp(component, 0, 1)];
    const std::string line = UnitLabelLineLoad(0);
    const std::array<std::string, 8> headers = {"荷重載荷位置", "Q_s", "Q_e", "P_l", "m", line, line, UnitLabelForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* e = v.alongRows[i];
        cells.insert(cells.end(), {CPrintPage::FormatPrintAbsRange(e[0], e[1]), FormatLineLoadValue(e[2], 0),
                                   FormatLineLoadValue(e[3], 0), FormatForceValue(e[4], 0)});
        sum += e[4];
    }
    // The total is taken from slot 0 whatever the component.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(detailTotal(v, 0, sum), 0)});
    detailTable(c, headers, cells, n, 41, false);
    c.page.AdvanceLines(c.y, 1);
    legendLine(c, "Q_s", "：載荷開始点における荷重強度" + UnitLabelLineLoad(1));
    legendLine(c, "Q_e", "：載荷終了点における荷重強度" + UnitLabelLineLoad(1));
    legendLine(c, "P_l", "：主桁反力" + UnitLabelForce(1));
}

// ---------------------------------------------------------------------------
// Items 33 and 34

void PrintLiveReactionTable(PrintItemContext& c, const int* words) {
    // Prints the girder reactions that act on the pile line. For an L load the entry of the first
    // load returns without even a trailing blank, because the table after the second load shows
    // both.
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int component = componentOf(words);
    // An L load's pile sections follow its second load only.
    if (halvane::codes::isLLoad(kind) && component == 0)
        return;
    c.page.PrintText(c.dc, c.x8, c.y, "③　主桁反力", 2);
    // The offset of 20 makes the table read the pile check's results; the effect is 0 because that
    // check has a single case.
    PrintLiveReactionPerGirderTable(c, c.x8, kPileReactionKinds + kind, 0, direction, component);
    // The partial reactions need explaining when a second load exists; their wording depends on
    // the old or newer L load.
    if (component == 1) {
        const std::string bracketed = UnitLabelForce(1);
        c.page.AdvanceLines(c.y, 1);
        const bool old = kind == LiveLoadKind::kLLoadOld;
        legendLine(c, "P_l1", (old ? "：線荷重pによる主桁反力" : "：等分布荷重p_1`による主桁反力") + bracketed);
        legendLine(c, "P_l2", (old ? "：等分布荷重qによる主桁反力" : "：等分布荷重p_2`による主桁反力") + bracketed);
        legendLine(c, "P_l", "：活荷重による主桁反力" + bracketed);
    }
    trailingBlank(c, words);
}

// Prints the figure and the table that turns the girder reactions into the pile's reaction. It
// reads the pile record directly and not through a view, so it checks kind and direction itself
// before indexing.
void PrintPileMaxReactionLive(PrintItemContext& c, const int* words) {
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int component = componentOf(words);
    if (halvane::codes::isLLoad(kind) && component == 0)
        return;
    if (!inRange(kind, kLiveLoadKindCount) || !inRange(direction, kLoadingDirectionCount)) {
        trailingBlank(c, words);
        return;
    }
    const SPileReactionCase& record = g_PileReactionResults.cases[direction][kind];
    // The clamped count serves the painter, the table and the sum alike, so none of them goes past
    // the rows the record can hold.
    const int rows = std::clamp(record.pileRowCount, 0, kPileRowCapacity);
    c.page.PrintText(c.dc, c.x8, c.y, "④　活荷重による中間杭の最大反力", 2);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, 35, 13);
    {
        FigureSetup figure(c.dc);
        // The painter gets the rows as a flat run of numbers, beginning at the first x and 4
        // apart. SPileRow must therefore keep its four values together with x in front; a further
        // field would shift the later rows.
        const PileReactionLoads loads{record.governingPile, rows, &record.pileRows[0].x, 4, kPileRowCapacity};
        PaintPileReactionInfluence(c.dc, figure.page(), rect, loads, kind);
    }
    figureCaption(c, rect, "主桁直角方向");
    c.page.AdvanceLines(c.y, 2);

    const std::string f = UnitLabelForce(0);
    const std::array<std::string, 8> headers = {"x", "P_l", "y", "R_l", "m", f, "", f};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (rows + 1)));
    double sum = 0.0;
    for (int i = 0; i < rows; ++i) {
        const SPileRow& r = record.pileRows[i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(r.x), 0), FormatForceValue(r.P, 0),
                                   FormatMetreValue(r.y, 0), FormatForceValue(r.R, 0)});
        // Sums the unrounded reactions, so the total can differ in the last digit from the printed
        // rows added up.
        sum += r.R;
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows + 1, headers, cells, 4, 43, 2);
    c.page.AdvanceLines(c.y, 1);
    const std::string bracketed = UnitLabelForce(1);
    legendLine(c, "x", "：荷重載荷位置（m）");
    legendLine(c, "P_l", "：主桁反力" + bracketed);
    legendLine(c, "y", "：杭反力影響比");
    legendLine(c, "R_l", "：杭反力" + bracketed);
    trailingBlank(c, words);
}

// Binds the summary, the two chapters' influence and girder items, and the two pile tables. The
// pile items have bindings of their own although two of them lead to shared code.
void RegisterLiveReactionPrint(PrintItemTable& table) {
    static constexpr PrintItemBinding kEntries[] = {
        {ReportItem::MainGirderReactionSummary, PrintMainGirderReactionSummary},
        {ReportItem::LiveReactionInfluence, PrintLiveReactionInfluence},
        {ReportItem::LiveReactionNthGirder, PrintLiveReactionNthGirder},
        {ReportItem::PileLiveReactionInfluence, PrintPileLiveReactionInfluence},
        {ReportItem::PileLiveReactionNthGirder, PrintPileLiveReactionNthGirder},
        {ReportItem::LiveReactionTable, PrintLiveReactionTable},
        {ReportItem::PileMaxReactionLive, PrintPileMaxReactionLive},
    };
    table.SetPrintFunctions(kEntries);
}

// One call covers live and arbitrary loads. The two lists name different items, so neither
// overwrites a binding of the other.
void RegisterReactionPrint(PrintItemTable& table) {
    RegisterLiveReactionPrint(table);
    RegisterFreeReactionPrint(table);
}
