#pragma once
// The base of every end-of-level scenario: the finish hands the run to it, it stages the result and
// reports it. The scenario of the loaded level is published in instance.
#include <string>

#include "engine/core/Component.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/outcome/LevelCompleteTrigger.h"

namespace lumette {

class LevelCompleteScenario : public Component, public ILevelFinishScenario {
public:
    static Ref<LevelCompleteScenario> instance;

    Ref<BoyfriendCharacterStructureWidget> boyfriendCharacterStructureWidget;  // standing at the finish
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

    // The shown boyfriend's animator; null when the level has none.
    Animator* BoyfriendAnimator() const;
    void BoyfriendTrigger(const char* trigger) const;
    void ShowBoyfriendParticles(bool happy) const;
};

}  // namespace lumette
