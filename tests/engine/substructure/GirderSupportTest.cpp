// The girder-support check: the entered and computed main-girder reactions,
// girders standing on piles, the reaction search along the girders, the tie
// rules of the live-load cases and the refusal of unbounded input.
#include "engine/substructure/GirderSupport.h"

#include "data/DesignRecords.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupportCases.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

class GirderSupportTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 1;
        g_ShapeData = {};
        g_CalcConditions = {};
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            s = {};
        for (STLoad& t : g_TLoads)
            t = {};
        for (SLLoad& l : g_LLoads)
            l = {};
        g_CrawlerCrane = {};
        g_TruckCrane = {};
        g_GirderReactions = {};
        g_HandrailLoad = {};
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        for (SCheckDeadLoad& d : g_CheckDeadLoads)
            d = {};
        std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.trialPatternAcross = 1;
        g_CalcConditions.trialPatternAlong = 1;
        g_CalcConditions.considerAdjacentSpan = 1;
        g_CalcConditions.tLoadVehicles = 1;
        g_CalcConditions.oldTLoadVehicles = 1;
        g_CalcConditions.youngModulus = 2.0e5;
        g_CalcConditions.computeGirderReactions = 1;
        setSpans(0.0, 10.0, 0.0, 0.0);
    }

    static void setGirders(std::initializer_list<double> positions) {
        g_ShapeData.girderCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.girderPos[i++] = p;
    }
    static void setPiles(std::initializer_list<double> positions) {
        g_ShapeData.pileCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.pilePos[i++] = p;
    }
    static void setSpans(double ll, double l, double ln, double lr) {
        g_ShapeData.overhangLeft = ll;
        g_ShapeData.span = l;
        g_ShapeData.adjacentSpan = ln;
        g_ShapeData.overhangRight = lr;
    }
    // One member: count or ratio, Z 1e6 mm3, Aw 1000 mm2, I 1e8 mm4, self
    // weight 1000 N/m (1 kN/m).
    static void setMember(int m, double shareOrCount) {
        g_CheckMemberCount[kCheckGirderSupport] = m + 1;
        SMemberSection& s = g_CheckMembers[kCheckGirderSupport][m];
        s.sectionModulus = 1.0e6;
        s.webArea = 1000.0;
        s.secondMoment = 1.0e8;
        s.shareOrCount = shareOrCount;
        g_CheckDeadLoads[kCheckGirderSupport].memberValue[m] = 1000.0;
    }
    static const SGirderSupportEffectResults& block(int e) { return g_GirderSupportResults.effect[e]; }
};

