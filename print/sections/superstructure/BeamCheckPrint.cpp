// Items 100 to 108 of the printed beam checks: title, shape with the outline
// drawings in its frames, member properties, allowable stresses, and the
// load sections (dead load, live-load list, arbitrary loads, calculation
// conditions).

#include "print/sections/superstructure/BeamCheckPrint.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "print/sections/superstructure/LoadListTablesPrint.h"
#include "report/document/ReportFormats.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace beam_print;

namespace {

// A length line of the shape section: label at x8, symbol at column 25,
// value in metres at column 28.
void lengthLine(PrintItemContext& c, const char* label, const char* symbol, double value) {
    c.page.PrintText(c.dc, c.x8, c.y, label, 0);
    c.page.PrintSubscriptText(c.dc, c.page.GetColumnX(25), c.y, symbol, 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(28), c.y, CPrintPage::FormatPrintValue("%7.2lf m", value), 1);
}

std::string miscName(const SMiscDeadLoad& misc) {
    return halvane::text::recordText(halvane::text::fieldText(misc.name, kMiscNameSize));
}

} // namespace

// ---------------------------------------------------------------------------
// Items 100 to 104

void BeamCheckPrint::PrintBeamCheckTitle(PrintItemContext& c, int, int) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

void BeamCheckPrint::PrintStructureShape(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    const bool along = check >= 1 && check <= 3;
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "形状", LowHalf(numbering));

    halvane::draw::Rect across{};
    halvane::draw::Rect alongFrame{};
    {
        // The frames hold the outline drawings across and along the main
        // girders, on the figure font set and pen; both go back at the end
        // of this block, before the captions.
        FigureSetup figure(c.dc, FigureSetup::kFigureSize, FigureSetup::kShapeFigureSize);
        const int top = *c.y;
        across = c.page.TakeTextRect(c.page.GetColumnX(12), c.y, 35, 12);
        if (along) {
            *c.y = top;
            alongFrame = c.page.TakeTextRect(c.page.GetColumnX(53), c.y, 33, 12);
        }
        ShapeLevels levels;
        const int mode = g_ShapeData.pileCount > 0 ? 2 : 1;
        // The compact layout: the pane's head room and dimension gaps would
        // leave a 12-line frame too small a scale for its labels to fit.
        const ShapeLayout& layout = kPrintShapeLayout;
        (void)PaintShapeAcross(c.dc, figure.page(), across, g_ShapeData, mode, levels, layout);
        if (along)
            (void)PaintShapeAlong(c.dc, figure.page(), alongFrame, g_ShapeData, levels, layout);
    }
    constexpr int kCentredBelow = 32;
    c.page.PrintLineLabel(c.dc, across.left, across.bottom, across.right, across.bottom, "主桁直角方向", kCentredBelow,
                          0, 1);
    if (along)
        c.page.PrintLineLabel(c.dc, alongFrame.left, alongFrame.bottom, alongFrame.right, alongFrame.bottom, "主桁方向",
                              kCentredBelow, 0, 1);
    c.page.AdvanceLines(c.y, 2);

    // The deck width is the position of the last girder; with no girder
    // there is no position to read.
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    lengthLine(c, "幅員", "H", girders > 0 ? g_ShapeData.girderPos[girders - 1] : 0.0);
    if (along) {
        const struct {
            const char* label;
            const char* symbol;
            double value;
        } lengths[] = {{"支間長", "L", g_ShapeData.span},
                       {"隣接支間長", "L_n", g_ShapeData.adjacentSpan},
                       {"左側張り出し長", "L_l", g_ShapeData.overhangLeft},
                       {"右側張り出し長", "L_r", g_ShapeData.overhangRight}};
        for (const auto& l : lengths) {
            if (IsNonZero(l.value))
                lengthLine(c, l.label, l.symbol, l.value);
        }
    }
    trailingBlank(c, flags);
}

