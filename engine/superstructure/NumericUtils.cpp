#include "engine/superstructure/NumericUtils.h"


double SumDoubles(const double* values, int count) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    return sum;
}

double MaxDouble(const double* values, int count) {
    double best = -1e99;
    for (int i = 0; i < count; ++i)
        if (values[i] > best)
            best = values[i];
    return best;
}


int IndexOfMax(const double* values, int count) {
    const double best = MaxDouble(values, count);
    for (int i = 0; i < count; ++i)
        if (best - values[i] < kTolerance)
            return i;
    return 0;
}




int CountValue(const double* values, double x, int count) {
    int found = 0;
    for (int i = 0; i < count; ++i)
        if (std::fabs(values[i] - x) < kTolerance)
            ++found;
    return found;
}

// Whether values[j] and values[j - 1] are out of order. Equal values never
// are, which keeps the sort stable.
static bool numericOutOfOrder(double upper, double lower, int order) {
    if (order == 1)
        return !(upper >= lower);
    if (order == 2)
        return upper > lower;
    return false;
}

void BubbleSortDoubles(double* values, int count, int order) {
    for (int i = 0; i + 1 < count; ++i)
        for (int j = count - 1; j > i; --j)
            if (numericOutOfOrder(values[j], values[j - 1], order))
                SwapDoubles(values[j], values[j - 1]);
}

// The crossing of the vertical line at x with the segment, worked out
// directly from the segment's slope and level: every load clipped across the
// deck asks for it, and building line and point records for it took a tenth
// of a sweep.
double InterpolateAbs(double x0, double y0, double x1, double y1, double x) {
    // Two verticals never cross.
    if (std::fabs(x1 - x0) < kTolerance)
        return 0.0;
    double y = y0;
    if (!(std::fabs(y1 - y0) < kTolerance)) {
        const double slope = (y1 - y0) / (x1 - x0);
        const double level = (y0 * x1 - y1 * x0) / (x1 - x0);
        y = level + slope * x;
        // The crossing held to the segment's line, summed the other way
        // round: a rounding apart passes, a value that is not a number not.
        if (!(std::fabs(slope * x + level - y) < kTolerance))
            return 0.0;
    }
    const double lo = std::fmin(x0, x1);
    const double hi = std::fmax(x0, x1);
    if (!(lo - kTolerance < x && x < hi + kTolerance))
        return 0.0;
    return std::fabs(y);
}
