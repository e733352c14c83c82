// The live-load effects per kind: the across result gives the girder's share
// of the load, which scales the along pattern; the moment or shear of the
// scaled pieces at the governing section is the case effect. One routine
// does the work for every kind; what differs per kind is the across entry,
// the shares, and how an along piece is evaluated and listed.
#include "engine/superstructure/MainGirderStages.h"

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/TLoadIncrease.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kGirderKindsCalc = kCheckMainGirder;

// The plain ratios of the load data (rear to front wheel load, the pressures
// of the two tracks, the float loads, the L-load shares) go through
// QuotientOrZero: a zero divisor means the data hold no such load.

struct PieceLoad {
    double start;
    double length;
    double q1;
    double q2;
};

struct Beam {
    int model;
    double first;    // overhang
    double second;   // segment length
    double far;      // the other end's overhang, on the one beam with two
};

Beam beamOf(int model) {
    Beam b{model, 0.0, 0.0, GirderFarOverhang(model)};
    GetSpanPairForModel(model, &b.first, &b.second);
    return b;
}

double effectAt(int effect, const Beam& b, const PieceLoad& p, double x) {
    return effect == 0 ? GirderSegmentMoment(b.model, p.start, p.length, p.q1, p.q2, b.second, b.first, x, b.far)
                       : GirderSegmentShear(b.model, p.start, p.length, p.q1, p.q2, b.second, b.first, x, 0, b.far);
}

double kindLeftReaction(const Beam& b, double start, double length, double q1, double q2) {
    return GirderSegmentLeftReaction(b.model, start, length, q1, q2, b.second, b.first, b.far);
}

// EI times the deflection of the model's free end under a piece the section
// sees, so that the deflection of an arm comes from the loads that bend it.
double armAt(const Beam& b, const PieceLoad& p) {
    return GirderSegmentArmDeflection(b.model, p.start, p.length, p.q1, p.q2);
}

void addToDiagram(double* diagram, const double* coords, int effect, const Beam& b, const PieceLoad& p) {
    for (int k = 0; k < kDiagramPoints; ++k)
        diagram[k] += effectAt(effect, b, p, coords[k]);
}

void setEntry(double* entry, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) {
        if (i == kGirderEntryValues)
            break;
        entry[i++] = v;
    }
}

bool lineMode() { return g_CalcConditions.crawlerLoadMode == 1; }

// The load cases the across entries scale with.
struct AcrossCases {
    const STLoadCase& t;
    const SCrawlerLoadCase& crawler;
    const STruckLoadCase& truck;
    bool parallel;
};

// Across entry j of the kind, its share added to g (and to g2 for the
// L-loads, whose second part is listed beside the first).
void acrossEntry(const AcrossCases& cases, const SGirderAcrossResult& across, int j, int kind, int effect,
                 double* entry, double& g, double& g2) {
    const bool parallel = cases.parallel;
    const STLoadCase& tCase = cases.t;
    const SCrawlerLoadCase& cCase = cases.crawler;
    const STruckLoadCase& trCase = cases.truck;
    const double s = across.start[j];
    const double e = s + across.length[j];
    const double qa = across.qStart[j];
    const double qb = across.qEnd[j];
    const double R = across.reaction[j];
    const double y = SafeDivide(R, qa);
    switch (kind) {
    case 0: {
        const double f = parallel ? tCase[0] : tCase[3];
        const double load = f * qa;
        const double reaction = y * load;
        setEntry(entry, {s, load, SafeDivide(reaction, load), reaction});
        g += reaction;
        break;
    }
    case 1:
    case 2: {
        const double load = tCase[3] * qa;
        setEntry(entry, {s, load, y, load * y});
        g += load * y;
        break;
    }
    case 3: {
        const double load = cCase[0] * qa;
        if (lineMode() && parallel)
            setEntry(entry, {s, load, R, load * R});
        else
            setEntry(entry, {s, e, load, R, load * R});
        g += load * R;
        break;
    }
    case 4: {
        const double f = cCase[3] * cCase[2];
        const double rr = f * R;
        if (!parallel)
            setEntry(entry, {s, e, f * qa, f * qb, rr});
        else if (lineMode())
            setEntry(entry, {s, f, R, rr});
        else
            setEntry(entry, {s, e, f, R, rr});
        g += rr;
        break;
    }
    case 5: {
        const double f = cCase[6] > cCase[7] ? cCase[6] : cCase[7];
        const double load = f * qa;
        const double rr = f * R;
        if (lineMode() && parallel)
            setEntry(entry, {s, load, SafeDivide(rr, load), rr});
        else
            setEntry(entry, {s, e, load, SafeDivide(rr, load), rr});
        g += rr;
        break;
    }
    case 6: {
        const double f = cCase[12] > cCase[13] ? cCase[12] : cCase[13];
        const double k = cCase[9];
        const double load = f * qa * k;
        const double rr = f * R * k;
        const double yy = SafeDivide(rr, load);
        if (!parallel)
            setEntry(entry, {s, e, load, f * qb * k, rr});
        else if (lineMode())
            setEntry(entry, {s, load, yy, rr});
        else
            setEntry(entry, {s, e, load, yy, rr});
        g += rr;
        break;
    }
    case 7: {
        const double load = parallel ? trCase[TruckTravelReferenceAxle(kGirderKindsCalc)] : qa;
        setEntry(entry, {s, load, y, load * y});
        g += load * y;
        break;
    }
    case 8:
        setEntry(entry, {s, e, qa, y, R});
        g += R;
        break;
    case 9: {
        const double P = g_LLoads[0].p1Bending;
        const double q = g_LLoads[0].p1Shear;
        const double yy = SafeDivide(P * R, P * qa);
        setEntry(entry, {s, e, P * qa, yy, P * R, s, e, q * qa, yy, q * R});
        g += P * R;
        g2 += q * R;
        break;
    }
    case 10:
    case 11: {
        const SLLoad& l = g_LLoads[kind - 9];
        const double alpha = QuotientOrZero(l.p1Bending, l.p1Bending + l.p2);
        const double gamma = QuotientOrZero(l.p2, l.p1Bending + l.p2);
        const double f1 = effect == 0 ? alpha : QuotientOrZero(alpha * l.p1Shear, l.p1Bending);
        const double yy = SafeDivide(f1 * R, f1 * qa);
        setEntry(entry, {s, e, f1 * qa, yy, f1 * R, s, e, gamma * qa, yy, gamma * R});
        g += f1 * R;
        g2 += gamma * R;
        break;
    }
    default:
        break;
    }
}

