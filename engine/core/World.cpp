/*
 * Owns the game objects and drives them through each frame: posted callbacks, fixed physics steps,
 * Start, Update, routines, LateUpdate, then deferred destruction and scene changes. Activation
 * funnels through RefreshActive and SetLive, which call the component hooks and stop routines when
 * a component goes off. Destroy only marks and queues; FinishDestroy releases the memory once the
 * hooks have run. Hooks can create, disable or destroy things at nearly any point, so loops work
 * on copies, parked additions or flags rather than on lists that may change under them.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <set>

#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/services/Services.h"

namespace lumette {

// One started routine together with whatever nested routines it is inside. The scheduler resumes
// the leaf, the innermost suspended coroutine, while root owns the outermost one.
struct World::Task {
    uint64_t id = 0;
    Component* owner = nullptr;
    // Lets the scheduler find out that the owner is gone without touching the raw owner pointer.
    std::weak_ptr<Object*> ownerCell;
    Routine root;
    co::coroutine_handle<> leaf;
    co::coroutine_handle<> transfer;
    WaitCondition condition;
    int suspendFrame = 0;
    long long suspendPhysicsStep = 0;
    bool finished = false;
    bool running = false;
};

namespace {
World* g_current = nullptr;
// Slack for rounding in summed times; without it a step or wait due exactly now could slip by a
// whole frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World()
    : scenes_(std::make_unique<SceneManager>(*this)),
      content_(std::make_unique<Content>(*this)),
      services_(std::make_unique<Services>(*this)),
      previous_(g_current) {
    // The new world becomes current only after its members are built, and the one before it is
    // kept for the destructor to restore.
    g_current = this;
}

World::~World() {
    World* saved = g_current;
    g_current = this;
    tasks_.clear();  // coroutine frames go first: nothing resumes during teardown
    DestroyNow(RootObjects());
    // Objects are freed while the systems and services still exist, so component hooks and
    // destructors can still reach them.
    objects_.clear();
    bySlot_.clear();
    systems_.clear();
    services_.reset();
    // Goes back to the previous world only if this one was current; destroying some other world
    // leaves the current one in place.
    g_current = (saved == this) ? previous_ : saved;
}

World& World::Current() {
    return *g_current;
}
World* World::CurrentOrNull() {
    return g_current;
}

// ---- objects ------------------------------------------------------------------------------------------

GameObject* World::CreateGameObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, name)));
    GameObject* go = objects_.back().get();
    go->serial_ = nextObjectSerial_++;
    // A child belongs to its parent's scene, whatever scene is current.
    go->scene_ = parent ? parent->scene_ : currentSceneHandle;
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(go);
        GameObject::TouchHierarchy();
    }
    // During a build activation waits for EndBuild, so Awake does not run on a half-made tree.
    if (!building()) RefreshActive(go);
    return go;
}

void World::EndBuild(const std::vector<GameObject*>& roots) {
    // Builds nest: with two open, the first EndBuild only lowers the count and the second one
    // activates its roots.
    if (building_ > 0) --building_;
    if (building_ > 0) return;
    for (GameObject* r : roots)
        if (r && !r->destroyed_) RefreshActive(r);
}

// Recomputes whether an object is active from its parent and its own flags, then brings its
// components and, if the result changed, its children into line. The parent must already be up to
// date, since its stored state is read rather than derived again.
void World::RefreshActive(GameObject* go) {
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
    bool now = parentActive && go->activeSelf_ && !go->destroyed_;
    bool changed = now != go->activeInHierarchy_;
    go->activeInHierarchy_ = now;
    // Hooks may change the hierarchy; work on copies and re-check.
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        if (go->activeInHierarchy_ && !c->awoken_) {
            // Set before the call, so an Awake that changes activity and gets back here does not
            // run twice.
            c->awoken_ = true;
            c->Awake();
        }
        SetLive(c, c->enabled_ && go->activeInHierarchy_ && !c->destroyed_);
    }
    // Children depend on this object only through its active state, so an unchanged result ends
    // the descent.
    if (!changed) return;
    auto children = go->children_;
    // A hook may have moved a child elsewhere; only those still under this object are refreshed
    // from here.
    for (GameObject* child : children)
        if (child->parent_ == go) RefreshActive(child);
}

// Switches a component on or off and does nothing when it is already in that state, so OnEnable
// and OnDisable alternate.
void World::SetLive(Component* c, bool live) {
    if (live == c->live_) return;
    if (live) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            // Awake may have disabled or destroyed its own component, in which case OnEnable must
            // not follow.
            if (!(c->enabled_ && c->gameObject_->activeInHierarchy_) || c->destroyed_) return;
        }
        c->live_ = true;
        c->OnEnable();
        // Start is held back until Step empties this queue. A component switched off and on before
        // then is queued twice, and started_ stops the second run.
        if (!c->started_) pendingStart_.emplace_back(c);
    } else {
        c->live_ = false;
        StopRoutinesOf(c);
        c->OnDisable();
    }
}

// Marks the whole subtree at once, so lookups and updates skip it from now on, but leaves the
// memory until FinishDestroy. A second call on the same object does nothing.
void World::Destroy(GameObject* go) {
    if (!go || go->destroyed_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (auto* o : subtree) o->destroyed_ = true;
    pendingDestroy_.push_back(go);
}

void World::Destroy(Component* c) {
    // A transform cannot be removed alone, as the object and its children rely on it.
    if (!c || c->destroyed_ || dynamic_cast<Transform*>(c)) return;
    c->destroyed_ = true;
    pendingComponentDestroy_.push_back(c);
}

void World::DestroyImmediate(GameObject* go) {
    if (!go) return;
    DestroyNow(go);
    FinishDestroy();
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto* c : go->children_) CollectSubtree(c, out);
}

void World::DestroyNow(GameObject* go) {
    DestroyNow(std::vector<GameObject*>{go});
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
    // All OnDisable first, then all OnDestroy, each in tree order: a fixed order for a scene unload.
    std::vector<GameObject*> all;
    for (auto* r : roots) CollectSubtree(r, all);
    for (auto* o : all) o->destroyed_ = true;
    for (auto* o : all)
        for (auto& c : o->components_)
            if (c->live_) SetLive(c.get(), false);
    for (auto* o : all)
        for (auto& c : o->components_)
            if (c->awoken_) {
                // Cleared first so that FinishDestroy, which visits these same objects through
                // pendingDestroy_, does not call OnDestroy again.
                c->awoken_ = false;
                c->OnDestroy();
            }
    for (auto* r : roots) {
        if (r->parent_) std::erase(r->parent_->children_, r);
        r->parent_ = nullptr;
        pendingDestroy_.push_back(r);
    }
    // Parent links were cut by hand above, so the links transforms have cached must be looked up
    // again.
    GameObject::TouchLinks();
}

void World::FinishDestroy() {
    // Single components go before whole objects, because each one still needs its gameObject_ to
    // be taken out of the list there.
    for (Component* c : pendingComponentDestroy_) {
        if (c->live_) SetLive(c, false);
        if (c->awoken_) c->OnDestroy();
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    pendingComponentDestroy_.clear();
    if (pendingDestroy_.empty()) return;
    // Hooks of destroyed objects may destroy more; run until nothing is left.
    std::set<GameObject*> doomed;
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* go : batch) {
            // Already covered by a parent handled earlier or by a second entry for the same
            // object.
            if (doomed.count(go)) continue;
            std::vector<GameObject*> subtree;
            CollectSubtree(go, subtree);
            for (auto* o : subtree)
                for (auto& c : o->components_)
                    if (c->live_) SetLive(c.get(), false);
            for (auto* o : subtree)
                for (auto& c : o->components_)
                    if (c->awoken_) {
                        c->awoken_ = false;
                        c->OnDestroy();
                    }
            if (go->parent_) std::erase(go->parent_->children_, go);
            go->parent_ = nullptr;
            GameObject::TouchLinks();
            doomed.insert(subtree.begin(), subtree.end());
        }
    }
    // Memory is released only after the last hook has run, so a hook may still follow pointers to
    // other doomed objects.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return doomed.count(p.get()) > 0; });
}

GameObject* World::Instantiate(GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    std::map<const Object*, Object*> map;
    std::vector<Component*> clones;
    // Holds back Awake on the clones until their fields are copied and their references remapped.
    BeginBuild();
    std::function<GameObject*(GameObject*, GameObject*)> cloneTree = [&](GameObject* src,
                                                                         GameObject* dstParent) {
        GameObject* copy = CreateGameObject(src->name, dstParent);
        copy->tag = src->tag;
        copy->layer = src->layer;
        copy->activeSelf_ = src->activeSelf_;
        if (!dstParent) copy->scene_ = currentSceneHandle;
        Transform& t = copy->transform();
        t.localPosition = src->transform().localPosition;
        t.localRotation = src->transform().localRotation;
        t.localScale = src->transform().localScale;
        map[src] = copy;
        // Each new object comes with its own transform, so this one is mapped and its values
        // copied instead of being cloned and attached.
        map[&src->transform()] = &t;
        for (auto& c : src->components_) {
            if (c.get() == src->transform_ || c->destroyed_) continue;
            auto clone = c->CloneComponent();
            clone->enabled_ = c->enabled_;
            Component* raw = copy->Attach(std::move(clone));
            map[c.get()] = raw;
            clones.push_back(raw);
        }
        for (auto* child : std::vector<GameObject*>(src->children_))
            if (!child->destroyed_) cloneTree(child, copy);
        return copy;
    };
    GameObject* copy = cloneTree(original, parent);
    RefRemapper remap(map);
    // Done after the whole tree is cloned, when the map also holds objects that come later in the
    // walk than the component referring to them.
    for (Component* c : clones) c->VisitFields(remap);
    EndBuild({copy});
    return copy;
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Works from the root, so keeping a child keeps its whole tree.
    GameObject* r = go->root();
    std::vector<GameObject*> subtree;
    CollectSubtree(r, subtree);
    for (auto* o : subtree) {
        o->scene_ = kSurvivingScene;
        o->survivesLoads_ = true;
    }
}

GameObject* World::FindByName(const std::string& name) const {
    // Inactive objects are not found; among equal names the one created first wins, since objects_
    // keeps creation order.
    for (auto& go : objects_)
        if (!go->destroyed_ && go->activeInHierarchy_ && go->name == name) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::RootObjects(int sceneHandle) const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (!go->parent_ && !go->destroyed_ && (sceneHandle == kAllScenes || go->scene_ == sceneHandle))
            out.push_back(go.get());
    return out;
}

// ---- frames -------------------------------------------------------------------------------------------

void World::StepFrames(int frames) {
    float dt = 1.0f / static_cast<float>(time_.targetFrameRate > 0 ? time_.targetFrameRate : 60);
    for (int i = 0; i < frames; ++i) Step(dt);
}

void World::StepSeconds(float realSeconds) {
    float dt = 1.0f / static_cast<float>(time_.targetFrameRate > 0 ? time_.targetFrameRate : 60);
    // Rounds to the nearest frame and runs at least one: at 60 frames a second, 0.03 s is 1.8
    // frames and runs 2, while 0 s runs 1.
    int frames = static_cast<int>(realSeconds / dt + 0.5f);
    StepFrames(frames < 1 ? 1 : frames);
}

// ---- per-frame hooks ----------------------------------------------------------------------------------

void World::AddHooks(Component* c) {
    // Files the component under each hook it overrides. Bit k of the mask stands for list k, and
    // Step runs list 0 as Update, 1 as LateUpdate and 2 as FixedUpdate.
    c->serial_ = nextComponentSerial_++;
    uint8_t hooks = c->OverriddenHooks();
    for (int k = 0; k < kHookKinds; ++k) {
        if (!(hooks & (1u << k))) continue;
        HookEntry e{c->gameObject_->serial_, c->serial_, c};
        // Inserting into a sorted list during a pass would shift entries under the index in
        // RunHook, so additions are parked until SettleHookLists.
        if (hookPasses_ > 0) {
            hookAdded_[k].push_back(e);
            continue;
        }
        auto& list = hookLists_[k];
        list.insert(std::upper_bound(list.begin(), list.end(), e), e);
    }
}

void World::ForgetHooks(Component* c) {
    HookEntry key{c->gameObject_->serial_, c->serial_, nullptr};
    for (int k = 0; k < kHookKinds; ++k) {
        // A component may be added and removed within one pass, so the parked entries are searched
        // too.
        std::erase_if(hookAdded_[k], [c](const HookEntry& e) { return e.c == c; });
        auto& list = hookLists_[k];
        auto it = std::lower_bound(list.begin(), list.end(), key);
        if (it == list.end() || it->c != c) continue;
        if (hookPasses_ > 0) {
            // Blanked rather than erased while a pass is running, to keep the positions of the
            // other entries; RunHook skips blanks.
            it->c = nullptr;
            hookBlanks_ = true;
        } else {
            list.erase(it);
        }
    }
}

void World::SettleHookLists() {
    // Passes can nest, and only the end of the outermost one may change the lists.
    if (hookPasses_ > 0) return;
    for (int k = 0; k < kHookKinds; ++k) {
        auto& list = hookLists_[k];
        if (hookBlanks_) std::erase_if(list, [](const HookEntry& e) { return e.c == nullptr; });
        for (const HookEntry& e : hookAdded_[k])
            list.insert(std::upper_bound(list.begin(), list.end(), e), e);
        hookAdded_[k].clear();
    }
    hookBlanks_ = false;
}

template <class F>
void World::RunHook(int kind, F call) {
    ++hookPasses_;
    auto& list = hookLists_[kind];
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i].c;
        if (!c) continue;
        GameObject* go = c->gameObject_;
        if (go->destroyed_ || !go->activeInHierarchy_) continue;
        // Checked just before each call, because an earlier hook in this pass may have switched
        // this component off. Requiring started_ keeps Update from coming before Start.
        if (c->live_ && c->started_ && !c->destroyed_) call(c);
    }
    --hookPasses_;
    SettleHookLists();
}

// Runs one frame. The world makes itself current for the duration, so static helpers such as Time
// read this world's state even when several worlds exist.
void World::Step(float frameSeconds) {
    World* saved = g_current;
    g_current = this;
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = frameSeconds;
    t.unscaledTime += frameSeconds;
    t.deltaTime = frameSeconds * t.timeScale;
    t.time += t.deltaTime;
    EachSystem([](WorldSystem* s) { s->BeginFrame(); });
    DeliverPosted();

    // Physics at a fixed step of game time; a frozen clock steps nothing.
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // With a 0.02 s step and 1/60 s frames, the first frame only saves up 0.0167 s; the second
    // reaches 0.0333 s, runs one step and carries 0.0133 s over.
    while (t.fixedAccumulator + kTimeEpsilon >= t.fixedDeltaTime && steps < 16) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunHook(2, [](Component* c) { c->FixedUpdate(); });
        EachSystem([](WorldSystem* s) { s->FixedStep(); });
        t.inFixedStep = false;
        // Raised before the routines run, so one that began waiting during this step's FixedUpdate
        // resumes now, while one that waits again must see another step.
        t.physicsStepCount++;
        RunRoutines(WaitCondition::Kind::PhysicsStep);
        ++steps;
    }
    // Drops the backlog after a very long frame: 1 s of game time at a 0.02 s step runs 16 steps,
    // and the remainder is not carried into later frames.
    if (steps == 16) t.fixedAccumulator = 0;

    EachSystem([](WorldSystem* s) { s->PreUpdate(); });
    // Taken as a batch, so components enabled by a Start here get their own Start next frame.
    auto starting = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : starting) {
        Component* c = ref.get();
        // A component disabled since it was queued is passed over; enabling it again queues it
        // again, because started_ is still false.
        if (c && c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->Start();
        }
    }
    RunHook(0, [](Component* c) { c->Update(); });
    RunRoutines(WaitCondition::Kind::NextFrame);
    RunHook(1, [](Component* c) { c->LateUpdate(); });
    EachSystem([](WorldSystem* s) { s->LateStep(); });
    RunRoutines(WaitCondition::Kind::EndOfFrame);
    EachSystem([](WorldSystem* s) { s->EndFrame(); });
    // Comes after the frame's hooks and routines, so objects passed to Destroy during them stay in
    // memory until here.
    FinishDestroy();
    scenes_->ProcessPending();
    PruneTasks();
    // Outcomes of writes finished off the frame are reported here, and failed ones tried again (real time:
    // a wait for the disk must not stop when the game's time nearly does).
    Storage::Pump(time().unscaledTime);
    // If no world was current before, this one stays current after the step.
    g_current = saved ? saved : this;
}

void World::Post(std::function<void()> fn, float realDelay) {
    // Due times use real time, so a frozen game clock does not hold them up; a negative delay
    // counts as 0.
    posted_.push_back({time_.unscaledTime + (realDelay > 0 ? realDelay : 0), postedOrder_++, std::move(fn)});
}

void World::DeliverPosted() {
    if (posted_.empty()) return;
    std::vector<Posted> due;
    std::vector<Posted> later;
    for (auto& p : posted_)
        (p.due <= time_.unscaledTime + kTimeEpsilon ? due : later).push_back(std::move(p));
    // Put back before any callback runs, so a callback that posts again adds to posted_ and is
    // delivered in a later frame at the earliest.
    posted_ = std::move(later);
    std::sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) {
        // Equal due times fall back to posting order, which keeps delivery repeatable.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due) p.fn();
}

void World::RebuildSystemOrder() {
    systemOrder_.clear();
    for (auto& [k, s] : systems_) systemOrder_.push_back(s.get());
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->Order() < b->Order(); });
}

// ---- routines -----------------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (!owner || routine.done()) return {};
    if (!owner->gameObject_->activeInHierarchy_ || owner->destroyed_) {
        Log::Warning("Routine not started: \"" + owner->gameObject_->name + "\" is inactive");
        return {};
    }
    auto task = std::make_unique<Task>();
    task->id = nextTaskId_++;
    task->owner = owner;
    task->ownerCell = owner->Cell();
    task->leaf = routine.handle();
    task->root = std::move(routine);
    // Other routines started from inside this one may make tasks_ reallocate; the Task itself
    // stays at the same address.
    Task* raw = task.get();
    tasks_.push_back(std::move(task));
    // The routine runs at once up to its first wait, so it may already be finished when the handle
    // is returned.
    ResumeTask(*raw);
    return RoutineHandle{raw->id};
}

void World::ResumeTask(Task& task) {
    // A stack, because a running routine may start another, which runs inside this call; its waits
    // must be recorded on its own task.
    running_.push_back(&task);
    task.running = true;
    co::coroutine_handle<> next = task.leaf;
    // Cleared so that only a new wait, through SuspendCurrent, fills it again; still empty after
    // the loop means nothing is left to resume.
    task.leaf = nullptr;
    // A nested routine starting or ending hands over through `transfer` instead of a tail call.
    while (next) {
        task.transfer = nullptr;
        next.resume();
        next = task.transfer;
        if (next) task.leaf = nullptr;
    }
    task.running = false;
    running_.pop_back();
    if (task.root.done() || !task.leaf) task.finished = true;
}

void TransferTo(co::coroutine_handle<> h) noexcept {
    World* w = World::CurrentOrNull();
    if (w) w->TransferCurrent(h);
}

void World::TransferCurrent(co::coroutine_handle<> h) {
    // With no task running there is no loop in ResumeTask to pick up the handle, so it is ignored.
    if (running_.empty()) return;
    running_.back()->transfer = h;
}

void World::SuspendCurrent(co::coroutine_handle<> leaf, WaitCondition condition) {
    World* w = g_current;
    if (!w || w->running_.empty()) {
        Log::Error("A routine waited outside the scheduler; it will not resume");
        return;
    }
    Task& task = *w->running_.back();
    task.leaf = leaf;
    task.suspendFrame = w->time_.frameCount;
    task.suspendPhysicsStep = w->time_.physicsStepCount;
    // Turns a duration into a deadline: waiting 2 s at game time 10 gives 12.
    if (condition.kind == WaitCondition::Kind::GameSeconds) condition.until += w->time_.time;
    if (condition.kind == WaitCondition::Kind::RealSeconds) condition.until += w->time_.unscaledTime;
    task.condition = std::move(condition);
}

void World::RunRoutines(WaitCondition::Kind phase) {
    using K = WaitCondition::Kind;
    // Tasks started during this pass are past n and wait for a later one; the second bound covers
    // a list that shrinks meanwhile.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.finished || task.running) continue;
        const WaitCondition& c = task.condition;
        bool later = time_.frameCount > task.suspendFrame;
        bool due = false;
        switch (c.kind) {
            case K::PhysicsStep:
                due = phase == K::PhysicsStep && time_.physicsStepCount > task.suspendPhysicsStep;
                break;
            case K::EndOfFrame:
                // Needs no later frame: a wait begun in Update ends with the same frame. One begun
                // in this phase waits for the next frame, as the pass visits each task once.
                due = phase == K::EndOfFrame;
                break;
            case K::NextFrame:
                due = phase == K::NextFrame && later;
                break;
            case K::Frames:
                // A wait of 3 begun in frame 10 ends in frame 13; 0 or less counts as 1.
                due = phase == K::NextFrame && time_.frameCount >= task.suspendFrame + std::max(1, c.frames);
                break;
            case K::GameSeconds:
                due = phase == K::NextFrame && later && time_.time + kTimeEpsilon >= c.until;
                break;
            case K::RealSeconds:
                due = phase == K::NextFrame && later && time_.unscaledTime + kTimeEpsilon >= c.until;
                break;
            case K::Until:
                due = phase == K::NextFrame && later && c.predicate;
                break;
        }
        // The owner is looked at only for a task that would run now: most wait in another phase, and a
        // task whose owner went is dropped before it could run (or its condition be asked) all the same.
        if (!due) continue;
        auto cell = task.ownerCell.lock();
        if (!cell || !*cell) {
            task.finished = true;
            continue;
        }
        // The predicate is asked only once the owner is known to exist, since it may use the
        // owner.
        if (c.kind == K::Until && !c.predicate()) continue;
        ResumeTask(task);
    }
}

void World::StopRoutine(RoutineHandle handle) {
    // Only marks the task. A routine may stop itself, and freeing a coroutine while it runs would
    // destroy the frame it is executing in; PruneTasks frees it later.
    for (auto& t : tasks_)
        if (t->id == handle.id) t->finished = true;
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->finished = true;
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& t : tasks_)
        if (t->id == handle.id) return !t->finished;
    return false;
}

size_t World::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& t : tasks_) n += t->finished ? 0 : 1;
    return n;
}

void World::PruneTasks() {
    // A finished task that is still running has its frame in use further up the call stack, so it
    // stays until a later prune.
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->finished && !t->running; });
}

}  // namespace lumette
