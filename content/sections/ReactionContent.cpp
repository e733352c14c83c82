/*
 * Builds the report content for girder and pile reactions under live loads, and supplies the
 * table, legend and figure helpers that the arbitrary-load items use too. ReactionContent() pairs
 * report items with builders; a builder unpacks the entry's words into effect, kind, direction and
 * part, looks up stored results and appends headings, figures, tables and legends to the
 * ItemContent it is given. The results come from global records, which have to be filled
 * beforehand; little more than column totals is worked out here. Output order matters, because the
 * influence figure takes its height from the lines already written.
 */
#include "content/sections/ReactionContent.h"
#include "content/sections/ReactionCommon.h"

#include "content/ReportFormats.h"
#include "content/counts/LineCounters.h"
#include "content/counts/ResultCounts.h"
#include "content/sections/LiveLoadContent.h"
#include "content/sections/ReactionCaseView.h"
#include "content/sections/ReactionEntryWords.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using content::ContentFigure;
using content::FigureRequest;
using content::ItemContent;
using content::Table;
using content::TableFamily;

namespace reaction_report {

// The clamp keeps the count within 0 to kMaxGirders, so the per-girder loops here cannot run past
// that limit; a negative count gives an empty table body.
int reactionGirderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }
// The upper bound is exclusive: with n = 2 the values 0 and 1 pass, while 2 and -1 fail. Callers
// test with this before indexing a results array.
bool reactionInRange(int v, int n) { return v >= 0 && v < n; }
// Returns an owned string so that callers can append text to it with +, as the heading of the N-th
// girder does.
std::string reactionNumber(int index) { return std::string(ReportSectionNumber(index)); }
std::string reactionForce(int bracketed) { return UnitLabelForce(bracketed); }
std::string reactionLine(int bracketed) { return UnitLabelLineLoad(bracketed); }

void legendLine(ItemContent& out, const std::string& symbol, const std::string& meaning) {
    out.legend(kReactionSymbolColumn, symbol, kReactionTextColumn, meaning);
}

// The case goes through ReactionFigureRequest, so fields this figure does not read are dropped
// before the request is stored. The height is passed separately and is not one of the request's
// numbers.
void figure(ItemContent& out, ContentFigure figure, const ReactionFigureCase& c, int lines) {
    const FigureRequest request = ReactionFigureRequest(figure, c);
    out.figure(request.figure, request.check, request.numbers, lines);
}

// Without a document only the height is asked: the words of the heading do
// not change it.
void reactionSubtitle(ItemContent& out, const ItemContext& item, const char* text, int index) {
    out.subtitle(content::ItemSubtitleText(item, text, index));
}

// A table without a sum row whose columns stand unruled under "主桁No" or
// "No": symbol and unit rows, then one row per entry numbered from 1.
Table listTable(int layout, const char* first, const std::vector<std::string>& symbols,
                const std::vector<std::string>& units, const std::vector<std::string>& cells, int rows) {
    // Expects one unit per symbol and rows × symbols cells, given row by row without the number
    // column; nothing here checks the sizes. Two columns of values and five rows become a table of
    // 3 columns and 7 rows, since the number column and the two header rows are added here.
    Table t;
    t.layout = {TableFamily::Value, layout};
    t.columns = static_cast<int>(symbols.size()) + 1;
    t.headerRows = 2;
    t.rows = rows + 2;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    for (int c = 1; c < t.columns; ++c)
        t.rules.push_back({true, c, -1, -1});
    // The 2 is the index of the first row below the symbols and units, so it has to change
    // together with headerRows and the row offsets below.
    t.rules.push_back({false, 2, -1, -1});
    t.at(0, 0).text = first;
    for (int c = 1; c < t.columns; ++c) {
        t.at(c, 0).text = symbols[static_cast<size_t>(c - 1)];
        t.at(c, 1).text = units[static_cast<size_t>(c - 1)];
    }
    for (int r = 0; r < rows; ++r) {
        t.at(0, r + 2).text = FormatPlain("%2d", r + 1);
        // The source index leaves out the number column: with two symbols (t.columns = 3), row r =
        // 1 and column c = 2 read cells[1 * 2 + 2 - 1] = cells[3].
        for (int c = 1; c < t.columns; ++c)
            t.at(c, r + 2).text = cells[static_cast<size_t>(r * (t.columns - 1) + c - 1)];
    }
    return t;
}

// Headers come as one flat list, first the symbols and then the units, so it holds 2 × columns
// strings, matching the final argument 2. Cells are row by row, and rows must include the total
// row where the caller appends one.
void reactionValueTable(ItemContent& out, int margin, int layout, int rows, const std::vector<std::string>& headers,
                const std::vector<std::string>& cells, int columns) {
    out.table(margin, content::ValueTable(layout, rows, headers, cells, columns, 2));
}

