#include "engine/superstructure/BeamFormulas.h"

#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// A load shorter than this is a point; intensities closer than this are equal.

enum class Shape { Point, Uniform, Rising, Falling };
enum class Effect { Moment, Shear };

// A load as at most two shapes over the same extent, each handed to visit
// with its intensity in this order; none for intensities that do not
// compare (NaN). The sums over them start at +0 and add the parts in turn.
// Inlined always: called apart, the sums it adds to live in a frame the
// sanitizers guard, which costs more than the formulas.
template <class Visit>
[[gnu::always_inline]] inline void forEachPart(double q1, double q2, double c, Visit visit)
{
    if (std::fabs(c) < kTolerance) {
        visit(Shape::Point, q1);
    } else if (std::fabs(q1 - q2) < kTolerance) {
        visit(Shape::Uniform, q1);
    } else if (q1 < q2) {
        visit(Shape::Uniform, q1);
        visit(Shape::Rising, q2 - q1);
    } else if (q1 > q2) {
        visit(Shape::Uniform, q2);
        visit(Shape::Falling, q1 - q2);
    }
}

// Resultant and the position it acts at.
struct Resultant {
    double force;
    double at;
};

Resultant resultantOf(Shape shape, double w, double a, double c)
{
    switch (shape) {
    case Shape::Point:
        return {w, a};
    case Shape::Uniform:
        return {w * c, a + c / 2.0};
    case Shape::Rising:
        return {w * c / 2.0, a + 2.0 * c / 3.0};
    case Shape::Falling:
        return {w * c / 2.0, a + c / 3.0};
    }
    return {0.0, a};
}

double cube(double v) { return v * v * v; }

// ---- simple beam ----

void simpleReactions(Shape shape, double w, double a, double c, double L, double& RA, double& RB)
{
    const Resultant r = resultantOf(shape, w, a, c);
    RA = SafeDivide((L - r.at) * r.force, L);
    RB = SafeDivide(r.at * r.force, L);
}

double simpleMoment(Shape shape, double w, double a, double c, double L, double x)
{
    double RA = 0.0;
    double RB = 0.0;
    simpleReactions(shape, w, a, c, L, RA, RB);
    if (shape == Shape::Point) {
        if (0.0 <= x && x <= a)
            return x * RA;
        if (a < x && x <= L)
            return (L - x) * RB;
        return 0.0;
    }
    if (0.0 <= x && x <= a)
        return x * RA;
    if (a <= x && x <= a + c) {
        switch (shape) {
        case Shape::Uniform:
            return x * RA - w * (x - a) * (x - a) / 2.0;
        case Shape::Rising:
            return x * RA - SafeDivide(w * cube(x - a), 6.0 * c);
        case Shape::Falling:
            return (L - x) * RB - SafeDivide(w * cube(a + c - x), 6.0 * c);
        case Shape::Point:
            break;
        }
        return 0.0;
    }
    if (a + c < x && x <= L)
        return (L - x) * RB;
    return 0.0;
}

double simpleShear(Shape shape, double w, double a, double c, double L, double x, int side)
{
    double RA = 0.0;
    double RB = 0.0;
    simpleReactions(shape, w, a, c, L, RA, RB);
    if (shape == Shape::Point) {
        // On the load the caller says which side of the jump it wants.
        if (std::fabs(x - a) < kTolerance)
            return side == 0 ? RA : -RB;
        if (0.0 <= x && x < a)
            return RA;
        if (a < x && x <= L)
            return -RB;
        return 0.0;
    }
    if (0.0 <= x && x <= a)
        return RA;
    if (a <= x && x <= a + c) {
        switch (shape) {
        case Shape::Uniform:
            return RA - w * (x - a);
        case Shape::Rising:
            return RA - SafeDivide(w * (x - a) * (x - a), 2.0 * c);
        case Shape::Falling:
            return RA - SafeDivide(w * (x - a) * (a + 2.0 * c - x), 2.0 * c);
        case Shape::Point:
            break;
        }
        return 0.0;
    }
    if (a + c < x && x <= L)
        return -RB;
    return 0.0;
}

double simpleForce(Effect effect, Shape shape, double w, double a, double c, double L, double x, int side)
{
    return effect == Effect::Moment ? simpleMoment(shape, w, a, c, L, x)
                                    : simpleShear(shape, w, a, c, L, x, side);
}

// ---- cantilever ----

