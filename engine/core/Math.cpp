/*
 * Blends colours and converts between Euler angles, quaternions and view directions.
 */
#include "engine/core/Math.h"

namespace lumette {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    // A t of 1.5 gives b, not a colour beyond it.
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Quat Euler(const Vec3& degrees) {
    Vec3 r = glm::radians(degrees);
    Quat yaw = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat pitch = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat roll = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // Products apply from right to left: roll, then pitch, then yaw.
    return yaw * pitch * roll;
}

Vec3 EulerAngles(const Quat& q) {
    // Inverse of Euler(): Y, then X, then Z.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding may leave sx just past 1, where asin gives NaN.
    sx = sx < -1 ? -1 : (sx > 1 ? 1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, yaw and roll turn about one axis, so roll becomes 0 and yaw
        // takes it all.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return glm::degrees(Vec3(x, y, z));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = forward / len;
    Vec3 u = up;
    // Looking straight along up leaves no sideways axis.
    if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = Vec3(0, 0, 1);
    // The engine's forward is +Z, as the game's content is authored.
    return glm::quatLookAtLH(f, u);
}

}  // namespace math
}  // namespace lumette
