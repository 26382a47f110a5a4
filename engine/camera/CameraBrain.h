#pragma once
// Drives the real camera from the rig: shows the live virtual camera and, when another one goes live,
// blends position, rotation and lens from the old view to the new over defaultBlend seconds (0 cuts).
// A blend interrupted by a further switch starts from wherever the view was. The result is written to
// this object's transform and kept in pose() for the renderer.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"

namespace lumette {

class VirtualCamera;

enum class BlendCurve { easeInOut, linear };

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::BlendCurve,
                   {{lumette::BlendCurve::easeInOut, "easeInOut"}, {lumette::BlendCurve::linear, "linear"}});

namespace lumette {

class CameraBrain : public Component {
    LUMETTE_COMPONENT(CameraBrain)
public:
    float defaultBlend = 1;  // seconds; 0 switches with a cut
    BlendCurve blendCurve = BlendCurve::easeInOut;
    bool ignoreTimeScale = false;

    template <class V>
    void Fields(V& v) {
        v("defaultBlend", defaultBlend);
        v("blendCurve", blendCurve);
        v("ignoreTimeScale", ignoreTimeScale);
    }

    // The live virtual camera, or none when no virtual camera is enabled.
    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }
    // 0 at the start of a blend, 1 when done (1 when not blending); before easing.
    float blendProgress() const;
    const CameraPose& pose() const { return pose_; }

    Callback<VirtualCamera*, VirtualCamera*> liveCameraChanged;  // (new, previous)

    // One step of the rig: pick the live camera, advance the blend and place the camera.
    void Tick(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPose OwnPose() const;
    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_;  // the previous live camera while it can still be followed
    CameraPose fromPose_;      // the frozen start of the blend when it cannot
    bool hasPose_ = false;
    float blendDuration_ = 0;
    float blendElapsed_ = 0;
    CameraPose pose_;
};

}  // namespace lumette
