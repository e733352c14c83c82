// Figure primitives of the page writer: lines and shapes, dimensions and
// dimension chains, arrows and load arrows, dashed lines, hatch marks,
// circled numbers and H sections. Fixed sizes are millimetres or twips
// converted with the device's resolution, so a figure looks the same on
// every device.

#include "print/render/PrintPage.h"

#include "print/render/FigureClasses.h"
#include "print/render/PrintFontSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using halvane::draw::BrushScope;
using halvane::draw::FontDesc;
using halvane::draw::FontScope;
using halvane::draw::Size;

void CPrintPage::DrawLine(Device& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void CPrintPage::DrawLineBetween(Device& dc, Point a, Point b) {
    DrawLine(dc, a.x, a.y, b.x, b.y);
}

void CPrintPage::DrawRectangle(Device& dc, const Rect& r) {
    const Point corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    dc.Polygon(corners, 4);
}

void CPrintPage::DrawTriangle(Device& dc, const Point* points) {
    const Point outline[4] = {points[0], points[1], points[2], points[0]};
    dc.Polyline(outline, 4);
}

void CPrintPage::DrawCross(Device& dc, Size s, Point p) {
    DrawLine(dc, p.x, p.y, p.x + s.cx, p.y + s.cy);
    DrawLine(dc, p.x, p.y + s.cy, p.x + s.cx, p.y);
}

static bool verticalSide(int flags) {
    const int side = flags & 0xF000;
    return side == 0x2000 || side == 0x4000;
}

// One row away from the dimension line: from the inner label place toward
// the outer one, across the line.
static CPrintPage::Point outwardRow(CPrintPage::Point outer, CPrintPage::Point inner, int h, int vertical) {
    if (vertical)
        return {outer.x >= inner.x ? h : -h, 0};
    return {0, outer.y <= inner.y ? -h : h};
}

// Lays out one dimension with the millimetre lengths converted across the
// dimension line.
static CFigDimension layoutDimension(const CPrintFontSet& fonts, int flags, int gap, int extensionOffset,
                                     int overshoot, int x1, int y1, int x2, int y2, int baseX, int baseY) {
    CFigDimension dim(fonts.GetDpiX(), fonts.GetDpiY());
    auto across = [&](int mm) { return verticalSide(flags) ? fonts.MmToDeviceX(mm) : fonts.MmToDeviceY(mm); };
    dim.LayoutLinear(flags, {x1, y1}, {baseX, baseY}, {x2, y2}, across(gap), across(extensionOffset),
                     across(overshoot));
    return dim;
}

CPrintPage::Point CPrintPage::PrintDimension(Device& dc, int flags, int gap, int extensionOffset, int overshoot,
                                             const char* label, int x1, int y1, int x2, int y2, int baseX, int baseY,
                                             int outsideAllowed) {
    CFigDimension dim =
        layoutDimension(*fontSet, flags, gap, extensionOffset, overshoot, x1, y1, x2, y2, baseX, baseY);
    const int vertical = verticalSide(flags) ? 1 : 0;
    const int w = MeasureMarkup(dc, label);
    const int h = dc.GetTextExtent(" ").cy;
    const Point p1 = dim.GetPoint(1);
    const Point p4 = dim.GetPoint(4);
    CFigLine line(p1.x, p1.y, p4.x, p4.y, HalfWidth(), vertical);
    int outside = outsideAllowed == 1 && dim.GetLength() < w ? 1 : 0;
    const int side = flags & 0xF000;
    const int leader = w + HalfWidth();
    switch (flags & 0xF00) {
    case 0:
        if (outside == 1 && (flags & 0x100000)) {
            const int placement = side == 0x2000 || side == 0x1000 ? 0x104 : 0x802;
            flags = (flags & ~0xF0F) | placement;
        }
        break;
    case 0x100:
        outside = outsideAllowed;
        if (vertical)
            DrawLine(dc, p4.x, p4.y, p4.x, p4.y + leader);
        else
            DrawLine(dc, p1.x, p1.y, p1.x - leader, p1.y);
        break;
    case 0x800:
        outside = outsideAllowed;
        if (vertical)
            DrawLine(dc, p1.x, p1.y, p1.x, p1.y - leader);
        else
            DrawLine(dc, p4.x, p4.y, p4.x + leader, p4.y);
        break;
    default: break;
    }
    dim.Draw(dc, flags, outside);
    DrawLineBetween(dc, dim.GetPoint(0), dim.GetPoint(2));
    DrawLineBetween(dc, dim.GetPoint(3), dim.GetPoint(5));
    DrawLineBetween(dc, p1, p4);
    Point at = line.GetLabelPos(w, h, flags);
    const Point outer = line.GetLabelPos(w, h, (flags & ~0xF0) | 0x10);
    const Point inner = line.GetLabelPos(w, h, (flags & ~0xF0) | 0x20);
    at = FreeLabelPos(at, w, h, vertical, outwardRow(outer, inner, h, vertical));
    PrintMarkupText(dc, &at.x, &at.y, label, 0, 1, vertical);
    return p1;
}

CPrintPage::Point CPrintPage::FindExtremePoint(int side, const Point* points, int count) {
    if (!points || count <= 0)
        return {};
    Point best = points[0];
    for (int i = 1; i < count; ++i) {
        const Point& p = points[i];
        const bool better = side == 0x1000   ? p.y > best.y
                            : side == 0x2000 ? p.x < best.x
                            : side == 0x4000 ? p.x > best.x
                                             : p.y < best.y;
        if (better)
            best = p;
    }
    return best;
}

void CPrintPage::KeepLabelsApart(bool on) {
    keepLabelsApart = on;
    placedLabels.clear();
}

CPrintPage::Point CPrintPage::FreeLabelPos(Point at, int w, int h, int vertical, Point step) {
    if (!keepLabelsApart)
        return at;
    // A text running upward covers from its first cell's corner up by its
    // width; boxes keep device y, which the overlap test does not mind.
    const halvane::figure::TextBox box =
        vertical ? halvane::figure::TextBox{double(at.x), double(at.y - w), double(at.x + h), double(at.y)}
                 : halvane::figure::TextBox{double(at.x), double(at.y), double(at.x + w), double(at.y + h)};
    const int row = std::max(halvane::figure::FreeLabelRow(box, step.x, step.y, placedLabels), 0);
    const Point placed{at.x + row * step.x, at.y + row * step.y};
    placedLabels.push_back({box.left + row * step.x, box.bottom + row * step.y, box.right + row * step.x,
                            box.top + row * step.y});
    return placed;
}

void CPrintPage::ClearChainState() {
    labelFlipped = 0;
    chainLinkIndex = 0;
    lastLabelEnd = 0;
    shortLinkState = 0;
}

CPrintPage::Point CPrintPage::PrintDimensionChain(Device& dc, int flags, int gap, int extensionOffset, int overshoot,
                                                  const std::string* labels, const Point* points, int count,
                                                  int baseX, int baseY) {
    if (!labels || !points || count < 2)
        return {};
    Point base{baseX, baseY};
    if (baseX == 0 && baseY == 0)
        base = FindExtremePoint(flags & 0xF000, points, count);
    ClearChainState();
    Point first{};
    for (int i = 0; i + 1 < count; ++i) {
        const Point p = PrintChainLink(dc, flags, gap, extensionOffset, overshoot, labels[i].c_str(), points[i].x,
                                       points[i].y, points[i + 1].x, points[i + 1].y, base.x, base.y, count - 2);
        if (i == 0)
            first = p;
    }
    return first;
}

CPrintPage::Point CPrintPage::PrintChainLink(Device& dc, int flags, int gap, int extensionOffset, int overshoot,
                                             const char* label, int x1, int y1, int x2, int y2, int baseX, int baseY,
                                             int lastLinkIndex) {
    CFigDimension dim =
        layoutDimension(*fontSet, flags, gap, extensionOffset, overshoot, x1, y1, x2, y2, baseX, baseY);
    const int vertical = verticalSide(flags) ? 1 : 0;
    const int w = MeasureMarkup(dc, label);
    const int h = dc.GetTextExtent(" ").cy;
    const Point p1 = dim.GetPoint(1);
    const Point p4 = dim.GetPoint(4);
    CFigLine line(p1.x, p1.y, p4.x, p4.y, HalfWidth(), vertical);

    int outside = 0;
    int state = 0;
    if (dim.GetLength() < MmToDeviceX(4)) {
        const int previous = shortLinkState;
        if (chainLinkIndex == 0) {
            outside = 1;
            state = 2;
        } else if (chainLinkIndex == lastLinkIndex) {
            if (previous == 0)
                outside = 1;
            else if (previous == 1)
                flags = (flags & ~0xF0000) | 0xA0000;
            state = 0;
        } else {
            if (previous == 1)
                flags = (flags & ~0xF0000) | 0x80000;
            else
                flags &= ~0xF0000;
            state = 1;
        }
    }
    shortLinkState = state;
    dim.Draw(dc, flags, outside);
    if (chainLinkIndex == 0)
        DrawLineBetween(dc, dim.GetPoint(0), dim.GetPoint(2));
    DrawLineBetween(dc, p1, p4);
    DrawLineBetween(dc, dim.GetPoint(3), dim.GetPoint(5));

    const Point outer = line.GetLabelPos(w, h, (flags & ~0xF0) | 0x10);
    const Point inner = line.GetLabelPos(w, h, (flags & ~0xF0) | 0x20);
    Point at = outer;
    const bool overlap = vertical ? at.y - w < lastLabelEnd : at.x < lastLabelEnd;
    if (overlap && labelFlipped == 0) {
        at = inner;
        labelFlipped = 1;
    } else {
        labelFlipped = 0;
    }
    lastLabelEnd = vertical ? at.y : at.x + w;
    at = FreeLabelPos(at, w, h, vertical, outwardRow(outer, inner, h, vertical));
    PrintMarkupText(dc, &at.x, &at.y, label, 0, 1, vertical);
    ++chainLinkIndex;
    return p1;
}

void CPrintPage::DrawAxisArrow(Device& dc, int x1, int y1, int x2, int y2) {
    Point head[3];
    if (x1 == x2 && y1 != y2) {
        const int back = MmToDeviceYReal(1.5) * (y2 > y1 ? -1 : 1);
        const int side = MmToDeviceXReal(0.5);
        head[0] = {x2 - side, y2 + back};
        head[2] = {x2 + side, y2 + back};
    } else if (y1 == y2 && x1 != x2) {
        const int back = MmToDeviceXReal(1.5) * (x2 > x1 ? -1 : 1);
        const int side = MmToDeviceYReal(0.5);
        head[0] = {x2 + back, y2 - side};
        head[2] = {x2 + back, y2 + side};
    } else {
        return;
    }
    head[1] = {x2, y2};
    DrawLine(dc, x1, y1, x2, y2);
    dc.Polyline(head, 3);
}

void CPrintPage::DrawArrowhead(Device& dc, int x, int y, int direction) {
    Point head[3];
    head[1] = {x, y};
    if (direction == 0 || direction == 1) {
        const int along = MmToDeviceYReal(1.5) * (direction == 0 ? -1 : 1);
        const int across = MmToDeviceXReal(0.4);
        head[0] = {x - across, y + along};
        head[2] = {x + across, y + along};
    } else if (direction == 2 || direction == 3) {
        const int along = MmToDeviceXReal(1.5) * (direction == 2 ? 1 : -1);
        const int across = MmToDeviceYReal(0.4);
        head[0] = {x + along, y - across};
        head[2] = {x + along, y + across};
    } else {
        return;
    }
    dc.Polyline(head, 3);
}

void CPrintPage::DrawArrowLine(Device& dc, int x1, int y1, int x2, int y2, int direction) {
    DrawLine(dc, x1, y1, x2, y2);
    DrawArrowhead(dc, x1, y1, direction);
}

namespace {
// Load arrows are laid out along the base (a) with the arrows across it (b);
// for directions 2 and 3 the base runs in y.
struct LoadAxes {
    bool swapped = false;
    int a(CPrintPage::Point p) const { return swapped ? p.y : p.x; }
    int b(CPrintPage::Point p) const { return swapped ? p.x : p.y; }
    CPrintPage::Point at(int a, int b) const { return swapped ? CPrintPage::Point{b, a} : CPrintPage::Point{a, b}; }
};
} // namespace

static int loadLineAt(double k, double q, int a) {
    return static_cast<int>(a * k + q);
}

// One arrow at every split point and at the span's end c, 1.5 to 3 mm apart.
// The split always falls strictly between the ends and m is at least 1, so
// the halves shrink whichever way the span runs.
void CPrintPage::SplitLoadArrows(Device& dc, int a, int c, int m, int direction, int heads, int baseB, int tipB,
                                 double k, double q, int depth) {
    const LoadAxes axes{direction == 2 || direction == 3};
    const int length = std::abs(a - c);
    const int half = length / 2 + length % 2;
    if (half > m && depth < 64) {
        const int split = c > a ? c - half : c + half;
        SplitLoadArrows(dc, a, split, m, direction, heads, baseB, tipB, k, q, depth + 1);
        SplitLoadArrows(dc, split, c, m, direction, heads, baseB, tipB, k, q, depth + 1);
        return;
    }
    const int load = loadLineAt(k, q, c);
    DrawLineBetween(dc, axes.at(c, baseB), axes.at(c, load));
    if (heads == 1 && std::abs(baseB - load) > m) {
        const Point tip = axes.at(c, tipB);
        DrawArrowhead(dc, tip.x, tip.y, direction);
    }
}

void CPrintPage::DrawLoadArrows(Device& dc, Point A, Point B, Point C, Point D, int direction, int baseLine,
                                int spacing, int heads) {
    const LoadAxes axes{direction == 2 || direction == 3};
    const int m = std::max(1, axes.swapped ? MmToDeviceXReal(1.5) : MmToDeviceYReal(1.5));
    const int s = axes.swapped ? MmToDeviceY(spacing) : MmToDeviceX(spacing);
    if (axes.a(B) == axes.a(D))
        return;
    const double denominator = axes.a(B) - axes.a(D);
    const double k = (axes.b(B) - axes.b(D)) / denominator;
    const double q = (static_cast<double>(axes.b(D)) * axes.a(B) - static_cast<double>(axes.b(B)) * axes.a(D)) /
                     denominator;
    SplitLoadArrows(dc, axes.a(A), axes.a(C), m, direction, heads, axes.b(A), axes.b(C), k, q, 0);
    if (baseLine == 1)
        DrawLineBetween(dc, A, C);
    DrawLineBetween(dc, B, D);
    DrawLineBetween(dc, A, B);
    if (heads == 1 && std::abs(axes.b(A) - loadLineAt(k, q, axes.a(C) - s / 3)) > m)
        DrawArrowhead(dc, A.x, A.y, direction);
}

void CPrintPage::DrawDashedLine(Device& dc, int x1, int y1, int x2, int y2, const int* pattern, int count) {
    // A pattern that cannot advance would never reach the end: solid instead.
    long total = 0;
    bool usable = pattern && count > 0;
    for (int i = 0; usable && i < count; ++i) {
        usable = pattern[i] >= 0;
        total += pattern[i];
    }
    if (!usable || total <= 0) {
        DrawLine(dc, x1, y1, x2, y2);
        return;
    }
    Point from{x1, y1};
    Point to{x2, y2};
    const bool vertical = x1 == x2;
    const bool horizontal = y1 == y2;
    if ((vertical && y1 > y2) || (!vertical && x1 > x2))
        std::swap(from, to);
    const double phi = vertical || horizontal ? 0.0 : std::atan(static_cast<double>(to.y - from.y) / (to.x - from.x));
    auto pointAt = [&](double t) -> Point {
        if (vertical)
            return {from.x, from.y + static_cast<int>(t)};
        if (horizontal)
            return {from.x + static_cast<int>(t), from.y};
        return {from.x + static_cast<int>(t * std::cos(phi)), from.y + static_cast<int>(t * std::sin(phi))};
    };
    auto beforeEnd = [&](double t) {
        const Point p = pointAt(t);
        return vertical ? p.y < to.y : p.x < to.x;
    };
    double position = 0;
    bool dash = true;
    bool lastWasDash = false;
    bool taken = false;
    for (int i = 0;; i = (i + 1) % count) {
        const double next = position + pattern[i];
        if (!beforeEnd(next))
            break;
        if (dash)
            DrawLineBetween(dc, pointAt(position), pointAt(next));
        taken = true;
        lastWasDash = dash;
        position = next;
        dash = !dash;
    }
    if (!taken || !lastWasDash)
        DrawLineBetween(dc, pointAt(position), to);
}

void CPrintPage::DrawHatchMarks(Device& dc, int x, int y, int length, double angle) {
    const int dpi = dc.GetDeviceCaps(halvane::draw::Capability::LogPixelsX);
    const double C = std::cos(angle);
    const double S = std::sin(angle);
    auto conv = [dpi](double twips) { return static_cast<int>(twips * dpi / 1440 + 0.5); };
    const int stepX = conv(300 * C);
    const int stepY = conv(300 * S);
    // A step that converts to nothing leaves no room for a group.
    if (stepX == 0)
        return;
    int n = static_cast<int>(std::abs(length) / static_cast<double>(stepX) - 0.5);
    n = std::clamp(n, 0, 3);
    int x0 = x;
    int y0 = y;
    if (length <= 0) {
        const int m = static_cast<int>((n + 0.5) * stepX);
        x0 = x - m;
        y0 = y + static_cast<int>(std::tan(angle) * m);
    }
    struct Stroke {
        double a1, b1, a2, b2;
    };
    static constexpr Stroke kCommon[] = {{150, 0, 0, 150}, {225, 0, 75, 150}, {300, 0, 150, 150}, {225, 75, 300, 150}};
    static constexpr Stroke kInner[] = {{262.5, 37.5, 337.5, 112.5}, {300, 0, 375, 75}};
    static constexpr Stroke kLast[] = {{262.5, 37.5, 375, 150}, {300, 0, 450, 150}};
    for (int i = 0; i < n; ++i) {
        const int gx = x0 + i * stepX;
        const int gy = y0 - i * stepY;
        auto point = [&](double a, double b) {
            return Point{gx + conv(a * C) + conv(b * S), gy - conv(a * S) + conv(b * C)};
        };
        auto draw = [&](const Stroke& s) { DrawLineBetween(dc, point(s.a1, s.b1), point(s.a2, s.b2)); };
        for (const Stroke& s : kCommon)
            draw(s);
        for (const Stroke& s : i + 1 < n ? kInner : kLast)
            draw(s);
    }
}

void CPrintPage::DrawCircledNumber(Device& dc, int x, int y, int n, int style) {
    // Ⅰ to Ⅹ follow each other; any other number is written in digits.
    static const char* const kRoman[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
    const bool roman = style == 1 && n >= 0 && n <= 9;
    const std::string text = roman ? kRoman[n] : std::to_string(n);
    FontDesc font = dc.CurrentFont();
    font.height = font.height * 87 / 100;
    font.weight = 550;
    font.face = kMinchoFace;
    if (n > 9)
        font.width = std::abs(font.height) * 35 / 100;
    const FontScope fontScope(dc, font);
    const BrushScope brush(dc, halvane::draw::kNullBrush);
    PrintLabelAt(dc, x, y, text, 0, 0);
    const int r = std::abs(font.height / 2);
    dc.Ellipse({x - r - 2, y - r - 2, x + r + 2, y + r + 2});
}

CPrintPage::Point CPrintPage::DrawHBeamSection(Device& dc, Point p, int orientation, int flangeWidth, int depth,
                                               int thickness) {
    const bool onSide = orientation == 3 || orientation == 4;
    const int s = orientation == 1 || orientation == 3 ? -1 : 1;
    const int x = onSide ? p.y : p.x;
    const int y = onSide ? p.x : p.y;
    const int hf = flangeWidth / 2;
    const int tw = thickness / 2;
    const int t = thickness * s;
    const int D = depth * s;
    Point points[13] = {{x - hf, y},         {x + hf, y},         {x + hf, y + t},     {x + tw, y + t},
                        {x + tw, y + D - t}, {x + hf, y + D - t}, {x + hf, y + D},     {x - hf, y + D},
                        {x - hf, y + D - t}, {x - tw, y + D - t}, {x - tw, y + t},     {x - hf, y + t},
                        {x - hf, y}};
    if (onSide)
        for (Point& q : points)
            q = {q.y, q.x};
    dc.Polygon(points, 13);
    return {(points[6].x + points[7].x) / 2, (points[6].y + points[7].y) / 2};
}
