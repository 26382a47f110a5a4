#pragma once
// The world around a level's track, built when the level loads: the road along the track's spline,
// the ground, candy props and clouds beside it, and the level's sky. Every track gets it from this one
// component, so a new or regenerated level never runs on a void.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/track/RoadMesh.h"
#include "game/track/SceneryLayout.h"

namespace lumette {

class Spline;

class TrackScenery : public Component {
    LUMETTE_COMPONENT(TrackScenery)
public:
    Ref<Spline> spline;               // none: the track runs straight along this object's forward
    Ref<Transform> finish;            // the stage past it is kept clear of props
    bool road_ends_at_finish = true;  // the stage past the finish line takes over from the road
    // A ride station on the way pushes the finish this much further along before she gets there: the
    // road, its checker line and the clearing are laid for where the finish will stand.
    float finish_moved_by = 0;
    float finish_overrun = 0.2f;  // road past the finish line, tucked under the stage's edge
    float before_start = 14;      // road behind the start, under the camera
    float length = 0;             // road length for a straight track (0: up to the finish and on)
    float past_end = 20;          // road beyond the spline's end
    float finish_clearing = 8;
    int seed = 1;

    Color road_color{1.0f, 0.84f, 0.9f, 1};
    Color curb_color = Color::White();
    Color curb_alternate_color{1.0f, 0.45f, 0.68f, 1};
    Color mark_color = Color::White();
    Color checker_color{0.36f, 0.16f, 0.52f, 1};
    Color ground_color{0.72f, 0.93f, 0.8f, 1};
    Color trunk_color{0.98f, 0.93f, 0.88f, 1};
    Color cloud_color = Color::White();
    std::vector<Color> prop_colors;  // canopies, lollipops and bushes; a candy palette when empty

    bool apply_sky = true;
    Color sky_top{0.45f, 0.74f, 1.0f, 1};
    Color sky_horizon{1.0f, 0.88f, 0.95f, 1};
    float fog_start = 45;
    float fog_end = 150;

    template <class V>
    void Fields(V& v) {
        v("spline", spline);
        v("finish", finish);
        v("road_ends_at_finish", road_ends_at_finish);
        v("finish_moved_by", finish_moved_by);
        v("finish_overrun", finish_overrun);
        v("before_start", before_start);
        v("length", length);
        v("past_end", past_end);
        v("finish_clearing", finish_clearing);
        v("seed", seed);
        v("road_color", road_color);
        v("curb_color", curb_color);
        v("curb_alternate_color", curb_alternate_color);
        v("mark_color", mark_color);
        v("checker_color", checker_color);
        v("ground_color", ground_color);
        v("trunk_color", trunk_color);
        v("cloud_color", cloud_color);
        v("prop_colors", prop_colors);
        v("apply_sky", apply_sky);
        v("sky_top", sky_top);
        v("sky_horizon", sky_horizon);
        v("fog_start", fog_start);
        v("fog_end", fog_end);
    }

    void Start() override;  // after the layout has placed the finish

    // The track's centre line the scenery stands along, in world space.
    const std::vector<TrackPose>& centreLine() const { return centre_; }
    // The road's own centre line (shifted to cover the bot's lane too in a two-runner level) and
    // the style it was built with.
    const std::vector<TrackPose>& roadLine() const { return roadLine_; }
    const RoadStyle& builtRoad() const { return built_road_; }
    const std::vector<SceneryProp>& props() const { return props_; }

    RoadStyle road;  // for one lane; a two-runner level widens it over the bot's lane
    SceneryStyle scenery;

private:
    void Build();
    void BuildProp(const SceneryProp& prop, GameObject* parent);
    static constexpr float kPaintRim = 0.3f;  // props and curbs catch the light at their edges
    // One shared material per colour: the renderer batches by mesh, so colours cost no draws.
    std::shared_ptr<Material> Paint(const Color& color, float rim = kPaintRim);
    GameObject* Part(GameObject* parent, const char* name, PrimitiveKind kind, const Vec3& position,
                     const Vec3& scale, const Color& color, const Vec3& euler = Vec3(0));

    std::vector<TrackPose> centre_;
    std::vector<SceneryProp> props_;
    struct PaintEntry {
        Color color;
        float rim;
        std::shared_ptr<Material> material;
    };
    std::vector<PaintEntry> paints_;
    std::vector<TrackPose> roadLine_;
    RoadStyle built_road_;
    bool built_ = false;
};

}  // namespace lumette
