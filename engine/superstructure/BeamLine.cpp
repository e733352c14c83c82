#include "engine/superstructure/BeamLine.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <cmath>

namespace {

constexpr double kEps = 1e-10;
// A segment list holds n + 1 lengths.
constexpr int kMaxLineSupports = kSegmentListCapacity - 1;
// Gap between the closed end of one span and the start of the next, so that a
// load on a support is counted once, by the span on its left.
constexpr double kSupportGap = 1e-9;
// A section list ends 0.00001 short of a segment end and a load end is listed
// 0.00001 past itself: the formulas jump there.
constexpr double kSectionOffset = 0.00001;
// Bound of the section walk per beam model (10 km at 5 mm): a length read from
// a file must not make it endless.
constexpr int kMaxSectionsPerModel = 2000000;

struct LineLoad {
    double x = 0.0;
    double length = 0.0;
    double qa = 0.0;
    double qb = 0.0;
};

bool clip(const LineLoad& in, double a, double b, LineLoad& out)
{
    return ClipLoadToSegment(in.x, in.length, in.x + in.length, in.qa, in.qb, a, b, out.x, out.length, out.qa,
                             out.qb) == 1;
}

void shift(LineLoad& l, double origin) { ShiftToSegmentStart(origin, l.x); }

// Turns a model end for end; a distributed load's intensities swap ends too.
void mirror(LineLoad& l, double modelLength)
{
    l.x = modelLength - (l.x + l.length);
    if (l.length >= kEps) {
        const double t = l.qa;
        l.qa = l.qb;
        l.qb = t;
    }
}

double leftReaction(const LineLoad& l, double span)
{
    double ra = 0.0, rb = 0.0;
    SimpleBeamReactions(l.qa, l.qb, l.x, l.length, span, ra, rb);
    return ra;
}

double rightReaction(const LineLoad& l, double span)
{
    double ra = 0.0, rb = 0.0;
    SimpleBeamReactions(l.qa, l.qb, l.x, l.length, span, ra, rb);
    return rb;
}

// R1 (next to the overhang) or R2 (far support) of an overhang d and span e.
double overhangReaction(const LineLoad& l, double d, double e, bool nearSupport)
{
    double r1 = 0.0, r2 = 0.0;
    OverhangBeamReactions(l.x, l.length, l.qa, l.qb, d, e, r1, r2);
    return nearSupport ? r1 : r2;
}

double resultant(const LineLoad& l) { return LoadResultant(l.qa, l.qb, l.length); }

int chooseSupportCase(int method, int j, int n, const double* e)
{
    const double l0 = e[0];
    const double ln = e[n];
    if (j == 0) {
        if (l0 > 0.0 && method == 1)
            return 2;
        if (l0 > 0.0)
            return 4;
        if (n == 2 && e[2] > 0.0 && method == 0)
            return 3;
        return 1;
    }
    if (j == n - 1) {
        if (ln > 0.0 && ln > l0 && method == 1)
            return 12;
        if (ln > 0.0 && ln > l0)
            return 6;
        if (l0 > 0.0 && j == 2 && method == 0)
            return 7;
        return 11;
    }
    if (l0 > 0.0 && j == 1 && method == 0 && ln > 0.0 && n == 3)
        return 9;
    if (l0 > 0.0 && j == 1 && method == 0)
        return 8;
    if (ln > 0.0 && j == n - 2 && method == 0)
        return 10;
    return 5;
}

// Model of the girder-support beam walked by CalcSupportBeamMaxForce.
enum class SupportBeamModel { None, LeftCantilever, LeftOverhang, RightOverhang, Span, RightCantilever };

double supportBeamForce(SupportBeamModel model, int effect, double p, double a, double m1, double m2, double x)
{
    const bool moment = effect == 0;
    switch (model) {
    case SupportBeamModel::LeftCantilever:
    case SupportBeamModel::RightCantilever:
        return moment ? CantileverMomentPoint(p, a, m1, x) : CantileverShearPoint(p, a, m1, x, 0);
    case SupportBeamModel::LeftOverhang:
        return moment ? OverhangBeamMomentPoint(p, a, m1, m2, x) : OverhangBeamShearPoint(p, a, m1, m2, x, 0);
    case SupportBeamModel::RightOverhang:
        return moment ? OverhangBeamMomentPoint(p, a, m2, m1, x) : OverhangBeamShearPoint(p, a, m2, m1, x, 0);
    case SupportBeamModel::Span:
        return moment ? SimpleBeamMomentPoint(p, a, m1, x) : SimpleBeamShearPoint(p, a, m1, x, 0);
    case SupportBeamModel::None:
        break;
    }
    return 0.0;
}

bool measuredFromFarEnd(SupportBeamModel model)
{
    return model == SupportBeamModel::RightOverhang || model == SupportBeamModel::RightCantilever;
}

} // namespace

