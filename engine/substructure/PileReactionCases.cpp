#include "engine/substructure/PileReactionCases.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/substructure/PileReaction.h"
#include "engine/substructure/PileReactionDead.h"
#include "engine/substructure/SupportCaseRows.h"
#include "engine/substructure/SupportCaseSweep.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/ReactionVariation.h"
#include "engine/superstructure/TLoadIncrease.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int kPileCaseCalc = kCheckIntermediatePile;
// The band, relative to the best total, within which the piles' totals tie.
constexpr double kPileTieRelative = 1e-9;

using namespace LiveLoadKind;

// The sweep of one call: the girders' loads put on the pile line at every
// position, the kind's constants fixed.
class PileCaseSweep : SupportSweepBase {
public:
    explicit PileCaseSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner = nullptr);
    void run();

    struct Carry {
        double bestTotal = 0.0;
        double bestSum = 0.0;
    };
    void startFrom(const Carry& carry) {
        m_start = carry;
        m_bestTotal = carry.bestTotal;
        m_bestSum = carry.bestSum;
    }
    Carry carry() const { return {m_bestTotal, m_bestSum}; }

private:
    void setUpKind();
    void setUpAlong();
    void setUpBounds();
    double inputPerLoad(double governingLoad, double* magnitude);
    double boundOfRun(const SLoadTrainVariant& train, double frontA, double frontB);
    void walkFronts(const double* fronts, int count);
    void evaluateFront(double front, int v);
    double totalAt(double front, int v, bool* governed);
    bool setUpFloor();
    bool belowAll(double bound) const;
    void sweep();
    double girderLoad(double sumR) const;
    double alongTerm(int b) const;
    void fillGirderReactions();
    bool tiesBySum() const;
    double tieBand() const;
    bool accepts(double total);
    void writeCase() const;
    void writeAlongRows(SPileReactionCase& c, const SSupportCaseFactors& f) const;

    // Without shortcuts every girder load also goes on every pile.
    Carry m_start;
    double m_alongReactionSum = 0.0;
    bool m_lLoad = false;

    // Kind constants.
    double m_w = 0.0;             // the kind's load factor w
    double m_truckU = 1.0;        // u of the travelling truck

    // Along constants (the along result is fixed for the call).
    double m_rho[kMaxSupportLoads] = {};   // R_b / q_b
    // L-load (A, B): the p1 strip and the whole loaded length.
    double m_strips[4] = {};
    double m_rhoS = 0.0, m_rho2 = 0.0;

    // Per position and variant.
    double m_loads[kMaxGirders] = {};      // L[g]; m_value G, m_governing g*
    double m_reactions[kMaxGirders][5] = {};
    double m_reactionInput[kMaxGirders] = {};
    double m_total = 0.0;                  // of the governing pile, with its rows
    int m_pile = 0;
    SPileRow m_rows[kPileRowCapacity] = {};
    int m_rowCount = 0;

    // Tie state of the call.
    double m_bestTotal = 0.0;
    double m_bestSum = 0.0;

    // Bounds over runs of positions: how far each girder's reaction can move,
    // and pile p's reaction per unit reaction on girder g (both ways the
    // share of a girder can be formed) with its magnitude for the margin.
    bool m_bounded = false;
    ReactionInfluence m_influence[kMaxGirders];
    PileLine m_pileLine;
    double m_pileWeight[kMaxPiles][kMaxGirders] = {};
    double m_pileWeightSmall[kMaxPiles][kMaxGirders] = {};
    double m_pileWeightMagnitude[kMaxPiles][kMaxGirders] = {};
    // A skipped position may have chosen the governing girder that a later
    // position without one of its own would report: such a call is walked
    // again without skipping.
    bool m_governingSkipped = false;
    bool m_walkAgain = false;

    // The floor under the final total (m_floorOn, see setUpFloor).
    double m_floor = 0.0;
    double m_floorGap = 0.0;

    AcceptedPosition m_accepted;
    void runSweeps();
    void listFronts(std::vector<double>& fronts) const;
    // The first and last front of the sweep and its step; false where it
    // would not run.
    bool frontRange(double& start, double& end, double& step) const;
    bool lastOfALineThatTakesNothing();
};

