/*
 * Finds governing load positions and beam forces by plain stepping, for floor spans, girders,
 * supports, piles and the support beam. Most walks move a load train through its travel range by
 * the trial interval, clip its loads to the stretch that counts, sum their effects and copy the
 * configuration when its total beats the best so far. GoverningPileWalk and SupportBeamWalk start
 * from loads that are already known. Geometry and calculation conditions come from the global
 * design records, which must be filled before a call. Loop order and the exact form of each
 * comparison decide which of several equal results is reported, so changing either can change the
 * answer.
 */
#include "tests/reference/ReferenceWalks.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorCommon.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace refwalk {

// Fills critical[0] with the loading of the largest moment and critical[1] with that of the
// largest shear, each with a best of its own. Both are cleared first, so they stay zero when no
// load reaches a span.
void FloorCriticalLoadingWalk(const SLoadTrain& train, SFloorCriticalLoading critical[2], double rangeStart,
                     double rangeEnd, int variantCount, int kind) {
    std::memset(critical, 0, sizeof(SFloorCriticalLoading) * 2);
    const double step = g_CalcConditions.trialInterval;
    // Remembers where the best was found as well as its size. The loops below take configurations
    // outside and sections inside, whereas ties are settled by section first, so the place is
    // needed to decide them.
    struct FloorBest {
        bool set;
        double magnitude;
        int spacing;
        double span;
        double x;
        std::size_t index;
    };
    FloorBest best[2] = {{false, 0.0, 0, 0.0, 0.0, 0}, {false, 0.0, 0, 0.0, 0.0, 0}};
    // A position's loads on a span are the same at every section of it: they
    // are clipped once per span, kept in walk order (variants, then
    // positions), and the sections then walk the kept configurations.
    std::vector<SFloorCriticalLoading> configurations;
    for (int s = 0; s + 1 < g_ShapeData.girderCount; ++s) {
        const double x0 = g_ShapeData.girderPos[s];
        const double L = g_ShapeData.girderPos[s + 1] - x0;
        // The loaded range in span coordinates, cut to 0 and L. With the span from 2 to 5 and the
        // range from 1 to 4, ls is 0 and le is 2.
        const double ls = rangeStart - x0 < 0.0 ? 0.0 : rangeStart - x0;
        const double le = rangeEnd - x0 <= L ? rangeEnd - x0 : L;
        // Drops a span that the range misses. Written as a negation, it also drops one whose
        // limits are not numbers.
        if (!(le >= 1e-10 && ls + 1e-10 <= L)) continue;
        configurations.clear();
        for (int v = 0; v < variantCount; ++v) {
            const SLoadTrainVariant& tv = train.variant[v];
            // The train moves from its head at the span's start until its full length has passed
            // the span's end. Crane kinds have these limits adjusted by GetTravelRangeAcross. Both
            // are set anew for each variant.
            double tStart = x0;
            double tEnd = x0 + L + tv.totalLength;
            if (IsCraneLoadKind(kind)) GetTravelRangeAcross(L, tv.totalLength, &tStart, &tEnd, rangeStart, rangeEnd);
            const int positions = TrainWalkPositions(tStart, tEnd, step);
            for (int walked = 0; walked < positions; ++walked) {
                const double pos = TrainWalkPosition(tStart, tEnd, walked, step);
                SFloorCriticalLoading c{};
                int n = 0;
                for (int j = tv.count - 1; j >= 0; --j) {
                    const double l = tv.length[j];
                    // Positions are measured back from the train's head. With pos 12, position 3,
                    // length 1 and x0 5, the load starts at 3 and ends at 4 on the span.
                    const double a = pos - (tv.position[j] + l) - x0;
                    if (!IsLoadOnRange(ls, le, a, a + l)) continue;
                    // The clip writes straight into slot n, which advances only on success, so a
                    // load that leaves nothing on the range gives its slot to the next one.
                    if (!ClipTrainEntry(tv, j, a, a + l, ls, le, c.start[n], c.length[n], c.qStart[n], c.qEnd[n]))
                        continue;
                    c.otherDim[n] = tv.otherDim[j];
                    ++n;
                }
                if (n == 0) continue;
                c.loadCount = n;
                c.spacingIndex = s;
                configurations.push_back(c);
            }
        }
        // Every section of the grid and under each point of the
        // configuration, against the best so far by the walk's order:
        // sections by place, then configurations in walk order.
        double sections[kMaxFloorSections];
        const int sectionCount = floorSectionGrid(L, sections);
        for (std::size_t ci = 0; ci < configurations.size(); ++ci) {
            SFloorCriticalLoading& c = configurations[ci];
            const int n = c.loadCount;
            std::vector<double> xs(sections, sections + sectionCount);
            // A point load can peak the moment right under itself, where the grid may have no
            // section. Loads on a support are left out because the strict comparisons keep to the
            // inside of the span.
            for (int i = 0; i < n; ++i)
                if (std::fabs(c.length[i]) < 1e-10 && c.start[i] > 0.0 && c.start[i] < L) xs.push_back(c.start[i]);
            for (const double x : xs) {
                double M = 0.0;
                for (int i = 0; i < n; ++i)
                    M += SimpleBeamMoment(c.start[i], c.length[i], c.qStart[i], c.qEnd[i], L, x);
                const double S = FloorShearAt(n, c.start, c.length, c.qStart, c.qEnd, L, x);
                // c refers to the kept configuration, so this field is rewritten at each section;
                // the copy into critical below takes the value of the section that won.
                c.sectionX = x;
                const double values[2] = {M, S};
                for (int e = 0; e < 2; ++e) {
                    const double v = std::fabs(values[e]);
                    FloorBest& b = best[e];
                    // Restores the order span, section, configuration for exact ties. An equal
                    // value at 1.0 from configuration 7 replaces one at 1.5 from configuration 2,
                    // because the section comes first.
                    const bool earlier = s < b.spacing || (s == b.spacing && (x < b.x || (x == b.x && ci < b.index)));
                    // Moments on spans of different length that tie to
                    // rounding: the longer span's is kept.
                    const bool spanTie = e == 0 && b.set && L != b.span &&
                                         std::fabs(v - b.magnitude) <= kFloorSpanTieRelative * b.magnitude;
                    // Within the span tie only length decides: against a best of 100 on a 3 m
                    // span, an equal moment on a 4 m span wins, even one smaller by rounding.
                    // Otherwise a larger value wins, or an equal one that comes earlier. Shear
                    // does not use the span rule.
                    if (spanTie ? L > b.span : v > b.magnitude || (b.set && v == b.magnitude && earlier)) {
                        b = {true, v, s, L, x, ci};
                        critical[e] = c;
                    }
                }
            }
        }
    }
}

// Finds the girder and train position with the largest summed reaction across the girders. result
// is replaced only by an improvement, so it keeps the caller's contents when no reaction exceeds
// the tolerance or the step cannot be used.
void GirderAcrossWalk(const SLoadTrain& train, SGirderAcrossResult& result, double rangeStart, double rangeEnd,
                      int variantCount, int kind) {
    constexpr int kSimpleSpans = 1;   // each span simple, overhangs as cantilevers
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;
    const int girders = ShapeGirderCount();
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    double spacings[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);
    double best = 0.0;
    for (int g = 0; g < girders; ++g) {
        // Spans act as simple beams, so only loads between the neighbours reach girder g. For a
        // girder at 5 with spacings 2 and 3, the zone starts at 3, is 5 wide and ends at 8.
        const double zoneStart = g_ShapeData.girderPos[g] - spacings[g];
        const double w = spacings[g] + spacings[g + 1];
        const double lo = std::max(zoneStart, rangeStart);
        const double hi = std::min(zoneStart + w, rangeEnd);
        // No part of this girder's zone lies in the loaded range, so no position can load it.
        if (hi < -kTolerance || hi + kTolerance < lo)
            continue;
        // Declared outside the variant loop on purpose: when GetTravelRangeAcross moves the start
        // for a crane, the next variant begins from the moved value. The end is worked out afresh
        // for each variant.
        double start = zoneStart;
        for (int v = 0; v < variants; ++v) {
            const SLoadTrainVariant& tv = train.variant[v];
            double end = zoneStart + w + tv.totalLength;
            if (IsCraneLoadKind(kind) == 1)
                GetTravelRangeAcross(w, tv.totalLength, &start, &end, rangeStart, rangeEnd);
            const int loads = std::clamp<int>(tv.count, 0, kLoadTrainCapacity);
            const int positions = TrainWalkPositions(start, end, step);
            for (int visited = 0; visited < positions; ++visited) {
                const double x = TrainWalkPosition(start, end, visited, step);
                SGirderAcrossResult c;
                std::memset(&c, 0, sizeof c);
                double sum = 0.0;
                int n = 0;
                // Stops once the piece list is full; later loads are then neither listed nor
                // summed, so sum stays the total of the listed reactions.
                for (int j = loads - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
                    const double len = tv.length[j];
                    const double p = x - (tv.position[j] + len);
                    if (p + len + kTolerance < lo || hi < p - kTolerance)
                        continue;
                    if (IsLoadOnRange(rangeStart, rangeEnd, p, p + len) != 1)
                        continue;
                    double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
                    if (!ClipTrainEntry(tv, j, p, p + len, lo, hi, cs, cl, cqa, cqb))
                        continue;
                    double r = 0.0;
                    CalcSupportReaction(kSimpleSpans, g, girders, spacings, cs, cl, cqa, cqb, c.start[n], c.length[n],
                                        c.qStart[n], c.qEnd[n], r);
                    // Uplift and reactions within the tolerance are ignored, not subtracted. The
                    // call above has already written the piece into slot n, so the slot is cleared
                    // before the next load may use it.
                    if (!(r > kTolerance)) {
                        c.start[n] = c.length[n] = c.qStart[n] = c.qEnd[n] = 0.0;
                        continue;
                    }
                    sum += r;
                    c.reaction[n] = r;
                    ++n;
                }
                // The gain must exceed the tolerance, so among near-equal totals the first one met
                // is kept, in the order girder, variant, position.
                if (!(std::fabs(sum) > std::fabs(best) + kTolerance))
                    continue;
                best = sum;
                c.girder = g;
                c.count = n;
                // Not worked out here: the whole record is about to be replaced, and the caller's
                // value would be lost without this copy.
                c.secondLineLoad = result.secondLineLoad;
                result = c;
            }
        }
    }
}

