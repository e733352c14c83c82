#include "engine/substructure/GirderSupportCases.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportCaseSweep.h"
#include "engine/substructure/GirderSupportFreeLoads.h"
#include "engine/substructure/GirderSupportPeaks.h"
#include "engine/substructure/ReactionEnvelope.h"
#include "engine/substructure/SupportCaseRows.h"
#include "engine/substructure/SupportCaseSweep.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/SupportBeamSweep.h"
#include "engine/superstructure/TLoadIncrease.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace girder_support {

CaseSweep::CaseSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner, bool walks)
    : SupportSweepBase(kCalc, call, corner, kGirderSupportCaseRules) {
    m_pileCount = ShapePileCount();
    m_impact = g_LiveLoadSettings[kCalc].impact[m_direction][m_kind];
    for (int g = 0; g < m_girderCount; ++g)
        m_dead[g] = g_GirderSupportDeadLoads.total[g];
    m_moment0p8 = m_kind == kTLoadOld && m_direction == 0;
    m_perEffectLive = m_kind == kLLoadA || m_kind == kLLoadB;
    setUpKind();
    setUpAlong();
    // A line the walk refuses gets no table: every walk runs and gives 0. So
    // does every walk on a line whose every girder stands on a pile. The
    // plain sweep walks the beam afresh and reads no table.
    m_lineRefused = m_girderCount > 0 && !m_plain;
    for (int e = 0; e < kEffectCount && !m_plain && walks; ++e) {
        if (m_beam[e].prepare(m_method, e, m_pileCount, m_spans, m_girderCount, g_ShapeData.girderPos) &&
            !m_beam[e].walksAllZero())
            m_lineRefused = false;
    }
    for (int e = 0; e < kEffectCount; ++e) {
        for (int j = 0; j <= m_pileCount; ++j)
            m_heaviestWeight[e] = std::max(m_heaviestWeight[e], segmentWeight(e, j));
    }
    setUpRuns();
}

void CaseSweep::setUpKind() {
    // The crane tracks list their values at the kind's scale (set with the
    // kind's factors).
    if (m_kind >= kCrawlerTravel && m_kind <= kCrawlerOblique)
        m_listWeight = m_scale;
    const int d = m_direction;
    switch (m_kind) {
    case kTLoadOld: {
        const double p0 = 0.1 * g_TLoads[0].loadData[0];
        m_scale = d == 0 ? 5.0 * p0 : 4.0 * p0;
        m_listWeight = d == 0 ? p0 : 4.0 * p0;
        break;
    }
    case kTLoadA:
    case kTLoadB: {
        const double p1 = g_TLoads[m_kind].loadData[0];
        m_scale = 0.5 * p1 * m_f.increase;
        m_listWeight = 0.5 * p1;
        break;
    }
    case kTruckTravel: {
        // Across, the wheels of the heaviest axle carry its load t[m]: the
        // shares are per unit wheel load, which the along reactions (each
        // axle with its own load) then scale.
        const int m = HeaviestTruckAxle();
        m_scale = d == 0 ? QuotientOrZero(1.0, g_TruckLoadCases[kCalc][m]) : 1.0;
        break;
    }
    case kLLoadOld:
        m_scale = m_f.lineLoad;
        break;
    case kLLoadA:
    case kLLoadB:
        m_share[0] = m_f.lMain;
        m_share[1] = m_share[0] * m_f.lShearRatio;
        break;
    default:
        break;
    }
}

void CaseSweep::setUpAlong() {
    const SMaxSupportReaction& a = m_along;
    for (int j = 0; j < m_alongCount; ++j) {
        const double influence = QuotientOrZero(a.reactions[j], a.q1[j]);
        m_sumReaction += a.reactions[j];
        m_sumInfluence += influence;
    }
    m_firstInfluence = QuotientOrZero(a.reactions[0], a.q1[0]);

    if (m_kind != kLLoadA && m_kind != kLLoadB)
        return;
    m_mainStrip = LLoadMainStrip(a, m_alongCount);
    m_mainInfluence = QuotientOrZero(a.reactions[m_mainStrip], a.q1[m_mainStrip]);
    m_eta = m_alongCount == 1 ? m_firstInfluence : m_sumInfluence;
}

