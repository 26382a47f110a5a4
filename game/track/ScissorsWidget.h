#pragma once
// A pair of scissors on the heroine's lane: the first runner through uses them up, and only the heroine
// is cut: they fly to her hair, snip it away and leave her bald. Good to meet when the look she is asked
// for has no hair, bad otherwise (the shield and the rival steer by that).
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectableElement.h"

namespace lumette {

class HairWidget;

class ScissorsWidget : public Component, public DetectableElement<ScissorsWidget> {
    LUMETTE_COMPONENT(ScissorsWidget)
public:
    static constexpr float kFlySeconds = 0.25f;
    static constexpr float kSnipSeconds = 1.0f;
    static constexpr float kLingerSeconds = 1.0f;

    Ref<Transform> visual_holder;
    AnimationCurve y_movement_curve;  // height added on the way to the hair
    Ref<ParticleSystem> action_complete_particles;
    std::string snipping_sound = "snipping_sound";
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;

    template <class V>
    void Fields(V& v) {
        v("visual_holder", visual_holder);
        v("y_movement_curve", y_movement_curve);
        v("action_complete_particles", action_complete_particles);
        v("snipping_sound", snipping_sound);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    // Starts the cut on this hair (none: the scissors go at once).
    void SetUp(HairWidget* hair);
    bool used() const { return used_; }
    bool cutting() const { return cutting_; }

    // Good when the asked look wants no hair.
    bool IsGood() override;

private:
    Routine CutRoutine(Ref<HairWidget> hair);
    Routine MoveToRoutine(Ref<HairWidget> hair);
    Routine SnipSnipRoutine(Ref<HairWidget> hair);
    bool used_ = false;
    bool cutting_ = false;
};

}  // namespace lumette
