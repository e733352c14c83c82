/*
 * Writes the report items on the bearing of piles, from the chapter title and soil layers to the
 * calculation for one member and the closing verdict table. EmbedmentContent binds report items to
 * builders; a builder takes the check and the packed words from its ItemContext, reads the global
 * records and appends to the ItemContent. Lengths and capacities are shown as stored; the
 * skin-friction column sums are the one result added up here, and they pass from the friction
 * table into the formula with numbers. Several builders serve check 4 and check 5 alike, so they
 * tell the two apart by item.check. The bearing formula kind decides whether soil tables and the
 * safety-factor columns appear.
 */
#include "content/sections/EmbedmentContent.h"

#include "content/CheckedMemberCaption.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BearingChoices.h"
#include "content/sections/BearingTexts.h"
#include "content/sections/BearingVerdict.h"
#include "content/sections/PileContent.h"
#include "content/sections/PileEntryWords.h"
#include "content/sections/SharedContent.h"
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
#include <span>
#include <string>
#include <vector>

using namespace bearing_choices;
using content::ItemContent;
using content::TableCell;

namespace {

// Horizontal positions of the text blocks. The vertical-load line in buildConditions shows them
// together: its description starts at 8, the symbol at 35 and the value at 37.
constexpr int kMargin = 8;
constexpr int kCaptionMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kLabelColumn = 35;
constexpr int kValueColumn = 37;
constexpr content::TableLayout kVerdictLayout{content::TableFamily::Member, 10};
// Stands in a cell or formula line in place of a length or capacity that the record has no
// solution for.
constexpr const char* kNoValue = "----";

// Guards every index of the form check - kCheckEmbedment, which is 0 or 1 for these two checks
// only.
bool isPileCheck(int check) { return check == kCheckEmbedment || check == kCheckPile; }
// A stored count is clamped, so loops over members stay inside the arrays. The check itself is
// used as an index untested and must be valid.
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }
// Spans the whole member array, not just the members in use; the table call is given the count
// separately.
std::span<const SMemberSection> members(int check) {
    return std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers);
}

std::string forceLine(double v) { return FormatRounded(ReportFmtEqForce, v); }

// The bearing formula kind; a kind without a soil formula (the direct input,
// or anything out of range) reads as the entered capacity, which needs no soil.
int formulaKind() { return GetDesignSelector(10); }

// The two pile checks keep their condition record, members and bearing
// results side by side: [0] check 4, [1] check 5.
const SPileHeadConditions& conditionsOf(int check) {
    // Any check other than 5 gets the check 4 record, so callers have to rule out foreign checks
    // first, as buildRequiredEmbedment does.
    return check == kCheckPile ? g_PileConditions : g_EmbedmentConditions;
}

// The bearing result of member m of check; nullptr outside the checks and
// members.
const SPileBearingResult* bearingOf(int check, int member) {
    // The check is tested first because memberCount indexes by it; the short circuit keeps a
    // foreign check from reaching that array.
    if (!isPileCheck(check) || member < 0 || member >= memberCount(check))
        return nullptr;
    // Check 5, member 2 reads [1][2].
    return &g_PileBearingResults[check - kCheckEmbedment][member];
}


// Flattens the headers row by row: all names, then all symbols, then all units. Two columns give
// name, name, symbol, symbol, unit, unit, which fits the 3 header rows passed to ValueTable.
std::vector<std::string> headerRows(const std::vector<ColumnHeader>& headers) {
    std::vector<std::string> texts;
    for (const ColumnHeader& h : headers)
        texts.push_back(h.name);
    for (const ColumnHeader& h : headers)
        texts.push_back(h.symbol);
    for (const ColumnHeader& h : headers)
        texts.push_back(h.unit);
    return texts;
}

// ---- items 500, 501, 502

void buildTitle(ItemContent& out, const ItemContext& item) {
    out.chapterTitle(content::ChapterTitleText(item.check));
}

