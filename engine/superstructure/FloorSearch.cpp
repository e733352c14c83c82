// The critical loading search of the floor-system check: every girder
// spacing, every section 0.005 m apart and under every point load, every
// train variant and position.
//
// The search is exhaustive, and its result must be exactly that of walking
// sections outermost (in order of place, those under a configuration's
// point loads among them), then variants, then positions, keeping the first
// configuration whose |effect| is strictly larger. Two things make it fast
// without changing that result:
//  - the loads standing on the span depend on the train position only, so
//    each configuration is collected once and then evaluated at every
//    section (instead of clipping the whole train again per section);
//  - a configuration (or one section of it) is skipped when an upper bound
//    of its |effect| is already below the best found: it could neither win
//    nor tie. Each effect is searched on its own, the configurations taken
//    by the bound of their largest value over the span, highest first, so
//    the search of a span ends at the first bound below the best. Ties
//    between configurations met in a different order are settled by their
//    place in the walk above (spacing, section, variant, position), so the
//    first one met still wins.
// Of moments on spans of different length that tie to rounding, the longer
// span's is kept: the deflection is worked out from the governing moment
// and its span, and a tie kept by the walk's order would give a structure
// and its mirror image different deflections. The pruning bound's margin is
// far above the tie band, so no such moment is skipped.

#include "engine/superstructure/FloorSystem.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorCommon.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/WalkOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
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
    // A distributed load's larger end intensity; 0 for a point.
    double peak[kMaxFloorSpanLoads];
};

// The walk's best, with the span it stood on: moments tied within
// kFloorSpanTieRelative on spans of unequal length go to the longer span, so
// that the deflection takes the same span in a structure and its mirror
// image. The walk places a section by its place on the span, so that a
// section under a point load falls between those of the grid.
struct Best {
    WalkBest walk;
    double span = 0.0;
    double magnitude() const { return walk.magnitude; }
};

