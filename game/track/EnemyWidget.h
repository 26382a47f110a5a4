#pragma once
// A barrier or a saw blade on the heroine's lane: touching it applies its hidden gate (or, without one,
// marks the touch as bad). Lane copies for the bot are harmless.
#include "engine/core/Component.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectableElement.h"
#include "game/track/GateWidget.h"

namespace lumette {

enum class EnemyType : int { none = 0, sawblades = 1 };

class EnemyWidget : public Component, public DetectableElement<EnemyWidget> {
    LUMETTE_COMPONENT(EnemyWidget)
public:
    EnemyType enemyType = EnemyType::none;
    bool enemy_dies_on_trigger = true;
    Ref<GateWidget> internal_gate_widget;  // kept hidden; applied on a hit
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;
    Ref<Transform> spinner;  // a saw blade's disc, turned about its axle
    float spin_speed = 360;  // degrees per second

    template <class V>
    void Fields(V& v) {
        v("enemyType", enemyType);
        v("enemy_dies_on_trigger", enemy_dies_on_trigger);
        v("internal_gate_widget", internal_gate_widget);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
        v("spinner", spinner);
        v("spin_speed", spin_speed);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag, const Vec3& touch_point);
    void EnableBotMode() { bot_mode_ = true; }
    bool botMode() const;
    int hits() const { return hits_; }
    virtual void Triggered(const Vec3& touch_point);

    bool IsGood() override { return false; }

private:
    bool triggered_ = false;
    bool bot_mode_ = false;
    int hits_ = 0;
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::EnemyType,
                   {{lumette::EnemyType::none, "none"}, {lumette::EnemyType::sawblades, "sawblades"}});
