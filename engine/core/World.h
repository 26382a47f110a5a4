#pragma once
// Owns every object of a running game and steps the frame loop.
//
// One frame, in this order:
//   1. clocks advance; outside services deliver their due answers
//   2. physics steps (0.02 s of game time each): FixedUpdate, the systems' fixed step, physics waits
//   3. Start of components enabled since the last frame, then Update
//   4. routines waiting for a frame, game or real seconds, or a condition
//   5. LateUpdate, the systems' late step, routines waiting for the end of the frame
//   6. destroyed objects go (OnDisable, OnDestroy), then requested scene loads happen
//
// Activation: a component runs Awake once when its object is first active in the hierarchy, then
// OnEnable; deactivation runs OnDisable and stops its routines. Objects built by the content loader or
// Instantiate get their hooks only once the whole tree exists and its references are resolved.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace lumette {

class SceneManager;
class Content;
class Services;

// A piece of the engine ticked by the world (physics, animation, camera rig, input, ...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void PreUpdate() {}
    virtual void LateStep() {}
    virtual void EndFrame() {}
    virtual int Order() const { return 0; }  // lower runs first
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // ---- objects
    GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    void Destroy(GameObject* go);  // at the end of the frame
    void Destroy(Component* c);
    void DestroyImmediate(GameObject* go);
    // Unloads whole trees now, with every OnDisable before every OnDestroy.
    void DestroyTreesNow(const std::vector<GameObject*>& roots) {
        DestroyNow(roots);
        FinishDestroy();
    }
    // Deep copy of a subtree; references into the subtree point at the copy.
    GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
    void DontDestroyOnLoad(GameObject* go);
    GameObject* FindByName(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& go : objects_)
            if (!go->destroyed_ && (includeInactive || go->activeInHierarchy_))
                if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& go : objects_)
            if (!go->destroyed_ && (includeInactive || go->activeInHierarchy_))
                for (auto* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }
    static constexpr int kAllScenes = -1000000;
    std::vector<GameObject*> RootObjects(int sceneHandle = kAllScenes) const;
    size_t ObjectCount() const { return objects_.size(); }

    // Hooks are held back while a tree is being built, then run in tree order.
    void BeginBuild() { ++building_; }
    void EndBuild(const std::vector<GameObject*>& roots);
    bool building() const { return building_ > 0; }

    // ---- frames
    void Step(float frameSeconds);  // one frame of the given real length
    void StepFrames(int frames);    // at the target frame rate
    void StepSeconds(float realSeconds);
    TimeState& time() { return time_; }

    // ---- routines
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t RunningRoutineCount() const;

    // ---- systems and services
    // A system is found by its type's slot, a small number given once per type: asked for every frame,
    // it costs an index instead of a search that compares type names.
    template <class S>
    S& System() {
        const size_t slot = SystemSlot<S>();
        if (slot < bySlot_.size() && bySlot_[slot]) return static_cast<S&>(*bySlot_[slot]);
        auto key = std::type_index(typeid(S));
        auto it = systems_.find(key);
        if (it == systems_.end()) {
            auto s = std::make_unique<S>(*this);
            S* raw = s.get();
            systems_.emplace(key, std::move(s));
            RebuildSystemOrder();
            Remember(slot, raw);
            return *raw;
        }
        Remember(slot, it->second.get());
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* FindSystem() {
        const size_t slot = SystemSlot<S>();
        if (slot < bySlot_.size() && bySlot_[slot]) return static_cast<S*>(bySlot_[slot]);
        auto it = systems_.find(std::type_index(typeid(S)));
        if (it == systems_.end()) return nullptr;
        Remember(slot, it->second.get());
        return static_cast<S*>(it->second.get());
    }
    SceneManager& scenes() { return *scenes_; }
    Content& content() { return *content_; }
    Services& services() { return *services_; }

    // Runs fn in the next frame's service phase, or once real time reaches the given delay.
    void Post(std::function<void()> fn, float realDelay = 0);

    // Scene bookkeeping used by SceneManager.
    int currentSceneHandle = 1;
    static constexpr int kSurvivingScene = -1;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    struct Task;
    struct Posted {
        double due;
        long long order;
        std::function<void()> fn;
    };

    void RefreshActive(GameObject* go);
    void SetLive(Component* c, bool live);
    void FinishDestroy();
    void DestroyNow(GameObject* go);
    void DestroyNow(const std::vector<GameObject*>& roots);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void RunRoutines(WaitCondition::Kind phase);
    void ResumeTask(Task& task);
    void PruneTasks();
    void RebuildSystemOrder();
    static size_t NextSystemSlot() {
        static size_t next = 0;
        return next++;
    }
    template <class S>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    void Remember(size_t slot, WorldSystem* system) {
        if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = system;
    }
    // Over a copy: a hook may create the first instance of a system (a service's screen, say), which
    // rebuilds the order while it is being walked.
    template <class F>
    void EachSystem(F hook) {
        systemPass_.assign(systemOrder_.begin(), systemOrder_.end());
        for (auto* s : systemPass_) hook(s);
    }
    void DeliverPosted();

    // The components that override each per-frame hook, in object order then attach order: the frame
    // calls those alone instead of every component. Entries added during a pass wait until it ends
    // (a new component has not started, so the pass would skip it anyway); entries of a freed component
    // are blanked and swept out once no pass is running.
    struct HookEntry {
        uint64_t object, component;
        Component* c;
        bool operator<(const HookEntry& o) const {
            return object != o.object ? object < o.object : component < o.component;
        }
    };
    static constexpr int kHookKinds = 3;
    void AddHooks(Component* c);
    void ForgetHooks(Component* c);
    void SettleHookLists();
    template <class F>
    void RunHook(int kind, F call);

    std::vector<HookEntry> hookLists_[kHookKinds];
    std::vector<HookEntry> hookAdded_[kHookKinds];
    bool hookBlanks_ = false;
    int hookPasses_ = 0;
    uint64_t nextObjectSerial_ = 1;
    uint64_t nextComponentSerial_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Task*> running_;
    uint64_t nextTaskId_ = 1;
    int building_ = 0;
    TimeState time_;
    std::map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    std::vector<WorldSystem*> bySlot_;  // systems_ by their type's slot, filled as they are asked for
    std::vector<WorldSystem*> systemPass_;
    std::vector<Posted> posted_;
    long long postedOrder_ = 0;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Services> services_;
    World* previous_ = nullptr;

public:
    // Called by the awaitables while a routine runs.
    static void SuspendCurrent(co::coroutine_handle<> leaf, WaitCondition condition);
    void TransferCurrent(co::coroutine_handle<> h);
};

}  // namespace lumette
