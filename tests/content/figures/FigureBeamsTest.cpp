#include "content/figures/FigureBeams.h"

#include <gtest/gtest.h>

// The spans present along the girder (Ll, L, Ln, Lr) pick the group of the
// influence line, the first arrangement that fits winning; the reaction's
// unit is added to it.
TEST(FigureBeams, NthGirderInfluenceCodeByArrangement) {
    struct Case {
        int present[4];
        int code;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 103}, {{1, 1, 1, 0}, 203}, {{0, 1, 1, 1}, 303}, {{1, 1, 0, 0}, 403},
        {{0, 0, 1, 1}, 503}, {{0, 1, 1, 0}, 603}, {{0, 1, 0, 0}, 703},
        {{1, 0, 1, 0}, 0},   // no arrangement fits: no code, whatever the unit
        {{0, 0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.present[0] << c.present[1] << c.present[2] << c.present[3]);
        EXPECT_EQ(NthGirderInfluenceCode(c.present, 3), c.code);
    }
    EXPECT_EQ(NthGirderInfluenceCode(nullptr, 3), 0);
}
