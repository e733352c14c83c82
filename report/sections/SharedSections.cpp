#include "report/sections/SharedSections.h"

#include "platform/StringTable.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportFormats.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int kCentre = 1;
constexpr int kNoSpan = -1;
constexpr int kMemberFixedColumns = 3;      // No, section name, section size
constexpr int kMemberHeaderRows = 3;        // names, symbols, units
constexpr int kDimensionShapeType = 55;     // entered by its dimensions: no section name
constexpr unsigned kSectionNameFirst = 64300;
constexpr int kSectionNameCount = 9;
constexpr int kMaxWidths = 14;
// Stands for "the last column of the table" in the layout rows below.
constexpr int kLast = -2;

// The chapter titles as the headings print them. The bolt title keeps its
// half-width form here; WriteCheckTitle writes the full-width one.
constexpr unsigned kCheckTitleBase = 64062;   // string id of check 0's title

struct Widths {
    int count;
    std::array<int, kMaxWidths> w;
};

// One layout of the member tables: widths, the columns whose vertical rule is
// kept in row 0 only [keptFrom, keptTo], the row-0 header that spans
// [spanFrom, spanTo], and the rule between rows 0 and 1 hidden over
// [ruleFrom, ruleTo]. -1 where a layout has none.
struct MemberLayout {
    int layout;
    Widths widths;
    int keptFrom = -1;
    int keptTo = -1;
    int spanFrom = -1;
    int spanTo = -1;
    int ruleFrom = -1;
    int ruleTo = -1;
};

constexpr Widths kWide{8, {3, 11, 24, 12, 12, 12, 12, 6}};
constexpr Widths kNarrowFirst{8, {3, 11, 24, 6, 12, 12, 12, 12}};

constexpr MemberLayout kMemberLayouts[] = {
    {0, kWide},
    {10, kWide},
    {21, kWide},
    {1, {6, {3, 11, 24, 12, 13, 12}}},
    {2, {5, {3, 11, 24, 6, 12}}},
    {3, {4, {3, 11, 24, 12}}},
    {4, {8, {3, 11, 24, 13, 13, 11, 11, 6}}},
    {5, {7, {3, 11, 24, 10, 15, 11, 18}}},
    {6, kWide, kLast, kLast, 3, kLast, 3, kLast},
    {7, kNarrowFirst, kLast, kLast, 4, kLast, 4, kLast},
    {8, kWide, 4, 4, 3, 4, 3, 4},
    {9, {8, {3, 11, 24, 12, 12, 15, 10, 6}}},
    {11, {7, {3, 11, 24, 11, 14, 16, 14}}},
    {12, kWide, 4, kLast, 3, kLast, 3, kLast},
    {13, kNarrowFirst, 5, kLast, 4, kLast, 4, kLast},
    {14, {7, {3, 11, 24, 10, 10, 10, 15}}},
    {15, {8, {3, 11, 24, 13, 14, 18, 14, 18}}},
    {16, {7, {3, 11, 24, 10, 10, 15, 15}}},
    {17, {8, {3, 11, 24, 10, 13, 10, 10, 10}}},
    {18, {7, {3, 11, 24, 12, 12, 13, 13}}},
    {19, {6, {3, 11, 24, 14, 16, 14}}},
    {20, {8, {3, 11, 24, 12, 12, 12, 12, 12}}, 4, 4, 3, 4, 3, 4},
    {22, {9, {3, 11, 24, 12, 15, 15, 12, 12, 6}}},
};

constexpr MemberLayout kMemberListLayouts[] = {
    {0, kWide},
    {6, kWide, kLast, kLast, 3, 4, 3, kLast},
    {8, kWide, 4, 4, 3, 4, 3, 4},
    {1, {5, {3, 11, 24, 12, 13}}},
    {2, {5, {3, 11, 24, 6, 12}}},
    {3, {4, {3, 11, 24, 12}}},
    {4, {8, {3, 11, 24, 13, 13, 11, 11, 6}}},
    {5, {7, {3, 11, 24, 10, 15, 11, 18}}},
    {7, {6, {3, 11, 24, 6, 12, 12}}, kLast, kLast, 4, 5, 4, kLast},
    {9, {6, {3, 11, 24, 12, 15, 12}}},
};

