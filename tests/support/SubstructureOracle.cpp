/*
 * Recomputes pile bearing capacity, embedment length, lateral pile response, member stresses and
 * bolt demand directly from the global input records, then reduces them to a state of 1 (fails) or
 * 2 (passes). Bearing capacity comes from walking the soil layers down to a tip depth, adding skin
 * friction layer by layer and a tip resistance chosen by the bearing formula kind. Lateral design
 * solves each axis with Chang's beam on an elastic foundation, then sets the stresses against
 * allowables from the steel tables or the stored ones. The state functions take results computed
 * beforehand, so the matching calculation has to run first on the same globals. One global unit
 * setting selects the conversion factors and the stress tables throughout.
 */
#include "tests/support/SubstructureOracle.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace testsupport {
namespace {

// Absolute slack for comparing depths, loads and the finite pile's denominator; truncations add it
// so that a mean meant to be whole does not drop by one.
constexpr double kTol = 1e-10;

// The checks' guarded division: a divisor below 0.00001 means nothing there.
double guarded(double a, double b) {
    return std::fabs(b) < 0.00001 ? 0.0 : a / b;
}

// Chang's forms divide by powers of beta plainly, however small: 0 only
// without beta (no solution).
double perBeta(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

// The alternative to SI is the conventional tf, kgf and cm system.
bool si() { return g_DataUnitSystem == 1; }

// Clamped because the count comes from a global record and every layer loop indexes fixed-size
// arrays with it.
int layerCount() { return std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers); }

int membersOf(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

// depth[] holds the bottom of each layer, so a layer starts where the previous one ends and the
// first starts at the ground surface, 0.
double topOf(int i) { return i == 0 ? 0.0 : g_SoilLayers.depth[i - 1]; }

int kind() { return g_CalcConditions.bearingFormulaKind; }

// ---- bearing capacity ----

struct PileMetres {
    double D, Ap, U;
};

// Section data are in mm and mm2 under either unit system, while the bearing formulas work in
// metres.
PileMetres metres(const SPileMember& pile) {
    return {pile.pileWidth / 1000.0, pile.tipArea / 1e6, pile.perimeter / 1000.0};
}

// The N value of the layer that spans depth x, the deeper one on a boundary.
int spanningN(double x, int fallback) {
    int n = fallback;
    // The loop runs on after a match: at a shared boundary both layers match and the later, deeper
    // one overwrites the first. The fallback survives only when no layer spans x.
    for (int j = 0; j < layerCount(); ++j)
        if (topOf(j) - kTol <= x && x <= g_SoilLayers.depth[j] + kTol)
            n = g_SoilLayers.nValue[j];
    return n;
}

// N-bar at the tip for the road-earthwork kinds: the mean of N1 at the tip
// and N2 over the 2 m above it, whole, at most 40.
double designN(double z, int mode) {
    // The other kinds read N straight from the layer and ignore this value, so they get 0.
    if (kind() != 7 && kind() != 10)
        return 0.0;
    const SSoilLayers& s = g_SoilLayers;
    double n1 = 0.0, n2 = 0.0;
    // Entered N1 and N2 count only in mode 5, the check of a given pile. The embedment search
    // passes mode 4 and derives both from the layers at each trial depth.
    if (mode == 5 && s.n1n2Entered == 1) {
        n1 = s.tipN1;
        n2 = s.tipN2;
    } else {
        const int n = layerCount();
        if (n == 0)
            return 0.0;
        // Top of the 2 m window above the tip, held at the surface for a tip shallower than 2 m.
        const double e = std::max(0.0, z - 2.0);
        // Starts at the deepest layer, which stays the choice when z lies below every bottom.
        int k = n - 1;
        for (int j = 0; j < n; ++j)
            if (s.depth[j] >= z) {
                k = j;
                break;
            }
        n1 = s.nValue[k];
        // Method 0 weights each N by its thickness inside the window. With z = 5 and bottoms at 4
        // and 6 carrying N 10 and 20, the window 3 to 5 holds 1 m of each: 30 / 2 = 15.
        if (g_CalcConditions.n2Method == 0) {
            double sum = 0.0;
            for (int j = 0; j <= k; ++j) {
                const double part = std::min(s.depth[j], z) - std::max(topOf(j), e);
                if (part > 0.0)
                    sum += s.nValue[j] * part;
            }
            n2 = std::trunc(guarded(sum, z - e) + kTol);
        } else if (g_CalcConditions.n2Method == 1) {
            if (k == 0) {
                n2 = s.nValue[0];
            } else {
                // First layer whose bottom lies below the window's top. One that merely ends at
                // that depth is left out, by the tolerance.
                int m = k;
                for (int j = 0; j < k; ++j)
                    if (s.depth[j] >= e + kTol) {
                        m = j;
                        break;
                    }
                int sum = 0;
                for (int j = m; j <= k; ++j)
                    sum += s.nValue[j];
                // Unweighted mean by integer division, so the fraction is dropped: N of 10 and 15
                // give 25 / 2 = 12.
                n2 = sum / (k - m + 1);
            }
        } else {
            // Any other method reads N at two points, the window's top and the tip. N1 is replaced
            // as well, because on a boundary the deeper layer's value is wanted here, while the
            // search for k stops at the upper layer.
            n2 = spanningN(e, s.nValue[k]);
            n1 = spanningN(z, s.nValue[k]);
        }
    }
    // N1 = 15 and N2 = 12 average 13.5, which becomes 13; the cap of 40 is applied after the
    // truncation.
    return std::min(40.0, std::trunc((n1 + n2) / 2.0 + kTol));
}

double tipResistance(int i, double z, double gammaMean, double nBar, const PileMetres& p) {
    const SSoilLayers& s = g_SoilLayers;
    // The N-based coefficients are written for tf; 10 turns them into kN.
    const double t = si() ? 10.0 : 1.0;
    const double N = s.nValue[i];
    const double* k = g_BearingFormula.coefficient;
    switch (kind()) {
    case 0: {
        // A circular tip takes the factor 0.6 with half the width, any other shape 0.4 with the
        // full width.
        const bool circle = g_BearingFormula.tipShape == 1;
        const double shape = circle ? 0.6 : 0.4;
        const double B = circle ? p.D / 2.0 : p.D;
        return (1.3 * s.cohesion[i] * k[0] + shape * s.unitWeight[i] * B * k[1] + gammaMean * z * k[2]) * p.Ap;
    }
    case 1: return t * 40.0 * N * p.Ap;
    case 2: return t * 20.0 * N * p.Ap * k[2];
    case 3: return p.Ap * s.bearing[i];
    case 4:
    case 5: return t * k[0] * N * p.Ap;
    // This kind carries by friction alone; skinFriction still gives it a force.
    case 6: return 0.0;
    case 7:
    case 10: return t * 20.0 * k[0] * nBar * p.Ap;
    case 8: return t * 20.0 * N * p.Ap;
    case 9:
        // Soil type 0 is sand. Other soils take three times the unconfined strength and skip the
        // depth ratio.
        if (s.soilType[i] != 0)
            return 3.0 * s.unconfinedStrength[i] * p.Ap;
        // Both N and the depth ratio z / D are capped. N = 40 at z = 8 with D = 0.5 uses 30 and 10
        // instead of 40 and 16. A width of 0 makes the ratio, and so the resistance, 0.
        return t * std::min(N, 30.0) * std::min(guarded(z, p.D), 10.0) * p.Ap;
    // A fixed figure, not a calculation; OraclePileBearingOf replaces the allowable capacity of
    // this kind with the one entered for the pile.
    case 11: return 99999.0;
    default: return 0.0;
    }
}

struct Friction {
    // What is summed into the capacity. It equals the value for some kinds; others still apply the
    // perimeter, the thickness or the reduction factors to the value.
    double force = 0.0;
    double value = 0.0;   // what the layer row shows
};

Friction skinFriction(int i, double h, const PileMetres& p) {
    const SSoilLayers& s = g_SoilLayers;
    const double t = si() ? 10.0 : 1.0;
    const bool sand = s.soilType[i] == 0;
    const double N = s.nValue[i];
    const double c = s.cohesion[i];
    const double U = p.U;
    const double alpha = g_BearingFormula.coefficient[0];
    const double beta = g_BearingFormula.coefficient[1];
    const bool fromN = s.frictionFromN[i] == 1;
    Friction f;
    switch (kind()) {
    case 0:
        f.force = f.value = U * h * s.skinFriction[i];
        break;
    case 1:
        f.force = f.value = t * (sand ? 0.2 : 0.5) * N * U * h;
        break;
    case 2:
    case 8:
        // The row shows the friction before the alpha and beta factors; only the summed force
        // carries them.
        f.value = t * (sand ? 0.2 : 1.0) * N * U * h;
        f.force = f.value * alpha * beta;
        break;
    case 3:
        f.force = f.value = alpha * c * U * h;
        break;
    case 4:
        // The value is per metre of perimeter here, so the perimeter enters with the force.
        f.value = sand ? t * 0.2 * h * N : 0.5 * h * s.unconfinedStrength[i];
        f.force = U * f.value;
        break;
    case 5:
    case 6:
        f.force = f.value = c * U * h;
        break;
    case 7:
    case 10: {
        // Friction per unit area: sand from N, other soil from N when the layer asks for it,
        // otherwise from cohesion capped at 15 tf/m2 or 150 kN/m2.
        double unit = sand ? t * 0.2 * N : fromN ? t * N : std::min(c, 15.0 * t);
        // Friction taken from N is dropped for N of 2 or less unless the layer allows it. Friction
        // taken from cohesion is not affected by a small N.
        if ((sand || fromN) && N <= 2 && s.smallNFriction != 1)
            unit = 0.0;
        f.value = beta * h * unit;
        f.force = U * f.value;
        break;
    }
    case 9:
        // Caps apply per unit area, before perimeter and thickness: sand with N = 50 gives 0.5 *
        // 50 = 25, cut to 20 (times t).
        f.value = sand ? std::min(t * 0.5 * N, t * 20.0) : fromN ? std::min(t * N, t * 15.0) : std::min(c, t * 15.0);
        f.force = f.value * U * h;
        break;
    default:
        break;
    }
    return f;
}

void writeRow(SPileBearingLayer& row, int i, double z, double h, double gammaMean, double nBar, const Friction& f,
              const PileMetres& p) {
    const SSoilLayers& s = g_SoilLayers;
    // Clearing the row first leaves the slots a kind does not use at 0, even when the same row is
    // written again for a new trial depth.
    row = SPileBearingLayer{};
    row.top = topOf(i);
    row.bottom = z;
    row.thickness = h;
    const bool sand = s.soilType[i] == 0;
    const double type = sand ? 0.0 : 1.0;
    // The meaning of each slot depends on the formula kind, so a reader of the row has to know the
    // kind too.
    double* v = row.value;
    switch (kind()) {
    case 0: v[0] = type, v[1] = s.skinFriction[i], v[2] = f.value, v[3] = s.unitWeight[i], v[4] = gammaMean; break;
    // For these kinds sand friction goes to slot 4 and that of other soils to slot 3; kind 4 below
    // does the reverse.
    case 1:
    case 2:
    case 8:
        v[0] = type, v[1] = s.nValue[i], v[2] = p.U * h;
        (sand ? v[4] : v[3]) = f.value;
        break;
    case 3: v[0] = s.cohesion[i], v[1] = f.value, v[2] = s.bearing[i]; break;
    case 4:
        v[0] = type, v[1] = s.nValue[i], v[2] = s.unconfinedStrength[i];
        (sand ? v[3] : v[4]) = f.value;
        break;
    case 5:
    case 6: v[0] = s.cohesion[i], v[1] = s.cohesion[i] * p.U * h; break;
    case 7:
    case 10:
        v[0] = type, v[1] = s.nValue[i], v[2] = s.cohesion[i];
        // Friction and N-bar trade places between sand and other soils, so both slots are filled
        // either way.
        v[3] = sand ? f.value : nBar;
        v[4] = sand ? nBar : f.value;
        break;
    // Slot 3 starts as the layer's entered bearing value; storeWalk overwrites it in the tip's row
    // with the computed unit tip resistance when asked to.
    case 9: v[0] = type, v[1] = f.value, v[2] = p.U * h * f.value, v[3] = s.bearing[i]; break;
    default: break;
    }
}

// The pile with its tip at `tip`: the layers above in full, the tip in the
// first layer whose bottom reaches it (on a boundary the layer above).
struct TipWalk {
    // Stays at -1 when the tip lies below every layer; walkToTip then also leaves Ru and Qp at 0.
    int tipLayer = -1;
    double z = 0.0;   // the tip's depth
    // Ultimate capacity: tip resistance plus the friction of all layers down to the tip.
    double Ru = 0.0;
    double Qp = 0.0;
    SPileBearingLayer rows[kMaxSoilLayers] = {};
};

// The sums of the layers above layer `from`, so that a search down one
// layer need not walk the ground above it again.
struct Above {
    double gammaH = 0.0;
    double friction = 0.0;
};

void walkFull(const PileMetres& p, int from, int mode, TipWalk& walk, Above& above) {
    // The rows of the layers above `from` and their sums, each layer's row
    // taken with the tip at its bottom.
    above = {};
    // The sums were reset just above, so a caller can reuse the same walk with a larger `from`
    // without counting a layer twice.
    for (int j = 0; j < from; ++j) {
        const double z = g_SoilLayers.depth[j];
        const double h = z - topOf(j);
        above.gammaH += g_SoilLayers.unitWeight[j] * h;
        // Thickness-weighted mean unit weight from the surface to z: 2 m at 17 over 3 m at 19
        // gives 91 / 5 = 18.2.
        const double gammaMean = guarded(above.gammaH, z);
        const double nBar = designN(z, mode);
        const Friction f = skinFriction(j, h, p);
        above.friction += f.force;
        writeRow(walk.rows[j], j, z, h, gammaMean, nBar, f, p);
    }
}

// The tip at z in layer i on top of `above`; writes row i.
void tipIn(const PileMetres& p, int i, double z, int mode, const Above& above, TipWalk& walk) {
    // `above` is only read, so the tip can be moved through layer i by repeated calls; each call
    // replaces Ru, Qp and row i. The sums in `above` must belong to exactly the layers over i.
    const double h = z - topOf(i);
    const double gammaH = above.gammaH + g_SoilLayers.unitWeight[i] * h;
    const double gammaMean = guarded(gammaH, z);
    const double nBar = designN(z, mode);
    walk.Qp = tipResistance(i, z, gammaMean, nBar, p);
    const Friction f = skinFriction(i, h, p);
    walk.Ru = walk.Qp + above.friction + f.force;
    walk.tipLayer = i;
    walk.z = z;
    writeRow(walk.rows[i], i, z, h, gammaMean, nBar, f, p);
}

TipWalk walkToTip(const PileMetres& p, double tip, int mode) {
    TipWalk walk;
    const int n = layerCount();
    int layer = -1;
    // The tolerance lets a tip lying on a boundary settle in the upper layer despite rounding.
    for (int j = 0; j < n; ++j)
        if (g_SoilLayers.depth[j] >= tip - kTol) {
            layer = j;
            break;
        }
    Above above;
    if (layer < 0) {
        // Below every layer: each layer's row with its bottom reached.
        walkFull(p, n, mode, walk, above);
        walk.tipLayer = -1;
        return walk;
    }
    walkFull(p, layer, mode, walk, above);
    // A tip accepted by the tolerance may sit a hair below the layer's bottom; the minimum puts it
    // back on it.
    tipIn(p, layer, std::min(g_SoilLayers.depth[layer], tip), mode, above, walk);
    return walk;
}

// With tipRow set, walk.tipLayer has to be a real layer, since it indexes the row to be changed.
// The unit resistance keeps the true width D, because the z / D ratio depends on it, and swaps in
// a tip area of 1 m2.
void storeWalk(SPileBearingResult& r, const TipWalk& walk, double Fs, const PileMetres& p, bool tipRow) {
    std::memcpy(r.layers, walk.rows, sizeof r.layers);
    r.ultimateCapacity = walk.Ru;
    r.allowableCapacity = guarded(walk.Ru, Fs);
    r.layerCount = walk.tipLayer + 1;
    // The unit tip resistance: the tip resistance of a unit area.
    if (tipRow && kind() == 9)
        r.layers[walk.tipLayer].value[3] = tipResistance(walk.tipLayer, walk.z, 0.0, 0.0, {p.D, 1.0, p.U});
}

// ---- Chang's method ----

struct CalcUnits {
    // Calculation units are N and mm in SI, kgf and cm otherwise. Multiplying by a factor enters
    // them; dividing by it returns to input units.
    double force = 1000.0;     // tf or kN to kgf or N
    // Moment and length convert from metres; width, area, inertia and modulus convert from mm. In
    // conventional units a 400 mm width becomes 40 cm.
    double moment, length, width, area, inertia, modulus;
};

CalcUnits calcUnits() {
    CalcUnits u;
    u.moment = si() ? 1e6 : 1e5;
    u.length = si() ? 1000.0 : 100.0;
    u.width = si() ? 1.0 : 0.1;
    u.area = si() ? 1.0 : 0.01;
    u.inertia = si() ? 1.0 : 1e-4;
    u.modulus = si() ? 1.0 : 0.001;
    return u;
}

// Chang's beta, the fourth root of kH D / (4 E I). A quotient of 0.0064 gives 0.0016 after the
// quarter and a beta of 0.2. A negligible stiffness or a kH of 0 gives 0, which callers take as no
// solution.
double characteristic(double kH, double D, double E, double I) {
    const double x = guarded(kH * D, E * I) * 0.25;
    return x > 0.0 ? std::pow(x, 0.25) : 0.0;
}

// The automatic k_H: from the deepest bottom upwards in 0.1 mm steps, the
// first depth z whose beta from the mean E0 down to z is within 0.00001 of
// 1 / z (or below it). D, E, I in m units; fills the k_H fields; beta in 1/m.
double subgradeSearch(SPileAxisResult& r, double D, double E, double I) {
    const int n = layerCount();
    if (n == 0)
        return 0.0;
    const SSoilLayers& s = g_SoilLayers;
    // Brings conventional moduli from kgf/cm2 to tf/m2, the unit in which axis passes E.
    const double f = si() ? 1.0 : 10.0;
    // beta has to equal 1 / z, yet kH depends on z through the mean modulus and the loading width,
    // hence the search. Going upwards finds the deepest depth that qualifies; changing the step or
    // the direction changes the answer.
    for (double z = s.depth[n - 1]; z > 0.0; z -= 0.0001) {
        double sum = 0.0;
        double top = 0.0;
        // Adds modulus times thickness down to z. With 10000 over the first 2 m and 20000 below, z
        // = 3 gives 40000 and a mean of 13333.
        for (int j = 0; j < n; ++j) {
            if (s.depth[j] + kTol > z) {
                sum += s.deformationModulus[j] * f * (z - top);
                break;
            }
            sum += s.deformationModulus[j] * f * (s.depth[j] - top);
            top = s.depth[j];
        }
        const double betaZ = 1.0 / z;
        // With beta = 1 / z this is sqrt(D z): D = 0.4 and z = 2.5 give a loading width of 1.0 m,
        // and kH is then about 0.405 of kH0.
        const double BH = std::sqrt(D / betaZ);
        const double mean = sum / z;
        const double kH0 = mean / 0.3;
        const double kH = kH0 * std::pow(BH / 0.3, -0.75);
        if (characteristic(kH, D, E, I) - betaZ < 0.00001) {
            // These fields are written only when a depth qualifies; on failure they keep what the
            // caller had in them.
            r.kHWidth = D;
            r.kHYoungModulus = E;
            r.kHInertia = I;
            r.influenceDepth = z;
            r.beta = betaZ;
            r.kHBeta = betaZ;
            r.loadingWidth = BH;
            r.averageE0 = mean;
            r.kH0 = kH0;
            r.kH = kH;
            return betaZ;
        }
    }
    // No depth qualified: a beta of 0 makes a loaded axis unsolved.
    return 0.0;
}

// Semi-infinite pile in calculation units. The basic head carries H and M at
// the head: the ground surface sees H and M0 = H h + M.
void semiInfinite(SPileAxisResult& r, int head, double beta, double H, double M, double EI, double h) {
    const double b3 = 2.0 * EI * beta * beta * beta;
    const double bh = beta * h;
    // Head kind 2 is held against rotation, so M is not used and moment2 is the moment at the
    // head. Without projection the angle is set to pi / 2, the limit of atan(1 / bh), which avoids
    // dividing by 0.
    if (head == 2) {
        const double angle = std::fabs(h) > kTol ? std::atan(1.0 / bh) : std::numbers::pi / 2.0;
        const double lm = perBeta(angle, beta);
        r.maxMomentDepth = lm;
        r.moment1 = -perBeta(H, 2.0 * beta) * std::sqrt(bh * bh + 1.0) * std::exp(-beta * lm);
        r.moment2 = perBeta(H * (1.0 + bh), 2.0 * beta);
        r.headDisplacement = perBeta(H * (std::pow(1.0 + bh, 3) + 2.0), 6.0 * b3);
        r.groundDisplacement = perBeta(H * (1.0 + bh), 2.0 * b3);
        return;
    }
    // Head kind 1 is free and carries no moment, so any M passed in is ignored; the remaining kind
    // adds it to H h.
    const double M0 = head == 1 ? H * h : H * h + M;
    const double Mhead = head == 1 ? 0.0 : M;
    const double q = H + 2.0 * beta * M0;   // H (1 + 2 beta (h + h0))
    // Without a head moment the depth is that of the unit force, loaded or
    // not; with one and no force the surface moment governs.
    const double lm = head == 1 ? perBeta(std::atan(1.0 / (1.0 + 2.0 * bh)), beta)
                      : q > 0.0 ? perBeta(std::atan(H / q), beta)
                                : 0.0;
    r.maxMomentDepth = lm;
    // Size of the moment at depth lm. With h = 0 and M = 0, q equals H, lm is (pi / 4) / beta and
    // the result is about -0.322 H / beta.
    r.moment1 = -perBeta(std::sqrt(q * q + H * H), 2.0 * beta) * std::exp(-beta * lm);
    r.moment2 = 0.0;
    // Ground deflection, rotation and the bending of the projecting part in one closed form. With
    // h = 0 and M = 0 it reduces to H / b3, the same as the ground displacement.
    r.headDisplacement = perBeta(H * (std::pow(1.0 + bh, 3) + 0.5), 1.5 * b3)
                         + perBeta(Mhead * (1.0 + bh) * (1.0 + bh), 2.0 * EI * beta * beta);
    r.groundDisplacement = perBeta(H + beta * M0, b3);
}

// The finite pile's deflection 2EI beta^3 y = e^(t)(C1 cos t + C2 sin t) +
// e^(-t)(C3 cos t + C4 sin t), t = beta x, held as P1 = C1 e^u, P2 = C2 e^u
// (u = beta L) so that nothing overflows down a long pile. The rows give,
// at t, the factors of (P1, P2, C3, C4) in 2EI beta^3 y, 2EI beta^2 y',
// beta M and the shear.
struct Basis {
    // One coefficient per unknown in the order P1, P2, C3, C4, so a row serves both as an equation
    // for solve4 and as a factor list for dot.
    double y[4], slope[4], moment[4], shear[4];
};

Basis basisAt(double t, double u) {
    // With t between 0 and u the exponent is at most 0, so g stays within 1 however long the pile
    // is.
    const double g = std::exp(t - u);
    const double d = std::exp(-t);
    const double c = std::cos(t), s = std::sin(t);
    // The rows are tied by derivatives in t: slope is that of y, moment is minus half that of
    // slope, shear is that of moment. A sign changed in one row has to be carried through the
    // others.
    return {{g * c, g * s, d * c, d * s},
            {g * (c - s), g * (c + s), -d * (c + s), d * (c - s)},
            {g * s, -g * c, -d * s, d * c},
            {g * (c + s), g * (s - c), d * (s - c), -d * (c + s)}};
}

double dot(const double a[4], const double x[4]) {
    return a[0] * x[0] + a[1] * x[1] + a[2] * x[2] + a[3] * x[3];
}

// Gaussian elimination with partial pivoting; false when singular.
bool solve4(double a[4][4], double b[4], double x[4]) {
    // Works in place: a and b are overwritten, so callers must not need them afterwards.
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // Only an exact 0 counts as singular; near-singular piles are screened earlier by the
        // denominator test in finite.
        if (a[pivot][col] == 0.0)
            return false;
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (int r = col + 1; r < 4; ++r) {
            const double k = a[r][col] / a[col][col];
            for (int c = col; c < 4; ++c)
                a[r][c] -= k * a[col][c];
            b[r] -= k * b[col];
        }
    }
    // Back substitution from the last row up, as each unknown needs those after it.
    for (int r = 3; r >= 0; --r) {
        double sum = b[r];
        for (int c = r + 1; c < 4; ++c)
            sum -= a[r][c] * x[c];
        x[r] = sum / a[r][r];
    }
    return true;
}

// The closed-form denominator for each tip condition, used here as a solvability test. It tends to
// 1 for a long pile; at u = 0 it is 0 for tips 0 and 1 but 8 for tip 2.
double tipDelta(int tip, double u) {
    const double c = std::cos(2.0 * u), s = std::sin(2.0 * u), e2 = std::exp(-2.0 * u), e4 = std::exp(-4.0 * u);
    switch (tip) {
    case 1: return 1.0 - 2.0 * s * e2 - e4;
    case 2: return 1.0 + 2.0 * (2.0 + c) * e2 + e4;
    default: return 1.0 - 2.0 * (2.0 - c) * e2 + e4;
    }
}

void finite(SPileAxisResult& r, int tip, double beta, double H, double M, double EI, double h, double L) {
    const double u = beta * L;
    const double M0 = H * h + M;
    r.denominator = tipDelta(tip, u);
    double P[4] = {0.0, 0.0, 0.0, 0.0};
    // Too small a denominator leaves all constants at 0. The zero deflections that follow are not
    // an answer: axis repeats this test and reports a loaded pile as unsolved.
    if (std::fabs(r.denominator) > kTol) {
        // Head: moment -M0 and shear -H at the ground surface.
        const Basis head = basisAt(0.0, u);
        const Basis end = basisAt(u, u);
        double a[4][4];
        double b[4] = {-beta * M0, -H, 0.0, 0.0};
        std::copy(head.moment, head.moment + 4, a[0]);
        std::copy(head.shear, head.shear + 4, a[1]);
        // Two conditions at the tip close the system: kind 0 has no moment and no shear, kind 1 no
        // deflection and no moment, any other kind no deflection and no slope.
        const double* first = tip == 0 ? end.moment : end.y;
        const double* second = tip == 0 ? end.shear : tip == 1 ? end.moment : end.slope;
        std::copy(first, first + 4, a[2]);
        std::copy(second, second + 4, a[3]);
        if (!solve4(a, b, P))
            std::fill(P, P + 4, 0.0);
    }
    // Undoes the e^u scaling of the first two constants for the stored result. P itself stays
    // scaled, because basisAt expects it that way in everything below.
    const double shrink = std::exp(-u);
    r.c1 = P[0] * shrink;
    r.c2 = P[1] * shrink;
    r.c3 = P[2];
    r.c4 = P[3];

    // The largest moment over the pile: samples down to where it has died
    // away, the best refined by a golden-section search, and the tip.
    const auto momentAt = [&](double x) { return perBeta(dot(basisAt(beta * x, u).moment, P), beta); };
    double bestX = 0.0;
    double best = momentAt(0.0);
    if (L > 0.0 && beta > 0.0) {
        // Beyond t = 40 the decaying terms are down by e^-40, so sampling stops there and a very
        // long pile keeps a fine spacing near the head.
        const double reach = std::min(L, 40.0 / beta);
        const int samples = 4000;
        const double dx = reach / samples;
        int bestK = 0;
        for (int k = 1; k <= samples; ++k) {
            const double m = momentAt(k * dx);
            if (std::fabs(m) > std::fabs(best)) {
                best = m;
                bestK = k;
                bestX = k * dx;
            }
        }
        // A peak between the surface and the first sample is refined too:
        // a small H under a large M0 lifts the moment just below the surface.
        {
            // Brackets the peak by one sample on either side, clipped to the sampled range; a best
            // at the surface searches from 0 to the first sample.
            double lo = std::max(0, bestK - 1) * dx, hi = std::min(reach, (bestK + 1) * dx);
            const double phi = (std::sqrt(5.0) - 1.0) / 2.0;
            for (int it = 0; it < 200 && hi - lo > 1e-14 * reach; ++it) {
                const double x1 = hi - phi * (hi - lo), x2 = lo + phi * (hi - lo);
                // Compares magnitudes, since the governing moment may have either sign; ties keep
                // the shallower part.
                if (std::fabs(momentAt(x1)) >= std::fabs(momentAt(x2)))
                    hi = x2;
                else
                    lo = x1;
            }
            const double x = 0.5 * (lo + hi);
            // The refined point is taken only if it beats the best sample, so refinement cannot
            // lower the result.
            if (std::fabs(momentAt(x)) > std::fabs(best)) {
                bestX = x;
                best = momentAt(x);
            }
        }
        // The tip is tried separately because sampling may end above it.
        if (std::fabs(momentAt(L)) > std::fabs(best)) {
            bestX = L;
            best = momentAt(L);
        }
    }
    r.maxMomentDepth = bestX;
    r.moment2 = best;
    // The moment at the ground surface, equal to the first boundary condition above.
    r.moment1 = -M0;
    // Rotation positive as the head moves with H: minus dy/dx at the
    // ground, plus the cantilever above it.
    const Basis ground = basisAt(0.0, u);
    const double groundSlope = perBeta(dot(ground.slope, P), 2.0 * EI * beta * beta);
    const double groundMove = perBeta(dot(ground.y, P), 2.0 * EI * beta * beta * beta);
    r.headSlope = -groundSlope + guarded(M * h, EI) + guarded(H * h * h, 2.0 * EI);
    r.groundDisplacement = groundMove;
    // Ground movement, the ground rotation carried up over h, and the cantilever deflections H h^3
    // / 3EI and M h^2 / 2EI. With h = 0 only the ground movement remains.
    r.headDisplacement = groundMove - h * groundSlope + guarded(H * h * h * h, 3.0 * EI) + guarded(M * h * h, 2.0 * EI);
}

// One axis; returns the largest moment in calculation units and whether the
// axis has an answer.
double axis(SPileAxisResult& r, const CalcUnits& u, double H, double M, double D, double I, double L, bool* solved) {
    const SPileHeadConditions& c = g_PileConditions;
    const double E = c.youngModulus;
    const double h = c.projection * u.length;
    double beta = 0.0;
    if (g_CalcConditions.kHMode == 1) {
        const double toMetre = si() ? 0.001 : 0.01;
        beta = subgradeSearch(r, D * toMetre, E * (si() ? 1000.0 : 10.0), I * (si() ? 1e-12 : 1e-8)) * toMetre;
    } else {
        beta = characteristic(c.kH, D, E, I);
    }
    const bool finitePile = g_CalcConditions.pileModel == 1;
    if (finitePile)
        finite(r, g_CalcConditions.pileBoundary, beta, H, M, E * I, h, L);
    else
        semiInfinite(r, g_CalcConditions.pileBoundary, beta, H, M, E * I, h);
    // Taken before the moments are divided below, because the caller divides it by a section
    // modulus in calculation units.
    const double mMax = std::max(std::fabs(r.moment1), std::fabs(r.moment2));
    // An axis without load counts as solved even if beta is 0, since its zero results are then
    // right.
    const bool loaded = std::fabs(H) >= kTol || std::fabs(M) >= kTol;
    *solved = !loaded || (beta > 0.0 && (!finitePile || std::fabs(r.denominator) > kTol));
    r.maxMomentDepth /= u.length;
    r.moment1 /= u.moment;
    r.moment2 /= u.moment;
    // Deflections in cm are reported in mm; SI results are in mm already.
    if (!si()) {
        r.headDisplacement *= 10.0;
        r.groundDisplacement *= 10.0;
    }
    // Stored per metre in either unit system, replacing the value subgradeSearch may have left.
    r.beta = beta * u.length;
    return mMax;
}

// ---- allowable stresses ----

// The steel standard's tables by thickness class (t <= 40, <= 75, <= 100 mm)
// and grade (SS400, SM490, SM490Y, SM570), N/mm2 and kgf/cm2.
struct Tables {
    // Every table is indexed by thickness class first and grade second. base is the full allowable
    // stress before any buckling reduction.
    double base[3][4];
    // Full stress up to lambda1, a straight line falling by slope up to lambda2, then a hyperbola
    // with beta in its denominator.
    double lambda1[3][4], lambda2[3][4], slope[3][4], beta[3][4];   // columns
    double lower[3][4], upper[3][4], bendSlope[3][4];                // Aw/Ac <= 2
    // Limits for K l/b rather than l/b. In the first SI cell they are twice the limit and half the
    // slope of the narrow case, so both agree at Aw/Ac = 2, where K = 2.
    double wideLower[3][4], wideSlope[3][4];                         // Aw/Ac > 2, K l/b
    double plateLimit[3][4];
    double simpleLower[4], simpleSlope[4];
};

// Filled by position, so the order of these blocks has to follow the order of the fields in
// Tables.
constexpr Tables kSiTables = {
    {{140, 185, 210, 255}, {125, 175, 195, 245}, {125, 175, 190, 240}},
    {{18, 16, 15, 18}, {19, 16, 15, 17}, {19, 16, 16, 17}},
    {{92, 79, 75, 67}, {96, 82, 77, 69}, {96, 82, 78, 69}},
    {{0.82, 1.2, 1.5, 2.1}, {0.68, 1.1, 1.3, 2.0}, {0.68, 1.1, 1.3, 1.9}},
    {{6700, 5000, 4400, 3500}, {7300, 5300, 4700, 3600}, {7300, 5300, 4800, 3700}},
    {{4.5, 4.0, 3.5, 5.0}, {5.0, 4.0, 4.0, 5.0}, {5.0, 4.0, 4.0, 5.0}},
    {{30, 30, 27, 25}, {30, 30, 27, 25}, {30, 30, 27, 25}},
    {{2.4, 3.8, 4.6, 6.6}, {2.2, 3.6, 4.2, 6.2}, {2.2, 3.6, 4.0, 6.0}},
    {{9, 8, 7, 10}, {10, 8, 8, 9}, {10, 8, 8, 9}},
    {{1.2, 1.9, 2.3, 3.3}, {1.1, 1.8, 2.1, 3.1}, {1.1, 1.8, 2.0, 3.0}},
    {{12.8, 11.2, 10.5, 9.5}, {13.6, 11.5, 10.9, 9.7}, {13.6, 11.5, 11.0, 9.8}},
    {4.5, 4.0, 3.5, 5.0},
    {2.4, 3.8, 4.6, 6.6},
};

// Not ten times the SI table: several slenderness limits and slopes differ, so a change in one
// table does not carry over to the other by scaling.
constexpr Tables kConventionalTables = {
    {{1400, 1900, 2100, 2600}, {1300, 1750, 2000, 2500}, {1300, 1750, 1950, 2450}},
    {{20, 15, 14, 18}, {20, 15, 14, 18}, {20, 15, 14, 18}},
    {{93, 80, 76, 67}, {97, 83, 78, 69}, {97, 83, 79, 69}},
    {{8.4, 13, 15, 22}, {7.5, 11, 14, 21}, {7.5, 11, 13, 20}},
    {{6700, 5000, 4500, 3500}, {7300, 5300, 4700, 3600}, {7300, 5300, 4900, 3700}},
    {{4.5, 4.0, 3.5, 5.0}, {5.0, 4.0, 4.0, 5.0}, {5.0, 4.0, 4.0, 5.0}},
    {{30, 30, 27, 25}, {30, 30, 27, 25}, {30, 30, 27, 25}},
    {{24, 38, 44, 66}, {22, 35, 42, 62}, {22, 35, 40, 60}},
    {{9, 8, 7, 10}, {10, 8, 8, 10}, {10, 8, 8, 10}},
    {{12, 19, 22, 33}, {11, 17.5, 21, 31}, {11, 17.5, 20, 30}},
    {{13.1, 11.2, 10.7, 9.6}, {13.6, 11.7, 11.0, 9.8}, {13.6, 11.7, 11.1, 9.9}},
    {4.5, 4.0, 3.5, 5.0},
    {24, 38, 44, 66},
};

const Tables& tables() { return si() ? kSiTables : kConventionalTables; }

// The thickness class, -1 outside 1 to 100 mm (every value is then 0).
int thicknessClass(double t) {
    // Written as a negated range so that a NaN thickness is rejected too.
    if (!(t >= 1.0 && t <= 100.0))
        return -1;
    return t <= 40.0 ? 0 : t <= 75.0 ? 1 : 2;
}

// The numerator of the column formula and of Euler's stress.
double eulerNumerator() { return si() ? 1.2e6 : 1.2e7; }

// sigma_ca by the slenderness L / r.
double columnStress(int g, double L, double r, double t) {
    const int c = thicknessClass(t);
    if (c < 0 || !(r > 0.001))
        return 0.0;
    const Tables& T = tables();
    // SI, first class and grade: a slenderness of 60 gives 140 - (60 - 18) * 0.82 = 105.56, and
    // 100 gives 1.2e6 / (10000 + 6700) = 71.9.
    const double lambda = L / r;
    if (lambda <= T.lambda1[c][g])
        return T.base[c][g];
    if (lambda <= T.lambda2[c][g])
        return T.base[c][g] - (lambda - T.lambda1[c][g]) * T.slope[c][g];
    return eulerNumerator() / (lambda * lambda + T.beta[c][g]);
}

// sigma_ba with lateral buckling over the flange fixing distance l.
double bendingStress(int g, double l, const SMemberSection& m) {
    const int c = thicknessClass(m.t2);
    const double Ac = m.B * m.t2;
    if (c < 0 || !(m.B * Ac > 0.001))
        return 0.0;
    const Tables& T = tables();
    const double rho = guarded(m.webArea, Ac);
    const double lambda = guarded(l, m.B);
    // Past this l / b the formula gives no value; the resulting 0 is what OraclePileDesignOf turns
    // into bendingBeyondFormula.
    if (lambda > T.upper[c][g])
        return 0.0;
    // A web area above twice the flange's lowers the stress through K. SI, first class and grade,
    // l / b = 10 and a ratio of 2.5: K = 2.06 and 140 - (20.6 - 9) * 1.2 = 126.1, against 126.8
    // for a ratio up to 2.
    if (rho > 2.0) {
        const double K = std::sqrt(rho / 2.0 + 3.0);
        return K * lambda <= T.wideLower[c][g] ? T.base[c][g]
                                               : T.base[c][g] - (K * lambda - T.wideLower[c][g]) * T.wideSlope[c][g];
    }
    return lambda <= T.lower[c][g] ? T.base[c][g] : T.base[c][g] - (lambda - T.lower[c][g]) * T.bendSlope[c][g];
}

// The simplified sigma_ba: the thin-plate class's values whatever t.
double simpleBendingStress(int g, double l, double b) {
    const Tables& T = tables();
    if (!(std::fabs(b) >= 0.00001))
        return 0.0;
    // Same shape as the narrow case of bendingStress, but neither the flange thickness nor the web
    // area enters.
    const double lambda = l / b;
    if (lambda <= T.simpleLower[g])
        return T.base[0][g];
    if (lambda > T.upper[0][g])
        return 0.0;
    return T.base[0][g] - (lambda - T.simpleLower[g]) * T.simpleSlope[g];
}

// sigma_cal of a free projecting flange plate b' = (B - t1) / 2.
double freePlateStress(int g, const SMemberSection& m) {
    const int c = thicknessClass(m.t2);
    if (c < 0)
        return 0.0;
    const double t = m.t2, projection = (m.B - m.t1) / 2.0;
    const Tables& T = tables();
    // A flange no wider than the limit times its thickness takes the full stress. Beyond it, up to
    // 16 t, the stress falls with the square of t / b'. SI, first class and grade, B = 300, t1 =
    // t2 = 10: b' = 145 exceeds 128, so 24000 * (10 / 145)^2 = 114.1.
    if (t * T.plateLimit[c][g] >= projection)
        return T.base[c][g];
    if (projection <= 16.0 * t) {
        const double ratio = guarded(t, projection);
        return (si() ? 24000.0 : 240000.0) * ratio * ratio;
    }
    return 0.0;
}

double eulerStress(double r, double L) {
    // A length or radius of 0 gives a stress of 0, which amplified turns into infinity for a
    // column in compression.
    const double lambda = guarded(L, r);
    return lambda > 0.0 ? eulerNumerator() / (lambda * lambda) : 0.0;
}

// The least radius the member holds: a column buckles about it.
double leastRadius(const SMemberSection& m) {
    // A second radius of 0 is treated as not given and does not govern.
    const double other = m.radiusOfGyrationOther;
    return other > 0.0 && other < m.radiusOfGyration ? other : m.radiusOfGyration;
}

// 1 / (1 - sc / sea) amplifies a bending stress; at or past the Euler
// strength it has no bound. No bending stress gives no term.
double amplified(double sb, double sc, double sea, double allowable) {
    // With sc = 50 and sea = 200, k is 0.75, so a bending stress of 60 against 140 counts as 60 /
    // 105 = 0.571. The negated test below also catches the NaN of 0 / 0, and it comes before the
    // check for no bending, so a column at its Euler strength fails even without bending.
    const double k = 1.0 - sc / sea;
    if (!(k > 0.0))
        return std::numeric_limits<double>::infinity();
    return sb == 0.0 ? 0.0 : sb / (k * allowable);
}

// ---- verdicts ----

struct Places {
    // Decimals to which stresses and forces are rounded before they are compared.
    int stress, force;
};

Places places() { return si() ? Places{1, 2} : Places{2, 3}; }

bool over(double value, double limit, int d) {
    // Infinity from amplified, or a NaN, counts as exceeding the limit instead of slipping through
    // a comparison.
    if (!std::isfinite(value) || !std::isfinite(limit))
        return true;
    return CompareTol(RoundToDecimals(value, d), RoundToDecimals(limit, d)) > 0;
}

} // namespace

