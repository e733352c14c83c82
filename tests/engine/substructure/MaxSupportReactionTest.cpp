// The searches of checks 2 and 3, along the girders and across the deck: a
// crawler lifting over its front presses hardest under the front of its
// track, so the train that walks front first leaves its peak at the end of
// the piece that leads.
#include "engine/substructure/MaxSupportReaction.h"

#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "engine/substructure/GirderSupportCases.h"
#include "engine/substructure/PileReactionCases.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class MaxSupportReactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_ShapeData = {};
        g_CalcConditions = {};
        g_CrawlerCrane = {};
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.trialPatternAlong = 1;
        g_CalcConditions.considerAdjacentSpan = 1;
        // One simple span of 10 m along the girders.
        g_ShapeData.span = 10.0;
        g_CrawlerCrane.tumblerDistance = 5.0;
        g_CrawlerCrane.shoeWidth = 0.8;
        g_CrawlerCrane.shoeSpacing = 3.5;
        g_CrawlerCrane.selfWeight = 40.0;
        g_CrawlerCrane.liftedLoad = 10.0;
        g_CrawlerCrane.frontCentreRatio = 0.3;
        ForgetAlongSearches();
    }

    // Variant `variant` of the front-lifting crawler's train with its track
    // lengthwise, as a train of that one variant.
    static SLoadTrain frontLiftingVariant(int calc, int variant) {
        PrepareCrawlerLoadCase(&g_CrawlerLoadCases[calc]);
        SLoadTrain built;
        std::memset(&built, 0, sizeof built);
        EXPECT_EQ(BuildLoadTrain(calc, 1, LiveLoadKind::kCrawlerFront, &built), 2);
        SLoadTrain alone;
        std::memset(&alone, 0, sizeof alone);
        alone.variant[0] = built.variant[variant];
        return alone;
    }
};

// Each variant of the front-lifting train walked alone on the span. Its
// pressure is a triangle whose resultant stands a third of its length from
// the peak, at e = 0.3 x 5 = 1.5 m behind the front: the triangle is 4.5 m
// long and, in the train's relative units (peak 1), carries 2.25. The largest
// reaction comes with the resultant nearest a support while the whole
// triangle stays on the span: the peak on that support, 2.25 x 8.5 / 10.
// Variant 0 is the crane lifting over the end that leads, so its peak rides
// in front and meets the far support; variant 1 is the crane turned round.
TEST_F(MaxSupportReactionTest, FrontLiftingPeakStandsWhereItsVariantPutsIt) {
    const double contact = 3.0 * 0.3 * 5.0;
    const double governing = 0.5 * contact * (10.0 - contact / 3.0) / 10.0;
    struct Case {
        int calc;
        int variant;
        int support;       // the support the peak stands on
        double start;      // of the piece on the girder line
        double qStart;
        double qEnd;
    };
    const Case cases[] = {
        {kCheckGirderSupport, 0, 1, 10.0 - contact, 0.0, 1.0},
        {kCheckGirderSupport, 1, 0, 0.0, 1.0, 0.0},
        {kCheckIntermediatePile, 0, 1, 10.0 - contact, 0.0, 1.0},
        {kCheckIntermediatePile, 1, 0, 0.0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "check " << c.calc << ", variant " << c.variant);
        const SLoadTrain alone = frontLiftingVariant(c.calc, c.variant);

        SMaxSupportReaction result;
        std::memset(&result, 0, sizeof result);
        CalcMaxSupportReaction(alone, result, 0.0, 10.0, 1, 1.0, c.calc, LiveLoadKind::kCrawlerFront);

        EXPECT_NEAR(result.totalReaction, governing, 1e-9);
        EXPECT_EQ(result.supportIndex, c.support);
        ASSERT_EQ(result.loadCount, 1);
        EXPECT_NEAR(result.positions[0], c.start, 1e-9);
        EXPECT_NEAR(result.lengths[0], contact, 1e-9);
        EXPECT_NEAR(result.q1[0], c.qStart, 1e-9);
        EXPECT_NEAR(result.q2[0], c.qEnd, 1e-9);
    }
}

