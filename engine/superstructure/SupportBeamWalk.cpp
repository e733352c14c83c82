#include "engine/superstructure/SupportBeamWalk.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/BeamLineParts.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

using beam_line::kMaxLineSupports;

namespace {

// The longest girder-support line that is walked: ten pile spacings of 30 m
// and the overhangs are far below it. A longer or non-finite line comes only
// from a damaged file (a pile kilometres away); walking it at every trial
// position of every sweep would take hours, so it gives no force.
constexpr double kMaxSupportBeamLength = 1000.0;

// A girder standing on a pile goes into that pile's reaction and into
// neither span's forces, at the span's start as at its end.
bool standsOnSpanEnd(double a, double m1) { return std::fabs(a) < kTolerance || std::fabs(a - m1) < kTolerance; }

// The same on an overhanging beam (overhang d, span e), at the support
// between overhang and span as at the far one: the line's sums round a
// girder on a pile a hair to either side of it, and a hair into the span
// would shear the span by the whole load.
bool standsOnOverhangBeamSupport(double a, double d, double e) { return standsOnSpanEnd(a - d, e); }

// A section within the engine's tolerance past a span's far support (an
// overhanging beam's too), or a cantilever's root, is on that support: the grid's place there is a sum of
// steps and may round a hair beyond the beam, where a load beside the
// support would shear nothing, while the same support's section measured
// from the other end (0, or a right cantilever's root) is exact.
[[gnu::always_inline]] inline double spanSection(double x, double l) { return x > l && x <= l + kTolerance ? l : x; }

// On an overhanging beam (overhang d, span e) a section within the tolerance
// past the pile between overhang and span is on that pile, overhang side, as
// the exact place is: the right overhang's beam is walked from the span's far
// pile, and its grid place at the inner pile may round a hair into the span,
// where a girder just out on the overhang would shear it by a sliver of its load.
[[gnu::always_inline]] inline double overhangSection(double x, double d, double e)
{
    x = spanSection(x, d + e);
    return x > d && x <= d + kTolerance ? d : x;
}

// A load on the other arm of a beam with two arms (overhang d, span e),
// beyond the far support: the span carries its moment back to the near
// support, whose reaction is -P c / e (c its distance past the far
// support); the near arm carries nothing.
[[gnu::always_inline]] inline bool onFarArm(double a, double d, double e) { return a > d + e + kTolerance; }
[[gnu::always_inline]] inline double farArmReaction(double p, double a, double d, double e)
{
    return SafeDivide(-p * (a - (d + e)), e);
}
// Its force at section x (already on the beam, see overhangSection).
[[gnu::always_inline]] inline double farArmForce(double r1, bool moment, double d, double e, double x)
{
    if (IsWithinClosed(0.0, x, d) || !IsWithinClosed(d, x, d + e))
        return 0.0;
    return moment ? (x - d) * r1 : r1;
}

double supportBeamForce(SupportBeamModel model, int effect, double p, double a, double m1, double m2, double x)
{
    const bool moment = effect == 0;
    if ((model == SupportBeamModel::LeftOverhang && standsOnOverhangBeamSupport(a, m1, m2)) ||
        (model == SupportBeamModel::RightOverhang && standsOnOverhangBeamSupport(a, m2, m1)))
        return 0.0;
    switch (model) {
    case SupportBeamModel::LeftCantilever:
    case SupportBeamModel::RightCantilever:
        x = spanSection(x, m1);
        return moment ? CantileverMomentPoint(p, a, m1, x) : CantileverShearPoint(p, a, m1, x, 0);
    case SupportBeamModel::LeftOverhang:
        x = overhangSection(x, m1, m2);
        if (onFarArm(a, m1, m2))
            return farArmForce(farArmReaction(p, a, m1, m2), moment, m1, m2, x);
        return moment ? OverhangBeamMomentPoint(p, a, m1, m2, x) : OverhangBeamShearPoint(p, a, m1, m2, x, 0);
    case SupportBeamModel::RightOverhang:
        x = overhangSection(x, m2, m1);
        if (onFarArm(a, m2, m1))
            return farArmForce(farArmReaction(p, a, m2, m1), moment, m2, m1, x);
        return moment ? OverhangBeamMomentPoint(p, a, m2, m1, x) : OverhangBeamShearPoint(p, a, m2, m1, x, 0);
    case SupportBeamModel::Span:
        if (standsOnSpanEnd(a, m1))
            return 0.0;
        x = spanSection(x, m1);
        return moment ? SimpleBeamMomentPoint(p, a, m1, x) : SimpleBeamShearPoint(p, a, m1, x, 0);
    case SupportBeamModel::None:
        break;
    }
    return 0.0;
}

// A point load on an overhanging beam (overhang d, span e) with what depends
// on the load alone worked out once: OverhangBeamMomentPoint and
// OverhangBeamShearPoint evaluated by the same operations in the same order,
// so the walk's sums stay bit for bit, at a few comparisons per section.
// No member initialisers: every walk holds a table of them, written before
// it is read, which would otherwise be cleared at every walk.
struct OverhangPoint {
    int where;     // 0 off the beam or on a support, 1 on the overhang, 2 in the span, 3 on the far arm
    double p;
    double a;
    double r1;     // on the overhang: the span's reaction at the first support; on the far arm: the first support's
    double spanA;  // in the span: the place from the first support, and
    double ra;     // the reactions of the span as a simple beam
    double rb;
};

OverhangPoint overhangPoint(double p, double a, double d, double e)
{
    OverhangPoint t{};
    t.p = p;
    t.a = a;
    if (standsOnOverhangBeamSupport(a, d, e)) {
        t.where = 0;
    } else if (IsWithinClosed(0.0, a, d)) {
        t.where = 1;
        t.r1 = SafeDivide(p * (d + e - a), e);
    } else if (IsWithinClosed(d, a, d + e)) {
        t.where = 2;
        t.spanA = a - d;
        t.ra = SafeDivide((e - t.spanA) * p, e);
        t.rb = SafeDivide(t.spanA * p, e);
    } else if (onFarArm(a, d, e)) {
        t.where = 3;
        t.r1 = farArmReaction(p, a, d, e);
    }
    return t;
}

// A point load p at a on a cantilever of length l (free end at 0), sections
// on the load taking its left side: CantileverMomentPoint and
// CantileverShearPoint (side 0) by the same operations in the same order.
[[gnu::always_inline]] inline double cantileverPointForce(double p, double a, bool moment, double l, double x)
{
    x = spanSection(x, l);
    if (moment)
        return a < x && x <= l + kTolerance ? -p * (x - a) : 0.0;
    double xs = x;
    if (std::fabs(x - a) < kTolerance)
        xs = std::fabs(x) >= kTolerance ? x - kTolerance : x + kTolerance;
    return a < xs && xs <= l ? -p : 0.0;
}

[[gnu::always_inline]] inline double overhangPointForce(const OverhangPoint& t, bool moment, double d, double e, double x)
{
    x = overhangSection(x, d, e);
    if (t.where == 1) {
        // The overhang as a cantilever.
        if (IsWithinClosed(0.0, x, d))
            return cantileverPointForce(t.p, t.a, moment, d, x);
        if (IsWithinClosed(d, x, d + e))
            return moment ? (x - d) * t.r1 - t.p * (x - t.a) : t.r1 - t.p;
        return 0.0;
    }
    if (t.where == 2) {
        if (IsWithinClosed(0.0, x, d) || !IsWithinClosed(d, x, d + e))
            return 0.0;
        const double xs = x - d;
        const double as = t.spanA;
        if (moment) {
            if (0.0 <= xs && xs <= as)
                return xs * t.ra;
            if (as < xs && xs <= e)
                return (e - xs) * t.rb;
            return 0.0;
        }
        if (std::fabs(xs - as) < kTolerance)
            return t.ra;
        if (0.0 <= xs && xs < as)
            return t.ra;
        if (as < xs && xs <= e)
            return -t.rb;
        return 0.0;
    }
    if (t.where == 3)
        return farArmForce(t.r1, moment, d, e, x);
    return 0.0;
}

// A point load on a simple span (length l) with its reactions worked out
// once: SimpleBeamMomentPoint and SimpleBeamShearPoint (side 0) by the same
// operations in the same order. A load on either support adds nothing.
// No member initialisers, as OverhangPoint.
struct SpanPoint {
    bool idle;
    double a;
    double ra;
    double rb;
};

SpanPoint spanPoint(double p, double a, double l)
{
    SpanPoint t{};
    t.idle = standsOnSpanEnd(a, l);
    t.a = a;
    t.ra = SafeDivide((l - a) * p, l);
    t.rb = SafeDivide(a * p, l);
    return t;
}

[[gnu::always_inline]] inline double spanPointForce(const SpanPoint& t, bool moment, double l, double x)
{
    if (t.idle)
        return 0.0;
    x = spanSection(x, l);
    if (moment) {
        if (0.0 <= x && x <= t.a)
            return x * t.ra;
        if (t.a < x && x <= l)
            return (l - x) * t.rb;
        return 0.0;
    }
    if (std::fabs(x - t.a) < kTolerance)
        return t.ra;
    if (0.0 <= x && x < t.a)
        return t.ra;
    if (t.a < x && x <= l)
        return -t.rb;
    return 0.0;
}

bool measuredFromFarEnd(SupportBeamModel model)
{
    return model == SupportBeamModel::RightOverhang || model == SupportBeamModel::RightCantilever;
}

} // namespace

namespace {

// The section of a model at walk place x, and the place of a load at line
// coordinate p on it: both from the far end for the models measured from there.
double sectionOf(const SupportBeamSpan& span, double x)
{
    return span.model == SupportBeamModel::RightOverhang     ? span.total - x
           : span.model == SupportBeamModel::RightCantilever ? span.m1 - x
                                                              : x;
}

// A load within the engine's tolerance of a model's end stands on the model:
// the ends are sums of elements and the loads girder positions, which round
// apart, and the last girder at the tip of the right overhang must count as
// the first one at the left end does.
bool spanHolds(const SupportBeamSpan& span, double p)
{
    const double from = span.fromFarEnd ? span.start - span.farArm : span.start;
    const double to = span.fromFarEnd ? span.end : span.end + span.farArm;
    return p + kTolerance >= from && p <= to + kTolerance;
}

double loadPlace(const SupportBeamSpan& span, double p)
{
    const double a = span.fromFarEnd ? span.end - p : p - span.start;
    return std::clamp(a, 0.0, span.total + span.farArm);
}

// Whether a load's place lies on the model's own sections (not on the far arm).
bool onModel(const SupportBeamSpan& span, double a) { return a <= span.total + kTolerance; }

// Whether section place a comes before b in walk order.
bool walkedBefore(const SupportBeamSpan& span, double a, double b)
{
    return span.fromFarEnd ? a > b : a < b;
}

// The places of the loads on the model and of its supports, in walk order,
// each once.
int modelPlaces(const SupportBeamSpan& span, int count, const double* positions, double* out)
{
    int n = 0;
    for (int k = 0; k < count; ++k) {
        if (spanHolds(span, positions[k]) && onModel(span, loadPlace(span, positions[k])))
            out[n++] = loadPlace(span, positions[k]);
    }
    switch (span.model) {
    case SupportBeamModel::LeftOverhang:
        out[n++] = span.m1;
        out[n++] = span.total;
        break;
    case SupportBeamModel::RightOverhang:
        out[n++] = span.m2;
        out[n++] = span.total;
        break;
    case SupportBeamModel::Span:
        out[n++] = 0.0;
        out[n++] = span.total;
        break;
    case SupportBeamModel::LeftCantilever:
    case SupportBeamModel::RightCantilever:
        out[n++] = span.total;
        break;
    case SupportBeamModel::None:
        break;
    }
    std::sort(out, out + n, [&span](double a, double b) { return walkedBefore(span, a, b); });
    return static_cast<int>(std::unique(out, out + n) - out);
}

// Section places the fast walk reads from a table that covers the longest
// line the walk accepts; only a model of a damaged file (elements of opposite
// sign) can be longer, and it is walked section by section.
constexpr int kSectionTableSize = static_cast<int>(kMaxSupportBeamLength / kMemberForceStep) + 2;
// Half-width of the band around each place where a formula changes branch
// (their own tolerances are 1e-10, a step off a load 1e-10 more; the rounding
// of a section place within the table length is far below).
constexpr double kBranchBand = 1e-8;

// A grid section this near a load or support (the band around a branch
// place) stands for it: the grid's sums there differ from the place's by its
// rounding alone, so a place on the grid takes no section of its own.
bool nearPlace(double xs, double c)
{
    return std::fabs(xs - c) <= kSupportBeamPlaceBand;
}

// The section places of every walk, 0, 5 mm, 10 mm ... by repeated addition
// exactly as the walk forms them; made once.
const double* sectionTable()
{
    static const std::vector<double> table = [] {
        std::vector<double> t(kSectionTableSize);
        double x = 0.0;
        for (double& v : t) {
            v = x;
            x += kMemberForceStep;
        }
        return t;
    }();
    return table.data();
}

// On a simple span a point load's moment is x RA or (L - x) RB with its
// reactions worked out once per walk: between two branch places each is a
// straight line in x but for one or two roundings of the moment, which is
// at most |P| a (L - a) / L (the scale). A load on a support (a girder
// standing on a pile) has no moment at all, so nothing around it can come
// near the extreme. Other models keep the scale 1.
double momentScale(const SupportBeamSpan& span, double a)
{
    if (span.model != SupportBeamModel::Span)
        return 1.0;
    return std::fabs(a) * std::fabs(span.total - a) / span.total;
}

// The rounding margin of a span's moment per unit of sum(|P| scale) and per
// load: an evaluation rounds within two unit roundoffs of the moment and
// the sum adds one per load, so the margin stands above (n + 1) unit
// roundoffs of sum(|P| scale) with room for the rounding of the margin and
// of the bound it is added to. Tight, so that a moment flat between equal
// girder loads, whose sections differ by rounding alone, is bounded by its
// ends within the tolerance.
constexpr double kSpanMomentRounding = 2e-16;

// The first section whose place satisfies test (monotone along the walk),
// or the section count; guess is near it (sections are 5 mm apart).
template <class Test>
int firstSection(const SupportBeamSpan& span, const double* table, int sectionCount, double guess, Test test)
{
    const double estimate = std::clamp(guess / kMemberForceStep, 0.0, static_cast<double>(sectionCount));
    int i = static_cast<int>(estimate);
    while (i > 0 && test(sectionOf(span, table[i - 1])))
        --i;
    while (i < sectionCount && !test(sectionOf(span, table[i])))
        ++i;
    return i;
}

// The plan of one model for loads at positions (count of them).
void planModel(const SupportBeamSpan& span, int count, const double* positions, SupportBeamModelPlan& plan)
{
    plan.span = span;
    plan.fast = false;
    plan.loadCount = 0;
    plan.bandCount = 0;
    plan.extraCount = 0;
    const double* table = sectionTable();
    // The walk's sections are the table's places up to the model length.
    const double limit = span.total + kTolerance;
    plan.sectionCount = static_cast<int>(std::upper_bound(table, table + kSectionTableSize, limit) - table);
    if (plan.sectionCount >= kSectionTableSize)
        return;
    for (int k = 0; k < count; ++k) {
        const double p = positions[k];
        if (!spanHolds(span, p))
            continue;
        if (plan.loadCount >= kFastWalkLoads)
            return;
        plan.loads[plan.loadCount] = k;
        plan.places[plan.loadCount] = loadPlace(span, p);
        plan.scales[plan.loadCount] = momentScale(span, plan.places[plan.loadCount]);
        ++plan.loadCount;
    }
    plan.fast = true;

    double branches[kFastWalkLoads + 4];
    int branchCount = 0;
    const double fixed[] = {0.0, span.m1, span.m2, span.total};
    for (const double c : fixed)
        branches[branchCount++] = c;
    for (int i = 0; i < plan.loadCount; ++i)
        if (onModel(span, plan.places[i]))
            branches[branchCount++] = plan.places[i];
    std::sort(branches, branches + branchCount);

    // The bands of the branch places as ranges of sections, in walk order.
    const bool rising = !measuredFromFarEnd(span.model);
    for (int b = 0; b < branchCount; ++b) {
        const double c = branches[rising ? b : branchCount - 1 - b];
        // The walk's place x of a branch place: c itself, or measured
        // from the far end.
        const double x = rising ? c : sectionOf(span, c);
        const int n = plan.sectionCount;
        if (rising) {
            plan.bandStart[b] = firstSection(span, table, n, x, [c](double xs) { return xs >= c - kBranchBand; });
            plan.bandEnd[b] = firstSection(span, table, n, x, [c](double xs) { return xs > c + kBranchBand; });
        } else {
            plan.bandStart[b] = firstSection(span, table, n, x, [c](double xs) { return xs <= c + kBranchBand; });
            plan.bandEnd[b] = firstSection(span, table, n, x, [c](double xs) { return xs < c - kBranchBand; });
        }
    }
    plan.bandCount = branchCount;

    // The places of loads and supports between the grid's sections, each
    // before the first grid section walked after it.
    double places[kFastWalkLoads + 4];
    const int placeCount = modelPlaces(span, count, positions, places);
    plan.extraCount = 0;
    for (int k = 0; k < placeCount; ++k) {
        const double c = places[k];
        const int before = firstSection(span, table, plan.sectionCount, sectionOf(span, c),
                                        [&span, c](double xs) { return walkedBefore(span, c, xs); });
        const double previous = before > 0 ? sectionOf(span, table[before - 1]) : HUGE_VAL;
        const double following = before < plan.sectionCount ? sectionOf(span, table[before]) : HUGE_VAL;
        if (nearPlace(previous, c) || nearPlace(following, c))
            continue;
        plan.extras[plan.extraCount] = c;
        plan.extraBefore[plan.extraCount] = before;
        ++plan.extraCount;
    }
}

// The segment of the line a section of a model lies on: an overhanging
// beam's arm up to its support (the arm's root, as the exact place is; see
// overhangSection) is the overhang's, the rest its span's.
int segmentOfSection(const SupportBeamSpan& span, double xs)
{
    switch (span.model) {
    case SupportBeamModel::LeftOverhang:
        return xs <= span.m1 + kTolerance ? span.element : span.element + 1;
    case SupportBeamModel::RightOverhang:
        return xs <= span.m2 + kTolerance ? span.element : span.element - 1;
    default:
        return span.element;
    }
}

// The span's segment where a section of an overhanging beam stands on the
// pile between arm and span (the grid's place there within its band), else -1.
int spanAtInnerPile(const SupportBeamSpan& span, double xs)
{
    if (span.model == SupportBeamModel::LeftOverhang && std::fabs(xs - span.m1) <= kSupportBeamPlaceBand)
        return span.element + 1;
    if (span.model == SupportBeamModel::RightOverhang && std::fabs(xs - span.m2) <= kSupportBeamPlaceBand)
        return span.element - 1;
    return -1;
}

// The running extreme of CalcSupportBeamMaxForce: the first section, in walk
// order, whose |sum| exceeds the extreme so far by more than kTolerance replaces it.
class SupportBeamWalk {
public:
    SupportBeamWalk(int count, const double* values, const double* positions, int& element, int& loadCount,
                    double* outPositions, double* outValues, double* outForces, double& section,
                    SupportBeamWalkScratch& scratch)
        : m_count(count), m_values(values), m_positions(positions), m_element(element), m_loadCount(loadCount),
          m_outPositions(outPositions), m_outValues(outValues), m_outForces(outForces), m_section(section),
          m_table(sectionTable()), m_scratch(scratch)
    {
    }

    double extreme() const { return m_extreme; }

    // The peak |force| of each segment of the line the model's sections
    // reach (peaks: one per segment 0 .. n), without the walk's extreme.
    // Between two places of loads, supports or the model's ends every point
    // load's moment is a straight line and its shear constant: the moments
    // are taken at the places, the shears also once within each stretch
    // that holds a section of the grid (the walk sees no other).
    void walkPeaks(const SupportBeamSpan& span, double* peaks)
    {
        thread_local std::vector<double> places;
        places.resize(static_cast<std::size_t>(m_count) + 3);
        int placeCount = modelPlaces(span, m_count, m_positions, places.data());
        places[static_cast<std::size_t>(placeCount++)] = 0.0;
        std::sort(places.begin(), places.begin() + placeCount);
        placeCount = static_cast<int>(std::unique(places.begin(), places.begin() + placeCount) - places.begin());
        // The walk's x runs from the model's start, from its far end for
        // the models measured from there; its grid sections are the table's
        // places up to the model's length.
        const auto walkX = [&span](double c) { return span.fromFarEnd ? span.total - c : c; };
        const int last = static_cast<int>(
            std::upper_bound(m_table, m_table + kSectionTableSize, span.total + kTolerance) - m_table) - 1;
        for (int k = 0; k < placeCount; ++k) {
            const double c = places[static_cast<std::size_t>(k)];
            // A grid section this near a place stands for it, as in the walk.
            double xs = c;
            const int nearest = std::clamp(static_cast<int>(std::lround(walkX(c) / kMemberForceStep)), 0, last);
            for (int i = std::max(nearest - 1, 0); i <= std::min(nearest + 1, last); ++i)
                if (nearPlace(sectionOf(span, m_table[i]), c))
                    xs = sectionOf(span, m_table[i]);
            examinePeak(span, xs, peaks);
            if (span.effect == 0 || k + 1 == placeCount)
                continue;
            // The first grid section strictly between this place and the
            // next (beyond the band in which it would stand for either).
            const double b = places[static_cast<std::size_t>(k) + 1];
            const double from = std::min(walkX(c), walkX(b)), to = std::max(walkX(c), walkX(b));
            const int i = std::clamp(static_cast<int>(std::floor(from / kMemberForceStep)) + 1, 0, last);
            for (int j = std::max(i - 1, 0); j <= std::min(i + 1, last); ++j) {
                if (m_table[j] > from + kSupportBeamPlaceBand && m_table[j] < to - kSupportBeamPlaceBand) {
                    examinePeak(span, sectionOf(span, m_table[j]), peaks);
                    break;
                }
            }
        }
    }

