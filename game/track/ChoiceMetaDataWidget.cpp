/*
 * Links bot options to one record and reports a finished choice; the flag is set before the
 * optional callback, so a listener already sees it.
 */
#include "game/track/ChoiceMetaDataWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ChoiceMetaDataWidget);

void ChoiceMetaDataWidget::SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record) {
    for (auto& d : botChoicePair.botChoiceDatas) d.choiceMetaDataWidget = record;
}

void ChoiceMetaDataWidget::ChoiceComplete() {
    choice_interaction_marked_complete = true;
    if (choiceStatusCallback) choiceStatusCallback(ChoiceStatus::complete);
}

}  // namespace lumette