// Every load inside the window worked out on every girder, h_g times the
// kind's scale into m_shares, and the list across of the last girder.
void CaseSweep::sharesPlain(const SLoadTrainVariant& train, int inside) {
    for (int g = 0; g < m_girderCount; ++g) {
        m_listCount = 0;
        const bool listed = g == m_girderCount - 1;
        double h = 0.0;
        for (int k = 0; k < inside; ++k)
            h += loadOnGirder(train, g, k, listed);
        m_shares[g] = h * m_scale;
    }
}

// The same shares bit for bit, working out only the loads that reach a
// girder: one out of reach gives a reaction of +0, and adding +0 leaves a
// sum that starts at +0 as it is. Only the listed girder needs the clipped
// load, and of it only the far end, which only the lifting crawlers list.
void CaseSweep::sharesReached(const SLoadTrainVariant& train, int inside, bool listsClippedEnd) {
    double h[kMaxGirders] = {};
    reachedSums(train, inside, h);
    for (int g = 0; g < m_girderCount; ++g)
        m_shares[g] = h[g] * m_scale;
    listInside(train, inside, listsClippedEnd);
}

// The list across of the loads inside the window, as the last girder takes it.
void CaseSweep::listInside(const SLoadTrainVariant& train, int inside, bool listsClippedEnd) {
    const int last = m_girderCount - 1;
    if (last < 0)
        return;
    m_listCount = 0;
    for (int k = 0; k < inside; ++k) {
        const int i = m_insideLoads[k];
        const double start = m_insideStarts[k];
        const TrainEntryEnds q = TrainEntryEndsOf(train, i);
        const double clippedEnd = listsClippedEnd && m_reach.reaches(last, start, start + train.length[i])
                                      ? SupportReactionClippedEnd(m_reactionModels[last], start, train.length[i],
                                                                  q.qStart, q.qEnd)
                                      : 0.0;
        listLoad(start, train.length[i], q.qStart, q.qEnd, clippedEnd);
    }
}

double CaseSweep::listWeight(int effect) const {
    return (m_kind == kLLoadA || m_kind == kLLoadB) ? m_share[effect] : m_listWeight;
}

double CaseSweep::liveReaction(int effect) const {
    const double v = m_value;   // the governing value
    if (m_kind == kLLoadOld) {
        const OldLLoadReaction r = OldLLoadGirderReaction(v, m_along, m_alongCount, m_f);
        return r.line + r.uniform;
    }
    switch (m_kind) {
    case kTruckWork:
        return m_corner != nullptr ? v : v * QuotientOrZero(m_sumReaction, m_f.floatPressure);
    case kTruckTravel:
        return m_direction == 0 ? v * m_sumReaction : v * m_sumInfluence;
    case kLLoadA:
    case kLLoadB:
        return v * m_mainInfluence * m_share[effect] + v * m_eta * m_f.lSecond;
    default:
        return v * m_sumReaction;
    }
}

double CaseSweep::liveReactionPart1(int effect, double liveTotal) const {
    switch (m_kind) {
    case kTLoadB:
        return QuotientOrZero(liveTotal, m_f.increase);
    case kLLoadOld:
        return m_value;
    case kLLoadA:
    case kLLoadB:
        return m_value * m_mainInfluence * m_share[effect];
    default:
        return 0.0;
    }
}

double CaseSweep::liveReactionPart2(int /*effect*/) const {
    switch (m_kind) {
    case kLLoadOld:
        return OldLLoadGirderReaction(m_value, m_along, m_alongCount, m_f).uniform;
    case kLLoadA:
    case kLLoadB:
        return m_value * m_eta * m_f.lSecond;
    default:
        return 0.0;
    }
}

