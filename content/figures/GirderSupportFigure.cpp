#include "content/figures/GirderSupportFigure.h"

#include "content/figures/SchematicSheet.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace halvane::figure {

namespace {

// The diagram frame on the viewer's sheet: the segment from x 200 to 790.
constexpr int kGirderFrameLeft = kSupportDiagramLeft;
constexpr int kFrameRight = kSupportDiagramRight;
constexpr int kGirderFrameWidth = kFrameRight - kGirderFrameLeft;
constexpr int kAxisOvershoot = 50;
constexpr int kCaptionY = 110;
constexpr int kMarkLength = 100;
constexpr int kCanvasRight = 900;
constexpr int kCanvasTop = 530;

// Text placements: low nibble 8 starts a far gap right of x; high nibble 1
// above, 2 below the point.
constexpr int kTextRightOf = kSheetFarAfter;
constexpr int kTextAbove = kSheetAbove;
constexpr int kTextBelow = kSheetBelow;

// A distance on the sheet, truncated as the viewer draws it. Rows that do
// not fit their segment, or an extreme next to nothing, would reach far off
// the sheet (and past what an int holds): they stop at reach. Not a number
// stops there too.
int onSheet(double v, int reach) {
    if (!(v > -reach))
        return -reach;
    if (!(v < reach))
        return reach;
    return static_cast<int>(v);
}

// The piles and girders of the structure a figure is drawn for.
struct Structure {
    const SShapeData& shape;
    int pileCount() const { return std::clamp(shape.pileCount, 0, kMaxPiles); }
    int girderCount() const { return std::clamp(shape.girderCount, 0, kMaxGirders); }
    double pile(int i) const { return shape.pilePos[i]; }
    double firstGirder() const { return girderCount() > 0 ? shape.girderPos[0] : 0.0; }
    double lastGirder() const { return girderCount() > 0 ? shape.girderPos[girderCount() - 1] : 0.0; }
    double largestGirder() const {
        const int g = girderCount();
        if (g == 0)
            return 0.0;
        return *std::max_element(shape.girderPos, shape.girderPos + g);
    }
};

int boundedRows(const double (*rows)[3], int count) {
    return rows == nullptr ? 0 : std::clamp(count, 0, kForceRowCapacity);
}

std::string fixedValueText(double v, int decimals) { return SchematicSheet::Fixed(v, decimals); }

std::string xmaxText(double x) { return "Xmax ＝ " + SchematicSheet::Fixed(x, 2); }

// ---------------------------------------------------------------------------
// The section-force diagram

struct Load {
    double x;
    double P;
    double part;   // the load's part of the force; 0 for a support
};

struct Diagram {
    SchematicSheet& s;
    double kx;     // drawing units per m
    double C;      // the extreme value: the sum of the loads' parts
    double L;      // length of the model, m
    double xAtRunningMax;  // position of the load where the running larger part last changed
    const Load* loads;
    int count;
    int decimals;  // of the values

    double peak = 0.0;  // the largest magnitude the curve reaches, where it passes |C|

