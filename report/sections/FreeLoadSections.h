#pragma once
// The arbitrary-load sections of the floor system and the main girder: how
// each load type (concentrated, uniform, varying across, varying along)
// makes the largest bending moment or shear force of a member, then the sum
// over the types. Item 90 the floor system; items 91 and 92 the main girder,
// first across the girders (the reaction of the governing girder), then
// along it.
//
// Words: 1 subsection number / case (0 moment, 1 shear); 2 trailing blank /
// member; 3 load part (0-3, 4 the total) / running entry counter; 4 entry
// number within the member (items 90 and 91).

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class FreeLoadSections {
public:
    explicit FreeLoadSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteFloorFreeLoadMomentShear(CMirelFile& file, int* work, const int* words) const;
    void WriteMainGirderFreeReaction(CMirelFile& file, int* work, const int* words) const;
    void WriteMainGirderFreeMomentShear(CMirelFile& file, int* work, const int* words) const;

private:
    SharedSections m_shared;
};

// Plugs items 90 to 92 into the dispatcher.
void RegisterFreeLoadSections(ReportOutput& report);
