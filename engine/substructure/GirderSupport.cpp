#include "engine/substructure/GirderSupport.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/CommandIds.h"
#include "engine/substructure/GirderSupportCases.h"
#include "engine/substructure/SupportBeamExtreme.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/SupportBeamWalk.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kSupportCalc = kCheckGirderSupport;

// The screen that fixes a refusal about the members.
constexpr int kCmdGirderSupportMembers = halvane::cmd::kSuperstructureMembers[kCheckGirderSupport];

int supportMemberCount() {
    return std::clamp(static_cast<int>(g_CheckMemberCount[kSupportCalc]), 0, kMaxCheckMembers);
}

int allGirdersOnPiles() {
    const int girders = ShapeGirderCount();
    const int piles = ShapePileCount();
    int pairs = 0;
    for (int g = 0; g < girders; ++g)
        for (int p = 0; p < piles; ++p)
            if (std::fabs(g_ShapeData.girderPos[g] - g_ShapeData.pilePos[p]) < kTolerance)
                ++pairs;
    return pairs == girders ? 1 : 0;
}

// The girder reactions of the governing case: the live part and the total
// (with impact and dead load) of girder G.
struct GoverningReaction {
    double live = 0.0;
    double total = 0.0;
};

GoverningReaction girderReaction(const SGirderSupportCase& c, int kind, int girder) {
    const int g = std::clamp(girder, 0, kMaxGirders - 1);
    // The L-loads keep R and T in the third and fifth places.
    if (halvane::codes::isLLoad(kind))
        return {c.girderReactions[g][2], c.girderReactions[g][4]};
    return {c.girderReactions[g][0], c.girderReactions[g][2]};
}

// The live share of a case's force: each girder load on the governing
// segment with its own share R / T, weighted by its part of the force. The
// governing girder across may stand elsewhere (on a pile, off the segment),
// and of positions across that give the segment the same loads the sweep
// keeps the later one, which at the other end of the line is another: the
// loads that bend the segment are the same at both ends, the girder with
// the largest share is not. Where the rows cannot be read back (no live
// load, a list longer than the rows), the governing girder's share.
double caseLiveShare(const SGirderSupportCase& c, int kind, int effect, const double* segments) {
    const GoverningReaction governing = girderReaction(c, kind, c.governingGirder);
    const double fallback = SafeDivide(governing.live, governing.total);
    const int girders = ShapeGirderCount();
    bool read = false;
    double weighted = 0.0;
    double force = 0.0;
    ForEachSupportBeamSpan(IsCantileverPlusSimpleBeam(1), effect, ShapePileCount(), segments,
                           [&](const SupportBeamSpan& span) {
                               if (read || span.element != c.governingSegment)
                                   return;
                               // The rows in the walk's order: the loads on the
                               // model by girder, from the far end for the
                               // models measured from there.
                               int held = 0;
                               for (int g = 0; g < girders; ++g)
                                   held += SupportBeamSpanHolds(span, g_ShapeData.girderPos[g]) ? 1 : 0;
                               if (held == 0 || held > kForceRowCapacity - 1)
                                   return;
                               double w = 0.0;
                               double f = 0.0;
                               int slot = 0;
                               for (int g = 0; g < girders; ++g) {
                                   const double p = g_ShapeData.girderPos[g];
                                   if (!SupportBeamSpanHolds(span, p))
                                       continue;
                                   const double* row = c.forceRows[span.fromFarEnd ? held - 1 - slot : slot];
                                   ++slot;
                                   const GoverningReaction r = girderReaction(c, kind, g);
                                   if (row[0] != SupportBeamLoadPlace(span, p) || row[1] != r.total)
                                       return;
                                   w += row[2] * SafeDivide(r.live, r.total);
                                   f += row[2];
                               }
                               read = true;
                               weighted = w;
                               force = f;
                           });
    if (!read || !(std::fabs(force) > 0.0))
        return fallback;
    return weighted / force;
}

