#pragma once
// Pixel images on the CPU (photos, paint masks) and render targets that cameras draw into.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace lumette {

enum class TextureFormat { RGB24, RGBA32 };

class Texture {
public:
    virtual ~Texture() = default;
    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    // Changes whenever the pixels change, so the renderer knows to upload again.
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    static constexpr int kMaxSize = 8192;

protected:
    Texture(int width, int height);
    void Touch() { ++version_; }
    int width_;
    int height_;

private:
    uint64_t version_ = 1;
    uint64_t id_;
};

class RenderTexture;

// Rows run from the bottom row up, as in photo files and GL read-backs.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }

    Color GetPixel(int x, int y) const;  // outside the image: the nearest edge pixel
    void SetPixel(int x, int y, const Color& c);
    void Fill(const Color& c);
    // Draws src scaled into the pixel rectangle dst, blended by src's alpha (paint strokes, stamps).
    void DrawTexture(const Rect& dst, const Texture2D& src, const Color& tint = Color::White());
    void CopyFrom(const Texture2D& src);  // scaled to this size

    const std::vector<uint8_t>& GetRawTextureData() const { return pixels_; }
    // Takes raw pixels of exactly width × height × bytesPerPixel bytes; false (unchanged) otherwise.
    bool LoadRawTextureData(const std::vector<uint8_t>& bytes);
    // Reads a render target's picture; false when it cannot, leaving the pixels as they were.
    bool ReadPixels(const RenderTexture& source);
    // Marks the pixels changed for the renderer.
    void Apply() { Touch(); }

private:
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
};

// A target a camera draws into (Camera::targetTexture); its picture is read back with ReadPixels.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    int depthBits() const { return depthBits_; }
    // The renderer frees its side of the target; the object stays usable and is re-made on use.
    void Release() {
        Touch();
        drawn_ = false;
    }
    // Whether a camera has drawn into it since it was made: a picture showing it draws nothing before
    // then (its pixels would be undefined, black on most drivers). The renderer marks it.
    bool drawn() const { return drawn_; }
    void MarkDrawn() { drawn_ = true; }
    // Width × height × 3 bytes, rows from the bottom: drawn by the platform's renderer, or, with none,
    // the clear colour of the camera that draws into this target.
    std::vector<uint8_t> ReadPixels() const;

private:
    int depthBits_;
    bool drawn_ = false;
};

}  // namespace lumette
