#pragma once
// The floor-system check (design check 0): every floor member is a simple
// beam across one girder spacing. For each member and each effect (0 bending
// moment, 1 shear force) the check finds the governing live-load case over
// both loading directions and the twelve live-load kinds, lets the arbitrary
// loads take its place when they act harder, adds the dead load and derives
// the stresses and, for H-steel floors, the live-load deflection.
//
// Units: lengths m; forces tf (conventional) or kN (SI); section properties
// mm, mm², mm³, mm⁴ in both systems; stresses kgf/cm² or N/mm²; deflections
// cm (conventional) or mm (SI).

#include "data/ResultRecords.h"
#include "data/CommonRecords.h"
#include "data/CheckRecords.h"
#include "engine/superstructure/LoadTrain.h"

#include <cstdint>
#include <string>
#include <type_traits>


// Girder spacings the shape screen accepts; the searches walk a span in
// 0.005 m steps, so a longer one from a file is refused before calculating.
inline constexpr double kMaxFloorSpan = 7.0;

// The loads standing on one floor span in the governing configuration of one
// live-load case, for one effect. Positions from the span's left girder;
// intensities as the train carries them, only clipped to the span.
struct SFloorCriticalLoading {
    int32_t loadCount;
    int32_t spacingIndex;
    double sectionX;
    double start[kMaxFloorSpanLoads];
    double length[kMaxFloorSpanLoads];
    double qStart[kMaxFloorSpanLoads];
    double qEnd[kMaxFloorSpanLoads];
    double otherDim[kMaxFloorSpanLoads];
};
static_assert(std::is_trivially_copyable_v<SFloorCriticalLoading>);

// ---- entry points ----

// The whole check 0. Leaves every input record bit for bit as it was.
void CalcFloorSystem();
// Live-load cases, free loads and member envelopes of check calc (always 0).
void RunFloorSystemCases(int calc);

// One live-load case of check calc as the critical loading search takes it:
// the load train and its variant count, and the loading range across.
struct FloorCaseLoads {
    SLoadTrain train;
    int variants = 0;
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
};
void PrepareFloorCaseLoads(int calc, int direction, int kind, FloorCaseLoads& out);

// Critical loading search of one live-load case: where the train must stand
// across the deck for the largest bending moment (critical[0]) and shear
// force (critical[1]) in a floor span. critical is cleared first.
void FindFloorCriticalLoading(const SLoadTrain& train, SFloorCriticalLoading critical[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind);

// Whether no enabled live-load case of the floor system can put more loads on
// one girder spacing at once than its records hold (kMaxFloorSpanLoads): a
// search would have to leave the further ones out. On false, direction and
// kind name the first case that can. Reads the input records only; for the
// check before its calculation.
[[nodiscard]] bool FloorLoadsFitOneSpacing(int* direction, int* kind);

// Per-kind effects: each turns the recorded train loads into member loads for
// every member and both effects, and writes the case records and maxima of
// (d, k). Each returns at once unless k is one of its kinds.
void CalcFloorTLoadEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorCrawlerTravelEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorCrawlerForwardLiftEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorCrawlerSideLiftEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorCrawlerObliqueLiftEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorTruckCraneTravelEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorTruckCraneWorkEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorOldLLoadEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);
void CalcFloorLLoadEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k);

// Arbitrary loads of check calc (always 0) on every member, both effects.
void CalcFloorSystemFreeLoads(int calc);

// The shear at section x of a simple span L under n loads (start, length and
// end intensities as the beam formulas take them). Where a point load stands
// on the section (within 1e-10) the side of its jump that governs counts, the
// left one on a tie: a wheel on a girder or a section shears it whichever way
// the span is seen, and one a rounding past the girder still does.
double FloorShearAt(int n, const double* start, const double* length, const double* qStart, const double* qEnd,
                    double L, double x);

// ---- input that the formulas cannot take ----

// What stops a floor-system calculation before it starts. The engine itself
// stays safe without this check (guarded divisions, bounded loops), but
// results of such input would mean nothing, so the calculate command refuses.
enum class FloorInputProblem {
    None,
    GirderSpacingTooLong,       // a spacing above kMaxFloorSpan: shape data
    TrialIntervalOutOfRange,    // outside the trial-interval range: calculation conditions
    ZeroYoungModulus,           // H-steel floors need E: calculation conditions
    ZeroSectionModulus,         // Z of a member (Z' with the reinforcement): members of check 0
    ZeroWebArea,                // A_w of a member (A_w' with the reinforcement): members of check 0
    ZeroSecondMoment,           // I of an H-steel member: members of check 0
};

struct FloorInputCheck {
    FloorInputProblem problem = FloorInputProblem::None;
    int member = -1;            // the member concerned, when there is one
};

[[nodiscard]] FloorInputCheck CheckFloorSystemInput();
// The message the calculate command shows for a problem ("" for None) and
// the input command it posts to open the screen to correct (0 for None).
std::string FloorInputProblemMessage(FloorInputProblem problem);
int FloorInputProblemCommand(FloorInputProblem problem);
