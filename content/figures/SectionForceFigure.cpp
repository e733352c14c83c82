#include "content/figures/SectionForceFigure.h"

#include "content/figures/SchematicSheet.h"
#include "content/sections/ListingKinds.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/EngineFramework.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace halvane::figure {

namespace {

constexpr int kAxisOverrun = 50;
constexpr int kRightOf = 8;
constexpr int kAbove = 0x10;
constexpr int kBelow = 0x20;
constexpr int kAboveRight = kAbove | kRightOf;
constexpr int kBelowRight = kBelow | kRightOf;

// A scaled length that is not a number (a sample that is not, or no scale
// times an infinite one) lies on the axis; one beyond int is held at its edge.
int truncated(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -2.0e9, 2.0e9));
}

// A scale that maps magnitude to length; a zero magnitude keeps the curve on
// its axis instead of dividing by it.
double scaleOf(double length, double magnitude) {
    return IsNonZero(magnitude) ? length / magnitude : 0.0;
}

double largestMagnitude(const double* values, double v) {
    double m = std::fabs(v);
    for (int i = 0; i < kCurveSamples; ++i)
        m = std::max(m, std::fabs(values[i]));
    return m;
}

// One curve's frame: the area, the axis y, the scales.
struct Frame {
    SectionForceArea a;
    int axis = 0;
    double sx = 0.0;
    double sy = 0.0;

    int x(double position) const { return a.left + truncated(sx * position); }
};

std::string valueLabel(const SectionForceInput& in) {
    return SchematicSheet::Fixed(in.extreme, in.si ? 2 : 3);
}

void xAxis(SchematicSheet& s, const Frame& f) {
    const int end = f.a.right + kAxisOverrun;
    s.ArrowHead(end, f.axis, Head::Right);
    s.Line(f.a.left, f.axis, end, f.axis);
    s.Text(end, f.axis, "＋", kRightOf, 0);
}

// The moment curves: a line through every sample, positive values drawn
// downward; the last segment ends at the right end. Returns the lowest y of
// the sample points, starting from floorY.
int momentCurve(FigureModel& m, const Frame& f, const SectionForceInput& in, int floorY) {
    std::array<ModelPoint, kCurveSamples> points{};
    int low = floorY;
    for (int i = 0; i < kCurveSamples; ++i) {
        const int x = i == kCurveSamples - 1 ? f.a.right : f.x(in.positions[i]);
        const int y = f.axis - truncated(f.sy * in.values[i]);
        points[static_cast<std::size_t>(i)] = {double(x), double(y)};
        low = std::min(low, y);
    }
    m.Polyline(points.data(), kCurveSamples);
    return low;
}

// The shear curves, positive values drawn upward: only where a sample differs
// from the one before (a jump under a point load is a vertical segment, a
// repeated point none), the last segment ending at the right end, closed down
// to the axis. Returns the start of the first segment (the axis start when
// none is drawn).
ModelPoint stepCurve(FigureModel& m, const Frame& f, const SectionForceInput& in) {
    const auto at = [&](int i) {
        return ModelPoint{double(f.x(in.positions[i])), double(f.axis + truncated(f.sy * in.values[i]))};
    };
    std::array<ModelPoint, kCurveSamples> points{};
    int count = 0;
    for (int i = 1; i < kCurveSamples; ++i) {
        if (in.positions[i] == in.positions[i - 1] && in.values[i] == in.values[i - 1])
            continue;
        // A skipped sample repeats the one before it, so each segment drawn
        // starts where the previous one ended.
        if (count == 0)
            points[static_cast<std::size_t>(count++)] = at(i - 1);
        ModelPoint p = at(i);
        if (i == kCurveSamples - 1)
            p.x = f.a.right;
        points[static_cast<std::size_t>(count++)] = p;
    }
    if (count == 0)
        return {double(f.a.left), double(f.axis)};
    m.Polyline(points.data(), count);
    const ModelPoint last = points[static_cast<std::size_t>(count - 1)];
    m.Line(last, {double(f.a.right), double(f.axis)});
    return points[0];
}

std::string positionLabel(const char* name, double xmax) {
    return std::string(name) + " ＝ " + SchematicSheet::Fixed(xmax, 2);
}

