#include "data/TrialInterval.h"

#include "data/Numeric.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <cmath>
#include <cstdio>

namespace str = halvane::str;

bool IsTrialIntervalInRange(double step) {
    return IsInRange(step, kMinTrialInterval, kMaxTrialInterval) != 0;
}

bool CanSweepWithTrialInterval(double step) {
    return std::isfinite(step) && step >= kMinTrialInterval - kTolerance;
}

std::string TrialIntervalRangeMessage() {
    const std::string format(halvane::LoadResourceString(str::kTrialIntervalRange));
    char text[512];
    const int n = std::snprintf(text, sizeof text, format.c_str(), kMinTrialInterval, kMaxTrialInterval);
    if (n < 0 || n >= int(sizeof text))
        return format;
    return text;
}
