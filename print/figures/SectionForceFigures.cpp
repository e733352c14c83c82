#include "print/figures/SectionForceFigures.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureLoadRules.h"
#include "print/figures/FigureValueText.h"
#include "print/render/PrintPage.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

using halvane::draw::Device;
using halvane::draw::Rect;

namespace {

constexpr int kAbove = 0x10;
constexpr int kBelow = 0x20;
constexpr int kRightOf = 8;
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kRightward = 3;

void horizontalAxis(Device& dc, CPrintPage& page, Rect rect, int axis) {
    const int head = rect.right + page.MmToDeviceX(5);
    page.DrawArrowLine(dc, head, axis, rect.left, axis, kRightward);
    page.PrintLabelAt(dc, head, axis, "＋", kRightOf, 0);
}

// A scaled length that is not a number (a sample or position that is not,
// or no scale times an infinite one) lies on the axis.
double onAxisIfNan(double d) { return std::isnan(d) ? 0.0 : d; }

// Page x of a position, kept on the beam.
struct Scale {
    Rect rect;
    double sx = 0;
    double sv = 0;
    int x(double p) const {
        const double v = std::clamp(onAxisIfNan(sx * p), 0.0, static_cast<double>(rect.width()));
        return rect.left + static_cast<int>(v);
    }
    // Values beyond the extreme (which sets the scale) stay inside the figure.
    int y(int axis, double v, int sign) const {
        const double d = std::clamp(onAxisIfNan(sv * v * sign), static_cast<double>(rect.top - axis),
                                    static_cast<double>(rect.bottom - axis));
        return axis + static_cast<int>(d);
    }
};

// A length or extreme so small that its scale overflows gives the figure
// no extent to draw to, as zero does.
Scale scaleOf(Rect rect, double length, double extreme, int height) {
    const auto finiteOrZero = [](double scale) { return std::isfinite(scale) ? scale : 0.0; };
    Scale s{rect};
    s.sx = length > 0 ? finiteOrZero(rect.width() / length) : 0.0;
    s.sv = std::fabs(extreme) > 0 ? finiteOrZero(height / std::fabs(extreme)) : 0.0;
    return s;
}

using Shape = FigureLoadShape;
constexpr Shape kPoint = Shape::Point;
constexpr Shape kUniform = Shape::Uniform;
constexpr Shape kVarying = Shape::Varying;
constexpr Shape kNone = Shape::None;

// Loads across the girders from the floor case record (12-double entries).
constexpr FigureLoadRule kFloorLoadRules[] = {
    //          kinds           wheel crawler dir  shape    set start end q1 q2
    {FigureKinds({1, 8, 9}),      -1, -1, -1, kUniform, 0, 0, 1, 5, 5, 0},
    {FigureKinds({2, 3}),          1, -1, -1, kUniform, 0, 0, 1, 5, 5, 0},
    {FigureKinds({2, 3}),         -1, -1, -1, kPoint,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),         -1,  0,  0, kUniform, 0, 0, 1, 4, 4, 0},
    {FigureKinds({4, 6}),         -1,  0,  1, kUniform, 0, 0, 1, 5, 5, 0},
    {FigureKinds({4, 6}),         -1,  1,  0, kPoint,   0, 0, 0, 3, 3, 0},
    {FigureKinds({4, 6}),         -1,  1,  1, kUniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({5, 7}),         -1,  0,  0, kUniform, 0, 0, 1, 5, 5, 0},
    {FigureKinds({5, 7}),         -1,  0,  1, kVarying, 0, 0, 1, 6, 7, 0},
    {FigureKinds({5, 7}),         -1,  1,  0, kPoint,   0, 0, 0, 4, 4, 0},
    {FigureKinds({5, 7}),         -1,  1,  1, kVarying, 0, 0, 1, 2, 3, 0},
    {FigureKinds({10}),           -1, -1, -1, kUniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({11}),           -1, -1, -1, kUniform, 1, 5, 6, 9, 9, 0},
    {FigureKinds({12, 14}),       -1, -1, -1, kUniform, 0, 0, 1, 4, 4, 0},
    {FigureKinds({13, 15}),       -1, -1, -1, kNone,    0, 0, 0, 0, 0, 0},
};

