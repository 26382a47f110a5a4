#include "game/persistence/SaveDataManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Storage.h"
#include "game/persistence/Rijndael.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveLimits.h"

namespace lumette {

SaveDataManager* SaveDataManager::saveDataManager = nullptr;

SaveDataManager::SaveDataManager(std::optional<SaveCipherSettings> settings)
    : settings_(std::move(settings)) {
    if (settings_ && !settings_->Valid()) settings_.reset();
    saveDataManager = this;
}

SaveDataManager::~SaveDataManager() {
    keepBeforeExit();
    if (saveDataManager == this) saveDataManager = nullptr;
}

std::optional<SaveData> SaveDataManager::ReadRecord(const std::string& file_name, bool* rejected) {
    auto bytes = Storage::Read(file_name);
    if (!bytes) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: the file cannot be read", file_name));
        return std::nullopt;
    }
    if (bytes->size() > save_limits::kFileMax) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: {1} bytes, more than a save can hold ({2})", file_name,
                       bytes->size(), save_limits::kFileMax));
        return std::nullopt;
    }
    auto text = save_file::Decode(*bytes, *settings_);
    if (!text) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: the file does not decrypt", file_name));
        return std::nullopt;
    }
    SaveData record;
    std::string why;
    std::vector<std::string> problems;
    if (!save_file::FromJsonText(*text, record, &why, &problems)) {
        Log::Error(fmt("<<SAVE DATA UNREADABLE>> {0}: {1}", file_name, why));
        return std::nullopt;
    }
    *rejected = !problems.empty();
    if (*rejected)
        Log::Error(
            fmt("<<SAVE DATA PARTLY READ>> {0}: {1} values not taken as stored", file_name, problems.size()));
    return record;
}

