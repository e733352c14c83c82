// Items 800 to 804 and 703 of the bracing and horizontal-tie chapters.

#include "report/sections/BracingSections.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 8;
constexpr int kTextMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
// Legend column used when the allowable stress is computed; it moves the text three columns to the
// right of the ordinary legend column.
constexpr int kComputedLegendColumn = 19;
constexpr int kSteelGradeColumn2 = 18;
constexpr int kSteelGradeColumn3 = 19;
constexpr int kSpecsLayout = 1;
constexpr int kStressLayout = 0;
constexpr int kSlendernessLayout = 4;

// Gate for the accessors below, which take any check other than bracing for the ties and would
// hand back tie data for an unrelated check.
bool isBraceCheck(int check) { return check == kCheckBracing || check == kCheckHorizontalTie; }
bool isBracing() { return g_CurrentCheck == kCheckBracing; }
// Only a bracing designed as a tension member takes the tension texts.
bool tensionForm() { return isBracing() && g_BracingData.memberForceKind == 0; }

// At least one row is printed even when the stored count is 0, and at most as many as the member
// arrays hold. The check must be a valid index, so the writers test isBraceCheck first.
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers); }

std::span<const SMemberSection> members(int check) {
    return std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers);
}

// Returns the array of the check's own record, indexed by member. There is no error value for
// other checks, hence the tests in the callers.
const double* stresses(int check) {
    return check == kCheckBracing ? g_BracingData.memberStress : g_TieData.memberStress;
}
const double* slenderness(int check) {
    return check == kCheckBracing ? g_BracingData.slenderness : g_TieData.slenderness;
}
// A single limit per check, shared by all its members.
double slendernessLimit(int check) {
    return check == kCheckBracing ? g_BracingData.slendernessLimit : g_TieData.slendernessLimit;
}
// One axial force for all members: the bracing's N, the ties' N_c = H.
double axialForce(int check) {
    return check == kCheckBracing ? g_BracingData.axialForce : g_TieData.horizontalForce;
}

void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

// Removes the padding that right-aligned number formats put in front, so a value can stand inside
// a formula: "   12.5" becomes "12.5". For a string of blanks the search returns npos and erase
// clears the whole string.
std::string trimLeft(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

void legend(CMirelFile& file, const char* symbol, const std::string& text) {
    file.WriteTabbedText(kLegendMargin, symbol, kLegendColumn, text);
}

} // namespace

// The check and the member are tested before the arrays are read, so a bad index ends in "OUT".
// The limit is entry 0 of the member's allowables, the same entry that the axial stress table
// prints beside the verdict.
const char* BraceStressVerdictText(int check, int member) {
    if (!isBraceCheck(check) || member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    return IsStressWithinLimit(stresses(check)[member], g_CheckAllowables[check].allowable[member][0]) != 0 ? "OK"
                                                                                                             : "OUT";
}

// Compares the member's stored slenderness with the limit of its check, after the same index tests
// as the stress verdict. The doubles from the record are compared, not the text rounded to one
// decimal that the table shows.
const char* BraceSlendernessVerdictText(int check, int member) {
    if (!isBraceCheck(check) || member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    return IsSlendernessWithinLimit(slenderness(check)[member], slendernessLimit(check)) != 0 ? "OK" : "OUT";
}

void BracingSections::WriteBraceTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
    file.WriteBlankLines(1);
    m_shared.WriteSectionTitle(file, work, "部材");
}

// The subsection number comes from the high half of word 1, whereas the later sections of these
// chapters carry their number in the title text. Outside the two brace checks nothing is written,
// not even the trailing blank.
void BracingSections::WriteBraceMemberSpecs(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    if (!isBraceCheck(check))
        return;
    m_shared.WriteSubsectionTitle(file, work, "諸元", HighHalf(word1));
    file.WriteBlankLines(1);
    // Three header lines of two columns: names, symbols, units. The loop below pushes its two
    // cells per member in the same order.
    const std::vector<std::string> headers = {"断面積", "断面2次半径", "A", "R", UnitLabelSectionArea(0),
                                              UnitLabelSectionLength(0)};
    const int count = memberCount(check);
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        const SMemberSection& s = g_CheckMembers[check][m];
        values.push_back(FormatSectionAreaValue(s.area, 0));
        values.push_back(FormatSectionLengthValue(s.radiusOfGyration, 0));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), values, 2, kSpecsLayout);
    file.WriteBlankLines(1);
    m_shared.WriteSectionDimensionLegend(file, kLegendMargin, kLegendColumn, work);
    trailingBlank(file, word2);
}

