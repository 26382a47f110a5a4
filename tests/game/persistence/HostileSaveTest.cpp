// Save files written by something other than this game: counters at the integer limits, wrong kinds,
// runaway lists and texts. Each must load quickly into a record the game can play on, and whatever the
// record could not take as stored stays in a kept copy of the file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/core/Math.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveLimits.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using save_limits::kCounterMax;
using save_limits::kListMax;
using save_limits::kTextMax;

// Joins n copies with commas and leaves no comma at either end, so the result can go straight
// between the brackets of a JSON array: Repeated("1", 3) gives 1,1,1 and n = 0 gives an empty
// text.
std::string Repeated(const std::string& item, size_t n) {
    std::string out;
    // Room for the items plus n commas is one byte more than needed, so a million entries are
    // built without the text being moved as it grows.
    out.reserve(item.size() * n + n);
    for (size_t i = 0; i < n; ++i) {
        if (i) out += ',';
        out += item;
    }
    return out;
}

// Encrypts the test's own JSON with the settings the managers are given, so a file gets past the
// cipher and it is its contents that are put to the test. If the settings do not load, the fatal
// check in SetUp keeps the test body from running, which matters because Encrypted dereferences
// them unchecked.
class HostileSave : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        settings = SaveCipherSettings::Load(world().content());
        ASSERT_TRUE(settings.has_value());
    }
    // Writes the bytes as they are, past the manager and its backup step. The data folder is where
    // Storage then finds the file by its bare name.
    void Put(const std::string& name, const std::string& bytes) { WriteFile("data/" + name, bytes); }
    std::string Encrypted(const std::string& text) { return *save_file::Encode(text, *settings); }
    std::optional<SaveCipherSettings> settings;
};

// Runs a table of readable but extreme records through a load, a check of the values, a few
// increments and a save. Two outcomes are told apart throughout: a value that was taken as stored,
// and one that was cut, clamped or replaced, which must also leave a log entry and a copy of the
// file.
TEST_F(HostileSave, EachLoadsWithinBoundsAndWhatWasRejectedIsKeptAside) {
    struct Case {
        const char* name;
        std::string json;
        bool rejected;  // some value was not taken as stored: a copy of the file is kept
        // Sees the record as loaded, before the increments further down change it.
        std::function<void(SaveData&)> check;
    };
    // 10u << 20 is 10,485,760 bytes, far above the text cap.
    const std::string tenMegabytes(10u << 20, 'x');
    const std::vector<Case> cases = {
        {"counters at the int limit",
         R"({"fake_current_level_index": 2147483646, "star_count": 2147483647, "coin_count": 2147483647,
             "chest_keys_count": 2147483647, "current_level_index": 2147483647,
             "personal_progress_overall_level": 2147483647, "bonus_level_accepted": 2147483647})",
         true,
         [](SaveData& r) {
             // These numbers still fit an int, so they are pulled down to the cap. Numbers too
             // large for the type are treated differently: the member keeps its default, as a
             // later case shows.
             EXPECT_EQ(r.fake_current_level_index, kCounterMax);
             EXPECT_EQ(r.star_count, kCounterMax);
             EXPECT_EQ(r.coin_count, kCounterMax);
             EXPECT_EQ(r.chest_keys_count, kCounterMax);
             EXPECT_EQ(r.current_level_index, kCounterMax);
             EXPECT_EQ(r.personal_progress_overall_level, kCounterMax);
             EXPECT_EQ(r.bonus_level_accepted, kCounterMax);
         }},
        {"counters exactly at the bound",
         R"({"fake_current_level_index": 1000000000, "star_count": 1000000000, "coin_count": 0})", false,
         [](SaveData& r) {
             // The cap is inclusive. 1000000000 loads unchanged and leaves no copy, while
             // 1000000001 in the next case is cut by one and does leave one.
             EXPECT_EQ(r.fake_current_level_index, kCounterMax);
             EXPECT_EQ(r.star_count, kCounterMax);
             EXPECT_EQ(r.coin_count, 0);
         }},
        {"one past the bound", R"({"star_count": 1000000001})", true,
         [](SaveData& r) { EXPECT_EQ(r.star_count, kCounterMax); }},
        {"negative counters and progress",
         R"({"coin_count": -5, "star_count": -2147483648, "fake_current_level_index": -1,
             "chest_keys_count": -3, "bonus_level_accepted": -7, "ABTestID": -1,
             "personal_progress_exp_progress": -0.5, "storeSaveData": {"active_reward_progress": 75}})",
         true,
         [](SaveData& r) {
             // A negative count is raised to 0 and does not fall back to the default of 100.
             EXPECT_EQ(r.coin_count, 0);
             EXPECT_EQ(r.star_count, 0);
             EXPECT_EQ(r.fake_current_level_index, 0);
             EXPECT_EQ(r.chest_keys_count, 0);
             // The floor here is -1, not 0, because -1 is also the value of a new record. So -7
             // becomes -1, and the -1 stored for ABTestID loads as it is.
             EXPECT_EQ(r.bonus_level_accepted, -1);
             EXPECT_EQ(r.ABTestID, -1);
             EXPECT_EQ(r.personal_progress_exp_progress, 0.0f);
             EXPECT_EQ(r.storeSaveData.active_reward_progress, 10.0f);
         }},
        {"beyond the field's type",
         R"({"coin_count": 99999999999, "star_count": 18446744073709551615, "chest_keys_count": 1e20,
             "personal_progress_exp_progress": 1e300, "requested_room_id": 9999999999999,
             "idleArcadeMetaSaveData": {"levels_save_data": [{"metaRoomSaveDatas": [{"unlocked_objects":
               [{"unlock_progress": -1e300, "unlocked_version": 2147483648}]}]}]}})",
         true,
         [](SaveData& r) {
             // 99999999999 does not fit an int, so nothing is clamped and the member stays as a
             // new record has it.
             EXPECT_EQ(r.coin_count, 100);  // the default stays
             EXPECT_EQ(r.star_count, 0);
             EXPECT_EQ(r.chest_keys_count, 0);
             // 1e300 is a valid double but lies beyond the float range of about 3.4e38. Converting
             // without a check would not give a usable progress.
             EXPECT_EQ(r.personal_progress_exp_progress, 0.0f);
             EXPECT_EQ(r.requested_room_id, RoomID{});
             // Both members of this innermost record are refused, yet the record and the lists
             // around it must survive. at() throws if one of them was dropped.
             const auto& u =
                 r.idleArcadeMetaSaveData.levels_save_data.at(0).metaRoomSaveDatas.at(0).unlocked_objects.at(
                     0);
             EXPECT_EQ(u.unlock_progress, 0.0f);
             // 2147483648 is one more than INT_MAX, so the version stays at its default of -1.
             EXPECT_EQ(u.unlocked_version, -1);
         }},
        {"wrong types",
         R"({"coin_count": "lots", "player_name": 12, "storeSaveData": 5, "mountCollectionDatas": {"a": 1},
             "requested_meta_scenarios": [1, "two", null], "vibration_allowed": 0, "star_count": 4})",
         true,
         [](SaveData& r) {
             EXPECT_EQ(r.coin_count, 100);
             EXPECT_EQ(r.player_name, "Player");
             // The number 5 stands where an object belongs, so the whole store part keeps its
             // defaults, including the dance that is active from the start.
             EXPECT_EQ(r.storeSaveData.GetActiveItemID(ItemCategoryID::dance), ItemID::normal_dance);
             EXPECT_TRUE(r.mountCollectionDatas.empty());
             // Entries of the wrong kind do not shorten the list: the text and the null still take
             // up a place, which gives 3.
             EXPECT_EQ(r.requested_meta_scenarios.size(), 3u);
             // The number 0 is not read as false. A member that needs a JSON boolean keeps its
             // default when it finds a number.
             EXPECT_TRUE(r.vibration_allowed);
             EXPECT_EQ(r.star_count, 4);  // the members of the right kind are kept
         }},
        {"a million list entries",
         R"({"coin_count": 12, "requested_meta_scenarios": [)" + Repeated("1", 1'000'000) + "]}", true,
         [](SaveData& r) {
             // The list is cut to its cap instead of being refused as a whole, and the members
             // beside it still load.
             EXPECT_EQ(r.requested_meta_scenarios.size(), kListMax);
             EXPECT_EQ(r.coin_count, 12);
         }},
        {"ten megabyte texts",
         R"({"player_name": ")" + tenMegabytes + R"(", "save_id": "é)" + tenMegabytes + R"("})", true,
         [](SaveData& r) {
             // These letters take one byte each, so the cut lands exactly on the cap. save_id
             // starts with a character of two bytes in UTF-8, and for it just the upper bound is
             // checked.
             EXPECT_EQ(r.player_name.size(), kTextMax);
             EXPECT_LE(r.save_id.size(), kTextMax);
         }},
        {"deep nesting in an unknown member and a huge list of records",
         R"({"later": )" + std::string(100'000, '[') + std::string(100'000, ']') +
             R"(, "mountCollectionDatas": [)" + Repeated(R"({"mountID": 1, "mountDatas": [{}]})", 20'000) +
             "]}",
         true, [](SaveData& r) { EXPECT_EQ(r.mountCollectionDatas.size(), kListMax); }},
        {"a record of real play", R"({"coin_count": 350, "star_count": 40, "fake_current_level_index": 14})",
         false,
         [](SaveData& r) {
             // The control case: ordinary values must come through unchanged and must not trigger
             // a kept copy.
             EXPECT_EQ(r.coin_count, 350);
             EXPECT_EQ(r.fake_current_level_index, 14);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one storage folder. A backup left by the previous case could be loaded
        // in place of this one's file, and a leftover damaged-1 would push the new copy to the
        // next number.
        for (const char* name : {"game_data.dat", "game_data.dat.bak", "game_data.dat.damaged-1"})
            Storage::Remove(name);
        // Held in a variable because the kept copy is compared with exactly these bytes below.
        std::string bytes = Encrypted(c.json);
        Put(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, bytes);
        // Without this, the message of an earlier case would satisfy the check for this one.
        log.Clear();
        // A new manager starts from default values, which the cases that expect a default rely on.
        SaveDataManager manager(settings);
        // A partly refused record still counts as loaded from the save file, with no fallback to a
        // backup or a new record. The check is fatal, so a failure here also ends the cases that
        // follow.
        ASSERT_EQ(manager.loadGame(), SaveDataManager::LoadSource::save_file);
        c.check(manager.save_data);
        // Compared for equality, so a message or a copy for a file that was taken whole fails as
        // well.
        EXPECT_EQ(log.ContainsPart("<<SAVE DATA PARTLY READ>>"), c.rejected);
        EXPECT_EQ(Storage::Exists("game_data.dat.damaged-1"), c.rejected);
        if (c.rejected) {
            // The copy holds the encrypted file as it was found, not the reduced record.
            EXPECT_EQ(Storage::Read("game_data.dat.damaged-1"), bytes);
        }
        // The play that follows: every addition of a level win saturates instead of overflowing.
        SaveData& r = manager.save_data;
        // From the cap, a plain addition would need 3147483647, which an int cannot hold, and
        // signed overflow is undefined behaviour in C++.
        r.IncrementCoinCount(INT_MAX);
        r.IncrementCoinCount(INT_MIN);
        r.IncrementChestKeysCount(INT_MAX);
        // The cap lies far enough below INT_MAX that the next level is still counted exactly:
        // 1000000000 becomes 1000000001. The plain + 1 on the right cannot overflow for the same
        // reason.
        EXPECT_EQ(math::SaturatingAdd(r.fake_current_level_index, 1), r.fake_current_level_index + 1);
        ASSERT_TRUE(manager.saveGame());
        // What is written back is bounded: at most the lists' caps of full records, a few megabytes.
        EXPECT_LT(Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME)->size(), 6u << 20);
    }
}

// Fills the numbers 1 to 999, then damages the save twice. The first copy takes number 1000 and
// the oldest are dropped; the second finds the numbers used up and sets off a renumbering from 1.
TEST_F(HostileSave, KeptCopiesAreCappedByDroppingTheOldestAndSavingGoesOn) {
    for (int n = 1; n <= 999; ++n) Put(fmt("game_data.dat.damaged-{0}", n), fmt("old {0}", n));
    // 24 characters are not a multiple of the 16-byte block, so decryption fails. No backup exists
    // yet, hence the new record.
    std::string unreadable = "not a whole cipher block";
    Put(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, unreadable);
    {
        SaveDataManager manager(settings);
        EXPECT_EQ(manager.loadGame(), SaveDataManager::LoadSource::new_record);
        // A value unlike the default of 100, so the second load can prove that it came from the
        // backup.
        manager.save_data.coin_count = 77;
        EXPECT_TRUE(manager.saveGame());
        // Puts the first save on disk before the second is made. Merged into one write, they would
        // leave no previous copy to fall back on.
        EXPECT_TRUE(manager.flushSaves());
        EXPECT_TRUE(manager.saveGame());  // the first save is now the previous good copy
        EXPECT_TRUE(manager.flushSaves());
    }
    int kept = 0;
    // Counts past 1000, so a copy numbered one too high would show up too.
    for (int n = 1; n <= 1001; ++n) kept += Storage::Exists(fmt("game_data.dat.damaged-{0}", n));
    EXPECT_EQ(kept, SaveDataManager::kKeptCopiesMax);
    // With 990 gone and the newest at 1000, the survivors lie within 991 to 1000.
    EXPECT_FALSE(Storage::Exists("game_data.dat.damaged-990"));
    EXPECT_EQ(Storage::Read("game_data.dat.damaged-999"), "old 999");
    EXPECT_EQ(Storage::Read("game_data.dat.damaged-1000"), unreadable);
    // The numbers run out: the kept copies are numbered afresh and the newest is still kept.
    Put(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, unreadable + " again");
    // The altered text is 30 characters, again no whole block, and differs from the earlier copy,
    // so the last check can tell which one is the newest.
    SaveDataManager again(settings);
    EXPECT_EQ(again.loadGame(), SaveDataManager::LoadSource::backup_file);
    EXPECT_EQ(again.save_data.coin_count, 77);
    kept = 0;
    // The same range as before: had the old numbers stayed beside the new ones, the total would
    // exceed the cap.
    for (int n = 1; n <= 1001; ++n) kept += Storage::Exists(fmt("game_data.dat.damaged-{0}", n));
    EXPECT_EQ(kept, SaveDataManager::kKeptCopiesMax);
    EXPECT_EQ(Storage::Read(fmt("game_data.dat.damaged-{0}", SaveDataManager::kKeptCopiesMax)),
              unreadable + " again");
}

// Writes each text as settings.json, points a World of its own at that folder and compares what
// Check reports. A faulty file must give exactly one message that names the place.
TEST(SettingsCheck, ReportsEachMistakeWithTheField) {
    struct Case {
        std::string text;
        std::string expected;  // empty: the file serves
    };
    // 32 characters for the key and 16 for the other text are the lengths that pass.
    const std::string key = R"("save_key_text": "0123456789abcdef0123456789abcdef")";
    const std::string iv = R"("save_iv_text": "0123456789012345")";
    // A missing member is reported like an empty one, as 0 characters found. In the last case the
    // cut text is 54 characters long, so the parser stops at column 55, just past its end;
    // changing the sample key's length moves that number.
    const std::vector<Case> cases = {
        {"{" + key + ", " + iv + "}", ""},
        {"{" + key + ", " + iv + R"(, "save_ivtext": "x"})",
         "settings.json: field 'save_ivtext': unknown field"},
        {"{" + key + R"(, "save_iv_text": 16})", "settings.json: field 'save_iv_text': expected a text"},
        {"{" + key + "}", "settings.json: field 'save_iv_text': expected 16 characters, found 0"},
        {"[1, 2]", "settings.json: expected a JSON object, found array"},
        // A file cut short says where the parser stopped.
        {"{" + key + ", ",
         "settings.json: malformed JSON: [json.exception.parse_error.101] parse error at line 1, column 55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        World world;
        std::string dir = testing::TempDir() + "/settings-check";
        std::filesystem::create_directories(dir);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Check reads it. Opening it also empties the file of the previous case.
        std::ofstream(dir + "/settings.json") << c.text;
        world.content().SetRoot(dir);
        auto errors = SaveCipherSettings::Check(world.content());
        if (c.expected.empty()) {
            // errors.front() is evaluated just when the check fails, that is, when there is an
            // error to show.
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            // Fatal, because the next line reads errors[0].
            ASSERT_EQ(errors.size(), 1u);
            // Compares the beginning alone, as the JSON library adds its own wording after the
            // column.
            EXPECT_EQ(errors[0].substr(0, c.expected.size()), c.expected) << errors[0];
        }
    }
}

}  // namespace
}  // namespace lumette
