#include "content/sections/PileReactionContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"

#include <algorithm>
#include <span>
#include <string>

using content::ItemContent;
using content::TableCell;

namespace {

constexpr int kMargin = 8;
constexpr int kPartMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kSelfWeightRowCapacity = 10;
// Symbols over force units over values, columns 12 wide, no number column.
constexpr content::TableLayout kForceChart{content::TableFamily::Chart, 0};

void endSection(ItemContent& out, const ItemWords& words) {
    if (LowHalf(words[1]) != 0)
        out.blank();
}

void addForceChart(ItemContent& out, std::span<const char* const> symbols, std::span<const double> values) {
    const int columns = static_cast<int>(std::min(symbols.size(), values.size()));
    content::Table t;
    t.layout = kForceChart;
    t.columns = columns;
    t.headerRows = 2;
    t.rows = 3;
    t.cells.resize(static_cast<size_t>(columns * t.rows));
    const std::string unit = UnitLabelForce(0);
    for (int c = 0; c < columns; ++c) {
        t.at(c, 0).text = symbols[static_cast<size_t>(c)];
        t.at(c, 1).text = unit;
        t.at(c, 2).text = FormatForceValue(values[static_cast<size_t>(c)], 0);
    }
    out.table(kMargin, std::move(t));
    out.blank();
}

void buildLoadHeading(ItemContent& out, const ProjectDocument*, const ItemWords& words) {
    out.sectionTitle("荷重", LowHalf(words[0]));
}

void buildMaxReactionHeading(ItemContent& out, const ProjectDocument*, const ItemWords& words) {
    out.sectionTitle("中間杭の最大反力", LowHalf(words[0]));
}

// The page list puts the dead, live and free reaction items in these places;
// the places themselves show nothing.
void buildNothing(ItemContent&, const ProjectDocument*, const ItemWords&) {}

void buildMaxReactionSummary(ItemContent& out, const ProjectDocument* document, const ItemWords& words) {
    const SPileReactionResults& r = g_PileReactionResults;
    out.subtitle(content::SubtitleText(document, "中間杭の最大反力", HighHalf(words[0])));
    out.blank();
    static constexpr const char* kSymbols[] = {"R@_{d}", "R@_{l}", "R@_{i}", "R@_{max}"};
    const double values[] = {r.deadReaction, r.liveReaction, r.impactReaction, r.maxReaction};
    addForceChart(out, kSymbols, values);
    const std::string force = UnitLabelForce(1);
    out.legend(kLegendMargin, "R@_{d  }", kLegendColumn, "：死荷重による中間杭の最大反力" + force);
    out.legend(kLegendMargin, "R@_{l  }", kLegendColumn, "：活荷重による中間杭の最大反力" + force);
    out.legend(kLegendMargin, "R@_{i  }", kLegendColumn, "：衝撃係数による中間杭の最大反力" + force);
    out.legend(kLegendMargin, "R@_{max}", kLegendColumn, "：中間杭の最大反力" + force);
    endSection(out, words);
}

void buildDeadReactionTotal(ItemContent& out, const ProjectDocument*, const ItemWords& words) {
    out.text(kPartMargin, "　" + std::string(ReportSectionNumber(LowHalf(words[0]))) + "）死荷重による中間杭の最大反力");
    out.blank();
    const double d1 = PileDeadMiscSum();
    const double d2 = PileDeadSelfWeightSum();
    static constexpr const char* kSymbols[] = {"R@_{d1}", "R@_{d2}", "R@_{d}"};
    const double values[] = {d1, d2, d1 + d2};
    addForceChart(out, kSymbols, values);
    const std::string force = UnitLabelForce(1);
    out.legend(kLegendMargin, "R@_{d1}", kLegendColumn, "：雑荷重および主桁自重による中間杭の最大反力" + force);
    out.legend(kLegendMargin, "R@_{d2}", kLegendColumn, "：桁受け自重による中間杭の最大反力" + force);
    out.legend(kLegendMargin, "R@_{d }", kLegendColumn, "：死荷重による中間杭の最大反力" + force);
    out.formula(kLegendColumn, "　R@_{d} ＝ R@_{d1}＋R@_{d2}");
    endSection(out, words);
}

} // namespace

int PileDeadMiscRowCount() { return std::clamp(g_PileDeadReaction.d1RowCount, 0, kPileRowCapacity); }

int PileDeadSelfWeightRowCount() { return std::clamp(g_PileDeadReaction.d2RowCount, 0, kSelfWeightRowCapacity); }

double PileDeadMiscSum() {
    double sum = 0.0;
    for (int i = 0; i < PileDeadMiscRowCount(); ++i)
        sum += g_PileDeadReaction.d1Rows[i].R;
    return sum;
}

double PileDeadSelfWeightSum() {
    double sum = 0.0;
    for (int i = 0; i < PileDeadSelfWeightRowCount(); ++i)
        sum += g_PileDeadReaction.d2Rows[i][4];
    return sum;
}

std::span<const ContentBinding> PileReactionContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::PileReactionLoadHeading, buildLoadHeading},
        {ReportItem::PileMaxReactionHeading, buildMaxReactionHeading},
        {ReportItem::PileDeadReactionPlaceholder, buildNothing},
        {ReportItem::PileLiveReactionPlaceholder, buildNothing},
        {ReportItem::PileFreeReactionPlaceholder, buildNothing},
        {ReportItem::PileMaxReactionSummary, buildMaxReactionSummary},
        {ReportItem::PileDeadReactionTotal, buildDeadReactionTotal},
    };
    return kBindings;
}
