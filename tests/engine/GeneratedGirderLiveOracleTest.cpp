// The main girder's live loads against beam statics worked out from the
// input (tests/support/BeamOracle.h): the oracle lays every kind's loads out
// itself from the load records (the T-loads' wheels and vehicle rows, the
// crawler's tracks and their pressures, lifting or travelling, the truck's
// axles, the working crane's four floats, the L-loads' strips, line load,
// p1 band and p2) and moves them on
// its own grid, the trial interval's steps for the loads and 5 mm for the
// sections, over the beams the overhang method makes of the girder line (a
// cantilever or an overhanging beam at each end, one beam with both
// overhangs for a single span under the overhanging-beam method). Across
// the girders the deck is simple spans between them. The L-loads' uniform
// loads are laid over each stretch of the beam (between supports, ends and
// the section) whose influence has the sign sought, their line load and p1
// band where they act most; their shear is read beside each support.
//
// HALVANE_GIRDER_ORACLE_PROJECTS sets the number of generated projects.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/BeamOracle.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using beam_oracle::Load;

// A load of the oracle's train: distance of its far end behind the front,
// its length (0: a point) and intensity, q at its far end rising or falling
// linearly to front at the end nearer the front (a point: q).
struct TrainLoad {
    double behind;
    double length;
    double q;
    double front = std::numeric_limits<double>::quiet_NaN();
    double nearQ() const { return std::isnan(front) ? q : front; }
};
using OracleTrain = std::vector<TrainLoad>;
// A train's forms the walk tries one after another (a crane turned round).
using OracleVariants = std::vector<OracleTrain>;

double lengthOf(const OracleTrain& train) {
    double length = 0.0;
    for (const TrainLoad& l : train)
        length = std::max(length, l.behind);
    return length;
}

// Where a train's front travels over a stretch [from, to] of its line
// (to: the stretch's end): wheels and strips from its start until the train
// has left it; a crane under the trial pattern 1, wholly on the structure
// (of length `extent`) and within its loading range, from a crane's length
// into the range until the range or the structure ends.
struct Travel {
    double first;
    double last;
};
Travel travelOf(bool crane, int trialPattern, double from, double to, double trainLength, double extent,
                double rangeStart, double rangeEnd) {
    if (!crane || trialPattern != 1)
        return {from, to + trainLength};
    const double first = std::max({from, trainLength, rangeStart + trainLength});
    return {first, std::min({to + trainLength, extent, rangeEnd})};
}

// The train's fronts over its travel: trial steps from the first, and the
// last itself where no whole number of steps reaches it (a crane pressed
// against the end of its range).
std::vector<double> frontsOf(const Travel& travel, double step) {
    std::vector<double> fronts;
    for (int k = 0;; ++k) {
        const double front = travel.first + k * step;
        if (front > travel.last + 1e-6 * step)
            break;
        fronts.push_back(front);
    }
    if (!fronts.empty() && fronts.back() < travel.last - 1e-6 * step)
        fronts.push_back(travel.last);
    return fronts;
}

// ---- across: simple spans between the girders ----

// The reaction at girder g of a unit load at y.
double influenceAcross(const std::vector<double>& pos, int g, double y) {
    const int n = static_cast<int>(pos.size());
    if (g > 0 && y >= pos[g - 1] && y <= pos[g])
        return (y - pos[g - 1]) / (pos[g] - pos[g - 1]);
    if (g + 1 < n && y >= pos[g] && y <= pos[g + 1])
        return (pos[g + 1] - y) / (pos[g + 1] - pos[g]);
    return std::fabs(y - pos[g]) < 1e-12 ? 1.0 : 0.0;
}

// ∫ q infl over [a, b], q linear from qa at a to qb at b (the product of
// two lines between the girders: Simpson per piece is exact).
double stripOnGirder(const std::vector<double>& pos, int g, double a, double b, double qa, double qb) {
    double cuts[8] = {a, b};
    int n = 2;
    for (int k = std::max(g - 1, 0); k <= std::min<int>(g + 1, static_cast<int>(pos.size()) - 1); ++k)
        if (pos[k] > a && pos[k] < b)
            cuts[n++] = pos[k];
    std::sort(cuts, cuts + n);
    const auto q = [&](double t) { return qa + (qb - qa) * (t - a) / (b - a); };
    const auto f = [&](double t) { return q(t) * influenceAcross(pos, g, t); };
    double sum = 0.0;
    for (int i = 1; i < n; ++i) {
        const double m = (cuts[i - 1] + cuts[i]) / 2.0;
        sum += (cuts[i] - cuts[i - 1]) * (f(cuts[i - 1]) + 4.0 * f(m) + f(cuts[i])) / 6.0;
    }
    return sum;
}

