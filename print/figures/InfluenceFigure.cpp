// Influence lines of support reactions under the printed beam figures: the
// simple line of one or two spans, and the line along the main girder chosen
// by the girder influence code (arrangement x 100 + the engine's case).

#include "print/figures/BeamFigure.h"

#include "content/figures/InfluenceOrdinate.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using halvane::draw::Device;
using halvane::draw::Point;

namespace {

constexpr int kLabelAnchor = 0x12;
constexpr int kRectLeft = -1;
constexpr int kRectRight = -2;

// Points of an outline: x_i on the base line (0..4), x_i + H (10..14),
// x_i + yL (20..24), x_i + yR (30..34), and the named points below.
enum : int { kLeft = 100, kRight, kApex, kApexBase };
constexpr int kH = 10;
constexpr int kYL = 20;
constexpr int kYR = 30;

enum class When : int { Always, OverhangRight, NoOverhangRight };

struct Segment {
    int from = 0;
    int to = 0;
    When when = When::Always;
};

struct Pair {
    int zero = -1;   // cumulative length index S0..S4; -1: no rule
    int unit = -1;
};

// One influence code: where the apex is, the rule (one pair, or a pair left
// and right of the apex), whether it is clamped, the ordinates yL (the left
// rule at 0) and yR (the right rule at S[yRAt]) the outline uses.
struct GirderLine {
    int code;
    int apex;          // support index, or kRectLeft / kRectRight
    Pair left;
    Pair right;        // zero -1: the left pair on both sides
    int clamp;
    int yLAtZero;
    int yRAt;          // -1: none
    std::array<Segment, 5> outline;
};

constexpr Segment V{kApexBase, kApex};

constexpr GirderLine kGirderLines[] = {
    {101, 1, {2, 1}, {}, 1, 0, -1, {V, {kApex, 2}}},
    {201, 1, {2, 1}, {}, 1, 0, -1, {V, {kApex, 2}}},
    {102, 1, {2, 1}, {}, 1, 0, -1, {{{kLeft, kH + 0}, {kH + 0, kH + 1}, V, {kApex, 2}}}},
    {202, 1, {2, 1}, {}, 1, 0, -1, {{{kLeft, kH + 0}, {kH + 0, kH + 1}, V, {kApex, 2}}}},
    {104, 1, {2, 1}, {}, 0, 1, -1, {{{kLeft, kYL + 0}, {kYL + 0, 2}, V}}},
    {204, 1, {2, 1}, {}, 0, 1, -1, {{{kLeft, kYL + 0}, {kYL + 0, 2}, V}}},
    {105, 2, {1, 2}, {3, 2}, 0, 0, -1, {{{1, kApex}, V, {kApex, 3}}}},
    {205, 2, {1, 2}, {3, 2}, 0, 0, -1, {{{1, kApex}, V, {kApex, 3}}}},
    {106, 3, {2, 3}, {}, 0, 0, 4, {{{2, kYR + 4}, V, {4, kYR + 4}}}},
    {109, 2, {1, 2}, {3, 2}, 0, 1, 4, {{{kLeft, kYL + 0}, {kYL + 0, kApex}, V, {kApex, kYR + 4}, {4, kYR + 4}}}},
    {111, 3, {2, 3}, {}, 1, 0, -1, {{{2, kApex}, V}}},
    {112, 3, {2, 3}, {}, 1, 0, -1, {{{2, kApex}, V, {kApex, kH + 4}, {kH + 4, kRight}}}},
    {208, 2, {1, 2}, {3, 2}, 0, 1, -1, {{{kLeft, kYL + 0}, {kYL + 0, kApex}, V, {kApex, 3}}}},
    {211, 3, {2, 3}, {}, 0, 0, -1, {{{2, kApex}, {kRight, kApex}}}},
    {301, 0, {1, 0}, {}, 0, 0, -1, {{{kLeft, kApex}, {kApex, 1}}}},
    {305, 1, {0, 1}, {2, 1}, 0, 0, -1, {{{kLeft, kApex}, V, {kApex, 2}}}},
    {306, 2, {1, 2}, {}, 0, 0, 3, {{{1, kYR + 3}, V, {3, kYR + 3}}}},
    {310, 1, {0, 1}, {2, 1}, 0, 0, 3, {{{kLeft, kApex}, V, {kApex, kYR + 3}, {3, kYR + 3}}}},
    {311, 2, {1, 2}, {}, 1, 0, -1, {{{1, kApex}, V}}},
    {312, 2, {1, 2}, {}, 1, 0, -1, {{{1, kApex}, V, {kApex, kH + 3}, {kH + 3, kRight}}}},
    {401, 1, {2, 1}, {}, 1, 0, -1, {{V, {kRight, kApex}}}},
    {402, 1, {2, 1}, {}, 1, 0, -1,
     {{{kLeft, kH + 0}, {kH + 0, kH + 1}, V, {kApex, kRight, When::NoOverhangRight}, {kApex, 2, When::OverhangRight}}}},
    {404, 1, {2, 1}, {}, 0, 1, -1,
     {{{kLeft, kYL + 0}, {kYL + 0, kRight, When::NoOverhangRight}, {kYL + 0, 2, When::OverhangRight}, V}}},
    {406, 2, {1, 2}, {}, 0, 0, 3, {{{1, kYR + 3}, V, {3, kYR + 3}}}},
    {407, 2, {1, 2}, {}, 0, 1, -1, {{{kLeft, kYL + 0}, {kYL + 0, kApex}, {kApex, kRight}}}},
    {411, 2, {1, 2}, {}, 0, 0, -1, {{{1, kApex}, {kRight, kApex}}}},
    {412, 2, {1, 2}, {}, 1, 0, -1, {{{1, kApex}, V, {kApex, kH + 3}, {kH + 3, kRight}}}},
    {501, 0, {1, 0}, {}, 0, 0, -1, {{{kLeft, kApex}, {kApex, 1}}}},
    {601, 0, {1, 0}, {}, 0, 0, -1, {{{kLeft, kApex}, {kApex, 1}}}},
    {503, 0, {1, 0}, {}, 0, 0, 2, {{{kLeft, kApex}, {kApex, kYR + 2}, {kYR + 2, kRight}}}},
    {506, 1, {0, 1}, {}, 0, 0, 2, {{{kLeft, kYR + 2}, V, {kYR + 2, kRight}}}},
    {511, 1, {0, 1}, {}, 1, 0, -1, {{{kLeft, kApex}, V}}},
    {512, 1, {0, 1}, {}, 1, 0, -1, {{{kLeft, kApex}, V, {kApex, kH + 2}, {kH + 2, kRight}}}},
    {605, 1, {0, 1}, {2, 1}, 0, 0, -1, {{{kLeft, kApex}, V, {kRight, kApex}}}},
    {611, 2, {1, 2}, {}, 0, 0, -1, {{{kRight, kApex}, {kApex, 1}}}},
    {701, kRectLeft, {1, 0}, {}, 0, 0, -1, {{{kLeft, kApex}, {kRight, kApex}}}},
    {711, kRectRight, {0, 1}, {}, 0, 0, -1, {{{kLeft, kApex}, {kRight, kApex}}}},
};

const GirderLine* findLine(int code) {
    for (const GirderLine& l : kGirderLines)
        if (l.code == code)
            return &l;
    return nullptr;
}

struct Frame {
    int n;
    const int* x;     // n + 1 supports
    Point left;
    Point right;
    int yb;
    int H;
    int apexX;
};

// The position of mark k: the lengths of the marks before it, added up.
double markPosition(const SLoadMark* marks, int k) {
    double p = 0;
    for (int i = 0; i < k; ++i) {
        const double l = ReadProfileLength(marks[i].length);
        if (IsNonZero(l))
            p += l;
    }
    return p;
}

// Step 2 and 3 of both lines: each load mark's stroke and ordinate, then the
// apex's "1.000" unless a mark stands next to it.
template <typename Rule>
void drawOrdinates(Device& dc, CPrintPage& page, const Frame& f, const SLoadMark* marks, int count, Rule rule) {
    const int near = page.MmToDeviceXReal(2.5);
    bool suppressed = false;
    for (int k = 0; k < count; ++k) {
        if (marks[k].kind == kProfileGap || marks[k].x == f.apexX)
            continue;
        if (std::abs(marks[k].x - f.apexX) <= near)
            suppressed = true;
        const double y = rule(markPosition(marks, k), marks[k].x);
        if (!IsNonZero(y))
            continue;
        page.DrawLine(dc, marks[k].x, f.yb, marks[k].x, f.yb + static_cast<int>(f.H * y));
        page.PrintLabelAt(dc, marks[k].x, f.yb, CPrintPage::FormatPrintFixed3(y), kLabelAnchor, 1);
    }
    if (!suppressed)
        page.PrintLabelAt(dc, f.apexX, f.yb, "1.000", kLabelAnchor, 1);
}

Frame frameOf(CPrintPage& page, int n, const int* supportX, Point left, Point right) {
    return Frame{n, supportX, {left.x, left.y}, {right.x, right.y}, left.y + page.MmToDeviceY(10),
                 page.MmToDeviceY(15), left.x};
}

} // namespace