// One reaction per main girder under "P", "Q" or "P@_{l}".
void addGirderReactions(ItemContent& out, const double* values, int header) {
    // The header argument picks one of these symbols and is clamped, so a value above 2 shows the
    // last one and a negative value the first.
    constexpr const char* kHeaders[3] = {"P", "Q", "P@_{l}"};
    const int girders = reactionGirderCount();
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(girders));
    // A null array still gives a full table, with zero for each girder. A non-null array must hold
    // at least as many values as reactionGirderCount() returns.
    for (int g = 0; g < girders; ++g)
        cells.push_back(FormatForceValue(values != nullptr ? values[g] : 0.0, 0));
    out.table(kReactionMargin, listTable(kGirderLayout, "主桁No", {kHeaders[std::clamp(header, 0, 2)]}, {reactionForce(0)}, cells,
                                 girders));
}

// The pile table of items 34 and 38: x, P_l, y, R and the sum of R, then
// the legend.
void addPileTable(ItemContent& out, const SPileRow* rows, int count, const char* reaction) {
    // The count is limited to the row capacity before any row is read. With a count of zero, rows
    // is not touched and the table consists of the total row alone, showing 0.
    const int n = std::clamp(count, 0, kPileRowCapacity);
    const std::vector<std::string> headers = {"x", "P@_{l}", "y", reaction, "m", reactionForce(0), "", reactionForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const SPileRow& r = rows[i];
        // The position is printed without its sign, whereas y and the reactions keep theirs.
        cells.push_back(FormatMetreValue(std::fabs(r.x), 0));
        cells.push_back(FormatForceValue(r.P, 0));
        cells.push_back(FormatMetreValue(r.y, 0));
        cells.push_back(FormatForceValue(r.R, 0));
        // The total adds the stored values, not their formatted text, so its last digit can differ
        // from a sum made by hand from the printed rows.
        sum += r.R;
    }
    // Three empty cells move the total under the fourth column. This extra row is why the table is
    // built with n + 1 rows.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    reactionValueTable(out, kReactionMargin, kReactionPointLayout, n + 1, headers, cells, 4);
    out.blank();
    legendLine(out, "x@_{ }", "：荷重載荷位置（m）");
    legendLine(out, "P@_{l}", "：主桁反力" + reactionForce());
    legendLine(out, "y@_{ }", "：杭反力影響比");
    legendLine(out, reaction, "：杭反力" + reactionForce());
}

namespace {

constexpr int kReactionCaptionMargin = 6;
constexpr int kPileCheck = 3;
constexpr int kReactionArbitraryKind = 12;
constexpr int kReactionPileReactionKinds = 20;   // the pile's girder reactions: 20 + kind
constexpr int kContinuedTableMargin = 55;
constexpr int kFirstTableRows = 26;      // a long train continues in a second table

// The words of a live-load case (items 26, 27, 31 to 34); its items share
// one layout.
ReactionEntryWords liveCaseWords(const ItemContext& item) {
    return UnpackReactionEntry(ReportItem::LiveReactionInfluence, item.words);
}

void caption(ItemContent& out, int check, int kind, int entry, int direction) {
    out.text(kReactionCaptionMargin, LoadCaseCaptionText(check, ReactionCaptionKind(kind), entry, direction, 0, false, 1));
}

// "①" or "②" and the case's text; the shear case alone when the girders
// stand above the piles.
std::string caseText(int effect, bool alone) {
    // A case standing alone loses its circled number and is given the text of effect 1 whatever
    // effect says, so callers may pass true only for effect 1.
    if (alone)
        return ReactionCaseText(1);
    return std::string(effect == 0 ? "①" : "②") + ReactionCaseText(effect);
}

// The reactions of every main girder in a live-load case: kind 0 to 11, or
// 20 + kind for the pile's girder reactions.
void addLiveGirderReactions(ItemContent& out, int check, int kind, int effect, int direction, int part) {
    // The column description decides everything that varies: symbols, subscripts, unit and number
    // of columns. Heading units and cell formatting both follow columns.forceUnit, so they have to
    // be switched together.
    const PerGirderColumns columns = LivePerGirderColumns(kind, direction, part);
    std::vector<std::string> symbols;
    for (int j = 0; j < columns.count; ++j)
        symbols.push_back(columns.subscript[j].empty()
                              ? std::string(columns.base[j])
                              : std::string(columns.base[j]) + "@_{" + columns.subscript[j] + "}");
    const std::vector<std::string> units(static_cast<size_t>(columns.count),
                                         columns.forceUnit ? reactionForce(0) : reactionLine(0));
    const int girders = reactionGirderCount();
    // Kinds of 20 and above are the pile's own table: 20 is taken off again for the lookup, and
    // the lookup uses check 3 whatever check was passed. Kind 23, for example, looks up kind 3 of
    // check 3. The column description above still receives the unreduced kind.
    const bool pileReactions = kind >= kReactionPileReactionKinds;
    ReactionCaseView v;
    const bool known = ReactionCaseViewOf(pileReactions ? kPileCheck : check, effect, direction,
                                          pileReactions ? kind - kReactionPileReactionKinds : kind, v);
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(girders * columns.count));
    // A failed lookup does not end the method: the table keeps one row per girder, and
    // LivePerGirderValue is handed a null view instead of an unfilled one.
    for (int g = 0; g < girders; ++g) {
        for (int j = 0; j < columns.count; ++j) {
            const double value = LivePerGirderValue(known ? &v : nullptr, columns, pileReactions, g, j);
            cells.push_back(columns.forceUnit ? FormatForceValue(value, 0) : FormatLineLoadValue(value, 0));
        }
    }
    out.table(kReactionMargin, listTable(kGirderLayout, "主桁No", symbols, units, cells, girders));
}

