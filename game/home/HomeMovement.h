#pragma once
// Walking in the home: a finger anywhere on the screen makes a floating joystick there, dragging steers
// the heroine relative to the camera, lifting the finger stops her. One finger at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/home/HomeRules.h"
#include "game/runners/TouchRouting.h"

namespace lumette {

// The walking heroine: moved by velocity every physics step inside the house's floor.
class CharacterMovementWidget : public Component {
    LUMETTE_COMPONENT(CharacterMovementWidget)
public:
    float speed = 6;
    float turnSmoothTime = 0.1f;
    Ref<Camera> my_camera;
    Ref<Transform> rotation_axis;
    Ref<CharacterStructureWidget> characterStructureWidget;  // her look, for the walk's blend
    // The floor she may walk on, in the house's local x-z (walls are not walked through).
    Vec2 walk_min{-4, -4};
    Vec2 walk_max{4, 4};
    // Walls between rooms stand at these x; she passes them only through the door's z range.
    std::vector<float> partitions_x;
    Vec2 door_z{-1, 1};

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("turnSmoothTime", turnSmoothTime);
        v("my_camera", my_camera);
        v("rotation_axis", rotation_axis);
        v("characterStructureWidget", characterStructureWidget);
        v("walk_min", walk_min);
        v("walk_max", walk_max);
        v("partitions_x", partitions_x);
        v("door_z", door_z);
    }

    // Run-time state.
    Vec3 direction{0, 0, 0};
    float speed_control_multiplier = 0;
    bool ALLOWED_TO_MOVE = false;
    bool controls_enabled = true;
    Vec3 velocity{0, 0, 0};  // of the last step
    // The furniture standing in the house now, in the house's x-z (the home keeps it current).
    std::vector<home_rules::FloorBox> obstacles;
    static constexpr float kBody = 0.3f;  // her half width: she stops at a wall or a piece, not inside it

    void SetUp(Camera* camera);
    void DisableControls(bool disabled) { controls_enabled = !disabled; }
    void AllowCharacterToMove(bool allow);
    void SetMovementDirection(Vec2 joystick_direction, float joystick_progress);
    void AnimateBlendMove(float target_blend_move);
    void FixedUpdate() override;
    void Update() override;

private:
    float blend_ = 0, blend_from_ = 0, blend_to_ = 0, blend_time_ = 1;
};

// What the home's touch router drives.
class TouchInteractionProcessorWidget_Joystick : public Component {
public:
    bool INTERACTABLE = true;
    virtual void DoUpdateStuff() {}
    virtual void ProcessTouch(Vec2 touch_pos) = 0;
    virtual void ProcessTouchReleased(Vec2 touch_pos) = 0;
    virtual void SetActiveFingerPos(Vec2 finger_pos) = 0;
};

// The floating joystick, drawn on the home's canvas; distances are in canvas units.
class TouchControllerJoystickWidget : public TouchInteractionProcessorWidget_Joystick {
    LUMETTE_COMPONENT(TouchControllerJoystickWidget)
public:
    Ref<GameObject> joystick_visual_holder;
    Ref<RectTransform> joystick;
    Ref<RectTransform> joystick_knob;
    Ref<Canvas> canvas;
    float max_joystick_knob_range_radius = 50;
    Ref<CharacterMovementWidget> characterWidget;

    template <class V>
    void Fields(V& v) {
        v("joystick_visual_holder", joystick_visual_holder);
        v("joystick", joystick);
        v("joystick_knob", joystick_knob);
        v("canvas", canvas);
        v("max_joystick_knob_range_radius", max_joystick_knob_range_radius);
        v("characterWidget", characterWidget);
    }

    Vec2 first_touch_pos{0, 0};  // the ring's centre, canvas units
    Vec2 resulting_knob_pos{0, 0};
    float dir_mag = 0;

    void ProcessTouch(Vec2 touch_pos) override;
    void ProcessTouchReleased(Vec2 touch_pos) override;
    void SetActiveFingerPos(Vec2 finger_pos) override;
    void SetControlsSensitivityViaPercentage(float percent);

private:
    Vec2 ToCanvas(Vec2 screen) const;
    void PlaceVisuals();
};

// The home's touch router: the run's single-finger rule; a touch that begins on the home's buttons is
// left to them.
class TouchInteractionWidget_Joystick : public Component {
    LUMETTE_COMPONENT(TouchInteractionWidget_Joystick)
public:
    Ref<TouchInteractionProcessorWidget_Joystick> touchInteractionProcessorWidget;
    bool process_interaction = true;
    int my_touch_id = -1;

    template <class V>
    void Fields(V& v) {
        v("touchInteractionProcessorWidget", touchInteractionProcessorWidget);
        v("process_interaction", process_interaction);
    }

    struct Touch {
        int fingerId = 0;
        TouchPhaseKind phase = TouchPhaseKind::began;
        Vec2 position{0, 0};
    };
    void Update() override;
    void Dispatch(const Touch& touch);
    // Switching off lets a held finger go: she stops and the joystick hides.
    void Activate(bool activate);

private:
    Vec2 last_position_{0, 0};
};

}  // namespace lumette
