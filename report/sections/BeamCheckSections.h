#pragma once
// The beam-check chapters of the floor system and the main girder (items 100
// to 122), whose shape, member, allowable-stress, load-list, arbitrary-load,
// condition, stress and deflection sections the girder support and the
// intermediate piles reuse (items 201-203, 206-208, 222, 301, 304-306).
// Every writer reads g_CurrentCheck, which the dispatcher sets to the
// item's check. Word 1: section index low, subsection index high; word 2:
// trailing-blank flag low, case high (0 bending moment, 1 shear force).

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class BeamCheckSections {
public:
    explicit BeamCheckSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteBeamCheckTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteStructureShape(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteMemberProperties(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteAllowableStress(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteLoadHeading(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteDeadLoad(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteLiveLoadList(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteFreeLoadTable(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteCalcConditions(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteMomentShearHeading(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteDeadLoadMomentShear(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteMaxMomentShear(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteStressCheck(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteStressTable(CMirelFile& file, int margin, int* work, int effect) const;
    void WriteDeflection(CMirelFile& file, int* work, int word1, int word2) const;

private:
    SharedSections m_shared;
};

// Plugs the writers of items 100 to 122 and their forwarders into the
// dispatcher.
void RegisterBeamCheckSections(ReportOutput& report);
