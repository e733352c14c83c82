// Where a crane fits is judged from its length in each direction
// (CraneTrainLength, data layer); the engines move the trains the builders
// lay out. On generated projects every crane train of checks 0 to 3 is as
// long as the rule takes it, so the rule refuses a case exactly when its
// crane could stand nowhere.

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ScreenFieldRules.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

TEST(CraneFit, EveryCraneTrainIsAsLongAsTheRuleTakesIt) {
    auto document = std::make_unique<ProjectDocument>();
    KeptProjectLoad examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                   KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_CRANEFIT_PROJECTS", 100));
    int compared = 0;
    for (int seed = 1; seed <= projects; ++seed) {
        ASSERT_EQ(examples[seed % 2].load(*document), LoadStatus::Ok);
        testsupport::GeneratorSettings settings;
        settings.liveLoadShare = 1.0;
        testsupport::ProjectGenerator generator(static_cast<std::uint64_t>(seed), settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << testsupport::ScreenRefusal();
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (int check = 0; check < kLiveLoadCheckCount; ++check) {
            const CalculationBracket bracket;
            PrepareLoadCases(check);
            for (int kind = LiveLoadKind::kCrawlerTravel; kind <= LiveLoadKind::kTruckWork; ++kind) {
                // Only an enabled kind has its case prepared.
                if (!LiveLoadKindInUse(check, kind))
                    continue;
                for (int pattern = 0; pattern < 2; ++pattern) {
                    SLoadTrain train;
                    std::memset(&train, 0, sizeof train);
                    const int variants = BuildLoadTrain(check, pattern, kind, &train);
                    double longest = 0.0;
                    for (int v = 0; v < std::clamp(variants, 0, kLoadTrainVariantCount); ++v)
                        longest = std::max(longest, train.variant[v].totalLength);
                    const double rule = CraneTrainLength(check, pattern, kind);
                    SCOPED_TRACE("check " + std::to_string(check) + " kind " + std::to_string(kind) + " pattern " +
                                 std::to_string(pattern));
                    // The floor's spread wheels across: the builder lays the
                    // axles that may govern, the rule the vehicle's widest.
                    if (check == kCheckFloorSystem && kind == LiveLoadKind::kTruckTravel && pattern == 0)
                        EXPECT_LE(longest, rule + 1e-12);
                    else
                        EXPECT_NEAR(longest, rule, 1e-12 * std::max(1.0, rule));
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, projects);
}

} // namespace
