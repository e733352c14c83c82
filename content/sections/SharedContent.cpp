/*
 * Makes the titles, tables and legends that several report items share, as text cells and blocks.
 * MemberTable and MemberListTable lay out the same grid with beginMemberTable and fill it row by
 * row with setMemberRow, differing in where names and sizes come from. AddAllowableStressTable
 * prepares flat header and value lists and hands them to MemberTable. Allowables, check members
 * and the unit system are read from global records at the time of the call, so these must be
 * filled before a builder runs.
 */
#include "content/sections/SharedContent.h"

#include "content/CheckedMemberCaption.h"

#include "content/ReportFormats.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/StringTable.h"
#include "platform/RecordText.h"
#include "platform/StringIds.h"
#include "platform/Text.h"

#include <algorithm>

std::string CheckTitleText(int check) {
    // The titles have consecutive string ids in check order, so check 3 loads kCheckTitleFirst +
    // 3. The range test keeps other numbers from loading an unrelated string.
    if (check < 0 || check >= kDesignCheckCount)
        return {};
    return std::string(halvane::LoadResourceString(halvane::str::kCheckTitleFirst + static_cast<unsigned>(check)));
}

namespace content {

// Builders call this on their early returns as well, so that the item keeps the blank line the
// page list counted.
void EndSection(ItemContent& out, const ItemWords& words) {
    if (LowHalf(words[1]) != 0)
        out.blank();
}

namespace {

constexpr int kMemberFixedColumns = 3;      // No, section name, section size
constexpr int kMemberHeaderRows = 3;        // names, symbols, units
constexpr int kBucklingValueColumn = 32;

// A check out of range falls back to the nearest valid one, so -1 reads the records of check 0
// instead of memory before the arrays.
int boundedCheck(int check) { return std::clamp(check, 0, kDesignCheckCount - 1); }

std::string textAt(TextSpan texts, size_t index) { return index < texts.size() ? texts[index] : std::string(); }

// The grid and header rows of a member table; the body rows are the
// caller's.
Table beginMemberTable(TableLayout layout, TextSpan headers, int count, int columns) {
    Table t;
    t.layout = layout;
    t.columns = columns + kMemberFixedColumns;
    t.headerRows = kMemberHeaderRows;
    t.rows = count + kMemberHeaderRows;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    t.at(0, 0).text = "No";
    t.at(1, 0).text = "形鋼名";
    t.at(2, 0).text = "断面寸法";
    t.at(2, 1).text = "H×B×t@_{1}×t@_{2}";
    t.at(2, 2).text = UnitLabelMillimetre(0);
    for (int g = 0; g < kMemberHeaderRows; ++g) {
        // The caller's headers leave out the three fixed columns: with 2 value columns, headers[3]
        // is the symbol of the second one and lands in grid column 4, row 1.
        for (int j = 0; j < columns; ++j)
            t.at(j + kMemberFixedColumns, g).text = textAt(headers, static_cast<size_t>(columns * g + j));
    }
    return t;
}

void setMemberRow(Table& t, int m, std::string name, double H, double B, double t1, double t2,
                  std::span<const TableCell> values, int columns) {
    // m counts from 0 while the printed number starts at 1. Member 2 goes to grid row 5 and is
    // numbered 3.
    const int row = m + kMemberHeaderRows;
    t.at(0, row).text = FormatPlain("%2d", m + 1);
    t.at(1, row).text = std::move(name);
    t.at(2, row).text = FormatHSectionSize(H, B, t1, t2, 0);
    for (int j = 0; j < columns; ++j) {
        const size_t i = static_cast<size_t>(columns * m + j);
        // The whole cell is taken over, not just its text. A value list that is too short leaves
        // the remaining cells empty.
        if (i < values.size())
            t.at(j + kMemberFixedColumns, row) = values[i];
    }
}

std::string lengthText(double millimetres) {
    // Lengths are stored in millimetres and the unit system decides how they show: 4500 prints as
    // "4500 mm" in system 1 and as "450.0 cm" otherwise.
    return g_UnitSystem == 1 ? FormatPlain("%5.0lf mm", millimetres) : FormatPlain("%6.1lf cm", millimetres * 0.1);
}

// One variant of the allowable-stress table: the symbols of its stress
// columns (nullptr: by check or pair mode), the allowable index each shows,
// and the layouts with and without the steel-grade column.
struct StressColumns {
    // Stress columns in use; the entries of symbols and allowable from count on are not read.
    int count;
    const char* symbols[4];
    int allowable[4];
    int layoutWithGrade;
    int layoutWithoutGrade;
};

// Indexed by the value of StressTable, so the rows must stay in the order of its enumerators. The
// allowable indices need not ascend: the PileEuler row shows index 4 first, then 2 and 3.
constexpr StressColumns kStressColumns[] = {
    {1, {nullptr}, {0}, 2, 3},
    {2, {nullptr, nullptr}, {0, 1}, 7, 6},
    {4, {"σ@_{caz}", "σ@_{bao}", "σ@_{eay}", "σ@_{cal}"}, {0, 1, 2, 3}, 13, 12},
    {3, {"σ@_{caz}", "σ@_{bao}", "σ@_{bagy}"}, {0, 1, 5}, 13, 12},
    {3, {"σ@_{eay}", "σ@_{eaz}", "σ@_{cal}"}, {4, 2, 3}, 13, 12},
};

std::string stressSymbol(int check, StressTable table, const StressColumns& columns, int i, int pairMode) {
    // A fixed symbol wins, so check and pairMode matter only for the Single and Pair tables, whose
    // symbols are nullptr.
    if (columns.symbols[i] != nullptr)
        return columns.symbols[i];
    if (table == StressTable::Single) {
        // A bracing designed as a tension member is checked in tension.
        const bool tension = check == kCheckBracing && !BracingInCompression(g_BracingData);
        return tension ? "σ@_{ta}" : "σ@_{ca}";
    }
    if (pairMode == 1)
        return i == 0 ? "σ@_{ca}" : "σ@_{ba}";
    return i == 0 ? "σ@_{a}" : "τ@_{a}";
}

} // namespace

std::string ChapterTitleText(int check) {
    return check == kCheckBolt ? std::string("ボルトの設計") : CheckTitleText(check);
}

std::string SubtitleText(const ItemContext& item, std::string_view text, int index) {
    // Without a document the subtitle counts as numbered. With one, the selection of the item's
    // check decides, and a check out of range gives a blank number.
    bool numbered = item.document == nullptr;
    if (item.document != nullptr && item.check >= 0 && item.check < kDesignCheckCount)
        numbered = item.document->m_itemSelection[item.check].subsectionNumbers != 0;
    std::string line = "（";
    line += numbered ? std::string(ReportSectionNumber(index)) : std::string("　");
    line += "）";
    line += text;
    return line;
}

std::string ItemSubtitleText(const ItemContext& item, std::string_view text, int index) {
    // Differs from SubtitleText only without a document, where that function would print the
    // number.
    if (item.document == nullptr)
        return "（　）" + std::string(text);
    return SubtitleText(item, text, index);
}

std::vector<TableCell> Cells(TextSpan texts) {
    std::vector<TableCell> cells(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        cells[i].text = texts[i];
    return cells;
}

Table MemberTable(TableLayout layout, TextSpan headers, std::span<const SMemberSection> members, int count,
                  std::span<const TableCell> values, int columns) {
    // The count is cut to the members given, so a recorded count larger than the span cannot read
    // past it.
    count = std::clamp(count, 0, static_cast<int>(members.size()));
    columns = std::max(columns, 0);
    Table t = beginMemberTable(layout, headers, count, columns);
    for (int m = 0; m < count; ++m) {
        const SMemberSection& s = members[static_cast<size_t>(m)];
        const std::string name = ReportSectionName(s.shapeType);
        // An empty name stays an empty cell here, whereas MemberListTable pads it to eight cells.
        setMemberRow(t, m, name.empty() ? std::string() : PaddedToEightCells(name), s.H, s.B, s.t1, s.t2, values, columns);
    }
    return t;
}

Table MemberListTable(TableLayout layout, TextSpan headers, std::span<const SSelfWeightEntry> entries, int count,
                      std::span<const TableCell> values, int columns) {
    count = std::clamp(count, 0, static_cast<int>(entries.size()));
    columns = std::max(columns, 0);
    Table t = beginMemberTable(layout, headers, count, columns);
    for (int m = 0; m < count; ++m) {
        const SSelfWeightEntry& e = entries[static_cast<size_t>(m)];
        // The name field holds CP932 bytes without a terminator; an empty
        // name still pads to eight cells.
        setMemberRow(t, m, PaddedToEightCells(halvane::text::recordText(sectionNameText(e))), e.H, e.B, e.t1, e.t2, values,
                     columns);
    }
    return t;
}

Table ValueTable(TableLayout layout, TextSpan headers, int headerRows, std::span<const TableCell> values,
                 int columns, int rows, bool sumRow) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    // At least one header row is kept because "No" is written into the first cell regardless.
    headerRows = std::max(headerRows, 1);
    Table t;
    t.layout = layout;
    t.columns = columns + 1;
    t.headerRows = headerRows;
    t.rows = headerRows + rows;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    t.at(0, 0).text = "No";
    for (int g = 0; g < headerRows; ++g) {
        for (int j = 0; j < columns; ++j)
            t.at(j + 1, g).text = textAt(headers, static_cast<size_t>(columns * g + j));
    }
    for (int i = 0; i < rows; ++i) {
        const int row = headerRows + i;
        // The sum row is the last of rows, not an extra one: rows = 4 with sumRow prints 1, 2, 3
        // and Σ. With rows = 0 no Σ appears.
        t.at(0, row).text = sumRow && i == rows - 1 ? std::string("Σ") : FormatPlain("%2d", i + 1);
        for (int j = 0; j < columns; ++j) {
            const size_t at = static_cast<size_t>(columns * i + j);
            if (at < values.size())
                t.at(j + 1, row) = values[at];
        }
    }
    return t;
}

void AddSectionDimensionLegend(ItemContent& content, int margin, int column) {
    static constexpr const char* kSymbols[4][2] = {
        {"H@_{  }", "：桁高"}, {"B@_{  }", "：フランジ幅"}, {"t@_{1 }", "：ウェブ厚"}, {"t@_{2 }", "：フランジ厚"}};
    for (const auto& line : kSymbols)
        content.legend(margin, line[0], column, std::string(line[1]) + UnitLabelMillimetre(1));
}

void AddSteelGradeLegend(ItemContent& content, int margin, int column2, int column3) {
    static constexpr const char* kGrades[4][2] = {{"鋼種", "：SS400 SM400 SMA400W"},
                                                  {"　　", "：SM490"},
                                                  {"　　", "：SM490Y SM520 SMA490W"},
                                                  {"　　", "：SM570 SMA570W"}};
    // The printed number is the stored grade plus one, as in AddAllowableStressTable: a steelGrade
    // of 2 shows as 3 and is explained by the third line here. The order of kGrades must therefore
    // follow the stored grade values.
    for (int g = 0; g < 4; ++g)
        content.legend({{margin, kGrades[g][0]}, {column2, std::to_string(g + 1)}, {column3, kGrades[g][1]}});
}

void AddBucklingLengths(ItemContent& content, int itemCheck, int margin) {
    const int check = boundedCheck(itemCheck);
    const SCheckAllowables& a = g_CheckAllowables[check];
    // The same field, flangeFixingDistance, is printed for every check; only its label changes for
    // the bracing and the horizontal tie. The pile adds its separate buckling length below.
    const char* label = "フランジ固定点間距離";
    if (check == kCheckBracing)
        label = "骨組み長";
    else if (check == kCheckHorizontalTie)
        label = "有効座屈長";
    content.legend(margin, label, kBucklingValueColumn, lengthText(a.flangeFixingDistance));
    if (check == kCheckPile)
        content.legend(margin, "有効座屈長", kBucklingValueColumn, lengthText(a.bucklingLength));
    // The field widths 5 and 6 match those of lengthText in each unit system, so the factor lines
    // up with the lengths above it.
    content.legend(margin, "割増し係数", kBucklingValueColumn,
                   FormatPlain(g_UnitSystem == 1 ? "%5.2lf" : "%6.2lf", a.increaseFactor));
    content.blank();
}

void AddAllowableStressTable(ItemContent& content, int itemCheck, int margin, StressTable table, bool withGrade,
                             UnitNotation notation, int pairMode) {
    const StressColumns& t = kStressColumns[static_cast<size_t>(table)];
    const int check = boundedCheck(itemCheck);
    // The count bounds the reads of steelGrade and allowable below, so a recorded count beyond
    // kMaxCheckMembers is cut off.
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    const SCheckAllowables& a = g_CheckAllowables[check];

    // Shifts the stress columns one to the right when the steel grade takes the first value
    // column.
    const int first = withGrade ? 1 : 0;
    const int columns = t.count + first;
    // Three header rows stored flat. A pair with the grade has 3 columns and 9 texts: names at 0
    // and 1, symbols at 4 and 5, units at 7 and 8. The texts not set stay empty, among them the
    // grade's symbol and unit.
    std::vector<std::string> headers(static_cast<size_t>(kMemberHeaderRows * columns));
    if (withGrade)
        headers[0] = "鋼種";
    headers[static_cast<size_t>(first)] = "許容応力度";
    for (int i = 0; i < t.count; ++i) {
        headers[static_cast<size_t>(columns + first + i)] = stressSymbol(check, table, t, i, pairMode);
        headers[static_cast<size_t>(2 * columns + first + i)] = UnitLabelStress(0, notation);
    }
    std::vector<TableCell> values(static_cast<size_t>(count * columns));
    for (int m = 0; m < count; ++m) {
        const size_t row = static_cast<size_t>(m * columns);
        if (withGrade)
            values[row].text = FormatPlain("%2d", a.steelGrade[m] + 1);
        // The column's position and its source differ: t.allowable[i] picks which allowable of the
        // member goes into stress column i.
        for (int i = 0; i < t.count; ++i)
            values[row + static_cast<size_t>(first + i)].text = FormatStressValue(a.allowable[m][t.allowable[i]], 0);
    }
    const TableLayout layout{TableFamily::Member, withGrade ? t.layoutWithGrade : t.layoutWithoutGrade};
    // Headers and values were laid out for this columns value, grade included, so the same number
    // must be passed on or the cells would shift between rows.
    content.table(margin, MemberTable(layout, headers, g_CheckMembers[check], count, values, columns));
    content.blank();
}

} // namespace content
