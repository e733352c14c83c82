// The section-force curves of one girder-support segment under the
// main-girder reactions: a span between piles, an overhang as a cantilever
// (fixed end drawn on the right) or an overhang with its neighbouring pile
// span as an overhanging beam. The sum of the loads' parts of the extreme
// force sets the vertical scale of every curve.

#include "print/figures/ReactionFigures.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureValueText.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

constexpr int kAbove = 0x10;
constexpr int kBelow = 0x20;
constexpr int kRightOf = 8;
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kRightward = 3;
constexpr int kMaxSupportLoads = kForceRowCapacity;
// Two pile reactions join the loads of an overhanging beam.
constexpr int kMaxOverhangEntries = kMaxSupportLoads + 2;

enum class Drawer { SpanMoment, SpanShear, CantileverMoment, CantileverShear, OverhangMoment, OverhangShear };

// Axis below the rect top, curve height, the vertical arrow (tail and tip
// relative to the axis, + below) with the side of its sign, in mm.
struct DrawerGeometry {
    int axis;
    int height;
    int tail;
    int tip;
    int head;   // arrowhead at the tail: kDown or kUp
    const char* sign;
    int signAnchor;
};
constexpr DrawerGeometry kGeometry[] = {
    {5, 18, 23, 0, kDown, "＋", kBelow},      // span moment
    {18, 9, -13, 10, kUp, "＋", kAbove},      // span shear
    {23, 15, -18, 0, kUp, "－", kAbove},      // cantilever moment
    {5, 15, 18, 0, kDown, "－", kBelow},      // cantilever shear
    {15, 10, 10, -10, kDown, "＋", kBelow},   // overhanging moment
    {15, 10, -10, 10, kUp, "＋", kAbove},     // overhanging shear
};

struct Curve {
    Device& dc;
    CPrintPage& page;
    Rect rect;
    int axis = 0;
    double sx = 0;   // page units per m
    double sv = 0;   // page units per unit of force
    double length = 0;
    double extreme = 0;

    int x(double p) const {
        return rect.left + static_cast<int>(std::clamp(sx * p, 0.0, static_cast<double>(rect.width())));
    }
    // sign +1: positive values down, -1: up; kept inside the rectangle.
    int y(double v, int sign) const {
        const double d = std::clamp(sv * v * sign, static_cast<double>(rect.top - axis),
                                    static_cast<double>(rect.bottom - axis));
        return axis + static_cast<int>(d);
    }
    int mm(int v) const { return page.MmToDeviceY(v); }
    void line(Point a, Point b) { page.DrawLineBetween(dc, a, b); }
    void label(int px, int py, const std::string& text, int anchor) {
        page.PrintMarkupLabelAt(dc, px, py, text.c_str(), anchor, 0);
    }
    void marker(int px, int to) { page.DrawLine(dc, px, axis, px, to); }
};

void drawAxes(Curve& c, const DrawerGeometry& g) {
    const int head = c.rect.right + c.page.MmToDeviceX(5);
    c.page.DrawArrowLine(c.dc, head, c.axis, c.rect.left, c.axis, kRightward);
    c.page.PrintLabelAt(c.dc, head, c.axis, "＋", kRightOf, 0);
    const int tail = c.axis + c.mm(g.tail);
    c.page.DrawArrowLine(c.dc, c.rect.left, tail, c.rect.left, c.axis + c.mm(g.tip), g.head);
    c.page.PrintLabelAt(c.dc, c.rect.left, tail, g.sign, g.signAnchor, 0);
}

struct Entry {
    double pos;
    double val;
};

// The simple span: R from the loads' moments about the right pile.
double leftReaction(const double (*loads)[3], int count, double L) {
    double m = 0;
    for (int i = 0; i < count; ++i)
        m += (L - loads[i][0]) * loads[i][1];
    return SafeDivide(m, L);
}