// Of two positions with equal values (within rounding, which grows with
// the positions' distance from the start of the sweep), the one whose
// governing segment adds more self weight wins, as between the beams of one
// position: the member carries the larger force, whichever end the sweep
// starts from. Otherwise the tie rules differ by kind family: the T-loads
// prefer the position with more wheels listed across, the cranes the larger
// sum of girder shares, and the L-loads take the later position.
//
// Under a floor, a tie that reads the shared state is decided only where no
// position passed over can have set it, or where none can change the
// answer: the list length once every effect is above its floor (or where
// every position passed over since the one taken last takes or refuses the
// tie alike), the crane's load sum once no position that can still
// be passed over below a floor can change it (a sum a tie sets must keep
// it so).
// The position taken last is above the floor: its weight is the same there.
bool CaseSweep::accepts(int effect, BeamEvaluation& eval) {
    const double value = eval.value;
    const double best = m_best[effect];
    if (std::fabs(std::fabs(value) - std::fabs(best)) <= SegmentTieBand(best)) {
        if (const int heavier = heavierThanTaken(effect, eval); heavier != 0)
            return heavier > 0;
    }
    if (m_kind <= kTLoadB) {
        if (std::fabs(best) + kTolerance < std::fabs(value))
            return true;
        if (!(std::fabs(best) < std::fabs(value) + kTolerance))
            return false;
        if (m_floorOn && !allAboveFloor() && m_passedListLow <= m_passedListHigh) {
            if (m_listCount <= std::min(m_acceptedListLength, m_passedListLow))
                return false;
            if (m_listCount > std::max(m_acceptedListLength, m_passedListHigh))
                return true;
            // An effect before this one surely takes the position itself:
            // the list taken last is its own, which no tie beats.
            if (surelyTakenHere(effect)) {
                m_acceptedListLength = m_listCount;
                m_passedListLow = 0;
                m_passedListHigh = -1;
                return false;
            }
            m_floorFailed = true;
            m_floorTieAt = m_at;
            for (int e = 0; e < kEffectCount; ++e)
                m_floorTieBelow[e] = !m_aboveFloor[e];
            return false;
        }
        return m_listCount > m_acceptedListLength;
    }
    if (!(std::fabs(best - kTolerance) < std::fabs(value)))
        return false;
    if (m_kind <= kTruckWork && std::fabs(value - best) < kTolerance) {
        if (m_floorOn && !m_tieFrozen) {
            m_floorFailed = true;
            m_floorFailedOnTie = true;
            return false;
        }
        const bool larger = UpdateLargerLoadSum(&m_tieSum, m_shares);
        if (larger && m_floorOn && !tieSumHolds()) {
            m_floorFailed = true;
            m_floorFailedOnTie = true;
            return false;
        }
        return larger;
    }
    return true;
}

// 1 when the segment the tie rule settles on for eval adds more self weight
// than that of the position taken last, -1 when less, 0 when as much or when
// no position is taken.
int CaseSweep::heavierThanTaken(int effect, BeamEvaluation& eval) {
    double& taken = m_takenWeight[effect];
    if (taken == kNoneTaken)
        return 0;
    if (taken == kNotWorkedOut)
        taken = settledWeight(effect, m_accepted[effect].eval);
    // The tie rule within the position only turns to a heavier segment: the
    // walk's own segment can decide without it.
    const double own = segmentWeight(effect, eval.element);
    if (own > taken + kTolerance)
        return 1;
    if (own + kTolerance >= taken && taken + kTolerance >= m_heaviestWeight[effect])
        return 0;
    double weight = eval.weight;
    if (weight == kNotWorkedOut) {
        // A segment lighter than the taken one less the tolerance loses the
        // tie whether it settles there or on its own segment: only the
        // heavier ones are walked. The weight found is the settled one
        // unless the walk stayed on a segment lighter than those walked.
        weight = settledWeight(effect, eval, taken - kTolerance);
        if (weight >= taken - kTolerance)
            eval.weight = weight;
    }
    if (weight > taken + kTolerance)
        return 1;
    return weight + kTolerance < taken ? -1 : 0;
}

double CaseSweep::settledWeight(int effect, const BeamEvaluation& eval, double lightest) const {
    // The tie rule writes only where it moves: the walk's lists are not needed.
    SupportBeamExtreme settled;
    settled.value = eval.value;
    settled.element = eval.element;
    settled.contributing = eval.contributing;
    settled.settle(beamLine(), effect, eval.loads, lightest);
    return segmentWeight(effect, settled.element);
}

SupportBeamLine CaseSweep::beamLine() const {
    return {m_method, m_pileCount, m_spans, m_girderCount, g_ShapeData.girderPos};
}

double CaseSweep::segmentWeight(int effect, int segment) const {
    return segment >= 0 && segment <= m_pileCount && segment < kSegmentListCapacity
               ? SupportSegmentSelfWeightForce(effect, segment, m_pileCount, 1.0, m_spans[segment])
               : 0.0;
}

