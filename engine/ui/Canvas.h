#pragma once
// The root of a UI tree. Screen-space canvases cover the screen; their size in canvas units follows the
// reference resolution (portrait 1080 × 1920), scaled to the screen by width, height or a blend of both.
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Camera.h"

namespace lumette {

enum class CanvasRenderMode { screenSpaceOverlay, screenSpaceCamera, worldSpace };
enum class CanvasScaleMode { constantPixelSize, scaleWithScreenSize };
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::CanvasRenderMode,
                   {{lumette::CanvasRenderMode::screenSpaceOverlay, "screenSpaceOverlay"},
                    {lumette::CanvasRenderMode::screenSpaceCamera, "screenSpaceCamera"},
                    {lumette::CanvasRenderMode::worldSpace, "worldSpace"}});
LUMETTE_ENUM_NAMES(lumette::CanvasScaleMode,
                   {{lumette::CanvasScaleMode::constantPixelSize, "constantPixelSize"},
                    {lumette::CanvasScaleMode::scaleWithScreenSize, "scaleWithScreenSize"}});

namespace lumette {

class Canvas final : public Component {
    LUMETTE_COMPONENT(Canvas)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::screenSpaceOverlay;
    Ref<Camera> worldCamera;  // screen-space-camera and world-space canvases
    CanvasScaleMode scaleMode = CanvasScaleMode::scaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;  // 0: scale by width, 1: by height, between: a blend of the two
    float scaleFactor = 1;            // constant pixel size
    int sortingOrder = 0;             // higher canvases draw on top and are hit first

    template <class V>
    void Fields(V& v) {
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("scaleMode", scaleMode);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("scaleFactor", scaleFactor);
        v("sortingOrder", sortingOrder);
    }

    // Screen pixels per canvas unit.
    float ScaleFactor(Vec2 screenSize) const;
    Vec2 CanvasSize(Vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }
    Vec2 ScreenToCanvas(Vec2 screen, Vec2 screenSize) const { return screen / ScaleFactor(screenSize); }
    Vec2 CanvasToScreen(Vec2 point, Vec2 screenSize) const { return point * ScaleFactor(screenSize); }
    bool isRootCanvas() const;
    bool screenSpace() const { return renderMode != CanvasRenderMode::worldSpace; }

    void OnEnable() override;
    void OnDisable() override;
};

// Where a world point appears on this canvas (canvas units) through a camera, for labels that follow
// objects; z is the distance in front of the camera (behind it when negative).
Vec3 WorldToCanvasPoint(const Camera& camera, const Vec3& world, const Canvas& canvas, Vec2 screenSize);

}  // namespace lumette
