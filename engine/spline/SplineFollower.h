#pragma once
// Keeps its object on a spline at a percent, moved sideways by a lateral offset along the sample's
// right. Setting the percent moves the object at once; with a follow speed it also travels by itself
// each frame. Detached (no spline), it leaves its object alone.
#include "engine/core/Component.h"
#include "engine/spline/Spline.h"

namespace lumette {

class SplineFollower final : public Component {
    LUMETTE_COMPONENT(SplineFollower)
public:
    Ref<Spline> spline;
    double percent = 0;
    float lateralOffset = 0;
    float followSpeed = 0;  // world units per second along the spline; 0 moves only when set
    bool applyRotation = true;
    template <class V>
    void Fields(V& v) {
        v("spline", spline);
        v("percent", percent);
        v("lateralOffset", lateralOffset);
        v("followSpeed", followSpeed);
        v("applyRotation", applyRotation);
    }

    // Switches to another spline at a percent and moves there.
    void SetSpline(Spline* newSpline, double atPercent);
    void SetPercent(double value);
    void SetLateralOffset(float value);
    void Detach() { spline.reset(); }
    bool attached() const { return static_cast<bool>(spline); }
    // The last sample taken (without the lateral offset).
    const SplineSample& result() const { return result_; }
    // Places the object on the spline now.
    void Apply();

    void Start() override { Apply(); }
    void Update() override;

private:
    SplineSample result_;
};

}  // namespace lumette
