/*
 * Runs the offer that follows a death: GamePlayManager calls the hook installed here, SetUp resets
 * the flags, and OpenRoutine slows time and shows the panel. Revive and skip go through
 * RequestVideo and return in VideoAdRewardedListener, while no-thanks needs no video. An accepted
 * answer sets answered_ and then waits for the publisher's callback before it acts. Those
 * callbacks put the time scale back to 1 and call CloseSystem, which clears open_ so that a later
 * death can open the offer again.
 */
#include "game/outcome/LevelContinueWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/services/Services.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/core/GameManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/outcome/OutcomeLevel.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunFeedback.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelContinueWidget);
LUMETTE_REGISTER_METHOD(LevelContinueWidget, ReviveClicked);
LUMETTE_REGISTER_METHOD(LevelContinueWidget, SkipClicked);
LUMETTE_REGISTER_METHOD(LevelContinueWidget, NoThanksClicked);

Ref<LevelContinueWidget> LevelContinueWidget::instance;

namespace {
bool ContinueVideoAvailable() {
    auto* ads = AdsManager::instance.get();
    return ads && ads->IsRewardedVideoAvailable();
}
}  // namespace

void LevelContinueWidget::Awake() {
    instance = this;
    if (screen) screen->SetActive(false);
}

void LevelContinueWidget::Start() {
    WireToGamePlay();
}

void LevelContinueWidget::Update() {
    WireToGamePlay();  // the run rig may arrive with a later scene
}

void LevelContinueWidget::WireToGamePlay() {
    auto* gameplay = GamePlayManager::instance.get();
    // A hook that is already set is left alone, so the call from each Update costs little, and a
    // GamePlayManager that arrives with an empty hook is wired on the next frame.
    if (!gameplay || gameplay->openContinueOffer) return;
    // The hook can outlive this component, so it holds a Ref and tests it instead of capturing a
    // bare this.
    Ref<LevelContinueWidget> self(this);
    gameplay->openContinueOffer = [self] {
        if (self) self->SetUp();
    };
}

void LevelContinueWidget::SetUp() {
    // A second request while the offer is open is dropped; otherwise it would reset the flags
    // under a running video and start a second OpenRoutine.
    if (open_) return;
    open_ = true;
    answered_ = false;
    waiting_for_video_ = false;
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        runner->DisableCharacterMovementControls();
    if (screen) screen->SetActive(false);
    if (no_thanks_button) no_thanks_button->gameObject()->SetActive(false);
    bool available = ContinueVideoAvailable();
    if (revive_rv_button) revive_rv_button->SetUp(available);
    if (skip_rv_button) skip_rv_button->SetUp(available);
    StartRoutine(OpenRoutine());
}

Routine LevelContinueWidget::OpenRoutine() {
    co_await WaitRealSeconds(0.5f);
    // The offer may have closed during the wait. Slowing time then would leave the world nearly
    // stopped with no panel to release it.
    if (!open_ || answered_) co_return;
    // At 0.0001 one game second lasts 10,000 real seconds, nearly three hours, so waits from here
    // on must use real time.
    Time::SetTimeScale(kFrozenTimeScale);
    if (screen) screen->SetActive(true);
    ReachedLedger::Note("offer_continue_shown");
    // Asked again because availability may have changed in the half second since SetUp.
    RefreshAdVisuals(ContinueVideoAvailable());
    if (auto* ads = AdsManager::instance.get(); ads && !subscribed_) {
        // Keeps it to one subscription per opening; CloseSystem removes it and clears the flag.
        subscribed_ = true;
        Ref<LevelContinueWidget> self(this);
        ads->SubscribeToAdAvailability(this, [self](bool available) {
            if (self) self->RefreshAdVisuals(available);
        });
    }
    StartRoutine(ShowNoThanksRoutine());
}

Routine LevelContinueWidget::ShowNoThanksRoutine() {
    // Counted from SetUp, the button appears after 0.5 + 1 = 1.5 real seconds, unless an answer
    // comes first.
    co_await WaitRealSeconds(1);
    if (open_ && !answered_ && no_thanks_button) no_thanks_button->gameObject()->SetActive(true);
}

void LevelContinueWidget::RequestVideo(AdPlacementName placement) {
    if (!open_ || answered_ || waiting_for_video_) return;
    auto* ads = AdsManager::instance.get();
    if (!ads) return;
    // Blocks further video requests until VideoAdRewardedListener clears it. A response other than
    // SUCCESS also clears it and leaves answered_ false, so the player can try again.
    waiting_for_video_ = true;
    Ref<LevelContinueWidget> self(this);
    ads->ShowRewardedVideo(
        placement,
        [self](const AdResponseData& data) {
            if (self) self->VideoAdRewardedListener(data);
        },
        this);
}

void LevelContinueWidget::ReviveClicked() {
    RequestVideo(AdPlacementName::Revive_RV);
}

void LevelContinueWidget::SkipClicked() {
    RequestVideo(AdPlacementName::Skip_Level_RV);
}

