/*
 * Describes levels as data and declares the small functions that turn a player's counter and test
 * group into a choice. A data set asset owns an ordered list of entries, and each entry names a
 * scene and carries its notes, group and flag. The Fields templates pass members to a visitor
 * under string keys, and the tables at the end give enum values their names. The functions take
 * plain numbers and keep no state, so they can be called in any order.
 */
#pragma once
// The level catalogue: data sets of level instance scenes, and the rules that pick one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Reflect.h"

namespace lumette {

// Of these, DataSetForABGroup returns only dress_up_inserts and mixed_in_pets; the other sets have
// to be chosen by some other route.
enum class LevelIndexDataSetID : int32_t {
    normal = 0,
    mixed_in_pets = 1,
    makeup_mini_games = 2,
    bigger_longer_levels = 3,
    made_for_Ads = 4,
    dress_up_inserts = 5,
};

enum class LevelIndexDataFlag : int32_t {
    none = 0,
    todo = 1,
    place_next_group_member_below_me = 2,
    config_use_default_section_space = 3,
    ping_scene = 4,
    new_indicate = 5,
};

// An entry can list several of these, and an empty list means nothing is noted, so there is no
// value for none.
enum class NotedWidget : int32_t {
    makeup = 0,
    wheel_of_choices = 1,
    water_section = 2,
    key_item_gift = 3,
    circular_conveyor = 4,
    eyeshadow = 5,
    bomb = 6,
    unicorn = 7,
    beauty_shield = 8,
    chest_key = 9,
    mini_dragon = 10,
};

// No group is -1 because 0 is already a real group. A zeroed value would therefore read as
// dragon_lady, which is why LevelIndexData sets its default to none explicitly.
enum class LevelGroupID : int32_t {
    none = -1,
    dragon_lady = 0,
    santa_deer = 1,
    cat_tiger = 2,
    wings_flying_horse = 3,
    elephant = 4,
    elsa_snowan = 5,
    wilma_veloceraptor = 6,
    turtle = 7,
    alpaca = 8,
    giraffe = 9,
};

// One catalogue entry.
struct LevelIndexData {
    std::string level_name;  // the level instance scene, and the name of its root object
    int index = 0;           // the entry's position in the active list, written at run time
    bool is_bonus_level = false;
    LevelGroupID levelGroupID = LevelGroupID::none;
    bool use_default_section_space = false;
    std::vector<std::string> bug_report_list;
    LevelIndexDataFlag levelIndexDataFlag = LevelIndexDataFlag::none;
    std::string comments;
    std::vector<NotedWidget> notedWidgets;

    // The strings are the keys a visitor sees, separate from the C++ names: renaming a member
    // leaves its key alone, while editing a string changes the key. A new member that is not added
    // here stays unknown to visitors and keeps its default.
    template <class V>
    void Fields(V& v) {
        v("level_name", level_name);
        v("index", index);
        v("is_bonus_level", is_bonus_level);
        v("levelGroupID", levelGroupID);
        v("use_default_section_space", use_default_section_space);
        v("bug_report_list", bug_report_list);
        v("levelIndexDataFlag", levelIndexDataFlag);
        v("comments", comments);
        v("notedWidgets", notedWidgets);
    }

    // Searches the list from the front; an empty list gives false, and a repeated note makes no
    // difference.
    bool IsNoted(NotedWidget noted) const;
};

class LevelIndexDataSet_SO : public DataAsset {
    LUMETTE_DATA_ASSET(LevelIndexDataSet_SO)
public:
    std::string data_set_name;
    LevelIndexDataSetID levelIndexDataSetID = LevelIndexDataSetID::normal;
    // Held by value, so pointers to entries do not survive the list being resized.
    std::vector<LevelIndexData> levelIndexDatas;
    // These initial values stand for any field a visitor does not write, so changing one can alter
    // sets that do not state it.
    bool relationship_progress_allowed = true;
    bool gift_conversations_allowed = false;
    bool mini_games_allowed = true;
    bool idle_arcade_accessible_controlled_by_save_data = true;
    bool do_photo_capture_and_gifting_scenario = true;
    bool use_custom_level_layout_properties = false;
    float custom_section_space = 0;