// The second share of the kinds that have one, from the first; the wheel
// kind 0 parallel also scales the first to the rear axle.
void secondShare(const AcrossCases& cases, int kind, double& g, double& g2) {
    const bool parallel = cases.parallel;
    const STLoadCase& tCase = cases.t;
    const SCrawlerLoadCase& cCase = cases.crawler;
    switch (kind) {
    case 0:
        if (parallel) {
            g2 = g;   // the front axle's share
            g = g * QuotientOrZero(tCase[3], tCase[0]);
        }
        break;
    case 1:
    case 2:
        if (parallel)
            g2 = g;
        break;
    case 5:
        if (!parallel)
            g2 = g * LighterToHeavier(cCase[6], cCase[7]);
        break;
    case 6:
        if (!parallel)
            g2 = g * LighterToHeavier(cCase[12], cCase[13]);
        break;
    default:
        break;
    }
}

// Across entries and the two shares of the kind (effect matters only for the
// L-loads A and B, whose moment and shear shares differ).
void fillAcross(SGirderCaseRecord& r, const SGirderAcrossResult& across, int direction, int kind, int effect) {
    const AcrossCases cases{g_TLoadCases[kGirderKindsCalc][std::clamp(kind, 0, kTLoadRecordCount - 1)],
                            g_CrawlerLoadCases[kGirderKindsCalc], g_TruckLoadCases[kGirderKindsCalc], direction == kLoadingParallel};
    const int n = std::clamp(across.count, 0, kGirderPieceCapacity);
    double g = 0.0;
    double g2 = 0.0;
    for (int j = 0; j < n; ++j)
        acrossEntry(cases, across, j, kind, effect, r.across[j], g, g2);
    secondShare(cases, kind, g, g2);
    // The working crane's second line of floats: the first line's share
    // scaled when the loads are in proportion, else its own.
    if (kind == LiveLoadKind::kTruckWork) {
        const STruckLoadCase& t = g_TruckLoadCases[kGirderKindsCalc];
        g2 = TruckCraneWorkIsProportional(kGirderKindsCalc)
                 ? g * QuotientOrZero(direction == kLoadingParallel ? t[17] : t[18], t[16])
                 : across.secondLineLoad;
    }
    r.girderLoad = g;
    r.girderLoad2 = g2;
}

// One along piece of the wheel and crane kinds 0 to 8: the load evaluated at
// the section, the load drawn in the diagram and the listed values (the
// effect is appended by the caller).
int alongPiece(int kind, int direction, const SGirderCaseRecord& r, const SGirderAlongResult& al, int a,
               const Beam& b, PieceLoad& eval, PieceLoad& drawn, double* values) {
    const bool parallel = direction == kLoadingParallel;
    const double G = r.girderLoad;
    const double start = al.start[a];
    const double length = al.length[a];
    const double end = start + length;
    const double q1 = G * al.qStart[a];
    const double q2 = G * al.qEnd[a];
    const PieceLoad spread{start, length, q1, q2};
    const PieceLoad point{start, 0.0, q1, 0.0};
    switch (kind) {
    case 0:
    case 1:
    case 2:
        eval = drawn = point;
        values[0] = start;
        values[1] = q1;
        return 2;
    case 3: {
        const double q2s = length >= kTolerance ? q1 : 0.0;
        eval = drawn = {start, length, q1, q2s};
        if (lineMode() && !parallel) {
            values[0] = start;
            values[1] = q1;
            return 2;
        }
        values[0] = start;
        values[1] = end;
        values[2] = q1;
        values[3] = kindLeftReaction(b, start, length, q1, q2s);
        return 4;
    }
    case 4:
    case 5:
    case 6:
        drawn = spread;
        if (!parallel && lineMode()) {
            eval = point;
            values[0] = start;
            values[1] = q1;
            return 2;
        }
        if (parallel && kind == 5) {
            eval = {start, length, q1, q1};
            values[0] = start;
            values[1] = end;
            values[2] = q1;
            values[3] = kindLeftReaction(b, start, length, q1, q1);
            return 4;
        }
        eval = spread;
        if (parallel) {
            values[0] = start;
            values[1] = end;
            values[2] = q1;
            values[3] = q2;
            values[4] = kindLeftReaction(b, start, length, q1, q2);
            return 5;
        }
        values[0] = start;
        values[1] = end;
        values[2] = q1;
        values[3] = kindLeftReaction(b, start, length, q1, kind == 6 ? q2 : 0.0);
        return 4;
    case 7: {
        const double P =
            parallel ? QuotientOrZero(G * al.qStart[a], g_TruckLoadCases[kGirderKindsCalc][TruckTravelReferenceAxle(kGirderKindsCalc)]) : G;
        eval = drawn = {start, 0.0, P, 0.0};
        values[0] = start;
        values[1] = P;
        return 2;
    }
    case 8: {
        // The along pieces carry the float pressures when the loads are in
        // proportion (scaled by the share of float 1), else the girder's own
        // load of each line of floats.
        const double q = TruckCraneWorkIsProportional(kGirderKindsCalc)
                             ? QuotientOrZero(G * al.qStart[a], g_TruckLoadCases[kGirderKindsCalc][16])
                             : al.qStart[a];
        eval = drawn = {start, length, q, q};
        values[0] = start;
        values[1] = end;
        values[2] = q;
        values[3] = kindLeftReaction(b, start, length, q, q);
        return 4;
    }
    default:
        return 0;
    }
}