// ---------------------------------------------------------------------------
// The reactions of the governing cases (check 2)

void addSummaryTable(ItemContent& out, int kind, int direction, int effect) {
    const int girders = reactionGirderCount();
    const std::string f = reactionForce(0);
    std::vector<std::string> headers;
    std::vector<std::string> cells;
    int columns = 0;
    // Arbitrary loads have no live-load case to look up, so their six totals per girder are read
    // straight from the support results and the method returns before the lookup. The effect is
    // used as an array index unchecked and must be 0 or 1.
    if (kind == kReactionArbitraryKind) {
        headers = {"P@_{d}", "P@_{p}", "P@_{w}", "P@_{x}", "P@_{y}", "P", f, f, f, f, f, f};
        columns = 6;
        const SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[effect].freeLoads;
        for (int g = 0; g < girders; ++g)
            for (int j = 0; j < columns; ++j)
                cells.push_back(FormatForceValue(r.girderTotals[g][j], 0));
        reactionValueTable(out, kReactionMargin, kReactionTotalsLayout, girders, headers, cells, columns);
        return;
    }
    ReactionCaseView v;
    const bool known = ReactionCaseViewOf(kReactionSupportCheck, effect, direction, kind, v);
    // Both indexes are tested before the settings array is read; outside the ranges the impact
    // coefficient is shown as zero. The coefficient belongs to the case, so the same text is
    // repeated in each girder's row.
    const double impact = reactionInRange(direction, kLoadingDirectionCount) && reactionInRange(kind, kLiveLoadKindCount)
                              ? g_LiveLoadSettings[kReactionSupportCheck].impact[direction][kind]
                              : 0.0;
    const std::string i = FormatRounded("%5.2lf", impact);
    const bool lLoad = halvane::codes::isLLoad(kind);
    // The meaning of a result index depends on the load. For an L load, indexes 0 to 4 are P_l1,
    // P_l2, P_l, P_i and P; for other loads, 0 to 2 are P_l, P_i and P. Index 2 is therefore the
    // live-load reaction in one table and the final total in the other. The empty unit belongs to
    // i, which has no dimension.
    if (lLoad) {
        headers = {"P@_{d}", "P@_{l1}", "P@_{l2}", "P@_{l}", "i", "P@_{i}", "P", f, f, f, f, "", f, f};
        columns = 7;
    } else {
        headers = {"P@_{d}", "P@_{l}", "i", "P@_{i}", "P", f, f, "", f, f};
        columns = 5;
    }
    for (int g = 0; g < girders; ++g) {
        // Without a known case the live-load columns show zero, while the dead-load column is
        // still filled from its own record. P is read from the results and not added up here.
        const double* r = known ? v.girderReactions[g] : nullptr;
        const auto value = [&](int j) { return FormatForceValue(r != nullptr ? r[j] : 0.0, 0); };
        cells.push_back(FormatForceValue(g_GirderSupportDeadLoads.total[g], 0));
        if (lLoad)
            cells.insert(cells.end(), {value(0), value(1), value(2), i, value(3), value(4)});
        else
            cells.insert(cells.end(), {value(0), i, value(1), value(2)});
    }
    reactionValueTable(out, kReactionMargin, kReactionTotalsLayout, girders, headers, cells, columns);
}