void BeamCheckPrint::PrintMemberProperties(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "部材", LowHalf(numbering));
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "諸元", HighHalf(numbering), 2);
    const std::vector<std::string> headers = {
        "単位重量", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "ｳｪﾌﾞの有効断面積", "W", "I", "Z", "A_w",
        UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0), UnitLabelSectionModulus(0), UnitLabelSectionArea(0)};
    std::vector<std::string> cells;
    for (const SMemberSection& m : members(check)) {
        cells.push_back(FormatKgfLineLoadValue(m.unitWeight, 0));
        cells.push_back(FormatMomentOfInertiaValue(m.secondMoment * 0.0001, 0));
        cells.push_back(FormatSectionModulusValue(m.sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionAreaValue(m.webArea, 0));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, memberCount(check), headers, members(check), cells, 4, 5);
    c.page.AdvanceLines(c.y, 1);
    c.shared.PrintSectionDimensionLegend(c.dc, c.page, c.x12, c.x16, c.y);
    trailingBlank(c, flags);
}

void BeamCheckPrint::PrintAllowableStress(PrintItemContext& c, int numbering, int flags) {
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "許容応力度", HighHalf(numbering), 2);
    const bool computed = GetDesignSelector(5) != 0;
    if (computed) {
        c.shared.PrintBucklingLengths(c.dc, c.page, c.x8, c.y);
        c.shared.PrintBeamAllowableTable(c.dc, c.page, c.x8, c.y, 0);
    } else {
        c.shared.PrintBeamAllowableTableNoGrade(c.dc, c.page, c.x8, c.y, 0);
    }
    const int xT = computed ? c.page.GetColumnX(19) : c.x16;
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "σ_a", 0);
    c.page.PrintSuperscriptText(c.dc, xT, c.y, "：許容曲げ圧縮応力度" + UnitLabelStress(1), 1);
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "τ_a", 0);
    c.page.PrintSuperscriptText(c.dc, xT, c.y, "：許容せん断応力度" + UnitLabelStress(1), 1);
    if (computed)
        c.shared.PrintSteelGradeLegend(c.dc, c.page, c.x12, c.page.GetColumnX(18), c.page.GetColumnX(19), c.y);
    trailingBlank(c, flags);
}

void BeamCheckPrint::PrintLoadHeading(PrintItemContext& c, int numbering, int) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "荷重", LowHalf(numbering));
}

// ---------------------------------------------------------------------------
// Item 105, the dead load

void BeamCheckPrint::PrintDeadLoad(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    if (check != 0 && check != 1)
        return;
    const bool floor = check == 0;
    const SDeadLoadEffects& dl = floor ? g_FloorDeadLoads : g_GirderDeadLoads;
    const std::string name = floor ? "床組自重" : "主桁自重";
    const char* width = floor ? "B" : "a";
    const bool misc = CountMiscDeadLoads(check) != 0;
    const int count = memberCount(check);
    // Sub-headings are numbered in the order printed, from "１".
    int part = 0;
    const auto partHeading = [&](const std::string& text) {
        c.page.PrintIndentedText(c.dc, c.y, "　" + std::string(ReportSectionNumber(part)) + "）" + text, 2);
        ++part;
    };

    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "死荷重", HighHalf(numbering), 1);
    if (misc) {
        partHeading("雑荷重");
        const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
        const int entries = std::clamp(dead.miscCount, 0, kMaxMiscDeadLoads);
        std::vector<std::string> cells;
        for (int i = 0; i < entries; ++i) {
            cells.push_back(miscName(dead.misc[i]));
            cells.push_back(FormatAreaLoadValue(dead.misc[i].intensity, 0));
        }
        cells.push_back("");
        cells.push_back(FormatAreaLoadValue(dl.intensity, 0));
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W_d1", "", UnitLabelAreaLoad(0)};
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, entries + 1, headers, cells, 2, 0, 3);
        c.page.AdvanceLines(c.y, 1);
    }

    partHeading(name);
    {
        std::vector<std::string> cells;
        for (int m = 0; m < count; ++m)
            cells.push_back(FormatLineLoadValue(dl.selfWeight[m], 0));
        const std::vector<std::string> headers = {"荷重強度", "W_d2", UnitLabelLineLoad(0)};
        c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, members(check), cells, 1, 0);
        c.page.AdvanceLines(c.y, 1);
    }

    partHeading("死荷重");
    const std::string line = UnitLabelLineLoad(0);
    std::vector<std::string> headers;
    std::vector<std::string> cells;
    if (misc) {
        headers = {"雑荷重", "", name, "死荷重強度", "W_d1", width, "W_d2", "W_d",
                   UnitLabelAreaLoad(0), "m", line, line};
    } else {
        headers = {name, "死荷重強度", "W_d2", "W_d", line, line};
    }
    for (int m = 0; m < count; ++m) {
        if (misc) {
            cells.push_back(FormatAreaLoadValue(dl.intensity, 0));
            cells.push_back(FormatWideMetreValue(dl.width[m], 0));
        }
        cells.push_back(FormatLineLoadValue(dl.selfWeight[m], 0));
        cells.push_back(FormatLineLoadValue(dl.lineLoad[m], 0));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, members(check), cells, misc ? 4 : 2,
                              misc ? 8 : 0);
    c.page.AdvanceLines(c.y, 1);

    if (misc) {
        c.page.PrintSubscriptText(c.dc, c.x12, c.y, "W_d1", 0);
        c.page.PrintSuperscriptText(c.dc, c.x16, c.y, "：雑荷重による荷重強度" + UnitLabelAreaLoad(1), 1);
    }
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "W_d2", 0);
    c.page.PrintText(c.dc, c.x16, c.y,
                     std::string(floor ? "：床組自重による荷重強度" : "：主桁自重による荷重強度") + UnitLabelLineLoad(1), 1);
    if (misc) {
        c.page.PrintText(c.dc, c.x12, c.y, width, 0);
        c.page.PrintText(c.dc, c.x16, c.y, floor ? "：床組幅（m）" : "：主桁に負荷する分布下の面積（m）", 1);
    }
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, "W_d", 0);
    c.page.PrintText(c.dc, c.x16, c.y, "：死荷重強度" + UnitLabelLineLoad(1), 1);

    const char* formula = "W_d` ＝ W_d2";
    if (misc)
        formula = floor ? "W_d` ＝ W_d1`･B＋W_d2" : "W_d` ＝ W_d1`･a＋W_d2";
    int x = c.x16;
    c.page.PrintMarkupText(c.dc, &x, c.y, formula, 1, 1, 0);
    trailingBlank(c, flags);
}

