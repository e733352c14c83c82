#pragma once
// The member-force walk of the girder-support beam, as CalcSupportBeamMaxForce
// and SupportBeamSweep share it: the line's beam models, the plan of a model's
// fast walk and the walk itself (defined in SupportBeamWalk.cpp). Engine-internal.

#include <cstddef>
#include <functional>
#include <vector>

// Model of the girder-support beam walked by CalcSupportBeamMaxForce.
enum class SupportBeamModel { None, LeftCantilever, LeftOverhang, RightOverhang, Span, RightCantilever };

// Bound of the section walk per beam model (10 km at 5 mm): a length read from
// a file must not make it endless.
inline constexpr int kMaxSectionsPerModel = 2000000;

// One beam model of the girder-support line and the loads standing on it.
struct SupportBeamSpan {
    SupportBeamModel model = SupportBeamModel::None;
    int effect = 0;
    double m1 = 0.0;
    double m2 = 0.0;
    double total = 0.0;
    double start = 0.0;
    double end = 0.0;
    bool fromFarEnd = false;
    int element = 0;
    // An overhanging beam over the line's only pile spacing with an arm at
    // both ends: the length of the other arm, whose loads stand on the
    // model too (beyond its far support, places up to total + farArm) and
    // bend its span; its own sections end at total all the same.
    double farArm = 0.0;
};

// A section of the 5 mm grid this near the place of a load or support stands
// for it; a place farther from every grid section is a section of its own.
inline constexpr double kSupportBeamPlaceBand = 1e-8;

// Loads the fast walk takes; a longer list is walked section by section.
inline constexpr int kFastWalkLoads = 64;

// What the fast walk of one model needs that depends on the load places
// only: the model, the loads standing on it, and the bands of sections
// around the places where a formula changes branch (a load, a support, a
// model end), in walk order. Made at every walk, or once for a sweep whose
// loads keep their places.
struct SupportBeamModelPlan {
    SupportBeamSpan span;
    bool fast = false;   // false: walked section by section
    int sectionCount = 0;
    int loadCount = 0;
    // The first loadCount and bandCount entries are set; a plan made at
    // every walk leaves the rest as they are.
    int loads[kFastWalkLoads];      // indices into the walk's lists
    double places[kFastWalkLoads];
    double scales[kFastWalkLoads];  // of the rounding margin, see momentScale
    int bandCount = 0;
    int bandStart[kFastWalkLoads + 4];
    int bandEnd[kFastWalkLoads + 4];
    // The places of the loads and supports that no section of the 5 mm grid
    // falls on, in walk order, each taken as a section of its own just
    // before the grid's section extraBefore: a point load's largest moment
    // stands under a load or on a support, wherever the grid starts.
    int extraCount = 0;
    double extras[kFastWalkLoads + 4];
    int extraBefore[kFastWalkLoads + 4];
};

// The sums of the sections a fast walk has worked out on the model it walks.
// known starts all false; a walk clears what it set before the next model, so
// that one scratch serves many walks without clearing the whole table.
// It grows to the longest model it has served and is kept, so that walks
// allocate nothing once it has.
struct SupportBeamWalkScratch {
    void cover(int sectionCount)
    {
        if (static_cast<int>(known.size()) >= sectionCount)
            return;
        sums.resize(static_cast<std::size_t>(sectionCount));
        known.resize(static_cast<std::size_t>(sectionCount), 0);
        set.resize(static_cast<std::size_t>(sectionCount));
    }
    std::vector<double> sums;
    std::vector<unsigned char> known;
    std::vector<int> set;
    int setCount = 0;
};

// The beam models of the girder-support line in walk order, each handed to
// visit; false (nothing visited) for a line the walk refuses.
bool ForEachSupportBeamSpan(int method, int effect, int n, const double* elements,
                            const std::function<void(const SupportBeamSpan&)>& visit);
// The places of the loads on the model (at positions, count of them) and of
// its supports, in walk order, each once; capacity at least count + 2.
int SupportBeamModelPlaces(const SupportBeamSpan& span, int count, const double* positions, double* out);
// The plan of one model for loads at positions (count of them).
void PlanSupportBeamModel(const SupportBeamSpan& span, int count, const double* positions,
                          SupportBeamModelPlan& plan);
// A unit load's force (the model's effect) at place a of the model, at section xs.
double SupportBeamUnitForce(const SupportBeamSpan& span, double a, double xs);
// A load p's force there, as the walk works it out bit for bit.
double SupportBeamForce(const SupportBeamSpan& span, double p, double a, double xs);
// Whether a load at place a of the model gives a force of exactly 0 at every
// section, whatever its value (a girder standing on a pile at a span's end, an
// overhanging beam's span too).
bool SupportBeamLoadIsIdle(const SupportBeamSpan& span, double a);
// Whether every point load's force at section xs of the model is its value
// times its unit load's force (SupportBeamUnitForce) bit for bit, for any value.
bool SupportBeamForceIsScaled(const SupportBeamSpan& span, double xs);
// The place on the model of a load at line coordinate p, and the section at
// walk place x: both from the far end for the models measured from there.
double SupportBeamLoadPlace(const SupportBeamSpan& span, double p);
// Whether a load at line coordinate p stands on the model (within the
// engine's tolerance of its ends).
bool SupportBeamSpanHolds(const SupportBeamSpan& span, double p);
double SupportBeamSection(const SupportBeamSpan& span, double x);
// The walk of CalcSupportBeamMaxForce over these plans (in walk order) with
// these values at the positions, outputs included. planBounds, where given:
// per plan a bound of |sum| at every section its walk takes under these
// values (a model that cannot beat the extreme so far is passed over).
double WalkSupportBeamPlans(const SupportBeamModelPlan* plans, int planCount, int count, const double* values,
                            const double* positions, int& element, int& loadCount, double* outPositions,
                            double* outValues, double* outForces, double& section, SupportBeamWalkScratch& scratch,
                            const double* planBounds = nullptr);