void CaseSweep::run() {
    // A value of 0 passes only the T-loads' tie rule (a longer list across);
    // the other kinds' sweeps would take no position and change nothing.
    if (m_lineRefused && !m_plain && m_kind > kTLoadB)
        return;
    double x0 = 0.0, xEnd = 0.0, step = 0.0;
    if (!sweepRange(x0, xEnd, step))
        return;

    // The train's positions, each from the first (a running sum drifts past
    // the tolerance a load is placed within). Room for them is made at
    // once: grown by doubling, a list of some 10^5 places was copied over and
    // its fresh pages faulted in several times per sweep.
    m_places.clear();
    const double expected = std::min((xEnd - x0) / step, static_cast<double>(kMaxTrainPositions));
    if (expected >= 0.0)
        m_places.reserve(static_cast<std::size_t>(expected) + 2);
    const int positions = TrainWalkPositions(x0, xEnd, step);
    for (int visited = 0; visited < positions; ++visited)
        m_places.push_back(TrainWalkPosition(x0, xEnd, visited, step));
    if (m_lineRefused && !m_plain) {
        sweepLists();
        writeAccepted();
        return;
    }

    // What a sweep under a floor changes, kept for the sweep again without
    // it; the cases are written once the sweep that counts is done.
    const int governing = m_governing;
    const Carry start = carry();
    const auto startAgain = [&] {
        m_floorOn = false;
        m_floorFailed = false;
        m_tieFrozen = false;
        m_governing = governing;
        startFrom(start);
        for (Accepted& accepted : m_accepted)
            accepted.due = false;
    };
    bool underFloor = setUpFloor();
    if (underFloor) {
        sweep();
        // A value within a floor's gap: the floor moves below it and the
        // sweep is made again under it, which costs far less than a sweep
        // without one (the gap is wide where segments' weights decide ties).
        for (int again = 0; again < kFloorMoves && m_floorFailed && (m_floorMissEffect >= 0 || m_floorTieAt >= 0);
             ++again) {
            const int effect = m_floorMissEffect;
            const double missed = m_floorMissValue;
            startAgain();
            underFloor = effect >= 0 ? floorBelowMiss(effect, missed) : floorBelowTie();
            if (!underFloor)
                break;
            sweep();
        }
    }
    if (underFloor) {
        if (!m_floorFailed) {
            writeAccepted();
            return;
        }
        // A crane's tie read the load sum that positions below the floor may
        // have set: the sweep is made plainly until that sum can no longer
        // change, and under the floor from there.
        const bool tieOnly = m_floorFailedOnTie;
        startAgain();
        m_floorPending = tieOnly && prepareTieFreeze();
        m_governing = governing;
        if (m_floorPending) {
            sweep();
            m_floorPending = false;
            if (!m_floorFailed) {
                m_tieFrozen = false;
                writeAccepted();
                return;
            }
            startAgain();
        }
    }
    sweep();
    writeAccepted();
}

// The case of each effect's last accepted position: its shares and girder
// loads worked out again from the governing girder it was evaluated with (the
// same arithmetic gives the same values), its walk as it was kept.
void CaseSweep::writeAccepted() {
    for (int e = 0; e < kEffectCount; ++e) {
        Accepted& accepted = m_accepted[e];
        if (!accepted.takeDue())
            continue;
        m_governing = accepted.governing;
        sharesAt(accepted.x, accepted.variant);
        girderLoads();
        // The walk kept the first of beams with equal extremes; the case
        // takes the one the tie rule settles on, the same for a plain and a
        // shortened sweep.
        BeamEvaluation eval = accepted.eval;
        eval.settle(beamLine(), e, eval.loads);
        m_takenWeight[e] = segmentWeight(e, eval.element);
        writeCase(e, eval);
        NoteGirderSupportLoads(e, eval.loads);
    }
}

