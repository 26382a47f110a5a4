// Sampling a track spline: 10,000 samples (position, rotation, forward, right) along a smooth track.
#include <benchmark/benchmark.h>

#include <cmath>

#include "Budget.h"
#include "engine/Engine.h"

namespace lumette {
namespace {

void SplineSamples10000(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    World world;
    auto* spline = world.CreateGameObject("Track")->AddComponent<Spline>();
    std::vector<Vec3> points;
    for (int i = 0; i < 200; ++i) {
        float z = static_cast<float>(i) * 5;
        points.push_back(Vec3(std::sin(z * 0.02f) * 8, std::sin(z * 0.05f), z));
    }
    spline->SetPointPositions(points);
    spline->Evaluate(0);  // the arc-length table is built once, not per frame
    bench::BudgetClock clock;
    for (auto _ : state) {
        Vec3 sum(0);
        for (int i = 0; i < 10000; ++i) {
            SplineSample s = spline->Evaluate(i / 9999.0);
            sum += s.position + s.right;
        }
        benchmark::DoNotOptimize(sum);
    }
    clock.Report(state);
}
BENCHMARK(SplineSamples10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumette
