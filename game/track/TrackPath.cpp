/*
 * Turns a distance along the track into a pose, sampled from a spline of two or more points, else
 * laid straight from the origin's transform, or along world z with neither.
 */
#include "game/track/TrackPath.h"

#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

namespace lumette {

float TrackPath::SplineLength() const {
    return spline_ ? static_cast<float>(spline_->CalculateLength()) : 0.f;
}

TrackPose TrackPath::PoseAt(float distance) const {
    TrackPose p;
    if (spline_ && spline_->PointCount() > 1) {
        double length = spline_->CalculateLength();
        SplineSample s = spline_->Evaluate(length > 0 ? distance / length : 0);
        p.position = s.position;
        p.rotation = s.rotation;
        p.right = s.right;
        p.forward = s.forward;
        float beyond = static_cast<float>(distance - length);
        // On a spline 100 long, distance 105 adds 5 along the sampled forward, and -3 steps back
        // 3.
        if (beyond > 0) p.position += p.forward * beyond;
        if (distance < 0) p.position += p.forward * distance;
        return p;
    }
    if (origin_) {
        p.rotation = origin_->rotation();
        p.right = origin_->right();
        p.forward = origin_->forward();
        p.position = origin_->position() + p.forward * distance;
    } else {
        p.position = Vec3(0, 0, distance);
    }
    return p;
}

}  // namespace lumette
