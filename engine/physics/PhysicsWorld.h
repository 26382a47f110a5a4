#pragma once
// The physics of one world. Each physics step (after FixedUpdate) it moves non-kinematic bodies by
// their velocity, finds which trigger pairs touch — sweeping every body from where it stood at the last
// step — and sends enter, stay and exit to both sides. A pair needs a trigger and a body on at least
// one side, and layers that collide.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"

namespace lumette {

class Collider;
class Rigidbody;

class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    void FixedStep() override;
    int Order() const override { return -100; }

    Vec3 gravity{0, -9.81f, 0};
    // A body that moves further than this in one step has been placed, not moved: it is not swept.
    float maxSweepDistance = 5;

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    size_t ColliderCount() const { return colliders_.size(); }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    bool Raycast(const geom::Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                 RaycastHit& hit) const;
    int OverlapSphere(const Vec3& center, float radius, Collider** results, int capacity, LayerMask mask,
                      QueryTriggers triggers) const;

private:
    struct Entry {
        Collider* collider;
        Rigidbody* body;
        geom::Shape shape;
        geom::Aabb bounds;                     // covers the whole sweep
        int firstSample = 0, sampleCount = 0;  // swept poses in samples_, start to end
        int layer = 0;
        bool trigger = false;
    };
    struct Pair {
        uint64_t keyA, keyB;
        Ref<Collider> a, b;  // a is the trigger side
        bool operator<(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
    };
    enum class Event { enter, stay, exit };

    void Integrate(float dt);
    void Gather();
    void FindPairs(std::vector<Pair>& out);
    void SortAlong(int axis);
    bool Touch(const Entry& a, const Entry& b) const;
    void RecordPoses();
    void Dispatch(std::vector<Pair>& current);
    void Deliver(Collider& self, const Ref<Collider>& other, Event e);
    bool Queryable(const Collider* c, LayerMask mask, QueryTriggers triggers) const;

    World& world_;
    std::vector<Collider*> colliders_;  // live ones, in the order they came
    std::vector<Rigidbody*> bodies_;
    LayerMask collides_[kLayerCount];
    std::vector<Entry> entries_;
    std::vector<geom::Shape> samples_;
    std::vector<Pair> previous_;
    std::vector<Ref<Component>> scratch_;
    std::vector<int> order_;  // entries_ by their bounds along orderAxis_, kept from step to step
    int orderAxis_ = -1;
};

}  // namespace lumette
