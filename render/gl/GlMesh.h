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

    void Upload(const MeshData& data);
    void Release();
    // Draws count instances from the shared instance buffer starting at firstInstance.
    void DrawInstanced(GLuint instanceBuffer, size_t firstInstance, size_t count) const;
    size_t indexCount() const { return indexCount_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexCount_ = 0;
};

}  // namespace lumette::render
