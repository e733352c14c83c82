// The deck at the limits of the project file at the finest trial interval,
// under the calculation settings that change which beams the searches walk
// and how: the overhang method along and across the girders, the T-load's
// wheels and the crawler's tracks as points or spread, the trial patterns
// along and across, and the piles at the deck's spacing or as far apart as
// the screens take them (three piles 29.25 m apart). Seven settings of two
// values each in eight cells, each value of every setting in four of them
// and every pair of settings' values together in at least one: a slow path of
// any one setting shows in four cells. Each cell calculates all nine checks
// once; its counters give each check's seconds (CPU of this thread).
// check1-settings/* calculates check 1 alone in the same cells, for
// working on the search along the main girder.
// pile-layouts/* calculates all nine checks on the pile layouts the shape
// screen admits at its edges: two piles 30 m apart with the 33 m overhang on
// either side, two piles at the least spacing with the longest overhang
// (62.7 m) on either side, three 29.25 m apart and the deck's ten; and the
// usual jetty layouts: a pile under every girder, under every other girder,
// and two piles under the outer girders; each with both overhang methods
// across and the T-load's wheels as points or spread. A layout and its
// mirror image stand side by side. (One pile is no layout to time: the
// calculate command needs two.) Piles a hair (1 mm, 10 mm) left or right of
// every girder or of a few, each with its mirror image, also in every cell
// of the settings matrix: beside-girders/* (check2-beside-girders/* check 2
// alone).
// check2-layouts/* and check3-layouts/* calculate check 2 or check 3 alone
// in the same cells.
//
//   ./build-bench/bin/halvane_bench --benchmark_filter=settings-matrix
//   ./build-bench/bin/halvane_bench --benchmark_filter=pile-layouts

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

#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct Cell {
    int along, across, wheels, crawler, patternAlong, patternAcross, farPiles;
    // Pile places replacing the deck's (count 0: the deck's or farPiles').
    int pileCount = 0;
    double piles[kMaxPiles] = {};
    double girderSpacing = 0.0;  // 0: the deck's 7 m
};

struct Layout {
    const char* name;
    int count;
    double piles[kMaxPiles];
    double girderSpacing = 0.0;
};

