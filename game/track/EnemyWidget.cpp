/*
 * Turns the heroine's touch on a hazard into a hit. OnTriggerEnter works out the tag and touch
 * point, RunnerEntered filters the touch, and Triggered plays the effect and charges her through
 * the hidden gate or, without one, through her key item. The triggered_ flag guards the hit and
 * also stops the spinner.
 */
#include "game/track/EnemyWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/keyitems/KeyItemRules.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(EnemyWidget);
LUMETTE_REGISTER_METHOD(EnemyWidget, EnableBotMode);

void EnemyWidget::Awake() {
    EnsureTriggerBox(gameObject(), Vec3(1.1f, 1.2f, 0.4f), Vec3(0, 0.6f, 0));
    // The hidden gate is only the hit's effect: it must not be met on its own.
    if (auto* gate = internal_gate_widget.get()) gate->gameObject()->SetActive(false);
}

void EnemyWidget::Start() {
    // Repeated here so that a gate switched on after Awake is hidden again before the run.
    if (auto* gate = internal_gate_widget.get()) gate->gameObject()->SetActive(false);
}

void EnemyWidget::Update() {
    // Scaled by frame time: at 360 degrees per second, a 0.05 s frame turns the disc 18 degrees.
    if (!spinner || triggered_) return;
    spinner->localRotation =
        spinner->localRotation * math::Euler(Vec3(0, 0, spin_speed * world().time().deltaTime));
}

bool EnemyWidget::botMode() const {
    // The choice record is read at each call, so marking it as the bot's later still disarms the
    // hazard.
    return bot_mode_ || (choiceMetaDataWidget && choiceMetaDataWidget->is_bot_choice);
}

void EnemyWidget::OnTriggerEnter(Collider& other) {
    RunnerContact contact = ContactOf(other);
    Vec3 near = other.ClosestPoint(transform().position());
    RunnerEntered(contact.tag, near);
}

void EnemyWidget::RunnerEntered(const std::string& tag, const Vec3& touch_point) {
    if (botMode() || tag != "Player" || triggered_) return;
    // Raised before Triggered, so a touch arriving during the hit is ignored; a hazard that dies
    // keeps it raised.
    triggered_ = true;
    ++hits_;
    Triggered(touch_point);
    if (enemy_dies_on_trigger) {
        gameObject()->SetActive(false);
    } else {
        triggered_ = false;  // armed again for her next touch
    }
}

void EnemyWidget::Triggered(const Vec3& touch_point) {
    RunFeedback::Effect("barrier_debris_effect", touch_point);
    ReachedLedger::Note(enemyType == EnemyType::sawblades ? "hazard_saw_blade" : "hazard_barrier");
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    // Without a controller the hit still shows its debris and is noted, but costs nothing.
    if (!runner) return;
    if (auto* gate = internal_gate_widget.get()) {
        runner->GateCollected(*gate);
        return;
    }
    // Without a hidden gate the hit costs her growth item points (where she carries one) and shows as
    // a bad touch.
    Log::Info("EnemyWidget hit without a gate");
    if (runner->ActiveKeyItem()) {
        runner->IncrementKeyItem(-keyitem::kHazardPoints);
        ReachedLedger::Note("hazard_key_item_score");
    }
    runner->IndicateCollectionStatus(false, true);
}

}  // namespace lumette
