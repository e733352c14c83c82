#include "report/document/ContentFigures.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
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
#include "report/figures/BearingCapacityChart.h"
#include "report/figures/CraneFigures.h"
#include "report/figures/DeadReactionFigures.h"
#include "report/figures/GirderSupportFigures.h"
#include "report/figures/LoadFigures.h"
#include "report/figures/PileReactionFigures.h"
#include "report/figures/ReactionFigures.h"
#include "report/figures/SectionForceCurves.h"
#include "report/figures/ShapeFigures.h"
#include "report/figures/VehicleFigures.h"

#include <algorithm>
#include <array>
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
    (void)DrawDeadReactionAlong(path, folder, along, values.alongValue, 0);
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

// ---- the live-load data sheets' vehicles and cranes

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
    case content::ContentFigure::FloorLiveCase: writeFloorLiveCase(file, block.figure); return;
    case content::ContentFigure::LiveReactionInfluence: writeLiveReactionInfluence(file, block.figure); return;
    case content::ContentFigure::LiveReactionAlong: writeLiveReactionAlong(file, block.figure); return;
    case content::ContentFigure::PileReactionLive: writePileReactionLive(file, block.figure); return;
    case content::ContentFigure::FreeReactionInfluence: writeFreeReactionInfluence(file, block.figure); return;
    case content::ContentFigure::FreeReactionAlong: writeFreeReactionAlong(file, block.figure); return;
    case content::ContentFigure::PileReactionFree: writePileReactionFree(file, block.figure); return;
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
    case content::ContentFigure::FreeLoadAcross: writeFreeLoadAcross(file, block.figure); return;
    case content::ContentFigure::FreeLoadReaction: writeFreeLoadReaction(file, block.figure); return;
    case content::ContentFigure::FreeLoadAlong: writeFreeLoadAlong(file, block.figure); return;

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
    case content::ContentFigure::GirderLiveReaction:
    case content::ContentFigure::GirderLiveLoadAlong:
    case content::ContentFigure::GirderLiveForceAlong: writeGirderLiveFigure(file, block.figure); return;
    }
    // A figure this table does not draw keeps its lines, so the pages
    // still turn where the page list put them.
    assert(block.figure.figure == content::ContentFigure::None && "a figure the viewer writer does not draw");
    file.WriteBlankLines(block.count);
}
