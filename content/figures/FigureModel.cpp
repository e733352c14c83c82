#include "content/figures/FigureModel.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace halvane::figure {

namespace {

constexpr double kRowGap = 0.2;          // between a moved label and the row it left, in text heights
constexpr double kArrowHeadShare = 0.4;  // an arrow head in text heights on a chain
// An arrow head as the viewer's figures draw it (15 units at a text height
// of 22): a link shorter than two of them has its heads outside.
constexpr double kHeadFitShare = 15.0 / 22.0;
// The dimension line run on past a point to hold an outside head: the head
// and its half width again.
constexpr double kOutsideRunShare = 20.0 / 22.0;
constexpr double kJunctionShare = 5.0 / 22.0;   // a junction mark's radius
constexpr double kDimensionOvershoot = 0.3;
constexpr double kDimensionLabelLift = 0.2;
// Between two labels, in text heights: a tenth keeps two rows apart and
// the rest allows for the outputs placing in whole units. Along a line the
// gap is wider: set small, two numbers a tenth apart still read as one
// ("1.7501.000").
constexpr double kLabelGapAcross = 0.15;
constexpr double kRunGap = 0.25;
constexpr double kLineGap = 0.15;        // between a label and a line broken around it, in text heights

// A part of a segment, as fractions of its length from its start.
struct Interval {
    double from;
    double to;
};

// The part of the segment a-b inside the box; empty (from >= to) when the
// segment misses it.
Interval insideOf(ModelPoint a, ModelPoint b, const TextBox& box) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.bottom, box.top - a.y};
    Interval t{0.0, 1.0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] <= 0.0)
                return {1.0, 0.0};
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t.from = std::max(t.from, r);
        else
            t.to = std::min(t.to, r);
    }
    return t;
}

// Whether the segment a-b lies wholly on the far side of one of the box's
// edges: then it clips to nothing, its fraction past that edge coming out
// at 1 or more, or at 0 or less. Infinite ends are left to the clipping.
bool beyondAnEdge(ModelPoint a, ModelPoint b, const TextBox& box) {
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)))
        return false;
    const double left = a.x < b.x ? a.x : b.x;
    const double right = a.x < b.x ? b.x : a.x;
    const double bottom = a.y < b.y ? a.y : b.y;
    const double top = a.y < b.y ? b.y : a.y;
    return right <= box.left || left >= box.right || top <= box.bottom || bottom >= box.top;
}

struct FixedStroke {
    ModelPoint a;
    ModelPoint b;
};

// The strokes a label moves away from: the lines of load blocks (their
// arrows every step, as the back-ends draw them) and the outlines of fills.
std::vector<FixedStroke> fixedStrokesOf(const FigureModel& m) {
    std::vector<FixedStroke> out;
    for (const FigurePrimitive& p : m.Primitives()) {
        const ModelPoint* pts = m.Points().data() + p.first;
        if (p.kind == PrimitiveKind::Hatch) {
            for (int i = 0; i < p.count; ++i)
                out.push_back({pts[i], pts[(i + 1) % p.count]});
            continue;
        }
        if (p.kind != PrimitiveKind::LoadArrows)
            continue;
        const ModelPoint base0 = pts[0], top0 = pts[1], base1 = pts[2], top1 = pts[3];
        out.push_back({base0, base1});
        out.push_back({top0, top1});
        out.push_back({base0, top0});
        out.push_back({base1, top1});
        if (!(p.size > 0.0) || base1.x <= base0.x)
            continue;
        for (double x = base0.x + p.size; x < base1.x - p.size / 3; x += p.size) {
            const double t = (x - base0.x) / (base1.x - base0.x);
            out.push_back({{x, top0.y + t * (top1.y - top0.y)}, {x, base0.y + t * (base1.y - base0.y)}});
        }
    }
    return out;
}

