#include "print/figures/ShapeOutline.h"

#include "content/figures/FigureText.h"
#include "content/figures/ShapeFigure.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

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

using halvane::figure::HAlign;
using halvane::figure::ModelPoint;
using halvane::figure::TextBox;
using halvane::figure::VAlign;

// The pane's drawings are built in device units (y upward, the deck top at
// y 0): the structure's metres at the one scale of both drawings, members
// and dimension offsets at fixed sizes in millimetres, so that a small
// structure is not drawn with fat members and a large one stays legible.
struct PaneDrawing {
    double perMetre = 0.0;   // device units per metre, across and down alike
    double perMm = 0.0;      // device units per millimetre
    double text = 0.0;       // label height, device units
    double mm(double v) const { return v * perMm; }
    double m(double v) const { return v * perMetre; }
};

// Member sizes and dimension offsets, millimetres on the screen.
constexpr double kDeckMm = 2.0;
constexpr double kGirderMm = 3.0;      // girder depth; its flange is kFlangeMm wide
constexpr double kFlangeMm = 2.0;
constexpr double kPlateMm = 0.5;
constexpr double kBandGapMm = 3.0;     // the support band's top below the deck's bottom
constexpr double kBandMm = 3.0;
constexpr double kBandOverhangMm = 2.0;
constexpr double kPileMm = 2.0;
constexpr double kTieMm = 2.0;
constexpr double kOverallMm = 25.0;
constexpr double kSpacingMm = 20.0;
constexpr double kPilesAloneMm = 20.0; // the merged chain when the spacing chain is left out
constexpr double kPilesBelowMm = 15.0;
constexpr double kLevelChainMm = 15.0;
constexpr double kAlongChainMm = 25.0;
constexpr double kGroundOverhangMm = 5.0;
constexpr double kHatchStepMm = 3.0;
constexpr double kHeadMm = 2.0;
constexpr double kHeadHalfMm = 0.6;
constexpr double kChainClearance = 0.3;   // a chain's line above the labels below, in text heights
// A label's distance from its dimension line, and how far the extension
// lines reach past it, in text heights: a label wider than its dimension
// stands clear of those ends.
constexpr double kLabelLift = 0.2;
constexpr double kExtensionOvershoot = 0.3;
// Two labels on one side of a line closer than a half-width cell read as
// one number ("1.751.75").
constexpr double kLabelGap = 0.5;
// Room kept free around each drawing, device units.
constexpr int kPanePadding = 8;

double supportBottom(const PaneDrawing& d) { return -d.mm(kDeckMm + kBandGapMm + kBandMm); }

void box(FigureModel& m, double left, double top, double right, double bottom, bool filled) {
    const ModelPoint corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    if (filled)
        m.Hatch(corners, 4);
    else
        m.Polyline(corners, 5);
}

void hangingH(FigureModel& m, const PaneDrawing& d, double x, double y) {
    const double a = d.mm(kFlangeMm) / 2, c = d.mm(kPlateMm) / 2, t = d.mm(kPlateMm), b = d.mm(kGirderMm);
    const ModelPoint v[13] = {{x - a, y},         {x + a, y},         {x + a, y - t},     {x + c, y - t},
                              {x + c, y - b + t}, {x + a, y - b + t}, {x + a, y - b},     {x - a, y - b},
                              {x - a, y - b + t}, {x - c, y - b + t}, {x - c, y - t},     {x - a, y - t},
                              {x - a, y}};
    m.Polyline(v, 13);
}

void groundMarks(FigureModel& m, const PaneDrawing& d, double from, double to, double y) {
    const double step = d.mm(kHatchStepMm);
    for (double x = from + step; x <= to; x += step)
        m.Line({x, y}, {x - step / 2, y - step / 2});
}

double depthBelowSupport(const SShapeData& s) {
    return s.bracingHeight[0] + s.bracingHeight[1] + s.bracingHeight[2] + s.bracingHeight[3];
}

// The top of the labels above the deck as the separation rule will place
// them, device units; 0 when there are none.
double topOfLabelsAbove(const FigureModel& m) {
    FigureModel trial = m;
    trial.SeparateLabels();
    double top = 0.0;
    for (const halvane::figure::FigurePrimitive& p : trial.Primitives()) {
        if (p.kind != halvane::figure::PrimitiveKind::Text)
            continue;
        const TextBox box = halvane::figure::BoxOfText(p, trial.Points()[static_cast<std::size_t>(p.first)]);
        if (box.bottom >= 0.0)
            top = std::max(top, box.top);
    }
    return top;
}

