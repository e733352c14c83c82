#pragma once
// The report to the viewer: the page list (which items, on which page), the
// section dispatcher (item code to section writer) and the output driver
// (folder, document, viewer). The tree view owns one and forwards to it.
//
// Section writers and page builders come with the report sections of each
// design check; they are plugged in by name and by check. A code without a
// writer writes nothing, a check without a builder lists no sections.

#include "print/sections/counts/LineCounters.h"
#include "report/document/PageCursor.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CMirelFile;
class ProjectDocument;
class ReportOutput;

inline constexpr int kReportItemWords = 5;
inline constexpr int kLinesPerPage = 56;

// The calling convention of every section writer: the document, the indent,
// value and text columns (8, 12, 16), a work int that belongs to the call
// (undefined on entry) and the entry's parameter words; words past the
// code's word count are 0.
using SectionWriter = void (*)(ReportOutput& report, CMirelFile& file, int indent, int valueColumn,
                               int textColumn, int* work, const int* words);

// A page builder appends the entries of one check at *entry and advances
// *entry and *page; flags are the check's applicable items (20 ints).
using PageBuilder = void (*)(ReportOutput& report, const int* flags, int* entry, int* page, int check);

// One row of the dispatcher's table: item code, writer name, word count.
struct SectionRoute {
    int code;
    const char* writer;
    int words;
};
// Every item code the dispatcher knows, ascending; nullptr when unknown.
const SectionRoute* FindSectionRoute(int code);
int SectionRouteCount();

// The document's name in the report folder: the project file's name with
// ".out" for its extension, else the title + ".out", else "QM7MIREL.OUT".
std::string ReportFileName(const std::string& pathName, const std::string& title);

class ReportOutput {
public:
    explicit ReportOutput(ProjectDocument& document);

    // Writes the report of the included checks into a new folder and starts
    // the viewer on it; pathName empty (never saved) refuses with a message.
    void OutputReportToViewer(const std::string& pathName, const std::string& title);
    // The part of the output that needs no viewer: the page list, the check
    // options, the document named after the project and the viewer's
    // settings file, all written into folder (which must exist, with its
    // trailing '/'). Returns the document's path; empty when the document
    // cannot be opened, in which case nothing is written.
    std::string WriteReportDocument(const std::string& folder, const std::string& pathName,
                                    const std::string& title);
    // Fills the document's report-item list; returns the last page (0 when
    // nothing was listed). The argument is not read.
    int BuildPageList(int unused = 2);
    // Writes entry i of the list: makes its check current and calls the
    // writer of its item code.
    void WriteReportItem(CMirelFile& file, int entry);

    // Plugs in the writer of every code routed to that writer name; false
    // for an unknown name.
    bool SetSectionWriter(std::string_view writerName, SectionWriter writer);
    void SetPageBuilder(int check, PageBuilder builder);
    // Where the viewer's folder tree lies; empty: the program folder.
    void SetCommonFilesFolder(std::string folder) { m_commonFilesFolder = std::move(folder); }

    ProjectDocument& document() { return m_document; }
    // Reads the result records of the checks; a test may set its own counts
    // with SetResultCounts.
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
    void prepareReport();
    std::string writeDocument(const std::string& folder, const std::string& pathName, const std::string& title);
    void listInputData(int* entry, int* page);
    void listCheck(int check, const int* flags, int* entry, int* page);

    ProjectDocument& m_document;
    LineCounters m_counters;
    std::array<SectionWriter, 160> m_writers{};
    std::array<PageBuilder, 9> m_builders{};
    std::string m_commonFilesFolder;
    int m_reportItemCount = 0;
    std::vector<ReportItemHeight> m_itemHeights;
};