bool buildCoords(const Beam& b, int count, const double* starts, const double* lengths, double* coords) {
    return BuildSectionPositions(b.first + b.second, std::clamp(count, 0, kGirderPieceCapacity), starts, lengths,
                                 coords);
}

// Each returns EI times the deflection of the model's free end under the
// pieces it evaluates, in the units and with the factors of the effect.
double alongWheelsAndCranes(SGirderCaseRecord& r, const SGirderAlongResult& al, int direction, int kind, int effect,
                            const Beam& b) {
    const int n = std::clamp(al.count, 0, kGirderPieceCapacity);
    if (!buildCoords(b, n, al.start, al.length, r.coords))
        return 0.0;
    double sum = 0.0;
    double arm = 0.0;
    for (int a = 0; a < n; ++a) {
        PieceLoad eval{};
        PieceLoad drawn{};
        double values[kGirderEntryValues] = {};
        const int used = alongPiece(kind, direction, r, al, a, b, eval, drawn, values);
        const double eff = effectAt(effect, b, eval, al.section);
        values[used] = eff;
        StoreAlongEntry(r, a, used + 1, values);
        sum += eff;
        arm += armAt(b, eval);
        addToDiagram(r.diagram, r.coords, effect, b, drawn);
    }
    r.effect = sum;
    if (kind == 2) {
        r.effectPart1 = sum;
        r.effect = sum * TLoadIncreaseFactorFor(kind, kGirderKindsCalc, direction);
        arm *= TLoadIncreaseFactorFor(kind, kGirderKindsCalc, direction);
    }
    return arm;
}

// The shear of a uniform band (a point of length 0) beside each support of
// the beam, in the beam's own direction: from its reactions, so that a band
// ending on a support counts whole on its side, and a point on a support
// counts on the span's side, as on a simple beam's support. Simple beam:
// right of the left support, left of the right one; cantilever (free at 0):
// at its support; overhanging beam: left and right of the first support and
// left of the second.
constexpr int kSupportSides = 3;
int supportShears(const Beam& b, double start, double length, double q, double* v) {
    const double r1 = kindLeftReaction(b, start, length, q, q);
    const double w = LoadResultant(q, q, length);
    switch (b.model) {
    case 0:
    case 3:
        v[0] = -w;
        return 1;
    case 1:
    case 2:
        v[0] = r1;
        v[1] = r1 - w;
        return 2;
    case 4:
    case 5: {
        const double onOverhang = length < kTolerance
                                      ? (start < b.first - kTolerance ? q : 0.0)
                                      : q * std::max(0.0, std::min(start + length, b.first) - start);
        // The far overhang's load of the one beam with two stands right of
        // the second support.
        const double cut = b.first + b.second;
        const double beyond = b.far > 0.0 ? (length < kTolerance
                                                 ? (start > cut + kTolerance ? q : 0.0)
                                                 : q * std::max(0.0, start + length - std::max(start, cut)))
                                          : 0.0;
        v[0] = -onOverhang;
        v[1] = r1 - onOverhang;
        v[2] = r1 - (w - beyond);
        return 3;
    }
    default:
        return 0;
    }
}

// A uniform load g2 over the parts of [lo, hi] where it shears each support
// side of the beam one way (GirderSpreadWhereItAdds for the sides): the
// influence of a side keeps its sign between the supports and the beam's
// ends.
struct SideSpread {
    GirderSpreadPart plus[kSupportSides];
    GirderSpreadPart minus[kSupportSides];
    int sides = 0;
};
SideSpread spreadAtSides(const Beam& b, double g2, double lo, double hi) {
    SideSpread out;
    double breaks[8] = {lo, hi, 0.0, b.first, b.first + b.second, b.first + b.second + b.far};
    const int nb = 6;
    std::sort(breaks, breaks + nb);
    bool set[2][kSupportSides] = {};
    for (int i = 1; i < nb; ++i) {
        const double s = std::max(breaks[i - 1], lo);
        const double e = std::min(breaks[i], hi);
        if (!(e - s >= kTolerance))
            continue;
        double v[kSupportSides] = {};
        out.sides = supportShears(b, s, e - s, g2, v);
        for (int k = 0; k < out.sides; ++k) {
            if (v[k] == 0.0)
                continue;
            const int sign = v[k] > 0.0 ? 0 : 1;
            GirderSpreadPart& part = sign == 0 ? out.plus[k] : out.minus[k];
            part.value += v[k];
            part.start = set[sign][k] ? part.start : s;
            part.end = e;
            set[sign][k] = true;
        }
    }
    if (out.sides == 0) {
        double v[kSupportSides] = {};
        out.sides = supportShears(b, lo, 0.0, 0.0, v);
    }
    return out;
}

