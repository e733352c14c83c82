/*
 * Judges the calculated results of one design check against its limits and reduces them to a
 * single code. EvaluateCheckOutcome picks the evaluator by check number, and the evaluator walks
 * the check's members and stops at the first exceeded limit, so the code does not say which member
 * or value failed. Results, limits and member counts come from global records, so the calculation
 * must have filled them beforehand, in the unit system g_DataUnitSystem names. Stresses and forces
 * are compared through exceeds, deflections through IsDeflectionWithinLimit.
 */
#include "data/CheckOutcome.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/Bolt.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOverLimit = 1;
constexpr int kWithinLimits = 2;
constexpr int kNotEvaluated = 0;

// Values are judged as printed: stresses to 0 decimals in conventional units
// and 1 in SI, forces to 3 and 2.
struct Decimals {
    int stress;
    int force;
};

Decimals decimals() {
    return g_DataUnitSystem == 1 ? Decimals{1, 2} : Decimals{0, 3};
}

// Rounds both sides before comparing, so a verdict cannot contradict the printed figures. With one
// decimal, 140.04 against 140 passes as 140.0, while 140.06 fails as 140.1.
bool exceeds(double value, double limit, int d) {
    return CompareTol(RoundToDecimals(value, d), RoundToDecimals(limit, d)) == 1;
}

// The clamp keeps loops inside the per-member arrays whatever the stored count holds. With a count
// of 0 or less an evaluator's loop does not run.
int memberCount(int check) {
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

// Distance from girder s to the next one. The last girder index has no successor, so it gives 0,
// as a negative index does.
double girderSpacing(int s) {
    if (s < 0 || s + 1 >= kMaxGirders)
        return 0.0;
    return g_ShapeData.girderPos[s + 1] - g_ShapeData.girderPos[s];
}

double floorDeflectionSpan() {
    const SFloorEffectResults& bending = g_FloorResults[0];
    double span = 0.0;
    for (int r = 0; r < memberCount(kCheckFloorSystem); ++r) {
        double best = 0.0;
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                const double design = bending.caseMaxima[d][k][r].design;
                // Magnitudes decide, since moments may have either sign. The strict comparison
                // keeps the first of equal cases.
                if (std::fabs(design) > std::fabs(best)) {
                    best = design;
                    span = girderSpacing(bending.caseRecords[d][k][r].spacingIndex[0]);
                }
            }
        }
        const SFloorFreeLoadBlock& free = bending.freeLoadBlocks[r];
        // The free load takes over only when it is larger by at least 1e-10, so on a tie the span
        // of the load case stays.
        if (std::fabs(best) + 1e-10 <= std::fabs(free.governingEffect))
            span = girderSpacing(free.spacingIndex);
    }
    return span;
}

int evaluateFloorSystem() {
    const Decimals d = decimals();
    // Conventional deflections and spans are in cm, while IsDeflectionWithinLimit expects mm.
    const double toMm = g_DataUnitSystem == 1 ? 1.0 : 10.0;
    for (int i = 0; i < memberCount(kCheckFloorSystem); ++i) {
        const double* allowable = g_CheckAllowables[kCheckFloorSystem].allowable[i];
        // Bending stress and deflection come from result set 0, shear stress from set 1.
        if (exceeds(g_FloorResults[0].memberEnvelope[i].bendingStress, allowable[0], d.stress)
            || exceeds(g_FloorResults[1].memberEnvelope[i].shearStress, allowable[1], d.stress))
            return kOverLimit;
        const double deflection = g_FloorResults[0].memberEnvelope[i].deflection * toMm;
        const double span = GetDeflectionSpan(kCheckFloorSystem) * toMm;
        if (IsDeflectionWithinLimit(deflection, span, g_CalcConditions.deflectionDivisor[kCheckFloorSystem],
                                    g_CalcConditions.deflectionLimitMm[kCheckFloorSystem])
            == 0)
            return kOverLimit;
    }
    return kWithinLimits;
}

int evaluateEmbedment() {
    const Decimals d = decimals();
    for (int i = 0; i < memberCount(kCheckEmbedment); ++i) {
        const SPileBearingResult& bearing = g_PileBearingResults[0][i];
        // Without a solution the member fails outright, before its capacity is looked at.
        if (bearing.status == kPileResultNoSolution
            || exceeds(g_EmbedmentConditions.verticalLoad, bearing.allowableCapacity, d.force))
            return kOverLimit;
    }
    return kWithinLimits;
}

