#pragma once
// A ramp, a gap or a stunt on the track. The first runner through its trigger (the heroine, or the bot
// on its lane copy) leaves the road: her movement is taken over, she flies from the take-off point to
// the landing point along the jump curve (a crouched spin, a side flip, a run along a wall on her left,
// a slide, or a loop for the spiral run), and is handed back onto the spline at the landing point,
// exactly once. The layout places the landing point ahead on the track before the run.
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Component.h"
#include "game/shared/BodyPartTypes.h"
#include "game/track/LayoutDataWidget.h"

namespace lumette {

class CharacterControllerWidget;

enum class JumpType {
    crouched_spin = 0,
    flip_side_jump = 1,
    left_run_on_wall = 2,
    slide = 3,
    spiral_run = 4
};

// How one kind of jump is timed: its animation trigger, its length and when "land" plays (none: never).
struct JumpTiming {
    std::string trigger;
    float duration = 0;
    std::optional<float> land_at;
};
JumpTiming JumpTimingFor(JumpType type, float distance, bool set_end_anim_state);
// The ledger's name of a jump kind: "jump_crouched_spin", ...
std::string JumpLedgerKey(JumpType type);

class JumpItemWidget : public Component {
    LUMETTE_COMPONENT(JumpItemWidget)
public:
    static constexpr int kPathResolution = 10;
    static constexpr float kLandBefore = 0.3f;  // "land" plays this long before the flight ends
    static constexpr float kSideFlipSeconds = 1.13f;
    static constexpr float kWallStepSeconds = 0.1f;  // the wall run reaches the landing's side this fast

    AnimationCurve jump_curve;
    float jump_multiplier = 1;
    Ref<Transform> go_to_point;
    Ref<Transform> start_from_point;  // the item itself when not set
    Ref<GameObject> thing_to_place_along_path;
    float thing_y_offset = 1;
    std::string jump_sound = "jump_sound";
    JumpType jumpType = JumpType::crouched_spin;
    Ref<LayoutDataWidget> layoutDataWidget;  // the item's own when not set
    bool set_end_anim_state = false;
    CharacterMovementState end_animation_state = CharacterMovementState::walk;
    bool UNMOUNT = false;
    Ref<Transform> rotation_axis;     // turns with her through the spiral run
    Ref<Transform> target_ref_point;  // where she is across and up in the spiral run
    bool position_go_to_pos_on_spline = false;
    float go_to_pos_forward_distance_on_main_spline = 0;
    double go_to_pos_percentage_on_main_spline = 0;
    float go_to_pos_x_displacement_on_main_spline = 0;
    Ref<GameObject> destination_spline;
    bool TRIGGER_ON_CONTACT = true;  // off for a flight started by a station (the cannon)

    template <class V>
    void Fields(V& v) {
        v("jump_curve", jump_curve);
        v("jump_multiplier", jump_multiplier);
        v("go_to_point", go_to_point);
        v("start_from_point", start_from_point);
        v("thing_to_place_along_path", thing_to_place_along_path);
        v("thing_y_offset", thing_y_offset);
        v("jump_sound", jump_sound);
        v("jumpType", jumpType);
        v("layoutDataWidget", layoutDataWidget);
        v("set_end_anim_state", set_end_anim_state);
        v("end_animation_state", end_animation_state);
        v("UNMOUNT", UNMOUNT);
        v("rotation_axis", rotation_axis);
        v("target_ref_point", target_ref_point);
        v("position_go_to_pos_on_spline", position_go_to_pos_on_spline);
        v("go_to_pos_forward_distance_on_main_spline", go_to_pos_forward_distance_on_main_spline);
        v("go_to_pos_percentage_on_main_spline", go_to_pos_percentage_on_main_spline);  // the lane copy's too
        v("go_to_pos_x_displacement_on_main_spline", go_to_pos_x_displacement_on_main_spline);
        v("destination_spline", destination_spline);
        v("TRIGGER_ON_CONTACT", TRIGGER_ON_CONTACT);
    }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    // A runner came through: "Player" is the heroine, "Bot" the bot; anything else is ignored.
    void RunnerEntered(const std::string& tag);
    bool triggered() const { return triggered_; }
    Transform& TakeOffPoint() { return start_from_point ? *start_from_point : transform(); }
    // Puts the landing point on a spline at the layout's distance (plus the forward distance).
    void PlaceLandingPoint(GameObject* main_spline, float element_distance);
    void PlaceThingsAlongPath();

    Routine JumpRoutine(Ref<CharacterControllerWidget> runner, bool play_sound);
    Routine SpiralRunRoutine(Ref<CharacterControllerWidget> runner);

private:
    Routine EnterSpiralRoutine(CharacterControllerWidget& runner, float speed);
    Routine PlaceLaterRoutine();
    // Gives the runner back to the spline at the landing point; once per take-over.
    void Land(CharacterControllerWidget& runner);
    void RestoreBody();
    bool triggered_ = false;
    bool placed_ = false;
    Ref<CharacterControllerWidget> flying_;
    uint64_t token_ = 0;
    bool colliderOff_ = false;
    bool slideOn_ = false;
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::JumpType, {{lumette::JumpType::crouched_spin, "crouched_spin"},
                                       {lumette::JumpType::flip_side_jump, "flip_side_jump"},
                                       {lumette::JumpType::left_run_on_wall, "left_run_on_wall"},
                                       {lumette::JumpType::slide, "slide"},
                                       {lumette::JumpType::spiral_run, "spiral_run"}});
