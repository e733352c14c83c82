#include "print/sections/SharedPrintSections.h"

#include "print/sections/CheckedMemberCaption.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "print/render/PrintPage.h"
#include "report/document/ReportFormats.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <vector>

using halvane::draw::Device;

namespace {

constexpr int kPlainCentre = 2;
constexpr int kMarkupCentre = 5;
constexpr int kFixedColumns = 3;         // No, section name, section size
constexpr int kHeaderRows = 3;           // names, symbols, units
constexpr int kDimensionShapeType = 55;  // entered by its dimensions: no section name
constexpr unsigned kSectionNameFirst = 64300;
constexpr int kSectionNameCount = 9;
constexpr unsigned kCheckTitleBase = 64062;
constexpr int kMaxWidths = 10;
constexpr int kLast = -2;                // the last column (boundary) of the table

struct Widths {
    int count;
    std::array<int, kMaxWidths> w;
};

// A member-table layout: widths; the row-0 header that spans
// [spanFrom, spanTo]; the rule under header row 0 between column boundaries
// [ruleFrom, ruleTo]; the inner column boundaries [shortFrom, shortTo] that
// start at row boundary 1. -1 where a layout has none.
struct MemberLayout {
    int layout;
    Widths widths;
    int spanFrom = -1;
    int spanTo = -1;
    int ruleFrom = -1;
    int ruleTo = -1;
    int shortFrom = -1;
    int shortTo = -1;
};

constexpr Widths kWide{8, {3, 11, 24, 12, 12, 12, 12, 6}};
constexpr Widths kNarrowFirst{8, {3, 11, 24, 6, 12, 12, 12, 12}};

constexpr MemberLayout kMemberLayouts[] = {
    {0, kWide},
    {1, {6, {3, 11, 24, 12, 13, 12}}},
    {2, {5, {3, 11, 24, 6, 12}}},
    {3, {4, {3, 11, 24, 12}}},
    {4, {8, {3, 11, 24, 13, 13, 11, 11, 6}}},
    {5, {7, {3, 11, 24, 10, 15, 11, 18}}},
    {6, kWide, 3, kLast, 3, kLast, kLast, kLast},
    {7, kNarrowFirst, 4, kLast, 4, kLast, kLast, kLast},
    {8, kWide, 3, 4, 3, 5, 4, 4},
    {9, {8, {3, 11, 24, 12, 12, 15, 10, 6}}},
    {10, kWide},
    {11, {7, {3, 11, 24, 11, 14, 16, 14}}},
    {12, kWide, 3, kLast, 3, kLast, 4, kLast},
    {13, kNarrowFirst, 4, kLast, 4, kLast, 5, kLast},
    {14, {7, {3, 11, 24, 10, 10, 10, 15}}},
    {15, {8, {3, 11, 24, 13, 14, 18, 14, 18}}},
    {16, {7, {3, 11, 24, 10, 10, 15, 15}}},
    {17, {8, {3, 11, 24, 10, 13, 10, 10, 10}}},
    {18, {7, {3, 11, 24, 12, 12, 13, 13}}},
    {19, {6, {3, 11, 24, 14, 16, 14}}},
};

struct ValueLayout {
    int layout;
    Widths widths;
};

constexpr Widths kTens7{8, {3, 10, 10, 10, 10, 10, 10, 10}};

constexpr ValueLayout kValueLayouts[] = {
    {0, {3, {3, 24, 12}}},
    {1, {6, {3, 18, 16, 6, 16, 10}}},
    {2, {7, {3, 18, 16, 6, 16, 16, 10}}},
    {3, {3, {3, 24, 12}}},
    {4, {7, {3, 14, 10, 10, 16, 12, 12}}},
    {5, {6, {3, 16, 16, 16, 16, 12}}},
    {6, {10, {3, 10, 10, 10, 10, 10, 10, 10, 10, 10}}},
    {7, {8, {3, 18, 16, 6, 11, 10, 11, 13}}},
    {8, {10, {3, 12, 12, 12, 12, 12, 12, 12, 12, 12}}},
    {9, {8, {3, 14, 10, 10, 15, 15, 12, 12}}},
    {10, kTens7},
    {20, {6, {3, 16, 10, 12, 12, 12}}},
    {23, {5, {3, 16, 12, 14, 14}}},
    {24, {5, {3, 16, 10, 12, 14}}},
    {25, {4, {3, 16, 12, 12}}},
    {29, {6, {3, 16, 10, 12, 12, 14}}},
    {30, {6, {3, 16, 12, 10, 12, 12}}},
    {31, {8, {3, 16, 12, 10, 8, 10, 12, 12}}},
    {33, {5, {3, 16, 12, 12, 12}}},
    {34, {8, {3, 16, 12, 10, 8, 14, 12, 12}}},
    {37, {8, {3, 16, 12, 10, 8, 12, 12, 12}}},
    {41, {8, {3, 16, 10, 10, 10, 10, 10, 10}}},
    {42, {10, {3, 16, 10, 10, 8, 8, 9, 9, 10, 10}}},
    {43, kTens7},
    {44, kTens7},
};

template <typename Layout, size_t N>
const Layout* findLayout(const Layout (&table)[N], int layout) {
    for (const Layout& row : table) {
        if (row.layout == layout)
            return &row;
    }
    return nullptr;
}

int resolve(int index, int last) { return index == kLast ? last : index; }

std::string textAt(SharedPrintSections::TextSpan texts, long index) {
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                    : std::string();
}

int currentCheck() { return std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1); }

