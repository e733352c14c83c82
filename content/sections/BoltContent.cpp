/*
 * Lays out the bolt chapter from results already stored in g_BoltData; no stress is calculated
 * here. BoltContent links each report item to its builder, and the two stress builders share
 * addBoltTable for the table before adding their own legend and formulas. The verdict cells and
 * the two public verdict functions go through the same helper, so they agree for the same member.
 * The bolt record, the member count and the member sections must be filled before a builder runs.
 */
#include "content/sections/BoltContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using content::ItemContent;
using content::TableCell;

namespace {

constexpr int kBoltMargin = 8;
constexpr int kBoltTextMargin = 6;
constexpr int kBoltLegendMargin = 12;
constexpr int kBoltLegendColumn = 16;
constexpr int kBoltValueColumns = 5;

// The count is forced into the range of the member arrays. A stored count of 0 still gives 1, so
// the table has at least one row.
int boltMemberCount() { return std::clamp(g_CheckMemberCount[kCheckBolt], 1, kMaxCheckMembers); }

// The single place where a bolt stress becomes a word; the outcome rule needs the member as well
// as the two numbers.
const char* verdict(int member, double stress, double allowable) {
    return IsBoltStressWithinLimit(member, stress, allowable) != 0 ? "OK" : "OUT";
}

// One row per member: the first cell (diameter or bolt count), S_max, the
// member's stress, the check's allowable, the verdict.
void addBoltTable(ItemContent& out, const char* title, const std::vector<std::string>& headers,
                  std::string (*firstCell)(int member), const double* stresses, double allowable) {
    out.text(kBoltTextMargin, title);
    out.blank();
    const int count = boltMemberCount();
    std::vector<TableCell> values;
    // Five cells for each member, stored in one flat list.
    values.reserve(static_cast<size_t>(count * kBoltValueColumns));
    for (int m = 0; m < count; ++m) {
        // The first column is the only one whose source differs by table. It comes in as a plain
        // function pointer, so the lambdas passed for it cannot capture anything and read the
        // global record.
        values.push_back({firstCell(m)});
        values.push_back({FormatForceValue(g_BoltData.shearForce[m], 0)});
        // The stress array is indexed by member, whereas the allowable is one value repeated in
        // each row. The order of these cells has to follow the header columns.
        values.push_back({FormatStressValue(stresses[m], 0)});
        values.push_back({FormatStressValue(allowable, 0)});
        values.push_back({verdict(m, stresses[m], allowable), true});
    }
    out.table(kBoltMargin, content::MemberTable(content::kMemberFiveValues, headers,
                                            std::span<const SMemberSection>(g_CheckMembers[kCheckBolt]), count,
                                            values, kBoltValueColumns));
    out.blank();
}

void boltBuildTitle(ItemContent& out, const ItemContext&) {
    out.chapterTitle(content::ChapterTitleText(kCheckBolt));
}

void buildBearingStress(ItemContent& out, const ItemContext& item) {
    const std::string stress = UnitLabelStress(0, item.notation);
    // The fifteen header strings are three lines of five: names, symbols and units. An empty
    // string holds the place of a missing unit or symbol, and leaving one out would shift all that
    // follow.
    addBoltTable(out, "（ 1 ）支圧応力度",
                 {"ボルト直径", "せん断力", "応力度", "許容応力度", "判定", "D", "S@_{max}", "σ", "σ@_{a}", "",
                  UnitLabelMillimetre(0), UnitLabelForce(0), stress, stress, ""},
                 [](int m) { return FormatFixed3p0(g_BoltData.boltDiameter[m]); }, g_BoltData.bearingStress,
                 g_BoltData.allowableBearingStress);
    out.legend(kBoltLegendMargin, "σ@_{ }", kBoltLegendColumn, "：ボルトの支圧応力度" + UnitLabelStress(1, item.notation));
    out.formula(kBoltLegendColumn, "σ ＝ @frac{S@_{max}}{n･t･D}");
    out.legend(kBoltLegendMargin, "σ@_{a}", kBoltLegendColumn, "：ボルトの許容支圧応力度" + UnitLabelStress(1, item.notation));
    content::EndSection(out, item.words);
}

void buildShearStress(ItemContent& out, const ItemContext& item) {
    const std::string stress = UnitLabelStress(0, item.notation);
    addBoltTable(out, "（ 2 ）せん断応力度",
                 {"ボルト本数", "せん断力", "応力度", "許容応力度", "判定", "n", "S@_{max}", "τ", "τ@_{a}", "", "",
                  UnitLabelForce(0), stress, stress, ""},
                 [](int m) { return FormatInt3(g_BoltData.boltCount[m]); }, g_BoltData.shearStress,
                 g_BoltData.allowableShearStress);
    out.legend(kBoltLegendMargin, "τ@_{ }", kBoltLegendColumn, "：ボルトのせん断応力度" + UnitLabelStress(1, item.notation));
    out.formula(kBoltLegendColumn, "τ ＝ @frac{S@_{max}}{n･A}");
    // Explains the A of the line above as the circular area of a bolt of diameter D.
    out.formula(kBoltLegendColumn, "A  ＝ @frac{1}{4}･π･D@^{2}");
    out.legend(kBoltLegendMargin, "τ@_{a}", kBoltLegendColumn, "：ボルトの許容せん断応力度" + UnitLabelStress(1, item.notation));
    content::EndSection(out, item.words);
}

} // namespace

const char* BoltBearingVerdictText(int member) {
    // Tested before the arrays are read, so a member out of range gives OUT instead of an access
    // past their end.
    if (member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    return verdict(member, g_BoltData.bearingStress[member], g_BoltData.allowableBearingStress);
}

const char* BoltShearVerdictText(int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    return verdict(member, g_BoltData.shearStress[member], g_BoltData.allowableShearStress);
}

std::span<const ContentBinding> BoltContent() {
    // Static storage keeps the array alive after the return, which the returned span depends on.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::BoltTitle, boltBuildTitle},
        {ReportItem::BoltBearingStress, buildBearingStress},
        {ReportItem::BoltShearStress, buildShearStress},
    };
    return kBindings;
}
