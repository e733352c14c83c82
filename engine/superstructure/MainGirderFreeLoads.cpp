// Free (arbitrary) loads of the main-girder check: each load is distributed
// across the girders like a live load, then evaluated along the girder line
// on a grid of about 0.1 m plus the load ends and the supports, every load
// on the same beam model; the girder, beam and section with the largest
// summed effect govern.
#include "engine/superstructure/MainGirderStages.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FarSupportCut.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kGirderFreeSimpleSpansMethod = 1;
constexpr double kGridPerMetre = 10.0;

// One free load's part at one section.
struct LoadAtSection {
    double effect;
    double localStart;
    double localEnd;
    double q1;
    double q2;
};

// One free load on the governing girder's influence zone.
struct LoadAcross {
    bool active;
    int type;
    double start;       // from the zone start
    double length;
    double qStart;
    double qEnd;
    double reaction;
};

// One free load's share along the governing girder.
struct LoadAlong {
    double q1;
    double q2;
    double start;
    double length;
};

// Whether the girder line is one span with both overhangs under the
// overhanging-beam method: its two end beams are then one beam.
bool sharedLine(const GirderAlongBeam* beams, int count) {
    bool left = false;
    bool right = false;
    for (int i = 0; i < count; ++i) {
        left = left || beams[i].model == 4;
        right = right || beams[i].model == 5;
    }
    return left && right && std::fabs(g_ShapeData.adjacentSpan) < kTolerance;
}

bool sharedLine() {
    GirderAlongBeam beams[4];
    const int count = GirderAlongBeams(beams);
    return sharedLine(beams, count);
}

// A stored row of the one beam with both overhangs, in the coordinates of
// end model 4 or 5, cut at the far support (CutAtFarSupport): the part up
// to it on that model, the part beyond it (the other overhang) on the other
// end's model from that end.
struct SharedRow {
    int other = 0;
    double overhang = 0.0;   // this end's
    double span = 0.0;
    double line = 0.0;
    FarSupportCut cut;
};

SharedRow splitSharedRow(int model, double start, double length, double q1, double q2) {
    SharedRow r;
    r.other = model == 4 ? 5 : 4;
    GetSpanPairForModel(model, &r.overhang, &r.span);
    const SShapeData& s = g_ShapeData;
    r.line = s.overhangLeft + s.span + s.overhangRight;
    r.cut = CutAtFarSupport(start, length, q1, q2, r.overhang + r.span, r.line);
    return r;
}

// The moment or shear at x of one stored row on its segment model; on the
// one beam with both overhangs the row's part beyond the far support stands
// on the other overhang, read as the along search reads it.
double rowEffect(int model, bool shared, double start, double length, double q1, double q2, double x, int effect) {
    double first = 0.0;
    double second = 0.0;
    GetSpanPairForModel(model, &first, &second);
    double farOverhang = 0.0;
    if (shared && (model == 4 || model == 5)) {
        double otherSpan = 0.0;
        GetSpanPairForModel(model == 4 ? 5 : 4, &farOverhang, &otherSpan);
    }
    return effect == 0 ? GirderSegmentMoment(model, start, length, q1, q2, second, first, x, farOverhang)
                       : GirderSegmentShear(model, start, length, q1, q2, second, first, x, 0, farOverhang);
}

// The reaction at the first support of the row's model.
double rowLeftReaction(int model, bool shared, double start, double length, double q1, double q2) {
    double first = 0.0;
    double second = 0.0;
    GetSpanPairForModel(model, &first, &second);
    if (!shared || (model != 4 && model != 5))
        return GirderSegmentLeftReaction(model, start, length, q1, q2, second, first);
    const SharedRow r = splitSharedRow(model, start, length, q1, q2);
    const FarSupportCut& c = r.cut;
    double v = c.nearOn ? GirderSegmentLeftReaction(model, c.ns, c.nl, c.na, c.nb, r.span, r.overhang) : 0.0;
    // The other overhang's load lifts this support by what the far one
    // takes beyond it.
    if (c.farOn) {
        double otherOverhang = 0.0;
        double otherSpan = 0.0;
        GetSpanPairForModel(r.other, &otherOverhang, &otherSpan);
        v += LoadResultant(c.fa, c.fb, c.fl) -
             GirderSegmentLeftReaction(r.other, c.fs, c.fl, c.fa, c.fb, otherSpan, otherOverhang);
    }
    return v;
}

