#include "engine/substructure/GirderSupportDeflection.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/GirderSupportCaseSweep.h"
#include "engine/substructure/GirderSupportFreeLoads.h"
#include "engine/substructure/SupportCaseSweep.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

static constexpr int kDeflectionCalc = kCheckGirderSupport;

// The part of model s that is an arm (or not).
static DeflectionBeam deflectionPart(const SupportBeamSpan& s, bool arm) {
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
        beam.arm = arm;
        beam.length = arm ? overhang : back;
        beam.back = arm ? back : 0.0;
        return beam;
    }
    default: beam.length = s.m1; return beam;
    }
}

static bool isOverhang(const SupportBeamSpan& s) {
    return s.model == SupportBeamModel::LeftOverhang || s.model == SupportBeamModel::RightOverhang;
}

DeflectionBeam SupportDeflectionBeamOf(const SupportBeamSpan& s, const double* loads, double moment) {
    if (!isOverhang(s))
        return deflectionPart(s, false);
    // The overhang bends most at its support; the section lies on the
    // overhang when the loads there give the largest force.
    const double overhang = deflectionPart(s, true).length;
    double support = 0.0;
    for (int g = 0; g < ShapeGirderCount(); ++g) {
        const double p = g_ShapeData.girderPos[g];
        if (!SupportBeamSpanHolds(s, p))
            continue;
        support += CantileverArmBending(SupportBeamLoadPlace(s, p), 0.0, loads[g], 0.0, overhang).rootMoment;
    }
    return deflectionPart(s, std::fabs(support) >= moment * (1.0 - 1e-9) - kTolerance);
}

// EI times an arm's tip deflection under load p at place a of its model.
static double armTip(const DeflectionBeam& beam, double a, double p) {
    return beam.back > 0.0 ? OverhangArmBending(a, 0.0, p, 0.0, beam.length, beam.back).tipDeflection
                           : CantileverArmBending(a, 0.0, p, 0.0, beam.length).tipDeflection;
}

double SupportArmDeflection(const DeflectionBeam& beam, const double* live) {
    double ei = 0.0;
    for (int g = 0; g < ShapeGirderCount(); ++g) {
        const double p = g_ShapeData.girderPos[g];
        if (!SupportBeamSpanHolds(beam.span, p))
            continue;
        ei += armTip(beam, SupportBeamLoadPlace(beam.span, p), live[g]);
    }
    return ei;
}

double SupportArmRootMoment(const DeflectionBeam& beam, const double* live) {
    double moment = 0.0;
    for (int g = 0; g < ShapeGirderCount(); ++g) {
        const double p = g_ShapeData.girderPos[g];
        if (!SupportBeamSpanHolds(beam.span, p))
            continue;
        moment += CantileverArmBending(SupportBeamLoadPlace(beam.span, p), 0.0, live[g], 0.0, beam.length).rootMoment;
    }
    return moment;
}

DeflectionBeam SupportDeflectionBeamAt(const double* segments, int element, bool arm) {
    DeflectionBeam beam;
    ForEachSupportBeamSpan(IsCantileverPlusSimpleBeam(1), 0, ShapePileCount(), segments,
                           [&](const SupportBeamSpan& s) {
                               if (s.element == element)
                                   beam = deflectionPart(s, arm);
                           });
    return beam;
}

namespace {

// Bounds are widened by this part for the rounding of the walk and the
// formulas.
constexpr double kDeflectionBoundSlack = 1e-6;

// One beam model of the line judged against the governing beam: its walk's
// plan, per girder what a unit load there gives at most (the largest |force|
// over the model's sections, an arm's |tip deflection|), and its worst
// judgement so far.
struct BeamCandidate {
    SupportBeamModelPlan plan;
    // The governing overhanging beam: only the part it did not judge counts
    // (-1 any part, 0 the span, 1 the arm).
    int onlyPart = -1;
    double unitMoment[kMaxGirders] = {};
    double unitTip[kMaxGirders] = {};
    JudgedSupportBeam worst;
};

// The line's beams but the governing one, each judged from its own worst
// loads; see FindWorseSupportBeam.
class BeamJudge {
public:
    // plain: every position walked, no bound asked (nor worked out).
    BeamJudge(const double* segments, int skip, bool skipArm, double beat, bool plain);