namespace {

// The girder line as the support-reaction walk sees it: up to three support
// lines, the adjacent span and what lies beyond it left out for the girder
// support when the conditions say so.
struct SupportLine {
    int supportCount = 2;
    const double* elements = nullptr;
    const double* modelStart = nullptr;
};

} // namespace

// Sums, for each position, variant and support, the upward reactions of the loads and keeps the
// governing set. The factor enters factoredReaction only; supports are compared by their
// unfactored sums.
void MaxSupportReactionWalk(const SLoadTrain& train, SMaxSupportReaction& result, double rangeStart,
                            double rangeEnd, int variantCount, double factor, int calc, int kind) {
    const int method = IsCantileverPlusSimpleBeam(0);
    const AlongGirdersLine girders = AlongGirdersLineOf(calc);
    std::copy_n(girders.spanPresent, 4, result.spanPresent);
    // line holds pointers, not copies, so girders has to stay alive as long as line is used.
    const SupportLine line{girders.model.supportCount, girders.model.element, girders.modelStart};
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    // One travel range serves all variants, because the position loop lies outside the variant
    // loop; its length is that of variant 0.
    const double trainLength = train.variant[0].totalLength;
    double x0 = rangeStart;
    double xEnd = rangeEnd + trainLength + 0.01;
    if (IsCraneLoadKind(kind)) {
        GetTravelRangeAlong(rangeEnd - rangeStart, trainLength, &x0, &xEnd, rangeStart, rangeEnd);
    }
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;
    bool reachKnown[3] = {};
    double reachFrom[3] = {}, reachTo[3] = {};
    // The stretch in which a load can act on each support does not depend on the train, so it is
    // found once, before the walk.
    for (int s = 0; s < line.supportCount; ++s)
        reachKnown[s] = SupportReactionReach(method, s, line.supportCount, line.elements, reachFrom[s], reachTo[s]);

    double best = 0.0;
    const int positions = TrainWalkPositions(x0, xEnd, step);
    for (int visited = 0; visited < positions; ++visited) {
        const double x = TrainWalkPosition(x0, xEnd, visited, step);
        for (int v = 0; v < variants; ++v) {
            const SLoadTrainVariant& var = train.variant[v];
            const int count = std::clamp(static_cast<int>(var.count), 0, kLoadTrainCapacity);
            for (int s = 0; s < line.supportCount; ++s) {
                SMaxSupportReaction c;
                std::memset(&c, 0, sizeof c);
                double sum = 0.0;
                int listed = 0;
                int supportCase = 0;
                for (int i = count - 1; i >= 0; --i) {
                    // e is the load's leading end and a its trailing end: with x 10, position 2
                    // and length 1.5 the load lies from 6.5 to 8.
                    const double e = x - var.position[i];
                    const double a = e - var.length[i];
                    if (IsLoadOnRange(rangeStart, rangeEnd, a, e) == 0)
                        continue;
                    double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
                    if (!ClipTrainEntry(var, i, a, e, rangeStart, rangeEnd, cx, cl, cqa, cqb))
                        continue;
                    // A piece wholly outside the support's reach is skipped before the costlier
                    // reaction call. The margin keeps pieces that touch the edge, and with an
                    // unknown reach each piece is worked out.
                    if (reachKnown[s] &&
                        (cx + cl < reachFrom[s] - kReachMargin || cx > reachTo[s] + kReachMargin))
                        continue;
                    double px = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0, r = 0.0;
                    // Also sets supportCase, so after the loop it holds what the last load worked
                    // out left there.
                    CalcSupportReactionParts(method, s, line.supportCount, line.elements, cx, cl, cqa, cqb, px, pl,
                                             pqa, pqb, r, supportCase);
                    // A load that lifts this support is ignored, not subtracted.
                    if (!(r > 0.0))
                        continue;
                    sum += r;
                    // The sum takes each upward reaction, the list only as many as fit, so the
                    // listed reactions may add up to less than totalReaction.
                    if (listed < kMaxSupportLoads) {
                        // px is measured on the support's own model; adding that model's start
                        // brings it back to the line.
                        c.positions[listed] = px + line.modelStart[s];
                        c.lengths[listed] = pl;
                        c.q1[listed] = pqa;
                        c.q2[listed] = pqb;
                        c.reactions[listed] = r;
                        ++listed;
                    }
                }
                // Here a tie goes to the later candidate: with best at 50 a second 50 passes,
                // since 50 is less than 50 plus the tolerance. A zero sum also passes while best
                // is zero, which is how a record without load pieces gets stored.
                if (!(std::fabs(best) < std::fabs(sum) + kTolerance))
                    continue;
                if (listed == 0) {
                    // A support without any load piece still reports its case.
                    double px = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0, r = 0.0;
                    CalcSupportReactionParts(method, s, line.supportCount, line.elements, 0.0, 0.0, 0.0, 0.0, px,
                                             pl, pqa, pqb, r, supportCase);
                }
                best = sum;
                c.loadCount = listed;
                c.supportIndex = s;
                c.supportCase = supportCase;
                c.totalReaction = sum;
                c.factoredReaction = sum * factor;
                // c was zeroed and replaces the whole record, so fields that this walk does not
                // compute are carried over from result.
                c.pad0 = result.pad0;
                std::copy_n(result.spanPresent, 4, c.spanPresent);
                result = c;
            }
        }
    }
}

