// The search along the girders of checks 2 and 3: a crawler lifting over its
// front presses hardest under the front of its track, so the train that walks
// front first leaves its peak at the end of the piece that leads.
#include "engine/substructure/MaxSupportReaction.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"

#include <gtest/gtest.h>

#include <cstring>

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
        PrepareCrawlerLoadCase(&g_CrawlerLoadCases[c.calc]);
        SLoadTrain built;
        std::memset(&built, 0, sizeof built);
        ASSERT_EQ(BuildLoadTrain(c.calc, 1, LiveLoadKind::kCrawlerFront, &built), 2);
        SLoadTrain alone;
        std::memset(&alone, 0, sizeof alone);
        alone.variant[0] = built.variant[c.variant];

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

} // namespace
