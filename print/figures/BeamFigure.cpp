#include "print/figures/BeamFigure.h"

#include "content/figures/InfluenceOrdinate.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/figures/FigureValueText.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

constexpr halvane::draw::Colour kWhite = halvane::draw::rgb(255, 255, 255);
constexpr int kAnchorLeft = 1;
constexpr int kAnchorRight = 8;
constexpr int kAnchorAbove = 0x10;
constexpr int kAnchorBelow = 0x20;
constexpr int kDownward = 0;

// Circled girder numbers; a number past the table is written in digits.
std::string circled(int n) {
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                           "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
    return n >= 1 && n <= 20 ? kCircled[n - 1] : std::to_string(n);
}

struct BeamLayout {
    int n = 0;
    std::array<int, kMaxFigureSpans + 1> x{};
    int y = 0;
    double total = 0;
    double sx = 0;
};

bool layOut(CPrintPage& page, Rect rect, int n, const double* spans, BeamLayout& b) {
    if (spans == nullptr || n < 1 || n > kMaxFigureSpans)
        return false;
    b.total = SumSpanLengths(spans, n);
    if (!(b.total > 0) || rect.width() <= 0)
        return false;
    b.n = n;
    b.y = rect.bottom - page.MmToDeviceY(5);
    b.sx = rect.width() / b.total;
    b.x[0] = rect.left;
    for (int i = 1; i < n; ++i)
        b.x[static_cast<size_t>(i)] = b.x[static_cast<size_t>(i - 1)] + static_cast<int>(b.sx * spans[i - 1]);
    b.x[static_cast<size_t>(n)] = rect.right;
    return true;
}

void drawWall(Device& dc, CPrintPage& page, Rect rect) {
    // A fixed end: black forward-diagonal hatching over a 5 mm strip.
    const int w = page.MmToDeviceX(5);
    const int step = std::max(1, page.MmToDeviceXReal(1.0));
    const int h = rect.height();
    for (int d = 0; d < w + h; d += step) {
        // from the strip's bottom edge (or left edge) up to the right
        int x1 = rect.right + std::max(0, d - h);
        int y1 = rect.bottom - std::min(d, h);
        int x2 = rect.right + std::min(d, w);
        int y2 = rect.bottom - std::max(0, d - w);
        if (y2 < rect.top)
            y2 = rect.top;
        page.DrawLine(dc, x1, y1, x2, y2);
    }
    page.DrawLine(dc, rect.right, rect.top, rect.right, rect.bottom);
}

// Which supports are hidden and which letters are written.
void drawSupports(Device& dc, CPrintPage& page, const BeamLayout& b, int code, int supportMarks) {
    const int n = b.n;
    const auto X = [&](int i) { return b.x[static_cast<size_t>(std::clamp(i, 0, n))]; };
    std::array<bool, kMaxFigureSpans + 1> hidden{};
    if (supportMarks == 1) {
        auto letter = [&](const char* t, int x, int anchor) { page.PrintLabelAt(dc, x, b.y, t, anchor, 0); };
        const int base = code >= 600 && code <= 603 ? code - 100 : code;
        if ((code >= 0 && code <= 98) || (code >= 200 && code <= 299) || code == 101 || code == 102) {
            letter("A", X(0), kAnchorLeft);
            letter("B", X(n), kAnchorRight);
        } else if (code == 100 || code == 103 || code == 300 || code == 303) {
            letter("A", X(n), kAnchorBelow | kAnchorLeft);
            hidden[0] = true;
            hidden[1] = true;
        } else if (code == 104 || code == 304) {
            letter("A", X(1), kAnchorBelow | kAnchorLeft);
            letter("B", X(n), kAnchorBelow | kAnchorRight);
            hidden[0] = true;
        } else if (code == 105 || code == 305) {
            letter("A", X(0), kAnchorBelow | kAnchorLeft);
            letter("B", X(1), kAnchorBelow | kAnchorRight);
            if (n >= 2)
                hidden[2] = true;
        } else if (code == 401) {
            hidden[0] = true;
        } else if (base >= 501 && base <= 503) {
            if (base == 501 || base == 503)
                hidden[0] = true;
            if (base == 502 || base == 503)
                hidden[static_cast<size_t>(n)] = true;
        }
    }
    const int d1 = page.MmToDeviceX(1);
    const int d2 = page.MmToDeviceY(2);
    for (int i = 0; i <= n; ++i) {
        if (!hidden[static_cast<size_t>(i)]) {
            const Point tri[3] = {{X(i), b.y}, {X(i) - d1, b.y + d2}, {X(i) + d1, b.y + d2}};
            page.DrawTriangle(dc, tri);
        }
        if (code >= 0 && code < 99)
            page.PrintLabelAt(dc, X(i), b.y + d2, circled(code + i + 1), kAnchorBelow, 0);
    }
    // Pile numbers, whatever the support marks say.
    const int pileY = b.y + page.MmToDeviceY(4);
    const int lastPile = std::max(0, g_ShapeData.pileCount - 1);
    auto pile = [&](int support, int index) {
        if (support >= 0 && support <= n && index >= 0)
            page.DrawCircledNumber(dc, X(support), pileY, index, 1);
    };
    if (code >= 200 && code <= 299) {
        for (int i = 0; i <= n; ++i)
            pile(i, i + code - 200);
    } else if (code == 300) {
        pile(1, 0);
    } else if (code == 303) {
        pile(1, lastPile);
    } else if (code == 304) {
        pile(1, 0);
        pile(2, 1);
    } else if (code == 305) {
        pile(0, lastPile - 1);
        pile(1, lastPile);
    } else if (code == 401) {
        for (int i = 1; i <= n; ++i)
            pile(i, i - 1);
    }
}

