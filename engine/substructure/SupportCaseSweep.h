#pragma once
// One live-load case of the girder-support check and of the intermediate-pile
// check, set up alike: the loading ranges, the train across (loading
// direction) and along (the other one), the T-load's increase and the search
// along the girders for the largest support reaction; then every kind's
// calculator. SupportSweepBase holds what the two sweeps across read and
// write alike: the girder line, the loads inside the range at a position, the
// list across and the rows of the working crane's corners.

#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/SupportCaseRows.h"
#include "engine/substructure/SweepShortcuts.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"

#include <type_traits>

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
    SupportSweepBase(const SLoadTrain& train, const SMaxSupportReaction& along, double rangeStart, double rangeEnd,
                     int variants, int direction, int kind, SweepShortcuts shortcuts,
                     const TruckWorkCornerInput* corner, const SSupportCaseRules& rules);

    bool passes(double start, double length) const;
    // The loads of the variant that pass the window at train position front,
    // last first, with their starts; the test does not depend on the girder.
    int collectInside(const SLoadTrainVariant& train, double front);
    // The first and last position of the sweep and its step; false where it
    // would not run.
    bool sweepRange(double& start, double& end, double& step) const;

    void addToList(double position, double raw);
    // A crawler's track across: its start value, and its end value (where
    // the beam model cut it for the lifting crawlers across); in line mode
    // along the girders only the start.
    void listTrack(double start, double length, double q1, double clippedEnd);
    // A load from the range's start to its end with both values.
    void listSpan(double start, double length, double q1, double q2);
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
    double m_listWeight = 1.0;
    double m_listWeight2 = 0.0;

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