std::string plainNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string sectionName(int shapeType) {
    if (shapeType == kDimensionShapeType || shapeType < 0 || shapeType >= kSectionNameCount)
        return {};
    return LoadStringRing(kSectionNameFirst + static_cast<unsigned>(shapeType));
}

// The grid, rules and fixed headers of a member table; false when the
// layout is unknown.
bool beginMemberGrid(Device& dc, CPrintPage& page, int x, int* y, int layout, int count,
                     SharedPrintSections::TextSpan headers, int* columns) {
    const MemberLayout* l = findLayout(kMemberLayouts, layout);
    assert(l != nullptr && "member table layout without widths");
    if (l == nullptr)
        return false;
    *columns = std::clamp(*columns, 0, l->widths.count - kFixedColumns);
    const int tableColumns = *columns + kFixedColumns;
    const int last = tableColumns;             // the right edge's boundary
    const int lastInner = tableColumns - 1;
    page.BeginTable(dc, x, y, l->widths.w.data(), tableColumns, count + kHeaderRows, 1);

    const int shortFrom = l->shortFrom == -1 ? -1 : resolve(l->shortFrom, lastInner);
    const int shortTo = l->shortFrom == -1 ? -1 : resolve(l->shortTo, lastInner);
    for (int c = 1; c <= lastInner; ++c) {
        const bool fromRow1 = shortFrom != -1 && c >= shortFrom && c <= shortTo;
        page.DrawTableColumnRule(dc, c, fromRow1 ? 1 : -1, -1);
    }
    page.DrawTableRowRule(dc, kHeaderRows, -1, -1);
    if (l->ruleFrom != -1 && l->ruleFrom < last)
        page.DrawTableRowRule(dc, 1, l->ruleFrom, std::min(resolve(l->ruleTo, last), last));

    page.PrintTableCell(dc, 0, 0, "No", kPlainCentre, 0, 0);
    page.PrintTableCell(dc, 1, 0, "形鋼名", kPlainCentre, 0, 0);
    page.PrintTableCell(dc, 2, 0, "断面寸法", kPlainCentre, 0, 0);
    page.PrintTableCell(dc, 2, 1, "H×B×t_1`×t_2", kMarkupCentre, 0, 0);
    page.PrintTableCell(dc, 2, 2, UnitLabelMillimetre(0), kPlainCentre, 0, 0);
    for (int r = 0; r < kHeaderRows; ++r) {
        for (int j = 0; j < *columns; ++j) {
            const std::string text = textAt(headers, static_cast<long>(r) * *columns + j);
            if (text.empty())
                continue;
            const int column = j + kFixedColumns;
            int spanTo = 0;
            if (r == 0 && column == l->spanFrom)
                spanTo = std::min(resolve(l->spanTo, lastInner), lastInner);
            page.PrintTableCell(dc, column, r, text, kMarkupCentre, spanTo, 0);
        }
    }
    return true;
}

