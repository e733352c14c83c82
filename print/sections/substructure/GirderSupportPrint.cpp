#include "print/sections/substructure/GirderSupportPrint.h"

#include "content/sections/ListingKinds.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/EnteredGirderReactions.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/SectionForceFigures.h"
#include "print/sections/SharedPrintSections.h"
#include "content/counts/LineCounters.h"
#include "print/sections/superstructure/LiveLoadPrint.h"
#include "content/sections/SupportDeadLoadTable.h"
#include "content/sections/InputListingTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

using namespace substructure_print;

namespace {

constexpr int kReactionsComputed = 13;   // design selector: 1 computed, 0 entered
constexpr int kFreeLoadKind = 16;        // the arbitrary loads as a report load kind
constexpr int kFigureColumns = 35;
constexpr int kAlongFigureColumn = 55;

int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }
int freeLoadCount(int check) { return std::clamp(g_FreeLoads[check].count, 0, kMaxFreeLoads); }
bool reactionsComputed() { return GetDesignSelector(kReactionsComputed) == 1; }
bool pileCheck() { return g_CurrentCheck == kCheckIntermediatePile; }

const SSupportDeadLoads& supportDeadLoads() {
    return pileCheck() ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
}

std::span<const SMemberSection> checkMembers(int check) {
    return {g_CheckMembers[check], static_cast<size_t>(memberCount(check))};
}

std::string plainValue(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string forceOrMoment(int effect, double value) {
    return effect == 0 ? FormatMomentValue(value, 0) : FormatForceValue(value, 0);
}

std::string forceOrMomentUnit(int effect, int bracketed) {
    return effect == 0 ? UnitLabelMoment(bracketed) : UnitLabelForce(bracketed);
}

// The record index of a report load kind: 1-9 and 16 their own, the two
// parts of each L load share one; -1 for any other kind.
int recordKindOf(int kind) {
    if (kind >= 1 && kind <= 9)
        return kind - 1;
    if (kind >= 10 && kind <= 15)
        return 9 + (kind - 10) / 2;
    if (kind == kFreeLoadKind)
        return kFreeLoadResultKind;
    return -1;
}

// The handrail loads P1 and P2 as they stand on the deck across the main
// girders, and P1 as a line load along the girder that carries it.
void printHandrailFigures(PrintItemContext& c) {
    c.page.PrintText(c.dc, c.x8, c.y, "手摺荷重", 1);
    const auto across = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, 8);
    c.page.AdvanceLines(c.y, -8);
    const auto along = c.page.TakeTextRect(c.page.GetColumnX(kAlongFigureColumn), c.y, kFigureColumns, 8);
    {
        FigureSetup figure(c.dc);
        const int girders = girderCount();
        const int n = std::min(girders - 1, kMaxFigureSpans);
        if (n >= 1) {
            double spans[kMaxFigureSpans] = {};
            for (int i = 0; i < n; ++i)
                spans[i] = g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
            SFigureLoad loads[2] = {};
            loads[0].start = g_HandrailLoad.leftPosition;
            loads[0].startIntensity = g_HandrailLoad.leftIntensity;
            loads[0].isPoint = 1;
            loads[1].start = g_ShapeData.girderPos[n] - g_HandrailLoad.rightPosition;
            loads[1].startIntensity = g_HandrailLoad.rightIntensity;
            loads[1].isPoint = 1;
            const int count = NormalizeLoadList(loads, 2, 1);
            PaintBeamWithLoads(c.dc, figure.page(), across, 0, n, 1, count, spans, loads, 0, 0, 1, 0);
        }
        PaintDeadReactionAlong(c.dc, figure.page(), along, g_HandrailLoad.leftIntensity, 0);
    }
    figureCaption(c, across, "主桁直角方向");
    figureCaption(c, along, "主桁方向");
    c.page.AdvanceLines(c.y, 2);
}

} // namespace

// ---- Items 200, 204 and 205 (303)

