#include "game/core/LoadingScreenManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LoadingScreenManager);

Ref<LoadingScreenManager> LoadingScreenManager::loading_screen_manager;

void LoadingScreenManager::Awake() {
    loading_screen_is_covering_screen = true;
    if (!loading_screen_manager) {
        loading_screen_manager = this;
    } else if (loading_screen_manager.get() != this) {
        gameObject()->SetActive(false);  // a duplicate; the first curtain stays in charge
    }
    // The curtain has no per-frame work; its timed routines must keep running, so it stays enabled.
}

void LoadingScreenManager::ShowPanel() {
    if (actual_screen) actual_screen->SetActive(true);
}

void LoadingScreenManager::openLoadingScreen(Action call_bk) {
    Log::Info("openLoadingScreen");
    action_complete_callback = std::move(call_bk);
    ShowPanel();
    loading_screen_is_covering_screen = true;
    StopRoutine(animation_);
    animation_ = StartRoutine(OpenRoutine());
}

void LoadingScreenManager::closeLoadingScreen(Action call_bk) {
    Log::Info("closeLoadingScreen");
    action_complete_callback = std::move(call_bk);
    ShowPanel();
    StopRoutine(animation_);
    animation_ = StartRoutine(CloseRoutine());
}

Routine LoadingScreenManager::OpenRoutine() {
    co_await WaitSeconds(open_animation_seconds);
    loadingScreenOpenComplete();
}

Routine LoadingScreenManager::CloseRoutine() {
    co_await WaitSeconds(0.1f);
    loading_screen_is_covering_screen = false;
    co_await WaitSeconds(close_animation_seconds);
    loadingScreenCloseComplete();
}

void LoadingScreenManager::loadingScreenOpenComplete() {
    curtainMoved.Invoke(true);
    if (action_complete_callback) {
        Action run = action_complete_callback;  // the callback may store a new one
        run();
    }
}

void LoadingScreenManager::loadingScreenCloseComplete() {
    if (actual_screen) actual_screen->SetActive(false);
    curtainMoved.Invoke(false);
    if (action_complete_callback) {
        Action run = action_complete_callback;
        run();
    }
}

}  // namespace lumette