double cantileverMoment(Shape shape, double w, double a, double c, double l, double x)
{
    switch (shape) {
    case Shape::Point:
        if (a < x && x <= l + kTolerance)
            return -w * (x - a);
        return 0.0;
    case Shape::Uniform:
        if (x < 0.0 || x <= a)
            return 0.0;
        // A load whose end rounds a hair short of the section still reaches
        // it: at the fixed end it would otherwise read 0 (a structure and its
        // mirror image place the same load with different roundings).
        if (x <= a + c + kTolerance)
            return -w * (x - a) * (x - a) / 2.0;
        // Beyond the load up to the fixed end itself, where a load that
        // stops short of the root bends the arm most.
        if (x <= l + kTolerance)
            return -w * c * (x - a - c / 2.0);
        return 0.0;
    case Shape::Rising:
        if (a < x && x <= a + c)
            return -SafeDivide(w * cube(x - a), 6.0 * c);
        if (a + c < x && x <= l)
            return -(w * c / 2.0) * (x - a - 2.0 * c / 3.0);
        return 0.0;
    case Shape::Falling: {
        const double s = x - a;
        const double wx = SafeDivide(w * (c - s), c);
        if (a < x && x <= a + c)
            return -(2.0 * w + wx) * s * s / 6.0;
        if (a + c < x && x <= l)
            return -(w * c / 2.0) * (x - a - c / 3.0);
        return 0.0;
    }
    }
    return 0.0;
}

double cantileverShear(Shape shape, double w, double a, double c, double l, double x, int side)
{
    switch (shape) {
    case Shape::Point: {
        // On the load, step off it by the tolerance to the requested side; at
        // the free end there is nothing to the left, so the right side is taken.
        double xs = x;
        if (std::fabs(x - a) < kTolerance)
            xs = (side == 0 && std::fabs(x) >= kTolerance) ? x - kTolerance : x + kTolerance;
        if (a < xs && xs <= l)
            return -w;
        return 0.0;
    }
    case Shape::Uniform:
        if (x < 0.0 || x <= a)
            return 0.0;
        if (x <= a + c + kTolerance)   // as in the moment
            return -w * (x - a);
        if (x <= l + kTolerance)
            return -w * c;
        return 0.0;
    case Shape::Rising:
        if (a < x && x <= a + c)
            return -SafeDivide(w * (x - a) * (x - a), 2.0 * c);
        if (a + c < x && x <= l)
            return -w * c / 2.0;
        return 0.0;
    case Shape::Falling: {
        const double s = x - a;
        const double wx = SafeDivide(w * (c - s), c);
        if (a < x && x <= a + c)
            return -(w + wx) * s / 2.0;
        if (a + c < x && x <= l)
            return -w * c / 2.0;
        return 0.0;
    }
    }
    return 0.0;
}

double cantileverForce(Effect effect, Shape shape, double w, double a, double c, double l, double x, int side)
{
    return effect == Effect::Moment ? cantileverMoment(shape, w, a, c, l, x)
                                    : cantileverShear(shape, w, a, c, l, x, side);
}

// ---- overhanging beam ----

void overhangReactions(Shape shape, double w, double a, double c, double d, double e, double& R1, double& R2)
{
    const Resultant r = resultantOf(shape, w, a, c);
    R1 = SafeDivide((d + e - r.at) * r.force, e);
    R2 = r.force - R1;
}

// One load that lies wholly on the overhang or starts in the span. A section
// on a point load takes the side the caller asks for (0 left, 1 right).
// onOverhang: the overhang's part of a load split at the support, whose end
// a + (d - a) may round a hair past d and would otherwise count for nothing.
double overhangForceWhole(Effect effect, Shape shape, double w, double a, double c, double d, double e, double x,
                          int side, bool onOverhang = false)
{
    const double loadEnd = shape == Shape::Point ? a : a + c;
    if (onOverhang || IsWithinClosed(0.0, loadEnd, d)) {
        if (IsWithinClosed(0.0, x, d))
            return cantileverForce(effect, shape, w, a, c, d, x, side);
        if (IsWithinClosed(d, x, d + e)) {
            const Resultant r = resultantOf(shape, w, a, c);
            const double R1 = SafeDivide(r.force * (d + e - r.at), e);
            if (effect == Effect::Moment)
                return (x - d) * R1 - r.force * (x - r.at);
            return R1 - r.force;
        }
        return 0.0;
    }
    if (IsWithinClosed(d, a, d + e)) {
        if (IsWithinClosed(0.0, x, d))
            return 0.0;
        if (IsWithinClosed(d, x, d + e))
            return simpleForce(effect, shape, w, a - d, c, e, x - d, side);
        return 0.0;
    }
    return 0.0;
}