// The arrows of the model, whose heads the back-ends draw: a label keeps
// clear of a head, which the line breaking cannot shorten.
struct ArrowTip {
    ModelPoint tip;
    ModelPoint back;   // unit vector from the tip toward the tail
    double length;
};

std::vector<ArrowTip> arrowTipsOf(const FigureModel& m) {
    std::vector<ArrowTip> out;
    for (const FigurePrimitive& p : m.Primitives()) {
        if (p.kind != PrimitiveKind::Arrow)
            continue;
        const ModelPoint tail = m.PointOf(p, 0);
        const ModelPoint tip = m.PointOf(p, 1);
        const double length = std::hypot(tail.x - tip.x, tail.y - tip.y);
        if (length > 0.0)
            out.push_back({tip, {(tail.x - tip.x) / length, (tail.y - tip.y) / length}, length});
    }
    return out;
}

// Whether a head runs through the glyphs of a label of the given height
// whose ink is ink. A head is taken as long as most of a label's height and
// a fifth of it wide each side, which no back-end's head exceeds; the
// glyphs leave a margin in their ink box.
constexpr double kHeadReach = 0.7;
constexpr double kHeadSpread = 0.2;
constexpr double kGlyphMargin = 0.05;
bool headCrosses(const std::vector<ArrowTip>& tips, const TextBox& ink, double height) {
    const double m = kGlyphMargin * height;
    const TextBox glyphs{ink.left + m, ink.bottom + m, ink.right - m, ink.top - m};
    for (const ArrowTip& a : tips) {
        const double reach = std::min(a.length, kHeadReach * height);
        const ModelPoint end{a.tip.x + a.back.x * reach, a.tip.y + a.back.y * reach};
        const ModelPoint side{-a.back.y * kHeadSpread * height, a.back.x * kHeadSpread * height};
        if (SegmentCrossesBox(a.tip, end, glyphs) ||
            SegmentCrossesBox(a.tip, {end.x + side.x, end.y + side.y}, glyphs) ||
            SegmentCrossesBox(a.tip, {end.x - side.x, end.y - side.y}, glyphs))
            return true;
    }
    return false;
}

TextBox shifted(const TextBox& b, double dx, double dy) {
    return {b.left + dx, b.bottom + dy, b.right + dx, b.top + dy};
}

ModelPoint along(ModelPoint a, ModelPoint b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// Where a line runs through a text it would make the text illegible: the
// line stops a small gap short of the text's box on either side. Only a line
// through the glyphs counts; one that grazes the box is left whole.
struct Clearance {
    TextBox ink;
    TextBox gap;
};

// The parts of the segment a-b that stay drawn, as fractions from a, in
// order; `pieces` is reused to keep the loop free of allocation. An arrow
// keeps its tip (keepTip): where the tip lies in a label's gap, its shaft
// stops at the glyphs instead, so that the head still stands at the tip.
void visiblePieces(ModelPoint a, ModelPoint b, const std::vector<Clearance>& texts, std::vector<Interval>& pieces,
                   bool keepTip = false) {
    pieces.assign(1, Interval{0.0, 1.0});
    for (const Clearance& c : texts) {
        if (!SegmentCrossesBox(a, b, c.ink))
            continue;
        Interval cut = insideOf(a, b, c.gap);
        if (keepTip && cut.to >= 1.0)
            cut = insideOf(a, b, c.ink);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Interval p = pieces[i];
            if (cut.to <= p.from || cut.from >= p.to)
                continue;
            const Interval before{p.from, cut.from};
            const Interval after{cut.to, p.to};
            const bool keepBefore = before.from < before.to;
            const bool keepAfter = after.from < after.to;
            if (keepBefore && keepAfter) {
                pieces[i] = before;
                pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, after);
                ++i;
            } else if (keepBefore) {
                pieces[i] = before;
            } else if (keepAfter) {
                pieces[i] = after;
            } else {
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
            }
        }
    }
}

