/*
 * Sends what an ending asks for to one of two places: a callback installed on the one shared
 * ScenarioLinks object, or the objects of the running scene. Each request tests its own callback
 * first, and an installed one replaces the scene's handling entirely, so the two never both run.
 * The callback is looked up at the time of the call, so installing one or calling Reset takes
 * effect from the next request. A completion function given by the caller is passed on or, with
 * nobody to take it, run before the request returns.
 */
#include "game/scenario/ScenarioLinks.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/hub/AssetsManager.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/outcome/LevelFailManager.h"
#include "game/runners/CameraController.h"
#include "game/ui/ConversationWidget.h"
#include "game/ui/MoneyCountDisplayWidget.h"

namespace lumette {

// Without an installed link the scene's asset hub serves: its conversation, interface and photo.
namespace {
AssetsManager* Hub() {
    return AssetsManager::MyAssets.get();
}
ConversationWidget* HubConversation() {
    auto* hub = Hub();
    return hub ? hub->main_conversationWidget.get() : nullptr;
}
void ShowButton(const Ref<Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
// A screen of the level scene: the one the hub names, else the one the scene published.
template <class Screen>
Screen* HubScreen(Ref<GameObject> AssetsManager::*field) {
    // Two cases fall through to the published instance: no hub or an unset field, and a named
    // object without the Screen component. The result can still be null, which the callers test.
    if (auto* hub = Hub(); hub && (hub->*field))
        if (auto* screen = (hub->*field)->GetComponent<Screen>()) return screen;
    return Screen::instance.get();
}
}  // namespace

ScenarioLinks& ScenarioLinks::Get() {
    static ScenarioLinks links;
    return links;
}

void ScenarioLinks::Reset() {
    // Replaces the whole object, so the list of short names returns to its defaults along with the
    // callbacks.
    Get() = ScenarioLinks{};
}

void ScenarioLinks::LevelComplete(float fraction) const {
    if (levelComplete)
        levelComplete(fraction);
    else if (auto* screen = HubScreen<LevelCompleteManager>(&AssetsManager::levelCompleteManager))
        screen->SetUp(fraction);
    else
        Log::Warning(fmt("No level-complete screen in this scene: result {0} not shown", fraction));
}

void ScenarioLinks::LevelFail() const {
    if (levelFail)
        levelFail();
    else if (auto* screen = HubScreen<LevelFailManager>(&AssetsManager::levelFailManager))
        screen->SetUp();
    else
        Log::Warning("No level-failed screen in this scene");
}

void ScenarioLinks::LevelUI(const LevelUIState& state) const {
    if (levelUI) {
        levelUI(state);
        return;
    }
    auto* hub = Hub();
    if (!hub) return;
    if (hub->level_number_text) hub->level_number_text->gameObject()->SetActive(state.level_number_shown);
    ShowButton(hub->retry_button, state.retry_shown);
    ShowButton(hub->retry_button_TOP, state.retry_top_shown);
    // Hide takes the hidden sense, the reverse of the SetActive flags above, so money_hidden goes
    // in without a negation.
    if (hub->main_money_count_display) hub->main_money_count_display->Hide(state.money_hidden);
}

void ScenarioLinks::OpenConversation(const ConversationRequest& request) const {
    if (openConversation) {
        openConversation(request);
        return;
    }
    if (auto* conversation = HubConversation()) {
        conversation->SetUp(request.words, request.portrait, request.answer, request.answered);
        return;
    }
    Log::Warning("No conversation screen in this scene: \"" + request.words + "\" answered at once");
    // The answer runs inside this call, so a caller must have set up whatever `answered` relies on
    // before it opens the conversation.
    if (request.answered) request.answered();
}

void ScenarioLinks::CloseConversation() const {
    if (closeConversation)
        closeConversation();
    else if (auto* conversation = HubConversation())
        conversation->CloseSystem();
}

void ScenarioLinks::TakePhoto(const std::string& file_name, std::function<void(bool)> done) const {
    if (takePhoto) {
        takePhoto(file_name, std::move(done));
        return;
    }
    auto* controller = CameraController::instance.get();
    Transform* cam = controller ? controller->my_camera.get() : nullptr;
    Camera* camera = cam ? cam->gameObject()->GetComponent<Camera>() : nullptr;
    if (auto* hub = Hub(); hub && camera) {
        // `done` is moved only in branches that return, so the fallback below still holds it.
        hub->TakeSaveablePhoto(camera, file_name, std::move(done));
        return;
    }
    Log::Warning("No photo taker in this scene: " + file_name + " not saved");
    if (done) done(false);
}

LevelUIState ExtraUIState(bool hide, bool retry_locked, bool lost) {
    LevelUIState s;
    s.level_number_shown = !hide;
    // With hide false and retry_locked true, the level number and money show but retry stays off.
    s.retry_shown = !hide && !retry_locked;
    s.money_hidden = hide;
    // Nothing restarts a contest while it is judged; a lost one is left by the top retry, the only way on
    // where a level has no failed screen.
    s.retry_top_shown = hide && !retry_locked && lost;
    return s;
}

}  // namespace lumette
