#pragma once
// What the two key-item finishes share: the heroine jumps onto a podium that rises, turns to the camera
// and is framed while her result counts up from 0 to its percentage; at half or more she has made it.
// The rival takes no part. PodiumLevelCompleteScenario and HatchEggLevelCompleteScenario stage the rest.
#include "engine/animation/Animator.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/scenario/LevelCompleteScenario.h"

namespace lumette {

class CharacterStructureWidget;
class KeyItemWidget;
class LumetteCharacterControllerWidget;

class PodiumStageScenario : public LevelCompleteScenario {
public:
    Ref<Animator> podium_animator;  // has the trigger "raise"
    Ref<Transform> podium;          // what rises (podium_tip stands on it)
    float podium_rise_height = 1.2f;
    Ref<Transform> podium_tip;  // where she stands
    Ref<Animator> man_reaction_animator;
    Ref<ParticleSystem> confetti_shower_effect;
    Ref<VirtualCamera> frame_character_vcam;
    Ref<TargetGroup> frame_character_target_group;
    Vec3 podium_rotation_vector{0, 180, 0};  // degrees per second
    Ref<TextLabel> percentage_mtch_text;
    Ref<TextLabel> failed_text;
    Ref<TextLabel> extra_message_line_1_text;

    template <class V>
    void StageFields(V& v) {
        BaseFields(v);
        v("podium_animator", podium_animator);
        v("podium", podium);
        v("podium_rise_height", podium_rise_height);
        v("podium_tip", podium_tip);
        v("confetti_shower_effect", confetti_shower_effect);
        v("frame_character_vcam", frame_character_vcam);
        v("frame_character_target_group", frame_character_target_group);
        v("podium_rotation_vector", podium_rotation_vector);
        v("percentage_mtch_text", percentage_mtch_text);
        v("failed_text", failed_text);
        v("extra_message_line_1_text", extra_message_line_1_text);
    }

    // Which screen follows: won (the level completes, also after an egg that did not hatch) or lost.
    enum class Outcome { running, won, lost };
    Outcome outcome() const { return outcome_; }
    bool triggered() const { return triggered_; }
    float shownPercentage() const { return shown_percentage_; }

    void Awake() override;
    // The gift conversation after the finish: she is let off the podium (the conversation puts her at his
    // side), the result's words go, and the camera frames him and what he holds out to her.
    void FrameGiftGiving() override;

protected:
    // The heroine's runner and character, and the growth item she carries (null without one).
    static LumetteCharacterControllerWidget* Heroine();
    static CharacterStructureWidget* HeroineCharacter();
    static KeyItemWidget* HeroineKeyItem();

    // Base trigger, once only; false when it already ran. Stops her run.
    bool BeginStage();
    // She jumps from where she is onto the podium's tip in 0.6 s, turning to `rotation` on the way
    // (or keeping her own when none).
    Routine MoveToPodiumRoutine(std::optional<Quat> rotation);
    // From now on she stays on the tip every frame, spinning by podium_rotation_vector when asked.
    Routine KeepOnPodiumRoutine(bool spin);
    void RaisePodium();
    // Half a second to face the camera (180°, or 0° when her controls run the other way), eased.
    Routine TurnTowardsCameraRoutine();
    // Counts the shown percentage up from 0 over a second.
    Routine CountPercentageRoutine(float percentage);
    void FrameWithMainCamera();
    void ShowFailed();
    void ShowExtraMessage(const std::string& text);
    void Finish(Outcome outcome) { outcome_ = outcome; }

    int simple_jump_anim = Animator::StringToHash("simple_jump");
    int pose_1_anim = Animator::StringToHash("pose_1");
    int hold_up_item_anim = Animator::StringToHash("hold_up_item");

private:
    Routine RaiseRoutine();
    bool triggered_ = false;
    bool held_on_podium_ = true;
    Outcome outcome_ = Outcome::running;
    float shown_percentage_ = 0;
};

// The podium: she is scored alone by what she grew (or, without a growth item, by her look); at half or
// more she dances with her boyfriend and the level is won, below it he cries and the level is lost.
class PodiumLevelCompleteScenario : public PodiumStageScenario {
    LUMETTE_COMPONENT(PodiumLevelCompleteScenario)
public:
    Ref<Transform> foot_point;  // the framing anchor, made when she stands on the podium
    int dance_anim = Animator::StringToHash("dance");
    int selected_dance_anim = Animator::StringToHash("selected_dance");

    template <class V>
    void Fields(V& v) {
        StageFields(v);
    }

    void TriggerScenario() override;
    float GetSuccessPercentage() const;

private:
    Routine ScenarioRoutine();
    Routine IndicatePercentageMatchRoutine(float percentage_match);
    void Framing(float percentage);
    Transform* AddFramingPoint(const std::string& name, const Vec3& world_position);
};

// The egg: she holds her item up over her head; at half or more it bursts into a new pet (or, for the
// money roll, a bonus), below it nothing hatches. Either way the level goes on to the won screen with
// the percentage.
class HatchEggLevelCompleteScenario : public PodiumStageScenario {
    LUMETTE_COMPONENT(HatchEggLevelCompleteScenario)
public:
    Ref<ParticleSystem> egg_content_reveal_particle_system;

    template <class V>
    void Fields(V& v) {
        StageFields(v);
        v("egg_content_reveal_particle_system", egg_content_reveal_particle_system);
    }

    void TriggerScenario() override;
    float GetSuccessPercentage() const;
    // The pet that hatched, while it stands on the podium.
    GameObject* hatchedPet() const { return hatched_.get(); }

private:
    Routine ScenarioRoutine();
    Routine MoveEggIntoPlaceRoutine();
    Routine IndicatePercentageMatchRoutine(float percentage_match);
    void HatchPet(KeyItemWidget& item);
    Routine SpinPetRoutine();
    Ref<GameObject> hatched_;
};

}  // namespace lumette
