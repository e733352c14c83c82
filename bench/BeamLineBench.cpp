// The girder-support member-force walk: every 5 mm of every beam model, every
// load of a train. The engines run it inside exhaustive searches, so it must
// stay allocation-free and cheap per section.
#include "engine/superstructure/BeamLine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMaxLoads = 64;

void BM_SupportBeamMaxForce(benchmark::State& state)
{
    const int loadCount = static_cast<int>(state.range(0));
    const int method = static_cast<int>(state.range(1));
    // Four piles 3 m apart with 1.2 m overhangs.
    const double elements[] = {1.2, 3.0, 3.0, 3.0, 1.2};
    double values[kMaxLoads];
    double positions[kMaxLoads];
    for (int k = 0; k < loadCount; ++k) {
        values[k] = 1.0 + 0.1 * k;
        positions[k] = 11.4 * (k + 0.5) / loadCount;
    }
    double outPositions[kMaxLoads], outValues[kMaxLoads], outForces[kMaxLoads];
    for (auto _ : state) {
        for (int effect = 0; effect < 2; ++effect) {
            int element = 0, contributing = 0;
            double section = 0.0;
            benchmark::DoNotOptimize(CalcSupportBeamMaxForce(method, effect, 4, elements, loadCount, values,
                                                             positions, element, contributing, outPositions,
                                                             outValues, outForces, section));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(11.4 / kMemberForceStep) * loadCount);
}

} // namespace

BENCHMARK(BM_SupportBeamMaxForce)->ArgsProduct({{4, 10, 30, 62}, {0, 1}});
