/*
 * Checks how the save record travels between memory and its encrypted file. A record becomes JSON
 * text, is encrypted and written with the previous file kept as a backup; loading goes the other
 * way and falls back to the backup, then to a new record. The tests plant files directly to
 * imitate damage, and use fresh managers to see what really reached storage. Saves are queued, so
 * a test that needs two separate writes, or the result of one, has to flush in between. Photos,
 * the digest, the cipher settings and the change callbacks are covered at the end.
 */
#include <gtest/gtest.h>

#include "game/persistence/Rijndael.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Shares one set of cipher settings between the files the tests make and the managers that read
// them; with different ones the planted files would not decrypt. A fatal failure in SetUp skips
// the test body, so the settings can be dereferenced there unchecked.
class SaveFile : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        settings = SaveCipherSettings::Load(world().content());
        ASSERT_TRUE(settings.has_value());
    }
    std::string Encrypted(const std::string& text) { return *save_file::Encode(text, *settings); }
    // Gives the plain JSON of a default record after an optional change. The default argument is
    // an empty function, and calling that would throw, hence the test before the call.
    std::string RecordText(const std::function<void(SaveData&)>& change = {}) {
        SaveData record;
        if (change) change(record);
        return save_file::ToJsonText(record);
    }
    // Imitates a save from a game that did not know the member yet. It removes top-level members,
    // not nested ones.
    static std::string Without(const std::string& text, const std::string& member) {
        Json j = Json::parse(text);
        j.erase(member);
        return j.dump(4);
    }
    // Writes a file as it would be found on the phone, without the atomic write's backup step.
    void Put(const std::string& name, const std::string& bytes) { WriteFile("data/" + name, bytes); }
    std::optional<SaveCipherSettings> settings;
};

// One row per state the save file can be in, with no backup present, so damage ends in a new
// record. For the bad padding row, the 20 characters spread over two cipher blocks; the first 16
// bytes alone are a whole block that decrypts but ends in 0, where PKCS#7 needs a count from 1 to
// 16.
TEST_F(SaveFile, LoadTable) {
    // A first cipher block that decrypts to 16 chosen bytes ending in 0: no valid PKCS#7 padding.
    std::string badPadding = Encrypted(std::string("0123456789abcde") + '\0' + "tail").substr(0, 16);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no file
        // Empty means that the log is not looked at, not that it must be empty.
        std::string logged;
        SaveDataManager::LoadSource source;
        // The expected values. 100, 0 and -1 are those of a new record, so a row with other
        // numbers proves that something was read from the file.
        int coins, chestKeys, bonusLevel;
    };
    // The 555 coins must not appear in the truncated row. Cutting 5 bytes off leaves an incomplete
    // last block, and the load then gives the default 100 instead of a partly decrypted record.
    std::string full = Encrypted(RecordText([](SaveData& r) { r.coin_count = 555; }));
    const std::vector<Case> cases = {
        {"no file", std::nullopt, "<<NO .DAT SAVE DATA>>", SaveDataManager::LoadSource::new_record, 100, 0,
         -1},
        {"zero bytes", "", "Error: Value cannot be null or empty. (Parameter 'cipherText')",
         SaveDataManager::LoadSource::new_record, 100, 0, -1},
        {"truncated mid-block", full.substr(0, full.size() - 5),
         "Error: The input data is not a complete block.", SaveDataManager::LoadSource::new_record, 100, 0,
         -1},
        {"bad padding", badPadding, "Error: Padding is invalid and cannot be removed.",
         SaveDataManager::LoadSource::new_record, 100, 0, -1},
        {"not JSON", Encrypted("this is { not JSON"),
         "<<SAVE DATA UNREADABLE>> game_data.dat: the text is not JSON",
         SaveDataManager::LoadSource::new_record, 100, 0, -1},
        {"lacks chest_keys_count",
         Encrypted(Without(RecordText([](SaveData& r) {
                               // The three values differ from the defaults. After chest_keys_count
                               // is removed the load gives 7, 0 and 3: the absent member takes its
                               // default and its neighbours keep theirs.
                               r.coin_count = 7;
                               r.chest_keys_count = 4;
                               r.bonus_level_accepted = 3;
                           }),
                           "chest_keys_count")),
         "", SaveDataManager::LoadSource::save_file, 7, 0, 3},
        {"lacks bonus_level_accepted",
         Encrypted(Without(RecordText([](SaveData& r) {
                               // The same with the other member: the 4 keys stay and the bonus
                               // level goes back to -1, not to 0.
                               r.chest_keys_count = 4;
                               r.bonus_level_accepted = 3;
                           }),
                           "bonus_level_accepted")),
         "", SaveDataManager::LoadSource::save_file, 100, 4, -1},
        {"unknown members", Encrypted(R"({"coin_count": 9, "from_a_later_version": {"x": 1}})"), "",
         SaveDataManager::LoadSource::save_file, 9, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left. A backup would turn the expected new record into a
        // recovered one, and an old damaged-1 would shift the number of the new copy.
        Storage::Remove(SaveDataManager::SAVE_GAME_DATA_FILE_NAME);
        Storage::Remove("game_data.dat.bak");
        Storage::Remove("game_data.dat.damaged-1");
        // The row without bytes writes nothing, which differs from the row with an empty text:
        // that one creates a file of zero bytes.
        if (c.bytes) Put(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, *c.bytes);
        log.Clear();
        SaveDataManager manager(settings);
        EXPECT_EQ(manager.loadGame(), c.source);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Texts());
        }
        SaveData& r = manager.save_data;
        EXPECT_EQ(r.coin_count, c.coins);
        EXPECT_EQ(r.chest_keys_count, c.chestKeys);
        EXPECT_EQ(r.bonus_level_accepted, c.bonusLevel);
        // Holds for a new record and also for a file without any store member, so a loaded game
        // has a usable dance in both.
        EXPECT_EQ(r.storeSaveData.GetActiveItemID(ItemCategoryID::dance), ItemID::normal_dance);
        // A damaged file is kept aside, byte for byte, so the next save cannot push out the good copy.
        bool damaged = c.bytes && c.source == SaveDataManager::LoadSource::new_record;
        // The file stays in place just when it existed and could be loaded. A damaged one is
        // moved, not copied, and zero bytes count as damaged too.
        EXPECT_EQ(Storage::Exists(SaveDataManager::SAVE_GAME_DATA_FILE_NAME),
                  !damaged && c.bytes.has_value());
        if (damaged) {
            // Both sides are optional, so for the zero-byte row a missing copy is not mistaken for
            // an empty one.
            EXPECT_EQ(Storage::Read("game_data.dat.damaged-1"), c.bytes);
        }
    }
}

