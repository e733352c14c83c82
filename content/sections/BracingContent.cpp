/*
 * Lays out the chapters of the bracing and of the horizontal ties with one set of builders, which
 * pick the record, wording and numbering by the item's check. BracingContent links the report
 * items to these builders. Forces, stresses and slenderness ratios are read from the global
 * records, which must be filled beforehand; the builders only format them. A bracing designed for
 * tension swaps symbols and texts, while the ties keep the compression form. The public verdict
 * functions also fill the verdict cells of the tables.
 */
#include "content/sections/BracingContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BraceEntryWords.h"
#include "content/sections/SharedContent.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "engine/superstructure/AllowableStress.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using content::ItemContent;
using content::TableCell;

namespace {

constexpr int kBraceMargin = 8;
constexpr int kBraceTextMargin = 6;
constexpr int kBraceLegendMargin = 12;
constexpr int kBraceLegendColumn = 16;
constexpr int kComputedLegendColumn = 19;
constexpr int kSteelGradeColumn2 = 18;
constexpr int kSteelGradeColumn3 = 19;
constexpr int kBraceValueColumns = 5;

// The builders and verdict functions ask this first, because the selectors below treat every check
// other than the bracing as the ties.
bool isBraceCheck(int check) { return check == kCheckBracing || check == kCheckHorizontalTie; }
// Only a bracing designed as a tension member takes the tension texts; the
// ties are always designed for compression.
bool tensionForm(int check) { return check == kCheckBracing && !BracingInCompression(g_BracingData); }

// Clamped to the size of the member arrays. A stored count of 0 becomes 1, so the tables keep at
// least one row.
int braceMemberCount(int check) { return std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers); }

// Covers all member slots and not just those in use; the tables get the actual count separately.
std::span<const SMemberSection> members(int check) {
    return std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers);
}

// Gives one stress for each member, to be indexed by a member already known to be in range.
const double* stresses(int check) {
    return check == kCheckBracing ? g_BracingData.memberStress : g_TieData.memberStress;
}
const double* slenderness(int check) {
    return check == kCheckBracing ? g_BracingData.slenderness : g_TieData.slenderness;
}
// The limit is a single value for the check, unlike the slenderness, which is held by member.
double slendernessLimit(int check) {
    return check == kCheckBracing ? g_BracingData.slendernessLimit : g_TieData.slendernessLimit;
}
// One axial force for all members: the bracing's N, the ties' N_c = H.
double axialForce(int check) {
    return check == kCheckBracing ? g_BracingData.axialForce : g_TieData.horizontalForce;
}

