#include "engine/superstructure/DeadLoads.h"

#include "data/DesignRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Starts every test from zeroed shape, condition, member and handrail records
// and puts the originals back afterwards.
class DeadLoadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_shape = g_ShapeData;
        m_conditions = g_CalcConditions;
        m_handrail = g_HandrailLoad;
        std::memcpy(m_members, g_CheckMembers, sizeof m_members);
        g_ShapeData = SShapeData{};
        g_CalcConditions = SCalcConditions{};
        g_HandrailLoad = SHandrailLoad{};
        std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
    }
    void TearDown() override
    {
        g_ShapeData = m_shape;
        g_CalcConditions = m_conditions;
        g_HandrailLoad = m_handrail;
        std::memcpy(g_CheckMembers, m_members, sizeof m_members);
    }

    static void setGirders(std::initializer_list<double> positions)
    {
        g_ShapeData.girderCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.girderPos[i++] = p;
    }

    static SCheckDeadLoad deadLoads(std::initializer_list<double> misc)
    {
        SCheckDeadLoad d{};
        d.miscCount = static_cast<int>(misc.size());
        int i = 0;
        for (double w : misc)
            d.misc[i++].intensity = w;
        return d;
    }

private:
    SShapeData m_shape{};
    SCalcConditions m_conditions{};
    SHandrailLoad m_handrail{};
    SMemberSection m_members[kDesignCheckCount][kMaxCheckMembers]{};
};

} // namespace

TEST_F(DeadLoadsTest, FloorMembersCarryTheirFlangeWidth)
{
    setGirders({0.0, 2.0, 5.0});
    g_CheckMembers[0][0].B = 300.0;
    g_CheckMembers[0][1].B = 200.0;
    g_HandrailLoad.leftIntensity = 5.0;  // the floor system never takes it
    SCheckDeadLoad d = deadLoads({0.5, 0.25});
    d.misc[2].intensity = 9.0;  // beyond the count
    d.memberValue[0] = 80.0;
    d.memberValue[1] = 40.0;
    SDeadLoadEffects e{};
    CalcDeadLoadEffects(d, e, 2, 0);

    EXPECT_DOUBLE_EQ(e.intensity, 0.75);
    EXPECT_DOUBLE_EQ(e.width[0], 0.3);
    EXPECT_DOUBLE_EQ(e.selfWeight[0], 0.08);
    EXPECT_EQ(e.handrail[0], 0.0);
    const double w0 = 0.3 * 0.75 + 0.08;
    EXPECT_DOUBLE_EQ(e.lineLoad[0], w0);
    EXPECT_DOUBLE_EQ(e.moment[0], w0 * 9.0 / 8.0);  // largest girder spacing 3
    EXPECT_DOUBLE_EQ(e.shear[0], w0 * 3.0 / 2.0);
    EXPECT_DOUBLE_EQ(e.width[1], 0.2);
    EXPECT_EQ(e.lineLoad[2], 0.0);  // members beyond the count stay 0
}

TEST_F(DeadLoadsTest, MainGirderTakesTheWidestPairOfSpacings)
{
    setGirders({0.0, 2.0, 5.0});
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 8.0;
    g_ShapeData.adjacentSpan = 6.0;
    SDeadLoadEffects e{};
    CalcDeadLoadEffects(deadLoads({1.0}), e, 1, 1);
    EXPECT_DOUBLE_EQ(e.width[0], 2.5);  // (2 + 3) / 2 at the middle girder, not 3 / 2 at the last
    EXPECT_DOUBLE_EQ(e.moment[0], 2.5 * 64.0 / 8.0);
}

