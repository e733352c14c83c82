#pragma once
// A figure request answered as data: the models a figure block draws and what
// each output needs to place them (the viewer's DXF file names, figure lines
// or chart cells; the printed page's frames and captions). The viewer writes
// any page with one function, the printed report paints any page with one
// function; a new figure kind is built here and in the item that asks for it.
//
// The records a figure reads come in FigureRecords, which
// ProjectFigureRecords fills from the project in one place, so that a page
// can be built and checked from data alone.

#include "content/blocks/Blocks.h"
#include "content/figures/FigureLoadRules.h"
#include "content/figures/FigureModel.h"
#include "content/figures/VehicleFigure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SShapeData;
struct SFloorEffectResults;
struct SGirderResults;
struct SGirderSupportResults;
struct STLoad;
struct SLLoad;
struct SCrawlerCrane;
struct STruckCrane;
struct SHandrailLoad;
struct SSupportDeadLoads;
struct SPileDeadReaction;
struct SGirderSupportResults;
struct SPileReactionResults;

namespace halvane::figure {

// The output a page is built for. Both draw the same geometry; the viewer's
// views carry their captions inside the model, the printed page captions the
// frame a view is fitted into.
enum class FigureOutput : uint8_t { Viewer, Print };

// Where the viewer puts a figure: on a figure line of its own (width in
// characters), or in a cell of the page's chart spanning to lastColumn and
// lastRow (lastColumn -1: no span across).
struct ViewerPlace {
    int lineWidth = 0;
    int column = 0;
    int row = 0;
    int lastColumn = 0;
    int lastRow = 0;
};

// How the printed page lays a model into its frame.
enum class FrameFit : uint8_t {
    Sheet,         // the box of all it draws scaled to fit, the same scale both ways, centred
    Outline,       // a structure outline: its figure's bounds fitted, from the frame's top, heads to scale
    Millimetres,   // one model unit a millimetre, the origin at originMm from the frame's top left
    Beam,          // a loaded beam: scaled to fit less a millimetre at its foot, standing on that,
                   // centred across, what hangs under its line kept within 5 mm
    Reaction,      // a reaction figure: Beam in the frame's top 38 mm
    ReactionLine,  // Reaction with its influence line: high enough for the line to end in the frame
    UnderBeam,     // a diagram under a loaded beam: along the beam as the beam's Beam fit prints it
                   // (PageFigure::beamAbove), across scaled to fit the frame, centred in it
};

// A run along x in a model's units; empty unless right > left.
struct ModelRun {
    double left = 0.0;
    double right = 0.0;
    bool empty() const { return !(right > left); }
};

// The printed frame of a figure: its top line counted from the block's
// first, its column, its size in characters and lines, and the caption
// centred on the line under it (empty: none).
struct PrintFrame {
    int line = 0;
    int column = 0;
    int width = 0;
    int height = 0;
    std::string caption;
    FrameFit fit = FrameFit::Sheet;
    ModelPoint originMm{};        // Millimetres: the origin right of and below the frame's top left
    double headLengthMm = 0.0;    // Millimetres: the arrow heads
    double headHalfWidthMm = 0.0;
    // The frame gives up as much of its bottom as its caption would reach
    // into the line under the frame, where the item's next block starts.
    bool yieldsToCaption = false;
    // Beam: a run the fit holds besides all the model draws, where a
    // diagram printed under the beam at its scale reaches past its ends.
    ModelRun heldRun{};
};

// Where the model lies on the viewer's sheet: drawing units per model unit
// and the drawing point of the model's origin.
struct SheetPlacement {
    double scale = 1.0;
    double originX = 0.0;
    double originY = 0.0;
};

// Where the viewer's file sets a sheet caption: centred under the line
// from left to right (right <= left: across the sheet) at y of the sheet,
// or lower, under everything the sheet draws.
struct SheetCaptionLine {
    int left = 0;
    int right = 0;
    int y = 0;
};

// A diagram printed under a loaded beam (FrameFit::UnderBeam): the beam's
// model, the lines of the beam's frame (in the diagram's column and width),
// the beam's drawn length in its model (its left end at 0), and where the
// diagram's model has the beam's ends. The printed page lays the diagram
// along the beam as the beam's own fit prints it, so that a section of the
// beam and the same section of the diagram stand on one vertical.
struct BeamAbove {
    std::shared_ptr<const FigureModel> beam;
    int lines = 0;
    double length = 0.0;
    double left = 0.0;
    double right = 0.0;
    ModelRun heldRun{};   // the beam frame's heldRun
};

struct PageFigure {
    FigureModel model;
    bool drawn = true;         // false: nothing to draw; no file is written, the place is still named
    SheetSize sheet;           // the drawing's extents in the viewer's file
    // Where those extents start along x: left of 0 where the page widens a
    // sheet to the run its figures share (ShareRunAcross).
    int sheetLeft = 0;
    SheetPlacement placement;
    std::string sheetCaption;  // a caption the viewer's file sets centred under its sheet, outside the model
    SheetCaptionLine sheetCaptionAt;
    std::string file;          // the viewer's DXF file name
    ViewerPlace place;
    PrintFrame frame;
    BeamAbove beamAbove;       // UnderBeam: the beam the diagram stands under
};

// The viewer's chart of figure cells: column widths, rows, the margin it is
// written at, cells left blank (file empty), and whether a blank line follows.
struct ViewerChart {
    std::vector<int> widths;
    int rows = 0;
    int margin = 0;
    std::vector<ViewerPlace> blankCells;
    bool blankLineAfter = false;
};

// The fonts the printed page draws a figure page with: the page's own, the
// figure set, or the figure set with the outlines' larger script.
enum class FrameFonts : uint8_t { Page, Figure, Outline };

struct FigurePage {
    std::vector<PageFigure> figures;
    bool chart = false;   // the figures stand in a chart, else each on a figure line
    ViewerChart viewerChart;
    int lineMargin = 8;   // a figure line's left margin and leading
    int lineLeading = 6;
    FrameFonts fonts = FrameFonts::Figure;
    bool captionsInPageFont = false;   // the printed captions set after the figure fonts are put back
    // A table beside the figures from the block's first line at column
    // tableColumn: the viewer writes it before the figures.
    bool hasTable = false;
    content::Table table;
    int tableColumn = 0;
};

// The viewer shows each file of a page on its own figure line and fits it
// by all it draws; a diagram stands under its beam there only when both
// files run across alike. Widens both sheets along x to the run of
// everything either draws, in sheet units.
void ShareRunAcross(PageFigure& a, PageFigure& b);

// What the figures read from the project.
struct FigureRecords {
    int check = 0;                    // the design check whose item asks (file names, its records)
    bool si = true;                   // the unit system
    const SShapeData* shape = nullptr;
    const STLoad* tLoads = nullptr;   // the old, A and B T-loads
    const SLLoad* lLoads = nullptr;   // the old, A and B L-loads
    const SCrawlerCrane* crawler = nullptr;
    const STruckCrane* truck = nullptr;
    const SHandrailLoad* handrail = nullptr;
    const SSupportDeadLoads* supportDeadLoads = nullptr;   // the girder support's dead loads
    const SSupportDeadLoads* pileDeadLoads = nullptr;      // the intermediate piles'
    const SPileDeadReaction* pileDeadReaction = nullptr;   // the dead loads on the pile line
    const SGirderSupportResults* supportResults = nullptr;  // the girder support's cases
    const SPileReactionResults* pileResults = nullptr;      // the intermediate piles'
    bool adjacentSpan = false;   // the adjacent span is part of the girder support's calculation
    bool overhangBeam = false;   // the girder support's overhangs are carried as beams
    FigureLoadConditions loadConditions;   // which record slots the live-load figures read
    SheetConditions sheet;
    const SFloorEffectResults* floor = nullptr;   // the floor system's results, one block per effect
    const SGirderResults* girder = nullptr;
};

// The project's records for a figure of check.
FigureRecords ProjectFigureRecords(int check);

// Builds the page of a request of lines lines; false, the page empty, when
// the request is not answered here yet (each output still draws it through
// its own figure table).
bool BuildFigurePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                     const FigureRecords& records);
// The same on the project's records, for the check whose item is emitted.
bool ProjectFigurePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output);

} // namespace halvane::figure
