#pragma once
// The skinned body of a character: its bones and the body's materials.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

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
    }

    bool is_setup = false;

    void Start() override { SetUp(); }
    // Captures the body's materials once.
    void SetUp();
    // An authoring aid: every transform under the body named like one under filter_bones_root.
    void GatherAllBonesAndFilter();
    void SetSkinColor(const Color& color);

private:
    void CaptureMaterials();
};

}  // namespace lumette
