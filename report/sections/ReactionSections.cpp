/*
 * Writes the reaction items of the report: the main girder reaction summary, the reactions under
 * live and arbitrary loads, and the greatest reaction of the intermediate piles. The dispatcher
 * calls a writer with packed words; the writer unpacks load kind, direction, effect and part,
 * looks up a view of the stored results, and puts out headings, a drawing, a table and a legend.
 * g_CurrentCheck is the shared state that decides between support wording and records (2) and pile
 * ones (3), so it has to be set before a writer runs and stay unchanged until it returns. The pile
 * live-load items reuse the support writers on that basis. Values come from the result records;
 * the sums of table rows and one factored reaction are worked out here.
 */
#include "report/sections/ReactionSections.h"

#include "data/DesignCodes.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "content/counts/LineCounters.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/figures/PileReactionFigures.h"
#include "report/figures/ReactionFigures.h"
#include "report/sections/BeamCheckShared.h"
#include "content/sections/ReactionCaseView.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

constexpr int kPartMargin = 6;
constexpr int kSymbolColumn = 12;
constexpr int kTextColumn = 16;
// The two check numbers told apart here. The first also picks the row of g_LiveLoadSettings that
// supplies the impact factor of the summary.
constexpr int kSupportCheck = 2;
constexpr int kPileCheck = 3;
// A value of the kind field in item 25 that means arbitrary loads. It has no live-load case behind
// it, so the summary tests for it before looking up a view.
constexpr int kArbitraryKind = 12;
// Added to a live-load kind to ask the per-girder table for pile-check records. It has to be taken
// off again before the kind is used in a lookup.
constexpr int kPileReactionKinds = 20;   // item 33: 20 + kind
// One past the four load types 0 to 3, so this value must be dealt with before the type is used as
// an index, for example into kPartTexts.
constexpr int kFreeTotalType = 4;
constexpr int kListTableMargin = 58;
constexpr int kContinuedTableMargin = 55;
constexpr int kFirstTableRows = 26;      // a long T-load list continues in a second table

// Indexed by arbitrary load type: 0 point loads, 1 uniform loads, 2 loads varying in X, 3 loads
// varying in Y. The other tables by type in these writers keep the same order.
constexpr const char* kPartTexts[kFreeLoadTypeCount] = {"）集中荷重分", "）等分布荷重分",
                                                        "）Ｘ方向に変化する分布荷重分",
                                                        "）Ｙ方向に変化する分布荷重分"};

// The clamp bounds the loops over the result arrays, which are sized for a fixed number of
// girders. A count of zero or less gives tables with headers and no girder rows.
int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }

// Table unit rows pass 0, while legend texts take the default 1.
std::string force(int bracketed = 1) { return UnitLabelForce(bracketed); }
std::string line(int bracketed = 1) { return UnitLabelLineLoad(bracketed); }

void legend(CMirelFile& file, const char* symbol, const std::string& text) {
    file.WriteTabbedText(kSymbolColumn, symbol, CMirelFile::TabColumn(kTextColumn), text);
}

// Makes a std::string of the label so that callers can join it to literals with +.
std::string number(int index) { return std::string(ReportSectionNumber(index)); }


// Half-open test, 0 to n - 1. The packed words are not checked on arrival, so it is applied before
// their fields index a result array directly.
bool inRange(int v, int n) { return v >= 0 && v < n; }

using CaseView = ReactionCaseView;

// On false the view must not be read. The tables by girder then still print their rows, while the
// writers for the N-th girder and its details leave their content out. Note the argument order:
// direction comes before kind.
bool caseView(int check, int effect, int direction, int kind, CaseView& v) {
    return ReactionCaseViewOf(check, effect, direction, kind, v);
}

