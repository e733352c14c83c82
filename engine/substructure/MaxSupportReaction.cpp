#include "engine/substructure/MaxSupportReaction.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/ReactionVariation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The girder-support and the intermediate-pile checks search the same
// trains along the same girder line, case by case. A search reads nothing
// but its train, the numbers below and the record it starts from, so one
// made before with all of them equal is handed out again.
constexpr int kAlongKeyNumbers = 10 + kSegmentListCapacity + 3;

struct AlongSearchMemo {
    double numbers[kAlongKeyNumbers];
    SLoadTrain train;
    SMaxSupportReaction before;
    SMaxSupportReaction after;
};

// Room for every case of both checks.
constexpr std::size_t kAlongMemoSize = 48;

struct AlongMemoRing {
    std::vector<AlongSearchMemo> entries;
    std::size_t next = 0;
};

AlongMemoRing& alongMemo() {
    thread_local AlongMemoRing ring;
    return ring;
}

const AlongSearchMemo* findAlongSearch(const double* numbers, const SLoadTrain& train,
                                       const SMaxSupportReaction& before) {
    for (const AlongSearchMemo& memo : alongMemo().entries) {
        if (std::memcmp(memo.numbers, numbers, sizeof memo.numbers) == 0 &&
            std::memcmp(&memo.before, &before, sizeof before) == 0 &&
            std::memcmp(&memo.train, &train, sizeof train) == 0)
            return &memo;
    }
    return nullptr;
}

void keepAlongSearch(const double* numbers, const SLoadTrain& train, const SMaxSupportReaction& before,
                     const SMaxSupportReaction& after) {
    AlongMemoRing& ring = alongMemo();
    if (ring.entries.size() < kAlongMemoSize)
        ring.entries.emplace_back();
    else
        ring.next %= kAlongMemoSize;
    AlongSearchMemo& memo = ring.entries.size() < kAlongMemoSize ? ring.entries.back() : ring.entries[ring.next++];
    std::memcpy(memo.numbers, numbers, sizeof memo.numbers);
    memo.train = train;
    memo.before = before;
    memo.after = after;
}

// One search along the girders for the largest reaction of a support line:
// every position, variant and support line of the walk, runs of positions
// passed over where their bound cannot win.
class AlongSearch {
public:
    AlongSearch(const SLoadTrain& train, SMaxSupportReaction& result, const AlongGirdersLine& girders, int method,
                double rangeStart, double rangeEnd, int variants, double factor);
    void walk(double x0, double xEnd, double step);

private:
    void evaluate(double x, int v, int s);
    void keep(double sum, int listed, int s);
    double reactionAt(const SLoadTrainVariant& var, int i, int s, double a) const;
    double runBound(int v, int s, double xa, double xb) const;
    void walkRun(const double* fronts, int count);

    const SLoadTrain& m_train;
    SMaxSupportReaction& m_result;
    const int m_supportCount;
    const double* m_elements;
    const double* m_modelStart;
    const double m_rangeStart;
    const double m_rangeEnd;
    const int m_variants;
    const double m_factor;

    // A piece outside a support's beam model gives it no reaction.
    bool m_reachKnown[3] = {};
    double m_reachFrom[3] = {}, m_reachTo[3] = {};
    SupportReactionModel m_models[3];
    // Runs of positions: each load's reaction through the loading range
    // follows the support's influence line cut to the range
    // (ReactionVariation), so over a run it stays within half its variation
    // about the mean of its end values; the sum takes its positive part.
    ReactionInfluence m_influence[3];
    bool m_bounded = true;

    double m_best = 0.0;
    // The pieces of the evaluation in progress, as they stand on the girder
    // line (clipped to the support's beam model only when they win), and
    // their reactions.
    double m_onLine[kMaxSupportLoads][4] = {};
    double m_reactions[kMaxSupportLoads] = {};
};