void PrintGirderSupportTitle(PrintItemContext& c, const int*) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

void PrintGirderSupportLoadHeading(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "荷重", sectionIndex(words));
}

void PrintGirderSupportDeadLoad(PrintItemContext& c, const int* words) {
    const int check = g_CurrentCheck;
    if (check != kCheckGirderSupport && check != kCheckIntermediatePile)
        return;
    const SSupportDeadLoads& dl = supportDeadLoads();
    const SCheckDeadLoad& input = g_CheckDeadLoads[check];
    const std::string lineUnit = UnitLabelLineLoad(0);
    int block = 0;

    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "死荷重", subsectionIndex(words), 1);
    if (CountMiscDeadLoads(check) != 0) {
        numberedBlock(c, block++, "）雑荷重");
        const int entries = std::clamp(input.miscCount, 0, kMaxMiscDeadLoads);
        std::vector<std::string> cells;
        double sum = 0.0;
        for (int i = 0; i < entries; ++i) {
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(input.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(input.misc[i].intensity, 0));
            sum += input.misc[i].intensity;
        }
        // The calculated total stands whenever there is one.
        cells.push_back("");
        cells.push_back(FormatAreaLoadValue(IsNonZero(dl.intensity) ? dl.intensity : sum, 0));
        const std::string headers[] = {"名称", "荷重強度", "", "W_d1", "", UnitLabelAreaLoad(0)};
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, entries + 1, headers, cells, 2, 0, 3);
        c.page.AdvanceLines(c.y, 1);
    }

    numberedBlock(c, block++, "）主桁自重");
    {
        const SSelfWeightEntry& entry = input.girderSelfWeight;
        const std::string headers[] = {"荷重強度", "W_d2", lineUnit};
        const std::string cells[] = {
            FormatLineLoadValue(IsNonZero(dl.girderSelfWeight) ? dl.girderSelfWeight : entry.intensity, 0)};
        c.shared.PrintMemberListTable(c.dc, c.page, c.x8, c.y, 1, headers, {&entry, 1}, cells, 1, 0);
        c.page.AdvanceLines(c.y, 1);
    }

    numberedBlock(c, block, "）桁受け自重");
    const std::string headers[] = {"荷重強度", "W_d3", lineUnit};
    if (check == kCheckIntermediatePile) {
        const std::string cells[] = {FormatLineLoadValue(dl.supportSelfWeight[0], 0)};
        c.shared.PrintMemberListTable(c.dc, c.page, c.x8, c.y, 1, headers, {&input.supportSelfWeight, 1}, cells, 1,
                                      0);
    } else {
        const int count = memberCount(check);
        std::vector<std::string> cells;
        for (int m = 0; m < count; ++m)
            cells.push_back(FormatLineLoadValue(dl.supportSelfWeight[m], 0));
        c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, checkMembers(check), cells, 1, 0);
    }

    if (const int rows = SupportHandrailRows(dl); rows > 0) {
        c.page.AdvanceLines(c.y, 1);
        numberedBlock(c, block + 1, "）手摺荷重");
        // P2 counts in the sum even when only P1 reaches the girders, as
        // the viewer document sums them.
        const double P[2] = {g_HandrailLoad.leftIntensity, g_HandrailLoad.rightIntensity};
        std::vector<std::string> cells;
        for (int j = 0; j < rows; ++j) {
            cells.push_back(CPrintPage::FormatPrintInt("P%d", j + 1));
            cells.push_back(FormatLineLoadValue(P[j], 0));
        }
        cells.push_back("");
        cells.push_back(FormatAreaLoadValue(P[0] + P[1], 0));
        const std::string handrailHeaders[] = {"名称", "荷重強度", "", "W_d3", "", lineUnit};
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows + 1, handrailHeaders, cells, 2, 0, 3);
    }
    trailingBlank(c, words);
}

// ---- Items 209, 210 and 350