// Every place of a train across: for each girder its front from the
// girder's zone start in trial steps until the train has left the zone,
// every form of the train in turn; visit(loads) with what each of the
// train's loads gives the girder, within the loading range and the zone.
template <class Visit>
void walkAcross(const OracleVariants& variants, double rangeStart, double rangeEnd, double step, bool crane,
                Visit&& visit) {
    const int n = std::clamp<int>(g_ShapeData.girderCount, 0, kMaxGirders);
    std::vector<double> pos(g_ShapeData.girderPos, g_ShapeData.girderPos + n);
    std::vector<double> onGirder;
    for (const OracleTrain& train : variants) {
        const double trainLength = lengthOf(train);
        for (int g = 0; g < n; ++g) {
            const double zs = g > 0 ? pos[g - 1] : pos[g];
            const double ze = g + 1 < n ? pos[g + 1] : pos[g];
            const double lo = std::max(zs, rangeStart), hi = std::min(ze, rangeEnd);
            if (hi < lo - 1e-10)
                continue;
            const Travel travel = travelOf(crane, g_CalcConditions.trialPatternAcross, zs, ze, trainLength,
                                           pos.back(), rangeStart, rangeEnd);
            for (const double front : frontsOf(travel, step)) {
                onGirder.assign(train.size(), 0.0);
                for (std::size_t i = 0; i < train.size(); ++i) {
                    const TrainLoad& l = train[i];
                    const double a = front - l.behind;
                    if (l.length == 0.0) {
                        if (a >= lo - 1e-10 && a <= hi + 1e-10)
                            onGirder[i] = l.q * influenceAcross(pos, g, std::clamp(a, lo, hi));
                        continue;
                    }
                    const double from = std::max(a, lo), to = std::min(a + l.length, hi);
                    const auto q = [&](double t) { return l.q + (l.nearQ() - l.q) * (t - a) / l.length; };
                    if (to > from)
                        onGirder[i] = stripOnGirder(pos, g, from, to, q(from), q(to));
                }
                visit(onGirder);
            }
        }
    }
}

// The largest load any girder takes as the train moves across.
double largestGirderLoad(const OracleVariants& variants, double rangeStart, double rangeEnd, double step, bool crane) {
    double best = 0.0;
    walkAcross(variants, rangeStart, rangeEnd, step, crane, [&best](const std::vector<double>& onGirder) {
        double sum = 0.0;
        for (const double v : onGirder)
            sum += v;
        best = std::max(best, sum);
    });
    return best;
}
double largestGirderLoad(const OracleTrain& train, double rangeStart, double rangeEnd, double step, bool crane) {
    return largestGirderLoad(OracleVariants{train}, rangeStart, rangeEnd, step, crane);
}

// ---- along: the beams of the girder line ----

struct LineBeam {
    enum Kind { Simple, Cantilever, Overhanging } kind;
    double d;        // overhang (overhanging), length (cantilever)
    double e;        // span
    double far;      // the other end's overhang on the one beam with two
    double origin;   // where the beam's coordinate 0 lies on the (mirrored) line
    bool mirrored;
    double length() const { return kind == Simple ? e : kind == Cantilever ? d : d + e; }
};

std::vector<LineBeam> beamsOfTheLine() {
    const SShapeData& s = g_ShapeData;
    const double ll = s.overhangLeft, l = s.span, ln = s.adjacentSpan, lr = s.overhangRight;
    const bool cantilevers = g_CalcConditions.overhangMethodAlong == 0;
    const bool two = !cantilevers && ll > 0.0 && lr > 0.0 && ln == 0.0;
    std::vector<LineBeam> beams;
    if (ll > 0.0)
        beams.push_back(cantilevers ? LineBeam{LineBeam::Cantilever, ll, 0.0, 0.0, 0.0, false}
                                    : LineBeam{LineBeam::Overhanging, ll, l, two ? lr : 0.0, 0.0, false});
    if (lr > 0.0)
        beams.push_back(cantilevers ? LineBeam{LineBeam::Cantilever, lr, 0.0, 0.0, 0.0, true}
                                    : LineBeam{LineBeam::Overhanging, lr, ln > 0.0 ? ln : l, two ? ll : 0.0, 0.0, true});
    if (cantilevers || (ll == 0.0 && !(lr > 0.0 && ln == 0.0)))
        beams.push_back({LineBeam::Simple, 0.0, l, 0.0, ll, false});
    if (ln > 0.0 && (cantilevers || lr == 0.0))
        beams.push_back({LineBeam::Simple, 0.0, ln, 0.0, ll + l, false});
    return beams;
}

double momentOn(const LineBeam& b, const std::vector<Load>& loads, double x) {
    switch (b.kind) {
    case LineBeam::Simple: return beam_oracle::simpleMoment(loads, b.e, x);
    case LineBeam::Cantilever: return beam_oracle::cantileverMoment(loads, x);
    default: return beam_oracle::overhangMoment(loads, b.d, b.e, x);
    }
}
double shearOn(const LineBeam& b, const std::vector<Load>& loads, double x) {
    switch (b.kind) {
    case LineBeam::Simple: return beam_oracle::simpleShear(loads, b.e, x);
    case LineBeam::Cantilever: return beam_oracle::cantileverShear(loads, x);
    default: return beam_oracle::overhangShear(loads, b.d, b.e, x);
    }
}

// p2 where it adds at x: the sums of the stretches of each sign.
void spreadWays(const LineBeam& b, double lo, double hi, double x, double q, double& up, double& down) {
    up = down = 0.0;
    std::vector<double> cuts = {lo, hi, x, b.d, b.d + b.e};
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double a = std::max(cuts[i - 1], lo), c = std::min(cuts[i], hi);
        if (!(c - a > 1e-9))
            continue;
        const double v = momentOn(b, {beam_oracle::spreadLoad(a, c, q, q)}, x);
        (v > 0.0 ? up : down) += v;
    }
}

struct Extremes {
    double moment = 0.0;
    double shear = 0.0;
};

// The loading range's part of a beam (the right end's beam sees the line
// from the far end); false when the range misses it.
bool rangeOnBeam(const LineBeam& b, double rangeStart, double rangeEnd, double& lo, double& hi) {
    const SShapeData& s = g_ShapeData;
    const double line = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    const double rs = b.mirrored ? line - rangeEnd : rangeStart;
    const double re = b.mirrored ? line - rangeStart : rangeEnd;
    lo = std::max(rs - b.origin, 0.0);
    hi = std::min(re - b.origin, b.length() + b.far);
    return hi >= lo;
}

