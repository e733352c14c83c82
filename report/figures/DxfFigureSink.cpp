#include "report/figures/DxfFigureSink.h"

#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/GuideDash.h"
#include "report/figures/DxfDrawing.h"

#include <cmath>

using halvane::figure::HAlign;
using halvane::figure::ModelPoint;
using halvane::figure::VAlign;

namespace {

constexpr double kHeadLength = 15.0;    // drawing units, as the dimension arrows of the viewer's figures
constexpr double kHeadHalfWidth = 4.0;
constexpr int kDownward = 0;
constexpr unsigned char kGuideLineAttribute = 16;

} // namespace

DxfFigureSink::Xy DxfFigureSink::map(ModelPoint p) const {
    return {static_cast<int>(std::lround(m_style.originX + m_style.scale * p.x)),
            static_cast<int>(std::lround(m_style.originY + m_style.scale * p.y))};
}

void DxfFigureSink::Line(ModelPoint a, ModelPoint b) {
    const Xy p = map(a);
    const Xy q = map(b);
    m_d.DrawDxfLine(p.x, p.y, q.x, q.y);
}

void DxfFigureSink::GuideLine(ModelPoint a, ModelPoint b) {
    const unsigned char previous = m_d.SetDxfLineAttribute(kGuideLineAttribute);
    halvane::figure::ForEachGuideDash(a, b, [this](ModelPoint from, ModelPoint to) { Line(from, to); });
    m_d.SetDxfLineAttribute(previous);
}

void DxfFigureSink::Polyline(const ModelPoint* points, int count) {
    for (int i = 0; i + 1 < count; ++i)
        Line(points[i], points[i + 1]);
}

void DxfFigureSink::Arrow(ModelPoint tail, ModelPoint tip) {
    const Xy a = map(tail);
    const Xy b = map(tip);
    m_d.DrawDxfLine(a.x, a.y, b.x, b.y);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0))
        return;
    // The head's two strokes, back along the shaft and out to either side.
    const double ux = dx / length;
    const double uy = dy / length;
    for (const int side : {-1, 1}) {
        const double x = b.x - kHeadLength * ux - side * kHeadHalfWidth * uy;
        const double y = b.y - kHeadLength * uy + side * kHeadHalfWidth * ux;
        m_d.DrawDxfLine(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), b.x, b.y);
    }
}

void DxfFigureSink::LoadArrows(ModelPoint base0, ModelPoint top0, ModelPoint base1, ModelPoint top1, double step) {
    const Xy a = map(base0);
    const Xy b = map(top0);
    const Xy c = map(base1);
    const Xy d = map(top1);
    m_d.DrawDxfLoadArrows(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, kDownward, 1,
                          static_cast<int>(std::lround(m_style.scale * step)));
}

void DxfFigureSink::Hatch(const ModelPoint* outline, int count) {
    // An upright rectangle is one SOLID; any other outline a fan of triangles
    // from its first corner (SOLID takes three or four corners).
    if (count == 4) {
        const Xy a = map(outline[0]);
        const Xy b = map(outline[1]);
        const Xy c = map(outline[2]);
        const Xy d = map(outline[3]);
        if (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) {
            m_d.FillDxfRectangle(a.x, a.y, c.x, c.y);
            return;
        }
    }
    const Xy o = map(outline[0]);
    for (int i = 1; i + 1 < count; ++i) {
        const Xy p = map(outline[i]);
        const Xy q = map(outline[i + 1]);
        m_d.FillDxfTriangle(o.x, o.y, p.x, p.y, q.x, q.y);
    }
}

void DxfFigureSink::Circle(ModelPoint centre, double radius) {
    const Xy c = map(centre);
    m_d.DrawDxfCircle(c.x, c.y, static_cast<int>(std::lround(m_style.scale * radius)));
}

void DxfFigureSink::Text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical) {
    this->text(at, text, height, h, v, vertical, v == VAlign::Top);
}

// The drawing keeps its texts apart by the model's rule: a caption, like a
// text hanging from its anchor, moves down.
void DxfFigureSink::Caption(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v) {
    this->text(at, text, height, h, v, false, true);
}

void DxfFigureSink::text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical,
                         bool hangsBelow) {
    const halvane::figure::TextBox box = halvane::figure::BoxOfText(text, height, h, v, vertical, at);
    // The insertion point is the foot of the text's cell: the box's lower
    // left, or for a text running upward its lower right.
    const ModelPoint insertion = vertical ? ModelPoint{box.right, box.bottom} : ModelPoint{box.left, box.bottom};
    const Xy p = map(insertion);
    const double old = m_d.SetDxfTextHeight(m_style.scale * height);
    m_d.DrawDxfTextAt(p.x, p.y, text, vertical, hangsBelow);
    m_d.SetDxfTextHeight(old);
}

void DxfFigureSink::NumberMark(ModelPoint centre, int number) {
    // The drawing hangs the mark under the point it is given.
    const Xy support = map({centre.x, centre.y + halvane::figure::kNumberMarkDrop});
    m_d.DrawDxfNumberMark(support.x, support.y, number);
}

void WriteFigureToDxf(CDxfDrawing& drawing, const halvane::figure::FigureModel& model, const DxfFigureStyle& style) {
    DxfFigureSink sink(drawing, style);
    halvane::figure::DrawFigure(model, sink);
}
