#pragma once
// Beam statics worked out from first principles, to hold the engines'
// results against: the simple span, the cantilever and the overhanging beam
// under point loads and linearly varying loads over part or all of a beam
// (a uniform load is one whose ends are equal). Every quantity is an integral
// of the load against the beam's influence function, a polynomial in the
// load's place, integrated in closed form; nothing here calls the engine.
//
// Coordinates along each beam, loads downward positive:
//   simple span     supports at 0 and L;
//   cantilever      free end at 0, fixed end at l;
//   overhanging     free end at 0, support at d, far support at d + e.
// Moments are sagging positive, shears positive where the loads left of the
// section are carried upwards on the right (as a section's left part pushes
// down, V = R_left - loads left of it). Deflections are EI times the
// downward deflection (force × length³).

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace beam_oracle {

// A point load P at a (b == a), or q1 at a rising or falling linearly to q2
// at b (b > a).
struct Load {
    double a;
    double b;
    double q1;
    double q2;
    bool point() const { return b <= a; }
};

inline Load pointLoad(double at, double P) { return {at, at, P, 0.0}; }
inline Load spreadLoad(double from, double to, double q1, double q2) { return {from, to, q1, q2}; }

// Polynomial c[0] + c[1] t + ... of degree at most 7.
struct Poly {
    std::array<double, 8> c{};
    static Poly of(std::initializer_list<double> coefficients) {
        Poly p;
        int i = 0;
        for (double v : coefficients)
            p.c[static_cast<std::size_t>(i++)] = v;
        return p;
    }
    Poly operator*(const Poly& o) const {
        Poly r;
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = 0; i + j < c.size(); ++j)
                r.c[i + j] += c[i] * o.c[j];
        return r;
    }
    Poly operator+(const Poly& o) const {
        Poly r;
        for (std::size_t i = 0; i < c.size(); ++i)
            r.c[i] = c[i] + o.c[i];
        return r;
    }
    Poly scaled(double k) const {
        Poly r;
        for (std::size_t i = 0; i < c.size(); ++i)
            r.c[i] = k * c[i];
        return r;
    }
    double at(double t) const {
        double v = 0.0;
        for (std::size_t i = c.size(); i-- > 0;)
            v = v * t + c[i];
        return v;
    }
    // The antiderivative's difference between lo and hi.
    double integral(double lo, double hi) const {
        double F = 0.0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const double n = static_cast<double>(i + 1);
            double phi = 1.0, plo = 1.0;
            for (std::size_t k = 0; k <= i; ++k) {
                phi *= hi;
                plo *= lo;
            }
            F += c[i] * (phi - plo) / n;
        }
        return F;
    }
};

// ∫ q(t) f(t) dt over the part of every load within [lo, hi], plus P f(a)
// for every point load within it (a point on an end counts as within).
template <class Kernel>
double integrate(const std::vector<Load>& loads, double lo, double hi, Kernel&& kernelPoly) {
    double sum = 0.0;
    for (const Load& load : loads) {
        if (load.point()) {
            if (load.a >= lo - 1e-12 && load.a <= hi + 1e-12)
                sum += load.q1 * kernelPoly().at(load.a);
            continue;
        }
        const double from = std::max(load.a, lo);
        const double to = std::min(load.b, hi);
        if (!(to > from))
            continue;
        const double slope = (load.q2 - load.q1) / (load.b - load.a);
        const Poly q = Poly::of({load.q1 - slope * load.a, slope});
        sum += (q * kernelPoly()).integral(from, to);
    }
    return sum;
}

// Points strictly left of x, or spread loads' parts left of x.
template <class Kernel>
double integrateLeftOf(const std::vector<Load>& loads, double x, Kernel&& kernelPoly) {
    double sum = 0.0;
    for (const Load& load : loads) {
        if (load.point()) {
            if (load.a < x)
                sum += load.q1 * kernelPoly().at(load.a);
            continue;
        }
        const double to = std::min(load.b, x);
        if (!(to > load.a))
            continue;
        const double slope = (load.q2 - load.q1) / (load.b - load.a);
        const Poly q = Poly::of({load.q1 - slope * load.a, slope});
        sum += (q * kernelPoly()).integral(load.a, to);
    }
    return sum;
}

inline double resultant(const std::vector<Load>& loads, double lo, double hi) {
    return integrate(loads, lo, hi, [] { return Poly::of({1.0}); });
}

// ---- simple span L ----

inline double simpleLeftReaction(const std::vector<Load>& loads, double L) {
    return integrate(loads, 0.0, L, [L] { return Poly::of({1.0, -1.0 / L}); });
}

inline double simpleMoment(const std::vector<Load>& loads, double L, double x) {
    return simpleLeftReaction(loads, L) * x - integrateLeftOf(loads, x, [x] { return Poly::of({x, -1.0}); });
}

inline double simpleShear(const std::vector<Load>& loads, double L, double x) {
    return simpleLeftReaction(loads, L) - integrateLeftOf(loads, x, [] { return Poly::of({1.0}); });
}