    int X(double x) const { return kGirderFrameLeft + onSheet(kx * x, kCanvasRight); }
    // Scale of the ordinates: h for |C|, or for the curve's peak where the
    // curve reaches past C (C is the check's value, not always the curve's
    // extreme), so that the curve keeps within its h; nothing when C is zero.
    double ky(int h) const { return IsNonZero(C) ? h / std::max(std::fabs(C), peak) : 0.0; }
    // The ordinate of value off the base line, upwards.
    int rise(int h, double value) const { return onSheet(ky(h) * value, kCanvasTop); }
    int Y(int base, int h, double value) const { return base + rise(h, value); }
};

void drawXAxis(SchematicSheet& s, int base) {
    const int right = kFrameRight + kAxisOvershoot;
    s.Line(right, base, kGirderFrameLeft, base);
    s.ArrowHead(right, base, Head::Right);
    s.Text(right, base, "＋", kTextRightOf, 0);
}

// The y axis from tail to head with its arrowhead (and sign) at the head.
void yAxis(SchematicSheet& s, int tail, int head, std::string_view sign, int signAlign) {
    s.Line(kGirderFrameLeft, tail, kGirderFrameLeft, head);
    s.ArrowHead(kGirderFrameLeft, head, head > tail ? Head::Up : Head::Down);
    s.Text(kGirderFrameLeft, head, sign, signAlign, 0);
}

void drawCantileverMoment(const Diagram& g) {
    constexpr int base = 270, h = 150;
    SchematicSheet& s = g.s;
    drawXAxis(s, base);
    yAxis(s, base, base + h, "－", kTextAbove);
    const int top = IsNonZero(g.C) ? base + h : base;
    if (g.count > 0) {
        int px = g.X(g.loads[0].x);
        int py = base;
        for (int t = 1; t < g.count; ++t) {
            double m = 0.0;
            for (int j = 0; j < t; ++j)
                m += (g.loads[t].x - g.loads[j].x) * g.loads[j].P;
            const int x = g.X(g.loads[t].x);
            const int y = g.Y(base, h, m);
            s.Line(px, py, x, y);
            px = x;
            py = y;
        }
        s.Line(px, py, kFrameRight, top);
    }
    s.Line(kFrameRight, base, kFrameRight, top);
    s.Text(kFrameRight, base, xmaxText(g.L), kTextBelow, 0);
    s.Text(kFrameRight, top, fixedValueText(g.C, g.decimals), kTextAbove | kTextRightOf, 0);
}

void drawCantileverShear(const Diagram& g) {
    constexpr int base = 450, h = 150;
    SchematicSheet& s = g.s;
    drawXAxis(s, base);
    yAxis(s, base, 270, "－", kTextBelow);
    int px = kGirderFrameLeft;
    int py = base;
    double sum = 0.0;
    for (int t = 0; t < g.count; ++t) {
        const int x = g.X(g.loads[t].x);
        if (x != px)
            s.Line(px, py, x, py);
        px = x;
        sum += g.loads[t].P;
        if (CompareTol(g.loads[t].x, g.L) == 0)
            continue;
        const int y = base - g.rise(h, sum);
        s.Line(px, py, px, y);
        py = y;
    }
    if (px != kFrameRight)
        s.Line(px, py, kFrameRight, py);
    const int bottom = IsNonZero(g.C) ? base - h : base;
    s.Line(kFrameRight, base, kFrameRight, bottom);
    s.Text(kFrameRight, base, xmaxText(g.L), kTextAbove, 0);
    s.Text(kFrameRight, bottom, fixedValueText(g.C, g.decimals), kTextBelow | kTextRightOf, 0);
}

// The extreme of larger magnitude among the largest and the smallest value
// (both from 0; the largest on equal magnitudes).
struct Extreme {
    double value = 0.0;
    double x = 0.0;
};

Extreme pickExtreme(const double* values, const double* xs, int count) {
    Extreme high, low;
    for (int i = 0; i < count; ++i) {
        if (values[i] > high.value)
            high = {values[i], xs[i]};
        if (values[i] < low.value)
            low = {values[i], xs[i]};
    }
    return std::fabs(low.value) > std::fabs(high.value) ? low : high;
}

// A line from the base line 100 units towards the extreme (down for a
// positive value, whose ordinate lies below), its position on the base line
// on the line's side or the other, its value at the line's end on the side
// away from the position.
void markExtreme(const Diagram& g, int base, Extreme e, bool positionOnLineSide) {
    const int x = g.X(e.x);
    const bool downward = e.value > 0.0;
    const int end = downward ? base - kMarkLength : base + kMarkLength;
    const int lineSide = downward ? kTextBelow : kTextAbove;
    const int otherSide = downward ? kTextAbove : kTextBelow;
    g.s.Line(x, base, x, end);
    g.s.Text(x, base, xmaxText(e.x), positionOnLineSide ? lineSide : otherSide, 0);
    g.s.Text(x, end, fixedValueText(e.value, g.decimals), (positionOnLineSide ? otherSide : lineSide) | kTextRightOf, 0);
}

// g scaled to the count values of its curve.
Diagram scaledTo(const Diagram& g, const double* values, int count) {
    Diagram d = g;
    for (int i = 0; i < count; ++i)
        d.peak = std::max(d.peak, std::fabs(values[i]));
    return d;
}

void drawOverhangMoment(const Diagram& loads) {
    constexpr int base = 350, h = 100;
    double M[kForceRowCapacity + 2] = {};
    double xs[kForceRowCapacity + 2] = {};
    for (int t = 0; t < loads.count; ++t) {
        for (int j = 0; j < t; ++j)
            M[t] -= (loads.loads[t].x - loads.loads[j].x) * loads.loads[j].P;
        xs[t] = loads.loads[t].x;
    }
    const Diagram g = scaledTo(loads, M, loads.count);
    SchematicSheet& s = g.s;
    drawXAxis(s, base);
    yAxis(s, base + h, base - h, "＋", kTextBelow);
    int px = kGirderFrameLeft;
    int py = base;
    for (int t = 0; t < g.count; ++t) {
        const int x = g.X(g.loads[t].x);
        const int y = base - g.rise(h, M[t]);
        s.Line(px, py, x, y);
        px = x;
        py = y;
    }
    s.Line(px, py, kFrameRight, base);
    markExtreme(g, base, pickExtreme(M, xs, g.count), false);
}

void drawOverhangShear(const Diagram& loads) {
    constexpr int base = 350, h = 100;
    double S[kForceRowCapacity + 2] = {};
    double xs[kForceRowCapacity + 2] = {};
    // The curve steps to S after a point, unless the point stands at the
    // end or where the next one stands.
    bool steps[kForceRowCapacity + 2] = {};
    double stepped[kForceRowCapacity + 2] = {};
    double running = 0.0;
    for (int t = 0; t < loads.count; ++t) {
        running += loads.loads[t].P;
        S[t] = -running;
        xs[t] = loads.loads[t].x;
        const bool atEnd = CompareTol(loads.loads[t].x, loads.L) == 0;
        const bool sharedWithNext = t + 1 < loads.count && CompareTol(loads.loads[t].x, loads.loads[t + 1].x) == 0;
        steps[t] = !atEnd && !sharedWithNext;
        stepped[t] = steps[t] ? S[t] : 0.0;
    }
    const Diagram g = scaledTo(loads, stepped, loads.count);
    SchematicSheet& s = g.s;
    drawXAxis(s, base);
    yAxis(s, base - h, base + h, "＋", kTextAbove);
    if (g.count > 0) {
        int px = g.X(g.loads[0].x);
        int py = base;
        for (int t = 0; t < g.count; ++t) {
            const int x = g.X(g.loads[t].x);
            if (x != px)
                s.Line(px, py, x, py);
            px = x;
            if (!steps[t])
                continue;
            const int y = base - g.rise(h, S[t]);
            s.Line(px, py, px, y);
            py = y;
        }
        s.Line(px, py, kFrameRight, py);
        s.Line(kFrameRight, py, kFrameRight, base);
    }
    markExtreme(g, base, pickExtreme(S, xs, g.count), true);
}

double leftReaction(const Diagram& g) {
    double moment = 0.0;
    for (int t = 0; t < g.count; ++t)
        moment += (g.L - g.loads[t].x) * g.loads[t].P;
    return SafeDivide(moment, g.L);
}

void drawSpanMoment(const Diagram& g) {
    constexpr int base = 450, h = 180;
    SchematicSheet& s = g.s;
    drawXAxis(s, base);
    yAxis(s, base, 220, "＋", kTextBelow);
    const double R = leftReaction(g);
    int px = kGirderFrameLeft;
    int py = base;
    for (int t = 0; t < g.count; ++t) {
        const double x = g.loads[t].x;
        double m = R * x;
        for (int j = 0; j < t; ++j)
            m -= g.loads[j].P * (x - g.loads[j].x);
        const int X = g.X(x);
        const int y = base - g.rise(h, m);
        s.Line(px, py, X, y);
        px = X;
        py = y;
    }
    s.Line(px, py, kFrameRight, base);
    const int x = g.X(g.xAtRunningMax);
    if (g.C > 0.0) {
        s.Line(x, base, x, base - h);
        s.Text(x, base, xmaxText(g.xAtRunningMax), kTextAbove, 0);
        s.Text(x, base - h, fixedValueText(g.C, g.decimals), kTextRightOf, 0);
    } else {
        const SheetPoint end = s.Text(x, base, xmaxText(g.xAtRunningMax), kTextBelow, 0);
        s.Text(end.x, base, fixedValueText(g.C, g.decimals), kTextBelow | kTextRightOf, 0);
    }
}

void drawSpanShear(const Diagram& g) {
    constexpr int base = 320, h = 90;
    SchematicSheet& s = g.s;
    drawXAxis(s, base);
    yAxis(s, 220, 450, "＋", kTextAbove);
    const double R = leftReaction(g);
    double sumP = 0.0;
    for (int t = 0; t < g.count; ++t)
        sumP += g.loads[t].P;
    const double right = sumP - R;
    const double start = g.count > 0 && CompareTol(g.loads[0].x, 0.0) == 0 ? R - g.loads[0].P : R;
    int px = kGirderFrameLeft;
    int py = g.Y(base, h, start);
    s.Line(kGirderFrameLeft, base, px, py);
    double sum = 0.0;
    for (int t = 0; t < g.count; ++t) {
        const int x = g.X(g.loads[t].x);
        if (x != px)
            s.Line(px, py, x, py);
        px = x;
        sum += g.loads[t].P;
        double v = R - sum;
        if (CompareTol(g.loads[t].x, g.L) == 0)
            v += right;
        const int y = g.Y(base, h, v);
        if (y != py)
            s.Line(px, py, px, y);
        py = y;
    }
    if (px != kFrameRight)
        s.Line(px, py, kFrameRight, py);
    s.Line(kFrameRight, py, kFrameRight, base);
    // The end whose load has the larger part governs; the last on equal parts.
    double markAt = 0.0;
    if (g.count > 0 && std::fabs(g.loads[g.count - 1].part) >= std::fabs(g.loads[0].part))
        markAt = g.L;
    const int x = g.X(markAt);
    s.Text(x, base, xmaxText(markAt), kTextAbove, 0);
    s.Text(x, g.Y(base, h, g.C), fixedValueText(g.C, g.decimals), kTextAbove | kTextRightOf, 0);
}

} // namespace

