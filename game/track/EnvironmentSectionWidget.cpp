/*
 * Plays a splash effect and sound when the heroine enters a water section, and counts it.
 */
#include "game/track/EnvironmentSectionWidget.h"

#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(EnvironmentSectionWidget);

void EnvironmentSectionWidget::OnTriggerEnter(Collider& other) {
    // The splash appears at the entering collider's own position, not at the section's.
    RunnerEntered(ContactOf(other).tag, other.transform().position());
}

void EnvironmentSectionWidget::RunnerEntered(const std::string& tag, const Vec3& at) {
    if (tag != "Player" || environmentType != EnvironmentType::water) return;
    // There is no once-only guard: each entry splashes and counts again.
    ++splashes_;
    RunFeedback::Effect("water_splash", at);
    RunFeedback::Sound("water_splash_sound", 0.3f);
    ReachedLedger::Note("water_splash");
}

}  // namespace lumette
