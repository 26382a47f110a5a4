/*
 * Plays the contest at the end of a level: the characters jump to their judging spots, outfits are
 * scored against the level's target, stickers fly to the displays, and the level is handed over as
 * won or lost. TriggerScenario works once and starts ScenarioRoutine, which goes on to the judging
 * or, for a freely chosen outfit, to a photo scene. The judging must fill both success data
 * members and final_judge_list before any sticker flies, because each landing reads them to raise
 * the shown scores. The noted scores keep the last settled result, and RescoreAfterRuinRoutine
 * builds on them.
 */
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/scenario/JudgePerformanceDisplayWidget.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/scenario/StageMoves.h"
#include "game/shared/DisplayNames.h"
#include "game/shared/MountStructureBuildData_SO.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunFeedback.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(JudgePodiumLevelCompleteScenario);
LUMETTE_REGISTER_METHOD(JudgePodiumLevelCompleteScenario, ReadyToTakePicture);

namespace {

constexpr const char* kPhotoWords = "You look so beautiful. Let's take a picture to remember this moment";
constexpr const char* kPhotoName = "photo_1.dat";
constexpr float kSoundVolume = 0.3f;

LumetteCharacterControllerWidget* Heroine() {
    return LumetteCharacterControllerWidget::instance.get();
}
BotControllerWidget* Bot() {
    return BotControllerWidget::instance.get();
}
// Accepts null, so CharacterOf(Bot()) simply gives null on a level without a bot.
CharacterStructureWidget* CharacterOf(CharacterControllerWidget* c) {
    return c ? c->characterStructureWidget.get() : nullptr;
}
Animator* BodyAnimator(CharacterStructureWidget* c) {
    return c && c->body ? c->body->my_animator.get() : nullptr;
}
void BodyTrigger(CharacterStructureWidget* c, int trigger) {
    if (Animator* a = BodyAnimator(c)) a->SetTrigger(trigger);
}
// A crying head shows through its own animator's "cry" flag.
void HeadCry(CharacterStructureWidget* c, bool cry) {
    HeadWidget* head = c ? c->active_head_widget.get() : nullptr;
    if (!head) return;
    if (auto* a = head->gameObject()->GetComponentInChildren<Animator>(true)) a->SetBool("cry", cry);
}
bool HasMount(CharacterStructureWidget* c) {
    return c && c->active_mount;
}
using stage::Yaw;
// What the character wears: the runners' record while they keep it, else the character's own.
std::shared_ptr<CharacterStructureBuildData_SO> Worn(CharacterStructureWidget& c) {
    if (auto b = character_bridge::WorkingBuild(&c)) return b;
    return c.working_character_structure_build_data;
}
bool FreelyChosenDressUp() {
    return TrackLevel::Get().dress_up_mode == TrackLevelFacts::DressUp::freely_choose;
}
// The track's own target comes first and the level instance's requirement is the fallback. Null
// means there is no outfit to compare with, and GetSuccessPercentage tests for it.
const CharacterStructureBuildData_SO* TargetBuild() {
    if (auto* t = TrackLevel::TargetBuild()) return t;
    auto* level = LevelInstanceManager::instance.get();
    return level ? level->REQUIREMENTS_characterStructureBuildData_SO.get() : nullptr;
}
// UI stickers move on the screen; anything outside a canvas moves in the world.
Vec3 PlaceOf(Transform& t) {
    if (auto* rect = t.gameObject()->GetComponent<RectTransform>(); rect && rect->rootCanvas())
        return Vec3(rect->ScreenPosition(), 0);
    return t.position();
}
// Has to choose between screen and world by the same test as PlaceOf; otherwise a position read
// from the screen would be written into the world. On a canvas z is dropped.
void Place(Transform& t, const Vec3& p) {
    if (auto* rect = t.gameObject()->GetComponent<RectTransform>(); rect && rect->rootCanvas())
        rect->SetScreenPosition(Vec2(p.x, p.y));
    else
        t.SetPosition(p);
}

}  // namespace

// Turns a dance item into the number given to SetDance: IDs 100 to 105 become 0 to 5, so 103 gives
// 3. Past that range twist_dance gives 6, and an unknown ID falls back to 0.
int GetDanceAnimInt(int itemID) {
    Log::Info(fmt("GetDanceAnimInt {0}", itemID));
    if (itemID >= 100 && itemID <= 105) return itemID - 100;
    if (itemID == static_cast<int>(ItemID::twist_dance)) return 6;
    return 0;
}

void JudgePodiumLevelCompleteScenario::Awake() {
    LevelCompleteScenario::Awake();
    // The framing camera stays off until FrameWithMainCamera enables it for the stage.
    if (auto* vcam = frame_character_vcam.get()) vcam->SetEnabled(false);
}

// A linked panel takes precedence over the shared instance. The result is null when there is no
// panel or no display at that index, so callers test it.
JudgePerformanceDisplayWidget* JudgePodiumLevelCompleteScenario::Display(size_t index) const {
    auto* panel = judgePanel ? judgePanel.get() : JudgePanelWidget::instance.get();
    return panel ? panel->Display(index) : nullptr;
}

