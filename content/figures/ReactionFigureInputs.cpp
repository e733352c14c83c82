#include "content/figures/ReactionFigureInputs.h"

#include "content/figures/FigureBeams.h"
#include "content/figures/FigureLoadRules.h"
#include "content/sections/PileReactionContent.h"
#include "data/CheckRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace halvane::figure {

namespace {

using Shape = FigureLoadShape;

// The spacings of consecutive girders: the beam across all girders.
void girderSpacings(ReactionFigureInput& in, const SShapeData& shape) {
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    in.n = std::clamp(girders - 1, 0, kMaxBeamDiagramSpans);
    for (int i = 0; i < in.n; ++i)
        in.spans[i] = shape.girderPos[i + 1] - shape.girderPos[i];
}

SBeamLoad pointLoad(double at, double value) {
    SBeamLoad l{};
    l.isPoint = 1;
    l.start = at;
    l.startIntensity = value;
    l.endIntensity = value;
    return l;
}

SBeamLoad distributedLoad(double from, double to, double startValue, double endValue) {
    SBeamLoad l{};
    l.start = from;
    l.end = to;
    l.startIntensity = startValue;
    l.endIntensity = endValue;
    return l;
}

// The N-th girder figures by live-load kind (0 T-load, 1, 2 T-load A and B,
// 3 to 6 crawler travelling, front, side, oblique lifting, 7, 8 truck crane
// travelling and working, 9 to 11 L-loads). The second table is read first
// for the second parts of the L loads.
constexpr FigureLoadRule kNthGirderRules[] = {
    //          kinds            wheel crawler dir  shape        set start end q1 q2 noInfluence
    {FigureKinds({0, 1, 2, 7, 9}),  -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({3, 5}),           -1,  0, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({3, 5}),           -1, -1,  0, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({3, 5}),           -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),           -1,  1,  1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),           -1, -1,  1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),           -1, -1,  0, Shape::Varying, 0, 0, 1, 2, 3, 1},
    {FigureKinds({8, 10, 11}),      -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
};
constexpr FigureLoadRule kNthGirderSecondRules[] = {
    {FigureKinds({9}),              -1, -1, -1, Shape::Uniform, 0, 4, 5, 6, 6, 0},
    {FigureKinds({10, 11}),         -1, -1, -1, Shape::Uniform, 0, 5, 6, 7, 7, 0},
};
// A kind no row serves draws its entries as point loads.
constexpr FigureLoadRule kPointRule{1, -1, -1, -1, Shape::Point, 0, 0, 0, 1, 1, 0};

// The arbitrary loads by type: point (4 doubles), uniform and varying across
// (5 doubles, uniform along the girder), varying along (no influence line).
constexpr FigureLoadRule kFreeParts[4] = {
    kPointRule,
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, Shape::Varying, 0, 0, 1, 2, 3, 1},
};

// The loads across the girders that give a girder its largest reaction, by
// listing kind (10-double entries); a load varying across has no single
// ordinate.
constexpr FigureLoadRule kLiveReactionRules[] = {
    //          kinds                 wheel crawler dir  shape       set start end q1 q2 noInfluence
    {FigureKinds({1, 2, 3, 8}),          -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),                -1,  0, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),                -1, -1,  1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),                -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({5, 7}),                -1,  1,  0, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({5, 7}),                -1, -1,  0, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({5, 7}),                -1, -1,  1, Shape::Varying, 0, 0, 1, 2, 3, 1},
    {FigureKinds({9, 10, 12, 14}),       -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({11, 13, 15}),          -1, -1, -1, Shape::Uniform, 1, 5, 6, 7, 7, 0},
};

// The arbitrary loads across by part: point, uniform, varying across (no
// influence line), varying along (uniform across the girders).
constexpr FigureLoadRule kFreeReactionParts[kFreeLoadTypeCount] = {
    kPointRule,
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, Shape::Varying, 0, 0, 1, 2, 3, 1},
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
};

