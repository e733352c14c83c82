/*
 * Turns the entered design data in the global records into what the superstructure checks work on:
 * live-load cases for each check, beam models along and across the girders, and governing spacings
 * and spans. PrepareLoadCases fills the global case tables through the per-vehicle functions,
 * while the geometry functions read g_ShapeData afresh on each call and keep nothing. Counts taken
 * from the records are clamped to the array capacities before they drive a loop. A
 * CalculationBracket must be alive while code relies on the scaled and impact-increased loads,
 * since its destructor puts the entered values back.
 */
#include "engine/superstructure/EngineFramework.h"

#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// Filled by PrepareLoadCases for enabled kinds only, so the entry of a disabled kind keeps
// whatever an earlier run left there. Check IsKindEnabled before reading one.
STLoadCase g_TLoadCases[kLiveLoadCheckCount][kTLoadRecordCount];
SCrawlerLoadCase g_CrawlerLoadCases[kLiveLoadCheckCount];
STruckLoadCase g_TruckLoadCases[kLiveLoadCheckCount];

static bool isLiveLoadCheck(int calc) { return calc >= 0 && calc < kLiveLoadCheckCount; }

static bool isLiveLoadKind(int kind) { return kind >= 0 && kind < kLiveLoadKindCount; }

int ShapeGirderCount() { return std::clamp<int>(g_ShapeData.girderCount, 0, kMaxGirders); }

// Counts the start, each whole step and the end. From 0 to 10 with step 4 there are 2.5 steps,
// giving 0, 4, 8 and 10, so 4 positions; with step 5 the last step lands on the end and there are
// 3.
int TrainWalkPositions(double start, double end, double step) {
    const double steps = (end - start) / step;
    // Written as a negated comparison so that NaN, from a zero step over a zero distance, also
    // returns 0.
    if (!(steps >= -kTrainWalkSlack))
        return 0;
    const double whole = std::floor(steps + kTrainWalkSlack);
    // The last whole step short of the end: the end is one more position.
    const double count = whole + (steps - whole > kTrainWalkSlack ? 2.0 : 1.0);
    // Compared as double before the cast: a tiny or zero step gives a huge or infinite count,
    // which must not be converted to int.
    return count < kMaxTrainPositions ? static_cast<int>(count) : kMaxTrainPositions;
}

int ShapePileCount() { return std::clamp<int>(g_ShapeData.pileCount, 0, kMaxPiles); }

// ---------------------------------------------------------------------------
// Live-load cases

int IsKindEnabled(int calc, int kind) {
    if (!isLiveLoadCheck(calc) || !isLiveLoadKind(kind))
        return 0;
    const SLiveLoadSetting& setting = g_LiveLoadSettings[calc];
    return LiveLoadCaseFlag(setting, kLoadingParallel, kind) || LiveLoadCaseFlag(setting, kLoadingOrthogonal, kind)
               ? 1
               : 0;
}

// Slots 0 to 2 hold the front loads of the three groups, 3 to 5 the rear loads, 6 to 8 and 9 to 11
// the matching contact pressures. Slots not filled stay 0 from the initial clearing.
void PrepareTLoadCase(int calc, int kind, STLoadCase* loadCase) {
    *loadCase = {};
    if (kind < 0 || kind >= kTLoadRecordCount)
        return;
    const int vehicles = kind == 0 ? g_CalcConditions.oldTLoadVehicles : g_CalcConditions.tLoadVehicles;
    // Front and rear together make half the group load. A load of 200 gives 20 front and 80 rear
    // for kind 0, but 0 front and 100 rear for the other kinds.
    const double rearShare = kind == 0 ? 0.4 : 0.5;
    // One or two vehicles load group 0 only; full loading (3) fills all three
    // groups. Any other count from a file fills at most the three the case has.
    const int groups = std::clamp(vehicles == 1 || vehicles == 2 ? 1 : vehicles, 0, 3);
    // Pressures are stored for check 0 only: kind 0 has them regardless of the wheel mode, the
    // others just in wheel mode 1.
    const bool pressures = calc == 0 && (kind == 0 || g_CalcConditions.tLoadWheelMode == 1);
    for (int g = 0; g < groups; ++g) {
        const double load = g_TLoads[kind].loadData[g];
        const double front = (0.5 - rearShare) * load;
        const double rear = rearShare * load;
        (*loadCase)[g] = front;
        (*loadCase)[3 + g] = rear;
        if (pressures) {
            // Contact areas 0.2 m x 0.125 m (front) and 0.2 m x 0.5 m (rear).
            (*loadCase)[6 + g] = front * 40.0;
            (*loadCase)[9 + g] = rear * 10.0;
        }
    }
}

void PrepareCrawlerLoadCase(SCrawlerLoadCase* loadCase) {
    *loadCase = {};
    const SCrawlerCrane& crane = g_CrawlerCrane;
    // In line mode the pressures become line loads per metre of track.
    const double width = g_CalcConditions.crawlerLoadMode == 1 ? 1.0 : crane.shoeWidth;
    const double l = crane.tumblerDistance;
    const double h = width * l;
    // Without a contact area the case stays all zero, which also protects the unguarded divisions
    // by h below.
    if (std::fabs(h) < kTolerance)
        return;
    const double total = crane.selfWeight + crane.liftedLoad;
    SCrawlerLoadCase& c = *loadCase;
    c[0] = crane.selfWeight / (2.0 * h);
    // The resultant of a triangular pressure lies a third of its length from the heavy end, so the
    // contact length is three times the centre distance.
    c[1] = l * crane.frontCentreRatio;
    c[2] = 3.0 * c[1];
    // A centre ratio of 0 makes the contact length 0: guarded like every
    // division by a contact area.
    c[3] = SafeDivide(total, width * c[2] * c[2]);
    // The shares are percentages; the other track takes the remainder, so the two add up to the
    // total.
    c[4] = total * crane.sideShare * 0.01;
    c[5] = total - c[4];
    c[6] = c[4] / h;
    c[7] = c[5] / h;
    c[8] = l * crane.obliqueCentreRatio;
    c[9] = 3.0 * c[8];
    c[10] = total * crane.obliqueShare * 0.01;
    c[11] = total - c[10];
    c[12] = SafeDivide(2.0 * c[10], width * c[9] * c[9]);
    c[13] = SafeDivide(2.0 * c[11], width * c[9] * c[9]);
}

int HeaviestTruckAxle() {
    return IndexOfMax(g_TruckCrane.axleLoadRatio, std::clamp<int>(g_TruckCrane.axleCount, 0, kMaxTruckAxles));
}

// The offsets fix the layout: half axle loads from 0, their contact pressures from 6, float loads
// from 12 and float pressures from 16. More than six axles or four floats would make these ranges
// overlap.
void PrepareTruckLoadCase(STruckLoadCase* loadCase) {
    *loadCase = {};
    const STruckCrane& crane = g_TruckCrane;
    STruckLoadCase& c = *loadCase;
    const int axles = std::clamp<int>(crane.axleCount, 0, kMaxTruckAxles);
    for (int i = 0; i < axles; ++i) {
        c[i] = 0.5 * crane.axleLoadRatio[i] * crane.vehicleWeight;
        c[6 + i] = SafeDivide(c[i], crane.contactLength * crane.contactWidth[i]);
    }
    const double floatArea = crane.floatContactWidth * crane.floatContactLength;
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        c[12 + i] = crane.floatLoadRatio[i] * (crane.workingWeight + crane.workingLiftedLoad);
        c[16 + i] = SafeDivide(c[12 + i], floatArea);
    }
}

void PrepareLoadCases(int calc) {
    if (!isLiveLoadCheck(calc))
        return;
    for (int kind = 0; kind < kTLoadRecordCount; ++kind) {
        if (IsKindEnabled(calc, kind))
            PrepareTLoadCase(calc, kind, &g_TLoadCases[calc][kind]);
    }
    // These kinds share one case per check. Its content does not depend on the kind, so filling it
    // again for a second enabled kind changes nothing.
    for (int kind = 3; kind <= 6; ++kind) {
        if (IsKindEnabled(calc, kind))
            PrepareCrawlerLoadCase(&g_CrawlerLoadCases[calc]);
    }
    for (int kind = 7; kind <= 8; ++kind) {
        if (IsKindEnabled(calc, kind))
            PrepareTruckLoadCase(&g_TruckLoadCases[calc]);
    }
}

// ---------------------------------------------------------------------------
// Beam models

int IsCantileverPlusSimpleBeam(int direction) {
    const int method = direction == 0 ? g_CalcConditions.overhangMethodAlong : g_CalcConditions.overhangMethodAcross;
    return method == 0 ? 1 : 0;
}

// Entry i is the spacing before girder i, so entry 0 stays 0: girders at 0, 2 and 5 give 0, 2, 3.
// GetGirderSpacing counts from the other side, its index i being the spacing after girder i. The
// buffer must hold kSegmentListCapacity values.
void GetGirderSpacings(double* out) {
    std::fill_n(out, kSegmentListCapacity, 0.0);
    const int n = ShapeGirderCount();
    for (int i = 1; i < n; ++i)
        out[i] = g_ShapeData.girderPos[i] - g_ShapeData.girderPos[i - 1];
}

// Position of the last girder: the transverse extent of the deck.
static double lastGirderPosition() {
    const int n = ShapeGirderCount();
    return n > 0 ? g_ShapeData.girderPos[n - 1] : 0.0;
}

// Lists the left overhang, the pile spacings and the right overhang, n + 1 values for n piles.
// Piles at 1 and 4 under a last girder at 6 give 1, 3, 2. An end pile outside the girder line
// gives an overhang of 0 rather than a negative one.
void GetGirderSupportSpans(double* out) {
    std::fill_n(out, kSegmentListCapacity, 0.0);
    const int n = ShapePileCount();
    if (n == 0)
        return;
    const double* pile = g_ShapeData.pilePos;
    out[0] = std::max(pile[0], 0.0);
    for (int i = 1; i < n; ++i)
        out[i] = pile[i] - pile[i - 1];
    out[n] = std::max(lastGirderPosition() - pile[n - 1], 0.0);
}

bool GirderSupportLeavesOutAdjacentSpan() {
    return g_CalcConditions.considerAdjacentSpan == 0 && g_ShapeData.adjacentSpan > kTolerance;
}

bool MainGirderLoadStartsInAdjacentSpan(double startAlong) {
    return g_ShapeData.adjacentSpan > kTolerance &&
           IsInRange(startAlong, g_ShapeData.overhangLeft + g_ShapeData.span, GetShapeExtent(1)) != 0;
}

// The elements run from left to right with an overhang at each end, one more than there are
// supports. Lengths 1, 10, 8, 2 give three supports; with the adjacent span left out for check 2
// they become 1, 10, 0 on two supports.
SegmentList AlongGirdersModel(int calc) {
    double ll = g_ShapeData.overhangLeft;
    double l = g_ShapeData.span;
    double ln = g_ShapeData.adjacentSpan;
    double lr = g_ShapeData.overhangRight;
    // Without the adjacent span the girder support leaves out that span and
    // what lies beyond it; a right overhang next to the span itself stays,
    // as the left one does.
    if (calc == 2 && GirderSupportLeavesOutAdjacentSpan()) {
        ln = 0.0;
        lr = 0.0;
    }
    SegmentList model;
    model.element[0] = ll;
    model.element[1] = l;
    if (ln > kTolerance) {
        model.supportCount = 3;
        model.element[2] = ln;
        model.element[3] = lr;
    } else {
        model.supportCount = 2;
        model.element[2] = lr;
    }
    return model;
}

AlongGirdersLine AlongGirdersLineOf(int calc) {
    AlongGirdersLine line;
    line.model = AlongGirdersModel(calc);
    const double* e = line.model.element;
    for (int s = 0; s < line.model.supportCount; ++s) {
        double from = 0.0, to = 0.0;
        if (SupportReactionReach(IsCantileverPlusSimpleBeam(0), s, line.model.supportCount, e, from, to))
            line.modelStart[s] = from;
    }
    const bool adjacent = line.model.supportCount == 3;
    // Brings both models to the same four places, so that the right overhang is always entry 3
    // although a two-support model keeps it in element 2.
    const double lengths[4] = {e[0], e[1], adjacent ? e[2] : 0.0, adjacent ? e[3] : e[2]};
    for (int k = 0; k < 4; ++k)
        line.spanPresent[k] = lengths[k] > 0.0 ? 1 : 0;
    return line;
}

// Bounded by the array capacity, not by the girder count: the caller has to keep i + 1 below
// ShapeGirderCount() to get a real spacing.
double GetGirderSpacing(int i) {
    if (i < 0 || i + 1 >= kMaxGirders)
        return 0.0;
    return g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
}

// Largest difference of adjacent positions, the first of equal ones; 0 with
// fewer than two positions (there is no spacing then).
static double maxAdjacentSpacing(const double* positions, int count) {
    if (count < 2)
        return 0.0;
    // Also used for pile positions, so kMaxPiles must not exceed kMaxGirders.
    double spacing[kMaxGirders - 1];
    for (int i = 0; i + 1 < count; ++i)
        spacing[i] = positions[i + 1] - positions[i];
    return spacing[IndexOfMax(spacing, count - 1)];
}

double GetMaxGirderSpacing() { return maxAdjacentSpacing(g_ShapeData.girderPos, ShapeGirderCount()); }

double GetMaxPileSpacing() { return maxAdjacentSpacing(g_ShapeData.pilePos, ShapePileCount()); }