    // Every section 0, 5 mm, 10 mm ... (by repeated addition) up to the model
    // length, and the places of the loads and supports between them, each
    // summing the loads on the model in list order.
    void walkPlain(const SupportBeamSpan& span)
    {
        // Kept from walk to walk: a model walked plainly may hold any number of loads.
        thread_local std::vector<double> places;
        places.resize(static_cast<std::size_t>(m_count) + 2);
        const int placeCount = modelPlaces(span, m_count, m_positions, places.data());
        int next = 0;
        double previous = HUGE_VAL;
        double x = 0.0;
        for (int step = 0; step < kMaxSectionsPerModel && x <= span.total + kTolerance; ++step, x += kMemberForceStep) {
            const double xs = sectionOf(span, x);
            for (; next < placeCount && !walkedBefore(span, xs, places[next]); ++next) {
                if (!nearPlace(previous, places[next]) && !nearPlace(xs, places[next]))
                    examinePlain(span, places[next]);
            }
            examinePlain(span, xs);
            previous = xs;
        }
        for (; next < placeCount; ++next) {
            if (!nearPlace(previous, places[next]))
                examinePlain(span, places[next]);
        }
        writeOutputs(span);
    }

    // The same sections with the same result, bit for bit, skipping work.
    // Between two places where some load's formula changes branch (a load, a
    // support, a model end) each load's moment is linear in the section and
    // its shear constant, so the sum over a run of sections is bounded by its
    // values at the two ends (moments: plus the rounding of an evaluation).
    // Runs are taken in walk order: a run whose bound cannot beat the extreme
    // is skipped; a run whose last section beats everything before it takes
    // that section; otherwise its first section is evaluated and the rest
    // halved. Sections next to a branch change are evaluated one by one.
    void walkFast(const SupportBeamModelPlan& plan)
    {
        const SupportBeamSpan& span = plan.span;
        if (!prepareFast(plan)) {
            walkPlain(span);
            return;
        }
        if (m_fastCount == 0)
            return;  // every sum is 0, which never exceeds the extreme
        for (int k = 0; k < m_scratch.setCount; ++k)
            m_scratch.known[m_scratch.set[k]] = 0;
        m_scratch.cover(m_sectionCount);
        m_scratch.setCount = 0;

        // The places between the grid's sections lie in the bands, each
        // taken before the grid section that follows it in walk order.
        int extra = 0;
        const auto extrasBefore = [&](int section) {
            for (; extra < plan.extraCount && plan.extraBefore[extra] <= section; ++extra)
                examinePlace(span, plan.extras[extra]);
        };
        int next = 0;
        for (int b = 0; b < plan.bandCount; ++b) {
            if (plan.bandStart[b] > next) {
                extrasBefore(next);
                visit(span, next, plan.bandStart[b] - 1);
            }
            for (int i = std::max(next, plan.bandStart[b]); i < plan.bandEnd[b]; ++i) {
                extrasBefore(i);
                examine(span, i);
            }
            next = std::max(next, plan.bandEnd[b]);
        }
        if (next < m_sectionCount) {
            extrasBefore(next);
            visit(span, next, m_sectionCount - 1);
        }
        extrasBefore(m_sectionCount);
        writeFastOutputs(span);
    }

private:
    void examinePlain(const SupportBeamSpan& span, double xs)
    {
        double sum = 0.0;
        int contributing = 0;
        for (int k = 0; k < m_count; ++k) {
            const double p = m_positions[k];
            if (!spanHolds(span, p))
                continue;
            sum += supportBeamForce(span.model, span.effect, m_values[k], loadPlace(span, p), span.m1, span.m2, xs);
            ++contributing;
        }
        if (std::fabs(sum) > std::fabs(m_extreme) + kTolerance)
            record(span, sum, xs, contributing);
    }