AlongSearch::AlongSearch(const SLoadTrain& train, SMaxSupportReaction& result, const AlongGirdersLine& girders,
                         int method, double rangeStart, double rangeEnd, int variants, double factor)
    : m_train(train), m_result(result), m_supportCount(girders.model.supportCount),
      m_elements(girders.model.element), m_modelStart(girders.modelStart), m_rangeStart(rangeStart),
      m_rangeEnd(rangeEnd), m_variants(variants), m_factor(factor) {
    for (int s = 0; s < m_supportCount; ++s) {
        m_reachKnown[s] = SupportReactionReach(method, s, m_supportCount, m_elements, m_reachFrom[s], m_reachTo[s]);
        m_models[s] = PrepareSupportReaction(method, s, m_supportCount, m_elements);
    }
    for (int s = 0; s < m_supportCount; ++s) {
        m_influence[s] =
            AnalyseReactionInfluence(m_models[s], method, s, m_supportCount, m_elements, rangeStart, rangeEnd);
        m_bounded = m_bounded && m_reachKnown[s] && m_influence[s].known;
    }
}

// One entry of the walk: position x, variant v, support line s.
void AlongSearch::evaluate(double x, int v, int s) {
    const SLoadTrainVariant& var = m_train.variant[v];
    const int count = std::clamp(static_cast<int>(var.count), 0, kLoadTrainCapacity);
    double sum = 0.0;
    int listed = 0;
    for (int i = count - 1; i >= 0; --i) {
        const double e = x - var.position[i];
        const double a = e - var.length[i];
        if (IsLoadOnRange(m_rangeStart, m_rangeEnd, a, e) == 0)
            continue;
        double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
        if (!ClipTrainEntry(var, i, a, e, m_rangeStart, m_rangeEnd, cx, cl, cqa, cqb))
            continue;
        if (m_reachKnown[s] && (cx + cl < m_reachFrom[s] - kReachMargin || cx > m_reachTo[s] + kReachMargin))
            continue;
        const double r = SupportReactionOf(m_models[s], cx, cl, cqa, cqb);
        // A load that lifts this support is ignored, not subtracted.
        if (!(r > 0.0))
            continue;
        sum += r;
        if (listed < kMaxSupportLoads) {
            m_onLine[listed][0] = cx;
            m_onLine[listed][1] = cl;
            m_onLine[listed][2] = cqa;
            m_onLine[listed][3] = cqb;
            m_reactions[listed] = r;
            ++listed;
        }
    }
    // Equal sums: the later position, variant or support line wins.
    if (!(std::fabs(m_best) < std::fabs(sum) + kTolerance))
        return;
    keep(sum, listed, s);
}

// The evaluation in progress into the result, its pieces clipped to the
// support's beam model.
void AlongSearch::keep(double sum, int listed, int s) {
    SMaxSupportReaction& result = m_result;
    m_best = sum;
    result.loadCount = listed;
    result.supportIndex = s;
    result.totalReaction = sum;
    result.factoredReaction = sum * m_factor;
    // The case of support s does not depend on the load.
    result.supportCase = m_models[s].supportCase;
    std::fill_n(result.positions, kMaxSupportLoads, 0.0);
    std::fill_n(result.lengths, kMaxSupportLoads, 0.0);
    std::fill_n(result.q1, kMaxSupportLoads, 0.0);
    std::fill_n(result.q2, kMaxSupportLoads, 0.0);
    std::fill_n(result.reactions, kMaxSupportLoads, 0.0);
    for (int k = 0; k < listed; ++k) {
        double px = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0;
        SupportReactionClip(m_models[s], m_onLine[k][0], m_onLine[k][1], m_onLine[k][2], m_onLine[k][3], px, pl, pqa,
                            pqb);
        result.positions[k] = px + m_modelStart[s];
        result.lengths[k] = pl;
        result.q1[k] = pqa;
        result.q2[k] = pqb;
    }
    std::copy_n(m_reactions, listed, result.reactions);
}

double AlongSearch::reactionAt(const SLoadTrainVariant& var, int i, int s, double a) const {
    double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
    const double e = a + var.length[i];
    if (!ClipTrainEntry(var, i, a, e, m_rangeStart, m_rangeEnd, cx, cl, cqa, cqb))
        return 0.0;
    if (cx + cl < m_reachFrom[s] - kReachMargin || cx > m_reachTo[s] + kReachMargin)
        return 0.0;
    return SupportReactionOf(m_models[s], cx, cl, cqa, cqb);
}

