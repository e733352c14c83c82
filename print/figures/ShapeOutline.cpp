#include "print/figures/ShapeOutline.h"

#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cstdio>
#include <string>

using halvane::draw::Brush;
using halvane::draw::BrushScope;
using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

constexpr halvane::draw::Colour kDeckGrey = halvane::draw::rgb(192, 192, 192);
constexpr int kMaxStations = 2 + kMaxPiles;

int boundedCount(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

std::string fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Metres to device units on the figure's scale, truncated.
struct Scale {
    double perMetre;
    int operator()(double metres) const { return static_cast<int>(perMetre * metres); }
};

void fillGrey(Device& dc, CPrintPage& page, const Rect& r) {
    const BrushScope grey(dc, Brush{halvane::draw::BrushStyle::Solid, kDeckGrey});
    page.DrawRectangle(dc, r);
}

void outline(Device& dc, CPrintPage& page, const Rect& r) {
    const BrushScope hollow(dc, halvane::draw::kNullBrush);
    page.DrawRectangle(dc, r);
}

double depthBelowSupport(const SShapeData& s) {
    return s.bracingHeight[0] + s.bracingHeight[1] + s.bracingHeight[2] + s.bracingHeight[3];
}

} // namespace

int MergeDeckEdgesAndPiles(const SShapeData& shape, ShapeStation* out, int capacity) {
    const int girders = boundedCount(shape.girderCount, kMaxGirders);
    const int piles = boundedCount(shape.pileCount, kMaxPiles);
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

namespace {

// The band under the girders: its ends and its bottom edge.
struct AcrossBand {
    int left, right, bottom;
};

// Where the view across lies on the page: its scales, band and deck, the
// offset of a first pile left of girder 1 and the x of pile position 0.
struct AcrossFrame {
    Scale scale;
    Scale depthScale;
    AcrossBand band;
    double offset;
    int pileLeft;
    int deckLeft;
    int deckRight;
};

// The piles under the band down to their tips, the bracing levels with
// their crosses, the ground, and the chain of levels down the band's right
// end; pileX takes each pile's x.
void paintPilesAndLevels(Device& dc, CPrintPage& page, const SShapeData& shape, int piles, const AcrossFrame& frame,
                         double depth, const ShapeLayout& layout, ShapeLevels& levels, int* pileX) {
    const Scale scale = frame.scale;
    const Scale depthScale = frame.depthScale;
    const AcrossBand& band = frame.band;
    const double o = frame.offset;
    const int pileLeft = frame.pileLeft;
    const int deckLeft = frame.deckLeft;
    const int deckRight = frame.deckRight;
    const int mm1 = page.MmToDeviceX(1);
    const double* h = shape.bracingHeight;
    const int pileTip = band.bottom + depthScale(depth + layout.pileStub);
    for (int j = 0; j < piles; ++j) {
        pileX[j] = pileLeft + scale(o + shape.pilePos[j]);
        outline(dc, page, {pileX[j] - mm1, band.bottom, pileX[j] + mm1, pileTip});
    }
    levels.pileTipY = pileTip;

    // The level dimensions and the projection form one chain down the
    // right end of the band.
    const bool ground = IsNonZero(h[3]);
    int links = ground ? 1 : 0;
    for (int k = 0; k < 3; ++k)
        links += IsNonZero(h[k]) ? 1 : 0;
    page.ClearChainState();
    const int mm1y = page.MmToDeviceY(1);
    int previousY = band.bottom;
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        sum += h[k];
        if (!IsNonZero(h[k]))
            continue;
        const int levelY = band.bottom + depthScale(sum);
        outline(dc, page, {band.left, levelY - mm1y, band.right, levelY + mm1y});
        for (int j = 0; j + 1 < piles; ++j)
            page.DrawCross(dc, {pileX[j + 1] - pileX[j], levelY - previousY}, {pileX[j], previousY});
        page.PrintChainLink(dc, 0x124010, layout.levelGapMm, 4, 1, fixed(h[k], 3).c_str(), band.right, previousY, band.right,
                            levelY, 0, 0, links - 1);
        previousY = levelY;
    }
    if (ground) {
        const int groundY = band.bottom + depthScale(depth);
        page.DrawHatchMarks(dc, deckLeft, groundY, deckRight - deckLeft, 0.0);
        page.DrawLine(dc, band.left, groundY, band.right, groundY);
        page.PrintChainLink(dc, 0x124010, layout.levelGapMm, 4, 1, fixed(h[3], 3).c_str(), band.right, previousY, band.right,
                            groundY, 0, 0, links - 1);
        levels.groundY = groundY;
    }
}

// The overall width over the deck, the girder spacings and, with piles,
// the chain of deck edges and piles under them.
void paintAcrossDimensions(Device& dc, CPrintPage& page, const SShapeData& shape, int mode, int piles,
                           const AcrossFrame& frame, int deckTop, const Point* girderTop, const int* pileX,
                           const ShapeLayout& layout) {
    const int girders = boundedCount(shape.girderCount, kMaxGirders);
    const double Lw = shape.girderPos[girders - 1];
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    page.PrintDimension(dc, 0x20010, layout.overallGapMm, 4, 1, fixed(Lw, 3).c_str(), frame.deckLeft, deckTop, frame.deckRight, deckTop, 0, 0, 0);

    const bool allOnPiles = mode == 2 && GirdersAbovePiles() == 1;
    if (girders >= 2 && !allOnPiles) {
        std::string labels[kMaxGirders];
        for (int i = 0; i + 1 < girders; ++i)
            labels[i] = fixed(shape.girderPos[i + 1] - shape.girderPos[i], 2);
        page.PrintDimensionChain(dc, 0x20010, layout.spacingGapMm, 4, 1, labels, girderTop, girders, 0, 0);
    }

    if (mode == 2 && piles > 0) {
        ShapeStation stations[kMaxStations];
        const int count = MergeDeckEdgesAndPiles(shape, stations, kMaxStations);
        Point points[kMaxStations];
        std::string labels[kMaxStations];
        for (int i = 0; i < count; ++i) {
            const ShapeStation& s = stations[i];
            points[i] = s.isGirder ? girderTop[s.index] : Point{pileX[s.index], frame.band.bottom};
            if (i > 0)
                labels[i - 1] = fixed(s.position - stations[i - 1].position, 3);
        }
        page.PrintDimensionChain(dc, 0x20010, allOnPiles ? layout.spacingGapMm : layout.pileGapMm, 4, 1, labels, points, count, 0, 0);
    }
}

} // namespace