    void examinePeak(const SupportBeamSpan& span, double xs, double* peaks) const
    {
        double sum = 0.0;
        for (int k = 0; k < m_count; ++k) {
            const double p = m_positions[k];
            if (spanHolds(span, p))
                sum += supportBeamForce(span.model, span.effect, m_values[k], loadPlace(span, p), span.m1, span.m2,
                                        xs);
        }
        double& peak = peaks[segmentOfSection(span, xs)];
        peak = std::max(peak, std::fabs(sum));
        // An overhanging beam's moment at its inner pile is the arm's root
        // and the span's end alike.
        if (const int other = spanAtInnerPile(span, xs); other >= 0 && span.effect == 0)
            peaks[other] = std::max(peaks[other], std::fabs(sum));
    }

    // Every section of a model that replaces the extreme lists the same loads
    // in the same slots, so only the last one's forces are worked out, when
    // the model is done: the lists are those the walk leaves either way.
    void record(const SupportBeamSpan& span, double sum, double xs, int contributing)
    {
        m_extreme = sum;
        m_element = span.element;
        m_loadCount = contributing;
        m_section = xs;
        m_outputsDue = true;
    }

    void writeOutputs(const SupportBeamSpan& span)
    {
        if (!m_outputsDue)
            return;
        m_outputsDue = false;
        const double xs = m_section;
        const int contributing = m_loadCount;
        int slot = 0;
        for (int k = 0; k < m_count; ++k) {
            const double p = m_positions[k];
            if (!spanHolds(span, p))
                continue;
            const double a = loadPlace(span, p);
            const int out = span.fromFarEnd ? contributing - 1 - slot : slot;
            m_outPositions[out] = a;
            m_outValues[out] = m_values[k];
            m_outForces[out] = supportBeamForce(span.model, span.effect, m_values[k], a, span.m1, span.m2, xs);
            ++slot;
        }
    }

    // writeOutputs for a model walked fast: its loads are the plan's, in list
    // order with their places, and their forces those its sums add.
    void writeFastOutputs(const SupportBeamSpan& span)
    {
        if (!m_outputsDue)
            return;
        m_outputsDue = false;
        const double xs = m_section;
        const bool moment = span.effect == 0;
        for (int j = 0; j < m_fastCount; ++j) {
            const int out = span.fromFarEnd ? m_fastCount - 1 - j : j;
            m_outPositions[out] = m_fastPlaces[j];
            m_outValues[out] = m_fastValues[j];
            m_outForces[out] = fastForce(span, j, moment, xs);
        }
    }

    // Load j's force at section xs of a model walked fast.
    double fastForce(const SupportBeamSpan& span, int j, bool moment, double xs) const
    {
        if (m_overhang)
            return overhangPointForce(m_points[j], moment, m_d, m_e, xs);
        switch (span.model) {
        case SupportBeamModel::Span:
            return spanPointForce(m_spanPoints[j], moment, span.m1, xs);
        case SupportBeamModel::LeftCantilever:
        case SupportBeamModel::RightCantilever:
            return cantileverPointForce(m_fastValues[j], m_fastPlaces[j], moment, span.m1, xs);
        default:
            return supportBeamForce(span.model, span.effect, m_fastValues[j], m_fastPlaces[j], span.m1, span.m2,
                                    xs);
        }
    }

    // The values of the plan's loads and the rounding margin; false when the
    // model must be walked plainly.
    bool prepareFast(const SupportBeamModelPlan& plan)
    {
        if (!plan.fast)
            return false;
        const SupportBeamSpan& span = plan.span;
        m_sectionCount = plan.sectionCount;
        m_fastCount = plan.loadCount;
        m_fastPlaces = plan.places;
        double magnitude = 0.0;
        for (int j = 0; j < m_fastCount; ++j) {
            const double v = m_values[plan.loads[j]];
            if (!std::isfinite(v))
                return false;
            m_fastValues[j] = v;
            magnitude += std::fabs(v) * plan.scales[j];
        }
        m_overhang = span.model == SupportBeamModel::LeftOverhang || span.model == SupportBeamModel::RightOverhang;
        if (span.model == SupportBeamModel::Span) {
            for (int j = 0; j < m_fastCount; ++j)
                m_spanPoints[j] = spanPoint(m_fastValues[j], m_fastPlaces[j], span.m1);
        }
        if (m_overhang) {
            m_d = span.model == SupportBeamModel::LeftOverhang ? span.m1 : span.m2;
            m_e = span.model == SupportBeamModel::LeftOverhang ? span.m2 : span.m1;
            for (int j = 0; j < m_fastCount; ++j)
                m_points[j] = overhangPoint(m_fastValues[j], m_fastPlaces[j], m_d, m_e);
        }
        // Elsewhere every product a formula forms is below 2 |P| (length + 1);
        // an evaluation rounds each a few times and the sum once per load.
        // The factor 1e-12 is some 10^4 times the unit roundoff. Shears are
        // constant between branch places and repeat bit for bit.
        if (span.effect != 0)
            m_margin = 0.0;
        else if (span.model == SupportBeamModel::Span)
            m_margin = kSpanMomentRounding * (m_fastCount + 2) * magnitude;
        else
            m_margin = 1e-12 * (m_fastCount + 4) * 2.0 * magnitude * (span.total + span.farArm + 1.0);
        return std::isfinite(m_margin);
    }

