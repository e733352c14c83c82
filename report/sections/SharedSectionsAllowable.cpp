// The allowable-stress blocks of the members to check: steel-grade legend,
// buckling lengths with the increase factor, and the tables of allowable
// stresses with or without the steel-grade column.

#include "report/sections/SharedSections.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "report/document/MirelFile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kBucklingValueColumn = 32;
constexpr int kMaxStressColumns = 4;

int currentCheck() { return std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1); }

// The lengths and the factor are printed as stored, without the rounding
// nudge of the report values.
std::string plainNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string lengthText(double millimetres) {
    return g_UnitSystem == 1 ? plainNumber("%5.0lf mm", millimetres) : plainNumber("%6.1lf cm", millimetres * 0.1);
}

} // namespace

// One variant of the allowable-stress table: the symbols of its stress
// columns, the allowable index each shows, and the layouts with and without
// the steel-grade column.
struct SharedSections::StressTable {
    int stressCount;
    const char* symbols[kMaxStressColumns]; // nullptr: the single or pair symbols by check and mode
    int allowable[kMaxStressColumns];
    int layoutWithGrade;
    int layoutWithoutGrade;
};

namespace {

using StressTable = SharedSections::StressTable;

// Single and pair symbols come from the check and the mode (see symbolOf).
constexpr StressTable kSingle{1, {nullptr}, {0}, 2, 3};
constexpr StressTable kPair{2, {nullptr, nullptr}, {0, 1}, 7, 6};
constexpr StressTable kColumn{4, {"σ@_{caz}", "σ@_{bao}", "σ@_{eaz}", "σ@_{cal}"}, {0, 1, 2, 3}, 13, 12};
constexpr StressTable kBiaxial{3, {"σ@_{caz}", "σ@_{bao}", "σ@_{bagy}"}, {0, 1, 5}, 13, 12};
constexpr StressTable kEuler{3, {"σ@_{eay}", "σ@_{eaz}", "σ@_{cal}"}, {4, 2, 3}, 13, 12};

// mode: 0 beam checks, 1 pile; -1 the single-stress table.
std::string symbolOf(const StressTable& table, int i, int mode) {
    if (table.symbols[i] != nullptr)
        return table.symbols[i];
    if (mode < 0) {
        // A bracing designed as a tension member is checked in tension.
        const bool tension = currentCheck() == kCheckBracing && g_BracingData.memberForceKind == 0;
        return tension ? "σ@_{ta}" : "σ@_{ca}";
    }
    if (mode == 0)
        return i == 0 ? "σ@_{a}" : "τ@_{a}";
    return i == 0 ? "σ@_{ca}" : "σ@_{ba}";
}

} // namespace

void SharedSections::WriteSteelGradeLegend(CMirelFile& file, int margin, int column2, int column3,
                                           int* /*work*/) const {
    static constexpr const char* kGrades[4][2] = {{"鋼種", "：SS400 SM400 SMA400W"},
                                                  {"　　", "：SM490"},
                                                  {"　　", "：SM490Y SM520 SMA490W"},
                                                  {"　　", "：SM570 SMA570W"}};
    for (int g = 0; g < 4; ++g)
        file.WriteTabbedText(margin, kGrades[g][0], column2, CMirelFile::FormatReportInteger(g + 1), column3,
                             kGrades[g][1]);
}

void SharedSections::WriteBucklingLengths(CMirelFile& file, int margin, int* /*work*/) const {
    const int check = currentCheck();
    const SCheckAllowables& a = g_CheckAllowables[check];
    const char* label = "フランジ固定点間距離";
    if (check == kCheckBracing)
        label = "骨組み長";
    else if (check == kCheckHorizontalTie)
        label = "有効座屈長";
    const int column = CMirelFile::TabColumn(kBucklingValueColumn);
    file.WriteTabbedText(margin, label, column, lengthText(a.flangeFixingDistance));
    if (check == kCheckPile)
        file.WriteTabbedText(margin, "有効座屈長", column, lengthText(a.bucklingLength));
    file.WriteTabbedText(margin, "割増し係数", column,
                         plainNumber(g_UnitSystem == 1 ? "%5.2lf" : "%6.2lf", a.increaseFactor));
    file.WriteBlankLines(1);
}

void SharedSections::writeStressTable(CMirelFile& file, int margin, int* work, const StressTable& table,
                                      bool withGrade, int symbolMode) const {
    const int check = currentCheck();
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    const SCheckAllowables& a = g_CheckAllowables[check];

    const int first = withGrade ? 1 : 0;
    const int columns = table.stressCount + first;
    std::vector<std::string> headers(static_cast<size_t>(3 * columns));
    if (withGrade)
        headers[0] = "鋼種";
    headers[static_cast<size_t>(first)] = "許容応力度";
    for (int i = 0; i < table.stressCount; ++i) {
        headers[static_cast<size_t>(columns + first + i)] = symbolOf(table, i, symbolMode);
        headers[static_cast<size_t>(2 * columns + first + i)] = UnitLabelStress(0);
    }

    std::vector<std::string> values(static_cast<size_t>(count * columns));
    for (int m = 0; m < count; ++m) {
        const size_t row = static_cast<size_t>(m * columns);
        if (withGrade)
            values[row] = CMirelFile::FormatReportInt("%2d", a.steelGrade[m] + 1);
        for (int i = 0; i < table.stressCount; ++i)
            values[row + static_cast<size_t>(first + i)] = FormatStressValue(a.allowable[m][table.allowable[i]], 0);
    }
    WriteMemberTable(file, margin, work, count, headers, g_CheckMembers[check], values, columns,
                     withGrade ? table.layoutWithGrade : table.layoutWithoutGrade);
    file.WriteBlankLines(1);
}

namespace {
// The symbol mode of the single-stress tables; the pair tables pass 0 or 1.
constexpr int kSingleSymbol = -1;
} // namespace

void SharedSections::WriteAllowableStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kSingle, true, kSingleSymbol);
}
void SharedSections::WriteInputAllowableStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kSingle, false, kSingleSymbol);
}
void SharedSections::WriteAllowableStressPairTable(CMirelFile& file, int margin, int* work, int mode) const {
    writeStressTable(file, margin, work, kPair, true, mode == 1 ? 1 : 0);
}
void SharedSections::WriteInputAllowableStressPairTable(CMirelFile& file, int margin, int* work, int mode) const {
    writeStressTable(file, margin, work, kPair, false, mode == 1 ? 1 : 0);
}
void SharedSections::WriteColumnAllowableStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kColumn, true, kSingleSymbol);
}
void SharedSections::WriteInputColumnAllowableStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kColumn, false, kSingleSymbol);
}
void SharedSections::WriteBiaxialAllowableStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kBiaxial, true, kSingleSymbol);
}
void SharedSections::WriteInputBiaxialAllowableStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kBiaxial, false, kSingleSymbol);
}
void SharedSections::WriteEulerStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kEuler, true, kSingleSymbol);
}
void SharedSections::WriteInputEulerStressTable(CMirelFile& file, int margin, int* work) const {
    writeStressTable(file, margin, work, kEuler, false, kSingleSymbol);
}
