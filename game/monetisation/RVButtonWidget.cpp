/*
 * Switches the video button between its enabled and greyed looks and starts its shine. Each part
 * is optional: a missing reference is skipped and the rest still changes.
 */
#include "game/monetisation/RVButtonWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RVButtonWidget);

void RVButtonWidget::SetUp(bool auto_enable) {
    // The look is set before the object is switched on, so the button does not appear in its
    // previous state.
    EnableButton(auto_enable);
    gameObject()->SetActive(true);
}

void RVButtonWidget::SetUp(const std::string& text, bool auto_enable) {
    if (main_text) main_text->SetText(text);
    SetUp(auto_enable);
}

void RVButtonWidget::EnableButton(bool enable) {
    if (!enable) return DisableButton();
    if (my_button) my_button->interactable = true;
    if (my_canvas_group) my_canvas_group->alpha = 1;
}

void RVButtonWidget::DisableButton() {
    if (my_button) my_button->interactable = false;
    // Greying is slight, from 1 to 0.8, so the offer stays readable while it cannot be pressed.
    if (my_canvas_group) my_canvas_group->alpha = 0.8f;
}

void RVButtonWidget::ActivateShine(bool) {
    if (shine_animation) {
        shine_animation->SetEnabled(true);
        shine_animation->Play();
    }
    if (button_mask) button_mask->SetEnabled(true);
    if (shine_image) shine_image->gameObject()->SetActive(true);
}

}  // namespace lumette
