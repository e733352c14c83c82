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

// A single wheel or point load at mid-span of a simple span.
bool singleLoadAtMidSpan(int model, int count, double position, double span) {
    return (model == 1 || model == 2) && count == 1 && std::fabs(span - 2.0 * position) < kTolerance;
}

// The deflection of the beam a case's moment record stands on, by that
// beam's own rule: on an arm the free end's closed form (armEI), on a span
// P L^3 / 48 E I for one wheel or point load at mid-span, else
// M L^2 / 9.6 E I.
SGirderBeamDeflection caseDeflection(const SGirderCaseRecord& r, double moment, double armEI, int direction,
                                     int kind) {
    SGirderBeamDeflection d{};
    d.set = 1;
    d.moment = moment;
    d.span = GirderDeflectionSpan(r.segmentModel, r.section[0]);
    if (GirderSectionOnArm(r.segmentModel, r.section[0])) {
        d.onArm = 1;
        d.ei = armEI;
    } else if (kind <= 2 && singleLoadAtMidSpan(r.segmentModel, r.alongCount[0], r.along[0][0], d.span)) {
        d.byPointLoad = 1;
        d.pointLoad = r.along[0][1] * TLoadIncreaseFactorFor(kind, kCheckMainGirder, direction);
        d.ei = d.pointLoad * d.span * d.span * d.span / 48.0;
    } else {
        d.ei = moment * d.span * d.span / 9.6;
    }
    return d;
}

// Keeps, for every member, the deflection of the beam at place `beam` of the
// along walk under the case as the moment block now holds it.
void keepBeamDeflection(int calc, int direction, int kind, int beam) {
    SGirderEffectBlock& block = g_GirderResults.effect[0];
    for (int member = 0; member < girderMemberCount(calc); ++member)
        block.beamDeflection[direction][kind][member][beam] =
            caseDeflection(block.caseRecords[direction][kind][member],
                           std::fabs(block.caseMax[direction][kind][member].effect),
                           block.caseArmDeflection[direction][kind][member], direction, kind);
}

// An upper bound of the deflection share (with E I and units left out, as
// they are one member's throughout) the beam at place `beam` of the along
// walk can reach under the case, for every member; false where none is
// made. Bounded are the kinds whose loads on the girder are the train's
// pieces as the along walk moves them, times the girder's load: the T-loads'
// point wheels and the crawler's uniform tracks in travel. A beam's largest
// moment is then the girder's load times the walk's own, which no beam
// passes the line's largest by, and a lone wheel's load is no more than the
// heaviest wheel's. A span bends no more than M L^2 / 9.6 or P L^3 / 48,
// whichever rule holds; a cantilever's free end, the moment along it
// times the distance from the end integrated, no more than its largest
// moment times a^2 / 2, where between the sections 0.005 m apart (the last
// may fall short of the root) the moment grows by no more than the train's
// whole load times that step.
bool beamDeflectionBound(const SLoadTrain& train, int variants, const SGirderCaseRecord* records,
                         const SGirderCaseMax* maxima, int direction, int kind, int model, int members,
                         double (&bound)[kMaxCheckMembers][4], int beam) {
    if (kind > 3)
        return false;
    double first = 0.0, L = 0.0;
    GetSpanPairForModel(model, &first, &L);
    const bool arm = (model == 0 || model == 3) && GirderSectionOnArm(model, L);
    // The walk's sections reach the root of any arm shorter than 1 km.
    if ((!arm && model != 1 && model != 2) || (arm && L > 1000.0))
        return false;
    double heaviest = 0.0;
    double whole = 0.0;
    for (int v = 0; v < std::clamp(variants, 0, kLoadTrainVariantCount); ++v) {
        const SLoadTrainVariant& t = train.variant[v];
        double sum = 0.0;
        for (int e = 0; e < std::clamp(t.count, 0, kLoadTrainCapacity); ++e) {
            const bool point = std::fabs(t.length[e]) < kTolerance;
            if (kind <= 2 ? t.length[e] != 0.0 : !point && t.q1[e] != t.q2[e])
                return false;
            const double q = std::max(std::fabs(t.q1[e]), std::fabs(t.q2[e]));
            heaviest = std::max(heaviest, q);
            // A track the beam's end cuts shorter than the tolerance acts
            // as a point of its intensity.
            sum += point ? q : q * (std::fabs(t.length[e]) + 1.0);
        }
        whole = std::max(whole, sum);
    }
    if (!arm)
        L = GirderModelSpan(model);
    const double factor = kind <= 2 ? std::fabs(TLoadIncreaseFactorFor(kind, kCheckMainGirder, direction)) : 1.0;
    for (int member = 0; member < members; ++member) {
        const double G = std::fabs(records[member].girderLoad) * factor;
        const double M = std::fabs(maxima[member].effect);
        double ei = M * L * L / 9.6;
        if (arm)
            ei = (M + G * whole * 2.0 * kAlongSectionStep) * L * L / 2.0;
        else if (kind <= 2)
            ei = std::max(ei, G * heaviest * L * L * L / 48.0);
        bound[member][beam] = DeflectionShareOfAllowable(kCheckMainGirder, ei, L);
    }
    return true;
}

