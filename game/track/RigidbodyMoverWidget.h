#pragma once
// Carries a body (usually a hazard) back and forth between two ends, from the moment the track is laid.
#include "engine/core/Component.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

class RigidbodyMoverWidget : public Component, public IChoice {
    LUMETTE_COMPONENT(RigidbodyMoverWidget)
public:
    static constexpr float kTurnSeconds = 0.25f;

    Ref<Transform> rigidbody_to_move;
    float speed = 1;  // each leg takes 0.5 / speed seconds
    Ref<Transform> point_1, point_2;
    bool turn_at_extremities = false;
    Ref<Transform> thing_to_turn;
    bool MAKE_STATIC_AND_DO_NOT_MOVE = false;

    template <class V>
    void Fields(V& v) {
        v("rigidbody_to_move", rigidbody_to_move);
        v("speed", speed);
        v("point_1", point_1);
        v("point_2", point_2);
        v("turn_at_extremities", turn_at_extremities);
        v("thing_to_turn", thing_to_turn);
        v("MAKE_STATIC_AND_DO_NOT_MOVE", MAKE_STATIC_AND_DO_NOT_MOVE);
    }

    void SetUp();
    void SwapPoints() { std::swap(point_1, point_2); }
    float LegSeconds() const { return 0.5f / std::max(speed, 0.0001f); }

    void Init() override {}
    void LayoutComplete() override { SetUp(); }

private:
    Routine MoveRoutine();
    Routine MoveToRoutine(Ref<Transform> point);
    Routine TurnRoutine(Vec3 destination_pos);
    RoutineHandle loop_;
};

}  // namespace lumette
