#include "apps/lumette-sim/AutoplayAim.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventSystem.h"
#include "game/minigames/CannonWidget.h"
#include "game/runners/RunCoins.h"
#include "game/track/GateRules.h"

namespace lumette {

namespace {
constexpr int kAimFinger = 6;
constexpr double kGiveUpSeconds = 5;  // a sight that cannot reach its tile: she fires as it stands
constexpr float kOnTile = 0.01f;      // of the screen's width: the sight sits on the tile's middle

// The wheel's tile that pays most with the coins of this run.
int BestTile(const CannonWidget& cannon) {
    int best = -1, bestPay = 0;
    const auto& tiles = cannon.collisionSelectionCollectionWidget->collisionSelectionWidgets;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const GateWidget* gate = tiles[i] ? tiles[i]->gateWidget.get() : nullptr;
        if (!gate) continue;
        int pay = CoinGateDelta(gate->gateProcess, gate->amount, RunCoins::GatheredThisRun());
        if (best < 0 || pay > bestPay) {
            best = static_cast<int>(i);
            bestPay = pay;
        }
    }
    return best;
}
}  // namespace

void CannonAimPlayer::Lift(World& world) {
    if (down_) world.System<InputSystem>().EndTouch(kAimFinger, finger_);
    down_ = false;
}

bool CannonAimPlayer::Step(World& world) {
    CannonWidget* cannon = nullptr;
    for (auto* c : world.FindObjectsOfType<CannonWidget>())
        if (c->aiming() && c->collisionSelectionCollectionWidget) cannon = c;
    if (!cannon) {
        Lift(world);
        cannon_ = nullptr;
        return false;
    }
    if (cannon != cannon_.get()) {
        cannon_ = cannon;
        chosen_ = BestTile(*cannon);
        done_ = false;
        started_ = world.time().time;
    }
    const auto& tiles = cannon->collisionSelectionCollectionWidget->collisionSelectionWidgets;
    WeaponControllerWidget* weapon = cannon->weapon_controller.get();
    Camera* cam = Camera::main();
    if (done_ || chosen_ < 0 || !tiles[chosen_] || !weapon || !weapon->aim_indicator || !cam ||
        world.time().time - started_ > kGiveUpSeconds) {
        Lift(world);
        done_ = true;
        return false;
    }
    InputSystem& input = world.System<InputSystem>();
    const float width = static_cast<float>(input.screenWidth());
    Vec3 sight = cam->WorldToScreenPoint(weapon->aim_indicator->position());
    Vec3 tile = cam->WorldToScreenPoint(tiles[chosen_]->transform().TransformPoint(Vec3(0, 0.9f, 0)));
    Vec2 way = Vec2(tile) - Vec2(sight);
    if (glm::length(way) < kOnTile * width && cannon->AimedVolume() == tiles[chosen_].get()) {
        Lift(world);
        done_ = true;
        return false;
    }
    if (!down_) {
        // Down in the upper middle of the screen, clear of the buttons.
        first_ = finger_ = Vec2(width / 2, input.screenHeight() * 0.62f);
        if (UIEventSystem::Of(world).IsPointerOverUI(first_))
            first_ = finger_ = Vec2(width / 2, input.screenHeight() * 0.45f);
        input.BeginTouch(kAimFinger, finger_);
        down_ = true;
        return true;
    }
    // The further the sight has to go, the further the finger leans that way (the hand's speed follows
    // the finger's distance from where it came down); close by, gently, so it stops on the tile.
    float lean = std::clamp(glm::length(way) * 0.6f, 2.0f, weapon->MAX_FINGER_DISTANCE);
    finger_ = first_ + glm::normalize(way) * lean;
    input.MoveTouch(kAimFinger, finger_);
    return true;
}

}  // namespace lumette
