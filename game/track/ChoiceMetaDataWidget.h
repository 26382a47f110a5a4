#pragma once
// The choice record of a track element: where it stands, its bot twin and the bot's options there.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "game/runners/BotChoice.h"
#include "game/shared/GateTypes.h"

namespace lumette {

class ChoiceMetaDataWidget : public Component {
    LUMETTE_COMPONENT(ChoiceMetaDataWidget)
public:
    ChoiceCategoryType choiceCategoryType = ChoiceCategoryType::none;
    std::string choice_id;
    bool is_bot_choice = false;
    bool mark_as_useable_choice_by_bot = false;
    double percentage_pos = 0;
    BotChoicePair botChoicePair;
    bool has_bot_choice_pair = false;  // whether botChoicePair was produced for this element
    Ref<ChoiceMetaDataWidget> my_choice_pair;
    bool choice_interaction_marked_complete = false;
    bool MARK_AS_DO_NOT_COPY = false;

    EventList copy_complete_event;
    Callback<ChoiceStatus> choiceStatusCallback;

    template <class V>
    void Fields(V& v) {
        v("choiceCategoryType", choiceCategoryType);
        v("choice_id", choice_id);
        v("is_bot_choice", is_bot_choice);
        v("mark_as_useable_choice_by_bot", mark_as_useable_choice_by_bot);
        v("percentage_pos", percentage_pos);
        v("botChoicePair", botChoicePair);
        v("has_bot_choice_pair", has_bot_choice_pair);
        v("my_choice_pair", my_choice_pair);
        v("choice_interaction_marked_complete", choice_interaction_marked_complete);
        v("MARK_AS_DO_NOT_COPY", MARK_AS_DO_NOT_COPY);
        v("copy_complete_event", copy_complete_event);
    }

    // Points every option of this record's pair at record.
    void SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record);
    void CopyComplete() { copy_complete_event.Invoke(); }
    void ChoiceComplete();
};

}  // namespace lumette
