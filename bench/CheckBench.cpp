// Times each design check that can be calculated on each bundled project:
// the two examples, the long deck of bench/ and the same deck at the limits
// of the project file (see bench/README.md). A
// further project can be given in HALVANE_BENCH_PROJECT.

#include "data/CommonRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The engine of a check alone, after the calculate command's preparation
// (allowable stresses, input tests) has run once.
void runCheck(benchmark::State& state, const std::string& path, int check) {
    auto document = std::make_unique<ProjectDocument>();
    if (document->LoadProjectFile(path) != LoadStatus::Ok) {
        state.SkipWithError(("project does not load: " + path).c_str());
        return;
    }
    if (const CalcRefusal refusal = prepareCheckCalculation(check); refusal.refused()) {
        state.SkipWithError(("the check is refused: " + refusal.message).c_str());
        return;
    }
    for (auto _ : state) runCheckEngine(check);
}

std::vector<std::pair<std::string, std::string>> projects() {
    const std::string root = HALVANE_SOURCE_DIR;
    std::vector<std::pair<std::string, std::string>> list = {
        {"jetty-si", root + "/examples/jetty-si.pzs"},
        {"deck-conventional", root + "/examples/deck-conventional.pzm"},
        {"long-deck", root + "/bench/long-deck.pzs"},
        {"limits-deck", root + "/bench/limits-deck.pzs"},
    };
    if (const char* extra = std::getenv("HALVANE_BENCH_PROJECT")) list.emplace_back("extra", extra);
    return list;
}

const bool kRegistered = [] {
    for (const auto& [name, path] : projects()) {
        for (int check = 0; check < kDesignCheckCount; ++check) {
            const std::string title = "check" + std::to_string(check) + "/" + name;
            benchmark::RegisterBenchmark(title.c_str(), runCheck, path, check)->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
