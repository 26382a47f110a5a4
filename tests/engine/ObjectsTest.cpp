#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/TestWorld.h"

namespace lumette {
namespace {

// Records every hook it receives, in order, into one shared journal.
std::vector<std::string>* g_journal = nullptr;

class HookProbe : public Component {
    LUMETTE_COMPONENT(HookProbe)
public:
    std::string label;
    Ref<GameObject> target;
    Ref<HookProbe> peer;
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("target", target);
        v("peer", peer);
    }
    void Note(const std::string& hook) {
        if (g_journal) g_journal->push_back(label + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
LUMETTE_REGISTER_COMPONENT(HookProbe);

class Objects : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_journal = &journal;
    }
    void TearDown() override {
        TestWorld::TearDown();
        g_journal = nullptr;
    }
    std::vector<std::string> journal;
};

TEST_F(Objects, ActiveInHierarchyIsTheAndOfTheParents) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a);
    GameObject* c = Make("c", b);
    EXPECT_TRUE(c->activeInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    c->SetActive(false);
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(Objects, ReferenceToDestroyedObjectReadsAsNone) {
    GameObject* go = Make("doomed");
    auto* probe = go->AddComponent<HookProbe>();
    Ref<GameObject> objRef(go);
    Ref<HookProbe> compRef(probe);
    ASSERT_TRUE(objRef && compRef);
    world().Destroy(go);
    Step();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.get(), nullptr);
}

TEST_F(Objects, InstantiateRemapsReferencesInsideTheSubtree) {
    GameObject* outside = Make("outside");
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    auto* a = root->AddComponent<HookProbe>();
    auto* b = child->AddComponent<HookProbe>();
    a->label = "a";
    a->target = child;    // inside: must follow the copy
    a->peer = b;          // inside, a component
    b->target = outside;  // outside: must stay
    b->peer = a;

    GameObject* copy = world().Instantiate(root);
    ASSERT_NE(copy, root);
    auto* ca = copy->GetComponent<HookProbe>();
    GameObject* cchild = copy->Find("child");
    ASSERT_TRUE(ca && cchild);
    auto* cb = cchild->GetComponent<HookProbe>();
    EXPECT_EQ(ca->label, "a");
    EXPECT_EQ(ca->target.get(), cchild);
    EXPECT_EQ(ca->peer.get(), cb);
    EXPECT_EQ(cb->target.get(), outside);
    EXPECT_EQ(cb->peer.get(), ca);
}

// A service's screen may bring its system into being from inside another system's hook (a trigger
// starting a video during the physics step): the frame goes on, and the new system runs from then on.
struct LateSystem : WorldSystem {
    explicit LateSystem(World&) {}
    int steps = 0;
    void FixedStep() override { ++steps; }
    int Order() const override { return -100; }  // sorts ahead of the system that creates it
};
struct SpawningSystem : WorldSystem {
    explicit SpawningSystem(World& w) : world(w) {}
    World& world;
    int steps = 0;
    void FixedStep() override {
        if (++steps == 2) world.System<LateSystem>();
    }
};

// Updates in object order; can destroy another object's ticker or add a ticker to another object.
class Ticker : public Component {
    LUMETTE_COMPONENT(Ticker)
public:
    std::string label;
    std::function<void()> once;
    void Update() override {
        if (g_journal) g_journal->push_back(label);
        if (auto f = std::exchange(once, {})) f();
    }
};
class LateTicker : public Ticker {
    LUMETTE_COMPONENT(LateTicker)
public:
    void LateUpdate() override {}
};

class StayWatcher : public Component {
    LUMETTE_COMPONENT(StayWatcher)
public:
    void OnTriggerStay(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
};

TEST_F(Objects, FrameHooksRunInObjectOrderForTheTypesThatHaveThem) {
    struct Case {
        const Component& c;
        uint8_t hooks;
    };
    HookProbe probe;
    Ticker ticker;
    LateTicker late;
    StayWatcher watcher;
    for (const Case& c : {Case{probe, 0}, Case{ticker, Component::kUpdate},
                          Case{late, Component::kUpdate | Component::kLateUpdate},
                          Case{watcher, Component::kTriggerStay | Component::kTriggerExit}})
        EXPECT_EQ(c.c.OverriddenHooks(), c.hooks) << c.c.TypeName();

    GameObject* a = Make("a");
    GameObject* b = Make("b");
    GameObject* c = Make("c");
    auto tick = [](GameObject* go, const std::string& label) {
        auto* t = go->AddComponent<Ticker>();
        t->label = label;
        return t;
    };
    tick(c, "c1");
    Ticker* a1 = tick(a, "a1");
    tick(b, "b1");
    Step();  // Start
    journal.clear();
    // During the pass: a ticker added to an earlier object waits for the next frame and then takes its
    // object's place; a destroyed one is skipped at once.
    a1->once = [&] {
        tick(b, "b2");
        world().Destroy(c);
        tick(a, "a2");
    };
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1"}));
    journal.clear();
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "a2", "b1", "b2", "a1", "a2", "b1", "b2"}));
}

TEST_F(Objects, SystemCreatedDuringAHookJoinsTheNextPass) {
    auto& spawner = world().System<SpawningSystem>();
    Step(12);
    ASSERT_NE(world().FindSystem<LateSystem>(), nullptr);
    ASSERT_GT(spawner.steps, 3);
    // Every physics step after the one that created it, and none twice.
    EXPECT_EQ(world().FindSystem<LateSystem>()->steps, spawner.steps - 2);
}

}  // namespace
}  // namespace lumette
