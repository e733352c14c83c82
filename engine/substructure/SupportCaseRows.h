#pragma once
// What the live-load case sweeps of the girder-support check and of the
// intermediate-pile check write alike: the list across, the girder rows, the
// along rows and the strips of the L-load (A, B). The two checks differ in
// a few rules only, named in SSupportCaseRules; the window and the list
// across are the sweeps' common base (SupportCaseSweep.h), the tie and
// reaction rules stay each with its check.

#include "data/CommonRecords.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/SweepShortcuts.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"

#include <vector>

struct SLoadTrain;

// Where the two checks part.
struct SSupportCaseRules {
    // Divisors below 1e-5 give 0 (the pile check); else only an exact 0 does.
    bool smallDivisorIsZero;
    // The trucks act only wholly inside the range across, as the crawlers
    // do; else wherever they start before its end. Both checks take the
    // first: the second let a truck stand anywhere left of the range but not
    // right of it, so that a structure and its mirror image differed.
    bool trucksWithinRange;
    // A load's start at train position x is x - (position + length) (the
    // pile check); else x - position - length. The two round apart.
    bool startFromLoadEnd;
    // The list across: every T-load only where it starts inside the range
    // within the tolerance (the pile check), else the old T-load always and
    // the others from the range's start on; the oblique crawler's track only
    // on the deck, clipped to it (the pile check), else to the range; the
    // working crane's floats clipped to the last girder (the girder support).
    bool listsTLoadsInRange;
    bool listsObliqueTrackOnDeck;
    bool listsFloatsUpToLastGirder;
};

inline constexpr SSupportCaseRules kGirderSupportCaseRules = {false, true, false, false, false, true};
inline constexpr SSupportCaseRules kPileCaseRules = {true, true, true, true, true, false};

double DivideByRule(const SSupportCaseRules& rules, double a, double b);

// The kind's constants the rows are written with.
struct SSupportCaseFactors {
    double tRatio[3] = {};      // W_j / W_1 of the old T-load
    double increase = 0.0;      // k of the T-load (A, B)
    double ratio = 1.0;         // of the second girder-row value
    double axleFactor[kMaxTruckAxles] = {};
    int axleCount = 0;
    double axleWeight = 0.0;    // the travelling truck's wheel load of the reference axle
    double floatPressure = 0.0; // t[16] of the working truck
    double lineLoad = 0.0;      // p1 of the old L-load
    double uniformLoad = 0.0;   // p1s of the old L-load
    double supportPosition = 0.0;   // the support line along the girders (m), where the old L-load's line load stands
    double lMain = 0.0;         // p1 / (p1 + p2) of the L-load (A, B)
    double lShearRatio = 0.0;   // its p1 of shear over p1 of bending
    double lFirst = 0.0;        // the p1 factor of the L-load (A, B)
    double lSecond = 0.0;       // the p2 factor
};

// Of the travelling truck: each axle's load ratio over the reference axle's
// (TruckTravelReferenceAxle); returns the axle count.
int TruckAxleFactors(double* factors, int reference);

// Where support line s of the girder line of check calc stands (m from the
// girders' left end).
double SupportLinePosition(int calc, int s);

// The old L-load's reaction on the governing girder (its share v of the line
// load): the line load p stands on the support line with ordinate 1, once,
// and the uniform load q over every piece along adds its intensity times the
// area under the influence line, as the along rows show them. Checks 2 and 3
// both take the girder reactions from here.
struct OldLLoadReaction {
    double line = 0.0;      // P_l1
    double uniform = 0.0;   // P_l2
};
OldLLoadReaction OldLLoadGirderReaction(double v, const SMaxSupportReaction& along, int alongCount,
                                        const SSupportCaseFactors& f);

// The list across, weighted, then zeros up to capacity.
void WriteAcrossList(double* positions, double* values, int capacity, const double* listPositions,
                     const double* listRaw, int listCount, double weight);

// One girder's row of the pattern across from its share h.
void WriteGirderShareRow(double* row, int kind, int direction, double h, const SSupportCaseFactors& f,
                         const SSupportCaseRules& rules);

// Row j of the along result at the governing value v (all kinds but the
// L-load (A, B)).
void WriteAlongRow(double* row, int kind, int direction, bool lineMode, const SMaxSupportReaction& along, int j,
                   double v, const SSupportCaseFactors& f, const SSupportCaseRules& rules);

// The piece along that carries p1 of the L-load (A, B): the heaviest of the
// train's strips the search lists (the first of equal ones). Which index it
// has depends on which strips reach the support, not on the spans: a rule
// by the spans took a p2 strip in the mirror image of a structure.
int LLoadMainStrip(const SMaxSupportReaction& along, int alongCount);

// The p1 strip s and the whole loaded length of the L-load (A, B):
// {p1 start, p1 end, p2 start, p2 end}.
void LLoadStrips(const SMaxSupportReaction& along, int alongCount, int strip, double extents[4]);

