// Dimensions, dimension chains and the small symbols of the report figures,
// all built from lines, texts and the component's junction mark.

#include "report/figures/DxfDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A dimension code packs three fields: 0xF000 is the side the dimension stands on, 0xF0 the side
// of its line the label takes, and 0x0F the label's placement along it. A side other than the
// three below counts as above.
constexpr int kSideMask = 0xF000;
constexpr int kSideBelow = 0x1000;
constexpr int kSideLeft = 0x2000;
constexpr int kSideRight = 0x4000;
constexpr int kArrowHeadLength = 15;
constexpr int kArrowHeadHalfWidth = 4;

bool isVerticalSide(int code) {
    const int side = code & kSideMask;
    return side == kSideLeft || side == kSideRight;
}

void swapXY(DxfPoint& p) {
    std::swap(p.x, p.y);
}

} // namespace

// Clears what one link hands to the next. A single dimension calls it too, since a leftover arrow
// mode would cost it an arrowhead.
void CDxfDrawing::resetChain() {
    m_linkCount = 0;
    m_previousArrowMode = 0;
    m_arrowMode = 0;
    m_lastLabelEnd = 0;
    m_alternated = 0;
}

// Lays one dimension out in a frame where it measures along x (a vertical
// dimension has x and y exchanged on the way in and back out).
void CDxfDrawing::layoutDimension(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2,
                                  int bx, int by) {
    m_vertical = isVerticalSide(code);
    if (m_vertical) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(bx, by);
    }
    // Everything below takes the first point as the one with the lower coordinate; otherwise the
    // arrowheads would point the wrong way.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int side = code & kSideMask;
    const int s = (side == kSideBelow || side == kSideLeft) ? 1 : -1;
    int Y = 0;
    // A by of 0 means no base point, and the line then stands off the outer of the two measured
    // points. Below points at y 100 and 80 with offset 30 it lies at 50; with by 60 it lies at 30.
    if (by != 0)
        Y = by - s * offset;
    else
        Y = s == 1 ? std::min(y1, y2) - offset : std::max(y1, y2) + offset;

    // Points 0 to 2 form the first extension line: its start a gap away from the measured point,
    // its crossing with the dimension line, and its end just past that. Points 3 to 5 do the same
    // for the second.
    m_dimPoints[0] = {x1, static_cast<int>(y1 - s * m_extensionGap)};
    m_dimPoints[1] = {x1, Y};
    m_dimPoints[2] = {x1, static_cast<int>(Y - s * m_extensionOvershoot)};
    m_dimPoints[3] = {x2, static_cast<int>(y2 - s * m_extensionGap)};
    m_dimPoints[4] = {x2, Y};
    m_dimPoints[5] = {x2, static_cast<int>(Y - s * m_extensionOvershoot)};
    m_dimLength = std::abs(x2 - x1);

    const int placement = code & 0x0F;
    m_labelWidth = GetDxfTextWidth(label) * static_cast<int>(m_textHeight);
    // The heads go outside when the label is wider than the dimension, when two heads do not fit,
    // or when placement 4 or 8 puts the label beyond an end. With m_farGap 12, a length of 20 is
    // too short, as the heads need 24.
    m_outside = (m_labelWidth > m_dimLength || m_dimLength < static_cast<int>(2 * m_farGap) || placement == 4 ||
                 placement == 8)
                    ? 1
                    : 0;

    // Arrowheads point outwards to the extension lines when they fit
    // inside, and stand beyond them pointing inwards when not.
    const int L = m_outside ? -static_cast<int>(m_farGap) : static_cast<int>(m_farGap);
    const int W = static_cast<int>(m_nearGap);
    const DxfPoint d1 = m_dimPoints[1];
    const DxfPoint d2 = m_dimPoints[4];
    m_arrow1[0] = {d1.x + L, Y + W};
    m_arrow1[1] = d1;
    m_arrow1[2] = {d1.x + L, Y - W};
    m_arrow2[0] = {d2.x - L, Y + W};
    m_arrow2[1] = d2;
    m_arrow2[2] = {d2.x - L, Y - W};

    // The line runs on past both outside heads, and under the label on the end where it stands.
    // With a far gap of 12, a near gap of 4 and the first end at 100 it starts at 84, or at 54 for
    // a label 30 wide with placement 4.
    const int reach = std::abs(L) + W;
    m_extendedLine[0] = {d1.x - reach - (placement == 4 ? m_labelWidth : 0), Y};
    m_extendedLine[1] = {d2.x + reach + (placement == 8 ? m_labelWidth : 0), Y};

    // Every stored point has to be exchanged back, as the drawing step uses them as real
    // coordinates. The two stored widths are plain lengths and stay.
    if (m_vertical) {
        for (DxfPoint& p : m_dimPoints)
            swapXY(p);
        for (DxfPoint& p : m_arrow1)
            swapXY(p);
        for (DxfPoint& p : m_arrow2)
            swapXY(p);
        for (DxfPoint& p : m_extendedLine)
            swapXY(p);
    }
}

