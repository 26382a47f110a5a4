/*
 * Opens and closes the home over the level scene and runs what happens in between: scripted
 * scenes, the camera, the coin counts and the text for the spots. Opening hides the level, sets
 * the rooms up from the live save and ends in ProcessRequestedScenarios, which starts the
 * introduction, the requested unlocks or plain walking. What is still to be shown lives in two
 * request lists in the save, so a finished introduction returns to that function to find the next
 * request. The routines move focus_point_ while focus_on_ is set, and LateUpdate places the camera
 * from it. The entrance component has to add the level's objects to the hide lists before the
 * first opening reads them.
 */
#include "game/home/IdleArcadeMetaManager.h"

#include <memory>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/home/HomeRecords.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(IdleArcadeMetaManager);
LUMETTE_REGISTER_COMPONENT(HomeEntranceWidget);
LUMETTE_REGISTER_METHOD(IdleArcadeMetaManager, CloseIdleArcadeSystem);

Ref<IdleArcadeMetaManager> IdleArcadeMetaManager::instance;
// Both counters are static and live outside the save, so they run on across visits. A refund
// lowers the first: 100 paid and 30 given back leaves 70.
int IdleArcadeMetaManager::coins_spent_ = 0;
int IdleArcadeMetaManager::coins_granted_ = 0;

namespace {
// Looked up again at each use and null while there is no save manager, so callers test the result.
SaveData* MetaSave() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves ? &saves->save_data : nullptr;
}
}  // namespace

bool IdleArcadeMetaManager::IsOpen() const {
    return gameObject()->activeSelf();
}

MetaLevelSaveData* IdleArcadeMetaManager::LevelRecord() {
    SaveData* save = MetaSave();
    return save ? &home_records::InitSaveData(save->idleArcadeMetaSaveData, metaLevelID) : nullptr;
}

// The first match in list order wins; null entries are passed over, and an id the house does not
// hold gives null.
RoomWidget* IdleArcadeMetaManager::Room(RoomID id) const {
    for (auto& room : rooms)
        if (room && room->roomID == id) return room.get();
    return nullptr;
}

// The id is the enum's name as text, which callers here make with EnumName. Rooms are asked in
// list order and the first that knows the piece answers.
UnlockableObjectWidget* IdleArcadeMetaManager::GetUnlockableObject(const std::string& unlockable_id) const {
    for (auto& room : rooms)
        if (room)
            if (auto* piece = room->GetUnlockableObject(unlockable_id)) return piece;
    return nullptr;
}

void IdleArcadeMetaManager::OpenIdleArcadeSystem() {
    SaveData* save = MetaSave();
    OpenIdleArcadeSystem(save ? save->idleArcadeMetaSaveData.active_room_id : RoomID::room_0);
}

