#pragma once
// Where a camera is and what it sees: the value virtual cameras produce and the brain blends.
#include "engine/core/Math.h"

namespace lumette {

struct CameraPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees

    // t in [0, 1]: position and lens linearly, rotation along the shorter arc.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace lumette