void OracleAllowablesOf(int check, int member, double out[kAllowableValueCount]) {
    const SCheckAllowables& a = g_CheckAllowables[check];
    // The stored values come first; the automatic calculation then replaces just the slots its
    // check and mode use, and the others keep their stored values.
    std::copy_n(a.allowable[member], kAllowableValueCount, out);
    if (g_CalcConditions.autoAllowableStress == 0)
        return;
    const SMemberSection& m = g_CheckMembers[check][member];
    const int g = std::clamp(a.steelGrade[member], 0, 3);
    const double k = a.increaseFactor, l1 = a.flangeFixingDistance, l2 = a.bucklingLength;
    const double t = m.t2;
    if (check == kCheckBracing || check == kCheckHorizontalTie) {
        // Ties are always treated as compression members; bracing only when its force kind is 1.
        // Tension takes the full base stress without any slenderness reduction.
        const bool tension = check == kCheckBracing && g_BracingData.memberForceKind != 1;
        const int c = thicknessClass(t);
        out[0] = tension ? (c < 0 ? 0.0 : k * tables().base[c][g]) : k * columnStress(g, l1, leastRadius(m), t);
        return;
    }
    if (check != kCheckPile)
        return;
    const int mode = g_CalcConditions.pileStressCheck;
    out[0] = k * columnStress(g, l2, leastRadius(m), t);
    // Mode 0 fills only slots 0 and 1; the variant chooses between the simplified and the full
    // bending formula.
    if (mode == 0) {
        out[1] = k * (g_CalcConditions.bendingVariant != 0 ? simpleBendingStress(g, l1, m.B) : bendingStress(g, l1, m));
        return;
    }
    // A fixing distance of 0 makes l / b zero, which gives the bending stress without lateral
    // buckling.
    out[1] = k * bendingStress(g, 0.0, m);
    out[3] = k * freePlateStress(g, m);
    // Each Euler stress on the axis of the bending it amplifies.
    if (mode == 1) {
        out[2] = eulerStress(m.radiusOfGyration, l2);
        return;
    }
    // The slots swap roles against mode 1: slot 2 now belongs to the other axis and slot 4 to the
    // strong one. OraclePileDesignOf pairs them with the bending stresses in the same way.
    out[2] = eulerStress(m.radiusOfGyrationOther, l2);
    out[4] = eulerStress(m.radiusOfGyration, l2);
    out[5] = k * bendingStress(g, l1, m);
}