    // The sum of the loads' forces at section xs, as the plain walk adds them.
    double sumAtPlace(const SupportBeamSpan& span, double xs) const
    {
        double sum = 0.0;
        const bool moment = span.effect == 0;
        if (m_overhang) {
            for (int k = 0; k < m_fastCount; ++k)
                sum += overhangPointForce(m_points[k], moment, m_d, m_e, xs);
        } else if (span.model == SupportBeamModel::Span) {
            for (int k = 0; k < m_fastCount; ++k)
                sum += spanPointForce(m_spanPoints[k], moment, span.m1, xs);
        } else if (span.model == SupportBeamModel::LeftCantilever ||
                   span.model == SupportBeamModel::RightCantilever) {
            for (int k = 0; k < m_fastCount; ++k)
                sum += cantileverPointForce(m_fastValues[k], m_fastPlaces[k], moment, span.m1, xs);
        } else {
            for (int k = 0; k < m_fastCount; ++k)
                sum += supportBeamForce(span.model, span.effect, m_fastValues[k], m_fastPlaces[k], span.m1,
                                        span.m2, xs);
        }
        return sum;
    }

    double sumAt(const SupportBeamSpan& span, int i)
    {
        if (!m_scratch.known[i]) {
            m_scratch.sums[i] = sumAtPlace(span, sectionOf(span, m_table[i]));
            m_scratch.known[i] = 1;
            m_scratch.set[m_scratch.setCount++] = i;
        }
        return m_scratch.sums[i];
    }

    void examinePlace(const SupportBeamSpan& span, double xs)
    {
        const double sum = sumAtPlace(span, xs);
        if (std::fabs(sum) > std::fabs(m_extreme) + kTolerance)
            record(span, sum, xs, m_fastCount);
    }

    void examine(const SupportBeamSpan& span, int i)
    {
        const double sum = sumAt(span, i);
        if (std::fabs(sum) > std::fabs(m_extreme) + kTolerance)
            record(span, sum, sectionOf(span, m_table[i]), m_fastCount);
    }

    // Sections first .. last, all between the same two branch places. A
    // section taken twice is harmless: the extreme only grows, so a section
    // cannot replace it a second time.
    void visit(const SupportBeamSpan& span, int first, int last)
    {
        if (last - first < 2) {
            for (int i = first; i <= last; ++i)
                examine(span, i);
            return;
        }
        const double head = std::fabs(sumAt(span, first));
        const double tail = std::fabs(sumAt(span, last));
        const double bound = std::max(head, tail) + 2.0 * m_margin;
        if (!(bound > std::fabs(m_extreme) + kTolerance))
            return;
        if (m_margin == 0.0 && head == tail) {
            // Shears, no larger between equal ends: once the first section
            // is taken or turned away, none after it can exceed it.
            examine(span, first);
            return;
        }
        const double before = std::max(head, std::fabs(sumAt(span, last - 1))) + 2.0 * m_margin;
        if (tail > std::max(std::fabs(m_extreme), before) + kTolerance) {
            record(span, sumAt(span, last), sectionOf(span, m_table[last]), m_fastCount);
            return;
        }
        examine(span, first);
        const int middle = (first + 1 + last) / 2;
        visit(span, first + 1, middle);
        visit(span, middle, last);
    }

    const int m_count;
    const double* const m_values;
    const double* const m_positions;
    int& m_element;
    int& m_loadCount;
    double* const m_outPositions;
    double* const m_outValues;
    double* const m_outForces;
    double& m_section;
    const double* const m_table;
    double m_extreme = 0.0;
    bool m_outputsDue = false;  // the model being walked replaced the extreme