void IdleArcadeMetaManager::OpenIdleArcadeSystem(RoomID room_id) {
    // A second opening must not get past here: HideLevel would record the things it has already
    // hidden as inactive, and closing would then leave them off.
    if (IsOpen()) return;
    instance = this;
    gameObject()->SetActive(true);
    MetaLevelSaveData* level = LevelRecord();
    if (level) {
        // This only reports. A record without a room stays in the save untouched.
        for (const MetaRoomSaveData& record : level->metaRoomSaveDatas)
            if (!Room(record.roomID))
                Log::Warning(fmt("Home: the save names room {0}, which the house does not hold; left out",
                                 EnumName(record.roomID)));
        // Set up room by room; each looks its own record up again, since setting up may add rooms.
        for (auto& room : rooms)
            if (room) room->SetUp(*LevelRecord());
    }
    // A room id the house does not hold falls back to the first room in the list, so an outdated
    // request still gives her a place to stand.
    RoomWidget* start = Room(room_id);
    if (!start && !rooms.empty()) start = rooms.front().get();
    if (auto* walker = characterMovementWidget.get(); walker && start && start->default_starting_point) {
        walker->transform().SetPosition(start->default_starting_point->position());
        walker->SetUp(main_camera.get());
    }
    HideLevel(true);
    SetUpHeroine();
    UpdateMoneyCountDisplay();
    // The request is cleared and saved at once; otherwise EntranceRoutine would open the home
    // again on the next start.
    if (SaveData* s = MetaSave(); s && s->request_open_idle_arcade_room_on_start) {
        s->request_open_idle_arcade_room_on_start = false;
        SaveNow();
    }
    if (auto* info = info_bubble.get()) info->SetActive(false);
    if (auto* granted = coins_granted_text.get()) granted->gameObject()->SetActive(false);
    // Stays set for the whole visit; CloseIdleArcadeSystem clears it.
    if (auto* game = GamePlayManager::instance.get()) game->start_blocked = true;
    if (auto* farm = petFarmWidget.get()) farm->SetUp(farm->transform().position());
    // Counts only pieces and pet spots active in the hierarchy, so it has to come after the home
    // object is switched on and the rooms and the farm are set up.
    RefreshObstacles();
    // Cleared before the camera is placed, so the first picture shows the heroine and not a focus
    // point left from an earlier scene.
    focus_on_ = false;
    FollowHeroine();
    ReachedLedger::Note("home_opened");
    Log::Info(fmt("Home opened in {0}", EnumName(room_id)));
    // Controls start off; ProcessRequestedScenarios turns them on through BeginNormalMetaGamePlay
    // only when no scene is waiting.
    DisableNormalInteractions(true);
    CloseConversation();
    ProcessRequestedScenarios();
}

// Called on opening and again after each finished introduction. The introduction goes before the
// requested unlocks, and those before the controls. With intro_house and one piece requested, the
// first call plays the introduction, BasicConversationComplete removes it, and the second call
// finds that list empty and starts the unlock routine, which ends in BeginNormalMetaGamePlay.
void IdleArcadeMetaManager::ProcessRequestedScenarios() {
    LOADED_SCENARIO = MetaScenario::none;
    SaveData* save = MetaSave();
    if (!save) return BeginNormalMetaGamePlay();
    Log::Info(fmt("requested_meta_scenarios count:{0}", save->requested_meta_scenarios.size()));
    // Only the house introduction can be played. Anything else at the head of the list (an old or
    // damaged save) would leave her without controls on every visit: it is dropped instead.
    while (!save->requested_meta_scenarios.empty() &&
           save->requested_meta_scenarios.front() != MetaScenario::intro_house) {
        Log::Warning(fmt("Home: the requested scenario {0} cannot be played; dropped",
                         EnumName(save->requested_meta_scenarios.front())));
        // Each drop is saved, so the same entry is not met again on the next visit.
        save->requested_meta_scenarios.erase(save->requested_meta_scenarios.begin());
        SaveNow();
    }
    if (!save->requested_meta_scenarios.empty()) {
        LOADED_SCENARIO = save->requested_meta_scenarios.front();
        busy_ = true;
        DisableNormalInteractions(true);
        StartRoutine(IntroRoutine());
    } else if (!save->requested_objects_to_unlock.empty()) {
        // Besides reporting a running scene, the flag tells OfferUpgrade's callback not to hand
        // the controls back in the middle of the unlocks.
        busy_ = true;
        DisableNormalInteractions(true);
        StartRoutine(ShowRequestedUnlockedObjects());
    } else {
        BeginNormalMetaGamePlay();
    }
}

void IdleArcadeMetaManager::BeginNormalMetaGamePlay() {
    busy_ = false;
    DisableNormalInteractions(false);
}

// Turns her round, zooms in and asks the question, then ends. The scene goes on from the answer's
// callback, so busy_ stays set although no routine is running.
Routine IdleArcadeMetaManager::IntroRoutine() {
    ReachedLedger::Note("home_house_intro");
    if (auto* walker = characterMovementWidget.get())
        if (Transform* axis = walker->rotation_axis.get())
            axis->localRotation = math::Euler(Vec3(0, -180, 0));
    // The normal field of view is read first, and the zoom runs from twice that value back to it:
    // 40 would go from 80 to 40.
    if (Camera* camera = main_camera.get()) {
        float fov = camera->fieldOfView;
        co_await AnimationCameraFOVRoutine(fov * 2, fov, kIntroZoomSeconds);
    }
    // Without a level set the present is given.
    bool gifting = true;
    if (auto* levels = LevelManager::instance.get(); levels && levels->levelIndexDataSet_SO)
        gifting = levels->levelIndexDataSet_SO->do_photo_capture_and_gifting_scenario;
    AskToFurnish(gifting);
}