int GirderSpanArrangement(const int* present) {
    const bool Ll = present[0] != 0, L = present[1] != 0, Ln = present[2] != 0, Lr = present[3] != 0;
    if (Ll && L && Ln && Lr)
        return 1;
    if (Ll && L && Ln)
        return 2;
    if (Lr && L && Ln)
        return 3;
    if (Ll && L)
        return 4;
    if (Lr && (L || Ln))
        return 5;
    if (L && Ln)
        return 6;
    if (L)
        return 7;
    return 0;
}

void PaintSimpleReactionInfluence(Device& dc, CPrintPage& page, int unitSupport, int n, const int* supportX,
                                  Point beamLeft, Point beamRight, const SLoadMark* marks, int markCount,
                                  const double* spans) {
    Frame f = frameOf(page, n, supportX, beamLeft, beamRight);
    page.DrawLine(dc, f.left.x, f.yb, f.right.x, f.yb);
    if ((n != 1 && n != 2) || supportX == nullptr || spans == nullptr)
        return;
    f.apexX = n == 1 && unitSupport == 0 ? supportX[0] : supportX[1];
    const int apexY = f.yb + f.H;
    page.DrawLine(dc, f.apexX, f.yb, f.apexX, apexY);
    page.DrawLine(dc, f.left.x, f.yb, f.apexX, apexY);
    page.DrawLine(dc, f.right.x, f.yb, f.apexX, apexY);
    const double total = n == 1 ? spans[0] : spans[0] + spans[1];
    const double last = spans[n - 1];
    drawOrdinates(dc, page, f, marks, markCount, [&](double p, int x) {
        return x < f.apexX ? SafeDivide(p, spans[0]) : SafeDivide(total - p, last);
    });
}

