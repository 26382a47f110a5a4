#pragma once
// Where a picture of one shape goes in a window of another: as large as fits, its shape kept, centred,
// the rest of the window left for black bars (a recorded play shown in a window of another shape).
#include <algorithm>
#include <cmath>

namespace lumette::desktop {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelBox&) const = default;
};

inline PixelBox Letterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
    const double scale = std::min(static_cast<double>(windowWidth) / pictureWidth,
                                  static_cast<double>(windowHeight) / pictureHeight);
    // Rounded, never past the window: the side that fills it is the window's own.
    const int w = std::clamp(static_cast<int>(std::lround(pictureWidth * scale)), 1, windowWidth);
    const int h = std::clamp(static_cast<int>(std::lround(pictureHeight * scale)), 1, windowHeight);
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

// The size the game draws its picture at: the window's own, unless the game keeps a screen of its own
// (a recording plays on the screen it was made on), which is then drawn at that size and letterboxed. A
// screenshot takes the same size, so a picture of a replay is the play as recorded, not stretched.
inline PixelBox GamePictureSize(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                                bool screenFromWindow) {
    if (screenFromWindow || screenWidth <= 0 || screenHeight <= 0) return {0, 0, windowWidth, windowHeight};
    return {0, 0, screenWidth, screenHeight};
}

}  // namespace lumette::desktop
