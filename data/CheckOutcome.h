#pragma once
// Whether a calculated design check stays within its limits, and the
// questions the result screens and reports ask of the result records.
// Nothing here holds state or writes a record.

// 1 when a value of the calculated check exceeds its limit, 2 when all are
// within; 0 for a check number outside 0..8 and for a check whose result
// records this build does not hold yet (see CheckOutcome.cpp).
int EvaluateCheckOutcome(int check);

// 0 when the deflection exceeds span / divisor (rounded to 2 decimals) or the
// absolute limit, else 1; all in mm.
int IsDeflectionWithinLimit(double deflection, double span, double divisor, double limit);

// The span of the governing bending moment of check 0 in mm (SI) or cm
// (conventional units), taken for the last member of the check; 0 for checks
// whose records are not available.
double GetDeflectionSpan(int check);