// Draws what layoutDimension stored last, so the layout and m_arrowMode must both be set before
// the call.
void CDxfDrawing::drawDimensionLines() {
    DrawDxfLine(m_dimPoints[0].x, m_dimPoints[0].y, m_dimPoints[2].x, m_dimPoints[2].y);
    DrawDxfLine(m_dimPoints[3].x, m_dimPoints[3].y, m_dimPoints[5].x, m_dimPoints[5].y);
    DrawDxfLine(m_dimPoints[1].x, m_dimPoints[1].y, m_dimPoints[4].x, m_dimPoints[4].y);
    if (m_outside)
        DrawDxfLine(m_extendedLine[0].x, m_extendedLine[0].y, m_extendedLine[1].x, m_extendedLine[1].y);

    auto head = [this](const DxfPoint (&a)[3]) {
        DrawDxfLine(a[0].x, a[0].y, a[1].x, a[1].y);
        DrawDxfLine(a[2].x, a[2].y, a[1].x, a[1].y);
    };
    // Mode 0 draws both heads, 1 only the first, 2 only a junction mark at the first end, and 3
    // that mark with the second head. Modes 1 and 2 leave the far end bare for the next link to
    // mark.
    const bool junction = m_arrowMode == 2 || m_arrowMode == 3;
    if (junction && m_component)
        m_component->junctionMark(m_dimPoints[1].x, m_dimPoints[1].y, m_nearGap);
    if (m_arrowMode == 0 || m_arrowMode == 1)
        head(m_arrow1);
    if (m_arrowMode == 0 || m_arrowMode == 3)
        head(m_arrow2);
}

void CDxfDrawing::DrawDxfDimension(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2,
                                   int bx, int by) {
    resetChain();
    layoutDimension(code, offset, label, x1, y1, x2, y2, bx, by);
    drawDimensionLines();
    DxfPoint end{};
    DrawDxfTextBeside(end, m_dimPoints[1].x, m_dimPoints[1].y, m_dimPoints[4].x, m_dimPoints[4].y, label, code,
                      m_vertical ? 1 : 0);
}

