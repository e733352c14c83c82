#include "engine/substructure/PileReactionDead.h"

#include "engine/superstructure/DeadLoads.h"
#include "tests/engine/superstructure/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Overhangs across as separate cantilevers; the pile line as entered.
class PileDeadReactionTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        g_CalcConditions.overhangMethodAcross = 0;
        std::memset(&g_PileReactionDeadLoads, 0, sizeof g_PileReactionDeadLoads);
        std::memset(&g_PileDeadReaction, 0, sizeof g_PileDeadReaction);
    }

    static void setGirderLoads(std::initializer_list<double> loads) {
        int g = 0;
        for (double p : loads)
            g_PileReactionDeadLoads.total[g++] = p;
    }
};

// R_d = R_d1 + R_d2 worked out by hand on simple spans: a girder load P at
// distance a from a pile on a span of length l gives that pile P (l - a) / l;
// a line load w over the spans beside a pile gives it w times half of each.
TEST_F(PileDeadReactionTest, ReactionByHandOnTwoAndThreePiles) {
    struct Case {
        const char* name;
        std::vector<double> piles, girders, loads;
        double w;
        int d1Pile;
        std::vector<SPileRow> d1Rows;
        int d2Pile;
        double loaded, rd2, rd;
    };
    const Case cases[] = {
        // Piles 0 and 4: pile 0 takes 10 + 20/2 = 20, pile 1 takes 20/2 + 30 = 40.
        // Each pile takes half the one spacing of self weight: a tie, pile 0 stays.
        {"two piles", {0, 4}, {0, 2, 4}, {10, 20, 30}, 2.0, 1, {{2, 20, 0.5, 10}, {4, 30, 1, 30}}, 0, 4, 4, 44},
        // Piles 0, 3, 6: the middle pile takes 2/3 of both inner girders; its
        // self-weight range covers both spacings.
        {"three piles",
         {0, 3, 6},
         {0, 2, 4, 6},
         {10, 30, 30, 10},
         1.0,
         1,
         {{2, 30, 2.0 / 3, 20}, {4, 30, 2.0 / 3, 20}},
         1,
         6,
         3,
         43},
        // The first pile 1 m left of the first girder: the loads sit 1 and 3 m
        // from it on the 4 m spacing.
        {"first pile left of the girders", {-1, 3}, {0, 2}, {10, 20}, 0.0, 1, {{1, 10, 0.25, 2.5}, {3, 20, 0.75, 15}}, 0,
         0, 0, 17.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_ShapeData.pileCount = static_cast<int>(c.piles.size());
        std::copy(c.piles.begin(), c.piles.end(), g_ShapeData.pilePos);
        g_ShapeData.girderCount = static_cast<int>(c.girders.size());
        std::copy(c.girders.begin(), c.girders.end(), g_ShapeData.girderPos);
        std::copy(c.loads.begin(), c.loads.end(), g_PileReactionDeadLoads.total);
        g_PileReactionDeadLoads.supportSelfWeight[0] = c.w;

        CalcPileDeadReaction();
        const SPileDeadReaction& d = g_PileDeadReaction;
        EXPECT_EQ(d.d1Pile, c.d1Pile);
        ASSERT_EQ(d.d1RowCount, static_cast<int>(c.d1Rows.size()));
        for (int r = 0; r < d.d1RowCount; ++r) {
            EXPECT_NEAR(d.d1Rows[r].x, c.d1Rows[r].x, 1e-12);
            EXPECT_NEAR(d.d1Rows[r].P, c.d1Rows[r].P, 1e-12);
            EXPECT_NEAR(d.d1Rows[r].y, c.d1Rows[r].y, 1e-12);
            EXPECT_NEAR(d.d1Rows[r].R, c.d1Rows[r].R, 1e-12);
        }
        EXPECT_EQ(d.d2Pile, c.d2Pile);
        EXPECT_EQ(d.d2RowCount, c.rd2 > 0.0 ? 1 : 0);
        // A line load over an interior pile loses the 1e-9 m gap by which the
        // next span starts after the support.
        constexpr double kGap = 1e-8;
        EXPECT_NEAR(d.d2Rows[0][1], c.loaded, kGap);
        EXPECT_NEAR(d.d2Rows[0][4], c.rd2, kGap);
        if (c.w > 0.0) {
            EXPECT_NEAR(d.d2Rows[0][3] * c.w, c.rd2, kGap);
        }
        EXPECT_NEAR(PileDeadReactionTotal(), c.rd, kGap);
    }
}

TEST_F(PileDeadReactionTest, GoverningPileTiesAndSmallContributions) {
    setPiles({0, 4});
    setGirders({0, 2, 4});
    double spans[kSegmentListCapacity] = {};
    GetGirderSupportSpans(spans);
    SPileRow rows[kPileRowCapacity] = {};
    int pile = -1, count = -1;

    // Equal reactions (10 + 10 against 10 + 10): the lower pile governs.
    const double symmetric[] = {10, 20, 10};
    FindGoverningPile(symmetric, spans, rows, &pile, &count);
    EXPECT_EQ(pile, 0);
    EXPECT_EQ(count, 2);

    // Pile 1 ahead by less than 1e-10 is still a tie.
    const double nearlySymmetric[] = {10, 20, 10 + 5e-11};
    FindGoverningPile(nearlySymmetric, spans, rows, &pile, &count);
    EXPECT_EQ(pile, 0);

    // A girder load that lifts the pile counts in the choice but is not listed.
    const double uplift[] = {-4, 20, 10};
    FindGoverningPile(uplift, spans, rows, &pile, &count);
    EXPECT_EQ(pile, 1);
    ASSERT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(rows[0].R + rows[1].R, 20.0);

    // Nothing presses on any pile: pile 0, no rows.
    const double none[] = {0, 0, 0};
    FindGoverningPile(none, spans, rows, &pile, &count);
    EXPECT_EQ(pile, 0);
    EXPECT_EQ(count, 0);
}

} // namespace