// The pane's dimension chains are drawn at a scale that often leaves a
// label wider than its dimension (ten girders 7 m apart across 60 mm). Each
// label stays at its own line: centred above it, or, where it would run into
// the label before it, centred below it; the next one stands above again.
// Labels at the chain's ends that do not fit stand outside, beside the last
// extension line.
enum class LabelSide { None, Above, Below, BeforeStart, AfterEnd };

struct ChainLabels {
    LabelSide side[kMaxGirders + kMaxPiles] = {};
    bool below = false;   // some label stands below the line
    bool wide = false;    // some label inside the chain is wider than its dimension
};

ChainLabels placeChainLabels(const double* x, int count, const std::string* labels, double text) {
    ChainLabels out;
    const double lift = kLabelLift * text;
    const double gap = kLabelGap * text;
    double aboveEnd = -std::numeric_limits<double>::infinity();
    double belowEnd = aboveEnd;
    for (int i = 0; i + 1 < count; ++i) {
        if (labels[i].empty())
            continue;
        const double a = x[i], b = x[i + 1];
        const TextBox box =
            halvane::figure::BoxOfText(labels[i], text, HAlign::Centre, VAlign::Bottom, false, {(a + b) / 2, 0.0});
        const bool fits = box.right - box.left + 2 * lift <= b - a;
        LabelSide& side = out.side[i];
        if (!fits && i == 0) {
            side = LabelSide::BeforeStart;
            aboveEnd = a - lift;
            continue;
        }
        if (!fits && i + 2 == count) {
            side = LabelSide::AfterEnd;
            continue;
        }
        out.wide = out.wide || !fits;
        if (box.left >= aboveEnd + gap) {
            side = LabelSide::Above;
            aboveEnd = box.right;
        } else if (box.left >= belowEnd + gap) {
            side = LabelSide::Below;
            belowEnd = box.right;
            out.below = true;
        } else {
            // Wider than two dimensions: the separation rule lifts it.
            side = LabelSide::Above;
            aboveEnd = box.right;
        }
    }
    return out;
}

// The chain's line at offset above the deck top, its extension lines from
// the deck top, its labels as placed.
void outlineChain(FigureModel& m, const double* x, int count, const std::string* labels, const ChainLabels& placed,
                  double offset, double text) {
    m.DimensionChain({0.0, 0.0}, x, count, nullptr, offset, text);
    const double lift = kLabelLift * text;
    // Inside labels wider than their dimension clear the extension lines'
    // ends; the chain's labels above keep one height.
    const double above = offset + lift + (placed.wide ? kExtensionOvershoot * text : 0.0);
    for (int i = 0; i + 1 < count; ++i) {
        const double a = x[i], b = x[i + 1];
        switch (placed.side[i]) {
        case LabelSide::None:
            break;
        case LabelSide::Above:
            m.Text({(a + b) / 2, above}, labels[i], text, HAlign::Centre, VAlign::Bottom);
            break;
        case LabelSide::Below:
            m.Text({(a + b) / 2, offset - lift}, labels[i], text, HAlign::Centre, VAlign::Top);
            break;
        case LabelSide::BeforeStart:
            m.Text({a - lift, offset + lift}, labels[i], text, HAlign::Right, VAlign::Bottom);
            break;
        case LabelSide::AfterEnd:
            m.Text({b + lift, offset + lift}, labels[i], text, HAlign::Left, VAlign::Bottom);
            break;
        }
    }
}

bool hasPiles(const SShapeData& shape) { return shape.pileCount > 0; }

// The metres a drawing spans across and down (below the support band).
struct Extent {
    double across = 0.0;
    double down = 0.0;
};

Extent acrossExtent(const SShapeData& shape, const ShapeLayout& layout) {
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    const double W = girders > 0 ? shape.girderPos[girders - 1] : 0.0;
    if (piles == 0)
        return {W, 0.0};
    const double shift = shape.pilePos[0] < 0.0 ? -shape.pilePos[0] : 0.0;
    return {std::max(W, shape.pilePos[piles - 1]) + shift, depthBelowSupport(shape) + layout.pileStub};
}

