#include "engine/superstructure/FloorSystem.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/TrialInterval.h"
#include "engine/CommandIds.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorCommon.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

// ---------------------------------------------------------------------------
// Shared small rules

int floorMemberCount() {
    const int count = g_CheckMemberCount[kCheckFloorSystem];
    if (count < 0) return 0;
    return count > kMaxCheckMembers ? kMaxCheckMembers : count;
}

bool floorIsDeckPlate() {
    return DeckPlateFloor();
}

// Deck plates are taken per 1 m strip; an H-steel member carries its flange width.
double floorMemberWidth(int member) {
    return floorIsDeckPlate() ? 1.0 : g_CheckMembers[kCheckFloorSystem][member].B * 0.001;
}

double floorSpacing(int spacingIndex) {
    if (spacingIndex < 0 || spacingIndex > ShapeGirderCount() - 2) return 0.0;
    return GetGirderSpacing(spacingIndex);
}

int floorSectionGrid(double span, double* sections) {
    // A span beyond the screens' limit would make the walk unbounded; such
    // input is refused before calculating, and skipped here.
    if (!(span <= kMaxFloorSpan + 1e-9) || !(span >= 0.0)) return 0;
    // Steps out from mid-span both ways, each section k * step from the
    // middle (no running sums), and both supports: the span seen from its
    // other end has the same sections, so no value depends on the end the
    // grid starts from.
    const double middle = span / 2.0;
    const int steps = static_cast<int>(std::floor(middle / kFloorSectionStep + 1e-9));
    int count = 0;
    sections[count++] = 0.0;
    for (int k = steps; k >= 1; --k) {
        const double x = middle - k * kFloorSectionStep;
        if (x > 1e-9 && count < kMaxFloorSections - 2) sections[count++] = x;
    }
    if (middle > 1e-9) sections[count++] = middle;
    for (int k = 1; k <= steps; ++k) {
        const double x = middle + k * kFloorSectionStep;
        if (span - x > 1e-9 && count < kMaxFloorSections - 1) sections[count++] = x;
    }
    if (span > 1e-9) sections[count++] = span;
    return count;
}

double FloorShearAt(int n, const double* start, const double* length, const double* qStart, const double* qEnd,
                    double L, double x) {
    double left = 0.0;
    bool onPoint = false;
    for (int i = 0; i < n; ++i) {
        left += SimpleBeamShear(start[i], length[i], qStart[i], qEnd[i], L, x, 0);
        onPoint = onPoint || (std::fabs(length[i]) < kTolerance && std::fabs(x - start[i]) < kTolerance);
    }
    if (!onPoint) return left;
    double right = 0.0;
    for (int i = 0; i < n; ++i) right += SimpleBeamShear(start[i], length[i], qStart[i], qEnd[i], L, x, 1);
    return std::fabs(right) > std::fabs(left) ? right : left;
}

// ---------------------------------------------------------------------------
// Live-load effects per kind

namespace str = halvane::str;

