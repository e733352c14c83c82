#pragma once
// The live-load pieces the intermediate piles' section still writes itself:
// the case caption, the heading of a run of cases and the results list of
// the live loads. The floor system's and the main girder's cases are report
// content (content/sections/LiveLoadContent.h, GirderLiveContent.h).
//
// Listing kinds 1 to 16 number the live-load entries of a chapter: 1 to 9
// the T loads and cranes (LiveLoadKind 0 to 8), 10/11, 12/13 and 14/15 the
// two components of the old, A and B L loads, 16 the arbitrary loads.

#include "report/sections/SharedSections.h"

#include <string>

class CMirelFile;
class ProjectDocument;

class LiveLoadSections {
public:
    explicit LiveLoadSections(const ProjectDocument& document) : m_document(document), m_shared(document) {}

    // The caption at margin 6; effect and caption mode do not change it.
    void WriteLoadCaseCaption(CMirelFile& file, int* work, int listingKind, int number, int direction, int effect,
                              int mode) const;
    // Word 1: load counter / effect; word 3: member index; word 4: - /
    // subsection number; word 5: member-block counter.
    void WriteLiveMomentShearHeading(CMirelFile& file, int* work, const int* words) const;
    // Word 1: subsection number / effect; word 2: trailing blank / member.
    void WriteLiveSummary(CMirelFile& file, int* work, int word1, int word2) const;

private:
    const ProjectDocument& m_document;
    SharedSections m_shared;
};
