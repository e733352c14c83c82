// A project opened, calculated with every check and written as the viewer
// document with its figures, as the batch output does with everything
// ticked; the viewer must then read the document and every figure written.

#include "fuzz/FuzzSupport.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/DxfFigure.h"
#include "viewer/model/ReportModel.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// The report goes into a folder of its own, emptied before every input.
const std::string& reportFolder() {
    static const std::string folder = fuzz::ScratchFolder() + "report/";
    return folder;
}

void emptyReportFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(reportFolder(), ignored);
    std::filesystem::create_directories(reportFolder(), ignored);
}

void requireFigure(std::string_view name) {
    if (name.empty())
        return;
    // A figure with nothing to draw is not written, though the document
    // names it; the viewer shows its name in an empty frame.
    viewer::DxfFigure figure;
    const viewer::DxfStatus status = viewer::LoadDxfFigure(reportFolder() + std::string(name), figure);
    if (status == viewer::DxfStatus::Ok || status == viewer::DxfStatus::Missing)
        return;
    // The viewer cannot read a figure the report wrote.
    std::fprintf(stderr, "figure %.*s: status %d\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(status));
    std::abort();
}

void readBack(const std::string& path) {
    viewer::PagedDocument document;
    if (viewer::LoadReportDocument(path, document) != viewer::DocumentStatus::Ok)
        std::abort();
    for (int p = 0; p < document.pageCount(); ++p) {
        const viewer::ReportPage page = document.page(p);
        for (const viewer::ReportLine& line : page.lines) {
            requireFigure(line.figure);
            for (const viewer::TableCell& cell : line.table.cells)
                requireFigure(cell.figure());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::LoadProject(data, size))
        return 0;
    fuzz::CalculateEveryCheck();
    emptyReportFolder();
    const std::string path = halvane::report_tool::writeReport(fuzz::Document(), halvane::report_tool::ReportItems{},
                                                               "input.pzs", reportFolder());
    if (path.empty())
        std::abort();   // the folder is there: the document must be written
    readBack(path);
    return 0;
}