void BracingSections::WriteBraceAllowableStress(CMirelFile& file, int* work, int, int word2) const {
    if (!isBraceCheck(g_CurrentCheck))
        return;
    file.WriteReportText(kTextMargin, "（ 2 ）許容応力度");
    file.WriteBlankLines(1);
    // Selector 5 decides where the allowable stress comes from. Nonzero means it is computed, so
    // the buckling lengths and the computation table are shown; 0 means it was entered, and only
    // the input table appears.
    const bool computed = GetDesignSelector(5) != 0;
    if (computed) {
        m_shared.WriteBucklingLengths(file, kMargin, work);
        m_shared.WriteAllowableStressTable(file, kMargin, work);
    } else {
        m_shared.WriteInputAllowableStressTable(file, kMargin, work);
    }
    // The column depends on the same flag as the steel grade legend further down, which is written
    // only in the computed case with columns of its own. Change the columns together.
    const int column = computed ? kComputedLegendColumn : kLegendColumn;
    // Tension changes only the symbol and wording of the legend here; the tables above are written
    // by the same calls either way.
    const bool tension = tensionForm();
    file.WriteTabbedText(kLegendMargin, tension ? "σ@_{ta}" : "σ@_{ca}", column,
                         std::string(tension ? "：許容軸方向引張応力度" : "：許容軸方向圧縮応力度") + UnitLabelStress(1));
    if (computed)
        m_shared.WriteSteelGradeLegend(file, kLegendMargin, kSteelGradeColumn2, kSteelGradeColumn3, work);
    trailingBlank(file, word2);
}

// Has no counterpart for the ties, so it returns at once for check 7. That is why the sections
// after it are numbered one higher for bracing than for ties.
void BracingSections::WriteBraceForce(CMirelFile& file, int*, int, int word2) const {
    if (!isBracing())
        return;
    const SBracingData& b = g_BracingData;
    const bool tension = tensionForm();
    file.WriteReportText(kTextMargin, "（ 3 ）斜材に作用する力");
    file.WriteBlankLines(1);
    file.WriteReportText(kMargin, tension ? "斜材に作用する力は、仮桟橋に作用する水平力の分力としての引張力とする。"
                                          : "斜材に作用する力は、仮桟橋に作用する水平力の分力としての圧縮力とする。");
    file.WriteBlankLines(1);
    file.WriteEquation(kMargin, "N_{c} ＝ @frac{P}{cosθ・m・n}");
    const std::string p = trimLeft(FormatForceValue(b.horizontalForce, 0));
    char counts[64];
    // Forms the tail of the denominator. An angle of 45 degrees with 2 tiers and 3 sets gives
    // cos(45.000)×2×3. Two integers and the signs stay well below the 64 bytes of the buffer.
    std::snprintf(counts, sizeof counts, "×%d×%d", b.tierCount, b.setCount);
    // Shows the general formula again with numbers. The blank subscript takes the place of the
    // symbol, so the line reads as a continuation of the one above.
    file.WriteEquation(kMargin, " _{ } ＝ @frac{" + p + "}{" + CMirelFile::FormatReportValue("cos(%.3lf)", b.angleDegrees)
                                    + counts + "}");
    // The result is the stored axial force; it is not worked out again from the numbers printed
    // above. If the design calculation changes, the formula text here has to follow it by hand.
    file.WriteEquation(kMargin, std::string(" _{ } ") + "＝ " + trimLeft(FormatForceValue(b.axialForce, 1)));
    file.WriteBlankLines(1);
    const std::string force = UnitLabelForce(1);
    if (tension)
        legend(file, "N@_{t}", "：斜材１本に作用する引張力" + force);
    else
        legend(file, "N@_{c}", "：斜材１本に作用する圧縮力" + force);
    legend(file, "P@_{ }", "：斜材１本に作用する水平力" + force);
    legend(file, "θ@_{ }", "：斜材の傾き角度（°）");
    legend(file, "m@_{ }", "：斜材の段数");
    legend(file, "n@_{ }", "：斜材の組数");
    trailingBlank(file, word2);
}

