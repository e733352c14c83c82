#include "report/document/ContentFigures.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/PileReactionContent.h"
#include "content/sections/ReactionCaseView.h"
#include "content/sections/ReactionContent.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "report/figures/DeadReactionFigures.h"
#include "report/figures/PileReactionFigures.h"
#include "report/figures/ReactionFigures.h"
#include "report/figures/SheetFigureFile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace {

using report_cell::kCentre;
using report_cell::kNoSpan;

// The main-girder reaction figures: each a DXF file named by its case,
// placed on a figure line at margin 8 with a leading of 6, its width by the
// figure. The line names the file whether or not it could be saved.
constexpr int kFigureMargin = 8;
constexpr int kFigureLeading = 6;

void placeFigure(CMirelFile& file, const char* name, int width) {
    file.WriteFigureLine(name, width, kFigureMargin, kFigureLeading);
}

// Across a live-load case: the second part of an L load keeps its list
// across in the record of the next direction index.
void writeLiveReactionInfluence(CMirelFile& file, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int direction = f.direction;
    const int part = f.part;
    const int kind = f.kind;
    const int across = std::clamp(direction + part, 0, kLoadingDirectionCount - 1);
    char name[96];
    if (check == 2)
        std::snprintf(name, sizeof name, "ketalifeloaddisppara_%d_%d_%d_%d.dxf", check, effect, across, kind);
    else
        std::snprintf(name, sizeof name, "ketalifeloaddisppara_%d_%d_%d.dxf", check, across, kind);
    ReactionCaseView v;
    const bool known = ReactionCaseViewOf(check, effect, across, kind, v);
    std::string path;
    (void)DrawLiveReactionInfluence(path, file.GetOutputFolder(), name, known ? v.acrossPositions : nullptr,
                                    known ? v.acrossValues : nullptr, kind, direction);
    placeFigure(file, name, 9);
}

void writeLiveReactionAlong(CMirelFile& file, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int direction = f.direction;
    const int part = f.part;
    const int kind = f.kind;
    ReactionCaseView v;
    if (!ReactionCaseViewOf(check, effect, direction, kind, v))
        return;
    char name[96];
    std::snprintf(name, sizeof name,
                  check == 2 ? "ketalifeloaddispangl1_%d_%d_%d_%d_%d_%d.dxf" : "ketalifeloaddispangl2_%d_%d_%d_%d_%d_%d.dxf",
                  check, effect, direction, kind, part, kind);
    std::string path;
    (void)DrawNthGirderLiveLoad(path, file.GetOutputFolder(), name, v.spanPresent, v.alongRows, kAlongRowCapacity,
                                v.counts, kind, direction, part, v.supportCase);
    placeFigure(file, name, 12);
}

void writePileReactionLive(CMirelFile& file, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int direction = f.direction;
    const int kind = f.kind;
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "cyuantidisp_%d_%d_%d.dxf", check, direction, kind);
    std::string path;
    (void)DrawPileReactionInfluence(path, file.GetOutputFolder(), name, g_PileReactionResults.cases[direction][kind],
                                    kind, direction);
    placeFigure(file, name, 12);
}

// The group's load list at its column, then the figure.
void writeFreeReactionInfluence(CMirelFile& file, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int type = f.group;
    const int rows = f.rows;
    ReactionFreeView v;
    if (!ReactionFreeViewOf(check, effect, type, v))
        return;
    WriteContentTable(file, kFreeLoadListColumn, FreeLoadListTable(check, effect, type));
    char name[64];
    std::snprintf(name, sizeof name, "ketafreeloaddisppara_%d_%d_%d.dxf", check, type, rows);
    double positions[halvane::figure::kFreeInfluenceEntries];
    double values[halvane::figure::kFreeInfluenceEntries];
    std::copy_n(v.positions, halvane::figure::kFreeInfluenceEntries, positions);
    std::copy_n(v.values, halvane::figure::kFreeInfluenceEntries, values);
    std::string path;
    (void)DrawFreeReactionInfluence(path, file.GetOutputFolder(), name, positions, values, type, rows);
    placeFigure(file, name, 9);
}

