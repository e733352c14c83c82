/*
 * Holds the single instance of each result record and resets them together. As globals they start
 * zero-filled, the same state the clearing function brings back.
 */
#include "data/ResultRecords.h"

#include <cstring>

SFloorResults g_FloorResults;
SGirderResults g_GirderResults;
SDeadLoadEffects g_FloorDeadLoads;
SDeadLoadEffects g_GirderDeadLoads;
SSupportDeadLoads g_GirderSupportDeadLoads;
SSupportDeadLoads g_PileReactionDeadLoads;
SGirderSupportResults g_GirderSupportResults;
int g_AllGirdersOnPiles = 0;
SPileReactionResults g_PileReactionResults;
SPileDeadReaction g_PileDeadReaction;
SPileBearingResult g_PileBearingResults[kPileCheckCount][kMaxCheckMembers];
SPileDesignResult g_PileDesignResults[kMaxCheckMembers];

namespace {
// The reference parameter lets one call clear a whole array; the byte fill relies on the records
// being trivially copyable.
template <typename T>
void zero(T& record) {
    std::memset(static_cast<void*>(&record), 0, sizeof record);
}
} // namespace

// A new result record needs a line here too. A cleared pile record reads as kPileResultOk, so its
// status alone does not show that a check has run.
void ClearCalculationResults() {
    zero(g_FloorResults);
    zero(g_FloorDeadLoads);
    zero(g_GirderResults);
    zero(g_GirderDeadLoads);
    zero(g_GirderSupportResults);
    zero(g_GirderSupportDeadLoads);
    zero(g_AllGirdersOnPiles);
    zero(g_PileReactionResults);
    zero(g_PileDeadReaction);
    zero(g_PileReactionDeadLoads);
    zero(g_PileBearingResults);
    zero(g_PileDesignResults);
}
