#include "report/figures/ShapeFigures.h"

#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"
#include "content/figures/FigureText.h"

#include <algorithm>

namespace {

constexpr int kChainCode = 0x20010;
constexpr int kGirderWidth = 20;
constexpr int kGirderHeight = 30;
constexpr int kGirderThickness = 5;
constexpr int kPileWidth = 20;

struct Frame {
    int left;
    int bottom; // the frame's lower edge (its "top" in the figure's terms)
    int right;
    int top;
    int width() const { return right - left; }
    int height() const { return top - bottom; }
};

int boundedCount(int count, int capacity) {
    return count < 0 ? 0 : count > capacity ? capacity : count;
}

// Every girder stands on a pile at the same position.
bool girdersAbovePiles(const SShapeData& shape, int girders, int piles) {
    if (piles < girders)
        return false;
    for (int i = 0; i < girders; ++i)
        if (CompareTol(shape.girderPos[i], shape.pilePos[i]) != 0)
            return false;
    return true;
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

void caption(CDxfDrawing& d, std::string_view text) {
    DxfPoint end{};
    d.DrawDxfTextBeside(end, 0, 0, 700, 0, text, 0x20, -1);
}

} // namespace

FigureStatus DrawShapeAcross(std::string& result, std::string_view folder, std::string_view fileName,
                             const SShapeData& shape, int designCheck) {
    result.assign(folder);
    result.append(fileName);
    const int girders = boundedCount(shape.girderCount, kMaxGirders);
    const double W = girders > 0 ? shape.girderPos[girders - 1] : 0.0;
    if (!IsNonZero(W))
        return FigureStatus::NothingToDraw;

    CDxfDrawing d;
    d.CreateDxfComponent();
    const bool floor = designCheck == 0;
    const int canvasTop = floor ? 500 : 700;
    d.SetDxfExtents(0, 0, 700, canvasTop);
    const Frame frame{50, 30, 650, canvasTop - 20};

    const int piles = designCheck >= 2 ? boundedCount(shape.pileCount, kMaxPiles) : 0;
    double shift = 0.0;
    double drawnWidth = W;
    if (piles > 0) {
        shift = shape.pilePos[0] < 0.0 ? -shape.pilePos[0] : 0.0;
        drawnWidth = std::max(W, shape.pilePos[piles - 1]) + shift;
    }
    const double k = SafeDivide(frame.width() - 40, drawnWidth);
    auto scaled = [k](double m) { return static_cast<int>(k * m); };

    const int T = frame.height() - 300;
    const int deckLeft = frame.left + 20 + scaled(shift);
    const int deckRight = deckLeft + scaled(W);
    d.FillDxfRectangle(deckLeft, T, deckRight, T - 20);

    int supportLeft = deckLeft;
    int supportRight = deckRight;
    if (piles > 0) {
        if (IsNonZero(shift))
            supportLeft = frame.left + 10;
        const double last = shape.pilePos[piles - 1];
        if (last > W)
            supportRight = supportLeft + scaled(shape.pilePos[0] < 0.0 ? last - shape.pilePos[0] : last);
    }
    d.FillDxfRectangle(supportLeft - 20, T - 50, supportRight + 20, T - 80);

    DxfPoint end{};
    DxfPoint girderTop[kMaxGirders];
    for (int i = 0; i < girders; ++i) {
        const int x = deckLeft + scaled(shape.girderPos[i]);
        DxfPoint far{};
        d.DrawDxfHSection(far, {x, T - 20}, 2, kGirderWidth, kGirderHeight, kGirderThickness);
        d.DrawDxfText(end, x, T + 20, CircledNumber(i), 0x00, 0);
        girderTop[i] = {x, T};
    }

    int pileX[kMaxPiles] = {};
    for (int j = 0; j < piles; ++j) {
        const int x = supportLeft + scaled(shift + shape.pilePos[j]);
        pileX[j] = x;
        const int half = kPileWidth / 2;
        d.FillDxfRectangle(x - half, T - 80, x + half, frame.bottom + 20);
        d.DrawDxfTextBeside(end, x - half, T - 80, x - half, frame.bottom + 20, RomanNumeral(j), 0x24, 0);
    }

    d.DrawDxfDimension(kChainCode, 250, CDxfDrawing::FormatDxfFixed2(W), deckLeft, T, deckRight, T, 0, 0);

    const bool spacingChain = designCheck <= 1 || !girdersAbovePiles(shape, girders, piles);
    if (spacingChain && girders >= 2) {
        std::string labels[kMaxGirders];
        for (int i = 0; i + 1 < girders; ++i)
            labels[i] = CDxfDrawing::FormatDxfFixed2(shape.girderPos[i + 1] - shape.girderPos[i]);
        d.DrawDxfDimensionChain(kChainCode, 200, labels, girderTop, girders);
    }

    if (piles > 0) {
        // The deck's two edges merged with the piles in ascending position;
        // a pile under an edge gives one point, the edge's.
        const double edges[2] = {0.0, W};
        const int edgeX[2] = {deckLeft, deckRight};
        DxfPoint points[2 + kMaxPiles];
        double positions[2 + kMaxPiles];
        int count = 0;
        int e = 0;
        int p = 0;
        while (e < 2 || p < piles) {
            const int c = e < 2 && p < piles ? CompareTol(edges[e], shape.pilePos[p]) : (e < 2 ? -1 : 1);
            if (c <= 0) {
                positions[count] = edges[e];
                points[count++] = {edgeX[e], T};
                if (c == 0)
                    ++p;
                ++e;
            } else {
                positions[count] = shape.pilePos[p];
                points[count++] = {pileX[p], T - 20};
                ++p;
            }
        }
        std::string labels[1 + kMaxPiles];
        for (int i = 0; i + 1 < count; ++i)
            labels[i] = CDxfDrawing::FormatDxfFixed3(positions[i + 1] - positions[i]);
        d.DrawDxfDimensionChain(kChainCode, spacingChain ? 100 : 150, labels, points, count);
    }

    caption(d, "主桁直角方向");
    return save(d, result);
}

FigureStatus DrawShapeAlong(std::string& result, std::string_view folder, std::string_view fileName,
                            const SShapeData& shape) {
    result.assign(folder);
    result.append(fileName);
    if (!IsNonZero(shape.span))
        return FigureStatus::NothingToDraw;

    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 700, 700);
    const Frame frame{50, 30, 650, 680};
    const double lengths[4] = {shape.overhangLeft, shape.span, shape.adjacentSpan, shape.overhangRight};
    const double total = lengths[0] + lengths[1] + lengths[2] + lengths[3];
    const double k = SafeDivide(frame.width() - 20, total);
    auto scaled = [k](double m) { return static_cast<int>(k * m); };