// Puts the girder loads as point loads on the pile line and picks the pile with the largest total.
// rows is written only up to rowCount; when no pile exceeds the tolerance, the outputs are pile 0
// and no rows.
void GoverningPileWalk(const double girderLoads[], const double spans[], SPileRow rows[kPileRowCapacity], int* pile,
                       int* rowCount) {
    const int model = IsCantileverPlusSimpleBeam(1);
    const int girderCount = ShapeGirderCount();
    const int pileCount = ShapePileCount();
    // The pile line starts at the first pile when that stands left of the first girder.
    const double shift = g_ShapeData.pilePos[0] < 0.0 ? g_ShapeData.pilePos[0] : 0.0;
    *pile = 0;
    *rowCount = 0;
    double best = 0.0;
    for (int j = 0; j < pileCount; ++j) {
        SPileRow list[kPileRowCapacity];
        int listed = 0;
        double reaction = 0.0;
        for (int g = 0; g < girderCount; ++g) {
            // Moves the girder into pile-line coordinates: with the first pile at -1, a girder at
            // 2 stands at 3.
            const double x = g_ShapeData.girderPos[g] - shift;
            const double p = girderLoads[g];
            double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0, r = 0.0;
            CalcSupportReaction(model, j, pileCount, spans, x, 0.0, p, 0.0, cx, cl, cqa, cqb, r);
            // Unlike the support walk above, uplift counts here: reactions of 30 and -5 give 25.
            reaction += r;
            // Only downward-loaded shares are listed, so the rows can add up to more than the
            // total. The third value is the share of the load: 6 out of 8 gives 0.75.
            if (r > kTolerance && listed < kPileRowCapacity)
                list[listed++] = {cx, p, SafeDivide(r, p), r};
        }
        // On a tie within the tolerance the pile with the lower index stays.
        if (reaction > best + kTolerance) {
            best = reaction;
            *pile = j;
            *rowCount = listed;
            std::copy_n(list, listed, rows);
        }
    }
}

