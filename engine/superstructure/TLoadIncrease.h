#pragma once
// Increase factor of the T-load under the B live load: it grows with the span
// of the member and is stored per check 0..3 and loading direction in the
// T-load (B) record, for the live-load calculators to multiply in.

// Writes the eight factors of the T-load (B) record when the factor is
// computed automatically; with autoTLoadBFactor 0 the entered factors stay.
// Always returns 0.0.
double CalcTLoadIncreaseFactor();

// 1.0 up to 4 m, then x / 32 + 0.875 capped at 1.5; rounded half away from
// zero to three decimals.
double TLoadIncreaseFactorOf(double x);

// The factor a live-load calculator multiplies the effect of live-load kind
// `kind` by, for check `check` loading in direction `direction`: the T-load
// (B) factor for the T-load (B), 1 for every other kind (the old T-load and
// the T-load (A) have no factor on any screen).
double TLoadIncreaseFactorFor(int kind, int check, int direction);

// Largest spacing of adjacent girders (piles); 0 with fewer than two.
double MaxGirderSpacingForFactor();
double MaxPileSpacingForFactor();
