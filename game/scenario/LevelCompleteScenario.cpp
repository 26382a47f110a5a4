#include "game/scenario/LevelCompleteScenario.h"

#include "engine/animation/Animator.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {

Ref<LevelCompleteScenario> LevelCompleteScenario::instance;

void LevelCompleteScenario::Awake() {
    instance = this;
}

void LevelCompleteScenario::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void LevelCompleteScenario::TriggerScenario() {
    instance = this;
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        if (runner->shield_is_active) runner->ActivateShield(false);
}

Animator* LevelCompleteScenario::BoyfriendAnimator() const {
    GameObject* bf = boyfriendCharacterStructureWidget.get();
    return bf ? bf->GetComponentInChildren<Animator>(true) : nullptr;
}

Transform* LevelCompleteScenario::BoyfriendPart(const std::string& name) const {
    GameObject* bf = boyfriendCharacterStructureWidget.get();
    GameObject* part = bf ? bf->Find(name) : nullptr;
    return part ? &part->transform() : nullptr;
}

void LevelCompleteScenario::BoyfriendTrigger(const std::string& trigger) const {
    if (Animator* a = BoyfriendAnimator()) a->SetTrigger(trigger);
}

void LevelCompleteScenario::ShowBoyfriendParticles(bool happy) const {
    if (Transform* h = BoyfriendPart("happy_particles")) h->gameObject()->SetActive(happy);
    if (Transform* s = BoyfriendPart("sad_particles")) s->gameObject()->SetActive(!happy);
}

}  // namespace lumette
