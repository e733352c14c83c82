/*
 * Prints the reactions that arbitrary loads cause in the main girders and the intermediate pile.
 * The item functions unpack group, case or girder from the entry's words, take their numbers from
 * ReactionFreeViewOf or straight from g_PileReactionResults, and print downwards by moving c.y.
 * g_CurrentCheck decides whether the support case e counts or the pile check's data is used. The
 * two table functions can be placed at any x, which lets the load list stand beside its figure.
 * RegisterFreeReactionPrint binds the item functions to the print table.
 */
#include "print/sections/substructure/FreeReactionPrint.h"

#include "print/sections/substructure/SubstructurePrintParts.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/sections/SharedPrintSections.h"
#include "content/counts/LineCounters.h"
#include "content/counts/RecordResultCounts.h"
#include "content/sections/ReactionCaseView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace substructure_print;

namespace {

// Value of g_CurrentCheck for the girder supports. The code here tests for this value alone, so
// any other check takes the pile branch.
constexpr int kSupportCheck = 2;
// One past the last load type (0 to 3). It marks the entry that prints the total and must not be
// used as an index into the group arrays.
constexpr int kTotalGroup = 4;
constexpr int kListColumn = 58;

// Indexed by group. The texts open with the closing bracket because the section number is put in
// front of them.
constexpr const char* kGroupTexts[kFreeLoadTypeCount] = {"）集中荷重分", "）等分布荷重分",
                                                         "）Ｘ方向に変化する分布荷重分",
                                                         "）Ｙ方向に変化する分布荷重分"};

// Limits the recorded count to 0 to kMaxGirders, so loops over per-girder arrays stay inside them
// and a table has at least its two heading rows.
int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }

std::string number(int index) { return std::string(ReportSectionNumber(index)); }

// Rows of the group's load list, as the page list counted them.
int loadRows(int group, int e) {
    // The counters read the calculated results through this adapter, so the printed rows agree
    // with the lines reserved for them.
    const RecordResultCounts results;
    const LineCounters counters(nullptr, &results);
    // Check 2 counts the rows of one case e; the pile check has no such case, so e is ignored
    // there.
    const int rows = g_CurrentCheck == kSupportCheck ? counters.CountFreeLoadResultRows(e, group)
                                                     : counters.CountPileFreeLoadResultRows(group);
    // A concentrated load takes one entry of the list, a distributed load two (start and end),
    // which is why the two kinds have different row limits.
    return std::clamp(rows, 0, group == 0 ? kFreeLoadListCapacity : kMaxFreeLoads);
}

// The intermediate pile's total over the groups (check 3).
void printPileTotal(PrintItemContext& c, int counter) {
    // Prints R as a sum of symbols, then as a sum of values, then as the result. The result is the
    // recorded total, not a sum formed here.
    c.page.PrintIndentedText(c.dc, c.y, number(counter) + "）任意荷重による主桁反力合計", 2);
    {
        // Copies of x and y are handed over so that c.y stays on this line and the first formula
        // line starts beside the R.
        int x = c.x12;
        int y = *c.y;
        c.page.PrintMarkupText(c.dc, &x, &y, "R", 0, 1, 0);
    }
    constexpr const char* kSymbols[kFreeLoadTypeCount] = {"R_p", "R_w", "R_x", "R_y"};
    const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    std::string symbols = "＝ ";
    std::string values = "＝ ";
    int parts = 0;
    for (int group = 0; group < kFreeLoadTypeCount; ++group) {
        // Groups without a reaction are left out of both sums. With reactions 12.5, 0, 3.25 and 0
        // the symbols read R_p plus R_x and the values 12.500 plus 3.250.
        if (IsNonZero(r.typeReactions[group]) == 0)
            continue;
        // The plus sign goes before a term once one has been written, so skipped groups leave no
        // stray sign. Both strings are extended in the same pass and stay in step.
        if (parts > 0) {
            symbols += "`＋";
            values += "`＋";
        }
        symbols += kSymbols[group];
        values += CPrintPage::FormatPrintValue("%.3lf", r.typeReactions[group]);
        ++parts;
    }
    const std::string unit = UnitLabelForce(0);
    formulaLine(c, symbols.c_str());
    // With a single term the line of values would just repeat the result below it.
    if (parts >= 2)
        formulaLine(c, (values + " " + unit).c_str());
    formulaLine(c, (CPrintPage::FormatPrintValue("＝ %.3lf", r.total) + " " + unit).c_str());
}

} // namespace

