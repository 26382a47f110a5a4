#pragma once
// The owner of everything that outlives a scene change: the save manager, the loading curtain and the
// rewarded-video and analytics wrappers. It waits for the publisher and a minimum splash time, sets up
// once per run, then loads the saved level scene and survives every later load.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/LoadingScreenManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/AnalyticsManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/store/StoreCatalogue.h"

namespace lumette {

class GlobalSystemsManager : public Component {
    LUMETTE_COMPONENT(GlobalSystemsManager)
public:
    GlobalSystemsManager();
    ~GlobalSystemsManager() override;

    static int max_level_index;
    static Ref<GlobalSystemsManager> globalSystemsManager;
    // The build path of level scene N.
    static std::string LevelScenePath(int index);

    Ref<LoadingScreenManager> loading_screen_widget;
    Ref<AnalyticsManager> analytics_manager;
    Ref<AdsManager> adsManager;
    std::string system_start_time;
    Asset<StoreItemsDataSet_SO> MAIN_storeItemsDataSet_SO;
    float time_activated = 0;
    float required_show_time = 2;
    int ABTestID = -1;
    // A group a test tool asks for (the simulator's --data-set): players always get the fixed one.
    static std::optional<int> tested_ab_group;
    std::string try_scene;

    template <class V>
    void Fields(V& v) {
        v("loading_screen_widget", loading_screen_widget);
        v("analytics_manager", analytics_manager);
        v("adsManager", adsManager);
        v("MAIN_storeItemsDataSet_SO", MAIN_storeItemsDataSet_SO);
        v("required_show_time", required_show_time);
    }

    void Awake() override;

    void CheckTimeComplete();
    void DoAwakeSetUp();
    void GetABTestData();
    static std::string GetActiveABTestID() { return "themelevel"; }
    void ContinueToGamePlay() { ActuallyContinueToGamePlay(); }
    void ActuallyContinueToGamePlay();
    void AcceptPrivacyPolicy();
    void EditorVortaxeReady();
    void ReadPrivacyPolicy() {}
    void DisplayError(const std::string& title, const std::string& description) {}

    bool isSetUp() const { return set_up_; }
    SaveDataManager* saveManager() const { return save_manager_.get(); }

private:
    Routine WaitThenPlayRoutine();
    bool Save();

    std::unique_ptr<SaveDataManager> save_manager_;
    bool set_up_ = false;
    bool duplicate_ = false;
};

// "HH:mm:ss dd MMMM, yyyy" in UTC.
std::string FormatStartTime(long long unixSeconds);

}  // namespace lumette
