#include "engine/superstructure/TLoadIncrease.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

// Record 2 of the T-loads is the T-load of the B live load.
static constexpr int kTLoadBRecord = 2;

double TLoadIncreaseFactorOf(double x) {
    double k = 1.0;
    if (x > 4.0) {
        k = SafeDivide(x, 32.0) + SafeDivide(7.0, 8.0);
        if (k >= 1.5)
            k = 1.5;
    }
    // Spans on the millimetre put k on a half of its third decimal every
    // 32 mm (5.648 m: 1.0515), which the span's binary value, or the
    // subtraction of two girder positions, leaves a hair to either side:
    // the half rounds up as it does for the exact values.
    return RoundToDecimals(AddRoundingBias(k), 3);
}

double TLoadIncreaseFactorFor(int kind, int check, int direction) {
    if (kind != kTLoadBRecord || check < 0 || check >= kLiveLoadCheckCount || direction < 0 || direction > 1)
        return 1.0;
    return g_TLoads[kTLoadBRecord].increaseFactor[check][direction];
}

double MaxGirderSpacingForFactor() { return GetMaxGirderSpacing(); }

double MaxPileSpacingForFactor() { return GetMaxPileSpacing(); }

double CalcTLoadIncreaseFactor() {
    if (g_CalcConditions.autoTLoadBFactor == 0)
        return 0.0;
    // Parallel loading follows the span; orthogonal loading the spacing of
    // the girders (floor system, main girder) or of the piles (girder
    // support, intermediate piles).
    const double alongSpan = TLoadIncreaseFactorOf(g_ShapeData.span);
    const double acrossGirders = TLoadIncreaseFactorOf(MaxGirderSpacingForFactor());
    const double acrossPiles = TLoadIncreaseFactorOf(MaxPileSpacingForFactor());
    double (&factor)[kLiveLoadCheckCount][2] = g_TLoads[kTLoadBRecord].increaseFactor;
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        factor[check][0] = alongSpan;
        factor[check][1] = check <= kCheckMainGirder ? acrossGirders : acrossPiles;
    }
    return 0.0;
}
