#pragma once
// The loading curtain: a full-screen panel that slides over the game for every scene change and slides
// away once the new level is ready. It lives on the global object and starts covering.
#include <functional>

#include "engine/core/Component.h"

namespace lumette {

class LoadingScreenManager : public Component {
    LUMETTE_COMPONENT(LoadingScreenManager)
public:
    static Ref<LoadingScreenManager> loading_screen_manager;

    using Action = std::function<void()>;

    Ref<GameObject> actual_screen;  // the panel
    bool loading_screen_is_covering_screen = true;
    float default_volume_animation_duration = 0.7f;
    // How long the panel takes to slide in and out.
    float open_animation_seconds = 0.5f;
    float close_animation_seconds = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("actual_screen", actual_screen);
        v("default_volume_animation_duration", default_volume_animation_duration);
        v("open_animation_seconds", open_animation_seconds);
        v("close_animation_seconds", close_animation_seconds);
    }

    void Awake() override;

    void openLoadingScreen(Action call_bk);
    void openLoadingScreen(Action call_bk, float animate_volume_duration) {
        openLoadingScreen(std::move(call_bk));
    }
    void closeLoadingScreen(Action call_bk);
    // The panel's animations call these at their last frame.
    void loadingScreenOpenComplete();
    void loadingScreenCloseComplete();
    void ManuallyCloseSystem() { closeLoadingScreen(action_complete_callback); }
    void IndicateNewLevel(Action call_bk, int new_level_int) {}
    void AnimateGlobalVolumeUp(float the_duration) {}
    void AnimateGlobalVolumeDown(float the_duration) {}

    // Fires after every completed open or close animation, for front ends and tools.
    Callback<bool> curtainMoved;  // true: now covering

private:
    Routine OpenRoutine();
    Routine CloseRoutine();
    void ShowPanel();

    Action action_complete_callback;
    RoutineHandle animation_;
};

}  // namespace lumette