namespace {

// Where a beam model lies on the girder line: its start, the length walked by sections, the span
// length handed to the force formulas and where the train starts. With a left overhang of 2 and a
// span of 10, model 1 gives 2, 10, 10, 2, while the default gives 0, 12, 10, 0 if the main span is
// used.
struct ModelGeometry {
    double offset;
    double beamLength;
    double segmentLength;
    double travelStart;
};

// The pieces of one variant at every position of its travel range, and the
// range they were clipped for.
struct VariantPieces {
    // Tells a list not yet built from one built for a range of 0 to 0, which the limits alone
    // could not do.
    bool made = false;
    double start = 0.0, end = 0.0;
    std::vector<SGirderAlongResult> at;   // positions with pieces, in walk order
};

// Compares representations rather than values, so pieces are reused only for an identical range.
// Unlike ==, it treats a NaN as equal to itself and tells 0.0 from -0.0.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

ModelGeometry geometryOf(int model) {
    const double ll = g_ShapeData.overhangLeft;
    const double l = g_ShapeData.span;
    const double ln = g_ShapeData.adjacentSpan;
    const double lr = g_ShapeData.overhangRight;
    // The right end's models on the mirrored line.
    const double lastSpan = std::fabs(ln) >= 1e-10 ? ln : l;
    switch (model) {
    // Models 3 and 5 count from the line's right end, hence offset 0. With a right overhang of 1.5
    // and a last span of 8, model 5 is 9.5 long.
    case 3:
        return {0.0, lr, lr, 0.0};
    case 5:
        return {0.0, lr + lastSpan, lastSpan, 0.0};
    case 0:
        return {0.0, ll, ll, 0.0};
    case 1:
        return {ll, l, l, ll};
    case 2:
        return {ll + l, ln, ln, ll + l};
    default: {
        // For arrangement 3 the adjacent span takes the place of the main span next to the left
        // overhang.
        const bool adjacentOnly = ClassifySpanArrangement(ll, l, ln, g_ShapeData.overhangRight) == 3;
        const double span = adjacentOnly ? ln : l;
        return {0.0, ll + span, span, 0.0};
    }
    }
}

} // namespace

