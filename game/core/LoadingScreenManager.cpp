/*
 * Moves the loading curtain and tells the caller when it has arrived. Opening or closing stores
 * one callback, shows the panel and triggers the animator; the matching complete method then
 * notifies curtainMoved and runs the callback. LoadingCurtainSlide works apart from this: each
 * frame it turns the animator's state and progress into the panel's anchors.
 */
#include "game/core/LoadingScreenManager.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Log.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LoadingScreenManager);
LUMETTE_REGISTER_COMPONENT(LoadingCurtainSlide);
LUMETTE_REGISTER_METHOD(LoadingScreenManager, loadingScreenOpenComplete);
LUMETTE_REGISTER_METHOD(LoadingScreenManager, loadingScreenCloseComplete);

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
    if (canvas) canvas->SetEnabled(true);
    if (actual_screen) actual_screen->SetActive(true);
}

void LoadingScreenManager::Animate(int trigger) {
    // An animator without a controller has no states to report an end, so it takes the timed path
    // too.
    if (loading_screen_animator && loading_screen_animator->controller) {
        loading_screen_animator->SetTrigger(trigger);
        return;
    }
    StartRoutine(EndWithoutAnimator(trigger));
}

Routine LoadingScreenManager::EndWithoutAnimator(int trigger) {
    // The wait keeps the callback from running inside the open call itself, before the covering
    // flag is set.
    co_await NextFrame();
    if (trigger == open_animation)
        loadingScreenOpenComplete();
    else
        loadingScreenCloseComplete();
}

void LoadingScreenManager::openLoadingScreen(Action call_bk) {
    Log::Info("openLoadingScreen");
    // There is one slot for both directions: a new call replaces a callback whose move has not
    // finished, and that one no longer runs.
    action_complete_callback = std::move(call_bk);
    ShowPanel();
    StopRoutine(close_delay_);  // a close still waiting to start must not undo this open
    if (loading_screen_animator) loading_screen_animator->ResetTrigger(close_animation);
    Animate(open_animation);
    loading_screen_is_covering_screen = true;
}

void LoadingScreenManager::closeLoadingScreen(Action call_bk) {
    Log::Info("closeLoadingScreen");
    action_complete_callback = std::move(call_bk);
    ShowPanel();
    StopRoutine(close_delay_);
    close_delay_ = StartRoutine(CloseRoutine());
}

Routine LoadingScreenManager::CloseRoutine() {
    co_await WaitSeconds(0.1f);
    // The flag drops as the slide begins, not when the panel is gone.
    loading_screen_is_covering_screen = false;
    if (loading_screen_animator) loading_screen_animator->ResetTrigger(open_animation);
    Animate(close_animation);
}

void LoadingScreenManager::loadingScreenOpenComplete() {
    curtainMoved.Invoke(true);
    // The callback stays stored after it has run; ManuallyCloseSystem passes it on again.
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

float CurtainOffset(const std::string& state, float normalizedTime) {
    float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: t = 0.25 gives 0.15625, so "open" is at 0.84375 and "close"
    // at 0.15625. A state not named below yields 0, a covering panel.
    float eased = t * t * (3 - 2 * t);
    if (state == "open") return 1 - eased;
    if (state == "close") return eased;
    if (state == "hidden") return 1;
    return 0;
}

void LoadingCurtainSlide::LateUpdate() {
    if (!animator || !panel) return;
    float offset = CurtainOffset(animator->currentStateName(), animator->normalizedTime());
    // Both anchors move together, so the panel keeps the full screen height: offset 0 covers the
    // screen, offset 1 puts it exactly one height above.
    panel->anchorMin = {0, offset};
    panel->anchorMax = {1, 1 + offset};
}

}  // namespace lumette
