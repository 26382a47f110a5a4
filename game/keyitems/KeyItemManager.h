#pragma once
// The level scene's collectable kinds: for each kind its colour and whether it is good, with the
// material prepared from the reference material when the manager is created.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/shared/KeyItemTypes.h"

namespace lumette {

class KeyItemCollectableWidget;

struct KeyItemCollectableData {
    KeyItemCollectableID keyItemCollectableID = KeyItemCollectableID::type_zero;
    std::shared_ptr<Material> prepared_material;  // made when the manager is created
    bool IS_GOOD = true;
    Color color = Color::White();

    template <class V>
    void Fields(V& v) {
        v("keyItemCollectableID", keyItemCollectableID);
        v("IS_GOOD", IS_GOOD);
        v("color", color);
    }
};

class KeyItemManager : public Component {
    LUMETTE_COMPONENT(KeyItemManager)
public:
    static Ref<KeyItemManager> instance;

    Asset<Material> reference_material;  // the base of every collectable's material
    std::vector<KeyItemCollectableData> Data;
    Template KeyItemCollectableWidget_TEMPLATE;  // a collectable made at run time (the requirements panel)

    template <class V>
    void Fields(V& v) {
        v("reference_material", reference_material);
        v("Data", Data);
        v("KeyItemCollectableWidget_TEMPLATE", KeyItemCollectableWidget_TEMPLATE);
    }

    void Awake() override;
    void OnDestroy() override;

    // The first entry of that kind, or null.
    const KeyItemCollectableData* GetMyData(KeyItemCollectableID id) const;
    // Sets a collectable up from its kind and the level's key item; false when the kind has no entry.
    bool SetUpCollectable(KeyItemCollectableWidget& collectable) const;
    bool RegisterCollectable(KeyItemCollectableWidget& collectable) const {
        return SetUpCollectable(collectable);
    }
    // A collectable built from the template under parent, set up; null without a template.
    KeyItemCollectableWidget* MakeCollectable(GameObject* parent) const;
    // The key item the level's collectables take their look from.
    static KeyItemID LevelKeyItem();
};

}  // namespace lumette
