// Feeds arbitrary bytes to the content loader as a scene file, loads it and steps a frame. Bad content
// must only ever produce loader errors: never a crash, a leak or undefined behaviour.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/Engine.h"

namespace lumette {
namespace {

// One field of every kind the loader reads, so the fuzzer can reach each conversion.
class FuzzProbe : public Component {
    LUMETTE_COMPONENT(FuzzProbe)
public:
    int count = 0;
    float amount = 0;
    bool flag = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    std::vector<int> steps;
    Template spawn;
    Ref<GameObject> target;
    Ref<FuzzProbe> peer;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("amount", amount);
        v("flag", flag);
        v("label", label);
        v("offset", offset);
        v("turn", turn);
        v("tint", tint);
        v("steps", steps);
        v("spawn", spawn);
        v("target", target);
        v("peer", peer);
    }
    void Update() override {
        if (target) target->name += "";
        if (peer) peer->count += 1;
    }
};
LUMETTE_REGISTER_COMPONENT(FuzzProbe);

// A private content folder: the scene under test, plus the game's own templates and data assets so that
// scenes can name them.
std::filesystem::path ContentRoot() {
    namespace fs = std::filesystem;
    static fs::path root = [] {
        fs::path dir = fs::temp_directory_path() / ("lumette-scene-fuzz-" + std::to_string(getpid()));
        fs::create_directories(dir / "scenes");
        std::error_code ec;
        for (const char* sub : {"templates", "data"}) {
            fs::path shipped = fs::path(LUMETTE_CONTENT_DIR) / sub;
            if (fs::exists(shipped) && !fs::exists(dir / sub))
                fs::create_directory_symlink(shipped, dir / sub, ec);
        }
        std::ofstream(dir / "build.json") << R"({"scenes": ["scenes/fuzz"]})";
        return dir;
    }();
    return root;
}

}  // namespace
}  // namespace lumette

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumette;
    static const bool quiet = [] {
        Log::SetEchoLevel(LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const auto root = ContentRoot();
    {
        std::ofstream out(root / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    World world;
    world.content().SetRoot(root.string());
    world.scenes().LoadSceneNow("fuzz");
    world.Step(1.0f / 60.0f);
    return 0;
}