OracleEmbedment OracleEmbedmentOf(int member) {
    OracleEmbedment out{};
    const SPileMember& pile = g_PileMembers[0][member];
    const PileMetres p = metres(pile);
    const double Fs = g_EmbedmentConditions.safetyFactor;
    // The trials compare the ultimate capacity with load times safety factor, so nothing is
    // divided by the factor during the search.
    const double required = g_EmbedmentConditions.verticalLoad * Fs;
    const int n = layerCount();
    if (n == 0) {
        out.bearing.status = kPileResultNoSolution;
        return out;
    }
    TipWalk walk;
    Above above;
    for (int i = 0; i < n; ++i) {
        // Done once per layer; the trial depths inside the layer then only need tipIn.
        walkFull(p, i, 4, walk, above);
        const double top = topOf(i), bottom = g_SoilLayers.depth[i];
        // Below the first layer k starts at 1, since the layer's top has just been tried as the
        // bottom of the layer above.
        for (int k = i == 0 ? 0 : 1;; ++k) {
            const double depth = top + k * 0.01;
            // The 1 cm steps stop short of the bottom, which is tried exactly after the loop. A
            // first layer ending at 1.255 is tried at 1.25 and then at 1.255.
            if (depth > bottom - kTol)
                break;
            tipIn(p, i, depth, 4, above, walk);
            if (walk.Ru > required + kTol) {
                storeWalk(out.bearing, walk, Fs, p, true);
                out.length = depth;
                return out;
            }
        }
        tipIn(p, i, bottom, 4, above, walk);
        if (walk.Ru > required + kTol) {
            storeWalk(out.bearing, walk, Fs, p, true);
            out.length = bottom;
            return out;
        }
    }
    // Nothing carries the load: the deepest bottom, an answer only when its
    // capacity meets the requirement within the tolerance.
    storeWalk(out.bearing, walk, Fs, p, false);
    out.length = g_SoilLayers.depth[n - 1];
    // A capacity within the tolerance of the requirement did not end the search above, yet counts
    // as an answer here.
    if (walk.Ru < required - kTol)
        out.bearing.status = kPileResultNoSolution;
    return out;
}

