#include "report/document/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "content/sections/GirderLiveContent.h"
#include "content/sections/ListingKinds.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "report/document/MirelFile.h"
#include "report/figures/BearingCapacityChart.h"
#include "report/figures/LoadFigures.h"
#include "report/figures/ReactionFigures.h"
#include "report/figures/SectionForceCurves.h"
#include "report/figures/ShapeFigures.h"

#include <array>
#include <cassert>
#include <cstdio>
#include <string>

namespace {

using report_cell::kCentre;
using report_cell::kNoSpan;

// The outlines across (and along) the main girders in a chart of two
// figure cells, then one blank line.
void writeStructureShape(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const bool along = request.args[1] != 0;
    char across[40];
    char alongName[40];
    std::snprintf(across, sizeof across, "keijyouPara%d.dxf", check);
    std::snprintf(alongName, sizeof alongName, "keijyouAng%d.dxf", check);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The figures are named in the chart whether or not they were written.
    (void)DrawShapeAcross(path, folder, across, g_ShapeData, check);
    if (along)
        (void)DrawShapeAlong(path, folder, alongName, g_ShapeData);

    constexpr std::array<int, 2> kChartWidths = {45, 45};
    const int rows = along ? 15 : 10;
    file.BeginReportTable(kChartWidths, 2, rows);
    file.SetFigureCell(0, 0, across, kCentre, kNoSpan, rows - 1);
    if (along)
        file.SetFigureCell(1, 0, alongName, kCentre, kNoSpan, rows - 1);
    file.WriteReportLine("@Font;FontSize=1.5;Text=");
    file.WriteReportTable(6, -1, -1, 0);
    file.WriteBlankLines(1);
}

// A live-load case of the main girder: one figure line at margin 8, named
// by the check and the case whether or not the figure was written.
void writeGirderLiveFigure(CMirelFile& file, const content::FigureRequest& request) {
    const int effect = request.args[0];
    const int direction = request.args[1];
    const int member = request.args[2];
    const int kind = request.args[3];
    const SGirderCaseRecord* record = GirderLiveCaseRecord(effect, direction, member, kind);
    if (record == nullptr)
        return;
    const content::ContentFigure figure = request.figure;
    const char* prefix = figure == content::ContentFigure::GirderLiveReaction ? "msshuantidisp"
                         : figure == content::ContentFigure::GirderLiveLoadAlong ? "mssyuloaddisp"
                                                                                  : "mssyudanmendisp";
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d_%d_%d.dxf", prefix, g_CurrentCheck, effect, direction,
                  listing_kind::recordOf(kind), member, kind);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    switch (figure) {
    case content::ContentFigure::GirderLiveReaction:
        (void)DrawLiveReactionLoad(path, folder, name, *record, kind, direction);
        file.WriteFigureLine(name, 12, 8, 6);
        return;
    case content::ContentFigure::GirderLiveLoadAlong:
        (void)DrawGirderDirLiveLoad(path, folder, name, *record, kind, direction);
        break;
    default: (void)DrawGirderDirLiveSectionForce(path, folder, name, *record, kind, effect, direction); break;
    }
    file.WriteFigureLine(name, 8, 8, 6);
}

constexpr const char* kBearingChartFile = "shijiryokuzu.dxf";
constexpr int kBearingChartWidth = 12;
constexpr int kBearingChartMargin = 12;
constexpr int kBearingChartLeading = 6;

} // namespace

void WriteContentFigure(CMirelFile& file, const ProjectDocument* /*document*/, const content::Block& block) {
    switch (block.figure.figure) {
    case content::ContentFigure::StructureShape: writeStructureShape(file, block.figure); return;
    case content::ContentFigure::None: break;
    case content::ContentFigure::BearingCapacityChart: {
        std::string path;
        // The paragraph names the chart whether or not it could be saved.
        (void)DrawBearingCapacityChart(path, file.GetOutputFolder(), kBearingChartFile);
        file.WriteFigureLine(kBearingChartFile, kBearingChartWidth, kBearingChartMargin, kBearingChartLeading);
        return;
    }
    case content::ContentFigure::GirderLiveReaction:
    case content::ContentFigure::GirderLiveLoadAlong:
    case content::ContentFigure::GirderLiveForceAlong: writeGirderLiveFigure(file, block.figure); return;
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