    template <class V>
    void Fields(V& v) {
        v("data_set_name", data_set_name);
        v("levelIndexDataSetID", levelIndexDataSetID);
        v("levelIndexDatas", levelIndexDatas);
        v("relationship_progress_allowed", relationship_progress_allowed);
        v("gift_conversations_allowed", gift_conversations_allowed);
        v("mini_games_allowed", mini_games_allowed);
        v("idle_arcade_accessible_controlled_by_save_data", idle_arcade_accessible_controlled_by_save_data);
        v("do_photo_capture_and_gifting_scenario", do_photo_capture_and_gifting_scenario);
        v("use_custom_level_layout_properties", use_custom_level_layout_properties);
        v("custom_section_space", custom_section_space);
    }
};

// value modulo count in [0, count); 0 when count is not positive. Counters read from the save file
// may be negative or huge, and an empty catalogue must not divide by zero.
int SafeModulo(long long value, int count);

// The data set played by an A/B group: -1 and 1 play dress_up_inserts, every other group mixed_in_pets.
LevelIndexDataSetID DataSetForABGroup(int abTestID);

// A counter at or beyond the catalogue length replays the catalogue, faster.
bool IsReplay(int fakeLevelIndex, int catalogueLength);
// The factor is 1.5 and the boundary belongs to the replay: with a length of 50 and an authored
// speed of 10, counter 49 gives 10 and counter 50 gives 15. Pass the authored speed, not an
// earlier result, or the factor is applied twice.
float StartSpeedFor(float authoredSpeed, int fakeLevelIndex, int catalogueLength);

}  // namespace lumette

// Each name repeats its enumerator's spelling. A new enumerator needs a row here as well, since
// the table does not follow the enum by itself.
LUMETTE_ENUM_NAMES(lumette::LevelIndexDataSetID,
                   {
                       {lumette::LevelIndexDataSetID::normal, "normal"},
                       {lumette::LevelIndexDataSetID::mixed_in_pets, "mixed_in_pets"},
                       {lumette::LevelIndexDataSetID::makeup_mini_games, "makeup_mini_games"},
                       {lumette::LevelIndexDataSetID::bigger_longer_levels, "bigger_longer_levels"},
                       {lumette::LevelIndexDataSetID::made_for_Ads, "made_for_Ads"},
                       {lumette::LevelIndexDataSetID::dress_up_inserts, "dress_up_inserts"},
                   });

LUMETTE_ENUM_NAMES(lumette::NotedWidget, {
                                             {lumette::NotedWidget::makeup, "makeup"},
                                             {lumette::NotedWidget::wheel_of_choices, "wheel_of_choices"},
                                             {lumette::NotedWidget::water_section, "water_section"},
                                             {lumette::NotedWidget::key_item_gift, "key_item_gift"},
                                             {lumette::NotedWidget::circular_conveyor, "circular_conveyor"},
                                             {lumette::NotedWidget::eyeshadow, "eyeshadow"},
                                             {lumette::NotedWidget::bomb, "bomb"},
                                             {lumette::NotedWidget::unicorn, "unicorn"},
                                             {lumette::NotedWidget::beauty_shield, "beauty_shield"},
                                             {lumette::NotedWidget::chest_key, "chest_key"},
                                             {lumette::NotedWidget::mini_dragon, "mini_dragon"},
                                         });

// Includes none, so an entry without a group also has a name to be written under.
LUMETTE_ENUM_NAMES(lumette::LevelGroupID,
                   {
                       {lumette::LevelGroupID::none, "none"},
                       {lumette::LevelGroupID::dragon_lady, "dragon_lady"},
                       {lumette::LevelGroupID::santa_deer, "santa_deer"},
                       {lumette::LevelGroupID::cat_tiger, "cat_tiger"},
                       {lumette::LevelGroupID::wings_flying_horse, "wings_flying_horse"},
                       {lumette::LevelGroupID::elephant, "elephant"},
                       {lumette::LevelGroupID::elsa_snowan, "elsa_snowan"},
                       {lumette::LevelGroupID::wilma_veloceraptor, "wilma_veloceraptor"},
                       {lumette::LevelGroupID::turtle, "turtle"},
                       {lumette::LevelGroupID::alpaca, "alpaca"},
                       {lumette::LevelGroupID::giraffe, "giraffe"},
                   });
