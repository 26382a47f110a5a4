// Feeds arbitrary bytes to the save loader, both as cipher text and, encrypted with the game's key, as the
// JSON text itself. A damaged or hostile file must only ever give a logged record within the save's
// limits that writes back and reads again whole: never a crash, a leak, undefined behaviour, a counter
// out of range or a file lost without a kept copy.
//
// Every input is decoded and bounded in memory, which keeps the rate high. One input in kManagerShare
// (chosen by its bytes, so a run repeats) also goes the whole way the game goes: through the save
// manager, from a data folder held in memory in the disk's place (the storage seam), with the file's
// encrypted JSON text as the previous good copy so an unreadable file falls back to it, then saved and
// loaded again. That way costs far more (it looks for kept copies and writes), so it is sampled.
#include <cstddef>
#include <cstdint>
#include <functional>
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
constexpr size_t kManagerShare = 32;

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

void RequireBounded(const SaveData& r) {
    using save_limits::kCounterMax;
    for (int counter : {r.coin_count, r.star_count, r.chest_keys_count, r.fake_current_level_index,
                        r.current_level_index, r.personal_progress_overall_level})
        Require(counter >= 0 && counter <= kCounterMax);
    Require(r.player_name.size() <= save_limits::kTextMax);
    Require(r.save_id.size() <= save_limits::kTextMax);
    Require(r.requested_meta_scenarios.size() <= save_limits::kListMax);
    Require(r.mountCollectionDatas.size() <= save_limits::kListMax);
}

// What a level win and a purchase do with the loaded counters.
void Play(SaveData& r) {
    r.IncrementCoinCount(r.coin_count);
    r.IncrementCoinCount(-r.coin_count);
    r.IncrementChestKeysCount(r.chest_keys_count);
    r.fake_current_level_index = math::SaturatingAdd(r.fake_current_level_index, 1);
    r.storeSaveData.GetActiveItemID(ItemCategoryID::dance);
}

void DecodeOnce(const Setup& s, const std::string& bytes) {
    if (bytes.size() > save_limits::kFileMax) return;
    auto text = save_file::Decode(bytes, s.settings);
    if (!text) return;
    SaveData r;
    std::string why;
    std::vector<std::string> rejected;
    if (!save_file::FromJsonText(*text, r, &why, &rejected)) return;
    RequireBounded(r);
    Play(r);
    // What is written back reads again, nothing in it rejected.
    SaveData again;
    rejected.clear();
    Require(save_file::FromJsonText(save_file::ToJsonText(r), again, &why, &rejected));
    Require(rejected.empty());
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
    RequireBounded(r);
    Play(r);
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
    DecodeOnce(setup, input);
    if (wrapped) DecodeOnce(setup, *wrapped);
    if (std::hash<std::string>{}(input) % kManagerShare == 0) {
        LoadOnce(setup, input, wrapped ? &*wrapped : nullptr);
        if (wrapped) LoadOnce(setup, *wrapped, nullptr);
    }
    return 0;
}
