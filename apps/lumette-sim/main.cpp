// lumette-sim: the game without a window. Loads content/, starts at "_index" and steps frames.
//   lumette-sim [--content DIR] [--data-dir DIR] [--frames N] [--seed S]
//   lumette-sim --check-content [--content DIR]
//   lumette-sim --autoplay [--levels N] [--seed S] [--data-dir DIR] [--content DIR] [--no-misses] [--data-set
//   A|B] [--draw-stats FILE [--size WxH] [--draw-every N]]   (draws every frame, or every Nth, offscreen and
//   writes its draw calls per level)
//   lumette-sim --screenshot FILE --seconds T [--touch-script FILE] [--size WxH]   (offscreen, writes a
//   PNG)
//       with --every S, a numbered picture every S seconds of game time (frames for a demo)
//   lumette-sim --scenario FILE [--record REPLAY [--remake COMMAND]]   (a play written as data; Scenario.h)
//   lumette-sim --replay FILE        (plays a recorded play headless and checks it went as recorded)
//   lumette-sim --make-icons [--content DIR]   (renders the icon atlas from the models, offscreen)
// With --data-dir it runs the start-up road on that save folder and, once the loading curtain is lifted,
// prints one JSON line (level scene, level instance, level number, coins) and exits 0.
// --autoplay plays N levels in a row from the save state and prints one JSON line per level.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "apps/common/CommandLine.h"
#include "apps/lumette-sim/Autoplay.h"
#include "apps/lumette-sim/DrawCount.h"
#include "apps/lumette-sim/IconAtlas.h"
#include "apps/lumette-sim/Scenario.h"
#include "apps/lumette-sim/Screenshot.h"
#include "engine/Engine.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "platform/headless/HeadlessLoop.h"

using namespace lumette;