void PrintMainGirderReactionTitle(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "主桁反力", sectionIndex(words));
    if (reactionsComputed())
        return;
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintText(c.dc, c.x8, c.y, "①最大曲げモーメントが発生する時の主桁反力", 2);
    PrintReactionByGirderTable(c, 0);
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintText(c.dc, c.x8, c.y, "②最大せん断力が発生する時の主桁反力", 2);
    PrintReactionByGirderTable(c, 1);
}

void PrintReactionByGirderTable(PrintItemContext& c, int effect) {
    constexpr int kCentre = 2;
    const int girders = girderCount();
    const int widths[] = {8, 12};
    c.page.BeginTable(c.dc, c.x8, c.y, widths, 2, girders + 2, 1);
    c.page.DrawTableColumnRule(c.dc, 1, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "主桁No", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 0, "P", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, UnitLabelForce(0), kCentre, 0, 0);
    for (int g = 0; g < girders; ++g) {
        c.page.PrintTableCell(c.dc, 0, g + 2, CPrintPage::FormatPrintInt("%2d", g + 1), kCentre, 0, 0);
        c.page.PrintTableCell(c.dc, 1, g + 2, FormatForceValue(EnteredGirderReaction(effect, g), 0), kCentre, 0,
                              0);
    }
    c.page.AdvanceLines(c.y, 1);
    const std::string legend = "P ：主桁反力" + UnitLabelForce(1);
    int x = c.x12;
    c.page.PrintMarkupText(c.dc, &x, c.y, legend.c_str(), 1, 1, 0);
}

void PrintDeadLoadReaction(PrintItemContext& c, const int* words) {
    const int check = g_CurrentCheck;
    if (check != kCheckGirderSupport && check != kCheckIntermediatePile)
        return;
    if (check == kCheckGirderSupport && !reactionsComputed())
        return;
    const SSupportDeadLoads& dl = supportDeadLoads();
    const bool pile = check == kCheckIntermediatePile;
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, pile ? "死荷重による中間杭の最大反力" : "死荷重による主桁反力",
                                  subsectionIndex(words), 2);
    if (pile) {
        c.page.PrintIndentedText(c.dc, c.y, "　１）雑荷重および主桁自重による中間杭の最大反力", 2);
        c.page.PrintText(c.dc, c.x8, c.y, "①主桁反力", 2);
    }
    const int alongX = c.page.GetColumnX(kAlongFigureColumn);
    if (CountMiscDeadLoads(check) != 0) {
        c.page.PrintText(c.dc, c.x8, c.y, "雑荷重", 1);
        const auto across = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, 8);
        c.page.AdvanceLines(c.y, -8);
        const auto along = c.page.TakeTextRect(alongX, c.y, kFigureColumns, 8);
        {
            FigureSetup figure(c.dc);
            PaintDeadReactionAcross(c.dc, figure.page(), across, dl.intensity, 0);
            // The miscellaneous loads reach the main girders as Q_d1, which
            // differs per girder: the figure names it instead of a value. Any
            // non-zero intensity draws it; a zero one would draw no load.
            constexpr double kNamedLoad = 1.0;
            PaintDeadReactionAlong(c.dc, figure.page(), along, kNamedLoad, 1);
        }
        c.page.AdvanceLines(c.y, 1);
    }
    c.page.PrintText(c.dc, c.x8, c.y, "主桁自重", 1);
    const auto across = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, 8);
    c.page.AdvanceLines(c.y, -8);
    const auto along = c.page.TakeTextRect(alongX, c.y, kFigureColumns, 8);
    {
        FigureSetup figure(c.dc);
        PaintDeadReactionAcross(c.dc, figure.page(), across, dl.girderSelfWeight, 1);
        PaintDeadReactionAlong(c.dc, figure.page(), along, dl.girderSelfWeight, 0);
    }
    figureCaption(c, across, "主桁直角方向");
    figureCaption(c, along, "主桁方向");
    c.page.AdvanceLines(c.y, 2);
    const bool handrail = SupportHandrailRows(dl) > 0;
    if (handrail)
        printHandrailFigures(c);

    PrintDeadLoadReactionTable(c, c.x8);

    const std::string area = UnitLabelAreaLoad(1);
    const std::string line = UnitLabelLineLoad(1);
    const std::string force = UnitLabelForce(1);
    {
        int y = *c.y;
        c.page.PrintSubscriptText(c.dc, c.x12, &y, "W_d1", 0);
        c.page.PrintSuperscriptText(c.dc, c.x16, c.y, "：雑荷重の重量" + area, 1);
    }
    legendLine(c, "h_1", "：主桁に負荷する分布下の面積（m）");
    legendLine(c, "Q_d1", "：雑荷重による主桁反力影響値" + line);
    formulaLine(c, "　Q_d1` ＝ W_d1`･h_1");
    legendLine(c, "h_2", "：桁受けに負荷する分布下の面積（m）");
    legendLine(c, "P_d1", "：雑荷重による主桁反力" + force);
    formulaLine(c, "　P_d1` ＝ Q_d1`･h_2");
    legendLine(c, "W_d2", "：主桁自重" + line);
    legendLine(c, "Q_d2", "：主桁自重による主桁反力影響値" + line);
    formulaLine(c, "　Q_d2` ＝ W_d2");
    legendLine(c, "P_d2", "：主桁自重による主桁反力" + force);
    formulaLine(c, "　P_d2` ＝ Q_d2`･h_2");
    if (handrail) {
        legendLine(c, "Q_d3", "：手摺荷重P1による主桁反力影響値" + line);
        legendLine(c, "P_d3", "：手摺荷重P1による主桁反力" + force);
        formulaLine(c, "　P_d3` ＝ Q_d3`･h_2");
        legendLine(c, "Q_d4", "：手摺荷重P2による主桁反力影響値" + line);
        legendLine(c, "P_d4", "：手摺荷重P2による主桁反力" + force);
        formulaLine(c, "　P_d4` ＝ Q_d4`･h_2");
    }
    legendLine(c, "P_d", "：死荷重による主桁反力" + force);
    formulaLine(c, handrail ? "　P_d` ＝ P_d1`＋P_d2`＋P_d3`＋P_d4" : "　P_d` ＝ P_d1`＋P_d2");
    trailingBlank(c, words);
}

