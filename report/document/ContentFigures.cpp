#include "report/document/ContentFigures.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/figures/FigureRequests.h"
#include "content/sections/GirderLiveContent.h"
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
#include "report/figures/GirderSupportFigures.h"
#include "report/figures/LoadFigures.h"
#include "report/figures/ReactionFigures.h"
#include "report/figures/SectionForceCurves.h"
#include "report/figures/SheetFigureFile.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

using report_cell::kCentre;
using report_cell::kNoSpan;

// A live-load case of the main girder: one figure line at margin 8, named
// by the check and the case whether or not the figure was written.
void writeGirderLiveFigure(CMirelFile& file, const content::FigureRequest& request) {
    const halvane::figure::GirderLiveFigure g = halvane::figure::GirderLiveFigureOf(request);
    if (g.record == nullptr)
        return;
    const int effect = g.effect;
    const int direction = g.direction;
    const int member = g.member;
    const int kind = g.listingKind;
    const SGirderCaseRecord* record = g.record;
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

// A floor-system case: its loading and its section-force curve, each a
// figure line of its own.
void writeFloorLiveCase(CMirelFile& file, const content::FigureRequest& request) {
    const halvane::figure::FloorLiveCaseFigure f = halvane::figure::FloorLiveCaseFigureOf(request);
    if (f.record == nullptr)
        return;
    // Named one by one: a lambda below may not capture structured bindings.
    const int effect = f.effect;
    const int direction = f.direction;
    const int member = f.member;
    const int listingKind = f.listingKind;
    const int kind = f.kind;
    const SFloorCaseRecord& record = *f.record;
    const auto name = [&](const char* prefix) {
        char text[96];
        std::snprintf(text, sizeof text, "%s_%d_%d_%d_%d_%d_%d.dxf", prefix, g_CurrentCheck, effect, direction, kind,
                      member, listingKind);
        return std::string(text);
    };
    constexpr int kWidth = 8;
    constexpr int kMargin = 8;
    constexpr int kLeading = 6;
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The document names the figures whether or not they were written.
    const std::string load = name("msyukaloaddisp");
    (void)DrawLiveLoadPosition(path, folder, load, record, listingKind, direction);
    file.WriteFigureLine(load, kWidth, kMargin, kLeading);
    const std::string force = name("msyukadanmendisp");
    (void)DrawLiveSectionForce(path, folder, force, record, listingKind, effect, direction);
    file.WriteFigureLine(force, kWidth, kMargin, kLeading);
}

// The arbitrary-load figures of a beam member, named by check, case, member
// and load part; the document names them whether or not they were written.
std::string freeFigureName(const halvane::figure::FreeLoadFigure& f, const char* stem) {
    char text[96];
    std::snprintf(text, sizeof text, "%s_%d_%d_%d_%d.dxf", stem, f.check, f.effect, f.member, f.part);
    return text;
}

constexpr int kFreeFigureMargin = 8;
constexpr int kFreeFigureLeading = 6;
constexpr int kFreePairWidth = 8;
constexpr int kFreeReactionWidth = 10;

// A floor member's loading and its moment or shear curve.
void writeFreeLoadAcross(CMirelFile& file, const content::FigureRequest& request) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(request);
    const SFloorFreeLoadBlock& block = f.floorBlock();
    const std::string folder = file.GetOutputFolder();
    std::string path;
    const std::string load = freeFigureName(f, "msyukafreedisp");
    (void)DrawFreeLoadBeam(path, folder, load, block, f.part);
    file.WriteFigureLine(load, kFreePairWidth, kFreeFigureMargin, kFreeFigureLeading);
    const std::string force = freeFigureName(f, "msyukafreedanmen");
    (void)DrawFreeSectionForce(path, folder, force, block, f.part, f.effect);
    file.WriteFigureLine(force, kFreePairWidth, kFreeFigureMargin, kFreeFigureLeading);
}

// The loading across the girders that makes the largest girder reaction.
void writeFreeLoadReaction(CMirelFile& file, const content::FigureRequest& request) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(request);
    const SGirderFreeLoadResult& block = f.girderBlock();
    std::string path;
    const std::string name = freeFigureName(f, "mssyuantifreedisp");
    (void)DrawFreeReactionLoad(path, file.GetOutputFolder(), name, block, f.part);
    file.WriteFigureLine(name, kFreeReactionWidth, kFreeFigureMargin, kFreeFigureLeading);
}

// The main girder's loading and its moment or shear curve.
void writeFreeLoadAlong(CMirelFile& file, const content::FigureRequest& request) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(request);
    const SGirderFreeLoadResult& block = f.girderBlock();
    const std::string folder = file.GetOutputFolder();
    std::string path;
    const std::string load = freeFigureName(f, "mssyufreedisp");
    (void)DrawGirderDirFreeLoad(path, folder, load, block, f.part);
    file.WriteFigureLine(load, kFreePairWidth, kFreeFigureMargin, kFreeFigureLeading);
    const std::string force = freeFigureName(f, "mssyufreedanmendisp");
    (void)DrawGirderDirFreeSectionForce(path, folder, force, block, f.part, f.effect);
    file.WriteFigureLine(force, kFreePairWidth, kFreeFigureMargin, kFreeFigureLeading);
}

// Writes the page's table, then each model of the page as its DXF file and
// places it: on figure
// lines, or in the page's chart written after the raw font line, without
// placement. The document names the figures whether or not they were
// written.
void writeFigurePage(CMirelFile& file, const halvane::figure::FigurePage& page) {
    if (page.hasTable)
        WriteContentTable(file, page.tableColumn, page.table);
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
    case content::ContentFigure::FloorLiveCase: writeFloorLiveCase(file, block.figure); return;
    case content::ContentFigure::GirderSupportCase: writeGirderSupportCase(file, block.figure); return;
    case content::ContentFigure::FreeLoadAcross: writeFreeLoadAcross(file, block.figure); return;
    case content::ContentFigure::FreeLoadReaction: writeFreeLoadReaction(file, block.figure); return;
    case content::ContentFigure::FreeLoadAlong: writeFreeLoadAlong(file, block.figure); return;

    default: break;
    case content::ContentFigure::GirderLiveReaction:
    case content::ContentFigure::GirderLiveLoadAlong:
    case content::ContentFigure::GirderLiveForceAlong: writeGirderLiveFigure(file, block.figure); return;
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
