#include "input/CommandRules.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"

namespace {

constexpr int kTipForcesOnly = 1;   // SCalcConditions.pileCalcType

bool embedmentUnchecked(int check) {
    return check == kCheckEmbedment && g_CalcConditions.pileCalcType == kTipForcesOnly;
}

} // namespace

bool SoilDataCommandEnabled() {
    return g_CalcConditions.bearingFormulaKind != halvane::codes::kBearingDirectInput;
}

bool BearingFormulaCommandEnabled() {
    return halvane::codes::hasBearingFormulaScreen(g_CalcConditions.bearingFormulaKind);
}

bool EmbedmentCommandsEnabled() {
    return SoilDataCommandEnabled() && g_CalcConditions.pileCalcType != kTipForcesOnly;
}

bool PileMembersCommandEnabled() {
    return g_CalcConditions.pileCalcType != kTipForcesOnly;
}

bool CalculateCommandEnabled(int check) {
    return !embedmentUnchecked(check) && IsCheckInputComplete(check) != 0;
}

bool ResultsCommandEnabled(int check) {
    if (check < 0 || check >= kDesignCheckCount || embedmentUnchecked(check))
        return false;
    return g_CheckState[check] != 0;
}