void PrintDeadLoadReactionTable(PrintItemContext& c, int x) {
    const support_dead_load::Table t = support_dead_load::ReactionTable(supportDeadLoads(), girderCount(), true);
    // Thirteen columns take the page's whole width.
    constexpr int kHandrailLayout = 28;
    c.shared.PrintValueTable(c.dc, c.page, t.handrail ? c.page.GetColumnX(0) : x, c.y, girderCount(), t.headers,
                             t.cells, t.columns, t.handrail ? kHandrailLayout : 6, 2);
    c.page.AdvanceLines(c.y, 1);
}

void PrintPileDeadLoadReaction(PrintItemContext& c, const int* words) {
    // The section is always the first of its chapter part.
    const int cut[5] = {words[0] & 0xFFFF, words[1], words[2], words[3], words[4]};
    PrintDeadLoadReaction(c, cut);
}

// ---- Items 211 to 222

void PrintReactionPlaceholder(PrintItemContext&, const int*) {}

void PrintGirderSupportMomentShearHeading(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, effectOf(words) == 1 ? "最大せん断力" : "最大曲げモーメント",
                               sectionIndex(words));
}

void PrintGirderSupportSelfWeightForces(PrintItemContext& c, const int* words) {
    const int effect = effectOf(words);
    const SSupportDeadLoads& dl = g_GirderSupportDeadLoads;
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y,
                                  effect == 1 ? "桁受け自重による最大せん断力" : "桁受け自重による最大曲げモーメント",
                                  subsectionIndex(words), 2);
    const std::string headers[] = {"荷重強度",
                                   effect == 1 ? "せん断力" : "曲げﾓｰﾒﾝﾄ",
                                   "W_d3",
                                   effect == 1 ? "S_d" : "M_d",
                                   UnitLabelLineLoad(0),
                                   forceOrMomentUnit(effect, 0)};
    const int count = memberCount(kCheckGirderSupport);
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatLineLoadValue(dl.supportSelfWeight[m], 0));
        cells.push_back(forceOrMoment(effect, effect == 1 ? dl.selfWeightShear[m] : dl.selfWeightMoment[m]));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, checkMembers(kCheckGirderSupport), cells, 2,
                              0);
    trailingBlank(c, words);
}

void PrintGirderSupportForceTotal(PrintItemContext& c, const int* words) {
    const int effect = effectOf(words);
    const bool shear = effect == 1;
    const input_listing::ShareColumn share =
        input_listing::girderSupportShareColumn(g_CalcConditions.girderSupportInputMode);
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, shear ? "最大せん断力" : "最大曲げモーメント",
                                  subsectionIndex(words), 2);
    const std::string unit = forceOrMomentUnit(effect, 0);
    const std::string s = shear ? "S" : "M";
    const std::string headers[] = {share.header, "", "", "", "", s + "_d", s + "_l", s + "_max", share.unit,
                                   unit,         unit, unit};
    const int count = memberCount(kCheckGirderSupport);
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        const SGirderSupportEnvelope& e = g_GirderSupportResults.effect[effect].members[m];
        // The share or count is printed as entered, without the formatters' nudge.
        cells.push_back(plainValue(share.format, g_CheckMembers[kCheckGirderSupport][m].shareOrCount));
        cells.push_back(forceOrMoment(effect, e.deadForce));
        cells.push_back(forceOrMoment(effect, e.reactionForce));
        cells.push_back(forceOrMoment(effect, e.totalForce));
    }
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, count, headers, checkMembers(kCheckGirderSupport), cells, 4,
                              0);
    c.page.AdvanceLines(c.y, 1);
    const bool byShare = g_CalcConditions.girderSupportInputMode != 0;
    const char* note = nullptr;
    if (shear)
        note = byShare ? "分担率：全せん断力のうち桁受け１本当たりが受け持つせん断力の分担率"
                       : "本数　：全せん断力を受け持つ桁受けの本数";
    else
        note = byShare ? "分担率：全曲げモーメントのうち桁受け１本当たりが受け持つモーメントの分担率"
                       : "本数　：曲げモーメントを受け持つ桁受の本数";
    c.page.PrintText(c.dc, c.x12, c.y, note, 1);
    const std::string bracketed = forceOrMomentUnit(effect, 1);
    const std::string what = shear ? "最大せん断力" : "最大曲げモーメント";
    legendLine(c, s + "_d", "　：桁受け１本当たりの自重による" + what + bracketed);
    legendLine(c, s + "_l", "　：主桁反力による桁受け１本当たりの" + what + bracketed);
    legendLine(c, s + "_max", "　：桁受け１本当たりの" + what + bracketed);
    trailingBlank(c, words);
}

// ---- Items 28, 24 and 98

void PrintGirderSupportNoMoment(PrintItemContext& c, const int* words) {
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "主桁反力による最大曲げモーメント", HighHalf(words[3]), 2);
    c.page.PrintText(c.dc, c.x8, c.y, "主桁が全て杭に載っているためモーメントは発生しない。", 1);
    trailingBlank(c, words);
}

