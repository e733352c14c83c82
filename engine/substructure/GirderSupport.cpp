#include "engine/substructure/GirderSupport.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/CommandIds.h"
#include "engine/substructure/GirderSupportCases.h"
#include "engine/substructure/GirderSupportDeflection.h"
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

// Per effect and segment the largest force of the girder loads noted in
// this calculation (NoteGirderSupportLoads); cleared at its start.
double s_segmentPeaks[kEffectCount][kSegmentListCapacity] = {};

// The governing total of one member: of every segment's peak (times the
// member's share) plus that segment's own self weight the largest; of equal
// totals the heavier self weight, as the tie rule of the beams takes it, so
// that a structure and its mirror image split the total alike. A line without
// segments (no piles) falls back to the largest pile spacing as a span.
struct SegmentTotal {
    int segment = -1;
    double dead = 0.0;
    double live = 0.0;
};

SegmentTotal governingSegmentTotal(int effect, const double* segments, double share, double w) {
    const int piles = ShapePileCount();
    SegmentTotal best;
    double bestTotal = -HUGE_VAL;
    for (int j = 0; j <= piles && j < kSegmentListCapacity; ++j) {
        if (!(segments[j] > 0.0))
            continue;
        const double live = std::fabs(share * s_segmentPeaks[effect][j]);
        const double dead = SupportSegmentSelfWeightForce(effect, j, piles, w, segments[j]);
        const double total = live + dead;
        const bool tie = std::fabs(total - bestTotal) <= kTolerance * std::max(1.0, std::fabs(total));
        if ((total > bestTotal && !tie) || (tie && dead > best.dead)) {
            bestTotal = std::max(total, bestTotal);
            best = {j, dead, live};
        }
    }
    if (best.segment < 0)
        best.dead = SupportSegmentSelfWeightForce(effect, -1, piles, w, GetMaxPileSpacing());
    return best;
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
    double liveShare = 1.0;  // of the largest force, as the envelope takes it
    bool fromFree = false;
    double total[kMaxGirders] = {};
    double live[kMaxGirders] = {};
};

GoverningLoads governingMomentLoads(const double* segments) {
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
        const GoverningReaction governing = freeLoadReaction(block.freeLoads);
        g.liveShare = SafeDivide(governing.live, governing.total * impact);
        for (int i = 0; i < girders; ++i) {
            g.total[i] = block.freeLoads.girderTotals[i][5];
            g.live[i] = SafeDivide(g.total[i] - block.freeLoads.girderTotals[i][0], impact);
        }
        return g;
    }
    if (direction < 0)
        return g;
    const SGirderSupportCase& c = block.cases[direction][kind];
    g.liveShare = caseLiveShare(c, kind, 0, segments);
    for (int i = 0; i < girders; ++i) {
        const GoverningReaction r = girderReaction(c, kind, i);
        // Entered reactions are whole loads with no live part of their own.
        const bool entered = !GirderReactionsComputed();
        g.total[i] = entered ? r.live : r.total;
        g.live[i] = r.live;
    }
    return g;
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
            beam = SupportDeflectionBeamOf(s, loads.total, loads.caseMax);
    });
    return beam;
}

// The beam whose live-load deflection is judged, EI times that deflection
// and the live moment it comes from, all for a member share of 1.
struct JudgedDeflection {
    DeflectionBeam beam;
    bool elsewhere = false;   // not the beam and loads of the governing moment
    double ei = 0.0;
    double moment = 0.0;
    bool fromFree = false;    // under the arbitrary loads
};

// The segment of the span part of a deflected beam's model, -1 for none.
int spanSegmentOf(const DeflectionBeam& beam) {
    switch (beam.span.model) {
    case SupportBeamModel::Span: return beam.span.element;
    case SupportBeamModel::LeftOverhang: return beam.span.element + 1;
    case SupportBeamModel::RightOverhang: return beam.span.element - 1;
    default: return -1;
    }
}

