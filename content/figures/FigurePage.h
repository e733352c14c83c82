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

#include "content/figures/FigureModel.h"
#include "content/figures/VehicleFigure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content {
struct FigureRequest;
}
struct STLoad;
struct SLLoad;
struct SCrawlerCrane;
struct STruckCrane;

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

// The printed frame of a figure: its top line counted from the block's
// first, its column, its size in characters and lines, and the caption
// centred on the line under it (empty: none). The model is scaled to fit
// the frame, the same scale both ways, centred.
struct PrintFrame {
    int line = 0;
    int column = 0;
    int width = 0;
    int height = 0;
    std::string caption;
};

struct PageFigure {
    FigureModel model;
    SheetSize sheet;     // the drawing's extents in the viewer's file
    std::string file;    // the viewer's DXF file name
    ViewerPlace place;
    PrintFrame frame;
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

struct FigurePage {
    std::vector<PageFigure> figures;
    bool chart = false;   // the figures stand in a chart, else each on a figure line
    ViewerChart viewerChart;
    int lineMargin = 8;   // a figure line's left margin and leading
    int lineLeading = 6;
};

// What the figures read from the project.
struct FigureRecords {
    const STLoad* tLoads = nullptr;   // the old, A and B T-loads
    const SLLoad* lLoads = nullptr;   // the old, A and B L-loads
    const SCrawlerCrane* crawler = nullptr;
    const STruckCrane* truck = nullptr;
    SheetConditions sheet;
};

// The project's records for a figure of check.
FigureRecords ProjectFigureRecords(int check);

// Builds the page of a request of lines lines; false when the request is not
// answered here (nothing is drawn, the output keeps the lines blank).
bool BuildFigurePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                     const FigureRecords& records);
// The same on the project's records, for the check whose item is emitted.
bool ProjectFigurePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output);

} // namespace halvane::figure