// EI times the deflection of the row's model's free end: from the arm's own
// load, as on every arm of the girder line.
double rowArmDeflection(int model, bool shared, double start, double length, double q1, double q2) {
    if (!shared || (model != 4 && model != 5))
        return GirderSegmentArmDeflection(model, start, length, q1, q2);
    const FarSupportCut c = splitSharedRow(model, start, length, q1, q2).cut;
    return c.nearOn ? GirderSegmentArmDeflection(model, c.ns, c.nl, c.na, c.nb) : 0.0;
}

// The summed effect of every load at one section, with the parts kept for
// the arrangement.
struct SectionSum {
    LoadAtSection at[kMaxFreeLoads];
    int model;
    double section;
    double sum;
};

void sumAtSection(SectionSum& out, const LoadAcross* across, const LoadAlong* along, int loads, double x, int effect,
                  int side, int beam) {
    std::memset(out.at, 0, sizeof out.at);
    out.model = 0;
    out.section = x;
    out.sum = 0.0;
    for (int k = 0; k < loads; ++k) {
        if (!across[k].active)
            continue;
        const LoadAlong& a = along[k];
        LoadAtSection& s = out.at[k];
        s.effect = CalcFreeLoadSectionEffect(a.start, a.length, a.q1, a.q2, x, effect, side, beam, s.localStart,
                                             s.localEnd, s.q1, s.q2, out.model, out.section);
        out.sum += s.effect;
    }
}

// Whether a point load stands on section x (within the tolerance the shear
// formulas tell a load on a section by).
bool girderFreePointOnSection(const LoadAcross* across, const LoadAlong* along, int loads, double x) {
    for (int k = 0; k < loads; ++k)
        if (across[k].active && std::fabs(along[k].length) < kTolerance && std::fabs(x - along[k].start) < kTolerance)
            return true;
    return false;
}

// The supports of the girder line: at most three.
constexpr int kGirderLineSupports = 3;
int lineSupports(double* out) {
    const SShapeData& s = g_ShapeData;
    int n = 0;
    out[n++] = s.overhangLeft;
    out[n++] = s.overhangLeft + s.span;
    if (std::fabs(s.adjacentSpan) >= kTolerance)
        out[n++] = s.overhangLeft + s.span + s.adjacentSpan;
    return n;
}

bool onSupport(const double* supports, int count, double x) {
    for (int i = 0; i < count; ++i)
        if (std::fabs(x - supports[i]) < kTolerance)
            return true;
    return false;
}

