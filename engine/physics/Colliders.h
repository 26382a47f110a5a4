/*
 * Declares the three solid colliders, each pairing its local sizes with the functions that turn
 * them into a world volume. Fields passes the values to a visitor by name, and ShapeInputs packs
 * those that form the volume, so that ShapeCached can tell when to build it again.
 */
#pragma once
// The solid collider shapes: box, sphere and capsule, sized in the object's local space.
#include "engine/physics/Collider.h"

namespace lumette {

class BoxCollider final : public Collider {
    LUMETTE_COMPONENT(BoxCollider)
public:
    Vec3 size{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("size", size);
    }
    geom::Shape ShapeAt(const Mat4& objectToWorld) const override;
    float SweepStep(const Mat4& objectToWorld) const override;

protected:
    // A value that ShapeAt reads must be put here, or ShapeCached would go on returning the old
    // volume after it changes. isTrigger is left out because it does not alter the volume.
    bool ShapeInputs(ShapeValues& out) const override {
        size_t i = 0;
        PutValue(out, i, center);
        PutValue(out, i, size);
        return true;
    }
};

class SphereCollider final : public Collider {
    LUMETTE_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;
    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("radius", radius);
    }
    geom::Shape ShapeAt(const Mat4& objectToWorld) const override;
    float SweepStep(const Mat4& objectToWorld) const override;

protected:
    // Four of the eight slots are used; the rest keep the zeros ShapeCached starts with, so they
    // compare equal.
    bool ShapeInputs(ShapeValues& out) const override {
        size_t i = 0;
        PutValue(out, i, center);
        PutValue(out, i, radius);
        return true;
    }
};

class CapsuleCollider final : public Collider {
    LUMETTE_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // local axis of the capsule: 0 x, 1 y, 2 z
    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }
    geom::Shape ShapeAt(const Mat4& objectToWorld) const override;
    float SweepStep(const Mat4& objectToWorld) const override;

protected:
    bool ShapeInputs(ShapeValues& out) const override {
        size_t i = 0;
        PutValue(out, i, center);
        PutValue(out, i, radius);
        PutValue(out, i, height);
        // An int fits one slot, and its bits are only compared, not read as a float.
        PutValue(out, i, direction);
        return true;
    }
};

}  // namespace lumette
