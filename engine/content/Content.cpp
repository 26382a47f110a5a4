/*
 * Turns JSON files under one content root into shared data assets and GameObject trees in the
 * World. Text passes a path check and a depth-limited parse; then LoadAsset fills a cached asset,
 * or BuildObject walks the nodes, calling itself for children and included templates. References
 * between objects are queued while a tree grows and handed out by ResolvePending once it is
 * complete. BeginObjects must reset the shared build state before a top-level BuildObject call, as
 * cycle detection and the size limits read it. Errors are gathered in errors_ and loading goes on
 * with what remains.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/content/ContentReferences.h"
#include "engine/content/Registry.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxTemplateDepth = 16;
// Far beyond what a scene needs; a file past them is a mistake (or hostile) and would exhaust the stack
// or the memory before it was built.
constexpr int kMaxNesting = 64;              // objects under objects, templates included
constexpr int kMaxObjectsPerBuild = 50'000;  // objects made by one scene or template
constexpr int kMaxJsonDepth = 256;           // arrays and objects inside each other in one file

// Parses content JSON, refusing nesting past kMaxJsonDepth before any deep tree is made.
Json ParseContentJson(const std::string& text, bool* tooDeep) {
    *tooDeep = false;
    // Returning false only drops the value and lets parsing go on, so the flag is what later turns
    // excess depth into an error.
    auto limit = [tooDeep](int depth, Json::parse_event_t event, Json&) {
        if (depth > kMaxJsonDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
            *tooDeep = true;
            return false;
        }
        return true;
    };
    Json j = Json::parse(text, limit);
    if (*tooDeep) throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return j;
}

// Object-level settings of a scene or template node.
struct ObjectFields {
    std::string name, tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("tag", tag);
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// Accepts forward-slash paths whose segments are all non-empty and not "..": "ui/menu" passes,
// while "/ui", "ui//menu" and "a/../b" are refused.
bool SafeRelative(const std::string& p) {
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // For "ui/" start reaches 3, equal to the size, and the extra round that <= allows finds the
    // empty last segment; with < the trailing slash would be accepted.
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == ".." || part.empty()) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}
}  // namespace

Content::Content(World& world) : world_(world), root_(".") {}

// Everything cached belongs to the old folder, so it is dropped, including the icon index, which
// ForgetLoaded keeps. errors_, reads_ and the generation counter carry over.
void Content::SetRoot(const std::string& dir) {
    root_ = dir;
    assets_.clear();
    templates_.clear();
    buildList_.reset();
    icons_ = {};
    iconsRead_ = false;
}

// CheckAll returns errors_ and BuildObject searches it to avoid repeating a cycle message, so an
// error sent straight to the log would escape both.
void Content::Report(const std::string& text) {
    errors_.push_back(text);
    Log::Error(text);
}

std::optional<std::string> Content::ReadText(const std::string& relativePath, bool logMissing) {
    if (!SafeRelative(relativePath)) {
        Report(relativePath + ": refused: content paths are relative and never leave the content folder");
        return std::nullopt;
    }
    auto bytes = ReadFileBytes(root_ + "/" + relativePath);
    if (!bytes) {
        if (logMissing) Report(relativePath + ": cannot be read");
        return std::nullopt;
    }
    std::string text = std::move(*bytes);
    // Only successful reads are recorded, and reading a path again replaces its entry. Content
    // served from a cache is not read, so it appears here only if it was loaded while tracking was
    // on.
    if (trackReads_) reads_[relativePath] = Hash(text);
    return text;
}

void Content::ForgetLoaded() {
    assets_.clear();
    templates_.clear();
    buildList_.reset();
}

void Content::ReleaseUnused() {
    // An entry last used at generation 5 has age 1, then 2, in the next two calls and stays; the
    // third call makes the counter 8, the age 3, and it may go. The subtraction is unsigned, so
    // ages stay right when the counter wraps.
    ++generation_;
    // Kept when the scene just left or the one before it used it: a level and the home between two
    // levels share most of what they use.
    auto stale = [this](uint32_t used) { return generation_ - used > 2; };
    std::erase_if(templates_, [&](const auto& entry) { return stale(entry.second.used); });
    // A count of 1 means the cache is the sole owner. Dropping an asset others still hold would
    // make the next LoadAsset build a second copy, and the two would no longer be shared.
    std::erase_if(assets_, [&](const auto& entry) {
        return stale(entry.second.used) && entry.second.asset.use_count() == 1;
    });
}

void Content::TrackReads(bool on) {
    trackReads_ = on;
    if (on) reads_.clear();
}

uint64_t Content::Hash(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (char c : bytes) {
        // The cast stops bytes from 128 up being sign-extended where char is signed, which would
        // make hashes differ between platforms.
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::optional<Json> Content::ReadJson(const std::string& relativePath) {
    auto text = ReadText(relativePath);
    if (!text) return std::nullopt;
    try {
        bool tooDeep = false;
        return ParseContentJson(*text, &tooDeep);
    } catch (const std::exception& e) {
        Report(relativePath + ": malformed JSON: " + e.what());
        return std::nullopt;
    }
}

// The callbacks capture this and the pending pointer, so a context must not be used after its list
// is gone. loadAsset leads back into LoadAsset, which is how one asset file pulls in another.
ReadContext Content::MakeContext(const std::string& file, bool strict, std::vector<Pending>* pending) {
    ReadContext ctx;
    ctx.file = file;
    ctx.strict = strict;
    ctx.onError = [this](const std::string& text) { Report(text); };
    ctx.loadAsset = [this](const std::string& name) { return LoadAsset(name); };
    ctx.templateExists = [this](const std::string& name) { return TemplateExists(name); };
    ctx.pictureExists = [this](const std::string& name) { return PictureExists(name); };
    if (pending)
        ctx.resolveRef = [pending](const std::string& path, std::function<void(GameObject*)> assign) {
            pending->push_back({path, std::move(assign)});
        };
    return ctx;
}

bool Content::PictureExists(const std::string& name) {
    if (SheetPictureIndex(name) >= 0) return true;
    if (!iconsRead_) {
        // Set before the read so that a missing or broken index is tried once, not on each lookup;
        // SetRoot clears it.
        iconsRead_ = true;
        if (auto text = ReadText(kIconAtlasIndexFile, false)) {
            std::string error;
            if (!icons_.Parse(*text, error)) Report(std::string(kIconAtlasIndexFile) + ": " + error);
        }
    }
    return icons_.Find(name) >= 0;
}

// Returns one shared object per name and marks it as used in the current generation. Failed loads
// are not cached, unlike in TemplateJson, so asking again reads the file and reports again.
std::shared_ptr<DataAsset> Content::LoadAsset(const std::string& name) {
    auto it = assets_.find(name);
    if (it != assets_.end()) {
        it->second.used = generation_;
        return it->second.asset;
    }
    std::string file = "data/" + name + ".json";
    // An asset enters the cache only after its fields are read, so a reference back to it misses
    // the cache and is caught here. If a names b and b names a, the count for a is already 1 at
    // the second request, which returns null.
    if (loadingAssets_[name] > 0) {
        Report(file + ": data assets refer to each other in a cycle");
        return nullptr;
    }
    auto json = ReadJson(file);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
        Report(file + ": field 'type': expected the data asset's type name");
        return nullptr;
    }
    std::string type = (*json)["type"].get<std::string>();
    auto asset = Registry::Get().MakeAsset(type);
    if (!asset) {
        Report(file + ": field 'type': unknown data asset type \"" + type + "\"");
        return nullptr;
    }
    asset->assetName = name;
    ++loadingAssets_[name];
    ReadContext ctx = MakeContext(file, true);
    FieldReader reader(*json, ctx);
    // The type was used above to pick the class; the reader is told to skip it so that
    // ReportUnknown does not list it.
    reader.Ignore("type");
    asset->VisitFields(reader);
    reader.ReportUnknown();
    for (auto& problem : asset->Problems()) Report(file + ": " + problem);
    --loadingAssets_[name];
    assets_[name] = {asset, generation_};
    return asset;
}

// The pointer aims into templates_, a std::map, so it stays valid while nested templates add
// entries, which BuildObject relies on as it recurses. It dies when SetRoot, ForgetLoaded or
// ReleaseUnused erases the entry.
const Json* Content::TemplateJson(const std::string& name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        // Names that are refused, unreadable or malformed are cached with an empty json, so a bad
        // template is not read again until its entry is dropped. A missing file is quiet here
        // because TemplateExists also asks this way.
        std::optional<Json> json;
        if (SafeRelative(name)) {
            auto text = ReadText("templates/" + name + ".json", false);
            if (text) {
                try {
                    bool tooDeep = false;
                    json = ParseContentJson(*text, &tooDeep);
                } catch (const std::exception& e) {
                    Report("templates/" + name + ".json: malformed JSON: " + e.what());
                }
            }
        }
        it = templates_.emplace(name, CachedTemplate{std::move(json), generation_}).first;
    }
    it->second.used = generation_;
    return it->second.json ? &*it->second.json : nullptr;
}

bool Content::TemplateExists(const std::string& name) {
    return TemplateJson(name) != nullptr;
}

GameObject* Content::InstantiateTemplate(const std::string& name, GameObject* parent) {
    const Json* json = TemplateJson(name);
    if (!json) {
        Report("templates/" + name + ".json: no such template");
        return nullptr;
    }
    std::vector<Pending> pending;
    world_.BeginBuild();
    BeginObjects("templates/" + name + ".json", name);
    GameObject* go = BuildObject(*json, parent, "templates/" + name + ".json", "", pending, 0);
    // References are filled in before EndBuild, so the hooks it runs find them set.
    if (go) ResolvePending(pending, {}, go);
    world_.EndBuild({go});
    return go;
}

bool Content::SceneFileExists(const std::string& name) {
    return SafeRelative(name) && fs::exists(root_ + "/scenes/" + name + ".json");
}

// BeginBuild and EndBuild are left to the caller. False means the file gave no object list and
// nothing was made; true can still mean that some objects were skipped with an error.
bool Content::BuildScene(const std::string& name, int sceneHandle, std::vector<GameObject*>& roots) {
    std::string file = "scenes/" + name + ".json";
    auto json = ReadJson(file);
    if (!json) return false;
    if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
        Report(file + ": field 'objects': expected a list of objects");
        return false;
    }
    // The early returns sit above this swap; one added below it would leave the world on the wrong
    // scene handle.
    int savedScene = world_.currentSceneHandle;
    world_.currentSceneHandle = sceneHandle;
    for (auto it = json->begin(); it != json->end(); ++it)
        if (it.key() != "objects") Report(file + ": unknown top-level field '" + it.key() + "'");
    std::vector<Pending> pending;
    BeginObjects(file, "");
    for (auto& node : (*json)["objects"]) {
        GameObject* go = BuildObject(node, nullptr, file, "", pending, 0);
        if (go) roots.push_back(go);
    }
    // One list serves the whole file and is resolved after the last root is made, so an object may
    // refer to one listed later.
    ResolvePending(pending, roots, nullptr);
    world_.currentSceneHandle = savedScene;
    return true;
}

// Makes the object for one node, or returns null. The order matters: the template first, then the
// node's own fields over the template's values, then overrides, added components and children. A
// failed child is skipped, so the returned tree may be partial.
GameObject* Content::BuildObject(const Json& node, GameObject* parent, const std::string& file,
                                 const std::string& parentPath, std::vector<Pending>& pending, int depth) {
    if (!node.is_object()) {
        Report(file + ": object under '" + parentPath + "': expected an object");
        return nullptr;
    }
    std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    // An object without a name of its own is named in errors by the template it is made from.
    std::string label = name;
    if (label.empty() && node.contains("template") && node["template"].is_string())
        label = node["template"].get<std::string>();
    if (label.empty()) label = "GameObject";
    std::string at = file + ": object '" + (parentPath.empty() ? label : parentPath + "/" + label) + "'";
    // Once a limit is hit the rest of the recursion ends here silently, so the limit is reported
    // once. Objects already made stay.
    if (build_.stopped) return nullptr;
    if (build_.nesting >= kMaxNesting) {
        Report(at + ": objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
        return StopBuild();
    }
    // A node that uses a template counts twice, here and in the nested call for the template's
    // root, though the two make one object.
    if (++build_.objects > kMaxObjectsPerBuild) {
        Report(build_.file + ": more than " + std::to_string(kMaxObjectsPerBuild) +
               " objects in one build; the rest are not made");
        return StopBuild();
    }
    GameObject* go = nullptr;
    if (node.contains("template")) {
        if (!node["template"].is_string()) {
            Report(at + ": field 'template': expected a template name");
            return nullptr;
        }
        std::string tname = node["template"].get<std::string>();
        // The stack holds only templates open around this node, so siblings may use the same one.
        // With a and b open, a node in b naming a reports "a -> b -> a".
        auto open = std::find(build_.templates.begin(), build_.templates.end(), tname);
        if (open != build_.templates.end()) {
            std::string cycle;
            for (auto it = open; it != build_.templates.end(); ++it) cycle += *it + " -> ";
            // Each instance of a template in the cycle meets it again: it is said once.
            std::string text =
                at + ": field 'template': templates include each other in a cycle: " + cycle + tname;
            if (std::find(errors_.begin(), errors_.end(), text) == errors_.end()) Report(text);
            return nullptr;
        }
        const Json* tjson = depth < kMaxTemplateDepth ? TemplateJson(tname) : nullptr;
        if (!tjson) {
            Report(at + ": field 'template': no template named \"" + tname + "\"" +
                   (depth >= kMaxTemplateDepth ? " (templates nest too deep)" : ""));
            return nullptr;
        }
        // References inside the template are resolved against its own root through a separate
        // list, so they mean the same wherever it is placed. The outer node's references go to
        // pending instead.
        std::vector<Pending> inner;
        build_.templates.push_back(tname);
        ++build_.nesting;
        go = BuildObject(*tjson, parent, "templates/" + tname + ".json", "", inner, depth + 1);
        --build_.nesting;
        build_.templates.pop_back();
        if (!go) return nullptr;
        ResolvePending(inner, {}, go);
    } else {
        go = world_.CreateGameObject(name.empty() ? "GameObject" : name, parent);
    }
    if (!name.empty()) go->name = name;
    std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;

    // Seeded from the object so that fields the node leaves out keep the template's values: a node
    // giving only a position keeps the template's scale. of.name is not copied back, since the
    // name was settled above.
    ObjectFields of;
    of.tag = go->tag;
    of.layer = go->layer;
    of.active = go->activeSelf();
    of.position = go->transform().localPosition;
    of.rotation = go->transform().localRotation;
    of.scale = go->transform().localScale;
    ReadContext ctx = MakeContext(file, true, &pending);
    ctx.objectPath = path;
    FieldReader reader(node, ctx);
    for (const char* k : {"template", "components", "children", "overrides"}) reader.Ignore(k);
    reader.ReadRecord(of);
    go->tag = of.tag;
    go->layer = of.layer;
    go->SetActive(of.active);
    go->transform().localPosition = of.position;
    go->transform().localRotation = of.rotation;
    go->transform().localScale = of.scale;

    auto readComponent = [&](Component& c, const Json& cnode, const std::string& where) {
        ReadContext cctx = MakeContext(file, true, &pending);
        cctx.objectPath = where;
        FieldReader creader(cnode, cctx, std::string(c.TypeName()));
        creader.Ignore("type");
        creader.Ignore("enabled");
        if (cnode.contains("enabled")) {
            if (cnode["enabled"].is_boolean())
                c.SetEnabled(cnode["enabled"].get<bool>());
            else
                cctx.Error(std::string(c.TypeName()) + ".enabled", "expected true or false");
        }
        c.VisitFields(creader);
        creader.ReportUnknown();
        for (const std::string& problem : c.Problems()) {
            // A text such as "speed: must be positive" is split at the first ": " so that the
            // error names the field after the type; a text without one is passed whole under the
            // type alone.
            size_t colon = problem.find(": ");
            std::string field = colon == std::string::npos ? std::string() : problem.substr(0, colon);
            cctx.Error(std::string(c.TypeName()) + (field.empty() ? "" : "." + field),
                       colon == std::string::npos ? problem : problem.substr(colon + 2));
        }
    };

    if (node.contains("overrides")) {
        const Json& ov = node["overrides"];
        if (!ov.is_object()) {
            Report(file + ": object '" + path +
                   "': field 'overrides': expected an object of component types");
        } else {
            for (auto it = ov.begin(); it != ov.end(); ++it) {
                Component* target = nullptr;
                // The node's own components are not added yet, so an override reaches only those
                // the object already has. When two share a type, the first is taken.
                for (auto& c : go->components())
                    if (it.key() == c->TypeName()) {
                        target = c.get();
                        break;
                    }
                if (!target) {
                    Report(file + ": object '" + path + "': field 'overrides." + it.key() +
                           "': the object has no such component");
                    continue;
                }
                readComponent(*target, it.value(), path);
            }
        }
    }

    if (node.contains("components")) {
        const Json& list = node["components"];
        if (!list.is_array()) {
            Report(file + ": object '" + path + "': field 'components': expected a list");
        } else {
            for (size_t i = 0; i < list.size(); ++i) {
                const Json& cnode = list[i];
                std::string where = "components[" + std::to_string(i) + "]";
                if (!cnode.is_object() || !cnode.contains("type") || !cnode["type"].is_string()) {
                    Report(file + ": object '" + path + "': field '" + where +
                           ".type': expected a component type");
                    continue;
                }
                std::string type = cnode["type"].get<std::string>();
                auto comp = Registry::Get().MakeComponent(type);
                if (!comp) {
                    Report(file + ": object '" + path + "': field '" + where +
                           ".type': unknown component \"" + type + "\"");
                    continue;
                }
                Component* c = go->AddComponent(std::move(comp));
                readComponent(*c, cnode, path);
            }
        }
    }

    if (node.contains("children")) {
        const Json& kids = node["children"];
        if (!kids.is_array()) {
            Report(file + ": object '" + path + "': field 'children': expected a list");
        } else {
            ++build_.nesting;
            // These join any children the template made. depth stays the same because no template
            // is entered, while nesting rises. The result can be ignored, as each child is
            // attached to go.
            for (auto& k : kids) BuildObject(k, go, file, path, pending, depth);
            --build_.nesting;
        }
    }
    return go;
}

// Replaces the whole state, clearing the counters and the stopped flag of the previous build. A
// template's own name goes on the stack so that including itself is caught.
void Content::BeginObjects(const std::string& file, const std::string& templateName) {
    build_ = BuildState{};
    build_.file = file;
    if (!templateName.empty()) build_.templates.push_back(templateName);
}

GameObject* Content::StopBuild() {
    build_.stopped = true;
    return nullptr;
}

// Gives each queued reference its target, or null when the path finds nothing, then empties the
// list. Template paths start at the template's root; scene paths begin with the name of a root.
void Content::ResolvePending(std::vector<Pending>& pending, const std::vector<GameObject*>& roots,
                             GameObject* templateRoot) {
    for (auto& p : pending) {
        GameObject* target = nullptr;
        if (templateRoot) {
            target = (p.path.empty() || p.path == ".") ? templateRoot : templateRoot->Find(p.path);
        } else {
            size_t slash = p.path.find('/');
            // For "Level/Door/Handle" head is "Level" and Find gets "Door/Handle". Without a slash
            // the whole path is the head and the root itself is the target.
            std::string head = p.path.substr(0, slash);
            for (auto* r : roots)
                if (r->name == head) {
                    target = slash == std::string::npos ? r : r->Find(p.path.substr(slash + 1));
                    // Roots may share a name, so the search moves on when this one lacks the rest
                    // of the path.
                    if (target) break;
                }
        }
        p.assign(target);
    }
    pending.clear();
}

const std::vector<std::string>& Content::BuildList() {
    if (!buildList_) {
        // Filled before reading, so a missing or malformed build.json gives an empty list and is
        // not read again until ForgetLoaded or SetRoot.
        buildList_.emplace();
        auto json = ReadJson("build.json");
        if (json && json->is_object() && json->contains("scenes") && (*json)["scenes"].is_array()) {
            for (auto& s : (*json)["scenes"])
                if (s.is_string()) buildList_->push_back(s.get<std::string>());
        } else if (json) {
            Report("build.json: field 'scenes': expected a list of scene paths");
        }
    }
    return *buildList_;
}

std::vector<std::string> Content::CheckAll() {
    ClearErrors();
    auto list = [&](const std::string& dir) {
        std::vector<std::string> names;
        std::error_code ec;
        fs::path base = fs::path(root_) / dir;
        if (!fs::exists(base, ec)) return names;
        for (auto& e : fs::recursive_directory_iterator(base, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::string rel = fs::relative(e.path(), base, ec).generic_string();
            // Cuts the five characters of ".json" but keeps subfolders: "templates/ui/menu.json"
            // becomes "ui/menu", the form TemplateJson takes.
            names.push_back(rel.substr(0, rel.size() - 5));
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    for (auto& n : list("data")) LoadAsset(n);
    for (auto& n : list("templates")) {
        if (!TemplateJson(n)) continue;
        world_.BeginBuild();
        std::vector<Pending> pending;
        BeginObjects("templates/" + n + ".json", n);
        GameObject* go = BuildObject(*TemplateJson(n), nullptr, "templates/" + n + ".json", "", pending, 0);
        if (go) ResolvePending(pending, {}, go);
        // The tree is destroyed before the build ends and EndBuild gets an empty list, so nothing
        // made for the check is handed on.
        if (go) world_.DestroyTreesNow({go});
        world_.EndBuild({});
    }
    for (auto& path : BuildList()) {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the
        // name; "scenes/level_0" gives "level_0".
        std::string name = path.substr(path.rfind('/') + 1);
        if (!SceneFileExists(name))
            Report("build.json: scene \"" + path + "\" has no file scenes/" + name + ".json");
    }
    for (auto& n : list("scenes")) {
        world_.BeginBuild();
        std::vector<GameObject*> roots;
        BuildScene(n, 999999, roots);
        world_.DestroyTreesNow(roots);
        world_.EndBuild({});
    }
    ReportUnreferenced();
    return errors_;
}

void Content::ReportUnreferenced() {
    std::vector<ContentFile> files;
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(fs::path(root_), ec)) {
        if (!e.is_regular_file()) continue;
        ContentFile file;
        // generic_string gives forward slashes on Windows too, which the folder prefixes used by
        // UnreferencedContent need.
        file.path = fs::relative(e.path(), root_, ec).generic_string();
        if (e.path().extension() == ".json") {
            // Malformed or too deeply nested files were reported above; here they simply name nothing
            // (read with the same depth limit, so a runaway file cannot exhaust the stack here either).
            if (auto text = ReadText(file.path, false)) {
                try {
                    bool tooDeep = false;
                    file.json = ParseContentJson(*text, &tooDeep);
                } catch (const std::exception&) {
                }
            }
        }
        files.push_back(std::move(file));
    }
    for (const auto& path : UnreferencedContent(files))
        Report(path + ": nothing in the content names \"" + ContentName(path) +
               "\"; the game never loads it (remove it, or name it where it is used)");
}

}  // namespace lumette
