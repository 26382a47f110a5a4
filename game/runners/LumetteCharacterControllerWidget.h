#pragma once
// The heroine's runner: she runs while a finger is held, steers with the drag within the bounds, and is
// the front door for everything she touches (feedback, coins, then the change to her character).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/runners/RunnerStep.h"
#include "game/runners/TouchInteractionWidget.h"
#include "game/track/TrackPath.h"

namespace lumette {

class MountPartsItemWidget;
class KeyItemCollectableWidget;
class KeyItemWidget;

class CharacterStructureBuildData_SO;
class GateWidget;
class PartsItemWidget;
class IDetectionInfo;
class LayoutWidget;
class Spline;

class LumetteCharacterControllerWidget : public TouchInteractionProcessorWidget {
    LUMETTE_COMPONENT(LumetteCharacterControllerWidget)
public:
    static Ref<LumetteCharacterControllerWidget> instance;

    bool IS_MAIN_CHARACTER = true;
    std::shared_ptr<CharacterStructureBuildData_SO> characterStructureBuildData_SO;
    Ref<Transform> pure_point;
    Ref<Transform> camera_follow_point;
    Ref<GameObject> splineComputer;
    double pos_percentage = 0;
    float movement_speed = 1;
    float animation_speed_blend_target = 0.5f;
    float ACTIVE_MOVE_BLEND = 0;
    float ACTIVE_control_speed_blend = 0;
    bool PLAYER_CONTROLLED_MOVEMENT_ALLOWED = true;
    float x_lower_limit = -1.2f;
    float x_upper_limit = 1.2f;
    float calc_local_x = 0;
    float x_touch_delta = 0;
    float screen_to_world_sensitivity = 1;
    float controls_horizontal_dir = 1;
    float nerf_hor_move_speed = 0.3f;
    float smooth_time = 4;
    Vec3 up_vector{0, 1, 0};
    Vec3 move_forward{0, 0, 1};
    Vec3 pure_pos_addition{0, 0, 0};
    Vec3 touch_start_pos{0, 0, 0};
    Vec3 last_known_pos{0, 0, 0};
    float parts_item_arc_height = 0.5f;  // the collect flight's arc, in start distances
    bool shield_is_active = false;
    Ref<MeshRenderer> shield_renderer;  // the bubble around her while the shield is on
    LayerMask shield_check_layermask = kAllLayers;
    float revive_shield_seconds = 3;  // how long a revived heroine passes bad choices untouched

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("IS_MAIN_CHARACTER", IS_MAIN_CHARACTER);
        v("pure_point", pure_point);
        v("camera_follow_point", camera_follow_point);
        v("splineComputer", splineComputer);
        v("movement_speed", movement_speed);
        v("x_lower_limit", x_lower_limit);
        v("x_upper_limit", x_upper_limit);
        v("screen_to_world_sensitivity", screen_to_world_sensitivity);
        v("controls_horizontal_dir", controls_horizontal_dir);
        v("nerf_hor_move_speed", nerf_hor_move_speed);
        v("smooth_time", smooth_time);
        v("up_vector", up_vector);
        v("move_forward", move_forward);
        v("pure_pos_addition", pure_pos_addition);
        v("parts_item_arc_height", parts_item_arc_height);
        v("shield_renderer", shield_renderer);
        v("shield_check_layermask", shield_check_layermask);
        v("revive_shield_seconds", revive_shield_seconds);
    }

    void Awake() override;
    void Start() override;
    // The level's track is laid: its speed, builds and spline are known now.
    void LevelReady(LayoutWidget* layout);
    // At the start of the track, facing along it, with nothing between here and there touched.
    void PlaceAtTrackStart();
    // How far along the track she has run, in world units.
    float distanceTravelled() const { return distance_; }
    // The track she runs: her spline, or straight ahead of the layout.
    TrackPath Path() const;

    // Touch receiver.
    void ProcessTouch(const Vec3& position) override;
    void SetActiveFingerPos(const Vec3& position) override;
    void ProcessTouchReleased(const Vec3& position) override;

    bool CanIMove() const { return PLAYER_CONTROLLED_MOVEMENT_ALLOWED && allowed_to_move; }
    void StartMoving();
    void StopMoving();
    void ContinueMoving() { allowed_to_move = true; }
    void SetAllowedToMove(bool allowed) { allowed_to_move = allowed; }
    void SetMaxMoveBlend() override { SetMoveBlend(animation_speed_blend_target, 1); }
    void EnableCharacterMovementControls();
    void DisableCharacterMovementControls();
    void SetMoveBlend(float blend, float end_speed);
    // The mount's speed while she rides one, else her own.
    float GetMovementSpeed() const;
    void SetPositionManually(const Vec3& position, const Quat& rotation) override;
    // Moved by hand (a jump, a station): the camera's point eases after her.
    void SetPositionInFlight(const Vec3& position, const Quat& rotation) override;
    float RunSpeed() const override { return movement_speed; }
    void MoveCharacterAlongSpline(GameObject* spline, double starting_percentage, float x_distance) override;
    Routine MoveCharacterAlongSplineRoutine();
    Routine AutoMovementRoutine();

    // Reactions.
    void PartsItemWidgetCollected(PartsItemWidget& item);
    // Dresses the mount she rides with the pick-up's parts; nothing without a mount.
    void MountPartsItemWidgetCollected(MountPartsItemWidget& item);
    void GateCollected(GateWidget& gate);
    // A key-item collectable taken: a good one grows her key item, a bad one shrinks it; nothing
    // without an active key item.
    void KeyItemCollectableCollected(KeyItemCollectableWidget& collectable);
    void IncrementKeyItem(float amount);
    // The growth item she carries now, or null.
    KeyItemWidget* ActiveKeyItem() const;
    static bool CanIIndicateCollectionStatus();
    void IndicateCollectionStatus(bool IS_GOOD, bool play_sound);

    // Shield.
    void ActivateShield(bool activate);
    // Disarms bad choices around her for duration seconds, without the bubble (after a revive).
    void ActivateTemporaryShieldBuff(float duration);
    // One frame of the shield: the bad choices within reach have their colliders switched off.
    void PerformShieldTask();
    // The colliders the shield would switch off now: near her, bad, and not the rival's copies.
    std::vector<Collider*> ShieldTargets();
    bool shieldWorking() const { return IsRunning(shield_routine_) || IsRunning(temporary_shield_routine_); }
    // Whether the shield lets her pass through this element untouched.
    static bool ShieldDisarms(IDetectionInfo& info);

    // The steering of this frame as the shared pure step sees it.
    RunnerState SteerState() const;
    SteerParams Steering() const;

private:
    Routine ShieldRoutine();
    Routine TemporaryShieldRoutine(float duration);
    Routine ShieldScaleRoutine(bool grow);
    RoutineHandle shield_routine_, temporary_shield_routine_, shield_scale_routine_;
    Routine AnimateMoveBlendRoutine(float target_val, float end_speed);
    Routine CollectFlightRoutine(Ref<PartsItemWidget> item);
    void MoveAndTurnToward(const Vec3& target, float dt);
    // This frame's step of the shared rule; the steering is taken and the finger's delta used up.
    RunnerStepResult ConsumeStep(float dt);
    void ShowBubble(const std::string& text);
    void ApplyLevel();
    void PlaceBody(const Vec3& position, const Quat& rotation);
    float PathLength() const;
    RoutineHandle blendRoutine_;
    Ref<LayoutWidget> layout_;
    float distance_ = 0;
};

}  // namespace lumette
