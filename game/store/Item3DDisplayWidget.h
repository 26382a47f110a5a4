#pragma once
// Previews of the item selected in a store: the store's turning 3D preview (a boyfriend or a dancing
// heroine), and a relay that hands the item to whoever asked (the make-up tool picker).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/store/StoreCatalogue.h"
#include "game/store/StorePlacement.h"

namespace lumette {

class StoreSelectionDisplayWidget : public Component {
public:
    virtual void SetUp(const StoreItemMetaData_SO& item) = 0;
};

class Item3DDisplayWidget : public StoreSelectionDisplayWidget {
    LUMETTE_COMPONENT(Item3DDisplayWidget)
public:
    Ref<Transform> item_holder;                        // turned continuously
    Ref<CharacterStructureWidget> character_animator;  // the dancing heroine
    Ref<BoyfriendCharacterStructureWidget> boyfriendCharacterStructureWidget;
    Vec3 rotation{0, 180, 0};  // degrees per second
    // The preview's own camera draws into a picture that the screen shows in preview_image.
    Ref<Camera> preview_camera;
    Ref<Image> preview_image;
    Vec2 picture_size{512, 512};
    Asset<PlaceableWidgetsDataSet_SO> placeableWidgetsDataSet_SO;
    template <class V>
    void Fields(V& v) {
        v("preview_camera", preview_camera);
        v("preview_image", preview_image);
        v("picture_size", picture_size);
        v("item_holder", item_holder);
        v("character_animator", character_animator);
        v("boyfriendCharacterStructureWidget", boyfriendCharacterStructureWidget);
        v("rotation", rotation);
        v("placeableWidgetsDataSet_SO", placeableWidgetsDataSet_SO);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetUp(const StoreItemMetaData_SO& item) override;
    // What the preview shows now: him, dance, the category of a placeable model, or none.
    ItemCategoryID showing() const { return showing_; }
    // A new copy, under the turning holder, of the first placeable model listed for that item, posed for
    // the store; null when none is listed or it cannot be built.
    GameObject* GetPlaceableAsset(ItemID id);
    Ref<GameObject> placeable;

private:
    ItemCategoryID showing_ = ItemCategoryID::none;
};

class RelayStoreSelectionDisplayWidget : public StoreSelectionDisplayWidget {
    LUMETTE_COMPONENT(RelayStoreSelectionDisplayWidget)
public:
    template <class V>
    void Fields(V&) {}
    void Connect(std::function<void(const StoreItemMetaData_SO&)> callback) {
        storeItemMetaDataCallback = std::move(callback);
    }
    void SetUp(const StoreItemMetaData_SO& item) override {
        if (storeItemMetaDataCallback) storeItemMetaDataCallback(item);
    }

private:
    std::function<void(const StoreItemMetaData_SO&)> storeItemMetaDataCallback;
};

}  // namespace lumette
