// The records read into the loaded beams of the reaction figures, once for
// the viewer and the printed report: which loads a list gives, which shape
// a live-load kind takes, and what a beam without an influence line or
// without its pile draws.

#include "content/figures/ReactionFigureInputs.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "tests/report/figures/SupportShapeFixture.h"

#include <gtest/gtest.h>

#include <memory>

using halvane::figure::ReactionFigureInput;

namespace {

class ReactionFigureInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        SetSupportShape({0.0, 2.5, 5.0}, {}, 0);
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

} // namespace

// Whether a live-load kind stands on the girders as point loads depends on
// the crawler load mode only for the crawler kinds, loaded parallel.
TEST_F(ReactionFigureInputsTest, LiveInfluenceShapeByKind) {
    struct Case {
        int kind;
        int direction;
        int crawlerMode;
        bool point;
    };
    const Case cases[] = {
        {0, 1, 0, true},  {7, 0, 0, true},  {8, 0, 1, false}, {11, 0, 1, false},
        {3, 0, 1, true},  {6, 0, 1, true},  {3, 1, 1, false}, {3, 0, 0, false},
    };
    const double positions[halvane::figure::kInfluenceEntries] = {1.0, 2.0};
    const double values[halvane::figure::kInfluenceEntries] = {4.0, 4.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.direction << " " << c.crawlerMode);
        g_CalcConditions.crawlerLoadMode = c.crawlerMode;
        const ReactionFigureInput in = halvane::figure::LiveReactionInfluenceInput(positions, values, c.kind,
                                                                                   c.direction);
        EXPECT_EQ(in.pointLoads, c.point);
        EXPECT_EQ(in.n, 2);
        EXPECT_EQ(in.spans[1], 2.5);
        EXPECT_FALSE(in.influence);
    }
}

// A point list ends at the first 0 position after the first entry; a pair
// list at the first pair with 0 start and value, a pair of no length and no
// slope between its loads left out; the loads come out in order of start.
TEST_F(ReactionFigureInputsTest, LiveInfluenceListsEndAndDropEmptyPairs) {
    double positions[halvane::figure::kInfluenceEntries] = {0.0, 3.0, 1.0, 0.0, 4.0};
    double values[halvane::figure::kInfluenceEntries] = {6.0, 7.0, 8.0, 0.0, 9.0};
    ReactionFigureInput in = halvane::figure::LiveReactionInfluenceInput(positions, values, 0, 0);
    ASSERT_EQ(in.loadCount, 3);
    EXPECT_EQ(in.loads[0].start, 0.0);
    EXPECT_EQ(in.loads[1].start, 1.0);
    EXPECT_EQ(in.loads[1].startIntensity, 8.0);
    EXPECT_EQ(in.loads[2].start, 3.0);

    const double pairPositions[halvane::figure::kInfluenceEntries] = {2.0, 4.0, 1.0, 1.0, 0.0, 1.5, 0.0, 0.0, 3.0, 5.0};
    const double pairValues[halvane::figure::kInfluenceEntries] = {5.0, 5.0, 2.0, 2.0, 1.0, 3.0, 0.0, 0.0, 9.0, 9.0};
    in = halvane::figure::LiveReactionInfluenceInput(pairPositions, pairValues, 8, 0);
    ASSERT_EQ(in.loadCount, 2); // (1, 1) is empty; (3, 5) lies beyond the end of the list
    EXPECT_EQ(in.loads[0].end, 1.5);
    EXPECT_EQ(in.loads[0].endIntensity, 3.0);
    EXPECT_EQ(in.loads[1].start, 2.0);

    in = halvane::figure::LiveReactionInfluenceInput(nullptr, nullptr, 0, 0);
    EXPECT_EQ(in.loadCount, 0);
    EXPECT_EQ(in.n, 2); // the girders are drawn without loads
}

// The arbitrary-load lists hold 20 entries: 20 point loads or 10 pairs.
TEST_F(ReactionFigureInputsTest, FreeInfluenceCountIsBoundedByTheLists) {
    double positions[halvane::figure::kFreeInfluenceEntries];
    double values[halvane::figure::kFreeInfluenceEntries];
    for (int i = 0; i < halvane::figure::kFreeInfluenceEntries; ++i) {
        positions[i] = 0.1 * (i + 1);
        values[i] = 1.0;
    }
    EXPECT_EQ(halvane::figure::FreeReactionInfluenceInput(positions, values, 0, 30).loadCount, 20);
    EXPECT_EQ(halvane::figure::FreeReactionInfluenceInput(positions, values, 1, 30).loadCount, 10);
    EXPECT_EQ(halvane::figure::FreeReactionInfluenceInput(positions, values, 1, -3).loadCount, 0);
}