// EI y(x): a unit load at t deflects x by t (L - x)(2 L x - x² - t²) / 6 L
// for t <= x and by x (L - t)(2 L t - t² - x²) / 6 L for t >= x (the
// integrated curvature of the two straight moment lines).
inline double simpleDeflection(const std::vector<Load>& loads, double L, double x) {
    const double left = integrate(loads, 0.0, x, [L, x] {
        return (Poly::of({0.0, 1.0}) * Poly::of({2.0 * L * x - x * x, 0.0, -1.0})).scaled((L - x) / (6.0 * L));
    });
    std::vector<Load> beyond;
    for (const Load& load : loads)
        if (!(load.point() && load.a <= x))
            beyond.push_back(load);
    const double right = integrate(beyond, x, L, [L, x] {
        return (Poly::of({L, -1.0}) * Poly::of({-x * x, 2.0 * L, -1.0})).scaled(x / (6.0 * L));
    });
    return left + right;
}

// ---- cantilever l, free end at 0 ----

inline double cantileverMoment(const std::vector<Load>& loads, double x) {
    return -integrateLeftOf(loads, x, [x] { return Poly::of({x, -1.0}); });
}

inline double cantileverShear(const std::vector<Load>& loads, double x) {
    return -integrateLeftOf(loads, x, [] { return Poly::of({1.0}); });
}

// A unit load at t, u = l - t from the fixed end, bends the free end by
// u² (3 l - u) / 6 = (l - t)² (2 l + t) / 6.
inline double cantileverTipDeflection(const std::vector<Load>& loads, double l) {
    return integrate(loads, 0.0, l, [l] {
        return (Poly::of({l, -1.0}) * Poly::of({l, -1.0}) * Poly::of({2.0 * l, 1.0})).scaled(1.0 / 6.0);
    });
}

// ---- overhanging beam: overhang d, span e ----

// The reaction at the far support (downward loads on the overhang lift it).
// Loads beyond the far support stand on a second overhang there, which the
// same lever rule takes.
inline double overhangFarReaction(const std::vector<Load>& loads, double d, double e) {
    return integrate(loads, 0.0, std::numeric_limits<double>::infinity(),
                     [d, e] { return Poly::of({-d / e, 1.0 / e}); });
}

inline double overhangNearReaction(const std::vector<Load>& loads, double d, double e) {
    return resultant(loads, 0.0, std::numeric_limits<double>::infinity()) - overhangFarReaction(loads, d, e);
}

inline double overhangMoment(const std::vector<Load>& loads, double d, double e, double x) {
    const double m = -integrateLeftOf(loads, x, [x] { return Poly::of({x, -1.0}); });
    return x > d ? m + overhangNearReaction(loads, d, e) * (x - d) : m;
}

inline double overhangShear(const std::vector<Load>& loads, double d, double e, double x) {
    const double v = -integrateLeftOf(loads, x, [] { return Poly::of({1.0}); });
    return x > d ? v + overhangNearReaction(loads, d, e) : v;
}

// The free end by reciprocity: a unit load at t on the overhang bends it as
// a cantilever fixed at the support, (d - t)² (2 d + t) / 6, and turns the
// span's end by (d - t) e / 3, which the overhang carries over d; a unit
// load in the span, s = t - d from the support, turns that end the other way
// by s (e - s)(2 e - s) / 6 e and lifts the free end by d times that.
inline double overhangTipDeflection(const std::vector<Load>& loads, double d, double e) {
    const double onOverhang = integrate(loads, 0.0, d, [d, e] {
        const Poly u = Poly::of({d, -1.0});
        return (u * u * Poly::of({2.0 * d, 1.0})).scaled(1.0 / 6.0) + u.scaled(e * d / 3.0);
    });
    std::vector<Load> inSpan;
    for (const Load& load : loads)
        if (!(load.point() && load.a <= d))
            inSpan.push_back(load);
    const double inTheSpan = integrate(inSpan, d, d + e, [d, e] {
        const Poly s = Poly::of({-d, 1.0});
        return (s * Poly::of({e + d, -1.0}) * Poly::of({2.0 * e + d, -1.0})).scaled(-d / (6.0 * e));
    });
    return onOverhang + inTheSpan;
}

// The loads on [lo, hi] only, cut at its ends (a spread load's intensity
// interpolated there).
inline std::vector<Load> within(const std::vector<Load>& loads, double lo, double hi) {
    std::vector<Load> out;
    for (const Load& load : loads) {
        if (load.point()) {
            if (load.a >= lo - 1e-12 && load.a <= hi + 1e-12)
                out.push_back(load);
            continue;
        }
        const double from = std::max(load.a, lo);
        const double to = std::min(load.b, hi);
        if (!(to > from))
            continue;
        const auto q = [&](double t) { return load.q1 + (load.q2 - load.q1) * (t - load.a) / (load.b - load.a); };
        out.push_back({from, to, q(from), q(to)});
    }
    return out;
}

} // namespace beam_oracle
