#pragma once
// Shared by every benchmark: the frame budget and the counters bench/run prints.
#include <benchmark/benchmark.h>

#include <chrono>

namespace lumette::bench {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Times the benchmark loop and reports budget_ratio: wall time per iteration over one 60 fps frame
// (16.67 ms). Start it just before the loop and Report right after it.
class BudgetClock {
public:
    BudgetClock() : start_(std::chrono::steady_clock::now()) {}
    // Seconds per iteration since the clock started.
    double SecondsPerIteration(const benchmark::State& state) const {
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
        return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0.0;
    }
    void Report(benchmark::State& state) const {
        state.counters["budget_ratio"] = SecondsPerIteration(state) / kFrameBudgetSeconds;
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace lumette::bench