// The rows of the governing arrangement.
void storeArrangement(SGirderFreeLoadResult& block, int loads, const LoadAcross* across,
                      const LoadAtSection* at, int model, int girder, double x) {
    const int girderId = girder;
    std::memset(&block, 0, offsetof(SGirderFreeLoadResult, coords));
    const bool shared = sharedLine();
    for (int k = 0; k < loads; ++k) {
        if (!across[k].active)
            continue;
        const int t = across[k].type;
        const int v = block.count[t];
        const LoadAcross& c = across[k];
        const LoadAtSection& s = at[k];
        const double lr =
            t == 0 ? 0.0 : rowLeftReaction(model, shared, s.localStart, s.localEnd - s.localStart, s.q1, s.q2);
        const double acrossEnd = c.start + c.length;
        switch (t) {
        case 0: {
            const double a[] = {c.start, c.qStart, SafeDivide(c.reaction, c.qStart), c.reaction};
            std::memcpy(block.pointAcross[v], a, sizeof a);
            const double b[] = {s.localStart, s.q1, s.effect};
            std::memcpy(block.pointAlong[v], b, sizeof b);
            break;
        }
        case 1: {
            const double a[] = {c.start, acrossEnd, c.qStart, SafeDivide(c.reaction, c.qStart), c.reaction};
            std::memcpy(block.uniformAcross[v], a, sizeof a);
            const double b[] = {s.localStart, s.localEnd, s.q1, lr, s.effect};
            std::memcpy(block.uniformAlong[v], b, sizeof b);
            break;
        }
        case 2: {
            const double a[] = {c.start, acrossEnd, c.qStart, c.qEnd, c.reaction};
            std::memcpy(block.varyingAcrossAcross[v], a, sizeof a);
            const double b[] = {s.localStart, s.localEnd, s.q1, lr, s.effect};
            std::memcpy(block.varyingAcrossAlong[v], b, sizeof b);
            break;
        }
        default: {
            const double a[] = {c.start, acrossEnd, c.qStart, SafeDivide(c.reaction, c.qStart), c.reaction};
            std::memcpy(block.varyingAlongAcross[v], a, sizeof a);
            const double b[] = {s.localStart, s.localEnd, s.q1, s.q2, lr, s.effect};
            std::memcpy(block.varyingAlongAlong[v], b, sizeof b);
            break;
        }
        }
        block.count[t] += 1;
        block.count2[t] += 1;
        block.reactionSum[t] += c.reaction;
        block.effectSum[t] += s.effect;
    }
    block.segmentModel = model;
    block.girder = girderId;
    block.section = x;
    double reactions = 0.0;
    double effects = 0.0;
    for (int t = 0; t < kFreeLoadTypeCount; ++t) {
        reactions += block.reactionSum[t];
        effects += block.effectSum[t];
    }
    block.reactionTotal = reactions;
    block.effectTotal = std::fabs(effects);
}

// The 60-point diagrams of every load type on the governing segment model,
// and the deflection of the model's free end where the section is on an arm.
void drawDiagrams(SGirderFreeLoadResult& block, int effect) {
    double first = 0.0;
    double second = 0.0;
    const int model = block.segmentModel;
    GetSpanPairForModel(model, &first, &second);
    const bool shared = sharedLine();
    auto at = [&](double start, double length, double q1, double q2, double x) {
        return rowEffect(model, shared, start, length, q1, q2, x, effect);
    };
    const bool onArm = effect == 0 && GirderSectionOnArm(model, block.section);
    block.armDeflection = 0.0;
    for (int t = 0; t < kFreeLoadTypeCount; ++t) {
        const int n = std::clamp(block.count2[t], 0, kMaxFreeLoads);
        if (n == 0)
            continue;
        double starts[kMaxFreeLoads] = {};
        double lengths[kMaxFreeLoads] = {};
        double q1[kMaxFreeLoads] = {};
        double q2[kMaxFreeLoads] = {};
        for (int v = 0; v < n; ++v) {
            switch (t) {
            case 0:
                starts[v] = block.pointAlong[v][0];
                q1[v] = block.pointAlong[v][1];
                break;
            case 1:
                starts[v] = block.uniformAlong[v][0];
                lengths[v] = block.uniformAlong[v][1] - starts[v];
                q1[v] = q2[v] = block.uniformAlong[v][2];
                break;
            case 2:
                starts[v] = block.varyingAcrossAlong[v][0];
                lengths[v] = block.varyingAcrossAlong[v][1] - starts[v];
                q1[v] = q2[v] = block.varyingAcrossAlong[v][2];
                break;
            default:
                starts[v] = block.varyingAlongAlong[v][0];
                lengths[v] = block.varyingAlongAlong[v][1] - starts[v];
                q1[v] = block.varyingAlongAlong[v][2];
                q2[v] = block.varyingAlongAlong[v][3];
                break;
            }
        }
        for (int v = 0; v < n && onArm; ++v)
            block.armDeflection += rowArmDeflection(model, shared, starts[v], lengths[v], q1[v], q2[v]);
        if (!BuildSectionPositions(first + second, n, starts, lengths, block.coords[t]))
            continue;
        for (int v = 0; v < n; ++v)
            for (int k = 0; k < kDiagramPoints; ++k)
                block.diagram[t][k] += at(starts[v], lengths[v], q1[v], q2[v], block.coords[t][k]);
    }
}