// Keeps the loading with the largest moment in results[0] and with the largest shear in
// results[1], over all beam models. An entry is left as the caller had it when nothing above zero
// is found. Pieces and section are given in the model's own coordinates.
void GirderAlongWalk(const SLoadTrain& lineTrain, SGirderAlongResult results[2], double lineRangeStart,
                     double lineRangeEnd, int variants, int kind, const GirderAlongSpread& spread) {
    const double step = g_CalcConditions.trialInterval;
    const SShapeData& shape = g_ShapeData;
    const double lineLength = shape.overhangLeft + shape.span + shape.adjacentSpan + shape.overhangRight;
    SLoadTrain mirroredTrain{};
    MirrorLoadTrain(lineTrain, variants, mirroredTrain);
    int models[4] = {};
    const int modelCount = GirderAlongModels(models);
    double bestM = 0.0;
    double bestV = 0.0;
    for (int mi = 0; mi < modelCount; ++mi) {
        const int model = models[mi];
        // The right-end models run as left-end ones on a mirrored line, so train, range and
        // overhang all have to be swapped together.
        const bool mirrored = model == 3 || model == 5;
        const SLoadTrain& train = mirrored ? mirroredTrain : lineTrain;
        const double rangeStart = mirrored ? lineLength - lineRangeEnd : lineRangeStart;
        const double rangeEnd = mirrored ? lineLength - lineRangeStart : lineRangeEnd;
        const double overhang = mirrored ? shape.overhangRight : shape.overhangLeft;
        const ModelGeometry g = geometryOf(model);
        const double len = g.beamLength;
        const double far = GirderFarOverhang(model);
        // Loads count only where the range and the beam overlap, the overhang beyond the far
        // support included.
        const double lo = std::max(rangeStart - g.offset, 0.0);
        const double hi = std::min(rangeEnd - g.offset, len + far);
        if (hi < -1e-10 || lo > len + far + 1e-10)
            continue;
        // Shared by all sections and variants of this model. GetTravelRangeAlong may move it for a
        // crane, and the moved start carries on, so a kept list has to be checked against it.
        double t = g.travelStart;
        int k = 0;
        double xs = 0.0;
        // A variant's pieces at a position are the same at every section:
        // they are clipped again only where its travel range moved (a crane's
        // start narrows as the variants go), kept in position order.
        std::vector<VariantPieces> kept(static_cast<std::size_t>(std::max(variants, 0)));
        // A step within rounding past the length is the beam's far end.
        while (xs <= len + 1e-10) {
            ++k;
            // Brings a section that rounding has put past the end back onto the beam before the
            // force formulas see it.
            xs = std::min(xs, len);
            for (int v = 0; v < variants; ++v) {
                const SLoadTrainVariant& tv = train.variant[v];
                double end = t + len + tv.totalLength;
                if (IsCraneLoadKind(kind) == 1)
                    GetTravelRangeAlong(len, tv.totalLength, &t, &end, rangeStart, rangeEnd);
                VariantPieces& pieces = kept[static_cast<std::size_t>(v)];
                if (!pieces.made || !sameBits(pieces.start, t) || !sameBits(pieces.end, end)) {
                    pieces.made = true;
                    pieces.start = t;
                    pieces.end = end;
                    pieces.at.clear();
                    const int positions = TrainWalkPositions(t, end, step);
                    for (int walked = 0; walked < positions; ++walked) {
                        // The walk variable is the train's head on the line; taking off g.offset
                        // below turns each load's start into beam coordinates.
                        const double x = TrainWalkPosition(t, end, walked, step);
                        SGirderAlongResult c;
                        std::memset(&c, 0, sizeof c);
                        int n = 0;
                        for (int j = tv.count - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
                            const double l = tv.length[j];
                            const double p = x - (tv.position[j] + l) - g.offset;
                            if (ClipTrainEntry(tv, j, p, p + l, lo, hi, c.start[n], c.length[n], c.qStart[n],
                                               c.qEnd[n]))
                                ++n;
                        }
                        // Positions without pieces are not kept, so a spread load alone, with no
                        // train load on the beam, yields no candidate.
                        if (n == 0)
                            continue;
                        c.model = model;
                        c.count = n;
                        pieces.at.push_back(c);
                    }
                }
                for (SGirderAlongResult& c : pieces.at) {
                    const int n = c.count;
                    double m = 0.0;
                    double s = 0.0;
                    for (int i = 0; i < n; ++i) {
                        m += GirderSegmentMoment(model, c.start[i], c.length[i], c.qStart[i], c.qEnd[i],
                                                 g.segmentLength, overhang, xs, far);
                        s += GirderSegmentShear(model, c.start[i], c.length[i], c.qStart[i], c.qEnd[i],
                                                g.segmentLength, overhang, xs, 0, far);
                    }
                    if (spread.any()) {
                        // Lays the uniform and line loads once where they raise the value and once
                        // where they lower it, then keeps the larger magnitude. With parts of +4
                        // and -3, a train value of 10 gives 14 against 7 and keeps 14; a value of
                        // -10 gives -6 against -13 and keeps -13.
                        const auto laid = [&](int effect, double value) {
                            GirderSpreadPart plus, minus, linePlus, lineMinus;
                            GirderSpreadWhereItAdds(model, g.segmentLength, overhang, far, lo, hi, xs, effect,
                                                    spread.uniform, plus, minus);
                            GirderPointWhereItAdds(model, g.segmentLength, overhang, far, lo, hi, xs, effect,
                                                   spread.line, linePlus, lineMinus);
                            const double up = value + (plus.value + linePlus.value);
                            const double down = value + (minus.value + lineMinus.value);
                            return std::fabs(down) > std::fabs(up) ? down : up;
                        };
                        m = laid(0, m);
                        s = laid(1, s);
                    }
                    c.section = xs;
                    // Magnitudes are compared but the signed value is kept. The comparison is
                    // strict, so an exact tie stays with the model, section and position met
                    // first.
                    if (std::fabs(m) > std::fabs(bestM)) {
                        bestM = m;
                        results[0] = c;
                    }
                    if (std::fabs(s) > std::fabs(bestV)) {
                        bestV = s;
                        results[1] = c;
                    }
                }
            }
            // Computed from the count instead of by adding up, so rounding does not build up along
            // the beam: step 200 is at 1.0.
            xs = k * 0.005;
        }
    }
}

// Every 5 mm of every beam model, the loads on the model summed in list
// order; the first |sum| larger than the extreme so far by more than 1e-10
// replaces it.

