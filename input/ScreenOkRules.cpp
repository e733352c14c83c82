/*
 * Weighs the values of an input screen against each other and answers with a RuleResult, where a
 * default-constructed one means the test passed. Position limits come from the header's constants,
 * while the calculation conditions and increase factors take theirs from the field table, which
 * also words the condition messages. The tests change nothing in their arguments, and each stops
 * at its first failure, so the order of the statements decides which message the user sees.
 */
#include "input/ScreenOkRules.h"

#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "data/ScreenFieldRules.h"
#include "data/TrialInterval.h"
#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <utility>

namespace str = halvane::str;

namespace {

std::string text(unsigned id) {
    return std::string(halvane::LoadResourceString(id));
}

// Status is deduced from the first argument, so one helper builds the results of the three rule
// enums.
template <typename Status>
RuleResult<Status> fail(Status status, int field, std::string message, std::string title) {
    return {status, field, std::move(message), std::move(title)};
}

// What checkSpacing needs for one kind of position: the rule to report, string ids for the two
// faults and the title, and the allowed distance in metres.
struct PositionRow {
    ShapeRule status;
    unsigned order;
    unsigned hint;
    unsigned title;
    double min;
    double max;
};

// Neighbours in order and spaced within [min, max]; pairs are named 1-based.
RuleResult<ShapeRule> checkSpacing(const PositionRow& r, int count, const double* pos) {
    const std::string pair = text(str::kPositionPairFault);
    // Starts at the second position, so a count of 0 or 1 passes. Positions 0.0, 2.0, 1.5 stop at
    // i = 2 with d = -0.5: the message names pair 2 and 3, and the field is index 2.
    for (int i = 1; i < count; ++i) {
        const double d = pos[i] - pos[i - 1];
        // Only a step backwards gets the order message; two equal positions give d = 0 and go on
        // to the spacing test.
        if (d < 0.0)
            return fail(r.status, i, FormatText((pair + text(r.order)).c_str(), i, i + 1), text(r.title));
        if (!IsInRange(d, r.min, r.max))
            return fail(r.status, i, FormatText((pair + text(r.hint)).c_str(), i, i + 1, r.min, r.max),
                        text(r.title));
    }
    return {};
}

} // namespace

RuleResult<ShapeRule> CheckShapePositions(int girderCount, const double* girderPos, int pileCount,
                                          const double* pilePos) {
    const int girders = std::clamp(girderCount, 0, kMaxGirders);
    const int piles = std::clamp(pileCount, 0, kMaxPiles);
    const PositionRow girderRow{ShapeRule::GirderPosition, str::kGirderOrder, str::kGirderCellHint,
                                str::kGirderPositionTitle,           kGirderSpacingMin, kGirderSpacingMax};
    if (auto r = checkSpacing(girderRow, girders, girderPos); !r.ok())
        return r;
    // The pile tests below need at least one pile: with none, the field piles - 1 would be -1.
    if (piles == 0)
        return {};
    // Tested before the pile spacing, so its message wins when both rules are broken; the focus
    // goes to the last pile.
    if (!PilesReachTheGirders(piles, pilePos))
        return fail(ShapeRule::PilePosition, piles - 1, PilesLeftOfGirdersMessage(), "杭位置");
    const PositionRow pileRow{ShapeRule::PilePosition, str::kPileOrder, str::kPileCellHint,
                              str::kPilePositionTitle,           kPileSpacingMin, kPileSpacingMax};
    return checkSpacing(pileRow, piles, pilePos);
}

RuleResult<ShapeRule> CheckShapeSpans(double span, double adjacentSpan) {
    if (span < adjacentSpan)
        return fail(ShapeRule::AdjacentSpan, 2, "隣接支間長を支間長よりも小さい値で入力してください。", "隣接支間長");
    return {};
}

static bool roadDeckOrJetty(int guidedMode) {
    constexpr int kRoadDeck = 2, kJetty = 3;
    return guidedMode == kRoadDeck || guidedMode == kJetty;
}