// Of the uniform load's two ways, the one that makes value largest (of
// equal ones the positive).
const GirderSpreadPart& addingWay(double value, const GirderSpreadPart& plus, const GirderSpreadPart& minus) {
    return std::fabs(value + minus.value) > std::fabs(value + plus.value) ? minus : plus;
}

// Where a band g of length d within [lo, hi] shears a support side of the
// beam most, with the band g2 where it adds: its start and the side. Each
// side's shear is piecewise quadratic in the band's start (linear for a
// point, d = 0), with breaks where an end of the band crosses a support or
// a beam end; the extremes lie at the breaks or at a piece's vertex, found
// from three values.
struct BandPlace {
    double start;
    int side;
    double value;
};
BandPlace shearBandPlace(const Beam& b, double g, const SideSpread& spread, double lo, double hi, double d) {
    const int sides = spread.sides;
    const double last = std::max(lo, hi - d);
    // In order as they are found: lo first, each inner break (eight at most)
    // moved to its place behind the equal ones, last at the end.
    double breaks[10] = {lo};
    int nb = 1;
    const double ends[] = {0.0, b.first, b.first + b.second, b.first + b.second + b.far};
    for (const double e : ends) {
        for (const double at : {e, e - d}) {
            if (!(at > lo && at < last))
                continue;
            int i = nb++;
            for (; i > 1 && breaks[i - 1] > at; --i)
                breaks[i] = breaks[i - 1];
            breaks[i] = at;
        }
    }
    breaks[nb++] = last;
    BandPlace best{lo, 0, 0.0};
    bool found = false;
    const auto visit = [&](double s) {
        double v1[kSupportSides] = {};
        supportShears(b, s, std::min(d, hi - s), g, v1);
        for (int k = 0; k < sides; ++k) {
            const double value = v1[k] + addingWay(v1[k], spread.plus[k], spread.minus[k]).value;
            if (!found || std::fabs(value) > std::fabs(best.value) + kTolerance) {
                best = {s, k, value};
                found = true;
            }
        }
    };
    visit(breaks[0]);
    for (int i = 1; i < nb; ++i) {
        const double s0 = breaks[i - 1];
        const double s1 = breaks[i];
        if (s1 - s0 < kTolerance)
            continue;
        const double m = (s0 + s1) / 2.0;
        const double h = (s1 - s0) / 2.0;
        for (int k = 0; k < sides; ++k) {
            double f[3] = {};
            const double at[3] = {s0, m, s1};
            for (int j = 0; j < 3; ++j) {
                double v1[kSupportSides] = {};
                supportShears(b, at[j], std::min(d, hi - at[j]), g, v1);
                f[j] = v1[k];
            }
            const double curve = f[0] - 2.0 * f[1] + f[2];
            if (std::fabs(curve) > kTolerance * (std::fabs(f[0]) + std::fabs(f[2]) + 1.0)) {
                const double vertex = m - h * (f[2] - f[0]) / (2.0 * curve);
                if (vertex > s0 && vertex < s1)
                    visit(vertex);
            }
        }
        visit(s1);
    }
    return best;
}

// The loading range's part of the beam the model stands for, in the
// model's own coordinates (the right end's models on the mirrored line).
void rangeOnBeam(const Beam& b, int direction, int kind, double& lo, double& hi) {
    double start = 0.0, end = 0.0;
    GetLoadingRangeAlong(kGirderKindsCalc, direction, kind, &start, &end);
    GirderAlongBeam beams[4];
    const int count = GirderAlongBeams(beams);
    const SShapeData& s = g_ShapeData;
    const double line = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    lo = 0.0;
    hi = b.first + b.second + b.far;
    for (int i = 0; i < count; ++i) {
        if (beams[i].model != b.model)
            continue;
        const double from = beams[i].mirrored ? line - end : start;
        const double to = beams[i].mirrored ? line - start : end;
        lo = std::max(from - beams[i].offset, 0.0);
        hi = std::min(to - beams[i].offset, hi);
    }
}

// The two parts of an L-load's record (the line load or p1 band, and the
// uniform load): their effects and sum, the diagram of each over sections
// placed about `placed`; returns EI times the free end's deflection.
double finishTwoParts(SGirderCaseRecord& r, int effect, const Beam& b, const PieceLoad& part1,
                      const PieceLoad& part2, double eff1, double eff2, const PieceLoad& placed) {
    r.effectPart1 = eff1;
    r.effectPart2 = eff2;
    r.effect = eff1 + eff2;
    const double arm = armAt(b, part1) + armAt(b, part2);
    if (!buildCoords(b, 1, &placed.start, &placed.length, r.coords))
        return arm;
    std::memcpy(r.coords2, r.coords, sizeof r.coords);
    addToDiagram(r.diagram, r.coords, effect, b, part1);
    addToDiagram(r.diagram2, r.coords2, effect, b, part2);
    return arm;
}

