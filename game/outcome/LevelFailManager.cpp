/*
 * Handles a lost contest in a multiplayer level: SetUp reports the loss to the publisher, whose
 * callback shows the canvas through ActuallySetUp. The player can retry behind the curtain or,
 * when a video and a way to re-score exist, watch the video to ruin the opponent's outfit. A
 * successful video hides the canvas and runs the ruinOpponentsOutfit hook, or
 * RuinOpponentsOutfitRoutine when no hook is set. A second loss comes back through SetUp and shows
 * the canvas without another report.
 */
#include "game/outcome/LevelFailManager.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/core/GameManager.h"
#include "game/outcome/OutcomeLevel.h"
#include "game/runners/BotControllerWidget.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelFailManager);
LUMETTE_REGISTER_METHOD(LevelFailManager, RetryLevel);
LUMETTE_REGISTER_METHOD(LevelFailManager, RuinOpponentsOutfitClicked);

Ref<LevelFailManager> LevelFailManager::instance;
std::function<void()> LevelFailManager::ruinOpponentsOutfit;

void LevelFailManager::Awake() {
    instance = this;
}

void LevelFailManager::SetUp() {
    OutcomeLevelFacts level = outcome::CurrentLevel();
    if (!level.multiplayer || leaving_) return;
    if (failed_) {
        // Lost again after a re-score: the screen comes back; the publisher heard of the loss once.
        if (!waiting_for_video_ && !shown()) ActuallySetUp();
        return;
    }
    // Set before the publisher is called, so that another SetUp during the wait cannot report the
    // same loss twice.
    failed_ = true;
    RewardableBaseClass::SetUp();
    Ref<LevelFailManager> self(this);
    world().services().publisher().LevelFailed(level.level_number, "", [self] {
        if (self) self->ActuallySetUp();
    });
}

void LevelFailManager::ActuallySetUp() {
    LevelUIState ui_state;
    ui_state.retry_shown = false;
    ScenarioLinks::Get().LevelUI(ui_state);
    ReachedLedger::Note("contest_lost");
    // Both are needed: without the hook or a podium contest, a watched video would have nothing to
    // carry out.
    bool ruin = IsRewardedVideoAvailable() && CanRuinOpponentsOutfit();
    if (ruin) ReachedLedger::Note("offer_ruin_outfit_shown");
    if (ruin_opponents_outfit_button) ruin_opponents_outfit_button->SetUp(ruin);
    if (my_canvas) my_canvas->SetActive(true);
}

void LevelFailManager::RetryLevel() {
    if (leaving_) return;
    // Set before the curtain starts, so that a second tap, a new loss or the ruin offer does
    // nothing while the level is being left.
    leaving_ = true;
    GameManager* game = world().FindObjectOfType<GameManager>();
    // Held as a Ref because the restart runs later, from the curtain; if the manager is gone by
    // then, the active scene is loaded again.
    Ref<GameManager> target(game);
    outcome::ThroughCurtain(*this, [this, target] {
        if (target)
            target->ActuallyRestart();
        else
            world().scenes().LoadScene(world().scenes().ActiveSceneName());
    });
}

void LevelFailManager::RuinOpponentsOutfitClicked() {
    if (waiting_for_video_ || leaving_ || !CanRuinOpponentsOutfit()) return;
    waiting_for_video_ = true;
    WatchAd(AdPlacementName::Ruin_Opponents_Outfit_Win);
}

void LevelFailManager::VideoAdRewardedListener(const AdResponseData& response_data) {
    // Cleared for any response, so that a video that did not succeed can be asked for again.
    waiting_for_video_ = false;
    if (response_data.placement_name != "Ruin_Opponents_Outfit_Win" ||
        response_data.adResponseType != AdResponseType::SUCCESS)
        return;
    if (my_canvas) my_canvas->SetActive(false);
    ReachedLedger::Note("offer_ruin_outfit_accepted");
    if (ruinOpponentsOutfit)
        ruinOpponentsOutfit();
    else
        StartRoutine(RuinOpponentsOutfitRoutine());
}

namespace {
JudgePodiumLevelCompleteScenario* Contest() {
    // Gives null both when there is no scenario and when it is of another kind, so callers need
    // only one test.
    return dynamic_cast<JudgePodiumLevelCompleteScenario*>(LevelCompleteScenario::instance.get());
}
}  // namespace

bool LevelFailManager::CanRuinOpponentsOutfit() {
    return ruinOpponentsOutfit || Contest();
}

Routine LevelFailManager::RuinOpponentsOutfitRoutine() {
    // In game time: 0.3 s before the mud and 0.3 s after it, so the re-score starts about 0.6 s
    // after this routine does.
    co_await WaitSeconds(0.3f);
    if (auto* bot = BotControllerWidget::instance.get())
        if (auto* c = bot->characterStructureWidget.get()) {
            c->BodyPartSelect(BodyPartType::coverup, BodyPartID::mud_coverup);
            c->BodyPartSelect(BodyPartType::smell, BodyPartID::bad_smell);
            RunFeedback::Effect("mud_explosion", c->transform().position() + Vec3(0, 0.9f, 0));
        }
    co_await WaitSeconds(0.3f);
    // Looked up again after the waits, since the scenario may have gone; the bot's mud and smell
    // are already on when the re-score begins.
    if (auto* contest = Contest()) co_await contest->RescoreAfterRuinRoutine();
}

void LevelFailManager::RefreshAdVisuals(bool ad_available) {
    if (ruin_opponents_outfit_button)
        ruin_opponents_outfit_button->EnableButton(ad_available && CanRuinOpponentsOutfit());
}

}  // namespace lumette
