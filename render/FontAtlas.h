#pragma once
// A TrueType font baked into a signed-distance atlas with stb_truetype, so one atlas draws every size
// crisply and gives outlines for free. CPU only; the UI renderer uploads the pixels.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumette::render {

struct FontGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas rectangle
    float x = 0, y = 0, w = 0, h = 0;      // quad relative to the pen on the baseline, in em (y down)
    float advance = 0;                     // in em
    int glyphIndex = 0;
};

class FontAtlas {
public:
    // Reads the font file and bakes printable ASCII and Latin-1. False (and logged) if unreadable.
    bool Load(const std::string& path, int bakePixels = 48);
    bool LoadFromMemory(std::vector<uint8_t> ttf, const std::string& name, int bakePixels = 48);
    bool loaded() const { return !glyphs_.empty(); }
    size_t glyphCount() const { return glyphs_.size(); }

    // The glyph for a code point; missing ones fall back to '?'.
    const FontGlyph* Find(uint32_t codepoint) const;
    float Kerning(const FontGlyph& left, const FontGlyph& right) const;  // in em
    float ascent() const { return ascent_; }                             // above the baseline, em (positive)
    float descent() const { return descent_; }                           // below the baseline, em (positive)
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    // Distance field units: how many atlas pixels the 0..1 field spans around an edge, per em.
    float fieldSpreadEm() const { return spreadEm_; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    std::vector<uint8_t> ttf_;
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0, spreadEm_ = 0;
    std::unordered_map<uint32_t, FontGlyph> glyphs_;
    std::vector<uint8_t> fontInfo_;  // stbtt_fontinfo, kept opaque here
    float scale_ = 0;                // font units to em
};

// Decodes one UTF-8 code point at text[i] and advances i; invalid bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

}  // namespace lumette::render