// The girder with the largest total; of equal totals (girders with the same
// dead load, one of them loaded) the one with the larger live part, so that
// the girder nearer either end of the line is taken alike.
GoverningReaction freeLoadReaction(const SGirderSupportFreeLoadResult& f) {
    const int girders = ShapeGirderCount();
    GoverningReaction best;
    for (int g = 0; g < girders; ++g) {
        const double total = std::fabs(f.girderTotals[g][5]);
        const double live = total - std::fabs(f.girderTotals[g][0]);
        const bool tie = std::fabs(total - best.total) <= kTolerance * std::max(1.0, total);
        if ((total > best.total && !tie) || (tie && live > best.live))
            best = {live, tie ? std::max(total, best.total) : total};
    }
    return best;
}

// The girder loads of the governing bending case (the first largest in
// (direction, kind) order, the arbitrary loads only when strictly larger, as
// the envelope takes it): each girder's total, which the forces count, and
// its live part without impact, which deflects the beam.
struct GoverningLoads {
    int segment = -1;
    double caseMax = 0.0;
    bool fromFree = false;
    double total[kMaxGirders] = {};
    double live[kMaxGirders] = {};
};

GoverningLoads governingMomentLoads() {
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[0];
    GoverningLoads g;
    int direction = -1, kind = -1;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            const double v = std::fabs(block.cases[d][k].caseMax);
            if (!(v > g.caseMax))
                continue;
            g.caseMax = v;
            g.segment = block.cases[d][k].governingSegment;
            direction = d;
            kind = k;
        }
    }
    const int girders = ShapeGirderCount();
    if (std::fabs(block.freeLoads.maximum) > g.caseMax) {
        g.caseMax = std::fabs(block.freeLoads.maximum);
        g.segment = block.freeLoads.governingSegment;
        g.fromFree = true;
        const double impact = 1.0 + g_FreeLoads[kSupportCalc].impact;
        for (int i = 0; i < girders; ++i) {
            g.total[i] = block.freeLoads.girderTotals[i][5];
            g.live[i] = SafeDivide(g.total[i] - block.freeLoads.girderTotals[i][0], impact);
        }
        return g;
    }
    if (direction < 0)
        return g;
    const SGirderSupportCase& c = block.cases[direction][kind];
    for (int i = 0; i < girders; ++i) {
        const GoverningReaction r = girderReaction(c, kind, i);
        // Entered reactions are whole loads with no live part of their own.
        const bool entered = !GirderReactionsComputed();
        g.total[i] = entered ? r.live : r.total;
        g.live[i] = r.live;
    }
    return g;
}

// The part of the beam the governing section lies on: an arm (a cantilever,
// or the overhang of an overhanging beam, judged by its free end) or a span.
struct DeflectionBeam {
    bool arm = false;
    double length = 0.0;   // of the arm or the span
    double back = 0.0;     // the span behind an overhang; 0 behind a cantilever
    SupportBeamSpan span;
};

// The part of one model of the line its largest force `moment` under these
// girder loads lies on.
DeflectionBeam beamOf(const SupportBeamSpan& s, const double* loads, double moment) {
    DeflectionBeam beam;
    beam.span = s;
    switch (s.model) {
    case SupportBeamModel::LeftCantilever:
    case SupportBeamModel::RightCantilever:
        beam.arm = true;
        beam.length = s.m1;
        return beam;
    case SupportBeamModel::LeftOverhang:
    case SupportBeamModel::RightOverhang: {
        // Both models walk from the free end, the overhang first.
        const bool left = s.model == SupportBeamModel::LeftOverhang;
        const double overhang = left ? s.m1 : s.m2;
        const double back = left ? s.m2 : s.m1;
        // The overhang bends most at its support; the section lies on the
        // overhang when the loads there give the largest force.
        double support = 0.0;
        for (int g = 0; g < ShapeGirderCount(); ++g) {
            const double p = g_ShapeData.girderPos[g];
            if (!SupportBeamSpanHolds(s, p))
                continue;
            support += CantileverArmBending(SupportBeamLoadPlace(s, p), 0.0, loads[g], 0.0, overhang).rootMoment;
        }
        beam.arm = std::fabs(support) >= moment * (1.0 - 1e-9) - kTolerance;
        beam.length = beam.arm ? overhang : back;
        beam.back = beam.arm ? back : 0.0;
        return beam;
    }
    default: beam.length = s.m1; return beam;
    }
}