void spanChain(Device& dc, CPrintPage& page, const BeamLayout& b, const double* spans, bool threeDecimals) {
    std::array<Point, kMaxFigureSpans + 1> points{};
    std::array<std::string, kMaxFigureSpans + 1> labels{};
    for (int i = 0; i <= b.n; ++i)
        points[static_cast<size_t>(i)] = {b.x[static_cast<size_t>(i)], b.y};
    for (int i = 0; i < b.n; ++i)
        labels[static_cast<size_t>(i)] =
            threeDecimals ? CPrintPage::FormatPrintFixed3(spans[i]) : CPrintPage::FormatPrintFixed2(spans[i]);
    page.ClearChainState();
    page.PrintDimensionChain(dc, 0x20010, 30, 1, 1, labels.data(), points.data(), b.n + 1, 0, 0);
}

// The marks of the loads, or 0 when a load reaches past the beam.
int buildMarks(SLoadMark* marks, const SFigureLoad* loads, int count, const BeamLayout& b, const double* spans,
               int pointLoads, bool atSupports) {
    const int* X = b.x.data();
    if (pointLoads == 1)
        return atSupports ? BuildPointProfileAtSupports(marks, loads, count, X, b.n, b.y, b.sx, b.total, spans)
                          : BuildPointLoadProfile(marks, loads, count, X, b.n, b.y, b.sx, b.total, spans);
    return atSupports ? BuildDistributedProfileAtSupports(marks, loads, count, X, b.n, b.y, b.sx, b.total, spans)
                      : BuildDistributedLoadProfile(marks, loads, count, X, b.n, b.y, b.sx, b.total, spans);
}

void positionChain(Device& dc, CPrintPage& page, const SLoadMark* marks, int count) {
    std::array<Point, kMaxProfilePoints> points{};
    std::array<std::string, kMaxProfilePoints> labels{};
    int k = 0;
    for (int i = 0; i < count && k < kMaxProfilePoints; ++i) {
        if (i > 0 && marks[i].x == points[static_cast<size_t>(k - 1)].x)
            continue;
        if (k > 0)
            labels[static_cast<size_t>(k - 1)] = marks[i - 1].length;
        points[static_cast<size_t>(k)] = {marks[i].x, marks[i].y};
        ++k;
    }
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    page.ClearChainState();
    page.PrintDimensionChain(dc, 0x20010, 22, 1, 1, labels.data(), points.data(), k, 0, 0);
}

double largestIntensity(const SFigureLoad* loads, int count) {
    double q = 0;
    for (int i = 0; i < count; ++i)
        q = std::max({q, loads[i].startIntensity, loads[i].endIntensity});
    return q;
}

// The end mark of the distributed load that starts at mark i, past the
// supports inside it; -1 when mark i starts no load.
int loadEndOf(const SLoadMark* marks, int count, int i) {
    if (marks[i].kind != kProfileLoadStart)
        return -1;
    int j = i + 1;
    while (j < count && marks[j].kind == kProfileSupportUnderLoad)
        ++j;
    return j < count && marks[j].kind == kProfileLoadEnd ? j : -1;
}

int raised(const BeamLayout& b, double hs, double value) { return b.y - static_cast<int>(hs * value); }

// The white stroke that clears the beam and chain lines under a load edge.
void eraseEdge(Device& dc, CPrintPage& page, int x, int top, int beamY, int gap) {
    const halvane::draw::PenScope white(dc, halvane::draw::Pen{halvane::draw::PenStyle::Solid, 0, kWhite});
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    page.DrawLine(dc, x, top - gap, x, beamY);
}

