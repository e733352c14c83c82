/*
 * Turns the stored pile reaction results into report content: headings, tables, figures, formulas
 * and legends appended to an ItemContent. PileReactionContent returns the table that ties report
 * items to their builders; a builder takes its heading or part number from the item's words and
 * its values from the global result records, which it leaves unchanged. The dead-load tables and
 * their total share the public count and sum functions at the end, so the total agrees with the
 * rows listed. Content is appended, so the calls within a builder must stay in display order.
 */
#include "content/sections/PileReactionContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BeamEntryWords.h"
#include "content/sections/LiveLoadContent.h"
#include "content/sections/ReactionEntryWords.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

using content::ItemContent;
using content::TableCell;

namespace {

constexpr int kPileReactionMargin = 8;
constexpr int kPileReactionPartMargin = 6;
constexpr int kPileReactionLegendMargin = 12;
constexpr int kPileReactionLegendColumn = 16;
// Bounds d2RowCount before d2Rows is indexed, so it must not exceed the row dimension of that
// array.
constexpr int kSelfWeightRowCapacity = 10;
// Symbols over force units over values, columns 12 wide, no number column.
constexpr content::TableLayout kForceChart{content::TableFamily::Chart, 0};

// The shorter of the two lists sets the column count, so a surplus symbol or value is dropped
// instead of being read past the end.
void addForceChart(ItemContent& out, std::span<const char* const> symbols, std::span<const double> values) {
    const int columns = static_cast<int>(std::min(symbols.size(), values.size()));
    content::Table t;
    t.layout = kForceChart;
    t.columns = columns;
    t.headerRows = 2;
    t.rows = 3;
    // Sized before the loop fills it: four symbols give 4 × 3 = 12 cells.
    t.cells.resize(static_cast<size_t>(columns * t.rows));
    const std::string unit = UnitLabelForce(0);
    for (int c = 0; c < columns; ++c) {
        t.at(c, 0).text = symbols[static_cast<size_t>(c)];
        t.at(c, 1).text = unit;
        t.at(c, 2).text = FormatForceValue(values[static_cast<size_t>(c)], 0);
    }
    out.table(kPileReactionMargin, std::move(t));
    out.blank();
}

void pileReactionBuildLoadHeading(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("荷重", UnpackBeamEntry(item.words).section);
}

void buildMaxReactionHeading(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("中間杭の最大反力", UnpackBeamEntry(item.words).section);
}

// The page list puts the dead, live and free reaction items in these places;
// the places themselves show nothing.
void pileReactionBuildNothing(ItemContent&, const ItemContext&) {}

// Item 311: the live loads' results list of the piles' reaction, a
// top-level item whose variant stands for the member.
void buildLiveSummary(ItemContent& out, const ItemContext& item) {
    constexpr int kPileReactionEffect = 2;
    const BeamEntryWords words = UnpackBeamEntry(item.words);
    AddLiveSummary(out, item, words.subsection, kPileReactionEffect, words.variant, words.blank != 0);
}

// Shows the four stored values as they stand. R_max is read from maxReaction and not added up here
// from the other three.
void buildMaxReactionSummary(ItemContent& out, const ItemContext& item) {
    const SPileReactionResults& r = g_PileReactionResults;
    out.subtitle(content::SubtitleText(item, "中間杭の最大反力", UnpackBeamEntry(item.words).subsection));
    out.blank();
    static constexpr const char* kSymbols[] = {"R@_{d}", "R@_{l}", "R@_{i}", "R@_{max}"};
    const double values[] = {r.deadReaction, r.liveReaction, r.impactReaction, r.maxReaction};
    addForceChart(out, kSymbols, values);
    const std::string force = UnitLabelForce(1);
    // The subscripts are padded with blanks to the three characters of "max", which keeps the
    // symbols equally long.
    out.legend(kPileReactionLegendMargin, "R@_{d  }", kPileReactionLegendColumn, "：死荷重による中間杭の最大反力" + force);
    out.legend(kPileReactionLegendMargin, "R@_{l  }", kPileReactionLegendColumn, "：活荷重による中間杭の最大反力" + force);
    out.legend(kPileReactionLegendMargin, "R@_{i  }", kPileReactionLegendColumn, "：衝撃係数による中間杭の最大反力" + force);
    out.legend(kPileReactionLegendMargin, "R@_{max}", kPileReactionLegendColumn, "：中間杭の最大反力" + force);
    content::EndSection(out, item.words);
}

// The lines of the influence figure of a dead-load part, so the item keeps
// the height the pages were laid out with; two blank lines follow it.
constexpr int kInfluenceFigureLines = 15;
// The rows of a dead-load part: a value list closed by its sum.
constexpr int kMiscRows = 43;
// Like kMiscRows, this is the layout argument of ValueTable and not a row count; the number of
// rows is passed separately.
constexpr int kSelfWeightRows = 41;

void pileReactionLegend(ItemContent& out, std::string symbol, std::string meaning) {
    out.legend(kPileReactionLegendMargin, std::move(symbol), kPileReactionLegendColumn, std::move(meaning));
}

// The enum value itself goes to the figure as a number, 0 for MiscAndGirders and 1 for
// SupportSelfWeight, so reordering PileDeadPart changes which part is asked for. With the blanks
// the figure takes 15 + 2 = 17 lines.
void addInfluenceFigure(ItemContent& out, const ItemContext& item, content::PileDeadPart part) {
    out.figure(content::ContentFigure::PileDeadReactionInfluence, item.check,
               content::DeadLoadNumbers{static_cast<int>(part)}, kInfluenceFigureLines);
    out.blank(2);
}

void buildDeadReactionMisc(ItemContent& out, const ItemContext& item) {
    const SPileDeadReaction& dr = g_PileDeadReaction;
    const int rows = PileDeadMiscRowCount();
    out.text(kPileReactionMargin, "②雑荷重及び主桁自重による中間杭の最大反力");
    addInfluenceFigure(out, item, content::PileDeadPart::MiscAndGirders);

    const std::string line = UnitLabelLineLoad(0);
    // Row by row: four symbols, then the four units under them, matching the 4 columns and 2
    // header rows given to ValueTable.
    const std::string headers[] = {"x", "P@_{d}", "y", "R@_{d1}", "m", line, "", line};
    std::vector<std::string> cells;
    for (int i = 0; i < rows; ++i) {
        const SPileRow& row = dr.d1Rows[i];
        // x is listed without its sign; the other values are passed on signed.
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(row.x), 0), FormatLineLoadValue(row.P, 0),
                                   FormatMetreValue(row.y, 0), FormatLineLoadValue(row.R, 0)});
    }
    // The closing row puts the sum under the R_d1 column, which is why rows + 1 is passed below: 3
    // loads give 12 + 4 = 16 cells, or 4 rows of 4. With no loads the table is the sum row alone,
    // with a sum of 0.
    cells.insert(cells.end(), {"", "", "", FormatLineLoadValue(PileDeadMiscSum(), 0)});
    out.table(kPileReactionMargin, content::ValueTable(kMiscRows, rows + 1, headers, cells, 4, 2));
    out.blank();

    pileReactionLegend(out, "x@_{  }", "：荷重載荷位置（m）");
    pileReactionLegend(out, "P@_{d }", "：主桁反力" + UnitLabelLineLoad(1));
    pileReactionLegend(out, "y@_{  }", "：影響線縦距");
    pileReactionLegend(out, "R@_{d1}", "：雑荷重および主桁自重による中間杭の最大反力" + UnitLabelLineLoad(1));
    content::EndSection(out, item.words);
}

