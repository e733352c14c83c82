#include "data/TrialInterval.h"

#include "data/Numeric.h"
#include "platform/StringTable.h"

#include <cmath>
#include <cstdio>

// "荷重の移動間隔が入力範囲（%.3lf ～ %.3lfm）の外にあります。…"
static constexpr unsigned kRangeMessage = 60202;

bool IsTrialIntervalInRange(double step) {
    return IsInRange(step, kMinTrialInterval, kMaxTrialInterval) != 0;
}

bool CanSweepWithTrialInterval(double step) {
    return std::isfinite(step) && step >= kMinTrialInterval - kTolerance;
}

std::string TrialIntervalRangeMessage() {
    const std::string format(halvane::LoadResourceString(kRangeMessage));
    char text[512];
    const int n = std::snprintf(text, sizeof text, format.c_str(), kMinTrialInterval, kMaxTrialInterval);
    if (n < 0 || n >= int(sizeof text))
        return format;
    return text;
}
