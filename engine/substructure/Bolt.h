#pragma once
// Bolted connections (design check 8): the number of bolts that bearing and
// shear require, and the bearing and shear stresses of the bolts entered.
// Shear forces in tf or kN, bolt diameters and plate thicknesses in mm,
// stresses in kgf/cm2 (conventional units) or N/mm2 (SI).

#include "data/CheckRecords.h"

struct SBoltData;

// Mode 0 writes requiredCount, any other mode bearingStress and shearStress,
// for the members of g_CheckMemberCount[8] / g_CheckMembers[8]. Returns the
// number of members processed.
int CalcBolts(SBoltData* record, int mode);
// The bolt check as the calculation runs it: the required counts (mode 0),
// then the stresses of the bolts entered (mode 1). The screen's OK and
// calculate run this too, so that the window shows what the printout prints.
int CalcBoltCheck(SBoltData* record);

double CalcRequiredBoltCount(double shearForce, double thickness, double diameter, double allowableBearing,
                             double allowableShear);
double CalcBoltBearingStress(double shearForce, double thickness, double diameter, int count);
double CalcBoltShearStress(double shearForce, double diameter, int count);

// 1 when member i carries a shear force but has no bolt (count or diameter
// 0): its stresses compute as 0, yet the connection cannot hold the load.
int IsBoltConnectionMissing(const SBoltData& record, int member);

// The girder support's largest shear force of member i (check 2's S_max,
// 0 before it is calculated): what the bolt screen's link copies.
double GirderSupportShearForBolts(int member);

// The bolt rows whose shear force is still the copy of check 2's S_max the
// link made (the same bits, nobody has typed over it), read before check 2
// runs again.
struct LinkedBoltShear {
    bool linked[kMaxCheckMembers];
};
LinkedBoltShear FindLinkedBoltShear();
// After check 2 ran: the linked rows take its new S_max. True when one
// changed, so that the bolt check, which read the old one, is cleared.
[[nodiscard]] bool FollowLinkedBoltShear(const LinkedBoltShear& rows);
