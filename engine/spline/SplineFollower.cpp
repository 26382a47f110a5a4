/*
 * Places an object on a spline: the setters and the per-frame update all end in Apply, which
 * samples the spline at percent and writes the transform from that sample.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(SplineFollower);

void SplineFollower::SetSpline(Spline* newSpline, double atPercent) {
    spline = Ref<Spline>(newSpline);
    SetPercent(atPercent);
}

void SplineFollower::SetPercent(double value) {
    // std::clamp would let NaN through, since every comparison with it is false, so NaN becomes 0
    // first.
    percent = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    Apply();
}

void SplineFollower::SetLateralOffset(float value) {
    lateralOffset = value;
    Apply();
}

void SplineFollower::Apply() {
    Spline* s = spline.get();
    if (!s) return;
    result_ = s->Evaluate(percent);
    // Takes back the percent the sample reports, so the next Travel starts from there.
    percent = result_.percent;
    transform().SetPosition(result_.position + result_.right * lateralOffset);
    if (applyRotation) transform().SetRotation(result_.rotation);
}

void SplineFollower::Update() {
    Spline* s = spline.get();
    if (!s) return;
    if (followSpeed != 0) percent = s->Travel(percent, followSpeed * Time::deltaTime());
    Apply();
}

}  // namespace lumette