// One routine serves both chapters: the table has the same five columns, and only the symbols, the
// section number and the legend differ. For ties tensionForm() is false, so they take the
// compression symbols.
void BracingSections::WriteBraceAxialStress(CMirelFile& file, int* work, int, int word2) const {
    const int check = g_CurrentCheck;
    if (!isBraceCheck(check))
        return;
    const bool bracing = check == kCheckBracing;
    const bool tension = tensionForm();
    file.WriteReportText(kTextMargin, bracing ? "（ 4 ）応力度" : "（ 3 ）応力度");
    file.WriteBlankLines(1);
    const std::string stress = UnitLabelStress(0);
    // Fifteen entries, three header lines of five columns. The symbols switch with the tension
    // flag, while the units and the order of the columns stay the same.
    const std::vector<std::string> headers = {
        "断面積", "軸力", "応力度", "許容応力度", "判定",
        "A", tension ? "N@_{t}" : "N@_{c}", tension ? "σ@_{t}" : "σ@_{c}", tension ? "σ@_{ta}" : "σ@_{ca}", "",
        UnitLabelSectionArea(0), UnitLabelForce(0), stress, stress, ""};
    const int count = memberCount(check);
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        values.push_back(FormatSectionAreaValue(g_CheckMembers[check][m].area, 0));
        // The force is one value per check, so it repeats in each row; only the area, the stress,
        // the allowable and the verdict vary with the member.
        values.push_back(FormatForceValue(axialForce(check), 0));
        values.push_back(FormatStressValue(stresses(check)[m], 0));
        values.push_back(FormatStressValue(g_CheckAllowables[check].allowable[m][0], 0));
        values.push_back(BraceStressVerdictText(check, m));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), values, 5, kStressLayout);
    file.WriteBlankLines(1);

    const std::string stressUnit = UnitLabelStress(1);
    if (bracing) {
        legend(file, "A@_{  }", "：斜材の断面積" + UnitLabelSectionArea(1));
        if (tension) {
            legend(file, "N@_{t }", "：斜材に作用する軸方向引張力" + UnitLabelForce(1));
            legend(file, "σ@_{t }", "：軸方向引張応力度" + stressUnit);
            // For bracing the force is already that of a single member, divided by the tiers and
            // sets in the force section, so the stress formula divides by the area alone.
            file.WriteEquation(kLegendColumn, "σ_{t} ＝ @frac{N_{t}}{A}");
            legend(file, "σ@_{ta}", "：許容軸方向引張応力度" + stressUnit);
        } else {
            legend(file, "N@_{c }", "：斜材に作用する軸方向圧縮力" + UnitLabelForce(1));
            legend(file, "σ@_{c }", "：軸方向圧縮応力度" + stressUnit);
            file.WriteEquation(kLegendColumn, "σ_{c} ＝ @frac{N_{c}}{A}");
            legend(file, "σ@_{ca}", "：許容軸方向圧縮応力度" + stressUnit);
        }
    } else {
        char tiers[64];
        char ties[64];
        // The counts of tiers and ties are shown in the legend because they enter the stress
        // formula but have no column in the table.
        std::snprintf(tiers, sizeof tiers, "   (＝ %d 段)", g_TieData.tierCount);
        std::snprintf(ties, sizeof ties, "   (＝ %d 本)", g_TieData.tieCount);
        legend(file, "N@_{c }", "：水平つなぎ材に働く軸方向圧縮力" + UnitLabelForce(1));
        file.WriteEquation(kLegendColumn, "N_{c} ＝ H");
        legend(file, "σ@_{c }", "：軸方向圧縮応力度" + stressUnit);
        // Unlike the bracing, the ties show the undivided horizontal force as their axial force,
        // so the division by m and n belongs to the stress formula. With N = 120, m = 2 and n = 3,
        // each tie carries 20 over its area A.
        file.WriteEquation(kLegendColumn, "σ_{c} ＝ @frac{N}{A・m・n}");
        legend(file, "m@_{  }", std::string("：水平つなぎ材の段数") + tiers);
        legend(file, "n@_{  }", std::string("：水平つなぎ材の本数") + ties);
        legend(file, "σ@_{ca}", "：許容軸方向圧縮応力度" + stressUnit);
        // The tie chapter's slenderness starts on a page of its own.
        file.WritePageBreaks(1);
    }
    // For ties this comes after the page break, so a requested blank line opens the new page.
    trailingBlank(file, word2);
}

