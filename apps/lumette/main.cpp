// lumette: the game in a window. Loads content/, starts at "_index" (or --scene) and plays.
//   lumette [--content DIR] [--data-dir DIR] [--scene NAME] [--seed S] [--size WxH]
//   lumette --screenshot FILE [--frames N] [--size WxH] [--scene NAME] [--data-dir DIR]
//                              offscreen, writes a PNG after N frames (270: past the loading curtain), on a
//                              save of its own unless a folder is named
//   lumette --record FILE      records the play from the start to FILE (written when the window closes)
//   lumette --replay FILE      plays a recording back in the window and says whether it went as recorded
//   lumette --developer        turns the developer switch on (F1 then opens the control panel)
// Shortcuts: F1 panel, P pause, . one frame while paused, F12 screenshot, R restart level, N next level
// (the last two, and the panel, with the developer switch on; Ctrl+Shift+D turns it on and off).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "apps/common/CommandLine.h"
#include "apps/common/PlaySession.h"
#include "engine/Engine.h"
#include "engine/services/VideoPlaceholder.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperGesture.h"
#include "game/devtools/DeveloperPanel.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopApp.h"

using namespace lumette;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: lumette [--content DIR] [--data-dir DIR] [--scene NAME] [--seed S] [--size WxH]\n"
                 "       lumette --screenshot FILE [--frames N] [--size WxH] [--scene NAME]\n"
                 "       lumette [--record FILE | --replay FILE] [--developer]\n");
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
        "  A picture of the game without a display: build/native/apps/lumette --screenshot shot.png\n",
        why.c_str());
}

// A recording's file: the one named at start, else a new numbered one in the working folder.
std::string RecordingPath(const std::string& named) {
    if (!named.empty()) return named;
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        std::string path = fmt("lumette-recording-{0}.replay", n);
        if (!std::filesystem::exists(path, ec)) return path;
    }
    return "lumette-recording.replay";
}

