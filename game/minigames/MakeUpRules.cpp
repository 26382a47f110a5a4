/*
 * Works out the make-up station's geometry without keeping any state. HitFace turns a ray into a
 * point of the face's picture and FacePoint goes the other way; both use the same angles and must
 * change together, or the detectors would no longer lie where the paint lands. The remaining
 * functions place the brush stamp, test and fill the oval areas and move the cursor.
 */
#include "game/minigames/MakeUpRules.h"

#include <algorithm>
#include <cmath>

namespace lumette::makeup {

std::optional<FaceHit> HitFace(const Ray& ray, const Mat4& localToWorld, float localRadius,
                               float maxDistance) {
    if (localRadius <= 0) return std::nullopt;
    Mat4 toLocal = glm::inverse(localToWorld);
    Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1));
    // The direction is not normalised again after the transform, so a scaled face can be solved as
    // a plain sphere in its own space.
    Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0));
    // |o + t d| = r, nearest t in front.
    float a = glm::dot(d, d), b = 2 * glm::dot(o, d), c = glm::dot(o, o) - localRadius * localRadius;
    float disc = b * b - 4 * a * c;
    if (a <= 0 || disc < 0) return std::nullopt;
    float root = std::sqrt(disc);
    float t = (-b - root) / (2 * a);
    // A negative near root means the ray starts inside the sphere or past it; the far root settles
    // which, and if that is negative too the face is behind.
    if (t < 0) t = (-b + root) / (2 * a);
    if (t < 0) return std::nullopt;
    Vec3 local = o + d * t;
    FaceHit hit;
    hit.point = Vec3(localToWorld * Vec4(local, 1));
    // Measured in the world, since lengths in the face's space change with its scale.
    hit.distance = glm::length(hit.point - ray.origin);
    if (hit.distance > maxDistance) return std::nullopt;
    Vec3 n = local / localRadius;
    float angle = std::atan2(n.z, n.x);
    // atan2 gives -π to π; a full turn is added to negative angles so that u runs from 0 to 1. An
    // angle of -π/2 becomes 3π/2, so u is 0.75.
    if (angle < 0) angle += 2 * math::kPi;
    hit.uv =
        Vec2(angle / (2 * math::kPi), (std::asin(std::clamp(n.y, -1.f, 1.f)) + math::kPi / 2) / math::kPi);
    return hit;
}

Vec3 FacePoint(Vec2 uv, float localRadius) {
    float t = 2 * math::kPi * uv.x, phi = math::kPi * uv.y - math::kPi / 2;
    return Vec3(std::cos(phi) * std::cos(t), std::sin(phi), std::cos(phi) * std::sin(t)) * localRadius;
}

Rect StampRect(Vec2 uv, int width, int height, Vec2 brush, float brushSize) {
    float size = brushSize > 0 ? brushSize : 1;
    // A 16 by 16 brush with size 4 covers 8 by 8 pixels; at the middle of a 64 by 64 picture the
    // rectangle starts at (28, 28). Near an edge it may reach outside the picture.
    float w = brush.x * 2 / size, h = brush.y * 2 / size;
    float cx = std::clamp(uv.x, 0.f, 1.f) * static_cast<float>(width);
    float cy = std::clamp(uv.y, 0.f, 1.f) * static_cast<float>(height);
    return {cx - w / 2, cy - h / 2, w, h};
}

std::vector<Vec2> DetectorSpots(const std::vector<Vec4>& regions, int columns, int rows) {
    std::vector<Vec2> spots;
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    for (const Vec4& r : regions)
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                // Points sit at the middle of their grid cells. A 4 by 4 grid loses its four
                // corners (0.75² + 0.75² = 1.125, above 1) and gives 12 points.
                Vec2 p(r.x + r.z * (static_cast<float>(i) + 0.5f) / static_cast<float>(columns),
                       r.y + r.w * (static_cast<float>(j) + 0.5f) / static_cast<float>(rows));
                if (InRegions({r}, p)) spots.push_back(p);
            }
    return spots;
}

bool InRegions(const std::vector<Vec4>& regions, Vec2 uv) {
    for (const Vec4& r : regions) {
        // An area without width or height holds no points, and skipping it avoids a division by
        // zero below.
        if (r.z <= 0 || r.w <= 0) continue;
        float dx = (uv.x - (r.x + r.z / 2)) / (r.z / 2), dy = (uv.y - (r.y + r.w / 2)) / (r.w / 2);
        if (dx * dx + dy * dy <= 1) return true;
    }
    return false;
}

Vec2 MoveCursor(Vec2 cursor, Vec2 previousTouch, Vec2 touch, float sensitivity, const Rect& bounds) {
    Vec2 delta = previousTouch - touch;
    // Subtracting the reversed delta moves the cursor with the finger: 10 pixels to the right at
    // sensitivity 2 moves it 20 to the right. The bounds must not have a negative size, or the
    // clamp below has no valid range.
    Vec2 p = cursor - delta * sensitivity;
    return Vec2(std::clamp(p.x, bounds.x, bounds.xMax()), std::clamp(p.y, bounds.y, bounds.yMax()));
}

}  // namespace lumette::makeup
