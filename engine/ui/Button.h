#pragma once
// A tappable UI element. The event system presses it when a touch goes down on it and clicks it when the
// touch is lifted over it; Click() does the same at once (tests, keyboard shortcuts).
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/Graphic.h"

namespace lumette {

class Button final : public Component {
    LUMETTE_COMPONENT(Button)
public:
    bool interactable = true;
    SimpleCallback onClick;      // handlers added by code
    EventList onClickCalls;      // calls wired in content as "onClick"; they run before the code handlers
    Ref<Graphic> targetGraphic;  // tinted by state; null: the graphic on the same object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("onClick", onClickCalls);
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }

    // Its own flag, its object active, and every group above it interactable.
    bool IsInteractable() const;
    // Runs the click handlers when interactable; says whether it did.
    bool Click();
    bool pressed() const { return pressed_ && IsInteractable(); }
    void SetPressed(bool on) { pressed_ = on; }
    // The tint the renderer applies to the target graphic for the current state.
    Color tint() const;
    Graphic* graphic() const;

    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace lumette