// The places where a beam's influence lines bend or jump: its ends and supports.
std::vector<double> breaksOf(const LineBeam& b) {
    switch (b.kind) {
    case LineBeam::Simple: return {0.0, b.e};
    case LineBeam::Cantilever: return {0.0, b.d};
    default: return {0.0, b.d, b.d + b.e, b.d + b.e + b.far};
    }
}

// The beam's sections 5 mm apart.
std::vector<double> sectionsOf(const LineBeam& b) {
    std::vector<double> sections;
    for (int i = 0; i * 0.005 <= b.length() + 1e-10; ++i)
        sections.push_back(std::min(i * 0.005, b.length()));
    return sections;
}

// Where the shear at section x is read: a point load on a section shears it
// as one a hair beyond it (the next section, where the shear between point
// loads is the same, reads the other side); one on the span's far support
// shears the span as one a hair inside it (as the support's section reads).
double shearPointOf(const LineBeam& b, double x) {
    const double farSupport = b.kind == LineBeam::Simple ? b.e : b.kind == LineBeam::Overhanging ? b.d + b.e : -1.0;
    return std::fabs(x - farSupport) < 1e-12 ? x + 1e-9 : x - 1e-9;
}

// The loads of a train (of length trainLength) whose front stands at `front`
// on the beam, within [lo, hi] of it: `only` one of them when not negative.
void layOnBeam(const LineBeam& b, const OracleTrain& train, double trainLength, double front, double lo, double hi,
               std::vector<Load>& loads, int only = -1) {
    for (std::size_t i = 0; i < train.size(); ++i) {
        if (only >= 0 && i != static_cast<std::size_t>(only))
            continue;
        const TrainLoad& l = train[i];
        // Mirrored, the train's last load leads, turned round.
        const double far = b.mirrored ? front - (trainLength - l.behind + l.length) : front - l.behind;
        const double qFar = b.mirrored ? l.nearQ() : l.q;
        const double qNear = b.mirrored ? l.q : l.nearQ();
        if (l.length == 0.0) {
            if (far >= lo - 1e-10 && far <= hi + 1e-10)
                loads.push_back(beam_oracle::pointLoad(std::clamp(far, lo, hi), l.q));
            continue;
        }
        const auto q = [&](double t) { return qFar + (qNear - qFar) * (t - far) / l.length; };
        const double from = std::max(far, lo), to = std::min(far + l.length, hi);
        if (to > from)
            loads.push_back(beam_oracle::spreadLoad(from, to, q(from), q(to)));
    }
}

// Every place of a train (each of its forms) on every beam the loading range
// reaches: its front from the beam's start in trial steps until it has left
// the beam (a crane: its travel). onBeam(beam, lo, hi) first, then
// onPlace(beam, lo, hi, train, trainLength, front) for each place.
template <class OnBeam, class OnPlace>
void walkAlong(const OracleVariants& variants, double rangeStart, double rangeEnd, double step, bool crane,
               OnBeam&& onBeam, OnPlace&& onPlace) {
    const SShapeData& s = g_ShapeData;
    const double line = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    for (const LineBeam& b : beamsOfTheLine()) {
        double lo = 0.0, hi = 0.0;
        if (!rangeOnBeam(b, rangeStart, rangeEnd, lo, hi))
            continue;
        const double rs = b.mirrored ? line - rangeEnd : rangeStart;
        const double re = b.mirrored ? line - rangeStart : rangeEnd;
        onBeam(b, lo, hi);
        for (const OracleTrain& train : variants) {
            const double trainLength = lengthOf(train);
            // The crane's travel on the beam's own line, from the beam's start.
            const Travel travel = travelOf(crane, g_CalcConditions.trialPatternAlong, b.origin,
                                           b.origin + b.length() + b.far, trainLength, line, rs, re);
            for (const double travelFront : frontsOf(travel, step))
                onPlace(b, lo, hi, train, trainLength, travelFront - b.origin);
        }
    }
}

// The train (unit intensities scaled by the caller) moved over every beam,
// at sections 5 mm apart; spread: the L-loads' p2 beside it.
Extremes alongExtremes(const OracleVariants& variants, double rangeStart, double rangeEnd, double step, double spread,
                       bool crane) {
    Extremes best;
    std::vector<double> sections, up, down;
    std::vector<Load> loads;
    const auto onBeam = [&](const LineBeam& b, double lo, double hi) {
        // p2's two ways at each section, which no position changes.
        sections = sectionsOf(b);
        up.assign(sections.size(), 0.0);
        down.assign(sections.size(), 0.0);
        if (spread == 0.0)
            return;
        for (std::size_t i = 0; i < sections.size(); ++i)
            spreadWays(b, lo, hi, sections[i], spread, up[i], down[i]);
    };
    const auto onPlace = [&](const LineBeam& b, double lo, double hi, const OracleTrain& train, double trainLength,
                             double front) {
        loads.clear();
        layOnBeam(b, train, trainLength, front, lo, hi, loads);
        if (loads.empty())
            return;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const double x = sections[i];
            const double m = momentOn(b, loads, x);
            best.moment = std::max({best.moment, std::fabs(m + up[i]), std::fabs(m + down[i])});
            if (spread == 0.0)
                best.shear = std::max(best.shear, std::fabs(shearOn(b, loads, shearPointOf(b, x))));
        }
    };
    walkAlong(variants, rangeStart, rangeEnd, step, crane, onBeam, onPlace);
    return best;
}
Extremes alongExtremes(const OracleTrain& train, double rangeStart, double rangeEnd, double step, double spread,
                       bool crane) {
    return alongExtremes(OracleVariants{train}, rangeStart, rangeEnd, step, spread, crane);
}

