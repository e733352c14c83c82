#pragma once
// Pile design (design check 5): the bearing capacity at the embedment length,
// the pile as a laterally loaded beam on an elastic foundation by Chang's
// method (semi-infinite with three head conditions, finite length with three
// tip conditions, k_H entered or derived from the soil), and the combined
// axial and bending stress of the steel section.
//
// The lateral analysis runs in N and mm (SI) or kgf and cm (conventional
// units); the results are converted for display afterwards (see the fields).

#include "data/ResultRecords.h"
#include "data/CheckRecords.h"

#include <cstdint>
#include <type_traits>

enum PileHeadCondition : int { kHeadBasic = 0, kHeadMomentFree = 1, kHeadFixed = 2 };
enum PileTipCondition : int { kTipFree = 0, kTipHinged = 1, kTipFixed = 2 };

// Step of the automatic k_H search, m.
inline constexpr double kSubgradeSearchStep = 0.0001;

void CalcPileDesign();
// The forces at the tip of a supporting pile, as entered.
void CalcPileDesignSimple();

// beta = (k_H D / (4 E I))^(1/4); 0 when any factor is 0.
double CalcCharacteristicValue(double kH, double D, double E, double I);
// Automatic k_H from the deformation moduli of the soil layers (D in m, E in
// tf/m2 or kN/m2, I in m4); fills the k_H fields of record and returns k_H
// in tf/m3 or kN/m3, or 0 when no depth satisfies the search.
double CalcSubgradeReactionFromSoil(SPileAxisResult* record, double D, double E, double I, const double* bottoms,
                                    const double* E0, int layerCount);

// Chang's solutions in calculation units: horizontal force H and moment M at
// the pile head, projection h above the ground.
void ChangSemiInfiniteBasic(SPileAxisResult* record, double beta, double H, double M, double E, double I,
                            double h);
void ChangSemiInfiniteMomentFree(SPileAxisResult* record, double beta, double H, double E, double I, double h);
void ChangSemiInfiniteFixedHead(SPileAxisResult* record, double beta, double H, double E, double I, double h);
void ChangFiniteLengthPile(SPileAxisResult* record, double beta, double H, double M, double E, double I,
                           double h, double L, int tipCondition);

// Integration constants of a pile of length L with ground-surface moment M0:
// y(x) = (e^(bx)(C1 cos bx + C2 sin bx) + e^(-bx)(C3 cos bx + C4 sin bx)) / (2 E I b^3).
// C[] is written only when |denominator| > 1e-10; the denominator always.
// Below that the pile is too short for the model: the check has no solution.
[[nodiscard]] bool FiniteLengthConstantsDefined(double denominator);
void FiniteLengthConstantsFreeTip(double beta, double L, double H, double M0, double C[4], double* denominator);
void FiniteLengthConstantsHingedTip(double beta, double L, double H, double M0, double C[4], double* denominator);
void FiniteLengthConstantsFixedTip(double beta, double L, double H, double M0, double C[4], double* denominator);

// Bending moment and shear of the finite pile at depth x from its constants.
double FiniteLengthMoment(const double C[4], double beta, double x);
double FiniteLengthShear(const double C[4], double beta, double x);

// Allowable slots: 0 sigma_caz, 1 sigma_bao, 2 sigma_eaz, 3 sigma_cal,
// 4 sigma_eay, 5 sigma_bagy (check 0 reads 0 and 1 only). The slots a mode
// divides by are refused before a calculation when they cannot divide; an
// axial stress at or beyond an Euler strength gives an unbounded ratio.
void CheckPileStressSimple(SPileAxisResult* record, double V, double M, double A, double Z, const double* allowable);
void CheckPileStressStrongAxis(SPileAxisResult* record, double V, double M, double A, double Z,
                               const double* allowable);
void CheckPileStressBiaxial(SPileAxisResult* record, double V, double My, double Mz, double A, double Z, double Zz,
                            const double* allowable);

// The Euler strength that an axial stress sc reaches or passes under a stress
// check (0 simple, 1 about the strong axis, anything else about both axes):
// there the amplification 1 / (1 - sc / sea) has no bound and the pile
// buckles. Slot 2 (sigma_eaz) is tested first, then slot 4 (sigma_eay);
// -1 when the stress stays below every Euler strength the check divides by.
int PileEulerStrengthReached(int stressCheck, double sc, const double* allowable);
// The same for member m of the calculated pile check (its stress record and
// allowable stresses); -1 for a member out of range.
int PileMemberEulerStrengthReached(int member);
