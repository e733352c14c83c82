#pragma once
// The headings and standard tables every printed section shares: numbered
// section and subsection titles, the design check's title, the member table
// with its column layouts and its self-weight variant, the numbered value
// table with an optional Σ row, the legends of section dimensions and steel
// grades, the buckling lengths and the ten allowable-stress tables of the
// members of g_CurrentCheck. They draw through the caller's page writer,
// advance the caller's y and keep no state. Titles, member tables and the
// allowable-stress tables are the content layer's
// (content/sections/SharedContent.h), drawn by the content painter.
//
// Header texts are row by row (header row r, column j at r * columns + j),
// cell texts as well; a text past the end of its span counts as empty.

#include <span>
#include <string>
#include <string_view>

class CPrintPage;
class ProjectDocument;
struct SMemberSection;
struct SSelfWeightEntry;
namespace halvane::draw {
class Device;
}

class SharedPrintSections {
public:
    using Device = halvane::draw::Device;
    using TextSpan = std::span<const std::string>;

    explicit SharedPrintSections(const ProjectDocument& document) : m_document(document) {}

    void PrintSectionTitle(Device& dc, CPrintPage& page, int* y, std::string_view text, int index) const;
    void PrintSubsectionTitle(Device& dc, CPrintPage& page, int* y, std::string_view text, int index,
                              int lines) const;
    void PrintCheckTitle(Device& dc, CPrintPage& page, int* y) const;

    // A layout outside the member or value layouts draws no table (and
    // asserts in a debug build): its rules would fall on another grid.
    void PrintMemberTable(Device& dc, CPrintPage& page, int x, int* y, int count, TextSpan headers,
                          std::span<const SMemberSection> members, TextSpan cells, int columns, int layout) const;
    void PrintMemberListTable(Device& dc, CPrintPage& page, int x, int* y, int count, TextSpan headers,
                              std::span<const SSelfWeightEntry> entries, TextSpan cells, int columns,
                              int layout) const;
    void PrintValueTable(Device& dc, CPrintPage& page, int x, int* y, int rows, TextSpan headers, TextSpan cells,
                         int columns, int layout, int headerRows) const;

    void PrintSectionDimensionLegend(Device& dc, CPrintPage& page, int x1, int x2, int* y) const;
    void PrintSteelGradeLegend(Device& dc, CPrintPage& page, int x1, int x2, int x3, int* y) const;
    void PrintBucklingLengths(Device& dc, CPrintPage& page, int x, int* y) const;

    void PrintAllowableStressTable(Device& dc, CPrintPage& page, int x, int* y) const;
    void PrintAllowableStressTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const;
    // pair 0: σ_a, τ_a; 1: σ_ca, σ_ba.
    void PrintBeamAllowableTable(Device& dc, CPrintPage& page, int x, int* y, int pair) const;
    void PrintBeamAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y, int pair) const;
    void PrintPileAxialAllowableTable(Device& dc, CPrintPage& page, int x, int* y) const;
    void PrintPileAxialAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const;
    void PrintPileBendingAllowableTable(Device& dc, CPrintPage& page, int x, int* y) const;
    void PrintPileBendingAllowableTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const;
    void PrintPileEulerStressTable(Device& dc, CPrintPage& page, int x, int* y) const;
    void PrintPileEulerStressTableNoGrade(Device& dc, CPrintPage& page, int x, int* y) const;

    // style 0 "　検討部材：…", 1 "　１）…"; any other style an empty caption.
    std::string& FormatCheckedMemberCaption(std::string& out, int member, int style) const;

private:
    const ProjectDocument& m_document;
};

// The value layouts' column widths in half-width characters; empty for a
// layout no table has.
std::span<const int> PrintValueLayoutWidths(int layout);
