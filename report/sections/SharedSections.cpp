/*
 * Writes the headings and tables that several report sections have in common. Headings go straight
 * to the CMirelFile, while the member tables and the dimension legend are first built as content
 * and then handed to the content writer. The value table is drawn here cell by cell, with column
 * widths looked up by layout number in a constant table. The chapter title depends on
 * g_CurrentCheck and the value table's widths on g_CalcConditions, so both globals must be set
 * before these methods are called.
 */
#include "report/sections/SharedSections.h"

#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using report_cell::kCentre;
using report_cell::kNoSpan;
// Layout 28 uses all 14 places; a wider layout needs this raised first, or its initialiser no
// longer compiles.
constexpr int kMaxWidths = 14;

// Only the first count entries of w are used and the rest stay zero. The count must match the
// list: too small drops the last columns, too large hands out zero widths.
struct Widths {
    int count;
    std::array<int, kMaxWidths> w;
};

// Layouts of the value tables; the k_H-dependent ones have a second row.
struct ValueLayout {
    int layout;
    Widths widths;
    Widths widthsKH = {0, {}};   // k_H computed from the soil (kHMode != 0)
};

// The number column plus eight value columns, shared by layouts 10, 43 and 44.
constexpr Widths kTens{9, {3, 10, 10, 10, 10, 10, 10, 10, 10}};

// Searched by layout number, not indexed, so the order is free except for the first row, which is
// the fallback. Each list starts with the "No" column, so a layout with n widths takes n - 1 value
// columns.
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

// Layouts no section uses fall back to the first row, so a slip shows as
// odd widths, never as a missing table.
const ValueLayout& findLayout(int layout) {
    for (const ValueLayout& row : kValueLayouts) {
        if (row.layout == layout)
            return row;
    }
    return kValueLayouts[0];
}

std::string textAt(TextSpan texts, size_t index) { return index < texts.size() ? texts[index] : std::string(); }

// The span points into the Widths passed in, so that object must outlive it; the constant layout
// rows do.
std::span<const int> widthsOf(const Widths& widths) {
    return std::span<const int>(widths.w.data(), static_cast<size_t>(widths.count));
}

} // namespace

void SharedSections::WriteCheckTitle(CMirelFile& file, int* /*work*/) const {
    file.WriteReportTitle(1, content::ChapterTitleText(g_CurrentCheck));
}

void SharedSections::WriteSectionTitle(CMirelFile& file, int* /*work*/, std::string_view text) const {
    file.WriteReportTitle(2, text);
}

void SharedSections::WriteSubsectionTitle(CMirelFile& file, int* /*work*/, std::string_view text,
                                          int number) const {
    constexpr int kSubsectionMargin = 6;
    file.WriteReportText(kSubsectionMargin, content::SubtitleText(m_document, text, number));
}

// The layout number travels with its table family, Member here and MemberList in the next method.
void SharedSections::WriteMemberTable(CMirelFile& file, int margin, int* /*work*/, int count, TextSpan headers,
                                      std::span<const SMemberSection> members, TextSpan values, int columns,
                                      int layout) const {
    WriteContentTable(file, margin,
                      content::MemberTable({content::TableFamily::Member, layout}, headers, members, count,
                                           content::Cells(values), columns));
}

void SharedSections::WriteMemberListTable(CMirelFile& file, int margin, int* /*work*/, int count,
                                          TextSpan headers, std::span<const SSelfWeightEntry> entries,
                                          TextSpan values, int columns, int layout) const {
    WriteContentTable(file, margin,
                      content::MemberListTable({content::TableFamily::MemberList, layout}, headers, entries, count,
                                               content::Cells(values), columns));
}

void SharedSections::WriteValueTable(CMirelFile& file, int margin, int* /*work*/, int rows, TextSpan headers,
                                     TextSpan values, int columns, int layout, int headerRows) const {
    // Clamping keeps the element indices below from going negative before they are cast to size_t,
    // and guarantees at least one header row.
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    headerRows = std::max(headerRows, 1);
    const ValueLayout& row = findLayout(layout);
    // The caller's column count has to follow the same choice: layout 20 has 6 widths, so 5 value
    // columns, when kHMode is 0, but 7 widths and 6 value columns otherwise.
    const Widths& widths = g_CalcConditions.kHMode != 0 && row.widthsKH.count > 0 ? row.widthsKH : row.widths;
    const int tableRows = headerRows + rows;
    file.BeginReportTable(widthsOf(widths), columns + 1, tableRows);

    // In layout 2, c = 5 gets 1 instead of -1, because columns 4 and 5 share one header cell in
    // row 0.
    for (int c = 1; c <= columns; ++c)
        file.HideVerticalRule(c, layout == 2 && c == 5 ? 1 : -1, -1);
    file.HideHorizontalRule(headerRows, -1, -1);
    // The total is not added up here: its texts are the last row of values, and rows must count
    // it. With rows = 5 in layout 30, four rows are numbered and the fifth is marked Σ.
    const bool sumRow = layout == 0 || layout >= 30;
    if (sumRow)
        file.HideHorizontalRule(tableRows - 1, -1, -1);
    if (layout == 2)
        file.HideHorizontalRule(1, 4, 6);

    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    for (int g = 0; g < headerRows; ++g) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = textAt(headers, static_cast<size_t>(columns * g + j));
            // Header element 4 is not skipped, so the caller leaves it empty; a text there would
            // be written into column 5, under the shared cell.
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
        // Zero-based data row. With 2 header rows and 4 columns, r = 3 gives i = 1, which is
        // labelled 2 and reads value elements 4 to 7. Layout 44 shifts only the label, so its
        // values still start at element 0.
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
    // Ends the table opened by BeginReportTable; rules and cells have to be set between the two
    // calls.
    file.WriteReportTable(margin, -1, -1, 1);
}

void SharedSections::WriteSectionDimensionLegend(CMirelFile& file, int margin, int column, int* /*work*/) const {
    content::ItemContent legend;
    content::AddSectionDimensionLegend(legend, margin, column);
    WriteItemContent(file, legend);
}
