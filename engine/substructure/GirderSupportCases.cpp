#include "engine/substructure/GirderSupportCases.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportFreeLoads.h"
#include "engine/substructure/ReactionEnvelope.h"
#include "engine/substructure/SupportCaseRows.h"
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
#include <vector>

namespace {

constexpr int kCalc = kCheckGirderSupport;

using namespace LiveLoadKind;

// Lengths of the runs of train positions tried at once, longest first.
constexpr int kRunLengths[] = {256, 32};
// Bounds of a run are widened by this much either way for the rounding of
// a load's place (m).
constexpr double kRunPad = 1e-9;
// Relative widening of a run's bounds for the rounding of the formulas.
constexpr double kRunSlack = 1e-6;

// One call of a per-kind calculator: the constants of the kind, fixed for
// the whole sweep, and the state of the position being evaluated.
class CaseSweep {
public:
    CaseSweep(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart, double rangeEnd,
              int variantCount, int direction, int kind, SweepShortcuts shortcuts,
              const TruckWorkCornerInput* corner = nullptr);
    void run();

    // The best values of the working crane's corners: a corner's sweep starts
    // from those of the corners before and writes its case only to beat them.
    struct Carry {
        double best[kEffectCount] = {};
        int acceptedListLength = 0;
        double tieSum = 0.0;
    };
    void startFrom(const Carry& carry);
    Carry carry() const { return {{m_best[0], m_best[1]}, m_acceptedListLength, m_tieSum}; }

private:
    int collectInside(double x, int variant);
    bool sharesAt(double x, int variant);
    void listInside(const SLoadTrainVariant& train, int inside, bool listsClippedEnd);
    void sweepLists();
    void girderLoads();
    void evaluate(double x, int variant);
    void sweep();
    bool setUpFloor();
    bool prepareTieFreeze();
    void floorOnceTiesFrozen();
    void probe(int n, double* top, int* at);
    bool allAboveFloor() const;
    void setUpRuns();
    bool runCannotWin(int first, int last) const;
    void restoreGoverning(int first, int last);
    double liveScale(int effect) const;
    void setUpKind();
    void setUpAlong();
    bool passesWindow(double start, double length) const;
    void sharesPlain(const SLoadTrainVariant& train, int inside);
    void sharesReached(const SLoadTrainVariant& train, int inside, bool listsClippedEnd);
    void listEntry(double start, double length, double q1, double q2, double clippedEnd);
    double listWeight(int effect) const;
    double liveReaction(int effect) const;
    double liveReactionPart1(int effect, double liveTotal) const;
    double liveReactionPart2(int effect) const;
    bool accepts(int effect, double value);
    void writeCase(int effect, double value, int element, int contributing, const double* outPositions,
                   const double* outValues, const double* outForces) const;
    int writeAlongRows(int effect, const SSupportCaseFactors& f, double (*rows)[10]) const;
    void truckWorkPlaceReactions(int g, double q, double out[2]) const;

    const SLoadTrain& m_train;
    const SMaxSupportReaction& m_along;
    const double m_rangeStart;
    const double m_rangeEnd;
    const int m_variants;
    const int m_direction;
    const int m_kind;
    const TruckWorkCornerInput* m_corner;
    // Without shortcuts: every load worked out on every girder, the beam
    // walked at every new set of loads.
    const bool m_plain;

    int m_girderCount = 0;
    int m_pileCount = 0;
    int m_method = 0;
    double m_spacings[kSegmentListCapacity] = {};
    double m_segments[kSegmentListCapacity] = {};
    double m_impact = 0.0;
    double m_dead[kMaxGirders] = {};
    bool m_lineMode = false;
    double m_lastGirderPosition = 0.0;
    // The part of the deck whose loads reach each girder.
    bool m_reachKnown[kMaxGirders] = {};
    double m_reachFrom[kMaxGirders] = {};
    double m_reachTo[kMaxGirders] = {};
    GirderReach m_reach;
    SupportReactionModel m_reactionModels[kMaxGirders];

    // Kind constants.
    double m_scale = 1.0;         // of the shares h_g
    double m_listWeight = 1.0;    // of the list across (the L-loads: by effect)
    double m_listWeight2 = 0.0;   // of the second list of the L-loads
    double m_share[kEffectCount] = {};  // f_M, f_S of the L-load (A, B)
    // The rest, as the rows are written with them (the truck's wheel load
    // t[0], k_f of the T-load (A, B), P and q of the old L-load, f_2 of the
    // L-load (A, B)); lFirst is set per effect when a case is written.
    SSupportCaseFactors m_f;

    // Along constants (the along result is fixed for the call).
    int m_alongCount = 0;
    double m_sumReaction = 0.0;          // sum of r_j
    double m_sumInfluence = 0.0;         // sum of r_j / a_j
    double m_firstInfluence = 0.0;       // r_0 / a_0
    int m_mainStrip = 0;                 // s of the L-load (A, B)
    double m_mainInfluence = 0.0;        // r_s / a_s
    double m_eta = 0.0;

