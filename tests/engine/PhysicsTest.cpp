#include <gtest/gtest.h>

#include <functional>

#include "support/TestWorld.h"

namespace lumette {
namespace {

// Counts the trigger events its object receives and runs an optional reaction on enter.
class TriggerProbe : public Component {
    LUMETTE_COMPONENT(TriggerProbe)
public:
    int enters = 0, stays = 0, exits = 0;
    std::vector<std::string> enteredBodyTags;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        Rigidbody* body = other.attachedRigidbody();
        enteredBodyTags.push_back(body ? body->tag() : "none");
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// Moves its object along +z at a fixed speed each frame, as the runner's movement routine does.
class Mover : public Component {
    LUMETTE_COMPONENT(Mover)
public:
    float speed = 0;
    void Update() override { transform().Translate(Vec3(0, 0, speed * Time::deltaTime())); }
};

class Physics3D : public TestWorld {
protected:
    // A runner: the body (tagged) on the root, its capsule on an untagged child, as the character has.
    GameObject* MakeRunner(const std::string& tag, const Vec3& at) {
        GameObject* root = Make("Runner");
        root->tag = tag;
        root->transform().localPosition = at;
        root->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* body = Make("Body", root);
        auto* capsule = body->AddComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = Vec3(0, 0.9f, 0);
        return root;
    }
    // A thin static trigger across the track at z.
    GameObject* MakeGate(const std::string& name, float z, float depth = 0.1f) {
        GameObject* gate = Make(name);
        gate->transform().localPosition = Vec3(0, 1, z);
        auto* box = gate->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec3(3, 2, depth);
        gate->AddComponent<TriggerProbe>();
        return gate;
    }
    static TriggerProbe& Probe(GameObject* go) { return *go->GetComponent<TriggerProbe>(); }
};

TEST_F(Physics3D, FastRunnerEntersAThinTriggerExactlyOnceAndAgainAfterLeaving) {
    struct Case {
        float speed;
        float start;
    };
    // Several start phases, so some would step clean over the gate without sweeping.
    for (Case c : {Case{30, 0.0f}, Case{30, 0.13f}, Case{30, 0.27f}, Case{30, 0.41f}, Case{90, 0.05f},
                   Case{90, 0.33f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " start " << c.start);
        GameObject* runner = MakeRunner("Player", Vec3(0, 0, c.start));
        GameObject* gate = MakeGate("Gate", 6);
        auto* mover = runner->AddComponent<Mover>();
        mover->speed = c.speed;
        Advance(12 / c.speed);
        EXPECT_EQ(Probe(gate).enters, 1);
        EXPECT_EQ(Probe(gate).exits, 1);
        mover->speed = -c.speed;  // and back through it
        Advance(12 / c.speed);
        EXPECT_EQ(Probe(gate).enters, 2);
        EXPECT_EQ(Probe(gate).exits, 2);
        world().DestroyImmediate(runner);
        world().DestroyImmediate(gate);
    }
}

TEST_F(Physics3D, TriggerSeesTheAttachedBodyAndBothObjectsHearIt) {
    GameObject* runner = MakeRunner("Player", Vec3(0, 0, 0));
    auto* onRunner = runner->AddComponent<TriggerProbe>();  // on the body's object, not the collider's
    GameObject* gate = MakeGate("Gate", 0.2f);
    GameObject* solidWall = Make("Wall");  // neither trigger: no events
    solidWall->AddComponent<BoxCollider>();
    auto* onWall = solidWall->AddComponent<TriggerProbe>();
    Step(3);
    ASSERT_EQ(Probe(gate).enters, 1);
    EXPECT_EQ(Probe(gate).enteredBodyTags, std::vector<std::string>{"Player"});
    EXPECT_EQ(runner->Find("Body")->tag, "Untagged");
    EXPECT_EQ(onRunner->enters, 1);
    EXPECT_GT(Probe(gate).stays, 0);
    EXPECT_EQ(onWall->enters, 0);

    // A static trigger without a body meets no other static trigger.
    GameObject* other = MakeGate("Other", 0.2f);
    Step(3);
    EXPECT_EQ(Probe(other).enters, 1);  // the runner only
    EXPECT_EQ(Probe(gate).enters, 1);
}

TEST_F(Physics3D, TheAttachedBodyFollowsBodiesAndParentsAddedLater) {
    GameObject* holder = Make("Holder");
    GameObject* part = Make("Part", holder);
    auto* collider = part->AddComponent<BoxCollider>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    auto* body = holder->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    GameObject* other = Make("Other");
    auto* otherBody = other->AddComponent<Rigidbody>();
    part->SetParent(other);
    EXPECT_EQ(collider->attachedRigidbody(), otherBody);
    world().Destroy(otherBody);
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

TEST_F(Physics3D, SwitchingOffInsideACallbackStopsItsEventsThatStep) {
    GameObject* runner = MakeRunner("Player", Vec3(0, 0, -2));
    GameObject* first = MakeGate("First", 0);
    GameObject* second = MakeGate("Second", 0);  // entered in the same step as the first
    GameObject* pickup = MakeGate("Pickup", 3);
    GameObject* bomb = MakeGate("Bomb", 6);
    auto* runnerProbe = runner->AddComponent<TriggerProbe>();
    // The first gate switches the second one's collider off; the pick-up switches its own off; the bomb
    // destroys itself.
    Probe(first).onEnter = [&](Collider&) { second->GetComponent<BoxCollider>()->SetEnabled(false); };
    Probe(pickup).onEnter = [&](Collider&) { pickup->GetComponent<BoxCollider>()->SetEnabled(false); };
    Probe(bomb).onEnter = [&](Collider&) { world().Destroy(bomb); };
    auto* mover = runner->AddComponent<Mover>();
    mover->speed = 6;
    Advance(0.5f);
    EXPECT_EQ(Probe(first).enters, 1);
    EXPECT_EQ(Probe(second).enters + Probe(second).stays + Probe(second).exits, 0);
    Advance(0.5f);
    EXPECT_EQ(Probe(pickup).enters, 1);
    EXPECT_EQ(Probe(pickup).stays, 0);
    EXPECT_EQ(Probe(pickup).exits, 1);  // the pick-up object stays active and hears its exit
    int exitsBeforeBomb = runnerProbe->exits;
    Advance(0.6f);
    EXPECT_EQ(runnerProbe->enters, 3);               // first, pick-up, bomb
    EXPECT_EQ(runnerProbe->exits, exitsBeforeBomb);  // the destroyed bomb ends quietly

    // Re-enabled while the runner is far away: nothing; a new pass enters it again.
    pickup->GetComponent<BoxCollider>()->SetEnabled(true);
    Step(2);
    EXPECT_EQ(Probe(pickup).enters, 1);
    runner->GetComponent<Rigidbody>()->Teleport(Vec3(0, 0, 2));
    mover->speed = 6;
    Advance(0.4f);
    EXPECT_EQ(Probe(pickup).enters, 2);
}

// Nothing moves, so the volumes are those of the step before, unless a collider's own values change.
TEST_F(Physics3D, AStillTriggerReachesAStillRunnerWhenItsOwnValuesChange) {
    GameObject* runner = MakeRunner("Player", Vec3(0, 0, 0));
    GameObject* gate = MakeGate("Gate", 3);
    auto* box = gate->GetComponent<BoxCollider>();
    Advance(0.1f);
    EXPECT_EQ(Probe(gate).enters, 0);
    box->size.z = 6.5f;  // now from z -0.25 to 6.25: over the runner
    Advance(0.1f);
    EXPECT_EQ(Probe(gate).enters, 1);
    box->size.z = 0.1f;
    Advance(0.1f);
    EXPECT_EQ(Probe(gate).exits, 1);
    box->center.z = -3;  // the thin box moved onto the runner by its centre alone
    Advance(0.1f);
    EXPECT_EQ(Probe(gate).enters, 2);
    auto* capsule = runner->GetComponentInChildren<CapsuleCollider>();
    capsule->center.y = 5;  // the runner's capsule lifted over the box by its centre
    Advance(0.1f);
    EXPECT_EQ(Probe(gate).exits, 2);
}

TEST_F(Physics3D, IgnoredLayersAndDeactivatedObjectsMakeNoEvents) {
    GameObject* runner = MakeRunner("Player", Vec3(0, 0, 0));
    runner->Find("Body")->layer = 8;
    GameObject* gate = MakeGate("Gate", 0);
    gate->layer = 9;
    Physics::IgnoreLayerCollision(8, 9);
    Step(3);
    EXPECT_EQ(Probe(gate).enters, 0);
    Physics::IgnoreLayerCollision(8, 9, false);
    Step(3);
    EXPECT_EQ(Probe(gate).enters, 1);
    runner->SetActive(false);  // leaving by switching off counts as an exit
    Step(3);
    EXPECT_EQ(Probe(gate).exits, 1);
}

TEST_F(Physics3D, BodiesMoveByVelocityUnlessKinematic) {
    GameObject* walker = Make("Walker");
    auto* body = walker->AddComponent<Rigidbody>();
    body->velocity = Vec3(2, 0, 0);
    GameObject* placed = Make("Placed");
    auto* kinematic = placed->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    kinematic->velocity = Vec3(2, 0, 0);
    Advance(1);
    EXPECT_NEAR(walker->transform().position().x, 2, 0.05f);
    EXPECT_EQ(placed->transform().position().x, 0);
}

// Appended rather than "S" + std::to_string(d): GCC 12 at -O3 warns falsely on the prepending insert.
std::string SphereName(int d) {
    return std::string("S").append(std::to_string(d));
}

TEST_F(Physics3D, OverlapSphereReturnsTheNearestFirstUpToCapacity) {
    // Created out of order, with a near collider on a masked-out layer.
    for (int d : {7, 3, 8, 1, 5, 2, 6, 4}) {
        GameObject* go = Make(SphereName(d));
        go->transform().localPosition = Vec3(static_cast<float>(d), 0, 0);
        go->AddComponent<SphereCollider>()->radius = 0.25f;
    }
    GameObject* hidden = Make("Hidden");
    hidden->layer = 5;
    hidden->transform().localPosition = Vec3(0.5f, 0, 0);
    hidden->AddComponent<SphereCollider>();
    Collider* found[5] = {};
    int n = Physics::OverlapSphere(Vec3(0), 10, found, 5, ~LayerBit(5));
    ASSERT_EQ(n, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(found[i]->name(), SphereName(i + 1));
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1.0f, found, 5), 2);  // S1 touches at 0.75, and Hidden
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 10, found, 0), 0);
}

TEST_F(Physics3D, RaycastReportsTheNearestHitAndTheTextureCoordinate) {
    GameObject* near = Make("Near");
    near->transform().localPosition = Vec3(0, 0, 5);
    near->AddComponent<BoxCollider>()->size = Vec3(2, 2, 2);
    GameObject* far = Make("Far");
    far->transform().localPosition = Vec3(0, 0, 10);
    far->AddComponent<SphereCollider>();
    GameObject* face = Make("Face");
    face->transform().localPosition = Vec3(10, 0, 0);
    face->transform().localScale = Vec3(2, 2, 1);
    face->layer = 3;
    face->AddComponent<MeshCollider>()->SetRectangle(Vec2(1, 1));  // 2 × 2 in the world

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 100, kAllLayers, hit));
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 3.5f, kAllLayers, hit));
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 7), Vec3(0, 0, 1), 100, kAllLayers, hit));
    EXPECT_EQ(hit.collider->name(), "Far");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, 10), Vec3(0, 0, 1), 100, kAllLayers, hit)) << "from inside";

    // A ray at the face's point (0.5, -0.5) from its centre: uv (0.75, 0.25).
    ASSERT_TRUE(Physics::Raycast(Vec3(10.5f, -0.5f, -5), Vec3(0, 0, 1), 30, LayerBit(3), hit));
    EXPECT_EQ(hit.collider->name(), "Face");
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vec3(10.5f, -0.5f, -5), Vec3(0, 0, 1), 30, ~LayerBit(3), hit));
}

