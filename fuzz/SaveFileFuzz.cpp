// Feeds arbitrary bytes to the save loader as game_data.dat, both as cipher text and, encrypted with the
// game's key, as the JSON text itself. A damaged file must only ever give a logged fallback record: never
// a crash, a leak or undefined behaviour, and the file is kept aside rather than lost.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"

namespace lumette {
namespace {

struct Setup {
    std::string dir;
    SaveCipherSettings settings;
    Setup() {
        Log::SetEchoLevel(LogLevel::Error);
        dir = (std::filesystem::temp_directory_path() / ("lumette-save-fuzz-" + std::to_string(::getpid())))
                  .string();
        Storage::SetDataDir(dir);
        World world;
        world.content().SetRoot(LUMETTE_CONTENT_DIR);
        settings = *SaveCipherSettings::Load(world.content());
    }
};

void LoadOnce(const Setup& s, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::remove_all(s.dir, ec);
    std::filesystem::create_directories(s.dir, ec);
    if (!Storage::WriteAtomic(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, bytes)) return;
    SaveDataManager manager(s.settings);
    manager.loadGame();
    SaveData& r = manager.save_data;
    r.IncrementCoinCount(r.coin_count);
    r.storeSaveData.GetActiveItemID(ItemCategoryID::dance);
    save_file::ToJsonText(r);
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
