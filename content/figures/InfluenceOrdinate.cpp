/*
 * Turns distances from the zero point into a ratio, whichever side unit lies on.
 */
#include "content/figures/InfluenceOrdinate.h"

#include "engine/superstructure/NumericUtils.h"

#include <cmath>

double InfluenceOrdinate(double zero, double unit, double position, int clamp) {
    const double d = std::fabs(unit - zero);
    const double dir = unit > zero ? 1.0 : -1.0; // unit <= zero: the line falls to the right
    double numerator = std::fabs(position - zero);
    if ((position - zero) * dir < 0.0)
        return -SafeDivide(numerator, d);
    // Zero 4, unit 0, position -2: clamp 1 gives 4/4 = 1, otherwise 6/4 = 1.5.
    if (clamp == 1 && (position - unit) * dir > 0.0)
        numerator = d;
    return SafeDivide(numerator, d);
}