void LevelContinueWidget::NoThanksClicked() {
    if (!open_ || answered_) return;
    // Set before the publisher is asked, because its callback may come later; until then further
    // taps and a late video reward are ignored.
    answered_ = true;
    ReachedLedger::Note("offer_continue_declined");
    Ref<LevelContinueWidget> self(this);
    world().services().publisher().RewardedVideoChancePassed([self] {
        if (!self) return;
        if (self->no_thanks_button) self->no_thanks_button->gameObject()->SetActive(false);
        self->CloseSystem();
        // The curtain animates in game time: a frozen world would keep it closing for hours.
        Time::SetTimeScale(1);
        if (auto* game = self->world().FindObjectOfType<GameManager>())
            game->RestartClicked();
        else
            self->world().scenes().LoadScene(self->world().scenes().ActiveSceneName());
    });
}

void LevelContinueWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    waiting_for_video_ = false;
    temp_ad_name = response_data.placement_name;
    Log::Info(fmt("VideoAdRewardedListener {0} , {1}", response_data.placement_name,
                  EnumName(response_data.adResponseType)));
    // Only a SUCCESS for an offer still open and unanswered counts. The placement name then tells
    // revive from skip, and another name changes nothing.
    if (!open_ || answered_ || response_data.adResponseType != AdResponseType::SUCCESS) return;
    int level = outcome::CurrentLevel().level_number;
    Ref<LevelContinueWidget> self(this);
    if (response_data.placement_name == EnumName(AdPlacementName::Revive_RV)) {
        answered_ = true;
        world().services().publisher().LevelRevived(level, [self] {
            if (self) self->Revive();
        });
    } else if (response_data.placement_name == EnumName(AdPlacementName::Skip_Level_RV)) {
        answered_ = true;
        world().services().publisher().LevelSkipped(level, [self] {
            if (self) self->FinishAsWon();
        });
    }
}

void LevelContinueWidget::GiveControlsBack() {
    // Comes before the runner test, so that time runs again even when there is no runner to give
    // control back to.
    Time::SetTimeScale(1);
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (!runner) return;
    runner->EnableCharacterMovementControls();
    runner->ContinueMoving();
    character_bridge::ActivateDeathMode(runner->characterStructureWidget.get(), false);
    if (auto* c = runner->characterStructureWidget.get()) c->ActivateDeathMode(false);
}

void LevelContinueWidget::Revive() {
    GiveControlsBack();
    ReachedLedger::Note("revive");
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) {
        // Starts right after control and movement are given back, so the runner is shielded as she
        // sets off again from the spot where she died.
        runner->ActivateTemporaryShieldBuff(runner->revive_shield_seconds);
        RunFeedback::Effect("revive_effect", runner->transform().position());
    }
    if (auto* gameplay = GamePlayManager::instance.get()) gameplay->DeathHandled();
    Log::Info("Level revived");
    CloseSystem();
}

// Prepares the win before handing over: outfit, forced percentage and stopped bot must be in place
// first, because the finish starts its scenario as soon as it is called.
void LevelContinueWidget::FinishAsWon() {
    GiveControlsBack();
    ReachedLedger::Note("skip");
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (runner) {
        RunFeedback::Effect("revive_effect", runner->transform().position());
        if (auto* body = runner->gameObject()->GetComponentInChildren<Collider>()) body->SetEnabled(false);
        // The level's own required outfit comes first, then the track's target build; with
        // neither, the runner keeps what she wears.
        const CharacterStructureBuildData_SO* target = nullptr;
        if (auto* level = LevelInstanceManager::instance.get();
            level && level->REQUIREMENTS_characterStructureBuildData_SO)
            target = level->REQUIREMENTS_characterStructureBuildData_SO.get();
        if (!target) target = TrackLevel::TargetBuild();
        if (auto* c = runner->characterStructureWidget.get(); c && target) c->DressUp(*target, false, false);
    }
    if (auto* level = LevelInstanceManager::instance.get()) {
        level->force_set_final_percentage = true;
        // In percent here, while the fallback below passes the same result as a fraction: 200 /
        // 100 = 2.0.
        level->final_percentage = 200;
    }
    if (auto* bot = BotControllerWidget::instance.get()) bot->StopActiveMovementRoutine();
    Log::Info("Level skipped");
    CloseSystem();
    // Every level publishes its finish; a level without one still ends as won, at the skip's 200 %.
    if (auto* finish = LevelCompleteTrigger::instance.get()) {
        // Marked by hand because TriggerPlayerScenario does not set it; otherwise a Player contact
        // with the finish line could start the scenario a second time.
        finish->triggered = true;
        finish->TriggerPlayerScenario();
    } else if (auto* complete = LevelCompleteManager::instance.get()) {
        complete->SetUp(2.0f);
    }
}

void LevelContinueWidget::RefreshAdVisuals(bool ad_available) {
    if (revive_rv_button) revive_rv_button->EnableButton(ad_available);
    if (skip_rv_button) skip_rv_button->EnableButton(ad_available);
}

// Leaves the time scale alone, so callers must restore it themselves. answered_ and
// waiting_for_video_ also keep their values until the next SetUp resets them.
void LevelContinueWidget::CloseSystem() {
    if (auto* ads = AdsManager::instance.get()) ads->UnSubscribeToAdAvailability(this);
    subscribed_ = false;
    open_ = false;
    if (screen) screen->SetActive(false);
}

}  // namespace lumette
