#include "content/figures/FigureBeams.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"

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

// The plain spans of the pile line: the beam starts at the pile before the
// one asked for (its first pile at the line's start), with ordinate 1 on the
// pile asked for; two piles have the one span Ⅰ–Ⅱ, not Ⅱ–Ⅲ for the second.
TEST(FigureBeams, PileBeamAroundEachPile) {
    struct Case {
        int piles;
        int pile;
        int code;
        int unitSupport;
        int spans;
    };
    const Case cases[] = {
        {2, 0, 200, 0, 1}, {2, 1, 200, 1, 1},                     // two piles
        {4, 0, 200, 0, 1}, {4, 1, 200, 1, 2}, {4, 2, 201, 1, 2}, {4, 3, 202, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.piles << " piles, pile " << c.pile);
        ProjectDocument::ResetDesignData();
        g_ShapeData.pileCount = c.piles;
        g_ShapeData.girderCount = 2;
        for (int i = 0; i < c.piles; ++i)
            g_ShapeData.pilePos[i] = 3.0 * i;
        g_ShapeData.girderPos[1] = 3.0 * (c.piles - 1);
        const PileLineBeam b = PileBeamAround(g_ShapeData, false, c.pile);
        EXPECT_TRUE(b.loaded);
        EXPECT_EQ(b.code, c.code);
        EXPECT_EQ(b.unitSupport, c.unitSupport);
        EXPECT_EQ(b.n, c.spans);
    }
    ProjectDocument::ResetDesignData();
}