// Falls back step by step and so never returns null: a missing spot 1 gives spot 0, and a missing
// spot 0 gives the podium tip or this object's own transform. With a single linked point both
// characters are sent to the same place.
Transform* JudgePodiumLevelCompleteScenario::JudgeSpot(size_t index) const {
    if (index < character_judge_standing_points.size() && character_judge_standing_points[index])
        return character_judge_standing_points[index].get();
    if (index > 0) return JudgeSpot(0);
    return podium_tip ? podium_tip.get() : &transform();
}

// Passes retry_locked_ along with the hide flag, so a change to the lock reaches the level's UI
// only if it is made before this call.
void JudgePodiumLevelCompleteScenario::HideExtraUIStuff(bool hide) {
    ScenarioLinks::Get().LevelUI(ExtraUIState(hide, retry_locked_));
}

void JudgePodiumLevelCompleteScenario::TriggerScenario() {
    // A second run would raise the podium tip again for a mount and start another ScenarioRoutine
    // over the first.
    if (triggered_) return;
    triggered_ = true;
    LevelCompleteScenario::TriggerScenario();
    HideExtraUIStuff(true);

    auto* level = LevelInstanceManager::instance.get();
    int level_ID = level ? level->level_ID : TrackLevel::Get().level_ID;
    if (auto* bot = Display(1)) {
        auto* hub = AssetsManager::MyAssets.get();
        // The name depends only on the level and the list, so a replay meets the same rival: with
        // 5 names, level 7 takes index 7 mod 5 = 2.
        bot->SetName(contest::RivalName(hub ? hub->shortFemaleNames : ScenarioLinks::Get().shortFemaleNames,
                                        level_ID));
        bot->SetPercentageText(contest::PercentText(0));
    }
    if (auto* mine = Display(0)) mine->SetPercentageText(contest::PercentText(0));
    // Also settles rival_shown_, which later decides whether stickers fly to the second display
    // and how many landings make a full score.
    ShowRivalDisplay(TrackLevel::Get().multiplayer);

    auto* heroine = Heroine();
    CharacterStructureWidget* character = CharacterOf(heroine);
    // Recorded before the judging, so the pet's look is kept whether the contest is won or lost.
    if (character && character->active_mount &&
        TrackLevel::Get().game_mode == TrackLevelFacts::Mode::dress_your_pet)
        RecordDressedMount(*character->active_mount);
    if (character && character->active_mount && podium_tip) {
        MountID mount = character->active_mount->GetMountID();
        // This shifts more than the tip itself: MoveGirlToBoyRoutine reads the raised position as
        // her landing place, and JudgeSpot does too when no judging spot is linked.
        if (mount == MountID::turtle) podium_tip->localPosition.y += 2.68f;
        if (mount == MountID::dragon) podium_tip->localPosition.y += 2.65f;
    }
    man_reaction_animator = BoyfriendAnimator();
    if (heroine) {
        // Her run has to stop before ScenarioRoutine makes her jump, or two routines would set her
        // position at once.
        heroine->StopActiveMovementRoutine();
        heroine->DisableCharacterMovementControls();
    }
    if (character && character->active_key_item &&
        character->active_key_item->GetKeyItemID() == KeyItemID::strong_body)
        character->active_key_item->HideKeyItem();
    StartRoutine(ScenarioRoutine());
}

void JudgePodiumLevelCompleteScenario::RecordDressedMount(const ICharacterMount& mount) {
    auto* saves = SaveDataManager::saveDataManager;
    // With no save manager nothing is written, and the ledger does not note a saved look either.
    if (!saves) return;
    std::vector<MountPartID> parts;
    for (int id : mount.ActiveMountPartIDs()) parts.push_back(static_cast<MountPartID>(id));
    saves->save_data.AddMountData(MountData(mount.GetMountID(), std::move(parts), mount.SkinColor()), true);
    saves->saveGame();
    ReachedLedger::Note("pet_look_saved");
}

// A level without a rival (a pet show, a solo level) has nobody to beat on screen: her display goes and
// the heroine's stands alone in the middle of the two. The rival is still judged where she stands, so the
// verdict is the same; only the panel does not show a score nobody earned.
void JudgePodiumLevelCompleteScenario::ShowRivalDisplay(bool shown) {
    JudgePerformanceDisplayWidget* mine = Display(0);
    JudgePerformanceDisplayWidget* theirs = Display(1);
    // If both indexes lead to the same display, there is no rival display, and the return below
    // keeps the heroine's own from being hidden. The flag is set before that return, so it is
    // right on every path.
    rival_shown_ = shown && theirs && theirs != mine;
    if (!theirs || theirs == mine) return;
    theirs->gameObject()->SetActive(shown);
    if (!mine) return;
    // Her original place is stored once. Later calls start from it, so hiding the rival twice does
    // not move her display twice, and showing the rival again puts it back.
    if (!heroine_display_home_) {
        auto* rect = mine->gameObject()->GetComponent<RectTransform>();
        heroine_display_home_ = rect ? Vec3(rect->anchoredPosition, 0) : mine->transform().localPosition;
    }
    Vec3 home = *heroine_display_home_;
    if (!shown) {
        auto* other = theirs->gameObject()->GetComponent<RectTransform>();
        Vec3 beside = other ? Vec3(other->anchoredPosition, 0) : theirs->transform().localPosition;
        // Halfway between the two displays: x of -200 and 200 gives 0. Only x changes; y stays her
        // own.
        home.x = (home.x + beside.x) * 0.5f;
    }
    if (auto* rect = mine->gameObject()->GetComponent<RectTransform>())
        rect->anchoredPosition = Vec2(home.x, home.y);
    else
        mine->transform().localPosition = home;
}

