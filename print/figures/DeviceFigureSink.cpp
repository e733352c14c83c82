/*
 * Draws a figure model on the print device and sets the caption under it. A style fixes scale and
 * origin; PaintFigureOnDevice hands it to a sink, DrawFigure calls the sink back for the model's
 * primitives, and their points go through Map before they reach the device. With a label list
 * given, the sink notes the box of the labels it draws, which PrintFigureCaption needs afterwards
 * to keep clear of them, so the figure is painted before its caption.
 */
#include "print/figures/DeviceFigureSink.h"

#include "content/figures/GuideDash.h"
#include "content/figures/SchematicSheet.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cmath>
#include <vector>

using halvane::draw::Point;
using halvane::figure::HAlign;
using halvane::figure::ModelPoint;
using halvane::figure::VAlign;

namespace {

constexpr int kUpward = 900; // escapement of a text running upward, tenths of a degree
constexpr int kCentredBelow = 0x20;

} // namespace

// Works in two passes. The first PrintLineLabel call, with 0 as its last argument, yields the
// caption's top-left corner; the second, with 1, sets it on a line moved down by the shift worked
// out between them.
void PrintFigureCaption(halvane::draw::Device& dc, CPrintPage& page, const halvane::draw::Rect& frame,
                        std::string_view text, const std::vector<halvane::figure::TextBox>& labels) {
    if (text.empty())
        return;
    const Point first =
        page.PrintLineLabel(dc, frame.left, frame.bottom, frame.right, frame.bottom, text, kCentredBelow, 0, 0);
    const halvane::draw::Size size = dc.GetTextExtent(text);
    // Built like the sink's label boxes, in device units with the smaller y in bottom, so that
    // CaptionShift compares like with like.
    const halvane::figure::TextBox box{double(first.x), double(first.y), double(first.x + size.cx),
                                       double(first.y + size.cy)};
    const int y = frame.bottom + static_cast<int>(std::lround(
                                     halvane::figure::CaptionShift(box, halvane::figure::LabelRowStep(size.cy), labels)));
    page.PrintLineLabel(dc, frame.left, y, frame.right, y, text, kCentredBelow, 0, 1);
}

// y is subtracted because device y grows downward: with scale 2, no scaleY and originY 100, a
// point at height 10 lands at y 80. Rounding happens once, here, so equal model points give equal
// device points.
Point DeviceFigureSink::Map(ModelPoint p) const {
    return {static_cast<int>(std::lround(m_style.originX + m_style.scale * p.x)),
            static_cast<int>(std::lround(m_style.originY - upward() * p.y))};
}

void DeviceFigureSink::Line(ModelPoint a, ModelPoint b) {
    const Point p = Map(a);
    const Point q = Map(b);
    m_dc.MoveTo(p.x, p.y);
    m_dc.LineTo(q.x, q.y);
}

// The dashes are cut in model units before mapping, so their length on paper follows the figure's
// scale.
void DeviceFigureSink::GuideLine(ModelPoint a, ModelPoint b) {
    halvane::figure::ForEachGuideDash(a, b, [this](ModelPoint from, ModelPoint to) { Line(from, to); });
}

