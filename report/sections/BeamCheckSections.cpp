// Items 100 to 108 of the beam checks: title, shape with its two outline
// figures, member properties, allowable stresses, and the load sections
// (dead load, live-load list, arbitrary loads, calculation conditions).

#include "report/sections/BeamCheckSections.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/figures/ShapeFigures.h"
#include "report/sections/BeamCheckShared.h"
#include "report/sections/InputListing.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

constexpr int kPartMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendText = 16;

void legend(CMirelFile& file, std::string_view symbol, int column, const std::string& text) {
    file.WriteTabbedText(kLegendMargin, symbol, CMirelFile::TabColumn(column), text);
}

// A length line of the shape section: label, symbol at 25, value at 28.
void lengthLine(CMirelFile& file, std::string_view label, std::string_view symbol, double value) {
    file.WriteTabbedText(kMargin, label, CMirelFile::TabColumn(25), symbol, CMirelFile::TabColumn(28),
                         CMirelFile::FormatReportValue("%7.2lf m", value));
}

} // namespace

// ---------------------------------------------------------------------------
// Items 100 to 104

void BeamCheckSections::WriteBeamCheckTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
}

void BeamCheckSections::WriteStructureShape(CMirelFile& file, int* work, int, int word2) const {
    const int check = g_CurrentCheck;
    const bool along = check >= 1 && check <= 3;
    file.WriteBlankLines(1);
    m_shared.WriteSectionTitle(file, work, "形状");

    char across[40];
    char alongName[40];
    std::snprintf(across, sizeof across, "keijyouPara%d.dxf", check);
    std::snprintf(alongName, sizeof alongName, "keijyouAng%d.dxf", check);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The figures are named in the chart whether or not they were written.
    (void)DrawShapeAcross(path, folder, across, g_ShapeData, check);
    if (along)
        (void)DrawShapeAlong(path, folder, alongName, g_ShapeData);

    constexpr std::array<int, 2> kChartWidths = {45, 45};
    const int rows = along ? 15 : 10;
    file.BeginReportTable(kChartWidths, 2, rows);
    file.SetFigureCell(0, 0, across, kCentre, kNoSpan, rows - 1);
    if (along)
        file.SetFigureCell(1, 0, alongName, kCentre, kNoSpan, rows - 1);
    file.WriteReportLine("@Font;FontSize=1.5;Text=");
    file.WriteReportTable(6, -1, -1, 0);
    file.WriteBlankLines(1);

    // The deck width is the position of the last girder; no girder, no
    // position to read.
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    lengthLine(file, "幅員", "H@_{ }", girders > 0 ? g_ShapeData.girderPos[girders - 1] : 0.0);
    if (along) {
        const struct {
            const char* label;
            const char* symbol;
            double value;
        } lengths[] = {{"支間長", "L@_{ }", g_ShapeData.span},
                       {"隣接支間長", "L@_{n}", g_ShapeData.adjacentSpan},
                       {"左側張り出し長", "L@_{l}", g_ShapeData.overhangLeft},
                       {"右側張り出し長", "L@_{r}", g_ShapeData.overhangRight}};
        for (const auto& l : lengths) {
            if (IsNonZero(l.value))
                lengthLine(file, l.label, l.symbol, l.value);
        }
    }
    trailingBlank(file, word2);
}

void BeamCheckSections::WriteMemberProperties(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    m_shared.WriteSectionTitle(file, work, "部材");
    m_shared.WriteSubsectionTitle(file, work, "諸元", HighHalf(word1));
    const bool deckPlates = check == 0 && g_CalcConditions.floorDeckSteel == 0;
    if (deckPlates)
        file.WriteReportText(kMargin, "１）覆工板　Ｈ鋼１本当たり");
    else
        file.WriteBlankLines(1);

    const std::vector<std::string> headers = {
        "単位重量", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "ｳｪﾌﾞの有効断面積", "W", "I", "Z", "A@_{w}",
        UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0), UnitLabelSectionModulus(0), UnitLabelSectionArea(0)};
    const auto cellsOf = [](double weight, double inertia, double modulus, double web) {
        return std::vector<std::string>{FormatKgfLineLoadValue(weight, 0), FormatMomentOfInertiaValue(inertia, 0),
                                        FormatSectionModulusValue(modulus, 0), FormatSectionAreaValue(web, 0)};
    };
    const int count = memberCount(check);
    std::vector<std::string> cells;
    for (const SMemberSection& m : members(check)) {
        const auto row = cellsOf(m.unitWeight, m.secondMoment * 0.0001, m.sectionModulus * 0.001, m.webArea);
        cells.insert(cells.end(), row.begin(), row.end());
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), cells, 4, 5);
    file.WriteBlankLines(1);
    m_shared.WriteSectionDimensionLegend(file, 12, 16, work);

    if (deckPlates && g_CalcConditions.reinforceWithHSection == 1) {
        const SDeckReinforcement& r = g_DeckReinforcement;
        file.WriteBlankLines(1);
        file.WriteReportText(kMargin, "２）補強桁");
        SMemberSection girder{};
        girder.shapeType = 0;
        girder.H = r.H;
        girder.B = r.B;
        girder.t1 = r.t1;
        girder.t2 = r.t2;
        // The record holds cm4 and cm3 (or 10^4 mm4, 10^3 mm3) already.
        const auto row = cellsOf(r.unitWeight, r.secondMoment * 10000.0 * 0.0001, r.sectionModulus * 1000.0 * 0.001,
                                 r.webArea);
        m_shared.WriteMemberTable(file, kMargin, work, 1, headers, std::span<const SMemberSection>(&girder, 1), row,
                                  4, 5);
        file.WriteBlankLines(1);
        m_shared.WriteSectionDimensionLegend(file, 12, 16, work);
        file.WriteBlankLines(1);
        return;
    }
    trailingBlank(file, word2);
}

void BeamCheckSections::WriteAllowableStress(CMirelFile& file, int* work, int word1, int word2) const {
    m_shared.WriteSubsectionTitle(file, work, "許容応力度", HighHalf(word1));
    file.WriteBlankLines(1);
    const bool computed = GetDesignSelector(5) != 0;
    if (computed) {
        m_shared.WriteBucklingLengths(file, kMargin, work);
        m_shared.WriteAllowableStressPairTable(file, kMargin, work, 0);
    } else {
        m_shared.WriteInputAllowableStressPairTable(file, kMargin, work, 0);
    }
    const int column = computed ? 19 : 16;
    legend(file, "σ@_{a } ", column, "：許容曲げ圧縮応力度" + UnitLabelStress(1));
    legend(file, "τ@_{a } ", column, "：許容せん断応力度" + UnitLabelStress(1));
    if (computed)
        m_shared.WriteSteelGradeLegend(file, 12, 18, 19, work);
    trailingBlank(file, word2);
}

void BeamCheckSections::WriteLoadHeading(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteSectionTitle(file, work, "荷重");
}

// ---------------------------------------------------------------------------
// Item 105, the dead load

void BeamCheckSections::WriteDeadLoad(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    if (check != 0 && check != 1)
        return;
    const SDeadLoadEffects& dl = check == 0 ? g_FloorDeadLoads : g_GirderDeadLoads;
    const std::string name = check == 0 ? "床組自重" : "主桁自重";
    const std::string width = check == 0 ? "B" : "a";
    const bool misc = CountMiscDeadLoads(check) != 0;
    const bool handrail = check == 1 && (g_HandrailLoad.leftApplied != 0 || g_HandrailLoad.rightApplied != 0);
    const int count = memberCount(check);
    int part = 0;
    const auto partHeading = [&](const std::string& text) {
        file.WriteReportText(kPartMargin, "　" + std::string(ReportSectionNumber(part)) + "）" + text);
        ++part;
        file.WriteBlankLines(1);
    };

    m_shared.WriteSubsectionTitle(file, work, "死荷重", HighHalf(word1));
    if (misc) {
        partHeading("雑荷重");
        const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
        const int entries = std::clamp(dead.miscCount, 0, kMaxMiscDeadLoads);
        std::vector<std::string> cells;
        for (int i = 0; i < entries; ++i) {
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(dead.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(dead.misc[i].intensity, 0));
        }
        cells.push_back("");
        cells.push_back(FormatAreaLoadValue(dl.intensity, 0));
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W@_{d1}", "", UnitLabelAreaLoad(0)};
        m_shared.WriteValueTable(file, kMargin, work, entries + 1, headers, cells, 2, 0, 3);
        file.WriteBlankLines(1);
    }

    partHeading(name);
    {
        std::vector<std::string> cells;
        for (int m = 0; m < count; ++m)
            cells.push_back(FormatLineLoadValue(dl.selfWeight[m], 0));
        const std::vector<std::string> headers = {"荷重強度", "W@_{d2}", UnitLabelLineLoad(0)};
        m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), cells, 1, 0);
        file.WriteBlankLines(1);
    }

    if (handrail) {
        partHeading("手摺荷重");
        const int rows = g_HandrailLoad.rightApplied != 0 ? 2 : 1;
        std::vector<std::string> cells;
        for (int j = 0; j < rows; ++j) {
            cells.push_back(CMirelFile::FormatReportInt("P%d", j + 1));
            cells.push_back(FormatLineLoadValue(j == 0 ? g_HandrailLoad.leftIntensity : g_HandrailLoad.rightIntensity, 0));
        }
        cells.push_back("");
        cells.push_back(FormatLineLoadValue(dl.handrail[0], 0));
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W@_{d3}", "", UnitLabelLineLoad(0)};
        m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, 2, 0, 3);
        file.WriteBlankLines(1);
    }

    partHeading("死荷重");
    const std::string line = UnitLabelLineLoad(0);
    const std::string area = UnitLabelAreaLoad(0);
    std::vector<std::string> headers;
    int columns = 0;
    int layout = 0;
    if (handrail && misc) {
        headers = {"雑荷重", "", name, "手摺荷重", "死荷重強度", "W@_{d1}", width, "W@_{d2}", "W@_{d3}", "W@_{d }",
                   area, "m", line, line, line};
        columns = 5;
        layout = 20;
    } else if (handrail) {
        headers = {name, "手摺荷重", "死荷重強度", "W@_{d2}", "W@_{d3}", "W@_{d }", line, line, line};
        columns = 3;
        layout = 21;
    } else if (misc) {
        headers = {"雑荷重", "", name, "死荷重強度", "W@_{d1}", width, "W@_{d2}", "W@_{d }", area, "m", line, line};
        columns = 4;
        layout = 8;
    } else {
        headers = {name, "死荷重強度", "W@_{d2}", "W@_{d }", line, line};
        columns = 2;
        layout = 0;
    }
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        if (misc) {
            cells.push_back(FormatAreaLoadValue(dl.intensity, 0));
            cells.push_back(FormatWideMetreValue(dl.width[m], 0));
        }
        cells.push_back(FormatLineLoadValue(dl.selfWeight[m], 0));
        if (handrail)
            cells.push_back(FormatLineLoadValue(dl.handrail[m], 0));
        cells.push_back(FormatLineLoadValue(dl.lineLoad[m], 0));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), cells, columns, layout);
    file.WriteBlankLines(1);

    if (misc)
        legend(file, "W@_{d1}", kLegendText, "：雑荷重による荷重強度" + UnitLabelAreaLoad(1));
    legend(file, "W@_{d2}", kLegendText,
           std::string(check == 0 ? "：床組自重による荷重強度" : "：主桁自重による荷重強度") + UnitLabelLineLoad(1));
    if (misc)
        legend(file, width, kLegendText, check == 0 ? "：床組幅（m）" : "：主桁に負荷する分布下の面積（m）");
    if (handrail)
        legend(file, "W@_{d3}", kLegendText, "：手摺荷重による荷重強度" + UnitLabelLineLoad(1));
    legend(file, "W@_{d }", kLegendText, "：死荷重強度" + UnitLabelLineLoad(1));

    const char* formula = "W@_{d} ＝ W@_{d2}";
    if (handrail && misc)
        formula = "W@_{d} ＝ W@_{d1}･a＋W@_{d2}＋W@_{d3}";
    else if (handrail)
        formula = "W@_{d} ＝ W@_{d2}＋W@_{d3}";
    else if (misc)
        formula = check == 0 ? "W@_{d} ＝ W@_{d1}･B＋W@_{d2}" : "W@_{d} ＝ W@_{d1}･a＋W@_{d2}";
    legend(file, " @_{  }", kLegendText, formula);
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------
// Items 106 to 108

