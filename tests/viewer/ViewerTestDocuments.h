#pragma once
// Documents, figures and processes for the viewer tests: a small realistic
// report written with the document writer, DXF figures in the form the
// figure writer produces, and runs of the built viewer and of pdftotext.

#include "viewer/model/InlineMarkup.h"
#include "viewer/model/ReportModel.h"

#include <string>
#include <vector>

namespace viewertest {

// A private scratch folder, removed with the object.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& folder() const { return m_folder; }
    std::string path(const std::string& name) const { return m_folder + "/" + name; }

private:
    std::string m_folder;
};

// A beam on two supports with a load arrow and a caption "単純ばり" below
// the extents, as a DXF of release 12 with CP932 text and CR LF line ends.
std::string sampleDxf();

// Writes "sample.out" and its figures into the folder and returns the
// document's path. Three pages: headings, text, tabbed text, a value table
// with spans and hidden rules, formulas, a figure paragraph; a figure
// paragraph whose file is missing; a figure table whose second figure is no
// DXF file.
std::string writeSampleReport(const std::string& folder);

// Known texts of the sample report, as pdftotext gives them.
std::vector<std::string> sampleReportTexts();

// Runs a program with the arguments (argv[0] is the program) and waits up to
// a minute; the exit status, or -1 when it could not run or was stopped.
int runProgram(const std::vector<std::string>& argv);

// The built viewer, where the report launcher finds it under the program
// folder.
std::string viewerPath();

// Every page of a document, parsed as the viewer parses a page it turns to.
std::vector<viewer::ReportPage> pagesOf(const viewer::PagedDocument& document);

// The text a parsed mark-up shows: the texts of scripts, fractions, roots
// and brackets in reading order.
std::string shownText(const std::vector<viewer::MarkupNode>& nodes);

// pdftotext of a PDF file into text; false when it fails. Pages are ended by
// form feeds.
bool pdfText(const std::string& pdf, std::string& text);

} // namespace viewertest