// The stricter of span/divisor and the fixed limit applies, in mm, and a value of 0 or less
// switches either off. A 10 m span with divisor 400 allows 25 mm; a limit of 20 mm lowers that,
// and a deflection of 15 mm returns 0.75. With both off the deflection itself comes back, not a
// ratio.
double DeflectionShareOfAllowable(int check, double deflection, double span) {
    const double divisor = g_CalcConditions.deflectionDivisor[check];
    const double limit = g_CalcConditions.deflectionLimitMm[check];
    double allowed = divisor > 0.0 ? span * 1000.0 / divisor : 0.0;
    if (limit > 0.0 && (!(allowed > 0.0) || limit < allowed))
        allowed = limit;
    return allowed > 0.0 ? deflection / allowed : deflection;
}

// The order of the tests matters, since several can hold at once: the pairs of missing parts come
// before the single ones. With only the span and right overhang present, both noLl and noLn hold
// and the result is 5, not 8.
int ClassifySpanArrangement(double ll, double l, double ln, double lr) {
    const bool noLl = std::fabs(ll) < kTolerance;
    const bool noL = std::fabs(l) < kTolerance;
    const bool noLn = std::fabs(ln) < kTolerance;
    const bool noLr = std::fabs(lr) < kTolerance;
    if (noLl && noLr && noLn)
        return 1;
    if (noLl && noLr)
        return 2;
    if (noLr && noL)
        return 3;
    if (noLl && noL)
        return 4;
    if (noLn)
        return 5;
    if (noLr)
        return 7;
    if (noLl)
        return 8;
    return 6;
}

// Models 0 to 3 are single parts and leave first at 0; 4 and 5 pair an overhang with the span next
// to it. An unknown model gives 0 for both.
void GetSpanPairForModel(int model, double* first, double* second) {
    *first = 0.0;
    *second = 0.0;
    const SShapeData& s = g_ShapeData;
    switch (model) {
    case 0: *second = s.overhangLeft; break;
    case 1: *second = s.span; break;
    case 2: *second = s.adjacentSpan; break;
    case 3: *second = s.overhangRight; break;
    case 4:
        *first = s.overhangLeft;
        *second = s.span;
        break;
    case 5:
        *first = s.overhangRight;
        *second = GirderModelSpan(5);
        break;
    default: break;
    }
}

double GirderModelSpan(int model) { return GirderModelSpanOf(g_ShapeData, model); }

// With a span of 10 and an adjacent span of 8, models 2, 3 and 5 give 8 and the others 10. Without
// an adjacent span, 3 and 5 fall back to 10 while 2 still returns the adjacent length.
double GirderModelSpanOf(const SShapeData& s, int model) {
    // The models of the right end lie on the last span: the adjacent span
    // where there is one.
    const bool rightEnd = (model == 3 || model == 5) && std::fabs(s.adjacentSpan) >= kTolerance;
    return model == 2 || rightEnd ? s.adjacentSpan : s.span;
}

void ScaleLLoadIntensities(double factor) {
    if (g_DataUnitSystem == 1)
        return;
    for (SLLoad& load : g_LLoads) {
        load.p1Bending *= factor;
        load.p1Shear *= factor;
        load.p2 *= factor;
    }
}

// ---------------------------------------------------------------------------
// Calculation bracket

CalculationBracket::CalculationBracket() {
    // Both copies must be taken before the two calls below alter the loads. A bracket opened
    // inside another would scale the L loads a second time.
    static_assert(sizeof m_lLoads == sizeof g_LLoads && sizeof m_freeLoads == sizeof g_FreeLoads);
    std::memcpy(m_lLoads, g_LLoads, sizeof m_lLoads);
    std::memcpy(m_freeLoads, g_FreeLoads, sizeof m_freeLoads);
    ScaleLLoadIntensities(0.001);
    ApplyImpactFactor(1);
}

// Whatever was written to the two load arrays during the bracket's lifetime is discarded here.
CalculationBracket::~CalculationBracket() {
    // The copies, not a division by 1 + impact: that division drifts in the
    // last bits and fails outright when 1 + impact is 0.
    std::memcpy(g_LLoads, m_lLoads, sizeof m_lLoads);
    std::memcpy(g_FreeLoads, m_freeLoads, sizeof m_freeLoads);
}

// ---------------------------------------------------------------------------
// Progress

static CalcProgressHandler& progressHandler() {
    // Constructed on first use, so a handler can be set even while other globals are still being
    // initialised.
    static CalcProgressHandler handler;
    return handler;
}

void SetCalcProgressHandler(CalcProgressHandler handler) { progressHandler() = std::move(handler); }

void ReportCalcProgress(int direction, int kind) {
    if (const CalcProgressHandler& handler = progressHandler())
        handler(direction, kind);
}
