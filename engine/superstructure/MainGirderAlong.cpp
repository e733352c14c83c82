// The moving load along the girder line: every segment model is a statically
// determinate beam (cantilever, simple or overhanging beam), and the train is
// moved over it while the moment and shear are summed every 0.005 m.
//
// The search is exhaustive, and its result must be exactly that of walking
// models outermost, then sections, then variants, then positions, keeping the
// first configuration whose |effect| is strictly larger. Three things make it
// fast without changing that result:
//  - the pieces on a model depend on the train position only, so each
//    position's pieces are clipped once and read at every section;
//  - positions are evaluated in the order of their bounds (below), so the
//    best values rise early;
//  - a position or a range of sections is skipped, for the moment and the
//    shear apart, when an upper bound of its |effect| from the influence
//    lines is already below the best found: it could neither win nor tie.
//    Ties between configurations met in another order are settled by their
//    place in the walk above.
#include "engine/superstructure/MainGirderStages.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kSectionStep = 0.005;

struct AlongModel {
    int model;
    double offset;          // left end on the girder line (the mirrored line for the right end)
    double beamLength;      // the loaded beam
    double segmentLength;   // handed to the formulas
    double travelStart;
    double overhang;        // handed to the formulas of the overhanging beam
    bool mirrored;          // measured from the far end of the girder line
};

bool present(double length) { return std::fabs(length) >= kTolerance; }

// The beam an end of the girder line forms: its overhang as a cantilever, or
// with the span next to it as one overhanging beam. Both ends follow this
// rule: the right end is the left end of the mirrored line (models 3 and 5
// are 0 and 4 measured from the far end), so that a structure and its mirror
// image load the same beams.
bool endModel(int method, double overhang, double span, bool right, AlongModel& out) {
    if (!present(overhang))
        return false;
    if (method == 1)
        out = {right ? 3 : 0, 0.0, overhang, overhang, 0.0, 0.0, right};
    else
        out = {right ? 5 : 4, 0.0, overhang + span, span, 0.0, overhang, right};
    return true;
}

// The models the arrangement and the overhang method call for, lowest first.
int alongModels(AlongModel* out) {
    const double ll = g_ShapeData.overhangLeft;
    const double l = g_ShapeData.span;
    const double ln = g_ShapeData.adjacentSpan;
    const double lr = g_ShapeData.overhangRight;
    const int a = ClassifySpanArrangement(ll, l, ln, lr);
    const int m = IsCantileverPlusSimpleBeam(0);
    // The span next to each overhang: the right overhang follows the
    // adjacent span where there is one.
    const double firstSpan = a == 3 ? ln : l;
    const double lastSpan = present(ln) ? ln : l;
    int n = 0;
    if (endModel(m, ll, firstSpan, false, out[n]))
        ++n;
    // With the overhanging-beam method a span next to an overhang is loaded
    // with it only.
    const bool spanWithLeft = m == 0 && present(ll);
    const bool lastWithRight = m == 0 && present(lr);
    if (!spanWithLeft && !(lastWithRight && !present(ln)))
        out[n++] = {1, ll, l, l, ll, 0.0, false};
    if (present(ln) && a != 3 && a != 4 && !lastWithRight)
        out[n++] = {2, ll + l, ln, ln, ll + l, 0.0, false};
    if (endModel(m, lr, lastSpan, true, out[n]))
        ++n;
    std::sort(out, out + n, [](const AlongModel& x, const AlongModel& y) { return x.model < y.model; });
    return n;
}

// The clipped pieces of one train position. They are worked out when the
// sweep bounds the position and again, from the same front, when it is
// walked: the same arithmetic gives the same pieces, and no table of every
// position's pieces (tens of megabytes at the finest interval) is written
// and read back.
struct PositionPieces {
    int n = 0;
    double start[kGirderPieceCapacity];
    double length[kGirderPieceCapacity];
    double qStart[kGirderPieceCapacity];
    double qEnd[kGirderPieceCapacity];

    void clip(const SLoadTrainVariant& v, double x, double offset, double lo, double hi) {
        n = 0;
        const int loads = std::clamp<int>(v.count, 0, kLoadTrainCapacity);
        for (int j = loads - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
            const double len = v.length[j];
            const double p = x - (v.position[j] + len) - offset;
            // What the clip turns away first, without the call.
            if (p + len + kTolerance < lo || hi < p - kTolerance)
                continue;
            double qa = 0.0;
            double qb = 0.0;
            if (std::fabs(len) < kTolerance) {
                qa = v.q1[j];
            } else {
                qa = v.q2[j];
                qb = v.q1[j];
            }
            double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
            if (ClipLoadToSegment(p, len, p + len, qa, qb, lo, hi, cs, cl, cqa, cqb) != 1)
                continue;
            start[n] = cs;
            length[n] = cl;
            qStart[n] = cqa;
            qEnd[n] = cqb;
            ++n;
        }
    }

    bool operator==(const PositionPieces& o) const {
        if (n != o.n)
            return false;
        for (int i = 0; i < n; ++i) {
            if (start[i] != o.start[i] || length[i] != o.length[i] || qStart[i] != o.qStart[i] ||
                qEnd[i] != o.qEnd[i])
                return false;
        }
        return true;
    }
};

