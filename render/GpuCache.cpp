/*
 * Finds or makes the GL object for an engine mesh, texture or render texture, keeping each in a
 * map under the object's id, or under the caller's key for dynamic meshes. A lookup resets the
 * entry's idle count, uploads only when the version or contents differ, and returns a pointer the
 * cache still owns. EndFrame ages the four maps and may free what those pointers refer to.
 */
#include "render/GpuCache.h"

#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace lumette::render {

namespace {
constexpr int kForgetAfterFrames = 300;

// An entry looked up this frame goes from 0 to 1 here, so it is erased on the 301st call after its
// last use.
template <class Map>
void Age(Map& map) {
    for (auto it = map.begin(); it != map.end();)
        it = ++it->second.unusedFrames > kForgetAfterFrames ? map.erase(it) : std::next(it);
}
}  // namespace

const GlMesh* GpuCache::Mesh(const lumette::Mesh& mesh) {
    auto& e = meshes_[mesh.id()];
    if (!e.gl || e.version != mesh.version()) {
        if (!e.gl) e.gl = std::make_unique<GlMesh>();
        e.gl->UploadVertices(mesh.vertices, mesh.indices);
        e.version = mesh.version();
    }
    e.unusedFrames = 0;
    return e.gl.get();
}

const GlMesh* GpuCache::DynamicMesh(uint64_t key, const lumette::Mesh& mesh) {
    auto& e = dynamic_[key];
    e.unusedFrames = 0;
    // The sizes are compared first because memcmp would otherwise read past the end of the shorter
    // array.
    const bool same = e.gl && e.indices == mesh.indices && e.vertices.size() == mesh.vertices.size() &&
                      std::memcmp(e.vertices.data(), mesh.vertices.data(),
                                  mesh.vertices.size() * sizeof(lumette::Vertex)) == 0;
    if (same) return e.gl.get();
    if (!e.gl) e.gl = std::make_unique<GlMesh>();
    e.gl->UploadVertices(mesh.vertices, mesh.indices);
    e.vertices = mesh.vertices;
    e.indices = mesh.indices;
    return e.gl.get();
}

GlRenderTarget* GpuCache::Target(const RenderTexture& texture) {
    auto& e = targets_[texture.id()];
    e.unusedFrames = 0;
    if (e.gl && e.version == texture.version()) return e.gl.get();
    // A changed version gets a new object, which ends the life of the pointer handed out before.
    e.gl = std::make_unique<GlRenderTarget>();
    e.version = texture.version();
    if (!e.gl->Create(texture.width(), texture.height())) {
        Log::Error(fmt("Render target \"{0}\" ({1}x{2}) could not be made", texture.name, texture.width(),
                       texture.height()));
        // With no object stored the early return above cannot match, so the next lookup tries
        // again.
        e.gl.reset();
    }
    return e.gl.get();
}

const GlTexture* GpuCache::Texture(const lumette::Texture& texture) {
    if (auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        GlRenderTarget* gl = Target(*target);
        return gl ? &gl->color() : nullptr;
    }
    auto* image = dynamic_cast<const Texture2D*>(&texture);
    if (!image) return nullptr;
    auto& e = textures_[texture.id()];
    e.unusedFrames = 0;
    if (e.gl && e.version == texture.version()) return e.gl.get();
    if (!e.gl) e.gl = std::make_unique<GlTexture>();
    e.version = texture.version();
    const auto& raw = image->GetRawTextureData();
    const size_t pixels = static_cast<size_t>(image->width()) * static_cast<size_t>(image->height());
    if (image->format() == TextureFormat::RGBA32) {
        e.gl->Create(image->width(), image->height(), 4, raw.data(), true, false);
    } else {
        // Three-byte pixels are widened to four, with alpha left at 255: pixel 1 reads raw[3] to
        // raw[5] and fills rgba[4] to rgba[6].
        std::vector<uint8_t> rgba(pixels * 4, 255);
        for (size_t i = 0; i < pixels; ++i)
            for (size_t c = 0; c < 3; ++c) rgba[i * 4 + c] = raw[i * 3 + c];
        e.gl->Create(image->width(), image->height(), 4, rgba.data(), true, false);
    }
    return e.gl.get();
}

void GpuCache::EndFrame() {
    Age(meshes_);
    Age(dynamic_);
    Age(textures_);
    Age(targets_);
}

}  // namespace lumette::render
