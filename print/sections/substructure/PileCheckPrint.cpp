#include "print/sections/substructure/PileCheckPrint.h"

#include "print/sections/substructure/BearingPrint.h"
#include "print/sections/substructure/EmbedmentPrint.h"
#include "print/sections/substructure/PileChapterPrintParts.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/UnitFormat.h"
#include "print/sections/SharedPrintSections.h"
#include "content/ReportFormats.h"

#include <span>
#include <string>

using namespace pile_print;
using substructure_print::sectionIndex;
using substructure_print::trailingBlank;

namespace {

constexpr int kSymbolColumn = 35;
constexpr int kValueColumn = 37;
constexpr int kAllowableTextColumn = 19;
constexpr int kGradeNumberColumn = 18;
constexpr int kGradeTextColumn = 19;
constexpr int kWeakAxisColumns = 1;
constexpr int kFinitePile = 1;     // selector 8
constexpr int kColumnPair = 1;     // σ_ca and σ_ba of the pair tables

std::string forceLine(double v) { return CPrintPage::FormatPrintValue(ReportFmtEqForce.Select(), v); }
std::string momentLine(double v) { return CPrintPage::FormatPrintValue(ReportFmtEqMoment.Select(), v); }

void valueLine(PrintItemContext& c, const char* label, const char* symbol, const std::string& value) {
    tabbedLine(c, label, kSymbolColumn, symbol, kValueColumn, value);
}

struct StressLegend {
    const char* symbol;
    const char* text;
};

constexpr StressLegend kCaz{"σ_caz", "：弱軸周りの許容軸方向圧縮応力度"};
constexpr StressLegend kBao{"σ_bao", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値"};
constexpr StressLegend kEaz{"σ_eaz", "：弱軸周りのオイラー座屈強度"};
constexpr StressLegend kCal{"σ_cal", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度"};
constexpr StressLegend kColumnLegend[] = {{"σ_ca", "：許容軸方向圧縮応力度"}, {"σ_ba", "：許容曲げ圧縮応力度"}};
constexpr StressLegend kWeakLegend[] = {kCaz, kBao, kEaz, kCal};
constexpr StressLegend kBothLegend[] = {kCaz,
                                        kBao,
                                        {"σ_bagy", "：局部座屈を考慮しない強軸周りの許容曲げ圧縮応力度"},
                                        {"σ_eay", "：強軸周りのオイラー座屈強度"},
                                        kEaz,
                                        kCal};

} // namespace

void PrintPileTitle(PrintItemContext& c, const int*) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

void PrintPileConditions(PrintItemContext& c, const int* words) {
    const SPileHeadConditions& p = g_PileConditions;
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "設計条件", sectionIndex(words));
    c.page.AdvanceLines(c.y, 1);
    valueLine(c, "杭地上突出長", "h", CPrintPage::FormatPrintValue(ReportFmtEqLength, p.projection));
    valueLine(c, "杭頭鉛直力", "V", forceLine(p.verticalLoad));
    if (GetDesignSelector(7) == halvane::codes::kBothAxes) {
        valueLine(c, "杭頭水平力　　　　（強軸）", "H_y", forceLine(p.horizontalLoad));
        valueLine(c, "　　　　　　　　　（弱軸）", "H_z", forceLine(p.horizontalLoadOther));
        valueLine(c, "杭頭曲げモーメント（強軸）", "M_y", momentLine(p.moment));
        valueLine(c, "　　　　　　　　　（弱軸）", "M_z", momentLine(p.momentOther));
    } else {
        valueLine(c, "杭頭水平力", "H", forceLine(p.horizontalLoad));
        valueLine(c, "杭頭曲げモーメント", "M_t", momentLine(p.moment));
    }
    const bool finite = GetDesignSelector(8) == kFinitePile;
    c.page.PrintText(c.dc, c.x8, c.y, finite ? "杭は、有限長の式で計算する。" : "杭は、半無限長の式で計算する。", 1);
    static constexpr const char* kHead[] = {"基本型", "Mt=0", "固定"};
    static constexpr const char* kTip[] = {"自由", "ヒンジ", "固定"};
    // A condition outside the three leaves its place empty but keeps the line.
    const int b = GetDesignSelector(9);
    const char* condition = b >= 0 && b < 3 ? (finite ? kTip[b] : kHead[b]) : "";
    int y = *c.y;
    c.page.PrintText(c.dc, c.x8, &y, finite ? "杭先端条件" : "杭頭条件", 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(kSymbolColumn), c.y, condition, 1);
    trailingBlank(c, words);
}

void PrintPileMembers(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "部材", sectionIndex(words));
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "諸元", 0, 2);
    if (GetDesignSelector(7) == halvane::codes::kBothAxes) {
        c.page.PrintText(c.dc, c.x8, c.y, "・強軸周り", 1);
        PrintPileStrongAxisTable(c, c.x8);
        // The weak-axis caption takes the blank line the table left.
        c.page.AdvanceLines(c.y, -1);
        c.page.PrintText(c.dc, c.x8, c.y, "・弱軸周り", 1);
        PrintPileWeakAxisTable(c, c.x8);
    } else {
        PrintPileSectionTable(c, c.x8);
    }
    PrintPileDimensions(c, c.x8);
    c.shared.PrintSectionDimensionLegend(c.dc, c.page, c.x12, c.x16, c.y);
    trailingBlank(c, words);
}