void DeviceFigureSink::Polyline(const ModelPoint* points, int count) {
    std::vector<Point> mapped(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        mapped[static_cast<std::size_t>(i)] = Map(points[i]);
    m_dc.Polyline(mapped.data(), count);
}

// The head is worked out from the mapped points, in device units, so its size does not change with
// the figure's scale and it stays symmetrical when x and y are scaled differently.
void DeviceFigureSink::Arrow(ModelPoint tail, ModelPoint tip) {
    const Point a = Map(tail);
    const Point b = Map(tip);
    m_dc.MoveTo(a.x, a.y);
    m_dc.LineTo(b.x, b.y);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Tail and tip can round to the same device point; there is then no direction to divide out,
    // and the arrow gets no head.
    if (!(length > 0.0))
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    Point head[3] = {b, {}, {}};
    for (int k = 0; k < 2; ++k) {
        const int side = k == 0 ? -1 : 1;
        // Steps back from the tip along the shaft, then sideways to either side. For an arrow down
        // to (0, 20) with head 8 and half width 2 the corners are (2, 12) and (-2, 12).
        head[k + 1] = {static_cast<int>(std::lround(b.x - m_style.headLength * ux - side * m_style.headHalfWidth * uy)),
                       static_cast<int>(std::lround(b.y - m_style.headLength * uy + side * m_style.headHalfWidth * ux))};
    }
    const halvane::draw::BrushScope black(m_dc, halvane::draw::kBlackBrush);
    m_dc.Polygon(head, 3);
}

void DeviceFigureSink::LoadArrows(ModelPoint base0, ModelPoint top0, ModelPoint base1, ModelPoint top1, double step) {
    Line(base0, base1);
    Line(top0, top1);
    Line(base0, top0);
    Line(base1, top1);
    // A step of zero or less would keep the loop below from ending, and a base of no width would
    // make t divide by zero; such a load shows its outline alone.
    if (!(step > 0.0) || base1.x <= base0.x)
        return;
    // Arrows from the load line down to the base, every step, the last one
    // no closer than a third of a step to the far edge.
    for (double x = base0.x + step; x < base1.x - step / 3; x += step) {
        // t is the share of the base covered so far, so arrow lengths follow a sloping load line.
        // With a base from 0 to 10 and step 3, arrows stand at 3 and 6; 9 is left out, as the
        // limit is 10 - 1.
        const double t = (x - base0.x) / (base1.x - base0.x);
        const ModelPoint top{x, top0.y + t * (top1.y - top0.y)};
        const ModelPoint base{x, base0.y + t * (base1.y - base0.y)};
        Arrow(top, base);
    }
}

// On this device the area is filled solid black, with the current pen round its edge.
void DeviceFigureSink::Hatch(const ModelPoint* outline, int count) {
    std::vector<Point> mapped(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        mapped[static_cast<std::size_t>(i)] = Map(outline[i]);
    const halvane::draw::BrushScope black(m_dc, halvane::draw::kBlackBrush);
    m_dc.Polygon(mapped.data(), count);
}

void DeviceFigureSink::Circle(ModelPoint centre, double radius) {
    const Point c = Map(centre);
    // The smaller scale keeps the circle round where the figure is scaled less one way.
    const int r = static_cast<int>(std::lround(textScale() * radius));
    const halvane::draw::BrushScope hollow(m_dc, halvane::draw::kNullBrush);
    m_dc.Ellipse({c.x - r, c.y - r, c.x + r, c.y + r});
}

// The box is placed in model units from height and alignment, then mapped; the device's own text
// measure serves only for the box handed back.
void DeviceFigureSink::Text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical) {
    halvane::figure::TextBox box = halvane::figure::BoxOfText(text, height, h, v, vertical, at);
    if (textScale() != m_style.scale || textScale() != upward()) {
        // A figure scaled less one way sets its texts at the smaller scale:
        // the box shrinks towards its anchor the other way.
        const double kx = textScale() / m_style.scale;
        // One of the two factors is 1. With 10 units across and 4 upward the text is set at 4, so
        // kx is 0.4: a box reaching 5 to the right of its anchor is cut to 2, which maps to 20
        // device units, the same as 5 at scale 4.
        const double ky = textScale() / upward();
        box = {at.x + kx * (box.left - at.x), at.y + ky * (box.bottom - at.y), at.x + kx * (box.right - at.x),
               at.y + ky * (box.top - at.y)};
    }
    halvane::draw::FontDesc font = m_dc.GetStockFont();
    // Held to at least 1, so that a very small scale does not ask for a height of 0.
    font.height = -std::max(1, static_cast<int>(std::lround(textScale() * height)));
    font.width = 0;
    font.escapement = font.orientation = vertical ? kUpward : 0;
    font.face = m_style.face;
    const halvane::draw::FontScope scope(m_dc, font);
    const halvane::draw::BkModeScope clear(m_dc, halvane::draw::BackgroundMode::Transparent);
    // The first cell's top-left corner: for a text running upward the corner
    // lies at the box's left edge (the character tops) and its lower end.
    const Point p = vertical ? Map({box.left, box.bottom}) : Map({box.left, box.top});
    m_dc.TextOut(p.x, p.y, text);
    if (m_drawnLabels == nullptr)
        return;
    // Measured while the label's font is still selected. For a text running upward the extent's cx
    // is its length up the page: from (50, 200) an extent of 30 by 8 gives x 50 to 58 and y 170 to
    // 200.
    const halvane::draw::Size size = m_dc.GetTextExtent(text);
    m_drawnLabels->push_back(vertical ? halvane::figure::TextBox{double(p.x), double(p.y - size.cx),
                                                                 double(p.x + size.cy), double(p.y)}
                                      : halvane::figure::TextBox{double(p.x), double(p.y), double(p.x + size.cx),
                                                                 double(p.y + size.cy)});
}

void DeviceFigureSink::NumberMark(ModelPoint centre, int number) {
    if (m_style.page == nullptr)
        return;
    constexpr int kRomanStyle = 1;
    const Point at = Map(centre);
    m_style.page->DrawCircledNumber(m_dc, at.x, at.y, number, kRomanStyle);
}

void PaintFigureOnDevice(halvane::draw::Device& dc, const halvane::figure::FigureModel& model,
                         const DeviceFigureStyle& style, std::vector<halvane::figure::TextBox>* drawnLabels) {
    DeviceFigureSink sink(dc, style, drawnLabels);
    halvane::figure::DrawFigure(model, sink);
}

// Leaves page, scaleY and the head sizes at their defaults, so a model drawn with this style gets
// no number marks and one scale both ways.
DeviceFigureStyle SheetFigureStyle(const halvane::figure::FigureModel& model, halvane::draw::Rect rect) {
    const halvane::figure::TextBox box = halvane::figure::ModelExtent(model);
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    DeviceFigureStyle style;
    style.face = kGothicFace;   // the face of every printed figure's labels
    const double across = width > 0 ? (rect.right - rect.left) / width : 0.0;
    const double down = height > 0 ? (rect.bottom - rect.top) / height : 0.0;
    // The tighter direction decides: a box of 200 by 100 in a frame of 400 by 100 gives min(2, 1)
    // = 1. A direction without extent counts 0 and is replaced by the other, so a flat model still
    // fits; with neither, the scale is 0.
    style.scale = std::min(across > 0 ? across : down, down > 0 ? down : across);
    // Centred in the frame.
    style.originX = static_cast<int>(
        std::lround((rect.left + rect.right) / 2.0 - style.scale * (box.left + box.right) / 2.0));
    // The box's middle is added here but subtracted for x, because Map turns y over.
    style.originY = static_cast<int>(
        std::lround((rect.top + rect.bottom) / 2.0 + style.scale * (box.bottom + box.top) / 2.0));
    return style;
}
