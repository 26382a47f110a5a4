#pragma once
// Shared by every benchmark: the frame budget and the counters bench/run prints.
#include <benchmark/benchmark.h>

namespace lumette::bench {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// budget_ratio: CPU time per iteration over one 60 fps frame (16.67 ms). Call after the timing loop.
inline void ReportBudget(benchmark::State& state) {
    state.counters["budget_ratio"] = benchmark::Counter(
        kFrameBudgetSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace lumette::bench
