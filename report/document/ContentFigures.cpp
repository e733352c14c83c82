#include "report/document/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "platform/Files.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "report/figures/SheetFigureFile.h"

#include <cassert>
#include <cerrno>
#include <string>

namespace {

using report_cell::kCentre;

// Writes the page's table, then each model of the page as its DXF file,
// and places it: on figure lines, or in the page's chart written after the
// raw font line, without placement. A figure that could not be written
// fails the document, which would otherwise name a missing file.
void writeFigurePage(CMirelFile& file, const halvane::figure::FigurePage& page) {
    if (page.hasTable)
        WriteContentTable(file, page.tableColumn, page.table);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    for (const halvane::figure::PageFigure& f : page.figures) {
        if (WriteFigureFile(path, folder, f) == FigureStatus::SaveFailed) {
            const halvane::files::FileError cause = halvane::files::FileErrorFromErrno(errno);
            file.FigureNotWritten(path.empty() ? folder + f.file : path,
                                  cause == halvane::files::FileError::None ? halvane::files::FileError::Failed : cause);
        }
        if (!page.chart)
            file.WriteFigureLine(f.file, f.place.lineWidth, page.lineMargin, page.lineLeading);
    }
    if (!page.chart)
        return;
    const halvane::figure::ViewerChart& chart = page.viewerChart;
    file.BeginReportTable(chart.widths, static_cast<int>(chart.widths.size()), chart.rows);
    for (const halvane::figure::PageFigure& f : page.figures)
        file.SetFigureCell(f.place.column, f.place.row, f.file, kCentre, f.place.lastColumn, f.place.lastRow);
    for (const halvane::figure::ViewerPlace& p : chart.blankCells)
        file.SetTableCell(p.column, p.row, "", kCentre, p.lastColumn, p.lastRow);
    file.WriteReportLine("@Font;FontSize=1.5;Text=");
    file.WriteReportTable(chart.margin, -1, -1, 0);
    if (chart.blankLineAfter)
        file.WriteBlankLines(1);
}

} // namespace

void WriteContentFigure(CMirelFile& file, const ProjectDocument* /*document*/, const content::Block& block) {
    halvane::figure::FigurePage page;
    if (halvane::figure::ProjectFigurePage(page, block.figure, block.count, halvane::figure::FigureOutput::Viewer)) {
        writeFigurePage(file, page);
        return;
    }
    // No figure keeps its lines, so the pages still turn where the page
    // list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure no figure page answers");
    file.WriteBlankLines(block.count);
}
