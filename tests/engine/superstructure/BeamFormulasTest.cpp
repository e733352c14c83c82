#include "engine/superstructure/BeamFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Reference statics written from first principles: a linearly varying load
// q(t) from q1 at a to q2 at a + c (a point q1 when c is 0); its force and its
// moment about a section x, over the part that lies in [lo, hi]. Simpson's
// rule is exact here because q(t)(x - t) is quadratic in t.
struct FormulaLoad {
    double a, c, q1, q2;
};

struct ForceMoment {
    double force = 0.0;
    double moment = 0.0;  // sum of q(t) (x - t): positive for load left of x
};

double intensityAt(const FormulaLoad& l, double t) { return l.q1 + (l.q2 - l.q1) * (t - l.a) / l.c; }

ForceMoment loadPart(const FormulaLoad& l, double lo, double hi, double x)
{
    if (l.c == 0.0) {
        if (l.a < lo || l.a > hi)
            return {};
        return {l.q1, l.q1 * (x - l.a)};
    }
    lo = std::max(lo, l.a);
    hi = std::min(hi, l.a + l.c);
    if (hi <= lo)
        return {};
    const double m = (lo + hi) / 2.0;
    const double h = hi - lo;
    const double qlo = intensityAt(l, lo), qm = intensityAt(l, m), qhi = intensityAt(l, hi);
    return {h / 6.0 * (qlo + 4.0 * qm + qhi),
            h / 6.0 * (qlo * (x - lo) + 4.0 * qm * (x - m) + qhi * (x - hi))};
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Everything left of the section (a point load exactly on it is never sampled).
ForceMoment leftOf(const FormulaLoad& l, double x) { return loadPart(l, -kInf, x, x); }

struct Reference {
    double r1, r2, moment, shear;
};

Reference simpleBeam(const FormulaLoad& l, double L, double x)
{
    const ForceMoment aboutB = loadPart(l, -kInf, kInf, L);
    const double ra = aboutB.moment / L;
    const double rb = aboutB.force - ra;
    const ForceMoment left = leftOf(l, x);
    return {ra, rb, ra * x - left.moment, ra - left.force};
}

Reference cantilever(const FormulaLoad& l, double x)
{
    const ForceMoment left = leftOf(l, x);
    return {0.0, 0.0, -left.moment, -left.force};
}

Reference overhangBeam(const FormulaLoad& l, double d, double e, double x)
{
    const ForceMoment aboutSecond = loadPart(l, -kInf, kInf, d + e);
    const double r1 = aboutSecond.moment / e;
    const double r2 = aboutSecond.force - r1;
    const ForceMoment left = leftOf(l, x);
    if (x < d)
        return {r1, r2, -left.moment, -left.force};
    return {r1, r2, (x - d) * r1 - left.moment, r1 - left.force};
}

enum class Shape { Point, Uniform, Rising, Falling, Trapezoid };

struct FormulaCase {
    const char* name;
    Shape shape;
    FormulaLoad load;  // for the shape functions: w = the larger end intensity
};

double shapeIntensity(const FormulaCase& c) { return c.shape == Shape::Falling ? c.load.q1 : c.load.q2; }

constexpr double kTol = 1e-9;

// Sections spread over the beam, off every load edge and support.
template <typename F>
void forEachSection(double length, F f)
{
    for (int k = 0; k <= 40; ++k) {
        const double x = length * (k + 0.37) / 41.3;
        SCOPED_TRACE(x);
        f(x);
    }
}

} // namespace

