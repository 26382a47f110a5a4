#pragma once
// Scenes by name: load (replacing every scene but the objects that survive loads) or add (additive).
// Requests take effect at the end of the frame, so that nothing is torn down while the frame still walks it.
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace lumette {

class World;

struct SceneInfo {
    int handle = 0;
    std::string name;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    void LoadScene(const std::string& name);          // replacing, at the end of this frame
    void LoadSceneAdditive(const std::string& name);  // added, at the end of this frame
    void UnloadScene(const std::string& name);
    // Loads a scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name, bool additive = false);

    // "Is this scene in the build list": by its path ("scenes/level_0") or its name ("level_0").
    bool IsInBuild(const std::string& pathOrName);
    int SceneCountInBuild();

    const SceneInfo* GetActiveScene() const;
    std::string ActiveSceneName() const;
    const std::vector<SceneInfo>& loaded() const { return loaded_; }
    bool IsLoaded(const std::string& name) const;
    const SceneInfo* Find(const std::string& name) const;

    Callback<const std::string&> sceneLoaded;    // after the scene's Awake and OnEnable hooks
    Callback<const std::string&> sceneUnloaded;  // after the scene's OnDestroy hooks

    void ProcessPending();

private:
    struct Request {
        enum class Kind { Load, Add, Unload } kind;
        std::string name;
    };
    World& world_;
    std::vector<SceneInfo> loaded_;
    std::vector<Request> pending_;
    int nextHandle_ = 1;
};

}  // namespace lumette
