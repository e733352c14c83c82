// The critical loading search of the floor-system check: every girder
// spacing, every section 0.005 m apart, every train variant and position.
//
// The search is exhaustive, and its result must be exactly that of walking
// sections outermost, then variants, then positions, keeping the first
// configuration whose |effect| is strictly larger. Two things make it fast
// without changing that result:
//  - the loads standing on the span depend on the train position only, so
//    each configuration is collected once and then evaluated at every
//    section (instead of clipping the whole train again per section);
//  - a configuration (or one section of it) is skipped when an upper bound
//    of its |effect| is already below the best found: it could neither win
//    nor tie. Ties between configurations met in a different order are
//    settled by their place in the walk above (spacing, section, variant,
//    position), so the first one met still wins.

#include "engine/superstructure/FloorSystem.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorCommon.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Margins of the pruning bound: far above the rounding of the beam formulas
// (a few ulps of the load's magnitude), far below any real difference.
constexpr double kBoundRelativeMargin = 1e-6;
constexpr double kBoundAbsoluteMargin = 1e-8;

struct SpanConfig {
    int n = 0;
    double start[kMaxFloorSpanLoads];
    double length[kMaxFloorSpanLoads];
    double qStart[kMaxFloorSpanLoads];
    double qEnd[kMaxFloorSpanLoads];
    double otherDim[kMaxFloorSpanLoads];
    // Upper bound of the total load (force) on the span, or infinity when
    // the loads are of a kind the bound does not cover.
    double loadBound = 0.0;
    double bound[kMaxFloorSpanLoads];       // per load
};

// Order of a configuration in the reference walk.
struct WalkKey {
    int spacing;
    int section;
    int variant;
    int position;
};

bool comesBefore(const WalkKey& a, const WalkKey& b) {
    if (a.spacing != b.spacing) return a.spacing < b.spacing;
    if (a.section != b.section) return a.section < b.section;
    if (a.variant != b.variant) return a.variant < b.variant;
    return a.position < b.position;
}

struct Best {
    bool set = false;
    double magnitude = 0.0;
    WalkKey key{};
};

bool takesOver(double value, const Best& best, const WalkKey& key) {
    const double magnitude = std::fabs(value);
    if (magnitude > best.magnitude) return true;
    return best.set && magnitude == best.magnitude && comesBefore(key, best.key);
}

// Bound of |load| that the beam formulas cannot exceed: a point its force, a
// distributed load its larger end intensity over its length. Loads whose
// formulas take guarded divisions (lengths between 1e-10 and 1e-5) or that
// are not finite get no bound.
double loadMagnitudeBound(double length, double qStart, double qEnd) {
    if (!std::isfinite(length) || !std::isfinite(qStart) || !std::isfinite(qEnd)) return INFINITY;
    if (std::fabs(length) < kTolerance) return std::fabs(qStart);
    if (length < 1e-5) return INFINITY;
    const double larger = std::fabs(qStart) > std::fabs(qEnd) ? std::fabs(qStart) : std::fabs(qEnd);
    return larger * length;
}

// The loads of one train position on the span [x0, x0 + L], restricted to
// the local loading range [ls, le]; the last train entry comes first.
void collectConfig(const SLoadTrainVariant& variant, int entryCount, double pos, double x0, double ls, double le,
                   double rangeEnd, SpanConfig& config) {
    config.n = 0;
    config.loadBound = 0.0;
    for (int j = entryCount - 1; j >= 0; --j) {
        const double l = variant.length[j];
        const double a = pos - (variant.position[j] + l) - x0;
        // The upper end is the absolute range end, not shifted to the span:
        // loads past the span are cut off by the clip below.
        if (!IsEitherEndWithin(ls, rangeEnd, a, a + l)) continue;
        const bool distributed = std::fabs(l) >= kTolerance;
        const double qa = distributed ? variant.q2[j] : variant.q1[j];
        const double qb = distributed ? variant.q1[j] : 0.0;
        double cs = 0.0;
        double cl = 0.0;
        double cqa = 0.0;
        double cqb = 0.0;
        if (!ClipLoadToSegment(a, l, a + l, qa, qb, ls, le, cs, cl, cqa, cqb)) continue;
        // The records hold 20 loads; a 21st on one span (only from input far
        // beyond the screens) is left out rather than written past them.
        if (config.n == kMaxFloorSpanLoads) continue;
        const int i = config.n++;
        config.start[i] = cs;
        config.length[i] = cl;
        config.qStart[i] = cqa;
        config.qEnd[i] = cqb;
        config.otherDim[i] = variant.otherDim[j];
        config.bound[i] = loadMagnitudeBound(cl, cqa, cqb);
        config.loadBound += config.bound[i];
    }
}

