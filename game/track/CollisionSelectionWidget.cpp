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
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (!runner || !gateWidget) return;
    if (auto* wheel = GetComponentInParent<CollisionSelectionCollectionWidget>();
        wheel && !wheel->Claim(this))
        return;
    gameObject()->SetActive(false);
    Log::Info("Gate Collected Player");
    ReachedLedger::Note("cannon_wheel_gate");
    runner->GateCollected(*gateWidget);
}

}  // namespace lumette

namespace lumette {

bool CollisionSelectionCollectionWidget::Claim(CollisionSelectionWidget* volume) {
    if (taken_) return false;
    taken_ = volume;
    return true;
}

}  // namespace lumette
