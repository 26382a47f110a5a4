#pragma once
// A stop-and-act station: the heroine climbs into the cannon and waits there while a wheel of gate
// volumes spins ahead; "Fire!" stops the wheel and shoots her along the cannon's jump, through the
// wheel, where the volume she meets gives her its gate. Her movement is the cannon's from the moment
// she climbs in until the jump takes it; the jump hands it back when she lands. The bot waits at its
// copy until her cannon has fired. An aimed cannon's wheel stands still instead: her finger moves a sight
// over it (a small view at the top frames the wheel), and "Fire!" turns the tile under the sight into
// her path; that tile pays.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/MiniGameWidget.h"
#include "game/track/CollisionSelectionWidget.h"
#include "game/track/JumpItemWidget.h"
#include "game/track/WeaponControllerWidget.h"

namespace lumette {

class CharacterControllerWidget;

// The wheel's six angles, shuffled without repetition when asked.
std::vector<float> WheelAngles(bool randomize, Random& rng);

class CannonWidget : public MiniGameWidget {
    LUMETTE_COMPONENT(CannonWidget)
public:
    static constexpr float kWheelDegreesPerSecond = 90;
    static constexpr float kWheelGrownScale = 1.495f;
    static constexpr float kWheelGrowSeconds = 0.3f;
    static constexpr float kBarrelTiltDegrees = -37.59f;
    static constexpr float kViewEndDelaySeconds = 0.1f;
    static constexpr float kAimTurnSeconds = 0.25f;  // the wheel bringing the aimed tile into her path
    static constexpr float kAimedTileScale = 1.2f;   // the tile under the sight stands out

    Ref<JumpItemWidget> jumpItemWidget;
    Ref<Transform> rotating_axis;
    Ref<Animator> my_animator, aim_animator;
    Ref<ParticleSystem> fire_effect;
    Ref<Transform> physical_aim_icon;
    Ref<Transform> aim_rotation_axis, barrel_rotation_axis;
    Ref<Transform> big_wheel_rotation_axis;
    Ref<Transform> character_wait_point;
    Ref<CollisionSelectionCollectionWidget> collisionSelectionCollectionWidget;
    bool randomize_selection_collection = false;
    std::string fire_text = "Fire!";
    // The cannon's camera while she waits in the barrel: where it stands and what it looks at, in the
    // cannon's space; off when content leaves cannon_camera unset.
    bool cannon_camera = false;
    Vec3 cannon_view_position{-1.4f, 2.2f, -4.2f};
    Vec3 cannon_view_look_at{0, 2.4f, 4.5f};
    float cannon_view_blend_seconds = 0.4f;
    // Aimed by the finger (when set): the wheel stands still, the sight and its view show while she waits.
    Ref<WeaponControllerWidget> weapon_controller;
    Ref<GameObject> sight;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("jumpItemWidget", jumpItemWidget);
        v("rotating_axis", rotating_axis);
        v("my_animator", my_animator);
        v("aim_animator", aim_animator);
        v("fire_effect", fire_effect);
        v("physical_aim_icon", physical_aim_icon);
        v("aim_rotation_axis", aim_rotation_axis);
        v("barrel_rotation_axis", barrel_rotation_axis);
        v("big_wheel_rotation_axis", big_wheel_rotation_axis);
        v("character_wait_point", character_wait_point);
        v("collisionSelectionCollectionWidget", collisionSelectionCollectionWidget);
        v("randomize_selection_collection", randomize_selection_collection);
        v("fire_text", fire_text);
        v("cannon_camera", cannon_camera);
        v("cannon_view_position", cannon_view_position);
        v("cannon_view_look_at", cannon_view_look_at);
        v("cannon_view_blend_seconds", cannon_view_blend_seconds);
        v("weapon_controller", weapon_controller);
        v("sight", sight);
    }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    // The first runner to touch the cannon takes it: "Player" the heroine, "Bot" the bot.
    void RunnerEntered(const std::string& tag);
    void Trigger(CharacterControllerWidget& runner, bool is_player);
    void Fire();
    bool holding() const { return holding_; }
    bool wheelTurning() const { return turning_; }
    bool viewOn() const { return view_on_; }
    bool aiming() const { return holding_ && weapon_controller; }
    // The wheel's volume under the sight, if any.
    CollisionSelectionWidget* AimedVolume() const;

private:
    Routine StickToBarrelRoutine();
    Routine GrowBigWheelRoutine();
    Routine EndViewRoutine();
    void EndView(float seconds);
    void ShowAim(bool on);
    Routine TurnAimedTileIntoPathRoutine(CollisionSelectionWidget* aimed);
    bool view_on_ = false;
    bool triggered_ = false;
    bool holding_ = false;
    bool turning_ = true;
    uint64_t token_ = 0;
    Ref<CharacterControllerWidget> runner_;
    RoutineHandle barrel_;
};

}  // namespace lumette
