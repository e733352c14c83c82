// Check 0's critical loading search on the deck at the limits of the project
// file at the finest trial interval, one live-load case at a time, with the
// T-load's wheels as points and spread: the counters give each case's
// seconds (CPU of this thread), named d<direction>k<kind>, so that a slow
// case shows by name.
//
//   ./build-bench/bin/halvane_bench --benchmark_filter=floor-cases

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "platform/Files.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/LoadTrain.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void floorCases(benchmark::State& state, int wheels) {
    const std::string path = std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs";
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    if (LoadProjectFileWithCause(*document, path, cause) != LoadStatus::Ok) {
        state.SkipWithError("the limits deck does not load");
        return;
    }
    g_CalcConditions.trialInterval = kMinTrialInterval;
    g_CalcConditions.tLoadWheelMode = wheels;
    double seconds[kLoadingDirectionCount][kLiveLoadKindCount] = {};
    for (auto _ : state) {
        const CalculationBracket bracket;
        PrepareLoadCases(kCheckFloorSystem);
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                if (g_LiveLoadSettings[kCheckFloorSystem].enabled[d][k] != 1) continue;
                FloorCaseLoads loads;
                PrepareFloorCaseLoads(kCheckFloorSystem, d, k, loads);
                SFloorCriticalLoading critical[2];
                const double before = threadSeconds();
                FindFloorCriticalLoading(loads.train, critical, loads.rangeStart, loads.rangeEnd, loads.variants, k);
                seconds[d][k] += threadSeconds() - before;
                benchmark::DoNotOptimize(critical);
            }
        }
    }
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (seconds[d][k] <= 0.0) continue;
            state.counters["d" + std::to_string(d) + "k" + std::to_string(k)] =
                benchmark::Counter(seconds[d][k], benchmark::Counter::kAvgIterations);
        }
    }
}

const bool kRegistered = [] {
    for (int wheels = 0; wheels < 2; ++wheels) {
        benchmark::RegisterBenchmark(("floor-cases/limits-deck-finest/wheels" + std::to_string(wheels)).c_str(),
                                     floorCases, wheels)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