Extent alongExtent(const SShapeData& shape, const ShapeLayout& layout) {
    const double total = shape.overhangLeft + shape.span + shape.adjacentSpan + shape.overhangRight;
    return {total, hasPiles(shape) ? depthBelowSupport(shape) + layout.pileStub : 0.0};
}

void buildAcross(FigureModel& m, const SShapeData& shape, const PaneDrawing& d, const ShapeLayout& layout) {
    m.Clear();
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    const double W = shape.girderPos[girders - 1];
    const double shift = piles > 0 && shape.pilePos[0] < 0.0 ? -shape.pilePos[0] : 0.0;
    const auto xOf = [&](double position) { return d.m(shift + position); };

    const double deckBottom = -d.mm(kDeckMm);
    box(m, xOf(0.0), 0.0, xOf(W), deckBottom, true);
    double supportLeft = xOf(0.0), supportRight = xOf(W);
    if (piles > 0) {
        supportLeft = std::min(supportLeft, xOf(shape.pilePos[0]));
        supportRight = std::max(supportRight, xOf(shape.pilePos[piles - 1]));
    }
    const double bandLeft = supportLeft - d.mm(kBandOverhangMm);
    const double bandRight = supportRight + d.mm(kBandOverhangMm);
    const double bandBottom = supportBottom(d);
    box(m, bandLeft, deckBottom - d.mm(kBandGapMm), bandRight, bandBottom, false);

    double girderX[kMaxGirders] = {};
    for (int i = 0; i < girders; ++i) {
        girderX[i] = xOf(shape.girderPos[i]);
        hangingH(m, d, girderX[i], deckBottom);
    }

    double pileX[kMaxPiles] = {};
    const double pileTip = bandBottom - d.m(depthBelowSupport(shape) + layout.pileStub);
    for (int j = 0; j < piles; ++j) {
        pileX[j] = xOf(shape.pilePos[j]);
        box(m, pileX[j] - d.mm(kPileMm) / 2, bandBottom, pileX[j] + d.mm(kPileMm) / 2, pileTip, false);
    }

    if (piles > 0) {
        // The bracing levels and the ground as the viewer's outline has
        // them, at the pane's one scale and millimetre sizes.
        halvane::figure::BracingBand band;
        band.left = bandLeft;
        band.right = bandRight;
        band.bottom = bandBottom;
        band.pileX = pileX;
        band.piles = piles;
        band.perMetre = d.perMetre;
        band.groundY = bandBottom - d.m(depthBelowSupport(shape));
        band.groundLeft = xOf(0.0);
        band.groundRight = xOf(W);
        band.tieDepth = d.mm(kTieMm);
        band.hatchStep = d.mm(kHatchStepMm);
        band.hatchStroke = band.hatchStep / 2;
        band.chainGap = d.mm(kLevelChainMm);
        band.textHeight = d.text;
        halvane::figure::BuildBracingBand(m, shape, band);
    }

    // The chains stand bottom up: the merged piles chain, the girder
    // spacings, the overall width. Each stands at its own offset or, where
    // the labels below reach higher, clear above them with its own labels
    // below the line, so that no label is pushed past the next chain's line,
    // away from its own.
    double labelsTop = 0.0;
    const auto chain = [&](const double* x, int count, const std::string* labels, double offsetMm) {
        const ChainLabels placed = placeChainLabels(x, count, labels, d.text);
        // Labels below the line keep twice the clearance from those under
        // them, so that the two rows do not read as one chain's.
        const double under = placed.below ? (kLabelLift + 1.0 + kChainClearance) * d.text : 0.0;
        const double offset = std::max(d.mm(offsetMm), labelsTop + kChainClearance * d.text + under);
        outlineChain(m, x, count, labels, placed, offset, d.text);
        labelsTop = std::max(offset, topOfLabelsAbove(m));
    };
    bool girdersOnPiles = piles >= girders;
    for (int i = 0; girdersOnPiles && i < girders; ++i)
        girdersOnPiles = CompareTol(shape.girderPos[i], shape.pilePos[i]) == 0;
    if (piles > 0) {
        ShapeStation stations[kMaxGirders + kMaxPiles];
        const int count = MergeDeckEdgesAndPiles(shape, stations, kMaxGirders + kMaxPiles);
        double x[kMaxGirders + kMaxPiles];
        std::string labels[kMaxGirders + kMaxPiles];
        for (int i = 0; i < count; ++i) {
            x[i] = stations[i].isGirder ? girderX[stations[i].index] : pileX[stations[i].index];
            if (i > 0)
                labels[i - 1] = FigureNumber(stations[i].position - stations[i - 1].position, 3);
        }
        chain(x, count, labels, girdersOnPiles ? kPilesAloneMm : kPilesBelowMm);
    }
    if (!girdersOnPiles && girders >= 2) {
        std::string spacing[kMaxGirders];
        for (int i = 0; i + 1 < girders; ++i)
            spacing[i] = FigureNumber(shape.girderPos[i + 1] - shape.girderPos[i], 2);
        chain(girderX, girders, spacing, kSpacingMm);
    }
    const double edges[2] = {xOf(0.0), xOf(W)};
    const std::string overall = FigureNumber(W, 3);
    chain(edges, 2, &overall, kOverallMm);
    m.SeparateLabels();
}