// The uniform load q's effect at x over the stretches of [lo, hi] between
// the beam's breaks and x, summed by sign.
void uniformWays(const LineBeam& b, double lo, double hi, double x, double q, bool shear, double& up, double& down) {
    up = down = 0.0;
    std::vector<double> cuts = breaksOf(b);
    cuts.insert(cuts.end(), {lo, hi, x});
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double a = std::max(cuts[i - 1], lo), c = std::min(cuts[i], hi);
        if (!(c - a > 1e-9))
            continue;
        const std::vector<Load> one = {beam_oracle::spreadLoad(a, c, q, q)};
        const double v = shear ? shearOn(b, one, x) : momentOn(b, one, x);
        (v > 0.0 ? up : down) += v;
    }
}

// The L-loads' line load P (band 0) or p1 band of length `band` laid
// anywhere on the loading range's part of each beam, and q where it adds:
// the largest moment over the sections 5 mm apart (the old L-load's line
// load; the A and B bands move with the train, alongExtremes), and the
// largest shear, which uniform loads and a point or a band give beside a
// support.
Extremes lLoadExtremes(double P, double band, double q, double rangeStart, double rangeEnd, bool moment) {
    Extremes best;
    for (const LineBeam& b : beamsOfTheLine()) {
        double lo = 0.0, hi = 0.0;
        if (!rangeOnBeam(b, rangeStart, rangeEnd, lo, hi))
            continue;
        const std::vector<double> breaks = breaksOf(b);
        const double len = b.length();
        // Of a value v that the placement moves between vmin and vmax, with
        // q's two ways up and down: |v + way| is convex in v.
        const auto largest = [](double vmin, double vmax, double up, double down) {
            return std::max({std::fabs(vmax + up), std::fabs(vmin + up), std::fabs(vmax + down),
                             std::fabs(vmin + down)});
        };
        if (moment) {
            for (int i = 0; i * 0.005 <= len + 1e-10; ++i) {
                const double x = std::min(i * 0.005, len);
                std::vector<double> places = breaks;
                places.insert(places.end(), {lo, hi, x});
                double vmin = 0.0, vmax = 0.0;
                for (const double at : places) {
                    if (at < lo || at > hi)
                        continue;
                    const double v = momentOn(b, {beam_oracle::pointLoad(at, P)}, x);
                    vmin = std::min(vmin, v);
                    vmax = std::max(vmax, v);
                }
                double up = 0.0, down = 0.0;
                uniformWays(b, lo, hi, x, q, false, up, down);
                // The line load and q of one way together.
                best.moment = std::max({best.moment, std::fabs(vmax + up), std::fabs(vmin + down)});
            }
            continue;
        }
        const std::vector<double> supports = b.kind == LineBeam::Simple       ? std::vector<double>{0.0, b.e}
                                             : b.kind == LineBeam::Cantilever ? std::vector<double>{b.d}
                                                                              : std::vector<double>{b.d, b.d + b.e};
        for (const double support : supports) {
            for (const double side : {-1e-9, 1e-9}) {
                const double x = support + side;
                if (x <= 0.0 || x >= len + b.far)
                    continue;
                const double d = std::min(band, hi - lo);
                const auto v = [&](double s0) {
                    const std::vector<Load> one = {d == 0.0 ? beam_oracle::pointLoad(s0, P)
                                                            : beam_oracle::spreadLoad(s0, s0 + d, P, P)};
                    return shearOn(b, one, x);
                };
                // The band's start: its shear is piecewise quadratic (a
                // point's piecewise linear) between the places where an end
                // meets a break or the section; extremes at those places or
                // at a piece's vertex.
                std::vector<double> starts = {lo, hi - d};
                for (const double at : breaks)
                    starts.insert(starts.end(), {at, at - d});
                starts.insert(starts.end(), {x - 2e-9, x + 2e-9, x - d - 2e-9, x - d + 2e-9});
                std::vector<double> kept;
                for (const double s0 : starts)
                    if (s0 >= lo && s0 <= hi - d)
                        kept.push_back(s0);
                std::sort(kept.begin(), kept.end());
                double vmin = v(kept.front()), vmax = vmin;
                for (std::size_t k = 0; k < kept.size(); ++k) {
                    const double fk = v(kept[k]);
                    vmin = std::min(vmin, fk);
                    vmax = std::max(vmax, fk);
                    if (k == 0 || d == 0.0 || kept[k] - kept[k - 1] < 1e-6)
                        continue;
                    const double s0 = kept[k - 1] + 1e-9, s1 = kept[k] - 1e-9, m = (s0 + s1) / 2.0;
                    const double f0 = v(s0), fm = v(m), f1 = v(s1);
                    const double curve = f0 - 2.0 * fm + f1;
                    if (std::fabs(curve) > 1e-12 * (std::fabs(f0) + std::fabs(f1) + 1.0)) {
                        const double vertex = m - (s1 - s0) / 2.0 * (f1 - f0) / (2.0 * curve);
                        if (vertex > s0 && vertex < s1) {
                            vmin = std::min(vmin, v(vertex));
                            vmax = std::max(vmax, v(vertex));
                        }
                    }
                }
                double up = 0.0, down = 0.0;
                uniformWays(b, lo, hi, x, q, true, up, down);
                best.shear = std::max(best.shear, largest(vmin, vmax, up, down));
            }
        }
    }
    return best;
}

// ---- the kinds ----

void rangeOf(int direction, int kind, bool across, double& start, double& end) {
    const SLiveLoadSetting& s = g_LiveLoadSettings[kCheckMainGirder];
    start = across ? s.rangeStartAcross[direction][kind] : s.rangeStartAlong[direction][kind];
    end = across ? s.rangeEndAcross[direction][kind] : s.rangeEndAlong[direction][kind];
    if (std::fabs(start) < 1e-10 && std::fabs(end) < 1e-10) {
        const SShapeData& sh = g_ShapeData;
        start = 0.0;
        end = across ? sh.girderPos[std::clamp<int>(sh.girderCount, 1, kMaxGirders) - 1]
                     : sh.overhangLeft + sh.span + sh.adjacentSpan + sh.overhangRight;
    }
}

// Wheels side by side across a lane (a, then b to the next vehicle) of
// `vehicles` (3: full loading, 31 vehicles), the two heaviest vehicles (the
// old T-load: one) at 1 and the others at `second`, the old T-load's rest
// at `third`; one vehicle gives 2 wheels, two 4. A full row stands either
// way round: its heaviest vehicles need not sit in its middle.
OracleVariants wheelsSideBySide(int vehicles, double a, double b, double second, double third, bool old) {
    const int wheels = vehicles == 1 ? 2 : vehicles == 2 ? 4 : 62;
    OracleTrain train, reversed;
    const double length = (wheels / 2 - 1) * (a + b) + a;
    for (int i = 0; i < wheels; ++i) {
        double q = 1.0;
        if (vehicles == 3 && old)
            q = i == 30 || i == 31 ? 1.0 : i >= 28 && i <= 33 ? second : third;
        else if (vehicles == 3)
            q = i >= 28 && i <= 31 ? 1.0 : second;
        const double at = (i / 2) * b + (i / 2 + i % 2) * a;
        if (q != 0.0) {
            train.push_back({at, 0.0, q});
            reversed.push_back({length - at, 0.0, q});
        }
    }
    if (vehicles != 3)
        return {train};
    return {train, reversed};
}

// The old T-load's vehicles one behind another: rear axle c behind the
// front axle, d to the next vehicle, as many as start within the girder
// line under full loading; the front axle at a quarter of the rear's, and
// turned round.
OracleVariants oldTLoadInLine(const STLoad& t, int vehicles, double line) {
    const double c = t.loadData[5], d = t.loadData[6];
    int count = 1;
    if (vehicles == 3) {
        count = 0;
        while (count < 31 && count * (c + d) <= line)
            ++count;
    }
    OracleTrain ahead, behind;
    for (int v = 0; v < count; ++v) {
        ahead.push_back({v * (c + d), 0.0, 1.0});
        ahead.push_back({v * (c + d) + c, 0.0, 0.25});
        behind.push_back({v * (c + d), 0.0, 0.25});
        behind.push_back({v * (c + d) + c, 0.0, 1.0});
    }
    return {ahead, behind};
}

// Two crane tracks (or floats) H apart, each w wide (a point when 0), at
// q0 (the leading) and q1, and swapped when `both`.
OracleVariants twoTracks(double H, double w, double q0, double q1, bool both) {
    const OracleTrain one = {{w, w, q0}, {H + w, w, q1}};
    if (!both)
        return {one};
    return {one, {{w, w, q1}, {H + w, w, q0}}};
}

// A triangle of length l falling from 1 at one end to 0, either way round.
OracleVariants triangles(double l) {
    return {{{l, l, 0.0, 1.0}}, {{l, l, 1.0, 0.0}}};
}

// The L-load's strips across the deck of width D: the 5.5 m main strip at
// p1 + p2 with half of it either side beyond 5.5 m.
OracleTrain lLoadAcross(double qm) {
    const SShapeData& s = g_ShapeData;
    const double D = s.girderPos[std::clamp<int>(s.girderCount, 1, kMaxGirders) - 1];
    if (D <= 5.5)
        return {{D, D, qm}};
    return {{D + 5.5, D / 2.0, qm / 2.0}, {D / 2.0 + 5.5, 5.5, qm}, {D / 2.0, D / 2.0, qm / 2.0}};
}

struct Verdict {
    int compared = 0;
    std::vector<int> kinds = std::vector<int>(kLiveLoadKindCount, 0);
    std::string why;
    void check(const char* what, double got, double want) {
        ++compared;
        if (!(std::fabs(got - want) <= 1e-7 * std::max(1.0, std::fabs(want))))
        {
            char text[160];
            std::snprintf(text, sizeof text, "%s: %.12g against %.12g; ", what, got, want);
            why += text;
        }
    }
};

// The across and along patterns of a kind and direction, and the load
// that scales them: the girder's effect is scale x (the largest girder load
// of the across pattern) x (the along pattern's extremes).
struct KindLoads {
    double scale = 0.0;
    OracleVariants across;
    OracleVariants along;
    bool crane = false;
};

