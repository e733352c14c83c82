#pragma once
// The live-load sections of the floor system and the main girder: the case
// caption, the heading of a run of cases (item 20), the floor-system case
// (item 21), the main girder's reaction and section force of a case (items
// 22 and 23) and the results list of the live loads (item 99).
//
// Listing kinds 1 to 16 number the live-load entries of a chapter: 1 to 9
// the T loads and cranes (LiveLoadKind 0 to 8), 10/11, 12/13 and 14/15 the
// two components of the old, A and B L loads, 16 the arbitrary loads.

#include "content/sections/LoadCaseCaption.h"
#include "report/sections/SharedSections.h"

#include <string>

class CMirelFile;
class ProjectDocument;
class ReportOutput;


// The deck-plate sums of the old L load between its two floor-system
// entries: total, line-load part, uniform-load part.
extern double g_FloorLLoadSums[3];

// a c / b, or 0 when |b| is below 0.00001.
double SafeMulDiv(double a, double b, double c);

class LiveLoadSections {
public:
    explicit LiveLoadSections(const ProjectDocument& document) : m_shared(document) {}

    // The caption at margin 6; effect and caption mode do not change it.
    void WriteLoadCaseCaption(CMirelFile& file, int* work, int listingKind, int number, int direction, int effect,
                              int mode) const;
    // Word 1: load counter / effect; word 3: member index; word 4: - /
    // subsection number; word 5: member-block counter.
    void WriteLiveMomentShearHeading(CMirelFile& file, int* work, const int* words) const;
    // Word 1: subsection number / effect; word 2: trailing blank / member.
    void WriteLiveSummary(CMirelFile& file, int* work, int word1, int word2) const;

    // Item 21. Word 1: load counter / effect; word 2: trailing blank / extra
    // flag; word 3: member / direction; word 4: listing kind / subsection;
    // word 5: member-block counter.
    void WriteLiveMomentShear(CMirelFile& file, int* work, const int* words) const;
    // The loading-position table of a floor-system case; table kinds 1-13
    // (1-10 the listing kinds, 11 the old L load's uniform part, 12 and 13
    // the A and B L loads).
    void WriteLiveLoadPositions(CMirelFile& file, int margin, int* work, int member, int tableKind, int direction,
                                int extra, int effect) const;
    // Its legend and formulas.
    void WriteLiveForceFormulas(CMirelFile& file, int symbolColumn, int textColumn, int* work, int member,
                                int tableKind, int direction, int extra, int effect, int loadCounter) const;

    // Items 22 and 23, with the words of item 21 (item 23 reads four).
    void WriteMainGirderLiveReaction(CMirelFile& file, int* work, const int* words) const;
    void WriteMainGirderLiveMomentShear(CMirelFile& file, int* work, const int* words) const;
    // The sum lines M_l = M_l1 + M_l2; sums: total, first part, second part.
    void WriteLiveForceSum(CMirelFile& file, int margin, int column, int* work, int effect,
                           const double* sums) const;
    // The increase-factor lines M_l = ΣM_li k.
    void WriteLiveForceFactorLines(CMirelFile& file, int margin, int column, int* work, int effect,
                                   double sumBefore, double value, double k) const;

private:
    SharedSections m_shared;
};

// Plugs items 20 to 23 and 99 into the dispatcher.
void RegisterLiveLoadSections(ReportOutput& report);
