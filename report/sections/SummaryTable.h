#pragma once
// Report item 1100: the one-page table of calculation results
// ("計算結果一覧表"). For the floor system, main girder, girder support,
// pile, bracing, horizontal ties and bolts it shows the member used and each
// result against its limit, marking an exceedance with "OUT". Labels and
// units are always written; a block's results only for a check that is
// calculated and included in the output.

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class SummaryTable {
public:
    explicit SummaryTable(const ProjectDocument& document) : m_document(document) {}

    // The dispatcher's section: only the document is used.
    void WriteResultSummary(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;

    void SetSummaryLayout(CMirelFile& file) const;
    void WriteSummaryLabels(CMirelFile& file) const;
    // Rows of the three beam checks, whose blocks share one shape.
    void WriteSummaryBeamRows(CMirelFile& file) const;
    void WriteSummaryValues(CMirelFile& file) const;

private:
    // Calculated and included in this output.
    bool listed(int check) const;

    const ProjectDocument& m_document;
};

void RegisterSummaryTable(ReportOutput& report);
