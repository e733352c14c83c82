#pragma once
// The OK tests of the shape-data, calculation-condition and T-load screens,
// beyond each field's own range: the rules that weigh one field against
// another or a whole table. Each returns the first failure in the order the
// screen tests it, or Ok; the screen shows the message and puts the focus on
// the field. Units follow g_UnitSystem at the call.

#include "data/ScreenFields.h"

#include <string>

struct SCalcConditions;
struct STLoad;

// What an OK test returns: the rule that failed (Status{} is Ok), the field
// to focus (its meaning is given with each test), and the message with the
// title of its box.
template <typename Status>
struct RuleResult {
    Status status{};
    int field = -1;
    std::string message;
    std::string title;
    bool ok() const { return status == Status{}; }
};

// ---- shape data ----

inline constexpr double kGirderSpacingMin = 0.3;   // m
inline constexpr double kGirderSpacingMax = 7.0;
inline constexpr double kPileSpacingMin = 0.3;
inline constexpr double kPileSpacingMax = 30.0;

enum class ShapeRule { Ok, GirderPosition, PilePosition, AdjacentSpan, BracingHeight, GuidedSpan };

// Girders then piles, each in order and spaced within its limits; the piles
// may not all lie left of the first girder. field: the position's index.
RuleResult<ShapeRule> CheckShapePositions(int girderCount, const double* girderPos, int pileCount,
                                          const double* pilePos);
// The adjacent span may not exceed the span. field: 2, the adjacent span's
// place in the span page's values (Ll, L, Ln, Lr order of the record).
RuleResult<ShapeRule> CheckShapeSpans(double span, double adjacentSpan);
// The guided road-deck and jetty designs begin with the main girder, which
// cannot be calculated without a span: their Next refuses a zero span
// (field 1). The deck-plate design calculates the floor system only.
RuleResult<ShapeRule> CheckGuidedSpan(int guidedMode, double span);
// The guided road-deck design ends with the girder support and the jetty
// goes on to the piles: both stand on the piles, so their Next asks for them.
bool GuidedDesignNeedsPiles(int guidedMode);
// h1, h2, h3 are filled from h1 upwards (exact zero tests, as entered).
// field: the height to enter.
RuleResult<ShapeRule> CheckBracingHeights(const double heights[3]);

// ---- calculation conditions ----


// field: the tab page to show (0 general, 2 members); for a deflection
// limit, the check is not named.
enum class CalcConditionRule { Ok, YoungModulus, TrialInterval, DeflectionLimit };
RuleResult<CalcConditionRule> CheckCalcConditions(const SCalcConditions& c);

// ---- T-loads ----


enum class TLoadRule { Ok, WeightOrder, IncreaseFactor };
// The old T-load with three vehicles: W1 >= W2 >= W3 wherever the lighter
// one is given (equal loads pass). field: the lighter vehicle's weight.
RuleResult<TLoadRule> CheckOldTLoadWeights(const STLoad& load);
// The B live load's increase factors per check and direction. field: check
// * 2 + direction (0 parallel, 1 perpendicular); the message has no title.
RuleResult<TLoadRule> CheckTLoadIncreaseFactors(const STLoad& load);
