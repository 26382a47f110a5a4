/*
 * Registers the colour table asset and resolves a standard colour to its tint by scanning the
 * entries.
 */
#include "game/character/StandardColorData_SO.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(StandardColorData_SO);

Color StandardColorData_SO::GetColor(StandardColor standardColor) const {
    for (auto& entry : colors)
        if (entry.standardColor == standardColor) return entry.color;
    return null_color;
}

}  // namespace lumette
