#include "engine/substructure/PileDesign.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/PileBearing.h"
#include "engine/superstructure/AllowableStress.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

// Sampling of the finite pile for the largest moment: 0.05 rad of beta x per
// step finds every stationary point (they lie about pi apart), bisection
// pins it down. A short pile is still cut into many steps: it turns about a
// point like a rigid post, the shear passes 0 once inside and comes back to
// 0 at a free tip, so one step from the surface to the tip saw no change of
// sign and missed a largest moment ten times the surface's.
static constexpr double kMomentScanStep = 0.05;
static constexpr int kMinMomentScanSteps = 64;
static constexpr double kMomentReach = 40.0;
static constexpr int kBisectionSteps = 60;

double CalcCharacteristicValue(double kH, double D, double E, double I) {
    const double x = SafeDivide(kH * D, E * I) * 0.25;
    return x > 0.0 ? std::pow(x, 0.25) : 0.0;
}

// Whether beta - betaZ, worked out as the search below works it out, is
// surely not below 0.00001. The search steps 0.1 mm at a time over the
// whole depth, and two powers per step took most of a project's
// calculation: x^0.75 and x^0.25 are taken here from square roots, within
// a few units in the last place of the powers (a margin of 1e-12 of the
// values covers them many times over). Where a divisor comes near
// SafeDivide's threshold or a value is not a plain positive number, false:
// the search works that step out itself.
static bool farFromTheRoot(double kH0, double BH, double D, double EI, double betaZ) {
    const double y = BH / 0.3;
    const double root = std::sqrt(y);
    const double power = root * std::sqrt(root);
    if (!(power >= 1e-4) || !(std::fabs(EI) >= 1e-4) || !std::isfinite(power))
        return false;
    const double x = kH0 / power * D / EI * 0.25;
    if (!(x > 0.0) || !std::isfinite(x))
        return false;
    const double beta = std::sqrt(std::sqrt(x));
    return beta - betaZ >= 0.00001 + 1e-12 * (beta + betaZ);
}

// Whether beta - betaZ, as the search works it out, is surely not below
// 0.00001 at every depth from zLow to zHigh within layer m (every layer
// before it passed at zLow, m not yet at zHigh). Over such a run the mean
// E0 is c + d / z, so it lies between its values at the ends; beta rises
// with the mean and falls with depth, and betaZ = 1 / z is largest at zLow:
// beta taken with the lesser mean at zHigh against 1 / zLow bounds every
// step of the run from below. The margin of 1e-9 of the values covers the
// rounding of both sides many times over; a divisor near SafeDivide's
// threshold or a value that is not a plain positive number gives false.
static bool runFarFromTheRoot(double zLow, double zHigh, int m, double D, double EI, double f, const double* bottoms,
                              const double* E0) {
    if (!(zLow > 0.0) || !(D > 0.0) || !(EI >= 1e-4) || !std::isfinite(EI))
        return false;
    if (!(bottoms[m] + kTolerance > zHigh))
        return false;
    double passed = 0.0;
    double top = 0.0;
    for (int j = 0; j < m; ++j) {
        if (!(bottoms[j] + kTolerance <= zLow))
            return false;
        passed += E0[j] * f * (bottoms[j] - top);
        top = bottoms[j];
    }
    const double meanLow = (passed + E0[m] * f * (zLow - top)) / zLow;
    const double meanHigh = (passed + E0[m] * f * (zHigh - top)) / zHigh;
    const double mean = std::min(meanLow, meanHigh);
    // The power below grows with depth: at zLow it is the run's least.
    if (!(mean > 0.0) || !std::isfinite(mean) || !(std::pow(std::sqrt(D * zLow) / 0.3, 0.75) >= 2e-4))
        return false;
    const double x = mean / 0.3 / std::pow(std::sqrt(D * zHigh) / 0.3, 0.75) * D / EI * 0.25;
    if (!(x > 0.0) || !std::isfinite(x))
        return false;
    const double beta = std::pow(x, 0.25);
    const double betaZ = 1.0 / zLow;
    return beta - betaZ >= 0.00001 + 1e-9 * (beta + betaZ);
}

