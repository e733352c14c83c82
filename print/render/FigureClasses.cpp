#include "print/render/FigureClasses.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using halvane::draw::Point;
using halvane::draw::Size;

Point CFigAnchor::GetTextPos(int w, int h, int flags) const {
    Point p{x, y};
    int d = 1;
    if (vertical) {
        p = {y, x};
        d = -1;
    }
    int px = 0;
    switch (flags & 0xF) {
    case 0: px = p.x - d * (w / 2); break;
    case 1: px = p.x - d * (w + gap); break;
    case 2: px = p.x - d * (w + gap / 10); break;
    case 4: px = p.x + d * (gap / 10); break;
    case 8: px = p.x + d * gap; break;
    default: break;
    }
    int py = 0;
    switch (flags & 0xF0) {
    case 0: py = p.y - h / 2; break;
    case 0x10: py = p.y - h * 13 / 10; break;
    case 0x20: py = p.y + h * 2 / 10; break;
    default: break;
    }
    return vertical ? Point{py, px} : Point{px, py};
}

void CFigLine::Set(int x1, int y1, int x2, int y2, int gap, int vertical) {
    start.Set(x1, y1, gap, vertical);
    end.Set(x2, y2, gap, vertical);
}

int CFigLine::GetDirection(Size* extent) {
    const int dx = start.x - end.x;
    const int dy = start.y - end.y;
    if (extent)
        *extent = {std::abs(dx), std::abs(dy)};
    auto swapEnds = [this] {
        std::swap(start.x, end.x);
        std::swap(start.y, end.y);
        end.gap = start.gap;
        end.vertical = start.vertical;
    };
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0) {
        if (dy < 0)
            swapEnds();
        return 1;
    }
    if (dy == 0) {
        if (dx > 0)
            swapEnds();
        return 2;
    }
    if (dx > 0)
        swapEnds();
    return start.y > end.y ? 3 : 4;
}

Point CFigLine::GetLabelAnchor(int w, int h, int dx, int dy, int flags, int direction) {
    Point p{};
    const Point s = start.GetPoint();
    const Point e = end.GetPoint();
    const bool rising = direction == 3;
    switch (flags & 0xF00) {
    case 0:
        if (direction == 1)
            p = {s.x, e.y + dy / 2};
        else if (direction == 2)
            p = {s.x + dx / 2, s.y};
        else if (direction >= 3)
            p = {s.x + dx / 2, rising ? e.y + dy / 2 : s.y + dy / 2};
        break;
    case 0x100: p = s; break;
    case 0x200:
        if (direction == 1)
            p = {s.x, s.y - dy / 4};
        else if (direction == 2)
            p = {s.x + dx / 4, s.y};
        else if (direction >= 3)
            p = {s.x + dx / 4, rising ? s.y - dy / 4 : s.y + dy / 4};
        break;
    case 0x400:
        if (direction == 1)
            p = {s.x, e.y + dy / 4};
        else if (direction == 2)
            p = {e.x - dx / 4, s.y};
        else if (direction >= 3)
            p = {e.x - dx / 4, rising ? e.y + dy / 4 : e.y - dy / 4};
        break;
    case 0x800: p = e; break;
    default: break;
    }
    const CFigAnchor anchor(p.x, p.y, start.gap, start.vertical);
    labelPoint = anchor.GetTextPos(w, h, flags);
    return labelPoint;
}

Point CFigLine::GetLabelPos(int w, int h, int flags) {
    Size extent;
    const int direction = GetDirection(&extent);
    return GetLabelAnchor(w, h, extent.cx, extent.cy, flags, direction);
}

int CFigDimension::MmToDevice(double mm, int dpi) {
    return static_cast<int>(dpi * mm * 10 / 254 + 1e-9);
}

static bool isVerticalSide(int side) {
    return side == 0x2000 || side == 0x4000;
}

void CFigDimension::LayoutLinear(int flags, Point p1, Point base, Point p2, int gap, int extensionOffset,
                                 int overshoot) {
    side = flags & 0xF000;
    const bool vertical = isVerticalSide(side);
    // Work in (along, across); a vertical dimension measures along y.
    auto toLocal = [vertical](Point p) { return vertical ? Point{p.y, p.x} : p; };
    auto toDevice = [vertical](int along, int across) { return vertical ? Point{across, along} : Point{along, across}; };
    Point a = toLocal(p1);
    Point b = toLocal(p2);
    const Point B = toLocal(base);
    if (a.x > b.x)
        std::swap(a, b);
    const int dir = side == 0 || side == 0x2000 ? -1 : 1;
    int line = 0;
    if (B.y != 0)
        line = B.y + gap * dir;
    else
        line = (dir < 0 ? std::min(a.y, b.y) : std::max(a.y, b.y)) + gap * dir;
    points[0] = toDevice(a.x, a.y + extensionOffset * dir);
    points[1] = toDevice(a.x, line);
    points[2] = toDevice(a.x, line + overshoot * dir);
    points[3] = toDevice(b.x, b.y + extensionOffset * dir);
    points[4] = toDevice(b.x, line);
    points[5] = toDevice(b.x, line + overshoot * dir);
    length = std::abs(b.x - a.x);
}

