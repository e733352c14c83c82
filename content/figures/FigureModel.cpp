#include "content/figures/FigureModel.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace halvane::figure {

namespace {

constexpr double kRowGap = 0.2;          // between a moved label and the row it left, in text heights
constexpr double kArrowHeadShare = 0.4;  // an arrow head in text heights on a chain
constexpr double kExtensionOvershoot = 0.3;
constexpr double kLabelLift = 0.2;

} // namespace

TextBox BoxOfText(const FigurePrimitive& t, ModelPoint at) {
    return BoxOfText(t.text, t.size, t.hAlign, t.vAlign, t.vertical, at);
}

TextBox BoxOfText(std::string_view text, double size, HAlign h, VAlign v, bool vertical, ModelPoint at) {
    const double along = 0.5 * size * halvane::text::displayWidth(text);
    const double across = size;
    // Along and across the text's own direction; a vertical text turns both.
    double start = at.x;
    if (h == HAlign::Centre)
        start -= along / 2;
    else if (h == HAlign::Right)
        start -= along;
    double base = at.y;
    if (v == VAlign::Middle)
        base -= across / 2;
    else if (v == VAlign::Top)
        base -= across;
    if (!vertical)
        return {start, base, start + along, base + across};
    // Upward text: its run goes along y from the anchor, its height toward
    // smaller x.
    const double runStart = at.y + (start - at.x);
    const double left = at.x - (base - at.y) - across;
    return {left, runStart, left + across, runStart + along};
}

bool BoxesOverlap(const TextBox& a, const TextBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

int FreeLabelRow(const TextBox& box, double stepX, double stepY, const std::vector<TextBox>& placed) {
    for (int row = 0; row <= kMaxLabelRows; ++row) {
        const TextBox moved{box.left + row * stepX, box.bottom + row * stepY, box.right + row * stepX,
                            box.top + row * stepY};
        const bool clear = std::none_of(placed.begin(), placed.end(),
                                        [&moved](const TextBox& o) { return BoxesOverlap(moved, o); });
        if (clear)
            return row;
    }
    return -1;
}

FigurePrimitive& FigureModel::add(PrimitiveKind kind, const ModelPoint* points, int count) {
    FigurePrimitive p;
    p.kind = kind;
    p.first = static_cast<int>(m_points.size());
    p.count = std::max(count, 0);
    m_points.insert(m_points.end(), points, points + p.count);
    m_primitives.push_back(std::move(p));
    return m_primitives.back();
}

void FigureModel::Line(ModelPoint a, ModelPoint b) {
    const ModelPoint points[2] = {a, b};
    add(PrimitiveKind::Line, points, 2);
}

void FigureModel::GuideLine(ModelPoint a, ModelPoint b) {
    const ModelPoint points[2] = {a, b};
    add(PrimitiveKind::GuideLine, points, 2);
}

void FigureModel::Polyline(const ModelPoint* points, int count) {
    if (points != nullptr && count >= 2)
        add(PrimitiveKind::Polyline, points, count);
}

void FigureModel::Arrow(ModelPoint tail, ModelPoint tip) {
    const ModelPoint points[2] = {tail, tip};
    add(PrimitiveKind::Arrow, points, 2);
}

void FigureModel::LoadArrows(ModelPoint base0, ModelPoint top0, ModelPoint base1, ModelPoint top1, double step) {
    const ModelPoint points[4] = {base0, top0, base1, top1};
    add(PrimitiveKind::LoadArrows, points, 4).size = step;
}

void FigureModel::Hatch(const ModelPoint* outline, int count) {
    if (outline != nullptr && count >= 3)
        add(PrimitiveKind::Hatch, outline, count);
}

void FigureModel::Circle(ModelPoint centre, double radius) {
    add(PrimitiveKind::Circle, &centre, 1).size = radius;
}

void FigureModel::Text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical) {
    if (text.empty())
        return;
    FigurePrimitive& p = add(PrimitiveKind::Text, &at, 1);
    p.size = height;
    p.hAlign = h;
    p.vAlign = v;
    p.vertical = vertical;
    p.text.assign(text);
}

