// Items 900 to 902 of the bolt chapter.

#include "report/sections/BoltSections.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportFormats.h"
#include "report/document/ReportOutput.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 8;
constexpr int kTextMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kTableLayout = 0;

int memberCount() { return std::clamp(g_CheckMemberCount[kCheckBolt], 1, kMaxCheckMembers); }

std::span<const SMemberSection> members() {
    return std::span<const SMemberSection>(g_CheckMembers[kCheckBolt], kMaxCheckMembers);
}

void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

bool validMember(int m) { return m >= 0 && m < kMaxCheckMembers; }

} // namespace

const char* BoltBearingVerdictText(int member) {
    if (!validMember(member))
        return "OUT";
    return IsBoltStressWithinLimit(member, g_BoltData.bearingStress[member], g_BoltData.allowableBearingStress) != 0
               ? "OK"
               : "OUT";
}

const char* BoltShearVerdictText(int member) {
    if (!validMember(member))
        return "OUT";
    return IsBoltStressWithinLimit(member, g_BoltData.shearStress[member], g_BoltData.allowableShearStress) != 0
               ? "OK"
               : "OUT";
}

void BoltSections::WriteBoltTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
    file.WriteBlankLines(1);
}

void BoltSections::WriteBoltBearingStress(CMirelFile& file, int* work, int, int word2) const {
    const SBoltData& b = g_BoltData;
    file.WriteReportText(kTextMargin, "（ 1 ）支圧応力度");
    file.WriteBlankLines(1);
    const std::string stress = UnitLabelStress(0);
    const std::vector<std::string> headers = {"ボルト直径", "せん断力", "応力度", "許容応力度", "判定",
                                              "D", "S@_{max}", "σ", "σ@_{a}", "",
                                              UnitLabelMillimetre(0), UnitLabelForce(0), stress, stress, ""};
    const int count = memberCount();
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        values.push_back(FormatFixed3p0(b.boltDiameter[m]));
        values.push_back(FormatForceValue(b.shearForce[m], 0));
        values.push_back(FormatStressValue(b.bearingStress[m], 0));
        values.push_back(FormatStressValue(b.allowableBearingStress, 0));
        values.push_back(BoltBearingVerdictText(m));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(), values, 5, kTableLayout);
    file.WriteBlankLines(1);
    file.WriteTabbedText(kLegendMargin, "σ@_{ }", kLegendColumn, "：ボルトの支圧応力度" + UnitLabelStress(1));
    file.WriteEquation(kLegendColumn, "σ ＝ @frac{S_{max}}{n･t･D}");
    file.WriteTabbedText(kLegendMargin, "σ@_{a}", kLegendColumn, "：ボルトの許容支圧応力度" + UnitLabelStress(1));
    trailingBlank(file, word2);
}

void BoltSections::WriteBoltShearStress(CMirelFile& file, int* work, int, int word2) const {
    const SBoltData& b = g_BoltData;
    file.WriteReportText(kTextMargin, "（ 2 ）せん断応力度");
    file.WriteBlankLines(1);
    const std::string stress = UnitLabelStress(0);
    const std::vector<std::string> headers = {"ボルト本数", "せん断力", "応力度", "許容応力度", "判定",
                                              "n", "S@_{max}", "τ", "τ@_{a}", "",
                                              "", UnitLabelForce(0), stress, stress, ""};
    const int count = memberCount();
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        values.push_back(CMirelFile::FormatReportInt("%3d", b.boltCount[m]));
        values.push_back(FormatForceValue(b.shearForce[m], 0));
        values.push_back(FormatStressValue(b.shearStress[m], 0));
        values.push_back(FormatStressValue(b.allowableShearStress, 0));
        values.push_back(BoltShearVerdictText(m));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(), values, 5, kTableLayout);
    file.WriteBlankLines(1);
    file.WriteTabbedText(kLegendMargin, "τ@_{ }", kLegendColumn, "：ボルトのせん断応力度" + UnitLabelStress(1));
    file.WriteEquation(kLegendColumn, "τ ＝ @frac{S_{max}}{n･A}");
    file.WriteEquation(kLegendColumn, "A  ＝ @frac{1}{4}･π･D^{2}");
    file.WriteTabbedText(kLegendMargin, "τ@_{a}", kLegendColumn, "：ボルトの許容せん断応力度" + UnitLabelStress(1));
    trailingBlank(file, word2);
}

namespace {

template <void (BoltSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BoltSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterBoltSections(ReportOutput& report) {
    using B = BoltSections;
    struct Entry {
        const char* name;
        SectionWriter writer;
    };
    const Entry entries[] = {
        {"WriteBoltTitle", dispatch<&B::WriteBoltTitle>},
        {"WriteBoltBearingStress", dispatch<&B::WriteBoltBearingStress>},
        {"WriteBoltShearStress", dispatch<&B::WriteBoltShearStress>},
    };
    for (const Entry& e : entries) {
        [[maybe_unused]] const bool known = report.SetSectionWriter(e.name, e.writer);
        assert(known && "every bolt item has a route in the dispatcher");
    }
}