    int m_sectionCount = 0;
    int m_fastCount = 0;
    const double* m_fastPlaces = nullptr;
    double m_fastValues[kFastWalkLoads];  // the first m_fastCount are set
    bool m_overhang = false;              // an overhanging beam: m_points are set
    double m_d = 0.0;
    double m_e = 0.0;
    OverhangPoint m_points[kFastWalkLoads];
    SpanPoint m_spanPoints[kFastWalkLoads];  // a span: set like m_points
    double m_margin = 0.0;
    SupportBeamWalkScratch& m_scratch;
};

// The beam models of the girder-support line in walk order, each handed to
// visit; false (nothing visited) for a line the walk refuses.
template <class Visit>
bool forEachSupportBeamSpan(int method, int effect, int n, const double* elements, Visit visit)
{
    if (elements == nullptr || n < 2 || n > kMaxLineSupports || (effect != 0 && effect != 1))
        return false;

    // Every element and their sum: a damaged file can give elements of
    // opposite sign whose sum looks harmless.
    double lineLength = 0.0;
    for (int i = 0; i <= n; ++i) {
        if (!(std::fabs(elements[i]) <= kMaxSupportBeamLength))
            return false;
        lineLength += elements[i];
    }
    if (!(lineLength <= kMaxSupportBeamLength))
        return false;

    const double* e = elements;
    const double l0 = e[0];
    const double ln = e[n];
    // The girder-support line starts at the first pile when that lies left of
    // the first girder.
    const double origin = g_ShapeData.pilePos[0] <= 0.0 ? g_ShapeData.pilePos[0] : 0.0;

    double elementStart = origin;
    int i = 0;
    while (i <= n) {
        SupportBeamSpan span;
        span.effect = effect;
        int next = i + 1;
        int first = i;   // the model's first element
        if (i == 0) {
            span.m1 = l0;
            if (l0 > 0.0) {
                if (method == 1) {
                    span.model = SupportBeamModel::LeftCantilever;
                } else {
                    span.model = SupportBeamModel::LeftOverhang;
                    span.m2 = e[1];
                    next = 2;
                    if (n == 2 && ln > 0.0)
                        span.farArm = ln;
                }
            }
        } else if (i == n - 1) {
            span.m1 = e[i];
            if (ln > 0.0 && method == 0) {
                span.model = SupportBeamModel::RightOverhang;
                span.m2 = ln;
                next = n + 1;
            } else {
                span.model = SupportBeamModel::Span;
            }
        } else if (i == n) {
            if (ln > 0.0 && method == 0) {
                // The left overhang's beam took the only pile span: the span
                // with both arms is one beam, walked from each end as the
                // overhanging beam of its arm, each with the other arm's
                // loads bending the span (a structure and its mirror image
                // alike).
                span.model = SupportBeamModel::RightOverhang;
                span.m1 = e[n - 1];
                span.m2 = ln;
                span.farArm = l0;
                first = n - 1;
            } else if (ln > 0.0) {
                span.model = SupportBeamModel::RightCantilever;
                span.m1 = ln;
            }
        } else {
            span.model = SupportBeamModel::Span;
            span.m1 = e[i];
        }

        span.start = elementStart;
        for (int k = first; k < i; ++k)
            span.start -= e[k];
        for (int k = i; k < next && k <= n; ++k)
            elementStart += e[k];
        span.element = span.model == SupportBeamModel::RightOverhang ? first + 1 : first;
        i = next;

        span.total = span.m1 + span.m2;
        if (span.model == SupportBeamModel::None || !(span.total > kTolerance) || !std::isfinite(span.total))
            continue;
        span.end = span.start + span.total;
        span.fromFarEnd = measuredFromFarEnd(span.model);
        visit(span);
    }
    return true;
}

// The plans of the last line CalcSupportBeamMaxForce walked: a sweep walks
// the same line with its loads in the same places again and again, and only
// their values change. A plan reads the line, the loads' places and where
// the line starts (the first pile).
struct KeptSupportBeamPlans {
    bool held = false;
    bool walked = false;   // false: the line is refused
    int method = 0, effect = 0, n = 0, count = 0;
    double firstPile = 0.0;
    std::vector<double> elements, positions;
    std::vector<SupportBeamModelPlan> plans;

    bool holds(int m, int fx, int lineSupports, const double* e, int loads, const double* p) const
    {
        return held && e != nullptr && m == method && fx == effect && lineSupports == n && loads == count &&
               std::memcmp(&firstPile, &g_ShapeData.pilePos[0], sizeof firstPile) == 0 &&
               std::memcmp(elements.data(), e, sizeof(double) * elements.size()) == 0 &&
               std::memcmp(positions.data(), p, sizeof(double) * positions.size()) == 0;
    }

    void make(int m, int fx, int lineSupports, const double* e, int loads, const double* p)
    {
        held = false;
        method = m;
        effect = fx;
        n = lineSupports;
        count = loads;
        firstPile = g_ShapeData.pilePos[0];
        // A refused line may have fewer elements than n + 1: nothing more is read.
        const bool lineRead = e != nullptr && lineSupports >= 2 && lineSupports <= kMaxLineSupports;
        elements.assign(e, e + (lineRead ? lineSupports + 1 : 0));
        positions.assign(p, p + loads);
        plans.clear();
        walked = forEachSupportBeamSpan(m, fx, lineSupports, e, [&](const SupportBeamSpan& span) {
            plans.emplace_back();
            planModel(span, loads, p, plans.back());
        });
        held = lineRead;
    }
};

} // namespace

double CalcSupportBeamMaxForce(int method, int effect, int n, const double* elements, int count,
                               const double* values, const double* positions, int& element, int& loadCount,
                               double* outPositions, double* outValues, double* outForces, double& section)
{
    element = 0;
    loadCount = 0;
    section = 0.0;
    if (count <= 0 || values == nullptr || positions == nullptr || outPositions == nullptr ||
        outValues == nullptr || outForces == nullptr)
        return 0.0;

    // Kept from call to call: the walks of one calculation allocate once.
    thread_local SupportBeamWalkScratch scratch;
    // A line per effect: the sweeps ask for the moment and the shear in turn.
    thread_local KeptSupportBeamPlans keptPerEffect[2];
    KeptSupportBeamPlans& kept = keptPerEffect[effect == 1 ? 1 : 0];
    if (!kept.holds(method, effect, n, elements, count, positions))
        kept.make(method, effect, n, elements, count, positions);
    if (!kept.walked)
        return 0.0;
    SupportBeamWalk walk(count, values, positions, element, loadCount, outPositions, outValues, outForces, section,
                         scratch);
    for (const SupportBeamModelPlan& plan : kept.plans)
        walk.walkFast(plan);
    return walk.extreme();
}

double SupportSegmentSelfWeightForce(int effect, int segment, int n, double w, double length)
{
    const bool cantilever = segment == 0 || segment == n;
    if (effect == 0)
        return cantilever ? w * length * length / 2.0 : w * length * length / 8.0;
    return cantilever ? w * length : w * length / 2.0;
}

bool SupportBeamSegmentPeaks(int method, int effect, int n, const double* elements, int count, const double* values,
                             const double* positions, double* peaks)
{
    if (count <= 0 || count > kMaxGirders || values == nullptr || positions == nullptr || peaks == nullptr)
        return false;
    thread_local SupportBeamWalkScratch scratch;
    int element = 0, loadCount = 0;
    double section = 0.0;
    double outPositions[kMaxGirders], outValues[kMaxGirders], outForces[kMaxGirders];
    return forEachSupportBeamSpan(method, effect, n, elements, [&](const SupportBeamSpan& span) {
        SupportBeamWalk walk(count, values, positions, element, loadCount, outPositions, outValues, outForces, section,
                             scratch);
        walk.walkPeaks(span, peaks);
    });
}