void buildAlong(FigureModel& m, const SShapeData& shape, const PaneDrawing& d, const ShapeLayout& layout) {
    m.Clear();
    const double lengths[4] = {shape.overhangLeft, shape.span, shape.adjacentSpan, shape.overhangRight};
    const double total = lengths[0] + lengths[1] + lengths[2] + lengths[3];
    const double right = d.m(total);
    const double deckBottom = -d.mm(kDeckMm);
    const double girderBottom = deckBottom - d.mm(kGirderMm);
    box(m, 0.0, 0.0, right, deckBottom, true);
    box(m, 0.0, deckBottom, right, girderBottom, false);
    const double x1 = d.m(lengths[0]);
    const double x2 = d.m(lengths[0] + lengths[1]);
    const double x3 = d.m(lengths[0] + lengths[1] + lengths[2]);
    const double supports[3] = {x1, x2, x3};
    const int supportCount = IsNonZero(lengths[2]) ? 3 : 2;
    const double pileTop = supportBottom(d);
    const double pileTip = pileTop - d.m(depthBelowSupport(shape) + layout.pileStub);
    for (int i = 0; i < supportCount; ++i) {
        hangingH(m, d, supports[i], girderBottom);
        if (hasPiles(shape))
            box(m, supports[i] - d.mm(kPileMm) / 2, pileTop, supports[i] + d.mm(kPileMm) / 2, pileTip, false);
    }
    if (hasPiles(shape) && IsNonZero(shape.bracingHeight[3])) {
        const double y = pileTop - d.m(depthBelowSupport(shape));
        groundMarks(m, d, 0.0, right, y);
        m.Line({-d.mm(kGroundOverhangMm), y}, {right + d.mm(kGroundOverhangMm), y});
    }
    double x[5] = {0.0};
    std::string labels[4];
    int count = 1;
    double at = 0.0;
    for (double length : lengths) {
        if (!IsNonZero(length))
            continue;
        at += length;
        x[count] = d.m(at);
        labels[count - 1] = FigureNumber(length, 3);
        ++count;
    }
    m.DimensionChain({0.0, 0.0}, x, count, labels, d.mm(kAlongChainMm), d.text);
    m.SeparateLabels();
}

} // namespace