// The whole record is rewritten, so that no piece of an earlier, weaker
// position lingers behind the count.
void storeResult(SGirderAlongResult& r, int model, double section, const PositionPieces& pp) {
    std::memset(&r, 0, sizeof r);
    r.model = model;
    r.count = pp.n;
    r.section = section;
    for (int i = 0; i < r.count; ++i) {
        r.start[i] = pp.start[i];
        r.length[i] = pp.length[i];
        r.qStart[i] = pp.qStart[i];
        r.qEnd[i] = pp.qEnd[i];
    }
}

// ---- the order of the plain walk and the best found ----

// Place of a configuration in the plain walk: model, then section, then
// variant, then position.
struct AlongWalkKey {
    int model;
    int section;
    int variant;
    int position;
};

bool alongComesBefore(const AlongWalkKey& a, const AlongWalkKey& b) {
    if (a.model != b.model)
        return a.model < b.model;
    if (a.section != b.section)
        return a.section < b.section;
    if (a.variant != b.variant)
        return a.variant < b.variant;
    return a.position < b.position;
}

struct AlongBest {
    bool set = false;
    double magnitude = 0.0;
    AlongWalkKey key{};
};

// The plain walk keeps the first configuration whose |value| is strictly
// larger than every one before it: the largest |value|, and of equal ones
// the first in the walk.
bool alongTakesOver(double value, const AlongBest& best, const AlongWalkKey& key) {
    const double magnitude = std::fabs(value);
    if (magnitude > best.magnitude)
        return true;
    return best.set && magnitude == best.magnitude && alongComesBefore(key, best.key);
}

// ---- bounds of |moment| and |shear| from the influence lines ----

// Margins of the bound: far above the rounding of the beam formulas (a few
// ulps of the load times the beam length), far below any real difference.
constexpr double kAlongBoundRelativeMargin = 1e-6;
constexpr double kAlongBoundAbsoluteMargin = 1e-8;
// A load this close to a section counts as standing on it.
constexpr double kAlongNear = 1e-9;
// Shortest beam the bound covers: the formulas divide by the span through
// SafeDivide, which gives 0 below 1e-5.
constexpr double kShortestBoundedBeam = 1e-3;

enum class BoundShape { None, Cantilever, SimpleBeam, OverhangingBeam };

struct BeamShape {
    BoundShape shape = BoundShape::None;
    double overhang = 0.0;   // overhanging beam: overhang d before the span
    double span = 0.0;       // simple beam, span of the overhanging beam; cantilever length
};

BeamShape beamShapeOf(int model, double segmentLength, double overhang) {
    BeamShape b;
    if (!std::isfinite(segmentLength) || !std::isfinite(overhang))
        return b;
    // Models 3 and 5 take the formulas of 0 and 4 (GirderSegmentMoment).
    switch (model) {
    case 0:
    case 3:
        b.shape = BoundShape::Cantilever;
        b.span = segmentLength;
        break;
    case 1:
    case 2:
        if (segmentLength >= kShortestBoundedBeam) {
            b.shape = BoundShape::SimpleBeam;
            b.span = segmentLength;
        }
        break;
    case 4:
    case 5:
        if (segmentLength >= kShortestBoundedBeam && overhang >= 0.0) {
            b.shape = BoundShape::OverhangingBeam;
            b.overhang = overhang;
            b.span = segmentLength;
        }
        break;
    default:
        break;
    }
    return b;
}

// The largest moment and shear influence values of a load over [s, e] on any
// section of [xa, xb]: the load's magnitude times these bounds the effect.
struct Influence {
    double moment;
    double shear;
};

// Cantilever free at 0: only the load left of a section acts there, with
// the lever x - t.
Influence cantileverInfluence(double s, double xb) {
    if (s > xb + kAlongNear)
        return {0.0, 0.0};
    return {std::max(xb - s, 0.0), 1.0};
}

// Distributed loads on the simple beam and the cantilever: the integral over
// the load of |q(t)| times the largest influence value any section of
// [xa, xb] sees at t. |q| is bounded by the chord between the end
// magnitudes (|q| of a linear load is convex), so a triangle counts with its
// area, not with its peak over the whole length. For one section and a load
// of one sign this is the exact effect.
struct SpreadLoad {
    double start;      // where the chord starts
    double q;          // |q1| at start
    double slope;      // (|q2| - |q1|) / length
};

// The integral over [a, b] of the chord times p0 + p1 t + p2 t^2, worked in
// the load's own coordinate u = t - start so that no large terms cancel.
double chordIntegral(const SpreadLoad& load, double a, double b, double p0, double p1, double p2) {
    if (!(b > a))
        return 0.0;
    const double s = load.start;
    const double b0 = p0 + p1 * s + p2 * s * s;
    const double b1 = p1 + 2.0 * p2 * s;
    const double b2 = p2;
    const double c1 = load.q * b0;
    const double c2 = load.q * b1 + load.slope * b0;
    const double c3 = load.q * b2 + load.slope * b1;
    const double c4 = load.slope * b2;
    auto primitive = [&](double u) { return u * (c1 + u * (c2 / 2.0 + u * (c3 / 3.0 + u * c4 / 4.0))); };
    return primitive(b - s) - primitive(a - s);
}