// The load on an overhanging beam's overhang. A point on the support counts
// on the span's side, as on a simple beam's support.
double overhangLoad(const GirderAlongBeam& b, double start, double length, double q1, double q2) {
    if (std::fabs(length) < kTolerance)
        return start < b.overhang - kTolerance ? q1 : 0.0;
    double cs = 0.0, cl = 0.0, ca = 0.0, cb = 0.0;
    if (ClipLoadToSegment(start, length, start + length, q1, q2, 0.0, b.overhang, cs, cl, ca, cb) != 1)
        return 0.0;
    return LoadResultant(ca, cb, cl);
}

// The shear of an overhanging beam beside its first support, from the
// reactions: on the overhang's side the load on it, just inside the span
// the support's reaction less that load. The formulas read the support as
// the overhang's end, and a load ending there, after the rounding of the
// mirrored line, as ending a hair before it.
double spanSideShear(const GirderAlongBeam& b, double start, double length, double q1, double q2) {
    const double r1 = GirderSegmentLeftReaction(b.model, start, length, q1, q2, b.segmentLength, b.overhang);
    return r1 - overhangLoad(b, start, length, q1, q2);
}

// And just inside the span at its far support: the first support's reaction
// less the whole load, every load on the beam being left of it. (A
// cantilever's support takes the whole load on it the same way, whether or
// not a load reaches the support.)
double farSupportShear(const GirderAlongBeam& b, double start, double length, double q1, double q2) {
    return GirderSegmentLeftReaction(b.model, start, length, q1, q2, b.segmentLength, b.overhang) -
           LoadResultant(q1, q2, length);
}

// The moment about an arm's root of the load on the arm, by statics: a
// load on the arm bends the root most, and a root reached on the mirrored
// line may round a hair past the formulas' own end of the arm.
double armMomentAtRoot(double start, double length, double q1, double q2, double root) {
    double cs = 0.0, cl = 0.0, ca = 0.0, cb = 0.0;
    if (ClipLoadToSegment(start, length, start + length, q1, q2, 0.0, root, cs, cl, ca, cb) != 1)
        return 0.0;
    if (std::fabs(cl) < kTolerance)
        return ca * (root - cs);
    return ca * cl * (root - cs - cl / 2.0) + (cb - ca) * cl / 2.0 * (root - cs - 2.0 * cl / 3.0);
}

}  // namespace

