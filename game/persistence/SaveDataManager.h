#pragma once
// Holds the live save record and moves it to and from "game_data.dat" in the persistent data folder.
// A plain class: created once by the global systems and published in saveDataManager.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Storage.h"
#include "game/persistence/SaveCipherSettings.h"
#include "game/persistence/SaveData.h"

namespace lumette {

// Raw 256 x 256 RGB pixels, rows from the bottom row up.
struct RawImage {
    static constexpr int kSize = 256;
    static constexpr size_t kBytes = kSize * kSize * 3;
    std::vector<uint8_t> pixels;
};

class SaveDataManager {
public:
    static SaveDataManager* saveDataManager;
    static constexpr const char* SAVE_GAME_DATA_FILE_NAME = "game_data.dat";
    static constexpr const char* SAVE_GAME_DATA_DEBUG_FILE_NAME = "game_data.json";
    static constexpr const char* SAVE_COMPETITION_GAME_DATA_FILE_NAME = "competition_game_data.dat";

    // Without valid cipher settings the record still works in memory, but nothing is read or written.
    explicit SaveDataManager(std::optional<SaveCipherSettings> settings);
    ~SaveDataManager();
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;

    SaveData save_data;

    enum class LoadSource { new_record, save_file, backup_file };
    // Builds save_data: the stored record, else the previous good copy, else a new record. A file that
    // cannot be read is kept aside under a new name before anything can write over it.
    LoadSource loadGame();
    // Builds the record's bytes and hands them to storage, which writes them atomically off the frame
    // (the previous file stays); false (logged) when nothing could be queued. A write that fails later
    // is logged when storage reports it, and lastSave() tells; storage keeps trying those bytes (1 s,
    // doubling up to 30 s) until a write succeeds or the next save brings newer ones. A full disk or a
    // folder that cannot be written loses nothing that the app still holds when room returns.
    bool saveGame();
    // Waits until the queued saves are on disk; false when the newest one could not be written.
    bool flushSaves();
    // At the end of the app (the destructor calls it): waits for the saves on their way and, when progress
    // is held only in memory after a failed save, tries once more at once with the newest record (the
    // app's end tries the other waiting writes: Storage::RetryWaitingNow). True when the file holds it.
    bool keepBeforeExit();
    // The newest finished write of the save file, if any since the data folder was set.
    std::optional<WriteOutcome> lastSave() const;

    // Saves that could not be written since start-up, and whether the record now holds progress that no
    // file keeps (the newest save failed or is still on its way).
    int failedSaves() const { return failed_saves_; }
    bool progressUnsaved() const { return unsaved_; }
    // Damaged or rejected save files kept aside at most; the oldest is dropped for a new one.
    static constexpr int kKeptCopiesMax = 10;

    static std::string generateHash(const std::string& save_state_string);

    // Queues the picture's write like a save (tried again the same way when it fails); false (logged) for
    // a bad picture or file name.
    bool SaveImage(const RawImage& texture, const std::string& file_name);
    std::optional<RawImage> LoadImage(const std::string& file_name);

    bool canSave() const { return settings_.has_value(); }

private:
    // The record of one file, or nothing (logged) when it cannot be read.
    // rejected: the file was read but some of its values were not taken as they were.
    std::optional<SaveData> ReadRecord(const std::string& file_name, bool* rejected);
    // Moves an unreadable file aside (or, with copy, keeps a copy of a read one) as NAME.damaged-N.
    bool KeepAside(const std::string& file_name, bool copy = false);
    bool SaveFailed(const std::string& why);
    void SaveWritten(const WriteOutcome& outcome);

    std::optional<SaveCipherSettings> settings_;
    std::vector<std::string> unkept_;  // damaged files that could not be moved aside yet
    int failed_saves_ = 0;
    bool unsaved_ = false;
    bool failed_ = false;  // a save failed since the last one that was written
    uint64_t latest_ticket_ = 0;
    // Storage reports a write when it is done, perhaps after this manager is gone: it asks this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lumette