    bool empty() const { return m_candidates.empty(); }
    // Every beam (flagged in only, when given) under these live loads, the
    // arbitrary loads' or not.
    void judge(const double* live, const unsigned char* only = nullptr, bool freeLoads = false);
    // Flags in `out` the beams that loads of at most these magnitudes could
    // make worse than they are and than the governing beam; false when none.
    [[nodiscard]] bool mayWorsen(const double* bounds, unsigned char* out) const;
    // The computed cases' positions, each case through its own sweep.
    void walkCase(girder_support::CaseSweep& sweep);
    JudgedSupportBeam worst() const;

private:
    void judgeAt(girder_support::CaseSweep& sweep, int n, const unsigned char* only);
    double bound(const BeamCandidate& c, const double* bounds) const;
    double m_beat = 0.0;
    bool m_plain = false;
    int m_girders = 0;
    std::vector<BeamCandidate> m_candidates;
    SupportBeamWalkScratch m_scratch;
    // The loads every beam was judged under last, in a case's sweep.
    double m_live[kMaxGirders] = {};
    bool m_judgedAll = false;
};

BeamJudge::BeamJudge(const double* segments, int skip, bool skipArm, double beat, bool plain)
    : m_beat(beat), m_plain(plain), m_girders(ShapeGirderCount()) {
    const double* places = g_ShapeData.girderPos;
    ForEachSupportBeamSpan(IsCantileverPlusSimpleBeam(1), 0, ShapePileCount(), segments,
                           [&](const SupportBeamSpan& s) {
                               // An overhanging beam's arm and span deflect
                               // apart: the part the governing beam did not
                               // judge is judged by its own live loads.
                               if (s.element == skip && !isOverhang(s))
                                   return;
                               BeamCandidate& c = m_candidates.emplace_back();
                               c.plan.span = s;
                               if (s.element == skip)
                                   c.onlyPart = skipArm ? 0 : 1;
                           });
    // Planned from a copy: the plan holds its own span.
    double unit[kMaxGirders] = {};
    for (BeamCandidate& c : m_candidates) {
        const SupportBeamSpan s = c.plan.span;
        PlanSupportBeamModel(s, m_girders, places, c.plan);
        if (m_plain)
            continue;
        const DeflectionBeam arm = deflectionPart(s, true);
        for (int g = 0; g < m_girders; ++g) {
            if (!SupportBeamSpanHolds(s, places[g]))
                continue;
            unit[g] = 1.0;
            int element = 0, contributing = 0;
            double section = 0.0;
            double at[kMaxGirders], values[kMaxGirders], forces[kMaxGirders];
            c.unitMoment[g] = std::fabs(WalkSupportBeamPlans(&c.plan, 1, m_girders, unit, places, element,
                                                             contributing, at, values, forces, section, m_scratch));
            if (arm.arm)
                c.unitTip[g] = std::fabs(armTip(arm, SupportBeamLoadPlace(s, places[g]), 1.0));
            unit[g] = 0.0;
        }
    }
}

void BeamJudge::judge(const double* live, const unsigned char* only, bool freeLoads) {
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        if (only != nullptr && only[i] == 0)
            continue;
        BeamCandidate& c = m_candidates[i];
        int element = 0, contributing = 0;
        double section = 0.0;
        double at[kMaxGirders], values[kMaxGirders], forces[kMaxGirders];
        const double moment = std::fabs(WalkSupportBeamPlans(&c.plan, 1, m_girders, live, g_ShapeData.girderPos,
                                                             element, contributing, at, values, forces, section,
                                                             m_scratch));
        if (!(moment > 0.0))
            continue;
        const auto keep = [&](const DeflectionBeam& beam, double ei, double m) {
            if (c.onlyPart >= 0 && beam.arm != (c.onlyPart == 1))
                return;
            const double share = DeflectionShareOfAllowable(kDeflectionCalc, ei, beam.length);
            if (share > c.worst.share || !c.worst.found)
                c.worst = {true, beam, ei, m, share, freeLoads};
        };
        const DeflectionBeam beam = SupportDeflectionBeamOf(c.plan.span, live, moment);
        keep(beam, beam.arm ? SupportArmDeflection(beam, live) : moment * beam.length * beam.length / 9.6, moment);
        // An overhanging beam's arm bends under the loads on it even where
        // its span holds the larger moment: the arm is judged there too.
        if (!beam.arm && isOverhang(c.plan.span)) {
            const DeflectionBeam arm = deflectionPart(c.plan.span, true);
            keep(arm, SupportArmDeflection(arm, live), std::fabs(SupportArmRootMoment(arm, live)));
        }
    }
}