// Sets up a good backup with 321 coins and a main file with 322, then ruins the main file. The
// load must return 321, so the last save is lost but not the whole progress.
TEST_F(SaveFile, DamagedFileFallsBackToThePreviousGoodCopyAndIsNeverOverwritten) {
    {
        SaveDataManager first(settings);
        first.loadGame();
        first.save_data.coin_count = 321;
        ASSERT_TRUE(first.saveGame());
        ASSERT_TRUE(first.flushSaves());  // on disk before the next one, not merged into it
        first.save_data.coin_count = 322;
        ASSERT_TRUE(first.saveGame());  // 321 is now the previous good copy
    }
    // Occupies the first number, so the new copy has to go to damaged-2 and leave this one
    // untouched.
    Put("game_data.dat.damaged-1", "an older damaged file");
    // 25 characters, which is not a multiple of the 16-byte block.
    Put(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, "garbage, not whole blocks");
    SaveDataManager manager(settings);
    EXPECT_EQ(manager.loadGame(), SaveDataManager::LoadSource::backup_file);
    EXPECT_EQ(manager.save_data.coin_count, 321);
    EXPECT_EQ(Storage::Read("game_data.dat.damaged-1"), "an older damaged file");
    EXPECT_EQ(Storage::Read("game_data.dat.damaged-2"), "garbage, not whole blocks");
    // Start-up's first save writes the recovered record and keeps the good copy as the backup.
    ASSERT_TRUE(manager.saveGame());
    // A fresh manager reports save_file again, which shows that the recovered record has taken the
    // place of the main file.
    SaveDataManager again(settings);
    EXPECT_EQ(again.loadGame(), SaveDataManager::LoadSource::save_file);
    EXPECT_EQ(again.save_data.coin_count, 321);
}

