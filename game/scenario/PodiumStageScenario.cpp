/*
 * Stages two endings in which the heroine jumps onto a podium: one scores her look or her grown
 * item and wins or loses, the other opens what she holds up and goes on to the won screen. Both
 * enter through BeginStage, then run a coroutine that jumps her up, raises the podium, sets the
 * framing camera, counts the percentage up and reports to ScenarioLinks. A second coroutine pins
 * her to the podium tip meanwhile, until FrameGiftGiving clears held_on_podium_ and turns the shot
 * to the boyfriend.
 */
#include "game/scenario/PodiumStageScenario.h"

#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemRules.h"
#include "game/keyitems/KeyItemWidget.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/mounts/MountWidget.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/scenario/ContestRules.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/scenario/StageMoves.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunFeedback.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(PodiumLevelCompleteScenario);
LUMETTE_REGISTER_COMPONENT(HatchEggLevelCompleteScenario);

namespace {
constexpr float kPodiumSoundVolume = 0.3f;
constexpr float kJumpSeconds = 0.6f;
constexpr float kBurstShownSeconds = 1.5f;

// The ledger's name for a grown item: "key_item_" and the item's own name.
std::string ItemKey(KeyItemID id) {
    return "key_item_" + EnumName(id);
}
}  // namespace

// ---- the shared staging

LumetteCharacterControllerWidget* PodiumStageScenario::Heroine() {
    return LumetteCharacterControllerWidget::instance.get();
}
CharacterStructureWidget* PodiumStageScenario::HeroineCharacter() {
    auto* h = Heroine();
    return h ? h->characterStructureWidget.get() : nullptr;
}
KeyItemWidget* PodiumStageScenario::HeroineKeyItem() {
    auto* h = Heroine();
    return h ? h->ActiveKeyItem() : nullptr;
}

void PodiumStageScenario::Awake() {
    LevelCompleteScenario::Awake();
    // Stays off until FrameWithMainCamera enables it, so the podium shot does not compete with the
    // view during the run.
    if (auto* vcam = frame_character_vcam.get()) vcam->SetEnabled(false);
    for (auto* t : {percentage_mtch_text.get(), failed_text.get(), extra_message_line_1_text.get()})
        if (t) t->gameObject()->SetActive(false);
}

// Returns false on a repeated trigger, and both callers then leave before starting a
// ScenarioRoutine. Without this, two jumps and two results would run side by side.
bool PodiumStageScenario::BeginStage() {
    if (triggered_) return false;
    triggered_ = true;
    LevelCompleteScenario::TriggerScenario();
    ScenarioLinks::Get().LevelUI(ExtraUIState(true, true));
    if (auto* heroine = Heroine()) {
        // The jump and the pinning loop place her by hand from here on, so a movement routine
        // still running would pull against them.
        heroine->StopActiveMovementRoutine();
        heroine->DisableCharacterMovementControls();
    }
    // Noted when the stage begins, so the ledger has the item whatever the result turns out to be.
    if (KeyItemWidget* item = HeroineKeyItem()) ReachedLedger::Note(ItemKey(item->keyItemID));
    return true;
}

// Ends at once when the heroine, her character or the podium tip is absent, so the calling routine
// goes on to the score instead of stalling. The rotation is optional: the podium ending passes a
// fixed one, the egg ending passes none.
Routine PodiumStageScenario::MoveToPodiumRoutine(std::optional<Quat> rotation) {
    CharacterStructureWidget* character = HeroineCharacter();
    if (!Heroine() || !character || !podium_tip) co_return;
    // The jump pose is for a heroine on foot; a rider makes the same move without it.
    if (!character->active_mount) character->SetAnimation(simple_jump_anim);
    co_await stage::JumpTo(world(), Ref<CharacterControllerWidget>(Heroine()),
                           Ref<CharacterStructureWidget>(character), podium_tip, rotation, kJumpSeconds);
}

// Follows podium_tip frame by frame, so she goes wherever the tip goes. It has no end of its own
// besides the flag or a lost object, so it has to be started beside the main routine and not
// awaited there.
Routine PodiumStageScenario::KeepOnPodiumRoutine(bool spin) {
    Ref<LumetteCharacterControllerWidget> heroine(Heroine());
    Ref<CharacterStructureWidget> character(HeroineCharacter());
    while (heroine && character && podium_tip && held_on_podium_) {
        // podium_rotation_vector is a rate per second: a component of 90 turns her 1.5 per frame
        // at 60 frames a second. Multiplying on the right turns her about her own axes, not the
        // world's.
        if (spin)
            character->transform().SetRotation(
                character->transform().rotation() *
                math::Euler(podium_rotation_vector * world().time().deltaTime));
        // Her current rotation is passed back in, so pinning the position keeps the spin above and
        // turns made by other routines.
        heroine->SetPositionManually(podium_tip->position(), character->transform().rotation());
        co_await NextFrame();
    }
}

