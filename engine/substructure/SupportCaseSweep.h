#pragma once
// One live-load case of the girder-support check and of the intermediate-pile
// check, set up alike: the loading ranges, the train across (loading
// direction) and along (the other one), the T-load's increase and the search
// along the girders for the largest support reaction; then every kind's
// calculator. SupportSweepBase holds what the two sweeps across read and
// write alike: the girder line, the loads inside the range at a position, the
// list across and the rows of the working crane's corners.

#include "data/ResultRecords.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/SupportCaseRows.h"
#include "engine/substructure/SweepShortcuts.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"

#include <type_traits>
#include <vector>

// The trains and the along result of one case: about 11 kB, made once per
// calculation and cleared per case.
struct SupportCaseWork {
    SLoadTrain trainAcross;
    SLoadTrain trainAlong;
    SMaxSupportReaction along;
};

// A check's calculator of one or more kinds; it returns at once unless the
// kind is its own.
using SupportKindCalculator = void (*)(const SLoadTrain& trainAcross, const SMaxSupportReaction& along,
                                       double rangeStart, double rangeEnd, int variants, int direction, int kind,
                                       SweepShortcuts shortcuts);
inline constexpr int kSupportKindCalculatorCount = 10;
using SupportKindCalculators = SupportKindCalculator[kSupportKindCalculatorCount];

// Case (direction, kind) of check calc (2 or 3) into work, each calculator
// called in turn; work.along holds the search along afterwards.
void RunSupportLiveLoadCase(int calc, int direction, int kind, SupportCaseWork& work,
                            const SupportKindCalculators& calculators, SweepShortcuts shortcuts);

// One call of a kind calculator.
struct SupportKindCall {
    const SLoadTrain& train;
    const SMaxSupportReaction& along;
    double rangeStart;
    double rangeEnd;
    int variants;
    int direction;
    int kind;
    SweepShortcuts shortcuts;
};

// The sweep of check calc (2 or 3) when the call's kind is one of first to
// last. Sweep::Carry holds the best values of the working crane's corners: a
// corner's sweep starts from those of the corners before and writes its case
// only to beat them. The working crane: floats whose loads are in proportion are the
// first line's pattern scaled, as for the other kinds, which is exact then.
// Out of proportion, every corner along is swept across with the floats' own
// loads, each sweep starting from the best of those before, so the largest
// of any corner is the case's; the train and the search along are then not
// used.
template <class Sweep>
void SweepKinds(int calc, int first, int last, const SupportKindCall& call) {
    const int d = call.direction;
    if (call.kind < first || call.kind > last || d < 0 || d >= kLoadingDirectionCount)
        return;
    if (call.kind != LiveLoadKind::kTruckWork || TruckCraneWorkIsProportional(calc)) {
        Sweep sweep(call);
        sweep.run();
        return;
    }
    double alongStart = 0.0, alongEnd = 0.0;
    GetLoadingRangeAlong(calc, d, call.kind, &alongStart, &alongEnd);
    const std::vector<TruckWorkAlongCorner> corners = TruckWorkAlongCorners(calc, d, alongStart, alongEnd);
    typename Sweep::Carry carry;
    for (const TruckWorkAlongCorner& corner : corners) {
        const TruckWorkCornerInput input = TruckWorkCornerLoads(calc, d, corner);
        SLoadTrain cornerTrain{};
        BuildTruckCraneWorkLine(&cornerTrain, d, input.acrossLoad[0], input.acrossLoad[1]);
        Sweep sweep({cornerTrain, corner.along, call.rangeStart, call.rangeEnd, 2, d, call.kind, call.shortcuts},
                    &input);
        sweep.startFrom(carry);
        sweep.run();
        carry = sweep.carry();
    }
}

// The kind's constants both checks write their rows with (all but lFirst);
// the crawler kinds' scale of the shares goes to *crawlerScale, which other
// kinds leave alone.
SSupportCaseFactors SupportCaseFactorsFor(int calc, int kind, int direction, const SMaxSupportReaction& along,
                                          const SSupportCaseRules& rules, double* crawlerScale);

// Which loads across act at all: those starting inside the range (the old
// T-load), those wholly inside it (the cranes), else those starting before
// its end (a load left of its start still acts).
enum class LoadWindow { Start, End, Within };
LoadWindow LoadWindowOf(int kind, const SSupportCaseRules& rules);

class SupportSweepBase {
protected:
    // Sets up the girder line, the kind's factors (SupportCaseFactorsFor,
    // the crawlers' scale into m_scale) and the list weights both checks
    // share: the old L-load's line and uniform load, the second list of the
    // L-load (A, B).
    SupportSweepBase(int calc, const SupportKindCall& call, const TruckWorkCornerInput* corner,
                     const SSupportCaseRules& rules);

    bool passes(double start, double length) const;
    // The loads of the variant that pass the window at train position front,
    // last first, with their starts; the test does not depend on the girder.
    int collectInside(const SLoadTrainVariant& train, double front);
    // Each girder's sum of the reactions of the loads collected, load by load
    // in their order; a load that cannot reach a girder gives it 0, and adding
    // +0 leaves a sum that starts at +0 as it is.
    void reachedSums(const SLoadTrainVariant& train, int inside, double* sums) const;
    // The first and last position of the sweep and its step; false where it
    // would not run.
    bool sweepRange(double& start, double& end, double& step) const;

