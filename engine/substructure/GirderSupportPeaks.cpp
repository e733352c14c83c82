#include "engine/substructure/GirderSupportPeaks.h"

#include "data/DesignRecords.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportCaseSweep.h"
#include "engine/substructure/SupportBeamExtreme.h"
#include "engine/substructure/SupportCaseSweep.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Bounds of a segment's force are widened by this part for the rounding of
// the walk's sums.
constexpr double kPeakBoundSlack = 1e-6;
// A load less its dead load is its live part within this part of the dead
// load (the rounding of their sum).
constexpr double kDeadRounding = 1e-12;
// Below a member's best total by more than this part of it a segment's total
// is no tie (the envelope's tie band is 1e-10 of it).
constexpr double kThresholdBand = 1e-7;

// One call of a case walked for the segment peaks: the girders' whole loads
// at every position, each segment raised to the largest force it carries.
class SegmentPeakSweep {
public:
    struct Carry {};
    // Without shortcuts the pass walks every position, no bound asked.
    explicit SegmentPeakSweep(const SupportKindCall& call, const TruckWorkCornerInput* corner = nullptr)
        : m_sweep(call, corner, girder_support::CaseSweep::LoadsOnly{}),
          m_plain(call.shortcuts == SweepShortcuts::None) {}
    void startFrom(const Carry&) {}
    Carry carry() const { return {}; }
    void run() { walkPositions(); }

private:
    void walkPositions();
    void setUpLine();
    void setThresholds();
    bool mayRaise(const double (*bounds)[kMaxGirders]) const;
    void raiseAt(int n);

    girder_support::CaseSweep m_sweep;
    bool m_plain = false;
    int m_firstEffect = 0;
    int m_girders = 0;
    int m_piles = 0;
    double m_segments[kSegmentListCapacity] = {};
    // Per effect and girder the largest |force| a unit load on that girder
    // gives each segment: the bound of a run of positions.
    double m_unit[kEffectCount][kMaxGirders][kSegmentListCapacity] = {};
    // Per effect the largest |force| the dead loads alone give each segment.
    double m_deadPeaks[kEffectCount][kSegmentListCapacity] = {};
    double m_peaks[kEffectCount][kSegmentListCapacity] = {};
    // Per effect the force below which a segment's raise changes no member's
    // design (see setThresholds): at least its peak.
    double m_threshold[kEffectCount][kSegmentListCapacity] = {};
    double m_loads[kEffectCount][kMaxGirders] = {};
    double m_walked[kEffectCount][kMaxGirders] = {};
    bool m_anyWalked = false;
};

void SegmentPeakSweep::setUpLine() {
    m_firstEffect = g_AllGirdersOnPiles ? 1 : 0;
    m_girders = ShapeGirderCount();
    m_piles = ShapePileCount();
    GetGirderSupportSpans(m_segments);
    for (int e = 0; e < kEffectCount; ++e)
        std::copy_n(GirderSupportSegmentPeaks(e), kSegmentListCapacity, m_peaks[e]);
    if (m_plain)
        return;
    setThresholds();
    const SupportBeamLine line{IsCantileverPlusSimpleBeam(1), m_piles, m_segments, m_girders, g_ShapeData.girderPos};
    double unit[kMaxGirders] = {};
    for (int e = m_firstEffect; e < kEffectCount; ++e) {
        RaiseSegmentPeaks(line, e, m_sweep.deadLoads(), m_deadPeaks[e]);
        for (int g = 0; g < m_girders; ++g) {
            unit[g] = 1.0;
            RaiseSegmentPeaks(line, e, unit, m_unit[e][g]);
            unit[g] = 0.0;
        }
    }
}