// Loads along the girder from the main-girder case record (10-double entries).
constexpr FigureLoadRule kGirderLoadRules[] = {
    {FigureKinds({1, 2, 3, 8, 10}), -1, -1, -1, kPoint,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),           -1,  0, -1, kUniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),           -1, -1,  0, kUniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),           -1, -1, -1, kPoint,   0, 0, 0, 1, 1, 0},
    {FigureKinds({5, 7}),           -1, -1,  0, kVarying, 0, 0, 1, 2, 3, 0},
    {FigureKinds({5, 7}),           -1,  0,  1, kUniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({5, 7}),           -1,  1,  1, kPoint,   0, 0, 0, 1, 1, 0},
    {FigureKinds({9, 12, 14}),      -1, -1, -1, kUniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({11}),             -1, -1, -1, kUniform, 1, 3, 4, 5, 5, 0},
    {FigureKinds({13, 15}),         -1, -1, -1, kUniform, 1, 5, 6, 7, 7, 0},
};

// The extreme value a curve is drawn to: index into the record's three
// extremes per kind and direction; kinds not listed use 0.
struct ExtremeSlot {
    int kind;
    int across[2];
    int along[2];
};
constexpr ExtremeSlot kExtremeSlots[] = {
    {3, {1, 1}, {1, 1}},   {10, {1, 0}, {1, 0}}, {11, {2, 0}, {2, 0}}, {12, {0, 0}, {1, 0}},
    {14, {0, 0}, {1, 0}},  {13, {0, 0}, {2, 0}}, {15, {0, 0}, {2, 0}},
};

int extremeSlot(int kind, int direction, bool along) {
    const int d = direction == 0 ? 0 : 1;
    for (const ExtremeSlot& e : kExtremeSlots)
        if (e.kind == kind)
            return along ? e.along[d] : e.across[d];
    return 0;
}

int extremeSlotAcross(int kind, int direction) { return extremeSlot(kind, direction, false); }

double extremeOf(const SFloorCaseRecord& r, int slot) {
    return slot == 0 ? r.effect : r.effectPart[slot - 1];
}

int setOf(int kind) { return kind == listing_kind::kLLoadOld + 1 ? 1 : 0; }

double girderSpacing(int k) {
    const int count = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    if (k < 0 || k + 1 >= count)
        return 0.0;
    return g_ShapeData.girderPos[k + 1] - g_ShapeData.girderPos[k];
}

// The loads of the case across the girders; returns the count and sets
// *point for point loads.
int floorLiveLoads(const SFloorCaseRecord& r, int kind, int direction, SFigureLoad* out, int* point) {
    const FigureLoadRule* rule = FindFigureLoadRule(kFloorLoadRules, std::size(kFloorLoadRules), kind, direction);
    *point = rule != nullptr && rule->shape == kPoint ? 1 : 0;
    if (rule == nullptr)
        return 0;
    const int count = std::clamp(r.loadCount[rule->set], 0, kMaxFloorSpanLoads);
    return ReadFigureLoads(*rule, &r.rows[0][0], kFloorRowWidth, count, out);
}

} // namespace

int LiveFigureRecordKind(int kind) {
    const int record = listing_kind::recordOf(kind);
    return record >= 0 ? record : LiveLoadKind::kLLoadB;
}

