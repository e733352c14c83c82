/*
 * Works out the largest reaction of an intermediate pile by clearing the results, finding the
 * dead-load part, sweeping the live-load cases and letting arbitrary loads replace the live part
 * when larger. The steps hand their values on through g_PileReactionResults, so their order
 * matters: clearing comes first, and the dead reaction must be stored before RunPileReactionCases
 * adds up the final sum.
 */
#include "engine/substructure/PileReaction.h"

#include "data/DesignQueries.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/PileReactionCases.h"
#include "engine/substructure/PileReactionDead.h"
#include "engine/substructure/PileReactionFreeLoads.h"
#include "engine/substructure/SupportCaseSweep.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/TLoadIncrease.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kPileCalc = kCheckIntermediatePile;

// Entries are matched by position, so their order must follow the members of
// SupportKindCalculators.
constexpr SupportKindCalculators kCalculators = {
    CalcPileTLoad,         CalcPileTLoadAB,     CalcPileCrawlerTravel, CalcPileCrawlerFront, CalcPileCrawlerSide,
    CalcPileCrawlerOblique, CalcPileTruckTravel, CalcPileTruckWork,     CalcPileLLoad,        CalcPileLLoadAB};

} // namespace

// Cases that are switched off are never written later, so their zeros come from here.
void ClearPileReactionResults() {
    std::memset(&g_PileReactionResults, 0, sizeof g_PileReactionResults);
    std::memset(&g_PileReactionDeadLoads, 0, sizeof g_PileReactionDeadLoads);
    std::memset(&g_PileDeadReaction, 0, sizeof g_PileDeadReaction);
}

void RunPileReactionCases(int calc, SweepShortcuts shortcuts) {
    if (calc != kPileCalc)
        return;
    SPileReactionResults& res = g_PileReactionResults;
    // One work area serves every case; what a case needs from it is copied out before the next one
    // runs.
    const auto work = std::make_unique<SupportCaseWork>();
    double best = 0.0;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (!LiveLoadCaseFlag(g_LiveLoadSettings[calc], d, k))
                continue;
            ReportCalcProgress(d, k);
            RunSupportLiveLoadCase(calc, d, k, *work, kCalculators, shortcuts);
            std::copy_n(work->along.spanPresent, 4, res.cases[d][k].spanPresent);
            const double live = res.cases[d][k].liveReaction;
            // The impact factor belongs to the case: a live reaction of 200 with factor 0.3 gives
            // 60, total 260.
            const double impact = live * g_LiveLoadSettings[calc].impact[d][k];
            res.caseImpact[d][k] = impact;
            res.caseTotal[d][k] = live + impact;
            // The case met first keeps an equal total within 1e-10.
            if (live + impact > best + kTolerance) {
                // Cases compete on live plus impact, so 100 + 30 governs over 120 + 0 although its
                // live part is smaller. With best starting at 0, a case without a positive total
                // never governs.
                best = live + impact;
                res.liveReaction = live;
                res.impactReaction = impact;
            }
        }
    }
    if (FreeLoadCount(g_FreeLoads[calc]) > 0) {
        CalcPileReactionFreeLoads(calc);
        // Strictly larger: an equal arbitrary-load total leaves the live case.
        // Its impact is already in the intensities.
        if (res.liveReaction + res.impactReaction < res.freeLoads.total) {
            res.liveReaction = res.freeLoads.total;
            res.impactReaction = 0.0;
        }
    }
    const double terms[3] = {res.deadReaction, res.liveReaction, res.impactReaction};
    res.maxReaction = SumDoubles(terms, 3);
}

void CalcPileMaxReaction() { CalcPileMaxReaction(SweepShortcuts::Taken); }

void CalcPileMaxReaction(SweepShortcuts shortcuts) {
    const int memberCount = std::clamp(static_cast<int>(g_CheckMemberCount[kPileCalc]), 0, kMaxCheckMembers);
    // Must stay a named local: it has to last until the function returns, around all the steps
    // below.
    const CalculationBracket bracket;   // L-loads into engine units, impact into the arbitrary loads
    ClearPileReactionResults();
    CalcSupportDeadLoads(g_CheckDeadLoads[kPileCalc], g_PileReactionDeadLoads, memberCount, kPileCalc, 1);
    PrepareLoadCases(kPileCalc);
    CalcPileDeadReaction();
    g_PileReactionResults.deadReaction = PileDeadReactionTotal();
    RunPileReactionCases(kPileCalc, shortcuts);
}
