/*
 * Moves RGBA pictures between the GL framebuffer, memory and PNG files, with rows top to bottom
 * and four bytes a pixel.
 */
#include "render/Capture.h"

#include <cstring>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "render/gl/Gl.h"

namespace lumette::render {

RgbaImage ReadFramebuffer(int width, int height) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
    // Rows must be tight: at width 3 a row is 12 bytes, and an alignment of 8 would have GL pad it
    // to 16 and write past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    // GL puts the bottom row first; with height 3, output row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
    return image;
}

bool WritePng(const std::string& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        Log::Error(fmt("Screenshot {0} could not be written", path));
        return false;
    }
    return true;
}

}  // namespace lumette::render

namespace lumette::render {

bool ReadPng(const std::string& path, RgbaImage& image) {
    int width = 0, height = 0, channels = 0;
    // The 4 makes stb expand grey or RGB files to RGBA; on failure image is left as it was.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return false;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace lumette::render
