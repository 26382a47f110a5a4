/*
 * Spins a visual until the player's first touch, which swaps it for the explosion and reports the
 * death to the game manager; other tags leave the bomb armed.
 */
#include "game/track/BombWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/runners/GamePlayManager.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BombWidget);

void BombWidget::Awake() {
    EnsureTriggerSphere(gameObject(), 0.4f, Vec3(0, 0.5f, 0));
}

void BombWidget::Update() {
    if (!spinning_ || !visual_holder) return;
    // Scaling by deltaTime keeps the speed independent of frame rate: 180 degrees per second at 60
    // frames per second turns 3 degrees a frame.
    visual_holder->localRotation =
        visual_holder->localRotation * math::Euler(spin * world().time().deltaTime);
}

void BombWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void BombWidget::RunnerEntered(const std::string& tag) {
    if (tag != "Player" || triggered_) return;
    // Latched before anything else, so a second contact cannot report the death twice.
    triggered_ = true;
    spinning_ = false;
    SetTriggersEnabled(gameObject(), false);
    if (visual_holder) visual_holder->gameObject()->SetActive(false);
    if (auto* effect = collected_effect.get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    RunFeedback::Effect("sharp_explosion_effect", transform().position());
    RunFeedback::Sound("bomb_explosion_sound", 0.3f);
    ReachedLedger::Note("hazard_bomb");
    Log::Info("Bomb went off");
    if (auto* gameplay = GamePlayManager::instance.get()) gameplay->DeathOccurred();
}

}  // namespace lumette
