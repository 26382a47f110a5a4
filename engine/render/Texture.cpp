/*
 * Edits images as bytes on the CPU and reads render targets back through the platform's backend.
 * The base constructor clamps the size before the pixel buffer is allocated from it. Drawing and
 * copying go through GetPixel and SetPixel, which deal with the edges, and call Touch once at the
 * end to raise the version. RenderTexture::ReadPixels falls back to a camera's clear colour when
 * it gets no picture, and Texture2D::ReadPixels copies whatever it returns.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderWorld.h"

namespace lumette {

namespace {
// Atomic, so textures made on different threads still get distinct ids.
std::atomic<uint64_t> g_nextTextureId{1};
// Not owned: nothing here deletes it.
IRenderBackend* g_backend = nullptr;

int CheckedSize(int value, const char* what) {
    int clamped = std::clamp(value, 1, Texture::kMaxSize);
    if (clamped != value) Log::Warning(fmt("Texture {0} {1} out of range; using {2}", what, value, clamped));
    return clamped;
}

uint8_t ToByte(float v) {
    // Rounds to the nearest byte, so 0.5 gives 128, and a byte divided by 255 comes back
    // unchanged.
    return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f));
}
}  // namespace

void Graphics::SetBackend(IRenderBackend* backend) {
    g_backend = backend;
}
IRenderBackend* Graphics::backend() {
    return g_backend;
}

Texture::Texture(int width, int height)
    : width_(CheckedSize(width, "width")), height_(CheckedSize(height, "height")), id_(g_nextTextureId++) {}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height), format_(format) {
    pixels_.assign(
        static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(bytesPerPixel()), 0);
    // A new image with alpha starts opaque black, not transparent.
    if (format_ == TextureFormat::RGBA32)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    size_t bpp = static_cast<size_t>(bytesPerPixel());
    // Rows are packed without padding: in an RGBA image 4 wide, pixel (1, 2) starts at byte (2 * 4
    // + 1) * 4 = 36.
    const uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * bpp];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, bpp == 4 ? p[3] / 255.0f : 1.0f);
}

// Drops pixels outside the image. It does not raise the version, so a caller setting pixels
// directly must call Apply afterwards for the renderer to notice.
void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t bpp = static_cast<size_t>(bytesPerPixel());
    uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * bpp];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    if (bpp == 4) p[3] = ToByte(c.a);
}

void Texture2D::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    Touch();
}

void Texture2D::DrawTexture(const Rect& dst, const Texture2D& src, const Color& tint) {
    if (dst.width <= 0 || dst.height <= 0) return;
    // Floor and ceil take in partly covered pixels, and the clamps clip to this image: x = 1.5
    // with width 2 covers pixels 1 to 3.
    int x0 = std::max(0, static_cast<int>(std::floor(dst.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(dst.y)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(dst.xMax())));
    int y1 = std::min(height_, static_cast<int>(std::ceil(dst.yMax())));
    for (int y = y0; y < y1; ++y) {
        float v = (static_cast<float>(y) + 0.5f - dst.y) / dst.height;
        for (int x = x0; x < x1; ++x) {
            // Samples at the pixel's centre. In the example above pixel 3 gives u = 1, one column
            // past the source, which GetPixel clamps to the last one.
            float u = (static_cast<float>(x) + 0.5f - dst.x) / dst.width;
            Color s = src.GetPixel(static_cast<int>(u * static_cast<float>(src.width())),
                                   static_cast<int>(v * static_cast<float>(src.height())));
            s = Color(s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a);
            Color d = GetPixel(x, y);
            Color out = Color::Lerp(d, s, s.a);
            // Coverage adds up: 0.5 over 0.5 gives 0.75. Lerp's own alpha is replaced.
            out.a = s.a + d.a * (1 - s.a);
            SetPixel(x, y, out);
        }
    }
    Touch();
}

// Takes the nearest source pixel without blending: from 8 wide to 4 wide, x = 3 reads column 6.
// Multiplying before the integer division keeps the fraction from being lost.
void Texture2D::CopyFrom(const Texture2D& src) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, src.GetPixel(x * src.width() / width_, y * src.height() / height_));
    Touch();
}

bool Texture2D::LoadRawTextureData(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != pixels_.size()) return false;
    pixels_ = bytes;
    Touch();
    return true;
}

bool Texture2D::ReadPixels(const RenderTexture& source) {
    std::vector<uint8_t> rgb = source.ReadPixels();
    if (rgb.empty()) return false;
    // The target may differ in size from this image: copy the overlapping corner, as a GPU read-back would.
    int w = std::min(width_, source.width()), h = std::min(height_, source.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p =
                &rgb[(static_cast<size_t>(y) * static_cast<size_t>(source.width()) + static_cast<size_t>(x)) *
                     3];
            // The read-back carries no alpha, so the copied pixels become opaque.
            SetPixel(x, y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1));
        }
    Touch();
    return true;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(depthBits) {}

std::vector<uint8_t> RenderTexture::ReadPixels() const {
    size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3;
    std::vector<uint8_t> rgb;
    World* world = World::CurrentOrNull();
    if (IRenderBackend* backend = Graphics::backend(); backend && world) {
        // A picture of the wrong size counts as a failure too, since callers index it by this
        // target's width and height; it is logged and the clear colour is used instead.
        if (backend->ReadPixels(*world, *this, rgb) && rgb.size() == size) return rgb;
        Log::Warning(fmt("ReadPixels: the renderer gave no picture for a {0}x{1} target", width_, height_));
    }
    // No renderer: the picture is the clear colour of the camera drawing here (black without one).
    Color clear = Color::Black();
    if (world)
        if (auto* rw = world->FindSystem<RenderWorld>())
            for (Camera* cam : rw->cameras())
                if (cam->targetTexture.get() == this) {
                    // cameras() is sorted by depth, so among several drawing here the lowest, the
                    // first to draw, gives the colour.
                    clear = cam->backgroundColor;
                    break;
                }
    // A failed backend call may have left rgb at another size, so it is set again and every byte
    // is overwritten below.
    rgb.resize(size);
    uint8_t c[3] = {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b)};
    for (size_t i = 0; i < size; ++i) rgb[i] = c[i % 3];
    return rgb;
}

}  // namespace lumette
