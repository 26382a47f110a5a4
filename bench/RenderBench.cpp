// The renderer's CPU time for one frame of the longest level at 720 x 1280, offscreen, and its draw calls.
// Only the renderer's own work is timed (building and submitting the frame); the world's step and the
// GPU's work (glFinish after each frame) are outside the clock. vs_baseline compares with drawing an
// empty world (the sky alone) in the same run. The level is the generated instance with the longest track.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Budget.h"
#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/spline/Spline.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/LayoutWidget.h"
#include "platform/desktop/GlWindow.h"
#include "render/WorldRenderer.h"
#include "render/gl/GlTexture.h"

namespace lumette {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

double TimedDraw(render::WorldRenderer& renderer, World& world) {
    auto start = std::chrono::steady_clock::now();
    renderer.Draw(world, kWidth, kHeight);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    glFinish();
    return spent.count();
}

// The level instance whose track runs farthest, by its spline's length.
std::string LongestLevel() {
    namespace fs = std::filesystem;
    std::string best;
    double longest = -1;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(LUMETTE_CONTENT_DIR) / "scenes", ec)) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("lvl_", 0) != 0) continue;
        World probe;
        probe.content().SetRoot(LUMETTE_CONTENT_DIR);
        if (!probe.scenes().LoadSceneNow(name)) continue;
        for (const Spline* spline : probe.FindObjectsOfType<Spline>()) {
            if (spline->CalculateLength() > longest) {
                longest = spline->CalculateLength();
                best = name;
            }
        }
    }
    return best;
}

void RenderLongestLevel(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    desktop::GlWindow window;
    desktop::WindowOptions options;
    options.width = options.height = 64;
    options.hidden = true;
    options.vsync = false;
    if (!window.Open(options)) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    render::WorldRenderer renderer;
    render::GlRenderTarget target;
    if (!renderer.Init(render::FindFontFolder("")) || !target.Create(kWidth, kHeight)) {
        state.SkipWithError("the renderer could not start");
        return;
    }
    target.Bind();

    // The baseline: an empty world, the sky alone.
    World empty;
    RenderWorld::Of(empty).SetScreenSize(Vec2(kWidth, kHeight));
    double baseline = 0;
    constexpr int kBaselineFrames = 60;
    for (int i = 0; i < kBaselineFrames; ++i) baseline += TimedDraw(renderer, empty);
    baseline /= kBaselineFrames;

    const std::string level = LongestLevel();
    World world;
    world.content().SetRoot(LUMETTE_CONTENT_DIR);
    RenderWorld::Of(world).SetScreenSize(Vec2(kWidth, kHeight));
    // The level's own scene (its track and scenery) under the run rig the level scenes share.
    if (level.empty() || !world.scenes().LoadSceneNow(level) ||
        !world.content().InstantiateTemplate("run_rig") || !world.FindObjectOfType<LayoutWidget>()) {
        state.SkipWithError("no run content");
        return;
    }
    state.SetLabel(level);
    world.Step(1.0f / 60.0f);
    if (auto* gm = GamePlayManager::instance.get()) gm->ActuallStartGamePlay();
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) runner->StartMoving();
    world.StepFrames(30);
    TimedDraw(renderer, world);  // first uploads of every mesh

    double spent = 0;
    long drawCalls = 0, meshes = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        spent += TimedDraw(renderer, world);
        drawCalls += renderer.stats().drawCalls;
        meshes += renderer.stats().meshInstances;
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = frames > 0 ? spent / frames : 0;
    state.counters["budget_ratio"] = perFrame / bench::kFrameBudgetSeconds;
    state.counters["vs_baseline"] = baseline > 0 ? perFrame / baseline : 0;
    state.counters["draw_calls"] = frames > 0 ? static_cast<double>(drawCalls) / frames : 0;
    state.counters["meshes"] = frames > 0 ? static_cast<double>(meshes) / frames : 0;
}
BENCHMARK(RenderLongestLevel)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace lumette