// The positions in walk order, each with every variant.
void CaseSweep::sweep() {
    // Runs of positions whose bound cannot beat the best value are passed
    // over; after a run that fails, its shortest length is evaluated before
    // the next try.
    const int total = static_cast<int>(m_places.size());
    int n = 0;
    int nextTry = 0;
    m_passedListLow = 0;
    m_passedListHigh = -1;
    for (int e = 0; e < kEffectCount; ++e) {
        m_boundedUntil[e] = 0;
        m_boundedBy[e] = -HUGE_VAL;
    }
    while (n < total && !m_floorFailed) {
        if (m_floorPending)
            floorOnceTiesFrozen(n);
        if (m_runsBounded && n >= nextTry) {
            int last = -1;
            for (const int length : kRunLengths) {
                const int end = std::min(total, n + length) - 1;
                if (runCannotWin(n, end)) {
                    last = end;
                    break;
                }
            }
            if (last >= 0) {
                passOverRun(n, last);
                restoreGoverning(n, last);
                n = last + 1;
                continue;
            }
            nextTry = n + kRunLengths[std::size(kRunLengths) - 1];
        }
        for (int variant = 0; variant < m_variants && !m_floorFailed; ++variant) {
            m_at = n * m_variants + variant;
            evaluate(m_places[n], variant);
        }
        ++n;
    }
}

// A line the walk refuses: every value is 0, which the T-loads' tie rule
// takes only with a longer list across than the last position taken. The
// lists decide; the shares are worked out only for the governing girder of
// a position taken, as the sweep would have left it there: that of the last
// position (and variant) since the one taken before with a candidate above
// the tolerance, else the one taken before.
void CaseSweep::sweepLists() {
    const int firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    const int total = static_cast<int>(m_places.size());
    int takenAt = -1;  // n times the variants plus the variant, -1 before the sweep
    int governing = m_governing;
    for (int n = 0; n < total; ++n) {
        for (int variant = 0; variant < m_variants; ++variant) {
            const SLoadTrainVariant& train = m_train.variant[variant];
            listInside(train, collectInside(train, m_places[n]), m_listsClippedEnd);
            const int listed = m_listCount;
            for (int e = firstEffect; e < kEffectCount; ++e) {
                if (listed <= m_acceptedListLength)
                    continue;
                const int at = n * m_variants + variant;
                if (takenAt != at) {
                    m_governing = governing;
                    for (int back = at; back > takenAt; --back) {
                        if (sharesAt(m_places[back / m_variants], back % m_variants))
                            break;
                    }
                    governing = m_governing;
                    takenAt = at;
                }
                // The walk of a refused line: 0, with no element and no loads.
                take(e, m_places[n], variant, governing, listed, BeamEvaluation{});
            }
        }
    }
}

// The loads inside the window at train position x, the shares across and the
// governing girder; false when no girder's candidate is above the tolerance
// (the governing girder is then the one before).
bool CaseSweep::sharesAt(double x, int variant) {
    m_variant = variant;
    const SLoadTrainVariant& train = m_train.variant[variant];
    const int inside = collectInside(train, x);

    // Shares across; the list is the same for every girder, so it is
    // taken from the last one.
    if (m_plain)
        sharesPlain(train, inside);
    else
        sharesReached(train, inside, m_listsClippedEnd);
    m_value = 0.0;
    bool found = false;
    for (int g = 0; g < m_girderCount; ++g) {
        const double candidate = m_moment0p8 ? 0.8 * m_shares[g] : m_shares[g];
        if (m_value + kTolerance < candidate) {
            m_value = candidate;
            m_governing = g;
            found = true;
        }
    }
    return found;
}

void CaseSweep::evaluate(double x, int variant) {
    sharesAt(x, variant);
    girderLoads();
    const int firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    for (int e = firstEffect; e < kEffectCount; ++e) {
        const int source = m_perEffectLive ? e : 0;
        // Positions where the pattern puts the same loads on the
        // girders (off the deck, or the same share) need no new walk
        // of the beam.
        BeamEvaluation& eval = m_evaluation[e];
        // Right after an accepted walk the value is likely still rising (the
        // sweep nears the largest forces from below): walked at once.
        const bool bound = !m_acceptedLast[e];
        m_acceptedLast[e] = false;
        if (!eval.valid || std::memcmp(eval.loads, m_total[source], sizeof eval.loads) != 0) {
            if (bound && beamWalkCannotWin(e, m_total[source], true)) {
                eval.valid = false;
                passOver(e);
                continue;
            }
            std::memcpy(eval.loads, m_total[source], sizeof eval.loads);
            if (m_plain)
                eval.walk(beamLine(), e, eval.loads);
            else
                eval.value = m_beam[e].walk(eval.loads, eval.element, eval.contributing, eval.positions,
                                            eval.values, eval.forces, eval.section);
            eval.valid = true;
            eval.weight = kNotWorkedOut;
        }
        if (m_floorOn) {
            const double magnitude = std::fabs(eval.value);
            if (magnitude < m_floor[e]) {
                passOver(e);
                continue;
            }
            if (magnitude < m_floor[e] + m_floorGap[e]) {
                m_floorMissEffect = e;
                m_floorMissValue = magnitude;
                m_floorFailed = true;
                return;
            }
        }
        if (!accepts(e, eval)) {
            if (m_floorFailed)
                return;
            continue;
        }
        m_aboveFloor[e] = true;
        m_acceptedLast[e] = true;
        take(e, x, variant, m_governing, m_listCount, eval);
    }
}

