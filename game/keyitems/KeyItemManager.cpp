/*
 * Keeps the scene's table of collectable kinds and dresses collectables from it. Awake publishes
 * the instance and prepares a material for each entry; SetUpCollectable later looks up the kind
 * and passes that material, the good flag and the level's key item to the collectable.
 * Collectables that are not set up by an owner ask for this in their Start, while MakeCollectable
 * does it at once for those built from the template.
 */
#include "game/keyitems/KeyItemManager.h"

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(KeyItemManager);

Ref<KeyItemManager> KeyItemManager::instance;

void KeyItemManager::Awake() {
    instance = this;
    // A new level scene: the quick-collection pitch starts afresh.
    KeyItemCollectableWidget::ResetSharedPitch();
    for (auto& data : Data) {
        // Each entry tints a material of its own, so kinds differ in colour while collectables of
        // one kind share one material.
        data.prepared_material =
            reference_material ? reference_material->Instantiate() : std::make_shared<Material>();
        data.prepared_material->SetMainColor(data.color);
    }
}

void KeyItemManager::OnDestroy() {
    // A newer manager may already have put itself in instance, and this one's end must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

const KeyItemCollectableData* KeyItemManager::GetMyData(KeyItemCollectableID id) const {
    for (const auto& data : Data)
        if (data.keyItemCollectableID == id) return &data;
    return nullptr;
}

KeyItemID KeyItemManager::LevelKeyItem() {
    if (auto* level = LevelInstanceManager::instance.get())
        if (level->STARTING_characterStructureBuildData_SO)
            return level->STARTING_characterStructureBuildData_SO->key_item_id;
    return TrackLevel::Get().key_item_override;
}

bool KeyItemManager::SetUpCollectable(KeyItemCollectableWidget& collectable) const {
    const KeyItemCollectableData* data = GetMyData(collectable.keyItemCollectableID);
    if (!data) {
        Log::Error(fmt("KeyItemManager: no data for collectable kind {0} ({1})",
                       EnumName(collectable.keyItemCollectableID), collectable.name()));
        return false;
    }
    collectable.SetUp(LevelKeyItem(), data->prepared_material, data->IS_GOOD);
    return true;
}

KeyItemCollectableWidget* KeyItemManager::MakeCollectable(GameObject* parent) const {
    if (KeyItemCollectableWidget_TEMPLATE.empty()) return nullptr;
    GameObject* go = world().content().InstantiateTemplate(KeyItemCollectableWidget_TEMPLATE.name, parent);
    auto* collectable = go ? go->GetComponent<KeyItemCollectableWidget>() : nullptr;
    if (!collectable) return nullptr;
    // Must be set before the new object's Start runs, or Start would set it up again. A kind
    // without an entry is logged, and the object is still returned.
    collectable->set_up_by_owner = true;
    SetUpCollectable(*collectable);
    return collectable;
}

}  // namespace lumette