// L-load (old): a line load G and a uniform load G2, each laid where it
// adds most to the effect within the loading range's part of the beam, as
// the along walk laid them (GirderPointWhereItAdds, GirderSpreadWhereItAdds):
// the uniform load only over the stretches that bend the section its way,
// not over an overhang that lifts the span. The shear is taken beside the
// support where they shear the beam most, as for the L-loads A and B.
double alongLLoadOld(SGirderCaseRecord& r, const SGirderAlongResult& al, int direction, int effect, const Beam& b) {
    if (std::clamp(al.count, 0, kGirderPieceCapacity) == 0)
        return 0.0;   // the loading range reached no segment model
    r.alongCount[0] = r.alongCount[1] = 1;
    const double G = r.girderLoad;
    const double G2 = r.girderLoad2;
    const double x = al.section;
    double lo = 0.0;
    double hi = 0.0;
    rangeOnBeam(b, direction, LiveLoadKind::kLLoadOld, lo, hi);
    hi = std::max(hi, lo);
    PieceLoad line{lo, 0.0, G, 0.0};
    PieceLoad uniform{lo, 0.0, G2, G2};
    double effP = 0.0;
    double effQ = 0.0;
    if (effect == 0) {
        GirderSpreadPart pointPlus, pointMinus, plus, minus;
        GirderPointWhereItAdds(b.model, b.second, b.first, b.far, lo, hi, x, 0, G, pointPlus, pointMinus);
        GirderSpreadWhereItAdds(b.model, b.second, b.first, b.far, lo, hi, x, 0, G2, plus, minus);
        // Of the two ways the larger, of equal ones the positive (as the walk).
        const bool down = std::fabs(pointMinus.value + minus.value) > std::fabs(pointPlus.value + plus.value);
        const GirderSpreadPart& point = down ? pointMinus : pointPlus;
        const GirderSpreadPart& way = down ? minus : plus;
        // A way the line load cannot bend leaves it at the range's start,
        // where it adds nothing.
        line.start = point.value != 0.0 ? point.start : lo;
        effP = effectAt(effect, b, line, x);
        uniform.start = way.start;
        uniform.length = way.end - way.start;
        effQ = way.value;
    } else {
        const SideSpread spread = spreadAtSides(b, G2, lo, hi);
        const BandPlace place = shearBandPlace(b, G, spread, lo, hi, 0.0);
        line.start = place.start;
        double v[kSupportSides] = {};
        supportShears(b, line.start, 0.0, G, v);
        effP = v[place.side];
        const GirderSpreadPart& way = addingWay(effP, spread.plus[place.side], spread.minus[place.side]);
        uniform.start = way.start;
        uniform.length = way.end - way.start;
        effQ = way.value;
    }
    const double values[] = {line.start, G, effP, uniform.start, uniform.start + uniform.length, G2,
                             kindLeftReaction(b, uniform.start, uniform.length, G2, G2), effQ};
    StoreAlongEntry(r, 0, 8, values);
    return finishTwoParts(r, effect, b, line, uniform, effP, effQ, uniform);
}

// L-loads A and B: the p1 band (intensity G) and the p2 band (G2) as one
// along entry. The p1 band is the one the along walk placed for the moment
// (with the p2 that walk laid where it adds); for the shear it is placed
// where it shears a support side of the beam most: the largest shear of
// uniform loads lies beside a support, and on a cantilever or an
// overhanging beam not at the model's left end, which is a free tip. The
// p2 band covers the parts of the loading range on the beam where it adds
// to the effect (GirderSpreadWhereItAdds): over an overhang it would lift
// the span.
double alongLLoadAB(SGirderCaseRecord& r, const SGirderAlongResult& al, int direction, int kind, int effect,
                    const Beam& b) {
    r.alongCount[0] = r.alongCount[1] = 1;
    const int n = std::clamp(al.count, 0, kGirderPieceCapacity);
    if (n == 0)
        return 0.0;   // nothing of the train reached a segment model
    const double D = g_LLoads[kind - 9].loadingLength;
    double lo = 0.0;
    double hi = 0.0;
    rangeOnBeam(b, direction, kind, lo, hi);
    hi = std::max(hi, lo);
    PieceLoad band1{al.start[0], al.length[0], r.girderLoad, r.girderLoad};
    PieceLoad band2{lo, 0.0, r.girderLoad2, r.girderLoad2};
    double eff1 = 0.0;
    double eff2 = 0.0;
    if (effect == 0) {
        eff1 = effectAt(effect, b, band1, al.section);
        GirderSpreadPart plus, minus;
        GirderSpreadWhereItAdds(b.model, b.second, b.first, b.far, lo, hi, al.section, 0, band2.q1, plus, minus);
        const GirderSpreadPart& way = addingWay(eff1, plus, minus);
        band2.start = way.start;
        band2.length = way.end - way.start;
        eff2 = way.value;
    } else {
        const double d = std::min(D, hi - lo);
        const SideSpread spread = spreadAtSides(b, band2.q1, lo, hi);
        const BandPlace place = shearBandPlace(b, band1.q1, spread, lo, hi, d);
        band1.start = place.start;
        band1.length = std::min(d, hi - place.start);
        double v1[kSupportSides] = {};
        supportShears(b, band1.start, band1.length, band1.q1, v1);
        eff1 = v1[place.side];
        const GirderSpreadPart& way = addingWay(eff1, spread.plus[place.side], spread.minus[place.side]);
        band2.start = way.start;
        band2.length = way.end - way.start;
        eff2 = way.value;
    }
    const double values[] = {band1.start, band1.start + band1.length, band1.q1,
                             kindLeftReaction(b, band1.start, band1.length, band1.q1, band1.q1), eff1,
                             band2.start, band2.start + band2.length, band2.q1,
                             kindLeftReaction(b, band2.start, band2.length, band2.q1, band2.q1), eff2};
    StoreAlongEntry(r, 0, kGirderEntryValues, values);
    return finishTwoParts(r, effect, b, band1, band2, eff1, eff2, band1);
}

