// The report document as the viewer opens it: the pages and lines, and the
// mark-up of every text, formula and table cell as the viewer lays them out.

#include "fuzz/FuzzSupport.h"
#include "viewer/model/InlineMarkup.h"
#include "viewer/model/ReportModel.h"

#include <cstdlib>

namespace {

void parseTexts(const viewer::ReportDocument& document) {
    for (const viewer::ReportPage& page : document.pages) {
        for (const viewer::ReportLine& line : page.lines) {
            if (line.kind != viewer::LineKind::Table) {
                const bool formula = line.kind == viewer::LineKind::Equation;
                (void)viewer::ParseMarkup(line.text, formula ? viewer::MarkupMode::Formula : viewer::MarkupMode::Text);
                continue;
            }
            const viewer::Table& table = line.table;
            for (int r = 0; r < table.rows; ++r) {
                for (int c = 0; c < table.columns(); ++c) {
                    // The layout reads the cell that owns each place, and an
                    // anchor's column edge past its span.
                    const int owner = table.owner(c, r);
                    if (owner < 0 || owner >= static_cast<int>(table.cells.size()))
                        std::abort();
                    if (!table.isAnchor(c, r))
                        continue;
                    const viewer::TableCell& cell = table.cell(c, r);
                    if (cell.columnSpan < 1 || c + cell.columnSpan > table.columns())
                        std::abort();
                    (void)viewer::ParseMarkup(cell.text, viewer::MarkupMode::Text);
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchFolder() + "input.out";
    fuzz::PutFile(path, fuzz::AsText(data, size));
    viewer::ReportDocument document;
    if (viewer::LoadReportDocument(path, document) != viewer::DocumentStatus::Ok)
        return 0;
    if (document.pages.empty())
        std::abort();   // the viewer shows at least one page
    parseTexts(document);
    return 0;
}
