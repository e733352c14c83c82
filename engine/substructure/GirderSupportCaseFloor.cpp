#include "engine/substructure/GirderSupportCaseSweep.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace girder_support {

bool CaseSweep::allAboveFloor() const {
    for (int e = g_AllGirdersOnPiles ? 1 : 0; e < kEffectCount; ++e) {
        if (!m_aboveFloor[e])
            return false;
    }
    return true;
}

// The largest |sum of shares| of the positions from each one on, over
// their variants, summed as the tie rule sums them; false when a sum is not
// finite. Far cheaper than the walks: where the best value rises over the
// sweep, the sweep without the floor walks the beam at nearly every
// position.
bool CaseSweep::prepareTieFreeze() {
    const int total = static_cast<int>(m_places.size());
    m_largestSumFrom.assign(static_cast<std::size_t>(total) + 1, 0.0);
    // Past the position where every effect is surely above its floor no
    // position passed over can tie: its sum does not count (that position's
    // variants before the one probed do).
    int passedUntil = 0;
    for (int e = 0; e < kEffectCount; ++e) {
        if (m_floor[e] != -HUGE_VAL)
            passedUntil = std::max(passedUntil, m_aboveFloorBy[e] + 1);
    }
    for (int n = std::min(total, passedUntil) - 1; n >= 0; --n) {
        double largest = m_largestSumFrom[n + 1];
        for (int variant = 0; variant < m_variants; ++variant) {
            sharesAt(m_places[n], variant);
            double sum = 0.0;
            for (int g = 0; g < ShapeGirderCount(); ++g)
                sum += m_shares[g];
            if (!std::isfinite(sum))
                return false;
            largest = std::max(largest, std::fabs(sum));
        }
        m_largestSumFrom[n] = largest;
    }
    return true;
}

// Before position n of the sweep without the floor: once no position from
// n on can change the crane's load sum, what positions passed over could
// leave is read by nothing (the governing girder is kept as under the
// floor), so the rest of the sweep runs under the floor from the state the
// positions before left. An effect whose best value stands within the gap
// above its floor waits, as setUpFloor would.
void CaseSweep::floorOnceTiesFrozen(int n) {
    if (!(std::fabs(m_tieSum + kTolerance) >= m_largestSumFrom[static_cast<std::size_t>(n)]))
        return;
    for (int e = 0; e < kEffectCount; ++e) {
        if (m_floor[e] == -HUGE_VAL)
            continue;
        const double best = std::fabs(m_best[e]);
        if (best >= m_floor[e] && best < m_floor[e] + m_floorGap[e])
            return;
    }
    m_floorPending = false;
    m_tieFrozen = true;
    m_floorOn = true;
    for (int e = 0; e < kEffectCount; ++e)
        m_aboveFloor[e] = m_floor[e] == -HUGE_VAL || std::fabs(m_best[e]) >= m_floor[e];
}

// Whether no position from the one being evaluated on that can be passed
// over below a floor can change the crane's load sum as it now stands.
bool CaseSweep::tieSumHolds() const {
    const std::size_t n = static_cast<std::size_t>(m_at / std::max(m_variants, 1));
    return n >= m_largestSumFrom.size() || std::fabs(m_tieSum + kTolerance) >= m_largestSumFrom[n];
}

