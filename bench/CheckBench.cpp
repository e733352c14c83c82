// Times each design check that can be calculated on each bundled project:
// the two examples and the long deck of bench/ (see bench/README.md). A
// further project can be given in HALVANE_BENCH_PROJECT.

#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/FloorSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct CheckEntry {
    int check;
    void (*calculate)();
};

// Later checks add a row.
const CheckEntry kChecks[] = {
    {0, CalcFloorSystem},
    {2, CalcGirderSupport},
    {3, CalcPileMaxReaction},
};

void runCheck(benchmark::State& state, const std::string& path, void (*calculate)()) {
    auto document = std::make_unique<ProjectDocument>();
    if (document->LoadProjectFile(path) != LoadStatus::Ok) {
        state.SkipWithError(("project does not load: " + path).c_str());
        return;
    }
    for (auto _ : state) calculate();
}

std::vector<std::pair<std::string, std::string>> projects() {
    const std::string root = HALVANE_SOURCE_DIR;
    std::vector<std::pair<std::string, std::string>> list = {
        {"jetty-si", root + "/examples/jetty-si.pzs"},
        {"deck-conventional", root + "/examples/deck-conventional.pzm"},
        {"long-deck", root + "/bench/long-deck.pzs"},
    };
    if (const char* extra = std::getenv("HALVANE_BENCH_PROJECT")) list.emplace_back("extra", extra);
    return list;
}

const bool kRegistered = [] {
    for (const auto& [name, path] : projects()) {
        for (const CheckEntry& entry : kChecks) {
            const std::string title = "check" + std::to_string(entry.check) + "/" + name;
            benchmark::RegisterBenchmark(title.c_str(), runCheck, path, entry.calculate)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