void printMemberRow(Device& dc, CPrintPage& page, int m, std::string_view name, double H, double B, double t1,
                    double t2, SharedPrintSections::TextSpan cells, int columns) {
    const int row = m + kHeaderRows;
    page.PrintTableCell(dc, 0, row, CPrintPage::FormatPrintInt("%2d", m + 1), kPlainCentre, 0, 0);
    if (!name.empty())
        page.PrintTableCell(dc, 1, row, CPrintPage::FormatPrintString("%8s", name), kPlainCentre, 0, 0);
    page.PrintTableCell(dc, 2, row, FormatHSectionSize(H, B, t1, t2, 0), kPlainCentre, 0, 0);
    for (int j = 0; j < columns; ++j)
        page.PrintTableCell(dc, j + kFixedColumns, row, textAt(cells, static_cast<long>(m) * columns + j),
                            kPlainCentre, 0, 0);
}

} // namespace

std::span<const int> PrintMemberLayoutWidths(int layout) {
    const MemberLayout* l = findLayout(kMemberLayouts, layout);
    return l ? std::span<const int>(l->widths.w.data(), static_cast<size_t>(l->widths.count)) : std::span<const int>();
}

std::span<const int> PrintValueLayoutWidths(int layout) {
    const ValueLayout* l = findLayout(kValueLayouts, layout);
    return l ? std::span<const int>(l->widths.w.data(), static_cast<size_t>(l->widths.count)) : std::span<const int>();
}

bool SharedPrintSections::numbered(bool subsection) const {
    const SOutputItemSelection& s = m_document.m_itemSelection[currentCheck()];
    return (subsection ? s.subsectionNumbers : s.sectionNumbers) != 0;
}

void SharedPrintSections::PrintSectionTitle(Device& dc, CPrintPage& page, int* y, std::string_view text,
                                            int index) const {
    std::string line = numbered(false) ? std::string(ReportSectionNumber(index)) : std::string("　");
    line += "．";
    line += text;
    page.PrintHeadingText(dc, y, line, 1);
}

void SharedPrintSections::PrintSubsectionTitle(Device& dc, CPrintPage& page, int* y, std::string_view text,
                                               int index, int lines) const {
    std::string line = "（";
    line += numbered(true) ? std::string(ReportSectionNumber(index)) : std::string("　");
    line += "）";
    line += text;
    page.PrintHeadingText(dc, y, line, lines);
}

void SharedPrintSections::PrintCheckTitle(Device& dc, CPrintPage& page, int* y) const {
    const int check = currentCheck();
    // The bolt chapter is titled in full-width katakana, not the table's text.
    std::string title = check == kCheckBolt ? std::string("ボルトの設計")
                                            : std::string(LoadStringRing(kCheckTitleBase + static_cast<unsigned>(check)));
    if (m_document.m_viewerOutput != 0) {
        const int ordinal = m_document.GetCheckOrdinal();
        std::string line = m_document.m_headingPrefix;
        line += ordinal < 0 ? std::string("  ") : std::string(ReportSectionNumber(ordinal));
        line += "．";
        line += title;
        title = std::move(line);
    }
    page.PrintLargeHeading(dc, y, title, 2);
}

