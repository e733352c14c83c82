#pragma once
// The bearing-capacity sections that the required-embedment chapter (check
// 4) and the pile chapter (check 5) share: the soil-layer table (items 503,
// 604), the ultimate-bearing formula with its legend (504, 605), and per
// pile member the calculation of Q_u (555): the layers down to the tip with
// their skin friction, the formula and the formula with its numbers.
//
// Each of the twelve formula kinds (GetDesignSelector(10)) has its own
// columns, formula and legend; kind 11 (allowable capacity entered) has none.
// The texts by kind, unit system and soil kinds are rows of one table
// (BearingTexts.cpp), written by one routine.
//
// Words of items 503 and 504: section number low, subsection number high;
// trailing-blank flag low. Item 555: subsection number low, member index
// high; trailing-blank flag low (not used), section number high.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class BearingSections {
public:
    explicit BearingSections(const ProjectDocument& document) : m_shared(document) {}

    void WriteSoilLayerTable(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteUltimateBearingFormula(CMirelFile& file, int* work, int word1, int word2) const;
    void WriteUltimateBearingCalc(CMirelFile& file, int* work, int word1, int word2) const;

    // The formula of the current kind at margin 8 (margin 12 for the later
    // lines of kind 4 in conventional units); nothing for kind 11.
    void WriteBearingFormulaText(CMirelFile& file, int* work) const;
    // The symbol legend of the current kind; kind 9 draws its chart into
    // the document's folder and names it.
    void WriteBearingLegend(CMirelFile& file, int* work) const;
    // The layers of member m down to the tip, their skin friction and the
    // column sums, which it hands back in sumA and sumB (0 where a kind has
    // no such sum); then one blank line.
    void WriteSkinFrictionTable(CMirelFile& file, int* work, int member, double& sumA, double& sumB) const;
    // The formula with the numbers of member m and the tip row, then Q_u.
    void WriteBearingFormulaValues(CMirelFile& file, int* work, int member, double sumA, double sumB) const;

private:
    SharedSections m_shared;
};

// Plugs items 503, 504, 555, 604 and 605 into the dispatcher.
void RegisterBearingSections(ReportOutput& report);