void addSummaryLegend(ItemContent& out, int kind) {
    legendLine(out, "P@_{d }", "：死荷重による主桁反力" + reactionForce());
    if (kind == kReactionArbitraryKind) {
        legendLine(out, "P@_{p }", "：集中荷重による主桁反力" + reactionForce());
        legendLine(out, "P@_{w }", "：等分布荷重による主桁反力" + reactionForce());
        legendLine(out, "P@_{x }", "：ｘ方向に変化する分布荷重による主桁反力" + reactionForce());
        legendLine(out, "P@_{y }", "：ｙ方向に変化する分布荷重による主桁反力" + reactionForce());
        legendLine(out, "P@_{  }", "：主桁反力" + reactionForce());
        out.formula(kReactionTextColumn, "　P ＝ P@_{d}＋P@_{p}＋P@_{w}＋P@_{x}＋P@_{y}");
        return;
    }
    // The partial reactions P_l1 and P_l2 are explained only for the L loads, whose tables have
    // those columns. The remaining lines serve all live loads.
    if (kind == LiveLoadKind::kLLoadOld) {
        legendLine(out, "P@_{l1}", "：線荷重pによる主桁反力" + reactionForce());
        legendLine(out, "P@_{l2}", "：等分布荷重qによる主桁反力" + reactionForce());
    } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
        legendLine(out, "P@_{l1}", "：荷重q@_{1}による主桁反力" + reactionForce());
        legendLine(out, "P@_{l2}", "：荷重q@_{2}による主桁反力" + reactionForce());
    }
    legendLine(out, "P@_{l }", "：活荷重による主桁反力" + reactionForce());
    legendLine(out, "i@_{  }", "：衝撃係数");
    legendLine(out, "P@_{i }", "：衝撃係数による主桁反力" + reactionForce());
    legendLine(out, "P@_{  }", "：主桁反力" + reactionForce());
    out.formula(kReactionTextColumn, "　P ＝ P@_{d}＋P@_{l}＋P@_{i}");
}

void buildReactionSummary(ItemContent& out, const ItemContext& item) {
    const ReactionEntryWords words = UnpackReactionEntry(ReportItem::MainGirderReactionSummary, item.words);
    const int entry = words.number;
    const int kind = words.kind;
    const int direction = words.direction;
    // Index 0 is the moment case and index 1 the shear case, the same numbering as effect, so the
    // loop below can use its counter for both.
    const bool flags[2] = {words.momentShown != 0, words.shearShown != 0};
    if (entry == 0)
        reactionSubtitle(out, item, "主桁反力", words.subsection);
    out.blank();
    bool first = true;
    for (int effect = 0; effect < 2; ++effect) {
        if (!flags[effect])
            continue;
        // The caption is written once, before whichever case is shown first, so an entry with only
        // the shear case still gets it.
        if (first) {
            caption(out, item.check, kind, entry, direction);
            out.blank();
        }
        // The shear case drops its number only when no moment case came before it and the girders
        // stand above the piles. This reads first, so the flag must not be cleared until after
        // this line.
        out.text(kReactionMargin, caseText(effect, effect == 1 && first && GirdersAbovePiles() != 0));
        out.blank();
        first = false;
        addSummaryTable(out, kind, direction, effect);
        out.blank();
        if (effect == 1)
            addSummaryLegend(out, kind);
    }
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// Influence values across the girders of a live-load case (items 26 and 31)

void addInfluenceHeading(ItemContent& out, const ItemContext& item, int effect, int kind, int direction, int part) {
    const ReactionEntryWords words = liveCaseWords(item);
    const bool support = item.check == kReactionSupportCheck;
    const bool abovePiles = GirdersAbovePiles() != 0;
    const int entry = words.number;
    // The same condition adds two lines in influenceEntryLines. If the two drift apart, the
    // figure's height no longer fits the heading that was written.
    if (entry == 0 && part == 0 && (effect == 0 || abovePiles))
        reactionSubtitle(out, item, support ? "活荷重による主桁反力" : "活荷重による中間杭の最大反力", words.subsection);
    out.blank();
    // The second part of an L load continues under the first part's heading, so it gets the blank
    // line and no caption or case text.
    if (part != 0)
        return;
    if (!support) {
        caption(out, item.check, kind, entry, direction);
        return;
    }
    // When the girders do not stand above the piles, the shear entry follows the moment entry
    // under one caption, so only the case text is written for it.
    if (effect == 0 || abovePiles) {
        caption(out, item.check, kind, entry, direction);
        out.blank();
    }
    out.text(kReactionMargin, caseText(effect, effect == 1 && abovePiles));
}

// The load of an L load's part, over its influence values.
void addLoadPart(ItemContent& out, int kind, int part) {
    const char* text = nullptr;
    if (kind == LiveLoadKind::kLLoadOld)
        text = part == 0 ? "線荷重pによる主桁反力" : "等分布荷重qによる主桁反力";
    else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB)
        text = part == 0 ? "等分布荷重p@_{1}による主桁反力" : "等分布荷重p@_{2}による主桁反力";
    // Loads that are not split into parts have no line here, and not even the blank line is
    // written.
    if (text == nullptr)
        return;
    // Only the first part needs this blank line; for the second, addInfluenceHeading has just
    // ended with one.
    if (part == 0)
        out.blank();
    out.formula(kReactionMargin, text);
}

