#include "engine/CheckOutcome.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/Bolt.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kOverLimit = 1;
constexpr int kWithinLimits = 2;
constexpr int kNotEvaluated = 0;

// Values are judged at the decimals the chapters print them with, so that a
// verdict never contradicts the numbers beside it: stresses to 2 decimals in
// conventional units (kgf/cm2, "%8.2lf") and 1 in SI, forces to 3 and 2,
// slenderness ratios to 1 in both ("%6.1lf").
struct Decimals {
    int stress;
    int force;
};

Decimals decimals() {
    return g_DataUnitSystem == 1 ? Decimals{1, 2} : Decimals{2, 3};
}

constexpr int kSlendernessDecimals = 1;
constexpr int kRatioDecimals = 3;
// Deflections print in mm with 2 decimals in both unit systems (cm with 3 in
// conventional units), as the span limit is rounded.
constexpr int kDeflectionDecimals = 2;

// A value or limit that is not a number (an overflow of absurd input, a
// division the pre-checks missed) is never within its limit.
bool exceeds(double value, double limit, int d) {
    if (!std::isfinite(value) || !std::isfinite(limit))
        return true;
    return CompareTol(RoundToDecimals(value, d), RoundToDecimals(limit, d)) == 1;
}

int memberCount(int check) {
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

double girderSpacing(int s) {
    if (s < 0 || s + 1 >= kMaxGirders)
        return 0.0;
    return g_ShapeData.girderPos[s + 1] - g_ShapeData.girderPos[s];
}

// The largest girder spacing: the floor's beam where no load reaches it, as
// its dead load takes it.
double largestGirderSpacing() {
    double largest = 0.0;
    for (int s = 0; s + 1 < std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); ++s)
        largest = std::max(largest, girderSpacing(s));
    return largest;
}

// The spacing member r's governing case stands on.
double floorDeflectionSpan(int r) {
    const SFloorEffectResults& bending = g_FloorResults[0];
    double span = 0.0;
    double best = 0.0;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            const double design = bending.caseMaxima[d][k][r].design;
            if (std::fabs(design) > std::fabs(best)) {
                best = design;
                span = girderSpacing(bending.caseRecords[d][k][r].spacingIndex[0]);
            }
        }
    }
    const SFloorFreeLoadBlock& free = bending.freeLoadBlocks[r];
    if (std::fabs(best) + kTolerance <= std::fabs(free.governingEffect))
        span = girderSpacing(free.spacingIndex);
    return span > 0.0 ? span : largestGirderSpacing();
}

// The length member r's judged deflection is measured against and whether
// it is an arm's free end. A girder no load reaches is judged on its span.
struct GirderDeflectionPlace {
    double span = 0.0;
    bool arm = false;
};

GirderDeflectionPlace mainGirderDeflectionPlace(int r) {
    const SGirderEffectBlock& bending = g_GirderResults.effect[0];
    if (!(bending.deflectionSpan[r] > 0.0))
        return {g_ShapeData.span, false};
    return {bending.deflectionSpan[r], bending.deflectionOnArm[r] != 0};
}

// The member whose place the check's single span stands for: the last.
int lastMember(int check) { return std::max(memberCount(check) - 1, 0); }

// Checks 0 to 2 share one rule: bending stress, shear stress, then the
// deflection against the span limit and the absolute limit.
int evaluateBeamCheck(int check, const double* bending, const double* shear, const double* deflections) {
    const double toMm = g_DataUnitSystem == 1 ? 1.0 : 10.0;
    for (int i = 0; i < memberCount(check); ++i) {
        const double* allowable = g_CheckAllowables[check].allowable[i];
        if (IsStressWithinLimit(bending[i], allowable[0]) == 0 || IsStressWithinLimit(shear[i], allowable[1]) == 0)
            return kOverLimit;
        const double span = GetMemberDeflectionSpan(check, i) * toMm;
        if (IsDeflectionWithinLimit(deflections[i] * toMm, span, g_CalcConditions.deflectionDivisor[check],
                                    g_CalcConditions.deflectionLimitMm[check])
            == 0)
            return kOverLimit;
    }
    return kWithinLimits;
}

int evaluateFloorSystem() {
    double bending[kMaxCheckMembers], shear[kMaxCheckMembers], deflection[kMaxCheckMembers];
    for (int i = 0; i < kMaxCheckMembers; ++i) {
        bending[i] = g_FloorResults[0].memberEnvelope[i].bendingStress;
        shear[i] = g_FloorResults[1].memberEnvelope[i].shearStress;
        deflection[i] = g_FloorResults[0].memberEnvelope[i].deflection;
    }
    return evaluateBeamCheck(kCheckFloorSystem, bending, shear, deflection);
}

