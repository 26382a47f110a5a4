/*
 * Writes one shared slot and a per-item id into a row of pick-ups, on Awake or when SetUp is
 * called.
 */
#include "game/track/DualBodyPartsItemChoiceWidget.h"

#include "engine/content/Registry.h"
#include "game/track/GateRules.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(DualBodyPartsItemChoiceWidget);

void DualBodyPartsItemChoiceWidget::Awake() {
    if (set_up_on_awake) SetUp();
}

void DualBodyPartsItemChoiceWidget::SetUp() {
    for (size_t i = 0; i < partsItemWidgets.size(); ++i) {
        PartsItemWidget* item = partsItemWidgets[i].get();
        auto id = RowPick(bodyPartIDs, i);
        // An item without an id in the list is skipped whole, so it keeps its slot as well as its
        // id.
        if (!item || !id || item->bodyPartWidget_list.empty() || !item->bodyPartWidget_list.back()) continue;
        BodyPartWidget* part = item->bodyPartWidget_list.back().get();
        part->bodyPartType = bodyPartType;
        part->bodyPartID = *id;
    }
}

}  // namespace lumette
