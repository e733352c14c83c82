#pragma once
// Codes the records store that the engines, the screens and the reports test
// by value: one name each. A namespace keeps them clear of the file-local
// names some report files still carry.

#include "data/CommonRecords.h"

namespace halvane::codes {

// SCalcConditions.bearingFormulaKind: the allowable bearing capacity is
// entered, so there is no soil data and no embedment to find.
inline constexpr int kBearingDirectInput = 11;

// A member's shape type when it is entered by its dimensions ("空白"): it has
// no section name.
inline constexpr int kShapeTypeByDimensions = 55;

// SCalcConditions.pileStressCheck: the pile is designed about both axes.
inline constexpr int kBothAxes = 2;

// Bearing-formula kinds 1, 6 and 9 have nothing to enter, and the direct
// input has no formula: none of them has a formula screen.
constexpr bool hasBearingFormulaScreen(int kind) {
    return kind != 1 && kind != 6 && kind != 9 && kind != kBearingDirectInput;
}

// The three L-load kinds (old, A, B) among the live-load kinds.
constexpr bool isLLoad(int kind) {
    return kind >= LiveLoadKind::kLLoadOld && kind <= LiveLoadKind::kLLoadB;
}

} // namespace halvane::codes
