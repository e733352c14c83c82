#include "engine/superstructure/DeadLoads.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>

namespace {

// Member values are entered in kgf/m or N/m; the engines work in tf or kN.
constexpr double kSmallUnitFactor = 0.001;
// The unit load reaches past the end of any line.
constexpr double kUnitLoadLength = 1000.0;

int clampCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Spacing between girder i and i + 1; 0 outside the girder line.
double spacing(int i, int girders)
{
    if (i < 0 || i + 1 >= girders)
        return 0.0;
    return g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
}

// Edge between the bands of girders i and i + 1, midway between them. Both
// bands take the edge from this one expression, so a handrail on it is
// compared with the same number from either side.
double bandEdge(int i) { return (g_ShapeData.girderPos[i] + g_ShapeData.girderPos[i + 1]) / 2.0; }

// lo <= x <= hi within the length tolerance on both ends: a handrail entered
// exactly on a band edge lies a rounding error to one side of it, and to the
// other side in the structure's mirror image, where its position is measured
// from the other end girder.
bool isInBand(double lo, double x, double hi) { return x >= lo - kTolerance && x <= hi + kTolerance; }

// Splits a handrail line load between the two girders around position p
// (lever rule). At or before the first girder it all goes to girder 0; past the
// last one (a position the input screens do not allow) all to the last girder.
void splitHandrail(double load, double p, int girders, double* share)
{
    int k = 0;
    while (k < girders && !(p <= g_ShapeData.girderPos[k]))
        ++k;
    if (k == 0) {
        share[0] += load;
        return;
    }
    if (k == girders) {
        share[girders - 1] += load;
        return;
    }
    const double lo = g_ShapeData.girderPos[k - 1];
    const double hi = g_ShapeData.girderPos[k];
    share[k - 1] += SafeDivide(hi - p, hi - lo) * load;
    share[k] += SafeDivide(p - lo, hi - lo) * load;
}

} // namespace

double SumMiscDeadLoads(const SCheckDeadLoad& deadLoads)
{
    double sum = 0.0;
    const int count = clampCount(deadLoads.miscCount, kMaxMiscDeadLoads);
    for (int k = 0; k < count; ++k)
        sum += deadLoads.misc[k].intensity;
    return sum;
}

void CalcDeadLoadEffects(const SCheckDeadLoad& deadLoads, SDeadLoadEffects& effects, int memberCount, int calc)
{
    if (calc != 0 && calc != 1)
        return;
    const int members = clampCount(memberCount, kMaxCheckMembers);
    const int girders = ShapeGirderCount();

    double span = 0.0;
    if (calc == 0) {
        span = GetMaxGirderSpacing();
    } else {
        span = std::max({g_ShapeData.overhangLeft, g_ShapeData.span, g_ShapeData.adjacentSpan,
                         g_ShapeData.overhangRight});
    }

    effects.intensity = SumMiscDeadLoads(deadLoads);

    // Main girder: every girder is designed alike, so the one with the
    // heaviest line load governs: its tributary width times the intensity
    // plus the handrails standing in its band (closed at both ends). Spacing
    // alone would miss a handrail beside a girder of a narrower band and
    // would take the first of equal girders, so that a structure and its
    // mirror image were governed by different girders. Of equal line loads
    // the one with more handrail, then the wider one, governs: the same
    // girder in both images.
    int governing = -1;
    double governingWidth = 0.0;
    double handrail = 0.0;
    const SHandrailLoad& rail = g_HandrailLoad;
    const bool rails = rail.leftIntensity > kTolerance || rail.rightIntensity > kTolerance;
    bool leftAdded = false;
    bool rightAdded = false;
    if (calc == 1 && girders == 2) {
        // Two girders: each carries half the spacing and the larger handrail
        // load (P2 of equal ones), wherever the handrails stand.
        governing = 1;
        governingWidth = spacing(0, girders) / 2.0;
        if (rails) {
            leftAdded = rail.leftIntensity > rail.rightIntensity;
            rightAdded = !leftAdded;
            handrail = leftAdded ? rail.leftIntensity : rail.rightIntensity;
        }
    } else if (calc == 1 && girders > 2) {
        const double leftAt = g_ShapeData.girderPos[0] + rail.leftPosition;
        const double rightAt = g_ShapeData.girderPos[girders - 1] - rail.rightPosition;
        double bestLoad = 0.0;
        for (int g = 0; g < girders; ++g) {
            const double at = g_ShapeData.girderPos[g];
            const double width = (spacing(g - 1, girders) + spacing(g, girders)) / 2.0;
            const double bandLo = g > 0 ? bandEdge(g - 1) : at;
            const double bandHi = g + 1 < girders ? bandEdge(g) : at;
            const bool left = rails && isInBand(bandLo, leftAt, bandHi);
            const bool right = rails && isInBand(bandLo, rightAt, bandHi);
            const double carried = (left ? rail.leftIntensity : 0.0) + (right ? rail.rightIntensity : 0.0);
            const double load = width * effects.intensity + carried;
            bool takes = governing < 0 || load > bestLoad + kTolerance;
            if (!takes && load > bestLoad - kTolerance)
                takes = carried > handrail + kTolerance ||
                        (carried > handrail - kTolerance && width > governingWidth + kTolerance);
            if (takes) {
                governing = g;
                governingWidth = width;
                handrail = carried;
                bestLoad = load;
                leftAdded = left;
                rightAdded = right;
            }
        }
    }
    // Each calculation of the main girder says afresh which handrail its
    // dead load holds: a flag left over from an earlier one would have the
    // report show a load the result no longer carries.
    if (calc == 1) {
        g_HandrailLoad.leftApplied = leftAdded ? 1 : 0;
        g_HandrailLoad.rightApplied = rightAdded ? 1 : 0;
    }

    for (int m = 0; m < members; ++m) {
        effects.width[m] = calc == 0 ? g_CheckMembers[0][m].B * kSmallUnitFactor : governingWidth;
        effects.selfWeight[m] = deadLoads.memberValue[m] * kSmallUnitFactor;
        effects.handrail[m] = handrail;
        effects.lineLoad[m] = effects.width[m] * effects.intensity + effects.selfWeight[m] + effects.handrail[m];
        effects.moment[m] = effects.lineLoad[m] * span * span / 8.0;
        effects.shear[m] = effects.lineLoad[m] * span / 2.0;
    }
}

