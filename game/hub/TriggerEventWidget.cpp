/*
 * Runs authored action lists when a tagged body enters a volume or when an animation reports an
 * event. The volume switches its object off after running, while the animation side can fire again
 * and picks its list by name.
 */
#include "game/hub/TriggerEventWidget.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hub/AssetsManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(TriggerEventWidget);
LUMETTE_REGISTER_COMPONENT(CommonAnimationsTrigger);
LUMETTE_REGISTER_METHOD(TriggerEventWidget, SetTargetToBot);
LUMETTE_REGISTER_METHOD(TriggerEventWidget, ActivateMakeUpSystem);
LUMETTE_REGISTER_METHOD(CommonAnimationsTrigger, TriggerEvent);

void TriggerEventWidget::OnTriggerEnter(Collider& other) {
    if (!gameObject()->activeInHierarchy()) return;  // fired already in this physics step
    // The tag is read from the rigidbody's object, so a collider on a child part counts as its
    // body; colliders without a body are ignored.
    Rigidbody* body = other.attachedRigidbody();
    if (!body || !body->gameObject()->CompareTag(target_type)) return;
    trigger_events.Invoke();
    gameObject()->SetActive(false);
}

void TriggerEventWidget::ActivateMakeUpSystem() {
    if (AssetsManager::MyAssets && AssetsManager::MyAssets->main_makeUpWidget)
        AssetsManager::MyAssets->main_makeUpWidget->SetActive(true);
}

void CommonAnimationsTrigger::Awake() {
    // Both sources may be present; their names share one lookup in EVENTS.
    if (auto* animator = GetComponent<Animator>())
        Listen(animator->eventFired, [this](const std::string& name) { TriggerEvent(name); });
    if (auto* clips = GetComponent<Animation>())
        Listen(clips->clipEnded, [this](const std::string& name) { TriggerEvent(name); });
}

void CommonAnimationsTrigger::TriggerEvent(const std::string& event_id) {
    for (auto& entry : EVENTS) {
        if (entry.event_name != event_id) continue;
        entry.EVENT.Invoke();
        // Stops at the first match, so a later entry with the same name does not run.
        return;
    }
}

}  // namespace lumette