void SharedPrintSections::PrintMemberTable(Device& dc, CPrintPage& page, int x, int* y, int count, TextSpan headers,
                                           std::span<const SMemberSection> members, TextSpan cells, int columns,
                                           int layout) const {
    count = std::clamp(count, 0, static_cast<int>(members.size()));
    if (!beginMemberGrid(dc, page, x, y, layout, count, headers, &columns))
        return;
    for (int m = 0; m < count; ++m) {
        const SMemberSection& s = members[static_cast<size_t>(m)];
        printMemberRow(dc, page, m, sectionName(s.shapeType), s.H, s.B, s.t1, s.t2, cells, columns);
    }
}

void SharedPrintSections::PrintMemberListTable(Device& dc, CPrintPage& page, int x, int* y, int count,
                                               TextSpan headers, std::span<const SSelfWeightEntry> entries,
                                               TextSpan cells, int columns, int layout) const {
    count = std::clamp(count, 0, static_cast<int>(entries.size()));
    if (!beginMemberGrid(dc, page, x, y, layout, count, headers, &columns))
        return;
    for (int m = 0; m < count; ++m) {
        const SSelfWeightEntry& e = entries[static_cast<size_t>(m)];
        // The stored name is CP932 bytes without a terminator; an empty one
        // still pads to eight cells.
        const std::string name = CPrintPage::FormatPrintString("%8s", halvane::text::recordText(sectionNameText(e)));
        page.PrintTableCell(dc, 1, m + kHeaderRows, name, kPlainCentre, 0, 0);
        printMemberRow(dc, page, m, {}, e.H, e.B, e.t1, e.t2, cells, columns);
    }
}

void SharedPrintSections::PrintValueTable(Device& dc, CPrintPage& page, int x, int* y, int rows, TextSpan headers,
                                          TextSpan cells, int columns, int layout, int headerRows) const {
    const ValueLayout* l = findLayout(kValueLayouts, layout);
    assert(l != nullptr && "value table layout without widths");
    if (l == nullptr)
        return;
    rows = std::max(rows, 0);
    headerRows = std::max(headerRows, 1);
    columns = std::clamp(columns, 0, l->widths.count - 1);
    const int tableRows = headerRows + rows;
    page.BeginTable(dc, x, y, l->widths.w.data(), columns + 1, tableRows, 1);

    constexpr int kJoinedLayout = 2;   // its loading range heads two columns
    for (int c = 1; c <= columns; ++c)
        page.DrawTableColumnRule(dc, c, layout == kJoinedLayout && c == 5 ? 1 : -1, -1);
    page.DrawTableRowRule(dc, headerRows, -1, -1);
    const bool sumRow = layout == 0 || layout >= 30;
    if (sumRow)
        page.DrawTableRowRule(dc, tableRows - 1, -1, -1);
    if (layout == kJoinedLayout)
        page.DrawTableRowRule(dc, 1, 4, std::min(6, columns + 1));

    page.PrintTableCell(dc, 0, 0, "No", kPlainCentre, 0, 0);
    for (int r = 0; r < headerRows; ++r) {
        for (int j = 0; j < columns; ++j) {
            const std::string text = textAt(headers, static_cast<long>(r) * columns + j);
            if (layout == kJoinedLayout && r == 0 && j == 3) {
                page.PrintTableCell(dc, 4, 0, text, kMarkupCentre, std::min(5, columns), 0);
                continue;
            }
            if (!text.empty())
                page.PrintTableCell(dc, j + 1, r, text, kMarkupCentre, 0, 0);
        }
    }

    // Layout 44 continues a list whose first 26 rows another table drew.
    constexpr int kContinued = 44;
    constexpr int kContinuedFirst = 27;
    for (int r = headerRows; r < tableRows; ++r) {
        const int i = r - headerRows;
        const std::string label = sumRow && r == tableRows - 1
                                      ? std::string("Σ")
                                      : CPrintPage::FormatPrintInt("%2d", layout == kContinued ? i + kContinuedFirst
                                                                                               : i + 1);
        page.PrintTableCell(dc, 0, r, label, kPlainCentre, 0, 0);
        for (int j = 0; j < columns; ++j)
            page.PrintTableCell(dc, j + 1, r, textAt(cells, static_cast<long>(i) * columns + j), kPlainCentre, 0, 0);
    }
}

