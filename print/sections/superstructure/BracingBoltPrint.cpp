/*
 * Draws the report entries of the bracing and horizontal-tie checks, from the member data through
 * allowable stress and brace force to the stress and slenderness tables. RegisterBracingBoltPrint
 * binds each entry to its code, and the print functions then receive a context and the packed
 * words of the entry. Both checks share the functions: g_CurrentCheck decides at print time which
 * record is read and whether the wording is for tension or compression. Everything is laid out
 * downwards through the shared position c.y, so the order of calls inside a function is the order
 * on the page.
 */
#include "print/sections/superstructure/BracingBoltPrint.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace {

constexpr int kColumns = 5;
// Sized for the widest table at full member count; the two-column table fills only the front of
// such a buffer.
constexpr int kMaxCells = kColumns * kMaxCheckMembers;

// The clamp keeps the index valid for all per-check arrays below, whatever g_CurrentCheck holds.
int check() { return std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1); }
int memberCount() { return std::clamp(g_CheckMemberCount[check()], 0, kMaxCheckMembers); }
// A view into the global record, not a copy, cut to the clamped member count.
std::span<const SMemberSection> members() { return {g_CheckMembers[check()], static_cast<size_t>(memberCount())}; }

// The first word packs two numbers: 0x00020001 means section 1 and subsection 2.
int sectionIndex(const int* words) { return words[0] & 0xFFFF; }
int subsectionIndex(const int* words) { return (words[0] >> 16) & 0xFFFF; }
// Only a low half of exactly 1 adds the blank line; other values add none.
void endSection(PrintItemContext& c, const int* words) {
    if ((words[1] & 0xFFFF) == 1)
        c.page.AdvanceLines(c.y, 1);
}

// Check 7 always designs its ties for compression; the bracing follows its
// record.
bool tension() { return check() == kCheckBracing && g_BracingData.memberForceKind == 0; }

std::string trimLeading(std::string s) {
    // A string of blanks only ends up empty, because find_first_not_of then returns npos and erase
    // removes everything.
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// A symbol at x12 and its text at x16 on one line.
void legend(PrintItemContext& c, const char* symbol, const std::string& text) {
    int sx = c.x12;
    // The symbol gets a copy of y, so printing it cannot move the page position; the text is given
    // c.y itself and ends the line.
    int sy = *c.y;
    c.page.PrintMarkupText(c.dc, &sx, &sy, symbol, 0, 1, 0);
    int tx = c.x16;
    c.page.PrintMarkupText(c.dc, &tx, c.y, text.c_str(), 1, 1, 0);
}

std::string withUnit(const char* text, const std::string& unit) { return std::string(text) + "`" + unit; }

void subsection(PrintItemContext& c, const int* words, const char* title) {
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, title, subsectionIndex(words), 2);
}

// The cells may be a whole buffer of which only the first rows are filled; the member count passed
// along says how many rows are real.
void memberTable(PrintItemContext& c, std::span<const std::string> headers, std::span<const std::string> cells,
                 int columns, int layout) {
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, memberCount(), headers, members(), cells, columns, layout);
    c.page.AdvanceLines(c.y, 1);
}

// Any check other than the bracing reads the tie record, and the slenderness accessors below
// follow the same rule.
const double* memberStresses() { return check() == kCheckBracing ? g_BracingData.memberStress : g_TieData.memberStress; }
const double* slendernessRatios() {
    return check() == kCheckBracing ? g_BracingData.slenderness : g_TieData.slenderness;
}
double slendernessLimit() {
    return check() == kCheckBracing ? g_BracingData.slendernessLimit : g_TieData.slendernessLimit;
}

} // namespace

const char* BraceSlendernessVerdict(double ratio, double limit) {
    return IsWithinLimitAsJudged(JudgedQuantity::Slenderness, ratio, limit) != 0 ? "OK" : "OUT";
}

const char* BraceStressVerdict(double stress, double allowable) {
    return IsWithinLimitAsJudged(JudgedQuantity::Stress, stress, allowable) != 0 ? "OK" : "OUT";
}


void PrintBraceTitle(PrintItemContext& c, const int* words) {
    c.shared.PrintCheckTitle(c.dc, c.page, c.y);
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "部材", sectionIndex(words));
}

void PrintBraceMemberSpecs(PrintItemContext& c, const int* words) {
    subsection(c, words, "諸元");
    const std::array<std::string, 6> headers = {"断面積", "断面2次半径", "A", "R", UnitLabelSectionArea(0),
                                                UnitLabelSectionLength(0)};
    std::array<std::string, kMaxCells> cells{};
    const auto m = members();
    for (size_t i = 0; i < m.size(); ++i) {
        cells[i * 2] = FormatSectionAreaValue(m[i].area, 0);
        cells[i * 2 + 1] = FormatSectionLengthValue(m[i].radiusOfGyration, 0);
    }
    memberTable(c, headers, cells, 2, 1);
    c.shared.PrintSectionDimensionLegend(c.dc, c.page, c.x12, c.x16, c.y);
    endSection(c, words);
}

