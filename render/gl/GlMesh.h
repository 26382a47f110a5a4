#pragma once
// A mesh on the GPU, drawn instanced: each instance carries its model matrix and material values.
#include <cstddef>

#include "render/MeshData.h"
#include "render/gl/Gl.h"

namespace lumette::render {

// Per-instance values, in the order of the vertex attributes 4..10 of the mesh shaders.
struct MeshInstance {
    Mat4 model{1.0f};
    Vec4 color{1, 1, 1, 1};
    Vec4 flash{0, 0, 0, 0};   // rgb overlay colour, a = how much of it
    Vec4 params{0, 0, 0, 0};  // x rim strength, y outline width (world units), z unlit, w unused
};

class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh() { Release(); }
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const MeshData& data) { UploadRaw(data.vertices.data(), data.vertices.size(), data.indices); }
    void Release();
    // Draws count instances from the shared instance buffer starting at firstInstance; indexCount 0
    // draws every index from indexStart on.
    void DrawInstanced(GLuint instanceBuffer, size_t firstInstance, size_t count, size_t indexStart = 0,
                       size_t indexCount = 0) const;
    // Uploads anything laid out as position, normal, uv (the engine's vertex is).
    template <class V>
    void UploadVertices(const std::vector<V>& vertices, const std::vector<uint32_t>& indices) {
        static_assert(sizeof(V) == sizeof(MeshVertex), "vertex layout differs");
        UploadRaw(vertices.data(), vertices.size(), indices);
    }
    size_t indexCount() const { return indexCount_; }
    // What was uploaded, kept for drawing copies of the mesh baked into one stream with other meshes.
    const MeshData& data() const { return data_; }
    uint64_t stamp() const { return stamp_; }  // new with each upload

private:
    void UploadRaw(const void* vertices, size_t count, const std::vector<uint32_t>& indices);
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexCount_ = 0;
    uint64_t stamp_ = 0;
    MeshData data_;
};

}  // namespace lumette::render
