/*
 * SetUp arms the panel unseen, Update fades it in once the heroine is near and keeps the hole over
 * the target, and CloseSystem fades it out when her z reaches the target's, even if it never faded
 * in.
 */
#include "game/ui/FocusUIWidget.h"

#include "engine/content/Registry.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/ui/UiMotion.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(FocusUIWidget);

void FocusUIWidget::SetUp(const std::string& the_header_text, Camera* camera, GameObject* target) {
    if (header_text) header_text->SetText(the_header_text);
    my_camera = camera;
    my_target = target;
    gameObject()->SetActive(true);
    // A closing fade still running would otherwise reach its end and switch the reopened panel
    // off.
    StopRoutine(fade_);
    if (canvasGroup) canvasGroup->alpha = 0;
    tracking_ = true;
    system_is_closed = false;
    fade_in_triggered = false;
}

void FocusUIWidget::Update() {
    if (!tracking_) return;
    LumetteCharacterControllerWidget* heroine = LumetteCharacterControllerWidget::instance.get();
    if (!heroine || !my_target) return;
    Vec3 her = heroine->transform().position();
    Vec3 target = my_target->transform().position();
    if (!fade_in_triggered && glm::distance(her, target) <= fade_in_trigger_distance) {
        fade_in_triggered = true;
        StopRoutine(fade_);
        fade_ = StartRoutine(kUiMotion.FadeOver(canvasGroup, 1, 0.25f));
    }
    if (her.z < target.z) {
        if (hole && my_camera) hole->SetScreenPosition(Vec2(my_camera->WorldToScreenPoint(target)));
    } else {
        CloseSystem();
    }
}

void FocusUIWidget::CloseSystem() {
    if (system_is_closed) return;
    system_is_closed = true;
    tracking_ = false;
    StopRoutine(fade_);
    // The object may be gone when the fade ends, so the callback checks a Ref instead of using
    // `this`.
    Ref<GameObject> self(gameObject());
    fade_ = StartRoutine(kUiMotion.FadeOver(canvasGroup, 0, 0.25f, [self] {
        if (self) self->SetActive(false);
    }));
}

}  // namespace lumette
