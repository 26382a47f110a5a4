#pragma once
// A colour table keyed by store item, for scene objects recoloured from events wired in the scene files.
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Component.h"
#include "game/shared/StoreTypes.h"

namespace lumette {

class CustomColorMetaData_S0 : public DataAsset {
    LUMETTE_DATA_ASSET(CustomColorMetaData_S0)
public:
    ItemID itemID{};
    Color color;
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("color", color);
    }
};

class CustomColorsDataSet_SO : public DataAsset {
    LUMETTE_DATA_ASSET(CustomColorsDataSet_SO)
public:
    std::vector<Asset<CustomColorMetaData_S0>> custom_colors;
    template <class V>
    void Fields(V& v) {
        v("custom_colors", custom_colors);
    }
};

class ColorManager : public Component {
    LUMETTE_COMPONENT(ColorManager)
public:
    static Ref<ColorManager> instance;
    Asset<CustomColorsDataSet_SO> customColorsDataSet_SO;
    template <class V>
    void Fields(V& v) {
        v("customColorsDataSet_SO", customColorsDataSet_SO);
    }

    void Awake() override { instance = this; }
    // The colour of the first entry for the item, else opaque black.
    Color GetColor(ItemID custom_color) const;
};

}  // namespace lumette
