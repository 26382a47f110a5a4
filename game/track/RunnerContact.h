#pragma once
// Who came through a trigger: the tag of the entering collider's attached body ("Player", "Bot") and
// that body's object. Runners carry a kinematic body with a capsule; track elements carry triggers.
#include <string>

#include "engine/core/Math.h"

namespace lumette {

class Collider;
class GameObject;

struct RunnerContact {
    std::string tag;
    GameObject* body = nullptr;
};

RunnerContact ContactOf(Collider& other);

// Gives a runner's character object its kinematic body and capsule (kept when content gave them) and
// the tag the track's triggers look for.
void EnsureRunnerBody(GameObject* character, const std::string& tag);

// An element without an authored volume gets a trigger box of this size around `center`.
void EnsureTriggerBox(GameObject* element, const Vec3& size, const Vec3& center);
void EnsureTriggerSphere(GameObject* element, float radius, const Vec3& center);

// Switches the colliders on one element's own object (not its children) on or off.
void SetTriggersEnabled(GameObject* element, bool enabled);

}  // namespace lumette