// ---------------------------------------------------------------------------
// Item 35

void PrintFreeReactionInfluence(PrintItemContext& c, const int* words) {
    // In check 2 the third word carries the case e in its low half and the place of the entry
    // within the group in its high half. In the pile check both are taken as 0.
    const bool support = g_CurrentCheck == kSupportCheck;
    const int counter = subsectionIndex(words);
    const int group = HighHalf(words[1]);
    const int e = support ? std::clamp(LowHalf(words[2]), 0, 1) : 0;
    const int position = support ? HighHalf(words[2]) : 0;
    // Has to come before the view is looked up, since 4 is no load group. The total belongs to the
    // pile; in check 2 the entry gives just its trailing blank.
    if (group == kTotalGroup) {
        if (!support)
            printPileTotal(c, counter);
        trailingBlank(c, words);
        return;
    }
    ReactionFreeView v;
    if (!ReactionFreeViewOf(g_CurrentCheck, e, group, v)) {
        trailingBlank(c, words);
        return;
    }
    // The title belongs to the first group's first entry; later groups and the second case go on
    // beneath it.
    if (counter == 0 && position == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y,
                                      support ? "任意荷重による主桁反力" : "任意荷重による中間杭の最大反力",
                                      sectionIndex(words), 2);
    // The two cases of a group share one heading, printed by the entry at position 0.
    if (position == 0)
        c.page.PrintIndentedText(c.dc, c.y, number(counter) + kGroupTexts[group], 2);
    // The circled number follows the position and the text follows e, so a group whose first
    // printed case is e = 1 still begins with ①.
    if (support)
        c.page.PrintText(c.dc, c.x8, c.y, std::string(position == 0 ? "①" : "②") + ReactionCaseText(e), 2);
    c.page.PrintText(c.dc, c.x8, c.y, support ? "ａ）主桁反力影響値" : "①　主桁反力影響値", 1);

    // The load list stands beside the figure from its top line; the section
    // goes on under the taller of the two columns.
    int listBottom = *c.y;
    // The table moves listBottom and leaves c.y at the top line, from which the figure's rectangle
    // is then taken.
    PrintFreeLoadListTable(c, c.page.GetColumnX(kListColumn), &listBottom, group, e);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, 35, 8);
    {
        // The block ends the figure setup's life before the caption and the table are printed.
        FigureSetup figure(c.dc);
        double positions[kFreeLoadListCapacity];
        double values[kFreeLoadListCapacity];
        // The painter works on local copies of the full capacity; the row count passed along tells
        // how many entries belong to loads.
        std::copy_n(v.positions, kFreeLoadListCapacity, positions);
        std::copy_n(v.values, kFreeLoadListCapacity, values);
        PaintFreeReactionInfluence(c.dc, figure.page(), rect, positions, values, group, loadRows(group, e));
    }
    figureCaption(c, rect, "主桁直角方向");
    c.page.AdvanceLines(c.y, 2);
    // Symbol 0 heads the column with P for concentrated loads, symbol 1 with Q for distributed
    // ones.
    PrintReactionPerGirderTable(c, c.x8, v.girderLoads, group == 0 ? 0 : 1);
    *c.y = std::max(*c.y, listBottom);
    trailingBlank(c, words);
}

// Leaves c.y untouched and prints no trailing blank either, so the entry takes no lines.
void PrintFreeNthGirderPlaceholder(PrintItemContext&, const int*) {}

