/*
 * Takes the game from launch to its saved level. The first manager to wake initialises the
 * publisher, holds the splash for its minimum time, then does the one-time set-up of save data,
 * A/B group, rewarded videos and the store's starter items. It ends by marking its object to
 * survive scene loads and calling ActuallyContinueToGamePlay, which repairs the saved level index
 * and leaves the index scene. A manager that wakes later destroys itself and has the first one
 * make that last move again.
 */
#include "game/core/GlobalSystemsManager.h"

#include <ctime>

#include "engine/content/Registry.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/core/LoadingScreenManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/AnalyticsManager.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

std::optional<int> GlobalSystemsManager::tested_ab_group;

LUMETTE_REGISTER_COMPONENT(GlobalSystemsManager);

// Only a starting bound: ActuallyContinueToGamePlay tests the saved index against it, then
// replaces it with the number of level scenes found in the build.
int GlobalSystemsManager::max_level_index = 7;
Ref<GlobalSystemsManager> GlobalSystemsManager::globalSystemsManager;

namespace {
// The first manager of the run; a later copy (a return to "_index") stands down in its favour.
Ref<GlobalSystemsManager> g_first;
}  // namespace

GlobalSystemsManager::GlobalSystemsManager() = default;
GlobalSystemsManager::~GlobalSystemsManager() = default;

std::string GlobalSystemsManager::LevelScenePath(int index) {
    return fmt("Assets/Quillomar/_Scenes/level_{0}", index);
}

void GlobalSystemsManager::Awake() {
    if (g_first && g_first.get() != this) {
        duplicate_ = true;
        Log::Info("GlobalSystemsManager: the global systems exist already; this copy stands down");
        GlobalSystemsManager* first = g_first.get();
        gameObject()->SetActive(false);  // its curtain and wrappers never wake
        world().Destroy(gameObject());
        // Back in the index scene, the surviving manager has to leave it again. If its own set-up
        // is still pending, that set-up makes the move.
        if (first->isSetUp()) first->ActuallyContinueToGamePlay();
        return;
    }
    g_first = this;
    time_activated = Time::time();
    world().services().publisher().Initialize([self = Ref<GlobalSystemsManager>(this)] {
        if (self) self->CheckTimeComplete();
    });
}

void GlobalSystemsManager::CheckTimeComplete() {
    if (Time::time() >= time_activated + required_show_time)
        DoAwakeSetUp();
    else
        StartRoutine(WaitThenPlayRoutine());
}

Routine GlobalSystemsManager::WaitThenPlayRoutine() {
    // Only the rest of the splash is waited out: activated at 1.0 with 2 seconds required and the
    // publisher ready at 1.5, this leaves 1.5 seconds.
    float wait = required_show_time - (Time::time() - time_activated);
    if (wait > 0) co_await WaitSeconds(wait);
    DoAwakeSetUp();
}

bool GlobalSystemsManager::Save() {
    return save_manager_ && save_manager_->saveGame();
}

void GlobalSystemsManager::DoAwakeSetUp() {
    if (set_up_ || duplicate_) return;  // once per application run
    set_up_ = true;
    Time::SetTargetFrameRate(60);
    Time::SetTimeScale(1);
    globalSystemsManager = this;
    // The record must be loaded before GetABTestData and the store loop, which both read and
    // change it.
    save_manager_ = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
    save_manager_->loadGame();
    world().services().mediation().SetPauseGameFlag(true);
    GetABTestData();
    Log::Info(fmt("ABTestID :{0}", ABTestID));
    if (adsManager) adsManager->SetUp();

    SaveData& save = save_manager_->save_data;
    if (MAIN_storeItemsDataSet_SO) {
        // A category with no entry in the save receives the first item of its catalogue section,
        // so one added to the catalogue later reaches existing saves too.
        for (const CategorizedItems& section : MAIN_storeItemsDataSet_SO->categorizedItems) {
            ItemCategoryID category = section.category();
            if (save.storeSaveData.GetItemsInCategory(category)) {
                Log::Info(fmt("cat_items {0}", EnumName(category)));
                continue;
            }
            Log::Info("cat_items ");
            if (section.items.empty() || !section.items.front()) {
                Log::Warning(
                    fmt("cat_items: the catalogue section {0} has no first item", EnumName(category)));
                continue;
            }
            save.storeSaveData.PurchaseItem(category, section.items.front()->itemID, true);
        }
    }
    if (!save.first_time_setup_complete) {
        save.first_time_setup_complete = true;
        Save();
    }
    system_start_time = FormatStartTime(static_cast<long long>(std::time(nullptr)));
    world().DontDestroyOnLoad(gameObject());
    globalSystemsManager->ActuallyContinueToGamePlay();
}

void GlobalSystemsManager::GetABTestData() {
    ABTestID = tested_ab_group.value_or(-1);  // the group is fixed; no remote value is read
    if (!save_manager_) return;
    SaveData& save = save_manager_->save_data;
    if (save.ABTestID == -1) return;
    // A group left in the save is cleared before it is logged, so the next call finds -1 and
    // returns above.
    save.ABTestID = -1;
    Save();
    if (analytics_manager) analytics_manager->LogABTest(ABTestID);
}

void GlobalSystemsManager::ActuallyContinueToGamePlay() {
    if (!save_manager_) return;
    SaveData& save = save_manager_->save_data;
    SceneManager& scenes = world().scenes();
    // A counter from the file indexes the build list: it must be in [0, max_level_index].
    if (save.current_level_index >= max_level_index + 1 || save.current_level_index < 0) {
        save.current_level_index = 0;
        Save();
    }
    // Counts up to the first absent scene, so level scenes must be numbered from 0 without gaps:
    // level_0 to level_4 give 5, one past the last.
    max_level_index = 0;
    while (scenes.IsInBuild(LevelScenePath(max_level_index))) {
        try_scene = LevelScenePath(max_level_index);
        ++max_level_index;
    }
    // Called from a level scene, the method ends here with the index checked and nothing loaded.
    if (scenes.ActiveSceneName() != "_index") return;
    try_scene = LevelScenePath(save.current_level_index);
    // Catches an index that the range check lets through but the build lacks, such as 5 when
    // level_4 is the last.
    if (!scenes.IsInBuild(try_scene)) {
        save.current_level_index = 0;
        Save();
    }
    scenes.LoadScene(fmt("level_{0}", save.current_level_index));
}

void GlobalSystemsManager::AcceptPrivacyPolicy() {
    if (!save_manager_) return;
    save_manager_->save_data.privacy_policy_accepted = true;
    Save();
    ActuallyContinueToGamePlay();
}

void GlobalSystemsManager::EditorVortaxeReady() {
    Log::Info("EditorVortaxeReady");
    if (adsManager) adsManager->SetUp();
}

std::string FormatStartTime(long long unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, not a shared one; 0 seconds comes out as "00:00:00
    // 01 January, 1970".
    gmtime_r(&t, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%H:%M:%S %d %B, %Y", &utc);
    return text;
}

}  // namespace lumette
