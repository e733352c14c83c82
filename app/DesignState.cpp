/*
 * Gives access to the global design records through plain ints and bools. Nothing is kept here: a
 * call reads or writes the records as they stand at that moment.
 */
#include "app/DesignState.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"

namespace halvane::design {

int checkState(int check) {
    // An unknown check reads as 0, the value anyCheckCalculated takes as not calculated.
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    return g_CheckState[check];
}

void storeCheckState(int check, int state) {
    if (check >= 0 && check < kDesignCheckCount)
        g_CheckState[check] = state;
}

bool anyCheckCalculated() {
    for (int k = 0; k < kDesignCheckCount; ++k) {
        if (g_CheckState[k] != 0)
            return true;
    }
    return false;
}

bool isCheckInputComplete(int check) {
    return IsCheckInputComplete(check) != 0;
}

int pileCalcType() {
    return g_CalcConditions.pileCalcType;
}

bool computesGirderReactions() {
    return g_CalcConditions.computeGirderReactions != 0;
}

bool lastGirderPlaced() {
    // The count comes from a file; a count outside the array has no last girder.
    const int last = g_ShapeData.girderCount - 1;
    // A girderCount of 0 gives last = -1 and ends here.
    if (last < 0 || last >= kMaxGirders)
        return false;
    // A last girder at position zero counts as not placed.
    return IsNonZero(g_ShapeData.girderPos[last]);
}

int unitSystem() {
    return g_UnitSystem;
}

void setGuidedDesignMode(int mode) {
    g_GuidedDesignMode = mode;
}

int guidedDesignMode() {
    return g_GuidedDesignMode;
}

} // namespace halvane::design
