#include "engine/ui/Button.h"

#include "engine/content/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace lumette {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsInteractable(*gameObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClickCalls.Invoke();
    onClick.Invoke();
    return true;
}

Color Button::tint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Button::graphic() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

LUMETTE_REGISTER_COMPONENT(Button);

}  // namespace lumette