namespace {
// Numbers of kept copies are looked for up to here; beyond it the kept ones are numbered afresh.
constexpr int kKeptNumberMax = 1000;
std::string KeptName(const std::string& file_name, int n) {
    return fmt("{0}.damaged-{1}", file_name, n);
}

// The numbers of the kept copies of file_name, lowest first, from one read of the folder.
std::vector<int> KeptNumbers(const std::string& file_name) {
    const std::string prefix = file_name + ".damaged-";
    std::vector<int> kept;
    for (const std::string& name : Storage::FileNames()) {
        if (!name.starts_with(prefix)) continue;
        std::string_view digits = std::string_view(name).substr(prefix.size());
        // Only names KeptName gives: 1 to the highest number, no sign, no leading zero.
        if (digits.empty() || digits.size() > 4 || digits[0] == '0') continue;
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        int n = std::stoi(std::string(digits));
        if (n <= kKeptNumberMax) kept.push_back(n);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}
}  // namespace

bool SaveDataManager::KeepAside(const std::string& file_name, bool copy) {
    std::vector<int> kept = KeptNumbers(file_name);
    // The newest copies tell most about what went wrong lately: the oldest make room.
    while (static_cast<int>(kept.size()) >= kKeptCopiesMax) {
        Storage::Remove(KeptName(file_name, kept.front()));
        Log::Warning(fmt("Dropped the oldest kept save file {0}", KeptName(file_name, kept.front())));
        kept.erase(kept.begin());
    }
    int next = kept.empty() ? 1 : kept.back() + 1;
    if (next > kKeptNumberMax) {
        for (size_t i = 0; i < kept.size(); ++i)
            Storage::Rename(KeptName(file_name, kept[i]), KeptName(file_name, static_cast<int>(i) + 1));
        next = static_cast<int>(kept.size()) + 1;
    }
    std::string aside = KeptName(file_name, next);
    std::string error;
    bool done = false;
    if (copy) {
        auto bytes = Storage::Read(file_name);
        done = bytes && Storage::WriteAtomic(aside, *bytes, &error);
    } else {
        done = Storage::Rename(file_name, aside, &error);
    }
    if (done) {
        Log::Warning(
            fmt(copy ? "Kept a copy of the save file {0} as {1}" : "Kept the unreadable save file {0} as {1}",
                file_name, aside));
        return true;
    }
    Log::Error(fmt("Could not keep the save file {0} aside: {1}", file_name, error));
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
    bool rejected = false;
    if (Storage::Exists(main)) {
        if (auto record = ReadRecord(main, &rejected)) {
            save_data = *record;
            // What the record could not take stays in the kept copy; the next save writes the bounded record.
            if (rejected) KeepAside(main, true);
            Log::Info(Storage::DataDir() + "/" + main);
            return LoadSource::save_file;
        }
        if (!KeepAside(main)) unkept_.push_back(main);
    } else {
        Log::Info("<<NO .DAT SAVE DATA>>");
    }
    if (Storage::Exists(backup)) {
        if (auto record = ReadRecord(backup, &rejected)) {
            save_data = *record;
            if (rejected) KeepAside(backup, true);
            Log::Warning(fmt("Loaded the previous good save {0}", Storage::DataDir() + "/" + backup));
            return LoadSource::backup_file;
        }
        if (!KeepAside(backup)) unkept_.push_back(backup);
    }
    return LoadSource::new_record;
}

bool SaveDataManager::SaveFailed(const std::string& why) {
    Log::Error("saveGame: not saved: " + why);
    ++failed_saves_;
    unsaved_ = true;
    failed_ = true;
    return false;
}

void SaveDataManager::SaveWritten(const WriteOutcome& outcome) {
    // An older write that failed is outdone by a newer one still on its way; only the newest counts.
    const bool newest = outcome.ticket >= latest_ticket_;
    if (!outcome.ok) {
        SaveFailed(outcome.error);
        if (newest)
            Log::Info(
                fmt("saveGame: the progress is kept in memory; trying again in {0} s", outcome.retryIn));
        return;
    }
    if (!newest) return;
    if (failed_) Log::Info("saveGame: the progress is saved again");
    unsaved_ = false;
    failed_ = false;
}

bool SaveDataManager::saveGame() {
    Log::Info("<<SaveGame called>>");
    if (!settings_) return SaveFailed("no valid save cipher settings");
    // An unreadable file still in place would become the backup and push out the good copy; the record
    // in memory is worth more than its damaged bytes, so the save goes on even when it cannot be moved.
    std::erase_if(unkept_,
                  [&](const std::string& name) { return !Storage::Exists(name) || KeepAside(name); });
    for (const std::string& name : unkept_)
        Log::Error(
            fmt("saveGame: the unreadable file {0} could not be kept aside and may be replaced", name));
    unkept_.clear();
    Random& random = Random::Global();
    // Drawn one statement at a time: the order a call's arguments are evaluated in is the compiler's
    // choice, and a seeded play must write the same save from every build (a replay checks its hash).
    // The second draw comes first, as the recorded plays have it.
    const float firstDraw = random.Value();
    const float secondDraw = random.Value();
    save_data.save_id = fmt("{0}-{1}", secondDraw, firstDraw);
    save_data.hash_of_contents.clear();
    save_data.scriptable_test_data_string =
        save_data.test_meta.empty() ? std::string() : Json(save_data.test_meta).dump();
    std::string text = save_file::ToJsonText(save_data);
    auto bytes = save_file::Encode(text, *settings_);
    if (!bytes) return SaveFailed("the record could not be encrypted");
    // The frame only builds the bytes; storage writes them off the frame, the newest of a burst once.
    // Until storage says this write is done the progress lives only in memory.
    unsaved_ = true;
    latest_ticket_ =
        Storage::WriteLater(SAVE_GAME_DATA_FILE_NAME, std::move(*bytes),
                            [this, alive = std::weak_ptr<bool>(alive_)](const WriteOutcome& outcome) {
                                if (!alive.expired()) SaveWritten(outcome);
                            });
    if (latest_ticket_ == 0) return SaveFailed("storage refused the write");
    save_data.hash_of_contents = generateHash(text);
    return true;
}

bool SaveDataManager::flushSaves() {
    Storage::Flush();
    auto last = lastSave();
    return !last || last->ok;
}

bool SaveDataManager::keepBeforeExit() {
    flushSaves();
    // The wait before the next try does not matter any more: whatever only memory holds is tried once
    // more now, as the last chance the app has to keep it (the newest record, not the bytes that failed).
    if (unsaved_ && settings_) {
        Log::Info("saveGame: one last try to keep the progress before the end");
        saveGame();
        flushSaves();
    }
    if (unsaved_ && settings_)
        Log::Error(
            "saveGame: the progress since the last good save could not be kept (the file holds the "
            "last good one)");
    return !unsaved_;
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
