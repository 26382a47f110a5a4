/*
 * Takes a level from its start screen into the run: waits briefly for the level instance, sets up
 * the helper dragon offer, then starts on a press or by itself. A start has two steps, a request
 * to the publisher and the real start when it answers; flags let only one run begin and hold it
 * back while a screen blocks it or the tutorial comes first. Player events are passed to
 * listeners, and a death opens the continue offer. The hub, level and runners are reached through
 * static references and tested for null before use.
 */
#include "game/runners/GamePlayManager.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/levels/LevelManager.h"
#include "game/mounts/DragonHelperWidget.h"
#include "game/offers/RVOfferWidget.h"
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

// The wait is capped at 30 frames, so a level scene without an instance still gets its start
// screen. The offer is set up before an automatic start because the start hides it again.
Routine GamePlayManager::StartScreenRoutine() {
    co_await NextFrame();
    // The level instance comes in beside the level scene: the start screen waits a moment for it.
    for (int frame = 0; frame < 30 && !LevelInstanceManager::instance; ++frame) co_await NextFrame();
    world().services().publisher().ShowCrossPromotion();
    SetUpHelperOffer();
    if (auto_start) StartGamePlay();
}

bool GamePlayManager::HelperOfferAllowed(int level_number, bool noted_mini_dragon, TrackLevelFacts::Mode mode,
                                         TrackLevelFacts::DressUp dress) {
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    if (noted_mini_dragon || level_number < 5) return false;
    if (mode == Mode::key_item || mode == Mode::dress_your_pet) return false;
    return dress != DressUp::freely_choose && dress != DressUp::theme_based;
}

namespace {
// The requirements model stands on its feet at the widget's origin: the dragon's copy hovers beside her
// shoulder there rather than on the floor.
constexpr float kRequirementsDragonHeight = 1.1f;

DragonHelperWidget* SceneDragon() {
    if (auto* hub = AssetsManager::MyAssets.get(); hub && hub->dragonHelperWidget_singleton)
        if (auto* dragon = hub->dragonHelperWidget_singleton->GetComponent<DragonHelperWidget>())
            return dragon;
    return DragonHelperWidget::scene_dragon.get();
}
GameObject* HelperOffer() {
    auto* hub = AssetsManager::MyAssets.get();
    return hub ? hub->start_screen_main_RV_offer.get() : nullptr;
}
}  // namespace

// Without a level instance the mode and dress-up rules come from the shared facts, and without a
// level entry the level counts as having no dragon of its own.
void GamePlayManager::SetUpHelperOffer() {
    // The level instance's own configuration: the shared facts may still be the last level's here.
    auto* level = LevelInstanceManager::instance.get();
    auto mode = level ? static_cast<TrackLevelFacts::Mode>(level->gameMode) : TrackLevel::Get().game_mode;
    auto dress =
        level ? static_cast<TrackLevelFacts::DressUp>(level->dress_up_mode) : TrackLevel::Get().dress_up_mode;
    bool noted = false;
    if (auto* levels = LevelManager::instance.get())
        if (const LevelIndexData* entry = levels->GetLevelIndexData(levels->MY_FAKE_LEVEL_INDEX))
            noted = entry->IsNoted(NotedWidget::mini_dragon);
    GameObject* offer = HelperOffer();
    DragonHelperWidget* dragon = SceneDragon();
    if (!HelperOfferAllowed(LevelInstanceManager::GetLevelNumber(), noted, mode, dress)) {
        if (offer) offer->SetActive(false);
        if (dragon) dragon->gameObject()->SetActive(false);
        return;
    }
    auto* panel = offer ? offer->GetComponent<RVOfferWidget>() : nullptr;
    if (!panel || !dragon) return;
    offer->SetActive(true);
    // The panel may call back after this manager is gone, so the closure holds a Ref and tests it
    // instead of keeping a bare this.
    Ref<GamePlayManager> self(this);
    panel->SetUp([self] {
        if (self) self->AcceptHelperOffer();
    });
    ReachedLedger::Note("offer_helper_shown");
}

