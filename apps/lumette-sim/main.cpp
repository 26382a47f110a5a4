// lumette-sim: the game without a window. Loads content/, starts at "_index" and steps frames.
//   lumette-sim [--content DIR] [--data-dir DIR] [--frames N] [--seed S]
//   lumette-sim --check-content [--content DIR]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessLoop.h"

using namespace lumette;

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: lumette-sim [--content DIR] [--data-dir DIR] [--frames N] [--seed S]\n"
                 "       lumette-sim --check-content [--content DIR]\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::string contentDir = LUMETTE_CONTENT_DIR;
    std::string dataDir = "lumette-data";
    int frames = 60 * 30;
    unsigned long long seed = 12345;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--content") contentDir = value();
        else if (a == "--data-dir") dataDir = value();
        else if (a == "--frames") frames = std::atoi(value().c_str());
        else if (a == "--seed") seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--check-content") check = true;
        else {
            Usage();
            return 2;
        }
    }

    Log::SetEchoLevel(LogLevel::Warning);
    World world;
    world.content().SetRoot(contentDir);
    if (check) {
        Log::SetEchoLevel(LogLevel::Error);
        auto errors = world.content().CheckAll();
        if (!errors.empty()) {
            std::fprintf(stderr, "content check failed (%zu errors); first: %s\n", errors.size(), errors[0].c_str());
            return 1;
        }
        std::printf("content check passed\n");
        return 0;
    }
    Random::Global().Seed(seed);
    Storage::SetDataDir(dataDir);
    if (!world.scenes().LoadSceneNow("_index")) return 1;
    HeadlessLoop::Run(world, frames);
    return 0;
}
