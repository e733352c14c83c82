#include "engine/substructure/PileBearing.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace codes = halvane::codes;

// The formulas are written for tf and m; t turns their N-value terms into kN.
static double unitFactor() {
    return g_DataUnitSystem == 1 ? 10.0 : 1.0;
}

static int soilLayerCount() {
    return std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
}

static bool isSand(int soilType) {
    return soilType == 0;
}

static double coefficient(int i) {
    return g_BearingFormula.coefficient[i];
}

double CalcTipResistance(double c, double gamma, double gammaMean, double D, double z, double Ap, int N,
                         double qd, double designN, int soilType, double qu) {
    const double t = unitFactor();
    switch (g_CalcConditions.bearingFormulaKind) {
    case codes::kBearingTerzaghi: {
        // Nc, N-gamma and Nq are the coefficients 0 to 2.
        const bool circle = g_BearingFormula.tipShape == codes::kCircularTip;
        const double k = circle ? 0.6 : 0.4;
        const double B = circle ? D / 2.0 : D;
        return (1.3 * c * coefficient(0) + k * gamma * B * coefficient(1) + gammaMean * z * coefficient(2)) * Ap;
    }
    case codes::kBearingMeyerhof:
        return t * 40.0 * N * Ap;
    case codes::kBearingOldRoadEarthwork:
        return t * 20.0 * N * Ap * coefficient(2);
    case codes::kBearingExpressway:
        return Ap * qd;
    case codes::kBearingSewerage:
    case codes::kBearingHighwayEndBearing:
        return t * coefficient(0) * N * Ap;
    case codes::kBearingHighwayFriction:
        return 0.0;
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003:
        return t * 20.0 * coefficient(0) * designN * Ap;
    case codes::kBearingHighway1998:
        return t * 20.0 * N * Ap;
    case codes::kBearingColumnWall: {
        if (!isSand(soilType))
            return 3.0 * qu * Ap;
        const double n = N > 30 ? 30.0 : N;
        double ratio = SafeDivide(z, D);
        if (ratio > 10.0)
            ratio = 10.0;
        return t * n * ratio * Ap;
    }
    case codes::kBearingDirectInput:
        return kDirectInputTipResistance;
    default:
        return 0.0;
    }
}

double CalcLayerSkinFriction(double c, double U, double thickness, double f, int N, double qu,
                             double clayThickness, double sandThickness, int soilType, double* frictionValue,
                             int frictionFromN) {
    const double t = unitFactor();
    const double h = thickness;
    const bool sand = isSand(soilType);
    const double alpha = coefficient(0);
    const double beta = coefficient(1);
    double value = 0.0;
    double force = 0.0;
    switch (g_CalcConditions.bearingFormulaKind) {
    case codes::kBearingTerzaghi:
        force = value = U * h * f;
        break;
    case codes::kBearingMeyerhof:
        force = value = sand ? t * 0.2 * N * U * sandThickness : t * 0.5 * N * U * clayThickness;
        break;
    case codes::kBearingOldRoadEarthwork:
        value = sand ? t * 0.2 * N * U * sandThickness : t * N * U * clayThickness;
        force = value * alpha * beta;
        break;
    case codes::kBearingExpressway:
        force = value = alpha * c * U * h;
        break;
    case codes::kBearingSewerage:
        value = sand ? t * 0.2 * h * N : 0.5 * h * qu;
        force = U * value;
        break;
    case codes::kBearingHighwayEndBearing:
    case codes::kBearingHighwayFriction:
        force = value = c * U * h;
        break;
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003: {
        double s = 0.0;
        if (sand)
            s = t * 0.2 * N;
        else if (frictionFromN == 1)
            s = t * N;
        else
            s = std::min(c, 15.0 * t);
        // Very soft layers carry no friction unless the user asks for it.
        if ((sand || frictionFromN == 1) && N <= 2 && !SmallNFrictionConsidered(g_SoilLayers))
            s = 0.0;
        value = beta * h * s;
        force = U * value;
        break;
    }
    case codes::kBearingHighway1998:
        value = sand ? t * 0.2 * U * sandThickness * N : t * 1.0 * U * clayThickness * N;
        force = value * alpha * beta;
        break;
    case codes::kBearingColumnWall:
        if (sand)
            value = std::min(t * 0.5 * N, t * 20.0);
        else if (frictionFromN == 1)
            value = std::min(t * N, t * 15.0);
        else
            value = std::min(c, t * 15.0);
        force = value * U * h;
        break;
    default:
        return 0.0;   // the direct input and unknown kinds: no friction, value not written
    }
    *frictionValue = value;
    return force;
}

