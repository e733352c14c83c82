#pragma once
// The trial interval: the step (m) by which the live-load calculations move a
// load train. One range for everything that accepts it: the conditions
// screen, the conditions' default-value file and the pre-check of every check
// that moves loads. The sweeps stop short of a step outside it, which could
// make them endless.

#include <string>

inline constexpr double kMinTrialInterval = 0.001; // m
inline constexpr double kMaxTrialInterval = 1.0;   // m

// Within the range, with the program's comparison tolerance; never for NaN.
bool IsTrialIntervalInRange(double step);
// The sweeps' own guard: a step below the range, or not a number, could make
// a sweep endless. One above it only makes a coarse sweep, which the
// pre-checks refuse before a calculation.
bool CanSweepWithTrialInterval(double step);
// The refusal of a calculation whose trial interval is outside the range:
// the conditions screen's own message (UTF-8).
std::string TrialIntervalRangeMessage();