// Looks up the view itself, so a caller needs no view of its own. Without one nothing is drawn and
// y does not move.
void PrintFreeLoadListTable(PrintItemContext& c, int x, int* y, int group, int e) {
    ReactionFreeView v;
    if (!ReactionFreeViewOf(g_CurrentCheck, e, group, v))
        return;
    const int rows = loadRows(group, e);
    // Groups 2 and 3 vary along their length and need a start and an end intensity; the uniform
    // group 1 makes do with one column.
    const bool pair = group >= 2;
    const int columns = pair ? 4 : 3;
    static constexpr int kPoint[] = {4, 9, 9};
    // Group 1 uses the first three widths (31 in total), groups 2 and 3 use all four (40). The
    // range column is as wide as two single values.
    static constexpr int kRange[] = {4, 18, 9, 9};
    // The two extra rows hold symbol and unit. This is the one call that receives y; the cells
    // below are addressed by column and row, not by position.
    c.page.BeginTable(c.dc, x, y, group == 0 ? kPoint : kRange, columns, rows + 2, 1);
    for (int col = 1; col < columns; ++col)
        c.page.DrawTableColumnRule(c.dc, col, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "No", CPrintPage::kCellCentre, 0, 0);
    // Fills both heading rows of a column: the symbol goes through the markup style for its
    // subscript, the unit is plain text.
    const auto head = [&](int col, const char* symbol, const std::string& unit) {
        c.page.PrintTableCell(c.dc, col, 0, symbol, CPrintPage::kCellMarkupCentre, 0, 0);
        c.page.PrintTableCell(c.dc, col, 1, unit, CPrintPage::kCellCentre, 0, 0);
    };
    if (group == 0) {
        head(1, "x", "m");
        head(2, "P_p", UnitLabelForce(0));
    } else {
        head(1, "x_s`～x_e", "m");
        head(2, pair ? "Q_s" : "Q_w", UnitLabelLineLoad(0));
        if (pair)
            head(3, "Q_e", UnitLabelLineLoad(0));
    }
    for (int i = 0; i < rows; ++i) {
        const int r = i + 2;
        c.page.PrintTableCell(c.dc, 0, r, CPrintPage::FormatPrintInt("%2d", i + 1), CPrintPage::kCellCentre, 0, 0);
        if (group == 0) {
            // The position is printed without its sign.
            c.page.PrintTableCell(c.dc, 1, r, FormatWideMetreValue(std::fabs(v.positions[i]), 0),
                                  CPrintPage::kCellCentre, 0, 0);
            c.page.PrintTableCell(c.dc, 2, r, FormatForceValue(v.values[i], 0), CPrintPage::kCellCentre, 0, 0);
            continue;
        }
        // Distributed loads lie in pairs: the third load (i = 2) has its range in positions 4 and
        // 5 and its intensities in values 4 and 5. Group 1 shows the first of the two intensities.
        c.page.PrintTableCell(c.dc, 1, r, CPrintPage::FormatPrintAbsRange(v.positions[2 * i], v.positions[2 * i + 1]),
                              CPrintPage::kCellCentre, 0, 0);
        c.page.PrintTableCell(c.dc, 2, r, FormatLineLoadValue(v.values[2 * i], 0), CPrintPage::kCellCentre, 0, 0);
        if (pair)
            c.page.PrintTableCell(c.dc, 3, r, FormatLineLoadValue(v.values[2 * i + 1], 0),
                                  CPrintPage::kCellCentre, 0, 0);
    }
}

// Reactions must hold a value per girder, up to girderCount(), or be null, in which case the table
// keeps its size and shows zeros. A symbol outside 0 to 2 is pulled to the nearest valid one.
void PrintReactionPerGirderTable(PrintItemContext& c, int x, const double* reactions, int symbol) {
    static constexpr const char* kSymbols[3] = {"P", "Q", "P_l"};
    static constexpr int kWidths[] = {8, 12};
    const int girders = girderCount();
    c.page.BeginTable(c.dc, x, c.y, kWidths, 2, girders + 2, 1);
    c.page.DrawTableColumnRule(c.dc, 1, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "主桁No", CPrintPage::kCellCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 0, kSymbols[std::clamp(symbol, 0, 2)], CPrintPage::kCellMarkupCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, UnitLabelForce(0), CPrintPage::kCellCentre, 0, 0);
    for (int g = 0; g < girders; ++g) {
        c.page.PrintTableCell(c.dc, 0, g + 2, CPrintPage::FormatPrintInt("%2d", g + 1), CPrintPage::kCellCentre, 0, 0);
        c.page.PrintTableCell(c.dc, 1, g + 2, FormatForceValue(reactions != nullptr ? reactions[g] : 0.0, 0),
                              CPrintPage::kCellCentre, 0, 0);
    }
}

