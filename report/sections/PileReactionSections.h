#pragma once
// What remains of the intermediate-pile chapter (check 3) as a viewer
// writer: the chapter titles of both (items 200 and 300) and the live-load
// results list of the piles' reaction (item 311). The
// chapter's other items are report content
// (content/sections/PileReactionContent.h, GirderSupportContent.h).
//
// Word 1: subsection index high; word 2: trailing-blank flag low.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class PileReactionSections {
public:
    explicit PileReactionSections(const ProjectDocument& document) : m_document(document), m_shared(document) {}

    // Items 200 and 300: the title of the current check.
    void WriteCheckTitle(CMirelFile& file, int* work, int word1, int word2) const;
    // The live-load results list for the pile reaction (case 2).
    void WritePileLiveSummary(CMirelFile& file, int* work, int word1, int word2) const;

private:
    const ProjectDocument& m_document;
    SharedSections m_shared;
};

// Plugs the writers of the intermediate-pile chapter into the dispatcher.
void RegisterPileReactionSections(ReportOutput& report);