DeflectionBeam deflectionBeam(const double* segments, const GoverningLoads& loads) {
    DeflectionBeam beam;
    const int piles = ShapePileCount();
    const int j = loads.segment;
    if (!(j >= 0 && j <= piles)) {
        beam.length = GetMaxPileSpacing();
        return beam;
    }
    beam.length = segments[j];
    ForEachSupportBeamSpan(IsCantileverPlusSimpleBeam(1), 0, piles, segments, [&](const SupportBeamSpan& s) {
        if (s.element == j)
            beam = beamOf(s, loads.total, loads.caseMax);
    });
    return beam;
}

// EI times the deflection of an arm's free end under the live loads on it.
double armDeflection(const DeflectionBeam& beam, const GoverningLoads& loads) {
    double ei = 0.0;
    for (int g = 0; g < ShapeGirderCount(); ++g) {
        const double p = g_ShapeData.girderPos[g];
        if (!SupportBeamSpanHolds(beam.span, p))
            continue;
        const double a = SupportBeamLoadPlace(beam.span, p);
        ei += beam.back > 0.0 ? OverhangArmBending(a, 0.0, loads.live[g], 0.0, beam.length, beam.back).tipDeflection
                              : CantileverArmBending(a, 0.0, loads.live[g], 0.0, beam.length).tipDeflection;
    }
    return ei;
}

// The largest moment of one model of the line under these girder loads.
double largestMomentOn(const SupportBeamSpan& span, const double* loads) {
    thread_local SupportBeamModelPlan plan;
    thread_local SupportBeamWalkScratch scratch;
    const int girders = ShapeGirderCount();
    PlanSupportBeamModel(span, girders, g_ShapeData.girderPos, plan);
    int element = 0, contributing = 0;
    double section = 0.0;
    double positions[kMaxGirders], values[kMaxGirders], forces[kMaxGirders];
    return std::fabs(WalkSupportBeamPlans(&plan, 1, girders, loads, g_ShapeData.girderPos, element, contributing,
                                          positions, values, forces, section, scratch));
}

// The beam whose live-load deflection is judged, EI times that deflection
// and the live moment it comes from, all for a member share of 1.
struct JudgedDeflection {
    DeflectionBeam beam;
    bool elsewhere = false;   // not the beam of the governing moment
    double ei = 0.0;
    double moment = 0.0;
};

// The moment search keeps the beam with the largest force, but a beam a
// hair below it (a cantilever's root against the next span) may deflect far
// more for its length. Under entered reactions every beam of the line is
// judged from its own largest moment, by its own rule, and the one that
// comes nearest its allowable deflection is kept; of equal ones the
// governing beam.
JudgedDeflection judgeDeflection(const double* segments, const GoverningLoads& loads) {
    JudgedDeflection judged;
    judged.beam = deflectionBeam(segments, loads);
    const int piles = ShapePileCount();
    // Only entered reactions stand still: a computed case keeps the girder
    // loads of its governing place across alone, and another beam's largest
    // moment stands at another place, so it is not at hand here.
    if (GirderReactionsComputed() || !(loads.segment >= 0 && loads.segment <= piles))
        return judged;
    // Entered reactions are wholly live.
    const double L = judged.beam.length;
    judged.moment = loads.caseMax;
    judged.ei = judged.beam.arm ? armDeflection(judged.beam, loads) : judged.moment * L * L / 9.6;
    // EI times the deflection ranks the beams: EI and the member's share
    // scale every beam alike.
    double rank = DeflectionShareOfAllowable(kSupportCalc, judged.ei, L);
    ForEachSupportBeamSpan(IsCantileverPlusSimpleBeam(1), 0, piles, segments, [&](const SupportBeamSpan& s) {
        if (s.element == loads.segment)
            return;
        const double moment = largestMomentOn(s, loads.live);
        if (!(moment > 0.0))
            return;
        const DeflectionBeam beam = beamOf(s, loads.live, moment);
        const double ei =
            beam.arm ? armDeflection(beam, loads) : moment * beam.length * beam.length / 9.6;
        const double r = DeflectionShareOfAllowable(kSupportCalc, ei, beam.length);
        if (r > rank) {
            judged = {beam, true, ei, moment};
            rank = r;
        }
    });
    return judged;
}

