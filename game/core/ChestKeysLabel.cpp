/*
 * Builds the text for the key counter and level number; zero or negative keys give an empty label.
 */
#include "game/core/ChestKeysLabel.h"

#include "engine/core/Format.h"

namespace lumette {

std::string ChestKeysLabel(int keys) {
    if (keys > 5) return fmt("<sprite=5> x {0}", keys);
    std::string label;
    for (int i = 0; i < keys; ++i) label += "<sprite=5>";
    return label;
}

std::string LevelLabel(int levelNumber) {
    return fmt(" LEVEL {0}", levelNumber);
}

}  // namespace lumette
