#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

namespace lumette {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? &p->transform() : nullptr;
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Mat4& Transform::CachedLocal() const {
    if (!localValid_ || !SameBits(localPosition, cachedPosition_) ||
        !SameBits(localRotation, cachedRotation_) || !SameBits(localScale, cachedScale_)) {
        cachedPosition_ = localPosition;
        cachedRotation_ = localRotation;
        cachedScale_ = localScale;
        Mat4 m = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation);
        cachedLocal_ = glm::scale(m, localScale);
        localValid_ = true;
        ++localVersion_;
    }
    return cachedLocal_;
}

Mat4 Transform::LocalMatrix() const {
    return CachedLocal();
}

Mat4 Transform::localToWorldMatrix() const {
    // Versions only grow, so their sum over an unchanged chain changes when any one of them does.
    uint64_t stamp = 0;
    for (const Transform* t = this; t; t = t->parent()) {
        t->CachedLocal();
        stamp += t->localVersion_;
    }
    if (worldHierarchy_ == GameObject::HierarchyVersion() && worldStamp_ == stamp) return cachedWorld_;
    Mat4 m = CachedLocal();
    for (Transform* p = parent(); p; p = p->parent()) m = p->CachedLocal() * m;
    cachedWorld_ = m;
    worldStamp_ = stamp;
    worldHierarchy_ = GameObject::HierarchyVersion();
    return m;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    Quat q = localRotation;
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation * q;
    return q;
}

void Transform::SetRotation(const Quat& world) {
    Transform* p = parent();
    localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * world) : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale;
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, up));
}

}  // namespace lumette