namespace {

enum class MemberLoadShape { Point, Uniform, Varying };

// One train load turned into the load one floor member carries, with the row
// of values the reports list for it. The reaction and effect slots of the row
// are filled by the caller once the load is evaluated.
struct MemberLoad {
    MemberLoadShape shape = MemberLoadShape::Uniform;
    double w1 = 0.0;            // point: the force; uniform: the intensity; varying: at the start
    double w2 = 0.0;            // varying: intensity at the end
    int rowCount = 0;
    int reactionSlot = -1;
    int effectSlot = -1;
    double row[kFloorRowWidth] = {};
};

struct SpanLoadRef {
    double s;                   // start on the span
    double l;                   // length
    double q;                   // intensity at the start (a point: the load)
    double qEnd;                // intensity at the end
    double o;                   // dimension in the other plan direction
};

double smallerOf(double a, double b) {
    return b <= a ? b : a;
}

// Effect of one member load at x on a simple beam of span L; the shear of a
// point load exactly on the section takes the value of `side` (0 left).
double memberLoadEffect(int effect, const MemberLoad& load, double start, double length, double span, double x,
                        int side = 0) {
    switch (load.shape) {
    case MemberLoadShape::Point:
        return effect == 0 ? SimpleBeamMomentPoint(load.w1, start, span, x)
                           : SimpleBeamShearPoint(load.w1, start, span, x, side);
    case MemberLoadShape::Uniform:
        return effect == 0 ? SimpleBeamMomentUniform(load.w1, start, length, span, x)
                           : SimpleBeamShearUniform(load.w1, start, length, span, x);
    case MemberLoadShape::Varying:
        return effect == 0 ? SimpleBeamMoment(start, length, load.w1, load.w2, span, x)
                           : SimpleBeamShear(start, length, load.w1, load.w2, span, x, side);
    }
    return 0.0;
}

double memberLoadLeftReaction(const MemberLoad& load, double start, double length, double span) {
    double ra = 0.0;
    double rb = 0.0;
    if (load.shape == MemberLoadShape::Uniform) SimpleBeamReactionsUniform(load.w1, start, length, span, ra, rb);
    if (load.shape == MemberLoadShape::Varying) SimpleBeamReactions(load.w1, load.w2, start, length, span, ra, rb);
    return ra;
}

void setRow(MemberLoad& load, std::initializer_list<double> values, int reactionSlot, int effectSlot) {
    int i = 0;
    for (double v : values) load.row[i++] = v;
    load.rowCount = i;
    load.reactionSlot = reactionSlot;
    load.effectSlot = effectSlot;
}

constexpr int kNoSlot = -1;
// Contact dimension of a T-load wheel across the member, by loading direction.
constexpr double kWheelContactAcross[2] = {0.2, 0.5};

// The member load of train load r for kinds 0 to 8 and 10, 11 (the old L-load
// has two loads per row and is formed on its own). Returns false when the load
// is to be skipped.
bool formMemberLoad(int k, int d, int e, int calc, double W, const SpanLoadRef& r, MemberLoad& out) {
    const double s = r.s;
    const double end = r.s + r.l;
    if (k <= 2) {
        const STLoadCase& tCase = g_TLoadCases[calc][k];
        const bool spread = k == 0 || g_CalcConditions.tLoadWheelMode == 1;
        if (spread) {
            const double qa = tCase[9] * r.q;
            const double c = kWheelContactAcross[d];
            out.shape = MemberLoadShape::Uniform;
            out.w1 = qa * smallerOf(W, c);
            setRow(out, {s, end, qa, W, c, out.w1, 0.0, 0.0}, 6, 7);
        } else {
            out.shape = MemberLoadShape::Point;
            out.w1 = tCase[3] * r.q;
            setRow(out, {s, out.w1, 0.0}, kNoSlot, 2);
        }
        return true;
    }
    const SCrawlerLoadCase& crawler = g_CrawlerLoadCases[calc];
    const bool lineMode = g_CalcConditions.crawlerLoadMode == 1;
    const double shoe = g_CrawlerCrane.shoeWidth;
    if (k == 3 || k == 5) {
        const double c = k == 3 ? crawler[0] : (crawler[6] > crawler[7] ? crawler[6] : crawler[7]);
        const double qa = r.q * c;
        if (!lineMode && d == 0) {
            out.shape = MemberLoadShape::Uniform;
            out.w1 = qa * W;
            setRow(out, {s, end, qa, W, out.w1, 0.0, 0.0}, 5, 6);
        } else if (!lineMode) {
            out.shape = MemberLoadShape::Uniform;
            out.w1 = qa * smallerOf(W, shoe);
            setRow(out, {s, end, qa, W, shoe, out.w1, 0.0, 0.0}, 6, 7);
        } else if (d == 0) {
            out.shape = MemberLoadShape::Point;
            out.w1 = qa * W;
            setRow(out, {s, qa, W, out.w1, 0.0}, kNoSlot, 4);
        } else {
            // A track line load runs along the member: no width factor.
            out.shape = MemberLoadShape::Uniform;
            out.w1 = qa;
            setRow(out, {s, end, qa, 0.0, 0.0}, 3, 4);
        }
        return true;
    }
    if (k == 4 || k == 6) {
        const double g = k == 4 ? crawler[3] : (crawler[12] > crawler[13] ? crawler[12] : crawler[13]);
        const double lt = k == 4 ? crawler[2] : crawler[9];
        if (d == 0) {
            // Mean of the falling pressure over the member width, from the peak.
            const double a = g * lt;
            const double a2 = (lt - W) * g;
            const double w = (a + a2) * W * 0.5;
            out.w1 = w;
            if (!lineMode) {
                out.shape = MemberLoadShape::Uniform;
                setRow(out, {s, end, a, a2, W, w, 0.0, 0.0}, 6, 7);
            } else {
                out.shape = MemberLoadShape::Point;
                setRow(out, {s, a, a2, W, w, 0.0}, kNoSlot, 5);
            }
            return true;
        }
        out.shape = MemberLoadShape::Varying;
        if (!lineMode) {
            const double a = g * r.q * lt;
            const double a2 = g * r.qEnd * lt;
            const double bw = smallerOf(W, shoe);
            out.w1 = a * bw;
            out.w2 = a2 * bw;
            setRow(out, {s, end, a, a2, W, shoe, out.w1, out.w2, 0.0, 0.0}, 8, 9);
        } else {
            // The triangle as the train variant lays it, peak at either end.
            out.w1 = g * r.q * lt;
            out.w2 = g * r.qEnd * lt;
            setRow(out, {s, end, out.w1, out.w2, 0.0, 0.0}, 4, 5);
        }
        return true;
    }
    if (k == 7 || k == 8) {
        const double qa = r.q;
        out.shape = MemberLoadShape::Uniform;
        out.w1 = qa * (W < r.o ? W : r.o);
        setRow(out, {s, end, qa, W, r.o, out.w1, 0.0, 0.0}, 6, 7);
        return true;
    }
    // L-load A or B: a strip carrying p1 takes the shear value of p1 for the
    // shear; the uniform p2 alone stays as it is. The factor depends on the
    // strip's intensity only, never on its place in the record, so the two
    // half strips of one configuration get the same value.
    if (std::fabs(r.l) < kTolerance) return false;
    const SLLoad& lLoad = g_LLoads[k - 9];
    const double a = lLoad.p1Bending;
    const double b = lLoad.p1Shear;
    const double c = lLoad.p2;
    double qa = r.q;
    if (e == 1 && std::fabs(qa - c) > kTolerance) qa = SafeDivide((b + c) * qa, a + c);
    out.shape = MemberLoadShape::Uniform;
    out.w1 = qa * W;
    setRow(out, {s, end, qa, W, out.w1, 0.0, 0.0}, 5, 6);
    return true;
}

SpanLoadRef spanLoad(const SFloorCriticalLoading& critical, int i) {
    return {critical.start[i], critical.length[i], critical.qStart[i], critical.qEnd[i], critical.otherDim[i]};
}

int clampedLoadCount(const SFloorCriticalLoading& critical) {
    const int n = critical.loadCount;
    if (n < 0) return 0;
    return n > kMaxFloorSpanLoads ? kMaxFloorSpanLoads : n;
}

void fillCaseMax(SFloorCaseMax& max, double effect, int d, int k, int calc) {
    const SLiveLoadSetting& settings = g_LiveLoadSettings[calc];
    const double absEffect = std::fabs(effect);
    const double impact = settings.impact[d][k];
    if (floorIsDeckPlate()) {
        max.live = absEffect * settings.loadShare[d][k];
        max.rawEffect = absEffect;
    } else {
        max.live = absEffect;
    }
    max.impactPart = max.live * impact;
    max.design = (1.0 + impact) * max.live;
}

void startCaseRecord(SFloorCaseRecord& record, const SFloorCriticalLoading& critical, double& span) {
    record.spacingIndex[0] = critical.spacingIndex;
    record.loadCount[0] = critical.loadCount;
    record.sectionX[0] = critical.sectionX;
    span = floorSpacing(critical.spacingIndex);
    double starts[kMaxFloorSpanLoads];
    double lengths[kMaxFloorSpanLoads];
    const int n = clampedLoadCount(critical);
    for (int i = 0; i < n; ++i) {
        starts[i] = critical.start[i];
        lengths[i] = critical.length[i];
    }
    if (!BuildSectionPositions(span, n, starts, lengths, record.evalX[0])) {
        std::memset(record.evalX[0], 0, sizeof record.evalX[0]);
    }
}

// The side of a point load's jump on the section that the shear takes: the
// one that governs, the left on a tie, as the search found it.
int governingShearSide(const SFloorCriticalLoading& crit, int k, int d, int e, int calc, double W, double span) {
    const double x = crit.sectionX;
    double left = 0.0;
    double right = 0.0;
    bool onPoint = false;
    for (int i = 0; i < clampedLoadCount(crit); ++i) {
        const SpanLoadRef r = spanLoad(crit, i);
        MemberLoad load;
        if (!formMemberLoad(k, d, e, calc, W, r, load)) continue;
        left += memberLoadEffect(e, load, r.s, r.l, span, x, 0);
        right += memberLoadEffect(e, load, r.s, r.l, span, x, 1);
        onPoint = onPoint || (std::fabs(r.l) < kTolerance && std::fabs(x - r.s) < kTolerance);
    }
    return onPoint && std::fabs(right) > std::fabs(left) ? 1 : 0;
}

// The common skeleton of every kind but the old L-load, for member m, or
// every member when m is negative.
void calcCaseEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k, int onlyMember = -1) {
    const int members = floorMemberCount();
    for (int m = 0; m < members; ++m) {
        if (onlyMember >= 0 && m != onlyMember) continue;
        const double W = floorMemberWidth(m);
        for (int e = 0; e < kFloorEffectCount; ++e) {
            SFloorCaseRecord& record = g_FloorResults[e].caseRecords[d][k][m];
            const SFloorCriticalLoading& crit = critical[e];
            double span = 0.0;
            startCaseRecord(record, crit, span);
            const double x = crit.sectionX;
            const int n = clampedLoadCount(crit);
            const int side = e == 1 ? governingShearSide(crit, k, d, e, calc, W, span) : 0;
            double sum = 0.0;
            for (int i = 0; i < n; ++i) {
                const SpanLoadRef r = spanLoad(crit, i);
                MemberLoad load;
                if (!formMemberLoad(k, d, e, calc, W, r, load)) {
                    --record.loadCount[0];
                    continue;
                }
                const double effect = memberLoadEffect(e, load, r.s, r.l, span, x, side);
                if (load.reactionSlot >= 0) load.row[load.reactionSlot] = memberLoadLeftReaction(load, r.s, r.l, span);
                load.row[load.effectSlot] = effect;
                std::memcpy(record.rows[i], load.row, sizeof(double) * load.rowCount);
                sum += effect;
                for (int p = 0; p < kFloorDiagramPoints; ++p) {
                    record.diagram[0][p] += memberLoadEffect(e, load, r.s, r.l, span, record.evalX[0][p]);
                }
            }
            record.effect = sum;
            if (k == 2) {
                record.effectPart[0] = sum;
                record.effect = sum * TLoadIncreaseFactorFor(k, kCheckFloorSystem, d);
            }
            fillCaseMax(g_FloorResults[e].caseMaxima[d][k][m], record.effect, d, k, calc);
        }
    }
}

void calcOldLLoadCaseEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    const double p1 = g_LLoads[0].p1Bending;
    const double p2 = g_LLoads[0].p1Shear;
    const int members = floorMemberCount();
    for (int m = 0; m < members; ++m) {
        const double W = floorMemberWidth(m);
        for (int e = 0; e < kFloorEffectCount; ++e) {
            SFloorCaseRecord& record = g_FloorResults[e].caseRecords[d][k][m];
            const SFloorCriticalLoading& crit = critical[e];
            double span = 0.0;
            startCaseRecord(record, crit, span);
            record.spacingIndex[1] = crit.spacingIndex;
            record.loadCount[1] = crit.loadCount;
            record.sectionX[1] = crit.sectionX;
            std::memcpy(record.evalX[1], record.evalX[0], sizeof record.evalX[1]);
            const double x = crit.sectionX;
            const int n = clampedLoadCount(crit);
            double sumLine = 0.0;
            double sumUniform = 0.0;
            for (int i = 0; i < n; ++i) {
                const SpanLoadRef r = spanLoad(crit, i);
                if (std::fabs(r.l) < kTolerance) {
                    --record.loadCount[0];
                    --record.loadCount[1];
                    continue;
                }
                MemberLoad line;            // p1 as a line load along the member
                line.w1 = p1 * r.q;
                MemberLoad uniform;         // p2 over the member width
                const double q2 = p2 * r.q;
                uniform.w1 = q2 * W;
                const double e1 = memberLoadEffect(e, line, r.s, r.l, span, x);
                const double e2 = memberLoadEffect(e, uniform, r.s, r.l, span, x);
                const double row[kFloorRowWidth] = {
                    r.s, r.s + r.l, line.w1, memberLoadLeftReaction(line, r.s, r.l, span), e1,
                    r.s, r.s + r.l, q2, W, uniform.w1, memberLoadLeftReaction(uniform, r.s, r.l, span), e2};
                std::memcpy(record.rows[i], row, sizeof row);
                sumLine += e1;
                sumUniform += e2;
                for (int p = 0; p < kFloorDiagramPoints; ++p) {
                    record.diagram[0][p] += memberLoadEffect(e, line, r.s, r.l, span, record.evalX[0][p]);
                    record.diagram[1][p] += memberLoadEffect(e, uniform, r.s, r.l, span, record.evalX[1][p]);
                }
            }
            record.effect = sumLine + sumUniform;
            record.effectPart[0] = sumLine;
            record.effectPart[1] = sumUniform;
            fillCaseMax(g_FloorResults[e].caseMaxima[d][k][m], record.effect, d, k, calc);
        }
    }
}

