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

} // namespace testsupport
