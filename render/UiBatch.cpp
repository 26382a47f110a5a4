/*
 * Collects the UI as triangles in memory and sends them to GL in as few draws as it can. Init runs
 * once; each frame then goes through Begin, the drawing calls and End. The drawing calls end in
 * vertices that carry the current clip and depth, so changing either needs no draw of its own.
 * Pending vertices go out in Flush, either at End or when UseTexture runs out of picture slots,
 * and they are drawn in the order they were added.
 */
#include "render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "render/Shaders.h"
#include "render/SpriteSheet.h"

namespace lumette::render {

// The GL context must still be current here. The names stay 0 if Init never got past the shader.
UiBatch::~UiBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiBatch::Init(const FontAtlas& font) {
    // Only the address is kept, so the font must outlive the batch.
    font_ = &font;
    if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) return false;
    RgbaImage sheet = DrawSpriteSheet();
    sprites_.Create(sheet.width, sheet.height, 4, sheet.pixels.data(), true, true);
    fontTexture_.Create(font.width(), font.height(), 1, font.pixels().data(), true, false);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each glVertexAttribPointer call records the buffer bound at that moment, so vbo_ has to be
    // bound before them. The locations 0 to 4 must match the vertex shader's inputs, and a new
    // Vertex field needs its own entry here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, extra)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, clip)));
    glBindVertexArray(0);
    return CheckGl("UiBatch::Init");
}