// Times L: the caller divides the sum once.
// Only the effects asked for; the other reads 0.
Influence simpleSpreadTimesL(const SpreadLoad& load, double s, double e, double L, double xa, double xb,
                             bool moment, bool shear) {
    s = std::clamp(s, 0.0, L);
    e = std::clamp(e, s, L);
    const double left = std::min(e, xa);
    const double midA = std::max(s, xa);
    const double midB = std::min(e, xb);
    const double right = std::max(s, xb);
    const double half = L / 2.0;
    // Left of the sections t (L - xa) and t, on them t (L - t) and the
    // farther of t and L - t, right of them xb (L - t) and L - t.
    Influence f{0.0, 0.0};
    if (moment)
        f.moment = chordIntegral(load, s, left, 0.0, L - xa, 0.0) + chordIntegral(load, midA, midB, 0.0, L, -1.0) +
                   chordIntegral(load, right, e, xb * L, -xb, 0.0);
    if (shear)
        f.shear = chordIntegral(load, s, left, 0.0, 1.0, 0.0) +
                  chordIntegral(load, midA, std::min(midB, half), L, -1.0, 0.0) +
                  chordIntegral(load, std::max(midA, half), midB, 0.0, 1.0, 0.0) +
                  chordIntegral(load, right, e, L, -1.0, 0.0);
    return f;
}

// Cantilever: the lever xb - t over the part of the load left of xb.
Influence cantileverSpread(const SpreadLoad& load, double s, double e, double xb) {
    const double m = std::min(e, xb);
    return {chordIntegral(load, s, m, xb, -1.0, 0.0), chordIntegral(load, s, m, 1.0, 0.0, 0.0)};
}

// The pieces of one position with the magnitude that bounds each: a point its
// force, a distributed load its larger end intensity times its length.
struct PositionBound {
    bool valid = false;       // false: evaluate every section
    int n = 0;
    double total = 0.0;       // sum of the magnitudes
    double magnitude[kGirderPieceCapacity];
    bool spread[kGirderPieceCapacity];          // distributed, with its chord below
    SpreadLoad chord[kGirderPieceCapacity];
    double start[kGirderPieceCapacity];
    double end[kGirderPieceCapacity];
    // Simple beam: the points by place t (on the span) with running sums of
    // P t and P (L - t), so that the moment and shear with any number of
    // points left of a section come from two slices; the distributed pieces
    // apart. Overhanging beam: the same of the loads' parts in the span, in
    // the span's own coordinates.
    int pointCount = 0;
    int spreadCount = 0;
    int spreadIndex[kGirderPieceCapacity];
    double pointT[kGirderPieceCapacity];
    double sumT[kGirderPieceCapacity + 1];
    double sumRest[kGirderPieceCapacity + 1];
    SpreadLoad spanChord[kGirderPieceCapacity];
    double spanStart[kGirderPieceCapacity];
    double spanEnd[kGirderPieceCapacity];
    // Overhanging beam: the loads' parts on the overhang, each magnitude
    // times its lever to the support. They act on the span as one moment at
    // the support: arm (E - u) / E at u into the span, arm / E of shear.
    double arm = 0.0;
    // Every intensity of one sign (zeros aside): the overhang's loads then
    // bend the span the other way from the span's own loads.
    bool oneSign = false;
};

// Simple beam of span L from 0, or the span of an overhanging beam from the
// support at d (pieces left of it go to the arm).
void tabulatePoints(PositionBound& b, double L, double d = 0.0, bool overhanging = false) {
    double t[kGirderPieceCapacity];
    double P[kGirderPieceCapacity];
    int np = 0;
    b.spreadCount = 0;
    b.arm = 0.0;
    for (int k = 0; k < b.n; ++k) {
        if (b.spread[k]) {
            const SpreadLoad& c = b.chord[k];
            const double s = b.start[k];
            const double e = b.end[k];
            if (overhanging && s < d)
                b.arm += chordIntegral(c, s, std::min(e, d), d, -1.0, 0.0);
            if (overhanging && !(e > d))
                continue;
            const int j = b.spreadCount++;
            b.spreadIndex[j] = k;
            b.spanChord[k] = {c.start - d, c.q, c.slope};
            b.spanStart[k] = std::max(s, d) - d;
            b.spanEnd[k] = e - d;
            continue;
        }
        if (overhanging && b.start[k] <= d) {
            b.arm += b.magnitude[k] * (d - b.start[k]);
            continue;
        }
        // Insertion by place; the pieces mostly come in order already.
        const double tk = std::clamp(b.start[k] - d, 0.0, L);
        int i = np++;
        while (i > 0 && t[i - 1] > tk) {
            t[i] = t[i - 1];
            P[i] = P[i - 1];
            --i;
        }
        t[i] = tk;
        P[i] = b.magnitude[k];
    }
    b.pointCount = np;
    b.sumT[0] = b.sumRest[0] = 0.0;
    for (int i = 0; i < np; ++i) {
        b.pointT[i] = t[i];
        b.sumT[i + 1] = b.sumT[i] + P[i] * t[i];
        b.sumRest[i + 1] = b.sumRest[i] + P[i] * (L - t[i]);
    }
}

