/*
 * Works out, for each member of the bolt check, how many bolts its shear force needs and what
 * bearing and shear stresses the entered bolts take, reading the shared section tables and writing
 * into the record passed in. A second part keeps shear forces copied from the girder support
 * current: FindLinkedBoltShear marks the copies before that check runs, and FollowLinkedBoltShear
 * refreshes them afterwards.
 */
#include "engine/substructure/Bolt.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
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
        // The thickness enters the bearing results only; the shear stress depends on diameter and
        // count.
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
    // The stresses use the entered boltCount, not requiredCount, so the first pass does not
    // influence the second.
    return CalcBolts(record, 1);
}

int IsBoltConnectionMissing(const SBoltData& record, int member) {
    if (member < 0 || member >= kMaxCheckMembers || !IsNonZero(record.shearForce[member]))
        return 0;
    return (record.boltCount[member] <= 0 || record.boltDiameter[member] <= 0.0) ? 1 : 0;
}

// The girder support's results hold the section forces as effects: moment,
// then shear.
static constexpr int kSupportShearEffect = 1;

double GirderSupportShearForBolts(int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return 0.0;
    return g_GirderSupportResults.effect[kSupportShearEffect].members[member].totalForce;
}

// A row can be linked only when both checks have that member, so the smaller clamped count bounds
// both loops.
static int linkableRows() {
    return std::min(std::clamp(g_CheckMemberCount[kCheckBolt], 0, kMaxCheckMembers),
                    std::clamp(g_CheckMemberCount[kCheckGirderSupport], 0, kMaxCheckMembers));
}

LinkedBoltShear FindLinkedBoltShear() {
    LinkedBoltShear rows{};
    // A shear of 0 links nothing: check 2 not calculated since the project
    // was opened, or a member that carries no shear.
    for (int i = 0; i < linkableRows(); ++i) {
        const double source = GirderSupportShearForBolts(i);
        // The equality must be exact: a tolerance would also take a typed value close to the
        // source for a copy.
        rows.linked[i] = source != 0.0 && g_BoltData.shearForce[i] == source;
    }
    return rows;
}

bool FollowLinkedBoltShear(const LinkedBoltShear& rows) {
    bool changed = false;
    for (int i = 0; i < linkableRows(); ++i) {
        // The marks must predate the new results: with 12.0 copied and 13.5 now calculated, a
        // comparison made here would find no link.
        if (!rows.linked[i] || g_BoltData.shearForce[i] == GirderSupportShearForBolts(i))
            continue;
        g_BoltData.shearForce[i] = GirderSupportShearForBolts(i);
        changed = true;
    }
    return changed;
}