// The lines of an entry of the influence values: its headings (a subsection
// title counted at two lines, the caption and case line at four when the
// caption stands, else two), the L load's part line, the figure and the
// table of the girders, the truck crane's notes.
int influenceEntryLines(const ItemContext& item, int effect, int kind, int part) {
    // With 5 girders, check 2, effect 0, part 0 and entry number 0, a load that is neither an L
    // load nor a truck crane gives 1 + 2 + 4 + 5 + 12 = 24 lines. A truck crane adds 3 and makes
    // 27; an L load adds 2 and makes 26.
    const bool aligned = GirdersAbovePiles() != 0;
    int lines = 1;
    if (liveCaseWords(item).number == 0 && part == 0 && (effect == 0 || aligned))
        lines += 2;
    if (part == 0)
        lines += item.check == kReactionSupportCheck && (effect == 0 || aligned) ? 4 : 2;
    if (halvane::codes::isLLoad(kind))
        lines += 2;
    lines += reactionGirderCount() + 12;
    if (kind == LiveLoadKind::kTruckWork)
        lines += 3;
    return lines;
}

void buildLiveInfluence(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    const ReactionEntryWords words = liveCaseWords(item);
    const int effect = words.effect;
    const int kind = words.kind;
    const int direction = words.direction;
    const int part = words.part != 0 ? 1 : 0;
    addInfluenceHeading(out, item, effect, kind, direction, part);
    addLoadPart(out, kind, part);
    out.blank();
    out.formula(kReactionMargin, check == kReactionSupportCheck ? "ａ）主桁反力影響値" : "①　主桁反力影響値");
    // The figure takes the lines the entry has left after its headings and
    // before the reactions and notes under it.
    const int after = 1 + reactionGirderCount() + 2 + (kind == LiveLoadKind::kTruckWork ? 3 : 0);
    // out.lines() is read at this point, so the headings must already be written and nothing may
    // be added between them and the figure. For an entry of 24 lines with 8 to follow, 6 lines
    // written leave 10 for the figure; 10 written would leave 6, which is raised to
    // kMinAcrossLines = 8.
    figure(out, ContentFigure::LiveReactionInfluence,
           {.check = check, .effect = effect, .direction = direction, .part = part, .kind = kind},
           std::max(kMinAcrossLines, influenceEntryLines(item, effect, kind, part) - out.lines() - after));
    out.blank();
    addLiveGirderReactions(out, check, kind, effect, direction, part);
    // These three lines are counted both in after and in influenceEntryLines. Direction decides
    // which loads are paired: q1 with q2 and q3 with q4 in direction 0, otherwise q1 with q3 and
    // q2 with q4.
    if (kind == LiveLoadKind::kTruckWork) {
        out.blank();
        out.formula(kReactionSymbolColumn, std::string(direction == 0 ? "Q@_{1} ：q@_{1},q@_{2}による主桁反力"
                                                              : "Q@_{1} ：q@_{1},q@_{3}による主桁反力") +
                                       reactionLine());
        out.formula(kReactionSymbolColumn, std::string(direction == 0 ? "Q@_{2} ：q@_{3},q@_{4}による主桁反力"
                                                              : "Q@_{2} ：q@_{2},q@_{4}による主桁反力") +
                                       reactionLine());
    }
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// The N-th girder of a live-load case (items 27 and 32)

// The girder's reaction in a detail table's total row: check 2 the recorded
// total of the slot, check 3 the sum of the rows.
double detailTotal(int check, const ReactionCaseView& v, int slot, double sum) {
    // The slot is clamped to the three recorded totals and is ignored outside check 2, where the
    // caller's running sum is used.
    return check == kReactionSupportCheck ? v.totals[std::clamp(slot, 0, 2)] : sum;
}

// The T load of the B standard: the girder's reaction times the increase
// factor of the check and direction.
void addIncreaseFactor(ItemContent& out, int check, const ReactionCaseView& v, int direction, double sum) {
    // An index outside the range gives k = 0, which outside check 2 also makes the increased
    // reaction zero.
    const double k = reactionInRange(direction, 2) && reactionInRange(check, kLiveLoadCheckCount)
                         ? g_TLoads[2].increaseFactor[check][direction]
                         : 0.0;
    // Check 2 prints two recorded totals, slot 1 before the increase and slot 0 after it.
    // Otherwise the product is formed here and rounded to 2 decimals in unit system 1 and to 3 in
    // the others: 100.126 × 1.5 = 150.189 becomes 150.19 or stays 150.189.
    const double before = check == kReactionSupportCheck ? v.totals[1] : sum;
    const double after = check == kReactionSupportCheck ? v.totals[0] : RoundToDecimals(sum * k, g_UnitSystem == 1 ? 2 : 3);
    out.blank();
    out.formula(kReactionSymbolColumn, "P@_{l} ＝ ΣP@_{l}･k");
    out.formula(kReactionSymbolColumn, " @_{ } " + FormatRounded(ReportFmtEqProduct, before, k));
    out.formula(kReactionSymbolColumn, " @_{ } " + FormatRounded(ReportFmtEqForce, after));
    out.blank();
    out.text(kReactionTextColumn, "k：断面力に掛ける割増し係数");
}

void addConcentratedDetail(ItemContent& out, int check, const ReactionCaseView& v, int kind, int direction, int part) {
    // The crane test is a range over LiveLoadKind and relies on the crawler kinds standing next to
    // each other in that enumeration. It only changes the load's symbol from P to Q.
    const bool crane = kind >= LiveLoadKind::kCrawlerTravel && kind <= LiveLoadKind::kCrawlerOblique;
    const bool old = kind == LiveLoadKind::kLLoadOld;
    // Slot 1 holds the T load's total before the increase factor, which addIncreaseFactor then
    // applies below the table. For the old L load, slot 1 is the line load's share P_l1; its
    // distributed share is slot 2 in addDistributedDetail.
    const int slot = kind == LiveLoadKind::kTLoadB || old ? 1 : 0;
    const int n = v.loadCount[part];
    const std::vector<std::string> headers = {"x", crane ? "Q" : "P", "y", old ? "P@_{l1}" : "P@_{l}",
                                              "m", reactionForce(0),         "",  reactionForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // A row holds position, load, influence ordinate and reaction, in that order. Only the
        // reaction is summed.
        const double* e = v.alongRows[i];
        cells.push_back(FormatMetreValue(std::fabs(e[0]), 0));
        cells.push_back(FormatForceValue(e[1], 0));
        cells.push_back(FormatMetreValue(e[2], 0));
        cells.push_back(FormatForceValue(e[3], 0));
        sum += e[3];
    }
    cells.insert(cells.end(), {" ", " ", " ", FormatForceValue(detailTotal(check, v, slot, sum), 0)});
    // The split needs more than 26 loads, so exactly 26 still make one table of 27 rows with the
    // total. Kinds after kTLoadB keep a single table whatever their length.
    if (kind <= LiveLoadKind::kTLoadB && n > kFirstTableRows) {
        // A long train: the first 26 loads, and beside them the rest with
        // the total, numbered on from 27.
        const std::vector<std::string> head(cells.begin(), cells.begin() + 4 * kFirstTableRows);
        // With 30 loads there are 31 × 4 = 124 cells: the first 104 fill 26 rows, and the last 20
        // make 5 rows, which is 30 - 26 + 1 with the total. The total was appended before the
        // split, so it ends up in the second table.
        const std::vector<std::string> tail(cells.begin() + 4 * kFirstTableRows, cells.end());
        reactionValueTable(out, kReactionMargin, kFirstHalfLayout, kFirstTableRows, headers, head, 4);
        out.tableBeside(kContinuedTableMargin, content::ValueTable(kSecondHalfLayout, n - kFirstTableRows + 1,
                                                                   headers, tail, 4, 2));
    } else {
        reactionValueTable(out, kReactionMargin, kReactionPointLayout, n + 1, headers, cells, 4);
    }
    out.blank();
    legendLine(out, "x@_{  }", "：荷重載荷位置（m）");
    legendLine(out, crane ? "Q@_{  }" : "P@_{  }", "：荷重強度" + reactionForce());
    legendLine(out, "y@_{  }", "：縦距");
    legendLine(out, old ? "P@_{l1}" : "P@_{l }", "：主桁反力" + reactionForce());
    if (kind == LiveLoadKind::kTLoadB)
        addIncreaseFactor(out, check, v, direction, sum);
}

void addDistributedDetail(ItemContent& out, int check, const ReactionCaseView& v, int kind, int part) {
    // One stored row can carry both parts of an L load side by side, and offset moves to the part
    // wanted. For the old L load, columns 0 to 3 belong to the line load and the distributed load
    // starts at 4; for the A and B loads, part 0 starts at 0 and part 1 at 5. Slot picks the
    // matching recorded total.
    int offset = 0;
    const char* load = "Q";
    const char* reaction = "P@_{l}";
    const char* loadLegend = "Q@_{  }";
    const char* girderSymbol = "P@_{l }";
    int slot = 0;
    if (kind == LiveLoadKind::kLLoadOld) {
        offset = 4;
        reaction = "P@_{l2}";
        girderSymbol = "P@_{l2}";
        slot = 2;
    } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
        offset = part == 1 ? 5 : 0;
        load = "P";
        loadLegend = "P@_{  }";
        reaction = part == 1 ? "P@_{l2}" : "P@_{l1}";
        girderSymbol = reaction;
        slot = part == 1 ? 2 : 1;
    }
    const int n = v.loadCount[part];
    const std::vector<std::string> headers = {"荷重載荷位置", load, "a", reaction, "m", reactionLine(0), "m", reactionForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // Counted from the offset, the five values are start, end, load intensity, area under the
        // influence line and reaction. For part 1 of an A or B load they are columns 5 to 9 of the
        // row.
        const double* e = v.alongRows[i] + offset;
        cells.push_back(FormatAbsRange(e[0], e[1]));
        cells.push_back(FormatLineLoadValue(e[2], 0));
        cells.push_back(FormatMetreValue(e[3], 0));
        cells.push_back(FormatForceValue(e[4], 0));
        sum += e[4];
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(detailTotal(check, v, slot, sum), 0)});
    reactionValueTable(out, kReactionMargin, kStripLayout, n + 1, headers, cells, 4);
    out.blank();
    legendLine(out, loadLegend, "：荷重強度" + reactionLine());
    legendLine(out, "a@_{  }", "：分布下の面積（m）");
    legendLine(out, girderSymbol, "：主桁反力" + reactionForce());
}