// Bound to the check 4 item alone, so it reads g_EmbedmentConditions directly instead of going
// through conditionsOf.
void buildConditions(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("設計条件", UnpackPileEntry(ReportItem::EmbedmentConditions, item.words).section);
    out.blank();
    out.legend({{kMargin, "杭頭軸方向鉛直力"}, {kLabelColumn, "V"}, {kValueColumn, forceLine(g_EmbedmentConditions.verticalLoad)}});
    content::EndSection(out, item.words);
}

// The legend under the table explains the section dimensions; it is indented further than the
// table it belongs to.
void buildMembers(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("部材", UnpackPileEntry(ReportItem::EmbedmentMembers, item.words).section);
    out.blank();
    AddPileDimensionTable(out, kMargin, item.check, item.notation);
    content::AddSectionDimensionLegend(out, kLegendMargin, kLegendColumn);
    content::EndSection(out, item.words);
}

// The per-member bearing calculations take this place in the page list.
void buildNothing(ItemContent&, const ItemContext&) {}

// ---- items 503 and 504 (604 and 605)

void buildSoilLayers(ItemContent& out, const ItemContext& item) {
    // Serves both soil-layer items; either way the words are unpacked as those of SoilLayerTable.
    out.sectionTitle("土層データ", UnpackPileEntry(ReportItem::SoilLayerTable, item.words).section);
    out.blank();
    // The formula kind decides the columns. A kind without columns leaves the heading and the
    // section end in place and writes no table.
    const SoilTable table = SoilTableOf(formulaKind());
    if (!table.columns.empty()) {
        std::vector<ColumnHeader> headers;
        for (SoilColumn c : table.columns)
            headers.push_back(SoilHeader(c, Markup::Viewer, item.notation));
        const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
        std::vector<TableCell> cells;
        cells.reserve(static_cast<size_t>(layers) * table.columns.size());
        // Cells go in layer by layer, with the columns in the same order as the headers;
        // ValueTable gets only the flat list and the two counts.
        for (int i = 0; i < layers; ++i) {
            for (SoilColumn c : table.columns)
                cells.push_back({SoilCell(c, i)});
        }
        // back() needs a non-empty list, which the enclosing test ensures. The modulus is
        // recognised only as the last column, and it shifts the layout number by
        // kValueWithModulus.
        const bool withModulus = table.columns.back() == SoilColumn::DeformationModulus;
        const content::TableLayout layout{content::TableFamily::Chart,
                                          table.layout + (withModulus ? content::kValueWithModulus : 0)};
        out.table(kMargin, content::ValueTable(layout, headerRows(headers), 3, cells,
                                               static_cast<int>(table.columns.size()), layers, false));
    }
    content::EndSection(out, item.words);
}

// Writes the formula in symbols with its legend. The same formula is repeated by buildBearingCalc,
// there followed by the numbers of one member.
void buildBearingFormula(ItemContent& out, const ItemContext& item) {
    const PileEntryWords entry = UnpackPileEntry(ReportItem::UltimateBearingFormula, item.words);
    out.sectionTitle("極限支持力", entry.section);
    out.subtitle(content::ItemSubtitleText(item, "支持力公式", entry.subsection));
    out.blank();
    AddBearingFormula(out, item.check, item.notation);
    out.blank();
    AddBearingLegend(out, item.check, item.notation);
    content::EndSection(out, item.words);
}

// ---- item 555

