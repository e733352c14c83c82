#pragma once
// The outline of the structure, across the main girders and along them: one
// drawing for the viewer's shape figures, the printed structure shape and
// the main window's outline pane. For the report, model units are the
// viewer figure's drawing units (y upward) on its canvas of 700 across; the
// widths and lengths are scaled to fill the canvas' frame. For the pane,
// model units are the screen's device units (y upward), both drawings at one
// given scale.

#include "content/figures/FigureModel.h"

#include <optional>

struct SShapeData;

namespace halvane::figure {

inline constexpr double kShapeTextHeight = 22.0;
inline constexpr double kShapeCanvasWidth = 700.0;

// The outline pane's scale: the structure's metres at one scale across,
// down and along, the deck top at y 0 and the drawing's left end at x 0;
// members, dimension offsets and texts at fixed sizes on the screen, so that
// a small structure is not drawn with fat members and a large one stays
// legible. The chains' labels each stand at their own line, above or below
// it, since at the pane's scale a label is often wider than its dimension.
struct ShapePaneScale {
    double perMetre = 0.0;   // model units per metre
    double perMm = 0.0;      // model units per millimetre of the screen
    double textHeight = 0.0;
};

struct ShapeAcrossOptions {
    bool piles = false;        // the piles under the girder support and their chain
    bool lowCanvas = false;    // the floor system's canvas, 500 high instead of 700
    // The bracing levels and the ground along the piles, with the chain of
    // their heights right of the support band; the pile length then holds
    // the depth plus pileStub metres.
    bool levels = false;
    double pileStub = 4.0;
    std::optional<ShapePaneScale> pane;   // the pane's scale instead of the canvas
};

struct ShapeAlongOptions {
    bool piles = false;        // a pile under every support
    bool ground = false;       // the ground line across the piles (with piles only)
    double pileStub = 4.0;     // as for the drawing across, so both show the ground at one height
    std::optional<ShapePaneScale> pane;
};

// The options of the report's shape section, the same for the viewer's
// figures and the printed ones: piles across for the substructure checks (2
// and above), the floor system's low canvas; along, a pile under every
// support when the structure has piles. Neither shows the bracing levels or
// the ground: they are the outline view's.
ShapeAcrossOptions ReportShapeAcrossOptions(int designCheck);
ShapeAlongOptions ReportShapeAlongOptions(const SShapeData& shape);

// The canvas' height for the options, in model units.
double ShapeCanvasHeight(const ShapeAcrossOptions& options);

// Both return false, leaving the model empty, when there is nothing to draw:
// a deck of no width (the last girder at 0) or no span.
bool BuildShapeAcross(FigureModel& model, const SShapeData& shape, const ShapeAcrossOptions& options);
bool BuildShapeAlong(FigureModel& model, const SShapeData& shape, const ShapeAlongOptions& options);

// The outline pane's options: across, the piles with their levels and the
// ground when the structure has piles; along, a pile under every support
// and the ground only when the drawing across is drawn too, since they hang
// from its levels.
ShapeAcrossOptions PaneShapeAcrossOptions(const SShapeData& shape, const ShapePaneScale& scale);
ShapeAlongOptions PaneShapeAlongOptions(const SShapeData& shape, bool withAcross, const ShapePaneScale& scale);

// The metres a drawing spans across (or along) and down, below the support
// band, with the options' piles; down is 0 without piles.
struct ShapeExtent {
    double across = 0.0;
    double down = 0.0;
};
ShapeExtent ShapeAcrossExtent(const SShapeData& shape, const ShapeAcrossOptions& options);
ShapeExtent ShapeAlongExtent(const SShapeData& shape, const ShapeAlongOptions& options);

// Where the piles end in both drawings with piles on the report's canvas,
// in model units.
inline constexpr double kShapePileTip = 50.0;

// The bracing levels under a support band and the ground, with the chain of
// their heights right of the band: a tie at each level with the crosses
// between the piles above it, the ground as a line with hatch marks. The
// same geometry for every outline of the structure; the drawings differ in
// scale and sizes only.
struct BracingBand {
    double left = 0.0;           // the support band's ends and bottom
    double right = 0.0;
    double bottom = 0.0;
    const double* pileX = nullptr;
    int piles = 0;
    double perMetre = 1.0;       // model units per metre of height below the band
    bool wholeUnits = false;     // drops rounded down to whole model units
    double groundY = 0.0;        // where the ground lies
    double groundLeft = 0.0;     // the reach of its hatch marks
    double groundRight = 0.0;
    double tieDepth = 0.0;
    double hatchStep = 0.0;
    double hatchStroke = 0.0;
    double chainGap = 0.0;       // the chain right of the band's end
    double textHeight = 0.0;
};
void BuildBracingBand(FigureModel& model, const SShapeData& shape, const BracingBand& band);

// The smallest box around every point and text of the model.
TextBox BoundsOfFigure(const FigureModel& model);

} // namespace halvane::figure

// The girder and pile positions of the drawing across in ascending order:
// the deck's two edges (girder 0 and the last girder) merged with the piles,
// a pile at an edge counted once, as the edge. Returns the count.
struct ShapeStation {
    double position;
    bool isGirder;
    int index;   // girder index (0 or the last) or pile index
};
int MergeDeckEdgesAndPiles(const SShapeData& shape, ShapeStation* out, int capacity);