// The position label centred on the axis at X; where that would reach over
// the vertical axis at left (a maximum at or near the start), it stands
// before the axis instead.
void positionText(SchematicSheet& s, int X, int axis, int left, const char* name, double xmax, int across) {
    constexpr int kEndsBefore = 0x01;
    const std::string label = positionLabel(name, xmax);
    const double half = 0.5 * s.TextHeight() * SchematicSheet::Cells(label);
    if (X - half < left + 0.2 * s.TextHeight())
        s.Text(left, axis, label, across | kEndsBefore, 0);
    else
        s.Text(X, axis, label, across, 0);
}

void momentOfLiveLoads(FigureModel& m, SchematicSheet& s, Frame f, const SectionForceInput& in) {
    int H = 250;
    f.axis = f.a.bottom - 50;
    if (in.mode == 1) {
        H = 120;
        f.axis = f.a.bottom - 200;
    } else if (in.mode == 2) {
        H = 200;
        f.axis = f.a.bottom - 300;
    }
    const int A = f.axis;
    const int left = f.a.left;
    xAxis(s, f);
    if (in.mode == 1) {
        s.ArrowHead(left, A - 150, Head::Down);
        s.Line(left, A + 150, left, A - 150);
        s.Text(left, A - 150, "＋", kBelow, 0);
    } else if (in.mode == 2) {
        s.ArrowHead(left, A + 250, Head::Up);
        s.Line(left, A, left, A + 250);
        s.Text(left, A + 250, "－", kAbove, 0);
    } else {
        s.ArrowHead(left, A - 300, Head::Down);
        s.Line(left, A, left, A - 300);
        s.Text(left, A - 300, "＋", kBelow, 0);
    }
    f.sy = scaleOf(H, std::fabs(in.extreme));
    const int X = f.x(in.xmax);
    const bool negative = in.extreme < 0.0;
    const int low = momentCurve(m, f, in, f.a.bottom - f.a.top);
    positionText(s, X, A, left, "Xmax", in.xmax, negative ? kBelow : kAbove);
    s.Line(X, low, X, A);
    s.Text(X, low, valueLabel(in), negative ? kAboveRight : kBelowRight, 0);
}

void shearOfLiveLoads(FigureModel& m, SchematicSheet& s, Frame f, const SectionForceInput& in) {
    constexpr int H = 120;
    f.axis = f.a.bottom - 250;
    f.sy = scaleOf(H, std::fabs(in.extreme));
    const int A = f.axis;
    const int left = f.a.left;
    xAxis(s, f);
    s.ArrowHead(left, A + 200, Head::Up);
    s.Line(left, A - 150, left, A + 200);
    s.Text(left, A + 200, "＋", kAbove, 0);

    // The first sample at Xmax with a value decides the marker's side.
    const int X = f.x(in.xmax);
    int end = A;
    for (int i = 0; i < kCurveSamples; ++i) {
        if (CompareTol(in.positions[i], in.xmax) != 0 || !IsNonZero(in.values[i]))
            continue;
        end = in.values[i] > 0.0 ? A + H : A - H;
        break;
    }
    if (end != A)
        s.Line(X, end, X, A);
    positionText(s, X, A, left, "Xmax", in.xmax, end == A ? kBelow : kAbove);
    s.Text(X, end, valueLabel(in), kAboveRight, 0);
    stepCurve(m, f, in);
}