SPileBearingResult OraclePileBearingOf(int member) {
    SPileBearingResult r{};
    const SPileMember& pile = g_PileMembers[1][member];
    const PileMetres p = metres(pile);
    const TipWalk walk = walkToTip(p, pile.embedmentLength, 5);
    if (walk.tipLayer >= 0) {
        storeWalk(r, walk, g_PileConditions.safetyFactor, p, true);
    } else {
        // A tip below every layer still reports its rows, but its capacities stay 0.
        std::memcpy(r.layers, walk.rows, sizeof r.layers);
        r.status = kPileResultNoSolution;
    }
    // Comes last so that it also overrides the no-solution status: an entered allowable capacity
    // needs no soil layers.
    if (kind() == 11) {
        r.allowableCapacity = pile.directAllowableBearing;
        r.status = kPileResultOk;
    }
    return r;
}

SPileDesignResult OraclePileDesignOf(int member) {
    SPileDesignResult out{};
    const CalcUnits u = calcUnits();
    const SPileHeadConditions& c = g_PileConditions;
    const SPileMember& pile = g_PileMembers[1][member];
    const SMemberSection& s = g_CheckMembers[kCheckPile][member];
    const int check = g_CalcConditions.pileStressCheck;
    const double L = pile.embedmentLength * u.length;
    double mMax[2] = {0.0, 0.0};
    bool solved = true;
    // Only stress check 2 bends the pile about both axes; the others leave the second moment at 0.
    for (int a = 0; a < (check == 2 ? 2 : 1); ++a) {
        const bool strong = a == 0;
        bool ok = true;
        mMax[a] = axis(out.axis[a], u, (strong ? c.horizontalLoad : c.horizontalLoadOther) * u.force,
                       (strong ? c.moment : c.momentOther) * u.moment,
                       (strong ? pile.pileWidth : pile.pileWidthOther) * u.width,
                       (strong ? s.secondMoment : s.secondMomentOther) * u.inertia, L, &ok);
        solved = solved && ok;
    }
    if (!solved)
        out.status = kPileResultNoSolution;

    double al[kAllowableValueCount];
    OracleAllowablesOf(kCheckPile, member, al);
    // A computed bending allowable of 0 lies beyond its formula's l / b.
    const int bendingSlot = check == 0 ? 1 : check == 2 ? 5 : -1;
    out.bendingBeyondFormula =
        g_CalcConditions.autoAllowableStress != 0 && bendingSlot >= 0 && !(al[bendingSlot] > 0.0) ? 1 : 0;
    // The stresses and ratios go into the second axis record for every check, even when no second
    // axis was calculated.
    SPileAxisResult& r = out.axis[1];
    const double sc = guarded(c.verticalLoad * u.force, s.area * u.area);
    const double sb = guarded(mMax[0], s.sectionModulus * u.modulus);
    r.axialStress = sc;
    r.bendingStress = sb;
    if (check == 0) {
        r.stressRatio = guarded(sc, al[0]) + guarded(sb, al[1]);
    } else if (check == 1) {
        // For check 1 this field carries the Euler stress; for check 2 it carries the bending
        // stress about the other axis.
        r.bendingStressWeak = al[2];
        r.stressRatio = guarded(sc, al[0]) + amplified(sb, sc, al[2], al[1]);
        // An allowable of 1.0 makes amplified return the enlarged stress itself instead of a
        // ratio.
        r.combinedStress = sc + amplified(sb, sc, al[2], 1.0);
    } else {
        const double sbz = guarded(mMax[1], s.sectionModulusOther * u.modulus);
        r.bendingStressWeak = sbz;
        r.stressRatio = guarded(sc, al[0]) + amplified(sb, sc, al[4], al[5]) + amplified(sbz, sc, al[2], al[1]);
        r.combinedStress = sc + amplified(sb, sc, al[4], 1.0) + amplified(sbz, sc, al[2], 1.0);
    }
    return out;
}

