#pragma once
// Codes the records store that the engines, the screens and the reports test
// by value: one name each. A namespace keeps them clear of the file-local
// names some report files still carry.

#include "data/CommonRecords.h"

namespace halvane::codes {

// SCalcConditions.bearingFormulaKind: the ultimate-bearing-capacity formula,
// numbered as the conditions screen lists them.
inline constexpr int kBearingTerzaghi = 0;           // tunnel standard, Terzaghi
inline constexpr int kBearingMeyerhof = 1;           // tunnel standard, Meyerhof
inline constexpr int kBearingOldRoadEarthwork = 2;   // the former road-earthwork guide
inline constexpr int kBearingExpressway = 3;         // metropolitan expressway standard
inline constexpr int kBearingSewerage = 4;           // sewerage works agency
inline constexpr int kBearingHighwayEndBearing = 5;  // highway corporation, end-bearing pile
inline constexpr int kBearingHighwayFriction = 6;    // highway corporation, friction pile
inline constexpr int kBearingRoadEarthwork = 7;      // the revised road-earthwork guide
inline constexpr int kBearingHighway1998 = 8;        // highway corporation, 1998 edition
inline constexpr int kBearingColumnWall = 9;         // column-row continuous wall
inline constexpr int kBearingExpressway2003 = 10;    // metropolitan expressway standard, 2003 edition
// The allowable bearing capacity is entered, so there is no soil data and no
// embedment to find.
inline constexpr int kBearingDirectInput = 11;
inline constexpr int kBearingFormulaKindCount = 12;

// Every kind but the direct input computes the capacity from the soil layers.
constexpr bool hasSoilFormula(int kind) {
    return kind >= kBearingTerzaghi && kind < kBearingDirectInput;
}

// The 2003 expressway standard took over the road-earthwork formula: both
// take the tip's N as the mean of N1 at the tip and N2 over the 2 m above it,
// which the soil screen lets the user enter.
constexpr bool usesRoadEarthworkFormula(int kind) {
    return kind == kBearingRoadEarthwork || kind == kBearingExpressway2003;
}

// The 2003 expressway formula takes k_H as entered, never from the soil.
constexpr bool allowsComputedKH(int kind) {
    return kind != kBearingExpressway2003;
}

// SBearingFormula.tipShape: the pile tip is round (0: square), so its width
// is a diameter.
inline constexpr int kCircularTip = 1;

// A member's shape type when it is entered by its dimensions ("空白"): it has
// no section name.
inline constexpr int kShapeTypeByDimensions = 55;

// SCalcConditions.pileStressCheck: the pile is designed about both axes.
inline constexpr int kBothAxes = 2;

// Meyerhof's formula, the friction pile and the column-row wall have nothing
// to enter, and the direct input has no formula: none of them has a formula
// screen.
constexpr bool hasBearingFormulaScreen(int kind) {
    return kind != kBearingMeyerhof && kind != kBearingHighwayFriction && kind != kBearingColumnWall &&
           kind != kBearingDirectInput;
}

// The three L-load kinds (old, A, B) among the live-load kinds.
constexpr bool isLLoad(int kind) {
    return kind >= LiveLoadKind::kLLoadOld && kind <= LiveLoadKind::kLLoadB;
}

} // namespace halvane::codes
