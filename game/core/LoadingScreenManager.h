#pragma once
// The loading curtain: a full-screen panel that slides over the game for every scene change and slides
// away once the new level is ready. It lives on the global object and starts covering. Its animator's
// "open" and "close" states report their ends back here.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lumette {

class LoadingScreenManager : public Component {
    LUMETTE_COMPONENT(LoadingScreenManager)
public:
    static Ref<LoadingScreenManager> loading_screen_manager;

    using Action = std::function<void()>;

    int open_animation = Animator::StringToHash("open");
    int close_animation = Animator::StringToHash("close");
    Ref<Animator> loading_screen_animator;
    Ref<GameObject> actual_screen;  // the panel
    Ref<Canvas> canvas;
    bool loading_screen_is_covering_screen = true;
    Ref<Image> loading_image;
    float default_volume_animation_duration = 0.7f;

    template <class V>
    void Fields(V& v) {
        v("loading_screen_animator", loading_screen_animator);
        v("actual_screen", actual_screen);
        v("canvas", canvas);
        v("loading_image", loading_image);
        v("default_volume_animation_duration", default_volume_animation_duration);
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
    Routine CloseRoutine();
    void ShowPanel();
    // Without an animator the curtain still works: each move ends on the next frame.
    void Animate(int trigger);
    Routine EndWithoutAnimator(int trigger);

    Action action_complete_callback;
    RoutineHandle close_delay_;
};

// Slides the curtain's panel in from the top and out again as its animator plays "open" and "close".
class LoadingCurtainSlide : public Component {
    LUMETTE_COMPONENT(LoadingCurtainSlide)
public:
    Ref<Animator> animator;
    Ref<RectTransform> panel;

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("panel", panel);
    }
    void LateUpdate() override;
};

// How far the panel sits above the screen, in screen heights, for a curtain state at a normalised time.
float CurtainOffset(const std::string& state, float normalizedTime);

}  // namespace lumette