// Position x (and variant) taken for the effect. A later accepted position
// overwrites the whole case: only the last one is written (writeAccepted).
// Accepted positions come by the tens of thousands where the best value
// rises over the sweep.
void CaseSweep::take(int effect, double x, int variant, int governing, int listLength,
                     const BeamEvaluation& eval) {
    m_best[effect] = eval.value;
    m_acceptedListLength = listLength;
    m_passedListLow = 0;
    m_passedListHigh = -1;
    Accepted& accepted = m_accepted[effect];
    accepted.set(x, variant, governing);
    accepted.eval.value = eval.value;
    accepted.eval.element = eval.element;
    accepted.eval.contributing = eval.contributing;
    // On the heaviest segment the walk's own segment is the settled one.
    const double own = segmentWeight(effect, eval.element);
    accepted.eval.weight = eval.weight == kNotWorkedOut && own >= m_heaviestWeight[effect] ? own : eval.weight;
    m_takenWeight[effect] = accepted.eval.weight;
    // The tie rule walks the beam again with these loads.
    std::copy(std::begin(eval.loads), std::end(eval.loads), accepted.eval.loads);
    const int listed = std::clamp(eval.contributing, 0, kMaxGirders);
    std::copy_n(eval.positions, listed, accepted.eval.positions);
    std::copy_n(eval.values, listed, accepted.eval.values);
    std::copy_n(eval.forces, listed, accepted.eval.forces);
}

// The position being evaluated passed over for the effect: below its
// floor the plain sweep may have taken it.
void CaseSweep::passOver(int effect) {
    if (m_kind > kTLoadB || !m_floorOn || m_aboveFloor[effect])
        return;
    if (m_passedListLow > m_passedListHigh) {
        m_passedListLow = m_listCount;
        m_passedListHigh = m_listCount;
        return;
    }
    m_passedListLow = std::min(m_passedListLow, m_listCount);
    m_passedListHigh = std::max(m_passedListHigh, m_listCount);
}

// Positions first to last passed over as a run: their lists, where an
// effect stands below its floor.
void CaseSweep::passOverRun(int first, int last) {
    if (m_kind > kTLoadB || !m_floorOn || allAboveFloor())
        return;
    const int effect = m_aboveFloor[0] ? 1 : 0;
    for (int n = first; n <= last; ++n) {
        for (int variant = 0; variant < m_variants; ++variant) {
            const SLoadTrainVariant& train = m_train.variant[variant];
            listInside(train, collectInside(train, m_places[n]), m_listsClippedEnd);
            passOver(effect);
        }
    }
}

// Reactions of every girder on the support line.
void CaseSweep::girderLoads() {
    const double hG = m_shares[m_governing];
    const int firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    for (int e = m_perEffectLive ? firstEffect : 0; e < (m_perEffectLive ? kEffectCount : 1); ++e) {
        m_live[e] = liveReaction(e);
        for (int g = 0; g < m_girderCount; ++g) {
            const double share = SafeDivide(m_shares[g], hG);
            if (m_perEffectLive) {
                m_part1[e][g] = share * m_value * m_mainInfluence * m_share[e];
                m_part2[e][g] = share * m_value * m_eta * m_f.lSecond;
                m_reaction[e][g] = m_part1[e][g] + m_part2[e][g];
            } else {
                m_reaction[e][g] = share * m_live[e];
            }
            m_impactPart[e][g] = m_impact * m_reaction[e][g];
            m_total[e][g] = m_reaction[e][g] + m_impactPart[e][g] + m_dead[g];
        }
    }
}