// The whole record is rewritten, so that no load of an earlier, weaker
// configuration lingers behind the count.
void recordConfig(const SpanConfig& config, int spacing, double x, SFloorCriticalLoading& record) {
    std::memset(&record, 0, sizeof record);
    record.loadCount = config.n;
    record.spacingIndex = spacing;
    record.sectionX = x;
    const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(config.n);
    std::memcpy(record.start, config.start, bytes);
    std::memcpy(record.length, config.length, bytes);
    std::memcpy(record.qStart, config.qStart, bytes);
    std::memcpy(record.qEnd, config.qEnd, bytes);
    std::memcpy(record.otherDim, config.otherDim, bytes);
}

// Bounds of |M| and |S| at section x from each load's magnitude times the
// largest value of the influence line over the load's extent: for the moment
// t (L - x) / L left of x and x (L - t) / L right of it, for the shear t / L
// and (L - t) / L. Exact for point loads (up to the margins).
struct SectionBounds {
    double moment;
    double shear;
};

SectionBounds sectionBounds(const SpanConfig& config, double L, double x) {
    constexpr double kNear = 1e-9;   // loads this close to the section count as on it
    double moment = 0.0;
    double shear = 0.0;
    for (int i = 0; i < config.n; ++i) {
        const double s = config.start[i] < 0.0 ? 0.0 : config.start[i];
        double e = config.start[i] + config.length[i];
        if (e > L) e = L;
        if (e < s) e = s;
        double m = 0.0;
        double v = 0.0;
        if (e < x - kNear) {
            m = e * (L - x);
            v = e;
        } else if (s > x + kNear) {
            m = x * (L - s);
            v = L - s;
        } else {
            m = x * (L - x);
            v = x > L - x ? x : L - x;
        }
        moment += config.bound[i] * m;
        shear += config.bound[i] * v;
    }
    const double F = config.loadBound;
    return {moment / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin,
            shear / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin};
}

// The same bounds for every section of [xa, xb] at once: no section of the
// block can see more of a load than its nearest point allows.
SectionBounds blockBounds(const SpanConfig& config, double L, double xa, double xb) {
    const double peakX = L / 2.0 < xa ? xa : (L / 2.0 > xb ? xb : L / 2.0);
    const double peakMoment = peakX * (L - peakX);
    const double sideShear = xb > L - xa ? xb : L - xa;
    double moment = 0.0;
    double shear = 0.0;
    for (int i = 0; i < config.n; ++i) {
        const double s = config.start[i] < 0.0 ? 0.0 : config.start[i];
        double e = config.start[i] + config.length[i];
        if (e > L) e = L;
        if (e < s) e = s;
        double m = peakMoment;
        double v = sideShear;
        if (e < xa - 1e-9) {
            m = e * (L - xa);
            v = e;
        } else if (s > xb + 1e-9) {
            m = xb * (L - s);
            v = L - s;
        }
        moment += config.bound[i] * m;
        shear += config.bound[i] * v;
    }
    const double F = config.loadBound;
    return {moment / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin,
            shear / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin};
}

constexpr int kSectionBlock = 32;

struct SpanWalk {
    int spacing;
    double span;
    const double* sections;
    int sectionCount;
    bool boundsValid;           // the pruning bound holds on this span
};

