#include "report/figures/GirderSupportFigures.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "report/figures/BeamLoadDiagram.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCanvasRight = 900;
constexpr int kCanvasTop = 530;
constexpr DiagramArea kLoadArea{200, 80, 790, 500};
// The diagram frame: x from 200 to 790.
constexpr int kFrameLeft = 200;
constexpr int kFrameRight = 790;
constexpr int kFrameWidth = kFrameRight - kFrameLeft;
constexpr int kAxisOvershoot = 50;
constexpr int kCaptionY = 110;
constexpr int kMarkLength = 100;

// Beam models of the girder support.
constexpr int kLeftCantilever = 300;
constexpr int kRightCantilever = 303;
constexpr int kLeftOverhang = 304;
constexpr int kRightOverhang = 305;
constexpr int kFirstSpanCode = 200;

// Text placements: low nibble 8 starts 15 right of x; high nibble 1 above,
// 2 below the point.
constexpr int kRightOf = 0x08;
constexpr int kAbove = 0x10;
constexpr int kBelow = 0x20;

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

int pileCount() { return std::clamp(g_ShapeData.pileCount, 0, kMaxPiles); }
int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }
double pile(int i) { return g_ShapeData.pilePos[i]; }
double firstGirder() { return girderCount() > 0 ? g_ShapeData.girderPos[0] : 0.0; }
double lastGirder() { return girderCount() > 0 ? g_ShapeData.girderPos[girderCount() - 1] : 0.0; }

double largestGirder() {
    const int g = girderCount();
    if (g == 0)
        return 0.0;
    return *std::max_element(g_ShapeData.girderPos, g_ShapeData.girderPos + g);
}

int boundedLoads(int loadCount) { return std::clamp(loadCount, 0, kForceRowCapacity); }

std::string valueText(double v) {
    return g_UnitSystem == 0 ? CDxfDrawing::FormatDxfFixed3(v) : CDxfDrawing::FormatDxfFixed2(v);
}

std::string positionText(double x) { return CDxfDrawing::FormatDxfValue("Xmax ＝ %.2lf", x); }

void text(CDxfDrawing& d, int x, int y, std::string_view s, int align) {
    DxfPoint end{};
    d.DrawDxfText(end, x, y, s, align, 0);
}

// ---------------------------------------------------------------------------
// The loading figure

struct SupportBeam {
    int code = kFirstSpanCode;
    int n = 0;
    double spans[kMaxPiles] = {};
    int openRightEnd = 1;
    bool loaded = true;
};

// Spans are counted from the left end of the girder support; with a left
// overhang, span 0 is that overhang.
SupportBeam supportBeam(int k) {
    SupportBeam b;
    const int n = pileCount();
    const bool overhangBeam = GetDesignSelector(1) == 1;
    const double G = largestGirder();
    const bool firstPileInside = n > 0 && CompareTol(pile(0), 0.0) > 0;
    const auto set = [&b](int code, std::initializer_list<double> spans, int openRightEnd) {
        b.code = code;
        b.n = 0;
        for (double s : spans)
            b.spans[b.n++] = s;
        b.openRightEnd = openRightEnd;
    };
    if (n >= 1 && k == 0 && firstPileInside) {
        if (overhangBeam && n >= 2)
            set(kLeftOverhang, {pile(0) - firstGirder(), pile(1) - pile(0)}, 1);
        else if (!overhangBeam)
            set(kLeftCantilever, {pile(0) - firstGirder()}, 0);
        else
            b.n = 0;
    } else if (n >= 1 && (k == n || (k == n - 1 && pile(n - 1) < G && !firstPileInside))) {
        if (overhangBeam && n >= 2)
            set(kRightOverhang, {pile(n - 1) - pile(n - 2), G - pile(n - 1)}, 1);
        else if (!overhangBeam)
            set(kRightCantilever, {G - pile(n - 1)}, 0);
        else
            b.n = 0;
    } else if (!firstPileInside && k >= 0 && k + 1 < n) {
        set(kFirstSpanCode + k, {pile(k + 1) - pile(k)}, 1);
    } else if (firstPileInside && k >= 1 && k < n) {
        set(kFirstSpanCode - 1 + k, {pile(k) - pile(k - 1)}, 1);
    } else {
        b.n = 0;
    }
    if (b.n > 0)
        return b;
    // A span the piles do not have: the girder support over all piles,
    // without loads.
    b = SupportBeam{};
    b.loaded = false;
    for (int i = 0; i + 1 < n; ++i)
        b.spans[b.n++] = pile(i + 1) - pile(i);
    return b;
}

// ---------------------------------------------------------------------------
// The section-force diagram

struct Load {
    double x;
    double P;
    double part;   // the load's part of the force; 0 for a support
};