double CalcSubgradeReactionFromSoil(SPileAxisResult* record, double D, double E, double I, const double* bottoms,
                                    const double* E0, int layerCount) {
    const int n = std::clamp(layerCount, 0, kMaxSoilLayers);
    if (n == 0)
        return 0.0;
    // E0 is entered in kgf/cm2 in conventional units, the search works in tf/m2.
    const double f = g_DataUnitSystem == 1 ? 1.0 : 10.0;
    double z = bottoms[n - 1];
    // Bounded by the step count as well as by z > 0, so a huge depth read
    // from a file cannot keep the loop going.
    const double maxSteps = std::min(z / kSubgradeSearchStep, 1e8) + 2.0;
    // Far above the root whole runs of steps are passed over at once: a run
    // is tried once its steps' depths are known, and one that cannot be
    // passed over is walked step by step before the next is tried.
    constexpr int kRun = 256;
    double walkUntil = 0.0;
    int layer = n - 1;
    for (double k = 0.0; k < maxSteps && z > 0.0; k += 1.0, z -= kSubgradeSearchStep) {
        if (k >= walkUntil && k + kRun <= maxSteps) {
            // The depths of the run's steps, as the loop reaches them.
            double last = z;
            for (int s = 1; s < kRun; ++s)
                last -= kSubgradeSearchStep;
            while (layer > 0 && bottoms[layer - 1] + kTolerance > z)
                --layer;
            if (last > 0.0 && runFarFromTheRoot(last, z, layer, D, E * I, f, bottoms, E0)) {
                k += kRun - 1;
                z = last;
                continue;
            }
            walkUntil = k + kRun;
        }
        const double betaZ = 1.0 / z;
        const double BH = std::sqrt(D / betaZ);
        double sum = 0.0;
        double top = 0.0;
        for (int j = 0; j < n; ++j) {
            if (bottoms[j] + kTolerance > z) {
                sum += E0[j] * f * (z - top);
                break;
            }
            sum += E0[j] * f * (bottoms[j] - top);
            top = bottoms[j];
        }
        const double averageE0 = sum / z;
        const double kH0 = averageE0 / 0.3;
        if (farFromTheRoot(kH0, BH, D, E * I, betaZ))
            continue;
        const double kH = SafeDivide(kH0, std::pow(BH / 0.3, 0.75));
        const double beta = CalcCharacteristicValue(kH, D, E, I);
        if (beta - betaZ < 0.00001) {
            record->kHWidth = D;
            record->kHYoungModulus = E;
            record->kHInertia = I;
            record->influenceDepth = z;
            record->beta = betaZ;
            record->kHBeta = betaZ;
            record->loadingWidth = BH;
            record->averageE0 = averageE0;
            record->kH0 = kH0;
            record->kH = kH;
            return kH;
        }
    }
    return 0.0;
}

// ---- semi-infinite pile ----

// Chang's forms divide by powers of beta plainly: beta is 0 only where the
// axis has no solution, while a stiff pile in soft ground has a beta below
// the guarded division's 1e-5 per mm (1/beta beyond 100 m), which turned
// the moment in the ground and the displacements of a loaded pile into 0.

void ChangSemiInfiniteBasic(SPileAxisResult* record, double beta, double H, double M, double E, double I,
                            double h) {
    const double EI = E * I;
    const double bh = beta * h;
    // Written with the ground-surface moment M0 rather than h0 = M / H, so a
    // head moment without horizontal force still acts.
    const double M0 = H * h + M;
    const double C3 = H + beta * M0;
    const double C4 = -beta * M0;
    auto momentAt = [&](double x) {
        const double bx = beta * x;
        return QuotientOrZero(std::exp(-bx) * (C4 * std::cos(bx) - C3 * std::sin(bx)), beta);
    };
    // The moment in the ground peaks at the first root of tan(bx) =
    // H / (H + 2 beta M0) at or below the surface, or at the surface itself
    // when H and M act in opposite senses and the surface moment is larger.
    double phi = std::atan2(H, H + 2.0 * beta * M0);
    if (phi < 0.0)
        phi += std::numbers::pi;
    if (phi >= std::numbers::pi)
        phi -= std::numbers::pi;
    double depth = QuotientOrZero(phi, beta);
    double moment = momentAt(depth);
    const double surface = momentAt(0.0);
    if (std::fabs(surface) - std::fabs(moment) >= kTolerance) {
        depth = 0.0;
        moment = surface;
    }
    record->maxMomentDepth = depth;
    record->moment1 = moment;
    // The head moment itself governs when the ground cannot build up more.
    // Without a horizontal force the ground's largest moment is M itself,
    // which the constants give back only to rounding: that is no head
    // moment beyond it.
    record->moment2 = std::fabs(M) - std::fabs(moment) >= kTolerance + 1e-12 * std::fabs(M) ? -M : 0.0;
    record->headDisplacement =
        QuotientOrZero(H * ((1.0 + bh) * (1.0 + bh) * (1.0 + bh) + 0.5), 3.0 * EI * beta * beta * beta)
        + QuotientOrZero(M * (1.0 + bh) * (1.0 + bh), 2.0 * EI * beta * beta);
    record->groundDisplacement = QuotientOrZero(C3, 2.0 * EI * beta * beta * beta);
}

