/*
 * Turns a pickup's visual frame by frame until a runner tagged "Player" reaches it, then pays its
 * coins and hides the visual. Trigger contacts and direct RunnerEntered calls both end in Collect,
 * where taken_ guards the reward and clearing spinning_ ends the routine that Start launched.
 */
#include "game/track/MoneyItemWidget.h"

#include <cstring>

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "game/runners/RunCoins.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MoneyItemWidget);

void MoneyItemWidget::Awake() {
    EnsureTriggerSphere(gameObject(), 0.35f, Vec3(0, 0.6f, 0));
}

void MoneyItemWidget::Start() {
    StartRoutine(SpinRoutine());
}

Routine MoneyItemWidget::SpinRoutine() {
    while (spinning_) {
        if (visual_holder) {
            float dt = world().time().deltaTime;
            const Vec3 angles = spin_speed * dt;
            // Compared byte for byte, so the slightest change in frame length or speed rebuilds
            // the turn. At 180 degrees per second, a 0.02 s frame gives 3.6 degrees.
            if (!stepKnown_ || std::memcmp(&angles, &stepAngles_, sizeof angles) != 0) {
                stepKnown_ = true;
                stepAngles_ = angles;
                stepTurn_ = math::Euler(angles);
            }
            visual_holder->localRotation = visual_holder->localRotation * stepTurn_;
        }
        co_await NextFrame();
    }
}

void MoneyItemWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void MoneyItemWidget::RunnerEntered(const std::string& tag) {
    if (tag == "Player") Collect();
}

void MoneyItemWidget::Collect() {
    if (taken_) return;
    // Set before the effects and coins, so a repeated call stops at the check above.
    taken_ = true;
    spinning_ = false;
    collider_enabled = false;
    SetTriggersEnabled(gameObject(), false);
    if (visual_holder) visual_holder->gameObject()->SetActive(false);
    RunFeedback::Effect("coin_collected", transform().position());
    RunFeedback::Effect("gate_collected_good", transform().position());
    RunFeedback::Sound("coin_pickup");
    RunCoins::Add(coin_increment_amount);
}

}  // namespace lumette