SBracingData OracleBracing() {
    SBracingData r = g_BracingData;
    const double a = r.horizontalDimension, b = r.verticalDimension;
    // The brace runs along the diagonal of the a by b panel.
    r.angleDegrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
    // The horizontal force divided by the cosine of the brace angle and shared among the braces:
    // 100 on a panel of 4 by 3 gives 125, or 62.5 each with two sets and one tier.
    r.axialForce = guarded(r.horizontalForce * std::hypot(a, b), a * r.setCount * r.tierCount);
    // Force over mm2 gives N/mm2 directly in SI; 100 turns kgf/mm2 into kgf/cm2.
    const double f = si() ? 1.0 : 100.0;
    const double frame = g_CheckAllowables[kCheckBracing].flangeFixingDistance;
    for (int i = 0; i < membersOf(kCheckBracing); ++i) {
        const SMemberSection& m = g_CheckMembers[kCheckBracing][i];
        r.memberStress[i] = guarded(r.axialForce * 1000.0, m.area) * f;
        r.slenderness[i] = guarded(frame, leastRadius(m));
        // Set inside the loop, so with no members the limit keeps its input value.
        r.slendernessLimit = r.limitIncreaseFactor * (r.memberForceKind == 1 ? 150.0 : 240.0);
    }
    return r;
}