void BeamCheckSections::WriteLiveLoadList(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    m_shared.WriteSubsectionTitle(file, work, "活荷重", HighHalf(word1));
    file.WriteReportText(kPartMargin, "　１）活荷重一覧");
    file.WriteBlankLines(1);

    const bool floor = check == 0;
    const bool deckPlates = floor && g_CalcConditions.floorDeckSteel == 0;
    std::vector<std::string> cells;
    int rows = 0;
    if (check >= 0 && check < kLiveLoadCheckCount) {
        const SLiveLoadSetting& s = g_LiveLoadSettings[check];
        const auto range = [](double start, double end) {
            return IsNonZero(start) || IsNonZero(end) ? CMirelFile::FormatAbsRange(start, end) : std::string("指定無し");
        };
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (s.enabled[d][k] == 0)
                    continue;
                const unsigned text = k <= 9 ? static_cast<unsigned>(k) : k == 10 ? 11u : 13u;
                cells.push_back(LoadStringRing(64200 + text));
                cells.push_back(LoadStringRing(64220 + text));
                cells.push_back(k >= 9 ? "---" : d == 0 ? "平行" : "直交");
                cells.push_back(range(s.rangeStartAcross[d][k], s.rangeEndAcross[d][k]));
                if (!floor)
                    cells.push_back(range(s.rangeStartAlong[d][k], s.rangeEndAlong[d][k]));
                cells.push_back(FormatFixed5p3(s.impact[d][k]));
                if (deckPlates)
                    cells.push_back(FormatFixed5p3(s.loadShare[d][k]));
                ++rows;
            }
        }
    }
    if (deckPlates) {
        const std::vector<std::string> headers = {"荷重名称", "状態", "方向", "載荷範囲", "衝撃係数", "荷重分担率",
                                                  "",         "",     "",     "m",        "",         ""};
        m_shared.WriteValueTable(file, kMargin, work, rows, headers, cells, 6, 1, 2);
    } else if (floor) {
        const std::vector<std::string> headers = {"荷重名称", "状態", "方向", "載荷範囲", "衝撃係数",
                                                  "",         "",     "",     "m",        ""};
        m_shared.WriteValueTable(file, kMargin, work, rows, headers, cells, 5, 1, 2);
    } else {
        const std::vector<std::string> headers = {"荷重名称", "状態", "方向", "載荷範囲",     "",         "衝撃係数",
                                                  "",         "",     "",     "主桁直角方向", "主桁方向", "",
                                                  "",         "",     "",     "m",            "m",        ""};
        m_shared.WriteValueTable(file, kMargin, work, rows, headers, cells, 6, 2, 3);
    }
    file.WriteBlankLines(1);
    file.WriteTabbedText(kMargin, "方向", CMirelFile::TabColumn(12), "：方向は、主桁方向に対する車両進行方向とする。");
    trailingBlank(file, word2);
}

void BeamCheckSections::WriteFreeLoadTable(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    if (std::clamp(loads.count, 0, kMaxFreeLoads) == 0)
        return; // no arbitrary loads: no trace at all
    m_shared.WriteSubsectionTitle(file, work, "任意荷重", HighHalf(word1));
    char line[96];
    if (check == 0 && g_CalcConditions.floorDeckSteel == 0)
        std::snprintf(line, sizeof line, "衝撃係数 ｉ＝ %.3lf　荷重分担率 a＝ %.3lf", loads.impact, loads.loadShare);
    else
        std::snprintf(line, sizeof line, "衝撃係数 ｉ＝ %.3lf", loads.impact);
    file.WriteReportText(kMargin, line);
    WriteFreeLoadGrid(file, kMargin, check);
    trailingBlank(file, word2);
}

