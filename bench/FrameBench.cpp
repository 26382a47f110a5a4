// One frame of a world full of live objects: the per-object cost of the frame loop itself.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/Engine.h"

namespace lumette {
namespace {

class Drifter : public Component {
    LUMETTE_COMPONENT(Drifter)
public:
    float speed = 1;
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }
    void Update() override {
        auto& t = transform();
        t.localPosition.x += speed * Time::deltaTime();
    }
};

void WorldStepWithActiveObjects(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        world.CreateGameObject("Drifter " + std::to_string(i))->AddComponent<Drifter>();
    world.Step(1.0f / 60.0f);  // Awake and Start are not part of a steady frame
    bench::BudgetClock clock;
    for (auto _ : state) world.Step(1.0f / 60.0f);
    clock.Report(state);
}
BENCHMARK(WorldStepWithActiveObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumette
