#include "engine/superstructure/MainGirder.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/MainGirderStages.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/TLoadIncrease.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {


constexpr GirderKindCalculator kKindCalculators[] = {
    CalcGirderTLoadOld,         CalcGirderTLoadAB,         CalcGirderCrawlerTravel,  CalcGirderCrawlerFrontLift,
    CalcGirderCrawlerSideLift,  CalcGirderCrawlerObliqueLift, CalcGirderTruckTravel, CalcGirderTruckWorking,
    CalcGirderLLoadOld,         CalcGirderLLoadAB,
};

int girderMemberCount(int calc) { return std::clamp(g_CheckMemberCount[calc], 0, kMaxCheckMembers); }

void runCase(int calc, int direction, int kind) {
    ReportCalcProgress(direction, kind);
    SLoadTrain trainAcross;
    SLoadTrain trainAlong;
    std::memset(&trainAcross, 0, sizeof trainAcross);
    std::memset(&trainAlong, 0, sizeof trainAlong);
    SGirderAcrossResult across;
    SGirderAlongResult along[2];
    std::memset(&across, 0, sizeof across);
    std::memset(along, 0, sizeof along);

    double startAcross = 0.0, endAcross = 0.0, startAlong = 0.0, endAlong = 0.0;
    (void)GetLoadingRangeAcross(calc, direction, kind, &startAcross, &endAcross, 0);
    GetLoadingRangeAlong(calc, direction, kind, &startAlong, &endAlong);
    const int variantsAcross = BuildLoadTrain(calc, direction, kind, &trainAcross);
    const int variantsAlong = BuildLoadTrain(calc, 1 - direction, kind, &trainAlong);
    FindMaxGirderLoadAcross(trainAcross, across, startAcross, endAcross, variantsAcross, kind);
    FindMaxSectionForceAlong(trainAlong, along, startAlong, endAlong, variantsAlong, kind);
    for (GirderKindCalculator calculator : kKindCalculators)
        calculator(across, along, direction, calc, kind);
}

}  // namespace

bool GirderSectionOnArm(int model, double section) {
    double first = 0.0, second = 0.0;
    GetSpanPairForModel(model, &first, &second);
    switch (model) {
    case 0:
    case 3: return second >= kTolerance;
    // The support of the overhang bends it most: its section belongs to the arm.
    case 4:
    case 5: return first >= kTolerance && section <= first + kTolerance;
    default: return false;
    }
}

double GirderSegmentArmDeflection(int model, double start, double length, double q1, double q2) {
    double first = 0.0, second = 0.0;
    GetSpanPairForModel(model, &first, &second);
    switch (model) {
    case 0:
    case 3: return CantileverArmBending(start, length, q1, q2, second).tipDeflection;
    case 4:
    case 5: return OverhangArmBending(start, length, q1, q2, first, second).tipDeflection;
    default: return 0.0;
    }
}

double GirderDeflectionSpan(int model, double section) {
    if (!GirderSectionOnArm(model, section))
        return GirderModelSpan(model);
    double first = 0.0, second = 0.0;
    GetSpanPairForModel(model, &first, &second);
    return model == 0 || model == 3 ? second : first;
}

bool GirderDeflectionOnArm(int model, double section) { return GirderSectionOnArm(model, section); }

void CalcMainGirder() {
    const int calc = kCheckMainGirder;
    CalculationBracket bracket;
    std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
    std::memset(&g_GirderDeadLoads, 0, sizeof g_GirderDeadLoads);
    CalcDeadLoadEffects(g_CheckDeadLoads[calc], g_GirderDeadLoads, girderMemberCount(calc), calc);
    PrepareLoadCases(calc);
    RunMainGirderCases(calc);
}

void RunMainGirderCases(int calc) {
    if (calc != kCheckMainGirder)
        return;
    const SLiveLoadSetting& settings = g_LiveLoadSettings[calc];
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction)
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind)
            if (LiveLoadCaseFlag(settings, direction, kind))
                runCase(calc, direction, kind);
    if (g_FreeLoads[calc].count > 0)
        CalcMainGirderFreeLoads(calc);
    for (int effect = 0; effect < kGirderEffectCount; ++effect)
        for (int member = 0; member < girderMemberCount(calc); ++member)
            CalcGirderEnvelope(effect, member);
}

// The deflection the envelope settles on: EI δ (lengths in m) and what the
// report lists beside it.
struct GirderDeflection {
    double ei = 0.0;
    int byPoint = 0;
    double P = 0.0;
    double moment = 0.0;
    bool fromFree = false;
};

// A single wheel or point load at mid-span of a simple span.
bool singleLoadAtMidSpan(int model, int count, double position, double span) {
    return (model == 1 || model == 2) && count == 1 && std::fabs(span - 2.0 * position) < kTolerance;
}

