#include "content/figures/BeamLoadFigures.h"

#include "content/figures/FigureLoadRules.h"
#include "content/sections/ListingKinds.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/EngineFramework.h"

#include <algorithm>
#include <iterator>

namespace halvane::figure {

namespace {

using LoadShape = FigureLoadShape;
constexpr LoadShape kPoint = LoadShape::Point;
constexpr LoadShape kUniform = LoadShape::Uniform;
constexpr LoadShape kVarying = LoadShape::Varying;
constexpr LoadShape kNone = LoadShape::None;

// Loads across the girders from the floor case record (12-double rows): the
// wheel patches, the crawler tracks as ground pressure or as line loads, the
// two parts of the old L load.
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

// The arbitrary loads across a floor span by part (rows of 3, 8, 10 and 9
// doubles) and along the girder (3, 5, 5 and 6).
constexpr FigureLoadRule kFloorFreeParts[kFreeLoadTypeCount] = {
    {1, -1, -1, -1, kPoint, 0, 0, 0, 1, 1, 0},
    {1, -1, -1, -1, kUniform, 0, 0, 1, 5, 5, 0},
    {1, -1, -1, -1, kVarying, 0, 0, 1, 6, 7, 0},
    {1, -1, -1, -1, kUniform, 0, 0, 1, 6, 6, 0},
};
constexpr FigureLoadRule kGirderFreeParts[kFreeLoadTypeCount] = {
    {1, -1, -1, -1, kPoint, 0, 0, 0, 1, 1, 0},
    {1, -1, -1, -1, kUniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, kUniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, kVarying, 0, 0, 1, 2, 3, 0},
};

// The span after girder g as the beam of a floor figure; n stays 0 when the
// structure has no such span.
ReactionFigureInput floorSpan(const SShapeData& shape, int g) {
    ReactionFigureInput in;
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    if (g < 0 || g + 1 >= girders)
        return in;
    in.code = g;
    in.n = 1;
    in.spans[0] = shape.girderPos[g + 1] - shape.girderPos[g];
    in.supportMarks = true;
    return in;
}

// The spans of a segment model along the girder; n stays 0 for another model.
ReactionFigureInput girderSegment(const SShapeData& s, int model) {
    ReactionFigureInput in;
    const auto set = [&in](double a, double b, int n) {
        in.spans[0] = a;
        in.spans[1] = b;
        in.n = n;
    };
    switch (model) {
    case 0: set(s.overhangLeft, 0.0, 1); break;
    case 1: set(s.span, 0.0, 1); break;
    case 2: set(s.adjacentSpan, 0.0, 1); break;
    case 3: set(s.overhangRight, 0.0, 1); break;
    case 4: set(s.overhangLeft, s.span, 2); break;
    // The right end's beams are measured from the far end, as their loads
    // are: drawn as the left end's on the mirrored line, the overhang first
    // with its supports at its root and the span's far end.
    case 5: set(s.overhangRight, GirderModelSpanOf(s, 5), 2); break;
    default: return in;
    }
    in.code = 100 + (model == 5 ? 4 : model);
    in.supportMarks = true;
    in.fixedRightEnd = model == 0 || model == 3;
    return in;
}

// Reads count rows of stride doubles by the rule into the figure's loads.
void readLoads(ReactionFigureInput& in, const FigureLoadRule& rule, const double* rows, int stride, int count,
               bool free) {
    in.pointLoads = rule.shape == kPoint;
    const int mode = in.pointLoads ? 1 : 0;
    const int read = BoundBeamLoadCount(ReadFigureLoads(rule, rows, stride, count, in.loads));
    in.loadCount = free ? PrepareBeamLoads(in.loads, read, mode) : PrepareDiagramLoads(in.loads, read, mode);
}

int boundedPart(int part) { return std::clamp(part, 0, kFreeLoadTypeCount - 1); }

} // namespace

ReactionFigureInput FloorLiveLoadInput(const SShapeData& shape, const FigureLoadConditions& when,
                                       const SFloorCaseRecord& record, int kind, int direction) {
    // The old L load's second part stands on the span of its own load set.
    const int set = kind == listing_kind::kLLoadOld + 1 ? 1 : 0;
    ReactionFigureInput in = floorSpan(shape, record.spacingIndex[set]);
    if (in.n == 0)
        return in;
    const FigureLoadRule* rule = FindFigureLoadRule(kFloorLoadRules, std::size(kFloorLoadRules), kind, direction, when);
    if (rule != nullptr)
        readLoads(in, *rule, &record.rows[0][0], kFloorRowWidth,
                  std::clamp(record.loadCount[rule->set], 0, kMaxFloorSpanLoads), false);
    return in;
}

ReactionFigureInput FloorFreeLoadInput(const SShapeData& shape, const SFloorFreeLoadBlock& block, int part) {
    ReactionFigureInput in = floorSpan(shape, block.spacingIndex);
    if (in.n == 0)
        return in;
    part = boundedPart(part);
    const int counts[kFreeLoadTypeCount] = {block.pointCount, block.uniformCount, block.varyingAcrossCount,
                                            block.varyingAlongCount};
    const int n = std::clamp(counts[part], 0, kMaxFreeLoads);
    const FigureLoadRule& rule = kFloorFreeParts[part];
    switch (part) {
    case 0: readLoads(in, rule, &block.pointRows[0][0], 3, n, true); break;
    case 1: readLoads(in, rule, &block.uniformRows[0][0], 8, n, true); break;
    case 2: readLoads(in, rule, &block.varyingAcrossRows[0][0], 10, n, true); break;
    default: readLoads(in, rule, &block.varyingAlongRows[0][0], 9, n, true); break;
    }
    return in;
}

ReactionFigureInput GirderLiveLoadInput(const SShapeData& shape, const FigureLoadConditions& when,
                                        const SGirderCaseRecord& record, int kind, int direction) {
    ReactionFigureInput in = girderSegment(shape, record.segmentModel);
    const FigureLoadRule* rule = FindFigureLoadRule(kGirderLoadRules, std::size(kGirderLoadRules), kind, direction, when);
    if (in.n == 0 || rule == nullptr)
        return ReactionFigureInput{};
    readLoads(in, *rule, &record.along[0][0], kGirderEntryValues,
              std::clamp(record.alongCount[rule->set], 0, kGirderPieceCapacity), false);
    if (in.loadCount == 0)
        return ReactionFigureInput{};
    return in;
}

ReactionFigureInput GirderFreeLoadInput(const SShapeData& shape, const SGirderFreeLoadResult& block, int part) {
    ReactionFigureInput in = girderSegment(shape, block.segmentModel);
    if (in.n == 0)
        return in;
    part = boundedPart(part);
    const int n = std::clamp(block.count2[part], 0, kMaxFreeLoads);
    const FigureLoadRule& rule = kGirderFreeParts[part];
    switch (part) {
    case 0: readLoads(in, rule, &block.pointAlong[0][0], 3, n, true); break;
    case 1: readLoads(in, rule, &block.uniformAlong[0][0], 5, n, true); break;
    case 2: readLoads(in, rule, &block.varyingAcrossAlong[0][0], 5, n, true); break;
    default: readLoads(in, rule, &block.varyingAlongAlong[0][0], 6, n, true); break;
    }
    if (in.loadCount == 0)
        return ReactionFigureInput{};
    return in;
}

} // namespace halvane::figure
