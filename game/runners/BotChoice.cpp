/*
 * Wraps a track choice widget in a bot's choice data, and finds the good or bad choice in a pair.
 */
#include "game/runners/BotChoice.h"

#include "game/track/ChoiceMetaDataWidget.h"

namespace lumette {

BotChoiceData::BotChoiceData(ChoiceMetaDataWidget* record) : choiceMetaDataWidget(record) {}

// Returns a pointer to the pair's own entry, not a copy; null if no entry has the wanted flag.
const BotChoiceData* BotChoicePair::GetChoice(bool is_correct) const {
    for (auto& d : botChoiceDatas)
        if (d.is_good_choice == is_correct) return &d;
    return nullptr;
}

}  // namespace lumette