void drawLiveLoads(Device& dc, CPrintPage& page, const BeamLayout& b, const SLoadMark* marks, int count, double hs,
                   int pointLoads, int deadLoadSymbol) {
    const int gap = page.MmToDeviceY(1);
    if (pointLoads == 1) {
        for (int i = 0; i < count; ++i) {
            if (marks[i].kind != kProfilePointLoad)
                continue;
            const int top = raised(b, hs, marks[i].intensity);
            eraseEdge(dc, page, marks[i].x, top, b.y, gap);
            page.PrintLabelAt(dc, marks[i].x, top, FigureValueText(marks[i].intensity), kAnchorAbove, 0);
            page.DrawArrowLine(dc, marks[i].x, b.y, marks[i].x, top, kDownward);
        }
        return;
    }
    int previousEndX = -1;
    int previousEndTop = 0;
    for (int i = 0; i < count; ++i) {
        const int j = loadEndOf(marks, count, i);
        if (j < 0)
            continue;
        const SLoadMark& s = marks[i];
        const SLoadMark& e = marks[j];
        const int topS = raised(b, hs, s.intensity);
        const int topE = raised(b, hs, e.intensity);
        eraseEdge(dc, page, e.x, topE, b.y, gap);
        // A load that starts where the one before ended, no higher, shares its edge.
        if (!(previousEndX == s.x && topS >= previousEndTop))
            eraseEdge(dc, page, s.x, topS, b.y, gap);
        if (CompareTol(s.intensity, e.intensity) == 0) {
            const int mx = (s.x + e.x) / 2;
            const int my = (topS + topE) / 2;
            if (deadLoadSymbol == 1)
                page.PrintMarkupLabelAt(dc, mx, my, "Q_d1", kAnchorAbove, 0);
            else
                page.PrintLabelAt(dc, mx, my, FigureValueText(s.intensity), kAnchorAbove, 0);
        } else {
            if (IsNonZero(s.intensity))
                page.PrintLabelAt(dc, s.x, topS, FigureValueText(s.intensity), kAnchorAbove, 0);
            if (IsNonZero(e.intensity))
                page.PrintLabelAt(dc, e.x, topE, FigureValueText(e.intensity), kAnchorAbove, 0);
        }
        page.DrawLoadArrows(dc, {s.x, b.y}, {s.x, topS}, {e.x, b.y}, {e.x, topE}, kDownward, 1, 2, 1);
        previousEndX = e.x;
        previousEndTop = topE;
    }
}

struct FreeLabel {
    Point at;
    std::string text;
    int anchor;
};

void drawFreeLoads(Device& dc, CPrintPage& page, const BeamLayout& b, const SLoadMark* marks, int count, double hs,
                   int pointLoads) {
    const int gap = page.MmToDeviceY(1) / 2;
    std::array<FreeLabel, kMaxProfilePoints> labels{};
    int labelCount = 0;
    int number = 0;
    for (int i = 0; i < count && labelCount < kMaxProfilePoints; ++i) {
        if (pointLoads == 1) {
            if (marks[i].kind != kProfilePointLoad)
                continue;
            const int top = raised(b, hs, marks[i].intensity);
            eraseEdge(dc, page, marks[i].x, top, b.y, gap);
            page.DrawArrowLine(dc, marks[i].x, b.y, marks[i].x, top, kDownward);
            labels[static_cast<size_t>(labelCount++)] = {{marks[i].x, top}, "P_" + std::to_string(++number) + "`",
                                                         kAnchorAbove | kAnchorRight};
            continue;
        }
        const int j = loadEndOf(marks, count, i);
        if (j < 0)
            continue;
        const SLoadMark& s = marks[i];
        const SLoadMark& e = marks[j];
        const int topS = raised(b, hs, s.intensity);
        const int topE = raised(b, hs, e.intensity);
        eraseEdge(dc, page, s.x, topS, b.y, gap);
        eraseEdge(dc, page, e.x, topE, b.y, gap);
        page.DrawLine(dc, s.x, topS, e.x, topE);
        if (topS != b.y)
            page.DrawArrowLine(dc, s.x, b.y, s.x, topS, kDownward);
        if (topE != b.y)
            page.DrawArrowLine(dc, e.x, b.y, e.x, topE, kDownward);
        labels[static_cast<size_t>(labelCount++)] = {{(s.x + e.x) / 2, (topS + topE) / 2},
                                                     "Q_" + std::to_string(++number) + "`", kAnchorAbove};
    }
    // Labels that would print on top of each other are joined into the first.
    const int nearX = page.MmToDeviceXReal(1.25);
    const int nearY = page.MmToDeviceYReal(1.25);
    for (bool merged = true; merged;) {
        merged = false;
        for (int k = 1; k < labelCount && !merged; ++k) {
            for (int m = 0; m < k; ++m) {
                auto& a = labels[static_cast<size_t>(m)];
                auto& c = labels[static_cast<size_t>(k)];
                if (std::abs(a.at.x - c.at.x) < nearX && std::abs(a.at.y - c.at.y) < nearY) {
                    a.text += "`," + c.text;
                    std::move(labels.begin() + k + 1, labels.begin() + labelCount, labels.begin() + k);
                    --labelCount;
                    merged = true;
                    break;
                }
            }
        }
    }
    for (int k = 0; k < labelCount; ++k) {
        const auto& l = labels[static_cast<size_t>(k)];
        page.PrintMarkupLabelAt(dc, l.at.x, l.at.y, l.text.c_str(), l.anchor, 0);
    }
}