PileCaseSweep::PileCaseSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner)
    : SupportSweepBase(kPileCaseCalc, call, corner, kPileCaseRules) {
    m_pileLine = PreparePileLine(m_spans);
    m_lLoad = m_kind >= kLLoadOld;
    setUpKind();
    setUpAlong();
    setUpBounds();
}

void PileCaseSweep::setUpKind() {
    const int d = m_direction;
    switch (m_kind) {
    case kTLoadOld:
        m_w = 0.1 * g_TLoads[0].loadData[0];
        m_listWeight = d == 0 ? m_w : 4.0 * m_w;
        break;
    case kTLoadA:
    case kTLoadB:
        m_w = 0.5 * g_TLoads[m_kind].loadData[0];
        m_listWeight = m_w;
        break;
    case kTruckTravel: {
        // Scaled by the first axle's load, or the heaviest's when the first
        // carries none: a zero wheel load must not make the truck vanish.
        m_w = m_f.axleWeight;
        const int m = HeaviestTruckAxle();
        m_truckU = d == 0 ? SafeDivide(m_w, g_TruckLoadCases[kPileCaseCalc][m]) : 1.0;
        m_listWeight = m_truckU;
        break;
    }
    case kLLoadA:
    case kLLoadB: {
        const SLLoad& l = g_LLoads[m_kind - kLLoadOld];
        m_f.lFirst = std::max(m_f.lMain, QuotientOrZero(m_f.lMain * l.p1Shear, l.p1Bending));
        m_listWeight = m_f.lFirst;
        break;
    }
    default:
        break;
    }
    // The crawlers' load factor is their scale, at which their tracks list.
    if (m_kind >= kCrawlerTravel && m_kind <= kCrawlerOblique) {
        m_w = m_scale;
        m_listWeight = m_w;
    }
}

void PileCaseSweep::setUpAlong() {
    const SMaxSupportReaction& a = m_along;
    for (int b = 0; b < m_alongCount; ++b) {
        m_rho[b] = QuotientOrZero(a.reactions[b], a.q1[b]);
        m_alongReactionSum += a.reactions[b];
    }
    if (m_kind != kLLoadA && m_kind != kLLoadB)
        return;

    // The p1 strip and the whole loaded length of the L-load (A, B).
    if (m_alongCount == 1) {
        LLoadStrips(a, m_alongCount, 0, m_strips);
        m_rhoS = m_rho2 = m_rho[0];
        return;
    }
    const int s = LLoadMainStrip(a, m_alongCount);
    double rhoSum = 0.0;
    for (int b = 0; b < m_alongCount; ++b)
        rhoSum += m_rho[b];
    m_rhoS = m_rho[s];
    m_rho2 = rhoSum;
    LLoadStrips(a, m_alongCount, s, m_strips);
}

// L[g] from the sum of the reactions of girder g.
double PileCaseSweep::girderLoad(double sumR) const {
    switch (m_kind) {
    case kTLoadOld:
        return (m_direction == 0 ? 5.0 * m_w : 4.0 * m_w) * sumR;
    case kTLoadA:
    case kTLoadB:
        return m_w * sumR * m_f.increase;
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique:
        return m_w * sumR;
    case kTruckTravel:
        return m_direction == 0 ? SafeDivide(m_truckU * sumR, m_w) : sumR;
    case kLLoadOld:
        return m_f.lineLoad * sumR;
    default:
        return sumR;
    }
}

// The reaction term of along load b at the governing value G.
double PileCaseSweep::alongTerm(int b) const {
    const double g = m_value;
    switch (m_kind) {
    case kTruckTravel:
        return m_direction == 0 ? g * m_along.reactions[b] : g * m_rho[b];
    case kTruckWork:
        // The girder loads across are the girders' reactions themselves (the
        // floats' loads across are those of their corner along): the terms
        // share the governing one's out in proportion to the pieces'.
        return m_corner != nullptr ? QuotientOrZero(g * m_along.reactions[b], m_alongReactionSum)
                                   : SafeDivide(g * m_along.reactions[b], m_f.floatPressure);
    default:
        return g * m_along.reactions[b];
    }
}

void PileCaseSweep::fillGirderReactions() {
    const double governingLoad = m_loads[m_governing];
    std::memset(m_reactions, 0, sizeof m_reactions);
    if (m_kind == kLLoadOld) {
        // The line load acts on the support line with ordinate 1; the
        // uniform part as the girder support has it.
        const double distributed = OldLLoadGirderReaction(m_value, m_along, m_alongCount, m_f).uniform;
        for (int g = 0; g < m_girderCount; ++g) {
            m_reactions[g][0] = m_loads[g];
            m_reactions[g][1] = SafeDivide(m_loads[g], governingLoad) * distributed;
            m_reactions[g][2] = m_reactions[g][0] + m_reactions[g][1];
        }
    } else if (m_kind == kLLoadA || m_kind == kLLoadB) {
        const double a = m_value * m_rhoS;
        const double b = m_value * m_rho2;
        for (int g = 0; g < m_girderCount; ++g) {
            const double share = SafeDivide(m_loads[g], governingLoad);
            m_reactions[g][0] = share * (a * m_f.lFirst);
            m_reactions[g][1] = share * (b * m_f.lSecond);
            m_reactions[g][2] = m_reactions[g][0] + m_reactions[g][1];
        }
    } else {
        double s = 0.0;
        for (int b = 0; b < m_alongCount; ++b)
            s += alongTerm(b);
        for (int g = 0; g < m_girderCount; ++g)
            m_reactions[g][0] = SafeDivide(m_loads[g], governingLoad) * s;
    }
    const int column = m_lLoad ? 2 : 0;
    for (int g = 0; g < m_girderCount; ++g)
        m_reactionInput[g] = m_reactions[g][column];
}

// On a line of piles, of positions whose totals lie within the tie band of
// the best, the one with the largest sum of the girders' reactions on the
// line is kept (the later of equal sums), and the best stays the largest
// total met: the horizontal force proposed from the case is a share of that
// sum, and the first or last of a tie, or of a top flat to rounding,
// depends on which end the walk starts from, so a structure and its mirror
// image proposed different forces (the cranes' tie rule read a sum that
// only earlier ties had set). A line without two piles takes nothing
// anywhere: a later position wins a tie within 1e-10 there, for the cranes
// only with a larger sum of girder loads.
bool PileCaseSweep::tiesBySum() const {
    return m_pileLine.pileCount >= 2;
}

double PileCaseSweep::tieBand() const {
    return tiesBySum() ? std::max(kTolerance, kPileTieRelative * std::fabs(m_bestTotal)) : kTolerance;
}

bool PileCaseSweep::accepts(double total) {
    if (!(total + tieBand() > m_bestTotal))
        return false;
    if (!tiesBySum())
        return !m_crane || std::fabs(total - m_bestTotal) >= kTolerance || UpdateLargerLoadSum(&m_bestSum, m_loads);
    double sum = 0.0;
    for (int g = 0; g < m_girderCount; ++g)
        sum += m_reactionInput[g];
    if (total <= m_bestTotal + tieBand() && std::fabs(sum) + kTolerance < std::fabs(m_bestSum))
        return false;
    m_bestSum = sum;
    return true;
}

// What fillGirderReactions makes of a girder load: the input of girder 0 per
// unit load when every girder carries governingLoad, and the sum of the
// magnitudes it is formed from, per unit load.
double PileCaseSweep::inputPerLoad(double governingLoad, double* magnitude) {
    const bool eightTenths = m_kind == kTLoadOld && m_direction == 0;
    for (int g = 0; g < m_girderCount; ++g)
        m_loads[g] = governingLoad;
    m_governing = 0;
    m_value = eightTenths ? 0.8 * governingLoad : governingLoad;
    fillGirderReactions();
    double parts = std::fabs(m_reactions[0][0]) + std::fabs(m_reactions[0][1]);
    if (!m_lLoad) {
        parts = 0.0;
        for (int b = 0; b < m_alongCount; ++b)
            parts += std::fabs(alongTerm(b));
        parts *= SafeDivide(m_loads[0], governingLoad);
    }
    const double input = m_reactionInput[0];
    std::fill_n(m_loads, kMaxGirders, 0.0);
    std::memset(m_reactions, 0, sizeof m_reactions);
    std::fill_n(m_reactionInput, kMaxGirders, 0.0);
    m_value = 0.0;
    m_governing = 0;
    *magnitude = parts / governingLoad;
    return input / governingLoad;
}