// Removes the padding of fixed-width numbers so that they sit tightly inside a formula: "  12.5"
// becomes "12.5". A string of spaces only, or an empty one, ends up empty, because the search then
// returns npos and everything is erased.
std::string trimLeft(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

void braceLegend(ItemContent& out, const char* symbol, const std::string& meaning) {
    out.legend(kBraceLegendMargin, symbol, kBraceLegendColumn, meaning);
}

void braceBuildTitle(ItemContent& out, const ItemContext& item) {
    out.chapterTitle(content::ChapterTitleText(item.check));
    // The section index travels in the low half of the item's first word.
    out.sectionTitle("部材", UnpackBraceEntry(item.words).section);
}

void buildMemberSpecs(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Leaves before anything is written, so an item with another check produces no heading either.
    if (!isBraceCheck(check))
        return;
    out.subtitle(content::ItemSubtitleText(item, "諸元", UnpackBraceEntry(item.words).entry));
    out.blank();
    // Three header lines of two columns: names, symbols and units. The loop below must add the
    // same two cells for each member, in this order.
    const std::vector<std::string> headers = {"断面積", "断面2次半径", "A", "R", UnitLabelSectionArea(0, item.notation),
                                              UnitLabelSectionLength(0)};
    const int count = braceMemberCount(check);
    std::vector<TableCell> values;
    values.reserve(static_cast<size_t>(count * 2));
    for (int m = 0; m < count; ++m) {
        const SMemberSection& s = g_CheckMembers[check][m];
        values.push_back({FormatSectionAreaValue(s.area, 0)});
        values.push_back({FormatSectionLengthValue(s.radiusOfGyration, 0)});
    }
    out.table(kBraceMargin, content::MemberTable(content::kMemberSectionValues, headers, members(check), count, values, 2));
    out.blank();
    content::AddSectionDimensionLegend(out, kBraceLegendMargin, kBraceLegendColumn);
    content::EndSection(out, item.words);
}

void braceBuildAllowableStress(ItemContent& out, const ItemContext& item) {
    if (!isBraceCheck(item.check))
        return;
    out.text(kBraceTextMargin, "（ 2 ）許容応力度");
    out.blank();
    // A nonzero selector 5 adds the buckling lengths above the table and the steel grade legend
    // below it, and shifts the column of the stress legend.
    const bool computed = GetDesignSelector(5) != 0;
    if (computed)
        content::AddBucklingLengths(out, item.check, kBraceMargin);
    content::AddAllowableStressTable(out, item.check, kBraceMargin, content::StressTable::Single, computed, item.notation);
    const bool tension = tensionForm(item.check);
    // Without the extra entries the description stands at column 16. With them it moves to 19, the
    // same column as the last one of the steel grade legend.
    out.legend(kBraceLegendMargin, tension ? "σ@_{ta}" : "σ@_{ca}", computed ? kComputedLegendColumn : kBraceLegendColumn,
               std::string(tension ? "：許容軸方向引張応力度" : "：許容軸方向圧縮応力度") + UnitLabelStress(1, item.notation));
    if (computed)
        content::AddSteelGradeLegend(out, kBraceLegendMargin, kSteelGradeColumn2, kSteelGradeColumn3);
    content::EndSection(out, item.words);
}

void buildForce(ItemContent& out, const ItemContext& item) {
    // The ties have no such item. Their later headings are therefore numbered one lower than those
    // of the bracing.
    if (item.check != kCheckBracing)
        return;
    const SBracingData& b = g_BracingData;
    const bool tension = tensionForm(item.check);
    out.text(kBraceTextMargin, "（ 3 ）斜材に作用する力");
    out.blank();
    out.text(kBraceMargin, tension ? "斜材に作用する力は、仮桟橋に作用する水平力の分力としての引張力とする。"
                              : "斜材に作用する力は、仮桟橋に作用する水平力の分力としての圧縮力とする。");
    out.blank();
    out.formula(kBraceMargin, "N@_{c} ＝ @frac{P}{cosθ・m・n}");
    // Repeats the formula above with its numbers. An angle of 45 degrees, 2 tiers and 3 sets give
    // cos(45.000)×2×3 under the fraction line.
    out.formula(kBraceMargin, " @_{ } ＝ @frac{" + trimLeft(FormatForceValue(b.horizontalForce, 0)) + "}{"
                             + FormatRounded("cos(%.3lf)", b.angleDegrees) +
                             FormatPlain("×%d×%d", b.tierCount, b.setCount) + "}");
    // Prints the stored axial force; it is not worked out again from the numbers shown above it.
    out.formula(kBraceMargin, " @_{ } ＝ " + trimLeft(FormatForceValue(b.axialForce, 1)));
    out.blank();
    const std::string force = UnitLabelForce(1);
    if (tension)
        braceLegend(out, "N@_{t}", "：斜材１本に作用する引張力" + force);
    else
        braceLegend(out, "N@_{c}", "：斜材１本に作用する圧縮力" + force);
    braceLegend(out, "P@_{ }", "：斜材１本に作用する水平力" + force);
    braceLegend(out, "θ@_{ }", "：斜材の傾き角度（°）");
    braceLegend(out, "m@_{ }", "：斜材の段数");
    braceLegend(out, "n@_{ }", "：斜材の組数");
    content::EndSection(out, item.words);
}

void buildAxialStress(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    if (!isBraceCheck(check))
        return;
    const bool bracing = check == kCheckBracing;
    const bool tension = tensionForm(item.check);
    // The bracing has the force section as number 3, so its stress section is 4 where that of the
    // ties is 3.
    out.text(kBraceTextMargin, bracing ? "（ 4 ）応力度" : "（ 3 ）応力度");
    out.blank();
    const std::string stress = UnitLabelStress(0, item.notation);
    // Three header lines of five: names, symbols and units, with empty strings under the verdict.
    // Only the symbols depend on tension or compression.
    const std::vector<std::string> headers = {
        "断面積", "軸力", "応力度", "許容応力度", "判定",
        "A", tension ? "N@_{t}" : "N@_{c}", tension ? "σ@_{t}" : "σ@_{c}", tension ? "σ@_{ta}" : "σ@_{ca}", "",
        UnitLabelSectionArea(0, item.notation), UnitLabelForce(0), stress, stress, ""};
    const int count = braceMemberCount(check);
    std::vector<TableCell> values;
    values.reserve(static_cast<size_t>(count * kBraceValueColumns));
    for (int m = 0; m < count; ++m) {
        values.push_back({FormatSectionAreaValue(g_CheckMembers[check][m].area, 0)});
        // The same force appears in every row, since it is held once for the check. The area,
        // stress and allowable next to it belong to the member.
        values.push_back({FormatForceValue(axialForce(check), 0)});
        values.push_back({FormatStressValue(stresses(check)[m], 0)});
        values.push_back({FormatStressValue(g_CheckAllowables[check].allowable[m][0], 0)});
        // Uses the public function, so the cell cannot differ from what other callers get for this
        // member.
        values.push_back({BraceStressVerdictText(check, m), true});
    }
    out.table(kBraceMargin, content::MemberTable(content::kMemberFiveValues, headers, members(check), count, values,
                                            kBraceValueColumns));
    out.blank();

    const std::string stressUnit = UnitLabelStress(1, item.notation);
    // There are three legends: bracing in tension, bracing in compression and ties. The ties never
    // reach the tension branch.
    if (bracing) {
        braceLegend(out, "A@_{  }", "：斜材の断面積" + UnitLabelSectionArea(1, item.notation));
        if (tension) {
            braceLegend(out, "N@_{t }", "：斜材に作用する軸方向引張力" + UnitLabelForce(1));
            braceLegend(out, "σ@_{t }", "：軸方向引張応力度" + stressUnit);
            out.formula(kBraceLegendColumn, "σ@_{t} ＝ @frac{N@_{t}}{A}");
            braceLegend(out, "σ@_{ta}", "：許容軸方向引張応力度" + stressUnit);
        } else {
            braceLegend(out, "N@_{c }", "：斜材に作用する軸方向圧縮力" + UnitLabelForce(1));
            braceLegend(out, "σ@_{c }", "：軸方向圧縮応力度" + stressUnit);
            out.formula(kBraceLegendColumn, "σ@_{c} ＝ @frac{N@_{c}}{A}");
            braceLegend(out, "σ@_{ca}", "：許容軸方向圧縮応力度" + stressUnit);
        }
    } else {
        braceLegend(out, "N@_{c }", "：水平つなぎ材に働く軸方向圧縮力" + UnitLabelForce(1));
        out.formula(kBraceLegendColumn, "N@_{c} ＝ H");
        braceLegend(out, "σ@_{c }", "：軸方向圧縮応力度" + stressUnit);
        out.formula(kBraceLegendColumn, "σ@_{c} ＝ @frac{N}{A・m・n}");
        // The ties show their tier and tie counts here because they enter the stress formula just
        // above as m and n. For the bracing these counts are shown in the force section.
        braceLegend(out, "m@_{  }", "：水平つなぎ材の段数" + FormatPlain("   (＝ %d 段)", g_TieData.tierCount));
        braceLegend(out, "n@_{  }", "：水平つなぎ材の本数" + FormatPlain("   (＝ %d 本)", g_TieData.tieCount));
        braceLegend(out, "σ@_{ca}", "：許容軸方向圧縮応力度" + stressUnit);
        // The tie chapter's slenderness starts on a page of its own.
        out.pageBreak();
    }
    content::EndSection(out, item.words);
}

void buildSlenderness(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    if (!isBraceCheck(check))
        return;
    out.text(kBraceTextMargin, check == kCheckBracing ? "（ 5 ）細長比" : "（ 4 ）細長比");
    out.blank();
    const std::string length = UnitLabelSectionLength(0);
    const std::vector<std::string> headers = {"断面2次半径", "有効座屈長", "細長比", "上限値", "判定",
                                              "R", "l", "l/R", "a", "",
                                              length, length, "", "", ""};
    const int count = braceMemberCount(check);
    // One length holds for the whole check, so it is formatted once and reused in each row.
    const std::string frameLength = FormatCoarseSectionLength(g_CheckAllowables[check].flangeFixingDistance, 0);
    std::vector<TableCell> values;
    values.reserve(static_cast<size_t>(count * kBraceValueColumns));
    for (int m = 0; m < count; ++m) {
        // The radius comes from ColumnRadiusOfGyration, while the specification table prints the
        // stored radiusOfGyration field. A change to one does not carry over to the other.
        values.push_back({FormatSectionLengthValue(ColumnRadiusOfGyration(g_CheckMembers[check][m]), 0)});
        values.push_back({frameLength});
        // The ratio is read from the record and not divided here from the two cells before it.
        values.push_back({FormatFixed6p1(slenderness(check)[m])});
        values.push_back({FormatFixed6p1(slendernessLimit(check))});
        values.push_back({BraceSlendernessVerdictText(check, m), true});
    }
    out.table(kBraceMargin, content::MemberTable(content::kMemberSlenderness, headers, members(check), count, values,
                                            kBraceValueColumns));
    out.blank();
    braceLegend(out, "R", "：断面二次半径" + UnitLabelSectionLength(1));
    braceLegend(out, "l", "：骨組み長" + UnitLabelSectionLength(1));
    braceLegend(out, "a", "：細長比の上限値");
    content::EndSection(out, item.words);
}

} // namespace