int FindLayerAtDepth(double z) {
    const int n = soilLayerCount();
    for (int i = 0; i < n; ++i)
        if (g_SoilLayers.depth[i] >= z)
            return i;
    return -1;
}

// A depth the embedment search reaches in its 0.01 m steps lands a hair off
// a boundary it should stand on (2 m below one, for the upper end of the N2
// window): within the tolerance it stands on it, so the answer does not turn
// on the rounding of the steps.
int FindLayerBelowDepth(double z) {
    const int i = FindLayerAtDepth(z);
    if (i >= 0 && std::fabs(g_SoilLayers.depth[i] - z) < kTolerance)
        return i + 1;
    return i;
}

// N of the layer whose top <= z <= bottom; on a boundary (within the
// tolerance, as above) the deeper layer.
static int nValueSpanning(double z, int fallback) {
    int n = fallback;
    double top = 0.0;
    for (int i = 0; i < soilLayerCount(); ++i) {
        if (top - kTolerance <= z && z <= g_SoilLayers.depth[i] + kTolerance)
            n = g_SoilLayers.nValue[i];
        top = g_SoilLayers.depth[i];
    }
    return n;
}

double CalcTipDesignN(double z, int mode) {
    if (!codes::usesRoadEarthworkFormula(g_CalcConditions.bearingFormulaKind))
        return 0.0;
    const SSoilLayers& soil = g_SoilLayers;
    double n1 = 0.0;
    double n2 = 0.0;
    if (TipNEntered(soil) && mode == 5) {
        n1 = soil.tipN1;
        n2 = soil.tipN2;
    } else {
        const int count = soilLayerCount();
        if (count == 0)
            return 0.0;
        const double e = std::max(z - 2.0, 0.0);
        // The embedment search may step just past the deepest bottom: the tip
        // then still stands in the deepest layer.
        int k = FindLayerAtDepth(z);
        if (k < 0)
            k = count - 1;
        int m = FindLayerBelowDepth(e);
        if (m < 0 || m > k)
            m = k;
        n1 = soil.nValue[k];
        switch (g_CalcConditions.n2Method) {
        case 1: {
            if (k == 0) {
                n2 = soil.nValue[0];
                break;
            }
            int sum = 0;
            for (int j = m; j <= k; ++j)
                sum += soil.nValue[j];
            n2 = sum / (k - m + 1);
            break;
        }
        case 2:
            n2 = nValueSpanning(e, soil.nValue[k]);
            n1 = nValueSpanning(z, soil.nValue[k]);
            break;
        default: {
            double sum = 0.0;
            for (int j = m; j <= k; ++j) {
                const double top = j == 0 ? 0.0 : soil.depth[j - 1];
                const double part = std::min(soil.depth[j], z) - std::max(top, e);
                if (part > 0.0)
                    sum += soil.nValue[j] * part;
            }
            // Whole N values averaged: a uniform N 30 sums to 29.999... at
            // some depths and must stay 30.
            n2 = TruncateTolerant(SafeDivide(sum, z - e));
            break;
        }
        }
    }
    const double mean = TruncateTolerant((n1 + n2) / 2.0);
    return std::min(40.0, mean);
}

