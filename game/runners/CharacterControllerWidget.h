#pragma once
// The base of the heroine's runner and of the bot: the character it moves and its one movement routine.
#include "engine/core/Component.h"
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

class CharacterControllerWidget : public Component {
public:
    Ref<CharacterStructureWidget> characterStructureWidget;
    bool allowed_to_move = false;
    RoutineHandle ACTIVE_MOVEMENT_ROUTINE;

    template <class V>
    void BaseFields(V& v) {
        v("characterStructureWidget", characterStructureWidget);
        v("allowed_to_move", allowed_to_move);
    }

    virtual void SetAnimation(int animation);
    virtual void StopActiveMovementRoutine();
    // Only one movement routine runs: the new one replaces the old.
    virtual void SetMovementRoutine(Routine routine);
    virtual void SetPositionManually(const Vec3&, const Quat&) {}
    virtual void SetMaxMoveBlend() {}
    virtual void MoveCharacterAlongSpline(GameObject* spline, double starting_percentage, float x_distance);
    bool HasMovementRoutine() const { return IsRunning(ACTIVE_MOVEMENT_ROUTINE); }
};

}  // namespace lumette