const char* BraceStressVerdictText(int check, int member) {
    // The check has to be tested as well as the member: any other check would otherwise be judged
    // with the stresses of the ties.
    if (!isBraceCheck(check) || member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    // Compares with the first allowable of the member, the same one that the stress table prints.
    return IsStressWithinLimit(stresses(check)[member], g_CheckAllowables[check].allowable[member][0]) != 0 ? "OK"
                                                                                                             : "OUT";
}

const char* BraceSlendernessVerdictText(int check, int member) {
    if (!isBraceCheck(check) || member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    // Each member's ratio is held against the one limit of its check.
    return IsSlendernessWithinLimit(slenderness(check)[member], slendernessLimit(check)) != 0 ? "OK" : "OUT";
}

std::span<const ContentBinding> BracingContent() {
    // Static, so that the returned span still points at living data after the call. Both chapters
    // use these bindings, and the builders tell them apart by the item's check.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::BraceTitle, braceBuildTitle},
        {ReportItem::BraceMemberSpecs, buildMemberSpecs},
        {ReportItem::BraceAllowableStress, braceBuildAllowableStress},
        {ReportItem::BraceForce, buildForce},
        {ReportItem::BraceAxialStress, buildAxialStress},
        {ReportItem::BraceSlenderness, buildSlenderness},
    };
    return kBindings;
}