// The beam around girder g as the reaction figures draw it; n stays 0 when
// the structure has no such girder.
ReactionFigureInput aroundGirder(const SShapeData& shape, int g) {
    ReactionFigureInput in;
    ReactionBeam beam;
    if (!ReactionBeamModel(g, std::clamp(shape.girderCount, 0, kMaxGirders), shape.girderPos, false, beam))
        return in;
    in.code = beam.firstMember;
    in.n = beam.spanCount;
    std::copy(beam.spans, beam.spans + beam.spanCount, in.spans);
    in.influenceCode = beam.unitSupport;
    in.influence = true;
    return in;
}

// The spans present along the girder, their beam model and influence code;
// n stays 0 when no influence line fits the spans.
ReactionFigureInput alongGirder(const SShapeData& s, const int* flags, int reactionUnit) {
    ReactionFigureInput in;
    in.influenceCode = NthGirderInfluenceCode(flags, reactionUnit);
    if (in.influenceCode == 0)
        return in;
    const double all[4] = {s.overhangLeft, s.span, s.adjacentSpan, s.overhangRight};
    for (int i = 0; i < 4; ++i)
        if (flags[i] != 0)
            in.spans[in.n++] = all[i];
    in.code = 500 + (flags[0] != 0 ? 1 : 0) + (flags[3] != 0 ? 2 : 0);
    in.supportMarks = true;
    return in;
}

// The beam around a pile with loads that the caller has read; a pile the
// structure lacks keeps its beam and loses its loads and influence line.
ReactionFigureInput aroundPile(const PileLineBeam& beam, ReactionFigureInput in) {
    in.code = beam.code;
    in.n = beam.n;
    std::copy(beam.spans, beam.spans + beam.n, in.spans);
    in.supportMarks = true;
    in.influence = beam.loaded;
    // The overhang beams take their influence line from the code table, the
    // plain spans from the support of ordinate 1.
    in.influenceCode = beam.code >= 300 ? beam.influenceCode : beam.unitSupport;
    in.loadCount = PrepareDiagramLoads(in.loads, beam.loaded ? in.loadCount : 0, in.pointLoads ? 1 : 0);
    return in;
}

} // namespace

bool ReactionBeamModel(int G, int n, const double* p, bool piles, ReactionBeam& out) {
    out = {};
    // One member has no span: reading its neighbour would leave the list.
    if (p == nullptr || n < 2 || G < 0 || G >= n)
        return false;
    if (G == 0 || n == 2) {
        out.spanCount = 1;
        out.spans[0] = piles ? p[1] - p[0] : p[1];
        out.firstMember = 0;
        out.unitSupport = G;
    } else if (G == n - 1) {
        out.spanCount = 1;
        out.spans[0] = p[G] - p[G - 1];
        out.firstMember = G - 1;
        out.unitSupport = 1;
    } else {
        out.spanCount = 2;
        out.spans[0] = p[G] - p[G - 1];
        out.spans[1] = p[G + 1] - p[G];
        out.firstMember = G - 1;
        out.unitSupport = 1;
    }
    return true;
}

ReactionFigureInput GirderLiveReactionInput(const SShapeData& shape, const FigureLoadConditions& when,
                                            const SGirderCaseRecord& record, int kind, int direction) {
    const FigureLoadRule* rule =
        FindFigureLoadRule(kLiveReactionRules, static_cast<int>(std::size(kLiveReactionRules)), kind, direction, when);
    const int set = rule != nullptr ? rule->set : 0;
    ReactionFigureInput in = aroundGirder(shape, record.girder[set]);
    if (in.n == 0 || rule == nullptr)
        return in;
    in.pointLoads = rule->shape == Shape::Point;
    in.influence = rule->noInfluence == 0;
    const int count = std::clamp(record.acrossCount[set], 0, kGirderPieceCapacity);
    in.loadCount = PrepareDiagramLoads(
        in.loads, ReadFigureLoads(*rule, &record.across[0][0], kGirderEntryValues, count, in.loads),
        in.pointLoads ? 1 : 0);
    return in;
}