// A dragon already activated ends the method at once, so a repeat neither adds a second copy nor
// notes the offer again. Without a requirements model the copy is left out and the dragon still
// goes to work.
void GamePlayManager::AcceptHelperOffer() {
    DragonHelperWidget* dragon = SceneDragon();
    if (!dragon || dragon->ACTIVATED) return;
    if (auto* model = LumetteRequirementsWidget::instance.get();
        model && !mini_dragon_added_to_ui_requirements) {
        GameObject* copy = world().Instantiate(dragon->gameObject(), model->gameObject());
        copy->transform().localPosition = Vec3(0.5f, kRequirementsDragonHeight, 0);
        copy->transform().localRotation = math::Euler(Vec3(0, 180, 0));
        if (auto* shown = copy->GetComponent<DragonHelperWidget>()) {
            shown->auto_set_visibility_to_false_on_start = false;
            shown->SetVisualVisibility(true);
        }
        copy->SetActive(true);
        mini_dragon_added_to_ui_requirements = copy;
    }
    dragon->Activate();
    ReachedLedger::Note("offer_helper_accepted");
}

void GamePlayManager::StartGamePlay() {
    // A second press while the publisher is still answering must not start a second run.
    if (start_requested_ || start_blocked) return;
    // Set before the call, because the answer may arrive inside it: set afterwards, the flag would
    // stay true and refuse the next press.
    start_requested_ = true;
    Ref<GamePlayManager> self(this);
    world().services().publisher().LevelStarted(TrackLevel::Get().level_number, [self] {
        if (self) self->ActuallStartGamePlay();
    });
}

void GamePlayManager::ActuallStartGamePlay() {
    // Cleared before any early return, so a start that is held back here can be asked for again.
    start_requested_ = false;
    // start_blocked is tested a second time because a screen can open over the level while the
    // publisher answers.
    if (run_started_ || start_blocked) return;
    // The tutorial comes before run_started_ is set; otherwise the start that follows the guide
    // would be refused as a second one.
    if (ShowFirstRunTutorial()) return;
    run_started_ = true;
    RunCoins::BeginRun();
    if (auto* runner = LumetteCharacterControllerWidget::instance.get()) {
        // Placing her sets her distance to zero and the routine runs on from there, so the order
        // matters.
        runner->PlaceAtTrackStart();
        runner->SetMovementRoutine(runner->MoveCharacterAlongSplineRoutine());
    }
    // The bot runs only in a multiplayer level and only when its component is active; otherwise
    // she runs alone.
    if (TrackLevel::Get().multiplayer)
        if (auto* bot = BotControllerWidget::instance.get())
            if (bot->isActiveAndEnabled()) bot->SetMovementRoutine(bot->MoveCharacterAlongSplineRoutine());
    if (auto* ui = BuildRequirementsUI::instance.get()) ui->GameStart();
    if (auto* model = LumetteRequirementsWidget::instance.get()) model->SetNormalRequirementRotation();
    if (auto* screen = start_screen.get()) screen->SetActive(false);
    if (auto* copy = mini_dragon_added_to_ui_requirements.get()) copy->SetActive(false);
    if (auto* offer = HelperOffer()) offer->SetActive(false);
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

// True means the guide has opened and the caller must leave the run alone. Without a guide or save
// data, or once the tutorial has been given, it returns false and the run goes ahead.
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

// Each callback is stored under its owner, and passing false removes by owner, so the callback
// argument is then ignored.
void GamePlayManager::RegisterForPlayerEventCompleteUpdates(
    const Object* owner, std::function<void(const std::string&, bool)> callback, bool register_it) {
    if (register_it)
        playerEventCallback.Add(owner, std::move(callback));
    else
        playerEventCallback.RemoveOwner(owner);
}

// Latched from the first death until DeathHandled is called; deaths reported in between do
// nothing, not even the haptic.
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