// Only halts the bot's run; the jump to the stage belongs to ScenarioRoutine.
void JudgePodiumLevelCompleteScenario::TriggerBotScenario() {
    if (auto* bot = Bot()) bot->StopActiveMovementRoutine();
}

void JudgePodiumLevelCompleteScenario::FrameGiftGiving() {
    // The other framing points are children of foot_point, so moving it carries them all along.
    // Until a framing method has created it there is nothing to move.
    if (bf_gift_framing_point && foot_point) foot_point->SetPosition(bf_gift_framing_point->position());
}

Routine JudgePodiumLevelCompleteScenario::ScenarioRoutine() {
    if (auto* bot = Bot()) bot->StopActiveMovementRoutine();
    // Each jump is waited for, so the bot sets off only after the heroine has landed, and framing
    // starts with both in place.
    co_await MoveToJudgementRoutine(Ref<CharacterControllerWidget>(Heroine()), Ref<Transform>(JudgeSpot(0)));
    if (TrackLevel::Get().multiplayer && Bot())
        co_await MoveToJudgementRoutine(Ref<CharacterControllerWidget>(Bot()), Ref<Transform>(JudgeSpot(1)));
    // A freely chosen outfit skips the scoring, the stickers and the comparison with the bot
    // altogether.
    if (FreelyChosenDressUp())
        co_await CustomDressUpRoutine();
    else
        co_await FrameJudgementRoutine();
}

Routine JudgePodiumLevelCompleteScenario::MoveToJudgementRoutine(Ref<CharacterControllerWidget> controller,
                                                                 Ref<Transform> judge_point) {
    CharacterStructureWidget* character = CharacterOf(controller.get());
    if (!character || !judge_point) co_return;
    bool mounted = HasMount(character);
    // A mounted character keeps its current animation, both here and after landing.
    if (!mounted) character->SetAnimation(simple_jump_anim);
    // In glm's w-first order this is no rotation; only a turtle mount replaces it with a tilted
    // landing.
    Quat target = Quat(1, 0, 0, 0);
    if (mounted && character->active_mount->GetMountID() == MountID::turtle)
        target = math::Euler(Vec3(-43.8f, 0, 0));
    Ref<CharacterStructureWidget> keep(character);
    co_await stage::JumpTo(world(), controller, keep, judge_point, target, 0.6f);
    // Any of these objects may go away while the jump runs, so they are tested again before the
    // pose is set.
    if (!controller || !judge_point || !keep) co_return;
    if (!mounted) keep->SetAnimation(pose_1_anim);
}

Routine JudgePodiumLevelCompleteScenario::TurnTowardsCameraRoutine(
    Ref<CharacterControllerWidget> controller) {
    co_await stage::TurnTowardsCamera(world(), Ref<CharacterStructureWidget>(CharacterOf(controller.get())));
}

// A null parent puts the point under this object. The position is set in world space after
// parenting, so the parent's own place does not shift it. Without a target group the point is
// still created and returned.
Transform* JudgePodiumLevelCompleteScenario::AddFramingPoint(const std::string& name, Transform* parent,
                                                             const Vec3& world_position) {
    GameObject* go = world().CreateGameObject(name, parent ? parent->gameObject() : gameObject());
    go->transform().SetPosition(world_position);
    if (auto* group = frame_character_target_group.get()) group->AddMember(&go->transform(), 1, 1);
    return &go->transform();
}

void JudgePodiumLevelCompleteScenario::NormalFraming() {
    Vec3 spot0 = JudgeSpot(0)->position();
    // With only one spot linked this equals spot0, and the midpoint taken at the end is then that
    // same spot.
    Vec3 spot1 = JudgeSpot(1)->position();
    Transform* foot = AddFramingPoint("foot_point", nullptr, spot0);
    foot_point = foot;
    Vec3 head = spot0 + Vec3(0, 1.4f, 0);
    AddFramingPoint("head_point", foot, head);
    float d = 0;
    if (auto* c = CharacterOf(Heroine()); c && c->body) {
        Transform* arm = BoneAt(c->body->arm_scaler_bone, 0);
        Transform* spine = BoneAt(c->body->spine_bones, 3);
        // The distance from arm to spine sets how far the side points stand from the middle. If a
        // bone is missing d stays 0 and both side points fall on the middle.
        if (arm && spine) d = glm::length(arm->position() - spine->position());
    }
    Vec3 middle = (spot0 + head) * 0.5f;
    AddFramingPoint("left_point", foot, middle + Vec3(d, 0, 0));
    AddFramingPoint("right_point", foot, middle - Vec3(d, 0, 0));
    // Moved last on purpose, because its children go with it. With spots at x 0 and x 2, both at
    // height 0, the foot ends at (1, 0.5) and the head, placed at height 1.4, ends at (1, 1.9).
    // Moving it earlier would leave the later points behind, since they are placed from spot0.
    foot->SetPosition((spot0 + spot1) * 0.5f + Vec3(0, 0.5f, 0));
}