// Envelope of every member for both effects, with self weight, stresses and
// the live-load deflection.
void formEnvelope(const double* segments) {
    const int members = supportMemberCount();
    const int piles = ShapePileCount();
    const bool si = g_DataUnitSystem == 1;
    // Carried across members and effects: a member whose share makes every
    // case zero keeps the segment found before it.
    int segment = -1;
    const GoverningLoads bending = governingMomentLoads();
    const JudgedDeflection judged = judgeDeflection(segments, bending);
    const DeflectionBeam& deflected = judged.beam;
    const double freeImpact = 1.0 + g_FreeLoads[kSupportCalc].impact;
    for (int e = 0; e < kEffectCount; ++e) {
        SGirderSupportEffectResults& block = g_GirderSupportResults.effect[e];
        for (int m = 0; m < members; ++m) {
            double best[kEffectCount] = {};
            double liveShare = 0.0;   // R / T of the governing force
            block.singleLoadFlags[m] = 0;
            block.singleLoads[m] = 0.0;
            const double share = GirderSupportMemberShare(m);

            // The first case in (direction, kind) order with the largest value
            // governs; the arbitrary loads only when strictly larger.
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                for (int k = 0; k < kLiveLoadKindCount; ++k) {
                    const SGirderSupportCase& c = block.cases[d][k];
                    const double v = std::fabs(share * c.caseMax);
                    if (!(v > best[e]))
                        continue;
                    best[e] = v;
                    segment = c.governingSegment;
                    liveShare = caseLiveShare(c, k, e, segments);
                }
            }
            const double freeValue = std::fabs(share * block.freeLoads.maximum);
            if (freeValue > best[e]) {
                best[e] = freeValue;
                segment = block.freeLoads.governingSegment;
                // The arbitrary loads deflect without their impact, as the
                // main girders' live loads do.
                const GoverningReaction governing = freeLoadReaction(block.freeLoads);
                liveShare = SafeDivide(governing.live, governing.total * freeImpact);
            }

            const bool found = segment >= 0 && segment <= piles;
            const double length = found ? segments[segment] : GetMaxPileSpacing();
            const double w = g_GirderSupportDeadLoads.supportSelfWeight[m];
            const double dead = SupportSegmentSelfWeightForce(e, found ? segment : -1, piles, w, length);

            // Entered reactions are the girders' whole loads, with no live
            // part of their own: the deflection takes all of them rather than
            // none, so that a check the stress counts is never read as 0.
            const bool entered = !GirderReactionsComputed();
            const double liveMoment = entered ? best[0] : liveShare * best[0];
            if (e == 0)
                block.liveMoment = liveMoment;

            SGirderSupportEnvelope& out = block.members[m];
            out.deadForce = dead;
            out.reactionForce = best[e];
            out.totalForce = dead + best[e];
            if (e == 0)
                g_GirderSupportDeadLoads.selfWeightMoment[m] = dead;
            else
                g_GirderSupportDeadLoads.selfWeightShear[m] = dead;

            // Section properties are mm-based in both unit systems; a zero
            // property is refused before a calculation and gives 0 here.
            const SMemberSection& section = g_CheckMembers[kSupportCalc][m];
            if (e == 0) {
                out.bendingStress = SafeDivide(out.totalForce * (si ? 1e6 : 1e8), section.sectionModulus);
                // An arm by the deflection of its free end under the live
                // loads on it; a span by M_l L^2 / 9.6 E I over that span.
                const double L = deflected.length;
                double ei = deflected.arm ? share * armDeflection(deflected, bending) : liveMoment * L * L / 9.6;
                if (judged.elsewhere) {
                    ei = share * judged.ei;
                    block.liveMoment = share * judged.moment;
                }
                const double EI = g_CalcConditions.youngModulus * section.secondMoment;
                out.deflection = SafeDivide(ei * 1e12, EI) * (si ? 1.0 : 10.0);
                block.deflectionFromFreeLoads[m] = bending.fromFree ? 1 : 0;
            } else {
                out.shearStress = SafeDivide(out.totalForce * (si ? 1e3 : 1e5), section.webArea);
            }
        }
    }
}

} // namespace