// The one along row of the L-load (A, B).
void WriteLLoadAlongRow(double* row, const double extents[4], double v, double mainInfluence, double first,
                        double eta, double second);

// The working truck crane on the support line: its two lines of floats along
// the girders, each with unit load, at a place along the girders that can
// govern. A girder's reaction is linear in the two lines' reactions, so only
// the places whose pair of reactions is a corner of their convex hull can
// give the largest force (HullCornerIndices); the sweep across runs once per
// corner, its floats' loads taken from the corner's reactions.
struct TruckWorkAlongCorner {
    SMaxSupportReaction along;               // the pieces, per unit load
    int32_t line[kMaxSupportLoads];          // the line along (0, 1) of each piece
    double lineReaction[2];                  // each line's reaction per unit load
};
// The corners of check calc (2 or 3) in loading direction d over the loading
// range along; the search rules are those of CalcMaxSupportReaction.
std::vector<TruckWorkAlongCorner> TruckWorkAlongCorners(int calc, int direction, double rangeStart, double rangeEnd);

// What the sweep of one corner needs and what it hands to the next: the
// floats' loads by place ([across][along], TruckCraneWorkLoadsByDirection), the
// corner, and the load per unit reaction of the floats at each place across
// (the values of the train across). The best values so far are kept by the
// sweeps themselves.
struct TruckWorkCornerInput {
    const TruckWorkAlongCorner* corner = nullptr;
    double floats[2][2] = {};
    double acrossLoad[2] = {};
};
TruckWorkCornerInput TruckWorkCornerLoads(int calc, int direction, const TruckWorkAlongCorner& corner);
// A girder's reaction (its model) from the floats at each place across, over
// the loads of train variant `variant` inside the line (their indices and
// starts), with the train's loads (q 0) or with unit loads (q 1).
void TruckWorkPlaceReactions(const SLoadTrainVariant& train, int variant, const int* insideLoads,
                             const double* insideStarts, int insideCount, const SupportReactionModel& model, double q,
                             double out[2]);

// The along row of piece j of the working crane: {start, end, its line's load
// on the governing girder, its reaction per unit load, their product}.
void WriteTruckWorkAlongRow(double* row, const TruckWorkAlongCorner& corner, int j, const double lineLoads[2]);

// Of the crawler kinds: the scale of the shares, and for the side and oblique
// lift the second girder-row factor (1 parallel). Other kinds are left alone.
void CrawlerKindConstants(int calc, int kind, int direction, double* scale, double* ratio);

// A floor under a sweep's final value (the girder-support and pile-reaction
// sweeps): the values at every kFloorProbeStride-th position and at every
// kFloorProbeNearStride-th within kFloorProbeStride of the largest found
// (ProbeNear) give a top; FloorUnder sets the floor a little below it and the
// gap above the floor within which a value cannot be told from one below it
// after rounding, or within relativeTie times the value (a tie rule's
// relative band). false: top too small for a floor.
inline constexpr int kFloorProbeStride = 128;
inline constexpr int kFloorProbeNearStride = 8;
template <class Probe>
void ProbeNear(int total, int centre, Probe&& probe) {
    if (centre < 0)
        return;
    const int last = centre + kFloorProbeStride < total - 1 ? centre + kFloorProbeStride : total - 1;
    for (int n = centre - kFloorProbeStride > 0 ? centre - kFloorProbeStride : 0; n <= last;
         n += kFloorProbeNearStride)
        probe(n);
}
bool FloorUnder(double top, double* floor, double* gap, double relativeTie = 0.0);

// The girders a load across reaches, for each girder's sum of reactions (both
// sweeps): a load from start to end reaches girder g unless it ends more than
// kReachMargin before the girder's reach or starts more than kReachMargin
// after it; every load reaches a girder whose reach is not known.
class GirderReach {
public:
    void prepare(int count, const bool* known, const double* from, const double* to);
    bool reaches(int g, double start, double end) const {
        return !m_known[g] || !(end < m_from[g] || start > m_to[g]);
    }
    // visit(g) for every girder the load reaches, in girder order. Where the
    // reaches run in order across the deck those girders are a run of them,
    // found without trying the others.
    template <class Visit>
    void forEachReached(double start, double end, Visit&& visit) const {
        if (!m_ordered) {
            for (int g = 0; g < m_count; ++g) {
                if (reaches(g, start, end))
                    visit(g);
            }
            return;
        }
        int g = 0;
        while (g < m_count && start > m_to[g])
            ++g;
        for (; g < m_count && !(end < m_from[g]); ++g)
            visit(g);
    }

private:
    int m_count = 0;
    bool m_ordered = false;
    bool m_known[kMaxGirders] = {};
    double m_from[kMaxGirders] = {};  // less the margin
    double m_to[kMaxGirders] = {};    // plus the margin
};