// Lists radius, length, ratio, limit and verdict for each member. The ratio is read from the
// record and not divided here, so the printed R and l explain the result but do not produce it.
void BracingSections::WriteBraceSlenderness(CMirelFile& file, int* work, int, int word2) const {
    const int check = g_CurrentCheck;
    if (!isBraceCheck(check))
        return;
    file.WriteReportText(kTextMargin, check == kCheckBracing ? "（ 5 ）細長比" : "（ 4 ）細長比");
    file.WriteBlankLines(1);
    const std::string length = UnitLabelSectionLength(0);
    const std::vector<std::string> headers = {"断面2次半径", "有効座屈長", "細長比", "上限値", "判定",
                                              "R", "l", "l/R", "a", "",
                                              length, length, "", "", ""};
    const int count = memberCount(check);
    // One length for the whole check, taken from its allowable-stress record and printed as l in
    // each row; only the radius varies with the member.
    const double frameLength = g_CheckAllowables[check].flangeFixingDistance;
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        values.push_back(FormatSectionLengthValue(g_CheckMembers[check][m].radiusOfGyration, 0));
        values.push_back(FormatCoarseSectionLength(frameLength, 0));
        values.push_back(FormatFixed6p1(slenderness(check)[m]));
        values.push_back(FormatFixed6p1(slendernessLimit(check)));
        values.push_back(BraceSlendernessVerdictText(check, m));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), values, 5, kSlendernessLayout);
    file.WriteBlankLines(1);
    legend(file, "R", "：断面二次半径" + UnitLabelSectionLength(1));
    legend(file, "l", "：骨組み長" + UnitLabelSectionLength(1));
    legend(file, "a", "：細長比の上限値");
    trailingBlank(file, word2);
}

namespace {

// Gives each writer the function signature that the dispatcher expects. The object lives for one
// call; which chapter is being written comes from g_CurrentCheck, which must be set before the
// call.
template <void (BracingSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BracingSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterBracingSections(ReportOutput& report) {
    using B = BracingSections;
    // Bracing and ties share these bindings, so the same item number leads to the same method in
    // both chapters and the method itself tells them apart.
    const SectionWriterBinding entries[] = {
        {ReportItem::BraceTitle, dispatch<&B::WriteBraceTitle>},
        {ReportItem::BraceMemberSpecs, dispatch<&B::WriteBraceMemberSpecs>},
        {ReportItem::BraceAllowableStress, dispatch<&B::WriteBraceAllowableStress>},
        {ReportItem::BraceForce, dispatch<&B::WriteBraceForce>},
        {ReportItem::BraceAxialStress, dispatch<&B::WriteBraceAxialStress>},
        {ReportItem::BraceSlenderness, dispatch<&B::WriteBraceSlenderness>},
    };
    report.BindSectionWriters(entries);
}