void paintBeam(Device& dc, CPrintPage& page, Rect rect, int beamCode, int n, int pointLoads, int loadCount,
               const double* spans, SFigureLoad* loads, int supportMarks, int influence, int noWall,
               int influenceCode, bool live, int deadLoadSymbol) {
    BeamLayout b;
    if (!layOut(page, rect, n, spans, b))
        return;
    loadCount = BoundBeamLoadCount(loadCount);
    if (loads == nullptr)
        loadCount = 0;
    for (int i = 0; i < loadCount; ++i) {
        loads[i].start = RoundToDecimals(loads[i].start, 3);
        loads[i].end = RoundToDecimals(loads[i].end, 3);
    }
    page.DrawLine(dc, rect.left, b.y, rect.right, b.y);
    // Loads with no positive intensity, or none that can be drawn to scale,
    // have no height: the figure shows the beam without them.
    const double largest = largestIntensity(loads, loadCount);
    const int fullHeight = page.MmToDeviceY(12);
    const double hs = largest > 0 ? DrawableLoadScale(loads, loadCount, fullHeight / largest, fullHeight) : 0.0;
    if (noWall == 0)
        drawWall(dc, page, rect);
    spanChain(dc, page, b, spans, live);
    drawSupports(dc, page, b, beamCode, supportMarks);

    std::array<SLoadMark, kMaxProfilePoints> marks{};
    const int count = loadCount > 0 ? buildMarks(marks.data(), loads, loadCount, b, spans, pointLoads, live) : 0;
    if (count == 0)
        return;
    if (live && count > n + 1)
        positionChain(dc, page, marks.data(), count);
    if (hs > 0) {
        if (live)
            drawLiveLoads(dc, page, b, marks.data(), count, hs, pointLoads, deadLoadSymbol);
        else
            drawFreeLoads(dc, page, b, marks.data(), count, hs, pointLoads);
    }
    if (influence != 1)
        return;
    const Point left{rect.left, b.y};
    const Point right{rect.right, b.y};
    // The overhang beams of the pile line take their influence line from
    // the code table as the main girder does.
    const bool coded = beamCode >= 500 || beamCode == 303 || beamCode == 304 || beamCode == 305 || beamCode == 401;
    if (coded)
        PaintGirderInfluence(dc, page, n, b.x.data(), left, right, marks.data(), count, spans, influenceCode);
    else
        PaintSimpleReactionInfluence(dc, page, influenceCode, n, b.x.data(), left, right, marks.data(), count,
                                     spans);
}

} // namespace

double SumSpanLengths(const double* spans, int n) { return SumFigureSpans(spans, n); }

int NormalizeLoadList(SFigureLoad* loads, int count, int mode) {
    return PrepareDiagramLoads(loads, BoundBeamLoadCount(count), mode);
}

int NormalizeFreeLoadList(SFigureLoad* loads, int count, int mode) {
    return PrepareBeamLoads(loads, BoundBeamLoadCount(count), mode);
}

void PaintBeamWithLoads(Device& dc, CPrintPage& page, Rect rect, int beamCode, int spanCount, int pointLoads,
                        int loadCount, const double* spans, SFigureLoad* loads, int supportMarks, int influence,
                        int noWall, int influenceCode, int deadLoadSymbol) {
    paintBeam(dc, page, rect, beamCode, spanCount, pointLoads, loadCount, spans, loads, supportMarks, influence,
              noWall, influenceCode, true, deadLoadSymbol);
}

void PaintLoadDiagram(Device& dc, CPrintPage& page, Rect rect, int beamCode, int spanCount, int pointLoads,
                      int loadCount, const double* spans, SFigureLoad* loads, int supportMarks, int influence,
                      int noWall, int influenceCode) {
    paintBeam(dc, page, rect, beamCode, spanCount, pointLoads, loadCount, spans, loads, supportMarks, influence,
              noWall, influenceCode, false, 0);
}
