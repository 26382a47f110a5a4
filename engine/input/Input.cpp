/*
 * Forwards the static input and screen queries to the current world's InputSystem, with fixed
 * defaults when there is no world.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace lumette {

namespace {
// Creates the system on first use, so null means only that no world exists.
InputSystem* Current() {
    World* w = World::CurrentOrNull();
    return w ? &w->System<InputSystem>() : nullptr;
}
const std::vector<Touch> kNoTouches;
}  // namespace

int Input::touchCount() {
    auto* s = Current();
    return s ? s->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    auto* s = Current();
    return s ? s->GetTouch(index) : Touch{};
}

// Refers to the live list, which the next BeginFrame rewrites in place.
const std::vector<Touch>& Input::touches() {
    auto* s = Current();
    return s ? s->touches() : kNoTouches;
}

bool Input::GetMouseButton(int button) {
    auto* s = Current();
    return button == 0 && s && s->mouseHeld();
}

bool Input::GetMouseButtonDown(int button) {
    auto* s = Current();
    return button == 0 && s && s->mousePressed();
}

// With two fingers down, lifting the first reads false while the second is held.
bool Input::GetMouseButtonUp(int button) {
    auto* s = Current();
    return button == 0 && s && s->mouseReleased();
}

// Keeps the last touch's position after all fingers lift.
Vec2 Input::mousePosition() {
    auto* s = Current();
    return s ? s->mousePosition() : Vec2(0, 0);
}

int Screen::width() {
    auto* s = Current();
    return s ? s->screenWidth() : 1080;
}

int Screen::height() {
    auto* s = Current();
    return s ? s->screenHeight() : 1920;
}

}  // namespace lumette
