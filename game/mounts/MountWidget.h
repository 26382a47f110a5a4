#pragma once
// A mount built into the character: an animal (or a ball, a pair of wings) she rides. It carries its
// placement points, the parts it wears there, its skin tint and its own gait, and it keeps the look the
// save record names for it.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/CharacterSeams.h"
#include "game/character/StandardColorData_SO.h"
#include "game/mounts/MountPartWidget.h"
#include "game/mounts/MountPartsDatabase_SO.h"
#include "game/persistence/SaveData.h"

namespace lumette {

class MountPartsItemWidget;

struct MountPartPlacementData {
    MountPartPlacementID mountPartPlacementID = MountPartPlacementID::none;
    Ref<Transform> placement_point;

    template <class V>
    void Fields(V& v) {
        v("mountPartPlacementID", mountPartPlacementID);
        v("placement_point", placement_point);
    }
};

class MountWidget : public Component, public ICharacterMount {
    LUMETTE_COMPONENT(MountWidget)
public:
    MountID mountID = MountID::none;
    Ref<Animator> my_animator;
    Ref<Transform> rider_point;
    bool keep_vertical = false;
    Vec3 vertical_roation{0, 0, 0};
    float move_speed = 4;  // the runner's forward speed while riding it
    std::vector<MountPartPlacementData> mountPartPlacementDatas;
    std::vector<Ref<MeshRenderer>> renderers;  // take the skin colour
    Asset<MountPartsDatabase_SO> mountPartsDatabase_SO;
    Asset<StandardColorData_SO> standardColorData_SO;
    StandardColor my_skin_standardColor = StandardColor::none;
    // The gait: legs swing in diagonal pairs (0 with 3, 1 with 2) and the body bobs while it runs.
    std::vector<Ref<Transform>> legs;
    Ref<Transform> bob;
    float gait_swing = 28;  // degrees each way at full speed
    float gait_cycles_per_second = 2;
    bool collides_from_ground = false;  // a growing ball: her collider stays on the road

    template <class V>
    void Fields(V& v) {
        v("mountID", mountID);
        v("my_animator", my_animator);
        v("rider_point", rider_point);
        v("keep_vertical", keep_vertical);
        v("vertical_roation", vertical_roation);
        v("move_speed", move_speed);
        v("mountPartPlacementDatas", mountPartPlacementDatas);
        v("renderers", renderers);
        v("mountPartsDatabase_SO", mountPartsDatabase_SO);
        v("standardColorData_SO", standardColorData_SO);
        v("my_skin_standardColor", my_skin_standardColor);
        v("legs", legs);
        v("bob", bob);
        v("gait_swing", gait_swing);
        v("gait_cycles_per_second", gait_cycles_per_second);
        v("collides_from_ground", collides_from_ground);
    }

    // ---- run-time state
    std::vector<Ref<MountPartWidget>> ACTIVE_mountPartWidgets;  // worn now, oldest first
    MountData applied_mount_data;

    void Start() override;
    void LateUpdate() override;

    void SetMountPart(MountPartWidget* mountPartWidget_REFERENCE);
    void SetMountPart(MountPartID mountPartID);
    void SetSkinColor(StandardColor standardColor);
    void ApplyMountData(const MountData& mountData);
    void ApplyBlankMountData();
    void MountPartsItemWidgetCollected(MountPartsItemWidget& item);
    virtual void SetAnimation(const std::string& anim);
    void InvokeKeepVertical() { keep_vertical_on_ = keep_vertical; }
    void SetMountState() {}
    float speed_blend() const { return speed_blend_; }
    // The ids worn now, oldest first.
    std::vector<MountPartID> WornPartIDs() const;

    // ICharacterMount
    MountID GetMountID() const override { return mountID; }
    Transform* RiderPoint() override { return rider_point.get(); }
    void ShowMount() override;
    void HideMount() override;
    void SetSpeedBlend(float blend) override;
    void TakeMountPart(int id) override { SetMountPart(static_cast<MountPartID>(id)); }
    void TakeSkinColor(StandardColor color) override { SetSkinColor(color); }
    void ApplySavedLook() override;
    std::vector<int> ActiveMountPartIDs() const override;
    StandardColor SkinColor() const override { return my_skin_standardColor; }
    bool CollidesFromGround() const override { return collides_from_ground; }

private:
    void CollectMaterials();
    std::vector<std::shared_ptr<Material>> materials_;
    bool materials_collected_ = false;
    bool keep_vertical_on_ = false;
    float speed_blend_ = 0;
    float phase_ = 0;
    std::vector<Quat> leg_rest_;
    Vec3 bob_rest_{0, 0, 0};
};

// The mini dragon rides like any other mount.
class DragonMountWidget : public MountWidget {
    LUMETTE_COMPONENT(DragonMountWidget)
public:
    void SetAnimation(const std::string& anim) override { MountWidget::SetAnimation(anim); }
};

}  // namespace lumette
