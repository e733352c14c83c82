// The main girder's live loads against beam statics worked out from the
// input (tests/support/BeamOracle.h): the oracle lays the loads out itself
// (the T-load (A)'s wheels, the L-loads' strips, p1 band and p2) and moves
// them on its own grid, the trial interval's steps for the loads and 5 mm
// for the sections, over the beams the overhang method makes of the girder
// line (a cantilever or an overhanging beam at each end, one beam with both
// overhangs for a single span under the overhanging-beam method). Across
// the girders the deck is simple spans between them. The L-loads' p2 is
// laid over each stretch of the beam (between supports, ends and the
// section) whose influence has the sign sought.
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
#include <memory>
#include <string>
#include <vector>

namespace {

using beam_oracle::Load;

// A load of the oracle's train: distance of its far end behind the front,
// its length (0: a point) and intensity.
struct TrainLoad {
    double behind;
    double length;
    double q;
};
using OracleTrain = std::vector<TrainLoad>;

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

// ∫ q infl over [a, b] (infl linear between the girders: Simpson per piece).
double stripOnGirder(const std::vector<double>& pos, int g, double a, double b, double q) {
    double cuts[8] = {a, b};
    int n = 2;
    for (int k = std::max(g - 1, 0); k <= std::min<int>(g + 1, static_cast<int>(pos.size()) - 1); ++k)
        if (pos[k] > a && pos[k] < b)
            cuts[n++] = pos[k];
    std::sort(cuts, cuts + n);
    double sum = 0.0;
    for (int i = 1; i < n; ++i) {
        const double m = (cuts[i - 1] + cuts[i]) / 2.0;
        sum += q * (cuts[i] - cuts[i - 1]) *
               (influenceAcross(pos, g, cuts[i - 1]) + 4.0 * influenceAcross(pos, g, m) +
                influenceAcross(pos, g, cuts[i])) / 6.0;
    }
    return sum;
}

// The largest load any girder takes as the train moves across, its front
// from the girder's zone start in trial steps until the train has left the
// zone, the loads within the loading range and the zone.
double largestGirderLoad(const OracleTrain& train, double rangeStart, double rangeEnd, double step, bool crane) {
    const int n = std::clamp<int>(g_ShapeData.girderCount, 0, kMaxGirders);
    std::vector<double> pos(g_ShapeData.girderPos, g_ShapeData.girderPos + n);
    double trainLength = 0.0;
    for (const TrainLoad& l : train)
        trainLength = std::max(trainLength, l.behind);
    double best = 0.0;
    for (int g = 0; g < n; ++g) {
        const double zs = g > 0 ? pos[g - 1] : pos[g];
        const double ze = g + 1 < n ? pos[g + 1] : pos[g];
        const double lo = std::max(zs, rangeStart), hi = std::min(ze, rangeEnd);
        if (hi < lo - 1e-10)
            continue;
        const Travel travel = travelOf(crane, g_CalcConditions.trialPatternAcross, zs, ze, trainLength,
                                       pos.back(), rangeStart, rangeEnd);
        for (const double front : frontsOf(travel, step)) {
            double sum = 0.0;
            for (const TrainLoad& l : train) {
                const double a = front - l.behind;
                if (l.length == 0.0) {
                    if (a >= lo - 1e-10 && a <= hi + 1e-10)
                        sum += l.q * influenceAcross(pos, g, std::clamp(a, lo, hi));
                    continue;
                }
                const double from = std::max(a, lo), to = std::min(a + l.length, hi);
                if (to > from)
                    sum += stripOnGirder(pos, g, from, to, l.q);
            }
            best = std::max(best, sum);
        }
    }
    return best;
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

// The train (unit intensities scaled by the caller) moved over every beam:
// its front from the beam's start in trial steps until it has left the
// beam, at sections 5 mm apart; spread: the L-loads' p2 beside it.
Extremes alongExtremes(const OracleTrain& train, double rangeStart, double rangeEnd, double step, double spread,
                       bool crane) {
    const SShapeData& s = g_ShapeData;
    const double line = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    double trainLength = 0.0;
    for (const TrainLoad& l : train)
        trainLength = std::max(trainLength, l.behind);
    Extremes best;
    for (const LineBeam& b : beamsOfTheLine()) {
        // The right end's beam sees the line and the train from the far end.
        const double rs = b.mirrored ? line - rangeEnd : rangeStart;
        const double re = b.mirrored ? line - rangeStart : rangeEnd;
        const double len = b.length();
        const double lo = std::max(rs - b.origin, 0.0), hi = std::min(re - b.origin, len + b.far);
        if (hi < lo)
            continue;
        // p2's two ways at each section, which no position changes.
        std::vector<double> sections, up, down;
        for (int i = 0; i * 0.005 <= len + 1e-10; ++i) {
            sections.push_back(std::min(i * 0.005, len));
            double u = 0.0, w = 0.0;
            if (spread != 0.0)
                spreadWays(b, lo, hi, sections.back(), spread, u, w);
            up.push_back(u);
            down.push_back(w);
        }
        // A load on the span's far support shears the span as one a hair
        // inside it (as the support's section reads).
        const double farSupport = b.kind == LineBeam::Simple ? b.e : b.kind == LineBeam::Overhanging ? b.d + b.e : -1.0;
        std::vector<Load> loads;
        // The crane's travel on the beam's own line, from the beam's start.
        const Travel travel = travelOf(crane, g_CalcConditions.trialPatternAlong, b.origin, b.origin + len + b.far,
                                       trainLength, line, rs, re);
        for (const double travelFront : frontsOf(travel, step)) {
            const double front = travelFront - b.origin;
            loads.clear();
            for (const TrainLoad& l : train) {
                // Mirrored, the train's last load leads.
                const double far = b.mirrored ? front - (trainLength - l.behind + l.length) : front - l.behind;
                if (l.length == 0.0) {
                    if (far >= lo - 1e-10 && far <= hi + 1e-10)
                        loads.push_back(beam_oracle::pointLoad(std::clamp(far, lo, hi), l.q));
                    continue;
                }
                const double from = std::max(far, lo), to = std::min(far + l.length, hi);
                if (to > from)
                    loads.push_back(beam_oracle::spreadLoad(from, to, l.q, l.q));
            }
            if (loads.empty())
                continue;
            for (std::size_t i = 0; i < sections.size(); ++i) {
                const double x = sections[i];
                const double m = momentOn(b, loads, x);
                best.moment = std::max({best.moment, std::fabs(m + up[i]), std::fabs(m + down[i])});
                if (spread == 0.0) {
                    const double at = std::fabs(x - farSupport) < 1e-12 ? x + 1e-9 : x;
                    best.shear = std::max(best.shear, std::fabs(shearOn(b, loads, at)));
                }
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

// The T-load (A)'s wheels side by side (across a lane: a, then b to the
// next vehicle), the two heaviest vehicles at 1 and the rest at P2 / P1
// under full loading; one wheel for a vehicle's length.
OracleTrain tLoadWheels(bool sideBySide) {
    if (!sideBySide)
        return {{0.0, 0.0, 1.0}};
    const STLoad& t = g_TLoads[1];
    const int vehicles = g_CalcConditions.tLoadVehicles;
    const int wheels = vehicles == 1 ? 2 : vehicles == 2 ? 4 : 62;
    const double a = t.loadData[3], b = t.loadData[4];
    std::vector<double> at(static_cast<std::size_t>(wheels));
    for (int i = 0; i < wheels; ++i)
        at[static_cast<std::size_t>(i)] = (i / 2) * b + (i / 2 + i % 2) * a;
    OracleTrain train;
    for (int i = 0; i < wheels; ++i) {
        const double q = vehicles == 3 && (i < 28 || i > 31) ? t.loadData[1] / t.loadData[0] : 1.0;
        if (q != 0.0)
            train.push_back({at[static_cast<std::size_t>(i)], 0.0, q});
    }
    return train;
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
    int crawler = 0;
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

void oracleCase(int direction, int kind, Verdict& v) {
    const double step = g_CalcConditions.trialInterval;
    double as = 0.0, ae = 0.0, ls = 0.0, le = 0.0;
    rangeOf(direction, kind, true, as, ae);
    rangeOf(direction, kind, false, ls, le);
    const SGirderCaseMax& moment = g_GirderResults.effect[0].caseMax[direction][kind][0];
    const SGirderCaseMax& shear = g_GirderResults.effect[1].caseMax[direction][kind][0];
    if (kind == LiveLoadKind::kCrawlerTravel) {
        // Its two tracks side by side (H apart, each B wide, or lines in
        // line mode), each a tumbler distance l long at the self weight over
        // both tracks' area (a metre's width in line mode).
        const SCrawlerCrane& c = g_CrawlerCrane;
        const bool lines = g_CalcConditions.crawlerLoadMode == 1;
        const double w = lines ? 0.0 : c.shoeWidth;
        const double pressure = c.selfWeight / (2.0 * (lines ? 1.0 : c.shoeWidth) * c.tumblerDistance);
        const OracleTrain sideBySide = {{w, w, 1.0}, {c.shoeSpacing + w, w, 1.0}};
        const OracleTrain track = {{c.tumblerDistance, c.tumblerDistance, 1.0}};
        const bool parallel = direction == kLoadingParallel;
        const double G = pressure * largestGirderLoad(parallel ? sideBySide : track, as, ae, step, true);
        const Extremes e = alongExtremes(parallel ? track : sideBySide, ls, le, step, 0.0, true);
        ++v.crawler;
        v.check("crawler moment", moment.effect, G * e.moment);
        v.check("crawler shear", shear.effect, G * e.shear);
        return;
    }
    if (kind == LiveLoadKind::kTLoadA) {
        // Each wheel carries half the vehicle's P1 on the girder.
        const bool parallel = direction == kLoadingParallel;
        const double G =
            0.5 * g_TLoads[1].loadData[0] * largestGirderLoad(tLoadWheels(parallel), as, ae, step, false);
        const Extremes e = alongExtremes(tLoadWheels(!parallel), ls, le, step, 0.0, false);
        v.check("T-load (A) moment", moment.effect, G * e.moment);
        v.check("T-load (A) shear", shear.effect, G * e.shear);
        return;
    }
    // The L-loads: conventional intensities are kgf/m2, the girder's tf/m.
    const SLLoad& l = g_LLoads[kind - 9];
    const double unit = g_DataUnitSystem == 1 ? 1.0 : 0.001;
    const double p1 = l.p1Bending * unit, p2 = l.p2 * unit;
    const double share = largestGirderLoad(lLoadAcross(1.0), as, ae, step, false);
    const SShapeData& s = g_ShapeData;
    const double Lt = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    const double band = std::min(l.loadingLength, Lt);
    const Extremes e = alongExtremes({{band, band, p1 * share}}, ls, le, step, p2 * share, false);
    v.check("L-load moment", moment.effect, e.moment);
}

TEST(GeneratedGirderLiveOracle, TheLiveLoadsOfTheGirderAreTheOraclesByStatics) {
    auto document = std::make_unique<ProjectDocument>();
    KeptProjectLoad examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                   KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_GIRDER_ORACLE_PROJECTS", 16));
    testsupport::GeneratorSettings settings;
    settings.liveLoadShare = 1.0;
    settings.lengthsOnTrialGrid = true;
    settings.finestInterval = 0.05;
    settings.coarsestInterval = 0.1;
    settings.longestSpan = 5.0;
    const int kinds[] = {LiveLoadKind::kTLoadA, LiveLoadKind::kCrawlerTravel, LiveLoadKind::kLLoadA,
                         LiveLoadKind::kLLoadB};
    int compared = 0;
    int crawlers = 0;
    for (int seed = 1; seed <= projects; ++seed) {
        ASSERT_EQ(examples[seed % 2].load(*document), LoadStatus::Ok);
        testsupport::ProjectGenerator generator(static_cast<std::uint64_t>(seed), settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << testsupport::ScreenRefusal();
        if (g_ShapeData.span <= 0.0)
            continue;
        SLiveLoadSetting& live = g_LiveLoadSettings[kCheckMainGirder];
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                live.enabled[d][k] = std::count(std::begin(kinds), std::end(kinds), k) != 0 &&
                                     (d == kLoadingParallel || k < LiveLoadKind::kLLoadOld);
        g_FreeLoads[kCheckMainGirder].count = 0;
        if (calculateCheck(kCheckMainGirder).refused())
            continue;
        Verdict v;
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (const int k : kinds)
                if (live.enabled[d][k] != 0)
                    oracleCase(d, k, v);
        compared += v.compared;
        crawlers += v.crawler;
        EXPECT_TRUE(v.why.empty()) << "seed " << seed << ": " << v.why;
    }
    EXPECT_GT(compared, projects * 2);
    EXPECT_GT(crawlers, projects / 4);
}

} // namespace
