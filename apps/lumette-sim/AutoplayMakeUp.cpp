/*
 * Plays a make-up station through the input system, one call of Step per frame. The first painting
 * frame may tap a colour in the store; later frames press one finger and steer it so that the
 * station's cursor reaches the next spot. The finger's place and whether it is down are kept
 * between frames, so Leave has to follow when the station closes.
 */
#include "apps/lumette-sim/AutoplayMakeUp.h"

#include <algorithm>
#include <vector>

#include "apps/lumette-sim/AutoplayScreens.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventSystem.h"
#include "game/minigames/MakeUpMiniGameUIWidget.h"
#include "game/minigames/MakeUpWidget.h"

namespace lumette {

namespace {
constexpr int kPaintFinger = 5;
constexpr float kMaxStep = 28;  // pixels the finger moves in a frame
}  // namespace

void MakeUpPlayer::Step(World& world, MakeUpWidget& station, Random& rng) {
    if (!station.painting()) return;
    InputSystem& input = world.System<InputSystem>();
    // The flag is set before the store is looked at, so the choice is tried once per station; with
    // no panel or no other colour, painting starts in this same frame.
    if (!chose_) {
        chose_ = true;
        // A colour she owns, other than the one she starts with, when she has one.
        std::vector<StoreItemButtonWidget*> owned;
        auto* panel = MakeUpMiniGameUIWidget::instance.get();
        for (auto& b : panel ? panel->storeItemButtonWidgets : std::vector<Ref<StoreItemButtonWidget>>{})
            if (b && b->meta_data && b->meta_data->purchased &&
                b->meta_data->itemID != ItemID::default_makeup && b->gameObject()->activeInHierarchy())
                owned.push_back(b.get());
        if (!owned.empty()) {
            StoreItemButtonWidget* pick = owned[rng.Range(0, static_cast<int>(owned.size()))];
            UIEventSystem::Of(world).Tap(ScreenCentreOf(*pick));
            return;
        }
    }
    GameObject* spot = station.NextSpot();
    Camera* cam = Camera::main();
    if (!spot || !cam) return;
    Vec2 centre(input.screenWidth() / 2.f, input.screenHeight() * 0.7f);
    if (!down_) {
        finger_ = centre;
        input.BeginTouch(kPaintFinger, finger_);
        down_ = true;
        return;
    }
    Vec3 at = cam->WorldToScreenPoint(spot->transform().position());
    // Dividing by the sensitivity turns the cursor's gap into finger travel: a gap of 112 at
    // sensitivity 2 gives 56, which the cap below halves to 28. The floor of 0.01 prevents a
    // division by zero.
    Vec2 delta = (Vec2(at.x, at.y) - station.cursor()) / std::max(station.sensitivity, 0.01f);
    float length = glm::length(delta);
    if (length > kMaxStep) delta *= kMaxStep / length;
    Vec2 next = finger_ + delta;
    if (next.x < 1 || next.y < 1 || next.x > input.screenWidth() - 1 || next.y > input.screenHeight() - 1) {
        // The finger reached the screen's edge: up, and down again in the middle, as on a track pad.
        input.EndTouch(kPaintFinger, finger_);
        down_ = false;
        return;
    }
    finger_ = next;
    input.MoveTouch(kPaintFinger, finger_);
}

// Both flags are cleared so that the next station gets its own colour choice and a fresh press.
void MakeUpPlayer::Leave(World& world) {
    if (down_) world.System<InputSystem>().EndTouch(kPaintFinger, finger_);
    down_ = false;
    chose_ = false;
}

}  // namespace lumette