namespace {

// Moment (effect 0) or shear of one point load p at place a, seen at section x of a model. m1 and
// m2 are the model's lengths in line order; an unknown model gives 0.
double plainForce(int model, int effect, double p, double a, double m1, double m2, double x)
{
    switch (model) {
    case 1:
    case 5:
        // A section a rounding past the cantilever's root is on it.
        if (x > m1 && x <= m1 + 1e-10)
            x = m1;
        return effect == 0 ? CantileverMomentPoint(p, a, m1, x) : CantileverShearPoint(p, a, m1, x, 0);
    case 2:
    case 3: {
        // A load on either support of the overhanging beam is in none of its forces.
        const double d = model == 2 ? m1 : m2;
        // d is the overhang and e the span. A right overhang is measured from its free end, so its
        // two lengths change places.
        const double e = model == 2 ? m2 : m1;
        if (std::fabs(a - d) < 1e-10 || std::fabs(a - d - e) < 1e-10)
            return 0.0;
        // A section a rounding past the far support is on it.
        if (x > d + e && x <= d + e + 1e-10)
            x = d + e;
        // And one a rounding past the pile between overhang and span is on
        // that pile, overhang side.
        if (x > d && x <= d + 1e-10)
            x = d;
        // A load on the other arm of a span with two arms bends the span
        // alone, by the near support's reaction -P c / e.
        if (a > d + e + 1e-10) {
            // The load on the other arm has no effect on the near overhang, the pile at d
            // included, nor beyond the span.
            if (IsWithinClosed(0.0, x, d) || !IsWithinClosed(d, x, d + e))
                return 0.0;
            // With p 10, d 2, e 5 and a load at 9, r1 is -10 × 2 / 5 = -4; at section 5 the moment
            // is 3 × -4 = -12 and the shear -4.
            const double r1 = SafeDivide(-p * (a - (d + e)), e);
            return effect == 0 ? (x - d) * r1 : r1;
        }
        return effect == 0 ? OverhangBeamMomentPoint(p, a, d, e, x) : OverhangBeamShearPoint(p, a, d, e, x, 0);
    }
    case 4:
        // A load on a support is in neither span's forces.
        if (std::fabs(a) < 1e-10 || std::fabs(a - m1) < 1e-10)
            return 0.0;
        // A section a rounding past the far support is on it.
        if (x > m1 && x <= m1 + 1e-10)
            x = m1;
        return effect == 0 ? SimpleBeamMomentPoint(p, a, m1, x) : SimpleBeamShearPoint(p, a, m1, x, 0);
    default:
        return 0.0;
    }
}

} // namespace

