#include "report/document/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/PileReactionContent.h"
#include "data/ResultRecords.h"
#include "data/DesignRecords.h"
#include "report/document/MirelFile.h"
#include "report/figures/BearingCapacityChart.h"
#include "report/figures/DeadReactionFigures.h"
#include "report/figures/GirderSupportFigures.h"
#include "report/figures/PileReactionFigures.h"
#include "report/figures/ShapeFigures.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <memory>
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

// A dead load across and along the main girders in a chart of two figure
// cells, then one blank line. Values above 10000 and 30000 tell the along
// figure which loads it shows.
void writeDeadLoadPair(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const SSupportDeadLoads& dl = check == kCheckIntermediatePile ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
    const char* suffix = "s";
    double acrossValue = dl.girderSelfWeight;
    int acrossMode = 1;
    double alongValue = dl.girderSelfWeight;
    switch (static_cast<content::DeadLoadPart>(request.args[1])) {
    case content::DeadLoadPart::Misc:
        suffix = "z";
        acrossValue = dl.intensity;
        acrossMode = 0;
        alongValue = 10001.0;
        break;
    case content::DeadLoadPart::GirderSelfWeight: break;
    case content::DeadLoadPart::Handrail:
        suffix = "tesuri";
        acrossMode = 100;
        alongValue = 30001.0;
        break;
    }
    char across[64];
    char along[64];
    std::snprintf(across, sizeof across, "ketadeadloaddisppara%s%d.dxf", suffix, check);
    std::snprintf(along, sizeof along, "ketadeadloaddispangl%s%d.dxf", suffix, check);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The cells name the figures whether or not they were written.
    (void)DrawDeadReactionAcross(path, folder, across, acrossValue, acrossMode);
    (void)DrawDeadReactionAlong(path, folder, along, alongValue, 0);
    constexpr std::array<int, 2> kChartWidths = {45, 45};
    constexpr int kRows = 10;
    file.BeginReportTable(kChartWidths, 2, kRows);
    file.SetFigureCell(0, 0, across, kCentre, kNoSpan, kRows - 1);
    file.SetFigureCell(1, 0, along, kCentre, kNoSpan, kRows - 1);
    file.WriteReportLine("@Font;FontSize=1.5;Text=");
    file.WriteReportTable(6, -1, -1, 0);
    file.WriteBlankLines(1);
}

// The loads of a dead-load part on the pile line with the influence line of
// the governing pile, as a figure line.
void writePileDeadInfluence(CMirelFile& file, const content::FigureRequest& request) {
    constexpr int kPointLoads = 20;
    constexpr int kDistributedLoads = 21;
    const SPileDeadReaction& dr = g_PileDeadReaction;
    // A zeroed case record holds the part's pile and rows where a live-load
    // case holds its own.
    auto data = std::make_unique<SPileReactionCase>();
    std::memset(data.get(), 0, sizeof(SPileReactionCase));
    const bool misc = static_cast<content::PileDeadPart>(request.args[0]) == content::PileDeadPart::MiscAndGirders;
    const char* pattern = misc ? "cyuantidispf_%d.dxf" : "cyuantidisps_%d.dxf";
    if (misc) {
        const int rows = PileDeadMiscRowCount();
        data->governingPile = dr.d1Pile;
        data->pileRowCount = rows;
        std::copy_n(dr.d1Rows, rows, data->pileRows);
    } else {
        // The self weight is uniform over its range: W_d3 at both ends (the
        // row's fourth value is the area under the line, not an intensity).
        const int rows = PileDeadSelfWeightRowCount();
        data->governingPile = dr.d2Pile;
        data->pileRowCount = rows;
        for (int i = 0; i < rows; ++i)
            data->pileRows[i] = {dr.d2Rows[i][0], dr.d2Rows[i][1], dr.d2Rows[i][2], dr.d2Rows[i][2]};
    }
    char name[48];
    std::snprintf(name, sizeof name, pattern, kCheckIntermediatePile);
    std::string path;
    // The figure line names the file whether or not it was written.
    (void)DrawPileReactionInfluence(path, file.GetOutputFolder(), name, *data, misc ? kPointLoads : kDistributedLoads,
                                    0);
    file.WriteFigureLine(name, 12, 8, 6);
}

// A case of the girder support: the beam loaded by the main girders'
// reactions and its force diagram, as two figure lines.
void writeGirderSupportCase(CMirelFile& file, const content::FigureRequest& request) {
    constexpr int kCheck = kCheckGirderSupport;
    const int effect = request.args[0];
    const int direction = request.args[1];
    const int record = request.args[2];
    auto own = std::make_unique<SGirderSupportCase>();
    const content::GirderSupportCase c = content::GirderSupportCaseOf(effect, direction, record, *own);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    char loadName[96];
    char forceName[96];
    int modelCode = 0;
    std::snprintf(loadName, sizeof loadName, "msketaloaddisp_%d_%d_%d_%d_%d_%d.dxf", kCheck, effect, direction, record,
                  c.segment, c.rows);
    // The figures are named whether or not they were written.
    (void)DrawGirderSupportLoad(path, folder, loadName, *c.data, c.segment, c.rows, modelCode);
    file.WriteFigureLine(loadName, 9, 8, 6);
    std::snprintf(forceName, sizeof forceName, "msketadanmendisp_%d_%d_%d_%d_%d_%d_%d.dxf", kCheck, effect, direction,
                  record, c.segment, c.rows, modelCode);
    (void)DrawGirderSupportForceDiagram(path, folder, forceName, *c.data, effect, c.segment, c.rows, modelCode);
    file.WriteFigureLine(forceName, 9, 8, 6);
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
    case content::ContentFigure::DeadLoadReactionPair: writeDeadLoadPair(file, block.figure); return;
    case content::ContentFigure::PileDeadReactionInfluence: writePileDeadInfluence(file, block.figure); return;
    case content::ContentFigure::GirderSupportCase: writeGirderSupportCase(file, block.figure); return;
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