// Girders at 1, 3, 5 on a simple span between piles at 0 and 6, reactions
// 10, 20, 10: R_A = 20, the largest moment 20 x 3 - 10 x 2 = 40 at
// mid-span, the largest shear R_A = 20.
TEST_F(GirderSupportTest, EnteredReactionsOnTwoPilesByHand) {
    g_CalcConditions.computeGirderReactions = 0;
    setGirders({1.0, 3.0, 5.0});
    setPiles({0.0, 6.0});
    const double reactions[] = {10.0, 20.0, 10.0};
    for (int g = 0; g < 3; ++g) {
        g_GirderReactions.reactionForMoment[g] = reactions[g];
        g_GirderReactions.reactionForShear[g] = reactions[g];
    }
    setMember(0, 1.0);
    setMember(1, 2.0);  // carries half the beam forces

    CalcGirderSupport();

    EXPECT_EQ(g_AllGirdersOnPiles, 0);
    const SGirderSupportCase& moment = block(0).cases[0][0];
    EXPECT_NEAR(moment.caseMax, 40.0, 1e-9);
    EXPECT_EQ(moment.governingSegment, 1);
    EXPECT_EQ(moment.governingGirder, 1);  // the entered path reports the segment here
    EXPECT_DOUBLE_EQ(moment.girderReactions[1][0], 20.0);
    EXPECT_DOUBLE_EQ(moment.girderReactions[1][2], 0.0);  // no impact, no dead load added
    EXPECT_NEAR(block(1).cases[0][0].caseMax, 20.0, 1e-9);

    // Self weight 1 kN/m over the 6 m span: 36 / 8 and 6 / 2.
    const SGirderSupportEnvelope& m0 = block(0).members[0];
    EXPECT_NEAR(m0.deadForce, 4.5, 1e-12);
    EXPECT_NEAR(m0.reactionForce, 40.0, 1e-9);
    EXPECT_NEAR(m0.totalForce, 44.5, 1e-9);
    EXPECT_NEAR(m0.bendingStress, 44.5, 1e-9);   // kN m x 1e6 / 1e6 mm3
    // Entered reactions are the whole load: the deflection takes all of
    // M = 40 kN m over the 6 m span, not 0.
    EXPECT_NEAR(block(0).liveMoment, 20.0, 1e-9);  // the last member's, as the report shows it
    EXPECT_NEAR(m0.deflection, 40.0 * 36.0 * 1e12 / (9.6 * g_CalcConditions.youngModulus * 1.0e8), 1e-9);
    EXPECT_GT(m0.deflection, 0.0);
    EXPECT_NEAR(block(0).members[1].reactionForce, 20.0, 1e-9);
    const SGirderSupportEnvelope& s0 = block(1).members[0];
    EXPECT_NEAR(s0.deadForce, 3.0, 1e-12);
    EXPECT_NEAR(s0.shearStress, 23.0, 1e-9);     // kN x 1e3 / 1000 mm2
    EXPECT_NEAR(block(1).members[1].totalForce, 13.0, 1e-9);
    EXPECT_NEAR(g_GirderSupportDeadLoads.selfWeightMoment[0], 4.5, 1e-12);
    EXPECT_NEAR(g_GirderSupportDeadLoads.selfWeightShear[1], 3.0, 1e-12);
}

// Piles off the 5 mm grid: the beam's largest moment stands under the load
// or on the support, and is read there from whichever end the walk starts
// (a section grid from the model's start read it up to 2.5 mm beside it).
// Each row and its mirror image (x -> 1 - x) give the hand value.
TEST_F(GirderSupportTest, EnteredReactionOffTheGridIsReadUnderTheLoad) {
    struct Row {
        const char* what;
        int overhangMethodAcross;
        double girder;           // of 0, girder, 1.0 the one carrying 100 kN
        double piles[2];
        double moment;
    };
    const double spanMoment = 100.0 * 0.148 * 0.602 / 0.75;  // P a b / L
    const Row rows[] = {
        {"simple span, 0.148 m from the pile", 0, 0.148, {0.0, 0.75}, spanMoment},
        {"overhanging beam, 0.148 m from the pile", 1, 0.148, {0.0, 0.75}, spanMoment},
        {"cantilever of 0.252 m to the pile", 0, 0.0, {0.252, 1.0}, 100.0 * 0.252},
        {"overhang of 0.252 m to the pile", 1, 0.0, {0.252, 1.0}, 100.0 * 0.252},
    };
    g_CalcConditions.computeGirderReactions = 0;
    setMember(0, 1.0);
    for (const Row& row : rows) {
        double moments[2] = {};
        for (int mirror = 0; mirror < 2; ++mirror) {
            SCOPED_TRACE(std::string(row.what) + (mirror ? ", mirrored" : ""));
            g_CalcConditions.overhangMethodAcross = row.overhangMethodAcross;
            const double loaded = mirror ? 1.0 - row.girder : row.girder;
            double girders[3] = {0.0, loaded, 1.0};
            if (loaded <= 0.0 || loaded >= 1.0)
                girders[1] = 0.5;
            setGirders({girders[0], girders[1], girders[2]});
            if (mirror)
                setPiles({1.0 - row.piles[1], 1.0 - row.piles[0]});
            else
                setPiles({row.piles[0], row.piles[1]});
            for (int g = 0; g < 3; ++g) {
                const double p = std::fabs(g_ShapeData.girderPos[g] - loaded) < 1e-12 ? 100.0 : 0.0;
                g_GirderReactions.reactionForMoment[g] = p;
                g_GirderReactions.reactionForShear[g] = p;
            }
            CalcGirderSupport();
            moments[mirror] = block(0).cases[0][0].caseMax;
            EXPECT_NEAR(moments[mirror], row.moment, 1e-9);
        }
        EXPECT_NEAR(moments[0], moments[1], 1e-6 * row.moment) << row.what;
    }
}