namespace {
void Usage() {
    std::fprintf(
        stderr,
        "usage: lumette-sim [--content DIR] [--data-dir DIR] [--frames N] [--seed S]\n"
        "       lumette-sim --check-content [--content DIR]\n"
        "       lumette-sim --autoplay [--levels N] [--seed S] [--data-dir DIR] [--content DIR] "
        "[--no-misses] [--data-set A|B]\n"
        "                  [--draw-stats FILE [--size WxH] [--draw-every N]]   (the renderer's draw calls "
        "per level)\n"
        "       lumette-sim --screenshot FILE --seconds T [--touch-script FILE] [--size WxH] [--every S]\n"
        "                  [--developer]   (the developer panel open)\n"
        "                  [--clock game|unscaled]   (what T, S and the script's times count)\n"
        "       lumette-sim --scenario FILE [--record REPLAY [--remake COMMAND]]\n"
        "       lumette-sim --replay FILE\n"
        "       lumette-sim --make-icons [--content DIR]\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::string contentDir = LUMETTE_CONTENT_DIR;
    std::string dataDir = "lumette-data";
    bool startUpRun = false;
    int frames = 60 * 30;
    unsigned long long seed = 12345;
    bool check = false;
    bool autoplay = false;
    bool makeIcons = false;
    int levels = 1;
    bool noMisses = false;
    sim::ScreenshotOptions shot;
    std::string dataDirGiven;
    sim::ScenarioOptions scenario;
    std::string replay;
    std::string drawStats;
    int drawEvery = 1;
    for (CommandLine args(argc, argv, Usage); args.Next();) {
        const std::string& a = args.flag();
        if (a == "--content")
            contentDir = args.Value();
        else if (a == "--data-dir") {
            dataDir = dataDirGiven = args.Value();
            startUpRun = true;
        } else if (a == "--frames")
            frames = args.IntValue();
        else if (a == "--seed")
            seed = args.U64Value();
        else if (a == "--check-content")
            check = true;
        else if (a == "--autoplay")
            autoplay = true;
        else if (a == "--make-icons")
            makeIcons = true;
        else if (a == "--levels")
            levels = args.IntValue();
        else if (a == "--data-set") {
            // The other level data set (B) for testing; A is the one every player gets.
            const std::string set = args.Value();
            if (set != "A" && set != "B") {
                std::fprintf(stderr, "lumette-sim: --data-set takes A or B\n");
                return 2;
            }
            if (set == "B") GlobalSystemsManager::tested_ab_group = 0;
        } else if (a == "--no-misses")
            noMisses = true;
        else if (a == "--draw-stats")
            drawStats = args.Value();
        else if (a == "--draw-every")
            drawEvery = std::max(1, std::atoi(args.Value().c_str()));
        else if (a == "--screenshot")
            shot.path = args.Value();
        else if (a == "--seconds")
            shot.seconds = static_cast<float>(std::atof(args.Value().c_str()));
        else if (a == "--scenario")
            scenario.path = args.Value();
        else if (a == "--record")
            scenario.record = args.Value();
        else if (a == "--remake")
            scenario.remake = args.Value();
        else if (a == "--replay")
            replay = args.Value();
        else if (a == "--developer")
            shot.developer = true;
        else if (a == "--clock") {
            const std::string clock = args.Value();
            if (clock != "game" && clock != "unscaled") {
                std::fprintf(stderr, "lumette-sim: --clock takes game or unscaled\n");
                return 2;
            }
            shot.unscaledClock = clock == "unscaled";
        } else if (a == "--every")
            shot.every = static_cast<float>(std::atof(args.Value().c_str()));
        else if (a == "--touch-script")
            shot.touchScript = args.Value();
        else if (a == "--size") {
            if (std::sscanf(args.Value().c_str(), "%dx%d", &shot.width, &shot.height) != 2 ||
                shot.width < 16 || shot.height < 16 || shot.width > 8192 || shot.height > 8192) {
                std::fprintf(stderr, "lumette-sim: --size takes WIDTHxHEIGHT, for example 720x1280\n");
                return 2;
            }
        } else {
            Usage();
            return 2;
        }
    }

    Log::SetEchoLevel(LogLevel::Warning);
    if (makeIcons) {
        sim::IconAtlasOptions icons;
        icons.contentDir = contentDir;
        return sim::MakeIconAtlas(icons);
    }
    if (!scenario.path.empty()) {
        scenario.contentDir = contentDir;
        return sim::RunScenario(scenario, stdout, stderr);
    }
    if (!replay.empty()) return sim::RunReplay(replay, contentDir, stdout, stderr);
    if (!scenario.record.empty()) {
        std::fprintf(stderr, "lumette-sim: --record goes with --scenario\n");
        return 2;
    }
    if (!shot.path.empty()) {
        if (!(shot.seconds >= 0 && shot.seconds <= 3600)) {
            std::fprintf(stderr, "lumette-sim: --seconds takes a game time from 0 to 3600\n");
            return 2;
        }
        shot.contentDir = contentDir;
        shot.dataDir = dataDirGiven;
        shot.seed = seed;
        return sim::RunScreenshot(shot);
    }
    World world;
    world.content().SetRoot(contentDir);
    if (check) {
        Log::SetEchoLevel(LogLevel::Error);
        auto errors = world.content().CheckAll();
        for (std::string& e : SaveCipherSettings::Check(world.content())) errors.push_back(std::move(e));
        if (!errors.empty()) {
            for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            std::fprintf(stderr, "content check failed (%zu errors); first: %s\n", errors.size(),
                         errors[0].c_str());
            return 1;
        }
        std::printf("content check passed\n");
        return 0;
    }
    Random::Global().Seed(seed);
    Storage::SetDataDir(dataDir);
    if (!world.scenes().LoadSceneNow("_index")) return 1;
    if (autoplay) {
        AutoplayOptions options;
        options.levels = levels < 1 ? 1 : levels;
        options.seed = seed;
        if (noMisses) options.missChance = options.carelessChance = options.carelessMissChance = 0;
        if (drawStats.empty()) return RunAutoplay(world, options, stdout, stderr);
        sim::DrawCounter counter;
        if (!counter.Start(world, shot.width, shot.height, drawStats, drawEvery)) return 1;
        const int result = RunAutoplay(world, options, stdout, stderr);
        if (!counter.Write(drawStats)) {
            std::fprintf(stderr, "lumette-sim: the draw counts could not be written to %s\n",
                         drawStats.c_str());
            return 1;
        }
        return result;
    }
    if (!startUpRun) {
        HeadlessLoop::Run(world, frames);
        // What ran, in a line: the frames stepped and where the game stood after them.
        Json line;
        line["frames"] = frames;
        line["scene"] = world.scenes().ActiveSceneName();
        if (auto* level = LevelInstanceManager::instance.get()) line["level_instance"] = level->name();
        std::printf("%s\n", line.dump().c_str());
        return 0;
    }
    auto lifted = [] {
        auto* curtain = LoadingScreenManager::loading_screen_manager.get();
        return curtain && LevelInstanceManager::instance && GlobalSystemsManager::globalSystemsManager &&
               !curtain->loading_screen_is_covering_screen;
    };
    HeadlessLoop::Run(world, frames, lifted);
    if (!lifted()) {
        std::fprintf(stderr, "lumette-sim: the loading curtain was not lifted within %d frames\n", frames);
        return 1;
    }
    Json line;
    line["level_scene"] = world.scenes().ActiveSceneName();
    line["level_instance"] = LevelInstanceManager::instance->name();
    line["level_number"] = LevelInstanceManager::GetLevelNumber();
    line["coin_count"] =
        SaveDataManager::saveDataManager ? SaveDataManager::saveDataManager->save_data.coin_count : 0;
    std::printf("%s\n", line.dump().c_str());
    return 0;
}
