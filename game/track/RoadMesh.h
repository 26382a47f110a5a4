#pragma once
// The road's geometry, built from poses sampled along the track: a flat surface, rounded curbs in
// alternating blocks of two colours, dashed lane marks, a skirt that hides the road's underside and a
// chequered finish band (light squares with the marks, dark ones apart).
// Each part is its own sub-mesh; PaintRoad folds them into two draws.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/track/TrackPath.h"

namespace lumette {

enum class RoadPart : int { surface = 0, curb = 1, curbAlternate = 2, marks = 3, checker = 4 };
constexpr int kRoadPartCount = 5;

struct RoadStyle {
    float halfWidth = 1.75f;  // the running surface, from the centre to the curb
    float curbWidth = 0.32f;
    float curbHeight = 0.14f;
    int curbSegments = 6;     // facets across the curb's rounded top
    float curbBlock = 1.5f;   // length of one colour block of the curb
    float skirtDepth = 0.4f;  // how far the curb's outer face reaches down to the ground
    float markWidth = 0.09f;
    float markHeight = 0.012f;  // above the surface, clear of depth fighting from the runner camera
    float dashLength = 1.3f;
    float dashGap = 1.1f;
    std::vector<float> markOffsets{0.0f};  // lateral positions of the dashed lines
    float checkerAt = -1;  // distance of a chequered finish band across the road; negative: none
    float checkerCell = 0.35f;
    int checkerRows = 2;  // the band runs back from checkerAt
};

// Distances along the track from `from` to `to` in steps of at most `step` (both ends included).
std::vector<float> SampleDistances(float from, float to, float step);

// Poses are in the space the mesh is wanted in; fewer than two give an empty mesh.
std::shared_ptr<Mesh> BuildRoadMesh(const std::vector<TrackPose>& poses, const RoadStyle& style);

// The road drawn in two draws instead of one per part: the flat parts (surface, marks, chequer) make the
// first sub-mesh and the shining curbs the second, and each vertex takes its part's colour from a palette
// picture of one pixel per part (its uv at the pixel's centre). The triangles keep their order.
struct PaintedRoad {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture2D> palette;
};
enum class RoadPaintGroup : int { flat = 0, curbs = 1 };
PaintedRoad PaintRoad(const Mesh& parts, const std::array<Color, kRoadPartCount>& colors);

}  // namespace lumette
