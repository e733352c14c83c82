// Items 500 to 506 of the required-embedment chapter and item 607 of the pile
// chapter, which repeats the bearing verdict for the given pile length.

#include "report/sections/EmbedmentSections.h"

#include "data/DesignCodes.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 8;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kLabelColumn = 35;
constexpr int kValueColumn = 37;
constexpr int kPileDimensionLayoutBoth = 21;
constexpr int kPileDimensionLayout = 1;
constexpr int kVerdictLayout = 10;
constexpr const char* kNoValue = "----";

bool isPileCheck(int check) { return check == kCheckEmbedment || check == kCheckPile; }

int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

// The two pile checks keep their condition record, members and bearing
// results side by side: [0] check 4, [1] check 5.
const SPileHeadConditions& conditionsOf(int check) {
    return check == kCheckPile ? g_PileConditions : g_EmbedmentConditions;
}

void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

std::string forceLine(double value) { return CMirelFile::FormatReportValue(ReportFmtEqForce.Select(), value); }

bool hasNoSolution(const SPileBearingResult& r) { return r.status == kPileResultNoSolution; }

} // namespace

void EmbedmentSections::WriteEmbedmentTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
}

void EmbedmentSections::WriteEmbedmentConditions(CMirelFile& file, int* work, int, int word2) const {
    file.WriteBlankLines(1);
    m_shared.WriteSectionTitle(file, work, "設計条件");
    file.WriteBlankLines(1);
    file.WriteTabbedText(kMargin, "杭頭軸方向鉛直力", kLabelColumn, "V", kValueColumn,
                         forceLine(g_EmbedmentConditions.verticalLoad));
    trailingBlank(file, word2);
}

void EmbedmentSections::WriteEmbedmentMembers(CMirelFile& file, int* work, int, int word2) const {
    m_shared.WriteSectionTitle(file, work, "部材");
    file.WriteBlankLines(1);
    WritePileDimensions(file, kMargin, work);
    m_shared.WriteSectionDimensionLegend(file, kLegendMargin, kLegendColumn, work);
    trailingBlank(file, word2);
}

void EmbedmentSections::WritePileDimensions(CMirelFile& file, int margin, int* work) const {
    const int check = g_CurrentCheck;
    if (!isPileCheck(check))
        return;
    const bool bothAxes = GetDesignSelector(7) == halvane::codes::kBothAxes;
    const bool round = IsTipRectangleUnused() != 0;
    const std::string length = UnitLabelSectionLength(0);
    const std::string area = UnitLabelSectionArea(0);

    std::vector<std::string> headers;
    if (bothAxes) {
        headers = {round ? "強軸杭の直径" : "強軸杭幅", round ? "弱軸杭の直径" : "弱軸杭幅", "杭先端面積", "杭周長",
                   "D", "D", "A@_{p}", "U",
                   length, length, area, length};
    } else {
        headers = {round ? "杭の直径" : "杭幅", "杭先端面積", "杭周長", "D", "A@_{p}", "U", length, area, length};
    }

    // Stored in mm and mm2; conventional units print cm and cm2.
    const bool si = g_UnitSystem == 1;
    auto len = [si](const char* siFormat, const char* cmFormat, double mm) {
        return si ? CMirelFile::FormatReportValue(siFormat, mm) : CMirelFile::FormatReportValue(cmFormat, mm * 0.1);
    };
    const int count = memberCount(check);
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        const SPileMember& pile = g_PileMembers[check - kCheckEmbedment][m];
        values.push_back(len("%4.0lf", "%5.1lf", pile.pileWidth));
        if (bothAxes)
            values.push_back(len("%4.0lf", "%5.1lf", pile.pileWidthOther));
        values.push_back(si ? CMirelFile::FormatReportValue("%7.0lf", pile.tipArea)
                            : CMirelFile::FormatReportValue("%10.2lf", pile.tipArea * 0.01));
        values.push_back(len("%5.0lf", "%6.1lf", pile.perimeter));
    }
    const int columns = bothAxes ? 4 : 3;
    m_shared.WriteMemberTable(file, margin, work, count, headers,
                              std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers), values,
                              columns, bothAxes ? kPileDimensionLayoutBoth : kPileDimensionLayout);
    file.WriteBlankLines(1);
}

