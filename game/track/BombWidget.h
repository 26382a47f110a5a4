#pragma once
// A spinning bomb on the heroine's lane: touching it ends her run (the continue offer follows). The bot
// runs through its lane copy untouched.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectableElement.h"

namespace lumette {

class BombWidget : public Component, public DetectableElement<BombWidget> {
    LUMETTE_COMPONENT(BombWidget)
public:
    Ref<Transform> visual_holder;
    Ref<ParticleSystem> collected_effect;
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;
    Vec3 spin{0, 180, 0};  // degrees per second

    template <class V>
    void Fields(V& v) {
        v("visual_holder", visual_holder);
        v("collected_effect", collected_effect);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
        v("spin", spin);
    }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void RunnerEntered(const std::string& tag);
    bool triggered() const { return triggered_; }

    bool IsGood() override { return false; }

private:
    bool triggered_ = false;
    bool spinning_ = true;
};

}  // namespace lumette
