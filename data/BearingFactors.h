#pragma once
// Bearing-capacity factors Nc, Ngamma and Nq of the Terzaghi formula, derived
// from the soil's internal friction angle by three six-point curves that are
// straight lines of log10(factor) over the angle.

// 1 with the three factors written; 0 with all three set to 0 when phi (in
// degrees) lies outside -0.0001 to 50.
int InterpolateBearingFactors(double phi, double* nc, double* ngamma, double* nq);

// The index i of the first point of a six-point curve with
// points[i + 1] - 1e-10 >= phi: an angle equal to an inner point starts the
// next segment (both give that point's value). Never beyond the last segment,
// which also serves phi = 50.
int FindCurveSegment(const double points[], double phi);
