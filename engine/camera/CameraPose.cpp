/*
 * Blends two camera poses; the factor is clamped first, so a t of 1.5 gives b, not a view beyond
 * it.
 */
#include "engine/camera/CameraPose.h"

namespace lumette {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    t = math::Clamp01(t);
    CameraPose out;
    out.position = a.position + (b.position - a.position) * t;
    out.rotation = glm::slerp(a.rotation, b.rotation, t);
    out.fieldOfView = math::Lerp(a.fieldOfView, b.fieldOfView, t);
    return out;
}

}  // namespace lumette
