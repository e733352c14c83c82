/*
 * Builds the report blocks for the main-girder reactions under arbitrary loads, for the girder
 * support and for the intermediate piles. A builder unpacks the item's words, takes a
 * ReactionFreeView or reads the pile results directly, adds headings, figure and table to the
 * ItemContent, and closes with EndSection on its early returns too. The load list beside the
 * influence figure is counted by freeListRows both when buildFreeInfluence sizes the figure and
 * when FreeLoadListTable fills the rows, so the two agree. The builders read the global result
 * records, while FreeLoadListTable works on the records it is handed.
 */
#include "content/sections/ReactionCommon.h"

#include "content/ReportFormats.h"
#include "content/counts/LineCounters.h"
#include "content/counts/ResultCounts.h"
#include "content/sections/ReactionCaseView.h"
#include "content/sections/ReactionEntryWords.h"
#include "content/sections/SharedContent.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using content::ContentFigure;
using content::ItemContent;
using content::Table;

namespace reaction_report {
namespace {

// The type word that asks for the piles' total instead of a load group. It is one past the group
// types 0 to 3, so it must be handled before type is used as an index.
constexpr int kFreeTotalType = 4;
constexpr int kReactionPartMargin = 6;

// Indexed by group type. The texts start with the closing bracket because the caller puts the
// entry's number in front of them.
constexpr const char* kReactionPartTexts[kFreeLoadTypeCount] = {"）集中荷重分", "）等分布荷重分",
                                                        "）Ｘ方向に変化する分布荷重分",
                                                        "）Ｙ方向に変化する分布荷重分"};

// The words of an arbitrary-load group (items 35 to 38); its items share
// one layout.
ReactionEntryWords freeGroupWords(const ItemContext& item) {
    return UnpackReactionEntry(ReportItem::FreeReactionInfluence, item.words);
}

// An arbitrary-load group's list as the line counters read it: the list
// beside the figure then has the rows the page list counted, whichever
// results the view was taken from.
class FreeListEntries final : public ResultCounts {
public:
    // Keeps a reference, not a copy, so the view must outlive this object.
    explicit FreeListEntries(const ReactionFreeView& v) : m_view(v) {}
    // The check, case and group arguments are ignored because the view already holds the one list
    // they would select.
    void girderSupportFreeLoad(int, int, int i, double* position, double* value) const override {
        entry(i, position, value);
    }
    void pileFreeLoad(int, int i, double* position, double* value) const override { entry(i, position, value); }

private:
    // An index outside the list reads as a zero position and a zero value, so a counter that
    // probes past the end gets zeros and stays inside the arrays.
    void entry(int i, double* position, double* value) const {
        const bool listed = i >= 0 && i < kFreeLoadListCapacity;
        *position = listed ? m_view.positions[i] : 0.0;
        *value = listed ? m_view.values[i] : 0.0;
    }

