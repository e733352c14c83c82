#include "data/Numeric.h"

#include <cmath>

double RoundToDecimals(double x, int n) {
    // Zero and tiny positive values take the negative sign; it is put back at
    // the end, so 0 still gives 0.
    const double s = x >= kTolerance ? 1.0 : -1.0;
    const double g = (x * s) * std::pow(10.0, n);
    double m = std::floor(g);
    if (g - m >= 0.5) // no tolerance: 1.005 to two decimals rounds down
        m = m + 1.0;
    // Multiplied by a power of 0.1 rather than divided by a power of ten, as
    // the printed results were always computed.
    return (m * s) * std::pow(0.1, n);
}

double AddRoundingBias(double x) {
    return x >= 0 ? x + kTolerance : x - kTolerance;
}

double TruncateTolerant(double x) {
    return std::trunc(x + kTolerance);
}

double PickLargerMagnitude(double a, double b) {
    const double m = std::fabs(b) >= std::fabs(a) ? std::fabs(b) : std::fabs(a);
    return CompareTol(m, std::fabs(a)) != 0 ? b : a;
}

int IsNonZero(double x) {
    return std::fabs(x) >= kTolerance ? 1 : 0;
}

int PairState(double a, double b) {
    if (IsNonZero(a) && IsNonZero(b))
        return 1;
    if (IsNonZero(a) || IsNonZero(b))
        return -1;
    return 0;
}

int IsInRange(double x, double lo, double hi) {
    return (lo - kTolerance <= x && x <= hi + kTolerance) ? 1 : 0;
}

int CompareTol(double a, double b) {
    const double d = a - b;
    if (!IsNonZero(d))
        return 0;
    return d > 0 ? 1 : -1;
}

int DoubleArraysDiffer(const double* a, const double* b, int count) {
    for (int i = 0; i < count; ++i)
        if (CompareTol(a[i], b[i]) != 0)
            return 1;
    return 0;
}

double InterpolateLogLinear(const double xs[2], const double ys[2], double x) {
    const double k = (std::log10(ys[1]) - std::log10(ys[0])) / (xs[1] - xs[0]);
    return std::pow(10.0, k * x + std::log10(ys[0]) - k * xs[0]);
}
