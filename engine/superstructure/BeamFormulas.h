#pragma once
// Closed-form statics of the three statically determinate beams the engines
// reduce every member to, each under one load:
//
//   simple beam      supports at 0 and L, positions from the left support;
//                    R_A left, R_B right reaction.
//   cantilever       free end at 0, fixed end at its length l.
//   overhanging beam overhang from the free end at 0 to the first support at d,
//                    span e from d to the second support at d + e; R1 at the
//                    first support, R2 at the second.
//
// Load shapes: point P at a; uniform w over [a, a + c]; rising triangle (0 at
// a, w at a + c); falling triangle (w at a, 0 at a + c). Moments are sagging
// positive, shears positive when the resultant left of the section acts
// upwards; a cantilever therefore only ever sees negative values.
//
// Every division goes through SafeDivide, so a zero span or zero load length
// gives 0, never an infinity. Lengths are metres, loads force or force per
// metre. No function allocates: the section searches call them millions of
// times.
//
// The dispatchers "by end intensities" take a linearly varying load (q1 at a,
// q2 at a + c) and split it into the uniform part min(q1, q2) plus a rising or
// falling triangle of the difference; a load shorter than 1e-10 is a point q1.

// The two reactions of a beam returned together (R_A and R_B of a simple
// beam, R1 and R2 of an overhanging one), as the forms with references give
// them: the support reactions work them out for every load at every train
// position, and a pair in registers needs no guarded stack frame.
struct BeamReactions {
    double first;
    double second;
};

// ---- simple beam ----
BeamReactions SimpleBeamReactionsOf(double q1, double q2, double a, double c, double L);
void SimpleBeamReactionsUniform(double w, double a, double c, double L, double& RA, double& RB);
void SimpleBeamReactions(double q1, double q2, double a, double c, double L, double& RA, double& RB);

double SimpleBeamMomentPoint(double P, double a, double L, double x);
double SimpleBeamMomentUniform(double w, double a, double c, double L, double x);
double SimpleBeamMoment(double a, double c, double q1, double q2, double L, double x);

// side picks the value at a section within 1e-10 of a point load: 0 the left
// side (R_A), anything else the right side (-R_B).
double SimpleBeamShearPoint(double P, double a, double L, double x, int side);
double SimpleBeamShearUniform(double w, double a, double c, double L, double x);
// A load shorter than 1e-10 counts as a point only when |q2| < 1e-10 as well;
// otherwise it has no extent and no shear.
double SimpleBeamShear(double a, double c, double q1, double q2, double L, double x, int side);

// ---- cantilever (length l) ----
double CantileverMomentPoint(double P, double a, double l, double x);
double CantileverShearPoint(double P, double a, double l, double x, int side);
// The distributed-load forms give 0 at x >= l once the section is beyond the
// load, so the section lists also evaluate l - 0.00001 to catch the fixed-end
// value.
double CantileverMoment(double a, double c, double q1, double q2, double l, double x);
double CantileverShear(double a, double c, double q1, double q2, double l, double x, int side = 0);

// (q1 + q2) c / 2, or q1 for a load shorter than 1e-10 (a point).
double LoadResultant(double q1, double q2, double c);

// ---- overhanging beam (overhang d, span e) ----
void OverhangBeamReactions(double a, double c, double q1, double q2, double d, double e, double& R1,
                           double& R2);
BeamReactions OverhangBeamReactionsOf(double a, double c, double q1, double q2, double d, double e);

double OverhangBeamMomentPoint(double P, double a, double d, double e, double x);
double OverhangBeamMoment(double a, double c, double q1, double q2, double d, double e, double x);

// A section on a point load takes the side asked for (0 left, 1 right), as
// the other shear families do.
double OverhangBeamShearPoint(double P, double a, double d, double e, double x, int side);
double OverhangBeamShear(double a, double c, double q1, double q2, double d, double e, double x, int side);

// ---- deflection of a free end ----
// EI times the downward deflection of the free end (at 0) of an arm of length
// l, and the hogging moment at its fixed end, under a load as above
// (q1 at a, q2 at a + c; a point q1 when c < 1e-10). The part of a load off
// the arm counts for nothing.
struct ArmBending {
    double tipDeflection;   // EI δ
    double rootMoment;      // at the fixed end or the support, hogging positive
};
ArmBending CantileverArmBending(double a, double c, double q1, double q2, double l);
// The overhang d of an overhanging beam (span e behind it): the overhang bent
// as a cantilever, carried on the span's end rotation M e / 3 EI over d.
ArmBending OverhangArmBending(double a, double c, double q1, double q2, double d, double e);
