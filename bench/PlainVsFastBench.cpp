// The fast searches of checks 0, 1 and 2 beside the plain walks they must
// equal bit for bit (tests/reference), on the long deck, in the same run:
// every enabled live-load case of the check per iteration. For check 2 the
// girder-support beam is walked under a fixed series of girder-load patterns,
// also with a pile under every girder, where every load stands on a support.

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "platform/Files.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/MainGirderStages.h"
#include "tests/reference/ReferenceWalks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fails by marking the benchmark as skipped and returning null, so each caller has to test the
// result and return before its timing loop. The callers keep the returned document until they end,
// while the settings and shape they work with are read from globals.
std::unique_ptr<ProjectDocument> loadLongDeck(benchmark::State& state) {
    auto document = std::make_unique<ProjectDocument>();
    const std::string path = std::string(HALVANE_SOURCE_DIR) + "/bench/long-deck.pzs";
    halvane::files::FileError cause = halvane::files::FileError::None;
    if (LoadProjectFileWithCause(*document, path, cause) != LoadStatus::Ok) {
        state.SkipWithError(("project does not load: " + path).c_str());
        return nullptr;
    }
    return document;
}

// Any nonzero setting counts as enabled. The plain and the fast run both filter through this test,
// so they cover the same cases.
bool caseEnabled(int check, int d, int k) {
    return g_LiveLoadSettings[check].enabled[d][k] != 0;
}

// One iteration is the sum over the enabled cases. Building the train and finding its range are
// timed too, equally for both variants, so the measured ratio lies slightly nearer to 1 than that
// of the searches alone.
void floorSearches(benchmark::State& state, bool plain) {
    const auto document = loadLongDeck(state);
    if (!document)
        return;
    PrepareLoadCases(kCheckFloorSystem);
    auto train = std::make_unique<SLoadTrain>();
    for (auto _ : state) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                if (!caseEnabled(kCheckFloorSystem, d, k))
                    continue;
                // One train buffer serves every case, so it is cleared before each build to keep a
                // previous case's loads out of the next.
                std::memset(static_cast<void*>(train.get()), 0, sizeof *train);
                const int variants = BuildLoadTrain(kCheckFloorSystem, d, k, train.get());
                double start = 0.0, end = 0.0;
                GetLoadingRangeAcross(kCheckFloorSystem, d, k, &start, &end, 0);
                SFloorCriticalLoading critical[2];
                if (plain)
                    refwalk::FloorCriticalLoadingWalk(*train, critical, start, end, variants, k);
                else
                    FindFloorCriticalLoading(*train, critical, start, end, variants, k);
                benchmark::DoNotOptimize(critical);
            }
        }
    }
}

// Same course as floorSearches, but with the range taken along and a result that is cleared before
// each search.
void girderSearches(benchmark::State& state, bool plain) {
    const auto document = loadLongDeck(state);
    if (!document)
        return;
    PrepareLoadCases(kCheckMainGirder);
    auto train = std::make_unique<SLoadTrain>();
    for (auto _ : state) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                if (!caseEnabled(kCheckMainGirder, d, k))
                    continue;
                std::memset(static_cast<void*>(train.get()), 0, sizeof *train);
                // The train is built for the opposite direction index, while the enabled test and
                // the range keep d: d = 0 builds with 1, d = 1 with 0. This holds only while the
                // directions are numbered 0 and 1.
                const int variants = BuildLoadTrain(kCheckMainGirder, 1 - d, k, train.get());
                double start = 0.0, end = 0.0;
                GetLoadingRangeAlong(kCheckMainGirder, d, k, &start, &end);
                SGirderAlongResult along[2];
                // The array is a fresh local with no set contents; zeroing it gives both variants
                // the same starting state.
                std::memset(static_cast<void*>(along), 0, sizeof along);
                if (plain)
                    refwalk::GirderAlongWalk(*train, along, start, end, variants, k);
                else
                    FindMaxSectionForceAlong(*train, along, start, end, variants, k);
                benchmark::DoNotOptimize(along);
            }
        }
    }
}

// Girder loads drawn from a fixed generator, so both walks see the same series.
constexpr int kSupportLoadPatterns = 200;

// Spans, positions and load patterns are prepared before the loop, so only the walks are timed:
// 200 patterns with two effects each, 400 walks per iteration.
void supportBeamWalks(benchmark::State& state, bool plain, bool pileUnderEveryGirder) {
    const auto document = loadLongDeck(state);
    if (!document)
        return;
    // Must come before the counts and spans are read below, as those should describe the changed
    // piles. The change is made in the global shape and is not undone here.
    if (pileUnderEveryGirder) {
        g_ShapeData.pileCount = g_ShapeData.girderCount;
        std::copy(g_ShapeData.girderPos, g_ShapeData.girderPos + kMaxGirders, g_ShapeData.pilePos);
    }
    const int piles = ShapePileCount();
    const int girders = ShapeGirderCount();
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    const int method = IsCantileverPlusSimpleBeam(1);
    // A beam on n piles has n + 1 elements, the two end pieces included: 4 piles give 5.
    const std::vector<double> elements(segments, segments + piles + 1);
    const std::vector<double> positions(g_ShapeData.girderPos, g_ShapeData.girderPos + girders);
    std::vector<std::vector<double>> patterns(kSupportLoadPatterns, std::vector<double>(size_t(girders)));
    // Restarting from a constant gives every call the same loads. The seed runs on from pattern to
    // pattern, so the patterns differ among themselves.
    std::uint64_t seed = 12345;
    for (auto& pattern : patterns) {
        for (double& load : pattern) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            // The shift keeps the upper 53 bits, which a double holds exactly, and the divisor is
            // 2^53, so loads lie from 0 up to but not including 200. A seed of 2^63 becomes 2^52
            // and gives 100.
            load = 200.0 * static_cast<double>(seed >> 11) / 9007199254740992.0;
        }
    }
    double outPositions[kMaxGirders], outValues[kMaxGirders], outForces[kMaxGirders];
    for (auto _ : state) {
        for (const auto& pattern : patterns) {
            for (int effect = 0; effect < 2; ++effect) {
                if (plain) {
                    const refwalk::SupportBeamResult r =
                        refwalk::SupportBeamWalk(method, effect, elements, pattern, positions);
                    benchmark::DoNotOptimize(r.value);
                } else {
                    int element = 0, loadCount = 0;
                    double section = 0.0;
                    const double value =
                        CalcSupportBeamMaxForce(method, effect, piles, segments, girders, pattern.data(),
                                                positions.data(), element, loadCount, outPositions, outValues,
                                                outForces, section);
                    benchmark::DoNotOptimize(value);
                }
            }
        }
    }
}

// Args is deduced from both the function's signature and the trailing values, so the two must
// agree exactly in type.
template <class... Args>
void registerPair(const char* name, void (*run)(benchmark::State&, bool, Args...), Args... args) {
    // The plain walks take seconds: a few single runs give their median.
    benchmark::RegisterBenchmark((std::string(name) + "/plain").c_str(), run, true, args...)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3);
    // No iteration count is fixed here: the library chooses one long enough to time the quicker
    // search.
    benchmark::RegisterBenchmark((std::string(name) + "/fast").c_str(), run, false, args...)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(10);
}

// The initializer runs during static initialization, so the pairs are registered before the
// library's main looks for benchmarks to run.
const bool kRegistered = [] {
    registerPair("search0/long-deck", floorSearches);
    registerPair("search1/long-deck", girderSearches);
    registerPair("search2/long-deck", supportBeamWalks, false);
    registerPair("search2/girders-on-piles", supportBeamWalks, true);
    return true;
}();

} // namespace
