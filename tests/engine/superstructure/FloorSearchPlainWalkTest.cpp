// The floor-system search gives the critical loading of the plain walk bit
// for bit on whole projects: every enabled live-load case of the two examples,
// the long bench deck and the deck at the limits of the project file (made
// small by a coarse trial interval, off the girder spacing so that loads meet
// girders and range ends at odd places).

#include "engine/superstructure/FloorSystem.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(FloorSearchPlainWalk, SearchEqualsThePlainWalkOnWholeProjects) {
    const struct {
        const char* file;
        double trialInterval;   // 0: the project's own
    } projects[] = {
        {"examples/jetty-si.pzs", 0.0},
        {"examples/deck-conventional.pzm", 0.0},
        {"bench/long-deck.pzs", 0.0},
        {"bench/limits-deck.pzs", 1.3},
    };
    for (const auto& project : projects) {
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/" + project.file), LoadStatus::Ok);
        if (project.trialInterval > 0.0) g_CalcConditions.trialInterval = project.trialInterval;
        const CalculationBracket bracket;
        PrepareLoadCases(kCheckFloorSystem);
        int compared = 0;
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                if (g_LiveLoadSettings[kCheckFloorSystem].enabled[d][k] != 1) continue;
                SCOPED_TRACE(std::string(project.file) + " direction " + std::to_string(d) + " kind " +
                             std::to_string(k));
                SLoadTrain train;
                std::memset(&train, 0, sizeof train);
                const int variants = BuildLoadTrain(kCheckFloorSystem, d, k, &train);
                double rangeStart = 0.0;
                double rangeEnd = 0.0;
                GetLoadingRangeAcross(kCheckFloorSystem, d, k, &rangeStart, &rangeEnd, 0);
                SFloorCriticalLoading fast[2];
                SFloorCriticalLoading plain[2];
                FindFloorCriticalLoading(train, fast, rangeStart, rangeEnd, variants, k);
                refwalk::FloorCriticalLoadingWalk(train, plain, rangeStart, rangeEnd, variants, k);
                EXPECT_EQ(testsupport::RecordBytes(fast[0]), testsupport::RecordBytes(plain[0]));
                EXPECT_EQ(testsupport::RecordBytes(fast[1]), testsupport::RecordBytes(plain[1]));
                ++compared;
            }
        }
        // Every project has live-load cases: the comparison is not empty.
        EXPECT_GT(compared, 0) << project.file;
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