ReactionFigureInput GirderFreeReactionInput(const SShapeData& shape, const SGirderFreeLoadResult& block, int part) {
    ReactionFigureInput in = aroundGirder(shape, block.girder);
    if (in.n == 0)
        return in;
    part = std::clamp(part, 0, kFreeLoadTypeCount - 1);
    const FigureLoadRule& rule = kFreeReactionParts[part];
    const int count = std::clamp(block.count[part], 0, kMaxFreeLoads);
    int read = 0;
    switch (part) {
    case 0: read = ReadFigureLoads(rule, &block.pointAcross[0][0], 4, count, in.loads); break;
    case 1: read = ReadFigureLoads(rule, &block.uniformAcross[0][0], 5, count, in.loads); break;
    case 2: read = ReadFigureLoads(rule, &block.varyingAcrossAcross[0][0], 5, count, in.loads); break;
    default: read = ReadFigureLoads(rule, &block.varyingAlongAcross[0][0], 5, count, in.loads); break;
    }
    in.pointLoads = part == 0;
    in.influence = rule.noInfluence == 0;
    in.loadCount = PrepareBeamLoads(in.loads, read, in.pointLoads ? 1 : 0);
    return in;
}

ReactionFigureInput LiveReactionInfluenceInput(const SShapeData& shape, bool crawlerLines, const double* positions,
                                               const double* values, int kind, int direction) {
    ReactionFigureInput in;
    girderSpacings(in, shape);
    in.pointLoads = kind == 0 || kind == 1 || kind == 2 || kind == 7 ||
                    (kind >= 3 && kind <= 6 && direction == 0 && crawlerLines);
    static_assert(kInfluenceEntries <= kMaxBeamLoads, "every entry of the list fits");
    if (positions == nullptr || values == nullptr)
        return in;
    int count = 0;
    if (in.pointLoads) {
        for (int i = 0; i < kInfluenceEntries && (i == 0 || IsNonZero(positions[i])); ++i)
            in.loads[count++] = pointLoad(positions[i], values[i]);
    } else {
        for (int i = 0; i + 1 < kInfluenceEntries; i += 2) {
            if (i > 0 && !IsNonZero(positions[i]) && !IsNonZero(values[i]))
                break;
            // A pair of equal ends and equal values carries nothing.
            if (CompareTol(positions[i], positions[i + 1]) == 0 && CompareTol(values[i], values[i + 1]) == 0)
                continue;
            in.loads[count++] = distributedLoad(positions[i], positions[i + 1], values[i], values[i + 1]);
        }
    }
    in.loadCount = PrepareDiagramLoads(in.loads, count, in.pointLoads ? 1 : 0);
    return in;
}

ReactionFigureInput FreeReactionInfluenceInput(const SShapeData& shape, const double* positions,
                                               const double* values, int loadType, int count) {
    ReactionFigureInput in;
    girderSpacings(in, shape);
    in.pointLoads = loadType == 0;
    if (positions == nullptr || values == nullptr)
        return in;
    // The lists hold 20 entries: 20 point loads or 10 pairs, never more.
    const int m = std::clamp(count, 0, in.pointLoads ? kFreeInfluenceEntries : kFreeInfluenceEntries / 2);
    for (int i = 0; i < m; ++i)
        in.loads[i] = in.pointLoads ? pointLoad(positions[i], values[i])
                                    : distributedLoad(positions[2 * i], positions[2 * i + 1], values[2 * i],
                                                      values[2 * i + 1]);
    in.loadCount = PrepareBeamLoads(in.loads, m, in.pointLoads ? 1 : 0);
    return in;
}

