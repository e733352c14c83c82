// The search across the main girders gives the result of the plain walk bit
// for bit on every live-load case of whole projects (tests/support/PlainWalk.h).
// The search along is held to its own plain walk by MainGirderSearchTest.

#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/MainGirderStages.h"

#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Every case of check 1 in the loaded project: the search and the walk from
// cleared results; something found in some case.
void expectAcrossEqualsThePlainWalk() {
    bool found = false;
    const int cases = testsupport::ForEachLiveLoadCase(kCheckMainGirder, [&](int d, int k) {
        SLoadTrain train;
        std::memset(&train, 0, sizeof train);
        const int variants = BuildLoadTrain(kCheckMainGirder, d, k, &train);
        double start = 0.0, end = 0.0;
        (void)GetLoadingRangeAcross(kCheckMainGirder, d, k, &start, &end, 0);
        SGirderAcrossResult search, plain;
        std::memset(&search, 0, sizeof search);
        std::memset(&plain, 0, sizeof plain);
        FindMaxGirderLoadAcross(train, search, start, end, variants, k);
        refwalk::GirderAcrossWalk(train, plain, start, end, variants, k);
        EXPECT_EQ(testsupport::RecordBytes(search), testsupport::RecordBytes(plain));
        found = found || search.count > 0;
    });
    EXPECT_GT(cases, 0);
    EXPECT_TRUE(found);
}

TEST(MainGirderPlainWalk, SearchAcrossEqualsThePlainWalkOnWholeProjects) {
    for (const auto& project : testsupport::kPlainWalkProjects) {
        SCOPED_TRACE(std::string(project.file) + " crawler mode " + std::to_string(project.crawlerLoadMode));
        const auto doc = testsupport::LoadPlainWalkProject(project);
        expectAcrossEqualsThePlainWalk();
        ProjectDocument::ResetDesignData();
    }
}

// Fine enough for runs of positions to be skipped, on the deck at the limits
// of the project file; loads also enter and leave a range inside the deck.
TEST(MainGirderPlainWalk, SearchAcrossEqualsThePlainWalkAtAFineInterval) {
    const struct {
        int crawlerLoadMode;
        double rangeStart, rangeEnd;   // across, of every case; (0, 0): the deck's own
        int overhangMethod;            // along and across; -1: the deck's own
    } settings[] = {{0, 0.0, 0.0, -1}, {1, 9.37, 41.2, -1}, {1, 0.0, 0.0, 1}, {0, 0.0, 0.0, 0}};
    for (const auto& setting : settings) {
        SCOPED_TRACE("crawler mode " + std::to_string(setting.crawlerLoadMode) + ", overhang method " +
                     std::to_string(setting.overhangMethod));
        const auto doc = testsupport::LoadPlainWalkProject({"bench/limits-deck.pzs", 0.043, setting.crawlerLoadMode});
        if (setting.overhangMethod >= 0) {
            g_CalcConditions.overhangMethodAlong = setting.overhangMethod;
            g_CalcConditions.overhangMethodAcross = setting.overhangMethod;
        }
        if (setting.rangeEnd > 0.0)
            testsupport::SetRangeAcrossOfEveryCase(kCheckMainGirder, setting.rangeStart, setting.rangeEnd);
        expectAcrossEqualsThePlainWalk();
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