void JudgePodiumLevelCompleteScenario::MountFraming(CharacterStructureWidget& heroine) {
    // The mount is held through its own interface, so it is cast to Component to reach the
    // transform; a mount that is no component is not framed. This path creates no foot_point,
    // which is why its users test it first.
    auto* mount = dynamic_cast<Component*>(heroine.active_mount.get());
    if (auto* group = frame_character_target_group.get(); group && mount)
        group->AddMember(&mount->transform(), 1, 2.2f);
}

void JudgePodiumLevelCompleteScenario::CustomDressUpFraming() {
    Vec3 spot0 = JudgeSpot(0)->position();
    GameObject* foot = world().CreateGameObject("foot_point", gameObject());
    foot->transform().SetPosition(spot0);
    foot_point = &foot->transform();
    // Only the head point joins the target group. The foot is its parent, so when
    // MoveGirlToBoyRoutine moves foot_point with her, the framed point follows.
    AddFramingPoint("head_point", &foot->transform(), spot0 + Vec3(0.1f, 1.234f, 1.0899963f));
}

// The framing camera shows through the main camera's rig; a run camera without one gets it here.
void JudgePodiumLevelCompleteScenario::FrameWithMainCamera() {
    if (auto* vcam = frame_character_vcam.get()) {
        vcam->SetEnabled(true);
        vcam->gameObject()->SetActive(true);
    }
    auto* controller = CameraController::instance.get();
    Transform* cam = controller ? controller->my_camera.get() : nullptr;
    // The test keeps a repeated call from adding a second brain to the same camera.
    if (cam && !cam->gameObject()->GetComponent<CameraBrain>())
        cam->gameObject()->AddComponent<CameraBrain>();
}

PercentageMatchData JudgePodiumLevelCompleteScenario::GetModificationMatchPercentage(
    CharacterStructureWidget& character) {
    std::vector<contest::JudgedBone> bones;
    if (auto* body = character.body.get()) {
        auto add = [&](Transform* bone) {
            // A missing bone is left out and so cannot count as changed. Only the x scale is
            // judged.
            if (bone) bones.push_back({bone->gameObject()->name, bone->localScale.x});
        };
        add(body->head_scaler_bone.get());
        // Arms, hands and legs are each judged by the first bone in their list, so a changed arm
        // scale adds one wrong entry, however many arm bones there are.
        add(BoneAt(body->arm_scaler_bone, 0));
        add(BoneAt(body->hands_scaler_bone, 0));
        auto worn = Worn(character);
        // Leg scale matters only with normal_female_legs. Either the worn build or the active
        // lower body may say so, which covers a character where one of the two is absent.
        bool normal_legs = (worn && worn->lowerbody_id == BodyPartID::normal_female_legs) ||
                           (character.active_lowerbody_widget &&
                            character.active_lowerbody_widget->bodyPartID == BodyPartID::normal_female_legs);
        if (normal_legs) add(BoneAt(body->legs_scaler_bone, 0));
    }
    return contest::ModificationMatch(bones, character.sizes.neck_distance,
                                      character.sizes.default_neck_distance);
}

SuccessPercentageData JudgePodiumLevelCompleteScenario::GetSuccessPercentage(
    CharacterStructureWidget& character) {
    SuccessPercentageData result;
    // Changed proportions can only lower the score, since they add to the total and never to the
    // correct count.
    PercentageMatchData m = GetModificationMatchPercentage(character);
    Log::Info(fmt("Modification = C:{0},W:{1},T:{2}", m.correct_count, m.wrong_count,
                  m.total_non_default_checked_amount));
    result.judge_parts_list = m.judge_parts_list;
    PercentageMatchData b;
    const auto* target = TargetBuild();
    // Without a target or a worn build the outfit adds nothing to the comparison.
    if (auto worn = Worn(character); target && worn) b = target->PercentageMatch(*worn);
    // A dressed pet is judged by the look its level asks for, beside her own build.
    if (const auto* pet = TrackLevel::Get().pet_target.get();
        pet && !character.IS_BOT && character.active_mount &&
        TrackLevel::Get().game_mode == TrackLevelFacts::Mode::dress_your_pet) {
        std::vector<MountPartID> worn;
        for (int id : character.active_mount->ActiveMountPartIDs())
            worn.push_back(static_cast<MountPartID>(id));
        MountLookMatch look = pet->Match(worn, character.active_mount->SkinColor());
        // The pet's parts join the same counts as her outfit: 3 right of 5 counted adds 3 correct,
        // 2 wrong and 5 to the total.
        b.correct_count += static_cast<float>(look.right);
        b.wrong_count += static_cast<float>(look.counted - look.right);
        b.total_non_default_checked_amount += static_cast<float>(look.counted);
        for (auto& [name, right] : look.judged) b.judge_parts_list.emplace_back(name, right);
    }
    Log::Info(fmt("BodyParts = C:{0},W:{1},T:{2}", b.correct_count, b.wrong_count,
                  b.total_non_default_checked_amount));
    // Proportions stand first in the list and outfit parts follow.
    result.judge_parts_list.insert(result.judge_parts_list.end(), b.judge_parts_list.begin(),
                                   b.judge_parts_list.end());
    std::optional<float> forced;
    // Only the heroine's score can be forced. The track bonus is still added on top, so a forced
    // 100 with a bonus of 10 gives 110.
    if (auto* level = LevelInstanceManager::instance.get();
        level && !character.IS_BOT && level->force_set_final_percentage)
        forced = level->final_percentage;
    // With 6 of 8 outfit parts right and 2 changed proportions this is 6 / (8 + 2) × 100 = 60; a
    // bonus of 15 then makes it 75.
    result.success_percentage =
        contest::SuccessPercentage(b, m, forced, character.extra_performance_percentage);
    return result;
}

