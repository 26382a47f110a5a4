/*
 * Scatters ground props in rows along both sides of the road, then clouds above it, all from one
 * seeded generator. Distances along the poses are summed first, and each row looks up a pose near
 * its distance and steps sideways from it. Ground props are kept only if they clear the road and
 * the clearings; clouds are not tested. The order of the random draws is part of the result:
 * adding or removing one changes everything placed after it.
 */
#include "game/track/SceneryLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace lumette {

namespace {

float GroundDistanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping t keeps the nearest point on the segment; one without length counts as the point a.
    const float t = len2 > 1e-8f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

Vec2 Ground(const Vec3& v) {
    return Vec2(v.x, v.z);
}

PropKind PickGroundKind(Random& rng) {
    // Trees make the skyline; lollipops and bushes fill the gaps near the road.
    const float r = rng.Value();
    // The limits are cumulative: 0.5 passes the first, falls under 0.58 and gives a cone tree.
    if (r < 0.36f) return PropKind::candyTree;
    if (r < 0.58f) return PropKind::coneTree;
    if (r < 0.76f) return PropKind::lollipop;
    return PropKind::bush;
}

}  // namespace

float GroundDistanceToPath(const std::vector<TrackPose>& poses, const Vec3& point) {
    if (poses.empty()) return std::numeric_limits<float>::max();
    if (poses.size() == 1) return glm::length(Ground(point) - Ground(poses[0].position));
    float best = std::numeric_limits<float>::max();
    for (size_t k = 0; k + 1 < poses.size(); ++k)
        best = std::min(best, GroundDistanceToSegment(Ground(point), Ground(poses[k].position),
                                                      Ground(poses[k + 1].position)));
    return best;
}

std::vector<SceneryProp> LayoutScenery(const std::vector<TrackPose>& poses, const SceneryStyle& style,
                                       const std::vector<Clearing>& clearings) {
    std::vector<SceneryProp> out;
    // A spacing of zero or less would keep the row loop from ending. This also leaves out the
    // clouds.
    if (poses.size() < 2 || style.spacing <= 0) return out;
    Random rng(style.seed);
    std::vector<float> along(poses.size(), 0);
    for (size_t k = 1; k < poses.size(); ++k)
        along[k] = along[k - 1] + glm::length(poses[k].position - poses[k - 1].position);
    auto poseAt = [&](float s) -> const TrackPose& {
        // Takes the first pose at or past s, without blending. A jittered s below zero gives the
        // first pose, one past the end the last.
        size_t k = static_cast<size_t>(std::lower_bound(along.begin(), along.end(), s) - along.begin());
        return poses[std::min(k, poses.size() - 1)];
    };
    auto clear = [&](const Vec3& p, float margin) {
        for (const Clearing& c : clearings)
            if (glm::length(Ground(p) - Ground(c.center)) < c.radius + margin) return false;
        // Larger props stand farther off: at scale 1 the margin is 0.6, so with a clearance of 3
        // the foot must be 3.3 from the centre line. This also catches bends, where a sideways
        // step can land near another stretch of road.
        return GroundDistanceToPath(poses, p) >= style.clearance + margin * 0.5f;
    };
    const int colors = std::max(1, style.colorCount);
    const float reach = std::max(style.reach, style.clearance + 0.5f);

    for (float s = 0; s <= along.back(); s += style.spacing) {
        for (float side : {-1.0f, 1.0f}) {
            if (!rng.Chance(0.8f)) continue;
            const TrackPose& pose = poseAt(s + rng.Range(-0.6f, 0.6f));
            SceneryProp prop;
            prop.kind = PickGroundKind(rng);
            // Closer rows are denser: the square pulls most props toward the road.
            const float t = rng.Value();
            // With the default style, t = 0.5 gives 3 + 0.4 + 12 * 0.25 = 6.4, well short of the
            // middle of the strip.
            const float lateral = style.clearance + 0.4f + (reach - style.clearance) * t * t;
            prop.position = pose.position + pose.right * (side * lateral);
            prop.position.y = pose.position.y + style.groundHeight;
            prop.yaw = rng.Range(0.0f, 360.0f);
            if (prop.kind == PropKind::lollipop)
                prop.yaw =
                    glm::degrees(std::atan2(pose.forward.x, pose.forward.z)) + rng.Range(-15.0f, 15.0f);
            prop.scale = rng.Range(0.8f, 1.3f) * (prop.kind == PropKind::bush ? 0.8f : 1.0f);
            prop.color = rng.Range(0, colors);
            // Tested after all of the prop's draws, so a rejected prop does not shift those that
            // follow.
            if (clear(prop.position, 0.6f * prop.scale)) out.push_back(prop);
        }
    }
    // Clouds go on for 40 past the road's end, pushed forward from the last pose: on a road of
    // 100, the one at 114 stands 14 beyond it.
    for (float s = style.cloudSpacing * 0.5f; style.cloudSpacing > 0 && s <= along.back() + 40;
         s += style.cloudSpacing) {
        const TrackPose& pose = poseAt(s);
        const float side = rng.Chance(0.5f) ? -1.0f : 1.0f;
        SceneryProp cloud;
        cloud.kind = PropKind::cloud;
        cloud.position = pose.position + pose.forward * std::max(0.0f, s - along.back()) +
                         pose.right * (side * rng.Range(7.0f, 22.0f));
        cloud.position.y = pose.position.y + rng.Range(8.0f, 14.0f);
        cloud.yaw = rng.Range(-20.0f, 20.0f);
        cloud.scale = rng.Range(1.2f, 2.2f);
        out.push_back(cloud);
    }
    return out;
}

}  // namespace lumette