TEST_F(Physics3D, ClosestPointOnEachShape) {
    GameObject* go = Make("Shapes");
    go->transform().localPosition = Vec3(0, 0, 10);
    go->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->size = Vec3(4, 2, 2);  // 4 long along local x, which the yaw turns to world -z
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->direction = 2;  // along local z, world +x
    capsule->height = 4;
    auto* sphere = go->AddComponent<SphereCollider>();
    struct Case {
        Collider* collider;
        Vec3 point;
        Vec3 expected;
    };
    for (const Case& c :
         {Case{box, Vec3(0, 0, 0), Vec3(0, 0, 8)}, Case{box, Vec3(0, 0, 10.5f), Vec3(0, 0, 10.5f)},
          Case{capsule, Vec3(5, 0, 10), Vec3(2, 0, 10)}, Case{capsule, Vec3(1, 3, 10), Vec3(1, 0.5f, 10)},
          Case{sphere, Vec3(0, 0, 0), Vec3(0, 0, 9.5f)}}) {
        Vec3 p = Physics::ClosestPoint(c.point, *c.collider);
        EXPECT_NEAR(glm::length(p - c.expected), 0, 1e-3f)
            << c.collider->TypeName() << " " << p.x << "," << p.y << "," << p.z;
    }
}

TEST_F(Physics3D, ContentDeclaresCollidersAndBodies) {
    WriteFile("scenes/gate.json", R"({"objects": [
        {"name": "Runner", "tag": "Player", "components": [{"type": "Rigidbody", "isKinematic": true}],
         "children": [{"name": "Body", "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.8,
                                                       "direction": 1, "center": [0, 0.9, 0]}]}]},
        {"name": "Gate", "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 0.1]},
            {"type": "SphereCollider", "enabled": false, "radius": 2},
            {"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
             "uv": [[0, 0], [1, 0], [0, 1]]}]}]})");
    UseContent(tempDir());
    ASSERT_TRUE(LoadScene("gate"));
    EXPECT_TRUE(world().content().errors().empty());
    auto* box = world().FindByName("Gate")->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FLOAT_EQ(box->size.z, 0.1f);
    auto* capsule = world().FindByName("Runner")->Find("Body")->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    ASSERT_NE(capsule->attachedRigidbody(), nullptr);
    EXPECT_TRUE(capsule->attachedRigidbody()->isKinematic);
    EXPECT_EQ(world().System<PhysicsWorld>().ColliderCount(), 3u);  // the disabled sphere is not in
}

}  // namespace
}  // namespace lumette
