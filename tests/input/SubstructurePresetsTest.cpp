/*
 * Tests the proposals that fill the pile, bracing and tie screens from the results of check 3 and
 * the girder and pile layout. Loads are proposed only when check 3 has been calculated, and values
 * already entered are kept. The fixture puts one known result into the globals, and each test
 * varies the layout around it.
 */
#include "input/SubstructurePresets.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/DesignQueries.h"
#include "data/ResultRecords.h"

#include <gtest/gtest.h>

namespace {

class SubstructurePresetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        // A calculated check 3 whose governing case (T-load, kind 0) carries
        // 100 on the girders: the horizontal force is a tenth of it.
        g_PileReactionResults = SPileReactionResults{};
        g_PileReactionResults.liveReaction = 5.0;
        g_PileReactionResults.maxReaction = 42.0;
        g_PileReactionResults.cases[0][0].liveReaction = 5.0;
        // The girders add up to 60 + 40 = 100, which makes a horizontal force of 10 and, over four
        // piles, 2.5 for each.
        g_PileReactionResults.cases[0][0].girderReactions[0][0] = 60.0;
        g_PileReactionResults.cases[0][0].girderReactions[1][0] = 40.0;
        g_CalcConditions.machineryHorizontalLoad = 0;
        g_CheckState[3] = 2;
        g_ShapeData.pileCount = 4;
    }
    void TearDown() override {
        g_PileReactionResults = SPileReactionResults{};
        ProjectDocument::ResetDesignData();
    }
};

TEST_F(SubstructurePresetsTest, PileHeadLoadsFromTheCalculatedPiles) {
    // Value 2 designs both axes, so the weak axis gets the same horizontal load as the strong one.
    g_CalcConditions.pileStressCheck = 2;
    g_ShapeData.bracingHeight[3] = 1.5;
    SPileHeadConditions c{};
    PresetPileConditions(c, true);
    EXPECT_EQ(c.verticalLoad, 42.0);
    EXPECT_DOUBLE_EQ(c.horizontalLoad, 2.5);
    EXPECT_DOUBLE_EQ(c.horizontalLoadOther, 2.5);
    EXPECT_EQ(c.projection, 1.5);

    SPileHeadConditions support{};
    PresetPileConditions(support, false);  // the supporting-pile screen has no weak axis
    EXPECT_EQ(support.horizontalLoadOther, 0.0);

    SPileHeadConditions entered{};
    // A load that is already there wins over the calculated 42.
    entered.verticalLoad = 7.0;
    PresetEmbedmentConditions(entered);
    EXPECT_EQ(entered.verticalLoad, 7.0);
}

TEST_F(SubstructurePresetsTest, NoPilesNoShareAndNothingWhileUncalculated) {
    // Without piles there is nothing to share the force among, so it stays at zero, while the
    // vertical load needs no division and is still proposed.
    g_ShapeData.pileCount = 0;
    SPileHeadConditions c{};
    PresetPileConditions(c, true);
    EXPECT_EQ(c.horizontalLoad, 0.0);  // not divided by zero
    EXPECT_EQ(c.verticalLoad, 42.0);

    g_CheckState[3] = 0;
    SPileHeadConditions none{};
    PresetPileConditions(none, true);
    EXPECT_EQ(none.verticalLoad, 0.0);
    EXPECT_EQ(none.horizontalLoad, 0.0);
}

TEST_F(SubstructurePresetsTest, BracingAndTieProposals) {
    g_ShapeData.pileCount = 3;
    // The gaps are 2.0 and 3.0. The bracing takes 2.0 and the tie 3.0, and both count two bays for
    // three piles. Both get the full force of 10, not a share per pile.
    g_ShapeData.pilePos[0] = 0.0;
    g_ShapeData.pilePos[1] = 2.0;
    g_ShapeData.pilePos[2] = 5.0;
    g_ShapeData.bracingHeight[0] = 1.0;
    g_ShapeData.bracingHeight[1] = 2.5;
    g_ShapeData.bracingHeight[2] = 0.0;
    SBracingData b{};
    b.limitIncreaseFactor = 0.0;
    PresetBracingData(b);
    EXPECT_DOUBLE_EQ(b.horizontalForce, 10.0);
    EXPECT_EQ(b.horizontalDimension, 2.0);
    EXPECT_EQ(b.setCount, 2);
    EXPECT_EQ(b.verticalDimension, 2.5);   // the highest level
    EXPECT_EQ(b.tierCount, 2);             // the levels entered
    EXPECT_EQ(b.limitIncreaseFactor, 0.0);

    STieData t{};
    PresetTieData(t);
    EXPECT_EQ(t.horizontalDimension, 3.0);
    EXPECT_EQ(t.tieCount, 2);
    EXPECT_DOUBLE_EQ(t.horizontalForce, 10.0);

    // Entered values are not replaced by the proposals of 2 ties and 3.0.
    STieData kept{};
    kept.tieCount = 1;
    kept.horizontalDimension = 9.0;
    PresetTieData(kept);
    EXPECT_EQ(kept.tieCount, 1);
    EXPECT_EQ(kept.horizontalDimension, 9.0);
}

} // namespace
