#pragma once
// The run's touch router: one owned finger drives the receiver (the heroine's runner).
#include <vector>

#include "engine/core/Component.h"
#include "game/runners/CharacterControllerWidget.h"
#include "game/runners/TouchRouting.h"

namespace lumette {

// What the router drives.
class TouchInteractionProcessorWidget : public CharacterControllerWidget {
public:
    bool INTERACTABLE = true;
    virtual void DoUpdateStuff() {}
    virtual void ProcessTouch(const Vec3& position) = 0;
    virtual void ProcessTouchReleased(const Vec3& position) = 0;
    virtual void SetActiveFingerPos(const Vec3& position) = 0;
    virtual void EnableSystem() {}
    virtual void DisableSystem() {}
};

class TouchInteractionWidget : public Component {
    LUMETTE_COMPONENT(TouchInteractionWidget)
public:
    static Ref<TouchInteractionWidget> instance;
    Ref<TouchInteractionProcessorWidget> touchInteractionProcessorWidget;
    bool process_interaction = true;
    int my_touch_id = -1;
    Vec3 touch_position{0, 0, 0};
    Vec3 first_touch_position{0, 0, 0};
    Vec3 last_used_position{0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("touchInteractionProcessorWidget", touchInteractionProcessorWidget);
        v("process_interaction", process_interaction);
    }

    void Awake() override;
    void Update() override;

    // One touch of this frame, in the platform's order.
    struct Touch {
        int fingerId = 0;
        TouchPhaseKind phase = TouchPhaseKind::began;
        Vec2 position{0, 0};
    };
    // Touches for the next update (the input system's touches, or a script's).
    void Feed(const Touch& touch) { queued_.push_back(touch); }
    void Dispatch(const Touch& touch);
    // Switching off lets a held finger go; switching on takes a finger that is still down.
    void Activate(bool activate);

private:
    bool OnAControl(Vec2 screen);

    std::vector<Touch> queued_;
    bool adopt_held_ = false;
    std::vector<int> control_fingers_;  // went down on a control; left alone until they lift
};

}  // namespace lumette