TEST(BeamFormulas, SimpleBeamMatchesStatics)
{
    const double L = 7.5;
    const FormulaCase cases[] = {
        {"point", Shape::Point, {2.2, 0.0, 3.0, 0.0}},
        {"uniform", Shape::Uniform, {1.1, 3.3, 2.5, 2.5}},
        {"uniform whole span", Shape::Uniform, {0.0, 7.5, 1.5, 1.5}},
        {"rising", Shape::Rising, {0.9, 4.1, 0.0, 4.0}},
        {"falling", Shape::Falling, {2.0, 5.0, 3.5, 0.0}},
        {"trapezoid rising", Shape::Trapezoid, {0.5, 6.0, 1.0, 4.0}},
        {"trapezoid falling", Shape::Trapezoid, {1.5, 4.5, 5.0, 2.0}},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FormulaLoad& l = c.load;
        const double w = shapeIntensity(c);
        const Reference atZero = simpleBeam(l, L, 0.0);
        double ra = 0.0, rb = 0.0;
        SimpleBeamReactions(l.q1, l.q2, l.a, l.c, L, ra, rb);
        EXPECT_NEAR(ra, atZero.r1, kTol);
        EXPECT_NEAR(rb, atZero.r2, kTol);
        forEachSection(L, [&](double x) {
            const Reference ref = simpleBeam(l, L, x);
            EXPECT_NEAR(SimpleBeamMoment(l.a, l.c, l.q1, l.q2, L, x), ref.moment, kTol);
            EXPECT_NEAR(SimpleBeamShear(l.a, l.c, l.q1, l.q2, L, x, 0), ref.shear, kTol);
            double m = 0.0, v = 0.0;
            switch (c.shape) {
            case Shape::Point:
                m = SimpleBeamMomentPoint(l.q1, l.a, L, x);
                v = SimpleBeamShearPoint(l.q1, l.a, L, x, 0);
                break;
            case Shape::Uniform:
                m = SimpleBeamMomentUniform(w, l.a, l.c, L, x);
                v = SimpleBeamShearUniform(w, l.a, l.c, L, x);
                break;
            default:
                // The triangles and trapezoids go through the end-intensity forms alone.
                return;
            }
            EXPECT_NEAR(m, ref.moment, kTol);
            EXPECT_NEAR(v, ref.shear, kTol);
        });
    }
}

TEST(BeamFormulas, CantileverMatchesStatics)
{
    const double l = 3.0;
    const FormulaCase cases[] = {
        {"point", Shape::Point, {0.8, 0.0, 2.0, 0.0}},
        {"point at free end", Shape::Point, {0.0, 0.0, 2.0, 0.0}},
        {"uniform", Shape::Uniform, {0.4, 1.9, 1.5, 1.5}},
        {"rising", Shape::Rising, {0.3, 2.5, 0.0, 2.0}},
        {"falling", Shape::Falling, {0.0, 2.2, 4.0, 0.0}},
        {"trapezoid", Shape::Trapezoid, {0.6, 2.0, 3.0, 1.0}},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FormulaLoad& ld = c.load;
        forEachSection(l, [&](double x) {
            const Reference ref = cantilever(ld, x);
            EXPECT_NEAR(CantileverMoment(ld.a, ld.c, ld.q1, ld.q2, l, x), ref.moment, kTol);
            EXPECT_NEAR(CantileverShear(ld.a, ld.c, ld.q1, ld.q2, l, x), ref.shear, kTol);
            if (c.shape == Shape::Point) {
                EXPECT_NEAR(CantileverMomentPoint(ld.q1, ld.a, l, x), ref.moment, kTol);
                EXPECT_NEAR(CantileverShearPoint(ld.q1, ld.a, l, x, 0), ref.shear, kTol);
            }
        });
    }
}

TEST(BeamFormulas, OverhangBeamMatchesStatics)
{
    const double d = 1.5, e = 5.0;
    const FormulaCase cases[] = {
        {"point on overhang", Shape::Point, {0.4, 0.0, 2.0, 0.0}},
        {"point in span", Shape::Point, {3.7, 0.0, 2.0, 0.0}},
        {"uniform on overhang", Shape::Uniform, {0.2, 1.0, 1.2, 1.2}},
        {"uniform in span", Shape::Uniform, {2.0, 3.0, 1.2, 1.2}},
        {"uniform over the support", Shape::Uniform, {0.5, 4.0, 1.2, 1.2}},
        {"uniform over the whole beam", Shape::Uniform, {0.0, 6.5, 0.8, 0.8}},
        {"rising over the support", Shape::Rising, {0.3, 3.6, 0.0, 3.0}},
        {"falling over the support", Shape::Falling, {1.0, 4.5, 2.4, 0.0}},
        {"rising in span", Shape::Rising, {2.5, 2.0, 0.0, 1.0}},
        {"falling on overhang", Shape::Falling, {0.0, 1.5, 2.0, 0.0}},
        {"trapezoid over the support", Shape::Trapezoid, {0.7, 3.0, 1.0, 2.5}},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FormulaLoad& l = c.load;
        const Reference atZero = overhangBeam(l, d, e, 0.0);
        double r1 = 0.0, r2 = 0.0;
        OverhangBeamReactions(l.a, l.c, l.q1, l.q2, d, e, r1, r2);
        EXPECT_NEAR(r1, atZero.r1, kTol);
        EXPECT_NEAR(r2, atZero.r2, kTol);
        forEachSection(d + e, [&](double x) {
            const Reference ref = overhangBeam(l, d, e, x);
            EXPECT_NEAR(OverhangBeamMoment(l.a, l.c, l.q1, l.q2, d, e, x), ref.moment, kTol);
            EXPECT_NEAR(OverhangBeamShear(l.a, l.c, l.q1, l.q2, d, e, x, 0), ref.shear, kTol);
            if (c.shape == Shape::Point) {
                EXPECT_NEAR(OverhangBeamMomentPoint(l.q1, l.a, d, e, x), ref.moment, kTol);
                EXPECT_NEAR(OverhangBeamShearPoint(l.q1, l.a, d, e, x, 0), ref.shear, kTol);
            }
        });
    }
}

