/*
 * Plain records that tie a choice point's options to its place along the track, so the bot's path
 * can be planned from them. The Fields templates hand the members to a visitor under string keys,
 * which stay as they are if a member is renamed.
 */
#pragma once
// The bot's options at one choice point, built by the track layout.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lumette {

class ChoiceMetaDataWidget;

struct BotChoiceData {
    bool is_good_choice = false;
    Ref<Transform> choice_point;
    float horizontal_offset = 0;
    bool is_moving = false;
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;

    BotChoiceData() = default;
    explicit BotChoiceData(ChoiceMetaDataWidget* record);

    template <class V>
    void Fields(V& v) {
        v("is_good_choice", is_good_choice);
        v("choice_point", choice_point);
        v("horizontal_offset", horizontal_offset);
        v("is_moving", is_moving);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }
};

struct BotChoicePair {
    std::string name;
    std::vector<BotChoiceData> botChoiceDatas;
    double percentage_pos_along_spline = 0;

    BotChoicePair() = default;
    // The options list starts empty here and has to be filled afterwards; the name is taken by
    // value and moved in.
    BotChoicePair(std::string n, double percent) : name(std::move(n)), percentage_pos_along_spline(percent) {}

    // The first option of the asked kind, or none.
    const BotChoiceData* GetChoice(bool is_correct) const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("botChoiceDatas", botChoiceDatas);
        v("percentage_pos_along_spline", percentage_pos_along_spline);
    }
};

}  // namespace lumette
