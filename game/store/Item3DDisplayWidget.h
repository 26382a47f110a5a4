#pragma once
// Previews of the item selected in a store: the store's turning 3D preview (a boyfriend, a dancing
// heroine, a pet or a piece for the home, framed whole; a make-up colour on her lips and eyelids, in a
// close-up of her face), and a relay that hands the item to whoever asked (the make-up tool picker).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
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

// A make-up item's colour, as the preview paints it on her face.
struct PreviewMakeUpColor {
    ItemID itemID = ItemID::none;
    Color color = Color::White();
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("color", color);
    }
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
    // Make-up: each colour, the areas of her face's picture it paints (uv rectangles x, y, width, height;
    // the oval in each), and that picture's size.
    std::vector<PreviewMakeUpColor> makeup_colors;
    std::vector<Vec4> makeup_areas;
    Vec2 makeup_picture_size{256, 128};
    // How much room the camera leaves round what it shows: the whole model, or her face in close-up.
    float frame_margin = 1.12f;
    float face_frame_margin = 1.7f;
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
        v("makeup_colors", makeup_colors);
        v("makeup_areas", makeup_areas);
        v("makeup_picture_size", makeup_picture_size);
        v("frame_margin", frame_margin);
        v("face_frame_margin", face_frame_margin);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetUp(const StoreItemMetaData_SO& item) override;
    // What the preview shows now: him, dance, color (her face made up), the category of a placeable
    // model, or none.
    ItemCategoryID showing() const { return showing_; }
    // The colour a make-up item paints; none for an item the preview has no colour for.
    std::optional<Color> MakeUpColorOf(ItemID id) const;
    // Her face's picture in the preview: white, the make-up areas in the colour shown (null before one).
    const Texture2D* facePicture() const { return face_picture_.get(); }
    // A new copy, under the turning holder, of the first placeable model listed for that item, posed for
    // the store; null when none is listed or it cannot be built.
    GameObject* GetPlaceableAsset(ItemID id);
    Ref<GameObject> placeable;

private:
    void ShowMakeUp(CharacterStructureWidget& dancer, const Color& color);
    void TakeOffMakeUp();
    // The camera, looking as authored, moves back along its view until the bounds fit the picture.
    void Frame(const Bounds& bounds, float margin);
    Bounds ShownBounds() const;

    ItemCategoryID showing_ = ItemCategoryID::none;
    bool frame_pending_ = false;
    std::shared_ptr<Texture2D> face_picture_;
    std::shared_ptr<Texture> face_before_;  // her face's own picture, put back when the colour goes
    Ref<HeadWidget> painted_head_;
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