// A cantilever of a whose root moment 10 a equals or passes the 4 m span's
// 10 kN m (girders at 0 and a + 2 with 10 kN each, piles at a and a + 4):
// the tip deflects 10 a^3 / 3 EI, 0.1717 mm against a / 5000 = 0.202 mm
// at a = 1.01, but the span 10 x 16 / 9.6 EI = 0.8333 mm against 0.8 mm.
// The span is judged, OUT, and the mirror image gives the same.
TEST_F(GirderSupportTest, DeflectionIsJudgedOnTheBeamNearestItsLimit) {
    const double EI = 2.0e5 * 1.0e8 * 1e-9;   // kN m2
    const double spanDeflection = 10.0 * 16.0 / 9.6 / EI * 1000.0;   // mm
    g_CalcConditions.computeGirderReactions = 0;
    g_CalcConditions.deflectionDivisor[kCheckGirderSupport] = 5000.0;
    g_CalcConditions.deflectionLimitMm[kCheckGirderSupport] = 100.0;
    setMember(0, 1.0);
    for (const double a : {1.01, 1.0}) {
        for (int mirror = 0; mirror < 2; ++mirror) {
            SCOPED_TRACE(std::to_string(a) + (mirror ? ", mirrored" : ""));
            if (mirror) {
                setGirders({2.0, a + 4.0});
                setPiles({0.0, 4.0});
            } else {
                setGirders({0.0, a + 2.0});
                setPiles({a, a + 4.0});
            }
            for (int g = 0; g < 2; ++g)
                g_GirderReactions.reactionForMoment[g] = g_GirderReactions.reactionForShear[g] = 10.0;
            CalcGirderSupport();
            EXPECT_NEAR(block(0).cases[0][0].caseMax, 10.0 * a, 1e-9);   // the moments are as before
            const double delta = block(0).members[0].deflection;
            EXPECT_NEAR(delta, spanDeflection, 1e-9);
            EXPECT_NEAR(block(0).liveMoment, 10.0, 1e-9);
            EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckGirderSupport), 4000.0);
            EXPECT_FALSE(GetDeflectionOnArm(kCheckGirderSupport));
            EXPECT_EQ(IsDeflectionWithinLimit(delta, 4000.0, 5000.0, 100.0), 0);
        }
    }
}