void girderMoment(FigureModel& m, SchematicSheet& s, Frame f, const SectionForceInput& in) {
    int H = 250;
    f.axis = f.a.bottom;
    if (in.mode == 1) {
        H = 120;
        f.axis = f.a.top + 200;
    } else if (in.mode == 2) {
        // An arm's moments stand above the axis: it lies low enough for
        // the largest of them and its label to stay on the sheet.
        H = 200;
        f.axis = f.a.top + 150;
    }
    const int A = f.axis;
    const int left = f.a.left;
    const int right = f.a.right;
    f.sy = scaleOf(H, largestMagnitude(in.values, in.extreme));
    if (in.mode == 1) {
        s.ArrowHead(right + kAxisOverrun, A, Head::Right);
        s.Text(right + kAxisOverrun, A, "＋", kRightOf, 0);
        s.ArrowHead(left, A + 150, Head::Down);
        s.Text(left, A + 150, "＋", kBelow, 0);
    } else if (in.mode == 2) {
        s.ArrowHead(right + kAxisOverrun, A, Head::Right);
        s.Text(right + kAxisOverrun, A, "＋", kRightOf, 0);
        s.ArrowHead(left, A - 100, Head::Up);
        s.Text(left, A - 100, "－", kAbove, 0);
    } else {
        s.ArrowHead(right, A, Head::Right);
        s.Text(right, A, "＋", kRightOf, 0);
        s.Line(right, A, left, A);
        s.ArrowHead(left, f.a.top, Head::Down);
        s.Text(left, f.a.top, "＋", kBelow, 0);
        s.Line(left, A, left, f.a.top);
    }
    momentCurve(m, f, in, A);
    const int X = f.x(in.xmax);
    const int Yv = A - truncated(f.sy * in.extreme);
    const bool negative = in.extreme < 0.0;
    positionText(s, X, A, left, "Xmax", in.xmax, negative ? kBelow : kAbove);
    s.Line(X, Yv, X, A);
    s.Text(X, Yv, valueLabel(in), negative ? kAboveRight : kBelowRight, 0);
}

void girderShear(FigureModel& m, SchematicSheet& s, Frame f, const SectionForceInput& in) {
    f.axis = f.a.top + 250;
    f.sy = scaleOf(120, largestMagnitude(in.values, in.extreme));
    const int A = f.axis;
    const int left = f.a.left;
    s.ArrowHead(f.a.right + kAxisOverrun, A, Head::Right);
    s.Text(f.a.right + kAxisOverrun, A, "＋", kRightOf, 0);
    s.Line(f.a.right + kAxisOverrun, A, left, A);
    s.ArrowHead(left, A - 200, Head::Up);
    s.Text(left, A - 200, "＋", kAbove, 0);
    s.Line(left, A - 200, left, A + 150);
    s.Text(left, A - 200, positionLabel("Xmax", in.xmax), kAbove, 0);

    const int X = f.x(in.xmax);
    int end = A;
    for (int i = 0; i < kCurveSamples; ++i) {
        if (CompareTol(in.positions[i], in.xmax) == 0) {
            // On the curve's side of the axis: the curve draws values at A + sy * value.
            end = A + truncated(f.sy * in.values[i]);
            break;
        }
    }
    if (end != A)
        s.Line(X, end, X, A);
    const ModelPoint first = stepCurve(m, f, in);
    s.Text(static_cast<int>(first.x), static_cast<int>(first.y), valueLabel(in), kAboveRight, 0);
}

} // namespace

SectionForceInput CurveInput(SectionForceCurve curve, SectionForceArea area, const double* positions,
                             const double* values, double xmax, double length, double extreme, int mode, bool si) {
    SectionForceInput in;
    in.curve = curve;
    in.area = area;
    in.positions = positions;
    in.values = values;
    in.xmax = xmax;
    in.length = length;
    in.extreme = extreme;
    in.mode = mode;
    in.si = si;
    return in;
}

void BuildSectionForceCurve(FigureModel& m, const SectionForceInput& in) {
    if (in.positions == nullptr || in.values == nullptr)
        return;
    SchematicSheet sheet(m);
    (void)sheet.SetTextHeight(kSectionForceTextHeight);
    Frame f;
    f.a = in.area;
    f.sx = scaleOf(in.area.right - in.area.left, in.length);
    switch (in.curve) {
    case SectionForceCurve::Moment: momentOfLiveLoads(m, sheet, f, in); break;
    case SectionForceCurve::Shear: shearOfLiveLoads(m, sheet, f, in); break;
    case SectionForceCurve::GirderMoment: girderMoment(m, sheet, f, in); break;
    case SectionForceCurve::GirderShear: girderShear(m, sheet, f, in); break;
    }
    m.SeparateLabels();
}

GirderBeamModel GirderBeamModelOf(const SShapeData& s, int model) {
    switch (model) {
    case 0: return {s.overhangLeft, 2};
    case 1: return {s.span, 0};
    case 2: return {s.adjacentSpan, 0};
    case 3: return {s.overhangRight, 2};
    case 4: return {s.overhangLeft + s.span, 1};
    // Measured from the right tip: the overhang, then the span behind it
    // (the main span where there is no adjacent one).
    case 5: return {s.overhangRight + GirderModelSpanOf(s, 5), 1};
    default: return {0.0, 0};
    }
}

