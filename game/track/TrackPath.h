#pragma once
// Where a distance along the level's track lies: on the track's spline when it has one, else straight
// along the layout's forward. Past the spline's end the track runs straight on along its last direction,
// so elements laid beyond it and runners finishing never pile up at one point.
#include "engine/core/Math.h"

namespace lumette {

class Spline;
class Transform;

struct TrackPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 forward{0, 0, 1};
    // A point beside the track at this distance: sideways along right, up along the pose's up.
    Vec3 Offset(float x, float y = 0) const { return position + right * x + rotation * Vec3(0, y, 0); }
};

class TrackPath {
public:
    TrackPath() = default;
    TrackPath(const Spline* spline, const Transform* origin) : spline_(spline), origin_(origin) {}
    bool onSpline() const { return spline_ != nullptr; }
    // The spline's length, or 0 for a straight track (which has no end of its own).
    float SplineLength() const;
    TrackPose PoseAt(float distance) const;

private:
    const Spline* spline_ = nullptr;
    const Transform* origin_ = nullptr;  // the straight track starts here and runs along its forward
};

}  // namespace lumette
