#pragma once
// The state machine an Animator runs, authored as a data asset (content/data/NAME.json):
//   { "type": "AnimatorController", "defaultState": "idle",
//     "parameters": [ { "name": "move_blend", "type": "float", "default": 0 } ],
//     "states": [ { "name": "idle", "duration": 1, "loop": true },
//                 { "name": "open", "duration": 0.5, "trigger": "open", "endEvent":
//                 "loadingScreenOpenComplete" }, { "name": "jump", "duration": 0.6, "trigger": "jump",
//                 "next": "idle" } ],
//     "transitions": [ { "from": "idle", "to": "run",
//                        "conditions": [ { "parameter": "move_blend", "mode": "greater", "threshold": 0.1 } ]
//                        } ] }
// A state's "trigger" is shorthand for a transition from any state on that trigger; "next" is the state it
// moves on to when its duration has elapsed. Parameters need not be declared: setting one creates it.
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Reflect.h"

namespace lumette {

enum class AnimatorParameterType { trigger, boolean, integer, floating };
enum class AnimatorConditionMode { ifTrue, ifFalse, greater, less, equals, notEqual };

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::AnimatorParameterType, {{lumette::AnimatorParameterType::trigger, "trigger"},
                                                    {lumette::AnimatorParameterType::boolean, "bool"},
                                                    {lumette::AnimatorParameterType::integer, "int"},
                                                    {lumette::AnimatorParameterType::floating, "float"}});
LUMETTE_ENUM_NAMES(lumette::AnimatorConditionMode, {{lumette::AnimatorConditionMode::ifTrue, "if"},
                                                    {lumette::AnimatorConditionMode::ifFalse, "ifNot"},
                                                    {lumette::AnimatorConditionMode::greater, "greater"},
                                                    {lumette::AnimatorConditionMode::less, "less"},
                                                    {lumette::AnimatorConditionMode::equals, "equals"},
                                                    {lumette::AnimatorConditionMode::notEqual, "notEqual"}});

namespace lumette {

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::trigger;
    float defaultValue = 0;  // bool: non-zero is true; int: truncated

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", defaultValue);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::ifTrue;
    float threshold = 0;

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

struct AnimatorTransition {
    std::string from;  // a state name; "" or "*" is any state
    std::string to;
    std::string trigger;  // consumed when the transition is taken
    std::vector<AnimatorCondition> conditions;
    bool atEnd = false;  // only once the source state's duration has elapsed

    bool fromAnyState() const { return from.empty() || from == "*"; }

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("trigger", trigger);
        v("conditions", conditions);
        v("atEnd", atEnd);
    }
};

struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds at speed 1
    bool loop = false;   // a looping state reports its end once per cycle
    float speed = 1;
    std::string trigger;   // entered from any state when this trigger is set
    std::string next;      // entered when a non-looping state ends
    std::string endEvent;  // sent once when the state ends (each cycle when looping)

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("loop", loop);
        v("speed", speed);
        v("trigger", trigger);
        v("next", next);
        v("endEvent", endEvent);
    }
};

class AnimatorController : public DataAsset {
    LUMETTE_DATA_ASSET(AnimatorController)
public:
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorState* DefaultState() const;
    // Authoring mistakes (unknown states, transitions that could never or would always fire), one per line.
    std::vector<std::string> Problems() const override;

    template <class V>
    void Fields(V& v) {
        v("defaultState", defaultState);
        v("parameters", parameters);
        v("states", states);
        v("transitions", transitions);
    }
};

}  // namespace lumette
