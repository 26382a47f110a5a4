// One frame of the longest level with both runners on the track and every element ahead of them still
// in play: the real level scene with its rig, the level instance with its laid track and lane copies.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {
namespace {

// The catalogue entry of the longest track (36 elements, with the rival).
constexpr int kLongestLevelEntry = 11;

void RunFrameLongestLevel(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    World world;
    world.content().SetRoot(LUMETTE_CONTENT_DIR);
    SaveDataManager saves(std::nullopt);  // in memory only
    saves.save_data.fake_current_level_index = kLongestLevelEntry;
    if (!world.scenes().LoadSceneNow("level_0")) {
        state.SkipWithError("no level scene");
        return;
    }
    for (int i = 0; i < 120 && !LevelInstanceManager::instance; ++i) world.StepFrames(1);
    auto* manager = GamePlayManager::instance.get();
    if (!LevelInstanceManager::instance || !manager || !BotControllerWidget::instance) {
        state.SkipWithError("the level did not come up with both runners");
        return;
    }
    manager->ActuallStartGamePlay();
    world.System<InputSystem>().BeginTouch(0, Vec2(540, 600));
    world.StepFrames(30);
    bench::BudgetClock clock;
    for (auto _ : state) world.Step(1.0f / 60.0f);
    clock.Report(state);
    state.counters["level_elements"] = static_cast<double>(
        LevelInstanceManager::instance->main_layout_widget->RAW_choiceMetaDataWidgets.size());
}
// 600 frames are 10 s of a run of about 36 s: the runners are still short of the finish.
BENCHMARK(RunFrameLongestLevel)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace lumette