void PileCaseSweep::setUpBounds() {
    m_bounded = !m_plain && m_girderCount > 0;
    for (int g = 0; g < m_girderCount && m_bounded; ++g) {
        m_influence[g] = AnalyseReactionInfluence(m_reactionModels[g], m_method, g, m_girderCount, m_spacings);
        m_bounded = m_reachKnown[g] && m_influence[g].known;
    }
    if (!m_bounded)
        return;
    // A pile takes the girder inputs, each a fixed multiple of the girder's
    // load, itself a multiple of its sum of reactions; a governing load below
    // the divisor limit of the shares forms the inputs the other way.
    double magnitude = 0.0, smallMagnitude = 0.0;
    const double perLoad = inputPerLoad(1.0, &magnitude);
    const double perSmallLoad = inputPerLoad(1e-6, &smallMagnitude);
    const double perReaction = girderLoad(1.0);
    const auto& influence = m_pileLine.influence;
    const double size =
        (magnitude + smallMagnitude + std::fabs(perLoad) + std::fabs(perSmallLoad)) * std::fabs(perReaction);
    for (int p = 0; p < m_pileLine.pileCount; ++p) {
        for (int g = 0; g < m_girderCount; ++g) {
            m_pileWeight[p][g] = influence[p][g] * perLoad * perReaction;
            m_pileWeightSmall[p][g] = influence[p][g] * perSmallLoad * perReaction;
            m_pileWeightMagnitude[p][g] = std::fabs(influence[p][g]) * size;
            if (!std::isfinite(m_pileWeight[p][g]) || !std::isfinite(m_pileWeightSmall[p][g]) ||
                !std::isfinite(m_pileWeightMagnitude[p][g]))
                m_bounded = false;
        }
    }
}

// An upper bound of the pile total at every position of the variant with a
// front from frontA to frontB: each girder's sum of reactions lies within
// half the variation of its loads over the run about the mean of its end
// values; every pile takes the positive part of each girder's input.
double PileCaseSweep::boundOfRun(const SLoadTrainVariant& train, double frontA, double frontB) {
    double atA[kMaxGirders] = {}, atB[kMaxGirders] = {};
    reachedSums(train, collectInside(train, frontA), atA);
    reachedSums(train, collectInside(train, frontB), atB);

    const int count = std::clamp(static_cast<int>(train.count), 0, kLoadTrainCapacity);
    double low[kMaxGirders] = {}, high[kMaxGirders] = {};
    for (int g = 0; g < m_girderCount; ++g) {
        double variation = 0.0, size = std::fabs(atA[g]) + std::fabs(atB[g]);
        for (int m = 0; m < count; ++m) {
            const double length = train.length[m];
            const double xa = frontA - (train.position[m] + length);
            const double xb = frontB - (train.position[m] + length);
            if (!m_reach.reaches(g, xa, xb + length))
                continue;
            const TrainEntryEnds q = TrainEntryEndsOf(train, m);
            const double magnitude = ReactionMagnitudeBound(m_influence[g], length, q.qStart, q.qEnd);
            variation += ReactionVariationBound(m_influence[g], xa, xb, length, q.qStart, q.qEnd);
            // Passing the range test is one interval of starts: a load may
            // enter and leave the run once each.
            if (!passes(xa, length) || !passes(xb, length))
                variation += 2.0 * magnitude;
            size += magnitude;
        }
        const double mean = 0.5 * (atA[g] + atB[g]);
        const double reach = 0.5 * variation + 1e-9 * (size + variation);
        low[g] = mean - reach;
        high[g] = mean + reach;
    }

    double bound = 0.0;
    for (int p = 0; p < m_pileLine.pileCount; ++p) {
        double sum = 0.0, size = 0.0;
        for (int g = 0; g < m_girderCount; ++g) {
            const double w = m_pileWeight[p][g];
            const double ws = m_pileWeightSmall[p][g];
            sum += std::max({0.0, w * low[g], w * high[g], ws * low[g], ws * high[g]});
            size += m_pileWeightMagnitude[p][g] * std::max(std::fabs(low[g]), std::fabs(high[g]));
        }
        bound = std::max(bound, sum + 1e-9 * size + 1e-12);
    }
    return std::isfinite(bound) ? bound : std::numeric_limits<double>::infinity();
}

