/*
 * Looks up states by name, picks the starting state and lists authoring mistakes as text. Animator
 * relies on DefaultState when it binds a controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(AnimatorController);

// With duplicate names the first state wins. The pointer refers into states and is invalid once
// that vector is reallocated.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    // A named default that does not exist gives null; there is no fallback to the first state.
    if (!defaultState.empty()) return FindState(defaultState);
    return states.empty() ? nullptr : &states.front();
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> out;
    auto known = [&](const std::string& name) { return FindState(name) != nullptr; };
    if (!defaultState.empty() && !known(defaultState))
        out.push_back("defaultState: no state named \"" + defaultState + "\"");
    for (size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        std::string where = "states[" + std::to_string(i) + "]";
        if (s.name.empty()) out.push_back(where + ".name: empty");
        if (!s.next.empty() && !known(s.next))
            out.push_back(where + ".next: no state named \"" + s.next + "\"");
        if (s.duration < 0) out.push_back(where + ".duration: negative");
        // Compares with earlier states only, so each clashing pair is reported once, at the later
        // state: names a, b, a give one message, at states[2].
        for (size_t k = 0; k < i; ++k)
            if (states[k].name == s.name)
                out.push_back(where + ".name: \"" + s.name + "\" is declared twice");
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        std::string where = "transitions[" + std::to_string(i) + "]";
        if (!t.fromAnyState() && !known(t.from))
            out.push_back(where + ".from: no state named \"" + t.from + "\"");
        if (!known(t.to)) out.push_back(where + ".to: no state named \"" + t.to + "\"");
        // Animator::TakeTransition skips such a transition, so it would have no effect at run
        // time.
        if (t.fromAnyState() && t.trigger.empty() && t.conditions.empty())
            out.push_back(where + ": a transition from any state needs a trigger or a condition");
    }
    return out;
}

}  // namespace lumette
