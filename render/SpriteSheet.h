#pragma once
// The game's icon sheet, drawn in code at start-up: the numbers are the ones the game's texts use in
// <sprite=N> (0 coin, 1 divide, 3 heart, 4 video, 5 key) and the rest the UI needs.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lumette::render {

enum class SpriteIcon : int {
    coin = 0,
    divide = 1,
    star = 2,
    heart = 3,
    video = 4,
    key = 5,
    lock = 6,
    gem = 7,
    check = 8,
    cross = 9,
    crown = 10,
    gift = 11,
    plus = 12,
    circle = 13,        // a plain white disc, for round images
    roundedPanel = 14,  // a white rounded square, sliced for panels and buttons
    arrow = 15,
};
constexpr int kSpriteCount = 16;
constexpr int kSpriteColumns = 4;

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, RGBA8, straight alpha
    Color At(int x, int y) const;
};

// Draws the whole sheet; cellPixels is the side of one icon's square cell.
RgbaImage DrawSpriteSheet(int cellPixels = 128);

// Where icon index sits in the sheet, in texture coordinates (v down); false for an unknown index.
bool SpriteCellUv(int index, Vec2& uvMin, Vec2& uvMax);

// An icon number by its name ("coin", "heart", ...), or -1.
int SpriteIndexByName(std::string_view name);

}  // namespace lumette::render
