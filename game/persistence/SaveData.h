#pragma once
// The whole persisted record of a player. Fields are declared in the order of the JSON text; the two
// callbacks are not stored. Operations change the record in place and never save by themselves.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/shared/SaveEnums.h"
#include "game/store/StoreSaveData.h"

namespace lumette {

// One look of a mount.
struct MountData {
    MountID mountID{};
    std::vector<MountPartID> mountPartIDs;
    StandardColor standardColor{};

    MountData() = default;
    MountData(MountID id, std::vector<MountPartID> parts, StandardColor color)
        : mountID(id), mountPartIDs(std::move(parts)), standardColor(color) {}
    bool operator==(const MountData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("mountID", mountID);
        v("mountPartIDs", mountPartIDs);
        v("standardColor", standardColor);
    }
};

// The saved looks of one mount. ACTIVE_MOUNT_DAT is a copy by value, never an alias into mountDatas.
struct MountCollectionData {
    MountID mountID{};
    MountData ACTIVE_MOUNT_DAT;
    std::vector<MountData> mountDatas;

    MountCollectionData() = default;
    MountCollectionData(MountID id, MountData active, std::vector<MountData> looks)
        : mountID(id), ACTIVE_MOUNT_DAT(std::move(active)), mountDatas(std::move(looks)) {}

    template <class V>
    void Fields(V& v) {
        v("mountID", mountID);
        v("ACTIVE_MOUNT_DAT", ACTIVE_MOUNT_DAT);
        v("mountDatas", mountDatas);
    }
};

struct UnlockableSaveData {
    UnlockableID unlockableID{};
    float unlock_progress = 0;
    int unlocked_version = -1;
    int allowed_to_unlock_up_to_version = 0;

    template <class V>
    void Fields(V& v) {
        v("unlockableID", unlockableID);
        v("unlock_progress", unlock_progress);
        v("unlocked_version", unlocked_version);
        v("allowed_to_unlock_up_to_version", allowed_to_unlock_up_to_version);
    }
};

struct MetaRoomSaveData {
    RoomID roomID{};
    std::vector<UnlockableSaveData> unlocked_objects;

    MetaRoomSaveData() = default;
    explicit MetaRoomSaveData(RoomID id) : roomID(id) {}

    template <class V>
    void Fields(V& v) {
        v("roomID", roomID);
        v("unlocked_objects", unlocked_objects);
    }
};

struct MetaLevelSaveData {
    MetaLevelID metaLevelID{};
    std::vector<MetaRoomSaveData> metaRoomSaveDatas;

    template <class V>
    void Fields(V& v) {
        v("metaLevelID", metaLevelID);
        v("metaRoomSaveDatas", metaRoomSaveDatas);
    }
};

struct IdleArcadeMetaSaveData {
    std::vector<MetaLevelSaveData> levels_save_data;
    RoomID active_room_id{};

    template <class V>
    void Fields(V& v) {
        v("levels_save_data", levels_save_data);
        v("active_room_id", active_room_id);
    }
};

class SaveData {
public:
    // A new record owns, and has active, the default dance, boyfriend and make-up.
    SaveData();

