#pragma once
// Position, rotation and scale relative to the parent; world values are derived on demand.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

class Transform final : public Component {
    LUMETTE_COMPONENT(Transform)
public:
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    Transform* parent() const;
    Mat4 LocalMatrix() const;
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 lossyScale() const;
    Vec3 localEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation = math::Euler(degrees); }
    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));
    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }

    template <class V>
    void Fields(V& v) {
        v("localPosition", localPosition);
        v("localRotation", localRotation);
        v("localScale", localScale);
    }

private:
    // The local matrix is rebuilt only when the local values change (compared bit for bit, since the
    // fields are written directly); each rebuild bumps localVersion_. The world matrix is rebuilt, in
    // the same order of products as ever, only when a transform up the chain rebuilt its local matrix
    // or the hierarchy changed.
    const Mat4& CachedLocal() const;
    const Mat4& CachedWorld() const;
    // The parent's transform, good while the hierarchy version is the one it was found at.
    const Transform* CachedParent() const;
    // What a check of the chain reads sits together, next to the local values above, so that walking
    // up a chain touches few cache lines per transform.
    mutable const Transform* parent_ = nullptr;
    mutable uint64_t parentHierarchy_ = 0;
    mutable Vec3 cachedPosition_{0, 0, 0};
    mutable Quat cachedRotation_{1, 0, 0, 0};
    mutable Vec3 cachedScale_{1, 1, 1};
    mutable bool localValid_ = false;
    mutable bool inverseValid_ = false;
    mutable uint64_t localVersion_ = 0;
    mutable uint64_t worldStamp_ = 0;
    mutable uint64_t worldHierarchy_ = 0;
    mutable Mat4 cachedLocal_{1};
    mutable Mat4 cachedWorld_{1};
    // The inverse of cachedWorld_, made when first asked for after each rebuild.
    mutable Mat4 cachedInverse_{1};
};

}  // namespace lumette