void ChangSemiInfiniteMomentFree(SPileAxisResult* record, double beta, double H, double E, double I, double h) {
    const double EI = E * I;
    const double bh = beta * h;
    const double r = 1.0 + 2.0 * bh;
    const double depth = QuotientOrZero(std::atan2(1.0, r), beta);
    record->maxMomentDepth = depth;
    record->moment1 = -QuotientOrZero(H, 2.0 * beta) * std::sqrt(r * r + 1.0) * std::exp(-beta * depth);
    record->moment2 = 0.0;
    record->headDisplacement =
        QuotientOrZero(H * ((1.0 + bh) * (1.0 + bh) * (1.0 + bh) + 0.5), 3.0 * EI * beta * beta * beta);
    record->groundDisplacement = QuotientOrZero(H * (1.0 + bh), 2.0 * EI * beta * beta * beta);
}

void ChangSemiInfiniteFixedHead(SPileAxisResult* record, double beta, double H, double E, double I, double h) {
    const double EI = E * I;
    const double bh = beta * h;
    // atan2 gives pi / 2 at h = 0 without dividing by beta h.
    const double depth = QuotientOrZero(std::atan2(1.0, bh), beta);
    record->maxMomentDepth = depth;
    record->moment1 = -QuotientOrZero(H, 2.0 * beta) * std::sqrt(bh * bh + 1.0) * std::exp(-beta * depth);
    record->moment2 = QuotientOrZero(H * (1.0 + bh), 2.0 * beta);
    record->headDisplacement =
        QuotientOrZero(H * ((1.0 + bh) * (1.0 + bh) * (1.0 + bh) + 2.0), 12.0 * EI * beta * beta * beta);
    record->groundDisplacement = QuotientOrZero(H * (1.0 + bh), 4.0 * EI * beta * beta * beta);
}

// ---- finite-length pile ----

namespace {
struct FiniteTerms {
    double c;   // cos 2u
    double s;   // sin 2u
    double e2;  // e^-2u
    double e4;  // e^-4u
};
} // namespace

static FiniteTerms finiteTerms(double beta, double L) {
    const double u = beta * L;
    return {std::cos(2.0 * u), std::sin(2.0 * u), std::exp(-2.0 * u), std::exp(-4.0 * u)};
}

// On a short pile Delta falls as a power of beta L (below the guarded
// division's 1e-5 near beta L 0.05, where a guarded quotient would write
// constants of 0: a loaded pile that does not move). The closed forms stay
// true to the beam equation down to the tolerance.
bool FiniteLengthConstantsDefined(double denominator) {
    return std::fabs(denominator) > kTolerance;
}

static double quotient(double x, double delta) {
    return FiniteLengthConstantsDefined(delta) ? x / delta : 0.0;
}

static void storeConstants(double delta, const double value[4], double C[4], double* denominator) {
    *denominator = delta;
    if (FiniteLengthConstantsDefined(delta))
        std::copy(value, value + 4, C);
}