int CaseSweep::writeAlongRows(int effect, const SSupportCaseFactors& f, double (*rows)[10]) const {
    if (m_kind == kLLoadA || m_kind == kLLoadB) {
        double strips[4];
        LLoadStrips(m_along, m_alongCount, m_mainStrip, strips);
        WriteLLoadAlongRow(rows[0], strips, m_value, m_mainInfluence, m_share[effect], m_eta, m_f.lSecond);
        return 1;
    }
    if (writeCornerAlongRows(rows))
        return m_alongCount;
    for (int j = 0; j < m_alongCount; ++j)
        WriteAlongRow(rows[j], m_kind, m_direction, m_lineMode, m_along, j, m_value, f, kGirderSupportCaseRules);
    return m_alongCount;
}

void CaseSweep::startFrom(const Carry& carry) {
    m_best[0] = carry.best[0];
    m_best[1] = carry.best[1];
    m_acceptedListLength = carry.acceptedListLength;
    m_tieSum = carry.tieSum;
    m_takenWeight[0] = carry.weight[0];
    m_takenWeight[1] = carry.weight[1];
}

void CaseSweep::writeCase(int effect, const SupportBeamExtreme& beam) const {
    SGirderSupportEffectResults& block = g_GirderSupportResults.effect[effect];
    SGirderSupportCase& c = block.cases[m_direction][m_kind];
    const bool lLoad = m_kind >= kLLoadOld;
    const bool lLoadAB = m_kind == kLLoadA || m_kind == kLLoadB;
    const int source = lLoadAB ? effect : 0;

    // List across, then a 0 entry when there is room for it.
    writeAcrossLists(c, block.cases[1][m_kind], listWeight(effect), m_listWeight2);
    // Shares of the pattern across per girder.
    SSupportCaseFactors f = m_f;
    f.lFirst = m_share[effect];
    writeGirderRows(c.girderRows, m_shares, f);

    std::memset(c.alongRows, 0, sizeof c.alongRows);
    const int rows = writeAlongRows(effect, f, c.alongRows);
    // The L-loads' first part (the main strip, the old L-load's line load)
    // is one row.
    c.alongLoadCount = lLoad ? 1 : m_alongCount;
    if (lLoad) {
        c.alongLoadCountCopy = rows;
        c.governingGirderCopy = m_governing;
    }
    c.liveReaction = m_live[source];
    c.liveReactionPart1 = liveReactionPart1(effect, m_live[source]);
    c.liveReactionPart2 = liveReactionPart2(effect);
    c.governingGirder = m_governing;
    c.supportCase = m_along.supportCase;

    std::memset(c.girderReactions, 0, sizeof c.girderReactions);
    const double hG = m_shares[m_governing];
    for (int g = 0; g < m_girderCount; ++g) {
        double* row = c.girderReactions[g];
        const double r = m_reaction[source][g];
        const double i = m_impactPart[source][g];
        const double t = m_total[source][g];
        if (m_kind == kLLoadOld) {
            const double values[] = {m_shares[g], SafeDivide(m_shares[g], hG) * c.liveReactionPart2, r, i, t};
            std::copy(std::begin(values), std::end(values), row);
        } else if (lLoadAB) {
            const double values[] = {m_part1[effect][g], m_part2[effect][g], r, i, t};
            std::copy(std::begin(values), std::end(values), row);
        } else {
            row[0] = r;
            row[1] = i;
            row[2] = t;
        }
    }

    c.caseMax = std::fabs(beam.value);
    c.governingSegment = beam.element;
    beam.writeForceRows(c.forceRows);
}

int CaseSweep::placeTrain() {
    double x0 = 0.0, xEnd = 0.0, step = 0.0;
    m_places.clear();
    if (!sweepRange(x0, xEnd, step))
        return 0;
    const int positions = TrainWalkPositions(x0, xEnd, step);
    for (int visited = 0; visited < positions; ++visited)
        m_places.push_back(TrainWalkPosition(x0, xEnd, visited, step));
    return positions;
}