// The same crawler in orthogonal loading, its track across the deck: two
// girders 10 m apart, each a support of one simple span across, over piles
// at 2 and 8 m (the girders on the support beam's overhangs). The triangle
// (4.5 m, peak 1) stands wholly on the deck; its resultant 2.25 lies 1.5 m
// from the peak, so the girder next to the peak takes 2.25 x 8.5 / 10, 0.85
// of the whole, when the peak stands on it. A girder's share is largest
// there; the piles and the support beam, symmetric about the middle, take
// the most from it too. Variant 0 alone has its peak at its leading end, the
// far girder's side; variant 1 at the near girder's. The list across shows
// the piece from its start: its peak where it stands, 0 at the other end.
TEST_F(MaxSupportReactionTest, FrontLiftingAcrossPeakStandsWhereItsVariantPutsIt) {
    const double contact = 3.0 * 0.3 * 5.0;
    struct Case {
        int calc;
        int variant;
        int girder;        // the girder the peak stands on
        double start;      // of the piece listed across
        bool peakAtEnd;
    };
    const Case cases[] = {
        {kCheckGirderSupport, 0, 1, 10.0 - contact, true},
        {kCheckGirderSupport, 1, 0, 0.0, false},
        {kCheckIntermediatePile, 0, 1, 10.0 - contact, true},
        {kCheckIntermediatePile, 1, 0, 0.0, false},
    };
    g_ShapeData.girderCount = 2;
    g_ShapeData.girderPos[0] = 0.0;
    g_ShapeData.girderPos[1] = 10.0;
    g_ShapeData.pileCount = 2;
    g_ShapeData.pilePos[0] = 2.0;
    g_ShapeData.pilePos[1] = 8.0;
    g_CalcConditions.trialPatternAcross = 1;
    // One load along on the support line: every girder's share scales it alike.
    SMaxSupportReaction along;
    std::memset(&along, 0, sizeof along);
    along.loadCount = 1;
    along.positions[0] = 5.0;
    along.q1[0] = 1.0;
    along.reactions[0] = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "check " << c.calc << ", variant " << c.variant);
        std::memset(&g_GirderSupportResults, 0, sizeof g_GirderSupportResults);
        std::memset(&g_GirderSupportDeadLoads, 0, sizeof g_GirderSupportDeadLoads);
        std::memset(&g_PileReactionResults, 0, sizeof g_PileReactionResults);
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            s = {};
        const SLoadTrain alone = frontLiftingVariant(c.calc, c.variant);

        struct Listed {
            int governingGirder;
            const double (*girderRows)[6];   // [g][0]: the girder's share
            const double* positions;
            const double* values;
        };
        std::vector<Listed> listed;
        if (c.calc == kCheckGirderSupport) {
            CalcGirderSupportCrawlerFrontLift(alone, along, 0.0, 10.0, 1, 1, LiveLoadKind::kCrawlerFront);
            for (const SGirderSupportEffectResults& e : g_GirderSupportResults.effect) {
                const SGirderSupportCase& r = e.cases[1][LiveLoadKind::kCrawlerFront];
                listed.push_back({r.governingGirder, r.girderRows, r.acrossPositions, r.acrossValues});
            }
        } else {
            CalcPileCrawlerFront(alone, along, 0.0, 10.0, 1, 1, LiveLoadKind::kCrawlerFront);
            const SPileReactionCase& r = g_PileReactionResults.cases[1][LiveLoadKind::kCrawlerFront];
            listed.push_back({r.governingGirder, r.girderRows, r.acrossPositions, r.acrossValues});
        }
        for (const Listed& l : listed) {
            EXPECT_EQ(l.governingGirder, c.girder);
            const double share = l.girderRows[c.girder][0], other = l.girderRows[1 - c.girder][0];
            EXPECT_NEAR(share / (share + other), 0.85, 1e-9);
            EXPECT_NEAR(l.positions[0], c.start, 1e-9);
            EXPECT_NEAR(l.positions[1], c.start + contact, 1e-9);
            EXPECT_GT(l.values[c.peakAtEnd ? 1 : 0], 0.0);
            EXPECT_EQ(l.values[c.peakAtEnd ? 0 : 1], 0.0);
        }
    }
}

} // namespace