void spanMoment(Curve& c, const double (*loads)[3], int count, double largestAt) {
    const double R = leftReaction(loads, count, c.length);
    Point from{c.rect.left, c.axis};
    for (int i = 0; i < count; ++i) {
        const Point to{c.x(loads[i][0]), c.y(MomentAtPosition(loads[i][0], R, loads, count), 1)};
        c.line(from, to);
        from = to;
    }
    c.line(from, {c.rect.right, c.axis});
    const int x = c.x(largestAt);
    // An extreme of 0 is labelled as a positive one.
    const bool positive = c.extreme >= 0;
    const int end = c.axis + c.mm(18) * (positive ? 1 : -1);
    c.marker(x, end);
    c.label(x, c.axis, MaxPositionText(largestAt), positive ? kAbove : kBelow);
    c.label(x, end, FigureValueText(c.extreme), positive ? kBelow | kRightOf : kAbove | kRightOf);
}

void spanShear(Curve& c, const double (*loads)[3], int count, double sumP) {
    const double L = c.length;
    const double R = leftReaction(loads, count, L);
    const double RB = sumP - R;
    double level = R;
    if (count > 0 && CompareTol(loads[0][0], 0.0) == 0)
        level = R - loads[0][1];
    Point at{c.rect.left, c.y(level, -1)};
    c.line({c.rect.left, c.axis}, at);
    for (int i = 0; i < count; ++i) {
        const Point across{c.x(loads[i][0]), at.y};
        c.line(at, across);
        double s = ShearAtPosition(loads[i][0], R, loads, count);
        if (CompareTol(loads[i][0], L) == 0)
            s += RB;   // the right pile's reaction closes the line
        at = {across.x, c.y(s, -1)};
        c.line(across, at);
    }
    c.line(at, {c.rect.right, at.y});
    c.line({c.rect.right, at.y}, {c.rect.right, c.axis});
    const bool atEnd = count == 0 || std::fabs(loads[0][2]) <= std::fabs(loads[count - 1][2]);
    const double where = atEnd ? L : 0.0;
    const int x = c.x(where);
    c.label(x, c.axis, MaxPositionText(where), kAbove);
    c.label(x, c.y(c.extreme, -1), FigureValueText(c.extreme), kAbove | kRightOf);
}

void cantileverMoment(Curve& c, const double (*loads)[3], int count) {
    if (count > 0) {
        Point from{c.x(std::fabs(loads[0][0])), c.axis};
        for (int i = 1; i < count; ++i) {
            const double xi = std::fabs(loads[i][0]);
            double m = 0;
            for (int j = 0; j < i; ++j)
                m -= (xi - std::fabs(loads[j][0])) * loads[j][1];
            const Point to{c.x(xi), c.y(m, 1)};
            c.line(from, to);
            from = to;
        }
        c.line(from, {c.rect.right, c.axis - c.mm(15)});
    }
    const int end = c.axis - c.mm(15);
    c.marker(c.rect.right, end);
    c.label(c.rect.right, c.axis, MaxPositionText(c.length), kBelow);
    c.label(c.rect.right, end, FigureValueText(c.extreme), kAbove | kRightOf);
}

void cantileverShear(Curve& c, const double (*loads)[3], int count) {
    if (count > 0) {
        Point at{c.x(std::fabs(loads[0][0])), c.axis};
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const double xi = std::fabs(loads[i][0]);
            sum += loads[i][1];
            if (i > 0) {
                const Point across{c.x(xi), at.y};
                c.line(at, across);
                at = across;
            }
            if (CompareTol(xi, c.length) != 0) {
                const Point to{at.x, c.y(sum, 1)};
                c.line(at, to);
                at = to;
            }
        }
        c.line(at, {c.rect.right, at.y});
    }
    const int end = c.axis + c.mm(15);
    c.marker(c.rect.right, end);
    c.label(c.rect.right, c.axis, MaxPositionText(c.length), kAbove);
    c.label(c.rect.right, end, FigureValueText(c.extreme), kBelow | kRightOf);
}

