/*
 * Computes where a virtual camera stands and which way it faces, and writes both to its own
 * transform. UpdatePose finds the desired point from the follow target, pushes it back if a group
 * must fit, eases towards it, then turns to the look-at target from the position actually reached.
 * CameraBrain reads the result through pose(), so the update has to come first in a frame.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/TargetGroup.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(VirtualCamera);

namespace {
bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Vec3 VirtualCamera::TargetPoint(const Transform& t) {
    if (auto* group = t.GetComponent<TargetGroup>(); group && !group->IsEmpty()) return group->Centre();
    return t.position();
}

void VirtualCamera::UpdatePose(float deltaTime) {
    Transform& self = transform();
    Vec3 desired = self.position();
    if (follow) {
        Vec3 offset = followSpace == FollowSpace::target ? follow->rotation() * followOffset : followOffset;
        desired = TargetPoint(*follow) + offset;
    }
    if (lookAt && frameGroup) {
        auto* group = lookAt->GetComponent<TargetGroup>();
        if (group && !group->IsEmpty()) {
            Vec3 aim = group->Centre();
            Vec3 toAim = aim - desired;
            float distance = glm::length(toAim);
            float half = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f;
            // A sphere of radius r fits a cone of half angle h from a distance of r / sin(h):
            // radius 3 with a 60 degree lens needs 3 / 0.5 = 6 units. The camera is only ever
            // pushed out to that distance, not pulled in.
            float needed = group->BoundingRadius() / std::sin(half);
            if (distance > 1e-5f && distance < needed) desired = aim - toAim / distance * needed;
        }
    }
    // A NaN written to the transform would feed every later eased step, so the camera stays put
    // instead.
    if (!Finite(desired)) desired = self.position();
    Vec3 position = desired;
    if (!snap_ && follow && followDamping > 0 && deltaTime > 0) {
        // The exponential makes the easing independent of frame rate: after followDamping seconds
        // about 63% of the gap to a still target is closed, however many frames that took.
        float k = 1 - std::exp(-deltaTime / followDamping);
        position = self.position() + (desired - self.position()) * k;
    }
    snap_ = false;
    self.SetPosition(position);
    if (lookAt) {
        Vec3 dir = TargetPoint(*lookAt) - position;
        float len = glm::length(dir);
        if (len > 1e-5f && std::isfinite(len)) {
            Vec3 forward = dir / len;
            // Looking straight up or down: keep a stable up instead of a degenerate basis.
            Vec3 up = std::abs(forward.y) > 0.999f ? self.rotation() * Vec3(0, 0, 1) : Vec3(0, 1, 0);
            self.SetRotation(math::LookRotation(forward, up));
        }
    }
}

CameraPose VirtualCamera::pose() const {
    CameraPose p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    return p;
}

void VirtualCamera::Prioritize() {
    activationOrder_ = world().System<CameraSystem>().NextActivationOrder();
}

void VirtualCamera::OnEnable() {
    auto& rig = world().System<CameraSystem>();
    activationOrder_ = rig.NextActivationOrder();
    // The position may be stale after a time disabled, so the first update jumps instead of easing
    // across the gap.
    snap_ = true;
    rig.Add(this);
}

void VirtualCamera::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

}  // namespace lumette
