#pragma once
// One per level scene: shows the level number, coins and chest keys, restarts the level, goes to the
// next one or back to the index scene, and lifts the curtain once the level instance attaches.
#include <string>

#include "engine/core/Component.h"
#include "game/levels/LevelInstanceManager.h"

namespace lumette {

class GameManager : public Component {
    LUMETTE_COMPONENT(GameManager)
public:
    bool level_lost = false;
    Ref<LevelInstanceManager> level_instance_manager;
    // The texts of the level, coin and chest-key labels, as drawn.
    std::string level_number_text;
    std::string coin_count_text;
    std::string chest_keys_text;

    template <class V>
    void Fields(V& v) {
        v("level_lost", level_lost);
    }

    void Start() override;

    void UpdateCoinCount();
    void UpdateChestKeysCount();
    void RestartClicked();
    void Restart();
    void ActuallyRestart();
    void GoToLevelSelect();
    void GoToLevelSelectClicked() {}
    // The next level scene, through the curtain.
    void NextLevel();
    void AttachLevelInstanceManager(LevelInstanceManager* m_levelInstanceManager);

private:
    void GoToNextLevel();
};

}  // namespace lumette
