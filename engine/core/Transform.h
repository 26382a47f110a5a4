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
    mutable Vec3 cachedPosition_{0, 0, 0};
    mutable Quat cachedRotation_{1, 0, 0, 0};
    mutable Vec3 cachedScale_{1, 1, 1};
    mutable Mat4 cachedLocal_{1};
    mutable bool localValid_ = false;
    mutable uint64_t localVersion_ = 0;
    mutable Mat4 cachedWorld_{1};
    mutable uint64_t worldStamp_ = 0;
    mutable uint64_t worldHierarchy_ = 0;
};

}  // namespace lumette