int evaluateMainGirder() {
    double bending[kMaxCheckMembers], shear[kMaxCheckMembers], deflection[kMaxCheckMembers];
    for (int i = 0; i < kMaxCheckMembers; ++i) {
        bending[i] = g_GirderResults.effect[0].envelope[i].bendingStress;
        shear[i] = g_GirderResults.effect[1].envelope[i].shearStress;
        deflection[i] = g_GirderResults.effect[0].envelope[i].deflection;
    }
    return evaluateBeamCheck(kCheckMainGirder, bending, shear, deflection);
}

int evaluateGirderSupport() {
    double bending[kMaxCheckMembers], shear[kMaxCheckMembers], deflection[kMaxCheckMembers];
    for (int i = 0; i < kMaxCheckMembers; ++i) {
        bending[i] = g_GirderSupportResults.effect[0].members[i].bendingStress;
        shear[i] = g_GirderSupportResults.effect[1].members[i].shearStress;
        deflection[i] = g_GirderSupportResults.effect[0].members[i].deflection;
    }
    return evaluateBeamCheck(kCheckGirderSupport, bending, shear, deflection);
}

// Reactions only, nothing to judge against a limit; but a reaction that is
// not a number was not calculated and is no result within limits.
int evaluatePileReaction() {
    const SPileReactionResults& r = g_PileReactionResults;
    for (double value : {r.deadReaction, r.liveReaction, r.impactReaction, r.maxReaction})
        if (!std::isfinite(value))
            return kOverLimit;
    return kWithinLimits;
}

int evaluateEmbedment() {
    const Decimals d = decimals();
    for (int i = 0; i < memberCount(kCheckEmbedment); ++i) {
        const SPileBearingResult& bearing = g_PileBearingResults[0][i];
        if (bearing.status == kPileResultNoSolution
            || exceeds(g_EmbedmentConditions.verticalLoad, bearing.allowableCapacity, d.force))
            return kOverLimit;
    }
    return kWithinLimits;
}

int evaluatePile() {
    if (!DetailedPileDesign())
        return kWithinLimits;
    const Decimals d = decimals();
    for (int i = 0; i < memberCount(kCheckPile); ++i) {
        const SPileBearingResult& bearing = g_PileBearingResults[1][i];
        const SPileDesignResult& design = g_PileDesignResults[i];
        const SPileAxisResult& stress = design.axis[1];
        if (bearing.status == kPileResultNoSolution || design.status == kPileResultNoSolution
            || design.bendingBeyondFormula != 0)
            return kOverLimit;
        if (exceeds(g_PileConditions.verticalLoad, bearing.allowableCapacity, d.force))
            return kOverLimit;
        if (exceeds(stress.stressRatio, 1.0, kRatioDecimals))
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
        if (exceeds(stress[i], g_CheckAllowables[check].allowable[i][0], d.stress)
            || exceeds(slenderness[i], limit, kSlendernessDecimals))
            return kOverLimit;
    }
    return kWithinLimits;
}

int evaluateBolts() {
    const SBoltData& bolts = g_BoltData;
    for (int i = 0; i < memberCount(kCheckBolt); ++i) {
        // No bolt under a load computes to zero stress; it cannot pass.
        if (IsBoltConnectionMissing(bolts, i))
            return kOverLimit;
        // The bolt screen's marks use the same test, so they never disagree.
        if (IsStressWithinLimit(bolts.bearingStress[i], bolts.allowableBearingStress) == 0
            || IsStressWithinLimit(bolts.shearStress[i], bolts.allowableShearStress) == 0)
            return kOverLimit;
    }
    return kWithinLimits;
}

} // namespace

int IsStressWithinLimit(double stress, double allowable) {
    return exceeds(stress, allowable, decimals().stress) ? 0 : 1;
}

int IsDeflectionWithinLimit(double deflection, double span, double divisor, double limit) {
    // A span limit without a divisor would be 0 and fail every deflection;
    // the pre-checks refuse such a divisor, so it is simply not a pass here.
    if (!(divisor > 0.0))
        return 0;
    const double bySpan = RoundToDecimals(span / divisor, kDeflectionDecimals);
    if (exceeds(deflection, bySpan, kDeflectionDecimals) || exceeds(deflection, limit, kDeflectionDecimals))
        return 0;
    return 1;
}

int IsBearingWithinLimit(double allowableBearing, double verticalForce) {
    return exceeds(verticalForce, allowableBearing, decimals().force) ? 0 : 1;
}

double GetDeflectionSpan(int check) {
    if (check < kCheckFloorSystem || check > kCheckGirderSupport)
        return 0.0;
    return GetMemberDeflectionSpan(check, lastMember(check));
}

bool GetDeflectionOnArm(int check) {
    if (check < kCheckFloorSystem || check > kCheckGirderSupport)
        return false;
    return GetMemberDeflectionOnArm(check, lastMember(check));
}

