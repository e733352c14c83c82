#pragma once
// The outline drawing of the structure in the main window's right pane: the
// section across the main girders (left half) and the side view along them
// (right half), drawn from g_ShapeData with the page writer's primitives on
// any device. The window only hands over its device and client rectangle.

#include "platform/draw/Device.h"

#include <optional>

class CPrintPage;
struct SShapeData;

// What the across drawing leaves for the along drawing: the ground line and
// the pile tips, in device y. Only the drawing with piles produces them; an
// absent value means "not produced" and the along drawing then draws no
// ground or no piles.
struct ShapeLevels {
    std::optional<int> groundY;
    std::optional<int> pileTipY;
};

// The fixed lengths of the drawings, in mm (the pile stub in metres). The
// pane keeps the defaults; a printed report frame is far smaller than the
// pane and passes the compact set so the drawing keeps a legible scale.
struct ShapeLayout {
    int deckTopMm = 30;          // figure top to deck top: room for the dimension rows
    int overallGapMm = 25;       // overall width above the deck top
    int spacingGapMm = 20;       // girder spacings
    int pileGapMm = 15;          // girders and piles together (spacing row when all stand on piles)
    int rightReserveMm = 30;     // kept free right of the support band for the level chain
    int levelGapMm = 15;         // level chain beyond the band's right end
    int alongGapMm = 25;         // the along drawing's span chain
    double pileStub = 4.0;       // piles drawn this far below the ground, metres
    // Depths drawn on a scale of their own, fitted to the figure's height:
    // the widths then use the whole width and their labels keep apart even
    // for a structure much deeper than it is wide.
    bool fitDepthToHeight = false;
};
inline constexpr ShapeLayout kPaneShapeLayout{};
inline constexpr ShapeLayout kPrintShapeLayout{19, 15, 10, 5, 14, 6, 5, 2.0, true};

// shape is g_ShapeData: whether every girder stands on a pile is asked of
// the design data (GirdersAbovePiles).
// mode 1 girders only, 2 with piles. Returns the rectangle's bottom, or 0
// when there is nothing to draw (no deck width, no room, no positive extent).
int PaintShapeAcross(halvane::draw::Device& dc, CPrintPage& page, const halvane::draw::Rect& figure,
                     const SShapeData& shape, int mode, ShapeLevels& levels,
                     const ShapeLayout& layout = kPaneShapeLayout);
int PaintShapeAlong(halvane::draw::Device& dc, CPrintPage& page, const halvane::draw::Rect& figure,
                    const SShapeData& shape, const ShapeLevels& levels, const ShapeLayout& layout = kPaneShapeLayout);

// The whole pane: the message when there are no girders, else both drawings
// laid out in the client rectangle. Draws nothing when the fonts cannot be
// made for the device.
void PaintShapeOutline(halvane::draw::Device& dc, const halvane::draw::Rect& client, const SShapeData& shape);

// The girder and pile positions of the across drawing in ascending order:
// the deck's two edges (girder 0 and the last girder) merged with the piles,
// a pile at an edge counted once, as the edge. Returns the count.
struct ShapeStation {
    double position;
    bool isGirder;
    int index;   // girder index (0 or the last) or pile index
};
int MergeDeckEdgesAndPiles(const SShapeData& shape, ShapeStation* out, int capacity);
