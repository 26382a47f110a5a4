#pragma once
// The skinned body of a character: its bones and the body's materials.
//
// Material properties the renderer draws (see CharacterLook.h): the body's outfit pieces share one outfit
// material and its skin pieces one skin material; a flash swaps every slot for the single-colour
// impact material for 0.1 s and back.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/CharacterLook.h"

namespace lumette {

// A bone of a list, or null when the list is shorter: rigs with fewer bones never index out of range.
inline Transform* BoneAt(const std::vector<Ref<Transform>>& bones, size_t index) {
    return index < bones.size() ? bones[index].get() : nullptr;
}

class BodyStructureWidget : public Component {
    LUMETTE_COMPONENT(BodyStructureWidget)
public:
    Ref<Animator> my_animator;
    Ref<Transform> hip_bone;  // skirts hang here
    Ref<Transform> neck_bone;
    Ref<Transform> head_scaler_bone;
    std::vector<Ref<Transform>> hands_scaler_bone;  // [0] and [1]: the two sides
    std::vector<Ref<Transform>> legs_scaler_bone;
    std::vector<Ref<Transform>> foots_scaler_bone;
    std::vector<Ref<Transform>> arm_scaler_bone;
    std::vector<Ref<Transform>> spine_bones;  // [0] holds the tail, [3] the cape; [1]..[3] shape the torso
    Ref<Transform> spine_1_scaler_bone;       // at zero when the build has no torso
    std::vector<Ref<Transform>> legs_bone_chain_Left;
    std::vector<Ref<Transform>> legs_bone_chain_Right;
    std::vector<Ref<Transform>> shoes_bone_chain_Left;
    std::vector<Ref<Transform>> shoes_bone_chain_Right;
    std::vector<Ref<Transform>> ALL_BONES;  // the bones body hair follows
    Ref<Transform> filter_bones_root;
    std::vector<Ref<MeshRenderer>> renderers;  // the body's own renderers
    Asset<Material> impact_material;           // single-colour material shown during a flash
    // Which of `renderers` wear the outfit's material (in their first slot) and the skin material (in
    // their last slot): a renderer in both lists with two slots is outfit then skin.
    std::vector<Ref<MeshRenderer>> outfit_renderers;
    std::vector<Ref<MeshRenderer>> skin_renderers;

    template <class V>
    void Fields(V& v) {
        v("my_animator", my_animator);
        v("hip_bone", hip_bone);
        v("neck_bone", neck_bone);
        v("head_scaler_bone", head_scaler_bone);
        v("hands_scaler_bone", hands_scaler_bone);
        v("legs_scaler_bone", legs_scaler_bone);
        v("foots_scaler_bone", foots_scaler_bone);
        v("arm_scaler_bone", arm_scaler_bone);
        v("spine_bones", spine_bones);
        v("spine_1_scaler_bone", spine_1_scaler_bone);
        v("legs_bone_chain_Left", legs_bone_chain_Left);
        v("legs_bone_chain_Right", legs_bone_chain_Right);
        v("shoes_bone_chain_Left", shoes_bone_chain_Left);
        v("shoes_bone_chain_Right", shoes_bone_chain_Right);
        v("ALL_BONES", ALL_BONES);
        v("filter_bones_root", filter_bones_root);
        v("renderers", renderers);
        v("impact_material", impact_material);
        v("outfit_renderers", outfit_renderers);
        v("skin_renderers", skin_renderers);
    }

    // Per renderer: its own material array, and one of the same length filled with the impact material.
    std::vector<std::vector<std::shared_ptr<Material>>> originals;
    std::vector<std::vector<std::shared_ptr<Material>>> substitutions;
    bool is_setup = false;

    void Start() override { SetUp(); }
    // A flash cut short by hiding the body ends with the body's own look.
    void OnDisable() override;
    // Captures the body's materials once.
    void SetUp();
    // An authoring aid: every transform under the body named like one under filter_bones_root.
    void GatherAllBonesAndFilter();
    // Tints every skin material of the body.
    void SetSkinColor(const Color& color);
    void ShowIndicationMaterials(bool show);
    // The outfit's or the skin's material for every outfit or skin slot of the body.
    void SetBodyOutfitMaterial(std::shared_ptr<Material> material);
    void SetBodySkinMaterial(std::shared_ptr<Material> material);
    // What the outfit and skin slots wore before any outfit: the look of a body with none.
    std::shared_ptr<Material> defaultOutfitMaterial() const { return default_outfit_; }
    std::shared_ptr<Material> defaultSkinMaterial() const { return default_skin_; }
    // The body shows the colour for 0.1 s; a new flash replaces a running one.
    void FlashIndication(const Color& color);
    bool flashing() const { return flash_.flashing(); }

private:
    struct Slot {
        size_t renderer, index;
    };
    void ApplyOriginals();
    void PutInSlots(const std::vector<Slot>& slots, std::shared_ptr<Material> material);
    look::MaterialFlash flash_;  // holds the body's own copy of impact_material and the running flash
    std::vector<Slot> outfit_slots_, skin_slots_;
    std::shared_ptr<Material> default_outfit_, default_skin_;
};

}  // namespace lumette