// The load varies along its length, so the third and fourth values are the intensities at its
// start and end, where addDistributedDetail has intensity and area. Rows are read without an
// offset, and the total is slot 0, the case's whole reaction.
void addTrapezoidDetail(ItemContent& out, int check, const ReactionCaseView& v, int part) {
    const int n = v.loadCount[part];
    const std::vector<std::string> headers = {"荷重載荷位置", "Q@_{s}", "Q@_{e}", "P@_{l}",
                                              "m",            reactionLine(0),  reactionLine(0),  reactionForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* e = v.alongRows[i];
        cells.push_back(FormatAbsRange(e[0], e[1]));
        cells.push_back(FormatLineLoadValue(e[2], 0));
        cells.push_back(FormatLineLoadValue(e[3], 0));
        cells.push_back(FormatForceValue(e[4], 0));
        sum += e[4];
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(detailTotal(check, v, 0, sum), 0)});
    reactionValueTable(out, kReactionMargin, kStripLayout, n + 1, headers, cells, 4);
    out.blank();
    legendLine(out, "Q@_{s}", "：載荷開始点における荷重強度" + reactionLine());
    legendLine(out, "Q@_{e}", "：載荷終了点における荷重強度" + reactionLine());
    legendLine(out, "P@_{l}", "：主桁反力" + reactionForce());
}