// The share of its allowable deflection a beam reaches at most under loads
// of at most these magnitudes: a sum of loads' forces is at most the sum of
// each one's largest, and an overhanging beam is judged by its arm or by its
// span.
double BeamJudge::bound(const BeamCandidate& c, const double* bounds) const {
    double moment = 0.0, tip = 0.0;
    for (int g = 0; g < m_girders; ++g) {
        moment += bounds[g] * c.unitMoment[g];
        tip += bounds[g] * c.unitTip[g];
    }
    const SupportBeamSpan& s = c.plan.span;
    const DeflectionBeam span = deflectionPart(s, false);
    const DeflectionBeam arm = deflectionPart(s, true);
    double share = 0.0;
    if (!span.arm)
        share = DeflectionShareOfAllowable(kDeflectionCalc, moment * span.length * span.length / 9.6, span.length);
    if (arm.arm)
        share = std::max(share, DeflectionShareOfAllowable(kDeflectionCalc, tip, arm.length));
    return share * (1.0 + kDeflectionBoundSlack);
}

bool BeamJudge::mayWorsen(const double* bounds, unsigned char* out) const {
    bool any = false;
    const double beat = m_beat * (1.0 + kDeflectionTieRelative);
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const BeamCandidate& c = m_candidates[i];
        const double reached = c.worst.found ? std::max(beat, c.worst.share) : beat;
        out[i] = bound(c, bounds) > reached ? 1 : 0;
        any = any || out[i] != 0;
    }
    return any;
}

void BeamJudge::judgeAt(girder_support::CaseSweep& sweep, int n, const unsigned char* only) {
    for (int v = 0; v < sweep.variantCount(); ++v) {
        double live[kMaxGirders] = {};
        sweep.liveLoadsAt(n, v, live);
        // Every beam judged under the same loads just before (the train
        // off the deck, a load between girders' reach) gives nothing new.
        if (only == nullptr && m_judgedAll && std::equal(live, live + m_girders, m_live))
            continue;
        std::copy(live, live + m_girders, m_live);
        m_judgedAll = only == nullptr;
        judge(m_live, only);
    }
}