void StoreBearingLayerRecord(SPileBearingResult* result, int layer, double bottom, double thickness, int soilType,
                             double f, double frictionValue, double c, int N, double qu, double U, double gamma,
                             double gammaMean, double qd, double designN) {
    if (layer < 0 || layer >= kMaxSoilLayers)
        return;
    SPileBearingLayer& row = result->layers[layer];
    row = SPileBearingLayer{};
    row.top = bottom - thickness;
    row.bottom = bottom;
    row.thickness = thickness;
    const bool sand = isSand(soilType);
    const double type = sand ? 0.0 : 1.0;
    double* v = row.value;
    switch (g_CalcConditions.bearingFormulaKind) {
    case codes::kBearingTerzaghi:
        v[0] = type, v[1] = f, v[2] = frictionValue, v[3] = gamma, v[4] = gammaMean;
        break;
    case codes::kBearingMeyerhof:
    case codes::kBearingOldRoadEarthwork:
    case codes::kBearingHighway1998:
        v[0] = type, v[1] = N, v[2] = U * thickness;
        v[3] = sand ? 0.0 : frictionValue;
        v[4] = sand ? frictionValue : 0.0;
        break;
    case codes::kBearingExpressway:
        v[0] = c, v[1] = frictionValue, v[2] = qd;
        break;
    case codes::kBearingSewerage:
        v[0] = type, v[1] = N, v[2] = qu;
        v[3] = sand ? frictionValue : 0.0;
        v[4] = sand ? 0.0 : frictionValue;
        break;
    case codes::kBearingHighwayEndBearing:
    case codes::kBearingHighwayFriction:
        v[0] = c, v[1] = c * U * thickness;
        break;
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003:
        v[0] = type, v[1] = N, v[2] = c;
        v[3] = sand ? frictionValue : designN;
        v[4] = sand ? designN : frictionValue;
        break;
    case codes::kBearingColumnWall:
        v[0] = type, v[1] = frictionValue, v[2] = U * thickness * frictionValue, v[3] = qd;
        break;
    default:
        break;
    }
}

namespace {

// Pile dimensions in m and the running sums of the walk down the layers.
struct BearingWalk {
    double D = 0.0;
    double Ap = 0.0;
    double U = 0.0;
    double sumGammaH = 0.0;
    double sumFriction = 0.0;
    double lastSand = 0.0;
    double lastClay = 0.0;
};

// Ru with the tip at z inside layer i, thickness h of that layer taken part,
// on top of the given sums of the layers above. Writes the layer's row.
struct LayerStep {
    double tip = 0.0;       // Qp
    double friction = 0.0;  // F of the layer
    double Ru = 0.0;
};

} // namespace

static LayerStep evaluateLayer(SPileBearingResult* result, BearingWalk& walk, int i, double z, double h,
                               double gammaH, double frictionAbove, int mode) {
    const SSoilLayers& soil = g_SoilLayers;
    const int type = soil.soilType[i];
    if (isSand(type))
        walk.lastSand = h;
    else
        walk.lastClay = h;
    const double gammaMean = SafeDivide(gammaH, z);
    const double designN = CalcTipDesignN(z, mode);
    LayerStep step;
    step.tip = CalcTipResistance(soil.cohesion[i], soil.unitWeight[i], gammaMean, walk.D, z, walk.Ap,
                                 soil.nValue[i], soil.bearing[i], designN, type, soil.unconfinedStrength[i]);
    double frictionValue = 0.0;
    step.friction = CalcLayerSkinFriction(soil.cohesion[i], walk.U, h, soil.skinFriction[i], soil.nValue[i],
                                          soil.unconfinedStrength[i], walk.lastClay, walk.lastSand, type,
                                          &frictionValue, FrictionFromN(soil, i) ? 1 : 0);
    step.Ru = step.tip + frictionAbove + step.friction;
    StoreBearingLayerRecord(result, i, z, h, type, soil.skinFriction[i], frictionValue, soil.cohesion[i],
                            soil.nValue[i], soil.unconfinedStrength[i], walk.U, soil.unitWeight[i], gammaMean,
                            soil.bearing[i], designN);
    return step;
}

