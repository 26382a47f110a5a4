#pragma once
// Scene queries on the current world's physics: ray casts, overlap spheres and layer rules.
#include <cstdint>

#include "engine/core/Math.h"

namespace lumette {

class Collider;
class Rigidbody;
class Transform;

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;
// Layers outside 0 … 31 count as layer 0.
inline int ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount ? layer : 0;
}
inline LayerMask LayerBit(int layer) {
    return 1u << ValidLayer(layer);
}

// Triggers take part in queries unless asked otherwise (the shield scans trigger volumes).
enum class QueryTriggers { collide, ignore };

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;  // valid until the next frame step; keep a Ref to hold on to it
    Vec2 textureCoord{0, 0};       // on mesh colliders with uv; (0, 0) elsewhere
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

class Physics {
public:
    // The nearest hit along the ray within maxDistance on the given layers.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit, QueryTriggers triggers = QueryTriggers::collide);
    // Colliders touching the sphere, nearest first (by their closest point), at most capacity of them.
    // Returns how many were written.
    static int OverlapSphere(const Vec3& center, float radius, Collider** results, int capacity,
                             LayerMask layerMask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::collide);
    static Vec3 ClosestPoint(const Vec3& point, const Collider& collider);
    // Layer pairs that never make trigger events (queries use their own masks).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace lumette
