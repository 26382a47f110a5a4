/*
 * Turns a page's CSS size into whole canvas pixels, shrinking both sides alike when the area
 * passes a cap.
 */
#include "platform/web/CanvasSize.h"

#include <algorithm>
#include <cmath>

namespace lumette::web {

namespace {
double Usable(double v, double fallback) {
    return std::isfinite(v) && v > 0 ? v : fallback;
}
}  // namespace

PixelSize CanvasPixels(double cssWidth, double cssHeight, double devicePixelRatio, double maxPixels) {
    double ratio = Usable(devicePixelRatio, 1);
    double w = Usable(cssWidth, 1) * ratio;
    double h = Usable(cssHeight, 1) * ratio;
    double cap = Usable(maxPixels, kMaxCanvasPixels);
    if (w * h > cap) {
        // Area goes with the square of the scale, hence the root: 4000 × 2000 under a cap of
        // 2,000,000 gives 0.5, so 2000 × 1000.
        double scale = std::sqrt(cap / (w * h));
        w *= scale;
        h *= scale;
    }
    // Bounded so that a wild page size can never overflow the int.
    auto pixels = [](double v) { return static_cast<int>(std::clamp(std::floor(v), 1.0, 16384.0)); };
    return {pixels(w), pixels(h)};
}

}  // namespace lumette::web