// Head conditions of every case: moment -M0 and shear -H at the ground
// surface. Tip: moment and shear 0 (free); displacement and moment 0
// (hinged); displacement and slope 0 (fixed).
void FiniteLengthConstantsFreeTip(double beta, double L, double H, double M0, double C[4], double* denominator) {
    const auto [c, s, e2, e4] = finiteTerms(beta, L);
    const double delta = 1.0 - 2.0 * (2.0 - c) * e2 + e4;
    const double a = quotient(H, delta);
    const double b = quotient(beta * M0, delta);
    const double value[4] = {
        ((1.0 - s) * e2 - e4) * a - ((c + s) * e2 - e4) * b,
        -(1.0 - c) * e2 * a - ((2.0 - c + s) * e2 - e4) * b,
        (1.0 - (1.0 + s) * e2) * a + (1.0 - (c - s) * e2) * b,
        -(1.0 - c) * e2 * a - (1.0 - (2.0 - c - s) * e2) * b,
    };
    storeConstants(delta, value, C, denominator);
}

void FiniteLengthConstantsHingedTip(double beta, double L, double H, double M0, double C[4], double* denominator) {
    const auto [c, s, e2, e4] = finiteTerms(beta, L);
    const double delta = 1.0 - 2.0 * s * e2 - e4;
    const double a = quotient(H, delta);
    const double b = quotient(beta * M0, delta);
    const double value[4] = {
        (e4 - c * e2) * a + ((s - c) * e2 - e4) * b,
        -s * e2 * a - ((c + s) * e2 + e4) * b,
        (1.0 - c * e2) * a + ((c + s) * e2 + 1.0) * b,
        -s * e2 * a - ((c - s) * e2 + 1.0) * b,
    };
    storeConstants(delta, value, C, denominator);
}

void FiniteLengthConstantsFixedTip(double beta, double L, double H, double M0, double C[4], double* denominator) {
    const auto [c, s, e2, e4] = finiteTerms(beta, L);
    const double delta = 1.0 + 2.0 * (2.0 + c) * e2 + e4;
    const double a = quotient(H, delta);
    const double b = quotient(beta * M0, delta);
    // C3 carries H with a positive sign, as for the other tips: with the
    // tip far down every case tends to the semi-infinite C3 = H + beta M0.
    const double value[4] = {
        -((1.0 + s) * e2 + e4) * a - ((c + s) * e2 - e4) * b,
        (1.0 + c) * e2 * a + ((2.0 + c - s) * e2 + e4) * b,
        ((1.0 - s) * e2 + 1.0) * a + (1.0 - (c - s) * e2) * b,
        (1.0 + c) * e2 * a - ((2.0 + c + s) * e2 + 1.0) * b,
    };
    storeConstants(delta, value, C, denominator);
}

// e^(bx) (p cos bx + q sin bx) without forming e^(bx) when p and q are 0: on
// a long pile C1 and C2 underflow to 0 while e^(bx) would overflow.
static double growing(double p, double q, double bx) {
    if (p == 0.0 && q == 0.0)
        return 0.0;
    return std::exp(bx) * (p * std::cos(bx) + q * std::sin(bx));
}

double FiniteLengthMoment(const double C[4], double beta, double x) {
    const double bx = beta * x;
    const double value = growing(-C[1], C[0], bx) + std::exp(-bx) * (C[3] * std::cos(bx) - C[2] * std::sin(bx));
    return QuotientOrZero(value, beta);
}

double FiniteLengthShear(const double C[4], double beta, double x) {
    const double bx = beta * x;
    return growing(C[0] - C[1], C[0] + C[1], bx)
           + std::exp(-bx) * ((C[2] - C[3]) * std::sin(bx) - (C[2] + C[3]) * std::cos(bx));
}

namespace {
struct MomentPeak {
    double depth = 0.0;
    double moment = 0.0;
};
} // namespace

static void consider(MomentPeak& peak, double depth, double moment) {
    if (std::fabs(moment) - std::fabs(peak.moment) >= kTolerance)
        peak = {depth, moment};
}

// Every stationary point (a sign change of the shear) from `from` to `to`,
// sampled in `steps` steps.
static void scanForPeaks(MomentPeak& peak, const double C[4], double beta, double from, double to, int steps) {
    const double dx = (to - from) / steps;
    double x0 = from;
    double q0 = FiniteLengthShear(C, beta, from);
    for (int k = 1; k <= steps; ++k) {
        const double x1 = k == steps ? to : from + k * dx;
        const double q1 = FiniteLengthShear(C, beta, x1);
        if ((q0 < 0.0 && q1 > 0.0) || (q0 > 0.0 && q1 < 0.0)) {
            double lo = x0;
            double hi = x1;
            double qlo = q0;
            for (int b = 0; b < kBisectionSteps; ++b) {
                const double mid = 0.5 * (lo + hi);
                const double qm = FiniteLengthShear(C, beta, mid);
                if ((qm < 0.0) == (qlo < 0.0)) {
                    lo = mid;
                    qlo = qm;
                } else {
                    hi = mid;
                }
            }
            const double root = 0.5 * (lo + hi);
            consider(peak, root, FiniteLengthMoment(C, beta, root));
        } else if (q1 == 0.0) {
            consider(peak, x1, FiniteLengthMoment(C, beta, x1));
        }
        x0 = x1;
        q0 = q1;
    }
}

