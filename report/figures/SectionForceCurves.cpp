#include "report/figures/SectionForceCurves.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kArrowUp = 0;
constexpr int kArrowDown = 1;
constexpr int kArrowRight = 3;
constexpr int kAxisOverrun = 50;

// A scaled length that is not a number (a sample that is not, or no scale
// times an infinite one) lies on the axis; one beyond int is held at its edge.
int truncated(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -2.0e9, 2.0e9));
}

std::string valueLabel(double v) {
    return g_UnitSystem == 1 ? CDxfDrawing::FormatDxfFixed2(v) : CDxfDrawing::FormatDxfFixed3(v);
}

// A vertical scale that maps magnitude to height; a zero magnitude keeps the
// curve on its axis instead of dividing by it.
double verticalScale(double height, double magnitude) {
    return IsNonZero(magnitude) ? height / magnitude : 0.0;
}

double largestMagnitude(const double* values, double v) {
    double m = std::fabs(v);
    for (int i = 0; i < kCurveSamples; ++i)
        m = std::max(m, std::fabs(values[i]));
    return m;
}

void text(CDxfDrawing& d, int x, int y, std::string_view s, int align) {
    DxfPoint end{};
    d.DrawDxfText(end, x, y, s, align, 0);
}

void xAxis(CDxfDrawing& d, DiagramArea a, int A) {
    d.DrawDxfArrowHead(a.right + kAxisOverrun, A, kArrowRight);
    d.DrawDxfLine(a.left, A, a.right + kAxisOverrun, A);
    text(d, a.right + kAxisOverrun, A, "＋", 8);
}

// The shear curves: only where a sample differs from the one before (a jump
// under a point load is a vertical segment, a repeated point none), the last
// segment ending at the right end, closed down to the axis. Returns the start
// of the first segment drawn (the axis start when none is).
DxfPoint drawStepCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values, double sx,
                       double sy, int A) {
    const auto at = [&](int i) {
        return DxfPoint{a.left + truncated(sx * positions[i]), A + truncated(sy * values[i])};
    };
    DxfPoint first{a.left, A};
    bool drawn = false;
    DxfPoint last{a.left, A};
    for (int i = 1; i < kCurveSamples; ++i) {
        if (positions[i] == positions[i - 1] && values[i] == values[i - 1])
            continue;
        const DxfPoint p0 = at(i - 1);
        DxfPoint p1 = at(i);
        if (i == kCurveSamples - 1)
            p1.x = a.right;
        d.DrawDxfLine(p0.x, p0.y, p1.x, p1.y);
        if (!drawn)
            first = p0;
        drawn = true;
        last = p1;
    }
    if (drawn)
        d.DrawDxfLine(last.x, last.y, a.right, A);
    return first;
}

// A moment curve through every sample; the last segment ends at the right
// end. Returns the lowest y of the segment ends, starting from floorY.
int drawMomentCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values, double sx,
                    double sy, int A, int floorY) {
    int low = floorY;
    for (int i = 1; i < kCurveSamples; ++i) {
        const int x0 = a.left + truncated(sx * positions[i - 1]);
        const int y0 = A - truncated(sy * values[i - 1]);
        const int x1 = i == kCurveSamples - 1 ? a.right : a.left + truncated(sx * positions[i]);
        const int y1 = A - truncated(sy * values[i]);
        d.DrawDxfLine(x0, y0, x1, y1);
        low = std::min({low, y0, y1});
    }
    return low;
}

double horizontalScale(DiagramArea a, double T) { return verticalScale(a.right - a.left, T); }

} // namespace

void DrawSectionForceCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                           double xmax, double T, double v, int mode) {
    int H = 250;
    int A = a.bottom - 50;
    if (mode == 1) {
        H = 120;
        A = a.bottom - 200;
    } else if (mode == 2) {
        H = 200;
        A = a.bottom - 300;
    }
    xAxis(d, a, A);
    if (mode == 1) {
        d.DrawDxfArrowHead(a.left, A - 150, kArrowUp);
        d.DrawDxfLine(a.left, A + 150, a.left, A - 150);
        text(d, a.left, A - 150, "＋", 0x20);
    } else if (mode == 2) {
        d.DrawDxfArrowHead(a.left, A + 250, kArrowDown);
        d.DrawDxfLine(a.left, A, a.left, A + 250);
        text(d, a.left, A + 250, "－", 0x10);
    } else {
        d.DrawDxfArrowHead(a.left, A - 300, kArrowUp);
        d.DrawDxfLine(a.left, A, a.left, A - 300);
        text(d, a.left, A - 300, "＋", 0x20);
    }
    const double sx = horizontalScale(a, T);
    const double sy = verticalScale(H, std::fabs(v));
    const int X = a.left + truncated(sx * xmax);
    const bool negative = v < 0.0;
    const int low = drawMomentCurve(d, a, positions, values, sx, sy, A, a.bottom - a.top);
    text(d, X, A, CDxfDrawing::FormatDxfValue("Xmax ＝ %.2lf", xmax), negative ? 0x20 : 0x10);
    d.DrawDxfLine(X, low, X, A);
    text(d, X, low, valueLabel(v), negative ? 0x18 : 0x28);
}

void DrawShearForceCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                         double xmax, double T, double v) {
    constexpr int H = 120;
    const int A = a.bottom - 250;
    const double sx = horizontalScale(a, T);
    const double sy = verticalScale(H, std::fabs(v));
    xAxis(d, a, A);
    d.DrawDxfArrowHead(a.left, A + 200, kArrowDown);
    d.DrawDxfLine(a.left, A - 150, a.left, A + 200);
    text(d, a.left, A + 200, "＋", 0x10);

    const int X = a.left + truncated(sx * xmax);
    int end = A;
    for (int i = 0; i < kCurveSamples; ++i) {
        if (CompareTol(positions[i], xmax) != 0 || !IsNonZero(values[i]))
            continue;
        end = values[i] > 0.0 ? A + H : A - H;
        break;
    }
    if (end != A)
        d.DrawDxfLine(X, end, X, A);
    text(d, X, A, CDxfDrawing::FormatDxfValue("Xmax ＝ %.2lf", xmax), end == A ? 0x20 : 0x10);
    text(d, X, end, valueLabel(v), 0x18);
    drawStepCurve(d, a, positions, values, sx, sy, A);
}

void DrawGirderMomentCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                           double xmax, double T, double v, int mode) {
    int H = 250;
    int A = a.bottom;
    if (mode == 1) {
        H = 120;
        A = a.top + 200;
    } else if (mode == 2) {
        H = 200;
        A = a.top + 300;
    }
    const double sx = horizontalScale(a, T);
    const double sy = verticalScale(H, largestMagnitude(values, v));
    if (mode == 1) {
        d.DrawDxfArrowHead(a.right + kAxisOverrun, A, kArrowRight);
        text(d, a.right + kAxisOverrun, A, "＋", 8);
        d.DrawDxfArrowHead(a.left, A + 150, kArrowUp);
        text(d, a.left, A + 150, "＋", 0x20);
    } else if (mode == 2) {
        d.DrawDxfArrowHead(a.right + kAxisOverrun, A, kArrowRight);
        text(d, a.right + kAxisOverrun, A, "＋", 8);
        d.DrawDxfArrowHead(a.left, A - 250, kArrowDown);
        text(d, a.left, A - 250, "－", 0x10);
    } else {
        d.DrawDxfArrowHead(a.right, A, kArrowRight);
        text(d, a.right, A, "＋", 8);
        d.DrawDxfLine(a.right, A, a.left, A);
        d.DrawDxfArrowHead(a.left, a.top, kArrowUp);
        text(d, a.left, a.top, "＋", 0x20);
        d.DrawDxfLine(a.left, A, a.left, a.top);
    }
    drawMomentCurve(d, a, positions, values, sx, sy, A, A);
    const int X = a.left + truncated(sx * xmax);
    const int Yv = A - truncated(sy * v);
    const bool negative = v < 0.0;
    text(d, X, A, CDxfDrawing::FormatDxfValue("X_max ＝ %.2lf", xmax), negative ? 0x20 : 0x10);
    d.DrawDxfLine(X, Yv, X, A);
    text(d, X, Yv, valueLabel(v), negative ? 0x18 : 0x28);
}

void DrawGirderShearCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                          double xmax, double T, double v) {
    const int A = a.top + 250;
    const double sx = horizontalScale(a, T);
    const double sy = verticalScale(120, largestMagnitude(values, v));
    d.DrawDxfArrowHead(a.right + kAxisOverrun, A, kArrowRight);
    text(d, a.right + kAxisOverrun, A, "＋", 8);
    d.DrawDxfLine(a.right + kAxisOverrun, A, a.left, A);
    d.DrawDxfArrowHead(a.left, A - 200, kArrowDown);
    text(d, a.left, A - 200, "＋", 0x10);
    d.DrawDxfLine(a.left, A - 200, a.left, A + 150);
    text(d, a.left, A - 200, CDxfDrawing::FormatDxfValue("X_max ＝ %.2lf", xmax), 0x10);

    const int X = a.left + truncated(sx * xmax);
    int end = A;
    for (int i = 0; i < kCurveSamples; ++i) {
        if (CompareTol(positions[i], xmax) == 0) {
            // On the curve's side of the axis: the curve draws values at A + sy * value.
            end = A + truncated(sy * values[i]);
            break;
        }
    }
    if (end != A)
        d.DrawDxfLine(X, end, X, A);
    const DxfPoint first = drawStepCurve(d, a, positions, values, sx, sy, A);
    text(d, first.x, first.y, valueLabel(v), 0x18);
}

GirderBeamModel GirderBeamModelOf(int model) {
    const SShapeData& s = g_ShapeData;
    switch (model) {
    case 0: return {s.overhangLeft, 2};
    case 1: return {s.span, 0};
    case 2: return {s.adjacentSpan, 0};
    case 3: return {s.overhangRight, 2};
    case 4: return {s.overhangLeft + s.span, 1};
    case 5: return {s.adjacentSpan + s.overhangRight, 1};
    default: return {0.0, 0};
    }
}

bool FloorGirderSpacing(int g, double& T) {
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    if (g < 0 || g + 1 >= girders)
        return false;
    T = g_ShapeData.girderPos[g + 1] - g_ShapeData.girderPos[g];
    return true;
}

// ---- the writers ----

namespace {

struct Canvas {
    int left, top, right, bottom;
};

FigureStatus finish(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

void start(CDxfDrawing& d, Canvas c) {
    d.CreateDxfComponent();
    d.SetDxfExtents(c.left, c.top, c.right, c.bottom);
}

void caption(CDxfDrawing& d, DiagramArea a, int y, std::string_view s) {
    DxfPoint end{};
    d.DrawDxfTextBeside(end, a.left, y, a.right, y, s, 0x20, -1);
}

// Which of the case record's three extreme values (0 the section force, 1
// and 2 its parts) a listing kind shows.
int floorExtremeIndex(int code, int direction) {
    if (code == 3)
        return 1;
    if (direction == 0 && code == listing_kind::kLLoadOld)
        return 1;
    if (direction == 0 && code == listing_kind::kLLoadOld + 1)
        return 2;
    return 0;
}

int girderExtremeIndex(int code, int direction) {
    if (code == 3)
        return 1;
    if (direction == 0 && halvane::codes::isLLoad(listing_kind::recordOf(code)))
        return 1 + listing_kind::componentOf(code);
    return 0;
}

int boundedType(int type) { return std::clamp(type, 0, kFloorFreeLoadTypes - 1); }

} // namespace

FigureStatus DrawLiveSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SFloorCaseRecord& record, int code, int effect, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 900, 450});
    constexpr DiagramArea area{200, 0, 800, 450};
    const int s = code == listing_kind::kLLoadOld + 1 ? 1 : 0;
    const double extremes[3] = {record.effect, record.effectPart[0], record.effectPart[1]};
    const double v = extremes[floorExtremeIndex(code, direction)];
    double T = 0.0;
    if (FloorGirderSpacing(record.spacingIndex[s], T)) {
        if (effect == 1)
            DrawShearForceCurve(d, area, record.evalX[s], record.diagram[s], record.sectionX[s], T, v);
        else
            DrawSectionForceCurve(d, area, record.evalX[s], record.diagram[s], record.sectionX[s], T, v, 0);
    }
    caption(d, area, area.top + 60, "主桁直角方向");
    return finish(d, result);
}