// The layers of member m down to the tip, their skin friction and the
// column sums, handed back in sumA and sumB (0 where the kind has no such
// sum); then one blank line.
void addSkinFriction(ItemContent& out, const SPileBearingResult& result, double& sumA, double& sumB,
                     UnitNotation notation) {
    // The sums are only ever added to, so the caller must pass them in as 0. For a kind without a
    // soil formula they stay untouched and just the blank line is written.
    const int kind = formulaKind();
    if (halvane::codes::hasSoilFormula(kind)) {
        const FrictionTable table = FrictionTableOf(kind, GetSoilKindMask(), Markup::Viewer, notation);
        const int columns = static_cast<int>(table.columns.size());
        std::vector<std::string> headers;
        for (const FrictionColumn& c : table.columns)
            headers.push_back(c.name);
        for (const FrictionColumn& c : table.columns)
            headers.push_back(c.symbol);
        // The second symbol row goes between symbols and units, and only when the table asks for 4
        // header rows. The number of texts must equal header rows times columns: 5 columns need 20
        // texts here and 15 otherwise.
        if (table.headerRows == 4) {
            for (const FrictionColumn& c : table.columns)
                headers.push_back(c.symbol2);
        }
        for (const FrictionColumn& c : table.columns)
            headers.push_back(c.unit);

        // Rows from a damaged or partial record never reach past the layers.
        const int rows = std::clamp(result.layerCount, 0, kMaxSoilLayers);
        std::vector<TableCell> cells;
        cells.reserve(static_cast<size_t>((rows + 1) * columns));
        for (int i = 0; i < rows; ++i) {
            const SPileBearingLayer& row = result.layers[i];
            // Cell text and sum come from the same row, but the sum adds FrictionNumber's value
            // instead of reading back the text.
            for (const FrictionColumn& c : table.columns) {
                cells.push_back({FrictionCell(c, row)});
                if (c.sum == FrictionSum::A)
                    sumA += FrictionNumber(c.source, row);
                else if (c.sum == FrictionSum::B)
                    sumB += FrictionNumber(c.source, row);
            }
        }
        // The closing row shows a total under the summed columns and an empty cell under the
        // others. It is written even with no layers, and then the totals are those passed in.
        for (const FrictionColumn& c : table.columns)
            cells.push_back({c.sum == FrictionSum::A   ? FormatForceValue(sumA, 0)
                             : c.sum == FrictionSum::B ? FormatForceValue(sumB, 0)
                                                       : std::string()});
        // The row count includes the row of sums, hence rows + 1.
        out.table(kMargin, content::ValueTable({content::TableFamily::Chart, table.layout}, headers,
                                               table.headerRows, cells, columns, rows + 1, true));
    }
    out.blank();
}

// Writes one member per call, with the member number taken from the item's words. An invalid check
// or member writes nothing at all, not even a heading.
void buildBearingCalc(ItemContent& out, const ItemContext& item) {
    const PileEntryWords entry = UnpackPileEntry(ReportItem::UltimateBearingCalc, item.words);
    const int subsection = entry.subsection;
    const int member = entry.member;
    const SPileBearingResult* result = bearingOf(item.check, member);
    if (result == nullptr)
        return;
    const int check = item.check;
    // The section heading opens here when no formula section came before.
    if (subsection == 0 && member == 0)
        out.sectionTitle("極限支持力", entry.section);
    // Only the first member opens the subsection; the following members continue under it.
    if (member == 0)
        out.subtitle(content::ItemSubtitleText(item, "極限支持力", subsection));
    // With a single member there is nothing to tell apart, so the caption is left out.
    if (memberCount(check) > 1) {
        std::string caption;
        FormatCheckedMemberCaption(caption, check, member, 1);
        out.text(kCaptionMargin, caption);
    }
    out.blank();
    // Must start at 0, since addSkinFriction adds to them, and must be filled before
    // BearingFormulaNumbers uses them.
    double sumA = 0.0;
    double sumB = 0.0;
    addSkinFriction(out, *result, sumA, sumB, item.notation);
    AddBearingFormula(out, item.check, item.notation);
    const std::string numbers = BearingFormulaNumbers(*result, g_PileMembers[check - kCheckEmbedment][member], sumA,
                                                      sumB);
    // Without layer rows there is no tip to put numbers to.
    if (!numbers.empty())
        out.formula(kMargin, " @_{  } " + numbers);
    // Check 5 without a solution has no capacity to show.
    if (check == kCheckPile && result->status == kPileResultNoSolution)
        out.formula(kMargin, std::string(" @_{  } ＝ ") + kNoValue);
    else
        out.formula(kMargin, " @_{  } " + forceLine(result->ultimateCapacity));
}

// ---- item 506 (607)