int ClipLoadToSegment(double x, double length, double xEnd, double qa, double qb, double segStart,
                      double segEnd, double& xOut, double& lengthOut, double& qaOut, double& qbOut)
{
    const double a = segStart;
    const double b = segEnd;
    // A distributed load must overlap with width.
    if (length > kEps && !(a + kEps <= xEnd && x + kEps <= b))
        return 0;
    if (xEnd + kEps < a || b < x - kEps)
        return 0;

    const bool distributed = length > kEps;
    auto intensityAt = [&](double t) { return distributed ? InterpolateAbs(x, qa, xEnd, qb, t) : 0.0; };

    if (x > a - kEps && b > xEnd - kEps) {
        xOut = x;
        lengthOut = length;
        qaOut = qa;
        qbOut = qb;
    } else if (x + kEps <= a && xEnd < b - kEps) {
        xOut = a;
        lengthOut = xEnd - a;
        qaOut = intensityAt(a);
        qbOut = qb;
    } else if (x <= a + kEps) {
        xOut = a;
        lengthOut = b - a;
        qaOut = intensityAt(a);
        qbOut = intensityAt(b);
    } else {
        xOut = x;
        lengthOut = b - x;
        qaOut = qa;
        qbOut = intensityAt(b);
    }
    return 1;
}

void ShiftToSegmentStart(double origin, double& x)
{
    x -= origin;
    if (!(x > 0.0))
        x = 0.0;
}