// The animator trigger and the scripted lift are independent, and a stage may have either one,
// both or neither. The lift is started and not awaited, so the calling routine continues while the
// podium moves.
void PodiumStageScenario::RaisePodium() {
    if (auto* a = podium_animator.get()) a->SetTrigger("raise");
    if (podium) StartRoutine(RaiseRoutine());
}

// Needs a podium on entry, which RaisePodium checks. Each step is measured from the starting
// height and not added to the last one, so the frame rate does not change where it ends. The
// easing is slow at both ends: a quarter of the way through, about 0.16 of podium_rise_height is
// covered.
Routine PodiumStageScenario::RaiseRoutine() {
    Vec3 from = podium->localPosition;
    co_await stage::OverTime(world(), 1, [&](float t) {
        if (!podium) return false;
        podium->localPosition = from + Vec3(0, podium_rise_height * math::SmoothStep01(t), 0);
        return true;
    });
}

Routine PodiumStageScenario::TurnTowardsCameraRoutine() {
    co_await stage::TurnTowardsCamera(world(), Ref<CharacterStructureWidget>(HeroineCharacter()));
}

// Counts up evenly over one second, and takes that second even without a label. The text drops the
// fraction: for 79.6 it shows 39% halfway and 79% at the end, while the verdict later uses the
// full 79.6.
Routine PodiumStageScenario::CountPercentageRoutine(float percentage) {
    if (auto* t = percentage_mtch_text.get()) t->gameObject()->SetActive(true);
    co_await stage::OverTime(world(), 1, [&](float t) {
        shown_percentage_ = percentage * t;
        if (auto* label = percentage_mtch_text.get())
            label->SetText(fmt("{0}%", static_cast<int>(shown_percentage_)));
        return true;
    });
}

// Called after the target group has been filled, so the shot has its subjects when it starts. The
// brain is added only if the camera lacks one, which keeps a repeated call from stacking a second.
void PodiumStageScenario::FrameWithMainCamera() {
    if (auto* vcam = frame_character_vcam.get()) {
        vcam->gameObject()->SetActive(true);
        vcam->SetEnabled(true);
    }
    auto* controller = CameraController::instance.get();
    Transform* cam = controller ? controller->my_camera.get() : nullptr;
    if (cam && !cam->gameObject()->GetComponent<CameraBrain>())
        cam->gameObject()->AddComponent<CameraBrain>();
}

void PodiumStageScenario::ShowFailed() {
    // The percentage makes way first, so the two labels are not shown together.
    if (auto* t = percentage_mtch_text.get()) t->gameObject()->SetActive(false);
    if (auto* t = failed_text.get()) {
        t->SetText("FAILED");
        t->gameObject()->SetActive(true);
    }
    world().System<AudioSystem>().PlayOneShot("level_failed_sound", kPodiumSoundVolume);
}

// The text goes both to the requirements panel and to the stage's own label; either may be absent
// without affecting the other.
void PodiumStageScenario::ShowExtraMessage(const std::string& text) {
    if (auto* requirements = BuildRequirementsUI::instance.get())
        requirements->extra_message_line_1_text = text;
    if (auto* t = extra_message_line_1_text.get()) {
        t->SetText(text);
        t->gameObject()->SetActive(true);
    }
}

// ---- the podium

void PodiumLevelCompleteScenario::TriggerScenario() {
    if (!BeginStage()) return;
    CharacterStructureWidget* character = HeroineCharacter();
    if (character && character->active_mount) {
        // The dressed pet is recorded at the start of the stage, without waiting for the score.
        if (TrackLevel::Get().game_mode == TrackLevelFacts::Mode::dress_your_pet)
            JudgePodiumLevelCompleteScenario::RecordDressedMount(*character->active_mount);
        // The pinning loop holds the heroine at the tip, so the tip itself is moved up for these
        // mounts, before ScenarioRoutine first reads it. The offset adds to the present height;
        // BeginStage letting a stage run once is what keeps a turtle at 2.68 and not 5.36.
        if (podium_tip) {
            MountID mount = character->active_mount->GetMountID();
            if (mount == MountID::turtle) podium_tip->localPosition.y += 2.68f;
            if (mount == MountID::dragon) podium_tip->localPosition.y += 2.65f;
        }
    }
    man_reaction_animator = BoyfriendAnimator();
    if (KeyItemWidget* item = HeroineKeyItem(); item && item->keyItemID == KeyItemID::strong_body)
        item->Disable();
    StartRoutine(ScenarioRoutine());
}