FigureStatus DrawFreeSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SFloorFreeLoadBlock& block, int loadType, int effect) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 1000, 450});
    constexpr DiagramArea area{200, 20, 790, 410};
    const int t = boundedType(loadType);
    const double* x = block.evalX[t];
    const double* values = block.diagram[t];
    int top = -1;
    int bottom = -1;
    for (int i = 0; i < kCurveSamples; ++i) {
        if (values[i] > 0.0 && (top < 0 || values[i] > values[top]))
            top = i;
        if (values[i] < 0.0 && (bottom < 0 || values[i] < values[bottom]))
            bottom = i;
    }
    int at = top;
    if (bottom >= 0 && (top < 0 || -values[bottom] >= values[top]))
        at = bottom;   // the negative one on a tie
    const double v = at >= 0 ? values[at] : 0.0;
    const double xmax = at >= 0 ? x[at] : 0.0;
    double T = 0.0;
    if (FloorGirderSpacing(block.spacingIndex, T)) {
        if (effect == 1)
            DrawShearForceCurve(d, area, x, values, xmax, T, v);
        else
            DrawSectionForceCurve(d, area, x, values, xmax, T, v, 0);
    }
    caption(d, area, area.top + 30, "主桁直角方向");
    return finish(d, result);
}

FigureStatus DrawGirderDirLiveSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SGirderCaseRecord& record, int code, int effect, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 1100, 480});
    constexpr DiagramArea area{200, 0, 800, 450};
    const bool second = listing_kind::componentOf(code) == 1;
    const double extremes[3] = {record.effect, record.effectPart1, record.effectPart2};
    const double v = extremes[girderExtremeIndex(code, direction)];
    const GirderBeamModel model = GirderBeamModelOf(record.segmentModel);
    const double* x = second ? record.coords2 : record.coords;
    const double* values = second ? record.diagram2 : record.diagram;
    const double xmax = record.section[second ? 1 : 0];
    if (effect == 1)
        DrawShearForceCurve(d, area, x, values, xmax, model.length, v);
    else
        DrawSectionForceCurve(d, area, x, values, xmax, model.length, v, model.mode);
    caption(d, area, area.top + 60, "主桁方向");
    return finish(d, result);
}

FigureStatus DrawGirderDirFreeSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SGirderFreeLoadResult& block, int loadType, int effect) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 900, 480});
    constexpr DiagramArea area{200, 60, 790, 400};
    const int t = boundedType(loadType);
    const GirderBeamModel model = GirderBeamModelOf(block.segmentModel);
    if (effect == 1)
        DrawGirderShearCurve(d, area, block.coords[t], block.diagram[t], block.section, model.length,
                             block.effectSum[t]);
    else
        DrawGirderMomentCurve(d, area, block.coords[t], block.diagram[t], block.section, model.length,
                              block.effectSum[t], model.mode);
    return finish(d, result);
}
