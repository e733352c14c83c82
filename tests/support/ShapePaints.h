#pragma once
// The structure's two outline drawings painted one by one on a device, for
// the tests that look at one of them: the content layer's model of the
// section across or the view along, fitted into the rectangle by the shape
// figures' fit rule.

#include "content/figures/ShapeFigure.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/ShapeOutline.h"

#include <optional>

namespace testsupport::shape {

using halvane::draw::Device;
using halvane::draw::Rect;
using halvane::figure::FigureModel;

// What the across drawing leaves for the along drawing: whether it drew the
// ground and the piles, at which device y. Only the drawing with piles
// produces them; an absent value means "not produced" and the along drawing
// then draws no ground or no piles.
struct ShapeLevels {
    std::optional<int> groundY;
    std::optional<int> pileTipY;
};

// The section across: mode 1 girders only, 2 with piles, the bracing
// levels and the ground; then the view along. Returns the rectangle's bottom, or 0 when there is
// nothing to draw (no deck width or span, no positive extent, no room).
inline int PaintShapeAcross(Device& dc, CPrintPage&, const Rect& R, const SShapeData& shape, int mode,
                            ShapeLevels& levels, double pileStub = 4.0) {
    halvane::figure::ShapeAcrossOptions options;
    options.piles = mode == 2;
    options.levels = mode == 2;
    options.pileStub = pileStub;
    FigureModel model;
    DeviceFigureStyle style;
    if (!halvane::figure::BuildShapeAcross(model, shape, options) || !FitShapeFigure(model, R, style))
        return 0;
    const DeviceFigureSink sink(dc, style);
    if (mode == 2) {
        levels.pileTipY = sink.Map({0.0, halvane::figure::kShapePileTip}).y;
        if (IsNonZero(shape.bracingHeight[3]))
            levels.groundY = sink.Map({0.0, halvane::figure::ShapeGroundLevel(shape, pileStub)}).y;
    }
    PaintFigureOnDevice(dc, model, style);
    return R.bottom;
}

inline int PaintShapeAlong(Device& dc, CPrintPage&, const Rect& R, const SShapeData& shape, const ShapeLevels& levels,
                           double pileStub = 4.0) {
    halvane::figure::ShapeAlongOptions options;
    options.piles = shape.pileCount > 0 && levels.pileTipY.has_value();
    options.ground = levels.groundY.has_value();
    options.pileStub = pileStub;
    FigureModel model;
    DeviceFigureStyle style;
    if (!halvane::figure::BuildShapeAlong(model, shape, options) || !FitShapeFigure(model, R, style))
        return 0;
    PaintFigureOnDevice(dc, model, style);
    return R.bottom;
}

} // namespace testsupport::shape