// Whether no member's bound at place `beam` reaches, with room for the
// rounding of the moments summed, the largest deflection share already kept
// for that member: such a beam can never be the one judged.
bool cannotGovern(int members, const double (&bound)[kMaxCheckMembers][4], int beam) {
    const SGirderEffectBlock& block = g_GirderResults.effect[0];
    for (int member = 0; member < members; ++member) {
        double best = 0.0;
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                for (const SGirderBeamDeflection& kept : block.beamDeflection[d][k][member])
                    if (kept.set != 0)
                        best = std::max(best, DeflectionShareOfAllowable(kCheckMainGirder, kept.ei, kept.span));
        if (!(bound[member][beam] * (1.0 + 1e-6) < best))
            return false;
    }
    return true;
}

// The moment search keeps the beam with the largest moment; the deflection
// is judged where it is worst, which may be on another beam (a cantilever's
// root moment a hair above the next span's hides the span's larger sag). So
// every other beam is walked alone under the same case, its deflection kept,
// and the case's own records put back as they were.
void keepOtherBeamDeflections(int calc, int direction, int kind, const SLoadTrain& trainAlong,
                              const GirderAlongSpread& spread,
                              const SGirderAcrossResult& across, double startAlong, double endAlong,
                              int variantsAlong) {
    int models[4];
    const int beams = GirderAlongModels(models);
    const int members = girderMemberCount(calc);
    if (members == 0)
        return;
    const int governing = g_GirderResults.effect[0].caseRecords[direction][kind][0].segmentModel;
    // A beam spared its walk keeps nothing of the case.
    for (int member = 0; member < members; ++member)
        for (SGirderBeamDeflection& d : g_GirderResults.effect[0].beamDeflection[direction][kind][member])
            d = {};
    for (int beam = 0; beam < beams; ++beam)
        if (models[beam] == governing)
            keepBeamDeflection(calc, direction, kind, beam);
    if (beams < 2)
        return;

    struct Kept {
        SGirderCaseRecord records[kMaxCheckMembers];
        SGirderCaseMax maxima[kMaxCheckMembers];
        double arms[kMaxCheckMembers];
    };
    thread_local Kept kept[kGirderEffectCount];
    for (int effect = 0; effect < kGirderEffectCount; ++effect) {
        const SGirderEffectBlock& block = g_GirderResults.effect[effect];
        std::memcpy(kept[effect].records, block.caseRecords[direction][kind], sizeof kept[effect].records);
        std::memcpy(kept[effect].maxima, block.caseMax[direction][kind], sizeof kept[effect].maxima);
        std::memcpy(kept[effect].arms, block.caseArmDeflection[direction][kind], sizeof kept[effect].arms);
    }
    // Beams that cannot govern are spared their walk; those without a
    // bound are walked first and the others by their bound, largest first, so that the best
    // known deflection rises before the bounds are judged against it.
    double bound[kMaxCheckMembers][4] = {};
    int order[4];
    int walks = 0;
    for (int beam = 0; beam < beams; ++beam)
        if (models[beam] != governing && !beamDeflectionBound(trainAlong, variantsAlong, kept[0].records,
                                                              kept[0].maxima, direction, kind, models[beam],
                                                              members, bound, beam))
            order[walks++] = beam;
    const int unbounded = walks;
    for (int beam = 0; beam < beams; ++beam)
        if (models[beam] != governing && std::find(order, order + unbounded, beam) == order + unbounded)
            order[walks++] = beam;
    std::stable_sort(order + unbounded, order + walks,
                     [&](int a, int b) { return bound[0][a] > bound[0][b]; });
    for (int place = 0; place < walks; ++place) {
        const int beam = order[place];
        if (place >= unbounded && cannotGovern(members, bound, beam))
            continue;
        SGirderAlongResult along[2];
        std::memset(along, 0, sizeof along);
        RestrictGirderAlongBeam(beam);
        FindMaxSectionForceAlong(trainAlong, along, startAlong, endAlong, variantsAlong, kind, spread);
        for (GirderKindCalculator calculator : kKindCalculators)
            calculator(across, along, direction, calc, kind);
        RestrictGirderAlongBeam(-1);
        keepBeamDeflection(calc, direction, kind, beam);
    }
    for (int effect = 0; effect < kGirderEffectCount; ++effect) {
        SGirderEffectBlock& block = g_GirderResults.effect[effect];
        std::memcpy(block.caseRecords[direction][kind], kept[effect].records, sizeof kept[effect].records);
        std::memcpy(block.caseMax[direction][kind], kept[effect].maxima, sizeof kept[effect].maxima);
        std::memcpy(block.caseArmDeflection[direction][kind], kept[effect].arms, sizeof kept[effect].arms);
    }
}

}  // namespace