STieData OracleTie() {
    STieData r = g_TieData;
    const double f = si() ? 1.0 : 100.0;
    const double frame = g_CheckAllowables[kCheckHorizontalTie].flangeFixingDistance;
    for (int i = 0; i < membersOf(kCheckHorizontalTie); ++i) {
        const SMemberSection& m = g_CheckMembers[kCheckHorizontalTie][i];
        // The force is shared equally by all ties of all tiers.
        r.memberStress[i] = guarded(r.horizontalForce * 1000.0, r.tierCount * r.tieCount * m.area) * f;
        r.slenderness[i] = guarded(frame, leastRadius(m));
        r.slendernessLimit = 150.0 * r.limitIncreaseFactor;
    }
    return r;
}

SBoltData OracleBolts() {
    SBoltData r = g_BoltData;
    const double f = si() ? 1.0 : 100.0;
    for (int i = 0; i < membersOf(kCheckBolt); ++i) {
        const SMemberSection& m = g_CheckMembers[kCheckBolt][i];
        const int type = m.shapeType;
        // Picks the thickness the bolt bears on: t1 for these shape types, t2 for the rest.
        const bool strongAxis = type == 0 || type == 2 || type == 4 || type == 6;
        const double t = strongAxis ? m.t1 : m.t2;
        const double S = r.shearForce[i] * 1000.0;
        const double D = r.boltDiameter[i];
        const double area = std::numbers::pi * D * D / 4.0;
        const int n = r.boltCount[i];
        // The larger demand of bearing and shear, left as a fraction. SI with 100 kN, D = 22, t =
        // 10 and allowables of 200 and 90: 2.27 for bearing and 2.92 for shear, so 2.92.
        r.requiredCount[i] = std::max(guarded(S, r.allowableBearingStress * t * D),
                                      guarded(S, r.allowableShearStress * area)) * f;
        r.bearingStress[i] = guarded(S, n * t * D) * f;
        r.shearStress[i] = guarded(S, n * area) * f;
    }
    return r;
}