double CalcSupportReactionParts(int method, int j, int n, const double* elements, double x, double length,
                                double qa, double qb, double& xOut, double& lengthOut, double& qaOut,
                                double& qbOut, double& reaction, int& supportCase)
{
    xOut = 0.0;
    lengthOut = 0.0;
    qaOut = 0.0;
    qbOut = 0.0;
    reaction = 0.0;
    supportCase = 0;
    if (elements == nullptr || n < 2 || n > kMaxLineSupports || j < 0 || j >= n)
        return 0.0;

    const double* e = elements;
    const double l0 = e[0];
    const double ln = e[n];
    const double u = j == 0 ? e[1] : e[j];
    const double v = e[j + 1];
    double s = 0.0;  // start of element j
    for (int k = 0; k < j; ++k)
        s += e[k];

    const LineLoad load{x, length, qa, qb};
    const int kase = chooseSupportCase(method, j, n, e);
    double r = 0.0;
    double modelStart = s;
    double modelEnd = s + u;
    LineLoad part;
    switch (kase) {
    case 1:
        modelStart = 0.0;
        modelEnd = u;
        if (clip(load, 0.0, u, part))
            r += leftReaction(part, u);
        break;
    case 2:
        modelStart = 0.0;
        modelEnd = l0 + u;
        if (clip(load, 0.0, l0, part))
            r += resultant(part);
        if (clip(load, l0 + kSupportGap, l0 + u, part)) {
            part.x -= l0;
            r += leftReaction(part, u);
        }
        break;
    case 3:
        modelStart = 0.0;
        modelEnd = u + ln;
        if (clip(load, 0.0, u + ln, part)) {
            mirror(part, u + ln);
            r += overhangReaction(part, ln, u, false);
        }
        break;
    case 4:
        modelStart = 0.0;
        modelEnd = l0 + u;
        if (clip(load, 0.0, l0 + u, part))
            r += overhangReaction(part, l0, u, true);
        break;
    case 5:
        modelEnd = s + u + v;
        if (clip(load, s, s + u, part)) {
            shift(part, s);
            r += rightReaction(part, u);
        }
        if (clip(load, s + u + kSupportGap, s + u + v, part)) {
            shift(part, s + u);
            r += leftReaction(part, v);
        }
        break;
    case 6:
        modelEnd = s + u + ln;
        if (clip(load, s, s + u + ln, part)) {
            shift(part, s);
            mirror(part, u + ln);
            r += overhangReaction(part, ln, u, true);
        }
        break;
    case 7:
        // The left overhang belongs to the first span's overhanging beam; the
        // last span of this line is a simple beam like case 11. (Treating it
        // as an overhanging beam with an overhang of the left overhang's
        // length would reach past the end of the line and turn a load next to
        // the inner support into a negative reaction here.)
    case 11:
        modelEnd = s + u;
        if (clip(load, s, s + u, part)) {
            shift(part, s);
            r += rightReaction(part, u);
        }
        break;
    case 8:
    case 9: {
        const double rightEnd = kase == 9 ? l0 + u + v + ln : l0 + u + v;
        modelStart = 0.0;
        modelEnd = rightEnd;
        if (clip(load, 0.0, l0 + u, part))
            r += overhangReaction(part, l0, u, false);
        if (clip(load, l0 + u + kSupportGap, rightEnd, part)) {
            shift(part, l0 + u);
            if (kase == 9) {
                mirror(part, v + ln);
                r += overhangReaction(part, ln, v, false);
            } else {
                r += leftReaction(part, v);
            }
        }
        break;
    }
    case 10:
        modelEnd = s + u + v + ln;
        if (clip(load, s, s + u, part)) {
            shift(part, s);
            r += rightReaction(part, u);
        }
        if (clip(load, s + u + kSupportGap, s + u + v + ln, part)) {
            shift(part, s + u);
            mirror(part, v + ln);
            r += overhangReaction(part, ln, v, false);
        }
        break;
    case 12:
        modelEnd = s + u + ln;
        if (clip(load, s, s + u + kSupportGap, part)) {
            part.x -= s;
            r += rightReaction(part, u);
        }
        if (clip(load, s + u + kSupportGap, s + u + ln, part))
            r += resultant(part);
        break;
    default:
        break;
    }

    if (clip(load, modelStart, modelEnd, part)) {
        shift(part, modelStart);
        xOut = part.x;
        lengthOut = part.length;
        qaOut = part.qa;
        qbOut = part.qb;
    }
    reaction = r;
    supportCase = kase;
    return r;
}

double CalcSupportReaction(int method, int j, int n, const double* elements, double x, double length, double qa,
                           double qb, double& xOut, double& lengthOut, double& qaOut, double& qbOut,
                           double& reaction)
{
    int supportCase = 0;
    return CalcSupportReactionParts(method, j, n, elements, x, length, qa, qb, xOut, lengthOut, qaOut, qbOut,
                                    reaction, supportCase);
}

