#pragma once
// Lays out the children of one track element: along a curve that follows the track (sideways by
// `layout_curve` over time, optionally swaying every frame) or in a cube grid. Its offset moves
// smoothly when level events ask (`MovePosOffset`, `LowerToGround`).
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

class LayoutDataWidget;

enum class PatternType : int { anim_curve = 0, cube_grid = 2 };

// Where child `index` of a cube grid of width x depth x height stands (spacing `pitch`); none once the
// grid is full.
std::optional<Vec3> CubeGridPlace(int index, int width, int depth, int height, float pitch);
// The smooth step of an offset move: 3t² − 2t³ of the clamped fraction.
float SmoothStep01(float t);

class PatternLayoutWidget : public Component, public IChoice {
    LUMETTE_COMPONENT(PatternLayoutWidget)
public:
    static constexpr float kRaise = 0.12f;  // children ride this far above the track
    static constexpr float kOffsetMoveSeconds = 0.25f;

    PatternType patternType = PatternType::anim_curve;
    int width = 1, depth = 1, height = 1;
    AnimationCurve layout_curve;
    float movement_speed = 1;
    std::vector<Ref<Transform>> instantiated_things;
    std::vector<Vec3> instantiated_things_reference_base_positions_local;
    float distance_between_things = 0.1f;
    float time_difference_between_things = 0.1f;
    bool animate_continuously_on_start = false;
    Vec3 pos_offset{0, 0, 0};
    Ref<LayoutDataWidget> layoutDataWidget;
    bool INSTANTIATE_QUATITY_OF_THING_TEMPLATE = false;
    int QUANTITY_OF_THING = 10;
    Ref<GameObject> THING_TO_INSTANTIATE_TEMPLATE;

    template <class V>
    void Fields(V& v) {
        v("patternType", patternType);
        v("width", width);
        v("depth", depth);
        v("height", height);
        v("layout_curve", layout_curve);
        v("movement_speed", movement_speed);
        v("distance_between_things", distance_between_things);
        v("time_difference_between_things", time_difference_between_things);
        v("animate_continuously_on_start", animate_continuously_on_start);
        v("pos_offset", pos_offset);
        v("layoutDataWidget", layoutDataWidget);
        v("INSTANTIATE_QUATITY_OF_THING_TEMPLATE", INSTANTIATE_QUATITY_OF_THING_TEMPLATE);
        v("QUANTITY_OF_THING", QUANTITY_OF_THING);
        v("THING_TO_INSTANTIATE_TEMPLATE", THING_TO_INSTANTIATE_TEMPLATE);
    }
    std::vector<std::string> Problems() const override;

    void Start() override;
    void SetUp();
    void ActuallySetUp();
    void UpdateLayoutAnimCurve();
    void MovePosOffset(const Vec3& end_pos);
    void LowerToGround() { MovePosOffset(Vec3(0)); }
    float elapsed() const { return elapsed_; }
    bool laid_out() const { return laid_out_; }

    // A pattern under the track's layout lays itself out once it is placed.
    void Init() override {}
    void LayoutComplete() override;

private:
    struct OnTrack {
        Vec3 position;  // on the track, raised, and beside it as far as the element stands
        Vec3 right;
    };
    std::vector<OnTrack> samples_;
    Routine AnimateRoutine();
    Routine OffsetRoutine(Vec3 from, Vec3 to);
    RoutineHandle offset_move_;
    float elapsed_ = 0;
    bool laid_out_ = false;
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::PatternType, {{lumette::PatternType::anim_curve, "anim_curve"},
                                          {lumette::PatternType::cube_grid, "cube_grid"}});
