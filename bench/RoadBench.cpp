// The whole road: load the project, calculate all nine checks as the
// calculate command does (a check it refuses is left out, as halvane-report
// leaves it out; the counter "refused" says how many), write the report
// through halvane-report's code path (the output driver) into a scratch
// folder. On the long deck and on the example jetty, where all nine pass.

#include "data/ProjectFile.h"
#include "platform/Process.h"
#include "tools/ReportRoad.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

void wholeRoad(benchmark::State& state, const std::string& path) {
    std::string folder;
    if (!halvane::process::MakeTempFolder("halvane-bench-", folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    for (auto _ : state) {
        auto document = std::make_unique<ProjectDocument>();
        if (document->LoadProjectFile(path) != LoadStatus::Ok) {
            state.SkipWithError(("project does not load: " + path).c_str());
            break;
        }
        int refused = 0;
        halvane::report_tool::calculateEveryCheck([&refused](int, const std::string&) { ++refused; });
        const std::string written =
            halvane::report_tool::writeReport(*document, halvane::report_tool::ReportItems{}, path, folder);
        if (written.empty()) {
            state.SkipWithError("the report was not written");
            break;
        }
        state.counters["refused"] = refused;
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

const bool kRegistered = [] {
    const std::string root = HALVANE_SOURCE_DIR;
    for (const auto& [name, path] : {std::pair<std::string, std::string>{"road/long-deck", root + "/bench/long-deck.pzs"},
                                     {"road/jetty-si", root + "/examples/jetty-si.pzs"}}) {
        benchmark::RegisterBenchmark(name.c_str(), wholeRoad, path)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(10);
    }
    return true;
}();

} // namespace