void PrintPileAllowableStress(PrintItemContext& c, const int* words) {
    // No section title: the allowable stresses continue the member section.
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "許容応力度", 1, 2);
    const bool graded = GetDesignSelector(5) != 0;
    const int mode = GetDesignSelector(7);
    if (graded)
        c.shared.PrintBucklingLengths(c.dc, c.page, c.x8, c.y);
    std::span<const StressLegend> legend;
    if (mode == 0) {
        if (graded)
            c.shared.PrintBeamAllowableTable(c.dc, c.page, c.x8, c.y, kColumnPair);
        else
            c.shared.PrintBeamAllowableTableNoGrade(c.dc, c.page, c.x8, c.y, kColumnPair);
        legend = kColumnLegend;
    } else if (mode == kWeakAxisColumns) {
        if (graded)
            c.shared.PrintPileAxialAllowableTable(c.dc, c.page, c.x8, c.y);
        else
            c.shared.PrintPileAxialAllowableTableNoGrade(c.dc, c.page, c.x8, c.y);
        legend = kWeakLegend;
    } else {
        if (graded) {
            c.shared.PrintPileBendingAllowableTable(c.dc, c.page, c.x8, c.y);
            c.shared.PrintPileEulerStressTable(c.dc, c.page, c.x8, c.y);
        } else {
            c.shared.PrintPileBendingAllowableTableNoGrade(c.dc, c.page, c.x8, c.y);
            c.shared.PrintPileEulerStressTableNoGrade(c.dc, c.page, c.x8, c.y);
        }
        legend = kBothLegend;
    }
    const std::string unit = UnitLabelStress(1);
    const int textX = c.page.GetColumnX(kAllowableTextColumn);
    for (const StressLegend& line : legend) {
        int y = *c.y;
        c.page.PrintSubscriptText(c.dc, c.x12, &y, line.symbol, 0);
        markupAt(c, textX, *c.y, std::string(line.text) + unit);
        c.page.AdvanceLines(c.y, 1);
    }
    if (graded)
        c.shared.PrintSteelGradeLegend(c.dc, c.page, c.x12, c.page.GetColumnX(kGradeNumberColumn),
                                       c.page.GetColumnX(kGradeTextColumn), c.y);
    trailingBlank(c, words);
}

// Items 604 to 607 repeat the bearing sections of the embedment chapter;
// g_CurrentCheck picks the pile's records.
void PrintPileSoilLayerTable(PrintItemContext& c, const int* words) { PrintSoilLayerTable(c, words); }
void PrintPileUltimateBearingFormula(PrintItemContext& c, const int* words) { PrintUltimateBearingFormula(c, words); }
void PrintPileBearingCalcPlaceholder(PrintItemContext& c, const int* words) { PrintBearingCalcPlaceholder(c, words); }
void PrintPileRequiredEmbedment(PrintItemContext& c, const int* words) { PrintRequiredEmbedment(c, words); }
