// The load distribution across the girders: the deck is a beam on the main
// girders (each span simply supported), and the train of the loading
// direction is moved over each girder's influence zone to find the girder
// and position with the largest sum of reactions.
#include "engine/superstructure/MainGirderStages.h"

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

namespace {

constexpr int kSimpleSpansMethod = 1;             // each span simple, overhangs as cantilevers

// The walk of one girder and variant: the first position whose sum of
// reactions is strictly larger (by 1e-10) than the best before it wins.
class GirderSweep {
public:
    GirderSweep(const SLoadTrainVariant& train, int girder, int girders, const double* spacings, double lo,
                double hi, double rangeStart, double rangeEnd, SGirderAcrossResult& result, double& best)
        : m_train(train), m_girder(girder), m_lo(lo), m_hi(hi), m_rangeStart(rangeStart), m_rangeEnd(rangeEnd),
          m_result(result), m_best(best) {
        m_loads = std::clamp<int>(train.count, 0, kLoadTrainCapacity);
        m_beam = PrepareSupportReaction(kSimpleSpansMethod, girder, girders, spacings);
        m_influence = AnalyseReactionInfluence(m_beam, kSimpleSpansMethod, girder, girders, spacings, lo, hi);
    }

    void walk(double start, double end, double step) {
        WalkFrontsInRuns(start, end, step, [this](const double* fronts, int count) { walkRun(fronts, count); });
    }

private:
    // A run whose bound cannot beat the best value is skipped; the best
    // value only rises, and ties go to the earlier position.
    void walkRun(const double* fronts, int count) {
        if (m_influence.known && count > 1) {
            if (runBound(fronts[0], fronts[count - 1]) <= std::fabs(m_best) + kTolerance)
                return;
            if (SplitRunInQuarters(fronts, count, [this](const double* f, int n) { walkRun(f, n); }))
                return;
        }
        for (int i = 0; i < count; ++i)
            evaluate(fronts[i]);
    }

    // The load's start at front x and whether it acts on the girder's zone.
    double loadStart(double x, int j) const { return x - (m_train.position[j] + m_train.length[j]); }
    bool nearZone(double p, double len) const { return !(p + len + kTolerance < m_lo || m_hi < p - kTolerance); }
    // A load that meets the loading range acts on its part within it (the
    // clip below), also when it reaches beyond both ends: a crane track
    // wider than the zone bears on all of it.
    bool inRange(double p, double len) const { return IsLoadOnRange(m_rangeStart, m_rangeEnd, p, p + len) == 1; }

    // Load j clipped to the zone; false when the clip takes nothing.
    bool clipToZone(int j, double p, double& cs, double& cl, double& cqa, double& cqb) const {
        return ClipTrainEntry(m_train, j, p, p + m_train.length[j], m_lo, m_hi, cs, cl, cqa, cqb);
    }

    // The reaction on the girder of load j starting at p, range test aside.
    double reactionAt(int j, double p) const {
        if (!nearZone(p, m_train.length[j]))
            return 0.0;
        double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
        if (!clipToZone(j, p, cs, cl, cqa, cqb))
            return 0.0;
        return SupportReactionOf(m_beam, cs, cl, cqa, cqb);
    }

    // An upper bound of the sum at every front from xa to xb: the sum takes a
    // load's reaction only where it exceeds 1e-10, so each load adds at most
    // the positive part of its largest reaction over the run, which lies
    // within half its variation about the mean of its end values.
    double runBound(double xa, double xb) const {
        double bound = 0.0, size = 0.0;
        for (int j = m_loads - 1; j >= 0; --j) {
            const double len = m_train.length[j];
            const double pa = loadStart(xa, j);
            const double pb = loadStart(xb, j);
            if (pb + len + kTolerance < m_lo || m_hi < pa - kTolerance)
                continue;
            // The range test changes only where an end of the load crosses
            // an end of the range; a load out of it all the run adds nothing.
            const double r0 = m_rangeStart - kTolerance;
            const double r1 = m_rangeEnd + kTolerance;
            const bool changes = (r0 >= pa - 1e-9 && r0 <= pb + 1e-9) || (r1 >= pa - 1e-9 && r1 <= pb + 1e-9) ||
                                 (r0 - len >= pa - 1e-9 && r0 - len <= pb + 1e-9) ||
                                 (r1 - len >= pa - 1e-9 && r1 - len <= pb + 1e-9);
            if (!changes && !inRange(pa, len))
                continue;
            const double ra = reactionAt(j, pa);
            const double rb = reactionAt(j, pb);
            const TrainEntryEnds q = TrainEntryEndsOf(m_train, j);
            const double variation = ReactionVariationBound(m_influence, pa, pb, len, q.qStart, q.qEnd);
            bound += std::max(0.0, 0.5 * (ra + rb + variation));
            size += std::fabs(ra) + std::fabs(rb) + variation +
                    ReactionMagnitudeBound(m_influence, len, q.qStart, q.qEnd);
        }
        return bound + 1e-9 * size + 1e-12;
    }

