/*
 * Converts points between world space, viewport fractions and pixels, and builds the matrices for
 * drawing. Everything rests on pixelRect, which gives the aspect ratio, and on an eye space that
 * looks down -z. While enabled, the camera is registered with its world's RenderWorld.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace lumette {

Rect Camera::pixelRect() const {
    Vec2 full = targetTexture ? Vec2(static_cast<float>(targetTexture->width()),
                                     static_cast<float>(targetTexture->height()))
                              : world().System<RenderWorld>().screenSize();
    Vec4 v = viewportRect;
    return {v.x * full.x, v.y * full.y, v.z * full.x, v.w * full.y};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport yields 1, so the projection never divides by a zero height.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Mat4 placement = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // The placement leaves out the transform's scale, so a scaled parent does not distort the
    // view. The flip turns forward +z into -z: a point 5 units ahead gets eye z -5.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(placement);
}

Mat4 Camera::projectionMatrix() const {
    // Keeps the near plane above zero and the far plane beyond it, as the projection divides by
    // their difference.
    float nearPlane = std::max(1e-4f, nearClipPlane);
    float farPlane = std::max(nearPlane + 1e-3f, farClipPlane);
    float a = aspect();
    if (orthographic()) {
        float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, nearPlane, farPlane);
    }
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), a, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 eye = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * eye;
    // For a perspective camera w is 0 in the camera's own plane; the tiny value avoids dividing by
    // zero.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -eye.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 vp = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Rect r = pixelRect();
    // Maps pixels to -1..1: in a rect 1920 wide starting at 0, x = 960 gives 0.
    float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
    float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
    float a = aspect();
    Vec3 eye;
    if (orthographic()) {
        eye = {nx * orthographicSize * a, ny * orthographicSize, -screen.z};
    } else {
        // Half the view's height at distance 1, about 0.577 for 60 degrees; it grows in proportion
        // to screen.z.
        float t = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
        eye = {nx * t * a * screen.z, ny * t * screen.z, -screen.z};
    }
    return Vec3(glm::inverse(worldToCameraMatrix()) * Vec4(eye, 1));
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
    // Orthographic rays all run parallel to forward, while perspective rays fan out from the
    // camera's position.
    Vec3 dir =
        orthographic() ? transform().forward() : ScreenToWorldPoint(Vec3(screen, 1)) - transform().position();
    float len = glm::length(dir);
    return {origin, len > 1e-12f ? dir / len : transform().forward()};
}

Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    return w ? w->System<RenderWorld>().MainCamera() : nullptr;
}

void Camera::OnEnable() {
    world().System<RenderWorld>().Add(this);
}
void Camera::OnDisable() {
    world().System<RenderWorld>().Remove(this);
}

LUMETTE_REGISTER_COMPONENT(Camera);

}  // namespace lumette