double CalcFreeLoadSectionEffect(double start, double length, double q1, double q2, double x, int effect, int side,
                                 int beam, double& localStart, double& localEnd, double& q1Out, double& q2Out,
                                 int& model, double& localSection) {
    const SShapeData& shape = g_ShapeData;
    const double line = shape.overhangLeft + shape.span + shape.adjacentSpan + shape.overhangRight;
    // The beam models of the live loads, so that a free load is carried by
    // the beams a wheel would be. The load and the section are both on the
    // girder line and are placed on each beam alike; the right end's beams
    // take them on the mirrored line, as they take the wheels.
    GirderAlongBeam beams[4];
    const int count = GirderAlongBeams(beams);
    const bool point = std::fabs(length) < kTolerance;
    // One span with an overhang at each end, the overhanging-beam method:
    // both end beams hold that span, and the loads are carried by the one
    // beam with both overhangs. Its effect is the left end's beam under the
    // load left of the right support plus the right end's beam under the
    // load on the right overhang only: each end's beam alone would clip the
    // other overhang's load, which relieves the span.
    const bool shared = sharedLine(beams, count);
    double sum = 0.0;
    bool taken = false;
    for (int i = 0; i < count; ++i) {
        if (!shared && i != beam)
            continue;
        const GirderAlongBeam& b = beams[i];
        double from = start;
        double qa = q1;
        double qb = q2;
        double at = x;
        int localSide = side;
        if (b.mirrored) {
            localSide = 1 - side;
            from = line - (start + length);
            at = line - x;
            // A point load keeps its value in q1.
            if (!point)
                std::swap(qa, qb);
        }
        at -= b.offset;
        // A section off this beam takes nothing from it.
        if (at < -kTolerance || at > b.beamLength + kTolerance)
            continue;
        // A support reached on the mirrored line is the support, not a hair
        // beside it on the side the rounding of line - x falls.
        const bool atSupport = b.overhang > 0.0 && std::fabs(at - b.overhang) < kTolerance;
        const bool atFarEnd = std::fabs(at - b.beamLength) < kTolerance;
        const bool cantilever = b.model == 0 || b.model == 3;
        if (atSupport)
            at = b.overhang;
        if (atFarEnd)
            at = b.beamLength;
        // The one beam's section beyond this beam's far support lies on the
        // other overhang, which this beam's loads do not reach.
        if (shared && localSide == 1 && atFarEnd)
            continue;
        // The right end's part of the one beam is its overhang; a point on
        // the support between them is the left end's beam's, as on a span's
        // support, and is not counted twice.
        const bool overhangOnly = shared && b.model == 5;
        if (overhangOnly && point && from > b.overhang - kTolerance)
            continue;
        const double reach = overhangOnly ? b.overhang : b.beamLength;
        double cs = 0.0, cl = 0.0, ca = 0.0, cb = 0.0;
        if (ClipLoadToSegment(from, length, from + length, qa, qb, b.offset, b.offset + reach, cs, cl, ca, cb) != 1)
            continue;
        cs -= b.offset;
        // A load on the girder line's end stands on the beam's end: the
        // mirrored line reaches it by a sum that may round the other way,
        // and the formulas miss a load a hair beyond their beam.
        if (cs < 0.0) {
            cl = std::max(cl + cs, 0.0);
            cs = 0.0;
        }
        if (cs + cl > reach) {
            if (point)
                cs = reach;
            else
                cl = std::max(reach - cs, 0.0);
        }
        double value = 0.0;
        if (effect == 0 && (atSupport || (atFarEnd && cantilever)))
            value = -armMomentAtRoot(cs, cl, ca, cb, at);
        else if (effect == 0)
            value = GirderSegmentMoment(b.model, cs, cl, ca, cb, b.segmentLength, b.overhang, at);
        else if (atSupport)
            value = localSide == 1 ? spanSideShear(b, cs, cl, ca, cb) : -overhangLoad(b, cs, cl, ca, cb);
        else if (atFarEnd && cantilever)
            value = -LoadResultant(ca, cb, cl);
        else if (atFarEnd && b.overhang > 0.0 && localSide == 0)
            value = farSupportShear(b, cs, cl, ca, cb);
        else
            value = GirderSegmentShear(b.model, cs, cl, ca, cb, b.segmentLength, b.overhang, at, localSide);
        // Shear on the mirrored line has the opposite sign; the two end
        // beams' parts of the one beam add up on the girder line's.
        if (b.mirrored && effect == 1)
            value = -value;
        sum += value;
        taken = true;
        if (!shared) {
            model = b.model;
            localStart = cs;
            localEnd = cs + cl;
            q1Out = ca;
            q2Out = cb;
            localSection = at;
        }
    }
    if (shared && taken) {
        // The one beam is written in the coordinates of the end whose
        // overhang or span holds the section, the right end's from its
        // support on: the whole piece, the other overhang's part beyond the
        // far support (rowEffect splits it there again).
        const bool right = x > shape.overhangLeft + shape.span - kTolerance;
        double from = start;
        double qa = q1;
        double qb = q2;
        double at = x;
        if (right) {
            from = line - (start + length);
            at = line - x;
            if (!point)
                std::swap(qa, qb);
        }
        double cs = 0.0, cl = 0.0, ca = 0.0, cb = 0.0;
        if (ClipLoadToSegment(from, length, from + length, qa, qb, 0.0, line, cs, cl, ca, cb) == 1) {
            model = right ? 5 : 4;
            localStart = cs;
            localEnd = cs + cl;
            q1Out = ca;
            q2Out = cb;
            localSection = std::clamp(at, 0.0, line);
        }
    }
    return sum;
}

