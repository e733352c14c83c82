#include "print/sections/substructure/EmbedmentPrint.h"

#include "print/sections/substructure/BearingPrint.h"
#include "print/sections/substructure/PileChapterPrintParts.h"
#include "print/sections/substructure/PileCheckPrint.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include "content/ReportFormats.h"
#include "content/sections/BearingVerdict.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/sections/SharedPrintSections.h"

#include <string>
#include <vector>

using namespace pile_print;
using substructure_print::sectionIndex;
using substructure_print::trailingBlank;

namespace {

constexpr int kSymbolColumn = 35;
constexpr int kValueColumn = 37;
constexpr int kVerdictSymbolColumn = 20;
constexpr int kVerdictValueColumn = 23;
constexpr int kDimensionLayout = 1;
constexpr int kDimensionLayoutBoth = 21;
constexpr int kVerdictLayout = 10;
constexpr int kSectionLayout = 11;
constexpr int kWeakAxisLayout = 19;
constexpr const char* kNoValue = "----";

std::string forceLine(double v) { return CPrintPage::FormatPrintValue(ReportFmtEqForce.Select(), v); }

// Three header rows (name, symbol, unit) over the value columns, then one
// blank line.
void pileTable(PrintItemContext& c, int x, const std::vector<std::string>& headers,
               const std::vector<std::string>& cells, int columns, int layout) {
    c.shared.PrintMemberTable(c.dc, c.page, x, c.y, memberCount(), headers, checkMembers(), cells, columns, layout);
    c.page.AdvanceLines(c.y, 1);
}

// The strong-axis section properties; the weak axis reads the other fields.
void sectionTable(PrintItemContext& c, int x, bool weak) {
    std::vector<std::string> cells;
    for (const SMemberSection& s : checkMembers()) {
        if (!weak)
            cells.push_back(FormatSectionAreaValue(s.area, 0));
        cells.push_back(FormatSectionLengthValue(weak ? s.radiusOfGyrationOther : s.radiusOfGyration, 0));
        cells.push_back(FormatMomentOfInertiaValue((weak ? s.secondMomentOther : s.secondMoment) * 0.0001, 0));
        cells.push_back(FormatSectionModulusValue((weak ? s.sectionModulusOther : s.sectionModulus) * 0.001, 0));
    }
    const std::string length = UnitLabelSectionLength(0);
    const std::string inertia = UnitLabelMomentOfInertia(0);
    const std::string modulus = UnitLabelSectionModulus(0);
    if (weak) {
        pileTable(c, x, {"断面2次半径", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "R", "I", "Z", length, inertia, modulus}, cells, 3,
                  kWeakAxisLayout);
        return;
    }
    pileTable(c, x,
              {"断面積", "断面2次半径", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "A", "R", "I", "Z", UnitLabelSectionArea(0), length,
               inertia, modulus},
              cells, 4, kSectionLayout);
}

} // namespace

// ---- items 500, 501, 502, 505

void PrintEmbedmentTitle(PrintItemContext& c, const int*) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

void PrintEmbedmentConditions(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "設計条件", sectionIndex(words));
    c.page.AdvanceLines(c.y, 1);
    tabbedLine(c, "杭頭軸方向鉛直力", kSymbolColumn, "V", kValueColumn, forceLine(g_EmbedmentConditions.verticalLoad));
    trailingBlank(c, words);
}

void PrintEmbedmentMembers(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "部材", sectionIndex(words));
    c.page.AdvanceLines(c.y, 1);
    PrintPileDimensions(c, c.x8);
    c.shared.PrintSectionDimensionLegend(c.dc, c.page, c.x12, c.x16, c.y);
    trailingBlank(c, words);
}

// The per-member bearing calculations take this place in the page list.
void PrintBearingCalcPlaceholder(PrintItemContext&, const int*) {}

// ---- the four tables

void PrintPileSectionTable(PrintItemContext& c, int x) { sectionTable(c, x, false); }

void PrintPileDimensions(PrintItemContext& c, int x) {
    const int k = pileIndex();
    if (k < 0)
        return;
    // A pile designed about both axes has a width about each.
    const bool bothAxes = GetDesignSelector(7) == 2;
    const bool round = IsTipRectangleUnused() != 0;
    const bool si = g_UnitSystem == 1;
    const auto width = [si](double mm) {
        return si ? CPrintPage::FormatPrintValue("%4.0lf", mm) : CPrintPage::FormatPrintValue("%5.1lf", mm * 0.1);
    };
    std::vector<std::string> cells;
    for (int m = 0; m < memberCount(); ++m) {
        const SPileMember& p = g_PileMembers[k][m];
        // Stored in mm and mm2; conventional units print cm and cm2.
        cells.push_back(width(p.pileWidth));
        if (bothAxes)
            cells.push_back(width(p.pileWidthOther));
        cells.push_back(si ? CPrintPage::FormatPrintValue("%7.0lf", p.tipArea)
                           : CPrintPage::FormatPrintValue("%10.2lf", p.tipArea * 0.01));
        cells.push_back(si ? CPrintPage::FormatPrintValue("%5.0lf", p.perimeter)
                           : CPrintPage::FormatPrintValue("%6.1lf", p.perimeter * 0.1));
    }
    const std::string length = UnitLabelSectionLength(0);
    const std::string area = UnitLabelSectionArea(0);
    if (bothAxes) {
        pileTable(c, x,
                  {round ? "強軸杭の直径" : "強軸杭幅", round ? "弱軸杭の直径" : "弱軸杭幅", "杭先端面積", "杭周長", "D",
                   "D", "A_p", "U", length, length, area, length},
                  cells, 4, kDimensionLayoutBoth);
        return;
    }
    pileTable(c, x, {round ? "杭の直径" : "杭幅", "杭先端面積", "杭周長", "D", "A_p", "U", length, area, length},
              cells, 3, kDimensionLayout);
}