// The positions fronts[0 .. count) in walk order, each with every variant:
// a variant whose bound over the run cannot be accepted against the best
// value at its turn is not evaluated.
void PileCaseSweep::walkFronts(const double* fronts, int count) {
    if (m_floorFailed)
        return;
    double bounds[kLoadTrainVariantCount];
    bool skipAll = true;
    for (int v = 0; v < m_variants; ++v) {
        bounds[v] = count > 1 ? boundOfRun(m_train.variant[v], fronts[0], fronts[count - 1])
                              : std::numeric_limits<double>::infinity();
        skipAll = skipAll && belowAll(bounds[v]);
    }
    if (skipAll) {
        m_governingSkipped = true;
        return;
    }
    if (SplitRunInQuarters(fronts, count, [this](const double* f, int n) { walkFronts(f, n); }))
        return;
    for (int i = 0; i < count && !m_floorFailed; ++i) {
        for (int v = 0; v < m_variants && !m_floorFailed; ++v) {
            if (belowAll(bounds[v])) {
                m_governingSkipped = true;
                continue;
            }
            evaluateFront(fronts[i], v);
        }
    }
}

// No total up to bound can be accepted: below the best by the tolerance, or
// below the floor.
bool PileCaseSweep::belowAll(double bound) const {
    return bound + tieBand() < m_bestTotal || (m_floorOn && bound < m_floor);
}

void PileCaseSweep::evaluateFront(double front, int v) {
    bool governed = false;
    const double total = totalAt(front, v, &governed);
    if (governed)
        m_governingSkipped = false;
    if (m_floorOn) {
        // Below the floor: only accepted before a total above it, whose case
        // overwrites this one's. Too near it to be told from one below: the
        // floor cannot decide.
        if (total < m_floor)
            return;
        if (total < m_floor + m_floorGap) {
            m_floorFailed = true;
            return;
        }
        // A crane's tie without two piles reads the load sum that positions
        // passed over may have set.
        if (m_crane && !tiesBySum() && std::fabs(total - m_bestTotal) < kTolerance && total + kTolerance > m_bestTotal) {
            m_floorFailed = true;
            return;
        }
    }
    if (!accepts(total))
        return;
    if (!governed && m_governingSkipped)
        m_walkAgain = true;
    m_bestTotal = tiesBySum() ? std::max(m_bestTotal, total) : total;
    m_total = total;
    // A later accepted position overwrites the whole case: only the last one
    // is written (see run). Near ties accept nearly every position.
    m_accepted.set(front, v, m_governing);
}

// The total of the governing pile at a position, the girder loads, the
// governing girder (kept from the position before when no girder's load is
// above the tolerance: governed false), the rows and the list across set.
double PileCaseSweep::totalAt(double front, int v, bool* governed) {
    m_variant = v;
    const SLoadTrainVariant& train = m_train.variant[v];
    const bool eightTenths = m_kind == kTLoadOld && m_direction == 0;
    const int inside = collectInside(train, front);

    // Across: one load per girder; the list is the same for every girder and
    // is kept from the last.
    m_value = 0.0;
    *governed = false;
    double reached[kMaxGirders] = {};
    if (!m_plain)
        reachedSums(train, inside, reached);
    for (int g = 0; g < m_girderCount; ++g) {
        m_listCount = 0;
        const bool listed = m_plain || g == m_girderCount - 1;
        double sumR = 0.0;
        if (!listed) {
            sumR = reached[g];
        } else {
            for (int k = 0; k < inside; ++k)
                sumR += loadOnGirder(train, g, k, true);
        }
        m_loads[g] = girderLoad(sumR);
        const double candidate = eightTenths ? 0.8 * m_loads[g] : m_loads[g];
        if (candidate > m_value + kTolerance) {
            m_value = candidate;
            m_governing = g;
            *governed = true;
        }
    }

    // Along the girders, then on the pile line, the one made for the sweep
    // (the same line the plain sweep would make again at every position).
    fillGirderReactions();
    FindGoverningPile(m_pileLine, m_reactionInput, m_rows, &m_pile, &m_rowCount);
    double total = 0.0;
    for (int r = 0; r < m_rowCount; ++r)
        total += m_rows[r].R;
    return total;
}

// The floor: the largest total at positions some way apart and near the
// largest of them, each of a variant with a governing girder of its own (the
// loads of one without depend on the positions before). The sweep's own total
// there is as large, so the final total is at least that less the tolerance
// once per accepted position; below the floor lie positions that are only
// accepted before the sweep has met a total above it, and the first total
// above it is accepted whatever came before: its case overwrites theirs.
// Those positions are passed over; the governing girder they may have set is
// kept by the rule of the passed runs (m_governingSkipped); the sum of girder
// reactions a tie compares is the kept position's own, which the first total
// above the floor sets. Not for the working crane's corners, whose best
// values pass from sweep to sweep.
bool PileCaseSweep::setUpFloor() {
    m_floorOn = false;
    m_floorFailed = false;
    if (m_plain || !m_bounded || m_corner != nullptr)
        return false;
    std::vector<double> fronts;
    listFronts(fronts);
    const int total = static_cast<int>(fronts.size());
    if (total <= kFloorProbeStride)
        return false;

    const int governing = m_governing;
    double top = 0.0;
    int at = -1;
    const auto probe = [&](int n) {
        for (int v = 0; v < m_variants; ++v) {
            bool governed = false;
            const double value = totalAt(fronts[n], v, &governed);
            if (governed && value > top) {
                top = value;
                at = n;
            }
        }
    };
    for (int n = 0; n < total; n += kFloorProbeStride)
        probe(n);
    ProbeNear(total, at, probe);
    m_governing = governing;

    double floor = 0.0, gap = 0.0;
    if (!FloorUnder(top, &floor, &gap, kPileTieRelative) || !(floor > m_bestTotal + gap))
        return false;
    m_floor = floor;
    m_floorGap = gap;
    m_floorOn = true;
    return true;
}

bool PileCaseSweep::frontRange(double& start, double& end, double& step) const {
    // A step below the range the input admits, or a range that is not a
    // number, could make the sweep endless.
    return sweepRange(start, end, step) && std::isfinite(start) && std::isfinite(end);
}

void PileCaseSweep::sweep() {
    double start = 0.0, end = 0.0, step = 0.0;
    if (!frontRange(start, end, step))
        return;
    WalkFrontsInRuns(start, end, step, [this](const double* fronts, int count) {
        if (m_bounded) {
            walkFronts(fronts, count);
            return;
        }
        for (int i = 0; i < count; ++i)
            for (int v = 0; v < m_variants; ++v)
                evaluateFront(fronts[i], v);
    });
}

void PileCaseSweep::run() {
    runSweeps();
    // The case of the last accepted position, worked out again from the
    // governing girder it was evaluated with: the same arithmetic gives the
    // same values.
    if (!m_accepted.takeDue())
        return;
    m_governing = m_accepted.governing;
    bool governed = false;
    m_total = totalAt(m_accepted.x, m_accepted.variant, &governed);
    writeCase();
}

// The fronts of the sweep, as the sweep forms them; none where it
// would not run.
void PileCaseSweep::listFronts(std::vector<double>& fronts) const {
    fronts.clear();
    double start = 0.0, end = 0.0, step = 0.0;
    if (!frontRange(start, end, step))
        return;
    WalkFrontsInRuns(start, end, step,
                     [&fronts](const double* f, int count) { fronts.insert(fronts.end(), f, f + count); });
}

