// Times each design check that can be calculated on each bundled project:
// the two examples, the long deck of bench/ and the same deck at the limits
// of the project file (see bench/README.md), that deck also at the finest
// trial interval the conditions admit. A further project can be given in
// HALVANE_BENCH_PROJECT.

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "platform/Files.h"
#include "data/TrialInterval.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/MaxSupportReaction.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The engine of a check alone, after the calculate command's preparation
// (allowable stresses, input tests) has run once.
// A trial interval of 0 keeps the project's own.
void runCheck(benchmark::State& state, const std::string& path, int check, double trialInterval) {
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    if (LoadProjectFileWithCause(*document, path, cause) != LoadStatus::Ok) {
        state.SkipWithError(("project does not load: " + path).c_str());
        return;
    }
    if (trialInterval > 0.0) g_CalcConditions.trialInterval = trialInterval;
    if (const CalcRefusal refusal = prepareCheckCalculation(check); refusal.refused()) {
        state.SkipWithError(("the check is refused: " + refusal.message).c_str());
        return;
    }
    for (auto _ : state) {
        // Each run from cold: a second one would find every along search kept.
        ForgetAlongSearches();
        runCheckEngine(check);
    }
}

struct BenchProject {
    std::string name;
    std::string path;
    double trialInterval = 0.0;
};

std::vector<BenchProject> projects() {
    const std::string root = HALVANE_SOURCE_DIR;
    std::vector<BenchProject> list = {
        {"jetty-si", root + "/examples/jetty-si.pzs"},
        {"deck-conventional", root + "/examples/deck-conventional.pzm"},
        {"long-deck", root + "/bench/long-deck.pzs"},
        {"limits-deck", root + "/bench/limits-deck.pzs"},
        // The searches' longest walk: a hundred times the deck's own positions.
        {"limits-deck-finest", root + "/bench/limits-deck.pzs", kMinTrialInterval},
    };
    if (const char* extra = std::getenv("HALVANE_BENCH_PROJECT")) list.push_back({"extra", extra});
    return list;
}

const bool kRegistered = [] {
    for (const BenchProject& project : projects()) {
        for (int check = 0; check < kDesignCheckCount; ++check) {
            const std::string title = "check" + std::to_string(check) + "/" + project.name;
            benchmark::RegisterBenchmark(title.c_str(), runCheck, project.path, check, project.trialInterval)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