bool validCase(int d, int calc, int k) {
    return d >= 0 && d < kLoadingDirectionCount && calc >= 0 && calc < kLiveLoadCheckCount && k >= 0 &&
           k < kLiveLoadKindCount;
}

} // namespace

void CalcFloorTLoadEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k < 0 || k > 2 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorCrawlerTravelEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 3 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorCrawlerForwardLiftEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 4 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorCrawlerSideLiftEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 5 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorCrawlerObliqueLiftEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 6 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorTruckCraneTravelEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 7 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorTruckCraneWorkEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 8 || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

void CalcFloorOldLLoadEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if (k != 9 || !validCase(d, calc, k)) return;
    calcOldLLoadCaseEffects(critical, d, calc, k);
}

void CalcFloorLLoadEffects(const SFloorCriticalLoading critical[2], int d, int calc, int k) {
    if ((k != 10 && k != 11) || !validCase(d, calc, k)) return;
    calcCaseEffects(critical, d, calc, k);
}

// ---------------------------------------------------------------------------
// Driver and member envelopes

namespace {

// The case calculators in the order the driver calls them; each picks its kinds.
using CaseCalculator = void (*)(const SFloorCriticalLoading[2], int, int, int);
constexpr CaseCalculator kCaseCalculators[] = {
    CalcFloorTLoadEffects,          CalcFloorCrawlerTravelEffects,    CalcFloorCrawlerForwardLiftEffects,
    CalcFloorCrawlerSideLiftEffects, CalcFloorCrawlerObliqueLiftEffects, CalcFloorTruckCraneTravelEffects,
    CalcFloorTruckCraneWorkEffects, CalcFloorOldLLoadEffects,         CalcFloorLLoadEffects,
};

// The share of a truck crane's wheel or float a member of width W carries
// per unit of its pressure.
double truckCraneWidth(double W, double otherDim) { return W < otherDim ? W : otherDim; }

// A truck crane's train with every pressure times the width a member of
// width W takes of it: its axles (or floats) are as wide as entered, so
// the highest pressure is not always the largest load on the member.
// False, and nothing written, when every entry has the same width: the
// train's own pressures then rank the positions alike.
bool truckCraneTrainOnMember(const SLoadTrain& train, int variants, double W, SLoadTrain& out) {
    bool varies = false;
    double first = NAN;
    for (int v = 0; v < variants; ++v) {
        const SLoadTrainVariant& tv = train.variant[v];
        for (int j = 0; j < std::clamp<int>(tv.count, 0, kLoadTrainCapacity); ++j) {
            const double w = truckCraneWidth(W, tv.otherDim[j]);
            if (std::isnan(first)) first = w;
            varies = varies || w != first;
        }
    }
    if (!varies) return false;
    out = train;
    for (int v = 0; v < variants; ++v) {
        SLoadTrainVariant& tv = out.variant[v];
        for (int j = 0; j < std::clamp<int>(tv.count, 0, kLoadTrainCapacity); ++j) {
            const double w = truckCraneWidth(W, tv.otherDim[j]);
            tv.q1[j] *= w;
            tv.q2[j] *= w;
        }
    }
    return true;
}

// The train's own pressures back in the records the weighted train's search
// wrote: the entry of the same width whose weighted pressure the record
// holds (a uniform load keeps its pressure exactly when clipped).
void restoreTruckCranePressures(const SLoadTrain& train, const SLoadTrain& weighted, int variants,
                                SFloorCriticalLoading critical[2]) {
    for (int e = 0; e < kFloorEffectCount; ++e) {
        SFloorCriticalLoading& c = critical[e];
        for (int i = 0; i < clampedLoadCount(c); ++i) {
            bool found = false;
            for (int v = 0; v < variants && !found; ++v) {
                const SLoadTrainVariant& tv = weighted.variant[v];
                for (int j = 0; j < std::clamp<int>(tv.count, 0, kLoadTrainCapacity) && !found; ++j) {
                    if (tv.otherDim[j] != c.otherDim[i] || tv.q1[j] != c.qStart[i]) continue;
                    c.qStart[i] = train.variant[v].q1[j];
                    if (c.qEnd[i] != 0.0) c.qEnd[i] = train.variant[v].q2[j];
                    found = true;
                }
            }
        }
    }
}

void runLiveLoadCase(int calc, int d, int k) {
    ReportCalcProgress(d, k);
    FloorCaseLoads loads;
    PrepareFloorCaseLoads(calc, d, k, loads);
    SFloorCriticalLoading critical[2];
    FindFloorCriticalLoading(loads.train, critical, loads.rangeStart, loads.rangeEnd, loads.variants, k);
    for (CaseCalculator calculator : kCaseCalculators) calculator(critical, d, calc, k);
    if ((k != 7 && k != 8) || !validCase(d, calc, k)) return;
    // A truck crane's member carries each pressure over the smaller of its
    // width and the wheel's or float's: where the widths differ, each member
    // width has a search of its own.
    SLoadTrain weighted;
    for (int m = 0; m < floorMemberCount(); ++m) {
        if (!truckCraneTrainOnMember(loads.train, loads.variants, floorMemberWidth(m), weighted)) continue;
        FindFloorCriticalLoading(weighted, critical, loads.rangeStart, loads.rangeEnd, loads.variants, k);
        restoreTruckCranePressures(loads.train, weighted, loads.variants, critical);
        calcCaseEffects(critical, d, calc, k, m);
    }
}

struct Governing {
    double best = 0.0;
    double live = 0.0;
    double impactPart = 0.0;
    double span = 0.0;
    double wheelLoad = 0.0;
    int singleWheel = 0;
    double deflectionMoment = 0.0;   // M_l of the deflection, without impact
    bool fromFree = false;
};

Governing governingLiveCase(int e, int m) {
    Governing g;
    const SFloorEffectResults& results = g_FloorResults[e];
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            const SFloorCaseMax& c = results.caseMaxima[d][k][m];
            // Strict: on equal values the case met first stays.
            if (!(std::fabs(c.design) > std::fabs(g.best))) continue;
            g.best = c.design;
            g.live = c.live;
            g.impactPart = c.impactPart;
            g.deflectionMoment = c.live;
            if (e != 0) continue;
            const SFloorCaseRecord& record = g_FloorResults[0].caseRecords[d][k][m];
            g.span = floorSpacing(record.spacingIndex[0]);
            g.singleWheel = 0;
            // T-load A or B wheels as point loads: a wheel at mid-span makes
            // the single-wheel deflection formula apply.
            if ((k == 1 || k == 2) && g_CalcConditions.tLoadWheelMode == 0 &&
                std::fabs(g.span - 2.0 * record.rows[0][0]) < kTolerance) {
                g.singleWheel = 1;
                g.wheelLoad = record.rows[0][1] * TLoadIncreaseFactorFor(k, kCheckFloorSystem, d);
            }
        }
    }
    return g;
}