void SharedPrintSections::PrintSectionDimensionLegend(Device& dc, CPrintPage& page, int x1, int x2, int* y) const {
    static constexpr const char* kLines[4][2] = {
        {"H", "：桁高"}, {"B", "：フランジ幅"}, {"t_1", "：ウェブ厚"}, {"t_2", "：フランジ厚"}};
    for (const auto& line : kLines) {
        int sx = x1;
        int ty = *y;
        page.PrintMarkupText(dc, &sx, &ty, line[0], 0, 1, 0);
        const std::string text = std::string(line[1]) + "`" + UnitLabelMillimetre(1);
        int tx = x2;
        page.PrintMarkupText(dc, &tx, y, text.c_str(), 1, 1, 0);
    }
}

void SharedPrintSections::PrintSteelGradeLegend(Device& dc, CPrintPage& page, int x1, int x2, int x3,
                                                int* y) const {
    static constexpr const char* kGrades[4] = {"：SS400 SM400 SMA400W", "：SM490", "：SM490Y SM520 SMA490W",
                                               "：SM570 SMA570W"};
    for (int g = 0; g < 4; ++g) {
        int ty = *y;
        if (g == 0)
            page.PrintText(dc, x1, &ty, "鋼種", 0);
        page.PrintText(dc, x2, &ty, CPrintPage::FormatPrintInteger(g + 1), 0);
        page.PrintText(dc, x3, y, kGrades[g], 1);
    }
}

void SharedPrintSections::PrintBucklingLengths(Device& dc, CPrintPage& page, int x, int* y) const {
    constexpr int kValueColumn = 32;
    const int check = currentCheck();
    const SCheckAllowables& a = g_CheckAllowables[check];
    const bool si = g_UnitSystem == 1;
    // Lengths are stored in mm; the conventional report shows cm.
    auto length = [si](double mm) { return si ? plainNumber("%5.0lf mm", mm) : plainNumber("%6.1lf cm", mm * 0.1); };
    const char* label = "フランジ固定点間距離";
    if (check == kCheckBracing)
        label = "骨組み長";
    else if (check == kCheckHorizontalTie)
        label = "有効座屈長";
    const int vx = page.GetColumnX(kValueColumn);
    auto line = [&](const char* text, const std::string& value, int lines) {
        int ty = *y;
        page.PrintText(dc, x, &ty, text, 0);
        page.PrintText(dc, vx, y, value, lines);
    };
    line(label, length(a.flangeFixingDistance), 1);
    if (check == kCheckPile)
        line("有効座屈長", length(a.bucklingLength), 1);
    line("割増し係数", plainNumber(si ? "%5.2lf" : "%6.2lf", a.increaseFactor), 2);
}

// One allowable-stress table: the symbols and allowable indexes of its
// stress columns and its layouts with and without the grade column. A null
// symbol is chosen by check (σ_ca / σ_ta) or by the pair kind.
struct SharedPrintSections::StressColumns {
    int count;
    const char* symbols[4];
    int allowable[4];
    int layoutWithGrade;
    int layoutWithoutGrade;
};

