/*
 * Picks which boyfriend visual is shown and plays his reactions. Enabling subscribes to the shared
 * REFRESH_BOYFRIEND callback and refreshes at once; each refresh reads the active item from the
 * save and stores the shown visual in ACTIVE_BOYFRIEND. The animation methods go through that
 * reference, so they act on whichever visual the last refresh chose.
 */
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BoyfriendCharacterStructureWidget);
LUMETTE_REGISTER_METHOD(BoyfriendCharacterStructureWidget, StopAllReactions);
LUMETTE_REGISTER_METHOD(BoyfriendCharacterStructureWidget, HugAndDance);

Callback<> BoyfriendCharacterStructureWidget::REFRESH_BOYFRIEND;

void BoyfriendCharacterStructureWidget::OnEnable() {
    // Drops an earlier subscription first, so that one event does not refresh twice.
    refresh_subscription_.Remove();
    refresh_subscription_ = REFRESH_BOYFRIEND.Add(this, [this] { Refresh(); });
    Refresh();
}

void BoyfriendCharacterStructureWidget::OnDisable() {
    refresh_subscription_.Remove();
    Refresh();
}

void BoyfriendCharacterStructureWidget::Refresh() {
    SaveDataManager* save = SaveDataManager::saveDataManager;
    // Without a save manager the id is none, which the overload turns into the normal boyfriend.
    Refresh(save ? save->save_data.storeSaveData.GetActiveItemID(ItemCategoryID::him) : ItemID::none);
}

void BoyfriendCharacterStructureWidget::Refresh(ItemID id) {
    if (id == ItemID::none) id = ItemID::normal_boyfriend;
    // Hide first, so a visual shared by two entries cannot be hidden after it was shown.
    for (auto& visual : boyfriendVisualWidgets)
        if (visual && visual->itemID != id) visual->Hide();
    for (auto& visual : boyfriendVisualWidgets)
        if (visual && visual->itemID == id) {
            visual->Show();
            // When several visuals share the item, all are shown and the last in the list becomes
            // the active one.
            ACTIVE_BOYFRIEND = visual;
        }
}

void BoyfriendCharacterStructureWidget::StopAllReactions() {
    if (happy_particles) happy_particles->Stop();
    if (sad_particles) sad_particles->Stop();
}

Animator* BoyfriendCharacterStructureWidget::ActiveAnimator() const {
    return ACTIVE_BOYFRIEND ? ACTIVE_BOYFRIEND->my_animator.get() : nullptr;
}

void BoyfriendCharacterStructureWidget::SetAnimation(const char* trigger) {
    if (Animator* animator = ActiveAnimator()) animator->SetTrigger(trigger);
}

void BoyfriendCharacterStructureWidget::ShowReaction(bool happy) {
    ParticleSystem* on = happy ? happy_particles.get() : sad_particles.get();
    ParticleSystem* off = happy ? sad_particles.get() : happy_particles.get();
    // Hidden before the other is shown, so one system used for both reactions still ends up
    // active.
    if (off) off->gameObject()->SetActive(false);
    if (on) {
        // The object may have been switched off by the opposite reaction, so it is activated
        // before playing.
        on->gameObject()->SetActive(true);
        on->Play();
    }
}

void BoyfriendCharacterStructureWidget::HugAndDance() {
    ShowReaction(true);
    // Fires the hug trigger alone; kDance is not fired here.
    SetAnimation(kHugVictory);
}

}  // namespace lumette