// The answers' callbacks are made outside the routines: a routine only calls these plain functions, so
// no callback object is ever a temporary of a routine's frame.
void IdleArcadeMetaManager::AskToFurnish(bool gifting) {
    // The answer may come many frames later, so the callback holds a Ref and tests it then,
    // instead of relying on a bare this pointer.
    Ref<IdleArcadeMetaManager> self(this);
    Say("I know it doesn't look like much now. But I know you will turn it into something beautiful!",
        "I Will!", [self, gifting] {
            if (!self) return;
            if (gifting)
                self->GiveHouseWarmingPresent();
            else
                self->BasicConversationComplete();
        });
}

void IdleArcadeMetaManager::OfferPresentWords() {
    // Has to be reset before Say. With no conversation box Say calls the answer at once, and a
    // reset after it would wipe that out and leave HouseWarmingPresentRoutine waiting for ever.
    present_thanked_ = false;
    Ref<IdleArcadeMetaManager> self(this);
    Say("I got you this housewarming present. Hope you like it :)", "Thank You! I love it!", [self] {
        if (self) self->present_thanked_ = true;
    });
}

void IdleArcadeMetaManager::GiveHouseWarmingPresent() {
    StartRoutine(HouseWarmingPresentRoutine());
}

Routine IdleArcadeMetaManager::HouseWarmingPresentRoutine() {
    CloseConversation();
    // Read before focus_on_ is set: once it is set, CameraTarget returns focus_point_ itself, and
    // the travel would start from a stale point.
    focus_point_ = CameraTarget();
    focus_on_ = true;
    UnlockableObjectWidget* frame = GetUnlockableObject(EnumName(UnlockableID::picture_frame));
    if (frame) {
        // Held as a Ref because the travel takes many frames; it is tested again before the piece
        // is touched.
        Ref<UnlockableObjectWidget> piece(frame);
        co_await MoveFocusCamRoutine(frame->transform().position(), kFocusTravelSeconds);
        if (piece) {
            piece->Reveal();
            // A version below 0 means nothing is unlocked yet. The test keeps a frame she already
            // has from moving up a version when the introduction is played again.
            if (piece->unlocked_version() < 0) piece->UnlockNextAvailableVersion();
            ReachedLedger::Note("home_house_warming_present");
        }
    } else {
        Log::Warning("Home: no picture_frame in any room; the housewarming present is only words");
    }
    // The answer's callback sets present_thanked_, and the loop below looks at it once a frame.
    OfferPresentWords();
    while (!present_thanked_) co_await NextFrame();
    CloseConversation();
    co_await WaitSeconds(0.5f);
    if (Transform* heroine = HeroineTransform())
        co_await MoveFocusCamRoutine(heroine->position(), kFocusReturnSeconds);
    // The travel has ended at the heroine's position, which is also what CameraTarget returns from
    // here on, so the camera does not jump.
    focus_on_ = false;
    if (SaveData* save = MetaSave()) save->house_intro_made = true;
    SaveNow();
    BasicConversationComplete();
}

// Removes the request only if the head of the list is still the scenario that was loaded, so a
// different head is not lost. It then looks for the next thing to show.
void IdleArcadeMetaManager::BasicConversationComplete() {
    CloseConversation();
    if (SaveData* save = MetaSave(); save && !save->requested_meta_scenarios.empty() &&
                                     save->requested_meta_scenarios.front() == LOADED_SCENARIO) {
        save->requested_meta_scenarios.erase(save->requested_meta_scenarios.begin());
        Log::Info("RemoveAt(0)");
        SaveNow();
    }
    ProcessRequestedScenarios();
}