// Computed reactions: girders at 0 and 3.01, a cantilever of 1.01 to the
// pile at 1.01 and a 4 m span to the pile at 5.01 with the other girder at
// its middle. T-load (A) wheels of 50 kN 1.75 apart across, stepped 10 mm:
// each girder takes R = 50 (1 + 1.26 / 3.01) at most, the first with a
// wheel on it, the second at the far end of the sweep. The cantilever's
// root, 1.01 R, governs the moment, and its tip deflects R 1.01^3 / 3 EI =
// 1.218 mm, within 1010 / 750 = 1.347 mm; but the span's R x 4 / 4 sags
// R 16 / 9.6 EI = 5.911 mm, past 4000 / 750 = 5.333 mm. The span is judged,
// OUT, and the mirror image gives the same.
TEST_F(GirderSupportTest, ComputedDeflectionIsJudgedOnTheBeamNearestItsLimit) {
    const double EI = 2.0e5 * 1.0e8 * 1e-9;   // kN m2
    const double R = 50.0 * (1.0 + 1.26 / 3.01);
    const double armDeflection = R * 1.01 * 1.01 * 1.01 / 3.0 / EI * 1000.0;   // mm
    const double spanDeflection = R * 16.0 / 9.6 / EI * 1000.0;
    ASSERT_LT(armDeflection, 1010.0 / 750.0);
    g_CalcConditions.trialInterval = 0.01;
    g_CalcConditions.deflectionDivisor[kCheckGirderSupport] = 750.0;
    g_CalcConditions.deflectionLimitMm[kCheckGirderSupport] = 100.0;
    setMember(0, 1.0);
    g_TLoads[1].loadData[0] = 100.0;
    g_TLoads[1].loadData[3] = 1.75;
    g_TLoads[1].increaseFactor[kCheckGirderSupport][0] = 1.0;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][1] = 1;
    setGirders({0.0, 3.01});
    for (int mirror = 0; mirror < 2; ++mirror) {
        SCOPED_TRACE(mirror ? "mirrored" : "as drawn");
        if (mirror)
            setPiles({-2.0, 2.0});
        else
            setPiles({1.01, 5.01});
        CalcGirderSupport();
        const SGirderSupportCase& c = block(0).cases[0][1];
        EXPECT_NEAR(c.caseMax, 1.01 * R, 1e-9);
        EXPECT_EQ(c.governingSegment, mirror ? 2 : 0);   // the cantilever
        const double delta = block(0).members[0].deflection;
        EXPECT_NEAR(delta, spanDeflection, 1e-9);
        EXPECT_NEAR(block(0).liveMoment, R, 1e-9);
        EXPECT_DOUBLE_EQ(GetDeflectionSpan(kCheckGirderSupport), 4000.0);
        EXPECT_FALSE(GetDeflectionOnArm(kCheckGirderSupport));
        EXPECT_EQ(IsDeflectionWithinLimit(delta, 4000.0, 750.0, 100.0), 0);
    }
}

