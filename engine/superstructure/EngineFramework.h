#pragma once
// The frame shared by the four live-load checks (floor system, main girder,
// girder support, intermediate piles): the prepared live-load cases, the beam
// models built from the shape record, the calculation bracket around every
// check entry and the progress notification.
//
// Lengths are metres; forces tf (conventional units) or kN (SI).

#include "data/DesignRecords.h"

#include <cstdint>
#include <functional>
#include <type_traits>

// ---------------------------------------------------------------------------
// Prepared live-load cases. Not stored in the project: rewritten by
// PrepareLoadCases at the start of every calculation of checks 0 to 3 and read
// by the engines and the live-load data sections of the report.

// [0..2] front wheel load of vehicle group g, [3..5] rear wheel load,
// [6..8] front and [9..11] rear contact pressure (floor system only, else 0).
struct STLoadCase {
    double value[12];
    double& operator[](int i) { return value[i]; }
    const double& operator[](int i) const { return value[i]; }
};
static_assert(std::is_trivially_copyable_v<STLoadCase> && sizeof(STLoadCase) == 96);

// [0] travelling pressure of one track; [1..3] front lifting l', l_a, q0;
// [4..7] side lifting W_1, W_2, q_1, q_2; [8..13] oblique lifting l', l_a,
// W_1, W_2 and the peak coefficients of track 1 and track 2.
struct SCrawlerLoadCase {
    double value[14];
    double& operator[](int i) { return value[i]; }
    const double& operator[](int i) const { return value[i]; }
};
static_assert(std::is_trivially_copyable_v<SCrawlerLoadCase> && sizeof(SCrawlerLoadCase) == 112);

// [0..5] travelling wheel load of axle i, [6..11] its contact pressure,
// [12..15] working load of outrigger float i, [16..19] its contact pressure.
struct STruckLoadCase {
    double value[20];
    double& operator[](int i) { return value[i]; }
    const double& operator[](int i) const { return value[i]; }
};
static_assert(std::is_trivially_copyable_v<STruckLoadCase> && sizeof(STruckLoadCase) == 160);

extern STLoadCase g_TLoadCases[kLiveLoadCheckCount][kTLoadRecordCount];
extern SCrawlerLoadCase g_CrawlerLoadCases[kLiveLoadCheckCount];
extern STruckLoadCase g_TruckLoadCases[kLiveLoadCheckCount];

void PrepareLoadCases(int calc);
void PrepareTLoadCase(int calc, int kind, STLoadCase* loadCase);
void PrepareCrawlerLoadCase(SCrawlerLoadCase* loadCase);
void PrepareTruckLoadCase(STruckLoadCase* loadCase);
// The heaviest of the truck's axles its count gives (the first of equals):
// the rows past the count are a page's leftovers, never an axle.
int HeaviestTruckAxle();

// 1 when the kind is enabled for check calc in either loading direction.
int IsKindEnabled(int calc, int kind);

// ---------------------------------------------------------------------------
// Beam models (segment lists). A line of n supports is described by n + 1
// lengths: element 0 the overhang before the first support, elements 1 .. n-1
// the spans, element n the overhang after the last support (0 = none).
// Support j lies at the sum of elements 0 .. j.

// Ten girders or piles at most, so eleven lengths; every array handed to the
// builders below holds at least this many doubles.
inline constexpr int kSegmentListCapacity = kMaxGirders + 1;

// A sweep of a load train visits at most this many trial positions. The
// screens keep a sweep to a few thousand; only a damaged file (a train or a
// loading range of astronomical length) reaches the cap, which keeps the
// calculation from running for hours.
inline constexpr int kMaxTrainPositions = 200000;
// A millionth of a step: far above what a walk's sums round off, far below
// any length the screens take.
inline constexpr double kTrainWalkSlack = 1e-6;

// How many positions a walk from start to end in steps of step visits (at
// most kMaxTrainPositions): start + k * step while not past end, and end
// itself where no whole number of steps reaches it. The far end counts where
// a whole number of steps reaches it, whatever the sums round to, as the near
// end always does: a train standing at either end of its range is one rule,
// so a structure and its mirror image both see the train pressed against
// either end. None where end lies before start or is not a number.
int TrainWalkPositions(double start, double end, double step);
// Position `index` of such a walk: start + index * step, each from the first
// rather than by a running sum, whose error grows with every step; the one
// position past the whole steps is end.
inline double TrainWalkPosition(double start, double end, int index, double step) {
    // Past the whole steps exactly as TrainWalkPositions counts them.
    return index > (end - start) / step + kTrainWalkSlack ? end : start + index * step;
}
static_assert(kMaxPiles == kMaxGirders);

struct SegmentList {
    int supportCount = 0;                         // n
    double element[kSegmentListCapacity] = {};    // n + 1 lengths used
};

