#include "print/figures/LiveLoadFigures.h"

#include "data/CommonRecords.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "engine/superstructure/EngineFramework.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <cstdio>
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

namespace {

std::string fixed3(double v) { return CPrintPage::FormatPrintFixed3(v); }

int axleCount(const STruckCrane& crane) { return std::clamp(crane.axleCount, 1, kMaxTruckAxles); }

// Axle x positions over [left, right], the spacings to scale; all at the left
// when the spacings add up to nothing.
std::array<int, kMaxTruckAxles> axlePositions(const STruckCrane& crane, int left, int right) {
    const int n = axleCount(crane);
    double sum = 0;
    for (int i = 0; i + 1 < n; ++i)
        sum += crane.axleSpacing[i];
    std::array<int, kMaxTruckAxles> x{};
    x[0] = left;
    const double scale = sum > 0 ? (right - left) / sum : 0.0;
    for (int i = 1; i < n; ++i)
        x[static_cast<size_t>(i)] = x[static_cast<size_t>(i - 1)] + static_cast<int>(scale * crane.axleSpacing[i - 1]);
    if (n > 1 && sum > 0)
        x[static_cast<size_t>(n - 1)] = right;
    return x;
}

// The fraction of the largest value, 0 when the largest is not positive or
// the value is not a number.
double share(double v, double largest) {
    const double r = v / largest;
    return largest > 0 && r > 0 ? std::min(r, 1.0) : 0.0;
}

std::string axleLabel(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "p_%d", i + 1);
    return text;
}

} // namespace

int PaintTruckCraneFront(Device& dc, CPrintPage& page, Rect rect, const STruckCrane& crane) {
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const int roadY = rect.top + page.MmToDeviceY(15);
    const int top = rect.top + page.MmToDeviceY(5);
    for (int x : {rect.left, rect.right}) {
        page.DrawArrowLine(dc, x, roadY, x, top, kDown);
        page.PrintMarkupLabelAt(dc, x, top, "p_i", kAbove, 0);
    }
    road(dc, page, rect.left, rect.right, roadY);
    const std::string l = fixed3(crane.treadWidth);
    page.ClearChainState();
    page.PrintDimension(dc, 0x21010, 7, 1, 1, l.c_str(), rect.left, roadY, rect.right, roadY, rect.left, roadY, 0);
    return 0;
}

int PaintTruckCraneSide(Device& dc, CPrintPage& page, Rect rect, const STruckCrane& crane) {
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const int n = axleCount(crane);
    const auto x = axlePositions(crane, rect.left, rect.right);
    const STruckLoadCase& loads = g_TruckLoadCases[std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1)];
    double largest = 0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, loads[i]);
    const int roadY = rect.top + page.MmToDeviceY(15);
    std::array<Point, kMaxTruckAxles> points{};
    std::array<std::string, kMaxTruckAxles> labels{};
    for (int i = 0; i < n; ++i) {
        const int xi = x[static_cast<size_t>(i)];
        const int top = roadY - static_cast<int>(page.MmToDeviceY(10) * share(loads[i], largest));
        page.DrawArrowLine(dc, xi, roadY, xi, top, kDown);
        const std::string label = axleLabel(i);
        page.PrintMarkupLabelAt(dc, xi, top, label.c_str(), kAbove, 0);
        points[static_cast<size_t>(i)] = {xi, roadY};
        if (i + 1 < n)
            labels[static_cast<size_t>(i)] = fixed3(crane.axleSpacing[i]);
    }
    road(dc, page, x[0], x[static_cast<size_t>(n - 1)], roadY);
    // Axles all in one place leave no length to dimension.
    if (x[static_cast<size_t>(n - 1)] > x[0]) {
        page.ClearChainState();
        page.PrintDimensionChain(dc, 0x21010, 7, 1, 1, labels.data(), points.data(), n, 0, 0);
    }
    return 0;
}

int PaintTruckCranePlan(Device& dc, CPrintPage& page, Rect rect, const STruckCrane& crane) {
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const int n = axleCount(crane);
    const int left = rect.left + page.MmToDeviceX(10);
    const auto x = axlePositions(crane, left, rect.right);
    const int upper = rect.top + page.MmToDeviceY(20);
    const int lower = rect.top + page.MmToDeviceY(45);
    page.DrawLine(dc, left, upper, rect.right, upper);
    page.DrawLine(dc, left, lower, rect.right, lower);
    double widest = 0;
    for (int i = 0; i < n; ++i)
        widest = std::max(widest, crane.contactWidth[i]);
    const int halfW = page.MmToDeviceX(1);
    std::array<Point, kMaxTruckAxles> chain{};
    std::array<std::string, kMaxTruckAxles> labels{};
    for (int i = 0; i < n; ++i) {
        const int xi = x[static_cast<size_t>(i)];
        const int half = static_cast<int>(page.MmToDeviceY(6) * share(crane.contactWidth[i], widest)) / 2;
        for (int line : {upper, lower})
            page.DrawRectangle(dc, {xi - halfW, line - half, xi + halfW, line + half});
        // The width label moves aside, or loses its leader, as the axles close up.
        const int gap = i == 0 ? page.MmToDeviceX(10) : xi - x[static_cast<size_t>(i - 1)];
        const std::string a = fixed3(crane.contactWidth[i]);
        if (half == 0)   // a flat rectangle has no height to dimension: its label stands beside it
            page.PrintLabelAt(dc, xi - halfW, upper, a, 2, 0);
        else if (i == 0 || gap >= page.MmToDeviceX(10))
            page.PrintDimension(dc, 0x22010, 2, 1, 1, a.c_str(), xi - halfW, upper - half, xi - halfW, upper + half,
                                xi - halfW, upper - half, 0);
        else if (gap >= page.MmToDeviceX(5))
            page.PrintDimension(dc, 0x22111, 3, 1, 1, a.c_str(), xi - halfW, upper - half, xi - halfW, upper + half,
                                xi - halfW, upper - half, 0);
        else
            page.PrintDimension(dc, 0x22111, 0, 0, 0, a.c_str(), xi - halfW, upper - half, xi - halfW, upper + half,
                                xi - halfW, upper - half, 0);
        chain[static_cast<size_t>(i)] = {xi, upper - half};
        if (i + 1 < n)
            labels[static_cast<size_t>(i)] = fixed3(crane.axleSpacing[i]);
    }
    const std::string l = fixed3(crane.treadWidth);
    page.PrintDimension(dc, 0x22010, 10, 2, 1, l.c_str(), left, upper, left, lower, left, upper, 0);
    const int firstHalf = static_cast<int>(page.MmToDeviceY(6) * share(crane.contactWidth[0], widest)) / 2;
    const std::string b = fixed3(crane.contactLength);
    page.PrintDimension(dc, 0x21010, 7, 1, 1, b.c_str(), x[0] - halfW, lower + firstHalf, x[0] + halfW,
                        lower + firstHalf, x[0] - halfW, lower + firstHalf, 0);
    if (x[static_cast<size_t>(n - 1)] > x[0]) {
        page.ClearChainState();
        page.PrintDimensionChain(dc, 0x20010, 15, 1, 1, labels.data(), chain.data(), n, 0, 0);
    }
    return 0;
}

