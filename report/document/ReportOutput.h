#pragma once
// The report to the viewer: the page list of the content layer (which
// items, on which page), the dispatcher that writes an entry's item from its
// content (content/items/ContentBuilders.h) and the output driver (folder,
// document, viewer). The tree view owns one and forwards to it.

#include "content/pages/ReportPageList.h"

#include <string>
#include <utility>

class CMirelFile;
class ProjectDocument;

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
    // Writes entry i of the list as the content layer builds it for the
    // viewer (ListedItem); an entry that shows nothing writes nothing.
    void WriteReportItem(CMirelFile& file, int entry);

    // Where the viewer's folder tree lies; empty: the program folder.
    void SetCommonFilesFolder(std::string folder) { m_commonFilesFolder = std::move(folder); }

private:
    void prepareReport();
    std::string writeDocument(const std::string& folder, const std::string& pathName, const std::string& title);

    std::string m_commonFilesFolder;
};