void PrintBraceAllowableStress(PrintItemContext& c, const int* words) {
    subsection(c, words, "許容応力度");
    // Selector 5 decides the whole layout: when set, buckling lengths, the table with steel grades
    // and the grade legend are printed; otherwise only the table without grades.
    const bool computed = GetDesignSelector(5) != 0;
    if (computed) {
        c.shared.PrintBucklingLengths(c.dc, c.page, c.x8, c.y);
        c.shared.PrintAllowableStressTable(c.dc, c.page, c.x8, c.y);
    } else {
        c.shared.PrintAllowableStressTableNoGrade(c.dc, c.page, c.x8, c.y);
    }
    const bool t = tension();
    int sx = c.x12;
    int sy = *c.y;
    c.page.PrintMarkupText(c.dc, &sx, &sy, t ? "σ_ta" : "σ_ca", 0, 1, 0);
    const std::string text = withUnit(t ? "：許容軸方向引張応力度" : "：許容軸方向圧縮応力度", UnitLabelStress(1));
    // With the grade legend below, the text moves to column 19 to line up with that legend's
    // texts.
    int tx = computed ? c.page.GetColumnX(19) : c.x16;
    c.page.PrintMarkupText(c.dc, &tx, c.y, text.c_str(), 1, 1, 0);
    if (computed)
        c.shared.PrintSteelGradeLegend(c.dc, c.page, c.x12, c.page.GetColumnX(18), c.page.GetColumnX(19), c.y);
    endSection(c, words);
}

// Shows the brace force in three steps: the formula P/cosθ, the same with numbers, and the result.
// For 50 at 45 degrees the second step reads 50 over cos(45.000). The result comes from the record
// and is not worked out again here.
void PrintBraceForce(PrintItemContext& c, const int* words) {
    subsection(c, words, "斜材に作用する力");
    const bool t = tension();
    c.page.PrintText(c.dc, c.x8, c.y,
                     t ? "斜材に作用する力は、仮桟橋に作用する水平力の分力としての引張力とする。"
                       : "斜材に作用する力は、仮桟橋に作用する水平力の分力としての圧縮力とする。",
                     2);
    const char* n = t ? "N_t" : "N_c";
    const SBracingData& b = g_BracingData;
    {
        int sx = c.x8;
        c.page.PrintMarkupTextHalfLine(c.dc, &sx, c.y, n);
        int fx = c.x12;
        c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", "P", "cosθ", nullptr, 2, 0, 0, 0);
    }
    {
        const std::string p = trimLeading(FormatForceValue(b.horizontalForce, 0));
        const std::string cosine = CPrintPage::FormatPrintValue("cos(%.3lf)", b.angleDegrees);
        int fx = c.x12;
        c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", p.c_str(), cosine.c_str(), nullptr, 2, 0, 0, 0);
    }
    {
        const std::string line = "＝ " + trimLeading(FormatForceValue(b.axialForce, 1));
        int fx = c.x12;
        c.page.PrintMarkupTextHalfLine(c.dc, &fx, c.y, line.c_str());
        // Half-line printing leaves c.y in place. In the formula above, the fraction beside the
        // symbol takes up the two lines; here no fraction follows, so they are added by hand.
        c.page.AdvanceLines(c.y, 2);
    }
    legend(c, n, withUnit(t ? "：斜材１本に作用する引張力" : "：斜材１本に作用する圧縮力", UnitLabelForce(1)));
    legend(c, "P", withUnit("：斜材１本に作用する水平力", UnitLabelForce(1)));
    legend(c, "θ", "：斜材の傾き角度（°）");
    endSection(c, words);
}

