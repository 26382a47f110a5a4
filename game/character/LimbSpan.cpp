#include "game/character/LimbSpan.h"

#include <algorithm>

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LimbSpan);

namespace {
constexpr float kTiny = 1e-5f;

// The world rotation that turns local +Y onto dir (a unit vector).
Quat UpTo(const Vec3& dir) {
    const Vec3 up(0, 1, 0);
    float d = glm::dot(up, dir);
    if (d > 1 - kTiny) return Quat(1, 0, 0, 0);
    if (d < -1 + kTiny) return glm::angleAxis(glm::pi<float>(), Vec3(1, 0, 0));
    return glm::rotation(up, dir);
}
}  // namespace

void LimbSpan::OnEnable() {
    world().System<LimbSpanSystem>().Add(this);
}

void LimbSpan::OnDisable() {
    world().System<LimbSpanSystem>().Remove(this);
}

void LimbSpan::Fit() {
    if (!from || !to) return;
    Vec3 a = from->position(), b = to->position();
    Vec3 d = b - a;
    float length = glm::length(d);
    Transform& t = transform();
    t.SetPosition((a + b) * 0.5f);
    if (length > kTiny) t.SetRotation(UpTo(d / length));
    // The unit capsule is 2 tall, round ends included: it reaches `overlap` past each bone.
    float across = std::max(0.0f, thickness);
    float tall = std::max(across, length + 2 * overlap) * 0.5f;
    Vec3 want(across, tall, across);
    Vec3 parent = t.parent() ? t.parent()->lossyScale() : Vec3(1);
    for (int i = 0; i < 3; ++i) t.localScale[i] = std::abs(parent[i]) > kTiny ? want[i] / parent[i] : want[i];
}

void LimbSpanSystem::LateStep() {
    spans_.ForEach([](LimbSpan& s) {
        if (s.isActiveAndEnabled()) s.Fit();
    });
}

}  // namespace lumette
