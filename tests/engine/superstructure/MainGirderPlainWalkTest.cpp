// The main-girder check gives the records of the plain walk across bit for
// bit on whole projects: the two examples, the long bench deck and the deck at
// the limits of the project file (made small by a coarse trial interval, off
// the girder spacing so that loads meet girders at odd places), with the
// crawler line load turned both ways. The search along is held to its own
// plain walk by MainGirderSearchTest.

#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/MainGirderStages.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> girderRecords() {
    const auto* p = reinterpret_cast<const unsigned char*>(&g_GirderResults);
    return {p, p + sizeof g_GirderResults};
}

struct AcrossPlainWalkOff {
    ~AcrossPlainWalkOff() { SetGirderAcrossPlainWalkForTesting(false); }
};

TEST(MainGirderPlainWalk, SearchAcrossEqualsThePlainWalkOnWholeProjects) {
    const AcrossPlainWalkOff restore;
    const struct {
        const char* file;
        double trialInterval;   // 0: the project's own
        int crawlerLoadMode;    // -1: the project's own
    } projects[] = {
        {"examples/jetty-si.pzs", 0.0, -1},
        {"examples/deck-conventional.pzm", 0.0, -1},
        {"bench/long-deck.pzs", 0.0, -1},
        {"bench/limits-deck.pzs", 0.7, 0},
        {"bench/limits-deck.pzs", 0.7, 1},
    };
    for (const auto& project : projects) {
        SCOPED_TRACE(std::string(project.file) + " crawler mode " + std::to_string(project.crawlerLoadMode));
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/" + project.file), LoadStatus::Ok);
        if (project.trialInterval > 0.0) g_CalcConditions.trialInterval = project.trialInterval;
        if (project.crawlerLoadMode >= 0) g_CalcConditions.crawlerLoadMode = project.crawlerLoadMode;

        SetGirderAcrossPlainWalkForTesting(true);
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        CalcMainGirder();
        const std::vector<unsigned char> plain = girderRecords();

        SetGirderAcrossPlainWalkForTesting(false);
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        CalcMainGirder();
        EXPECT_TRUE(girderRecords() == plain);
        // Something was found: the comparison is not between two empty records.
        EXPECT_NE(girderRecords(), std::vector<unsigned char>(sizeof g_GirderResults));
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
