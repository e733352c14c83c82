// The girder-support sweep gives the records of the plain walk bit for bit on
// whole projects: the two examples, the long bench deck and the deck at the
// limits of the project file (made small by a coarse trial interval, off the
// girder spacing so that loads meet girders at odd places), with the
// crawler line load turned both ways.

#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportCases.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> supportRecords() {
    const auto* p = reinterpret_cast<const unsigned char*>(&g_GirderSupportResults);
    return {p, p + sizeof g_GirderSupportResults};
}

struct SupportPlainWalkOff {
    ~SupportPlainWalkOff() { SetGirderSupportPlainWalkForTesting(false); }
};

TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkOnWholeProjects) {
    const SupportPlainWalkOff restore;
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

        SetGirderSupportPlainWalkForTesting(true);
        std::memset(&g_GirderSupportResults, 0, sizeof g_GirderSupportResults);
        CalcGirderSupport();
        const std::vector<unsigned char> plain = supportRecords();

        SetGirderSupportPlainWalkForTesting(false);
        std::memset(&g_GirderSupportResults, 0, sizeof g_GirderSupportResults);
        CalcGirderSupport();
        EXPECT_TRUE(supportRecords() == plain);
        // Something was found: the comparison is not between two empty records.
        EXPECT_NE(supportRecords(), std::vector<unsigned char>(sizeof g_GirderSupportResults));
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
