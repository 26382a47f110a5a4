/*
 * Waits for the held item's collected callback, then turns the joint from its rest pose to the
 * retracted one in Update. Start must have run first, since it records the rest pose and
 * subscribes.
 */
#include "game/track/RoboArmWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/runners/BotChoiceWidget.h"  // TrackMechanisms.h refers to it
#include "game/shared/ReachedLedger.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/TrackMechanisms.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RoboArmWidget);

void RoboArmWidget::Start() {
    if (joint) rest_ = joint->localRotation;
    if (!parts_item) {
        Log::Warning(fmt("RoboArmWidget {0}: no parts_item to hold", gameObject()->name));
        return;
    }
    // Remembers the item actually subscribed to, so OnDestroy leaves that one even if parts_item
    // has changed since.
    listened_ = parts_item;
    parts_item->collected_callback.Add(this, [this] { ItemCollected(); });
}

void RoboArmWidget::ItemCollected() {
    if (retracting_) return;
    retracting_ = true;
    ReachedLedger::Note("robot_arm");
    if (my_animation) my_animation->Play(kCollectedClip);
}

void RoboArmWidget::Update() {
    if (!retracting_ || !joint) return;
    // Without a clip the arm is up at once; with one it follows the clip's time.
    float t = my_animation && my_animation->IsPlaying(kCollectedClip) ? my_animation->normalizedTime() : 1;
    // Built from the rest pose every frame, so the turn follows t and does not pile up.
    joint->localRotation = rest_ * math::Euler(retracted_degrees * ClipBlend(t, false));
}

void RoboArmWidget::OnDestroy() {
    if (auto* item = listened_.get()) item->collected_callback.RemoveOwner(this);
}

}  // namespace lumette