// ---------------------------------------------------------------------------
// Items 37 and 38

void PrintFreeReactionTable(PrintItemContext& c, const int* words) {
    // Reads the pile results whatever the current check is. An unknown group is not refused: it
    // passes null, and the table shows zeros under P_l.
    const int group = HighHalf(words[1]);
    c.page.PrintText(c.dc, c.x8, c.y, "③　主桁反力", 2);
    const bool known = group >= 0 && group < kPileFreeLoadTypeCount;
    PrintReactionPerGirderTable(c, c.x8, known ? g_PileReactionResults.freeLoads.alongSums[group] : nullptr, 2);
    trailingBlank(c, words);
}

// Prints the figure, then the girder reactions with their influence ratios and the resulting pile
// reactions, ending in their sum. A group out of range gives the trailing blank alone, before any
// array is indexed.
void PrintPileMaxReactionFree(PrintItemContext& c, const int* words) {
    const int group = HighHalf(words[1]);
    if (group < 0 || group >= kPileFreeLoadTypeCount) {
        trailingBlank(c, words);
        return;
    }
    const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    c.page.PrintText(c.dc, c.x8, c.y, "④　任意荷重による中間杭の最大反力", 2);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, 35, 13);
    {
        FigureSetup figure(c.dc);
        PaintPileReactionFree(c.dc, figure.page(), rect, r, group);
    }
    figureCaption(c, rect, "主桁直角方向");
    c.page.AdvanceLines(c.y, 2);

    constexpr const char* kSymbols[kPileFreeLoadTypeCount] = {"R_p", "R_w", "R_x", "R_y"};
    // The clamp keeps the loop inside pileRows even if the recorded count is larger than the
    // array.
    const int rows = std::clamp(r.pileRowCounts[group], 0, kPileRowCapacity);
    const std::string f = UnitLabelForce(0);
    // Four symbols followed by their four units. The unit of y is empty because it is a ratio.
    const std::array<std::string, 8> headers = {"x", "P_l", "y", kSymbols[group], "m", f, "", f};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (rows + 1)));
    double sum = 0.0;
    for (int i = 0; i < rows; ++i) {
        const SPileRow& p = r.pileRows[group][i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(p.x), 0), FormatForceValue(p.P, 0),
                                   FormatMetreValue(p.y, 0), FormatForceValue(p.R, 0)});
        // Adds the unrounded reactions, so the total may differ in the last digit from a sum of
        // the printed values.
        sum += p.R;
    }
    // The closing row fills the reaction column alone; it is the extra row in rows + 1.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows + 1, headers, cells, 4, 43, 2);
    c.page.AdvanceLines(c.y, 1);
    const std::string bracketed = UnitLabelForce(1);
    legendLine(c, "x", "：荷重載荷位置（m）");
    legendLine(c, "P_l", "：主桁反力" + bracketed);
    legendLine(c, "y", "：杭反力影響比");
    legendLine(c, kSymbols[group], "：杭反力" + bracketed);
    trailingBlank(c, words);
}

// ---------------------------------------------------------------------------
// Item 39