// A table of the cell primitives: widths, hidden inner rules, symbol and
// unit rows, one row per main girder, every cell centred, short rows.
void writeGirderTable(CMirelFile& file, int margin, const std::vector<int>& widths,
                      const std::vector<std::string>& symbols, const std::vector<std::string>& units,
                      const std::vector<std::string>& cells, int rows) {
    // The widths cover the girder number column as well, but symbols, units and cells do not. For
    // w widths, symbols and units need w - 1 entries and cells needs rows times w - 1, stored
    // girder by girder; a shorter vector would be read past its end.
    const int columns = static_cast<int>(widths.size());
    file.BeginReportTable(widths, columns, rows + 2);
    for (int c = 1; c < columns; ++c)
        file.HideVerticalRule(c, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    file.SetTableCell(0, 0, "主桁No", kCentre, kNoSpan, kNoSpan);
    for (int c = 1; c < columns; ++c) {
        const std::string& s = symbols[static_cast<size_t>(c - 1)];
        const std::string& u = units[static_cast<size_t>(c - 1)];
        // An empty symbol or unit leaves its cell unset.
        if (!s.empty())
            file.SetTableCell(c, 0, s, kCentre, kNoSpan, kNoSpan);
        if (!u.empty())
            file.SetTableCell(c, 1, u, kCentre, kNoSpan, kNoSpan);
    }
    for (int r = 0; r < rows; ++r) {
        file.SetTableCell(0, r + 2, CMirelFile::FormatReportInt("%2d", r + 1), kCentre, kNoSpan, kNoSpan);
        // With five value columns, the cell in column 3 of the third girder (r = 2) is entry 2 * 5
        // + 3 - 1 = 12.
        for (int c = 1; c < columns; ++c)
            file.SetTableCell(c, r + 2, cells[static_cast<size_t>(r * (columns - 1) + c - 1)], kCentre, kNoSpan,
                              kNoSpan);
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

// The pile table of items 34 and 38: x, P_l, y, R and the sum of R.
void writePileTable(const SharedSections& shared, CMirelFile& file, int* work, const SPileRow* rows, int count,
                    const char* reactionSymbol) {
    // The clamp keeps the loop inside the fixed row array even if the stored count is larger. A
    // count of 0 gives a table with just the total row, showing a sum of zero.
    const int n = std::clamp(count, 0, kPileRowCapacity);
    // Four symbols followed by their four units, which is the order WriteValueTable is given in
    // all these writers. The influence ratio y has no unit, hence the empty text.
    const std::vector<std::string> headers = {"x", "P@_{l}", "y", reactionSymbol, "m", force(0), "", force(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const SPileRow& r = rows[i];
        // The position is printed without its sign, so loads on either side of the origin read as
        // plain distances.
        cells.push_back(FormatMetreValue(std::fabs(r.x), 0));
        cells.push_back(FormatForceValue(r.P, 0));
        cells.push_back(FormatMetreValue(r.y, 0));
        cells.push_back(FormatForceValue(r.R, 0));
        // Adds the stored reactions, not the formatted texts.
        sum += r.R;
    }
    // The total row: three blanks, then the sum under the reaction column. Three piles therefore
    // give 16 cells in 4 rows, matching the n + 1 passed below.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    shared.WriteValueTable(file, kMargin, work, n + 1, headers, cells, 4, 43, 2);
}

// The reaction symbol has to be the one handed to writePileTable for the same item, or the legend
// explains a symbol the table does not show.
void pileLegend(CMirelFile& file, const char* reactionSymbol) {
    legend(file, "x@_{ }", "：荷重載荷位置（m）");
    legend(file, "P@_{l}", "：主桁反力" + force());
    legend(file, "y@_{ }", "：杭反力影響比");
    legend(file, reactionSymbol, "：杭反力" + force());
}

} // namespace

// ---------------------------------------------------------------------------
// Item 25

void ReactionSections::WriteMainGirderReactionSummary(CMirelFile& file, int* work, const int* words) const {
    // Word 0 holds the section number low and the entry index high, word 2 the load kind low and
    // the direction high. Word 3 carries two flags, low for effect 0 and high for effect 1, that
    // say which of the two tables to write. The low half of word 1 asks for a trailing blank line.
    const int section = LowHalf(words[0]);
    const int entry = HighHalf(words[0]);
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const bool flags[2] = {LowHalf(words[3]) != 0, HighHalf(words[3]) != 0};
    if (entry == 0)
        m_shared.WriteSubsectionTitle(file, work, "主桁反力", section);
    file.WriteBlankLines(1);
    const int girders = girderCount();
    const bool arbitrary = kind == kArbitraryKind;
    // Stays true until a table has been started, so the caption is written once even when effect 1
    // is the first or sole effect flagged.
    bool first = true;
    for (int c = 0; c < 2; ++c) {
        if (!flags[c])
            continue;
        CaseView v;
        // For arbitrary loads the lookup is skipped and v stays unfilled; that branch takes its
        // numbers from the free-load results instead.
        const bool known = arbitrary || caseView(kSupportCheck, c, direction, kind, v);
        if (first) {
            m_live.WriteLoadCaseCaption(file, work, ReactionCaptionKind(kind), entry, direction, c, 0);
            file.WriteBlankLines(1);
        }
        // When effect 1 comes first and the girders stand above the piles, its text goes without a
        // circled number. In other arrangements the number follows the effect, so effect 1 is
        // marked ② even if effect 0 was not written.
        if (c == 1 && first && GirdersAbovePiles())
            file.WriteReportText(kMargin, ReactionCaseText(1));
        else
            file.WriteReportText(kMargin, std::string(c == 0 ? "①" : "②") + ReactionCaseText(c));
        file.WriteBlankLines(1);
        first = false;

        std::vector<std::string> headers;
        std::vector<std::string> cells;
        const std::string f = force(0);
        int columns = 0;
        if (arbitrary) {
            headers = {"P@_{d}", "P@_{p}", "P@_{w}", "P@_{x}", "P@_{y}", "P", f, f, f, f, f, f};
            columns = 6;
            // Six stored values per girder, already in the order of the headers: dead, point,
            // uniform, X-varying and Y-varying load, then the total.
            const SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[c].freeLoads;
            for (int g = 0; g < girders; ++g)
                for (int j = 0; j < 6; ++j)
                    cells.push_back(FormatForceValue(r.girderTotals[g][j], 0));
        } else {
            // Both indexes come from the packed words, so they are tested first; outside the table
            // the impact factor prints as 0.
            const double impact = inRange(direction, kLoadingDirectionCount) && inRange(kind, kLiveLoadKindCount)
                                      ? g_LiveLoadSettings[kSupportCheck].impact[direction][kind]
                                      : 0.0;
            const std::string i = CMirelFile::FormatReportValue("%5.2lf", impact);
            // An L load has two part reactions and needs seven columns; other kinds need five. The
            // header list must hold exactly twice that number, symbols and then units, with an
            // empty unit for the dimensionless factor i.
            if (halvane::codes::isLLoad(kind)) {
                headers = {"P@_{d}", "P@_{l1}", "P@_{l2}", "P@_{l}", "i", "P@_{i}", "P", f, f, f, f, "", f, f};
                columns = 7;
            } else {
                headers = {"P@_{d}", "P@_{l}", "i", "P@_{i}", "P", f, f, "", f, f};
                columns = 5;
            }
            for (int g = 0; g < girders; ++g) {
                // Without a case record the live-load cells print as zero, which keeps one row per
                // girder and the cell count that the table call expects.
                const double* r = known ? v.girderReactions[g] : nullptr;
                const auto value = [&](int j) { return FormatForceValue(r != nullptr ? r[j] : 0.0, 0); };
                // The dead load reaction comes from its own record, so it is printed even when no
                // live-load case was found.
                cells.push_back(FormatForceValue(g_GirderSupportDeadLoads.total[g], 0));
                if (halvane::codes::isLLoad(kind)) {
                    // Five stored values spread over the columns after P_d: indexes 0 to 2 are
                    // P_l1, P_l2 and P_l, then the factor text goes in, then 3 and 4 are P_i and
                    // P. The other kinds store three values, and the factor goes in after the
                    // first.
                    cells.insert(cells.end(), {value(0), value(1), value(2), i, value(3), value(4)});
                } else {
                    cells.insert(cells.end(), {value(0), i, value(1), value(2)});
                }
            }
        }
        m_shared.WriteValueTable(file, kMargin, work, girders, headers, cells, columns, 8, 2);
        file.WriteBlankLines(1);
        // Both effects use the same columns, so the symbols are explained after the table of
        // effect 1 and not repeated for each.
        if (c == 1) {
            legend(file, "P@_{d }", "：死荷重による主桁反力" + force());
            if (arbitrary) {
                legend(file, "P@_{p }", "：集中荷重による主桁反力" + force());
                legend(file, "P@_{w }", "：等分布荷重による主桁反力" + force());
                legend(file, "P@_{x }", "：ｘ方向に変化する分布荷重による主桁反力" + force());
                legend(file, "P@_{y }", "：ｙ方向に変化する分布荷重による主桁反力" + force());
                legend(file, "P@_{  }", "：主桁反力" + force());
                file.WriteEquation(kTextColumn, "　P ＝ P_{d}＋P_{p}＋P_{w}＋P_{x}＋P_{y}");
            } else {
                if (kind == LiveLoadKind::kLLoadOld) {
                    legend(file, "P@_{l1}", "：線荷重pによる主桁反力" + force());
                    legend(file, "P@_{l2}", "：等分布荷重qによる主桁反力" + force());
                } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
                    legend(file, "P@_{l1}", "：荷重q@_{1}による主桁反力" + force());
                    legend(file, "P@_{l2}", "：荷重q@_{2}による主桁反力" + force());
                }
                legend(file, "P@_{l }", "：活荷重による主桁反力" + force());
                legend(file, "i@_{  }", "：衝撃係数");
                legend(file, "P@_{i }", "：衝撃係数による主桁反力" + force());
                legend(file, "P@_{  }", "：主桁反力" + force());
                file.WriteEquation(kTextColumn, "　P ＝ P_{d}＋P_{l}＋P_{i}");
            }
        }
    }
    trailingBlank(file, words[1]);
}

// ---------------------------------------------------------------------------
// Items 26, 31, 33, 34

void ReactionSections::WriteLiveReactionInfluence(CMirelFile& file, int* work, const int* words) const {
    // Serves the support check and the pile check. Word 1 carries the effect in its high half, and
    // a nonzero word 3 marks the second part of an L load, which continues the item begun by part
    // 0.
    const int check = g_CurrentCheck;
    const int section = LowHalf(words[0]);
    const int entry = HighHalf(words[0]);
    const int effect = HighHalf(words[1]);
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int part = words[3] != 0 ? 1 : 0;
    const bool support = check == kSupportCheck;
    const bool abovePiles = GirdersAbovePiles() != 0;

    // The title belongs to the first entry and its first part. Effect 1 gets one as well when the
    // girders stand above the piles.
    if (entry == 0 && part == 0 && (effect == 0 || abovePiles))
        m_shared.WriteSubsectionTitle(file, work, support ? "活荷重による主桁反力" : "活荷重による中間杭の最大反力",
                                      section);
    file.WriteBlankLines(1);
    // The second part skips the caption and the case text, because they were written with part 0
    // of the same case.
    if (part == 0) {
        if (support) {
            if (effect == 0 || abovePiles) {
                m_live.WriteLoadCaseCaption(file, work, ReactionCaptionKind(kind), entry, direction, effect, 0);
                file.WriteBlankLines(1);
            }
            if (effect == 1 && abovePiles)
                file.WriteReportText(kMargin, ReactionCaseText(1));
            else
                file.WriteReportText(kMargin, std::string(effect == 0 ? "①" : "②") + ReactionCaseText(effect));
        } else {
            m_live.WriteLoadCaseCaption(file, work, ReactionCaptionKind(kind), entry, direction, effect, 2);
        }
    }
    // The old L load splits into a line load p and a uniform load q, kinds A and B into two
    // uniform loads p_1 and p_2. Part 0 adds a blank line to set the heading off from the caption;
    // part 1 has no caption, and the blank line written above is enough.
    if (kind == LiveLoadKind::kLLoadOld) {
        if (part == 0) {
            file.WriteBlankLines(1);
            file.WriteEquation(kMargin, "線荷重pによる主桁反力");
        } else {
            file.WriteEquation(kMargin, "等分布荷重qによる主桁反力");
        }
    } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
        if (part == 0) {
            file.WriteBlankLines(1);
            file.WriteEquation(kMargin, "等分布荷重p_{1}による主桁反力");
        } else {
            file.WriteEquation(kMargin, "等分布荷重p_{2}による主桁反力");
        }
    }
    file.WriteBlankLines(1);
    file.WriteEquation(kMargin, support ? "ａ）主桁反力影響値" : "①　主桁反力影響値");

    // The second part of an L load keeps its list across in the record of
    // the next direction index.
    const int across = std::clamp(direction + part, 0, kLoadingDirectionCount - 1);
    char name[96];
    // The name carries the index across, so the two parts of an L load in direction 0 get separate
    // drawings. Check 2, effect 0, index 1 and kind 3 give ketalifeloaddisppara_2_0_1_3.dxf. The
    // pile form has no effect field.
    if (support)
        std::snprintf(name, sizeof name, "ketalifeloaddisppara_%d_%d_%d_%d.dxf", check, effect, across, kind);
    else
        std::snprintf(name, sizeof name, "ketalifeloaddisppara_%d_%d_%d.dxf", check, across, kind);
    CaseView v;
    std::string path;
    // The drawing is requested with null data when there is no record, because the figure line
    // below names the file in both cases. The drawing's result is ignored, so the text and the
    // table follow whatever it returns.
    if (caseView(check, effect, across, kind, v))
        (void)DrawLiveReactionInfluence(path, file.GetOutputFolder(), name, v.acrossPositions, v.acrossValues, kind,
                                        direction);
    else
        (void)DrawLiveReactionInfluence(path, file.GetOutputFolder(), name, nullptr, nullptr, kind, direction);
    file.WriteFigureLine(name, 9, kMargin, 6);
    file.WriteBlankLines(1);
    // Takes the direction and the part separately: the part selects the columns and the direction
    // selects the record.
    WriteLiveReactionPerGirderTable(file, kMargin, work, kind, effect, direction, part);

    // The four wheel loads are paired differently by direction: q_1 with q_2 and q_3 with q_4 for
    // direction 0, otherwise q_1 with q_3 and q_2 with q_4. The legend for Q_1 and Q_2 must follow
    // that pairing.
    if (kind == LiveLoadKind::kTruckWork) {
        const std::string unit = line();
        file.WriteBlankLines(1);
        if (direction == 0) {
            file.WriteEquation(kSymbolColumn, "Q_{1} ：q_{1},q_{2}による主桁反力" + unit);
            file.WriteEquation(kSymbolColumn, "Q_{2} ：q_{3},q_{4}による主桁反力" + unit);
        } else {
            file.WriteEquation(kSymbolColumn, "Q_{1} ：q_{1},q_{3}による主桁反力" + unit);
            file.WriteEquation(kSymbolColumn, "Q_{2} ：q_{2},q_{4}による主桁反力" + unit);
        }
    }
    trailingBlank(file, words[1]);
}

// Same words and same layout as the support item. The pile wording, file names and records follow
// from g_CurrentCheck, not from this entry point.
void ReactionSections::WritePileLiveReactionInfluence(CMirelFile& file, int* work, const int* words) const {
    WriteLiveReactionInfluence(file, work, words);
}

void ReactionSections::WriteLiveReactionPerGirderTable(CMirelFile& file, int margin, int* /*work*/, int kind,
                                                       int effect, int direction, int part) const {
    // The kind goes in with its offset of 20 still on, so the column set can differ between
    // influence tables and pile reaction tables.
    const PerGirderColumns columnSet = LivePerGirderColumns(kind, direction, part);
    std::vector<std::string> symbols;
    // Builds the subscript markup: base P with subscript l1 becomes P@_{l1}, while an empty
    // subscript leaves the bare base.
    for (int j = 0; j < columnSet.count; ++j)
        symbols.push_back(columnSet.subscript[j].empty()
                              ? std::string(columnSet.base[j])
                              : std::string(columnSet.base[j]) + "@_{" + columnSet.subscript[j] + "}");
    const bool forceUnit = columnSet.forceUnit;
    const int columns = columnSet.count;
    const std::vector<std::string> units(static_cast<size_t>(columns), forceUnit ? force(0) : line(0));

    const int girders = girderCount();
    // Kinds from 20 up read the pile-check record whatever check is current, with 20 taken off: 23
    // looks up kind 3. Lower kinds use the current check and go in as they are.
    const bool pileReactions = kind >= kPileReactionKinds;
    const int recordKind = pileReactions ? kind - kPileReactionKinds : kind;
    CaseView v;
    const bool known = caseView(pileReactions ? kPileCheck : g_CurrentCheck, effect, direction, recordKind, v);
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(girders * columns));
    for (int g = 0; g < girders; ++g) {
        for (int j = 0; j < columns; ++j) {
            // A null view stands for a missing record and leaves the value to LivePerGirderValue,
            // so the table keeps a row for each girder.
            const double value = LivePerGirderValue(known ? &v : nullptr, columnSet, pileReactions, g, j);
            // One unit applies to the whole table, so the formatter is chosen by the same flag as
            // the unit row; changing one without the other would mislabel the numbers.
            cells.push_back(forceUnit ? FormatForceValue(value, 0) : FormatLineLoadValue(value, 0));
        }
    }
    // One extra width for the girder number: three value columns give 8, 12, 12, 12.
    std::vector<int> widths(static_cast<size_t>(columns + 1), 12);
    widths[0] = 8;
    writeGirderTable(file, margin, widths, symbols, units, cells, girders);
}