ShapeOutlinePlan PlanShapeOutline(const Rect& client, double perMm, double textHeight, const SShapeData& shape,
                                  const ShapeLayout& layout) {
    ShapeOutlinePlan plan;
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    plan.across = girders > 0 && IsNonZero(shape.girderPos[girders - 1]) &&
                  acrossExtent(shape, layout).across > 0.0;
    plan.along = IsNonZero(shape.span) && alongExtent(shape, layout).across > 0.0;
    if (!plan.across && !plan.along)
        return plan;
    // Piles along the girders stand under the girder support of the drawing
    // across, so they go with it.
    SShapeData drawn = shape;
    if (!plan.across)
        drawn.pileCount = 0;
    const Extent ea = acrossExtent(drawn, layout);
    const Extent el = alongExtent(drawn, layout);
    const bool drawns[2] = {plan.across, plan.along};
    const int shown = (plan.across ? 1 : 0) + (plan.along ? 1 : 0);
    const double metresAcross = (plan.across ? ea.across : 0.0) + (plan.along ? el.across : 0.0);
    const double down = std::max(ea.down, el.down);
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

    PaneDrawing d;
    d.perMm = perMm;
    d.text = textHeight;
    // A first guess from the metres alone, then smaller while the labels,
    // chains and members of fixed size do not fit: the metres take what is
    // left of the room.
    double scale = roomWidth / metresAcross;
    if (down > 0.0)
        scale = std::min(scale, roomHeight / down);
    FigureModel models[2];
    TextBox bounds[2];
    constexpr int kFitRounds = 8;
    for (int round = 0; round < kFitRounds && scale > 0.0; ++round) {
        d.perMetre = scale;
        double above = 0.0, below = 0.0, width = 0.0;
        for (int i = 0; i < 2; ++i) {
            if (!drawns[i])
                continue;
            if (i == 0)
                buildAcross(models[0], drawn, d, layout);
            else
                buildAlong(models[1], drawn, d, layout);
            bounds[i] = halvane::figure::BoundsOfFigure(models[i]);
            above = std::max(above, bounds[i].top);
            below = std::max(below, -bounds[i].bottom);
            width += bounds[i].right - bounds[i].left;
        }
        double next = scale;
        const double wide = width - roomWidth;
        if (wide > 0.0)
            next = std::min(next, scale - wide / metresAcross);
        const double tall = above + below - roomHeight;
        if (tall > 0.0)
            next = down > 0.0 ? std::min(next, scale - tall / down) : 0.0;
        if (next < scale) {
            // A little under the exact figure: labels moved by the rule may need it.
            scale = next * 0.98;
            continue;
        }
        plan.perMetre = scale;
        plan.deckTop = client.top + kPanePadding + static_cast<int>(std::lround(above));
        // What width is left goes evenly before, between and after.
        const double gap = (roomWidth - width) / (shown + 1);
        double x = client.left + gap;
        for (int i = 0; i < 2; ++i) {
            if (!drawns[i])
                continue;
            x += kPanePadding;
            plan.originX[i] = static_cast<int>(std::lround(x - bounds[i].left));
            x += bounds[i].right - bounds[i].left + kPanePadding + gap;
        }
        plan.models[0] = std::move(models[0]);
        plan.models[1] = std::move(models[1]);
        return plan;
    }
    return {};
}

void PaintShapeOutline(Device& dc, const Rect& client, const SShapeData& shape) {
    const halvane::draw::BrushScope hollow(dc, halvane::draw::kNullBrush);
    const Rect R{client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
    CPrintFontSet fonts;
    // Without its fonts the set has no cell width to lay the panes out by.
    if (fonts.SetupFonts(dc, 110, kGothicFace, 60, 150, 1.2) != 1 || fonts.GetHalfCharWidth(0) <= 0)
        return;
    const halvane::draw::FontScope base(dc, fonts.GetBaseFont());

    if (!IsNonZero(shape.girderCount)) {
        const char* message = "概略図を表示出来ません。";
        const int w = dc.GetTextExtent(message).cx;
        dc.TextOut(R.left + (R.width() - w) / 2, R.top, message);
        return;
    }
    // A half-width cell is half a character's height.
    const double text = 2.0 * fonts.GetHalfCharWidth(0);
    const double perMm = dc.GetDeviceCaps(halvane::draw::Capability::LogPixelsX) / 25.4;
    const ShapeOutlinePlan plan = PlanShapeOutline(R, perMm, text, shape);
    const bool drawns[2] = {plan.across, plan.along};
    for (int i = 0; i < 2; ++i) {
        if (!drawns[i] || plan.perMetre <= 0.0)
            continue;
        DeviceFigureStyle style;
        style.scale = 1.0;
        style.originX = plan.originX[i];
        style.originY = plan.deckTop;
        style.headLength = std::max(1, static_cast<int>(std::lround(kHeadMm * perMm)));
        style.headHalfWidth = std::max(1, static_cast<int>(std::lround(kHeadHalfMm * perMm)));
        style.face = kGothicFace;
        PaintFigureOnDevice(dc, plan.models[i], style);
    }
}