// The moment search keeps the beam with the largest force, but a beam a
// hair below it (a cantilever's root against the next span, a longer pile
// spacing) may deflect far more for its length. Every beam of the line is
// judged from its own largest live moment, by its own rule, and the one
// that comes nearest its allowable deflection is kept; of equal ones the
// governing beam. The governing beam's own value is the envelope's.
JudgedDeflection judgeDeflection(const double* segments, const GoverningLoads& loads, SweepShortcuts shortcuts) {
    JudgedDeflection judged;
    judged.beam = deflectionBeam(segments, loads);
    const int piles = ShapePileCount();
    if (!(loads.segment >= 0 && loads.segment <= piles))
        return judged;
    // EI times the deflection ranks the beams: EI and the member's share
    // scale every beam alike. Entered reactions are wholly live; under a
    // computed case or the arbitrary loads a span is bent by the live loads
    // alone, whose own largest moment on it deflects it (in proportion to
    // them, however large the dead loads beside them).
    const bool entered = !GirderReactionsComputed();
    const double L = judged.beam.length;
    double moment = entered ? loads.caseMax : loads.liveShare * loads.caseMax;
    if (const int span = spanSegmentOf(judged.beam); !entered && !judged.beam.arm && span >= 0) {
        double peaks[kSegmentListCapacity] = {};
        const SupportBeamLine line{IsCantileverPlusSimpleBeam(1), piles, segments, ShapeGirderCount(),
                                   g_ShapeData.girderPos};
        RaiseSegmentPeaks(line, 0, loads.live, peaks);
        moment = peaks[span];
    }
    judged.moment = moment;
    const double ei = judged.beam.arm ? SupportArmDeflection(judged.beam, loads.live) : moment * L * L / 9.6;
    const double rank = DeflectionShareOfAllowable(kSupportCalc, ei, L);
    // Under computed loads the governing beam is judged at every position
    // too: the position of its largest force need not bend it most (a
    // train further out on an arm, a span's dead loads drawing the largest
    // total off its largest live moment). Entered reactions are one set of
    // loads, the governing beam's judged above.
    const int skip = entered ? loads.segment : -1;
    const JudgedSupportBeam worse =
        FindWorseSupportBeam(segments, skip, judged.beam.arm, rank, entered ? loads.live : nullptr, shortcuts);
    if (worse.found)
        judged = {worse.beam, true, worse.ei, worse.moment, worse.fromFreeLoads};
    return judged;
}

// Envelope of every member for both effects, with self weight, stresses and
// the live-load deflection.
void formEnvelope(const double* segments, SweepShortcuts shortcuts) {
    const int members = supportMemberCount();
    const bool si = g_DataUnitSystem == 1;
    const GoverningLoads bending = governingMomentLoads(segments);
    const JudgedDeflection judged = judgeDeflection(segments, bending, shortcuts);
    SGirderSupportEffectResults& bendingBlock = g_GirderSupportResults.effect[0];
    bendingBlock.deflectionElement = judged.elsewhere ? judged.beam.span.element + 1 : 0;
    bendingBlock.deflectionOnArm = judged.elsewhere && judged.beam.arm ? 1 : 0;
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
                    liveShare = caseLiveShare(c, k, e, segments);
                }
            }
            const double freeValue = std::fabs(share * block.freeLoads.maximum);
            if (freeValue > best[e]) {
                best[e] = freeValue;
                // The arbitrary loads deflect without their impact, as the
                // main girders' live loads do.
                const GoverningReaction governing = freeLoadReaction(block.freeLoads);
                liveShare = SafeDivide(governing.live, governing.total * freeImpact);
            }

            // The total at a section is its force plus the self weight of
            // the segment it lies on: the largest such total governs, not
            // the largest force plus its segment's weight.
            const double w = g_GirderSupportDeadLoads.supportSelfWeight[m];
            const SegmentTotal governing = governingSegmentTotal(e, segments, share, w);
            const double dead = governing.dead;

            // Entered reactions are the girders' whole loads, with no live
            // part of their own: the deflection takes all of them rather than
            // none, so that a check the stress counts is never read as 0.
            const bool entered = !GirderReactionsComputed();
            double liveMoment = entered ? best[0] : liveShare * best[0];
            if (!entered && !deflected.arm && spanSegmentOf(deflected) >= 0)
                liveMoment = share * judged.moment;
            if (e == 0)
                block.liveMoment = liveMoment;

            SGirderSupportEnvelope& out = block.members[m];
            out.deadForce = dead;
            out.reactionForce = governing.live;
            out.totalForce = dead + governing.live;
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
                double ei = deflected.arm ? share * SupportArmDeflection(deflected, bending.live)
                                          : liveMoment * L * L / 9.6;
                bool fromFree = bending.fromFree;
                if (judged.elsewhere) {
                    ei = share * judged.ei;
                    block.liveMoment = share * judged.moment;
                    fromFree = judged.fromFree;
                }
                const double EI = g_CalcConditions.youngModulus * section.secondMoment;
                out.deflection = SafeDivide(ei * 1e12, EI) * (si ? 1.0 : 10.0);
                block.deflectionFromFreeLoads[m] = fromFree ? 1 : 0;
                // The M_l of this member's own deflection: on the governing
                // arm that of the loads which bend it.
                block.memberLiveMoment[m] = deflected.arm && !judged.elsewhere
                                                ? share * std::fabs(SupportArmRootMoment(deflected, bending.live))
                                                : block.liveMoment;
            } else {
                out.shearStress = SafeDivide(out.totalForce * (si ? 1e3 : 1e5), section.webArea);
            }
        }
    }
}

} // namespace

