#include "game/track/RoboArmWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/PartsItemWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RoboArmWidget);

void RoboArmWidget::Start() {
    if (joint) rest_ = joint->localRotation;
    if (!parts_item) {
        Log::Warning(fmt("RoboArmWidget {0}: no parts_item to hold", gameObject()->name));
        return;
    }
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
    t = math::Clamp01(t);
    float eased = t * t * (3 - 2 * t);
    joint->localRotation = rest_ * math::Euler(retracted_degrees * eased);
}

void RoboArmWidget::OnDestroy() {
    if (auto* item = listened_.get()) item->collected_callback.RemoveOwner(this);
}

}  // namespace lumette