// 1: overhangs act as separate cantilevers ("片持ち梁＋単純梁"); 0: an overhang
// forms one overhanging beam with its neighbouring span ("張り出し梁").
// direction 0 along the main girders, 1 across them.
int IsCantileverPlusSimpleBeam(int direction);

// Each fills all kSegmentListCapacity doubles of out: the lengths of the
// model, zeros after them.
void GetGirderSpacings(double* out);      // across the girders: girderCount supports
void GetGirderSupportSpans(double* out);  // along the pile line: pileCount supports

// The model along the girders with its support count. The adjacent span
// makes three supports when it is longer than 1e-10, else two supports with
// elements Ll, L, Lr, 0; for the girder support (calc 2) without
// considerAdjacentSpan the adjacent span and the right overhang beyond it are
// dropped (a right overhang next to the span stays).
SegmentList AlongGirdersModel(int calc);

// Whether the girder support leaves out the adjacent span and what lies
// beyond it: considerAdjacentSpan is 0 and there is an adjacent span. The
// engine and the rules that refuse a load there ask this.
bool GirderSupportLeavesOutAdjacentSpan();

// Whether a main-girder arbitrary load starting at startAlong stands only in
// the adjacent span or beyond it, which the main girder does not design.
// Without an adjacent span the right overhang lies next to the span, as the
// left one does, and takes a load as the left one does.
bool MainGirderLoadStartsInAdjacentSpan(double startAlong);

// That model with what the girder-reaction listings show of it: where the
// beam model of support line s starts (CalcSupportReactionParts measures the
// pieces it returns from there; an overhanging beam with the left overhang
// starts at the girders' left end), and which of Ll, L, Ln, Lr it holds (1
// when above 0). Every load on the girders (live loads, arbitrary loads, dead
// loads) is placed on this one line.
struct AlongGirdersLine {
    SegmentList model;
    double modelStart[3] = {};
    int32_t spanPresent[4] = {};
};
AlongGirdersLine AlongGirdersLineOf(int calc);

// Girder and pile counts of the shape record, clamped to 0 .. 10: the record
// may come from a file that holds any value.
int ShapeGirderCount();
int ShapePileCount();

double GetGirderSpacing(int i);
double GetMaxGirderSpacing();  // 0 with fewer than two girders
double GetMaxPileSpacing();    // 0 with fewer than two piles

// How far a deflection goes towards the check's allowable one over `span` (m):
// the span's share or the absolute limit (mm), whichever is smaller. Beams
// judged against different lengths compare by it; without an allowable one
// it is the deflection itself.
double DeflectionShareOfAllowable(int check, double deflection, double span);

// Arrangement 1 to 8 of the spans along the girders.
int ClassifySpanArrangement(double ll, double l, double ln, double lr);
// The span a main-girder segment model lies on (its deflection span): the
// adjacent span for model 2 and for the right end's models 3 and 5 where the
// adjacent span is there, the span otherwise.
double GirderModelSpan(int model);
// The same on the given shape.
double GirderModelSpanOf(const SShapeData& shape, int model);
void GetSpanPairForModel(int model, double* first, double* second);

// Multiplies the three intensities of every L-load record by factor in
// conventional units; SI data are left alone.
void ScaleLLoadIntensities(double factor);

// ---------------------------------------------------------------------------
// Calculation bracket. Each entry of checks 0 to 3 holds one for the whole
// calculation: on entry it scales the L-load intensities into the engine's
// units and puts the impact factor into the arbitrary loads; on leaving, by
// whatever path, it puts back byte copies taken before the scaling, so a
// calculation leaves every input record bit for bit as it was. Dividing back
// would drift in the last bits and make every calculation change the project.
//
//     void CalcSomeCheck() {
//         CalculationBracket bracket;   // L-loads x 0.001 (conventional), impact on
//         ... clear results, dead loads, PrepareLoadCases(calc), case driver ...
//     }                                 // inputs restored, also on an early return
class CalculationBracket {
public:
    CalculationBracket();
    ~CalculationBracket();
    CalculationBracket(const CalculationBracket&) = delete;
    CalculationBracket& operator=(const CalculationBracket&) = delete;

private:
    SLLoad m_lLoads[kLLoadRecordCount];
    SFreeLoads m_freeLoads[kLiveLoadCheckCount];
};

// ---------------------------------------------------------------------------
// Progress. The engines of checks 0 to 3 report each enabled pair of loading
// direction and live-load kind before they calculate it, synchronously; the
// window layer connects a handler (the progress dialog), the core has none.
using CalcProgressHandler = std::function<void(int direction, int kind)>;

// An empty handler disconnects.
void SetCalcProgressHandler(CalcProgressHandler handler);
void ReportCalcProgress(int direction, int kind);