bool takesOver(double value, const Best& best, const WalkKey& key, double span, int effect) {
    if (effect == 0 && best.walk.set && span != best.span &&
        std::fabs(std::fabs(value) - best.magnitude()) <= kFloorSpanTieRelative * best.magnitude())
        return span > best.span;
    return best.walk.takenOverBy(value, key);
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

// The train entries that may stand on the span at a position, one bit per
// entry. Entry j can only touch the span while pos is within
// [from[j], to[j]]: the clip needs overlap with [ls, le] within the
// tolerance, and the margin covers the rounding of pos - position - x0 many
// times over. Entries with values that are not finite are always tried.
struct EntryWindows {
    double from[kLoadTrainCapacity];
    double to[kLoadTrainCapacity];
    int byFrom[kLoadTrainCapacity];   // entries in order of from
    int count = 0;
};

constexpr double kWindowMargin = 1e-6;

void buildEntryWindows(const SLoadTrainVariant& variant, int entryCount, double x0, double ls, double le,
                       EntryWindows& w) {
    w.count = entryCount;
    for (int j = 0; j < entryCount; ++j) {
        const double l = variant.length[j];
        const double lead = variant.position[j] + l + x0;   // pos - lead is the entry's start on the span
        // The clip takes it while start + l >= ls and start <= le (within the tolerance).
        w.from[j] = lead + ls - l - kWindowMargin;
        w.to[j] = lead + le + kWindowMargin;
        if (!std::isfinite(w.from[j]) || !std::isfinite(w.to[j])) {
            w.from[j] = -INFINITY;
            w.to[j] = INFINITY;
        }
        w.byFrom[j] = j;
    }
    std::sort(w.byFrom, w.byFrom + entryCount, [&w](int a, int b) { return w.from[a] < w.from[b]; });
}

// Walks the windows along increasing positions: entries join when pos
// reaches their start and leave once it passes their end.
class EntryWindowWalk {
public:
    explicit EntryWindowWalk(const EntryWindows& windows) : m_w(windows) {}
    uint64_t at(double pos) {
        while (m_next < m_w.count && m_w.from[m_w.byFrom[m_next]] <= pos) m_active |= uint64_t{1} << m_w.byFrom[m_next++];
        for (uint64_t rest = m_active; rest != 0; rest &= rest - 1) {
            const int j = std::countr_zero(rest);
            if (m_w.to[j] < pos) m_active &= ~(uint64_t{1} << j);
        }
        return m_active;
    }

private:
    const EntryWindows& m_w;
    int m_next = 0;
    uint64_t m_active = 0;
};

// The loads of one train position on the span [x0, x0 + L], restricted to
// the local loading range [ls, le]; the last train entry comes first. Only
// the entries in candidates are tried.
void collectConfig(const SLoadTrainVariant& variant, uint64_t candidates, double pos, double x0, double ls,
                   double le, SpanConfig& config) {
    config.n = 0;
    config.loadBound = 0.0;
    for (uint64_t rest = candidates; rest != 0;) {
        const int j = 63 - std::countl_zero(rest);
        rest &= ~(uint64_t{1} << j);
        const double l = variant.length[j];
        const double a = pos - (variant.position[j] + l) - x0;
        // Any load that meets the span's part of the range bears on it, one
        // covering the whole part too: an end-in-range test against the
        // absolute range end kept such a float on one side of the deck and
        // dropped its mirror image on the other.
        if (!IsLoadOnRange(ls, le, a, a + l)) continue;
        double cs = 0.0;
        double cl = 0.0;
        double cqa = 0.0;
        double cqb = 0.0;
        if (!ClipTrainEntry(variant, j, a, a + l, ls, le, cs, cl, cqa, cqb)) continue;
        // The records hold 20 loads; the check is refused before it runs
        // when a case can put more on one span (FloorLoadsFitOneSpacing), so
        // this only keeps a search started without that test in its arrays.
        if (config.n == kMaxFloorSpanLoads) continue;
        const int i = config.n++;
        config.start[i] = cs;
        config.length[i] = cl;
        config.qStart[i] = cqa;
        config.qEnd[i] = cqb;
        config.otherDim[i] = variant.otherDim[j];
        config.bound[i] = loadMagnitudeBound(cl, cqa, cqb);
        config.peak[i] = std::fabs(cl) < kTolerance ? 0.0 : std::max(std::fabs(cqa), std::fabs(cqb));
        config.loadBound += config.bound[i];
    }
}

// The loads the beam formulas read, bit for bit.
bool sameLoads(const SpanConfig& a, const SpanConfig& b) {
    const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(a.n);
    return a.n == b.n && std::memcmp(a.start, b.start, bytes) == 0 && std::memcmp(a.length, b.length, bytes) == 0 &&
           std::memcmp(a.qStart, b.qStart, bytes) == 0 && std::memcmp(a.qEnd, b.qEnd, bytes) == 0;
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

// Bounds of |M| and |S| over the sections of [xa, xb] (a single section
// when xa == xb), summed over the loads, each load at the section of the
// block where it acts hardest.
//  - A point: its magnitude times the largest value of the influence line
//    over the block: for the moment t (L - x) / L left of x and x (L - t) / L
//    right of it, for the shear t / L and (L - t) / L; a point within 1e-9
//    of the block counts as in it. Exact up to the margins.
//  - A distributed load: the integral of the influence line times the load
//    with both end intensities taken positive (Simpson's rule, exact for the
//    product of two straight lines), which no intensity between them can
//    exceed. The moment of such a load is concave in x: over a block it is
//    below the tangents at both ends, and below the peak of the load spread
//    evenly at its larger intensity. The shear, each side taken positive,
//    falls towards mid-span and rises after it: over a block it peaks at an
//    end.
struct SectionBounds {
    double moment;
    double shear;
};

// Integrals over [a, b] of q(t) t and q(t) (L - t), q linear through
// (s, qs) and (e, qe): the parts left and right of a section.
struct LoadMoments {
    double leftPart;    // of q(t) t
    double rightPart;   // of q(t) (L - t)
};

// The intensity through (s, qs) with slope k; the slope is worked out once
// per load, not at every point.
struct Intensity {
    double s;
    double qs;
    double k;
    double at(double t) const { return qs + k * (t - s); }
};

Intensity intensityOf(double s, double e, double qs, double qe) {
    return {s, qs, e > s ? (qe - qs) / (e - s) : 0.0};
}

double simpsonLeft(const Intensity& q, double a, double b) {
    if (!(b > a)) return 0.0;
    const double m = (a + b) / 2.0;
    return (b - a) / 6.0 * (q.at(a) * a + 4.0 * q.at(m) * m + q.at(b) * b);
}

double simpsonRight(const Intensity& q, double a, double b, double L) {
    if (!(b > a)) return 0.0;
    const double m = (a + b) / 2.0;
    return (b - a) / 6.0 * (q.at(a) * (L - a) + 4.0 * q.at(m) * (L - m) + q.at(b) * (L - b));
}

// The load's parts on either side of section x, times L.
LoadMoments sidesOf(const Intensity& q, double e, double L, double x) {
    const double leftEnd = e < x ? e : x;
    const double rightStart = q.s > x ? q.s : x;
    return {simpsonLeft(q, q.s, leftEnd), simpsonRight(q, rightStart, e, L)};
}

// Moment at x of a unit uniform load on [s, e] of a simple beam of span L,
// by the integral of the influence line, times L.
double unitUniformMoment(double s, double e, double L, double x) {
    double m = 0.0;
    const double leftEnd = e < x ? e : x;
    if (leftEnd > s) m += (L - x) * (leftEnd * leftEnd - s * s);
    const double rightStart = s > x ? s : x;
    if (e > rightStart) m += x * ((L - rightStart) * (L - rightStart) - (L - e) * (L - e));
    return m / 2.0;
}

// Where a line rising from (0, a) by p meets one falling to (width, b) by
// q (p, q > 0): their lower envelope's peak, as a weighted mean of positive
// terms, free of cancellation.
double tangentsMeet(double a, double p, double b, double q, double width) {
    return (p * b + q * a + p * q * width) / (p + q);
}

SectionBounds blockBounds(const SpanConfig& config, double L, double xa, double xb) {
    constexpr double kNear = 1e-9;
    const double width = xb - xa;
    double moment = 0.0;
    double shear = 0.0;
    // Lines above the whole bound function (concave, the sum of concave
    // ones): the tangent at xa of each load and at xb.
    // The shear bounds of the distributed loads all fall towards mid-span
    // and rise after it (their slope is the intensity times 2 t - L), and so
    // does their sum: over a block it peaks at an end.
    double shearA = 0.0;
    double shearB = 0.0;
    double lineA = 0.0;
    double slopeLineA = 0.0;
    double lineB = 0.0;
    double slopeLineB = 0.0;
    for (int i = 0; i < config.n; ++i) {
        const double s = config.start[i] < 0.0 ? 0.0 : config.start[i];
        double e = config.start[i] + config.length[i];
        if (e > L) e = L;
        if (e < s) e = s;
        if (config.peak[i] > 0.0) {
            const double peak = config.peak[i];
            // The end intensities where the load lies on the span as it is;
            // else the larger one over the part on the span.
            const bool whole = config.start[i] >= 0.0 && config.start[i] + config.length[i] <= L && e > s;
            const double qs = whole ? std::fabs(config.qStart[i]) : peak;
            const double qe = whole ? std::fabs(config.qEnd[i]) : peak;
            const Intensity q = intensityOf(s, e, qs, qe);
            const LoadMoments a = sidesOf(q, e, L, xa);
            const LoadMoments b = sidesOf(q, e, L, xb);
            // M(x) L = (L - x) left + x right; its slope right - left.
            const double ma = (L - xa) * a.leftPart + xa * a.rightPart;
            const double mb = (L - xb) * b.leftPart + xb * b.rightPart;
            const double slopeA = a.rightPart - a.leftPart;
            const double slopeB = b.rightPart - b.leftPart;
            double m = std::min(ma + std::max(0.0, slopeA) * width, mb + std::max(0.0, -slopeB) * width);
            if (slopeA > 0.0 && slopeB < 0.0) m = std::min(m, tangentsMeet(ma, slopeA, mb, -slopeB, width));
            // The even load's peak, where its left reaction is used up.
            const double ra = (e - s) * (L - (s + e) / 2.0) / L;
            double xm = s + ra;
            xm = xm < xa ? xa : (xm > xb ? xb : xm);
            m = std::min(m, peak * unitUniformMoment(s, e, L, xm));
            moment += m;
            lineA += ma;
            slopeLineA += slopeA;
            lineB += mb;
            slopeLineB += slopeB;
            shearA += a.leftPart + a.rightPart;
            shearB += b.leftPart + b.rightPart;
            continue;
        }
        // A point within the block: the influence line peaks under it.
        double m = s * (L - s);
        double v = s > L - s ? s : L - s;
        if (e < xa - kNear) {
            m = e * (L - xa);
            v = e;
        } else if (s > xb + kNear) {
            m = xb * (L - s);
            v = L - s;
        }
        moment += config.bound[i] * m;
        shear += config.bound[i] * v;
        // The point's two lines, t (L - s) and s (L - t), each lie above its
        // moment everywhere; at each end the one that touches it there.
        const double P = config.bound[i];
        if (s > xa) {
            lineA += P * xa * (L - s);
            slopeLineA += P * (L - s);
        } else {
            lineA += P * s * (L - xa);
            slopeLineA -= P * s;
        }
        if (s < xb) {
            lineB += P * s * (L - xb);
            slopeLineB -= P * s;
        } else {
            lineB += P * xb * (L - s);
            slopeLineB += P * (L - s);
        }
    }
    // The lower of the two lines peaks where they cross, or at an end.
    double crossing = lineA;
    if (slopeLineA > 0.0) {
        if (slopeLineB >= 0.0) {
            crossing = lineB;
        } else {
            crossing = tangentsMeet(lineA, slopeLineA, lineB, -slopeLineB, width);
        }
    }
    moment = std::min(moment, crossing);
    shear += std::max(shearA, shearB);
    const double F = config.loadBound;
    return {moment / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin,
            shear / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin};
}

SectionBounds sectionBounds(const SpanConfig& config, double L, double x) {
    return blockBounds(config, L, x, x);
}

// The loads of a configuration by their magnitudes, as the bounds take them:
// a distributed load with its end intensities taken positive (the larger one
// over its whole part on the span when it lies partly off it), a point by
// its force, each placed on the span.
struct MagnitudeLoads {
    int n = 0;
    double s[kMaxFloorSpanLoads];
    double e[kMaxFloorSpanLoads];       // == s for a point
    double P[kMaxFloorSpanLoads];       // a point's force; 0 for a distributed load
    Intensity q[kMaxFloorSpanLoads];    // a distributed load's intensity
    bool point[kMaxFloorSpanLoads];
};

void magnitudesOf(const SpanConfig& config, double L, MagnitudeLoads& m) {
    m.n = config.n;
    for (int i = 0; i < config.n; ++i) {
        const double start = config.start[i];
        if (config.peak[i] > 0.0) {
            const double s = start < 0.0 ? 0.0 : start;
            double e = start + config.length[i];
            if (e > L) e = L;
            if (e < s) e = s;
            const bool whole = start >= 0.0 && start + config.length[i] <= L && e > s;
            const double qs = whole ? std::fabs(config.qStart[i]) : config.peak[i];
            const double qe = whole ? std::fabs(config.qEnd[i]) : config.peak[i];
            m.s[i] = s;
            m.e[i] = e;
            m.P[i] = 0.0;
            m.q[i] = intensityOf(s, e, qs, qe);
            m.point[i] = false;
        } else {
            const double p = start < 0.0 ? 0.0 : (start > L ? L : start);
            m.s[i] = p;
            m.e[i] = p;
            m.P[i] = config.bound[i];
            m.q[i] = {p, 0.0, 0.0};
            m.point[i] = true;
        }
    }
}

// Load of the magnitudes left of x: with the points at x (right) or
// without them (!right).
double loadLeftOf(const MagnitudeLoads& m, double x, bool right) {
    double w = 0.0;
    for (int i = 0; i < m.n; ++i) {
        if (m.point[i]) {
            if (m.s[i] < x || (right && m.s[i] == x)) w += m.P[i];
            continue;
        }
        if (!(x > m.s[i])) continue;
        const double t = x < m.e[i] ? x : m.e[i];
        w += (t - m.s[i]) * (m.q[i].qs + m.q[i].at(t)) / 2.0;
    }
    return w;
}

// Moment of the magnitudes at x, times L.
double magnitudeMoment(const MagnitudeLoads& m, double L, double x) {
    double M = 0.0;
    for (int i = 0; i < m.n; ++i) {
        if (m.point[i]) {
            M += m.P[i] * (x <= m.s[i] ? x * (L - m.s[i]) : m.s[i] * (L - x));
            continue;
        }
        const LoadMoments sides = sidesOf(m.q[i], m.e[i], L, x);
        M += (L - x) * sides.leftPart + x * sides.rightPart;
    }
    return M;
}

// Bounds of |M| and |S| over every section of the span, from the loads'
// magnitudes. Their moment M(x) is concave (its slope, their shear, only
// falls), so it peaks where that shear changes sign: in the stretch between
// two consecutive load ends whose left end still rises. On that stretch the
// intensity is linear, so the peak lies below the two tangents at its ends
// and, the shear falling at least at the smaller end intensity q, below
// M(u) + V(u)^2 / (2 q) (exact for an even intensity). |S(x)| is at most
// what the loads right of x put on the left support plus what those left of
// x put on the right one, each by its magnitude; for x in the left half the
// loads left of x put at least as much on the left support, in the right
// half those right of x at least as much on the right one, so |S| never
// exceeds the larger reaction of the magnitudes, whatever their signs.
SectionBounds spanPeakBounds(const SpanConfig& config, double L) {
    MagnitudeLoads m;
    magnitudesOf(config, L, m);
    // Reactions of the magnitudes, times L, and the ends of their loads.
    double leftReaction = 0.0;
    double rightReaction = 0.0;
    double ends[2 * kMaxFloorSpanLoads + 2];
    int endCount = 0;
    ends[endCount++] = 0.0;
    for (int i = 0; i < m.n; ++i) {
        double ra = 0.0;
        double rb = 0.0;
        if (m.point[i]) {
            ra = m.P[i] * (L - m.s[i]);
            rb = m.P[i] * m.s[i];
        } else {
            ra = simpsonRight(m.q[i], m.s[i], m.e[i], L);
            rb = simpsonLeft(m.q[i], m.s[i], m.e[i]);
        }
        leftReaction += ra;
        rightReaction += rb;
        ends[endCount++] = m.s[i];
        if (!m.point[i]) ends[endCount++] = m.e[i];
    }
    ends[endCount++] = L;
    // Nearly in order already: the train's loads come in order of place.
    for (int i = 1; i < endCount; ++i) {
        const double v = ends[i];
        int j = i;
        for (; j > 0 && ends[j - 1] > v; --j) ends[j] = ends[j - 1];
        ends[j] = v;
    }
    const double R = leftReaction / L;
    // The last end whose shear just right of it is still positive (the
    // shear only falls along the ends).
    int lo = 0;
    int hi = endCount - 1;
    if (!(R - loadLeftOf(m, ends[0], true) > 0.0)) {
        hi = 0;
    } else {
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (R - loadLeftOf(m, ends[mid], true) > 0.0)
                lo = mid;
            else
                hi = mid;
        }
    }
    const double u = ends[lo];
    int next = lo + 1;
    while (next < endCount && !(ends[next] > u)) ++next;
    double peak = magnitudeMoment(m, L, u);
    const double rising = R - loadLeftOf(m, u, true);
    if (rising > 0.0 && next < endCount) {
        const double w = ends[next];
        const double atW = magnitudeMoment(m, L, w);
        const double falling = R - loadLeftOf(m, w, false);
        if (!(falling < 0.0)) {
            peak = std::max(peak, atW);
        } else {
            // Between u and w every load either covers the whole stretch or
            // none of it.
            double qu = 0.0;
            double qw = 0.0;
            for (int i = 0; i < m.n; ++i) {
                if (m.point[i] || m.s[i] > u || m.e[i] < w) continue;
                qu += m.q[i].at(u);
                qw += m.q[i].at(w);
            }
            // Slopes in units of L, as the moments.
            const double atU = peak;
            peak = tangentsMeet(atU, rising * L, atW, -falling * L, w - u);
            const double qMin = qu < qw ? qu : qw;
            if (qMin > 0.0) peak = std::min(peak, atU + rising * rising * L / (2.0 * qMin));
            // Never below the values at the ends, whatever the rounding.
            peak = std::max(peak, std::max(atU, atW));
        }
    }
    const double shear = leftReaction > rightReaction ? leftReaction : rightReaction;
    const double F = config.loadBound;
    return {peak / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin,
            shear / L * (1.0 + kBoundRelativeMargin) + F * kBoundAbsoluteMargin};
}

// Runs of sections this short are evaluated section by section.
constexpr int kSectionLeaf = 8;

struct SpanWalk {
    int spacing;
    double span;
    const double* sections;
    int sectionCount;
    bool boundsValid;           // the pruning bound holds on this span
};

// One effect (0 moment, 1 shear) of a configuration at section x.
void evaluateSection(const SpanConfig& config, const SpanWalk& walk, int effect, double x, int variant, int position,
                     bool canPrune, Best& best, SFloorCriticalLoading& critical) {
    const double L = walk.span;
    if (canPrune) {
        const SectionBounds b = sectionBounds(config, L, x);
        if ((effect == 0 ? b.moment : b.shear) < best.magnitude()) return;
    }
    double value = 0.0;
    if (effect == 0) {
        for (int i = 0; i < config.n; ++i) {
            value += SimpleBeamMoment(config.start[i], config.length[i], config.qStart[i], config.qEnd[i], L, x);
        }
    } else {
        value = FloorShearAt(config.n, config.start, config.length, config.qStart, config.qEnd, L, x);
    }
    const WalkKey key{{double(walk.spacing), x, double(variant), double(position)}};
    if (takesOver(value, best, key, L, effect)) {
        best.walk.take(value, key);
        best.span = L;
        recordConfig(config, walk.spacing, x, critical);
    }
}

// Every section of the span for one effect, skipping runs whose bound
// cannot reach the best value: the whole span first, then halves of what
// survives. The order of evaluation does not change the result (see the
// walk key).
void evaluateConfig(const SpanConfig& config, const SpanWalk& walk, int effect, int variant, int position,
                    Best& best, SFloorCriticalLoading& critical) {
    const bool canPrune = walk.boundsValid && std::isfinite(config.loadBound);
    // The moment under point loads peaks under one: each point on the span
    // is a section of its own.
    for (int i = 0; i < config.n; ++i) {
        const double x = config.start[i];
        if (std::fabs(config.length[i]) < kTolerance && x > 0.0 && x < walk.span)
            evaluateSection(config, walk, effect, x, variant, position, canPrune, best, critical);
    }
    if (!canPrune) {
        for (int xi = 0; xi < walk.sectionCount; ++xi)
            evaluateSection(config, walk, effect, walk.sections[xi], variant, position, false, best, critical);
        return;
    }
    struct Run {
        int first;
        int last;
    };
    // Halving from at most 1402 sections: one pending run per level.
    Run pending[32];
    int depth = 0;
    pending[depth++] = {0, walk.sectionCount - 1};
    while (depth > 0) {
        const Run run = pending[--depth];
        const SectionBounds b = blockBounds(config, walk.span, walk.sections[run.first], walk.sections[run.last]);
        if ((effect == 0 ? b.moment : b.shear) < best.magnitude()) continue;
        if (run.last - run.first < kSectionLeaf) {
            for (int xi = run.first; xi <= run.last; ++xi)
                evaluateSection(config, walk, effect, walk.sections[xi], variant, position, true, best, critical);
            continue;
        }
        const int middle = run.first + (run.last - run.first) / 2;
        pending[depth++] = {middle + 1, run.last};
        pending[depth++] = {run.first, middle};
    }
}

// A train position with load on the span, kept for the evaluation order.
struct SweepEntry {
    double bound[2];    // of |M| and |S| over the whole span; infinity when none holds
    double pos;
    uint64_t candidates;
    int variant;
    int position;
};

} // namespace

