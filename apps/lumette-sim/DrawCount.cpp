/*
 * Counts the renderer's draw calls while a world plays and turns the counts into a JSON report.
 * Start opens a GL context and hands the shared State to a world system, whose EndFrame draws the
 * finished frame offscreen and files its count under the level's name and phase. Write reduces
 * those counts to medians and maxima; EndFrame calls it when the level changes, and the counter's
 * owner can call it too. In a build that cannot draw, Start returns false and no frame is counted.
 */
#include "apps/lumette-sim/DrawCount.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "engine/Engine.h"

#ifdef LUMETTE_SIM_CAN_DRAW
#include "game/levels/LevelInstanceManager.h"
#include "game/runners/GamePlayManager.h"
#include "platform/desktop/GlWindow.h"
#include "render/WorldRenderer.h"
#include "render/gl/GlTexture.h"
#endif

namespace lumette::sim {

namespace {

// drawCalls holds one count per drawn frame, in play order. The other fields all describe the
// single frame with the highest count, so they are set together.
struct Series {
    std::vector<int> drawCalls;
    int most = 0, mostFrame = 0, mostMeshes = 0, mostCameras = 0, mostInPictures = 0, mostInterface = 0;
};

}  // namespace

struct DrawCounter::State {
    std::map<std::string, Series> series;  // "level/phase"
    int frames = 0;
    // Written again as each level ends, so a long run that is cut short still leaves what it counted.
    std::string path, level;
    const DrawCounter* owner = nullptr;
#ifdef LUMETTE_SIM_CAN_DRAW
    // Members are destroyed from last to first, so the target and the renderer go before the
    // window that opened their GL context.
    desktop::GlWindow window;
    render::WorldRenderer renderer;
    render::GlRenderTarget target;
    int width = 0, height = 0;
    int every = 1;
#endif
};

#ifdef LUMETTE_SIM_CAN_DRAW
namespace {

// Draws each frame once the world has finished it.
class DrawEveryFrame final : public WorldSystem {
public:
    explicit DrawEveryFrame(World& world) : world_(world) {}
    DrawCounter::State* state = nullptr;
    int Order() const override { return 1 << 20; }  // after every other system's frame end
    void EndFrame() override {
        if (!state) return;
        DrawCounter::State& s = *state;
        // Counted before the early returns below, so mostFrame is a number among the world's
        // frames since Start, not among the drawn ones.
        ++s.frames;
        auto* level = LevelInstanceManager::instance.get();
        if (!level) return;
        if (level->gameObject()->name != s.level) {
            // The name is still empty at the first level, so nothing is written then. The frame at
            // hand belongs to the new level and is not yet in this report.
            if (!s.level.empty() && !s.path.empty()) s.owner->Write(s.path, false);
            s.level = level->gameObject()->name;
        }
        // With every at 3, frames 3, 6 and 9 are drawn; a level change is still noticed on the
        // frames between.
        if (s.frames % s.every != 0) return;
        s.target.Bind();
        s.renderer.Draw(world_, s.width, s.height);
        // Nothing presents this picture, and a present is what makes the driver finish a frame: without
        // this, the software driver kept every frame's commands and buffers (2 GB within two levels).
        glFinish();
        const auto& stats = s.renderer.stats();
        auto* gm = GamePlayManager::instance.get();
        const bool running = gm && gm->run_started();
        Series& series = s.series[level->gameObject()->name + (running ? "/run" : "/screens")];
        series.drawCalls.push_back(stats.drawCalls);
        // Only a strictly higher count replaces the maximum, so of several equal peaks the first
        // is kept.
        if (stats.drawCalls > series.most) {
            series.most = stats.drawCalls;
            series.mostFrame = s.frames;
            series.mostMeshes = stats.meshInstances;
            series.mostCameras = stats.cameras;
            series.mostInPictures = stats.targetDrawCalls;
            series.mostInterface = stats.uiDrawCalls;
        }
    }

private:
    World& world_;
};

}  // namespace
#endif

DrawCounter::DrawCounter() : state_(std::make_unique<State>()) {}
// Defaulted here because the header only declares State, and unique_ptr needs the complete type to
// delete it.
DrawCounter::~DrawCounter() = default;

bool DrawCounter::Start(World& world, int width, int height, const std::string& path, int every) {
#ifdef LUMETTE_SIM_CAN_DRAW
    State& s = *state_;
    s.path = path;
    s.owner = this;
    if (!s.window.Open(desktop::OffscreenContextOptions())) {
        std::fprintf(stderr, "lumette-sim: no GL ES 3 context to count draw calls: %s\n",
                     s.window.error().c_str());
        return false;
    }
    if (!s.renderer.Init(render::FindFontFolder("")) || !s.target.Create(width, height, 0)) {
        std::fprintf(stderr, "lumette-sim: the renderer could not start\n");
        return false;
    }
    s.width = width;
    s.height = height;
    // EndFrame takes the frame number modulo this, so zero or less becomes 1, which draws each
    // frame.
    s.every = std::max(1, every);
    // Set only once everything above has worked, since EndFrame draws as soon as it finds a state.
    // The system keeps a plain pointer, so this counter must outlive the world's last step.
    world.System<DrawEveryFrame>().state = &s;
    return true;
#else
    (void)world;
    (void)width;
    (void)height;
    (void)path;
    (void)every;
    std::fprintf(stderr, "lumette-sim: this build has no renderer (SDL2 and GL ES 3 were not found)\n");
    return false;
#endif
}

bool DrawCounter::Write(const std::string& path, bool report) const {
    Json all = Json::object();
    int worst = 0;
    std::vector<int> every;
    for (const auto& [key, series] : state_->series) {
        std::vector<int> sorted = series.drawCalls;
        std::sort(sorted.begin(), sorted.end());
        // For an even count this is the upper of the two middle values: of 3, 5, 8 and 9 it takes
        // index 2, which is 8.
        const int median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        Json entry;
        entry["frames"] = static_cast<int>(sorted.size());
        entry["median"] = median;
        entry["max"] = series.most;
        entry["max_frame"] = series.mostFrame;
        entry["max_meshes"] = series.mostMeshes;
        entry["max_cameras"] = series.mostCameras;
        entry["max_in_pictures"] = series.mostInPictures;
        entry["max_interface"] = series.mostInterface;
        all[key] = entry;
        worst = std::max(worst, series.most);
        // The counts themselves are pooled, so the overall median weighs each drawn frame equally,
        // however short its level was.
        every.insert(every.end(), sorted.begin(), sorted.end());
        if (report)
            std::fprintf(stderr,
                         "draw calls %-40s median %3d  max %3d (frame %d: %d in pictures, %d interface)\n",
                         key.c_str(), median, series.most, series.mostFrame, series.mostInPictures,
                         series.mostInterface);
    }
    std::sort(every.begin(), every.end());
    Json summary;
    summary["frames"] = static_cast<int>(every.size());
    summary["median"] = every.empty() ? 0 : every[every.size() / 2];
    summary["max"] = worst;
    // This key cannot clash with a series, as theirs end in /run or /screens.
    all["all"] = summary;
    if (report)
        std::fprintf(stderr, "draw calls over %zu drawn frames: median %d, max %d\n", every.size(),
                     every.empty() ? 0 : every[every.size() / 2], worst);
    std::ofstream file(path, std::ios::binary);
    file << all.dump(2) << "\n";
    return static_cast<bool>(file);
}

}  // namespace lumette::sim
