/*
 * Runs the small screen parts that are more than plain data. The settings menu opens the privacy
 * page through the publisher service. The tutorial guide takes over the screen in Activate, and
 * CloseSystem undoes that and starts the run. The hint hides itself by saved progress, and a text
 * bubble plays once and destroys itself.
 */
#include "game/ui/ScreenHolders.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/AssetsManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/GamePlayManager.h"
#include "game/ui/UiMotion.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(SettingsMenuWidget);
LUMETTE_REGISTER_COMPONENT(TutorialGuideWidget);
LUMETTE_REGISTER_COMPONENT(TutorialIndicationWidget);
LUMETTE_REGISTER_COMPONENT(InfoBubbleWidget);
LUMETTE_REGISTER_COMPONENT(ChatBubbleUIWidget);
LUMETTE_REGISTER_COMPONENT(TextBubbleUIWidget);
LUMETTE_REGISTER_METHOD(SettingsMenuWidget, SetUp);
LUMETTE_REGISTER_METHOD(SettingsMenuWidget, CloseSystem);
LUMETTE_REGISTER_METHOD(SettingsMenuWidget, OpenPrivacyPolicy);
LUMETTE_REGISTER_METHOD(TutorialGuideWidget, CloseSystem);

void SettingsMenuWidget::OpenPrivacyPolicy() {
    world().services().publisher().ShowPrivacyPage();
}

void TutorialGuideWidget::Activate(Camera* cam) {
    // Kept so that CloseSystem can switch the same camera back on; a null cam is accepted in both
    // places.
    requirements_camera_ = cam;
    gameObject()->SetActive(true);
    if (tutorial_canvas) tutorial_canvas->SetActive(true);
    if (cam) cam->gameObject()->SetActive(false);
}

void TutorialGuideWidget::CloseSystem() {
    if (SaveDataManager* saves = SaveDataManager::saveDataManager) {
        // Set before saveGame so that this save already carries it. Without a save manager the
        // rest of the closing still runs.
        saves->save_data.main_tutorial_given = true;
        saves->saveGame();
    }
    if (AssetsManager::MyAssets && AssetsManager::MyAssets->main_canvas)
        AssetsManager::MyAssets->main_canvas->SetEnabled(true);
    if (requirements_camera_) requirements_camera_->gameObject()->SetActive(true);
    // Comes after the main canvas and the camera are back on, so the run starts with both in
    // place.
    if (GamePlayManager::instance) GamePlayManager::instance->StartGamePlay();
    if (tutorial_canvas) tutorial_canvas->SetActive(false);
    gameObject()->SetActive(false);
}

void TutorialIndicationWidget::Start() {
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    // Index 2 still shows the hint and index 3 hides it; with no save manager it stays.
    if (saves && saves->save_data.fake_current_level_index >= 3) gameObject()->SetActive(false);
}

void TextBubbleUIWidget::Play() {
    StartRoutine(BubbleRoutine());
}

Routine TextBubbleUIWidget::BubbleRoutine() {
    auto* rect = GetComponent<RectTransform>();
    for (float elapsed = 0; elapsed < 0.35f;) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
        // 500 units a second over 0.35 s is about 175 units. The step is not clamped, so a slow
        // last frame carries the bubble slightly further.
        if (rect) rect->anchoredPosition.y += 500 * Time::deltaTime();
    }
    // The target is relative, so a bubble at scale 2 shrinks to 0.02. Awaiting it keeps the object
    // alive until the shrink is over.
    co_await kUiMotion.ScaleOver(&transform(), transform().localScale * 0.01f, 0.25f, {});
    world().Destroy(gameObject());  // a spent bubble would pile up under the canvas
}

}  // namespace lumette
