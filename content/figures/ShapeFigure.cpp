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

constexpr double kFrameLeft = 50;
constexpr double kFrameBottom = 30;
constexpr double kFrameWidth = 600;
constexpr double kPileBottom = kShapePileTip;
constexpr double kDeckDepth = 20;
constexpr double kBandTop = 50;       // below the deck top
constexpr double kBandBottom = 80;
constexpr double kBandOverhang = 20;  // beyond the support's ends
constexpr double kGirderWidth = 20;
constexpr double kGirderHeight = 30;
constexpr double kGirderThickness = 5;
constexpr double kPileWidth = 20;
constexpr double kNumberLift = 20;    // girder numbers' middle above the deck top
constexpr double kNumeralGap = 15;    // between a pile and its numeral
constexpr double kNumeralDrop = 8;    // the numeral's top below the pile's middle
constexpr double kOverallOffset = 250;
constexpr double kSpacingOffset = 200;
constexpr double kPileChainOffset = 100;
constexpr double kPileChainAloneOffset = 150;
constexpr double kTieDepth = 20;
constexpr double kLevelChainGap = 150;  // right of the support band
constexpr double kHatchStep = 30;
constexpr double kHatchStroke = 15;
constexpr double kGroundOverhang = 50;  // the ground line beyond the girder, along
constexpr double kAlongLeft = 60;
constexpr double kAlongDeckTop = 350;
constexpr double kAlongGirderBottom = 300;
constexpr double kAlongChainOffset = 270;
constexpr int kMaxStations = 2 + kMaxPiles;