ReactionFigureInput NthGirderLiveLoadInput(const SShapeData& shape, const FigureLoadConditions& when,
                                           const int* spanFlags, const double (*entries)[10], int entryCount,
                                           const int* counts, int kind, int direction, int part, int reactionUnit) {
    if (entries == nullptr || counts == nullptr)
        return {};
    ReactionFigureInput in = alongGirder(shape, spanFlags, reactionUnit);
    if (in.influenceCode == 0)
        return in;
    const int slot = part != 0 ? 1 : 0;
    const FigureLoadRule* rule = nullptr;
    if (slot != 0)
        rule = FindFigureLoadRule(kNthGirderSecondRules, static_cast<int>(std::size(kNthGirderSecondRules)), kind,
                                  direction, when);
    if (rule == nullptr)
        rule = FindFigureLoadRule(kNthGirderRules, static_cast<int>(std::size(kNthGirderRules)), kind, direction,
                                  when);
    if (rule == nullptr)
        rule = &kPointRule;
    in.pointLoads = rule->shape == Shape::Point;
    in.influence = rule->noInfluence == 0;
    const int count = std::clamp(counts[slot], 0, std::min(entryCount, kMaxBeamLoads));
    in.loadCount = PrepareDiagramLoads(in.loads, ReadFigureLoads(*rule, &entries[0][0], 10, count, in.loads),
                                       in.pointLoads ? 1 : 0);
    return in;
}

ReactionFigureInput NthGirderFreeLoadInput(const SShapeData& shape, const int* spanFlags, const double* entries,
                                           int loadType, int count, int reactionUnit) {
    if (entries == nullptr)
        return {};
    ReactionFigureInput in = alongGirder(shape, spanFlags, reactionUnit);
    if (in.influenceCode == 0)
        return in;
    const int t = std::clamp(loadType, 0, kFreeLoadTypeCount - 1);
    const FigureLoadRule& rule = kFreeParts[t];
    in.pointLoads = t == 0;
    in.influence = rule.noInfluence == 0;
    const int m = ReadFigureLoads(rule, entries, t == 0 ? 4 : 5, std::clamp(count, 0, kMaxFreeLoads), in.loads);
    // The lists measure from the start of the loaded stretch (past the left
    // overhang where the influence line starts there).
    const double offset = NthGirderLoadOffset(shape, in.influenceCode);
    for (int i = 0; i < m; ++i) {
        in.loads[i].start += offset;
        if (!in.pointLoads)
            in.loads[i].end += offset;
    }
    in.loadCount = PrepareBeamLoads(in.loads, m, in.pointLoads ? 1 : 0);
    return in;
}

ReactionFigureInput PileRowsInput(const PileLineBeam& beam, const double* rows, int stride, int count,
                                  int loadForm) {
    ReactionFigureInput in;
    in.pointLoads = loadForm != kPileDistributedForm;
    // A row of a distributed load reaches its intensity in the third value.
    if (rows != nullptr && stride >= 3) {
        in.loadCount = std::clamp(count, 0, kPileRowCapacity);
        for (int i = 0; i < in.loadCount; ++i) {
            const double* r = rows + static_cast<ptrdiff_t>(i) * stride;
            in.loads[i] = in.pointLoads ? pointLoad(r[0], r[1]) : distributedLoad(r[0], r[1], r[2], r[2]);
        }
    }
    return aroundPile(beam, in);
}

ReactionFigureInput PileReactionCaseInput(const SShapeData& shape, bool overhangBeam, const SPileReactionCase& data,
                                          int loadForm) {
    return PileRowsInput(PileBeamAround(shape, overhangBeam, data.governingPile), &data.pileRows[0].x, 4,
                         data.pileRowCount, loadForm);
}

