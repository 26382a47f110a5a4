#pragma once
// A volume of an object for triggers and queries. Trigger events go to every live component on the
// collider's object and on its attached body's object; other colliders see them through `other`.
#include <array>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/physics/Geometry.h"

namespace lumette {

class Rigidbody;

class Collider : public Component {
public:
    using ShapeValues = std::array<float, 8>;
    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // in the object's local space

    // The nearest Rigidbody on this object or its parents: the body whose tag triggers compare.
    Rigidbody* attachedRigidbody() const;
    // The volume at the object's current pose, and at a given object-to-world matrix.
    geom::Shape WorldShape() const { return ShapeAt(transform().localToWorldMatrix()); }
    virtual geom::Shape ShapeAt(const Mat4& objectToWorld) const = 0;
    // The smallest local extent in world units: how far the collider may move between swept samples.
    virtual float SweepStep(const Mat4& objectToWorld) const = 0;
    geom::Aabb bounds() const { return WorldShape().Bounds(); }
    // The volume at a matrix and its bounds, made again only when the matrix or the collider's own
    // values changed since the last call (most colliders of a track stand still from step to step).
    const geom::Shape& ShapeCached(const Mat4& objectToWorld, geom::Aabb& bounds) const;
    // The point of this volume nearest to a world point (the point itself when inside).
    Vec3 ClosestPoint(const Vec3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The body found last, good until any parent link or component list in the world changes.
    mutable Rigidbody* body_ = nullptr;
    mutable uint64_t bodyVersion_ = 0;
    // What ShapeCached made last, with what it was made from.
    mutable geom::Shape shape_;
    mutable geom::Aabb shapeBounds_;
    mutable Mat4 shapeMatrix_{0};
    mutable ShapeValues shapeValues_{};
    mutable bool shapeKnown_ = false;

protected:
    // The collider's own values its volume is made from, for ShapeCached; false when the volume is not
    // to be remembered that way (a mesh keeps its own cache).
    virtual bool ShapeInputs(ShapeValues& out) const { return false; }
    // Puts a value's bits into out at i (ints keep their exact bits).
    template <class T>
    static void PutValue(ShapeValues& out, size_t& i, const T& value) {
        static_assert(sizeof(T) % sizeof(float) == 0);
        std::memcpy(&out[i], &value, sizeof(T));
        i += sizeof(T) / sizeof(float);
    }

    template <class V>
    void ColliderFields(V& v) {
        v("isTrigger", isTrigger);
        v("center", center);
    }
};

namespace physics_detail {
// Length of a local axis after the object-to-world matrix.
inline float AxisScale(const Mat4& m, int axis) {
    return glm::length(Vec3(m[axis]));
}
inline Vec3 AxisDirection(const Mat4& m, int axis) {
    Vec3 v(m[axis]);
    float len = glm::length(v);
    return len > 1e-12f ? v / len : Vec3(axis == 0, axis == 1, axis == 2);
}
}  // namespace physics_detail

}  // namespace lumette
