/*
 * Queues scene requests and carries them out when ProcessPending runs; LoadSceneNow does the
 * loading and can also be called directly. Loaded scenes are listed in load order, each with a
 * fresh handle that ties it to its root objects in the World. The World's currentSceneHandle
 * decides which of them is active.
 */
#include "engine/content/SceneManager.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/core/World.h"

namespace lumette {

void SceneManager::LoadScene(const std::string& name) {
    pending_.push_back({Request::Kind::Load, name});
}
void SceneManager::LoadSceneAdditive(const std::string& name) {
    pending_.push_back({Request::Kind::Add, name});
}
void SceneManager::UnloadScene(const std::string& name) {
    pending_.push_back({Request::Kind::Unload, name});
}

// Each pass takes the whole queue, and requests made meanwhile wait for the next pass. After eight
// passes the rest stays queued for the next call, so scenes that keep requesting loads cannot hang
// the frame.
void SceneManager::ProcessPending() {
    // Loads requested by hooks of a load run after it, in order.
    for (int guard = 0; guard < 8 && !pending_.empty(); ++guard) {
        // Taken out of the member first, since a hook that calls LoadScene appends to pending_ and
        // could invalidate this loop.
        auto requests = std::move(pending_);
        pending_.clear();
        for (auto& r : requests) {
            if (r.kind == Request::Kind::Unload) {
                const SceneInfo* info = Find(r.name);
                if (!info) {
                    Log::Warning("UnloadScene: \"" + r.name + "\" is not loaded");
                    continue;
                }
                // Copied because info points into loaded_, whose elements shift during the erase
                // below.
                int handle = info->handle;
                world_.DestroyTreesNow(world_.RootObjects(handle));
                // Matched by handle, not name: a scene added twice has two entries, and only the
                // one found goes.
                std::erase_if(loaded_, [&](const SceneInfo& s) { return s.handle == handle; });
                sceneUnloaded.Invoke(r.name);
            } else {
                // A level starts with every save of the last one on disk.
                Storage::Flush();
                LoadSceneNow(r.name, r.kind == Request::Kind::Add);
            }
        }
    }
}

// A missing scene file is refused before anything is torn down, so the current scenes stay as they
// are.
bool SceneManager::LoadSceneNow(const std::string& name, bool additive) {
    Content& content = world_.content();
    if (!content.SceneFileExists(name)) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        return false;
    }
    if (!additive) {
        // Every scene goes, except what survives loads: all OnDisable, then all OnDestroy.
        std::vector<GameObject*> doomed;
        for (auto* r : world_.RootObjects())
            if (r->sceneHandle() != World::kSurvivingScene) doomed.push_back(r);
        world_.DestroyTreesNow(doomed);
        // The list is emptied before the callbacks, so sceneUnloaded handlers no longer find the
        // old scenes as loaded.
        auto old = std::move(loaded_);
        loaded_.clear();
        for (auto& s : old) sceneUnloaded.Invoke(s.name);
        content.ReleaseUnused();
    }
    SceneInfo info{nextHandle_++, name};
    int savedHandle = world_.currentSceneHandle;
    // An additive load takes over as the active scene only when no other is loaded.
    if (!additive || loaded_.empty()) world_.currentSceneHandle = info.handle;
    world_.BeginBuild();
    std::vector<GameObject*> roots;
    bool ok = content.BuildScene(name, info.handle, roots);
    // Listed before EndBuild, so code running from there on can already find the scene by name.
    loaded_.push_back(info);
    world_.EndBuild(roots);
    // The new scene is already counted, so more than one means there was another before it, whose
    // active handle is put back.
    if (additive && loaded_.size() > 1) world_.currentSceneHandle = savedHandle;
    sceneLoaded.Invoke(name);
    return ok;
}

bool SceneManager::IsInBuild(const std::string& pathOrName) {
    for (auto& p : world_.content().BuildList()) {
        if (p == pathOrName) return true;
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole entry is
        // compared; "scenes/level_0" is compared as "level_0".
        if (p.substr(p.rfind('/') + 1) == pathOrName) return true;
    }
    return false;
}

int SceneManager::SceneCountInBuild() {
    return static_cast<int>(world_.content().BuildList().size());
}

// Falls back to the earliest loaded scene when the current handle matches none, for instance after
// its scene was unloaded. The pointer is good only until loaded_ changes.
const SceneInfo* SceneManager::GetActiveScene() const {
    for (auto& s : loaded_)
        if (s.handle == world_.currentSceneHandle) return &s;
    return loaded_.empty() ? nullptr : &loaded_.front();
}

std::string SceneManager::ActiveSceneName() const {
    const SceneInfo* s = GetActiveScene();
    return s ? s->name : std::string();
}

bool SceneManager::IsLoaded(const std::string& name) const {
    return Find(name) != nullptr;
}

// With several copies of a scene loaded, the earliest is returned.
const SceneInfo* SceneManager::Find(const std::string& name) const {
    for (auto& s : loaded_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace lumette