int evaluatePile() {
    // This calculation type passes without any pile result being read.
    if (g_CalcConditions.pileCalcType == 1)
        return kWithinLimits;
    const Decimals d = decimals();
    for (int i = 0; i < memberCount(kCheckPile); ++i) {
        const SPileBearingResult& bearing = g_PileBearingResults[1][i];
        const SPileDesignResult& design = g_PileDesignResults[i];
        const SPileAxisResult& stress = design.axis[1];
        if (bearing.status == kPileResultNoSolution || design.status == kPileResultNoSolution)
            return kOverLimit;
        if (exceeds(g_PileConditions.verticalLoad, bearing.allowableCapacity, d.force))
            return kOverLimit;
        // The ratio is judged to three decimals in both unit systems: 1.0004 passes as 1.000,
        // 1.0006 fails as 1.001.
        if (exceeds(stress.stressRatio, 1.0, 3))
            return kOverLimit;
        if (g_CalcConditions.pileStressCheck != 0
            && exceeds(stress.combinedStress, g_CheckAllowables[kCheckPile].allowable[i][3], d.stress))
            return kOverLimit;
    }
    return kWithinLimits;
}

// Bracing and ties: axial stress against the allowable axial stress, and the
// slenderness ratio against its limit.
int evaluateAxialMembers(int check, const double* stress, const double* slenderness, double limit) {
    const Decimals d = decimals();
    for (int i = 0; i < memberCount(check); ++i) {
        // Slenderness is rounded to the stress decimals too: in conventional units 120.4 against
        // 120 passes, 120.6 fails as 121.
        if (exceeds(stress[i], g_CheckAllowables[check].allowable[i][0], d.stress)
            || exceeds(slenderness[i], limit, d.stress))
            return kOverLimit;
    }
    return kWithinLimits;
}

int evaluateBolts() {
    const Decimals d = decimals();
    const SBoltData& bolts = g_BoltData;
    for (int i = 0; i < memberCount(kCheckBolt); ++i) {
        // No bolt under a load computes to zero stress; it cannot pass.
        if (IsBoltConnectionMissing(bolts, i))
            return kOverLimit;
        // Both allowable stresses come from the bolt record itself and apply to every member,
        // unlike the per-member table the other checks use.
        if (exceeds(bolts.bearingStress[i], bolts.allowableBearingStress, d.stress)
            || exceeds(bolts.shearStress[i], bolts.allowableShearStress, d.stress))
            return kOverLimit;
    }
    return kWithinLimits;
}

} // namespace

// Both limits must hold, and the deflection itself is not rounded here. A span of 2500 with
// divisor 300 allows 8.33, so 8.4 fails even when the absolute limit is 20.
int IsDeflectionWithinLimit(double deflection, double span, double divisor, double limit) {
    const double bySpan = RoundToDecimals(SafeDivide(span, divisor), 2);
    if (CompareTol(deflection, bySpan) == 1 || CompareTol(deflection, limit) == 1)
        return 0;
    return 1;
}

double GetDeflectionSpan(int check) {
    if (check != kCheckFloorSystem)
        return 0.0;   // the main-girder and girder-support records join here
    // Girder positions are in m: a spacing of 2.5 gives 2500 in SI and 250 otherwise, which
    // evaluateFloorSystem then turns into 2500 mm.
    return floorDeflectionSpan() * (g_DataUnitSystem == 1 ? 1000.0 : 100.0);
}

int EvaluateCheckOutcome(int check) {
    switch (check) {
    case kCheckFloorSystem:
        return evaluateFloorSystem();
    case kCheckMainGirder:
    case kCheckGirderSupport:
        // The main-girder and girder-support result records are not part of
        // this build yet; their evaluation (bending and shear stress, then
        // deflection, as for the floor system) joins here with them.
        return kNotEvaluated;
    case kCheckIntermediatePile:
        return kWithinLimits;   // reactions only, nothing to judge
    case kCheckEmbedment:
        return evaluateEmbedment();
    case kCheckPile:
        return evaluatePile();
    case kCheckBracing:
        return evaluateAxialMembers(kCheckBracing, g_BracingData.memberStress, g_BracingData.slenderness,
                                    g_BracingData.slendernessLimit);
    case kCheckHorizontalTie:
        return evaluateAxialMembers(kCheckHorizontalTie, g_TieData.memberStress, g_TieData.slenderness,
                                    g_TieData.slendernessLimit);
    case kCheckBolt:
        return evaluateBolts();
    default:
        return kNotEvaluated;
    }
}