    // Per position and variant.
    int m_variant = 0;
    double m_shares[kMaxGirders] = {};   // h_g after the kind's scale
    double m_value = 0.0;                // v
    int m_governing = 0;                 // G, kept across positions
    double m_live[kEffectCount] = {};    // R_l
    double m_reaction[kEffectCount][kMaxGirders] = {};
    double m_impactPart[kEffectCount][kMaxGirders] = {};
    double m_total[kEffectCount][kMaxGirders] = {};
    double m_part1[kEffectCount][kMaxGirders] = {};  // R1 of the L-load (A, B)
    double m_part2[kEffectCount][kMaxGirders] = {};  // R2
    int m_listCount = 0;
    int m_insideCount = 0;
    int m_insideLoads[kLoadTrainCapacity] = {};
    double m_insideStarts[kLoadTrainCapacity] = {};
    double m_listPositions[kAcrossListCapacity] = {};
    double m_listRaw[kAcrossListCapacity] = {};

    // The last walk of the girder-support beam per effect.
    struct BeamEvaluation {
        bool valid = false;
        double loads[kMaxGirders] = {};
        double value = 0.0;
        int element = 0;
        int contributing = 0;
        double positions[kMaxGirders] = {};
        double values[kMaxGirders] = {};
        double forces[kMaxGirders] = {};
    };
    BeamEvaluation m_evaluation[kEffectCount];
    // Each effect's last accepted position, its case not yet written.
    struct Accepted {
        bool due = false;
        double x = 0.0;
        int variant = 0;
        int governing = 0;
        BeamEvaluation eval;
    };
    Accepted m_accepted[kEffectCount];
    void writeAccepted();
    void take(int effect, double x, int variant, int governing, int listLength, const BeamEvaluation& eval);
    // The last position's walk of each effect was accepted.
    bool m_acceptedLast[kEffectCount] = {};

    // The walk of the beam with the girders' loads, per effect, and what it
    // can reach, so that a position whose loads cannot beat the best value
    // needs no walk. See beamWalkCannotWin.
    bool beamWalkCannotWin(int effect, const double* loads, bool exact) const;
    SupportBeamSweep m_beam[kEffectCount];

    // Runs of positions: the train's positions, each girder's reaction to a
    // unit load across the deck, and what a girder's share becomes on the
    // beam per effect (see setUpRuns).
    bool m_runsBounded = false;
    // Every walk gives 0 with no element and no loads: the walk refuses the
    // line (fewer than two piles), or every girder stands on a pile.
    bool m_lineRefused = false;
    std::vector<double> m_places;
    ReactionEnvelope m_envelopes[kMaxGirders];
    double m_loadPerShare[kEffectCount] = {};
    bool m_moment0p8 = false;
    bool m_perEffectLive = false;
    bool m_listsClippedEnd = false;

    // Tie state, per call and shared by both effects.
    double m_best[kEffectCount] = {};
    int m_acceptedListLength = 0;
    double m_tieSum = 0.0;

