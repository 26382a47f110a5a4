// One frame of a level with both runners on the track and every element ahead of them still in play,
// steered from side to side, each coin's save written for real: the real level scene with its rig, the
// level instance with its laid track and lane copies.
#include <benchmark/benchmark.h>

#include <string>

#include "Budget.h"
#include "RunLevel.h"

namespace lumette {
namespace {

// The frames of a level (the longest track when level is empty), against the frame budget.
void RunFrames(benchmark::State& state, const std::string& tag, const std::string& level) {
    bench::RunLevel run(LUMETTE_CONTENT_DIR, tag, level);
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    bench::BudgetClock clock;
    for (auto _ : state) run.Frame();
    clock.Report(state);
    state.counters["level_elements"] = run.elements();
}

void RunFrameLongestLevel(benchmark::State& state) {
    RunFrames(state, "frame", "");
}
// 600 frames are 10 s of a run of about 36 s: the runners are still short of the finish.
BENCHMARK(RunFrameLongestLevel)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The track with the most elements among the hazard and station levels: bombs, scissors, a saw blade, a
// moving barrier, patterns of coins, a pressure button and a turntable, in both lanes.
void RunFrameBusiestHazardLevel(benchmark::State& state) {
    RunFrames(state, "busiest", "lvl_snip_salon");
}
BENCHMARK(RunFrameBusiestHazardLevel)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace lumette