// Where the L-loads' bands shear a beam most, beside one of its supports
// (see alongLLoadAB): that side and the value; false where the loading
// range misses the beam.
bool lLoadShearPlace(const Beam& b, int direction, int kind, double G, double G2, BandPlace& place) {
    double lo = 0.0;
    double hi = 0.0;
    rangeOnBeam(b, direction, kind, lo, hi);
    if (hi < lo)
        return false;
    const double d = kind == LiveLoadKind::kLLoadOld ? 0.0 : std::min(g_LLoads[kind - 9].loadingLength, hi - lo);
    place = shearBandPlace(b, G, spreadAtSides(b, G2, lo, hi), lo, hi, d);
    return true;
}

// The place on the beam of a support side of supportShears.
double supportSideSection(const Beam& b, int side) {
    switch (b.model) {
    case 0:
    case 3: return b.second;
    case 1:
    case 2: return side == 0 ? 0.0 : b.second;
    default: return side == 2 ? b.first + b.second : b.first;
    }
}

// The L-loads' shear is taken beside the support where it is largest. The
// walk's sections 5 mm apart read a support's span side 5 mm into the span,
// so the beam it settled on is not always the one whose support the bands
// shear most: every beam of the line is asked, and another one is taken,
// with its support as the record's section, only where it shears more.
Beam lLoadShearBeam(SGirderCaseRecord& r, int direction, int kind, const Beam& walked) {
    const double G = r.girderLoad;
    const double G2 = r.girderLoad2;
    BandPlace place{};
    if (!lLoadShearPlace(walked, direction, kind, G, G2, place))
        return walked;
    Beam best = walked;
    double bestValue = std::fabs(place.value);
    int models[4];
    const int beams = GirderAlongModels(models);
    for (int i = 0; i < beams; ++i) {
        if (models[i] == walked.model)
            continue;
        const Beam b = beamOf(models[i]);
        if (!lLoadShearPlace(b, direction, kind, G, G2, place) || !(std::fabs(place.value) > bestValue + kTolerance))
            continue;
        best = b;
        bestValue = std::fabs(place.value);
        r.segmentModel = b.model;
        r.section[0] = r.section[1] = supportSideSection(b, place.side);
    }
    return best;
}

// The shared skeleton: the record of one effect does not depend on the
// member, so it is built once and copied to every member to check.
void calcKind(const SGirderAcrossResult* const acrossOf[2], const SGirderAlongResult along[2], int direction,
              int kind) {
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return;
    const int members = std::clamp(g_CheckMemberCount[kGirderKindsCalc], 0, kMaxCheckMembers);
    const double impact = g_LiveLoadSettings[kGirderKindsCalc].impact[direction][kind];
    for (int effect = 0; effect < kGirderEffectCount; ++effect) {
        const SGirderAlongResult& al = along[effect];
        const SGirderAcrossResult& across = *acrossOf[effect];
        SGirderCaseRecord r;
        std::memset(&r, 0, sizeof r);
        r.girder[0] = across.girder;
        r.acrossCount[0] = std::clamp(across.count, 0, kGirderPieceCapacity);
        r.alongCount[0] = std::clamp(al.count, 0, kGirderPieceCapacity);
        r.section[0] = al.section;
        r.segmentModel = al.model;
        if (halvane::codes::isLLoad(kind)) {
            r.girder[1] = r.girder[0];
            r.acrossCount[1] = r.acrossCount[0];
            r.alongCount[1] = r.alongCount[0];
            r.section[1] = r.section[0];
        }
        fillAcross(r, across, direction, kind, effect);
        Beam b = beamOf(al.model);
        if (effect == 1 && halvane::codes::isLLoad(kind) && al.count > 0)
            b = lLoadShearBeam(r, direction, kind, b);
        double arm = 0.0;
        if (kind == LiveLoadKind::kLLoadOld)
            arm = alongLLoadOld(r, al, direction, effect, b);
        else if (halvane::codes::isLLoad(kind))
            arm = alongLLoadAB(r, al, direction, kind, effect, b);
        else
            arm = alongWheelsAndCranes(r, al, direction, kind, effect, b);
        if (effect != 0 || !GirderSectionOnArm(al.model, al.section))
            arm = 0.0;

        const double m = std::fabs(r.effect);
        const SGirderCaseMax max{m, m * impact, m * (1.0 + impact)};
        SGirderEffectBlock& block = g_GirderResults.effect[effect];
        for (int member = 0; member < members; ++member) {
            block.caseRecords[direction][kind][member] = r;
            block.caseMax[direction][kind][member] = max;
            block.caseArmDeflection[direction][kind][member] = arm;
        }
    }
}

// The working truck crane stands on four floats, each with its own load:
// [i][k] with i the float's place across the girders (in the train of the
// loading direction) and k its place along them. Girder g takes from the
// floats at across place i the unit reaction y_i, so its load along the
// girder is G_k = y_0 P[0][k] + y_1 P[1][k] at along place k. The pair
// (y_0, y_1) depends on the girder and the crane's place across; the
// section force is linear in (G_0, G_1) for a given place along, so its
// largest magnitude over every place across is found at a corner of the
// convex hull of the pairs. Each corner is moved along the girder line with
// its own loads and the largest force wins.
struct AcrossPlace {
    double y[2];
    int girder;
    int variant;
    double front;
};

