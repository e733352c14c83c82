#pragma once
// Test setters of the live-load cases the checks run.

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"

#include <cstdint>

namespace testsupport {

// No live-load kind in either direction of any check.
inline void disableEveryLiveLoad() {
    for (SLiveLoadSetting& s : g_LiveLoadSettings)
        for (auto& direction : s.enabled)
            for (int32_t& on : direction)
                on = 0;
}

// One kind alone, parallel loading, in every check that carries live loads.
inline void enableOnlyParallelLiveLoad(int kind) {
    disableEveryLiveLoad();
    for (int calc = 0; calc < kLiveLoadCheckCount; ++calc)
        g_LiveLoadSettings[calc].enabled[0][kind] = 1;
}

// Cranes of the size the jetty carries, every size on the 0.05 m grid (so
// that their travel, a full train length into a range, is too), given in
// full so that a test does not depend on its example's choice.
inline void setGridCranes() {
    SCrawlerCrane& c = g_CrawlerCrane;
    c.tumblerDistance = 4.5;
    c.shoeWidth = 0.8;
    c.shoeSpacing = 3.5;
    c.selfWeight = 400.0;
    c.liftedLoad = 100.0;
    c.frontCentreRatio = 0.3;
    c.sideShare = 70.0;
    c.obliqueShare = 70.0;
    c.obliqueCentreRatio = 0.3;
    STruckCrane& t = g_TruckCrane;
    t.axleCount = 2;
    t.vehicleWeight = 250.0;
    t.contactLength = 0.2;
    t.treadWidth = 2.0;
    t.contactWidth[0] = t.contactWidth[1] = 0.4;
    t.axleLoadRatio[0] = t.axleLoadRatio[1] = 0.5;
    t.axleSpacing[0] = 4.0;
    t.workingWeight = 300.0;
    t.workingLiftedLoad = 50.0;
    t.floatSpacingAlong = 5.0;
    t.floatSpacingAcross = 4.5;
    t.floatContactWidth = 0.6;
    t.floatContactLength = 0.6;
    for (double& a : t.floatLoadRatio)
        a = 0.25;
}

} // namespace testsupport