Routine JudgePodiumLevelCompleteScenario::FrameJudgementRoutine() {
    auto* heroine = Heroine();
    CharacterStructureWidget* character = CharacterOf(heroine);
    if (character && HasMount(character))
        MountFraming(*character);
    else
        NormalFraming();
    FrameWithMainCamera();
    if (!HasMount(character)) {
        if (character) character->SetAnimation(pose_1_anim);
        if (auto* b = CharacterOf(Bot())) b->SetAnimation(pose_1_anim);
    }
    // The bot turns alongside the heroine and is not waited for; only the heroine's turn holds up
    // the judging.
    if (Bot()) StartRoutine(TurnTowardsCameraRoutine(Ref<CharacterControllerWidget>(Bot())));
    co_await TurnTowardsCameraRoutine(Ref<CharacterControllerWidget>(heroine));

    if (auto* requirements = BuildRequirementsUI::instance.get()) requirements->HideHolder();
    if (auto* panel = judgePanel.get()) panel->ShowPanel(true);
    co_await WaitSeconds(0.5f);

    // With no bot character her percentage stays at its default 0, and any heroine score above 0
    // wins.
    if (auto* b = CharacterOf(Bot())) bot_successPercentageData = GetSuccessPercentage(*b);
    if (auto* h = CharacterOf(Heroine())) player_successPercentageData = GetSuccessPercentage(*h);
    // Takes the paired entries out of both lists, so the success data no longer holds the full
    // lists afterwards. The percentages are untouched, and the stickers and the verdict still use
    // them.
    final_judge_list = contest::GetFinalJudgeList(player_successPercentageData.judge_parts_list,
                                                  bot_successPercentageData.judge_parts_list);
    co_await ShowJudgementStickersRoutine(final_judge_list, 0.5f, false);

    NOTED_PLAYER_SCORE = player_successPercentageData.success_percentage;
    NOTED_BOT_SCORE = bot_successPercentageData.success_percentage;
    // Needed when the judge list is empty, since no sticker lands to show the scores. Otherwise
    // the last pair, launched 0.5 s ago with a flight of about 0.6 s, lands after this, and its
    // final landing shows the same values.
    ShowScores(NOTED_PLAYER_SCORE, NOTED_BOT_SCORE);
    co_await ScoringCompleteRoutine(NOTED_PLAYER_SCORE, NOTED_BOT_SCORE);
}

void JudgePodiumLevelCompleteScenario::ShowScores(float player_percent, float bot_percent) {
    if (auto* d = Display(1)) d->SetPercentageText(contest::PercentText(bot_percent));
    if (auto* d = Display(0)) d->SetPercentageText(contest::PercentText(player_percent));
}

// The pairs are taken by value, so the copy lives in the coroutine and the loop stays valid if
// final_judge_list changes during a wait.
Routine JudgePodiumLevelCompleteScenario::ShowJudgementStickersRoutine(std::vector<JudgePartPairData> pairs,
                                                                       float delay_between_stickers,
                                                                       bool force_player_correct) {
    // Each run counts its own stickers, so a second judging climbs to the final score again instead of
    // past it.
    fished_sticker_count = 0;
    Ref<JudgePerformanceDisplayWidget> mine(Display(0)), theirs(Display(1));
    // Without a rival on the stage her display is hidden, and no sticker flies to it.
    const bool rival_shown = rival_shown_ && theirs;
    for (const auto& pair : pairs) {
        // Started without waiting, so stickers overlap in the air; the delay below only spaces the
        // launches.
        StartRoutine(IndicateJudgeSticker(true, mine, pair.player_judge_data, pair.bot_judge_data,
                                          force_player_correct));
        // The same pair with the sides swapped, so this sticker is judged from the bot's point of
        // view.
        if (rival_shown)
            StartRoutine(IndicateJudgeSticker(false, theirs, pair.bot_judge_data, pair.player_judge_data,
                                              force_player_correct));
        co_await WaitSeconds(delay_between_stickers);
    }
}

