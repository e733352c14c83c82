// The intermediate-pile sweep gives the records of the plain walk bit for bit
// on a deck of the heaviest shape the project file admits (ten girders and
// ten piles, every live-load kind in both directions, loading ranges over the
// whole deck), made small by a coarse trial interval, with the settings that
// change the girders' beam models across (overhang method, crawler line load)
// turned both ways.

#include "engine/substructure/PileReaction.h"
#include "engine/substructure/PileReactionCases.h"

#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(PileReactionPlainWalk, SweepEqualsThePlainWalkOnTheLimitsDeck) {
    const struct {
        int overhangMethodAcross;
        int crawlerLoadMode;
    } settings[] = {{0, 0}, {1, 1}, {1, 0}};
    for (const auto& setting : settings) {
        SCOPED_TRACE("overhang method " + std::to_string(setting.overhangMethodAcross) + ", crawler mode " +
                     std::to_string(setting.crawlerLoadMode));
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs"), LoadStatus::Ok);
        ASSERT_EQ(g_ShapeData.girderCount, kMaxGirders);
        g_CalcConditions.trialInterval = 0.7;   // off the girder spacing, so loads meet girders at odd places
        g_CalcConditions.overhangMethodAcross = setting.overhangMethodAcross;
        g_CalcConditions.crawlerLoadMode = setting.crawlerLoadMode;

        testsupport::ExpectSearchEqualsPlainWalk(g_PileReactionResults, SetPilePlainWalkForTesting,
                                                 CalcPileMaxReaction);
        EXPECT_GT(g_PileReactionResults.cases[0][0].liveReaction, 0.0);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
