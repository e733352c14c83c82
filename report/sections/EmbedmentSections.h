#pragma once
// The required-embedment chapter (design check 4, items 500 to 506) and the
// bearing verdict that the pile chapter repeats as item 607: title, design
// condition, pile members with their dimensions, and the table of embedment
// lengths with ultimate and allowable bearing capacity and OK/OUT.
//
// Every writer reads g_CurrentCheck (4 or 5), which the dispatcher sets to
// the item's check. Word 1: section number low, subsection number high;
// word 2: trailing-blank flag low.

#include "content/sections/BearingVerdict.h"
#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class EmbedmentSections {
public:
    explicit EmbedmentSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteEmbedmentTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteEmbedmentConditions(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteEmbedmentMembers(CMirelFile& file, int* work, int word1, int word2) const;
    // Item 506 in check 4 (the required length), item 607 in check 5 (the
    // given length).
    void WriteRequiredEmbedment(CMirelFile& file, int* work, int word1, int word2) const;

    // The pile dimensions D (both axes when the pile is designed about both),
    // A_p and U of the current check's members, then one blank line. Also
    // the member section of the pile chapter writes it.
    void WritePileDimensions(CMirelFile& file, int margin, int* work) const;

private:
    SharedSections m_shared;
};

// Plugs items 500 to 502, 505, 506 and 607 into the dispatcher.
void RegisterEmbedmentSections(ReportOutput& report);