double overhangForce(Effect effect, Shape shape, double w, double a, double c, double d, double e, double x,
                     int side = 0)
{
    const double loadEnd = shape == Shape::Point ? a : a + c;
    if (shape == Shape::Point || IsWithinClosed(0.0, loadEnd, d) || IsWithinClosed(d, a, d + e))
        return overhangForceWhole(effect, shape, w, a, c, d, e, x, side);
    if (!IsWithinClosed(a, d, a + c))
        return 0.0;

    // The load straddles the first support: split it there. Each part then
    // lies wholly on one side, so this does not recurse.
    const double left = d - a;
    const double right = a + c - d;
    switch (shape) {
    case Shape::Uniform:
        return overhangForceWhole(effect, Shape::Uniform, w, a, left, d, e, x, side, true) +
               overhangForceWhole(effect, Shape::Uniform, w, d, right, d, e, x, side);
    case Shape::Rising: {
        const double wd = SafeDivide(left * w, c);
        return overhangForceWhole(effect, Shape::Rising, wd, a, left, d, e, x, side, true) +
               overhangForceWhole(effect, Shape::Uniform, wd, d, right, d, e, x, side) +
               overhangForceWhole(effect, Shape::Rising, w - wd, d, right, d, e, x, side);
    }
    case Shape::Falling: {
        const double wd = w - SafeDivide(left * w, c);
        return overhangForceWhole(effect, Shape::Uniform, wd, a, left, d, e, x, side, true) +
               overhangForceWhole(effect, Shape::Falling, w - wd, a, left, d, e, x, side, true) +
               overhangForceWhole(effect, Shape::Falling, wd, d, right, d, e, x, side);
    }
    case Shape::Point:
        break;
    }
    return 0.0;
}

// ---- dispatch over the parts of a load ----

double sumSimple(Effect effect, double q1, double q2, double a, double c, double L, double x, int side)
{
    double sum = 0.0;
    forEachPart(q1, q2, c, [&](Shape shape, double w) { sum += simpleForce(effect, shape, w, a, c, L, x, side); });
    return sum;
}

double sumCantilever(Effect effect, double q1, double q2, double a, double c, double l, double x, int side = 0)
{
    double sum = 0.0;
    forEachPart(q1, q2, c,
                [&](Shape shape, double w) { sum += cantileverForce(effect, shape, w, a, c, l, x, side); });
    return sum;
}

double sumOverhang(Effect effect, double q1, double q2, double a, double c, double d, double e, double x,
                   int side = 0)
{
    double sum = 0.0;
    forEachPart(q1, q2, c,
                [&](Shape shape, double w) { sum += overhangForce(effect, shape, w, a, c, d, e, x, side); });
    return sum;
}

} // namespace

// ---- simple beam ----

void SimpleBeamReactionsUniform(double w, double a, double c, double L, double& RA, double& RB)
{
    simpleReactions(Shape::Uniform, w, a, c, L, RA, RB);
}

BeamReactions SimpleBeamReactionsOf(double q1, double q2, double a, double c, double L)
{
    if (std::fabs(c) < kTolerance) {
        // A point load, the one part forEachPart makes of it, added to sums
        // that start at +0 as there: the reactions of every wheel across the
        // deck at every train position come this way.
        return {0.0 + SafeDivide((L - a) * q1, L), 0.0 + SafeDivide(a * q1, L)};
    }
    double RA = 0.0;
    double RB = 0.0;
    forEachPart(q1, q2, c, [&](Shape shape, double w) {
        double ra = 0.0;
        double rb = 0.0;
        simpleReactions(shape, w, a, c, L, ra, rb);
        RA += ra;
        RB += rb;
    });
    return {RA, RB};
}

void SimpleBeamReactions(double q1, double q2, double a, double c, double L, double& RA, double& RB)
{
    const BeamReactions r = SimpleBeamReactionsOf(q1, q2, a, c, L);
    RA = r.first;
    RB = r.second;
}

double SimpleBeamMomentPoint(double P, double a, double L, double x)
{
    return simpleMoment(Shape::Point, P, a, 0.0, L, x);
}

double SimpleBeamMomentUniform(double w, double a, double c, double L, double x)
{
    return simpleMoment(Shape::Uniform, w, a, c, L, x);
}

double SimpleBeamMoment(double a, double c, double q1, double q2, double L, double x)
{
    return sumSimple(Effect::Moment, q1, q2, a, c, L, x, 0);
}

double SimpleBeamShearPoint(double P, double a, double L, double x, int side)
{
    return simpleShear(Shape::Point, P, a, 0.0, L, x, side);
}

double SimpleBeamShearUniform(double w, double a, double c, double L, double x)
{
    return simpleShear(Shape::Uniform, w, a, c, L, x, 0);
}

