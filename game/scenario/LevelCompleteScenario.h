#pragma once
// The base of every end-of-level scenario: the finish hands the run to it, it stages the result and
// reports it. The scenario of the loaded level is published in instance.
#include <string>

#include "engine/core/Component.h"
#include "game/outcome/LevelCompleteTrigger.h"

namespace lumette {

class Animator;

class LevelCompleteScenario : public Component, public ILevelFinishScenario {
public:
    static Ref<LevelCompleteScenario> instance;

    // The boyfriend standing at the finish: an animator below it drives him, and his children
    // "happy_particles", "sad_particles" and "carry_point" are his effects and hands.
    Ref<GameObject> boyfriendCharacterStructureWidget;
    Ref<Transform> bf_gift_framing_point;

    template <class V>
    void BaseFields(V& v) {
        v("boyfriendCharacterStructureWidget", boyfriendCharacterStructureWidget);
        v("bf_gift_framing_point", bf_gift_framing_point);
    }

    void Awake() override;
    void OnDestroy() override;

    // Publishes this scenario and switches the heroine's shield off.
    void TriggerScenario() override;
    void TriggerBotScenario() override {}
    virtual void FrameGiftGiving() {}

    // The boyfriend's parts; null when the level has none.
    Animator* BoyfriendAnimator() const;
    Transform* BoyfriendPart(const std::string& name) const;
    void BoyfriendTrigger(const std::string& trigger) const;
    void ShowBoyfriendParticles(bool happy) const;
};

}  // namespace lumette