// Hands the picture from the podium to the boyfriend. The pinning loop ends at its next check and
// the labels go away even when there is no target group or boyfriend to frame.
void PodiumStageScenario::FrameGiftGiving() {
    held_on_podium_ = false;
    for (auto* t : {percentage_mtch_text.get(), failed_text.get(), extra_message_line_1_text.get()})
        if (t) t->gameObject()->SetActive(false);
    TargetGroup* group = frame_character_target_group.get();
    BoyfriendCharacterStructureWidget* boyfriend = boyfriendCharacterStructureWidget.get();
    if (!group || !boyfriend) return;
    // The podium's framing points have to go first; left in the group, they would keep the shot
    // stretched towards the podium.
    group->Clear();
    group->AddMember(&boyfriend->transform(), 1, 1.2f);
    if (boyfriend->carry_point) group->AddMember(boyfriend->carry_point.get(), 1, 0.6f);
    if (bf_gift_framing_point) group->AddMember(bf_gift_framing_point.get(), 1, 1);
}

// Works on a scale of 0 to 100, and the first rule that applies decides: a percentage forced by
// the level, then a flat 100 for dressing a pet, then the growth of her item in key_item mode, and
// last the match of her look. An item carried in another mode does not count here.
float PodiumLevelCompleteScenario::GetSuccessPercentage() const {
    auto* level = LevelInstanceManager::instance.get();
    if (level && level->force_set_final_percentage) return level->final_percentage;
    const auto mode = TrackLevel::Get().game_mode;
    if (mode == TrackLevelFacts::Mode::dress_your_pet) return 100;
    if (KeyItemWidget* item = HeroineKeyItem(); item && mode == TrackLevelFacts::Mode::key_item) {
        Log::Info(
            fmt("LumetteCharacterControllerWidget.instance.characterStructureWidget.active_key_item."
                "GetCurrentProgress() {0}",
                item->GetCurrentProgress()));
        return keyitem::SuccessPercentage(item->GetCurrentProgress());
    }
    // No growth item: judged by her look, as an ordinary level.
    CharacterStructureWidget* character = HeroineCharacter();
    const CharacterStructureBuildData_SO* target = TrackLevel::TargetBuild();
    auto worn = character ? character_bridge::WorkingBuild(character) : nullptr;
    // The bridge's working build comes first; the character's own build is used only when the
    // bridge has none.
    if (character && !worn) worn = character->working_character_structure_build_data;
    // Keeps its default counts when the target or her build is absent, so the contest rule then
    // scores an empty match.
    PercentageMatchData b;
    if (target && worn) b = target->PercentageMatch(*worn);
    Log::Info(fmt("BodyParts = C:{0},W:{1},T:{2}", b.correct_count, b.wrong_count,
                  b.total_non_default_checked_amount));
    return contest::SuccessPercentage(b, PercentageMatchData{}, std::nullopt, 0);
}

// The point hangs from this scenario's object and not from the heroine, so her spin does not swing
// the camera. It is created and returned even when there is no target group to join.
Transform* PodiumLevelCompleteScenario::AddFramingPoint(const std::string& name, const Vec3& world_position) {
    GameObject* go = world().CreateGameObject(name, gameObject());
    go->transform().SetPosition(world_position);
    if (auto* group = frame_character_target_group.get()) group->AddMember(&go->transform(), 1, 1);
    return &go->transform();
}

