#pragma once
// The unicorn ride, a station on the track. When she runs into it she takes its gate (the unicorn), is
// carried up onto a rainbow road of its own and rides along it while coins appear there; at the road's
// end she jumps down onto the track again, further ahead. To make room, every track element after the
// station is pushed along the track by the ride's length. The heroine's only.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/render/MeshRenderer.h"

namespace lumette {

class GateWidget;
class LayoutDataWidget;
class LayoutWidget;

// How far the ride pushes the track: the elements after it, and the drop-off mark (5 less).
struct UnicornPush {
    float elements = 0;
    float drop_off_mark = 0;
};
UnicornPush UnicornPushFor(float drop_off_extension, float length_of_runway);
// Where she continues on the track after the jump down, as a percent of its length.
double UnicornLandingPercent(float drop_off_extension, float length_of_runway, float mark_distance,
                             float track_length);

class UnicornRideWidget : public Component {
    LUMETTE_COMPONENT(UnicornRideWidget)
public:
    static constexpr float kDropOffExtension = 25;
    static constexpr float kClimbSeconds = 1.5f;
    static constexpr float kJumpSeconds = 2;
    static constexpr float kJumpHeight = 10;
    static constexpr float kScaleUpSeconds = 0.25f;
    static constexpr float kLandBefore = 0.3f;
    static constexpr float kStartOnRoad = 0.25f;  // units along the road where she starts riding

    Ref<GameObject> splineComputer;  // the rainbow road
    Ref<GateWidget> internal_gate_widget;
    Ref<MeshRenderer> rainbow_bridge_renderer;
    Ref<LayoutDataWidget> DROP_PLAYER_TO_LAYOUT_DATA_POINT;
    Ref<GameObject> DROP_PLAYER_TO_SPLINE;  // the level's track when not set
    float length_of_runway = 25;
    Ref<GameObject> money_pattern_layout_widget;
    int transparent_bridge_sorting_order = 1;
    EventList ACTIVATED_EVENT;
    std::vector<Ref<Transform>> things_to_move_along_forward_axis;
    std::vector<Ref<Transform>> things_to_scale_to_unit;
    AnimationCurve jump_down_curve;

    template <class V>
    void Fields(V& v) {
        v("splineComputer", splineComputer);
        v("internal_gate_widget", internal_gate_widget);
        v("rainbow_bridge_renderer", rainbow_bridge_renderer);
        v("DROP_PLAYER_TO_LAYOUT_DATA_POINT", DROP_PLAYER_TO_LAYOUT_DATA_POINT);
        v("DROP_PLAYER_TO_SPLINE", DROP_PLAYER_TO_SPLINE);
        v("length_of_runway", length_of_runway);
        v("money_pattern_layout_widget", money_pattern_layout_widget);
        v("transparent_bridge_sorting_order", transparent_bridge_sorting_order);
        v("ACTIVATED_EVENT", ACTIVATED_EVENT);
        v("things_to_move_along_forward_axis", things_to_move_along_forward_axis);
        v("things_to_scale_to_unit", things_to_scale_to_unit);
        v("jump_down_curve", jump_down_curve);
    }

    void Activate();
    void PlayerReachedTheEndTriggered();
    bool activated() const { return activated_; }
    bool riding() const { return riding_; }
    double start_percent() const { return start_percent_; }

private:
    Routine ScaleUpRoutine(Ref<Transform> thing);
    Routine MoveRoutine(Vec3 target_pos, Ref<GameObject> target_spline, double target_percent);
    Routine JumpDownRoutine(Vec3 go_to_pos, double target_percent, bool requires_landing_animation,
                            float jump_multiplier, float duration, bool perform_unmount_process);
    LayoutWidget* MainLayout() const;
    GameObject* LandingSpline() const;
    bool activated_ = false;
    bool riding_ = false;
    bool ended_ = false;
    double start_percent_ = 0.01;
    uint64_t token_ = 0;
};

}  // namespace lumette