double GetMemberDeflectionSpan(int check, int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return 0.0;
    double span = 0.0;
    switch (check) {
    case kCheckFloorSystem: span = floorDeflectionSpan(member); break;
    case kCheckMainGirder: span = mainGirderDeflectionPlace(member).span; break;
    case kCheckGirderSupport: span = GirderSupportDeflectionSpan(); break;
    default: return 0.0;
    }
    return span * (g_DataUnitSystem == 1 ? 1000.0 : 100.0);
}

bool GetMemberDeflectionOnArm(int check, int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return false;
    switch (check) {
    case kCheckMainGirder: return mainGirderDeflectionPlace(member).arm;
    case kCheckGirderSupport: return GirderSupportDeflectionOnArm();
    default: return false;   // the floor's members are simple spans
    }
}

double GetLiveLoadHorizontalForce() {
    const double r = g_PileReactionResults.liveReaction;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            const SPileReactionCase& c = g_PileReactionResults.cases[d][k];
            // The governing case is the one whose reaction was copied, bit for bit.
            if (std::memcmp(&c.liveReaction, &r, sizeof r) != 0)
                continue;
            const int column = k >= 9 ? 2 : 0;
            double sum = 0.0;
            for (int g = 0; g < kMaxGirders; ++g)
                sum += c.girderReactions[g][column];
            const bool crane = k >= 3 && k <= 8;
            if (g_CalcConditions.machineryHorizontalLoad != 0) {
                if (!crane)
                    return 0.1 * sum;
                double craneSum = 0.0;
                for (int g = 0; g < kMaxGirders; ++g)
                    craneSum += c.girderReactions[g][0];
                return 0.15 * craneSum;
            }
            switch (k) {
            case 3: return 0.15 * g_CrawlerCrane.selfWeight;
            case 4:
            case 5:
            case 6: return 0.15 * (g_CrawlerCrane.selfWeight + g_CrawlerCrane.liftedLoad);
            case 7: return 0.15 * g_TruckCrane.vehicleWeight;
            case 8: return 0.15 * (g_TruckCrane.workingWeight + g_TruckCrane.workingLiftedLoad);
            default: return 0.1 * sum;
            }
        }
    }
    const double freeTotal = g_PileReactionResults.freeLoads.total;
    return std::memcmp(&freeTotal, &r, sizeof r) == 0 ? 0.15 * r : 0.0;
}

void GetGirderSupportCaseCounts(int effect, int direction, int kind, int* segment, int* count) {
    *segment = 0;
    *count = 0;
    if (effect < 0 || effect >= kEffectCount)
        return;
    GirderSupportCaseCounts(g_GirderSupportResults.effect[effect], g_ShapeData.pilePos[0], direction, kind, segment,
                            count);
}

void GirderSupportCaseCounts(const SGirderSupportEffectResults& block, double firstPile, int direction, int kind,
                             int* segment, int* count) {
    *segment = 0;
    *count = 0;
    const double (*rows)[3] = nullptr;
    int limit = 0;
    int governing = 0;
    if (kind == kFreeLoadResultKind) {
        rows = block.freeLoads.forceRows;
        limit = 9;
        governing = block.freeLoads.governingSegment;
    } else {
        if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
            return;
        rows = block.cases[direction][kind].forceRows;
        limit = 10;
        governing = block.cases[direction][kind].governingSegment;
    }
    int n = 1;
    while (n <= limit && n < kForceRowCapacity && CompareTol(rows[n][0], 0.0) != 0)
        ++n;
    *count = n;
    *segment = (firstPile <= 0.0 && governing > 0) ? governing - 1 : governing;
}

int EvaluateCheckOutcome(int check) {
    switch (check) {
    case kCheckFloorSystem:
        return evaluateFloorSystem();
    case kCheckMainGirder:
        return evaluateMainGirder();
    case kCheckGirderSupport:
        return evaluateGirderSupport();
    case kCheckIntermediatePile:
        return evaluatePileReaction();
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

// ---- Marks of the result pages

int IsWithinLimitAsJudged(JudgedQuantity quantity, double value, double limit) {
    const Decimals d = decimals();
    int places = d.stress;
    if (quantity == JudgedQuantity::Force)
        places = d.force;
    else if (quantity == JudgedQuantity::Slenderness)
        places = kSlendernessDecimals;
    else if (quantity == JudgedQuantity::StressRatio)
        places = kRatioDecimals;
    return exceeds(value, limit, places) ? 0 : 1;
}

int IsSlendernessWithinLimit(double slenderness, double limit) {
    return IsWithinLimitAsJudged(JudgedQuantity::Slenderness, slenderness, limit);
}

int IsInteractionRatioWithinLimit(double ratio) { return IsWithinLimitAsJudged(JudgedQuantity::StressRatio, ratio, 1.0); }

int IsBoltStressWithinLimit(int member, double stress, double allowable) {
    if (member < 0 || member >= kMaxCheckMembers || IsBoltConnectionMissing(g_BoltData, member) != 0)
        return 0;
    return IsStressWithinLimit(stress, allowable);
}