void PaintGirderInfluence(Device& dc, CPrintPage& page, int n, const int* supportX, Point beamLeft,
                          Point beamRight, const SLoadMark* marks, int markCount, const double* spans, int code) {
    Frame f = frameOf(page, n, supportX, beamLeft, beamRight);
    page.DrawLine(dc, f.left.x, f.yb, f.right.x, f.yb);
    const GirderLine* line = findLine(code);
    if (line == nullptr || supportX == nullptr || spans == nullptr || n < 1)
        return;
    // Supports past the beam's last would be read outside its list.
    auto supportOk = [n](int i) { return i >= 0 && i <= n; };
    if (line->apex >= 0 && !supportOk(line->apex))
        return;
    f.apexX = line->apex == kRectLeft ? f.left.x : line->apex == kRectRight ? f.right.x : supportX[line->apex];

    double S[5] = {};
    for (int i = 1; i < 5; ++i)
        S[i] = S[i - 1] + (i - 1 < n ? spans[i - 1] : 0.0);
    auto ordinate = [&](const Pair& p, double position) {
        return InfluenceOrdinate(S[p.zero], S[p.unit], position, line->clamp);
    };
    const Pair& rightPair = line->right.zero >= 0 ? line->right : line->left;
    const double yL = line->yLAtZero ? ordinate(line->left, 0.0) : 0.0;
    const double yR = line->yRAt >= 0 ? ordinate(rightPair, S[line->yRAt]) : 0.0;

    const bool overhangRight = g_ShapeData.overhangRight >= 1e-10 && g_CalcConditions.considerAdjacentSpan != 0;
    auto point = [&](int ref, Point& out) {
        if (ref == kLeft) out = {f.left.x, f.yb};
        else if (ref == kRight) out = {f.right.x, f.yb};
        else if (ref == kApex) out = {f.apexX, f.yb + f.H};
        else if (ref == kApexBase) out = {f.apexX, f.yb};
        else {
            const int i = ref % 10;
            if (!supportOk(i))
                return false;
            const int band = ref / 10;
            const double y = band == 1 ? 1.0 : band == 2 ? yL : band == 3 ? yR : 0.0;
            out = {supportX[i], f.yb + static_cast<int>(f.H * y)};
        }
        return true;
    };
    for (const Segment& s : line->outline) {
        if (s.from == 0 && s.to == 0)
            break;
        if ((s.when == When::OverhangRight && !overhangRight) || (s.when == When::NoOverhangRight && overhangRight))
            continue;
        Point a, b;
        if (point(s.from, a) && point(s.to, b))
            page.DrawLineBetween(dc, a, b);
    }
    drawOrdinates(dc, page, f, marks, markCount, [&](double p, int x) {
        return ordinate(x < f.apexX ? line->left : rightPair, p);
    });
}
