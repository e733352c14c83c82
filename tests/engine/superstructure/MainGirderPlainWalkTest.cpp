// The main-girder check gives the records of the plain walk across bit for
// bit on whole projects (tests/support/PlainWalk.h). The search along is held
// to its own plain walk by MainGirderSearchTest.

#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/MainGirderStages.h"

#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(MainGirderPlainWalk, SearchAcrossEqualsThePlainWalkOnWholeProjects) {
    for (const auto& project : testsupport::kPlainWalkProjects) {
        SCOPED_TRACE(std::string(project.file) + " crawler mode " + std::to_string(project.crawlerLoadMode));
        const auto doc = testsupport::LoadPlainWalkProject(project);
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderResults, SetGirderAcrossPlainWalkForTesting, CalcMainGirder);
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
        if (setting.rangeEnd > 0.0) {
            SLiveLoadSetting& live = g_LiveLoadSettings[kCheckMainGirder];
            std::fill_n(&live.rangeStartAcross[0][0], kLoadingDirectionCount * kLiveLoadKindCount, setting.rangeStart);
            std::fill_n(&live.rangeEndAcross[0][0], kLoadingDirectionCount * kLiveLoadKindCount, setting.rangeEnd);
        }
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderResults, SetGirderAcrossPlainWalkForTesting, CalcMainGirder);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