// The train across with unit loads: variant 0 has the floats of place 0
// leading, variant 1 those of place 1.
int unitPlaceOf(int variant, int entry) { return variant == 0 ? entry : 1 - entry; }

// One load of the unit train at front x on girder g as the across search
// takes it (range test, clip to the zone, the simple-span beam); false when it
// adds nothing.
struct ZoneWalk {
    int girder;
    int girders;
    const double* spacings;
    double zoneStart;
    double lo;
    double hi;
    double rangeStart;
    double rangeEnd;
};

bool kindUnitReaction(const ZoneWalk& z, const SLoadTrainVariant& tv, int j, double x, double& ps, double& pl,
                  double& pqa, double& pqb, double& r) {
    const double len = tv.length[j];
    const double p = x - (tv.position[j] + len);
    if (IsLoadOnRange(z.rangeStart, z.rangeEnd, p, p + len) != 1)
        return false;
    double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
    if (!ClipTrainEntry(tv, j, p, p + len, z.lo, z.hi, cs, cl, cqa, cqb))
        return false;
    r = 0.0;
    CalcSupportReaction(1, z.girder, z.girders, z.spacings, cs, cl, cqa, cqb, ps, pl, pqa, pqb, r);
    return r > kTolerance;
}

// The stretch of the deck girder g takes loads from: the spans beside it,
// within the loading range.
ZoneWalk zoneOf(int g, int girders, const double* spacings, double rangeStart, double rangeEnd) {
    const double zoneStart = g_ShapeData.girderPos[g] - spacings[g];
    const double w = spacings[g] + spacings[g + 1];
    return {g, girders, spacings, zoneStart, std::max(zoneStart, rangeStart), std::min(zoneStart + w, rangeEnd),
            rangeStart, rangeEnd};
}

// Every place of the crane across, as the across search walks them.
template <class Visit>
void walkAcrossPlaces(const SLoadTrain& unit, double rangeStart, double rangeEnd, Visit&& visit) {
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;
    const int girders = ShapeGirderCount();
    double spacings[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);
    for (int g = 0; g < girders; ++g) {
        const ZoneWalk z = zoneOf(g, girders, spacings, rangeStart, rangeEnd);
        if (z.hi < -kTolerance || z.hi + kTolerance < z.lo)
            continue;
        const double w = spacings[g] + spacings[g + 1];
        double start = z.zoneStart;
        for (int v = 0; v < 2; ++v) {
            const SLoadTrainVariant& tv = unit.variant[v];
            double end = 0.0;
            GetTravelRangeAcross(w, tv.totalLength, &start, &end, rangeStart, rangeEnd);
            const int positions = TrainWalkPositions(start, end, step);
            for (int visited = 0; visited < positions; ++visited)
                visit(z, v, TrainWalkPosition(start, end, visited, step));
        }
    }
}

// The places across where the unit floats load some girder, each with the
// girder's unit reactions from the floats of either place.
std::vector<AcrossPlace> loadedAcrossPlaces(const SLoadTrain& unit, double rangeStart, double rangeEnd) {
    std::vector<AcrossPlace> places;
    walkAcrossPlaces(unit, rangeStart, rangeEnd, [&](const ZoneWalk& z, int v, double x) {
        const SLoadTrainVariant& tv = unit.variant[v];
        AcrossPlace place{{0.0, 0.0}, z.girder, v, x};
        for (int j = tv.count - 1; j >= 0; --j) {
            double ps = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0, r = 0.0;
            if (kindUnitReaction(z, tv, j, x, ps, pl, pqa, pqb, r))
                place.y[unitPlaceOf(v, j)] += r;
        }
        if (place.y[0] > 0.0 || place.y[1] > 0.0)
            places.push_back(place);
    });
    return places;
}

// The places at the corners of the hull of their (y_0, y_1) pairs.
std::vector<AcrossPlace> hullCornersOf(const std::vector<AcrossPlace>& places) {
    std::vector<double> y0(places.size()), y1(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        y0[i] = places[i].y[0];
        y1[i] = places[i].y[1];
    }
    std::vector<AcrossPlace> corners;
    for (const int i : HullCornerIndices(y0, y1))
        corners.push_back(places[static_cast<std::size_t>(i)]);
    return corners;
}

// The girder's loads along from the floats at a place across: line k of the
// floats along carries y_0 P[0][k] + y_1 P[1][k].
double alongLoadOf(const AcrossPlace& c, const double (&p)[2][2], int k) { return c.y[0] * p[0][k] + c.y[1] * p[1][k]; }

// Per effect the corner whose loads, moved along the girder line, give the
// largest force (the first of equal ones), with its search along.
struct TruckWorkWinner {
    const AcrossPlace* place = nullptr;
    double value = 0.0;
    SGirderAlongResult along;
};

