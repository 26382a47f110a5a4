/*
 * Publishes the loaded level's finish scenario in a shared pointer and gives derived scenarios
 * boyfriend helpers that do nothing when no boyfriend is assigned.
 */
#include "game/scenario/LevelCompleteScenario.h"

#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {

Ref<LevelCompleteScenario> LevelCompleteScenario::instance;

void LevelCompleteScenario::Awake() {
    instance = this;
}

void LevelCompleteScenario::OnDestroy() {
    // Cleared only while it still points here, so a scenario destroyed after another has published
    // itself leaves the newer entry alone.
    if (instance.get() == this) instance = nullptr;
}

void LevelCompleteScenario::TriggerScenario() {
    instance = this;
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        if (runner->shield_is_active) runner->ActivateShield(false);
}

Animator* LevelCompleteScenario::BoyfriendAnimator() const {
    auto* bf = boyfriendCharacterStructureWidget.get();
    return bf ? bf->ActiveAnimator() : nullptr;
}

void LevelCompleteScenario::BoyfriendTrigger(const char* trigger) const {
    if (auto* bf = boyfriendCharacterStructureWidget.get()) bf->SetAnimation(trigger);
}

void LevelCompleteScenario::ShowBoyfriendParticles(bool happy) const {
    if (auto* bf = boyfriendCharacterStructureWidget.get()) bf->ShowReaction(happy);
}

}  // namespace lumette
