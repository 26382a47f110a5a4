#pragma once
// A view into the world: projection, clear colour, viewport and an optional render target.
// Cameras look along their transform's forward (+z); screen points are pixels from the lower left.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace lumette {

class RenderTexture;

enum class CameraProjection { perspective, orthographic };
enum class CameraClear { skybox, solidColor, depthOnly, nothing };
}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::CameraProjection, {{lumette::CameraProjection::perspective, "perspective"},
                                               {lumette::CameraProjection::orthographic, "orthographic"}});
LUMETTE_ENUM_NAMES(lumette::CameraClear, {{lumette::CameraClear::skybox, "skybox"},
                                          {lumette::CameraClear::solidColor, "solidColor"},
                                          {lumette::CameraClear::depthOnly, "depthOnly"},
                                          {lumette::CameraClear::nothing, "nothing"}});

namespace lumette {

class Camera final : public Component {
    LUMETTE_COMPONENT(Camera)
public:
    CameraProjection projection = CameraProjection::perspective;
    float fieldOfView = 60;  // vertical, degrees
    float focalLength = 50;  // millimetres; kept for copying between cameras, the picture uses fieldOfView
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float orthographicSize = 5;  // half the view's height in world units
    CameraClear clearFlags = CameraClear::skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Vec4 viewportRect{0, 0, 1, 1};                 // x, y, width, height as fractions of the screen
    float depth = 0;                               // cameras draw in increasing depth; the highest is on top
    int cullingMask = -1;                          // layers drawn: bit n for layer n
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    template <class V>
    void Fields(V& v) {
        v("projection", projection);
        v("fieldOfView", fieldOfView);
        v("focalLength", focalLength);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("orthographicSize", orthographicSize);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("viewportRect", viewportRect);
        v("depth", depth);
        v("cullingMask", cullingMask);
    }

    bool orthographic() const { return projection == CameraProjection::orthographic; }
    void SetOrthographic(bool on) {
        projection = on ? CameraProjection::orthographic : CameraProjection::perspective;
    }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    // The pixels this camera draws to: a part of the screen, or the whole render target.
    Rect pixelRect() const;
    float aspect() const;
    // World to eye space with the eye looking down -z (the usual GL convention).
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // x, y in pixels; z is the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // x, y as 0..1 of the viewport; z as above.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // screen.z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera drawing to the screen.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumette
