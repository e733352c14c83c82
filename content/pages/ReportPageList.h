#pragma once
// The report's page list: the items of the input data, the summary and every
// included check, each with its words, the page it starts on and the height
// the list counted for it. The viewer document and the printed report both
// page by it. The page builders of the checks (PageBuilders.h) are plugged
// in by check; a check without a builder lists no sections.

#include "content/counts/LineCounters.h"
#include "content/pages/PageCursor.h"

#include <array>
#include <cstddef>
#include <vector>

class ProjectDocument;
class ReportPageList;

inline constexpr int kReportItemWords = 5;
inline constexpr int kLinesPerPage = 56;

// A page builder appends the entries of one check at *entry and advances
// *entry and *page; flags are the check's applicable items (20 ints).
using PageBuilder = void (*)(ReportPageList& list, const int* flags, int* entry, int* page, int check);

class ReportPageList {
public:
    explicit ReportPageList(ProjectDocument& document);

    // Fills the document's report-item list; returns the last page (0 when
    // nothing was listed). The argument is not read.
    int BuildPageList(int unused = 2);
    void SetPageBuilder(int check, PageBuilder builder);

    ProjectDocument& document() { return m_document; }
    const ProjectDocument& document() const { return m_document; }
    // Reads the result records of the checks. Each page builder counts with
    // them for the check it lists (ForCheck).
    LineCounters& lineCounters() { return m_counters; }
    // The number of valid entries of the last list built.
    int reportItemCount() const { return m_reportItemCount; }
    // The counted height of entry i of the last list ({} outside it).
    ReportItemHeight itemHeight(int entry) const {
        return entry >= 0 && static_cast<size_t>(entry) < m_itemHeights.size()
                   ? m_itemHeights[static_cast<size_t>(entry)]
                   : ReportItemHeight{};
    }
    // Entries past the list's capacity are not kept, as their items are not.
    void setItemHeight(int entry, ReportItemHeight height);

private:
    void listInputData(int* entry, int* page);
    void listCheck(int check, const int* flags, int* entry, int* page);

    ProjectDocument& m_document;
    LineCounters m_counters;
    std::array<PageBuilder, 9> m_builders{};
    int m_reportItemCount = 0;
    std::vector<ReportItemHeight> m_itemHeights;
};
