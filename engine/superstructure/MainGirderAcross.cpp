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

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSimpleSpansMethod = 1;             // each span simple, overhangs as cantilevers

bool s_plainWalk = false;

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

    SGirderAcrossResult current;
    // The search keeps each piece as the zone clips it and clips it to the
    // girder's beam model only when its position wins; the plain walk clips
    // it at once.
    double inZone[kGirderPieceCapacity][4];
    double best = 0.0;
    for (int g = 0; g < girders; ++g) {
        const double zoneStart = g_ShapeData.girderPos[g] - spacings[g];
        const double w = spacings[g] + spacings[g + 1];
        const double lo = std::max(zoneStart, rangeStart);
        const double hi = std::min(zoneStart + w, rangeEnd);
        if (hi < -kTolerance || hi + kTolerance < lo)
            continue;
        const SupportReactionModel beam = PrepareSupportReaction(kSimpleSpansMethod, g, girders, spacings);
        double start = zoneStart;
        for (int v = 0; v < variants; ++v) {
            const SLoadTrainVariant& tv = train.variant[v];
            const int loads = std::clamp<int>(tv.count, 0, kLoadTrainCapacity);
            double end = 0.0;
            if (crane)
                GetTravelRangeAcross(w, tv.totalLength, &start, &end, rangeStart, rangeEnd);
            else
                end = zoneStart + w + tv.totalLength;
            int visited = 0;
            for (double x = start; x <= end && visited < kMaxTrainPositions; x += step, ++visited) {
                double sum = 0.0;
                int n = 0;
                for (int j = loads - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
                    const double len = tv.length[j];
                    const double p = x - (tv.position[j] + len);
                    // The clip below turns away a load that ends before the
                    // zone or starts after it; the same test first spares the
                    // other calls for the many loads of a long train that are
                    // nowhere near this girder.
                    if (p + len + kTolerance < lo || hi < p - kTolerance)
                        continue;
                    if (IsEitherEndWithin(rangeStart - zoneStart, rangeEnd, p, p + len) != 1)
                        continue;
                    double qa = 0.0;
                    double qb = 0.0;
                    if (std::fabs(len) < kTolerance) {
                        qa = tv.q1[j];
                    } else {
                        qa = tv.q2[j];
                        qb = tv.q1[j];
                    }
                    double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
                    if (ClipLoadToSegment(p, len, p + len, qa, qb, lo, hi, cs, cl, cqa, cqb) != 1)
                        continue;
                    double ps = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0, r = 0.0;
                    if (s_plainWalk)
                        CalcSupportReaction(kSimpleSpansMethod, g, girders, spacings, cs, cl, cqa, cqb, ps, pl, pqa,
                                            pqb, r);
                    else
                        r = SupportReactionOf(beam, cs, cl, cqa, cqb);
                    if (!(r > kTolerance))
                        continue;
                    sum += r;
                    current.start[n] = ps;
                    current.length[n] = pl;
                    current.qStart[n] = pqa;
                    current.qEnd[n] = pqb;
                    current.reaction[n] = r;
                    inZone[n][0] = cs;
                    inZone[n][1] = cl;
                    inZone[n][2] = cqa;
                    inZone[n][3] = cqb;
                    ++n;
                }
                if (std::fabs(sum) > std::fabs(best) + kTolerance) {
                    best = sum;
                    result.girder = g;
                    result.count = n;
                    for (int i = 0; i < n && !s_plainWalk; ++i)
                        SupportReactionClip(beam, inZone[i][0], inZone[i][1], inZone[i][2], inZone[i][3],
                                            current.start[i], current.length[i], current.qStart[i],
                                            current.qEnd[i]);
                    for (int i = 0; i < kGirderPieceCapacity; ++i) {
                        const bool used = i < n;
                        result.start[i] = used ? current.start[i] : 0.0;
                        result.length[i] = used ? current.length[i] : 0.0;
                        result.qStart[i] = used ? current.qStart[i] : 0.0;
                        result.qEnd[i] = used ? current.qEnd[i] : 0.0;
                        result.reaction[i] = used ? current.reaction[i] : 0.0;
                    }
                }
            }
        }
    }
}

void SetGirderAcrossPlainWalkForTesting(bool plain) { s_plainWalk = plain; }