void PrepareFloorCaseLoads(int calc, int direction, int kind, FloorCaseLoads& out) {
    std::memset(&out.train, 0, sizeof out.train);
    out.rangeStart = 0.0;
    out.rangeEnd = 0.0;
    GetLoadingRangeAcross(calc, direction, kind, &out.rangeStart, &out.rangeEnd, 0);
    out.variants = std::clamp(BuildLoadTrain(calc, direction, kind, &out.train), 0, kLoadTrainVariantCount);
}

void FindFloorCriticalLoading(const SLoadTrain& train, SFloorCriticalLoading critical[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind) {
    std::memset(critical, 0, sizeof(SFloorCriticalLoading) * 2);
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step)) return;
    if (variantCount < 0) variantCount = 0;
    if (variantCount > kLoadTrainVariantCount) variantCount = kLoadTrainVariantCount;

    Best best[2];
    SpanConfig config;
    // The position before is kept by swapping the two buffers, not copying.
    SpanConfig buffers[2];
    EntryWindows windows;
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
            // Room for every position at once: the list runs to some 10^5
            // entries, which growing by doubling would copy over and over.
            const int walkPositions = TrainWalkPositions(tStart, tEnd, step);
            sweep.reserve(sweep.size() + static_cast<std::size_t>(walkPositions));
            buildEntryWindows(variant, entryCount, x0, ls, le, windows);
            EntryWindowWalk entries(windows);
            SpanConfig* current = &buffers[0];
            SpanConfig* previous = &buffers[1];
            bool previousKept = false;
            for (int position = 0; position < walkPositions; ++position) {
                // Each position from the first, not a running sum: a wheel
                // meant for a girder stands on it, not a hair past it.
                const double pos = TrainWalkPosition(tStart, tEnd, position, step);
                const uint64_t candidates = entries.at(pos);
                if (candidates == 0) continue;
                collectConfig(variant, candidates, pos, x0, ls, le, *current);
                if (current->n == 0) continue;
                // The same loads as the position before give the same value
                // at every section, and the earlier position wins the tie.
                if (previousKept && sameLoads(*current, *previous)) continue;
                std::swap(current, previous);
                previousKept = true;
                SweepEntry& entry = sweep.emplace_back();
                entry.pos = pos;
                entry.candidates = candidates;
                entry.variant = v;
                entry.position = position;
                entry.bound[0] = INFINITY;
                entry.bound[1] = INFINITY;
                if (walk.boundsValid && std::isfinite(previous->loadBound)) {
                    const SectionBounds peak = spanPeakBounds(*previous, L);
                    entry.bound[0] = peak.moment;
                    entry.bound[1] = peak.shear;
                }
            }
        }
        // Each effect on its own, the configurations with the highest bound
        // first: the best value then rises early, and once the next bound is
        // below it no configuration left can win or tie. Taken from a heap,
        // since most are never reached; the order of evaluation does not
        // change the result (see the walk key).
        for (int effect = 0; effect < 2; ++effect) {
            const auto lower = [effect](const SweepEntry& a, const SweepEntry& b) {
                return a.bound[effect] < b.bound[effect];
            };
            std::make_heap(sweep.begin(), sweep.end(), lower);
            for (auto end = sweep.end(); end != sweep.begin(); --end) {
                std::pop_heap(sweep.begin(), end, lower);
                const SweepEntry& entry = *(end - 1);
                if (entry.bound[effect] < best[effect].magnitude()) break;
                collectConfig(train.variant[entry.variant], entry.candidates, entry.pos, x0, ls, le, config);
                evaluateConfig(config, walk, effect, entry.variant, entry.position, best[effect], critical[effect]);
            }
        }
        sweep.clear();
    }
}