void CFigDimension::LayoutMarks(int flags, int outside) {
    const bool vertical = isVerticalSide(side);
    const int dpiAlong = vertical ? dpiY : dpiX;
    const int dpiAcross = vertical ? dpiX : dpiY;
    int c = MmToDevice(1.5, dpiAlong);
    const int d = MmToDevice(0.5, dpiAcross);
    // The dot radii keep their device directions whichever way the line runs.
    const int f = MmToDevice(0.35, dpiX);
    const int e = MmToDevice(0.35, dpiY);
    const int fa = vertical ? e : f;
    const int ea = vertical ? f : e;
    if (outside == 1)
        c = -c;
    auto toLocal = [vertical](Point p) { return vertical ? Point{p.y, p.x} : p; };
    const Point p1 = toLocal(points[1]);
    const Point p4 = toLocal(points[4]);
    const int marks = flags & 0xF0000;
    for (Point& p : startMark)
        p = {};
    for (Point& p : endMark)
        p = {};
    if (marks == 0x10000) {
        startMark[0] = p1;
        startMark[1] = {p1.x, p1.y - d};
        startMark[2] = {p1.x + c, p1.y - d};
        startMark[3] = {p1.x + c, p1.y};
        endMark[0] = p4;
        endMark[1] = {p4.x, p4.y - d};
        endMark[2] = {p4.x - c, p4.y - d};
        endMark[3] = {p4.x - c, p4.y};
    }
    if (marks == 0x20000) {
        startMark[2] = {p1.x + c, p1.y - d};
        startMark[3] = {p1.x + c, p1.y + d};
    }
    if (marks == 0x20000 || marks == 0xA0000) {
        endMark[2] = {p4.x - c, p4.y - d};
        endMark[3] = {p4.x - c, p4.y + d};
    }
    if (marks == 0x40000 || marks == 0x80000 || marks == 0xA0000) {
        startMark[1] = {p1.x - fa, p1.y - ea};
        startMark[3] = {p1.x + fa, p1.y + ea};
    }
    if (marks == 0x40000) {
        endMark[2] = {p4.x - fa, p4.y - ea};
        endMark[0] = {p4.x + fa, p4.y + ea};
    }
    leaders[0] = leaders[1] = {};
    if (outside == 1) {
        leaders[0] = {p1.x + 4 * c / 3, p1.y};
        leaders[1] = {p4.x - 4 * c / 3, p4.y};
    }
    if (vertical) {
        for (Point& p : startMark)
            p = toLocal(p);
        for (Point& p : endMark)
            p = toLocal(p);
        for (Point& p : leaders)
            p = toLocal(p);
    }
}

static void stroke(halvane::draw::Device& dc, Point a, Point b) {
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

static halvane::draw::Rect box(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void CFigDimension::Draw(halvane::draw::Device& dc, int flags, int outside) {
    LayoutMarks(flags, outside);
    const halvane::draw::BrushScope brush(dc, halvane::draw::kBlackBrush);
    switch (flags & 0xF0000) {
    case 0x10000:
        dc.Polygon(startMark, 4);
        dc.Polygon(endMark, 4);
        break;
    case 0x20000:
        stroke(dc, points[1], startMark[2]);
        stroke(dc, points[1], startMark[3]);
        stroke(dc, points[4], endMark[2]);
        stroke(dc, points[4], endMark[3]);
        break;
    case 0x40000:
        dc.Ellipse(box(startMark[1], startMark[3]));
        dc.Ellipse(box(endMark[2], endMark[0]));
        break;
    case 0x80000: dc.Ellipse(box(startMark[1], startMark[3])); break;
    case 0xA0000:
        dc.Ellipse(box(startMark[1], startMark[3]));
        stroke(dc, points[4], endMark[2]);
        stroke(dc, points[4], endMark[3]);
        break;
    default: break;
    }
    if (outside == 1) {
        stroke(dc, points[1], leaders[0]);
        stroke(dc, points[4], leaders[1]);
    }
}

Size CFigRadicalSign::Layout(int a, int b) {
    const int x = origin.x;
    const int y = origin.y;
    const int d = height;
    const int e = unitWidth;
    corners[0] = {x, y + b - d * 2 / 7};
    corners[1] = {x + e / 2, y + b - d * 3 / 7};
    corners[2] = {x + e, y + b};
    corners[3] = {x + e * 3 / 2, y - d / 14};
    corners[4] = {x + 2 * e + a, y - d / 14};
    radicandPos = {x + 2 * e, y};
    return {a + 2 * e, b + d / 14};
}

void CFigRadicalSign::Draw(halvane::draw::Device& dc, int dx, int dy) const {
    const Point old = dc.MoveTo(corners[0].x + dx, corners[0].y + dy);
    for (int i = 1; i < 5; ++i)
        dc.LineTo(corners[i].x + dx, corners[i].y + dy);
    dc.MoveTo(old.x, old.y);
}