// Fills nested lists, enumerations, a fraction and a name with quotes and a non-ASCII letter,
// saves, and compares the loaded record with the live one.
TEST_F(SaveFile, RoundTripKeepsEveryValueAndCopiesTheActiveMountLook) {
    // Builds part ids from bare numbers; what has to survive is the number.
    auto id = [](int v) { return static_cast<MountPartID>(v); };
    MountData look(static_cast<MountID>(1), {id(3), id(7)}, static_cast<StandardColor>(2));
    SaveDataManager manager(settings);
    manager.loadGame();
    SaveData& r = manager.save_data;
    r.coin_count = 4242;
    r.player_name = "Zoë \"the runner\"";
    r.controls_sensitivity = 0.25f;
    r.MOST_RECENT_mountData = look;
    // The look goes in twice, as the active one and as the sole list entry, which the check for
    // separate objects below depends on.
    r.mountCollectionDatas.push_back(MountCollectionData(look.mountID, look, {look}));
    r.requested_objects_to_unlock = {static_cast<UnlockableID>(5)};
    r.storeSaveData.PurchaseItem(ItemCategoryID::mount, ItemID::alpaca_mount, true);
    MetaLevelSaveData level;
    level.metaRoomSaveDatas.push_back(MetaRoomSaveData(static_cast<RoomID>(2)));
    level.metaRoomSaveDatas[0].unlocked_objects.push_back({static_cast<UnlockableID>(9), 0.5f, 1, 2});
    r.idleArcadeMetaSaveData.levels_save_data.push_back(level);
    ASSERT_TRUE(manager.saveGame());

    SaveDataManager loaded(settings);
    ASSERT_EQ(loaded.loadGame(), SaveDataManager::LoadSource::save_file);
    r.hash_of_contents.clear();  // the digest lives only in the live record
    // Comparing the JSON texts covers all written members at once, without an equality operator
    // for the whole record.
    EXPECT_EQ(save_file::ToJsonText(loaded.save_data), save_file::ToJsonText(r));
    MountCollectionData& c = loaded.save_data.mountCollectionDatas.at(0);
    EXPECT_EQ(c.ACTIVE_MOUNT_DAT, c.mountDatas.at(0));
    // Changes the active look alone. If the two shared their parts, the list entry would now have
    // a part more than the look that was saved.
    c.ACTIVE_MOUNT_DAT.mountPartIDs.push_back(id(11));
    EXPECT_EQ(c.mountDatas.at(0), look);  // separate objects, not one shared look

    // The text: members in declaration order, enumerations as integers, callbacks absent.
    Json j = Json::parse(save_file::ToJsonText(r));
    // This needs a JSON type that keeps insertion order. Sorted by key, coin_count would come
    // before version.
    EXPECT_EQ(j.begin().key(), "version");
    EXPECT_EQ((--j.end()).key(), "developer_master_control_system_set_active");
    EXPECT_FALSE(j.contains("COIN_COUNT_CHANGED"));
    // The stored number is the enumeration's value, so renumbering the items would change what
    // existing saves mean.
    EXPECT_EQ(j["storeSaveData"]["categorized_saved_items"][0]["active_item"], 100);
}

// Equal records do not give equal files, so comparing the bytes of two saves cannot tell whether
// the record changed.
TEST_F(SaveFile, TwoSavesWithoutChangeGiveDifferentFiles) {
    SaveDataManager manager(settings);
    manager.loadGame();
    ASSERT_TRUE(manager.saveGame());
    auto first = Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME);
    ASSERT_TRUE(manager.saveGame());
    EXPECT_NE(first, Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME));
    // The save leaves its digest in the live record: 32 bytes of SHA-256 written as 64 hex digits.
    EXPECT_EQ(manager.save_data.hash_of_contents.size(), 64u);
}