// Takes n points and n - 1 labels and works on copies of both, so the caller's order is kept.
void CDxfDrawing::DrawDxfDimensionChain(int code, int offset, const std::string* labels, const DxfPoint* points,
                                        int n) {
    if (n < 2)
        return;
    // The dimension line stands off the outermost point on its side.
    const int side = code & kSideMask;
    // The strict comparisons keep the earlier point on a tie. Sharing this one base puts the links
    // on a common dimension line instead of one line per pair of points.
    int base = 0;
    for (int i = 1; i < n; ++i) {
        const DxfPoint& p = points[i];
        const DxfPoint& b = points[base];
        const bool further = side == kSideBelow   ? p.y < b.y
                             : side == kSideLeft  ? p.x < b.x
                             : side == kSideRight ? p.x > b.x
                                                  : p.y > b.y;
        if (further)
            base = i;
    }
    const DxfPoint basePoint = points[base];

    std::vector<DxfPoint> pts(points, points + n);
    std::vector<std::string> texts(labels, labels + (n - 1));
    // A chain that ends lower than it starts is turned round together with its labels, so a
    // vertical chain runs upwards. The junction marks and the label test rely on each link
    // beginning where the last one ended.
    if (pts.back().y < pts.front().y) {
        std::reverse(pts.begin(), pts.end());
        std::reverse(texts.begin(), texts.end());
    }

    resetChain();
    const int last = n - 2;
    for (int i = 0; i <= last; ++i) {
        layoutDimension(code, offset, texts[i], pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, basePoint.x,
                        basePoint.y);
        // True when the previous link left the shared point without a head. Four links with
        // outside heads get modes 1, 2, 2, 3: a head at each end of the chain and marks at the
        // three joints. A link with inside heads gets mode 0 and marks the joint with its own
        // head.
        const bool afterOpen = m_previousArrowMode == 1 || m_previousArrowMode == 2;
        if (i == 0 && last > 0)
            m_arrowMode = m_outside ? 1 : 0;
        else if (i == last)
            m_arrowMode = (m_outside && afterOpen) ? 3 : 0;
        else
            m_arrowMode = m_outside ? (afterOpen ? 2 : 1) : 0;
        drawDimensionLines();

        // A label that would start before the previous one ended goes to the
        // other side of the line; the next one comes back whatever happens.
        int labelCode = code;
        // The first link has no label before it; testing it against the initial 0 would move
        // labels at negative coordinates across the line.
        if (i == 0 || m_alternated) {
            m_alternated = 0;
        } else {
            const TextPlacement p = placeTextBeside(m_dimPoints[1].x, m_dimPoints[1].y, m_dimPoints[4].x,
                                                    m_dimPoints[4].y, texts[i], code, m_vertical ? 1 : 0);
            const int start = m_vertical ? p.insertion.y : p.insertion.x;
            if (start < m_lastLabelEnd) {
                // Only the label's side changes, so 0x1010 becomes 0x1020. code itself stays as it
                // was for the links that follow.
                labelCode = (code & ~0xF0) | 0x20;
                m_alternated = 1;
            }
        }
        DxfPoint end{};
        DrawDxfTextBeside(end, m_dimPoints[1].x, m_dimPoints[1].y, m_dimPoints[4].x, m_dimPoints[4].y, texts[i],
                          labelCode, m_vertical ? 1 : 0);
        // The end is kept along the measuring direction, the same axis on which the next label's
        // start is compared.
        m_lastLabelEnd = m_vertical ? end.y : end.x;
        m_previousArrowMode = m_arrowMode;
        ++m_linkCount;
    }
}

// Points 1 and 3 lie on the base, 2 and 4 on the load line. Types 0 and 1 step from x1 up to x3,
// types 2 and 3 from y3 up to y1, so the corners must be given in that order.
void CDxfDrawing::DrawDxfLoadArrows(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int type,
                                    int drawBase, int step) {
    const bool upright = type == 0 || type == 1;
    // A load line without extent draws nothing; it would make loadAt divide by zero.
    if (upright ? x2 == x4 : y2 == y4)
        return;
    if (drawBase)
        DrawDxfLine(x1, y1, x3, y3);
    DrawDxfLine(x2, y2, x4, y4);
    if (step <= 0)
        return; // no spacing, no marks: the loop below would never end

    // The load line's height over x (or its x over y for the turned types).
    auto loadAt = [&](int t) {
        return upright ? static_cast<int>(y2 + static_cast<double>(y4 - y2) * (t - x2) / (x4 - x2))
                       : static_cast<int>(x2 + static_cast<double>(x4 - x2) * (t - y2) / (y4 - y2));
    };
    const int from = upright ? x1 : y3;
    // Stopping a third of a step early keeps the last spaced arrow clear of the closing edge. From
    // 0 to 100 with step 30 the limit is 90, so arrows stand at 0, 30 and 60 and the edge at 100.
    const int stop = (upright ? x3 : y1) - step / 3;
    const int base = upright ? y1 : x3;
    for (int t = from; t < stop; t += step) {
        const int reach = loadAt(t);
        if (upright)
            DrawDxfLine(t, base, t, reach);
        else
            DrawDxfLine(base, t, reach, t);
        // A shaft no longer than the head, 15 units, is drawn bare.
        if (std::abs(reach - base) > kArrowHeadLength)
            upright ? DrawDxfArrowHead(t, base, type) : DrawDxfArrowHead(base, t, type);
    }
    // The closing head is judged by the load's height at stop, slightly before the edge, while the
    // edge line is drawn in either case.
    const bool closingHead = std::abs(loadAt(stop) - base) > kArrowHeadLength;
    if (upright) {
        DrawDxfLine(x3, y3, x4, y4);
        if (closingHead)
            DrawDxfArrowHead(x3, y3, type);
    } else {
        DrawDxfLine(x1, y1, x2, y2);
        if (closingHead)
            DrawDxfArrowHead(x1, y1, type);
    }
}