// Loads whose formulas take guarded divisions (lengths from 1e-10 to 1e-5),
// negative lengths and values that are not finite get no bound.
void boundPosition(const PositionPieces& pp, const BeamShape& shape, PositionBound& b) {
    b.valid = false;
    b.n = pp.n;
    b.total = 0.0;
    bool anyPositive = false;
    bool anyNegative = false;
    for (int k = 0; k < b.n; ++k) {
        const double s = pp.start[k];
        const double c = pp.length[k];
        const double q1 = pp.qStart[k];
        const double q2 = pp.qEnd[k];
        if (!std::isfinite(s) || !std::isfinite(c) || !std::isfinite(q1) || !std::isfinite(q2))
            return;
        anyPositive = anyPositive || q1 > 0.0 || q2 > 0.0;
        anyNegative = anyNegative || q1 < 0.0 || q2 < 0.0;
        double m = 0.0;
        const bool spread = std::fabs(c) >= kTolerance;
        if (!spread)
            m = std::fabs(q1);
        else if (c >= 1e-5)
            m = std::max(std::fabs(q1), std::fabs(q2)) * c;
        else
            return;
        b.magnitude[k] = m;
        b.spread[k] = spread;
        b.chord[k] = {s, std::fabs(q1), spread ? (std::fabs(q2) - std::fabs(q1)) / c : 0.0};
        b.start[k] = s;
        b.end[k] = s + std::max(c, 0.0);
        b.total += m;
    }
    b.oneSign = !(anyPositive && anyNegative);
    b.valid = std::isfinite(b.total);
    if (b.valid && shape.shape == BoundShape::SimpleBeam)
        tabulatePoints(b, shape.span);
    if (b.valid && shape.shape == BoundShape::OverhangingBeam)
        tabulatePoints(b, shape.span, shape.overhang, true);
}

Influence withMargins(const PositionBound& b, double beamLength, double moment, double shear) {
    const double absolute = b.total * (1.0 + beamLength) * kAlongBoundAbsoluteMargin;
    return {moment * (1.0 + kAlongBoundRelativeMargin) + absolute, shear * (1.0 + kAlongBoundRelativeMargin) + absolute};
}

// The simple beam, the common case, summed times L and divided once; no
// margins (the span of an overhanging beam adds its arm first).
Influence simpleBeamRaw(const PositionBound& b, double L, double xa, double xb, bool wantMoment, bool wantShear) {
    double moment = 0.0;
    double shear = 0.0;
    for (int j = 0; j < b.spreadCount; ++j) {
        const int k = b.spreadIndex[j];
        const Influence f =
            simpleSpreadTimesL(b.spanChord[k], b.spanStart[k], b.spanEnd[k], L, xa, xb, wantMoment, wantShear);
        moment += f.moment;
        shear += f.shear;
    }
    const int np = b.pointCount;
    if (np > 0) {
        int left = 0;
        while (left < np && b.pointT[left] < xa - kAlongNear)
            ++left;
        int among = left;
        while (among < np && !(b.pointT[among] > xb + kAlongNear))
            ++among;
        // The points' moment diagram, with every point taken by its magnitude,
        // is linear between points and no less than the moment; so is the sum
        // of the magnitudes of their shears, constant between points. With k
        // points left of the section, k runs over every split the sections of
        // [xa, xb] can see (a point within 1e-9 of xa or xb either way), and
        // each piece is taken at its ends, clamped to [xa, xb].
        const double rest = b.sumRest[np];
        double pointMoment = 0.0;
        double pointShear = 0.0;
        for (int k = left; k <= among; ++k) {
            if (wantMoment) {
                const double from = k > left ? std::clamp(b.pointT[k - 1], xa, xb) : xa;
                const double to = k < among ? std::clamp(b.pointT[k], xa, xb) : xb;
                const double right = rest - b.sumRest[k];
                pointMoment = std::max({pointMoment, (L - from) * b.sumT[k] + from * right,
                                        (L - to) * b.sumT[k] + to * right});
            }
            if (wantShear)
                pointShear = std::max(pointShear, b.sumT[k] + (rest - b.sumRest[k]));
        }
        moment += pointMoment;
        shear += pointShear;
    }
    return {moment / L, shear / L};
}

Influence simpleBeamBound(const PositionBound& b, double L, double xa, double xb, bool wantMoment, bool wantShear) {
    const Influence f = simpleBeamRaw(b, L, xa, xb, wantMoment, wantShear);
    return withMargins(b, L, f.moment, f.shear);
}

// Overhanging beam, overhang d then span E: sections on the overhang as a
// cantilever (loads in the span give them nothing); sections in the span as
// a simple beam under the loads' parts in the span, plus the moment the
// overhang's loads put on the support.
Influence overhangingBeamBound(const PositionBound& b, const BeamShape& shape, double beamLength, double xa,
                               double xb, bool wantMoment, bool wantShear) {
    const double d = shape.overhang;
    const double E = shape.span;
    Influence r{0.0, 0.0};
    if (xa <= d) {
        const double xc = std::min(xb, d);
        for (int k = 0; k < b.n; ++k) {
            if (b.spread[k]) {
                const Influence f = cantileverSpread(b.chord[k], b.start[k], b.end[k], xc);
                r.moment += f.moment;
                r.shear += f.shear;
            } else {
                const Influence f = cantileverInfluence(b.start[k], xc);
                r.moment += b.magnitude[k] * f.moment;
                r.shear += b.magnitude[k] * f.shear;
            }
        }
    }
    if (xb >= d) {
        const double ua = std::max(xa, d) - d;
        const double ub = xb - d;
        const Influence f = simpleBeamRaw(b, E, ua, ub, wantMoment, wantShear);
        // Loads of one sign: the span's loads sag the span and the
        // overhang's hog it, so the moment is their difference and no
        // larger than either.
        const double hog = b.arm * (E - ua) / E;
        r.moment = std::max(r.moment, b.oneSign ? std::max(f.moment, hog) : f.moment + hog);
        r.shear = std::max(r.shear, f.shear + b.arm / E);
    }
    return withMargins(b, beamLength, r.moment, r.shear);
}

