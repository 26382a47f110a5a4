/*
 * Finds an item's colour by scanning the data set in list order; a missing data set or an unlisted
 * item gives black, and null entries are skipped.
 */
#include "game/character/ColorManager.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(CustomColorMetaData_S0);
LUMETTE_REGISTER_ASSET(CustomColorsDataSet_SO);
LUMETTE_REGISTER_COMPONENT(ColorManager);

Ref<ColorManager> ColorManager::instance;

Color ColorManager::GetColor(ItemID custom_color) const {
    if (customColorsDataSet_SO)
        for (auto& entry : customColorsDataSet_SO->custom_colors)
            if (entry && entry->itemID == custom_color) return entry->color;
    return Color::Black();
}

}  // namespace lumette
