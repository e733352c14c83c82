#pragma once
// Whether a calculated design check stays within its limits, and the
// questions the result screens and reports ask of the result records.
// Nothing here holds state or writes a record.

// 1 when a value of the calculated check exceeds its limit, 2 when all are
// within; 0 for a check number outside 0..8.
int EvaluateCheckOutcome(int check);

// 0 when the deflection, rounded to the 2 decimals it prints with, exceeds
// span / divisor (rounded the same) or the absolute limit, or is not a
// number, else 1; all in mm.
int IsDeflectionWithinLimit(double deflection, double span, double divisor, double limit);

// 0 when a stress exceeds its allowable once both are rounded to the
// decimals the chapters print (2 in conventional units, 1 in SI), or is not
// a number, else 1. The report's OK/OUT cells use it, so they agree with the
// check state and with the numbers printed beside them.
int IsStressWithinLimit(double stress, double allowable);

// 0 when an allowable bearing capacity falls short of the vertical force
// once both are rounded to the decimals the results show (3 in conventional
// units, 2 in SI), else 1. The report's bearing verdicts use it, so they
// agree with the check state.
int IsBearingWithinLimit(double allowableBearing, double verticalForce);

// The length member `member` of check 0, 1 or 2 has its deflection judged
// against, in mm (SI) or cm (conventional units): the beam its deflection
// comes from, or where no load reaches the check's beams, the beam itself
// (the largest girder spacing, the span, the largest pile spacing); 0 for
// the other checks.
double GetMemberDeflectionSpan(int check, int member);
// Whether that length is an arm's (check 1 or 2): a cantilever's or an
// overhang's tip deflection, from the loads on the arm.
bool GetMemberDeflectionOnArm(int check, int member);
// The same for the last member of the check.
double GetDeflectionSpan(int check);
bool GetDeflectionOnArm(int check);

// The horizontal force the intermediate-pile results propose for bracing and
// ties: a share of the governing live case's girder reactions or of the
// crane's weight, or of the arbitrary-load total when that governs.
double GetLiveLoadHorizontalForce();

// Kind index of the arbitrary loads in the girder-support case counts.
inline constexpr int kFreeLoadResultKind = 15;

// For the girder-support report: the number of force rows of a case (or of
// the arbitrary loads, kind 15) up to the first empty load position, and its
// governing segment counted from the first pile.
void GetGirderSupportCaseCounts(int effect, int direction, int kind, int* segment, int* count);
// The same from the results of one effect, the first pile at firstPile (m).
struct SGirderSupportEffectResults;
void GirderSupportCaseCounts(const SGirderSupportEffectResults& block, double firstPile, int direction, int kind,
                             int* segment, int* count);

// ---- Marks of the result pages
// The quantities the outcome judges, each rounded before the comparison as
// the outcome rounds it, at the decimals the chapters print: stresses to 2
// decimals in conventional units and 1 in SI, slenderness to 1 in both,
// forces to 3 and 2, the stress ratio to 3. A value that is not a number is
// never within its limit.
enum class JudgedQuantity { Stress, Slenderness, Force, StressRatio };
// 1 when the value stays within its limit as EvaluateCheckOutcome judges that
// quantity, else 0; a page that marks with it never contradicts the check's
// state.
int IsWithinLimitAsJudged(JudgedQuantity quantity, double value, double limit);
// ---- Verdicts of the pile, bracing, tie and bolt reports ----
// Each applies the rule EvaluateCheckOutcome applies to the same value, so a
// report's "OUT" and the check state never disagree.

// 0 when a slenderness ratio exceeds its upper limit once both are rounded
// to the 1 decimal they print with (both unit systems), else 1.
int IsSlendernessWithinLimit(double slenderness, double limit);
// 0 when the pile's interaction ratio, rounded to 3 decimals, exceeds 1.0.
int IsInteractionRatioWithinLimit(double ratio);
// 0 when bolt member `member` of check 8 carries a load without bolts, or
// its stress exceeds the allowable as IsStressWithinLimit rounds them.
int IsBoltStressWithinLimit(int member, double stress, double allowable);
