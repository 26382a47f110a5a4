/*
 * Spins a chest key until the player first touches it, then hides it, plays the pickup effects and
 * adds one key to the save record.
 */
#include "game/rewards/ChestKeyItemWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "game/persistence/SaveDataManager.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ChestKeyItemWidget);

void ChestKeyItemWidget::Update() {
    if (spin && visual_holder)
        visual_holder->localRotation =
            visual_holder->localRotation * math::Euler(rotation * world().time().deltaTime);
}

void ChestKeyItemWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void ChestKeyItemWidget::RunnerEntered(const std::string& tag) {
    // Once set, triggered turns away further contacts, so one key is not counted twice.
    if (tag != "Player" || triggered) return;
    triggered = true;
    spin = false;
    if (visual_holder) visual_holder->gameObject()->SetActive(false);
    if (collected_effect) collected_effect->Play();
    RunFeedback::Effect("gate_collected_good", transform().position());
    RunFeedback::Sound("chest_key_collected_sound", 0.3f);
    // Without a save manager the effects have still played, but no key is counted.
    if (auto* saves = SaveDataManager::saveDataManager) saves->save_data.IncrementChestKeysCount(1);
}

}  // namespace lumette
