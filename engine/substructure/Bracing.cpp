/*
 * Turns a horizontal force into member stresses and slenderness ratios for bracing and for ties.
 * Bracing first resolves the force along the diagonal and shares it among sets and tiers, while
 * ties share it directly; both then loop over their members in the shared section tables and write
 * into the record that also held the input.
 */
#include "engine/substructure/Bracing.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "engine/superstructure/AllowableStress.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// kgf/mm2 to kgf/cm2 in conventional units; SI stays in N/mm2.
static double bracingStressFactor() {
    return g_DataUnitSystem == 1 ? 1.0 : 100.0;
}

static int bracingMemberCount(int check) {
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

int CalcBracing(SBracingData* record) {
    const double f = bracingStressFactor();
    // The angle is measured from the horizontal. A panel 3 m high and 4 m wide has a cosine of
    // 0.8, so 80 kN over 2 sets and 1 tier gives 80 / (0.8 * 2) = 50 kN per diagonal.
    const double theta = std::atan(SafeDivide(record->verticalDimension, record->horizontalDimension));
    record->angleDegrees = theta * 180.0 / std::numbers::pi;
    record->axialForce = SafeDivide(record->horizontalForce,
                                    std::cos(theta) * record->setCount * record->tierCount);

    // The frame length is held in mm in both unit systems, like the radius.
    const double frameLength = g_CheckAllowables[kCheckBracing].flangeFixingDistance;
    const int count = bracingMemberCount(kCheckBracing);
    for (int i = 0; i < count; ++i) {
        const SMemberSection& member = g_CheckMembers[kCheckBracing][i];
        record->memberStress[i] = SafeDivide(record->axialForce * 1000.0, member.area) * f;
        record->slenderness[i] = SafeDivide(frameLength, ColumnRadiusOfGyration(member));
        const double limit =
            BracingInCompression(*record) ? kCompressionSlendernessLimit : kTensionSlendernessLimit;
        // One limit serves the whole record, so each pass stores the same value; without members
        // it is left as it was.
        record->slendernessLimit = record->limitIncreaseFactor * limit;
    }
    return count;
}

int CalcHorizontalTie(STieData* record) {
    const double f = bracingStressFactor();
    // The ties carry the horizontal force itself, in kgf or N.
    const double force = record->horizontalForce * 1000.0;
    const double frameLength = g_CheckAllowables[kCheckHorizontalTie].flangeFixingDistance;
    const int count = bracingMemberCount(kCheckHorizontalTie);
    for (int i = 0; i < count; ++i) {
        const SMemberSection& member = g_CheckMembers[kCheckHorizontalTie][i];
        // With 60 kN, 2 tiers, 3 ties and 1000 mm2 each, the stress is 60000 / 6000 = 10 N/mm2.
        record->memberStress[i] =
            SafeDivide(force, record->tierCount * member.area * record->tieCount) * f;
        record->slenderness[i] = SafeDivide(frameLength, ColumnRadiusOfGyration(member));
        // Ties take the compression limit in every case, unlike the bracing.
        record->slendernessLimit = kCompressionSlendernessLimit * record->limitIncreaseFactor;
    }
    return count;
}
