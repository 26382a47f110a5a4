/*
 * Copies local poses between transforms and placement records, and looks up a placeable model's
 * entry by item.
 */
#include "game/store/StorePlacement.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(PlaceableData_SO);
LUMETTE_REGISTER_ASSET(PlacementData_SO);
LUMETTE_REGISTER_ASSET(PlaceableWidgetsDataSet_SO);
LUMETTE_REGISTER_COMPONENT(PlaceableWidget);

// The values are relative to the parent, so one record gives different world poses under different
// parents.
void StorePlacementData::ApplyTo(Transform& target) const {
    target.localPosition = local_position;
    target.SetLocalEulerAngles(local_euler_angles);
    target.localScale = local_scale;
}

void StorePlacementData::TakeFrom(const Transform& source) {
    local_position = source.localPosition;
    local_euler_angles = source.localEulerAngles();
    local_scale = source.localScale;
}

void PlaceableWidget::ApplyPlacementData(PlacementType type) {
    if (!placeableData_SO) {
        Log::Warning(
            fmt("PlaceableWidget on {0}: no placement record; the model keeps its pose", gameObject()->name));
        return;
    }
    placeableData_SO->ApplyPlacement(type, transform());
}

void PlaceableWidget::SetPlacementData(PlacementType type) {
    // Without a record this does nothing and logs nothing, unlike ApplyPlacementData.
    if (placeableData_SO) placeableData_SO->SetPlacement(type, transform());
}

// The result points into placeableWidgets, so it must not be kept across a change to that list.
const PlaceableWidgetEntry* PlaceableWidgetsDataSet_SO::Find(ItemID id) const {
    for (const PlaceableWidgetEntry& entry : placeableWidgets)
        if (entry.itemID == id) return &entry;
    return nullptr;
}

}  // namespace lumette
