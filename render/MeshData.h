#pragma once
// A mesh as the renderer uploads it: one vertex stream of position, normal and uv, and triangles.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace lumette::render {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace lumette::render
