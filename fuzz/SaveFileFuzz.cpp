// Feeds arbitrary bytes to the save loader, both as cipher text and, encrypted with the game's key, as the
// JSON text itself. A damaged or hostile file must only ever give a logged record within the save's
// limits: never a crash, a leak, undefined behaviour or a counter out of range. Everything stays in
// memory (no file is written), so each input costs only the decoding, which keeps thousands of inputs
// a second.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveLimits.h"

namespace lumette {
namespace {

struct Setup {
    SaveCipherSettings settings;
    Setup() {
        Log::SetEchoLevel(LogLevel::Error);
        World world;
        world.content().SetRoot(LUMETTE_CONTENT_DIR);
        settings = *SaveCipherSettings::Load(world.content());
    }
};

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

void LoadOnce(const Setup& s, const std::string& bytes) {
    if (bytes.size() > save_limits::kFileMax) return;
    auto text = save_file::Decode(bytes, s.settings);
    if (!text) return;
    SaveData r;
    std::string why;
    std::vector<std::string> rejected;
    if (!save_file::FromJsonText(*text, r, &why, &rejected)) return;
    using save_limits::kCounterMax;
    for (int counter : {r.coin_count, r.star_count, r.chest_keys_count, r.fake_current_level_index,
                        r.current_level_index, r.personal_progress_overall_level})
        Require(counter >= 0 && counter <= kCounterMax);
    Require(r.player_name.size() <= save_limits::kTextMax);
    Require(r.requested_meta_scenarios.size() <= save_limits::kListMax);
    // What a level win and a purchase do with the loaded counters.
    r.IncrementCoinCount(r.coin_count);
    r.IncrementCoinCount(-r.coin_count);
    r.IncrementChestKeysCount(r.chest_keys_count);
    r.fake_current_level_index = math::SaturatingAdd(r.fake_current_level_index, 1);
    r.storeSaveData.GetActiveItemID(ItemCategoryID::dance);
    // What is written back reads again as a JSON object.
    SaveData again;
    Require(save_file::FromJsonText(save_file::ToJsonText(r), again, &why));
}

}  // namespace
}  // namespace lumette

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumette;
    static Setup setup;
    std::string input(reinterpret_cast<const char*>(data), size);
    LoadOnce(setup, input);
    if (auto wrapped = save_file::Encode(input, setup.settings)) LoadOnce(setup, *wrapped);
    return 0;
}
