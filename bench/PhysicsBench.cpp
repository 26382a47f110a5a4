// Trigger detection of one physics step on a full track: two runners against 500 track triggers.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/Engine.h"

namespace lumette {
namespace {

GameObject* MakeRunner(World& world, const std::string& tag, float x) {
    GameObject* root = world.CreateGameObject(tag);
    root->tag = tag;
    root->transform().localPosition = Vec3(x, 0, 0);
    root->AddComponent<Rigidbody>()->isKinematic = true;
    auto* capsule = world.CreateGameObject("Body", root)->AddComponent<CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    capsule->center = Vec3(0, 0.9f, 0);
    return root;
}

void TriggerStepTwoRunners500Triggers(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    World world;
    constexpr int kTriggers = 500;
    constexpr float kSpacing = 2.5f;
    for (int i = 0; i < kTriggers; ++i) {
        // Gate pairs and pick-ups across both lanes, as a laid-out track with its bot copy has them.
        GameObject* element = world.CreateGameObject("Element " + std::to_string(i));
        element->transform().localPosition =
            Vec3(i % 2 ? -3.0f : 0.0f, 1, static_cast<float>(i / 2) * kSpacing);
        auto* box = element->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec3(1.2f, 2, 0.1f);
    }
    GameObject* runners[2] = {MakeRunner(world, "Player", 0), MakeRunner(world, "Bot", -3)};
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    world.Step(1.0f / 60.0f);
    const float trackLength = kTriggers / 2 * kSpacing;
    float z = 0;
    bench::BudgetClock clock;
    for (auto _ : state) {
        z += 30 * 0.02f;  // a fast run: 30 units per second
        if (z > trackLength) {
            z = 0;
            for (auto* r : runners)
                r->GetComponent<Rigidbody>()->Teleport(Vec3(r->transform().position().x, 0, 0));
        }
        for (auto* r : runners) r->transform().localPosition.z = z;
        physics.FixedStep();
    }
    clock.Report(state);
}
BENCHMARK(TriggerStepTwoRunners500Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumette
