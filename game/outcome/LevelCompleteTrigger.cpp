/*
 * Puts a trigger box across the track and sorts what enters it by tag: the first Player contact
 * goes through TriggerPlayerScenario, while a Bot contact goes straight to the scenario's bot
 * side. Without a linked scenario both do nothing further.
 */
#include "game/outcome/LevelCompleteTrigger.h"

#include "engine/content/Registry.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelCompleteTrigger);

Ref<LevelCompleteTrigger> LevelCompleteTrigger::instance;

void LevelCompleteTrigger::Awake() {
    instance = this;
    // Across both lanes: the bot's lane runs three units to the left.
    EnsureTriggerBox(gameObject(), Vec3(8, 3, 0.5f), Vec3(-1.5f, 1.5f, 0));
}

void LevelCompleteTrigger::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void LevelCompleteTrigger::RunnerEntered(const std::string& tag) {
    if (tag == "Player") {
        if (triggered) return;
        // Set before the scenario starts, so that a second Player contact cannot start it again.
        // Bot contacts have no such latch.
        triggered = true;
        TriggerPlayerScenario();
    } else if (tag == "Bot") {
        if (auto* s = levelCompleteScenario.get()) s->TriggerBotScenario();
    }
}

void LevelCompleteTrigger::TriggerPlayerScenario() {
    if (TrackLevel::Get().multiplayer)
        if (auto* bot = BotControllerWidget::instance.get()) {
            // A bot still without a head gets the normal one before the scenario starts; a head
            // already chosen is kept.
            auto build = character_bridge::WorkingBuild(bot->characterStructureWidget.get());
            if (build && build->head_id == BodyPartID::none)
                character_bridge::BodyPartSelect(bot->characterStructureWidget.get(), BodyPartType::head,
                                                 BodyPartID::normal_head);
        }
    if (auto* s = levelCompleteScenario.get()) s->TriggerScenario();
}

}  // namespace lumette