struct Diagram {
    CDxfDrawing& d;
    double kx;     // drawing units per m
    double C;      // the extreme value: the sum of the loads' parts
    double L;      // length of the model, m
    double xAtRunningMax;  // position of the load where the running larger part last changed
    const Load* loads;
    int count;

    int X(double x) const { return kFrameLeft + static_cast<int>(kx * x); }
    // Scale of the ordinates: h for |C|; nothing when C is zero.
    double ky(int h) const { return IsNonZero(C) ? h / std::fabs(C) : 0.0; }
    int Y(int base, int h, double value) const { return base + static_cast<int>(ky(h) * value); }
};

void xAxis(CDxfDrawing& d, int base) {
    const int right = kFrameRight + kAxisOvershoot;
    d.DrawDxfLine(right, base, kFrameLeft, base);
    d.DrawDxfArrowHead(right, base, 3);
    text(d, right, base, "＋", kRightOf);
}

// The y axis from..to with its arrowhead (and sign) at the head end.
void yAxis(CDxfDrawing& d, int tail, int head, int headType, std::string_view sign, int signAlign) {
    d.DrawDxfLine(kFrameLeft, tail, kFrameLeft, head);
    d.DrawDxfArrowHead(kFrameLeft, head, headType);
    text(d, kFrameLeft, head, sign, signAlign);
}

void DrawCantileverMoment(const Diagram& g) {
    constexpr int base = 270, h = 150;
    CDxfDrawing& d = g.d;
    xAxis(d, base);
    yAxis(d, base, base + h, 1, "－", kAbove);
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
            d.DrawDxfLine(px, py, x, y);
            px = x;
            py = y;
        }
        d.DrawDxfLine(px, py, kFrameRight, top);
    }
    d.DrawDxfLine(kFrameRight, base, kFrameRight, top);
    text(d, kFrameRight, base, positionText(g.L), kBelow);
    text(d, kFrameRight, top, valueText(g.C), kAbove | kRightOf);
}

void DrawCantileverShear(const Diagram& g) {
    constexpr int base = 450, h = 150;
    CDxfDrawing& d = g.d;
    xAxis(d, base);
    yAxis(d, base, 270, 0, "－", kBelow);
    int px = kFrameLeft;
    int py = base;
    double sum = 0.0;
    for (int t = 0; t < g.count; ++t) {
        const int x = g.X(g.loads[t].x);
        if (x != px)
            d.DrawDxfLine(px, py, x, py);
        px = x;
        sum += g.loads[t].P;
        if (CompareTol(g.loads[t].x, g.L) == 0)
            continue;
        const int y = base - static_cast<int>(g.ky(h) * sum);
        d.DrawDxfLine(px, py, px, y);
        py = y;
    }
    if (px != kFrameRight)
        d.DrawDxfLine(px, py, kFrameRight, py);
    const int bottom = IsNonZero(g.C) ? base - h : base;
    d.DrawDxfLine(kFrameRight, base, kFrameRight, bottom);
    text(d, kFrameRight, base, positionText(g.L), kAbove);
    text(d, kFrameRight, bottom, valueText(g.C), kBelow | kRightOf);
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
    const int lineSide = downward ? kBelow : kAbove;
    const int otherSide = downward ? kAbove : kBelow;
    g.d.DrawDxfLine(x, base, x, end);
    text(g.d, x, base, positionText(e.x), positionOnLineSide ? lineSide : otherSide);
    text(g.d, x, end, valueText(e.value), (positionOnLineSide ? otherSide : lineSide) | kRightOf);
}

void DrawOverhangMoment(const Diagram& g) {
    constexpr int base = 350, h = 100;
    CDxfDrawing& d = g.d;
    xAxis(d, base);
    yAxis(d, base + h, base - h, 0, "＋", kBelow);
    double M[kForceRowCapacity + 2] = {};
    double xs[kForceRowCapacity + 2] = {};
    int px = kFrameLeft;
    int py = base;
    for (int t = 0; t < g.count; ++t) {
        double m = 0.0;
        for (int j = 0; j < t; ++j)
            m -= (g.loads[t].x - g.loads[j].x) * g.loads[j].P;
        M[t] = m;
        xs[t] = g.loads[t].x;
        const int x = g.X(g.loads[t].x);
        const int y = base - static_cast<int>(g.ky(h) * m);
        d.DrawDxfLine(px, py, x, y);
        px = x;
        py = y;
    }
    d.DrawDxfLine(px, py, kFrameRight, base);
    markExtreme(g, base, pickExtreme(M, xs, g.count), false);
}