// The column-row wall shows the unit tip resistance in the tip row of an
// answer: the tip resistance of a unit area, not Qp / Ap, which the guarded
// division turned into 0 for a tip area below 10 mm2 the screen accepts.
// (The wall's formula reads neither the mean unit weight nor the design N.)
static void storeTipRow(SPileBearingResult* result, int i, const SPileMember* pile, double z) {
    if (i < 0 || g_CalcConditions.bearingFormulaKind != codes::kBearingColumnWall)
        return;
    const SSoilLayers& soil = g_SoilLayers;
    result->layers[i].value[3] =
        CalcTipResistance(soil.cohesion[i], soil.unitWeight[i], 0.0, pile->pileWidth * 0.001, z, 1.0, soil.nValue[i],
                          soil.bearing[i], 0.0, soil.soilType[i], soil.unconfinedStrength[i]);
}

static void finish(SPileBearingResult* result, int i, double Ru, double Fs) {
    result->ultimateCapacity = Ru;
    result->allowableCapacity = SafeDivide(Ru, Fs);
    result->layerCount = i + 1;
}

static double layerTop(int i) {
    return i == 0 ? 0.0 : g_SoilLayers.depth[i - 1];
}

static BearingWalk startWalk(const SPileMember* pile) {
    BearingWalk walk;
    walk.D = pile->pileWidth * 0.001;
    walk.Ap = pile->tipArea * 1e-6;
    walk.U = pile->perimeter * 0.001;
    return walk;
}

// The tip at z in layer i, on top of the layers above as walk holds them;
// walk then holds them with layer i down to z.
static LayerStep tipInLayer(SPileBearingResult* result, BearingWalk& walk, int i, double z, int mode) {
    const double h = z - layerTop(i);
    walk.sumGammaH += g_SoilLayers.unitWeight[i] * h;
    const LayerStep step = evaluateLayer(result, walk, i, z, h, walk.sumGammaH, walk.sumFriction, mode);
    walk.sumFriction += step.friction;
    return step;
}

// The capacity with the tip at tipDepth, as both checks see it: the layers
// above the tip in full, the tip in the first layer whose bottom is at or
// below it (on a layer boundary the layer above). Writes the rows walked
// through; *tipLayer is -1 when no layer reaches the tip, and *walked holds
// the sums down to the tip. Check 4's search and check 5 call it alike, so a
// length check 4 finds is one at which check 5 meets the same requirement.
static LayerStep walkToTip(const SPileMember* pile, SPileBearingResult* result, double tipDepth, int mode,
                           int* tipLayer, BearingWalk* walked = nullptr) {
    BearingWalk walk = startWalk(pile);
    *tipLayer = -1;
    LayerStep step;
    for (int i = 0; i < soilLayerCount(); ++i) {
        const double z = std::min(g_SoilLayers.depth[i], tipDepth);
        step = tipInLayer(result, walk, i, z, mode);
        if (std::fabs(z - tipDepth) < kTolerance) {
            *tipLayer = i;
            break;
        }
    }
    if (walked)
        *walked = walk;
    return step;
}

// R_u exceeds the requirement by more than the tolerance: a capacity equal to
// it, as computed along one cut of the layers or another, does not.
static bool carries(double Ru, double requiredCapacity) {
    return CompareTol(Ru, requiredCapacity) > 0;
}

static void storeEmbedment(SPileMember* pile, SPileBearingResult* result, double depth, int layer,
                           const LayerStep& step, double Fs) {
    pile->requiredEmbedment = depth;
    finish(result, std::max(layer, 0), step.Ru, Fs);
    storeTipRow(result, layer, pile, depth);
}