// A rider is framed by her mount alone. On foot, four fixed points form a cross over the podium
// tip: foot, head, and one to each side of the middle.
void PodiumLevelCompleteScenario::Framing(float percentage) {
    CharacterStructureWidget* character = HeroineCharacter();
    if (character && character->active_mount) {
        // The mount is held through an interface, so the cast to Component is what gives access to
        // its transform; a mount that is no Component adds nothing to the group.
        if (auto* mount = dynamic_cast<Component*>(character->active_mount.get()))
            if (auto* group = frame_character_target_group.get())
                group->AddMember(&mount->transform(), 1, 2.2f);
        return;
    }
    if (!podium_tip) return;
    Vec3 foot = podium_tip->position();
    float height = 0;
    float d = 0;
    // Without a body or head both measures stay 0: the head point then sits 2 or 3 above the foot,
    // and the side points fall together in the middle.
    if (character && character->body && character->active_head_widget) {
        height = glm::distance(character->active_head_widget->transform().position(),
                               character->body->transform().position());
        Transform* arm = BoneAt(character->body->arm_scaler_bone, 0);
        Transform* spine = BoneAt(character->body->spine_bones, 3);
        if (arm && spine) d = glm::distance(arm->position(), spine->position());
    }
    // A loss gets one unit more room above her. With a height of 1.6 the head point is 3.6 above
    // the tip on a win and 4.6 on a loss, which puts the middle at 1.8 or 2.3.
    Vec3 head = foot + Vec3(0, height + 2 + (keyitem::PodiumWins(percentage) ? 0.f : 1.f), 0);
    foot_point = AddFramingPoint("foot_point", foot);
    AddFramingPoint("head_point", head);
    Vec3 middle = (foot + head) * 0.5f;
    AddFramingPoint("left_point", middle + Vec3(d, 0, 0));
    AddFramingPoint("right_point", middle - Vec3(d, 0, 0));
}

Routine PodiumLevelCompleteScenario::ScenarioRoutine() {
    CharacterStructureWidget* character = HeroineCharacter();
    // The identity rotation, w first; a turtle rider gets a tilt about x instead.
    Quat target = Quat(1, 0, 0, 0);
    if (character && character->active_mount && character->active_mount->GetMountID() == MountID::turtle)
        target = math::Euler(Vec3(-43.8f, 0, 0));
    co_await MoveToPodiumRoutine(target);
    // Begun after the jump has finished, because both set her position.
    StartRoutine(KeepOnPodiumRoutine(true));
    RaisePodium();
    // Scored before the framing, since Framing leaves a different height for a loss. The same
    // value then feeds the count and the verdict, so the three cannot disagree.
    float p = GetSuccessPercentage();
    Framing(p);
    FrameWithMainCamera();
    // Looked up again, because the pointer taken at the top may no longer be valid after the wait
    // for the jump.
    if (auto* c = HeroineCharacter(); c && !c->active_mount) c->SetAnimation(pose_1_anim);
    StartRoutine(TurnTowardsCameraRoutine());
    co_await IndicatePercentageMatchRoutine(p);
}

// The count runs to its end before anyone reacts, so the dance or the tears do not give the result
// away. The result is reported a second after the reaction begins.
Routine PodiumLevelCompleteScenario::IndicatePercentageMatchRoutine(float p) {
    co_await CountPercentageRoutine(p);
    bool won = keyitem::PodiumWins(p);
    const auto mode = TrackLevel::Get().game_mode;
    if (!won) {
        BoyfriendTrigger(BoyfriendCharacterStructureWidget::kCry);
        ShowBoyfriendParticles(false);
    } else {
        if (auto* confetti = confetti_shower_effect.get()) confetti->Play();
        BoyfriendTrigger(BoyfriendCharacterStructureWidget::kDance);
        ShowBoyfriendParticles(true);
        if (auto* requirements = BuildRequirementsUI::instance.get()) requirements->ForceHide(true);
        if (mode == TrackLevelFacts::Mode::quillomar || mode == TrackLevelFacts::Mode::key_item) {
            ItemID dance = ItemID::none;
            if (auto* saves = SaveDataManager::saveDataManager)
                dance = saves->save_data.storeSaveData.GetActiveItemID(ItemCategoryID::dance);
            // Covers both a player with no dance chosen and a level running without save data, so
            // SetDance gets a real dance in either case.
            if (dance == ItemID::none) dance = ItemID::normal_dance;
            if (auto* c = HeroineCharacter()) c->SetDance(GetDanceAnimInt(static_cast<int>(dance)));
            if (auto* requirements = BuildRequirementsUI::instance.get())
                requirements->SetPerformanceMessage(p / 100);
        } else if (mode == TrackLevelFacts::Mode::dress_your_pet) {
            ShowExtraMessage("Awesome!");
        }
    }
    co_await WaitSeconds(1);
    if (!won) {
        // The outcome is settled before the failed screen is called up; the won branch keeps the
        // same order.
        Finish(Outcome::lost);
        Log::Info(fmt("Podium lost at {0}", contest::PercentText(p)));
        ReachedLedger::Note("podium_lost");
        ScenarioLinks::Get().LevelUI(ExtraUIState(true, false, true));
        ScenarioLinks::Get().LevelFail();
        ShowFailed();
    } else {
        Finish(Outcome::won);
        Log::Info(fmt("Podium won at {0}", contest::PercentText(p)));
        ReachedLedger::Note("podium_won");
        RunFeedback::Haptic("contest_won");
        // The links take a fraction, so 85 is passed on as 0.85.
        ScenarioLinks::Get().LevelComplete(p / 100);
        world().System<AudioSystem>().PlayOneShot("level_win_sound", kPodiumSoundVolume);
    }
}

