#include "engine/substructure/PileReactionFreeLoads.h"

#include "engine/superstructure/BeamLine.h"
#include "tests/engine/superstructure/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MergeRowsByPosition, MergesEqualPositionsSortedWithTheLastOrdinate) {
    const SPileRow in[] = {
        {2.0, 1.0, 0.5, 0.5},
        {1.0, 4.0, 1.0, 4.0},
        {2.0 + 5e-11, 2.0, 0.7, 1.4},   // within 1e-10 of the first row
        {3.0, 1.0, 0.2, 0.2},
    };
    SPileRow out[kPileRowCapacity] = {};
    int count = 4;
    MergeRowsByPosition(&count, in, out);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(out[0].x, 1.0);
    EXPECT_EQ(out[0].P, 4.0);
    // The merged row takes the position and the ordinate of the last row.
    EXPECT_EQ(out[1].x, 2.0 + 5e-11);
    EXPECT_DOUBLE_EQ(out[1].P, 3.0);
    EXPECT_EQ(out[1].y, 0.7);
    EXPECT_DOUBLE_EQ(out[1].R, 1.9);
    EXPECT_EQ(out[2].x, 3.0);

    // No rows: the output is left alone.
    SPileRow untouched[kPileRowCapacity] = {};
    untouched[0].x = 9.0;
    count = 0;
    MergeRowsByPosition(&count, in, untouched);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(untouched[0].x, 9.0);
}

// Ten loads on ten girders give a hundred (load, girder) pairs on one pile:
// they all fit and merge into one row per girder position.
TEST(MergeRowsByPosition, TakesAHundredPairsAndBoundsItsOutput) {
    SPileRow in[kPileFreePairCapacity];
    for (int i = 0; i < kPileFreePairCapacity; ++i)
        in[i] = {static_cast<double>(i % kMaxGirders), 1.0, 0.5, 0.5};
    SPileRow out[kPileRowCapacity] = {};
    int count = kPileFreePairCapacity;
    MergeRowsByPosition(&count, in, out);
    ASSERT_EQ(count, kMaxGirders);
    for (int g = 0; g < kMaxGirders; ++g) {
        EXPECT_EQ(out[g].x, g);
        EXPECT_DOUBLE_EQ(out[g].P, 10.0);
        EXPECT_DOUBLE_EQ(out[g].R, 5.0);
    }

    // Eleven distinct positions cannot come from ten girders; the output
    // array is never overrun.
    for (int i = 0; i <= kMaxGirders; ++i)
        in[i] = {static_cast<double>(i), 1.0, 1.0, 1.0};
    SPileRow bounded[kPileRowCapacity + 1] = {};
    bounded[kPileRowCapacity].x = -1.0;
    count = kMaxGirders + 1;
    MergeRowsByPosition(&count, in, bounded);
    EXPECT_EQ(count, kPileRowCapacity);
    EXPECT_EQ(bounded[kPileRowCapacity].x, -1.0);
}

// Two girders at 0 and 2 m with a pile under each; one 4 m span along the
// girders (two support lines at 0 and 4 m).
class PileFreeLoadsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        setGirders({0, 2});
        setPiles({0, 2});
        setSpans(0, 4, 0, 0);
        std::memset(&g_PileReactionResults, 0, sizeof g_PileReactionResults);
    }

    static void addPointLoad(double across, double along, double value) {
        SFreeLoads& f = g_FreeLoads[kCheckIntermediatePile];
        const int i = f.count++;
        f.type[i] = 0;
        f.startAcross[i] = across;
        f.startAlong[i] = along;
        f.value1[i] = value;
    }
};

