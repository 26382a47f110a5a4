/*
 * Identifies who touched a trigger and sets up the bodies and volumes that make such contacts
 * possible. The tag written by EnsureRunnerBody is what ContactOf later reads from the collider's
 * attached body, so both must concern the same object.
 */
#include "game/track/RunnerContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"

namespace lumette {

RunnerContact ContactOf(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    // Without a body the contact has an empty tag and a null object, which matches no runner.
    if (!body) return {};
    return {body->gameObject()->tag, body->gameObject()};
}

void EnsureRunnerBody(GameObject* character, const std::string& tag) {
    if (!character) return;
    character->tag = tag;
    auto* body = character->GetComponent<Rigidbody>();
    if (!body) body = character->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    if (!character->GetComponentInChildren<Collider>(true)) {
        auto* capsule = character->AddComponent<CapsuleCollider>();
        capsule->radius = 0.25f;
        capsule->height = 1.6f;
        // Centred at half its height, so the capsule stands on the character's origin.
        capsule->center = Vec3(0, 0.8f, 0);
    }
}

void EnsureTriggerBox(GameObject* element, const Vec3& size, const Vec3& center) {
    // An existing collider is left untouched, whatever its shape or settings.
    if (!element || element->GetComponent<Collider>()) return;
    auto* box = element->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = center;
}

void EnsureTriggerSphere(GameObject* element, float radius, const Vec3& center) {
    if (!element || element->GetComponent<Collider>()) return;
    auto* sphere = element->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    sphere->center = center;
}

void SetTriggersEnabled(GameObject* element, bool enabled) {
    if (!element) return;
    for (auto* c : element->GetComponents<Collider>()) c->SetEnabled(enabled);
}

}  // namespace lumette