void moveCornersAlong(const std::vector<AcrossPlace>& corners, const double (&p)[2][2], int direction,
                      double alongStart, double alongEnd, TruckWorkWinner (&best)[kGirderEffectCount]) {
    constexpr int kind = LiveLoadKind::kTruckWork;
    for (TruckWorkWinner& w : best)
        std::memset(&w.along, 0, sizeof w.along);
    for (const AcrossPlace& c : corners) {
        SLoadTrain along{};
        BuildTruckCraneWorkLine(&along, 1 - direction, alongLoadOf(c, p, 0), alongLoadOf(c, p, 1));
        SGirderAlongResult found[kGirderEffectCount];
        std::memset(found, 0, sizeof found);
        FindMaxSectionForceAlong(along, found, alongStart, alongEnd, 2, kind);
        for (int e = 0; e < kGirderEffectCount; ++e) {
            const Beam b = beamOf(found[e].model);
            double value = 0.0;
            const int n = std::clamp(found[e].count, 0, kGirderPieceCapacity);
            for (int a = 0; a < n; ++a) {
                const PieceLoad piece{found[e].start[a], found[e].length[a], found[e].qStart[a], found[e].qStart[a]};
                value += effectAt(e, b, piece, found[e].section);
            }
            if (best[e].place == nullptr || std::fabs(value) > std::fabs(best[e].value) + kTolerance)
                best[e] = {&c, value, found[e]};
        }
    }
}

// The winning girder's pieces across: the floats of the first line along
// with their own loads at the winner's place; the second line's load beside
// them.
void acrossPiecesOf(const AcrossPlace& c, const SLoadTrain& unit, double rangeStart, double rangeEnd,
                    const double (&p)[2][2], SGirderAcrossResult& a) {
    a.girder = c.girder;
    a.secondLineLoad = alongLoadOf(c, p, 1);
    double spacings[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);
    const ZoneWalk z = zoneOf(c.girder, ShapeGirderCount(), spacings, rangeStart, rangeEnd);
    const SLoadTrainVariant& tv = unit.variant[c.variant];
    for (int j = tv.count - 1; j >= 0 && a.count < kGirderPieceCapacity; --j) {
        double ps = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0, r = 0.0;
        if (!kindUnitReaction(z, tv, j, c.front, ps, pl, pqa, pqb, r))
            continue;
        const double q = p[unitPlaceOf(c.variant, j)][0];
        const int n = a.count++;
        a.start[n] = ps;
        a.length[n] = pl;
        a.qStart[n] = q;
        a.qEnd[n] = q;
        a.reaction[n] = q * r;
    }
}

void calcTruckWork(int direction) {
    constexpr int kind = LiveLoadKind::kTruckWork;
    double p[2][2];
    TruckCraneWorkLoadsByDirection(kGirderKindsCalc, direction, p);
    double rangeStart = 0.0, rangeEnd = 0.0, alongStart = 0.0, alongEnd = 0.0;
    (void)GetLoadingRangeAcross(kGirderKindsCalc, direction, kind, &rangeStart, &rangeEnd, 0);
    GetLoadingRangeAlong(kGirderKindsCalc, direction, kind, &alongStart, &alongEnd);

    SLoadTrain unit{};
    BuildTruckCraneWorkLine(&unit, direction, 1.0, 1.0);
    const std::vector<AcrossPlace> corners = hullCornersOf(loadedAcrossPlaces(unit, rangeStart, rangeEnd));
    TruckWorkWinner best[kGirderEffectCount];
    moveCornersAlong(corners, p, direction, alongStart, alongEnd, best);

    SGirderAcrossResult acrossResult[kGirderEffectCount];
    std::memset(acrossResult, 0, sizeof acrossResult);
    SGirderAlongResult bestAlong[kGirderEffectCount];
    for (int e = 0; e < kGirderEffectCount; ++e) {
        bestAlong[e] = best[e].along;
        if (best[e].place != nullptr)
            acrossPiecesOf(*best[e].place, unit, rangeStart, rangeEnd, p, acrossResult[e]);
    }
    const SGirderAcrossResult* const acrossOf[2] = {&acrossResult[0], &acrossResult[1]};
    calcKind(acrossOf, bestAlong, direction, kind);
}

}  // namespace

#define GIRDER_KIND_CALCULATOR(name, firstKind, lastKind)                                                  \
    void name(const SGirderAcrossResult& across, const SGirderAlongResult along[2], int direction, int calc, \
              int kind) {                                                                                   \
        if (calc != kGirderKindsCalc || kind < (firstKind) || kind > (lastKind))                                       \
            return;                                                                                         \
        const SGirderAcrossResult* const acrossOf[2] = {&across, &across};                                 \
        calcKind(acrossOf, along, direction, kind);                                                         \
    }

GIRDER_KIND_CALCULATOR(CalcGirderTLoadOld, 0, 0)
GIRDER_KIND_CALCULATOR(CalcGirderTLoadAB, 1, 2)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerTravel, 3, 3)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerFrontLift, 4, 4)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerSideLift, 5, 5)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerObliqueLift, 6, 6)
GIRDER_KIND_CALCULATOR(CalcGirderTruckTravel, 7, 7)
GIRDER_KIND_CALCULATOR(CalcGirderLLoadOld, 9, 9)

// The working truck crane finds its own places across and along: its floats'
// loads are not one pattern scaled by the girder's share.
void CalcGirderTruckWorking(const SGirderAcrossResult& across, const SGirderAlongResult along[2], int direction,
                            int calc, int kind) {
    if (calc != kGirderKindsCalc || kind != LiveLoadKind::kTruckWork || direction < 0 || direction >= kLoadingDirectionCount)
        return;
    if (TruckCraneWorkIsProportional(kGirderKindsCalc)) {
        const SGirderAcrossResult* const acrossOf[2] = {&across, &across};
        calcKind(acrossOf, along, direction, kind);
        return;
    }
    calcTruckWork(direction);
}
GIRDER_KIND_CALCULATOR(CalcGirderLLoadAB, 10, 11)

#undef GIRDER_KIND_CALCULATOR
