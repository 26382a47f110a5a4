/*
 * Gathers the fixed strings for analytics events and video placements beside the methods that
 * report a level's course. The class keeps no state between calls, so it asks for no order among
 * them.
 */
#pragma once
// The analytics wrapper: the reserved event names and the one design event, the A/B group.
#include "engine/core/Component.h"

namespace lumette {

class AnalyticsManager : public Component {
    LUMETTE_COMPONENT(AnalyticsManager)
public:
    // These values are the names themselves, with mixed spellings such as "Level Started" and
    // "rv_start". Tidying one makes it a different name to whatever compares or groups by it.
    // Compare them by content, since equal text does not promise equal pointers.
    static constexpr const char* LevelStarted = "Level Started";
    static constexpr const char* LevelFailed = "Level Failed";
    static constexpr const char* LevelComplete = "Level Complete";
    static constexpr const char* ChoiceSelected = "Choice Selected";
    static constexpr const char* rv_click_event = "rv_click";
    static constexpr const char* rv_start_event = "rv_start";
    static constexpr const char* rv_complete_event = "rv_complete";
    static constexpr const char* revive_placement = "Revive";
    static constexpr const char* currency_placement = "Currency";
    static constexpr const char* level_reward_placement = "Level Reward";
    static constexpr const char* level_reward_boost_placement = "Level Reward Boost";
    static constexpr const char* premium_choice_placement = "premium_choice";
    static constexpr const char* not_enough_coin_reward_meta = "not_enough_currency";
    // Ends in an underscore, as does birthday_gift_placement, so a suffix can be joined on without
    // adding a separator.
    static constexpr const char* meta_purchase_placement = "unlock_";
    static constexpr const char* birthday_gift_placement = "birthday_gift_";
    static constexpr const char* level_end_placement = "level_end";
    static constexpr const char* question_answered_placement = "question_answered";
    static constexpr const char* home_button_pressed_placement = "home_button_pressed";
    static constexpr const char* soft_currency_resource_name = "soft_currency";
    static constexpr const char* main_ftue_event = "main";

    void LogABTest(int test_id);
    // Here and in the complete and failed reports, level only labels the log line; passing another
    // value does not change the number reported.
    void LogLevelStart(int level);
    void LogLevelComplete(int level, int stars);
    void LogLevelFailed(int level);
    void LogLevelRestarted(int level);
    void LogRewardedVideoEvent(const std::string& event_name, int level, const std::string& placement_name) {}
};

}  // namespace lumette