// Takes the requests from the front one by one: travel to the piece, reveal it, unlock its next
// version, refund, save, pause. Requests that cannot be shown are saved away without any travel,
// so with a finished piece first and a new one second the camera goes straight to the second.
Routine IdleArcadeMetaManager::ShowRequestedUnlockedObjects() {
    focus_point_ = CameraTarget();
    focus_on_ = true;
    SaveData* save = MetaSave();
    while (save && !save->requested_objects_to_unlock.empty()) {
        UnlockableID id = save->requested_objects_to_unlock.front();
        UnlockableObjectWidget* found = GetUnlockableObject(EnumName(id));
        // Each request leaves the list with the save of its own unlock, so a kill half-way neither
        // loses the rest nor unlocks a shown piece twice.
        save->requested_objects_to_unlock.erase(save->requested_objects_to_unlock.begin());
        if (!found) {
            Log::Warning(fmt("Home: the requested {0} is in no room; dropped", EnumName(id)));
            SaveNow();
            continue;
        }
        // A revealed piece that still has a next version passes this test, and the request then
        // gives her that version.
        if (found->revealed() && !found->HasNextVersion()) {
            Log::Warning(
                fmt("Home: the requested {0} is in the home already; nothing to show", EnumName(id)));
            SaveNow();
            continue;
        }
        Ref<UnlockableObjectWidget> piece(found);
        co_await MoveFocusCamRoutine(found->transform().position(), kFocusTravelSeconds);
        if (piece) {
            piece->Reveal();
            // The version and the paid coins are read before the unlock, since it may change both.
            // If the version goes from below 0 to 0 with 30 coins paid in, 30 come back; if it
            // does not rise, the coins stay in the piece.
            int before = piece->unlocked_version();
            int paid = piece->CreditsPaidIn();
            piece->UnlockNextAvailableVersion();
            // A finer version offered for a video waits for her answer before the next request.
            while (upgradeMetaItemWidget && upgradeMetaItemWidget->shown()) co_await NextFrame();
            // Coins she had already paid into it at its spot come back: the piece came another way.
            if (piece && piece->unlocked_version() > before) RefundCoins(paid);
            SaveNow();
            ReachedLedger::Note("home_requested_unlock");
        }
        co_await WaitSeconds(kUnlockPauseSeconds);
        // Fetched again because frames have passed. If it is null the loop ends, but the camera
        // still returns and the controls still come back.
        save = MetaSave();
    }
    if (Transform* heroine = HeroineTransform())
        co_await MoveFocusCamRoutine(heroine->position(), kFocusReturnSeconds);
    focus_on_ = false;
    SaveNow();
    BeginNormalMetaGamePlay();
}

