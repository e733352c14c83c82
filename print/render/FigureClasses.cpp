/*
 * Works out where labels go beside points and lines, and the strokes of a root sign over its
 * radicand. A line label takes three steps: the line's ends are put in order, a point along it is
 * picked, and the anchor rule places the text box there. The picking counts on knowing the lower
 * or left end, so the ordering must come first. The root sign likewise has to be laid out before
 * it is drawn.
 */
#include "print/render/FigureClasses.h"

#include <cstdlib>

using halvane::draw::Point;
using halvane::draw::Size;

// px runs along the text and py across it. Vertical text advances toward smaller y, so the axes
// are swapped, d turns the offsets round, and the result is swapped back at the end.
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
    // For h = 20 the box top stands 26 above the anchor, leaving 6 clear below the box; the case
    // for below starts it 4 under the anchor.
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
    const Point s = start.GetPoint();
    const Point e = end.GetPoint();
    const int dx = s.x - e.x;
    const int dy = s.y - e.y;
    if (extent)
        *extent = {std::abs(dx), std::abs(dy)};
    // Both ends take the start's gap and vertical flag.
    auto swapEnds = [&] {
        const int gap = start.GetGap();
        const int vertical = start.IsVertical();
        start.Set(e.x, e.y, gap, vertical);
        end.Set(s.x, s.y, gap, vertical);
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
    // From (10, 0) to (0, 20), dx is 10, so the ends swap; the start is then (0, 20), lower on the
    // page than the end, and the result is 3.
    if (dx > 0)
        swapEnds();
    return start.GetPoint().y > end.GetPoint().y ? 3 : 4;
}

// Bits 0xF00 pick the point: middle, start, a quarter from the start, a quarter from the end, or
// end. The low bits of the same flags then place the box there.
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
    const CFigAnchor anchor(p.x, p.y, start.GetGap(), start.IsVertical());
    labelPoint = anchor.GetTextPos(w, h, flags);
    return labelPoint;
}

Point CFigLine::GetLabelPos(int w, int h, int flags) {
    Size extent;
    const int direction = GetDirection(&extent);
    return GetLabelAnchor(w, h, extent.cx, extent.cy, flags, direction);
}

Size CFigRadicalSign::Layout(int a, int b) {
    const int x = origin.x;
    const int y = origin.y;
    const int d = GetHeight();
    const int e = GetUnitWidth();
    // With d = 28, e = 8 and a 40 x 28 radicand at the origin, the strokes run (0,20), (4,16),
    // (8,28), (12,-2), (56,-2), and the radicand starts at x = 16.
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