namespace {

// The largest magnitude of the samples: the arbitrary-load curves along the
// girder scale to it when it passes the extreme.
double largestSample(const double* values) {
    double m = 0;
    for (int k = 0; k < kCurveSamples; ++k)
        m = std::max(m, std::fabs(values[k]));
    return m;
}

// freeAlong: the arbitrary loads along the girder, whose marker runs to the
// extreme itself and whose scale also fits the samples.
void momentCurve(Device& dc, CPrintPage& page, Rect rect, const double* positions, const double* values, double xMax,
                 double length, double extreme, int variant, bool freeAlong) {
    struct Geometry {
        int axis, height;
    };
    static constexpr Geometry kGeometry[3] = {{5, 25}, {20, 12}, {30, 20}};
    variant = std::clamp(variant, 0, 2);
    const int axis = rect.top + page.MmToDeviceY(kGeometry[variant].axis);
    const int height = page.MmToDeviceY(kGeometry[variant].height);
    horizontalAxis(dc, page, rect, axis);
    if (variant == 0) {
        const int tail = axis + page.MmToDeviceY(30);
        page.DrawArrowLine(dc, rect.left, tail, rect.left, axis, kDown);
        page.PrintLabelAt(dc, rect.left, tail, "＋", kBelow, 0);
    } else if (variant == 1) {
        const int tail = axis + page.MmToDeviceY(15);
        page.DrawArrowLine(dc, rect.left, tail, rect.left, axis - page.MmToDeviceY(15), kDown);
        page.PrintLabelAt(dc, rect.left, tail, "＋", kBelow, 0);
    } else {
        const int tip = axis - page.MmToDeviceY(25);
        page.DrawArrowLine(dc, rect.left, tip, rect.left, axis, kUp);
        page.PrintLabelAt(dc, rect.left, tip, "－", kAbove, 0);
    }
    if (!(length > 0) || positions == nullptr || values == nullptr)
        return;
    const double scaleTo = freeAlong ? std::max(std::fabs(extreme), largestSample(values)) : extreme;
    const Scale s = scaleOf(rect, length, scaleTo, height);
    int lowest = axis;
    std::array<halvane::draw::Point, kCurveSamples> points{};
    for (int k = 0; k < kCurveSamples; ++k) {
        points[static_cast<size_t>(k)] = {k == kCurveSamples - 1 ? rect.right : s.x(positions[k]),
                                          s.y(axis, values[k], 1)};
        lowest = std::max(lowest, points[static_cast<size_t>(k)].y);
    }
    for (int k = 1; k < kCurveSamples; ++k)
        page.DrawLineBetween(dc, points[static_cast<size_t>(k - 1)], points[static_cast<size_t>(k)]);
    const int x = s.x(xMax);
    const int markerEnd = freeAlong ? s.y(axis, extreme, 1) : lowest;
    page.DrawLine(dc, x, axis, x, markerEnd);
    const std::string where = MaxPositionText(xMax);
    const std::string value = FigureValueText(extreme);
    const bool negative = extreme < 0;
    page.PrintMarkupLabelAt(dc, x, axis, where.c_str(), negative ? kBelow : kAbove, 0);
    page.PrintMarkupLabelAt(dc, x, markerEnd, value.c_str(), negative ? kAbove | kRightOf : kBelow | kRightOf, 0);
}

void shearCurve(Device& dc, CPrintPage& page, Rect rect, const double* positions, const double* values, double xMax,
                double length, double extreme, bool freeAlong) {
    const int axis = rect.top + page.MmToDeviceY(25);
    const int height = page.MmToDeviceY(12);
    horizontalAxis(dc, page, rect, axis);
    const int tip = axis - page.MmToDeviceY(20);
    page.DrawArrowLine(dc, rect.left, tip, rect.left, axis + page.MmToDeviceY(15), kUp);
    page.PrintLabelAt(dc, rect.left, tip, "＋", kAbove, 0);
    if (!(length > 0) || positions == nullptr || values == nullptr)
        return;
    const double scaleTo = freeAlong ? std::max(std::fabs(extreme), largestSample(values)) : extreme;
    const Scale s = scaleOf(rect, length, scaleTo, height);
    halvane::draw::Point end{s.x(positions[0]), s.y(axis, values[0], -1)};
    for (int k = 1; k < kCurveSamples; ++k) {
        if (CompareTol(positions[k], positions[k - 1]) == 0 && CompareTol(values[k], values[k - 1]) == 0)
            continue;
        const halvane::draw::Point from{s.x(positions[k - 1]), s.y(axis, values[k - 1], -1)};
        end = {k == kCurveSamples - 1 ? rect.right : s.x(positions[k]), s.y(axis, values[k], -1)};
        page.DrawLineBetween(dc, from, end);
    }
    page.DrawLine(dc, end.x, end.y, rect.right, axis);

    const int x = s.x(xMax);
    int markerEnd = axis;
    for (int k = 0; k < kCurveSamples; ++k) {
        if (CompareTol(positions[k], xMax) != 0)
            continue;
        if (freeAlong) {
            markerEnd = s.y(axis, values[k], -1);
            break;
        }
        if (!IsNonZero(values[k]))
            continue;
        markerEnd = axis + page.MmToDeviceY(12) * (values[k] > 0 ? -1 : 1);
        break;
    }
    page.DrawLine(dc, x, axis, x, markerEnd);
    const std::string where = MaxPositionText(xMax);
    const std::string value = FigureValueText(extreme);
    page.PrintMarkupLabelAt(dc, x, axis, where.c_str(), markerEnd == axis && !freeAlong ? kBelow : kAbove, 0);
    page.PrintMarkupLabelAt(dc, x, markerEnd, value.c_str(), kAbove | kRightOf, 0);
}

} // namespace

void PaintMomentCurve(Device& dc, CPrintPage& page, Rect rect, const double* positions, const double* values,
                      double xMax, double length, double extreme, int variant) {
    momentCurve(dc, page, rect, positions, values, xMax, length, extreme, variant, false);
}