void SettleSupportBeamTie(int method, int effect, int n, const double* elements, int count, const double* values,
                          const double* positions, double extreme, int& element, int& loadCount,
                          double* outPositions, double* outValues, double* outForces, double& section,
                          double lightest)
{
    if (!(std::fabs(extreme) > 0.0) || count <= 0 || count > kMaxGirders || elements == nullptr ||
        values == nullptr || positions == nullptr || n < 0 || n > kMaxLineSupports)
        return;
    const auto weight = [&](int segment) {
        return segment >= 0 && segment <= n ? SupportSegmentSelfWeightForce(effect, segment, n, 1.0, elements[segment])
                                            : 0.0;
    };
    // Only a beam whose weight adds more can take over. The heaviest beam
    // that reaches the extreme wins (the first along the line among equals),
    // so the beams are walked heaviest first and the first to reach it ends
    // the search.
    const double own = weight(element);
    struct Candidate {
        SupportBeamSpan span;
        double weight;
    };
    Candidate candidates[kMaxLineSupports + 2];
    int candidateCount = 0;
    forEachSupportBeamSpan(method, effect, n, elements, [&](const SupportBeamSpan& span) {
        const double w = weight(span.element);
        if (w > own && w >= lightest && candidateCount < static_cast<int>(std::size(candidates)))
            candidates[candidateCount++] = {span, w};
    });
    // A few beams: an insertion sort, stable and without a buffer.
    for (int c = 1; c < candidateCount; ++c) {
        const Candidate moved = candidates[c];
        int at = c;
        for (; at > 0 && candidates[at - 1].weight < moved.weight; --at)
            candidates[at] = candidates[at - 1];
        candidates[at] = moved;
    }
    thread_local SupportBeamWalkScratch scratch;
    SupportBeamModelPlan plan;
    for (int c = 0; c < candidateCount; ++c) {
        int spanElement = 0;
        int spanLoads = 0;
        double spanSection = 0.0;
        double spanPositions[kMaxGirders];
        double spanValues[kMaxGirders];
        double spanForces[kMaxGirders];
        SupportBeamWalk walk(count, values, positions, spanElement, spanLoads, spanPositions, spanValues, spanForces,
                             spanSection, scratch);
        planModel(candidates[c].span, count, positions, plan);
        walk.walkFast(plan);
        if (!(std::fabs(walk.extreme()) + kTolerance >= std::fabs(extreme)))
            continue;
        element = spanElement;
        loadCount = spanLoads;
        section = spanSection;
        const int listed = std::clamp(spanLoads, 0, count);
        std::copy(spanPositions, spanPositions + listed, outPositions);
        std::copy(spanValues, spanValues + listed, outValues);
        std::copy(spanForces, spanForces + listed, outForces);
        return;
    }
}

bool ForEachSupportBeamSpan(int method, int effect, int n, const double* elements,
                            const std::function<void(const SupportBeamSpan&)>& visit)
{
    return forEachSupportBeamSpan(method, effect, n, elements, visit);
}

int SupportBeamModelPlaces(const SupportBeamSpan& span, int count, const double* positions, double* out)
{
    return modelPlaces(span, count, positions, out);
}

void PlanSupportBeamModel(const SupportBeamSpan& span, int count, const double* positions,
                          SupportBeamModelPlan& plan)
{
    planModel(span, count, positions, plan);
}

double SupportBeamUnitForce(const SupportBeamSpan& span, double a, double xs)
{
    return supportBeamForce(span.model, span.effect, 1.0, a, span.m1, span.m2, xs);
}

double SupportBeamForce(const SupportBeamSpan& span, double p, double a, double xs)
{
    return supportBeamForce(span.model, span.effect, p, a, span.m1, span.m2, xs);
}

bool SupportBeamLoadIsIdle(const SupportBeamSpan& span, double a)
{
    switch (span.model) {
    case SupportBeamModel::Span:
        return standsOnSpanEnd(a, span.m1);
    case SupportBeamModel::LeftOverhang:
        return standsOnOverhangBeamSupport(a, span.m1, span.m2);
    case SupportBeamModel::RightOverhang:
        return standsOnOverhangBeamSupport(a, span.m2, span.m1);
    default:
        return false;
    }
}

// A cantilever's point formulas are P times a factor of the places alone
// (-P (x - a), -P, or 0), so P times the unit load's force is that force bit
// for bit; on an overhanging beam so are the sections on the overhang, where
// a load on it acts as on a cantilever and a load in the span gives 0.
bool SupportBeamForceIsScaled(const SupportBeamSpan& span, double xs)
{
    switch (span.model) {
    case SupportBeamModel::LeftCantilever:
    case SupportBeamModel::RightCantilever:
        return true;
    case SupportBeamModel::LeftOverhang:
        return IsWithinClosed(0.0, xs, span.m1) != 0;
    case SupportBeamModel::RightOverhang:
        return IsWithinClosed(0.0, xs, span.m2) != 0;
    default:
        return false;
    }
}

double SupportBeamLoadPlace(const SupportBeamSpan& span, double p) { return loadPlace(span, p); }

bool SupportBeamSpanHolds(const SupportBeamSpan& span, double p) { return spanHolds(span, p); }

double SupportBeamSection(const SupportBeamSpan& span, double x) { return sectionOf(span, x); }

double WalkSupportBeamPlans(const SupportBeamModelPlan* plans, int planCount, int count, const double* values,
                            const double* positions, int& element, int& loadCount, double* outPositions,
                            double* outValues, double* outForces, double& section, SupportBeamWalkScratch& scratch,
                            const double* planBounds)
{
    SupportBeamWalk walk(count, values, positions, element, loadCount, outPositions, outValues, outForces, section,
                         scratch);
    for (int k = 0; k < planCount; ++k) {
        // A model none of whose sums can exceed the extreme so far by the
        // tolerance replaces nothing: the extreme only grows along its walk.
        if (planBounds != nullptr && planBounds[k] <= std::fabs(walk.extreme()) + kTolerance)
            continue;
        walk.walkFast(plans[k]);
    }
    return walk.extreme();
}