GirderAlongSpread GirderAlongBandAndSpread(int kind, SLoadTrain& train) {
    SLoadTrainVariant& v = train.variant[0];
    const int count = std::clamp(v.count, 0, kLoadTrainCapacity);
    if (count == 0)
        return {};
    if (kind == LiveLoadKind::kLLoadOld) {
        // The line load and the uniform load are laid at each section where
        // they add (over an overhang the uniform load would lift the span);
        // the strip only carries the walk over the line.
        const SLLoad& l = g_LLoads[0];
        for (int e = 0; e < count; ++e)
            v.q1[e] = v.q2[e] = 0.0;
        return {l.p1Shear, l.p1Bending};
    }
    if (kind != LiveLoadKind::kLLoadA && kind != LiveLoadKind::kLLoadB)
        return {};
    const SLLoad& l = g_LLoads[kind - 9];
    int heaviest = 0;
    for (int e = 1; e < count; ++e)
        if (v.q1[e] > v.q1[heaviest])
            heaviest = e;
    const double length = v.length[heaviest];
    const int type = v.type[heaviest];
    const double otherDim = v.otherDim[heaviest];
    v = {};
    SetLoadTrainEntry(&v, 0, type, 0.0, length, l.p1Bending, l.p1Bending, otherDim);
    v.count = 1;
    v.totalLength = length;
    return {l.p2, 0.0};
}

