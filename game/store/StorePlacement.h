#pragma once
// Where an item's model stands: one record for the world (on the heroine, on the track) and one for a
// store's button or preview, copied to and from a transform. A PlaceableWidget on a model names its item
// and its record; a data set of placeable templates lets a preview find a model by item.
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "game/shared/StoreTypes.h"

namespace lumette {

// One local pose: position, Euler angles in degrees and scale.
struct StorePlacementData {
    Vec3 local_position{0, 0, 0};
    Vec3 local_euler_angles{0, 0, 0};
    Vec3 local_scale{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        v("local_position", local_position);
        v("local_euler_angles", local_euler_angles);
        v("local_scale", local_scale);
    }
    void ApplyTo(Transform& target) const;
    void TakeFrom(const Transform& source);
};

class PlaceableData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(PlaceableData_SO)
public:
    ItemID item_id = ItemID::none;
    StorePlacementData storePlacementData;
    StorePlacementData world_placement_data;
    template <class V>
    void Fields(V& v) {
        v("item_id", item_id);
        v("storePlacementData", storePlacementData);
        v("world_placement_data", world_placement_data);
    }
    const StorePlacementData& Placement(PlacementType type) const {
        return type == PlacementType::store ? storePlacementData : world_placement_data;
    }
    void ApplyPlacement(PlacementType type, Transform& target) const { Placement(type).ApplyTo(target); }
    void SetPlacement(PlacementType type, const Transform& source) {
        (type == PlacementType::store ? storePlacementData : world_placement_data).TakeFrom(source);
    }
};

// A single pose as its own asset; it only ever poses a transform (nothing writes it back at run time).
class PlacementData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(PlacementData_SO)
public:
    StorePlacementData pose;  // its fields are the asset's own: local_position, local_euler_angles, ...
    template <class V>
    void Fields(V& v) {
        pose.Fields(v);
    }
    void ApplyPlacementData(Transform& target) const { pose.ApplyTo(target); }
    void SetPlacementData(const Transform&) {}
};

// On an item's model: poses its own transform from the item's record, for the world or for a store.
class PlaceableWidget : public Component {
    LUMETTE_COMPONENT(PlaceableWidget)
public:
    ItemID itemID = ItemID::none;
    Asset<PlaceableData_SO> placeableData_SO;
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("placeableData_SO", placeableData_SO);
    }
    // Without a record the model keeps its pose (and says so once).
    void ApplyPlacementData(PlacementType type);
    // Writes the model's present pose into the record (an authoring step: the generator's records are
    // the lasting ones, so this changes only the loaded copy).
    void SetPlacementData(PlacementType type);
};

// The placeable models a preview can show, each under the item it stands for.
struct PlaceableWidgetEntry {
    ItemID itemID = ItemID::none;
    Template placeable;
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("placeable", placeable);
    }
};

class PlaceableWidgetsDataSet_SO : public DataAsset {
    LUMETTE_DATA_ASSET(PlaceableWidgetsDataSet_SO)
public:
    std::vector<PlaceableWidgetEntry> placeableWidgets;
    template <class V>
    void Fields(V& v) {
        v("placeableWidgets", placeableWidgets);
    }
    // The first entry for that item, or null.
    const PlaceableWidgetEntry* Find(ItemID id) const;
};

}  // namespace lumette