// An effect not asked for may read 0 (the simple beam leaves it out).
Influence effectBound(const PositionBound& b, const BeamShape& shape, double beamLength, double xa, double xb,
                      bool wantMoment = true, bool wantShear = true) {
    if (shape.shape == BoundShape::SimpleBeam)
        return simpleBeamBound(b, shape.span, xa, xb, wantMoment, wantShear);
    if (shape.shape == BoundShape::OverhangingBeam)
        return overhangingBeamBound(b, shape, beamLength, xa, xb, wantMoment, wantShear);
    double moment = 0.0;
    double shear = 0.0;
    for (int k = 0; k < b.n; ++k) {
        Influence f{0.0, 0.0};
        switch (shape.shape) {
        case BoundShape::Cantilever:
            if (b.spread[k]) {
                f = cantileverSpread(b.chord[k], b.start[k], b.end[k], xb);
                moment += f.moment;
                shear += f.shear;
                continue;
            }
            f = cantileverInfluence(b.start[k], xb);
            break;
        case BoundShape::SimpleBeam:   // summed by simpleBeamBound
            break;
        case BoundShape::OverhangingBeam:   // bounded by overhangingBeamBound
            break;
        case BoundShape::None:
            return {INFINITY, INFINITY};
        }
        moment += b.magnitude[k] * f.moment;
        shear += b.magnitude[k] * f.shear;
    }
    return withMargins(b, beamLength, moment, shear);
}

// ---- the search ----

// Sections of one beam model walked with one set of travel ranges.
struct SectionRun {
    int modelOrdinal;
    const AlongModel* model;
    BeamShape shape;
    double overhang;          // handed to the formulas
    int firstSection;
    int lastSection;
};

double sectionAt(int i) { return i * kSectionStep; }

constexpr int kLeafSections = 8;

// A load end or a support this close to a run of sections breaks the run:
// far beyond the formulas' own tolerances (1e-10) and the rounding of places.
constexpr double kSteadyBand = 1e-6;
// The rounding of a section's sum, per load and per unit of load times
// length: thousands of times the few ulps each term can be off.
constexpr double kAlongSumRounding = 1e-12;

// One train position over a run of sections. Ranges of sections are halved
// while their bound can still reach a best value, for each effect apart: the
// moment peaks near mid-span and the shear near the supports, so most of the
// run drops out after a few bounds.
class PositionWalk {
public:
    PositionWalk(const SectionRun& run, const PositionPieces& pp, int variant, int position, AlongBest* best,
                 SGirderAlongResult* results, const PositionBound& bound)
        : m_run(run), m_md(*run.model), m_pp(pp), m_variant(variant), m_position(position), m_best(best),
          m_results(results), m_bound(bound) {}

    // whole: the bound of the whole run, as the caller has it.
    void walk(const Influence& whole) {
        if (!m_bound.valid || m_run.shape.shape == BoundShape::None) {
            for (int xi = m_run.firstSection; xi <= m_run.lastSection; ++xi)
                evaluate(xi, true, true);
            return;
        }
        m_rounding = kAlongSumRounding * (m_pp.n + 4) * m_bound.total * (m_md.beamLength + 1.0);
        walkRange(m_run.firstSection, m_run.lastSection, true, true, whole);
    }

private:
    Influence bound(int a, int b, bool moment, bool shear) const {
        return effectBound(m_bound, m_run.shape, m_md.beamLength, sectionAt(a), sectionAt(b), moment, shear);
    }

    // How far a bound reaches beyond the best values still wanted; the half
    // that reaches farther is walked first, so that its sections raise the
    // best values before the other half is judged.
    double reach(const Influence& f, bool moment, bool shear) const {
        double r = 0.0;
        if (moment)
            r = std::max(r, f.moment / std::max(m_best[0].magnitude, 1e-300));
        if (shear)
            r = std::max(r, f.shear / std::max(m_best[1].magnitude, 1e-300));
        return r;
    }

    // Whether every load takes the same branch of its formulas at every
    // section of [a, b], each on one side of its own extent: no load end and
    // no support or model end near the sections, no distributed load over
    // them. There each load's shear does not depend on the section (the sum
    // repeats bit for bit) and its moment is linear in it.
    bool steady(int a, int b) const {
        const double lo = sectionAt(a) - kSteadyBand;
        const double hi = sectionAt(b) + kSteadyBand;
        auto clear = [lo, hi](double p) { return p < lo || p > hi; };
        const double d = m_run.overhang;
        const double e = m_md.segmentLength;
        if (!clear(0.0) || !clear(d) || !clear(e) || !clear(d + e) || !clear(m_md.beamLength))
            return false;
        for (int i = 0; i < m_pp.n; ++i) {
            const double s = m_pp.start[i];
            const double t = s + m_pp.length[i];
            if (!clear(s) || !clear(t) || (std::min(s, t) < lo && std::max(s, t) > hi))
                return false;
        }
        return true;
    }

    // Sections a and b evaluated, moments ma and mb: |moment| is convex on a
    // steady run (a line), so the sections between lie below the chord of
    // the two ends' magnitudes, up to the rounding of the sums. Halved until
    // the chord next to each end is below the best moment.
    void walkStretch(int a, int b, double ma, double mb) {
        if (b - a < 2)
            return;
        const double high = std::max(std::fabs(ma), std::fabs(mb));
        const double low = std::min(std::fabs(ma), std::fabs(mb));
        if (high - (high - low) / (b - a) + m_rounding < m_best[0].magnitude)
            return;
        const int mid = a + (b - a) / 2;
        const double mm = momentAt(mid);
        walkStretch(a, mid, ma, mm);
        walkStretch(mid, b, mm, mb);
    }