bool kindLoads(int direction, int kind, KindLoads& k) {
    const bool parallel = direction == kLoadingParallel;
    const SShapeData& sh = g_ShapeData;
    const double line = sh.overhangLeft + sh.span + sh.adjacentSpan + sh.overhangRight;
    const auto split = [&](const OracleVariants& sideBySide, const OracleVariants& inLine) {
        k.across = parallel ? sideBySide : inLine;
        k.along = parallel ? inLine : sideBySide;
    };
    switch (kind) {
    case LiveLoadKind::kTLoadOld: {
        // The rear wheel carries 0.4 W1, the front 0.1 W1.
        const STLoad& t = g_TLoads[0];
        const int vehicles = g_CalcConditions.oldTLoadVehicles;
        if (t.loadData[0] == 0.0)
            return false;
        k.scale = 0.4 * t.loadData[0];
        split(wheelsSideBySide(vehicles, t.loadData[3], t.loadData[4], t.loadData[1] / t.loadData[0],
                               t.loadData[2] / t.loadData[0], true),
              oldTLoadInLine(t, vehicles, line));
        return true;
    }
    case LiveLoadKind::kTLoadA:
    case LiveLoadKind::kTLoadB: {
        // Each wheel carries half the vehicle's P1; the B live load's effects
        // are raised by its factor of the direction.
        const STLoad& t = g_TLoads[kind];
        if (t.loadData[0] == 0.0)
            return false;
        k.scale = 0.5 * t.loadData[0] * (kind == LiveLoadKind::kTLoadB ? t.increaseFactor[kCheckMainGirder][direction] : 1.0);
        split(wheelsSideBySide(g_CalcConditions.tLoadVehicles, t.loadData[3], t.loadData[4],
                               t.loadData[1] / t.loadData[0], 0.0, false),
              {{{0.0, 0.0, 1.0}}});
        return true;
    }
    case LiveLoadKind::kCrawlerTravel:
    case LiveLoadKind::kCrawlerFront:
    case LiveLoadKind::kCrawlerSide:
    case LiveLoadKind::kCrawlerOblique: {
        // Pressures over a track's width B (a metre's in line mode, where
        // the tracks are lines).
        const SCrawlerCrane& c = g_CrawlerCrane;
        const bool lines = g_CalcConditions.crawlerLoadMode == 1;
        const double B = lines ? 1.0 : c.shoeWidth, w = lines ? 0.0 : c.shoeWidth, l = c.tumblerDistance;
        const double all = c.selfWeight + c.liftedLoad;
        k.crane = true;
        if (B * l <= 0.0)
            return false;
        if (kind == LiveLoadKind::kCrawlerTravel) {
            // Both tracks at W / (2 B l) over the tumbler distance.
            k.scale = c.selfWeight / (2.0 * B * l);
            split(twoTracks(c.shoeSpacing, w, 1.0, 1.0, false), {{{l, l, 1.0}}});
        } else if (kind == LiveLoadKind::kCrawlerFront) {
            // The whole weight over both tracks' front 3 l', falling
            // linearly from q0 la to nothing: q0 = (W + T) / (B la^2).
            const double la = 3.0 * l * c.frontCentreRatio;
            if (la <= 0.0)
                return false;
            k.scale = all / (B * la * la) * la;
            split(twoTracks(c.shoeSpacing, w, 1.0, 1.0, false), triangles(la));
        } else if (kind == LiveLoadKind::kCrawlerSide) {
            // One track takes the side share of W + T, the other the rest,
            // each uniform over its tumbler distance.
            const double q1 = all * c.sideShare * 0.01 / (B * l), q2 = all / (B * l) - q1;
            const double heavy = std::max(q1, q2);
            if (heavy <= 0.0)
                return false;
            k.scale = heavy;
            split(twoTracks(c.shoeSpacing, w, 1.0, std::min(q1, q2) / heavy, true), {{{l, l, 1.0}}});
        } else {
            // The oblique share and the rest, each over its track's 3 l'
            // falling linearly from 2 W_i / (B la) to nothing.
            const double la = 3.0 * l * c.obliqueCentreRatio;
            if (la <= 0.0)
                return false;
            const double w1 = all * c.obliqueShare * 0.01, w2 = all - w1;
            const double heavy = std::max(w1, w2);
            if (heavy <= 0.0)
                return false;
            k.scale = 2.0 * heavy / (B * la);
            split(twoTracks(c.shoeSpacing, w, 1.0, std::min(w1, w2) / heavy, true), triangles(la));
        }
        return true;
    }
    case LiveLoadKind::kTruckTravel: {
        // Each wheel of axle i carries half its share of W; across the
        // axle with the largest share's two wheels a tread apart, along the
        // axles one behind another, turned round too.
        const STruckCrane& t = g_TruckCrane;
        const int n = std::clamp(t.axleCount, 0, kMaxTruckAxles);
        if (n < 1)
            return false;
        int heaviest = 0;
        for (int i = 1; i < n; ++i)
            if (t.axleLoadRatio[i] > t.axleLoadRatio[heaviest])
                heaviest = i;
        OracleTrain ahead, behind;
        double at = 0.0, total = 0.0;
        for (int i = 0; i + 1 < n; ++i)
            total += t.axleSpacing[i];
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                at += t.axleSpacing[i - 1];
            const double p = 0.5 * t.axleLoadRatio[i] * t.vehicleWeight;
            ahead.push_back({at, 0.0, p});
            behind.push_back({total - at, 0.0, p});
        }
        k.crane = true;
        k.scale = 1.0;
        const OracleVariants wheels = {{{0.0, 0.0, 1.0}, {t.treadWidth, 0.0, 1.0}}};
        if (parallel) {
            k.across = wheels;
            k.along = {ahead, behind};
        } else {
            k.across = {ahead, behind};
            k.along = wheels;
        }
        return true;
    }
    default:
        return false;
    }
}