    void evaluate(double x) {
        double sum = 0.0;
        int n = 0;
        for (int j = m_loads - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
            const double len = m_train.length[j];
            const double p = loadStart(x, j);
            // The clip below turns away a load that ends before the zone or
            // starts after it; the same test first spares the other calls for
            // the many loads of a long train that are nowhere near this girder.
            if (!nearZone(p, len) || !inRange(p, len))
                continue;
            double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
            if (!clipToZone(j, p, cs, cl, cqa, cqb))
                continue;
            const double r = SupportReactionOf(m_beam, cs, cl, cqa, cqb);
            if (!(r > kTolerance))
                continue;
            sum += r;
            m_current.reaction[n] = r;
            m_inZone[n][0] = cs;
            m_inZone[n][1] = cl;
            m_inZone[n][2] = cqa;
            m_inZone[n][3] = cqb;
            ++n;
        }
        if (!(std::fabs(sum) > std::fabs(m_best) + kTolerance))
            return;
        m_best = sum;
        m_result.girder = m_girder;
        m_result.count = n;
        // Each piece is kept as the zone clips it and clipped to the girder's
        // beam model only when its position wins.
        for (int i = 0; i < n; ++i)
            SupportReactionClip(m_beam, m_inZone[i][0], m_inZone[i][1], m_inZone[i][2], m_inZone[i][3],
                                m_current.start[i], m_current.length[i], m_current.qStart[i], m_current.qEnd[i]);
        for (int i = 0; i < kGirderPieceCapacity; ++i) {
            const bool used = i < n;
            m_result.start[i] = used ? m_current.start[i] : 0.0;
            m_result.length[i] = used ? m_current.length[i] : 0.0;
            m_result.qStart[i] = used ? m_current.qStart[i] : 0.0;
            m_result.qEnd[i] = used ? m_current.qEnd[i] : 0.0;
            m_result.reaction[i] = used ? m_current.reaction[i] : 0.0;
        }
    }

    const SLoadTrainVariant& m_train;
    const int m_girder;
    const double m_lo, m_hi, m_rangeStart, m_rangeEnd;
    SGirderAcrossResult& m_result;
    double& m_best;
    int m_loads = 0;
    SupportReactionModel m_beam;
    ReactionInfluence m_influence;   // not known: every position is evaluated
    SGirderAcrossResult m_current;
    double m_inZone[kGirderPieceCapacity][4];
};

}  // namespace

void FindMaxGirderLoadAcross(const SLoadTrain& train, SGirderAcrossResult& result, double rangeStart,
                             double rangeEnd, int variantCount, int kind) {
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;
    const int girders = ShapeGirderCount();
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    const bool crane = IsCraneLoadKind(kind) == 1;
    double spacings[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);

    double best = 0.0;
    for (int g = 0; g < girders; ++g) {
        const double zoneStart = g_ShapeData.girderPos[g] - spacings[g];
        const double w = spacings[g] + spacings[g + 1];
        const double lo = std::max(zoneStart, rangeStart);
        const double hi = std::min(zoneStart + w, rangeEnd);
        if (hi < -kTolerance || hi + kTolerance < lo)
            continue;
        double start = zoneStart;
        for (int v = 0; v < variants; ++v) {
            const SLoadTrainVariant& tv = train.variant[v];
            double end = 0.0;
            if (crane)
                GetTravelRangeAcross(w, tv.totalLength, &start, &end, rangeStart, rangeEnd);
            else
                end = zoneStart + w + tv.totalLength;
            GirderSweep(tv, g, girders, spacings, lo, hi, rangeStart, rangeEnd, result, best)
                .walk(start, end, step);
        }
    }
}