// The loads of an overhanging beam with the pile reactions as negative
// entries; 0 entries when the shape gives no second pile.
int overhangEntries(int supportCase, const double (*loads)[3], int count, std::array<Entry, kMaxOverhangEntries>& out) {
    const SShapeData& s = g_ShapeData;
    const int piles = std::clamp(s.pileCount, 0, kMaxPiles);
    const int girders = std::clamp(s.girderCount, 0, kMaxGirders);
    if (piles < 2 || girders < 1)
        return 0;
    double sumP = 0;
    for (int i = 0; i < count; ++i)
        sumP += loads[i][1];
    double a = 0;
    Entry first{};
    Entry inserted{};
    bool leading = false;
    if (supportCase == 304) {
        const double T = s.pilePos[1] - s.girderPos[0];
        a = s.pilePos[0] - s.girderPos[0];
        double m = 0;
        for (int i = 0; i < count; ++i)
            m += (T - std::fabs(loads[i][0])) * loads[i][1];
        inserted = {a, -SafeDivide(m, s.pilePos[1] - s.pilePos[0])};
    } else {
        a = s.pilePos[piles - 1] - s.pilePos[piles - 2];
        double m = 0;
        for (int i = 0; i < count; ++i)
            m += (a - std::fabs(loads[i][0])) * loads[i][1];
        const double RA = SafeDivide(m, a);
        first = {0.0, -RA};
        inserted = {a, -(sumP - RA)};
        leading = true;
    }
    int n = 0;
    if (leading)
        out[static_cast<size_t>(n++)] = first;
    bool placed = false;
    for (int i = 0; i < count; ++i) {
        const double xi = std::fabs(loads[i][0]);
        if (!placed && xi > a) {
            out[static_cast<size_t>(n++)] = inserted;
            placed = true;
        }
        out[static_cast<size_t>(n++)] = {xi, loads[i][1]};
    }
    if (!placed)
        out[static_cast<size_t>(n++)] = inserted;
    return n;
}

struct Extremes {
    double positive = 0, positiveAt = 0, negative = 0, negativeAt = 0;
    void meet(double v, double at) {
        if (v > positive) {
            positive = v;
            positiveAt = at;
        }
        if (v < negative) {
            negative = v;
            negativeAt = at;
        }
    }
    bool positiveWins() const { return std::fabs(positive) >= std::fabs(negative); }
};

void overhangMoment(Curve& c, const std::array<Entry, kMaxOverhangEntries>& e, int n) {
    Extremes ex;
    Point from{c.rect.left, c.axis};
    for (int i = 1; i < n; ++i) {
        double m = 0;
        for (int j = 0; j < i; ++j)
            m -= (e[static_cast<size_t>(i)].pos - e[static_cast<size_t>(j)].pos) * e[static_cast<size_t>(j)].val;
        ex.meet(m, e[static_cast<size_t>(i)].pos);
        const Point to{c.x(e[static_cast<size_t>(i)].pos), c.y(m, 1)};
        c.line(from, to);
        from = to;
    }
    c.line(from, {c.rect.right, c.axis});
    const bool positive = ex.positiveWins();
    const double at = positive ? ex.positiveAt : ex.negativeAt;
    const int x = c.x(at);
    const int end = c.axis + c.mm(10) * (positive ? 1 : -1);
    c.marker(x, end);
    c.label(x, c.axis, MaxPositionText(at), positive ? kAbove : kBelow);
    c.label(x, end, FigureValueText(c.extreme), positive ? kBelow | kRightOf : kAbove | kRightOf);
}

void overhangShear(Curve& c, const std::array<Entry, kMaxOverhangEntries>& e, int n) {
    Extremes ex;
    if (n > 0) {
        Point at{c.x(e[0].pos), c.axis};
        double s = 0;
        for (int i = 0; i < n; ++i) {
            const Entry& en = e[static_cast<size_t>(i)];
            s -= en.val;
            if (i > 0) {
                const Point across{c.x(en.pos), at.y};
                c.line(at, across);
                at = across;
            }
            // Entries at one position make one step.
            const bool sharesNext = i + 1 < n && CompareTol(e[static_cast<size_t>(i + 1)].pos, en.pos) == 0;
            if (CompareTol(en.pos, c.length) == 0 || sharesNext)
                continue;
            ex.meet(s, en.pos);
            const Point to{at.x, c.y(s, -1)};
            c.line(at, to);
            at = to;
        }
        c.line(at, {c.rect.right, at.y});
        c.line({c.rect.right, at.y}, {c.rect.right, c.axis});
    }
    const bool positive = ex.positiveWins();
    const double at = positive ? ex.positiveAt : ex.negativeAt;
    const int x = c.x(at);
    const int end = c.axis + c.mm(10) * (positive ? -1 : 1);
    c.marker(x, end);
    c.label(x, c.axis, MaxPositionText(at), positive ? kBelow : kAbove);
    c.label(x, end, FigureValueText(c.extreme), positive ? kAbove | kRightOf : kBelow | kRightOf);
}