// ---------------------------------------------------------------------------
// Items 106 to 108

void BeamCheckPrint::PrintLiveLoadList(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "活荷重", HighHalf(numbering), 1);
    c.page.PrintIndentedText(c.dc, c.y, "　１）活荷重一覧", 2);

    PrintLiveLoadCaseTable(c, check);
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintText(c.dc, c.x8, c.y, "方向", 0);
    c.page.PrintText(c.dc, c.x12, c.y, "：方向は、主桁方向に対する車両進行方向とする。", 1);
    trailingBlank(c, flags);
}

void BeamCheckPrint::PrintFreeLoadTable(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    if (count == 0)
        return; // no arbitrary loads: no trace, not even the blank line
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "任意荷重", HighHalf(numbering), 2);
    c.page.PrintText(c.dc, c.x8, c.y, CPrintPage::FormatPrintValue("衝撃係数 ｉ＝ %.2lf", loads.impact), 1);

    PrintFreeLoadGrid(c, check);
    trailingBlank(c, flags);
}

void BeamCheckPrint::PrintCalcConditions(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    constexpr const char* kSimple = "を支点とする単純梁で解く。";
    constexpr const char* kOverhangBeam = "を支点とする単純梁で、張り出し部は張り出し梁で解く。";
    constexpr const char* kCantilever = "を支点とする単純梁で、張り出し部は片持ち梁で解く。";
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "計算条件", LowHalf(numbering));
    c.page.AdvanceLines(c.y, 1);
    if (check == 0) {
        c.page.PrintText(c.dc, c.x8, c.y, std::string("主桁") + kSimple, 1);
    } else {
        // Girders beyond the outer piles are the overhang across.
        const int piles = std::clamp(g_ShapeData.pileCount, 0, kMaxPiles);
        const char* acrossText = GirdersOutsidePiles(piles) == 0 ? kSimple
                                 : GetDesignSelector(1) == 1      ? kOverhangBeam
                                                                  : kCantilever;
        const char* alongText = HasOverhang() == 0 ? kSimple : GetDesignSelector(0) == 1 ? kOverhangBeam : kCantilever;
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "主桁直角方向", 0, 1);
        c.page.PrintText(c.dc, c.x8, c.y, std::string("杭") + acrossText, 2);
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "主桁方向", 1, 1);
        c.page.PrintText(c.dc, c.x8, c.y, std::string("杭") + alongText, 1);
    }
    trailingBlank(c, flags);
}
