#pragma once
// The canvas's drawing-buffer size for its size on the page: sharp on high-density screens (CSS pixels ×
// device pixel ratio), but never more pixels than a phone's GPU fills at 60 frames a second.
namespace lumette::web {

struct PixelSize {
    int width = 1;
    int height = 1;
};

// About a 1080 × 1920 portrait screen; bigger buffers are scaled down keeping the aspect ratio.
inline constexpr double kMaxCanvasPixels = 1080.0 * 1920.0;

// A ratio that is not a positive number counts as 1; the result is at least 1 × 1.
PixelSize CanvasPixels(double cssWidth, double cssHeight, double devicePixelRatio,
                       double maxPixels = kMaxCanvasPixels);

}  // namespace lumette::web
