#include "apps/lumette-sim/Screenshot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"

#ifdef LUMETTE_SIM_CAN_DRAW
#include "apps/common/PlaySession.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchScript.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperGesture.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/levels/LevelInstanceManager.h"
#include "platform/desktop/DesktopApp.h"
#endif

namespace lumette::sim {

#ifndef LUMETTE_SIM_CAN_DRAW

bool ScreenshotAvailable() {
    return false;
}

int RunScreenshot(const ScreenshotOptions&) {
    std::fprintf(stderr, "lumette-sim: this build has no renderer (SDL2 and GL ES 3 were not found)\n");
    return 1;
}

#else

bool ScreenshotAvailable() {
    return true;
}

int RunScreenshot(const ScreenshotOptions& options) {
    std::vector<TouchStep> steps;
    if (!options.touchScript.empty()) {
        std::ifstream file(options.touchScript, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "lumette-sim: cannot read the touch script %s\n",
                         options.touchScript.c_str());
            return 2;
        }
        std::stringstream text;
        text << file.rdbuf();
        std::vector<std::string> errors;
        steps = ParseTouchScript(text.str(), errors);
        for (const auto& e : errors) std::fprintf(stderr, "%s: %s\n", options.touchScript.c_str(), e.c_str());
        // Every parse error is printed before giving up, and a script with even one of them is not
        // played in part.
        if (!errors.empty()) return 2;
    }

    // Locals are destroyed in reverse order, so the world goes first, then the fresh folder, then
    // the app. Keep this order: the panel's frameStats callback below holds a reference to the
    // app.
    desktop::DesktopApp app;
    if (!app.Open(desktop::OffscreenContextOptions(), "")) {
        std::fprintf(stderr, "lumette-sim: no GL ES 3 context for the screenshot: %s\n", app.error().c_str());
        return 1;
    }

    FreshFolder fresh("lumette-shot");
    World world;
    world.content().SetRoot(options.contentDir);
    // The seed and the save folder are set before the first scene loads, so whatever loading draws
    // at random or reads from the save already uses them.
    Random::Global().Seed(options.seed);
    Storage::SetDataDir(options.dataDir.empty() ? fresh.path.string() : options.dataDir);
    if (!world.scenes().LoadSceneNow("_index")) {
        std::fprintf(stderr, "lumette-sim: the first scene could not be loaded (see the log above)\n");
        return 1;
    }
    app.PrepareOffscreen(world, options.width, options.height);
    // Scripted touches reach the developer panel as a player's would: the corner gesture opens it.
    DeveloperGesture::Install(world);

    // Game time decides (or the unscaled clock, when asked); a game paused for good (time scale 0) still
    // ends after a while of real time.
    constexpr float kFrame = 1.0f / 60.0f;
    auto clock = [&] { return options.unscaledClock ? world.time().unscaledTime : world.time().time; };
    // With 3 seconds asked, the play is cut off once unscaled time passes 33. By the unscaled
    // clock the loop ends at 3 by itself, so this limit matters only for game time.
    const double realLimit = static_cast<double>(options.seconds) + 30.0;
    size_t next = 0;
    int pictures = 0;
    // The first picture is due after one interval, not at time 0. With every 0.5 and seconds 2,
    // pictures fall due at 0.5, 1 and 1.5, and the closing one after the loop is number 4.
    double nextPicture = options.every;
    // For n = 7, "shot%d.png" gives "shot0007.png", "shot.png" gives "shot-0007.png" and "shot"
    // gives "shot0007". Only the first "%d" is replaced.
    auto numbered = [&](int n) {
        std::string path = options.path;
        char number[16];
        std::snprintf(number, sizeof number, "%04d", n);
        if (auto at = path.find("%d"); at != std::string::npos) return path.replace(at, 2, number);
        auto dot = path.rfind(".png");
        return dot == std::string::npos ? path + number : path.insert(dot, std::string("-") + number);
    };
    // Starts true when no panel is wanted, which skips the block below for the whole play.
    bool panelAsked = !options.developer;
    while (clock() < static_cast<double>(options.seconds)) {
        // Tried again on each turn until a level instance exists and the switch is accepted. The
        // flag then keeps Toggle to a single call, as a second one would close the panel again.
        if (!panelAsked && LevelInstanceManager::instance && developer::SetSwitch(true)) {
            panelAsked = true;
            DeveloperPanel::Of(world).frameStats = [&app] {
                return fmt("{0} draw calls", app.renderer().stats().drawCalls);
            };
            DeveloperPanel::Of(world).Toggle();
        }
        if (options.every > 0 && clock() >= nextPicture) {
            // At most one picture is written per turn, so an interval shorter than a frame gives
            // one picture per frame.
            nextPicture += options.every;
            if (!app.WritePicture(world, numbered(++pictures), options.width, options.height)) {
                std::fprintf(stderr, "lumette-sim: a frame could not be written to %s\n",
                             numbered(pictures).c_str());
                return 1;
            }
        }
        if (world.time().unscaledTime > realLimit) {
            std::fprintf(stderr, "lumette-sim: game time stood still; the picture is of the last frame\n");
            break;
        }
        // All touches due by now go in before the step, so several can land in one frame. They are
        // taken in script order: a touch waits for those listed before it, and one timed at or
        // after the end is not sent.
        while (next < steps.size() && static_cast<double>(steps[next].time) <= clock())
            ApplyTouchStep(world.System<InputSystem>(), steps[next++]);
        world.Step(kFrame);
        app.PumpAudio(world);
    }
    const std::string last = options.every > 0 ? numbered(++pictures) : options.path;
    if (!app.WritePicture(world, last, options.width, options.height)) {
        std::fprintf(stderr, "lumette-sim: the screenshot could not be written to %s\n",
                     options.path.c_str());
        return 1;
    }
    const auto& stats = app.renderer().stats();
    std::printf("%s: %dx%d after %.2f s of %s; %d cameras, %d meshes, %d draw calls\n", last.c_str(),
                options.width, options.height, clock(),
                options.unscaledClock ? "the unscaled clock" : "game time", stats.cameras,
                stats.meshInstances, stats.drawCalls);
    return 0;
}

#endif

}  // namespace lumette::sim
