#include "print/figures/ShapeOutline.h"

#include "content/figures/ShapeFigure.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cmath>

using halvane::draw::Device;
using halvane::draw::Rect;
using halvane::figure::FigureModel;

namespace {

// The viewer's arrow heads, in model units.
constexpr double kHeadLength = 15.0;
constexpr double kHeadHalfWidth = 4.0;

} // namespace

bool FitShapeFigure(const FigureModel& model, const Rect& R, DeviceFigureStyle& style) {
    const halvane::figure::TextBox b = halvane::figure::BoundsOfFigure(model);
    const double w = b.right - b.left;
    const double h = b.top - b.bottom;
    if (R.width() <= 0 || R.height() <= 0 || !(w > 0.0) || !(h > 0.0))
        return false;
    style.scale = std::min(R.width() / w, R.height() / h);
    style.originX = static_cast<int>(std::lround(R.left + (R.width() - style.scale * w) / 2 - style.scale * b.left));
    style.originY = static_cast<int>(std::lround(R.top + style.scale * b.top));
    style.headLength = std::max(1, static_cast<int>(std::lround(kHeadLength * style.scale)));
    style.headHalfWidth = std::max(1, static_cast<int>(std::lround(kHeadHalfWidth * style.scale)));
    style.face = kGothicFace;
    return true;
}

int PaintShapeAcross(Device& dc, CPrintPage&, const Rect& R, const SShapeData& shape, int mode, ShapeLevels& levels,
                     const ShapeLayout& layout) {
    halvane::figure::ShapeAcrossOptions options;
    options.piles = mode == 2;
    options.levels = mode == 2;
    options.pileStub = layout.pileStub;
    FigureModel model;
    DeviceFigureStyle style;
    if (!halvane::figure::BuildShapeAcross(model, shape, options) || !FitShapeFigure(model, R, style))
        return 0;
    const DeviceFigureSink sink(dc, style);
    if (mode == 2) {
        levels.pileTipY = sink.Map({0.0, halvane::figure::kShapePileTip}).y;
        if (IsNonZero(shape.bracingHeight[3]))
            levels.groundY = sink.Map({0.0, halvane::figure::ShapeGroundLevel(shape, layout.pileStub)}).y;
    }
    PaintFigureOnDevice(dc, model, style);
    return R.bottom;
}

int PaintShapeAlong(Device& dc, CPrintPage&, const Rect& R, const SShapeData& shape, const ShapeLevels& levels,
                    const ShapeLayout& layout) {
    halvane::figure::ShapeAlongOptions options;
    options.piles = shape.pileCount > 0 && levels.pileTipY.has_value();
    options.ground = levels.groundY.has_value();
    options.pileStub = layout.pileStub;
    FigureModel model;
    DeviceFigureStyle style;
    if (!halvane::figure::BuildShapeAlong(model, shape, options) || !FitShapeFigure(model, R, style))
        return 0;
    PaintFigureOnDevice(dc, model, style);
    return R.bottom;
}

void PaintShapeOutline(Device& dc, const Rect& client, const SShapeData& shape) {
    const halvane::draw::BrushScope hollow(dc, halvane::draw::kNullBrush);
    const Rect R{client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
    CPrintFontSet fonts;
    // Without its fonts the set has no cell width to lay the panes out by.
    if (fonts.SetupFonts(dc, 110, kGothicFace, 60, 150, 1.2) != 1 || fonts.GetHalfCharWidth(0) <= 0)
        return;
    CPrintPage page(&fonts);
    const halvane::draw::FontScope base(dc, fonts.GetBaseFont());

    if (!IsNonZero(shape.girderCount)) {
        const char* message = "概略図を表示出来ません。";
        const int w = dc.GetTextExtent(message).cx;
        dc.TextOut(R.left + (R.width() - w) / 2, R.top, message);
        return;
    }
    const int w = R.width() - 10;
    const int c = fonts.GetHalfCharWidth(0);
    const int h = R.height() - 2 * c;
    const int columns = w / c;
    const int rows = h / (2 * c);
    const int figureLines = static_cast<int>(rows * 0.7);
    if (columns <= 0 || figureLines <= 0)
        return;

    ShapeLevels levels;
    int y = 80;
    const Rect across = page.TakeTextRect(30, &y, columns / 2, figureLines);
    const int mode = shape.pileCount != 0 ? 2 : 1;
    PaintShapeAcross(dc, page, across, shape, mode, levels);

    const int alongColumns = columns / 2 - 10;
    if (IsNonZero(shape.span) && alongColumns > 0) {
        y = 80;
        const Rect along = page.TakeTextRect(w / 2 + 30, &y, alongColumns, figureLines);
        PaintShapeAlong(dc, page, along, shape, levels);
    }
}
