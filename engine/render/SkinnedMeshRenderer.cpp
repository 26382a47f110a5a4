/*
 * Skins a mesh on the CPU: each bone gets a matrix from mesh space to world space, and each vertex
 * is moved by a weighted blend of them. GetBoneMatrices captures bind poses first when their count
 * differs from the bones', BakeMesh blends with the result, and bounds() bakes a temporary mesh
 * just to measure it, so its cost grows with the vertex count.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/Registry.h"

namespace lumette {

// At the captured pose, bone times bind pose gives back the renderer's own matrix, so nothing
// bends. With the renderer at x = 1 and a bone at x = 3 the bind pose shifts by -2; moving the
// bone to 5 then shifts the skin by 3, two more than before.
void SkinnedMeshRenderer::CaptureBindPoses() const {
    Mat4 self = transform().localToWorldMatrix();
    bindPoses.clear();
    for (auto& bone : bones)
        bindPoses.push_back(BindPose::From(bone ? glm::inverse(bone->localToWorldMatrix()) * self : Mat4(1)));
}

void SkinnedMeshRenderer::GetBoneMatrices(std::vector<Mat4>& out) const {
    if (bindPoses.size() != bones.size()) CaptureBindPoses();
    Mat4 self = transform().localToWorldMatrix();
    out.assign(bones.size(), self);
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i] && i < bindPoses.size()) out[i] = bones[i]->localToWorldMatrix() * bindPoses[i].matrix();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    auto source = mesh();
    out.vertices.clear();
    out.indices.clear();
    out.subMeshes.clear();
    out.boneWeights.clear();
    if (!source) {
        out.MarkChanged();
        return;
    }
    out.vertices = source->vertices;
    out.indices = source->indices;
    out.subMeshes = source->subMeshes;
    std::vector<Mat4> m;
    GetBoneMatrices(m);
    Mat4 self = transform().localToWorldMatrix();
    // Without exactly one weight entry per vertex, the whole mesh follows the renderer rigidly.
    bool skinned = source->boneWeights.size() == source->vertices.size() && !m.empty();
    for (size_t i = 0; i < out.vertices.size(); ++i) {
        Mat4 skin(0);
        if (skinned) {
            const BoneWeight& w = source->boneWeights[i];
            float total = 0;
            for (int k = 0; k < 4; ++k) {
                int b = w.index[k];
                if (w.weight[k] <= 0 || b < 0 || b >= static_cast<int>(m.size())) continue;
                skin += m[static_cast<size_t>(b)] * w.weight[k];
                total += w.weight[k];
            }
            // Dividing by the weights actually used makes up for skipped ones: 0.5 and 0.25 act as
            // 2/3 and 1/3. Otherwise the vertex would be pulled towards the world origin.
            skin = total > 0 ? skin * (1.0f / total) : self;
        } else {
            skin = self;
        }
        Vertex& v = out.vertices[i];
        v.position = Vec3(skin * Vec4(v.position, 1));
        // A w of 0 keeps the translation out of the normal.
        Vec3 n = Vec3(skin * Vec4(v.normal, 0));
        v.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : v.normal;
    }
    out.MarkChanged();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh()) return MeshRenderer::bounds();
    Mesh baked;
    BakeMesh(baked);
    return baked.bounds();
}

LUMETTE_REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace lumette