void DrawOverhangShear(const Diagram& g) {
    constexpr int base = 350, h = 100;
    CDxfDrawing& d = g.d;
    xAxis(d, base);
    yAxis(d, base - h, base + h, 1, "＋", kAbove);
    double S[kForceRowCapacity + 2] = {};
    double xs[kForceRowCapacity + 2] = {};
    if (g.count > 0) {
        int px = g.X(g.loads[0].x);
        int py = base;
        double sum = 0.0;
        for (int t = 0; t < g.count; ++t) {
            const int x = g.X(g.loads[t].x);
            if (x != px)
                d.DrawDxfLine(px, py, x, py);
            px = x;
            sum += g.loads[t].P;
            S[t] = -sum;
            xs[t] = g.loads[t].x;
            const bool atEnd = CompareTol(g.loads[t].x, g.L) == 0;
            const bool sharedWithNext = t + 1 < g.count && CompareTol(g.loads[t].x, g.loads[t + 1].x) == 0;
            if (atEnd || sharedWithNext)
                continue;
            const int y = base - static_cast<int>(g.ky(h) * S[t]);
            d.DrawDxfLine(px, py, px, y);
            py = y;
        }
        d.DrawDxfLine(px, py, kFrameRight, py);
        d.DrawDxfLine(kFrameRight, py, kFrameRight, base);
    }
    markExtreme(g, base, pickExtreme(S, xs, g.count), true);
}

double leftReaction(const Diagram& g) {
    double moment = 0.0;
    for (int t = 0; t < g.count; ++t)
        moment += (g.L - g.loads[t].x) * g.loads[t].P;
    return SafeDivide(moment, g.L);
}

void DrawSpanMoment(const Diagram& g) {
    constexpr int base = 450, h = 180;
    CDxfDrawing& d = g.d;
    xAxis(d, base);
    yAxis(d, base, 220, 0, "＋", kBelow);
    const double R = leftReaction(g);
    int px = kFrameLeft;
    int py = base;
    for (int t = 0; t < g.count; ++t) {
        const double x = g.loads[t].x;
        double m = R * x;
        for (int j = 0; j < t; ++j)
            m -= g.loads[j].P * (x - g.loads[j].x);
        const int X = g.X(x);
        const int y = base - static_cast<int>(g.ky(h) * m);
        d.DrawDxfLine(px, py, X, y);
        px = X;
        py = y;
    }
    d.DrawDxfLine(px, py, kFrameRight, base);
    const int x = g.X(g.xAtRunningMax);
    if (g.C > 0.0) {
        d.DrawDxfLine(x, base, x, base - h);
        text(d, x, base, positionText(g.xAtRunningMax), kAbove);
        text(d, x, base - h, valueText(g.C), kRightOf);
    } else {
        DxfPoint end{};
        d.DrawDxfText(end, x, base, positionText(g.xAtRunningMax), kBelow, 0);
        text(d, end.x, base, valueText(g.C), kBelow | kRightOf);
    }
}

void DrawSpanShear(const Diagram& g) {
    constexpr int base = 320, h = 90;
    CDxfDrawing& d = g.d;
    xAxis(d, base);
    yAxis(d, 220, 450, 1, "＋", kAbove);
    const double R = leftReaction(g);
    double sumP = 0.0;
    for (int t = 0; t < g.count; ++t)
        sumP += g.loads[t].P;
    const double right = sumP - R;
    const double start = g.count > 0 && CompareTol(g.loads[0].x, 0.0) == 0 ? R - g.loads[0].P : R;
    int px = kFrameLeft;
    int py = g.Y(base, h, start);
    d.DrawDxfLine(kFrameLeft, base, px, py);
    double sum = 0.0;
    for (int t = 0; t < g.count; ++t) {
        const int x = g.X(g.loads[t].x);
        if (x != px)
            d.DrawDxfLine(px, py, x, py);
        px = x;
        sum += g.loads[t].P;
        double v = R - sum;
        if (CompareTol(g.loads[t].x, g.L) == 0)
            v += right;
        const int y = g.Y(base, h, v);
        if (y != py)
            d.DrawDxfLine(px, py, px, y);
        py = y;
    }
    if (px != kFrameRight)
        d.DrawDxfLine(px, py, kFrameRight, py);
    d.DrawDxfLine(kFrameRight, py, kFrameRight, base);
    // The end whose load has the larger part governs; the last on equal parts.
    double markAt = 0.0;
    if (g.count > 0 && std::fabs(g.loads[g.count - 1].part) >= std::fabs(g.loads[0].part))
        markAt = g.L;
    const int x = g.X(markAt);
    text(d, x, base, positionText(markAt), kAbove);
    text(d, x, g.Y(base, h, g.C), valueText(g.C), kAbove | kRightOf);
}

} // namespace