// Every girder on a pile: no bending-moment case is computed, and the moment
// is the self weight over the largest pile spacing. The girders' loads go
// straight into the piles: no span of the girder support takes shear from
// them, at the first pile as at the last.
TEST_F(GirderSupportTest, AllGirdersOnPiles) {
    setGirders({0.0, 3.0, 6.0});
    setPiles({0.0, 3.0, 6.0});
    setMember(0, 1.0);
    g_CheckDeadLoads[kCheckGirderSupport].miscCount = 1;
    g_CheckDeadLoads[kCheckGirderSupport].misc[0].intensity = 2.0;

    for (int entered = 0; entered < 2; ++entered) {
        SCOPED_TRACE(entered);
        g_CalcConditions.computeGirderReactions = entered ? 0 : 1;
        for (int g = 0; g < 3; ++g)
            g_GirderReactions.reactionForShear[g] = g_GirderReactions.reactionForMoment[g] = 5.0;
        CalcGirderSupport();

        EXPECT_EQ(g_AllGirdersOnPiles, 1);
        const SGirderSupportCase zero = {};
        for (int d = 0; d < 2; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                EXPECT_EQ(std::memcmp(&block(0).cases[d][k], &zero, sizeof zero), 0);
        EXPECT_NEAR(block(0).members[0].totalForce, 9.0 / 8.0, 1e-12);
        EXPECT_DOUBLE_EQ(block(0).members[0].deflection, 0.0);
        EXPECT_EQ(block(1).cases[0][0].caseMax, 0.0);
    }
}

// Two axles of 10 over two spans of 10 m: with one axle on the middle support
// and the other 4 m away the support carries 10 + 10 x 6 / 10 = 16, the
// largest reaction any position gives. An end support carries as much with an
// axle on it; of the equal sums the later wins: the far end support, whose
// position at the end of the line the search reaches as it does the near one.
TEST_F(GirderSupportTest, TwoAxlesOverTwoSpansByHand) {
    setSpans(0.0, 10.0, 10.0, 0.0);
    g_TruckCrane.axleCount = 2;
    g_TruckCrane.vehicleWeight = 40.0;
    g_TruckCrane.axleLoadRatio[0] = 0.5;
    g_TruckCrane.axleLoadRatio[1] = 0.5;
    g_TruckCrane.axleSpacing[0] = 4.0;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[1][7] = 1;
    PrepareLoadCases(kCheckGirderSupport);
    ASSERT_DOUBLE_EQ(g_TruckLoadCases[kCheckGirderSupport][0], 10.0);

    SLoadTrain train;
    std::memset(&train, 0, sizeof train);
    const int variants = BuildLoadTrain(kCheckGirderSupport, 1, 7, &train);
    SMaxSupportReaction result;
    std::memset(&result, 0, sizeof result);
    CalcMaxSupportReaction(train, result, 0.0, 20.0, variants, 1.5, kCheckGirderSupport, 7);

    EXPECT_NEAR(result.totalReaction, 16.0, 1e-9);
    EXPECT_NEAR(result.factoredReaction, 24.0, 1e-9);
    EXPECT_EQ(result.supportIndex, 2);
    EXPECT_EQ(result.loadCount, 2);
    EXPECT_NEAR(result.reactions[0] + result.reactions[1], 16.0, 1e-9);
    const int32_t present[4] = {0, 1, 1, 0};
    EXPECT_EQ(std::memcmp(result.spanPresent, present, sizeof present), 0);

    // Without the adjacent span the girder support sees one span only.
    g_CalcConditions.considerAdjacentSpan = 0;
    std::memset(&result, 0, sizeof result);
    CalcMaxSupportReaction(train, result, 0.0, 20.0, variants, 1.0, kCheckGirderSupport, 7);
    EXPECT_NEAR(result.totalReaction, 16.0, 1e-9);
    EXPECT_EQ(result.spanPresent[2], 0);
}

// A train wholly outside the loading range: every sum is 0 and each later
// support line replaces the stored zero.
TEST_F(GirderSupportTest, ReactionSearchLaterEqualSumWins) {
    setSpans(0.0, 10.0, 10.0, 0.0);
    g_TLoads[1].loadData[0] = 100.0;
    SLoadTrain train;
    std::memset(&train, 0, sizeof train);
    const int variants = BuildLoadTrain(kCheckGirderSupport, 1, 1, &train);
    SMaxSupportReaction result;
    std::memset(&result, 0, sizeof result);
    CalcMaxSupportReaction(train, result, 30.0, 40.0, variants, 1.0, kCheckGirderSupport, 1);
    EXPECT_EQ(result.totalReaction, 0.0);
    EXPECT_EQ(result.loadCount, 0);
    EXPECT_EQ(result.supportIndex, 2);
}

TEST(UpdateLargerLoadSum, ReplacesOnlyALargerMagnitude) {
    g_ShapeData.girderCount = 3;
    struct Case { double best; double shares[3]; bool replaced; double after; };
    const Case cases[] = {
        {0.0, {0.0, 0.0, 0.0}, false, 0.0},     // the first tie compares with 0
        {0.0, {1.0, 0.0, 1.0}, true, 2.0},
        {2.0, {1.0, 0.5, 0.5}, false, 2.0},     // equal is not larger
        {2.0, {-1.0, -1.0, -0.5}, true, -2.5},  // by magnitude, sign kept
    };
    for (const Case& c : cases) {
        double best = c.best;
        EXPECT_EQ(UpdateLargerLoadSum(&best, c.shares), c.replaced);
        EXPECT_EQ(best, c.after);
    }
}

// T-load (A), one vehicle of two wheels 1.75 apart with P1 = 100, across
// girders at 0, 2, 4 on piles at 0 and 4: the moment is the middle girder's
// reaction, at most 50 x (1 + 0.25 / 2) = 56.25 with one wheel on it, plus
// impact 0.2. The governing value starts afresh at every position, so the
// reactions cannot run away from the share of each position.
TEST_F(GirderSupportTest, TLoadCaseByHand) {
    setGirders({0.0, 2.0, 4.0});
    setPiles({0.0, 4.0});
    setMember(0, 1.0);
    g_TLoads[1].loadData[0] = 100.0;
    g_TLoads[1].loadData[3] = 1.75;
    g_TLoads[1].increaseFactor[kCheckGirderSupport][0] = 1.0;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][1] = 1;
    g_LiveLoadSettings[kCheckGirderSupport].impact[0][1] = 0.2;

    CalcGirderSupport();

    const SGirderSupportCase& c = block(0).cases[0][1];
    EXPECT_NEAR(c.caseMax, 67.5, 1e-9);
    EXPECT_EQ(c.governingGirder, 1);
    EXPECT_NEAR(c.liveReaction, 56.25, 1e-9);
    EXPECT_NEAR(c.girderReactions[1][0], 56.25, 1e-9);
    EXPECT_NEAR(c.girderReactions[1][1], 11.25, 1e-9);
    EXPECT_NEAR(c.girderReactions[1][2], 67.5, 1e-9);
    EXPECT_EQ(c.alongLoadCount, 1);
    // The first position of the plateau governs: wheels at 0.25 and 2.0.
    EXPECT_NEAR(c.acrossPositions[0], 0.25, 1e-9);
    EXPECT_NEAR(c.acrossPositions[1], 2.0, 1e-9);
    EXPECT_NEAR(c.acrossValues[0], 50.0, 1e-9);
    EXPECT_EQ(c.acrossValues[2], 0.0);
    // Envelope: M_l = R / T x M = 56.25.
    EXPECT_NEAR(block(0).liveMoment, 56.25, 1e-9);
    EXPECT_NEAR(block(0).members[0].reactionForce, 67.5, 1e-9);
    EXPECT_GT(block(0).members[0].deflection, 0.0);
}

