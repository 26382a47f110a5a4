/*
 * Turns a mount-part id into a live template widget, building it the first time it is asked for.
 * GetMountPart picks the first matching entry and hands it to Build, which returns the cached
 * widget, adopts one already standing under the hidden holder, or instantiates the prefab there
 * and checks its id. Add stores a finished widget with its cache already filled, so that entry
 * needs no prefab name. Callers get the shared template itself and should wear a copy of it.
 */
#include "game/mounts/MountPartsDatabase_SO.h"

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(MountPartsDatabase_SO);

namespace {
// Built templates live, hidden, under one holder that outlives the level scenes.
GameObject& MountTemplateHolder(World& world) {
    static const char* kName = "MountPartTemplates";
    for (auto* root : world.RootObjects())
        if (root->name == kName && !root->IsDestroyed()) return *root;
    GameObject* holder = world.CreateGameObject(kName);
    holder->SetActive(false);
    world.DontDestroyOnLoad(holder);
    return *holder;
}

MountPartWidget* Build(MountPartTemplate& entry) {
    if (entry.loaded) return entry.loaded.get();
    World* world = World::CurrentOrNull();
    if (!world || entry.prefab.empty()) return nullptr;
    GameObject& holder = MountTemplateHolder(*world);
    // An entry with an empty cache may still have its template here, for instance when another
    // catalogue lists the same prefab. Name and id must both match.
    for (GameObject* child : holder.children())
        if (child->name == entry.prefab.name)
            if (auto* built = child->GetComponent<MountPartWidget>();
                built && built->mountPartID == entry.mountPartID)
                return (entry.loaded = built).get();
    GameObject* go = world->content().InstantiateTemplate(entry.prefab.name, &holder);
    if (!go) return nullptr;
    go->name = entry.prefab.name;
    auto* widget = go->GetComponent<MountPartWidget>();
    if (!widget || widget->mountPartID != entry.mountPartID) {
        Log::Error(fmt("templates/{0}.json: the mount-part catalogue lists it as {1}, but it is {2}",
                       entry.prefab.name, EnumName(entry.mountPartID),
                       widget ? EnumName(widget->mountPartID) : std::string("no mount part")));
        // The entry's cache stays empty, so the next lookup of this id builds and checks again.
        world->DestroyImmediate(go);
        return nullptr;
    }
    widget->mountPartType = KindOfMountPart(widget->mountPartID);
    entry.loaded = widget;
    return widget;
}
}  // namespace

MountPartWidget* MountPartsDatabase_SO::GetMountPart(MountPartID id) {
    for (auto& entry : mount_parts)
        if (entry.mountPartID == id) return Build(entry);
    return nullptr;
}

void MountPartsDatabase_SO::Add(MountPartWidget* part) {
    if (!part) return;
    MountPartTemplate entry;
    entry.mountPartID = part->mountPartID;
    entry.loaded = part;
    mount_parts.push_back(std::move(entry));
}

}  // namespace lumette