void PrintGirderSupportMomentShear(PrintItemContext& c, const int* words) {
    const int counter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]) == 1 ? 1 : 0;
    const int member = LowHalf(words[2]);
    const int direction = HighHalf(words[2]) == 1 ? 1 : 0;
    const int kind = LowHalf(words[3]);
    const int record = recordKindOf(kind);
    if (record < 0)
        return;
    if (member == 0 && counter == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y,
                                      effect == 0 ? "主桁反力による最大曲げモーメント" : "主桁反力による最大せん断力",
                                      HighHalf(words[3]), 2);
    if (reactionsComputed()) {
        const bool hasLoads = kind == kFreeLoadKind ? freeLoadCount(kCheckGirderSupport) != 0
                                                    : CountEnabledLoadCases(g_CurrentCheck) != 0;
        if (hasLoads)
            LiveLoadPrint::PrintLoadCaseCaption(c, kind, counter, direction, effect, 1);
    }
    int segment = 0;
    int count = 0;
    GetGirderSupportCaseCounts(effect, direction, record, &segment, &count);
    count = std::clamp(count, 0, kForceRowCapacity);

    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[effect];
    double rows[kForceRowCapacity][3] = {};
    double maximum = 0.0;
    if (record == kFreeLoadResultKind) {
        std::copy(&block.freeLoads.forceRows[0][0], &block.freeLoads.forceRows[0][0] + 3 * count, &rows[0][0]);
        maximum = block.freeLoads.maximum;
    } else {
        const SGirderSupportCase& source = block.cases[direction][record];
        std::copy(&source.forceRows[0][0], &source.forceRows[0][0] + 3 * kForceRowCapacity, &rows[0][0]);
        maximum = source.caseMax;
    }

    const auto loadRect = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, 8);
    const auto forceRect = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, 6);
    {
        FigureSetup figure(c.dc);
        const int supportCase = PaintGirderSupportLoad(c.dc, figure.page(), loadRect, rows, segment, count);
        PaintGirderSupportSectionForce(c.dc, figure.page(), forceRect, rows, effect, segment, count, supportCase);
    }
    figureCaption(c, forceRect, "主桁直角方向");
    c.page.AdvanceLines(c.y, 1);
    {
        int y = *c.y;
        c.page.PrintSubscriptText(c.dc, c.x12, &y, "x_max", 0);
        c.page.PrintText(c.dc, c.x16, c.y, effect == 0 ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）",
                         2);
    }

    const std::string headers[] = {"x", "P", effect == 0 ? "M_l" : "S_l", "m", UnitLabelForce(0),
                                   forceOrMomentUnit(effect, 0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(3 * (count + 1)));
    for (int r = 0; r < count; ++r) {
        cells.push_back(FormatMetreValue(std::fabs(rows[r][0]), 0));
        cells.push_back(FormatForceValue(rows[r][1], 0));
        cells.push_back(forceOrMoment(effect, rows[r][2]));
    }
    cells.insert(cells.end(), {"", "", forceOrMoment(effect, maximum)});
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, count + 1, headers, cells, 3, 43, 2);
    c.page.AdvanceLines(c.y, 1);

    legendLine(c, "x", "：荷重載荷位置（m）");
    legendLine(c, "P", "：荷重強度" + UnitLabelForce(1));
    legendLine(c, effect == 0 ? "M_l" : "S_l",
               effect == 0 ? "：x_max`に生じる曲げモーメント" + UnitLabelMoment(1)
                           : "：x_max`に生じるせん断力" + UnitLabelForce(1));
    trailingBlank(c, words);
}

