#pragma once
// Runs an AnimatorController: parameters (triggers, bools, integers, floats), the current state and its
// normalised time, and an event when a state's duration has elapsed. The renderer reads the state and the
// float parameters ("move_blend") as the pose.
//
// Timing: animators advance once per frame after LateUpdate (AnimationSystem). A transition is taken at
// the start of that step and the new state advances in the same step, so a state of duration d entered
// by a trigger or Play before frame N reports its end in the frame where its time reaches d. A state's
// end is reported once per entry (once per cycle when looping).
//
// Deactivating the object pauses an animator; it resumes where it was. Triggers stay set until a
// transition uses them or ResetTrigger clears them.
#include <string>
#include <vector>

#include "engine/animation/AnimationLog.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace lumette {

class Animator : public Component {
    LUMETTE_COMPONENT(Animator)
public:
    Asset<AnimatorController> controller;
    float speed = 1;            // multiplies every state's speed; negative counts as 0
    bool unscaledTime = false;  // advance by real time, ignoring the time scale

    template <class V>
    void Fields(V& v) {
        v("controller", controller);
        v("speed", speed);
        v("unscaledTime", unscaledTime);
    }

    // Parameter ids, as game code keeps them ("hash of the trigger name").
    static int StringToHash(const std::string& name);
    static std::string HashName(int id);

    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(const std::string& name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const;

    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    bool HasParameter(const std::string& name) const;

    // Enters a state at once, at the given normalised time; false (logged) when there is no such state.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    // Back to the default state with declared parameter defaults; set triggers are cleared.
    void Rebind();

    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    const AnimatorState* currentState() const;
    // 0 at entry, 1 at the end; a looping state counts on (1.5 is halfway through its second cycle).
    float normalizedTime() const;
    float stateTime() const { return stateTime_; }
    // True once a non-looping state has run its duration.
    bool currentStateEnded() const { return ended_; }

    Callback<const std::string&> stateEntered;  // state name
    Callback<const std::string&> stateEnded;    // state name, once per entry (per cycle when looping)
    Callback<const std::string&> eventFired;    // a state's end event, before it reaches components

    const AnimationLog& log() const { return log_; }
    AnimationLog& log() { return log_; }

    void Tick(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int id;
        AnimatorParameterType type;
        bool b = false;
        int i = 0;
        float f = 0;
    };
    Param* FindParam(int id);
    const Param* FindParam(int id) const;
    Param& ParamFor(int id, AnimatorParameterType type);
    void EnsureBound();
    void Enter(int stateIndex, float normalizedTime);
    int StateIndex(const std::string& name) const;
    // The state a transition leads to now (-1: none), consuming its triggers.
    int TakeTransition();
    bool ConditionHolds(const AnimatorCondition& c) const;
    // Reports the end of the current state; false when the animator went away during the handlers.
    bool ReportEnd(const AnimatorState& state);
    void Note(const std::string& text);

    std::vector<Param> params_;
    std::shared_ptr<AnimatorController> bound_;
    int state_ = -1;
    float stateTime_ = 0;
    int cyclesReported_ = 0;
    bool ended_ = false;
    long long entrySerial_ = 0;
    std::vector<std::string> reportedProblems_;
    AnimationLog log_;
};

}  // namespace lumette
