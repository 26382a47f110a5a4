/*
 * Decides what the rendered view shows and writes it to this object's transform. Tick asks
 * CameraSystem for the live camera, starts a blend or a cut when it changed, then advances the
 * blend towards that camera's current pose. The blend state is a duration, an elapsed time and a
 * start pose; a zero duration means no blend.
 */
#include "engine/camera/CameraBrain.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CameraBrain);

CameraPose CameraBrain::OwnPose() const {
    CameraPose p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    // A transform carries no lens, so the field of view is kept from the last pose.
    p.fieldOfView = pose_.fieldOfView;
    return p;
}

float CameraBrain::blendProgress() const {
    if (blendDuration_ <= 0) return 1;
    return math::Clamp01(blendElapsed_ / blendDuration_);
}

void CameraBrain::Tick(float deltaTime) {
    VirtualCamera* pick = world().System<CameraSystem>().PickLive();
    VirtualCamera* previous = live_.get();
    if (pick != previous) {
        bool interrupted = IsBlending();
        CameraPose start = hasPose_ ? pose_ : OwnPose();
        float blend = std::isfinite(defaultBlend) ? defaultBlend : 0;
        if (pick && previous && blend > 0) {
            blendDuration_ = blend;
            blendElapsed_ = 0;
            fromPose_ = start;
            // Mid-blend the view is a mix of two cameras: freeze it rather than follow either.
            from_ = interrupted ? Ref<VirtualCamera>() : Ref<VirtualCamera>(previous);
        } else {
            blendDuration_ = 0;
            blendElapsed_ = 0;
            from_.reset();
        }
        live_ = pick;
        // A listener may destroy this component, so the reference is checked before any member is
        // touched again.
        Ref<CameraBrain> self(this);
        liveCameraChanged.Invoke(pick, previous);
        if (!self) return;
    }
    // Read again rather than reusing pick, which the listener may have destroyed.
    VirtualCamera* live = live_.get();
    if (!live) {
        pose_ = OwnPose();
        return;
    }
    CameraPose target = live->pose();
    if (IsBlending()) {
        blendElapsed_ += std::max(0.0f, deltaTime);
        if (VirtualCamera* from = from_.get()) fromPose_ = from->pose();
        float t = blendProgress();
        if (blendCurve == BlendCurve::easeInOut) t = math::SmoothStep01(t);
        // Example: 0.5 s into a linear blend of 2 s, t is 0.25 and the view is a quarter of the
        // way to the target.
        pose_ = t >= 1 ? target : CameraPose::Lerp(fromPose_, target, t);
        if (!IsBlending()) {
            blendDuration_ = 0;
            from_.reset();
        }
    } else {
        pose_ = target;
    }
    hasPose_ = true;
    transform().SetPosition(pose_.position);
    transform().SetRotation(pose_.rotation);
}

void CameraBrain::OnEnable() {
    world().System<CameraSystem>().Add(this);
}
void CameraBrain::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

}  // namespace lumette