// The floor: the largest |value| of each effect at positions some way apart
// and near the best of them. The sweep's own value at that position is as
// large, so the effect's final value is at least that less the tolerance
// once per accepted position; what counts is which positions can be
// accepted. Below the floor lie positions that are only accepted before the
// sweep has met a value above it, and the first value above it is accepted
// whatever came before: its case overwrites theirs, and their best values no
// longer matter. Those positions are passed over. What they leave in the
// state both effects share (the list length, the crane's load sum) is read
// only by a tie; a tie that could read it ends the floor (see accepts), as
// does a value too near the floor to be told from one below it. Not for the
// working crane's corners, whose state passes from sweep to sweep.
bool CaseSweep::setUpFloor() {
    m_floorOn = false;
    m_floorFailed = false;
    m_floorFailedOnTie = false;
    m_floorMissEffect = -1;
    m_floorTieAt = -1;
    m_probedTop.clear();
    const int total = static_cast<int>(m_places.size());
    if (m_plain || !m_runsBounded || m_corner != nullptr || total <= kFloorProbeStride)
        return false;
    const int governing = m_governing;
    double top[kEffectCount] = {};
    int at[kEffectCount] = {-1, -1};
    for (int n = 0; n < total; n += kFloorProbeStride) {
        probe(n, top, at);
        // The largest values up to n: those of the probes passed over lie below.
        m_probedTop.push_back({n, {top[0], top[1]}});
    }
    const int found[kEffectCount] = {at[0], at[1]};
    for (const int centre : found)
        ProbeNear(total, centre, [&](int n) { probe(n, top, at); });
    m_governing = governing;

    bool any = false;
    for (int e = 0; e < kEffectCount; ++e) {
        m_floor[e] = -HUGE_VAL;
        m_floorGap[e] = 0.0;
        m_aboveFloor[e] = true;
        double floor = 0.0, gap = 0.0;
        if (!FloorUnder(top[e], &floor, &gap, kSegmentTieRelative))
            continue;
        const double best = std::fabs(m_best[e]);
        if (best >= floor && best < floor + gap)
            return false;
        m_floor[e] = floor;
        m_floorGap[e] = gap;
        m_aboveFloor[e] = best >= floor;
        any = true;
    }
    // The first probe of a value above an effect's floor and its gap: the
    // sweep under the floor is above it from there on at the latest.
    for (int e = 0; e < kEffectCount; ++e) {
        m_aboveFloorBy[e] = at[e] < 0 ? total : at[e];
        for (const ProbedTop& probed : m_probedTop) {
            if (probed.top[e] >= m_floor[e] + m_floorGap[e]) {
                m_aboveFloorBy[e] = std::min(m_aboveFloorBy[e], probed.position);
                break;
            }
        }
    }
    m_floorOn = any;
    return any;
}

// After a sweep that met a value within the effect's gap, with the state
// as before it: the effect's floor moves below that value, as setUpFloor
// sets one below a top. Any floor under the final value serves; only a
// value within a gap cannot be told from one below it. false (the floor
// stays off) where no floor fits below it or a best value carried in lies
// within a gap.
bool CaseSweep::floorBelowMiss(int effect, double missed) {
    return lowerFloor(effect, missed) && floorOnAgain();
}

// The effect's floor moved below value; false where none fits below it.
bool CaseSweep::lowerFloor(int effect, double value) {
    double floor = 0.0, gap = 0.0;
    if (!FloorUnder(value, &floor, &gap, kSegmentTieRelative) || !(floor < m_floor[effect]))
        return false;
    m_floor[effect] = floor;
    m_floorGap[effect] = gap;
    return true;
}

// The floors as they now stand turned on for a sweep again; false where a
// best value carried in lies within a gap.
bool CaseSweep::floorOnAgain() {
    for (int e = 0; e < kEffectCount; ++e) {
        const double best = std::fabs(m_best[e]);
        if (m_floor[e] != -HUGE_VAL && best >= m_floor[e] && best < m_floor[e] + m_floorGap[e])
            return false;
    }
    for (int e = 0; e < kEffectCount; ++e)
        m_aboveFloor[e] = m_floor[e] == -HUGE_VAL || std::fabs(m_best[e]) >= m_floor[e];
    m_floorOn = true;
    m_floorFailed = false;
    m_floorFailedOnTie = false;
    m_floorMissEffect = -1;
    return true;
}

// After a sweep that ended on a T-load's tie with effects below their
// floors (m_floorTieBelow), with the state as before it: each of those
// floors moves below the largest value probed before the tie's position,
// which the sweep then meets above the floor before it reaches the tie, so
// that the position taken last is one the sweep took. Any floor under the
// final value serves. false (the floor stays off) where no probe came before
// the tie, no floor fits below the value, or a best value carried in lies
// within a gap.
bool CaseSweep::floorBelowTie() {
    const int position = m_floorTieAt / std::max(m_variants, 1);
    m_floorTieAt = -1;
    const ProbedTop* before = nullptr;
    for (const ProbedTop& probed : m_probedTop) {
        if (probed.position >= position)
            break;
        before = &probed;
    }
    if (before == nullptr)
        return false;
    for (int e = 0; e < kEffectCount; ++e) {
        if (m_floorTieBelow[e] && m_floor[e] != -HUGE_VAL && !lowerFloor(e, before->top[e]))
            return false;
    }
    return floorOnAgain();
}