GirderSupportBeam GirderSupportBeamOf(const SShapeData& shape, bool overhangBeam, int k) {
    const Structure st{shape};
    const auto pile = [&st](int i) { return st.pile(i); };
    const auto firstGirder = [&st] { return st.firstGirder(); };
    GirderSupportBeam b;
    const int n = st.pileCount();
    const double G = st.largestGirder();
    const bool firstPileInside = n > 0 && CompareTol(pile(0), 0.0) > 0;
    const auto set = [&b](int code, std::initializer_list<double> spans, bool fixedRightEnd) {
        b.code = code;
        b.n = 0;
        for (double s : spans)
            b.spans[b.n++] = s;
        b.fixedRightEnd = fixedRightEnd;
    };
    if (n >= 1 && k == 0 && firstPileInside) {
        if (overhangBeam && n >= 2)
            set(kSupportLeftOverhang, {pile(0) - firstGirder(), pile(1) - pile(0)}, false);
        else if (!overhangBeam)
            set(kSupportLeftCantilever, {pile(0) - firstGirder()}, true);
    } else if (n >= 1 && (k == n || (k == n - 1 && pile(n - 1) < G && !firstPileInside))) {
        if (overhangBeam && n >= 2)
            set(kSupportRightOverhang, {pile(n - 1) - pile(n - 2), G - pile(n - 1)}, false);
        else if (!overhangBeam)
            set(kSupportRightCantilever, {G - pile(n - 1)}, true);
    } else if (!firstPileInside && k >= 0 && k + 1 < n) {
        set(kSupportFirstSpan + k, {pile(k + 1) - pile(k)}, false);
    } else if (firstPileInside && k >= 1 && k < n) {
        set(kSupportFirstSpan - 1 + k, {pile(k) - pile(k - 1)}, false);
    }
    if (b.n > 0)
        return b;
    b = GirderSupportBeam{};
    b.loaded = false;
    for (int i = 0; i + 1 < n; ++i)
        b.spans[b.n++] = pile(i + 1) - pile(i);
    return b;
}

