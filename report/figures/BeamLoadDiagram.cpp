#include "report/figures/BeamLoadDiagram.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "report/figures/DxfDrawing.h"
#include "report/figures/FigureText.h"
#include "report/figures/ReactionInfluence.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class DiagramKind { Arbitrary, Load, PileReaction };

constexpr int kBeamRise = 50;          // beam line above the area's top
constexpr double kLoadHeight = 120.0;  // drawn height of the greatest intensity
constexpr int kSpanChainOffset = 300;
constexpr int kLoadChainOffset = 220;
constexpr int kChainCode = 0x20010;
constexpr int kTriangleHalfWidth = 10;
constexpr int kTriangleHeight = 20;
constexpr int kMergeBox = 13;
constexpr int kArrowStep = 20;
// Intensities above these mark loads that the report names instead of
// giving their value.
constexpr double kNamedPairThreshold = 30000.0;
constexpr double kNamedDeadThreshold = 10000.0;

struct Letter {
    int support;
    const char* text;
    int align;
};

struct SupportMarks {
    bool leftOut[kMaxDiagramSpans + 1] = {};
    Letter letters[2] = {};
    int letterCount = 0;
};

void addLetter(SupportMarks& m, int support, const char* text, int align) {
    m.letters[m.letterCount++] = {support, text, align};
}

// Left-out supports and letters of a model; only asked when support marks
// are on.
SupportMarks supportMarks(DiagramKind kind, int code, int n) {
    SupportMarks m;
    const bool cantilever = code == 100 || code == 103 || code == 300 || code == 303;
    const bool overhangFirst = code == 104 || code == 304;
    const bool overhangLast = code == 105 || code == 305;
    // The pile figures draw the overhang letters of the main girder only.
    const bool overhangLetters = kind != DiagramKind::PileReaction || code < 300;
    if ((code >= 0 && code <= 98) || code == 101 || code == 102 || (code >= 200 && code <= 299)) {
        addLetter(m, 0, "A", 0x01);
        addLetter(m, n, "B", 0x08);
    } else if (cantilever) {
        m.leftOut[0] = m.leftOut[1] = true;
        if (overhangLetters)
            addLetter(m, n, "A", 0x21);
    } else if (overhangFirst) {
        m.leftOut[0] = true;
        if (overhangLetters) {
            addLetter(m, 1, "A", 0x21);
            addLetter(m, n, "B", 0x28);
        }
    } else if (overhangLast) {
        m.leftOut[2] = true;
        if (overhangLetters) {
            addLetter(m, 0, "A", 0x21);
            addLetter(m, 1, "B", 0x28);
        }
    } else if (code == 401 || code == 501 || code == 601) {
        m.leftOut[0] = true;
    } else if (code == 502 || code == 602) {
        m.leftOut[n] = true;
    } else if (code == 503 || code == 603) {
        m.leftOut[0] = m.leftOut[n] = true;
    }
    return m;
}

// The 0-based pile number shown at support i of a girder-support model, or
// -1 for none.
int pileNumber(int code, int i, int pileCount) {
    if (code >= 200 && code <= 299)
        return i + code - 200;
    switch (code) {
    case 300: return i > 0 ? 0 : -1;
    case 303: return i > 0 ? pileCount - 1 : -1;
    case 304: return i > 0 ? i - 1 : -1;
    case 305: return i <= 1 ? pileCount - 2 + i : -1;
    case 401: return i > 0 ? i - 1 : -1;
    default: return -1;
    }
}

std::string valueText(double v) {
    return g_UnitSystem == 0 ? CDxfDrawing::FormatDxfFixed3(v) : CDxfDrawing::FormatDxfFixed2(v);
}

std::string numbered(char prefix, int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%d", prefix, number);
    return buffer;
}

struct Label {
    DxfPoint at;
    std::string text;
    int align;
};

