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
    // Stops her and forgets the routine; a take-over running then is void (it hands nothing back).
    virtual void StopActiveMovementRoutine();
    // Only one movement routine runs: the new one replaces the old (and voids a take-over).
    virtual void SetMovementRoutine(Routine routine);
    virtual void SetPositionManually(const Vec3&, const Quat&) {}
    virtual void SetMaxMoveBlend() {}
    virtual void MoveCharacterAlongSpline(GameObject* spline, double starting_percentage, float x_distance);
    bool HasMovementRoutine() const { return IsRunning(ACTIVE_MOVEMENT_ROUTINE); }

    // A jump or a station takes the runner's movement: her routine stops and the returned token (never
    // 0) stands for the take-over until it is handed back. Only the holder of the current token can
    // hand it back, and only once; a newer take-over, a new movement routine or a stop in between
    // (the finish, a skipped level) voids it, so a late hand-back never starts a second routine.
    uint64_t TakeOverMovement();
    bool HoldsMovement(uint64_t token) const { return token != 0 && token == takeover_; }
    bool movementTakenOver() const { return takeover_ != 0; }
    // Puts the runner back on a spline from a percent with a sideways offset; false (and nothing done)
    // when the token is no longer the current take-over.
    bool HandBackMovement(uint64_t token, GameObject* spline, double starting_percentage, float x_distance);
    // How far to the side of the track the runner's own lane lies (the bot's is to the left).
    virtual float LaneOffset() const { return 0; }
    virtual float RunSpeed() const { return 1; }
    // Where she is put while a take-over moves her by hand; the heroine's camera follows.
    virtual void SetPositionInFlight(const Vec3& position, const Quat& rotation) {
        SetPositionManually(position, rotation);
    }

private:
    uint64_t takeover_ = 0;
    uint64_t lastTakeover_ = 0;
};

}  // namespace lumette
