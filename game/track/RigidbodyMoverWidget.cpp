/*
 * Shuttles a transform between two points once the track reports its layout complete. SetUp puts
 * it at point_1 and starts MoveRoutine, which awaits an optional turn and then a timed leg, first
 * towards point_2 and then back. The legs follow world time, and a lost endpoint ends the loop.
 */
#include "game/track/RigidbodyMoverWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RigidbodyMoverWidget);
LUMETTE_REGISTER_METHOD(RigidbodyMoverWidget, SwapPoints);

void RigidbodyMoverWidget::SetUp() {
    if (MAKE_STATIC_AND_DO_NOT_MOVE || !rigidbody_to_move || !point_1 || !point_2) return;
    // A repeated SetUp must end the earlier loop, or two would write the same position.
    StopRoutine(loop_);
    rigidbody_to_move->SetPosition(point_1->position());
    loop_ = StartRoutine(MoveRoutine());
}

Routine RigidbodyMoverWidget::MoveRoutine() {
    while (point_1 && point_2) {
        if (turn_at_extremities) co_await TurnRoutine(point_2->position());
        co_await MoveToRoutine(point_2);
        // The point may have gone while the leg was awaited, so it is checked again before use.
        if (!point_1) break;
        if (turn_at_extremities) co_await TurnRoutine(point_1->position());
        co_await MoveToRoutine(point_1);
    }
}

Routine RigidbodyMoverWidget::MoveToRoutine(Ref<Transform> point) {
    if (!rigidbody_to_move || !point) co_return;
    Vec3 from = rigidbody_to_move->position();
    // Both ends are read once per leg, so moving or swapping the points takes effect from a later
    // leg.
    Vec3 to = point->position();
    double start = world().time().time;
    // Time per leg does not depend on distance: speed 2 gives 0.25 s however far apart the points
    // are.
    float duration = LegSeconds();
    while (rigidbody_to_move) {
        float t = math::Clamp01(static_cast<float>((world().time().time - start) / duration));
        rigidbody_to_move->SetPosition(from + (to - from) * t);
        if (t >= 1) break;
        co_await NextFrame();
    }
}

Routine RigidbodyMoverWidget::TurnRoutine(Vec3 destination_pos) {
    if (!thing_to_turn || !rigidbody_to_move) co_return;
    Vec3 dir = destination_pos - rigidbody_to_move->position();
    // Already at the destination there is no direction to face, and normalizing a zero vector
    // would give an invalid rotation.
    if (glm::length(dir) < 0.00001f) co_return;
    Quat from = thing_to_turn->rotation();
    Quat to = math::LookRotation(glm::normalize(dir), Vec3(0, 1, 0));
    double start = world().time().time;
    while (thing_to_turn) {
        float t = math::Clamp01(static_cast<float>((world().time().time - start) / kTurnSeconds));
        thing_to_turn->SetRotation(glm::slerp(from, to, t));
        if (t >= 1) break;
        co_await NextFrame();
    }
}

}  // namespace lumette
