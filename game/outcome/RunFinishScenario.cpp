/*
 * Ends a run: both runners are halted first, then their builds are scored against the track's
 * target, and the heroine's percent goes to onFinished last. Each trigger has its own flag and
 * acts once, so the bot may finish before the heroine without blocking the final scoring.
 */
#include "game/outcome/RunFinishScenario.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/character/CharacterStructureBuildData_SO.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RunFinishScenario);

float ScoreAgainstTarget(CharacterStructureWidget* character) {
    const auto* target = TrackLevel::TargetBuild();
    auto build = character_bridge::WorkingBuild(character);
    // A missing target or build scores 0, the same as a complete mismatch.
    if (!target || !build) return 0;
    return target->PercentageMatch(*build).GetPercentage() * 100.f;
}

void RunFinishScenario::TriggerScenario() {
    if (finished) return;
    // Set before anything else, so a listener that triggers the scenario again returns at once.
    finished = true;
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (runner) {
        runner->StopActiveMovementRoutine();
        runner->DisableCharacterMovementControls();
        runner->ActivateShield(false);
    }
    auto* bot = BotControllerWidget::instance.get();
    if (bot) bot->StopActiveMovementRoutine();
    heroine_percentage = runner ? ScoreAgainstTarget(runner->characterStructureWidget.get()) : 0;
    // A bot present outside multiplayer is still stopped, but scores 0.
    bot_percentage =
        bot && TrackLevel::Get().multiplayer ? ScoreAgainstTarget(bot->characterStructureWidget.get()) : 0;
    Log::Info(fmt("Level finished: heroine {0}% , bot {1}%", static_cast<int>(heroine_percentage),
                  static_cast<int>(bot_percentage)));
    // Both percentages are stored by now, so the listener can read the bot's as well.
    if (onFinished) onFinished(heroine_percentage);
}

void RunFinishScenario::TriggerBotScenario() {
    if (bot_finished) return;
    bot_finished = true;
    if (auto* bot = BotControllerWidget::instance.get()) bot->StopActiveMovementRoutine();
}

}  // namespace lumette