// The point given is the tip, and both strokes run into it from 15 units back and 4 to each side.
// An unknown type draws nothing.
void CDxfDrawing::DrawDxfArrowHead(int x, int y, int type) {
    const int l = kArrowHeadLength;
    const int w = kArrowHeadHalfWidth;
    switch (type) {
    case 0: // down
        DrawDxfLine(x - w, y + l, x, y);
        DrawDxfLine(x + w, y + l, x, y);
        break;
    case 1: // up
        DrawDxfLine(x - w, y - l, x, y);
        DrawDxfLine(x + w, y - l, x, y);
        break;
    case 2: // left
        DrawDxfLine(x + l, y - w, x, y);
        DrawDxfLine(x + l, y + w, x, y);
        break;
    case 3: // right
        DrawDxfLine(x - l, y - w, x, y);
        DrawDxfLine(x - l, y + w, x, y);
        break;
    default:
        break;
    }
}

// Only level and upright arrows get a head; a slanting one is left as a plain line.
void CDxfDrawing::DrawDxfArrow(int x1, int y1, int x2, int y2) {
    DrawDxfLine(x1, y1, x2, y2);
    if (y1 == y2 && x1 != x2)
        DrawDxfArrowHead(x2, y2, x2 < x1 ? 2 : 3);
    else if (x1 == x2 && y1 != y2)
        DrawDxfArrowHead(x2, y2, y2 < y1 ? 0 : 1);
}

// Types 1 to 4 build the section up, down, right and left from point, the middle of one flange's
// outer face. result becomes the middle of the opposite face: from (0, 0) with height 200, type 1
// gives (0, 200) and type 3 gives (200, 0). Sections can thus be set end to end.
void CDxfDrawing::DrawDxfHSection(DxfPoint& result, DxfPoint point, int type, int width, int height,
                                  int thickness) {
    result = point;
    if (type < 1 || type > 4)
        return;
    const int s = (type == 1 || type == 3) ? 1 : -1;
    const bool along = type == 3 || type == 4;
    if (along)
        swapXY(point);
    const int x = point.x;
    const int y = point.y;
    // Integer halves make odd sizes one unit smaller: a thickness of 9 gives flanges of 9 but a
    // web of 8.
    const int a = width / 2;
    const int c = thickness / 2;
    const int t = thickness * s;
    const int inner = (height - thickness) * s;
    const int b = height * s;
    DxfPoint v[13] = {
        {x - a, y},         {x + a, y},         {x + a, y + t},     {x + c, y + t},     {x + c, y + inner},
        {x + a, y + inner}, {x + a, y + b},     {x - a, y + b},     {x - a, y + inner}, {x - c, y + inner},
        {x - c, y + t},     {x - a, y + t},     {x - a, y},
    };
    DxfPoint far{x, y + b};
    if (along) {
        for (DxfPoint& p : v)
            swapXY(p);
        swapXY(far);
    }
    DrawDxfPolyline(v, 13, 1);
    result = far;
}

void CDxfDrawing::DrawDxfFractionLabel(DxfPoint& result, int x, int y, std::string_view numerator,
                                       std::string_view denominator, std::string_view suffix) {
    // The height is halved for all three texts and must be restored at the end, or later texts
    // would come out small. From 20 it becomes 10, which puts the fraction bar 11 below y and
    // makes it 12 long.
    const double old = SetDxfTextHeight(m_textHeight / 2.0);
    const double h = m_textHeight;
    const int yb = y - static_cast<int>(h + 1);
    const int xe = x + static_cast<int>(h + 2);
    DrawDxfLine(x, yb, xe, yb);
    DxfPoint end{};
    DrawDxfTextBeside(end, x, yb, xe, yb, numerator, 0x10, 0);
    DrawDxfTextBeside(end, x, yb, xe, yb, denominator, 0x20, 0);
    DrawDxfText(end, xe, yb, suffix, 0x02, 0);
    SetDxfTextHeight(old);
    // The caller gets back the point it passed in, not the end of the suffix.
    result = {x, y};
}

void CDxfDrawing::DrawDxfTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    DrawDxfLine(x1, y1, x2, y2);
    DrawDxfLine(x2, y2, x3, y3);
    DrawDxfLine(x3, y3, x1, y1);
}