// The same vehicle over girders 0, 2, 4, 6, 8 on piles at 2 and 8 (a 2 m
// cantilever, a 6 m span), no impact, a member of 5 kN/m. The largest force
// stands on the cantilever (a wheel near its tip, the other one short of the
// pile: up to 56.25 at the tip, M 112.5), where the span carries nothing; the
// span's own largest force
// comes at other positions: wheels at 4 and 5.75 give 56.25 and 43.75 on
// girders 4 and 6, R_A = 52.083, M(4) = 104.167. With each segment's own self
// weight the span governs: 104.167 + 5 x 36 / 8 against 112.5 + 5 x 4 / 2, and
// the shear 52.083 + 5 x 3 against 56.25 + 5 x 2. Mirrored, the same.
TEST_F(GirderSupportTest, ASpanGovernsAtAPositionOtherThanTheLargestForce) {
    setMember(0, 1.0);
    g_CheckDeadLoads[kCheckGirderSupport].memberValue[0] = 5000.0;
    g_TLoads[1].loadData[0] = 100.0;
    g_TLoads[1].loadData[3] = 1.75;
    g_TLoads[1].increaseFactor[kCheckGirderSupport][0] = 1.0;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][1] = 1;
    setGirders({0.0, 2.0, 4.0, 6.0, 8.0});
    const double rA = (56.25 * 4.0 + 43.75 * 2.0) / 6.0;
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        if (mirrored)
            setPiles({0.0, 6.0});
        else
            setPiles({2.0, 8.0});
        CalcGirderSupport();
        EXPECT_GT(block(0).cases[0][1].caseMax, 2.0 * rA);
        EXPECT_EQ(block(0).cases[0][1].governingSegment, mirrored ? 2 : 0);
        const SGirderSupportEnvelope& moment = block(0).members[0];
        EXPECT_NEAR(moment.deadForce, 5.0 * 36.0 / 8.0, 1e-12);
        EXPECT_NEAR(moment.totalForce, 2.0 * rA + 22.5, 1e-9);
        const SGirderSupportEnvelope& shear = block(1).members[0];
        EXPECT_NEAR(shear.deadForce, 15.0, 1e-12);
        EXPECT_NEAR(shear.totalForce, rA + 15.0, 1e-9);
    }
}

// Ties: every position gives the same force (no live load reaches a girder,
// the dead-load reactions alone load the beam). Which position is stored
// shows the rule: T-loads keep the first unless more wheels are listed,
// cranes keep the first, L-loads take the last.
class GirderSupportTieTest : public GirderSupportTest {
protected:
    void SetUp() override {
        GirderSupportTest::SetUp();
        setGirders({3.0, 4.0, 5.0});
        setPiles({3.0, 5.0});
        setMember(0, 1.0);
        g_CheckDeadLoads[kCheckGirderSupport].miscCount = 1;
        g_CheckDeadLoads[kCheckGirderSupport].misc[0].intensity = 1.0;
    }
};

