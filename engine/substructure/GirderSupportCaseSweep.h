#pragma once
// The sweep of one live-load case of the girder-support check across the
// deck, for the files that make it: GirderSupportCases.cpp (set-up, shares,
// evaluation, cases), GirderSupportCaseRuns.cpp (the runs of positions whose
// bound cannot win) and GirderSupportCaseFloor.cpp (the floor under the
// final value).

#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/ReactionEnvelope.h"
#include "engine/substructure/SupportBeamExtreme.h"
#include "engine/substructure/SupportCaseSweep.h"
#include "engine/superstructure/SupportBeamSweep.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace girder_support {

inline constexpr int kCalc = kCheckGirderSupport;

using namespace LiveLoadKind;

// Lengths of the runs of train positions tried at once, longest first.
inline constexpr int kRunLengths[] = {256, 32};
// Bounds of a run are widened by this much either way for the rounding of
// a load's place (m).
inline constexpr double kRunPad = 1e-9;
// Relative widening of a run's bounds for the rounding of the formulas.
inline constexpr double kRunSlack = 1e-6;

// Times a sweep under the floor is made again with the floor moved below a
// value that fell within its gap, before the sweep goes without one.
inline constexpr int kFloorMoves = 2;

// Values this close are one value for the tie between positions whose
// governing segments differ in weight: rounding of the positions, reached
// by repeated addition, moves the walk's value by far more than the
// engines' tolerance on a long range.
inline constexpr double kSegmentTieRelative = 1e-9;
inline double SegmentTieBand(double best) { return std::max(kTolerance, kSegmentTieRelative * std::fabs(best)); }

// The sweep of one call: the beam under the girder support walked with the
// girders' loads at every position, the kind's constants fixed.
class CaseSweep : SupportSweepBase {
public:
    // walks: the beam's walks prepared (not for liveLoadsAt and its bounds alone).
    explicit CaseSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner = nullptr,
                       bool walks = true);
    // The girders' loads alone, for the passes over every position (the
    // deflection of every beam, the segment peaks): the call with the
    // shortcuts taken, whose loads are the plain sweep's bit for bit (its own
    // tests hold them so), and no walks prepared.
    struct LoadsOnly {};
    CaseSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner, LoadsOnly)
        : CaseSweep({call.train, call.along, call.rangeStart, call.rangeEnd, call.variants, call.direction,
                     call.kind, SweepShortcuts::Taken},
                    corner, false) {}
    void run();

    // The unit self weight of a taken position's governing segment: none
    // taken yet, or not worked out yet.
    static constexpr double kNoneTaken = -2.0;
    static constexpr double kNotWorkedOut = -1.0;

    struct Carry {
        double best[kEffectCount] = {};
        int acceptedListLength = 0;
        double tieSum = 0.0;
        double weight[kEffectCount] = {kNoneTaken, kNoneTaken};
    };
    void startFrom(const Carry& carry);
    Carry carry() const {
        return {{m_best[0], m_best[1]}, m_acceptedListLength, m_tieSum, {m_takenWeight[0], m_takenWeight[1]}};
    }

    // For the deflection of every beam of the line: the train's positions
    // as run takes them (their count; 0 where it would not run), the
    // girders' live loads without impact that bend the beam at one of them,
    // and per girder a bound of |that load| over positions first to last
    // (false: none).
    int placeTrain();
    int variantCount() const { return m_variants; }
    void liveLoadsAt(int n, int variant, double* live);
    [[nodiscard]] bool liveLoadBounds(int first, int last, double* bounds) const;
    // For the segment peaks: the girders' whole loads (live, impact and
    // dead) per effect at one position, their dead loads, and per effect and
    // girder a bound of |the rest| over positions first to last (false: none).
    void totalLoadsAt(int n, int variant, double (*loads)[kMaxGirders]);
    const double* deadLoads() const { return m_dead; }
    [[nodiscard]] bool liveImpactBounds(int first, int last, double (*bounds)[kMaxGirders]) const;