void PrintGirderSupportResultList(PrintItemContext& c, const int* words) {
    const int effect = HighHalf(words[0]) == 1 ? 1 : 0;
    numberedBlock(c, LowHalf(words[0]), "）計算結果一覧");
    const SLiveLoadSetting& setting =
        g_LiveLoadSettings[std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1)];
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[effect];
    std::vector<std::string> cells;
    int rows = 0;
    for (int k = 0; k < kLiveLoadKindCount; ++k) {
        const int reportKind = listing_kind::ofRecord(k);
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (setting.enabled[d][k] == 0)
                continue;
            cells.push_back(listing_kind::name(reportKind));
            cells.push_back(listing_kind::state(reportKind));
            cells.push_back(k > 8 ? "---" : (d == 0 ? "平行" : "直交"));
            cells.push_back(forceOrMoment(effect, block.cases[d][k].caseMax));
            ++rows;
        }
    }
    if (freeLoadCount(kCheckGirderSupport) != 0) {
        cells.insert(cells.end(), {"任意荷重", "", "", forceOrMoment(effect, block.freeLoads.maximum)});
        ++rows;
    }
    const std::string headers[] = {"荷重名称", "状態", "方向", effect == 0 ? "M_l" : "S_l",
                                   "",         "",     "",     forceOrMomentUnit(effect, 0)};
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows, headers, cells, 4, 7, 2);
    c.page.AdvanceLines(c.y, 1);
    legendLine(c, effect == 0 ? "M_l" : "S_l",
               effect == 0 ? "：主桁反力による最大曲げモーメント" + UnitLabelMoment(1)
                           : "：主桁反力による最大せん断力" + UnitLabelForce(1));
    trailingBlank(c, words);
}

// ---- Routing

void RegisterSubstructurePrintItems(PrintItemTable& table) {
    const PrintItemBinding own[] = {
        {ReportItem::GirderSupportTitle, PrintGirderSupportTitle},
        {ReportItem::GirderSupportLoadHeading, PrintGirderSupportLoadHeading},
        {ReportItem::GirderSupportDeadLoad, PrintGirderSupportDeadLoad},
        {ReportItem::PileReactionDeadLoad, PrintGirderSupportDeadLoad},
        {ReportItem::MainGirderReactionTitle, PrintMainGirderReactionTitle},
        {ReportItem::DeadLoadReaction, PrintDeadLoadReaction},
        {ReportItem::PileDeadLoadReaction, PrintPileDeadLoadReaction},
        {ReportItem::LiveReactionPlaceholder, PrintReactionPlaceholder},
        {ReportItem::FreeReactionPlaceholder, PrintReactionPlaceholder},
        {ReportItem::ReactionSummaryPlaceholder, PrintReactionPlaceholder},
        {ReportItem::GirderSupportMomentShearHeading, PrintGirderSupportMomentShearHeading},
        {ReportItem::GirderSupportMomentShearHeadingSecond, PrintGirderSupportMomentShearHeading},
        {ReportItem::GirderSupportSelfWeightForces, PrintGirderSupportSelfWeightForces},
        {ReportItem::GirderSupportSelfWeightForcesSecond, PrintGirderSupportSelfWeightForces},
        {ReportItem::GirderSupportLiveForcesPlaceholder, PrintReactionPlaceholder},
        {ReportItem::GirderSupportLiveForcesPlaceholderSecond, PrintReactionPlaceholder},
        {ReportItem::GirderSupportForceTotal, PrintGirderSupportForceTotal},
        {ReportItem::GirderSupportForceTotalSecond, PrintGirderSupportForceTotal},
        {ReportItem::GirderSupportNoMoment, PrintGirderSupportNoMoment},
        {ReportItem::GirderSupportMomentShear, PrintGirderSupportMomentShear},
        {ReportItem::GirderSupportResultList, PrintGirderSupportResultList},
        {ReportItem::PileReactionTitle, PrintPileReactionTitle},
        {ReportItem::PileLiveSummary, PrintPileLiveSummary},
        {ReportItem::PileDeadReactionMisc, PrintPileDeadReactionMisc},
        {ReportItem::PileDeadReactionSelfWeight, PrintPileDeadReactionSelfWeight},
    };
    table.SetPrintFunctions(own);

    // The repeated beam-check sections print what the item they repeat prints.
    using I = ReportItem;
    struct Repeat {
        ReportItem item;
        ReportItem repeated;
    };
    const Repeat repeats[] = {
        {I::GirderSupportFreeLoadTable, I::FreeLoadTable},
        {I::PileReactionFreeLoadTable, I::FreeLoadTable},
    };
    for (const Repeat& r : repeats)
        table.SetPrintFunction(r.item, table.FunctionOf(r.repeated));
}