Routine JudgePodiumLevelCompleteScenario::IndicateJudgeSticker(bool is_player,
                                                               Ref<JudgePerformanceDisplayWidget> display,
                                                               std::optional<JudgePartData> character,
                                                               std::optional<JudgePartData> opponent,
                                                               bool force_player_correct) {
    JudgePanelWidget* panel = judgePanel ? judgePanel.get() : JudgePanelWidget::instance.get();
    Ref<JudgePerformanceDisplayWidget> sticker;
    // Without a panel, template or display no sticker is made, but the verdict, the sound, the
    // wait and the count below still run, so the progress can reach 1.
    if (panel && panel->judgement_sticker_template && display) {
        GameObject* parent =
            panel->judge_performance_panel ? panel->judge_performance_panel.get() : panel->gameObject();
        GameObject* copy = world().Instantiate(panel->judgement_sticker_template->gameObject(), parent);
        copy->SetActive(true);
        sticker = copy->GetComponent<JudgePerformanceDisplayWidget>();
        if (display->below_point) Place(copy->transform(), PlaceOf(*display->below_point));
    }
    contest::StickerVerdict verdict =
        contest::DecideSticker(is_player, character, opponent, force_player_correct);
    if (sticker) {
        // A hidden copy still makes its flight and is counted, because JudgeProgress expects a
        // landing for it.
        if (verdict.hidden) sticker->gameObject()->SetActive(false);
        if (auto* image = sticker->panel_image.get())
            image->color = verdict.correct ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
        if (auto* text = sticker->percentage_text.get()) {
            text->SetText(verdict.correct ? "CORRECT" : "WRONG");
            // The word is set but its label is switched off; colour and icon carry the verdict.
            text->gameObject()->SetActive(false);
        }
        sticker->SetName(JudgedPartWords(verdict.name));
        if (auto* icon = sticker->main_display_image.get()) {
            icon->gameObject()->SetActive(true);
            if (panel) icon->sprite = verdict.correct ? panel->correct_answer_icon : panel->wrong_answer_icon;
        }
    }
    // Only the heroine's side plays a sound, so a pair makes at most one even when two stickers
    // fly.
    if (is_player && verdict.sound_due) {
        std::string sound = verdict.correct ? (panel ? panel->judge_correct_sound : "positive_gate_sound")
                                            : (panel ? panel->judge_wrong_sound : "negative_gate_sound");
        world().System<AudioSystem>().PlayOneShot(sound, kSoundVolume);
    }
    co_await JudgeStickerMoveToRoutine(sticker, display);
    JudgementStickerFinished();
    if (sticker) world().Destroy(sticker->gameObject());
}

Routine JudgePodiumLevelCompleteScenario::JudgeStickerMoveToRoutine(
    Ref<JudgePerformanceDisplayWidget> sticker, Ref<JudgePerformanceDisplayWidget> display) {
    co_await WaitSeconds(0.3f);
    const float duration = 0.3f;
    if (!sticker || !display) {
        // Takes as long as a real flight, 0.3 s of holding and 0.3 s of moving, so the scores
        // climb at the same pace without a sticker.
        co_await WaitSeconds(duration);
        co_return;
    }
    Vec3 from = PlaceOf(sticker->transform());
    Vec3 fromScale = sticker->transform().localScale;
    float elapsed = 0;
    while (sticker && display) {
        float t = math::Clamp01(elapsed / duration);
        // The display's place is read again on each frame, so the sticker still arrives if the
        // display moves.
        Place(sticker->transform(), from + (PlaceOf(display->transform()) - from) * t);
        // Shrinks towards a tenth of full size during the flight: from scale 1, halfway gives 1 +
        // (0.1 - 1) × 0.5 = 0.55.
        sticker->transform().localScale = fromScale + (Vec3(0.1f) - fromScale) * t;
        // Tested after placing, so the last step lands exactly on the display; the clamp keeps a
        // long frame from carrying the sticker past it.
        if (t >= 1) break;
        co_await NextFrame();
        elapsed += world().time().deltaTime;
    }
}

void JudgePodiumLevelCompleteScenario::JudgementStickerFinished() {
    fished_sticker_count += 1;
    // The last argument must match the number of stickers launched for each pair, or the progress
    // would end short of 1 or beyond it. With 4 pairs and a rival shown, 6 landings give 6 / 8 =
    // 0.75, and a score of 80 shows as 60%.
    judge_progress =
        contest::JudgeProgress(fished_sticker_count, final_judge_list.size(), rival_shown_ ? 2 : 1);
    ShowScores(judge_progress * player_successPercentageData.success_percentage,
               judge_progress * bot_successPercentageData.success_percentage);
}

Routine JudgePodiumLevelCompleteScenario::AdjustScoreRoutine(float player_percent, float bot_percent) {
    // Blends from the noted scores, which must not change until the second is over: from 60 to 80,
    // t = 0.5 shows 70.
    co_await stage::OverTime(world(), 1, [&](float t) {
        ShowScores(math::Lerp(NOTED_PLAYER_SCORE, player_percent, t),
                   math::Lerp(NOTED_BOT_SCORE, bot_percent, t));
        return true;
    });
    // A later offer starts from the scores now shown, not from the first judging.
    NOTED_PLAYER_SCORE = player_percent;
    NOTED_BOT_SCORE = bot_percent;
}

Routine JudgePodiumLevelCompleteScenario::RescoreAfterRuinRoutine() {
    co_await ShowJudgementStickersRoutine(final_judge_list, 0.15f, true);
    // Noted scores of 50 and 60 become 70 and 40, which turns a loss into a win; 30 and 90 become
    // 50 and 70, which still loses. The limits turn 190 and 10 into 200 and 0.
    contest::Scores scores = contest::RuinedScores(NOTED_PLAYER_SCORE, NOTED_BOT_SCORE);
    co_await AdjustScoreRoutine(scores.player, scores.bot);
    co_await ScoringCompleteRoutine(scores.player, scores.bot);
}

