#pragma once
// An orthographic camera that keeps a set of targets in view: it stands at the middle of their box and
// widens or narrows its view smoothly as they spread or gather (the aimed cannon's sight frames the
// wheel's tiles and the sight's mark).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace lumette {

// The targets' box in the frame the camera stands in: `min` its lower left corner.
struct FramingBox {
    Vec2 min{0, 0};
    Vec2 size{0, 0};
};

// The box round `points` (x and y), padded by `padding` on every side.
FramingBox FrameTargets(const std::vector<Vec2>& points, float padding);
// The orthographic size the box asks for: half its width over the aspect when the viewport point of its
// corner (x + width, y) lies right of or on the diagonal (x ≥ y), else half its height.
float FramingWantedSize(const FramingBox& box, float aspect, const Vec2& cornerViewport);
// One frame's zoom: from `current` towards `wanted` by clamp(seconds × zoomSpeed, 0, 1), never below
// `minimum`.
float FramingZoomStep(float current, float wanted, float seconds, float zoomSpeed, float minimum);

class TrackTargets : public Component {
    LUMETTE_COMPONENT(TrackTargets)
public:
    static constexpr float kCameraBack = -10;  // where the camera stands before the targets' plane

    std::vector<Ref<Transform>> targets;
    float boundingBoxPadding = 2;
    float minimumOrthographicSize = 8;
    float zoomSpeed = 20;

    template <class V>
    void Fields(V& v) {
        v("targets", targets);
        v("boundingBoxPadding", boundingBoxPadding);
        v("minimumOrthographicSize", minimumOrthographicSize);
        v("zoomSpeed", zoomSpeed);
    }

    void Awake() override;
    void OnEnable() override;
    // After the targets have moved this frame. Positions are read in the frame of the camera's parent
    // (the world when it has none), so a sight on a bending track frames what stands before it.
    void LateUpdate() override;
    // Moves and zooms the camera for `seconds` of framing at once.
    void Frame(float seconds);

private:
    Camera* camera_ = nullptr;
    bool noted_ = false;  // framing counted once each time the camera comes on
};

}  // namespace lumette
