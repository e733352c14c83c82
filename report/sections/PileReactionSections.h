#pragma once
// The chapter of the maximum reaction of the intermediate piles (check 3):
// title, load heading, dead load (the girder-support writer with check 3),
// the heading of the maximum reaction, its dead-load part (main-girder
// reactions, the share through the pile's influence line, the girder
// support's own weight, their total), the live-load results list and the
// summary R_d, R_l, R_i, R_max.
//
// Word 1: section index low, subsection index high; word 2: trailing-blank
// flag low. Items 350 to 353 carry their part index in word 1.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class PileReactionSections {
public:
    explicit PileReactionSections(const ProjectDocument& document) : m_document(document), m_shared(document) {}

    void WritePileReactionTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WritePileReactionDeadLoad(CMirelFile& file, int* work, int word1, int word2) const;
    // The live-load results list for the pile reaction (case 2).
    void WritePileLiveSummary(CMirelFile& file, int* work, int word1, int word2) const;
    void WritePileDeadLoadReaction(CMirelFile& file, int* work, int word1, int word2) const;
    void WritePileDeadReactionMisc(CMirelFile& file, int* work, int word1, int word2) const;
    void WritePileDeadReactionSelfWeight(CMirelFile& file, int* work, int word1, int word2) const;

private:
    const ProjectDocument& m_document;
    SharedSections m_shared;
};

// Plugs the writers of the intermediate-pile chapter into the dispatcher.
void RegisterPileReactionSections(ReportOutput& report);