// ---- item 506 (607)

void PrintRequiredEmbedment(PrintItemContext& c, const int* words) {
    const int k = pileIndex();
    if (k < 0)
        return;
    const int check = g_CurrentCheck;
    const SPileHeadConditions& conditions = check == kCheckPile ? g_PileConditions : g_EmbedmentConditions;
    // An unknown kind prints as the entered capacity, which needs no soil.
    const int kind = GetDesignSelector(10);
    const bool direct = kind < 0 || kind >= halvane::codes::kBearingDirectInput;
    const std::string force = UnitLabelForce(0);

    c.shared.PrintSectionTitle(c.dc, c.page, c.y, check == kCheckEmbedment ? "必要根入れ長" : "支持力の検討",
                               sectionIndex(words));
    c.page.AdvanceLines(c.y, 1);
    const int symbolX = c.page.GetColumnX(kVerdictSymbolColumn);
    if (!direct) {
        int x = c.x8;
        c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, "許容支持力");
        x = symbolX;
        c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, "Q_a");
        x = c.page.GetColumnX(kVerdictValueColumn);
        const std::string suffix = " " + force;
        c.page.PrintFraction(c.dc, &x, c.y, "＝ ", "Q_u", "F_s", suffix.c_str(), 2, 0, 0, 0);
    }
    tabbedLine(c, "鉛直力", kVerdictSymbolColumn, "V", kVerdictValueColumn, forceLine(conditions.verticalLoad), 2);

    std::vector<std::string> headers;
    if (direct)
        headers = {"根入れ長", "許容支持力", "判定", "L", "Q_a", "", "m", force, ""};
    else
        headers = {"根入れ長", "極限支持力", "安全率", "許容支持力", "判定", "L", "Q_u", "F_s", "Q_a", "",
                   "m", force, "", force, ""};
    std::vector<std::string> cells;
    for (int m = 0; m < memberCount(); ++m) {
        const SPileMember& pile = g_PileMembers[k][m];
        const SPileBearingResult& result = g_PileBearingResults[k][m];
        // Without a solution check 4 has no length and check 5 no capacity;
        // the cells say so rather than show the search's last values.
        const bool lacking = result.status == kPileResultNoSolution;
        const bool lengthLacking = lacking && check == kCheckEmbedment;
        const bool capacityLacking = lacking && check == kCheckPile;
        const double length = check == kCheckEmbedment ? pile.requiredEmbedment : pile.embedmentLength;
        cells.push_back(lengthLacking ? kNoValue : CPrintPage::FormatPrintValue("%6.2lf", length));
        if (!direct) {
            cells.push_back(capacityLacking ? kNoValue : FormatForceValue(result.ultimateCapacity, 0));
            cells.push_back(CPrintPage::FormatPrintValue("%4.2lf", conditions.safetyFactor));
        }
        cells.push_back(capacityLacking ? kNoValue : FormatForceValue(result.allowableCapacity, 0));
        cells.push_back(BearingVerdictText(check, m));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, memberCount(), headers, checkMembers(), cells,
                              direct ? 3 : 5, kVerdictLayout);
    trailingBlank(c, words);
}

void RegisterEmbedmentPrint(PrintItemTable& table) {
    const PrintItemBinding entries[] = {
        {ReportItem::EmbedmentTitle, PrintEmbedmentTitle},
        {ReportItem::EmbedmentConditions, PrintEmbedmentConditions},
        {ReportItem::EmbedmentMembers, PrintEmbedmentMembers},
        {ReportItem::SoilLayerTable, PrintSoilLayerTable},
        {ReportItem::UltimateBearingFormula, PrintUltimateBearingFormula},
        {ReportItem::BearingCalcPlaceholder, PrintBearingCalcPlaceholder},
        {ReportItem::RequiredEmbedment, PrintRequiredEmbedment},
        {ReportItem::UltimateBearingCalc, PrintUltimateBearingCalc},
        {ReportItem::PileSoilLayerTable, PrintPileSoilLayerTable},
        {ReportItem::PileUltimateBearingFormula, PrintPileUltimateBearingFormula},
        {ReportItem::PileRequiredEmbedment, PrintPileRequiredEmbedment},
    };
    table.SetPrintFunctions(entries);
}
