#pragma once
// The arbitrary-load table of the beam checks (item 107), which the girder
// support and the intermediate piles reuse (items 207 and 305). The other
// items of the beam-check chapters are report content
// (content/sections/BeamCheckContent.h). The writer reads g_CurrentCheck,
// which the dispatcher sets to the item's check. Word 1: subsection index
// high; word 2: trailing-blank flag low.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class BeamCheckSections {
public:
    explicit BeamCheckSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteFreeLoadTable(CMirelFile& file, int* work, int word1, int word2) const;

private:
    SharedSections m_shared;
};

// Plugs the writer of items 107, 207 and 305 into the dispatcher.
void RegisterBeamCheckSections(ReportOutput& report);