Routine JudgePodiumLevelCompleteScenario::ScoringCompleteRoutine(float player_percent, float bot_percent) {
    CharacterStructureWidget* heroine = CharacterOf(Heroine());
    CharacterStructureWidget* bot = CharacterOf(Bot());
    // A re-score can follow a loss that left her head crying, so the flag is cleared first; a new
    // loss sets it again below.
    HeadCry(heroine, false);
    bool won = contest::PlayerWins(player_percent, bot_percent);
    JudgePanelWidget* panel = judgePanel ? judgePanel.get() : JudgePanelWidget::instance.get();
    const auto mode = TrackLevel::Get().game_mode;
    if (!won) {
        ScenarioLinks::Get().LevelUI(ExtraUIState(true, retry_locked_, true));
        BoyfriendTrigger(BoyfriendCharacterStructureWidget::kCry);
        ShowBoyfriendParticles(false);
        BodyTrigger(heroine, cry_anim);
        HeadCry(heroine, true);
        // The bot dances only when strictly ahead. At 80 against 80 the heroine has not won
        // either, so both cry.
        if (bot_percent > player_percent) {
            if (Animator* a = BodyAnimator(bot)) {
                // The dance number is set before the trigger, so it is already in place when the
                // animator starts the dance.
                a->SetInteger(selected_dance_anim, 0);
                a->SetTrigger(dance_trigger_anim);
            }
        } else {
            BodyTrigger(bot, cry_anim);
            HeadCry(bot, true);
        }
    } else {
        // Set before HideExtraUIStuff below, which hands the lock to the level's UI as it brings
        // the rest back.
        retry_locked_ = true;
        if (auto* d = Display(0); d && d->shine_animator) d->shine_animator->gameObject()->SetActive(true);
        if (auto* confetti = confetti_shower_effect.get()) confetti->Play();
        ShowBoyfriendParticles(true);
        if (auto* requirements = BuildRequirementsUI::instance.get()) requirements->HideHolder();
        HideExtraUIStuff(false);
        if (mode == TrackLevelFacts::Mode::quillomar || mode == TrackLevelFacts::Mode::key_item) {
            ItemID dance = ItemID::none;
            if (auto* saves = SaveDataManager::saveDataManager)
                dance = saves->save_data.storeSaveData.GetActiveItemID(ItemCategoryID::dance);
            // Covers both a missing save manager and a save with no active dance.
            if (dance == ItemID::none) dance = ItemID::normal_dance;
            if (heroine) heroine->SetDance(GetDanceAnimInt(static_cast<int>(dance)));
            BodyTrigger(bot, cry_anim);
            HeadCry(bot, true);
            if (auto* requirements = BuildRequirementsUI::instance.get())
                requirements->SetPerformanceMessage(player_percent / 100.f);
        } else if (mode == TrackLevelFacts::Mode::dress_your_pet) {
            if (auto* requirements = BuildRequirementsUI::instance.get())
                requirements->extra_message_line_1_text = "Awesome!";
            if (panel && panel->extra_message_text) {
                panel->extra_message_text->SetText("Awesome!");
                panel->extra_message_text->gameObject()->SetActive(true);
            }
        }
    }
    co_await WaitSeconds(1.5f);
    // A win waits for her to reach the boyfriend before the level is handed over; a loss goes
    // straight on.
    if (won) co_await MoveGirlToBoyRoutine();

    auto& sounds = world().System<AudioSystem>();
    if (!won) {
        // Stored before LevelFail, so whatever that call sets off already finds the result; the
        // winning branch keeps the same order.
        outcome_ = Outcome::lost;
        Log::Info(fmt("Contest lost: heroine {0} , bot {1}", contest::PercentText(player_percent),
                      contest::PercentText(bot_percent)));
        ScenarioLinks::Get().LevelFail();
        if (panel && panel->percentage_mtch_text) panel->percentage_mtch_text->gameObject()->SetActive(false);
        if (panel && panel->failed_text) {
            panel->failed_text->SetText("FAILED");
            panel->failed_text->gameObject()->SetActive(true);
        }
        sounds.PlayOneShot("level_failed_sound", kSoundVolume);
    } else {
        outcome_ = Outcome::won;
        Log::Info(fmt("Contest won: heroine {0} , bot {1}", contest::PercentText(player_percent),
                      contest::PercentText(bot_percent)));
        // The level takes a fraction, so 85 becomes 0.85, and a score raised past 100 by the bonus
        // gives more than 1.
        ScenarioLinks::Get().LevelComplete(player_percent / 100.f);
        sounds.PlayOneShot("level_win_sound", kSoundVolume);
        RunFeedback::Haptic("contest_won");
        ReachedLedger::Note("contest_won");
    }
}