// ---- the egg

void HatchEggLevelCompleteScenario::TriggerScenario() {
    if (!BeginStage()) return;
    StartRoutine(ScenarioRoutine());
}

// Growth alone counts for the egg; neither her look nor a percentage forced by the level is
// consulted. With no item the result is 0.
float HatchEggLevelCompleteScenario::GetSuccessPercentage() const {
    KeyItemWidget* item = HeroineKeyItem();
    return item ? keyitem::SuccessPercentage(item->GetCurrentProgress()) : 0;
}

Routine HatchEggLevelCompleteScenario::ScenarioRoutine() {
    co_await MoveToPodiumRoutine(std::nullopt);
    // Held without a spin, which would work against the turn to the camera started below.
    StartRoutine(KeepOnPodiumRoutine(false));
    RaisePodium();
    StartRoutine(TurnTowardsCameraRoutine());
    co_await WaitSeconds(0.25f);
    if (auto* c = HeroineCharacter()) c->SetAnimation(hold_up_item_anim);
    co_await WaitSeconds(1);
    // Awaited, because the burst and the pet later appear wherever the item has come to rest.
    co_await MoveEggIntoPlaceRoutine();
    if (auto* group = frame_character_target_group.get()) {
        if (KeyItemWidget* item = HeroineKeyItem()) group->AddMember(&item->transform(), 1, 2.2f);
        // She stays in the picture below what she holds up.
        if (CharacterStructureWidget* c = HeroineCharacter()) group->AddMember(&c->transform(), 1, 1);
    }
    FrameWithMainCamera();
    co_await IndicatePercentageMatchRoutine(GetSuccessPercentage());
}

// Lifts the item from where it is to a point above her head within one second. Ends at once if she
// has no item.
Routine HatchEggLevelCompleteScenario::MoveEggIntoPlaceRoutine() {
    Ref<KeyItemWidget> item(HeroineKeyItem());
    CharacterStructureWidget* character = HeroineCharacter();
    if (!item || !character) co_return;
    if (item->keyItemID == KeyItemID::money_roll || item->keyItemID == KeyItemID::snowflake) {
        // The ridden ball's look goes up with the item.
        if (auto* mount = dynamic_cast<MountWidget*>(character->active_mount.get());
            mount && !mount->renderers.empty() && mount->renderers[0]) {
            // The whole look goes up: the renderer's own branch of the mount, from just under it.
            GameObject* look = mount->renderers[0]->gameObject();
            while (look->parent() && look->parent() != mount->gameObject()) look = look->parent();
            // The item leaves its parent and moves to the ball before the look is attached to it;
            // attached earlier, the look would be dragged along by that move.
            item->gameObject()->SetParent(nullptr, true);
            item->transform().SetPosition(mount->renderers[0]->transform().position());
            // Has to happen before SetMount drops the ball, so that the look already belongs to
            // the item by then.
            look->SetParent(item->gameObject(), true);
            // She steps off the ball onto the podium to hold it up.
            character->SetMount(MountID::none);
        }
    }
    // Read after the ball case above, which may have moved the item.
    Vec3 from = item->transform().position();
    // The lift lasts many frames, so she is held by a Ref that can be checked on each step, not by
    // the bare pointer.
    Ref<CharacterStructureWidget> keep(character);
    co_await stage::OverTime(world(), 1, [&](float t) {
        if (!item || !keep) return false;
        Transform* head =
            keep->active_head_widget ? &keep->active_head_widget->transform() : &keep->transform();
        // The goal is worked out anew each step, because her head moves while the podium rises.
        // With a start at height 1 and the head at 3, the item is at 2.6 halfway and ends at 4.2.
        item->transform().SetPosition(from + (head->position() + Vec3(0, 1.2f, 0) - from) * t);
        return true;
    });
}

