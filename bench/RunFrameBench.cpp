// One frame of the longest generated level with both runners on the track and every element active.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/Engine.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/LayoutWidget.h"

namespace lumette {
namespace {

void RunFrameLongestLevel(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    World world;
    world.content().SetRoot(LUMETTE_CONTENT_DIR);
    // Every generated track has 35 elements; the last one stands for the longest.
    GameObject* run = world.content().InstantiateTemplate("run_12");
    if (!run || !world.FindObjectOfType<LayoutWidget>()) {
        state.SkipWithError("no run content");
        return;
    }
    world.Step(1.0f / 60.0f);
    if (auto* gm = GamePlayManager::instance.get()) gm->ActuallStartGamePlay();
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) runner->StartMoving();
    world.StepFrames(30);
    bench::BudgetClock clock;
    for (auto _ : state) world.Step(1.0f / 60.0f);
    clock.Report(state);
}
BENCHMARK(RunFrameLongestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumette
