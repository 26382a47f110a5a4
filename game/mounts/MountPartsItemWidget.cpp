/*
 * Carries a pick-up from touch to reward. A trigger contact is reduced to its tag and passed to
 * RunnerEntered, which marks the item taken, shuts off its row, tells listeners and the player's
 * controller, and hides the object last. Start settles IS_GOOD once from the level's target look.
 */
#include "game/mounts/MountPartsItemWidget.h"

#include "engine/content/Registry.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/MountStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/LayoutWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MountPartsItemWidget);

void MountPartsItemWidget::Start() {
    IS_GOOD = isGood(TrackLevel::Get().pet_target.get());
}

bool MountPartsItemWidget::isGood(const MountStructureBuildData_SO* look) const {
    if (!look || mount_parts_list.empty()) return false;
    // One empty or unwanted part spoils the whole item: two parts in the look and one outside it
    // give false.
    for (auto& part : mount_parts_list)
        if (!part || !look->IsCorrect(part->mountPartID)) return false;
    return true;
}

void MountPartsItemWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void MountPartsItemWidget::RunnerEntered(const std::string& tag) {
    if (tag != "Player" || taken_) return;
    // Set before the callbacks below, so a second contact, or a listener that calls back in, stops
    // at the check above.
    taken_ = true;
    if (my_collider) my_collider->SetEnabled(false);
    SetTriggersEnabled(gameObject(), false);
    // One of a row (the pick-ups side by side in one track element): taking it takes the others out of
    // reach. Loose pick-ups straight on the track stay each on its own.
    if (GameObject* row = gameObject()->parent(); row && !row->GetComponent<LayoutWidget>())
        for (auto* other : row->GetComponentsInChildren<MountPartsItemWidget>())
            if (other != this) {
                // The flag backs up the disabled triggers: a direct RunnerEntered call on a
                // neighbour is refused too.
                other->taken_ = true;
                SetTriggersEnabled(other->gameObject(), false);
            }
    collected_callback.Invoke();
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        runner->MountPartsItemWidgetCollected(*this);
    RunFeedback::Sound("positive_gate_sound", 0.3f);
    Vec3 at = collection_effect_point ? collection_effect_point->position() : transform().position();
    RunFeedback::Effect("gate_collected_good", at);
    gameObject()->SetActive(false);
}

}  // namespace lumette
