#pragma once
// What the outcome screens read of the level being played and the player's record, in one place: the
// level configuration when one is loaded, else the facts the run was given (tools and tests).
#include "game/levels/LevelInstanceManager.h"
#include "game/shared/KeyItemTypes.h"

namespace lumette {

class SaveData;
class LevelIndexDataSet_SO;

struct OutcomeLevelFacts {
    int level_ID = 0;
    int level_number = 1;
    GameMode gameMode = GameMode::quillomar;
    KeyItemID key_item_override = KeyItemID::none;
    KeyItemID grant_key_item_as_gift = KeyItemID::none;
    bool multiplayer = false;
};

namespace outcome {

OutcomeLevelFacts CurrentLevel();
// The active level data set; null without a level scene.
const LevelIndexDataSet_SO* ActiveDataSet();
SaveData* Save();
// Writes the record; false when there is no save manager or the write failed (it logs).
bool SaveNow();
// The level scene's curtain, then the scene change; at once without a curtain.
void ThroughCurtain(Component& owner, std::function<void()> then);

}  // namespace outcome
}  // namespace lumette
