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
#include "engine/superstructure/MainGirderAlongBound.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FarSupportCut.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/WalkOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct AlongModel {
    int model;
    double offset;          // left end on the girder line (the mirrored line for the right end)
    double beamLength;      // the loaded beam
    double segmentLength;   // handed to the formulas
    double travelStart;
    double overhang;        // handed to the formulas of the overhanging beam
    bool mirrored;          // measured from the far end of the girder line
    double far = 0.0;       // the other end's overhang the beam carries beyond its far support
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
int buildAlongModels(AlongModel* out) {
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
    // A single span with an overhang at each end is one beam: each end's
    // model carries the loads on the other overhang too, and its sections
    // (its own overhang and the span) see them.
    for (int i = 0; i < n; ++i)
        out[i].far = GirderFarOverhang(out[i].model);
    std::sort(out, out + n, [](const AlongModel& x, const AlongModel& y) { return x.model < y.model; });
    return n;
}

// The free loads ask for the beams once for every load at every section:
// they are worked out again only when a length or the method changes. The
// lengths are compared bit for bit, so that a sign of zero is no other key.
int alongModels(AlongModel* out) {
    const std::uint64_t now[5] = {std::bit_cast<std::uint64_t>(g_ShapeData.overhangLeft),
                                  std::bit_cast<std::uint64_t>(g_ShapeData.span),
                                  std::bit_cast<std::uint64_t>(g_ShapeData.adjacentSpan),
                                  std::bit_cast<std::uint64_t>(g_ShapeData.overhangRight),
                                  static_cast<std::uint64_t>(IsCantileverPlusSimpleBeam(0))};
    thread_local std::uint64_t key[5] = {};
    thread_local bool known = false;
    thread_local AlongModel models[4];
    thread_local int count = 0;
    if (!known || !std::equal(now, now + 5, key)) {
        count = buildAlongModels(models);
        std::copy(now, now + 5, key);
        known = true;
    }
    std::copy(models, models + count, out);
    return count;
}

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

// ---- the search ----

// The largest magnitude of a spread's effect over any run of sections, in
// constant time: the maxima over runs of 2^k sections from each section.
// The levels keep their storage from one search to the next: a beam of
// thousands of sections would otherwise allocate and clear megabytes for
// every walk of an L-load case.
class SpreadReach {
public:
    void build(const std::vector<double>& plus, const std::vector<double>& minus) {
        const std::size_t n = plus.size();
        std::size_t levels = 1;
        for (std::size_t width = 1; 2 * width <= n; width *= 2)
            ++levels;
        if (m_levels.size() < levels)
            m_levels.resize(levels);
        m_levels[0].resize(n);
        for (std::size_t i = 0; i < n; ++i)
            m_levels[0][i] = std::max(std::fabs(plus[i]), std::fabs(minus[i]));
        std::size_t k = 1;
        for (std::size_t width = 1; 2 * width <= n; width *= 2, ++k) {
            const std::vector<double>& below = m_levels[k - 1];
            std::vector<double>& level = m_levels[k];
            level.resize(n - 2 * width + 1);
            for (std::size_t i = 0; i < level.size(); ++i)
                level[i] = std::max(below[i], below[i + width]);
        }
    }
    // Sections a to b (a <= b), with room for the rounding of the sum the
    // spread joins.
    double over(int a, int b) const {
        std::size_t k = 0;
        while ((std::size_t{2} << k) <= static_cast<std::size_t>(b - a + 1))
            ++k;
        const std::vector<double>& level = m_levels[k];
        const double m = std::max(level[static_cast<std::size_t>(a)],
                                  level[static_cast<std::size_t>(b) + 1 - (std::size_t{1} << k)]);
        return m * (1.0 + 1e-9);
    }

private:
    std::vector<std::vector<double>> m_levels;
};

// Sections of one beam model walked with one set of travel ranges.
struct SectionRun {
    int modelOrdinal;
    const AlongModel* model;
    BeamShape shape;
    double overhang;          // handed to the formulas
    int firstSection;
    int lastSection;
    // A uniform load laid where it adds: its effects of either sign at
    // every section (by the section's index), or none.
    const double* spreadPlus[2] = {nullptr, nullptr};
    const double* spreadMinus[2] = {nullptr, nullptr};
    // The largest magnitude of either over a run of sections: what the
    // spread adds to a bound of the train's effect there.
    const SpreadReach* spreadReach[2] = {nullptr, nullptr};
    double reachOver(int effect, int a, int b) const {
        return spreadReach[effect] != nullptr ? spreadReach[effect]->over(a, b) : 0.0;
    }
};