double SimpleBeamShear(double a, double c, double q1, double q2, double L, double x, int side)
{
    // A zero-length load with a second intensity is no point load: it has no
    // extent to carry, so it adds nothing.
    if (std::fabs(c) < kTolerance && std::fabs(q2) >= kTolerance)
        return 0.0;
    return sumSimple(Effect::Shear, q1, q2, a, c, L, x, side);
}

// ---- cantilever ----

double CantileverMomentPoint(double P, double a, double l, double x)
{
    return cantileverMoment(Shape::Point, P, a, 0.0, l, x);
}

double CantileverShearPoint(double P, double a, double l, double x, int side)
{
    return cantileverShear(Shape::Point, P, a, 0.0, l, x, side);
}

double CantileverMoment(double a, double c, double q1, double q2, double l, double x)
{
    return sumCantilever(Effect::Moment, q1, q2, a, c, l, x);
}

double CantileverShear(double a, double c, double q1, double q2, double l, double x, int side)
{
    return sumCantilever(Effect::Shear, q1, q2, a, c, l, x, side);
}

double LoadResultant(double q1, double q2, double c)
{
    if (std::fabs(c) >= kTolerance)
        return (q1 + q2) * c / 2.0;
    return q1;
}

// ---- overhanging beam ----

BeamReactions OverhangBeamReactionsOf(double a, double c, double q1, double q2, double d, double e)
{
    double R1 = 0.0;
    double R2 = 0.0;
    forEachPart(q1, q2, c, [&](Shape shape, double w) {
        double r1 = 0.0;
        double r2 = 0.0;
        overhangReactions(shape, w, a, c, d, e, r1, r2);
        R1 += r1;
        R2 += r2;
    });
    return {R1, R2};
}

void OverhangBeamReactions(double a, double c, double q1, double q2, double d, double e, double& R1,
                           double& R2)
{
    const BeamReactions r = OverhangBeamReactionsOf(a, c, q1, q2, d, e);
    R1 = r.first;
    R2 = r.second;
}

double OverhangBeamMomentPoint(double P, double a, double d, double e, double x)
{
    return overhangForce(Effect::Moment, Shape::Point, P, a, 0.0, d, e, x);
}

double OverhangBeamMoment(double a, double c, double q1, double q2, double d, double e, double x)
{
    return sumOverhang(Effect::Moment, q1, q2, a, c, d, e, x);
}

double OverhangBeamShearPoint(double P, double a, double d, double e, double x, int side)
{
    return overhangForce(Effect::Shear, Shape::Point, P, a, 0.0, d, e, x, side);
}

double OverhangBeamShear(double a, double c, double q1, double q2, double d, double e, double x, int side)
{
    return sumOverhang(Effect::Shear, q1, q2, a, c, d, e, x, side);
}

// ---- deflection of a free end ----

ArmBending CantileverArmBending(double a, double c, double q1, double q2, double l)
{
    // A load at distance b from the fixed end bends the free end by
    // P b² (3 l - b) / 6 EI (by the moment-area theorem); a distributed
    // load is that kernel integrated, a quartic over a linear load, which
    // three-point Gauss-Legendre takes exactly.
    const auto kernel = [l](double b) { return b * b * (3.0 * l - b) / 6.0; };
    if (!(l > 0.0))
        return {0.0, 0.0};
    if (std::fabs(c) < kTolerance) {
        if (a < -kTolerance || a > l + kTolerance)
            return {0.0, 0.0};
        const double b = std::clamp(l - a, 0.0, l);
        return {q1 * kernel(b), q1 * b};
    }
    const double from = std::max(a, 0.0);
    const double to = std::min(a + c, l);
    if (!(to > from))
        return {0.0, 0.0};
    const double half = (to - from) / 2.0;
    const double mid = (to + from) / 2.0;
    constexpr double kNode = 0.7745966692414834;   // sqrt(3 / 5)
    constexpr double kWeights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    const double nodes[3] = {mid - kNode * half, mid, mid + kNode * half};
    double tip = 0.0;
    double root = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double q = q1 + (q2 - q1) * (nodes[i] - a) / c;
        const double b = l - nodes[i];
        tip += kWeights[i] * half * q * kernel(b);
        root += kWeights[i] * half * q * b;
    }
    return {tip, root};
}

ArmBending OverhangArmBending(double a, double c, double q1, double q2, double d, double e)
{
    ArmBending arm = CantileverArmBending(a, c, q1, q2, d);
    arm.tipDeflection += arm.rootMoment * e * d / 3.0;
    return arm;
}
