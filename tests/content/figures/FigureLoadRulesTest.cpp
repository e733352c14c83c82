/*
 * Checks that a load rule is picked by table order, figure kind and conditions, and that its slot
 * numbers then pull loads from a flat array.
 */
#include "content/figures/FigureLoadRules.h"

#include <gtest/gtest.h>

TEST(FigureLoadRules, FirstFittingRowDecides) {
    // A -1 fits anything, so the catch-all third row must follow the narrower two for kind 4.
    constexpr FigureLoadRule rules[] = {
        {FigureKinds({4}), -1, 0, -1, FigureLoadShape::Uniform, 0, 0, 1, 2, 2, 0},
        {FigureKinds({4}), -1, -1, 1, FigureLoadShape::Uniform, 0, 0, 1, 3, 3, 0},
        {FigureKinds({4}), -1, -1, -1, FigureLoadShape::Point, 0, 0, 0, 1, 1, 0},
        {FigureKinds({5}), -1, -1, -1, FigureLoadShape::None, 0, 0, 0, 0, 0, 0},
    };
    const FigureLoadConditions distributed{0, false};
    const FigureLoadConditions lines{0, true};
    EXPECT_EQ(FindFigureLoadRule(rules, 4, 4, 0, distributed), &rules[0]);
    EXPECT_EQ(FindFigureLoadRule(rules, 4, 4, 1, lines), &rules[1]);
    // Row 0 wants the flag false and row 1 a fourth argument of 1, so both fail.
    EXPECT_EQ(FindFigureLoadRule(rules, 4, 4, 0, lines), &rules[2]);
    EXPECT_EQ(FindFigureLoadRule(rules, 4, 5, 0, lines), nullptr);    // a kind without loads
    EXPECT_EQ(FindFigureLoadRule(rules, 4, 40, 0, lines), nullptr);   // out of range
    // A rule naming a slot past the entry reads nothing.
    const double entries[2][2] = {{1, 2}, {3, 4}};
    SBeamLoad out[2] = {};
    EXPECT_EQ(ReadFigureLoads(rules[1], &entries[0][0], 2, 2, out), 0);
    // Slots 0 and 1 lie inside the two-wide entries; the second, {3, 4}, gives start 3 and
    // intensity 4.
    EXPECT_EQ(ReadFigureLoads(rules[2], &entries[0][0], 2, 2, out), 2);
    EXPECT_EQ(out[1].start, 3.0);
    EXPECT_EQ(out[1].startIntensity, 4.0);
}