int OracleEmbedmentState(const SPileBearingResult* bearings) {
    // The first failing member settles the state; with no members the result is 2. The array must
    // hold a result for each member.
    for (int i = 0; i < membersOf(kCheckEmbedment); ++i)
        if (bearings[i].status == kPileResultNoSolution
            || over(g_EmbedmentConditions.verticalLoad, bearings[i].allowableCapacity, places().force))
            return 1;
    return 2;
}

int OraclePileState(const SPileBearingResult* bearings, const SPileDesignResult* designs) {
    // Any other calculation type passes without looking at the results.
    if (g_CalcConditions.pileCalcType != 0)
        return 2;
    for (int i = 0; i < membersOf(kCheckPile); ++i) {
        const SPileAxisResult& r = designs[i].axis[1];
        if (bearings[i].status == kPileResultNoSolution || designs[i].status == kPileResultNoSolution
            || designs[i].bendingBeyondFormula != 0)
            return 1;
        if (over(g_PileConditions.verticalLoad, bearings[i].allowableCapacity, places().force)
            || over(r.stressRatio, 1.0, 3))
            return 1;
        // Slot 3 holds the flange plate's allowable stress, which limits the combined stress;
        // check 0 computes no combined stress and skips this.
        double al[kAllowableValueCount];
        OracleAllowablesOf(kCheckPile, i, al);
        if (g_CalcConditions.pileStressCheck != 0 && over(r.combinedStress, al[3], places().stress))
            return 1;
    }
    return 2;
}