int BuildFreeLoadSections(double total, const SFreeLoads& loads, double* sections) {
    // Lengths beyond what the input screens admit would overrun the grid; a
    // line shorter than 0.1 m still gets its two ends instead of a division
    // by a zero count.
    double scaled = std::isfinite(total) ? total * kGridPerMetre : 0.0;
    scaled = std::clamp(scaled, 0.0, static_cast<double>(kFreeLoadGridIntervals));
    // Truncated with a margin: the four lengths summed in the mirror
    // image's order can fall a hair short of a whole decimetre (18.3 m as
    // 182.99999999999997) and give the grid one interval fewer.
    const int n = std::max(static_cast<int>(scaled + kTolerance * kGridPerMetre), 1);
    int count = 0;
    for (int i = 0; i <= n; ++i)
        sections[count++] = i * total / n;
    const int loadCount = std::clamp<int>(loads.count, 0, kMaxFreeLoads);
    for (int k = 0; k < loadCount; ++k) {
        sections[count++] = loads.startAlong[k];
        sections[count++] = loads.endAlong[k];
    }
    return count;
}

namespace {

// Where every girder is searched: the grid over the whole line with the
// load ends, and the supports.
struct GirderFreeSections {
    double at[kFreeLoadSectionCapacity + kGirderLineSupports];
    int count = 0;
    double supports[kGirderLineSupports] = {};
    int supportCount = 0;
};

void buildGirderFreeSections(const SFreeLoads& f, GirderFreeSections& out) {
    // The whole line, so that the grid reaches the right end's beams and a
    // structure and its mirror image meet the same sections.
    const double total = g_ShapeData.overhangLeft + g_ShapeData.span + g_ShapeData.adjacentSpan +
                         g_ShapeData.overhangRight;
    out.count = BuildFreeLoadSections(total, f, out.at);
    // And the supports, where the shear of an overhang's loads is largest:
    // a grid section near a support would read it on whichever side the
    // grid, counted from the left end, happens to fall.
    out.supportCount = lineSupports(out.supports);
    for (int i = 0; i < out.supportCount; ++i)
        out.at[out.count++] = out.supports[i];
}

// The loads girder g carries: each load's share across from the spans next
// to the girder, then its piece along the girder with that share.
void girderFreeLoadsOn(const SFreeLoads& f, int loads, int g, int girders, const double* spacings,
                       LoadAcross* across, LoadAlong* along) {
    const double zoneStart = g_ShapeData.girderPos[g] - spacings[g];
    const double zoneEnd = zoneStart + spacings[g] + spacings[g + 1];
    double shares[kMaxFreeLoads] = {};
    for (int k = 0; k < loads; ++k) {
        FreeLoadAcross row;
        if (!FreeLoadRowAcross(f, k, row))
            continue;
        double cs = 0.0, cl = 0.0, ca = 0.0, cb = 0.0;
        if (ClipLoadToSegment(row.start, row.length, row.start + row.length, row.q1, row.q2, zoneStart, zoneEnd, cs,
                              cl, ca, cb) != 1)
            continue;
        LoadAcross& c = across[k];
        CalcSupportReaction(kGirderFreeSimpleSpansMethod, g, girders, spacings, cs, cl, ca, cb, c.start, c.length,
                            c.qStart, c.qEnd, c.reaction);
        c.active = c.reaction > kTolerance;
        c.type = row.type;
        shares[k] = c.reaction;
    }
    for (int k = 0; k < loads; ++k)
        if (across[k].active)
            GetFreeLoadAlongByLoad(across[k].type, k, f, along[k].q1, along[k].q2, along[k].start, along[k].length,
                                   shares);
}

// The search of one effect: the governing arrangement so far and, for the
// deflection, each beam's own largest moment.
struct GirderFreeSearch {
    int effect = 0;
    int beamTurns = 0;
    bool perBeam = false;
    SGirderFreeLoadResult* block = nullptr;
    double best = 0.0;
    SGirderFreeLoadResult* beamBlocks = nullptr;
    double* beamBest = nullptr;
};

void searchGirderFreeSections(GirderFreeSearch& search, const GirderFreeSections& sections, int loads, int g,
                              const LoadAcross* across, const LoadAlong* along) {
    const int effect = search.effect;
    for (int i = 0; i < sections.count; ++i) {
        const double x = sections.at[i];
        // Every load on one beam: each beam that holds the section in turn,
        // the largest sum governing (the one beam with both overhangs is a
        // single turn).
        for (int beam = 0; beam < search.beamTurns; ++beam) {
            SectionSum left;
            sumAtSection(left, across, along, loads, x, effect, 0, beam);
            // A point load on the section shears it by a jump: the side that
            // governs counts, so that a load near the right support counts as
            // its mirror image near the left one does (equal values keep the
            // left side).
            const SectionSum* taken = &left;
            SectionSum right;
            if (effect == 1 && (girderFreePointOnSection(across, along, loads, x) ||
                                onSupport(sections.supports, sections.supportCount, x))) {
                sumAtSection(right, across, along, loads, x, effect, 1, beam);
                if (std::fabs(right.sum) > std::fabs(left.sum) + kTolerance)
                    taken = &right;
            }
            if (std::fabs(taken->sum) > std::fabs(search.best) + kTolerance) {
                search.best = taken->sum;
                storeArrangement(*search.block, loads, across, taken->at, taken->model, g, taken->section);
            }
            if (effect == 0 && search.perBeam &&
                std::fabs(taken->sum) > std::fabs(search.beamBest[beam]) + kTolerance) {
                search.beamBest[beam] = taken->sum;
                storeArrangement(search.beamBlocks[beam], loads, across, taken->at, taken->model, g,
                                 taken->section);
            }
        }
    }
}

// The free-load part does not depend on the member: one block per effect,
// copied to every member.
void storeGirderFreeEffect(SGirderFreeLoadResult& block, int effect, int members) {
    drawDiagrams(block, effect);
    SortRowsByFirst(&block.pointAcross[0][0], block.count[0], kMaxFreeLoads, 4);
    SortRowsByFirst(&block.pointAlong[0][0], block.count[0], kMaxFreeLoads, 3);
    for (int member = 0; member < members; ++member)
        g_GirderResults.effect[effect].freeLoads[member] = block;
}

// Each beam's deflection under the arrangement of its own largest moment.
void storeGirderFreeBeamDeflections(SGirderFreeLoadResult* beamBlocks, const double* beamBest, int beamTurns,
                                    int members) {
    for (int beam = 0; beam < beamTurns; ++beam) {
        if (beamBest[beam] == 0.0)
            continue;
        drawDiagrams(beamBlocks[beam], 0);
        const SGirderBeamDeflection d = GirderFreeLoadDeflection(beamBlocks[beam]);
        for (int member = 0; member < members; ++member)
            g_GirderResults.effect[0].freeBeamDeflection[member][beam] = d;
    }
}

}  // namespace