void buildRequiredEmbedment(ItemContent& out, const ItemContext& item) {
    // The check is tested before anything else, because the record lookups below index by it.
    const int check = item.check;
    if (!isPileCheck(check))
        return;
    const SPileHeadConditions& conditions = conditionsOf(check);
    // With a directly entered capacity there is no ultimate value to divide, so the line Qa = Qu /
    // Fs and the columns for Qu and Fs drop out.
    const bool direct = !halvane::codes::hasSoilFormula(formulaKind());
    const std::string force = UnitLabelForce(0);

    out.blank();
    out.sectionTitle(check == kCheckEmbedment ? "必要根入れ長" : "支持力の検討", UnpackPileEntry(ReportItem::RequiredEmbedment, item.words).section);
    if (!direct)
        out.formula(kMargin, "許容支持力  Q@_{a } ＝ @frac{ Q@_{u} }{ F@_{s} } " + force);
    out.formula(kMargin, "鉛直力　　  V@_{  } " + forceLine(conditions.verticalLoad));
    out.blank();

    // Three header rows in one flat list: 9 texts for the 3 columns of the direct input, 15 for
    // the 5 columns otherwise. The cells pushed below must keep the same column order.
    std::vector<std::string> headers;
    if (direct)
        headers = {"根入れ長", "許容支持力", "判定", "L", "Q@_{a}", "", "m", force, ""};
    else
        headers = {"根入れ長", "極限支持力", "安全率", "許容支持力", "判定", "L", "Q@_{u}", "F@_{s}", "Q@_{a}", "",
                   "m", force, "", force, ""};

    const int count = memberCount(check);
    std::vector<TableCell> cells;
    for (int m = 0; m < count; ++m) {
        const SPileMember& pile = g_PileMembers[check - kCheckEmbedment][m];
        const SPileBearingResult& result = g_PileBearingResults[check - kCheckEmbedment][m];
        // Without a solution check 4 has no length and check 5 no capacity;
        // the cells say so rather than show the search's last values.
        const bool lacking = result.status == kPileResultNoSolution;
        const bool lengthLacking = lacking && check == kCheckEmbedment;
        const bool capacityLacking = lacking && check == kCheckPile;
        // Check 4 shows the length found by the design, check 5 the length that was given.
        const double length = check == kCheckEmbedment ? pile.requiredEmbedment : pile.embedmentLength;
        cells.push_back({lengthLacking ? kNoValue : FormatRounded("%6.2lf", length)});
        if (!direct) {
            cells.push_back({capacityLacking ? kNoValue : FormatForceValue(result.ultimateCapacity, 0)});
            cells.push_back({FormatRounded("%4.2lf", conditions.safetyFactor)});
        }
        // The allowable capacity is taken from the record, not worked out again from the two
        // columns before it.
        cells.push_back({capacityLacking ? kNoValue : FormatForceValue(result.allowableCapacity, 0)});
        cells.push_back({BearingVerdictText(check, m), true});
    }
    out.table(kMargin, content::MemberTable(kVerdictLayout, headers, members(check), count, cells, direct ? 3 : 5));
    content::EndSection(out, item.words);
}

} // namespace

// The bindings are static, so the returned span stays valid after the call. Three builders appear
// twice, once for the check 4 item and once for its check 5 counterpart. The placeholder is bound
// to a builder that writes nothing.
std::span<const ContentBinding> EmbedmentContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::EmbedmentTitle, buildTitle},
        {ReportItem::EmbedmentConditions, buildConditions},
        {ReportItem::EmbedmentMembers, buildMembers},
        {ReportItem::SoilLayerTable, buildSoilLayers},
        {ReportItem::UltimateBearingFormula, buildBearingFormula},
        {ReportItem::BearingCalcPlaceholder, buildNothing},
        {ReportItem::RequiredEmbedment, buildRequiredEmbedment},
        {ReportItem::UltimateBearingCalc, buildBearingCalc},
        {ReportItem::PileSoilLayerTable, buildSoilLayers},
        {ReportItem::PileUltimateBearingFormula, buildBearingFormula},
        {ReportItem::PileRequiredEmbedment, buildRequiredEmbedment},
    };
    return kBindings;
}