// Part 0 of an L load returns before anything is written, including the trailing blank, so the
// entry appears once, with the columns of part 1.
void ReactionSections::WriteLiveReactionTable(CMirelFile& file, int* work, const int* words) const {
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int part = words[3] != 0 ? 1 : 0;
    // An L load writes its one entry with its second part.
    if (halvane::codes::isLLoad(kind) && part == 0)
        return;
    file.WriteReportText(kMargin, "③　主桁反力");
    file.WriteBlankLines(1);
    // The offset sends the shared table to the pile-check records, and the effect is fixed at 0.
    WriteLiveReactionPerGirderTable(file, kMargin, work, kPileReactionKinds + kind, 0, direction, part);
    // The legend names the two parts of an L load: p and q for the old load, p_1 and p_2 for the
    // others.
    if (part == 1) {
        file.WriteBlankLines(1);
        const bool old = kind == LiveLoadKind::kLLoadOld;
        legend(file, "P@_{l1}", std::string(old ? "：線荷重pによる主桁反力" : "：等分布荷重p@_{1}による主桁反力") + force());
        legend(file, "P@_{l2}", std::string(old ? "：等分布荷重qによる主桁反力" : "：等分布荷重p@_{2}による主桁反力") + force());
        legend(file, "P@_{l }", "：活荷重による主桁反力" + force());
    }
    trailingBlank(file, words[1]);
}