void FigureModel::DimensionChain(ModelPoint base, const double* x, int count, const std::string* labels,
                                 double offset, double textHeight) {
    if (x == nullptr || count < 2)
        return;
    const double y = base.y + offset;
    const double overshoot = kExtensionOvershoot * textHeight * (offset < 0 ? -1 : 1);
    for (int i = 0; i < count; ++i)
        Line({x[i], base.y}, {x[i], y + overshoot});
    Line({x[0], y}, {x[count - 1], y});
    const double head = kArrowHeadShare * textHeight;
    for (int i = 0; i + 1 < count; ++i) {
        const double a = x[i];
        const double b = x[i + 1];
        if (b - a > 2 * head) {
            Arrow({a + head, y}, {a, y});
            Arrow({b - head, y}, {b, y});
        }
        if (labels == nullptr || labels[i].empty())
            continue;
        // A label wider than its dimension would run through the extension
        // lines: at an end of the chain it stands outside, beside the last
        // extension line; inside the chain it stands a row higher, clear of
        // the lines' ends and of its neighbours' labels.
        const double lift = kLabelLift * textHeight;
        const double width = 0.5 * textHeight * halvane::text::displayWidth(labels[i]);
        if (width + 2 * lift <= b - a)
            Text({(a + b) / 2, y + lift}, labels[i], textHeight, HAlign::Centre, VAlign::Bottom);
        else if (i == 0)
            Text({a - lift, y + lift}, labels[i], textHeight, HAlign::Right, VAlign::Bottom);
        else if (i + 2 == count)
            Text({b + lift, y + lift}, labels[i], textHeight, HAlign::Left, VAlign::Bottom);
        else
            Text({(a + b) / 2, y + lift + textHeight * (1.0 + kRowGap)}, labels[i], textHeight, HAlign::Centre,
                 VAlign::Bottom);
    }
}

void FigureModel::SeparateLabels() {
    std::vector<TextBox> placed;
    placed.reserve(m_primitives.size());
    for (FigurePrimitive& p : m_primitives) {
        if (p.kind != PrimitiveKind::Text)
            continue;
        ModelPoint& at = m_points[static_cast<std::size_t>(p.first)];
        // The next row: across the text, away from the line it labels.
        const double row = p.size * (1.0 + kRowGap);
        const double stepX = p.vertical ? -row : 0.0;
        const double stepY = p.vertical ? 0.0 : row;
        const int moved = std::max(FreeLabelRow(BoxOfText(p, at), stepX, stepY, placed), 0);
        at.x += moved * stepX;
        at.y += moved * stepY;
        const TextBox box = BoxOfText(p, at);
        placed.push_back(box);
    }
}

void FigureModel::Clear() {
    m_primitives.clear();
    m_points.clear();
}

void DrawFigure(const FigureModel& model, FigureSink& sink) {
    for (const FigurePrimitive& p : model.Primitives()) {
        const ModelPoint* pts = model.Points().data() + p.first;
        switch (p.kind) {
        case PrimitiveKind::Line: sink.Line(pts[0], pts[1]); break;
        case PrimitiveKind::GuideLine: sink.GuideLine(pts[0], pts[1]); break;
        case PrimitiveKind::Polyline: sink.Polyline(pts, p.count); break;
        case PrimitiveKind::Arrow: sink.Arrow(pts[0], pts[1]); break;
        case PrimitiveKind::LoadArrows: sink.LoadArrows(pts[0], pts[1], pts[2], pts[3], p.size); break;
        case PrimitiveKind::Hatch: sink.Hatch(pts, p.count); break;
        case PrimitiveKind::Circle: sink.Circle(pts[0], p.size); break;
        case PrimitiveKind::Text: sink.Text(pts[0], p.text, p.size, p.hAlign, p.vAlign, p.vertical); break;
        }
    }
}

} // namespace halvane::figure
