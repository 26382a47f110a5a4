#pragma once
// A 2D texture owned by the renderer (sprite sheets, font atlases, render targets).
#include <cstdint>

#include "render/gl/Gl.h"

namespace lumette::render {

class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture() { Release(); }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GlTexture(GlTexture&& o) noexcept { *this = static_cast<GlTexture&&>(o); }
    GlTexture& operator=(GlTexture&& o) noexcept;

    // channels: 1 (R8) or 4 (RGBA8). pixels may be null for a render target.
    void Create(int width, int height, int channels, const uint8_t* pixels, bool smooth = true,
                bool mipmaps = false);
    void Release();
    void Bind(int unit) const;
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // New with each upload, and each time a camera draws into the target this texture is the colour of.
    uint64_t stamp() const { return stamp_; }
    void MarkChanged() { stamp_ = NextContentStamp(); }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
    uint64_t stamp_ = 0;
};

// A colour target with depth, for photos, turning models and screenshots.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget() { Release(); }
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // samples > 1 draws into a multisampled buffer (smooth edges); Resolve() then fills color().
    bool Create(int width, int height, int samples = 0);
    void Release();
    void Bind() const;  // also sets the viewport
    // Copies a multisampled picture into color() and binds that for reading; nothing to do otherwise.
    void Resolve() const;
    static void BindDefault(int width, int height);
    // Copies the picture (resolved first) into the window's own framebuffer, scaled into the box at
    // (x, y) from the lower left; the rest of the window is cleared to black. The window stays bound.
    void ShowInWindow(int x, int y, int width, int height, int windowWidth, int windowHeight) const;
    const GlTexture& color() const { return color_; }
    void MarkDrawn() { color_.MarkChanged(); }
    // What the last picture drawn into it showed (ScenePass::Signature), 0 when it is to be drawn afresh.
    uint64_t drawnSignature = 0;
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }

private:
    GLuint fbo_ = 0, depth_ = 0;
    GLuint sampledFbo_ = 0, sampledColor_ = 0, sampledDepth_ = 0;
    GlTexture color_;
};

}  // namespace lumette::render