// As in the reaction table, part 0 of an L load writes nothing, and its second part brings the
// single figure and pile table.
void ReactionSections::WritePileMaxReactionLive(CMirelFile& file, int* work, const int* words) const {
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int part = words[3] != 0 ? 1 : 0;
    if (halvane::codes::isLLoad(kind) && part == 0)
        return;
    file.WriteReportText(kMargin, "④　活荷重による中間杭の最大反力");
    // The results are indexed directly here, without a view that could refuse the case, so
    // direction and kind are tested first. Out of range, the heading stands alone, followed by the
    // blank line if one was asked for.
    if (!inRange(direction, kLoadingDirectionCount) || !inRange(kind, kLiveLoadKindCount)) {
        trailingBlank(file, words[1]);
        return;
    }
    const SPileReactionCase& c = g_PileReactionResults.cases[direction][kind];
    char name[64];
    std::snprintf(name, sizeof name, "cyuantidisp_%d_%d_%d.dxf", g_CurrentCheck, direction, kind);
    std::string path;
    (void)DrawPileReactionInfluence(path, file.GetOutputFolder(), name, c, kind, direction);
    file.WriteFigureLine(name, 12, kMargin, 6);
    file.WriteBlankLines(2);
    // The same reaction symbol goes to the table and to the legend below it.
    writePileTable(m_shared, file, work, c.pileRows, c.pileRowCount, "R@_{l}");
    file.WriteBlankLines(1);
    pileLegend(file, "R@_{l}");
    trailingBlank(file, words[1]);
}

// ---------------------------------------------------------------------------
// Items 27 and 32

void ReactionSections::WriteLiveReactionNthGirder(CMirelFile& file, int* work, const int* words) const {
    // Shows how the reaction of one girder is made up: a heading, the loading drawing and then one
    // detail table. Without a case record it writes no more than the requested trailing blank.
    const int check = g_CurrentCheck;
    const int effect = HighHalf(words[1]);
    const int kind = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int part = words[3] != 0 ? 1 : 0;
    CaseView v;
    if (!caseView(check, effect, direction, kind, v)) {
        trailingBlank(file, words[1]);
        return;
    }
    const bool support = check == kSupportCheck;
    // The girder comes from the case record, which keeps one index for each part, so the two parts
    // of an L load may name different girders.
    file.WriteReportText(kMargin, std::string(support ? "ｂ）" : "②　") + number(v.nthGirder[part]) +
                                      "本目の主桁反力");
    char name[96];
    // Both formats take the same six integers, so one argument list serves either check. A change
    // to the fields of one format has to be made in the other too.
    std::snprintf(name, sizeof name,
                  support ? "ketalifeloaddispangl1_%d_%d_%d_%d_%d_%d.dxf" : "ketalifeloaddispangl2_%d_%d_%d_%d_%d_%d.dxf",
                  check, effect, direction, kind, part, kind);
    std::string path;
    (void)DrawNthGirderLiveLoad(path, file.GetOutputFolder(), name, v.spanPresent, v.alongRows, kAlongRowCapacity,
                                v.counts, kind, direction, part, v.supportCase);
    file.WriteFigureLine(name, 12, kMargin, 6);
    file.WriteBlankLines(2);

    // The form of the table depends on kind, direction and part, and on whether design selector 4
    // equals 1. The detail writers receive the same case values and look the view up again
    // themselves under g_CurrentCheck.
    switch (NthGirderDetailOf(kind, direction, part, GetDesignSelector(4) == 1)) {
    case NthGirderDetail::Concentrated:
        WriteReactionConcentratedDetail(file, work, kind, direction, effect, part);
        break;
    case NthGirderDetail::Distributed:
        WriteReactionDistributedDetail(file, work, kind, direction, effect, part);
        break;
    case NthGirderDetail::Trapezoid: WriteReactionTrapezoidDetail(file, work, kind, direction, effect, part); break;
    }
    trailingBlank(file, words[1]);
}

// Forwards unchanged; the pile numbering and the pile file name come from the current check.
void ReactionSections::WritePileLiveReactionNthGirder(CMirelFile& file, int* work, const int* words) const {
    WriteLiveReactionNthGirder(file, work, words);
}