// Puts the pet named by the egg in the item's place, records it and sets it spinning. If the egg
// names no pet or the template yields none, it leaves early, and the caller still carries on to
// the won screen.
void HatchEggLevelCompleteScenario::HatchPet(KeyItemWidget& item) {
    if (item.contained_mount.empty()) {
        Log::Error(fmt("{0}: the egg holds no pet", item.name()));
        return;
    }
    GameObject* pet = world().content().InstantiateTemplate(item.contained_mount.name, gameObject());
    if (!pet) return;
    pet->transform().SetPosition(item.transform().position());
    pet->transform().SetRotation(stage::Yaw(180));
    pet->SetActive(true);
    if (auto* mount = pet->GetComponent<MountWidget>()) {
        mount->ApplyBlankMountData();
        // Nobody rides the new pet, so its rider point is hidden.
        if (mount->rider_point) mount->rider_point->gameObject()->SetActive(false);
        // Clears the snowman's own animator offset, so its figure stands at the pet's origin,
        // where the egg was.
        if (mount->mountID == MountID::snowman && mount->my_animator) {
            mount->my_animator->transform().localPosition = Vec3(0);
            mount->my_animator->transform().localRotation = Quat(1, 0, 0, 0);
        }
        // The save is written only when RecordHatchedPet returns true; otherwise the stored data
        // is left as it is.
        if (auto* saves = SaveDataManager::saveDataManager;
            saves && keyitem::RecordHatchedPet(saves->save_data, mount->mountID))
            saves->saveGame();
    }
    // Set before SpinPetRoutine starts, since that loop runs only while hatched_ holds a pet.
    hatched_ = pet;
    ShowExtraMessage("New Pet UNLOCKED!");
    if (auto* complete = LevelCompleteManager::instance.get()) complete->WAS_PET_UNLOCKED_THIS_LEVEL = true;
    StartRoutine(SpinPetRoutine());
}

Routine HatchEggLevelCompleteScenario::SpinPetRoutine() {
    while (hatched_) {
        Transform& t = hatched_->transform();
        t.SetRotation(t.rotation() * math::Euler(podium_rotation_vector * world().time().deltaTime));
        co_await NextFrame();
    }
}

// Hatch turns the item's kind and the percentage into one of three results: failed leaves the item
// in her hands, bonus shows a message, and anything else brings out a pet.
Routine HatchEggLevelCompleteScenario::IndicatePercentageMatchRoutine(float p) {
    co_await CountPercentageRoutine(p);
    KeyItemWidget* item = HeroineKeyItem();
    keyitem::HatchOutcome hatch = keyitem::Hatch(item ? item->keyItemID : KeyItemID::none, p);
    if (hatch == keyitem::HatchOutcome::failed) {
        BoyfriendTrigger(BoyfriendCharacterStructureWidget::kCry);
    } else {
        if (auto* confetti = confetti_shower_effect.get()) confetti->Play();
        BoyfriendTrigger(BoyfriendCharacterStructureWidget::kDance);
        if (item) {
            if (auto* burst = egg_content_reveal_particle_system.get()) {
                burst->transform().SetPosition(item->transform().position());
                burst->Play();
            }
            // Hidden and not destroyed, because HatchPet still reads its position and its
            // contained_mount.
            item->gameObject()->SetActive(false);
            ReachedLedger::Note("egg_hatched");
            if (hatch == keyitem::HatchOutcome::bonus) {
                ShowExtraMessage("New BONUS UNLOCKED!");
                ReachedLedger::Note("bonus_unlocked");
            } else {
                HatchPet(*item);
                ReachedLedger::Note("pet_hatched");
            }
        }
    }
    if (hatch == keyitem::HatchOutcome::failed) {
        ReachedLedger::Note("egg_failed");
        ShowFailed();
    } else {
        world().System<AudioSystem>().PlayOneShot("level_win_sound", kPodiumSoundVolume);
    }
    // A moment to see what came out (or that nothing did) before the won screen covers the stage.
    co_await WaitSeconds(kBurstShownSeconds);
    // Hatched or not, the level goes on to the won screen with what she grew.
    Finish(Outcome::won);
    // Passes on the growth itself whatever Hatch decided, so a percentage of 30 is reported as
    // 0.3.
    ScenarioLinks::Get().LevelComplete(p / 100);
}

}  // namespace lumette