// Whether a disk reaches into a box: its centre is nearer the box than its
// radius.
bool diskMeets(ModelPoint centre, double radius, const TextBox& box) {
    const double dx = centre.x - std::clamp(centre.x, box.left, box.right);
    const double dy = centre.y - std::clamp(centre.y, box.bottom, box.top);
    return dx * dx + dy * dy < radius * radius;
}

} // namespace

std::string LabelKey(std::size_t index) {
    // a to z, then aa, ab ...: as many as a figure needs.
    std::string key;
    std::size_t n = index + 1;
    while (n > 0) {
        --n;
        key.insert(key.begin(), static_cast<char>('a' + n % 26));
        n /= 26;
    }
    return key;
}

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

TextBox InkOfText(const TextBox& box, double height) {
    const double m = 0.1 * height;
    return {box.left + m, box.bottom + m, box.right - m, box.top - m};
}

bool SegmentCrossesBox(ModelPoint a, ModelPoint b, const TextBox& box) {
    // Most segments of a figure are far from most of its texts.
    if (beyondAnEdge(a, b, box))
        return false;
    const Interval t = insideOf(a, b, box);
    return t.from < t.to;
}

double LabelGap(double height) { return kLabelGapAcross * height; }

int FreeLabelRow(const TextBox& box, double stepX, double stepY, const std::vector<TextBox>& placed, double gap) {
    for (int row = 0; row <= kMaxLabelRows; ++row) {
        const TextBox moved{box.left + row * stepX - gap, box.bottom + row * stepY - gap,
                            box.right + row * stepX + gap, box.top + row * stepY + gap};
        const bool clear = std::none_of(placed.begin(), placed.end(),
                                        [&moved](const TextBox& o) { return BoxesOverlap(moved, o); });
        if (clear)
            return row;
    }
    return -1;
}

double LabelRowStep(double height) { return height * (1.0 + kRowGap); }

double CaptionShift(const TextBox& box, double step, const std::vector<TextBox>& placed) {
    return std::max(FreeLabelRow(box, 0.0, step, placed), 0) * step;
}