void applyFreeLoad(int e, int m, Governing& g) {
    const SFloorFreeLoadBlock& block = g_FloorResults[e].freeLoadBlocks[m];
    // The free load takes over only when larger by the tolerance.
    if (!(std::fabs(g.best) + kTolerance <= std::fabs(block.governingEffect))) return;
    g.best = block.governingEffect;
    g.live = block.governingEffect;
    g.impactPart = 0.0;     // the free-load intensities already hold their impact
    // The deflection takes the free loads without their impact, as it
    // takes the live loads.
    const double impact = 1.0 + g_FreeLoads[kCheckFloorSystem].impact;
    g.deflectionMoment = SafeDivide(block.governingEffect, impact);
    if (e != 0) return;
    g.fromFree = true;
    g.span = floorSpacing(block.spacingIndex);
    g.singleWheel = 0;
    if (std::fabs(block.governingEffect - block.partSum[0]) < kTolerance && block.pointCount == 1 &&
        std::fabs(g.span - 2.0 * block.pointRows[0][0]) < kTolerance) {
        g.singleWheel = 1;
        g.wheelLoad = SafeDivide(block.pointRows[0][1], impact);
    }
}

// Z' and A_w': the reinforcing girder of a deck-plate floor adds its section;
// its section modulus is entered in cm³ or 10³ mm³.
void effectiveSection(int m, double& Z, double& Aw) {
    const SMemberSection& member = g_CheckMembers[kCheckFloorSystem][m];
    Z = member.sectionModulus;
    Aw = member.webArea;
    if (floorIsDeckPlate() && g_CalcConditions.reinforceWithHSection == 1) {
        Z = member.sectionModulus + 1000.0 * g_DeckReinforcement.sectionModulus;
        Aw = member.webArea + g_DeckReinforcement.webArea;
    }
}

