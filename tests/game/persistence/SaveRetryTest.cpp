// A save that cannot be written (the disk is full, the folder cannot be written) must not lose the
// session's progress: the record stays in memory, is tried again with growing waits, and reaches the file
// once writing works again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/MemoryFolder.h"
#include "game/persistence/SaveDataManager.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class SaveRetry : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        settings = SaveCipherSettings::Load(world().content());
        ASSERT_TRUE(settings.has_value());
    }
    std::optional<SaveCipherSettings> settings;
};

TEST_F(SaveRetry, ProgressIsKeptInMemoryAndWrittenOnceWritingWorksAgain) {
    namespace fs = std::filesystem;
    const fs::path folder = Storage::DataDir();
    struct Case {
        const char* name;
        std::function<void()> block, unblock;
        std::shared_ptr<MemoryFolder> memory;  // the folder in memory in the disk's place, if any
    };
    auto memory = std::make_shared<MemoryFolder>();
    const std::vector<Case> cases = {
        {"full disk",
         [] { Storage::SetWriteFaultHook([](const std::string& stage) { return stage != "temp-written"; }); },
         [] { Storage::SetWriteFaultHook({}); }, nullptr},
        // The folder's place is taken by a file: nothing can be created in it, as in a read-only folder.
        {"folder that cannot be written",
         [&] {
             Storage::Flush();
             fs::rename(folder, folder.string() + ".away");
             std::ofstream(folder) << "not a folder";
         },
         [&] {
             fs::remove(folder);
             fs::rename(folder.string() + ".away", folder);
         },
         nullptr},
        // The same through the storage seam, failing as the disk does: no space left, then a folder
        // mounted read-only.
        {"no space left on the device", [&] { memory->SetCapacity(memory->BytesUsed() + 100); },
         [&] { memory->SetCapacity(SIZE_MAX); }, memory},
        {"read-only folder", [&] { memory->SetReadOnly(true); }, [&] { memory->SetReadOnly(false); }, memory},
    };
    int coins = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Storage::SetBackend(c.memory);
        SaveDataManager manager(settings);
        manager.loadGame();
        manager.save_data.coin_count = ++coins;
        ASSERT_TRUE(manager.saveGame());
        ASSERT_TRUE(manager.flushSaves());
        const int kept = coins;

        Storage::Pump(0);  // the frame's real time, from which the waits count
        c.block();
        manager.save_data.coin_count = ++coins;
        manager.saveGame();
        EXPECT_FALSE(manager.flushSaves());
        EXPECT_TRUE(manager.progressUnsaved());
        EXPECT_EQ(manager.failedSaves(), 1);
        EXPECT_EQ(manager.save_data.coin_count, coins);  // still in memory

        // Storage tries again: nothing before the first wait is over; the next try fails while writing
        // still fails, and doubles the wait.
        Storage::Pump(0.5);
        manager.flushSaves();
        EXPECT_EQ(manager.failedSaves(), 1);
        Storage::Pump(1.0);
        manager.flushSaves();
        EXPECT_EQ(manager.failedSaves(), 2);

        c.unblock();
        {
            SaveDataManager reader(settings);
            reader.loadGame();
            EXPECT_EQ(reader.save_data.coin_count, kept);  // the file still holds the last good save
        }
        Storage::Pump(2.0);
        manager.flushSaves();
        EXPECT_TRUE(manager.progressUnsaved());
        Storage::Pump(3.0);
        EXPECT_TRUE(manager.flushSaves());
        EXPECT_FALSE(manager.progressUnsaved());
        EXPECT_EQ(manager.failedSaves(), 2);

        SaveDataManager reader(settings);
        reader.loadGame();
        EXPECT_EQ(reader.save_data.coin_count, coins);
    }
    Storage::SetBackend(nullptr);
}

TEST_F(SaveRetry, AtTheEndTheProgressHeldInMemoryIsTriedOnceMoreAtOnce) {
    auto memory = std::make_shared<MemoryFolder>();
    Storage::SetBackend(memory);
    {
        SaveDataManager manager(settings);
        manager.loadGame();
        memory->SetReadOnly(true);
        manager.save_data.coin_count = 901;
        manager.saveGame();
        EXPECT_FALSE(manager.flushSaves());
        // Still read-only at the end: the app says the progress could not be kept.
        EXPECT_FALSE(manager.keepBeforeExit());
        EXPECT_EQ(manager.failedSaves(), 2);
        // Room again just before the end, long before the next try was due: the last try keeps it.
        memory->SetReadOnly(false);
        manager.save_data.coin_count = 902;
    }
    SaveDataManager reader(settings);
    reader.loadGame();
    EXPECT_EQ(reader.save_data.coin_count, 902);
    Storage::SetBackend(nullptr);
}

TEST_F(SaveRetry, APictureThatCannotBeWrittenWaitsForRoomAndOnlyItsNewestBytesLand) {
    auto memory = std::make_shared<MemoryFolder>();
    Storage::SetBackend(memory);
    SaveDataManager manager(settings);
    manager.loadGame();
    const RawImage first{std::vector<uint8_t>(RawImage::kBytes, 1)};
    const RawImage second{std::vector<uint8_t>(RawImage::kBytes, 2)};
    auto pixels = [&](const std::string& name) {
        auto image = manager.LoadImage(name);
        return image ? image->pixels : std::vector<uint8_t>{};
    };
    Storage::Pump(0);

    memory->SetReadOnly(true);
    ASSERT_TRUE(manager.SaveImage(first, "picture_1.dat"));
    EXPECT_FALSE(Storage::Flush());
    EXPECT_EQ(Storage::WritesWaiting(), 1u);
    memory->SetReadOnly(false);
    Storage::Pump(0.9);  // its wait is not over yet
    EXPECT_FALSE(Storage::Exists("picture_1.dat"));
    Storage::Pump(1.0);
    EXPECT_TRUE(Storage::Flush());
    EXPECT_EQ(pixels("picture_1.dat"), first.pixels);
    EXPECT_EQ(Storage::WritesWaiting(), 0u);

    // A newer picture for the file takes the place of the bytes that wait: the old one never lands later.
    memory->SetReadOnly(true);
    manager.SaveImage(first, "picture_2.dat");
    Storage::Flush();
    memory->SetReadOnly(false);
    manager.SaveImage(second, "picture_2.dat");
    Storage::Flush();
    EXPECT_EQ(Storage::WritesWaiting(), 0u);
    Storage::Pump(100);
    Storage::Flush();
    EXPECT_EQ(pixels("picture_2.dat"), second.pixels);

    // At the end (or when the app goes to the background) a picture still waiting is tried at once.
    memory->SetReadOnly(true);
    manager.SaveImage(first, "picture_3.dat");
    Storage::Flush();
    memory->SetReadOnly(false);
    Storage::RetryWaitingNow();
    EXPECT_TRUE(Storage::Flush());
    EXPECT_EQ(pixels("picture_3.dat"), first.pixels);
    Storage::SetBackend(nullptr);
}

}  // namespace
}  // namespace lumette