FigurePrimitive& FigureModel::add(PrimitiveKind kind, const ModelPoint* points, int count) {
    // Made in place: a figure of a long girder holds some thousands.
    FigurePrimitive& p = m_primitives.emplace_back();
    p.kind = kind;
    p.first = static_cast<int>(m_points.size());
    p.count = std::max(count, 0);
    m_points.insert(m_points.end(), points, points + p.count);
    return p;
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

void FigureModel::TieredLabel(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v,
                              bool vertical) {
    const std::size_t before = m_primitives.size();
    Text(at, text, height, h, v, vertical);
    if (m_primitives.size() > before)
        m_primitives.back().staggerAlong = true;
}

void FigureModel::Caption(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v) {
    const std::size_t before = m_primitives.size();
    Text(at, text, height, h, v);
    if (m_primitives.size() > before)
        m_primitives.back().caption = true;
}

void FigureModel::NumberMark(ModelPoint centre, int number, double reach) {
    FigurePrimitive& p = add(PrimitiveKind::NumberMark, &centre, 1);
    p.value = number;
    p.size = reach;
}

void FigureModel::HangInfluence(ReactionInfluence line) {
    m_influence = std::move(line);
}

// The arrow heads of a chain's links, the points p running along the
// dimension line at(s): inside a link long enough for two, else outside it
// pointing in, on the dimension line run on past the point. Beside a long
// link the outside head is that link's own inside head; where two short
// links meet, a junction mark stands instead. An outside head's shaft is the
// whole run, so that labels keep clear of the head as the outputs draw it.
template <class At>
void FigureModel::chainHeads(const double* p, int count, double textHeight, At at) {
    const double head = kArrowHeadShare * textHeight;
    const double run = kOutsideRunShare * textHeight;
    const auto isShort = [&](int i) { return std::fabs(p[i + 1] - p[i]) < 2 * kHeadFitShare * textHeight; };
    const int last = count - 2;
    for (int i = 0; i <= last; ++i) {
        const double a = p[i];
        const double b = p[i + 1];
        const double d = b >= a ? 1.0 : -1.0;
        if (!isShort(i)) {
            Arrow(at(a + d * head), at(a));
            Arrow(at(b - d * head), at(b));
            continue;
        }
        if (i == 0)
            Arrow(at(a - d * run), at(a));
        else if (isShort(i - 1)) {
            const ModelPoint centre = at(a);
            FigurePrimitive& mark = add(PrimitiveKind::Circle, &centre, 1);
            mark.size = kJunctionShare * textHeight;
            mark.value = kJunctionMark;
        }
        if (i == last)
            Arrow(at(b + d * run), at(b));
    }
}

void FigureModel::DimensionChain(ModelPoint base, const double* x, int count, const std::string* labels,
                                 double offset, double textHeight) {
    if (x == nullptr || count < 2)
        return;
    const double y = base.y + offset;
    const double overshoot = kDimensionOvershoot * textHeight * (offset < 0 ? -1 : 1);
    for (int i = 0; i < count; ++i)
        Line({x[i], base.y}, {x[i], y + overshoot});
    Line({x[0], y}, {x[count - 1], y});
    chainHeads(x, count, textHeight, [y](double s) { return ModelPoint{s, y}; });
    for (int i = 0; i + 1 < count; ++i) {
        const double a = x[i];
        const double b = x[i + 1];
        if (labels == nullptr || labels[i].empty())
            continue;
        // A label wider than its dimension would run through the extension
        // lines: at an end of the chain it stands outside, beside the last
        // extension line; inside the chain it stands a row higher, clear of
        // the lines' ends and of its neighbours' labels.
        const double lift = kDimensionLabelLift * textHeight;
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

void FigureModel::VerticalDimensionChain(ModelPoint base, const double* y, int count, const std::string* labels,
                                         double offset, double textHeight) {
    if (y == nullptr || count < 2)
        return;
    const double x = base.x + offset;
    const double side = offset < 0 ? -1 : 1;  // from the base toward the dimension line
    const double overshoot = kDimensionOvershoot * textHeight * side;
    for (int i = 0; i < count; ++i)
        Line({base.x, y[i]}, {x + overshoot, y[i]});
    Line({x, y[0]}, {x, y[count - 1]});
    chainHeads(y, count, textHeight, [x](double s) { return ModelPoint{x, s}; });
    const double lift = kDimensionLabelLift * textHeight;
    const bool descending = y[count - 1] < y[0];
    for (int i = 0; i + 1 < count; ++i) {
        const double a = y[i];
        const double b = y[i + 1];
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        if (labels == nullptr || labels[i].empty())
            continue;
        // An upward text's box lies left of its anchor: on the base's side
        // that is the dimension line itself, on the far side a text height
        // past the extension lines' ends.
        const double nearX = side > 0 ? x - lift : x + lift + textHeight;
        const double farX = side > 0 ? x + overshoot + lift + textHeight : x + overshoot - lift;
        const double length = 0.5 * textHeight * halvane::text::displayWidth(labels[i]);
        const bool top = descending ? i == 0 : i + 2 == count;
        const bool bottom = descending ? i + 2 == count : i == 0;
        if (length + 2 * lift <= high - low)
            Text({nearX, (low + high) / 2}, labels[i], textHeight, HAlign::Centre, VAlign::Bottom, true);
        else if (top)
            Text({nearX, high + lift}, labels[i], textHeight, HAlign::Left, VAlign::Bottom, true);
        else if (bottom)
            Text({nearX, low - lift}, labels[i], textHeight, HAlign::Right, VAlign::Bottom, true);
        else
            Text({farX, (low + high) / 2}, labels[i], textHeight, HAlign::Centre, VAlign::Bottom, true);
    }
}

void FigureModel::SeparateLabels() {
    const std::vector<FixedStroke> strokes = fixedStrokesOf(*this);
    std::vector<TextBox> placed;
    placed.reserve(m_primitives.size());
    std::vector<std::string> listed;   // the texts the keys stand for, in key order
    double listHeight = 0.0;
    bool dropped = false;
    // The row a label is clear in: of the other labels and of the load
    // blocks and fills under it, whose arrows would otherwise run through its
    // digits; else of the labels alone; -1 when none is.
    const std::vector<ArrowTip> tips = arrowTipsOf(*this);
    const auto clearRow = [&](const FigurePrimitive& p, ModelPoint at, double stepX, double stepY) {
        const TextBox box = BoxOfText(p, at);
        // Two labels on one line that end where the other starts read as one
        // number ("1.2501.000"), and two rows that touch read as a block: a
        // label keeps a gap all round, a wider one along its run.
        const double run = kRunGap * p.size;
        const double across = kLabelGapAcross * p.size;
        const double gapX = p.vertical ? across : run;
        const double gapY = p.vertical ? run : across;
        const TextBox spaced{box.left - gapX, box.bottom - gapY, box.right + gapX, box.top + gapY};
        // Tiers reach further than rows: fewer of them keep a figure's
        // labels within its frame.
        const int rows = p.staggerAlong ? kMaxLabelTiers : kMaxLabelRows;
        const auto crosses = [](const std::vector<FixedStroke>& lines, const TextBox& b) {
            return std::any_of(lines.begin(), lines.end(),
                               [&b](const FixedStroke& s) { return SegmentCrossesBox(s.a, s.b, b); });
        };
        for (int r = 0; r <= rows; ++r) {
            const TextBox apart = shifted(spaced, r * stepX, r * stepY);
            const TextBox ink = InkOfText(shifted(box, r * stepX, r * stepY), p.size);
            const bool clear = std::none_of(placed.begin(), placed.end(),
                                            [&apart](const TextBox& o) { return BoxesOverlap(apart, o); }) &&
                               !crosses(strokes, ink) && !headCrosses(tips, ink, p.size);
            if (clear)
                return r;
        }
        for (int r = 0; r <= rows; ++r) {
            const TextBox apart = shifted(spaced, r * stepX, r * stepY);
            const TextBox ink = InkOfText(shifted(box, r * stepX, r * stepY), p.size);
            if (std::none_of(placed.begin(), placed.end(),
                             [&apart](const TextBox& o) { return BoxesOverlap(apart, o); }) &&
                !headCrosses(tips, ink, p.size))
                return r;
        }
        return -1;
    };
    // The next row: across the text, away from the line it labels; a
    // caption's away from the figure, below it; a tiered label's along its
    // run, toward its end (an ordinate's toward the line it hangs from), by
    // its run and a gap at either end.
    const auto stepOf = [](const FigurePrimitive& p, ModelPoint at) {
        const double row = LabelRowStep(p.size);
        if (!p.staggerAlong)
            return p.vertical ? ModelPoint{-row, 0.0} : ModelPoint{0.0, p.caption ? -row : row};
        const TextBox box = BoxOfText(p, at);
        const double run = (p.vertical ? box.top - box.bottom : box.right - box.left) + 2 * kRunGap * p.size;
        return p.vertical ? ModelPoint{0.0, run} : ModelPoint{run, 0.0};
    };
    const auto place = [&](FigurePrimitive& p) {
        ModelPoint& at = m_points[static_cast<std::size_t>(p.first)];
        ModelPoint step = stepOf(p, at);
        int moved = clearRow(p, at, step.x, step.y);
        // A tiered label with no clear tier is left out: its stroke stands
        // on a straight line whose labelled neighbours give its value.
        if (moved < 0 && p.staggerAlong) {
            p.text.clear();
            dropped = true;
            return;
        }
        if (moved < 0 && !p.caption) {
            // No row is clear: a key stands in for the label, its text
            // listed; a key that finds no row either is left out.
            const auto known = std::find(listed.begin(), listed.end(), p.text);
            const std::size_t key = static_cast<std::size_t>(known - listed.begin());
            if (known == listed.end())
                listed.push_back(p.text);
            listHeight = std::max(listHeight, p.size);
            p.text = LabelKey(key);
            step = stepOf(p, at);
            moved = clearRow(p, at, step.x, step.y);
            if (moved < 0) {
                p.text.clear();
                dropped = true;
                return;
            }
        }
        moved = std::max(moved, 0);
        at.x += moved * step.x;
        at.y += moved * step.y;
        placed.push_back(BoxOfText(p, at));
    };
    // The figure's own labels first: none of them then stands over a caption.
    for (FigurePrimitive& p : m_primitives)
        if (p.kind == PrimitiveKind::Text && !p.caption)
            place(p);
    if (dropped)
        std::erase_if(m_primitives, [](const FigurePrimitive& p) { return p.kind == PrimitiveKind::Text && p.text.empty(); });
    if (!listed.empty())
        addKeyList(listed, listHeight, placed);
    // A caption names the whole figure: it starts under all of it, a row's
    // gap clear, never inside it.
    double lowest = 0.0;
    bool any = false;
    for (const FigurePrimitive& p : m_primitives) {
        if (p.kind == PrimitiveKind::Text) {
            if (p.caption)
                continue;
            const double bottom = BoxOfText(p, PointOf(p, 0)).bottom;
            lowest = any ? std::min(lowest, bottom) : bottom;
            any = true;
            continue;
        }
        const double r = p.kind == PrimitiveKind::Circle || p.kind == PrimitiveKind::NumberMark ? p.size : 0.0;
        for (int i = 0; i < p.count; ++i) {
            const double y = PointOf(p, i).y - r;
            lowest = any ? std::min(lowest, y) : y;
            any = true;
        }
    }
    for (FigurePrimitive& p : m_primitives) {
        if (p.kind != PrimitiveKind::Text || !p.caption)
            continue;
        ModelPoint& at = m_points[static_cast<std::size_t>(p.first)];
        const double top = BoxOfText(p, at).top;
        const double clear = lowest - (LabelRowStep(p.size) - p.size);
        if (any && top > clear)
            at.y -= top - clear;
        place(p);
    }
    breakLinesAtLabels();
}

void FigureModel::addKeyList(const std::vector<std::string>& listed, double height, std::vector<TextBox>& placed) {
    // Right of everything the figure draws, a text height clear of it, from
    // its top down.
    TextBox extent{0.0, 0.0, 0.0, 0.0};
    bool any = false;
    const auto take = [&](const TextBox& b) {
        extent = any ? TextBox{std::min(extent.left, b.left), std::min(extent.bottom, b.bottom),
                               std::max(extent.right, b.right), std::max(extent.top, b.top)}
                     : b;
        any = true;
    };
    for (const FigurePrimitive& p : m_primitives) {
        if (p.kind == PrimitiveKind::Text) {
            if (!p.caption)
                take(BoxOfText(p, PointOf(p, 0)));
            continue;
        }
        for (int i = 0; i < p.count; ++i) {
            const ModelPoint q = PointOf(p, i);
            take({q.x, q.y, q.x, q.y});
        }
    }
    const double row = LabelRowStep(height);
    const double x = extent.right + height;
    double top = extent.top;
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const std::string entry = LabelKey(k) + " = " + listed[k];
        Text({x, top}, entry, height, HAlign::Left, VAlign::Top);
        placed.push_back(BoxOfText(m_primitives.back(), {x, top}));
        top -= row;
    }
}

void FigureModel::breakLinesAtLabels() {
    std::vector<Clearance> texts;
    for (const FigurePrimitive& p : m_primitives) {
        if (p.kind != PrimitiveKind::Text)
            continue;
        const TextBox box = BoxOfText(p, PointOf(p, 0));
        const double g = kLineGap * p.size;
        texts.push_back({InkOfText(box, p.size), {box.left - g, box.bottom - g, box.right + g, box.top + g}});
    }
    if (texts.empty())
        return;
    std::vector<FigurePrimitive> primitives;
    std::vector<ModelPoint> points;
    primitives.reserve(m_primitives.size());
    points.reserve(m_points.size());
    auto emit = [&](const FigurePrimitive& like, PrimitiveKind kind, const ModelPoint* pts, int count) {
        FigurePrimitive& q = primitives.emplace_back(like);
        q.kind = kind;
        q.first = static_cast<int>(points.size());
        q.count = count;
        points.insert(points.end(), pts, pts + count);
    };
    std::vector<Interval> pieces;
    std::vector<ModelPoint> run;
    for (const FigurePrimitive& p : m_primitives) {
        const ModelPoint* pts = m_points.data() + p.first;
        switch (p.kind) {
        case PrimitiveKind::Line:
        case PrimitiveKind::GuideLine:
        case PrimitiveKind::Arrow: {
            // An arrow keeps its head on the piece that reaches its tip; one
            // whose tip a label covers is left whole, pointing at it.
            const bool arrow = p.kind == PrimitiveKind::Arrow;
            visiblePieces(pts[0], pts[1], texts, pieces, arrow);
            if (arrow && (pieces.empty() || pieces.back().to < 1.0)) {
                emit(p, p.kind, pts, 2);
                break;
            }
            for (size_t i = 0; i < pieces.size(); ++i) {
                const ModelPoint piece[2] = {along(pts[0], pts[1], pieces[i].from),
                                             along(pts[0], pts[1], pieces[i].to)};
                const bool head = arrow && i + 1 == pieces.size();
                emit(p, arrow && !head ? PrimitiveKind::Line : p.kind, piece, 2);
            }
            break;
        }
        case PrimitiveKind::Polyline: {
            // Split into runs of unbroken vertices.
            run.clear();
            for (int i = 0; i + 1 < p.count; ++i) {
                visiblePieces(pts[i], pts[i + 1], texts, pieces);
                if (pieces.empty() && run.size() >= 2)
                    emit(p, p.kind, run.data(), static_cast<int>(run.size()));
                if (pieces.empty())
                    run.clear();
                for (const Interval& piece : pieces) {
                    const ModelPoint from = along(pts[i], pts[i + 1], piece.from);
                    if (piece.from > 0.0 || run.empty()) {
                        if (run.size() >= 2)
                            emit(p, p.kind, run.data(), static_cast<int>(run.size()));
                        run.assign(1, from);
                    }
                    run.push_back(along(pts[i], pts[i + 1], piece.to));
                    if (piece.to < 1.0) {
                        emit(p, p.kind, run.data(), static_cast<int>(run.size()));
                        run.clear();
                    }
                }
            }
            if (run.size() >= 2)
                emit(p, p.kind, run.data(), static_cast<int>(run.size()));
            break;
        }
        case PrimitiveKind::Circle:
            // A junction mark under a label is left out, as the chain line
            // is broken there: drawn, it would run through the label's digits.
            if (p.value == kJunctionMark && std::any_of(texts.begin(), texts.end(), [&](const Clearance& c) {
                    return diskMeets(pts[0], p.size, c.ink);
                }))
                break;
            emit(p, p.kind, pts, p.count);
            break;
        default: emit(p, p.kind, pts, p.count); break;
        }
    }
    m_primitives = std::move(primitives);
    m_points = std::move(points);
}

void FigureModel::Clear() {
    m_primitives.clear();
    m_points.clear();
    m_influence.reset();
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
        case PrimitiveKind::Text:
            if (p.caption)
                sink.Caption(pts[0], p.text, p.size, p.hAlign, p.vAlign);
            else
                sink.Text(pts[0], p.text, p.size, p.hAlign, p.vAlign, p.vertical);
            break;
        case PrimitiveKind::NumberMark: sink.NumberMark(pts[0], p.value); break;
        }
    }
}

} // namespace halvane::figure