// Runs of positions whose bound shows no beam can get worse are passed over,
// as the case's own sweep passes its runs; after a run that fails, its
// shortest length is walked position by position, only the beams it may
// worsen.
void BeamJudge::walkCase(girder_support::CaseSweep& sweep) {
    const int total = sweep.placeTrain();
    m_judgedAll = false;
    if (total <= 0)
        return;
    std::vector<unsigned char> flags(m_candidates.size(), 1);
    double bounds[kMaxGirders] = {};
    const bool bounded = !m_plain && sweep.liveLoadBounds(0, total - 1, bounds);
    if (bounded && !mayWorsen(bounds, flags.data()))
        return;
    int n = 0;
    while (n < total) {
        if (!bounded) {
            judgeAt(sweep, n++, nullptr);
            continue;
        }
        bool passed = false;
        int end = n;
        for (const int length : girder_support::kRunLengths) {
            end = std::min(total, n + length);
            if (sweep.liveLoadBounds(n, end - 1, bounds) && !mayWorsen(bounds, flags.data())) {
                passed = true;
                break;
            }
        }
        if (!passed) {
            for (int at = n; at < end; ++at)
                judgeAt(sweep, at, flags.data());
        }
        n = end;
    }
}

JudgedSupportBeam BeamJudge::worst() const {
    JudgedSupportBeam worst;
    double reached = m_beat;
    for (const BeamCandidate& c : m_candidates) {
        if (c.worst.found && c.worst.share > reached * (1.0 + kDeflectionTieRelative)) {
            worst = c.worst;
            reached = c.worst.share;
        }
    }
    return worst;
}

// The judge the case sweeps below report to: one calculation, one thread.
thread_local BeamJudge* t_judge = nullptr;

// One call of a case's sweep, walked for the deflection of every beam.
class DeflectionSweep {
public:
    struct Carry {};
    // Without shortcuts the pass still walks every position.
    explicit DeflectionSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner = nullptr)
        : m_sweep(call, corner, girder_support::CaseSweep::LoadsOnly{}) {}
    void startFrom(const Carry&) {}
    Carry carry() const { return {}; }
    void run() {
        if (t_judge != nullptr)
            t_judge->walkCase(m_sweep);
    }

private:
    girder_support::CaseSweep m_sweep;
};

// Every kind through one calculator; the others do nothing.
void sweepEveryKind(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n, int d, int k,
                    SweepShortcuts s) {
    SweepKinds<DeflectionSweep>(kDeflectionCalc, 0, kLiveLoadKindCount - 1, {t, a, from, to, n, d, k, s});
}

void sweepNoKind(const SLoadTrain&, const SMaxSupportReaction&, double, double, int, int, int, SweepShortcuts) {}

} // namespace

JudgedSupportBeam FindWorseSupportBeam(const double* segments, int skip, bool skipArm, double beat,
                                       const double* entered, SweepShortcuts shortcuts) {
    // Entered reactions are one set of loads, judged plainly.
    BeamJudge judge(segments, skip, skipArm, beat, entered != nullptr || shortcuts == SweepShortcuts::None);
    if (judge.empty())
        return {};
    if (entered != nullptr) {
        judge.judge(entered);
        return judge.worst();
    }
    static constexpr SupportKindCalculators calculators = {sweepEveryKind, sweepNoKind, sweepNoKind, sweepNoKind,
                                                           sweepNoKind,    sweepNoKind, sweepNoKind, sweepNoKind,
                                                           sweepNoKind,    sweepNoKind};
    t_judge = &judge;
    const auto work = std::make_unique<SupportCaseWork>();
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (LiveLoadCaseFlag(g_LiveLoadSettings[kDeflectionCalc], d, k))
                RunSupportLiveLoadCase(kDeflectionCalc, d, k, *work, calculators, shortcuts);
        }
    }
    t_judge = nullptr;
    // The arbitrary loads deflect without their impact, as in the envelope.
    if (FreeLoadCount(g_FreeLoads[kDeflectionCalc]) > 0) {
        const double impact = 1.0 + g_FreeLoads[kDeflectionCalc].impact;
        ForEachGirderSupportFreeLoadLine(kDeflectionCalc, [&](const double* totals, const double* dead) {
            double live[kMaxGirders] = {};
            for (int g = 0; g < ShapeGirderCount(); ++g)
                live[g] = SafeDivide(totals[g] - dead[g], impact);
            judge.judge(live, nullptr, true);
        });
    }
    return judge.worst();
}