ReactionFigureInput PileDeadReactionInput(const SPileDeadReaction& dr, const SShapeData& shape, bool overhangBeam,
                                          bool miscAndGirders) {
    if (miscAndGirders)
        return PileRowsInput(PileBeamAround(shape, overhangBeam, dr.d1Pile), &dr.d1Rows[0].x, 4,
                             std::clamp(dr.d1RowCount, 0, static_cast<int>(std::size(dr.d1Rows))), 0);
    // The self weight is uniform over its range (the row's fourth value is
    // the area under the line, not an intensity).
    return PileRowsInput(PileBeamAround(shape, overhangBeam, dr.d2Pile), &dr.d2Rows[0][0], 5,
                         std::clamp(dr.d2RowCount, 0, static_cast<int>(std::size(dr.d2Rows))), kPileDistributedForm);
}

ReactionFigureInput PileFreeReactionInput(const SShapeData& shape, bool overhangBeam, const SPileFreeLoadResult& data,
                                          int loadType) {
    ReactionFigureInput in;
    in.pointLoads = true;
    if (loadType >= 0 && loadType < kPileFreeLoadTypeCount) {
        in.loadCount = std::clamp(data.pileRowCounts[loadType], 0, kPileRowCapacity);
        for (int i = 0; i < in.loadCount; ++i)
            in.loads[i] = pointLoad(data.pileRows[loadType][i].x, data.pileRows[loadType][i].P);
    }
    return aroundPile(PileBeamAround(shape, overhangBeam, data.governingPile), in);
}

ReactionFigureInput DeadLoadAcrossInput(const SShapeData& shape, const SHandrailLoad& handrail, double value,
                                        int mode) {
    ReactionFigureInput in;
    girderSpacings(in, shape);
    in.pointLoads = mode != kDeadAcrossUniform;
    const int girders = in.n > 0 ? in.n + 1 : 0;
    const double last = girders > 0 ? shape.girderPos[girders - 1] : 0.0;
    int count = 0;
    switch (mode) {
    case kDeadAcrossUniform: in.loads[count++] = distributedLoad(0.0, last, value, value); break;
    case kDeadAcrossAtGirders:
        for (int i = 0; i < girders; ++i)
            in.loads[count++] = pointLoad(shape.girderPos[i], value);
        break;
    case kDeadAcrossHandrail:
        in.loads[count++] = pointLoad(handrail.leftPosition, handrail.leftIntensity);
        in.loads[count++] = pointLoad(last - handrail.rightPosition, handrail.rightIntensity);
        break;
    default: break;
    }
    // The handrail loads are placed from both edges: on a narrow deck the
    // right one can lie left of the left one, and the load chain measures
    // each load from the one before it.
    in.loadCount = PrepareDiagramLoads(in.loads, count, in.pointLoads ? 1 : 0);
    return in;
}

DeadLoadPairValues DeadLoadPairOf(int part, const SSupportDeadLoads& loads) {
    switch (part) {
    case 0: return {loads.intensity, kDeadAcrossUniform, kNamedDeadLoad, kDeadLoadSymbol};
    case 2: return {loads.girderSelfWeight, kDeadAcrossHandrail, kNamedHandrailLoads, kHandrailLoadSymbol};
    default: return {loads.girderSelfWeight, kDeadAcrossAtGirders, loads.girderSelfWeight, 0};
    }
}

ReactionFigureInput DeadLoadAlongInput(const SShapeData& s, bool wholeGirder, double value) {
    ReactionFigureInput in;
    for (double length : {s.overhangLeft, s.span, s.adjacentSpan, s.overhangRight})
        if (IsNonZero(length))
            in.spans[in.n++] = length;
    in.code = 500 + (IsNonZero(s.overhangLeft) ? 1 : 0) + (IsNonZero(s.overhangRight) ? 2 : 0);
    in.supportMarks = true;
    const double end = wholeGirder ? SumFigureSpans(in.spans, in.n) : s.overhangLeft + s.span;
    in.loads[0] = distributedLoad(0.0, end, value, value);
    in.loadCount = PrepareDiagramLoads(in.loads, 1, 0);
    return in;
}

} // namespace halvane::figure
