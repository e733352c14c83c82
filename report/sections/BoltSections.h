#pragma once
// The bolt chapter (design check 8, items 900 to 902): title, bearing stress
// and shear stress of the bolts of each member with OK/OUT.
//
// Words: word 2 trailing-blank flag low.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class BoltSections {
public:
    explicit BoltSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteBoltTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBoltBearingStress(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBoltShearStress(CMirelFile& file, int* work, int word1, int word2) const;

private:
    SharedSections m_shared;
};

// The OK/OUT cells of member m: a loaded member without bolts is "OUT"
// although its stresses compute as 0, as the check state counts it.
const char* BoltBearingVerdictText(int member);
const char* BoltShearVerdictText(int member);

// Plugs items 900 to 902 into the dispatcher.
void RegisterBoltSections(ReportOutput& report);
