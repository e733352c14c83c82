#pragma once
// Small numeric, array and plane-geometry helpers of the calculation engines.
// The engines call them inside their searches, so none allocates and the
// scalar ones are inline.
//
// Tolerances: 1e-10 for comparisons, 1e-40 for closed intervals and 0.00001
// as the smallest divisor SafeDivide accepts.

#include "data/Numeric.h"

#include <cmath>
#include <numbers>

// a / b, or 0 when |b| is below 0.00001: a near-zero divisor in the engines
// means "nothing there" (an empty span, no load), never a huge quotient.
inline double SafeDivide(double a, double b) {
    return std::fabs(b) >= 0.00001 ? a / b : 0.0;
}

// A section value or other divisor of a check is usable when it is at least
// the threshold below which SafeDivide gives 0: below it (zero, negative, not
// a number) the stress would compute to 0, or change sign, and pass.
inline bool UsableDivisor(double value) {
    return value >= 0.00001;
}

// a / b, or 0 when b is exactly 0: the plain ratios of load records (shares,
// intensities) where a zero divisor means an all-zero record, while small
// non-zero divisors still divide.
inline double QuotientOrZero(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

// lo <= x <= hi with a margin of 1e-40 on both ends.
inline int IsWithinClosed(double lo, double x, double hi) {
    return (x + 1e-40 >= lo && x <= hi + 1e-40) ? 1 : 0;
}

inline void SwapDoubles(double& a, double& b) {
    const double t = a;
    a = b;
    b = t;
}

// Area of a circle of diameter d.
inline double CalcCircleArea(double d) {
    return d * d * std::numbers::pi / 4.0;
}

// Section types 0, 2, 4, 6 are H, I, angle and channel sections about their
// strong axis; 1, 3, 5, 7 the same about the weak axis, and 8 sheet piles.
inline int IsWeakAxisSection(int sectionType) {
    return (sectionType == 0 || sectionType == 2 || sectionType == 4 || sectionType == 6) ? 0 : 1;
}

double SumDoubles(const double* values, int count);
// -1e99 for an empty array.
double MaxDouble(const double* values, int count);
// First index within 1e-10 below the maximum, so the earliest of near-equal
// maxima wins; 0 for an empty array.
int IndexOfMax(const double* values, int count);
// Values within 1e-10 of x.
int CountValue(const double* values, double x, int count);

// order 1 ascending, 2 descending; equal values keep their order.
void BubbleSortDoubles(double* values, int count, int order);

// InterpolateLogLinear lives in data/Numeric.h: the bearing factors use it too.

// ---- plane geometry ----

// |y| of the segment (x0, y0)-(x1, y1) at x; 0 when the vertical at x misses
// it, and for a vertical segment.
double InterpolateAbs(double x0, double y0, double x1, double y1, double x);