void PaintShearCurve(Device& dc, CPrintPage& page, Rect rect, const double* positions, const double* values,
                     double xMax, double length, double extreme) {
    shearCurve(dc, page, rect, positions, values, xMax, length, extreme, false);
}

void PaintGirderDirFreeMomentCurve(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                   const double* values, double xMax, double length, double extreme, int variant) {
    momentCurve(dc, page, rect, positions, values, xMax, length, extreme, variant, true);
}

void PaintGirderDirFreeShearCurve(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                  const double* values, double xMax, double length, double extreme) {
    shearCurve(dc, page, rect, positions, values, xMax, length, extreme, true);
}

void PaintLiveLoadPosition(Device& dc, CPrintPage& page, Rect rect, const SFloorCaseRecord& record, int kind,
                           int direction) {
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    int point = 0;
    int count = floorLiveLoads(record, kind, direction, loads.data(), &point);
    count = NormalizeLoadList(loads.data(), count, point);
    const int k = record.spacingIndex[setOf(kind)];
    const double span[1] = {girderSpacing(k)};
    PaintBeamWithLoads(dc, page, rect, std::clamp(k, 0, 98), 1, point, count, span, loads.data(), 1, 0, 1, 0);
}

void PaintLiveSectionForce(Device& dc, CPrintPage& page, Rect rect, const SFloorCaseRecord& record, int kind,
                           int effect, int direction) {
    const int set = setOf(kind);
    const double length = girderSpacing(record.spacingIndex[set]);
    const double extreme = extremeOf(record, extremeSlotAcross(kind, direction));
    if (effect == 0)
        PaintMomentCurve(dc, page, rect, record.evalX[set], record.diagram[set], record.sectionX[set], length,
                         extreme, 0);
    else
        PaintShearCurve(dc, page, rect, record.evalX[set], record.diagram[set], record.sectionX[set], length,
                        extreme);
}

void PaintDeadReactionAcross(Device& dc, CPrintPage& page, Rect rect, double value, int mode) {
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    const int n = std::min(girders - 1, kMaxFigureSpans);
    if (n < 1)
        return;
    std::array<double, kMaxFigureSpans> spans{};
    for (int i = 0; i < n; ++i)
        spans[static_cast<size_t>(i)] = g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    int count = 0;
    if (mode == 0) {
        loads[0].start = 0;
        loads[0].end = g_ShapeData.girderPos[n];
        loads[0].startIntensity = loads[0].endIntensity = value;
        count = 1;
    } else {
        for (int i = 0; i <= n && count < kMaxBeamLoads; ++i, ++count) {
            loads[static_cast<size_t>(count)].start = g_ShapeData.girderPos[i];
            loads[static_cast<size_t>(count)].startIntensity = value;
            loads[static_cast<size_t>(count)].isPoint = 1;
        }
    }
    const int point = mode == 0 ? 0 : 1;
    count = NormalizeLoadList(loads.data(), count, point);
    PaintBeamWithLoads(dc, page, rect, 0, n, point, count, spans.data(), loads.data(), 0, 0, 1, 0);
}

void PaintDeadReactionAlong(Device& dc, CPrintPage& page, Rect rect, double value, int deadLoadSymbol) {
    const SShapeData& s = g_ShapeData;
    const double all[4] = {s.overhangLeft, s.span, s.adjacentSpan, s.overhangRight};
    std::array<double, 4> spans{};
    int n = 0;
    for (double l : all)
        if (IsNonZero(l))
            spans[static_cast<size_t>(n++)] = l;
    if (n == 0)
        return;
    const int code = 500 + (IsNonZero(s.overhangLeft) ? 1 : 0) + (IsNonZero(s.overhangRight) ? 2 : 0);
    const bool wholeGirder = g_CurrentCheck == 3 || g_CalcConditions.considerAdjacentSpan == 1;
    SFigureLoad load{};
    load.end = wholeGirder ? SumSpanLengths(spans.data(), n) : s.overhangLeft + s.span;
    load.startIntensity = load.endIntensity = value;
    const int count = NormalizeLoadList(&load, 1, 0);
    PaintBeamWithLoads(dc, page, rect, code, n, 0, count, spans.data(), &load, 1, 0, 1, 0, deadLoadSymbol);
}