// The largest moment over 0 <= x <= L: the surface, every stationary point
// and the tip, which carries a moment when it is fixed. The moment's terms
// fall as e^(-beta x) from the surface and e^(-beta (L - x)) from the tip,
// so on a long pile only the stretches within kMomentReach rad of either
// end are scanned (beyond them less than e^-40 of the moment remains): a
// scan of the whole pile at a bounded number of steps had steps of several
// radians there and passed over the peaks near the surface.
static MomentPeak largestFiniteMoment(const double C[4], double beta, double L) {
    MomentPeak peak{0.0, FiniteLengthMoment(C, beta, 0.0)};
    if (!(L > 0.0) || !(beta > 0.0))
        return peak;
    const double u = beta * L;
    if (u <= 2.0 * kMomentReach) {
        const int steps = static_cast<int>(std::ceil(u / kMomentScanStep));
        scanForPeaks(peak, C, beta, 0.0, L, std::max(steps, kMinMomentScanSteps));
    } else {
        const double reach = kMomentReach / beta;
        const int steps = static_cast<int>(std::ceil(kMomentReach / kMomentScanStep));
        scanForPeaks(peak, C, beta, 0.0, reach, steps);
        scanForPeaks(peak, C, beta, L - reach, L, steps);
    }
    consider(peak, L, FiniteLengthMoment(C, beta, L));
    return peak;
}

void ChangFiniteLengthPile(SPileAxisResult* record, double beta, double H, double M, double E, double I,
                           double h, double L, int tipCondition) {
    const double EI = E * I;
    const double M0 = H * h + M;
    double C[4] = {record->c1, record->c2, record->c3, record->c4};
    switch (tipCondition) {
    case kTipHinged:
        FiniteLengthConstantsHingedTip(beta, L, H, M0, C, &record->denominator);
        break;
    case kTipFixed:
        FiniteLengthConstantsFixedTip(beta, L, H, M0, C, &record->denominator);
        break;
    default:
        FiniteLengthConstantsFreeTip(beta, L, H, M0, C, &record->denominator);
        break;
    }
    record->c1 = C[0];
    record->c2 = C[1];
    record->c3 = C[2];
    record->c4 = C[3];

    const MomentPeak peak = largestFiniteMoment(C, beta, L);
    record->maxMomentDepth = peak.depth;
    record->moment2 = peak.moment;

    const double theta = QuotientOrZero(-C[0] - C[1] + C[2] - C[3], 2.0 * EI * beta * beta) + SafeDivide(M * h, EI)
                         + SafeDivide(H * h * h, 2.0 * EI);
    const double ground = QuotientOrZero(C[0] + C[2], 2.0 * EI * beta * beta * beta);
    record->headSlope = theta;
    record->groundDisplacement = ground;
    record->headDisplacement =
        ground + h * theta - SafeDivide(M * h * h, 2.0 * EI) - SafeDivide(H * h * h * h, 6.0 * EI);
    // The projection carries a moment from M at the head to M0 at the
    // ground; with H and M in opposite senses the head end is the larger.
    record->moment1 = std::fabs(M) - std::fabs(M0) >= kTolerance ? -M : -M0;
}

// ---- stress checks ----

void CheckPileStressSimple(SPileAxisResult* record, double V, double M, double A, double Z, const double* allowable) {
    record->axialStress = SafeDivide(V, A);
    record->bendingStress = SafeDivide(M, Z);
    record->stressRatio =
        SafeDivide(record->axialStress, allowable[0]) + SafeDivide(record->bendingStress, allowable[1]);
}