void CalcMainGirderFreeLoads(int calc) {
    if (calc < 0 || calc >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& f = g_FreeLoads[calc];
    const int loads = FreeLoadCount(f);
    const int members = std::clamp(g_CheckMemberCount[kCheckMainGirder], 0, kMaxCheckMembers);
    const int girders = ShapeGirderCount();

    GirderFreeSections sections;
    buildGirderFreeSections(f, sections);
    double spacings[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);
    GirderAlongBeam lineBeams[4];
    const int lineBeamCount = GirderAlongBeams(lineBeams);
    const int beamTurns = sharedLine(lineBeams, lineBeamCount) ? 1 : lineBeamCount;

    // The deflection is judged on every beam, not only the one of the largest
    // moment: each beam's own largest moment is kept beside the governing one.
    thread_local SGirderFreeLoadResult beamBlocks[kMaxGirderLineBeams];
    double beamBest[kMaxGirderLineBeams] = {};
    std::memset(beamBlocks, 0, sizeof beamBlocks);
    for (int effect = 0; effect < kGirderEffectCount; ++effect) {
        SGirderFreeLoadResult block;
        std::memset(&block, 0, sizeof block);
        GirderFreeSearch search{effect, beamTurns, beamTurns > 1, &block, 0.0, beamBlocks, beamBest};
        for (int g = 0; g < girders; ++g) {
            LoadAcross across[kMaxFreeLoads] = {};
            LoadAlong along[kMaxFreeLoads] = {};
            girderFreeLoadsOn(f, loads, g, girders, spacings, across, along);
            searchGirderFreeSections(search, sections, loads, g, across, along);
        }
        storeGirderFreeEffect(block, effect, members);
    }
    if (beamTurns > 1)
        storeGirderFreeBeamDeflections(beamBlocks, beamBest, beamTurns, members);
}