void calcMemberEnvelope(int e, int m) {
    Governing g = governingLiveCase(e, m);
    applyFreeLoad(e, m, g);
    const double dead = e == 0 ? g_FloorDeadLoads.moment[m] : g_FloorDeadLoads.shear[m];
    SFloorEffectResults& results = g_FloorResults[e];
    SFloorMemberEnvelope& envelope = results.memberEnvelope[m];
    envelope.dead = dead;
    envelope.live = g.live;
    envelope.impactPart = g.impactPart;
    envelope.total = g.best + dead;
    results.singleWheelFlag[m] = g.singleWheel;
    results.singleWheelLoad[m] = g.wheelLoad;
    results.deflectionMoment[m] = e == 0 ? g.deflectionMoment : 0.0;
    results.deflectionFromFreeLoads[m] = e == 0 && g.fromFree ? 1 : 0;

    double Z = 0.0;
    double Aw = 0.0;
    effectiveSection(m, Z, Aw);
    const bool si = g_DataUnitSystem == 1;
    // Section properties are mm-based in both unit systems; the factors give
    // N/mm² from kN·m and kN, or kgf/cm² from tf·m and tf.
    if (e == 1) {
        envelope.shearStress = SafeDivide(envelope.total * (si ? 1e3 : 1e5), Aw);
        return;
    }
    envelope.bendingStress = SafeDivide(envelope.total * (si ? 1e6 : 1e8), Z);
    if (floorIsDeckPlate()) return;
    const double L = g.span;
    const double EI = g_CalcConditions.youngModulus * g_CheckMembers[kCheckFloorSystem][m].secondMoment;
    const double kMoment = L * L * 1e12 / 9.6;
    const double kPoint = L * L * L * 1e12 / 48.0;
    // delta = P L^3 / 48 E I for one wheel at mid-span, else M_l L^2 / 9.6 E I;
    // mm in SI, cm in conventional units.
    const double numerator = g.singleWheel ? g.wheelLoad * kPoint : g.deflectionMoment * kMoment;
    envelope.deflection = SafeDivide(si ? numerator : 10.0 * numerator, EI);
}

} // namespace

