/*
 * Drives the shared stage moves as coroutines over a single frame loop, OverTime. The turn and the
 * jump await it with lambdas that capture their locals by reference; this holds because those
 * locals live in the awaiting coroutine's frame until OverTime ends.
 */
#include "game/scenario/StageMoves.h"

#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {
namespace stage {

namespace {
constexpr float kTurnSeconds = 0.5f;
}  // namespace

Routine OverTime(World& world, float seconds, std::function<bool(float)> step) {
    // Time is added after the wait: 0.5 s at 0.2 s a frame steps t through 0, 0.4, 0.8 and 1.
    for (float elapsed = 0;; elapsed += world.time().deltaTime) {
        float t = seconds > 0 ? math::Clamp01(elapsed / seconds) : 1.f;
        if (!step(t) || t >= 1) co_return;
        co_await NextFrame();
    }
}

Quat Yaw(float degrees) {
    return math::Euler(Vec3(0, degrees, 0));
}

float CameraFacingYaw() {
    auto* heroine = LumetteCharacterControllerWidget::instance.get();
    return heroine && heroine->controls_horizontal_dir < 0 ? 0.f : 180.f;
}

Routine TurnTowardsCamera(World& world, Ref<CharacterStructureWidget> character) {
    if (!character) co_return;
    Quat from = character->transform().rotation();
    Quat to = Yaw(CameraFacingYaw());
    co_await OverTime(world, kTurnSeconds, [&](float t) {
        // Checked again each step, since the character can go between frames.
        if (!character) return false;
        character->transform().SetRotation(glm::slerp(from, to, math::SmoothStep01(t)));
        return true;
    });
}

Routine JumpTo(World& world, Ref<CharacterControllerWidget> runner, Ref<CharacterStructureWidget> character,
               Ref<Transform> target, std::optional<Quat> rotation, float seconds) {
    if (!runner || !character || !target) co_return;
    Vec3 from = runner->transform().position();
    Quat fromRotation = character->transform().rotation();
    co_await OverTime(world, seconds, [&](float t) {
        if (!runner || !character || !target) return false;
        // Without a target rotation the current one is read every step, so a turn made elsewhere
        // is kept.
        Quat r = rotation ? glm::slerp(fromRotation, *rotation, t) : character->transform().rotation();
        runner->SetPositionManually(from + (target->position() - from) * t, r);
        return true;
    });
}

}  // namespace stage
}  // namespace lumette