int boundedCount(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Metres to model units, truncated as the drawing's integer units are.
struct Scale {
    double perMetre;
    double operator()(double metres) const { return static_cast<int>(perMetre * metres); }
};

void rectangle(FigureModel& m, double left, double top, double right, double bottom) {
    const ModelPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    m.Hatch(corners, 4);
}

void outline(FigureModel& m, double left, double top, double right, double bottom) {
    const ModelPoint corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    m.Polyline(corners, 5);
}

// An H section hanging down from its top flange's middle.
void hangingHSection(FigureModel& m, ModelPoint at) {
    constexpr double a = kGirderWidth / 2;
    constexpr double c = kGirderThickness / 2;
    constexpr double t = kGirderThickness;
    constexpr double b = kGirderHeight;
    const double x = at.x;
    const double y = at.y;
    const ModelPoint v[13] = {{x - a, y},         {x + a, y},         {x + a, y - t},     {x + c, y - t},
                              {x + c, y - b + t}, {x + a, y - b + t}, {x + a, y - b},     {x - a, y - b},
                              {x - a, y - b + t}, {x - c, y - b + t}, {x - c, y - t},     {x - a, y - t},
                              {x - a, y}};
    m.Polyline(v, 13);
}

// Short strokes under a ground line between two x.
void hatchMarks(FigureModel& m, double from, double to, double y) {
    for (double x = from + kHatchStep; x <= to; x += kHatchStep)
        m.Line({x, y}, {x - kHatchStroke, y - kHatchStroke});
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

// The support band's bottom across, the piles' top along.
constexpr double kPileTop = kAlongGirderBottom - kGirderHeight;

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

double ShapeGroundLevel(const SShapeData& shape, double pileStub) {
    return kPileTop - static_cast<int>(depthScale(shape, kPileTop, pileStub) * depthBelowSupport(shape));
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
    const double drawnWidth = piles > 0 ? std::max(W, lastPile) + shift : W;
    // A deck of negative width has no scale to draw at.
    if (!(drawnWidth > 0.0))
        return false;
    const Scale scaled{(kFrameWidth - 40) / drawnWidth};

    // The deck top: 300 below the frame's top edge, which lies 20 below the canvas' top.
    const double T = ShapeCanvasHeight(options) - 20 - 300 - kFrameBottom;
    const double deckLeft = kFrameLeft + 20 + scaled(shift);
    const double deckRight = deckLeft + scaled(W);
    rectangle(m, deckLeft, T, deckRight, T - kDeckDepth);

    double supportLeft = deckLeft;
    double supportRight = deckRight;
    if (piles > 0) {
        if (IsNonZero(shift))
            supportLeft = kFrameLeft + 10;
        if (lastPile > W)
            supportRight = supportLeft + scaled(firstPile < 0.0 ? lastPile - firstPile : lastPile);
    }
    const double bandLeft = supportLeft - kBandOverhang;
    const double bandRight = supportRight + kBandOverhang;
    const double bandBottom = T - kBandBottom;
    rectangle(m, bandLeft, T - kBandTop, bandRight, bandBottom);

    double girderX[kMaxGirders] = {};
    for (int i = 0; i < girders; ++i) {
        girderX[i] = deckLeft + scaled(shape.girderPos[i]);
        hangingHSection(m, {girderX[i], T - kDeckDepth});
        m.Text({girderX[i], T + kNumberLift}, CircledNumber(i), kShapeTextHeight, HAlign::Centre, VAlign::Middle);
    }

    double pileX[kMaxPiles] = {};
    const double pileTip = kPileBottom;
    for (int j = 0; j < piles; ++j) {
        pileX[j] = supportLeft + scaled(shift + shape.pilePos[j]);
        const double edge = pileX[j] - kPileWidth / 2;
        rectangle(m, edge, bandBottom, pileX[j] + kPileWidth / 2, pileTip);
        m.Text({edge - kNumeralGap, (bandBottom + pileTip) / 2 - kNumeralDrop}, RomanNumeral(j), kShapeTextHeight,
               HAlign::Right, VAlign::Top);
    }
    if (piles > 0 && options.levels) {
        BracingBand band;
        band.left = bandLeft;
        band.right = bandRight;
        band.bottom = bandBottom;
        band.pileX = pileX;
        band.piles = piles;
        band.perMetre = depthScale(shape, bandBottom, options.pileStub);
        band.wholeUnits = true;
        band.groundY = ShapeGroundLevel(shape, options.pileStub);
        band.groundLeft = deckLeft;
        band.groundRight = deckRight;
        band.tieDepth = kTieDepth;
        band.hatchStep = kHatchStep;
        band.hatchStroke = kHatchStroke;
        band.chainGap = kLevelChainGap;
        band.textHeight = kShapeTextHeight;
        BuildBracingBand(m, shape, band);
    }

    const double edges[2] = {deckLeft, deckRight};
    const std::string overall = FigureNumber(W, 2);
    m.DimensionChain({0, T}, edges, 2, &overall, kOverallOffset, kShapeTextHeight);

    const bool spacingChain = piles == 0 || !girdersAbovePiles(shape, girders, piles);
    if (spacingChain && girders >= 2) {
        std::string labels[kMaxGirders];
        for (int i = 0; i + 1 < girders; ++i)
            labels[i] = FigureNumber(shape.girderPos[i + 1] - shape.girderPos[i], 2);
        m.DimensionChain({0, T}, girderX, girders, labels, kSpacingOffset, kShapeTextHeight);
    }

    if (piles > 0) {
        ShapeStation stations[kMaxStations];
        const int count = MergeDeckEdgesAndPiles(shape, stations, kMaxStations);
        double x[kMaxStations];
        std::string labels[kMaxStations];
        for (int i = 0; i < count; ++i) {
            const ShapeStation& s = stations[i];
            x[i] = s.isGirder ? girderX[s.index] : pileX[s.index];
            if (i > 0)
                labels[i - 1] = FigureNumber(s.position - stations[i - 1].position, 3);
        }
        m.DimensionChain({0, T}, x, count, labels, spacingChain ? kPileChainOffset : kPileChainAloneOffset,
                         kShapeTextHeight);
    }
    m.SeparateLabels();
    return true;
}

bool BuildShapeAlong(FigureModel& m, const SShapeData& shape, const ShapeAlongOptions& options) {
    m.Clear();
    if (!IsNonZero(shape.span))
        return false;
    const double lengths[4] = {shape.overhangLeft, shape.span, shape.adjacentSpan, shape.overhangRight};
    const double total = lengths[0] + lengths[1] + lengths[2] + lengths[3];
    if (!(total > 0.0))
        return false;
    const Scale scaled{(kFrameWidth - 20) / total};

    const double left = kAlongLeft;
    const double right = left + scaled(total);
    const double girderTop = kAlongDeckTop - kDeckDepth;
    rectangle(m, left, kAlongDeckTop, right, girderTop);
    rectangle(m, left, girderTop, right, kAlongGirderBottom);

    const double x1 = left + scaled(lengths[0]);
    const double x2 = x1 + scaled(lengths[1]);
    const double x3 = x2 + scaled(lengths[2]);
    const double supports[3] = {x1, x2, x3};
    const int supportCount = x3 == x2 ? 2 : 3;
    const double pileTop = kPileTop;
    for (int i = 0; i < supportCount; ++i) {
        hangingHSection(m, {supports[i], kAlongGirderBottom});
        if (options.piles)
            rectangle(m, supports[i] - kPileWidth / 2, pileTop, supports[i] + kPileWidth / 2, kPileBottom);
    }
    if (options.piles && options.ground && IsNonZero(shape.bracingHeight[3])) {
        const double y = ShapeGroundLevel(shape, options.pileStub);
        hatchMarks(m, left, right, y);
        m.Line({left - kGroundOverhang, y}, {right + kGroundOverhang, y});
    }

    double x[5] = {left};
    std::string labels[4];
    int count = 1;
    for (double length : lengths) {
        if (!IsNonZero(length))
            continue;
        x[count] = x[count - 1] + scaled(length);
        labels[count - 1] = FigureNumber(length, 2);
        ++count;
    }
    m.DimensionChain({0, kAlongDeckTop}, x, count, labels, kAlongChainOffset, kShapeTextHeight);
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
