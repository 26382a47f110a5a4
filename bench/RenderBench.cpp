// The renderer's CPU time for one frame of the longest level at 720 x 1280 with 4x anti-aliasing,
// offscreen, and its draw calls: the real level scene with its interface, mid-run, as in the run-frame
// benchmark. Only the renderer's own work is timed (building and submitting the frame); the world's step
// and the GPU's work (glFinish after each frame) are outside the clock. vs_baseline compares with drawing
// an empty world (the sky alone) in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Budget.h"
#include "RunLevel.h"
#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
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

void RenderLongestLevel(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    desktop::GlWindow window;
    if (!window.Open(desktop::OffscreenContextOptions())) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    render::WorldRenderer renderer;
    render::GlRenderTarget target;
    // 4x anti-aliasing, as the game's window asks for.
    if (!renderer.Init(render::FindFontFolder("")) || !target.Create(kWidth, kHeight, 4)) {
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

    // The same run as the run-frame benchmark: the level scene with its interface, the longest level.
    bench::RunLevel run(LUMETTE_CONTENT_DIR, "render");
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    World& world = run.world();
    RenderWorld::Of(world).SetScreenSize(Vec2(kWidth, kHeight));
    state.SetLabel(LevelInstanceManager::instance->gameObject()->name);
    TimedDraw(renderer, world);  // first uploads of every mesh

    double spent = 0;
    long drawCalls = 0, meshes = 0;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        run.Frame();
        spent += TimedDraw(renderer, world);
        drawCalls += renderer.stats().drawCalls;
        mostDrawCalls = std::max(mostDrawCalls, renderer.stats().drawCalls);
        meshes += renderer.stats().meshInstances;
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = frames > 0 ? spent / frames : 0;
    state.counters["budget_ratio"] = perFrame / bench::kFrameBudgetSeconds;
    state.counters["vs_baseline"] = baseline > 0 ? perFrame / baseline : 0;
    state.counters["draw_calls"] = frames > 0 ? static_cast<double>(drawCalls) / frames : 0;
    state.counters["draw_calls_max"] = mostDrawCalls;
    state.counters["meshes"] = frames > 0 ? static_cast<double>(meshes) / frames : 0;
}
BENCHMARK(RenderLongestLevel)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace lumette