// Check 4: the first depth, in 0.01 m steps down each layer and at each
// layer's bottom, at which the capacity exceeds the requirement. Every layer
// is searched, not only one whose bottom carries the load: an N value
// averaged over the 2 m above the tip can fall with depth, so a layer may
// carry it part way down and not at its bottom, and the answer must not
// depend on whether the ground was entered as one layer or as two alike. A
// tip on a layer's top stands in the layer above (its bottom was tried), so
// the steps start one step down (at the ground surface, in the first layer).
// Each step is the walk check 5 makes to that tip: the layers above in full,
// taken from the walk to the top, which stopped in the layer above when the
// depths increase (otherwise that layer has no steps, only its bottom).
static void searchEmbedment(SPileMember* pile, SPileBearingResult* result, double requiredCapacity, double Fs) {
    const SSoilLayers& soil = g_SoilLayers;
    const int count = soilLayerCount();
    BearingWalk above;
    bool aboveWalked = true;
    double Ru = 0.0;
    for (int i = 0; i < count; ++i) {
        const double top = layerTop(i);
        const double bottom = soil.depth[i];
        if (i == 0)
            above = startWalk(pile);
        const double h = bottom - top;
        if (aboveWalked && h > 0.0) {
            const int steps = static_cast<int>(std::min(h, 1e5) / kEmbedmentSearchStep) + 2;
            for (int k = i == 0 ? 0 : 1; k < steps; ++k) {
                // Each step from the layer's top, not a running sum of steps,
                // so that a depth is the same however the ground above it
                // was cut into layers.
                const double depth = top + k * kEmbedmentSearchStep;
                if (depth > bottom - kTolerance)
                    break;
                BearingWalk walk = above;
                const LayerStep step = tipInLayer(result, walk, i, depth, 4);
                if (carries(step.Ru, requiredCapacity)) {
                    storeEmbedment(pile, result, depth, i, step, Fs);
                    return;
                }
            }
        }
        int layer = -1;
        const LayerStep step = walkToTip(pile, result, bottom, 4, &layer, &above);
        aboveWalked = layer == i;
        Ru = step.Ru;
        if (carries(Ru, requiredCapacity)) {
            storeEmbedment(pile, result, bottom, layer, step, Fs);
            return;
        }
        pile->requiredEmbedment = bottom;
        finish(result, std::max(layer, 0), Ru, Fs);
    }
    // No layer carries the requirement: the record holds the bottom of the
    // deepest layer, which is not an answer unless its capacity meets the
    // requirement exactly (within the tolerance, as the verdict sees it).
    if (count == 0)
        pile->requiredEmbedment = 0.0;
    if (count == 0 || CompareTol(Ru, requiredCapacity) < 0)
        result->status = kPileResultNoSolution;
}

void CalcPileBearing(SPileMember* pile, SPileBearingResult* result, double requiredCapacity, double tipDepth,
                     int mode) {
    std::memset(result, 0, sizeof *result);
    const double Fs = mode == 4 ? g_EmbedmentConditions.safetyFactor : g_PileConditions.safetyFactor;
    if (mode == 4) {
        searchEmbedment(pile, result, requiredCapacity, Fs);
        return;
    }
    int layer = -1;
    const LayerStep step = walkToTip(pile, result, tipDepth, 5, &layer);
    if (layer >= 0) {
        finish(result, layer, step.Ru, Fs);
        storeTipRow(result, layer, pile, std::min(g_SoilLayers.depth[layer], tipDepth));
    }
    if (g_CalcConditions.bearingFormulaKind == codes::kBearingDirectInput) {
        result->allowableCapacity = pile->directAllowableBearing;
        return;
    }
    if (layer < 0)
        result->status = kPileResultNoSolution;
}

void CalcEmbedmentLength() {
    const double required = g_EmbedmentConditions.verticalLoad * g_EmbedmentConditions.safetyFactor;
    const int count = std::clamp(g_CheckMemberCount[kCheckEmbedment], 0, kMaxCheckMembers);
    for (int i = 0; i < count; ++i)
        CalcPileBearing(&g_PileMembers[0][i], &g_PileBearingResults[0][i], required, 0.0, 4);
}
