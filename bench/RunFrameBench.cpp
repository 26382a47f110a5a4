// One frame of the longest level with both runners on the track and every element ahead of them still
// in play, steered from side to side, each coin's save written for real: the real level scene with its
// rig, the level instance with its laid track and lane copies.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "RunLevel.h"

namespace lumette {
namespace {

void RunFrameLongestLevel(benchmark::State& state) {
    bench::RunLevel run(LUMETTE_CONTENT_DIR, "frame");
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    bench::BudgetClock clock;
    for (auto _ : state) run.Frame();
    clock.Report(state);
    state.counters["level_elements"] = run.elements();
}
// 600 frames are 10 s of a run of about 36 s: the runners are still short of the finish.
BENCHMARK(RunFrameLongestLevel)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace lumette