// Layouts of the value tables; the k_H-dependent ones have a second row.
struct ValueLayout {
    int layout;
    Widths widths;
    Widths widthsKH = {0, {}};   // k_H computed from the soil (kHMode != 0)
};

constexpr Widths kTens{9, {3, 10, 10, 10, 10, 10, 10, 10, 10}};

constexpr ValueLayout kValueLayouts[] = {
    {0, {3, {3, 24, 12}}},
    {3, {3, {3, 24, 12}}},
    {1, {7, {3, 18, 16, 6, 16, 10, 14}}},
    {2, {7, {3, 18, 16, 6, 16, 16, 10}}},
    {4, {7, {3, 14, 10, 10, 16, 12, 12}}},
    {5, {6, {3, 16, 16, 16, 16, 12}}},
    {6, {10, {3, 10, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {7, {8, {3, 18, 16, 6, 11, 10, 11, 13}}},
    {8, {10, {3, 12, 12, 12, 12, 12, 12, 12, 12, 12}}},
    {9, {8, {3, 14, 10, 10, 15, 15, 12, 12}}},
    {10, kTens},
    {43, kTens},
    {44, kTens},
    {20, {6, {3, 16, 10, 12, 12, 12}}, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {23, {5, {3, 16, 12, 14, 14}}, {6, {3, 16, 10, 12, 12, 14}}},
    {24, {5, {3, 16, 10, 12, 14}}, {6, {3, 16, 10, 12, 12, 14}}},
    {25, {4, {3, 16, 12, 12}}, {5, {3, 16, 12, 14, 14}}},
    {28, {14, {3, 8, 8, 10, 8, 10, 8, 8, 8, 8, 8, 8, 8, 10}}},
    {29, {6, {3, 16, 10, 12, 12, 14}}, {7, {3, 16, 10, 12, 12, 12, 12}}},
    {30, {6, {3, 16, 12, 10, 12, 12}}},
    {31, {8, {3, 16, 12, 10, 8, 10, 12, 12}}},
    {33, {5, {3, 16, 12, 12, 12}}},
    {34, {8, {3, 16, 12, 10, 8, 14, 12, 12}}},
    {37, {8, {3, 16, 12, 10, 8, 12, 12, 12}}},
    {41, {10, {3, 16, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {42, {11, {3, 16, 10, 10, 9, 9, 9, 9, 9, 9, 9}}},
};

// Layouts no section uses fall back to the first row of their table, so a
// slip shows as odd widths, never as a missing table.
template <typename Layout, size_t N>
const Layout& findLayout(const Layout (&table)[N], int layout) {
    for (const Layout& row : table) {
        if (row.layout == layout)
            return row;
    }
    return table[0];
}

int resolve(int column, int last) { return column == kLast ? last : column; }

std::string textAt(TextSpan texts, size_t index) { return index < texts.size() ? texts[index] : std::string(); }

std::span<const int> widthsOf(const Widths& widths) {
    return std::span<const int>(widths.w.data(), static_cast<size_t>(widths.count));
}

// Steps 1 to 5 of the member tables: grid, rules, fixed and caller headers.
void beginMemberGrid(CMirelFile& file, const MemberLayout& layout, int count, TextSpan headers, int columns) {
    const int tableColumns = columns + kMemberFixedColumns;
    const int last = tableColumns - 1;
    file.BeginReportTable(widthsOf(layout.widths), tableColumns, count + kMemberHeaderRows);

    const int keptFrom = resolve(layout.keptFrom, last);
    const int keptTo = resolve(layout.keptTo, last);
    for (int c = 1; c <= last; ++c) {
        const bool keptInRow0 = layout.keptFrom != -1 && c >= keptFrom && c <= keptTo;
        file.HideVerticalRule(c, keptInRow0 ? 1 : -1, -1);
    }
    file.HideHorizontalRule(kMemberHeaderRows, -1, -1);
    if (layout.ruleFrom != -1)
        file.HideHorizontalRule(1, resolve(layout.ruleFrom, last), resolve(layout.ruleTo, last) + 1);

    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 0, "形鋼名", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 0, "断面寸法", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 1, "H×B×t@_{1}×t@_{2}", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 2, UnitLabelMillimetre(0), kCentre, kNoSpan, kNoSpan);

    const int spanFrom = layout.spanFrom == -1 ? -1 : resolve(layout.spanFrom, last);
    for (int g = 0; g < kMemberHeaderRows; ++g) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = textAt(headers, static_cast<size_t>(columns * g + j));
            if (text.empty())
                continue;
            const int column = j + kMemberFixedColumns;
            const int spanTo = g == 0 && column == spanFrom ? resolve(layout.spanTo, last) : kNoSpan;
            file.SetTableCell(column, g, text, kCentre, spanTo, kNoSpan);
        }
    }
}

// Number, section size and value cells of member row m (table row m + 3).
void setMemberRow(CMirelFile& file, int m, std::string_view name, double H, double B, double t1, double t2,
                  TextSpan values, int columns) {
    const int row = m + kMemberHeaderRows;
    file.SetTableCell(0, row, CMirelFile::FormatReportInt("%2d", m + 1), kCentre, kNoSpan, kNoSpan);
    if (!name.empty())
        file.SetTableCell(1, row, CMirelFile::FormatReportText("%8s", name), kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, row, FormatHSectionSize(H, B, t1, t2, 0), kCentre, kNoSpan, kNoSpan);
    for (int j = 0; j < columns; ++j)
        file.SetTableCell(j + kMemberFixedColumns, row, textAt(values, static_cast<size_t>(columns * m + j)),
                          kCentre, kNoSpan, kNoSpan);
}

} // namespace

std::string CheckTitleText(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return {};
    return std::string(halvane::LoadResourceString(kCheckTitleBase + static_cast<unsigned>(check)));
}

void SharedSections::WriteCheckTitle(CMirelFile& file, int* /*work*/) const {
    // The chapter heading spells the bolt check in full-width katakana.
    const std::string title = g_CurrentCheck == kCheckBolt ? "ボルトの設計" : CheckTitleText(g_CurrentCheck);
    file.WriteReportTitle(1, title);
}

void SharedSections::WriteSectionTitle(CMirelFile& file, int* /*work*/, std::string_view text) const {
    file.WriteReportTitle(2, text);
}

void SharedSections::WriteSubsectionTitle(CMirelFile& file, int* /*work*/, std::string_view text,
                                          int number) const {
    constexpr int kSubsectionMargin = 6;
    bool numbered = false;
    if (g_CurrentCheck >= 0 && g_CurrentCheck < kDesignCheckCount)
        numbered = m_document.m_itemSelection[g_CurrentCheck].subsectionNumbers != 0;
    std::string line = "（";
    line += numbered ? std::string(ReportSectionNumber(number)) : std::string("　");
    line += "）";
    line += text;
    file.WriteReportText(kSubsectionMargin, line);
}

void SharedSections::WriteMemberTable(CMirelFile& file, int margin, int* /*work*/, int count, TextSpan headers,
                                      std::span<const SMemberSection> members, TextSpan values, int columns,
                                      int layout) const {
    count = std::clamp(count, 0, static_cast<int>(members.size()));
    columns = std::max(columns, 0);
    beginMemberGrid(file, findLayout(kMemberLayouts, layout), count, headers, columns);
    for (int m = 0; m < count; ++m) {
        const SMemberSection& member = members[static_cast<size_t>(m)];
        std::string name;
        const int type = member.shapeType;
        if (type != kDimensionShapeType && type >= 0 && type < kSectionNameCount)
            name = LoadStringRing(kSectionNameFirst + static_cast<unsigned>(type));
        setMemberRow(file, m, name, member.H, member.B, member.t1, member.t2, values, columns);
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

void SharedSections::WriteMemberListTable(CMirelFile& file, int margin, int* /*work*/, int count,
                                          TextSpan headers, std::span<const SSelfWeightEntry> entries,
                                          TextSpan values, int columns, int layout) const {
    count = std::clamp(count, 0, static_cast<int>(entries.size()));
    columns = std::max(columns, 0);
    beginMemberGrid(file, findLayout(kMemberListLayouts, layout), count, headers, columns);
    for (int m = 0; m < count; ++m) {
        const SSelfWeightEntry& entry = entries[static_cast<size_t>(m)];
        // The name field holds CP932 bytes without a terminator; the
        // formatter wants UTF-8. An empty name still pads to eight cells.
        const std::string name = halvane::text::recordText(sectionNameText(entry));
        file.SetTableCell(1, m + kMemberHeaderRows, CMirelFile::FormatReportText("%8s", name), kCentre, kNoSpan,
                          kNoSpan);
        setMemberRow(file, m, {}, entry.H, entry.B, entry.t1, entry.t2, values, columns);
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

void SharedSections::WriteValueTable(CMirelFile& file, int margin, int* /*work*/, int rows, TextSpan headers,
                                     TextSpan values, int columns, int layout, int headerRows) const {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    headerRows = std::max(headerRows, 1);
    const ValueLayout& row = findLayout(kValueLayouts, layout);
    const Widths& widths = g_CalcConditions.kHMode != 0 && row.widthsKH.count > 0 ? row.widthsKH : row.widths;
    const int tableRows = headerRows + rows;
    file.BeginReportTable(widthsOf(widths), columns + 1, tableRows);

    for (int c = 1; c <= columns; ++c)
        file.HideVerticalRule(c, layout == 2 && c == 5 ? 1 : -1, -1);
    file.HideHorizontalRule(headerRows, -1, -1);
    const bool sumRow = layout == 0 || layout >= 30;
    if (sumRow)
        file.HideHorizontalRule(tableRows - 1, -1, -1);
    if (layout == 2)
        file.HideHorizontalRule(1, 4, 6);

    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    for (int g = 0; g < headerRows; ++g) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = textAt(headers, static_cast<size_t>(columns * g + j));
            if (layout == 2 && g == 0 && j == 3) {
                // The loading range heads both of its columns.
                file.SetTableCell(4, 0, text, kCentre, 5, kNoSpan);
                continue;
            }
            if (!text.empty())
                file.SetTableCell(j + 1, g, text, kCentre, kNoSpan, kNoSpan);
        }
    }

    constexpr int kContinuedNumbering = 44;   // the second half of a long list, numbered from 27
    constexpr int kContinuedFirstNumber = 27;
    for (int r = headerRows; r < tableRows; ++r) {
        const int i = r - headerRows;
        std::string label;
        if (sumRow && r == tableRows - 1)
            label = "Σ";
        else
            label = CMirelFile::FormatReportInt(
                "%2d", layout == kContinuedNumbering ? i + kContinuedFirstNumber : i + 1);
        file.SetTableCell(0, r, label, kCentre, kNoSpan, kNoSpan);
        for (int j = 0; j < columns; ++j)
            file.SetTableCell(j + 1, r, textAt(values, static_cast<size_t>(columns * i + j)), kCentre, kNoSpan,
                              kNoSpan);
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

void SharedSections::WriteSectionDimensionLegend(CMirelFile& file, int margin, int column, int* /*work*/) const {
    static constexpr const char* kSymbols[4][2] = {
        {"H@_{  }", "：桁高"}, {"B@_{  }", "：フランジ幅"}, {"t@_{1 }", "：ウェブ厚"}, {"t@_{2 }", "：フランジ厚"}};
    for (const auto& line : kSymbols)
        file.WriteTabbedText(margin, line[0], column, std::string(line[1]) + UnitLabelMillimetre(1));
}