// The base 1 - σc / σea of the amplification 1 / (1 - σc / σea) of a bending
// stress by the axial force. At or below 0 the pile is at or beyond its Euler
// strength: the amplification has no bound and the member is beyond its
// limit whatever its moment (a guarded quotient would drop the term, or a
// negative factor turn it into relief). The allowable stresses are refused
// before a calculation when they cannot divide, so the quotient is real.
static double eulerBase(double sc, double eulerStrength) { return 1.0 - sc / eulerStrength; }

static double amplifiedBending(double sb, double k) {
    return k > 0.0 ? sb / k : HUGE_VAL;
}

// No bending adds nothing below the Euler strength, also over an allowable
// of 0 (a computed one beyond its formula, which fails the pile by itself):
// 0 / 0 would leave no number in the ratio.
static double amplifiedRatio(double sb, double k, double allowable) {
    if (!(k > 0.0))
        return HUGE_VAL;
    return sb == 0.0 ? 0.0 : sb / (k * allowable);
}

int PileEulerStrengthReached(int stressCheck, double sc, const double* allowable) {
    if (stressCheck == 0)
        return -1;
    if (!(eulerBase(sc, allowable[2]) > 0.0))
        return 2;
    if (stressCheck != 1 && !(eulerBase(sc, allowable[4]) > 0.0))
        return 4;
    return -1;
}

int PileMemberEulerStrengthReached(int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return -1;
    return PileEulerStrengthReached(g_CalcConditions.pileStressCheck, g_PileDesignResults[member].axis[1].axialStress,
                                    g_CheckAllowables[kCheckPile].allowable[member]);
}

void CheckPileStressStrongAxis(SPileAxisResult* record, double V, double M, double A, double Z,
                               const double* allowable) {
    const double sc = SafeDivide(V, A);
    const double sb = SafeDivide(M, Z);
    const double k = eulerBase(sc, allowable[2]);
    record->axialStress = sc;
    record->bendingStress = sb;
    record->bendingStressWeak = allowable[2];
    record->stressRatio = SafeDivide(sc, allowable[0]) + amplifiedRatio(sb, k, allowable[1]);
    record->combinedStress = sc + amplifiedBending(sb, k);
}

void CheckPileStressBiaxial(SPileAxisResult* record, double V, double My, double Mz, double A, double Z, double Zz,
                            const double* allowable) {
    const double sc = SafeDivide(V, A);
    const double sby = SafeDivide(My, Z);
    const double sbz = SafeDivide(Mz, Zz);
    const double ky = eulerBase(sc, allowable[4]);
    const double kz = eulerBase(sc, allowable[2]);
    record->axialStress = sc;
    record->bendingStress = sby;
    record->bendingStressWeak = sbz;
    record->stressRatio =
        SafeDivide(sc, allowable[0]) + amplifiedRatio(sby, ky, allowable[5]) + amplifiedRatio(sbz, kz, allowable[1]);
    record->combinedStress = sc + amplifiedBending(sby, ky) + amplifiedBending(sbz, kz);
}

// ---- the check ----

namespace {
// Factors from the input units to the calculation units and back.
struct PileUnits {
    bool si;
    double moment;      // tf m or kN m to kgf cm or N mm
    double length;      // m to cm or mm
    double width;       // mm to cm or mm
    double area;
    double inertia;
    double modulus;
};
} // namespace

static PileUnits pileUnits() {
    const bool si = g_DataUnitSystem == 1;
    return {si, si ? 1e6 : 1e5, si ? 1000.0 : 100.0, si ? 1.0 : 0.1, si ? 1.0 : 0.01, si ? 1.0 : 1e-4,
            si ? 1.0 : 0.001};
}