int PaintShapeAcross(Device& dc, CPrintPage& page, const Rect& R, const SShapeData& shape, int mode,
                     ShapeLevels& levels, const ShapeLayout& layout) {
    const int girders = boundedCount(shape.girderCount, kMaxGirders);
    const int piles = mode == 2 ? boundedCount(shape.pileCount, kMaxPiles) : 0;
    if (girders == 0)
        return 0;
    const double Lw = shape.girderPos[girders - 1];
    if (!IsNonZero(Lw))
        return 0;
    const double depth = depthBelowSupport(shape);
    const double firstPile = piles > 0 ? shape.pilePos[0] : 0.0;
    const double lastPile = piles > 0 ? shape.pilePos[piles - 1] : 0.0;
    const double o = piles > 0 && firstPile < 0 ? -firstPile : 0.0;

    double extent = Lw;
    if (piles > 0)
        extent = std::max(extent, std::max(lastPile, Lw) + o);
    if (mode == 2 && !layout.fitDepthToHeight)
        extent = std::max(extent, depth + layout.pileStub);
    // A pane narrower than the margins, or a structure of no positive size,
    // has no scale to draw at.
    const int room = R.width() - page.MmToDeviceX(layout.rightReserveMm);
    if (!(extent > 0) || room <= 0)
        return 0;
    const Scale scale{room / extent};
    Scale depthScale = scale;
    if (mode == 2 && layout.fitDepthToHeight) {
        // Below the band: the height left after the dimension rows, deck,
        // girders, band and a 2 mm margin.
        const int height = R.height() - page.MmToDeviceY(layout.deckTopMm + 8 + 2);
        if (height <= 0)
            return 0;
        depthScale.perMetre = std::min(scale.perMetre, height / (depth + layout.pileStub));
    }

    const int mm1 = page.MmToDeviceX(1);
    const int mm2x = page.MmToDeviceX(2);
    const int x0 = R.left + mm1 + scale(o);
    const int deckRight = x0 + scale(Lw);
    const int deckTop = R.top + page.MmToDeviceY(layout.deckTopMm);
    const int deckBottom = deckTop + page.MmToDeviceY(2);
    fillGrey(dc, page, {x0, deckTop, deckRight, deckBottom});

    int supportLeft = x0;
    int supportRight = deckRight;
    if (piles > 0) {
        if (IsNonZero(o))
            supportLeft = R.left + mm1;
        if (lastPile > Lw)
            supportRight = supportLeft + scale(firstPile < 0 ? lastPile - firstPile : lastPile);
    }
    const int bandTop = deckBottom + page.MmToDeviceY(3);
    const int bandBottom = deckBottom + page.MmToDeviceY(6);
    const int bandLeft = supportLeft - mm2x;
    const int bandRight = supportRight + mm2x;
    outline(dc, page, {bandLeft, bandTop, bandRight, bandBottom});

    Point girderTop[kMaxGirders];
    for (int i = 0; i < girders; ++i) {
        const int x = i == girders - 1 ? deckRight : x0 + scale(shape.girderPos[i]);
        page.DrawHBeamSection(dc, {x, deckBottom}, 2, mm2x, page.MmToDeviceY(3), page.MmToDeviceXReal(0.5));
        girderTop[i] = {x, deckTop};
    }

    int pileX[kMaxPiles] = {};
    const AcrossFrame frame{scale, depthScale, {bandLeft, bandRight, bandBottom}, o, R.left + mm1, x0, deckRight};
    if (mode == 2)
        paintPilesAndLevels(dc, page, shape, piles, frame, depth, layout, levels, pileX);

    paintAcrossDimensions(dc, page, shape, mode, piles, frame, deckTop, girderTop, pileX, layout);
    return R.bottom;
}

