/*
 * Proposes values for zero fields of the condition screens, taken from the shape record and the
 * intermediate-pile results. Forces and reactions are used only while the state of the pile check
 * is non-zero; dimensions and counts need only the shape. Except for the weak-axis load, a field
 * is tested on its own, so entered values stay.
 */
#include "input/SubstructurePresets.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "engine/CheckOutcome.h"

namespace {

constexpr int kIntermediatePiles = 3;
using halvane::codes::kBothAxes;
constexpr int kProjectionLength = 3;  // fourth bracing height of the shape
constexpr int kTieCount = 2;

bool pilesCalculated() {
    return g_CheckState[kIntermediatePiles] != 0;
}

bool isZero(double x) {
    return IsNonZero(x) == 0;
}

} // namespace

// With a zero check state the stored reaction is not read, and the load stays zero.
void PresetEmbedmentConditions(SPileHeadConditions& c) {
    if (isZero(c.verticalLoad) && pilesCalculated())
        c.verticalLoad = g_PileReactionResults.maxReaction;
}

void PresetPileConditions(SPileHeadConditions& c, bool pileScreen) {
    PresetEmbedmentConditions(c);
    // Shared by the piles: without piles there is nothing to share it by.
    if (isZero(c.horizontalLoad) && pilesCalculated() && g_ShapeData.pileCount > 0) {
        // A force of 120 shared by 4 piles gives 30 for each; the pileCount test above keeps the
        // divisor positive.
        c.horizontalLoad = GetLiveLoadHorizontalForce() / g_ShapeData.pileCount;
        // The weak axis follows only when horizontalLoad has just been filled; an entered
        // horizontalLoad leaves it as it is.
        if (pileScreen && g_CalcConditions.pileStressCheck == kBothAxes)
            c.horizontalLoadOther = c.horizontalLoad;
    }
    const double projection = g_ShapeData.bracingHeight[kProjectionLength];
    if (isZero(c.projection) && IsNonZero(projection))
        c.projection = projection;
}

void PresetBracingData(SBracingData& b) {
    // The first height alone decides whether the shape has bracing.
    const bool hasBracing = IsNonZero(g_ShapeData.bracingHeight[0]) != 0;
    const bool hasPiles = g_ShapeData.pileCount > 0;
    if (isZero(b.verticalDimension) && hasBracing)
        b.verticalDimension = GetMaxBracingHeight();
    if (isZero(b.horizontalForce) && pilesCalculated())
        b.horizontalForce = GetLiveLoadHorizontalForce();
    if (isZero(b.horizontalDimension) && hasPiles)
        b.horizontalDimension = GetPileSpacing(6);
    if (b.tierCount == 0 && hasBracing)
        b.tierCount = CountBracingLevels();
    // Sets lie between neighbouring piles: 4 piles give 3, and a single pile leaves 0.
    if (b.setCount == 0 && hasPiles)
        b.setCount = g_ShapeData.pileCount - 1;
}

void PresetTieData(STieData& t) {
    const bool hasBracing = IsNonZero(g_ShapeData.bracingHeight[0]) != 0;
    const bool hasPiles = g_ShapeData.pileCount > 0;
    if (isZero(t.horizontalDimension) && hasPiles)
        t.horizontalDimension = GetPileSpacing(7);
    if (isZero(t.horizontalForce) && pilesCalculated())
        t.horizontalForce = GetLiveLoadHorizontalForce();
    if (t.tierCount == 0 && hasBracing)
        t.tierCount = CountBracingLevels();
    if (t.tieCount == 0 && hasPiles)
        t.tieCount = kTieCount;
}