Drawer drawerFor(int supportCase, int effect) {
    const bool shear = effect != 0;
    if (supportCase == 300 || supportCase == 303)
        return shear ? Drawer::CantileverShear : Drawer::CantileverMoment;
    if (supportCase == 304 || supportCase == 305)
        return shear ? Drawer::OverhangShear : Drawer::OverhangMoment;
    return shear ? Drawer::SpanShear : Drawer::SpanMoment;
}

void paintCurve(Device& dc, CPrintPage& page, Rect rect, Drawer drawer, const double (*loads)[3], int count,
                double length, int supportCase) {
    const DrawerGeometry& g = kGeometry[static_cast<int>(drawer)];
    Curve c{dc, page, rect};
    c.axis = rect.top + page.MmToDeviceY(g.axis);
    drawAxes(c, g);
    count = std::clamp(count, 0, kMaxSupportLoads);
    if (!(length > 0) || loads == nullptr)
        return;   // no length: the axes only
    double sumP = 0, sumV = 0, largestV = 0, largestAt = 0;
    for (int i = 0; i < count; ++i) {
        sumP += loads[i][1];
        sumV += loads[i][2];
        if (i == 0 || std::fabs(loads[i][2]) > std::fabs(largestV)) {
            largestV = loads[i][2];
            largestAt = loads[i][0];
        }
    }
    c.length = length;
    c.extreme = sumV;
    c.sx = rect.width() / length;
    c.sv = std::fabs(sumV) > 0 ? page.MmToDeviceY(g.height) / std::fabs(sumV) : 0.0;
    std::array<Entry, kMaxOverhangEntries> entries{};
    switch (drawer) {
    case Drawer::SpanMoment: spanMoment(c, loads, count, largestAt); break;
    case Drawer::SpanShear: spanShear(c, loads, count, sumP); break;
    case Drawer::CantileverMoment: cantileverMoment(c, loads, count); break;
    case Drawer::CantileverShear: cantileverShear(c, loads, count); break;
    case Drawer::OverhangMoment:
    case Drawer::OverhangShear: {
        const int n = overhangEntries(supportCase, loads, count, entries);
        if (n == 0)
            return;
        if (drawer == Drawer::OverhangMoment)
            overhangMoment(c, entries, n);
        else
            overhangShear(c, entries, n);
        break;
    }
    }
}

} // namespace

void PaintSupportSpanMomentCurve(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int count, double length,
                                int supportCase) {
    paintCurve(dc, page, rect, Drawer::SpanMoment, loads, count, length, supportCase);
}

void PaintSupportSpanShearCurve(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int count, double length,
                               int supportCase) {
    paintCurve(dc, page, rect, Drawer::SpanShear, loads, count, length, supportCase);
}

void PaintSupportCantileverMomentCurve(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int count, double length,
                                      int supportCase) {
    paintCurve(dc, page, rect, Drawer::CantileverMoment, loads, count, length, supportCase);
}

void PaintSupportCantileverShearCurve(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int count, double length,
                                     int supportCase) {
    paintCurve(dc, page, rect, Drawer::CantileverShear, loads, count, length, supportCase);
}

void PaintSupportOverhangMomentCurve(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int count, double length,
                                    int supportCase) {
    paintCurve(dc, page, rect, Drawer::OverhangMoment, loads, count, length, supportCase);
}

void PaintSupportOverhangShearCurve(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int count, double length,
                                   int supportCase) {
    paintCurve(dc, page, rect, Drawer::OverhangShear, loads, count, length, supportCase);
}

void PaintGirderSupportSectionForce(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int effect,
                                    int segment, int count, int supportCase) {
    int computed = 0;
    double spans[2] = {};
    int spanCount = 0;
    int wall = 0;
    // The case must be the one the segment gives: another would read the
    // loads against the wrong piles.
    if (!GirderSupportSegment(segment, &computed, spans, &spanCount, &wall) || computed != supportCase)
        return;
    paintCurve(dc, page, rect, drawerFor(supportCase, effect), loads, count, SumSpanLengths(spans, spanCount),
               supportCase);
}
