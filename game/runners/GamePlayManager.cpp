#include "game/runners/GamePlayManager.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/requirements/LumetteRequirementsWidget.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunFeedback.h"
#include "game/ui/ScreenHolders.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(GamePlayManager);
LUMETTE_REGISTER_METHOD(GamePlayManager, StartGamePlay);

Ref<GamePlayManager> GamePlayManager::instance;

void GamePlayManager::Awake() {
    instance = this;
}

void GamePlayManager::Start() {
    StartRoutine(StartScreenRoutine());
}

Routine GamePlayManager::StartScreenRoutine() {
    co_await NextFrame();
    world().services().publisher().ShowCrossPromotion();
    if (auto_start) StartGamePlay();
}

void GamePlayManager::StartGamePlay() {
    // A second press while the publisher is still answering must not start a second run.
    if (start_requested_ || start_blocked) return;
    start_requested_ = true;
    Ref<GamePlayManager> self(this);
    world().services().publisher().LevelStarted(TrackLevel::Get().level_number, [self] {
        if (self) self->ActuallStartGamePlay();
    });
}

void GamePlayManager::ActuallStartGamePlay() {
    start_requested_ = false;
    if (run_started_ || start_blocked) return;
    if (ShowFirstRunTutorial()) return;
    run_started_ = true;
    RunCoins::BeginRun();
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) {
        runner->PlaceAtTrackStart();
        runner->SetMovementRoutine(runner->MoveCharacterAlongSplineRoutine());
    }
    if (TrackLevel::Get().multiplayer)
        if (auto* bot = BotControllerWidget::instance.get())
            if (bot->isActiveAndEnabled()) bot->SetMovementRoutine(bot->MoveCharacterAlongSplineRoutine());
    if (auto* ui = BuildRequirementsUI::instance.get()) ui->GameStart();
    if (auto* model = LumetteRequirementsWidget::instance.get()) model->SetNormalRequirementRotation();
    if (auto* screen = start_screen.get()) screen->SetActive(false);
    // Restarting means something only once there is a run: the in-level retry appears with it; the
    // settings are for the start screen only, and the home's door goes with the start screen.
    if (auto* hub = AssetsManager::MyAssets.get()) {
        if (hub->retry_button) hub->retry_button->gameObject()->SetActive(true);
        if (hub->setting_menu_button) hub->setting_menu_button->gameObject()->SetActive(false);
        if (hub->idle_arcade_open_button) hub->idle_arcade_open_button->gameObject()->SetActive(false);
    }
    ReachedLedger::Note("run_started");
    if (auto* level = LevelInstanceManager::instance.get(); level && level->is_bonus_level)
        ReachedLedger::Note("bonus_level");
    Log::Info("Run started");
}

bool GamePlayManager::ShowFirstRunTutorial() {
    auto* level = LevelInstanceManager::instance.get();
    TutorialGuideWidget* guide = level ? level->tutorialGuideWidget.get() : nullptr;
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    if (!guide || !saves || saves->save_data.main_tutorial_given) return false;
    // The guide marks itself given, saves, and starts the run again when it is closed.
    if (auto* hub = AssetsManager::MyAssets.get(); hub && hub->main_canvas)
        hub->main_canvas->SetEnabled(false);
    auto* model = LumetteRequirementsWidget::instance.get();
    guide->Activate(model ? model->my_camera.get() : nullptr);
    ReachedLedger::Note("tutorial");
    Log::Info("First-run tutorial shown");
    return true;
}

void GamePlayManager::PlayerEventComplete(const std::string& event_id, bool success) {
    if (playerEventCallback) playerEventCallback(event_id, success);
}

void GamePlayManager::RegisterForPlayerEventCompleteUpdates(
    const Object* owner, std::function<void(const std::string&, bool)> callback, bool register_it) {
    if (register_it)
        playerEventCallback.Add(owner, std::move(callback));
    else
        playerEventCallback.RemoveOwner(owner);
}

void GamePlayManager::DeathOccurred() {
    if (death_open_) return;  // a second hazard in the same moment must not open a second offer
    death_open_ = true;
    ReachedLedger::Note("death");
    RunFeedback::Haptic("death");
    Log::Info("DeathOccurred");
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        character_bridge::ActivateDeathMode(runner->characterStructureWidget.get(), true);
    if (openContinueOffer) openContinueOffer();
}

}  // namespace lumette
