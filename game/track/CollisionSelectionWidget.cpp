/*
 * Gives the heroine a gate when she touches a volume. The contact's tag is checked in
 * RunnerEntered, the parent wheel's Claim names the volume that pays, and Pay hides that volume
 * and hands over its gate. A volume with no wheel above it pays for itself.
 */
#include "game/track/CollisionSelectionWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CollisionSelectionWidget);
LUMETTE_REGISTER_COMPONENT(CollisionSelectionCollectionWidget);

void CollisionSelectionWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void CollisionSelectionWidget::RunnerEntered(const std::string& tag) {
    if (tag != "Player" || !gameObject()->activeInHierarchy()) return;
    // Tested before Claim, so a touch that finds no controller or no gate here does not use up the
    // wheel's pass.
    if (!LumetteCharacterControllerWidget::instance || !gateWidget) return;
    CollisionSelectionWidget* paying = this;
    if (auto* wheel = GetComponentInParent<CollisionSelectionCollectionWidget>()) paying = wheel->Claim(this);
    if (paying) paying->Pay();
}

void CollisionSelectionWidget::Pay() {
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (!runner || !gateWidget) return;
    // Switched off before the gate is collected, so a touch raised meanwhile fails the active
    // check.
    gameObject()->SetActive(false);
    Log::Info("Gate Collected Player");
    ReachedLedger::Note("cannon_wheel_gate");
    runner->GateCollected(*gateWidget);
}

}  // namespace lumette

namespace lumette {

CollisionSelectionWidget* CollisionSelectionCollectionWidget::Claim(CollisionSelectionWidget* volume) {
    if (taken_) return nullptr;
    taken_ = aimed_ ? aimed_ : Ref<CollisionSelectionWidget>(volume);
    if (aimed_) ReachedLedger::Note("cannon_aimed_gate");
    return taken_.get();
}

void CollisionSelectionCollectionWidget::Aim(CollisionSelectionWidget* volume) {
    // Cleared first, so a volume from outside this wheel, or null, also cancels an earlier aim.
    aimed_ = nullptr;
    for (auto& own : collisionSelectionWidgets)
        if (own.get() == volume && volume) aimed_ = volume;
}

}  // namespace lumette
