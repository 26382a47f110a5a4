/*
 * Works out on each call whether a button can be pressed and which tint it shows, so a change in a
 * group or canvas above it counts without any notification.
 */
#include "engine/ui/Button.h"

#include "engine/content/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace lumette {

namespace {
// A canvas switched off neither draws nor takes touches, so nothing on it can be pressed.
bool CanvasesEnabled(const GameObject* go) {
    // Starts at the object itself, so a canvas on the button's own object counts too.
    for (; go; go = go->parent())
        if (const auto* c = go->GetComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}
}  // namespace

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsInteractable(*gameObject()) &&
           CanvasesEnabled(gameObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClickCalls.Invoke();
    onClick.Invoke();
    return true;
}

Color Button::tint() const {
    // Disabled wins over pressed, whatever pressed_ still holds.
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Button::graphic() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

LUMETTE_REGISTER_COMPONENT(Button);

}  // namespace lumette