namespace {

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
    const GirderAlongSpread spread = GirderAlongBandAndSpread(kind, trainAlong);
    FindMaxGirderLoadAcross(trainAcross, across, startAcross, endAcross, variantsAcross, kind);
    FindMaxSectionForceAlong(trainAlong, along, startAlong, endAlong, variantsAlong, kind, spread);
    for (GirderKindCalculator calculator : kKindCalculators)
        calculator(across, along, direction, calc, kind);
    keepOtherBeamDeflections(calc, direction, kind, trainAlong, spread, across, startAlong, endAlong, variantsAlong);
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

namespace {

// The deflection the envelope settles on: EI δ (lengths in m), what the
// report lists beside it and the length it is judged against.
struct GirderDeflection {
    SGirderBeamDeflection d{};
    bool fromFree = false;
    double rank = 0.0;
};

// How far a deflection goes towards its allowable one.
double deflectionRank(double ei, double span, double EI, bool si) {
    const double mm = SafeDivide(ei * 1e12 * (si ? 1.0 : 100.0), EI > 0.0 ? EI : 1.0);
    return DeflectionShareOfAllowable(kCheckMainGirder, mm, span);
}

// Each case bends every beam of the girder line under that beam's own
// largest moment, and the beam whose deflection comes nearest its allowable
// one is judged; of equal ones the first. Every live kind counts and the
// free loads count without their impact, as the moment is split, on every
// beam alike.
GirderDeflection governingDeflection(const SGirderEffectBlock& block, int member, double EI, bool si) {
    GirderDeflection best;
    const auto consider = [&](const SGirderBeamDeflection& d, bool fromFree, double margin) {
        const double rank = deflectionRank(d.ei, d.span, EI, si);
        if (rank > best.rank + margin * SafeDivide(best.rank, best.d.ei))
            best = {d, fromFree, rank};
    };
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction) {
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
            consider(caseDeflection(block.caseRecords[direction][kind][member],
                                    std::fabs(block.caseMax[direction][kind][member].effect),
                                    block.caseArmDeflection[direction][kind][member], direction, kind),
                     false, 0.0);
            for (const SGirderBeamDeflection& beam : block.beamDeflection[direction][kind][member])
                if (beam.set != 0)
                    consider(beam, false, 0.0);
        }
    }
    consider(GirderFreeLoadDeflection(block.freeLoads[member]), true, kTolerance);
    for (const SGirderBeamDeflection& beam : block.freeBeamDeflection[member])
        if (beam.set != 0)
            consider(beam, true, kTolerance);
    return best;
}

}  // namespace

SGirderBeamDeflection GirderFreeLoadDeflection(const SGirderFreeLoadResult& free) {
    const double impact = 1.0 + g_FreeLoads[kCheckMainGirder].impact;
    SGirderBeamDeflection d{};
    d.set = 1;
    d.moment = SafeDivide(free.effectTotal, impact);
    d.span = GirderDeflectionSpan(free.segmentModel, free.section);
    if (GirderSectionOnArm(free.segmentModel, free.section)) {
        d.onArm = 1;
        d.ei = SafeDivide(free.armDeflection, impact);
    } else if (std::fabs(free.effectTotal - free.effectSum[0]) < kTolerance &&
               singleLoadAtMidSpan(free.segmentModel, free.count2[0], free.pointAlong[0][0], d.span)) {
        d.byPointLoad = 1;
        d.pointLoad = SafeDivide(free.pointAlong[0][1], impact);
        d.ei = d.pointLoad * d.span * d.span * d.span / 48.0;
    } else {
        d.ei = d.moment * d.span * d.span / 9.6;
    }
    return d;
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
    const double EI = g_CalcConditions.youngModulus * properties.secondMoment;
    const GirderDeflection g = governingDeflection(block, member, EI, si);
    env.deflection = SafeDivide(g.d.ei * 1e12 * (si ? 1.0 : 10.0), EI);
    block.deflectionByPointLoad[member] = g.d.byPointLoad;
    block.deflectionPointLoad[member] = g.d.byPointLoad != 0 ? g.d.pointLoad : 0.0;
    if (g.d.byPointLoad == 0)
        block.deflectionMoment[member] = g.d.moment;
    block.deflectionFromFreeLoads[member] = g.fromFree ? 1 : 0;
    block.deflectionSpan[member] = g.d.span;
    block.deflectionOnArm[member] = g.d.onArm;
}