    float version = 1;
    bool first_time_setup_complete = false;
    SimpleCallback COIN_COUNT_CHANGED;        // not stored
    SimpleCallback CHEST_KEYS_COUNT_CHANGED;  // not stored
    std::string save_id;
    std::string hash_of_contents;
    bool privacy_policy_accepted = false;
    bool background_music = true;
    bool all_music = true;
    int coin_count = 100;
    int current_level_index = 0;
    int fake_current_level_index = 0;
    bool haptics_enabled = false;
    bool _MAX_ADVERTISING_CONSENT = true;
    bool _MAX_ANALYTICS_CONSENT = true;
    bool ftue_flow_handled = false;
    bool rate_us_yes = false;
    bool vibration_allowed = true;
    std::string player_name = "Player";
    int star_count = 0;
    int player_star_rank = 108370;
    std::string test_meta;  // name of a test data asset; never set by the game
    std::string scriptable_test_data_string;
    StoreSaveData storeSaveData;
    float controls_sensitivity = 0.5f;
    MountData MOST_RECENT_mountData;
    std::vector<MountCollectionData> mountCollectionDatas;
    IdleArcadeMetaSaveData idleArcadeMetaSaveData;
    bool request_open_idle_arcade_room_on_start = false;
    RoomID requested_room_id{};
    bool idle_arcade_accessible = false;
    int personal_progress_overall_level = 0;
    float personal_progress_exp_progress = 0;
    std::vector<UnlockableID> requested_objects_to_unlock;
    std::vector<MetaScenario> requested_meta_scenarios;
    int ABTestID = -1;
    bool main_tutorial_given = false;
    int chest_keys_count = 0;
    int bonus_level_accepted = -1;
    bool house_intro_made = false;
    bool developer_master_control_system_set_active = false;

    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("first_time_setup_complete", first_time_setup_complete);
        v("save_id", save_id);
        v("hash_of_contents", hash_of_contents);
        v("privacy_policy_accepted", privacy_policy_accepted);
        v("background_music", background_music);
        v("all_music", all_music);
        v("coin_count", coin_count);
        v("current_level_index", current_level_index);
        v("fake_current_level_index", fake_current_level_index);
        v("haptics_enabled", haptics_enabled);
        v("_MAX_ADVERTISING_CONSENT", _MAX_ADVERTISING_CONSENT);
        v("_MAX_ANALYTICS_CONSENT", _MAX_ANALYTICS_CONSENT);
        v("ftue_flow_handled", ftue_flow_handled);
        v("rate_us_yes", rate_us_yes);
        v("vibration_allowed", vibration_allowed);
        v("player_name", player_name);
        v("star_count", star_count);
        v("player_star_rank", player_star_rank);
        v("test_meta", test_meta);
        v("scriptable_test_data_string", scriptable_test_data_string);
        v("storeSaveData", storeSaveData);
        v("controls_sensitivity", controls_sensitivity);
        v("MOST_RECENT_mountData", MOST_RECENT_mountData);
        v("mountCollectionDatas", mountCollectionDatas);
        v("idleArcadeMetaSaveData", idleArcadeMetaSaveData);
        v("request_open_idle_arcade_room_on_start", request_open_idle_arcade_room_on_start);
        v("requested_room_id", requested_room_id);
        v("idle_arcade_accessible", idle_arcade_accessible);
        v("personal_progress_overall_level", personal_progress_overall_level);
        v("personal_progress_exp_progress", personal_progress_exp_progress);
        v("requested_objects_to_unlock", requested_objects_to_unlock);
        v("requested_meta_scenarios", requested_meta_scenarios);
        v("ABTestID", ABTestID);
        v("main_tutorial_given", main_tutorial_given);
        v("chest_keys_count", chest_keys_count);
        v("bonus_level_accepted", bonus_level_accepted);
        v("house_intro_made", house_intro_made);
        v("developer_master_control_system_set_active", developer_master_control_system_set_active);
    }

    int GetCoinCount() const { return coin_count; }
    void SetCoinCount(int count);
    void IncrementCoinCount(int amount);
    void IncrementChestKeysCount(int amount);
    // Keeps a look of a mount in its collection (made when missing, with this look active). With
    // set_active the look becomes the collection's active one and the most recent look overall.
    void AddMountData(const MountData& mountData, bool set_active);
    // The active look of the first collection of that mount, or none.
    const MountData* GetActiveMountData(MountID mountID) const;
    // The first collection of that mount, or none.
    const MountCollectionData* GetMountCollectionData(MountID mountID) const;
    bool HasAcceptedBonusLevel(int level_index) const { return level_index == bonus_level_accepted; }
};

}  // namespace lumette
