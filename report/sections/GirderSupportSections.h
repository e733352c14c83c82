#pragma once
// The chapter of the girder support (check 2): title, load heading, dead load
// with the self weights and handrail loads, the main-girder reactions it
// carries (entered, or from the dead loads), the self-weight and total forces
// per girder support, and the live-load cases on the girder-support beam
// (item 24) with their results list (item 98); item 28 when every main girder
// stands on a pile. The dead-load and dead-load reaction writers (items 205
// and 210) also serve the intermediate piles (items 303 and 350) and read
// g_CurrentCheck.
//
// Word 1: section index low, subsection index high; word 2: trailing-blank
// flag low, case high (0 bending moment, 1 shear force). Items 24, 28 and 98
// take the words of the live-load cases (see the methods).

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class GirderSupportSections {
public:
    explicit GirderSupportSections(const ProjectDocument& document) : m_document(document), m_shared(document) {}

    void WriteGirderSupportTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteGirderSupportLoadHeading(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteGirderSupportDeadLoad(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteMainGirderReactionTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteDeadLoadReaction(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteGirderSupportMomentShearHeading(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteGirderSupportSelfWeightForces(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteGirderSupportForceTotal(CMirelFile& file, int* work, int word1, int word2) const;

    // One row per main girder: 9 columns, or 13 after a page break with the
    // handrail loads.
    void WriteDeadLoadReactionTable(CMirelFile& file, int margin, int* work) const;
    // The entered reaction of every main girder for effect 0 or 1.
    void WriteReactionByGirderTable(CMirelFile& file, int tableMargin, int legendMargin, int* work,
                                    int effect) const;

    // Item 28. Word 2: trailing blank; word 4: - / subsection number.
    void WriteGirderSupportNoMoment(CMirelFile& file, int* work, const int* words) const;
    // Item 24. Word 1: entry number / effect; word 2: trailing blank; word 3:
    // member / direction; word 4: listing kind (1-16) / subsection number.
    void WriteGirderSupportMomentShear(CMirelFile& file, int* work, const int* words) const;
    // Item 98. Word 1: number index / effect; word 2: trailing blank; word 3:
    // 0 formats the values as moments, else as forces.
    void WriteGirderSupportResultList(CMirelFile& file, int* work, const int* words) const;

private:
    const ProjectDocument& m_document;
    SharedSections m_shared;
};

// Plugs the writers of the girder-support chapter into the dispatcher.
void RegisterGirderSupportSections(ReportOutput& report);