    void walkRange(int a, int b, bool moment, bool shear, const Influence& f) {
        moment = moment && !(f.moment < m_best[0].magnitude);
        shear = shear && !(f.shear < m_best[1].magnitude);
        if (!moment && !shear)
            return;
        if (steady(a, b)) {
            // The first section's shear is every section's, and of equal
            // values the first is kept.
            if (shear)
                shearAt(a);
            if (moment) {
                const double ma = momentAt(a);
                walkStretch(a, b, ma, b > a ? momentAt(b) : ma);
            }
            return;
        }
        if (b - a < kLeafSections) {
            // A bound costs about what an evaluation does: the last few
            // sections are evaluated rather than bounded one by one.
            for (int xi = a; xi <= b; ++xi)
                evaluate(xi, moment, shear);
            return;
        }
        const int mid = a + (b - a) / 2;
        const Influence left = bound(a, mid, moment, shear);
        const Influence right = bound(mid + 1, b, moment, shear);
        if (reach(right, moment, shear) > reach(left, moment, shear)) {
            walkRange(mid + 1, b, moment, shear, right);
            walkRange(a, mid, moment, shear, left);
        } else {
            walkRange(a, mid, moment, shear, left);
            walkRange(mid + 1, b, moment, shear, right);
        }
    }

    void evaluate(int xi, bool moment, bool shear) {
        if (moment)
            momentAt(xi);
        if (shear)
            shearAt(xi);
    }

    double momentAt(int xi) {
        const double xs = sectionAt(xi);
        double m = 0.0;
        for (int i = 0; i < m_pp.n; ++i)
            m += GirderSegmentMoment(m_md.model, m_pp.start[i], m_pp.length[i], m_pp.qStart[i], m_pp.qEnd[i],
                                     m_md.segmentLength, m_run.overhang, xs);
        const AlongWalkKey key{m_run.modelOrdinal, xi, m_variant, m_position};
        if (alongTakesOver(m, m_best[0], key)) {
            m_best[0] = {true, std::fabs(m), key};
            storeResult(m_results[0], m_md.model, xs, m_pp);
        }
        return m;
    }

    void shearAt(int xi) {
        const double xs = sectionAt(xi);
        double s = 0.0;
        for (int i = 0; i < m_pp.n; ++i)
            s += GirderSegmentShear(m_md.model, m_pp.start[i], m_pp.length[i], m_pp.qStart[i], m_pp.qEnd[i],
                                    m_md.segmentLength, m_run.overhang, xs);
        const AlongWalkKey key{m_run.modelOrdinal, xi, m_variant, m_position};
        if (alongTakesOver(s, m_best[1], key)) {
            m_best[1] = {true, std::fabs(s), key};
            storeResult(m_results[1], m_md.model, xs, m_pp);
        }
    }

    const SectionRun& m_run;
    const AlongModel& m_md;
    const PositionPieces& m_pp;
    int m_variant;
    int m_position;
    AlongBest* m_best;
    SGirderAlongResult* m_results;
    const PositionBound& m_bound;
    double m_rounding = 0.0;
};

struct TravelRange {
    double from;
    double to;
};

// The fronts' travel of every variant as the walk sets them at one section.
// A crane's start t is only ever raised to values that do not depend on the
// section, so it settles in the pass of the first section: every later
// section sees the ranges of the second pass.
void travelRanges(const SLoadTrain& train, int variants, bool crane, double len, double rangeStart,
                  double rangeEnd, double& t, TravelRange* out) {
    for (int v = 0; v < variants; ++v) {
        const double trainLength = train.variant[v].totalLength;
        if (crane) {
            double to = 0.0;
            GetTravelRangeAlong(len, trainLength, &t, &to, rangeStart, rangeEnd);
            out[v] = {t, to};
        } else {
            out[v] = {t, t + len + trainLength};
        }
    }
}

// A train position with pieces on the model and the bound of its effects
// over the whole run.
struct AlongSweepEntry {
    Influence whole;
    int variant;
    int position;   // among the positions kept, in walk order
    double front;   // where the train's front stands
};

// Sweep entries by one bound, largest first and of equal bounds the earlier
// entry first, handed out one at a time.
class BoundQueue {
public:
    void fill(const std::vector<AlongSweepEntry>& sweep, int count, bool moment) {
        m_sweep = &sweep;
        m_moment = moment;
        m_heap.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            m_heap[static_cast<std::size_t>(i)] = i;
        std::make_heap(m_heap.begin(), m_heap.end(), Later{this});
    }
    bool empty() const { return m_heap.empty(); }
    int head() const { return m_heap.front(); }
    void pop() {
        std::pop_heap(m_heap.begin(), m_heap.end(), Later{this});
        m_heap.pop_back();
    }

private:
    double bound(int i) const {
        const Influence& f = (*m_sweep)[static_cast<std::size_t>(i)].whole;
        return m_moment ? f.moment : f.shear;
    }
    // The heap's order: a is handed out after b.
    struct Later {
        const BoundQueue* q;
        bool operator()(int a, int b) const {
            const double ba = q->bound(a);
            const double bb = q->bound(b);
            return ba != bb ? ba < bb : a > b;
        }
    };

    const std::vector<AlongSweepEntry>* m_sweep = nullptr;
    bool m_moment = true;
    std::vector<int> m_heap;
};