// The beam the last calculation judged, from its records: another beam where
// it says so, else the governing one.
static DeflectionBeam judgedDeflectionBeam() {
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[0];
    if (block.deflectionElement > 0)
        return SupportDeflectionBeamAt(segments, block.deflectionElement - 1, block.deflectionOnArm != 0);
    return deflectionBeam(segments, governingMomentLoads(segments));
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
        NoteGirderSupportLoads(e, reactions);
        SGirderSupportCase& c = g_GirderSupportResults.effect[e].cases[0][0];
        c.caseMax = std::fabs(beam.value);
        c.governingSegment = beam.element;
        c.governingGirder = beam.element;
        for (int g = 0; g < girders; ++g)
            c.girderReactions[g][0] = reactions[g];
        beam.writeForceRows(c.forceRows);
    }
}

void NoteGirderSupportLoads(int effect, const double* loads) {
    if (effect < 0 || effect >= kEffectCount || loads == nullptr)
        return;
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    const SupportBeamLine line{IsCantileverPlusSimpleBeam(1), ShapePileCount(), segments, ShapeGirderCount(),
                               g_ShapeData.girderPos};
    RaiseSegmentPeaks(line, effect, loads, s_segmentPeaks[effect]);
}

const double* GirderSupportSegmentPeaks(int effect) {
    return s_segmentPeaks[std::clamp(effect, 0, kEffectCount - 1)];
}

void NoteGirderSupportPeaks(int effect, const double* peaks) {
    if (effect < 0 || effect >= kEffectCount || peaks == nullptr)
        return;
    const int segments = std::min(ShapePileCount() + 1, kSegmentListCapacity);
    for (int j = 0; j < segments; ++j)
        s_segmentPeaks[effect][j] = std::max(s_segmentPeaks[effect][j], peaks[j]);
}

void CalcGirderSupport() { CalcGirderSupport(SweepShortcuts::Taken); }

void CalcGirderSupport(SweepShortcuts shortcuts) {
    const int members = supportMemberCount();
    const CalculationBracket bracket;
    std::memset(&g_GirderSupportResults, 0, sizeof g_GirderSupportResults);
    std::memset(&g_GirderSupportDeadLoads, 0, sizeof g_GirderSupportDeadLoads);
    std::memset(s_segmentPeaks, 0, sizeof s_segmentPeaks);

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
    formEnvelope(segments, shortcuts);
}