    const ReactionFreeView& m_view;
};
// entry() bounds both overrides by kFreeLoadListCapacity, which is right for the pile list only
// while the two capacities are equal.
static_assert(kPileFreeListCapacity == kFreeLoadListCapacity, "both checks list their loads alike");

// Rows of the view's list (the view has chosen the check's list and case).
int freeListRows(const ReactionFreeView& v, int check, int group) {
    // The counters get pointers to these local entries, so both objects stay within this call.
    const FreeListEntries entries(v);
    const LineCounters counters(check, nullptr, &entries);
    const int rows = check == kReactionSupportCheck ? counters.CountFreeLoadResultRows(0, group)
                                            : counters.CountPileFreeLoadResultRows(group);
    // A point load takes one list entry, but a strip takes entries 2i and 2i+1, so the strip
    // groups are bounded by the number of loads and not by the list capacity.
    return std::clamp(rows, 0, group == 0 ? kFreeLoadListCapacity : kMaxFreeLoads);
}

// The pile's total over the groups (check 3).
void addPileFreeTotal(ItemContent& out, int counter) {
    out.text(kReactionPartMargin, reactionNumber(counter) + "）任意荷重による主桁反力合計");
    const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    constexpr const char* kSymbols[kPileFreeLoadTypeCount] = {"R@_{p} ", "R@_{w} ", "R@_{x} ", "R@_{y} "};
    std::string symbols = "＝ ";
    std::string numbers = "＝ ";
    int parts = 0;
    for (int p = 0; p < kPileFreeLoadTypeCount; ++p) {
        // A group without a reaction drops out of both sums. Reactions 12.5, 0, 3 and 0 give "R_p
        // ＋R_x" on the symbol line and "12.500＋3.000" on the number line.
        if (!IsNonZero(r.typeReactions[p]))
            continue;
        if (parts > 0) {
            symbols += "＋";
            numbers += "＋";
        }
        symbols += kSymbols[p];
        numbers += FormatRounded("%.3lf", r.typeReactions[p]);
        ++parts;
    }
    legendLine(out, "R@_{ } ", symbols);
    // With a single part the number line would only repeat the total below it, so it is left out.
    if (parts > 1)
        out.text(kReactionSymbolColumn, "   @_{ }" + numbers + " " + reactionForce(0));
    // The total is the stored result, not a sum made here. It is printed even when no group
    // contributed.
    out.text(kReactionSymbolColumn, "   @_{ }" + FormatRounded("＝ %.3lf", r.total) + " " + reactionForce(0));
}

void addFreeAlongLegend(ItemContent& out, int type) {
    switch (type) {
    case 0:
        legendLine(out, "x@_{ }", "：荷重載荷位置（m）");
        legendLine(out, "P@_{p}", "：荷重強度" + reactionForce());
        legendLine(out, "y@_{ }", "：縦距");
        break;
    case 3:
        legendLine(out, "Q@_{s}", "：載荷開始位置における荷重強度" + reactionLine());
        legendLine(out, "Q@_{e}", "：載荷終了位置における荷重強度" + reactionLine());
        break;
    // Types 1 and 2 share this text and differ in the symbol of the intensity. Type 3 has no line
    // for the area, since its table shows the end intensity in that column.
    default:
        legendLine(out, type == 1 ? "Q@_{w}" : "Q@_{x}", "：荷重強度" + reactionLine());
        legendLine(out, "a@_{ }", "：分布下の面積（m）");
        break;
    }
    legendLine(out, "P@_{l}", "：主桁反力" + reactionForce());
}

} // namespace

void buildFreeInfluence(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    const bool support = check == kReactionSupportCheck;
    const ReactionEntryWords words = freeGroupWords(item);
    const int counter = words.number;
    const int type = words.type;
    // The piles have one case per group, so their effect and position are fixed at 0. They then
    // take the branches of a first case below.
    const int effect = support ? words.effect : 0;
    const int position = support ? words.position : 0;
    if (!support && type == kFreeTotalType) {
        addPileFreeTotal(out, counter);
        content::EndSection(out, item.words);
        return;
    }
    ReactionFreeView v;
    // Without a view there is nothing to draw, and the item shrinks to its closing blank line.
    // This return also comes before type picks a heading from kReactionPartTexts.
    if (!ReactionFreeViewOf(g_GirderSupportResults, g_PileReactionResults, check, effect, type, v)) {
        content::EndSection(out, item.words);
        return;
    }
    // The subtitle belongs to the first case of the first entry, the group heading to the first
    // case of each group. A second case of the girder support starts directly at its "②" line.
    if (counter == 0 && position == 0)
        reactionSubtitle(out, item, support ? "任意荷重による主桁反力" : "任意荷重による中間杭の最大反力",
                 words.subsection);
    if (position == 0)
        out.text(kReactionPartMargin, reactionNumber(counter) + kReactionPartTexts[type]);
    // The mark counts the cases of the group; the text names the case.
    if (support)
        out.text(kReactionMargin, std::string(position == 0 ? "①" : "②") + ReactionCaseText(effect));
    out.text(kReactionMargin, support ? "ａ）主桁反力影響値" : "①　主桁反力影響値");
    // The load list stands beside the figure and the reactions under it: the
    // figure draws it and takes the lines the entry has left, headings
    // counted at two lines each and the taller of the two columns.
    const int rows = freeListRows(v, check, type);
    // Lines held back for what follows the figure: with 5 girders, 1 + 5 + 2 = 8.
    const int after = 1 + reactionGirderCount() + 2;
    // With 5 girders and 3 loads this is 1 + max(19, 5) = 20, and the load list becomes the taller
    // column from 18 rows on. The first case of the girder support's first entry adds three
    // headings, giving 26.
    int lines = 1 + std::max(reactionGirderCount() + 14, rows + 2);
    if (counter == 0 && position == 0)
        lines += 2;
    if (position == 0)
        lines += 2;
    if (support)
        lines += 2;
    // out.lines() counts what has been added so far, so the headings must go in before this call.
    // kMinAcrossLines keeps the figure drawable when little is left, even if the entry then
    // outgrows its count.
    figure(out, ContentFigure::FreeReactionInfluence, {.check = check, .effect = effect, .group = type, .rows = rows},
           std::max(kMinAcrossLines, lines - out.lines() - after));
    out.blank();
    addGirderReactions(out, v.girderLoads, type == 0 ? 0 : 1);
    content::EndSection(out, item.words);
}

void buildFreeGirderReactions(ItemContent& out, const ItemContext& item) {
    const int type = freeGroupWords(item).type;
    out.text(kReactionMargin, "③　主桁反力");
    out.blank();
    // A type outside the pile groups leaves the heading alone instead of reading past alongSums.
    if (reactionInRange(type, kPileFreeLoadTypeCount))
        addGirderReactions(out, g_PileReactionResults.freeLoads.alongSums[type], 2);
    content::EndSection(out, item.words);
}

void buildPileMaxFree(ItemContent& out, const ItemContext& item) {
    const int type = freeGroupWords(item).type;
    out.text(kReactionMargin, "④　任意荷重による中間杭の最大反力");
    if (!reactionInRange(type, kPileFreeLoadTypeCount)) {
        content::EndSection(out, item.words);
        return;
    }
    const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    // The request carries no row count, because the pile table below is a separate block and not
    // part of the figure.
    figure(out, ContentFigure::PileReactionFree, {.check = item.check, .group = type}, kPileLineLines);
    out.blank(2);
    constexpr const char* kSymbols[kPileFreeLoadTypeCount] = {"R@_{p}", "R@_{w}", "R@_{x}", "R@_{y}"};
    addPileTable(out, r.pileRows[type], r.pileRowCounts[type], kSymbols[type]);
    content::EndSection(out, item.words);
}

void buildFreeNthGirder(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    const bool support = check == kReactionSupportCheck;
    // This item has its own word layout: the high half of word 1 is the girder here but the type
    // in a group's words, and the low half of word 2 is the type instead of the effect.
    // freeGroupWords would mix them up.
    const ReactionEntryWords words = UnpackReactionEntry(ReportItem::FreeReactionNthGirder, item.words);
    const int n = words.number;
    const int girder = words.girder;
    const int type = words.type;
    const int effect = support ? words.effect : 0;
    ReactionFreeView v;
    // The girder is tested first because it later indexes the view's entryCount and entries.
    if (!reactionInRange(girder, kMaxGirders) || !ReactionFreeViewOf(g_GirderSupportResults, g_PileReactionResults, check, effect, type, v)) {
        content::EndSection(out, item.words);
        return;
    }
    // The heading here and the legend at the end belong to the first girder of the list, so n is
    // the place in the list while girder names the girder shown.
    if (n == 0)
        out.text(kReactionMargin, support ? "ｂ）Ｎ本目の主桁反力" : "②  Ｎ本目の主桁反力");
    out.text(kReactionMargin, "　・" + reactionNumber(girder) + "本目");
    figure(out, ContentFigure::FreeReactionAlong, {.check = check, .effect = effect, .group = type, .girder = girder},
           type == 3 ? kLowAlongLines : kAlongLines);
    out.blank(2);

    const int m = v.entryCount[girder];
    // The entries of a girder lie flat, one record after another. A point load is x, P, y and
    // reaction; a strip is start, end, intensity, then area or end intensity, then reaction. The
    // third strip therefore starts at offset 10 and has its reaction at 14.
    const int width = type == 0 ? 4 : 5;
    // Four names followed by four units, in the column order in which the cells are filled below.
    std::vector<std::string> headers;
    switch (type) {
    case 0: headers = {"x", "P@_{p}", "y", "P@_{l}", "m", reactionForce(0), "m", reactionForce(0)}; break;
    case 1: headers = {"x@_{s}～x@_{e}", "Q@_{w}", "a", "P@_{l}", "m", reactionLine(0), "m", reactionForce(0)}; break;
    case 2: headers = {"x@_{s}～x@_{e}", "Q@_{x}", "a", "P@_{l}", "m", reactionLine(0), "m", reactionForce(0)}; break;
    default: headers = {"x@_{s}～x@_{e}", "Q@_{s}", "Q@_{e}", "P@_{l}", "m", reactionLine(0), reactionLine(0), reactionForce(0)}; break;
    }
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (m + 1)));
    double sum = 0.0;
    for (int i = 0; i < m; ++i) {
        const double* e = v.entries[girder] + static_cast<ptrdiff_t>(i) * width;
        if (type == 0) {
            // The position is printed without its sign, so -2.5 shows as 2.5.
            cells.insert(cells.end(), {FormatWideMetreValue(std::fabs(e[0]), 0), FormatForceValue(e[1], 0),
                                       FormatWideMetreValue(e[2], 0), FormatForceValue(e[3], 0)});
            // The unrounded reactions are added up, so the printed sum can differ in the last
            // digit from the sum of the printed rows.
            sum += e[3];
            continue;
        }
        // Q_e of the loads varying along is an intensity like Q_s.
        cells.insert(cells.end(), {FormatAbsRange(e[0], e[1]), FormatLineLoadValue(e[2], 0),
                                   type == 3 ? FormatLineLoadValue(e[3], 0) : FormatWideMetreValue(e[3], 0),
                                   FormatForceValue(e[4], 0)});
        sum += e[4];
    }
    // The sum takes one more row with three empty cells before it. This is why m + 1 rows are
    // reserved and passed to the table, and why a girder without entries still shows a sum row.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    reactionValueTable(out, kReactionMargin, type == 0 ? kReactionPointLayout : kStripLayout, m + 1, headers, cells, 4);
    if (n == 0) {
        out.blank();
        addFreeAlongLegend(out, type);
    }
    content::EndSection(out, item.words);
}

} // namespace reaction_report