void Shortcuts(desktop::DesktopApp& app, World& world) {
    app.SetShortcutHandler([&world](desktop::Shortcut s) {
        if (s == desktop::Shortcut::developer_switch) {
            developer::SetSwitch(!developer::SwitchedOn());
            if (!developer::SwitchedOn()) DeveloperPanel::Of(world).Close();
            return;
        }
        if (!developer::SwitchedOn()) return;
        switch (s) {
            case desktop::Shortcut::panel:
                DeveloperPanel::Of(world).Toggle();
                break;
            case desktop::Shortcut::restart_level:
                developer::RestartLevel(world);
                break;
            case desktop::Shortcut::next_level:
                developer::NextLevel(world);
                break;
            default:
                break;
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentDir = LUMETTE_CONTENT_DIR;
    std::string dataDir;
    std::string scene = "_index";
    std::string screenshot;
    // Past the loading curtain (it lifts at about three seconds): the default picture shows the game.
    int frames = 270;
    int width = 0, height = 0;
    unsigned long long seed = 0;
    bool seeded = false;
    std::string record, replayFile;
    bool recordAtStart = false, developerOn = false;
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
        else if (a == "--record") {
            record = args.Value();
            recordAtStart = true;
        } else if (a == "--replay")
            replayFile = args.Value();
        else if (a == "--developer")
            developerOn = true;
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

    std::optional<Replay> replay;
    std::unique_ptr<FreshFolder> replayFolder;
    if (!replayFile.empty()) {
        auto text = ReadWholeFile(replayFile);
        std::string why = "cannot be read";
        if (text) replay = ReadReplay(*text, why);
        if (!replay) {
            std::fprintf(stderr, "lumette: %s: %s\n", replayFile.c_str(), why.c_str());
            return 2;
        }
        // A recording plays on its own copy of the save it started from, never on the player's.
        replayFolder = std::make_unique<FreshFolder>("lumette-replay");
        Storage::SetDataDir(replayFolder->path.string());
        if (!WriteReplayFiles(*replay, why)) {
            std::fprintf(stderr, "lumette: %s: %s\n", replayFile.c_str(), why.c_str());
            return 1;
        }
        seed = replay->seed;
        seeded = true;
        scene = replay->scene;
        // The window takes the recorded screen's size, so that the recorded touches land where they did.
        width = replay->width;
        height = replay->height;
    }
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

    // A picture is taken on a save of its own unless a folder is named: it never plays on the player's.
    std::unique_ptr<FreshFolder> shotFolder;
    if (shooting && dataDir.empty()) {
        shotFolder = std::make_unique<FreshFolder>("lumette-screenshot");
        dataDir = shotFolder->path.string();
    }
    if (dataDir.empty()) dataDir = desktop::UserDataFolder();
    if (dataDir.empty()) dataDir = "lumette-data";  // last resort: beside the working folder
    if (!replay) Storage::SetDataDir(dataDir);
    if (shooting) {
        World world;
        world.content().SetRoot(contentDir);
        if (seeded) Random::Global().Seed(seed);
        Storage::SetDataDir(dataDir);
        if (!world.scenes().LoadSceneNow(scene)) {
            std::fprintf(stderr, "lumette: scene \"%s\" could not be loaded from %s (see the log above)\n",
                         scene.c_str(), contentDir.c_str());
            return 1;
        }
        if (width == 0) {
            width = 720;
            height = 1280;
        }
        return app.Screenshot(world, screenshot, frames, width, height) ? 0 : 1;
    }

    // Each pass is one play; the panel's Record starts a new one from the save as it is, so that the
    // recording holds the whole play from its first frame.
    int verdict = 0;
    for (bool again = true; again;) {
        again = false;
        World world;
        world.content().SetRoot(contentDir);
        if (recordAtStart && !seeded) seed = static_cast<unsigned long long>(std::time(nullptr));
        if (seeded || recordAtStart) Random::Global().Seed(seed);
        // The video stand-in is on screen in the window from the first frame, in a recording too.
        VideoPlaceholder::Install(world);
        PlayFacts facts(world);
        auto digest = [&facts] { return facts.Digest(); };
        auto& recorder = world.System<PlayRecorder>();
        auto& player = world.System<PlayReplayer>();
        if (replay) {
            player.Start(*replay, digest);
            app.SetFixedFrame(kRecordedFrame);
            app.SetScreenFromWindow(false);
            app.SetStopWhen([&player] { return player.finished(); });
        } else if (recordAtStart) {
            recorder.Start(seed, digest);
            app.SetFixedFrame(kRecordedFrame);
            Log::Info("Recording the play from its start");
        }
        auto keepRecording = [&](Replay made) {
            made.scene = scene;
            std::string path = RecordingPath(record);
            record.clear();
            app.SetFixedFrame(0);
            if (WriteWholeFile(path, WriteReplay(made)))
                std::printf("lumette: the play was recorded to %s (%d frames)\n", path.c_str(), made.frames);
            else
                std::fprintf(stderr, "lumette: the recording could not be written to %s\n", path.c_str());
        };
        auto finishRecording = [&] {
            if (recorder.recording()) keepRecording(recorder.Stop(facts.Facts()));
        };
        auto& panel = DeveloperPanel::Of(world);
        panel.frameStats = [&app] {
            return fmt("{0} ms, {1} draw calls", static_cast<int>(app.frameMilliseconds() + 0.5),
                       app.renderer().stats().drawCalls);
        };
        panel.recording = [&recorder] { return recorder.recording(); };
        panel.toggleRecording = [&] {
            if (recorder.recording()) {
                // At the frame's end: the recording holds whole frames, its facts those of its last one.
                recorder.StopAtFrameEnd([&facts] { return facts.Facts(); },
                                        [&](Replay made) { keepRecording(std::move(made)); });
            } else if (!replay) {
                recordAtStart = again = true;
                seeded = false;
                app.Quit();
            }
        };
        if (!world.scenes().LoadSceneNow(scene)) {
            std::fprintf(stderr, "lumette: scene \"%s\" could not be loaded from %s (see the log above)\n",
                         scene.c_str(), contentDir.c_str());
            return 1;
        }
        if (developerOn && !developer::SetSwitch(true))
            std::fprintf(stderr, "lumette: the developer switch could not be turned on (no save record)\n");
        Shortcuts(app, world);
        // In a replay too: the corner gesture and the panel's buttons are touches, replayed as recorded.
        DeveloperGesture::Install(world);
        recordAtStart = false;
        app.Run(world);
        finishRecording();
        if (replay)
            verdict = ReplayVerdict(player, facts.Facts(), world.content(), replayFile, stdout, stderr);
        app.SetShortcutHandler(nullptr);
    }
    return verdict;
}