    // Load k collected last on girder g: its reaction, worked out plainly
    // without shortcuts, else from the girder's prepared model (0 out of the
    // girder's reach); listed across when asked, with its far end as the beam
    // model cut it.
    double loadOnGirder(const SLoadTrainVariant& train, int g, int k, bool listed);
    void addToList(double position, double raw);
    // One load inside the window into the list across, as the kind lists it,
    // with its intensities at its start and end (TrainEntryEndsOf; clippedEnd:
    // its far end as the beam model cut it, which the lifting crawlers list
    // across).
    void listLoad(double start, double length, double qStart, double qEnd, double clippedEnd);
    // The list across and the second one of the L-loads into the case
    // records, each weighted.
    template <class Case>
    void writeAcrossLists(Case& first, Case& second, double weight, double weight2) const {
        static_assert(std::extent_v<decltype(Case::acrossPositions)> == kAcrossListCapacity);
        WriteAcrossList(first.acrossPositions, first.acrossValues, kAcrossListCapacity, m_listPositions, m_listRaw,
                        m_listCount, weight);
        // The L-loads exist for parallel loading only: their second
        // component's list goes into the orthogonal record of the same kind.
        if (m_kind >= LiveLoadKind::kLLoadOld)
            WriteAcrossList(second.acrossPositions, second.acrossValues, kAcrossListCapacity, m_listPositions,
                            m_listRaw, m_listCount, weight2);
    }

    // Each girder's row of the pattern across from its share, the rest 0; the
    // working crane's corners write the reactions of their two places' floats.
    void writeGirderRows(double (&rows)[kMaxGirders][6], const double* shares, const SSupportCaseFactors& f) const;
    // The along rows of a working crane's corner; false for any other sweep.
    bool writeCornerAlongRows(double (*rows)[10]) const;
    // Girder g's reaction from the floats at each place across of the
    // position collected last, with the train's loads (q 0) or with unit
    // loads (q 1).
    void truckWorkPlaceReactions(int g, double q, double out[2]) const;

    const SLoadTrain& m_train;
    const SMaxSupportReaction& m_along;
    const double m_rangeStart;
    const double m_rangeEnd;
    const int m_variants;
    const int m_direction;
    const int m_kind;
    const TruckWorkCornerInput* m_corner;
    // Without shortcuts: every load worked out on every girder.
    const bool m_plain;
    const SSupportCaseRules m_rules;
    const LoadWindow m_window;

    int m_girderCount = 0;
    int m_method = 0;
    double m_spacings[kSegmentListCapacity] = {};
    double m_spans[kSegmentListCapacity] = {};   // of the support line
    bool m_lineMode = false;
    bool m_crane = false;
    double m_lastGirderPosition = 0.0;
    // Lifting crawlers across list the far end of a track as clipped.
    bool m_listsClippedEnd = false;
    int m_alongCount = 0;

    // The part of the deck whose loads reach each girder.
    bool m_reachKnown[kMaxGirders] = {};
    double m_reachFrom[kMaxGirders] = {};
    double m_reachTo[kMaxGirders] = {};
    GirderReach m_reach;
    SupportReactionModel m_reactionModels[kMaxGirders];

    // The kind's constants (m_f.lFirst as each check uses it) and the
    // weights of the list across and of the L-loads' second list.
    SSupportCaseFactors m_f;
    double m_scale = 1.0;      // the crawlers' scale of the girders' shares (each check sets the others')
    double m_listWeight = 1.0;
    double m_listWeight2 = 0.0;

    // A floor under the sweep's final value, from values found at some
    // positions before the sweep: positions below it are passed over.
    // m_floorFailed: the sweep met a case the floor cannot decide and is made
    // again without it.
    bool m_floorOn = false;
    bool m_floorFailed = false;

    // The last accepted position, its case not yet written: a later accepted
    // position overwrites the whole case, and near ties accept nearly every
    // position.
    struct AcceptedPosition {
        bool due = false;
        double x = 0.0;
        int variant = 0;
        int governing = 0;

        void set(double at, int ofVariant, int withGoverning) {
            due = true;
            x = at;
            variant = ofVariant;
            governing = withGoverning;
        }
        // Whether the case is due; it is not any more.
        bool takeDue() {
            const bool was = due;
            due = false;
            return was;
        }
    };

    // Per position and variant: the governing value and girder (kept across
    // positions where no girder's value is above the tolerance).
    double m_value = 0.0;
    int m_governing = 0;
    // The variant collected last and its loads inside the window.
    int m_variant = 0;
    int m_insideCount = 0;
    int m_insideLoads[kLoadTrainCapacity] = {};
    double m_insideStarts[kLoadTrainCapacity] = {};

    int m_listCount = 0;
    double m_listPositions[kAcrossListCapacity] = {};
    double m_listRaw[kAcrossListCapacity] = {};
};
