#pragma once
// A chaser: a runner entering its alert volume wakes it, it runs after that runner for a few seconds and
// applies its gate to the one it catches. Lane copies chase the bot.
#include <string>

#include "engine/core/Component.h"
#include "game/hub/TriggerEventWidget.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectableElement.h"
#include "game/track/GateWidget.h"

namespace lumette {

class AlertedEnemyWidget : public Component, public DetectableElement<AlertedEnemyWidget>, public IChoice {
    LUMETTE_COMPONENT(AlertedEnemyWidget)
public:
    static constexpr float kChaseSeconds = 5;
    static constexpr float kWakeSeconds = 0.5f;

    Ref<Transform> body;  // what moves and turns toward the target; the chaser's own object by default
    float chase_speed = 1;
    Ref<GateWidget> my_internal_gate_widget;
    Ref<Transform> alert_point;
    Ref<TriggerEventWidget> my_trigger_event_widget;
    std::string target_type = "Player";
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;

    template <class V>
    void Fields(V& v) {
        v("body", body);
        v("chase_speed", chase_speed);
        v("my_internal_gate_widget", my_internal_gate_widget);
        v("alert_point", alert_point);
        v("my_trigger_event_widget", my_trigger_event_widget);
        v("target_type", target_type);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
    }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void ActivateChase();
    void SetTargetToBot();
    void RunnerCaught(const std::string& tag, GameObject* runner_body);
    bool chasing() const { return chasing_; }

    // The lane copy chases the bot.
    void Init() override;
    void LayoutComplete() override {}

    bool IsGood() override { return false; }
    void Die() override;

private:
    Routine ChaseRoutine();
    Transform* Target() const;
    Transform& Mover() { return body ? *body : transform(); }
    bool chasing_ = false;
    bool dead_ = false;
    double chase_start_ = 0;
};

}  // namespace lumette
