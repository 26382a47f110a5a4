#pragma once
// A mesh bent by a bone hierarchy. Bones are ordinary child Transforms, so scaling or moving one (a longer
// neck, longer legs) moves the skin bound to it. Rigid parts simply hang a MeshRenderer under a bone.
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace lumette {

// A bone's bind matrix by columns (the inverse of the bone's place relative to the renderer at binding).
struct BindPose {
    Vec4 c0{1, 0, 0, 0}, c1{0, 1, 0, 0}, c2{0, 0, 1, 0}, c3{0, 0, 0, 1};
    Mat4 matrix() const { return Mat4(c0, c1, c2, c3); }
    static BindPose From(const Mat4& m) { return {m[0], m[1], m[2], m[3]}; }
    template <class V>
    void Fields(V& v) {
        v("c0", c0);
        v("c1", c1);
        v("c2", c2);
        v("c3", c3);
    }
};

class SkinnedMeshRenderer final : public MeshRenderer {
    LUMETTE_COMPONENT(SkinnedMeshRenderer)
public:
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> bones;  // indexed by the mesh's bone weights
    // Captured from the pose at first use when not given (one per bone).
    mutable std::vector<BindPose> bindPoses;

    template <class V>
    void Fields(V& v) {
        MeshRenderer::Fields(v);
        v("rootBone", rootBone);
        v("bones", bones);
        v("bindPoses", bindPoses);
    }

    // Binds the mesh to the bones as they stand now.
    void CaptureBindPoses() const;
    // Per bone: renderer-local mesh space to world space (a missing bone follows the renderer).
    void GetBoneMatrices(std::vector<Mat4>& out) const;
    // The mesh as it is drawn now, in world space.
    void BakeMesh(Mesh& out) const;
    Bounds bounds() const override;
};

}  // namespace lumette
