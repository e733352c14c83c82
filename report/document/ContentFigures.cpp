#include "report/document/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "data/DesignRecords.h"
#include "report/document/MirelFile.h"
#include "report/figures/BearingCapacityChart.h"
#include "report/figures/CraneFigures.h"
#include "report/figures/ShapeFigures.h"
#include "report/figures/VehicleFigures.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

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

constexpr const char* kBearingChartFile = "shijiryokuzu.dxf";
constexpr int kBearingChartWidth = 12;
constexpr int kBearingChartMargin = 12;
constexpr int kBearingChartLeading = 6;

// ---- the live-load specifications' vehicles and cranes

constexpr const char* kFigureFontLine = "@Font;FontSize=1.5;Text=";
constexpr int kSpecChartMargin = 6;

template <typename Record>
using SpecDrawer = FigureStatus (*)(std::string&, std::string_view, std::string_view, const Record&, int);
using CraneDrawer = FigureStatus (*)(std::string&, std::string_view, std::string_view, const STruckCrane&);

// A figure file name from a pattern and one or two numbers.
std::string figureName(const char* pattern, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

// Draws each figure into the document's folder under its name. The figures
// are named in the chart whether or not they were written.
template <typename Record, size_t N>
void drawFigures(CMirelFile& file, const std::array<std::string, N>& names, const SpecDrawer<Record> (&draw)[N],
                 const Record& record, int variant) {
    const std::string folder = file.GetOutputFolder();
    std::string path;
    for (size_t i = 0; i < N; ++i)
        (void)draw[i](path, folder, names[i], record, variant);
}

// The chart's cells are set; it is written after the raw font line, without
// placement.
void writeFigureChart(CMirelFile& file) {
    file.WriteReportLine(kFigureFontLine);
    file.WriteReportTable(kSpecChartMargin, -1, -1, 0);
}

// Two figures side by side in a chart of rows rows, each spanning down to
// lastRow.
void writeSideBySide(CMirelFile& file, std::span<const int> widths, int rows, int lastRow, const std::string& left,
                     const std::string& right) {
    file.BeginReportTable(widths, 2, rows);
    file.SetFigureCell(0, 0, left, kCentre, 0, lastRow);
    file.SetFigureCell(1, 0, right, kCentre, 1, lastRow);
    writeFigureChart(file);
}

constexpr std::array<int, 2> kTLoadChartWidths = {45, 45};
constexpr SpecDrawer<STLoad> kTLoadViews[] = {DrawTLoadFront, DrawTLoadSide};
constexpr SpecDrawer<SLLoad> kLLoadViews[] = {DrawLLoadSide, DrawLLoadPlan, DrawLLoadSection};
constexpr SpecDrawer<SCrawlerCrane> kCrawlerViews[] = {DrawCrawlerSide, DrawCrawlerPlan, DrawCrawlerSection};

// Front and side view of a T-load (0 old, 1 A, 2 B) side by side; the last
// row is given as the chart's row count, as the viewer expects of this chart.
void writeTLoadViews(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const int t = std::clamp(request.args[1], 0, kTLoadRecordCount - 1);
    const std::array<std::string, 2> names =
        t == 0 ? std::array<std::string, 2>{figureName("tfrontdisp%d.dxf", check), figureName("tsidedisp%d.dxf", check)}
               : std::array<std::string, 2>{figureName("tfrontdispS_%d_%d.dxf", check, t),
                                            figureName("tsidedispS_%d_%d.dxf", check, t)};
    drawFigures(file, names, kTLoadViews, g_TLoads[t], t);
    writeSideBySide(file, kTLoadChartWidths, 8, 8, names[0], names[1]);
}

// The old T-load's plan in a chart, an A/B T-load's on a figure line.
void writeTLoadPlan(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const int t = std::clamp(request.args[1], 0, kTLoadRecordCount - 1);
    const std::string plan =
        t == 0 ? figureName("tplanedisp%d.dxf", check) : figureName("tplanedispS_%d_%d.dxf", check, t);
    std::string path;
    (void)DrawTLoadPlan(path, file.GetOutputFolder(), plan, g_TLoads[t], t);
    if (t != 0) {
        file.WriteFigureLine(plan, 9, 8, 6);
        return;
    }
    file.BeginReportTable(kTLoadChartWidths, 2, 8);
    file.SetFigureCell(0, 0, plan, kCentre, 0, 8);
    writeFigureChart(file);
}

// Side view above, plan and section below: the old L-load's files carry the
// check, an A/B load's the check and the variant 0 A or 1 B.
void writeLLoadViews(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const int s = std::clamp(request.args[1], 0, kLLoadRecordCount - 1);
    static constexpr const char* kOld[] = {"lkajyusokumen%d.dxf", "lkajyuheimen%d.dxf", "lkajyudanmen%d.dxf"};
    static constexpr const char* kAB[] = {"lkajyusokumen_%d_%d.dxf", "lkajyuheimen_%d_%d.dxf",
                                          "lkajyudanmen_%d_%d.dxf"};
    std::array<std::string, 3> names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = s == 0 ? figureName(kOld[i], check) : figureName(kAB[i], check, s - 1);
    drawFigures(file, names, kLLoadViews, g_LLoads[s], s);
    constexpr std::array<int, 2> kWidths = {44, 40};
    file.BeginReportTable(kWidths, 2, 21);
    file.SetFigureCell(0, 0, names[0], kCentre, 0, 8);
    file.SetTableCell(1, 0, "", kCentre, 1, 5);
    file.SetFigureCell(0, 9, names[1], kCentre, 0, 20);
    file.SetFigureCell(1, 9, names[2], kCentre, 1, 20);
    writeFigureChart(file);
}

void writeCrawlerViews(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const int c = std::clamp(request.args[1], 0, 3);
    const std::array<std::string, 3> names = {figureName("ccsoukoujisokumen_%d_%d.dxf", check, c),
                                              figureName("ccsoukoujiheimen_%d_%d.dxf", check, c),
                                              figureName("ccsoukoujidanmen_%d_%d.dxf", check, c)};
    drawFigures(file, names, kCrawlerViews, g_CrawlerCrane, c);
    constexpr std::array<int, 2> kWidths = {42, 42};
    file.BeginReportTable(kWidths, 2, 18);
    file.SetFigureCell(0, 0, names[0], kCentre, 0, 7);
    file.SetFigureCell(0, 8, names[1], kCentre, 0, 18);
    file.SetFigureCell(1, 8, names[2], kCentre, 1, 18);
    writeFigureChart(file);
}

void writeTruckCraneViews(CMirelFile& file, const content::FigureRequest& request) {
    const std::string front = figureName("tcsoukoujishoumen%d.dxf", request.args[0]);
    const std::string side = figureName("tcsoukoujisokumen%d.dxf", request.args[0]);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    (void)DrawTruckCraneFront(path, folder, front, g_TruckCrane);
    (void)DrawTruckCraneSide(path, folder, side, g_TruckCrane);
    constexpr std::array<int, 2> kWidths = {15, 65};
    writeSideBySide(file, kWidths, 7, 6, front, side);
}

// The truck crane's plan or working figure on a figure line.
void writeTruckCraneLine(CMirelFile& file, const char* pattern, CraneDrawer draw, int check) {
    const std::string name = figureName(pattern, check);
    std::string path;
    (void)draw(path, file.GetOutputFolder(), name, g_TruckCrane);
    file.WriteFigureLine(name, 13, 8, 6);
}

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
    case content::ContentFigure::TLoadViews: writeTLoadViews(file, block.figure); return;
    case content::ContentFigure::TLoadPlan: writeTLoadPlan(file, block.figure); return;
    case content::ContentFigure::LLoadViews: writeLLoadViews(file, block.figure); return;
    case content::ContentFigure::CrawlerViews: writeCrawlerViews(file, block.figure); return;
    case content::ContentFigure::TruckCraneViews: writeTruckCraneViews(file, block.figure); return;
    case content::ContentFigure::TruckCranePlan:
        writeTruckCraneLine(file, "tcsoukoujiheimen%d.dxf", DrawTruckCranePlan, block.figure.args[0]);
        return;
    case content::ContentFigure::TruckCraneWork:
        writeTruckCraneLine(file, "tcsagyouji%d.dxf", DrawTruckCraneWork, block.figure.args[0]);
        return;
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