TEST_F(GirderSupportTieTest, TLoadPrefersTheLongerListAcross) {
    g_TLoads[1].loadData[3] = 1.75;  // P1 stays 0: the wheels carry nothing
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][1] = 1;
    CalcGirderSupport();
    // Moment: at 0 one wheel is listed (the other lies left of the range);
    // at 1.8 both are, and the longer list wins the tie.
    const SGirderSupportCase& m = block(0).cases[0][1];
    EXPECT_NEAR(m.caseMax, 2.5, 1e-9);
    EXPECT_NEAR(m.acrossPositions[0], 0.05, 1e-9);
    EXPECT_NEAR(m.acrossPositions[1], 1.8, 1e-9);
    // The length counter is shared: the shear case met the longer list
    // after the moment case had raised it, and kept its first position.
    const SGirderSupportCase& s = block(1).cases[0][1];
    EXPECT_NEAR(s.acrossPositions[0], 0.0, 1e-12);
    EXPECT_EQ(s.acrossPositions[1], 0.0);
}

TEST_F(GirderSupportTieTest, CraneKeepsTheFirstPosition) {
    g_CrawlerCrane.tumblerDistance = 3.0;
    g_CrawlerCrane.shoeWidth = 0.5;
    g_CrawlerCrane.shoeSpacing = 2.0;  // W = 0: every track carries nothing
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][3] = 1;
    CalcGirderSupport();
    // The tracks stand on [0, 0.5] and [2, 2.5] at the first position.
    const SGirderSupportCase& c = block(0).cases[0][3];
    EXPECT_NEAR(c.caseMax, 2.5, 1e-9);
    const double want[] = {0.0, 0.5, 2.0, 2.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(c.acrossPositions[i], want[i], 1e-9);
}

TEST_F(GirderSupportTieTest, LLoadTakesTheLastPosition) {
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][9] = 1;
    CalcGirderSupport();
    // One strip 5 m wide; the last position lists it clipped to [5, 5].
    const SGirderSupportCase& c = block(0).cases[0][9];
    EXPECT_NEAR(c.caseMax, 2.5, 1e-9);
    EXPECT_GT(c.acrossPositions[0], 4.85);
    EXPECT_NEAR(c.acrossPositions[1], 5.0, 1e-9);
    EXPECT_EQ(c.governingGirderCopy, c.governingGirder);
    EXPECT_NEAR(block(0).cases[1][9].acrossPositions[1], 5.0, 1e-9);
}

TEST_F(GirderSupportTest, NothingEnabledEvaluatesTheDeadLoadsAlone) {
    setGirders({0.0, 2.0, 4.0});
    setPiles({0.0, 4.0});
    setMember(0, 1.0);
    g_CheckDeadLoads[kCheckGirderSupport].miscCount = 1;
    g_CheckDeadLoads[kCheckGirderSupport].misc[0].intensity = 1.0;
    CalcGirderSupport();
    // Unit reaction 5 (10 m span), tributary width 2: the middle girder
    // carries 10, the moment over the 4 m span is 10.
    EXPECT_NEAR(block(0).cases[0][0].caseMax, 10.0, 1e-9);
    EXPECT_EQ(block(0).cases[0][1].caseMax, 0.0);
    EXPECT_DOUBLE_EQ(block(0).liveMoment, 0.0);
}