RuleResult<ShapeRule> CheckGuidedSpan(int guidedMode, double span) {
    // Written as a negated comparison so that NaN is refused along with zero and negative spans.
    if (roadDeckOrJetty(guidedMode) && !(span > 0.0))
        return fail(ShapeRule::GuidedSpan, 1, "支間長を入力してください。", "支間長");
    return {};
}

bool GuidedDesignNeedsPiles(int guidedMode) {
    return roadDeckOrJetty(guidedMode);
}

RuleResult<ShapeRule> CheckBracingHeights(const double heights[3]) {
    // All zero passes, and so does h1 alone. Heights 1.5, 0, 2.0 pass the first test and fail the
    // second with field 1.
    const double h1 = heights[0], h2 = heights[1], h3 = heights[2];
    if (h1 == 0.0 && (h2 > 0.0 || h3 > 0.0))
        return fail(ShapeRule::BracingHeight, 0, "h1に値を入力してください。", "h1");
    if (h2 == 0.0 && h3 > 0.0)
        return fail(ShapeRule::BracingHeight, 1, "h2に値を入力してください。", "h2");
    return {};
}

RuleResult<CalcConditionRule> CheckCalcConditions(const SCalcConditions& c) {
    constexpr int kGeneralPage = 0;
    constexpr int kMembersPage = 2;
    using K = CheckFieldKey;
    // Takes the value as the screen shows it, because the table's bounds are in shown units;
    // Young's modulus is therefore scaled before the call.
    const auto outside = [](K key, double shown) {
        const FieldBounds b = BoundsOf(CheckFieldOf(key));
        return !IsInRange(shown, b.lower, b.upper);
    };
    const auto message = [](K key) { return CheckFieldRangeMessage(CheckFieldOf(key)); };
    if (outside(K::YoungModulus, c.youngModulus * YoungModulusShownScale()))
        return fail(CalcConditionRule::YoungModulus, kMembersPage, message(K::YoungModulus), "ﾔﾝｸﾞ係数");
    if (outside(K::TrialInterval, c.trialInterval))
        return fail(CalcConditionRule::TrialInterval, kGeneralPage, message(K::TrialInterval), "ﾄﾗｲｱﾙ間隔");
    // Divisor and limit of one entry are tested before the next entry. Both report the same rule,
    // and only the key makes the messages differ.
    for (int k = 0; k < 3; ++k) {
        for (const auto& [key, value] : {std::pair{K::DeflectionDivisor, c.deflectionDivisor[k]},
                                         std::pair{K::DeflectionLimit, c.deflectionLimitMm[k]}}) {
            if (outside(key, value))
                return fail(CalcConditionRule::DeflectionLimit, kMembersPage, message(key), "たわみ量の許容値");
        }
    }
    return {};
}

RuleResult<TLoadRule> CheckOldTLoadWeights(const STLoad& load) {
    // The result serves twice: 0 means the weights are in order, and any other value is both the
    // field to focus and the vehicle named in the message.
    if (const int lighter = OldTLoadWeightOutOfOrder(load); lighter != 0)
        return fail(TLoadRule::WeightOrder, lighter, OldTLoadWeightOrderMessage(lighter), "総重量");
    return {};
}

RuleResult<TLoadRule> CheckTLoadIncreaseFactors(const STLoad& load) {
    for (int i = 0; i < kLiveLoadCheckCount; ++i) {
        for (int r = 0; r < 2; ++r) {
            const FieldBounds b = BoundsOf(CheckFieldOf(r == 0 ? CheckFieldKey::TLoadBIncreaseParallel
                                                               : CheckFieldKey::TLoadBIncreaseOrthogonal));
            // The two directions have their own bounds. A bad factor at i = 2, r = 1 is reported
            // as field 5.
            if (IsInRange(load.increaseFactor[i][r], b.lower, b.upper))
                continue;
            return fail(TLoadRule::IncreaseFactor, i * 2 + r,
                        r == 0 ? "割増係数（平行）の入力が不正です。" : "割増係数（直角）の入力が不正です。", "");
        }
    }
    return {};
}
