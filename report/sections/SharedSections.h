#pragma once
// The headings and standard tables that report sections of every design
// check share: chapter, section and numbered sub-headings; the table of
// members to check (number, section name, section size, values), the numbered
// value table and the member table of the dead-load lists; the legends of the
// section dimensions and steel grades; and the allowable-stress blocks of the
// members to check (buckling lengths and the five table variants).
//
// Header texts are given row by row: the text of header row g and value
// column j is element columns * g + j. Value texts are row by row as well.
// A text past the end of a span counts as empty, so a short array never reads
// outside itself. The work pointer of the dispatcher is passed along and not
// used. All but the value table are the content layer's
// (content/sections/SharedContent.h), written through the content writer.

#include "content/sections/SharedContent.h"

#include <span>
#include <string>
#include <string_view>

class CMirelFile;
class ProjectDocument;
struct SMemberSection;
struct SSelfWeightEntry;

using TextSpan = std::span<const std::string>;

class SharedSections {
public:
    explicit SharedSections(const ProjectDocument& document) : m_document(document) {}

    // Heading level 1 with the title of g_CurrentCheck.
    void WriteCheckTitle(CMirelFile& file, int* work) const;
    void WriteSectionTitle(CMirelFile& file, int* work, std::string_view text) const;
    // "（１）text" when the current check numbers its sub-sections, else
    // "（　）text"; at margin 6.
    void WriteSubsectionTitle(CMirelFile& file, int* work, std::string_view text, int number) const;

    void WriteMemberTable(CMirelFile& file, int margin, int* work, int count, TextSpan headers,
                          std::span<const SMemberSection> members, TextSpan values, int columns, int layout) const;
    void WriteValueTable(CMirelFile& file, int margin, int* work, int rows, TextSpan headers, TextSpan values,
                         int columns, int layout, int headerRows) const;
    void WriteMemberListTable(CMirelFile& file, int margin, int* work, int count, TextSpan headers,
                              std::span<const SSelfWeightEntry> entries, TextSpan values, int columns,
                              int layout) const;
    void WriteSectionDimensionLegend(CMirelFile& file, int margin, int column, int* work) const;

    // Allowable stresses of the members of g_CurrentCheck.
    void WriteSteelGradeLegend(CMirelFile& file, int margin, int column2, int column3, int* work) const;
    void WriteBucklingLengths(CMirelFile& file, int margin, int* work) const;
    void WriteAllowableStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteInputAllowableStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteColumnAllowableStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteInputColumnAllowableStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteBiaxialAllowableStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteInputBiaxialAllowableStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteEulerStressTable(CMirelFile& file, int margin, int* work) const;
    void WriteInputEulerStressTable(CMirelFile& file, int margin, int* work) const;
    // mode 0 the beam checks (σa, τa), 1 the pile (σca, σba).
    void WriteAllowableStressPairTable(CMirelFile& file, int margin, int* work, int mode) const;
    void WriteInputAllowableStressPairTable(CMirelFile& file, int margin, int* work, int mode) const;

private:
    const ProjectDocument& m_document;
};

