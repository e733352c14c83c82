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
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/PlainWalk.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every enabled case of check 0 in the loaded project, the search against
// the plain walk; returns how many cases were compared.
int expectCasesEqualThePlainWalk() {
    return testsupport::ForEachLiveLoadCase(kCheckFloorSystem, [](int d, int k) {
        FloorCaseLoads loads;
        PrepareFloorCaseLoads(kCheckFloorSystem, d, k, loads);
        SFloorCriticalLoading fast[2];
        SFloorCriticalLoading plain[2];
        FindFloorCriticalLoading(loads.train, fast, loads.rangeStart, loads.rangeEnd, loads.variants, k);
        refwalk::FloorCriticalLoadingWalk(loads.train, plain, loads.rangeStart, loads.rangeEnd, loads.variants, k);
        EXPECT_EQ(testsupport::RecordBytes(fast[0]), testsupport::RecordBytes(plain[0]));
        EXPECT_EQ(testsupport::RecordBytes(fast[1]), testsupport::RecordBytes(plain[1]));
    });
}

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
        SCOPED_TRACE(project.file);
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/" + project.file), LoadStatus::Ok);
        if (project.trialInterval > 0.0) g_CalcConditions.trialInterval = project.trialInterval;
        // Every project has live-load cases: the comparison is not empty.
        EXPECT_GT(expectCasesEqualThePlainWalk(), 0);
        ProjectDocument::ResetDesignData();
    }
}

// The settings that change the loads on the floor: the T-load's wheels as
// points or spread, the crawler's tracks spread or as line loads, the trial
// pattern across. Spread wheels at full loading (a row that repeats every
// vehicle, so many positions come near the best value) over the whole deck;
// fine intervals with two vehicles on loading ranges inside the deck, so
// that the plain walk stays short.
TEST(FloorSearchPlainWalk, SearchEqualsThePlainWalkUnderTheLoadSettings) {
    const struct {
        int wheels;             // tLoadWheelMode
        int crawler;            // crawlerLoadMode
        int patternAcross;      // trialPatternAcross
        int vehicles;           // of both T-loads; 0: the deck's own (full loading)
        double trialInterval;
        double rangeStart, rangeEnd;   // across, of every case; (0, 0): the deck's own
    } settings[] = {
        {1, 0, 0, 0, 1.3, 0.0, 0.0},
        {1, 1, 1, 2, 0.043, 9.37, 16.1},
        {1, 0, 0, 2, 0.053, 14.0, 21.0},
        {0, 1, 1, 2, 0.029, 15.3, 19.9},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE("wheels " + std::to_string(setting.wheels) + ", crawler " + std::to_string(setting.crawler) +
                     ", pattern across " + std::to_string(setting.patternAcross) + ", interval " +
                     std::to_string(setting.trialInterval));
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs"), LoadStatus::Ok);
        g_CalcConditions.trialInterval = setting.trialInterval;
        g_CalcConditions.tLoadWheelMode = setting.wheels;
        g_CalcConditions.crawlerLoadMode = setting.crawler;
        g_CalcConditions.trialPatternAcross = setting.patternAcross;
        if (setting.vehicles > 0) {
            g_CalcConditions.tLoadVehicles = setting.vehicles;
            g_CalcConditions.oldTLoadVehicles = setting.vehicles;
        }
        if (setting.rangeEnd > 0.0)
            testsupport::SetRangeAcrossOfEveryCase(kCheckFloorSystem, setting.rangeStart, setting.rangeEnd);
        EXPECT_GT(expectCasesEqualThePlainWalk(), 0);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
