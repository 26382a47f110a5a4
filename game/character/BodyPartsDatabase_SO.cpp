/*
 * Finds body parts by slot and identifier, building a template when it is first asked for. A
 * lookup goes from the database to the first collection of the slot, then to the first entry with
 * the identifier, and LoadBodyPartTemplate returns that entry's widget. Built templates sit under
 * one hidden holder per world, whose cache lets several copies of the catalogue share them.
 * Validate stands apart from lookups and fills the creation entries from their text.
 */
#include "game/character/BodyPartsDatabase_SO.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(BodyPartsDatabase_SO);

namespace {
// The templates built so far, by template name. Every level works on its own copy of the catalogue, and
// each copy would otherwise build every template again under the holder that outlives the levels.
class BodyPartTemplateCache : public Component {
    LUMETTE_COMPONENT(BodyPartTemplateCache)
public:
    // Keyed by template name alone, so slot and identifier are checked again on each cache hit.
    std::map<std::string, Ref<BodyPartWidget>> built;
    template <class V>
    void Fields(V&) {}
};

// Templates are shared data: one hidden holder per world keeps them across scene loads.
BodyPartTemplateCache& TemplateHolder(World& world) {
    static const char* kName = "BodyPartTemplates";
    for (auto* root : world.RootObjects())
        if (root->name == kName && !root->IsDestroyed())
            if (auto* cache = root->GetComponent<BodyPartTemplateCache>()) return *cache;
    GameObject* holder = world.CreateGameObject(kName);
    // Switched off before anything is built under it, so templates placed there stay hidden.
    holder->SetActive(false);
    world.DontDestroyOnLoad(holder);
    return *holder->AddComponent<BodyPartTemplateCache>();
}
}  // namespace

BodyPartWidget* LoadBodyPartTemplate(BodyPartTemplate& entry) {
    // This comes before the checks below because a part added at run time has a widget but an
    // empty prefab.
    if (entry.loaded) return entry.loaded.get();
    World* world = World::CurrentOrNull();
    if (!world || entry.prefab.empty()) return nullptr;
    BodyPartTemplateCache& cache = TemplateHolder(*world);
    // A null reference counts as a miss, and the template is then built again and its cache entry
    // replaced.
    if (auto it = cache.built.find(entry.prefab.name); it != cache.built.end() && it->second) {
        BodyPartWidget* widget = it->second.get();
        if (widget->bodyPartType != entry.bodyPartType || widget->bodyPartID != entry.bodyPartID)
            return nullptr;
        entry.loaded = widget;
        return widget;
    }
    GameObject* go = world->content().InstantiateTemplate(entry.prefab.name, cache.gameObject());
    if (!go) return nullptr;
    auto* widget = go->GetComponent<BodyPartWidget>();
    if (!widget || widget->bodyPartType != entry.bodyPartType || widget->bodyPartID != entry.bodyPartID) {
        Log::Error(fmt("templates/{0}.json: the catalogue lists it as {1} {2}, but its part widget says {3}",
                       entry.prefab.name, EnumName(entry.bodyPartType), EnumName(entry.bodyPartID),
                       widget ? EnumName(widget->bodyPartType) + " " + EnumName(widget->bodyPartID)
                              : std::string("nothing")));
        // A rejected template is not cached, so the next request builds it and logs the error
        // again.
        world->DestroyImmediate(go);
        return nullptr;
    }
    entry.loaded = widget;
    cache.built[entry.prefab.name] = widget;
    return widget;
}

BodyPartWidget* BodyPartsCollection::GetBodyPart(BodyPartID id) {
    for (auto& entry : parts)
        if (entry.bodyPartID == id) return LoadBodyPartTemplate(entry);
    return nullptr;
}

BodyPartWidget* BodyPartsDatabase_SO::GetBodyPart(BodyPartType type, BodyPartID id) {
    for (auto& collection : collections)
        if (collection.type == type) return collection.GetBodyPart(id);
    return nullptr;
}

bool BodyPartsDatabase_SO::AddToCollection(BodyPartWidget* part) {
    if (!part) return false;
    // The duplicate check is a full lookup, so it may build the template of an existing entry.
    if (GetBodyPart(part->bodyPartType, part->bodyPartID)) return false;
    for (auto& collection : collections)
        if (collection.type == part->bodyPartType) {
            BodyPartTemplate entry;
            entry.bodyPartType = part->bodyPartType;
            entry.bodyPartID = part->bodyPartID;
            entry.loaded = part;
            collection.parts.push_back(std::move(entry));
            return true;
        }
    Log::Info(fmt("No Such Catefory found {0}", EnumName(part->bodyPartType)));
    return false;
}

// The result points into the vector, so it must not be kept across changes that reallocate it.
// Null means the slot has no creation entry.
BodyPartCreationData* BodyPartsDatabase_SO::GetBodyPartCreationData(BodyPartType type) {
    for (auto& data : bodyPartCreationDatas)
        if (data.bodyPartType == type) return &data;
    return nullptr;
}

void BodyPartsDatabase_SO::Validate() {
    for (auto& data : bodyPartCreationDatas) {
        if (data.raw_text.empty()) continue;
        // Its first two words: the marker and the first index.
        std::string_view words = data.raw_text;
        auto word = [&words] {
            // With no word left, start moves to the end and the result is an empty string instead
            // of an out-of-range substr.
            size_t start = words.find_first_not_of(" \t\r\n\f\v");
            if (start == std::string_view::npos) start = words.size();
            size_t end = std::min(words.find_first_of(" \t\r\n\f\v", start), words.size());
            std::string out(words.substr(start, end - start));
            words.remove_prefix(end);
            return out;
        };
        std::string marker = word();
        std::string number = word();
        data.id_entry_insert_markup = marker;
        int parsed = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
        // The whole word must be a number that fits an int: "200" is taken, while "200a" or a
        // missing word leaves the old index.
        if (ec == std::errc() && end == number.data() + number.size() && !number.empty())
            data.category_starting_index = parsed;
        size_t cut = marker.find("_INSERT>");
        // For a slot named hat, a marker ending in HAT_INSERT and its bracket is cut after HAT,
        // which then equals the upper-cased name behind the same prefix. Without that suffix, cut
        // is npos and the whole marker is compared. No match leaves bodyPartType unchanged.
        std::string head = marker.substr(0, cut);
        for (auto& [value, name] : EnumNames<BodyPartType>::Table()) {
            std::string expected = "//<" + std::string(name);
            std::transform(expected.begin(), expected.end(), expected.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (expected == head) data.bodyPartType = value;
        }
    }
}

}  // namespace lumette
