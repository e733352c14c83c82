#include "engine/superstructure/BeamLine.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLineParts.h"
#include "engine/superstructure/NumericUtils.h"

#include <cmath>

using beam_line::kMaxLineSupports;

namespace {

// Gap between the closed end of one span and the start of the next, so that a
// load on a support is counted once, by the span on its left.
constexpr double kSupportGap = 1e-9;

struct LineLoad {
    double x = 0.0;
    double length = 0.0;
    double qa = 0.0;
    double qb = 0.0;
};

[[gnu::always_inline]] inline bool clip(const LineLoad& in, double a, double b, LineLoad& out)
{
    return beam_line::clipToSegment(in.x, in.length, in.x + in.length, in.qa, in.qb, a, b, out.x, out.length, out.qa,
                             out.qb) == 1;
}

// A load's start measured from the segment's start; one before it starts at 0.
[[gnu::always_inline]] inline void shift(LineLoad& l, double origin)
{
    l.x -= origin;
    if (!(l.x > 0.0))
        l.x = 0.0;
}

// Turns a model end for end; a distributed load's intensities swap ends too.
[[gnu::always_inline]] inline void mirror(LineLoad& l, double modelLength)
{
    l.x = modelLength - (l.x + l.length);
    if (l.length >= kTolerance) {
        const double t = l.qa;
        l.qa = l.qb;
        l.qb = t;
    }
}

[[gnu::always_inline]] inline double leftReaction(const LineLoad& l, double span)
{
    return SimpleBeamReactionsOf(l.qa, l.qb, l.x, l.length, span).first;
}

[[gnu::always_inline]] inline double rightReaction(const LineLoad& l, double span)
{
    return SimpleBeamReactionsOf(l.qa, l.qb, l.x, l.length, span).second;
}

// R1 (next to the overhang) or R2 (far support) of an overhang d and span e.
[[gnu::always_inline]] inline double overhangReaction(const LineLoad& l, double d, double e, bool nearSupport)
{
    const BeamReactions r = OverhangBeamReactionsOf(l.x, l.length, l.qa, l.qb, d, e);
    return nearSupport ? r.first : r.second;
}

[[gnu::always_inline]] inline double resultant(const LineLoad& l) { return LoadResultant(l.qa, l.qb, l.length); }

inline int chooseSupportCase(int method, int j, int n, const double* e)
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
        // The right overhang counts whatever the left one: a load on it
        // reaches the last support as a load on the left one reaches the
        // first.
        if (ln > 0.0 && method == 1)
            return 12;
        if (ln > 0.0)
            return 6;
        // One span with a left overhang: the far support of that overhanging
        // beam, as case 3 is the far support of one with a right overhang.
        if (l0 > 0.0 && n == 2 && method == 0)
            return 13;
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

} // namespace

namespace {

// The beam model support j of the line is worked out on: [start, end] in line
// coordinates; s is the start of element j.
inline void supportModelRange(int kase, double s, double u, double v, double l0, double ln, double& start, double& end)
{
    start = s;
    end = s + u;
    switch (kase) {
    case 1:
        start = 0.0;
        end = u;
        break;
    case 2:
    case 4:
    case 13:
        start = 0.0;
        end = l0 + u;
        break;
    case 3:
        start = 0.0;
        end = u + ln;
        break;
    case 5:
        end = s + u + v;
        break;
    case 6:
    case 12:
        end = s + u + ln;
        break;
    case 8:
        start = 0.0;
        end = l0 + u + v;
        break;
    case 9:
        start = 0.0;
        end = l0 + u + v + ln;
        break;
    case 10:
        end = s + u + v + ln;
        break;
    default:
        break;
    }
}

} // namespace

bool SupportReactionReach(int method, int j, int n, const double* elements, double& from, double& to)
{
    if (elements == nullptr || n < 2 || n > kMaxLineSupports || j < 0 || j >= n)
        return false;
    const double* e = elements;
    double s = 0.0;
    for (int k = 0; k < j; ++k)
        s += e[k];
    supportModelRange(chooseSupportCase(method, j, n, e), s, j == 0 ? e[1] : e[j], e[j + 1], e[0], e[n], from,
                      to);
    return std::isfinite(from) && std::isfinite(to);
}

namespace {

// The part of a load on the beam right of a support, which starts the gap
// after it: a point load in the gap that the beam on the left did not take
// (one a sum of trial steps puts a hair past the support) is on the right
// one's start, not lost between the two.
[[gnu::always_inline]] inline bool clipRightOfSupport(const LineLoad& load, bool takenLeft, double support, double end,
                                                      LineLoad& out)
{
    if (clip(load, support + kSupportGap, end, out))
        return true;
    if (takenLeft || load.length >= kTolerance || !(load.x > support && load.x < support + kSupportGap))
        return false;
    out = load;
    return true;
}

// The reaction on support j of the loads in the beam model of its support
// case: s is where element j starts, u and v the elements either side of
// the support, l0 and ln the overhangs.
double caseReaction(int kase, double x, double length, double qa, double qb, double s, double u, double v,
                    double l0, double ln) {
    // The load and its parts stay in registers: every helper is inlined.
    const LineLoad load{x, length, qa, qb};
    double r = 0.0;
    LineLoad part;
    switch (kase) {
    case 1:
        if (clip(load, 0.0, u, part))
            r += leftReaction(part, u);
        break;
    case 2: {
        const bool left = clip(load, 0.0, l0, part);
        if (left)
            r += resultant(part);
        if (clipRightOfSupport(load, left, l0, l0 + u, part)) {
            part.x -= l0;
            r += leftReaction(part, u);
        }
        break;
    }
    case 3:
        if (clip(load, 0.0, u + ln, part)) {
            mirror(part, u + ln);
            r += overhangReaction(part, ln, u, false);
        }
        break;
    case 4:
        if (clip(load, 0.0, l0 + u, part))
            r += overhangReaction(part, l0, u, true);
        break;
    case 5: {
        const bool left = clip(load, s, s + u, part);
        if (left) {
            shift(part, s);
            r += rightReaction(part, u);
        }
        if (clipRightOfSupport(load, left, s + u, s + u + v, part)) {
            shift(part, s + u);
            r += leftReaction(part, v);
        }
        break;
    }
    case 6:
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
        if (clip(load, s, s + u, part)) {
            shift(part, s);
            r += rightReaction(part, u);
        }
        break;
    case 8:
    case 9: {
        const double rightEnd = kase == 9 ? l0 + u + v + ln : l0 + u + v;
        const bool left = clip(load, 0.0, l0 + u, part);
        if (left)
            r += overhangReaction(part, l0, u, false);
        if (clipRightOfSupport(load, left, l0 + u, rightEnd, part)) {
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
    case 10: {
        const bool left = clip(load, s, s + u, part);
        if (left) {
            shift(part, s);
            r += rightReaction(part, u);
        }
        if (clipRightOfSupport(load, left, s + u, s + u + v + ln, part)) {
            shift(part, s + u);
            mirror(part, v + ln);
            r += overhangReaction(part, ln, v, false);
        }
        break;
    }
    case 13:
        if (clip(load, 0.0, l0 + u, part))
            r += overhangReaction(part, l0, u, false);
        break;
    case 12: {
        // The span closes at the support and the cantilever starts after the
        // gap, as case 2 the other way round: a load on the gap's far end is
        // counted once, by the cantilever.
        const bool left = clip(load, s, s + u, part);
        if (left) {
            part.x -= s;
            r += rightReaction(part, u);
        }
        if (clipRightOfSupport(load, left, s + u, s + u + ln, part))
            r += resultant(part);
        break;
    }
    default:
        break;
    }
    return r;
}

} // namespace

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
    const SupportReactionModel m = PrepareSupportReaction(method, j, n, elements);
    if (m.supportCase == 0)
        return 0.0;
    const double r = SupportReactionOf(m, x, length, qa, qb);
    SupportReactionClip(m, x, length, qa, qb, xOut, lengthOut, qaOut, qbOut);
    reaction = r;
    supportCase = m.supportCase;
    return r;
}

SupportReactionModel PrepareSupportReaction(int method, int j, int n, const double* elements)
{
    SupportReactionModel m;
    if (elements == nullptr || n < 2 || n > kMaxLineSupports || j < 0 || j >= n)
        return m;
    const double* e = elements;
    m.l0 = e[0];
    m.ln = e[n];
    m.u = j == 0 ? e[1] : e[j];
    m.v = e[j + 1];
    for (int k = 0; k < j; ++k)  // start of element j
        m.s += e[k];
    m.supportCase = chooseSupportCase(method, j, n, e);
    return m;
}

double SupportReactionOf(const SupportReactionModel& m, double x, double length, double qa, double qb)
{
    if (m.supportCase == 0)
        return 0.0;
    return caseReaction(m.supportCase, x, length, qa, qb, m.s, m.u, m.v, m.l0, m.ln);
}

void SupportReactionClip(const SupportReactionModel& m, double x, double length, double qa, double qb,
                         double& xOut, double& lengthOut, double& qaOut, double& qbOut)
{
    xOut = 0.0;
    lengthOut = 0.0;
    qaOut = 0.0;
    qbOut = 0.0;
    if (m.supportCase == 0)
        return;
    double modelStart = 0.0;
    double modelEnd = 0.0;
    supportModelRange(m.supportCase, m.s, m.u, m.v, m.l0, m.ln, modelStart, modelEnd);
    LineLoad part;
    if (clip(LineLoad{x, length, qa, qb}, modelStart, modelEnd, part)) {
        shift(part, modelStart);
        xOut = part.x;
        lengthOut = part.length;
        qaOut = part.qa;
        qbOut = part.qb;
    }
}

double SupportReactionClippedEnd(const SupportReactionModel& m, double x, double length, double qa, double qb)
{
    double xOut = 0.0, lengthOut = 0.0, qaOut = 0.0, qbOut = 0.0;
    SupportReactionClip(m, x, length, qa, qb, xOut, lengthOut, qaOut, qbOut);
    return qbOut;
}

double CalcSupportReaction(int method, int j, int n, const double* elements, double x, double length, double qa,
                           double qb, double& xOut, double& lengthOut, double& qaOut, double& qbOut,
                           double& reaction)
{
    int supportCase = 0;
    return CalcSupportReactionParts(method, j, n, elements, x, length, qa, qb, xOut, lengthOut, qaOut, qbOut,
                                    reaction, supportCase);
}
