#include "game/runners/TouchInteractionWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(TouchInteractionWidget);

Ref<TouchInteractionWidget> TouchInteractionWidget::instance;

void TouchInteractionWidget::Awake() {
    instance = this;
}

void TouchInteractionWidget::Update() {
    auto touches = std::move(queued_);
    queued_.clear();
    if (!process_interaction) return;
    // The screen's fingers first, in the platform's order, then what a script fed.
    for (const lumette::Touch& t : Input::touches()) Dispatch({t.fingerId, KindOf(t.phase), t.position});
    for (auto& t : touches) Dispatch(t);
    if (auto* r = touchInteractionProcessorWidget.get()) r->DoUpdateStuff();
}

bool TouchInteractionWidget::OnAControl(Vec2 screen) {
    const auto& ui = UIEventSystem::Of(world());
    if (!ui.inputEnabled) return false;
    UIEventSystem::Hit hit = ui.Raycast(screen);
    return hit.button && hit.button->IsInteractable();
}

void TouchInteractionWidget::Dispatch(const Touch& t) {
    // A finger that goes down on a control (the in-level retry, "Fire!") is the control's until it
    // lifts: it never runs or steers her.
    if (t.phase == TouchPhaseKind::began && t.fingerId != my_touch_id && OnAControl(t.position)) {
        control_fingers_.push_back(t.fingerId);
        return;
    }
    if (auto it = std::find(control_fingers_.begin(), control_fingers_.end(), t.fingerId);
        it != control_fingers_.end()) {
        if (t.phase == TouchPhaseKind::ended || t.phase == TouchPhaseKind::cancelled)
            control_fingers_.erase(it);
        return;
    }
    Vec3 pos(t.position.x, t.position.y, 0);
    auto* r = touchInteractionProcessorWidget.get();
    switch (RouteTouch(my_touch_id, t.fingerId, t.phase, adopt_held_)) {
        case TouchRouteAction::press:
            adopt_held_ = false;
            first_touch_position = last_used_position = touch_position = pos;
            if (r) r->ProcessTouch(pos);
            break;
        case TouchRouteAction::move:
            last_used_position = touch_position = pos;
            if (r) r->SetActiveFingerPos(pos);
            break;
        case TouchRouteAction::release:
            if (r) r->ProcessTouchReleased(pos);
            break;
        case TouchRouteAction::ignore:
            break;
    }
}

void TouchInteractionWidget::Activate(bool activate) {
    process_interaction = activate;
    my_touch_id = -1;
    // A finger still down when the controls come back drives her as soon as the router sees it.
    adopt_held_ = activate;
    queued_.clear();
    control_fingers_.clear();
    SetEnabled(activate);
    if (!activate)
        if (auto* r = touchInteractionProcessorWidget.get()) r->ProcessTouchReleased(last_used_position);
}

}  // namespace lumette
