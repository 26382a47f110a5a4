// Feeds arbitrary bytes to the save loader as the game meets them: through the save manager, from a data
// folder held in memory in the disk's place (the storage seam), so each input costs only the decoding
// and thousands run a second. Each input is tried twice: as the bytes of the save file itself (with its
// encrypted JSON text as the previous good copy, so an unreadable file falls back to it), and, encrypted
// with the game's key, as the JSON text of the save file. A damaged or hostile file must only ever give
// a logged record within the save's limits that saves and reads back: never a crash, a leak, undefined
// behaviour, a counter out of range or a file lost without a kept copy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/MemoryFolder.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveLimits.h"

namespace lumette {
namespace {

constexpr const char* kFolder = "fuzz-data";

struct Setup {
    SaveCipherSettings settings;
    std::shared_ptr<MemoryFolder> folder = std::make_shared<MemoryFolder>();
    Setup() {
        Log::SetEchoLevel(LogLevel::Error);
        World world;
        world.content().SetRoot(LUMETTE_CONTENT_DIR);
        settings = *SaveCipherSettings::Load(world.content());
        Storage::SetBackend(folder);
        Storage::SetDataDir(kFolder);
    }
};

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

void Put(Setup& s, const std::string& name, const std::string& bytes) {
    std::string why;
    Require(s.folder->WriteAtomic(kFolder, name, bytes, {}, why));
}

bool Kept(const std::string& file_name) {
    return Storage::Exists(file_name + ".damaged-1");
}

void LoadOnce(Setup& s, const std::string& bytes, const std::string* backup) {
    const std::string main = SaveDataManager::SAVE_GAME_DATA_FILE_NAME;
    s.folder->Clear();
    Put(s, main, bytes);
    if (backup) Put(s, Storage::BackupName(main), *backup);
    SaveDataManager manager(s.settings);
    auto source = manager.loadGame();
    // A file that does not give the record is kept aside, never left to be replaced.
    if (source != SaveDataManager::LoadSource::save_file) Require(Kept(main));
    SaveData& r = manager.save_data;
    using save_limits::kCounterMax;
    for (int counter : {r.coin_count, r.star_count, r.chest_keys_count, r.fake_current_level_index,
                        r.current_level_index, r.personal_progress_overall_level})
        Require(counter >= 0 && counter <= kCounterMax);
    Require(r.player_name.size() <= save_limits::kTextMax);
    Require(r.save_id.size() <= save_limits::kTextMax);
    Require(r.requested_meta_scenarios.size() <= save_limits::kListMax);
    Require(r.mountCollectionDatas.size() <= save_limits::kListMax);
    // What a level win and a purchase do with the loaded counters.
    r.IncrementCoinCount(r.coin_count);
    r.IncrementCoinCount(-r.coin_count);
    r.IncrementChestKeysCount(r.chest_keys_count);
    r.fake_current_level_index = math::SaturatingAdd(r.fake_current_level_index, 1);
    r.storeSaveData.GetActiveItemID(ItemCategoryID::dance);
    // What is written back reads again as the save file, whole: nothing in it is rejected.
    const int coins = r.coin_count;
    Require(manager.saveGame());
    Require(manager.flushSaves());
    auto written = Storage::Read(main);
    Require(written.has_value());
    s.folder->Clear();
    Put(s, main, *written);
    SaveDataManager again(s.settings);
    Require(again.loadGame() == SaveDataManager::LoadSource::save_file);
    Require(!Kept(main));
    Require(again.save_data.coin_count == coins);
}

}  // namespace
}  // namespace lumette

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumette;
    static Setup setup;
    std::string input(reinterpret_cast<const char*>(data), size);
    auto wrapped = save_file::Encode(input, setup.settings);
    LoadOnce(setup, input, wrapped ? &*wrapped : nullptr);
    if (wrapped) LoadOnce(setup, *wrapped, nullptr);
    return 0;
}
