#pragma once
// The make-up station's arithmetic as plain functions: where a ray meets her face and which point of the
// face's picture it is, the brush stamp's pixels, the track-pad cursor, and when the face is done.
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace lumette::makeup {

// Done once this share of the face's detectors has been touched.
inline constexpr float kDoneShare = 0.8f;
inline bool TaskDone(float progress) {
    return progress >= kDoneShare;
}

struct FaceHit {
    Vec3 point{0};  // in the world
    Vec2 uv{0};     // on the face's picture: u round from the face's right side, v from the chin up
    float distance = 0;
};

// The face is a sphere of localRadius about its object's origin (scaled by its object: an ellipsoid in
// the world). Its picture wraps as the sphere's: u = angle about y from +x towards +z, v = latitude.
std::optional<FaceHit> HitFace(const Ray& ray, const Mat4& localToWorld, float localRadius,
                               float maxDistance);
// The face's point, in its object's space, that shows the picture at uv.
Vec3 FacePoint(Vec2 uv, float localRadius);
// The pixels a stamp covers on a width × height picture (rows from the bottom up): brush × 2 ÷ size
// across, centred on the picture's point at uv (clamped to the picture).
Rect StampRect(Vec2 uv, int width, int height, Vec2 brush, float brushSize);
// An area to paint is the oval inside a uv rectangle (x, y, width, height): lips, an eyelid.
// Points spread over the areas: a grid of columns × rows in each rectangle, those inside its oval.
std::vector<Vec2> DetectorSpots(const std::vector<Vec4>& regions, int columns, int rows);
// Whether a picture point lies in one of the areas.
bool InRegions(const std::vector<Vec4>& regions, Vec2 uv);
// The cursor follows the finger's movement like a track pad (not to the finger), kept to the bounds.
Vec2 MoveCursor(Vec2 cursor, Vec2 previousTouch, Vec2 touch, float sensitivity, const Rect& bounds);

}  // namespace lumette::makeup