namespace {

// The spans of a segment model along the girder (0 Ll, 1 L, 2 Ln, 3 Lr,
// 4 Ll and L, 5 Ln and Lr); 0 spans for another model.
int girderSpans(int model, double* spans) {
    const SShapeData& s = g_ShapeData;
    switch (model) {
    case 0: spans[0] = s.overhangLeft; return 1;
    case 1: spans[0] = s.span; return 1;
    case 2: spans[0] = s.adjacentSpan; return 1;
    case 3: spans[0] = s.overhangRight; return 1;
    case 4: spans[0] = s.overhangLeft; spans[1] = s.span; return 2;
    case 5: spans[0] = s.adjacentSpan; spans[1] = s.overhangRight; return 2;
    default: return 0;
    }
}

// The moment curve's layout: 2 a cantilever, 1 an overhanging beam, 0 a span.
int girderVariant(int model) { return model == 0 || model == 3 ? 2 : model == 4 || model == 5 ? 1 : 0; }

int girderLiveLoads(const SGirderCaseRecord& r, int kind, int direction, SFigureLoad* out, int* point) {
    const FigureLoadRule* rule = FindFigureLoadRule(kGirderLoadRules, std::size(kGirderLoadRules), kind, direction);
    *point = rule != nullptr && rule->shape == kPoint ? 1 : 0;
    if (rule == nullptr)
        return 0;
    const int count = std::clamp(r.alongCount[rule->set], 0, kGirderPieceCapacity);
    return ReadFigureLoads(*rule, &r.along[0][0], kGirderEntryValues, count, out);
}

} // namespace

void PaintGirderDirLiveLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderCaseRecord& record, int kind,
                            int direction) {
    double spans[2] = {};
    const int n = girderSpans(record.segmentModel, spans);
    if (n == 0)
        return;
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    int point = 0;
    int count = girderLiveLoads(record, kind, direction, loads.data(), &point);
    count = NormalizeLoadList(loads.data(), count, point);
    if (count == 0)
        return;
    const bool cantilever = record.segmentModel == 0 || record.segmentModel == 3;
    PaintBeamWithLoads(dc, page, rect, 100 + record.segmentModel, n, point, count, spans, loads.data(), 1, 0,
                       cantilever ? 0 : 1, 0);
}

void PaintGirderDirLiveSectionForce(Device& dc, CPrintPage& page, Rect rect, const SGirderCaseRecord& record,
                                    int kind, int effect, int direction) {
    double spans[2] = {};
    const int n = girderSpans(record.segmentModel, spans);
    if (n == 0)
        return;
    const double length = SumSpanLengths(spans, n);
    const int set = listing_kind::componentOf(kind);
    const double* positions = set == 0 ? record.coords : record.coords2;
    const double* values = set == 0 ? record.diagram : record.diagram2;
    const int slot = extremeSlot(kind, direction, true);
    const double extreme = slot == 0 ? record.effect : slot == 1 ? record.effectPart1 : record.effectPart2;
    const int variant = girderVariant(record.segmentModel);
    if (effect == 0)
        PaintMomentCurve(dc, page, rect, positions, values, record.section[set], length, extreme, variant);
    else
        PaintShearCurve(dc, page, rect, positions, values, record.section[set], length, extreme);
}

void PaintFreeLoadBeam(Device& dc, CPrintPage& page, Rect rect, const SFloorFreeLoadBlock& block, int part) {
    // Item 90 by part: point, uniform, varying across, varying along the
    // girders (uniform across them).
    static constexpr FigureLoadRule kParts[4] = {
        {1, -1, -1, -1, kPoint, 0, 0, 0, 1, 1, 0},
        {1, -1, -1, -1, kUniform, 0, 0, 1, 5, 5, 0},
        {1, -1, -1, -1, kVarying, 0, 0, 1, 6, 7, 0},
        {1, -1, -1, -1, kUniform, 0, 0, 1, 6, 6, 0},
    };
    part = std::clamp(part, 0, 3);
    const int counts[4] = {block.pointCount, block.uniformCount, block.varyingAcrossCount, block.varyingAlongCount};
    const int n = std::clamp(counts[part], 0, kMaxFreeLoads);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    int read = 0;
    switch (part) {
    case 0: read = ReadFigureLoads(kParts[0], &block.pointRows[0][0], 3, n, loads.data()); break;
    case 1: read = ReadFigureLoads(kParts[1], &block.uniformRows[0][0], 8, n, loads.data()); break;
    case 2: read = ReadFigureLoads(kParts[2], &block.varyingAcrossRows[0][0], 10, n, loads.data()); break;
    default: read = ReadFigureLoads(kParts[3], &block.varyingAlongRows[0][0], 9, n, loads.data()); break;
    }
    const int point = part == 0 ? 1 : 0;
    const int count = NormalizeFreeLoadList(loads.data(), read, point);
    const double span[1] = {girderSpacing(block.spacingIndex)};
    PaintLoadDiagram(dc, page, rect, std::clamp(block.spacingIndex, 0, 98), 1, point, count, span, loads.data(), 1,
                     0, 1, 0);
}