namespace {

// The rows of a detail table and the girder's reaction in its total row:
// check 2 the recorded total of the slot, check 3 the sum of the rows.
struct DetailRows {
    std::vector<std::string> cells;
    double sum = 0.0;
};

// The support check prints the recorded total, and the slot says which: for the old L load, 1 is
// the line load part and 2 the uniform part. Under the pile check the slot is ignored and the sum
// of the printed rows is used. The clamp holds the slot to the three totals 0 to 2.
double detailTotal(const CaseView& v, int slot, double sum) {
    return g_CurrentCheck == kSupportCheck ? v.totals[std::clamp(slot, 0, 2)] : sum;
}

} // namespace

void ReactionSections::WriteReactionConcentratedDetail(CMirelFile& file, int* work, int kind, int direction,
                                                       int effect, int part) const {
    CaseView v;
    if (!caseView(g_CurrentCheck, effect, direction, kind, v))
        return;
    // A range test, which relies on the crawler kinds standing next to each other in LiveLoadKind.
    // A kind inserted between them would be labelled Q as well.
    const bool crane = kind >= LiveLoadKind::kCrawlerTravel && kind <= LiveLoadKind::kCrawlerOblique;
    const char* load = crane ? "Q" : "P";
    const char* reaction = kind == LiveLoadKind::kLLoadOld ? "P@_{l1}" : "P@_{l}";
    // T load B takes total 1, the reaction before the increase factor, because total 0 holds the
    // one after it; both are used again in the formula at the end.
    const int slot = kind == LiveLoadKind::kTLoadB || kind == LiveLoadKind::kLLoadOld ? 1 : 0;
    const int n = v.loadCount[part];
    const std::vector<std::string> headers = {"x", load, "y", reaction, "m", force(0), "", force(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // The first four fields of a row are position, load, influence ordinate and reaction.
        const double* e = v.alongRows[i];
        cells.push_back(FormatMetreValue(std::fabs(e[0]), 0));
        cells.push_back(FormatForceValue(e[1], 0));
        cells.push_back(FormatMetreValue(e[2], 0));
        cells.push_back(FormatForceValue(e[3], 0));
        sum += e[3];
    }
    const double total = detailTotal(v, slot, sum);
    cells.insert(cells.end(), {" ", " ", " ", FormatForceValue(total, 0)});
    // With 30 loads, the first table takes 26 rows (104 cells) and the second the remaining 4 and
    // the total, 5 rows in all. Exactly 26 loads stay in one table of 27 rows. The split applies
    // to kinds up to T load B, so it depends on the T loads coming first in the numbering.
    if (kind <= LiveLoadKind::kTLoadB && n > kFirstTableRows) {
        // A long train: the first 26 loads, then the rest with the total,
        // numbered on from 27.
        const std::vector<std::string> head(cells.begin(), cells.begin() + 4 * kFirstTableRows);
        const std::vector<std::string> tail(cells.begin() + 4 * kFirstTableRows, cells.end());
        m_shared.WriteValueTable(file, kMargin, work, kFirstTableRows, headers, head, 4, 10, 2);
        m_shared.WriteValueTable(file, kContinuedTableMargin, work, n - kFirstTableRows + 1, headers, tail, 4, 44,
                                 2);
    } else {
        m_shared.WriteValueTable(file, kMargin, work, n + 1, headers, cells, 4, 43, 2);
    }
    file.WriteBlankLines(1);
    legend(file, "x@_{  }", "：荷重載荷位置（m）");
    legend(file, crane ? "Q@_{  }" : "P@_{  }", "：荷重強度" + force());
    legend(file, "y@_{  }", "：縦距");
    legend(file, kind == LiveLoadKind::kLLoadOld ? "P@_{l1}" : "P@_{l }", "：主桁反力" + force());

    // The increase factor below applies to T load B alone, so the other kinds end with the legend.
    if (kind != LiveLoadKind::kTLoadB)
        return;
    // The factor depends on the check and the direction; it falls back to 0 when either index lies
    // outside the table.
    const double k = inRange(direction, 2) && inRange(g_CurrentCheck, kLiveLoadCheckCount)
                         ? g_TLoads[2].increaseFactor[g_CurrentCheck][direction]
                         : 0.0;
    // For the support check both figures are the recorded totals, so k is printed but not applied
    // again. For the pile check the sum of the rows is multiplied here and rounded to 2 decimals
    // in unit system 1, otherwise to 3: a sum of 123.456 with k = 1.2 gives 148.15 or 148.147.
    const double before = g_CurrentCheck == kSupportCheck ? v.totals[1] : sum;
    const double after = g_CurrentCheck == kSupportCheck ? v.totals[0]
                                                          : RoundToDecimals(sum * k, g_UnitSystem == 1 ? 2 : 3);
    file.WriteBlankLines(1);
    file.WriteEquation(kSymbolColumn, "P_{l} ＝ ΣP_{l}･k");
    file.WriteEquation(kSymbolColumn, " _{ } " + CMirelFile::FormatReportValues2(ReportFmtEqProduct.Select(), before, k));
    file.WriteEquation(kSymbolColumn, " _{ } " + CMirelFile::FormatReportValue(ReportFmtEqForce.Select(), after));
    file.WriteBlankLines(1);
    file.WriteReportText(kTextColumn, "k：断面力に掛ける割増し係数");
}

void ReactionSections::WriteReactionDistributedDetail(CMirelFile& file, int* work, int kind, int direction,
                                                      int effect, int part) const {
    CaseView v;
    if (!caseView(g_CurrentCheck, effect, direction, kind, v))
        return;
    // Where the five fields of this load start within a row. The old L load keeps its line load in
    // fields 0 to 3, so its uniform load starts at 4. Kinds A and B keep two sets of five, so the
    // second part starts at 5. Other kinds start at 0.
    int offset = 0;
    const char* load = "Q";
    const char* reaction = "P@_{l}";
    const char* loadLegend = "Q@_{  }";
    const char* reactionLegend = "P@_{l }";
    int slot = 0;
    if (kind == LiveLoadKind::kLLoadOld) {
        offset = 4;
        reaction = "P@_{l2}";
        reactionLegend = "P@_{l2}";
        slot = 2;
    } else if (kind == LiveLoadKind::kLLoadA || kind == LiveLoadKind::kLLoadB) {
        // Offset, symbols and total slot have to move together with the part: part 0 is P_l1 with
        // total 1, part 1 is P_l2 with total 2.
        offset = part == 1 ? 5 : 0;
        load = "P";
        loadLegend = "P@_{  }";
        reaction = part == 1 ? "P@_{l2}" : "P@_{l1}";
        reactionLegend = reaction;
        slot = part == 1 ? 2 : 1;
    }
    const int n = v.loadCount[part];
    const std::vector<std::string> headers = {"荷重載荷位置", load, "a", reaction, "m", line(0), "m", force(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // Counted from the offset, the fields are start, end, intensity, area under the influence
        // line and reaction. For the second part of kind A, e[4] is therefore field 9 of the row.
        const double* e = v.alongRows[i] + offset;
        cells.push_back(CMirelFile::FormatAbsRange(e[0], e[1]));
        cells.push_back(FormatLineLoadValue(e[2], 0));
        cells.push_back(FormatMetreValue(e[3], 0));
        cells.push_back(FormatForceValue(e[4], 0));
        sum += e[4];
    }
    // The total row takes the recorded total or the sum of the rows, depending on the check.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(detailTotal(v, slot, sum), 0)});
    m_shared.WriteValueTable(file, kMargin, work, n + 1, headers, cells, 4, 41, 2);
    file.WriteBlankLines(1);
    legend(file, loadLegend, "：荷重強度" + line());
    legend(file, "a@_{  }", "：分布下の面積（m）");
    legend(file, reactionLegend, "：主桁反力" + force());
}

void ReactionSections::WriteReactionTrapezoidDetail(CMirelFile& file, int* work, int kind, int direction,
                                                    int effect, int part) const {
    CaseView v;
    if (!caseView(g_CurrentCheck, effect, direction, kind, v))
        return;
    // For loads whose intensity differs between their two ends. Fields 2 and 3 of a row are the
    // start and end intensity, so there is no column for the area, and the reaction stays in field
    // 4.
    const int n = v.loadCount[part];
    const std::vector<std::string> headers = {"荷重載荷位置", "Q@_{s}", "Q@_{e}", "P@_{l}",
                                              "m",            line(0),  line(0),  force(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (n + 1)));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* e = v.alongRows[i];
        cells.push_back(CMirelFile::FormatAbsRange(e[0], e[1]));
        cells.push_back(FormatLineLoadValue(e[2], 0));
        cells.push_back(FormatLineLoadValue(e[3], 0));
        cells.push_back(FormatForceValue(e[4], 0));
        sum += e[4];
    }
    // Slot 0, since this table shows the whole reaction and not one part of an L load.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(detailTotal(v, 0, sum), 0)});
    m_shared.WriteValueTable(file, kMargin, work, n + 1, headers, cells, 4, 41, 2);
    file.WriteBlankLines(1);
    legend(file, "Q@_{s}", "：載荷開始点における荷重強度" + line());
    legend(file, "Q@_{e}", "：載荷終了点における荷重強度" + line());
    legend(file, "P@_{l}", "：主桁反力" + force());
}

// ---------------------------------------------------------------------------
// Items 35 to 39

namespace {

using FreeView = ReactionFreeView;

// False means there is nothing to show for this effect and type; callers test it before they use
// the type as an index.
bool freeView(int check, int effect, int type, FreeView& v) { return ReactionFreeViewOf(check, effect, type, v); }

} // namespace

// The type is in the high half of word 1. Word 2 holds the effect low and the running number of
// the case within the type high, but just for the support check; the pile check uses 0 for both.
void ReactionSections::WriteFreeReactionInfluence(CMirelFile& file, int* work, const int* words) const {
    const int check = g_CurrentCheck;
    const bool support = check == kSupportCheck;
    const int section = LowHalf(words[0]);
    const int f = HighHalf(words[0]);
    const int type = HighHalf(words[1]);
    const int effect = support ? LowHalf(words[2]) : 0;
    const int j = support ? HighHalf(words[2]) : 0;

    // The closing entry of the pile check, which adds up the load types. It has to return before
    // the view lookup and the heading table, since its type number lies beyond both sets of four.
    if (!support && type == kFreeTotalType) {
        file.WriteReportText(kPartMargin, number(f) + "）任意荷重による主桁反力合計");
        const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
        constexpr const char* kSymbols[kPileFreeLoadTypeCount] = {"R@_{p} ", "R@_{w} ", "R@_{x} ", "R@_{y} "};
        std::string symbols = "＝ ";
        std::string numbers = "＝ ";
        int parts = 0;
        // Types with no reaction are left out, and both lines grow together so that terms and
        // numbers match. Reactions of 12.5, 0, 3.25 and 0 give R_p＋R_x above 12.500＋3.250.
        for (int p = 0; p < kPileFreeLoadTypeCount; ++p) {
            if (!IsNonZero(r.typeReactions[p]))
                continue;
            if (parts > 0) {
                symbols += "＋";
                numbers += "＋";
            }
            symbols += kSymbols[p];
            numbers += CMirelFile::FormatReportValue("%.3lf", r.typeReactions[p]);
            ++parts;
        }
        legend(file, "R@_{ } ", symbols);
        const std::string unit = force(0);
        // With a single term this line would repeat the total below, so it appears from two terms
        // on. The total printed after it is the stored one, not a new sum.
        if (parts > 1)
            file.WriteTabbedText(kSymbolColumn, "   @_{ }" + numbers + " " + unit);
        file.WriteTabbedText(kSymbolColumn,
                             "   @_{ }" + CMirelFile::FormatReportValue("＝ %.3lf", r.total) + " " + unit);
        trailingBlank(file, words[1]);
        return;
    }
    FreeView v;
    if (!freeView(check, effect, type, v)) {
        trailingBlank(file, words[1]);
        return;
    }
    // The title is written for the first case of the first entry, and the type heading once per
    // type, so later cases start at their circled mark or at the influence heading.
    if (f == 0 && j == 0)
        m_shared.WriteSubsectionTitle(file, work, support ? "任意荷重による主桁反力" : "任意荷重による中間杭の最大反力",
                                      section);
    if (j == 0)
        file.WriteReportText(kPartMargin, number(f) + kPartTexts[type]);
    // The mark counts the cases of the type; the text names the case.
    if (support)
        file.WriteReportText(kMargin, std::string(j == 0 ? "①" : "②") + ReactionCaseText(effect));
    file.WriteReportText(kMargin, support ? "ａ）主桁反力影響値" : "①　主桁反力影響値");
    WriteFreeLoadListTable(file, kListTableMargin, work, type, effect);

    // The same count that WriteFreeLoadListTable uses, taken from the effect and type or, for
    // piles, from the type alone. It goes to the drawing and into its file name, so figure and
    // list cover the same loads.
    const int rows = support ? m_counters.CountFreeLoadResultRows(effect, type)
                             : m_counters.CountPileFreeLoadResultRows(type);
    char name[64];
    std::snprintf(name, sizeof name, "ketafreeloaddisppara_%d_%d_%d.dxf", check, type, rows);
    double positions[kFreeInfluenceEntries];
    double values[kFreeInfluenceEntries];
    std::copy_n(v.positions, kFreeInfluenceEntries, positions);
    std::copy_n(v.values, kFreeInfluenceEntries, values);
    std::string path;
    (void)DrawFreeReactionInfluence(path, file.GetOutputFolder(), name, positions, values, type, rows);
    file.WriteFigureLine(name, 9, kMargin, 6);
    file.WriteBlankLines(1);
    // Selects the column symbol: P for point loads, Q for the distributed types.
    WriteReactionPerGirderTable(file, kMargin, work, v.girderLoads, type == 0 ? 0 : 1);
    trailingBlank(file, words[1]);
}

void ReactionSections::WriteFreeLoadListTable(CMirelFile& file, int margin, int* /*work*/, int type,
                                              int effect) const {
    const bool support = g_CurrentCheck == kSupportCheck;
    FreeView v;
    if (!freeView(g_CurrentCheck, effect, type, v))
        return;
    const int rows = support ? m_counters.CountFreeLoadResultRows(effect, type)
                             : m_counters.CountPileFreeLoadResultRows(type);
    // 20 entries: 20 point loads or 10 pairs.
    const int n = std::clamp(rows, 0, type == 0 ? kFreeInfluenceEntries : kFreeInfluenceEntries / 2);
    // Types 2 and 3 have different intensities at their two ends and need a fourth column. Type 1
    // is stored in pairs as well, but shows just the first intensity.
    const bool pair = type >= 2;
    const int columns = pair ? 4 : 3;
    const std::vector<int> widths = type == 0 ? std::vector<int>{4, 9, 9}
                                              : pair ? std::vector<int>{4, 18, 9, 9} : std::vector<int>{4, 18, 9};
    file.BeginReportTable(widths, columns, n + 2);
    for (int c = 1; c < columns; ++c)
        file.HideVerticalRule(c, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    // Writes a symbol with its unit beneath it; column 0 has a caption but no unit.
    const auto head = [&](int c, const std::string& symbol, const std::string& unit) {
        file.SetTableCell(c, 0, symbol, kCentre, kNoSpan, kNoSpan);
        file.SetTableCell(c, 1, unit, kCentre, kNoSpan, kNoSpan);
    };
    if (type == 0) {
        head(1, "x", "m");
        head(2, "P@_{p}", force(0));
    } else {
        head(1, "x@_{s}～x@_{e}", "m");
        head(2, pair ? "Q@_{s}" : "Q@_{w}", line(0));
        if (pair)
            head(3, "Q@_{e}", line(0));
    }
    for (int i = 0; i < n; ++i) {
        const int r = i + 2;
        file.SetTableCell(0, r, CMirelFile::FormatReportInt("%2d", i + 1), kCentre, kNoSpan, kNoSpan);
        if (type == 0) {
            file.SetTableCell(1, r, FormatWideMetreValue(std::fabs(v.positions[i]), 0), kCentre, kNoSpan, kNoSpan);
            file.SetTableCell(2, r, FormatForceValue(v.values[i], 0), kCentre, kNoSpan, kNoSpan);
            continue;
        }
        // Distributed loads take two entries a row: the third load (i = 2) reads positions 4 and
        // 5, and its intensities at the same two indexes. The row limit of half the array keeps
        // the second index in range.
        file.SetTableCell(1, r, CMirelFile::FormatAbsRange(v.positions[2 * i], v.positions[2 * i + 1]), kCentre,
                          kNoSpan, kNoSpan);
        file.SetTableCell(2, r, FormatLineLoadValue(v.values[2 * i], 0), kCentre, kNoSpan, kNoSpan);
        if (pair)
            file.SetTableCell(3, r, FormatLineLoadValue(v.values[2 * i + 1], 0), kCentre, kNoSpan, kNoSpan);
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

// A null array gives a column of zeros with one row per girder. The header argument picks P, Q or
// P_l and is clamped to those three.
void ReactionSections::WriteReactionPerGirderTable(CMirelFile& file, int margin, int* /*work*/,
                                                   const double* values, int header) const {
    constexpr const char* kHeaders[3] = {"P", "Q", "P@_{l}"};
    const int girders = girderCount();
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(girders));
    for (int g = 0; g < girders; ++g)
        cells.push_back(FormatForceValue(values != nullptr ? values[g] : 0.0, 0));
    writeGirderTable(file, margin, {8, 12}, {kHeaders[std::clamp(header, 0, 2)]}, {force(0)}, cells, girders);
}

void ReactionSections::WriteFreeReactionTable(CMirelFile& file, int* work, const int* words) const {
    const int type = HighHalf(words[1]);
    file.WriteReportText(kMargin, "③　主桁反力");
    file.WriteBlankLines(1);
    // The type indexes the results directly, so it is tested first; for any other value the
    // heading is left without a table.
    if (inRange(type, kPileFreeLoadTypeCount))
        WriteReactionPerGirderTable(file, kMargin, work, g_PileReactionResults.freeLoads.alongSums[type], 2);
    trailingBlank(file, words[1]);
}

void ReactionSections::WritePileMaxReactionFree(CMirelFile& file, int* work, const int* words) const {
    const int type = HighHalf(words[1]);
    file.WriteReportText(kMargin, "④　任意荷重による中間杭の最大反力");
    // Guards the figure, the pile rows and the symbol table below, all of which are indexed by the
    // type.
    if (!inRange(type, kPileFreeLoadTypeCount)) {
        trailingBlank(file, words[1]);
        return;
    }
    const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    char name[64];
    std::snprintf(name, sizeof name, "cyuantifreedisp_%d_%d.dxf", g_CurrentCheck, type);
    std::string path;
    (void)DrawPileReactionFree(path, file.GetOutputFolder(), name, r, type);
    file.WriteFigureLine(name, 11, kMargin, 6);
    file.WriteBlankLines(2);
    constexpr const char* kSymbols[kPileFreeLoadTypeCount] = {"R@_{p}", "R@_{w}", "R@_{x}", "R@_{y}"};
    // The row count is stored per type, and writePileTable limits it to the capacity of the array.
    writePileTable(m_shared, file, work, r.pileRows[type], r.pileRowCounts[type], kSymbols[type]);
    file.WriteBlankLines(1);
    pileLegend(file, kSymbols[type]);
    trailingBlank(file, words[1]);
}

// The words are packed differently from the influence item: the girder is in the high half of word
// 1, and word 2 holds the type low and the effect high. The high half of word 0 counts the girders
// written, and 0 marks the first.
void ReactionSections::WriteFreeReactionNthGirder(CMirelFile& file, int* work, const int* words) const {
    const int check = g_CurrentCheck;
    const bool support = check == kSupportCheck;
    const int n = HighHalf(words[0]);
    const int girder = HighHalf(words[1]);
    const int type = LowHalf(words[2]);
    const int effect = support ? HighHalf(words[2]) : 0;
    FreeView v;
    // The girder index is tested before the lookup because the entries and their counts are later
    // read by girder.
    if (!inRange(girder, kMaxGirders) || !freeView(check, effect, type, v)) {
        trailingBlank(file, words[1]);
        return;
    }
    // The heading goes with the first girder; those that follow get just their own bullet line.
    if (n == 0)
        file.WriteReportText(kMargin, support ? "ｂ）Ｎ本目の主桁反力" : "②  Ｎ本目の主桁反力");
    file.WriteReportText(kMargin, "　・" + number(girder) + "本目");
    const int m = v.entryCount[girder];
    char name[64];
    if (support)
        std::snprintf(name, sizeof name, "ketafreeloaddispangl_%d_%d_%d_%d.dxf", check, effect, girder, type);
    else
        std::snprintf(name, sizeof name, "ketafreeloaddispangl_%d_%d_%d.dxf", check, girder, type);
    std::string path;
    (void)DrawNthGirderFreeLoad(path, file.GetOutputFolder(), name, v.spanPresent, v.entries[girder], type, m,
                                v.supportCase);
    constexpr int kWidths[2][kFreeLoadTypeCount] = {{11, 12, 11, 9}, {12, 12, 11, 10}};
    file.WriteFigureLine(name, kWidths[support ? 0 : 1][type], kMargin, 6);
    file.WriteBlankLines(2);

    // The entries of a girder lie in one flat array, four numbers for a point load and five for a
    // distributed one. The fourth distributed load (i = 3) therefore starts at index 15.
    const int width = type == 0 ? 4 : 5;
    std::vector<std::string> headers;
    switch (type) {
    case 0: headers = {"x", "P@_{p}", "y", "P@_{l}", "m", force(0), "m", force(0)}; break;
    case 1: headers = {"x@_{s}～x@_{e}", "Q@_{w}", "a", "P@_{l}", "m", line(0), "m", force(0)}; break;
    case 2: headers = {"x@_{s}～x@_{e}", "Q@_{x}", "a", "P@_{l}", "m", line(0), "m", force(0)}; break;
    default: headers = {"x@_{s}～x@_{e}", "Q@_{s}", "Q@_{e}", "P@_{l}", "m", line(0), line(0), force(0)}; break;
    }
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(4 * (m + 1)));
    double sum = 0.0;
    for (int i = 0; i < m; ++i) {
        const double* e = v.entries[girder] + static_cast<ptrdiff_t>(i) * width;
        // A point load stores position, load, ordinate and reaction. Distributed loads start with
        // their range and end with the reaction in field 4; between them, type 3 has two
        // intensities and types 1 and 2 one intensity and the area.
        if (type == 0) {
            cells.insert(cells.end(), {FormatWideMetreValue(std::fabs(e[0]), 0), FormatForceValue(e[1], 0),
                                       FormatWideMetreValue(e[2], 0), FormatForceValue(e[3], 0)});
            sum += e[3];
        } else if (type == 3) {
            cells.insert(cells.end(), {CMirelFile::FormatAbsRange(e[0], e[1]), FormatLineLoadValue(e[2], 0),
                                       FormatLineLoadValue(e[3], 0), FormatForceValue(e[4], 0)});
            sum += e[4];
        } else {
            cells.insert(cells.end(), {CMirelFile::FormatAbsRange(e[0], e[1]), FormatLineLoadValue(e[2], 0),
                                       FormatWideMetreValue(e[3], 0), FormatForceValue(e[4], 0)});
            sum += e[4];
        }
    }
    // The total is the sum of the rows under both checks, unlike the live-load details, which
    // print a recorded total for the support check. A girder without entries still gets this row,
    // with a sum of zero.
    cells.insert(cells.end(), {"", "", "", FormatForceValue(sum, 0)});
    m_shared.WriteValueTable(file, kMargin, work, m + 1, headers, cells, 4, type == 0 ? 43 : 41, 2);

    // The legend is written below the first girder's table and serves the later ones, which have
    // the same columns because the type is the same.
    if (n == 0) {
        file.WriteBlankLines(1);
        switch (type) {
        case 0:
            legend(file, "x@_{ }", "：荷重載荷位置（m）");
            legend(file, "P@_{p}", "：荷重強度" + force());
            legend(file, "y@_{ }", "：縦距");
            break;
        case 3:
            legend(file, "Q@_{s}", "：載荷開始位置における荷重強度" + line());
            legend(file, "Q@_{e}", "：載荷終了位置における荷重強度" + line());
            break;
        default:
            legend(file, type == 1 ? "Q@_{w}" : "Q@_{x}", "：荷重強度" + line());
            legend(file, "a@_{ }", "：分布下の面積（m）");
            break;
        }
        legend(file, "P@_{l}", "：主桁反力" + force());
    }
    trailingBlank(file, words[1]);
}

// ---------------------------------------------------------------------------

namespace {

// Turns a writer method into the plain function the dispatcher stores; the three integers are not
// needed. A fresh ReactionSections is built for each call, so nothing kept in the object could
// pass from one item to the next; what a writer needs must come through the words or the global
// records.
template <void (ReactionSections::*Method)(CMirelFile&, int*, const int*) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (ReactionSections(report.document(), report.lineCounters()).*Method)(file, work, words);
}

// Has the same signature as the dispatch functions, so an item can be bound although it puts
// nothing on the page.
void writeNothing(ReportOutput&, CMirelFile&, int, int, int, int*, const int*) {}

} // namespace

void RegisterReactionSections(ReportOutput& report) {
    using R = ReactionSections;
    // Ties item numbers to writers. A new item needs an entry here and a const method taking the
    // file, the work array and the words, because the dispatch template accepts no other form.
    const SectionWriterBinding entries[] = {
        {ReportItem::MainGirderReactionSummary, dispatch<&R::WriteMainGirderReactionSummary>},
        {ReportItem::LiveReactionInfluence, dispatch<&R::WriteLiveReactionInfluence>},
        {ReportItem::LiveReactionNthGirder, dispatch<&R::WriteLiveReactionNthGirder>},
        {ReportItem::PileLiveReactionInfluence, dispatch<&R::WritePileLiveReactionInfluence>},
        {ReportItem::PileLiveReactionNthGirder, dispatch<&R::WritePileLiveReactionNthGirder>},
        {ReportItem::LiveReactionTable, dispatch<&R::WriteLiveReactionTable>},
        {ReportItem::PileMaxReactionLive, dispatch<&R::WritePileMaxReactionLive>},
        {ReportItem::FreeReactionInfluence, dispatch<&R::WriteFreeReactionInfluence>},
        // The page list reserves its place between the influence values and
        // the N-th girders; it writes nothing.
        {ReportItem::FreeNthGirderPlaceholder, writeNothing},
        {ReportItem::FreeReactionTable, dispatch<&R::WriteFreeReactionTable>},
        {ReportItem::PileMaxReactionFree, dispatch<&R::WritePileMaxReactionFree>},
        {ReportItem::FreeReactionNthGirder, dispatch<&R::WriteFreeReactionNthGirder>},
    };
    report.BindSectionWriters(entries);
}