// A point load of 10 at 0.5 m across, 1 m along: girder 0 carries 7.5, girder
// 1 2.5; the support line at 0 takes 3/4 of each, and each pile takes its
// girder's reaction. A second load straight over girder 0 merges into the same
// pile row.
TEST_F(PileFreeLoadsTest, ByHandWithTwoLoadsThroughOneGirder) {
    addPointLoad(0.5, 1.0, 10.0);
    addPointLoad(0.0, 1.0, 4.0);
    CalcPileReactionFreeLoads(kCheckIntermediatePile);
    const SPileFreeLoadResult& f = g_PileReactionResults.freeLoads;
    EXPECT_EQ(f.governingPile, 0);
    EXPECT_EQ(f.spanPresent[1], 1);
    EXPECT_EQ(f.spanPresent[0], 0);
    EXPECT_DOUBLE_EQ(f.acrossSums[0][0], 7.5 + 4.0);
    EXPECT_DOUBLE_EQ(f.acrossSums[0][1], 2.5);
    EXPECT_DOUBLE_EQ(f.alongSums[0][0], 0.75 * 11.5);
    EXPECT_EQ(f.rowCounts[0][0], 2);
    EXPECT_EQ(f.rowCounts[1][0], 1);
    ASSERT_EQ(f.pileRowCounts[0], 1);
    EXPECT_DOUBLE_EQ(f.pileRows[0][0].P, 8.625);
    EXPECT_DOUBLE_EQ(f.pileRows[0][0].R, 8.625);
    EXPECT_DOUBLE_EQ(f.typeReactions[0], 8.625);
    EXPECT_DOUBLE_EQ(f.total, 8.625);
    // Point loads across, sorted by position.
    EXPECT_EQ(f.acrossLists[0].positions[0], 0.0);
    EXPECT_EQ(f.acrossLists[0].values[0], 4.0);
    EXPECT_EQ(f.acrossLists[0].positions[1], 0.5);
}

TEST_F(PileFreeLoadsTest, TiesKeepTheLowerPileAndTheFirstSupportLine) {
    // Midway between the girders and the support lines: every pile and both
    // lines take 2.5.
    addPointLoad(1.0, 2.0, 10.0);
    CalcPileReactionFreeLoads(kCheckIntermediatePile);
    const SPileFreeLoadResult& f = g_PileReactionResults.freeLoads;
    EXPECT_EQ(f.governingPile, 0);
    EXPECT_DOUBLE_EQ(f.total, 2.5);
    // The support line at 0 m is the model's case of the first support.
    double x = 0, l = 0, qa = 0, qb = 0, r = 0;
    int firstLineCase = 0;
    const double lengths[kSegmentListCapacity] = {g_ShapeData.overhangLeft, g_ShapeData.span, g_ShapeData.adjacentSpan,
                                                  g_ShapeData.overhangRight};   // Ll, L, Ln, Lr
    CalcSupportReactionParts(IsCantileverPlusSimpleBeam(0), 0, 2, lengths, 2.0, 0.0, 1.0, 0.0, x, l, qa, qb, r,
                             firstLineCase);
    EXPECT_EQ(f.supportCase, firstLineCase);
}

// Ten deck-wide loads over ten girders that all stand between the two piles:
// a hundred (load, girder) pairs reach each pile and merge into ten rows.
TEST_F(PileFreeLoadsTest, TenLoadsOnTenGirdersFillTheHundredPairs) {
    setGirders({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    setPiles({-1, 10});
    SFreeLoads& f = g_FreeLoads[kCheckIntermediatePile];
    f.count = kMaxFreeLoads;
    for (int i = 0; i < kMaxFreeLoads; ++i) {
        f.type[i] = 1;
        f.startAcross[i] = 0.0;
        f.endAcross[i] = 9.0;
        f.startAlong[i] = 0.0;
        f.endAlong[i] = 4.0;
        f.value1[i] = 1.0;
    }
    CalcPileReactionFreeLoads(kCheckIntermediatePile);
    const SPileFreeLoadResult& r = g_PileReactionResults.freeLoads;
    ASSERT_EQ(r.pileRowCounts[1], kMaxGirders);
    double sum = 0.0;
    for (int g = 0; g < kMaxGirders; ++g) {
        EXPECT_EQ(r.pileRows[1][g].x, g + 1.0);   // measured from the first pile
        sum += r.pileRows[1][g].R;
    }
    EXPECT_NEAR(sum, r.typeReactions[1], 1e-9);
    EXPECT_NEAR(r.total, r.typeReactions[1], 1e-12);
    EXPECT_GT(r.total, 0.0);
}

TEST_F(PileFreeLoadsTest, UpliftCountsByMagnitude) {
    addPointLoad(0.0, 1.0, -8.0);
    CalcPileReactionFreeLoads(kCheckIntermediatePile);
    EXPECT_DOUBLE_EQ(g_PileReactionResults.freeLoads.typeReactions[0], -6.0);
    EXPECT_DOUBLE_EQ(g_PileReactionResults.freeLoads.total, 6.0);
}

} // namespace