void PaintFreeSectionForce(Device& dc, CPrintPage& page, Rect rect, const SFloorFreeLoadBlock& block, int part,
                           int effect) {
    part = std::clamp(part, 0, 3);
    const double* positions = block.evalX[part];
    const double* values = block.diagram[part];
    double largest = 0, largestAt = 0, smallest = 0, smallestAt = 0;
    for (int k = 0; k < kCurveSamples; ++k) {
        if (values[k] > largest) {
            largest = values[k];
            largestAt = positions[k];
        }
        if (values[k] < smallest) {
            smallest = values[k];
            smallestAt = positions[k];
        }
    }
    const bool useLargest = std::fabs(largest) > std::fabs(smallest);
    const double extreme = useLargest ? largest : smallest;
    const double xMax = useLargest ? largestAt : smallestAt;
    const double length = girderSpacing(block.spacingIndex);
    if (effect == 0)
        PaintMomentCurve(dc, page, rect, positions, values, xMax, length, extreme, 0);
    else
        PaintShearCurve(dc, page, rect, positions, values, xMax, length, extreme);
}

namespace {

// The arbitrary loads along the girder (item 92) by part: point, uniform,
// varying across (uniform along the girder), varying along.
int girderFreeLoads(const SGirderFreeLoadResult& b, int part, SFigureLoad* out) {
    static constexpr FigureLoadRule kParts[4] = {
        {1, -1, -1, -1, kPoint, 0, 0, 0, 1, 1, 0},
        {1, -1, -1, -1, kUniform, 0, 0, 1, 2, 2, 0},
        {1, -1, -1, -1, kUniform, 0, 0, 1, 2, 2, 0},
        {1, -1, -1, -1, kVarying, 0, 0, 1, 2, 3, 0},
    };
    const int count = std::clamp(b.count2[part], 0, kMaxFreeLoads);
    switch (part) {
    case 0: return ReadFigureLoads(kParts[0], &b.pointAlong[0][0], 3, count, out);
    case 1: return ReadFigureLoads(kParts[1], &b.uniformAlong[0][0], 5, count, out);
    case 2: return ReadFigureLoads(kParts[2], &b.varyingAcrossAlong[0][0], 5, count, out);
    default: return ReadFigureLoads(kParts[3], &b.varyingAlongAlong[0][0], 6, count, out);
    }
}

} // namespace

void PaintGirderDirFreeLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderFreeLoadResult& block, int part) {
    double spans[2] = {};
    const int n = girderSpans(block.segmentModel, spans);
    if (n == 0)
        return;
    part = std::clamp(part, 0, kFreeLoadTypeCount - 1);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int point = part == 0 ? 1 : 0;
    const int count = NormalizeFreeLoadList(loads.data(), girderFreeLoads(block, part, loads.data()), point);
    if (count == 0)
        return;
    const bool cantilever = block.segmentModel == 0 || block.segmentModel == 3;
    PaintLoadDiagram(dc, page, rect, 100 + block.segmentModel, n, point, count, spans, loads.data(), 1, 0,
                     cantilever ? 0 : 1, 0);
}

void PaintGirderDirFreeSectionForce(Device& dc, CPrintPage& page, Rect rect, const SGirderFreeLoadResult& block,
                                    int part, int effect) {
    double spans[2] = {};
    const int n = girderSpans(block.segmentModel, spans);
    if (n == 0)
        return;
    part = std::clamp(part, 0, kFreeLoadTypeCount - 1);
    const double length = SumSpanLengths(spans, n);
    const double* positions = block.coords[part];
    const double* values = block.diagram[part];
    const double extreme = block.effectSum[part];
    if (effect == 0)
        PaintGirderDirFreeMomentCurve(dc, page, rect, positions, values, block.section, length, extreme,
                                      girderVariant(block.segmentModel));
    else
        PaintGirderDirFreeShearCurve(dc, page, rect, positions, values, block.section, length, extreme);
}
