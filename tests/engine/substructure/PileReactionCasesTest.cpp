#include "engine/substructure/PileReactionCases.h"

#include "engine/substructure/PileReaction.h"
#include "tests/engine/superstructure/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Girders and piles at 0, 2 and 4 m, so each pile takes exactly its girder's
// reaction. The pattern across is one unit wheel moved in 2 m steps (leading
// end at 0, 2, 4 m); the along result has two loads, the second with a zero
// intensity.
class PileCasesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        setGirders({0, 2, 4});
        setPiles({0, 2, 4});
        setSpans(0, 4, 0, 0);
        g_CalcConditions.trialInterval = 2.0;
        g_CalcConditions.trialPatternAcross = 0;
        std::memset(&g_PileReactionResults, 0, sizeof g_PileReactionResults);
        std::memset(&m_train, 0, sizeof m_train);
        SetLoadTrainEntry(&m_train.variant[0], 0, kTrainPointWheel, 0.0, 0.0, 1.0, 0.0, 0.0);
        m_train.variant[0].count = 1;
        std::memset(&m_along, 0, sizeof m_along);
        m_along.loadCount = 2;
        m_along.positions[0] = 3.0;
        m_along.q1[0] = 1.0;
        m_along.reactions[0] = 0.8;
        m_along.positions[1] = 5.0;
        m_along.q1[1] = 0.0;   // a zero intensity: its ordinate R / q is taken as 0
        m_along.reactions[1] = 0.3;
    }

    static bool allFinite(const SPileReactionCase& c) {
        const auto* p = reinterpret_cast<const double*>(&c.girderRows);
        const auto* end = reinterpret_cast<const double*>(&c.spanPresent);
        for (; p < end; ++p)
            if (!std::isfinite(*p))
                return false;
        return true;
    }

    SLoadTrain m_train;
    SMaxSupportReaction m_along;
};

// Every position gives the same R_l. A tie keeps the larger sum of girder
// reactions and, of equal sums, the later position, for the vehicles and
// the cranes alike: the T-load and the travelling truck both take the last
// one (the truck's second position beats the first with sum 1 against 0, the
// third equals it). The cranes kept the second, as their sum changed only in
// ties, which made the kept case depend on the walk's direction.
TEST_F(PileCasesTest, TiesKeepTheLargerSumOfGirderReactionsThenTheLaterPosition) {
    g_TLoads[1].loadData[0] = 100.0;          // w = 50
    g_TLoads[1].increaseFactor[kCheckIntermediatePile][0] = 1.0;
    CalcPileTLoadAB(m_train, m_along, 0.0, 4.0, 1, 0, 1);
    const SPileReactionCase& t = g_PileReactionResults.cases[0][1];
    EXPECT_EQ(t.governingPile, 2);
    EXPECT_EQ(t.governingGirder, 2);
    EXPECT_DOUBLE_EQ(t.liveReaction, 50.0 * (0.8 + 0.3));   // G R_b over both along loads
    ASSERT_EQ(t.pileRowCount, 1);
    EXPECT_EQ(t.pileRows[0].y, 1.0);
    EXPECT_EQ(t.acrossPositions[0], 4.0);
    EXPECT_EQ(t.acrossValues[0], 50.0);
    EXPECT_EQ(t.acrossValues[1], 0.0);
    EXPECT_EQ(t.alongLoadCount, 2);
    EXPECT_DOUBLE_EQ(t.alongRows[0][2], 0.8);
    EXPECT_EQ(t.alongRows[1][2], 0.0);
    EXPECT_DOUBLE_EQ(t.alongRows[1][3], 15.0);
    EXPECT_TRUE(allFinite(t));

    CalcPileTruckTravel(m_train, m_along, 0.0, 4.0, 1, 1, 7);
    const SPileReactionCase& c = g_PileReactionResults.cases[1][7];
    EXPECT_EQ(c.governingPile, 2);
    EXPECT_EQ(c.governingGirder, 2);
    EXPECT_DOUBLE_EQ(c.liveReaction, 0.8);    // G rho_b; the zero-intensity load adds 0
    EXPECT_EQ(c.alongRows[1][2], 0.0);
    EXPECT_TRUE(allFinite(c));
}

TEST_F(PileCasesTest, OnlyTheOwnKindComputes) {
    g_TLoads[1].loadData[0] = 100.0;
    g_TLoads[1].increaseFactor[kCheckIntermediatePile][0] = 1.0;
    CalcPileTLoad(m_train, m_along, 0.0, 4.0, 1, 0, 1);
    CalcPileCrawlerTravel(m_train, m_along, 0.0, 4.0, 1, 0, 1);
    CalcPileLLoadAB(m_train, m_along, 0.0, 4.0, 1, 0, 1);
    const SPileReactionResults zero = {};
    EXPECT_EQ(std::memcmp(&g_PileReactionResults, &zero, sizeof zero), 0);
}

// The L-loads exist for parallel loading only: the record of direction 0 is
// written whatever the direction, and the second component's list goes to
// the record of direction 1, which holds nothing else.
TEST_F(PileCasesTest, LLoadWritesTheParallelRecord) {
    g_LLoads[1].p1Bending = 10.0;
    g_LLoads[1].p1Shear = 12.0;
    g_LLoads[1].p2 = 3.5;
    CalcPileLLoadAB(m_train, m_along, 0.0, 4.0, 1, 1, 10);
    const SPileReactionCase& c = g_PileReactionResults.cases[0][10];
    const SPileReactionCase& second = g_PileReactionResults.cases[1][10];
    const double r1 = 10.0 / 13.5;
    const double f1 = r1 * 12.0 / 10.0;
    const double r2 = 3.5 / 13.5;
    EXPECT_EQ(c.alongLoadCount, 1);
    EXPECT_EQ(c.alongLoadCountCopy, 1);
    EXPECT_EQ(c.governingGirder, 2);
    EXPECT_EQ(c.governingGirderCopy, 2);
    // p1 strip: the heavier along load, the first (rho 0.8); p2 over both:
    // rho 0.8 + 0.
    EXPECT_DOUBLE_EQ(c.alongRows[0][2], f1);
    EXPECT_DOUBLE_EQ(c.alongRows[0][3], 0.8);
    EXPECT_DOUBLE_EQ(c.alongRows[0][8], 0.8);
    EXPECT_DOUBLE_EQ(c.liveReaction, 0.8 * f1 + 0.8 * r2);
    EXPECT_DOUBLE_EQ(c.acrossValues[0], f1);
    EXPECT_EQ(second.liveReaction, 0.0);
    EXPECT_EQ(second.pileRowCount, 0);
    EXPECT_EQ(second.acrossPositions[0], 4.0);
    EXPECT_DOUBLE_EQ(second.acrossValues[0], r2);
    EXPECT_TRUE(allFinite(c));
}

} // namespace
