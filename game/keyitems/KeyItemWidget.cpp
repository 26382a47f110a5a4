/*
 * Keeps a score and shows it as size and colour. Score changes arrive from gates or direct calls,
 * pass through the keyitem rules into total_score, and start a routine that eases displayed_score
 * towards it and places visual_holder by the progress reached. Flashes run beside that on the
 * material fetched in SetUp, so no flash shows before Start has run or without a renderer. Growth
 * and flash each keep one routine handle, and a new change replaces the routine already running.
 */
#include "game/keyitems/KeyItemWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemManager.h"
#include "game/runners/CameraController.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(KeyItemWidget);

namespace {
constexpr float kVisualSeconds = 0.25f;
constexpr float kFlashFadeSeconds = 0.1f;
}  // namespace

void KeyItemWidget::Start() {
    SetUp();
    // Both scores start equal, so the item appears at its starting size instead of growing up from
    // 0.
    total_score = displayed_score = keyitem::StartScore(start_progress, max_score);
    started_ = true;
    UpdateVisual();
}

void KeyItemWidget::OnDisable() {
    // Routines end with the widget; a flash cut short must not leave the item glowing.
    if (material_instance) material_instance->SetFloat("_OverlayAlpha", 0);
}

void KeyItemWidget::SetUp() {
    if (!display_renderer) return;
    material_instance = display_renderer->material();
    if (!material_instance) return;
    if (auto* manager = KeyItemManager::instance.get())
        if (const KeyItemCollectableData* data = manager->GetMyData(KeyItemCollectableID::type_zero))
            material_instance->SetColor("_MainTextureTintColor", data->color);
    material_instance->SetFloat("_OverlayAlpha", 0);
}

void KeyItemWidget::ApplyChange(const keyitem::ScoreChange& change) {
    total_score = change.score;
    // flash_increment silences only the flash; the score and the growth change either way.
    if (change.flash != keyitem::Flash::none && flash_increment)
        FlashColor(change.flash == keyitem::Flash::good);
    UpdateVisual();
}

void KeyItemWidget::Increment(float amount) {
    Log::Info(fmt("Increment {0}", amount));
    ApplyChange(keyitem::Increment(total_score, amount, max_score));
}

void KeyItemWidget::ApplyScoreManipulation(GateProcess process, float amount) {
    switch (process) {
        // Add and subtract go through the virtual Increment, so a kind that overrides it sees gate
        // changes too, and flash_increment applies to them.
        case GateProcess::add:
            Increment(amount);
            return;
        case GateProcess::subtract:
            Increment(-amount);
            return;
        default:
            break;
    }
    auto change = keyitem::ApplyScoreManipulation(total_score, process, amount, max_score);
    if (change.flash == keyitem::Flash::none) return;  // divide by 0, set, none: nothing happens
    // multiply and divide flash whatever the increment switch says.
    total_score = change.score;
    FlashColor(change.flash == keyitem::Flash::good);
    UpdateVisual();
}

void KeyItemWidget::IndicateFlash(bool good) {
    FlashColor(good);
    UpdateVisual();
}

void KeyItemWidget::SetCurrentProgress(float progress) {
    // Setting displayed_score as well makes the item jump to the new size: progress 0.4 of a
    // max_score of 100 puts both at 40.
    total_score = displayed_score = keyitem::ClampScore(max_score * progress, max_score);
    UpdateVisual();
}

void KeyItemWidget::Disable() {
    // Once the widget is switched off, UpdateVisual and FlashColor refuse to start new routines.
    StopAllRoutines();
    SetEnabled(false);
}

void KeyItemWidget::SetOwner(CharacterStructureWidget* owner) {
    my_characterStructureWidget = owner;
}

void KeyItemWidget::ShowKeyItem() {
    gameObject()->SetActive(true);
}

void KeyItemWidget::HideKeyItem() {
    gameObject()->SetActive(false);
}

void KeyItemWidget::UpdateVisual() {
    // The score is already stored by now; displayed_score stays behind and the next visible update
    // eases from there.
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    // Two growth routines would both write displayed_score. The new one picks up at the size the
    // old one reached.
    StopRoutine(update_visual_routine_);
    update_visual_routine_ = StartRoutine(UpdateVisualRoutine());
}

Routine KeyItemWidget::FollowScoreRoutine(bool place_holder) {
    float from = displayed_score;
    float elapsed = 0;
    while (true) {
        float t = math::Clamp01(elapsed / kVisualSeconds);
        // total_score is read afresh on each pass. From 10 to 30, half the time gives 20.
        displayed_score = from + t * (total_score - from);
        if (place_holder) PlaceVisualHolder(keyitem::Progress(displayed_score, max_score));
        // Tested after placing, so the last pass, with t clamped to 1, puts the item at its
        // target.
        if (t >= 1) break;
        co_await NextFrame();
        elapsed += world().time().deltaTime;
    }
}

Routine KeyItemWidget::UpdateVisualRoutine() {
    co_await FollowScoreRoutine(true);
}

void KeyItemWidget::PlaceVisualHolder(float p) {
    if (!visual_holder || !min_ref_point || !max_ref_point) return;
    visual_holder->localScale =
        min_ref_point->localScale + (max_ref_point->localScale - min_ref_point->localScale) * p;
    visual_holder->localPosition =
        min_ref_point->localPosition + (max_ref_point->localPosition - min_ref_point->localPosition) * p;
}

void KeyItemWidget::FlashColor(bool is_good) {
    // The old flash is stopped first because both would write the same overlay values.
    StopRoutine(flash_routine_);
    if (!material_instance || !gameObject()->activeInHierarchy() || !enabled()) return;
    flash_routine_ = StartRoutine(FlashRoutine(is_good ? good_overlay_color : bad_overlay_color));
}

Routine KeyItemWidget::FlashRoutine(Color color) {
    // The routine holds its own reference, so the material outlives the waits between frames.
    std::shared_ptr<Material> m = material_instance;
    Color from = m->GetColor("_OverlayColor");
    float alpha = m->GetFloat("_OverlayAlpha", 0);
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        float t = math::Clamp01(elapsed / kFlashFadeSeconds);
        m->SetColor("_OverlayColor", Color::Lerp(from, color, t));
        // Starts from the alpha a cut-off flash left behind: from 0.4, halfway gives 0.7.
        m->SetFloat("_OverlayAlpha", alpha + (1 - alpha) * t);
        if (t >= 1) break;
        co_await NextFrame();
    }
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        float t = math::Clamp01(elapsed / kFlashFadeSeconds);
        m->SetFloat("_OverlayAlpha", 1 - t);
        if (t >= 1) break;
        co_await NextFrame();
    }
}

// False without an owner, for bots and for inactive characters, so none of them moves the camera.
bool KeyItemWidget::OnPlayableCharacter() const {
    auto* c = my_characterStructureWidget.get();
    return c && c->IS_ACTIVE_PLAYABLE_CHARACTER && !c->IS_BOT;
}

void KeyItemWidget::PullCamera(bool capped) const {
    if (!OnPlayableCharacter()) return;
    if (auto* camera = CameraController::instance.get())
        camera->PullBack(keyitem::PullbackProgress(GetCurrentProgress(), capped));
}

}  // namespace lumette