namespace {
using StressColumns = SharedPrintSections::StressColumns;
constexpr StressColumns kSingle{1, {nullptr}, {0}, 2, 3};
constexpr StressColumns kPair{2, {nullptr, nullptr}, {0, 1}, 7, 6};
constexpr StressColumns kPileAxial{4, {"σ_caz", "σ_bao", "σ_eaz", "σ_cal"}, {0, 1, 2, 3}, 13, 12};
constexpr StressColumns kPileBending{3, {"σ_caz", "σ_bao", "σ_bagy"}, {0, 1, 5}, 13, 12};
constexpr StressColumns kPileEuler{3, {"σ_eay", "σ_eaz", "σ_cal"}, {4, 2, 3}, 13, 12};
constexpr int kSingleKind = -1;

std::string stressSymbol(const StressColumns& t, int i, int pair) {
    if (t.symbols[i] != nullptr)
        return t.symbols[i];
    if (pair == kSingleKind) {
        // A bracing designed as a tension member is checked in tension.
        const bool tension = currentCheck() == kCheckBracing && g_BracingData.memberForceKind == 0;
        return tension ? "σ_ta" : "σ_ca";
    }
    if (pair == 0)
        return i == 0 ? "σ_a" : "τ_a";
    return i == 0 ? "σ_ca" : "σ_ba";
}
} // namespace

void SharedPrintSections::printStressTable(Device& dc, CPrintPage& page, int x, int* y, const StressColumns& t,
                                           bool withGrade, int pair) const {
    const int check = currentCheck();
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    const SCheckAllowables& a = g_CheckAllowables[check];
    const int first = withGrade ? 1 : 0;
    const int columns = t.count + first;
    std::vector<std::string> headers(static_cast<size_t>(kHeaderRows * columns));
    if (withGrade)
        headers[0] = "鋼種";
    headers[static_cast<size_t>(first)] = "許容応力度";
    for (int i = 0; i < t.count; ++i) {
        headers[static_cast<size_t>(columns + first + i)] = stressSymbol(t, i, pair);
        headers[static_cast<size_t>(2 * columns + first + i)] = UnitLabelStress(0);
    }
    std::vector<std::string> cells(static_cast<size_t>(count * columns));
    for (int m = 0; m < count; ++m) {
        const size_t row = static_cast<size_t>(m * columns);
        if (withGrade)
            cells[row] = CPrintPage::FormatPrintInt("%2d", a.steelGrade[m] + 1);
        for (int i = 0; i < t.count; ++i)
            cells[row + static_cast<size_t>(first + i)] = FormatStressValue(a.allowable[m][t.allowable[i]], 0);
    }
    PrintMemberTable(dc, page, x, y, count, headers, g_CheckMembers[check], cells, columns,
                     withGrade ? t.layoutWithGrade : t.layoutWithoutGrade);
    page.AdvanceLines(y, 1);
}

void SharedPrintSections::PrintAllowableStressTable(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kSingle, true, kSingleKind);
}
void SharedPrintSections::PrintAllowableStressTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kSingle, false, kSingleKind);
}
void SharedPrintSections::PrintBeamAllowableTable(Device& dc, CPrintPage& page, int x, int* y, int pair) const {
    printStressTable(dc, page, x, y, kPair, true, pair == 1 ? 1 : 0);
}
void SharedPrintSections::PrintBeamAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y,
                                                         int pair) const {
    printStressTable(dc, page, x, y, kPair, false, pair == 1 ? 1 : 0);
}
void SharedPrintSections::PrintPileAxialAllowableTable(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kPileAxial, true, kSingleKind);
}
void SharedPrintSections::PrintPileAxialAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kPileAxial, false, kSingleKind);
}
void SharedPrintSections::PrintPileBendingAllowableTable(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kPileBending, true, kSingleKind);
}
void SharedPrintSections::PrintPileBendingAllowableTableNoGrade(Device& dc, CPrintPage& page, int x,
                                                                int* y) const {
    printStressTable(dc, page, x, y, kPileBending, false, kSingleKind);
}
void SharedPrintSections::PrintPileEulerStressTable(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kPileEuler, true, kSingleKind);
}
void SharedPrintSections::PrintPileEulerStressTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const {
    printStressTable(dc, page, x, y, kPileEuler, false, kSingleKind);
}

std::string& SharedPrintSections::FormatCheckedMemberCaption(std::string& out, int member, int style) const {
    // One caption for the printed page and the viewer document.
    ::FormatCheckedMemberCaption(out, member, style);
    return out;
}