// Most loads of one variant that touch a window of the given width at once:
// the window [t, t + width] meets load j while t lies in [a_j - width, b_j]
// (widened by the tolerance), and the most such intervals overlap at the
// left end of one of them.
static int mostLoadsOnWindow(const SLoadTrainVariant& variant, double width) {
    const int count = std::clamp<int>(variant.count, 0, kLoadTrainCapacity);
    int most = 0;
    for (int i = 0; i < count; ++i) {
        const double t = variant.position[i] - width - kTolerance;
        int on = 0;
        for (int j = 0; j < count; ++j) {
            const double a = variant.position[j] - width - kTolerance;
            const double b = variant.position[j] + std::fabs(variant.length[j]) + kTolerance;
            if (a <= t && t <= b) ++on;
        }
        most = std::max(most, on);
    }
    return most;
}

bool FloorLoadsFitOneSpacing(int* direction, int* kind) {
    constexpr int calc = kCheckFloorSystem;
    const SLiveLoadSetting& settings = g_LiveLoadSettings[calc];
    const int girderCount = ShapeGirderCount();
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (!LiveLoadCaseFlag(settings, d, k)) continue;
            FloorCaseLoads loads;
            PrepareFloorCaseLoads(calc, d, k, loads);
            const double rangeStart = loads.rangeStart;
            const double rangeEnd = loads.rangeEnd;
            const SLoadTrain& train = loads.train;
            const int variants = loads.variants;
            // The widest part of a spacing that the loading range leaves loaded.
            double widest = 0.0;
            for (int s = 0; s + 1 < girderCount; ++s) {
                const double x0 = g_ShapeData.girderPos[s];
                const double L = g_ShapeData.girderPos[s + 1] - x0;
                const double ls = std::max(rangeStart - x0, 0.0);
                const double le = std::min(rangeEnd - x0, L);
                widest = std::max(widest, le - ls);
            }
            for (int v = 0; v < variants; ++v) {
                if (mostLoadsOnWindow(train.variant[v], widest) <= kMaxFloorSpanLoads) continue;
                if (direction != nullptr) *direction = d;
                if (kind != nullptr) *kind = k;
                return false;
            }
        }
    }
    return true;
}
