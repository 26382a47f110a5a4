/*
 * Finds the detection interface behind a collider by searching the components of its object, then
 * those of its rigid body's object.
 */
#include "game/track/DetectionInfo.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

namespace {
IDetectionInfo* DetectionInfoOn(GameObject* owner) {
    if (!owner) return nullptr;
    // The interface is not a Component, hence the cast; the first component that implements it
    // wins.
    for (Component* c : owner->GetComponents<Component>())
        if (auto* info = dynamic_cast<IDetectionInfo*>(c)) return info;
    return nullptr;
}
}  // namespace

IDetectionInfo* DetectionInfoOf(Collider& collider) {
    if (IDetectionInfo* info = DetectionInfoOn(collider.gameObject())) return info;
    Rigidbody* body = collider.attachedRigidbody();
    return body ? DetectionInfoOn(body->gameObject()) : nullptr;
}

}  // namespace lumette
