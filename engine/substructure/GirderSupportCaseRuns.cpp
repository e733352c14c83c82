#include "engine/substructure/GirderSupportCaseSweep.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>

namespace girder_support {

// A run of positions can be passed over when no position of it can be
// accepted: every load of every variant that can stand inside the window
// somewhere in the run is bounded on every girder by its envelope over the
// run, the girders' shares by their sums, their loads on the beam by the
// dead load plus the share times what a share becomes (m_loadPerShare), and
// the walk by its bound. Needs every number of the train finite, and a
// bounded reaction of every girder.
void CaseSweep::setUpRuns() {
    m_runsBounded = false;
    if (m_plain || m_girderCount <= 0)
        return;
    for (int g = 0; g < m_girderCount; ++g) {
        if (!m_reachKnown[g] ||
            !m_envelopes[g].prepare(m_reactionModels[g], m_reachFrom[g], m_reachTo[g], m_girderCount, m_spacings))
            return;
    }
    for (int v = 0; v < m_variants; ++v) {
        const SLoadTrainVariant& train = m_train.variant[v];
        const int count = std::clamp(static_cast<int>(train.count), 0, kLoadTrainCapacity);
        for (int i = 0; i < count; ++i) {
            if (!std::isfinite(train.position[i]) || !std::isfinite(train.length[i]) ||
                !std::isfinite(train.q1[i]) || !std::isfinite(train.q2[i]))
                return;
        }
    }
    // A girder's reaction is its share over the governing share times the
    // live reaction, which is the governing value (the governing share, or
    // 0.8 of it) times liveScale at most; impact and rounding on top.
    for (int e = 0; e < kEffectCount; ++e) {
        m_loadPerShare[e] = std::fabs(m_scale) * liveScale(e) * (1.0 + std::fabs(m_impact)) * (1.0 + kRunSlack);
        if (!std::isfinite(m_loadPerShare[e]))
            return;
    }
    for (int g = 0; g < m_girderCount; ++g) {
        if (!std::isfinite(m_dead[g]))
            return;
    }
    m_runsBounded = true;
}

// The live reaction per unit of the governing value, every term taken by
// its magnitude (liveReaction is that sum of terms times the value).
double CaseSweep::liveScale(int effect) const {
    switch (m_kind) {
    case kTruckTravel:
        return std::fabs(m_direction == 0 ? m_sumReaction : m_sumInfluence);
    case kTruckWork:
        // With a corner the shares are the girders' reactions themselves
        // (the floats' loads across are those of their corner along).
        return m_corner != nullptr ? 1.0 : std::fabs(QuotientOrZero(m_sumReaction, m_f.floatPressure));
    case kLLoadOld: {
        // The line load once, the uniform load over every piece along.
        double pieces = 0.0;
        for (int j = 0; j < m_alongCount; ++j)
            pieces += std::fabs(m_along.q1[j] * QuotientOrZero(m_along.reactions[j], m_along.q1[j]));
        return 1.0 + std::fabs(QuotientOrZero(m_f.uniformLoad, m_f.lineLoad)) * pieces * (1.0 + 1e-12);
    }
    case kLLoadA:
    case kLLoadB:
        return std::fabs(m_mainInfluence * m_share[effect]) + std::fabs(m_eta * m_f.lSecond);
    default:
        return std::fabs(m_sumReaction);
    }
}

// Each girder's bound of its share over positions first to last, every
// variant: the loads that can stand inside the window somewhere in the run,
// each by its envelope.
void CaseSweep::runShares(int first, int last, double* shares) const {
    const double xa = m_places[first];
    const double xb = m_places[last];
    for (int g = 0; g < m_girderCount; ++g)
        shares[g] = 0.0;
    for (int v = 0; v < m_variants; ++v) {
        const SLoadTrainVariant& train = m_train.variant[v];
        const int count = std::clamp(static_cast<int>(train.count), 0, kLoadTrainCapacity);
        double sums[kMaxGirders] = {};
        for (int i = 0; i < count; ++i) {
            const double length = train.length[i];
            const double q = std::max(std::fabs(train.q1[i]), std::fabs(train.q2[i]));
            const double s0 = xa - train.position[i] - length - kRunPad;
            const double s1 = xb - train.position[i] - length + kRunPad;
            const bool point = !(length > kTolerance);
            // The formulas' own rounding, far below this even where an
            // overhang's reaction is a difference of two large ones.
            const double rounding = 1e-7 * q * (1.0 + std::fabs(length));
            for (int g = 0; g < m_girderCount; ++g) {
                const ReactionEnvelope& envelope = m_envelopes[g];
                if (s1 + length < envelope.from() - kReachMargin || s0 > envelope.to() + kReachMargin)
                    continue;
                sums[g] += q * (point ? envelope.peak(s0, s1) : envelope.integral(s0, s1 + length)) + rounding;
            }
        }
        for (int g = 0; g < m_girderCount; ++g)
            shares[g] = std::max(shares[g], sums[g]);
    }
}

// Bounds of the girders' loads on the beam over a run, from its shares.
void CaseSweep::runLoads(int effect, const double* shares, double* loads) const {
    const int source = m_perEffectLive ? effect : 0;
    for (int g = 0; g < m_girderCount; ++g)
        loads[g] = (std::fabs(m_dead[g]) + m_loadPerShare[source] * shares[g]) * (1.0 + kRunSlack);
}

bool CaseSweep::runCannotWin(int first, int last) const {
    double shares[kMaxGirders] = {};
    runShares(first, last, shares);
    const int firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    double loads[kMaxGirders] = {};
    for (int e = firstEffect; e < kEffectCount; ++e) {
        runLoads(e, shares, loads);
        if (!beamWalkCannotWin(e, loads, false))
            return false;
    }
    return true;
}

// Whether every position from first to last gives the effect at most limit.
bool CaseSweep::runAtMost(int effect, int first, int last, double limit) const {
    double shares[kMaxGirders] = {};
    double loads[kMaxGirders] = {};
    runShares(first, last, shares);
    runLoads(effect, shares, loads);
    return m_beam[effect].reachUpTo(loads, limit) <= limit;
}

// The governing girder as the positions of a passed run would have left it:
// that of the last position (and variant) with a candidate above the
// tolerance, else the one before the run.
void CaseSweep::restoreGoverning(int first, int last) {
    for (int n = last; n >= first; --n) {
        for (int v = m_variants - 1; v >= 0; --v) {
            if (sharesAt(m_places[n], v))
                return;
        }
    }
}

// The tie rules of accepts turn away a value whose magnitude is at most
// |best - tolerance| (the T-loads: whose magnitude plus the tolerance is at
// most |best|) and, once a position is taken and a heavier segment exists,
// below |best| by more than the band of the segments' tie; a bound of the walk that passes the same tests
// with the same arithmetic turns the walk's value away too. exact: the
// girders' loads themselves; else bounds of them (a run of positions), each
// load between 0 and its bound.
bool CaseSweep::beamWalkCannotWin(int effect, const double* loads, bool exact) const {
    if (m_plain)
        return false;
    const SupportBeamSweep& beam = m_beam[effect];
    const double best = m_best[effect];
    const bool tLoad = m_kind <= kTLoadB;
    const double limit = tLoad ? std::fabs(best) : std::fabs(best - kTolerance);
    const double taken = m_takenWeight[effect];
    const bool band = taken + kTolerance < m_heaviestWeight[effect] && taken != kNoneTaken;
    const double bandLimit = band ? std::fabs(best) - SegmentTieBand(best) : limit;
    // A reach above the limit it was asked for is no bound: one call with
    // the lowest limit decides every test.
    const double floor = m_floorOn ? m_floor[effect] : -HUGE_VAL;
    // A T-load's position whose list across is no longer than the one taken
    // last cannot win a tie (the list length known: no effect below its
    // floor), nor, with no heavier segment to turn to, a value in the band:
    // only a value above best by more than the tolerance wins.
    if (tLoad && exact && !band && m_listCount <= m_acceptedListLength && (!m_floorOn || allAboveFloor())) {
        const double above = std::fabs(best) + kTolerance;
        const double bound = beam.reach(loads, std::max(above, floor));
        return bound < floor || bound <= above;
    }
    // A T-load's position can be taken (won or tied) unless its value lies
    // the tolerance below best: the bound is asked for that, so that a value
    // at best (a flat moment the sweep meets again at later positions) stops
    // the search of sections at once. A reach above what it was asked for
    // is no bound.
    const double winsAbove = tLoad ? limit - kTolerance : limit;
    const double asked = std::max(std::min(winsAbove, bandLimit), floor);
    const double reach = exact ? beam.reach(loads, asked) : beam.reachUpTo(loads, asked);
    if (reach < floor)
        return true;
    if (band && !(reach < bandLimit))
        return false;
    if (tLoad && !(reach <= asked))
        return false;
    return tLoad ? reach + kTolerance <= limit : reach <= limit;
}

} // namespace girder_support
