#include "engine/substructure/Bolt.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>

// The plates and bolts are in mm while conventional stresses are per cm2.
static double stressFactor() {
    return g_DataUnitSystem == 1 ? 1.0 : 100.0;
}

double CalcRequiredBoltCount(double shearForce, double thickness, double diameter, double allowableBearing,
                             double allowableShear) {
    const double byBearing = SafeDivide(shearForce, allowableBearing * thickness * diameter);
    const double byShear = SafeDivide(shearForce, allowableShear * CalcCircleArea(diameter));
    return (byBearing > byShear ? byBearing : byShear) * stressFactor();
}

double CalcBoltBearingStress(double shearForce, double thickness, double diameter, int count) {
    return SafeDivide(shearForce, count * thickness * diameter) * stressFactor();
}

double CalcBoltShearStress(double shearForce, double diameter, int count) {
    return SafeDivide(shearForce, CalcCircleArea(diameter) * count) * stressFactor();
}

int CalcBolts(SBoltData* record, int mode) {
    const int count = std::clamp(g_CheckMemberCount[kCheckBolt], 0, kMaxCheckMembers);
    for (int i = 0; i < count; ++i) {
        const SMemberSection& member = g_CheckMembers[kCheckBolt][i];
        const double force = record->shearForce[i] * 1000.0;   // kgf or N
        const double t = IsWeakAxisSection(member.shapeType) ? member.t2 : member.t1;
        const double d = record->boltDiameter[i];
        if (mode == 0) {
            record->requiredCount[i] = CalcRequiredBoltCount(force, t, d, record->allowableBearingStress,
                                                             record->allowableShearStress);
            continue;
        }
        record->bearingStress[i] = CalcBoltBearingStress(force, t, d, record->boltCount[i]);
        record->shearStress[i] = CalcBoltShearStress(force, d, record->boltCount[i]);
    }
    return count;
}

int CalcBoltCheck(SBoltData* record) {
    (void)CalcBolts(record, 0);
    return CalcBolts(record, 1);
}

int IsBoltConnectionMissing(const SBoltData& record, int member) {
    if (member < 0 || member >= kMaxCheckMembers || !IsNonZero(record.shearForce[member]))
        return 0;
    return (record.boltCount[member] <= 0 || record.boltDiameter[member] <= 0.0) ? 1 : 0;
}
