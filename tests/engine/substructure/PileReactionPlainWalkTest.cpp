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

#include <algorithm>
#include <memory>
#include <string>

namespace {

TEST(PileReactionPlainWalk, SweepEqualsThePlainWalkOnTheLimitsDeck) {
    const struct {
        int overhangMethodAcross;
        int crawlerLoadMode;
        double trialInterval;   // off the girder spacing, so loads meet girders at odd places
        double rangeStart, rangeEnd;   // across, of every case; (0, 0): the deck's own
        int overhangMethodAlong;       // -1: the deck's own
        bool farPiles;                 // three piles 29.25 m apart instead of the deck's ten
    } settings[] = {{0, 0, 0.7, 0.0, 0.0, -1, false},
                    {1, 1, 0.7, 0.0, 0.0, -1, false},
                    {1, 0, 0.7, 0.0, 0.0, -1, false},
                    // Fine enough for runs of positions to be skipped; loads also enter and
                    // leave a range inside the deck.
                    {0, 1, 0.043, 0.0, 0.0, -1, false},
                    {1, 0, 0.043, 9.37, 41.2, -1, false},
                    // The overhanging beam along the girders, piles as far apart as the
                    // screens take them.
                    {0, 0, 0.043, 0.0, 0.0, 1, true},
                    {1, 1, 0.043, 0.0, 0.0, 1, false}};
    for (const auto& setting : settings) {
        SCOPED_TRACE("overhang method " + std::to_string(setting.overhangMethodAcross) + ", crawler mode " +
                     std::to_string(setting.crawlerLoadMode) + ", trial interval " +
                     std::to_string(setting.trialInterval) + ", range " + std::to_string(setting.rangeStart) +
                     ", along " + std::to_string(setting.overhangMethodAlong) +
                     (setting.farPiles ? ", piles far apart" : ""));
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs"), LoadStatus::Ok);
        ASSERT_EQ(g_ShapeData.girderCount, kMaxGirders);
        g_CalcConditions.trialInterval = setting.trialInterval;
        g_CalcConditions.overhangMethodAcross = setting.overhangMethodAcross;
        g_CalcConditions.crawlerLoadMode = setting.crawlerLoadMode;
        if (setting.overhangMethodAlong >= 0)
            g_CalcConditions.overhangMethodAlong = setting.overhangMethodAlong;
        if (setting.farPiles) {
            g_ShapeData.pileCount = 3;
            g_ShapeData.pilePos[0] = 2.25;
            g_ShapeData.pilePos[1] = 31.5;
            g_ShapeData.pilePos[2] = 60.75;
        }
        if (setting.rangeEnd > 0.0) {
            SLiveLoadSetting& live = g_LiveLoadSettings[kCheckIntermediatePile];
            std::fill_n(&live.rangeStartAcross[0][0], kLoadingDirectionCount * kLiveLoadKindCount, setting.rangeStart);
            std::fill_n(&live.rangeEndAcross[0][0], kLoadingDirectionCount * kLiveLoadKindCount, setting.rangeEnd);
        }

        testsupport::ExpectSearchEqualsPlainWalk(g_PileReactionResults, SetPilePlainWalkForTesting,
                                                 CalcPileMaxReaction);
        EXPECT_GT(g_PileReactionResults.cases[0][0].liveReaction, 0.0);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
