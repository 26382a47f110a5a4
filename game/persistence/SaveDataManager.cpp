#include "game/persistence/SaveDataManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Storage.h"
#include "game/persistence/Rijndael.h"
#include "game/persistence/SaveFile.h"

namespace lumette {

SaveDataManager* SaveDataManager::saveDataManager = nullptr;

SaveDataManager::SaveDataManager(std::optional<SaveCipherSettings> settings)
    : settings_(std::move(settings)) {
    if (settings_ && !settings_->Valid()) settings_.reset();
    saveDataManager = this;
}

SaveDataManager::~SaveDataManager() {
    flushSaves();
    if (saveDataManager == this) saveDataManager = nullptr;
}

std::optional<SaveData> SaveDataManager::ReadRecord(const std::string& file_name) {
    auto bytes = Storage::Read(file_name);
    if (!bytes) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: the file cannot be read", file_name));
        return std::nullopt;
    }
    auto text = save_file::Decode(*bytes, *settings_);
    if (!text) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: the file does not decrypt", file_name));
        return std::nullopt;
    }
    SaveData record;
    std::string why;
    if (!save_file::FromJsonText(*text, record, &why)) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: {1}", file_name, why));
        return std::nullopt;
    }
    return record;
}

bool SaveDataManager::KeepAside(const std::string& file_name) {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = fmt("{0}.damaged-{1}", file_name, n);
        if (Storage::Exists(aside)) continue;
        std::string error;
        if (Storage::Rename(file_name, aside, &error)) {
            Log::Warning(fmt("Kept the unreadable save file {0} as {1}", file_name, aside));
            return true;
        }
        Log::Error(fmt("Could not keep the unreadable save file {0} aside: {1}", file_name, error));
        return false;
    }
    Log::Error(fmt("Could not keep the unreadable save file {0} aside: too many kept files", file_name));
    return false;
}

SaveDataManager::LoadSource SaveDataManager::loadGame() {
    save_data = SaveData();
    if (!settings_) {
        Log::Error(
            "loadGame: no valid save cipher settings; playing on a new record, the save file is untouched");
        return LoadSource::new_record;
    }
    const std::string main = SAVE_GAME_DATA_FILE_NAME;
    const std::string backup = Storage::BackupName(main);
    if (Storage::Exists(main)) {
        if (auto record = ReadRecord(main)) {
            save_data = *record;
            Log::Info(Storage::DataDir() + "/" + main);
            return LoadSource::save_file;
        }
        if (!KeepAside(main)) unkept_.push_back(main);
    } else {
        Log::Info("<<NO .DAT SAVE DATA>>");
    }
    if (Storage::Exists(backup)) {
        if (auto record = ReadRecord(backup)) {
            save_data = *record;
            Log::Warning(fmt("Loaded the previous good save {0}", Storage::DataDir() + "/" + backup));
            return LoadSource::backup_file;
        }
        if (!KeepAside(backup)) unkept_.push_back(backup);
    }
    return LoadSource::new_record;
}

bool SaveDataManager::saveGame() {
    Log::Info("<<SaveGame called>>");
    if (!settings_) {
        Log::Error("saveGame: not saved: no valid save cipher settings");
        return false;
    }
    // An unreadable file still in place would become the backup and push out the good copy.
    std::erase_if(unkept_,
                  [&](const std::string& name) { return !Storage::Exists(name) || KeepAside(name); });
    if (!unkept_.empty()) {
        Log::Error(
            fmt("saveGame: not saved: the unreadable file {0} could not be kept aside", unkept_.front()));
        return false;
    }
    Random& random = Random::Global();
    save_data.save_id = fmt("{0}-{1}", random.Value(), random.Value());
    save_data.hash_of_contents.clear();
    save_data.scriptable_test_data_string =
        save_data.test_meta.empty() ? std::string() : Json(save_data.test_meta).dump();
    std::string text = save_file::ToJsonText(save_data);
    auto bytes = save_file::Encode(text, *settings_);
    if (!bytes) {
        Log::Error("saveGame: not saved: the record could not be encrypted");
        return false;
    }
    // The frame only builds the bytes; storage writes them off the frame, the newest of a burst once.
    Storage::WriteLater(SAVE_GAME_DATA_FILE_NAME, std::move(*bytes), [](const WriteOutcome& outcome) {
        if (!outcome.ok) Log::Error(fmt("saveGame: not saved: {0}", outcome.error));
    });
    save_data.hash_of_contents = generateHash(text);
    return true;
}

bool SaveDataManager::flushSaves() {
    Storage::Flush();
    auto last = lastSave();
    return !last || last->ok;
}

std::optional<WriteOutcome> SaveDataManager::lastSave() const {
    return Storage::LastWrite(SAVE_GAME_DATA_FILE_NAME);
}

std::string SaveDataManager::generateHash(const std::string& save_state_string) {
    return Sha256Hex(save_state_string);
}

bool SaveDataManager::SaveImage(const RawImage& texture, const std::string& file_name) {
    Log::Info("<<SaveImage called>>");
    if (texture.pixels.size() != RawImage::kBytes) {
        Log::Error(fmt("SaveImage {0}: expected {1} bytes of pixels, found {2}", file_name, RawImage::kBytes,
                       texture.pixels.size()));
        return false;
    }
    std::string bytes(reinterpret_cast<const char*>(texture.pixels.data()), texture.pixels.size());
    return Storage::WriteLater(file_name, std::move(bytes), [file_name](const WriteOutcome& outcome) {
               if (!outcome.ok) Log::Error(fmt("SaveImage {0}: {1}", file_name, outcome.error));
           }) != 0;
}

std::optional<RawImage> SaveDataManager::LoadImage(const std::string& file_name) {
    if (!Storage::Exists(file_name)) {
        Log::Info("<<NO .DAT SAVE DATA>>");
        return std::nullopt;
    }
    auto bytes = Storage::Read(file_name);
    if (!bytes || bytes->size() != RawImage::kBytes) {
        Log::Error(fmt("LoadImage {0}: expected {1} bytes, found {2}", file_name, RawImage::kBytes,
                       bytes ? bytes->size() : 0));
        return std::nullopt;
    }
    RawImage image;
    image.pixels.assign(bytes->begin(), bytes->end());
    return image;
}

}  // namespace lumette
