#include "engine/superstructure/MainGirder.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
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

void CalcGirderEnvelope(int effect, int member) {
    if (effect < 0 || effect >= kGirderEffectCount || member < 0 || member >= kMaxCheckMembers)
        return;
    SGirderEffectBlock& block = g_GirderResults.effect[effect];
    const double l = g_ShapeData.span;

    double best = 0.0, live = 0.0, impact = 0.0, P = 0.0, Md = 0.0;
    int flag = 0;
    bool pointFromFree = false, momentFromFree = false;
    double span = l;
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction) {
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
            const SGirderCaseMax& c = block.caseMax[direction][kind][member];
            const SGirderCaseRecord& r = block.caseRecords[direction][kind][member];
            if (std::fabs(c.total) > std::fabs(best)) {
                best = c.total;
                impact = c.impactPart;
                live = c.effect;
                span = GirderModelSpan(r.segmentModel);
                flag = 0;
                // A single wheel at mid-span deflects the girder by P L^3 / 48 E I.
                if (kind <= 2 && r.alongCount[0] == 1 && std::fabs(span - 2.0 * r.along[0][0]) < kTolerance) {
                    flag = 1;
                    P = r.along[0][1] * TLoadIncreaseFactorFor(kind, kCheckMainGirder, direction);
                }
            }
            if (std::fabs(c.effect) > std::fabs(Md))
                Md = c.effect;
        }
    }

    const SGirderFreeLoadResult& free = block.freeLoads[member];
    const double F = free.effectTotal;
    const double freeLive = SafeDivide(std::fabs(F), 1.0 + g_FreeLoads[kCheckMainGirder].impact);
    if (std::fabs(best) + kTolerance <= std::fabs(F)) {
        best = std::fabs(F);
        live = freeLive;
        impact = best - live;
        if (effect == 0) {
            span = GirderModelSpan(free.segmentModel);
            flag = 0;
            if (std::fabs(F - free.effectSum[0]) < kTolerance && free.count2[0] == 1 &&
                std::fabs(span - 2.0 * free.pointAlong[0][0]) < kTolerance) {
                flag = 1;
                P = free.pointAlong[0][1];
                pointFromFree = true;
            }
        }
    }
    // The free loads bend the girder as the live loads do: the deflection's
    // moment is the larger of the two without impact, by the rule the
    // moment itself follows, so that a girder carrying only free loads is
    // never judged on a deflection of 0.
    if (std::fabs(Md) + kTolerance <= freeLive) {
        Md = freeLive;
        momentFromFree = true;
    }

    const SDeadLoadEffects& dead = g_GirderDeadLoads;
    const double deadEffect = effect == 0 ? dead.moment[member] : dead.shear[member];
    const double total = best + deadEffect;
    if (flag == 0)
        P = 0.0;
    SGirderEnvelope& env = block.envelope[member];
    env.dead = deadEffect;
    env.live = live;
    env.impact = impact;
    env.total = total;
    block.deflectionByPointLoad[member] = flag;
    block.deflectionPointLoad[member] = P;
    block.deflectionFromFreeLoads[member] = effect == 0 && (flag == 1 ? pointFromFree : momentFromFree) ? 1 : 0;

    // Members without section properties give 0, not an infinity, in every
    // stress and in the deflection alike.
    const SMemberSection& section = g_CheckMembers[kCheckMainGirder][member];
    const double EI = g_CalcConditions.youngModulus * section.secondMoment;
    const double kM = span * span * 1e12 / 9.6;
    const double kP = span * span * span * 1e12 / 48.0;
    const bool si = g_DataUnitSystem == 1;
    if (effect == 0) {
        env.bendingStress = SafeDivide(total * (si ? 1e6 : 1e8), section.sectionModulus);
        const double unit = si ? 1.0 : 10.0;
        if (flag == 1) {
            env.deflection = SafeDivide(P * unit * kP, EI);
        } else {
            env.deflection = SafeDivide(Md * unit * kM, EI);
            block.deflectionMoment[member] = Md;
        }
    } else {
        env.shearStress = SafeDivide(total * (si ? 1e3 : 1e5), section.webArea);
    }
}
