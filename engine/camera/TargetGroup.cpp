/*
 * Treats several weighted transforms as one target by computing their weighted centre and a radius
 * around it. The centre, the radius, the empty test and the move all filter members through
 * Counts, so they agree on who takes part. CameraSystem calls UpdateTransform before the cameras,
 * while Centre is computed afresh on each call.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(TargetGroup);

namespace {
// NaN fails the comparison with zero, but infinity passes it and would turn the weighted mean into
// NaN, hence the second test.
bool Counts(const TargetGroupMember& m) {
    return m.target && m.weight > 0 && std::isfinite(m.weight);
}
}  // namespace

void TargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!target) return;
    int i = FindMember(target);
    if (i >= 0) {
        members[static_cast<size_t>(i)].weight = weight;
        members[static_cast<size_t>(i)].radius = radius;
        return;
    }
    members.push_back({Ref<Transform>(target), weight, radius});
}

void TargetGroup::RemoveMember(Transform* target) {
    // Passing null removes the members whose target is gone, since their references read as null
    // too.
    std::erase_if(members, [target](const TargetGroupMember& m) { return m.target.get() == target; });
}

int TargetGroup::FindMember(const Transform* target) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].target.get() == target) return static_cast<int>(i);
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(members.begin(), members.end(), Counts);
}

Vec3 TargetGroup::Centre() const {
    Vec3 sum(0);
    float total = 0;
    for (auto& m : members) {
        if (!Counts(m)) continue;
        sum += m.target->position() * m.weight;
        total += m.weight;
    }
    if (total <= 0) return transform().position();
    // Example: weight 1 at x = 0 and weight 3 at x = 4 give 12 / 4 = 3.
    return sum / total;
}

float TargetGroup::BoundingRadius() const {
    Vec3 c = Centre();
    float r = 0;
    for (auto& m : members) {
        if (!Counts(m)) continue;
        // In that example, with both radii 1, the members reach 3 + 1 = 4 and 1 + 1 = 2, so the
        // radius is 4.
        r = std::max(r, glm::length(m.target->position() - c) + std::max(0.0f, m.radius));
    }
    return r;
}

void TargetGroup::UpdateTransform() {
    if (IsEmpty()) return;
    // A member inside the group's own subtree would move with it and chase its own tail: then the group
    // stays where it is and cameras still read Centre().
    for (auto& m : members) {
        if (!Counts(m)) continue;
        // The walk starts at the target's own object, so a member that is the group itself also
        // stops the move.
        for (GameObject* go = m.target->gameObject(); go; go = go->parent())
            if (go == gameObject()) return;
    }
    Vec3 c = Centre();
    if (std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z)) transform().SetPosition(c);
}

void TargetGroup::OnEnable() {
    world().System<CameraSystem>().Add(this);
}
void TargetGroup::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

}  // namespace lumette