void writeFreeReactionAlong(CMirelFile& file, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int girder = f.girder;
    const int type = f.group;
    ReactionFreeView v;
    if (girder < 0 || girder >= kMaxGirders || !ReactionFreeViewOf(check, effect, type, v))
        return;
    const bool support = check == 2;
    char name[64];
    if (support)
        std::snprintf(name, sizeof name, "ketafreeloaddispangl_%d_%d_%d_%d.dxf", check, effect, girder, type);
    else
        std::snprintf(name, sizeof name, "ketafreeloaddispangl_%d_%d_%d.dxf", check, girder, type);
    std::string path;
    (void)DrawNthGirderFreeLoad(path, file.GetOutputFolder(), name, v.spanPresent, v.entries[girder], type,
                                v.entryCount[girder], v.supportCase);
    constexpr int kWidths[2][kFreeLoadTypeCount] = {{11, 12, 11, 9}, {12, 12, 11, 10}};
    placeFigure(file, name, kWidths[support ? 0 : 1][type]);
}

void writePileReactionFree(CMirelFile& file, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int type = f.group;
    if (type < 0 || type >= kPileFreeLoadTypeCount)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "cyuantifreedisp_%d_%d.dxf", check, type);
    std::string path;
    (void)DrawPileReactionFree(path, file.GetOutputFolder(), name, g_PileReactionResults.freeLoads, type);
    placeFigure(file, name, 11);
}

// A dead load across and along the main girders in a chart of two figure
// cells, then one blank line. Values above 10000 and 30000 tell the along
// figure which loads it shows.
void writeDeadLoadPair(CMirelFile& file, const content::FigureRequest& request) {
    const int check = request.args[0];
    const SSupportDeadLoads& dl = check == kCheckIntermediatePile ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
    const int part = request.args[1];
    static constexpr const char* kSuffixes[] = {"z", "s", "tesuri"};
    const char* suffix = kSuffixes[part == 0 ? 0 : part == 2 ? 2 : 1];
    const halvane::figure::DeadLoadPairValues values = halvane::figure::DeadLoadPairOf(part, dl);
    char across[64];
    char along[64];
    std::snprintf(across, sizeof across, "ketadeadloaddisppara%s%d.dxf", suffix, check);
    std::snprintf(along, sizeof along, "ketadeadloaddispangl%s%d.dxf", suffix, check);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The cells name the figures whether or not they were written.
    (void)DrawDeadReactionAcross(path, folder, across, values.acrossValue, values.acrossMode);
    (void)DrawDeadReactionAlong(path, folder, along, values.alongValue, 0, check);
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
    const bool misc = static_cast<content::PileDeadPart>(request.args[0]) == content::PileDeadPart::MiscAndGirders;
    char name[48];
    std::snprintf(name, sizeof name, misc ? "cyuantidispf_%d.dxf" : "cyuantidisps_%d.dxf", kCheckIntermediatePile);
    std::string path;
    // The figure line names the file whether or not it was written.
    (void)DrawPileReactionFigure(path, file.GetOutputFolder(), name, halvane::figure::PileDeadReactionInput(misc));
    file.WriteFigureLine(name, 12, 8, 6);
}

// Writes each model of the page as its DXF file and places it: on figure
// lines, or in the page's chart written after the raw font line, without
// placement. The document names the figures whether or not they were
// written.
void writeFigurePage(CMirelFile& file, const halvane::figure::FigurePage& page) {
    const std::string folder = file.GetOutputFolder();
    std::string path;
    for (const halvane::figure::PageFigure& f : page.figures) {
        (void)WriteFigureFile(path, folder, f);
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
    switch (block.figure.figure) {
    case content::ContentFigure::None: break;
    case content::ContentFigure::LiveReactionInfluence: writeLiveReactionInfluence(file, block.figure); return;
    case content::ContentFigure::LiveReactionAlong: writeLiveReactionAlong(file, block.figure); return;
    case content::ContentFigure::PileReactionLive: writePileReactionLive(file, block.figure); return;
    case content::ContentFigure::FreeReactionInfluence: writeFreeReactionInfluence(file, block.figure); return;
    case content::ContentFigure::FreeReactionAlong: writeFreeReactionAlong(file, block.figure); return;
    case content::ContentFigure::PileReactionFree: writePileReactionFree(file, block.figure); return;
    case content::ContentFigure::DeadLoadReactionPair: writeDeadLoadPair(file, block.figure); return;
    case content::ContentFigure::PileDeadReactionInfluence: writePileDeadInfluence(file, block.figure); return;
    default: break;
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