TEST_F(GirderSupportTest, CalculationLeavesInputsUnchanged) {
    setGirders({0.0, 2.0, 4.0});
    setPiles({0.0, 4.0});
    setMember(0, 1.0);
    g_DataUnitSystem = 0;
    g_LLoads[0].p1Bending = 5000.0;
    g_LLoads[0].p1Shear = 350.0;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][9] = 1;
    g_FreeLoads[kCheckGirderSupport].count = 1;
    g_FreeLoads[kCheckGirderSupport].value1[0] = 3.0;
    g_FreeLoads[kCheckGirderSupport].impact = 0.3;
    SLLoad lBefore[kLLoadRecordCount];
    SFreeLoads fBefore[kLiveLoadCheckCount];
    std::memcpy(lBefore, g_LLoads, sizeof lBefore);
    std::memcpy(fBefore, g_FreeLoads, sizeof fBefore);
    CalcGirderSupport();
    EXPECT_EQ(std::memcmp(lBefore, g_LLoads, sizeof lBefore), 0);
    EXPECT_EQ(std::memcmp(fBefore, g_FreeLoads, sizeof fBefore), 0);
}

// A share count of 0, or a section property of 0, would make a quotient
// unbounded; a trial interval of 0 would never end the sweeps.
TEST_F(GirderSupportTest, RefusesInputThatMakesADivisorZero) {
    setGirders({0.0, 2.0, 4.0});
    setPiles({0.0, 4.0});
    setMember(0, 1.0);
    EXPECT_EQ(FindGirderSupportInputFault().messageId, 0);

    struct Case { const char* what; void (*spoil)(); int command; };
    const Case cases[] = {
        {"share count", [] { g_CheckMembers[2][0].shareOrCount = 0.0; }, 32792},
        {"section modulus", [] { g_CheckMembers[2][0].sectionModulus = 0.0; }, 32792},
        {"web area", [] { g_CheckMembers[2][0].webArea = 0.0; }, 32792},
        {"second moment", [] { g_CheckMembers[2][0].secondMoment = 0.0; }, 32792},
        {"young modulus", [] { g_CalcConditions.youngModulus = 0.0; }, 32772},
        {"trial interval", [] { g_CalcConditions.trialInterval = 0.0; }, 32772},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMember(0, 1.0);
        g_CalcConditions.youngModulus = 2.0e5;
        g_CalcConditions.trialInterval = 0.1;
        c.spoil();
        const GirderSupportInputFault fault = FindGirderSupportInputFault();
        EXPECT_EQ(fault.command, c.command);
        EXPECT_FALSE(halvane::LoadResourceString(fault.messageId).empty());
    }

    // A share ratio is no divisor, but a member sharing 0 % (or less) of
    // the beam forces would pass on its self weight alone: it is refused
    // with a message that names the ratio, not the count. A small share
    // calculates.
    g_CalcConditions.trialInterval = 0.1;
    g_CalcConditions.girderSupportInputMode = 1;
    struct Ratio { double percent; unsigned message; };
    const Ratio ratios[] = {{0.0, halvane::str::kSupportShareRatio},
                            {-50.0, halvane::str::kSupportShareRatio},
                            {std::nan(""), halvane::str::kSupportShareRatio},
                            {0.5, 0},
                            {100.0, 0}};
    for (const Ratio& r : ratios) {
        SCOPED_TRACE(r.percent);
        setMember(0, r.percent);
        const GirderSupportInputFault fault = FindGirderSupportInputFault();
        EXPECT_EQ(unsigned(fault.messageId), r.message);
        EXPECT_EQ(fault.command, r.message != 0 ? 32792 : 0);
        EXPECT_EQ(halvane::LoadResourceString(unsigned(fault.messageId)).find("分担率") != std::string_view::npos,
                  r.message != 0);
    }
    setMember(0, 0.0);

    // Calculated anyway, the zero count gives a zero share, never infinity,
    // and a zero step gives no sweep instead of an endless one.
    g_CalcConditions.girderSupportInputMode = 0;
    g_CalcConditions.trialInterval = 0.0;
    g_LiveLoadSettings[kCheckGirderSupport].enabled[0][1] = 1;
    g_TLoads[1].loadData[0] = 100.0;
    CalcGirderSupport();
    EXPECT_EQ(GirderSupportMemberShare(0), 0.0);
    EXPECT_EQ(block(0).members[0].reactionForce, 0.0);
}

} // namespace
