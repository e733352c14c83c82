#include "print/figures/ShapeOutline.h"

#include "content/figures/ShapeFigure.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintFontSet.h"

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

namespace {

// The pane's arrow heads, millimetres on the screen.
constexpr double kHeadMm = 2.0;
constexpr double kHeadHalfMm = 0.6;
// Room kept free around each drawing, device units.
constexpr int kPanePadding = 8;

} // namespace

ShapeOutlinePlan PlanShapeOutline(const Rect& client, double perMm, double textHeight, const SShapeData& shape) {
    using namespace halvane::figure;
    ShapeOutlinePlan plan;
    ShapePaneScale scale{0.0, perMm, textHeight};
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    const ShapeAcrossOptions acrossOptions = PaneShapeAcrossOptions(shape, scale);
    const ShapeExtent ea = ShapeAcrossExtent(shape, acrossOptions);
    plan.across = girders > 0 && IsNonZero(shape.girderPos[girders - 1]) && ea.across > 0.0;
    // Piles along the girders stand under the girder support of the drawing
    // across, so they go with it.
    const ShapeAlongOptions alongOptions = PaneShapeAlongOptions(shape, plan.across, scale);
    const ShapeExtent el = ShapeAlongExtent(shape, alongOptions);
    plan.along = IsNonZero(shape.span) && el.across > 0.0;
    if (!plan.across && !plan.along)
        return plan;
    const bool drawns[2] = {plan.across, plan.along};
    const int shown = (plan.across ? 1 : 0) + (plan.along ? 1 : 0);
    const double metresAcross = (plan.across ? ea.across : 0.0) + (plan.along ? el.across : 0.0);
    const double down = std::max(plan.across ? ea.down : 0.0, el.down);
    // Lengths that give no finite drawing (a depth below nothing) draw none.
    if (!std::isfinite(metresAcross) || !std::isfinite(ea.down) || !std::isfinite(el.down) || down < 0.0)
        return {};
    // Each drawing has padding on both sides; side by side they share the
    // width, each as wide as its metres make it, and share the height with
    // the deck at one level.
    const double roomWidth = client.width() - 2.0 * kPanePadding * shown;
    const double roomHeight = client.height() - 2.0 * kPanePadding;
    if (roomWidth <= 0.0 || roomHeight <= 0.0)
        return {};

    // A first guess from the metres alone, then smaller while the labels,
    // chains and members of fixed size do not fit: the metres take what is
    // left of the room.
    double perMetre = roomWidth / metresAcross;
    if (down > 0.0)
        perMetre = std::min(perMetre, roomHeight / down);
    FigureModel models[2];
    TextBox bounds[2];
    constexpr int kFitRounds = 8;
    for (int round = 0; round < kFitRounds && perMetre > 0.0; ++round) {
        scale.perMetre = perMetre;
        double above = 0.0, below = 0.0, width = 0.0;
        for (int i = 0; i < 2; ++i) {
            if (!drawns[i])
                continue;
            if (i == 0)
                BuildShapeAcross(models[0], shape, PaneShapeAcrossOptions(shape, scale));
            else
                BuildShapeAlong(models[1], shape, PaneShapeAlongOptions(shape, plan.across, scale));
            bounds[i] = BoundsOfFigure(models[i]);
            above = std::max(above, bounds[i].top);
            below = std::max(below, -bounds[i].bottom);
            width += bounds[i].right - bounds[i].left;
        }
        double next = perMetre;
        const double wide = width - roomWidth;
        if (wide > 0.0)
            next = std::min(next, perMetre - wide / metresAcross);
        const double tall = above + below - roomHeight;
        if (tall > 0.0)
            next = down > 0.0 ? std::min(next, perMetre - tall / down) : 0.0;
        if (next < perMetre) {
            // A little under the exact figure: labels moved by the rule may need it.
            perMetre = next * 0.98;
            continue;
        }
        plan.perMetre = perMetre;
        const int deckTop = client.top + kPanePadding + static_cast<int>(std::lround(above));
        // What width is left goes evenly before, between and after.
        const double gap = (roomWidth - width) / (shown + 1);
        double x = client.left + gap;
        for (int i = 0; i < 2; ++i) {
            if (!drawns[i])
                continue;
            x += kPanePadding;
            DeviceFigureStyle& style = plan.styles[i];
            style.scale = 1.0;
            style.originX = static_cast<int>(std::lround(x - bounds[i].left));
            style.originY = deckTop;
            style.headLength = std::max(1, static_cast<int>(std::lround(kHeadMm * perMm)));
            style.headHalfWidth = std::max(1, static_cast<int>(std::lround(kHeadHalfMm * perMm)));
            style.face = kGothicFace;
            x += bounds[i].right - bounds[i].left + kPanePadding + gap;
        }
        plan.models[0] = std::move(models[0]);
        plan.models[1] = std::move(models[1]);
        return plan;
    }
    return {};
}

ShapeOutlinePlan PaintShapeOutline(Device& dc, const Rect& client, const SShapeData& shape) {
    const halvane::draw::BrushScope hollow(dc, halvane::draw::kNullBrush);
    const Rect R{client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
    CPrintFontSet fonts;
    // Without its fonts the set has no cell width to lay the panes out by.
    if (fonts.SetupFonts(dc, 110, kGothicFace, 60, 150, 1.2) != 1 || fonts.GetHalfCharWidth(0) <= 0)
        return {};
    const halvane::draw::FontScope base(dc, fonts.GetBaseFont());

    if (!IsNonZero(shape.girderCount)) {
        const char* message = "概略図を表示出来ません。";
        const int w = dc.GetTextExtent(message).cx;
        dc.TextOut(R.left + (R.width() - w) / 2, R.top, message);
        return {};
    }
    // A half-width cell is half a character's height.
    const double text = 2.0 * fonts.GetHalfCharWidth(0);
    const double perMm = dc.GetDeviceCaps(halvane::draw::Capability::LogPixelsX) / 25.4;
    ShapeOutlinePlan plan = PlanShapeOutline(R, perMm, text, shape);
    if (plan.perMetre <= 0.0)
        return {};
    const bool drawns[2] = {plan.across, plan.along};
    for (int i = 0; i < 2; ++i) {
        if (drawns[i])
            PaintFigureOnDevice(dc, plan.models[i], plan.styles[i]);
    }
    return plan;
}