// The second part of an L load reads its own slots; a kind without a row of
// its own is read as point loads; spans that fit no influence line give
// nothing to draw.
TEST_F(ReactionFigureInputsTest, NthGirderLiveLoadSlotsAndArrangement) {
    g_ShapeData.span = 10.0;
    auto entries = std::make_unique<double[][10]>(kAlongRowCapacity);
    entries[0][0] = 1.0; // first part: 1 to 2, 3.0
    entries[0][1] = 2.0;
    entries[0][2] = 3.0;
    entries[0][5] = 4.0; // second part of the L loads 10 and 11: 4 to 6, 7.0
    entries[0][6] = 6.0;
    entries[0][7] = 7.0;
    const int counts[2] = {1, 1};
    const int spanOnly[4] = {0, 1, 0, 0};
    struct Case {
        int kind;
        int part;
        bool point;
        double start;
        double intensity;
    };
    const Case cases[] = {
        {10, 0, false, 1.0, 3.0},
        {10, 1, false, 4.0, 7.0},
        {8, 1, false, 1.0, 3.0}, // no second part: the first table serves
        {0, 0, true, 1.0, 2.0},
        {20, 0, true, 1.0, 2.0}, // no row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.part);
        const ReactionFigureInput in = halvane::figure::NthGirderLiveLoadInput(
            spanOnly, entries.get(), kAlongRowCapacity, counts, c.kind, 0, c.part, 2);
        EXPECT_EQ(in.influenceCode, 702);
        EXPECT_EQ(in.code, 500);
        ASSERT_EQ(in.loadCount, 1);
        EXPECT_EQ(in.pointLoads, c.point);
        EXPECT_EQ(in.loads[0].start, c.start);
        EXPECT_EQ(in.loads[0].startIntensity, c.intensity);
    }
    const int gap[4] = {1, 0, 1, 0};
    const ReactionFigureInput none =
        halvane::figure::NthGirderLiveLoadInput(gap, entries.get(), kAlongRowCapacity, counts, 0, 0, 0, 2);
    EXPECT_EQ(none.influenceCode, 0);
    EXPECT_EQ(none.n, 0);
}

// Rows of the distributed form run from x to P, uniform at y (the fourth
// value is no intensity); a pile the structure lacks keeps its beam and
// drops loads and line.
TEST_F(ReactionFigureInputsTest, PileRowsByFormAndMissingPile) {
    SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, {0.0, 5.0, 10.0}, 0);
    auto record = std::make_unique<SPileReactionCase>();
    record->governingPile = 1;
    record->pileRowCount = 1;
    record->pileRows[0] = {1.0, 3.0, 2.0, 4.0};
    ReactionFigureInput in = halvane::figure::PileReactionCaseInput(*record, halvane::figure::kPileDistributedForm);
    ASSERT_EQ(in.loadCount, 1);
    EXPECT_FALSE(in.pointLoads);
    EXPECT_EQ(in.loads[0].end, 3.0);
    EXPECT_EQ(in.loads[0].startIntensity, 2.0);
    EXPECT_EQ(in.loads[0].endIntensity, 2.0);
    EXPECT_TRUE(in.influence);

    in = halvane::figure::PileReactionCaseInput(*record, 0);
    ASSERT_EQ(in.loadCount, 1);
    EXPECT_TRUE(in.pointLoads);
    EXPECT_EQ(in.loads[0].startIntensity, 3.0);

    record->governingPile = 5;
    in = halvane::figure::PileReactionCaseInput(*record, 0);
    EXPECT_EQ(in.loadCount, 0);
    EXPECT_FALSE(in.influence);
    EXPECT_EQ(in.n, 2); // the support over all three piles
}

// The handrail loads are placed from both deck edges; on a narrow deck the
// right one lies left of the left one and comes first, so that the load
// chain never measures backwards.
TEST_F(ReactionFigureInputsTest, HandrailLoadsInOrderOfPosition) {
    g_HandrailLoad.leftPosition = 4.0;
    g_HandrailLoad.leftIntensity = 1.5;
    g_HandrailLoad.rightPosition = 2.0;
    g_HandrailLoad.rightIntensity = 2.5;
    const ReactionFigureInput in = halvane::figure::DeadLoadAcrossInput(0.0, halvane::figure::kDeadAcrossHandrail);
    ASSERT_EQ(in.loadCount, 2);
    EXPECT_EQ(in.loads[0].start, 3.0);
    EXPECT_EQ(in.loads[0].startIntensity, 2.5);
    EXPECT_EQ(in.loads[1].start, 4.0);
}

// The dead load along the girder covers every span on the pile line, else
// the overhang and the span unless the adjacent span is calculated.
TEST_F(ReactionFigureInputsTest, DeadLoadAlongReach) {
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 10.0;
    g_ShapeData.adjacentSpan = 8.0;
    struct Case {
        int check;
        int adjacent;
        double end;
    };
    const Case cases[] = {{kCheckGirderSupport, 0, 11.0}, {kCheckGirderSupport, 1, 19.0},
                          {kCheckIntermediatePile, 0, 19.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.check << " " << c.adjacent);
        g_CurrentCheck = c.check;
        g_CalcConditions.considerAdjacentSpan = c.adjacent;
        const ReactionFigureInput in = halvane::figure::DeadLoadAlongInput(5.0);
        EXPECT_EQ(in.code, 501);
        EXPECT_EQ(in.n, 3);
        ASSERT_EQ(in.loadCount, 1);
        EXPECT_EQ(in.loads[0].end, c.end);
    }
    g_CurrentCheck = 0;
}
