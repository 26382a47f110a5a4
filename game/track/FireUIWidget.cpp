/*
 * Holds one waiting action for the fire button; SetUp stores it, replacing any earlier one, and
 * either a press or CloseSystem clears it.
 */
#include "game/track/FireUIWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(FireUIWidget);
LUMETTE_REGISTER_METHOD(FireUIWidget, FireClicked);

Ref<FireUIWidget> FireUIWidget::instance;

void FireUIWidget::Awake() {
    instance = this;
    if (panel) panel->SetActive(false);
}

void FireUIWidget::OnDestroy() {
    // A newer panel may have taken over the instance in its Awake, so only the current holder
    // clears it.
    if (instance.get() == this) instance = nullptr;
}

void FireUIWidget::SetUp(const std::string& text, std::function<void()> callback) {
    pending_ = std::move(callback);
    if (fire_button_text) fire_button_text->text = text;
    if (panel) panel->SetActive(true);
}

void FireUIWidget::FireClicked() {
    // A second press (or one after the station moved on) finds nothing to do.
    auto action = std::move(pending_);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    pending_ = nullptr;
    CloseSystem();
    // Runs after closing, so an action that calls SetUp leaves the new panel open.
    if (action) action();
}

void FireUIWidget::CloseSystem() {
    pending_ = nullptr;
    if (panel) panel->SetActive(false);
}

}  // namespace lumette
