#include "game/store/Item3DDisplayWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/minigames/MakeUpRules.h"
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
    if (frame_pending_) {
        // Framed once the model stands in the picture (the boyfriend shows his look a frame after the
        // store opens); the camera then keeps still while the model turns.
        if (Bounds shown = ShownBounds(); !shown.empty()) {
            frame_pending_ = false;
            Frame(shown, showing_ == ItemCategoryID::color ? face_frame_margin : frame_margin);
        }
    }
    if (!item_holder || showing_ == ItemCategoryID::color) return;  // a made-up face keeps to the camera
    Transform& t = *item_holder;
    t.localRotation = t.localRotation * math::Euler(rotation * Time::deltaTime());
}

Bounds Item3DDisplayWidget::ShownBounds() const {
    Bounds bounds;
    if (showing_ == ItemCategoryID::color) {
        if (HeadWidget* head = painted_head_.get(); head && head->face_renderer)
            bounds.Encapsulate(head->face_renderer->bounds());
        return bounds;
    }
    const GameObject* shown = nullptr;
    if (showing_ == ItemCategoryID::him && boyfriendCharacterStructureWidget)
        shown = boyfriendCharacterStructureWidget->gameObject();
    else if (showing_ == ItemCategoryID::dance && character_animator)
        shown = character_animator->gameObject();
    else if (placeable)
        shown = placeable.get();
    if (!shown) return bounds;
    for (MeshRenderer* r : shown->GetComponentsInChildren<MeshRenderer>())
        if (r->enabled()) bounds.Encapsulate(r->bounds());
    return bounds;
}

void Item3DDisplayWidget::Frame(const Bounds& bounds, float margin) {
    Camera* camera = preview_camera.get();
    if (!camera || bounds.empty()) return;
    Transform& eye = camera->transform();
    // The model turns about the holder's upright axis: whatever its turn, it stays within the cylinder
    // round that axis through its box's farthest corner, between the box's bottom and top.
    const Vec3 axis = item_holder ? item_holder->position() : bounds.center();
    float radius = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 corner((i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.z : bounds.min.z);
        radius = std::max(radius, glm::length(corner - Vec2(axis.x, axis.z)));
    }
    if (showing_ == ItemCategoryID::color) radius = std::max(bounds.extents().x, bounds.extents().z);
    const float half_height = bounds.extents().y;
    const float half_view = glm::radians(std::clamp(camera->fieldOfView, 5.f, 170.f)) * 0.5f;
    // Far enough that the top and bottom fit the picture's height and the cylinder its width (the
    // picture is as wide as high), with the margin's room round them.
    const float distance =
        margin * std::max(half_height / std::tan(half_view) + radius, radius / std::sin(half_view));
    Vec3 target(axis.x, bounds.center().y, axis.z);
    if (showing_ == ItemCategoryID::color) target = bounds.center();
    eye.SetPosition(target - eye.forward() * distance);
}

std::optional<Color> Item3DDisplayWidget::MakeUpColorOf(ItemID id) const {
    for (const PreviewMakeUpColor& entry : makeup_colors)
        if (entry.itemID == id) return entry.color;
    return std::nullopt;
}

void Item3DDisplayWidget::ShowMakeUp(CharacterStructureWidget& dancer, const Color& color) {
    HeadWidget* head = dancer.active_head_widget.get();
    if (!head) return;
    head->SetUp();
    Material* face = head->face_material_instance.get();
    if (!face) return;
    const int w = std::clamp(static_cast<int>(makeup_picture_size.x), 8, 1024);
    const int h = std::clamp(static_cast<int>(makeup_picture_size.y), 8, 1024);
    if (painted_head_.get() != head) {
        TakeOffMakeUp();
        painted_head_ = head;
        face_before_ = face->GetTexture(Material::kMainTexture);
    }
    if (!face_picture_ || face_picture_->width() != w || face_picture_->height() != h)
        face_picture_ = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            face_picture_->SetPixel(x, y, makeup::InRegions(makeup_areas, uv) ? color : Color::White());
        }
    face_picture_->Apply();
    face->SetTexture(Material::kMainTexture, face_picture_);
}

void Item3DDisplayWidget::TakeOffMakeUp() {
    if (HeadWidget* head = painted_head_.get(); head && head->face_material_instance)
        head->face_material_instance->SetTexture(Material::kMainTexture, face_before_);
    painted_head_ = nullptr;
    face_before_ = nullptr;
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
    TakeOffMakeUp();
    frame_pending_ = true;
    switch (item.itemCategoryID) {
        case ItemCategoryID::him:
            if (him) {
                // Shown afresh, he refreshes to the active boyfriend, which the selection has just set.
                him->gameObject()->SetActive(true);
                him->Refresh();
                showing_ = ItemCategoryID::him;
            }
            break;
        case ItemCategoryID::color:
            // She faces the camera, still, in a close-up of her face, the colour on her lips and eyelids.
            if (auto color = MakeUpColorOf(item.itemID); dancer && color) {
                dancer->gameObject()->SetActive(true);
                dancer->SetAnimation(Animator::StringToHash("idle"));
                if (item_holder) item_holder->localRotation = math::Euler(Vec3(0, 180, 0));
                ShowMakeUp(*dancer, *color);
                showing_ = painted_head_ ? ItemCategoryID::color : ItemCategoryID::none;
                if (!painted_head_) dancer->gameObject()->SetActive(false);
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