static DeflectionBeam judgedDeflectionBeam() {
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    return judgeDeflection(segments, governingMomentLoads()).beam;
}

double GirderSupportDeflectionSpan() { return judgedDeflectionBeam().length; }

bool GirderSupportDeflectionOnArm() { return judgedDeflectionBeam().arm; }

double GirderSupportMemberShare(int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return 0.0;
    const double value = g_CheckMembers[kSupportCalc][member].shareOrCount;
    if (GirderShareAsRatio())
        return value / 100.0;
    return SafeDivide(1.0, value);
}

GirderSupportInputFault FindGirderSupportInputFault() {
    if (GirderReactionsComputed() &&
        !IsTrialIntervalInRange(g_CalcConditions.trialInterval))
        return {halvane::str::kSupportTrialInterval, halvane::cmd::kCalcConditions};
    const int members = supportMemberCount();
    for (int m = 0; m < members; ++m) {
        const SMemberSection& section = g_CheckMembers[kSupportCalc][m];
        // Below SafeDivide's threshold, or negative, a quotient would give
        // no stress (or one of the wrong sign) and pass.
        // A share ratio is no divisor, but at 0 % (or below) the member
        // would carry no live load at all and pass on its self weight.
        if (!UsableDivisor(section.shareOrCount)) {
            const bool ratio = GirderShareAsRatio();
            return {static_cast<int>(ratio ? halvane::str::kSupportShareRatio : halvane::str::kSupportShareCount),
                    kCmdGirderSupportMembers};
        }
        if (!UsableDivisor(section.sectionModulus))
            return {halvane::str::kSupportSectionModulus, kCmdGirderSupportMembers};
        if (!UsableDivisor(section.webArea))
            return {halvane::str::kSupportWebArea, kCmdGirderSupportMembers};
        if (!UsableDivisor(section.secondMoment))
            return {halvane::str::kSupportSecondMoment, kCmdGirderSupportMembers};
    }
    if (members > 0 && !UsableDivisor(g_CalcConditions.youngModulus))
        return {halvane::str::kSupportYoungModulus, halvane::cmd::kCalcConditions};
    return {0, 0};
}

void CalcGirderSupportFromReactions() {
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    const int girders = ShapeGirderCount();
    const int piles = ShapePileCount();
    const SupportBeamLine line{IsCantileverPlusSimpleBeam(1), piles, segments, girders, g_ShapeData.girderPos};
    double best[kEffectCount] = {};
    for (int e = g_AllGirdersOnPiles ? 1 : 0; e < kEffectCount; ++e) {
        const double* reactions =
            e == 0 ? g_GirderReactions.reactionForMoment : g_GirderReactions.reactionForShear;
        SupportBeamExtreme beam;
        if (!FindSupportBeamExtreme(line, e, reactions, beam, best[e]))
            continue;
        best[e] = beam.value;
        SGirderSupportCase& c = g_GirderSupportResults.effect[e].cases[0][0];
        c.caseMax = std::fabs(beam.value);
        c.governingSegment = beam.element;
        c.governingGirder = beam.element;
        for (int g = 0; g < girders; ++g)
            c.girderReactions[g][0] = reactions[g];
        beam.writeForceRows(c.forceRows);
    }
}

void CalcGirderSupport() { CalcGirderSupport(SweepShortcuts::Taken); }

void CalcGirderSupport(SweepShortcuts shortcuts) {
    const int members = supportMemberCount();
    const CalculationBracket bracket;
    std::memset(&g_GirderSupportResults, 0, sizeof g_GirderSupportResults);
    std::memset(&g_GirderSupportDeadLoads, 0, sizeof g_GirderSupportDeadLoads);

    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    g_AllGirdersOnPiles = allGirdersOnPiles();
    CalcSupportDeadLoads(g_CheckDeadLoads[kSupportCalc], g_GirderSupportDeadLoads, members, kSupportCalc,
                         g_CalcConditions.computeGirderReactions);
    if (GirderReactionsComputed()) {
        PrepareLoadCases(kSupportCalc);
        RunGirderSupportCases(kSupportCalc, shortcuts);
    } else {
        CalcGirderSupportFromReactions();
    }
    formEnvelope(segments);
}
