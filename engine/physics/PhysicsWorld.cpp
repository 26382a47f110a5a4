/*
 * Finds touching trigger pairs once per physics step and answers ray and sphere queries in
 * between. A step moves the bodies, snapshots the live colliders into entries_ with their swept
 * shapes in samples_, finds the touching pairs and compares them with previous_ to decide between
 * enter, stay and exit. The snapshot lists and order_ are members, so their storage is reused from
 * step to step. Queries ignore the snapshot and ask each registered collider for its shape at the
 * time of the call.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace lumette {

namespace {
// Limits the intervals of one sweep; with the start pose that makes at most 65 shapes per
// collider.
constexpr int kMaxSweepSamples = 64;

bool Alive(const Collider* c) {
    return c && c->isActiveAndEnabled() && !c->IsDestroyed() && !c->gameObject()->IsDestroyed();
}

// World pose of a body as a matrix with the body's current scale.
Mat4 Pose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Scaling the columns of the rotation gives rotation times scale, so the scale acts along the
    // body's own axes. The position goes in afterwards and stays unscaled.
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1);
    return m;
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    // A set bit n in row m means layers m and n collide, so at the start every layer meets every
    // other.
    for (auto& mask : collides_) mask = kAllLayers;
}

// ---- registration -------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
    // The search keeps the list free of duplicates, so adding twice is harmless.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void PhysicsWorld::Remove(Collider* c) {
    std::erase(colliders_, c);
}
void PhysicsWorld::Add(Rigidbody* b) {
    // A body listed twice would be integrated twice in each step.
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void PhysicsWorld::Remove(Rigidbody* b) {
    std::erase(bodies_, b);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a = ValidLayer(a);
    b = ValidLayer(b);
    if (ignore) {
        // Both rows are written to keep the table symmetric. Ignoring 3 and 5 clears bit 5 in row
        // 3 and bit 3 in row 5.
        collides_[a] &= ~LayerBit(b);
        collides_[b] &= ~LayerBit(a);
    } else {
        collides_[a] |= LayerBit(b);
        collides_[b] |= LayerBit(a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return (collides_[ValidLayer(a)] & LayerBit(b)) == 0;
}

// ---- the physics step ---------------------------------------------------------------------------------

void PhysicsWorld::FixedStep() {
    Integrate(world_.time().fixedDeltaTime);
    Gather();
    std::vector<Pair> current;
    FindPairs(current);
    // Must come after Gather, which sweeps from the old poses, and before Dispatch, so that a move
    // made inside a callback is swept at the next step.
    RecordPoses();
    Dispatch(current);
}

void PhysicsWorld::Integrate(float dt) {
    // Loops over a copy, so the iteration does not depend on bodies_ staying unchanged while
    // transforms are moved.
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) {
        if (b->isKinematic || !b->isActiveAndEnabled()) continue;
        // Velocity changes before position, so gravity already counts in this step: from rest with
        // dt 0.02 the default gravity gives -0.1962 on y and a move of -0.003924.
        if (b->useGravity) b->velocity += gravity * dt;
        if (b->velocity != Vec3(0)) b->transform().SetPosition(b->transform().position() + b->velocity * dt);
    }
}

void PhysicsWorld::Gather() {
    entries_.clear();
    samples_.clear();
    for (Collider* c : colliders_) {
        if (!Alive(c)) continue;
        Entry e;
        e.collider = c;
        e.body = c->attachedRigidbody();
        e.layer = ValidLayer(c->gameObject()->layer);
        e.trigger = c->isTrigger;
        Mat4 current = c->transform().localToWorldMatrix();
        // The call also fills e.bounds with the box of the current pose, which the sweep below
        // widens.
        e.shape = c->ShapeCached(current, e.bounds);
        Rigidbody* b = e.body;
        // Without a previous pose, as after OnEnable or Teleport, only the current pose is tested.
        // The same goes for meshes at any speed.
        if (b && b->hasPrevious_ && e.shape.kind != geom::Shape::Kind::mesh) {
            Transform& bt = b->transform();
            Vec3 position = bt.position();
            Quat rotation = bt.rotation();
            float moved = glm::length(position - b->previousPosition_);
            // The angle between the two rotations in radians. The absolute value is needed because
            // q and -q are the same rotation, and the cap at 1 keeps a rounding error from turning
            // acos into NaN. A dot of 0.7071 gives about 1.571, a quarter turn.
            float angle = 2 * std::acos(std::min(1.0f, std::abs(glm::dot(rotation, b->previousRotation_))));
            if ((moved > 0 || angle > 1e-4f) && moved <= maxSweepDistance) {
                // The collider keeps its place on the body; only the body's pose is interpolated.
                Vec3 scale = bt.lossyScale();
                Mat4 relative = glm::inverse(Pose(position, rotation, scale)) * current;
                // Half the box diagonal plus the distance from body to box centre: no point of the
                // collider lies further from the body's position than this. Angle times reach
                // therefore bounds the path that turning adds, even for a body that spins on the
                // spot.
                float reach = glm::length(e.bounds.max - e.bounds.min) * 0.5f +
                              glm::length((e.bounds.max + e.bounds.min) * 0.5f - position);
                float travel = moved + angle * reach;
                float step = c->SweepStep(current);
                // Travel 1.2 with a step of 0.5 gives ceil(2.4) = 3 intervals and so 4 samples. A
                // step near zero would blow up the division and takes the maximum instead.
                int n = step > 1e-6f ? static_cast<int>(std::ceil(travel / step)) : kMaxSweepSamples;
                n = std::clamp(n, 1, kMaxSweepSamples);
                // An index rather than a pointer, because samples_ may reallocate as it grows.
                e.firstSample = static_cast<int>(samples_.size());
                e.sampleCount = n + 1;
                for (int k = 0; k <= n; ++k) {
                    float t = static_cast<float>(k) / static_cast<float>(n);
                    // The last sample is the exact current pose, free of interpolation rounding.
                    Mat4 m = k == n ? current
                                    : Pose(glm::mix(b->previousPosition_, position, t),
                                           glm::slerp(b->previousRotation_, rotation, t), scale) *
                                          relative;
                    samples_.push_back(k == n ? e.shape : c->ShapeAt(m));
                    // The box must take in each sample, or FindPairs would discard a pair that
                    // touches only midway.
                    e.bounds.Grow(samples_.back().Bounds());
                }
            }
        }
        entries_.push_back(e);
    }
}

bool PhysicsWorld::Touch(const Entry& a, const Entry& b) const {
    // A sampleCount of 0 means the collider was not swept, so two such entries need a single test.
    if (!a.sampleCount && !b.sampleCount) return geom::Overlap(a.shape, b.shape);
    int n = std::max(a.sampleCount, b.sampleCount);
    for (int k = 0; k < n; ++k) {
        // Both sweeps run over the same step; pair their samples by time.
        auto at = [&](const Entry& e) -> const geom::Shape& {
            if (!e.sampleCount) return e.shape;
            // Spreads the shorter sweep over the longer one by integer division: with n = 5, an
            // entry of 3 samples is read at 0, 0, 1, 1, 2. Both start and end together.
            int i = n == 1 ? 0 : k * (e.sampleCount - 1) / (n - 1);
            return samples_[e.firstSample + i];
        };
        if (geom::Overlap(at(a), at(b))) return true;
    }
    return false;
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
    // Leaves out empty, and Dispatch then treats each pair of the last step as an exit.
    if (entries_.size() < 2) return;
    // Sort and sweep along the axis where the colliders spread most (the track's length).
    Vec3 mean(0), sq(0);
    for (auto& e : entries_) {
        Vec3 c = (e.bounds.min + e.bounds.max) * 0.5f;
        mean += c;
        sq += c * c;
    }
    float count = static_cast<float>(entries_.size());
    // Variance as the mean of the squares minus the square of the mean: centres at 0 and 10 give
    // 50 - 25 = 25. Ties go to the earlier axis.
    Vec3 var = sq / count - (mean / count) * (mean / count);
    int axis = var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
    SortAlong(axis);
    const std::vector<int>& order = order_;
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry& a = entries_[order[i]];
        for (size_t j = i + 1; j < order.size(); ++j) {
            const Entry& b = entries_[order[j]];
            // Entries are ordered by where their boxes start, so once one starts beyond a's end
            // all later ones do too.
            if (b.bounds.min[axis] > a.bounds.max[axis]) break;
            if (!a.body && !b.body) continue;
            if (!a.trigger && !b.trigger) continue;
            // Two colliders without a body were dropped above, so equal pointers here mean one
            // real body.
            if (a.body == b.body) continue;  // parts of one body never meet
            // One row is enough because the table is symmetric; which entry is a depends only on
            // the sort.
            if (!(collides_[a.layer] & LayerBit(b.layer))) continue;
            // The cheap box test comes first, since Touch may compare many samples.
            if (!a.bounds.Overlaps(b.bounds) || !Touch(a, b)) continue;
            // The trigger is side a; between two triggers the older object is.
            bool aFirst =
                a.trigger != b.trigger ? a.trigger : a.collider->InstanceId() < b.collider->InstanceId();
            // A fixed choice of sides gives a pair the same keys at each step while its trigger
            // flags stay the same, whatever the sort order. Dispatch needs that to recognise it.
            const Entry& first = aFirst ? a : b;
            const Entry& second = aFirst ? b : a;
            out.push_back({first.collider->InstanceId(), second.collider->InstanceId(),
                           Ref<Collider>(first.collider), Ref<Collider>(second.collider)});
        }
    }
    std::sort(out.begin(), out.end());
}

void PhysicsWorld::SortAlong(int axis) {
    // By the bounds' start on the axis, then by gather order: a total order, so however it is reached
    // the result is the same. The colliders barely move between steps, so last step's order is nearly
    // sorted already and an insertion sort finishes it in one pass; a shuffled start goes to std::sort.
    const size_t n = entries_.size();
    auto before = [&](int l, int r) {
        float a = entries_[l].bounds.min[axis], b = entries_[r].bounds.min[axis];
        return a != b ? a < b : l < r;
    };
    // The old order holds indices into entries_, so it is a valid permutation only while the count
    // is unchanged. Colliders may have been swapped for others; that costs moves but not
    // correctness.
    bool reuse = order_.size() == n && orderAxis_ == axis;
    if (!reuse) {
        order_.resize(n);
        for (size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
    }
    orderAxis_ = axis;
    if (reuse) {
        size_t moves = 0;
        // The budget for shifts grows linearly with the count: 100 entries may use 864 before
        // std::sort takes over.
        const size_t limit = 8 * n + 64;
        for (size_t i = 1; i < n && moves <= limit; ++i) {
            int item = order_[i];
            size_t j = i;
            for (; j > 0 && before(item, order_[j - 1]) && moves <= limit; --j, ++moves)
                order_[j] = order_[j - 1];
            // Put back even when the budget has run out, so order_ still holds each index once for
            // std::sort.
            order_[j] = item;
        }
        if (moves <= limit) return;
    }
    std::sort(order_.begin(), order_.end(), before);
}

void PhysicsWorld::RecordPoses() {
    // Kinematic bodies are recorded as well, since their owner's moves between steps are swept
    // too.
    for (Rigidbody* b : bodies_) {
        Transform& t = b->transform();
        b->previousPosition_ = t.position();
        b->previousRotation_ = t.rotation();
        b->hasPrevious_ = true;
    }
}

void PhysicsWorld::Dispatch(std::vector<Pair>& current) {
    std::vector<Pair> exits, enters, stays;
    size_t i = 0, j = 0;
    // Merges two lists sorted by key. With previous {A, B} and current {B, C}, A exits, B stays
    // and C enters.
    while (i < previous_.size() || j < current.size()) {
        if (j == current.size() || (i < previous_.size() && previous_[i] < current[j])) {
            exits.push_back(previous_[i++]);
        } else if (i == previous_.size() || current[j] < previous_[i]) {
            enters.push_back(current[j++]);
        } else {
            stays.push_back(current[j]);
            ++i;
            ++j;
        }
    }
    // Weaker than a failed Alive test: a collider that is merely switched off still gets its exit.
    auto gone = [](const Ref<Collider>& c) {
        return !c || c->IsDestroyed() || c->gameObject()->IsDestroyed();
    };
    for (Pair& p : exits) {
        if (gone(p.a) || gone(p.b)) continue;  // a destroyed collider ends quietly
        Deliver(*p.a, p.b, Event::exit);
        // Tested again because the callbacks of the first delivery have already run.
        if (p.b) Deliver(*p.b, p.a, Event::exit);
    }
    // Events of a collider switched off by an earlier callback of this step are dropped; a pair that
    // never entered is forgotten, one that stayed exits at the next step.
    std::vector<Pair> kept;
    kept.reserve(current.size());
    for (Pair& p : enters) {
        if (!Alive(p.a.get()) || !Alive(p.b.get())) continue;
        Deliver(*p.a, p.b, Event::enter);
        if (p.b) Deliver(*p.b, p.a, Event::enter);
        // Kept even if a callback has just switched one side off, so the next step can send the
        // matching exit.
        kept.push_back(p);
    }
    for (Pair& p : stays) {
        kept.push_back(p);
        if (!Alive(p.a.get()) || !Alive(p.b.get())) continue;
        Deliver(*p.a, p.b, Event::stay);
        if (p.b) Deliver(*p.b, p.a, Event::stay);
    }
    // kept holds the enters followed by the stays, and the merge of the next step needs them in
    // key order.
    std::sort(kept.begin(), kept.end());
    previous_ = std::move(kept);
}

void PhysicsWorld::Deliver(Collider& self, const Ref<Collider>& other, Event e) {
    // The receivers are the collider's own object and, if it is a different one, the object of its
    // attached body. The second slot stays null otherwise, so no object is called twice.
    GameObject* objects[2] = {self.gameObject(), nullptr};
    if (Rigidbody* body = self.attachedRigidbody())
        if (body->gameObject() != objects[0]) objects[1] = body->gameObject();
    // Snapshot first: callbacks may add, remove or destroy components, even the ones being called.
    // Only the components whose type handles this event are called: the others would do nothing.
    const uint8_t hook = e == Event::enter  ? Component::kTriggerEnter
                         : e == Event::stay ? Component::kTriggerStay
                                            : Component::kTriggerExit;
    std::vector<Ref<Component>> targets;
    // Borrows the storage of scratch_ to avoid an allocation per event. Because it is taken out, a
    // callback that leads back into Deliver cannot overwrite this list.
    targets.swap(scratch_);
    targets.clear();
    for (GameObject* go : objects) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
        for (auto& c : go->components())
            if (c->OverriddenHooks() & hook) targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        Component* c = ref.get();
        Collider* o = other.get();
        if (!c || !o) continue;
        // Checked right before each call, as an earlier target may have disabled or destroyed this
        // one.
        if (!c->isActiveAndEnabled() || c->IsDestroyed() || c->gameObject()->IsDestroyed()) continue;
        switch (e) {
            case Event::enter:
                c->OnTriggerEnter(*o);
                break;
            case Event::stay:
                c->OnTriggerStay(*o);
                break;
            case Event::exit:
                c->OnTriggerExit(*o);
                break;
        }
    }
    // Drops the references before the storage goes back, so scratch_ keeps capacity and nothing
    // else.
    targets.clear();
    scratch_.swap(targets);
}

// ---- queries ------------------------------------------------------------------------------------------

bool PhysicsWorld::Queryable(const Collider* c, LayerMask mask, QueryTriggers triggers) const {
    if (!Alive(c)) return false;
    if (triggers == QueryTriggers::ignore && c->isTrigger) return false;
    return (mask & LayerBit(c->gameObject()->layer)) != 0;
}

bool PhysicsWorld::Raycast(const geom::Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                           RaycastHit& hit) const {
    bool found = false;
    // Shrinks with each hit, so later colliders only have to beat the nearest one so far.
    float best = maxDistance;
    for (Collider* c : colliders_) {
        if (!Queryable(c, mask, triggers)) continue;
        geom::Shape shape = c->WorldShape();
        if (!geom::RayAabb(ray, shape.Bounds(), best)) continue;
        geom::RayResult r;
        if (!geom::Raycast(shape, ray, best, r)) continue;
        // On equal distances the collider registered first wins. The found test lets a first hit
        // at exactly maxDistance count.
        if (found && r.distance >= best) continue;
        best = r.distance;
        found = true;
        hit.point = r.point;
        hit.normal = r.normal;
        hit.distance = r.distance;
        hit.textureCoord = r.uv;
        hit.collider = c;
    }
    return found;
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, Collider** results, int capacity,
                                LayerMask mask, QueryTriggers triggers) const {
    // A NaN radius fails this test as well; a radius of 0 is allowed and asks about a single
    // point.
    if (!results || capacity <= 0 || !(radius >= 0)) return 0;
    geom::Shape sphere;
    // A capsule whose two ends coincide is a sphere.
    sphere.capsule.a = sphere.capsule.b = center;
    sphere.capsule.radius = radius;
    geom::Aabb box = sphere.Bounds();
    struct Found {
        float distanceSq;
        size_t order;
        Collider* collider;
    };
    std::vector<Found> found;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (!Queryable(c, mask, triggers)) continue;
        geom::Shape shape = c->WorldShape();
        if (!shape.Bounds().Overlaps(box) || !geom::Overlap(sphere, shape)) continue;
        // Squared distances rank the same as real ones and save the square root.
        Vec3 d = geom::ClosestPoint(shape, center) - center;
        found.push_back({glm::dot(d, d), i, c});
    }
    size_t n = std::min(found.size(), static_cast<size_t>(capacity));
    // Sorts only the part that is returned: with 5 found and a capacity of 2, the two nearest are
    // written and 2 is returned. Ties fall back to registration order, which keeps the result
    // repeatable.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n), found.end(),
                      [](const Found& a, const Found& b) {
                          return a.distanceSq != b.distanceSq ? a.distanceSq < b.distanceSq
                                                              : a.order < b.order;
                      });
    for (size_t i = 0; i < n; ++i) results[i] = found[i].collider;
    return static_cast<int>(n);
}

}  // namespace lumette
