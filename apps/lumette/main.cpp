// lumette: the game in a window. Loads content/, starts at "_index" (or --scene) and plays.
//   lumette [--content DIR] [--data-dir DIR] [--scene NAME] [--seed S] [--size WxH]
//   lumette --screenshot FILE [--frames N] [--size WxH] [--scene NAME]   (offscreen, writes a PNG)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "apps/common/CommandLine.h"
#include "engine/Engine.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopApp.h"

using namespace lumette;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: lumette [--content DIR] [--data-dir DIR] [--scene NAME] [--seed S] [--size WxH]\n"
                 "       lumette --screenshot FILE [--frames N] [--size WxH] [--scene NAME]\n");
}

bool ParseSize(const std::string& text, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X')) return false;
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = a;
    h = b;
    return true;
}

void NoDisplay(const std::string& why) {
    std::fprintf(
        stderr,
        "lumette: no display is available here (%s).\n"
        "  Play in a browser instead: bash tools/serve-web.sh, then open http://127.0.0.1:8080/\n"
        "  or watch it play itself without a window: build/native/apps/lumette-sim --autoplay --levels 3\n"
        "  A picture of the game without a display: lumette --screenshot shot.png --frames 120\n",
        why.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentDir = LUMETTE_CONTENT_DIR;
    std::string dataDir;
    std::string scene = "_index";
    std::string screenshot;
    int frames = 120;
    int width = 0, height = 0;
    unsigned long long seed = 0;
    bool seeded = false;
    for (CommandLine args(argc, argv, Usage); args.Next();) {
        const std::string& a = args.flag();
        if (a == "--content")
            contentDir = args.Value();
        else if (a == "--data-dir")
            dataDir = args.Value();
        else if (a == "--scene")
            scene = args.Value();
        else if (a == "--screenshot")
            screenshot = args.Value();
        else if (a == "--frames")
            frames = args.IntValue();
        else if (a == "--seed") {
            seed = args.U64Value();
            seeded = true;
        } else if (a == "--size") {
            if (!ParseSize(args.Value(), width, height)) {
                std::fprintf(stderr, "lumette: --size takes WIDTHxHEIGHT, for example 720x1280\n");
                return 2;
            }
        } else {
            Usage();
            return 2;
        }
    }
    if (frames < 1) frames = 1;

    const bool shooting = !screenshot.empty();
    // A screenshot never needs a display; draw offscreen unless the caller chose a driver.
    if (shooting) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    Log::SetEchoLevel(LogLevel::Warning);
    desktop::WindowOptions options;
    options.width = shooting ? 64 : width;
    options.height = shooting ? 64 : height;
    options.hidden = shooting;
    options.vsync = !shooting;
    desktop::DesktopApp app;
    if (!app.Open(options, shooting ? "" : contentDir + "/sounds")) {
        NoDisplay(app.error());
        return 1;
    }

    World world;
    world.content().SetRoot(contentDir);
    if (seeded) Random::Global().Seed(seed);
    if (dataDir.empty()) dataDir = desktop::UserDataFolder();
    if (dataDir.empty()) dataDir = "lumette-data";  // last resort: beside the working folder
    Storage::SetDataDir(dataDir);
    if (!world.scenes().LoadSceneNow(scene)) {
        std::fprintf(stderr, "lumette: scene \"%s\" could not be loaded from %s (see the log above)\n",
                     scene.c_str(), contentDir.c_str());
        return 1;
    }
    if (shooting) {
        if (width == 0) {
            width = 720;
            height = 1280;
        }
        return app.Screenshot(world, screenshot, frames, width, height) ? 0 : 1;
    }
    app.Run(world);
    return 0;
}
