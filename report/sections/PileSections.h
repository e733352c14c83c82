#pragma once
// The pile chapter (design check 5) as the viewer still writes it: the
// lateral analysis: k_H from the soil (608) and the maximum moment with the
// pile-head and ground-surface displacements (609); and the combined stress
// check per member (610). Its other items are content builders
// (content/sections/PileContent.h); the bearing items 604, 605, 607 and 555
// are the embedment and bearing sections'.
//
// Everything is read from the pile results as the engine left them; nothing
// is computed again here. A member whose lateral analysis found no solution
// shows "----" for its lateral values and "OUT" in its stress check.
//
// Words: word 1 section number low, subsection number or member index high;
// word 2 trailing-blank flag low, axis high (608, 609).

#include "content/sections/PileContent.h"
#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class PileSections {
public:
    explicit PileSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteSubgradeReaction(CMirelFile& file, int* work, int word1, int word2) const;
    void WritePileHeadMoment(CMirelFile& file, int* work, int word1, int word2) const;
    void WritePileStressCheck(CMirelFile& file, int* work, int word1, int word2) const;

    // Tables of item 609 for axis 0 or 1, and the formulas under them.
    void WriteSemiInfinitePileTable(CMirelFile& file, int margin, int* work, int axis) const;
    void WriteIntegrationConstants(CMirelFile& file, int margin, int* work, int axis) const;
    void WriteFinitePileTable(CMirelFile& file, int margin, int* work, int axis) const;
    void WriteSemiInfinitePileFormulas(CMirelFile& file, int margin, int symbolColumn, int textColumn) const;
    void WriteFinitePileFormulas(CMirelFile& file, int margin, int symbolColumn, int textColumn) const;

private:
    void writeHeadMomentInputs(CMirelFile& file, int axis, int lines) const;

    SharedSections m_shared;
};

// Plugs items 608 to 610 into the dispatcher.
void RegisterPileSections(ReportOutput& report);
