/*
 * Decodes UTF-8 and bakes a TrueType font into one square texture of signed distance fields.
 * LoadFromMemory measures the font, renders a fixed set of characters, packs them and fills the
 * glyph table that Find looks up; Kerning goes back to the font data kept from that load. Metrics
 * and glyph boxes are in ems, while u and v are fractions of the atlas.
 */
#include "render/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/core/FileRead.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::render {

namespace {
const stbtt_fontinfo* Info(const std::vector<uint8_t>& bytes) {
    return reinterpret_cast<const stbtt_fontinfo*>(bytes.data());
}
}  // namespace

// i must be inside the text and moves past what was read. For E2 82 AC the lead byte leaves 2,
// then (2 << 6) | 2 = 130 and (130 << 6) | 0x2C = 8364, the euro sign U+20AC.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(i + static_cast<size_t>(k));
        if ((n & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a plain letter after a broken sequence is still
            // read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool FontAtlas::Load(const std::string& path, int bakePixels) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error(fmt("Font {0} cannot be read", path));
        return false;
    }
    return LoadFromMemory(std::vector<uint8_t>(bytes->begin(), bytes->end()), path, bakePixels);
}

bool FontAtlas::LoadFromMemory(std::vector<uint8_t> ttf, const std::string& name, int bakePixels) {
    // stb keeps a pointer into the font bytes, so they are moved into the member before the init
    // and must stay there as long as info is used.
    ttf_ = std::move(ttf);
    fontInfo_.assign(sizeof(stbtt_fontinfo), 0);
    auto* info = reinterpret_cast<stbtt_fontinfo*>(fontInfo_.data());
    if (ttf_.empty() || !stbtt_InitFont(info, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0))) {
        Log::Error(fmt("Font {0} is not a TrueType font", name));
        glyphs_.clear();
        return false;
    }
    const float px = static_cast<float>(bakePixels);
    scale_ = stbtt_ScaleForMappingEmToPixels(info, 1.0f);
    float pixelScale = scale_ * px;
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &asc, &desc, &gap);
    ascent_ = static_cast<float>(asc) * scale_;
    descent_ = static_cast<float>(-desc) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;

    // At 48 pixels the padding is 6 and distScale 21.33: a texel is 128 on the outline and reaches
    // 0 six pixels outside, and spreadEm_ is 0.125. bakePixels must be at least 8, or the padding
    // is 0 and distScale infinite.
    const int padding = bakePixels / 8;
    const unsigned char onEdge = 128;
    const float distScale = 128.0f / static_cast<float>(padding);
    spreadEm_ = static_cast<float>(padding) / px;

    std::vector<uint32_t> codepoints;
    for (uint32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) codepoints.push_back(c);
    for (uint32_t c : {0x2022u, 0x2026u, 0x20ACu, 0x2019u, 0x201Cu, 0x201Du}) codepoints.push_back(c);
    // cmake/Graphics.cmake trims the shipped font to these same characters.

    struct Baked {
        uint32_t cp;
        int glyph, w, h, xoff, yoff, advance;
        unsigned char* bitmap;
    };
    std::vector<Baked> baked;
    for (uint32_t cp : codepoints) {
        int glyph = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
        // Glyph 0 means the font lacks the character; it is left out and Find falls back to '?'.
        // The space stays for its advance.
        if (glyph == 0 && cp != ' ') continue;
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(info, glyph, &adv, &lsb);
        // The zero sizes matter: for a glyph without an outline, such as the space, stb returns
        // null and leaves them alone.
        Baked b{cp, glyph, 0, 0, 0, 0, adv, nullptr};
        b.bitmap = stbtt_GetGlyphSDF(info, pixelScale, glyph, padding, onEdge, distScale, &b.w, &b.h, &b.xoff,
                                     &b.yoff);
        baked.push_back(b);
    }

    // Shelf packing into a square power-of-two atlas.
    width_ = 512;
    // Fills shelves left to right with a one-pixel gap. At size 512, a 20-wide glyph at x = 500
    // would need 521, so it starts a new shelf below the tallest glyph of the current one. False
    // means too tall, and the size is doubled.
    auto pack = [&](int size, std::vector<std::pair<int, int>>& spots) {
        int x = 1, y = 1, shelf = 0;
        spots.clear();
        for (const auto& b : baked) {
            if (x + b.w + 1 > size) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            spots.emplace_back(x, y);
            x += b.w + 1;
            shelf = std::max(shelf, b.h);
        }
        return y + shelf + 1 <= size;
    };
    std::vector<std::pair<int, int>> spots;
    while (!pack(width_, spots)) width_ *= 2;
    height_ = width_;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    glyphs_.clear();
    const float inv = 1.0f / static_cast<float>(width_);
    for (size_t k = 0; k < baked.size(); ++k) {
        const Baked& b = baked[k];
        auto [x, y] = spots[k];
        for (int row = 0; row < b.h; ++row)
            std::memcpy(
                &pixels_[static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)],
                b.bitmap + row * b.w, static_cast<size_t>(b.w));
        if (b.bitmap) stbtt_FreeSDF(b.bitmap, nullptr);
        FontGlyph g;
        g.glyphIndex = b.glyph;
        g.advance = static_cast<float>(b.advance) * scale_;
        g.u0 = static_cast<float>(x) * inv;
        g.v0 = static_cast<float>(y) * inv;
        g.u1 = static_cast<float>(x + b.w) * inv;
        g.v1 = static_cast<float>(y + b.h) * inv;
        g.x = static_cast<float>(b.xoff) / px;
        g.y = static_cast<float>(b.yoff) / px;
        g.w = static_cast<float>(b.w) / px;
        g.h = static_cast<float>(b.h) / px;
        glyphs_[b.cp] = g;
    }
    return true;
}

// Null only if '?' is missing too; the pointer is good until the next load clears the table.
const FontGlyph* FontAtlas::Find(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find('?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Both glyphs must come from this atlas, since their indices belong to its font; the result is 0
// before a load.
float FontAtlas::Kerning(const FontGlyph& left, const FontGlyph& right) const {
    if (fontInfo_.empty()) return 0;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(Info(fontInfo_), left.glyphIndex, right.glyphIndex)) *
           scale_;
}

}  // namespace lumette::render