class GirderAlongSearch {
public:
    GirderAlongSearch(SGirderAlongResult* results, int variants, double step)
        : m_results(results), m_variants(variants), m_step(step) {
        m_sweep.reserve(4096);
        m_done.reserve(4096);
    }

    // The train as it stands on the line of the models run next.
    void useTrain(const SLoadTrain& train) { m_train = &train; }

    void run(const SectionRun& run, const TravelRange* ranges, double lo, double hi) {
        const AlongModel& md = *run.model;
        const double xa = sectionAt(run.firstSection);
        const double xb = sectionAt(run.lastSection);
        m_sweep.clear();
        m_lo = lo;
        m_hi = hi;
        m_offset = md.offset;
        for (int v = 0; v < m_variants; ++v) {
            const SLoadTrainVariant& train = m_train->variant[v];
            // A position without pieces sums to 0, and one whose pieces equal
            // those of the position before sums to the same values at every
            // section, so it can neither beat nor (coming later) tie that
            // position: neither is kept. Long strips that cover a whole model
            // repeat this way for many positions.
            bool havePrevious = false;
            int p = 0;
            const int positions = TrainWalkPositions(ranges[v].from, ranges[v].to, m_step);
            double x = ranges[v].from;
            for (int visited = 0; visited < positions; x += m_step, ++visited) {
                PositionPieces& pieces = m_clipped[p & 1];
                pieces.clip(train, x, m_offset, lo, hi);
                if (pieces.n == 0 || (havePrevious && pieces == m_clipped[(p + 1) & 1]))
                    continue;
                havePrevious = true;
                boundPosition(pieces, run.shape, m_bound);
                Influence whole{INFINITY, INFINITY};
                if (m_bound.valid && run.shape.shape != BoundShape::None)
                    whole = effectBound(m_bound, run.shape, md.beamLength, xa, xb);
                if (!(whole.moment >= 0.0))
                    whole.moment = INFINITY;
                if (!(whole.shear >= 0.0))
                    whole.shear = INFINITY;
                m_sweep.push_back({whole, v, p, x});
                ++p;
            }
        }
        // The positions that can reach farthest first, taken in turn from a
        // queue by the moment bound and one by the shear bound: the best
        // values then rise early and the bounds skip most of the rest. Once the
        // head of each queue is below its best value, every position left is
        // too, and the run is done. The order does not change the result (see
        // takesOver). The queues are heaps: most runs end after a small part
        // of their positions, which a full sort would order for nothing.
        const int count = static_cast<int>(m_sweep.size());
        m_byMoment.fill(m_sweep, count, true);
        m_byShear.fill(m_sweep, count, false);
        m_done.assign(static_cast<std::size_t>(count), 0);
        while (true) {
            while (!m_byMoment.empty() && m_done[m_byMoment.head()] != 0)
                m_byMoment.pop();
            while (!m_byShear.empty() && m_done[m_byShear.head()] != 0)
                m_byShear.pop();
            if (m_byMoment.empty() && m_byShear.empty())
                break;
            const bool momentLeft =
                !m_byMoment.empty() && !(m_sweep[m_byMoment.head()].whole.moment < m_best[0].magnitude);
            const bool shearLeft =
                !m_byShear.empty() && !(m_sweep[m_byShear.head()].whole.shear < m_best[1].magnitude);
            if (!momentLeft && !shearLeft)
                break;
            if (momentLeft)
                evaluate(run, m_byMoment.head());
            if (shearLeft && m_done[m_byShear.head()] == 0)
                evaluate(run, m_byShear.head());
        }
    }

private:
    void evaluate(const SectionRun& run, int index) {
        m_done[index] = 1;
        const AlongSweepEntry& e = m_sweep[index];
        m_walked.clip(m_train->variant[e.variant], e.front, m_offset, m_lo, m_hi);
        boundPosition(m_walked, run.shape, m_bound);
        PositionWalk(run, m_walked, e.variant, e.position, m_best, m_results, m_bound).walk(e.whole);
    }

    const SLoadTrain* m_train = nullptr;
    SGirderAlongResult* m_results;
    int m_variants;
    double m_step;
    AlongBest m_best[2];
    double m_lo = 0.0;
    double m_hi = 0.0;
    double m_offset = 0.0;
    PositionPieces m_clipped[2];   // this position and the one kept before it
    PositionPieces m_walked;
    std::vector<AlongSweepEntry> m_sweep;
    BoundQueue m_byMoment;
    BoundQueue m_byShear;
    std::vector<unsigned char> m_done;
    PositionBound m_bound;
};

// Bound of the section walk per model (10 km at 5 mm): a length read from a
// file must not make it endless.
constexpr int kMaxSectionsPerGirderModel = 2000000;

// Of equal extremes on two beams the walk keeps the first one walked. The
// end beams are walked first, the left end's before the right end's, then
// the spans: a tie between an end beam and a span (a cantilever half as long
// as the span carries the same uniform load's moment, and a wheel at its tip
// shears it as one at a span's end) is then settled alike at both ends of the
// line, where the order of the beams along the line would take the end beam
// at the left end and the span at the right end.
int walkOrder(AlongModel* models) {
    const int n = alongModels(models);
    const auto rank = [](const AlongModel& m) {
        return m.mirrored ? 1 : m.model == 0 || m.model == 4 ? 0 : 2;
    };
    std::stable_sort(models, models + n, [&](const AlongModel& x, const AlongModel& y) { return rank(x) < rank(y); });
    return n;
}

}  // namespace

