/*
 * Sets the engines' global result records to zero bytes, except the pile reaction ones, which are
 * cleared through their own function.
 */
#include "engine/CalculationResults.h"

#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"

#include <cstring>

namespace {
// Takes the record by reference so that sizeof spans the whole struct or array; a pointer passed
// here would only null itself.
template <typename T>
void zero(T& record) {
    // Default member initializers are not reapplied: every field becomes zero bytes.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
}
} // namespace

void ClearCalculationResults() {
    zero(g_TLoadCases);
    zero(g_CrawlerLoadCases);
    zero(g_TruckLoadCases);
    zero(g_FloorResults);
    zero(g_FloorDeadLoads);
    zero(g_GirderResults);
    zero(g_GirderDeadLoads);
    zero(g_GirderSupportResults);
    zero(g_GirderSupportDeadLoads);
    zero(g_AllGirdersOnPiles);
    ClearPileReactionResults();   // with g_PileReactionDeadLoads
    zero(g_PileBearingResults);
    zero(g_PileDesignResults);
}
