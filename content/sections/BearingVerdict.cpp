/*
 * Compares a pile's stored bearing capacity with the vertical load of its check and words the
 * outcome as OK or OUT.
 */
#include "content/sections/BearingVerdict.h"

#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "engine/CheckOutcome.h"

const char* BearingVerdictText(int check, int member) {
    if ((check != kCheckEmbedment && check != kCheckPile) || member < 0 || member >= kMaxCheckMembers)
        return "OUT";
    // The embedment check lands on the first row of the results. The guard above keeps both
    // indexes in range.
    const SPileBearingResult& r = g_PileBearingResults[check - kCheckEmbedment][member];
    if (r.status == kPileResultNoSolution)
        return "OUT";
    // The two pile checks keep their condition records side by side.
    const SPileHeadConditions& conditions = check == kCheckPile ? g_PileConditions : g_EmbedmentConditions;
    return IsBearingWithinLimit(r.allowableCapacity, conditions.verticalLoad) != 0 ? "OK" : "OUT";
}
