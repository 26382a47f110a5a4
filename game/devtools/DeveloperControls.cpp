/*
 * Gives the developer tools their operations on the running game. Those that change the save
 * record edit it in memory first and then save; the data set, clock speed and video answer are set
 * on live objects and not written to the save here. Where the record or object an operation needs
 * is absent, most report false instead of acting.
 */
#include "game/devtools/DeveloperControls.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/OutcomeLevel.h"
#include "game/outcome/OutcomeRules.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/RunCoins.h"

namespace lumette::developer {

namespace {
constexpr int kMostLevel = 100000;
}

bool SwitchedOn() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves && saves->save_data.developer_master_control_system_set_active;
}

bool SetSwitch(bool on) {
    SaveData* save = outcome::Save();
    if (!save) return false;
    save->developer_master_control_system_set_active = on;
    Log::Info(on ? "Developer switch on" : "Developer switch off");
    return outcome::SaveNow();
}

char DataSet() {
    // Groups -1 and 1 read as 'A' and any other, such as the 0 that SetDataSet writes for 'B', as
    // 'B'. Without a manager the answer is 'A'.
    auto* g = GlobalSystemsManager::globalSystemsManager.get();
    // Group -1 (no group) and group 1 play the same set, the first one.
    return g && g->ABTestID != -1 && g->ABTestID != 1 ? 'B' : 'A';
}

void SetDataSet(char set) {
    if (auto* g = GlobalSystemsManager::globalSystemsManager.get()) g->ABTestID = set == 'B' ? 0 : 1;
}

bool JumpToLevel(World& world, int levelNumber) {
    SaveData* save = outcome::Save();
    // Refuses before anything is written, so a rejected number leaves both counters as they were.
    if (!save || levelNumber < 1 || levelNumber > kMostLevel) return false;
    // As a won level writes them: the counter shown, and the next scene slot so the level loads afresh.
    save->fake_current_level_index = levelNumber - 1;
    // The shown level and the scene slot are separate: level 12 is stored as 11, while the slot
    // moves on from its present value whatever the number asked for.
    save->current_level_index =
        NextLevelSceneIndex(save->current_level_index, GlobalSystemsManager::max_level_index);
    outcome::SaveNow();
    Log::Info(fmt("Developer: to level {0}", levelNumber));
    // The counters must be written by now, since the load that follows goes by them. A scene
    // without a GameManager has its level loaded directly, with no curtain call here.
    if (auto* game = world.FindObjectOfType<GameManager>()) {
        game->NextLevel();
    } else {
        world.scenes().LoadScene(fmt("level_{0}", save->current_level_index));
    }
    return true;
}

bool RestartLevel(World& world) {
    auto* game = world.FindObjectOfType<GameManager>();
    if (!game) return false;
    game->Restart();
    return true;
}

bool NextLevel(World& world) {
    return JumpToLevel(world, LevelInstanceManager::GetLevelNumber() + 1);
}

bool AddCoins(int amount) {
    if (!SaveDataManager::saveDataManager) return false;
    RunCoins::Add(amount);
    return true;
}

bool AddKeys(int amount) {
    SaveData* save = outcome::Save();
    if (!save) return false;
    // Takes no more than there are: with 3 keys, -5 becomes -3 and leaves 0.
    save->IncrementChestKeysCount(std::max(amount, -save->chest_keys_count));
    return outcome::SaveNow();
}

float SetTimeScale(World& world, float scale) {
    // The lower bound keeps the clock from stopping: a request for 0 gives 0.1. Callers should
    // show the returned speed, not the one they asked for.
    scale = std::clamp(scale, 0.1f, 8.0f);
    world.time().timeScale = scale;
    return scale;
}

bool SetVideoAnswer(World& world, VideoOutcome outcome) {
    auto* publisher = world.services().localPublisher();
    if (!publisher) return false;
    // A video has to be on offer before its chosen answer can be seen.
    publisher->script.videoAvailable = true;
    publisher->script.videoOutcome = outcome;
    return true;
}

const char* VideoAnswerName(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::RewardedThenClosed:
            return "rewarded";
        case VideoOutcome::ClosedEarly:
            return "closed early";
        case VideoOutcome::NeverAnswers:
            return "no answer";
    }
    return "?";
}

}  // namespace lumette::developer