    // A floor under each effect's final value, from values found at some
    // positions before the sweep (see setUpFloor): positions below it are
    // passed over. m_aboveFloor: the effect has taken a value above its
    // floor (or started there); m_floorFailed: the sweep met a case the
    // floor cannot decide and is made again without it.
    bool m_floorOn = false;
    bool m_floorFailed = false;
    double m_floor[kEffectCount] = {};
    double m_floorGap[kEffectCount] = {};
    bool m_aboveFloor[kEffectCount] = {};
    // The crane's load sum stops changing once |sum + tolerance| reaches
    // the largest |sum of shares| of any position (m_largestSum): no tie can
    // then take a position. m_floorPending: the floor is turned on from the
    // position where that happens (see floorOnceTiesFrozen); m_tieFrozen: it
    // has happened.
    bool m_floorPending = false;
    bool m_floorFailedOnTie = false;
    bool m_tieFrozen = false;
    double m_largestSum = 0.0;
};

CaseSweep::CaseSweep(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                     double rangeEnd, int variantCount, int direction, int kind, SweepShortcuts shortcuts,
                     const TruckWorkCornerInput* corner)
    : m_train(train), m_along(along), m_rangeStart(rangeStart), m_rangeEnd(rangeEnd),
      m_variants(std::clamp(variantCount, 0, kLoadTrainVariantCount)), m_direction(direction), m_kind(kind),
      m_corner(corner), m_plain(shortcuts == SweepShortcuts::None) {
    m_girderCount = ShapeGirderCount();
    m_pileCount = ShapePileCount();
    m_method = IsCantileverPlusSimpleBeam(1);
    GetGirderSpacings(m_spacings);
    GetGirderSupportSpans(m_segments);
    m_impact = g_LiveLoadSettings[kCalc].impact[direction][kind];
    for (int g = 0; g < m_girderCount; ++g)
        m_dead[g] = g_GirderSupportDeadLoads.total[g];
    m_lineMode = g_CalcConditions.crawlerLoadMode == 1;
    m_lastGirderPosition = m_girderCount > 0 ? g_ShapeData.girderPos[m_girderCount - 1] : 0.0;
    for (int g = 0; g < m_girderCount; ++g) {
        m_reachKnown[g] = SupportReactionReach(m_method, g, m_girderCount, m_spacings, m_reachFrom[g], m_reachTo[g]);
        m_reactionModels[g] = PrepareSupportReaction(m_method, g, m_girderCount, m_spacings);
    }
    m_reach.prepare(m_girderCount, m_reachKnown, m_reachFrom, m_reachTo);
    m_moment0p8 = m_kind == kTLoadOld && m_direction == 0;
    m_perEffectLive = m_kind == kLLoadA || m_kind == kLLoadB;
    m_listsClippedEnd = (m_kind == kCrawlerFront || m_kind == kCrawlerOblique) && m_direction == 1;
    setUpKind();
    setUpAlong();
    // A line the walk refuses gets no table: every walk runs and gives 0. So
    // does every walk on a line whose every girder stands on a pile.
    m_lineRefused = m_girderCount > 0;
    for (int e = 0; e < kEffectCount; ++e) {
        if (m_beam[e].prepare(m_method, e, m_pileCount, m_segments, m_girderCount, g_ShapeData.girderPos) &&
            !m_beam[e].walksAllZero())
            m_lineRefused = false;
    }
    setUpRuns();
}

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

bool CaseSweep::runCannotWin(int first, int last) const {
    const double xa = m_places[first];
    const double xb = m_places[last];
    double shares[kMaxGirders] = {};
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
    const int firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    double loads[kMaxGirders] = {};
    for (int e = firstEffect; e < kEffectCount; ++e) {
        const int source = m_perEffectLive ? e : 0;
        for (int g = 0; g < m_girderCount; ++g)
            loads[g] = (std::fabs(m_dead[g]) + m_loadPerShare[source] * shares[g]) * (1.0 + kRunSlack);
        if (!beamWalkCannotWin(e, loads, false))
            return false;
    }
    return true;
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
// most |best|); a bound of the walk that passes the same test with the same
// arithmetic turns the walk's value away too. exact: the girders' loads
// themselves; else bounds of them (a run of positions), each load between 0
// and its bound.
bool CaseSweep::beamWalkCannotWin(int effect, const double* loads, bool exact) const {
    if (m_plain)
        return false;
    const SupportBeamSweep& beam = m_beam[effect];
    const double best = m_best[effect];
    const bool tLoad = m_kind <= kTLoadB;
    const double limit = tLoad ? std::fabs(best) : std::fabs(best - kTolerance);
    // A reach above the limit it was asked for is no bound: one call with
    // the higher of the two limits decides both tests.
    const double floor = m_floorOn ? m_floor[effect] : -HUGE_VAL;
    const double asked = std::max(limit, floor);
    const double reach = exact ? beam.reach(loads, asked) : beam.reachUpTo(loads, asked);
    if (reach < floor)
        return true;
    return tLoad ? reach + kTolerance <= limit : reach <= limit;
}

void CaseSweep::setUpKind() {
    const int d = m_direction;
    const STruckLoadCase& t = g_TruckLoadCases[kCalc];
    switch (m_kind) {
    case kTLoadOld: {
        const double p0 = 0.1 * g_TLoads[0].loadData[0];
        for (int j = 0; j < 3; ++j)
            m_f.tRatio[j] = SafeDivide(g_TLoads[0].loadData[j], g_TLoads[0].loadData[0]);
        m_scale = d == 0 ? 5.0 * p0 : 4.0 * p0;
        m_listWeight = d == 0 ? p0 : 4.0 * p0;
        break;
    }
    case kTLoadA:
    case kTLoadB: {
        const double p1 = g_TLoads[m_kind].loadData[0];
        m_f.increase = TLoadIncreaseFactorFor(m_kind, kCalc, d);
        m_scale = 0.5 * p1 * m_f.increase;
        m_listWeight = 0.5 * p1;
        break;
    }
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique:
        CrawlerKindConstants(kCalc, m_kind, d, &m_scale, &m_f.ratio);
        break;
    case kTruckTravel: {
        // Across, the wheels of the heaviest axle carry its load t[m]: the
        // shares are per unit wheel load, which the along reactions (each
        // axle with its own load) then scale.
        const int m = IndexOfMax(g_TruckCrane.axleLoadRatio, kMaxTruckAxles);
        const int reference = TruckTravelReferenceAxle(kCalc);
        m_f.axleWeight = t[reference];
        m_scale = d == 0 ? QuotientOrZero(1.0, t[m]) : 1.0;
        m_listWeight = 1.0;
        m_f.axleCount = TruckAxleFactors(m_f.axleFactor, reference);
        break;
    }
    case kTruckWork:
        m_scale = 1.0;
        m_listWeight = 1.0;
        m_f.floatPressure = t[16];
        m_f.ratio = QuotientOrZero(d == 0 ? t[17] : t[18], t[16]);
        break;
    case kLLoadOld:
        m_f.lineLoad = g_LLoads[0].p1Bending;
        m_f.uniformLoad = g_LLoads[0].p1Shear;
        m_scale = m_f.lineLoad;
        m_listWeight = m_f.lineLoad;
        m_listWeight2 = m_f.uniformLoad;
        break;
    case kLLoadA:
    case kLLoadB: {
        const SLLoad& l = g_LLoads[m_kind - kLLoadOld];
        m_share[0] = QuotientOrZero(l.p1Bending, l.p1Bending + l.p2);
        m_share[1] = m_share[0] * QuotientOrZero(l.p1Shear, l.p1Bending);
        m_f.lSecond = QuotientOrZero(l.p2, l.p1Bending + l.p2);
        m_scale = 1.0;
        m_listWeight2 = m_f.lSecond;
        break;
    }
    default:
        break;
    }
    // The crane tracks list their values at the kind's scale.
    if (m_kind >= kCrawlerTravel && m_kind <= kCrawlerOblique)
        m_listWeight = m_scale;
}

void CaseSweep::setUpAlong() {
    const SMaxSupportReaction& a = m_along;
    m_alongCount = std::clamp(static_cast<int>(a.loadCount), 0, kMaxSupportLoads);
    for (int j = 0; j < m_alongCount; ++j) {
        const double influence = QuotientOrZero(a.reactions[j], a.q1[j]);
        m_sumReaction += a.reactions[j];
        m_sumInfluence += influence;
    }
    m_firstInfluence = QuotientOrZero(a.reactions[0], a.q1[0]);
    if (m_kind == kLLoadOld)
        m_f.supportPosition = SupportLinePosition(kCalc, a.supportIndex);

    if (m_kind != kLLoadA && m_kind != kLLoadB)
        return;
    // The main strip carries p1; which piece it is depends on the spans.
    const double ll = g_ShapeData.overhangLeft;
    const double ln = g_ShapeData.adjacentSpan;
    const double lr = g_ShapeData.overhangRight;
    if (m_alongCount == 1)
        m_mainStrip = 0;
    else if (ln > 0.0)
        m_mainStrip = (g_CalcConditions.considerAdjacentSpan != 0 || ll <= 0.0) ? 1 : 0;
    else if (ll > 0.0)
        m_mainStrip = lr <= 0.0 ? 0 : (lr - ll < kTolerance ? 0 : 1);
    else
        m_mainStrip = 1;
    m_mainInfluence = QuotientOrZero(a.reactions[m_mainStrip], a.q1[m_mainStrip]);
    m_eta = m_alongCount == 1 ? m_firstInfluence : m_sumInfluence;
}

bool CaseSweep::passesWindow(double start, double length) const {
    switch (m_kind) {
    case kTLoadOld:
        return m_rangeStart <= start && start <= m_rangeEnd;
    case kTLoadA:
    case kTLoadB:
    case kLLoadOld:
    case kLLoadA:
    case kLLoadB:
        // Only the end of the range is tested: a load left of its start still acts.
        return start <= m_rangeEnd;
    default:
        return IsSegmentWithin(m_rangeStart, m_rangeEnd, start, start + length) != 0;
    }
}

// Every load inside the window worked out on every girder, h_g times the
// kind's scale into m_shares, and the list across of the last girder.
void CaseSweep::sharesPlain(const SLoadTrainVariant& train, int inside) {
    for (int g = 0; g < m_girderCount; ++g) {
        m_listCount = 0;
        const bool listed = g == m_girderCount - 1;
        double h = 0.0;
        for (int k = 0; k < inside; ++k) {
            const int i = m_insideLoads[k];
            const double start = m_insideStarts[k];
            double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0, r = 0.0;
            CalcSupportReaction(m_method, g, m_girderCount, m_spacings, start, train.length[i], train.q1[i],
                                train.q2[i], cx, cl, cqa, cqb, r);
            h += r;
            if (listed)
                listEntry(start, train.length[i], train.q1[i], train.q2[i], cqb);
        }
        m_shares[g] = h * m_scale;
    }
}

// The same shares bit for bit, working out only the loads that reach a
// girder: one out of reach gives a reaction of +0, and adding +0 leaves a
// sum that starts at +0 as it is. Only the listed girder needs the clipped
// load, and of it only the far end, which only the lifting crawlers list.
void CaseSweep::sharesReached(const SLoadTrainVariant& train, int inside, bool listsClippedEnd) {
    // Load by load, each girder's sum still in the order of the loads.
    double h[kMaxGirders] = {};
    for (int k = 0; k < inside; ++k) {
        const int i = m_insideLoads[k];
        const double start = m_insideStarts[k];
        m_reach.forEachReached(start, start + train.length[i], [&](int g) {
            h[g] += SupportReactionOf(m_reactionModels[g], start, train.length[i], train.q1[i], train.q2[i]);
        });
    }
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
        const double clippedEnd = listsClippedEnd && m_reach.reaches(last, start, start + train.length[i])
                                      ? SupportReactionClippedEnd(m_reactionModels[last], start, train.length[i],
                                                                  train.q1[i], train.q2[i])
                                      : 0.0;
        listEntry(start, train.length[i], train.q1[i], train.q2[i], clippedEnd);
    }
}

void CaseSweep::listEntry(double start, double length, double q1, double q2, double clippedEnd) {
    const auto add = [this](double position, double raw) {
        if (m_listCount >= kAcrossListCapacity)
            return;
        m_listPositions[m_listCount] = position;
        m_listRaw[m_listCount] = raw;
        ++m_listCount;
    };
    switch (m_kind) {
    case kTLoadOld:
        add(start, q1);
        break;
    case kTLoadA:
    case kTLoadB:
        if (m_rangeStart < start + kTolerance)
            add(start, q1);
        break;
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique:
        if (m_lineMode && m_direction == 0) {
            add(start, q1);
            break;
        }
        add(std::max(start, m_rangeStart), q1);
        // Lifting with a peak: in the orthogonal direction the track's end
        // value is its intensity where the beam model cut it.
        if ((m_kind == kCrawlerFront || m_kind == kCrawlerOblique) && m_direction == 1)
            add(std::min(start + length, m_rangeEnd), clippedEnd);
        else
            add(std::min(start + length, m_rangeEnd), q1);
        break;
    case kTruckTravel:
        add(std::max(start, m_rangeStart), q1);
        break;
    case kTruckWork:
        add(std::min(start, m_lastGirderPosition), q1);
        add(std::min(start + length, m_lastGirderPosition), q2);
        break;
    case kLLoadOld:
    case kLLoadA:
    case kLLoadB:
        add(std::max(start, m_rangeStart), q1);
        add(std::min(start + length, m_rangeEnd), q2);
        break;
    default:
        break;
    }
}

double CaseSweep::listWeight(int effect) const {
    return (m_kind == kLLoadA || m_kind == kLLoadB) ? m_share[effect] : m_listWeight;
}

double CaseSweep::liveReaction(int effect) const {
    const double v = m_value;
    switch (m_kind) {
    case kTruckTravel:
        return m_direction == 0 ? v * m_sumReaction : v * m_sumInfluence;
    case kTruckWork:
        return m_corner != nullptr ? v : v * QuotientOrZero(m_sumReaction, m_f.floatPressure);
    case kLLoadOld: {
        const OldLLoadReaction r = OldLLoadGirderReaction(v, m_along, m_alongCount, m_f);
        return r.line + r.uniform;
    }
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

// The tie rules differ by kind family: the T-loads prefer the position with
// more wheels listed across, the cranes the larger sum of girder shares, and
// the L-loads take the later position.
//
// Under a floor, a tie that reads the shared state is decided only where no
// position passed over can have set it: the list length once every effect
// is above its floor, the crane's load sum once no position can change it.
bool CaseSweep::accepts(int effect, double value) {
    const double best = m_best[effect];
    if (m_kind <= kTLoadB) {
        if (std::fabs(best) + kTolerance < std::fabs(value))
            return true;
        if (!(std::fabs(best) < std::fabs(value) + kTolerance))
            return false;
        if (m_floorOn && !allAboveFloor()) {
            m_floorFailed = true;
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
        return UpdateLargerLoadSum(&m_tieSum, m_shares);
    }
    return true;
}

bool CaseSweep::allAboveFloor() const {
    for (int e = g_AllGirdersOnPiles ? 1 : 0; e < kEffectCount; ++e) {
        if (!m_aboveFloor[e])
            return false;
    }
    return true;
}

void CaseSweep::run() {
    // A value of 0 passes only the T-loads' tie rule (a longer list across);
    // the other kinds' sweeps would take no position and change nothing.
    if (m_lineRefused && !m_plain && m_kind > kTLoadB)
        return;
    const bool crane = IsCraneLoadKind(m_kind) != 0;
    const double trainLength = m_train.variant[0].totalLength;
    double x0 = m_rangeStart;
    double xEnd = m_rangeStart + m_rangeEnd + trainLength;
    if (crane)
        GetTravelRangeAcross(m_rangeEnd, trainLength, &x0, &xEnd, m_rangeStart, m_rangeEnd);
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step))
        return;

    // The train's positions, by repeated addition. Room for them is made at
    // once: grown by doubling, a list of some 10^5 places was copied over and
    // its fresh pages faulted in several times per sweep.
    m_places.clear();
    const double expected = std::min((xEnd - x0) / step, static_cast<double>(kMaxTrainPositions));
    if (expected >= 0.0)
        m_places.reserve(static_cast<std::size_t>(expected) + 2);
    int visited = 0;
    for (double x = x0; x <= xEnd && visited < kMaxTrainPositions; x += step, ++visited)
        m_places.push_back(x);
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
    if (setUpFloor()) {
        sweep();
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

// The largest |sum of shares| over every position and variant, summed as the
// tie rule sums them; false when a sum is not finite. Far cheaper than the
// walks: where the best value rises over the sweep, the sweep without the
// floor walks the beam at nearly every position.
bool CaseSweep::prepareTieFreeze() {
    double largest = 0.0;
    for (const double x : m_places) {
        for (int variant = 0; variant < m_variants; ++variant) {
            sharesAt(x, variant);
            double sum = 0.0;
            for (int g = 0; g < ShapeGirderCount(); ++g)
                sum += m_shares[g];
            if (!std::isfinite(sum))
                return false;
            largest = std::max(largest, std::fabs(sum));
        }
    }
    m_largestSum = largest;
    return true;
}

// Between positions of the sweep without the floor: once the crane's load
// sum can no longer change, what positions passed over could leave is read
// by nothing (the governing girder is kept as under the floor), so the rest
// of the sweep runs under the floor from the state the positions before
// left. An effect whose best value stands within the gap above its floor
// waits, as setUpFloor would.
void CaseSweep::floorOnceTiesFrozen() {
    if (!(std::fabs(m_tieSum + kTolerance) >= m_largestSum))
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

// The case of each effect's last accepted position: its shares and girder
// loads worked out again from the governing girder it was evaluated with (the
// same arithmetic gives the same values), its walk as it was kept.
void CaseSweep::writeAccepted() {
    for (int e = 0; e < kEffectCount; ++e) {
        Accepted& accepted = m_accepted[e];
        if (!accepted.due)
            continue;
        accepted.due = false;
        m_governing = accepted.governing;
        sharesAt(accepted.x, accepted.variant);
        girderLoads();
        const BeamEvaluation& eval = accepted.eval;
        writeCase(e, eval.value, eval.element, eval.contributing, eval.positions, eval.values, eval.forces);
    }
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
    const int total = static_cast<int>(m_places.size());
    if (m_plain || !m_runsBounded || m_corner != nullptr || total <= kFloorProbeStride)
        return false;
    const int governing = m_governing;
    double top[kEffectCount] = {};
    int at[kEffectCount] = {-1, -1};
    for (int n = 0; n < total; n += kFloorProbeStride)
        probe(n, top, at);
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
        if (!FloorUnder(top[e], &floor, &gap))
            continue;
        const double best = std::fabs(m_best[e]);
        if (best >= floor && best < floor + gap)
            return false;
        m_floor[e] = floor;
        m_floorGap[e] = gap;
        m_aboveFloor[e] = best >= floor;
        any = true;
    }
    m_floorOn = any;
    return any;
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

// The positions in walk order, each with every variant.
void CaseSweep::sweep() {
    // Runs of positions whose bound cannot beat the best value are passed
    // over; after a run that fails, its shortest length is evaluated before
    // the next try.
    const int total = static_cast<int>(m_places.size());
    int n = 0;
    int nextTry = 0;
    while (n < total && !m_floorFailed) {
        if (m_floorPending)
            floorOnceTiesFrozen();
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
                restoreGoverning(n, last);
                n = last + 1;
                continue;
            }
            nextTry = n + kRunLengths[std::size(kRunLengths) - 1];
        }
        for (int variant = 0; variant < m_variants && !m_floorFailed; ++variant)
            evaluate(m_places[n], variant);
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
            listInside(train, collectInside(m_places[n], variant), m_listsClippedEnd);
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

// The loads inside the window at train position x, last first, as every
// girder takes them.
int CaseSweep::collectInside(double x, int variant) {
    m_variant = variant;
    const SLoadTrainVariant& train = m_train.variant[variant];
    const int count = std::clamp(static_cast<int>(train.count), 0, kLoadTrainCapacity);
    int inside = 0;
    for (int i = count - 1; i >= 0; --i) {
        const double start = x - train.position[i] - train.length[i];
        if (!passesWindow(start, train.length[i]))
            continue;
        m_insideLoads[inside] = i;
        m_insideStarts[inside] = start;
        ++inside;
    }
    m_insideCount = inside;
    return inside;
}

// The loads inside the window at train position x, the shares across and the
// governing girder; false when no girder's candidate is above the tolerance
// (the governing girder is then the one before).
bool CaseSweep::sharesAt(double x, int variant) {
    const SLoadTrainVariant& train = m_train.variant[variant];
    const int inside = collectInside(x, variant);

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
                continue;
            }
            std::memcpy(eval.loads, m_total[source], sizeof eval.loads);
            double section = 0.0;
            eval.value = m_plain
                             ? CalcSupportBeamMaxForce(m_method, e, m_pileCount, m_segments, m_girderCount,
                                                       eval.loads, g_ShapeData.girderPos, eval.element,
                                                       eval.contributing, eval.positions, eval.values,
                                                       eval.forces, section)
                             : m_beam[e].walk(eval.loads, eval.element, eval.contributing, eval.positions,
                                              eval.values, eval.forces, section);
            eval.valid = true;
        }
        if (m_floorOn) {
            const double magnitude = std::fabs(eval.value);
            if (magnitude < m_floor[e])
                continue;
            if (magnitude < m_floor[e] + m_floorGap[e]) {
                m_floorFailed = true;
                return;
            }
        }
        if (!accepts(e, eval.value)) {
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
    Accepted& accepted = m_accepted[effect];
    accepted.due = true;
    accepted.x = x;
    accepted.variant = variant;
    accepted.governing = governing;
    accepted.eval.value = eval.value;
    accepted.eval.element = eval.element;
    accepted.eval.contributing = eval.contributing;
    const int listed = std::clamp(eval.contributing, 0, kMaxGirders);
    std::copy_n(eval.positions, listed, accepted.eval.positions);
    std::copy_n(eval.values, listed, accepted.eval.values);
    std::copy_n(eval.forces, listed, accepted.eval.forces);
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
    if (m_kind == kTruckWork && m_corner != nullptr) {
        // Each line's load on the governing girder from the floats' own loads.
        double unit[2];
        truckWorkPlaceReactions(m_governing, 1.0, unit);
        double lineLoads[2];
        for (int k = 0; k < 2; ++k)
            lineLoads[k] = unit[0] * m_corner->floats[0][k] + unit[1] * m_corner->floats[1][k];
        for (int j = 0; j < m_alongCount; ++j)
            WriteTruckWorkAlongRow(rows[j], *m_corner->corner, j, lineLoads);
        return m_alongCount;
    }
    for (int j = 0; j < m_alongCount; ++j)
        WriteAlongRow(rows[j], m_kind, m_direction, m_lineMode, m_along, j, m_value, f, kGirderSupportCaseRules);
    return m_alongCount;
}

// Girder g's reaction from the floats at each place across of the position
// being evaluated, with the train's loads (q 0) or with unit loads (q 1).
void CaseSweep::truckWorkPlaceReactions(int g, double q, double out[2]) const {
    TruckWorkPlaceReactions(m_train.variant[m_variant], m_variant, m_insideLoads, m_insideStarts, m_insideCount,
                            m_reactionModels[g], q, out);
}

void CaseSweep::startFrom(const Carry& carry) {
    m_best[0] = carry.best[0];
    m_best[1] = carry.best[1];
    m_acceptedListLength = carry.acceptedListLength;
    m_tieSum = carry.tieSum;
}

void CaseSweep::writeCase(int effect, double value, int element, int contributing, const double* outPositions,
                          const double* outValues, const double* outForces) const {
    SGirderSupportEffectResults& block = g_GirderSupportResults.effect[effect];
    SGirderSupportCase& c = block.cases[m_direction][m_kind];
    const bool lLoad = m_kind >= kLLoadOld;
    const bool lLoadAB = m_kind == kLLoadA || m_kind == kLLoadB;
    const int source = lLoadAB ? effect : 0;

    // List across, then a 0 entry when there is room for it.
    WriteAcrossList(c.acrossPositions, c.acrossValues, kAcrossListCapacity, m_listPositions, m_listRaw, m_listCount,
                    listWeight(effect));
    // The L-loads exist for parallel loading only: their second component's
    // list goes into the orthogonal record of the same kind.
    if (lLoad) {
        SGirderSupportCase& second = block.cases[1][m_kind];
        WriteAcrossList(second.acrossPositions, second.acrossValues, kAcrossListCapacity, m_listPositions,
                        m_listRaw, m_listCount, m_listWeight2);
    }

    // Shares of the pattern across per girder.
    SSupportCaseFactors f = m_f;
    f.lFirst = m_share[effect];
    std::memset(c.girderRows, 0, sizeof c.girderRows);
    for (int g = 0; g < m_girderCount; ++g) {
        if (m_kind == kTruckWork && m_corner != nullptr) {
            // The reactions of the two places' floats.
            truckWorkPlaceReactions(g, 0.0, c.girderRows[g]);
            continue;
        }
        WriteGirderShareRow(c.girderRows[g], m_kind, m_direction, m_shares[g], f, kGirderSupportCaseRules);
    }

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

    c.caseMax = std::fabs(value);
    c.governingSegment = element;
    std::memset(c.forceRows, 0, sizeof c.forceRows);
    const int listed = std::clamp(contributing, 0, kForceRowCapacity - 1);
    for (int k = 0; k < listed; ++k) {
        c.forceRows[k][0] = outPositions[k];
        c.forceRows[k][1] = outValues[k];
        c.forceRows[k][2] = outForces[k];
    }
}

constexpr auto runIfKind = RunSweepIfKind<CaseSweep>;

} // namespace

void CalcGirderSupportTLoadOld(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                               double rangeEnd, int variantCount, int direction, int kind, SweepShortcuts shortcuts) {
    runIfKind(kTLoadOld, kTLoadOld, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
}

void CalcGirderSupportTLoadAB(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                              double rangeEnd, int variantCount, int direction, int kind, SweepShortcuts shortcuts) {
    runIfKind(kTLoadA, kTLoadB, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
}

void CalcGirderSupportCrawlerTravel(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                                    double rangeEnd, int variantCount, int direction, int kind,
                                    SweepShortcuts shortcuts) {
    runIfKind(kCrawlerTravel, kCrawlerTravel, train, along, rangeStart, rangeEnd, variantCount, direction, kind,
              shortcuts);
}

void CalcGirderSupportCrawlerFrontLift(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                                       double rangeEnd, int variantCount, int direction, int kind,
                                       SweepShortcuts shortcuts) {
    runIfKind(kCrawlerFront, kCrawlerFront, train, along, rangeStart, rangeEnd, variantCount, direction, kind,
              shortcuts);
}

void CalcGirderSupportCrawlerSideLift(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                                      double rangeEnd, int variantCount, int direction, int kind,
                                      SweepShortcuts shortcuts) {
    runIfKind(kCrawlerSide, kCrawlerSide, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
}

void CalcGirderSupportCrawlerObliqueLift(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                                         double rangeEnd, int variantCount, int direction, int kind,
                                         SweepShortcuts shortcuts) {
    runIfKind(kCrawlerOblique, kCrawlerOblique, train, along, rangeStart, rangeEnd, variantCount, direction, kind,
              shortcuts);
}

void CalcGirderSupportTruckTravel(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                                  double rangeEnd, int variantCount, int direction, int kind,
                                  SweepShortcuts shortcuts) {
    runIfKind(kTruckTravel, kTruckTravel, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
}

void CalcGirderSupportTruckWorking(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                                   double rangeEnd, int variantCount, int direction, int kind,
                                   SweepShortcuts shortcuts) {
    RunTruckWorkSweeps<CaseSweep>(kCalc, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
}

void CalcGirderSupportLLoadOld(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                               double rangeEnd, int variantCount, int direction, int kind, SweepShortcuts shortcuts) {
    runIfKind(kLLoadOld, kLLoadOld, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
}

void CalcGirderSupportLLoadAB(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart,
                              double rangeEnd, int variantCount, int direction, int kind, SweepShortcuts shortcuts) {
    runIfKind(kLLoadA, kLLoadB, train, along, rangeStart, rangeEnd, variantCount, direction, kind, shortcuts);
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
    for (int e = g_AllGirdersOnPiles ? 1 : 0; e < kEffectCount; ++e) {
        int element = 0, contributing = 0;
        double section = 0.0;
        double outPositions[kMaxGirders], outValues[kMaxGirders], outForces[kMaxGirders];
        const double value = CalcSupportBeamMaxForce(IsCantileverPlusSimpleBeam(1), e, ShapePileCount(), segments,
                                                     girderCount, loads, g_ShapeData.girderPos, element,
                                                     contributing, outPositions, outValues, outForces, section);
        SGirderSupportCase& c = g_GirderSupportResults.effect[e].cases[direction][kind];
        c.liveReaction = 0.0;
        c.governingGirder = 0;
        c.caseMax = std::fabs(value);
        c.governingSegment = element;
        std::memset(c.forceRows, 0, sizeof c.forceRows);
        const int listed = std::clamp(contributing, 0, kForceRowCapacity - 1);
        for (int k = 0; k < listed; ++k) {
            c.forceRows[k][0] = outPositions[k];
            c.forceRows[k][1] = outValues[k];
            c.forceRows[k][2] = outForces[k];
        }
    }
}

void RunGirderSupportCases(int calc, SweepShortcuts shortcuts) {
    if (calc != kCheckGirderSupport)
        return;
    int evaluated = 0;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (LiveLoadCaseFlag(g_LiveLoadSettings[calc], d, k) != 1)
                continue;
            ReportCalcProgress(d, k);
            ++evaluated;

            // Both trains are large; they live here for the whole case.
            SLoadTrain trainAcross;
            SLoadTrain trainAlong;
            std::memset(&trainAcross, 0, sizeof trainAcross);
            std::memset(&trainAlong, 0, sizeof trainAlong);
            SMaxSupportReaction along;
            std::memset(&along, 0, sizeof along);

            double acrossStart = 0.0, acrossEnd = 0.0, alongStart = 0.0, alongEnd = 0.0;
            GetLoadingRangeAcross(calc, d, k, &acrossStart, &acrossEnd, 0);
            GetLoadingRangeAlong(calc, d, k, &alongStart, &alongEnd);
            const int variantsAcross = BuildLoadTrain(calc, d, k, &trainAcross);
            const int variantsAlong = BuildLoadTrain(calc, 1 - d, k, &trainAlong);
            const double factor = TLoadIncreaseFactorFor(k, calc, d);
            CalcMaxSupportReaction(trainAlong, along, alongStart, alongEnd, variantsAlong, factor, calc, k);
            for (SGirderSupportEffectResults& block : g_GirderSupportResults.effect)
                std::copy_n(along.spanPresent, 4, block.cases[d][k].spanPresent);

            CalcGirderSupportTLoadOld(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
            CalcGirderSupportTLoadAB(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
            CalcGirderSupportCrawlerTravel(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
            CalcGirderSupportCrawlerFrontLift(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k,
                                              shortcuts);
            CalcGirderSupportCrawlerSideLift(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k,
                                             shortcuts);
            CalcGirderSupportCrawlerObliqueLift(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k,
                                                shortcuts);
            CalcGirderSupportTruckTravel(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
            CalcGirderSupportTruckWorking(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
            CalcGirderSupportLLoadOld(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
            CalcGirderSupportLLoadAB(trainAcross, along, acrossStart, acrossEnd, variantsAcross, d, k, shortcuts);
        }
    }
    if (FreeLoadCount(g_FreeLoads[calc]) > 0) {
        ++evaluated;
        CalcGirderSupportFreeLoads(calc);
    }
    if (evaluated == 0)
        CalcGirderSupportDeadLoadCase(0, 0);
}