// The values of the position n's variants into top, where larger. Only a
// variant with a governing girder of its own counts: the loads of one
// without depend on the positions before.
void CaseSweep::probe(int n, double* top, int* at) {
    const int firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    BeamEvaluation probed;
    for (int variant = 0; variant < m_variants; ++variant) {
        if (!sharesAt(m_places[n], variant))
            continue;
        girderLoads();
        for (int e = firstEffect; e < kEffectCount; ++e) {
            const double* loads = m_total[m_perEffectLive ? e : 0];
            if (m_beam[e].reach(loads, top[e]) <= top[e])
                continue;
            double section = 0.0;
            const double value = std::fabs(m_beam[e].walk(loads, probed.element, probed.contributing,
                                                          probed.positions, probed.values, probed.forces, section));
            if (value > top[e]) {
                top[e] = value;
                at[e] = n;
            }
        }
    }
}

// Whether an effect evaluated before this one at the position, below its
// floor, surely takes it in the plain sweep: its value there beats every
// value of every position before it (bounded) by more than the tie's band
// and tolerance, so the position taken last is this one whatever came
// before. The position's shares and loads are worked out again afterwards.
bool CaseSweep::surelyTakenHere(int effect) {
    const int n = m_at / std::max(m_variants, 1);
    const int variant = m_at % std::max(m_variants, 1);
    for (int f = g_AllGirdersOnPiles ? 1 : 0; f < effect; ++f) {
        if (m_aboveFloor[f])
            continue;
        const int source = m_perEffectLive ? f : 0;
        BeamEvaluation& eval = m_evaluation[f];
        if (!eval.valid || std::memcmp(eval.loads, m_total[source], sizeof eval.loads) != 0) {
            std::memcpy(eval.loads, m_total[source], sizeof eval.loads);
            eval.value = m_beam[f].walk(eval.loads, eval.element, eval.contributing, eval.positions, eval.values,
                                        eval.forces, eval.section);
            eval.valid = true;
            eval.weight = kNotWorkedOut;
        }
        // Room for the band, the tolerance and the rounding of their tests.
        const double limit = std::fabs(eval.value) * (1.0 - 1e-8) - 4.0 * kTolerance;
        if (!std::isfinite(limit) || !(limit > std::fabs(m_best[f])))
            continue;
        const int governing = m_governing;
        const bool below = positionsAtMost(f, n, variant, limit);
        m_governing = governing;
        sharesAt(m_places[n], variant);
        girderLoads();
        if (below)
            return true;
    }
    return false;
}

// Whether every position before until, and that position's variants before
// variant, gives the effect at most limit: runs by their bounds, positions
// where those do not tell by the bound of their own loads.
bool CaseSweep::positionsAtMost(int effect, int until, int variant, double limit) {
    const auto positionAtMost = [&](int n, int v) {
        if (!sharesAt(m_places[n], v))
            return runAtMost(effect, n, n, limit);
        girderLoads();
        return m_beam[effect].reach(m_total[m_perEffectLive ? effect : 0], limit) <= limit;
    };
    int n = limit >= m_boundedBy[effect] ? std::min(m_boundedUntil[effect], until) : 0;
    while (n < until) {
        bool passed = false;
        for (const int length : kRunLengths) {
            const int end = std::min(until, n + length) - 1;
            if (runAtMost(effect, n, end, limit)) {
                n = end + 1;
                passed = true;
                break;
            }
        }
        if (passed)
            continue;
        for (int v = 0; v < m_variants; ++v) {
            if (!positionAtMost(n, v))
                return false;
        }
        ++n;
    }
    m_boundedUntil[effect] = until;
    m_boundedBy[effect] = limit;
    for (int v = 0; v < variant; ++v) {
        if (!positionAtMost(until, v))
            return false;
    }
    return true;
}

} // namespace girder_support