int GirderAlongModels(int models[4]) {
    AlongModel all[4];
    const int n = walkOrder(all);
    for (int i = 0; i < n; ++i)
        models[i] = all[i].model;
    return n;
}

int GirderAlongBeams(GirderAlongBeam beams[4]) {
    AlongModel all[4];
    const int n = alongModels(all);
    for (int i = 0; i < n; ++i)
        beams[i] = {all[i].model, all[i].offset, all[i].beamLength, all[i].segmentLength, all[i].overhang,
                    all[i].mirrored};
    return n;
}

double GirderSegmentMoment(int model, double start, double length, double q1, double q2, double segmentLength,
                           double overhang, double x) {
    switch (model) {
    case 0:
    case 3:
        return CantileverMoment(start, length, q1, q2, segmentLength, x);
    case 1:
    case 2:
        return SimpleBeamMoment(start, length, q1, q2, segmentLength, x);
    case 4:
    case 5:
        return OverhangBeamMoment(start, length, q1, q2, overhang, segmentLength, x);
    default:
        return 0.0;
    }
}

double GirderSegmentShear(int model, double start, double length, double q1, double q2, double segmentLength,
                          double overhang, double x, int side) {
    switch (model) {
    case 0:
    case 3:
        return CantileverShear(start, length, q1, q2, segmentLength, x, side);
    case 1:
    case 2: {
        // A load on a support goes into it: its shear is taken on the span's
        // side there, whichever side is asked for inside the span.
        const int taken = std::fabs(x - segmentLength) < kTolerance ? 1 : std::fabs(x) < kTolerance ? 0 : side;
        return SimpleBeamShear(start, length, q1, q2, segmentLength, x, taken);
    }
    case 4:
    case 5:
        return OverhangBeamShear(start, length, q1, q2, overhang, segmentLength, x, side);
    default:
        return 0.0;
    }
}

double GirderSegmentLeftReaction(int model, double start, double length, double q1, double q2,
                                 double segmentLength, double overhang) {
    double r1 = 0.0;
    double r2 = 0.0;
    switch (model) {
    case 0:
    case 3:
        return LoadResultant(q1, q2, length);
    case 1:
    case 2:
        SimpleBeamReactions(q1, q2, start, length, segmentLength, r1, r2);
        return r1;
    case 4:
    case 5:
        OverhangBeamReactions(start, length, q1, q2, overhang, segmentLength, r1, r2);
        return r1;
    default:
        return 0.0;
    }
}

void StoreAlongEntry(SGirderCaseRecord& record, int index, int count, const double* values) {
    if (index < 0 || index >= kGirderPieceCapacity)
        return;
    const int n = std::clamp(count, 0, kGirderEntryValues);
    for (int i = 0; i < n; ++i)
        record.along[index][i] = values[i];
}

void FindMaxSectionForceAlong(const SLoadTrain& train, SGirderAlongResult results[2], double lineRangeStart,
                              double lineRangeEnd, int variantCount, int kind) {
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    const bool crane = IsCraneLoadKind(kind) == 1;

    AlongModel models[4];
    const int modelCount = walkOrder(models);
    GirderAlongSearch search(results, variants, step);

    // The models of the right end see the train and the loading range on the
    // mirrored line; the train is mirrored only when such a model is there.
    const double lineLength = g_ShapeData.overhangLeft + g_ShapeData.span + g_ShapeData.adjacentSpan +
                              g_ShapeData.overhangRight;
    thread_local SLoadTrain mirroredTrain;
    bool trainMirrored = false;

    for (int mi = 0; mi < modelCount; ++mi) {
        const AlongModel& md = models[mi];
        if (md.mirrored && !trainMirrored) {
            MirrorLoadTrain(train, variants, mirroredTrain);
            trainMirrored = true;
        }
        search.useTrain(md.mirrored ? mirroredTrain : train);
        const double rangeStart = md.mirrored ? lineLength - lineRangeEnd : lineRangeStart;
        const double rangeEnd = md.mirrored ? lineLength - lineRangeStart : lineRangeEnd;
        const double overhang = md.overhang;
        const double len = md.beamLength;
        const double lo = std::max(rangeStart - md.offset, 0.0);
        const double hi = std::min(rangeEnd - md.offset, len);
        if (hi < -kTolerance || lo > len + kTolerance)
            continue;
        // The section count is bounded by the beam length; a length from a
        // file that is not finite evaluates nothing.
        if (!std::isfinite(len))
            continue;
        int sections = 0;
        while (sections < kMaxSectionsPerGirderModel && sectionAt(sections) <= len)
            ++sections;
        if (sections == 0)
            continue;

        const BeamShape shape = beamShapeOf(md.model, md.segmentLength, overhang);
        double t = md.travelStart;
        TravelRange first[kLoadTrainVariantCount];
        TravelRange later[kLoadTrainVariantCount];
        travelRanges(train, variants, crane, len, rangeStart, rangeEnd, t, first);
        travelRanges(train, variants, crane, len, rangeStart, rangeEnd, t, later);
        bool same = true;
        for (int v = 0; v < variants; ++v)
            same = same && first[v].from == later[v].from && first[v].to == later[v].to;
        if (same || sections == 1) {
            search.run({mi, &md, shape, overhang, 0, sections - 1}, first, lo, hi);
        } else {
            search.run({mi, &md, shape, overhang, 0, 0}, first, lo, hi);
            search.run({mi, &md, shape, overhang, 1, sections - 1}, later, lo, hi);
        }
    }
}
