#include "game/store/Item3DDisplayWidget.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(Item3DDisplayWidget);
LUMETTE_REGISTER_COMPONENT(RelayStoreSelectionDisplayWidget);

void Item3DDisplayWidget::Awake() {
    if (!preview_camera) return;
    int w = std::max(16, static_cast<int>(picture_size.x)),
        h = std::max(16, static_cast<int>(picture_size.y));
    preview_camera->targetTexture = std::make_shared<RenderTexture>(w, h);
    if (preview_image) preview_image->texture = preview_camera->targetTexture;
}

void Item3DDisplayWidget::OnEnable() {
    if (preview_image) preview_image->gameObject()->SetActive(true);
}

void Item3DDisplayWidget::OnDisable() {
    if (preview_image) preview_image->gameObject()->SetActive(false);
}

void Item3DDisplayWidget::Update() {
    if (!item_holder) return;
    Transform& t = *item_holder;
    t.localRotation = t.localRotation * math::Euler(rotation * Time::deltaTime());
}

GameObject* Item3DDisplayWidget::GetPlaceableAsset(ItemID id) {
    const PlaceableWidgetEntry* entry =
        placeableWidgetsDataSet_SO ? placeableWidgetsDataSet_SO->Find(id) : nullptr;
    if (!entry || entry->placeable.name.empty()) return nullptr;
    GameObject* copy = world().content().InstantiateTemplate(
        entry->placeable.name, item_holder ? item_holder->gameObject() : gameObject());
    if (!copy) return nullptr;
    if (auto* placeable_widget = copy->GetComponent<PlaceableWidget>())
        placeable_widget->ApplyPlacementData(PlacementType::store);
    return copy;
}

void Item3DDisplayWidget::SetUp(const StoreItemMetaData_SO& item) {
    CharacterStructureWidget* dancer = character_animator.get();
    BoyfriendCharacterStructureWidget* him = boyfriendCharacterStructureWidget.get();
    if (dancer) dancer->gameObject()->SetActive(false);
    if (him) him->gameObject()->SetActive(false);
    if (GameObject* shown = placeable.get()) {
        shown->SetActive(false);  // gone from the picture at once; destroyed at the frame's end
        world().Destroy(shown);
    }
    placeable = nullptr;
    showing_ = ItemCategoryID::none;
    switch (item.itemCategoryID) {
        case ItemCategoryID::him:
            if (him) {
                // Shown afresh, he refreshes to the active boyfriend, which the selection has just set.
                him->gameObject()->SetActive(true);
                him->Refresh();
                showing_ = ItemCategoryID::him;
            }
            break;
        case ItemCategoryID::dance:
            if (dancer) {
                dancer->gameObject()->SetActive(true);
                dancer->SetDance(GetDanceAnimInt(static_cast<int>(item.itemID)));
                showing_ = ItemCategoryID::dance;
            }
            break;
        default:
            // Anything else with a model of its own (a pet, a friend, a piece for the home) turns on the
            // stand in his place; an item without one leaves the stand empty.
            if (GameObject* model = GetPlaceableAsset(item.itemID)) {
                placeable = model;
                showing_ = item.itemCategoryID;
            }
            break;
    }
}

}  // namespace lumette