// The working truck crane: four floats at the corners of its stance, front
// to rear B apart and side to side H apart, each a' (front to rear) by b'
// pressing its share of W + T over its area; float 1 front left, 2 front
// right, 3 rear left, 4 rear right. A place across gives the girder a load
// per unit pressure from each float of the line across; a place along lays
// the floats of the line along on the beam. Every place across is tried
// with every place along, each line either way round (the crane turned, or
// its boom swung to the other side).
Extremes truckWorkExtremes(int direction, double as, double ae, double ls, double le, double step) {
    const STruckCrane& c = g_TruckCrane;
    const double area = c.floatContactWidth * c.floatContactLength;
    if (!(area > 0.0))
        return {};
    double pressure[2][2];  // [front, rear][left, right]
    for (int f = 0; f < kOutriggerFloatCount; ++f)
        pressure[f / 2][f % 2] = c.floatLoadRatio[f] * (c.workingWeight + c.workingLiftedLoad) / area;
    // In parallel loading the front-to-rear line lies across the girders.
    const bool parallel = direction == kLoadingParallel;
    const auto pressureAt = [&](int across, int along) {
        return parallel ? pressure[across][along] : pressure[along][across];
    };
    // Two floats `spacing` apart, each `extent` long; load i is the float
    // at place i of its line, leading or trailing.
    const auto line = [](double spacing, double extent) -> OracleVariants {
        return {{{extent, extent, 1.0}, {spacing + extent, extent, 1.0}},
                {{spacing + extent, extent, 1.0}, {extent, extent, 1.0}}};
    };
    const OracleVariants across = parallel ? line(c.floatSpacingAlong, c.floatContactWidth)
                                           : line(c.floatSpacingAcross, c.floatContactLength);
    const OracleVariants along = parallel ? line(c.floatSpacingAcross, c.floatContactLength)
                                          : line(c.floatSpacingAlong, c.floatContactWidth);

    std::vector<std::pair<double, double>> places;
    walkAcross(across, as, ae, step, true,
               [&places](const std::vector<double>& onGirder) { places.emplace_back(onGirder[0], onGirder[1]); });
    // A place that another matches or beats in both loads, each in the sense
    // some combination of the lines' signs along wants, can never govern:
    // keep those that no other dominates in one of the four senses.
    std::vector<std::pair<double, double>> kept;
    for (const double s0 : {1.0, -1.0}) {
        for (const double s1 : {1.0, -1.0}) {
            for (const std::pair<double, double>& y : places) {
                const bool dominated = std::any_of(places.begin(), places.end(), [&](const auto& o) {
                    const double d0 = s0 * (o.first - y.first), d1 = s1 * (o.second - y.second);
                    return d0 >= 0.0 && d1 >= 0.0 && (d0 > 0.0 || d1 > 0.0);
                });
                if (!dominated)
                    kept.push_back(y);
            }
        }
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    places = kept;

    Extremes best;
    std::vector<double> sections;
    std::vector<Load> loads[2];
    const auto onBeam = [&sections](const LineBeam& b, double, double) { sections = sectionsOf(b); };
    const auto onPlace = [&](const LineBeam& b, double lo, double hi, const OracleTrain& train, double trainLength,
                             double front) {
        for (int k = 0; k < 2; ++k) {
            loads[k].clear();
            layOnBeam(b, train, trainLength, front, lo, hi, loads[k], k);
        }
        if (loads[0].empty() && loads[1].empty())
            return;
        for (const double x : sections) {
            const double m[2] = {momentOn(b, loads[0], x), momentOn(b, loads[1], x)};
            const double at = shearPointOf(b, x);
            const double s[2] = {shearOn(b, loads[0], at), shearOn(b, loads[1], at)};
            // Per unit load on the girder from each float of the line across.
            double mFrom[2], sFrom[2];
            for (int a = 0; a < 2; ++a) {
                mFrom[a] = pressureAt(a, 0) * m[0] + pressureAt(a, 1) * m[1];
                sFrom[a] = pressureAt(a, 0) * s[0] + pressureAt(a, 1) * s[1];
            }
            for (const auto& [y0, y1] : places) {
                best.moment = std::max(best.moment, std::fabs(y0 * mFrom[0] + y1 * mFrom[1]));
                best.shear = std::max(best.shear, std::fabs(y0 * sFrom[0] + y1 * sFrom[1]));
            }
        }
    };
    walkAlong(along, ls, le, step, true, onBeam, onPlace);
    return best;
}

void oracleCase(int direction, int kind, Verdict& v) {
    const double step = g_CalcConditions.trialInterval;
    double as = 0.0, ae = 0.0, ls = 0.0, le = 0.0;
    rangeOf(direction, kind, true, as, ae);
    rangeOf(direction, kind, false, ls, le);
    const SGirderCaseMax& moment = g_GirderResults.effect[0].caseMax[direction][kind][0];
    const SGirderCaseMax& shear = g_GirderResults.effect[1].caseMax[direction][kind][0];
    char what[2][64];
    std::snprintf(what[0], sizeof what[0], "kind %d direction %d moment", kind, direction);
    std::snprintf(what[1], sizeof what[1], "kind %d direction %d shear", kind, direction);
    if (kind == LiveLoadKind::kTruckWork) {
        const Extremes e = truckWorkExtremes(direction, as, ae, ls, le, step);
        ++v.kinds[static_cast<std::size_t>(kind)];
        v.check(what[0], moment.effect, e.moment);
        v.check(what[1], shear.effect, e.shear);
        return;
    }
    KindLoads k;
    if (kindLoads(direction, kind, k)) {
        const double G = k.scale * largestGirderLoad(k.across, as, ae, step, k.crane);
        const Extremes e = alongExtremes(k.along, ls, le, step, 0.0, k.crane);
        ++v.kinds[static_cast<std::size_t>(kind)];
        v.check(what[0], moment.effect, G * e.moment);
        v.check(what[1], shear.effect, G * e.shear);
        return;
    }
    if (kind < LiveLoadKind::kLLoadOld)
        return;
    // The L-loads: conventional intensities are kgf/m2, the girder's tf/m.
    const SLLoad& l = g_LLoads[kind - 9];
    const double unit = g_DataUnitSystem == 1 ? 1.0 : 0.001;
    const double share = largestGirderLoad(lLoadAcross(1.0), as, ae, step, false);
    ++v.kinds[static_cast<std::size_t>(kind)];
    if (kind == LiveLoadKind::kLLoadOld) {
        // A line load P across the deck and a uniform load q.
        const double P = l.p1Bending * unit * share, q = l.p1Shear * unit * share;
        v.check(what[0], moment.effect, lLoadExtremes(P, 0.0, q, ls, le, true).moment);
        v.check(what[1], shear.effect, lLoadExtremes(P, 0.0, q, ls, le, false).shear);
        return;
    }
    // p1 over D_L (its shear value for the shear) and p2.
    const double p1 = l.p1Bending * unit, p2 = l.p2 * unit;
    const SShapeData& s = g_ShapeData;
    const double Lt = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    const double band = std::min(l.loadingLength, Lt);
    const Extremes e = alongExtremes(OracleTrain{{band, band, p1 * share}}, ls, le, step, p2 * share, false);
    v.check(what[0], moment.effect, e.moment);
    v.check(what[1], shear.effect,
            lLoadExtremes(l.p1Shear * unit * share, band, p2 * share, ls, le, false).shear);
}

// Generated project `seed` (on an example in turn, lengths on the trial grid
// and off it, alternately) with the main girder calculated under every live
// kind; false when it has no span or the check refuses it.
class GirderProjects {
public:
    GirderProjects() {
        m_settings.liveLoadShare = 1.0;
        m_settings.finestInterval = 0.05;
        m_settings.coarsestInterval = 0.1;
        m_settings.longestSpan = 5.0;
    }
    bool calculated(int seed) {
        EXPECT_EQ(m_examples[seed % 2].load(*m_document), LoadStatus::Ok);
        m_settings.lengthsOnTrialGrid = seed % 4 < 2;
        testsupport::ProjectGenerator generator(static_cast<std::uint64_t>(seed), m_settings);
        if (!generator.draw()) {
            ADD_FAILURE() << "seed " << seed << ": " << testsupport::ScreenRefusal();
            return false;
        }
        if (g_ShapeData.span <= 0.0)
            return false;
        SLiveLoadSetting& live = g_LiveLoadSettings[kCheckMainGirder];
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                live.enabled[d][k] = d == kLoadingParallel || k < LiveLoadKind::kLLoadOld;
        g_FreeLoads[kCheckMainGirder].count = 0;
        return !calculateCheck(kCheckMainGirder).refused();
    }

private:
    std::unique_ptr<ProjectDocument> m_document = std::make_unique<ProjectDocument>();
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
    testsupport::GeneratorSettings m_settings;
};

TEST(GeneratedGirderLiveOracle, TheLiveLoadsOfTheGirderAreTheOraclesByStatics) {
    GirderProjects generated;
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_GIRDER_ORACLE_PROJECTS", 16));
    int compared = 0;
    std::vector<int> kinds(kLiveLoadKindCount, 0);
    for (int seed = 1; seed <= projects; ++seed) {
        if (!generated.calculated(seed))
            continue;
        const SLiveLoadSetting& live = g_LiveLoadSettings[kCheckMainGirder];
        Verdict v;
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                if (live.enabled[d][k] != 0)
                    oracleCase(d, k, v);
        compared += v.compared;
        for (int k = 0; k < kLiveLoadKindCount; ++k)
            kinds[static_cast<std::size_t>(k)] += v.kinds[static_cast<std::size_t>(k)];
        EXPECT_TRUE(v.why.empty()) << "seed " << seed << ": " << v.why;
    }
    EXPECT_GT(compared, projects * 2);
    // Each kind held at least once in a few projects.
    for (int k = 0; k < kLiveLoadKindCount; ++k)
        EXPECT_GT(kinds[static_cast<std::size_t>(k)], 0) << "kind " << k;
}

// The working crane standing across the girders (orthogonal loading) on one
// beam with both overhangs: Ll 0.92, L 4.08, Lr 1.22 m, supports at 0.92
// and 5.00; floats 4.8 m apart along, each 0.5 m long. The governing girder
// takes 26.2658 tf/m from the leading float, 21.6978 tf/m from the
// trailing one. With the leading float at the left end (0.055-0.555), the
// shear beside the left support is -26.2658 x 0.5 = -13.1329 on the overhang
// side, whatever the trailing float does on the span; on the span side it is
// R - 13.1329 with the left reaction R of both floats (+1.64 with the
// trailing float at 4.855-5.355). The leading float's shear read on the
// overhang side (-13.1329) plus the trailing float's read on the span side
// (-0.3351) would give 13.4680, a shear of neither side.
TEST(GeneratedGirderLiveOracle, WorkingCraneShearBesideAnOverhangsSupportIsOneSides) {
    GirderProjects generated;
    ASSERT_TRUE(generated.calculated(27));
    const SGirderCaseMax& shear = g_GirderResults.effect[1].caseMax[kLoadingOrthogonal][LiveLoadKind::kTruckWork][0];
    EXPECT_NEAR(shear.effect, 13.1329, 5e-5);
}

} // namespace