void RunFloorSystemCases(int calc) {
    if (calc < 0 || calc >= kLiveLoadCheckCount) return;
    const SLiveLoadSetting& settings = g_LiveLoadSettings[calc];
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (LiveLoadCaseFlag(settings, d, k)) runLiveLoadCase(calc, d, k);
        }
    }
    if (g_FreeLoads[calc].count > 0) CalcFloorSystemFreeLoads(calc);
    const int members = floorMemberCount();
    for (int e = 0; e < kFloorEffectCount; ++e) {
        for (int m = 0; m < members; ++m) calcMemberEnvelope(e, m);
    }
}

void CalcFloorSystem() {
    // L-loads scaled into the engine's units and the impact in the free
    // loads for the calculation; byte copies come back when it ends.
    CalculationBracket bracket;
    std::memset(&g_FloorResults, 0, sizeof g_FloorResults);
    std::memset(&g_FloorDeadLoads, 0, sizeof g_FloorDeadLoads);
    CalcDeadLoadEffects(g_CheckDeadLoads[kCheckFloorSystem], g_FloorDeadLoads, floorMemberCount(),
                        kCheckFloorSystem);
    PrepareLoadCases(kCheckFloorSystem);
    RunFloorSystemCases(kCheckFloorSystem);
}

// ---------------------------------------------------------------------------
// Input the formulas cannot take