FigureStatus DrawGirderSupportLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const SGirderSupportCase& data, int spanIndex, int loadCount, int& modelCode) {
    result.assign(folder);
    result.append(fileName);
    const SupportBeam beam = supportBeam(spanIndex);
    const int count = beam.loaded ? boundedLoads(loadCount) : 0;
    SBeamLoad loads[kForceRowCapacity] = {};
    for (int i = 0; i < count; ++i) {
        loads[i].start = std::fabs(data.forceRows[i][0]);
        loads[i].startIntensity = data.forceRows[i][1];
        loads[i].isPoint = 1;
    }

    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, kCanvasRight, kCanvasTop);
    DrawLoadDiagram(d, kLoadArea, beam.code, beam.n, 1, count, beam.spans, loads, 1, 0, beam.openRightEnd, 0);
    modelCode = beam.code;
    return save(d, result);
}

FigureStatus DrawGirderSupportForceDiagram(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SGirderSupportCase& data, int forceKind, int spanIndex,
                                           int loadCount, int beamCode) {
    result.clear();
    const int n = pileCount();
    if (beamCode == kRightOverhang && n < 2)
        return FigureStatus::NothingToDraw;
    result.assign(folder);
    result.append(fileName);

    // The loads in order; the supports of the overhang models join them as
    // loads of the opposite sense.
    const int count = boundedLoads(loadCount);
    Load loads[kForceRowCapacity + 2] = {};
    double sumP = 0.0;
    double C = 0.0;
    double running = 0.0;
    double xAtRunningMax = 0.0;
    for (int i = 0; i < count; ++i) {
        const double* row = data.forceRows[i];
        const double x = std::fabs(row[0]);
        sumP += row[1];
        C += row[2];
        const double picked = PickLargerMagnitude(running, row[2]);
        if (picked != running)
            xAtRunningMax = x;
        running = picked;
    }

    double L = 0.0;
    int points = 0;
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
    const auto copyLoads = [&] {
        for (int i = 0; i < count; ++i)
            loads[points++] = {std::fabs(data.forceRows[i][0]), data.forceRows[i][1], data.forceRows[i][2]};
    };
    enum class Model { Cantilever, Overhang, Span } model = Model::Span;
    if (beamCode == kLeftCantilever || beamCode == kRightCantilever) {
        model = Model::Cantilever;
        if (n > 0)
            L = beamCode == kLeftCantilever ? pile(0) - firstGirder() : lastGirder() - pile(n - 1);
        copyLoads();
    } else if (beamCode == kLeftOverhang) {
        model = Model::Overhang;
        copyLoads();
        if (n >= 2) {
            L = pile(1) - firstGirder();
            const double a = pile(0) - firstGirder();
            const double s = pile(1) - pile(0);
            double moment = 0.0;
            for (int i = 0; i < count; ++i)
                moment += (L - loads[i].x) * loads[i].P;
            insertSupport(a, SafeDivide(moment, s), false);
        }
    } else if (beamCode == kRightOverhang) {
        model = Model::Overhang;
        copyLoads();
        L = lastGirder() - pile(n - 2);
        const double s = pile(n - 1) - pile(n - 2);
        double moment = 0.0;
        for (int i = 0; i < count; ++i)
            moment += (s - loads[i].x) * loads[i].P;
        const double R1 = SafeDivide(moment, s);
        insertSupport(s, sumP - R1, false);
        insertSupport(0.0, R1, true);
    } else {
        copyLoads();
        const bool firstPileInside = n > 0 && pile(0) > 0.0;
        const int left = firstPileInside ? spanIndex - 1 : spanIndex;
        // A span the piles do not have leaves the length at 0.
        if (left >= 0 && left + 1 < n)
            L = pile(left + 1) - pile(left);
    }

    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, kCanvasRight, kCanvasTop);
    if (CompareTol(L, 0.0) > 0) {
        const Diagram g{d, kFrameWidth / L, C, L, xAtRunningMax, loads, points};
        const bool moment = forceKind == 0;
        switch (model) {
        case Model::Cantilever: moment ? DrawCantileverMoment(g) : DrawCantileverShear(g); break;
        case Model::Overhang: moment ? DrawOverhangMoment(g) : DrawOverhangShear(g); break;
        case Model::Span: moment ? DrawSpanMoment(g) : DrawSpanShear(g); break;
        }
    } else {
        // No length to scale by: the axes alone.
        xAxis(d, 350);
        yAxis(d, 250, 450, 1, "＋", kAbove);
    }
    DxfPoint end{};
    d.DrawDxfTextBeside(end, kFrameLeft, kCaptionY, kFrameRight, kCaptionY, "主桁直角方向", kBelow, -1);
    return save(d, result);
}