namespace {

// A load block of width w mm and height h mm from (x, baseY) mm of the
// rectangle, arrows every spacing mm pointing down onto the base.
void loadBlock(Device& dc, CPrintPage& page, Rect rect, int x, int baseY, int w, int hLeft, int hRight, int spacing) {
    const Point A{rect.left + page.MmToDeviceX(x), rect.top + page.MmToDeviceY(baseY)};
    const Point C{rect.left + page.MmToDeviceX(x + w), A.y};
    const Point B{A.x, A.y - page.MmToDeviceY(hLeft)};
    const Point D{C.x, C.y - page.MmToDeviceY(hRight)};
    page.DrawLoadArrows(dc, A, B, C, D, kDown, 1, spacing, 1);
}

// A mark-up label on the top line of a block.
void topLabel(Device& dc, CPrintPage& page, Rect rect, int x, int topY, int w, const char* text, int placement) {
    const int x1 = rect.left + page.MmToDeviceX(x);
    const int x2 = rect.left + page.MmToDeviceX(x + w);
    const int y = rect.top + page.MmToDeviceY(topY);
    page.PrintMarkupLineLabel(dc, x1, y, x2, y, text, placement, 0, 1);
}

} // namespace

int PaintLLoadSide(Device& dc, CPrintPage& page, Rect rect, const SLLoad& load, int abFlag) {
    (void)load;   // the side view is schematic: symbols only
    constexpr int kOnTop = 0x812;
    loadBlock(dc, page, rect, 5, 15, 40, 6, 6, 2);
    if (abFlag != 0) {
        topLabel(dc, page, rect, 5, 9, 40, "p_2", kOnTop);
        loadBlock(dc, page, rect, 17, 15, 16, 10, 10, 1);
        topLabel(dc, page, rect, 17, 5, 16, "p_1", kAbove);
        return 0;
    }
    topLabel(dc, page, rect, 5, 9, 40, "q", kOnTop);
    // The line load p: one heavier arrow at the block's middle.
    const int x = rect.left + page.MmToDeviceX(25);
    const int base = rect.top + page.MmToDeviceY(15);
    const int top = base - page.MmToDeviceY(10);
    {
        const halvane::draw::PenScope heavy(
            dc, halvane::draw::Pen{halvane::draw::PenStyle::Solid, std::max(1, page.MmToDeviceXReal(0.4)), 0});
        page.DrawArrowLine(dc, x, base, x, top, kDown);
    }
    page.PrintMarkupLabelAt(dc, x, top, "p", kAbove, 0);
    return 0;
}

int PaintCrawlerSide(Device& dc, CPrintPage& page, Rect rect, const SCrawlerCrane& crane, int state) {
    (void)crane;   // the side view is schematic: symbols only
    static const char* const kSymbols[4] = {"q", "　q(z)", "q_i", "　q_i`(z)"};
    state = std::clamp(state, 0, 3);
    if (state == 0 || state == 2) {
        loadBlock(dc, page, rect, 5, 15, 40, 6, 6, 2);
        topLabel(dc, page, rect, 5, 9, 40, kSymbols[state], kAbove);
        return 0;
    }
    // Lifting over the front: the pressure falls from the front end to nothing.
    loadBlock(dc, page, rect, 5, 13, 40, 10, 0, 2);
    topLabel(dc, page, rect, 5, 3, 20, kSymbols[state], kAbove);
    const int left = rect.left + page.MmToDeviceX(5);
    const int right = rect.left + page.MmToDeviceX(45);
    const int base = rect.top + page.MmToDeviceY(13);
    page.DrawLine(dc, left, base, left, base + page.MmToDeviceY(5));
    const int axis = base + page.MmToDeviceY(5);
    page.DrawAxisArrow(dc, left, axis, right, axis);
    page.PrintLabelAt(dc, right, axis, "＋", 8, 0);
    page.PrintMarkupLabelAt(dc, (left + right) / 2, axis, "z", kAbove, 0);
    return 0;
}
