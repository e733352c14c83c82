#include "engine/superstructure/MainGirderAlongBound.h"

#include <algorithm>
#include <cmath>

namespace {

// Margins of the bound: far above the rounding of the beam formulas (a few
// ulps of the load times the beam length), far below any real difference.
constexpr double kAlongBoundRelativeMargin = 1e-6;
constexpr double kAlongBoundAbsoluteMargin = 1e-8;
// A load this close to a section counts as standing on it.
constexpr double kAlongNear = 1e-9;
// Shortest beam the bound covers: the formulas divide by the span through
// SafeDivide, which gives 0 below 1e-5.
constexpr double kShortestBoundedBeam = 1e-3;

} // namespace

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

namespace {

// Cantilever free at 0: only the load left of a section acts there, with
// the lever x - t.
Influence cantileverInfluence(double s, double xb) {
    if (s > xb + kAlongNear)
        return {0.0, 0.0};
    return {std::max(xb - s, 0.0), 1.0};
}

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

// Simple beam of span L from 0, or the span of an overhanging beam from the
// support at d (pieces left of it go to the arm; with a far overhang, those
// beyond the far support at d + L to the far arm: a point on that support
// stands in the span, as the formulas take it).
void tabulatePoints(PositionBound& b, double L, double d = 0.0, bool overhanging = false, double far = 0.0) {
    double t[kGirderPieceCapacity];
    double P[kGirderPieceCapacity];
    int np = 0;
    b.spreadCount = 0;
    b.arm = 0.0;
    b.farArm = 0.0;
    const double cut = d + L;
    const bool farOn = overhanging && far > 0.0;
    for (int k = 0; k < b.n; ++k) {
        if (b.spread[k]) {
            const SpreadLoad& c = b.chord[k];
            const double s = b.start[k];
            double e = b.end[k];
            if (overhanging && s < d)
                b.arm += chordIntegral(c, s, std::min(e, d), d, -1.0, 0.0);
            if (farOn && e > cut) {
                b.farArm += chordIntegral(c, std::max(s, cut), e, -cut, 1.0, 0.0);
                e = cut;
            }
            if (overhanging && !(e > d && e > s))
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
        // The formulas take a point within kTolerance beyond the far
        // support as standing on it (GirderSegmentShear).
        if (farOn && b.start[k] > cut + kTolerance) {
            b.farArm += b.magnitude[k] * (b.start[k] - cut);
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

} // namespace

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
        tabulatePoints(b, shape.span, shape.overhang, true, shape.far);
}

namespace {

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
        // overhangs' hog it, so the moment is their difference and no
        // larger than either. The far overhang's loads act on the span as a
        // moment at the far support, its share u / E at u into the span.
        const double hog = b.arm * (E - ua) / E + b.farArm * ub / E;
        r.moment = std::max(r.moment, b.oneSign ? std::max(f.moment, hog) : f.moment + hog);
        r.shear = std::max(r.shear, f.shear + (b.arm + b.farArm) / E);
    }
    return withMargins(b, beamLength + shape.far, r.moment, r.shear);
}

} // namespace

// An effect not asked for may read 0 (the simple beam leaves it out).
Influence effectBound(const PositionBound& b, const BeamShape& shape, double beamLength, double xa, double xb,
                      bool wantMoment, bool wantShear) {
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
