/*
 * Handles scissors that fly to the heroine's hair, snip it off and vanish. The first runner
 * through the trigger uses them up; for the player, RunnerEntered finds the active hair and SetUp
 * starts CutRoutine, which runs the flight, the snip and the finish in turn. The hair is held as a
 * Ref and checked again on each frame, because it may disappear while a routine waits.
 */
#include "game/track/ScissorsWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/BodyPartWidgets.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ScissorsWidget);

namespace {
Vec3 CutPointOf(HairWidget& hair) {
    // Hair without a marked cut point is cut at its own origin.
    Transform* point = hair.hair_cut_point ? hair.hair_cut_point.get() : &hair.transform();
    return point->position();
}
}  // namespace

void ScissorsWidget::Awake() {
    EnsureTriggerBox(gameObject(), Vec3(1.0f, 1.6f, 0.4f), Vec3(0, 0.8f, 0));
    if (auto* effect = action_complete_particles.get()) effect->gameObject()->SetActive(false);
}

bool ScissorsWidget::IsGood() {
    const CharacterStructureBuildData_SO* target = TrackLevel::TargetBuild();
    // Losing the hair is good only when the target build has none; without a target it counts as
    // bad.
    return target && target->hair_id == BodyPartID::none;
}

void ScissorsWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void ScissorsWidget::RunnerEntered(const std::string& tag) {
    if (used_) return;
    used_ = true;  // whoever comes through first uses them up; only the heroine is cut
    // For any runner but the player this is all that happens: the scissors stay in view but no
    // longer react.
    SetTriggersEnabled(gameObject(), false);
    if (tag != "Player") return;
    Log::Info("ScissorsWidget TARGET");
    RunFeedback::Sound(IsGood() ? "positive_sound" : "negative_sound");
    ReachedLedger::Note("hazard_scissors");
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    CharacterStructureWidget* character = runner ? runner->characterStructureWidget.get() : nullptr;
    SetUp(character_bridge::ActiveHair(character));
}

void ScissorsWidget::SetUp(HairWidget* hair) {
    // With no visible hair there is nothing to fly to, so the scissors go at once and no routine
    // starts.
    if (!hair || !hair->gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    cutting_ = true;
    StartRoutine(CutRoutine(Ref<HairWidget>(hair)));
}

// If the hair vanishes, the inner routines return early and this one still plays the finish and
// removes the scissors.
Routine ScissorsWidget::CutRoutine(Ref<HairWidget> hair) {
    co_await MoveToRoutine(hair);
    co_await SnipSnipRoutine(hair);
    Vec3 at = transform().position();
    if (auto* effect = action_complete_particles.get()) {
        effect->transform().SetPosition(at);
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    RunFeedback::Effect("item_collected_good_effect", at);
    if (visual_holder) visual_holder->gameObject()->SetActive(false);
    cutting_ = false;
    // The visual is already hidden; the object itself stays active a little longer, as this
    // routine and the effect belong to the scene until then.
    co_await WaitSeconds(kLingerSeconds);
    gameObject()->SetActive(false);
}

Routine ScissorsWidget::MoveToRoutine(Ref<HairWidget> hair) {
    Vec3 start = transform().position();
    Vec3 startScale = transform().localScale;
    Quat startRotation = transform().rotation();
    Quat endRotation = startRotation * math::Euler(Vec3(0, 0, 135));
    // The first pass runs at t = 0, and the loop ends only after a pass with c = 1 has been
    // applied, so the flight lands exactly on its target.
    for (float t = 0;; t += world().time().deltaTime / kFlySeconds) {
        if (!hair) co_return;
        float c = std::clamp(t, 0.0f, 1.0f);
        // Looked up again each frame, since the hair moves with the runner.
        Vec3 to = CutPointOf(*hair);
        transform().SetPosition(start + (to - start) * c + Vec3(0, y_movement_curve.Evaluate(c), 0));
        // Shrinks to half size on arrival; midway, at c = 0.5, the scale is 0.75 of the start.
        transform().localScale = startScale + (startScale * 0.5f - startScale) * c;
        transform().SetRotation(glm::slerp(startRotation, endRotation, c));
        if (c >= 1) break;
        co_await NextFrame();
    }
}

Routine ScissorsWidget::SnipSnipRoutine(Ref<HairWidget> hair) {
    RunFeedback::Sound(snipping_sound);
    if (hair) RunFeedback::Effect("hair_cut_effect", CutPointOf(*hair));
    Vec3 scissorsScale = transform().localScale;
    Transform* visual = hair && hair->visual_hair ? &hair->visual_hair->transform() : nullptr;
    Vec3 hairScale = visual ? visual->localScale : Vec3(1);
    for (float t = 0;; t += world().time().deltaTime / kSnipSeconds) {
        if (!hair) co_return;
        float c = std::clamp(t, 0.0f, 1.0f);
        transform().SetPosition(CutPointOf(*hair));
        if (visual) visual->localScale = hairScale + (hairScale * 0.1f - hairScale) * c;
        // In the last quarter the scissors shrink as well, with s at half of t: at t = 1, s is 0.5
        // and the scale 1 - 0.9 * 0.5 = 0.55 of what it was.
        if (t >= 0.75f) {
            float s = std::clamp(t * 0.5f, 0.0f, 1.0f);
            transform().localScale = scissorsScale + (scissorsScale * 0.1f - scissorsScale) * s;
        }
        if (c >= 1) break;
        co_await NextFrame();
    }
    if (visual) visual->localScale = hairScale;  // a hair put on later grows from its own size
    // The hair is still there: the last pass checked it and did not wait afterwards.
    hair->gameObject()->SetActive(false);
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    character_bridge::CutHair(runner ? runner->characterStructureWidget.get() : nullptr);
    ReachedLedger::Note("hair_cut");
}

}  // namespace lumette