// Labels whose anchors fall within 13 units of an earlier one (left and lower
// bounds inclusive) are appended to it after the separator "`,".
void mergeLabels(std::vector<Label>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DxfPoint a = labels[i].at;
        for (std::size_t j = i + 1; j < labels.size();) {
            const DxfPoint b = labels[j].at;
            const bool inside = b.x >= a.x - kMergeBox && b.x < a.x + kMergeBox && b.y >= a.y - kMergeBox &&
                                b.y < a.y + kMergeBox;
            if (!inside) {
                ++j;
                continue;
            }
            labels[i].text += "`,";
            labels[i].text += labels[j].text;
            labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

// Calls draw(start, end, load number) for each distributed load of the
// profile: from a point that is not a gap to the next point that is not a
// support under the load.
template <class Draw>
void forEachDistributedLoad(const SLoadProfilePoint* profile, int count, Draw draw) {
    int number = 0;
    for (int i = 0; i < count;) {
        if (profile[i].kind == kProfileGap) {
            ++i;
            continue;
        }
        int e = i + 1;
        while (e < count && profile[e].kind == kProfileSupportUnderLoad)
            ++e;
        if (e >= count)
            break;
        draw(profile[i], profile[e], ++number);
        i = e + 1;
    }
}

struct LoadFrame {
    int beamY;
    double sq; // drawing units per unit of intensity
};

// Without a scale the loads lie flat, whatever their intensity (which may
// then not be a number).
int heightOf(const SLoadProfilePoint& p, const LoadFrame& f) {
    return f.sq == 0.0 ? 0 : static_cast<int>(f.sq * p.intensity);
}

DxfPoint topOf(const SLoadProfilePoint& p, const LoadFrame& f) { return {p.x, p.y + heightOf(p, f)}; }

// A load's left edge is left out where it continues the previous load at the
// same x without dropping below its end.
template <class Draw>
void forEachLoadWithEdge(const SLoadProfilePoint* profile, int count, const LoadFrame& f, Draw draw) {
    bool havePrevious = false;
    DxfPoint previousEnd{};
    forEachDistributedLoad(profile, count, [&](const SLoadProfilePoint& s, const SLoadProfilePoint& e, int number) {
        const DxfPoint t0 = topOf(s, f);
        const DxfPoint t1 = topOf(e, f);
        const bool continues = havePrevious && s.x == previousEnd.x && t0.y >= previousEnd.y;
        draw(s, e, t0, t1, !continues, number);
        havePrevious = true;
        previousEnd = t1;
    });
}

void drawArbitraryLoads(CDxfDrawing& d, const SLoadProfilePoint* profile, int count, int isPoint,
                        const LoadFrame& f) {
    constexpr int kOvershoot = 5;
    std::vector<Label> labels;
    if (isPoint) {
        int number = 0;
        for (int i = 0; i < count; ++i) {
            const SLoadProfilePoint& p = profile[i];
            if (p.kind == kProfileGap)
                continue;
            const int h = heightOf(p, f);
            d.DrawDxfLine(p.x, f.beamY, p.x, p.y + h + kOvershoot);
            labels.push_back({{p.x, p.y + h}, numbered('P', ++number), 0x18});
            d.DrawDxfArrowHead(p.x, f.beamY, 0);
        }
    } else {
        forEachLoadWithEdge(profile, count, f,
                            [&](const SLoadProfilePoint& s, const SLoadProfilePoint& e, DxfPoint t0, DxfPoint t1,
                                bool leftEdge, int number) {
                                const DxfPoint b0{s.x, s.y};
                                const DxfPoint b1{e.x, e.y};
                                if (leftEdge)
                                    d.DrawDxfLine(b0.x, f.beamY, t0.x, t0.y + kOvershoot);
                                d.DrawDxfLine(b1.x, f.beamY, t1.x, t1.y + kOvershoot);
                                d.DrawDxfLoadArrows(b0.x, b0.y, t0.x, t0.y, b1.x, b1.y, t1.x, t1.y, 0, 1,
                                                    kArrowStep);
                                labels.push_back({{(t0.x + t1.x) / 2, (t0.y + t1.y) / 2}, numbered('Q', number),
                                                  0x10});
                                d.DrawDxfLine(t0.x, t0.y, t1.x, t1.y);
                                if (!(b0 == t0))
                                    d.DrawDxfArrowHead(b0.x, b0.y, 0);
                                if (!(b1 == t1))
                                    d.DrawDxfArrowHead(b1.x, b1.y, 0);
                            });
    }
    mergeLabels(labels);
    DxfPoint end{};
    for (const Label& l : labels)
        d.DrawDxfText(end, l.at.x, l.at.y, l.text, l.align, 0);
}

void drawValuedLoads(CDxfDrawing& d, const SLoadProfilePoint* profile, int count, int isPoint,
                     const LoadFrame& f) {
    constexpr int kOvershoot = 10;
    DxfPoint end{};
    if (isPoint) {
        for (int i = 0; i < count; ++i) {
            const SLoadProfilePoint& p = profile[i];
            if (p.kind == kProfileGap)
                continue;
            const int h = heightOf(p, f);
            d.DrawDxfLine(p.x, f.beamY, p.x, p.y + h + kOvershoot);
            d.DrawDxfText(end, p.x, p.y + h, valueText(p.intensity), 0x10, 0);
            d.DrawDxfArrowHead(p.x, f.beamY, 0);
        }
        return;
    }
    forEachLoadWithEdge(profile, count, f,
                        [&](const SLoadProfilePoint& s, const SLoadProfilePoint& e, DxfPoint t0, DxfPoint t1,
                            bool leftEdge, int) {
                            if (leftEdge)
                                d.DrawDxfLine(s.x, f.beamY, t0.x, t0.y - kOvershoot);
                            d.DrawDxfLine(e.x, f.beamY, t1.x, t1.y - kOvershoot);
                            if (CompareTol(s.intensity, e.intensity) == 0) {
                                const double v = s.intensity;
                                const std::string text = v > kNamedPairThreshold   ? std::string("P1, P2")
                                                         : v > kNamedDeadThreshold ? std::string("Qd1")
                                                                                   : valueText(v);
                                d.DrawDxfTextBeside(end, t0.x, t0.y, t1.x, t1.y, text, 0x10, -1);
                            } else {
                                if (IsNonZero(s.intensity))
                                    d.DrawDxfText(end, t0.x, t0.y, valueText(s.intensity), 0x10, 0);
                                if (IsNonZero(e.intensity))
                                    d.DrawDxfText(end, t1.x, t1.y, valueText(e.intensity), 0x10, 0);
                            }
                            d.DrawDxfLoadArrows(s.x, s.y, t0.x, t0.y, e.x, e.y, t1.x, t1.y, 0, 1, kArrowStep);
                        });
}

// The beam's spans as a dimension chain on the beam line.
void drawSpanChain(DiagramKind kind, CDxfDrawing& d, const int* X, int n, int y, const double* spans) {
    DxfPoint points[kMaxDiagramSpans + 1];
    std::string labels[kMaxDiagramSpans];
    for (int i = 0; i <= n; ++i)
        points[i] = {X[i], y};
    for (int i = 0; i < n; ++i)
        labels[i] = kind == DiagramKind::Arbitrary ? CDxfDrawing::FormatDxfFixed2(spans[i])
                                                   : CDxfDrawing::FormatDxfFixed3(spans[i]);
    d.DrawDxfDimensionChain(kChainCode, kSpanChainOffset, labels, points, n + 1);
}

// The support triangles of the beam, the girder or pile numbers under them
// and the letters of the supports a figure names.
void drawSupports(DiagramKind kind, CDxfDrawing& d, int code, int n, const int* X, int y, int showSupportMarks) {
    SupportMarks marks;
    const bool reactionModel = code == 500 || code == 600;
    if (showSupportMarks == 1 && !reactionModel)
        marks = supportMarks(kind, code, n);
    const int pileCount = g_ShapeData.pileCount;
    DxfPoint end{};
    for (int i = 0; i <= n; ++i) {
        if (!marks.leftOut[i])
            d.DrawDxfTriangle(X[i], y, X[i] - kTriangleHalfWidth, y - kTriangleHeight, X[i] + kTriangleHalfWidth,
                              y - kTriangleHeight);
        if (code >= 0 && code <= 98) {
            const std::string circled = CircledNumber(code + i);
            if (!circled.empty())
                d.DrawDxfText(end, X[i], y - 20, circled, 0x20, 0);
            continue;
        }
        const int number = pileNumber(code, i, pileCount);
        if (number < 0 || !((code >= 200 && code <= 305) || code == 401))
            continue;
        if (kind == DiagramKind::Arbitrary) {
            d.DrawDxfNumberMark(X[i], y, number);
            continue;
        }
        const std::string roman = RomanNumeral(number);
        if (roman.empty())
            continue;
        if (code == 401)
            d.DrawDxfText(end, X[i] + 10, y - 20, roman, 0x20, 0);
        else
            d.DrawDxfText(end, X[i], y - 40, roman, 0x00, 0);
    }
    for (int k = 0; k < marks.letterCount; ++k) {
        const Letter& l = marks.letters[k];
        d.DrawDxfText(end, X[l.support], y, l.text, l.align, 0);
    }
}

// The loads' extents as a second dimension chain, one label per distinct
// point of the profile.
void drawLoadChain(CDxfDrawing& d, const SLoadProfilePoint* profile, int count) {
    DxfPoint points[kMaxProfilePoints];
    std::string labels[kMaxProfilePoints];
    int k = 0;
    points[k++] = {profile[0].x, profile[0].y};
    for (int i = 1; i < count; ++i) {
        const DxfPoint p{profile[i].x, profile[i].y};
        if (p == points[k - 1])
            continue;
        labels[k - 1] = std::string(profile[i - 1].length, strnlen(profile[i - 1].length, kProfileLengthSize));
        points[k++] = p;
    }
    d.DrawDxfDimensionChain(kChainCode, kLoadChainOffset, labels, points, k);
}

void drawDiagram(DiagramKind kind, CDxfDrawing& d, DiagramArea area, int code, int n, int isPoint,
                 int loadCount, const double* spans, SBeamLoad* loads, int showSupportMarks,
                 int showInfluenceLine, int openRightEnd, int influenceCode) {
    loadCount = BoundBeamLoadCount(loadCount);
    for (int i = 0; i < loadCount; ++i) {
        loads[i].start = RoundToDecimals(loads[i].start, 3);
        loads[i].end = RoundToDecimals(loads[i].end, 3);
    }
    if (n < 1 || n > kMaxDiagramSpans)
        return;
    const double T = SumFigureSpans(spans, n);
    if (CompareTol(T, 0.0) <= 0)
        return;
    const double sx = (area.right - area.left) / T;
    double qmax = 0.0;
    for (int i = 0; i < loadCount; ++i) {
        qmax = loads[i].startIntensity > qmax ? loads[i].startIntensity : qmax;
        qmax = loads[i].endIntensity > qmax ? loads[i].endIntensity : qmax;
    }
    const LoadFrame frame{area.top + kBeamRise,
                          DrawableLoadScale(loads, loadCount, SafeDivide(kLoadHeight, qmax), kLoadHeight)};
    const int y = frame.beamY;

    int X[kMaxDiagramSpans + 1] = {};
    X[0] = area.left;
    for (int i = 1; i < n; ++i)
        X[i] = X[i - 1] + static_cast<int>(sx * spans[i - 1]);
    X[n] = area.right;

    d.DrawDxfLine(area.left, y, area.right, y);
    if (openRightEnd == 0)
        d.DrawDxfLine(area.right, area.top, area.right, area.bottom);

    drawSpanChain(kind, d, X, n, y, spans);

    drawSupports(kind, d, code, n, X, y, showSupportMarks);

    SLoadProfilePoint profile[kMaxProfilePoints] = {};
    int count = 0;
    if (kind == DiagramKind::Arbitrary)
        count = isPoint ? BuildPointLoadProfile(profile, loads, loadCount, X, n, y, sx, T, spans)
                        : BuildDistributedLoadProfile(profile, loads, loadCount, X, n, y, sx, T, spans);
    else
        count = isPoint ? BuildPointProfileAtSupports(profile, loads, loadCount, X, n, y, sx, T, spans)
                        : BuildDistributedProfileAtSupports(profile, loads, loadCount, X, n, y, sx, T, spans);
    if (count == 0)
        return;

    if (kind != DiagramKind::Arbitrary && count > n + 1)
        drawLoadChain(d, profile, count);

    if (qmax > 0.0) {
        if (kind == DiagramKind::Arbitrary)
            drawArbitraryLoads(d, profile, count, isPoint, frame);
        else
            drawValuedLoads(d, profile, count, isPoint, frame);
    }

    if (showInfluenceLine != 1)
        return;
    const BeamLine beam{area.left, y, area.right};
    const bool coded = code >= 500 || (kind == DiagramKind::PileReaction &&
                                       (code == 303 || code == 304 || code == 305 || code == 401));
    if (coded)
        DrawReactionInfluenceLine(d, code, n, X, beam, profile, count, spans, nullptr, influenceCode);
    else
        DrawSupportReactionInfluence(d, code >= 200 ? code - 200 : code, n, X, beam, profile, count, spans);
}

} // namespace

void DrawBeamWithLoads(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                       const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                       int openRightEnd, int influenceCode) {
    drawDiagram(DiagramKind::Arbitrary, d, area, modelCode, n, isPoint, loadCount, spans, loads, showSupportMarks,
                showInfluenceLine, openRightEnd, influenceCode);
}

void DrawLoadDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                     const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                     int openRightEnd, int influenceCode) {
    drawDiagram(DiagramKind::Load, d, area, modelCode, n, isPoint, loadCount, spans, loads, showSupportMarks,
                showInfluenceLine, openRightEnd, influenceCode);
}

void DrawPileReactionDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                             const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                             int openRightEnd, int influenceCode) {
    drawDiagram(DiagramKind::PileReaction, d, area, modelCode, n, isPoint, loadCount, spans, loads,
                showSupportMarks, showInfluenceLine, openRightEnd, influenceCode);
}