void EmbedmentSections::WriteRequiredEmbedment(CMirelFile& file, int* work, int, int word2) const {
    const int check = g_CurrentCheck;
    if (!isPileCheck(check))
        return;
    const SPileHeadConditions& conditions = conditionsOf(check);
    const bool direct = GetDesignSelector(10) == halvane::codes::kBearingDirectInput;
    const std::string force = UnitLabelForce(0);

    file.WriteBlankLines(1);
    m_shared.WriteSectionTitle(file, work, check == kCheckEmbedment ? "必要根入れ長" : "支持力の検討");
    if (!direct)
        file.WriteEquation(kMargin, "許容支持力  Q_{a } ＝ @frac{ Q_{u} }{ F_{s} } " + force);
    file.WriteEquation(kMargin, "鉛直力　　  V_{  } " + forceLine(conditions.verticalLoad));
    file.WriteBlankLines(1);

    std::vector<std::string> headers;
    if (direct)
        headers = {"根入れ長", "許容支持力", "判定", "L", "Q@_{a}", "", "m", force, ""};
    else
        headers = {"根入れ長", "極限支持力", "安全率", "許容支持力", "判定", "L", "Q@_{u}", "F@_{s}", "Q@_{a}", "",
                   "m", force, "", force, ""};

    const int count = memberCount(check);
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        const SPileMember& pile = g_PileMembers[check - kCheckEmbedment][m];
        const SPileBearingResult& result = g_PileBearingResults[check - kCheckEmbedment][m];
        // Without a solution check 4 has no length and check 5 no capacity;
        // the cells say so rather than show the search's last values.
        const bool lacking = hasNoSolution(result);
        const bool lengthLacking = lacking && check == kCheckEmbedment;
        const bool capacityLacking = lacking && check == kCheckPile;
        const double length = check == kCheckEmbedment ? pile.requiredEmbedment : pile.embedmentLength;
        values.push_back(lengthLacking ? kNoValue : CMirelFile::FormatReportValue("%6.2lf", length));
        if (!direct) {
            values.push_back(capacityLacking ? kNoValue : FormatForceValue(result.ultimateCapacity, 0));
            values.push_back(CMirelFile::FormatReportValue("%4.2lf", conditions.safetyFactor));
        }
        values.push_back(capacityLacking ? kNoValue : FormatForceValue(result.allowableCapacity, 0));
        values.push_back(BearingVerdictText(check, m));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers,
                              std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers), values,
                              direct ? 3 : 5, kVerdictLayout);
    trailingBlank(file, word2);
}

namespace {

template <void (EmbedmentSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (EmbedmentSections(report.document()).*Method)(file, work, words[0], words[1]);
}

void writeNothing(ReportOutput&, CMirelFile&, int, int, int, int*, const int*) {}

} // namespace

void RegisterEmbedmentSections(ReportOutput& report) {
    using E = EmbedmentSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::EmbedmentTitle, dispatch<&E::WriteEmbedmentTitle>},
        {ReportItem::EmbedmentConditions, dispatch<&E::WriteEmbedmentConditions>},
        {ReportItem::EmbedmentMembers, dispatch<&E::WriteEmbedmentMembers>},
        // The page list puts the per-member bearing calculations here.
        {ReportItem::BearingCalcPlaceholder, writeNothing},
        {ReportItem::RequiredEmbedment, dispatch<&E::WriteRequiredEmbedment>},
        // The pile chapter passes every argument on.
        {ReportItem::PileRequiredEmbedment, dispatch<&E::WriteRequiredEmbedment>},
    };
    report.BindSectionWriters(entries);
}
