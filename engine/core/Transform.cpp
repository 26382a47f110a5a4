/*
 * Derives world position, rotation and scale from the local values by walking up the parent chain.
 * Matrices are cached in layers: the parent link, the local matrix, the world matrix and its
 * inverse, each checked when it is asked for. Code may therefore write the public local fields
 * directly, with no call to announce the change.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

namespace lumette {

Transform* Transform::parent() const {
    return const_cast<Transform*>(CachedParent());
}

const Transform* Transform::CachedParent() const {
    if (parentHierarchy_ != GameObject::LinkVersion()) {
        GameObject* p = gameObject()->parent();
        parent_ = p ? &p->transform() : nullptr;
        parentHierarchy_ = GameObject::LinkVersion();
    }
    return parent_;
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    // Comparing bits lets a NaN match itself, so it does not force a rebuild on each query; 0 and
    // -0 count as different, which costs one needless rebuild.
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

const Mat4& Transform::CachedWorld() const {
    // Versions only grow, so their sum over an unchanged chain changes when any one of them does.
    uint64_t stamp = 0;
    // CachedLocal runs first so that a changed field has already raised its version. With versions
    // 3 and 2 the stamp is 5; moving either transform makes it 6. Versions are at least 1 here, so
    // the initial worldStamp_ of 0 cannot match.
    for (const Transform* t = this; t; t = t->CachedParent()) {
        t->CachedLocal();
        stamp += t->localVersion_;
    }
    if (worldHierarchy_ == GameObject::LinkVersion() && worldStamp_ == stamp) return cachedWorld_;
    Mat4 m = CachedLocal();
    for (const Transform* p = CachedParent(); p; p = p->CachedParent()) m = p->CachedLocal() * m;
    cachedWorld_ = m;
    inverseValid_ = false;
    worldStamp_ = stamp;
    worldHierarchy_ = GameObject::LinkVersion();
    return cachedWorld_;
}

Mat4 Transform::localToWorldMatrix() const {
    return CachedWorld();
}

Mat4 Transform::worldToLocalMatrix() const {
    const Mat4& world = CachedWorld();
    if (!inverseValid_) {
        cachedInverse_ = glm::inverse(world);
        inverseValid_ = true;
    }
    return cachedInverse_;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    Transform* p = parent();
    // Moves the world point into the parent's space; a root's local space is world space.
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    Quat q = localRotation;
    for (const Transform* p = CachedParent(); p; p = p->CachedParent()) q = p->localRotation * q;
    return q;
}

void Transform::SetRotation(const Quat& world) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding error from building up over repeated sets.
    localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * world) : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    // Multiplies per axis and ignores rotations between levels, so skew from a rotated, unevenly
    // scaled parent is not represented.
    for (const Transform* p = CachedParent(); p; p = p->CachedParent()) s *= p->localScale;
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(CachedWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 dir = worldTarget - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, up));
}

}  // namespace lumette
