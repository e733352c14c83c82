#include "print/figures/SectionForceFigures.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "print/figures/BeamFigure.h"
#include "content/figures/FigureLoadRules.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/LiveLoadFigures.h"
#include "print/render/PrintPage.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <array>
#include <iterator>

using halvane::draw::Device;
using halvane::draw::Rect;

namespace {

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

void PaintDeadReactionAcross(Device& dc, CPrintPage& page, Rect rect, double value, int mode) {
    const halvane::figure::ReactionFigureInput input = halvane::figure::DeadLoadAcrossInput(value, mode);
    if (input.n >= 1)
        PaintReactionDiagram(dc, page, rect, halvane::figure::BeamLoadNaming::Valued, input);
}

void PaintDeadReactionAlong(Device& dc, CPrintPage& page, Rect rect, double value, int deadLoadSymbol) {
    const halvane::figure::ReactionFigureInput input = halvane::figure::DeadLoadAlongInput(value);
    if (input.n == 0)
        return;
    SFigureLoad load = input.loads[0];
    PaintBeamWithLoads(dc, page, rect, input.code, input.n, 0, input.loadCount, input.spans, &load, 1, 0, 1, 0,
                       deadLoadSymbol);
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


// ---- the section-force curves: the viewer's geometry scaled into the frame ----

namespace {

using halvane::figure::FigureModel;
using halvane::figure::SectionForceArea;
using halvane::figure::SectionForceCurve;

// The areas the viewer's figures draw the curves in; the frame takes the
// model's whole extent, so only their proportions matter here.
constexpr SectionForceArea kLiveArea{200, 0, 800, 450};
constexpr SectionForceArea kGirderFreeArea{200, 60, 790, 400};

void paintModel(Device& dc, Rect rect, const FigureModel& model) {
    if (model.Primitives().empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
}

// Builds a record's figure (build(model, args...)) and paints it.
template <typename Build, typename... Args>
void paintFigure(Device& dc, Rect rect, Build build, const Args&... args) {
    FigureModel model;
    build(model, args...);
    paintModel(dc, rect, model);
}

void paintCurve(Device& dc, Rect rect, SectionForceCurve curve, SectionForceArea area, const double* positions,
                const double* values, double xMax, double length, double extreme, int variant) {
    FigureModel model;
    halvane::figure::BuildSectionForceCurve(
        model, halvane::figure::CurveInput(curve, area, positions, values, xMax, length, extreme, variant));
    paintModel(dc, rect, model);
}

} // namespace

void PaintMomentCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values, double xMax,
                      double length, double extreme, int variant) {
    paintCurve(dc, rect, SectionForceCurve::Moment, kLiveArea, positions, values, xMax, length, extreme, variant);
}

void PaintShearCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values, double xMax,
                     double length, double extreme) {
    paintCurve(dc, rect, SectionForceCurve::Shear, kLiveArea, positions, values, xMax, length, extreme, 0);
}

void PaintGirderDirFreeMomentCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values,
                                   double xMax, double length, double extreme, int variant) {
    paintCurve(dc, rect, SectionForceCurve::GirderMoment, kGirderFreeArea, positions, values, xMax, length, extreme,
               variant);
}

void PaintGirderDirFreeShearCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values,
                                  double xMax, double length, double extreme) {
    paintCurve(dc, rect, SectionForceCurve::GirderShear, kGirderFreeArea, positions, values, xMax, length, extreme,
               0);
}

void PaintLiveSectionForce(Device& dc, CPrintPage&, Rect rect, const SFloorCaseRecord& record, int kind, int effect,
                           int direction) {
    paintFigure(dc, rect, halvane::figure::BuildLiveSectionForce, record, kind, effect, direction, false);
}

void PaintFreeSectionForce(Device& dc, CPrintPage&, Rect rect, const SFloorFreeLoadBlock& block, int part,
                           int effect) {
    paintFigure(dc, rect, halvane::figure::BuildFreeSectionForce, block, part, effect, false);
}

void PaintGirderDirLiveSectionForce(Device& dc, CPrintPage&, Rect rect, const SGirderCaseRecord& record, int kind,
                                    int effect, int direction) {
    paintFigure(dc, rect, halvane::figure::BuildGirderDirLiveSectionForce, record, kind, effect, direction, false);
}

void PaintGirderDirFreeSectionForce(Device& dc, CPrintPage&, Rect rect, const SGirderFreeLoadResult& block, int part,
                                    int effect) {
    paintFigure(dc, rect, halvane::figure::BuildGirderDirFreeSectionForce, block, part, effect);
}
