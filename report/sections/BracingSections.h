#pragma once
// The bracing chapter (design check 6: items 800, 801, 802, 703, 803, 804)
// and the horizontal-tie chapter (check 7: items 800 to 804): title,
// members, allowable stress, the force in one bracing member, the axial
// stress and the slenderness, each member with OK/OUT. The writers read
// g_CurrentCheck for the texts and values of bracing or ties; a bracing
// designed as a tension member takes the tension texts.
//
// Words: word 1 subsection index high (801); word 2 trailing-blank flag low.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class BracingSections {
public:
    explicit BracingSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteBraceTitle(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBraceMemberSpecs(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBraceAllowableStress(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBraceForce(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBraceAxialStress(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteBraceSlenderness(CMirelFile& file, int* work, int word1, int word2) const;

private:
    SharedSections m_shared;
};

// The OK/OUT cells of items 803 and 804 for member m of the current check
// (6 or 7); "OUT" outside those checks.
const char* BraceStressVerdictText(int check, int member);
const char* BraceSlendernessVerdictText(int check, int member);

// Plugs items 703 and 800 to 804 into the dispatcher.
void RegisterBracingSections(ReportOutput& report);