Table FreeLoadListTable(const SGirderSupportResults& support, const SPileReactionResults& piles, int check,
                        int effect, int group) {
    using namespace reaction_report;
    ReactionFreeView v;
    if (!ReactionFreeViewOf(support, piles, check, effect, group, v))
        return listTable(kPointListLayout, "No", {}, {}, {}, 0);
    const int rows = freeListRows(v, check, group);
    // Groups 2 and 3 list a start and an end intensity, while group 1 shows one value and skips
    // the second entry of each pair. Row 2 reads entries 4 and 5 in either case.
    const bool pair = group >= 2;
    std::vector<std::string> cells;
    // Three cells per row is the largest need; groups 0 and 1 fill two.
    cells.reserve(static_cast<size_t>(rows * 3));
    for (int i = 0; i < rows; ++i) {
        if (group == 0) {
            cells.push_back(FormatWideMetreValue(std::fabs(v.positions[i]), 0));
            cells.push_back(FormatForceValue(v.values[i], 0));
            continue;
        }
        cells.push_back(FormatAbsRange(v.positions[2 * i], v.positions[2 * i + 1]));
        cells.push_back(FormatLineLoadValue(v.values[2 * i], 0));
        if (pair)
            cells.push_back(FormatLineLoadValue(v.values[2 * i + 1], 0));
    }
    if (group == 0)
        return listTable(kPointListLayout, "No", {"x", "P@_{p}"}, {"m", reactionForce(0)}, cells, rows);
    if (!pair)
        return listTable(kStripListLayout, "No", {"x@_{s}～x@_{e}", "Q@_{w}"}, {"m", reactionLine(0)}, cells, rows);
    return listTable(kPairListLayout, "No", {"x@_{s}～x@_{e}", "Q@_{s}", "Q@_{e}"}, {"m", reactionLine(0), reactionLine(0)}, cells,
                     rows);
}