namespace {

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

SectionForceCurve liveCurve(int effect) {
    return effect == 1 ? SectionForceCurve::Shear : SectionForceCurve::Moment;
}

// The direction under the curve, centred below the area's line y.
void caption(FigureModel& m, const SectionForceArea& a, int y, const char* text) {
    SchematicSheet sheet(m);
    sheet.Caption(a.left, y, a.right, text);
    m.SeparateLabels();
}

} // namespace

void BuildLiveSectionForce(FigureModel& m, const SShapeData& shape, bool si, const SFloorCaseRecord& record,
                           int code, int effect, int direction, bool withCaption) {
    m.Clear();
    constexpr SectionForceArea area = kFloorLiveForceArea;
    const int set = code == listing_kind::kLLoadOld + 1 ? 1 : 0;
    const double extremes[3] = {record.effect, record.effectPart[0], record.effectPart[1]};
    double T = 0.0;
    if (FloorGirderSpacing(shape, record.spacingIndex[set], T))
        BuildSectionForceCurve(m, CurveInput(liveCurve(effect), area, record.evalX[set], record.diagram[set],
                                             record.sectionX[set], T, extremes[floorExtremeIndex(code, direction)], 0,
                                             si));
    if (withCaption)
        caption(m, area, area.top + 60, "主桁直角方向");
}

void BuildFreeSectionForce(FigureModel& m, const SShapeData& shape, bool si, const SFloorFreeLoadBlock& block,
                           int loadType, int effect, bool withCaption) {
    m.Clear();
    constexpr SectionForceArea area = kFreeForceArea;
    const int t = boundedType(loadType);
    const double* x = block.evalX[t];
    const double* values = block.diagram[t];
    // The largest positive and the most negative sample, the first of
    // equals; the larger magnitude wins, the negative one on a tie.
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
        at = bottom;
    double T = 0.0;
    if (FloorGirderSpacing(shape, block.spacingIndex, T))
        BuildSectionForceCurve(m, CurveInput(liveCurve(effect), area, x, values, at >= 0 ? x[at] : 0.0, T,
                                             at >= 0 ? values[at] : 0.0, 0, si));
    if (withCaption)
        caption(m, area, area.top + 30, "主桁直角方向");
}

void BuildGirderDirLiveSectionForce(FigureModel& m, const SShapeData& shape, bool si, const SGirderCaseRecord& record,
                                    int code, int effect, int direction, bool withCaption) {
    m.Clear();
    constexpr SectionForceArea area = kLiveForceArea;
    const bool second = listing_kind::componentOf(code) == 1;
    const double extremes[3] = {record.effect, record.effectPart1, record.effectPart2};
    const GirderBeamModel model = GirderBeamModelOf(shape, record.segmentModel);
    BuildSectionForceCurve(m, CurveInput(liveCurve(effect), area, second ? record.coords2 : record.coords,
                                         second ? record.diagram2 : record.diagram, record.section[second ? 1 : 0],
                                         model.length, extremes[girderExtremeIndex(code, direction)], model.mode, si));
    if (withCaption)
        caption(m, area, area.top + 60, "主桁方向");
}

void BuildGirderDirFreeSectionForce(FigureModel& m, const SShapeData& shape, bool si,
                                    const SGirderFreeLoadResult& block, int loadType, int effect) {
    m.Clear();
    const int t = boundedType(loadType);
    const GirderBeamModel model = GirderBeamModelOf(shape, block.segmentModel);
    const SectionForceCurve curve = effect == 1 ? SectionForceCurve::GirderShear : SectionForceCurve::GirderMoment;
    BuildSectionForceCurve(m, CurveInput(curve, kGirderFreeForceArea, block.coords[t], block.diagram[t], block.section,
                                         model.length, block.effectSum[t], model.mode, si));
}

} // namespace halvane::figure

bool FloorGirderSpacing(const SShapeData& shape, int g, double& T) {
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    if (g < 0 || g + 1 >= girders)
        return false;
    T = shape.girderPos[g + 1] - shape.girderPos[g];
    return true;
}
