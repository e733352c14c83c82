#include "content/figures/ShapeFigure.h"

#include "content/figures/FigureText.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <limits>
#include <string>

namespace halvane::figure {

namespace {

// The report's canvas, in its drawing units.
constexpr double kFrameLeft = 50;
constexpr double kFrameBottom = 30;
constexpr double kFrameWidth = 600;
constexpr double kPileBottom = kShapePileTip;
constexpr double kNumberLift = 20;    // girder numbers' middle above the deck top
constexpr double kNumeralGap = 15;    // between a pile and its numeral
constexpr double kNumeralDrop = 8;    // the numeral's top below the pile's middle
constexpr double kOverallOffset = 250;
constexpr double kSpacingOffset = 200;
constexpr double kPileChainOffset = 100;
constexpr double kPileChainAloneOffset = 150;
constexpr double kAlongLeft = 60;
constexpr double kAlongDeckTop = 350;
constexpr int kMaxStations = 2 + kMaxPiles;

// How large the parts of a drawing are, in model units, and how they are
// drawn: the report's canvas or the pane's screen.
struct Sizes {
    double deckDepth;
    double bandGap;          // the support band's top below the deck's bottom
    double bandBottom;       // below the deck top
    double bandOverhang;     // beyond the support's ends
    double girderWidth;      // the H section's flange
    double girderHeight;
    double girderThickness;
    double pileWidth;
    double tieDepth;
    double hatchStep;
    double hatchStroke;
    double levelChainGap;    // right of the support band
    double groundOverhang;   // the ground line beyond the girder, along
    double alongChainOffset;
    double text;
    bool filled;             // support band, piles and the girder along filled, not outlined
    bool numbers;            // girder and pile numbers
    int lengthDigits;        // the overall width's and the lengths' along labels
};

constexpr Sizes kCanvasSizes{20, 30, 80, 20, 20, 30, 5, 20, 20, 30, 15, 150, 50, 270, kShapeTextHeight, true, true, 2};

// The pane's parts, millimetres on the screen.
constexpr double kPaneDeckMm = 2.0;
constexpr double kPaneBandGapMm = 3.0;
constexpr double kPaneBandMm = 3.0;
constexpr double kPaneBandOverhangMm = 2.0;
constexpr double kPaneGirderMm = 3.0;      // girder depth; its flange is kPaneFlangeMm wide
constexpr double kPaneFlangeMm = 2.0;
constexpr double kPanePlateMm = 0.5;
constexpr double kPanePileMm = 2.0;
constexpr double kPaneTieMm = 2.0;
constexpr double kPaneHatchStepMm = 3.0;
constexpr double kPaneLevelChainMm = 15.0;
constexpr double kPaneGroundOverhangMm = 5.0;
constexpr double kPaneAlongChainMm = 25.0;
constexpr double kPaneOverallMm = 25.0;
constexpr double kPaneSpacingMm = 20.0;
constexpr double kPanePilesAloneMm = 20.0;   // the merged chain when the spacing chain is left out
constexpr double kPanePilesBelowMm = 15.0;

Sizes paneSizes(const ShapePaneScale& pane) {
    const auto mm = [&pane](double v) { return v * pane.perMm; };
    Sizes s{};
    s.deckDepth = mm(kPaneDeckMm);
    s.bandGap = mm(kPaneBandGapMm);
    s.bandBottom = mm(kPaneDeckMm + kPaneBandGapMm + kPaneBandMm);
    s.bandOverhang = mm(kPaneBandOverhangMm);
    s.girderWidth = mm(kPaneFlangeMm);
    s.girderHeight = mm(kPaneGirderMm);
    s.girderThickness = mm(kPanePlateMm);
    s.pileWidth = mm(kPanePileMm);
    s.tieDepth = mm(kPaneTieMm);
    s.hatchStep = mm(kPaneHatchStepMm);
    s.hatchStroke = s.hatchStep / 2;
    s.levelChainGap = mm(kPaneLevelChainMm);
    s.groundOverhang = mm(kPaneGroundOverhangMm);
    s.alongChainOffset = mm(kPaneAlongChainMm);
    s.text = pane.textHeight;
    s.filled = false;
    s.numbers = false;
    s.lengthDigits = 3;
    return s;
}

int boundedCount(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Metres to model units: on the report's canvas truncated, as the drawing's
// integer units are.
struct Scale {
    double perMetre;
    bool wholeUnits;
    double operator()(double metres) const {
        const double v = perMetre * metres;
        return wholeUnits ? static_cast<int>(v) : v;
    }
};

void rectangle(FigureModel& m, double left, double top, double right, double bottom) {
    const ModelPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    m.Hatch(corners, 4);
}

void outline(FigureModel& m, double left, double top, double right, double bottom) {
    const ModelPoint corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    m.Polyline(corners, 5);
}

void member(FigureModel& m, const Sizes& z, double left, double top, double right, double bottom) {
    if (z.filled)
        rectangle(m, left, top, right, bottom);
    else
        outline(m, left, top, right, bottom);
}

// An H section hanging down from its top flange's middle.
void hangingHSection(FigureModel& m, const Sizes& z, ModelPoint at) {
    const double a = z.girderWidth / 2;
    const double c = z.girderThickness / 2;
    const double t = z.girderThickness;
    const double b = z.girderHeight;
    const double x = at.x;
    const double y = at.y;
    const ModelPoint v[13] = {{x - a, y},         {x + a, y},         {x + a, y - t},     {x + c, y - t},
                              {x + c, y - b + t}, {x + a, y - b + t}, {x + a, y - b},     {x - a, y - b},
                              {x - a, y - b + t}, {x - c, y - b + t}, {x - c, y - t},     {x - a, y - t},
                              {x - a, y}};
    m.Polyline(v, 13);
}

// Short strokes under a ground line between two x.
void hatchMarks(FigureModel& m, const Sizes& z, double from, double to, double y) {
    for (double x = from + z.hatchStep; x <= to; x += z.hatchStep)
        m.Line({x, y}, {x - z.hatchStroke, y - z.hatchStroke});
}

bool girdersAbovePiles(const SShapeData& shape, int girders, int piles) {
    if (piles < girders)
        return false;
    for (int i = 0; i < girders; ++i)
        if (CompareTol(shape.girderPos[i], shape.pilePos[i]) != 0)
            return false;
    return true;
}

double depthBelowSupport(const SShapeData& s) {
    return s.bracingHeight[0] + s.bracingHeight[1] + s.bracingHeight[2] + s.bracingHeight[3];
}

// Heights below the support band are fitted to the piles' drawn length,
// the same across and along, so the ground lies at one height in both.
double depthScale(const SShapeData& shape, double bandBottom, double pileStub) {
    return SafeDivide(bandBottom - kPileBottom, depthBelowSupport(shape) + pileStub);
}

// Below the support band: the scale of the heights and where the piles end.
// On the canvas the piles end at one height and the heights are fitted to
// it; in the pane the heights are at the pane's one scale.
struct Depths {
    double perMetre;
    bool wholeUnits;
    double pileTip;
    double ground;
};

Depths depthsBelow(const SShapeData& shape, double bandBottom, double pileStub,
                   const std::optional<ShapePaneScale>& pane) {
    if (pane)
        return {pane->perMetre, false, bandBottom - pane->perMetre * (depthBelowSupport(shape) + pileStub),
                bandBottom - pane->perMetre * depthBelowSupport(shape)};
    const double perMetre = depthScale(shape, bandBottom, pileStub);
    return {perMetre, true, kPileBottom, bandBottom - static_cast<int>(perMetre * depthBelowSupport(shape))};
}

// The pane's chains: a label wider than its dimension stays at its own
// line, centred above it, or, where it would run into the label before it,
// centred below it; the next one stands above again. Labels at the chain's
// ends that do not fit stand outside, beside the last extension line.
enum class LabelSide { None, Above, Below, BeforeStart, AfterEnd };

// A chain's line above the labels below, in text heights.
constexpr double kChainClearance = 0.3;
// A label's distance from its dimension line, and how far the extension
// lines reach past it, in text heights: a label wider than its dimension
// stands clear of those ends.
constexpr double kLabelLift = 0.2;
constexpr double kExtensionOvershoot = 0.3;
// Two labels on one side of a line closer than a half-width cell read as
// one number ("1.751.75").
constexpr double kLabelGap = 0.5;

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
        const TextBox box = BoxOfText(labels[i], text, HAlign::Centre, VAlign::Bottom, false, {(a + b) / 2, 0.0});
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
void chainWithPlacedLabels(FigureModel& m, double deckTop, const double* x, int count, const std::string* labels,
                           const ChainLabels& placed, double offset, double text) {
    m.DimensionChain({0.0, deckTop}, x, count, nullptr, offset, text);
    const double lift = kLabelLift * text;
    // Inside labels wider than their dimension clear the extension lines'
    // ends; the chain's labels above keep one height.
    const double above = deckTop + offset + lift + (placed.wide ? kExtensionOvershoot * text : 0.0);
    const double line = deckTop + offset;
    for (int i = 0; i + 1 < count; ++i) {
        const double a = x[i], b = x[i + 1];
        switch (placed.side[i]) {
        case LabelSide::None:
            break;
        case LabelSide::Above:
            m.Text({(a + b) / 2, above}, labels[i], text, HAlign::Centre, VAlign::Bottom);
            break;
        case LabelSide::Below:
            m.Text({(a + b) / 2, line - lift}, labels[i], text, HAlign::Centre, VAlign::Top);
            break;
        case LabelSide::BeforeStart:
            m.Text({a - lift, line + lift}, labels[i], text, HAlign::Right, VAlign::Bottom);
            break;
        case LabelSide::AfterEnd:
            m.Text({b + lift, line + lift}, labels[i], text, HAlign::Left, VAlign::Bottom);
            break;
        }
    }
}

// The top of the labels above the deck as the separation rule will place
// them, above the deck top; 0 when there are none.
double topOfLabelsAbove(const FigureModel& m, double deckTop) {
    FigureModel trial = m;
    trial.SeparateLabels();
    double top = 0.0;
    for (const FigurePrimitive& p : trial.Primitives()) {
        if (p.kind != PrimitiveKind::Text)
            continue;
        const TextBox box = BoxOfText(p, trial.Points()[static_cast<std::size_t>(p.first)]);
        if (box.bottom >= deckTop)
            top = std::max(top, box.top - deckTop);
    }
    return top;
}

// The three chains across, bottom up: the merged piles chain, the girder
// spacings, the overall width. In the pane each stands at its own offset
// or, where the labels below reach higher, clear above them with its own
// labels below the line, so that no label is pushed past the next chain's
// line, away from its own.
struct AcrossChains {
    const double* piles = nullptr;   // the merged chain's points, or none
    const std::string* pileLabels = nullptr;
    int pileCount = 0;
    const double* girders = nullptr; // the spacing chain's points, or none
    const std::string* spacings = nullptr;
    int girderCount = 0;
    double edges[2] = {};
    std::string overall;
    bool pilesAlone = false;         // the merged chain without the spacing chain
};

void canvasChains(FigureModel& m, double T, const AcrossChains& c) {
    m.DimensionChain({0, T}, c.edges, 2, &c.overall, kOverallOffset, kShapeTextHeight);
    if (c.girders)
        m.DimensionChain({0, T}, c.girders, c.girderCount, c.spacings, kSpacingOffset, kShapeTextHeight);
    if (c.piles)
        m.DimensionChain({0, T}, c.piles, c.pileCount, c.pileLabels,
                         c.pilesAlone ? kPileChainAloneOffset : kPileChainOffset, kShapeTextHeight);
}

void paneChains(FigureModel& m, double T, const AcrossChains& c, const ShapePaneScale& pane) {
    const double text = pane.textHeight;
    double labelsTop = 0.0;
    const auto chain = [&](const double* x, int count, const std::string* labels, double offsetMm) {
        const ChainLabels placed = placeChainLabels(x, count, labels, text);
        // Labels below the line keep twice the clearance from those under
        // them, so that the two rows do not read as one chain's.
        const double under = placed.below ? (kLabelLift + 1.0 + kChainClearance) * text : 0.0;
        const double offset = std::max(offsetMm * pane.perMm, labelsTop + kChainClearance * text + under);
        chainWithPlacedLabels(m, T, x, count, labels, placed, offset, text);
        labelsTop = std::max(offset, topOfLabelsAbove(m, T));
    };
    if (c.piles)
        chain(c.piles, c.pileCount, c.pileLabels, c.pilesAlone ? kPanePilesAloneMm : kPanePilesBelowMm);
    if (c.girders)
        chain(c.girders, c.girderCount, c.spacings, kPaneSpacingMm);
    chain(c.edges, 2, &c.overall, kPaneOverallMm);
}

} // namespace

void BuildBracingBand(FigureModel& m, const SShapeData& shape, const BracingBand& band) {
    const double* h = shape.bracingHeight;
    double chainY[5] = {band.bottom};
    std::string labels[4];
    int count = 1;
    double previousY = band.bottom;
    double sum = 0;
    for (int level = 0; level < 3; ++level) {
        sum += h[level];
        if (!IsNonZero(h[level]))
            continue;
        const double drop = band.perMetre * sum;
        const double y = band.bottom - (band.wholeUnits ? static_cast<int>(drop) : drop);
        outline(m, band.left, y + band.tieDepth / 2, band.right, y - band.tieDepth / 2);
        for (int j = 0; j + 1 < band.piles; ++j) {
            m.Line({band.pileX[j], previousY}, {band.pileX[j + 1], y});
            m.Line({band.pileX[j], y}, {band.pileX[j + 1], previousY});
        }
        labels[count - 1] = FigureNumber(h[level], 3);
        chainY[count++] = y;
        previousY = y;
    }
    if (IsNonZero(h[3])) {
        const double y = band.groundY;
        for (double x = band.groundLeft + band.hatchStep; x <= band.groundRight; x += band.hatchStep)
            m.Line({x, y}, {x - band.hatchStroke, y - band.hatchStroke});
        m.Line({band.left, y}, {band.right, y});
        labels[count - 1] = FigureNumber(h[3], 3);
        chainY[count++] = y;
    }
    m.VerticalDimensionChain({band.right, 0}, chainY, count, labels, band.chainGap, band.textHeight);
}

ShapeAcrossOptions ReportShapeAcrossOptions(int designCheck) {
    ShapeAcrossOptions options;
    options.piles = designCheck >= 2;
    options.lowCanvas = designCheck == 0;
    return options;
}

ShapeAlongOptions ReportShapeAlongOptions(const SShapeData& shape) {
    ShapeAlongOptions options;
    options.piles = shape.pileCount > 0;
    return options;
}

ShapeAcrossOptions PaneShapeAcrossOptions(const SShapeData& shape, const ShapePaneScale& scale) {
    ShapeAcrossOptions options;
    options.piles = options.levels = shape.pileCount > 0;
    options.pane = scale;
    return options;
}

ShapeAlongOptions PaneShapeAlongOptions(const SShapeData& shape, bool withAcross, const ShapePaneScale& scale) {
    ShapeAlongOptions options;
    options.piles = options.ground = withAcross && shape.pileCount > 0;
    options.pane = scale;
    return options;
}

ShapeExtent ShapeAcrossExtent(const SShapeData& shape, const ShapeAcrossOptions& options) {
    const int girders = boundedCount(shape.girderCount, kMaxGirders);
    const double W = girders > 0 ? shape.girderPos[girders - 1] : 0.0;
    const int piles = options.piles ? boundedCount(shape.pileCount, kMaxPiles) : 0;
    if (piles == 0)
        return {W, 0.0};
    const double firstPile = shape.pilePos[0];
    const double shift = firstPile < 0.0 ? -firstPile : 0.0;
    return {std::max(W, shape.pilePos[piles - 1]) + shift, depthBelowSupport(shape) + options.pileStub};
}

ShapeExtent ShapeAlongExtent(const SShapeData& shape, const ShapeAlongOptions& options) {
    const double total = shape.overhangLeft + shape.span + shape.adjacentSpan + shape.overhangRight;
    return {total, options.piles ? depthBelowSupport(shape) + options.pileStub : 0.0};
}

double ShapeCanvasHeight(const ShapeAcrossOptions& options) {
    return options.lowCanvas ? 500.0 : 700.0;
}

bool BuildShapeAcross(FigureModel& m, const SShapeData& shape, const ShapeAcrossOptions& options) {
    m.Clear();
    const int girders = boundedCount(shape.girderCount, kMaxGirders);
    const double W = girders > 0 ? shape.girderPos[girders - 1] : 0.0;
    if (!IsNonZero(W))
        return false;
    const int piles = options.piles ? boundedCount(shape.pileCount, kMaxPiles) : 0;
    const double firstPile = piles > 0 ? shape.pilePos[0] : 0.0;
    const double lastPile = piles > 0 ? shape.pilePos[piles - 1] : 0.0;
    const double shift = firstPile < 0.0 ? -firstPile : 0.0;
    const double drawnWidth = ShapeAcrossExtent(shape, options).across;
    // A deck of negative width has no scale to draw at.
    if (!(drawnWidth > 0.0))
        return false;
    const Sizes z = options.pane ? paneSizes(*options.pane) : kCanvasSizes;
    const Scale scaled = options.pane ? Scale{options.pane->perMetre, false}
                                      : Scale{(kFrameWidth - 40) / drawnWidth, true};

    // On the canvas the deck top lies 300 below the frame's top edge, which
    // lies 20 below the canvas' top; the piles shifted right of the deck
    // start 10 left of it. The pane's drawing starts at x 0.
    const double T = options.pane ? 0.0 : ShapeCanvasHeight(options) - 20 - 300 - kFrameBottom;
    const double left = options.pane ? 0.0 : kFrameLeft;
    const double deckLeft = left + (options.pane ? 0.0 : 20.0) + scaled(shift);
    // On the canvas each girder is truncated on its own from the deck's left
    // end; the pane places it at its metres from the drawing's left end.
    const auto girderAt = [&](double position) {
        return options.pane ? left + scaled(shift + position) : deckLeft + scaled(position);
    };
    const double deckRight = girderAt(W);
    const double deckBottom = T - z.deckDepth;
    rectangle(m, deckLeft, T, deckRight, deckBottom);

    double supportLeft = deckLeft;
    double supportRight = deckRight;
    if (piles > 0) {
        if (IsNonZero(shift))
            supportLeft = left + (options.pane ? 0.0 : 10.0);
        if (lastPile > W)
            supportRight = supportLeft + scaled(firstPile < 0.0 ? lastPile - firstPile : lastPile);
    }
    const double bandLeft = supportLeft - z.bandOverhang;
    const double bandRight = supportRight + z.bandOverhang;
    const double bandBottom = T - z.bandBottom;
    member(m, z, bandLeft, deckBottom - z.bandGap, bandRight, bandBottom);

    double girderX[kMaxGirders] = {};
    for (int i = 0; i < girders; ++i) {
        girderX[i] = girderAt(shape.girderPos[i]);
        hangingHSection(m, z, {girderX[i], deckBottom});
        if (z.numbers)
            m.Text({girderX[i], T + kNumberLift}, CircledNumber(i), z.text, HAlign::Centre, VAlign::Middle);
    }

    double pileX[kMaxPiles] = {};
    const Depths depths = depthsBelow(shape, bandBottom, options.pileStub, options.pane);
    for (int j = 0; j < piles; ++j) {
        pileX[j] = supportLeft + scaled(shift + shape.pilePos[j]);
        const double edge = pileX[j] - z.pileWidth / 2;
        member(m, z, edge, bandBottom, pileX[j] + z.pileWidth / 2, depths.pileTip);
        if (z.numbers)
            m.Text({edge - kNumeralGap, (bandBottom + depths.pileTip) / 2 - kNumeralDrop}, RomanNumeral(j), z.text,
                   HAlign::Right, VAlign::Top);
    }
    if (piles > 0 && options.levels) {
        BracingBand band;
        band.left = bandLeft;
        band.right = bandRight;
        band.bottom = bandBottom;
        band.pileX = pileX;
        band.piles = piles;
        band.perMetre = depths.perMetre;
        band.wholeUnits = depths.wholeUnits;
        band.groundY = depths.ground;
        band.groundLeft = deckLeft;
        band.groundRight = deckRight;
        band.tieDepth = z.tieDepth;
        band.hatchStep = z.hatchStep;
        band.hatchStroke = z.hatchStroke;
        band.chainGap = z.levelChainGap;
        band.textHeight = z.text;
        BuildBracingBand(m, shape, band);
    }

    AcrossChains chains;
    chains.edges[0] = deckLeft;
    chains.edges[1] = deckRight;
    chains.overall = FigureNumber(W, z.lengthDigits);
    const bool spacingChain = piles == 0 || !girdersAbovePiles(shape, girders, piles);
    std::string spacings[kMaxGirders];
    if (spacingChain && girders >= 2) {
        for (int i = 0; i + 1 < girders; ++i)
            spacings[i] = FigureNumber(shape.girderPos[i + 1] - shape.girderPos[i], 2);
        chains.girders = girderX;
        chains.spacings = spacings;
        chains.girderCount = girders;
    }
    double stationX[kMaxStations];
    std::string stationLabels[kMaxStations];
    if (piles > 0) {
        ShapeStation stations[kMaxStations];
        const int count = MergeDeckEdgesAndPiles(shape, stations, kMaxStations);
        for (int i = 0; i < count; ++i) {
            const ShapeStation& s = stations[i];
            stationX[i] = s.isGirder ? girderX[s.index] : pileX[s.index];
            if (i > 0)
                stationLabels[i - 1] = FigureNumber(s.position - stations[i - 1].position, 3);
        }
        chains.piles = stationX;
        chains.pileLabels = stationLabels;
        chains.pileCount = count;
        chains.pilesAlone = !spacingChain;
    }
    if (options.pane)
        paneChains(m, T, chains, *options.pane);
    else
        canvasChains(m, T, chains);
    m.SeparateLabels();
    return true;
}

bool BuildShapeAlong(FigureModel& m, const SShapeData& shape, const ShapeAlongOptions& options) {
    m.Clear();
    if (!IsNonZero(shape.span))
        return false;
    const double lengths[4] = {shape.overhangLeft, shape.span, shape.adjacentSpan, shape.overhangRight};
    const double total = ShapeAlongExtent(shape, options).across;
    if (!(total > 0.0))
        return false;
    const Sizes z = options.pane ? paneSizes(*options.pane) : kCanvasSizes;
    const Scale scaled = options.pane ? Scale{options.pane->perMetre, false} : Scale{(kFrameWidth - 20) / total, true};

    const double T = options.pane ? 0.0 : kAlongDeckTop;
    const double left = options.pane ? 0.0 : kAlongLeft;
    const double right = left + scaled(total);
    const double girderTop = T - z.deckDepth;
    const double girderBottom = girderTop - z.girderHeight;
    rectangle(m, left, T, right, girderTop);
    member(m, z, left, girderTop, right, girderBottom);

    // On the canvas each length is truncated on its own, from the point
    // before; the pane places each point at its metres from the left end.
    const auto next = [&](double x, double metresBefore, double length) {
        return options.pane ? left + scaled(metresBefore + length) : x + scaled(length);
    };
    const double x1 = next(left, 0.0, lengths[0]);
    const double x2 = next(x1, lengths[0], lengths[1]);
    const double x3 = next(x2, lengths[0] + lengths[1], lengths[2]);
    const double supports[3] = {x1, x2, x3};
    const int supportCount = x3 == x2 ? 2 : 3;
    // The piles hang from the height of the support band across.
    const double pileTop = T - z.bandBottom;
    const Depths depths = depthsBelow(shape, pileTop, options.pileStub, options.pane);
    for (int i = 0; i < supportCount; ++i) {
        hangingHSection(m, z, {supports[i], girderBottom});
        if (options.piles)
            member(m, z, supports[i] - z.pileWidth / 2, pileTop, supports[i] + z.pileWidth / 2, depths.pileTip);
    }
    if (options.piles && options.ground && IsNonZero(shape.bracingHeight[3])) {
        const double y = depths.ground;
        hatchMarks(m, z, left, right, y);
        m.Line({left - z.groundOverhang, y}, {right + z.groundOverhang, y});
    }

    double x[5] = {left};
    std::string labels[4];
    int count = 1;
    double metres = 0.0;
    for (double length : lengths) {
        if (!IsNonZero(length))
            continue;
        x[count] = next(x[count - 1], metres, length);
        metres += length;
        labels[count - 1] = FigureNumber(length, z.lengthDigits);
        ++count;
    }
    m.DimensionChain({0, T}, x, count, labels, z.alongChainOffset, z.text);
    m.SeparateLabels();
    return true;
}

TextBox BoundsOfFigure(const FigureModel& m) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    TextBox b{kHuge, kHuge, -kHuge, -kHuge};
    auto take = [&b](const TextBox& o) {
        b.left = std::min(b.left, o.left);
        b.bottom = std::min(b.bottom, o.bottom);
        b.right = std::max(b.right, o.right);
        b.top = std::max(b.top, o.top);
    };
    for (const FigurePrimitive& p : m.Primitives()) {
        if (p.kind == PrimitiveKind::Text) {
            take(BoxOfText(p, m.PointOf(p, 0)));
            continue;
        }
        const double r = p.kind == PrimitiveKind::Circle ? p.size : 0.0;
        for (int i = 0; i < p.count; ++i) {
            const ModelPoint q = m.PointOf(p, i);
            take({q.x - r, q.y - r, q.x + r, q.y + r});
        }
    }
    if (b.left > b.right)
        return {};
    return b;
}

} // namespace halvane::figure

int MergeDeckEdgesAndPiles(const SShapeData& shape, ShapeStation* out, int capacity) {
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    if (girders == 0 || !out)
        return 0;
    const ShapeStation edges[2] = {{0.0, true, 0}, {shape.girderPos[girders - 1], true, girders - 1}};
    int count = 0;
    int e = 0;
    int p = 0;
    while ((e < 2 || p < piles) && count < capacity) {
        const int c = e < 2 && p < piles ? CompareTol(edges[e].position, shape.pilePos[p]) : (e < 2 ? -1 : 1);
        if (c <= 0) {
            out[count++] = edges[e++];
            if (c == 0)
                ++p;
        } else {
            out[count++] = {shape.pilePos[p], false, p};
            ++p;
        }
    }
    return count;
}
