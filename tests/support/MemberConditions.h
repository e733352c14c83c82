#pragma once
// Test setters of the conditions under which the checks read member values,
// each with sound values for what it brings in.

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"

namespace testsupport {

// Allowable stresses computed from the sections; lengths and factors a
// record lacks are given.
inline void computeAllowables() {
    g_CalcConditions.autoAllowableStress = 1;
    for (SCheckAllowables& a : g_CheckAllowables) {
        if (!(a.flangeFixingDistance >= 1.0))
            a.flangeFixingDistance = 3000.0;
        if (!(a.bucklingLength >= 1.0))
            a.bucklingLength = 6000.0;
        if (!(a.increaseFactor >= 0.1))
            a.increaseFactor = 1.0;
    }
}

// Deck plates reinforced by an H-section: Z 500 x10^3 mm3, web 2000 mm2.
inline void reinforceDeckPlateFloor() {
    g_CalcConditions.floorDeckSteel = 0;
    g_CalcConditions.reinforceWithHSection = 1;
    g_DeckReinforcement.sectionModulus = 500.0;
    g_DeckReinforcement.webArea = 2000.0;
    // Deck plates carry a share of the arbitrary loads: the whole of them.
    g_FreeLoads[kCheckFloorSystem].loadShare = 1.0;
}

// The girder support's share entered as a count of girders, one each.
inline void shareGirderSupportByCount() {
    g_CalcConditions.girderSupportInputMode = 0;
    for (SMemberSection& m : g_CheckMembers[kCheckGirderSupport])
        m.shareOrCount = 1.0;
}

} // namespace testsupport
