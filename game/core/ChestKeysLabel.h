#pragma once
#include <string>

namespace lumette {

// The chest-key counter: one key sprite per key up to 5, then "<sprite=5> x N".
std::string ChestKeysLabel(int keys);
// " LEVEL N", as the level number label reads.
std::string LevelLabel(int levelNumber);

}  // namespace lumette