void evaluateConfig(const SpanConfig& config, const SpanWalk& walk, int variant, int position, Best best[2],
                    SFloorCriticalLoading critical[2]) {
    const double L = walk.span;
    const bool canPrune = walk.boundsValid && std::isfinite(config.loadBound);
    if (canPrune) {
        const SectionBounds whole = blockBounds(config, L, walk.sections[0], walk.sections[walk.sectionCount - 1]);
        if (whole.moment < best[0].magnitude && whole.shear < best[1].magnitude) return;
    }
    for (int xi = 0; xi < walk.sectionCount; ++xi) {
        if (canPrune && xi % kSectionBlock == 0) {
            const int last = xi + kSectionBlock < walk.sectionCount ? xi + kSectionBlock - 1 : walk.sectionCount - 1;
            const SectionBounds block = blockBounds(config, L, walk.sections[xi], walk.sections[last]);
            if (block.moment < best[0].magnitude && block.shear < best[1].magnitude) {
                xi = last;
                continue;
            }
        }
        const double x = walk.sections[xi];
        bool momentPossible = true;
        bool shearNow = true;
        if (canPrune) {
            SectionBounds b = sectionBounds(config, L, x);
            momentPossible = !(b.moment < best[0].magnitude);
            shearNow = !(b.shear < best[1].magnitude);
        }
        if (!momentPossible && !shearNow) continue;
        const WalkKey key{walk.spacing, xi, variant, position};
        if (momentPossible) {
            double M = 0.0;
            for (int i = 0; i < config.n; ++i) {
                M += SimpleBeamMoment(config.start[i], config.length[i], config.qStart[i], config.qEnd[i], L, x);
            }
            if (takesOver(M, best[0], key)) {
                best[0] = {true, std::fabs(M), key};
                recordConfig(config, walk.spacing, x, critical[0]);
            }
        }
        if (shearNow) {
            // A point load exactly on the section counts on its right side
            // only at the very end of the span.
            const int side = (x - L == 0.0) ? 1 : 0;
            double S = 0.0;
            for (int i = 0; i < config.n; ++i) {
                S += SimpleBeamShear(config.start[i], config.length[i], config.qStart[i], config.qEnd[i], L, x,
                                     side);
            }
            if (takesOver(S, best[1], key)) {
                best[1] = {true, std::fabs(S), key};
                recordConfig(config, walk.spacing, x, critical[1]);
            }
        }
    }
}

// A train position with load on the span, kept for the evaluation order.
struct SweepEntry {
    double loadBound;
    double pos;
    int variant;
    int position;
    int entryCount;
};

} // namespace

void FindFloorCriticalLoading(const SLoadTrain& train, SFloorCriticalLoading critical[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind) {
    std::memset(critical, 0, sizeof(SFloorCriticalLoading) * 2);
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step)) return;
    if (variantCount < 0) variantCount = 0;
    if (variantCount > kLoadTrainVariantCount) variantCount = kLoadTrainVariantCount;

    Best best[2];
    SpanConfig config;
    std::vector<SweepEntry> sweep;
    sweep.reserve(4096);
    double sections[kMaxFloorSections];
    const int girderCount = ShapeGirderCount();
    for (int s = 0; s + 1 < girderCount; ++s) {
        const double x0 = g_ShapeData.girderPos[s];
        const double L = g_ShapeData.girderPos[s + 1] - x0;
        double ls = rangeStart - x0;
        if (ls < 0.0) ls = 0.0;
        const double le = rangeEnd - x0 <= L ? rangeEnd - x0 : L;
        if (!(le >= kTolerance && ls + kTolerance <= L)) continue;
        const SpanWalk walk{s, L, sections, floorSectionGrid(L, sections), L >= 1e-3};
        if (walk.sectionCount == 0) continue;

        // Every train position that puts load on this span, evaluated below.
        for (int v = 0; v < variantCount; ++v) {
            const SLoadTrainVariant& variant = train.variant[v];
            int entryCount = variant.count;
            if (entryCount < 0) entryCount = 0;
            if (entryCount > kLoadTrainCapacity) entryCount = kLoadTrainCapacity;
            const double T = variant.totalLength;
            double tStart = x0;
            double tEnd = x0 + L + T;
            if (IsCraneLoadKind(kind)) GetTravelRangeAcross(L, T, &tStart, &tEnd, rangeStart, rangeEnd);
            int position = 0;
            for (double pos = tStart; pos <= tEnd && position < kMaxTrainPositions; pos += step, ++position) {
                collectConfig(variant, entryCount, pos, x0, ls, le, rangeEnd, config);
                if (config.n > 0) sweep.push_back({config.loadBound, pos, v, position, entryCount});
            }
        }
        // Heaviest configurations first: the best values then rise early
        // and the bounds skip most of the rest. The order of evaluation does
        // not change the result (see the walk key).
        std::stable_sort(sweep.begin(), sweep.end(),
                         [](const SweepEntry& a, const SweepEntry& b) { return a.loadBound > b.loadBound; });
        for (const SweepEntry& entry : sweep) {
            collectConfig(train.variant[entry.variant], entry.entryCount, entry.pos, x0, ls, le, rangeEnd, config);
            evaluateConfig(config, walk, entry.variant, entry.position, best, critical);
        }
        sweep.clear();
    }
}