int PaintShapeAlong(Device& dc, CPrintPage& page, const Rect& R, const SShapeData& shape, const ShapeLevels& levels,
                    const ShapeLayout& layout) {
    if (!IsNonZero(shape.span))
        return 0;
    const double lengths[4] = {shape.overhangLeft, shape.span, shape.adjacentSpan, shape.overhangRight};
    const double total = lengths[0] + lengths[1] + lengths[2] + lengths[3];
    const double extent = std::max(total, depthBelowSupport(shape) + layout.pileStub);
    const int room = R.width() - page.MmToDeviceX(2);
    if (!(extent > 0) || room <= 0)
        return 0;
    const Scale scale{room / extent};

    const int mm1 = page.MmToDeviceX(1);
    const int left = R.left + mm1;
    const int right = left + scale(total);
    const int deckTop = R.top + page.MmToDeviceY(layout.deckTopMm);
    const int deckBottom = deckTop + page.MmToDeviceY(2);
    const int girderBottom = deckBottom + page.MmToDeviceY(3);
    fillGrey(dc, page, {left, deckTop, right, deckBottom});
    outline(dc, page, {left, deckBottom, right, girderBottom});

    const int x1 = left + scale(lengths[0]);
    const int x2 = x1 + scale(lengths[1]);
    const int x3 = x2 + scale(lengths[2]);
    const int supports[3] = {x1, x2, x3};
    const int supportCount = x3 != x2 ? 3 : 2;
    const bool piles = shape.pileCount > 0 && levels.pileTipY.has_value();
    for (int i = 0; i < supportCount; ++i) {
        page.DrawHBeamSection(dc, {supports[i], girderBottom}, 2, page.MmToDeviceX(2), page.MmToDeviceY(3),
                              page.MmToDeviceXReal(0.5));
        if (piles)
            outline(dc, page,
                    {supports[i] - mm1, girderBottom + page.MmToDeviceY(3), supports[i] + mm1, *levels.pileTipY});
    }

    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    if (IsNonZero(shape.bracingHeight[3]) && levels.groundY.has_value()) {
        page.DrawHatchMarks(dc, left, *levels.groundY, right - left, 0.0);
        const int mm5 = page.MmToDeviceX(5);
        page.DrawLine(dc, left - mm5, *levels.groundY, right + mm5, *levels.groundY);
    }

    Point points[5] = {{left, deckTop}};
    std::string labels[4];
    int count = 1;
    for (double length : lengths) {
        if (!IsNonZero(length))
            continue;
        points[count] = {points[count - 1].x + scale(length), deckTop};
        labels[count - 1] = fixed(length, 3);
        ++count;
    }
    page.PrintDimensionChain(dc, 0x20010, layout.alongGapMm, 2, 1, labels, points, count, 0, 0);
    return R.bottom;
}

void PaintShapeOutline(Device& dc, const Rect& client, const SShapeData& shape) {
    const BrushScope hollow(dc, halvane::draw::kNullBrush);
    const Rect R{client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
    CPrintFontSet fonts;
    // Without its fonts the set has no cell width to lay the panes out by.
    if (fonts.SetupFonts(dc, 110, kGothicFace, 60, 150, 1.2) != 1 || fonts.GetHalfCharWidth(0) <= 0)
        return;
    CPrintPage page(&fonts);
    page.KeepLabelsApart(true);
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