// Moves focus_point_ at an even pace, which shows only while focus_on_ is set. The point is
// written before the end test, so the last pass lands on the target, and the clamp stops a long
// frame from overshooting. With a duration of 1 and frames of 0.25 s, k runs 0, 0.25, 0.5, 0.75,
// 1. A duration of 0 jumps there without waiting a frame.
Routine IdleArcadeMetaManager::MoveFocusCamRoutine(Vec3 target_pos, float duration) {
    Vec3 from = focus_point_;
    for (float elapsed = 0;;) {
        float k = duration > 0 ? math::Clamp01(elapsed / duration) : 1.0f;
        focus_point_ = from + (target_pos - from) * k;
        if (k >= 1) break;
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
}

// Built like MoveFocusCamRoutine but eased. The loop tests the camera again after every frame and
// ends if it is gone.
Routine IdleArcadeMetaManager::AnimationCameraFOVRoutine(float start_fov, float target_fov, float duration) {
    Ref<Camera> camera(main_camera.get());
    for (float elapsed = 0; camera;) {
        float k = duration > 0 ? math::Clamp01(elapsed / duration) : 1.0f;
        camera->fieldOfView = math::Lerp(start_fov, target_fov, math::SmoothStep01(k));
        if (k >= 1) break;
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
}

void IdleArcadeMetaManager::Say(const std::string& words, const std::string& answer,
                                std::function<void()> then) {
    ConversationWidget* box = main_conversationWidget.get();
    // Without a box the answer is taken as given, so the scene goes on instead of stalling. It
    // runs before Say returns, so callers must have their state ready first.
    if (!box) {
        Log::Warning("Home: no conversation box; the boyfriend's words are skipped");
        if (then) then();
        return;
    }
    AssetsManager* hub = AssetsManager::MyAssets.get();
    box->SetUp(words, hub ? hub->BOY_CONVO_SPRITE : std::string(), answer, std::move(then));
    ReachedLedger::Note("home_conversation");
}

void IdleArcadeMetaManager::CloseConversation() {
    if (auto* box = main_conversationWidget.get(); box && box->gameObject()->activeSelf()) box->CloseSystem();
}

// Zero, negative amounts and a missing save are ignored. The coins are saved before the effect and
// the text, which are only for show.
void IdleArcadeMetaManager::GrantCoins(int amount) {
    SaveData* save = MetaSave();
    if (!save || amount <= 0) return;
    save->IncrementCoinCount(amount);
    coins_granted_ += amount;
    SaveNow();
    UpdateMoneyCountDisplay();
    if (Transform* heroine = HeroineTransform()) PlayUnlockEffect(heroine->position());
    if (auto* text = coins_granted_text.get()) {
        text->text = fmt("+<sprite=0>{0}", amount);
        text->gameObject()->SetActive(true);
        StartRoutine(HideGrantRoutine());
    }
    ReachedLedger::Note("home_video_coins");
    Log::Info(fmt("Home: {0} coins granted", amount));
}

// Does not save; ShowRequestedUnlockedObjects does so right after. The sum comes off coins_spent_
// and is not added to coins_granted_, because these coins were hers before.
void IdleArcadeMetaManager::RefundCoins(int coins) {
    SaveData* save = MetaSave();
    if (!save || coins <= 0) return;
    save->IncrementCoinCount(coins);
    coins_spent_ -= coins;
    UpdateMoneyCountDisplay();
    Log::Info(fmt("Home: {0} coins paid into a piece given another way come back", coins));
}

Routine IdleArcadeMetaManager::HideGrantRoutine() {
    co_await WaitSeconds(3.0f);
    if (auto* text = coins_granted_text.get()) text->gameObject()->SetActive(false);
}

// Without a walker the home's own position stands in.
Vec3 IdleArcadeMetaManager::CameraTarget() const {
    if (focus_on_) return focus_point_;
    Transform* heroine = HeroineTransform();
    return heroine ? heroine->position() : transform().position();
}

void IdleArcadeMetaManager::ShowInfo(const std::string& text) {
    if (auto* info = info_bubble.get()) info->SetActive(!text.empty());
    if (auto* label = info_text.get(); label && !text.empty()) label->text = text;
}

bool IdleArcadeMetaManager::HeroineWithin(Vec3 centre, float radius) const {
    Transform* heroine = HeroineTransform();
    if (!heroine) return false;
    Vec3 d = heroine->position() - centre;
    // Height is left out and the edge counts as inside: an offset of (3, 7, 4) is 5 away, so a
    // radius of 5 holds it.
    d.y = 0;
    return glm::length(d) <= radius;
}

// The Done button, the hint, the joystick and the walker are switched together. Only the walker
// takes the flag as it is; the others get its opposite.
void IdleArcadeMetaManager::DisableNormalInteractions(bool disable) {
    if (auto* done = done_button.get()) done->gameObject()->SetActive(!disable);
    if (auto* hint = walk_hint.get()) hint->SetActive(!disable);
    if (auto* router = touchInteractionWidget_Joystick.get()) router->Activate(!disable);
    if (auto* walker = characterMovementWidget.get()) walker->DisableControls(disable);
}

void IdleArcadeMetaManager::CloseIdleArcadeSystem() {
    if (!IsOpen()) return;
    DisableNormalInteractions(true);
    CloseConversation();
    // An offer left open is answered with no thanks before SaveNow, so that whatever the answer
    // changes is in the save written on closing.
    if (auto* offer = upgradeMetaItemWidget.get(); offer && offer->shown()) offer->NoThanksButtonClicked();
    busy_ = false;
    focus_on_ = false;
    SaveNow();
    gameObject()->SetActive(false);
    HideLevel(false);
    if (auto* game = GamePlayManager::instance.get()) game->start_blocked = false;
    ReachedLedger::Note("home_closed");
    Log::Info("Home closed");
}

// Things come back only if they were active when hidden: with A on and B off, the record is true,
// false, and closing turns on A alone. Canvases and cameras have no such record and are all
// enabled on closing.
void IdleArcadeMetaManager::HideLevel(bool hide) {
    if (hide) hidden_were_active_.clear();
    for (size_t i = 0; i < things_to_hide_when_opened.size(); ++i) {
        GameObject* thing = things_to_hide_when_opened[i].get();
        // An entry is recorded for a null thing too, so the indices of both lists keep matching.
        if (hide) hidden_were_active_.push_back(thing && thing->activeSelf());
        if (thing && (hide || (i < hidden_were_active_.size() && hidden_were_active_[i])))
            thing->SetActive(!hide);
    }
    for (auto& canvas : canvases_to_hide_when_opened)
        if (canvas) canvas->SetEnabled(!hide);
    for (auto& camera : cameras_to_hide_when_opened)
        if (camera) camera->SetEnabled(!hide);
}

void IdleArcadeMetaManager::SetUpHeroine() {
    // The flag is set only after a full setup, so if the level's look has not arrived yet, the
    // next opening tries again.
    if (heroine_set_up_) return;
    const auto& level = TrackLevel::Get();
    CharacterStructureWidget* heroine = characterStructureWidget.get();
    if (!heroine || !level.starting || !level.catalogue) return;
    // At home she wears her look without a mount or a key item.
    auto build = std::make_shared<CharacterStructureBuildData_SO>(*level.starting);
    // These change the copy made above; the level's own starting look keeps its mount and key
    // item.
    build->ACTIVATE_MOUNT = false;
    build->ACTIVATE_KEYITEM = false;
    character_bridge::SetUp(heroine, build, level.catalogue);
    heroine_set_up_ = true;
    Log::Info("IdleArcade-Character setup");
}

void IdleArcadeMetaManager::SaveNow() {
    if (auto* saves = SaveDataManager::saveDataManager) saves->saveGame();
}

// No obstacle refresh is needed here: a piece blocks her only once a version of it is unlocked.
void IdleArcadeMetaManager::ObjectRevealed(UnlockableObjectWidget&) {
    SaveNow();
}

void IdleArcadeMetaManager::ObjectUnlocked(UnlockableObjectWidget&) {
    RefreshObstacles();
    SaveNow();
}

// Builds the whole list anew from what stands in the house now. Boxes are in the space of the
// walker's parent, or in world space if it has none. A piece at (2, 0, 3) there with half sizes
// (0.5, 1) gives the box from (1.5, 2) to (2.5, 4). The half sizes are used along the house's
// axes, without the piece's own rotation.
void IdleArcadeMetaManager::RefreshObstacles() {
    CharacterMovementWidget* walker = characterMovementWidget.get();
    if (!walker) return;
    walker->obstacles.clear();
    Transform* house = walker->transform().parent();
    auto stand = [&](Vec3 at, Vec2 half) {
        if (half.x <= 0 || half.y <= 0) return;  // walked over
        if (house) at = house->InverseTransformPoint(at);
        Vec2 centre(at.x, at.z);
        walker->obstacles.push_back({centre - half, centre + half});
    };
    // A null room gives an empty temporary list, so the inner loop is simply skipped.
    for (auto& room : rooms)
        for (auto& piece : room ? room->ALL_UNLOCKABLES : std::vector<Ref<UnlockableObjectWidget>>{})
            if (piece && piece->gameObject()->activeInHierarchy() && piece->unlocked_version() >= 0)
                stand(piece->transform().position(), piece->footprint);
    // The pets in the yard stand on their spots (only the spots that hold one are shown).
    if (PetFarmWidget* yard = petFarmWidget.get())
        for (auto& point : yard->placement_points)
            if (point && point->gameObject()->activeInHierarchy())
                stand(point->position(), yard->pet_footprint);
}

// A spot without a piece hides the bubble. For one with a piece, LateUpdate soon replaces the bare
// name with the name and the coins still to pay.
void IdleArcadeMetaManager::SpotEntered(InteractionRegionWidget& spot) {
    current_spot_ = &spot;
    UnlockableObjectWidget* piece = spot.unlockableObjectWidget.get();
    if (auto* info = info_bubble.get()) info->SetActive(piece != nullptr);
    if (auto* text = info_text.get(); text && piece) text->text = piece->unlockable_name;
}

void IdleArcadeMetaManager::SpotLeft(InteractionRegionWidget& spot) {
    // She may enter spot B before A reports that she left. B is current by then, so A's late call
    // must not hide B's bubble.
    if (current_spot_.get() == &spot) {
        current_spot_ = nullptr;
        if (auto* info = info_bubble.get()) info->SetActive(false);
    }
    // CoinsPaidIn does not save, so leaving the spot is where coins paid during the visit are
    // written out.
    SaveNow();
}

void IdleArcadeMetaManager::CoinsPaidIn(int coins) {
    coins_spent_ += coins;
    if (coins > 0) ReachedLedger::Note("home_coins_paid");
    UpdateMoneyCountDisplay();
}

void IdleArcadeMetaManager::PlayUnlockEffect(Vec3 at) {
    if (auto* effect = unlock_effect.get()) {
        effect->transform().SetPosition(at + Vec3(0, 0.6f, 0));
        effect->Play();
    }
}

// Returning false means nothing was opened and the controls were left alone. Otherwise they stay
// off until the callback has unlocked the chosen version. During requested unlocks busy_ keeps
// them off even then, and ShowRequestedUnlockedObjects goes on once the offer is no longer shown.
bool IdleArcadeMetaManager::OfferUpgrade(UnlockableObjectWidget& piece, int normal, int upgraded) {
    UpgradeMetaItemWidget* offer = upgradeMetaItemWidget.get();
    if (!offer) return false;
    DisableNormalInteractions(true);
    Ref<UnlockableObjectWidget> target(&piece);
    Ref<IdleArcadeMetaManager> self(this);
    offer->SetUp(piece, normal, upgraded, [target, self](int chosen) {
        if (target) target->UnlockVersion(chosen);
        if (self && !self->busy_) self->DisableNormalInteractions(false);
    });
    return true;
}

void IdleArcadeMetaManager::UpdateMoneyCountDisplay() {
    SaveData* save = MetaSave();
    if (auto* text = coin_text.get(); text && save) text->text = fmt("<sprite=0>{0}", save->coin_count);
}

Transform* IdleArcadeMetaManager::HeroineTransform() const {
    auto* walker = characterMovementWidget.get();
    return walker ? &walker->transform() : nullptr;
}

// While she is on a spot with a piece, the bubble's text is rewritten each time with the coins
// left, so 30 paid of 100 shows 70. That also replaces any text set through ShowInfo.
void IdleArcadeMetaManager::LateUpdate() {
    if (InteractionRegionWidget* spot = current_spot_.get())
        if (UnlockableObjectWidget* piece = spot->unlockableObjectWidget.get(); piece && info_text)
            info_text->text = fmt("{0}  <sprite=0>{1}", piece->unlockable_name,
                                  spot->total_required_unlock_credits - spot->accumulated_unlock_credits);
    FollowHeroine();
    UpdateMoneyCountDisplay();
    UpdateRoomLabel();
}

void IdleArcadeMetaManager::FollowHeroine() {
    Camera* camera = main_camera.get();
    if (!camera || !HeroineTransform()) return;
    Vec3 at = CameraTarget();
    camera->transform().SetPosition(at + camera_offset);
    // Looks a little above the target's position, not at the floor point itself.
    camera->transform().LookAt(at + Vec3(0, 0.8f, 0));
}

// The label names the room whose position is nearest, and the yard only when it is strictly
// nearer: rooms at 4 and 7 with the yard at 3 show the yard.
void IdleArcadeMetaManager::UpdateRoomLabel() {
    Transform* heroine = HeroineTransform();
    TextLabel* label = room_label.get();
    if (!heroine || !label) return;
    RoomWidget* nearest = nullptr;
    float best = 0;
    for (auto& room : rooms) {
        if (!room) continue;
        float d = glm::length(room->transform().position() - heroine->position());
        // The comma joins both assignments under the one if, so the room and its distance change
        // together.
        if (!nearest || d < best) nearest = room.get(), best = d;
    }
    std::string name = nearest ? nearest->room_name : std::string();
    bool in_yard = false;
    if (PetFarmWidget* yard = petFarmWidget.get())
        if (!nearest || glm::length(yard->transform().position() - heroine->position()) < best) {
            name = yard->area_name;
            in_yard = true;
        }
    // Compared before the label is rewritten, so the visit is noted when the yard's name first
    // appears and not on every frame she stays.
    if (in_yard && label->text != name) ReachedLedger::Note("home_pet_yard_visited");
    label->text = name;
}

// ---- the entrance

bool HomeEntranceWidget::HomeButtonShown(bool controlled_by_save_data, bool idle_arcade_accessible) {
    return !controlled_by_save_data || idle_arcade_accessible;
}

Ref<HomeEntranceWidget> HomeEntranceWidget::instance;

// Sets the manager's instance before the home has ever been opened. The level's objects are
// appended to the home's lists, so entries already there are kept.
void HomeEntranceWidget::Awake() {
    instance = this;
    IdleArcadeMetaManager* home = manager.get();
    if (!home) return;
    IdleArcadeMetaManager::instance = home;
    auto add = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    add(home->things_to_hide_when_opened, things_to_hide_when_opened);
    add(home->canvases_to_hide_when_opened, canvases_to_hide_when_opened);
    add(home->cameras_to_hide_when_opened, cameras_to_hide_when_opened);
}

void HomeEntranceWidget::Start() {
    StartRoutine(EntranceRoutine());
}

// Waits for the level's starting look, which SetUpHeroine needs, but for no more than 600 frames,
// about 10 seconds at 60 a second. After that it goes on without it, so the button and settled_
// are still dealt with.
Routine HomeEntranceWidget::EntranceRoutine() {
    // The level's own scene (its look and catalogue) arrives a frame or more after this one.
    for (int frames = 0; frames < 600 && !TrackLevel::Get().starting; ++frames) co_await NextFrame();
    IdleArcadeMetaManager* home = manager.get();
    AssetsManager* hub = AssetsManager::MyAssets.get();
    SaveData* save = MetaSave();
    if (!home || !save) {
        // Set on this way out too, so code waiting for settled() does not hang when there is no
        // home or save.
        settled_ = true;
        co_return;
    }
    if (hub) hub->idleArcadeMetaManager = home->gameObject();
    // Without a level set the save decides whether the button is shown.
    bool controlled = true;
    if (auto* levels = LevelManager::instance.get(); levels && levels->levelIndexDataSet_SO)
        controlled = levels->levelIndexDataSet_SO->idle_arcade_accessible_controlled_by_save_data;
    if (Button* button = hub ? hub->idle_arcade_open_button.get() : nullptr) {
        button->gameObject()->SetActive(HomeButtonShown(controlled, save->idle_arcade_accessible));
        Ref<IdleArcadeMetaManager> target(home);
        button->onClick.Add(this, [target] {
            if (target) target->OpenIdleArcadeSystem();
        });
    }
    // Opening clears the saved request. settled_ follows it, so a requested home is already open
    // by then, though its scene may still be running.
    if (save->request_open_idle_arcade_room_on_start) home->OpenIdleArcadeSystem(save->requested_room_id);
    settled_ = true;
}

}  // namespace lumette