// A load over the support is split there; 0.37 + (1.47 - 0.37) rounds a hair
// past 1.47, and the overhang's part must count all the same.
TEST(BeamFormulas, OverhangPartOfASplitLoadCountsWhereItsEndRounds)
{
    const double d = 1.47, e = 27.5;
    ASSERT_GT(0.37 + (d - 0.37), d);
    for (const FormulaLoad l : {FormulaLoad{0.37, 2.4, 1.0, 1.0}, FormulaLoad{0.37, 2.4, 0.0, 1.0},
                                FormulaLoad{0.37, 2.4, 1.0, 0.0}}) {
        for (const double x : {0.9, 1.2, 2.77, 10.0}) {
            SCOPED_TRACE(testing::Message() << l.q1 << " to " << l.q2 << " at " << x);
            const Reference ref = overhangBeam(l, d, e, x);
            EXPECT_NEAR(OverhangBeamMoment(l.a, l.c, l.q1, l.q2, d, e, x), ref.moment, kTol);
            EXPECT_NEAR(OverhangBeamShear(l.a, l.c, l.q1, l.q2, d, e, x, 0), ref.shear, kTol);
        }
    }
}

// Hand-worked values: the classic formulas and the section rules at load
// edges, supports and fixed ends.
TEST(BeamFormulas, TextbookValuesAndSectionRules)
{
    double ra = 0.0, rb = 0.0;
    SimpleBeamReactions(10.0, 0.0, 4.0, 0.0, 10.0, ra, rb);   // a point: no length
    EXPECT_DOUBLE_EQ(ra, 6.0);
    EXPECT_DOUBLE_EQ(rb, 4.0);
    EXPECT_DOUBLE_EQ(SimpleBeamMomentPoint(10.0, 4.0, 10.0, 4.0), 24.0);      // P a b / L
    EXPECT_DOUBLE_EQ(SimpleBeamShearPoint(10.0, 4.0, 10.0, 4.0, 0), 6.0);     // left of the load
    EXPECT_DOUBLE_EQ(SimpleBeamShearPoint(10.0, 4.0, 10.0, 4.0, 1), -4.0);    // right of it

    EXPECT_DOUBLE_EQ(SimpleBeamMomentUniform(2.0, 0.0, 10.0, 10.0, 5.0), 25.0);  // w L^2 / 8
    EXPECT_DOUBLE_EQ(SimpleBeamShearUniform(2.0, 0.0, 10.0, 10.0, 0.0), 10.0);   // w L / 2
    // Triangle over the whole span: R_A = w L / 6, max moment w L^2 / (9 sqrt 3).
    SimpleBeamReactions(0.0, 6.0, 0.0, 3.0, 3.0, ra, rb);
    EXPECT_NEAR(ra, 3.0, 1e-12);
    EXPECT_NEAR(rb, 6.0, 1e-12);
    EXPECT_NEAR(SimpleBeamMoment(0.0, 3.0, 0.0, 6.0, 3.0, 3.0 / std::sqrt(3.0)), 54.0 / (9.0 * std::sqrt(3.0)),
                1e-12);

    // Cantilever: w l^2 / 2 at the fixed end while the section is inside the
    // load; a load that stops short of the fixed end bends it most all the
    // same: w c (l - a - c / 2) there, and the whole load shears it.
    EXPECT_DOUBLE_EQ(CantileverMoment(0.0, 2.0, 1.0, 1.0, 2.0, 1.0), -0.5);
    EXPECT_DOUBLE_EQ(CantileverMoment(0.0, 2.0, 1.0, 1.0, 2.0, 2.0), -2.0);
    EXPECT_NEAR(CantileverMoment(0.0, 1.0, 1.0, 1.0, 2.0, 1.99999), -1.49999, 1e-12);
    EXPECT_DOUBLE_EQ(CantileverMoment(0.0, 1.0, 1.0, 1.0, 2.0, 2.0), -1.5);
    EXPECT_DOUBLE_EQ(CantileverShear(0.0, 1.0, 1.0, 1.0, 2.0, 2.0), -1.0);
    EXPECT_EQ(CantileverMoment(0.0, 1.0, 1.0, 1.0, 2.0, 2.5), 0.0);   // off the beam
    EXPECT_NEAR(CantileverMoment(0.0, 2.0, 3.0, 0.0, 2.0, 2.0), -4.0, 1e-12);
    EXPECT_NEAR(CantileverMomentPoint(3.0, 0.5, 2.0, 2.0), -4.5, 1e-12);
    // On the load: side 0 is just left of it (nothing yet), other sides just right.
    EXPECT_EQ(CantileverShearPoint(3.0, 0.5, 2.0, 0.5, 0), 0.0);
    EXPECT_EQ(CantileverShearPoint(3.0, 0.5, 2.0, 0.5, 1), -3.0);
    EXPECT_EQ(CantileverShearPoint(3.0, 0.0, 2.0, 0.0, 0), -3.0);  // at the free end

    double r1 = 0.0, r2 = 0.0;
    OverhangBeamReactions(0.0, 0.0, 2.0, 0.0, 1.0, 4.0, r1, r2);   // a point: no length
    EXPECT_DOUBLE_EQ(r1, 2.5);
    EXPECT_DOUBLE_EQ(r2, -0.5);
    EXPECT_DOUBLE_EQ(OverhangBeamMomentPoint(2.0, 0.0, 1.0, 4.0, 1.0), -2.0);
    EXPECT_DOUBLE_EQ(OverhangBeamMomentPoint(2.0, 0.0, 1.0, 4.0, 3.0), -1.0);
    EXPECT_EQ(OverhangBeamMomentPoint(2.0, 0.0, 1.0, 4.0, 5.5), 0.0);  // off the beam

    EXPECT_DOUBLE_EQ(LoadResultant(2.0, 4.0, 3.0), 9.0);
    EXPECT_DOUBLE_EQ(LoadResultant(2.0, 4.0, 0.0), 2.0);
}

