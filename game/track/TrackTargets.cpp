/*
 * Each LateUpdate collects the active targets in the parent's frame, boxes them, moves the camera
 * to the box's middle at once and eases its orthographic size towards what the box asks for. The
 * free functions hold the arithmetic and keep no state. With no camera or no active target, Frame
 * leaves the view as it was.
 */
#include "game/track/TrackTargets.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(TrackTargets);

FramingBox FrameTargets(const std::vector<Vec2>& points, float padding) {
    if (points.empty()) return {};
    Vec2 lo = points.front(), hi = points.front();
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Points (0, 0) and (4, 2) with padding 2 give min (-2, -2) and size (8, 6).
    return {lo - Vec2(padding), hi - lo + Vec2(2 * padding)};
}

float FramingWantedSize(const FramingBox& box, float aspect, const Vec2& cornerViewport) {
    if (cornerViewport.x >= cornerViewport.y && aspect > 0) return box.size.x / aspect / 2;
    return box.size.y / 2;
}

float FramingZoomStep(float current, float wanted, float seconds, float zoomSpeed, float minimum) {
    // At zoomSpeed 20 a frame of 0.02 s closes 0.4 of the gap; from 0.05 s up the clamp makes it
    // land on `wanted` without overshooting.
    float next = math::Lerp(current, wanted, math::Clamp01(seconds * zoomSpeed));
    return std::max(next, minimum);
}

void TrackTargets::Awake() {
    camera_ = GetComponent<Camera>();
    if (!camera_) Log::Warning(fmt("TrackTargets {0}: no camera on the object", gameObject()->name));
}

void TrackTargets::OnEnable() {
    if (camera_) camera_->SetOrthographic(true);
    noted_ = false;
}

void TrackTargets::LateUpdate() {
    Frame(world().time().deltaTime);
}

void TrackTargets::Frame(float seconds) {
    if (!camera_) return;
    Transform* parent = transform().parent();
    std::vector<Vec2> points;
    for (auto& t : targets)
        if (t && t->gameObject()->activeInHierarchy()) {
            Vec3 p = parent ? parent->InverseTransformPoint(t->position()) : t->position();
            points.emplace_back(p.x, p.y);
        }
    if (points.empty()) return;
    FramingBox box = FrameTargets(points, boundingBoxPadding);
    Vec2 centre = box.min + box.size * 0.5f;
    // The camera moves before the corner is projected below, while its size is still the one from
    // the previous call.
    transform().localPosition = Vec3(centre, kCameraBack);
    Vec3 corner(box.min.x + box.size.x, box.min.y, 0);
    Vec3 viewport = camera_->WorldToViewportPoint(parent ? parent->TransformPoint(corner) : corner);
    float wanted = FramingWantedSize(box, camera_->aspect(), Vec2(viewport));
    camera_->orthographicSize =
        FramingZoomStep(camera_->orthographicSize, wanted, seconds, zoomSpeed, minimumOrthographicSize);
    if (!noted_) ReachedLedger::Note("target_framing");
    noted_ = true;
}

}  // namespace lumette