// The part's number of a dead-load item of the piles (items 350 to 353
// share one layout of words).
int deadPartOf(const ItemContext& item) {
    return UnpackReactionEntry(ReportItem::PileDeadReactionTotal, item.words).part;
}

void buildDeadReactionSelfWeight(ItemContent& out, const ItemContext& item) {
    const SPileDeadReaction& dr = g_PileDeadReaction;
    const int rows = PileDeadSelfWeightRowCount();
    out.text(kPileReactionPartMargin, "　" + std::string(ReportSectionNumber(deadPartOf(item))) + "）桁受け自重による中間杭の最大反力");
    addInfluenceFigure(out, item, content::PileDeadPart::SupportSelfWeight);

    const std::string headers[] = {"荷重載荷位置", "W@_{d3}", "a", "R@_{d2}", "m", UnitLabelLineLoad(0),
                                   "m",            UnitLabelForce(0)};
    std::vector<std::string> cells;
    for (int i = 0; i < rows; ++i) {
        // Five stored numbers fill four columns: the first two are the ends of the loaded range
        // and share one cell, and the last is the reaction that PileDeadSelfWeightSum adds up.
        const double* row = dr.d2Rows[i];
        cells.insert(cells.end(), {FormatAbsRange(row[0], row[1]), FormatLineLoadValue(row[2], 0),
                                   FormatMetreValue(row[3], 0), FormatForceValue(row[4], 0)});
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(PileDeadSelfWeightSum(), 0)});
    out.table(kPileReactionMargin, content::ValueTable(kSelfWeightRows, rows + 1, headers, cells, 4, 2));
    out.blank();

    pileReactionLegend(out, "W@_{d3}", "：桁受け自重" + UnitLabelLineLoad(1));
    pileReactionLegend(out, "a@_{  }", "：分布下の面積（m）");
    pileReactionLegend(out, "R@_{d2}", "：杭反力" + UnitLabelForce(1));
    content::EndSection(out, item.words);
}