namespace {

// Below SafeDivide's threshold a stress computes to 0; a negative section
// value would turn it round. Either would pass the check without a word.
bool isZero(double value) {
    return !std::isfinite(value) || value < 0.00001;
}

} // namespace

FloorInputCheck CheckFloorSystemInput() {
    const int girderCount = ShapeGirderCount();
    for (int s = 0; s + 1 < girderCount; ++s) {
        const double spacing = g_ShapeData.girderPos[s + 1] - g_ShapeData.girderPos[s];
        if (!(spacing <= kMaxFloorSpan + kTolerance)) return {FloorInputProblem::GirderSpacingTooLong, -1};
    }
    const double step = g_CalcConditions.trialInterval;
    if (!IsTrialIntervalInRange(step)) {
        return {FloorInputProblem::TrialIntervalOutOfRange, -1};
    }
    const bool hSteel = !floorIsDeckPlate();
    if (hSteel && isZero(g_CalcConditions.youngModulus)) return {FloorInputProblem::ZeroYoungModulus, -1};
    const int members = floorMemberCount();
    for (int m = 0; m < members; ++m) {
        double Z = 0.0;
        double Aw = 0.0;
        effectiveSection(m, Z, Aw);
        if (isZero(Z)) return {FloorInputProblem::ZeroSectionModulus, m};
        if (isZero(Aw)) return {FloorInputProblem::ZeroWebArea, m};
        if (hSteel && isZero(g_CheckMembers[kCheckFloorSystem][m].secondMoment)) {
            return {FloorInputProblem::ZeroSecondMoment, m};
        }
    }
    return {};
}

std::string FloorInputProblemMessage(FloorInputProblem problem) {
    if (problem == FloorInputProblem::None) return {};
    if (problem == FloorInputProblem::TrialIntervalOutOfRange) return TrialIntervalRangeMessage();
    return std::string(halvane::LoadResourceString(str::kFloorMessageFirst + static_cast<unsigned>(problem)));
}

int FloorInputProblemCommand(FloorInputProblem problem) {
    switch (problem) {
    case FloorInputProblem::None:
        return 0;
    case FloorInputProblem::GirderSpacingTooLong:
        return halvane::cmd::kShapeData;
    case FloorInputProblem::TrialIntervalOutOfRange:
    case FloorInputProblem::ZeroYoungModulus:
        return halvane::cmd::kCalcConditions;
    case FloorInputProblem::ZeroSectionModulus:
    case FloorInputProblem::ZeroWebArea:
    case FloorInputProblem::ZeroSecondMoment:
        return halvane::cmd::kSuperstructureMembers[kCheckFloorSystem];
    }
    return 0;
}
