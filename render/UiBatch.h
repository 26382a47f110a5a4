#pragma once
// Batches the UI's quads (images, nine-sliced panels, text) into as few draws as the pictures allow: the
// sprite sheet, the font and the icon atlas are bound together, and clip rectangles travel with each
// vertex (the fragment shader cuts them); two pictures (a camera's picture, a photo) are bound beside
// them, so only a third picture in one frame ends a draw. Coordinates are framebuffer pixels, y down.
#include <vector>

#include "render/FontAtlas.h"
#include "render/TextLayout.h"
#include "render/gl/GlProgram.h"
#include "render/gl/GlTexture.h"

namespace lumette::render {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class UiBatch {
public:
    UiBatch() = default;
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    // The sprite sheet and the font are drawn in code or read at start-up; false (and logged) on failure.
    bool Init(const FontAtlas& font);
    void Begin(int framebufferWidth, int framebufferHeight);
    void End();

    // Everything after this is clipped to rect (intersected with any outer clip), until PopClip.
    void PushClip(const UiRect& rect);
    void PopClip();

    void Flat(const UiRect& rect, const Color& color);
    // An icon from the sprite sheet, or a part of it (fill amount cuts it from the left).
    void Sprite(int index, const UiRect& rect, const Color& tint, float fillAmount = 1.0f);
    // Any part of the sprite sheet, by texture coordinates.
    void SpriteRegion(const UiRect& rect, Vec2 uv0, Vec2 uv1, const Color& tint) {
        Quad(rect, uv0, uv1, tint, Vec4(0));
    }
    // A part of an icon cut by a radial fill: the share fill of a full turn (or of the quarter or half
    // given by sweepTurns), starting at startTurns (0 bottom, 0.25 right...) and running clockwise or not.
    void SpriteRadial(int index, const UiRect& rect, const Color& tint, float fill, float startTurns,
                      float sweepTurns, bool clockwise);
    // The icon atlas (pictures rendered from the models), bound beside the sprite sheet; null for none.
    void SetIconAtlas(const GlTexture* atlas) { icons_ = atlas; }
    // A part of the icon atlas with its alpha, by texture coordinates.
    void Icon(const UiRect& rect, Vec2 uv0, Vec2 uv1, const Color& tint);
    // A picture the renderer holds (a render target, a photo); uv0/uv1 pick the part shown (v down).
    // Pictures are opaque unless keepAlpha (icons cut out of their background).
    void Picture(const GlTexture& texture, const UiRect& rect, Vec2 uv0, Vec2 uv1, const Color& tint,
                 bool keepAlpha = false);
    // A panel from the rounded sprite, corners kept round at radius pixels.
    void Panel(const UiRect& rect, const Color& color, float radius);
    // Text laid out for a box whose top-left is origin; scale maps layout units to pixels.
    void Text(const TextLayoutResult& layout, Vec2 origin, float scale, float alpha = 1.0f,
              float outlineWidth = 0.0f);

    // The depth of what is added next, as normalized device z over the framebuffer: z = a x + b y + c
    // for a pixel (x, y). A panel in the scene passes its own plane (depth is linear on screen over a
    // flat panel), so the 3D things in front of it cover it; the rest of the UI sits at the near plane,
    // which always passes.
    static constexpr float kOnTop = -1.0f;
    void SetDepthPlane(const Vec3& abc) { depth_ = abc; }
    void SetOnTop() { depth_ = Vec3(0, 0, kOnTop); }

    const FontAtlas& font() const { return *font_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
        Vec4 extra;
        Vec4 clip;  // the pixels kept, as GL window coordinates (from the lower left): x0, y0, x1, y1
    };
    Vertex At(Vec2 position, Vec2 uv, const Vec4& color, const Vec4& extra) const;
    void Quad(const UiRect& r, Vec2 uv0, Vec2 uv1, const Color& c, const Vec4& extra);
    // The picture slot (0 or 1) the picture is bound to, ending the pending draw if both hold others.
    int UseTexture(const GlTexture* picture);
    void Flush();
    void ApplyClip();

    const FontAtlas* font_ = nullptr;
    GlProgram program_;
    GlTexture sprites_, fontTexture_;
    const GlTexture* pictures_[2] = {nullptr, nullptr};  // the pictures the pending vertices sample
    const GlTexture* icons_ = nullptr;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<UiRect> clips_;
    Vec4 clip_;  // the innermost clip as a vertex carries it
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
    Vec3 depth_{0, 0, kOnTop};
    float DepthAt(Vec2 p) const;
};

}  // namespace lumette::render
