#pragma once
// Reading back what was drawn: screenshots, photos and render tests.
#include <string>

#include "render/SpriteSheet.h"

namespace lumette::render {

// The bound framebuffer's pixels, rows top to bottom.
RgbaImage ReadFramebuffer(int width, int height);
// Writes a PNG; false (and logged) when the file cannot be written.
bool WritePng(const std::string& path, const RgbaImage& image);
// Reads a PNG as RGBA8, rows top to bottom; false when the file is missing or not a picture.
bool ReadPng(const std::string& path, RgbaImage& image);

}  // namespace lumette::render