// Sets the GL state once for the frame; Flush does not set blending or depth again, so other
// drawing before End must leave them alone.
void UiBatch::Begin(int framebufferWidth, int framebufferHeight) {
    width_ = framebufferWidth;
    height_ = framebufferHeight;
    vertices_.clear();
    clips_.clear();
    drawCalls_ = 0;
    SetOnTop();
    // Panels in the scene carry their depth and hide behind what stands in front of them; the rest of
    // the UI sits at the near plane, which always passes. Nothing here writes depth.
    glEnable(GL_DEPTH_TEST);
    // With GL_LESS, the near plane would fail wherever the depth buffer already holds the nearest
    // value.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: half-transparent UI over an opaque pixel gives 0.5 + 1 * 0.5 = 1.
    // With GL_SRC_ALPHA for alpha too, it would drop to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    program_.Set("uSprites", 0);
    program_.Set("uFont", 1);
    program_.Set("uPicture", 2);
    program_.Set("uIcons", 3);
    program_.Set("uPicture2", 4);
    program_.Set("uOutlineColor", Vec3(0.22f, 0.12f, 0.32f));
    sprites_.Bind(0);
    fontTexture_.Bind(1);
    // Units 2 and 4 get the sprite sheet as a stand-by, so their samplers have a texture even in a
    // frame without pictures.
    sprites_.Bind(2);
    (icons_ ? *icons_ : sprites_).Bind(3);
    sprites_.Bind(4);
    pictures_[0] = pictures_[1] = nullptr;
    // Must follow the clearing of clips_, or the last frame's clip would stay in force.
    ApplyClip();
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::End() {
    Flush();
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so leaving it off would keep the next depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    CheckGl("UiBatch::End");
}

// The top of the stack is already cut by those below it, so one intersection is enough. Inside an
// outer clip of x 0 to 100, a rectangle at 80 with width 50 becomes 80 to 100; one at 120 gets
// width 0, which keeps nothing.
void UiBatch::PushClip(const UiRect& rect) {
    UiRect r = rect;
    if (!clips_.empty()) {
        const UiRect& o = clips_.back();
        float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void UiBatch::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

// Affects only vertices added later; those already queued keep the clip they were given.
void UiBatch::ApplyClip() {
    if (clips_.empty()) {
        clip_ = Vec4(-1e9f, -1e9f, 1e9f, 1e9f);
        return;
    }
    // The whole pixels a scissor box of this rectangle would keep, counted from the bottom as GL does;
    // a pixel is kept when its centre lies inside.
    const UiRect& r = clips_.back();
    const float x0 = static_cast<float>(static_cast<int>(r.x));
    // Flips y: in a framebuffer 720 high, a clip at y 100 with height 50 runs from 570 to 620.
    // Origins are cut to whole pixels while sizes are rounded.
    const float y0 = static_cast<float>(static_cast<int>(static_cast<float>(height_) - r.y - r.h));
    const float w = static_cast<float>(static_cast<int>(r.w + 0.5f)),
                h = static_cast<float>(static_cast<int>(r.h + 0.5f));
    clip_ = Vec4(x0, y0, x0 + w, y0 + h);
}

// The fourth component of extra is replaced by the depth, so whatever a caller puts there is lost.
UiBatch::Vertex UiBatch::At(Vec2 position, Vec2 uv, const Vec4& color, const Vec4& extra) const {
    return Vertex{position, uv, color, Vec4(extra.x, extra.y, extra.z, DepthAt(position)), clip_};
}

// Clamped to the range of device depth, so a steep plane cannot push a vertex outside it.
float UiBatch::DepthAt(Vec2 p) const {
    return std::clamp(depth_.x * p.x + depth_.y * p.y + depth_.z, -1.0f, 1.0f);
}

// Dropping empty and invisible quads here lets callers pass them freely. The first component of
// extra tells the shader the kind: 0 sprite sheet, 1 text, 2 flat colour, 3 or 4 picture, 5 icon
// atlas.
void UiBatch::Quad(const UiRect& r, Vec2 uv0, Vec2 uv1, const Color& c, const Vec4& extra) {
    if (c.a <= 0.0f || r.w <= 0 || r.h <= 0) return;
    Vec4 color(c.r, c.g, c.b, c.a);
    const Vec2 p0(r.x, r.y), p1(r.x + r.w, r.y), p2(r.x + r.w, r.y + r.h), p3(r.x, r.y + r.h);
    Vertex a = At(p0, uv0, color, extra);
    Vertex b = At(p1, {uv1.x, uv0.y}, color, extra);
    Vertex cc = At(p2, uv1, color, extra);
    Vertex d = At(p3, {uv0.x, uv1.y}, color, extra);
    vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
}

void UiBatch::Flat(const UiRect& rect, const Color& color) {
    Quad(rect, Vec2(0), Vec2(0), color, Vec4(2, 0, 0, 0));
}

// Cuts the rectangle and its texture range by the same share, so the icon is cropped, not
// squeezed: at 0.4, a width of 100 becomes 40 and a u range of 0.25 to 0.5 ends at 0.35.
void UiBatch::Sprite(int index, const UiRect& rect, const Color& tint, float fillAmount) {
    Vec2 uv0, uv1;
    if (!SpriteCellUv(index, uv0, uv1)) return;
    float fill = math::Clamp01(fillAmount);
    UiRect r = rect;
    r.w *= fill;
    uv1.x = uv0.x + (uv1.x - uv0.x) * fill;
    Quad(r, uv0, uv1, tint, Vec4(0));
}

// Slots fill in order. Pictures A, B, A, C give 0, 1, 0, then a draw and C in slot 0. Pictures are
// told apart by address and bound only in Flush, so they must live until End.
int UiBatch::UseTexture(const GlTexture* picture) {
    for (int slot = 0; slot < 2; ++slot) {
        if (pictures_[slot] == picture) return slot;
        if (!pictures_[slot]) {
            pictures_[slot] = picture;
            return slot;
        }
    }
    // Has to come before the slots change, since the pending vertices still refer to the old
    // pictures.
    Flush();
    pictures_[0] = picture;
    pictures_[1] = nullptr;
    return 0;
}

void UiBatch::Picture(const GlTexture& texture, const UiRect& rect, Vec2 uv0, Vec2 uv1, const Color& tint,
                      bool keepAlpha) {
    // The slot comes first: this call may send the pending vertices, and the quad belongs to the
    // batch after that.
    const int slot = UseTexture(&texture);
    Quad(rect, uv0, uv1, tint, Vec4(keepAlpha ? 4 : 3, static_cast<float>(slot), 0, 0));
}

// Samples the atlas bound in Begin, so a new one must be set before Begin.
void UiBatch::Icon(const UiRect& rect, Vec2 uv0, Vec2 uv1, const Color& tint) {
    if (!icons_) return;
    Quad(rect, uv0, uv1, tint, Vec4(5, 0, 0, 0));
}

void UiBatch::SpriteRadial(int index, const UiRect& rect, const Color& tint, float fill, float startTurns,
                           float sweepTurns, bool clockwise) {
    Vec2 uv0, uv1;
    if (!SpriteCellUv(index, uv0, uv1)) return;
    fill = math::Clamp01(fill);
    // The fan below adds its vertices directly and so needs its own test for invisible input.
    if (fill <= 0 || tint.a <= 0) return;
    if (fill >= 1 && sweepTurns >= 1) {
        Quad(rect, uv0, uv1, tint, Vec4(0));
        return;
    }
    // A fan from the centre (the corner for a quarter sweep), clipped to the rectangle by pushing each
    // rim point out to the rectangle's edge.
    const bool corner = sweepTurns <= 0.25f;
    const Vec2 lo(rect.x, rect.y), hi(rect.x + rect.w, rect.y + rect.h);
    // With the centre at the lower left, only directions from 0.5 turns (up) to 0.75 (right) reach
    // into the rectangle; the rest collapse onto the centre.
    Vec2 centre = corner ? Vec2(lo.x, hi.y) : (lo + hi) * 0.5f;
    auto rim = [&](float turns) {
        // 0 turns points down the screen (the image's bottom); positive turns run clockwise on screen.
        float a = turns * 2.0f * math::kPi;
        Vec2 dir(-std::sin(a), std::cos(a));
        // tx and ty are the distances along dir to the side edge and to the top or bottom edge;
        // the shorter one is hit first. The 1e9 stands for an edge that dir runs parallel to and
        // avoids dividing by zero.
        float tx =
            dir.x > 1e-6f ? (hi.x - centre.x) / dir.x : (dir.x < -1e-6f ? (lo.x - centre.x) / dir.x : 1e9f);
        float ty =
            dir.y > 1e-6f ? (hi.y - centre.y) / dir.y : (dir.y < -1e-6f ? (lo.y - centre.y) / dir.y : 1e9f);
        return centre + dir * std::min(tx, ty);
    };
    // Texture coordinates follow from the position, so the icon stays still while the fill grows.
    auto uvAt = [&](Vec2 p) {
        Vec2 t = (p - lo) / glm::max(hi - lo, Vec2(1e-6f));
        return uv0 + (uv1 - uv0) * t;
    };
    Vec4 color(tint.r, tint.g, tint.b, tint.a);
    // A negative sweep reverses the triangles' winding, which works because Begin turns culling
    // off.
    const float sweep = fill * sweepTurns * (clockwise ? 1.0f : -1.0f);
    // Steps are at most 1/64 of a turn: half a turn takes 32 triangles, and a tiny sweep still
    // takes 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) * 64)));
    Vec2 prev = rim(startTurns);
    for (int i = 1; i <= steps; ++i) {
        Vec2 next = rim(startTurns + sweep * static_cast<float>(i) / static_cast<float>(steps));
        vertices_.insert(vertices_.end(),
                         {At(centre, uvAt(centre), color, Vec4(0)), At(prev, uvAt(prev), color, Vec4(0)),
                          At(next, uvAt(next), color, Vec4(0))});
        prev = next;
    }
}

void UiBatch::Panel(const UiRect& rect, const Color& color, float radius) {
    Vec2 uv0, uv1;
    SpriteCellUv(static_cast<int>(SpriteIcon::roundedPanel), uv0, uv1);
    // The sprite's corner radius is a quarter of its cell; slice the cell at its quarters.
    float rad = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
    // The radius is held to half the shorter side so the slices cannot cross. A 100 by 40 panel
    // with radius 30 uses 20; its middle row then has no height and Quad drops it.
    float xs[4] = {rect.x, rect.x + rad, rect.x + rect.w - rad, rect.x + rect.w};
    float ys[4] = {rect.y, rect.y + rad, rect.y + rect.h - rad, rect.y + rect.h};
    Vec2 q = (uv1 - uv0) * 0.26f;
    float us[4] = {uv0.x, uv0.x + q.x, uv1.x - q.x, uv1.x};
    float vs[4] = {uv0.y, uv0.y + q.y, uv1.y - q.y, uv1.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, Vec2(us[i], vs[j]),
                 Vec2(us[i + 1], vs[j + 1]), color, Vec4(0));
}

// The layout must come from the font given to Init, whose field spread sets the edge width. Inline
// icons get no outline.
void UiBatch::Text(const TextLayoutResult& layout, Vec2 origin, float scale, float alpha,
                   float outlineWidth) {
    for (const auto& g : layout.glyphs) {
        UiRect r{origin.x + g.x * scale, origin.y + g.y * scale, g.w * scale, g.h * scale};
        if (g.sprite >= 0) {
            Color c = g.color;
            c.a *= alpha;
            Sprite(g.sprite, r, c);
            continue;
        }
        Color c = g.color;
        c.a *= alpha;
        // The field spans spread em around an edge; keep the antialiasing about one pixel wide at any size.
        // The field's 0..1 spans twice the spread around an edge: keep the edge about a pixel wide.
        float fieldPerPixel = 1.0f / std::max(1.0f, g.size * scale * font_->fieldSpreadEm() * 2.0f);
        // If the spread is 0.1 em, size 40 at scale 1 covers 8 pixels, so one pixel is 0.125 of
        // the field, the softness 0.075 and a 2 pixel outline 0.25.
        float softness = 0.6f * fieldPerPixel;
        float outline = outlineWidth > 0 ? std::min(0.45f, outlineWidth * fieldPerPixel) : 0.0f;
        Quad(r, Vec2(g.u0, g.v0), Vec2(g.u1, g.v1), c, Vec4(1, softness, outline, 0));
    }
}

// Does nothing when no vertices wait, so drawCalls_ counts only real draws.
void UiBatch::Flush() {
    if (vertices_.empty()) return;
    program_.Use();
    if (pictures_[0]) pictures_[0]->Bind(2);
    if (pictures_[1]) pictures_[1]->Bind(4);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replaces the whole buffer, so the driver need not wait for an earlier draw that still reads
    // the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace lumette::render