// Finds the section of the pile line with the largest force. e lists the left overhang, the spans
// and the right overhang; values and positions are the loads in line coordinates. Method 1 treats
// the overhangs as cantilevers, method 0 joins each to its neighbouring span.
SupportBeamResult SupportBeamWalk(int method, int effect, const std::vector<double>& e, const std::vector<double>& values,
                    const std::vector<double>& positions)
{
    // Models: 1 left cantilever, 2 left overhang, 3 right overhang, 4 span, 5 right cantilever.
    const int n = static_cast<int>(e.size()) - 1;
    const int count = static_cast<int>(values.size());
    SupportBeamResult w;
    w.positions.assign(count, 0.0);
    w.values.assign(count, 0.0);
    w.forces.assign(count, 0.0);
    double elementStart = g_ShapeData.pilePos[0] <= 0.0 ? g_ShapeData.pilePos[0] : 0.0;
    std::vector<int> onModel;
    std::vector<double> places;
    onModel.reserve(count);
    places.reserve(count);
    int i = 0;
    // Each pass turns one or two elements into a beam. For e = 1, 4, 4, 2 method 0 gives a left
    // overhang of 1 with 4 and a right one of 4 with 2; method 1 gives a cantilever of 1, two
    // spans of 4 and a cantilever of 2.
    while (i <= n) {
        int model = 0, next = i + 1;
        double m1 = 0.0, m2 = 0.0;
        if (i == 0) {
            m1 = e[0];
            if (e[0] > 0.0) {
                model = method == 1 ? 1 : 2;
                if (method != 1) {
                    m2 = e[1];
                    next = 2;
                }
            }
        } else if (i == n - 1) {
            m1 = e[i];
            model = e[n] > 0.0 && method == 0 ? 3 : 4;
            if (model == 3) {
                m2 = e[n];
                next = n + 1;
            }
        } else if (i == n) {
            if (e[n] > 0.0 && method == 0) {
                // Only after the left overhang took the only span.
                model = 3;
                m1 = e[n - 1];
                m2 = e[n];
            } else if (e[n] > 0.0) {
                model = 5;
                m1 = e[n];
            }
        } else {
            model = 4;
            m1 = e[i];
        }
        // With e = 1, 5, 2 under method 0 both overhangs need the single span. The left one has
        // already moved elementStart past it, so the start steps back: from 6 to 1 on a line
        // starting at 0, and the beam ends at 8.
        const bool sharedSpan = i == n && model == 3;
        const double start = sharedSpan ? elementStart - e[n - 1] : elementStart;
        // Done before the skip below, so an element that forms no beam still moves the start of
        // the next one.
        for (int k = i; k < next && k <= n; ++k)
            elementStart += e[k];
        const int index = sharedSpan ? n - 1 : i;
        i = next;
        const double total = m1 + m2;
        if (model == 0 || !(total > 1e-10))
            continue;
        const double end = start + total;
        const bool far = model == 3 || model == 5;
        // One pile spacing with both arms under the overhang method: each
        // arm's beam holds the other arm's loads too.
        const double farArm = method == 0 && n == 2 && e[0] > 0.0 && e[n] > 0.0 ? (model == 2 ? e[n] : e[0]) : 0.0;
        // The loads on the model and their places on it, in list order: the
        // same at every section.
        onModel.clear();
        places.clear();
        for (int k = 0; k < count; ++k) {
            const double p = positions[k];
            // The range grows on the side of the other arm: towards the left for a beam measured
            // from the right, towards the right otherwise.
            const double from = far ? start - farArm : start;
            const double to = far ? end : end + farArm;
            if (!(p + 1e-10 >= from && p <= to + 1e-10))
                continue;
            onModel.push_back(k);
            // Right-end models measure from their right end: with the end at 8, a load at 7 is at
            // place 1. The clamp takes up the 1e-10 allowed by the test above.
            places.push_back(std::clamp(far ? end - p : p - start, 0.0, total + farArm));
        }
        const int contributing = static_cast<int>(onModel.size());
        // The grid's sections and, between them, the places of the loads and
        // the supports, in walk order (far: from the model's end).
        std::vector<double> sections;
        double x = 0.0;
        // x counts from the left end in each model, and the right-end models turn it round, so
        // sections run left to right along the line although their values fall. The step limit
        // bounds the loop if the member step is tiny.
        for (int step = 0; step < 2000000 && x <= total + 1e-10; ++step, x += kMemberForceStep)
            sections.push_back(model == 3 ? total - x : model == 5 ? m1 - x : x);
        std::vector<double> marks;
        // Loads on the other arm lie past total and get no section there, since this model's
        // sections stop at its own far support.
        for (const double a : places)
            if (a <= total + 1e-10)
                marks.push_back(a);
        if (model == 2)
            marks.insert(marks.end(), {m1, total});
        else if (model == 3)
            marks.insert(marks.end(), {m2, total});
        else if (model == 4)
            marks.insert(marks.end(), {0.0, total});
        else
            marks.push_back(total);
        // A copy of the bare grid: closeness is judged against it alone, while added places are
        // rejected only when exactly equal. Two loads 1e-9 apart and away from the grid therefore
        // both get a section.
        const std::vector<double> grid = sections;
        for (const double c : marks) {
            // A grid section within 1e-8 m stands for the place.
            if (std::any_of(grid.begin(), grid.end(), [c](double xs) { return std::fabs(xs - c) <= 1e-8; }) ||
                std::find(sections.begin(), sections.end(), c) != sections.end())
                continue;
            // Inserts before the first section lying beyond the place, in falling order for
            // right-end models and rising order otherwise. The order matters because the first of
            // near-equal extremes is kept.
            const auto after = std::find_if(sections.begin(), sections.end(),
                                            [&](double xs) { return far ? xs < c : xs > c; });
            sections.insert(after, c);
        }
        for (const double xs : sections) {
            double sum = 0.0;
            for (int slot = 0; slot < contributing; ++slot)
                sum += plainForce(model, effect, values[onModel[slot]], places[slot], m1, m2, xs);
            // w is shared by all models, so a later beam has to exceed the extreme of the earlier
            // ones.
            if (!(std::fabs(sum) > std::fabs(w.value) + 1e-10))
                continue;
            w.value = sum;
            // For a right overhang index is the last span, whether shared or not, so adding 1
            // names the overhang's own element.
            w.element = model == 3 ? index + 1 : index;
            w.loadCount = contributing;
            w.section = xs;
            for (int slot = 0; slot < contributing; ++slot) {
                const int k = onModel[slot];
                const double a = places[slot];
                // Places in right-end models are measured backwards, so the list is turned round
                // with them: of three loads, slot 0 goes to 2.
                const int out = far ? contributing - 1 - slot : slot;
                w.positions[out] = a;
                w.values[out] = values[k];
                // Worked out again at the winning section, so the listed forces add up to value.
                // Entries from loadCount on may be left from an earlier extreme and carry no
                // meaning.
                w.forces[out] = plainForce(model, effect, values[k], a, m1, m2, xs);
            }
        }
    }
    return w;
}

} // namespace refwalk