// One axis of one member; returns M_max in calculation units.
static double analyseAxis(SPileAxisResult* record, const PileUnits& u, double H, double M, double D, double I,
                          double L, bool* solved) {
    const SPileHeadConditions& cond = g_PileConditions;
    const SCalcConditions& calc = g_CalcConditions;
    const double E = cond.youngModulus;
    const double h = cond.projection * u.length;
    double beta = 0.0;
    if (SubgradeReactionComputed()) {
        CalcSubgradeReactionFromSoil(record, D * (u.si ? 0.001 : 0.01), E * (u.si ? 1000.0 : 10.0),
                                     I * (u.si ? 1e-12 : 1e-8), g_SoilLayers.depth,
                                     g_SoilLayers.deformationModulus, g_SoilLayers.layerCount);
        beta = record->beta * (u.si ? 0.001 : 0.01);
    } else {
        beta = CalcCharacteristicValue(cond.kH, D, E, I);
    }

    if (calc.pileModel == 1) {
        ChangFiniteLengthPile(record, beta, H, M, E, I, h, L, calc.pileBoundary);
    } else if (calc.pileBoundary == kHeadMomentFree) {
        ChangSemiInfiniteMomentFree(record, beta, H, E, I, h);
    } else if (calc.pileBoundary == kHeadFixed) {
        ChangSemiInfiniteFixedHead(record, beta, H, E, I, h);
    } else {
        ChangSemiInfiniteBasic(record, beta, H, M, E, I, h);
    }
    const double mMax = std::max(std::fabs(record->moment1), std::fabs(record->moment2));

    // Without beta, or on a finite pile too short for its constants, every
    // result is 0: a loaded pile would show no bending and no displacement.
    const bool loaded = IsNonZero(H) || IsNonZero(M);
    const bool constants = calc.pileModel != 1 || FiniteLengthConstantsDefined(record->denominator);
    *solved = !loaded || (beta > 0.0 && constants);

    record->maxMomentDepth /= u.length;
    record->moment1 /= u.moment;
    record->moment2 /= u.moment;
    if (!u.si) {
        record->headDisplacement *= 10.0;   // cm to mm
        record->groundDisplacement *= 10.0;
    }
    record->beta = beta * u.length;
    return mMax;
}

void CalcPileDesign() {
    std::memset(g_PileDesignResults, 0, sizeof g_PileDesignResults);
    const PileUnits u = pileUnits();
    const SPileHeadConditions& cond = g_PileConditions;
    const int stressCheck = g_CalcConditions.pileStressCheck;
    const double V = cond.verticalLoad * 1000.0;
    const int count = std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        SPileMember& pile = g_PileMembers[1][i];
        const SMemberSection& member = g_CheckMembers[kCheckPile][i];
        SPileDesignResult& result = g_PileDesignResults[i];
        CalcPileBearing(&pile, &g_PileBearingResults[1][i], 0.0, pile.embedmentLength, 5);

        const double L = pile.embedmentLength * u.length;
        double mMax[2] = {0.0, 0.0};
        bool solved = true;
        const int axes = stressCheck == 2 ? 2 : 1;
        for (int axis = 0; axis < axes; ++axis) {
            const bool strong = axis == 0;
            const double H = (strong ? cond.horizontalLoad : cond.horizontalLoadOther) * 1000.0;
            const double M = (strong ? cond.moment : cond.momentOther) * u.moment;
            const double D = (strong ? pile.pileWidth : pile.pileWidthOther) * u.width;
            const double I = (strong ? member.secondMoment : member.secondMomentOther) * u.inertia;
            bool axisSolved = true;
            mMax[axis] = analyseAxis(&result.axis[axis], u, H, M, D, I, L, &axisSolved);
            solved = solved && axisSolved;
        }
        if (!solved)
            result.status = kPileResultNoSolution;

        const double A = member.area * u.area;
        const double Z = member.sectionModulus * u.modulus;
        const double* allowable = g_CheckAllowables[kCheckPile].allowable[i];
        result.bendingBeyondFormula = PileBendingBeyondFormula(i) ? 1 : 0;
        SPileAxisResult* stress = &result.axis[1];
        if (stressCheck == 0)
            CheckPileStressSimple(stress, V, mMax[0], A, Z, allowable);
        else if (stressCheck == 1)
            CheckPileStressStrongAxis(stress, V, mMax[0], A, Z, allowable);
        else
            CheckPileStressBiaxial(stress, V, mMax[0], mMax[1], A, Z, member.sectionModulusOther * u.modulus,
                                   allowable);
    }
}

void CalcPileDesignSimple() {
    std::memset(g_PileDesignResults, 0, sizeof g_PileDesignResults);
    const SPileHeadConditions& cond = g_PileConditions;
    SPileAxisResult& record = g_PileDesignResults[0].axis[0];
    record.tipVerticalLoad = cond.verticalLoad;
    record.tipHorizontalLoad = cond.horizontalLoad;
    record.tipMoment = cond.horizontalLoad * cond.projection + cond.moment;
}