double AlongSearch::runBound(int v, int s, double xa, double xb) const {
    const SLoadTrainVariant& var = m_train.variant[v];
    const int count = std::clamp(static_cast<int>(var.count), 0, kLoadTrainCapacity);
    double bound = 0.0, size = 0.0;
    for (int i = count - 1; i >= 0; --i) {
        const double len = var.length[i];
        const double ea = xa - var.position[i];
        const double eb = xb - var.position[i];
        const double aa = ea - len;
        const double ab = eb - len;
        // Out of the range all the run (the test is one interval of
        // starts), or out of the support's reach: no reaction.
        if (IsLoadOnRange(m_rangeStart, m_rangeEnd, aa, eb) == 0)
            continue;
        if (eb + 1e-6 < m_reachFrom[s] - kReachMargin || aa - 1e-6 > m_reachTo[s] + kReachMargin)
            continue;
        const double ra = reactionAt(var, i, s, aa);
        const double rb = reactionAt(var, i, s, ab);
        const TrainEntryEnds q = TrainEntryEndsOf(var, i);
        const double variation = ReactionVariationBound(m_influence[s], aa, ab, len, q.qStart, q.qEnd);
        bound += std::max(0.0, 0.5 * (ra + rb + variation));
        size += std::fabs(ra) + std::fabs(rb) + variation +
                ReactionMagnitudeBound(m_influence[s], len, q.qStart, q.qEnd);
    }
    return bound + 1e-9 * size + 1e-12;
}

// A later sum within 1e-10 wins: an entry whose bound stays 1e-10 below the
// best value at its turn could not be kept.
void AlongSearch::walkRun(const double* fronts, int count) {
    double bounds[kLoadTrainVariantCount][3];
    bool skipAll = true;
    for (int v = 0; v < m_variants; ++v) {
        for (int s = 0; s < m_supportCount; ++s) {
            bounds[v][s] = m_bounded && count > 1 ? runBound(v, s, fronts[0], fronts[count - 1]) : INFINITY;
            skipAll = skipAll && bounds[v][s] + kTolerance <= m_best;
        }
    }
    if (skipAll)
        return;
    if (m_bounded && SplitRunInQuarters(fronts, count, [this](const double* f, int n) { walkRun(f, n); }))
        return;
    for (int i = 0; i < count; ++i)
        for (int v = 0; v < m_variants; ++v)
            for (int s = 0; s < m_supportCount; ++s)
                if (!(bounds[v][s] + kTolerance <= m_best))
                    evaluate(fronts[i], v, s);
}

void AlongSearch::walk(double x0, double xEnd, double step) {
    WalkFrontsInRuns(x0, xEnd, step, [this](const double* fronts, int count) { walkRun(fronts, count); });
}

} // namespace

void ForgetAlongSearches() {
    AlongMemoRing& ring = alongMemo();
    ring.entries.clear();
    ring.next = 0;
}

void CalcMaxSupportReaction(const SLoadTrain& train, SMaxSupportReaction& result, double rangeStart,
                            double rangeEnd, int variantCount, double factor, int calc, int kind) {
    const int method = IsCantileverPlusSimpleBeam(0);
    const AlongGirdersLine girders = AlongGirdersLineOf(calc);
    std::copy_n(girders.spanPresent, 4, result.spanPresent);
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    const double trainLength = train.variant[0].totalLength;

    double x0 = rangeStart;
    double xEnd = rangeEnd + trainLength + 0.01;
    if (IsCraneLoadKind(kind))
        GetTravelRangeAlong(rangeEnd - rangeStart, trainLength, &x0, &xEnd, rangeStart, rangeEnd);
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;

    double numbers[kAlongKeyNumbers] = {rangeStart, rangeEnd, factor, x0, xEnd, step,
                                        static_cast<double>(method), static_cast<double>(variants),
                                        static_cast<double>(girders.model.supportCount), trainLength};
    std::copy_n(girders.model.element, kSegmentListCapacity, numbers + 10);
    std::copy_n(girders.modelStart, 3, numbers + 10 + kSegmentListCapacity);
    const SMaxSupportReaction before = result;
    if (const AlongSearchMemo* memo = findAlongSearch(numbers, train, before)) {
        result = memo->after;
        return;
    }
    AlongSearch search(train, result, girders, method, rangeStart, rangeEnd, variants, factor);
    search.walk(x0, xEnd, step);
    keepAlongSearch(numbers, train, before, result);
}

bool UpdateLargerLoadSum(double* best, const double shares[]) {
    const int count = ShapeGirderCount();
    double sum = 0.0;
    for (int g = 0; g < count; ++g)
        sum += shares[g];
    if (std::fabs(*best + kTolerance) < std::fabs(sum)) {
        *best = sum;
        return true;
    }
    return false;
}