// Each case bends the girder by its own rule and the largest deflection
// governs: on an arm (the governing section's) the free end's closed form
// over the cases whose section lies on that arm; on a span P L^3 / 48 E I
// for one wheel or point load at mid-span, else M L^2 / 9.6 E I, over the
// span the deflection is judged on. Every live kind counts and the free
// loads count without their impact, as the moment is split, so that no load
// the stress counts is judged on less than its own bending.
GirderDeflection governingDeflection(const SGirderEffectBlock& block, int member, int model, double section,
                                     double span) {
    GirderDeflection best;
    const bool onArm = GirderSectionOnArm(model, section);
    const auto consider = [&](double ei, int byPoint, double P, double moment, bool fromFree, double margin) {
        if (ei > best.ei + margin)
            best = {ei, byPoint, byPoint ? P : 0.0, moment, fromFree};
    };
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction) {
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
            const SGirderCaseRecord& r = block.caseRecords[direction][kind][member];
            const double moment = std::fabs(block.caseMax[direction][kind][member].effect);
            if (onArm) {
                if (r.segmentModel == model)
                    consider(block.caseArmDeflection[direction][kind][member], 0, 0.0, moment, false, 0.0);
                continue;
            }
            if (kind <= 2 && r.segmentModel == model &&
                singleLoadAtMidSpan(model, r.alongCount[0], r.along[0][0], span)) {
                const double P = r.along[0][1] * TLoadIncreaseFactorFor(kind, kCheckMainGirder, direction);
                consider(P * span * span * span / 48.0, 1, P, moment, false, 0.0);
            } else {
                consider(moment * span * span / 9.6, 0, 0.0, moment, false, 0.0);
            }
        }
    }
    const SGirderFreeLoadResult& free = block.freeLoads[member];
    const double impact = 1.0 + g_FreeLoads[kCheckMainGirder].impact;
    const double moment = SafeDivide(free.effectTotal, impact);
    if (onArm) {
        if (free.segmentModel == model)
            consider(SafeDivide(free.armDeflection, impact), 0, 0.0, moment, true, kTolerance);
    } else if (free.segmentModel == model && std::fabs(free.effectTotal - free.effectSum[0]) < kTolerance &&
               singleLoadAtMidSpan(model, free.count2[0], free.pointAlong[0][0], span)) {
        const double P = SafeDivide(free.pointAlong[0][1], impact);
        consider(P * span * span * span / 48.0, 1, P, moment, true, kTolerance);
    } else {
        consider(moment * span * span / 9.6, 0, 0.0, moment, true, kTolerance);
    }
    return best;
}

void CalcGirderEnvelope(int effect, int member) {
    if (effect < 0 || effect >= kGirderEffectCount || member < 0 || member >= kMaxCheckMembers)
        return;
    SGirderEffectBlock& block = g_GirderResults.effect[effect];

    double best = 0.0, live = 0.0, impact = 0.0, P = 0.0;
    int flag = 0;
    int model = 1;
    double section = 0.0;
    double span = g_ShapeData.span;
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction) {
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
            const SGirderCaseMax& c = block.caseMax[direction][kind][member];
            const SGirderCaseRecord& r = block.caseRecords[direction][kind][member];
            if (std::fabs(c.total) > std::fabs(best)) {
                best = c.total;
                impact = c.impactPart;
                live = c.effect;
                model = r.segmentModel;
                section = r.section[0];
                span = GirderDeflectionSpan(model, section);
                flag = 0;
                if (kind <= 2 && singleLoadAtMidSpan(model, r.alongCount[0], r.along[0][0], span)) {
                    flag = 1;
                    P = r.along[0][1] * TLoadIncreaseFactorFor(kind, kCheckMainGirder, direction);
                }
            }
        }
    }
    const SGirderFreeLoadResult& free = block.freeLoads[member];
    const double F = free.effectTotal;
    if (std::fabs(best) + kTolerance <= std::fabs(F)) {
        best = std::fabs(F);
        live = SafeDivide(std::fabs(F), 1.0 + g_FreeLoads[kCheckMainGirder].impact);
        impact = best - live;
        if (effect == 0) {
            model = free.segmentModel;
            section = free.section;
            span = GirderDeflectionSpan(model, section);
        }
    }

    const SDeadLoadEffects& dead = g_GirderDeadLoads;
    const double deadEffect = effect == 0 ? dead.moment[member] : dead.shear[member];
    const double total = best + deadEffect;
    SGirderEnvelope& env = block.envelope[member];
    env.dead = deadEffect;
    env.live = live;
    env.impact = impact;
    env.total = total;

    // Members without section properties give 0, not an infinity, in every
    // stress and in the deflection alike.
    const SMemberSection& properties = g_CheckMembers[kCheckMainGirder][member];
    const bool si = g_DataUnitSystem == 1;
    if (effect != 0) {
        // The shear block keeps the flag and load of its own governing case.
        block.deflectionByPointLoad[member] = flag;
        block.deflectionPointLoad[member] = flag == 1 ? P : 0.0;
        block.deflectionFromFreeLoads[member] = 0;
        env.shearStress = SafeDivide(total * (si ? 1e3 : 1e5), properties.webArea);
        return;
    }
    env.bendingStress = SafeDivide(total * (si ? 1e6 : 1e8), properties.sectionModulus);
    const GirderDeflection d = governingDeflection(block, member, model, section, span);
    const double EI = g_CalcConditions.youngModulus * properties.secondMoment;
    env.deflection = SafeDivide(d.ei * 1e12 * (si ? 1.0 : 10.0), EI);
    block.deflectionByPointLoad[member] = d.byPoint;
    block.deflectionPointLoad[member] = d.P;
    if (d.byPoint == 0)
        block.deflectionMoment[member] = d.moment;
    block.deflectionFromFreeLoads[member] = d.fromFree ? 1 : 0;
}