void PrintBraceAxialStress(PrintItemContext& c, const int* words) {
    subsection(c, words, "応力度");
    const bool t = tension();
    const bool tie = check() == kCheckHorizontalTie;
    const std::array<std::string, 3 * kColumns> headers = {
        "断面積", "軸力", "応力度", "許容応力度", "判定",
        "A", t ? "N_t" : "N_c", t ? "σ_t" : "σ_c", t ? "σ_ta" : "σ_ca", "",
        UnitLabelSectionArea(0), UnitLabelForce(0), UnitLabelStress(0), UnitLabelStress(0), ""};
    // One force applies to all members of the table: the horizontal force itself for a tie, its
    // component along the brace for the bracing. Stress and allowable are read per member.
    const double force = tie ? g_TieData.horizontalForce : g_BracingData.axialForce;
    const double* stress = memberStresses();
    std::array<std::string, kMaxCells> cells{};
    const auto m = members();
    for (size_t i = 0; i < m.size(); ++i) {
        const double allowable = g_CheckAllowables[check()].allowable[i][0];
        cells[i * kColumns] = FormatSectionAreaValue(m[i].area, 0);
        cells[i * kColumns + 1] = FormatForceValue(force, 0);
        // Cells are stored row by row, so the stress of the second member is cell 1 * 5 + 2 = 7.
        cells[i * kColumns + 2] = FormatStressValue(stress[i], 0);
        cells[i * kColumns + 3] = FormatStressValue(allowable, 0);
        cells[i * kColumns + 4] = BraceStressVerdict(stress[i], allowable);
    }
    memberTable(c, headers, cells, kColumns, 0);
    const int x19 = c.page.GetColumnX(19);
    // Prints symbol = numerator / A, with the symbol half a line down beside the fraction, which
    // then takes two lines.
    auto formula = [&](const char* symbol, const char* numerator) {
        int sx = c.x16;
        c.page.PrintMarkupTextHalfLine(c.dc, &sx, c.y, symbol);
        int fx = x19;
        c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", numerator, "A", nullptr, 2, 0, 0, 0);
    };
    // A tie is never in tension here, so its symbols are fixed to the compression ones, and an
    // extra line states that its axial force equals the horizontal force H.
    if (tie) {
        legend(c, "A", withUnit("：水平つなぎ材の断面積", UnitLabelSectionArea(1)));
        legend(c, "N_c", withUnit("：水平つなぎ材に働く軸方向圧縮力", UnitLabelForce(1)));
        {
            int sx = c.x16;
            int sy = *c.y;
            c.page.PrintMarkupText(c.dc, &sx, &sy, "N_c", 0, 1, 0);
            int tx = x19;
            c.page.PrintMarkupText(c.dc, &tx, c.y, "＝ H", 1, 1, 0);
        }
        legend(c, "σ_c", withUnit("：軸方向圧縮応力度", UnitLabelStress(1)));
        formula("σ_c", "N");
        legend(c, "σ_ca", withUnit("：許容軸方向圧縮応力度", UnitLabelStress(1)));
    } else {
        legend(c, "A", withUnit("：斜材の断面積", UnitLabelSectionArea(1)));
        legend(c, t ? "N_t" : "N_c",
               withUnit(t ? "：斜材に作用する軸方向引張力" : "：斜材に作用する軸方向圧縮力", UnitLabelForce(1)));
        legend(c, t ? "σ_t" : "σ_c", withUnit(t ? "：軸方向引張応力度" : "：軸方向圧縮応力度", UnitLabelStress(1)));
        formula(t ? "σ_t" : "σ_c", t ? "N_t" : "N_c");
        legend(c, t ? "σ_ta" : "σ_ca",
               withUnit(t ? "：許容軸方向引張応力度" : "：許容軸方向圧縮応力度", UnitLabelStress(1)));
    }
    endSection(c, words);
}

void PrintBraceSlenderness(PrintItemContext& c, const int* words) {
    subsection(c, words, "細長比");
    const std::array<std::string, 3 * kColumns> headers = {
        "断面2次半径", "有効座屈長", "細長比", "上限値", "判定",
        "R", "l", "l/R", "a", "",
        UnitLabelSectionLength(0), UnitLabelSectionLength(0), "", "", ""};
    const double* ratio = slendernessRatios();
    const double limit = slendernessLimit();
    // The length belongs to the check, not to a member, so it is formatted once and repeated in
    // each row. The ratio is read from the record, not divided from the printed l and R.
    const std::string length = FormatCoarseSectionLength(g_CheckAllowables[check()].flangeFixingDistance, 0);
    std::array<std::string, kMaxCells> cells{};
    const auto m = members();
    for (size_t i = 0; i < m.size(); ++i) {
        cells[i * kColumns] = FormatSectionLengthValue(m[i].radiusOfGyration, 0);
        cells[i * kColumns + 1] = length;
        cells[i * kColumns + 2] = FormatFixed6p1(ratio[i]);
        cells[i * kColumns + 3] = FormatFixed6p1(limit);
        // The verdict is given the stored ratio and limit, not the texts in the cells beside it.
        cells[i * kColumns + 4] = BraceSlendernessVerdict(ratio[i], limit);
    }
    memberTable(c, headers, cells, kColumns, 4);
    legend(c, "R", withUnit("：断面二次半径", UnitLabelSectionLength(1)));
    legend(c, "l", withUnit("：骨組み長", UnitLabelSectionLength(1)));
    legend(c, "a", "：細長比の上限値");
    endSection(c, words);
}

// Both checks use the same six codes; no function is registered per check.
void RegisterBracingBoltPrint(PrintItemTable& table) {
    table.SetPrintFunction(ReportItem::BraceTitle, PrintBraceTitle);
    table.SetPrintFunction(ReportItem::BraceMemberSpecs, PrintBraceMemberSpecs);
    table.SetPrintFunction(ReportItem::BraceAllowableStress, PrintBraceAllowableStress);
    table.SetPrintFunction(ReportItem::BraceForce, PrintBraceForce);
    table.SetPrintFunction(ReportItem::BraceAxialStress, PrintBraceAxialStress);
    table.SetPrintFunction(ReportItem::BraceSlenderness, PrintBraceSlenderness);
}