void buildDeadReactionTotal(ItemContent& out, const ItemContext& item) {
    out.text(kPileReactionPartMargin, "　" + std::string(ReportSectionNumber(deadPartOf(item))) + "）死荷重による中間杭の最大反力");
    out.blank();
    const double d1 = PileDeadMiscSum();
    const double d2 = PileDeadSelfWeightSum();
    static constexpr const char* kSymbols[] = {"R@_{d1}", "R@_{d2}", "R@_{d}"};
    // R_d is added from the unrounded sums, so its last shown digit can differ from the sum of the
    // rounded parts: 1.4 and 1.4 shown whole read 1 and 1, but 2.8 reads 3.
    const double values[] = {d1, d2, d1 + d2};
    addForceChart(out, kSymbols, values);
    const std::string force = UnitLabelForce(1);
    out.legend(kPileReactionLegendMargin, "R@_{d1}", kPileReactionLegendColumn, "：雑荷重および主桁自重による中間杭の最大反力" + force);
    out.legend(kPileReactionLegendMargin, "R@_{d2}", kPileReactionLegendColumn, "：桁受け自重による中間杭の最大反力" + force);
    out.legend(kPileReactionLegendMargin, "R@_{d }", kPileReactionLegendColumn, "：死荷重による中間杭の最大反力" + force);
    out.formula(kPileReactionLegendColumn, "　R@_{d} ＝ R@_{d1}＋R@_{d2}");
    content::EndSection(out, item.words);
}

} // namespace

// A negative stored count gives 0 rows and one above kPileRowCapacity gives the capacity. Loops
// over d1Rows must use this count, not d1RowCount itself.
int PileDeadMiscRowCount() { return std::clamp(g_PileDeadReaction.d1RowCount, 0, kPileRowCapacity); }

// A stored count of 12 gives 10 and one of -1 gives 0.
int PileDeadSelfWeightRowCount() { return std::clamp(g_PileDeadReaction.d2RowCount, 0, kSelfWeightRowCapacity); }

double PileDeadMiscSum() {
    double sum = 0.0;
    for (int i = 0; i < PileDeadMiscRowCount(); ++i)
        sum += g_PileDeadReaction.d1Rows[i].R;
    return sum;
}

// Column 4 of d2Rows is also what the table lists as R_d2, so the two must change together. With
// no rows the sum is 0.
double PileDeadSelfWeightSum() {
    double sum = 0.0;
    for (int i = 0; i < PileDeadSelfWeightRowCount(); ++i)
        sum += g_PileDeadReaction.d2Rows[i][4];
    return sum;
}

// The array is static, so the span stays valid after the return. The placeholder items are bound
// to a builder that writes nothing, so they have an entry without adding content.
std::span<const ContentBinding> PileReactionContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::PileReactionLoadHeading, pileReactionBuildLoadHeading},
        {ReportItem::PileMaxReactionHeading, buildMaxReactionHeading},
        {ReportItem::PileDeadReactionPlaceholder, pileReactionBuildNothing},
        {ReportItem::PileLiveReactionPlaceholder, pileReactionBuildNothing},
        {ReportItem::PileFreeReactionPlaceholder, pileReactionBuildNothing},
        {ReportItem::PileLiveSummary, buildLiveSummary},
        {ReportItem::PileMaxReactionSummary, buildMaxReactionSummary},
        {ReportItem::PileDeadReactionTotal, buildDeadReactionTotal},
        {ReportItem::PileDeadReactionMisc, buildDeadReactionMisc},
        {ReportItem::PileDeadReactionSelfWeight, buildDeadReactionSelfWeight},
    };
    return kBindings;
}
