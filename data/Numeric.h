#pragma once
// Real-number helpers shared by the design data, the screens and the reports:
// rounding for print and the program's 1e-10 tolerance tests. The engines
// divide with SafeDivide and compare with kTolerance too.

// Absolute tolerance of every comparison below; there is no relative one.
inline constexpr double kTolerance = 1e-10;

double RoundToDecimals(double x, int n);
// The one rounding nudge of every printed number, in the report text and in
// figures alike: a value on a half of its last digit, or a hair below it,
// rounds away from zero.
double AddRoundingBias(double x);
// The integer part of a value that is whole in exact arithmetic but computed
// (a mean of whole N values): a sum a hair below the whole number keeps it.
double TruncateTolerant(double x);
double PickLargerMagnitude(double a, double b);
int IsNonZero(double x);
int PairState(double a, double b);
int IsInRange(double x, double lo, double hi);
int CompareTol(double a, double b);
int DoubleArraysDiffer(const double* a, const double* b, int count);
// Straight-line interpolation of log10 y over x through (xs[0], ys[0]) and
// (xs[1], ys[1]); both ys positive and the xs distinct.
double InterpolateLogLinear(const double xs[2], const double ys[2], double x);