static int axialState(int check, const double* stress, const double* slenderness, double limit) {
    // Shared by bracing and ties: the axial stress is held against slot 0 and the slenderness
    // against the limit stored with the results.
    for (int i = 0; i < membersOf(check); ++i) {
        double al[kAllowableValueCount];
        OracleAllowablesOf(check, i, al);
        if (over(stress[i], al[0], places().stress) || over(slenderness[i], limit, 1))
            return 1;
    }
    return 2;
}

int OracleBracingState(const SBracingData& b) {
    return axialState(kCheckBracing, b.memberStress, b.slenderness, b.slendernessLimit);
}

int OracleTieState(const STieData& t) {
    return axialState(kCheckHorizontalTie, t.memberStress, t.slenderness, t.slendernessLimit);
}

int OracleBoltState(const SBoltData& b) {
    for (int i = 0; i < membersOf(kCheckBolt); ++i) {
        // A load with no bolt to carry it cannot pass, though it computes to 0.
        if (std::fabs(b.shearForce[i]) >= kTol && (b.boltCount[i] <= 0 || b.boltDiameter[i] <= 0.0))
            return 1;
        if (over(b.bearingStress[i], b.allowableBearingStress, places().stress)
            || over(b.shearStress[i], b.allowableShearStress, places().stress))
            return 1;
    }
    return 2;
}

bool NearRoundingEdge(double value, double limit, int decimals) {
    // Non-finite values have no rounding edge; `over` already decides them without rounding.
    if (!std::isfinite(value) || !std::isfinite(limit))
        return false;
    const double scale = std::pow(10.0, decimals);
    // The margin grows with the larger of the two magnitudes but does not fall below 1e-7.
    const double near = 1e-7 * std::max({std::fabs(value), std::fabs(limit), 1.0});
    // Half-way points of the last printed place, and the limit itself.
    const double shifted = value * scale - 0.5;
    // Half-way points become whole numbers after the shift: 2.345 at two decimals gives 234.5 -
    // 0.5 = 234, so it is on an edge. Dividing by the scale brings the distance back to the
    // value's own units.
    if (std::fabs(shifted - std::round(shifted)) / scale < near)
        return true;
    return std::fabs(value - limit) < near;
}

} // namespace testsupport