private:
    bool sharesAt(double x, int variant);
    void listInside(const SLoadTrainVariant& train, int inside, bool listsClippedEnd);
    void sweepLists();
    void girderLoads();
    void evaluate(double x, int variant);
    void sweep();
    bool setUpFloor();
    bool floorBelowMiss(int effect, double missed);
    bool prepareTieFreeze();
    void floorOnceTiesFrozen(int n);
    bool tieSumHolds() const;
    void probe(int n, double* top, int* at);
    bool allAboveFloor() const;
    void setUpRuns();
    bool runCannotWin(int first, int last) const;
    void runShares(int first, int last, double* shares) const;
    void runLoads(int effect, const double* shares, double* loads) const;
    bool runAtMost(int effect, int first, int last, double limit) const;
    bool positionsAtMost(int effect, int until, int variant, double limit);
    bool surelyTakenHere(int effect);
    void restoreGoverning(int first, int last);
    double liveScale(int effect) const;
    void setUpKind();
    void setUpAlong();
    void sharesPlain(const SLoadTrainVariant& train, int inside);
    void sharesReached(const SLoadTrainVariant& train, int inside, bool listsClippedEnd);
    double listWeight(int effect) const;
    double liveReaction(int effect) const;
    double liveReactionPart1(int effect, double liveTotal) const;
    double liveReactionPart2(int effect) const;
    struct BeamEvaluation;
    bool accepts(int effect, BeamEvaluation& eval);
    int heavierThanTaken(int effect, BeamEvaluation& eval);
    double settledWeight(int effect, const BeamEvaluation& eval, double lightest = -HUGE_VAL) const;
    double segmentWeight(int effect, int segment) const;
    void writeCase(int effect, const SupportBeamExtreme& beam) const;
    SupportBeamLine beamLine() const;
    int writeAlongRows(int effect, const SSupportCaseFactors& f, double (*rows)[10]) const;

    // Without shortcuts the beam is also walked at every new set of loads.
    int m_pileCount = 0;
    double m_impact = 0.0;
    double m_dead[kMaxGirders] = {};

    // Kind constants (m_scale of the shares h_g; m_listWeight of the L-loads
    // by effect; m_f.lFirst set per effect when a case is written).
    double m_share[kEffectCount] = {};  // f_M, f_S of the L-load (A, B)

    // Along constants (the along result is fixed for the call).
    double m_sumReaction = 0.0;          // sum of r_j
    double m_sumInfluence = 0.0;         // sum of r_j / a_j
    double m_firstInfluence = 0.0;       // r_0 / a_0
    int m_mainStrip = 0;                 // s of the L-load (A, B)
    double m_mainInfluence = 0.0;        // r_s / a_s
    double m_eta = 0.0;

    // Per position and variant (m_value v, m_governing G).
    double m_shares[kMaxGirders] = {};   // h_g after the kind's scale
    double m_live[kEffectCount] = {};    // R_l
    double m_reaction[kEffectCount][kMaxGirders] = {};
    double m_impactPart[kEffectCount][kMaxGirders] = {};
    double m_total[kEffectCount][kMaxGirders] = {};
    double m_part1[kEffectCount][kMaxGirders] = {};  // R1 of the L-load (A, B)
    double m_part2[kEffectCount][kMaxGirders] = {};  // R2

    // The last walk of the girder-support beam per effect.
    struct BeamEvaluation : SupportBeamExtreme {
        BeamEvaluation() : SupportBeamExtreme{} {}
        bool valid = false;
        double loads[kMaxGirders] = {};
        // The unit self weight of the governing segment the tie rule settles
        // on (kNotWorkedOut until a tie between positions asks for it).
        double weight = kNotWorkedOut;
    };
    BeamEvaluation m_evaluation[kEffectCount];
    // Each effect's last accepted position with its walk.
    struct Accepted : AcceptedPosition {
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

    // The unit self weight of the governing segment of each effect's
    // position taken last (or carried), which decides its ties first.
    double m_takenWeight[kEffectCount] = {kNoneTaken, kNoneTaken};
    // The largest unit self weight of any segment: a position taken with it
    // cannot lose a tie to a heavier one.
    double m_heaviestWeight[kEffectCount] = {};

    // Tie state, per call and shared by both effects.
    double m_best[kEffectCount] = {};
    int m_acceptedListLength = 0;
    double m_tieSum = 0.0;

    // A floor under each effect's final value (m_floorOn, see setUpFloor).
    // m_aboveFloor: the effect has taken a value above its floor (or started
    // there).
    double m_floor[kEffectCount] = {};
    double m_floorGap[kEffectCount] = {};
    bool m_aboveFloor[kEffectCount] = {};
    // The effect and |value| that fell within its floor's gap (effect -1:
    // none, or the floor ended on a tie).
    int m_floorMissEffect = -1;
    double m_floorMissValue = 0.0;
    // No position passed over under the floor can change the crane's load
    // sum once |sum + tolerance| reaches the largest |sum of shares| of the
    // positions still to come that can be passed over below a floor
    // (m_largestSumFrom, per position): its tie is then refused. m_floorPending: the floor is turned on from the
    // position where that happens (see floorOnceTiesFrozen); m_tieFrozen: it
    // has happened.
    bool m_floorPending = false;
    bool m_floorFailedOnTie = false;
    bool m_tieFrozen = false;
    std::vector<double> m_largestSumFrom;
    // Per effect a position by which the sweep under its floor has met a
    // value above it (a probe's), at the latest; setUpFloor sets it.
    int m_aboveFloorBy[kEffectCount] = {};
    // A T-load's tie under the floor reads the list of the position taken
    // last, which a position passed over below another effect's floor may
    // have been: the sweep ended at position m_floorTieAt (times the
    // variants, plus the variant) with the effects of m_floorTieBelow below
    // their floors. Their floors move below the largest value probed before
    // it (m_probedTop per probe of the first pass, in order), so that they
    // are above them by then, and the sweep is made again.
    bool floorBelowTie();
    bool lowerFloor(int effect, double value);
    bool floorOnAgain();
    int m_at = 0;  // the position being evaluated, times the variants, plus the variant
    // Where an effect stands below its floor, the plain sweep may have taken
    // a position passed over since the one taken last: the T-loads' tie then
    // reads the list length of the one or of any of the others, whose
    // lengths lie between m_passedListLow and m_passedListHigh (none: low
    // above high). A tie that every one of them takes or refuses alike is
    // decided.
    int m_passedListLow = 0;
    int m_passedListHigh = -1;
    // Per effect: every position before m_boundedUntil gives at most
    // m_boundedBy (see surelyTakenHere), for the sweep under way.
    int m_boundedUntil[kEffectCount] = {};
    double m_boundedBy[kEffectCount] = {};
    void passOver(int effect);
    void passOverRun(int first, int last);
    int m_floorTieAt = -1;
    bool m_floorTieBelow[kEffectCount] = {};
    struct ProbedTop {
        int position;
        double top[kEffectCount];
    };
    std::vector<ProbedTop> m_probedTop;
};

} // namespace girder_support