// A member's design total is the largest of share x a segment's peak plus
// that segment's own self weight, of equal ones the heavier weight. A
// segment whose peak, raised to v, gives every member a total below its
// best one (of the peaks so far, which only rise) by more than the tie's
// band cannot govern any member: raising it below that changes no result.
void SegmentPeakSweep::setThresholds() {
    const int members = std::clamp(static_cast<int>(g_CheckMemberCount[girder_support::kCalc]), 0, kMaxCheckMembers);
    for (int e = m_firstEffect; e < kEffectCount; ++e) {
        for (int j = 0; j <= m_piles && j < kSegmentListCapacity; ++j)
            m_threshold[e][j] = HUGE_VAL;
        for (int m = 0; m < members; ++m) {
            const double share = std::fabs(GirderSupportMemberShare(m));
            const double w = g_GirderSupportDeadLoads.supportSelfWeight[m];
            double best = -HUGE_VAL;
            for (int j = 0; j <= m_piles && j < kSegmentListCapacity; ++j) {
                if (m_segments[j] > 0.0)
                    best = std::max(best, share * m_peaks[e][j] +
                                              SupportSegmentSelfWeightForce(e, j, m_piles, w, m_segments[j]));
            }
            const double below = best - kThresholdBand * std::max(1.0, std::fabs(best));
            for (int j = 0; j <= m_piles && j < kSegmentListCapacity; ++j) {
                if (!(m_segments[j] > 0.0))
                    continue;
                const double dead = SupportSegmentSelfWeightForce(e, j, m_piles, w, m_segments[j]);
                const double needed = share > 0.0 ? (below - dead) / share : -HUGE_VAL;
                m_threshold[e][j] = std::min(m_threshold[e][j], needed);
            }
        }
        for (int j = 0; j <= m_piles && j < kSegmentListCapacity; ++j)
            m_threshold[e][j] = std::max(m_threshold[e][j], m_peaks[e][j]);
    }
}

// A segment's force is the dead loads' force plus the rest's, which under
// loads of at most these magnitudes is at most the sum of each load's
// largest force on it.
bool SegmentPeakSweep::mayRaise(const double (*bounds)[kMaxGirders]) const {
    for (int e = m_firstEffect; e < kEffectCount; ++e) {
        for (int j = 0; j <= m_piles && j < kSegmentListCapacity; ++j) {
            double reach = m_deadPeaks[e][j];
            for (int g = 0; g < m_girders; ++g)
                reach += bounds[e][g] * m_unit[e][g][j];
            if (reach * (1.0 + kPeakBoundSlack) > m_threshold[e][j])
                return true;
        }
    }
    return false;
}

void SegmentPeakSweep::raiseAt(int n) {
    const SupportBeamLine line{IsCantileverPlusSimpleBeam(1), m_piles, m_segments, m_girders, g_ShapeData.girderPos};
    for (int v = 0; v < m_sweep.variantCount(); ++v) {
        m_sweep.totalLoadsAt(n, v, m_loads);
        // The same loads as the position walked last (the train off the
        // deck, between girders' reach) raise nothing.
        if (m_anyWalked && std::memcmp(m_loads, m_walked, sizeof m_loads) == 0)
            continue;
        std::memcpy(m_walked, m_loads, sizeof m_loads);
        m_anyWalked = true;
        // The position's own loads bound the segments' forces far closer
        // than a run's, for a fraction of a walk.
        if (!m_plain) {
            double bounds[kEffectCount][kMaxGirders] = {};
            const double* dead = m_sweep.deadLoads();
            for (int e = m_firstEffect; e < kEffectCount; ++e) {
                for (int g = 0; g < m_girders; ++g)
                    bounds[e][g] = std::fabs(m_loads[e][g] - dead[g]) + kDeadRounding * std::fabs(dead[g]);
            }
            if (!mayRaise(bounds))
                continue;
        }
        for (int e = m_firstEffect; e < kEffectCount; ++e)
            RaiseSegmentPeaks(line, e, m_loads[e], m_peaks[e]);
        if (!m_plain)
            setThresholds();
    }
}

// Runs of positions whose bound raises no segment are passed over, as the
// case's own sweep passes its runs; a run that fails is walked position by
// position over its shortest length.
void SegmentPeakSweep::walkPositions() {
    const int total = m_sweep.placeTrain();
    if (total <= 0)
        return;
    setUpLine();
    double bounds[kEffectCount][kMaxGirders] = {};
    const bool bounded = !m_plain && m_sweep.liveImpactBounds(0, total - 1, bounds);
    if (bounded && !mayRaise(bounds))
        return;
    int n = 0;
    while (n < total) {
        if (!bounded) {
            raiseAt(n++);
            continue;
        }
        bool passed = false;
        int end = n;
        for (const int length : girder_support::kRunLengths) {
            end = std::min(total, n + length);
            if (m_sweep.liveImpactBounds(n, end - 1, bounds) && !mayRaise(bounds)) {
                passed = true;
                break;
            }
        }
        if (!passed) {
            for (int at = n; at < end; ++at)
                raiseAt(at);
        }
        n = end;
    }
    for (int e = m_firstEffect; e < kEffectCount; ++e)
        NoteGirderSupportPeaks(e, m_peaks[e]);
}

} // namespace

void RaiseGirderSupportPeaks(int first, int last, const SupportKindCall& call) {
    SweepKinds<SegmentPeakSweep>(girder_support::kCalc, first, last, call);
}