// Makes the write fail at two stages and expects the file with 50 coins to remain each time. Then
// it tries settings that cannot encrypt at all.
TEST_F(SaveFile, FailedSaveIsReportedAndLeavesTheGoodFile) {
    SaveDataManager manager(settings);
    manager.loadGame();
    manager.save_data.coin_count = 50;
    ASSERT_TRUE(manager.saveGame());
    auto good = Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME);
    manager.save_data.coin_count = 60;
    for (const char* stage : {"temp-written", "before-rename"}) {
        SCOPED_TRACE(stage);
        std::string cut = stage;
        // Returning false at the named stage makes the write fail there. The stage is captured by
        // value, so the hook does not depend on a local of this loop.
        Storage::SetWriteFaultHook([cut](const std::string& s) { return s != cut; });
        log.Clear();
        EXPECT_TRUE(manager.saveGame());  // queued: the write fails off the frame
        // The flush waits for the queued write and brings out its failure. It has to come before
        // lastSave, which would otherwise not yet be sure to describe this write.
        EXPECT_FALSE(manager.flushSaves());
        ASSERT_TRUE(manager.lastSave());
        EXPECT_FALSE(manager.lastSave()->ok);
        EXPECT_TRUE(log.ContainsPart("saveGame: not saved"));
        EXPECT_EQ(Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME), good);
    }
    // The hook is set on Storage itself, not on a manager, so it stays in force until it is
    // replaced.
    Storage::SetWriteFaultHook({});
    // The key has 9 characters instead of 32. This is known before anything is queued, so saveGame
    // itself returns false, unlike the failed writes above.
    SaveDataManager noKey(SaveCipherSettings{"too short", "0123456789012345"});
    EXPECT_FALSE(noKey.saveGame());
    EXPECT_EQ(noKey.loadGame(), SaveDataManager::LoadSource::new_record);
    EXPECT_EQ(Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME), good);  // not kept aside: not damaged
}

// Accepts a key of 32 characters with a second text of 16, and names the offending field in why
// otherwise. The extra member "other" is tolerated here, whereas SaveCipherSettings::Check reports
// unknown fields.
TEST_F(SaveFile, CipherSettingsAreCheckedByLength) {
    std::string why;
    EXPECT_TRUE(SaveCipherSettings::FromText(R"({"save_key_text": "0123456789abcdef0123456789abcdef",
        "save_iv_text": "0123456789012345", "other": 1})",
                                             &why));
    EXPECT_FALSE(SaveCipherSettings::FromText(
        R"({"save_key_text": "short", "save_iv_text": "0123456789012345"})", &why));
    EXPECT_NE(why.find("save_key_text"), std::string::npos);
    // A member that is absent fails just like one of the wrong length.
    EXPECT_FALSE(
        SaveCipherSettings::FromText(R"({"save_key_text": "0123456789abcdef0123456789abcdef"})", &why));
    EXPECT_NE(why.find("save_iv_text"), std::string::npos);
}

TEST_F(SaveFile, DigestIsLowerCaseSha256) {
    // The well-known SHA-256 digest of "abc", so the expected value does not come from the code
    // under test.
    EXPECT_EQ(SaveDataManager::generateHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The stored photo has no header to describe it, so its length is the sign of a whole one: 1000
// bytes are refused, as is a missing file.
TEST_F(SaveFile, PhotosAreRawPixelsOfExactSize) {
    SaveDataManager manager(settings);
    RawImage image;
    image.pixels.assign(RawImage::kBytes, 7);
    ASSERT_TRUE(manager.SaveImage(image, "picture_3.dat"));
    auto back = manager.LoadImage("picture_3.dat");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, image.pixels);
    Put("short.dat", std::string(1000, 'x'));
    EXPECT_FALSE(manager.LoadImage("short.dat"));
    EXPECT_FALSE(manager.LoadImage("missing.dat"));
    // The name would climb out of the data folder, so nothing may be saved under it.
    EXPECT_FALSE(manager.SaveImage(image, "../outside.dat"));
}

// Listeners are told once per change, whatever its size: taking 30 from the starting 100 leaves 70
// and makes one call, and adding 2 keys makes one call as well.
TEST_F(SaveFile, CoinAndKeyChangesTellEveryListenerOnce) {
    SaveData r;
    int coinCalls = 0, keyCalls = 0;
    auto a = r.COIN_COUNT_CHANGED.Add([&] { ++coinCalls; });
    auto b = r.CHEST_KEYS_COUNT_CHANGED.Add([&] { ++keyCalls; });
    r.IncrementCoinCount(-30);
    EXPECT_EQ(r.GetCoinCount(), 70);
    EXPECT_EQ(coinCalls, 1);
    r.IncrementChestKeysCount(2);
    EXPECT_EQ(keyCalls, 1);
    // Sets the field directly to reach the limit. Adding 5 then has to stay at the maximum instead
    // of wrapping to a negative count.
    r.coin_count = std::numeric_limits<int>::max();
    r.IncrementCoinCount(5);
    EXPECT_EQ(r.coin_count, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace lumette
