#pragma once
// The main-girder reaction sections of the girder support (check 2) and the
// intermediate piles (check 3): how each live-load case and each type of
// arbitrary load is shared over the main girders (influence figure and
// per-girder table), the governing girder along its spans, and for the piles
// the pile reaction.
//
// Items: 25 the reactions of the governing cases; 26 and 31 the influence
// values; 27 and 32 the N-th girder; 33 and 34 the pile's girder reactions
// and maximum reaction; 35 to 39 the same for the arbitrary loads.

#include "report/sections/LiveLoadSections.h"
#include "report/sections/SharedSections.h"

class CMirelFile;
class LineCounters;
class ProjectDocument;
class ReportOutput;

class ReactionSections {
public:
    ReactionSections(const ProjectDocument& document, const LineCounters& counters)
        : m_shared(document), m_live(document), m_counters(counters) {}

    void WriteMainGirderReactionSummary(CMirelFile& file, int* work, const int* words) const;
    void WriteLiveReactionInfluence(CMirelFile& file, int* work, const int* words) const;
    void WritePileLiveReactionInfluence(CMirelFile& file, int* work, const int* words) const;
    void WriteLiveReactionTable(CMirelFile& file, int* work, const int* words) const;
    void WritePileMaxReactionLive(CMirelFile& file, int* work, const int* words) const;
    // kind 0-11, or 20 + kind for the pile's girder reactions (item 33).
    void WriteLiveReactionPerGirderTable(CMirelFile& file, int margin, int* work, int kind, int effect,
                                         int direction, int part) const;

    void WriteLiveReactionNthGirder(CMirelFile& file, int* work, const int* words) const;
    void WritePileLiveReactionNthGirder(CMirelFile& file, int* work, const int* words) const;
    void WriteReactionConcentratedDetail(CMirelFile& file, int* work, int kind, int direction, int effect,
                                         int part) const;
    void WriteReactionDistributedDetail(CMirelFile& file, int* work, int kind, int direction, int effect,
                                        int part) const;
    void WriteReactionTrapezoidDetail(CMirelFile& file, int* work, int kind, int direction, int effect,
                                      int part) const;

    void WriteFreeReactionInfluence(CMirelFile& file, int* work, const int* words) const;
    void WriteFreeReactionTable(CMirelFile& file, int* work, const int* words) const;
    void WritePileMaxReactionFree(CMirelFile& file, int* work, const int* words) const;
    void WriteFreeReactionNthGirder(CMirelFile& file, int* work, const int* words) const;
    void WriteFreeLoadListTable(CMirelFile& file, int margin, int* work, int type, int effect) const;
    // values: one per main girder; header 0 "P", 1 "Q", 2 "P@_{l}".
    void WriteReactionPerGirderTable(CMirelFile& file, int margin, int* work, const double* values,
                                     int header) const;

private:
    SharedSections m_shared;
    LiveLoadSections m_live;
    const LineCounters& m_counters;
};

// Plugs items 25 to 39 into the dispatcher.
void RegisterReactionSections(ReportOutput& report);
