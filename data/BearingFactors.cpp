#include "data/BearingFactors.h"

#include "data/Numeric.h"


namespace {

constexpr int kCurvePoints = 6;
constexpr double kMinPhi = -0.0001;   // a zero that rounding made slightly negative is still accepted
constexpr double kMaxPhi = 50.0;

struct BearingCurve {
    double phi[kCurvePoints];
    double factor[kCurvePoints];
};

// The last two points of every curve carry the same value: above 40 degrees
// the factors no longer grow.
constexpr BearingCurve kNcCurve = {{0, 10, 28.2, 32, 40, 50}, {5.2, 5.3, 10.7, 20.0, 91.6, 91.6}};
constexpr BearingCurve kNgammaCurve = {{0, 13.5, 28.2, 36.2, 40, 50}, {1.0, 1.0, 4.2, 30.0, 110.0, 110.0}};
constexpr BearingCurve kNqCurve = {{0, 13.5, 29.4, 37.5, 40, 50}, {3.0, 4.2, 9.0, 40.0, 84.0, 84.0}};

double curveValue(const BearingCurve& curve, double phi) {
    const int i = FindCurveSegment(curve.phi, phi);
    return InterpolateLogLinear(&curve.phi[i], &curve.factor[i], phi);
}

} // namespace

int FindCurveSegment(const double points[], double phi) {
    for (int i = 0; i < kCurvePoints - 2; ++i)
        if (points[i + 1] - kTolerance >= phi)
            return i;
    return kCurvePoints - 2;
}

int InterpolateBearingFactors(double phi, double* nc, double* ngamma, double* nq) {
    // Written as "not inside" so that a NaN angle is refused too.
    if (!(phi >= kMinPhi && phi <= kMaxPhi)) {
        *nc = 0.0;
        *ngamma = 0.0;
        *nq = 0.0;
        return 0;
    }
    *nc = curveValue(kNcCurve, phi);
    *ngamma = curveValue(kNgammaCurve, phi);
    *nq = curveValue(kNqCurve, phi);
    return 1;
}
