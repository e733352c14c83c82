#pragma once
// Where live load may stand: the loading ranges across and along the main
// girders per check, direction and kind, how far a crane train's leading end
// travels over a beam model, and the interval tests of the calculators.
// Positions across are measured like the girder positions; along the girders
// from the start of the left overhang. Metres throughout.

// 1 unless both ends are 0 within 1e-10 (start above end still counts).
int IsRangeGiven(double start, double end);

// The range across when given (result 0); otherwise 0 to the last girder
// position (widthMode 0) or to the largest girder spacing (widthMode 1),
// result 1.
int GetLoadingRangeAcross(int calc, int direction, int kind, double* start, double* end, int widthMode);
// The range along when given, otherwise 0 to Ll + L + Ln + Lr.
void GetLoadingRangeAlong(int calc, int direction, int kind, double* start, double* end);

// 1 for the crane kinds 3 to 8, 0 for the T-load and L-load kinds.
int IsCraneLoadKind(int kind);

// On entry *front is the first position of the leading end. Sets
// *frontEnd = extent + *front + trainLength; with the trial pattern 1 the
// crane must stay wholly on the deck and inside the range, and both limits
// are narrowed (the sweep may then be empty: *front > *frontEnd).
void GetTravelRangeAcross(double extent, double trainLength, double* front, double* frontEnd, double rangeStart,
                          double rangeEnd);
void GetTravelRangeAlong(double extent, double trainLength, double* front, double* frontEnd, double rangeStart,
                         double rangeEnd);

// 1 when either end of the load lies in the range widened by 1e-10.
int IsEitherEndWithin(double rangeStart, double rangeEnd, double loadStart, double loadEnd);
// 1 when [start, end] lies within [lo, hi], with 1e-10 tolerance.
int IsSegmentWithin(double lo, double hi, double start, double end);
// 1 when the load [loadStart, loadEnd] meets the range widened by 1e-10 at
// both ends: a load placed on either end by a sum of trial steps counts.
int IsLoadOnRange(double rangeStart, double rangeEnd, double loadStart, double loadEnd);