// Lengths that input can make zero, and loads that are no load at all: never
// an infinity or NaN, never a stray value.
TEST(BeamFormulas, DegenerateInputsGiveZero)
{
    double ra = 1.0, rb = 1.0;
    SimpleBeamReactions(3.0, 3.0, 0.0, 0.0, 0.0, ra, rb);
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(rb, 0.0);
    double r1 = 1.0, r2 = 1.0;
    OverhangBeamReactions(0.5, 1.0, 2.0, 2.0, 1.0, 0.0, r1, r2);  // span e = 0
    EXPECT_EQ(r1, 0.0);
    EXPECT_TRUE(std::isfinite(r2));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SimpleBeamMoment(1.0, 2.0, nan, 1.0, 5.0, 2.0), 0.0);
    SimpleBeamReactions(nan, 1.0, 1.0, 2.0, 5.0, ra, rb);
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(rb, 0.0);

    // A triangle of next to no length: the guarded divisions keep the cubic
    // terms finite.
    EXPECT_TRUE(std::isfinite(CantileverShear(1.0, 1e-7, 4.0, 0.0, 2.0, 1.00000005)));
    EXPECT_TRUE(std::isfinite(SimpleBeamMoment(1.0, 1e-7, 0.0, 4.0, 5.0, 1.00000005)));

    // A zero-length load with a second intensity is no point load for the shear.
    EXPECT_EQ(SimpleBeamShear(2.0, 0.0, 5.0, 1.0, 10.0, 1.0, 0), 0.0);
    EXPECT_DOUBLE_EQ(SimpleBeamShear(2.0, 0.0, 5.0, 0.0, 10.0, 1.0, 0), 4.0);

}
