/*
 * Checks a step against both limits, or against the lower one alone, and supplies the refusal
 * text.
 */
#include "data/TrialInterval.h"

#include "data/Numeric.h"
#include "data/ScreenFields.h"

#include <cmath>

bool IsTrialIntervalInRange(double step) {
    return IsInRange(step, kMinTrialInterval, kMaxTrialInterval) != 0;
}

bool CanSweepWithTrialInterval(double step) {
    // Infinity would pass the lower limit, so isfinite has to refuse it.
    return std::isfinite(step) && step >= kMinTrialInterval - kTolerance;
}

std::string TrialIntervalRangeMessage() {
    return CheckFieldRangeMessage(CheckFieldOf(CheckFieldKey::TrialInterval));
}