void buildLiveNthGirder(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    const ReactionEntryWords words = liveCaseWords(item);
    const int effect = words.effect;
    const int kind = words.kind;
    const int direction = words.direction;
    // Any non-zero part becomes 1, because part indexes two-way arrays such as nthGirder and
    // loadCount.
    const int part = words.part != 0 ? 1 : 0;
    ReactionCaseView v;
    // Without results the entry shows neither heading nor figure, but the section is still closed.
    // Everything below may rely on v being filled.
    if (!ReactionCaseViewOf(check, effect, direction, kind, v)) {
        content::EndSection(out, item.words);
        return;
    }
    out.text(kReactionMargin, std::string(check == kReactionSupportCheck ? "ｂ）" : "②　") + reactionNumber(v.nthGirder[part]) +
                          "本目の主桁反力");
    // Only direction 0 of the front and oblique crawler cases takes the lower figure, 8 lines
    // instead of 13.
    const bool low = direction == 0 && (kind == LiveLoadKind::kCrawlerFront || kind == LiveLoadKind::kCrawlerOblique);
    figure(out, ContentFigure::LiveReactionAlong,
           {.check = check, .effect = effect, .direction = direction, .part = part, .kind = kind},
           low ? kLowAlongLines : kAlongLines);
    out.blank(2);
    // The form of the table depends on kind, direction, part and a design selector together. There
    // is no default branch, so a new NthGirderDetail value would leave out the table until it gets
    // a case here.
    switch (NthGirderDetailOf(kind, direction, part, GetDesignSelector(4) == 1)) {
    case NthGirderDetail::Concentrated: addConcentratedDetail(out, check, v, kind, direction, part); break;
    case NthGirderDetail::Distributed: addDistributedDetail(out, check, v, kind, part); break;
    case NthGirderDetail::Trapezoid: addTrapezoidDetail(out, check, v, part); break;
    }
    content::EndSection(out, item.words);
}

// ---------------------------------------------------------------------------
// The pile's girder reactions and maximum reaction (items 33 and 34)

void buildPileGirderReactions(ItemContent& out, const ItemContext& item) {
    const ReactionEntryWords words = liveCaseWords(item);
    const int kind = words.kind;
    const int direction = words.direction;
    const int part = words.part != 0 ? 1 : 0;
    // An L load shows its one table with its second part.
    if (halvane::codes::isLLoad(kind) && part == 0)
        return;
    out.text(kReactionMargin, "③　主桁反力");
    out.blank();
    // Adding 20 selects the pile's columns and results in addLiveGirderReactions. Effect is fixed
    // at 0 for this table.
    addLiveGirderReactions(out, item.check, kReactionPileReactionKinds + kind, 0, direction, part);
    // Part 1 reaches this point with the partial reactions P_l1 and P_l2 in its table, so only
    // then are they explained; the wording separates the old L load from the others.
    if (part == 1) {
        const bool old = kind == LiveLoadKind::kLLoadOld;
        out.blank();
        legendLine(out, "P@_{l1}", std::string(old ? "：線荷重pによる主桁反力" : "：等分布荷重p@_{1}による主桁反力") + reactionForce());
        legendLine(out, "P@_{l2}", std::string(old ? "：等分布荷重qによる主桁反力" : "：等分布荷重p@_{2}による主桁反力") + reactionForce());
        legendLine(out, "P@_{l }", "：活荷重による主桁反力" + reactionForce());
    }
    content::EndSection(out, item.words);
}