double GetMaxUnitSupportReaction(int calc)
{
    const int method = IsCantileverPlusSimpleBeam(0);
    const SegmentList line = AlongGirdersModel(calc);
    double reactions[3] = {};
    const int n = std::min(line.supportCount, 3);
    for (int j = 0; j < n; ++j) {
        double x, length, qa, qb, r;
        reactions[j] = CalcSupportReaction(method, j, line.supportCount, line.element, 0.0, kUnitLoadLength, 1.0,
                                           1.0, x, length, qa, qb, r);
    }
    return MaxDouble(reactions, 3);
}

void CalcSupportDeadLoads(const SCheckDeadLoad& deadLoads, SSupportDeadLoads& loads, int memberCount, int calc,
                          int mode)
{
    if (calc != 2 && calc != 3)
        return;
    if (calc == 2) {
        const int members = clampCount(memberCount, kMaxCheckMembers);
        for (int m = 0; m < members; ++m)
            loads.supportSelfWeight[m] = deadLoads.memberValue[m] * kSmallUnitFactor;
    } else {
        loads.supportSelfWeight[0] = deadLoads.supportSelfWeight.intensity;
    }
    if (mode != 1)
        return;

    loads.intensity = SumMiscDeadLoads(deadLoads);
    loads.girderSelfWeight = deadLoads.girderSelfWeight.intensity;
    const double r = GetMaxUnitSupportReaction(calc);
    const int girders = ShapeGirderCount();

    for (int g = 0; g < girders; ++g)
        loads.width[g] = (spacing(g - 1, girders) + spacing(g, girders)) / 2.0;

    const SHandrailLoad& rail = g_HandrailLoad;
    if (girders > 0 && rail.leftIntensity > kTolerance) {
        splitHandrail(rail.leftIntensity, g_ShapeData.girderPos[0] + rail.leftPosition, girders, loads.handrail1);
        loads.leftApplied = 1;
    }
    if (girders > 0 && rail.rightIntensity > kTolerance) {
        splitHandrail(rail.rightIntensity, g_ShapeData.girderPos[girders - 1] - rail.rightPosition, girders,
                      loads.handrail2);
        loads.rightApplied = 1;
    }

    for (int g = 0; g < girders; ++g) {
        loads.handrail1Reaction[g] = r * loads.handrail1[g];
        loads.handrail2Reaction[g] = r * loads.handrail2[g];
        loads.load[g] = loads.intensity * loads.width[g];
        loads.unitReaction[g] = r;
        loads.loadReaction[g] = r * loads.load[g];
        loads.selfWeight[g] = loads.girderSelfWeight;
        loads.selfReaction[g] = r * loads.selfWeight[g];
        loads.total[g] = loads.loadReaction[g] + loads.selfReaction[g] + loads.handrail1Reaction[g] +
                         loads.handrail2Reaction[g];
    }
}