// A line of fewer than two piles takes nothing: every total is 0, which the
// tie rule of the kinds other than the cranes accepts at every position and
// variant (a crane's tie reads its load sum). The case is the last one's,
// with the governing girder of the last position and variant before it that
// had one of its own. false: the sweep must be walked.
bool PileCaseSweep::lastOfALineThatTakesNothing() {
    if (m_plain || m_crane || m_corner != nullptr || m_pileLine.pileCount >= 2 || m_variants <= 0 ||
        !(kTolerance > m_start.bestTotal))
        return false;
    std::vector<double> fronts;
    listFronts(fronts);
    if (fronts.empty())
        return true;
    const int last = static_cast<int>(fronts.size()) - 1;
    int governing = 0;
    bool found = false;
    for (int n = last; n >= 0 && !found; --n) {
        for (int v = n == last ? m_variants - 2 : m_variants - 1; v >= 0 && !found; --v) {
            bool governed = false;
            totalAt(fronts[n], v, &governed);
            if (governed) {
                governing = m_governing;
                found = true;
            }
        }
    }
    m_bestTotal = 0.0;
    m_accepted.set(fronts[last], m_variants - 1, governing);
    return true;
}

void PileCaseSweep::runSweeps() {
    if (lastOfALineThatTakesNothing())
        return;
    // A sweep made again starts from the state the first one started from.
    const auto startAgain = [this] {
        m_accepted.due = false;
        m_bestTotal = m_start.bestTotal;
        m_bestSum = m_start.bestSum;
        m_governing = 0;
        m_governingSkipped = false;
        m_walkAgain = false;
    };
    if (setUpFloor()) {
        sweep();
        if (!m_floorFailed && !m_walkAgain)
            return;
        // Again without the floor.
        startAgain();
        m_floorOn = false;
        m_floorFailed = false;
    }
    sweep();
    if (!m_walkAgain)
        return;
    startAgain();
    m_bounded = false;
    sweep();
}

void PileCaseSweep::writeAlongRows(SPileReactionCase& c, const SSupportCaseFactors& f) const {
    std::memset(c.alongRows, 0, sizeof c.alongRows);
    if (m_kind == kLLoadA || m_kind == kLLoadB) {
        WriteLLoadAlongRow(c.alongRows[0], m_strips, m_value, m_rhoS, m_f.lFirst, m_rho2, m_f.lSecond);
        return;
    }
    if (writeCornerAlongRows(c.alongRows))
        return;
    for (int b = 0; b < m_alongCount; ++b)
        WriteAlongRow(c.alongRows[b], m_kind, m_direction, m_lineMode, m_along, b, m_value, f, kPileCaseRules);
}

void PileCaseSweep::writeCase() const {
    SPileReactionCase* cases = g_PileReactionResults.cases[m_lLoad ? 0 : m_direction];
    SPileReactionCase& c = cases[m_kind];

    // The list across, then zeros.
    writeAcrossLists(c, g_PileReactionResults.cases[1][m_kind], m_listWeight, m_listWeight2);
    writeGirderRows(c.girderRows, m_loads, m_f);
    writeAlongRows(c, m_f);
    // The L-loads' first part (the main strip, the old L-load's line load)
    // is one row; the old L-load's uniform part one per piece along.
    c.alongLoadCount = m_lLoad ? 1 : m_alongCount;
    c.governingGirder = m_governing;
    if (m_lLoad) {
        c.alongLoadCountCopy = m_kind == kLLoadOld ? m_alongCount : 1;
        c.governingGirderCopy = m_governing;
    }
    c.supportCase = m_along.supportCase;
    std::memcpy(c.girderReactions, m_reactions, sizeof c.girderReactions);
    c.governingPile = m_pile;
    c.pileRowCount = m_rowCount;
    std::memset(c.pileRows, 0, sizeof c.pileRows);
    std::copy_n(m_rows, m_rowCount, c.pileRows);
    c.liveReaction = m_total;
}

} // namespace

void SweepPileKinds(int first, int last, const SupportKindCall& call) {
    SweepKinds<PileCaseSweep>(kPileCaseCalc, first, last, call);
}
