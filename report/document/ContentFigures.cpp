#include "report/document/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "report/document/MirelFile.h"
#include "report/figures/BearingCapacityChart.h"

#include <cassert>
#include <string>

namespace {

constexpr const char* kBearingChartFile = "shijiryokuzu.dxf";
constexpr int kBearingChartWidth = 12;
constexpr int kBearingChartMargin = 12;
constexpr int kBearingChartLeading = 6;

} // namespace

void WriteContentFigure(CMirelFile& file, const ProjectDocument* /*document*/, const content::Block& block) {
    switch (block.figure.figure) {
    case content::ContentFigure::None: break;
    case content::ContentFigure::BearingCapacityChart: {
        std::string path;
        // The paragraph names the chart whether or not it could be saved.
        (void)DrawBearingCapacityChart(path, file.GetOutputFolder(), kBearingChartFile);
        file.WriteFigureLine(kBearingChartFile, kBearingChartWidth, kBearingChartMargin, kBearingChartLeading);
        return;
    }
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
