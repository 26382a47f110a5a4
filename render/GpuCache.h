#pragma once
// The GPU copies of the engine's meshes, textures and render targets: uploaded again when the engine
// object changes (its version), dropped when no frame has used them for a while or the object is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

#include "render/gl/GlMesh.h"
#include "render/gl/GlTexture.h"

namespace lumette {
class Texture;
class RenderTexture;
}  // namespace lumette

namespace lumette::render {

class GpuCache {
public:
    const GlMesh* Mesh(const lumette::Mesh& mesh);
    // A mesh rebuilt every frame (a skinned renderer's pose), kept under key.
    const GlMesh* DynamicMesh(uint64_t key, const lumette::Mesh& mesh);
    // The texture to sample for an engine texture: a render target's colour or uploaded pixels.
    const GlTexture* Texture(const lumette::Texture& texture);
    // The target a camera draws into; null when it cannot be made.
    GlRenderTarget* Target(const RenderTexture& texture);
    // Called once per frame: forgets what has not been used for a few seconds.
    void EndFrame();
    size_t size() const { return meshes_.size() + dynamic_.size() + textures_.size() + targets_.size(); }

private:
    template <class T>
    struct Entry {
        std::unique_ptr<T> gl;
        uint64_t version = 0;
        int unusedFrames = 0;
    };
    // A pose that did not change since the last frame is not uploaded again (and keeps its stamp, so a
    // picture showing it need not be drawn again).
    struct DynamicEntry : Entry<GlMesh> {
        std::vector<lumette::Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    std::unordered_map<uint64_t, Entry<GlMesh>> meshes_;
    std::unordered_map<uint64_t, DynamicEntry> dynamic_;
    std::unordered_map<uint64_t, Entry<GlTexture>> textures_;
    std::unordered_map<uint64_t, Entry<GlRenderTarget>> targets_;
};

}  // namespace lumette::render