int GirderSupportLoads(const double (*rows)[3], int rowCount, const GirderSupportBeam& beam, SBeamLoad* out) {
    const int count = beam.loaded ? std::min(boundedRows(rows, rowCount), kMaxBeamLoads) : 0;
    for (int i = 0; i < count; ++i) {
        out[i] = SBeamLoad{};
        out[i].start = std::fabs(rows[i][0]);
        out[i].startIntensity = rows[i][1];
        out[i].isPoint = 1;
    }
    return count;
}

bool BuildGirderSupportDiagram(FigureModel& model, const SShapeData& shape, const GirderSupportDiagramInput& in) {
    assert(in.valueDecimals > 0 && "the caller gives the decimals of its records' units");
    model.Clear();
    const Structure st{shape};
    const auto pile = [&st](int i) { return st.pile(i); };
    const auto firstGirder = [&st] { return st.firstGirder(); };
    const auto lastGirder = [&st] { return st.lastGirder(); };
    const int n = st.pileCount();
    if (in.beamCode == kSupportRightOverhang && n < 2)
        return false;

    // The loads in order of position: each curve runs from the left and
    // measures every load from those before it. The supports of the
    // overhang models join them as loads of the opposite sense.
    const int count = boundedRows(in.rows, in.rowCount);
    Load loads[kForceRowCapacity + 2] = {};
    for (int i = 0; i < count; ++i)
        loads[i] = {std::fabs(in.rows[i][0]), in.rows[i][1], in.rows[i][2]};
    std::stable_sort(loads, loads + count, [](const Load& a, const Load& b) { return a.x < b.x; });
    int points = count;
    double sumP = 0.0;
    double C = 0.0;
    double running = 0.0;
    double xAtRunningMax = 0.0;
    for (int i = 0; i < count; ++i) {
        sumP += loads[i].P;
        C += loads[i].part;
        const double picked = PickLargerMagnitude(running, loads[i].part);
        if (picked != running)
            xAtRunningMax = loads[i].x;
        running = picked;
    }

    double L = 0.0;
    // Before the first load beyond at; at the front when first is set.
    const auto insertSupport = [&](double at, double reaction, bool first) {
        int i = 0;
        while (!first && i < points && !(loads[i].x > at))
            ++i;
        for (int j = points; j > i; --j)
            loads[j] = loads[j - 1];
        loads[i] = {at, -reaction, 0.0};
        ++points;
    };
    enum class Model { Cantilever, Overhang, Span } kind = Model::Span;
    if (in.beamCode == kSupportLeftCantilever || in.beamCode == kSupportRightCantilever) {
        kind = Model::Cantilever;
        if (n > 0)
            L = in.beamCode == kSupportLeftCantilever ? pile(0) - firstGirder() : lastGirder() - pile(n - 1);
    } else if (in.beamCode == kSupportLeftOverhang) {
        kind = Model::Overhang;
        if (n >= 2) {
            L = pile(1) - firstGirder();
            double moment = 0.0;
            for (int i = 0; i < count; ++i)
                moment += (L - loads[i].x) * loads[i].P;
            insertSupport(pile(0) - firstGirder(), SafeDivide(moment, pile(1) - pile(0)), false);
        }
    } else if (in.beamCode == kSupportRightOverhang) {
        kind = Model::Overhang;
        L = lastGirder() - pile(n - 2);
        const double span = pile(n - 1) - pile(n - 2);
        double moment = 0.0;
        for (int i = 0; i < count; ++i)
            moment += (span - loads[i].x) * loads[i].P;
        const double R1 = SafeDivide(moment, span);
        insertSupport(span, sumP - R1, false);
        insertSupport(0.0, R1, true);
    } else {
        const bool firstPileInside = n > 0 && pile(0) > 0.0;
        const int left = firstPileInside ? in.segment - 1 : in.segment;
        // A span the piles do not have leaves the length at 0.
        if (left >= 0 && left + 1 < n)
            L = pile(left + 1) - pile(left);
    }

    SchematicSheet s(model);
    if (CompareTol(L, 0.0) > 0) {
        const Diagram g{s, kGirderFrameWidth / L, C, L, xAtRunningMax, loads, points, in.valueDecimals};
        const bool moment = in.forceKind == 0;
        switch (kind) {
        case Model::Cantilever: moment ? drawCantileverMoment(g) : drawCantileverShear(g); break;
        case Model::Overhang: moment ? drawOverhangMoment(g) : drawOverhangShear(g); break;
        case Model::Span: moment ? drawSpanMoment(g) : drawSpanShear(g); break;
        }
    } else {
        // No length to scale by: the axes alone.
        drawXAxis(s, 350);
        yAxis(s, 250, 450, "＋", kTextAbove);
    }
    if (in.caption)
        s.Caption(kGirderFrameLeft, kCaptionY, kFrameRight, "主桁直角方向");
    model.SeparateLabels();
    return true;
}

} // namespace halvane::figure
