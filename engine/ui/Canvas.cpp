/*
 * Turns a screen size into the canvas's scale factor, on which its size and point conversions
 * rest, and keeps the canvas listed with the event system while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventSystem.h"

namespace lumette {

float Canvas::ScaleFactor(Vec2 screen) const {
    if (scaleMode == CanvasScaleMode::constantPixelSize || renderMode == CanvasRenderMode::worldSpace)
        return scaleFactor > 1e-4f ? scaleFactor : 1.0f;
    // Guards the divisions and logarithms below, which need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // A blend in log space, so a screen twice as wide and half as tall keeps the same scale at 0.5.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    // With a 1080 × 1920 reference and a 2160 × 1920 screen, w is 1 and h is 0; a match of 0.5
    // gives 2^0.5, about 1.41.
    return std::exp2(math::Lerp(w, h, math::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() {
    world().System<UIEventSystem>().Add(this);
}
void Canvas::OnDisable() {
    world().System<UIEventSystem>().Remove(this);
}

Vec3 WorldToCanvasPoint(const Camera& camera, const Vec3& world, const Canvas& canvas, Vec2 screenSize) {
    Vec3 s = camera.WorldToScreenPoint(world);
    return Vec3(canvas.ScreenToCanvas(Vec2(s), screenSize), s.z);
}

LUMETTE_REGISTER_COMPONENT(Canvas);

}  // namespace lumette
