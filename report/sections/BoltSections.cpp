// Items 900 to 902 of the bolt chapter.

#include "report/sections/BoltSections.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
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
constexpr int kTextMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
constexpr int kTableLayout = 0;

// Clamping keeps the result between 1 and kMaxCheckMembers, so a stored count of 0 still prints
// one row and a count that is too large cannot run past the member arrays.
int memberCount() { return std::clamp(g_CheckMemberCount[kCheckBolt], 1, kMaxCheckMembers); }

// Spans the whole fixed array, not just the members in use; the number of rows to print goes to
// WriteMemberTable separately, from memberCount().
std::span<const SMemberSection> members() {
    return std::span<const SMemberSection>(g_CheckMembers[kCheckBolt], kMaxCheckMembers);
}

// Only the low half of word 2 is the flag, so a value in the high half alone adds no blank line.
void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

// Guards the two public verdict functions, which index the bolt arrays with a number that comes
// from their caller.
bool validMember(int m) { return m >= 0 && m < kMaxCheckMembers; }

} // namespace

// The member index goes to the limit test along with the two stresses, because the stress alone
// does not settle the verdict. An index out of range yields "OUT" before any array is read.
const char* BoltBearingVerdictText(int member) {
    if (!validMember(member))
        return "OUT";
    return IsBoltStressWithinLimit(member, g_BoltData.bearingStress[member], g_BoltData.allowableBearingStress) != 0
               ? "OK"
               : "OUT";
}

// Works as the bearing verdict does, but on the shear stress and the shear allowable, so one
// member can be OK in one table and OUT in the other.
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

namespace {

// One row per member: the first cell (diameter or bolt count), S_max, the
// member's stress, the check's allowable, the verdict.
struct BoltTable {
    const char* title;
    // Fifteen entries, read as three header lines of five columns: names, then symbols, then
    // units. The empty strings hold the place of columns without a symbol or unit and must stay,
    // or the later headers shift.
    std::vector<std::string> headers;
    std::string (*firstCell)(int member);
    // Points at a per-member array in g_BoltData that is not owned here; it is read at indices 0
    // to memberCount() - 1.
    const double* stresses;
    // One limit for the whole table, repeated in each row.
    double allowable;
    const char* (*verdict)(int member);
};

std::string diameterCell(int m) { return FormatFixed3p0(g_BoltData.boltDiameter[m]); }
std::string countCell(int m) { return CMirelFile::FormatReportInt("%3d", g_BoltData.boltCount[m]); }

// Builds both bolt tables. Cells are pushed row by row, five per member, in the order of the
// headers; for two members that makes ten cells. The column count 5 passed to WriteMemberTable has
// to change together with the pushes and the headers.
void writeBoltTable(const SharedSections& shared, CMirelFile& file, int* work, const BoltTable& table) {
    file.WriteReportText(kTextMargin, table.title);
    file.WriteBlankLines(1);
    const int count = memberCount();
    std::vector<std::string> values;
    for (int m = 0; m < count; ++m) {
        values.push_back(table.firstCell(m));
        // Both tables show the same shear force, since the bearing and the shear stress are two
        // effects of one load.
        values.push_back(FormatForceValue(g_BoltData.shearForce[m], 0));
        values.push_back(FormatStressValue(table.stresses[m], 0));
        values.push_back(FormatStressValue(table.allowable, 0));
        values.push_back(table.verdict(m));
    }
    shared.WriteMemberTable(file, kMargin, work, count, table.headers, members(), values, 5, kTableLayout);
    file.WriteBlankLines(1);
}

} // namespace

void BoltSections::WriteBoltBearingStress(CMirelFile& file, int* work, int, int word2) const {
    const std::string stress = UnitLabelStress(0);
    writeBoltTable(m_shared, file, work,
                   {"（ 1 ）支圧応力度",
                    {"ボルト直径", "せん断力", "応力度", "許容応力度", "判定", "D", "S@_{max}", "σ", "σ@_{a}", "",
                     UnitLabelMillimetre(0), UnitLabelForce(0), stress, stress, ""},
                    diameterCell, g_BoltData.bearingStress, g_BoltData.allowableBearingStress,
                    BoltBearingVerdictText});
    file.WriteTabbedText(kLegendMargin, "σ@_{ }", kLegendColumn, "：ボルトの支圧応力度" + UnitLabelStress(1));
    file.WriteEquation(kLegendColumn, "σ ＝ @frac{S_{max}}{n･t･D}");
    file.WriteTabbedText(kLegendMargin, "σ@_{a}", kLegendColumn, "：ボルトの許容支圧応力度" + UnitLabelStress(1));
    trailingBlank(file, word2);
}

void BoltSections::WriteBoltShearStress(CMirelFile& file, int* work, int, int word2) const {
    const std::string stress = UnitLabelStress(0);
    writeBoltTable(m_shared, file, work,
                   {"（ 2 ）せん断応力度",
                    {"ボルト本数", "せん断力", "応力度", "許容応力度", "判定", "n", "S@_{max}", "τ", "τ@_{a}", "",
                     "", UnitLabelForce(0), stress, stress, ""},
                    countCell, g_BoltData.shearStress, g_BoltData.allowableShearStress, BoltShearVerdictText});
    file.WriteTabbedText(kLegendMargin, "τ@_{ }", kLegendColumn, "：ボルトのせん断応力度" + UnitLabelStress(1));
    file.WriteEquation(kLegendColumn, "τ ＝ @frac{S_{max}}{n･A}");
    file.WriteEquation(kLegendColumn, "A  ＝ @frac{1}{4}･π･D^{2}");
    file.WriteTabbedText(kLegendMargin, "τ@_{a}", kLegendColumn, "：ボルトの許容せん断応力度" + UnitLabelStress(1));
    trailingBlank(file, word2);
}

namespace {

// Adapts a member function to the plain function signature the dispatcher calls. A BoltSections
// object is built for each call, so no state carries over from one item to the next; only the
// first two item words are passed on.
template <void (BoltSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BoltSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterBoltSections(ReportOutput& report) {
    using B = BoltSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::BoltTitle, dispatch<&B::WriteBoltTitle>},
        {ReportItem::BoltBearingStress, dispatch<&B::WriteBoltBearingStress>},
        {ReportItem::BoltShearStress, dispatch<&B::WriteBoltShearStress>},
    };
    report.BindSectionWriters(entries);
}
