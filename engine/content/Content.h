#pragma once
// The content loader: data assets (content/data), templates (content/templates), scenes (content/scenes)
// and the build list (content/build.json). Bad content is reported with the file, the object path and the
// field; the loader keeps defaults for what it could not read and never crashes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"

namespace lumette {

class World;
class GameObject;

class Content {
public:
    explicit Content(World& world);

    void SetRoot(const std::string& dir);
    const std::string& root() const { return root_; }

    // A file under the content folder, or nothing (logged) when it cannot be read.
    std::optional<std::string> ReadText(const std::string& relativePath, bool logMissing = true);
    // Forgets the data assets, templates and build list read so far, so the next use reads the files
    // again (a developer's reload); what the world holds already stays as it is.
    void ForgetLoaded();
    // A scene is replacing the others: parsed templates and data assets that neither of the last two
    // scenes used, and that nothing else holds, are let go, so a long session keeps what the levels
    // being played need rather than everything it has ever seen. They are read again when next used.
    void ReleaseUnused();
    // How many parsed templates and data assets are kept (for tests and the memory benchmark).
    size_t CachedCount() const { return assets_.size() + templates_.size(); }
    // While on, every file read is remembered with a hash of its bytes, so that a recorded play can say
    // which content it depended on. Turning it on forgets what was remembered before.
    void TrackReads(bool on);
    const std::map<std::string, uint64_t>& reads() const { return reads_; }
    // The hash kept of a file's bytes (64-bit FNV-1a).
    static uint64_t Hash(std::string_view bytes);
    // Parses a JSON file; on failure logs "FILE: ..." and returns nothing.
    std::optional<Json> ReadJson(const std::string& relativePath);

    // Data assets, loaded once and shared.
    std::shared_ptr<DataAsset> LoadAsset(const std::string& name);
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name));
    }
    // Reads a plain record (anything with Fields) from a JSON value, with the given strictness.
    template <class R>
    int ReadRecord(const Json& node, R& record, const std::string& file, bool strict) {
        ReadContext ctx = MakeContext(file, strict);
        FieldReader reader(node, ctx);
        reader.ReadRecord(record);
        return ctx.errors;
    }

    bool TemplateExists(const std::string& name);
    // Whether the UI can draw a picture of this name (a drawn icon or one in the icon atlas).
    bool PictureExists(const std::string& name);
    const IconAtlasIndex& icons() {
        PictureExists("");
        return icons_;
    }
    // Builds a template under parent; its hooks run before this returns. Null when it cannot be built.
    GameObject* InstantiateTemplate(const std::string& name, GameObject* parent = nullptr);

    bool SceneFileExists(const std::string& name);
    // Builds a scene's objects into the given scene handle (hooks run when the caller ends the build).
    bool BuildScene(const std::string& name, int sceneHandle, std::vector<GameObject*>& roots);

    // The build list: scene paths such as "scenes/level_0"; a scene's name is its last segment.
    const std::vector<std::string>& BuildList();

    // Loads every scene, template and data asset, and reports files that nothing names; returns the
    // errors found (empty: all good).
    std::vector<std::string> CheckAll();

    const std::vector<std::string>& errors() const { return errors_; }
    void ClearErrors() { errors_.clear(); }

private:
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> assign;
    };
    ReadContext MakeContext(const std::string& file, bool strict, std::vector<Pending>* pending = nullptr);
    GameObject* BuildObject(const Json& node, GameObject* parent, const std::string& file,
                            const std::string& path, std::vector<Pending>& pending, int depth);
    void ResolvePending(std::vector<Pending>& pending, const std::vector<GameObject*>& roots,
                        GameObject* templateRoot);
    const Json* TemplateJson(const std::string& name);
    // One scene's or template's build: the templates open around the object being made, how deep it
    // sits and how many objects were made, so that cycles and runaway files stop with an error.
    struct BuildState {
        std::string file;
        std::vector<std::string> templates;
        int nesting = 0;
        int objects = 0;
        bool stopped = false;
    };
    void BeginObjects(const std::string& file, const std::string& templateName);
    GameObject* StopBuild();
    BuildState build_;
    void Report(const std::string& text);
    void ReportUnreferenced();

    World& world_;
    std::string root_;
    // Each kept entry notes the scene generation that last used it.
    struct CachedAsset {
        std::shared_ptr<DataAsset> asset;
        uint32_t used = 0;
    };
    struct CachedTemplate {
        std::optional<Json> json;
        uint32_t used = 0;
    };
    std::map<std::string, CachedAsset> assets_;
    std::map<std::string, int> loadingAssets_;
    std::map<std::string, CachedTemplate> templates_;
    uint32_t generation_ = 0;
    IconAtlasIndex icons_;
    bool iconsRead_ = false;
    std::optional<std::vector<std::string>> buildList_;
    std::vector<std::string> errors_;
    bool trackReads_ = false;
    std::map<std::string, uint64_t> reads_;
};

}  // namespace lumette