double CalcSupportBeamMaxForce(int method, int effect, int n, const double* elements, int count,
                               const double* values, const double* positions, int& element, int& loadCount,
                               double* outPositions, double* outValues, double* outForces, double& section)
{
    element = 0;
    loadCount = 0;
    section = 0.0;
    if (elements == nullptr || n < 2 || n > kMaxLineSupports || (effect != 0 && effect != 1) || count <= 0)
        return 0.0;
    if (values == nullptr || positions == nullptr || outPositions == nullptr || outValues == nullptr ||
        outForces == nullptr)
        return 0.0;

    const double* e = elements;
    const double l0 = e[0];
    const double ln = e[n];
    // The girder-support line starts at the first pile when that lies left of
    // the first girder.
    const double origin = g_ShapeData.pilePos[0] <= 0.0 ? g_ShapeData.pilePos[0] : 0.0;

    double extreme = 0.0;
    double elementStart = origin;
    int i = 0;
    while (i <= n) {
        SupportBeamModel model = SupportBeamModel::None;
        double m1 = 0.0;
        double m2 = 0.0;
        int next = i + 1;
        if (i == 0) {
            m1 = l0;
            if (l0 > 0.0) {
                if (method == 1) {
                    model = SupportBeamModel::LeftCantilever;
                } else {
                    model = SupportBeamModel::LeftOverhang;
                    m2 = e[1];
                    next = 2;
                }
            }
        } else if (i == n - 1) {
            m1 = e[i];
            if (ln > 0.0 && method == 0) {
                model = SupportBeamModel::RightOverhang;
                m2 = ln;
                next = n + 1;
            } else {
                model = SupportBeamModel::Span;
            }
        } else if (i == n) {
            if (ln > 0.0) {
                model = SupportBeamModel::RightCantilever;
                m1 = ln;
            }
        } else {
            model = SupportBeamModel::Span;
            m1 = e[i];
        }

        const double start = elementStart;
        for (int k = i; k < next && k <= n; ++k)
            elementStart += e[k];
        const int index = i;
        i = next;

        const double total = m1 + m2;
        if (model == SupportBeamModel::None || !(total > kEps) || !std::isfinite(total))
            continue;
        const double end = start + total;
        const bool fromFarEnd = measuredFromFarEnd(model);

        double x = 0.0;
        for (int step = 0; step < kMaxSectionsPerModel && x <= total + kEps; ++step, x += kMemberForceStep) {
            const double xs = model == SupportBeamModel::RightOverhang  ? total - x
                              : model == SupportBeamModel::RightCantilever ? m1 - x
                                                                           : x;
            double sum = 0.0;
            int contributing = 0;
            for (int k = 0; k < count; ++k) {
                const double p = positions[k];
                if (!IsWithinClosed(start, p, end))
                    continue;
                const double a = fromFarEnd ? end - p : p - start;
                sum += supportBeamForce(model, effect, values[k], a, m1, m2, xs);
                ++contributing;
            }
            if (!(std::fabs(sum) > std::fabs(extreme) + kEps))
                continue;

            // A new extreme: record it with the loads that make it up.
            extreme = sum;
            element = model == SupportBeamModel::RightOverhang ? index + 1 : index;
            loadCount = contributing;
            section = xs;
            int slot = 0;
            for (int k = 0; k < count; ++k) {
                const double p = positions[k];
                if (!IsWithinClosed(start, p, end))
                    continue;
                const double a = fromFarEnd ? end - p : p - start;
                const int out = fromFarEnd ? contributing - 1 - slot : slot;
                outPositions[out] = a;
                outValues[out] = values[k];
                outForces[out] = supportBeamForce(model, effect, values[k], a, m1, m2, xs);
                ++slot;
            }
        }
    }
    return extreme;
}

bool BuildSectionPositions(double length, int count, const double* loadStarts, const double* loadLengths,
                           double* out)
{
    if (out == nullptr || count < 0 || count > kMaxSectionLoads)
        return false;
    if (count > 0 && (loadStarts == nullptr || loadLengths == nullptr))
        return false;

    const int divisions = 57 - 2 * count;
    int m = 0;
    out[m++] = 0.0;
    out[m++] = kEps;
    for (int i = 1; i < divisions; ++i)
        out[m++] = i * length / divisions;
    out[m++] = length - kSectionOffset;
    out[m++] = length;

    // A position already listed twice adds nothing.
    for (int j = 0; j < count; ++j) {
        const double start = loadStarts[j];
        if (CountValue(out, start, m) < 2)
            out[m++] = start;
        const double pastEnd = start + loadLengths[j] + kSectionOffset;
        if (CountValue(out, pastEnd, m) < 2)
            out[m++] = pastEnd;
    }
    // Positions not taken repeat the segment end, so every entry is defined.
    while (m < kSectionPositionCount)
        out[m++] = length;
    BubbleSortDoubles(out, kSectionPositionCount, 1);
    return true;
}
