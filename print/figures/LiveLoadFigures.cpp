#include "print/figures/LiveLoadFigures.h"

#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <string>

using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

constexpr int kAbove = 0x10;
constexpr int kDown = 0;
constexpr int kChainBelow = 0x21010;
constexpr int kFullLoading = 3;
constexpr int kMaxPairs = 6;

// The road: a dashed line of 2, 0.5, 0.3, 0.5 mm.
void road(Device& dc, CPrintPage& page, int x1, int x2, int y) {
    const int dashes[4] = {page.MmToDeviceXReal(2.0), page.MmToDeviceXReal(0.5), page.MmToDeviceXReal(0.3),
                           page.MmToDeviceXReal(0.5)};
    page.DrawDashedLine(dc, x1, y, x2, y, dashes, 4);
}

// Two loads of one wheel pair, bracketed, with their label above.
void PaintWheelPair(Device& dc, CPrintPage& page, int x1, int x2, int roadY, int height, const char* label) {
    const int top = roadY - height;
    page.DrawArrowLine(dc, x1, roadY, x1, top, kDown);
    page.DrawArrowLine(dc, x2, roadY, x2, top, kDown);
    const int gap = page.MmToDeviceY(1);
    const Point bracket[4] = {{x1, top - gap}, {x1, top - 2 * gap}, {x2, top - 2 * gap}, {x2, top - gap}};
    dc.Polyline(bracket, 4);
    page.PrintMarkupLabelAt(dc, (x1 + x2) / 2, top - 2 * gap, label, kAbove, 0);
}

// The rear and the front axle of one vehicle seen from the side.
void PaintAxlePair(Device& dc, CPrintPage& page, int rear, int front, int roadY) {
    page.DrawArrowLine(dc, rear, roadY, rear, roadY - page.MmToDeviceY(13), kDown);
    page.PrintMarkupLabelAt(dc, rear, roadY - page.MmToDeviceY(13), "P_r", kAbove, 0);
    page.DrawArrowLine(dc, front, roadY, front, roadY - page.MmToDeviceY(7), kDown);
    page.PrintMarkupLabelAt(dc, front, roadY - page.MmToDeviceY(7), "P_f", kAbove, 0);
}

// Label level of a wheel pair in full loading: 0 (W, P), 1 (_1), 2 (_2),
// 3 (_3); -1 the pair is not drawn.
int fullLoadingLevel(int pair, int kind, int pattern) {
    switch (pair) {
    case 0:
    case 4: return pattern == 0 ? 0 : pattern == 3 ? 3 : 2;
    case 1:
        if (kind == 0)
            return pattern == 0 ? 0 : pattern == 1 ? 1 : 2;
        return pattern == 0 ? 0 : 2;
    case 2: return pattern == 0 ? 0 : 1;
    case 3: return pattern == 0 ? 0 : pattern == 1 ? 1 : 2;
    case 5: return kind == 0 ? -1 : pattern == 0 ? 0 : 2;
    default: return -1;
    }
}

std::string chainLabel(double v) { return CPrintPage::FormatPrintFixed2(v); }

} // namespace

int PaintTLoadFront(Device& dc, CPrintPage& page, Rect rect, const STLoad& load, int kind) {
    kind = std::clamp(kind, 0, 2);
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const int vehicles = GetDesignSelector(kind == 0 ? 11 : 12);
    const int pattern = ClassifyTLoadPattern(kind);
    const bool full = vehicles == kFullLoading;
    const int roadY = rect.top + page.MmToDeviceY(20);
    const int roadEnd = rect.right + (kind != 0 && full ? page.MmToDeviceX(12) : 0);
    road(dc, page, rect.left, roadEnd, roadY);

    static const char* const kOld[4] = {"W", "W_1", "W_2", "W_3"};
    static const char* const kNew[4] = {"P", "P_1", "P_2", "P_3"};
    const int heights[4] = {13, 13, kind == 0 ? 10 : 13, kind == 0 ? 7 : 13};
    const int shift = vehicles == 2 ? page.MmToDeviceX(5) : 0;
    std::array<Point, 2 * kMaxPairs> points{};
    std::array<std::string, 2 * kMaxPairs> labels{};
    int n = 0;
    const int lastPair = full ? (kind == 0 ? 4 : 5) : vehicles == 2 ? 3 : 2;
    for (int i = full ? 0 : 2; i <= lastPair; ++i) {
        const int level = full ? fullLoadingLevel(i, kind, pattern) : 0;
        if (level < 0)
            continue;
        const int x1 = rect.left + page.MmToDeviceX(12 * i) - shift;
        const int x2 = x1 + page.MmToDeviceX(7);
        PaintWheelPair(dc, page, x1, x2, roadY, page.MmToDeviceY(heights[level]), (kind == 0 ? kOld : kNew)[level]);
        if (n + 2 > static_cast<int>(points.size()))
            break;
        labels[static_cast<size_t>(n)] = chainLabel(load.loadData[3]);        // a, across a pair
        points[static_cast<size_t>(n++)] = {x1, roadY};
        labels[static_cast<size_t>(n)] = chainLabel(load.loadData[4]);        // b, to the next pair
        points[static_cast<size_t>(n++)] = {x2, roadY};
    }
    page.ClearChainState();
    page.PrintDimensionChain(dc, kChainBelow, 10, 1, 1, labels.data(), points.data(), n, 0, 0);
    return 0;
}

int PaintTLoadSide(Device& dc, CPrintPage& page, Rect rect, const STLoad& load, int kind) {
    kind = std::clamp(kind, 0, 2);
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const int roadY = rect.top + page.MmToDeviceY(20);
    road(dc, page, rect.left, rect.right, roadY);
    if (kind != 0) {
        const int x = (rect.left + rect.right) / 2;
        page.DrawArrowLine(dc, x, roadY, x, roadY - page.MmToDeviceY(13), kDown);
        page.PrintMarkupLabelAt(dc, x, roadY - page.MmToDeviceY(13), "P_i", kAbove, 0);
        return 0;
    }
    const bool full = GetDesignSelector(11) == kFullLoading;
    std::array<Point, 6> points{};
    std::array<std::string, 6> labels{};
    int n = 0;
    for (int i = full ? 0 : 1; i <= (full ? 2 : 1); ++i) {
        const int rear = rect.left + page.MmToDeviceX(17 * i);
        const int front = rear + page.MmToDeviceX(11);
        PaintAxlePair(dc, page, rear, front, roadY);
        labels[static_cast<size_t>(n)] = chainLabel(load.loadData[5]);        // c, rear to front
        points[static_cast<size_t>(n++)] = {rear, roadY};
        labels[static_cast<size_t>(n)] = chainLabel(load.loadData[6]);        // d, to the next vehicle
        points[static_cast<size_t>(n++)] = {front, roadY};
    }
    page.ClearChainState();
    page.PrintDimensionChain(dc, kChainBelow, 10, 1, 1, labels.data(), points.data(), n, 0, 0);
    return 0;
}
