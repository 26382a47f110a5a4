#pragma once
// Where the props beside the road stand: candy trees, cone trees, lollipops and bushes on the ground
// on both sides, clouds high above. The layout is fixed by a seed, so a level always looks the same, and
// no prop ever stands on the road or in a clearing (the finish stage).
#include <cstdint>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/track/TrackPath.h"

namespace lumette {

enum class PropKind : int { candyTree = 0, coneTree = 1, lollipop = 2, bush = 3, cloud = 4 };
constexpr int kPropKindCount = 5;

struct SceneryProp {
    PropKind kind = PropKind::candyTree;
    Vec3 position{0};  // the foot of the prop (a cloud's centre)
    float yaw = 0;     // degrees; a lollipop faces along the road
    float scale = 1;
    int color = 0;  // index into the scenery's colour list
};

struct Clearing {
    Vec3 center{0};
    float radius = 0;
};

struct SceneryStyle {
    float clearance = 3.0f;  // from the road's centre line to the nearest trunk
    float reach = 15.0f;     // the farthest ground prop from the centre line
    float spacing = 2.6f;    // along the road between rows of props
    float cloudSpacing = 12.0f;
    float groundHeight = -0.4f;
    int colorCount = 6;
    uint64_t seed = 1;
};

// poses: the road's centre line, densely sampled.
std::vector<SceneryProp> LayoutScenery(const std::vector<TrackPose>& poses, const SceneryStyle& style,
                                       const std::vector<Clearing>& clearings = {});

// The smallest distance on the ground (ignoring height) from a point to the sampled centre line.
float GroundDistanceToPath(const std::vector<TrackPose>& poses, const Vec3& point);

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::PropKind, {{lumette::PropKind::candyTree, "candyTree"},
                                       {lumette::PropKind::coneTree, "coneTree"},
                                       {lumette::PropKind::lollipop, "lollipop"},
                                       {lumette::PropKind::bush, "bush"},
                                       {lumette::PropKind::cloud, "cloud"}});