void buildPileMaxLive(ItemContent& out, const ItemContext& item) {
    const ReactionEntryWords words = liveCaseWords(item);
    const int kind = words.kind;
    const int direction = words.direction;
    const int part = words.part != 0 ? 1 : 0;
    // As in buildPileGirderReactions, the first part of an L load shows nothing and leaves the
    // section open for the second.
    if (halvane::codes::isLLoad(kind) && part == 0)
        return;
    out.text(kReactionMargin, "④　活荷重による中間杭の最大反力");
    // Direction and kind index the results array just below, so they are tested first. Outside the
    // ranges the heading remains and the section is closed without figure or table.
    if (!reactionInRange(direction, kLoadingDirectionCount) || !reactionInRange(kind, kLiveLoadKindCount)) {
        content::EndSection(out, item.words);
        return;
    }
    const SPileReactionCase& c = g_PileReactionResults.cases[direction][kind];
    figure(out, ContentFigure::PileReactionLive, {.check = item.check, .direction = direction, .kind = kind},
           kPileLineLines);
    out.blank(2);
    addPileTable(out, c.pileRows, c.pileRowCount, "R@_{l}");
    content::EndSection(out, item.words);
}

// The page list keeps its place between the influence values and the N-th
// girders; it shows nothing.
void reactionBuildNothing(ItemContent&, const ItemContext&) {}

} // namespace
} // namespace reaction_report

// Fields a figure does not read keep their default values. Two pile figures for the same check,
// direction and kind thus give equal requests even if their effect differs. A figure that starts
// to read another field needs it copied here, or it will see only the default.
FigureRequest ReactionFigureRequest(ContentFigure figure, const ReactionFigureCase& c) {
    // Each figure keeps only the numbers it reads, so equal figures make equal requests.
    content::ReactionNumbers n;
    switch (figure) {
    case ContentFigure::LiveReactionInfluence:
    case ContentFigure::LiveReactionAlong:
        n.effect = c.effect;
        n.direction = c.direction;
        n.part = c.part;
        n.kind = c.kind;
        break;
    case ContentFigure::PileReactionLive:
        n.direction = c.direction;
        n.kind = c.kind;
        break;
    case ContentFigure::FreeReactionInfluence:
        n.effect = c.effect;
        n.group = c.group;
        n.rows = c.rows;
        break;
    case ContentFigure::FreeReactionAlong:
        n.effect = c.effect;
        n.girder = c.girder;
        n.group = c.group;
        break;
    case ContentFigure::PileReactionFree: n.group = c.group; break;
    default: break;
    }
    return {figure, n, c.check};
}

// Reverses ReactionFigureRequest for the code that draws, but fields dropped there come back as
// defaults and not as the caller's original values. The request must be one that carries
// ReactionNumbers.
ReactionFigureCase ReactionFigureCaseOf(const FigureRequest& r) {
    const auto n = content::NumbersOf<content::ReactionNumbers>(r);
    ReactionFigureCase c;
    c.check = r.check;
    c.effect = n.effect;
    c.direction = n.direction;
    c.part = n.part;
    c.kind = n.kind;
    c.group = n.group;
    c.girder = n.girder;
    c.rows = n.rows;
    return c;
}

std::span<const ContentBinding> ReactionContent() {
    using namespace reaction_report;
    // The table is static, so the returned span stays valid after the function ends. The influence
    // and N-th girder builders are each bound to two items and tell the support check from the
    // pile check by item.check. An item missing here has no builder from this table.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::MainGirderReactionSummary, buildReactionSummary},
        {ReportItem::LiveReactionInfluence, buildLiveInfluence},
        {ReportItem::LiveReactionNthGirder, buildLiveNthGirder},
        {ReportItem::PileLiveReactionInfluence, buildLiveInfluence},
        {ReportItem::PileLiveReactionNthGirder, buildLiveNthGirder},
        {ReportItem::LiveReactionTable, buildPileGirderReactions},
        {ReportItem::PileMaxReactionLive, buildPileMaxLive},
        {ReportItem::FreeReactionInfluence, buildFreeInfluence},
        {ReportItem::FreeNthGirderPlaceholder, reactionBuildNothing},
        {ReportItem::FreeReactionTable, buildFreeGirderReactions},
        {ReportItem::PileMaxReactionFree, buildPileMaxFree},
        {ReportItem::FreeReactionNthGirder, buildFreeNthGirder},
    };
    return kBindings;
}
