#pragma once
// The report to the viewer: the page list of the content layer (which
// items, on which page), the section dispatcher (item code to section
// writer) and the output driver (folder, document, viewer). The tree view
// owns one and forwards to it.
//
// Section writers come with the report sections of each design check; they
// are bound to their items (content/items/ReportItems.h). A code without a
// writer writes nothing.

#include "content/items/ReportItems.h"
#include "content/pages/ReportPageList.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

class CMirelFile;
class ProjectDocument;
class ReportOutput;

// The calling convention of every section writer: the document, the indent,
// value and text columns (8, 12, 16), a work int that belongs to the call
// (undefined on entry) and the entry's parameter words; words past the
// code's word count are 0.
using SectionWriter = void (*)(ReportOutput& report, CMirelFile& file, int indent, int valueColumn,
                               int textColumn, int* work, const int* words);

using SectionWriterBinding = ItemBinding<SectionWriter>;

// The document's name in the report folder: the project file's name with
// ".out" for its extension, else the title + ".out", else "QM7MIREL.OUT".
std::string ReportFileName(const std::string& pathName, const std::string& title);

class ReportOutput : public ReportPageList {
public:
    explicit ReportOutput(ProjectDocument& document);

    // Writes the report of the included checks into a new folder and starts
    // the viewer on it; pathName empty (never saved) refuses with a message.
    void OutputReportToViewer(const std::string& pathName, const std::string& title);
    // The same for check alone: the batch output's choices are narrowed for
    // the output and put back afterwards, whatever it did.
    void OutputCheckToViewer(int check, const std::string& pathName, const std::string& title);
    // The part of the output that needs no viewer: the page list, the check
    // options, the document named after the project and the viewer's
    // settings file, all written into folder (which must exist, with its
    // trailing '/'). Returns the document's path; empty when the document
    // cannot be opened, in which case nothing is written.
    std::string WriteReportDocument(const std::string& folder, const std::string& pathName,
                                    const std::string& title);
    // Writes entry i of the list: makes its check current and calls the
    // writer of its item code.
    void WriteReportItem(CMirelFile& file, int entry);

    void BindSectionWriters(std::span<const SectionWriterBinding> bindings);
    // For writers made at run time; false for a code without an item.
    bool BindSectionWriter(int code, SectionWriter writer);
    bool BindSectionWriter(ReportItem item, SectionWriter writer) { return m_writers.Bind(item, writer); }
    // nullptr for an unknown code or an item without a writer.
    SectionWriter WriterOf(int code) const { return m_writers.Of(code); }
    // Whether code writes anything: its item has a content builder or a
    // section writer.
    bool Writes(int code) const;
    // Where the viewer's folder tree lies; empty: the program folder.
    void SetCommonFilesFolder(std::string folder) { m_commonFilesFolder = std::move(folder); }

private:
    void prepareReport();
    std::string writeDocument(const std::string& folder, const std::string& pathName, const std::string& title);

    ItemBindings<SectionWriter> m_writers;
    std::string m_commonFilesFolder;
};
