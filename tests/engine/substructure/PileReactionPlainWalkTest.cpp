// The intermediate-pile sweep gives the records of the plain walk bit for bit
// on a deck of the heaviest shape the project file admits (ten girders and
// ten piles, every live-load kind in both directions, loading ranges over the
// whole deck), made small by a coarse trial interval, with the settings that
// change the girders' beam models across (overhang method, crawler line load)
// turned both ways.

#include "engine/substructure/PileReaction.h"
#include "engine/substructure/PileReactionCases.h"

#include "engine/substructure/PileReactionDead.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/reference/PlainSupportSweeps.h"
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/LoadProject.h"
#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The governing pile of the search and of the plain walk for girder loads
// that single out each girder, load all alike, alternate in sign, and are as
// small as the tolerance.
void expectGoverningPileEqualsThePlainWalk() {
    double spans[kSegmentListCapacity] = {};
    GetGirderSupportSpans(spans);
    const int girders = ShapeGirderCount();
    std::vector<std::vector<double>> loadSets;
    for (int g = 0; g < girders; ++g) {
        loadSets.emplace_back(kMaxGirders, 0.0);
        loadSets.back()[g] = 37.5;
    }
    loadSets.emplace_back(kMaxGirders, 12.0);
    loadSets.emplace_back(kMaxGirders, 1e-10);
    std::vector<double> alternating(kMaxGirders);
    std::vector<double> uneven(kMaxGirders);
    for (int g = 0; g < kMaxGirders; ++g) {
        alternating[g] = g % 2 == 0 ? 20.0 : -7.0;
        uneven[g] = 3.0 + 11.0 * ((g * 7) % 5);
    }
    loadSets.push_back(alternating);
    loadSets.push_back(uneven);
    for (const std::vector<double>& loads : loadSets) {
        SPileRow search[kPileRowCapacity] = {}, plain[kPileRowCapacity] = {};
        int searchPile = -1, plainPile = -1, searchRows = -1, plainRows = -1;
        FindGoverningPile(loads.data(), spans, search, &searchPile, &searchRows);
        refwalk::GoverningPileWalk(loads.data(), spans, plain, &plainPile, &plainRows);
        EXPECT_EQ(searchPile, plainPile);
        ASSERT_EQ(searchRows, plainRows);
        EXPECT_EQ(testsupport::RecordBytes(search), testsupport::RecordBytes(plain));
    }
}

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
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs"), LoadStatus::Ok);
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
        if (setting.rangeEnd > 0.0)
            testsupport::SetRangeAcrossOfEveryCase(kCheckIntermediatePile, setting.rangeStart, setting.rangeEnd);

        testsupport::ExpectSearchEqualsPlainWalk(g_PileReactionResults, refwalk::PlainPileMaxReaction,
                                                 CalcPileMaxReaction);
        expectGoverningPileEqualsThePlainWalk();
        EXPECT_GT(g_PileReactionResults.cases[0][0].liveReaction, 0.0);
        ProjectDocument::ResetDesignData();
    }
}

// Two piles under the ten girders with a long overhang on the far side of
// the walk, whose largest totals come last (the best total rises over most
// positions, and a floor from probes passes over those below it), and the
// mirror image; both overhang methods across, both crawler modes, spread and
// point wheels. And one pile, a line that takes nothing: every total 0,
// which every position of a kind other than the cranes ties and wins.
TEST(PileReactionPlainWalk, SweepEqualsThePlainWalkWithALongOverhangOnEitherSide) {
    const struct {
        const char* name;
        int count;
        double piles[2];
        int overhangMethodAcross;
    } layouts[] = {{"33 m overhang on the far side", 2, {0.0, 30.0}, 0},
                   {"33 m overhang on the far side", 2, {0.0, 30.0}, 1},
                   {"33 m overhang on the near side", 2, {33.0, 63.0}, 1},
                   {"62.7 m overhang on the far side", 2, {0.0, 0.3}, 1},
                   {"one pile", 1, {31.5, 0.0}, 0}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(std::string(layout.name) + ", overhang method across " +
                     std::to_string(layout.overhangMethodAcross));
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs"), LoadStatus::Ok);
        g_CalcConditions.trialInterval = 0.043;
        g_CalcConditions.overhangMethodAcross = layout.overhangMethodAcross;
        g_CalcConditions.crawlerLoadMode = layout.overhangMethodAcross;
        g_CalcConditions.tLoadWheelMode = 1 - layout.overhangMethodAcross;
        g_ShapeData.pileCount = layout.count;
        g_ShapeData.pilePos[0] = layout.piles[0];
        g_ShapeData.pilePos[1] = layout.piles[1];
        testsupport::ExpectSearchEqualsPlainWalk(g_PileReactionResults, refwalk::PlainPileMaxReaction,
                                                 CalcPileMaxReaction);
        if (layout.count > 1) {
            EXPECT_GT(g_PileReactionResults.cases[0][0].liveReaction, 0.0);
        }
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
