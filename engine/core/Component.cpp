/*
 * Forwards a component's requests to its GameObject and, through it, to the World that runs
 * routines and keeps the live state.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace lumette {

Component::~Component() {
    for (auto& s : subscriptions_) s.Remove();
    // The hierarchy version moves on so that a cache compared against it sees the component list
    // has changed.
    GameObject::TouchHierarchy();
    if (serial_ && gameObject_) gameObject_->world().ForgetHooks(this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->tag == t;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // While the world is building only the flag is stored. Afterwards both flags must hold:
    // enabling a component on an inactive object passes false.
    if (gameObject_ && !gameObject_->world().building())
        gameObject_->world().SetLive(this, enabled_ && gameObject_->activeInHierarchy());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) world().StopRoutine(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    world().StopRoutinesOf(this);
}

bool Component::IsRunning(const RoutineHandle& handle) const {
    return world().IsRoutineRunning(handle);
}

}  // namespace lumette