Routine JudgePodiumLevelCompleteScenario::MoveGirlToBoyRoutine() {
    Vec3 stand = podium_tip ? podium_tip->position() : JudgeSpot(0)->position();
    if (auto* bf = boyfriendCharacterStructureWidget.get()) {
        // He is put beside the landing place at once, before her jump starts, so she arrives next
        // to him.
        bf->transform().SetRotation(Yaw(-90));
        bf->transform().SetPosition(stand + Vec3(0.342f, 0, 0.228f));
    }
    Ref<LumetteCharacterControllerWidget> heroine(Heroine());
    CharacterStructureWidget* character = CharacterOf(heroine.get());
    if (!character) co_return;
    Ref<CharacterStructureWidget> keep(character);
    character->SetAnimation(jump_anim);
    Vec3 from = heroine->transform().position();
    Quat fromRotation = character->transform().rotation();
    // The lambda may capture locals by reference because this routine waits here and keeps them
    // alive until the move ends.
    co_await stage::OverTime(world(), 1, [&](float t) {
        // Tested on every step, since either object may disappear during the second the jump
        // lasts.
        if (!heroine || !keep) return false;
        // The turn runs three times as fast as the move: at t = 0.2 she has covered a fifth of the
        // way and 0.6 of the turn, and from a third of the time on she faces her final direction.
        heroine->SetPositionManually(from + (stand - from) * t,
                                     glm::slerp(fromRotation, Yaw(180), math::Clamp01(t * 3)));
        // Keeps the framing on her while she moves; after MountFraming there may be no foot point.
        if (foot_point) foot_point->SetPosition(heroine->transform().position());
        return true;
    });
    BoyfriendTrigger(BoyfriendCharacterStructureWidget::kHugVictory);
    if (keep) BodyTrigger(keep.get(), dance_trigger_anim);
}

Routine JudgePodiumLevelCompleteScenario::CustomDressUpRoutine() {
    // A freely dressed heroine always wins: from here to the hand-over retry is out of reach.
    retry_locked_ = true;
    HideExtraUIStuff(true);
    // Has to come before MoveGirlToBoyRoutine, which moves the foot_point created here along with
    // her.
    CustomDressUpFraming();
    FrameWithMainCamera();
    co_await TurnTowardsCameraRoutine(Ref<CharacterControllerWidget>(Heroine()));
    if (auto* requirements = BuildRequirementsUI::instance.get()) requirements->HideHolder();
    if (auto* panel = judgePanel.get()) panel->ShowPanel(false);
    co_await MoveGirlToBoyRoutine();
    co_await WaitSeconds(0.1f);
    // Ends the victory hug that MoveGirlToBoyRoutine has just triggered, so he stands idle while
    // the question is open.
    if (auto* bf = boyfriendCharacterStructureWidget.get()) bf->StopAllReactions();
    BoyfriendTrigger(BoyfriendCharacterStructureWidget::kIdle);
    if (auto* character = CharacterOf(Heroine())) {
        character->SetAnimation(idle_anim);
        character->transform().SetRotation(Yaw(120));
    }
    ConversationRequest request;
    request.words = kPhotoWords;
    if (auto* hub = AssetsManager::MyAssets.get()) request.portrait = hub->BOY_CONVO_SPRITE;
    request.answer = "Yes!";
    // The answer can come after this object is gone, so the callback holds a Ref and tests it
    // instead of using this directly.
    Ref<JudgePodiumLevelCompleteScenario> self(this);
    request.answered = [self] {
        if (self) self->ReadyToTakePicture();
    };
    ScenarioLinks::Get().OpenConversation(request);
}

void JudgePodiumLevelCompleteScenario::ReadyToTakePicture() {
    // The method is also registered by name and can be reached by more than the conversation's
    // answer; the flag lets one photo and one hand-over through.
    if (picture_taken_) return;
    picture_taken_ = true;
    StartRoutine(ReadyToTakePictureRoutine());
}

Routine JudgePodiumLevelCompleteScenario::ReadyToTakePictureRoutine() {
    ScenarioLinks::Get().CloseConversation();
    BoyfriendTrigger(BoyfriendCharacterStructureWidget::kHugVictory);
    if (auto* character = CharacterOf(Heroine())) character->SetAnimation(pose_1_anim);
    // Pose and turn are finished before the shutter sound and the photo, so the picture shows her
    // facing the camera.
    co_await TurnTowardsCameraRoutine(Ref<CharacterControllerWidget>(Heroine()));
    co_await WaitSeconds(0.5f);
    world().System<AudioSystem>().PlayOneShot("camera_sound_effect", kSoundVolume);
    if (camera_ui_effect) camera_ui_effect->SetActive(true);
    Ref<JudgePodiumLevelCompleteScenario> self(this);
    // The level is completed only inside this callback, once the photo step reports back. The
    // reported bool is ignored, so the win is handed over whatever its value.
    ScenarioLinks::Get().TakePhoto(kPhotoName, [self](bool) {
        if (!self) return;
        // Her own choice is a full match: the noted score is the one the level hands over.
        self->NOTED_PLAYER_SCORE = 100;
        self->outcome_ = Outcome::won;
        ScenarioLinks::Get().LevelComplete(1);
        auto* controller = CameraController::instance.get();
        Transform* cam = controller ? controller->my_camera.get() : nullptr;
        auto* brain = cam ? cam->gameObject()->GetComponent<CameraBrain>() : nullptr;
        // The camera is looked up only now, so the change goes to the one live after the photo; if
        // any link is missing the view is left as it is.
        if (auto* live = brain ? brain->ActiveVirtualCamera() : nullptr) live->fieldOfView = 20;
    });
}

}  // namespace lumette
