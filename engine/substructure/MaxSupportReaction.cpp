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
    const struct {
        int supportCount;
        const double* elements;
        const double* modelStart;
    } line{girders.model.supportCount, girders.model.element, girders.modelStart};
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    const double trainLength = train.variant[0].totalLength;

    double x0 = rangeStart;
    double xEnd = rangeEnd + trainLength + 0.01;
    if (IsCraneLoadKind(kind)) {
        GetTravelRangeAlong(rangeEnd - rangeStart, trainLength, &x0, &xEnd, rangeStart, rangeEnd);
        xEnd += 0.01;
    }
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;

    double numbers[kAlongKeyNumbers] = {rangeStart, rangeEnd, factor, x0, xEnd, step,
                                        static_cast<double>(method), static_cast<double>(variants),
                                        static_cast<double>(line.supportCount), trainLength};
    std::copy_n(girders.model.element, kSegmentListCapacity, numbers + 10);
    std::copy_n(girders.modelStart, 3, numbers + 10 + kSegmentListCapacity);
    const SMaxSupportReaction before = result;
    if (const AlongSearchMemo* memo = findAlongSearch(numbers, train, before)) {
        result = memo->after;
        return;
    }

    // Pieces of the evaluation in progress; copied out only when it wins.
    // Each piece is kept as it stands on the girder line and clipped to the
    // support's beam model only then.
    double positions[kMaxSupportLoads], lengths[kMaxSupportLoads], q1s[kMaxSupportLoads], q2s[kMaxSupportLoads],
        reactions[kMaxSupportLoads];
    double onLine[kMaxSupportLoads][4];
    // A piece outside a support's beam model gives it no reaction.
    bool reachKnown[3] = {};
    double reachFrom[3] = {}, reachTo[3] = {};
    SupportReactionModel models[3];
    for (int s = 0; s < line.supportCount; ++s) {
        reachKnown[s] = SupportReactionReach(method, s, line.supportCount, line.elements, reachFrom[s], reachTo[s]);
        models[s] = PrepareSupportReaction(method, s, line.supportCount, line.elements);
    }

    double best = 0.0;
    // One entry of the walk: position x, variant v, support line s.
    auto evaluate = [&](double x, int v, int s) {
        const SLoadTrainVariant& var = train.variant[v];
        const int count = std::clamp(static_cast<int>(var.count), 0, kLoadTrainCapacity);
        double sum = 0.0;
        int listed = 0;
        for (int i = count - 1; i >= 0; --i) {
            const double e = x - var.position[i];
            const double a = e - var.length[i];
            if (!(e >= rangeStart && a <= rangeEnd))
                continue;
            double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
            if (!ClipLoadToSegment(a, var.length[i], e, var.q1[i], var.q2[i], rangeStart, rangeEnd, cx, cl, cqa,
                                   cqb))
                continue;
            if (reachKnown[s] && (cx + cl < reachFrom[s] - kReachMargin || cx > reachTo[s] + kReachMargin))
                continue;
            const double r = SupportReactionOf(models[s], cx, cl, cqa, cqb);
            // A load that lifts this support is ignored, not subtracted.
            if (!(r > 0.0))
                continue;
            sum += r;
            if (listed < kMaxSupportLoads) {
                onLine[listed][0] = cx;
                onLine[listed][1] = cl;
                onLine[listed][2] = cqa;
                onLine[listed][3] = cqb;
                reactions[listed] = r;
                ++listed;
            }
        }
        // Equal sums: the later position, variant or support line wins.
        if (!(std::fabs(best) < std::fabs(sum) + kTolerance))
            return;
        best = sum;
        result.loadCount = listed;
        result.supportIndex = s;
        result.totalReaction = sum;
        result.factoredReaction = sum * factor;
        // The case of support s does not depend on the load.
        result.supportCase = models[s].supportCase;
        for (int k = 0; k < listed; ++k) {
            double px = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0;
            SupportReactionClip(models[s], onLine[k][0], onLine[k][1], onLine[k][2], onLine[k][3], px, pl, pqa, pqb);
            positions[k] = px + line.modelStart[s];
            lengths[k] = pl;
            q1s[k] = pqa;
            q2s[k] = pqb;
        }
        std::fill_n(result.positions, kMaxSupportLoads, 0.0);
        std::fill_n(result.lengths, kMaxSupportLoads, 0.0);
        std::fill_n(result.q1, kMaxSupportLoads, 0.0);
        std::fill_n(result.q2, kMaxSupportLoads, 0.0);
        std::fill_n(result.reactions, kMaxSupportLoads, 0.0);
        std::copy_n(positions, listed, result.positions);
        std::copy_n(lengths, listed, result.lengths);
        std::copy_n(q1s, listed, result.q1);
        std::copy_n(q2s, listed, result.q2);
        std::copy_n(reactions, listed, result.reactions);
    };

    // Runs of positions: each load's reaction through the loading range
    // follows the support's influence line cut to the range
    // (ReactionVariation), so over a run it stays within half its variation
    // about the mean of its end values; the sum takes its positive part.
    ReactionInfluence influence[3];
    bool bounded = true;
    for (int s = 0; s < line.supportCount; ++s) {
        influence[s] =
            AnalyseReactionInfluence(models[s], method, s, line.supportCount, line.elements, rangeStart, rangeEnd);
        bounded = bounded && reachKnown[s] && influence[s].known;
    }
    auto reactionAt = [&](const SLoadTrainVariant& var, int i, int s, double a) {
        double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
        const double e = a + var.length[i];
        if (!ClipLoadToSegment(a, var.length[i], e, var.q1[i], var.q2[i], rangeStart, rangeEnd, cx, cl, cqa, cqb))
            return 0.0;
        if (cx + cl < reachFrom[s] - kReachMargin || cx > reachTo[s] + kReachMargin)
            return 0.0;
        return SupportReactionOf(models[s], cx, cl, cqa, cqb);
    };
    auto runBound = [&](int v, int s, double xa, double xb) {
        const SLoadTrainVariant& var = train.variant[v];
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
            if (eb < rangeStart || aa > rangeEnd)
                continue;
            if (eb + 1e-6 < reachFrom[s] - kReachMargin || aa - 1e-6 > reachTo[s] + kReachMargin)
                continue;
            const double ra = reactionAt(var, i, s, aa);
            const double rb = reactionAt(var, i, s, ab);
            const double variation = ReactionVariationBound(influence[s], aa, ab, len, var.q1[i], var.q2[i]);
            bound += std::max(0.0, 0.5 * (ra + rb + variation));
            size += std::fabs(ra) + std::fabs(rb) + variation +
                    ReactionMagnitudeBound(influence[s], len, var.q1[i], var.q2[i]);
        }
        return bound + 1e-9 * size + 1e-12;
    };
    // A later sum within 1e-10 wins: an entry whose bound stays 1e-10 below
    // the best value at its turn could not be kept.
    auto walkRun = [&](auto& self, const double* fronts, int count) -> void {
        double bounds[kLoadTrainVariantCount][3];
        bool skipAll = true;
        for (int v = 0; v < variants; ++v) {
            for (int s = 0; s < line.supportCount; ++s) {
                bounds[v][s] = bounded && count > 1 ? runBound(v, s, fronts[0], fronts[count - 1]) : INFINITY;
                skipAll = skipAll && bounds[v][s] + kTolerance <= best;
            }
        }
        if (skipAll)
            return;
        if (bounded &&
            SplitRunInQuarters(fronts, count, [&](const double* f, int n) { self(self, f, n); }))
            return;
        for (int i = 0; i < count; ++i)
            for (int v = 0; v < variants; ++v)
                for (int s = 0; s < line.supportCount; ++s)
                    if (!(bounds[v][s] + kTolerance <= best))
                        evaluate(fronts[i], v, s);
    };
    WalkFrontsInRuns(x0, xEnd, step, [&](const double* fronts, int count) { walkRun(walkRun, fronts, count); });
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