void BeamCheckSections::WriteCalcConditions(CMirelFile& file, int* work, int, int word2) const {
    const int check = g_CurrentCheck;
    constexpr const char* kSimple = "を支点とする単純梁で解く。";
    constexpr const char* kOverhangBeam = "を支点とする単純梁で、張り出し部は張り出し梁で解く。";
    constexpr const char* kCantilever = "を支点とする単純梁で、張り出し部は片持ち梁で解く。";
    m_shared.WriteSectionTitle(file, work, "計算条件");
    file.WriteBlankLines(1);
    if (check == 0) {
        file.WriteReportText(kMargin, std::string("主桁") + kSimple);
        if (g_CalcConditions.floorDeckSteel == 0)
            file.WriteReportText(kMargin, "覆工板はＨ鋼１本当たりの曲げ応力度、せん断応力度を照査する。");
    } else {
        // Girders beyond the outer piles are the overhang across; the
        // question needs two piles to have an outside.
        const int piles = std::clamp(g_ShapeData.pileCount, 0, kMaxPiles);
        const char* acrossText = GirdersOutsidePiles(piles) == 0 ? kSimple
                                 : GetDesignSelector(1) == 1      ? kOverhangBeam
                                                                  : kCantilever;
        const char* alongText = HasOverhang() == 0 ? kSimple : GetDesignSelector(0) == 1 ? kOverhangBeam : kCantilever;
        m_shared.WriteSubsectionTitle(file, work, "主桁直角方向", 0);
        file.WriteReportText(kMargin, std::string("杭") + acrossText);
        file.WriteBlankLines(1);
        m_shared.WriteSubsectionTitle(file, work, "主桁方向", 1);
        file.WriteReportText(kMargin, std::string("杭") + alongText);
    }
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------

namespace {

template <void (BeamCheckSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BeamCheckSections(report.document()).*Method)(file, work, words[0], words[1]);
}

void writeNothing(ReportOutput&, CMirelFile&, int, int, int, int*, const int*) {}

} // namespace

void RegisterBeamCheckSections(ReportOutput& report) {
    using B = BeamCheckSections;
    struct Entry {
        const char* name;
        SectionWriter writer;
    };
    const Entry entries[] = {
        {"WriteBeamCheckTitle", dispatch<&B::WriteBeamCheckTitle>},
        {"WriteStructureShape", dispatch<&B::WriteStructureShape>},
        {"WriteMemberProperties", dispatch<&B::WriteMemberProperties>},
        {"WriteAllowableStress", dispatch<&B::WriteAllowableStress>},
        {"WriteLoadHeading", dispatch<&B::WriteLoadHeading>},
        {"WriteDeadLoad", dispatch<&B::WriteDeadLoad>},
        {"WriteLiveLoadList", dispatch<&B::WriteLiveLoadList>},
        {"WriteFreeLoadTable", dispatch<&B::WriteFreeLoadTable>},
        {"WriteCalcConditions", dispatch<&B::WriteCalcConditions>},
        {"WriteMomentShearHeading", dispatch<&B::WriteMomentShearHeading>},
        {"WriteDeadLoadMomentShear", dispatch<&B::WriteDeadLoadMomentShear>},
        {"WriteLiveForcesPlaceholder", writeNothing},
        {"WriteFreeForcesPlaceholder", writeNothing},
        {"WriteLiveSummaryPlaceholder", writeNothing},
        {"WriteMaxMomentShear", dispatch<&B::WriteMaxMomentShear>},
        {"WriteStressCheck", dispatch<&B::WriteStressCheck>},
        {"WriteDeflection", dispatch<&B::WriteDeflection>},
        // The girder support and the intermediate piles pass every argument on.
        {"WriteGirderSupportShape", dispatch<&B::WriteStructureShape>},
        {"WriteGirderSupportMembers", dispatch<&B::WriteMemberProperties>},
        {"WriteGirderSupportAllowableStress", dispatch<&B::WriteAllowableStress>},
        {"WriteGirderSupportLiveLoadList", dispatch<&B::WriteLiveLoadList>},
        {"WriteGirderSupportFreeLoadTable", dispatch<&B::WriteFreeLoadTable>},
        {"WriteGirderSupportCalcConditions", dispatch<&B::WriteCalcConditions>},
        {"WriteGirderSupportStressCheck", dispatch<&B::WriteStressCheck>},
        {"WritePileReactionShape", dispatch<&B::WriteStructureShape>},
        {"WritePileReactionLiveLoadList", dispatch<&B::WriteLiveLoadList>},
        {"WritePileReactionFreeLoadTable", dispatch<&B::WriteFreeLoadTable>},
        {"WritePileReactionCalcConditions", dispatch<&B::WriteCalcConditions>},
    };
    for (const Entry& e : entries) {
        [[maybe_unused]] const bool known = report.SetSectionWriter(e.name, e.writer);
        assert(known && "every beam-check item has a route in the dispatcher");
    }
}