TEST_F(DeadLoadsTest, MainGirderHandrailsInTheGoverningBand)
{
    struct Case {
        const char* name;
        std::initializer_list<double> girders;
        double s1, s2, p1, p2;
        double want;
        int leftApplied, rightApplied;
        double w = 0.0;         // other dead load
        double deckLoad = 0.0;  // w x the governing girder's tributary width
    };
    const Case cases[] = {
        // Spacings 2, 3, 2, bands [0, 1], [1, 3.5], [3.5, 6], [6, 7] and no
        // other dead load: the girder with the heavier handrail governs. P1
        // on the edge of the first two bands, P2 on that of the last two:
        // P2 governs, at girder 2, the wider of its two girders.
        {"handrails on band edges", {0, 2, 5, 7}, 1.0, 1.0, 0.4, 0.7, 0.7, 0, 1},
        {"the heavier handrail in the first band", {0, 2, 5, 7}, 0.5, 4.0, 0.9, 0.7, 0.9, 1, 0},
        {"right handrail in the band", {0, 2, 5, 7}, 4.0, 4.0, 0.4, 0.7, 0.7, 0, 1},
        {"both", {0, 2, 5, 7}, 1.5, 4.0, 0.4, 0.7, 1.1, 1, 1},
        // Two girders carry the larger handrail, and its flag says so.
        {"two girders: the larger", {0, 3}, 0.5, 0.5, 1.0, 1.5, 1.5, 0, 1},
        {"two girders: the larger on the left", {0, 3}, 0.5, 0.5, 1.5, 1.0, 1.5, 1, 0},
        {"two girders, equal: P2", {0, 3}, 0.5, 0.5, 1.5, 1.5, 1.5, 0, 1},
        {"no handrail", {0, 2, 5, 7}, 1.0, 1.0, 0.0, 0.0, 0.0, 0, 0},
        // Spacings 0.36, 0.32, 0.96 and w = 1: girder 2's band [0.52, 1.16]
        // holds P1 at 0.82 and P2 on its right edge, 0.64 + 0.5 = 1.14 against
        // 0.48 + 0.2 at girder 3. In the mirror image, whose girder
        // positions are summed up from the other end and so lie a rounding
        // error past 0.96 and 1.28, P1 (now 0.2) stands on the edge 0.48 of
        // girder 1's band and must be counted there too.
        {"a handrail on a band edge", {0, 0.36, 0.68, 1.64}, 0.82, 0.48, 0.3, 0.2, 0.5, 1, 1, 1.0, 0.64},
        {"its mirror image", {0, std::nextafter(0.96, 1.0), std::nextafter(1.28, 2.0), 1.64}, 0.48, 0.82, 0.2, 0.3, 0.5, 1, 1, 1.0, 0.64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGirders(c.girders);
        g_ShapeData.span = 10.0;
        // Flags an earlier calculation left: each calculation sets them anew.
        g_HandrailLoad = SHandrailLoad{c.s1, c.s2, c.p1, c.p2, 1, 1};
        SDeadLoadEffects e{};
        CalcDeadLoadEffects(deadLoads({c.w}), e, 2, 1);
        EXPECT_DOUBLE_EQ(e.handrail[0], c.want);
        EXPECT_DOUBLE_EQ(e.handrail[1], c.want);
        EXPECT_NEAR(e.lineLoad[1], c.deckLoad + c.want, 1e-12);
        EXPECT_EQ(g_HandrailLoad.leftApplied, c.leftApplied);
        EXPECT_EQ(g_HandrailLoad.rightApplied, c.rightApplied);
    }
}

TEST_F(DeadLoadsTest, UnitReactionOfTheLineAlongTheGirders)
{
    struct Case {
        const char* name;
        double ll, l, ln, lr;
        int methodAlong;  // 0 cantilever plus simple beam
        double want;
    };
    const Case cases[] = {
        {"single span", 0, 10, 0, 0, 0, 5.0},
        {"left cantilever", 2, 10, 0, 0, 0, 7.0},
        {"left overhanging beam", 2, 10, 0, 0, 1, 12.0 * 6.0 / 10.0},
        {"two spans", 0, 10, 6, 0, 0, 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ShapeData.overhangLeft = c.ll;
        g_ShapeData.span = c.l;
        g_ShapeData.adjacentSpan = c.ln;
        g_ShapeData.overhangRight = c.lr;
        g_CalcConditions.overhangMethodAlong = c.methodAlong;
        g_CalcConditions.considerAdjacentSpan = 1;
        EXPECT_NEAR(GetMaxUnitSupportReaction(2), c.want, 1e-8);
    }
    // The girder support without the adjacent span sees the single span only.
    g_CalcConditions.considerAdjacentSpan = 0;
    EXPECT_NEAR(GetMaxUnitSupportReaction(2), 5.0, 1e-8);
    EXPECT_NEAR(GetMaxUnitSupportReaction(3), 8.0, 1e-8);
}

TEST_F(DeadLoadsTest, SupportLinesShareLoadsAndHandrailsByLever)
{
    setGirders({0.0, 2.0, 5.0});
    g_ShapeData.span = 10.0;                                // R = 5
    g_HandrailLoad = SHandrailLoad{2.0, 1.0, 1.0, 0.6, 0, 0};  // P1 on girder 1; P2 at 4
    SCheckDeadLoad d = deadLoads({0.2});
    d.girderSelfWeight.intensity = 0.3;
    SSupportDeadLoads s{};
    CalcSupportDeadLoads(d, s, 1, 3, 1);

    const double widths[] = {1.0, 2.5, 1.5};
    const double h1[] = {0.0, 1.0, 0.0};
    const double h2[] = {0.0, 0.2, 0.4};
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_DOUBLE_EQ(s.width[g], widths[g]);
        EXPECT_DOUBLE_EQ(s.unitReaction[g], 5.0);
        EXPECT_NEAR(s.handrail1[g], h1[g], 1e-12);
        EXPECT_NEAR(s.handrail2[g], h2[g], 1e-12);
        EXPECT_NEAR(s.total[g], 5.0 * (0.2 * widths[g] + 0.3 + h1[g] + h2[g]), 1e-12);
    }
    EXPECT_EQ(s.leftApplied, 1);
    EXPECT_EQ(s.rightApplied, 1);
    EXPECT_EQ(g_HandrailLoad.leftApplied, 0);  // only the main-girder check sets these
}

TEST_F(DeadLoadsTest, SupportLinesWithoutComputedReactionsKeepOnlyMemberWeights)
{
    setGirders({0.0, 2.0, 5.0});
    g_ShapeData.span = 10.0;
    g_HandrailLoad.leftIntensity = 1.0;
    SCheckDeadLoad d = deadLoads({0.2});
    d.memberValue[0] = 120.0;
    d.memberValue[1] = 60.0;
    SSupportDeadLoads s{};
    CalcSupportDeadLoads(d, s, 2, 2, 0);
    SSupportDeadLoads want{};
    want.supportSelfWeight[0] = 0.12;
    want.supportSelfWeight[1] = 0.06;
    EXPECT_EQ(std::memcmp(&s, &want, sizeof s), 0);
}

TEST_F(DeadLoadsTest, HandrailsOutsideTheGirdersAndDamagedCounts)
{
    setGirders({0.0, 2.0, 5.0});
    g_ShapeData.span = 10.0;
    // A left handrail past the last girder goes to the last girder whole.
    g_HandrailLoad = SHandrailLoad{9.0, 0.0, 1.0, 0.0, 0, 0};
    SSupportDeadLoads s{};
    CalcSupportDeadLoads(deadLoads({0.0}), s, 1, 3, 1);
    EXPECT_DOUBLE_EQ(s.handrail1[2], 1.0);
    EXPECT_DOUBLE_EQ(s.handrail1[0] + s.handrail1[1], 0.0);

    // Counts from a damaged file stay inside the records.
    g_ShapeData.girderCount = 50;
    SCheckDeadLoad d = deadLoads({0.1});
    d.miscCount = 1000;
    EXPECT_TRUE(std::isfinite(SumMiscDeadLoads(d)));
    SSupportDeadLoads big{};
    CalcSupportDeadLoads(d, big, 99, 2, 1);
    SDeadLoadEffects e{};
    CalcDeadLoadEffects(d, e, -3, 1);
    EXPECT_EQ(e.lineLoad[0], 0.0);
}
