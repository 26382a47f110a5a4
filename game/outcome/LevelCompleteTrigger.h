#pragma once
// The finish line: the heroine crossing it hands the run to the level's end-of-level scenario.
#include "engine/core/Component.h"

namespace lumette {

// What the finish hands over to: the level's end-of-level scenario.
class ILevelFinishScenario {
public:
    virtual ~ILevelFinishScenario() = default;
    virtual void TriggerScenario() = 0;
    virtual void TriggerBotScenario() = 0;
};

class LevelCompleteTrigger : public Component {
    LUMETTE_COMPONENT(LevelCompleteTrigger)
public:
    // Published in every level, with or without a rival; reads as none once the level's scene goes.
    static Ref<LevelCompleteTrigger> instance;
    Ref<ILevelFinishScenario> levelCompleteScenario;
    bool triggered = false;

    template <class V>
    void Fields(V& v) {
        v("levelCompleteScenario", levelCompleteScenario);
    }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    void TriggerPlayerScenario();
};

}  // namespace lumette
