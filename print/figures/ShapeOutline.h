#pragma once
// The structure's outline on the drawing device: the printed structure
// shape fits the report's figures into its frames, and the main window's
// right pane shows the section across and the view along side by side, both
// the content layer's shape figures, painted as every printed figure is.

#include "content/figures/FigureModel.h"
#include "platform/draw/Device.h"
#include "print/figures/DeviceFigureSink.h"

struct SShapeData;

// The style that draws a shape figure as large as the rectangle allows,
// keeping its proportions: top-aligned and centred across, with the
// viewer's arrow heads and the gothic face. False when the rectangle or the
// figure has no extent.
bool FitShapeFigure(const halvane::figure::FigureModel& model, const halvane::draw::Rect& rect,
                    DeviceFigureStyle& style);

// The pane's two drawings to one scale, across and down alike, as large as
// the pane allows with their labels, chains and members of fixed size: the
// section across on the left, the view along on the right, each as wide as
// its metres make it, both with the deck top at one height so that the pile
// tips and the ground line up. A drawing that cannot be made is left out;
// perMetre 0 when nothing fits.
struct ShapeOutlinePlan {
    bool across = false;
    bool along = false;
    double perMetre = 0.0;   // device units per metre
    // In device units, y upward from the deck top.
    halvane::figure::FigureModel models[2];
    // How each model is painted: at scale 1, its x 0 where the drawing
    // stands, the deck top of both at one device y.
    DeviceFigureStyle styles[2];
};
ShapeOutlinePlan PlanShapeOutline(const halvane::draw::Rect& client, double perMm, double textHeight,
                                  const SShapeData& shape);

// The whole pane: the message when there are no girders, else the planned
// drawings. Draws nothing when the fonts cannot be made for the device.
// Returns the plan it painted (nothing planned when it drew none).
ShapeOutlinePlan PaintShapeOutline(halvane::draw::Device& dc, const halvane::draw::Rect& client,
                                   const SShapeData& shape);