// Sections are counted from the beam's start; the beam's length, the sum of
// a few lengths, may round just below the multiple of the step it is (0.3 +
// 2.94 lies under 648 x 0.005), and its far end must still be a section, as
// it is for the mirror image's beam: a step within rounding past the length
// stands at the length.
constexpr double kSectionRounding = kTolerance;

double sectionAt(int i, double len) { return std::min(i * kAlongSectionStep, len); }

// A beam shorter than nothing has no section, not even its start.
bool sectionWithin(int i, double len) { return len >= 0.0 && i * kAlongSectionStep <= len + kSectionRounding; }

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
    PositionWalk(const SectionRun& run, const PositionPieces& pp, int variant, int position, WalkBest* best,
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
        m_rounding = kAlongSumRounding * (m_pp.n + 4) * m_bound.total * (m_md.beamLength + m_md.far + 1.0);
        walkRange(m_run.firstSection, m_run.lastSection, true, true, whole);
    }

private:
    Influence bound(int a, int b, bool moment, bool shear) const {
        const double len = m_md.beamLength;
        const Influence f =
            effectBound(m_bound, m_run.shape, len, sectionAt(a, len), sectionAt(b, len), moment, shear);
        return {f.moment + m_run.reachOver(0, a, b), f.shear + m_run.reachOver(1, a, b)};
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
        const double lo = sectionAt(a, m_md.beamLength) - kSteadyBand;
        const double hi = sectionAt(b, m_md.beamLength) + kSteadyBand;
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
        // The spread's part is no line in the section: no chord bounds it.
        if (m_run.spreadPlus[0] == nullptr && steady(a, b)) {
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

    // The run's uniform spread where it adds, of the sign that makes the
    // effect larger (of equal ones the positive).
    double withSpread(double value, int xi, int effect) const {
        if (m_run.spreadPlus[effect] == nullptr)
            return value;
        const double up = value + m_run.spreadPlus[effect][xi];
        const double down = value + m_run.spreadMinus[effect][xi];
        return std::fabs(down) > std::fabs(up) ? down : up;
    }

    double momentAt(int xi) {
        const double xs = sectionAt(xi, m_md.beamLength);
        double m = 0.0;
        for (int i = 0; i < m_pp.n; ++i)
            m += GirderSegmentMoment(m_md.model, m_pp.start[i], m_pp.length[i], m_pp.qStart[i], m_pp.qEnd[i],
                                     m_md.segmentLength, m_run.overhang, xs, m_md.far);
        m = withSpread(m, xi, 0);
        const WalkKey key{{double(m_run.modelOrdinal), double(xi), double(m_variant), double(m_position)}};
        if (m_best[0].takenOverBy(m, key)) {
            m_best[0].take(m, key);
            storeResult(m_results[0], m_md.model, xs, m_pp);
        }
        return m;
    }

    void shearAt(int xi) {
        const double xs = sectionAt(xi, m_md.beamLength);
        double s = 0.0;
        for (int i = 0; i < m_pp.n; ++i)
            s += GirderSegmentShear(m_md.model, m_pp.start[i], m_pp.length[i], m_pp.qStart[i], m_pp.qEnd[i],
                                    m_md.segmentLength, m_run.overhang, xs, 0, m_md.far);
        s = withSpread(s, xi, 1);
        const WalkKey key{{double(m_run.modelOrdinal), double(xi), double(m_variant), double(m_position)}};
        if (m_best[1].takenOverBy(s, key)) {
            m_best[1].take(s, key);
            storeResult(m_results[1], m_md.model, xs, m_pp);
        }
    }

    const SectionRun& m_run;
    const AlongModel& m_md;
    const PositionPieces& m_pp;
    int m_variant;
    int m_position;
    WalkBest* m_best;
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
    // One search object serves every search of the thread, so that its
    // lists keep their storage; each search starts from no best value.
    void start(SGirderAlongResult* results, int variants, double step) {
        m_results = results;
        m_variants = variants;
        m_step = step;
        m_best[0] = {};
        m_best[1] = {};
        m_train = nullptr;
        m_sweep.reserve(4096);
        m_done.reserve(4096);
    }

    // The train as it stands on the line of the models run next.
    void useTrain(const SLoadTrain& train) { m_train = &train; }

    void run(const SectionRun& run, const TravelRange* ranges, double lo, double hi) {
        const AlongModel& md = *run.model;
        const double xa = sectionAt(run.firstSection, md.beamLength);
        const double xb = sectionAt(run.lastSection, md.beamLength);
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
            for (int visited = 0; visited < positions; ++visited) {
                const double x = TrainWalkPosition(ranges[v].from, ranges[v].to, visited, m_step);
                PositionPieces& pieces = m_clipped[p & 1];
                pieces.clip(train, x, m_offset, lo, hi);
                if (pieces.n == 0 || (havePrevious && pieces == m_clipped[(p + 1) & 1]))
                    continue;
                havePrevious = true;
                boundPosition(pieces, run.shape, m_bound);
                Influence whole{INFINITY, INFINITY};
                if (m_bound.valid && run.shape.shape != BoundShape::None) {
                    whole = effectBound(m_bound, run.shape, md.beamLength, xa, xb);
                    whole.moment += run.reachOver(0, run.firstSection, run.lastSection);
                    whole.shear += run.reachOver(1, run.firstSection, run.lastSection);
                }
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
    SGirderAlongResult* m_results = nullptr;
    int m_variants = 0;
    double m_step = 0.0;
    WalkBest m_best[2];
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

// The beam the along search is held to (its place in the walk), -1 for all.
thread_local int t_onlyBeam = -1;

}  // namespace

void RestrictGirderAlongBeam(int ordinal) { t_onlyBeam = ordinal; }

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
                    all[i].mirrored, all[i].far};
    return n;
}

namespace {

double segmentMoment(int model, double start, double length, double q1, double q2, double segmentLength,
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

double segmentShear(int model, double start, double length, double q1, double q2, double segmentLength,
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
    case 5: {
        // The span's far support reads as a simple span's, by statics: the
        // first support's reaction less the whole load, a load on the support
        // included. (Reached as d + e, the section may lie a hair beyond the
        // span in the span's own coordinate, where the formula reads 0.)
        if (std::fabs(x - (overhang + segmentLength)) >= kTolerance)
            return OverhangBeamShear(start, length, q1, q2, overhang, segmentLength, x, side);
        double r1 = 0.0, r2 = 0.0;
        OverhangBeamReactions(start, length, q1, q2, overhang, segmentLength, r1, r2);
        return r1 - LoadResultant(q1, q2, length);
    }
    default:
        return 0.0;
    }
}

double segmentLeftReaction(int model, double start, double length, double q1, double q2, double segmentLength,
                           double overhang) {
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

}  // namespace

double GirderFarOverhang(int model) {
    if (model != 4 && model != 5)
        return 0.0;
    const SShapeData& s = g_ShapeData;
    if (IsCantileverPlusSimpleBeam(0) != 0 || !present(s.overhangLeft) || !present(s.overhangRight) ||
        present(s.adjacentSpan))
        return 0.0;
    return model == 4 ? s.overhangRight : s.overhangLeft;
}

double GirderSegmentMoment(int model, double start, double length, double q1, double q2, double segmentLength,
                           double overhang, double x, double farOverhang) {
    if (!(farOverhang > 0.0) || (model != 4 && model != 5))
        return segmentMoment(model, start, length, q1, q2, segmentLength, overhang, x);
    const double cut = overhang + segmentLength;
    const double line = cut + farOverhang;
    const FarSupportCut c = CutAtFarSupport(start, length, q1, q2, cut, line);
    double m = 0.0;
    if (c.nearOn)
        m += segmentMoment(model, c.ns, c.nl, c.na, c.nb, segmentLength, overhang, x);
    if (c.farOn)
        m += segmentMoment(model, c.fs, c.fl, c.fa, c.fb, segmentLength, farOverhang, line - x);
    return m;
}

double GirderSegmentShear(int model, double start, double length, double q1, double q2, double segmentLength,
                          double overhang, double x, int side, double farOverhang) {
    if (!(farOverhang > 0.0) || (model != 4 && model != 5))
        return segmentShear(model, start, length, q1, q2, segmentLength, overhang, x, side);
    const double cut = overhang + segmentLength;
    const double line = cut + farOverhang;
    const FarSupportCut c = CutAtFarSupport(start, length, q1, q2, cut, line);
    double v = 0.0;
    if (c.nearOn)
        v += segmentShear(model, c.ns, c.nl, c.na, c.nb, segmentLength, overhang, x, side);
    // On this end's own support the near part is read on the overhang's
    // side (the section belongs to the overhang), where the far part, all of
    // it beyond the support, shears nothing: reading it on the span's side
    // would add a shear of the other side.
    if (c.farOn && std::fabs(x - overhang) >= kTolerance) {
        // Seen from the far end the shear changes sign. On the far support
        // the span's side is taken, as on a span's support: there the far
        // overhang's loads shear the span by what they take off this end's
        // support, the same at every section of the span.
        const double at = std::fabs(x - cut) < kTolerance ? farOverhang + segmentLength / 2.0 : line - x;
        v -= segmentShear(model, c.fs, c.fl, c.fa, c.fb, segmentLength, farOverhang, at, 1 - side);
    }
    return v;
}

double GirderSegmentLeftReaction(int model, double start, double length, double q1, double q2,
                                 double segmentLength, double overhang, double farOverhang) {
    if (!(farOverhang > 0.0) || (model != 4 && model != 5))
        return segmentLeftReaction(model, start, length, q1, q2, segmentLength, overhang);
    const double cut = overhang + segmentLength;
    const FarSupportCut c = CutAtFarSupport(start, length, q1, q2, cut, cut + farOverhang);
    double r = 0.0;
    if (c.nearOn)
        r += segmentLeftReaction(model, c.ns, c.nl, c.na, c.nb, segmentLength, overhang);
    // The far part's load less what its own near support (this end's far
    // support) takes.
    if (c.farOn)
        r += LoadResultant(c.fa, c.fb, c.fl) -
             segmentLeftReaction(model, c.fs, c.fl, c.fa, c.fb, segmentLength, farOverhang);
    return r;
}

void GirderSpreadWhereItAdds(int model, double segmentLength, double overhang, double farOverhang, double lo,
                             double hi, double x, int effect, double q, GirderSpreadPart& plus,
                             GirderSpreadPart& minus) {
    plus = {};
    minus = {};
    if (!(hi > lo))
        return;
    const bool overhanging = model == 4 || model == 5;
    double breaks[8] = {lo, hi, x};
    int n = 3;
    if (overhanging) {
        breaks[n++] = overhang;
        breaks[n++] = overhang + segmentLength;
    }
    std::sort(breaks, breaks + n);
    bool plusSet = false;
    bool minusSet = false;
    for (int i = 1; i < n; ++i) {
        const double a = std::max(breaks[i - 1], lo);
        const double b = std::min(breaks[i], hi);
        if (!(b - a >= kTolerance))
            continue;
        const double v = effect == 0
                             ? GirderSegmentMoment(model, a, b - a, q, q, segmentLength, overhang, x, farOverhang)
                             : GirderSegmentShear(model, a, b - a, q, q, segmentLength, overhang, x, 0, farOverhang);
        if (v > 0.0) {
            plus.value += v;
            plus.start = plusSet ? plus.start : a;
            plus.end = b;
            plusSet = true;
        } else if (v < 0.0) {
            minus.value += v;
            minus.start = minusSet ? minus.start : a;
            minus.end = b;
            minusSet = true;
        }
    }
}

void GirderPointWhereItAdds(int model, double segmentLength, double overhang, double farOverhang, double lo,
                            double hi, double x, int effect, double P, GirderSpreadPart& plus,
                            GirderSpreadPart& minus) {
    plus = {};
    minus = {};
    if (hi < lo)
        return;
    const bool overhanging = model == 4 || model == 5;
    const double end = overhanging ? overhang + segmentLength + farOverhang : segmentLength;
    double places[7] = {lo, hi, x, 0.0, end};
    int n = 5;
    if (overhanging) {
        places[n++] = overhang;
        places[n++] = overhang + segmentLength;
    }
    for (int i = 0; i < n; ++i) {
        const double at = places[i];
        if (at < lo || at > hi)
            continue;
        const double v = effect == 0 ? GirderSegmentMoment(model, at, 0.0, P, 0.0, segmentLength, overhang, x, farOverhang)
                                     : GirderSegmentShear(model, at, 0.0, P, 0.0, segmentLength, overhang, x, 0,
                                                          farOverhang);
        if (v > plus.value)
            plus = {v, at, at};
        else if (v < minus.value)
            minus = {v, at, at};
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
                              double lineRangeEnd, int variantCount, int kind, const GirderAlongSpread& spread) {
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    const bool crane = IsCraneLoadKind(kind) == 1;

    AlongModel models[4];
    const int modelCount = walkOrder(models);
    thread_local GirderAlongSearch search;
    search.start(results, variants, step);

    // The models of the right end see the train and the loading range on the
    // mirrored line; the train is mirrored only when such a model is there.
    const double lineLength = g_ShapeData.overhangLeft + g_ShapeData.span + g_ShapeData.adjacentSpan +
                              g_ShapeData.overhangRight;
    thread_local SLoadTrain mirroredTrain;
    bool trainMirrored = false;
    thread_local std::vector<double> spreadPlus[2];
    thread_local std::vector<double> spreadMinus[2];
    thread_local SpreadReach spreadReach[2];

    for (int mi = 0; mi < modelCount; ++mi) {
        if (t_onlyBeam >= 0 && mi != t_onlyBeam)
            continue;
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
        const double hi = std::min(rangeEnd - md.offset, len + md.far);
        if (hi < -kTolerance || lo > len + md.far + kTolerance)
            continue;
        // The section count is bounded by the beam length; a length from a
        // file that is not finite evaluates nothing.
        if (!std::isfinite(len))
            continue;
        int sections = 0;
        while (sections < kMaxSectionsPerGirderModel && sectionWithin(sections, len))
            ++sections;
        if (sections == 0)
            continue;

        BeamShape shape = beamShapeOf(md.model, md.segmentLength, overhang);
        if (shape.shape == BoundShape::OverhangingBeam)
            shape.far = md.far;
        else if (md.far > 0.0)
            shape = {};
        SectionRun base{mi, &md, shape, overhang, 0, sections - 1};
        if (spread.any()) {
            for (int effect = 0; effect < 2; ++effect) {
                spreadPlus[effect].resize(static_cast<std::size_t>(sections));
                spreadMinus[effect].resize(static_cast<std::size_t>(sections));
                for (int xi = 0; xi < sections; ++xi) {
                    const double xs = sectionAt(xi, len);
                    GirderSpreadPart plus, minus;
                    if (spread.uniform != 0.0)
                        GirderSpreadWhereItAdds(md.model, md.segmentLength, overhang, md.far, lo, hi, xs, effect,
                                                spread.uniform, plus, minus);
                    if (spread.line != 0.0) {
                        GirderSpreadPart linePlus, lineMinus;
                        GirderPointWhereItAdds(md.model, md.segmentLength, overhang, md.far, lo, hi, xs, effect,
                                               spread.line, linePlus, lineMinus);
                        plus.value += linePlus.value;
                        minus.value += lineMinus.value;
                    }
                    spreadPlus[effect][static_cast<std::size_t>(xi)] = plus.value;
                    spreadMinus[effect][static_cast<std::size_t>(xi)] = minus.value;
                }
                spreadReach[effect].build(spreadPlus[effect], spreadMinus[effect]);
                base.spreadReach[effect] = &spreadReach[effect];
                base.spreadPlus[effect] = spreadPlus[effect].data();
                base.spreadMinus[effect] = spreadMinus[effect].data();
            }
        }
        const auto runOf = [&base](int first, int last) {
            SectionRun r = base;
            r.firstSection = first;
            r.lastSection = last;
            return r;
        };
        double t = md.travelStart;
        TravelRange first[kLoadTrainVariantCount];
        TravelRange later[kLoadTrainVariantCount];
        travelRanges(train, variants, crane, len, rangeStart, rangeEnd, t, first);
        travelRanges(train, variants, crane, len, rangeStart, rangeEnd, t, later);
        bool same = true;
        for (int v = 0; v < variants; ++v)
            same = same && first[v].from == later[v].from && first[v].to == later[v].to;
        if (same || sections == 1) {
            search.run(runOf(0, sections - 1), first, lo, hi);
        } else {
            search.run(runOf(0, 0), first, lo, hi);
            search.run(runOf(1, sections - 1), later, lo, hi);
        }
    }
}