    constexpr int kLeft = 60;
    const int right = kLeft + scaled(total);
    d.FillDxfRectangle(kLeft, 350, right, 330);
    d.FillDxfRectangle(kLeft, 330, right, 300);

    const int x1 = kLeft + scaled(lengths[0]);
    const int x2 = x1 + scaled(lengths[1]);
    const int x3 = x2 + scaled(lengths[2]);
    const int supports[3] = {x1, x2, x3};
    const int supportCount = x3 == x2 ? 2 : 3;
    for (int i = 0; i < supportCount; ++i) {
        DxfPoint far{};
        d.DrawDxfHSection(far, {supports[i], 300}, 2, kGirderWidth, kGirderHeight, kGirderThickness);
        if (shape.pileCount > 0)
            d.FillDxfRectangle(supports[i] - kPileWidth / 2, 270, supports[i] + kPileWidth / 2, 50);
    }

    DxfPoint points[5] = {{kLeft, 350}};
    std::string labels[4];
    int count = 1;
    for (double length : lengths) {
        if (!IsNonZero(length))
            continue;
        points[count] = {points[count - 1].x + scaled(length), 350};
        labels[count - 1] = CDxfDrawing::FormatDxfFixed2(length);
        ++count;
    }
    d.DrawDxfDimensionChain(kChainCode, 270, labels, points, count);

    caption(d, "主桁方向");
    return save(d, result);
}