void PrintFreeReactionNthGirder(PrintItemContext& c, const int* words) {
    // The words are packed differently from item 35: the second word's high half is the girder,
    // and the third holds the group in its low half and the case e in its high half.
    const bool support = g_CurrentCheck == kSupportCheck;
    const int position = subsectionIndex(words);
    const int girder = HighHalf(words[1]);
    const int group = LowHalf(words[2]);
    const int e = support ? HighHalf(words[2]) : 0;
    ReactionFreeView v;
    // The girder is tested first because it indexes the view's entries and counts below.
    if (girder < 0 || girder >= kMaxGirders || !ReactionFreeViewOf(g_CurrentCheck, e, group, v)) {
        trailingBlank(c, words);
        return;
    }
    if (position == 0)
        c.page.PrintText(c.dc, c.x8, c.y, support ? "ｂ）Ｎ本目の主桁反力" : "②  Ｎ本目の主桁反力", 1);
    c.page.PrintText(c.dc, c.x8, c.y, "　・" + number(girder) + "本目", 1);

    const int n = v.entryCount[girder];
    // The girder's entries are one flat array. A concentrated load takes 4 numbers (position,
    // load, ordinate, reaction), a distributed one 5 (start, end, intensity, area or end
    // intensity, reaction). In group 1 the load i = 2 thus starts at index 10 and has its reaction
    // at 14.
    const int stride = group == 0 ? 4 : 5;
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(10), c.y, 35, group == 3 ? 8 : 13);
    {
        FigureSetup figure(c.dc);
        PaintNthGirderFreeLoad(c.dc, figure.page(), rect, v.spanPresent, v.entries[girder], group, n,
                               v.supportCase);
    }
    figureCaption(c, rect, "主桁方向");
    c.page.AdvanceLines(c.y, 2);

    const std::string f = UnitLabelForce(0);
    const std::string line = UnitLabelLineLoad(0);
    std::array<std::string, 8> headers;
    // The default here is group 3, whereas in the legend below the default covers groups 1 and 2.
    switch (group) {
    case 0: headers = {"x", "P_p", "y", "P_l", "m", f, "m", f}; break;
    case 1: headers = {"x_s`～x_e", "Q_w", "a", "P_l", "m", line, "m", f}; break;
    case 2: headers = {"x_s`～x_e", "Q_x", "a", "P_l", "m", line, "m", f}; break;
    default: headers = {"x_s`～x_e", "Q_s", "Q_e", "P_l", "m", line, line, f}; break;
    }
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* r = v.entries[girder] + static_cast<ptrdiff_t>(i) * stride;
        if (group == 0) {
            cells.insert(cells.end(), {FormatWideMetreValue(std::fabs(r[0]), 0), FormatForceValue(r[1], 0),
                                       FormatWideMetreValue(r[2], 0), FormatForceValue(r[3], 0)});
            sum += r[3];
            continue;
        }
        // Q_e of the loads varying along is an intensity like Q_s.
        cells.insert(cells.end(), {CPrintPage::FormatPrintAbsRange(r[0], r[1]), FormatLineLoadValue(r[2], 0),
                                   group == 3 ? FormatLineLoadValue(r[3], 0) : FormatWideMetreValue(r[3], 0),
                                   FormatForceValue(r[4], 0)});
        sum += r[4];
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    // Layout 43 goes with single positions, 41 with ranges; n + 1 includes the total row.
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, n + 1, headers, cells, 4, group == 0 ? 43 : 41, 2);

    // The legend stands under the first girder's table and serves the girders that follow.
    if (position == 0) {
        const std::string force = UnitLabelForce(1);
        const std::string perLength = UnitLabelLineLoad(1);
        c.page.AdvanceLines(c.y, 1);
        switch (group) {
        case 0:
            legendLine(c, "x", "：荷重載荷位置（m）");
            legendLine(c, "P_p", "：荷重強度" + force);
            legendLine(c, "y", "：縦距");
            break;
        case 3:
            legendLine(c, "Q_s", "：載荷開始位置における荷重強度" + perLength);
            legendLine(c, "Q_e", "：載荷終了位置における荷重強度" + perLength);
            break;
        default:
            legendLine(c, group == 1 ? "Q_w" : "Q_x", "：荷重強度" + perLength);
            legendLine(c, "a", "：分布下の面積（m）");
            break;
        }
        legendLine(c, "P_l", "：主桁反力" + force);
    }
    trailingBlank(c, words);
}

// Binds items 35 to 39. An item function added to this file needs a row here to be reached through
// the table.
void RegisterFreeReactionPrint(PrintItemTable& table) {
    static constexpr PrintItemBinding kEntries[] = {
        {ReportItem::FreeReactionInfluence, PrintFreeReactionInfluence},
        // The page list keeps its place before the N-th girders; it prints nothing.
        {ReportItem::FreeNthGirderPlaceholder, PrintFreeNthGirderPlaceholder},
        {ReportItem::FreeReactionTable, PrintFreeReactionTable},
        {ReportItem::PileMaxReactionFree, PrintPileMaxReactionFree},
        {ReportItem::FreeReactionNthGirder, PrintFreeReactionNthGirder},
    };
    table.SetPrintFunctions(kEntries);
}
