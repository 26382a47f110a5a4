// The run frame on the longest level and on copies of it with 2x and 4x the track elements (the track
// and its path repeated end to end), to show that a frame's cost follows what is near the runners, not
// the level's length. vs_baseline is each size's frame time over the 1x level's in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Budget.h"
#include "RunLevel.h"

namespace lumette {
namespace {

namespace fs = std::filesystem;

double g_baselineSeconds = 0;

// The level's scene with its track's elements and its path repeated times over, end to end; the
// finish stays last.
bool WriteScaled(const fs::path& sceneFile, int times) {
    std::ifstream in(sceneFile);
    Json scene = Json::parse(in, nullptr, false);
    if (scene.is_discarded() || !scene.contains("objects") || scene["objects"].empty()) return false;
    Json& root = scene["objects"][0];
    Json* path = nullptr;
    Json* track = nullptr;
    for (Json& child : root["children"]) {
        if (child.value("name", "") == "Path") path = &child;
        if (child.value("name", "") == "Track") track = &child;
    }
    if (!path || !track) return false;
    Json& points = (*path)["components"][0]["points"];
    const Json original = points;
    const float length =
        original.back()["position"][2].get<float>() - original.front()["position"][2].get<float>();
    for (int k = 1; k < times; ++k)
        for (size_t i = 1; i < original.size(); ++i) {
            Json p = original[i];
            p["position"][2] = p["position"][2].get<float>() + length * static_cast<float>(k);
            points.push_back(p);
        }
    Json& elements = (*track)["children"];
    Json finish = elements.back();
    elements.erase(elements.size() - 1);
    const Json once = elements;
    for (int k = 1; k < times; ++k)
        for (Json e : once) {
            e["name"] = e.value("name", "E") + "_" + std::to_string(k);
            elements.push_back(e);
        }
    elements.push_back(finish);
    std::ofstream(sceneFile) << scene.dump();
    return true;
}

void RunFrameScaled(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    std::string level;
    {
        bench::RunLevel probe(LUMETTE_CONTENT_DIR, "probe");
        if (!probe.error().empty()) {
            state.SkipWithError(probe.error().c_str());
            return;
        }
        level = LevelInstanceManager::instance->gameObject()->name;
    }
    const fs::path copy = fs::temp_directory_path() / ("lumette-scale-bench-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::copy(LUMETTE_CONTENT_DIR, copy, fs::copy_options::recursive, ec);
    if (ec || !WriteScaled(copy / "scenes" / (level + ".json"), times)) {
        state.SkipWithError("the scaled level could not be written");
        fs::remove_all(copy, ec);
        return;
    }
    {
        bench::RunLevel run(copy.string(), "scale");
        if (!run.error().empty()) {
            state.SkipWithError(run.error().c_str());
        } else {
            bench::BudgetClock clock;
            for (auto _ : state) run.Frame();
            clock.Report(state);
            const double seconds = clock.SecondsPerIteration(state);
            if (times == 1) g_baselineSeconds = seconds;
            if (g_baselineSeconds > 0) state.counters["vs_baseline"] = seconds / g_baselineSeconds;
            state.counters["level_elements"] = run.elements();
        }
    }
    fs::remove_all(copy, ec);
}
// The 1x size runs first: it is the others' baseline.
BENCHMARK(RunFrameScaled)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace lumette