const Layout kLayouts[] = {
    {"piles10x6.5m", 0, {}},
    {"piles3x29.25m", 3, {2.25, 31.5, 60.75}},
    {"piles0-30m", 2, {0.0, 30.0}},
    {"piles33-63m", 2, {33.0, 63.0}},
    {"piles0-0.3m", 2, {0.0, 0.3}},
    {"piles62.7-63m", 2, {62.7, 63.0}},
    // The limits deck's girders stand 7 m apart from 0 to 63 m.
    {"piles-every-girder", 10, {0.0, 7.0, 14.0, 21.0, 28.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
    {"piles-every-other-girder", 5, {0.0, 14.0, 28.0, 42.0, 56.0}},
    // Piles at most 30 m apart: the ten girders 30 m wide over them.
    {"piles-outer-girders", 2, {0.0, 30.0}, 30.0 / 9.0},
    // A pile a hair beside its girder, 1 mm and 10 mm, under every girder and
    // under a few, each beside its mirror image (x -> 63 - x).
    {"piles-every-girder-1mm-left", 10, {-0.001, 6.999, 13.999, 20.999, 27.999, 34.999, 41.999, 48.999, 55.999, 62.999}},
    {"piles-every-girder-1mm-right", 10, {0.001, 7.001, 14.001, 21.001, 28.001, 35.001, 42.001, 49.001, 56.001, 63.001}},
    {"piles-every-girder-10mm-left", 10, {-0.01, 6.99, 13.99, 20.99, 27.99, 34.99, 41.99, 48.99, 55.99, 62.99}},
    {"piles-every-girder-10mm-right", 10, {0.01, 7.01, 14.01, 21.01, 28.01, 35.01, 42.01, 49.01, 56.01, 63.01}},
    {"piles-few-girders-1mm-left", 8, {0.0, 6.999, 14.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
    {"piles-few-girders-1mm-left-mirror", 8, {0.0, 7.0, 14.0, 21.0, 28.0, 49.0, 56.001, 63.0}},
    {"piles-few-girders-1mm-right", 8, {0.0, 7.001, 14.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
    {"piles-few-girders-1mm-right-mirror", 8, {0.0, 7.0, 14.0, 21.0, 28.0, 49.0, 55.999, 63.0}},
    {"piles-few-girders-10mm-left", 8, {0.0, 6.99, 14.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
    {"piles-few-girders-10mm-left-mirror", 8, {0.0, 7.0, 14.0, 21.0, 28.0, 49.0, 56.01, 63.0}},
    {"piles-few-girders-10mm-right", 8, {0.0, 7.01, 14.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
    {"piles-few-girders-10mm-right-mirror", 8, {0.0, 7.0, 14.0, 21.0, 28.0, 49.0, 55.99, 63.0}},
};
// The layouts from this one on are also calculated in every cell of the
// settings matrix (beside-girders/*).
constexpr int kFirstBesideGirders = 9;

// A two-level design of resolution III: the first three settings in all
// eight combinations, the other four their products.
Cell cellOf(int i) {
    const int a = i & 1, b = (i >> 1) & 1, c = (i >> 2) & 1;
    return {a, b, c, a ^ b, a ^ c, b ^ c, a ^ b ^ c};
}

std::string nameOf(const Cell& c) {
    auto flag = [](const char* name, int v) { return std::string(name) + std::to_string(v); };
    return flag("along", c.along) + "-" + flag("across", c.across) + "-" + flag("wheels", c.wheels) + "-" +
           flag("crawler", c.crawler) + "-" + flag("patterns", c.patternAlong) + flag("", c.patternAcross) + "-" +
           (c.farPiles ? "piles29m" : "piles6.5m");
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// only: one check, or -1 for all nine.
void settingsCell(benchmark::State& state, Cell cell, int only) {
    const std::string path = std::string(HALVANE_SOURCE_DIR) + "/bench/limits-deck.pzs";
    double seconds[kDesignCheckCount] = {};
    int refused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each cell from cold, as a project just opened: the cells before
        // would leave along searches that the same girder line finds again.
        ForgetAlongSearches();
        auto document = std::make_unique<ProjectDocument>();
        halvane::files::FileError cause = halvane::files::FileError::None;
        if (LoadProjectFileWithCause(*document, path, cause) != LoadStatus::Ok) {
            state.SkipWithError("the limits deck does not load");
            break;
        }
        SCalcConditions& c = g_CalcConditions;
        c.trialInterval = kMinTrialInterval;
        c.overhangMethodAlong = cell.along;
        c.overhangMethodAcross = cell.across;
        c.tLoadWheelMode = cell.wheels;
        c.crawlerLoadMode = cell.crawler;
        c.trialPatternAlong = cell.patternAlong;
        c.trialPatternAcross = cell.patternAcross;
        if (cell.farPiles) {
            g_ShapeData.pileCount = 3;
            g_ShapeData.pilePos[0] = 2.25;
            g_ShapeData.pilePos[1] = 31.5;
            g_ShapeData.pilePos[2] = 60.75;
        }
        if (cell.pileCount > 0) {
            g_ShapeData.pileCount = cell.pileCount;
            for (int i = 0; i < cell.pileCount; ++i)
                g_ShapeData.pilePos[i] = cell.piles[i];
        }
        if (cell.girderSpacing > 0.0) {
            SShapeData& shape = g_ShapeData;
            for (int i = 0; i < shape.girderCount; ++i)
                shape.girderPos[i] = cell.girderSpacing * i;
            const double width = shape.girderPos[shape.girderCount - 1];
            for (SLiveLoadSetting& setting : g_LiveLoadSettings)
                for (auto& ends : setting.rangeEndAcross)
                    std::fill(std::begin(ends), std::end(ends), width);
            // The arbitrary loads keep their places relative to the deck's width.
            const double scale = cell.girderSpacing / 7.0;
            for (SFreeLoads& loads : g_FreeLoads)
                for (int i = 0; i < loads.count; ++i) {
                    loads.startAcross[i] *= scale;
                    loads.endAcross[i] *= scale;
                }
        }
        state.ResumeTiming();
        refused = 0;
        for (int check = 0; check < kDesignCheckCount; ++check) {
            if (only >= 0 && check != only)
                continue;
            if (prepareCheckCalculation(check).refused()) {
                ++refused;
                continue;
            }
            const double before = threadSeconds();
            runCheckEngine(check);
            seconds[check] += threadSeconds() - before;
        }
    }
    double total = 0.0;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        state.counters["check" + std::to_string(check) + "_s"] =
            benchmark::Counter(seconds[check], benchmark::Counter::kAvgIterations);
        total += seconds[check];
    }
    state.counters["nine_s"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["refused"] = refused;
}

const bool kRegistered = [] {
    for (int i = 0; i < 8; ++i) {
        const Cell cell = cellOf(i);
        benchmark::RegisterBenchmark(("settings-matrix/" + nameOf(cell)).c_str(), settingsCell, cell, -1)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("check1-settings/" + nameOf(cell)).c_str(), settingsCell, cell, 1)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    for (int l = kFirstBesideGirders; l < static_cast<int>(std::size(kLayouts)); ++l) {
        const Layout& layout = kLayouts[l];
        for (int i = 0; i < 8; ++i) {
            Cell cell = cellOf(i);
            cell.farPiles = 0;
            cell.pileCount = layout.count;
            std::copy(std::begin(layout.piles), std::end(layout.piles), cell.piles);
            const std::string settings = nameOf(cellOf(i));
            // The settings' own piles give way to the layout's.
            const std::string name = std::string("beside-girders/") + layout.name + "-" +
                                     settings.substr(0, settings.rfind("-piles"));
            benchmark::RegisterBenchmark(name.c_str(), settingsCell, cell, -1)->Unit(benchmark::kSecond)->Iterations(1);
            benchmark::RegisterBenchmark(("check2-" + name).c_str(), settingsCell, cell, 2)
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
        }
    }
    for (const Layout& layout : kLayouts) {
        for (int across = 0; across < 2; ++across) {
            for (int wheels = 0; wheels < 2; ++wheels) {
                Cell cell{0, across, wheels, 0, 0, 0, 0};
                cell.pileCount = layout.count;
                cell.girderSpacing = layout.girderSpacing;
                std::copy(std::begin(layout.piles), std::end(layout.piles), cell.piles);
                const std::string name = std::string("pile-layouts/") + layout.name + "-across" +
                                         std::to_string(across) + "-wheels" + std::to_string(wheels);
                benchmark::RegisterBenchmark(name.c_str(), settingsCell, cell, -1)
                    ->Unit(benchmark::kSecond)
                    ->Iterations(1);
                for (const int check : {2, 3}) {
                    const std::string prefix = "check" + std::to_string(check) + "-layouts/";
                    benchmark::RegisterBenchmark((prefix + name.substr(13)).c_str(), settingsCell, cell, check)
                        ->Unit(benchmark::kSecond)
                        ->Iterations(1);
                }
            }
        }
    }
    return true;
}();

} // namespace