void CaseSweep::liveLoadsAt(int n, int variant, double* live) {
    sharesAt(m_places[n], variant);
    girderLoads();
    std::copy_n(m_reaction[0], m_girderCount, live);
}

// A girder's live load is its share over the governing share times the live
// reaction, at most its share times liveScale (see setUpRuns).
bool CaseSweep::liveLoadBounds(int first, int last, double* bounds) const {
    if (!m_runsBounded)
        return false;
    runShares(first, last, bounds);
    const double perShare = std::fabs(m_scale) * liveScale(0) * (1.0 + kRunSlack);
    for (int g = 0; g < m_girderCount; ++g)
        bounds[g] *= perShare;
    return true;
}

void CaseSweep::totalLoadsAt(int n, int variant, double (*loads)[kMaxGirders]) {
    sharesAt(m_places[n], variant);
    girderLoads();
    for (int e = 0; e < kEffectCount; ++e)
        std::copy_n(m_total[m_perEffectLive ? e : 0], m_girderCount, loads[e]);
}

bool CaseSweep::liveImpactBounds(int first, int last, double (*bounds)[kMaxGirders]) const {
    if (!m_runsBounded)
        return false;
    double shares[kMaxGirders] = {};
    runShares(first, last, shares);
    for (int e = 0; e < kEffectCount; ++e) {
        const int source = m_perEffectLive ? e : 0;
        for (int g = 0; g < m_girderCount; ++g)
            bounds[e][g] = m_loadPerShare[source] * shares[g] * (1.0 + kRunSlack);
    }
    return true;
}

} // namespace girder_support

void SweepGirderSupportKinds(int first, int last, const SupportKindCall& call) {
    SweepKinds<girder_support::CaseSweep>(girder_support::kCalc, first, last, call);
    RaiseGirderSupportPeaks(first, last, call);
}

void CalcGirderSupportDeadLoadCase(int direction, int kind) {
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return;
    const int girderCount = ShapeGirderCount();
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    double loads[kMaxGirders] = {};
    for (int g = 0; g < girderCount; ++g)
        loads[g] = g_GirderSupportDeadLoads.total[g];
    const SupportBeamLine line{IsCantileverPlusSimpleBeam(1), ShapePileCount(), segments, girderCount,
                               g_ShapeData.girderPos};
    for (int e = g_AllGirdersOnPiles ? 1 : 0; e < kEffectCount; ++e) {
        SupportBeamExtreme beam;
        FindSupportBeamExtreme(line, e, loads, beam);
        NoteGirderSupportLoads(e, loads);
        SGirderSupportCase& c = g_GirderSupportResults.effect[e].cases[direction][kind];
        c.liveReaction = 0.0;
        c.governingGirder = 0;
        c.caseMax = std::fabs(beam.value);
        c.governingSegment = beam.element;
        beam.writeForceRows(c.forceRows);
    }
}

void RunGirderSupportCases(int calc, SweepShortcuts shortcuts) {
    if (calc != kCheckGirderSupport)
        return;
    static constexpr SupportKindCalculators calculators = {
        CalcGirderSupportTLoadOld,         CalcGirderSupportTLoadAB,         CalcGirderSupportCrawlerTravel,
        CalcGirderSupportCrawlerFrontLift, CalcGirderSupportCrawlerSideLift, CalcGirderSupportCrawlerObliqueLift,
        CalcGirderSupportTruckTravel,      CalcGirderSupportTruckWorking,    CalcGirderSupportLLoadOld,
        CalcGirderSupportLLoadAB};
    const auto work = std::make_unique<SupportCaseWork>();
    int evaluated = 0;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (!LiveLoadCaseFlag(g_LiveLoadSettings[calc], d, k))
                continue;
            ReportCalcProgress(d, k);
            ++evaluated;
            RunSupportLiveLoadCase(calc, d, k, *work, calculators, shortcuts);
            for (SGirderSupportEffectResults& block : g_GirderSupportResults.effect)
                std::copy_n(work->along.spanPresent, 4, block.cases[d][k].spanPresent);
        }
    }
    if (FreeLoadCount(g_FreeLoads[calc]) > 0) {
        ++evaluated;
        CalcGirderSupportFreeLoads(calc);
    }
    if (evaluated == 0)
        CalcGirderSupportDeadLoadCase(0, 0);
}
