/*
 * Runs an AnimatorController's state machine for one object. Setters store values in params_; each
 * Tick binds the controller if it changed, lets TakeTransition pick at most one move, enters that
 * state, advances its time and reports its end. Moves to a state go through Enter, whether they
 * come from Play, binding, a transition or an authored follow-up. Handlers run in the middle of
 * these steps and may change the state or destroy the animator, so Tick and ReportEnd recheck a
 * Ref to themselves, and Tick compares entrySerial_.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <map>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(Animator);

namespace {

// Tolerance as a share of the duration, so that rounding in summed frame times does not push an
// end into the next frame. For a duration of 0.5 it is 0.00005, so a time of 0.49996 already
// counts as the end.
constexpr float kEndEpsilon = 1e-4f;

// Names by id, shared by all animators, so that log texts can show names where callers pass only
// ids. The static is built on first use, so hashing during static initialisation works too.
std::map<int, std::string>& HashNames() {
    static std::map<int, std::string> names;
    return names;
}

}  // namespace

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: stable across runs and platforms, so ids may be kept in content or saves.
    uint32_t h = 2166136261u;
    // unsigned char keeps bytes above 127 from being sign-extended, which would make ids depend on
    // the platform's char.
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    int id = static_cast<int>(h);
    // emplace keeps the first name stored for an id; hashing the same name again changes nothing.
    HashNames().emplace(id, name);
    return id;
}

std::string Animator::HashName(int id) {
    auto it = HashNames().find(id);
    if (it != HashNames().end()) return it->second;
    // Appended rather than "#" + to_string: gcc 12 at -O3 reports a false overflow for the latter.
    std::string unnamed = "#";
    // An id that was not produced by StringToHash in this run reads like "#42".
    unnamed += std::to_string(id);
    return unnamed;
}

// ---- parameters ---------------------------------------------------------------------------------------

Animator::Param* Animator::FindParam(int id) {
    for (auto& p : params_)
        if (p.id == id) return &p;
    return nullptr;
}

const Animator::Param* Animator::FindParam(int id) const {
    for (auto& p : params_)
        if (p.id == id) return &p;
    return nullptr;
}

// Finds or creates a parameter. Binding comes first so that a declared parameter already has its
// declared type and default; the type argument counts only when a new one is created. The
// reference points into params_ and holds only until that vector grows, so callers use it at once.
Animator::Param& Animator::ParamFor(int id, AnimatorParameterType type) {
    EnsureBound();
    if (Param* p = FindParam(id)) return *p;
    params_.push_back(Param{id, type});
    return params_.back();
}

bool Animator::HasParameter(const std::string& name) const {
    return FindParam(StringToHash(name)) != nullptr;
}

void Animator::SetTrigger(int id) {
    Param& p = ParamFor(id, AnimatorParameterType::trigger);
    p.b = true;
    Note("trigger " + HashName(id));
}

void Animator::ResetTrigger(int id) {
    Param& p = ParamFor(id, AnimatorParameterType::trigger);
    p.b = false;
    Note("reset " + HashName(id));
}

bool Animator::IsTriggerSet(int id) const {
    const Param* p = FindParam(id);
    return p && p->b;
}

void Animator::SetBool(int id, bool value) {
    Param& p = ParamFor(id, AnimatorParameterType::boolean);
    if (p.b == value && p.type == AnimatorParameterType::boolean) return;
    p.b = value;
    Note("bool " + HashName(id) + (value ? " true" : " false"));
}

bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id);
    return p && p->b;
}

void Animator::SetInteger(int id, int value) {
    Param& p = ParamFor(id, AnimatorParameterType::integer);
    // A new parameter starts at 0, so setting an undeclared one to 0 creates it without an "int"
    // entry. Repeating the current value is silent too, which keeps per-frame setters from filling
    // the log.
    if (p.i == value) return;
    p.i = value;
    Note("int " + HashName(id) + " " + std::to_string(value));
}

int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id);
    return p ? p->i : 0;
}

void Animator::SetFloat(int id, float value) {
    // Tested before ParamFor, so a rejected value neither creates the parameter nor replaces the
    // old value. A stored NaN would differ even from itself and defeat the unchanged-value check
    // below.
    if (!std::isfinite(value)) {
        Log::Warning(
            fmt("Animator {0}: float {1} ignored a value that is not a number", name(), HashName(id)));
        return;
    }
    Param& p = ParamFor(id, AnimatorParameterType::floating);
    if (p.f == value) return;
    p.f = value;
    Note("float " + HashName(id) + " " + fmt("{0}", value));
}

float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id);
    return p ? p->f : 0;
}

// ---- states -------------------------------------------------------------------------------------------

void Animator::EnsureBound() {
    if (bound_ == controller) return;
    // Set before Enter runs below: a stateEntered handler that sets a parameter comes back into
    // this method and must find nothing left to do.
    bound_ = controller;
    state_ = -1;
    stateTime_ = 0;
    ended_ = false;
    if (!bound_) return;
    for (auto& decl : bound_->parameters) {
        int id = StringToHash(decl.name);
        // Values already present win over declared defaults, so parameters survive a change of
        // controller. Of two declarations with the same name, the first counts.
        if (FindParam(id)) continue;
        Param p{id, decl.type};
        // A declared trigger starts clear whatever its default. With a default of 2.7, a bool
        // starts true, an int at 2 and a float at 2.7.
        p.b = decl.type != AnimatorParameterType::trigger && decl.defaultValue != 0;
        p.i = static_cast<int>(decl.defaultValue);
        p.f = decl.defaultValue;
        params_.push_back(p);
    }
    // DefaultState points into the states vector, so the pointer difference is the index. Without
    // a default state, state_ stays -1 until Play, an any-state transition or a state's own
    // trigger enters one.
    if (const AnimatorState* d = bound_->DefaultState())
        Enter(static_cast<int>(d - bound_->states.data()), 0);
}

void Animator::Rebind() {
    params_.clear();
    // Dropping bound_ makes EnsureBound see a change even when the controller is the same; that is
    // what reloads the defaults and enters the default state again.
    bound_.reset();
    if (!controller) {
        state_ = -1;
        return;
    }
    EnsureBound();
}

int Animator::StateIndex(const std::string& stateName) const {
    if (!bound_) return -1;
    for (size_t i = 0; i < bound_->states.size(); ++i)
        if (bound_->states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimatorState* Animator::currentState() const {
    if (!bound_ || state_ < 0 || state_ >= static_cast<int>(bound_->states.size())) return nullptr;
    return &bound_->states[static_cast<size_t>(state_)];
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = currentState();
    return s ? s->name : none;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    if (!s) return 0;
    // Without a duration there is no ratio to take: a non-looping state reads 0 until its end is
    // recorded, then 1.
    if (s->duration <= 0) return ended_ || s->loop ? 1.0f : 0.0f;
    float n = stateTime_ / s->duration;
    return s->loop ? n : std::min(n, 1.0f);
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    EnsureBound();
    int index = StateIndex(stateName);
    if (index < 0) {
        Log::Warning(fmt("Animator {0}: no state named \"{1}\"", name(), stateName));
        return false;
    }
    Enter(index, normalizedTime);
    return true;
}

void Animator::Enter(int stateIndex, float normalizedTime) {
    state_ = stateIndex;
    // Counts re-entries of the same state too, so Tick can tell whether a handler entered a state
    // while an end was being reported.
    ++entrySerial_;
    const AnimatorState* s = currentState();
    float n = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    stateTime_ = s && s->duration > 0 ? n * s->duration : 0;
    // Cycles skipped by the start position count as reported: entering a loop at 2.5 stores 2, so
    // the next end comes at 3.
    cyclesReported_ = s && s->loop && s->duration > 0 ? static_cast<int>(std::floor(n)) : 0;
    ended_ = false;
    if (!s) return;
    Note("state " + s->name);
    // Kept last, because a handler may enter another state or destroy this animator.
    stateEntered.Invoke(s->name);
}

// Offers the parameter both as a number and as a truth value, read from the field of its own type,
// so a set trigger compares as 1. A missing parameter reads as false and 0: ifFalse holds for it,
// and so does less with a threshold of 0.1.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Param* p = FindParam(StringToHash(c.parameter));
    float value = 0;
    bool truth = false;
    if (p) {
        switch (p->type) {
            case AnimatorParameterType::trigger:
            case AnimatorParameterType::boolean:
                truth = p->b;
                value = p->b ? 1.0f : 0.0f;
                break;
            case AnimatorParameterType::integer:
                value = static_cast<float>(p->i);
                truth = p->i != 0;
                break;
            case AnimatorParameterType::floating:
                value = p->f;
                truth = p->f != 0;
                break;
        }
    }
    switch (c.mode) {
        case AnimatorConditionMode::ifTrue:
            return truth;
        case AnimatorConditionMode::ifFalse:
            return !truth;
        case AnimatorConditionMode::greater:
            return value > c.threshold;
        case AnimatorConditionMode::less:
            return value < c.threshold;
        case AnimatorConditionMode::equals:
            return value == c.threshold;
        case AnimatorConditionMode::notEqual:
            return value != c.threshold;
    }
    return false;
}

// The first match wins, in this order: any-state transitions, the states' own triggers, then
// transitions out of the current state. Only the choice taken uses up its triggers; others that
// are set wait for a later Tick.
int Animator::TakeTransition() {
    if (!bound_) return -1;
    auto triggerSet = [&](const std::string& trigger) { return IsTriggerSet(StringToHash(trigger)); };
    auto consume = [&](const std::string& trigger) {
        if (trigger.empty()) return;
        if (Param* p = FindParam(StringToHash(trigger)); p && p->type == AnimatorParameterType::trigger)
            p->b = false;
    };
    auto holds = [&](const AnimatorTransition& t) {
        if (!t.trigger.empty() && !triggerSet(t.trigger)) return false;
        for (auto& c : t.conditions)
            if (!ConditionHolds(c)) return false;
        return true;
    };
    auto take = [&](const AnimatorTransition& t) {
        consume(t.trigger);
        // Conditions may name triggers as well. Those required to be set are used up with the
        // transition; the other modes pass an empty name, which consume ignores.
        for (auto& c : t.conditions)
            consume(c.mode == AnimatorConditionMode::ifTrue ? c.parameter : std::string());
        return StateIndex(t.to);
    };
    // From any state first: explicit transitions, then the states' own triggers. A trigger may re-enter
    // the current state; a condition alone never does, or it would restart the state every frame.
    for (auto& t : bound_->transitions) {
        if (!t.fromAnyState() || (t.trigger.empty() && t.conditions.empty())) continue;
        // An unknown target is passed over before take can run, so it does not use up a trigger.
        int to = StateIndex(t.to);
        if (to < 0 || (to == state_ && t.trigger.empty())) continue;
        if (t.atEnd && !ended_) continue;
        if (holds(t)) return take(t);
    }
    for (size_t i = 0; i < bound_->states.size(); ++i) {
        const auto& s = bound_->states[i];
        if (!s.trigger.empty() && triggerSet(s.trigger)) {
            consume(s.trigger);
            return static_cast<int>(i);
        }
    }
    const AnimatorState* current = currentState();
    if (!current) return -1;
    for (auto& t : bound_->transitions) {
        if (t.fromAnyState() || t.from != current->name) continue;
        int to = StateIndex(t.to);
        // ended_ is set late in Tick, after this choice, so an atEnd transition is taken in the
        // step after the end, provided "next" has not already moved the animator on.
        if (to < 0 || (t.atEnd && !ended_)) continue;
        if (holds(t)) return take(t);
    }
    return -1;
}

void Animator::Tick(float deltaTime) {
    EnsureBound();
    if (!bound_) return;
    Ref<Animator> self(this);
    int next = TakeTransition();
    if (next >= 0) Enter(next, 0);
    // A stateEntered handler called from Enter may have destroyed this animator.
    if (!self) return;
    const AnimatorState* s = currentState();
    if (!s) return;
    // Negative speeds become 0, so time does not run backwards; a product that overflows to
    // infinity stops the state instead.
    float rate = std::max(0.0f, speed) * std::max(0.0f, s->speed);
    if (!std::isfinite(rate)) rate = 0;
    stateTime_ += std::max(0.0f, deltaTime) * rate;

    if (s->loop && s->duration > 0) {
        // Whole cycles since the state's start. With duration 2 and time 4.1 this gives 2, and an
        // end is reported if cyclesReported_ is still 1.
        int cycles = static_cast<int>(std::floor(stateTime_ / s->duration + kEndEpsilon));
        if (cycles > cyclesReported_) {
            cyclesReported_ = cycles;
            ReportEnd(*s);
        }
        return;
    }
    // A looping state without a positive duration also gets here and ends like a non-looping one.
    // The flag limits the report to one per entry.
    if (ended_) return;
    if (s->duration > 0 && stateTime_ + kEndEpsilon * s->duration < s->duration) return;
    ended_ = true;
    // Taken before the handlers run, since a rebind in one of them may release the controller that
    // s points into.
    long long serial = entrySerial_;
    std::string nextName = s->next;
    if (!ReportEnd(*s)) return;
    // A handler that chose another state wins over the authored follow-up.
    if (serial == entrySerial_ && !nextName.empty()) {
        int index = StateIndex(nextName);
        if (index >= 0) Enter(index, 0);
    }
}

// Tells stateEnded handlers first, then eventFired handlers, then the object's components. Each
// stage can destroy the animator, hence the check after every one. The names are copied because
// the state may go away with its controller.
bool Animator::ReportEnd(const AnimatorState& state) {
    Ref<Animator> self(this);
    std::string stateName = state.name;
    std::string eventName = state.endEvent;
    stateEnded.Invoke(stateName);
    if (!self) return false;
    if (eventName.empty()) return true;
    Note("event " + eventName);
    // Asked before Invoke, as a handler may unsubscribe while it runs.
    bool listened = eventFired.HasHandlers();
    eventFired.Invoke(eventName);
    if (!self) return false;
    int received = AnimationEvents::Send(gameObject(), eventName);
    if (!self) return false;
    if (!listened && received == 0)
        Log::Warning(fmt("Animator {0}: nothing received the event \"{1}\" of state \"{2}\"", name(),
                         eventName, stateName));
    return true;
}

void Animator::Note(const std::string& text) {
    // Without a current world the frame is noted as 0. The world-wide entry also needs a game
    // object, and carries the name that the animator's own log leaves empty.
    int frame = World::CurrentOrNull() ? World::Current().time().frameCount : 0;
    log_.Add(frame, {}, text);
    if (gameObject()) world().System<AnimationSystem>().log().Add(frame, name(), text);
}

void Animator::OnEnable() {
    world().System<AnimationSystem>().Add(this);
}
void Animator::OnDisable() {
    world().System<AnimationSystem>().Remove(this);
}

}  // namespace lumette
